// Every DGUV export, expanded from the export list, and the data records'
// checks as far as they stand: their length rule and KENNUNG.
#include <gtest/gtest.h>

#include <string>

#include "audit/dguv/dguv_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

TEST(DguvExports, EveryExportSurvivesNoBytes) {
#define HEADER_EXPORT(name, id, test, width, check) \
  {                                                 \
    SCOPED_TRACE(#name);                            \
    expect_survives_no_bytes(name, width);          \
  }
#define RECORD_EXPORT(name, id, test, width, check) \
  {                                                 \
    SCOPED_TRACE(#name);                            \
    expect_survives_no_bytes(name, width, 77);      \
  }
#define TRAILER_EXPORT(name, id, test, width, check) HEADER_EXPORT(name, id, test, width, check)
#include "audit/dguv/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef TRAILER_EXPORT
}

// Every export checks its own record identifier, and refuses a CharsetId
// other than 1 and 2 with its identifier's "P01" entry.
TEST(DguvExports, EveryExportRefusesBlanksAndOtherCharsets) {
#define HEADER_EXPORT(name, id, test, w, check)                                             \
  EXPECT_GE(run_header(name, Rec(105), Options{.width = (w)}).count, 1) << #name;            \
  EXPECT_EQ(run_header(name, dguv_vosz(), Options{.charset = 3, .width = (w)}).texts,       \
            std::vector<std::string>({std::string(id) + "P01 Zeichensatz ungueltig"}));
#define RECORD_EXPORT(name, id, test, w, check)                                             \
  EXPECT_GE(run_check(name, Rec(600), Options{.width = (w)}).count, 1) << #name;             \
  EXPECT_EQ(run_check(name, Rec(600), Options{.charset = 3, .width = (w)}).texts,           \
            std::vector<std::string>({std::string(id) + "P01 Zeichensatz ungueltig"}));
#define TRAILER_EXPORT(name, id, test, w, check)                                            \
  EXPECT_GE(run_trailer(name, Rec(63), 0, Options{.width = (w)}).count, 1) << #name;         \
  EXPECT_EQ(run_trailer(name, dguv_ncsz(), 0, Options{.charset = 3, .width = (w)}).texts,   \
            std::vector<std::string>({std::string(id) + "P01 Zeichensatz ungueltig"}));
#include "audit/dguv/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef TRAILER_EXPORT
}

// The data records: a fixed part of their length (longer: the groups,
// blocks and entries behind it), no shortened form, their identifier.
TEST(DguvDataRecords, LengthAndKennung) {
  const struct {
    const char* what;
    RecordCheckFn check;
    Rec record;
    int flags;
    Codes codes;
    int length;
  } cases[] = {
      {"DSLN", tvr_dtval_dguv_dsln, Rec(494).put(0, "DSLN"), 0, {}, 494},
      {"DSLN with a group", tvr_dtval_dguv_dsln, Rec(553).put(0, "DSLN"), 0, {}, 494},
      {"DSLN identifier", tvr_dtval_dguv_dsln, Rec(494).put(0, "DSAS"), 0, {"DSLN001"}, 494},
      {"DSLN short", tvr_dtval_dguv_dsln, Rec(493).put(0, "DSLN"), TVR_FLAG_SHORT, {"DSLN910"}, 494},
      {"DSAS", tvr_dtval_dguv_dsas, Rec(463).put(0, "DSAS"), 0, {}, 463},
      {"DSAS with a DBAP", tvr_dtval_dguv_dsas, Rec(784).put(0, "DSAS").put(463, "DBAP"), 0, {}, 463},
      {"DSAS identifier", tvr_dtval_dguv_dsas, Rec(463).put(0, "DSLN"), 0, {"DSAS001"}, 463},
      {"DSAS short", tvr_dtval_dguv_dsas, Rec(462).put(0, "DSAS"), TVR_FLAG_SHORT, {"DSAS910"}, 463},
      {"DSSD", tvr_dtval_dguv_dssd, Rec(570).put(0, "DSSD").put(568, "00"), 0, {}, 570},
      {"DSSD with entries", tvr_dtval_dguv_dssd, Rec(748).put(0, "DSSD").put(568, "02"), 0, {}, 570},
      {"DSSD identifier", tvr_dtval_dguv_dssd, Rec(570).put(0, "DSSX"), 0, {"DSSD001"}, 570},
      {"DSSD short", tvr_dtval_dguv_dssd, Rec(569).put(0, "DSSD"), TVR_FLAG_SHORT, {"DSSD910"}, 570},
  };
  for (const auto& c : cases) {
    Options o;
    o.flags = c.flags;
    const CheckResult r = run_check(c.check, c.record, o);
    EXPECT_EQ(r.codes, c.codes) << c.what;
    EXPECT_EQ(r.length, c.length) << c.what;
  }
}

// A negative length: the length error; only DSSD writes its length back.
TEST(DguvDataRecords, NegativeLength) {
  Options o;
  o.length = -494;
  CheckResult r = run_check(tvr_dtval_dguv_dsln, Rec(494).put(0, "DSLN"), o);
  EXPECT_EQ(r.codes, Codes({"DSLN910"}));
  EXPECT_EQ(r.length, -494);
  r = run_check(tvr_dtval_dguv_dsas, Rec(494).put(0, "DSAS"), o);
  EXPECT_EQ(r.codes, Codes({"DSAS910"}));
  EXPECT_EQ(r.length, -494);
  r = run_check(tvr_dtval_dguv_dssd, Rec(570).put(0, "DSSD"), o);
  EXPECT_EQ(r.codes, Codes({"DSSD910"}));
  EXPECT_EQ(r.length, 570);
}

}  // namespace
}  // namespace tvr::testkit

// Every DGUV export, expanded from the export list, and the data records
// through their exports.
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

// The data records answer through their exports: a valid record and a
// faulty one each, the whole list of codes in their own suites.
TEST(DguvDataRecords, ValidAndFaultyThroughTheExports) {
  const Options o{.timestamp = kDguvDate};
  EXPECT_EQ(run_check(tvr_dtval_dguv_dsln, dguv_dsln_with_blocks(), o).count, 0);
  EXPECT_EQ(run_check(tvr_dtval_dguv_dsln, dguv_dsln_nine_errors(), o).count, 9);
  EXPECT_EQ(run_check(tvr_dtval_dguv_dsas, dguv_dsas_with_blocks(), o).count, 0);
  EXPECT_EQ(run_check(tvr_dtval_dguv_dsas, dguv_dsas_nine_errors(), o).count, 9);
  EXPECT_EQ(run_check(tvr_dtval_dguv_dssd, dguv_dssd(), o).count, 0);
  EXPECT_EQ(run_check(tvr_dtval_dguv_dssd, with(dguv_dssd(), 0, "DSSX"), o).codes, Codes({"DSSD001"}));
}

}  // namespace
}  // namespace tvr::testkit

// The ZAV data record DSVZ through its export: its length, KENNUNG,
// SenderKind and VERFAHREN.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "insured/zav/zav_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// A paying agent's DSVZ of version 01 that announces no block: its fixed part
// alone.
Rec fixed_part_alone() { return Rec(zav_dsvz_v01()).resize(190).put(170, "NNNNNN"); }

CheckResult run_dsvz(const Rec& rec, int kind, const char* timestamp, int flags = 0,
                     std::optional<int> length = {}) {
  Options o;
  o.sender_kind = kind;
  o.timestamp = timestamp;
  o.flags = flags;
  o.length = length;
  return run_check(tvr_dtval_zav_dsvz, rec, o);
}

TEST(ZavDsvz, KennungSenderKindAndVerfahren) {
  const std::vector<Case> cases = {
      {"valid", zav_dsvz_v01(), 32, kZavDate, {}},
      {"KENNUNG", zav_dsvz_v01().put(0, "DSVX"), 32, kZavDate, {"DSVZv01"}},
      {"VERFAHREN", zav_dsvz_v01().put(4, "DEUEV"), 32, kZavDate, {"DSVZv05"}},
      {"SenderKind 0", zav_dsvz_v01(), 0, kZavDate, {"DSVZ004"}},
      {"a DEUEV SenderKind", zav_dsvz_v01(), 3, kZavDate, {"DSVZ004"}},
  };
  expect_codes(cases, [](const Case& c) { return run_dsvz(c.fixed, c.kind, c.date.c_str()).codes; });
  // All three, in this order; the record's own text names it "DSZV".
  const CheckResult r = run_dsvz(zav_dsvz_v01().put(0, "DSKO").put(4, "ZAHL "), 1, kZavDate);
  EXPECT_EQ(r.texts, std::vector<std::string>({"DSVZv01 KENNUNG ungleich DSZV",
                                               "DSVZ004 Kennung unzulaessig fuer diesen Absender (VFMM im VOSZ)",
                                               "DSVZv05 VF ungleich ZAHLS"}));
  // Every ZAV SenderKind may send a DSVZ.
  for (const int kind : {5, 6, 32, 33})
    EXPECT_EQ(only(run_dsvz(zav_dsvz_v01(), kind, kZavDate).codes, {"DSVZ004"}), Codes()) << kind;
}

// The fixed part is 190 bytes; with RecordFlags 1 a record of 175 bytes or
// more passes until 20171231. 190 is written back whenever the given length
// differs, a negative one included.
TEST(ZavDsvz, LengthRules) {
  const struct {
    const char* what;
    int size;
    int flags;
    const char* timestamp;
    Codes codes;
  } cases[] = {
      {"full", 190, 0, kZavDate, {}},
      {"189 bytes", 189, 0, kZavDate, {"DSVZ910"}},
      {"180 bytes without RecordFlags 1", 180, 0, kZavDate, {"DSVZ910"}},
      {"180 bytes", 180, TVR_FLAG_SHORT, "20171231120000", {}},
      {"175 bytes", 175, TVR_FLAG_SHORT, kZavDate, {}},
      {"174 bytes", 174, TVR_FLAG_SHORT, kZavDate, {"DSVZ910"}},
      {"180 bytes from 2018", 180, TVR_FLAG_SHORT, "20180101120000", {"DSVZ910"}},
      {"no bytes", 0, TVR_FLAG_SHORT, kZavDate, {"DSVZ910"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CheckResult r = run_dsvz(fixed_part_alone().resize(c.size), 32, c.timestamp, c.flags);
    EXPECT_EQ(only(r.codes, {"DSVZ910"}), c.codes);
    EXPECT_EQ(r.length, 190);
  }
  // The length error ends the check.
  EXPECT_EQ(run_dsvz(fixed_part_alone().resize(174).put(0, "DSVX"), 32, kZavDate, TVR_FLAG_SHORT).codes,
            Codes({"DSVZ910"}));
  // A negative length: the length error, and 190 written back.
  const CheckResult r = run_dsvz(fixed_part_alone(), 32, kZavDate, 0, -190);
  EXPECT_EQ(r.codes, Codes({"DSVZ910"}));
  EXPECT_EQ(r.length, 190);
}

}  // namespace
}  // namespace tvr::testkit

// The DSVV record through its export: its own length rule, the fixed part
// field by field, the person blocks as DSVV calls them, the DBFE blocks and
// the tail.
#include <gtest/gtest.h>

#include "insured/dua/dsme_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

constexpr const char* kDate = "20190615120000";
constexpr int kAgtrv = 15;
constexpr int kRvtag = 37;
constexpr int kZstrv = 73;

// An employer's (SenderKind 15) fixed part to the pension insurance: no VSNR,
// KENNZRM 0, BBNRVU, both references, the marks as given.
Rec dsvv_fixed(const char* marks = "JJJ") {
  return Rec(200)
      .put(0, "DSVVDEUEV12345671")
      .put(24, "66667777")
      .put(39, "012019060108000000000000")
      .put(75, "0")
      .put(77, "12345671")
      .put(92, "AZ-4711/2019")
      .put(112, "DS.0815-A")
      .put(171, marks);
}
Rec dsvv() { return dsvv_fixed().append(dbna()).append(dbgb()).append(dban()); }

CheckResult check(const Rec& rec, int kind = kAgtrv, const char* timestamp = kDate, int flags = 0) {
  return run_check(tvr_dtval_dua_dsvv, rec,
                   Options{.flags = flags, .sender_kind = kind, .timestamp = timestamp});
}

void run_cases(const std::vector<Case>& cases) {
  expect_codes(cases, [](const Case& c) { return check(c.fixed, c.kind, c.date.c_str()).codes; });
}

TEST(DuaDsvv, ValidRecords) {
  CheckResult r = check(dsvv());
  EXPECT_EQ(r.codes, Codes());
  EXPECT_TRUE(r.buffer_untouched);
  EXPECT_EQ(r.length, 575);
  // The pension insurance's records carry a VSNR (not tested here), any KENNZRM digit and its returns.
  const Rec from_rv = with(dsvv(), 9, "66667777").put(24, "12345671").put(63, "ABCDEFGHIJKL").put(75, "3");
  for (const int kind : {kRvtag, 74}) EXPECT_EQ(check(from_rv, kind).codes, Codes()) << kind;
  EXPECT_EQ(check(dsvv(), kZstrv).codes, Codes());
  // A blank GB-ORT passes.
  EXPECT_EQ(check(dsvv_fixed().append(dbna()).append(dbgb().put(83, "      ")).append(dban())).codes,
            Codes());
}

TEST(DuaDsvv, LengthRules) {
  // Below 174 bytes: refused whatever the flags, the length left as given.
  for (const int flags : {0, int{TVR_FLAG_SHORT}, TVR_FLAG_SHORT | TVR_FLAG_LONG}) {
    const CheckResult r = check(dsvv_fixed().resize(173), kAgtrv, kDate, flags);
    EXPECT_EQ(r.codes, Codes({"DSVV910"}));
    EXPECT_EQ(r.length, 173);
  }
  Options negative{.sender_kind = kAgtrv, .timestamp = kDate, .length = -1};
  CheckResult r = run_check(tvr_dtval_dua_dsvv, dsvv(), negative);
  EXPECT_EQ(r.codes, Codes({"DSVV910"}));
  EXPECT_EQ(r.length, -1);
  // 174 bytes with the three marks: the fixed part passes, then DBNA is missing.
  r = check(dsvv_fixed().resize(174));
  EXPECT_EQ(r.codes, Codes({"DSVV931"}));
  EXPECT_EQ(r.length, 200);
  // Any length from 174, without RecordFlags 1.
  r = check(dsvv_fixed("NNN").resize(190));
  EXPECT_EQ(r.codes, Codes({"DSVV200", "DSVV210", "DSVV220"}));
  EXPECT_EQ(r.length, 200);
  // A refused version ends the check before the length is written.
  r = check(with(dsvv(), 39, "02").resize(180));
  EXPECT_EQ(r.codes, Codes({"DSVV040"}));
  EXPECT_EQ(r.length, 180);
  // A cut last block records its own length error; the length names it whole.
  r = check(dsvv().resize(575 - 10));
  EXPECT_EQ(r.codes, Codes({"DBAN910"}));
  EXPECT_EQ(r.length, 575);
  // Surplus: blanks only with RecordFlags 2.
  EXPECT_EQ(check(dsvv().append("  ")).codes, Codes({"DSVV910"}));
  EXPECT_EQ(check(dsvv().append("  "), kAgtrv, kDate, TVR_FLAG_LONG).codes, Codes());
}

TEST(DuaDsvv, FixedPartRules) {
  const Rec v = dsvv();
  const Rec rv = with(v, 9, "66667777").put(24, "12345671");  // from the pension insurance
  const std::vector<Case> cases = {
      {"KENNUNG", with(v, 0, "DSVX"), kAgtrv, kDate, {"DSVV001"}},
      {"SenderKind of a health insurer", v, 4, kDate, {"DSVV004"}},
      {"VERFAHREN", with(v, 4, "KVNR "), kAgtrv, kDate, {"DSVV010"}},
      {"sender unreadable", with(v, 9, "1234567X"), kAgtrv, kDate, {"DSVV020"}},
      {"sender refused, tail not blank: one code", with(v, 9, "12345672      X"), kAgtrv, kDate, {"DSVV020"}},
      {"sender prefix refused in mode 2", with(v, 9, "10000001"), kAgtrv, kDate, {"DSVV020"}},
      {"sender A number", with(v, 9, "A1234564"), kAgtrv, kDate, {}},
      {"sender A number with a wrong check digit, tail",
       with(v, 9, "A1234567      X"),
       kAgtrv,
       kDate,
       {"DSVV024", "DSVV020"}},
      {"sender A number before 20180101",
       with(v, 9, "A1234564").put(41, "20171201"),
       kAgtrv,
       "20171215120000",
       {"DSVV020"}},
      {"sender tail", with(v, 23, "X"), kAgtrv, kDate, {"DSVV020"}},
      // Nothing more is tested of an unreadable receiver: not its fixed number, not its tail.
      {"receiver unreadable", with(v, 24, "6666777X      X"), kAgtrv, kDate, {"DSVV030"}},
      {"receiver refused", with(v, 24, "66667778"), kAgtrv, kDate, {"DSVV030", "DSVV032"}},
      {"receiver refused from the pension insurance", with(rv, 24, "12345672"), kRvtag, kDate, {"DSVV030"}},
      {"receiver A number with a wrong check digit", with(rv, 24, "A1234567"), kRvtag, kDate, {"DSVV034"}},
      {"employer not to the pension insurance", with(v, 24, "12345671"), kAgtrv, kDate, {"DSVV032"}},
      {"service centre not to the pension insurance", with(v, 24, "12345671"), kZstrv, kDate, {"DSVV032"}},
      {"receiver tail", with(v, 38, "X"), kAgtrv, kDate, {"DSVV030"}},
      {"version not digits ends the check", with(v, 39, "0X").put(61, "X"), kAgtrv, kDate, {"DSVV040"}},
      {"creation not 20 digits", with(v, 60, "X"), kAgtrv, kDate, {"DSVV050"}},
      {"creation date invalid", with(v, 41, "20190631"), kAgtrv, kDate, {"DSVV050"}},
      {"creation after the processing date", with(v, 41, "20190616"), kAgtrv, kDate, {"DSVV052"}},
      {"creation time invalid", with(v, 49, "246000"), kAgtrv, kDate, {"DSVV054"}},
      {"creation later the same day", with(v, 41, "20190615235959"), kAgtrv, kDate, {}},
      {"FEHLER-KZ not a digit", with(v, 61, "X"), kAgtrv, kDate, {"DSVV060"}},
      {"FEHLER-KZ 2 from SenderKind 73", with(v, 61, "2"), kZstrv, kDate, {"DSVV060", "DSVV062", "DSVV072"}},
      {"FEHLER-KZ 2 from SenderKind 37", with(rv, 61, "2"), kRvtag, kDate, {"DSVV060", "DSVV072"}},
      {"FEHLER-KZ 1 from an employer", with(v, 61, "1"), kAgtrv, kDate, {"DSVV062", "DSVV072"}},
      {"FEHLER-ANZAHL not a digit", with(v, 62, "X"), kAgtrv, kDate, {"DSVV070"}},
      {"FEHLER-ANZAHL without FEHLER-KZ", with(v, 62, "1"), kAgtrv, kDate, {"DSVV070"}},
      {"VSNR from an employer", with(v, 63, "65150785M012"), kAgtrv, kDate, {"DSVV080"}},
      {"VSNR of letters from SenderKind 37", with(rv, 63, "ABCDEFGHIJKL"), kRvtag, kDate, {}},
      {"KENNZRM not a digit", with(rv, 75, "X"), kRvtag, kDate, {"DSVV090"}},
      {"KENNZRM 1 from an employer", with(v, 75, "1"), kAgtrv, kDate, {"DSVV090"}},
      {"byte 76", with(v, 76, "X"), kAgtrv, kDate, {"DSVV100"}},
      {"BBNRVU not digits", with(v, 77, "1234567X"), kAgtrv, kDate, {"DSVV110"}},
      {"BBNRVU check digit", with(v, 77, "12345672"), kAgtrv, kDate, {"DSVV110"}},
      {"BBNRVU bytes 85-91 not tested", with(v, 85, "XXXXXXX"), kAgtrv, kDate, {}},
      {"AZ-VU", with(v, 92, "AZ*4711"), kAgtrv, kDate, {"DSVV120"}},
      {"DS-ID", with(v, 112, "DS#0815"), kAgtrv, kDate, {"DSVV130"}},
      {"bytes 144-145", with(v, 145, "X"), kAgtrv, kDate, {"DSVV140"}},
      {"MMUEB 1", with(v, 146, "1"), kAgtrv, kDate, {}},
      {"MMUEB 5", with(v, 146, "5"), kAgtrv, kDate, {}},
      {"MMUEB 2", with(v, 146, "2"), kAgtrv, kDate, {"DSVV150"}},
      {"bytes 147-170", with(v, 170, "X"), kAgtrv, kDate, {"DSVV160"}},
      {"RESERVE 174-199", with(v, 199, "X"), kAgtrv, kDate, {"DSVV230"}},
  };
  run_cases(cases);
}

TEST(DuaDsvv, MarksAndChain) {
  const struct {
    const char* what;
    Rec rec;
    Codes codes;
    int length;
  } cases[] = {
      // A mark other than "J" leaves its block unannounced.
      {"MMNA", dsvv_fixed("NJJ").append(dbgb()).append(dban()), {"DSVV200"}, 450},
      {"MMGB", dsvv_fixed("JXJ").append(dbna()).append(dban()), {"DSVV210"}, 458},
      {"MMAN", dsvv_fixed("JJ ").append(dbna()).append(dbgb()), {"DSVV220"}, 442},
      {"DBNA missing", dsvv_fixed().append(dbgb()).append(dban()), {"DSVV931"}, 200},
      {"DBGB missing", dsvv_fixed().append(dbna()).append(dban()), {"DSVV932"}, 325},
      {"DBAN missing", dsvv_fixed().append(dbna()).append(dbgb()), {"DSVV933"}, 442},
      {"an unannounced block is surplus",
       dsvv_fixed("JJN").append(dbna()).append(dbgb()).append(dban()),
       {"DSVV220", "DSVV910"},
       442},
      {"the person blocks' codes in chain order",
       dsvv_fixed()
           .append(dbna().put(4, "          "))
           .append(dbgb().put(74, "1985071X"))
           .append(dban().put(7, "1011X")),
       {"DBNA005", "DBGB100", "DBAN020"},
       575},
      // SASC 999 and no GD: GESCHLECHT "X" of version 1 is refused.
      {"GESCHLECHT X",
       dsvv_fixed().append(dbna()).append(dbgb().put(82, "X")).append(dban()),
       {"DBGB120"},
       575},
      // DBNA hands its lone "+" on to DBGB (an employer's one-character first name is refused too).
      {"first name +",
       dsvv_fixed().append(dbna().put(34, "+  ")).append(dbgb().put(4, "+         ")).append(dban()),
       {"DBNA029", "DBGB024"},
       575},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CheckResult r = check(c.rec);
    EXPECT_EQ(r.codes, c.codes);
    EXPECT_EQ(r.length, c.length);
  }
}

TEST(DuaDsvv, ReturnedRecordCarriesItsDbfeBlocks) {
  const Rec dbfe = Rec(76).put(0, "DBFEDSVV110 BBNRVU ungueltig");
  const Rec returned = with(dsvv(), 9, "66667777").put(24, "12345671").put(61, "11");
  CheckResult r = check(Rec(returned).append(dbfe), kRvtag);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, 575 + 76);
  EXPECT_EQ(check(returned, kRvtag).codes, Codes({"DSVV910"}));
  // A refused FEHLER-KZ counts as -1: no DBFE block is walked.
  EXPECT_EQ(check(with(returned, 61, "3").append(dbfe), kRvtag).codes, Codes({"DSVV060", "DSVV910"}));
}

}  // namespace
}  // namespace tvr::testkit

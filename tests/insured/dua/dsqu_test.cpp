// The DSQU acknowledgement record through its export: the fixed part field by
// field, the blocks DBQD, DBQK and DBQV, the DBFE blocks and the tail.
#include <gtest/gtest.h>

#include "insured/dua/dua.h"
#include "insured/dua/messages.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// The processing time for every case unless one names another; the records are created on
// 20190601, before it, so the creation rules DSQUv20 and DSQUv22 stay quiet.
constexpr const char* kDate = "20190615120000";
// SenderKind 7, the health insurer of the records below; it must send to 66667777, or DSQUv11 is
// recorded.
constexpr int kKvtrv = 7;
// SenderKind 8, which must send from 76641777, or DSQUv09 is recorded.
constexpr int kBatrv = 8;

// A health insurer's acknowledgement to the pension insurance (SenderKind 7)
// with the marks as given (MMQD, MMQK, MMQV).
Rec dsqu_fixed(const char* marks, const char* created = "20190601080000000000") {
  // The record is built field by field: KENNUNG at 0, sender at 9, receiver at 24, version at 39,
  // the 20-byte creation stamp at 41, and "0001" at 61, which sets FEHLER-KZ 0, FEHLER-ANZAHL 0
  // and VERSION-KERNPRUEFUNG "01". The three marks start at 170.
  return Rec(190)
      .put(0, "DSQU")
      .put(9, "12345671")
      .put(24, "66667777")
      .put(39, "01")
      .put(41, created)
      .put(61, "0001")
      .put(170, marks);
}

// An acknowledgement block: processing and creation date, file number and
// the four counts.
Rec dbq(const char* id, const char* verfahren) {
  // 63 bytes: identifier 0-3, VERFAHREN 4-8, then two 8-digit dates, a 6-digit file number and
  // four 8-digit counts from byte 9. That is 9 + 8 + 8 + 6 + 4 x 8 = 63; the counts start at 31,
  // 39, 47 and 55.
  return Rec(63)
      .put(0, id)
      .put(4, verfahren)
      .put(9,
           "20190601"
           "20190531"
           "000001"
           "00000005"
           "00000004"
           "00000001"
           "00000002");
}
// Each block needs its own VERFAHREN. For DBQK the Blocks test shows "KVDRX" passing, so there
// only the first four characters are compared.
Rec dbqd() { return dbq("DBQD", "DEUEV"); }
Rec dbqk() { return dbq("DBQK", "KVDR "); }
Rec dbqv() { return dbq("DBQV", "KVNR "); }

// 190 + 63 = 253 bytes, with only MMQD set.
Rec dsqu_d() { return dsqu_fixed("JNN").append(dbqd()); }
// 190 + 3 x 63 = 379 bytes, so DBQK starts at 253 and DBQV at 316, the bases used in the Blocks
// cases.
Rec dsqu_dkv() { return dsqu_fixed("JJJ").append(dbqd()).append(dbqk()).append(dbqv()); }

// The defaults are SenderKind 7, kDate, no RecordFlags and CharsetId 1. The designated
// initializers must follow the member order of Options.
CheckResult check(const Rec& rec, int kind = kKvtrv, const char* timestamp = kDate, int flags = 0,
                  int charset = 1) {
  return run_check(tvr_dtval_dua_dsqu, rec,
                   Options{.charset = charset, .flags = flags, .sender_kind = kind, .timestamp = timestamp});
}

// The case date is a string, so it is passed on through c_str().
void run_cases(const std::vector<Case>& cases) {
  expect_codes(cases, [](const Case& c) { return check(c.fixed, c.kind, c.date.c_str()).codes; });
}

// Each record must pass with no code and a length equal to its size: no shortening and no surplus.
TEST(DuaDsqu, ValidRecords) {
  const struct {
    const char* what;
    Rec rec;
    int kind;
    const char* timestamp;
    int charset;
  } cases[] = {
      {"SenderKind 7 with DBQD", dsqu_d(), kKvtrv, kDate, 1},
      {"SenderKind 7 with DBQD, DBQK and DBQV", dsqu_dkv(), kKvtrv, kDate, 1},
      {"SenderKind 8 from 76641777", with(dsqu_d(), 9, "76641777"), kBatrv, kDate, 1},
      {"SenderKind 8 with an A number on 20180101", with(dsqu_d(), 9, "A1234564").put(41, "20171231"), kBatrv,
       "20180101120000", 1},
      {"SenderKind 38 from the pension insurance", with(dsqu_d(), 9, "66667777").put(24, "12345671"), 38,
       kDate, 1},
      // No charset test: any CharsetId is checked, without a "P01" entry.
      {"CharsetId 7", dsqu_dkv(), kKvtrv, kDate, 7},
      {"any two digits of VERSION-KERNPRUEFUNG", with(dsqu_d(), 63, "99"), kKvtrv, kDate, 1},
  };
  // A case's failure carries its label through SCOPED_TRACE.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CheckResult r = check(c.rec, c.kind, c.timestamp, 0, c.charset);
    EXPECT_EQ(r.codes, Codes());
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(r.length, c.rec.size());
  }
  // The admitted SenderKinds.
  for (const int kind : {7, 8, 10, 12, 18, 19, 38, 39, 43}) {
    // The sender and receiver are chosen per kind. Kind 8 sends from 76641777 and kind 10 from
    // 32349289. Kind 39 sends to 76641777, kinds 7 and 12 to 66667777, the rest to 12345671. Other
    // pairs are refused by DSQUv08, v09, v11 or v13.
    const Rec rec = with(dsqu_d(), 9,
                         kind == 8    ? "76641777"
                         : kind == 10 ? "32349289"
                                      : "66667777")
                        .put(24, kind == 39                ? "76641777"
                                 : kind == 7 || kind == 12 ? "66667777"
                                                           : "12345671");
    // The kind is streamed so a failing one is named.
    EXPECT_EQ(check(rec, kind).codes, Codes()) << kind;
  }
}

TEST(DuaDsqu, FixedPartRules) {
  const Rec d = dsqu_d();
  // With no block behind it, a mark case shows its own code next to DSQUv49 and nothing from a
  // block walk.
  const Rec marks = dsqu_fixed("NNN");  // no block: the marks' codes alone
  const std::vector<Case> cases = {
      {"KENNUNG", with(d, 0, "DSQX"), kKvtrv, kDate, {"DSQUv01"}},
      {"SenderKind of an employer", d, 3, kDate, {"DSQUv02"}},
      {"SenderKind 0", d, 0, kDate, {"DSQUv02"}},
      {"bytes 4-8", with(d, 4, "DEUEV"), kKvtrv, kDate, {"DSQUv04"}},
      {"sender unreadable", with(d, 9, "1234567X"), kKvtrv, kDate, {"DSQUv06"}},
      {"sender check digit, tail not blank: one code",
       with(d, 9, "12345672      X"),
       kKvtrv,
       kDate,
       {"DSQUv06"}},
      {"sender prefix refused in mode 2", with(d, 9, "10000001"), kKvtrv, kDate, {"DSQUv06"}},
      {"sender A number with a wrong check digit", with(d, 9, "A1234567"), kKvtrv, kDate, {"DSQUv06"}},
      {"sender A number before 20180101",
       with(d, 9, "A1234564").put(41, "20171201"),
       kKvtrv,
       "20171215120000",
       {"DSQUv06"}},
      {"sender tail", with(d, 23, "X"), kKvtrv, kDate, {"DSQUv06"}},
      {"SenderKind 8 from another number", d, kBatrv, kDate, {"DSQUv09"}},
      {"SenderKind 10 from another number", d, 10, kDate, {"DSQUv09"}},
      {"SenderKind 11 from another number", d, 11, kDate, {"DSQUv02", "DSQUv09"}},
      {"SenderKind 38 not from 66667777", with(d, 24, "12345671"), 38, kDate, {"DSQUv08"}},
      {"SenderKind 43 not from 66667777", d, 43, kDate, {"DSQUv08"}},
      {"SenderKind 38 from an A number", with(d, 9, "A1234564").put(24, "12345671"), 38, kDate, {}},
      {"receiver unreadable", with(d, 24, "6666777X"), kKvtrv, kDate, {"DSQUv10"}},
      {"receiver A number with a wrong check digit", with(d, 24, "A1234567"), kKvtrv, kDate, {"DSQUv10"}},
      {"receiver tail", with(d, 38, "X"), kKvtrv, kDate, {"DSQUv10"}},
      {"SenderKind 7 not to 66667777", with(d, 24, "12345671"), kKvtrv, kDate, {"DSQUv11"}},
      {"SenderKind 7 to an A number", with(d, 24, "A1234564"), kKvtrv, kDate, {}},
      {"SenderKind 39 not to 76641777", with(d, 9, "66667777"), 39, kDate, {"DSQUv13"}},
      {"SenderKind 41 not to 32349289", d, 41, kDate, {"DSQUv02", "DSQUv13"}},
      {"version not digits, the check goes on",
       with(d, 39, "0X").put(0, "DSQX").put(62, "X"),
       kKvtrv,
       kDate,
       {"DSQUv01", "DSQUv15", "DSQUv28"}},
      {"version 02, the check goes on",
       with(d, 39, "02").put(63, "  "),
       kKvtrv,
       kDate,
       {"DSQUv16", "DSQUv37"}},
      {"creation not 20 digits", with(d, 60, "X"), kKvtrv, kDate, {"DSQUv18"}},
      {"creation date and time invalid",
       with(d, 41, "20190631246000"),
       kKvtrv,
       kDate,
       {"DSQUv19", "DSQUv21"}},
      {"creation after the processing date", with(d, 41, "20190616"), kKvtrv, kDate, {"DSQUv20"}},
      {"creation at the processing time", with(d, 41, "20190615120000"), kKvtrv, kDate, {"DSQUv22"}},
      {"creation one second earlier", with(d, 41, "20190615115959999999"), kKvtrv, kDate, {}},
      {"FEHLER-KZ not a digit", with(d, 61, "X"), kKvtrv, kDate, {"DSQUv25"}},
      {"FEHLER-KZ 2", with(d, 61, "2"), kKvtrv, kDate, {"DSQUv26", "DSQUv30"}},
      {"FEHLER-ANZAHL not a digit", with(d, 62, "X"), kKvtrv, kDate, {"DSQUv28"}},
      {"FEHLER-ANZAHL without FEHLER-KZ", with(d, 62, "1"), kKvtrv, kDate, {"DSQUv29"}},
      {"FEHLER-KZ 1 without FEHLER-ANZAHL", with(d, 61, "1"), kKvtrv, kDate, {"DSQUv30"}},
      {"blank VERSION-KERNPRUEFUNG", with(d, 63, "  "), kKvtrv, kDate, {"DSQUv37"}},
      {"a character in the reserve", with(d, 120, "X"), kKvtrv, kDate, {"DSQUv35"}},
      {"MMQD refused", with(marks, 170, "X"), kKvtrv, kDate, {"DSQUv39", "DSQUv49"}},
      {"SenderKind 12 without DBQD", with(marks, 171, "J").append(dbqk()), 12, kDate, {"DSQUv41", "DSQUv50"}},
      {"MMQK refused", with(marks, 171, "X"), kKvtrv, kDate, {"DSQUv45", "DSQUv49"}},
      {"MMQV refused", with(marks, 172, "X"), kKvtrv, kDate, {"DSQUv47", "DSQUv49"}},
      {"all marks N", marks, kKvtrv, kDate, {"DSQUv49"}},
      {"SenderKind 8 with DBQV",
       with(d, 9, "76641777").put(172, "J").append(dbqv()),
       kBatrv,
       kDate,
       {"DSQUv50"}},
      {"RESERVE 173-189", with(d, 189, "X"), kKvtrv, kDate, {"DSQUv51"}},
  };
  run_cases(cases);
}

TEST(DuaDsqu, LengthRules) {
  // All marks "N" at 190 bytes: nothing is walked, a block behind is surplus.
  CheckResult r = check(dsqu_fixed("NNN"));
  // With every mark "N" the check does not walk further, and the length stays at the fixed part's
  // 190.
  EXPECT_EQ(r.codes, Codes({"DSQUv49"}));
  EXPECT_EQ(r.length, 190);
  // The appended DBQD is not announced by MMQD, so it counts as surplus.
  EXPECT_EQ(check(dsqu_fixed("NNN").append(dbqd())).codes, Codes({"DSQUv49", "DSQUv55"}));
  // A shortened record carries no blocks: a set mark is the length error;
  // without one the check ends after the fixed part.
  r = check(dsqu_d().resize(173), kKvtrv, kDate, TVR_FLAG_SHORT);
  // 173 bytes still hold MMQD "J" at 170. The announced block cannot follow a shortened record, so
  // only the length error is recorded.
  EXPECT_EQ(r.codes, Codes({"DSQUv55"}));
  EXPECT_EQ(r.length, 190);
  // At 65 bytes VERSION-KERNPRUEFUNG (63-64) is whole. The marks are read as missing, which gives
  // three refusals plus DSQUv49, and the length is still reported as 190.
  r = check(dsqu_d().resize(65), kKvtrv, kDate, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSQUv39", "DSQUv45", "DSQUv47", "DSQUv49"}));
  EXPECT_EQ(r.length, 190);
  // One byte less cuts VERSION-KERNPRUEFUNG, and only DSQUv55 is recorded, with no mark codes.
  r = check(dsqu_d().resize(64), kKvtrv, kDate, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSQUv55"}));
  // Without TVR_FLAG_SHORT a record one byte under 190 is a plain length error.
  EXPECT_EQ(check(dsqu_d().resize(189)).codes, Codes({"DSQUv55"}));
  // A cut block records its own length error (there is no shortened block);
  // the length names it whole.
  for (const int flags : {0, int{TVR_FLAG_SHORT}}) {
    // DBQD one byte short gives DBQDv02 with or without TVR_FLAG_SHORT, yet the length reports the
    // block whole: 190 + 63 = 253.
    r = check(dsqu_d().resize(190 + 62), kKvtrv, kDate, flags);
    EXPECT_EQ(r.codes, Codes({"DBQDv02"}));
    EXPECT_EQ(r.length, 190 + 63);
  }
  // Blank surplus only with RecordFlags 2.
  EXPECT_EQ(check(dsqu_d().append("  ")).codes, Codes({"DSQUv55"}));
  // TVR_FLAG_LONG lets the two trailing blanks pass.
  EXPECT_EQ(check(dsqu_d().append("  "), kKvtrv, kDate, TVR_FLAG_LONG).codes, Codes());
}

// Block offsets are written as 190, 253 or 316 plus the offset inside the block.
TEST(DuaDsqu, Blocks) {
  const struct {
    const char* what;
    Rec rec;
    Codes codes;
  } cases[] = {
      {"DBQD not at its place", with(dsqu_d(), 190, "DBQX"), {"DSQUv40"}},
      {"DBQD missing", dsqu_fixed("JNN").append(dbqk()), {"DSQUv40"}},
      {"DBQK missing", dsqu_fixed("JJN").append(dbqd()).append(dbqv()), {"DSQUv46"}},
      {"DBQV missing", dsqu_fixed("JNJ").append(dbqd()).append(dbqk()), {"DSQUv48"}},
      {"DBQD VERFAHREN", with(dsqu_d(), 194, "KVDR "), {"DBQDv05"}},
      {"DBQK VERFAHREN on four characters", with(dsqu_dkv(), 253 + 4, "KVDRX"), {}},
      {"DBQK VERFAHREN", with(dsqu_dkv(), 253 + 4, "KVNR "), {"DBQKv05"}},
      {"DBQV VERFAHREN", with(dsqu_dkv(), 316 + 4, "KVDR "), {"DBQVv05"}},
      {"every number field not digits",
       with(dsqu_d(), 190 + 16, "X")
           .put(190 + 24, "X")
           .put(190 + 30, "X")
           .put(190 + 38, "X")
           .put(190 + 46, "X")
           .put(190 + 54, "X")
           .put(190 + 62, "X"),
       {"DBQDv07", "DBQDv09", "DBQDv11", "DBQDv15", "DBQDv17", "DBQDv19", "DBQDv21"}},
      {"DBQK counts", with(dsqu_dkv(), 253 + 31, "0000000X"), {"DBQKv15"}},
      {"DBQV counts", with(dsqu_dkv(), 316 + 55, "       1"), {"DBQVv21"}},
      {"no date test, no sums", with(dsqu_d(), 190 + 9, "99999999").put(190 + 31, "00000000"), {}},
  };
  // Every case here uses SenderKind 7 at kDate.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(check(c.rec).codes, c.codes);
  }
  // A wrong identifier of the block found at its place is recorded and its
  // fields are tested.
  const Rec block = with(dbqd(), 0, "DBQX").put(9, "X");
  // The block check is called directly on a zeroed state, so no fixed-part rule runs first.
  CheckState st{};
  // CharsetId 1 matches the default that check() passes.
  st.charset = 1;
  // The identifier "DBQX" gives DBQDv01 and does not stop the field tests. The "X" at byte 9, in
  // the processing date, gives DBQDv07, the same code the Blocks case gets from byte 16.
  EXPECT_EQ(read_state(st, dua::check_dua_dbqd(st, block.data(), block.size()), dua::kMessages).codes,
            Codes({"DBQDv01", "DBQDv07"}));
}

// A returned acknowledgement is walked like every other record: its blocks,
// then FEHLER-ANZAHL DBFE blocks and the tail.
TEST(DuaDsqu, ReturnedAcknowledgementCarriesItsDbfeBlocks) {
  // A DBFE block is 76 bytes: "DBFE" followed by the returned code and its text.
  const Rec dbfe = Rec(76).put(0, "DBFEDSQUv37 VERSION-KERNPRUEFUNG ungleich numerisch");
  // "12" at 61 sets FEHLER-KZ 1 and FEHLER-ANZAHL 2, so two DBFE blocks must follow DBQD.
  const Rec returned = with(dsqu_d(), 61, "12");
  // Rec(returned) copies the const record, so returned stays unchanged for the later cases. The
  // length is 190 + 63 + 2 x 76 = 405.
  CheckResult r = check(Rec(returned).append(dbfe).append(dbfe));
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, 190 + 63 + 2 * 76);
  // One DBFE block fewer than FEHLER-ANZAHL is a length error.
  EXPECT_EQ(check(Rec(returned).append(dbfe)).codes, Codes({"DSQUv55"}));
  // With MMQD "J" but no DBQD, the DBFE block stands where DBQD must, so DSQUv40 is recorded.
  EXPECT_EQ(check(with(dsqu_fixed("JNN"), 61, "12").append(dbfe).append(dbfe)).codes, Codes({"DSQUv40"}));
  // FEHLER-ANZAHL 1 with two blocks leaves the second as surplus.
  EXPECT_EQ(check(with(returned, 61, "11").append(dbfe).append(dbfe)).codes, Codes({"DSQUv55"}));
  // A record that is not returned carries none.
  EXPECT_EQ(check(dsqu_d().append(dbfe)).codes, Codes({"DSQUv55"}));
}

TEST(DuaDsqu, NinthErrorEndsTheCheck) {
  const Rec bad = with(dsqu_d(), 0, "DSQX")
                      .put(4, "X")
                      .put(9, "X")
                      .put(24, "X")
                      .put(39, "X")
                      .put(41, "X")
                      .put(61, "XX")
                      .put(63, "X")
                      .put(100, "X")
                      .put(170, "XXX")
                      .put(180, "X");
  // SenderKind 3 adds DSQUv02 to the field errors.
  const CheckResult r = check(bad, 3);
  // The count stops at nine.
  EXPECT_EQ(r.count, 9);
  // The codes follow field order. The breaks at 63 (VERSION-KERNPRUEFUNG), 100 (reserve), 170
  // (marks) and 180 come after the ninth and are not recorded.
  EXPECT_EQ(r.codes, Codes({"DSQUv01", "DSQUv02", "DSQUv04", "DSQUv06", "DSQUv10", "DSQUv15", "DSQUv18",
                            "DSQUv25", "DSQUv28"}));
}

}  // namespace
}  // namespace tvr::testkit

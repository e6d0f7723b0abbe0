// DSGM, DSSM and DSUM through their exports: valid records of each version,
// one field changed at a time with its code and place, the counted groups
// and entries with the length argument, DSGM's entry-count byte and DSSM's
// short record and end marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audit/eubp/eubp_records.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// Built once from the pension-side VOSZ record; each run() passes its c_str() as Options::summary,
// so the string must stay alive across every check, which a namespace-scope constant ensures.
const std::string kSummary = eubp_vosz(EubpSide::pension).at(4, 49);
using Names = std::vector<std::string>;

// The names of the recorded texts (a code, or a code and its second text's
// name: "DSGM460_RESERVE"), in order.
Names names_of(const CheckResult& r) {
  // The result lists only codes, in the order the check recorded them, so a test fails on a
  // missing, extra or reordered code.
  Names names;
  // The entry shows a second text's name behind its code: "DSKB230 KENNZBRUTTONETTO ...".
  for (const std::string& t : r.texts) {
    // Each recorded text starts with its 7-character code; a text shorter than 8 characters would
    // make the substr at 8 throw.
    std::string name = t.substr(0, 7);
    // The word after the blank at position 7 is a second text's name. For a text with no further
    // blank, find gives npos, and substr stops at the end of the text.
    const std::string word = t.substr(8, t.find(' ', 8) - 8);
    // Only these three names are rebuilt. "DSGM460 RESERVE Zulaessig..." becomes
    // "DSGM460_RESERVE", while "DSGM120 Zulaessig..." stays "DSGM120".
    if (word == "KENNZBRUTTONETTO" || word == "STSATZ" || word == "RESERVE") name += "_" + word;
    names.push_back(name);
  }
  return names;
}

// Defaults are the new-version date, no RecordFlags and sender kind 63. The tests also pass 64,
// which DSGM and DSSM accept; 61, and 64 for DSUM, draw code 004.
CheckResult run(RecordCheckFn fn, const Rec& rec, const char* date = kEubpNewDate, int flags = 0, int kind = 63) {
  Options o;
  o.timestamp = date;
  o.sender_kind = kind;
  o.summary = kSummary.c_str();
  o.flags = flags;
  return run_check(fn, rec, o);
}

// One expected outcome: a label for the trace, the record after its change, and the exact code
// sequence it must give.
struct Case {
  const char* what;
  Rec rec;
  Names names;
};

// Every case runs with the same date and with run()'s default flags and kind. Tests that need
// other flags or kinds call run() directly.
void expect_cases(RecordCheckFn fn, const std::vector<Case>& cases, const char* date = kEubpNewDate) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(names_of(run(fn, c.rec, date)), c.names);
  }
}

// Every valid record of each version in its window, from both pension-side
// markers where the record takes them.
TEST(EubpPensionRecords, ValidRecordsInTheirWindows) {
  // length is the length argument the check reports. DSGM 02 is 232 (fixed part and end mark) + 59
  // (group) + 80 (entry) = 371, and DSGM 01 is 232 + 48 + 72 = 352.
  const struct {
    const char* what;
    RecordCheckFn fn;
    Rec rec;
    const char* date;
    int length;
  } valid[] = {
      {"DSGM 02", tvr_dtval_eubp_dsgm, eubp_dsgm(), kEubpNewDate, 232 + 59 + 80},
      {"DSGM 02 early", tvr_dtval_eubp_dsgm, eubp_dsgm(), kEubpBothDate, 232 + 59 + 80},
      {"DSGM 01", tvr_dtval_eubp_dsgm, eubp_dsgm(false), kEubpOldDate, 232 + 48 + 72},
      {"DSGM 01 late", tvr_dtval_eubp_dsgm, eubp_dsgm(false), kEubpBothDate, 232 + 48 + 72},
      {"DSSM 02", tvr_dtval_eubp_dssm, eubp_dssm(), kEubpNewDate, 251},
      {"DSSM 01", tvr_dtval_eubp_dssm, eubp_dssm(false), kEubpBothDate, 243},
      {"DSUM 02", tvr_dtval_eubp_dsum, eubp_dsum(), kEubpBothDate, 192 + 104 + 76},
      {"DSUM 01", tvr_dtval_eubp_dsum, eubp_dsum(false), kEubpOldDate, 192 + 102 + 75},
  };
  // Each valid record must give no code and exactly its layout's length.
  for (const auto& v : valid) {
    SCOPED_TRACE(v.what);
    const CheckResult r = run(v.fn, v.rec, v.date);
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(r.length, v.length);
    if (v.fn != tvr_dtval_eubp_dsum) {
      // DSUM is left out of the kind-64 run because DSUM reports 004 for kind 64.
      EXPECT_EQ(run(v.fn, v.rec, v.date, 0, 64).count, 0);
    }
  }
  // The wrong side's markers: 004, and the check goes on.
  EXPECT_EQ(names_of(run(tvr_dtval_eubp_dsgm, with(eubp_dsgm(), 130, " "), kEubpNewDate, 0, 61)),
            Names({"DSGM004"}));
  // One blank at 130 gives only 004; blanking the whole 30-byte name adds DSGM120, so 004 does not
  // stop the field checks.
  EXPECT_EQ(names_of(run(tvr_dtval_eubp_dsgm, with(eubp_dsgm(), 130, std::string(30, ' ')), kEubpNewDate, 0, 61)),
            Names({"DSGM004", "DSGM120"}));
  // Kind 61 draws 004 from DSSM too, and the X in the number at 63 still gives DSSM080.
  EXPECT_EQ(names_of(run(tvr_dtval_eubp_dssm, with(eubp_dssm(), 63, "X"), kEubpNewDate, 0, 61)),
            Names({"DSSM004", "DSSM080"}));
  // The 12 blanks at 78 are the file number, reported as DSUM090 after the side error.
  EXPECT_EQ(names_of(run(tvr_dtval_eubp_dsum, with(eubp_dsum(), 78, std::string(12, ' ')), kEubpNewDate, 0, 64)),
            Names({"DSUM004", "DSUM090"}));
  // Exactly nine errors: the ninth ends the check.
  EXPECT_EQ(run(tvr_dtval_eubp_dsgm, eubp_dsgm_nine_errors()).count, 9);
  // The kit's nine-error records must stop at a count of exactly 9, so no tenth code is reported.
  EXPECT_EQ(run(tvr_dtval_eubp_dssm, eubp_dssm_nine_errors()).count, 9);
  EXPECT_EQ(run(tvr_dtval_eubp_dsum, eubp_dsum_nine_errors()).count, 9);
}

// VERNR 01 reads its groups and entries at the layout's widths and counts
// them by the shorter figures: two groups of one entry each reach the end mark.
TEST(EubpPensionRecords, Vernr01WalksToItsEndMark) {
  CheckResult r = run(tvr_dtval_eubp_dsgm, eubp_dsgm(false, 2), kEubpOldDate);
  EXPECT_EQ(r.count, 0);
  // Two VERNR 01 groups of one entry each: 232 + 2 × (48 + 72) = 472.
  EXPECT_EQ(r.length, 472);
  r = run(tvr_dtval_eubp_dsum, eubp_dsum(false, 2), kEubpOldDate);
  EXPECT_EQ(r.count, 0);
  // DSUM VERNR 01 with two groups: 192 + 2 × (102 + 75) = 546.
  EXPECT_EQ(r.length, 546);
  r = run(tvr_dtval_eubp_dsgm, eubp_dsgm(true, 2));
  EXPECT_EQ(r.count, 0);
  // Two VERNR 02 groups: 232 + 2 × 139 = 510.
  EXPECT_EQ(r.length, 232 + 2 * (59 + 80));
  // A VERNR 01 group needs only its counted 48 bytes; the rest read as blanks.
  r = run(tvr_dtval_eubp_dsgm, eubp_dsgm(false).resize(231 + 48), kEubpOldDate, TVR_FLAG_SHORT);
  EXPECT_EQ(names_of(r), Names({"DSGM300", "DSGM400", "DSGM400"}));
  // One byte short of the counted group gives DSGM910 alone, even with the short flag.
  r = run(tvr_dtval_eubp_dsgm, eubp_dsgm(false).resize(231 + 47), kEubpOldDate, TVR_FLAG_SHORT);
  EXPECT_EQ(names_of(r), Names({"DSGM910"}));
}

// ---- DSGM ----

TEST(EubpDsgm, FixedFields) {
  const Rec m = eubp_dsgm();
  // In "fields in order", codes follow the record's field order, not the order of the puts. A
  // single blank at 190 is not a blank first name. After a bad group count at 228, the X at 231
  // goes unreported.
  expect_cases(tvr_dtval_eubp_dsgm, {
      {"number", with(m, 63, "12345670"), {"DSGM080"}},
      {"number's tail", with(m, 71, "X"), {"DSGM080"}},
      {"both identifiers blank", with(m, 98, std::string(32, ' ')), {"DSGM110"}},
      {"AKTENZEICHEN alone blank", with(m, 98, std::string(20, ' ')), {}},
      {"VERSICHERUNGSNUMMER alone blank", with(m, 118, std::string(12, ' ')), {}},
      {"name", with(m, 130, std::string(30, ' ')), {"DSGM120"}},
      {"first name", with(m, 190, std::string(30, ' ')), {"DSGM140"}},
      {"birth date not digits", with(m, 220, "1980011X"), {"DSGM150"}},
      {"birth date not tested in VERNR 02", with(m, 220, "19801399"), {}},
      {"group count ends the check", with(m, 228, "0X1").put(231, "X"), {"DSGM160"}},
      {"fields in order", with(m, 220, "X").put(190, " ").put(63, "X"), {"DSGM080", "DSGM150"}},
  });
  // VERNR 01 checks the birth date as a date: month 13 gives DSGM152, but day 00 passes.
  expect_cases(tvr_dtval_eubp_dsgm, {
      {"birth date invalid", with(eubp_dsgm(false), 220, "19801301"), {"DSGM152"}},
      {"birth date with day 00", with(eubp_dsgm(false), 220, "19800100"), {}},
  }, kEubpOldDate);
  // No group: the length argument holds the fixed part and its end mark.
  const CheckResult r = run(tvr_dtval_eubp_dsgm, with(eubp_dsgm(), 228, "000").resize(231).append("E"));
  EXPECT_EQ(r.count, 0);
  // A count of 000 and an E at 231 give 231 + 1 = 232.
  EXPECT_EQ(r.length, 232);
}

TEST(EubpDsgm, GroupsAndEntries) {
  const Rec m = eubp_dsgm();
  // The first group starts at 231 and its entry at 290 (231 + 59) in VERNR 02.
  constexpr int g = 231, e = 290;
  // "number and tail" writes nine bytes: the refused eight-digit number and the X in the tail each
  // give DSGM265. In VERNR 02, a non-digit number also gives 265.
  expect_cases(tvr_dtval_eubp_dsgm, {
      {"validity date", with(m, g, "X"), {"DSGM200"}},
      {"validity date invalid", with(m, g, "20150231"), {"DSGM202"}},
      {"second validity date", with(m, g + 8, "X"), {"DSGM210"}},
      {"second validity date invalid", with(m, g + 8, "20151232"), {"DSGM212"}},
      {"the four digits", with(m, g + 16, "ABCD"), {"DSGM220", "DSGM230", "DSGM240", "DSGM250"}},
      {"number not digits in VERNR 02", with(m, g + 20, "1234567X"), {"DSGM265"}},
      {"number and tail", with(m, g + 20, "12345670X"), {"DSGM265", "DSGM265"}},
      {"KENNZGLE", with(m, g + 35, "3"), {"DSGM267"}},
      {"KENNZGLE blank", with(m, g + 35, " "), {}},
      {"first sign and amount", with(m, g + 36, "XA"), {"DSGM270", "DSGM280"}},
      {"second sign and amount", with(m, g + 47, "XA"), {"DSGM290", "DSGM300"}},
      {"entry's first number", with(m, e, "12345670"), {"DSGM410"}},
      {"entry's second number", with(m, e + 43, "X"), {"DSGM430"}},
      {"entry's first sign", with(m, e + 58, "X"), {"DSGM450"}},
      {"entry's first amount not zeros", with(m, e + 59, "0000000001"), {"DSGM460_RESERVE"}},
      {"entry's second sign and amount", with(m, e + 69, "XA"), {"DSGM470", "DSGM480"}},
  });
  const Rec old = eubp_dsgm(false);
  // In VERNR 01, a non-digit number gives DSGM260 and skips the number test. The byte at g + 35 is
  // the sign, since that version has no KENNZGLE.
  expect_cases(tvr_dtval_eubp_dsgm, {
      {"number not digits: no number test", with(old, g + 20, "1234567X"), {"DSGM260"}},
      {"number not digits and tail", with(old, g + 20, "1234567XX"), {"DSGM260", "DSGM265"}},
      {"number refused", with(old, g + 20, "12345670"), {"DSGM265"}},
      {"no KENNZGLE: its byte is the sign", with(old, g + 35, "0"), {"DSGM270"}},
      {"entry's first amount digits", with(old, g + 58 + 59, "1234567890"), {}},
      {"entry's first amount", with(old, g + 58 + 59, "X"), {"DSGM460"}},
  }, kEubpOldDate);
}

// The entry-count byte as a signed byte: a digit counts; any other byte is
// DSGM400, and below "0" it ends the check with a second DSGM400.
TEST(EubpDsgm, EntryCountByte) {
  // The entry is cut away and the end mark put at 290, so the entry-count byte at 289 alone sets
  // the length.
  const Rec no_entry = eubp_dsgm().resize(290).append("E");
  const struct {
    const char* what;
    char byte;
    Names names;
    int length;
  } cases[] = {
      {"0", '0', {}, 291},
      {"A: 17 entries", 'A', {"DSGM400", "DSGM910"}, 291 + 17 * 80},
      {"blank", ' ', {"DSGM400", "DSGM400"}, 291},
      {"/", '/', {"DSGM400", "DSGM400"}, 291},
      {"0x80", '\x80', {"DSGM400", "DSGM400"}, 291},
      {"0xC4", '\xC4', {"DSGM400", "DSGM400"}, 291},
      {"0xFF", '\xFF', {"DSGM400", "DSGM400"}, 291},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case rewrites only the count byte.
    const CheckResult r = run(tvr_dtval_eubp_dsgm, with(no_entry, 289, std::string(1, c.byte)));
    // 'A' counts as 'A' − '0' = 17 entries, none present, so the length is 291 + 17 × 80 with
    // DSGM910. Blank, '/' and the bytes from 0x80 upward compare below '0' as signed chars and
    // stop at 291.
    EXPECT_EQ(names_of(r), c.names);
    EXPECT_EQ(r.length, c.length);
  }
  const CheckResult r = run(tvr_dtval_eubp_dsgm, eubp_dsgm());  // "1"
  EXPECT_EQ(r.count, 0);
  // The kit's record has count "1": 291 + 80 = 371.
  EXPECT_EQ(r.length, 371);
}

// ---- DSSM ----

TEST(EubpDssm, FieldsShortRecordAndEndMarks) {
  // VERNR 02 has its 3-byte key at 97 and its 150-byte text at 100, so 250 bytes plus the end
  // mark. VERNR 01 has its key at 89.
  expect_cases(tvr_dtval_eubp_dssm, {
      {"number", with(eubp_dssm(), 63, "00000X"), {"DSSM080"}},
      {"key", with(eubp_dssm(), 97, "   "), {"DSSM100"}},
      {"text", with(eubp_dssm(), 100, std::string(150, ' ')), {"DSSM110"}},
      {"VERNR 02 bytes 69-76 have no rule", with(eubp_dssm(), 69, "XXXXXXXX"), {}},
      {"VERNR 01 key", with(eubp_dssm(false), 89, "   "), {"DSSM100"}},
  }, kEubpBothDate);
  // A record of the minimum 69 bytes: key and text read as blanks.
  CheckResult r = run(tvr_dtval_eubp_dssm, eubp_dssm().resize(69), kEubpNewDate, TVR_FLAG_SHORT);
  // Cut to 69 bytes with TVR_FLAG_SHORT, the key and text read as blanks, and the length is still
  // the full 251.
  EXPECT_EQ(names_of(r), Names({"DSSM100", "DSSM110"}));
  EXPECT_EQ(r.length, 251);
  // At 68 bytes, under the 69-byte minimum and with no flag, only DSSM910 is reported.
  EXPECT_EQ(names_of(run(tvr_dtval_eubp_dssm, eubp_dssm().resize(68))), Names({"DSSM910"}));

  // Each tail follows the full fixed part. "E" or a blank closes the record, and any other byte is
  // DSSM850. A missing mark needs TVR_FLAG_SHORT; with TVR_FLAG_LONG, trailing blanks pass but a
  // second E gives DSSM910.
  const struct {
    const char* what;
    std::string tail;
    int flags;
    Names names;
  } ends[] = {
      {"E", "E", 0, {}},
      {"blank", " ", 0, {}},
      {"X", "X", 0, {"DSSM850"}},
      {"none", "", 0, {"DSSM910"}},
      {"none with RecordFlags 1", "", TVR_FLAG_SHORT, {}},
      {"EE with RecordFlags 2", "EE", TVR_FLAG_LONG, {"DSSM910"}},
      {"E and blanks with RecordFlags 2", "E  ", TVR_FLAG_LONG, {}},
  };
  for (const bool new_version : {true, false}) {
    const int size = new_version ? 250 : 242;
    for (const auto& c : ends) {
      SCOPED_TRACE(std::string(c.what) + (new_version ? " 02" : " 01"));
      r = run(tvr_dtval_eubp_dssm, eubp_dssm(new_version).resize(size).append(c.tail), kEubpBothDate, c.flags);
      EXPECT_EQ(names_of(r), c.names);
      // The length is the fixed part plus one, whatever the tail's length.
      EXPECT_EQ(r.length, size + 1);
    }
  }
  // A DBFE block adds 76.
  r = run(tvr_dtval_eubp_dssm,
          with(eubp_dssm(), 61, "11").resize(250).append("DBFE" + std::string(72, ' ')).append("E"));
  EXPECT_EQ(r.count, 0);
  // FEKZ "11" at 61 admits a DBFE block of 4 + 72 bytes, counted as 76 before the end mark.
  EXPECT_EQ(r.length, 251 + 76);
}

// ---- DSUM ----

TEST(EubpDsum, FixedFields) {
  // Blanks are reported only when the whole field is blank: 12 at 78, 30 at 90 and 30 at 150.
  const Rec u = eubp_dsum();
  expect_cases(tvr_dtval_eubp_dsum, {
      {"number", with(u, 63, "X"), {"DSUM080"}},
      {"number's tail", with(u, 77, "X"), {"DSUM080"}},
      {"file number", with(u, 78, std::string(12, ' ')), {"DSUM090"}},
      {"name", with(u, 90, std::string(30, ' ')), {"DSUM100"}},
      {"first name", with(u, 150, std::string(30, ' ')), {"DSUM120"}},
      {"birth date", with(u, 180, "X"), {"DSUM130"}},
      {"group count ends the check", with(u, 188, "X").put(191, "X"), {"DSUM140"}},
      {"FEKZ 1 without a count", with(u, 61, "10"), {"DSUM070"}},
  });
  // VERNR 01 rejects day 32 with DSUM132 but accepts 19800000.
  expect_cases(tvr_dtval_eubp_dsum, {
      {"birth date invalid", with(eubp_dsum(false), 180, "19800132"), {"DSUM132"}},
      {"birth date with day 00", with(eubp_dsum(false), 180, "19800000"), {}},
  }, kEubpOldDate);
}

TEST(EubpDsum, GroupsAndEntries) {
  const Rec u = eubp_dsum();
  // The group starts at 191 and its entry at 295 (191 + 104). The group's first 36 bytes have no
  // rule.
  constexpr int g = 191, e = 295;
  // Personengruppe 000 passes, but 999 does not. The reason must be two digits, with 92 refused. A
  // state key that is not all digits is not tested, but 001 is refused. Announcing two entries
  // when one is present gives DSUM910.
  expect_cases(tvr_dtval_eubp_dsum, {
      {"free bytes", with(u, g, "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX"), {}},
      {"validity date", with(u, g + 36, "X"), {"DSUM210"}},
      {"validity date invalid", with(u, g + 36, "20150229"), {"DSUM212"}},
      {"second validity date", with(u, g + 44, "X"), {"DSUM220"}},
      {"second validity date invalid", with(u, g + 44, "20151301"), {"DSUM222"}},
      {"sign and amount", with(u, g + 52, "XA"), {"DSUM230", "DSUM240"}},
      {"the four digits", with(u, g + 63, "ABCD"), {"DSUM250", "DSUM260", "DSUM270", "DSUM280"}},
      {"number not digits in VERNR 02", with(u, g + 67, "X"), {"DSUM295"}},
      {"number's tail", with(u, g + 75, "X"), {"DSUM295"}},
      {"Personengruppe 000", with(u, g + 82, "000"), {}},
      {"Personengruppe not digits", with(u, g + 82, "10X"), {"DSUM300"}},
      {"Personengruppe unknown", with(u, g + 82, "999"), {"DSUM300"}},
      {"reason 59", with(u, g + 85, "59"), {}},
      {"reason 92", with(u, g + 85, "92"), {"DSUM315"}},
      {"reason not digits", with(u, g + 85, "9 "), {"DSUM310"}},
      {"number", with(u, g + 87, "X"), {"DSUM320"}},
      {"indicators", with(u, g + 96, "X3XX"), {"DSUM330", "DSUM340", "DSUM350", "DSUM360"}},
      {"indicators blank", with(u, g + 96, "  OJ"), {}},
      {"state key not digits: no test", with(u, g + 100, "12X"), {}},
      {"state key unknown", with(u, g + 100, "001"), {"DSUM370"}},
      {"entry count ends the check", with(u, g + 103, "X").put(e, "X"), {"DSUM500"}},
      {"UV-Grund", with(u, e, "B07"), {"DSUM510"}},
      {"UV-Grund blank", with(u, e, "   "), {}},
      {"UV-Grund C06", with(u, e, "C06"), {}},
      {"entry's first number", with(u, e + 3, "12345670"), {"DSUM520"}},
      {"entry's second number", with(u, e + 46, "X"), {"DSUM540"}},
      {"entry's sign and amount", with(u, e + 61, "XA"), {"DSUM560", "DSUM570"}},
      {"entry's number", with(u, e + 72, "X"), {"DSUM580"}},
      {"two entries announced, one there", with(u, g + 103, "2"), {"DSUM910"}},
  });
  // In VERNR 01, a non-digit number gives DSUM290 and skips the number test, which refuses
  // 12345670 with DSUM295.
  expect_cases(tvr_dtval_eubp_dsum, {
      {"number not digits: no number test", with(eubp_dsum(false), g + 67, "X"), {"DSUM290"}},
      {"number refused", with(eubp_dsum(false), g + 67, "12345670"), {"DSUM295"}},
  }, kEubpOldDate);
}

}  // namespace
}  // namespace tvr::testkit

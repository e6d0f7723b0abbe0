// DSEK and DSKB through their exports: valid records of each version, one
// field changed at a time with its code and place, the counted entries and
// groups, and the end marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audit/eubp/eubp_records.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// Kept as a namespace-scope string so the c_str() pointer stored in each run's Options stays valid
// for every test; it holds the 49 bytes of the default VOSZ that start at offset 4.
const std::string kSummary = eubp_vosz().at(4, 49);

// The names of the recorded texts (a code, or a code and its second text's
// name: "DSKB230_KENNZBRUTTONETTO"), in order.
std::vector<std::string> names_of(const CheckResult& r) {
  // Maps each recorded text to a short comparable name, keeping the texts' order so the tests can
  // check which fields fail and also the order in which they are checked.
  std::vector<std::string> names;
  // The entry shows a second text's name behind its code: "DSKB230 KENNZBRUTTONETTO ...".
  for (const std::string& t : r.texts) {
    std::string name = t.substr(0, 7);
    // The word runs from offset 8 to the next blank, or to the end when there is none; each text
    // must be at least 8 bytes long, or substr throws.
    const std::string word = t.substr(8, t.find(' ', 8) - 8);
    // Only these three words are kept, so "DSKB242 STSATZ ..." becomes "DSKB242_STSATZ", while any
    // other second text collapses to its bare code, such as "DSKB242".
    if (word == "KENNZBRUTTONETTO" || word == "STSATZ" || word == "RESERVE") name += "_" + word;
    names.push_back(name);
  }
  return names;
}

// Every call that passes no kind runs with sender kind 61 and no flags, at the new-version date
// unless a date is given.
CheckResult run(RecordCheckFn fn, const Rec& rec, const char* date = kEubpNewDate, int flags = 0,
                int kind = 61) {
  Options o;
  o.timestamp = date;
  o.sender_kind = kind;
  o.summary = kSummary.c_str();
  o.flags = flags;
  return run_check(fn, rec, o);
}

struct Case {
  const char* what;
  Rec rec;
  std::vector<std::string> names;
};

// Each case runs at one shared date, and its label goes into SCOPED_TRACE so a failing expectation
// names the case.
void expect_cases(RecordCheckFn fn, const std::vector<Case>& cases, const char* date = kEubpNewDate) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(names_of(run(fn, c.rec, date)), c.names);
  }
}

// ---- DSEK ----

TEST(EubpDsek, ValidRecordAtAnyDate) {
  // The single DSEK version is accepted at all three dates, unlike DSKB, whose versions each have
  // their own date window.
  for (const char* date : {kEubpOldDate, kEubpBothDate, kEubpNewDate}) {
    SCOPED_TRACE(date);
    const CheckResult r = run(tvr_dtval_eubp_dsek, eubp_dsek(), date);
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(r.length, 130);  // the fixed part and the entry; the end mark is not counted
  }
}

TEST(EubpDsek, OneFieldChanged) {
  const Rec e = eubp_dsek();
  // Where a case "ends the check", a second fault is planted further on (a letter at 83 or at 100)
  // whose code would otherwise appear; its absence proves the stop. The case "number and tail"
  // gives DSEK090 twice, once for the bad check digit in 83..90 and once for the X at 91.
  expect_cases(tvr_dtval_eubp_dsek, {
      {"VERNR 03 ends the check", with(e, 39, "03").put(83, "X"), {"DSEK042"}},
      {"VERNR not digits", with(e, 39, "0X"), {"DSEK040"}},
      {"MANDANT blank", with(e, 63, std::string(20, ' ')), {"DSEK080"}},
      {"number's check digit", with(e, 83, "12345670"), {"DSEK090"}},
      {"number with a letter", with(e, 83, "1234567X"), {"DSEK090"}},
      {"number's prefix 100-109", with(e, 83, "10512345"), {"DSEK090"}},
      {"number's tail", with(e, 91, "X"), {"DSEK090"}},
      {"number and tail", with(e, 83, "12345670X"), {"DSEK090", "DSEK090"}},
      {"count not digits ends the check", with(e, 98, "0X").put(100, "X"), {"DSEK100"}},
      {"count 0 ends the check", with(e, 98, "00").put(100, "X"), {"DSEK102"}},
      {"validity date not digits: no date test", with(e, 100, "2016013X"), {"DSEK110"}},
      {"validity date invalid", with(e, 100, "20160230"), {"DSEK112"}},
      {"change stamp not digits: no further test", with(e, 108, "20161301250000X"), {"DSEK120"}},
      {"change date and time invalid", with(e, 108, "20161301250000"), {"DSEK122", "DSEK124"}},
      {"change time invalid", with(e, 116, "126000"), {"DSEK124"}},
      {"entry number", with(e, 128, "X1"), {"DSEK130"}},
      {"fields in order", with(e, 128, "X1").put(100, "X").put(83, "X"), {"DSEK090", "DSEK110", "DSEK130"}},
  });
}

TEST(EubpDsek, EntriesWalked) {
  // Two announced, one present: the second's 30 bytes are missing.
  CheckResult r = run(tvr_dtval_eubp_dsek, with(eubp_dsek(), 98, "02").resize(130));
  // A 100-byte fixed part plus one 30-byte entry (8 date, 20 stamp, 2 number) makes 130; the
  // second entry's bytes are absent, so the only code is DSEK910.
  EXPECT_EQ(names_of(r), std::vector<std::string>({"DSEK910"}));
  // The missing entry adds nothing to the length, which stays at 130.
  EXPECT_EQ(r.length, 130);
  // Three entries, the third faulty, each counted.
  const std::string entry = eubp_dsek().at(100, 30);
  // The third entry repeats the first one's dates but carries "X1" in its 2-byte number field,
  // which gives DSEK130.
  r = run(tvr_dtval_eubp_dsek, with(eubp_dsek(), 98, "03").resize(130).append(entry).append(
                                   "20160101" "20160301120000000000" "X1").append("E"));
  EXPECT_EQ(names_of(r), std::vector<std::string>({"DSEK130"}));
  // 100 + 3 × 30 = 190: the faulty entry is still counted, and the trailing "E" is not.
  EXPECT_EQ(r.length, 190);
  // A ninth error ends the check.
  r = run(tvr_dtval_eubp_dsek, eubp_dsek_nine_errors());
  EXPECT_EQ(r.count, 9);
}

TEST(EubpDsek, EndMarkEThenBlanks) {
  const Rec body = eubp_dsek().resize(130);
  // Under TVR_FLAG_LONG, both "E" followed by blanks and blanks alone pass after the last entry.
  EXPECT_EQ(run(tvr_dtval_eubp_dsek, with(body, 130, "E   "), kEubpNewDate, TVR_FLAG_LONG).count, 0);
  EXPECT_EQ(run(tvr_dtval_eubp_dsek, with(body, 130, "    "), kEubpNewDate, TVR_FLAG_LONG).count, 0);
  // Without the flag, the bytes after the "E" make a length error instead.
  EXPECT_EQ(names_of(run(tvr_dtval_eubp_dsek, with(body, 130, "E   "))), std::vector<std::string>({"DSEK910"}));
  EXPECT_EQ(names_of(run(tvr_dtval_eubp_dsek, with(body, 130, "X"))), std::vector<std::string>({"DSEK850"}));
}

// ---- DSKB ----

TEST(EubpDskb, ValidRecordsInTheirWindows) {
  const struct {
    bool new_version;
    const char* date;
    int length;
  } valid[] = {{true, kEubpNewDate, 570}, {true, kEubpBothDate, 570}, {false, kEubpBothDate, 453},
               {false, kEubpOldDate, 453}};
  for (const auto& v : valid) {
    SCOPED_TRACE(v.date);
    // Version 03 is 397 + 173 = 570 bytes and version 02 is 281 + 172 = 453, each with one group;
    // the blank end mark is not counted.
    const CheckResult r = run(tvr_dtval_eubp_dskb, eubp_dskb(v.new_version), v.date);
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(r.length, v.length);
  }
  // The new date refuses version 02 and the old date refuses 03, each with DSKB042; only the date
  // in between accepts both.
  EXPECT_EQ(names_of(run(tvr_dtval_eubp_dskb, eubp_dskb(false), kEubpNewDate)),
            std::vector<std::string>({"DSKB042"}));
  EXPECT_EQ(names_of(run(tvr_dtval_eubp_dskb, eubp_dskb(true), kEubpOldDate)),
            std::vector<std::string>({"DSKB042"}));
}

TEST(EubpDskb, LengthsAndCounts) {
  // VERNR 03 needs 397 bytes, tested right after the version.
  CheckResult r = run(tvr_dtval_eubp_dskb, with(eubp_dskb(), 41, "X").resize(300));
  // The 300-byte record yields only DSKB910, even with a stray X at offset 41.
  EXPECT_EQ(names_of(r), std::vector<std::string>({"DSKB910"}));
  EXPECT_EQ(names_of(run(tvr_dtval_eubp_dskb, eubp_dskb().resize(280))), std::vector<std::string>({"DSKB910"}));
  // No group: the end mark follows the fixed part.
  r = run(tvr_dtval_eubp_dskb, with(eubp_dskb(), 389, "00000000").resize(397).append(" "));
  EXPECT_EQ(r.count, 0);
  EXPECT_EQ(r.length, 397);
  // The X at 397 would be read as a group's date; only DSKB160 appears, so a count that is not a
  // number stops the walk.
  r = run(tvr_dtval_eubp_dskb, with(eubp_dskb(), 389, "0000000X").put(397, "X"));
  EXPECT_EQ(names_of(r), std::vector<std::string>({"DSKB160"}));
  // Two announced, one present (and the end mark).
  r = run(tvr_dtval_eubp_dskb, with(eubp_dskb(), 389, "00000002"));
  EXPECT_EQ(names_of(r), std::vector<std::string>({"DSKB910"}));
  // The first group is counted; the blank end mark takes the place where the second group would
  // start, which yields DSKB910.
  EXPECT_EQ(r.length, 397 + 173);  // the missing group is not counted
  r = run(tvr_dtval_eubp_dskb, with(eubp_dskb(false), 273, "00000002"), kEubpOldDate);
  EXPECT_EQ(names_of(r), std::vector<std::string>({"DSKB910"}));
  // In version 02, the count sits at 273 and the group is 172 bytes.
  EXPECT_EQ(r.length, 281 + 172);
  EXPECT_EQ(run(tvr_dtval_eubp_dskb, eubp_dskb_nine_errors()).count, 9);
}

TEST(EubpDskb, FixedFieldsVernr03) {
  // Version 03 fixed part: 83 BILANZART, 84 reference (35), 119 and 127 dates, 135 text (150),
  // then four pairs of a sign and a 25-digit amount at 285, 311, 337 and 363, and the group count
  // (8) at 389.
  const Rec d = eubp_dskb();
  expect_cases(tvr_dtval_eubp_dskb, {
      {"MANDANT", with(d, 63, std::string(20, ' ')), {"DSKB080"}},
      {"BILANZART", with(d, 83, "2"), {"DSKB085"}},
      {"reference blank: no further test", with(d, 84, std::string(35, ' ')), {"DSKB092"}},
      {"reference with inner blanks", with(d, 84, "12 34  5"), {}},
      {"reference with a letter", with(d, 84, "12A4"), {"DSKB090"}},
      {"date not digits", with(d, 119, "2016013X"), {"DSKB100"}},
      {"date invalid", with(d, 119, "20160132"), {"DSKB102"}},
      {"second date not digits", with(d, 127, "2016013X"), {"DSKB110"}},
      {"second date invalid", with(d, 127, "20161301"), {"DSKB112"}},
      {"text blank", with(d, 135, std::string(150, ' ')), {"DSKB120"}},
      {"first sign", with(d, 285, "*"), {"DSKB134"}},
      {"first amount blank", with(d, 286, std::string(25, ' ')), {"DSKB135"}},
      {"second sign and amount", with(d, 311, "XA"), {"DSKB139", "DSKB140"}},
      {"third amount blank passes", with(d, 338, std::string(25, ' ')), {}},
      {"third sign and amount", with(d, 337, "X1 "), {"DSKB144", "DSKB145"}},
      {"fourth sign and amount", with(d, 363, "/A"), {"DSKB149", "DSKB150"}},
      {"fields in order", with(d, 363, "/").put(135, " ").put(84, "A").put(83, "X"),
       {"DSKB085", "DSKB090", "DSKB149"}},
  });
}

// Version 02 has no BILANZART and a 35-byte text, so its fields sit one byte earlier up to the
// text and 116 bytes earlier after it: 397 − 281 = 1 + (150 − 35).
TEST(EubpDskb, FixedFieldsVernr02) {
  const Rec d = eubp_dskb(false);
  expect_cases(tvr_dtval_eubp_dskb, {
      {"reference blank", with(d, 83, std::string(35, ' ')), {"DSKB092"}},
      {"date", with(d, 118, "X"), {"DSKB100"}},
      {"second date", with(d, 126, "20151232"), {"DSKB112"}},
      {"text", with(d, 134, std::string(35, ' ')), {"DSKB120"}},
      {"first and fourth amounts", with(d, 170, "X").put(248, "X"), {"DSKB135", "DSKB150"}},
      {"group count", with(d, 273, "X"), {"DSKB160"}},
  }, kEubpOldDate);
}

TEST(EubpDskb, BookingGroups) {
  const Rec d = eubp_dskb();
  // Version 03 group: 0 and 8 dates, 16 text (120), 136 BELEG, 137 and 152 signs, each with a
  // 14-digit amount, 167 KENNZBRUTTONETTO, 168 STSATZ (5).
  constexpr int g = 397;
  // Per these cases, KENNZBRUTTONETTO 0 needs a rate, 2 refuses one, 1 takes either, and 3 is
  // refused with no rate test at all.
  expect_cases(tvr_dtval_eubp_dskb, {
      {"date not digits", with(d, g, "X"), {"DSKB170"}},
      {"date invalid", with(d, g, "20160230"), {"DSKB172"}},
      {"booking date blank passes", with(d, g + 8, std::string(8, ' ')), {}},
      {"booking date with a letter", with(d, g + 8, "2016012X"), {"DSKB180"}},
      {"booking date invalid", with(d, g + 8, "20161320"), {"DSKB182"}},
      {"text", with(d, g + 16, std::string(35, ' ')), {"DSKB190"}},
      {"BELEG", with(d, g + 136, "2"), {"DSKB210"}},
      {"amounts blank pass", with(d, g + 138, std::string(14, ' ')).put(g + 153, std::string(14, ' ')), {}},
      {"first sign and amount", with(d, g + 137, "XA"), {"DSKB214", "DSKB215"}},
      {"second sign and amount", with(d, g + 152, "XA"), {"DSKB219", "DSKB220"}},
      {"KENNZBRUTTONETTO 3: no rate test", with(d, g + 167, "300000"), {"DSKB230_KENNZBRUTTONETTO"}},
      {"STSATZ not digits", with(d, g + 168, "0190X"), {"DSKB240"}},
      {"KENNZBRUTTONETTO 2 with a rate", with(d, g + 167, "200019"), {"DSKB242_STSATZ"}},
      {"KENNZBRUTTONETTO 2 without", with(d, g + 167, "200000"), {}},
      {"KENNZBRUTTONETTO 0 without a rate", with(d, g + 167, "000000"), {"DSKB242_STSATZ"}},
      {"KENNZBRUTTONETTO 1 without a rate", with(d, g + 167, "100000"), {}},
      {"KENNZBRUTTONETTO 1 with a rate", with(d, g + 167, "199999"), {}},
  });
  const Rec old = eubp_dskb(false);
  // A version 02 group has no BELEG, so its fields from the first sign onward sit one byte
  // earlier, and its flag STMM inverts the rate rule: STMM 1 needs a rate, while STMM 0 passes
  // without one.
  constexpr int o = 281;
  expect_cases(tvr_dtval_eubp_dskb, {
      {"STMM 2", with(old, o + 166, "2"), {"DSKB230"}},
      {"STMM 1 without a rate", with(old, o + 166, "100000"), {"DSKB242"}},
      {"STMM 0 without a rate", with(old, o + 166, "000000"), {}},
      {"amounts", with(old, o + 136, "X").put(o + 152, "X"), {"DSKB214", "DSKB220"}},
  }, kEubpOldDate);
}

TEST(EubpDskb, EndMarkBlanksOnly) {
  const Rec d = eubp_dskb().resize(570);
  // Unlike DSEK, DSKB refuses an "E" followed by blanks even under TVR_FLAG_LONG; only blanks
  // pass.
  EXPECT_EQ(names_of(run(tvr_dtval_eubp_dskb, with(d, 570, "E   "), kEubpNewDate, TVR_FLAG_LONG)),
            std::vector<std::string>({"DSKB910"}));
  EXPECT_EQ(run(tvr_dtval_eubp_dskb, with(d, 570, "    "), kEubpNewDate, TVR_FLAG_LONG).count, 0);
  // A bare "E" is accepted as the end mark, just as the builder's blank is.
  EXPECT_EQ(run(tvr_dtval_eubp_dskb, with(d, 570, "E")).count, 0);
  EXPECT_EQ(names_of(run(tvr_dtval_eubp_dskb, with(d, 570, "X"))), std::vector<std::string>({"DSKB850"}));
}

}  // namespace
}  // namespace tvr::testkit

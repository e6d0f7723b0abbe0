// The BNA contribution statement (BW02) through its export: the old form
// field by field with the total it hands back, and the choice of the 2012
// form by the processing date with its length rule.
#include <gtest/gtest.h>

#include <string>

#include "employer/bna/bw02_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// Builds the run options of one check: the processing timestamp, the RecordFlags and the
// SenderKind, which defaults to 48, the employer's. Every other Options field keeps its default,
// so no header summary is passed unless a test sets one.
Options at(const char* timestamp, int flags = 0, int sender_kind = 48) {
  Options o;
  o.timestamp = timestamp;
  o.flags = flags;
  o.sender_kind = sender_kind;
  return o;
}

// A statement's codes on 20110615, its length written back checked on the way.
Codes bw02_codes(const Rec& rec, int flags = 0, int length = 582) {
  // run_sum_record also yields the total, which is ignored here. The length check uses EXPECT
  // rather than ASSERT, so a wrong written-back length is reported and the codes are still
  // returned for the caller's comparison.
  const CheckResult r = run_sum_record(tvr_dtval_bna_bw02, rec, at(kBnaDate, flags));
  EXPECT_EQ(r.length, length);
  return r.codes;
}

// A statement for the period from `begin` to `end` (TTMMJJJJ) with the
// correction mark, created on 01.06.2011.
Rec period(const char* correction, const char* begin, const char* end) {
  // Bytes 40, 57 and 65 hold the correction mark and the eight-byte begin and end dates.
  // ERSTELLDAT at 537 stays 01062011, and the period rules of PeriodRules measure against it.
  return bna_bw02().put(40, correction).put(57, begin).put(65, end);
}

TEST(BnaBw02, ValidStatementHandsBackItsAmount) {
  // The whole valid path in one run: no codes, the buffer unchanged, 582 written back, and the
  // amount returned. "+00000012345" is read with two decimals as 123.45, plus the 0.00001 that
  // digits_to_decimal adds to a value that is not zero.
  const CheckResult r = run_sum_record(tvr_dtval_bna_bw02, bna_bw02(), at(kBnaDate));
  EXPECT_EQ(r.count, 0) << (r.codes.empty() ? "" : r.codes[0]);
  EXPECT_TRUE(r.buffer_untouched);
  EXPECT_EQ(r.length, 582);
  EXPECT_DOUBLE_EQ(r.total, 123.45001);
  // No comparison with the header's summary, and the SenderKind plays no part.
  Options o = at(kBnaDate, 0, 0);
  // 49 bytes is the summary length that control_sum_test.cpp cuts from the header (at(4, 49)). A
  // summary that matches nothing still gives no code. `other` must outlive the run because
  // o.summary keeps only its c_str pointer.
  const std::string other = std::string(49, 'X');
  o.summary = other.c_str();
  EXPECT_EQ(run_sum_record(tvr_dtval_bna_bw02, bna_bw02(), o).count, 0);
}

// The total: ZAHLBETRAG/GUTHABEN as digits_to_decimal reads it (two
// decimals, 0.00001 above a value that is not zero), negated for "-"; 0.0
// whenever the check does not reach the field with 11 digits.
TEST(BnaBw02, TheTotal) {
  // One row per expected total. The timestamp column lets the last two rows reach the 2012 form,
  // where this export returns 0.0.
  const struct {
    const char* what;
    Rec rec;
    const char* timestamp;
    double total;
  } cases[] = {
      {"plus", bna_bw02("+00000012345"), kBnaDate, 123.45001},
      {"minus", bna_bw02("-00000012345"), kBnaDate, -123.45001},
      {"zero", bna_bw02("+00000000000"), kBnaDate, 0.0},
      {"largest", bna_bw02("+99999999999"), kBnaDate, 999999999.99001},
      {"a sign that is none", bna_bw02("X00000012345"), kBnaDate, 123.45001},
      {"not numeric", bna_bw02("-0000001234X"), kBnaDate, 0.0},
      {"nine errors before the amount", bna_bw02_nine_errors(), kBnaDate, 0.0},
      {"2012 form", bna_bw02("-00000012345"), "20120101120000", 0.0},
      {"2012 form of 678 bytes", Rec(678).put(0, "BW02"), "20190615120000", 0.0},
  };
  // SCOPED_TRACE tags a failing EXPECT with the row's name. EXPECT_DOUBLE_EQ allows a few ULPs, so
  // 999999999.99001 must come out exactly as that sum, not rounded to the cent.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(run_sum_record(tvr_dtval_bna_bw02, c.rec, at(c.timestamp)).total, c.total);
  }
  // Confirms that the nine-errors record really stops the check before ZAHLBETRAG, which is why
  // its row above expects 0.0 rather than 123.45001.
  EXPECT_EQ(run_sum_record(tvr_dtval_bna_bw02, bna_bw02_nine_errors(), at(kBnaDate)).count, 9);
  // Without the total's pointer the check runs alike.
  int length = 582;
  const Rec rec = bna_bw02();
  // The length is passed by address because the check writes it back. The return value 0 is the
  // error count, so the run with null pointers ends clean.
  EXPECT_EQ(tvr_dtval_bna_bw02(1, 0, rec.data(), &length, nullptr, 48, nullptr, kBnaDate, nullptr), 0);
}

TEST(BnaBw02, OldFieldRulesInOrder) {
  const Rec s = bna_bw02();
  // Each Case holds a name, the record, the SenderKind, the date and the codes in the order they
  // are emitted. with() overwrites a copy of s at the given byte. "ABSENDERNUMMER and its blanks"
  // shows the same code once for the check digit and once for the blanks.
  const std::vector<Case> cases = {
      {"KENNUNG", with(s, 0, "BW03"), 48, kBnaDate, {"BW02v01"}},
      {"VERF-INT-MERKMAL", with(s, 4, "BWBNV"), 48, kBnaDate, {"BW02020"}},
      {"ABSENDERNUMMER check digit", with(s, 9, "12345678"), 48, kBnaDate, {"BW02030"}},
      {"ABSENDERNUMMER A number", with(s, 9, "A1234564"), 48, kBnaDate, {"BW02030"}},
      {"ABSENDERNUMMER and its blanks", with(s, 9, "12345678").put(17, "X"), 48, kBnaDate, {"BW02030", "BW02030"}},
      {"EMPFAENGERNUMMER", with(s, 24, "6666777X"), 48, kBnaDate, {"BW02040"}},
      {"EMPFAENGERNUMMER any valid number", with(s, 24, "47110002"), 48, kBnaDate, {}},
      {"ARTBETRNW", with(s, 39, "2"), 48, kBnaDate, {"BW02050"}},
      {"ARTBETRNW 1", with(s, 39, "1"), 48, kBnaDate, {}},
      {"KENNZWERTGUTH 1", with(s, 41, "1"), 48, kBnaDate, {"BW02070"}},
      {"AGNR", with(s, 42, "12345678"), 48, kBnaDate, {"BW02080"}},
      {"AGNR's blanks", with(s, 56, "X"), 48, kBnaDate, {"BW02080"}},
      {"BEITRKVALLG sign", with(s, 73, "X"), 48, kBnaDate, {"BW02110"}},
      {"BEITRKVALLG digits", with(s, 84, "X"), 48, kBnaDate, {"BW02120"}},
      {"BEITRKVALLG sign and digits", with(s, 73, " 0000000000X"), 48, kBnaDate, {"BW02110", "BW02120"}},
      {"BEITRKVALLG minus", with(s, 73, "-00000010000"), 48, kBnaDate, {}},
      {"BEITRRVANG zeros only", with(s, 133, "+00000000001"), 48, kBnaDate, {"BW02220"}},
      {"BEITRRVANGPSCHL zeros only", with(s, 241, "-00000000100"), 48, kBnaDate, {"BW02400"}},
      {"BETRAG1 with a non-zero digit", with(s, 301, "+00000000001"), 48, kBnaDate, {"BW02500"}},
      {"BETRAG3 digits", with(s, 336, " "), 48, kBnaDate, {"BW02540"}},
      {"ZAHLBETRAG sign", with(s, 337, "*"), 48, kBnaDate, {"BW02550"}},
      {"NAME 1", with(s, 349, std::string(30, ' ')), 48, kBnaDate, {"BW02570"}},
      {"PLZ 00000", with(s, 442, "00000"), 48, kBnaDate, {"BW02580"}},
      {"PLZ not numeric", with(s, 442, "1011 "), 48, kBnaDate, {"BW02580"}},
      {"PLZ 00001", with(s, 442, "00001"), 48, kBnaDate, {}},
      {"ORT", with(s, 447, std::string(25, ' ')), 48, kBnaDate, {"BW02590"}},
      {"bytes 379-441 and 472-521 not examined", with(s, 379, "@").put(472, "@"), 48, kBnaDate, {}},
      {"VERARMERKM", with(s, 522, "A"), 48, kBnaDate, {"BW02600"}},
      {"VERARMERKM X", with(s, 522, "X"), 48, kBnaDate, {}},
      {"BEITRSATZ-ALLG", with(s, 523, "14,6"), 48, kBnaDate, {"BW02610"}},
      {"BEITRSATZ-ERHOEHT", with(s, 527, "000X"), 48, kBnaDate, {"BW02620"}},
      {"BEITRAGSATZ-ERMAESSIGT", with(s, 531, "    "), 48, kBnaDate, {"BW02630"}},
      {"RECHTSKREIS KENNZ", with(s, 535, "X"), 48, kBnaDate, {"BW02640"}},
      {"RECHTSKREIS KENNZ O", with(s, 535, "O"), 48, kBnaDate, {}},
      {"UMLAGE-KENNZ", with(s, 536, "2"), 48, kBnaDate, {"BW02650"}},
      {"ERSTELLDAT not numeric", with(s, 537, "0106201X"), 48, kBnaDate, {"BW02660"}},
      {"ERSTELLDAT no date", with(s, 537, "31062011"), 48, kBnaDate, {"BW02665"}},
      {"LAUFNR", with(s, 545, "X"), 48, kBnaDate, {"BW02670"}},
      {"VERSIONSNR not numeric", with(s, 546, "0X"), 48, kBnaDate, {"BW02680"}},
      {"VERSIONSNR 07", with(s, 546, "07"), 48, kBnaDate, {"BW02685"}},
      {"WAEHRKENNZ", with(s, 548, "D"), 48, kBnaDate, {"BW02690"}},
      {"BEITRAG sign", with(s, 549, "0"), 48, kBnaDate, {"BW02700"}},
      {"BEITRAG digits", with(s, 560, "X"), 48, kBnaDate, {"BW02710"}},
      {"BEITRAG", with(s, 549, "-00000012345"), 48, kBnaDate, {}},
      {"bytes 561-580 not examined", with(s, 561, "@"), 48, kBnaDate, {}},
      {"SATZENDE", with(s, 581, "X"), 48, kBnaDate, {"BW02720"}},
      {"SATZENDE E", with(s, 581, "E"), 48, kBnaDate, {}},
  };
  // The lambda passes only c.fixed, so every row runs with SenderKind 48 and kBnaDate, which are
  // the values all rows list.
  expect_codes(cases, [](const Case& c) { return bw02_codes(c.fixed); });
}

// ZEITR-BEGINN and ZEITR-ENDE (TTMMJJJJ, day and month 00 allowed): without
// the correction mark a period in one month, with it a period up to 2008.
TEST(BnaBw02, PeriodRules) {
  // A begin that is not numeric or not a date also breaks the same-month comparison, so BW02106
  // follows BW02090 or BW02092. "end a month before" shows the order: BW02106 comes before
  // BW02104.
  const std::vector<Case> cases = {
      {"one month", period("0", "01052011", "31052011"), 48, kBnaDate, {}},
      {"end in the next month", period("0", "01052011", "01062011"), 48, kBnaDate, {"BW02106"}},
      {"end before the begin", period("0", "15052011", "14052011"), 48, kBnaDate, {"BW02104"}},
      {"end a month before", period("0", "01052011", "30042011"), 48, kBnaDate, {"BW02106", "BW02104"}},
      {"begin not numeric", period("0", "0105201X", "31052011"), 48, kBnaDate, {"BW02090", "BW02106"}},
      {"begin no date", period("0", "32052011", "31052011"), 48, kBnaDate, {"BW02092", "BW02106"}},
      {"begin of a year", period("0", "00002011", "31052011"), 48, kBnaDate, {"BW02092", "BW02106"}},
      {"begin day 00", period("0", "00052011", "31052011"), 48, kBnaDate, {}},
      {"end not numeric", period("0", "01052011", "3105201X"), 48, kBnaDate, {"BW02100"}},
      {"end no date", period("0", "01052011", "31042011"), 48, kBnaDate, {"BW02102"}},
      {"end of a year", period("0", "01052011", "00002011"), 48, kBnaDate, {"BW02102"}},
      // A correction mark other than 0 and 1 counts as 0.
      {"correction mark X", period("X", "01052011", "01062011"), 48, kBnaDate, {"BW02060", "BW02106"}},
      // With the correction mark: periods up to 2008, whole years allowed.
      {"corrected year 2008", period("1", "00002008", "00002008"), 48, kBnaDate, {}},
      {"corrected year 2008 to 2009", period("1", "00002008", "00002009"), 48, kBnaDate, {"BW02065"}},
      {"corrected months", period("1", "01012008", "31032008"), 48, kBnaDate, {}},
      {"corrected begin 2009", period("1", "01012009", "31012009"), 48, kBnaDate, {"BW02096", "BW02065"}},
      {"corrected year before the begin's", period("1", "01052008", "00002007"), 48, kBnaDate, {"BW02104"}},
      {"corrected year of the begin", period("1", "01052008", "00002008"), 48, kBnaDate, {}},
      {"corrected end before the begin", period("1", "01052008", "30042008"), 48, kBnaDate, {"BW02104"}},
      // An unusable begin: no comparison with the end under the correction mark.
      {"corrected, begin not numeric", period("1", "0105200X", "00002009"), 48, kBnaDate, {"BW02090"}},
      // The begin no later than the month after the creation month (ERSTELLDAT 01.06.2011).
      {"begin in the month after creation", period("0", "01072011", "31072011"), 48, kBnaDate, {}},
      {"begin two months after creation", period("0", "01082011", "31082011"), 48, kBnaDate, {"BW02094"}},
      {"begin after creation, ERSTELLDAT no date", period("0", "01082011", "31082011").put(537, "31062011"), 48,
       kBnaDate, {"BW02665"}},
  };
  // The same runner as OldFieldRulesInOrder. The period rows are judged against kBnaDate and
  // ERSTELLDAT 01.06.2011, so 01072011 is allowed and 01082011 is not.
  expect_codes(cases, [](const Case& c) { return bw02_codes(c.fixed); });
}

// No increased contribution and no increased rate for a period after 2008.
TEST(BnaBw02, IncreasedContributionAndRate) {
  // Byte 85 is the amount after BEITRKVALLG (73–84), and 527 is BEITRSATZ-ERHOEHT. Only a positive
  // contribution after 2008 is refused: "-00000000001" passes. The date rule needs a readable
  // begin, so with an unreadable begin only the period codes appear.
  const std::vector<Case> cases = {
      {"contribution after 2008", with(bna_bw02(), 85, "+00000000001"), 48, kBnaDate, {"BW02145"}},
      {"negative contribution after 2008", with(bna_bw02(), 85, "-00000000001"), 48, kBnaDate, {}},
      {"contribution not numeric", with(bna_bw02(), 85, "+0000000000X"), 48, kBnaDate, {"BW02140"}},
      {"contribution in 2008", period("1", "01012008", "31012008").put(85, "+00000010000"), 48, kBnaDate, {}},
      {"contribution, begin not numeric", period("0", "0105201X", "31052011").put(85, "+00000010000"), 48,
       kBnaDate, {"BW02090", "BW02106"}},
      {"rate after 2008", with(bna_bw02(), 527, "0001"), 48, kBnaDate, {"BW02625"}},
      {"rate in 2008", period("1", "01012008", "31012008").put(527, "1550"), 48, kBnaDate, {}},
  };
  // The runner again; only the record varies per row.
  expect_codes(cases, [](const Case& c) { return bw02_codes(c.fixed); });
}

TEST(BnaBw02, OldLengthRules) {
  // TVR_FLAG_SHORT lets the statement end after byte 560, that is 561 bytes, since bytes 561–580
  // are not examined. One byte fewer, or 581 bytes without the flag, gives BW02010.
  EXPECT_EQ(bw02_codes(Rec(bna_bw02()).resize(561), TVR_FLAG_SHORT), Codes());
  EXPECT_EQ(bw02_codes(Rec(bna_bw02()).resize(560), TVR_FLAG_SHORT), Codes({"BW02010"}));
  EXPECT_EQ(bw02_codes(Rec(bna_bw02()).resize(581)), Codes({"BW02010"}));
  // A blank byte 582 makes 583 bytes, which is refused unless TVR_FLAG_LONG allows a blank
  // surplus. A surplus of "x" under the flag is still refused, and the line below shows it is
  // tested after SATZENDE.
  EXPECT_EQ(bw02_codes(Rec(bna_bw02()).put(582, " ")), Codes({"BW02010"}));
  EXPECT_EQ(bw02_codes(Rec(bna_bw02()).put(582, " "), TVR_FLAG_LONG), Codes());
  // The surplus is tested last and ends the check.
  EXPECT_EQ(bw02_codes(Rec(bna_bw02()).put(581, "X").put(582, "x"), TVR_FLAG_LONG), Codes({"BW02720", "BW02010"}));
  // A negative length: the length error, nothing written back, the total 0.0.
  Options o = at(kBnaDate);
  // Overrides the length that run_sum_record would pass. r.length stays -1, which shows the check
  // wrote nothing back, and the total stays 0.0 because no field was reached.
  o.length = -1;
  const CheckResult r = run_sum_record(tvr_dtval_bna_bw02, bna_bw02(), o);
  EXPECT_EQ(r.codes, Codes({"BW02010"}));
  EXPECT_EQ(r.length, -1);
  EXPECT_EQ(r.total, 0.0);
}

// From 20120101 every statement goes to the 2012 form (bw02_2012_test.cpp
// checks it field by field): 678 bytes, 658 with RecordFlags 1.
TEST(BnaBw02, The2012Form) {
  // Each row adds the flags and the length that must be written back. That length is 678 for every
  // date from 20120101, even for the 582-byte old record, which gets BW02010 there. On 20111231
  // the same record stays on the old form with 582.
  const Rec s2012 = bna_bw02_2012();
  const struct {
    const char* what;
    Rec rec;
    const char* timestamp;
    int flags;
    Codes codes;
    int length;
  } cases[] = {
      {"an old statement on 20120101", bna_bw02(), "20120101120000", 0, {"BW02010"}, 678},
      {"an old statement on 20111231", bna_bw02(), "20111231120000", 0, {}, 582},
      {"678 bytes", s2012, "20190615120000", 0, {}, 678},
      {"KENNUNG", with(s2012, 0, "BW03"), "20190615120000", 0, {"BW02v01"}, 678},
      {"658 bytes, shortened", Rec(s2012).resize(658), "20190615120000", TVR_FLAG_SHORT, {}, 678},
      {"657 bytes, shortened", Rec(s2012).resize(657), "20190615120000", TVR_FLAG_SHORT, {"BW02010"}, 678},
      {"longer", Rec(s2012).put(678, " "), "20190615120000", 0, {"BW02010"}, 678},
      {"longer with blanks", Rec(s2012).put(678, " "), "20190615120000", TVR_FLAG_LONG, {}, 678},
  };
  // Unlike bw02_codes, the loop checks the written-back length per row, because it is 678 here
  // rather than 582. Under TVR_FLAG_SHORT, 658 bytes pass and 657 do not.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CheckResult r = run_sum_record(tvr_dtval_bna_bw02, c.rec, at(c.timestamp, c.flags));
    EXPECT_EQ(r.codes, c.codes);
    EXPECT_EQ(r.length, c.length);
  }
  // The 2012 wording of the length error.
  EXPECT_EQ(run_sum_record(tvr_dtval_bna_bw02, bna_bw02(), at("20120101120000")).texts,
            std::vector<std::string>({"BW02010 Laenge BW02 ungleich 678, Abbruch"}));
}

}  // namespace
}  // namespace tvr::testkit

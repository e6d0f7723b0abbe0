// The BNZ contribution statement (BW03) through its export: the old form
// field by field with the SUM it hands back, the choice of the 2012 form
// with its length rule, and the control sum of a file as a calling program builds it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "employer/bnz/bw03_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

Options at(const char* timestamp, int flags = 0) {
  Options o;
  o.timestamp = timestamp;
  o.flags = flags;
  o.sender_kind = 49;
  return o;
}

// A statement's codes on the processing date, its length written back
// checked on the way.
Codes bw03_codes(const Rec& rec, const std::string& timestamp = kBnzDate, int flags = 0, int length = 582) {
  const CheckResult r = run_sum_record(tvr_dtval_bnz_bw03, rec, at(timestamp.c_str(), flags));
  EXPECT_EQ(r.length, length);
  return r.codes;
}

// A statement for the period from `begin` to `end` (TTMMJJJJ) with KEKORR,
// created on 01.06.2011.
Rec period(const char* correction, const char* begin, const char* end) {
  return bnz_bw03().put(40, correction).put(57, begin).put(65, end);
}

// The total: SUM as digits_to_decimal reads it, negated for "-"; 0.0 whenever
// the check does not reach SUM with 11 digits, and in the 2012 form.
TEST(BnzBw03, SumIsHandedBackAsTheTotal) {
  const CheckResult valid = run_sum_record(tvr_dtval_bnz_bw03, bnz_bw03(), at("20111231120000"));
  EXPECT_EQ(valid.count, 0) << (valid.codes.empty() ? "" : valid.codes[0]);
  EXPECT_TRUE(valid.buffer_untouched);
  EXPECT_NEAR(valid.total, 100.00, 0.0001);
  const struct {
    const char* what;
    Rec rec;
    const char* timestamp;
    double total;
  } cases[] = {
      {"plus", bnz_bw03("+00000012345"), kBnzDate, 123.45001},
      {"minus", bnz_bw03("-00000012345"), kBnzDate, -123.45001},
      {"SUM alone", with(bnz_bw03(), 337, "-00000000250"), kBnzDate, -2.50001},
      {"zero", bnz_bw03("+00000000000"), kBnzDate, 0.0},
      {"not numeric", with(bnz_bw03(), 348, "X"), kBnzDate, 0.0},
      {"nine errors before SUM", bnz_bw03_nine_errors(), kBnzDate, 0.0},
      {"2012 form", bnz_bw03("-00000012345"), "20120101120000", 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(run_sum_record(tvr_dtval_bnz_bw03, c.rec, at(c.timestamp)).total, c.total);
  }
  EXPECT_EQ(bw03_codes(bnz_bw03_nine_errors()),
            Codes({"BW03020", "BW03030", "BW03040", "BW03050", "BW03060", "BW03070", "BW03080", "BW03090",
                   "BW03100"}));
  // Without the total's pointer the check runs alike.
  int length = 582;
  const Rec rec = bnz_bw03();
  EXPECT_EQ(tvr_dtval_bnz_bw03(1, 0, rec.data(), &length, nullptr, 49, nullptr, kBnzDate, nullptr), 0);
}

TEST(BnzBw03, OldFieldRulesInOrder) {
  const Rec s = bnz_bw03();
  const std::vector<Case> cases = {
      {"KENNUNG", with(s, 0, "BW02"), 49, kBnzDate, {"BW03V01"}},
      {"VF", with(s, 4, "BWNAC"), 49, kBnzDate, {"BW03020"}},
      {"ABSN check digit", with(s, 9, "12345678"), 49, kBnzDate, {"BW03030"}},
      {"ABSN and its blanks", with(s, 9, "12345678").put(17, "X"), 49, kBnzDate, {"BW03030", "BW03030"}},
      {"EPNR", with(s, 24, "6666777X"), 49, kBnzDate, {"BW03040"}},
      {"KEART", with(s, 39, "2"), 49, kBnzDate, {"BW03050"}},
      {"KEKORR", with(s, 40, "2"), 49, kBnzDate, {"BW03060"}},
      {"reserve at 41", with(s, 41, "1"), 49, kBnzDate, {"BW03070"}},
      // BBNRZA: a pay office's number of the prefixes 106-108 with its check digit.
      {"BBNRZA of an employer", with(s, 42, "12345671"), 49, kBnzDate, {"BW03080"}},
      {"BBNRZA of prefix 108", with(s, 42, "10812343"), 49, kBnzDate, {}},
      {"BBNRZA check digit", with(s, 42, "10612342"), 49, kBnzDate, {"BW03080"}},
      {"BBNRZA's blanks", with(s, 56, "X"), 49, kBnzDate, {"BW03080"}},
      {"KVBEITR1 sign", with(s, 73, "X"), 49, kBnzDate, {"BW03110"}},
      {"KVBEITR1 digits", with(s, 84, "X"), 49, kBnzDate, {"BW03120"}},
      {"RESERVE2", with(s, 85, "-00000000001"), 49, kBnzDate, {"BW03140"}},
      {"RESERVE3 sign", with(s, 97, " "), 49, kBnzDate, {"BW03150"}},
      {"PVBEITR", with(s, 109, "+0000000100A"), 49, kBnzDate, {"BW03180"}},
      {"PVBEITR minus", with(s, 109, "-00000001000"), 49, kBnzDate, {}},
      // RESERVE5: "+" or "-" and zeros only.
      {"RESERVE5 a non-zero digit", with(s, 133, "+00000000001"), 49, kBnzDate, {"BW03220"}},
      {"RESERVE5 zeros", with(s, 133, "-00000000000"), 49, kBnzDate, {}},
      {"RESERVE5 sign X", with(s, 133, "X00000000000"), 49, kBnzDate, {"BW03210"}},
      {"RESERVE14", with(s, 241, "+0000000000 "), 49, kBnzDate, {"BW03400"}},
      {"ZWS sign", with(s, 253, "0"), 49, kBnzDate, {"BW03410"}},
      {"ZWS digits", with(s, 254, " "), 49, kBnzDate, {"BW03420"}},
      {"RESERVE15", with(s, 265, "+10000000000"), 49, kBnzDate, {"BW03440"}},
      {"RESERVE20 sign and digits", with(s, 325, "*1"), 49, kBnzDate, {"BW03530", "BW03540"}},
      {"SUM sign", with(s, 337, "*"), 49, kBnzDate, {"BW03550"}},
      {"SUM digits", with(s, 338, "A"), 49, kBnzDate, {"BW03560"}},
      {"NAME1", with(s, 349, std::string(30, ' ')), 49, kBnzDate, {"BW03570"}},
      {"PLZ 00000", with(s, 442, "00000"), 49, kBnzDate, {"BW03580"}},
      {"ORT", with(s, 447, std::string(25, ' ')), 49, kBnzDate, {"BW03590"}},
      {"bytes 379-441 and 472-521 not examined", with(s, 379, "@").put(472, "@"), 49, kBnzDate, {}},
      {"VAMM", with(s, 522, "A"), 49, kBnzDate, {"BW03600"}},
      {"VAMM X", with(s, 522, "X"), 49, kBnzDate, {}},
      {"BEITRSA", with(s, 523, "14,6"), 49, kBnzDate, {"BW03610"}},
      // The employer's increased and reduced rates and levy mark are reserves here.
      {"RESERVE22 a rate", with(s, 527, "0010"), 49, kBnzDate, {"BW03620"}},
      {"RESERVE22 not numeric", with(s, 527, "    "), 49, kBnzDate, {"BW03620"}},
      {"RESERVE23 a rate", with(s, 531, "1400"), 49, kBnzDate, {"BW03630"}},
      {"KENNZRK", with(s, 535, "X"), 49, kBnzDate, {"BW03640"}},
      {"KENNZRK O", with(s, 535, "O"), 49, kBnzDate, {}},
      {"RESERVE24 1", with(s, 536, "1"), 49, kBnzDate, {"BW03650"}},
      {"ED not numeric", with(s, 537, "0106201X"), 49, kBnzDate, {"BW03660"}},
      {"ED no date", with(s, 537, "31062011"), 49, kBnzDate, {"BW03665"}},
      {"LFDNR", with(s, 545, "X"), 49, kBnzDate, {"BW03670"}},
      {"VERNR not numeric", with(s, 546, "0X"), 49, kBnzDate, {"BW03680"}},
      {"VERNR 07", with(s, 546, "07"), 49, kBnzDate, {"BW03685"}},
      {"WG", with(s, 548, "D"), 49, kBnzDate, {"BW03690"}},
      // The reserve amount at 549: "+" or "-" and zeros only.
      {"reserve amount sign", with(s, 549, "X"), 49, kBnzDate, {"BW03700"}},
      {"reserve amount digits", with(s, 549, "-00000012345"), 49, kBnzDate, {"BW03710"}},
      {"reserve amount minus zero", with(s, 549, "-00000000000"), 49, kBnzDate, {}},
      {"SAENDE", with(s, 581, "X"), 49, kBnzDate, {"BW03720"}},
      {"SAENDE E", with(s, 581, "E"), 49, kBnzDate, {}},
      // Neither the summary nor the SenderKind plays a part.
      {"SenderKind 0", s, 0, kBnzDate, {}},
  };
  expect_codes(cases, [](const Case& c) {
    Options o = at(kBnzDate);
    o.sender_kind = c.kind;
    const CheckResult r = run_sum_record(tvr_dtval_bnz_bw03, c.fixed, o);
    EXPECT_EQ(r.length, 582);
    return r.codes;
  });
}

// ZRBEG and ZREND (TTMMJJJJ, day and month 00 allowed): no rule on the month
// of ZREND against ZRBEG; with KEKORR a period up to 2008.
TEST(BnzBw03, PeriodRules) {
  const std::vector<Case> cases = {
      // March to May 2011, which BNA refuses with BW02106.
      {"three months", period("0", "01032011", "31052011"), 49, kBnzDate, {}},
      {"end before the begin", period("0", "15052011", "14052011"), 49, kBnzDate, {"BW03105"}},
      {"begin not numeric", period("0", "0105201X", "31052011"), 49, kBnzDate, {"BW03090"}},
      {"begin no date", period("0", "32052011", "31052011"), 49, kBnzDate, {"BW03092"}},
      {"begin of a year", period("0", "00002011", "31052011"), 49, kBnzDate, {"BW03092"}},
      {"end not numeric", period("0", "01052011", "3105201X"), 49, kBnzDate, {"BW03100"}},
      {"end no date", period("0", "01052011", "31042011"), 49, kBnzDate, {"BW03102"}},
      {"end of a year", period("0", "01052011", "00002011"), 49, kBnzDate, {"BW03102"}},
      {"KEKORR X counts as 0", period("X", "01052011", "00002011"), 49, kBnzDate, {"BW03060", "BW03102"}},
      {"corrected year 2008", period("1", "00002008", "00002008"), 49, kBnzDate, {}},
      {"corrected year 2008 to 2009", period("1", "00002008", "00002009"), 49, kBnzDate, {"BW03065"}},
      {"corrected begin 2009", period("1", "01012009", "31012009"), 49, kBnzDate, {"BW03096", "BW03065"}},
      {"corrected year before the begin's", period("1", "01052008", "00002007"), 49, kBnzDate, {"BW03105"}},
      {"corrected, begin not numeric", period("1", "0105200X", "00002009"), 49, kBnzDate, {"BW03090"}},
      // ZRBEG no later than the month after ED's month (ED 01.06.2011).
      {"begin in the month after ED", period("0", "01072011", "31072011"), 49, kBnzDate, {}},
      {"begin two months after ED", period("0", "01082011", "31082011"), 49, kBnzDate, {"BW03095"}},
      {"begin after ED, ED no date", period("0", "01082011", "31082011").put(537, "31062011"), 49, kBnzDate,
       {"BW03665"}},
      // No rule on an increased contribution or rate: RESERVE2 above 0 is a reserve error alone.
      {"RESERVE2 in 2008", period("1", "01012008", "31012008").put(85, "+00000010000"), 49, kBnzDate,
       {"BW03140"}},
  };
  expect_codes(cases, [](const Case& c) { return bw03_codes(c.fixed); });
}

TEST(BnzBw03, OldLengthRules) {
  EXPECT_EQ(bw03_codes(Rec(bnz_bw03()).resize(561), kBnzDate, TVR_FLAG_SHORT), Codes());
  EXPECT_EQ(bw03_codes(Rec(bnz_bw03()).resize(560), kBnzDate, TVR_FLAG_SHORT), Codes({"BW03010"}));
  EXPECT_EQ(bw03_codes(Rec(bnz_bw03()).resize(581)), Codes({"BW03010"}));
  EXPECT_EQ(bw03_codes(Rec(bnz_bw03()).put(582, " ")), Codes({"BW03010"}));
  EXPECT_EQ(bw03_codes(Rec(bnz_bw03()).put(582, " "), kBnzDate, TVR_FLAG_LONG), Codes());
  EXPECT_EQ(bw03_codes(Rec(bnz_bw03()).put(581, "X").put(582, "x"), kBnzDate, TVR_FLAG_LONG),
            Codes({"BW03720", "BW03010"}));
  EXPECT_EQ(run_sum_record(tvr_dtval_bnz_bw03, Rec(bnz_bw03()).resize(581), at(kBnzDate)).texts,
            std::vector<std::string>({"BW03010 Datensatzlaenge ungleich 582"}));
}

// From 20120101 every statement goes to the 2012 form (bw03_2012_test.cpp
// checks it field by field): 678 bytes, 658 with RecordFlags 1.
TEST(BnzBw03, The2012Form) {
  const Rec s2012 = bnz_bw03_2012();
  EXPECT_EQ(bw03_codes(bnz_bw03(), "20120101120000", 0, 678), Codes({"BW03010"}));
  EXPECT_EQ(bw03_codes(s2012, "20190615120000", 0, 678), Codes());
  EXPECT_EQ(bw03_codes(with(s2012, 0, "BW02"), "20190615120000", 0, 678), Codes({"BW03V01"}));
  EXPECT_EQ(bw03_codes(Rec(s2012).resize(658), "20190615120000", TVR_FLAG_SHORT, 678), Codes());
  EXPECT_EQ(run_sum_record(tvr_dtval_bnz_bw03, bnz_bw03(), at("20120101120000")).texts,
            std::vector<std::string>({"BW03010 Datensatzlaenge ungleich 678"}));
}

// ---- the control sum of a file ---------------------------------------------------------

// The statements' totals added up as a caller does, one statement per SUM.
double caller_sum(const std::vector<const char*>& sums) {
  double total = 0.0;
  for (const char* sum : sums) {
    const CheckResult r = run_sum_record(tvr_dtval_bnz_bw03, bnz_bw03(sum), at(kBnzDate));
    EXPECT_EQ(r.count, 0) << sum;
    total += r.total;
  }
  return total;
}

// The trailer's codes for a file of the communication record and
// `statements` statements, with VORZEICHEN and SUMZAHL and the caller's sum.
Codes trailer_codes(int statements, const char* sign_and_sum, double control_sum) {
  const std::string count = "0000000" + std::to_string(statements + 1);
  const std::string summary = bnz_old_vosz().at(4, 49);
  Options o = at(kBnzDate);
  o.summary = summary.c_str();
  return run_trailer_with_sum(tvr_dtval_bnz_ncsz, bnz_old_ncsz(count.c_str(), sign_and_sum), statements + 1,
                              &control_sum, o)
      .codes;
}

TEST(BnzBw03, ControlSumOfAFileOfBothSigns) {
  const double sum = caller_sum({"+00000010000", "-00000002500", "+00000000250"});
  EXPECT_EQ(trailer_codes(3, "+0000000007750", sum), Codes());
  EXPECT_EQ(trailer_codes(3, "+0000000007751", sum), Codes({"NCSZv74"}));
  EXPECT_EQ(trailer_codes(3, "-0000000007750", sum), Codes({"NCSZv74"}));
  const double negative = caller_sum({"-00000010000", "+00000002500"});
  EXPECT_EQ(trailer_codes(2, "-0000000007500", negative), Codes());
  EXPECT_EQ(trailer_codes(2, "+0000000007500", negative), Codes({"NCSZv74"}));
}

}  // namespace
}  // namespace tvr::testkit

/*
 * Checks the numeric helpers for fixed-width records. Digit fields are read into int, int64 or a
 * decimal; an overlong field saturates, and any non-digit in the given length gives -1. The tests
 * also cover rounding to cents and the yearly tables, where an out-of-range year clamps to the
 * nearest row. The limit tests compare an amount for a number of days with a period share of an
 * annual value. Table and limit calls take the year, then the region (0 west, 1 east), then the
 * currency (0 DM, 1 euro), and all amounts are in cents.
 */
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "core/tables/bezugsgroesse_dm.h"
#include "core/tables/bezugsgroesse_euro.h"
#include "core/tables/knrv_ceiling_dm.h"
#include "core/tables/knrv_ceiling_euro.h"
#include "core/tables/kv_ceiling.h"
#include "core/tables/rv_ceiling_dm.h"
#include "core/tables/rv_ceiling_euro.h"
#include "core/tables/rv_contribution_rate.h"

namespace tvr {
namespace {

// Lengths come from strlen, so every case text must be NUL-terminated; the empty text gives length
// 0.
int len(const char* s) { return static_cast<int>(std::strlen(s)); }

// ---- digit fields -------------------------------------------------------------

TEST(DigitsToInt, ValuesAndNonDigits) {
  // The expected value is the number read, INT_MAX once the digits pass it, or -1 when any byte
  // within the length is not a digit.
  struct Case {
    const char* text;
    int expected;
  };
  const Case cases[] = {
      {"", 0},
      {"0", 0},
      {"00000042", 42},
      {"99999999", 99999999},
      {"12a4", -1},
      {" 123", -1},
      {"123 ", -1},
      {"-12", -1},
      {"+12", -1},
      {"0000000000123", 123},  // leading zeros never overflow
      {"2147483647", INT_MAX},
      {"2147483648", INT_MAX},            // above INT_MAX: saturated, still a number
      {"99999999999999999999", INT_MAX},  // far above: no wrap-around
      {"99999999999999999999x", -1},      // a non-digit after an overlong number
  };
  // Each failure prints its own text, so a broken case names its input.
  for (const Case& c : cases) EXPECT_EQ(digits_to_int(c.text, len(c.text)), c.expected) << c.text;
  // A negative length reads no bytes and answers 0, the same as an empty field.
  EXPECT_EQ(digits_to_int("123", -4), 0);
  EXPECT_EQ(digits_to_int("12345", 3), 123);  // reads only its length
  EXPECT_EQ(digits_to_int("\271", 1), -1);    // superscript one of ISO 8859-1 is no digit
}

// The 64-bit reader keeps the int reader's rules: it saturates at INT64_MAX and gives -1 for a
// non-digit, whether that byte lies among the first eight or later.
TEST(DigitsToInt64, SixtyFourBitRange) {
  EXPECT_EQ(digits_to_int64("1234567890123", 13), INT64_C(1234567890123));
  EXPECT_EQ(digits_to_int64("999999999999999999", 18), INT64_C(999999999999999999));  // the longest unchecked
  EXPECT_EQ(digits_to_int64("99999999999999999x", 18), -1);
  EXPECT_EQ(digits_to_int64("1234567812345678", 16), INT64_C(1234567812345678));  // two words of eight
  EXPECT_EQ(digits_to_int64("1234 67890", 10), -1);  // a non-digit inside the first eight
  EXPECT_EQ(digits_to_int64("9223372036854775807", 19), INT64_MAX);
  // One past INT64_MAX saturates instead of wrapping to a negative value.
  EXPECT_EQ(digits_to_int64("9223372036854775808", 19), INT64_MAX);
  // The 25 bytes are more than INT64_MAX's 19 digits, yet the result is 1, because leading zeros
  // add nothing that could saturate.
  EXPECT_EQ(digits_to_int64("0000000000000000000000001", 25), 1);
  EXPECT_EQ(digits_to_int64("12345678901x", 12), -1);
  EXPECT_EQ(digits_to_int64("", 0), 0);
}

// The first byte is the sign, and only '-' negates; the remaining bytes are read by the unsigned
// rules.
TEST(SignedDigitsToInt64, SignCharacter) {
  EXPECT_EQ(signed_digits_to_int64("-0042", 5), -42);
  EXPECT_EQ(signed_digits_to_int64("+0042", 5), 42);
  EXPECT_EQ(signed_digits_to_int64(" 0042", 5), 42);
  EXPECT_EQ(signed_digits_to_int64("X0042", 5), 42);  // any other first character is a plus
  // Eleven digits exceed the int range, which is why this reader returns int64.
  EXPECT_EQ(signed_digits_to_int64("-99999999999", 12), INT64_C(-99999999999));
  // A non-digit after the sign answers -1 and is not negated.
  EXPECT_EQ(signed_digits_to_int64("-00a2", 5), -1);
  EXPECT_EQ(signed_digits_to_int64("+00a2", 5), -1);
  // A second '-' is a non-digit after the sign, so the result is -1.
  EXPECT_EQ(signed_digits_to_int64("--042", 5), -1);
  // A sign with no digits after it reads as 0, the same as the empty field.
  EXPECT_EQ(signed_digits_to_int64("-", 1), 0);
  EXPECT_EQ(signed_digits_to_int64("", 0), 0);
}

// The digits are divided by 10 to the power of the decimal count, and every nonzero result gets
// 0.00001 added: "150" with 2 decimals gives 150 / 100 = 1.5, then 1.50001.
TEST(DigitsToDecimal, MarginAndNonDigits) {
  EXPECT_EQ(digits_to_decimal("000", 3, 2), 0.0);  // exactly zero, no margin
  EXPECT_DOUBLE_EQ(digits_to_decimal("150", 3, 2), 1.50001);
  EXPECT_DOUBLE_EQ(digits_to_decimal("0000012345", 10, 2), 123.45001);
  EXPECT_DOUBLE_EQ(digits_to_decimal("7", 1, 0), 7.00001);
  EXPECT_DOUBLE_EQ(digits_to_decimal("7", 1, -3), 7.00001);  // negative decimals count as 0
  // A blank inside the field gives -1.0, the same non-digit answer the integer readers give.
  EXPECT_EQ(digits_to_decimal("1 0", 3, 2), -1.0);
  EXPECT_EQ(digits_to_decimal("", 0, 2), 0.0);
  // Truncating the value to cents after the margin gives the cents written.
  EXPECT_EQ(static_cast<std::int64_t>(digits_to_decimal("0000000000029", 13, 2) * 100), 29);
}

// Negative values mirror positive ones: -2.345 rounds to -2.35, and 0.004 falls to 0.0.
TEST(RoundToCents, HalvesAwayFromZero) {
  struct Case {
    double x;
    double expected;
  };
  const Case cases[] = {
      {2.345, 2.35},   {-2.345, -2.35}, {2.3449, 2.34},    {-2.3449, -2.34},
      {0.0, 0.0},      {1.005, 1.01},  // 1.005 lies just below 1.005 in binary: the margin lifts it
      {-1.005, -1.01}, {0.004, 0.0},    {123.455, 123.46},
  };
  // EXPECT_DOUBLE_EQ allows a few units in the last place, so the result only has to lie that
  // close to the two-decimal value.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(round_to_cents(c.x), c.expected) << c.x;
}

// ---- yearly tables ----------------------------------------------------------------

TEST(YearTables, SizesAndRanges) {
  // Where the first year is checked, first year + rows - 1 is the last year. For example, 1973 +
  // 29 - 1 = 2001 for the DM pension ceiling, and 1999 + 21 - 1 = 2019 for the euro one. Adding or
  // removing a row shows up here first.
  EXPECT_EQ(std::size(tables::kRvCeilingDm), 29u);
  EXPECT_EQ(std::size(tables::kRvCeilingEuro), 21u);
  EXPECT_EQ(std::size(tables::kKnrvCeilingDm), 29u);
  EXPECT_EQ(std::size(tables::kKnrvCeilingEuro), 21u);
  EXPECT_EQ(std::size(tables::kBezugsgroesseDm), 7u);
  EXPECT_EQ(std::size(tables::kBezugsgroesseEuro), 21u);
  EXPECT_EQ(std::size(tables::kKvCeiling), 26u);
  EXPECT_EQ(std::size(tables::kRvContributionRate), 28u);
  EXPECT_EQ(tables::kRvCeilingDm[0].year, 1973);
  EXPECT_EQ(tables::kBezugsgroesseDm[0].year, 1995);
  EXPECT_EQ(tables::kRvCeilingEuro[0].year, 1999);
  EXPECT_EQ(tables::kKvCeiling[0].year, 1994);
  EXPECT_EQ(tables::kRvContributionRate[0].year, 1992);
}

// The currency argument picks the DM or the euro table, and the region picks the value within a
// row.
TEST(YearTables, AnnualValuesWestEastAndEdges) {
  // West and east of a euro year and of a DM year after reunification.
  EXPECT_EQ(annual_rv_ceiling(2004, 0, 1), 6180000);
  EXPECT_EQ(annual_rv_ceiling(2004, 1, 1), 5220000);
  // In 1990 the DM table still has separate west and east values.
  EXPECT_EQ(annual_rv_ceiling(1990, 0, 0), 7560000);
  EXPECT_EQ(annual_rv_ceiling(1990, 1, 0), 3240000);
  EXPECT_EQ(annual_knrv_ceiling(1975, 0, 0), 4030000);
  EXPECT_EQ(annual_knrv_ceiling(2019, 1, 1), 9120000);
  EXPECT_EQ(annual_bezugsgroesse(2001, 1, 1), 2319220);
  EXPECT_EQ(annual_bezugsgroesse(1998, 1, 0), 4368000);
  // Before the first year: the first row; after the last year: the last row.
  EXPECT_EQ(annual_rv_ceiling(1960, 1, 0), 2760000);
  EXPECT_EQ(annual_rv_ceiling(2004, 1, 0), 8760000);  // DM after 2001 keeps 2001
  EXPECT_EQ(annual_rv_ceiling(1995, 0, 1), 5215177);  // euro before 1999 takes 1999
  EXPECT_EQ(annual_rv_ceiling(2025, 0, 1), 8040000);
  EXPECT_EQ(annual_knrv_ceiling(2004, 1, 0), 10800000);
  EXPECT_EQ(annual_bezugsgroesse(1990, 0, 0), 4872000);
  EXPECT_EQ(annual_bezugsgroesse(2030, 1, 1), 3444000);
  // The extreme int years clamp like any other out-of-range year, to the first euro row and the
  // last DM row.
  EXPECT_EQ(annual_rv_ceiling(INT_MIN, 0, 1), 5215177);
  EXPECT_EQ(annual_rv_ceiling(INT_MAX, 1, 0), 8760000);
}

// Rates are in tenths of a percent, which is why the share formula further down divides by 2000 to
// take half the rate. Years before 1992 take the 1992 rate, and years after the last row take the
// last rate.
TEST(YearTables, HealthCeilingAndContributionRate) {
  EXPECT_EQ(annual_kv_ceiling(1980, 0), 6840000);  // before 1994: the 1994 pair
  EXPECT_EQ(annual_kv_ceiling(1980, 1), 5310000);
  EXPECT_EQ(annual_kv_ceiling(2000, 0), 7740000);
  EXPECT_EQ(annual_kv_ceiling(2000, 1), 6390000);
  EXPECT_EQ(annual_kv_ceiling(2001, 0), 4003416);  // one value for the whole country
  EXPECT_EQ(annual_kv_ceiling(2001, 1), 4003416);
  EXPECT_EQ(annual_kv_ceiling(2030, 1), 5445000);
  EXPECT_EQ(rv_contribution_rate(1985), 177);
  EXPECT_EQ(rv_contribution_rate(1992), 177);
  EXPECT_EQ(rv_contribution_rate(1993), 175);
  EXPECT_EQ(rv_contribution_rate(2019), 186);
  EXPECT_EQ(rv_contribution_rate(2040), 186);
}

// ---- limits of a period ---------------------------------------------------------------

// Each case is the largest amount that passes: it gives 0 and one cent more gives 1.
struct LimitCase {
  // what labels the case in failure output, limit is the largest passing amount, and fn fixes
  // every argument except the amount.
  const char* what;
  int limit;
  int (*fn)(int amount);
};

// Probing both sides of the boundary means a one-cent slip in rounding or truncation fails one of
// the two checks.
void expect_limit(const LimitCase& c) {
  EXPECT_EQ(c.fn(c.limit), 0) << c.what;
  EXPECT_EQ(c.fn(c.limit + 1), 1) << c.what;
}

// The limit is the annual value times days / 360, rounded to the nearest cent. The 80 percent
// variant takes 80 percent of that rounded value and rounds again, so 45096 becomes 36077 rather
// than a value computed from the unrounded 45095.94.
TEST(ExceedsBezugsgroesse, ProRataWithRounding) {
  const LimitCase cases[] = {
      {"2015 west euro, 30 days", 283500, [](int a) { return exceeds_bezugsgroesse(a, 30, 2015, 0, 1); }},
      // 7 x 2319220 / 360 = 45095.94: to the nearest cent
      {"2001 east euro, 7 days", 45096, [](int a) { return exceeds_bezugsgroesse(a, 7, 2001, 1, 1); }},
      {"1996 west DM, 1 day", 13767, [](int a) { return exceeds_bezugsgroesse(a, 1, 1996, 0, 0); }},
      {"80%: 2015 west euro, 30 days", 226800,
       [](int a) { return exceeds_bezugsgroesse_80(a, 30, 2015, 0, 1); }},
      // 80% of the rounded 45096 = 36076.8, again rounded
      {"80%: 2001 east euro, 7 days", 36077,
       [](int a) { return exceeds_bezugsgroesse_80(a, 7, 2001, 1, 1); }},
      {"80%: 1996 west DM, 1 day", 11014, [](int a) { return exceeds_bezugsgroesse_80(a, 1, 1996, 0, 0); }},
  };
  for (const LimitCase& c : cases) expect_limit(c);
}

// The period ceiling comes from the miners' ceiling table and is multiplied by half the yearly
// rate, with the product truncated to whole cents. The 1990 case uses rate 177 because years
// before the rate table's first row clamp to that row.
TEST(ExceedsContributionShare, MinersCeilingTimesHalfTheRate) {
  const LimitCase cases[] = {
      // 8940000 x 187 / 2000, the whole year
      {"2015 west euro, 360 days", 835890,
       [](int a) { return exceeds_contribution_share(a, 360, 2015, 0, 1); }},
      // 745000 x 187 / 2000 = 69657.5, truncated
      {"2015 west euro, 30 days", 69657, [](int a) { return exceeds_contribution_share(a, 30, 2015, 0, 1); }},
      {"1990 east DM, 30 days, rate 177", 23895,
       [](int a) { return exceeds_contribution_share(a, 30, 1990, 1, 0); }},
      {"2001 west DM, 360 days", 1226220,
       [](int a) { return exceeds_contribution_share(a, 360, 2001, 0, 0); }},
  };
  for (const LimitCase& c : cases) expect_limit(c);
}

// For groups 109 and 209 the limit is a number of months of the monthly value M plus a fixed
// amount for each day past those months. There are two months through 2014 and three from 2015.
// For 2014, M = 405000, so 60 days give 810000 and 61 days give 810000 + 1500.
TEST(ExceedsKvCeiling, OrdinaryAndMarginalGroups) {
  const LimitCase cases[] = {
      // M = 453750, D = 468875 (M x 31/30), 30 days = D
      {"2019, 30 days", 468875, [](int a) { return exceeds_kv_ceiling(a, 30, 2019, 0, 101); }},
      {"1996 east, 30 days", 527000, [](int a) { return exceeds_kv_ceiling(a, 30, 1996, 1, 101); }},
      {"109, 2014, 61 days", 811500, [](int a) { return exceeds_kv_ceiling(a, 61, 2014, 0, 109); }},
      {"109, 2014, 60 days", 810000, [](int a) { return exceeds_kv_ceiling(a, 60, 2014, 0, 109); }},
      {"109, 2015, 61 days", 1237500, [](int a) { return exceeds_kv_ceiling(a, 61, 2015, 0, 109); }},
      {"209, 2015, 90 days", 1237500, [](int a) { return exceeds_kv_ceiling(a, 90, 2015, 1, 209); }},
      {"209, 2015, 91 days", 1239000, [](int a) { return exceeds_kv_ceiling(a, 91, 2015, 1, 209); }},
      {"109, 2000 west, 61 days", 1290000 + 2100,
       [](int a) { return exceeds_kv_ceiling(a, 61, 2000, 0, 109); }},
      {"109, 2001, 61 days", 667236 + 1400, [](int a) { return exceeds_kv_ceiling(a, 61, 2001, 1, 109); }},
      {"109, 2012, 61 days", 765000 + 1400, [](int a) { return exceeds_kv_ceiling(a, 61, 2012, 0, 109); }},
      {"109, 2013, 61 days", 787500 + 1500, [](int a) { return exceeds_kv_ceiling(a, 61, 2013, 0, 109); }},
  };
  for (const LimitCase& c : cases) expect_limit(c);
}

// The insurer number decides the table: 9800000 and numbers from 98000005 to 98099999 select the
// miners' ceiling, while 9799999 and 98100000 fall back to the ordinary one. For group 101 a zero
// processing date gives the same limit as a real date.
TEST(ExceedsRvCeiling, MinersInsurerAndOrdinaryGroups) {
  const LimitCase cases[] = {
      // Miners' 2001 east DM value 10800000: M = 900000, D = 930000
      {"101, 2004 east DM, miners 98000005, 60 days", 1860000,
       [](int a) { return exceeds_rv_ceiling(a, 60, 2004, 1, 0, 101, 98000005, 20040101); }},
      {"the miners' insurer written with seven digits", 1860000,
       [](int a) { return exceeds_rv_ceiling(a, 60, 2004, 1, 0, 101, 9800000, 20040101); }},
      {"98099999 is still the miners' insurer", 1860000,
       [](int a) { return exceeds_rv_ceiling(a, 60, 2004, 1, 0, 101, 98099999, 0); }},
      {"98100000 is not", 1508666,
       [](int a) { return exceeds_rv_ceiling(a, 60, 2004, 1, 0, 101, 98100000, 20040101); }},
      {"9799999 is not", 1508666,
       [](int a) { return exceeds_rv_ceiling(a, 60, 2004, 1, 0, 101, 9799999, 0); }},
      {"2015 west euro, 30 days", 625166,
       [](int a) { return exceeds_rv_ceiling(a, 30, 2015, 0, 1, 101, 12345678, 20150101); }},
      {"2015 west euro, 31 days", 646005,
       [](int a) { return exceeds_rv_ceiling(a, 31, 2015, 0, 1, 101, 12345678, 20150101); }},
  };
  for (const LimitCase& c : cases) expect_limit(c);
}

// Here the processing date matters as well. In 2015 the months go from two to three from 20150601
// on, so 91 days at 20150531 give 2 x 605000 + 31 x 1500. A 2014 year stays at two months even
// with a 2015 date. The day amount of 1500 needs both a year from 2013 and a date from 20130601;
// otherwise it is 1400.
TEST(ExceedsRvCeiling, MarginalGroupsByYearAndProcessingDate) {
  const LimitCase cases[] = {
      // 2015 west euro: M = 605000
      {"109, 2015, date 20150531: two months", 1210000,
       [](int a) { return exceeds_rv_ceiling(a, 60, 2015, 0, 1, 109, 12345678, 20150531); }},
      {"109, 2015, date 20150531, 91 days: two months and 1500 a day", 1210000 + 46500,
       [](int a) { return exceeds_rv_ceiling(a, 91, 2015, 0, 1, 109, 12345678, 20150531); }},
      {"109, 2015, date 20150601: three months", 1815000,
       [](int a) { return exceeds_rv_ceiling(a, 60, 2015, 0, 1, 109, 12345678, 20150601); }},
      {"209, 2015, date 20150601, 91 days", 1816500,
       [](int a) { return exceeds_rv_ceiling(a, 91, 2015, 0, 1, 209, 12345678, 20150601); }},
      {"109, 2014, date 20150601: still two months", 2 * 595000 + 1500,
       [](int a) { return exceeds_rv_ceiling(a, 61, 2014, 0, 1, 109, 12345678, 20150601); }},
      // 2013 west euro: M = 580000; the 1500 rate needs the date 20130601 too
      {"109, 2013, date 20130531: 1400 a day", 1161400,
       [](int a) { return exceeds_rv_ceiling(a, 61, 2013, 0, 1, 109, 12345678, 20130531); }},
      {"109, 2013, date 20130601: 1500 a day", 1161500,
       [](int a) { return exceeds_rv_ceiling(a, 61, 2013, 0, 1, 109, 12345678, 20130601); }},
      {"109, 2012, date 20130601: 1400 a day", 2 * 560000 + 1400,
       [](int a) { return exceeds_rv_ceiling(a, 61, 2012, 0, 1, 109, 12345678, 20130601); }},
      // before 2003 the day rate follows the currency
      {"109, 2002 euro", 901100,
       [](int a) { return exceeds_rv_ceiling(a, 61, 2002, 0, 1, 109, 12345678, 0); }},
      {"109, 2002 DM", 1742100,
       [](int a) { return exceeds_rv_ceiling(a, 61, 2002, 0, 0, 109, 12345678, 0); }},
      {"109, 2003 euro", 2 * 510000 + 1400,
       [](int a) { return exceeds_rv_ceiling(a, 61, 2003, 0, 1, 109, 12345678, 0); }},
      // 5337887 / 12 = 444823.92: the monthly value rounds to 444824
      {"109, 2001 west euro, 60 days", 889648,
       [](int a) { return exceeds_rv_ceiling(a, 60, 2001, 0, 1, 109, 12345678, 0); }},
  };
  for (const LimitCase& c : cases) expect_limit(c);
}

// Every extreme call answers a plain 0 or 1. A day count of INT_MIN makes the amount 0 exceed the
// 80 percent limit but not the pension ceiling of group 109.
TEST(ExceedsLimits, ExtremeArgumentsStayDefined) {
  // 64-bit arithmetic keeps every product of int arguments in range.
  EXPECT_EQ(exceeds_rv_ceiling(INT_MAX, INT_MAX, 2019, 0, 1, 101, 0, 20190101), 0);
  EXPECT_EQ(exceeds_kv_ceiling(INT_MAX, INT_MAX, 2019, 0, 109), 0);
  EXPECT_EQ(exceeds_bezugsgroesse(INT_MAX, INT_MAX, 2019, 0, 1), 0);
  EXPECT_EQ(exceeds_contribution_share(INT_MAX, INT_MAX, 2019, 0, 1), 0);
  EXPECT_EQ(exceeds_rv_ceiling(0, INT_MIN, 2019, 0, 1, 109, 0, 20190101), 0);
  EXPECT_EQ(exceeds_bezugsgroesse_80(0, INT_MIN, INT_MIN, 1, 1), 1);
}

}  // namespace
}  // namespace tvr

/*
 * Tests the date and time parsers, days_in_month, the fixed date offsets and the window
 * predicates, all on dates held as yyyymmdd integers. The parsers return that integer, or -1 for a
 * bad date, with variants that admit an all-zero date or a day of 00. The offset tests pin naive
 * results that keep the day even where the target month lacks it. One test feeds month values from
 * -3 to 99 to show that no offset or days_in_month call misbehaves on unreadable fields.
 */
#include "core/dates.h"

#include <gtest/gtest.h>

namespace tvr {
namespace {

TEST(ParseDate, FormatsAndValidity) {
  struct Case {
    const char* text;
    int format;
    int expected;
  };
  const Case cases[] = {
      {"18491231", kDateYmd, -1},       {"18500101", kDateYmd, 18500101},
      {"20000229", kDateYmd, 20000229}, {"19000229", kDateYmd, -1},
      {"20150431", kDateYmd, -1},       {"20151301", kDateYmd, -1},
      {"20150100", kDateYmd, -1},       {"201513", kDateYm, -1},
      {"201512", kDateYm, 20151200},    {"201500", kDateYm, -1},
      {"290101", kDateYymmdd, 20290101}, {"300101", kDateYymmdd, 19300101},
      {"29022016", kDateDmy, 20160229}, {"29022015", kDateDmy, -1},
      {"31122015", 7, 20151231},  // every other format number reads day, month, year
  };
  for (const Case& c : cases) EXPECT_EQ(parse_date(c.text, c.format), c.expected) << c.text;
}

TEST(ParseDate, ZeroAndDayZeroVariants) {
  // Only the all-zero field maps to 0; 00000001 is still checked as a date and refused.
  EXPECT_EQ(parse_date_or_zero("00000000", kDateYmd), 0);
  EXPECT_EQ(parse_date_or_zero("00000001", kDateYmd), -1);
  EXPECT_EQ(parse_date_or_zero("20150228", kDateYmd), 20150228);
  EXPECT_EQ(parse_date_or_zero("000000", kDateYm), 0);
  // parse_date_day_zero accepts day 00 with a valid month, as in 20150200, but keeps every other
  // check: month 13, day 30 in February and a year before 1850 still fail.
  EXPECT_EQ(parse_date_day_zero("20150000", kDateYmd), 20150000);
  EXPECT_EQ(parse_date_day_zero("20151300", kDateYmd), -1);
  EXPECT_EQ(parse_date_day_zero("20150230", kDateYmd), -1);
  EXPECT_EQ(parse_date_day_zero("20150200", kDateYmd), 20150200);
  EXPECT_EQ(parse_date_day_zero("20150215", kDateYmd), 20150215);
  EXPECT_EQ(parse_date_day_zero("18490000", kDateYmd), -1);
  EXPECT_EQ(parse_date_day_zero("290100", kDateYymmdd), 20290100);
}

TEST(ParseDate, SplitHasNoDigitTest) {
  int y = 0, m = 0, d = 0;
  // split_date takes each digit as its offset from '0' without checking: 'A' is 17 above '0', so
  // the month "A2" reads as 172 and the day "B1" as 181.
  split_date("2015A2B1", &y, &m, &d, kDateYmd);
  EXPECT_EQ(y, 2015);
  EXPECT_EQ(m, ('A' - '0') * 10 + 2);
  EXPECT_EQ(d, ('B' - '0') * 10 + 1);
  // Two-digit years go through the same pivot, so 15 reads as 2015.
  split_date("150716", &y, &m, &d, kDateYymmdd);
  EXPECT_EQ(y, 2015);
  EXPECT_EQ(m, 7);
  EXPECT_EQ(d, 16);
}

TEST(ParseTime, Ranges) {
  // Times are hhmmss: the hour runs up to 23, the minute and second up to 59.
  EXPECT_EQ(parse_time("235959"), 235959);
  EXPECT_EQ(parse_time("000000"), 0);
  EXPECT_EQ(parse_time("240000"), -1);
  EXPECT_EQ(parse_time("126000"), -1);
  EXPECT_EQ(parse_time("125960"), -1);
}

TEST(DaysInMonth, LeapRuleAndOutOfRangeMonths) {
  EXPECT_EQ(days_in_month(20160215), 29);
  EXPECT_EQ(days_in_month(20150215), 28);
  // 1900 is divisible by 100 but not by 400, so it is no leap year; 2000 is.
  EXPECT_EQ(days_in_month(19000215), 28);
  EXPECT_EQ(days_in_month(20000215), 29);
  EXPECT_EQ(days_in_month(20150415), 30);
  EXPECT_EQ(days_in_month(20150015), 31);  // month 0 counts as January
  EXPECT_EQ(days_in_month(20159915), 31);  // never reads outside the table
  EXPECT_EQ(days_in_month(-5), 31);
}

TEST(DateOffsets, ForwardSteps) {
  // Single steps roll over month and year ends, and 28 February moves to the 29th only in a leap
  // year.
  EXPECT_EQ(date_plus_1_day(20151231), 20160101);
  EXPECT_EQ(date_plus_1_day(20160228), 20160229);
  EXPECT_EQ(date_plus_1_day(20150228), 20150301);
  EXPECT_EQ(date_plus_1_day(20150115), 20150116);
  // 31 days from 20151215 cross the year to 20160115.
  EXPECT_EQ(date_plus_31_days(20150101), 20150201);
  EXPECT_EQ(date_plus_31_days(20151215), 20160115);
  EXPECT_EQ(date_plus_1_month(20150131), 20150231);  // naive: the day is kept
  EXPECT_EQ(date_plus_1_month(20151215), 20160115);
  EXPECT_EQ(date_plus_2_months(20151115), 20160115);
  EXPECT_EQ(date_plus_2_months(20151215), 20160215);
  // Three months from October wrap into January of the next year, with the day kept.
  EXPECT_EQ(date_plus_3_months(20151031), 20160131);
  EXPECT_EQ(date_plus_3_months(20150930), 20151230);
  EXPECT_EQ(date_plus_2_years(20160229), 20180229);
  EXPECT_EQ(date_plus_5_years(20150101), 20200101);
  EXPECT_EQ(year_end_plus_2_years(20150615), 20171231);
}

TEST(DateOffsets, MonthEnds) {
  // The month-end offsets return the last day of the target month, so January 2016 plus one month
  // gives 20160229.
  EXPECT_EQ(month_end_plus_1_month(20160115), 20160229);
  EXPECT_EQ(month_end_plus_1_month(20151215), 20160131);
  EXPECT_EQ(month_end_plus_3_months(20151115), 20160229);
  EXPECT_EQ(month_end_plus_3_months(20150015), 20150430);  // month 0 counts as January
  EXPECT_EQ(month_end_plus_5_months(20150915), 20160229);
  // 2021 less 65 is 1956, a leap year, so February ends on the 29th; 2020 less 65 is 1955, whose
  // February ends on the 28th.
  EXPECT_EQ(month_end_minus_65_years(20210210), 19560229);
  EXPECT_EQ(month_end_minus_65_years(20200210), 19550228);
  EXPECT_EQ(month_end_minus_67_years(20200415), 19530430);
  EXPECT_EQ(month_end_minus_67_years(20200015), 19530131);
}

TEST(DateOffsets, BackwardSteps) {
  EXPECT_EQ(date_minus_6_months(20150315), 20140915);
  EXPECT_EQ(date_minus_6_months(20190831), 20190231);  // naive, compared only
  // Backward month steps borrow a year only when the month would fall below 1, so July less six
  // months stays in 2015.
  EXPECT_EQ(date_minus_6_months(20150715), 20150115);
  EXPECT_EQ(date_minus_1_month(20150115), 20141215);
  EXPECT_EQ(date_minus_2_months(20150215), 20141215);
  EXPECT_EQ(date_minus_2_months(20150315), 20150115);
  EXPECT_EQ(date_minus_3_months(20150315), 20141215);
  EXPECT_EQ(date_minus_3_months(20150415), 20150115);
  // Year offsets keep month and day, so 29 February can land in a year that lacks it.
  EXPECT_EQ(date_minus_1_year(20160229), 20150229);
  EXPECT_EQ(date_minus_5_years(20160229), 20110229);
  EXPECT_EQ(date_minus_10_years(20150101), 20050101);
  EXPECT_EQ(date_minus_14_years(20150101), 20010101);
  EXPECT_EQ(date_minus_15_years(20150101), 20000101);
  EXPECT_EQ(date_minus_16_years(20150101), 19990101);
  EXPECT_EQ(date_minus_17_years(20150101), 19980101);
  EXPECT_EQ(date_minus_50_years(20150101), 19650101);
  EXPECT_EQ(date_minus_55_years(20150101), 19600101);
  EXPECT_EQ(date_minus_58_years(20150101), 19570101);
  EXPECT_EQ(date_minus_65_years(20150101), 19500101);
  EXPECT_EQ(date_minus_67_years(20150101), 19480101);
  EXPECT_EQ(date_minus_90_years(20150101), 19250101);
  EXPECT_EQ(date_minus_100_years(20150101), 19150101);
  EXPECT_EQ(date_minus_150_years(20150101), 18650101);
}

TEST(DateOffsets, AnyMonthValueStaysInRange) {
  // Unreadable fields reach the offsets as odd integers; none may misbehave.
  for (int month = -3; month <= 99; ++month) {
    // Day 31 is kept with every month value, including negative ones and those above 12.
    const int date = 2015 * 10000 + month * 100 + 31;
    (void)date_plus_1_day(date);
    (void)date_plus_31_days(date);
    (void)month_end_plus_1_month(date);
    (void)month_end_plus_3_months(date);
    (void)month_end_plus_5_months(date);
    (void)month_end_minus_65_years(date);
    EXPECT_GE(days_in_month(date), 28);
    EXPECT_LE(days_in_month(date), 31);
  }
}

TEST(DateWindows, ReadLikeTheRules) {
  // from and until include the edge date, before and after exclude it, and within includes its
  // first date but not its end; 20170100 lies after 20161231.
  EXPECT_TRUE(from(20150601, 20150601));
  EXPECT_FALSE(before(20150601, 20150601));
  EXPECT_TRUE(before(20150531, 20150601));
  EXPECT_TRUE(after(20100601, 20100600));
  EXPECT_TRUE(until(20160331, 20160331));
  EXPECT_TRUE(within(20160101, 20160101, 20170100));
  EXPECT_FALSE(within(20170101, 20160101, 20170100));
}

}  // namespace
}  // namespace tvr

namespace tvr {
namespace {

TEST(DateWindow, HoldsFromItsFirstDayUntilBeforeItsEnd) {
  // A window given one date is open-ended; given two it holds from the first date up to, but not
  // including, the second.
  constexpr DateWindow open_ended{20111201};
  constexpr DateWindow closed{20120101, 20141201};
  // holds is usable in a constant expression, so these checks run at compile time.
  static_assert(!open_ended.holds(20111130) && open_ended.holds(20111201) && open_ended.holds(99991231));
  static_assert(!closed.holds(20111231) && closed.holds(20120101) && closed.holds(20141130));
  EXPECT_FALSE(closed.holds(20141201));
}

}  // namespace
}  // namespace tvr

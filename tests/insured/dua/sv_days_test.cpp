#include "insured/dua/sv_days.h"

#include <gtest/gtest.h>

namespace tvr::dua {
namespace {

TEST(SvDays, PeriodsOfOneYear) {
  struct Case {
    int start, end, persgr, days;
  };
  const Case cases[] = {
      {20150115, 20150131, 101, 17},  // part of one month from a later day
      {20150101, 20150228, 101, 60},  // two whole months, February short
      {0, 20151231, 101, 360},        // the whole year without a start
      {0, 20150615, 118, 180},        // 118 and 205: whole months up to the end's month
      {20150610, 20150615, 205, 180}, {20150101, 20150115, 101, 15},  // from the 1st, not to the month's end
      {20150101, 20150131, 101, 30},                                  // a whole month of 31 days counts 30
      {20150201, 20150228, 101, 30},                                  // and one of 28
      {20150115, 20150310, 101, 57},  // 17 in January, 30 in February, 10 in March
      {20150120, 20150331, 101, 72},  // 12 + 30 + 30 (March ends on its last day)
      {0, 20150115, 101, 15},         {0, 20150228, 101, 60},
  };
  for (const Case& c : cases)
    EXPECT_EQ(count_sv_days(c.start, c.end, c.persgr), c.days) << c.start << "-" << c.end << " " << c.persgr;
}

TEST(SvDays, FebruaryByTheLeapRuleOfTheDayCount) {
  // 2016 and 2000 are leap years; 1900 and 2100 are not, and neither is 2400
  // under the day count's rule (divisible by 4, not by 100 unless it is 2000).
  EXPECT_EQ(sv_days_in_month(2016, 2, 1, 28), 28);
  EXPECT_EQ(sv_days_in_month(2016, 2, 1, 29), 30);
  EXPECT_EQ(sv_days_in_month(2000, 2, 1, -1), 30);
  EXPECT_EQ(sv_days_in_month(2000, 2, 1, 28), 28);
  EXPECT_EQ(sv_days_in_month(1900, 2, 1, 28), 30);
  EXPECT_EQ(sv_days_in_month(2400, 2, 1, 28), 30);
  EXPECT_EQ(count_sv_days(0, 20160229, 101), 60);
  EXPECT_EQ(count_sv_days(0, 20160228, 101), 58);
  // A part starting later counts its calendar days; -1 ends with the month.
  EXPECT_EQ(sv_days_in_month(2015, 1, 15, -1), 17);
  EXPECT_EQ(sv_days_in_month(2015, 4, 10, 20), 11);
}

TEST(SvDays, PeriodsAcrossMonthsAndLeapYears) {
  const struct {
    int start, end, personengruppe, days;
  } cases[] = {
      {20150115, 20150131, 101, 17},  // a part of one month from a later day
      {20150101, 20150228, 101, 60},  // whole months count 30 each
      {0, 20151231, 101, 360},        // from January 1st: the whole year
      {0, 20150615, 118, 180},        // 118 and 205: whole months up to the end's month
      {20150310, 20150615, 205, 180}, {20150101, 20150115, 101, 15},  // from the 1st to an earlier day: that
                                                                      // day's number
      {20150201, 20150228, 101, 30},                                  // February is a whole month
      {20160201, 20160228, 101, 28},                                  // ... but not its 28th in a leap year
      {20160201, 20160229, 101, 30},  {20000201, 20000229, 101, 30},  // 2000 is a leap year
      {21000201, 21000228, 101, 30},                                  // 2100 is not
      {20150131, 20150201, 101, 2},                                   // one day of each month
      {20150116, 20150315, 101, 61},  // 16 days of January, February whole, 15 of March
      {20150101, 20151231, 101, 360}, {0, 20150228, 101, 60},        {0, 20150110, 101, 10},
  };
  for (const auto& c : cases)
    EXPECT_EQ(count_sv_days(c.start, c.end, c.personengruppe), c.days) << c.start << "-" << c.end;
}

TEST(SvDays, PartOfOneMonth) {
  EXPECT_EQ(sv_days_in_month(2015, 1, 1, -1), 30);
  EXPECT_EQ(sv_days_in_month(2015, 1, 1, 31), 30);
  EXPECT_EQ(sv_days_in_month(2015, 4, 1, 30), 30);
  EXPECT_EQ(sv_days_in_month(2015, 4, 1, 29), 29);
  EXPECT_EQ(sv_days_in_month(2015, 1, 31, -1), 1);
  EXPECT_EQ(sv_days_in_month(2015, 2, 10, -1), 19);
  EXPECT_EQ(sv_days_in_month(2016, 2, 10, -1), 20);
}

TEST(SvDays, MonthsOutsideTheYearHaveNoDays) {
  // Whatever a caller passes, no month outside 1-12 is looked up.
  EXPECT_EQ(sv_days_in_month(2015, 0, 1, -1), 0);
  EXPECT_EQ(sv_days_in_month(2015, 13, 1, -1), 0);
  EXPECT_EQ(sv_days_in_month(2015, -5, 1, 31), 0);
  EXPECT_EQ(count_sv_days(20151300, 20151315, 101), 0);
  // Dates no period holds are counted without a read outside the table.
  (void)count_sv_days(-1, -1, 101);
  (void)count_sv_days(20159999, 99999999, 101);
  (void)count_sv_days(0, 20151331, 101);
}

TEST(SvDays, SameYearMonth) {
  EXPECT_TRUE(same_year_month(20150101, 20150131));
  EXPECT_FALSE(same_year_month(20150131, 20150201));
  EXPECT_FALSE(same_year_month(20150115, 20160115));
}

}  // namespace
}  // namespace tvr::dua

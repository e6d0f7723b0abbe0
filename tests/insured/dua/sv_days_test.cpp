// The SV-day count of the DEUEV reports: every whole month counts 30 days.
#include "insured/dua/sv_days.h"

#include <gtest/gtest.h>

namespace tvr::dua {
namespace {

TEST(SvDays, CountOfAPeriod) {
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

// Months outside 1-12 never read past the month table: they count as the
// nearest month.
TEST(SvDays, MonthsOutsideTheYearStayInTheTable) {
  EXPECT_EQ(sv_days_in_month(2015, 0, 1, -1), 30);
  EXPECT_EQ(sv_days_in_month(2015, 13, 5, -1), sv_days_in_month(2015, 12, 5, -1));
  EXPECT_EQ(sv_days_in_month(2015, -7, 2, -1), sv_days_in_month(2015, 1, 2, -1));
  EXPECT_EQ(count_sv_days(0, 20151331, 101), count_sv_days(0, 20151231, 101));
  EXPECT_EQ(count_sv_days(20150001, 20150131, 101), 30);
  (void)count_sv_days(-1, -1, 101);
  (void)count_sv_days(20159999, 99999999, 101);
}

TEST(SvDays, SameYearMonth) {
  EXPECT_EQ(same_year_month(20150101, 20150131), 1);
  EXPECT_EQ(same_year_month(20150131, 20150201), 0);
  EXPECT_EQ(same_year_month(20140115, 20150115), 0);
}

}  // namespace
}  // namespace tvr::dua

#include "insured/dua/sv_days.h"

#include "core/dates.h"

namespace tvr::dua {
namespace {

constexpr int kWholeMonth = 30;
constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The leap rule of the day count: a year divisible by 4, unless it is divisible
// by 100 and is not 2000.
constexpr bool sv_leap_year(int year) noexcept { return year % 4 == 0 && (year % 100 != 0 || year == 2000); }

// The calendar length of the month; 0 for a month outside 1-12.
int month_length(int year, int month) noexcept {
  if (month < 1 || month > 12) return 0;
  return kMonthDays[month - 1] + (month == 2 && sv_leap_year(year) ? 1 : 0);
}

// The days of the end's month up to the end: 30 when it is the month's last day.
int days_up_to(int end) noexcept {
  return day_of(end) == month_length(year_of(end), month_of(end)) ? kWholeMonth : day_of(end);
}

}  // namespace

int sv_days_in_month(int year, int month, int first_day, int last_day) noexcept {
  const int length = month_length(year, month);
  if (length == 0) return 0;
  const int last = last_day == -1 ? length : last_day;
  if (first_day == 1) return last == length ? kWholeMonth : last;
  return last - first_day + 1;
}

int count_sv_days(int start, int end, int personengruppe) noexcept {
  if (personengruppe == 118 || personengruppe == 205) return kWholeMonth * month_of(end);
  if (start == 0) return kWholeMonth * (month_of(end) - 1) + days_up_to(end);
  if (same_year_month(start, end))
    return sv_days_in_month(year_of(end), month_of(end), day_of(start), day_of(end));
  const int start_month_rest = sv_days_in_month(year_of(start), month_of(start), day_of(start), -1);
  return kWholeMonth * month_of(end) + days_up_to(end) - kWholeMonth -
         (kWholeMonth * month_of(start) - start_month_rest);
}

}  // namespace tvr::dua

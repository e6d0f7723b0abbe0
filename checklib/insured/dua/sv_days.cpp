#include "insured/dua/sv_days.h"

#include "core/dates.h"

namespace tvr::dua {
namespace {

constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The leap years of the day count: divisible by 4, and not by 100 unless 2000.
constexpr bool sv_leap_year(int year) noexcept { return year % 4 == 0 && (year % 100 != 0 || year == 2000); }

constexpr int clamp_month(int month) noexcept { return month < 1 ? 1 : (month > 12 ? 12 : month); }

int month_length(int year, int month) noexcept {
  const int m = clamp_month(month);
  return kMonthDays[m - 1] + (m == 2 && sv_leap_year(year) ? 1 : 0);
}

// The end day as counted: 30 when it is the month's last day.
int counted_end_day(int end) noexcept {
  const int day = day_of(end);
  return day == month_length(year_of(end), month_of(end)) ? 30 : day;
}

}  // namespace

int sv_days_in_month(int year, int month, int first_day, int last_day) noexcept {
  const int length = month_length(year, month);
  const int last = last_day == -1 ? length : last_day;
  if (first_day == 1) return last == length ? 30 : last;
  return last - first_day + 1;
}

int count_sv_days(int start, int end, int personengruppe) noexcept {
  const int end_month = clamp_month(month_of(end));
  if (personengruppe == 118 || personengruppe == 205) return 30 * end_month;
  if (start == 0) return 30 * (end_month - 1) + counted_end_day(end);
  const int start_month = clamp_month(month_of(start));
  if (same_year_month(start, end))
    return sv_days_in_month(year_of(start), start_month, day_of(start), day_of(end));
  const int start_month_days = sv_days_in_month(year_of(start), start_month, day_of(start), -1);
  return 30 * end_month + counted_end_day(end) - 30 - (30 * start_month - start_month_days);
}

int same_year_month(int a, int b) noexcept { return a / 100 == b / 100 ? 1 : 0; }

}  // namespace tvr::dua

/*
 * Parses date and time text and shifts dates, held as ints in which one year is 10000 and one day
 * is 1, built and split through make_date, year_of, month_of and day_of. split_date turns a
 * format's characters into year, month and day, and the parse functions validate those numbers,
 * answering -1 when invalid, with variants that give 0 for an all-zero field or accept a day of 0.
 * Day and month-end shifts step through real month lengths, while the year shifts add or subtract
 * multiples of 10000 and leave month and day as they are.
 */
#include "core/dates.h"

namespace tvr {
namespace {

constexpr int kMonthLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// A character's digit value as the published rules compute it: the byte as a
// signed char minus '0', so a non-digit simply yields a value out of range.
constexpr int digit(char c) noexcept { return static_cast<signed char>(c) - '0'; }

// Two characters as a number, e.g. "07" gives 7; a blank counts as -16, so "1 " gives -6.
constexpr int two(const char* p) noexcept { return digit(p[0]) * 10 + digit(p[1]); }
constexpr int four(const char* p) noexcept { return two(p) * 100 + two(p + 2); }

// Keeps kMonthLength indexing in range for months read from bad text; month_length answers for
// January when given month 0 and for December when given month 13.
constexpr int clamp_month(int month) noexcept { return month < 1 ? 1 : (month > 12 ? 12 : month); }

int month_length(int year, int month) noexcept {
  const int m = clamp_month(month);
  return (m == 2 && is_leap_year(year)) ? 29 : kMonthLength[m - 1];
}

// The last day of the month `delta` months after the date's month (a month
// below 1 counts as January).
int month_end_after(int date, int delta) noexcept {
  int year = year_of(date);
  int month = month_of(date);
  if (month < 1) month = 1;
  // Example: 20231115 with delta 3 gives month 14, wrapped to February 2024, a leap year, so the
  // result is 20240229.
  month += delta;
  while (month > 12) {
    month -= 12;
    ++year;
  }
  return make_date(year, month, month_length(year, month));
}

// The last day of the same month `years` years earlier.
int month_end_years_back(int date, int years) noexcept {
  int month = month_of(date);
  if (month < 1) month = 1;
  // Example: 20240215 with 65 years gives February 1959 and so 19590228.
  const int year = year_of(date) - years;
  return make_date(year, month, month_length(year, month));
}

bool date_valid(int year, int month, int day) noexcept {
  return year >= 1850 && month >= 1 && month <= 12 && day >= 1 && day <= month_length(year, month);
}

// Number of characters that a date format reads.
constexpr int format_width(int format) noexcept {
  return (format == kDateYm || format == kDateYymmdd) ? 6 : 8;
}

}  // namespace

void split_date(const char* text, int* year, int* month, int* day, int format) noexcept {
  int y = 0, m = 0, d = 0;
  switch (format) {
    case kDateYmd:
      y = four(text);
      m = two(text + 4);
      d = two(text + 6);
      break;
    case kDateYm:
      y = four(text);
      m = two(text + 4);
      d = 0;
      break;
    case kDateYymmdd:
      y = two(text);
      // Two-digit years 00-29 become 2000-2029 and 30-99 become 1930-1999: "291231" gives 2029 and
      // "300101" gives 1930.
      y += y < 30 ? 2000 : 1900;
      m = two(text + 2);
      d = two(text + 4);
      break;
    // Any other format value reads ddmmyyyy.
    default:
      d = two(text);
      m = two(text + 2);
      y = four(text + 4);
      break;
  }
  if (year) *year = y;
  if (month) *month = m;
  if (day) *day = d;
}

int parse_date(const char* text, int format) noexcept {
  int y = 0, m = 0, d = 0;
  split_date(text, &y, &m, &d, format);
  // A year-month date gets day 0 and needs no day check.
  if (format == kDateYm) return (y >= 1850 && m >= 1 && m <= 12) ? make_date(y, m, 0) : -1;
  return date_valid(y, m, d) ? make_date(y, m, d) : -1;
}

int parse_date_or_zero(const char* text, int format) noexcept {
  const int width = format_width(format);
  bool zeros = true;
  // Only the characters the format reads are tested, so "000000" in kDateYm gives 0 rather than
  // the -1 that parse_date would give for year 0.
  for (int i = 0; i < width && zeros; ++i) zeros = text[i] == '0';
  return zeros ? 0 : parse_date(text, format);
}

int parse_date_day_zero(const char* text, int format) noexcept {
  int y = 0, m = 0, d = 0;
  split_date(text, &y, &m, &d, format);
  // A day of 0 is taken as a date without day, and then month 0 is accepted too: "20230000" gives
  // make_date(2023, 0, 0).
  if (d == 0) return (y >= 1850 && m >= 0 && m <= 12) ? make_date(y, m, 0) : -1;
  return date_valid(y, m, d) ? make_date(y, m, d) : -1;
}

int parse_time(const char* text) noexcept {
  const int h = two(text), m = two(text + 2), s = two(text + 4);
  if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) return -1;
  // The result is hhmmss as one number: "083005" gives 83005.
  return h * 10000 + m * 100 + s;
}

int days_in_month(int date) noexcept { return month_length(year_of(date), month_of(date)); }

int date_plus_1_day(int date) noexcept {
  const int year = year_of(date), month = month_of(date), day = day_of(date);
  // Only a month end changes the month: 20240228 gives 20240229, and 20231231 gives 20240101.
  if (day < days_in_month(date)) return date + 1;
  if (month >= 12) return make_date(year + 1, 1, 1);
  return make_date(year, month + 1, 1);
}

int date_plus_31_days(int date) noexcept {
  // Steps day by day, so month ends roll over: 20240131 gives 20240302.
  for (int i = 0; i < 31; ++i) date = date_plus_1_day(date);
  return date;
}

int date_plus_1_month(int date) noexcept { return months_later(date, 1); }
int date_plus_2_months(int date) noexcept { return months_later(date, 2); }
int date_plus_3_months(int date) noexcept { return months_later(date, 3); }
int date_minus_1_month(int date) noexcept { return months_later(date, -1); }
int date_minus_2_months(int date) noexcept { return months_later(date, -2); }
int date_minus_3_months(int date) noexcept { return months_later(date, -3); }
int date_minus_6_months(int date) noexcept { return months_later(date, -6); }

int month_end_plus_1_month(int date) noexcept { return month_end_after(date, 1); }
int month_end_plus_3_months(int date) noexcept { return month_end_after(date, 3); }
int month_end_plus_5_months(int date) noexcept { return month_end_after(date, 5); }

// Adding 20000 raises the year by two with month and day unchanged: 20230515 gives 20250515.
int date_plus_2_years(int date) noexcept { return date + 20000; }
int date_plus_5_years(int date) noexcept { return date + 50000; }
// Always 31 December two years on: 20230515 gives 20251231.
int year_end_plus_2_years(int date) noexcept { return make_date(year_of(date) + 2, 12, 31); }

// Each subtracts whole years as multiples of 10000, keeping month and day:
// date_minus_65_years(20240315) gives 19590315.
int date_minus_1_year(int date) noexcept { return date - 10000; }
int date_minus_5_years(int date) noexcept { return date - 50000; }
int date_minus_10_years(int date) noexcept { return date - 100000; }
int date_minus_14_years(int date) noexcept { return date - 140000; }
int date_minus_15_years(int date) noexcept { return date - 150000; }
int date_minus_16_years(int date) noexcept { return date - 160000; }
int date_minus_17_years(int date) noexcept { return date - 170000; }
int date_minus_50_years(int date) noexcept { return date - 500000; }
int date_minus_55_years(int date) noexcept { return date - 550000; }
int date_minus_58_years(int date) noexcept { return date - 580000; }
int date_minus_65_years(int date) noexcept { return date - 650000; }
int date_minus_67_years(int date) noexcept { return date - 670000; }
int date_minus_90_years(int date) noexcept { return date - 900000; }
int date_minus_100_years(int date) noexcept { return date - 1000000; }
int date_minus_150_years(int date) noexcept { return date - 1500000; }

// Unlike date_minus_65_years, these end on the last day of the month: 20240315 gives 19590331.
int month_end_minus_65_years(int date) noexcept { return month_end_years_back(date, 65); }
int month_end_minus_67_years(int date) noexcept { return month_end_years_back(date, 67); }

}  // namespace tvr

// Dates and times of record fields as plain integers.
//
// A date is year * 10000 + month * 100 + day (20160229), a month integer has
// day 0 (20160200), a time is hour * 10000 + minute * 100 + second. Date
// windows of the check rules are plain integer comparisons against these.
//
// The date offsets are deliberately naive: they move the month or year and keep
// the day, so 20150131 plus one month is 20150231. The rules only compare the
// results, and the published rules were written against exactly this
// arithmetic; never replace it with a calendar library.
#ifndef TVR_CORE_DATES_H
#define TVR_CORE_DATES_H

#include <cstdint>

#include "core/text.h"

namespace tvr {

// Layouts of a date field, chosen by a format number.
enum DateFormat : int {
  kDateYmd = 1,    // JJJJMMTT, 8 characters
  kDateDmy = 2,    // TTMMJJJJ, 8 characters (also every unknown format number)
  kDateYm = 3,     // JJJJMM, 6 characters; the day is 0
  kDateYymmdd = 4  // JJMMTT, 6 characters; a year below 30 is 20JJ, else 19JJ
};

// Takes year, month and day from their positions; no digit test (callers test
// the field with is_numeric first).
void split_date(const char* text, int* year, int* month, int* day, int format) noexcept;

// The date integer of a valid date (year from 1850, month 1-12, day within the
// month), else -1. Format 3 gives the month integer once year and month are
// valid.
int parse_date(const char* text, int format) noexcept;

// 0 when the date characters are all '0', else as parse_date.
int parse_date_or_zero(const char* text, int format) noexcept;

// As parse_date, but a day of 0 is accepted (with a month of 0 to 12) and gives
// the month integer.
int parse_date_day_zero(const char* text, int format) noexcept;

// The time integer of six characters HHMMSS when valid, else -1; no digit test.
int parse_time(const char* text) noexcept;

// Gregorian leap year.
constexpr bool is_leap_year(int year) noexcept {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The number of days of the date's month. A month below 1 counts as January,
// one above 12 as December, so that no value reads outside the month table.
int days_in_month(int date) noexcept;

// A JJJJMMTT field of eight characters read as one word, for the record
// checks that read many dates: -1 when a character is not a digit, else
// exactly parse_date(text, kDateYmd) (ymd_digits_date) or
// parse_date_or_zero(text, kDateYmd) (ymd_digits_date_or_zero). The eight
// digits' value already is the date integer, so only its validity is tested.
// The test on the date integer with its month and day already at hand (a
// year from 1850 is a value from 18500000); the year is divided out only for
// the 29th of February.
constexpr bool ymd_parts_valid(int value, int month, int day) noexcept {
  if (value < 18500000 || month < 1 || month > 12 || day < 1) return false;
  if (day <= 28) return true;
  if (month == 2) return day == 29 && is_leap_year(value / 10000);
  return day <= ((month == 4 || month == 6 || month == 9 || month == 11) ? 30 : 31);
}
constexpr bool ymd_value_valid(int value) noexcept {
  return ymd_parts_valid(value, value / 100 % 100, value % 100);
}
// The date of a JJJJMMTT word of digits, -1 when it is no valid date: month
// and day come from the lanes of its digit pairs, so that the test needs no
// division of the date integer.
inline int ymd_word_date(std::uint64_t w) noexcept {
  const std::uint64_t pairs = words::digit_pairs(w);
  const int value = words::pairs_value(pairs);
  if constexpr (std::endian::native == std::endian::little) {
    const int month = static_cast<int>((pairs >> 32) & 0xFF), day = static_cast<int>(pairs >> 48);
    return ymd_parts_valid(value, month, day) ? value : -1;
  } else {
    return ymd_value_valid(value) ? value : -1;
  }
}
[[gnu::always_inline]] inline int ymd_digits_date(const char* text) noexcept {
  const std::uint64_t w = words::load(text);
  if (!words::all_digits(w)) return -1;
  return ymd_word_date(w);
}
// The time of the first six bytes of a word of digits (HHMMSS; the other two
// bytes are not read), -1 when it is no valid time: exactly parse_time of
// those digits, the hours, minutes and seconds taken from the lanes of the
// digit pairs.
inline int hms_word_time(std::uint64_t w) noexcept {
  int hours, minutes, seconds;
  if constexpr (std::endian::native == std::endian::little) {
    const std::uint64_t pairs = words::digit_pairs(w);
    hours = static_cast<int>(pairs & 0xFF);
    minutes = static_cast<int>((pairs >> 16) & 0xFF);
    seconds = static_cast<int>((pairs >> 32) & 0xFF);
  } else {
    const auto digit = [w](int i) { return static_cast<int>((w >> (56 - 8 * i)) & 0xFF) - '0'; };
    hours = digit(0) * 10 + digit(1);
    minutes = digit(2) * 10 + digit(3);
    seconds = digit(4) * 10 + digit(5);
  }
  if (hours > 23 || minutes > 59 || seconds > 59) return -1;
  return hours * 10000 + minutes * 100 + seconds;
}
// Zeros, the common answer of an optional date, are told at once.
[[gnu::always_inline]] inline int ymd_digits_date_or_zero(const char* text) noexcept {
  const std::uint64_t w = words::load(text);
  if (w == words::kDigitHigh) return 0;
  if (!words::all_digits(w)) return -1;
  return ymd_word_date(w);
}

// Parts of a date integer.
// The processing dates in which a rule is in force: from `from` (inclusive)
// and before `before` (exclusive). Cut-offs are named constants of the module
// that states them, for example
//   inline constexpr DateWindow kDbmeKldb2010{20111201};
//   if (kDbmeKldb2010.holds(c.date)) ...
struct DateWindow {
  int from = 0;
  int before = 100000000;
  constexpr bool holds(int date) const noexcept { return date >= from && date < before; }
};

constexpr int year_of(int date) noexcept { return date / 10000; }
constexpr int month_of(int date) noexcept { return date / 100 % 100; }
constexpr int day_of(int date) noexcept { return date % 100; }
constexpr int make_date(int year, int month, int day) noexcept {
  return year * 10000 + month * 100 + day;
}

// The date `months` months later (-12 < months < 12; negative: earlier), its
// day kept (not clamped to the month's length), in a few additions: the month
// moves by the hundreds, and a month run past December or before January
// carries into the year.
constexpr int months_later(int date, int months) noexcept {
  constexpr int kYearCarry = 10000 - 12 * 100;  // December + 1 is January of the next year
  const int month = month_of(date) + months;
  const int carry = month > 12 ? kYearCarry : (month < 1 ? -kYearCarry : 0);
  return date + 100 * months + carry;
}

// ---- date offsets ----------------------------------------------------------
int date_plus_1_day(int date) noexcept;
int date_plus_31_days(int date) noexcept;
int date_plus_1_month(int date) noexcept;
int date_plus_2_months(int date) noexcept;
int date_plus_3_months(int date) noexcept;
int month_end_plus_1_month(int date) noexcept;
int month_end_plus_3_months(int date) noexcept;
int month_end_plus_5_months(int date) noexcept;
int date_plus_2_years(int date) noexcept;
int date_plus_5_years(int date) noexcept;
int year_end_plus_2_years(int date) noexcept;
int date_minus_1_month(int date) noexcept;
int date_minus_2_months(int date) noexcept;
int date_minus_3_months(int date) noexcept;
int date_minus_6_months(int date) noexcept;
int date_minus_1_year(int date) noexcept;
int date_minus_5_years(int date) noexcept;
int date_minus_10_years(int date) noexcept;
int date_minus_14_years(int date) noexcept;
int date_minus_15_years(int date) noexcept;
int date_minus_16_years(int date) noexcept;
int date_minus_17_years(int date) noexcept;
int date_minus_50_years(int date) noexcept;
int date_minus_55_years(int date) noexcept;
int date_minus_58_years(int date) noexcept;
int date_minus_65_years(int date) noexcept;
int date_minus_67_years(int date) noexcept;
int date_minus_90_years(int date) noexcept;
int date_minus_100_years(int date) noexcept;
int date_minus_150_years(int date) noexcept;
int month_end_minus_65_years(int date) noexcept;
int month_end_minus_67_years(int date) noexcept;

// ---- date windows ----------------------------------------------------------
// The rules say "from", "until", "before" and "after" a cut-off date; these
// helpers read the same way at the call site.
constexpr bool from(int date, int cutoff) noexcept { return date >= cutoff; }
constexpr bool until(int date, int cutoff) noexcept { return date <= cutoff; }
constexpr bool before(int date, int cutoff) noexcept { return date < cutoff; }
constexpr bool after(int date, int cutoff) noexcept { return date > cutoff; }
// first <= date <= last
constexpr bool within(int date, int first, int last) noexcept {
  return date >= first && date <= last;
}

}  // namespace tvr

#endif

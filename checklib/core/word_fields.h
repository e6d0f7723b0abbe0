// Short digit fields and date fields read with one word load: the field's
// digit test and value at once, instead of a byte loop and a parse after it.
// For fields that lie inside a larger view (a block read through a PaddedView):
// the eight bytes from the field's start must all be readable.
#ifndef TVR_CORE_WORD_FIELDS_H
#define TVR_CORE_WORD_FIELDS_H

#include <cstdint>

#include "core/dates.h"
#include "core/field_scan.h"
#include "core/text.h"

namespace tvr {
namespace words {

// The high bit of every byte of the word that is no digit '0'-'9' (each byte
// answers for itself, unlike all_digits): 0 when all eight are digits.
constexpr std::uint64_t non_digit_bytes(std::uint64_t w) noexcept {
  return kHighBits & ~scan::ascii_digit_bits(w);
}

}  // namespace words

// The value of the n-digit field at p (1 <= n <= 8), -1 when one of its bytes
// is not a digit; reads the eight bytes from p (see above).
inline int short_digits_value(const char* p, int n) noexcept {
  const std::uint64_t w = words::digits_to_end(words::load(p), n);
  return words::all_digits(w) ? words::eight_digits_value(w) : -1;
}

// The date of an eight-digit value JJJJMMTT when it is a valid date (year from
// 1850, month 1-12, day within the month), else -1: parse_date of the digits.
constexpr int valid_ymd_date(int digits) noexcept {
  constexpr int kMonthLength[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int year = year_of(digits);
  const int month = month_of(digits);
  const int day = day_of(digits);
  if (year < 1850 || month < 1 || month > 12 || day < 1) return -1;
  const int length = kMonthLength[month] + (month == 2 && is_leap_year(year) ? 1 : 0);
  return day <= length ? digits : -1;
}

}  // namespace tvr

#endif

// Digit fields, amounts in cents and the yearly contribution ceilings.
//
// Numeric fields are fixed-width digit strings (never NUL-terminated). Amounts
// are whole cents in ints; every limit is computed in 64-bit integers, and
// integer divisions truncate. The yearly tables hold cents (pfennigs for the DM
// tables) per year, west and east; a year outside a table reads its first or
// last row.
#ifndef TVR_CORE_NUMBERS_H
#define TVR_CORE_NUMBERS_H

#include <cstdint>

#include "core/text.h"

namespace tvr {

// ---- digit fields -------------------------------------------------------------
// The decimal value of the digits; -1 when a character is not a digit; 0 for
// length 0 (a negative length and a null text read as length 0). A value
// above INT_MAX (ten or more significant digits) answers INT_MAX: still a
// number, too large for any rule, and never wrapped. Inline for the fields of
// up to nine digits (which never reach INT_MAX; four to eight in one word);
// longer ones, a null text and a length of 0 or less go to digits_to_int_wide.
// Always inlined: a layout's field has a constant width, so the tests on the
// length fold away at each call.
int digits_to_int_wide(const char* text, int length) noexcept;
[[gnu::always_inline]] inline int digits_to_int(const char* text, int length) noexcept {
  if (!text || length <= 0 || length > 9) return digits_to_int_wide(text, length);
  // Zeros, the common value of an optional amount, are told at once.
  if (length == 8) {  // a date field: eight digits at once
    const std::uint64_t w = words::load(text);
    if (w == words::kDigitHigh) return 0;
    return words::all_digits(w) ? words::eight_digits_value(w) : -1;
  }
  if (length >= 4 && length <= 7) {  // in one word behind leading zeros
    const std::uint64_t w = words::digits_to_end(words::load_short(text, length), length);
    if (w == words::kDigitHigh) return 0;
    return words::all_digits(w) ? words::eight_digits_value(w) : -1;
  }
  int value = 0;
  for (int i = 0; i < length; ++i) {
    const unsigned digit = static_cast<unsigned char>(text[i]) - static_cast<unsigned>('0');
    if (digit > 9) return -1;
    value = value * 10 + static_cast<int>(digit);
  }
  return value;
}

// The same in 64 bits; a value above INT64_MAX answers INT64_MAX.
std::int64_t digits_to_int64(const char* text, int length) noexcept;

// digits_to_int64 of the characters after the first, negated when the first
// character is '-' (any other first character counts as a plus sign). A
// non-digit after the first character answers -1, not negated. Length 0 or 1
// answers 0.
std::int64_t signed_digits_to_int64(const char* text, int length) noexcept;

// The digits' value divided by 10 to the power decimals, plus 0.00001 when the
// value is not zero, so that a later truncation to cents is safe; -1.0 when a
// character is not a digit. A negative decimals counts as 0.
double digits_to_decimal(const char* text, int length, int decimals) noexcept;

// To the nearest cent, halves away from zero (with a margin of 0.00001 cent).
double round_to_cents(double x) noexcept;

// ---- yearly tables ----------------------------------------------------------------
// The pension and unemployment insurance ceiling (RV/ALV) of the year in cents:
// the euro table when euro is non-zero, else the DM table; the east value when
// east is non-zero.
std::int64_t annual_rv_ceiling(int year, int east, int euro) noexcept;
// The same from the miners' pension insurance (KnRV) tables.
std::int64_t annual_knrv_ceiling(int year, int east, int euro) noexcept;
// The same from the reference-value (Bezugsgroesse) tables.
std::int64_t annual_bezugsgroesse(int year, int east, int euro) noexcept;
// The health insurance ceiling (KV) of the year: from 2001 one value for the
// whole country, 1994-2000 west or east (earlier years take 1994).
std::int64_t annual_kv_ceiling(int year, int east) noexcept;
// The general pension contribution rate of the year in tenths of a per cent
// (years up to 1992 take 1992's 177, years after the table its last rate).
int rv_contribution_rate(int year) noexcept;

// ---- amount against the pro-rata limit of a period of days -------------------------
// Each answers 1 when the amount is greater than the limit (an amount equal to
// the limit passes), else 0.

// The reference value of the days (DBME).
int exceeds_bezugsgroesse(int amount, int days, int year, int east, int euro) noexcept;
// 80 per cent of the reference value of the days (DBME).
int exceeds_bezugsgroesse_80(int amount, int days, int year, int east, int euro) noexcept;
// The health insurance limit of the period, with the marginal-employment
// limits of the person groups 109 and 209 (DBKV).
int exceeds_kv_ceiling(int amount, int days, int year, int east, int personengruppe) noexcept;
// The pension insurance limit of the period; the miners' ceiling for the
// miners' insurer (Betriebsnummer 98000000-98099999, or written with seven
// digits 9800000-9899999); person groups 109 and 209 by year and processing
// date (DBEZ, DBKV, DBME).
int exceeds_rv_ceiling(int amount, int days, int year, int east, int euro, int personengruppe,
                       int betriebsnummer, int date) noexcept;
// The largest possible employee share of the pension contribution of the
// period (DBEZ).
int exceeds_contribution_share(int amount, int days, int year, int east, int euro) noexcept;

}  // namespace tvr

#endif

// A date moved by whole months with its day kept, as date_plus_1_month and its
// kin compute it (no clamping of the day), in a few additions: the month moves
// by the hundreds, and a month run past December or before January carries
// into the year. The same value as those helpers for every date integer.
#ifndef TVR_CORE_MONTH_SHIFT_H
#define TVR_CORE_MONTH_SHIFT_H

#include "core/dates.h"

namespace tvr {

// The date `months` months later (-12 < months < 12; negative: earlier).
constexpr int months_later(int date, int months) noexcept {
  constexpr int kYearCarry = 10000 - 12 * 100;  // December + 1 is January of the next year
  const int month = month_of(date) + months;
  const int carry = month > 12 ? kYearCarry : (month < 1 ? -kYearCarry : 0);
  return date + 100 * months + carry;
}

}  // namespace tvr

#endif

// Field readings the ELENA block checks share: signs, J/N marks and the date
// fields that hold a date or eight zeros for none.
#ifndef TVR_INSURED_ELENA_BLOCK_FIELDS_H
#define TVR_INSURED_ELENA_BLOCK_FIELDS_H

#include "core/dates.h"
#include "core/record_view.h"

namespace tvr::elena {

// A sign field: blank, "+" or "-".
constexpr bool is_sign(char c) noexcept { return c == ' ' || c == '+' || c == '-'; }
// A J/N mark that may also be left blank.
constexpr bool is_jn_or_blank(char c) noexcept { return c == 'J' || c == 'N' || c == ' '; }
// The same with "U" (not known).
constexpr bool is_jnu_or_blank(char c) noexcept { return is_jn_or_blank(c) || c == 'U'; }

// A date field JJJJMMTT: the date, 0 for eight zeros, -1 when not digits or
// no valid date.
inline int read_date_or_zeros(const FieldBytes& f) noexcept {
  return f.numeric() ? parse_date_or_zero(f, kDateYmd) : -1;
}
// A date field that must hold a date: the date, -1 when not digits or no
// valid date (eight zeros included).
inline int read_date(const FieldBytes& f) noexcept { return f.numeric() ? parse_date(f, kDateYmd) : -1; }

// A one-digit field: its value, -1 when it is no digit.
constexpr int digit_of(char c) noexcept { return c >= '0' && c <= '9' ? c - '0' : -1; }

}  // namespace tvr::elena

#endif

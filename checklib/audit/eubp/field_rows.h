// Fixed layouts of the euBP payroll record and its blocks as rows of data:
// each row names a field's offset, width, rule and codes, and one loop walks
// a table of rows in order. The two versions of a layout (VERNR 03 and 04)
// are two tables, not two routines.
#ifndef TVR_AUDIT_EUBP_FIELD_ROWS_H
#define TVR_AUDIT_EUBP_FIELD_ROWS_H

#include "audit/eubp/fields.h"
#include "core/frame.h"
#include "core/framing.h"

namespace tvr::eubp {

// The rule of a row.
enum class RowRule : unsigned char {
  signed_amount,    // sign byte (code), then width-1 bytes in `form` (code2)
  digits,           // all digits
  digits_or_blank,  // all digits or all blank
  blank,            // all blank
  not_blank,        // not all blank
  one_of,           // one byte out of `chars`
  month,            // two digits (else code), 01 to 12 (else code2)
  stamp,            // 20 digits (else code), a date (code2) and a time (code3)
  pair_empty,       // the amounts at offset and offset+11 both blank or zeros: code
};

struct FieldRow {
  int offset;
  int width;
  RowRule rule;
  int code;
  int code2 = kNoCode;
  AmountForm form = AmountForm::digits;
  const char* chars = nullptr;
  int code3 = kNoCode;
};

// The rows of a layout stand in field order, none overlapping the one before,
// and all inside the layout's `length`.
template <std::size_t N>
constexpr bool rows_chain(const FieldRow (&rows)[N], int length) noexcept {
  int end = 0;
  for (const FieldRow& r : rows) {
    if (r.rule == RowRule::pair_empty) {
      if (r.offset + 22 > length) return false;
      continue;
    }
    if (r.offset < end || r.width <= 0) return false;
    end = r.offset + r.width;
  }
  return end <= length;
}

// Row makers, so that a table reads as the layout does.
constexpr FieldRow amount(int offset, AmountForm form, int sign_code, int amount_code, int width = 11) noexcept {
  return {offset, width, RowRule::signed_amount, sign_code, amount_code, form};
}
constexpr FieldRow digits(int offset, int width, int code) noexcept { return {offset, width, RowRule::digits, code}; }
constexpr FieldRow digits_or_blank(int offset, int width, int code) noexcept {
  return {offset, width, RowRule::digits_or_blank, code};
}
constexpr FieldRow blank(int offset, int width, int code) noexcept { return {offset, width, RowRule::blank, code}; }
constexpr FieldRow not_blank(int offset, int width, int code) noexcept {
  return {offset, width, RowRule::not_blank, code};
}
constexpr FieldRow one_of(int offset, const char* chars, int code) noexcept {
  return {offset, 1, RowRule::one_of, code, kNoCode, AmountForm::digits, chars};
}
constexpr FieldRow month(int offset, int not_digits, int out_of_range) noexcept {
  return {offset, 2, RowRule::month, not_digits, out_of_range};
}
constexpr FieldRow stamp(int offset, int not_digits, int bad_date, int bad_time) noexcept {
  return {offset, 20, RowRule::stamp, not_digits, bad_date, AmountForm::digits, nullptr, bad_time};
}
constexpr FieldRow pair_empty(int offset, int code) noexcept { return {offset, 22, RowRule::pair_empty, code}; }

inline constexpr AmountForm kDigits = AmountForm::digits;
inline constexpr AmountForm kDigitsOrBlank = AmountForm::digits_or_blank;
inline constexpr AmountForm kZeros = AmountForm::zeros;

// The byte is one of `chars` (a NUL byte never is). The lists hold a few
// bytes: a loop the compiler inlines costs less than a library call.
constexpr bool byte_in(const char* chars, char c) noexcept {
  for (; *chars != '\0'; ++chars)
    if (*chars == c) return true;
  return false;
}

// Walks `count` rows over the bytes at `base` (which hold every row's bytes);
// each error is recorded and the walk goes on. Answers the count, 9 at the
// ninth error.
int check_rows(CheckState& st, const char* base, const FieldRow* rows, int count) noexcept;

template <std::size_t N>
int check_rows(CheckState& st, const char* base, const FieldRow (&rows)[N]) noexcept {
  return check_rows(st, base, rows, static_cast<int>(N));
}

}  // namespace tvr::eubp

#endif

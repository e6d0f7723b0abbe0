// Field rules that the groups and blocks of several euBP data records judge
// alike, each with the record's own codes: a date, a date or blank, an
// establishment number with its seven blanks, the change stamp of a group,
// a signed amount.
#ifndef TVR_AUDIT_EUBP_GROUP_FIELDS_H
#define TVR_AUDIT_EUBP_GROUP_FIELDS_H

#include "core/betriebsnummer.h"
#include "core/dates.h"
#include "core/frame.h"
#include "core/framing.h"
#include "core/record_view.h"

namespace tvr::eubp {

// A date JJJJMMTT: digits, else `not_numeric`; a valid date, else `invalid`.
// Answers the count, 9 at the ninth error.
inline int check_date_field(CheckState& st, FieldBytes date, int not_numeric, int invalid) noexcept {
  if (!date.numeric()) return record_error(st, not_numeric);
  if (parse_date(date, kDateYmd) < 0) return record_error(st, invalid);
  return st.count;
}

// A date JJJJMMTT or blank: as check_date_field, a blank field passing.
inline int check_date_or_blank(CheckState& st, FieldBytes date, int not_numeric, int invalid) noexcept {
  if (date.blank()) return st.count;
  return check_date_field(st, date, not_numeric, invalid);
}

// Every byte a digit, or every byte a blank.
inline bool digits_or_blank(FieldBytes field) noexcept { return field.numeric() || field.blank(); }

// An establishment number of eight digits that check_betriebsnummer takes in
// prefix mode 2 (no date).
inline bool valid_establishment_number(FieldBytes eight) noexcept {
  return read_betriebsnummer(eight).valid(kBbnrOrdinaryPrefix, 0);
}

// An establishment number field of 15 bytes: the number and 7 blanks.
inline bool valid_establishment_field(FieldBytes fifteen) noexcept {
  return valid_establishment_number(fifteen.part(kNumberField.number)) && fifteen.part(kNumberField.tail).blank();
}

// The change stamp of a group (date, time, six digits; kStamp): 20 digits,
// else `not_numeric` and nothing more; a valid date, else `invalid_date`; a
// valid time, else `invalid_time`. Answers the count, 9 at the ninth error.
inline int check_change_stamp(CheckState& st, FieldBytes stamp, int not_numeric, int invalid_date,
                              int invalid_time) noexcept {
  const CreationStamp read = read_creation_stamp(stamp);
  if (!read.digits) return record_error(st, not_numeric);
  if (read.date < 0) TVR_RECORD(st, invalid_date);
  if (read.time < 0) TVR_RECORD(st, invalid_time);
  return st.count;
}

// A signed amount: a sign byte (blank, "+" or "-") and the amount behind it.
struct SignedAmountLayout {
  Field sign{0, 1};
  Field amount{1, 11};
};
inline constexpr SignedAmountLayout kSignedAmount{};
inline constexpr int kSignedAmountLength = 12;
static_assert(fields_chain(kSignedAmount, kSignedAmountLength));

// The rules an amount is held to.
enum class AmountRule : unsigned char {
  digits,           // every byte a digit
  digits_or_blank,  // every byte a digit, or every byte a blank
  zeros,            // every byte "0"
};

inline bool amount_zeros(FieldBytes amount) noexcept {
  for (int i = 0; i < amount.width; ++i)
    if (amount.ch(i) != '0') return false;
  return true;
}

inline bool amount_passes(FieldBytes amount, AmountRule rule) noexcept {
  switch (rule) {
    case AmountRule::digits: return amount.numeric();
    case AmountRule::digits_or_blank: return digits_or_blank(amount);
    case AmountRule::zeros: return amount_zeros(amount);
  }
  return false;
}

// A signed amount at `field` (the sign and an amount of field.width - 1
// bytes): a sign other than blank, "+" or "-" records `sign_code`, an amount
// that misses its rule `amount_code`. Answers the count, 9 at the ninth error.
inline int check_signed_amount(CheckState& st, FieldBytes field, AmountRule rule, int sign_code,
                               int amount_code) noexcept {
  const char sign = field.ch(0);
  if (sign != ' ' && sign != '+' && sign != '-') TVR_RECORD(st, sign_code);
  if (!amount_passes(FieldBytes{field.data + 1, field.width - 1}, rule)) TVR_RECORD(st, amount_code);
  return st.count;
}

// A UV-Grund of three bytes: blank, or one of A07, A08, A09, B01 to B06,
// B09, C01, C06.
inline bool uv_grund_listed(FieldBytes key) noexcept {
  if (key.blank()) return true;
  constexpr const char* kListed[] = {"A07", "A08", "A09", "B01", "B02", "B03", "B04", "B05", "B06", "B09", "C01", "C06"};
  for (const char* listed : kListed)
    if (key.equals_bytes(listed)) return true;
  return false;
}

}  // namespace tvr::eubp

#endif

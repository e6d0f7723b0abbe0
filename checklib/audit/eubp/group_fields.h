// Field rules that the groups and blocks of the euBP records with data
// blocks judge alike, each with the record's own codes, beside the module's
// rules of fields.h: a date or blank, an establishment number with its seven
// blanks, the change stamp of a group, a signed amount field of a layout.
#ifndef TVR_AUDIT_EUBP_GROUP_FIELDS_H
#define TVR_AUDIT_EUBP_GROUP_FIELDS_H

#include "audit/eubp/fields.h"
#include "core/betriebsnummer.h"
#include "core/dates.h"
#include "core/frame.h"
#include "core/framing.h"
#include "core/record_view.h"

namespace tvr::eubp {

// A date JJJJMMTT or blank: as check_date_field (fields.h), a blank field
// passing.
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

// Every byte "0".
inline bool amount_zeros(FieldBytes amount) noexcept {
  for (int i = 0; i < amount.width; ++i)
    if (amount.ch(i) != '0') return false;
  return true;
}

// A signed amount field of a layout (the sign byte and an amount of
// field.width - 1 bytes) judged by the module's signed-amount rule.
inline int check_signed_field(CheckState& st, FieldBytes field, AmountForm form, int sign_code,
                              int amount_code) noexcept {
  return check_signed_amount(st, field.part(kSignedAmount.sign), FieldBytes{field.data + 1, field.width - 1}, form,
                             {sign_code, amount_code});
}

}  // namespace tvr::eubp

#endif

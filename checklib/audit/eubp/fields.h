// The field rules that several euBP records and blocks share: the signed
// amount (a sign byte, then an amount), the dated field and the list of
// UV-Grund keys.
#ifndef TVR_AUDIT_EUBP_FIELDS_H
#define TVR_AUDIT_EUBP_FIELDS_H

#include "core/frame.h"
#include "core/framing.h"
#include "core/record_view.h"

namespace tvr::eubp {

// What the amount behind a sign byte must hold.
enum class AmountForm : unsigned char {
  digits,           // digits only
  digits_or_blank,  // digits only, or blanks only
  zeros,            // zeros only (a field kept at its initial value)
};

// The record's codes of a signed amount: the sign, then the amount.
struct SignedAmountCodes {
  int sign;
  int amount;
};

// A signed amount: the sign byte blank, "+" or "-" (else codes.sign), then
// the amount in its form (else codes.amount); each error is recorded and the
// check goes on. Answers the count, 9 at the ninth error.
int check_signed_amount(CheckState& st, FieldBytes sign, FieldBytes amount, AmountForm form,
                        SignedAmountCodes codes) noexcept;

// A date JJJJMMTT: digits (else `not_digits`, no further test), then a
// valid date (else `invalid`). Answers the count, 9 at the ninth error.
int check_date_field(CheckState& st, FieldBytes date, int not_digits, int invalid) noexcept;

// An establishment number field of 15 bytes (eight digits, seven blanks)
// judged in prefix mode 2 without a date: refused, or a tail that is not
// blank, records `refused` (each once). With `digits_code` (not kNoCode),
// eight bytes that are not all digits record it in place of the number
// test. Answers the count, 9 at the ninth error.
int check_establishment(CheckState& st, FieldBytes number, int refused, int digits_code = kNoCode) noexcept;

// A UV-Grund of three bytes: blank, or one of A07, A08, A09, B01 to B06,
// B09, C01, C06.
bool uv_grund_listed(FieldBytes key) noexcept;

}  // namespace tvr::eubp

#endif

// The field rules that several euBP records and blocks share (fields.h).
#include "audit/eubp/fields.h"

#include <cstdint>
#include <cstring>

#include "core/betriebsnummer.h"
#include "core/dates.h"

namespace tvr::eubp {
namespace {

bool amount_in_form(FieldBytes amount, AmountForm form) noexcept {
  switch (form) {
    case AmountForm::digits: return amount.numeric();
    case AmountForm::digits_or_blank: return amount.numeric() || amount.blank();
    case AmountForm::zeros:
      for (int i = 0; i < amount.width; ++i)
        if (amount.ch(i) != '0') return false;
      return true;
  }
  return false;
}

// The listed UV-Grund keys besides blank.
constexpr const char* kUvGruende[] = {"A07", "A08", "A09", "B01", "B02", "B03", "B04",
                                      "B05", "B06", "B09", "C01", "C06"};

}  // namespace

// The sign and the amount are tested independently, so one field can record both codes.
int check_signed_amount(CheckState& st, FieldBytes sign, FieldBytes amount, AmountForm form,
                        SignedAmountCodes codes) noexcept {
  const char s = sign.ch();
  if (s != ' ' && s != '+' && s != '-') TVR_RECORD(st, codes.sign);
  if (!amount_in_form(amount, form)) TVR_RECORD(st, codes.amount);
  return st.count;
}

// Eight-byte dates take the one-word path: a single 64-bit load settles the digit test and the
// date together. Other widths use the byte-wise numeric test and parse_date. Either way, a field
// that is not all digits records only `not_digits`.
int check_date_field(CheckState& st, FieldBytes date, int not_digits, int invalid) noexcept {
  if (date.width == 8) {  // JJJJMMTT in one word: the digit test and the date from it
    const std::uint64_t w = words::load(date.data);
    if (!words::all_digits(w)) return record_error(st, not_digits);
    if (ymd_word_date(w) < 0) TVR_RECORD(st, invalid);
    return st.count;
  }
  if (!date.numeric()) return record_error(st, not_digits);
  if (parse_date(date, kDateYmd) < 0) TVR_RECORD(st, invalid);
  return st.count;
}

// When `digits_code` is given and the eight number bytes are not all digits, that code replaces
// the whole number test. `refused` is then recorded only for a tail that is not blank. For
// example, "1234ABCD" followed by seven blanks records `digits_code` alone.
int check_establishment(CheckState& st, FieldBytes number, int refused, int digits_code) noexcept {
  if (digits_code == kNoCode || number.part(kNumberField.number).numeric())
    return check_number_field_with_code(st, number, 0, kBbnrOrdinaryPrefix, refused);
  TVR_RECORD(st, digits_code);
  if (!number.part(kNumberField.tail).blank()) TVR_RECORD(st, refused);
  return st.count;
}

// A blank key passes before the list is searched. Otherwise the three bytes are compared with each
// listed key.
bool uv_grund_listed(FieldBytes key) noexcept {
  if (key.blank()) return true;
  for (const char* listed : kUvGruende)
    if (std::memcmp(key.data, listed, 3) == 0) return true;
  return false;
}

}  // namespace tvr::eubp

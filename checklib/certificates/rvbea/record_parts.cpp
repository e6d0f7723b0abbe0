/*
 * Tests the fields DXRR, DXAR and DXEB share, each test recording the caller's code into
 * CheckState and returning its running error count.
 */
#include "certificates/rvbea/record_parts.h"

#include "core/betriebsnummer.h"
#include "core/framing.h"
#include "core/text.h"

namespace tvr::rvbea {
namespace {

struct NumberFieldLayout {
  Field number{0, 8};
  Field tail{8, 7};
};
inline constexpr NumberFieldLayout kNumberField{};
// The 15-byte establishment field: eight number characters, then a seven-byte tail that must be
// blank.
static_assert(fields_chain(kNumberField, 15));

}  // namespace

int check_reference_field(CheckState& st, const FieldBytes& field, int code) noexcept {
  if (check_reference_chars(field, field.width) != 0) TVR_RECORD(st, code);
  return st.count;
}

int check_bbnras(CheckState& st, const FieldBytes& field, bool a_number_allowed, int refused,
                 int refused_a_number) noexcept {
  const NumberField number = read_number_field(field, 0, ANumberForm::always);
  // A disallowed 'A' number skips the number check, but the tail test below runs either way.
  if (number.readable() && number.a_number && !a_number_allowed) {
    TVR_RECORD(st, refused);
  } else {
    switch (check_number_field(number, kBbnrAnyPrefix, 0)) {
      case NumberFieldCheck::valid: break;
      case NumberFieldCheck::refused_a_number: TVR_RECORD(st, refused_a_number); break;
      // An unreadable field and a refused number share the `refused` code.
      case NumberFieldCheck::unreadable:
      case NumberFieldCheck::refused_number: TVR_RECORD(st, refused); break;
    }
  }
  if (!number.tail_blank) TVR_RECORD(st, refused);
  return st.count;
}

int check_bbnrvu(CheckState& st, const FieldBytes& field, int code) noexcept {
  const int value = field.part(kNumberField.number).digits();
  // A negative value means the eight characters are not all digits, so an 'A' number lands here.
  if (value < 0 || check_betriebsnummer(value, kBbnrAnyPrefix, 0) != BetriebsnummerResult::valid)
    TVR_RECORD(st, code);
  if (!field.part(kNumberField.tail).blank()) TVR_RECORD(st, code);
  return st.count;
}

}  // namespace tvr::rvbea

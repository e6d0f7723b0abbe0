// The codes an establishment's address maps the core checks' results to. DSBD,
// DBKA and DBPA judge place, street and house number alike, each with its own
// codes: one switch per field, the codes from the record's table; and the
// test of a German postcode they share.
#ifndef TVR_INSURED_DUA_ADDRESS_CODES_H
#define TVR_INSURED_DUA_ADDRESS_CODES_H

#include "core/countries.h"
#include "core/framing.h"
#include "core/names.h"

namespace tvr::dua {

// ORT: kNoCode where the record does not answer a result.
struct PlaceCodes {
  int doubled_special, three_equal, bad_first, too_short, bad_char, bad_char_foreign, dot_not_after_letter,
      bad_last, bad_last_foreign, missing;
};

constexpr int place_code(PlaceResult r, const PlaceCodes& codes) noexcept {
  using R = PlaceResult;
  switch (r) {
    case R::doubled_special: return codes.doubled_special;
    case R::three_equal: return codes.three_equal;
    case R::bad_first: return codes.bad_first;
    case R::too_short: return codes.too_short;
    case R::bad_char: return codes.bad_char;
    case R::bad_char_foreign: return codes.bad_char_foreign;
    case R::dot_not_after_letter: return codes.dot_not_after_letter;
    case R::bad_last: return codes.bad_last;
    case R::bad_last_foreign: return codes.bad_last_foreign;
    case R::missing: return codes.missing;
    case R::valid:
    case R::placeholder:
    case R::bad_last_agort:
    case R::bad_char_agort: return kNoCode;  // not answered for an establishment's place
  }
  return kNoCode;
}

// STRASSE: a blank street records nothing here (the records test it themselves).
struct StreetCodes {
  int single_not_capital, doubled_special, three_equal, bad_char, bad_first, bad_after_leading_digits,
      bad_before_digits, dot_not_after_letter_or_digit, bad_last;
};

constexpr int street_code(StrasseResult r, const StreetCodes& codes) noexcept {
  using R = StrasseResult;
  switch (r) {
    case R::valid:
    case R::missing: return kNoCode;
    case R::single_not_capital: return codes.single_not_capital;
    case R::doubled_special: return codes.doubled_special;
    case R::three_equal: return codes.three_equal;
    case R::bad_char: return codes.bad_char;
    case R::bad_first: return codes.bad_first;
    case R::bad_after_leading_digits: return codes.bad_after_leading_digits;
    case R::bad_before_digits: return codes.bad_before_digits;
    case R::dot_not_after_letter_or_digit: return codes.dot_not_after_letter_or_digit;
    case R::bad_last: return codes.bad_last;
  }
  return kNoCode;
}

// HNR: a bad first or last character share a code.
struct HouseNumberCodes {
  int doubled_special, bad_char, bad_first_or_last;
};

constexpr int house_number_code(HausnummerResult r, const HouseNumberCodes& codes) noexcept {
  using R = HausnummerResult;
  switch (r) {
    case R::valid: return kNoCode;
    case R::doubled_special: return codes.doubled_special;
    case R::bad_char: return codes.bad_char;
    case R::bad_first:
    case R::bad_last: return codes.bad_first_or_last;
  }
  return kNoCode;
}

// A German postcode without a country code (PLZ, PLZPO) is not five digits;
// a blank one passes.
inline bool postcode_malformed(FieldBytes field, int charset, int date) noexcept {
  return check_postleitzahl(field, field.width, nullptr, 0, charset, date) == PostcodeResult::malformed;
}

}  // namespace tvr::dua

#endif

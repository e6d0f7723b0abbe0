// The codes a record or block maps the results of the name, place and
// address checks to. Every procedure judges these fields with the same core
// checks and records its own codes: one switch per field result, the codes
// from the procedure's table (kNoCode where it does not answer a result).
// The name and address blocks (person_blocks.h), DEUEV's birth block and the
// establishment addresses of DSBD, DBKA and DBPA map through them.
#ifndef TVR_CORE_PERSON_CODES_H
#define TVR_CORE_PERSON_CODES_H

#include "core/countries.h"
#include "core/framing.h"
#include "core/names.h"

namespace tvr {

// ---- names ---------------------------------------------------------------------------

// FMNA, GBNA: a lone "+" is no error of the field (the block decides on it).
struct FamilyNameCodes {
  int blank, doubled_special, three_equal, blank_next_to_hyphen, bad_char, split_digits, bad_dot,
      digits_without_blank, bad_first, bad_last, plus_not_alone;
};

constexpr int family_name_code(FamiliennameResult r, const FamilyNameCodes& codes) noexcept {
  using R = FamiliennameResult;
  switch (r) {
    case R::valid:
    case R::lone_plus: return kNoCode;
    case R::blank: return codes.blank;
    case R::doubled_special: return codes.doubled_special;
    case R::three_equal: return codes.three_equal;
    case R::blank_next_to_hyphen: return codes.blank_next_to_hyphen;
    case R::bad_char: return codes.bad_char;
    case R::split_digits: return codes.split_digits;
    case R::bad_dot: return codes.bad_dot;
    case R::digits_without_blank: return codes.digits_without_blank;
    case R::bad_first: return codes.bad_first;
    case R::bad_last: return codes.bad_last;
    case R::plus_not_alone: return codes.plus_not_alone;
  }
  return kNoCode;
}

// VONA: a lone "+" is no error of the field (the block decides on it).
struct FirstNameCodes {
  int blank, doubled_special, three_equal, blank_next_to_hyphen, bad_char, bad_first, bad_last, refused_word,
      placeholder, plus_not_alone;
};

constexpr int first_name_code(VornameResult r, const FirstNameCodes& codes) noexcept {
  using R = VornameResult;
  switch (r) {
    case R::valid:
    case R::lone_plus: return kNoCode;
    case R::blank: return codes.blank;
    case R::doubled_special: return codes.doubled_special;
    case R::three_equal: return codes.three_equal;
    case R::blank_next_to_hyphen: return codes.blank_next_to_hyphen;
    case R::bad_char: return codes.bad_char;
    case R::bad_first: return codes.bad_first;
    case R::bad_last: return codes.bad_last;
    case R::refused_word: return codes.refused_word;
    case R::placeholder: return codes.placeholder;
    case R::plus_not_alone: return codes.plus_not_alone;
  }
  return kNoCode;
}

// VOSA and NAZU, of a name or a birth name: each blank or a word of its list.
struct ListedWordCodes {
  int doubled_special, bad_char, bad_first, dot_not_after_letter, not_listed;
};

constexpr int listed_word_code(ListedWordResult r, const ListedWordCodes& codes) noexcept {
  using R = ListedWordResult;
  switch (r) {
    case R::valid: return kNoCode;
    case R::doubled_special: return codes.doubled_special;
    case R::bad_char: return codes.bad_char;
    case R::bad_first: return codes.bad_first;
    case R::dot_not_after_letter: return codes.dot_not_after_letter;
    case R::not_listed: return codes.not_listed;
  }
  return kNoCode;
}

// TITEL.
struct TitleCodes {
  int doubled_special, three_equal, blank_next_to_hyphen, bad_char, bad_first, dot_not_after_letter, bad_last;
};

constexpr int title_code(TitelResult r, const TitleCodes& codes) noexcept {
  using R = TitelResult;
  switch (r) {
    case R::valid: return kNoCode;
    case R::doubled_special: return codes.doubled_special;
    case R::three_equal: return codes.three_equal;
    case R::blank_next_to_hyphen: return codes.blank_next_to_hyphen;
    case R::bad_char: return codes.bad_char;
    case R::bad_first: return codes.bad_first;
    case R::dot_not_after_letter: return codes.dot_not_after_letter;
    case R::bad_last: return codes.bad_last;
  }
  return kNoCode;
}

// ---- addresses -----------------------------------------------------------------------

// PLZ with its country code.
struct PostcodeCodes {
  int missing, malformed, bad_char, double_hyphen, pattern_not_met;
};

constexpr int postcode_code(PostcodeResult r, const PostcodeCodes& codes) noexcept {
  using R = PostcodeResult;
  switch (r) {
    case R::valid: return kNoCode;
    case R::missing: return codes.missing;
    case R::malformed: return codes.malformed;
    case R::bad_char: return codes.bad_char;
    case R::double_hyphen: return codes.double_hyphen;
    case R::pattern_not_met: return codes.pattern_not_met;
  }
  return kNoCode;
}

// ORT: kNoCode where the record does not answer a result.
struct PlaceCodes {
  int doubled_special, three_equal, bad_first, too_short, bad_char, bad_char_foreign, dot_not_after_letter,
      bad_last, bad_last_foreign, missing;
  // The employer's place (check_agort): answered by the records that check it.
  int bad_last_agort = kNoCode;
  int bad_char_agort = kNoCode;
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
    case R::bad_last_agort: return codes.bad_last_agort;
    case R::bad_char_agort: return codes.bad_char_agort;
    case R::valid:
    case R::placeholder: return kNoCode;  // not answered for an address's place
  }
  return kNoCode;
}

// GEBURTSORT (check_geburtsort): a birthplace answers a placeholder.
struct BirthplaceCodes {
  int doubled_special, three_equal, bad_char, bad_first, too_short, placeholder, bad_last;
};

constexpr int birthplace_code(PlaceResult r, const BirthplaceCodes& codes) noexcept {
  using R = PlaceResult;
  switch (r) {
    case R::doubled_special: return codes.doubled_special;
    case R::three_equal: return codes.three_equal;
    case R::bad_char: return codes.bad_char;
    case R::bad_first: return codes.bad_first;
    case R::too_short: return codes.too_short;
    case R::placeholder: return codes.placeholder;
    case R::bad_last: return codes.bad_last;
    case R::valid:
    case R::bad_char_foreign:
    case R::dot_not_after_letter:
    case R::bad_last_foreign:
    case R::missing:
    case R::bad_last_agort:
    case R::bad_char_agort: return kNoCode;  // not answered for a birthplace
  }
  return kNoCode;
}

// The codes of the birthplace, named alike in the message table of every
// procedure that checks the birth block: expanded inside a module's
// namespace, the macro gives that module's BirthplaceCodes.
#define TVR_GBORT_CODES \
  BirthplaceCodes { DBGB130, DBGB131, DBGB134, DBGB136, DBGB138, DBGB140, DBGB142 }

// STRASSE. A blank street of a foreign address (`missing`) is recorded by the
// person's address; an establishment's records test a blank street
// themselves and leave it kNoCode.
struct StreetCodes {
  int single_not_capital, doubled_special, three_equal, bad_char, bad_first, bad_after_leading_digits,
      bad_before_digits, dot_not_after_letter_or_digit, bad_last;
  int missing = kNoCode;
};

constexpr int street_code(StrasseResult r, const StreetCodes& codes) noexcept {
  using R = StrasseResult;
  switch (r) {
    case R::valid: return kNoCode;
    case R::missing: return codes.missing;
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

// ADRZU, the address supplement.
struct AdrzuCodes {
  int doubled_special, three_equal, bad_char, bad_first, dot_not_after_letter_or_digit;
};

constexpr int adrzu_code(AdrzuResult r, const AdrzuCodes& codes) noexcept {
  using R = AdrzuResult;
  switch (r) {
    case R::valid: return kNoCode;
    case R::doubled_special: return codes.doubled_special;
    case R::three_equal: return codes.three_equal;
    case R::bad_char: return codes.bad_char;
    case R::bad_first: return codes.bad_first;
    case R::dot_not_after_letter_or_digit: return codes.dot_not_after_letter_or_digit;
  }
  return kNoCode;
}

// A German postcode without a country code (PLZ, PLZPO) is not five digits;
// a blank one passes.
inline bool postcode_malformed(FieldBytes field, int charset, int date) noexcept {
  return check_postleitzahl(field, field.width, nullptr, 0, charset, date) == PostcodeResult::malformed;
}

}  // namespace tvr

#endif

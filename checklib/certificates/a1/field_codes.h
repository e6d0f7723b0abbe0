// The code mappings of the A1 checks: a person's names (and, with the
// applications, addresses and places) are judged by the core's field checks,
// and each result turns into the record's code by a fixed pattern, an offset
// added to the group's first code. One switch per field kind gives the
// offset (kNoOffset: the result records nothing); one function per kind
// records the code. Errors inside a repeated group carry the group's number
// (from 1) as value, all others value 0.
#ifndef TVR_CERTIFICATES_A1_FIELD_CODES_H
#define TVR_CERTIFICATES_A1_FIELD_CODES_H

#include "core/framing.h"
#include "core/names.h"

namespace tvr::a1 {

inline constexpr int kNoOffset = -1;

// VORNAME (check_vorname): the offsets 0 to 8 behind the group's first code.
constexpr int vorname_offset(VornameResult r) noexcept {
  using R = VornameResult;
  switch (r) {
    case R::doubled_special: return 0;
    case R::three_equal: return 1;
    case R::blank_next_to_hyphen: return 2;
    case R::bad_char: return 3;
    case R::bad_first:
    case R::bad_last: return 4;
    case R::plus_not_alone: return 5;
    case R::refused_word: return 7;
    case R::placeholder: return 8;
    case R::valid:
    case R::lone_plus:
    case R::blank: return kNoOffset;  // blank: the group's own code; "+": remembered for the family name
  }
  return kNoOffset;
}
inline constexpr int kVornameLastOffset = 8;

// FAMILIENNAME and GEBURTSNAME (check_familienname, kNameA1).
constexpr int familienname_offset(FamiliennameResult r) noexcept {
  using R = FamiliennameResult;
  switch (r) {
    case R::doubled_special: return 0;
    case R::three_equal: return 1;
    case R::blank_next_to_hyphen: return 2;
    case R::bad_char: return 3;
    case R::split_digits: return 4;
    case R::digits_without_blank: return 5;
    case R::bad_first: return 6;
    case R::plus_not_alone: return 7;
    case R::bad_last: return 8;
    case R::valid:
    case R::lone_plus:
    case R::blank:
    case R::bad_dot: return kNoOffset;  // blank and "+": the group's own codes
  }
  return kNoOffset;
}
inline constexpr int kFamiliennameLastOffset = 8;

// VORSATZWORT and NAMENSZUSATZ (check_vorsatzwort, check_namenszusatz).
constexpr int listed_word_offset(ListedWordResult r) noexcept {
  using R = ListedWordResult;
  switch (r) {
    case R::valid: return kNoOffset;
    case R::doubled_special: return 0;
    case R::bad_char: return 1;
    case R::bad_first: return 2;
    case R::dot_not_after_letter: return 3;
    case R::not_listed: return 4;
  }
  return kNoOffset;
}
inline constexpr int kListedWordLastOffset = 4;

// NAMENSTITEL (check_namenstitel).
constexpr int titel_offset(TitelResult r) noexcept {
  using R = TitelResult;
  switch (r) {
    case R::valid: return kNoOffset;
    case R::doubled_special: return 0;
    case R::three_equal: return 1;
    case R::blank_next_to_hyphen: return 2;
    case R::bad_char: return 3;
    case R::bad_first: return 4;
    case R::dot_not_after_letter: return 5;
    case R::bad_last: return 6;
  }
  return kNoOffset;
}
inline constexpr int kTitelLastOffset = 6;

// A group's first code and its number (0 outside repeated groups).
struct CodeGroup {
  int first;
  int number = 0;
};

// The group's code for an offset (nothing for kNoOffset); answers the count,
// 9 at the ninth error.
int record_offset(CheckState& st, const CodeGroup& group, int offset) noexcept;

// VORNAME (width 30): `same_as_family_name` when its 30 bytes equal the
// family name's. A blank one records `blank_code`; `lone_plus` tells whether
// it was "+" alone. Answers the count, 9 at the ninth error.
int check_a1_vorname(CheckState& st, const FieldBytes& field, bool same_as_family_name, int date,
                     const CodeGroup& group, int blank_code, bool* lone_plus) noexcept;

// FAMILIENNAME or GEBURTSNAME (width 30): a blank one records `blank_code`
// (kNoCode: a blank name passes); "+" alone records `both_plus_code` when the
// group's first name was "+" alone too.
int check_a1_familienname(CheckState& st, const FieldBytes& field, int date, const CodeGroup& group,
                          int blank_code, int both_plus_code, bool first_name_lone_plus) noexcept;

// VORSATZWORT, NAMENSZUSATZ and NAMENSTITEL (width 20).
int check_a1_vorsatzwort(CheckState& st, const FieldBytes& field, const CodeGroup& group) noexcept;
int check_a1_namenszusatz(CheckState& st, const FieldBytes& field, const CodeGroup& group) noexcept;
int check_a1_namenstitel(CheckState& st, const FieldBytes& field, const CodeGroup& group) noexcept;

}  // namespace tvr::a1

#endif

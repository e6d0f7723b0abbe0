// The code mappings of the A1 checks: a person's names, addresses and places
// are judged by the core's field checks, and each result turns into the
// record's code by a fixed pattern, an offset added to the group's first
// code. The offsets of each field kind stand in a constexpr row of the core's
// code tables (person_codes.h), so that the core's switch from a result to
// its entry gives the offset (kNoCode: the result records nothing). One
// function per kind records the code. Errors inside a repeated group carry
// the group's number (from 1) as value, all others value 0.
//
// An address's fields are tested in this order: STRASSE, HAUSNUMMER, the
// country key LAENDERSCHLUESSEL (check_a1_laenderschluessel hands back its
// numeric key), then POSTLEITZAHL and ORT with that key as their foreign flag.
#ifndef TVR_CERTIFICATES_A1_FIELD_CODES_H
#define TVR_CERTIFICATES_A1_FIELD_CODES_H

#include "core/framing.h"
#include "core/names.h"
#include "core/person_codes.h"

namespace tvr::a1 {

// ---- offsets behind a group's first code --------------------------------------------

// VORNAME (check_vorname): a blank one records the group's own code, "+"
// alone is remembered for the family name of the same group.
inline constexpr FirstNameCodes kVornameOffsets{.blank = kNoCode,
                                                .doubled_special = 0,
                                                .three_equal = 1,
                                                .blank_next_to_hyphen = 2,
                                                .bad_char = 3,
                                                .bad_first = 4,
                                                .bad_last = 4,
                                                .refused_word = 7,
                                                .placeholder = 8,
                                                .plus_not_alone = 5};
inline constexpr int kVornameLastOffset = 8;

// FAMILIENNAME and GEBURTSNAME (check_familienname, kNameA1): blank and "+"
// record the group's own codes; a bad dot records nothing.
inline constexpr FamilyNameCodes kFamiliennameOffsets{.blank = kNoCode,
                                                      .doubled_special = 0,
                                                      .three_equal = 1,
                                                      .blank_next_to_hyphen = 2,
                                                      .bad_char = 3,
                                                      .split_digits = 4,
                                                      .bad_dot = kNoCode,
                                                      .digits_without_blank = 5,
                                                      .bad_first = 6,
                                                      .bad_last = 8,
                                                      .plus_not_alone = 7};
inline constexpr int kFamiliennameLastOffset = 8;

// VORSATZWORT and NAMENSZUSATZ (check_vorsatzwort, check_namenszusatz).
inline constexpr ListedWordCodes kListedWordOffsets{
    .doubled_special = 0, .bad_char = 1, .bad_first = 2, .dot_not_after_letter = 3, .not_listed = 4};
inline constexpr int kListedWordLastOffset = 4;

// NAMENSTITEL (check_namenstitel).
inline constexpr TitleCodes kTitelOffsets{.doubled_special = 0,
                                          .three_equal = 1,
                                          .blank_next_to_hyphen = 2,
                                          .bad_char = 3,
                                          .bad_first = 4,
                                          .dot_not_after_letter = 5,
                                          .bad_last = 6};
inline constexpr int kTitelLastOffset = 6;

// STRASSE (check_strasse): a blank foreign street (mode 1) records nothing.
inline constexpr StreetCodes kStrasseOffsets{.single_not_capital = 3,
                                             .doubled_special = 0,
                                             .three_equal = 1,
                                             .bad_char = 2,
                                             .bad_first = 4,
                                             .bad_after_leading_digits = 5,
                                             .bad_before_digits = 6,
                                             .dot_not_after_letter_or_digit = 7,
                                             .bad_last = 8};
inline constexpr int kStrasseLastOffset = 8;

// HAUSNUMMER (check_hausnummer): a bad first or last character share offset 2.
inline constexpr HouseNumberCodes kHausnummerOffsets{
    .doubled_special = 0, .bad_char = 1, .bad_first_or_last = 2};
inline constexpr int kHausnummerLastOffset = 2;

// POSTLEITZAHL (check_postleitzahl_flagged): a blank one records the group's
// own code.
inline constexpr PostcodeCodes kPostleitzahlOffsets{
    .missing = kNoCode, .malformed = 0, .bad_char = 1, .double_hyphen = 2, .pattern_not_met = kNoCode};
inline constexpr int kPostleitzahlLastOffset = 2;
// The variant of the groups that answer only a blank and a malformed one.
inline constexpr PostcodeCodes kPostleitzahlMalformedOffsets{.missing = kNoCode,
                                                             .malformed = 0,
                                                             .bad_char = kNoCode,
                                                             .double_hyphen = kNoCode,
                                                             .pattern_not_met = kNoCode};

// ORT of an address (check_geburtsort with the address's foreign flag).
inline constexpr PlaceCodes kOrtOffsets{.doubled_special = 0,
                                        .three_equal = 1,
                                        .bad_first = 2,
                                        .too_short = 3,
                                        .bad_char = kNoCode,
                                        .bad_char_foreign = kNoCode,
                                        .dot_not_after_letter = kNoCode,
                                        .bad_last = kNoCode,
                                        .bad_last_foreign = kNoCode,
                                        .missing = kNoCode};
inline constexpr int kOrtLastOffset = 3;

// GEBURTSORT (check_geburtsort with the numeric STAATSANGEHOERIGKEIT).
inline constexpr BirthplaceCodes kGeburtsortOffsets{.doubled_special = 0,
                                                    .three_equal = 1,
                                                    .bad_char = 2,
                                                    .bad_first = 3,
                                                    .too_short = 4,
                                                    .placeholder = 5,
                                                    .bad_last = 6};
inline constexpr int kGeburtsortLastOffset = 6;

// Whether a group whose first code is `first` ends on `last` in the table
// (its codes stand in a row): first code plus the kind's last offset.
constexpr bool group_in_a_row(int first, int last_offset, int last) noexcept {
  return first + last_offset == last;
}

// ---- the functions that record the codes --------------------------------------------

// A group's first code and its number (0 outside repeated groups).
struct CodeGroup {
  int first;
  int number = 0;
};

// The group's code for an offset (nothing for kNoCode); answers the count,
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

// STRASSE (width 33) in check_strasse's mode (0, or 2 where the record says so).
int check_a1_strasse(CheckState& st, const FieldBytes& field, int mode, int date,
                     const CodeGroup& group) noexcept;

// HAUSNUMMER (width 9).
int check_a1_hausnummer(CheckState& st, const FieldBytes& field, const CodeGroup& group) noexcept;

// LAENDERSCHLUESSEL (3 characters): a key that staatsschluessel_to_kennzeichen
// does not find records `code` with the group's number. `foreign` receives
// the numeric key (0 Germany, -1 not three digits), the foreign flag of the
// address's POSTLEITZAHL and ORT.
int check_a1_laenderschluessel(CheckState& st, const FieldBytes& field, const CodeGroup& group, int code,
                               int* foreign) noexcept;

// POSTLEITZAHL (width 10) with the foreign flag: a blank one records
// `blank_code`, the other results the group's codes.
int check_a1_postleitzahl(CheckState& st, const FieldBytes& field, int foreign, int date,
                          const CodeGroup& group, int blank_code) noexcept;
// The variant that answers only a blank one (`blank_code`) and a malformed
// one (the group's first code); the other results record nothing.
int check_a1_postleitzahl_malformed(CheckState& st, const FieldBytes& field, int foreign, int date,
                                    const CodeGroup& group, int blank_code) noexcept;

// ORT of an address (width 34) with the address's foreign flag.
int check_a1_ort(CheckState& st, const FieldBytes& field, int foreign, int date,
                 const CodeGroup& group) noexcept;

// GEBURTSORT (width 34); `nationality` is the numeric STAATSANGEHOERIGKEIT
// (-1 when not digits).
int check_a1_geburtsort(CheckState& st, const FieldBytes& field, int nationality, int date,
                        const CodeGroup& group) noexcept;

}  // namespace tvr::a1

#endif

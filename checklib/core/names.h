// Names, places and streets: the field checks of the name, birth and address
// blocks. Each takes the field and its width, works on the field without its
// trailing blanks, applies its rules in a fixed order and answers the first
// broken one as a named result (valid; lone_plus for the '+' that the family
// and first name accept from 20150601). The calling block maps each result to
// an error of its own message table, one switch per field.
#ifndef TVR_CORE_NAMES_H
#define TVR_CORE_NAMES_H

namespace tvr {

// The procedure kinds of check_familienname.
enum NameProcedureKind : int {
  kNameAag = 0,
  kNameBea = 1,
  kNameDeuev = 4,
  kNameEel = 5,
  kNameElena = 6,
  kNameZav = 7,
  kNameKsk = 8,
  kNameAlg = 9,
  kNameA1 = 14
};

// ---- results ------------------------------------------------------------------
// Each check answers the first broken rule in its order. The values are fixed
// (the numbers of the published rule lists), so a stored or logged result
// keeps its meaning.

// Family and birth names.
enum class FamiliennameResult : int {
  valid = 0,
  lone_plus = 1,              // "+" alone (from 20150601): the name is unknown
  blank = -1,
  doubled_special = -2,       // two special characters in a row
  three_equal = -3,           // three equal letters at the start
  blank_next_to_hyphen = -4,
  bad_char = -5,              // a character outside the set (parentheses and "+" by date and procedure)
  split_digits = -6,          // digits in more than one group
  bad_dot = -7,               // a dot not after a letter (until 20140601; ZAV until 20160101)
  digits_without_blank = -8,  // digits not after a blank
  bad_first = -9,             // the first character is no letter (or a sharp s)
  bad_last = -10,             // ends with "(", "-" (or "'" until 20140601)
  plus_not_alone = -11,       // "+" with other characters
};

// First names.
enum class VornameResult : int {
  valid = 0,
  lone_plus = 1,              // "+" alone (from 20150601): the first name is unknown
  blank = -1,
  doubled_special = -2,
  three_equal = -3,
  blank_next_to_hyphen = -4,
  bad_char = -5,              // a character outside the set ("'" and "." by date)
  bad_first = -6,             // the first character is no letter (or a sharp s)
  bad_last = -7,              // ends with neither a letter nor "'" (until 20140700: ends with "-")
  refused_word = -8,          // with the flag: a word of a cancelled or unknown person
  placeholder = -9,           // a placeholder such as a salutation
  plus_not_alone = -11,
};

// Prefix words (VORSATZWORT) and name suffixes (NAMENSZUSATZ): blank or a listed word.
enum class ListedWordResult : int {
  valid = 0,
  doubled_special = -1,
  bad_char = -2,              // a character other than letters, blank, "'" and "."
  bad_first = -3,             // the first character is no letter
  dot_not_after_letter = -4,
  not_listed = -5,            // not a word of the list
};

// Titles (NAMENSTITEL).
enum class TitelResult : int {
  valid = 0,
  doubled_special = -1,
  three_equal = -2,
  blank_next_to_hyphen = -3,
  bad_char = -4,              // a character other than letters, blank, "(", ")", "-", "."
  bad_first = -5,
  dot_not_after_letter = -6,
  bad_last = -7,              // ends with neither a letter nor "." or ")"
};

// Address supplements (ADRZU).
enum class AdrzuResult : int {
  valid = 0,
  doubled_special = -1,
  three_equal = -2,           // except a leading "III."
  bad_char = -3,
  bad_first = -4,             // neither a letter nor a digit
  dot_not_after_letter_or_digit = -5,
};

// Streets.
enum class StrasseResult : int {
  valid = 0,
  missing = -1,               // blank in a foreign address (mode 1)
  single_not_capital = -2,    // one character that is no capital A-Z
  doubled_special = -3,
  three_equal = -4,           // except "III." and "MMM-Str"
  bad_char = -5,
  bad_first = -6,
  bad_after_leading_digits = -7,
  bad_before_digits = -8,
  dot_not_after_letter_or_digit = -9,
  bad_last = -10,             // ends with a character not allowed at the end (by date)
};

// House numbers.
enum class HausnummerResult : int {
  valid = 0,
  doubled_special = -1,
  bad_char = -2,
  bad_first = -3,             // neither a letter nor a digit
  bad_last = -4,              // neither a letter nor a digit
};

// Places: check_ort, check_agort and check_geburtsort.
enum class PlaceResult : int {
  valid = 0,
  doubled_special = -2,
  three_equal = -3,
  bad_first = -4,             // the first character is no letter
  too_short = -5,             // fewer than two characters (a blank birthplace too)
  bad_char = -6,              // a character outside the set (domestic place, birthplace)
  bad_char_foreign = -7,      // a foreign place: a character neither allowed nor a digit or "'"
  dot_not_after_letter = -8,
  bad_last = -9,              // ends with a character not allowed at the end
  bad_last_foreign = -10,     // a foreign place ending with neither that nor a digit
  missing = -11,              // blank (not for an address without fixed abode)
  placeholder = -12,          // birthplace: a placeholder such as "unbekannt"
  bad_last_agort = -13,       // employer's place: ends with a character not allowed
  bad_char_agort = -14,       // employer's place: a character outside its set
};

// Family and birth names (width 30).
FamiliennameResult check_familienname(const char* text, int width, int charset, int date, int kind) noexcept;
// First names (width 30); flag: the first name equals the family name of its
// block, which refuses the words of a cancelled or unknown person.
VornameResult check_vorname(const char* text, int width, int flag, int charset, int date) noexcept;
// Prefix words, VORSATZWORT (width 20): blank or one of the prefix words.
ListedWordResult check_vorsatzwort(const char* text, int width, int charset) noexcept;
// Name suffixes, NAMENSZUSATZ (width 20): blank or one of the suffixes.
ListedWordResult check_namenszusatz(const char* text, int width, int charset) noexcept;
// Titles, NAMENSTITEL (width 20).
TitelResult check_namenstitel(const char* text, int width, int charset) noexcept;
// Address supplements, ADRZU (width 40).
AdrzuResult check_adrzu(const char* text, int width, int charset) noexcept;
// Streets (width 33); mode: 0, 2, or the country kind of the address (a
// foreign address, 1, needs a street and allows ',' and '/' after its leading
// number).
StrasseResult check_strasse(const char* text, int width, int mode, int charset, int date) noexcept;
// House numbers (width 9).
HausnummerResult check_hausnummer(const char* text, int width, int charset) noexcept;
// Places (width 34) by country kind (0 Germany, 1 foreign, 2 no fixed abode).
PlaceResult check_ort(const char* text, int width, int kind, int charset) noexcept;
// The employer's place (width 34); the third argument is not read.
PlaceResult check_agort(const char* text, int width, int unused, int charset) noexcept;
// Birthplaces (width 34); flag 0 refuses "deutschland" as well.
PlaceResult check_geburtsort(const char* text, int width, int charset, int flag, int date) noexcept;

}  // namespace tvr

#endif

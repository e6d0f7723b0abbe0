// Character-level rules on blank-padded, fixed-width text fields.
//
// A field is a pointer to its first character and a length; it is never
// NUL-terminated and never changed. Predicates (is_, has_, only_,
// starts_with_block_id) answer 1 or 0; checks (check_) answer 0 for a valid
// field and a negative code naming the broken rule. A negative length counts
// as 0.
//
// A digit is '0'-'9'. Letters come from the letter class of the CharsetId
// (char_is_letter: ISO 8859-1 for 1, code page 850 for every other value);
// functions without a CharsetId use plain ASCII classes. Bytes are handled as
// unsigned char throughout; nothing here depends on a locale.
#ifndef TVR_CORE_TEXT_H
#define TVR_CORE_TEXT_H

namespace tvr {

constexpr bool is_digit(unsigned char c) noexcept { return c >= '0' && c <= '9'; }
constexpr bool is_digit(char c) noexcept { return is_digit(static_cast<unsigned char>(c)); }
constexpr bool is_ascii_upper(unsigned char c) noexcept { return c >= 'A' && c <= 'Z'; }
constexpr bool is_ascii_lower(unsigned char c) noexcept { return c >= 'a' && c <= 'z'; }
constexpr unsigned char ascii_lower(unsigned char c) noexcept {
  return is_ascii_upper(c) ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}
// The case folding of equal_nocase: printable ASCII to lower case, the capital
// umlauts of the charset to their small forms (CharsetId 1: 0xC4, 0xD6, 0xDC to
// 0xE4, 0xF6, 0xFC; any other: 0x8E, 0x99, 0x9A to 0x84, 0x94, 0x81), every
// other byte unchanged.
constexpr unsigned char fold_nocase(unsigned char c, int charset) noexcept {
  if (c >= 0x20 && c <= 0x7E) return ascii_lower(c);
  if (charset == 1) return c == 0xC4 ? 0xE4 : c == 0xD6 ? 0xF6 : c == 0xDC ? 0xFC : c;
  return c == 0x8E ? 0x84 : c == 0x99 ? 0x94 : c == 0x9A ? 0x81 : c;
}

// ---- whole-field predicates (length 0 gives 1) -----------------------------
int is_blank(const char* text, int length) noexcept;
int is_numeric(const char* text, int length) noexcept;
int only_digits_blank(const char* text, int length) noexcept;
int has_no_blank(const char* text, int length) noexcept;
// After an optional leading '+': digits, blank, '(', ')', '-', '/'.
int is_telephone_number(const char* text, int length) noexcept;

// ---- character-set predicates (letters in either case; empty gives 1) -------
int only_digits_or_letters_a_to_m_or_s(const char* text, int length) noexcept;
int only_digits_blank_hyphen(const char* text, int length) noexcept;
int only_digits_blank_m(const char* text, int length) noexcept;
int only_digits_blank_dot_m(const char* text, int length) noexcept;
int only_digits_blank_hyphen_dot_m(const char* text, int length) noexcept;
int only_digits_blank_hyphen_dot_k_to_m(const char* text, int length) noexcept;
int only_digits_blank_hyphen_dot_slash_m(const char* text, int length) noexcept;
int only_digits_hyphen(const char* text, int length) noexcept;
int only_digits_dot(const char* text, int length) noexcept;
int only_digits_comma_dot(const char* text, int length) noexcept;
int only_digits_slash(const char* text, int length) noexcept;
int only_digits_hyphen_slash_p(const char* text, int length) noexcept;
int only_digits_dot_slash(const char* text, int length) noexcept;
int only_digits_blank_hyphen_dot_slash_befmnxz(const char* text, int length) noexcept;
int only_letters_digits(const char* text, int length) noexcept;

// ---- text rules of the name, place and street checks ------------------------
// Each answers 1 when the rule is broken; the length is the trimmed length.
int has_three_equal_leading_letters(const char* text, int length) noexcept;
int has_doubled_special_char(const char* text, int length, int date) noexcept;
int has_split_digits(const char* text, int length) noexcept;
int has_digits_without_blank_before(const char* text, int length) noexcept;
int has_bad_char_after_leading_digits(const char* text, int length, int mode, int charset,
                                      int date) noexcept;
int has_bad_char_before_digits(const char* text, int length, int charset) noexcept;
int has_bad_dot(const char* text, int length) noexcept;
int has_dot_not_after_letter(const char* text, int length, int charset) noexcept;
int has_dot_not_after_letter_or_digit(const char* text, int length, int charset) noexcept;
int has_blank_next_to_hyphen(const char* text, int length) noexcept;

// ---- field checks -----------------------------------------------------------
// 0 when the field without trailing blanks holds only A-Z, a-z, digits, blank,
// '-', '.', '/' (a blank field too), else -1.
int check_reference_chars(const char* text, int width) noexcept;
// The result of check_email.
enum class EmailResult : int {
  valid = 0,
  blank = -1,
  bad_char = -2,  // a character outside the allowed set
  at_sign = -3,   // not exactly one at-sign (or paragraph sign), or one at either end
};
EmailResult check_email(const char* text, int width, int charset) noexcept;

// ---- comparison and copy ----------------------------------------------------
// 0 when the first n characters match ignoring ASCII case, else -1 or 1.
int compare_prefix_nocase(const char* text, const char* literal, int n) noexcept;
// 0 when both texts are equal after folding case (ASCII and the charset's
// umlauts), else 1.
int equal_nocase(int charset, const char* text, int length, const char* other,
                 int other_length) noexcept;
// Copies min(source_length, width) bytes and fills the rest of the width with
// blanks; a negative source_length counts as 0. Answers destination.
char* copy_blank_padded(const char* source, int source_length, char* destination,
                        int width) noexcept;
// The width less the trailing blanks (0 for a blank field).
int trimmed_length(const char* text, int width) noexcept;
// 1 when at least 4 bytes remain and they are the 4-character block id.
int starts_with_block_id(const char* id, const char* text, int remaining) noexcept;

}  // namespace tvr

#endif

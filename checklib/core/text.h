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

#include <bit>
#include <cstdint>
#include <cstring>

namespace tvr {

constexpr bool is_digit(unsigned char c) noexcept { return c >= '0' && c <= '9'; }
constexpr bool is_digit(char c) noexcept { return is_digit(static_cast<unsigned char>(c)); }
constexpr bool is_ascii_upper(unsigned char c) noexcept { return c >= 'A' && c <= 'Z'; }
constexpr bool is_ascii_lower(unsigned char c) noexcept { return c >= 'a' && c <= 'z'; }

// The case foldings below are tables of 256 bytes, built from these rules when
// the library is compiled: the loops that compare names fold every byte, and a
// table folds it in one load.
namespace folding {
constexpr unsigned char ascii_lower_rule(unsigned char c) noexcept {
  return is_ascii_upper(c) ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}
constexpr unsigned char nocase_rule(unsigned char c, bool latin1) noexcept {
  if (c >= 0x20 && c <= 0x7E) return ascii_lower_rule(c);
  if (latin1) return c == 0xC4 ? 0xE4 : c == 0xD6 ? 0xF6 : c == 0xDC ? 0xFC : c;
  return c == 0x8E ? 0x84 : c == 0x99 ? 0x94 : c == 0x9A ? 0x81 : c;
}
struct Table {
  unsigned char to[256];
};
constexpr Table ascii_lower_table() noexcept {
  Table t{};
  for (int c = 0; c < 256; ++c) t.to[c] = ascii_lower_rule(static_cast<unsigned char>(c));
  return t;
}
constexpr Table nocase_table(bool latin1) noexcept {
  Table t{};
  for (int c = 0; c < 256; ++c) t.to[c] = nocase_rule(static_cast<unsigned char>(c), latin1);
  return t;
}
inline constexpr Table kAsciiLower = ascii_lower_table();
inline constexpr Table kNocaseLatin1 = nocase_table(true);
inline constexpr Table kNocaseCp850 = nocase_table(false);
}  // namespace folding

// A-Z to a-z, every other byte unchanged.
constexpr unsigned char ascii_lower(unsigned char c) noexcept { return folding::kAsciiLower.to[c]; }
// The case folding of equal_nocase: printable ASCII to lower case, the capital
// umlauts of the charset to their small forms (CharsetId 1: 0xC4, 0xD6, 0xDC to
// 0xE4, 0xF6, 0xFC; any other: 0x8E, 0x99, 0x9A to 0x84, 0x94, 0x81), every
// other byte unchanged.
constexpr unsigned char fold_nocase(unsigned char c, int charset) noexcept {
  return (charset == 1 ? folding::kNocaseLatin1 : folding::kNocaseCp850).to[c];
}

// ---- runs tested eight bytes at a time ----------------------------------------
// Most of a record is blanks and digits: these run over a field a word at a
// time and byte by byte only for the last few bytes. Inline, as every field
// check calls them.
namespace words {
constexpr std::uint64_t kBlanks = 0x2020202020202020ULL;
constexpr std::uint64_t kDigitHigh = 0x3030303030303030ULL;

inline std::uint64_t load(const char* p) noexcept {
  std::uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
constexpr std::uint64_t kAboveDigits = 0x4646464646464646ULL;  // 0x80 - ':'
// Every byte of the word is '0'-'9': taking '0' from a byte sets its high bit
// when it is below '0', adding 0x46 when it is above '9' (and below 0xBA; a
// byte from 0xBA up has its high bit left after taking '0'). A borrow or carry
// only moves towards the more significant bytes, so the least significant byte
// that is no digit always shows, and with all bytes digits nothing borrows or
// carries.
constexpr bool all_digits(std::uint64_t w) noexcept {
  return (((w - kDigitHigh) | (w + kAboveDigits)) & kHighBits) == 0;
}
// The value of a word of eight digits (all_digits), the first byte in memory
// the most significant digit: the pairs, then the fours, then the halves
// combined in three multiplications. digit_pairs is the first step (each
// 16-bit lane holds the value of its two digits: lanes 2 and 3 of a JJJJMMTT
// word are its month and day), pairs_value the other two.
inline std::uint64_t digit_pairs(std::uint64_t w) noexcept {
  if constexpr (std::endian::native == std::endian::little) {
    w -= kDigitHigh;
    return (w * 10 + (w >> 8)) & 0x00FF00FF00FF00FFULL;
  } else {
    return w;
  }
}
inline int pairs_value(std::uint64_t w) noexcept {
  if constexpr (std::endian::native == std::endian::little) {
    w = (w * 100 + (w >> 16)) & 0x0000FFFF0000FFFFULL;
    w = (w * 10000 + (w >> 32)) & 0xFFFFFFFFULL;
    return static_cast<int>(w);
  } else {
    int value = 0;
    for (int shift = 56; shift >= 0; shift -= 8) value = value * 10 + static_cast<int>((w >> shift) & 0x0F);
    return value;
  }
}
inline int eight_digits_value(std::uint64_t w) noexcept { return pairs_value(digit_pairs(w)); }
// The index of the highest non-zero byte of a non-zero word, as the word was
// loaded from memory (the byte at the highest address).
inline int last_nonzero_byte(std::uint64_t w) noexcept {
  if constexpr (std::endian::native == std::endian::little)
    return (63 - std::countl_zero(w)) / 8;
  else
    return 7 - std::countr_zero(w) / 8;
}
inline std::uint32_t load4(const char* p) noexcept {
  std::uint32_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}
inline std::uint16_t load2(const char* p) noexcept {
  std::uint16_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}
// The bytes of a field shorter than a word (0 to 7 bytes) placed in a word as
// load() would place them, the rest of the word zero. Two overlapping loads of
// four (or two) bytes cover the field without reading past it: the bytes both
// loads hold land on the same place, so OR-ing the two is exact. With a
// constant length (a layout's field) the tests on the length fold away.
inline std::uint64_t load_short(const char* p, int length) noexcept {
  if constexpr (std::endian::native == std::endian::little) {
    if (length >= 4) return load4(p) | (std::uint64_t{load4(p + length - 4)} << (8 * (length - 4)));
    if (length >= 2) return load2(p) | (std::uint64_t{load2(p + length - 2)} << (8 * (length - 2)));
    return length == 1 ? static_cast<unsigned char>(p[0]) : 0;
  } else {
    std::uint64_t w = 0;
    for (int i = 0; i < length; ++i) w |= std::uint64_t{static_cast<unsigned char>(p[i])} << (56 - 8 * i);
    return w;
  }
}
// The bits of the first n bytes (0-8) of a word as load() places them.
constexpr std::uint64_t first_bytes(int n) noexcept {
  if (n >= 8) return ~std::uint64_t{0};
  if (n <= 0) return 0;
  if constexpr (std::endian::native == std::endian::little)
    return (std::uint64_t{1} << (8 * n)) - 1;
  else
    return ~(~std::uint64_t{0} >> (8 * n));
}
// The first n bytes (1-8) of the word moved to its last n bytes behind
// leading '0's: a word of eight digits with the same value when the n bytes
// are digits (for eight_digits_value), and no digit test passes that failed
// before. The bytes after the first n may be anything.
constexpr std::uint64_t digits_to_end(std::uint64_t w, int n) noexcept {
  if (n >= 8) return w;
  if constexpr (std::endian::native == std::endian::little)
    return (w << (8 * (8 - n))) | (kDigitHigh >> (8 * n));
  else
    return (w >> (8 * (8 - n))) | (kDigitHigh << (8 * n));
}
}  // namespace words

// ---- whole-field predicates (length 0 gives 1) -----------------------------
// A field of eight bytes or more is read in words, the last word overlapping
// the one before it, so that no byte is read past the field; a shorter one in
// one word of its own bytes (load_short) with the rest filled to pass.
inline int is_blank(const char* text, int length) noexcept {
  if (length >= 8) {
    for (int i = 0; i + 8 < length; i += 8)
      if (words::load(text + i) != words::kBlanks) return 0;
    return words::load(text + length - 8) == words::kBlanks ? 1 : 0;
  }
  if (length >= 2) return words::load_short(text, length) == (words::kBlanks & words::first_bytes(length)) ? 1 : 0;
  return length <= 0 || text[0] == ' ' ? 1 : 0;
}
inline int is_numeric(const char* text, int length) noexcept {
  if (length >= 8) {
    for (int i = 0; i + 8 < length; i += 8)
      if (!words::all_digits(words::load(text + i))) return 0;
    return words::all_digits(words::load(text + length - 8)) ? 1 : 0;
  }
  // One or two bytes are as cheap one by one.
  if (length >= 3)
    return words::all_digits(words::load_short(text, length) | (words::kDigitHigh & ~words::first_bytes(length))) ? 1 : 0;
  for (int i = 0; i < length; ++i)
    if (!is_digit(text[i])) return 0;
  return 1;
}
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
inline int trimmed_length(const char* text, int width) noexcept {
  if (width >= 8) {
    // The bytes that are no blank are the non-zero bytes of the difference;
    // the highest of them (the last byte in the field) ends the text.
    while (width > 8) {
      const std::uint64_t others = words::load(text + width - 8) ^ words::kBlanks;
      if (others != 0) return width - 8 + words::last_nonzero_byte(others) + 1;
      width -= 8;
    }
    // One to eight bytes left: the field's first word holds them, and behind
    // them only the blanks just tested.
    const std::uint64_t others = words::load(text) ^ words::kBlanks;
    return others != 0 ? words::last_nonzero_byte(others) + 1 : 0;
  }
  if (width <= 0) return 0;
  // A short field, the same way in one word of its own bytes.
  const std::uint64_t others = (words::load_short(text, width) ^ words::kBlanks) & words::first_bytes(width);
  return others != 0 ? words::last_nonzero_byte(others) + 1 : 0;
}
// 1 when at least 4 bytes remain and they are the 4-character block id. Inline:
// the chain walk asks it before every block.
inline int starts_with_block_id(const char* id, const char* text, int remaining) noexcept {
  return remaining >= 4 && std::memcmp(id, text, 4) == 0 ? 1 : 0;
}

}  // namespace tvr

#endif

// Field tests eight bytes at a time for the hot paths of the record checks,
// where text.h's general loops cost more than the field's shape needs.
//
// Long blank runs (adjacent reserve areas) and reference characters are tested
// with one branch per field; each answers exactly what the plain form in text.h
// answers.
// Most names, places and streets are plain ASCII letters followed by blanks:
// such a text needs none of the rules about neighbouring characters, so one
// run over the field's words settles both its length and its summary.
// tests/core/field_scan_test.cpp compares every scan with its plain form over
// every byte value at every position. Every load stays inside the given bytes.
#ifndef TVR_CORE_FIELD_SCAN_H
#define TVR_CORE_FIELD_SCAN_H

#include <bit>
#include <cstdint>
#include <cstring>

#include "core/text.h"

namespace tvr::scan {

// is_blank for a run of 8 bytes or more (several adjacent fields): the words'
// differences from blanks gathered, one test at the end (a loop the compiler
// unrolls and vectorizes where the length is known). A run that is not blank
// is then told apart field by field.
inline bool blank_run(const char* p, int length) noexcept {
  std::uint64_t others = 0;
  int i = 0;
  for (; i + 8 <= length; i += 8) others |= words::load(p + i) ^ words::kBlanks;
  if (i < length) others |= words::load(p + length - 8) ^ words::kBlanks;
  return others == 0;
}

// One reference character (A-Z, a-z, digits, blank, '-', '.', '/'), told
// without branches: a-z folded onto A-Z, "-./0123456789" as one range.
constexpr unsigned char reference_char(unsigned char c) noexcept {
  const unsigned char letter = static_cast<unsigned char>((c & 0xDF) - 'A') < 26;
  const unsigned char digit_or_sign = static_cast<unsigned char>(c - '-') < 13;
  return letter | digit_or_sign | (c == ' ');
}

// check_reference_chars == 0: trailing blanks are reference characters
// themselves, so the whole width is tested, every byte alike (a loop the
// compiler vectorizes where the width is known).
inline bool reference_chars(const char* p, int width) noexcept {
  unsigned char ok = 1;
  for (int i = 0; i < width; ++i) ok &= reference_char(static_cast<unsigned char>(p[i]));
  return ok != 0;
}

using words::kHighBits;
constexpr std::uint64_t kLowSeven = 0x7F7F7F7F7F7F7F7FULL;
constexpr std::uint64_t kCaseBits = 0x2020202020202020ULL;

// The bytes of the word that are ASCII letters (A-Z, a-z), each as its high
// bit. Lower-cased and with the high bit cleared every byte is at most 0x7F,
// so adding 0x1F ('a' reaches 0x80) or 0x05 ('z' + 1 reaches 0x80) carries
// into no other byte.
constexpr std::uint64_t ascii_letter_bits(std::uint64_t w) noexcept {
  const std::uint64_t folded = (w | kCaseBits) & kLowSeven;
  const std::uint64_t from_a = folded + 0x1F1F1F1F1F1F1F1FULL;
  const std::uint64_t past_z = folded + 0x0505050505050505ULL;
  return from_a & ~past_z & ~w & kHighBits;
}

// The index of the first byte (in memory order) whose high bit is set in a
// non-zero word of high bits.
inline int first_marked_byte(std::uint64_t marks) noexcept {
  if constexpr (std::endian::native == std::endian::little)
    return std::countr_zero(marks) / 8;
  else
    return std::countl_zero(marks) / 8;
}

// The bytes of the word that are ASCII digits ('0'-'9'), each as its high
// bit: after the exclusive or with '0' a digit is 0x00-0x09, and with the high
// bit cleared adding 0x76 reaches 0x80 from 0x0A on, carrying into no other byte.
constexpr std::uint64_t ascii_digit_bits(std::uint64_t w) noexcept {
  const std::uint64_t value = w ^ words::kDigitHigh;
  const std::uint64_t from_ten = (value & kLowSeven) + 0x7676767676767676ULL;
  return ~from_ten & ~value & kHighBits;
}

// The number of bytes at the field's start that the word test marks (its
// width when it marks all). Inlined, so that a constant width unrolls it. Reads the field in words, the last one
// overlapping the one before it; a field shorter than a word byte by byte.
template <std::uint64_t (*Marks)(std::uint64_t)>
[[gnu::always_inline]] inline int leading_run(const char* text, int width) noexcept {
  int i = 0;
  for (; i + 8 <= width; i += 8) {
    const std::uint64_t others = Marks(words::load(text + i)) ^ kHighBits;
    if (others != 0) return i + first_marked_byte(others);
  }
  if (i == width) return width;
  if (width >= 8) {
    // The last word: its first 8 - (width - i) bytes are marked already.
    const int skip = 8 - (width - i);
    const std::uint64_t others =
        (Marks(words::load(text + width - 8)) ^ kHighBits) & ~(kHighBits & words::first_bytes(skip));
    return others != 0 ? width - 8 + first_marked_byte(others) : width;
  }
  for (; i < width; ++i) {
    std::uint64_t one = static_cast<unsigned char>(text[i]);
    if ((Marks(one) & 0x80) == 0) return i;  // the byte alone in the word's lowest byte
  }
  return width;
}

// The number of ASCII letters the field begins with.
inline int leading_ascii_letters(const char* text, int width) noexcept {
  return leading_run<ascii_letter_bits>(text, width);
}
// The number of ASCII digits the field begins with.
inline int leading_ascii_digits(const char* text, int width) noexcept {
  return leading_run<ascii_digit_bits>(text, width);
}

// The two fields of n bytes hold the same bytes; n >= 8 is compared in words,
// the last one overlapping the one before it.
inline bool same_bytes(const char* a, const char* b, int n) noexcept {
  if (n < 8) {
    for (int i = 0; i < n; ++i)
      if (a[i] != b[i]) return false;
    return true;
  }
  std::uint64_t differ = 0;
  for (int i = 0; i + 8 < n; i += 8) differ |= words::load(a + i) ^ words::load(b + i);
  differ |= words::load(a + n - 8) ^ words::load(b + n - 8);
  return differ == 0;
}

}  // namespace tvr::scan

#endif

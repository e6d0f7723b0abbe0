// Field scans eight bytes at a time for the name, place and street checks.
//
// Most names, places and streets are plain ASCII letters followed by blanks
// (most house numbers digits): such a text needs none of the rules about
// neighbouring characters, so one scan of the field's words settles its
// summary. The scans read only inside the field's width.
#ifndef TVR_CORE_FIELD_SCAN_H
#define TVR_CORE_FIELD_SCAN_H

#include <bit>
#include <cstdint>

#include "core/text.h"

namespace tvr::scan {

constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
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

// The high bits of the first k bytes of a word as loaded from memory (0 <= k < 8).
constexpr std::uint64_t first_bytes_high_bits_or_none(int k) noexcept {
  if (k == 0) return 0;
  if constexpr (std::endian::native == std::endian::little)
    return kHighBits & ((std::uint64_t{1} << (8 * k)) - 1);
  else
    return kHighBits & ~((std::uint64_t{1} << (8 * (8 - k))) - 1);
}

// All bits of the first k bytes of a word as loaded from memory (0 <= k < 8).
constexpr std::uint64_t first_bytes(int k) noexcept {
  const std::uint64_t high = first_bytes_high_bits_or_none(k);
  return (high >> 7) * 0xFF;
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
        (Marks(words::load(text + width - 8)) ^ kHighBits) & ~first_bytes_high_bits_or_none(skip);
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

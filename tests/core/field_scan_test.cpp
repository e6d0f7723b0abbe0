// The word scan of names and places against a plain byte loop: every field
// width around the word size, every byte value at every position, each field
// in a buffer of exactly its width (the sanitizer build catches a read past it).
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/field_scan.h"

namespace tvr {
namespace {

int leading_letters_reference(const std::vector<char>& field) {
  int n = 0;
  for (char ch : field) {
    const auto c = static_cast<unsigned char>(ch);
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) break;
    ++n;
  }
  return n;
}

TEST(FieldScan, LeadingAsciiLettersMatchesTheByteLoopForEveryByteAtEveryPosition) {
  for (int width = 0; width <= 25; ++width) {
    SCOPED_TRACE(width);
    std::vector<char> letters(static_cast<std::size_t>(width));
    for (int i = 0; i < width; ++i) letters[static_cast<std::size_t>(i)] = static_cast<char>((i % 2 ? 'a' : 'A') + i % 26);
    EXPECT_EQ(scan::leading_ascii_letters(letters.data(), width), width);
    for (int at = 0; at < width; ++at) {
      for (int byte = 0; byte < 256; ++byte) {
        std::vector<char> field = letters;
        field[static_cast<std::size_t>(at)] = static_cast<char>(byte);
        ASSERT_EQ(scan::leading_ascii_letters(field.data(), width), leading_letters_reference(field))
            << "at " << at << " byte " << byte;
        // A second odd byte further on does not move the first one.
        if (at + 3 < width) {
          field[static_cast<std::size_t>(at + 3)] = ' ';
          ASSERT_EQ(scan::leading_ascii_letters(field.data(), width), leading_letters_reference(field));
        }
      }
    }
  }
}

int leading_digits_reference(const std::vector<char>& field) {
  int n = 0;
  for (char ch : field) {
    if (ch < '0' || ch > '9') break;
    ++n;
  }
  return n;
}

TEST(FieldScan, LeadingAsciiDigitsMatchesTheByteLoopForEveryByteAtEveryPosition) {
  for (int width = 0; width <= 25; ++width) {
    SCOPED_TRACE(width);
    std::vector<char> digits(static_cast<std::size_t>(width));
    for (int i = 0; i < width; ++i) digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + (i * 7) % 10);
    EXPECT_EQ(scan::leading_ascii_digits(digits.data(), width), width);
    for (int at = 0; at < width; ++at) {
      for (int byte = 0; byte < 256; ++byte) {
        std::vector<char> field = digits;
        field[static_cast<std::size_t>(at)] = static_cast<char>(byte);
        ASSERT_EQ(scan::leading_ascii_digits(field.data(), width), leading_digits_reference(field))
            << "at " << at << " byte " << byte;
      }
    }
  }
}

TEST(FieldScan, LetterBitsMarkExactlyTheAsciiLettersOfAWord) {
  for (int byte = 0; byte < 256; ++byte) {
    for (int at = 0; at < 8; ++at) {
      unsigned char bytes[8] = {'a', 'B', 'z', 'Z', 'm', 'A', 'q', 'Y'};
      bytes[at] = static_cast<unsigned char>(byte);
      const std::uint64_t bits = scan::ascii_letter_bits(words::load(reinterpret_cast<const char*>(bytes)));
      const bool letter = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
      // The only byte that may be no letter is the one at `at`.
      const std::uint64_t others = bits ^ scan::kHighBits;
      if (letter) {
        EXPECT_EQ(others, 0u) << byte;
      } else {
        ASSERT_EQ(std::popcount(others), 1) << byte;
        EXPECT_EQ(scan::first_marked_byte(others), at) << byte;
      }
    }
  }
}

TEST(FieldScan, FirstBytesMaskTheBytesAtTheLowestAddresses) {
  const char bytes[8] = {'1', '2', '3', '4', '5', '6', '7', '8'};
  const std::uint64_t w = words::load(bytes);
  for (int k = 0; k < 8; ++k) {
    char kept[8];
    const std::uint64_t masked = w & scan::first_bytes(k);
    std::memcpy(kept, &masked, sizeof kept);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(kept[i], i < k ? bytes[i] : '\0') << k << " " << i;
  }
}

TEST(FieldScan, SameBytesMatchesMemcmpAtEveryLengthAndPosition) {
  for (int n = 0; n <= 25; ++n) {
    std::vector<char> a(static_cast<std::size_t>(n), 'x');
    EXPECT_TRUE(scan::same_bytes(a.data(), a.data(), n));
    for (int at = 0; at < n; ++at) {
      std::vector<char> b = a;
      b[static_cast<std::size_t>(at)] = 'y';
      EXPECT_FALSE(scan::same_bytes(a.data(), b.data(), n)) << n << " " << at;
    }
  }
}

}  // namespace
}  // namespace tvr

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

bool ascii_letter(char ch) {
  const auto c = static_cast<unsigned char>(ch);
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool ascii_digit(char ch) { return ch >= '0' && ch <= '9'; }

// The scan against the byte loop of its class: a field of the class alone,
// then every byte value at every position, then a blank three places on.
void expect_leading_run_as_byte_loop(int (*scan)(const char*, int), bool (*in_class)(char), char (*fill)(int)) {
  const auto reference = [in_class](const std::vector<char>& field) {
    int n = 0;
    while (n < static_cast<int>(field.size()) && in_class(field[static_cast<std::size_t>(n)])) ++n;
    return n;
  };
  for (int width = 0; width <= 25; ++width) {
    SCOPED_TRACE(width);
    std::vector<char> run(static_cast<std::size_t>(width));
    for (int i = 0; i < width; ++i) run[static_cast<std::size_t>(i)] = fill(i);
    EXPECT_EQ(scan(run.data(), width), width);
    for (int at = 0; at < width; ++at) {
      for (int byte = 0; byte < 256; ++byte) {
        std::vector<char> field = run;
        field[static_cast<std::size_t>(at)] = static_cast<char>(byte);
        ASSERT_EQ(scan(field.data(), width), reference(field)) << "at " << at << " byte " << byte;
        if (at + 3 < width) {
          field[static_cast<std::size_t>(at + 3)] = ' ';
          ASSERT_EQ(scan(field.data(), width), reference(field)) << "at " << at << " byte " << byte;
        }
      }
    }
  }
}

TEST(FieldScan, LeadingAsciiLettersMatchesTheByteLoopForEveryByteAtEveryPosition) {
  expect_leading_run_as_byte_loop(scan::leading_ascii_letters, ascii_letter,
                                  [](int i) { return static_cast<char>((i % 2 ? 'a' : 'A') + i % 26); });
}

TEST(FieldScan, LeadingAsciiDigitsMatchesTheByteLoopForEveryByteAtEveryPosition) {
  expect_leading_run_as_byte_loop(scan::leading_ascii_digits, ascii_digit,
                                  [](int i) { return static_cast<char>('0' + (i * 7) % 10); });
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

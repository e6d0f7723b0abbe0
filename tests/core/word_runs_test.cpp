// Blank and digit runs are read eight bytes at a time: every field length
// around the word size, every position of the one odd byte, each field in a
// buffer of exactly its size (the sanitizer build catches any read past it).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/betriebsnummer.h"
#include "core/numbers.h"
#include "core/text.h"

namespace tvr {
namespace {

std::vector<char> field(int length, char fill) { return std::vector<char>(static_cast<std::size_t>(length), fill); }

TEST(WordRuns, BlankFieldsAndTrimmedLengthAtEveryPosition) {
  for (int length = 0; length <= 25; ++length) {
    SCOPED_TRACE(length);
    std::vector<char> blanks = field(length, ' ');
    EXPECT_EQ(is_blank(blanks.data(), length), 1);
    EXPECT_EQ(trimmed_length(blanks.data(), length), 0);
    for (int at = 0; at < length; ++at) {
      SCOPED_TRACE(at);
      for (char odd : {'x', '\0', '\t', '!', '\xA0'}) {
        std::vector<char> f = field(length, ' ');
        f[static_cast<std::size_t>(at)] = odd;
        EXPECT_EQ(is_blank(f.data(), length), 0);
        EXPECT_EQ(trimmed_length(f.data(), length), at + 1);
        f.assign(f.size(), 'a');  // no blank at all, then a blank tail from `at`
        for (int i = at; i < length; ++i) f[static_cast<std::size_t>(i)] = ' ';
        EXPECT_EQ(trimmed_length(f.data(), length), at);
      }
    }
  }
}

TEST(WordRuns, DigitFieldsRefuseEveryNeighbourOfTheDigits) {
  // The bytes next to '0'-'9' in value, and bytes with the digits' low nibbles
  // under another high nibble.
  const char odd_bytes[] = {'/', ':', ' ', 'A', '\x10', '\x39' + 0x10, '\xB0', '\xB9', '\xF5', '\x3A', '\x3F'};
  for (int length = 1; length <= 25; ++length) {
    SCOPED_TRACE(length);
    std::vector<char> digits = field(length, '0');
    for (int i = 0; i < length; ++i) digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + (i * 7) % 10);
    EXPECT_EQ(is_numeric(digits.data(), length), 1);
    for (int at = 0; at < length; ++at) {
      SCOPED_TRACE(at);
      for (char odd : odd_bytes) {
        std::vector<char> f = digits;
        f[static_cast<std::size_t>(at)] = odd;
        EXPECT_EQ(is_numeric(f.data(), length), 0) << static_cast<int>(static_cast<unsigned char>(odd));
        if (length <= 12) {
          EXPECT_EQ(digits_to_int(f.data(), length), -1);
        }
      }
    }
  }
  EXPECT_EQ(is_numeric("", 0), 1);
  EXPECT_EQ(is_numeric("12", -3), 1);
  EXPECT_EQ(is_blank("ab", -3), 1);
  EXPECT_EQ(trimmed_length("ab", -3), 0);
}

TEST(WordRuns, DigitValuesAroundTheInlineLimit) {
  const struct {
    const char* text;
    int expected;
  } cases[] = {{"000000000", 0},           {"999999999", 999999999},   {"2147483647", 2147483647},
               {"2147483648", 2147483647}, {"0000000012", 12},         {"99999999999", 2147483647},
               {"12345678", 12345678},     {"000000000000000042", 42}};
  for (const auto& c : cases) {
    const std::string text = c.text;
    EXPECT_EQ(digits_to_int(text.data(), static_cast<int>(text.size())), c.expected) << c.text;
  }
  EXPECT_EQ(digits_to_int(nullptr, 5), 0);
}

TEST(WordRuns, EightDigitsReadAtOnce) {
  // Every digit at every place: values stepping through the whole range.
  for (long long v = 0; v < 100000000; v += 1234567) {
    for (long long value : {v, 99999999 - v}) {
      char text[9];
      std::snprintf(text, sizeof text, "%08lld", value);
      ASSERT_EQ(digits_to_int(text, 8), value) << text;
      ASSERT_EQ(parse_sender_number(text, 8), value) << text;
    }
  }
  EXPECT_EQ(parse_sender_number("A1234567", 8), 1001234567);
  EXPECT_EQ(parse_sender_number("1234567 ", 8), -1);
}

}  // namespace
}  // namespace tvr

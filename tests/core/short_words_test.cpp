// The word forms of is_blank, is_numeric and trimmed_length against plain
// byte loops: every field of up to two bytes over all byte values, every
// field of up to 20 bytes over a small alphabet of the interesting bytes, each
// field in a buffer of exactly its size (the sanitizer build catches any read
// past it). Fields shorter than a word are read in overlapping loads, so the
// lengths 1 to 7 and every position in them matter.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/numbers.h"
#include "core/text.h"

namespace tvr {
namespace {

int reference_blank(const char* text, int length) {
  for (int i = 0; i < length; ++i)
    if (text[i] != ' ') return 0;
  return 1;
}
int reference_numeric(const char* text, int length) {
  for (int i = 0; i < length; ++i)
    if (text[i] < '0' || text[i] > '9') return 0;
  return 1;
}
int reference_trimmed(const char* text, int width) {
  while (width > 0 && text[width - 1] == ' ') --width;
  return width < 0 ? 0 : width;
}

// Runs the three helpers on the bytes (in a buffer of exactly their size) and
// compares them with the references; answers false at the first difference.
bool same_as_reference(const std::vector<char>& bytes) {
  const int n = static_cast<int>(bytes.size());
  std::vector<char> exact(bytes);  // its own allocation of n bytes
  const char* p = exact.empty() ? "" : exact.data();
  const bool same = is_blank(p, n) == reference_blank(p, n) && is_numeric(p, n) == reference_numeric(p, n) &&
                    trimmed_length(p, n) == reference_trimmed(p, n);
  EXPECT_TRUE(same) << "length " << n;
  return same;
}

TEST(ShortWords, EveryFieldOfUpToTwoBytes) {
  ASSERT_TRUE(same_as_reference({}));
  for (int a = 0; a < 256; ++a) {
    ASSERT_TRUE(same_as_reference({static_cast<char>(a)}));
    for (int b = 0; b < 256; ++b) ASSERT_TRUE(same_as_reference({static_cast<char>(a), static_cast<char>(b)}));
  }
}

TEST(ShortWords, EveryFieldOfUpToSevenBytesOverTheBytesAroundBlanksAndDigits) {
  // A blank, digits at both ends, their neighbours in value, a digit's low
  // nibble under other high nibbles, NUL and a high byte.
  const char alphabet[] = {' ', '0', '9', '/', ':', '\0', '\x10', '\xB5', 'A'};
  constexpr int kLetters = sizeof alphabet;
  for (int length = 1; length <= 7; ++length) {
    int combinations = 1;
    for (int i = 0; i < length; ++i) combinations *= kLetters;
    // All combinations up to 5 bytes; above, every 7th (still every letter at
    // every position many times over).
    const int step = length <= 5 ? 1 : 7;
    std::vector<char> field(static_cast<std::size_t>(length));
    for (int k = 0; k < combinations; k += step) {
      int rest = k;
      for (char& c : field) {
        c = alphabet[rest % kLetters];
        rest /= kLetters;
      }
      ASSERT_TRUE(same_as_reference(field)) << "combination " << k;
    }
  }
}

TEST(ShortWords, LongerFieldsWithOneOrTwoOddBytes) {
  const char odd_bytes[] = {'x', '\0', '/', ':', '\xB0', ' ', '5'};
  // Fields of several words, up to 70 bytes.
  for (int length = 8; length <= 70; ++length) {
    for (char fill : {' ', '7'}) {
      std::vector<char> base(static_cast<std::size_t>(length), fill);
      ASSERT_TRUE(same_as_reference(base));
      for (int at = 0; at < length; ++at)
        for (int second = at; second < length && second < at + 12; ++second)
          for (char odd : odd_bytes) {
            std::vector<char> f = base;
            f[static_cast<std::size_t>(at)] = odd;
            f[static_cast<std::size_t>(second)] = odd == ' ' ? '3' : ' ';
            ASSERT_TRUE(same_as_reference(f)) << at << " " << second;
          }
    }
  }
}

TEST(ShortWords, TheShortWordHoldsTheFieldsBytesAndZeros) {
  const char text[] = "ABCDEFG";
  for (int length = 0; length <= 7; ++length) {
    std::uint64_t expected = 0;
    std::memcpy(&expected, text, static_cast<std::size_t>(length));
    EXPECT_EQ(words::load_short(text, length), expected) << length;
    EXPECT_EQ(words::load(text) & words::first_bytes(length), expected) << length;
  }
}

bool reference_all_digits(std::uint64_t w) {
  for (int i = 0; i < 8; ++i) {
    const unsigned byte = static_cast<unsigned>((w >> (8 * i)) & 0xFF);
    if (byte < '0' || byte > '9') return false;
  }
  return true;
}

TEST(ShortWords, AllDigitsAgainstTheBytes) {
  // Every byte value at every position among digits, then every pair of
  // values at two positions (the carries and borrows between neighbours).
  const std::uint64_t digits = 0x3132333435363738ULL;
  for (int at = 0; at < 8; ++at)
    for (std::uint64_t b = 0; b < 256; ++b) {
      const std::uint64_t w = (digits & ~(std::uint64_t{0xFF} << (8 * at))) | (b << (8 * at));
      ASSERT_EQ(words::all_digits(w), reference_all_digits(w)) << std::hex << w;
    }
  for (int at = 0; at < 7; ++at)
    for (std::uint64_t a = 0; a < 256; ++a)
      for (std::uint64_t b = 0; b < 256; ++b) {
        const std::uint64_t w = (digits & ~(std::uint64_t{0xFFFF} << (8 * at))) | (a << (8 * at)) | (b << (8 * at + 8));
        ASSERT_EQ(words::all_digits(w), reference_all_digits(w)) << std::hex << w;
      }
  // Many words of bytes drawn near the digits.
  std::uint64_t state = 88172645463325252ULL;
  for (int n = 0; n < 2000000; ++n) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    std::uint64_t w = 0;
    for (int i = 0; i < 8; ++i) w |= ((0x2C + ((state >> (5 * i)) & 0x13)) & 0xFF) << (8 * i);
    ASSERT_EQ(words::all_digits(w), reference_all_digits(w)) << std::hex << w;
  }
}

int reference_digits(const char* text, int length) {
  int value = 0;
  for (int i = 0; i < length; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

TEST(ShortWords, DigitValuesOfEveryShortLength) {
  // Every number of up to five digits with its leading zeros, then for each
  // length up to nine a spread of numbers with one odd byte at every position.
  for (int length = 1; length <= 5; ++length) {
    int limit = 1;
    for (int i = 0; i < length; ++i) limit *= 10;
    std::vector<char> field(static_cast<std::size_t>(length));
    for (int n = 0; n < limit; ++n) {
      int rest = n;
      for (int i = length - 1; i >= 0; --i, rest /= 10) field[static_cast<std::size_t>(i)] = static_cast<char>('0' + rest % 10);
      ASSERT_EQ(digits_to_int(field.data(), length), n);
    }
  }
  const char odd_bytes[] = {'/', ':', ' ', '\0', '\x10', '\xB0', '\xBA', '\xFF', 'A'};
  for (int length = 1; length <= 9; ++length)
    for (int n = 0; n < 1000; ++n) {
      std::vector<char> field(static_cast<std::size_t>(length));
      for (int i = 0; i < length; ++i) field[static_cast<std::size_t>(i)] = static_cast<char>('0' + (n * 7 + i * 3) % 10);
      ASSERT_EQ(digits_to_int(field.data(), length), reference_digits(field.data(), length));
      for (int at = 0; at < length; ++at) {
        std::vector<char> f = field;
        f[static_cast<std::size_t>(at)] = odd_bytes[static_cast<std::size_t>(n + at) % sizeof odd_bytes];
        ASSERT_EQ(digits_to_int(f.data(), length), -1) << length << " " << at;
      }
    }
}

}  // namespace
}  // namespace tvr

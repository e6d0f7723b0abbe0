// The hot-path field scans answer what the plain forms answer: every byte
// value at every position of fields around the word size, each field in a
// buffer of exactly its size (the sanitizer build catches any read past it).
// The Betriebsnummer read from its characters judges as check_betriebsnummer
// does on the value, in every mode, over values stepping through the range
// with every check digit.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/betriebsnummer.h"
#include "core/field_scan.h"
#include "core/text.h"

namespace tvr {
namespace {

std::vector<char> field(int length, char fill) { return std::vector<char>(static_cast<std::size_t>(length), fill); }

TEST(FieldScan, BlankRunsMatchTheWordLoop) {
  for (int length = 8; length <= 210; ++length) {
    SCOPED_TRACE(length);
    std::vector<char> blanks = field(length, ' ');
    EXPECT_TRUE(scan::blank_run(blanks.data(), length));
    for (int at = 0; at < length; ++at) {
      for (char odd : {'x', '\0', '\t', '!', '\xA0', '\x21', '\x1F', '\xFF'}) {
        std::vector<char> f = blanks;
        f[static_cast<std::size_t>(at)] = odd;
        ASSERT_FALSE(scan::blank_run(f.data(), length)) << at;
      }
    }
  }
}

TEST(FieldScan, ReferenceCharsMatchTheCheck) {
  // Every byte value at every position of fields of 8 to 40 bytes, in a field
  // of letters, digits and signs, and behind a blank tail.
  for (int width = 8; width <= 40; ++width) {
    SCOPED_TRACE(width);
    std::vector<char> base = field(width, ' ');
    for (int i = 0; i < width; ++i) base[static_cast<std::size_t>(i)] = "Az09-./ mZ"[i % 10];
    EXPECT_TRUE(scan::reference_chars(base.data(), width));
    for (int at = 0; at < width; ++at) {
      for (int b = 0; b < 256; ++b) {
        std::vector<char> f = base;
        f[static_cast<std::size_t>(at)] = static_cast<char>(b);
        ASSERT_EQ(scan::reference_chars(f.data(), width), check_reference_chars(f.data(), width) == 0)
            << at << " " << b;
        for (int i = at + 1; i < width; ++i) f[static_cast<std::size_t>(i)] = ' ';
        ASSERT_EQ(scan::reference_chars(f.data(), width), check_reference_chars(f.data(), width) == 0)
            << at << " " << b;
      }
    }
  }
}

TEST(FieldScan, BetriebsnummerFromItsCharactersJudgesAsFromItsValue) {
  const int modes[] = {kBbnrAnyPrefix, kBbnrOrdinaryPrefix, kBbnrPrefix106To108,
                       kBbnrOrdinaryPrefix | kBbnrPrefix106To108, 0};
  const int dates[] = {0, 20150331, 20150401, 20190615};
  long long checked = 0;
  // Every body at a step through the range, with each of the ten check digits;
  // all prefixes 000-999 with a few bodies each.
  const auto judge_all = [&](int value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08d", value);
    const BetriebsnummerText read = read_betriebsnummer(text);
    ASSERT_EQ(read.value, value) << text;
    for (int mode : modes)
      for (int date : dates) {
        ASSERT_EQ(read.judged(mode, date), check_betriebsnummer(value, mode, date)) << text << " " << mode << " " << date;
        ++checked;
      }
  };
  for (int body = 0; body < 10000000; body += 1237)
    for (int check = 0; check < 10; ++check) judge_all(body * 10 + check);
  for (int prefix = 0; prefix < 1000; ++prefix)
    for (int rest : {0, 12345, 99999, 47110, 55555})
      judge_all(prefix * 100000 + rest);
  EXPECT_GT(checked, 1000000);

  // Anything but eight digits is no Betriebsnummer in any mode.
  for (const char* text : {"1234567 ", "A1234567", " 2345671", "1234567X", "12345\xB0" "71"}) {
    const BetriebsnummerText read = read_betriebsnummer(text);
    EXPECT_FALSE(read.digits()) << text;
    EXPECT_EQ(read.judged(kBbnrAnyPrefix, 0), BetriebsnummerResult::refused) << text;
  }
}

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
      const std::uint64_t others = bits ^ words::kHighBits;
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
  for (int k = 0; k <= 8; ++k) {
    char kept[8];
    const std::uint64_t masked = w & words::first_bytes(k);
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

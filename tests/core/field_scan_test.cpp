// The hot-path field tests answer what the plain forms answer: every byte
// value at every position of fields around the word size, each field in a
// buffer of exactly its size (the sanitizer build catches any read past it).
// The Betriebsnummer read from its characters judges as check_betriebsnummer
// does on the value, in every mode, over values stepping through the range
// with every check digit.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "core/betriebsnummer.h"
#include "core/field_scan.h"
#include "core/text.h"

namespace tvr {
namespace {

std::vector<char> field(int length, char fill) { return std::vector<char>(static_cast<std::size_t>(length), fill); }

TEST(FieldScan, ShortBlankFieldsMatchTheByteLoop) {
  for (int length = 0; length <= 8; ++length) {
    SCOPED_TRACE(length);
    std::vector<char> blanks = field(length, ' ');
    EXPECT_TRUE(scan::blank_short(blanks.data(), length));
    for (int at = 0; at < length; ++at) {
      for (int b = 0; b < 256; ++b) {
        std::vector<char> f = blanks;
        f[static_cast<std::size_t>(at)] = static_cast<char>(b);
        ASSERT_EQ(scan::blank_short(f.data(), length), is_blank(f.data(), length) != 0) << at << " " << b;
      }
    }
  }
}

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

}  // namespace
}  // namespace tvr

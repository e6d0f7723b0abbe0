// Code page 1252 and the text list: what is shown or names a key is UTF-8,
// every byte has one form, and letter case folds for the accented capitals.
#include "platform/cp1252.h"

#include <gtest/gtest.h>

#include "texts.h"

namespace qor::platform {
namespace {

TEST(Cp1252, ConvertsBytesToUtf8) {
  struct Case {
    std::string cp1252;
    std::string utf8;
  } cases[] = {
      {"Fehler", "Fehler"},
      {"\x80", "\xE2\x82\xAC"},                                              // euro sign
      {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},  // unassigned: same number
      {"\x9F\xFF", "\xC5\xB8\xC3\xBF"},                                      // Ÿ ÿ
      {"M\xFC\xDF", "M\xC3\xBC\xC3\x9F"},                                    // Müß
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(cp1252_to_utf8(c.cp1252), c.utf8);
    std::string back;
    ASSERT_TRUE(utf8_to_cp1252(c.utf8, back));
    EXPECT_EQ(back, c.cp1252);
  }
}

TEST(Cp1252, RoundTripKeepsEveryByte) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  std::string back;
  ASSERT_TRUE(utf8_to_cp1252(cp1252_to_utf8(all), back));
  EXPECT_EQ(back, all);
}

TEST(Cp1252, RefusesTextWithoutCodePageForm) {
  for (const char* utf8 : {"\xC4\x80",          // U+0100: no byte in the code page
                           "\xE6\x97\xA5",      // a CJK character
                           "\xF0\x9F\x98\x80",  // beyond the basic plane
                           "\xC0\x80",          // overlong NUL
                           "\xE0\x80\x80",      // overlong three-byte form
                           "\xED\xA0\x80",      // surrogate
                           "\x80",              // lone continuation byte
                           "\xC3"}) {           // cut short
    SCOPED_TRACE(utf8);
    std::string out;
    EXPECT_FALSE(utf8_to_cp1252(utf8, out));
  }
}

TEST(Cp1252, IgnoresLetterCaseOfAccentedLetters) {
  EXPECT_TRUE(cp1252_equal_ignoring_case("VENDOR \xC4\xD6\xDC\x8A\x8C\x8E\x9F",
                                         "vendor \xE4\xF6\xFC\x9A\x9C\x9E\xFF"));
  EXPECT_FALSE(cp1252_equal_ignoring_case("\xD7", "\xF7"));  // × and ÷ are no letters
  EXPECT_FALSE(cp1252_equal_ignoring_case("\xDF", "ss"));
  EXPECT_FALSE(cp1252_equal_ignoring_case("ab", "abc"));
}

TEST(TextList, HoldsCodePageBytesWithoutSwallowingLetters) {
  EXPECT_EQ(cp1252_to_utf8(text::kTextVersionMismatch),
            "Die Versionsnummern stimmen nicht \xC3\xBC"
            "berein!");
}

}  // namespace
}  // namespace qor::platform

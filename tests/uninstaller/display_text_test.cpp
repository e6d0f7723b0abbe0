// Texts on their way to the screen: outside bytes made visible, messages cut
// to their buffer, and wrapping to the screen's width.
#include "platform/display_text.h"

#include <gtest/gtest.h>

namespace qor::platform {
namespace {

TEST(DisplayText, ControlCharactersAndBrokenUtf8BecomeVisible) {
  const struct {
    const char* what;
    std::string_view in;
    bool keep_line_breaks;
    const char* shown;
  } cases[] = {
      {"plain text and umlauts stay", "Lohnbüro €", false, "Lohnbüro €"},
      {"an escape sequence", "a\x1B[2Jb", false, "a<1B>[2Jb"},
      {"a line break from outside", "a\nb\tc\rd", false, "a<0A>b<09>c<0D>d"},
      {"a paragraph break of our own", "a\n\nb\x7F", true, "a\n\nb<7F>"},
      {"the C1 range", "\xC2\x9D\xC2\x80\xC2\xA0", false, "<9D><80>\xC2\xA0"},
      {"bytes that are no UTF-8", "a\xFF\xC3(\xE2\x82", false, "a<FF><C3>(<E2><82>"},
      {"overlong forms and surrogates", "\xC0\xAF\xED\xA0\x80", false, "<C0><AF><ED><A0><80>"},
      {"a NUL", std::string_view("a\0b", 3), false, "a<00>b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(visible_text(c.in, c.keep_line_breaks), c.shown);
  }
}

TEST(DisplayText, CutsToItsBufferNeverInsideACharacter) {
  std::string fits = "abc";
  cut_to_buffer(fits, 4);
  EXPECT_EQ(fits, "abc");
  std::string plain = "abcdef";
  cut_to_buffer(plain, 4);
  EXPECT_EQ(plain, "abc");
  std::string umlaut = "abü";  // the ü takes bytes 2 and 3
  cut_to_buffer(umlaut, 4);
  EXPECT_EQ(umlaut, "ab");
}

TEST(DisplayText, WrapsAtBlanksAndKeepsParagraphs) {
  EXPECT_EQ(wrap_text("Schaltfläche drücken und dann warten", 12),
            "Schaltfläche\ndrücken und\ndann warten\n");
  EXPECT_EQ(wrap_text("eins zwei\n\ndrei", 80), "eins zwei\n\ndrei\n");
  // A word longer than the line is broken inside, by characters.
  EXPECT_EQ(wrap_text("ab ÄÖÜäöüß cd", 4), "ab\nÄÖÜä\nöüß\ncd\n");
}

}  // namespace
}  // namespace qor::platform

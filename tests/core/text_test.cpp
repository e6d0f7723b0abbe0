/*
 * Checks the text helpers of core/text.h against small tables of inputs and expected results:
 * whole-field and character-set predicates, rules on repeated characters, digits, dots and
 * hyphens, the reference and e-mail field checks, case-insensitive comparison, and the copy and
 * trim helpers. Helpers that take only a text and its length go through expect_rule. Helpers that
 * also take a mode, a charset id or a date are called directly. Charset 1 cases use ISO 8859-1
 * bytes and charset 2 cases code page 850, so the same byte can be a letter under one and not the
 * other.
 */
#include "core/text.h"

#include <gtest/gtest.h>

#include <string>

namespace tvr {
namespace {

// The helpers take int lengths, so the size_t of std::string is narrowed here.
int len(const std::string& s) { return static_cast<int>(s.size()); }
// The bytes of a literal, NULs included.
template <std::size_t N>
std::string bytes_of(const char (&literal)[N]) {
  // N - 1 drops only the literal's closing NUL and keeps embedded ones, which std::string(const
  // char*) would stop at; bytes_of("ab\0@x   ") gives 8 bytes.
  return std::string(literal, N - 1);
}

// A rule of (text, length) applied to the whole text.
using Rule = int (*)(const char*, int);
// One input text and the value the rule must return for it.
struct Case {
  const char* text;
  int expected;
};
// Each text is copied through std::string(const char*), so its length ends at its first NUL; cases
// that need an embedded NUL use bytes_of and a direct call instead.
void expect_rule(Rule rule, const char* name, std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    const std::string t = c.text;
    // The failure message names the rule and quotes the text, since one test runs many rules.
    EXPECT_EQ(rule(t.data(), len(t)), c.expected) << name << "(\"" << t << "\")";
  }
}

// ---- whole-field and character-set predicates -----------------------------------

TEST(TextPredicates, WholeField) {
  // The empty field passes every whole-field rule here; a tab is not a blank.
  expect_rule(is_blank, "is_blank", {{"", 1}, {"   ", 1}, {" x ", 0}, {"\t", 0}});
  expect_rule(is_numeric, "is_numeric", {{"", 1}, {"0123456789", 1}, {"12 ", 0}, {"\xB0", 0}});
  expect_rule(only_digits_blank, "only_digits_blank", {{"", 1}, {"1 2", 1}, {"1-2", 0}});
  expect_rule(has_no_blank, "has_no_blank", {{"", 1}, {"ab", 1}, {"a b", 0}});
  // A '+' passes only as the first byte and only once ("+" alone passes, "0+49" and "++49" fail),
  // while blanks, parentheses, slash and hyphen are taken and a letter is refused.
  expect_rule(is_telephone_number, "is_telephone_number",
              {{"", 1}, {"+49 (0)30/123-45", 1}, {"+", 1}, {"0+49", 0}, {"++49", 0}, {"030 x", 0}});
  // Bytes from 0x80 up are never digits.
  for (int c = 0x80; c < 0x100; ++c) EXPECT_FALSE(is_digit(static_cast<unsigned char>(c)));
}

// Each rule takes its letters in upper and lower case alike, and the byte just outside a letter
// range is refused.
TEST(TextPredicates, CharacterSetsTakeLettersInEitherCase) {
  expect_rule(only_digits_or_letters_a_to_m_or_s, "a_to_m_or_s",
              {{"", 1}, {"09AMms", 1}, {"N", 0}, {"1 ", 0}});
  expect_rule(only_digits_blank_hyphen, "blank_hyphen", {{"1 -2", 1}, {"1.2", 0}});
  expect_rule(only_digits_blank_m, "blank_m", {{"1 Mm", 1}, {"1-", 0}});
  expect_rule(only_digits_blank_dot_m, "blank_dot_m", {{"1 .m", 1}, {"1/", 0}});
  expect_rule(only_digits_blank_hyphen_dot_m, "blank_hyphen_dot_m", {{"1 -.M", 1}, {"K", 0}});
  // J and N sit just outside k to m, so they pin both ends of the range.
  expect_rule(only_digits_blank_hyphen_dot_k_to_m, "k_to_m", {{"1 -.klM", 1}, {"J", 0}, {"N", 0}});
  expect_rule(only_digits_blank_hyphen_dot_slash_m, "slash_m", {{"1 -./m", 1}, {"1,", 0}});
  expect_rule(only_digits_hyphen, "hyphen", {{"1-", 1}, {"1 ", 0}});
  expect_rule(only_digits_dot, "dot", {{"1.", 1}, {"1,", 0}});
  expect_rule(only_digits_comma_dot, "comma_dot", {{"1,.", 1}, {"1-", 0}});
  expect_rule(only_digits_slash, "slash", {{"1/", 1}, {"1.", 0}});
  expect_rule(only_digits_hyphen_slash_p, "hyphen_slash_p", {{"1-/Pp", 1}, {"1 ", 0}});
  expect_rule(only_digits_dot_slash, "dot_slash", {{"1./", 1}, {"1-", 0}});
  expect_rule(only_digits_blank_hyphen_dot_slash_befmnxz, "befmnxz",
              {{"1 -./BEFMNXZbefmnxz", 1}, {"A", 0}, {"Y", 0}});
  // Only ASCII letters count, so the ISO 8859-1 letter \xC4 is refused, as is a blank.
  expect_rule(only_letters_digits, "letters_digits", {{"AZaz09", 1}, {"\xC4", 0}, {"A B", 0}});
}

// ---- text rules --------------------------------------------------------------------

TEST(TextRules, ThreeEqualLeadingLetters) {
  // ASCII letters are compared without case and punctuation counts as a letter here ("---"
  // passes), but digits do not ("111" fails).
  expect_rule(has_three_equal_leading_letters, "three_equal",
              {{"aaa", 1},
               {"AaAx", 1},
               {"---", 1},
               {"aa", 0},
               {"aab", 0},
               {"111", 0},
               {"\xE4\xE4\xE4", 1},
               {"\xC4\xE4\xE4", 0}});  // umlauts are not folded
}

// The third argument is a date: doubled double quotes count only from 20100601 on. Other doubled
// specials such as blank, parentheses, comma, hyphen, dot, slash and \xB4 count at any date.
TEST(TextRules, DoubledSpecialCharAndTheDoubleQuoteSwitch) {
  for (const char* t : {"a  b", "a''b", "a((", "a))", "a,,b", "a--b", "a..", "a//b", "a\xB4\xB4"}) {
    EXPECT_EQ(has_doubled_special_char(t, len(t), 0), 1) << t;
  }
  for (const char* t : {"a b", "aab", "a-.b", "a**b", "a\xE4\xE4"})
    EXPECT_EQ(has_doubled_special_char(t, len(t), 0), 0) << t;
  const std::string quotes = "a\"\"b";
  EXPECT_EQ(has_doubled_special_char(quotes.data(), 4, 0), 0);
  EXPECT_EQ(has_doubled_special_char(quotes.data(), 4, 20100600), 0);
  EXPECT_EQ(has_doubled_special_char(quotes.data(), 4, 20100601), 1);
  // Only the given length counts.
  EXPECT_EQ(has_doubled_special_char("a  ", 2, 0), 0);
}

TEST(TextRules, SplitDigits) {
  // Digits parted by another byte, as in "1a2" or "1 2", give 1; one run inside letters, as in
  // "a1b", gives 0.
  expect_rule(has_split_digits, "split_digits",
              {{"ab12", 0}, {"1a", 0}, {"12", 0}, {"a1b", 0}, {"", 0}, {"1a2", 1}, {"a123", 1}, {"1 2", 1}});
}

TEST(TextRules, DigitsWithoutBlankBefore) {
  // A final number is accepted only after a blank that follows a letter; digits at the start,
  // right after a letter, after " -" or followed by more text are flagged.
  expect_rule(has_digits_without_blank_before, "digits_without_blank",
              {{"Meier 2", 0},
               {"Meier 12", 0},
               {"Meier", 0},
               {"1 Meier", 1},
               {"Meier2", 1},
               {"Meier -2", 1},
               {"Meier 2a3", 1}});
}

// Arguments after the length are mode, charset and date. Only texts that begin with a digit are
// judged. A comma after the digits is refused in modes 0 and 2 and taken in mode 1. A slash is
// taken in mode 1 only from 20141201 on.
TEST(TextRules, BadCharAfterLeadingDigits) {
  struct {
    const char* text;
    int mode;
    int date;
    int expected;
  } cases[] = {
      {"Hauptstr. 1", 0, 0, 0},  // does not begin with a digit
      {"12", 0, 0, 1},           // digits only
      {"12 Avenue", 0, 0, 0},   {"12-14 Rue", 0, 0, 0},   {"12.Str", 0, 0, 0},     {"12a", 0, 0, 0},
      {"12\xE4", 0, 0, 0},  // a letter of ISO 8859-1
      {"12,3", 0, 0, 1},        {"12,3", 1, 0, 0},        {"12,3", 2, 0, 1},       {"12/3", 1, 20141200, 1},
      {"12/3", 1, 20141201, 0}, {"12/3", 0, 20141201, 1}, {"12(", 1, 20141201, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(has_bad_char_after_leading_digits(c.text, len(c.text), c.mode, 1, c.date), c.expected)
        << c.text << " mode " << c.mode << " date " << c.date;
  // \x84 is no letter under charset 1 but is ä under charset 2, so only the second call accepts
  // it.
  EXPECT_EQ(has_bad_char_after_leading_digits("12\x84", 3, 0, 1, 0), 1);
  EXPECT_EQ(has_bad_char_after_leading_digits("12\x84", 3, 0, 2, 0), 0);  // ä of code page 850
}

// A hyphen, slash, parenthesis or double quote right before a digit is flagged. A blank, dot or
// letter is not, nor a slash, hyphen, comma or blank between two numbers.
TEST(TextRules, BadCharBeforeDigits) {
  struct {
    const char* text;
    int expected;
  } cases[] = {
      {"Hauptstr. 5", 0}, {"Hauptstr.5", 0}, {"Weg5", 0},    {"12,14-16 Weg 5", 0},
      {"Weg 5/7", 0},     {"Weg 5-7", 0},    {"Weg 5,7", 0}, {"Weg 5 7", 0},
      {"Weg-5", 1},       {"Weg/5", 1},      {"Weg (5)", 1}, {"Weg 5(7)", 1},
      {"12 Weg", 0},      {"", 0},           {"Q\"5", 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(has_bad_char_before_digits(c.text, len(c.text), 1), c.expected) << c.text;
  // The literal is split so that "e5" is not read into the hex escape, which would otherwise take
  // the following hex digits.
  EXPECT_EQ(has_bad_char_before_digits("Stra\xDF"
                                       "e5",
                                       6, 1),
            0);
  EXPECT_EQ(has_bad_char_before_digits("Stra\xDF"
                                       "e5",
                                       6, 2),
            0);
  // \xDF is ß in ISO 8859-1, as in the charset 1 and 2 call above where it is followed by 'e', but
  // directly before a digit under charset 2 it is flagged.
  EXPECT_EQ(has_bad_char_before_digits("\xDF"
                                       "5",
                                       2, 2),
            1);  // not a letter in code page 850
}

TEST(TextRules, BadDot) {
  // "St." passes in any case and at any place, and a dot after a digit at the end passes; a dot
  // ending a word or running straight into letters, as in "Dr.Meier", is flagged.
  expect_rule(has_bad_dot, "bad_dot",
              {{".", 1},
               {"a", 0},
               {".a", 0},
               {"a.", 1},
               {"1.", 0},
               {"..", 1},
               {"St. Martin", 0},
               {"sT.", 0},
               {"Von St.Martin", 0},
               {"Meier.", 1},
               {"Karl 3.", 0},
               {"Dr.Meier", 1},
               {"a.bc", 1},
               {".abc", 1},
               {"ab.", 1},
               {"Karl 3.a", 1},
               {"Meier St.", 0}});
}

// The third argument picks the charset, so \x84 before a dot counts as a letter only under charset
// 2.
TEST(TextRules, DotNotAfterLetter) {
  EXPECT_EQ(has_dot_not_after_letter("Dr.", 3, 1), 0);
  EXPECT_EQ(has_dot_not_after_letter(".", 1, 1), 1);
  EXPECT_EQ(has_dot_not_after_letter("3.", 2, 1), 1);
  EXPECT_EQ(has_dot_not_after_letter("a .", 3, 1), 1);
  EXPECT_EQ(has_dot_not_after_letter("\x84.", 2, 1), 1);
  EXPECT_EQ(has_dot_not_after_letter("\x84.", 2, 2), 0);
}

// Here a digit before the dot is also accepted; \xE4 is a letter under charset 1 and \xE6 is not
// one under charset 2.
TEST(TextRules, DotNotAfterLetterOrDigit) {
  EXPECT_EQ(has_dot_not_after_letter_or_digit("3.", 2, 1), 0);
  EXPECT_EQ(has_dot_not_after_letter_or_digit("Str.", 4, 1), 0);
  EXPECT_EQ(has_dot_not_after_letter_or_digit(".3", 2, 1), 1);
  EXPECT_EQ(has_dot_not_after_letter_or_digit("3 .", 3, 1), 1);
  EXPECT_EQ(has_dot_not_after_letter_or_digit("\xE4.", 2, 1), 0);
  EXPECT_EQ(has_dot_not_after_letter_or_digit("\xE6.", 2, 2), 1);  // µ of code page 850
}

TEST(TextRules, BlankNextToHyphen) {
  expect_rule(has_blank_next_to_hyphen, "blank_hyphen",
              {{"Meier-Schulz", 0}, {"Meier -Schulz", 1}, {"Meier- Schulz", 1}, {"-", 0}, {"- ", 1}});
  // Length 2 hides the trailing blank, so "a-" alone is judged.
  EXPECT_EQ(has_blank_next_to_hyphen("a- ", 2), 0);  // the blank past the length is not read
}

// A negative length is read as an empty field: every rule answers 0, and equal_nocase reports two
// such fields as equal.
TEST(TextRules, NegativeLengthIsEmpty) {
  EXPECT_EQ(has_three_equal_leading_letters("aaa", -1), 0);
  EXPECT_EQ(has_doubled_special_char("  ", -1, 20200101), 0);
  EXPECT_EQ(has_split_digits("1a2", -3), 0);
  EXPECT_EQ(has_digits_without_blank_before("1", -1), 0);
  EXPECT_EQ(has_bad_char_after_leading_digits("1", -1, 1, 1, 0), 0);
  EXPECT_EQ(has_bad_char_before_digits("(1", -1, 1), 0);
  EXPECT_EQ(has_bad_dot(".", -1), 0);
  EXPECT_EQ(has_dot_not_after_letter(".", -1, 1), 0);
  EXPECT_EQ(has_dot_not_after_letter_or_digit(".", -1, 1), 0);
  EXPECT_EQ(has_blank_next_to_hyphen(" -", -1), 0);
  EXPECT_EQ(equal_nocase(1, "a", -1, "b", -2), 0);
}

// ---- field checks ----------------------------------------------------------------

TEST(FieldChecks, ReferenceChars) {
  // A field of blanks passes; letters, digits, blank, hyphen, dot and slash pass. An underscore, a
  // non-ASCII byte or a NUL gives -1.
  EXPECT_EQ(check_reference_chars("     ", 5), 0);
  EXPECT_EQ(check_reference_chars("AZ-az 09./  ", 12), 0);
  EXPECT_EQ(check_reference_chars("AB_1", 4), -1);
  EXPECT_EQ(check_reference_chars("\xC4", 1), -1);
  EXPECT_EQ(check_reference_chars("AB\0", 3), -1);
}

// Per the cases, -1 means a blank field, -2 a refused byte and -3 an at-sign missing, repeated,
// first or last. Charset 1 takes \xA7 and charset 2 takes \x15 as the at-sign, each with its own
// umlauts. A NUL ends the scan, and faults already met before it still count.
TEST(FieldChecks, Email) {
  struct {
    std::string text;
    int charset;
    int expected;
  } cases[] = {
      {bytes_of("          "), 1, -1},
      {bytes_of("a@b.de    "), 1, 0},
      {bytes_of("A.b-c_d!#$%&'*+/=?^`~@x.de"), 1, -2},  // '~' is refused
      {bytes_of("A.b-c_d!#$%&'*+/=?^`@x.de"), 1, 0},
      {bytes_of("ab@       "), 1, -3},
      {bytes_of("@ab       "), 1, -3},
      {bytes_of("a@b@c     "), 1, -3},
      {bytes_of("ab.de     "), 1, -3},
      {bytes_of("a b@c     "), 1, -2},
      {bytes_of("a[b@c     "), 1, -2},
      {bytes_of("a\xA7"
                "b.de "),
       1, 0},  // the paragraph sign stands for the at-sign
      {bytes_of("a\xA7"
                "b.de "),
       2, -2},
      {bytes_of("a\x15"
                "b.de "),
       2, 0},
      {bytes_of("a\x15"
                "b.de "),
       1, -2},
      {bytes_of("a\xA7@b   "), 1, -3},  // two at-signs
      {bytes_of("\xE4\xF6\xFC\xC4\xD6\xDC@x"), 1, 0},
      {bytes_of("\x84\x94\x81\x8E\x99\x9A@x"), 2, 0},
      {bytes_of("\x84@x    "), 1, -2},
      {bytes_of("\xE4@x    "), 2, -2},
      {bytes_of("ab\0@x   "), 1, 0},  // a NUL ends the scan
      {bytes_of("\0        "), 1, 0},
      {bytes_of("a b\0@x   "), 1, -2},  // refused before the NUL is reached
      {bytes_of("@\0       "), 1, -3},  // the at-sign first, before the NUL
      {bytes_of("a\x7F@b   "), 1, -2},
  };
  // The result is cast to int so it compares with the plain codes in the table.
  for (const auto& c : cases)
    EXPECT_EQ(static_cast<int>(check_email(c.text.data(), len(c.text), c.charset)), c.expected) << c.text;
}

// ---- comparison and copy -------------------------------------------------------------

TEST(Comparison, PrefixNocase) {
  // Only the first n bytes are compared, without case, and the sign tells the order; n of 0 is
  // always equal.
  EXPECT_EQ(compare_prefix_nocase("UNBEKANNTxx", "unbekannt", 9), 0);
  EXPECT_EQ(compare_prefix_nocase("Herr  Meier", "herr  ", 6), 0);
  EXPECT_EQ(compare_prefix_nocase("Herrmann", "herr  ", 6), -1);  // ' ' below 'm'
  EXPECT_EQ(compare_prefix_nocase("ab", "ac", 2), 1);
  EXPECT_EQ(compare_prefix_nocase("ab", "ac", 1), 0);
  EXPECT_EQ(compare_prefix_nocase("x", "y", 0), 0);
}

// 0 means equal, and different lengths are unequal. Charset 1 folds the ISO 8859-1 umlauts and any
// other id folds the code page 850 ones; other accented letters and '[' against '{' stay distinct.
TEST(Comparison, EqualNocaseFoldsTheCharsetsUmlauts) {
  EXPECT_EQ(equal_nocase(1, "", 0, "", 0), 0);
  EXPECT_EQ(equal_nocase(1, "Van Der", 7, "van der", 7), 0);
  EXPECT_EQ(equal_nocase(1, "van der", 7, "van de", 6), 1);
  EXPECT_EQ(equal_nocase(2, "\x8E\x99\x9A", 3, "\x84\x94\x81", 3), 0);
  EXPECT_EQ(equal_nocase(1, "\x8E", 1, "\x84", 1), 1);
  EXPECT_EQ(equal_nocase(1, "\xC4\xD6\xDC", 3, "\xE4\xF6\xFC", 3), 0);
  EXPECT_EQ(equal_nocase(2, "\xC4", 1, "\xE4", 1), 1);
  EXPECT_EQ(equal_nocase(7, "\x8E", 1, "\x84", 1), 0);  // every CharsetId but 1 is code page 850
  EXPECT_EQ(equal_nocase(1, "\xC0", 1, "\xE0", 1), 1);  // only the umlauts are folded
  EXPECT_EQ(equal_nocase(1, "[", 1, "{", 1), 1);
}

// copy_blank_padded writes exactly the width: it cuts a longer source and pads a shorter or
// negative-length one with blanks, and the '#' at index 4 shows that nothing past the width is
// written.
TEST(CopyAndMeasure, BlankPaddedCopyTrimmedLengthAndBlockId) {
  char out[6] = "#####";
  copy_blank_padded("xyz", -5, out, 4);
  EXPECT_EQ(std::string(out, 5), "    #");
  copy_blank_padded("xyz", 3, out, 5);
  EXPECT_EQ(std::string(out, 5), "xyz  ");
  copy_blank_padded("abcdefg", 7, out, 5);
  EXPECT_EQ(std::string(out, 5), "abcde");
  // Only trailing blanks are dropped; a leading blank stays counted.
  EXPECT_EQ(trimmed_length("ab  ", 4), 2);
  EXPECT_EQ(trimmed_length("    ", 4), 0);
  EXPECT_EQ(trimmed_length(" a", 2), 2);
  // The text must hold the whole block id at its start; "DBN" of length 3 is too short and answers
  // 0.
  EXPECT_EQ(starts_with_block_id("DBNA", "DBNAxx", 6), 1);
  EXPECT_EQ(starts_with_block_id("DBNA", "DBNA", 4), 1);
  EXPECT_EQ(starts_with_block_id("DBNA", "DBN", 3), 0);
  EXPECT_EQ(starts_with_block_id("DBNA", "DBFE", 4), 0);
}

}  // namespace
}  // namespace tvr

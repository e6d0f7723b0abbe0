/*
 * Pins the results of the name, address and place checks of core/names.h, together with the
 * prefix-word and suffix tables they use. Thin wrappers pad each text with blanks to its record
 * width and turn the named result into its number, so each table row reads as text, date or mode,
 * and expected code. Rows with texts that break two rules show which rule wins. Charset 1 reads
 * bytes as ISO 8859-1 and charset 2 as code page 850, and many rules switch on a yyyymmdd date
 * that is tested on both sides of the switch day.
 */
#include "core/names.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "core/tables/name_suffixes_cp850.h"
#include "core/tables/name_suffixes_latin1.h"
#include "core/tables/prefix_words_cp850.h"
#include "core/tables/prefix_words_latin1.h"

namespace tvr {
namespace {

// A named result as its fixed number: the tables below pin the numbers, and
// with them the order of the rules.
template <typename Result>
int code(Result r) {
  return static_cast<int>(r);
}

// The text blank-padded to the field width, as it stands in a record.
std::string field(const std::string& text, int width) {
  std::string f = text;
  // resize cuts a longer text as well as padding a shorter one, so a text over the width would be
  // checked without its tail.
  f.resize(static_cast<std::size_t>(width), ' ');
  return f;
}

// Widths per field: 30 for the two names; 20 for prefix word, suffix and title; 40 for the address
// supplement; 33 for the street; 9 for the house number; 34 for the places.
int familienname(const std::string& t, int date, int kind = kNameDeuev, int charset = 1) {
  return code(check_familienname(field(t, 30).data(), 30, charset, date, kind));
}
// With flag 1 the extra refused words apply: Storno gives -8 with the flag and 0 without.
int vorname(const std::string& t, int date, int flag = 0, int charset = 1) {
  return code(check_vorname(field(t, 30).data(), 30, flag, charset, date));
}
int vorsatzwort(const std::string& t, int charset = 1) {
  return code(check_vorsatzwort(field(t, 20).data(), 20, charset));
}
int namenszusatz(const std::string& t, int charset = 1) {
  return code(check_namenszusatz(field(t, 20).data(), 20, charset));
}
int namenstitel(const std::string& t, int charset = 1) {
  return code(check_namenstitel(field(t, 20).data(), 20, charset));
}
int adrzu(const std::string& t, int charset = 1) { return code(check_adrzu(field(t, 40).data(), 40, charset)); }
// In mode 1 a blank street is refused, and a leading number may be followed by a comma.
int strasse(const std::string& t, int mode, int date, int charset = 1) {
  return code(check_strasse(field(t, 33).data(), 33, mode, charset, date));
}
int hausnummer(const std::string& t, int charset = 1) {
  return code(check_hausnummer(field(t, 9).data(), 9, charset));
}
int ort(const std::string& t, int kind, int charset = 1) {
  return code(check_ort(field(t, 34).data(), 34, kind, charset));
}
// The third argument is always 0 here, so only the text and charset vary.
int agort(const std::string& t, int charset = 1) { return code(check_agort(field(t, 34).data(), 34, 0, charset)); }
// The default flag of 1 lets Deutschland pass; flag 0 refuses it.
int geburtsort(const std::string& t, int date, int flag = 1, int charset = 1) {
  return code(check_geburtsort(field(t, 34).data(), 34, charset, flag, date));
}

// The middle field is a date for the name checks. The title, supplement and house-number tests put
// 0 there, and their wrappers do not pass it on.
struct Case {
  std::string text;
  int date;
  int expected;
};

// ---- word lists ---------------------------------------------------------------

// The code page 850 form of an ISO 8859-1 word: a-umlaut, u-umlaut, sharp s.
std::string to_cp850(const char* latin1) {
  std::string s = latin1;
  for (char& c : s) {
    // Only these three bytes are mapped. The list comparison needs every cp850 word to equal its
    // ISO 8859-1 word after this mapping, so the two lists differ in no other byte.
    switch (static_cast<unsigned char>(c)) {
      case 0xE4:
        c = '\x84';
        break;
      case 0xFC:
        c = '\x81';
        break;
      case 0xDF:
        c = '\xE1';
        break;
      default:
        break;
    }
  }
  return s;
}

template <std::size_t N>
void expect_same_list_in_both_charsets(const tables::Word (&latin1)[N], const std::array<tables::Word, N>& cp850) {
  for (std::size_t i = 0; i < N; ++i) {
    // A stored length out of step with its text fails here, in either charset.
    EXPECT_EQ(latin1[i].length, static_cast<int>(std::strlen(latin1[i].text))) << latin1[i].text;
    EXPECT_EQ(cp850[i].length, static_cast<int>(std::strlen(cp850[i].text))) << cp850[i].text;
    EXPECT_EQ(to_cp850(latin1[i].text), cp850[i].text) << latin1[i].text;
  }
}

TEST(WordLists, SizesLengthsAndBothCharsets) {
  EXPECT_EQ(std::size(tables::kPrefixWordsLatin1), 187u);
  EXPECT_EQ(std::size(tables::kPrefixWordsCp850), 187u);
  EXPECT_EQ(std::size(tables::kNameSuffixesLatin1), 70u);
  EXPECT_EQ(std::size(tables::kNameSuffixesCp850), 70u);
  expect_same_list_in_both_charsets(tables::kPrefixWordsLatin1, tables::kPrefixWordsCp850);
  expect_same_list_in_both_charsets(tables::kNameSuffixesLatin1, tables::kNameSuffixesCp850);
}

TEST(WordLists, NonAsciiBytesArePinned) {
  // The literal is split after the hex escape, because an escape like \xDFe would take the e as
  // one more hex digit.
  EXPECT_STREQ(tables::kPrefixWordsLatin1[77].text,
               "gro\xDF"
               "e");
  EXPECT_STREQ(tables::kPrefixWordsCp850[77].text,
               "gro\xE1"
               "e");
  const struct {
    std::size_t index;
    const char* latin1;
    const char* cp850;
  } suffixes[] = {
      {7,
       "Burggr\xE4"
       "fin",
       "Burggr\x84"
       "fin"},
      {19,
       "Freifr\xE4"
       "ulein",
       "Freifr\x84"
       "ulein"},
      {35, "F\xFCrst", "F\x81rst"},
      {36, "F\xFCrstin", "F\x81rstin"},
      {43,
       "Gro\xDF"
       "herzog",
       "Gro\xE1"
       "herzog"},
      {69, "Truchse\xDF", "Truchse\xE1"},
  };
  for (const auto& s : suffixes) {
    EXPECT_STREQ(tables::kNameSuffixesLatin1[s.index].text, s.latin1);
    EXPECT_STREQ(tables::kNameSuffixesCp850[s.index].text, s.cp850);
  }
}

std::string upper_ascii(std::string s) {
  // Only a-z changes, so umlaut bytes stay as they are in either charset.
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

TEST(WordLists, EveryWordIsAcceptedInItsCharsetInAnyCase) {
  for (const auto& w : tables::kPrefixWordsLatin1) {
    EXPECT_EQ(vorsatzwort(w.text, 1), 0) << w.text;
    EXPECT_EQ(vorsatzwort(upper_ascii(w.text), 1), 0) << w.text;
    // Appending q gives -5, the code for a text of valid characters that is no listed word, so a
    // listed word alone does not make a longer text pass.
    EXPECT_EQ(vorsatzwort(std::string(w.text) + "q", 1), -5) << w.text;
  }
  // The cp850 lists are tested only with charset 2 and in their stored case.
  for (const auto& w : tables::kPrefixWordsCp850) EXPECT_EQ(vorsatzwort(w.text, 2), 0) << w.text;
  for (const auto& w : tables::kNameSuffixesLatin1) {
    EXPECT_EQ(namenszusatz(w.text, 1), 0) << w.text;
    EXPECT_EQ(namenszusatz(upper_ascii(w.text), 1), 0) << w.text;
    EXPECT_EQ(namenszusatz(std::string(w.text) + "q", 1), -5) << w.text;
  }
  for (const auto& w : tables::kNameSuffixesCp850) EXPECT_EQ(namenszusatz(w.text, 2), 0) << w.text;
}

// ---- prefix words and suffixes ------------------------------------------------------

TEST(Vorsatzwort, RulesInOrder) {
  // An empty prefix word passes, since the field is optional.
  EXPECT_EQ(vorsatzwort(""), 0);
  EXPECT_EQ(vorsatzwort("van der"), 0);
  EXPECT_EQ(vorsatzwort("Van Der"), 0);
  EXPECT_EQ(vorsatzwort("vanderx"), -5);
  EXPECT_EQ(vorsatzwort("van  der"), -1);  // two blanks
  EXPECT_EQ(vorsatzwort("van-der"), -2);
  // A digit is refused with -2, the same code as the hyphen.
  EXPECT_EQ(vorsatzwort("v1"), -2);
  EXPECT_EQ(vorsatzwort("'t"), -3);
  EXPECT_EQ(vorsatzwort("v .d"), -4);
  EXPECT_EQ(vorsatzwort("gro\xDF"
                        "e",
                        1),
            0);
  EXPECT_EQ(vorsatzwort("gro\xE1"
                        "e",
                        2),
            0);
  EXPECT_EQ(vorsatzwort("gro\xE1"
                        "e",
                        1),
            -5);  // a-acute in ISO 8859-1: a letter, not the word
  EXPECT_EQ(vorsatzwort("gro\xDF"
                        "e",
                        2),
            -2);  // not a letter in code page 850
}

TEST(Namenszusatz, UmlautsFoldInTheirCharset) {
  EXPECT_EQ(namenszusatz("Graf"), 0);
  // An upper-case umlaut matches the lower-case form of its own charset: \xC4 in charset 1 and
  // \x8E in charset 2.
  EXPECT_EQ(namenszusatz("GR\xC4"
                         "FIN",
                         1),
            0);
  EXPECT_EQ(namenszusatz("GR\x8E"
                         "FIN",
                         2),
            0);
  // In charset 1, \x8E is no letter, so the text gives -2 before any word lookup.
  EXPECT_EQ(namenszusatz("GR\x8E"
                         "FIN",
                         1),
            -2);
  EXPECT_EQ(namenszusatz("Frhr."), 0);
  EXPECT_EQ(namenszusatz("Frhr.."), -1);
  // Spelling the umlaut as ae does not match Gräfin and gives -5.
  EXPECT_EQ(namenszusatz("Graefin"), -5);
  EXPECT_EQ(namenszusatz("Graf(in)"), -2);
}

// ---- family name ---------------------------------------------------------------------

TEST(Familienname, RulesInOrder) {
  // Digits pass only as one separate group of at most two: Meier 12 passes, Meier 123 and Meier 1
  // 2 give -6, and Meier2 and 1 Meier give -8. An apostrophe at either end is refused until
  // 20140531 and allowed from 20140601.
  const Case cases[] = {
      {"", 20190101, -1},
      {"Meier", 20190101, 0},
      {"Meier  Schulz", 20190101, -2},
      {"Meier--Schulz", 20190101, -2},
      {"AAAron", 20190101, -3},
      {"Meier -Schulz", 20190101, -4},
      {"Meier_Schulz", 20190101, -5},
      {"Meier\"", 20190101, -5},
      {"Meier 1 2", 20190101, -6},
      {"Meier 123", 20190101, -6},
      {"Meier 12", 20190101, 0},
      {"Meier2", 20190101, -8},
      {"1 Meier", 20190101, -8},
      {"M\xFCller", 20190101, 0},
      {"\xDF"
       "mann",
       20190101, -9},  // the sharp s may not begin the name
      {"-Meier", 20190101, -9},
      {".Meier", 20190101, -9},
      {"'t Hooft", 20140531, -9},
      {"'t Hooft", 20140601, 0},
      {"Meier-", 20190101, -10},
      {"Meier'", 20140531, -10},
      {"Meier'", 20140601, 0},
      {"Meier.", 20190101, 0},  // the dot rule ended in June 2014
      {"Meier.", 20140531, -7},
      {"St. Martin", 20140531, 0},
      {"Meier (", 20190101, -10},
      {"Meier (geb. Schulz)", 20190101, 0},
  };
  // Meier. gives -7 on 20140531 and passes on 20190101, while St. Martin, with its dot inside the
  // name, already passes on 20140531.
  for (const auto& c : cases) EXPECT_EQ(familienname(c.text, c.date), c.expected) << c.text << ' ' << c.date;
}

TEST(Familienname, ParenthesesByProcedureAndDate) {
  const struct {
    int kind, date, expected;
  } cases[] = {
      {kNameKsk, 20190101, -5},   {kNameA1, 20190101, -5},    {kNameDeuev, 20100630, -5},
      {kNameDeuev, 20100701, 0},  {kNameAag, 20100701, 0},    {kNameBea, 20100701, 0},
      {kNameEel, 20100701, 0},    {kNameZav, 20100701, 0},    {kNameAlg, 20100701, 0},
      {kNameElena, 20100701, -5}, {kNameElena, 20101200, -5}, {kNameElena, 20101201, 0},
  };
  // Of the kinds tested, kNameKsk and kNameA1 refuse parentheses in 2019. kNameDeuev allows them
  // from 20100701 but not on 20100630, and kNameElena only from 20101201.
  for (const auto& c : cases)
    EXPECT_EQ(familienname("Meier (Schulz)", c.date, c.kind), c.expected) << c.kind << ' ' << c.date;
}

TEST(Familienname, LonePlus) {
  // From 20150601 a lone + gives 1, a result apart from plain acceptance (0), while a + next to
  // letters gives -11. Before that date every + is a refused character (-5).
  EXPECT_EQ(familienname("+", 20150531), -5);
  EXPECT_EQ(familienname("+", 20150601), 1);
  EXPECT_EQ(familienname("+Meier", 20150601), -11);
  EXPECT_EQ(familienname("Meier+", 20150601), -11);
  EXPECT_EQ(familienname("Meier+", 20150531), -5);
}

TEST(Familienname, DotRuleLastsLongerForZav) {
  // For kNameZav the dot rule still refuses Meier. on 20150101 and has ended by 20160101. For
  // kNameDeuev it has already ended by 20150101.
  EXPECT_EQ(familienname("Meier.", 20150101, kNameZav), -7);
  EXPECT_EQ(familienname("Meier.", 20160101, kNameZav), 0);
  EXPECT_EQ(familienname("Meier.", 20150101, kNameDeuev), 0);
}

TEST(Familienname, SharpSAndLettersByCharset) {
  EXPECT_EQ(familienname("\xE1"
                         "mann",
                         20190101, kNameDeuev, 2),
            -9);  // sharp s of code page 850
  EXPECT_EQ(familienname("\xE1"
                         "lvarez",
                         20190101, kNameDeuev, 1),
            0);  // a-acute in ISO 8859-1
  // \x81 is a letter in charset 2 and refused in charset 1, so the same bytes give 0 or -5.
  EXPECT_EQ(familienname("M\x81ller", 20190101, kNameDeuev, 2), 0);
  EXPECT_EQ(familienname("M\x81ller", 20190101, kNameDeuev, 1), -5);
}

// ---- first name ----------------------------------------------------------------------

TEST(Vorname, RulesInOrder) {
  // The dot is refused (-5) up to 20161231 and allowed from 20170101, but not as the last
  // character: H. Peter passes and Hans P. gives -7. Ohne is refused at the start of longer text
  // (ohnezahn), while Frau must stand alone, since Frauke passes.
  const Case cases[] = {
      {"", 20190101, -1},
      {"A", 20190101, 0},
      {"\xDF", 20190101, -6},
      {"-", 20190101, -6},
      {"+", 20150531, -6},
      {"+", 20150601, 1},
      {"Hans  Peter", 20190101, -2},
      {"Aaab", 20190101, -3},
      {"Hans -Peter", 20190101, -4},
      {"Hans-Peter", 20190101, 0},
      {"Hans1", 20190101, -5},
      {"D'Arcy", 20140600, -5},
      {"D'Arcy", 20140601, 0},
      {"Hans P.", 20161231, -5},
      {"H. Peter", 20170101, 0},
      {"Hans+", 20150531, -5},
      {"Hans+", 20150601, -11},
      {"+Hans", 20150601, -11},
      {"-Hans", 20190101, -6},
      {"'Hans", 20190101, -6},
      {"\xDF"
       "ans",
       20190101, -6},
      {"Hans-", 20140700, -7},
      {"Hans'", 20140700, 0},
      {"Hans'", 20140701, 0},
      {"Hans P.", 20170101, -7},  // from July 2014 the last character is a letter or an apostrophe
      {"Ohne", 20190101, -9},
      {"ohnezahn", 20190101, -9},
      {"Unbekannt", 20190101, -9},
      {"Herr", 20190101, -9},
      {"Frau", 20190101, -9},
      {"Frauke", 20190101, 0},
      {"Herr  Meier", 20190101, -2},
      {"Storno", 20190101, 0},
  };
  // Herr  Meier gives -2 rather than -9, so the double-blank rule is tested before the refused
  // words.
  for (const auto& c : cases) EXPECT_EQ(vorname(c.text, c.date), c.expected) << c.text << ' ' << c.date;
}

TEST(Vorname, RefusedWordsWithTheFlag) {
  const struct {
    std::string text;
    int charset, with_flag, without_flag;
  } cases[] = {
      {"Storno", 1, -8, 0},       {"STORNOX", 1, -8, 0},     {"Unbekannt", 1, -8, -9},
      {"Geloescht", 1, -8, 0},    {"geloesch", 1, -8, 0},    {"Ungueltig", 1, -8, 0},
      {"Ungueltigx", 1, -8, 0},   {"Gel\xF6scht", 1, -8, 0}, {"GEL\xD6SCHT", 1, -8, 0},
      {"Ung\xFCltig", 1, -8, 0},  {"Ung\xDCltig", 1, -8, 0}, {"Gel\x94scht", 2, -8, 0},
      {"Ung\x81ltig", 2, -8, 0},  {"UNG\x9ALTIG", 2, -8, 0}, {"Gel\xF6schte", 1, 0, 0},
      {"Gel\x94scht", 1, -5, -5}, {"Herr", 1, -9, -9},       {"Hans", 1, 0, 0},
  };
  // The flag words match without regard to case, in the umlaut bytes of the chosen charset.
  // Unbekannt gives -8 with the flag and -9 without, so the flag words are tested first. In
  // charset 1, Gel\x94scht gives -5 either way, because \x94 is no letter there.
  for (const auto& c : cases) {
    EXPECT_EQ(vorname(c.text, 20190101, 1, c.charset), c.with_flag) << c.text;
    EXPECT_EQ(vorname(c.text, 20190101, 0, c.charset), c.without_flag) << c.text;
  }
}

TEST(Vorname, NarrowFieldsReadBlanksPastTheWidth) {
  // "Herr" in a field of exactly four bytes: the two blanks are the field's end.
  EXPECT_EQ(code(check_vorname("Herr", 4, 0, 1, 20190101)), -9);
  // Sto in a three-byte field passes with flag 1, so the three letters alone do not count as
  // Storno.
  EXPECT_EQ(code(check_vorname("Sto", 3, 1, 1, 20190101)), 0);
  // A null name gives -1, like a blank one.
  EXPECT_EQ(code(check_vorname(nullptr, 30, 0, 1, 20190101)), -1);
}

// ---- title, address supplement, house number --------------------------------------------

TEST(Namenstitel, RulesInOrder) {
  // An empty title passes, unlike an empty family name. Dr.-Ing. passes, while Dr- and Dr. med-
  // end in a hyphen and give -7. A leading parenthesis gives -5, though a later one passes.
  const Case cases[] = {
      {"", 0, 0},          {"Dr.", 0, 0},       {"Prof. Dr.", 0, 0}, {"Dr. (Univ.)", 0, 0}, {"Dr..", 0, -1},
      {"DDDr.", 0, -2},    {"Dr. -med", 0, -3}, {"Dr.1", 0, -4},     {"Dr/Ing", 0, -4},     {"(Dr.)", 0, -5},
      {"Dr.-.Ing", 0, -6}, {"Dr-", 0, -7},      {"Dr.-Ing.", 0, 0},  {"Dr. med-", 0, -7},
  };
  for (const auto& c : cases) EXPECT_EQ(namenstitel(c.text), c.expected) << c.text;
}

TEST(Adrzu, RulesInOrder) {
  // Three equal letters at the start give -2, except capital roman numerals followed by more text:
  // III. OG passes, while III. alone and iii. OG do not.
  const Case cases[] = {
      {"", 0, 0},
      {"Hinterhaus", 0, 0},
      {"c/o Meier, 2. OG (links)", 0, 0},
      {"Haus  2", 0, -1},
      {"aaa", 0, -2},
      {"III.", 0, -2},
      {"III. OG", 0, 0},
      {"iii. OG", 0, -2},
      {"Haus #2", 0, -3},
      {"Haus \"2\"", 0, -3},
      {"(links)", 0, -4},
      {"'s Haus", 0, -4},
      {"2. OG", 0, 0},
      {"Haus ./2", 0, -5},
  };
  for (const auto& c : cases) EXPECT_EQ(adrzu(c.text), c.expected) << c.text;
}

TEST(Hausnummer, RulesInOrder) {
  // A house number may begin with a letter but not with - or / (-3), and may not end in - or .
  // (-4). Commas, dots, hyphens and slashes inside it pass.
  const Case cases[] = {
      {"", 0, 0},       {"12", 0, 0},      {"12a", 0, 0},     {"12-14", 0, 0}, {"12/3", 0, 0},
      {"1, 2.b", 0, 0}, {"12--14", 0, -1}, {"12 (a)", 0, -2}, {"12#", 0, -2},  {"-12", 0, -3},
      {"/12", 0, -3},   {"12-", 0, -4},    {"12.", 0, -4},    {"a", 0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(hausnummer(c.text), c.expected) << c.text;
}

// ---- street -----------------------------------------------------------------------------

TEST(Strasse, BlankAndOneCharacter) {
  EXPECT_EQ(strasse("", 1, 20190101), -1);  // a foreign address needs a street
  EXPECT_EQ(strasse("", 0, 20190101), 0);
  EXPECT_EQ(strasse("", 2, 20190101), 0);
  // A single character passes only as an ASCII capital letter: a, 1 and the capital umlaut byte
  // \xC4 all give -2.
  EXPECT_EQ(strasse("A", 0, 20190101), 0);
  EXPECT_EQ(strasse("a", 0, 20190101), -2);
  EXPECT_EQ(strasse("1", 0, 20190101), -2);
  EXPECT_EQ(strasse("\xC4", 0, 20190101), -2);
}

TEST(Strasse, RulesInOrder) {
  // Two blanks give -3. Two double quotes pass on 20100600 and give -3 from 20100601. A trailing
  // double quote, apostrophe or hyphen gives -10 on 20100601, 20131201 and 20140600 respectively,
  // and each passes on the next date tested.
  const struct {
    std::string text;
    int mode, date, expected;
  } cases[] = {
      {"Hauptstr. 12", 0, 20190101, 0},
      {"Hauptstr.  12", 0, 20190101, -3},
      {"Am \"\"Hof", 0, 20100600, 0},   // two double quotes pass the doubling rule until June 2010...
      {"Am \"\"Hof", 0, 20100601, -3},  // ...and are refused from then on
      {"IIIa", 0, 20190101, -4},
      {"III.", 0, 20190101, -4},
      {"III. Weg", 0, 20190101, 0},
      {"MMM-Str. 5", 0, 20190101, 0},
      {"mmm-str. 5", 0, 20190101, 0},
      {"MMM-Weg 5", 0, 20190101, -4},
      {"Hauptstr,", 0, 20190101, -10},
      {"Am Hof \"", 0, 20100601, -10},
      {"Am \"\"Hof\"", 0, 20100600, -10},  // the last character is tested first
      {"Am Hof \"", 0, 20100602, 0},
      {"Am Hof'", 0, 20131201, -10},
      {"Am Hof'", 0, 20131202, 0},
      {"Am Hof-", 0, 20140600, -10},
      {"Am Hof-", 0, 20140601, 0},
      {"(Am Hof)", 0, 20190101, -6},
      {"-Am Hof", 0, 20190101, -6},
      {"`s Hof", 0, 20190101, -5},  // may begin the street, yet is no street character
      {"'s Hof", 0, 20190101, 0},
      {"\"Am Hof\"", 0, 20190101, 0},
      {"Am Hof #5", 0, 20190101, -5},
      {"Am Hof;5", 0, 20190101, -5},
      {"12", 0, 20190101, -7},
      {"12,Rue X", 0, 20190101, -7},
      {"12,Rue X", 1, 20190101, 0},
      {"12/Rue X", 1, 20141200, -7},
      {"12/Rue X", 1, 20141201, 0},
      {"12/Rue X", 2, 20141201, -7},
      {"Am Hof(5)", 0, 20190101, -8},
      {"Am Hof/5", 0, 20190101, -8},
      {"Am Hof 5/7", 0, 20190101, 0},
      {"Am Hof ,5", 0, 20190101, -8},
      {"Am Hof ,.5", 0, 20190101, -9},
      {"Am Hof 5 ./7", 0, 20190101, -9},
      {"Q 5.", 0, 20190101, 0},
  };
  // A leading number needs mode 1: 12,Rue X gives -7 in mode 0 and passes in mode 1. With a slash
  // it passes in mode 1 only from 20141201, and mode 2 refuses it.
  for (const auto& c : cases)
    EXPECT_EQ(strasse(c.text, c.mode, c.date), c.expected) << c.text << " mode " << c.mode << ' ' << c.date;
}

// ---- places --------------------------------------------------------------------------------

TEST(Ort, RulesByCountryKind) {
  // Kind 2 allows a blank place, while kinds 0 and 1 give -11. Kind 1 allows Paris 3 and L'Aquila,
  // which kind 0 refuses with -9 and -6. A trailing hyphen gives -9 for kind 0 and -10 for kind 1,
  // and an underscore -6 and -7.
  const struct {
    std::string text;
    int kind, expected;
  } cases[] = {
      {"", 2, 0},
      {"", 0, -11},
      {"", 1, -11},
      {"Berlin", 0, 0},
      {"Frankfurt (Oder)", 0, 0},
      {"St. Ingbert", 0, 0},
      {"Halle/Saale", 0, 0},
      {"Berlin  Mitte", 0, -2},
      {"Aaachen", 0, -3},
      {"Berlin 3.", 0, -8},
      {".Berlin", 0, -8},
      {"Berlin-", 0, -9},
      {"Berlin 3", 0, -9},
      {"Paris 3", 1, 0},
      {"Paris-", 1, -10},
      {"(Berlin)", 0, -4},
      {"3 Berlin", 1, -4},
      {"B", 0, -5},
      {"Berlin_Mitte", 0, -6},
      {"L'Aquila", 0, -6},
      {"L'Aquila", 1, 0},
      {"Paris 3e", 1, 0},
      {"Paris_3", 1, -7},
      {"M\xFCnchen", 0, 0},
      {"Berlin 3", 2, -9},
  };
  for (const auto& c : cases) EXPECT_EQ(ort(c.text, c.kind), c.expected) << c.text << " kind " << c.kind;
  // The same umlaut bytes pass in charset 2 and give -6 in charset 1.
  EXPECT_EQ(ort("M\x81nchen", 0, 2), 0);
  EXPECT_EQ(ort("M\x81nchen", 0, 1), -6);
}

TEST(Agort, RulesInOrder) {
  // Compared with ort kind 0, a trailing hyphen gives -13 instead of -9, and a trailing number or
  // an underscore gives -14 instead of -9 and -6.
  const Case cases[] = {
      {"", 0, -11},        {"Berlin", 0, 0},         {"Berlin  Mitte", 0, -2}, {"Aaachen", 0, -3},
      {"Berlin .", 0, -8}, {"Berlin-", 0, -13},      {"Berlin 3", 0, -14},     {"(Berlin)", 0, -4},
      {"B", 0, -5},        {"Berlin_Mitte", 0, -14}, {"Halle (Saale)", 0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(agort(c.text), c.expected) << c.text;
}

TEST(Geburtsort, RulesInOrder) {
  // An empty or one-letter place gives -5, and a trailing number passes from 20180701. The
  // placeholder texts give -12 in any case. Ohnesorg is refused on 20100600 and passes from
  // 20100601. Xxxx gives -3, so the three-equal-letters rule ignores case.
  const Case cases[] = {
      {"", 20190101, -5},
      {"B", 20190101, -5},
      {"Berlin", 20190101, 0},
      {"Berlin  Mitte", 20190101, -2},
      {"Aaachen", 20190101, -3},
      {"Berlin-", 20190101, -9},
      {"Berlin 3", 20180630, -9},
      {"Berlin 3", 20180701, 0},
      {"(Berlin)", 20190101, -4},
      {"Berlin_Mitte", 20190101, -6},
      {"L'Aquila", 20190101, 0},
      {"OHNE ANGABE", 20190101, -12},
      {"ohne Angabe", 20050101, -12},
      {"Ohnesorg", 20100600, -12},
      {"Ohnesorg", 20100601, 0},
      {"Beitragsstelle", 20190101, -12},
      {"Rente", 20190101, -12},
      {"Endenich", 20190101, -12},
      {"Gesundheitsamt", 20190101, -12},
      {"Handwerkerhof", 20190101, -12},
      {"Fehlt", 20190101, -12},
      {"RTZE-VSNR", 20190101, -12},
      {"Xxxx", 20190101, -3},
  };
  for (const auto& c : cases) EXPECT_EQ(geburtsort(c.text, c.date), c.expected) << c.text << ' ' << c.date;
}

TEST(Geburtsort, DeutschlandOnlyWithFlagZero) {
  // Deutschland is refused only with flag 0, in upper case as well.
  EXPECT_EQ(geburtsort("Deutschland", 20190101, 0), -12);
  EXPECT_EQ(geburtsort("Deutschland", 20190101, 1), 0);
  EXPECT_EQ(geburtsort("DEUTSCHLAND", 20190101, 0), -12);
}

// Each check survives a null text and reads nothing past a short width.
TEST(NameChecks, NullAndNarrowFields) {
  // A null text reads as a blank field, so each check returns its blank result: -1 for the family
  // name and for a street in mode 1, 0 for the optional fields, -11 for places and -5 for the
  // birth place.
  EXPECT_EQ(code(check_familienname(nullptr, 30, 1, 20190101, kNameDeuev)), -1);
  EXPECT_EQ(code(check_vorsatzwort(nullptr, 20, 1)), 0);
  EXPECT_EQ(code(check_namenszusatz(nullptr, 20, 1)), 0);
  EXPECT_EQ(code(check_namenstitel(nullptr, 20, 1)), 0);
  EXPECT_EQ(code(check_adrzu(nullptr, 40, 1)), 0);
  EXPECT_EQ(code(check_strasse(nullptr, 33, 1, 1, 20190101)), -1);
  EXPECT_EQ(code(check_hausnummer(nullptr, 9, 1)), 0);
  EXPECT_EQ(code(check_ort(nullptr, 34, 1, 1)), -11);
  EXPECT_EQ(code(check_agort(nullptr, 34, 0, 1)), -11);
  EXPECT_EQ(code(check_geburtsort(nullptr, 34, 1, 0, 20190101)), -5);
  // ohne in four bytes passes in 2019 but is refused on 20100101, before the Ohnesorg switch.
  EXPECT_EQ(code(check_geburtsort("ohne", 4, 1, 1, 20190101)), 0);
  EXPECT_EQ(code(check_geburtsort("ohne", 4, 1, 1, 20100101)), -12);
  // MMM-Str cut at width 7 still passes, like MMM-Str. 5, whereas MMM-Weg 5 gives -4.
  EXPECT_EQ(code(check_strasse("MMM-Str", 7, 0, 1, 20190101)), 0);
}

}  // namespace
}  // namespace tvr

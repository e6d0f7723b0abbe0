/*
 * Tests the country code check, the key check and the key-to-code translation against a
 * date-windowed country table, then the SEPA code list and the postcode checks by country. Each
 * table row carries one date window for its code and one for its key, and a lookup counts only the
 * rows whose window holds the given date, so the tests probe both sides of each period edge.
 * Helpers pad fields to their width and preset outputs with sentinel values such as -9 and "###",
 * so a test can tell which outputs a call wrote.
 */
#include "core/countries.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/tables/countries.h"
#include "core/tables/sepa_countries.h"

namespace tvr {
namespace {

using tables::kCountries;

// check_laenderkennzeichen on a field of the given text (width = its size).
struct CodeResult {
  int result;
  int kind;
  int length;
};
CodeResult code_check(const std::string& field, int date) {
  // kind starts at -9 so an unwritten kind shows; length goes in as the field width and comes back
  // as the code length the check read.
  CodeResult r{0, -9, static_cast<int>(field.size())};
  r.result = static_cast<int>(check_laenderkennzeichen(field.data(), &r.length, &r.kind, date));
  return r;
}
// Pads the code with three blanks, so "AT" is checked in a field of five as "AT   ".
int code_result(const std::string& code, int date) { return code_check(code + "   ", date).result; }

// The rows of the table whose code, or key, counts at the date.
int code_rows(int date) {
  int n = 0;
  // holds returns a bool, so adding it up counts the rows whose code window covers the date.
  for (const auto& row : kCountries) n += row.code_window.holds(date);
  return n;
}
int key_rows(int date) {
  int n = 0;
  for (const auto& row : kCountries) n += row.key_window.holds(date);
  return n;
}
// A set, since several rows can share a key; 185, for example, stands in more than one row.
std::set<int> keys(int date) {
  std::set<int> k;
  for (const auto& row : kCountries)
    if (row.key_window.holds(date)) k.insert(row.key);
  return k;
}

TEST(CountryTable, CodeListSizesPerPeriod) {
  // Codes standing in two rows count twice only where the lists hold them
  // twice (TJ from 20100601 on, and every repetition of the current table).
  const struct {
    int first, last, codes;
  } periods[] = {{19000101, 20100531, 233}, {20100601, 20120531, 231}, {20120601, 20131130, 233},
                 {20131201, 20150531, 234}, {20150601, 20180630, 235}, {20180701, 29991231, 270}};
  // Each period is checked on its first and its last day, so a count that changes one day early or
  // late fails.
  for (const auto& p : periods) {
    EXPECT_EQ(code_rows(p.first), p.codes) << p.first;
    EXPECT_EQ(code_rows(p.last), p.codes) << p.last;
  }
  // The current table has 270 rows, each with a key valid from 20180701 on.
  EXPECT_EQ(tables::kCurrentCountryRows, 270);
  EXPECT_EQ(key_rows(20180701), 270);
}

TEST(CountryTable, KeyListsPerPeriod) {
  // Distinct keys of each list: the current table's 204, without 185 and with
  // 17 older keys before 20180701, then 411/412, 459, 277/278 dropping out.
  EXPECT_EQ(keys(20180701).size(), 204u);
  EXPECT_EQ(keys(20180630).size(), 220u);
  EXPECT_EQ(keys(20150531).size(), 218u);
  EXPECT_EQ(keys(20131130).size(), 217u);
  EXPECT_EQ(keys(20120531).size(), 215u);
  // The key list does not change at 20100601, although the code list drops from 233 to 231 rows
  // there.
  EXPECT_EQ(keys(20100531), keys(20100601));
  EXPECT_EQ(keys(20100601).size(), 215u);
}

TEST(CountryTable, CurrentTableKeepsItsOrderAndPlaceholderRows) {
  EXPECT_STREQ(kCountries[0].code, "AFG");
  EXPECT_EQ(kCountries[0].key, 423);
  // The last current row has an empty code and key 999.
  EXPECT_STREQ(kCountries[269].code, "");
  EXPECT_EQ(kCountries[269].key, 999);
  int aq = 0, none = 0;
  for (int i = 0; i < tables::kCurrentCountryRows; ++i) {
    const auto& row = kCountries[i];
    // An AQ row has a length of three but only two letters before the terminator, so it is a row
    // without a real code; the current table holds six such rows and four rows of length 0.
    if (row.length == 3 && row.code[0] == 'A' && row.code[1] == 'Q' && row.code[2] == '\0') ++aq;
    if (row.length == 0) ++none;
  }
  EXPECT_EQ(aq, 6);
  EXPECT_EQ(none, 4);
}

TEST(Laenderkennzeichen, GermanyNoAbodeAndForeign) {
  const struct {
    std::string field;
    int result, kind, length;
  } cases[] = {
      {"   ", 0, 0, 0},  {"D  ", 0, 0, 1},   {"d  ", -2, 1, 1},   {" D ", -2, 1, 2},
      {"OFW", -1, 2, 3}, {"OFWX", -1, 2, 4}, {"OFW1 ", -1, 2, 4}, {"OF ", -2, 1, 2},
      {"A  ", 0, 1, 1},  {"CH ", 0, 1, 2},   {"USA", 0, 1, 3},    {"USAX", -2, 1, 4},
      {"usa", -2, 1, 3}, {"AQ ", -2, 1, 2},  {"ZZZ", -2, 1, 3},   {"", 0, 0, 0},
  };
  for (const auto& c : cases) {
    // Every case uses the date 20190101. Result 0 accepts, -1 marks OFW with kind 2, and -2
    // refuses. A blank, empty or "D" field gives kind 0. Length reports the characters read, so
    // "OFW1 " gives 4, and a code of four letters such as "USAX" is refused, as are lower case and
    // a leading blank.
    const CodeResult r = code_check(c.field, 20190101);
    EXPECT_EQ(r.result, c.result) << '"' << c.field << '"';
    EXPECT_EQ(r.kind, c.kind) << '"' << c.field << '"';
    EXPECT_EQ(r.length, c.length) << '"' << c.field << '"';
  }
}

TEST(Laenderkennzeichen, RowsWithoutARealCodeNeverMatch) {
  for (int date : {20100101, 20150601, 20180701, 20250101}) {
    // A field holding AQ and a terminator must not hit the AQ rows, nor may zero bytes hit the
    // rows of length 0, at any of these dates.
    EXPECT_EQ(code_check(std::string("AQ\0", 3), date).result, -2);
    EXPECT_EQ(code_check(std::string("\0\0\0", 3), date).result, -2);
    EXPECT_EQ(code_check(std::string("\0", 1), date).result, -2);
  }
}

TEST(Laenderkennzeichen, MembershipAtEachPeriodEdge) {
  const struct {
    const char* code;
    int date;
    int result;
  } cases[] = {
      {"AT", 20100531, 0},   {"AT", 20100601, -2},  {"CUE", 20100531, 0},  {"CUE", 20100601, -2},
      {"MAC", 20100531, 0},  {"MAC", 20100601, -2}, {"MAC", 20150531, -2}, {"MAC", 20150601, 0},
      {"MAC", 20180701, 0},  {"HKG", 20150531, -2}, {"HKG", 20150601, 0},  {"TWN", 20150531, -2},
      {"TWN", 20150601, 0},  {"HOK", 20150531, 0},  {"HOK", 20150601, -2}, {"RC", 20100101, 0},
      {"RC", 20150601, -2},  {"PSE", 20131130, -2}, {"PSE", 20131201, 0},  {"SDN", 20120531, -2},
      {"SDN", 20120601, 0},  {"SSD", 20120531, -2}, {"SSD", 20120601, 0},  {"KAN", 20180630, 0},
      {"KAN", 20180701, -2}, {"YU", 20100101, 0},   {"YU", 20180701, -2},  {"SCG", 20180630, 0},
      {"AX", 20180630, -2},  {"AX", 20180701, 0},   {"AU", 20180630, -2},  {"AU", 20180701, 0},
      {"UM", 20180630, -2},  {"WF", 20180701, 0},   {"TJ", 20100101, 0},   {"GB", 20100101, 0},
      {"HEL", 20100101, 0},  {"E", 20100101, 0},    {"AFG", 19900101, 0},  {"CY", 20180701, 0},
  };
  // code_result pads each code to its field; the pairs show codes leaving the list, such as AT
  // from 20100601, and codes joining it, such as HKG from 20150601, on the day before and the
  // first day of each change.
  for (const auto& c : cases) EXPECT_EQ(code_result(c.code, c.date), c.result) << c.code << ' ' << c.date;
}

TEST(Laenderkennzeichen, NullPointersAreNotWritten) {
  EXPECT_EQ(check_laenderkennzeichen("USA", nullptr, nullptr, 20190101), CountryCodeResult::listed);  // an empty field
  int length = 3;
  // A null field with a width of 3 is read as empty: it is accepted and the width is set back to
  // 0.
  EXPECT_EQ(check_laenderkennzeichen(nullptr, &length, nullptr, 20190101), CountryCodeResult::listed);
  EXPECT_EQ(length, 0);
  length = 3;
  // With a null kind the check still runs, and XYZ is refused.
  EXPECT_EQ(check_laenderkennzeichen("XYZ", &length, nullptr, 20190101), CountryCodeResult::unlisted);
}

// check_staatsschluessel returns 0 for a key listed at the date and 1 otherwise; 399 is listed
// only until 20180630 and 185 only from 20180701, while -1, 1000 and 500 fail at any date shown.
TEST(Staatsschluessel, MembershipAtEachPeriodEdge) {
  const struct {
    int key, date, result;
  } cases[] = {
      {0, 20000101, 0},   {0, 20190101, 0},    {399, 20180630, 0}, {399, 20180701, 1}, {132, 20100101, 0},
      {599, 20180630, 0}, {185, 20180630, 1},  {185, 20180701, 0}, {411, 20150531, 1}, {411, 20150601, 0},
      {412, 20150601, 0}, {459, 20131130, 1},  {459, 20131201, 0}, {277, 20120531, 1}, {277, 20120601, 0},
      {278, 20120601, 0}, {996, 20000101, 0},  {999, 20190101, 0}, {128, 20100101, 0}, {500, 20190101, 1},
      {-1, 20190101, 1},  {1000, 20190101, 1}, {423, 20190101, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(check_staatsschluessel(c.key, c.date), c.result) << c.key << ' ' << c.date;
}

struct Translation {
  int result;
  int key;
  std::string code;  // the three code bytes
  int length;
};
Translation translate(const char* key_text) {
  // Sentinels: key -9, code "###" and length -9 show which outputs a call writes; the code buffer
  // is three bytes and is compared without a terminator.
  Translation t{0, -9, "###", -9};
  t.result = staatsschluessel_to_kennzeichen(key_text, &t.key, t.code.data(), &t.length, 0);
  return t;
}

TEST(StaatsschluesselToKennzeichen, FirstRowOfTheCurrentTable) {
  const struct {
    const char* text;
    int result, key;
    std::string code;
    int length;
  } cases[] = {
      {"000", 0, 0, std::string("D\0\0", 3), 1},
      {"185", 0, 185, std::string("GB\0", 3), 2},  // GB stands first of the rows with 185
      {"523", 0, 523, std::string("AU\0", 3), 2},
      {"368", 0, 368, std::string("AJ\0", 3), 2},
      {"161", 0, 161, std::string("E\0\0", 3), 1},
      {"423", 0, 423, "AFG", 3},
      {"996", 0, 996, std::string("\0##", 3), 0},  // no code: only code[0] is set
      {"999", 0, 999, std::string("\0##", 3), 0},
      {"399", 1, 399, std::string("\0##", 3), 0},  // an older key only
      {"500", 1, 500, std::string("\0##", 3), 0},
      {"12A", 1, -1, std::string("\0##", 3), 0},
      {" 12", 1, -1, std::string("\0##", 3), 0},
  };
  for (const auto& c : cases) {
    const Translation t = translate(c.text);
    EXPECT_EQ(t.result, c.result) << c.text;
    EXPECT_EQ(t.key, c.key) << c.text;
    // All three code bytes are compared, so "GB" must come back as G, B and a zero byte, and a row
    // without a code must leave "##" behind its zero byte.
    EXPECT_EQ(t.code, std::string(c.code.data(), 3)) << c.text;
    EXPECT_EQ(t.length, c.length) << c.text;
  }
  // With every pointer null the missing text is refused; with a valid key and null outputs the
  // lookup still succeeds.
  EXPECT_EQ(staatsschluessel_to_kennzeichen(nullptr, nullptr, nullptr, nullptr, 0), 1);
  EXPECT_EQ(staatsschluessel_to_kennzeichen("000", nullptr, nullptr, nullptr, 0), 0);
}

TEST(SepaCountryCode, OnlyWithKindTwo) {
  EXPECT_EQ(std::size(tables::kSepaCountryCodes), 37u);
  // A code counts as SEPA only when the kind argument is 2; with 1 even DE is refused, and the
  // comparison is case-sensitive.
  EXPECT_EQ(is_sepa_country_code("DE", 2), 1);
  EXPECT_EQ(is_sepa_country_code("DE", 1), 0);
  EXPECT_EQ(is_sepa_country_code("GB", 2), 1);
  EXPECT_EQ(is_sepa_country_code("FI", 2), 1);
  EXPECT_EQ(is_sepa_country_code("US", 2), 0);
  EXPECT_EQ(is_sepa_country_code("de", 2), 0);
  EXPECT_EQ(is_sepa_country_code(nullptr, 2), 0);
}

// Pads the postcode with blanks to a field of 10 and passes the country text with its own length,
// so "" gives length 0; the set and date default to 1 and 20190101.
int postcode(const std::string& pc, const std::string& country, int date = 20190101, int charset = 1) {
  std::string field = pc;
  field.resize(10, ' ');
  return static_cast<int>(check_postleitzahl(field.data(), 10, country.data(),
                                             static_cast<int>(country.size()), charset, date));
}

TEST(Postleitzahl, German) {
  for (const char* country : {"", "D"}) {
    // With no country or D the German rule applies: an empty or blank-led field gives -1, five
    // digits not starting with 00 give 0, and any other form gives -2, including a digit after the
    // blanks that follow a valid postcode.
    EXPECT_EQ(postcode("", country), -1);
    EXPECT_EQ(postcode("     12", country), -1);
    EXPECT_EQ(postcode("10117", country), 0);
    EXPECT_EQ(postcode("01067", country), 0);
    EXPECT_EQ(postcode("00123", country), -2);
    EXPECT_EQ(postcode("1011", country), -2);
    EXPECT_EQ(postcode("101171", country), -2);
    EXPECT_EQ(postcode("1011A", country), -2);
    EXPECT_EQ(postcode("10117    1", country), -2);
  }
}

TEST(Postleitzahl, ForeignCharactersAndHyphens) {
  // A foreign postcode may be empty; -3 marks a character the set does not allow and -4 a doubled
  // hyphen, which OFW refuses too although it takes any other character.
  EXPECT_EQ(postcode("", "USA"), 0);
  EXPECT_EQ(postcode("SW1A 1AA", "GB"), 0);
  EXPECT_EQ(postcode("12#4", "USA"), -3);
  EXPECT_EQ(postcode("12#4", "OFW"), 0);  // no fixed abode: any character
  EXPECT_EQ(postcode("1--4", "USA"), -4);
  EXPECT_EQ(postcode("1--4", "OFW"), -4);
  EXPECT_EQ(postcode("\x8E"
                     "1",
                     "USA", 20190101, 2),
            0);  // Ä of code page 850
  EXPECT_EQ(postcode("\x8E"
                     "1",
                     "USA", 20190101, 1),
            -3);
}

TEST(Postleitzahl, CountryPatterns) {
  const struct {
    const char* pc;
    const char* country;
    int date;
    int result;
  } cases[] = {
      {"1010", "A", 0, 0},
      {"10100", "A", 0, -5},
      {"1000", "B", 0, 0},
      {"1A00", "B", 0, -5},
      {"1234", "L", 0, 0},
      {"75001", "F", 0, 0},
      {"7500", "F", 0, -5},
      {"8001", "CH", 0, 0},
      {"1050", "DK", 0, 0},
      {"DK-1050", "DK", 0, -5},
      {"1234 AB", "NL", 0, 0},
      {"1234AB", "NL", 0, -5},
      {"1234 ab", "NL", 0, -5},
      {"00-950", "PL", 0, 0},
      {"00950", "PL", 0, -5},
      {"110 00", "CZ", 0, 0},
      {"11000", "CZ", 0, -5},
      {"K1A 0B1", "CDN", 20131201, 0},
      {"K1A0B1", "CDN", 20131201, -5},
      {"k1a 0b1", "CDN", 20131201, -5},
      {"K1A0B1", "CDN", 20131130, 0},
      {"anything", "CDN", 20131130, 0},
      {"12345", "USA", 0, 0},
      {"1234", "AUS", 0, 0},
  };
  // -5 marks a postcode whose form does not fit the country's pattern; CDN is held to its pattern
  // only from 20131201 and accepts anything before, while the other cases pass date 0.
  for (const auto& c : cases)
    EXPECT_EQ(postcode(c.pc, c.country, c.date), c.result) << c.pc << ' ' << c.country << ' ' << c.date;
}

int flagged(const std::string& pc, int foreign, int charset = 1) {
  std::string field = pc;
  field.resize(10, ' ');
  // The foreign flag stands in for the country: 0 applies the German rule and 1 the foreign rule,
  // each with date 0.
  return static_cast<int>(check_postleitzahl_flagged(field.data(), 10, foreign, charset, 0));
}

TEST(PostleitzahlFlagged, ForeignFlag) {
  // An empty field gives -1 with either flag.
  EXPECT_EQ(flagged("", 0), -1);
  EXPECT_EQ(flagged("", 1), -1);
  EXPECT_EQ(flagged("     1", 1), -1);
  EXPECT_EQ(flagged("10117", 0), 0);
  EXPECT_EQ(flagged("00117", 0), -2);
  EXPECT_EQ(flagged("1011A", 0), -2);
  EXPECT_EQ(flagged("SW1A 1AA", 1), 0);
  EXPECT_EQ(flagged("12#45", 1), -3);
  EXPECT_EQ(flagged("12--45", 1), -4);
}

}  // namespace
}  // namespace tvr

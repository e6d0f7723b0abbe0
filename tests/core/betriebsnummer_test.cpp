/*
 * Tests the establishment-number checks and the tables they read: check_betriebsnummer, with its
 * check digit, its range and its prefix classes by mode and date. It also covers
 * parse_sender_number and check_a_number for A numbers, the data-acceptance offices and test
 * numbers, the accident-insurer lists, accident-insurance member numbers, institution codes and
 * pension-scheme member numbers. Most tests run an array of cases through one function and stream
 * the inputs into the failure message. Several tests pin table sizes and pass every table row back
 * through the checks, so an edited table fails on a count or a check digit.
 */
#include "core/betriebsnummer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "core/tables/bv_schemes.h"
#include "core/tables/datenannahmestellen.h"
#include "core/tables/dguv_uv_insurers.h"
#include "core/tables/test_betriebsnummer_exceptions.h"
#include "core/tables/test_kk_betriebsnummern.h"
#include "core/tables/uv_institutionskennzeichen.h"
#include "core/tables/uv_insurers.h"
#include "core/tables/uv_insurers_a07.h"
#include "core/tables/uv_insurers_a08.h"
#include "core/tables/uv_insurers_a09.h"
#include "core/tables/uv_mitgliedsnummer_rules.h"

namespace tvr {
namespace {

// The number a check answers, as its result's value.
template <typename Result>
int code(Result r) {
  // Enum results become ints so that cases can hold plain numbers. In these tests 0 is valid, -1
  // is a refused range, prefix or length, and -2 is a wrong check digit or character.
  return static_cast<int>(r);
}

// ---- Betriebsnummer -----------------------------------------------------------------

TEST(CheckBetriebsnummer, CheckDigitIsSumOrFiveMoreOrLess) {
  // 1234567x: sum mod 10 is 1, so 1 and 6 are the valid check digits.
  EXPECT_EQ(code(check_betriebsnummer(12345671, kBbnrOrdinaryPrefix, 0)), 0);
  // 12345671 and 12345676 are the only valid endings because 1 + 5 = 6.
  EXPECT_EQ(code(check_betriebsnummer(12345676, kBbnrOrdinaryPrefix, 0)), 0);
  // Covers the eight remaining digits, so exactly two endings pass.
  for (int d : {0, 2, 3, 4, 5, 7, 8, 9})
    EXPECT_EQ(code(check_betriebsnummer(12345670 + d, kBbnrOrdinaryPrefix, 0)), -2) << d;
  // 9999999x: sum mod 10 is 3: s + 5 = 8; 01064065: s = 5, s - 5 = 0 is valid too.
  EXPECT_EQ(code(check_betriebsnummer(99999998, kBbnrOrdinaryPrefix, 0)), 0);
  // The int 1064065 is the eight-character number 01064065. A leading zero counts as a digit in
  // the rule.
  EXPECT_EQ(code(check_betriebsnummer(1064065, kBbnrOrdinaryPrefix, 0)), 0);
  EXPECT_EQ(code(check_betriebsnummer(1064060, kBbnrOrdinaryPrefix, 0)), 0);
  EXPECT_EQ(code(check_betriebsnummer(1064061, kBbnrOrdinaryPrefix, 0)), -2);
}

// The check digit worked out digit by digit, as the rule reads: the first,
// third, fifth and seventh digit once, the others doubled and their cross
// sums taken; the eighth digit is the sum mod 10, or 5 more or 5 less.
bool check_digit_by_the_rule(int number) {
  // Holds eight digits, left to right; digit[7] is the check digit.
  int digit[8];
  // Peels digits from the right, so a value below 10^7 gets leading zeros. For example, 100000
  // yields 0,0,1,0,0,0,0,0.
  for (int i = 7; i >= 0; --i, number /= 10) digit[i] = number % 10;
  int sum = 0;
  for (int i = 0; i < 7; ++i) {
    // Even indices are the first, third, fifth and seventh digits (weight 1). Odd indices are
    // doubled.
    const int weighted = i % 2 == 0 ? digit[i] : 2 * digit[i];
    // Takes the cross sum of the weighted digit, which is at most 18. For example, 2 x 6 = 12 adds
    // 1 + 2 = 3.
    sum += weighted / 10 + weighted % 10;
  }
  const int s = sum % 10;
  // When s < 5, s - 5 is negative and never matches. When s >= 5, s + 5 is above 9 and never
  // matches. So exactly two check digits pass for every body.
  return digit[7] == s || digit[7] == s + 5 || digit[7] == s - 5;
}

// Compares the library against the digit-by-digit reference on about a hundred thousand numbers,
// through both the integer and the text entry point.
TEST(CheckBetriebsnummer, CheckDigitAsTheRuleWorksItOut) {
  // Every check digit after bodies stepped through the range and after bodies
  // with each digit at each place, and the ends of the range;
  // the number as a value and as its eight characters.
  int checked = 0;
  // An ASSERT failure returns from this lambda only, so that number is not counted and the loops
  // carry on.
  const auto expect_rule = [&checked](int number) {
    const bool holds = check_digit_by_the_rule(number);
    const BetriebsnummerResult expected = holds ? BetriebsnummerResult::valid : BetriebsnummerResult::check_digit;
    // kBbnrAnyPrefix with date 0 keeps prefix classes out of the comparison, so only the range and
    // the check digit decide.
    ASSERT_EQ(check_betriebsnummer(number, kBbnrAnyPrefix, 0), expected) << number;
    char text[9];
    // %08d gives eight characters with leading zeros, e.g. 100000 becomes "00100000". This is how
    // the text form expects the number.
    std::snprintf(text, sizeof text, "%08d", number);
    ASSERT_EQ(betriebsnummer_check_digit_holds(text), holds) << text;
    ++checked;
  };
  // Step 997 makes the digits drift across all places. Bodies 10000 up to 9999931 give 10021
  // bodies x 10 check digits = 100210 numbers. The first of them, 100000, is the lower end of the
  // range.
  for (int body = 10000; body < 10000000; body += 997)
    for (int check = 0; check < 10; ++check) expect_rule(body * 10 + check);
  for (int digit = 0; digit < 10; ++digit)
    for (int place = 0; place < 7; ++place) {
      int body = 0;  // ones, and the digit at its place
      // For example, digit 0 at place 2 builds body 1101111.
      for (int i = 0; i < 7; ++i) body = body * 10 + (i == place ? digit : 1);
      for (int check = 0; check < 10; ++check) expect_rule(body * 10 + check);
    }
  // The lowest and highest numbers in range, each with both a valid and a wrong check digit.
  for (int number : {100000, 100009, 99999990, 99999999}) expect_rule(number);
  // 100210 + 700 + 4 = 100914 numbers. The floor catches loops that shrink without failing
  // anything.
  EXPECT_GT(checked, 100000);
}

TEST(CheckBetriebsnummer, RangeRefusedInEveryMode) {
  // Range refusal must not depend on the mode or the date.
  for (int mode : {0, 1, 2, 4, 6, 7}) {
    EXPECT_EQ(code(check_betriebsnummer(99999, mode, 20200101)), -1) << mode;
    EXPECT_EQ(code(check_betriebsnummer(0, mode, 0)), -1) << mode;
    // Negative of 10700008, a number that is valid in mode 4.
    EXPECT_EQ(code(check_betriebsnummer(-10700008, mode, 20200101)), -1) << mode;
    EXPECT_EQ(code(check_betriebsnummer(INT_MIN, mode, 0)), -1) << mode;
    EXPECT_EQ(code(check_betriebsnummer(100000000, mode, 0)), -1) << mode;
    // 1001234564 is what parse_sender_number makes of "A1234564". A numbers lie outside the
    // eight-digit range.
    EXPECT_EQ(code(check_betriebsnummer(1001234564, mode, 0)), -1) << mode;  // an A number
    EXPECT_EQ(code(check_betriebsnummer(INT_MAX, mode, 20200101)), -1) << mode;
  }
  // 00100001 has s = 1 from its third digit, so 1 passes. 100000 is in range but fails with -2,
  // not -1.
  EXPECT_EQ(code(check_betriebsnummer(100001, kBbnrOrdinaryPrefix, 0)), 0);  // 00100001, the smallest
  EXPECT_EQ(code(check_betriebsnummer(100000, kBbnrOrdinaryPrefix, 0)), -2);
}

// Each case pairs a number with a mode and a date. The expected result shows which prefix class a
// mode admits and that prefix refusal (-1) wins over a bad check digit.
TEST(CheckBetriebsnummer, PrefixClassesByMode) {
  struct Case {
    int number;
    int mode;
    int date;
    int expected;
  };
  // Prefixes are the first three of the eight digits: 11000003 has prefix 110, and 9999994 is
  // 09999994 with prefix 099.
  const Case cases[] = {
      // ordinary prefix 110: needs mode 1 or 2
      {11000003, 1, 0, 0},
      {11000003, 2, 0, 0},
      {11000003, 4, 0, -1},
      {11000003, 0, 0, -1},
      {11000004, 2, 0, -2},
      // the edges of the prefixes 100-109: 099 and 110 ordinary, 100 and 109 not
      {9999994, 2, 20200101, 0},
      {9999994, 4, 20200101, -1},
      {10000001, 1, 0, 0},
      {10000001, 2, 20200101, -1},
      // prefixes 100-105 and 109: only mode 1
      {10100002, 1, 0, 0},
      {10100002, 2, 0, -1},
      {10100002, 4, 0, -1},
      {10100002, 6, 0, -1},
      {10100003, 1, 0, -2},
      {10500006, 6, 0, -1},
      {10900000, 6, 20150401, -1},  // 109 has no dated exception
      // prefixes 106-108: mode 1 or 4
      {10700008, 1, 0, 0},
      {10700008, 2, 0, -1},
      {10700008, 4, 0, 0},
      {10700008, 6, 0, 0},
      {10700009, 4, 0, -2},
      {10600007, 4, 0, 0},
      {10800004, 4, 0, 0},
      // from 20150401 the prefixes 106-108 pass in any mode without a check digit
      {10700009, 2, 20150401, 0},
      {10700009, 0, 20150401, 0},
      {10612345, 2, 20200101, 0},
      {10899999, 2, 20150401, 0},
      {10700009, 2, 20150331, -1},
      {10700009, 4, 20150331, -2},
      {10700008, 2, 20150331, -1},
  };
  // The streamed number, mode and date identify the failing case.
  for (const Case& c : cases)
    EXPECT_EQ(code(check_betriebsnummer(c.number, c.mode, c.date)), c.expected)
        << c.number << " mode " << c.mode << " date " << c.date;
}

// Digits read as their value. A leading 'A' reads as the digits 100, so "A1234567" becomes
// 1001234567 and "A" becomes 100. Any other character, a lowercase 'a', or a value past INT_MAX
// gives -1.
TEST(ParseSenderNumber, DigitsOrANumber) {
  struct Case {
    const char* text;
    int expected;
  };
  // The empty text reads as 0, not -1. Blanks count as bad characters in any place.
  const Case cases[] = {
      {"12345678", 12345678},
      {"01064065", 1064065},
      {"A1234567", 1001234567},
      {"A0000000", 1000000000},
      {"1A234567", -1},
      {"AA234567", -1},
      {"a1234567", -1},
      {"A123456 ", -1},
      {" 1234567", -1},
      {"", 0},
      {"A", 100},
      {"9999999999", -1},  // longer than any sender number: refused, not wrapped
      {"A12345678", -1},
      {"2147483647", INT_MAX},
  };
  for (const Case& c : cases)
    EXPECT_EQ(parse_sender_number(c.text, static_cast<int>(std::strlen(c.text))), c.expected) << c.text;
  // The length argument bounds the read: "A123" gives 100123.
  EXPECT_EQ(parse_sender_number("A1234567", 4), 100123);  // reads only its length
}

// Applies the same rule to the six digits after the A, with the seventh as check digit. For 123456
// the sum is 1+4+3+8+5+3 = 24, so 4 and 9 pass. Parse's -1 comes back as -2.
TEST(CheckANumber, SevenDigitsAfterTheA) {
  EXPECT_EQ(check_a_number(parse_sender_number("A1234564", 8)), 0);
  EXPECT_EQ(check_a_number(parse_sender_number("A1234569", 8)), 0);
  EXPECT_EQ(check_a_number(parse_sender_number("A1234567", 8)), -2);
  EXPECT_EQ(check_a_number(parse_sender_number("A0000000", 8)), 0);
  EXPECT_EQ(check_a_number(parse_sender_number("A0000005", 8)), 0);
  EXPECT_EQ(check_a_number(parse_sender_number("A9999999", 8)), 0);
  EXPECT_EQ(check_a_number(parse_sender_number("A9999998", 8)), -2);
  EXPECT_EQ(check_a_number(-1), -2);
}

// ---- offices and test numbers ------------------------------------------------------------

TEST(IsDatenannahmestelle, FixedAndDatedOffices) {
  // Size pin for the office table; a row added or dropped fails here first.
  EXPECT_EQ(std::size(tables::kDatenannahmestellen), 22u);
  struct Case {
    int number;
    int date;
    int expected;
  };
  // Pairs of cases sit on the last and first day of a dated office, e.g. 51605725 is an office
  // through 20111231 and not from 20120101.
  const Case cases[] = {
      {1000251, 20200101, 1},  {98094032, 0, 1},        {98000006, 20100101, 1}, {98000005, 20100101, 0},
      {51605725, 20111231, 1}, {51605725, 20120101, 0}, {5174740, 20111130, 1},  {5174740, 20111201, 0},
      {25942967, 20130630, 0}, {25942967, 20130701, 1}, {17625773, 20151231, 0}, {17625773, 20160101, 1},
      {93121302, 20171231, 0}, {93121302, 20180101, 1}, {93951443, 20180507, 0}, {93951443, 20180508, 1},
      {99300001, 20200101, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(is_datenannahmestelle(c.number, c.date, 0), c.expected) << c.number << " " << c.date;
  // Test mode: only the two test offices, whatever the other flags.
  for (int flags : {4, 5, 12}) {
    EXPECT_EQ(is_datenannahmestelle(99300001, 20200101, flags), 1);
    EXPECT_EQ(is_datenannahmestelle(99300222, 20200101, flags), 1);
    EXPECT_EQ(is_datenannahmestelle(1000251, 20200101, flags), 0);
    EXPECT_EQ(is_datenannahmestelle(99300002, 20200101, flags), 0);
  }
  // Flag 1 alone leaves the regular office list in force.
  EXPECT_EQ(is_datenannahmestelle(1000251, 20200101, 1), 1);
}

// is_test_betriebsnummer and is_test_kk_betriebsnummer answer separately; a number can be either,
// both or neither.
TEST(TestNumbers, SenderRangeAndHealthInsurerList) {
  EXPECT_EQ(std::size(tables::kTestBetriebsnummerExceptions), 11u);
  EXPECT_EQ(std::size(tables::kTestKkBetriebsnummern), 24u);
  const struct {
    int number;
    int sender;
    int kk;
  } cases[] = {
      {99300000, 0, 0}, {99300001, 0, 1}, {99300002, 1, 0}, {99300222, 0, 1},
      {99300330, 1, 1}, {99300820, 0, 1}, {99300988, 0, 1}, {99300989, 1, 0},
      {99300999, 1, 1}, {99302996, 1, 0}, {99302997, 0, 0}, {12345671, 0, 0},
  };
  // Cases sit on the edges of the sender range and on numbers near them that answer differently.
  for (const auto& c : cases) {
    EXPECT_EQ(is_test_betriebsnummer(c.number), c.sender) << c.number;
    EXPECT_EQ(is_test_kk_betriebsnummer(c.number), c.kk) << c.number;
  }
}

// ---- accident insurers -------------------------------------------------------------------

// Every listed establishment number carries a correct check digit: a slip in a
// table shows up here.
template <typename Row, std::size_t N>
void expect_valid_betriebsnummern(const Row (&rows)[N], const char* list) {
  // tables::number_of lets one template read rows of different tables. kBbnrAnyPrefix with date 0
  // leaves only range and check digit to decide.
  for (const Row& row : rows)
    EXPECT_EQ(code(check_betriebsnummer(tables::number_of(row), kBbnrAnyPrefix, 0)), 0)
        << list << ": " << tables::number_of(row);
}

// Size pins on each insurer list, followed by a check-digit pass over every listed number.
TEST(UvInsurerLists, SizesAndCheckDigits) {
  EXPECT_EQ(std::size(tables::kUvInsurers), 71u);
  EXPECT_EQ(std::size(tables::kUvInsurersA08), 9u);
  EXPECT_EQ(std::size(tables::kUvInsurersA09), 28u);
  EXPECT_EQ(std::size(tables::kDguvUvInsurers), 39u);
  // A07: the 297 insurers of the original list and the 26 added later.
  int original = 0, added = 0;
  // Rows whose from equals kOpenStart count as original, the rest as added.
  for (const auto& row : tables::kUvInsurersA07) (row.from == tables::kOpenStart ? original : added)++;
  EXPECT_EQ(original, 297);
  EXPECT_EQ(added, 26);
  expect_valid_betriebsnummern(tables::kUvInsurers, "UV");
  expect_valid_betriebsnummern(tables::kUvInsurersA07, "A07");
  expect_valid_betriebsnummern(tables::kUvInsurersA08, "A08");
  expect_valid_betriebsnummern(tables::kUvInsurersA09, "A09");
  expect_valid_betriebsnummern(tables::kDguvUvInsurers, "DGUV");
  expect_valid_betriebsnummern(tables::kDatenannahmestellen, "offices");
}

TEST(UvInsurerLists, EntriesAndWindows) {
  // check_bbnr_uv and the a08 and a09 checks answer 0 for a listed number and 1 otherwise. The is_
  // functions answer 1 for a hit.
  EXPECT_EQ(check_bbnr_uv(1064065, 0), 0);          // first
  EXPECT_EQ(check_bbnr_uv(99011352, 20200101), 0);  // last
  EXPECT_EQ(check_bbnr_uv(1064066, 20200101), 1);
  // 14066582 is listed through 20111130 and gone from 20111201.
  EXPECT_EQ(check_bbnr_uv(14066582, 20111130), 1);
  EXPECT_EQ(check_bbnr_uv(14066582, 20111201), 0);

  // The A08 check takes no date.
  EXPECT_EQ(check_bbnr_uv_a08(8270878), 0);
  EXPECT_EQ(check_bbnr_uv_a08(87108525), 0);
  EXPECT_EQ(check_bbnr_uv_a08(1064065), 1);

  EXPECT_EQ(check_bbnr_uv_a09(1064065, 20200101), 0);
  EXPECT_EQ(check_bbnr_uv_a09(98705576, 20200101), 0);
  EXPECT_EQ(check_bbnr_uv_a09(8270878, 20200101), 1);
  EXPECT_EQ(check_bbnr_uv_a09(49005902, 20101201), 0);
  EXPECT_EQ(check_bbnr_uv_a09(49005902, 20101202), 1);

  // is_dguv_bbnr_uv takes a year, not a yyyymmdd date.
  EXPECT_EQ(is_dguv_bbnr_uv(1064065, 2020), 1);
  EXPECT_EQ(is_dguv_bbnr_uv(99011352, 2010), 1);
  EXPECT_EQ(is_dguv_bbnr_uv(1627953, 2015), 0);  // an insurer not in the DGUV reports
  EXPECT_EQ(is_dguv_bbnr_uv(18477668, 2018), 1);
  EXPECT_EQ(is_dguv_bbnr_uv(18477668, 2019), 0);
}

TEST(UvInsurerLists, A07WindowEdges) {
  struct Case {
    int number;
    int date;
    int expected;
  };
  // Dated rows are tested on the day before and the day they start or stop, e.g. 12348087 enters
  // on 20130601.
  const Case cases[] = {
      {1010208, 0, 1},         {99011352, 20200101, 1}, {1010209, 20200101, 0},  {56806035, 20171231, 1},
      {56806035, 20180101, 0},  // leaves the list in 2018
      {12348087, 20130531, 0}, {12348087, 20130601, 1}, {90261506, 20130601, 1}, {28494682, 20131130, 0},
      {28494682, 20131201, 1}, {43418189, 20131201, 1}, {28645365, 20140531, 0}, {28645365, 20140601, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(is_uv_a07_betriebsnummer(c.number, c.date), c.expected) << c.number << " " << c.date;
}

// ---- accident-insurance member numbers ---------------------------------------------------

// The member number in a 20-character blank-padded field.
struct Field {
  // A fixed record field; the check reads 20 bytes with no terminator.
  char bytes[20];
  // The text must be at most 20 characters. The rest is blank, as in a record.
  explicit Field(const char* text) {
    std::memset(bytes, ' ', sizeof bytes);
    std::memcpy(bytes, text, std::strlen(text));
  }
};

int check_mnr(int insurer, const char* text, int date, int flag) {
  // Always passes the full field length of 20. Trailing blanks are left for the check to drop.
  return code(check_uv_mitgliedsnummer(insurer, Field(text).bytes, 20, date, flag));
}

TEST(CheckUvMitgliedsnummer, TableCoversEveryInsurerWithARule) {
  // 77 rule rows over 49 insurers: several rows share an insurer for dated windows.
  EXPECT_EQ(std::size(tables::kUvMitgliedsnummerRules), 77u);
  int insurers = 0;
  // Counts a new insurer at each change between neighbouring rows, so the count holds only while
  // an insurer's rows stay adjacent.
  for (std::size_t i = 0; i < std::size(tables::kUvMitgliedsnummerRules); ++i)
    if (i == 0 ||
        tables::kUvMitgliedsnummerRules[i].insurer != tables::kUvMitgliedsnummerRules[i - 1].insurer)
      ++insurers;
  EXPECT_EQ(insurers, 49);
}

TEST(CheckUvMitgliedsnummer, LengthsAndCharacterSets) {
  struct Case {
    int insurer;
    const char* text;
    int date;
    int flag;
    int expected;
  };
  // 15186676 needs exactly ten characters from a letter set without N. 12345671 has no rule and
  // accepts anything, even blanks.
  const Case cases[] = {
      {15186676, "ABCDEFGHIJ", 20200101, 0, 0},
      {15186676, "abcdefghsm", 20200101, 0, 0},
      {15186676, "ABCDEFGHIN", 20200101, 0, -2},
      {15186676, "ABCDEFGHI", 20200101, 0, -1},
      {15186676, "", 20200101, 0, -1},  // a blank member number has length 0
      {12345671, "", 20200101, 0, 0},
      {12345671, "any text !", 20200101, 0, 0},
      {1064065, "123456", 0, 0, 0},
      {1064065, "12345 ", 0, 0, -1},
      {1064065, "12 456", 0, 0, -2},  // an inner blank counts
      {1681222, "12-34/P", 20170630, 0, 0},
      {1681222, "123456", 20170630, 0, -1},
      {1681222, "123456", 20170701, 0, 0},
      {1681222, "123.56", 20170701, 0, -2},
      {53149588, "AB12CD34EF", 20200101, 0, 0},
      {53149588, "AB12CD34E\344", 20200101, 0, -2},
      {87741942, "123 456 789", 20200101, 0, 0},
      {52738475, "12,34.5", 20200101, 0, 0},
      {14066582, "12345678901234567", 20160630, 0, 0},
      {14066582, "123456789012345678", 20160630, 0, -1},
      {14066582, "12345678901234567890", 20160701, 0, 0},
      {14066582, "1-2.3/4 BEFMNXZ", 20160701, 0, 0},
      {14066582, "1-2.3/4 BEFMNXZA", 20160701, 0, -2},
  };
  // Each failure shows the insurer and the quoted text.
  for (const Case& c : cases)
    EXPECT_EQ(check_mnr(c.insurer, c.text, c.date, c.flag), c.expected) << c.insurer << " '" << c.text << "'";
}

TEST(CheckUvMitgliedsnummer, DatedWindowsAndNoRule) {
  struct Case {
    int insurer;
    const char* text;
    int date;
    int expected;
  };
  // Each insurer is tested on both sides of the day its length or character rule changes.
  const Case cases[] = {
      {2379637, "12345", 20151231, 0},
      {2379637, "1234", 20151231, -1},
      {2379637, "1234", 20160101, 0},
      {42884688, "12", 20160630, -1},
      {42884688, "12", 20160701, 0},
      {87661183, "1234567K", 20160630, 0},
      {87661183, "1234567J", 20160630, -2},
      {87661183, "J", 20160701, 0},
      {49005902, "12345", 20161231, -1},
      {49005902, "12345", 20170101, 0},
      {49005902, "1234", 0, 0},
      {55423519, "1234", 20170630, -1},
      {55423519, "1234567", 20170701, 0},
      // lengths 11-17, then 11-20; the hyphen joins the set in 2017
      {63800761, "123456789012345678", 20160630, -1},
      {63800761, "123456789012345678", 20160701, 0},
      {63800761, "1234 5678.M-1", 20161231, -2},
      {63800761, "1234 5678.M-1", 20170101, 0},
  };
  // Flag stays 0 here; the flag-1 cases are in OldAndNewRule.
  for (const Case& c : cases)
    EXPECT_EQ(check_mnr(c.insurer, c.text, c.date, 0), c.expected) << c.insurer << " " << c.date;
}

TEST(CheckUvMitgliedsnummer, OldAndNewRule) {
  struct Case {
    int insurer;
    const char* text;
    int date;
    int flag;
    int expected;
  };
  // Flag 1 brings the new rule forward to 20181101. Other callers switch on 20190101.
  const Case cases[] = {
      // old rule: 9 digits until 20141130, 7-9 from 20141201
      {18484827, "1234567", 20141130, 0, -1},
      {18484827, "1234567", 20141201, 0, 0},
      {18484827, "123456789", 0, 0, 0},  // the DBUV of version 01 passes no date
      // new rule: the DGUV reports (flag 1) from 20181101, every caller from 20190101
      {18484827, "12 34-5.M", 20181031, 1, -2},
      {18484827, "12 34-5.M", 20181101, 1, 0},
      {18484827, "12 34-5.M", 20181101, 0, -2},
      {18484827, "12 34-5.M", 20190101, 0, 0},
      {52717470, "12345678901234567890", 20181231, 0, -1},
      {52717470, "12345678901234567890", 20190101, 0, 0},
      // 29029801: 11, then 9-11, then 7-11 under the old rule
      {29029801, "1234567890", 20140531, 0, -1},
      {29029801, "1234567890", 20140601, 0, 0},
      {29029801, "12345678", 20141130, 0, -1},
      {29029801, "12345678", 20141201, 0, 0},
      {29029801, "1234.5678", 20141201, 0, 0},
      {31608112, "1234-5678", 20141201, 0, 0},
      {31608112, "1234.5678", 20141201, 0, -2},
      {31608112, "1234.5678", 20190101, 0, 0},
      {61635458, "1234/567", 20181031, 1, 0},
      {61635458, "1234-567", 20181031, 1, -2},
      {61635458, "1234-567", 20181101, 1, 0},
      {61635458, "12345678901", 20181231, 0, -1},
  };
  // Each failure shows insurer, text, date and flag.
  for (const Case& c : cases)
    EXPECT_EQ(check_mnr(c.insurer, c.text, c.date, c.flag), c.expected)
        << c.insurer << " '" << c.text << "' " << c.date << " flag " << c.flag;
}

TEST(CheckUvMitgliedsnummer, NullTextIsBlank) {
  // A null text reads as blank: length 0 fails an insurer with a rule and passes one without.
  EXPECT_EQ(code(check_uv_mitgliedsnummer(1064065, nullptr, 20, 20200101, 0)), -1);
  EXPECT_EQ(code(check_uv_mitgliedsnummer(12345671, nullptr, 20, 20200101, 0)), 0);
  // A negative length also reads as blank, giving -1 where the insurer has a length rule.
  EXPECT_EQ(code(check_uv_mitgliedsnummer(1064065, "123456", -3, 20200101, 0)), -1);
}

// ---- institution codes ---------------------------------------------------------------------

TEST(Institutionskennzeichen, CheckDigit) {
  // Digits d3-d8 carry weights 2,1,2,1,2,1 with cross sums, and d9 is the sum mod 10. For
  // 120390887: 0+3+9+0+7+8 = 27, so 7. Returns 0 when valid and 1 otherwise.
  EXPECT_EQ(check_institutionskennzeichen(120390887), 0);
  EXPECT_EQ(check_institutionskennzeichen(120390886), 1);
  EXPECT_EQ(check_institutionskennzeichen(100000000), 0);
  // Eight digits, ten digits and negatives are refused before any digit is weighed.
  EXPECT_EQ(check_institutionskennzeichen(99999999), 1);
  EXPECT_EQ(check_institutionskennzeichen(1000000000), 1);  // ten digits are no IK
  EXPECT_EQ(check_institutionskennzeichen(INT_MAX), 1);
  EXPECT_EQ(check_institutionskennzeichen(-120390887), 1);
  // d3-d8 weighted 2,1,2,1,2,1 with cross sums: 00 9 9 9 9 9 9 -> 9+9+9+9+9+9 = 54
  EXPECT_EQ(check_institutionskennzeichen(119999994), 0);
  EXPECT_EQ(check_institutionskennzeichen(999999994), 0);  // d1 and d2 do not count
}

TEST(Institutionskennzeichen, KnownCodesFromTheirDate) {
  // Every listed code passes its check digit, is known from its valid_from, and is unknown on
  // valid_from - 1. As a yyyymmdd number the latter orders before valid_from, even when it is not
  // a calendar date such as 20150100.
  EXPECT_EQ(std::size(tables::kUvInstitutionskennzeichen), 123u);
  for (const auto& row : tables::kUvInstitutionskennzeichen) {
    EXPECT_EQ(check_institutionskennzeichen(row.ik), 0) << row.ik;
    EXPECT_EQ(is_known_uv_institutionskennzeichen(row.ik, row.valid_from), 1) << row.ik;
    EXPECT_EQ(is_known_uv_institutionskennzeichen(row.ik, row.valid_from - 1), 0) << row.ik;
  }
  EXPECT_EQ(is_known_uv_institutionskennzeichen(120390887, 20141231), 0);
  EXPECT_EQ(is_known_uv_institutionskennzeichen(120390887, 20150101), 1);
  EXPECT_EQ(is_known_uv_institutionskennzeichen(120892305, 20051130), 1);
  EXPECT_EQ(is_known_uv_institutionskennzeichen(121192925, 20130101), 1);
  EXPECT_EQ(is_known_uv_institutionskennzeichen(120390888, 20200101), 0);
}

// ---- professional pension schemes -----------------------------------------------------------

// check_mnr_bv reads up to 17 characters: the text in a blank-padded field of
// 20 characters, as in a record.
int check_bv(const char* text, int* scheme) { return static_cast<int>(check_mnr_bv(Field(text).bytes, scheme)); }

TEST(BvSchemes, TableAndLookUps) {
  EXPECT_EQ(std::size(tables::kBvSchemes), 83u);
  // Each row must round-trip: its pattern checks to its scheme, and scheme and establishment
  // number find each other.
  for (const auto& row : tables::kBvSchemes) {
    EXPECT_EQ(code(check_betriebsnummer(row.betriebsnummer, kBbnrAnyPrefix, 0)), 0) << row.scheme;
    int scheme = 0;
    EXPECT_EQ(check_bv(row.pattern, &scheme), 0) << row.pattern;
    EXPECT_EQ(scheme, row.scheme) << row.pattern;
    EXPECT_EQ(bv_betriebsnummer_of_scheme(row.scheme), row.betriebsnummer);
    EXPECT_EQ(bv_scheme_of_betriebsnummer(row.betriebsnummer), row.scheme);
    EXPECT_EQ(bv_mnr_matches_betriebsnummer(row.betriebsnummer, row.pattern), 1);
  }
  EXPECT_STREQ(tables::kBvSchemes[0].pattern, "?0018");
  EXPECT_EQ(bv_betriebsnummer_of_scheme(1), 66040483);
  EXPECT_EQ(bv_betriebsnummer_of_scheme(99), 18282327);
  EXPECT_EQ(bv_betriebsnummer_of_scheme(4), 5194880);
  // Schemes absent from the table answer -1, negatives included.
  for (int absent : {0, 62, 63, 98, 100, 199, -1})
    EXPECT_EQ(bv_betriebsnummer_of_scheme(absent), -1) << absent;
  EXPECT_EQ(bv_scheme_of_betriebsnummer(5194880), 4);
  EXPECT_EQ(bv_scheme_of_betriebsnummer(66040484), -1);
  // Only the first five characters are compared, so trailing text still matches.
  EXPECT_EQ(bv_mnr_matches_betriebsnummer(66040483, "?0018 and more"), 1);  // compares 5 characters
  EXPECT_EQ(bv_mnr_matches_betriebsnummer(66040483, "?0026"), 0);
  EXPECT_EQ(bv_mnr_matches_betriebsnummer(89124095, "?0018"), 0);
  EXPECT_EQ(bv_mnr_matches_betriebsnummer(66040484, "?0018"), 0);
  // A null text never matches.
  EXPECT_EQ(bv_mnr_matches_betriebsnummer(66040483, nullptr), 0);
}

TEST(CheckMnrBv, FormatAndCheckDigit) {
  struct Case {
    const char* text;
    int expected;
    int scheme;
  };
  // The scheme comes from the three digits before the final check digit. "?0018" gives 001, and
  // "?1997" gives 199. Schemes 000 and 200 are refused.
  const Case cases[] = {
      {"?0018", 0, 1},
      {"?0019", -2, -1},
      {"?1997", 0, 199},
      {"?00180", -1, -1},  // a number beginning with '?' has exactly 5 characters
      {"?A018", -1, -1},   // '?' must be followed by a digit
      {"12-34-0011", 0, 1},
      {"1234.5.0015", 0, 1},
      {"98/76/5432/0012", 0, 1},
      {"12-34.0011", -1, -1},   // one kind of separator
      {"12--34-0011", -1, -1},  // a separator followed by a separator
      {"12345-", -1, -1},
      {"-12340012", -1, -1},  // a separator cannot stand first
      {"V1230017", 0, 1},     // 'V' under weight 5: 55 adds its cross sum 10
      {"W1230011", 0, 1},
      {"V234567890120019", 0, 1},
      {"1V230017", -1, -1},  // 'V' only first
      {"X1230017", -1, -1},
      {"12340012", 0, 1},
      {"123450010", 0, 1},
      {"123450011", -2, -1},
      {"12340002", -1, -1},  // scheme 000
      {"12342002", -1, -1},  // scheme 200
      {"1234", -1, -1},      // four characters are too short
      {"", -1, -1},
      {"?0018 123", 0, 1},  // read up to the first blank
      {"12345678901230018", 0, 1},
      {"1-2-0010", 0, 1},
  };
  for (const Case& c : cases) {
    // 77 is a sentinel: every case must overwrite it, and failures set -1.
    int scheme = 77;
    EXPECT_EQ(check_bv(c.text, &scheme), c.expected) << c.text;
    EXPECT_EQ(scheme, c.scheme) << c.text;
  }
}

TEST(CheckMnrBv, ReadsAtMostSeventeenCharacters) {
  // A 17-character number with more characters behind it is cut at 17.
  char field[20];
  // "XYZ" sits past the 17th byte and is never read.
  std::memcpy(field, "12345678901230018XYZ", 20);
  int scheme = 0;
  EXPECT_EQ(check_mnr_bv(field, &scheme), MnrBvResult::valid);
  EXPECT_EQ(scheme, 1);
  // The 18th digit is cut off, so the first 17 still validate as before.
  std::memcpy(field, "123456789012300189XY", 20);  // 18 digits: the 18th is not read
  EXPECT_EQ(check_mnr_bv(field, &scheme), MnrBvResult::valid);
  // The 17 characters need not end in a blank: exactly 17 bytes are read.
  char exact[17];
  // The buffer is exactly 17 bytes with no blank or terminator behind it.
  std::memcpy(exact, "12345678901230018", 17);
  EXPECT_EQ(check_mnr_bv(exact, &scheme), MnrBvResult::valid);
  EXPECT_EQ(check_mnr_bv(exact, nullptr), MnrBvResult::valid);  // no scheme wanted
  // A null field gives a format error and still sets the scheme to -1.
  EXPECT_EQ(check_mnr_bv(nullptr, &scheme), MnrBvResult::format);
  EXPECT_EQ(scheme, -1);
}

}  // namespace
}  // namespace tvr

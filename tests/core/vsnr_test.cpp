#include "core/vsnr.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "core/tables/blocked_vsnr.h"

namespace tvr {
namespace {

// A named result as its fixed number, as the tables below pin them.
int code(VsnrResult r) { return static_cast<int>(r); }


constexpr int kCheckDate = 20150101;

// The SenderKinds for which area number 40 is refused.
constexpr int kArea40Refused[] = {4, 5, 6, 16, 17, 32, 33, 50, 51, 52, 53, 67};

TEST(CheckVsnr, FormatAndCheckDigit) {
  struct Case {
    const char* vsnr;
    int expected;
  };
  const Case cases[] = {
      {"15070649C103", 0},                            // correct number
      {"15070649C104", -4},                           // check digit off by one
      {"15070649D103", -4},                           // another letter changes the check digit
      {"15070649c103", -1},                           // lower-case initial
      {"150706493103", -1},                           // digit in the letter place
      {"1507064XC103", -1},                           // letter in the date
      {"15070649C10 ", -1},                           // blank check digit
      {"15070649 103", -1}, {"15070649\304103", -1},  // a non-ASCII letter is no initial
      {"A2070649C103", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(code(check_vsnr(c.vsnr, 0, nullptr, kCheckDate)), c.expected) << c.vsnr;
  EXPECT_EQ(code(check_vsnr(nullptr, 0, nullptr, kCheckDate)), -1);
}

TEST(CheckVsnr, AreaNumbers) {
  // The assigned area numbers, written out one by one.
  const std::set<int> allowed = {2,  3,  4,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24,
                                 25, 26, 28, 29, 38, 39, 40, 42, 43, 44, 48, 49, 50, 51, 52, 53, 54, 55, 56,
                                 57, 58, 59, 60, 61, 63, 64, 65, 66, 68, 69, 78, 79, 80, 81, 82, 89};
  for (int area = 0; area < 100; ++area) {
    std::string vsnr = "00010180A000";
    vsnr[0] = static_cast<char>('0' + area / 10);
    vsnr[1] = static_cast<char>('0' + area % 10);
    const int result = code(check_vsnr(vsnr.c_str(), 10, nullptr, kCheckDate));
    if (allowed.count(area) != 0) {
      EXPECT_NE(result, -2) << vsnr;  // passes on to the date part and check digit
    } else {
      EXPECT_EQ(result, -2) << vsnr;
    }
  }
}

TEST(CheckVsnr, AreaFortyDependsOnSenderKind) {
  const char* area40 = "40010180A002";
  EXPECT_EQ(code(check_vsnr(area40, 0, nullptr, kCheckDate)), 0);
  EXPECT_EQ(code(check_vsnr(area40, 10, nullptr, kCheckDate)), 0);
  EXPECT_EQ(code(check_vsnr(area40, 3, nullptr, kCheckDate)), 0);
  EXPECT_EQ(code(check_vsnr(area40, 49, nullptr, kCheckDate)), 0);
  for (int sender_kind : kArea40Refused) EXPECT_EQ(code(check_vsnr(area40, sender_kind, nullptr, kCheckDate)), -2);
  // 41 and 67 are never assigned, whatever the SenderKind.
  for (int sender_kind : {0, 10, 50}) {
    EXPECT_EQ(code(check_vsnr("41010180A003", sender_kind, nullptr, kCheckDate)), -2);
    EXPECT_EQ(code(check_vsnr("67010180A004", sender_kind, nullptr, kCheckDate)), -2);
  }
  // An area refused by its SenderKind is refused before the date part is read.
  EXPECT_EQ(code(check_vsnr("40990180A000", 50, nullptr, kCheckDate)), -2);
}

TEST(CheckVsnr, DatePartAndBirthDate) {
  struct Case {
    const char* vsnr;
    int expected;
    int birth;  // birth date received at the check date 20150101; 0: none
  };
  const Case cases[] = {
      {"12970180A000", 0, 19800101},                                 // day 97 stands for day 1
      {"12970080A009", -3, 0},                                       // day 97 needs a month
      {"12960180A005", -3, 0},                                       // day 96 is no day
      {"12980180A000", -3, 0},                                       // nor are 98 and 99
      {"12990180A000", -3, 0},       {"12450180A008", 0, 19800113},  // day 45 counts as day 13
      {"12950180A009", 0, 19800131},                                 // day 95 counts as day 31
      {"12320080A009", 0, 19800000},                                 // day 32 counts as day 0
      {"12310480A007", -3, 0},                                       // April has 30 days
      {"12310180A004", 0, 19800131}, {"12290201A001", 0, 20010229},  // February has 29 days in every year
      {"12300201A004", -3, 0},       {"12011380A000", -3, 0},        // month 13
      {"12000000A005", 0, 20000000},                                 // unknown day and month
      {"12310080A003", 0, 19800031},                                 // with month 00 no month length applies
      {"12311202A007", 0, 20021231},
  };
  for (const Case& c : cases) {
    int birth = 0;
    EXPECT_EQ(code(check_vsnr(c.vsnr, 0, &birth, kCheckDate)), c.expected) << c.vsnr;
    EXPECT_EQ(birth, c.birth) << c.vsnr;
  }
}

TEST(CheckVsnr, BirthCenturyWindowOfTwelveYears) {
  struct Case {
    const char* vsnr;
    int birth;
  };
  const Case cases[] = {
      {"12010103A004", 20030101},  // exactly 12 years before the check date: 2000s
      {"12020103A000", 19030102},  // one day later: 1900s
      {"12010102A003", 20020101}, {"12311202A007", 20021231},
      {"12010114A007", 19140101}, {"12010115A008", 19150101},
  };
  for (const Case& c : cases) {
    int birth = -7;
    EXPECT_EQ(code(check_vsnr(c.vsnr, 0, &birth, kCheckDate)), 0) << c.vsnr;
    EXPECT_EQ(birth, c.birth) << c.vsnr;
  }
}

TEST(CheckVsnr, BirthDateOnlyWhenAskedAndDatePartPassed) {
  int birth = -7;
  // The check digit fails after the date part passed: the date is given.
  EXPECT_EQ(code(check_vsnr("12020103A001", 0, &birth, kCheckDate)), -4);
  EXPECT_EQ(birth, 19030102);
  // Without a check date, or when the date part fails, it is left alone.
  birth = -7;
  EXPECT_EQ(code(check_vsnr("12020103A000", 0, &birth, 0)), 0);
  EXPECT_EQ(birth, -7);
  EXPECT_EQ(code(check_vsnr("12300201A004", 0, &birth, kCheckDate)), -3);
  EXPECT_EQ(birth, -7);
  EXPECT_EQ(code(check_vsnr("41010180A003", 0, &birth, kCheckDate)), -2);
  EXPECT_EQ(birth, -7);
}

TEST(CheckVsnrNoArea, NoAreaRuleAndStricterDatePart) {
  struct Case {
    const char* vsnr;
    int expected;
  };
  const Case cases[] = {
      {"15070649C103", 0},  {"41010180A003", 0},  // unassigned areas pass
      {"67010180A004", 0},  {"40010180A002", 0},  {"15070649C104", -4},
      {"15070649c103", -1}, {"12970180A000", -3},  // day 97 is refused here
      {"12960180A005", -3}, {"12950180A009", 0},   // day 95 counts as day 31
      {"12450180A008", 0},  {"12310080A003", -3},  // a day needs a month
      {"12320080A009", 0},                         // day 32 counts as day 0: no month needed
      {"12000000A005", 0},  {"12310480A007", -3}, {"12290201A001", 0},
      {"12300201A004", -3}, {"12011380A000", -3},
  };
  for (const Case& c : cases) EXPECT_EQ(code(check_vsnr_no_area(c.vsnr)), c.expected) << c.vsnr;
}

TEST(VsnrBirthDate, CenturyWindowOfHundredYears) {
  EXPECT_EQ(vsnr_birth_date("12010115A008", kCheckDate), 19150101);
  EXPECT_EQ(vsnr_birth_date("12010114A007", kCheckDate), 20140101);
  EXPECT_EQ(vsnr_birth_date("12311214A000", kCheckDate), 20141231);
  EXPECT_EQ(vsnr_birth_date("12970180A000", kCheckDate), 19800101);  // day 97 is day 1
  EXPECT_EQ(vsnr_birth_date("12450180A008", kCheckDate), 19800113);  // day 45 is day 13
  EXPECT_EQ(vsnr_birth_date("12310080A003", kCheckDate), 19800031);
}

// The two readings of the birth date use different century windows: 12 years
// for the number check, 100 years for the birth date itself.
TEST(VsnrBirthDate, DiffersFromTheNumberCheckWindow) {
  struct Case {
    const char* vsnr;
    int from_check;
    int from_birth_date;
  };
  const Case cases[] = {
      {"12010103A004", 20030101, 20030101},
      {"12020103A000", 19030102, 20030102},
      {"12010114A007", 19140101, 20140101},
      {"12010115A008", 19150101, 19150101},
  };
  for (const Case& c : cases) {
    int birth = 0;
    ASSERT_EQ(code(check_vsnr(c.vsnr, 0, &birth, kCheckDate)), 0) << c.vsnr;
    EXPECT_EQ(birth, c.from_check) << c.vsnr;
    EXPECT_EQ(vsnr_birth_date(c.vsnr, kCheckDate), c.from_birth_date) << c.vsnr;
  }
}

TEST(IsBlockedVsnr, EachRefusedNumberIsOtherwiseValid) {
  ASSERT_EQ(tables::kBlockedVsnr.size(), 12u);
  for (std::string_view number : tables::kBlockedVsnr) {
    const std::string vsnr(number);
    EXPECT_EQ(code(check_vsnr(vsnr.c_str(), 0, nullptr, kCheckDate)), 0) << vsnr;
    for (int sender_kind : kArea40Refused)
      EXPECT_EQ(code(check_vsnr(vsnr.c_str(), sender_kind, nullptr, kCheckDate)), 0);
    EXPECT_EQ(code(check_vsnr_no_area(vsnr.c_str())), 0) << vsnr;
    EXPECT_EQ(is_blocked_vsnr(vsnr.c_str()), 1) << vsnr;
  }
}

// The published test insurance numbers, as the pension insurance lists them.
TEST(IsBlockedVsnr, RefusesThePublishedTestNumbers) {
  const char* const published[] = {"12140421E115", "12140441E119", "12140461E114", "12140481E118",
                                   "13010181R009", "13010481R002", "13010581R003", "13130681R007",
                                   "13160481R002", "39180607P581", "39180607S584", "65010166L519"};
  ASSERT_EQ(std::size(published), tables::kBlockedVsnr.size());
  for (std::size_t i = 0; i < std::size(published); ++i) {
    EXPECT_EQ(tables::kBlockedVsnr[i], published[i]);
    EXPECT_EQ(is_blocked_vsnr(published[i]), 1) << published[i];
  }
  // One character off is an ordinary number again.
  EXPECT_EQ(is_blocked_vsnr("12140421E116"), 0);
  EXPECT_EQ(is_blocked_vsnr("65010166L518"), 0);
}

TEST(IsBlockedVsnr, OtherNumbersAreNotRefused) {
  for (const char* vsnr : {"40010180A002", "12970180A000", "02000000A004", "65010100X001", "15070649C10 ",
                           "000000000000", "            "})
    EXPECT_EQ(is_blocked_vsnr(vsnr), 0) << vsnr;
  EXPECT_EQ(is_blocked_vsnr(nullptr), 0);
}

TEST(CheckKvnr, ShapeLetterCaseAndCheckDigit) {
  struct Case {
    const char* kvnr;
    int expected;
  };
  const Case cases[] = {
      {"A123456780    ", 0},
      {"Z987654321    ", 0},  // a letter with a two-digit position
      {"M000000007    ", 0},
      {"A123456781    ", 1},  // wrong check digit
      {"Z987654320    ", 1},
      {"a123456780    ", 1},  // lower-case letter
      {"z987654321    ", 1},
      // Any other shape is not a KVNR and passes.
      {"1123456780    ", 0},  // digit in place of the letter
      {"\304123456780    ", 0},
      {"A12345678     ", 0},  // check digit missing
      {"A1234X6781    ", 0},
      {"A123456781   X", 0},  // the tail must be blank
      {"              ", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(check_kvnr(c.kvnr), c.expected) << c.kvnr;
  EXPECT_EQ(check_kvnr(nullptr), 0);
}

}  // namespace
}  // namespace tvr

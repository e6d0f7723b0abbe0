/*
 * Pins the results of the key checks in core/keys.h. Each test runs a table of inputs through one
 * check, often with yyyymmdd dates on both sides of a switch day, and compares the returned
 * number. Several tests also sweep a whole number range and count how many values pass. That ties
 * each check to the size of its lookup table from core/tables, so a change to either shows up.
 * Results of the occupation-key checks go through code(), so the expected numbers pin the result
 * values themselves and not only which result is returned.
 */
#include "core/keys.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/tables/dienststellen_list1.h"
#include "core/tables/dienststellen_list2.h"
#include "core/tables/eb_wert_names.h"
#include "core/tables/former_staatsangehoerigkeit.h"
#include "core/tables/kldb2010_codes.h"
#include "core/tables/taetigkeit_old_codes.h"

namespace tvr {
namespace {

// The number a check answers, as its result's value.
template <typename Result>
int code(Result r) {
  // The cast makes each expectation compare numbers, so renumbering the result type breaks these
  // tests just as a wrong result does.
  return static_cast<int>(r);
}

// Stands for an absent date, which the occupation-key tests treat as lying before every switch
// day: with reason 60, a missing first date and a second date of 20120101 give -8, as a first date
// of 20111130 would.
constexpr int kNone = -1;

// ---- contribution groups --------------------------------------------------------

TEST(CheckBeitragsgruppe, PlacesAndDateSwitches) {
  // Dates are yyyymmdd integers, so a switch day compares as a plain number: 20041231 < 20050101.
  struct Case {
    const char* bgrp;
    int date;
    int expected;
  };
  // The cases show the positions of the four-character group: the first is KV, the second RV, the
  // third AV and the fourth PV. A letter or blank in any position gives -1, and 9999 and 0000 pass
  // at both dates tested.
  const Case cases[] = {
      {"9999", 20000101, 0},
      {"9999", 20200101, 0},
      {"0000", 20200101, 0},
      // RV: 0-6 and 9 until the end of 2004, then 0, 1, 3, 5 and 9.
      {"1611", 20041231, 0},
      {"1211", 20041231, 0},
      {"1711", 20041231, -1},
      {"1111", 20050101, 0},
      {"1311", 20050101, 0},
      {"1511", 20050101, 0},
      {"1911", 20050101, 0},
      {"1011", 20050101, 0},
      {"1211", 20050101, -1},
      {"1411", 20050101, -1},
      {"1611", 20050101, -1},
      {"1711", 20050101, -1},
      {"1811", 20050101, -1},
      {"1 11", 20050101, -1},
      // KV: 0-6 and 9; 2 refused from 2009.
      {"2111", 20081231, 0},
      {"2111", 20090101, -1},
      {"6111", 20090101, 0},
      {"7111", 20000101, -1},
      {"8111", 20000101, -1},
      // AV and PV: 0-2 and 9.
      {"1121", 20200101, 0},
      {"1191", 20200101, 0},
      {"1131", 20200101, -1},
      {"1112", 20200101, 0},
      {"1119", 20200101, 0},
      {"1113", 20200101, -1},
      {"A111", 20200101, -1},
      {"111 ", 20200101, -1},
  };
  // One loop covers every row, so the group and date are streamed into the failure message to tell
  // which row broke.
  for (const Case& c : cases)
    EXPECT_EQ(check_beitragsgruppe(c.bgrp, c.date), c.expected) << c.bgrp << " " << c.date;
}

TEST(CheckBeitragsgruppeForPersonengruppe, RowsAndDateSwitches) {
  struct Case {
    const char* bgrp;
    int personengruppe;
    int date;
    int expected;
  };
  // This check does not repeat check_beitragsgruppe: 6666 passes for 115 in 2020 although RV 6 is
  // refused from 2005 by the plain group check. Rows for a Personengruppe tie single positions to
  // certain digits, and some rows start on a switch day, tested on the day before and on the day
  // itself.
  const Case cases[] = {
      // 120 and 150 take any group until June 2017, then only their own.
      {"6666", 120, 20170630, 0},
      {"2541", 120, 20170630, 0},
      {"3100", 120, 20170701, 0},
      {"3200", 120, 20170701, -1},
      {"9122", 120, 20170701, 0},
      {"1100", 120, 20170701, -1},
      {"6666", 150, 20170630, 0},
      {"3200", 150, 20170701, -1},
      {"0100", 150, 20170701, 0},
      // 110 and 190: only four zeros.
      {"0000", 110, 20200101, 0},
      {"1000", 110, 20200101, -1},
      {"0100", 110, 20200101, -1},
      {"0010", 110, 20200101, -1},
      {"0001", 110, 20200101, -1},
      {"0000", 190, 20200101, 0},
      {"0001", 190, 20200101, -1},
      // Personengruppen without rules take every group.
      {"6666", 115, 20200101, 0},
      {"9999", 999, 20200101, 0},
      // 103: RV 3 from December 2014.
      {"0300", 103, 20141130, -1},
      {"0300", 103, 20141201, 0},
      {"9200", 103, 20141130, 0},
      // 118: RV 0 from June 2012.
      {"0000", 118, 20120531, -1},
      {"0000", 118, 20120601, 0},
      {"0400", 118, 20120531, 0},
      {"0410", 118, 20120601, -1},
      // 123: AV 2 from June 2012.
      {"1121", 123, 20120531, -1},
      {"1121", 123, 20120601, 0},
      {"1111", 123, 20120531, 0},
      // Single rows.
      {"6111", 101, 20200101, 0},
      {"4111", 101, 20200101, -1},
      {"0601", 109, 20200101, 0},
      {"0301", 109, 20200101, -1},
      {"5400", 114, 20200101, 0},
      {"0400", 114, 20200101, -1},
      {"5401", 114, 20200101, -1},
      {"1110", 141, 20200101, -1},
      {"1112", 141, 20200101, 0},
      {"1102", 144, 20200101, 0},
      {"1202", 144, 20200101, -1},
      {"9300", 119, 20200101, 0},
      {"9200", 149, 20200101, -1},
      {"0110", 105, 20200101, 0},
      {"0120", 107, 20200101, -1},
      {"3020", 124, 20200101, 0},
      {"3220", 124, 20200101, -1},
  };
  for (const Case& c : cases) {
    // Every row is streamed on failure, since rows for the same Personengruppe differ only in
    // group or date.
    EXPECT_EQ(check_beitragsgruppe_for_personengruppe(c.bgrp, c.personengruppe, c.date), c.expected)
        << c.bgrp << " " << c.personengruppe << " " << c.date;
  }
}

// ---- person groups and reasons -----------------------------------------------------

int count_valid_personengruppen(int date) {
  int count = 0;
  // Here 0 means valid and 1 refused, unlike the negative codes of the other checks. Every listed
  // Personengruppe has three digits, so 0..999 covers them all.
  for (int pg = 0; pg < 1000; ++pg) count += check_personengruppe(pg, date) == 0 ? 1 : 0;
  return count;
}

TEST(CheckPersonengruppe, DateSwitches) {
  // The day 00 sits just below the first of January in the yyyymmdd number, so 20160100 is the
  // last value before 202 is refused.
  EXPECT_EQ(check_personengruppe(202, 20160100), 0);
  EXPECT_EQ(check_personengruppe(202, 20160101), 1);
  // 124 and 306 start on 20120601: they are refused (1) the day before and valid (0) on it.
  for (int pg : {124, 306}) {
    EXPECT_EQ(check_personengruppe(pg, 20120531), 1) << pg;
    EXPECT_EQ(check_personengruppe(pg, 20120601), 0) << pg;
  }
  for (int pg : {120, 150}) {
    EXPECT_EQ(check_personengruppe(pg, 20170630), 1) << pg;
    EXPECT_EQ(check_personengruppe(pg, 20170701), 0) << pg;
  }
  // The number of valid Personengruppen in each period.
  EXPECT_EQ(count_valid_personengruppen(20120531), 41);
  // 41 plus 124 and 306 gives 43 from June 2012. 202 leaving in 2016 gives 42, and 120 and 150
  // joining in July 2017 give 44. These counts catch a row added to or dropped from the table, not
  // only the switches tested by name.
  EXPECT_EQ(count_valid_personengruppen(20120601), 43);
  EXPECT_EQ(count_valid_personengruppen(20160101), 42);
  EXPECT_EQ(count_valid_personengruppen(20170701), 44);
}

TEST(CheckPersonengruppe, ValuesOutsideTheList) {
  // 115 and 117 are refused while 114, 116 and 118 pass, so the check follows a list and not a
  // range between 101 and 306.
  for (int pg : {0, -1, 100, 115, 117, 125, 139, 145, 191, 201, 206, 211, 300, 307, 999, 1101})
    EXPECT_EQ(check_personengruppe(pg, 20200101), 1) << pg;
  for (int pg : {101, 114, 116, 118, 119, 121, 123, 127, 140, 144, 149, 190, 203, 205, 207, 210, 301, 305})
    EXPECT_EQ(check_personengruppe(pg, 20200101), 0) << pg;
}

TEST(IsValidAbgabegrund, ListAndBoundaries) {
  int count = 0;
  // is_valid_abgabegrund returns 1 or 0, so summing it over 0..99 counts the listed reasons.
  for (int grund = 0; grund < 100; ++grund) count += is_valid_abgabegrund(grund);
  EXPECT_EQ(count, 36);
  for (int grund : {10, 13, 20, 30, 36, 40, 49, 58, 60, 63, 70, 72, 80, 90, 92, 94, 95, 99})
    EXPECT_EQ(is_valid_abgabegrund(grund), 1) << grund;
  // Most refused values sit next to an accepted one, such as 9/10, 14/13, 29/30 and 93/92, so both
  // ends of each run of reasons are pinned.
  for (int grund : {-1, 0, 9, 14, 21, 29, 37, 48, 59, 64, 73, 81, 91, 93, 96, 98, 100, 110})
    EXPECT_EQ(is_valid_abgabegrund(grund), 0) << grund;
}

// ---- occupation key -----------------------------------------------------------------

constexpr const char* kNewKey = "011041111";  // occupation type 01104, features 1 1 1 1
constexpr const char* kOldKey = "01111    ";  // occupation code 011, fifth digit 1

TEST(CheckTaetigkeitsschluessel, PeriodOfTheNewForm) {
  struct Case {
    int d1;
    int d2;
    int grund;
    int expected;
  };
  // With kNewKey, 1 means accepted and -8 means the new form is not yet allowed on the given
  // dates. The pair 20111130/20111201 passes for reason 30, while 20111130/20120101 is refused for
  // reason 20.
  const Case cases[] = {
      {kNone, kNone, 10, 1},
      {kNone, kNone, 30, 1},
      // Reason group: the first date decides.
      {20111130, kNone, 10, -8},
      {20111130, 20120101, 10, -8},
      {20111201, kNone, 10, 1},
      {20111201, 20100101, 63, 1},
      {20111130, 20120101, 20, -8},
      {kNone, 20120101, 60, -8},  // no first date counts as before the change
      // Other reasons: either date reaching December 2011 suffices.
      {20111130, 20111130, 30, -8},
      {20111130, 20111201, 30, 1},
      {20111201, 20111130, 30, 1},
      {kNone, 20111201, 50, 1},
      {kNone, 20111130, 50, -8},
      {20111001, 20111002, 50, -8},
      {20111201, kNone, 14, 1},
  };
  for (const Case& c : cases) {
    // Personengruppe 101 stays fixed, so only the dates and the reason vary.
    EXPECT_EQ(code(check_taetigkeitsschluessel(kNewKey, c.d1, c.d2, c.grund, 101)), c.expected)
        << c.d1 << " " << c.d2 << " " << c.grund;
  }
}

TEST(CheckTaetigkeitsschluessel, PeriodOfTheOldForm) {
  struct Case {
    int d1;
    int d2;
    int grund;
    int expected;
  };
  // Most rows mirror a row of the new-form test: where kNewKey gets 1, kOldKey gets -8, and where
  // kNewKey gets -8, kOldKey passes with 0. The exception is a row with no dates at all, where
  // both forms pass.
  const Case cases[] = {
      {kNone, kNone, 10, 0},        {kNone, kNone, 30, 0},        {20111130, kNone, 10, 0},
      {20111130, 20120101, 10, 0},  // reason group: the second date does not count
      {20111201, kNone, 10, -8},    {kNone, 20120101, 61, 0},     {20111130, 20111130, 30, 0},
      {20111130, 20111201, 30, -8}, {20111201, 20111130, 30, -8}, {kNone, 20111201, 50, -8},
      {kNone, 20111130, 50, 0},     {20111001, 20111002, 50, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(code(check_taetigkeitsschluessel(kOldKey, c.d1, c.d2, c.grund, 101)), c.expected)
        << c.d1 << " " << c.d2 << " " << c.grund;
  }
  // With no dates at all the old form is valid at any time.
  EXPECT_EQ(code(check_taetigkeitsschluessel(kOldKey, kNone, kNone, 50, 101)), 0);
}

TEST(CheckTaetigkeitsschluessel, KeyContents) {
  struct Case {
    const char* key;
    int personengruppe;
    int expected;
  };
  // Codes by cause: -1 is an occupation part not in its list, -7 a feature digit out of its range,
  // and -6 a key that fits neither form. For the old form the fifth digit decides -4 and -5: 8 and
  // 9 give -4, and 0 gives -5 except for Personengruppen 207 and 208.
  const Case cases[] = {
      // New form.
      {"011041111", 101, 1},
      {"947949624", 101, 1},   // the largest occupation type and feature values
      {"011051111", 101, -1},  // no occupation type
      {"000001111", 101, -1},
      {"011045111", 101, -7},  // digit 6: 1-4 or 9
      {"011049111", 101, 1},
      {"011040111", 101, -7},
      {"011041711", 101, -7},  // digit 7: 1-6 or 9
      {"011041911", 101, 1},
      {"011041131", 101, -7},  // digit 8: 1 or 2
      {"011041101", 101, -7},
      {"011041115", 101, -7},  // digit 9: 1-4
      {"011041110", 101, -7},
      {"011041119", 101, -7},
      // Old form: positions 6-9 only tell the form apart.
      {"01111    ", 101, 0},
      {"01111XY12", 101, 0},
      {"01111123 ", 101, 0},
      {"01011    ", 101, -1},  // 010 is no occupation code
      {"00011    ", 101, -1},
      {"99711    ", 101, 0},
      {"01117    ", 101, 0},
      {"01118    ", 101, -4},
      {"01119    ", 207, -4},
      {"01110    ", 101, -5},
      {"01110    ", 207, 0},
      {"01110    ", 208, 0},
      {"01110    ", 209, -5},
      // Neither form.
      {"0111 1111", 101, -6},
      {"A11041111", 101, -6},
      {"         ", 101, -6},
      {"     1111", 101, -6},  // only a few Personengruppen may leave the occupation blank
  };
  for (const Case& c : cases) {
    EXPECT_EQ(code(check_taetigkeitsschluessel(c.key, kNone, kNone, 10, c.personengruppe)), c.expected)
        << c.key << " " << c.personengruppe;
  }
  // A null key gets -6, the same code as a blank key.
  EXPECT_EQ(code(check_taetigkeitsschluessel(nullptr, kNone, kNone, 10, 101)), -6);
}

TEST(CheckTaetigkeitsschluessel, BlankOccupationFromDecember2014) {
  struct Case {
    const char* key;
    int d1;
    int d2;
    int grund;
    int personengruppe;
    int expected;
  };
  // Only Personengruppen 107, 111 and 204 pass with a blank occupation, and only from 20141201.
  // The features after the blanks are still checked: a 5 in position 6 gives -7, and a letter or
  // blank among them gives -6.
  const Case cases[] = {
      {"     1111", 20141201, kNone, 10, 107, 1},    {"     1111", 20141201, kNone, 10, 111, 1},
      {"     1111", 20141201, kNone, 10, 204, 1},    {"     1111", 20141201, kNone, 10, 101, -6},
      {"     1111", 20141130, kNone, 10, 107, -6},   {"     1111", 20141130, 20141130, 30, 107, -6},
      {"     1111", 20141130, 20141201, 30, 107, 1},  // the second date reaches the change
      {"     1111", kNone, kNone, 10, 107, 1},        // no first date: not refused as too early
      {"     1111", kNone, 20100101, 30, 107, -8},    // ... but the period test still applies
      {"     111X", 20141201, kNone, 10, 107, -6},   {"     11  ", 20141201, kNone, 10, 107, -6},
      {"     5111", 20141201, kNone, 10, 107, -7},   {"     1117", 20141201, kNone, 10, 204, -7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(code(check_taetigkeitsschluessel(c.key, c.d1, c.d2, c.grund, c.personengruppe)), c.expected)
        << c.key << " " << c.d1 << " " << c.d2 << " " << c.personengruppe;
  }
}

TEST(CheckTaetigkeitsschluesselOld, Codes) {
  struct Case {
    const char* key;
    int personengruppe;
    int expected;
  };
  // The codes show the order of the rules. A bad occupation code wins over a filled tail (01011 X
  // gives -1), and a filled tail wins over a bad fifth digit (01118X gives -2, not -4).
  const Case cases[] = {
      {"01111    ", 101, 0},  {"99717    ", 101, 0},  {"0111     ", 101, -1}, {"A1111    ", 101, -1},
      {"01011    ", 101, -1}, {"01011 X  ", 101, -1}, {"01111 X  ", 101, -2}, {"011111111", 101, -2},
      {"01118X   ", 101, -2}, {"01118    ", 101, -4}, {"01119    ", 208, -4}, {"01110    ", 101, -5},
      {"01110    ", 207, 0},  {"01110    ", 208, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(code(check_taetigkeitsschluessel_old(c.key, c.personengruppe)), c.expected) << c.key;
  }
}

TEST(CheckTaetigkeitsschluesselOld, AllOccupationCodes) {
  ASSERT_EQ(tables::kTaetigkeitOldCodes.size(), 341u);
  int accepted = 0;
  for (int occupation = 0; occupation < 1000; ++occupation) {
    char key[10];
    // The format writes three digits, 11 and four blanks: nine characters plus the terminator fill
    // the ten bytes. The fifth digit is fixed at 1, so only the occupation code decides.
    std::snprintf(key, sizeof key, "%03d11    ", occupation);
    accepted += code(check_taetigkeitsschluessel_old(key, 101)) == 0 ? 1 : 0;
  }
  EXPECT_EQ(accepted, 341);
  EXPECT_EQ(code(check_taetigkeitsschluessel_old("01111    ", 101)), 0);  // first of the published list
  EXPECT_EQ(code(check_taetigkeitsschluessel_old("86411    ", 101)), 0);  // last of the published list
  EXPECT_EQ(code(check_taetigkeitsschluessel_old("55511    ", 101)), 0);
  EXPECT_EQ(code(check_taetigkeitsschluessel_old("66611    ", 101)), 0);
  // 555 and 666 pass and 667 is refused, so the accepted codes are a list and not the range
  // between its first and last entries.
  EXPECT_EQ(code(check_taetigkeitsschluessel_old("66711    ", 101)), -1);
}

TEST(CheckTaetigkeitsschluesselNew, Codes) {
  struct Case {
    const char* key;
    int expected;
  };
  // On its own, check_taetigkeitsschluessel_new returns 0 for an accepted key, where the combined
  // check returns 1. It gives -6 for any key not fully in the new form, an old-form key included.
  const Case cases[] = {
      {"011041111", 0},  {"947949621", 0},  {"01104111 ", -6}, {"     1111", -6},
      {"01111    ", -6}, {"000001111", -1}, {"011051111", -1}, {"011045111", -7},
      {"011041711", -7}, {"011041131", -7}, {"011041115", -7},
  };
  for (const Case& c : cases) EXPECT_EQ(code(check_taetigkeitsschluessel_new(c.key)), c.expected) << c.key;
}

TEST(IsKldbCode, OccupationTypes) {
  ASSERT_EQ(tables::kKldb2010Codes.size(), 1286u);
  // The table stores the five-digit type as an int, so the leading zero is dropped: 01104 is held
  // as 1104.
  EXPECT_EQ(tables::kKldb2010Codes.front(), 1104);  // 01104
  EXPECT_EQ(tables::kKldb2010Codes.back(), 94794);
  int accepted = 0;
  // Starting at -1 counts one negative value too. 0..99999 covers every five-digit value, and the
  // count must match the table size.
  for (int code = -1; code < 100000; ++code) accepted += is_kldb_code(code);
  EXPECT_EQ(accepted, 1286);
  for (int code : {1104, 1203, 11101, 94794}) EXPECT_EQ(is_kldb_code(code), 1) << code;
  // The neighbours of the first and last entries, 1103, 1105 and 94795, are refused.
  for (int code : {0, -1104, 1103, 1105, 94795, 99999, 1104000}) EXPECT_EQ(is_kldb_code(code), 0) << code;
}

// ---- office keys, nationality keys, value names -----------------------------------

TEST(IsDienststellenschluessel, FirstList) {
  ASSERT_EQ(tables::kDienststellenList1.size(), 178u);
  int accepted = 0;
  // The sweep includes -1, so a negative key is counted as well.
  for (int key = -1; key < 1000; ++key) accepted += is_dienststellenschluessel(key);
  EXPECT_EQ(accepted, 178);
  for (int key : {31, 49, 70, 217, 385, 551, 755, 863, 922, 962})
    EXPECT_EQ(is_dienststellenschluessel(key), 1);
  // 30, 41, 80, 364 and 729 are refused here but accepted by the text check below, so they belong
  // to the second list and not to this one.
  for (int key : {0, 30, 41, 80, 364, 729, 963}) EXPECT_EQ(is_dienststellenschluessel(key), 0) << key;
}

TEST(IsDienststellenschluesselText, SecondList) {
  ASSERT_EQ(tables::kDienststellenList2.size(), 156u);
  int accepted = 0;
  for (int key = 0; key < 1000; ++key) {
    char text[4];
    // Four bytes hold three zero-padded digits and the terminator: 7 becomes "007".
    std::snprintf(text, sizeof text, "%03d", key);
    accepted += is_dienststellenschluessel_text(text);
  }
  EXPECT_EQ(accepted, 156);
  for (const char* key : {"030", "041", "080", "364", "433", "729", "962"})
    EXPECT_EQ(is_dienststellenschluessel_text(key), 1) << key;
  // The text must be three digits. A leading or trailing blank, a letter or all blanks is refused,
  // and so are keys of the first list such as 049.
  for (const char* key : {"049", "070", "217", "551", " 30", "30 ", "03A", "   "})
    EXPECT_EQ(is_dienststellenschluessel_text(key), 0) << key;
  // A null text is refused with 0.
  EXPECT_EQ(is_dienststellenschluessel_text(nullptr), 0);
}

TEST(IsFormerStaatsangehoerigkeit, Keys) {
  ASSERT_EQ(tables::kFormerStaatsangehoerigkeit.size(), 13u);
  int accepted = 0;
  // The check returns 1 or 0, so the sum over 0..999 counts the keys its table accepts.
  for (int key = 0; key < 1000; ++key) accepted += is_former_staatsangehoerigkeit(key, 0);
  EXPECT_EQ(accepted, 13);
  for (int key : {132, 133, 138, 195, 276, 295, 299, 395, 399, 525, 527, 533, 599}) {
    EXPECT_EQ(is_former_staatsangehoerigkeit(key, 0), 1) << key;
    EXPECT_EQ(is_former_staatsangehoerigkeit(key, 20200101), 1) << key;  // the second argument is not used
  }
  for (int key : {0, 131, 134, 277, 600, 999}) EXPECT_EQ(is_former_staatsangehoerigkeit(key, 0), 0) << key;
}

// Blank-pads to 15 characters, the width the name check reads. resize would also keep only the
// first 15 characters of a longer name.
std::string padded15(std::string_view name) {
  std::string field(name);
  field.resize(15, ' ');
  return field;
}

TEST(IsEbWertName, ExactNamesWithTrailingBlanks) {
  ASSERT_EQ(tables::kEbWertNames.size(), 124u);
  for (std::string_view name : tables::kEbWertNames)
    EXPECT_EQ(is_eb_wert_name(padded15(name).c_str()), 1) << name;
  // Each of these spellings passes on its own, though they differ in case and separator.
  // Rv_Brottoe passes while RV_BROTTOE below does not, so no case folding takes place.
  for (const char* name : {"RV_BRUTTOE", "Rv_Brottoe", "Rv_Bruttoe", "RV-BRUTTOE", "EB-BBEGTAG", "Eb_Bbegtag",
                           "Meldbru", "KV_BRUTTOLF", "Pve", "FKT"})
    EXPECT_EQ(is_eb_wert_name(padded15(name).c_str()), 1) << name;
  // Case counts; only the listed forms exist; blanks count only at the end.
  for (const char* name : {"rv_bruttoe", "RV_BRUTTOe", "Rv-Bruttoe", "RV_BROTTOE", "Eb-Bbegtag", "PERSGR_",
                           " PERSGR", "PERS GR", "PERSG", "", "Rv_Brottoe X"})
    EXPECT_EQ(is_eb_wert_name(padded15(name).c_str()), 0) << name;
  // A character after the name other than a blank is part of the name.
  EXPECT_EQ(is_eb_wert_name(std::string("PVE\0           ", 15).c_str()), 0);
  // An X in the fifth-teenth position turns PVE into a name of its own that is not listed.
  EXPECT_EQ(is_eb_wert_name("PVE           X"), 0);
  // A null pointer is refused with 0.
  EXPECT_EQ(is_eb_wert_name(nullptr), 0);
}

}  // namespace
}  // namespace tvr

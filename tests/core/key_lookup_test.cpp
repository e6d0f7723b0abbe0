// The key checks answer from lookup tables built at compile time (bitmaps of
// the code lists, a direct index of the Beitragsgruppe fit rows, the allowed
// digits as one mask per date stretch) and read fields in words. Each is
// compared here with the plain reading of the same lists over all (or very
// many) inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/keys.h"
#include "core/numbers.h"
#include "core/tables/beitragsgruppe.h"
#include "core/tables/beitragsgruppe_personengruppe.h"
#include "core/tables/former_staatsangehoerigkeit.h"
#include "core/tables/kldb2010_codes.h"
#include "core/tables/personengruppe.h"
#include "core/tables/taetigkeit_old_codes.h"
#include "core/text.h"
#include "core/word_fields.h"

namespace tvr {
namespace {

// ---- the plain readings --------------------------------------------------------

int reference_beitragsgruppe(const char* b, int date) {
  // "9999" is accepted as a whole before any place is looked at.
  if (std::string(b, 4) == "9999") return 0;
  for (int place = 0; place < 4; ++place) {
    tables::DigitSet set = tables::kNoDigits;
    // Only the first row for this place whose window holds the date counts; if no row matches, the
    // set stays kNoDigits, which rejects every byte.
    for (const auto& entry : tables::kBeitragsgruppeDigits) {
      if (entry.place == place && tables::in_window(entry.window, date)) {
        set = entry.digits;
        break;
      }
    }
    // The cast keeps bytes above 0x7F from being passed as negative values.
    if (!tables::digit_in_set(set, static_cast<unsigned char>(b[place]))) return -1;
  }
  return 0;
}

int reference_fit(const char* b, int personengruppe, int date) {
  // The first row for the group whose window holds the date decides; a group or date without any
  // row counts as a fit (0).
  for (const auto& row : tables::kBeitragsgruppeFits) {
    if (row.personengruppe != personengruppe || !tables::in_window(row.window, date)) continue;
    const bool fits = tables::digit_in_set(row.kv, static_cast<unsigned char>(b[0])) &&
                      tables::digit_in_set(row.rv, static_cast<unsigned char>(b[1])) &&
                      tables::digit_in_set(row.av, static_cast<unsigned char>(b[2])) &&
                      tables::digit_in_set(row.pv, static_cast<unsigned char>(b[3]));
    return fits ? 0 : -1;
  }
  return 0;
}

// Linear search, kept plain as the reference against which the bitmaps are checked.
bool listed(const auto& list, int code) { return std::find(list.begin(), list.end(), code) != list.end(); }

// Adjacent days such as 20041231, 20050101 and 20050102 compare both sides of a day change;
// INT_MIN and INT_MAX probe the ends of the int range.
const int kDates[] = {INT_MIN,  -1,       0,        19000101, 20041231,    20050101,
                      20050102, 20081231, 20090101, 20120531, 20120601,    20141130,
                      20141201, 20170630, 20170701, 20190615, INT_MAX - 1, INT_MAX};

// ---- contribution groups ---------------------------------------------------------

TEST(KeyLookup, BeitragsgruppeAgreesWithThePlainReadingOnEveryDate) {
  // '/' and ':' sit directly before '0' and after '9' in ASCII, so range checks that are off by
  // one are caught; with 14 characters each date covers 14^4 = 38416 combinations.
  const char alphabet[] = "0123456789 A/:";
  const int n = static_cast<int>(sizeof alphabet) - 1;
  char b[4];
  for (int date : kDates) {
    for (int i = 0; i < n * n * n * n; ++i) {
      // The index is split into base-14 digits, with b[0] as the lowest, so every combination of
      // four characters appears exactly once.
      b[0] = alphabet[i % n];
      b[1] = alphabet[i / n % n];
      b[2] = alphabet[i / n / n % n];
      b[3] = alphabet[i / n / n / n];
      ASSERT_EQ(check_beitragsgruppe(b, date), reference_beitragsgruppe(b, date))
          << std::string(b, 4) << " " << date;
    }
  }
}

TEST(KeyLookup, BeitragsgruppeFitAgreesWithThePlainReadingForEveryGroup) {
  // Invalid and boundary values, plus every listed group and its two neighbours, as added below.
  std::vector<int> groups = {-1, 0, 99, 100, 999, 1000, 1101};
  for (const auto& row : tables::kBeitragsgruppeFits)
    for (int g = row.personengruppe - 1; g <= row.personengruppe + 1; ++g) groups.push_back(g);
  char b[5];
  for (int group : groups) {
    for (int date : kDates) {
      for (int v = 0; v < 10000; ++v) {
        // "%04d" with room for the NUL gives every four-digit string from "0000" to "9999".
        std::snprintf(b, sizeof b, "%04d", v);
        ASSERT_EQ(check_beitragsgruppe_for_personengruppe(b, group, date), reference_fit(b, group, date))
            << b << " " << group << " " << date;
      }
      for (const char* odd : {"    ", "1 11", "111A", "/111", ":111"})
        ASSERT_EQ(check_beitragsgruppe_for_personengruppe(odd, group, date), reference_fit(odd, group, date));
    }
  }
}

TEST(KeyLookup, BeitragsgruppeFromItsDigitsReadsAsFromItsCharacters) {
  char b[5];
  for (int v = 0; v < 10000; ++v) {
    std::snprintf(b, sizeof b, "%04d", v);
    const BeitragsgruppeReading text = read_beitragsgruppe(b);
    const BeitragsgruppeReading digits =
        beitragsgruppe_of_digits(v / 1000, v / 100 % 10, v / 10 % 10, v % 10);
    ASSERT_EQ(digits.place_digits, text.place_digits) << b;
    ASSERT_EQ(digits.all_nines, text.all_nines) << b;
  }
}

// ---- code lists ------------------------------------------------------------------

TEST(KeyLookup, CodeBitmapsHoldExactlyTheListedCodes) {
  // Running past both ends of the code range checks the bitmap's bounds; 0 and negative codes are
  // never expected to be valid.
  for (int code = -5; code <= 100005; ++code)
    ASSERT_EQ(is_kldb_code(code), code > 0 && listed(tables::kKldb2010Codes, code) ? 1 : 0) << code;
  for (int key = -5; key <= 1100; ++key)
    ASSERT_EQ(is_former_staatsangehoerigkeit(key, 0),
              listed(tables::kFormerStaatsangehoerigkeit, key) ? 1 : 0)
        << key;
  // The old occupation codes open an old-form key: digits 1-3, then a fifth digit 1.
  char key[10];
  for (int code = 0; code <= 999; ++code) {
    // A 9-character old-form key: the code as three digits, then "11" and four blanks, so that the
    // fifth digit is 1.
    std::snprintf(key, sizeof key, "%03d11    ", code);
    const bool known = code > 0 && listed(tables::kTaetigkeitOldCodes, code);
    ASSERT_EQ(check_taetigkeitsschluessel_old(key, 101),
              known ? TaetigkeitsschluesselResult::valid : TaetigkeitsschluesselResult::unknown_occupation)
        << key;
  }
}

// The occupation key's parts are told digits by one word and the ninth byte:
// every position of a non-digit, a blank or a neighbour of the digits.
TEST(KeyLookup, OccupationKeyPartsAtEveryPosition) {
  const char* bases[] = {"431021111", "000001111", "999999999", "011041111", "     1111"};
  for (const char* base : bases) {
    for (int at = -1; at < 9; ++at) {
      // At -1 the base stays intact; the others put a blank, '/', ':', a letter, a NUL or a byte
      // above 0x7F at each position.
      for (char odd : {' ', '/', ':', 'A', '\0', '\xB0'}) {
        char key[9];
        std::memcpy(key, base, 9);
        if (at >= 0) key[at] = odd;
        // The expected outcome comes from byte-wise digit tests of bytes 0-4 and bytes 5-8.
        const bool occupation = is_numeric(key, 5) != 0;
        const bool features = is_numeric(key + 5, 4) != 0;
        const auto rc = check_taetigkeitsschluessel(key, 20190601, 0, 10, 101);
        if (!occupation) {
          // Not five digits: only the blank occupation of a few groups passes.
          ASSERT_EQ(rc, TaetigkeitsschluesselResult::not_a_key) << std::string(key, 9);
        } else if (features) {
          // Only when all nine bytes are digits does the KldB bitmap decide between an unknown
          // occupation and any other result.
          const bool known = is_kldb_code(digits_to_int(key, 5)) != 0;
          if (!known)
            ASSERT_EQ(rc, TaetigkeitsschluesselResult::unknown_occupation) << std::string(key, 9);
          else
            ASSERT_NE(rc, TaetigkeitsschluesselResult::unknown_occupation) << std::string(key, 9);
        } else {
          // The old form: digits 1-3 name the occupation.
          ASSERT_TRUE(rc != TaetigkeitsschluesselResult::valid_new) << std::string(key, 9);
        }
      }
    }
  }
}

// ---- word fields --------------------------------------------------------------------

TEST(WordFields, ShortDigitsAgreeWithTheByteReadingAtEveryWidthAndPosition) {
  const char* bases[] = {"00000000", "12345678", "99999999", "90000009", "01234567"};
  for (const char* base : bases) {
    for (int width = 1; width <= 8; ++width) {
      for (int at = -1; at < 8; ++at) {
        // '\xB9' has the same low bits as '9' but the high bit set, so a word reading that masks
        // only low bits would be caught; '\x39' is '9' written in hex, which must read as a digit.
        for (char odd : {' ', '/', ':', 'A', '\0', '\xB9', '\x39'}) {
          char field[8];
          std::memcpy(field, base, 8);
          if (at >= 0) field[at] = odd;
          ASSERT_EQ(short_digits_value(field, width), digits_to_int(field, width))
              << std::string(field, 8) << " " << width;
        }
      }
    }
  }
}

TEST(WordFields, ValidYmdDateAgreesWithParseDate) {
  char text[9];
  // 1900 and 2100 are not leap years while 2000 and 2004 are. Months and days from 0 to 99 also
  // include every invalid value the text could hold.
  for (int year : {0, 1849, 1850, 1900, 1973, 1999, 2000, 2004, 2019, 2100, 9999}) {
    for (int month = 0; month <= 99; ++month) {
      for (int day = 0; day <= 99; ++day) {
        std::snprintf(text, sizeof text, "%04d%02d%02d", year, month, day);
        const int digits = year * 10000 + month * 100 + day;
        ASSERT_EQ(valid_ymd_date(digits), parse_date(text, kDateYmd)) << text;
      }
    }
  }
}

// The person group by the first row of its key in the list, as a search finds it.
int personengruppe_by_search(int p, int date) {
  // lower_bound requires kPersonengruppen to be sorted by personengruppe. Only the first row with
  // the key is consulted, and a missing key gives 1.
  const auto it = std::ranges::lower_bound(tables::kPersonengruppen, p, {}, &tables::PersonengruppeEntry::personengruppe);
  if (it == tables::kPersonengruppen.end() || it->personengruppe != p) return 1;
  return tables::in_window(it->window, date) ? 0 : 1;
}

TEST(KeyLookup, PersonengruppeByIndexAsBySearch) {
  std::vector<int> dates = {-1, 0, 19000101, 20110601, 20111201, 20190615, 99991231};
  for (const auto& entry : tables::kPersonengruppen)
    for (int edge : {entry.window.from, entry.window.before})
      if (edge != INT_MIN && edge != INT_MAX)
        for (int d : {edge - 1, edge, edge + 1}) dates.push_back(d);
  int valid = 0;
  for (int date : dates) {
    for (int p = -5; p < 1005; ++p) {
      ASSERT_EQ(check_personengruppe(p, date), personengruppe_by_search(p, date)) << p << " " << date;
      valid += check_personengruppe(p, date) == 0 ? 1 : 0;
    }
  }
  // Requiring some valid result keeps an implementation that rejects everything from passing.
  EXPECT_GT(valid, 0);
}

// The month shift by year and month apart, as a date is written JJJJMMTT.
int shifted_by_parts(int date, int delta) {
  int year = year_of(date);
  int month = month_of(date) + delta;
  // One wrap is enough for deltas from -11 to 11 applied to months from 1 to 12; for example
  // 20191115 + 2 gives month 13, which becomes 20200115.
  if (month > 12) {
    month -= 12;
    ++year;
  } else if (month < 1) {
    month += 12;
    --year;
  }
  // The day is kept without clamping, so 20190131 + 1 gives 20190231.
  return make_date(year, month, day_of(date));
}

TEST(MonthShift, AgreesWithTheShiftByYearAndMonthOnEveryMonthAndDay) {
  for (int year : {-1, 0, 1, 1850, 1999, 2019, 9999}) {
    for (int month = -13; month <= 113; ++month) {
      for (int day : {-1, 0, 1, 15, 28, 29, 31, 99}) {
        // Months outside 1-12 and days such as 0 or 99 build integers that are not real dates, so
        // the two readings must also agree on malformed input.
        const int date = year * 10000 + month * 100 + day;
        for (int delta = -11; delta <= 11; ++delta) ASSERT_EQ(months_later(date, delta), shifted_by_parts(date, delta)) << date << " " << delta;
        ASSERT_EQ(date_plus_1_month(date), shifted_by_parts(date, 1)) << date;
        ASSERT_EQ(date_minus_6_months(date), shifted_by_parts(date, -6)) << date;
      }
    }
  }
  // A step of 7 shares no factor with 10000, so every combination of month and day digits occurs
  // across the range, including the negative dates.
  for (int date = -3000000; date <= 3000000; date += 7)
    ASSERT_EQ(months_later(date, 2), shifted_by_parts(date, 2)) << date;
}

}  // namespace
}  // namespace tvr

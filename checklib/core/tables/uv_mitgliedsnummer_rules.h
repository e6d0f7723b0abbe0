// The member-number formats of the accident insurers: per insurer the lengths
// allowed and the character set, each row within a window of dates and for the
// old rule, the new rule or both (the new rule holds from 20190101, for the
// DGUV reports from 20181101). A row without a character set says that the
// insurer has no rule in its window. Sorted by insurer, then by window.
#ifndef TVR_CORE_TABLES_UV_MITGLIEDSNUMMER_RULES_H
#define TVR_CORE_TABLES_UV_MITGLIEDSNUMMER_RULES_H

#include "core/tables/dated_number.h"
#include "core/text.h"

namespace tvr::tables {

// Which reporting rule a row serves: kUvEitherRule rows hold under the old and the new rule alike,
// kUvOldRule and kUvNewRule rows under only one of them. The unsigned char base keeps the
// enumerators, 0, 1 and 2 in declaration order, in a single byte of the row.
enum UvRuleSet : unsigned char { kUvEitherRule, kUvOldRule, kUvNewRule };

using CharsetPredicate = int (*)(const char* text, int length) noexcept;

// One row of a member-number format. A row holds for its insurer when the date lies between from
// and until and its rule_set is the rule in force or kUvEitherRule. The static check below covers
// only the order of insurers; that the windows of one insurer and rule set follow on without
// overlap, as 20141130 then 20141201 for 18484827, is kept by hand.
struct UvMitgliedsnummerRule {
  int insurer;  // Betriebsnummer of the accident insurer
  int from;     // first date of the row
  int until;    // last date of the row
  // Only the six insurers 18484827, 18484877, 29029801, 31608112, 52717470 and 61635458 have
  // kUvOldRule or kUvNewRule rows; all other insurers use kUvEitherRule.
  UvRuleSet rule_set;
  // Length bounds of the member number: 15186676 allows exactly 10, and 14066582 allows 7 to 17
  // until 20160630 and 7 to 20 afterwards. Rows without a rule set both bounds to 0.
  unsigned char min_length;
  // In the rows as written, max_length is never below min_length; when both are equal, as 6 and 6
  // for 1064065, the length is fixed.
  unsigned char max_length;
  // Called with the text and its length; the checking functions come from core/text.h. A nullptr
  // row ends an insurer's format: 2379637 needs five digits until 20151231 and has no rule from
  // 20160101.
  CharsetPredicate allowed;  // nullptr: no rule in this window
};
// Returns the insurer as the row's key. Several rows share one key, so a search by it meets a run
// of rows rather than one, and the date and rule_set must still pick among them.
constexpr int number_of(const UvMitgliedsnummerRule& row) noexcept { return row.insurer; }

// clang-format off
inline constexpr UvMitgliedsnummerRule kUvMitgliedsnummerRules[] = {
    {1064065,  kOpenStart, kOpenEnd, kUvEitherRule, 6,  6,  is_numeric},
    {1681222,  kOpenStart, 20170700, kUvEitherRule, 7,  12, only_digits_hyphen_slash_p},
    {1681222,  20170701,   kOpenEnd, kUvEitherRule, 6,  12, only_digits_hyphen_slash_p},
    {2379637,  kOpenStart, 20151231, kUvEitherRule, 5,  5,  is_numeric},
    {2379637,  20160101,   kOpenEnd, kUvEitherRule, 0,  0,  nullptr},
    {7235792,  kOpenStart, kOpenEnd, kUvEitherRule, 10, 13, only_digits_dot_slash},
    {14066582, kOpenStart, 20160630, kUvEitherRule, 7,  17, only_digits_blank_hyphen_dot_slash_befmnxz},
    {14066582, 20160701,   kOpenEnd, kUvEitherRule, 7,  20, only_digits_blank_hyphen_dot_slash_befmnxz},
    {15087927, kOpenStart, 20160630, kUvEitherRule, 10, 17, only_digits_blank_dot_m},
    {15087927, 20160701,   kOpenEnd, kUvEitherRule, 0,  0,  nullptr},
    {15141364, kOpenStart, kOpenEnd, kUvEitherRule, 9,  9,  is_numeric},
    {15186676, kOpenStart, kOpenEnd, kUvEitherRule, 10, 10, only_digits_or_letters_a_to_m_or_s},
    {15197214, kOpenStart, kOpenEnd, kUvEitherRule, 9,  9,  is_numeric},
    {15250094, kOpenStart, kOpenEnd, kUvEitherRule, 10, 10, is_numeric},
    {16716004, kOpenStart, kOpenEnd, kUvEitherRule, 5,  11, only_digits_dot},
    {18477668, kOpenStart, kOpenEnd, kUvEitherRule, 5,  9,  is_numeric},
    {18484827, kOpenStart, 20141130, kUvOldRule,    9,  9,  is_numeric},
    {18484827, 20141201,   kOpenEnd, kUvOldRule,    7,  9,  is_numeric},
    {18484827, kOpenStart, kOpenEnd, kUvNewRule,    7,  20, only_digits_blank_hyphen_dot_m},
    {18484877, kOpenStart, 20141130, kUvOldRule,    9,  9,  is_numeric},
    {18484877, 20141201,   kOpenEnd, kUvOldRule,    7,  9,  is_numeric},
    {18484877, kOpenStart, kOpenEnd, kUvNewRule,    7,  20, only_digits_blank_hyphen_dot_m},
    {18626026, kOpenStart, kOpenEnd, kUvEitherRule, 14, 14, only_digits_dot},
    {29029801, kOpenStart, 20140531, kUvOldRule,    11, 11, only_digits_dot},
    {29029801, 20140601,   20141130, kUvOldRule,    9,  11, only_digits_dot},
    {29029801, 20141201,   kOpenEnd, kUvOldRule,    7,  11, only_digits_dot},
    {29029801, kOpenStart, kOpenEnd, kUvNewRule,    7,  20, only_digits_blank_hyphen_dot_m},
    {29036720, kOpenStart, 20160630, kUvEitherRule, 10, 17, only_digits_blank_dot_m},
    {29036720, 20160701,   kOpenEnd, kUvEitherRule, 0,  0,  nullptr},
    {29059513, kOpenStart, kOpenEnd, kUvEitherRule, 9,  9,  is_numeric},
    {29086457, kOpenStart, kOpenEnd, kUvEitherRule, 14, 14, only_digits_dot},
    {31608112, kOpenStart, 20140531, kUvOldRule,    11, 11, only_digits_hyphen},
    {31608112, 20140601,   20141130, kUvOldRule,    9,  11, only_digits_hyphen},
    {31608112, 20141201,   kOpenEnd, kUvOldRule,    7,  11, only_digits_hyphen},
    {31608112, kOpenStart, kOpenEnd, kUvNewRule,    7,  20, only_digits_blank_hyphen_dot_m},
    {32064004, kOpenStart, kOpenEnd, kUvEitherRule, 10, 10, only_digits_hyphen},
    {34217193, kOpenStart, kOpenEnd, kUvEitherRule, 9,  9,  is_numeric},
    {34364283, kOpenStart, kOpenEnd, kUvEitherRule, 9,  9,  is_numeric},
    {34364294, kOpenStart, kOpenEnd, kUvEitherRule, 6,  8,  only_digits_slash},
    {37916971, kOpenStart, kOpenEnd, kUvEitherRule, 8,  16, only_digits_blank_hyphen},
    {42884688, kOpenStart, 20160630, kUvEitherRule, 9,  17, only_digits_blank_hyphen_dot_slash_befmnxz},
    {42884688, 20160701,   kOpenEnd, kUvEitherRule, 0,  0,  nullptr},
    {44861264, kOpenStart, kOpenEnd, kUvEitherRule, 10, 13, only_digits_dot_slash},
    {44888436, kOpenStart, 20160630, kUvEitherRule, 10, 17, only_digits_blank_m},
    {44888436, 20160701,   kOpenEnd, kUvEitherRule, 0,  0,  nullptr},
    {48626018, kOpenStart, kOpenEnd, kUvEitherRule, 10, 12, only_digits_blank_hyphen},
    {49005902, kOpenStart, 20170100, kUvEitherRule, 4,  4,  is_numeric},
    {49005902, 20170101,   kOpenEnd, kUvEitherRule, 4,  10, is_numeric},
    {52717470, kOpenStart, 20141130, kUvOldRule,    9,  9,  is_numeric},
    {52717470, 20141201,   kOpenEnd, kUvOldRule,    7,  9,  is_numeric},
    {52717470, kOpenStart, kOpenEnd, kUvNewRule,    7,  20, only_digits_blank_hyphen_dot_m},
    {52738475, kOpenStart, kOpenEnd, kUvEitherRule, 7,  8,  only_digits_comma_dot},
    {52742028, kOpenStart, kOpenEnd, kUvEitherRule, 9,  9,  is_numeric},
    {53149588, kOpenStart, kOpenEnd, kUvEitherRule, 10, 11, only_letters_digits},
    {55423519, kOpenStart, 20170630, kUvEitherRule, 3,  3,  is_numeric},
    {55423519, 20170701,   kOpenEnd, kUvEitherRule, 3,  7,  is_numeric},
    {61635458, kOpenStart, kOpenEnd, kUvOldRule,    7,  9,  only_digits_slash},
    {61635458, kOpenStart, kOpenEnd, kUvNewRule,    7,  20, only_digits_blank_hyphen_dot_slash_m},
    {62279404, kOpenStart, 20160630, kUvEitherRule, 10, 17, only_digits_blank_hyphen_dot_slash_m},
    {62279404, 20160701,   kOpenEnd, kUvEitherRule, 0,  0,  nullptr},
    {63800761, kOpenStart, 20160630, kUvEitherRule, 11, 17, only_digits_blank_dot_m},
    {63800761, 20160701,   20170100, kUvEitherRule, 11, 20, only_digits_blank_dot_m},
    {63800761, 20170101,   kOpenEnd, kUvEitherRule, 11, 20, only_digits_blank_hyphen_dot_m},
    {63886548, kOpenStart, kOpenEnd, kUvEitherRule, 8,  8,  is_numeric},
    {66337061, kOpenStart, kOpenEnd, kUvEitherRule, 4,  4,  is_numeric},
    {67334480, kOpenStart, kOpenEnd, kUvEitherRule, 10, 17, only_digits_blank},
    {67350937, kOpenStart, 20160630, kUvEitherRule, 11, 17, only_digits_blank_dot_m},
    {67350937, 20160701,   kOpenEnd, kUvEitherRule, 0,  0,  nullptr},
    {87661138, kOpenStart, 20160630, kUvEitherRule, 7,  17, only_digits_blank_dot_m},
    {87661138, 20160701,   kOpenEnd, kUvEitherRule, 0,  0,  nullptr},
    {87661183, kOpenStart, 20160630, kUvEitherRule, 7,  17, only_digits_blank_hyphen_dot_k_to_m},
    {87661183, 20160701,   kOpenEnd, kUvEitherRule, 0,  0,  nullptr},
    {87661207, kOpenStart, kOpenEnd, kUvEitherRule, 6,  6,  is_numeric},
    {87741942, kOpenStart, kOpenEnd, kUvEitherRule, 9,  11, only_digits_blank},
    {88270171, kOpenStart, kOpenEnd, kUvEitherRule, 6,  6,  is_numeric},
    {90276713, kOpenStart, kOpenEnd, kUvEitherRule, 9,  9,  is_numeric},
    {99011352, kOpenStart, kOpenEnd, kUvEitherRule, 8,  8,  is_numeric},
};
// clang-format on

// Rows of one insurer are adjacent: the insurers never fall back.
constexpr bool insurers_ascending(const UvMitgliedsnummerRule* rows, std::size_t n) noexcept {
  // Starts at 1 so each row is compared with the one before it; tables of zero or one row pass.
  // Equal neighbours pass because one insurer owns several rows, and dates are not compared, so
  // the old and new rows of 18484827 may stand in any order.
  for (std::size_t i = 1; i < n; ++i)
    if (rows[i].insurer < rows[i - 1].insurer) return false;
  // Reached only when no insurer falls below its predecessor.
  return true;
}
// Fails the build if a row lands after a higher insurer, for example a 1681222 row placed after
// the 2379637 rows, which would split that insurer's rows apart.
static_assert(insurers_ascending(kUvMitgliedsnummerRules, std::size(kUvMitgliedsnummerRules)));

}  // namespace tvr::tables

#endif

#include "core/betriebsnummer.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "core/dates.h"
#include "core/tables/bv_schemes.h"
#include "core/tables/dated_number.h"
#include "core/tables/datenannahmestellen.h"
#include "core/tables/dguv_uv_insurers.h"
#include "core/tables/gefahrtarifstellen.h"
#include "core/tables/test_betriebsnummer_exceptions.h"
#include "core/tables/test_datenannahmestellen.h"
#include "core/tables/test_kk_betriebsnummern.h"
#include "core/tables/uv_institutionskennzeichen.h"
#include "core/tables/uv_insurer_entries.h"
#include "core/tables/uv_insurers.h"
#include "core/tables/uv_insurers_a07.h"
#include "core/tables/uv_insurers_a08.h"
#include "core/tables/uv_insurers_a09.h"
#include "core/tables/uv_mitgliedsnummer_rules.h"
#include "core/text.h"

namespace tvr {
namespace {

// The sum of the decimal digits of a non-negative number (Quersumme).
constexpr int cross_sum(int n) noexcept {
  int sum = 0;
  for (; n > 0; n /= 10) sum += n % 10;
  return sum;
}

// The digits of a number, most significant first, with leading zeros.
template <int N>
constexpr std::array<int, N> digits_of(int number) noexcept {
  std::array<int, N> d{};
  for (int i = N - 1; i >= 0; --i, number /= 10) d[static_cast<std::size_t>(i)] = number % 10;
  return d;
}

// The check digit rule shared by the Betriebsnummer and the A number: the
// digits at odd places count once, those at even places doubled (their cross
// sums); the check digit is the sum mod 10, or 5 more or 5 less.
//
// Read from the number two digits at a time: a pair "ab" at odd and even
// place adds a plus the cross sum of 2b, one look-up in a table of 100.
using detail::kDoubledCrossSum;  // the cross sums of 2 * digit
constexpr auto kPairSums = [] {
  std::array<int, 100> sums{};
  for (int pair = 0; pair < 100; ++pair) sums[static_cast<std::size_t>(pair)] = pair / 10 + kDoubledCrossSum[pair % 10];
  return sums;
}();
static_assert([] {
  for (int d = 0; d < 10; ++d)
    if (kDoubledCrossSum[d] != cross_sum(2 * d)) return false;
  return true;
}());

// The number has N digits with leading zeros, the last the check digit.
template <int N>
constexpr bool check_digit_matches(int number) noexcept {
  static_assert(N >= 2);
  const int check = number % 10;
  int body = number / 10;  // the N - 1 digits before the check digit
  int sum = 0;
  if ((N - 1) % 2 == 1) {  // an odd count: the last digit stands at an odd place
    sum += body % 10;
    body /= 10;
  }
  // A fixed count of pairs, so the loop unrolls into divisions by constants.
  for (int pair = 0; pair < (N - 1) / 2; ++pair, body /= 100) sum += kPairSums[static_cast<std::size_t>(body % 100)];
  const int s = sum % 10;
  return check == s || check == s + 5 || check == s - 5;
}

constexpr int kLargestBetriebsnummer = 99999999;

// A Betriebsnummer's check digit from its eight digits split into the lanes
// of a word (betriebsnummer.h), the same verdict as check_digit_matches<8>
// without a division per digit pair: tested here on numbers spread over the
// whole range, with every digit at each place.
constexpr bool eight_digit_check_holds(int number) noexcept {
  return detail::check_digit_holds_in_lanes(detail::eight_digit_lanes(number));
}
static_assert([] {
  for (int number = 0; number <= kLargestBetriebsnummer - 1; number += 49993)
    if (eight_digit_check_holds(number) != check_digit_matches<8>(number) ||
        eight_digit_check_holds(number + 1) != check_digit_matches<8>(number + 1))
      return false;
  return eight_digit_check_holds(kLargestBetriebsnummer) == check_digit_matches<8>(kLargestBetriebsnummer);
}());

constexpr int kPrefixDivisor = 100000;  // prefix: the first three of the eight digits

// The professional pension schemes in the order of their Betriebsnummern, for
// the look-up of the scheme by its establishment number.
constexpr auto kBvSchemesByBetriebsnummer = [] {
  std::array<unsigned char, std::size(tables::kBvSchemes)> order{};
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<unsigned char>(i);
  std::sort(order.begin(), order.end(), [](unsigned char a, unsigned char b) {
    return tables::kBvSchemes[a].betriebsnummer < tables::kBvSchemes[b].betriebsnummer;
  });
  return order;
}();

constexpr bool bv_betriebsnummern_unique() noexcept {
  for (std::size_t i = 1; i < kBvSchemesByBetriebsnummer.size(); ++i)
    if (tables::kBvSchemes[kBvSchemesByBetriebsnummer[i - 1]].betriebsnummer ==
        tables::kBvSchemes[kBvSchemesByBetriebsnummer[i]].betriebsnummer)
      return false;
  return true;
}
static_assert(bv_betriebsnummern_unique(), "a Betriebsnummer names one pension scheme only");

const tables::BvScheme* bv_scheme_row_of_betriebsnummer(int number) noexcept {
  const auto* it =
      std::lower_bound(kBvSchemesByBetriebsnummer.begin(), kBvSchemesByBetriebsnummer.end(), number,
                       [](unsigned char row, int n) { return tables::kBvSchemes[row].betriebsnummer < n; });
  if (it == kBvSchemesByBetriebsnummer.end() || tables::kBvSchemes[*it].betriebsnummer != number)
    return nullptr;
  return &tables::kBvSchemes[*it];
}

}  // namespace

// ---- Betriebsnummer and sender numbers ----------------------------------------------

BetriebsnummerPrefix betriebsnummer_prefix_rule(int number, int mode, int date) noexcept {
  // An A number (a ten-digit value) or a negative value is no Betriebsnummer.
  if (number < 100000 || number > kLargestBetriebsnummer) return BetriebsnummerPrefix::refused;
  const int prefix = number / kPrefixDivisor;
  // The common case first: a prefix outside 100-109 knows no dated rule and
  // passes in modes 1 and 2.
  if (prefix < 100 || prefix > 109)
    return (mode & (kBbnrAnyPrefix | kBbnrOrdinaryPrefix)) != 0 ? BetriebsnummerPrefix::check_digit
                                                                 : BetriebsnummerPrefix::refused;
  const bool prefix_106_to_108 = prefix >= 106 && prefix <= 108;

  // From 20150401 the prefixes 106-108 are issued without a check digit.
  if (date >= 20150401 && prefix_106_to_108) return BetriebsnummerPrefix::valid;

  // Prefixes 100-109: only mode 1 takes 100-105 and 109; 106-108 mode 1 or 4.
  if ((mode & kBbnrAnyPrefix) == 0) {
    if (!prefix_106_to_108) return BetriebsnummerPrefix::refused;
    if ((mode & kBbnrPrefix106To108) == 0) return BetriebsnummerPrefix::refused;
  }
  return BetriebsnummerPrefix::check_digit;
}

BetriebsnummerResult check_betriebsnummer(int number, int mode, int date) noexcept {
  const BetriebsnummerPrefix prefix = betriebsnummer_prefix_rule(number, mode, date);
  return betriebsnummer_result(prefix, prefix == BetriebsnummerPrefix::check_digit && eight_digit_check_holds(number));
}

int parse_sender_number(const char* text, int length) noexcept {
  if (!text || length <= 0) return 0;
  if (length == 8) {  // the form of every sender field: eight digits at once
    const std::uint64_t w = words::load(text);
    if (words::all_digits(w)) return words::eight_digits_value(w);
  }
  int i = 0;
  std::int64_t value = 0;
  if (text[0] == 'A') {
    value = 100;  // "A1234567" reads as 1001234567
    i = 1;
  }
  for (; i < length; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (!is_digit(c)) return -1;
    value = value * 10 + (c - '0');
    // Longer than any sender number: refused like a non-digit, never wrapped.
    if (value > INT_MAX) return -1;
  }
  return static_cast<int>(value);
}

int check_a_number(int value) noexcept {
  if (value < 0) return -2;
  return check_digit_matches<7>(value % 10000000) ? 0 : -2;
}

int is_datenannahmestelle(int number, int date, int flags) noexcept {
  if ((flags & 4) != 0) return tables::contains_number(tables::kTestDatenannahmestellen, number) ? 1 : 0;
  return tables::listed_on(tables::kDatenannahmestellen, number, date) ? 1 : 0;
}

int is_test_betriebsnummer(int number) noexcept {
  if (number < tables::kTestBetriebsnummerFirst || number > tables::kTestBetriebsnummerLast) return 0;
  return tables::contains_number(tables::kTestBetriebsnummerExceptions, number) ? 0 : 1;
}

int is_test_kk_betriebsnummer(int number) noexcept {
  return tables::contains_number(tables::kTestKkBetriebsnummern, number) ? 1 : 0;
}

// ---- accident insurers ------------------------------------------------------------------

int check_bbnr_uv(int number, int date) noexcept {
  return tables::listed_on(tables::kUvInsurers, number, date) ? 0 : 1;
}

int check_bbnr_uv_a08(int number) noexcept {
  return tables::contains_number(tables::kUvInsurersA08, number) ? 0 : 1;
}

int check_bbnr_uv_a09(int number, int date) noexcept {
  return tables::listed_on(tables::kUvInsurersA09, number, date) ? 0 : 1;
}

int is_uv_a07_betriebsnummer(int number, int date) noexcept {
  return tables::listed_on(tables::kUvInsurersA07, number, date) ? 1 : 0;
}

int is_dguv_bbnr_uv(int number, int year) noexcept {
  return tables::listed_on(tables::kDguvUvInsurers, number, year) ? 1 : 0;
}

UvMitgliedsnummerResult check_uv_mitgliedsnummer(int insurer, const char* text, int width, int date,
                                                 int flag) noexcept {
  // The new formats hold from 20190101; the DGUV reports (flag 1) take them
  // from 20181101.
  const bool new_rule = from(date, 20190101) || (flag == 1 && from(date, 20181101));
  const tables::UvRuleSet wanted = new_rule ? tables::kUvNewRule : tables::kUvOldRule;

  const auto& rules = tables::kUvMitgliedsnummerRules;
  const auto* row =
      std::lower_bound(std::begin(rules), std::end(rules), insurer,
                       [](const tables::UvMitgliedsnummerRule& r, int n) { return r.insurer < n; });
  for (; row != std::end(rules) && row->insurer == insurer; ++row) {
    if (row->rule_set != tables::kUvEitherRule && row->rule_set != wanted) continue;
    if (!within(date, row->from, row->until)) continue;
    if (row->allowed == nullptr) return UvMitgliedsnummerResult::valid;
    const int length = text && width > 0 ? trimmed_length(text, width) : 0;
    if (length < row->min_length || length > row->max_length) return UvMitgliedsnummerResult::length;
    return row->allowed(text, length) ? UvMitgliedsnummerResult::valid : UvMitgliedsnummerResult::bad_char;
  }
  return UvMitgliedsnummerResult::valid;  // an insurer without a rule
}

int is_known_uv_institutionskennzeichen(int ik, int date) noexcept {
  const auto* row = tables::find_number(tables::kUvInstitutionskennzeichen, ik);
  return row && !before(date, row->valid_from) ? 1 : 0;
}

int check_institutionskennzeichen(int number) noexcept {
  // Nine digits: a smaller number and a ten-digit one are both refused.
  if (number < 100000000 || number > 999999999) return 1;
  const auto d = digits_of<9>(number);
  int sum = 0;
  for (std::size_t i = 2; i < 8; ++i) sum += cross_sum(d[i] * (i % 2 == 0 ? 2 : 1));
  return sum % 10 == d[8] ? 0 : 1;
}

// ---- hazard-tariff positions ----------------------------------------------------------------

int check_gefahrtarifstelle(int insurer, const char* position8, int from_date, int to_date) noexcept {
  if (!position8) return 0;
  const auto& rows = tables::kGefahrtarifstellen;
  // Among the rows of one key the search turns to the earlier rows while the
  // row starts after the period and to the later ones while it ended before.
  int low = 0;
  int high = static_cast<int>(std::size(rows)) - 1;
  while (low <= high) {
    const int mid = low + (high - low) / 2;
    const tables::GefahrtarifEntry& row = rows[static_cast<std::size_t>(mid)];
    const int order = tables::compare_key(row, insurer, position8);
    if (order < 0 || (order == 0 && row.valid_from > from_date)) {
      high = mid - 1;
    } else if (order > 0 || (row.valid_to != 0 && row.valid_to < to_date)) {
      low = mid + 1;
    } else {
      return 1;
    }
  }
  return 0;
}

int find_uv_insurer_entry(int betriebsnummer, int date, int* flag) noexcept {
  const auto& rows = tables::kUvInsurerEntries;
  // An entry of the insurer from an earlier date is remembered and the search
  // goes on among the later entries for a closer one.
  bool found = false;
  int low = 0;
  int high = static_cast<int>(std::size(rows)) - 1;
  while (low <= high) {
    const int mid = low + (high - low) / 2;
    const tables::UvInsurerEntry& row = rows[static_cast<std::size_t>(mid)];
    if (row.betriebsnummer == betriebsnummer && row.valid_from == date) {
      if (flag) *flag = row.flag;
      return 1;
    }
    if (row.betriebsnummer < betriebsnummer || (row.betriebsnummer == betriebsnummer && row.valid_from < date)) {
      if (row.betriebsnummer == betriebsnummer) {
        if (flag) *flag = row.flag;
        found = true;
      }
      low = mid + 1;
    } else {
      high = mid - 1;
    }
  }
  return found ? 1 : 0;
}

// ---- professional pension schemes ---------------------------------------------------------

int bv_betriebsnummer_of_scheme(int scheme) noexcept {
  const tables::BvScheme* row = tables::find_number(tables::kBvSchemes, scheme);
  return row ? row->betriebsnummer : -1;
}

int bv_scheme_of_betriebsnummer(int number) noexcept {
  const tables::BvScheme* row = bv_scheme_row_of_betriebsnummer(number);
  return row ? row->scheme : -1;
}

int bv_mnr_matches_betriebsnummer(int number, const char* mnr5) noexcept {
  if (!mnr5) return 0;
  const tables::BvScheme* row = bv_scheme_row_of_betriebsnummer(number);
  return row && std::memcmp(row->pattern, mnr5, 5) == 0 ? 1 : 0;
}

MnrBvResult check_mnr_bv(const char* text, int* scheme) noexcept {
  if (scheme) *scheme = -1;
  if (!text) return MnrBvResult::format;

  // The member number runs up to its first blank, at most 17 characters.
  constexpr int kMaxLength = 17;
  int n = 0;
  while (n < kMaxLength && text[n] != ' ') ++n;
  if (n <= 4) return MnrBvResult::format;

  const auto at = [text](int i) { return static_cast<unsigned char>(text[i]); };
  const auto is_separator = [](unsigned char c) { return c == '-' || c == '.' || c == '/'; };
  const auto is_marker = [](unsigned char c) { return c == '?' || c == 'V' || c == 'W'; };

  // It begins with a digit, '?', 'V' or 'W'; then digits and one kind of
  // separator.
  if (!is_digit(at(0)) && !is_marker(at(0))) return MnrBvResult::format;
  unsigned char separator = 0;
  for (int i = 0; i < n; ++i) {
    const unsigned char c = at(i);
    if (is_digit(c)) continue;
    const bool digit_follows = i + 1 < n && is_digit(at(i + 1));
    if (is_separator(c)) {
      if (!digit_follows) return MnrBvResult::format;
      if (separator != 0 && separator != c) return MnrBvResult::format;
      separator = c;
    } else if (is_marker(c)) {
      if (i != 0) return MnrBvResult::format;
      if (c == '?' && !digit_follows) return MnrBvResult::format;
    } else {
      return MnrBvResult::format;
    }
  }
  if (at(0) == '?' && n != 5) return MnrBvResult::format;

  // The check digit last, the scheme number (1-199) in the three before it.
  for (int i = n - 4; i < n; ++i)
    if (!is_digit(at(i))) return MnrBvResult::format;
  const int number = (at(n - 4) - '0') * 100 + (at(n - 3) - '0') * 10 + (at(n - 2) - '0');
  if (number < 1 || number > 199) return MnrBvResult::format;
  const int check = at(n - 1) - '0';

  // The values right-aligned in 17 places under the weights; the check digit's
  // own weight is 0.
  constexpr int kWeights[kMaxLength] = {1, 5, 1, 2, 1, 5, 1, 2, 1, 5, 1, 2, 1, 5, 1, 2, 0};
  int sum = 0;
  for (int i = 0; i < n; ++i) {
    const unsigned char c = at(i);
    const int value = is_digit(c) ? (c - '0' + 1) % 10 : c == 'V' ? 11 : c == 'W' ? 12 : 10;
    sum += cross_sum(value * kWeights[kMaxLength - n + i]);
  }
  if (9 - sum % 10 != check) return MnrBvResult::check_digit;
  if (scheme) *scheme = number;
  return MnrBvResult::valid;
}

}  // namespace tvr

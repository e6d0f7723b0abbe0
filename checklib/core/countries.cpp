/*
 * Answers the checks of country codes, state keys and postcodes from tables built at compile time
 * out of the country table. Each row's validity windows shrink to a bit mask over the periods of
 * the country lists, so a lookup by code or key is one array index plus one bit test for the
 * date's period, and a static assert stops the build if a window cuts across a period. Postcodes
 * are trimmed; a blank or "D" country demands the German five-digit form, and any other country is
 * checked by its allowed characters, its hyphens and the first pattern row that applies.
 */
#include "core/countries.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "core/charset.h"
#include "core/field_scan.h"
#include "core/record_view.h"
#include "core/tables/countries.h"
#include "core/tables/postcode_patterns.h"
#include "core/tables/sepa_countries.h"
#include "core/text.h"

namespace tvr {
namespace {

using Byte = unsigned char;
using tables::CountryRow;
using tables::CountryWindow;
using tables::kCountries;

// The periods of the country lists: each list holds from its start until the
// day before the next start. Every window of the country table begins and ends
// at these edges (checked below), so a window reduces to one bit per period.
constexpr int kPeriodStarts[] = {0, 20100601, 20120601, 20131201, 20150601, 20180701};
constexpr int kPeriods = static_cast<int>(std::size(kPeriodStarts));
using PeriodMask = std::uint8_t;
static_assert(kPeriods <= 8);

// The index of the last period start that the date reaches: 20140101 passes 20100601, 20120601 and
// 20131201 but not 20150601, giving 3; any date before 20100601, 0 included, gives 0.
constexpr int period_of(int date) noexcept {
  int p = 0;
  while (p + 1 < kPeriods && date >= kPeriodStarts[p + 1]) ++p;
  return p;
}
constexpr int period_end(int p) noexcept {
  return p + 1 < kPeriods ? kPeriodStarts[p + 1] - 1 : tables::kOpenEnd;
}

// Tests only each period's start; aligned guarantees that a window holding a start holds its whole
// period.
constexpr PeriodMask period_mask(CountryWindow w) noexcept {
  PeriodMask mask = 0;
  for (int p = 0; p < kPeriods; ++p)
    if (w.holds(kPeriodStarts[p])) mask = static_cast<PeriodMask>(mask | (1u << p));
  return mask;
}

// A window fits the periods when it holds both ends of each period or neither, so it cannot begin
// or end inside one.
constexpr bool aligned(CountryWindow w) noexcept {
  for (int p = 0; p < kPeriods; ++p)
    if (w.holds(kPeriodStarts[p]) != w.holds(period_end(p))) return false;
  return true;
}

constexpr bool all_windows_aligned() noexcept {
  for (const CountryRow& row : kCountries)
    if (!aligned(row.code_window) || !aligned(row.key_window)) return false;
  return true;
}
static_assert(all_windows_aligned(), "a country window does not fit the periods of the lists");

// A code of one to three capitals as an index: base 27, 0 for no letter.
constexpr int kCodeSlots = 27 * 27 * 27;
// Letters map to 1-26 and absent places to 0, filled from the right: "D" gives 4*729 = 2916 and
// "AB" gives (1*27+2)*27 = 783, so codes of different lengths never share an index. Anything
// outside A-Z within the length, or a length outside 1-3, gives -1.
constexpr int code_index(const Byte* p, int length) noexcept {
  if (length < 1 || length > 3) return -1;
  int index = 0;
  for (int i = 0; i < 3; ++i) {
    int digit = 0;
    if (i < length) {
      if (p[i] < 'A' || p[i] > 'Z') return -1;
      digit = p[i] - 'A' + 1;
    }
    index = index * 27 + digit;
  }
  return index;
}
// The rows holding NUL bytes or no code give -1: no field matches them.
constexpr int row_code_index(const CountryRow& row) noexcept {
  Byte bytes[3] = {static_cast<Byte>(row.code[0]), static_cast<Byte>(row.code[1]),
                   static_cast<Byte>(row.code[2])};
  return code_index(bytes, row.length);
}

// For every code: the periods in whose list it stands.
constexpr std::array<PeriodMask, kCodeSlots> make_code_periods() noexcept {
  std::array<PeriodMask, kCodeSlots> periods{};
  // A code standing in several rows gets the union of their periods.
  for (const CountryRow& row : kCountries) {
    const int index = row_code_index(row);
    if (index >= 0) periods[static_cast<std::size_t>(index)] |= period_mask(row.code_window);
  }
  return periods;
}
constexpr auto kCodePeriods = make_code_periods();

// For every state key 0-999: the periods in whose list it stands, and the
// first row of the current table that holds it (-1 none).
constexpr int kKeySlots = 1000;
constexpr std::array<PeriodMask, kKeySlots> make_key_periods() noexcept {
  std::array<PeriodMask, kKeySlots> periods{};
  // Keys outside 0-999 are left out, so check_staatsschluessel refuses them.
  for (const CountryRow& row : kCountries)
    if (row.key >= 0 && row.key < kKeySlots)
      periods[static_cast<std::size_t>(row.key)] |= period_mask(row.key_window);
  return periods;
}
constexpr std::array<std::int16_t, kKeySlots> make_first_rows() noexcept {
  std::array<std::int16_t, kKeySlots> first{};
  for (auto& f : first) f = -1;
  // Walking from the last current row down to row 0 lets the lowest row with a key overwrite later
  // ones, so the first row wins; rows from kCurrentCountryRows on are not looked at.
  for (int i = tables::kCurrentCountryRows - 1; i >= 0; --i) {
    const int key = kCountries[i].key;
    if (key >= 0 && key < kKeySlots) first[static_cast<std::size_t>(key)] = static_cast<std::int16_t>(i);
  }
  return first;
}
constexpr auto kKeyPeriods = make_key_periods();
constexpr auto kFirstRowOfKey = make_first_rows();

constexpr bool in_period(PeriodMask mask, int date) noexcept { return (mask >> period_of(date)) & 1u; }

inline const Byte* bytes(const char* text) noexcept { return reinterpret_cast<const Byte*>(text); }

// An empty code or exactly "D" is Germany; "DE" goes to the list lookup instead.
bool is_germany(const char* country, int length) noexcept {
  return length == 0 || (length == 1 && country[0] == 'D');
}
bool is_no_abode(const char* country, int length) noexcept {
  return length >= 3 && std::memcmp(country, "OFW", 3) == 0;
}

// Five digits, not beginning with "00", then five blanks (the 10-byte field).
// Read as two words: bytes 0-7 (digits, then blanks from byte 5) and bytes
// 2-9 (its last five bytes blank).
bool is_german_postcode(const PaddedView<10>& pc) noexcept {
  const std::uint64_t head = words::load(pc.at(0));
  const std::uint64_t tail = words::load(pc.at(2));
  const std::uint64_t digits = words::first_bytes(5);
  // Bytes 5-7 of head are replaced by those of kDigitHigh, the '0' bytes that digit conversion
  // subtracts, so only bytes 0-4 must be digits.
  const bool five_digits = words::all_digits((head & digits) | (words::kDigitHigh & ~digits));
  // Bytes 2-4 of the tail are forced to blanks, so the comparison tests only bytes 5-9.
  const bool blanks = ((tail & ~words::first_bytes(3)) | (words::kBlanks & words::first_bytes(3))) == words::kBlanks;
  // A postcode starting "00" is refused even with five digits.
  return five_digits && blanks && !(pc.ch(0) == '0' && pc.ch(1) == '0');
}

// Letters of the charset, blanks, hyphens and digits only.
bool only_foreign_postcode_chars(const char* text, int length, int charset) noexcept {
  const Byte* p = bytes(text);
  for (int i = 0; i < length; ++i)
    if (!(char_is_letter(p[i], charset) || p[i] == ' ' || p[i] == '-' || is_digit(p[i]))) return false;
  return true;
}

bool has_double_hyphen(const char* text, int length) noexcept {
  for (int i = 0; i + 1 < length; ++i)
    if (text[i] == '-' && text[i + 1] == '-') return true;
  return false;
}

// 'd' needs a digit, 'A' an ASCII capital and any other pattern character itself; the lengths must
// be equal, so pattern "dddd" accepts "1234" but not "123" or "12345".
bool matches_pattern(const char* text, int length, const char* pattern) noexcept {
  const int n = static_cast<int>(std::strlen(pattern));
  if (length != n) return false;
  const Byte* p = bytes(text);
  for (int i = 0; i < n; ++i) {
    const bool ok = pattern[i] == 'd'   ? is_digit(p[i])
                    : pattern[i] == 'A' ? is_ascii_upper(p[i])
                                        : p[i] == pattern[i];
    if (!ok) return false;
  }
  return true;
}

}  // namespace

CountryCodeResult check_laenderkennzeichen(const char* text, int* length, int* kind, int date) noexcept {
  // With a null text or null length the field counts as empty, which the checks below take as
  // Germany.
  const int width = text && length ? *length : 0;
  const int trimmed = trimmed_length(text, width);
  if (length) *length = trimmed;
  CountryCodeResult result = CountryCodeResult::listed;
  int k = kCountryForeign;
  if (is_germany(text, trimmed)) {
    k = kCountryGermany;
  } else if (is_no_abode(text, trimmed)) {
    k = kCountryNoAbode;
    result = CountryCodeResult::no_abode;
  } else {
    // Lowercase letters, digits or a trimmed length above 3 give -1 and so unlisted; a Germany or
    // no-abode code never reaches this lookup.
    const int index = code_index(bytes(text), trimmed);
    result = index >= 0 && in_period(kCodePeriods[static_cast<std::size_t>(index)], date)
                 ? CountryCodeResult::listed
                 : CountryCodeResult::unlisted;
  }
  if (kind) *kind = k;
  return result;
}

int check_staatsschluessel(int key, int date) noexcept {
  if (key < 0 || key >= kKeySlots) return 1;
  return in_period(kKeyPeriods[static_cast<std::size_t>(key)], date) ? 0 : 1;
}

int staatsschluessel_to_kennzeichen(const char* key_text, int* key, char* code, int* length,
                                    int /*unused*/) noexcept {
  if (code) code[0] = '\0';
  if (length) *length = 0;
  if (!key_text || !is_numeric(key_text, 3)) {
    if (key) *key = -1;
    return 1;
  }
  // Three digits give 0-999, so the value is always an index into kFirstRowOfKey; "276" gives 276.
  const int value = (key_text[0] - '0') * 100 + (key_text[1] - '0') * 10 + (key_text[2] - '0');
  if (key) *key = value;
  const int row = kFirstRowOfKey[static_cast<std::size_t>(value)];
  // *key has already been set even when no row holds the value.
  if (row < 0) return 1;
  // Keys 996-999 found in the table answer 0 but leave code empty and *length 0.
  if (value < 996) {
    if (code) std::memcpy(code, kCountries[row].code, 3);
    if (length) *length = kCountries[row].length;
  }
  return 0;
}

int is_sepa_country_code(const char* code, int kind) noexcept {
  if (kind != 2 || !code) return 0;
  for (const auto& entry : tables::kSepaCountryCodes)
    if (code[0] == entry[0] && code[1] == entry[1]) return 1;
  return 0;
}

PostcodeResult check_postleitzahl(const char* text, int width, const char* country, int country_length,
                                  int charset, int date) noexcept {
  using R = PostcodeResult;
  // A null country or a negative length counts as an empty code, so the postcode is then checked
  // as German.
  if (!country || country_length < 0) country_length = 0;
  if (!text) width = 0;
  if (is_germany(country, country_length)) {
    const PaddedView<10> pc(text, width);
    if (pc.blank(0, 5)) return R::missing;
    return is_german_postcode(pc) ? R::valid : R::malformed;
  }
  const int length = trimmed_length(text, width);
  // Outside Germany an empty postcode is accepted.
  if (length == 0) return R::valid;
  if (!is_no_abode(country, country_length) && !only_foreign_postcode_chars(text, length, charset))
    return R::bad_char;
  if (has_double_hyphen(text, length)) return R::double_hyphen;
  // The first row of the pattern table whose country equals the code exactly and whose from date
  // is not after the date decides; later rows for that country are not consulted, so table order
  // matters.
  for (const auto& p : tables::kPostcodePatterns) {
    if (date < p.from || static_cast<int>(std::strlen(p.country)) != country_length ||
        std::memcmp(p.country, country, static_cast<std::size_t>(country_length)) != 0)
      continue;
    return matches_pattern(text, length, p.pattern) ? R::valid : R::pattern_not_met;
  }
  return R::valid;
}

PostcodeResult check_postleitzahl_flagged(const char* text, int width, int foreign, int charset,
                                          int /*unused*/) noexcept {
  using R = PostcodeResult;
  if (!text) width = 0;
  const PaddedView<10> pc(text, width);
  // Unlike check_postleitzahl, a blank postcode is missing for foreign addresses too.
  if (pc.blank(0, 5)) return R::missing;
  const int length = trimmed_length(text, width);
  if (foreign) {
    if (!only_foreign_postcode_chars(text, length, charset)) return R::bad_char;
  } else if (!is_german_postcode(pc)) {
    return R::malformed;
  }
  // A German postcode that passed is_german_postcode holds no hyphen, so only a foreign one can be
  // double_hyphen here.
  return has_double_hyphen(text, length) ? R::double_hyphen : R::valid;
}

}  // namespace tvr

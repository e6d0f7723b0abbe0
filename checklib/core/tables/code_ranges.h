// Building blocks of the reference tables: runs of consecutive codes, sets of
// digits written as the published lists write them ("0-3, 6, 9"), and date
// windows of table entries.
#ifndef TVR_CORE_TABLES_CODE_RANGES_H
#define TVR_CORE_TABLES_CODE_RANGES_H

#include <array>
#include <climits>
#include <cstddef>

namespace tvr::tables {

// first <= code <= last.
struct CodeRange {
  int first;
  int last;
};

// A direct-index table of the codes 0 .. N-1 that lie in one of the ranges.
template <std::size_t N, std::size_t R>
consteval std::array<bool, N> index_of_ranges(const std::array<CodeRange, R>& ranges) {
  std::array<bool, N> index{};
  for (const CodeRange& r : ranges) {
    for (int code = r.first; code <= r.last; ++code) index[static_cast<std::size_t>(code)] = true;
  }
  return index;
}

// Looks a code up in a direct-index table; codes outside 0 .. N-1 are absent.
template <std::size_t N>
constexpr bool in_index(const std::array<bool, N>& index, int code) noexcept {
  return code >= 0 && static_cast<std::size_t>(code) < N && index[static_cast<std::size_t>(code)];
}

// A set of the digits 0-9 as a bit mask (bit d for the digit d), written in the
// lists' own notation: digits, ranges "a-b", separated by commas and blanks.
using DigitSet = unsigned short;
inline constexpr DigitSet kNoDigits = 0;

consteval DigitSet digit_set(const char* text) {
  unsigned mask = 0;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p < '0' || *p > '9') continue;
    const int first = *p - '0';
    int last = first;
    if (p[1] == '-' && p[2] >= '0' && p[2] <= '9') {
      last = p[2] - '0';
      p += 2;
    }
    for (int d = first; d <= last; ++d) mask |= 1u << d;
  }
  return static_cast<DigitSet>(mask);
}

// 1 when the byte is a digit of the set.
constexpr bool digit_in_set(DigitSet set, unsigned char c) noexcept {
  return c >= '0' && c <= '9' && ((set >> (c - '0')) & 1u) != 0;
}

// The validity window of a table entry: valid from `from` (inclusive) and
// before `before` (exclusive). An open end reaches every date; a date that is
// not given (-1) lies before every cut-off and so in every window that opens
// at the start.
struct DateWindow {
  int from;
  int before;
};

inline constexpr int kOpenStart = INT_MIN;
inline constexpr int kOpenEnd = INT_MAX;
inline constexpr DateWindow kAlways{kOpenStart, kOpenEnd};

constexpr DateWindow valid_from(int date) noexcept { return {date, kOpenEnd}; }
constexpr DateWindow valid_before(int date) noexcept { return {kOpenStart, date}; }

constexpr bool in_window(const DateWindow& window, int date) noexcept {
  return (window.from == kOpenStart || date >= window.from) &&
         (window.before == kOpenEnd || date < window.before);
}

}  // namespace tvr::tables

#endif

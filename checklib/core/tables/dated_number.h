// Lists of numbers (Betriebsnummern, institution codes) whose entries may hold
// only within a window of dates.
//
// A list that changes with the date is stored once, each entry with its own
// window (first and last day it holds), sorted by number for binary search.
// Betriebsnummern are written without their leading zeros (05194880 as
// 5194880): a leading 0 would make the literal octal. A window that ends
// "before" a day X ends on X - 1 (20120100 for before 20120101), so that the
// comparison is exactly date < X for every integer.
#ifndef TVR_CORE_TABLES_DATED_NUMBER_H
#define TVR_CORE_TABLES_DATED_NUMBER_H

#include <algorithm>
#include <climits>
#include <cstddef>
#include <iterator>

namespace tvr::tables {

// Window ends of an entry that holds without a first or last day: every date
// value (also 0 for "no date") lies inside.
inline constexpr int kOpenStart = INT_MIN;
inline constexpr int kOpenEnd = INT_MAX;

struct DatedNumber {
  int number;
  int from;   // first date (or year) on which the entry holds
  int until;  // last date (or year) on which the entry holds
};

constexpr int number_of(int row) noexcept { return row; }
constexpr int number_of(const DatedNumber& row) noexcept { return row.number; }

// True when the numbers of the rows rise strictly (sorted, no duplicates).
template <typename Row, std::size_t N>
constexpr bool strictly_ascending(const Row (&rows)[N]) noexcept {
  for (std::size_t i = 1; i < N; ++i)
    if (number_of(rows[i - 1]) >= number_of(rows[i])) return false;
  return true;
}

// The row of the number, nullptr when the list has none.
template <typename Row, std::size_t N>
constexpr const Row* find_number(const Row (&rows)[N], int number) noexcept {
  const Row* it = std::lower_bound(std::begin(rows), std::end(rows), number,
                                   [](const Row& row, int n) { return number_of(row) < n; });
  return it != std::end(rows) && number_of(*it) == number ? it : nullptr;
}

// True when the number is listed.
template <typename Row, std::size_t N>
constexpr bool contains_number(const Row (&rows)[N], int number) noexcept {
  return find_number(rows, number) != nullptr;
}

// True when the number is listed and the date lies in its window.
template <std::size_t N>
constexpr bool listed_on(const DatedNumber (&rows)[N], int number, int date) noexcept {
  const DatedNumber* row = find_number(rows, number);
  return row && date >= row->from && date <= row->until;
}

}  // namespace tvr::tables

#endif

// Rows of the yearly reference tables (ceilings, reference values, rates).
//
// A yearly table lists one row per calendar year without gaps. A year before
// the first row reads the first row, a year after the last row reads the last
// row: the newest known value stays in force until a newer table replaces it.
#ifndef TVR_CORE_TABLES_YEAR_TABLE_H
#define TVR_CORE_TABLES_YEAR_TABLE_H

#include <cstddef>

namespace tvr::tables {

// West (old federal states) and east (new federal states) value of a year.
struct YearPair {
  int year;
  int west;
  int east;
};

// One value of a year.
struct YearValue {
  int year;
  int value;
};

// The row of the year; years outside the table take its first or last row.
template <typename Row, std::size_t N>
constexpr const Row& row_of_year(const Row (&rows)[N], int year) noexcept {
  static_assert(N > 0);
  if (year <= rows[0].year) return rows[0];
  if (year >= rows[N - 1].year) return rows[N - 1];
  return rows[static_cast<std::size_t>(year - rows[0].year)];
}

// True when the rows run year by year without a gap.
template <typename Row, std::size_t N>
constexpr bool consecutive_years(const Row (&rows)[N]) noexcept {
  for (std::size_t i = 1; i < N; ++i)
    if (rows[i].year != rows[i - 1].year + 1) return false;
  return true;
}

}  // namespace tvr::tables

#endif

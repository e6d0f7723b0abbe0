// Direct-index forms of key look-ups that the hot paths of the record checks
// run on every record: a table of 1000 entries built at compile time from the
// key list as it stands (the list stays the single source), one look-up
// instead of a search. Each answers what its search in keys.h answers
// (tests/core/key_index_test.cpp compares them over every key).
#ifndef TVR_CORE_KEY_INDEX_H
#define TVR_CORE_KEY_INDEX_H

#include <array>
#include <cstddef>

#include "core/tables/personengruppe.h"

namespace tvr {

namespace detail {
// The row of each three-digit person group in its table (the first row with
// that key), -1 when it is not listed.
inline constexpr auto kPersonengruppeRow = [] {
  std::array<signed char, 1000> rows{};
  rows.fill(-1);
  for (std::size_t i = tables::kPersonengruppen.size(); i-- > 0;)
    rows[static_cast<std::size_t>(tables::kPersonengruppen[i].personengruppe)] = static_cast<signed char>(i);
  return rows;
}();
static_assert(tables::kPersonengruppen.size() < 128, "rows are held as signed char");
}  // namespace detail

// check_personengruppe(p, date) == 0 for a person group of three digits (0-999).
inline bool personengruppe_valid(int p, int date) noexcept {
  const int row = detail::kPersonengruppeRow[static_cast<std::size_t>(p)];
  return row >= 0 && tables::in_window(tables::kPersonengruppen[static_cast<std::size_t>(row)].window, date);
}

}  // namespace tvr

#endif

// The accident insurers whose hazard-tariff positions may be tested for the
// members of another insurer, by date.
//
// Row layout (12 bytes): Betriebsnummer; valid-from date; flag (1: the
// insurer's positions may be tested for another insurer's members, 0: not).
// Sorted by Betriebsnummer and then by date, for binary search.
//
// The list holds only the rows known here; the accident insurers' full list
// is not part of this library (see the README).
#ifndef TVR_CORE_TABLES_UV_INSURER_ENTRIES_H
#define TVR_CORE_TABLES_UV_INSURER_ENTRIES_H

#include <cstddef>

namespace tvr::tables {

struct UvInsurerEntry {
  int betriebsnummer;
  int valid_from;
  int flag;
};
static_assert(sizeof(UvInsurerEntry) == 12);

inline constexpr UvInsurerEntry kUvInsurerEntries[] = {
    {1064065, 20090101, 0},
    {14066582, 20120101, 1},
};

template <std::size_t N>
constexpr bool sorted_by_number_and_date(const UvInsurerEntry (&rows)[N]) noexcept {
  for (std::size_t i = 1; i < N; ++i) {
    const UvInsurerEntry& a = rows[i - 1];
    const UvInsurerEntry& b = rows[i];
    if (a.betriebsnummer > b.betriebsnummer ||
        (a.betriebsnummer == b.betriebsnummer && a.valid_from >= b.valid_from))
      return false;
  }
  return true;
}
static_assert(sorted_by_number_and_date(kUvInsurerEntries));

}  // namespace tvr::tables

#endif

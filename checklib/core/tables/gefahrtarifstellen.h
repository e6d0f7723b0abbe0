// The hazard-tariff positions (Gefahrtarifstellen) of the accident insurers,
// each with the dates between which it may be reported.
//
// Row layout (24 bytes): insurer Betriebsnummer; the position's 8 bytes,
// blank-padded; 4 zero bytes; valid-from date; valid-to date (0: still valid).
// Sorted by insurer, then by the position's bytes compared as unsigned bytes,
// for binary search.
//
// The list holds only the rows known here; the accident insurers' full lists
// are not part of this library (see the README).
#ifndef TVR_CORE_TABLES_GEFAHRTARIFSTELLEN_H
#define TVR_CORE_TABLES_GEFAHRTARIFSTELLEN_H

#include <cstddef>

namespace tvr::tables {

inline constexpr int kGefahrtarifstelleWidth = 8;

struct GefahrtarifPosition {
  char bytes[kGefahrtarifstelleWidth];
};

// The position as it stands in a record field: the text, blanks after it.
constexpr GefahrtarifPosition gt_position(const char* text) noexcept {
  GefahrtarifPosition p{};
  int i = 0;
  for (; i < kGefahrtarifstelleWidth && text[i] != '\0'; ++i) p.bytes[i] = text[i];
  for (; i < kGefahrtarifstelleWidth; ++i) p.bytes[i] = ' ';
  return p;
}

// -1, 0 or 1 as the first position sorts before, with or after the second,
// byte by byte as unsigned bytes.
constexpr int compare_positions(const char* a, const char* b) noexcept {
  for (int i = 0; i < kGefahrtarifstelleWidth; ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

struct GefahrtarifEntry {
  int insurer;
  GefahrtarifPosition position;
  int reserved;    // always 0
  int valid_from;  // first date the position holds
  int valid_to;    // last date it holds, 0 when it still holds
};
static_assert(sizeof(GefahrtarifEntry) == 24);

inline constexpr GefahrtarifEntry kGefahrtarifstellen[] = {
    {1064065, gt_position("01"), 0, 20160101, 0},
    {1064065, gt_position("1"), 0, 20070101, 20161231},
    {99011352, gt_position("9"), 0, 20100101, 0},
};

// (insurer, position) -1, 0 or 1 against the row.
constexpr int compare_key(const GefahrtarifEntry& row, int insurer, const char* position) noexcept {
  if (insurer != row.insurer) return insurer < row.insurer ? -1 : 1;
  return compare_positions(position, row.position.bytes);
}

template <std::size_t N>
constexpr bool sorted_by_insurer_and_position(const GefahrtarifEntry (&rows)[N]) noexcept {
  for (std::size_t i = 1; i < N; ++i)
    if (compare_key(rows[i - 1], rows[i].insurer, rows[i].position.bytes) < 0) return false;
  return true;
}
static_assert(sorted_by_insurer_and_position(kGefahrtarifstellen));

}  // namespace tvr::tables

#endif

// Lookups of a code in a published list without a search, built at compile
// time from the list as it stands, so that the list stays the single source:
// membership as one bit test (a bitmap over the codes 0 .. Bits-1), and the
// first row of a table that holds a code (an index over the codes).
#ifndef TVR_CORE_TABLES_CODE_BITMAP_H
#define TVR_CORE_TABLES_CODE_BITMAP_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>

namespace tvr::tables {

template <std::size_t Bits>
using CodeBitmap = std::array<std::uint64_t, (Bits + 63) / 64>;

// The bitmap of the codes of the list; every code must lie in 0 .. Bits-1
// (a code outside fails the compilation).
template <std::size_t Bits, std::size_t N>
consteval CodeBitmap<Bits> bitmap_of(const std::array<int, N>& codes) {
  CodeBitmap<Bits> map{};
  for (const int code : codes) {
    if (code < 0 || static_cast<std::size_t>(code) >= Bits) throw "code outside the bitmap";
    map[static_cast<std::size_t>(code) / 64] |= std::uint64_t{1} << (static_cast<std::size_t>(code) % 64);
  }
  return map;
}

// Whether the code is in the bitmap; codes outside 0 .. Bits-1 are not.
// Always inlined: a few instructions, called for many fields of a record.
template <std::size_t W>
[[gnu::always_inline]] constexpr bool in_bitmap(const std::array<std::uint64_t, W>& map, int code) noexcept {
  if (code < 0 || static_cast<std::size_t>(code) >= W * 64) return false;
  const auto c = static_cast<std::size_t>(code);
  return ((map[c / 64] >> (c % 64)) & 1u) != 0;
}

// The index of the first row of each code 0 .. Codes-1 in a table whose rows
// carry their code in `code`, -1 for a code no row has; every code must lie in
// 0 .. Codes-1 (a code outside fails the compilation).
template <std::size_t Codes, class Table, class Row>
consteval std::array<std::int16_t, Codes> first_rows_by_code(const Table& table, int Row::*code) {
  static_assert(std::tuple_size_v<Table> < 0x7FFF, "rows are held as 16-bit indexes");
  std::array<std::int16_t, Codes> first{};
  first.fill(-1);
  for (std::size_t i = table.size(); i-- > 0;) {
    const int c = table[i].*code;
    if (c < 0 || static_cast<std::size_t>(c) >= Codes) throw "code outside the index";
    first[static_cast<std::size_t>(c)] = static_cast<std::int16_t>(i);
  }
  return first;
}

}  // namespace tvr::tables

#endif

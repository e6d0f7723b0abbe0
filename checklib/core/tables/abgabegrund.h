// The reasons for a DEUEV report (Abgabegrund, two digits) as runs of valid
// codes, and the direct-index table built from them.
#ifndef TVR_CORE_TABLES_ABGABEGRUND_H
#define TVR_CORE_TABLES_ABGABEGRUND_H

#include <array>

#include "core/tables/code_ranges.h"

namespace tvr::tables {

inline constexpr std::array<CodeRange, 13> kAbgabegrundRanges = {{
    {10, 13},
    {20, 20},
    {30, 36},
    {40, 40},
    {49, 58},
    {60, 63},
    {70, 72},
    {80, 80},
    {90, 90},
    {92, 92},
    {94, 94},
    {95, 95},
    {99, 99},
}};

inline constexpr std::array<bool, 100> kAbgabegrundIndex = index_of_ranges<100>(kAbgabegrundRanges);

}  // namespace tvr::tables

#endif

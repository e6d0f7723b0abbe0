// The area numbers (positions 1-2 of a VSNR) that the pension insurers assign.
#ifndef TVR_CORE_TABLES_VSNR_AREA_NUMBERS_H
#define TVR_CORE_TABLES_VSNR_AREA_NUMBERS_H

#include <array>

#include "core/tables/code_ranges.h"

namespace tvr::tables {

inline constexpr std::array<CodeRange, 11> kVsnrAreaRanges = {{
    {2, 4},
    {8, 21},
    {23, 26},
    {28, 29},
    {38, 40},
    {42, 44},
    {48, 61},
    {63, 66},
    {68, 69},
    {78, 82},
    {89, 89},
}};

inline constexpr std::array<bool, 100> kVsnrAreaIndex = index_of_ranges<100>(kVsnrAreaRanges);

}  // namespace tvr::tables

#endif

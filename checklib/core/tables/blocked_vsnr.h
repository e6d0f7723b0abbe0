// The insurance numbers whose use in a report is refused: the test insurance
// numbers that the pension insurance publishes for trying out reporting
// programs. Each is a well-formed VSNR that passes every rule of the number
// itself, so that only this list stops a test number in a real report.
// Kept in ascending byte order for binary search.
#ifndef TVR_CORE_TABLES_BLOCKED_VSNR_H
#define TVR_CORE_TABLES_BLOCKED_VSNR_H

#include <algorithm>
#include <array>
#include <string_view>

namespace tvr::tables {

inline constexpr std::array<std::string_view, 12> kBlockedVsnr = {
    "12140421E115", "12140441E119", "12140461E114", "12140481E118", "13010181R009", "13010481R002",
    "13010581R003", "13130681R007", "13160481R002", "39180607P581", "39180607S584", "65010166L519",
};
static_assert(std::ranges::is_sorted(kBlockedVsnr));
static_assert(std::ranges::all_of(kBlockedVsnr, [](std::string_view v) { return v.size() == 12; }));

}  // namespace tvr::tables

#endif

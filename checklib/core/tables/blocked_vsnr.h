// The insurance numbers whose use in a report is refused.
//
// Each is a well-formed VSNR that passes every rule of the number itself
// (format, area number other than 40, date part and check digit), so that only
// this list stops it. They are numbers that stand in for a missing one:
//   - an unknown birth date (00.00.00), initial A, serial 00, for the areas
//     02, 12, 53 and 65;
//   - the first day of the century (01.01.00), initial X, serial 00, for the
//     same areas;
//   - the repeated patterns 10101010A10, 11111111A11 and 12121212L12;
//   - 15070649C103, the sample number printed in public explanations of how a
//     VSNR is built.
// Kept in ascending byte order for binary search.
#ifndef TVR_CORE_TABLES_BLOCKED_VSNR_H
#define TVR_CORE_TABLES_BLOCKED_VSNR_H

#include <algorithm>
#include <array>
#include <string_view>

namespace tvr::tables {

inline constexpr std::array<std::string_view, 12> kBlockedVsnr = {
    "02000000A003", "02010100X006", "10101010A106", "11111111A115", "12000000A005", "12010100X008",
    "12121212L128", "15070649C103", "53000000A005", "53010100X008", "65000000A009", "65010100X002",
};
static_assert(std::ranges::is_sorted(kBlockedVsnr));
static_assert(std::ranges::all_of(kBlockedVsnr, [](std::string_view v) { return v.size() == 12; }));

}  // namespace tvr::tables

#endif

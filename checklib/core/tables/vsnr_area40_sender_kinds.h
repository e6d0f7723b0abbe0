// The SenderKinds for which a VSNR with area number 40 is refused, ascending.
#ifndef TVR_CORE_TABLES_VSNR_AREA40_SENDER_KINDS_H
#define TVR_CORE_TABLES_VSNR_AREA40_SENDER_KINDS_H

#include <algorithm>
#include <array>

namespace tvr::tables {

inline constexpr std::array<int, 12> kVsnrArea40RefusedSenderKinds = {4,  5,  6,  16, 17, 32,
                                                                      33, 50, 51, 52, 53, 67};
static_assert(std::ranges::is_sorted(kVsnrArea40RefusedSenderKinds));

}  // namespace tvr::tables

#endif

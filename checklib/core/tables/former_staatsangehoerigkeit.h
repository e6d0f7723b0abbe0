// Nationality keys (Staatsangehoerigkeitsschluessel) of states that no longer
// exist, ascending.
#ifndef TVR_CORE_TABLES_FORMER_STAATSANGEHOERIGKEIT_H
#define TVR_CORE_TABLES_FORMER_STAATSANGEHOERIGKEIT_H

#include <algorithm>
#include <array>

namespace tvr::tables {

inline constexpr std::array<int, 13> kFormerStaatsangehoerigkeit = {
    132, 133, 138, 195, 276, 295, 299, 395, 399, 525, 527, 533, 599,
};
static_assert(std::ranges::is_sorted(kFormerStaatsangehoerigkeit));

}  // namespace tvr::tables

#endif

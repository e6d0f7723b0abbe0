// Test numbers accepted as a health insurer's Betriebsnummer in test mode.
#ifndef TVR_CORE_TABLES_TEST_KK_BETRIEBSNUMMERN_H
#define TVR_CORE_TABLES_TEST_KK_BETRIEBSNUMMERN_H

#include "core/tables/dated_number.h"

namespace tvr::tables {

inline constexpr int kTestKkBetriebsnummern[] = {
    99300001, 99300222, 99300330, 99300380, 99300410, 99300460, 99300530, 99300580,
    99300610, 99300660, 99300740, 99300790, 99300820, 99300870, 99300900, 99300911,
    99300922, 99300933, 99300944, 99300955, 99300966, 99300977, 99300988, 99300999,
};
static_assert(strictly_ascending(kTestKkBetriebsnummern));

}  // namespace tvr::tables

#endif

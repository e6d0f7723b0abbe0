// The accident insurers accepted with the reporting reason A09, with the
// window of each.
#ifndef TVR_CORE_TABLES_UV_INSURERS_A09_H
#define TVR_CORE_TABLES_UV_INSURERS_A09_H

#include "core/tables/dated_number.h"

namespace tvr::tables {

// Same row shape as kUvInsurers, holding a subset of its Betriebsnummern. 49005902 is the only row
// whose end is not kOpenEnd: its window here closes at 20101201, while kUvInsurers keeps kOpenEnd
// for that insurer, so it stays listed as an accident insurer after its A09 window ends.
inline constexpr DatedNumber kUvInsurersA09[] = {
    {1064065, kOpenStart, kOpenEnd},  {1627953, kOpenStart, kOpenEnd},  {1681222, kOpenStart, kOpenEnd},
    {2379637, kOpenStart, kOpenEnd},  {3701377, kOpenStart, kOpenEnd},  {7235792, kOpenStart, kOpenEnd},
    {9322747, kOpenStart, kOpenEnd},  {13385729, kOpenStart, kOpenEnd}, {16716004, kOpenStart, kOpenEnd},
    {18477668, kOpenStart, kOpenEnd}, {18626026, kOpenStart, kOpenEnd}, {18645029, kOpenStart, kOpenEnd},
    {20345417, kOpenStart, kOpenEnd}, {21204943, kOpenStart, kOpenEnd}, {26125562, kOpenStart, kOpenEnd},
    {28143238, kOpenStart, kOpenEnd}, {29086457, kOpenStart, kOpenEnd}, {29214533, kOpenStart, kOpenEnd},
    {34239086, kOpenStart, kOpenEnd}, {44861264, kOpenStart, kOpenEnd}, {49005902, kOpenStart, 20101201},
    {53149588, kOpenStart, kOpenEnd}, {55423519, kOpenStart, kOpenEnd}, {67334480, kOpenStart, kOpenEnd},
    {87661207, kOpenStart, kOpenEnd}, {88270171, kOpenStart, kOpenEnd}, {90276713, kOpenStart, kOpenEnd},
    {98705576, kOpenStart, kOpenEnd},
};
// Keeps the rows in strictly rising Betriebsnummer order, as in kUvInsurers, so new rows go in at
// their sorted place.
static_assert(strictly_ascending(kUvInsurersA09));

}  // namespace tvr::tables

#endif

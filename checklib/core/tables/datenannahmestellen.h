// Data-acceptance offices and receivers of the reporting procedures (the
// receiver numbers the file headers accept), with the window of each.
#ifndef TVR_CORE_TABLES_DATENANNAHMESTELLEN_H
#define TVR_CORE_TABLES_DATENANNAHMESTELLEN_H

#include "core/tables/dated_number.h"

namespace tvr::tables {

inline constexpr DatedNumber kDatenannahmestellen[] = {
    {1000251, kOpenStart, kOpenEnd},  {1000262, kOpenStart, kOpenEnd},  {5174740, kOpenStart, 20111200},
    {15451439, kOpenStart, kOpenEnd}, {17625773, 20160101, kOpenEnd},   {20158137, kOpenStart, kOpenEnd},
    {25942967, 20130701, kOpenEnd},   {29720865, kOpenStart, kOpenEnd}, {33526082, kOpenStart, kOpenEnd},
    {34364249, kOpenStart, kOpenEnd}, {35382142, kOpenStart, kOpenEnd}, {37912580, kOpenStart, kOpenEnd},
    {47056789, kOpenStart, kOpenEnd}, {47860681, kOpenStart, kOpenEnd}, {51605725, kOpenStart, 20120100},
    {64672791, kOpenStart, kOpenEnd}, {66667777, kOpenStart, kOpenEnd}, {87880235, kOpenStart, kOpenEnd},
    {93121302, 20180101, kOpenEnd},   {93951443, 20180508, kOpenEnd},   {98000006, kOpenStart, kOpenEnd},
    {98094032, kOpenStart, kOpenEnd},
};
static_assert(strictly_ascending(kDatenannahmestellen));

}  // namespace tvr::tables

#endif

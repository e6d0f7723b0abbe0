// The accident insurers accepted in the DGUV wage statements and master-data
// requests. Windows are in years (the year of the report), not dates.
#ifndef TVR_CORE_TABLES_DGUV_UV_INSURERS_H
#define TVR_CORE_TABLES_DGUV_UV_INSURERS_H

#include "core/tables/dated_number.h"

namespace tvr::tables {

// Each row's from and until are report years, compared inclusively by listed_on: 18477668 holds
// for 2018 but not 2019, and the open ends admit every year. A caller passing a full date such as
// 20180101 would compare it against 2018 and miss that row. Numbers are written without leading
// zeros to avoid octal literals.
inline constexpr DatedNumber kDguvUvInsurers[] = {
    {1064065, kOpenStart, kOpenEnd},  {1681222, kOpenStart, kOpenEnd},  {2379637, kOpenStart, kOpenEnd},
    {3701377, kOpenStart, kOpenEnd},  {7235792, kOpenStart, kOpenEnd},  {14066582, kOpenStart, kOpenEnd},
    {15141364, kOpenStart, kOpenEnd}, {15186676, kOpenStart, kOpenEnd}, {15250094, kOpenStart, kOpenEnd},
    {16716004, kOpenStart, kOpenEnd}, {18477668, kOpenStart, 2018},     {18484827, kOpenStart, kOpenEnd},
    {18484877, kOpenStart, kOpenEnd}, {18626026, kOpenStart, kOpenEnd}, {20345417, kOpenStart, kOpenEnd},
    {21204943, kOpenStart, kOpenEnd}, {26125562, kOpenStart, kOpenEnd}, {28143238, kOpenStart, kOpenEnd},
    {29029801, kOpenStart, kOpenEnd}, {29086457, kOpenStart, kOpenEnd}, {31608112, kOpenStart, kOpenEnd},
    {32064004, kOpenStart, kOpenEnd}, {34239086, kOpenStart, kOpenEnd}, {37916971, kOpenStart, kOpenEnd},
    {44861264, kOpenStart, kOpenEnd}, {49005902, kOpenStart, kOpenEnd}, {52717470, kOpenStart, kOpenEnd},
    {52738475, kOpenStart, kOpenEnd}, {52742028, kOpenStart, kOpenEnd}, {53149588, kOpenStart, kOpenEnd},
    {55423519, kOpenStart, kOpenEnd}, {61635458, kOpenStart, kOpenEnd}, {63800761, kOpenStart, kOpenEnd},
    {66337061, kOpenStart, kOpenEnd}, {67334480, kOpenStart, kOpenEnd}, {87661207, kOpenStart, kOpenEnd},
    {88270171, kOpenStart, kOpenEnd}, {90276713, kOpenStart, kOpenEnd}, {99011352, kOpenStart, kOpenEnd},
};
// find_number searches with lower_bound, which needs ascending numbers; a duplicate would hide the
// window of its second row, so both are rejected at compile time.
static_assert(strictly_ascending(kDguvUvInsurers));

}  // namespace tvr::tables

#endif

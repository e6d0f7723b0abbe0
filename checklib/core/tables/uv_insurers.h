// The accident insurers (UV) by Betriebsnummer, with the window of each.
#ifndef TVR_CORE_TABLES_UV_INSURERS_H
#define TVR_CORE_TABLES_UV_INSURERS_H

#include "core/tables/dated_number.h"

namespace tvr::tables {

// Each row holds an accident insurer's Betriebsnummer and the first and last date of its window.
// 14066582 alone has a start other than kOpenStart, 20111201; every other row takes kOpenStart and
// kOpenEnd. Every insurer of kUvInsurersA08, kUvInsurersA09 and kUvMitgliedsnummerRules is found
// here, as are those of kGefahrtarifstellen and kUvInsurerEntries. 14066582 appears in
// kUvInsurerEntries from 20120101, one month after its window here opens.
inline constexpr DatedNumber kUvInsurers[] = {
    {1064065, kOpenStart, kOpenEnd},  {1627953, kOpenStart, kOpenEnd},  {1681222, kOpenStart, kOpenEnd},
    {2379637, kOpenStart, kOpenEnd},  {3701377, kOpenStart, kOpenEnd},  {7235792, kOpenStart, kOpenEnd},
    {8270878, kOpenStart, kOpenEnd},  {9322747, kOpenStart, kOpenEnd},  {13174962, kOpenStart, kOpenEnd},
    {13385729, kOpenStart, kOpenEnd}, {14066582, 20111201, kOpenEnd},   {15087927, kOpenStart, kOpenEnd},
    {15141364, kOpenStart, kOpenEnd}, {15186676, kOpenStart, kOpenEnd}, {15197214, kOpenStart, kOpenEnd},
    {15250094, kOpenStart, kOpenEnd}, {16716004, kOpenStart, kOpenEnd}, {18477668, kOpenStart, kOpenEnd},
    {18484827, kOpenStart, kOpenEnd}, {18484877, kOpenStart, kOpenEnd}, {18626026, kOpenStart, kOpenEnd},
    {18645029, kOpenStart, kOpenEnd}, {20345417, kOpenStart, kOpenEnd}, {21204943, kOpenStart, kOpenEnd},
    {26125562, kOpenStart, kOpenEnd}, {28143238, kOpenStart, kOpenEnd}, {29029801, kOpenStart, kOpenEnd},
    {29036720, kOpenStart, kOpenEnd}, {29059513, kOpenStart, kOpenEnd}, {29086457, kOpenStart, kOpenEnd},
    {29139336, kOpenStart, kOpenEnd}, {29214533, kOpenStart, kOpenEnd}, {31608112, kOpenStart, kOpenEnd},
    {32064004, kOpenStart, kOpenEnd}, {34217193, kOpenStart, kOpenEnd}, {34239086, kOpenStart, kOpenEnd},
    {34364283, kOpenStart, kOpenEnd}, {34364294, kOpenStart, kOpenEnd}, {37916971, kOpenStart, kOpenEnd},
    {39892693, kOpenStart, kOpenEnd}, {42884688, kOpenStart, kOpenEnd}, {44861264, kOpenStart, kOpenEnd},
    {44888436, kOpenStart, kOpenEnd}, {47009510, kOpenStart, kOpenEnd}, {47042806, kOpenStart, kOpenEnd},
    {48626018, kOpenStart, kOpenEnd}, {49005902, kOpenStart, kOpenEnd}, {52717470, kOpenStart, kOpenEnd},
    {52738475, kOpenStart, kOpenEnd}, {52742028, kOpenStart, kOpenEnd}, {53149588, kOpenStart, kOpenEnd},
    {55423519, kOpenStart, kOpenEnd}, {61635458, kOpenStart, kOpenEnd}, {62279404, kOpenStart, kOpenEnd},
    {63800761, kOpenStart, kOpenEnd}, {63886548, kOpenStart, kOpenEnd}, {66337061, kOpenStart, kOpenEnd},
    {67334480, kOpenStart, kOpenEnd}, {67350937, kOpenStart, kOpenEnd}, {67545123, kOpenStart, kOpenEnd},
    {72305544, kOpenStart, kOpenEnd}, {75932959, kOpenStart, kOpenEnd}, {87108525, kOpenStart, kOpenEnd},
    {87661138, kOpenStart, kOpenEnd}, {87661183, kOpenStart, kOpenEnd}, {87661207, kOpenStart, kOpenEnd},
    {87741942, kOpenStart, kOpenEnd}, {88270171, kOpenStart, kOpenEnd}, {90276713, kOpenStart, kOpenEnd},
    {98705576, kOpenStart, kOpenEnd}, {99011352, kOpenStart, kOpenEnd},
};
// The rows as written rise strictly by Betriebsnummer with no number twice, so a new insurer has
// to go in at its sorted place rather than at the end for this compile-time check to hold.
static_assert(strictly_ascending(kUvInsurers));

}  // namespace tvr::tables

#endif

// Contribution ceiling of the miners' pension insurance (KnRV) in DM, 1973-2001, in cents (pfennigs) per
// year: west (old federal states), east (new federal states).
#ifndef TVR_CORE_TABLES_KNRV_CEILING_DM_H
#define TVR_CORE_TABLES_KNRV_CEILING_DM_H

#include "core/tables/year_table.h"

namespace tvr::tables {

inline constexpr YearPair kKnrvCeilingDm[] = {
    {1973, 3360000, 3360000},   {1974, 3720000, 3720000},   {1975, 4030000, 4030000},
    {1976, 4560000, 4560000},   {1977, 5040000, 5040000},   {1978, 5520000, 5520000},
    {1979, 5760000, 5760000},   {1980, 6120000, 6120000},   {1981, 6480000, 6480000},
    {1982, 6960000, 6960000},   {1983, 7320000, 7320000},   {1984, 7680000, 7680000},
    {1985, 8040000, 8040000},   {1986, 8280000, 8280000},   {1987, 8520000, 8520000},
    {1988, 8760000, 8760000},   {1989, 9000000, 9000000},   {1990, 9360000, 3240000},
    {1991, 9600000, 4080000},   {1992, 10080000, 7080000},  {1993, 10680000, 7800000},
    {1994, 11280000, 8760000},  {1995, 11520000, 9360000},  {1996, 11760000, 10080000},
    {1997, 12120000, 10440000}, {1998, 12360000, 10320000}, {1999, 12480000, 10560000},
    {2000, 12720000, 10440000}, {2001, 12840000, 10800000},
};
static_assert(consecutive_years(kKnrvCeilingDm));

}  // namespace tvr::tables

#endif

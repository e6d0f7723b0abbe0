// Pension and unemployment insurance contribution ceiling in DM, 1973-2001, in cents (pfennigs) per year:
// west (old federal states), east (new federal states).
#ifndef TVR_CORE_TABLES_RV_CEILING_DM_H
#define TVR_CORE_TABLES_RV_CEILING_DM_H

#include "core/tables/year_table.h"

namespace tvr::tables {

inline constexpr YearPair kRvCeilingDm[] = {
    {1973, 2760000, 2760000},  {1974, 3000000, 3000000},  {1975, 3360000, 3360000},
    {1976, 3720000, 3720000},  {1977, 4080000, 4080000},  {1978, 4440000, 4440000},
    {1979, 4800000, 4800000},  {1980, 5040000, 5040000},  {1981, 5280000, 5280000},
    {1982, 5640000, 5640000},  {1983, 6000000, 6000000},  {1984, 6240000, 6240000},
    {1985, 6480000, 6480000},  {1986, 6720000, 6720000},  {1987, 6840000, 6840000},
    {1988, 7200000, 7200000},  {1989, 7320000, 7320000},  {1990, 7560000, 3240000},
    {1991, 7800000, 4080000},  {1992, 8160000, 5760000},  {1993, 8640000, 6360000},
    {1994, 9120000, 7080000},  {1995, 9360000, 7680000},  {1996, 9600000, 8160000},
    {1997, 9840000, 8520000},  {1998, 10080000, 8400000}, {1999, 10200000, 8640000},
    {2000, 10320000, 8520000}, {2001, 10440000, 8760000},
};
static_assert(consecutive_years(kRvCeilingDm));

}  // namespace tvr::tables

#endif

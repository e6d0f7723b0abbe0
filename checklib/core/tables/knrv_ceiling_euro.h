// Contribution ceiling of the miners' pension insurance (KnRV) in euro, 1999-2019, in cents (pfennigs) per
// year: west (old federal states), east (new federal states).
#ifndef TVR_CORE_TABLES_KNRV_CEILING_EURO_H
#define TVR_CORE_TABLES_KNRV_CEILING_EURO_H

#include "core/tables/year_table.h"

namespace tvr::tables {

inline constexpr YearPair kKnrvCeilingEuro[] = {
    {1999, 6380923, 5399242}, {2000, 6503633, 5337887}, {2001, 6564988, 5521952}, {2002, 6660000, 5580000},
    {2003, 7500000, 6300000}, {2004, 7620000, 6420000}, {2005, 7680000, 6480000}, {2006, 7740000, 6480000},
    {2007, 7740000, 6660000}, {2008, 7860000, 6660000}, {2009, 7980000, 6720000}, {2010, 8160000, 6840000},
    {2011, 8100000, 7080000}, {2012, 8280000, 7080000}, {2013, 8520000, 7260000}, {2014, 8760000, 7380000},
    {2015, 8940000, 7620000}, {2016, 9180000, 7980000}, {2017, 9420000, 8400000}, {2018, 9600000, 8580000},
    {2019, 9840000, 9120000},
};
static_assert(consecutive_years(kKnrvCeilingEuro));

}  // namespace tvr::tables

#endif

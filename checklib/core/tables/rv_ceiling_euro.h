// Pension and unemployment insurance contribution ceiling in euro, 1999-2019, in cents (pfennigs) per year:
// west (old federal states), east (new federal states).
#ifndef TVR_CORE_TABLES_RV_CEILING_EURO_H
#define TVR_CORE_TABLES_RV_CEILING_EURO_H

#include "core/tables/year_table.h"

namespace tvr::tables {

inline constexpr YearPair kRvCeilingEuro[] = {
    {1999, 5215177, 4417562}, {2000, 5276532, 4356207}, {2001, 5337887, 4478917}, {2002, 5400000, 4500000},
    {2003, 6120000, 5100000}, {2004, 6180000, 5220000}, {2005, 6240000, 5280000}, {2006, 6300000, 5280000},
    {2007, 6300000, 5460000}, {2008, 6360000, 5400000}, {2009, 6480000, 5460000}, {2010, 6600000, 5580000},
    {2011, 6600000, 5760000}, {2012, 6720000, 5760000}, {2013, 6960000, 5880000}, {2014, 7140000, 6000000},
    {2015, 7260000, 6240000}, {2016, 7440000, 6480000}, {2017, 7620000, 6840000}, {2018, 7800000, 6960000},
    {2019, 8040000, 7380000},
};
static_assert(consecutive_years(kRvCeilingEuro));

}  // namespace tvr::tables

#endif

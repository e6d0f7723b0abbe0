// General pension insurance contribution rate (RV) in tenths of a per cent,
// 1992-2019.
#ifndef TVR_CORE_TABLES_RV_CONTRIBUTION_RATE_H
#define TVR_CORE_TABLES_RV_CONTRIBUTION_RATE_H

#include "core/tables/year_table.h"

namespace tvr::tables {

inline constexpr YearValue kRvContributionRate[] = {
    {1992, 177}, {1993, 175}, {1994, 192}, {1995, 186}, {1996, 192}, {1997, 203}, {1998, 203},
    {1999, 203}, {2000, 193}, {2001, 191}, {2002, 191}, {2003, 195}, {2004, 195}, {2005, 195},
    {2006, 195}, {2007, 199}, {2008, 199}, {2009, 199}, {2010, 199}, {2011, 199}, {2012, 196},
    {2013, 189}, {2014, 189}, {2015, 187}, {2016, 187}, {2017, 187}, {2018, 186}, {2019, 186},
};
static_assert(consecutive_years(kRvContributionRate));

}  // namespace tvr::tables

#endif

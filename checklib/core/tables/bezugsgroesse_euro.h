// Reference value (Bezugsgroesse) in euro, 1999-2019, in cents (pfennigs) per year: west (old federal
// states), east (new federal states).
#ifndef TVR_CORE_TABLES_BEZUGSGROESSE_EURO_H
#define TVR_CORE_TABLES_BEZUGSGROESSE_EURO_H

#include "core/tables/year_table.h"

namespace tvr::tables {

inline constexpr YearPair kBezugsgroesseEuro[] = {
    {1999, 2705757, 2276271}, {2000, 2748705, 2233323}, {2001, 2748705, 2319220}, {2002, 2814000, 2352000},
    {2003, 2856000, 2394000}, {2004, 2898000, 2436000}, {2005, 2898000, 2436000}, {2006, 2940000, 2478000},
    {2007, 2940000, 2520000}, {2008, 2982000, 2520000}, {2009, 3024000, 2562000}, {2010, 3066000, 2604000},
    {2011, 3066000, 2688000}, {2012, 3150000, 2688000}, {2013, 3234000, 2730000}, {2014, 3318000, 2814000},
    {2015, 3402000, 2898000}, {2016, 3486000, 3024000}, {2017, 3570000, 3192000}, {2018, 3654000, 3234000},
    {2019, 3738000, 3444000},
};
static_assert(consecutive_years(kBezugsgroesseEuro));

}  // namespace tvr::tables

#endif

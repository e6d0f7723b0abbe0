// Health insurance contribution ceiling (KV) in cents per year, 1994-2019:
// west and east until 2000; from 2001 one value for the whole country, stored
// in both columns.
#ifndef TVR_CORE_TABLES_KV_CEILING_H
#define TVR_CORE_TABLES_KV_CEILING_H

#include "core/tables/year_table.h"

namespace tvr::tables {

inline constexpr YearPair kKvCeiling[] = {
    {1994, 6840000, 5310000}, {1995, 7020000, 5760000}, {1996, 7200000, 6120000}, {1997, 7380000, 6390000},
    {1998, 7560000, 6300000}, {1999, 7650000, 6480000}, {2000, 7740000, 6390000}, {2001, 4003416, 4003416},
    {2002, 4050000, 4050000}, {2003, 4140000, 4140000}, {2004, 4185000, 4185000}, {2005, 4230000, 4230000},
    {2006, 4275000, 4275000}, {2007, 4275000, 4275000}, {2008, 4320000, 4320000}, {2009, 4410000, 4410000},
    {2010, 4500000, 4500000}, {2011, 4455000, 4455000}, {2012, 4590000, 4590000}, {2013, 4725000, 4725000},
    {2014, 4860000, 4860000}, {2015, 4950000, 4950000}, {2016, 5085000, 5085000}, {2017, 5220000, 5220000},
    {2018, 5310000, 5310000}, {2019, 5445000, 5445000},
};
static_assert(consecutive_years(kKvCeiling));

}  // namespace tvr::tables

#endif

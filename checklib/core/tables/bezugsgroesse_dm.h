// Reference value (Bezugsgroesse) in DM, 1995-2001, in cents (pfennigs) per year: west (old federal states),
// east (new federal states).
#ifndef TVR_CORE_TABLES_BEZUGSGROESSE_DM_H
#define TVR_CORE_TABLES_BEZUGSGROESSE_DM_H

#include "core/tables/year_table.h"

namespace tvr::tables {

inline constexpr YearPair kBezugsgroesseDm[] = {
    {1995, 4872000, 3948000}, {1996, 4956000, 4200000}, {1997, 5124000, 4368000}, {1998, 5208000, 4368000},
    {1999, 5292000, 4452000}, {2000, 5376000, 4368000}, {2001, 5376000, 4536000},
};
static_assert(consecutive_years(kBezugsgroesseDm));

}  // namespace tvr::tables

#endif

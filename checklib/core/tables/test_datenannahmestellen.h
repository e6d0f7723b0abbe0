// The data-acceptance offices of test mode (RecordFlags 4).
#ifndef TVR_CORE_TABLES_TEST_DATENANNAHMESTELLEN_H
#define TVR_CORE_TABLES_TEST_DATENANNAHMESTELLEN_H

#include "core/tables/dated_number.h"

namespace tvr::tables {

inline constexpr int kTestDatenannahmestellen[] = {
    99300001,
    99300222,
};
static_assert(strictly_ascending(kTestDatenannahmestellen));

}  // namespace tvr::tables

#endif

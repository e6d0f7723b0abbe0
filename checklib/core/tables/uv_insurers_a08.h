// The accident insurers accepted with the reporting reason A08.
#ifndef TVR_CORE_TABLES_UV_INSURERS_A08_H
#define TVR_CORE_TABLES_UV_INSURERS_A08_H

#include "core/tables/dated_number.h"

namespace tvr::tables {

inline constexpr int kUvInsurersA08[] = {
    8270878, 13174962, 29139336, 39892693, 47009510, 47042806, 67545123, 72305544, 87108525,
};
static_assert(strictly_ascending(kUvInsurersA08));

}  // namespace tvr::tables

#endif

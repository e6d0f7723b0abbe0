// Test establishment numbers: the range 99300001-99302996 used as senders in
// test mode, less the numbers reserved for the test offices and insurers.
#ifndef TVR_CORE_TABLES_TEST_BETRIEBSNUMMER_EXCEPTIONS_H
#define TVR_CORE_TABLES_TEST_BETRIEBSNUMMER_EXCEPTIONS_H

#include "core/tables/dated_number.h"

namespace tvr::tables {

inline constexpr int kTestBetriebsnummerExceptions[] = {
    99300001, 99300222, 99300820, 99300911, 99300922, 99300933,
    99300944, 99300955, 99300966, 99300977, 99300988,
};
static_assert(strictly_ascending(kTestBetriebsnummerExceptions));

inline constexpr int kTestBetriebsnummerFirst = 99300001;
inline constexpr int kTestBetriebsnummerLast = 99302996;

}  // namespace tvr::tables

#endif

// SOKA-BAU reports for the SOKA-BAU suites, the benchmark and the
// no-allocation batch: one data group of a file from the accounting centre
// 00480012 for the establishment account 10123456 (BEMEL and BGMEL:
// 24123456), ED 1 June 2019, all checked on 15 June 2019.
#ifndef TVR_TESTS_SOKABAU_SOKABAU_RECORDS_H
#define TVR_TESTS_SOKABAU_SOKABAU_RECORDS_H

#include <cstdint>

#include "support/record_kit.h"

namespace tvr::testkit {

inline constexpr const char* kSokabauDate = "20190615120000";

// The common head (bytes 0-69) of the report, blanks up to `length`.
Rec sokabau_head(const char* name, int length);

// A SIMEL of May 2019 (KRTNR 00, EUR) with the credit and withdrawal amounts.
Rec simel(std::int64_t gsbtrg = 12345, std::int64_t enbtrg = 2000);
// A GEMEL with its ANZDS and the two totals.
Rec gemel(int anzds, std::int64_t credit_total, std::int64_t withdrawal_total);
// A RAMEL (EUR) of 12 remaining days with the remaining entitlement amount.
Rec ramel(std::int64_t restansp = 45000);
// A SUMEL with its ANZDS, the RAMEL total and zeros in the other totals,
// sent by the program LOHN2019 in version 1.0.
Rec sumel(int anzds, std::int64_t restansp_total = 0);

// A valid report of each name on its own (a GEMEL and a SUMEL with ANZDS 1,
// which counts the report itself, and totals of 0). The reports whose bodies
// are not checked yet are their head and blanks.
Rec valid_report(const char* name);

// Each with exactly nine errors, the ninth ending the check.
Rec simel_nine_errors();
Rec gemel_nine_errors();
Rec ramel_nine_errors();
Rec sumel_nine_errors();

}  // namespace tvr::testkit

#endif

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

// An ANMEL of MESC 10 (a new employee from 1 May 2019, living in Hamburg).
Rec anmel();
// A BEMEL of May 2019 (EUR) with the gross wage total BLSUM and the
// contributions BYAN and TBY, their counts above 0.
Rec bemel(std::int64_t blsum = 2500000, std::int64_t byan = 12000, std::int64_t tby = 3000);
// A BGMEL of MESC 20 (EUR) with the gross pay.
Rec bgmel(std::int64_t gross_pay = 180000);
// A URMEL of May 2019 (MA 01, KRTNR 00, EUR, 21 days worked and 2 holiday
// days) with the gross wage and the holiday pay ULVGT.
Rec urmel(std::int64_t gross_wage = 350000, std::int64_t holiday_pay = 42000);

// A valid report of each name on its own (a GEMEL and a SUMEL with ANZDS 1,
// which counts the report itself, and totals of 0).
Rec valid_report(const char* name);

// Each with exactly nine errors, the ninth ending the check.
Rec simel_nine_errors();
Rec gemel_nine_errors();
Rec ramel_nine_errors();
Rec sumel_nine_errors();
Rec anmel_nine_errors();
Rec bemel_nine_errors();
Rec bgmel_nine_errors();
Rec urmel_nine_errors();

}  // namespace tvr::testkit

#endif

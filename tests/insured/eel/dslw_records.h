// EEL records for the EEL suites, the benchmark and the no-allocation batch:
// an employer's (SenderKind 1) communication record of version 04 and a DSLW
// of version 09 reporting ABGABEGRUND 11, both checked on 20190615, and the
// DSLW head and common part of every version.
#ifndef TVR_TESTS_EEL_DSLW_RECORDS_H
#define TVR_TESTS_EEL_DSLW_RECORDS_H

#include "support/record_kit.h"

namespace tvr::testkit {

inline constexpr const char* kEelDate = "20190615120000";

// The communication record of version 04 from an employer's file, sent to
// the acceptance office 66667777.
Rec eel_dsko();

// The head and common part (bytes 0-97) of a DSLW of the given version from
// an employer (12345671) to the acceptance office 66667777, created at
// `created` (date and time), for a person born 15 July 1949; blanks from byte
// 98 to `length`.
Rec dslw_head(const char* version, int length, const char* created = "20190601080000000000");

// A valid DSLW of version 09: an employer's report with ABGABEGRUND 11, no
// cancellation, the record identification of its payroll program. Its MM
// flags announce DBNA, DBAN, DBAL, DBAE and DBLT; those blocks join the
// record with their checks.
Rec dslw_v09();

// The same with exactly nine errors in its head and common part: VERFAHREN,
// ABSENDERNUMMER, the blanks behind EMPFAENGERNUMMER, DATUM-ERSTELLUNG,
// FEHLER-KENNZ of an employer, FEHLER-ANZAHL, the VSNR's check digit,
// GEBURTSDAT in the future and BBNR-VU.
Rec dslw_v09_nine_errors();

}  // namespace tvr::testkit

#endif

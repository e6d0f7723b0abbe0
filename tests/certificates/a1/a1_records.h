// A1 records for the A1 suites, the benchmark and the example files: a file
// of the employer 12345671 to the receiver 66667777, created on 15 June 2019
// at 10:30 and checked on that day at noon.
#ifndef TVR_TESTS_A1_A1_RECORDS_H
#define TVR_TESTS_A1_A1_RECORDS_H

#include "support/record_kit.h"

namespace tvr::testkit {

inline constexpr const char* kA1Date = "20190615120000";

// A VOSX header of 171 bytes with the procedure marker ("A1A", "A1S") and
// the creation date (JJJJMMTT).
Rec a1_vosx(const char* marker = "A1A", const char* created = "20190615");
// A DXKO of 442 bytes.
Rec a1_dxko();
// An NCSX of 116 bytes counting `records` records.
Rec a1_ncsx(const char* records = "000003");
// A DXAB (2357 bytes) and a DXAA (3295 bytes) of the version, each answering
// an application for Erika Mustermann.
Rec a1_dxab(const char* version = "010000");
Rec a1_dxaa(const char* version = "010000");
// A DXAB with exactly nine errors, the ninth ending the check.
Rec a1_dxab_nine_errors();

}  // namespace tvr::testkit

#endif

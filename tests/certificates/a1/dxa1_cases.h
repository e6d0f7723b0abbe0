// The records and the runner the DXA1 suites share.
#ifndef TVR_TESTS_A1_DXA1_CASES_H
#define TVR_TESTS_A1_DXA1_CASES_H

#include "certificates/a1/a1_records.h"
#include "support/case_table.h"

namespace tvr::testkit {

// A valid DXA1 of each version, each checked at a processing date of its window.
const Rec& dxa1_v01();  // 010100, checked at kDxa1Date0101
const Rec& dxa1_v02();  // 010200, checked at kA1Date
const Rec& dxa1_v03();  // 010300, checked at kDxa1Date0103
// The 010200 record with every group at its maximum, and where its groups stand.
const Rec& dxa1_full();
const Dxa1Offsets& full_offsets();

// A case on a DXA1 checked with the export and the case's date, without flags.
Codes run_dxa1_case(const Case& c);

}  // namespace tvr::testkit

#endif

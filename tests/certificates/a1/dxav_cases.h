// The records and the runner the DXAV suites share.
#ifndef TVR_TESTS_A1_DXAV_CASES_H
#define TVR_TESTS_A1_DXAV_CASES_H

#include "certificates/a1/a1_records.h"
#include "support/case_table.h"

namespace tvr::testkit {

// A valid DXAV of each version with one address and one place of work, each
// checked at a processing date of its window.
const Rec& dxav_v01();  // 010100, checked at kA1Date
const Rec& dxav_v02();  // 010200, checked at kDxavDate0102
// The 010100 record with every group at its maximum, and where its groups stand.
const Rec& dxav_full();
const DxavOffsets& dxav_full_offsets();

// A case on a DXAV checked with the export and the case's date, without flags.
Codes run_dxav_case(const Case& c);

}  // namespace tvr::testkit

#endif

// The DSKK suites' records: fixed parts of each version from a health
// insurer, the blocks DBMM, DBMS, DBGZ and DBBG of each layout, whole
// records, and the runner that checks them through the export.
#ifndef TVR_TESTS_INSURED_DUA_DSKK_CASES_H
#define TVR_TESTS_INSURED_DUA_DSKK_CASES_H

#include "insured/dua/dskk.h"
#include "insured/dua/dsme_records.h"
#include "insured/dua/messages.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit::dua_dskk {

inline constexpr const char* kDate = "20190615120000";
inline constexpr const char* kOldDate = "20120615120000";  // DBBG's second layout
inline constexpr int kKvdeu = 4;

// A fixed part of the version from a health insurer (SenderKind 4) with the
// marks as given (DBMM, DBMS, DBGZ, DBBG, DBNA, DBGB, DBAN): VSNR, report
// code 10, BBNR-AG and GD 01.
Rec dskk_fixed(const char* version, const char* marks, const char* created = "20190601080000000000");

// Version 01 with report code 10: periods from 20190101 without an end.
Rec dbmm(const char* id = "DBMM");

Rec dbgz();
Rec dbbg();

// Version 02: a period with its end; the flags of the six numbers.
Rec dbmm_v02();

Rec dbbg_v02(const char* flags = "JJJJJJ");

// The layout before 20121201: a digit, three numbers, the period, nine numbers, the area.
Rec dbbg_old();

Rec dskk_v01();
Rec dskk_v02();
Rec dskk_v01_old();

// The call's options: SenderKind, timestamp and RecordFlags.
Options opts(int kind, const char* timestamp = kDate, int flags = 0);

CheckResult check(const Rec& rec, const char* timestamp = kDate, int kind = kKvdeu, int flags = 0);

// Runs each case of a table (its record, SenderKind and timestamp) and
// compares the whole code list.
void run_cases(const std::vector<Case>& cases);

// One of DBMM, DBMS, DBGZ, DBBG (mark 0-3) behind a fixed part that announces
// it and DBNA, with the report code as given; created on 20120101.
Rec one_block(const char* version, int mark, const Rec& block, const char* report_code = "10");

}  // namespace tvr::testkit::dua_dskk

#endif

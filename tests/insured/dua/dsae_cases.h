// The DSAE suites' records: fixed parts valid for each SenderKind, the
// blocks DBAZ and DBEZ, whole records, and the runner that checks them
// through the export.
#ifndef TVR_TESTS_INSURED_DUA_DSAE_CASES_H
#define TVR_TESTS_INSURED_DUA_DSAE_CASES_H

#include <algorithm>
#include <utility>

#include "insured/dua/dsae.h"
#include "insured/dua/messages.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit::dua_dsae {

inline constexpr const char* kDate = "20190615120000";

// A fixed part valid for the SenderKind on a processing date in 2019: the
// sender, receiver and BBNR-VU that kind must name, MMAZ and MMEZ as given.
Rec dsae_fixed(int kind, const char* mmaz, const char* mmez);

// KENNZ-STORNO N, LEAT 41, the first quarter of 2019.
Rec dbaz();

// KENNZ-STORNO N, LEAT as given, ABGABEGRUND 02, the first quarter of 2019,
// 3000 euro, no contribution share, west, no reintegration.
Rec dbez(const char* leat = "01");

// The two valid records: the employment agency's period counted for
// pension, and a health insurer's period of benefits.
Rec dsae_dbaz(int kind = 8);

Rec dsae_dbez(int kind = 7, const char* leat = "01");

// The call's options: SenderKind, timestamp and RecordFlags.
Options opts(int kind, const char* timestamp = kDate, int flags = 0);

CheckResult check(const Rec& rec, int kind, const char* timestamp = kDate, int flags = 0);

// Runs each case of a table (its record, SenderKind and timestamp) and
// compares the whole code list.
void run_cases(const std::vector<Case>& cases);

}  // namespace tvr::testkit::dua_dsae

#endif

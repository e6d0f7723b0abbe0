// The DSBD suites' records: fixed parts of versions 02 and 03 for each
// procedure, the blocks DBKA, DBPA and DBTN, and the runner that checks a
// record through the export and names each code with its suffix.
#ifndef TVR_TESTS_INSURED_DUA_DSBD_CASES_H
#define TVR_TESTS_INSURED_DUA_DSBD_CASES_H

#include <cstddef>
#include <string>
#include <string_view>

#include "insured/dua/dsbd.h"
#include "insured/dua/messages.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit::dua_dsbd {

inline constexpr const char* kV2Date = "20190615120000";  // version 02; version 03 counts from 20190701
inline constexpr const char* kV3Date = "20190715120000";

// A version 01 or 02 fixed part of the procedure with the GD and the block
// markers as given: an establishment in Berlin, active, no contact data
// beyond the salutation.
Rec dsbd_v2(const char* verfahren, const char* gd, const char* mmka, const char* mmtn);

// A version 03 fixed part: DATUM-EREIGNIS, GD, WUKL and KENNZEND as given,
// contact person, the three change marks, MMPA and MMTN.
Rec dsbd_v3(const char* verfahren, const char* ereignis, const char* gd, const char* wukl,
            const char* kennzend, const char* mmpa, const char* mmtn);

Rec dbka();
Rec dbpa();

// All three duties "J", decided on 20190101 and valid from 20190201.
Rec dbtn();

// The four valid reports.
Rec v2_btrag();

Rec v2_btrkv();
Rec v3_btrag();
Rec v3_btrks();

// The code with its suffix ("DSBD200_GD") of an error entry's text: the
// entry blanks the byte behind the 7-character code, so the text is found in
// the message table as an entry shows it.
std::string code_of(const std::string& entry_text);

CheckResult check(const Rec& rec, const char* timestamp, int kind = 6, int flags = 0,
                  const char* summary = nullptr);

// Runs each case of a table (its record, SenderKind and timestamp) and
// compares the whole code list.
void run_cases(const std::vector<Case>& cases);

}  // namespace tvr::testkit::dua_dsbd

#endif

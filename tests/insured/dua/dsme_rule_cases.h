// The DSME rule suites' shared records: an employer's registration in the
// version that the processing date accepts, completed with exactly the blocks
// that its MM-flags announce, and the runners that check such a record through
// the export. Each suite (dsme_rules_*_test.cpp) takes one group of rules.
//
// A case is a valid record with one change (or the few changes a SenderKind
// needs); the record carries exactly the blocks that its MM-flags announce, so
// that a flag change changes the chain with it.
#ifndef TVR_TESTS_DSME_RULE_CASES_H
#define TVR_TESTS_DSME_RULE_CASES_H

#include <initializer_list>
#include <string>
#include <vector>

#include "insured/dua/dsme_records.h"
#include "support/case_table.h"

namespace tvr::testkit::dsme_rules {

// ---- numbers with a correct check digit ----------------------------------------------------

inline constexpr const char* kVsnr = "65150785M012";    // ordinary VSNR, area 65
inline constexpr const char* kANumber = "A1234564";     // sender number of an employer (A number)
inline constexpr const char* kANumberBad = "A1234565";  // the same with a wrong check digit
inline constexpr const char* kBbnr996 = "99612348";     // prefix 996
inline constexpr const char* kBbnr985 = "98512345";
inline constexpr const char* kBbnr980 = "98000017";  // the miners' insurer (980)
inline constexpr const char* kBbnr098 = "09800007";  // the miners' insurer (098)
inline constexpr const char* kBbnr099 = "09900008";
inline constexpr const char* kBbnr990 = "99000019";
inline constexpr const char* kBbnr101 = "10100002";  // prefix 101: not an ordinary prefix
inline constexpr const char* kScheme1 = "66040483";  // pension scheme 1
inline constexpr const char* kMnrScheme1 = "?0018";  // member number of scheme 1
inline constexpr const char* kMnrScheme2 = "?0026";

// ---- records ---------------------------------------------------------------------------

// The DSME version that the processing date (yyyymmdd) accepts.
const char* version_for(const std::string& date);

// The employer's registration (SenderKind 3, GD 10, no VSNR, PERSGR 101) in
// the version that the processing date accepts (04 from 2018, 03 from 2016, 02
// from June 2011, 01 before), created at 08:00 of that day.
Rec employer(const std::string& date = "20190615");

// The employer's registration in version 03 (accepted until 20180331).
Rec employer_v03(const std::string& date);

// The same registration with a VSNR (and so without DBGB), as a health insurer
// (SenderKind 4) sends it.
Rec with_vsnr(const std::string& date = "20190615");

// A report in DASBV mode from the employer to its pension scheme (SenderKind
// 55): the receiver is the scheme, the member number matches it.
Rec dasbv(const std::string& date = "20190615");

// A health insurer's report with a VSNR, GD and flags ME NA GB AN EU UV KS SV VR RG.
Rec flags(const char* gd, const char* mm, const std::string& date = "20190615");

// A health insurer's report of GD 62 (no data blocks at all).
Rec flags_only_report();

bool long_form(const Rec& fixed);
int fixed_length(const Rec& fixed);

// The fixed part with the blocks that its flags announce, each in a form that
// passes its own check.
Rec complete(const Rec& fixed, const std::string& date = "20190615");

// Marks the DBME of a complete record (always its first block) as a cancellation.
Rec cancelled(Rec rec);

// Checks a whole record through the export at the processing date.
CheckResult run(const Rec& rec, int kind, const std::string& date = "20190615", const char* summary = nullptr,
                int flags = 0);

// The codes of a complete record built from a fixed part.
Codes codes_of(const Rec& fixed, int kind, const std::string& date = "20190615", const char* summary = nullptr);

bool has(const Codes& codes, const char* code);

// A VoszSummary: VFMM, sender, receiver, creation date, file number.
std::string summary(const std::string& vfmm, const std::string& sender, const std::string& receiver);

// Runs each case (its fixed part completed to a whole record) and compares its
// codes: all of them, or those among `filter`.
void expect_codes(const std::vector<Case>& cases, std::initializer_list<const char*> filter = {});

}  // namespace tvr::testkit::dsme_rules

#endif

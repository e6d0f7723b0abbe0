// BEA records for the BEA suites, the benchmark and the no-allocation batch:
// an employer's (AGBVB, SenderKind 54) file from 12345671 to the DASBV
// (17625773) with its header, communication record and trailer, checked on
// 20170615, and contribution notifications to the scheme of establishment
// number 66040483 with their blocks.
#ifndef TVR_TESTS_BEA_DSBE_RECORDS_H
#define TVR_TESTS_BEA_DSBE_RECORDS_H

#include "support/record_kit.h"

namespace tvr::testkit {

// The processing date and time the records below are valid on.
inline constexpr const char* kBeaDate = "20170615120000";
// The header's VoszSummary (bytes 4-52 of bea_vosz()).
std::string bea_summary();

// The header of the employer's file, created on 20170610.
Rec bea_vosz();
// The communication record of version 04 from that file, created 20170610 08:00.
Rec bea_dsko();
// The trailer of the file, with its record count.
Rec bea_ncsz(const char* count = "00000002");

// The member's personal data (Erika Mustermann, born 19650412) and a
// higher-insurance contribution of 120.00.
Rec bea_dbmi();
Rec bea_dbhb();

// The 312-byte body of a notification for the month `settled` processed in
// `processed` (JJJJMM): days, earnings and contribution with MELDEVORGANG
// "G", MMDBMI and MMDBHB "J".
Rec bea_dsbe_body(const char* settled, const char* processed);

// A notification in the 447-byte layout of `version` ("02", "03", "04"),
// created at `created` (JJJJMMTT), with DBMI and DBHB behind it; valid on a
// processing date inside the version's window in the month after `settled`.
Rec bea_dsbe_447(const char* version, const char* created, const char* settled, const char* processed);
// The same in the 377-byte layout (before 20160101).
Rec bea_dsbe_377(const char* created, const char* settled, const char* processed);

// The valid notification of the file: version 02 for May 2017, processed in
// June 2017, with DBMI and DBHB (613 bytes).
Rec bea_dsbe();
// The same with exactly nine errors over the fixed part and the blocks:
// NEVERNR, VERFAHREN, PLZ-BETRIEBSSTAETTE, ORT-BETRIEBSSTAETTE,
// MELDEVORGANG, SV-TAGE, RESERVE, the DBMI's GESCHLECHT and the DBHB's sign.
Rec bea_dsbe_nine_errors();

}  // namespace tvr::testkit

#endif

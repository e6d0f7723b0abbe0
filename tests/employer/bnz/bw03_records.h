// BNZ records for the BNZ suites and the benchmark: a pay office's file of
// the old forms (BWBNV, SenderKind 49) processed on 20110615, from 12345671 to
// the acceptance office 66667777 and created on 01.06.2011, and its
// statements (BW03) for May 2011 of the pay office 10612341.
#ifndef TVR_TESTS_EMPLOYER_BNZ_BW03_RECORDS_H
#define TVR_TESTS_EMPLOYER_BNZ_BW03_RECORDS_H

#include "support/record_kit.h"

namespace tvr::testkit {

inline constexpr const char* kBnzDate = "20110615120000";

// The old header (550 bytes, version 05).
Rec bnz_old_vosz();

// The communication record of version 02 with its confirmation fields
// (VER-BESTAETIGUNG "J", KENNZ-FEHLRUECK "N").
Rec bnz_dsko();

// A valid old statement (582 bytes) whose KVBEITR1, ZWS and SUM are the sign
// and the 11 digits given; PVBEITR and every reserve +0.00, the rate 14.60.
Rec bnz_bw03(const char* sum = "+00000010000");

// The same with exactly nine errors before its amounts: VF, ABSN's check
// digit, the blanks behind EPNR, KEART, KEKORR, the reserve at 41, BBNRZA
// (an employer's number), ZRBEG and ZREND not numeric.
Rec bnz_bw03_nine_errors();

// The old trailer (550 bytes) with ANZAHL-SAETZE, VORZEICHEN and SUMZAHL.
Rec bnz_old_ncsz(const char* count, const char* sign_and_sum);

// The 2012 form (678 bytes) of the version ("09" to "12"), valid at the
// version's processing date (statement_2012_timestamp), with and without
// RecordFlags 0x40.
Rec bnz_bw03_2012(const char* version = "12");

// The version-12 statement with exactly nine errors, spread over the record:
// VERFAHREN, ABSENDERNUMMER's check digit and its blanks, the blanks behind
// EMPFAENGERNUMMER, KENNZEICHEN ART, byte 105, the blanks behind BBNR-ZA,
// KV-BEITRAG ALLGEMEIN's sign and a blank NAME1 of the pay office.
Rec bnz_bw03_2012_nine_errors();

}  // namespace tvr::testkit

#endif

// BNA records for the BNA suites and the benchmark: an employer's file of
// the old forms (BWNAC, SenderKind 48) processed on 20110615, from
// 12345671 to the acceptance office 66667777 and created on 01.06.2011, and
// its statements (BW02) for May 2011.
#ifndef TVR_TESTS_EMPLOYER_BNA_BW02_RECORDS_H
#define TVR_TESTS_EMPLOYER_BNA_BW02_RECORDS_H

#include "support/record_kit.h"

namespace tvr::testkit {

inline constexpr const char* kBnaDate = "20110615120000";

// The old header (550 bytes, version 05).
Rec bna_old_vosz();

// The communication record of version 02 with its confirmation fields.
Rec bna_dsko();

// A valid old statement (582 bytes) whose ZAHLBETRAG/GUTHABEN is the sign and
// the 11 digits given; every other amount +0.00, the increased rate 0000.
Rec bna_bw02(const char* zahlbetrag = "+00000012345");

// The same with exactly nine errors before its amounts: VERF-INT-MERKMAL,
// ABSENDERNUMMER's check digit, the blanks behind EMPFAENGERNUMMER,
// ARTBETRNW, KENNZKORREKTNW, KENNZWERTGUTH, AGNR, ZEITR-BEGINN not numeric
// and (with that) ZEITR-ENDE in another month.
Rec bna_bw02_nine_errors();

// The old trailer (550 bytes) with ANZAHL-SAETZE, VORZEICHEN and SUMZAHL.
Rec bna_old_ncsz(const char* count, const char* sign_and_sum);

// The 2012 form (678 bytes) of the version ("09" to "12"), valid at the
// version's processing date (statement_2012_timestamp), with and without
// RecordFlags 0x40.
Rec bna_bw02_2012(const char* version = "12");

// The version-12 statement with exactly nine errors, spread over the record:
// VERFAHREN, ABSENDERNUMMER's check digit and its blanks, the blanks behind
// EMPFAENGERNUMMER, KENNZEICHEN ART, byte 105, the blanks behind BBNR-AG,
// KV-BEITRAG ALLGEMEIN's sign and a blank NAME1 ARBEITGEBER.
Rec bna_bw02_2012_nine_errors();

}  // namespace tvr::testkit

#endif

// AAG records for the AAG suites, the benchmark and the no-allocation batch:
// a health insurer's answer file (KVAAG, SenderKind 58) of February 2017 with
// its header, communication record, one answer DSRA with its blocks, and
// trailer, and the shared blocks of a claim, all checked on 20170215.
#ifndef TVR_TESTS_AAG_DSRA_RECORDS_H
#define TVR_TESTS_AAG_DSRA_RECORDS_H

#include <optional>

#include "support/record_kit.h"

namespace tvr::testkit {

// The processing date and time the records are valid on: both DSRA versions
// are accepted then, and version 04 of the communication record.
inline constexpr const char* kAagDate = "20170215120000";
// The AAG DbfeBlock width.
inline constexpr int kAagWidth = 354;

// The header of the health insurer's answer file, from the data-acceptance
// office 66667777 to the employer 12345671, created on 20170201.
Rec aag_vosz();

// The communication record of version 04 from that file (created 20170201
// 08:00).
Rec aag_dsko();

// The trailer of the file, with its record count.
Rec aag_ncsz(const char* count = "00000002");

// The health insurer's answer of version 02 from 66667777 to the employer
// 12345671 on a claim for incapacity to work (ABGABEGRUND 01) of the insured
// person 15070649C103 employed at 12345671, created on 20170201 08:00: the
// fixed part of 351 bytes with the markers "JJJ" (aag_dsra_fixed), and the
// whole record with its blocks DBRA (aag_dbra), DBAP (aag_dbap) and DBNA
// (aag_dbna).
Rec aag_dsra_fixed();
Rec aag_dsra();

// The same answer with exactly nine errors: VERFAHREN, the blanks behind
// EMPFAENGERNUMMER, the creation date, FEHLER-ANZAHL without FEHLER-KENNZ,
// BBNR-BESCHAEFTIGUNGSBETRIEB, KENNZEICHEN-STORNO, and in the blocks EZEIT-BIS
// before EZEIT-VOM, the salutation of DBAP and a blank family name.
Rec aag_dsra_nine_errors();

// An AAG data record through its export, with the SenderKind, processing
// timestamp, RecordFlags, length argument (none: the record's size) and
// VoszSummary (or null), and the AAG DbfeBlock width.
CheckResult run_aag_record(RecordCheckFn check, const Rec& rec, int kind, const char* timestamp, int flags,
                           std::optional<int> length, const char* summary);

// A DSRA through its export with the SenderKind (KVAAG unless given),
// processing timestamp and RecordFlags (and a length argument other than the
// record's size, and a VoszSummary).
CheckResult run_aag_dsra(const Rec& rec, int kind = 58, const char* timestamp = kAagDate, int flags = 0,
                         std::optional<int> length = {}, const char* summary = nullptr);

// The decision of version 02: the period 20170102 to 20170127, 1234.50
// claimed and granted as claimed (KENNZ-FESTSTELLUNG 1), no ground of
// deviation, no deviating begin or end.
Rec aag_dbra();
// The health insurer's contact person Max Muster (030 1234567,
// erstattung@kasse-muster.de) of the Krankenkasse Muster, 10115 Berlin.
Rec aag_dbap();
// The insured person's name (Erika Mustermann) and address (Hauptstrasse 1,
// 10115 Berlin).
Rec aag_dbna();
Rec aag_dban();
// A claim's bank details: a transfer (kind 0) to DE89370400440532013000,
// BIC COBADEFFXXX, account holder Muster GmbH; no set-off month.
Rec aag_dbbv();
// The employer's contact person Eva Muster (089 7654321).
Rec aag_dbaa();
// A stock-error block with one entry.
Rec aag_dbbf();

}  // namespace tvr::testkit

#endif

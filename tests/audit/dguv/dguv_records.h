// DGUV records for the DGUV suites, the benchmark and the no-allocation
// batch: the frame records of the three kinds of DGUV file, checked on
// 20190615, the blocks DBAP and DBFU, and the data records DSLN, DSAS and
// DSSD.
//
//   UNUVL (SenderKind 77): an employer's wage statements, "UVELN", to the data centre
//   UNUVS (SenderKind 75): an employer's master-data requests, "UVSDD", to the data centre
//   UVTUN (SenderKind 76): the data centre's answers to an employer
#ifndef TVR_TESTS_DGUV_DGUV_RECORDS_H
#define TVR_TESTS_DGUV_DGUV_RECORDS_H

#include "support/record_kit.h"

namespace tvr::testkit {

inline constexpr const char* kDguvDate = "20190615120000";
inline constexpr const char* kDguvEmployer = "12345671";
inline constexpr const char* kDguvDataCentre = "95783331";

// A header with the marker, from the sender to the receiver, created on
// 20190601, file number 000001.
Rec dguv_vosz(const char* vfmm = "UNUVL", const char* sender = kDguvEmployer,
              const char* receiver = kDguvDataCentre);

// A communication record of version 04 naming the procedure, from the sender
// to the receiver, created by the employer 12345671 with its payroll
// program's identifiers and contact fields, without DBFE blocks.
Rec dguv_dsko(const char* verfahren = "UVELN", const char* sender = kDguvEmployer,
              const char* receiver = kDguvDataCentre);

// The trailer of the header dguv_vosz(vfmm, sender, receiver) with the count.
Rec dguv_ncsz(const char* vfmm = "UNUVL", const char* sender = kDguvEmployer,
              const char* receiver = kDguvDataCentre, const char* count = "00000001");

// The UNUVL communication record with exactly nine errors (checked with
// SenderKind 77 and no VoszSummary): KENNUNG, VERFAHREN, the receiver's
// check digit, VERSIONS-NR, DATUM-ERSTELLUNG, FEHLER-KENNZ, ABSNER's check
// digit, PRODUKT-IDENTIFIER and MODIFIKATIONS-IDENTIFIER blank.
Rec dguv_dsko_nine_errors();

// A valid DBAP of 321 bytes.
Rec dguv_dbap();

// A DBFU whose ANZAHL-FU is the number of marks, each mark the QM-DB-EINTRAG
// of one entry of 73 bytes.
Rec dguv_dbfu(const char* marks = "");

// The employer's reports, checked on 20190615 (kDguvDate): from 12345671 to
// the data centre, version 01, created on 20190601, member 123456 of the
// accident insurer 01064065, reporting year 2018, employer 12345671 as
// BBNR-LB and BBNR-ABRECHNUNGSSTELLE, no block announced (MM-FUV-DATEN and
// MM-ANSPRECHPARTNER "N"), FEHLER-KZ 0.
//
// A wage statement DSLN, MELDEGRUND "UV01", with `groups` wage groups of the
// insurer 01064065 (dguv_dsln_group) and ANZAHL-UV naming them.
Rec dguv_dsln(int groups = 1);
// One wage group: BBNR-GTS 01064065, GT-STELLE "0100", wages 123456.00,
// 2000 hours, 12 insured persons.
Rec dguv_dsln_group();
// A master-data request DSAS, ABFRAGEGRUND "UV10".
Rec dguv_dsas();
// An answer DSSD of 570 bytes with entry count 00.
Rec dguv_dssd();

// dguv_dsln(2) announcing a DBAP and a DBFU of two entries, both behind it.
Rec dguv_dsln_with_blocks();
// dguv_dsas() announcing a DBAP and a DBFU of two entries, both behind it.
Rec dguv_dsas_with_blocks();

// dguv_dsln(1) with exactly nine errors: KENNUNG, VERFAHREN, DATUM-ERSTELLUNG
// not numeric, MM-FUV-DATEN, PRODUKT-IDENTIFIER blank, KENNZ-STORNO, MNR-PIN
// not numeric, MELDEJAHR 2015, UV-GRUND.
Rec dguv_dsln_nine_errors();
// dguv_dsas() with exactly nine errors: KENNUNG, VERFAHREN, DATUM-ERSTELLUNG
// not numeric, MM-FUV-DATEN, PRODUKT-IDENTIFIER blank, KENNZ-STORNO, MNR-PIN
// not numeric, MELDEJAHR 2015, ABFRAGEGRUND.
Rec dguv_dsas_nine_errors();

}  // namespace tvr::testkit

#endif

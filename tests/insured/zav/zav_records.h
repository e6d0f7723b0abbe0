// ZAV records for the ZAV suites, the benchmark and the no-allocation batch:
// a paying agent's (AGDAZ, SenderKind 32) file of the first quarter of 2016
// with its header, communication records of versions 04 and 02 and trailer,
// and a valid DBZK and DBKZ, all checked on 20160115.
#ifndef TVR_TESTS_ZAV_ZAV_RECORDS_H
#define TVR_TESTS_ZAV_ZAV_RECORDS_H

#include <optional>

#include "support/record_kit.h"

namespace tvr::testkit {

// The processing date and time the records are valid on: versions 04 and 02
// of the communication record, and versions 01 and 02 of the DSVZ, are all
// accepted then.
inline constexpr const char* kZavDate = "20160115120000";

// The header of a paying agent's file from 12345671 to the acceptance office
// 66667777, created on 20160104.
Rec zav_vosz();

// The communication record of version 04 from that file (created
// 20160104 08:00), and of version 02 (confirmation "J", error return "K").
Rec zav_dsko();
Rec zav_dsko_v02();

// The same version 04 with exactly nine errors: VERFAHREN, the blanks behind
// EMPFAENGERNUMMER, the creation date, FEHLER-ANZAHL without FEHLER-KENNZ,
// ABSNER, NAME1-ABSENDER, ANREDE-ANSPRECHPARTNER, the e-mail address and the
// reserve of bytes 410-411.
Rec zav_dsko_nine_errors();

// The trailer of the file, with its record count.
Rec zav_ncsz(const char* count = "00000003");

// A paying agent's report of a new pension (GD 1) for a recipient born
// 15 July 1949 (VSNR 15070649C103), from the paying agent 10612345 (file
// reference RENTE-2016-00001) to the health insurer 47110002, created on
// 20160104 08:00, with its blocks DBZK (zav_dbzk), DBNA, DBGA and DBAN: the
// fixed part of version 01 (190 bytes) or of version 02 (237 bytes, with the
// program's identifiers and a DATENSATZ-ID).
Rec zav_dsvz_v01();
Rec zav_dsvz_v02();

// A health insurer's (KVDAZ, SenderKind 33) answer of version 02 (GD 2) to
// that report: the blocks DBNA, DBKZ (zav_dbkz) and a DBBF of one entry.
Rec zav_dsvz_v02_insurer();

// The version-02 report of the paying agent with exactly nine errors: the
// blanks behind ABSN, the ED date, FEAN without FEKZ, BBNRVU, the blanks
// behind BBNRAS, the DATENSATZ-ID, and in the blocks FMNA, GBDT and PLZ.
Rec zav_dsvz_nine_errors();

// A DSVZ through its export, with the SenderKind, processing timestamp and
// RecordFlags (and a length argument other than the record's size).
CheckResult run_zav_dsvz(const Rec& rec, int kind, const char* timestamp = kZavDate, int flags = 0,
                         std::optional<int> length = {}, const char* summary = nullptr);

// The recipient's blocks of those reports: name (Erika Mustermann), birth
// date and sex (19490715, W), address (Hauptstrasse 1, 10115 Berlin).
Rec zav_dbna();
Rec zav_dbga();
Rec zav_dban();

// A paying agent's new pension (GD 1) from 20160101 of 500.00 a month, no
// cancellation, no capital payment.
Rec zav_dbzk();

// The health insurer's block of a new pension (GD 1): the paying agent pays
// the contributions (KENNZABF 2) from 20160101 at the rate 14.6 %, up to a
// monthly amount of 500.00.
Rec zav_dbkz();

}  // namespace tvr::testkit

#endif

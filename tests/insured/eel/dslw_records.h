// EEL records for the EEL suites, the benchmark, the fuzz harness and the
// no-allocation batch: an employer's (SenderKind 1) communication record of
// version 04, the DSLW head and common part of every version, the DSLW data
// blocks filled field by field with valid values, and complete valid DSLW
// records of versions 07, 08 and 09 whose ABGABEGRUNDs together walk every
// block of their chains.
#ifndef TVR_TESTS_EEL_DSLW_RECORDS_H
#define TVR_TESTS_EEL_DSLW_RECORDS_H

#include <vector>

#include "support/record_kit.h"

namespace tvr::testkit {

// The processing dates the records of each version are valid at: version 09
// (20190615), 08 (20170615) and 07 (20150615).
inline constexpr const char* kEelDate = "20190615120000";
inline constexpr const char* kEelV08Date = "20170615120000";
inline constexpr const char* kEelV07Date = "20150615120000";

// The communication record of version 04 from an employer's file, sent to
// the acceptance office 66667777.
Rec eel_dsko();

// The head and common part (bytes 0-97) of a DSLW of the given version from
// an employer (12345671) to the acceptance office 66667777, created at
// `created` (date and time), for a person born 15 July 1949; blanks from byte
// 98 to `length`.
Rec dslw_head(const char* version, int length, const char* created = "20190601080000000000");

// ---- the data blocks ----------------------------------------------------------------
// Each block filled by its layout with values that pass every rule of the
// block in the records below. `version` is 7, 8 or 9 where the layout or a
// rule differs; the dates lie in `year` (before the records' creation year).

Rec eel_dbna();
Rec eel_dban();
Rec eel_dbap();
Rec eel_dbid();
// DBAL of an ABGABEGRUND that has DATUM-AB (not 02 and 23 in version 07);
// MM-KUG 3 for a record with transfer short-time work (DBTK), else 0.
Rec eel_dbal(int version, int year, bool from_gd, bool transfer_kug);
// DBAE with one settlement period and the kind of earnings (ENTGART "1" with
// working time, DBZA; else "2"); BRUTTO-1 and NETTO-1 0 with MM-KUG 3.
Rec eel_dbae(int version, int year, char entgart, bool transfer_kug);
Rec eel_dbza();
Rec eel_dbze();
Rec eel_dbaw();
Rec eel_dbee(int year);
// DBFR of version 07 listing `days` days of December (ABGABEGRUND 02 and 23
// allow days up to 20150100 only); of versions 08 and 09 one release period.
Rec eel_dbfr_v07(int year, int days);
Rec eel_dbfr_v08(int year);
Rec eel_dbun(int version, int year);
Rec eel_dbmu(int version, int year);
// DBVO with `periods` earlier periods of incapacity (ABGABEGRUND 61).
Rec eel_dbvo(int version, int year, int periods);
Rec eel_dbhe(int version, int year);
Rec eel_dbbe(int year);
Rec eel_dblt();  // ABGABEGRUND 11
Rec eel_dbsf();
Rec eel_dbtk();

// ---- fixed parts ----------------------------------------------------------------------
// The fixed part alone of an employer's report: BBNR-KK 47110002, no reply
// asked for (RUECKMELDUNGENTGELDERSATZLEISTUNG "N"), the ABGABEGRUND,
// KENNZ-STORNO and the eighteen MM flags in their order; versions 08 and 09
// with the record identification of a payroll program, not processed yet,
// NEBENVERSIONS-NR "00" (08) or blank (09).
Rec dslw_v07_fixed(const char* gd, const char* flags, const char* storno = "N",
                   const char* created = "20150601080000000000");
Rec dslw_v08_fixed(int version, const char* gd, const char* flags, const char* storno = "N",
                   const char* created = nullptr);

// ---- complete DSLW records -----------------------------------------------------------
// An employer's reports, no cancellation unless a counted block lists nothing
// (its count 0 needs one), created on `created` (valid at processing dates
// from that day until the end of the version's window), with every block its
// flags announce.

// Version 07 (created 20150601 by default; dates of 2014):
// GD 23 with DBNA DBAN DBAL DBAE DBZE DBAW DBFR DBUN DBSF DBTK DBAP DBID (DBFR listing `days`);
Rec dslw_v07_gd23(int days = 3, const char* created = "20150601080000000000");
// GD 11 with DBNA DBAN DBAL DBAE DBZA DBLT DBAP; GD 03 with DBMU; GD 61 with
// DBVO (`periods`); GD 71 with DBHE; GD 51 with DBBE.
Rec dslw_v07_gd11(const char* created = "20150601080000000000");
Rec dslw_v07_gd03(const char* created = "20150601080000000000");
Rec dslw_v07_gd61(int periods = 2, const char* created = "20150601080000000000");
Rec dslw_v07_gd71(const char* created = "20150601080000000000");
Rec dslw_v07_gd51(const char* created = "20150601080000000000");

// Versions 08 and 09 (`version` 8 or 9; dates of 2015 unless `year` says
// otherwise, created `created` or on the version's default day: 20170601 for
// 08, 20190601 for 09):
// GD 21 with DBNA DBAN DBAL DBAE DBZA DBAW DBUN DBSF DBTK DBAP DBID;
Rec dslw_v08_gd21(int version, const char* created = nullptr, int year = 2015);
// GD 11 with DBNA DBAN DBAL DBAE DBLT DBAP; GD 23 with DBFR and DBUN; GD 62
// with DBEE; GD 03 with DBMU; GD 61 with DBVO (`periods`); GD 71 with DBHE;
// GD 51 with DBBE.
Rec dslw_v08_gd11(int version, const char* created = nullptr, int year = 2015);
Rec dslw_v08_gd23(int version, const char* created = nullptr, int year = 2015);
Rec dslw_v08_gd62(int version, const char* created = nullptr, int year = 2015);
Rec dslw_v08_gd03(int version, const char* created = nullptr, int year = 2015);
Rec dslw_v08_gd61(int version, int periods = 2, const char* created = nullptr, int year = 2015);
Rec dslw_v08_gd71(int version, const char* created = nullptr, int year = 2015);
Rec dslw_v08_gd51(int version, const char* created = nullptr, int year = 2015);

// A cancellation that announces every block of its version's chain and
// carries each (DBFR of version 07 with two days, DBVO with two periods):
// version 07 with ABGABEGRUND 04 (a cancellation's own), versions 08 and 09
// with ABGABEGRUND 00 (outside the list, which a cancellation leaves
// unrefused), so that no flag rule applies. Created on the version's default
// day (20150601, 20170601, 20190601) unless `created` says otherwise.
Rec dslw_every_block(int version, const char* created = nullptr);

// A complete record, its version's processing date, its fixed length and
// the SenderKind it is valid for.
struct ValidDslw {
  const char* what;
  Rec record;
  const char* timestamp;
  int fixed_length;
  int sender_kind = 1;
};
// Every complete record above with default arguments: together they walk
// every block of the chains of versions 07, 08 and 09.
std::vector<ValidDslw> valid_dslw_records();

// The valid DSLW of version 09 with the most blocks (dslw_v08_gd21(9)).
Rec dslw_v09();

// The same with exactly nine errors in its head and common part: VERFAHREN,
// ABSENDERNUMMER, the blanks behind EMPFAENGERNUMMER, DATUM-ERSTELLUNG,
// FEHLER-KENNZ of an employer, FEHLER-ANZAHL, the VSNR's check digit,
// GEBURTSDAT in the future and BBNR-VU.
Rec dslw_v09_nine_errors();

}  // namespace tvr::testkit

#endif

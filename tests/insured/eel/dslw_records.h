// EEL records for the EEL suites, the benchmark, the fuzz harness and the
// no-allocation batch: an employer's (SenderKind 1) communication record of
// version 04, the DSLW head and common part of every version, the DSLW data
// blocks filled field by field with valid values, and complete valid DSLW
// records of versions 05 to 09 whose ABGABEGRUNDs together walk every block
// of their chains.
#ifndef TVR_TESTS_EEL_DSLW_RECORDS_H
#define TVR_TESTS_EEL_DSLW_RECORDS_H

#include <initializer_list>
#include <string>
#include <vector>

#include "support/record_kit.h"

namespace tvr::testkit {

// The processing dates the records of each version are valid at: version 09
// (20190615), 08 (20170615) and 07 (20150615).
inline constexpr const char* kEelDate = "20190615120000";
inline constexpr const char* kEelV08Date = "20170615120000";
inline constexpr const char* kEelV07Date = "20150615120000";
// Version 06 (20140615) and 05 (20110615).
inline constexpr const char* kEelV06Date = "20140615120000";
inline constexpr const char* kEelV05Date = "20110615120000";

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

// The blocks of versions 05 and 06 where their layout differs from the later
// one (`version` 5 or 6 where the two differ); the dates lie in `year`.
// DBAL with DATUM-LETZTAG, and DATUM-AB for an ABGABEGRUND that has it (not
// 02 and 23); MM-KUG "N" (05), 3 or 0 (06).
Rec eel_dbal_v05(int version, int year, bool from_gd, bool transfer_kug);
// DBAE with a settlement period in October (version 05: and in September
// and August), ENTGART as given; BRUTTO-1 and NETTO-1 0 with MM-KUG 3.
Rec eel_dbae_v05(int version, int year, char entgart, bool transfer_kug = false);
// DBZA with 160 hours in each of the working-time periods October,
// September and August.
Rec eel_dbza_v05(int year);
// DBZE with 30 days and five absence days in October.
Rec eel_dbze_v05(int year);
// DBFZ (05: the periods of DBAE) and DBAW (06: October's): five absence
// days in October.
Rec eel_dbfz(const char* kennung, int year);
// DBFR with two release days in December.
Rec eel_dbfr_v05(int year);
// DBUN: version 05 with tax-free supplements in DBAE's settlement periods of
// October and September, version 06 (DBAE of October only) with none.
Rec eel_dbun_v05(int version, int year);
Rec eel_dbmu_v05(int version, int year);
// DBAV: 12 bytes in version 05 (AU-AB), 13 in 06 (GRUNDAV and AU-AB).
Rec eel_dbav(int version, int year);
// DBVO with one earlier period in October.
Rec eel_dbvo_v05(int year);
// DBLT with MM-TARIFVERTRAG 3, AE-TARIFBEST "N" and KENN-BG.
Rec eel_dblt_v05();
// DBSE (05) and DBSF (06): no incapacity on board.
Rec eel_dbse(const char* kennung);
Rec eel_dbtk_v06();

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

// Versions 05 and 06 (an employer's report to the health insurer 47110002,
// which is also the BBNR-KK; the contact person "W" Erika Muster): the
// ABGABEGRUND, KENNZ-STORNO and the sixteen (05) or seventeen (06) MM flags.
Rec dslw_v05_fixed(const char* gd, const char* flags, const char* storno = "N",
                   const char* created = "20110601080000000000");
Rec dslw_v06_fixed(const char* gd, const char* flags, const char* storno = "N",
                   const char* created = "20140601080000000000");
// An ABGABEGRUND as its two digits ("03"), and the receiver that version 06
// asks for with it (47110002 where it asks for none).
std::string gd_text(int gd);
const char* dslw_v06_receiver(int gd);

// The MM flags of version 05 (16) and 06 (17) with "J" at the given places
// in the row and "N" elsewhere.
std::string v05_flags_with(std::initializer_list<int> j);
std::string v06_flags_with(std::initializer_list<int> j);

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

// Versions 05 and 06 (created on the fixed parts' default days, dates of
// 2010 and 2013), sent to the receiver each ABGABEGRUND asks for:
// GD 21 with DBNA DBAN DBAL DBAE DBZA DBFZ/DBAW DBUN DBSE/DBSF (06: and DBTK);
// GD 23 with DBZE DBFR (06: and DBUN); GD 03 with DBMU; GD 41 with DBAV;
// GD 61 with DBVO; GD 71 with DBHE; GD 51 with DBBE; GD 11 with DBLT.
Rec dslw_v05(int gd);
Rec dslw_v06(int gd);
// The ABGABEGRUNDs above, which together walk every block of both chains.
inline constexpr int kDslwV05Gds[] = {21, 23, 3, 41, 61, 71, 51, 11};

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
// every block of the chains of versions 05 to 09.
std::vector<ValidDslw> valid_dslw_records();

// The valid DSLW of version 09 with the most blocks (dslw_v08_gd21(9)).
Rec dslw_v09();

// The same with exactly nine errors in its head and common part: VERFAHREN,
// ABSENDERNUMMER, the blanks behind EMPFAENGERNUMMER, DATUM-ERSTELLUNG,
// FEHLER-KENNZ of an employer, FEHLER-ANZAHL, the VSNR's check digit,
// GEBURTSDAT in the future and BBNR-VU.
Rec dslw_v09_nine_errors();

// The valid DSLW of version 06 with the most blocks (dslw_v06(21)), and the
// same with exactly nine errors in its fixed part: BBNR-KK, the contact
// person's ANREDE, NAME and TELEFON, the reply neither J nor N, the reserve
// before ABGABEGRUND, KENNZ-STORNO, and MM-NAME neither J nor N (so not "J"
// from an employer).
Rec dslw_v06_valid();
Rec dslw_v06_nine_errors();

}  // namespace tvr::testkit

#endif

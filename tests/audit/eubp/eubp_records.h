// euBP records for the euBP suites, the benchmark and the fuzz seeds: the
// frame records (header, communication record, trailer) of a file from the
// employer's payroll program (AGBPL, SenderKind 61) and of one from the
// pension insurance (RVBPL, 63), and a head of each data record.
#ifndef TVR_TESTS_AUDIT_EUBP_EUBP_RECORDS_H
#define TVR_TESTS_AUDIT_EUBP_EUBP_RECORDS_H

#include "support/record_kit.h"

namespace tvr::testkit {

// Processing dates: from 20160701 (only the new versions: VOSZ 04, DSKO 03),
// before 20160101 (only the old: VOSZ 03, DSKO 02), and between the two
// (both), each with its time.
inline constexpr const char* kEubpNewDate = "20160715120000";
inline constexpr const char* kEubpOldDate = "20151215120000";
inline constexpr const char* kEubpBothDate = "20160315120000";

// The side of a euBP file.
enum class EubpSide { employer, pension };

// The establishment numbers of the files: the employer 12345671 sends to the
// pension insurance 66667777, which answers the other way round.
inline constexpr const char* kEubpEmployer = "12345671";
inline constexpr const char* kEubpPension = "66667777";

// The header of a file of the side, VERSIONS-NR "04" (new) or "03" (old),
// created on 20160710 (new) or 20151210 (old), interface 3.0.0 (employer) or
// 1.0.0 (pension), 153 bytes.
Rec eubp_vosz(EubpSide side = EubpSide::employer, bool new_version = true);

// The communication record of that file, VERSIONS-NR "03" (new) or "02"
// (old), created at 08:00 of the header's day, with its contact fields.
Rec eubp_dsko(EubpSide side = EubpSide::employer, bool new_version = true);

// The employer's communication record of version 03 with exactly nine
// errors: VERFAHREN, the receiver, the creation time, FEHLER-ANZAHL,
// BBNRER, NAME1-ABSENDER, ANREDE, the e-mail address and
// VER-BESTAETIGUNG (the ninth ends the check).
Rec eubp_dsko_nine_errors();

// The trailer of the file, with its record count.
Rec eubp_ncsz(EubpSide side = EubpSide::employer, bool new_version = true, const char* count = "00000001");

// The head of a data record (its identifier; an employer-side record with
// MANDANT), blank up to `length`, of the side and the record's new version
// `version`: FEKZ "0", FEHLER-ANZAHL "0".
Rec eubp_data_head(const char* id, int length, EubpSide side, const char* version);

// ---- the records without data blocks ----
// Each valid at a processing date in its version's window, with the end mark
// "E" (DSKB: a blank); `new_version` picks DSKB 03 over 02 and DSGM, DSSM and
// DSUM 02 over 01.

// DSEK 02 with one entry, 131 bytes.
Rec eubp_dsek();
// DSKB with one booking group: VERNR 03 571 bytes, VERNR 02 454.
Rec eubp_dskb(bool new_version = true);
// DSGM with `groups` groups of one entry each: VERNR 02 232 + 139 per group,
// VERNR 01 232 + 138 per group.
Rec eubp_dsgm(bool new_version = true, int groups = 1);
// DSSM: VERNR 02 251 bytes, VERNR 01 243.
Rec eubp_dssm(bool new_version = true);
// DSUM with `groups` groups of one entry each, 192 + 180 per group.
Rec eubp_dsum(bool new_version = true, int groups = 1);

// Each of the five with exactly nine errors (the ninth ends the check), new
// version.
Rec eubp_dsek_nine_errors();
Rec eubp_dskb_nine_errors();
Rec eubp_dsgm_nine_errors();
Rec eubp_dssm_nine_errors();
Rec eubp_dsum_nine_errors();

// ---- the payroll record DSLA and its blocks ----
// Each valid in its version (`new_version`: VERNR 04, else 03): every amount
// "+0000000001" but those that must be zeros.

// A DSLA amount block of its full length for the version ("DBKG", "DBAT",
// "DBWO", "DBWW", "DBS4", and the blocks nested in DBVT), with the variant
// flag the member accepts.
Rec eubp_amount_block(const char* id, bool new_version = true);
// A DBVT fixed part (158 bytes in VERNR 03, 159 in 04) whose nine markers
// MMVKG to MMS5 are `markers`.
Rec eubp_dbvt(bool new_version = true, const char* markers = "NNNNNNNNN");
// A DBVT with all nine markers "J" and its nine nested blocks.
Rec eubp_dbvt_full(bool new_version = true);
// A payroll group (689 / 733 bytes) announcing `entries` sub-entries and the
// blocks whose markers MMKG to MMS4 are "J" in `markers`.
Rec eubp_dsla_group(bool new_version = true, const char* entries = "01", const char* markers = "JJJJJ");
// A sub-entry (116 / 176 bytes) with KENNZBRUTTONETTO "1" and blank keys.
Rec eubp_dsla_entry(bool new_version = true);
// A DSLA with `groups` groups of one sub-entry and all five blocks each,
// MMVT "J" and a DBVT with all nine nested blocks, and the end mark "E".
Rec eubp_dsla(bool new_version = true, int groups = 2);
// That DSLA (VERNR 04, two groups) with exactly nine errors: AKTENZEICHEN
// and VERSICHERUNGSNUMMER blank (two), the reserve, then in the first group
// the two months, the key at 12, the digit at 33, the indicator at 34 and the
// number at 35 (the ninth ends the check).
Rec eubp_dsla_nine_errors();

}  // namespace tvr::testkit

#endif

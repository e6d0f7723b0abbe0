// ELENA records for the ELENA suites, the benchmark and the no-allocation
// batch: an employer's file (AGELE, SenderKind 50) sending from 12345671 to
// the central storage office 77772222, created on 20110301 and checked on
// 20110315: its header, communication record and trailer, and MVDS reports
// of both versions with the blocks their markers announce, every field
// filled with realistic valid values.
#ifndef TVR_TESTS_ELENA_MVDS_RECORDS_H
#define TVR_TESTS_ELENA_MVDS_RECORDS_H

#include <string>

#include "support/record_kit.h"

namespace tvr::testkit {

inline constexpr const char* kElenaDate = "20110315120000";
inline constexpr int kAgele = 50;

// The employer's header (VFMM AGELE) and its VoszSummary.
Rec elena_vosz();
// The communication record (version 02, confirmation "J", error return "K").
Rec elena_dsko();
// The trailer of a file with `count` records between header and trailer.
Rec elena_ncsz(const char* count = "00000004");

// The fixed part of a report of version 02 for February 2011 (MONATBEG
// 20110201, MONATEND 28) on a person employed under PERSGR 101, GD 00, no
// cancellation, announcing DBEN, DBNA, DBGB, DBAN and DBAG.
Rec mvds_fixed_v02();
// The same of version 01 for December 2010 (a late report: version 01 takes no
// later month).
Rec mvds_fixed_v01();

// The blocks, each valid for the reports above.
Rec elena_dben(int version);                          // 238 bytes in version 02, 237 in version 01
Rec elena_dbna();                                     // 125
Rec elena_dbgb();                                     // 117
Rec elena_dban();                                     // 133
Rec elena_dbag(int version);                          // 378 in version 02, 348 in version 01
Rec elena_dbab();                                     // 51
Rec elena_dbfz(const std::string& month = "201102");  // one absence in the month JJJJMM: 24 bytes
Rec elena_dbse();                                     // one payment: 49 bytes
Rec elena_dbsb();                                     // one payment: 49 bytes
Rec elena_dbas();                                     // 29
Rec elena_dbzd();                                     // 135
Rec elena_dbnb();                                     // 108
Rec elena_dbha();                                     // 21
Rec elena_dbke(int version);                          // 153 in version 02, 522 in version 01

// The codes as the entries show them: a code with two texts (DBSE060 and
// "DBSE060_STSOBARTTX ...") by the word that opens its text.
Codes shown_codes(const CheckResult& r);

// A whole report from a fixed part: behind it each block that its markers
// announce ("J"), in chain order, in the form of the fixed part's version.
Rec with_announced_blocks(const Rec& fixed);

// The valid report of version 02 with its five blocks (1236 bytes).
Rec mvds_v02();
// The same with exactly nine errors in its fixed part: the blanks behind
// BBNRAB, BBNR-EMPFAENGER, DATUM-ERSTELLUNG in the future, FEKZ 1 from an
// employer and with it FEAN 0, the VSNR's check digit, BBNRVU, BEAM and
// MONATEND.
Rec mvds_v02_nine_errors();
// A report of version 01 with DBEN, DBNA, DBGB, DBAN, DBAG, DBAB and DBSE.
Rec mvds_v01();

// A DSVV from an employer's file without earnings (AGENR, SenderKind 51; it
// passes from the central storage office, SenderKind 53, as well): Carl
// Clausen, German (nationality 000), changes his name, birth and address
// data; its fixed part, and the whole record with DBNA, DBGB and DBAN.
inline constexpr int kAgenr = 51;
Rec elena_dsvv_fixed();
Rec elena_dsvv();
// The same with exactly nine errors: BBNRAB's blanks, FEKZ 1 from an employer
// and with it FEAN 0, RESERVE, PERSGR, GD, BEAM, the family name "X" (before
// 20140601) and the birthplace blank.
Rec elena_dsvv_nine_errors();
// An MVDS of version 02 that also carries DBAB, DBAS, DBZD, DBNB and DBHA.
Rec mvds_v02_further_blocks();

}  // namespace tvr::testkit

#endif

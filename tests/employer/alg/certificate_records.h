// The ALG certificates DSAB, DSEU and DSNE for the suites, the benchmark and
// the no-allocation batch: valid records of both layouts with every block
// their markers announce, the blocks on their own, and a DSAB with exactly
// nine errors. The records of the layout from 20150101 carry VERSIONS-NR 03
// and are valid on kAlgDate (20160215); those of the layout before
// 20150101 on kAlgDate2014 (20141215).
#ifndef TVR_TESTS_ALG_CERTIFICATE_RECORDS_H
#define TVR_TESTS_ALG_CERTIFICATE_RECORDS_H

#include <vector>

#include "employer/alg/alg_records.h"
#include "support/record_kit.h"

namespace tvr::testkit {

inline constexpr const char* kAlgDate2014 = "20141215120000";

// The options of a certificate's check: the processing time, RecordFlags and
// the employer's SenderKind 67 (or another).
Options alg_options(const char* timestamp, int flags = 0, int sender_kind = 67);

// The parts one behind the other: a record of its fixed part and blocks.
Rec alg_join(const std::vector<Rec>& parts);

// The head of a certificate ("DSAB", "DSEU" or "DSNE") of the layout, `length`
// bytes: from 12345671 for the employee 60150785M017 of the establishment
// 12345671, created on the 10th of the processing date's month, AVBEG
// 20100101, MMNA, MMAN, MMAG and MMAB "J"; the markers behind the head blank.
Rec alg_certificate_head(const char* kennung, bool from_2015, int length);

// The fixed parts alone (head and markers) of the valid records below.
Rec alg_dsab_fixed(bool from_2015 = true);
Rec alg_dseu_fixed(bool from_2015 = true);
Rec alg_dsne_fixed(bool from_2015 = true);

// Valid certificates with their blocks. DSAB: DBNA, DBAN, DBAG, DBAB, one
// DBSE (AESTEDATBEG zeros), from 20150101 DBSA and one DBSB, before it one
// DBSV (both dates zeros), one DBAZ, one DBEN, one DBFZ, DBHA and DBKE.
// DSEU: the four, before 20150101 one DBSV, from then one DBSE, DBSA (KNAPPRV
// blank) and one DBSB; one DBEZ, one DBEE, one DBFZ and DBKU. DSNE: the
// four, DBNE, before 20150101 one DBSV (person group 000), from then DBSA
// (person group 000), DBNB and DBHN.
Rec alg_dsab(bool from_2015 = true);
Rec alg_dseu(bool from_2015 = true);
Rec alg_dsne(bool from_2015 = true);

// The DSAB from 20150101 with exactly nine errors over the fixed part and the
// blocks: VERFAHREN, DATUM-ERSTELLUNG, BBNRVU, BBNRAS, DBSE's STEUERKLASSE,
// DBAZ's AZWOECH, DBEN's KENNZRK and SVBREGLF, DBFZ's FEHLART (the ninth error
// ends the check in the DBFZ).
Rec alg_dsab_nine_errors();

// The blocks of the certificates above, of the layout of the processing date.
Rec alg_dbse_zero_begin(bool from_2015 = true);  // AESTEDATBEG zeros
Rec alg_dbsv_zero_dates();                        // BYGRBEG and PERSGRBEG zeros
Rec alg_dbaz();                                   // 40 hours, no change (AZAEGR "00")
Rec alg_dbez(bool from_2015 = true);              // 40 hours, no change, averages given
Rec alg_dben(bool from_2015 = true);              // the processing date's month before, no holiday pay
Rec alg_dbee(bool from_2015 = true);
Rec alg_dbfz(bool from_2015 = true);              // FEHLART 01 from the 5th to the 10th of January
Rec alg_dbha();
Rec alg_dbne(bool from_2015 = true);              // a month's regular pay, version 03 from 20150101
Rec alg_dbnb();
Rec alg_dbhn(bool from_2015 = true);
// The termination blocks: an employment ended by the employee's notice
// (AVKUEDU 2) on the last day of the pay month, no severance pay.
Rec alg_dbke(bool from_2015 = true);              // 175 bytes, 172 before 20150101
Rec alg_dbku(bool from_2015 = true, int version = 3);  // 103 bytes (101 in version 2), 62 before 20150101

}  // namespace tvr::testkit

#endif

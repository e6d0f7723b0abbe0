// ALG records for the ALG suites, the benchmark and the no-allocation batch:
// an employer's (AGTBA, SenderKind 67) file to the federal employment agency
// with its header, communication record and trailer, checked on 20160215,
// and valid blocks of the certificates.
#ifndef TVR_TESTS_ALG_ALG_RECORDS_H
#define TVR_TESTS_ALG_ALG_RECORDS_H

#include "support/record_kit.h"

namespace tvr::testkit {

// The processing date and time the frame records are valid on (version 04
// of the communication record).
inline constexpr const char* kAlgDate = "20160215120000";

// The header of an employer's file from 12345671 to the agency 76665732,
// created on 20160210.
Rec alg_vosz();

// The communication record of version 04 from that file, created 20160210
// 08:00.
Rec alg_dsko();

// The same with exactly nine errors: VERFAHREN, the receiver, the creation
// date, FEHLER-KENNZ, FEHLER-ANZAHL, ABSNER, NAME1-ABSENDER, ANREDE and the
// e-mail address (the ninth error ends the check before the DBFE blocks).
Rec alg_dsko_nine_errors();

// The trailer of the file, with its record count.
Rec alg_ncsz(const char* count = "00000001");

// The blocks every certificate carries: the employee's name (Erika
// Mustermann), address (Hauptstrasse 1, 10115 Berlin), the employer
// (Muster GmbH in Nuernberg, contact person with telephone and e-mail) and a
// workplace in Fuerth.
Rec alg_dbna();
Rec alg_dban();
Rec alg_dbag();
Rec alg_dbab();

// The tax and social-insurance blocks: DBSE of tax class 1 from 20150101
// (20 bytes; from_2015 false: the 19-byte layout), DBSV of contribution
// group 1111 and person group 101 (before 20150101), DBSA with person group
// 101 and activity key 011041111 (a DSAB's, KNAPPRV "N"), DBSB of person
// group 101 from 20150101.
Rec alg_dbse(bool from_2015 = true);
Rec alg_dbsv();
Rec alg_dbsa();
Rec alg_dbsb();

}  // namespace tvr::testkit

#endif

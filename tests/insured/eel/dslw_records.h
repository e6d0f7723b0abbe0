// EEL records for the EEL suites, the benchmark and the no-allocation batch:
// an employer's (SenderKind 1) communication record of version 04 and a DSLW
// of version 09 reporting ABGABEGRUND 11, both checked on 20190615, and the
// DSLW head and common part of every version.
#ifndef TVR_TESTS_EEL_DSLW_RECORDS_H
#define TVR_TESTS_EEL_DSLW_RECORDS_H

#include <string>

#include "support/record_kit.h"

namespace tvr::testkit {

inline constexpr const char* kEelDate = "20190615120000";

// The communication record of version 04 from an employer's file, sent to
// the acceptance office 66667777.
inline Rec eel_dsko() {
  return Rec(415)
      .put(0, "DSKO").put(4, "LEIST").put(9, "12345671").put(24, "66667777").put(39, "04")
      .put(41, "20190601080000000000").put(61, "00").put(63, "12345671")
      .put(93, "Musterfirma GmbH").put(183, "10115").put(193, "Berlin").put(269, "W")
      .put(270, "Erika Muster").put(300, "030 1234567").put(340, "lohn@musterfirma.de");
}

// The head and common part (bytes 0-97) of a DSLW of the given version from
// an employer (12345671) to the acceptance office 66667777, created at
// `created` (date and time), for a person born 15 July 1949; blanks from byte
// 98 to `length`.
inline Rec dslw_head(const char* version, int length, const char* created = "20190601080000000000") {
  return Rec(length)
      .put(0, "DSLW").put(4, "LEIST").put(9, "12345671").put(24, "66667777").put(39, version)
      .put(41, created).put(61, "00").put(63, "15070649C103").put(75, "19490715").put(83, "12345671");
}

// A valid DSLW of version 09: an employer's report with ABGABEGRUND 11, no
// cancellation, the record identification of its payroll program. Its MM
// flags announce DBNA, DBAN, DBAL, DBAE and DBLT; those blocks join the
// record with their checks.
inline Rec dslw_v09() {
  return dslw_head("09", 219)
      .put(98, "LOHN-2019-06-0000000000000000001").put(130, "PROD001").put(137, "MOD00001")
      .put(145, "00000000000000000000").put(167, "47110002").put(197, "N").put(198, "11").put(200, "N")
      .put(201, "JJJJNNNNNNNNNJNNNN");
}

// The same with exactly nine errors in its head and common part: VERFAHREN,
// ABSENDERNUMMER, the blanks behind EMPFAENGERNUMMER, DATUM-ERSTELLUNG,
// FEHLER-KENNZ of an employer, FEHLER-ANZAHL, the VSNR's check digit,
// GEBURTSDAT in the future and BBNR-VU.
inline Rec dslw_v09_nine_errors() {
  return dslw_v09()
      .put(4, "LEISX").put(9, "12345678").put(32, "X").put(41, "2019060108000000000X").put(61, "11")
      .put(63, "15070649C104").put(75, "20200101").put(83, "12345678");
}

}  // namespace tvr::testkit

#endif

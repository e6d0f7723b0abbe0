// The 2012 contribution statement that the BNA and BNZ suites and benchmarks
// build on (678 bytes): a valid statement of a version, checked at a
// processing date in its window, from 12345671 to the acceptance office
// 66667777, created on the first of the processing month at 08:00 for the
// month before, every amount +0.00, the address Musterfirma GmbH, 10115
// Berlin in Germany.
#ifndef TVR_TESTS_EMPLOYER_STATEMENT_2012_RECORDS_H
#define TVR_TESTS_EMPLOYER_STATEMENT_2012_RECORDS_H

#include "support/record_kit.h"

namespace tvr::testkit {

// The versions "09" to "12" and the processing timestamp each is checked at:
// 20120615 (the first period-end regime), 20140615, 20160615 and 20190615.
struct Statement2012Version {
  const char* version;
  const char* timestamp;
};
inline constexpr Statement2012Version kStatement2012Versions[] = {
    {"09", "20120615120000"}, {"10", "20140615120000"}, {"11", "20160615120000"}, {"12", "20190615120000"}};

// The processing timestamp of a version ("09" to "12").
const char* statement_2012_timestamp(const char* version);

// A valid statement of the version: `head` is KENNUNG and VERFAHREN
// ("BW02BWNAC"), `employer` the 8 digits at 106, `tail` the 30 bytes from
// 628 (rates, marks, LAUFENDE NR, WAEHRUNGS-KENNZ, BEITRAG). Versions 09 to
// 11 carry the three social-compensation amounts +0.00, version 12 a DS-ID.
Rec statement_2012(const char* head, const char* employer, const char* version, const char* tail);

}  // namespace tvr::testkit

#endif

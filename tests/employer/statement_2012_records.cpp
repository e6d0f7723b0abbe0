// The 2012 statement of the BNA and BNZ suites (statement_2012_records.h).
#include "employer/statement_2012_records.h"

#include <cstring>
#include <string>

namespace tvr::testkit {

const char* statement_2012_timestamp(const char* version) {
  // The four versions are searched in order; any other version string falls through to the 2019
  // timestamp below.
  for (const Statement2012Version& v : kStatement2012Versions)
    if (std::strcmp(v.version, version) == 0) return v.timestamp;
  return "20190615120000";
}

Rec statement_2012(const char* head, const char* employer, const char* version, const char* tail) {
  // The year is the first four characters of the timestamp, e.g. version "12" gives "2019":
  // created 20190601 at 08:00 for the period 20190501 to 20190531.
  const std::string year(statement_2012_timestamp(version), 4);
  Rec r = Rec(678)
              .put(0, head)
              .put(9, "12345671")
              .put(24, "66667777")
              .put(39, version)
              .put(41, year + "0601080000000000")
              .put(61, "00")
              .put(103, "000")
              .put(106, employer)
              .put(121, year + "0501" + year + "0531");
  // There are 26 signed 12-byte amounts filling 137 to 448, and 437 is the last start.
  for (int at = 137; at < 449; at += 12) r.put(at, "+00000000000");
  // Version 12 replaces the last three amount slots, 413 to 448, with a blank-padded DS-ID such as
  // "DS-2019-05/0001" and "0000" at 445.
  if (std::strcmp(version, "12") == 0)
    r.fill(413, 32, ' ').put(413, "DS-" + year + "-05/0001").put(445, "0000");
  return r.put(449, "Musterfirma GmbH").put(539, "D  10115").put(552, "Berlin").put(628, tail);
}

}  // namespace tvr::testkit

// The EEL record builders of the suites and benchmarks (declared and
// described in dslw_records.h), compiled once into the record kit.
#include "insured/eel/dslw_records.h"

namespace tvr::testkit {

Rec eel_dsko() {
  return Rec(415)
      .put(0, "DSKO").put(4, "LEIST").put(9, "12345671").put(24, "66667777").put(39, "04")
      .put(41, "20190601080000000000").put(61, "00").put(63, "12345671")
      .put(93, "Musterfirma GmbH").put(183, "10115").put(193, "Berlin").put(269, "W")
      .put(270, "Erika Muster").put(300, "030 1234567").put(340, "lohn@musterfirma.de");
}

Rec dslw_head(const char* version, int length, const char* created) {
  return Rec(length)
      .put(0, "DSLW").put(4, "LEIST").put(9, "12345671").put(24, "66667777").put(39, version)
      .put(41, created).put(61, "00").put(63, "15070649C103").put(75, "19490715").put(83, "12345671");
}

Rec dslw_v09() {
  return dslw_head("09", 219)
      .put(98, "LOHN-2019-06-0000000000000000001").put(130, "PROD001").put(137, "MOD00001")
      .put(145, "00000000000000000000").put(167, "47110002").put(197, "N").put(198, "11").put(200, "N")
      .put(201, "JJJJNNNNNNNNNJNNNN");
}

Rec dslw_v09_nine_errors() {
  return dslw_v09()
      .put(4, "LEISX").put(9, "12345678").put(32, "X").put(41, "2019060108000000000X").put(61, "11")
      .put(63, "15070649C104").put(75, "20200101").put(83, "12345678");
}

}  // namespace tvr::testkit

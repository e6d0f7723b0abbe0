// The BNA record builders of the suites and the benchmark (declared and
// described in bw02_records.h), compiled once into the record kit.
#include "employer/bna/bw02_records.h"

#include "employer/statement_2012_records.h"

namespace tvr::testkit {

Rec bna_old_vosz() {
  return Rec(550).put(0, "VOSZBWNAC12345671").put(24, "66667777").put(39, "01062011000001").put(547, "05");
}

Rec bna_dsko() {
  return Rec(415)
      .put(0, "DSKOBWNAC12345671").put(24, "66667777").put(39, "02").put(41, "20110601080000000000")
      .put(61, "00").put(63, "12345671").put(93, "Musterfirma GmbH").put(183, "10115").put(193, "Berlin")
      .put(269, "WErika Muster").put(300, "030 1234567").put(340, "lohn@musterfirma.de").put(410, "JJ");
}

Rec bna_bw02(const char* zahlbetrag) {
  Rec r = Rec(582).put(0, "BW02BWNAC12345671").put(24, "66667777").put(39, "00012345671")
              .put(57, "0105201131052011");
  for (int at = 73; at < 349; at += 12) r.put(at, "+00000000000");
  // NAME 1, PLZ and ORT; VERARMERKM, the three rates, RECHTSKREIS KENNZ, UMLAGE-KENNZ,
  // ERSTELLDAT and LAUFNR; VERSIONSNR, WAEHRKENNZ and BEITRAG.
  return r.put(337, zahlbetrag).put(349, "Musterfirma GmbH").put(442, "10115Berlin")
      .put(522, " 146000001400W0010620111").put(546, "08E+00000000000");
}

Rec bna_bw02_nine_errors() {
  return bna_bw02().put(4, "BWNAX").put(9, "12345678").put(38, "X").put(39, "2X1").put(42, "12345678")
      .put(57, "0105201X");
}

Rec bna_old_ncsz(const char* count, const char* sign_and_sum) {
  return bna_old_vosz().put(0, "NCSZ").put(53, count).put(61, sign_and_sum);
}

Rec bna_bw02_2012(const char* version) {
  return statement_2012("BW02BWNAC", "12345671", version, "146000001400W0001E+00000000000");
}

Rec bna_bw02_2012_nine_errors() {
  return bna_bw02_2012().put(4, "BWXXX").put(9, "12345678").put(17, "X").put(32, "X").put(103, "201")
      .put(114, "X").put(137, "*").fill(449, 30, ' ');
}

}  // namespace tvr::testkit

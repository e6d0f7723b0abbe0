// The BNZ record builders of the suites and the benchmark (declared and
// described in bw03_records.h), compiled once into the record kit.
#include "employer/bnz/bw03_records.h"

#include "employer/statement_2012_records.h"

namespace tvr::testkit {

Rec bnz_old_vosz() {
  return Rec(550).put(0, "VOSZBWBNV12345671").put(24, "66667777").put(39, "01062011000001").put(547, "05");
}

Rec bnz_dsko() {
  return Rec(415)
      .put(0, "DSKOBWBNV12345671").put(24, "66667777").put(39, "02").put(41, "20110601080000000000")
      .put(61, "00").put(63, "12345671").put(93, "Versorgungskasse Muster").put(183, "10115").put(193, "Berlin")
      .put(269, "MMax Muster").put(300, "030 7654321").put(340, "beitrag@versorgungskasse.de").put(410, "JN");
}

Rec bnz_bw03(const char* sum) {
  Rec r = Rec(582).put(0, "BW03BWBNV12345671").put(24, "66667777").put(39, "00010612341")
              .put(57, "0105201131052011");
  for (int at = 73; at < 349; at += 12) r.put(at, "+00000000000");
  // NAME1, PLZ and ORT; VAMM, BEITRSA, RESERVE22 and 23, KENNZRK, RESERVE24, ED
  // and LFDNR; VERNR, WG and the reserve amount.
  return r.put(73, sum).put(253, sum).put(337, sum).put(349, "Versorgungskasse Muster")
      .put(442, "10115Berlin").put(522, " 146000000000W0010620111").put(546, "08E+00000000000");
}

Rec bnz_bw03_nine_errors() {
  return bnz_bw03().put(4, "BWBNX").put(9, "12345678").put(38, "X").put(39, "2X1").put(42, "12345671")
      .put(57, "0105201X3105201X");
}

Rec bnz_old_ncsz(const char* count, const char* sign_and_sum) {
  return bnz_old_vosz().put(0, "NCSZ").put(53, count).put(61, sign_and_sum);
}

Rec bnz_bw03_2012(const char* version) {
  return statement_2012("BW03BWBNV", "10612341", version, "146000000000 0001E+00000000000");
}

Rec bnz_bw03_2012_nine_errors() {
  return bnz_bw03_2012().put(4, "BWXXX").put(9, "12345678").put(17, "X").put(32, "X").put(103, "201")
      .put(114, "X").put(137, "*").fill(449, 30, ' ');
}

}  // namespace tvr::testkit

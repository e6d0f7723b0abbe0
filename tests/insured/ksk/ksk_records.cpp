#include "insured/ksk/ksk_records.h"

namespace tvr::testkit {

Rec ksk_vosz() {
  return Rec(105)
      .put(0, "VOSZ")
      .put(4, "KSMNK")
      .put(9, "28180427")
      .put(24, "98094032")
      .put(39, "20160110")
      .put(47, "000001")
      .put(103, "01");
}

Rec ksk_vosz_kvmnk() { return with(ksk_vosz(), 4, "KVMNK").put(9, "98094032").put(24, "01085914"); }

Rec ksk_ncsz(const char* count) {
  return Rec(63)
      .put(0, "NCSZ")
      .put(4, "KSMNK")
      .put(9, "28180427")
      .put(24, "98094032")
      .put(39, "20160110")
      .put(47, "000001")
      .put(53, count)
      .put(61, "01");
}

namespace {

// The head both records share: the fund 28180427 to the health insurer
// 12345671, version 01, created on 20160110 at 08:00, no errors returned.
Rec head(int length, const char* kennung) {
  return Rec(length)
      .put(0, kennung)
      .put(4, "MVKSK")
      .put(9, "28180427")
      .put(24, "12345671")
      .put(39, "01")
      .put(41, "20160110080000000000")
      .put(61, "00");
}

}  // namespace

Rec dsks_fixed() { return head(190, "DSKS").put(63, "65170839J003").put(170, "JJJ"); }

Rec dsmk_fixed() {
  return head(220, "DSMK")
      .put(63, "12345671")
      .put(78, "65170839J003")
      .put(90, "19650315")
      .put(98, "01085914")
      .put(153, "12345671")
      .put(217, "JJJ");
}

Rec ksk_dbsa() { return Rec(22).put(0, "DBSAJ1").put(6, "20160101").put(14, "00000000"); }

Rec ksk_dbmk() {
  return Rec(86)
      .put(0, "DBMKJ0")
      .put(6, "00000000001")
      .put(17, "00000000002")
      .put(28, "20160101")
      .put(36, "20160131")
      .put(44, "31JWJN")
      .put(50, "20160101")
      .put(58, "20160131");
}

Rec ksk_dbna() { return Rec(125).put(0, "DBNA").put(4, "Clausen").put(34, "Carl"); }

Rec ksk_dban() {
  return Rec(133).put(0, "DBAN").put(4, "D").put(7, "10115").put(17, "Berlin").put(51, "Hauptstrasse").put(84, "1");
}

Rec ksk_dsks() { return dsks_fixed().append(ksk_dbsa()).append(ksk_dbna()).append(ksk_dban()); }
Rec ksk_dsmk() { return dsmk_fixed().append(ksk_dbmk()).append(ksk_dbna()).append(ksk_dban()); }

// VERFAHREN, the sender's blanks, the receiver, FEHLER-ANZAHL, the VSNR's
// check digit; DBSA's flag and kind; DBNA's name kind; DBAN's house number.
Rec ksk_dsks_nine_errors() {
  return with(dsks_fixed(), 4, "MVKSX")
      .put(23, "X")
      .put(24, "12345678")
      .put(62, "1")
      .put(63, "65170839J004")
      .append(with(ksk_dbsa(), 4, "X4"))
      .append(with(ksk_dbna(), 124, "F"))
      .append(with(ksk_dban(), 84, "#"));
}

// VERFAHREN, the sender, the receiver, the birth date, the partner, RESERVE;
// DBMK's legal-area mark and days; DBNA's name kind.
Rec ksk_dsmk_nine_errors() {
  return with(dsmk_fixed(), 4, "MVKSX")
      .put(9, "28180428")
      .put(24, "12345678")
      .put(90, "19651332")
      .put(98, "12345671")
      .put(203, "X")
      .append(with(ksk_dbmk(), 44, "32").put(47, "X"))
      .append(with(ksk_dbna(), 124, "F"))
      .append(ksk_dban());
}

}  // namespace tvr::testkit

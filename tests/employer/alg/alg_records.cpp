// The ALG record builders of the suites and benchmarks (declared and
// described in alg_records.h), compiled once into the record kit.
#include "employer/alg/alg_records.h"

#include <string>

namespace tvr::testkit {

// This header uses the AAG header's positions: KENNUNG at 0, VFMM at 4, sender at 9, receiver at
// 24, creation at 39, file number at 47 and version at 103.
Rec alg_vosz() {
  return Rec(105).put(0, "VOSZ").put(4, "AGTBA").put(9, "12345671").put(24, "76665732").put(39, "20160210")
      .put(47, "000001").put(103, "01");
}

Rec alg_dsko() {
  return Rec(415)
      .put(0, "DSKO").put(4, "ALG  ").put(9, "12345671").put(24, "76665732").put(39, "04")
      .put(41, "20160210080000000000").put(61, "00").put(63, "12345671")
      .put(93, "Muster GmbH").put(183, "90402").put(193, "Nuernberg").put(269, "W")
      .put(270, "Erika Beispiel").put(300, "0911 123456").put(340, "lohnbuero@muster-gmbh.de");
}

// Each put is one of the nine errors. FEHLER-KENNZ and FEHLER-ANZAHL break together through 11 at
// 61 and 62, ABSNER through the check digit of 12345678, and the e-mail address through its
// missing @.
Rec alg_dsko_nine_errors() {
  return alg_dsko()
      .put(4, "ALGX ").put(24, "76665731").put(41, "2016021008000000000X").put(61, "11").put(63, "12345678")
      .put(93, std::string(30, ' ')).put(269, "F").put(340, "lohnbuero muster-gmbh.de");
}

// Positions 4 to 52 repeat alg_vosz's fields so the trailer matches that header. The count stands
// at 53 and VERSIONS-NR at 61.
Rec alg_ncsz(const char* count) {
  return Rec(63).put(0, "NCSZ").put(4, "AGTBA").put(9, "12345671").put(24, "76665732").put(39, "20160210")
      .put(47, "000001").put(53, count).put(61, "01");
}

Rec alg_dbna() { return Rec(125).put(0, "DBNA").put(4, "Mustermann").put(34, "Erika"); }

Rec alg_dban() {
  return Rec(133).put(0, "DBAN").put(4, "D").put(7, "10115").put(17, "Berlin").put(51, "Hauptstrasse").put(84, "1");
}

Rec alg_dbag() {
  return Rec(533)
      .put(0, "DBAG").put(4, "Muster GmbH").put(94, "D").put(97, "90402").put(107, "Nuernberg")
      .put(141, "Marktplatz").put(174, "7").put(223, "Erika Beispiel").put(343, "0911 123456")
      .put(393, "lohnbuero@muster-gmbh.de");
}

Rec alg_dbab() { return Rec(51).put(0, "DBAB").put(4, "D").put(7, "90762").put(17, "Fuerth"); }

// The older 19-byte layout has a two-digit field at 9 and the date at 11. The 2015 layout widens
// that field to three digits, which moves the date to 12.
Rec alg_dbse(bool from_2015) {
  if (!from_2015) return Rec(19).put(0, "DBSE").put(4, "1").put(5, "0000").put(9, "00").put(11, "20140101");
  return Rec(20).put(0, "DBSE").put(4, "1").put(5, "0000").put(9, "000").put(12, "20150101");
}

Rec alg_dbsv() { return Rec(27).put(0, "DBSV").put(4, "1111").put(8, "20140101").put(16, "101").put(19, "20140101"); }

Rec alg_dbsa() {
  return Rec(29).put(0, "DBSA").put(4, "1111").put(8, "101").put(11, "N").put(12, "00000000").put(20, "011041111");
}

Rec alg_dbsb() { return Rec(19).put(0, "DBSB").put(4, "20150101").put(12, "1111").put(16, "101"); }

}  // namespace tvr::testkit

// The BEA record builders of the suites and benchmarks (declared and
// described in dsbe_records.h), compiled once into the record kit.
#include "employer/bea/dsbe_records.h"

#include <string>

namespace tvr::testkit {

// The 105-byte header: sender 12345671 at 9, receiver 17625773 at 24 and creation date 20170610 at
// 39.
Rec bea_vosz() {
  return Rec(105).put(0, "VOSZ").put(4, "AGBVB").put(9, "12345671").put(24, "17625773").put(39, "20170610")
      .put(47, "000001").put(103, "01");
}

// at(4, 49) takes bytes 4–52. That range covers the creation date at 39–46, so dsbe_test can make
// a later summary by putting a date at 39 before slicing.
std::string bea_summary() { return bea_vosz().at(4, 49); }

Rec bea_dsko() {
  return Rec(415)
      .put(0, "DSKO").put(4, "BVBEI").put(9, "12345671").put(24, "17625773").put(39, "04")
      .put(41, "20170610080000000000").put(61, "00").put(63, "12345671")
      .put(93, "Muster GmbH").put(183, "90402").put(193, "Nuernberg").put(269, "W")
      .put(270, "Erika Beispiel").put(300, "0911 123456").put(340, "lohnbuero@muster-gmbh.de");
}

// The count goes at byte 53; its default "00000002" is the header's default.
Rec bea_ncsz(const char* count) {
  return Rec(63).put(0, "NCSZ").put(4, "AGBVB").put(9, "12345671").put(24, "17625773").put(39, "20170610")
      .put(47, "000001").put(53, count).put(61, "01");
}

// 153 bytes. Bytes 84–143 stay as Rec(153) made them, so the optional name parts pass as they are.
Rec bea_dbmi() {
  return Rec(153).put(0, "DBMI").put(4, "PERS-0001").put(24, "Mustermann").put(54, "Erika").put(144, "W")
      .put(145, "19650412");
}

Rec bea_dbhb() { return Rec(13).put(0, "DBHB").put(4, "+").put(5, "00012000"); }

// The settled month goes at 253 and the processed month at 259. "JJ" at 308–309 is MMDBMI and
// MMDBHB, which announce the DBMI and DBHB that the builders below append.
Rec bea_dsbe_body(const char* settled, const char* processed) {
  return Rec(312)
      .put(0, "Muster GmbH").put(132, "90402").put(137, "Nuernberg").put(191, "12345671")
      .put(221, "66040483").put(236, "12340012").put(253, settled).put(259, processed)
      .put(265, "G").put(266, "+30").put(269, "+00350000").put(278, "0").put(279, "+000350000")
      .put(289, "+00000000").put(298, "1").put(299, "+00052500").put(308, "JJ");
}

// The head is 135 bytes. NEVERNR at 6 is "01" only for version 02, and MMBF at 67 is blank for 04
// and "N" otherwise. 135 + 312 + 153 + 13 gives the 613 bytes the suites expect.
Rec bea_dsbe_447(const char* version, const char* created, const char* settled, const char* processed) {
  const bool v02 = std::string(version) == "02";
  return Rec(135)
      .put(0, "DSBE").put(4, version).put(6, v02 ? "01" : "  ").put(8, "01").put(10, "BVBEI")
      .put(15, "12345671").put(30, "66040483").put(45, created).put(53, "080000000000").put(65, "00")
      .put(67, std::string(version) == "04" ? " " : "N").put(68, "PROG001").put(75, "MOD00001")
      .put(83, "DS-2017/000001").put(115, "00000000000000000000")
      .append(bea_dsbe_body(settled, processed)).append(bea_dbmi()).append(bea_dbhb());
}

// The older head is 65 bytes, with VERFAHREN at 4 where the newer layout has its version. 65 + 312
// + 153 + 13 = 543.
Rec bea_dsbe_377(const char* created, const char* settled, const char* processed) {
  return Rec(65)
      .put(0, "DSBE").put(4, "BVBEI").put(9, "12345671").put(24, "66040483").put(39, "01").put(41, "01")
      .put(43, created).put(51, "080000000000").put(63, "00")
      .append(bea_dsbe_body(settled, processed)).append(bea_dbmi()).append(bea_dbhb());
}

Rec bea_dsbe() { return bea_dsbe_447("02", "20170610", "201705", "201706"); }

// Offsets are head plus field offset. 135+ reaches the body. 447+144 is the DBMI's GESCHLECHT, and
// 447+153+4 is the sign of the DBHB, which starts at 600. The 34 blanks empty ORT.
Rec bea_dsbe_nine_errors() {
  return bea_dsbe()
      .put(6, "02").put(10, "BVBEX").put(135 + 132, "9040X").put(135 + 137, std::string(34, ' '))
      .put(135 + 265, "X").put(135 + 267, "45").put(135 + 310, "XX").put(447 + 144, "X").put(447 + 153 + 4, "*");
}

}  // namespace tvr::testkit

#include "audit/dguv/dguv_records.h"

#include <cstring>
#include <string>

namespace tvr::testkit {

Rec dguv_vosz(const char* vfmm, const char* sender, const char* receiver) {
  return Rec(105).put(0, "VOSZ").put(4, vfmm).put(9, sender).put(24, receiver).put(39, "20190601")
      .put(47, "000001").put(103, "01");
}

Rec dguv_dsko(const char* verfahren, const char* sender, const char* receiver) {
  return Rec(415).put(0, "DSKO").put(4, verfahren).put(9, sender).put(24, receiver).put(39, "04")
      .put(41, "20190601080000000000").put(61, "00").put(63, kDguvEmployer).put(78, "LOHN001")
      .put(85, "MOD00001").put(93, "Musterfirma GmbH").put(183, "10115").put(193, "Berlin").put(269, "W")
      .put(270, "Erika Muster").put(300, "030 1234567").put(340, "lohn@musterfirma.de");
}

Rec dguv_ncsz(const char* vfmm, const char* sender, const char* receiver, const char* count) {
  return Rec(63).put(0, "NCSZ").put(4, vfmm).put(9, sender).put(24, receiver).put(39, "20190601")
      .put(47, "000001").put(53, count).put(61, "01");
}

Rec dguv_dsko_nine_errors() {
  return dguv_dsko().put(0, "DSKX").put(4, "UVXXX").put(24, "95783332").put(39, "03")
      .put(41, "2019060108000000000X").put(61, "X").put(63, "12345678").put(78, std::string(15, ' '));
}

Rec dguv_dbap() {
  return Rec(321).put(0, "DBAP").put(5, "Erika Muster").put(35, "030 1234567").put(145, "Musterfirma GmbH")
      .put(235, "10115").put(245, "Berlin");
}

Rec dguv_dbfu(const char* marks) {
  const int entries = static_cast<int>(std::strlen(marks));
  Rec dbfu = Rec(20).put(0, "DBFU").put(4, std::to_string(entries));
  for (int i = 0; i < entries; ++i) dbfu.append(Rec(73).put(0, "FU-EINTRAG").put(72, std::string(1, marks[i])));
  return dbfu;
}

}  // namespace tvr::testkit

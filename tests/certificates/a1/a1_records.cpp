#include "certificates/a1/a1_records.h"

namespace tvr::testkit {
namespace {

// The head DXAB and DXAA share (bytes 0-292), blanks up to `length`.
Rec answer_head(const char* kennung, const char* version, int length) {
  return Rec(length)
      .put(0, kennung)
      .put(4, version)
      .put(10, "12345671")
      .put(25, "66667777")
      .put(40, "20190615103000000000")
      .put(60, "A1-2019-000123")
      .put(92, "N")
      .put(93, "W")
      .put(94, "Erika")
      .put(124, "Mustermann")
      .put(214, "15070649C103")
      .put(226, "ANTRAG-2019-000042")
      .put(258, "AZ 4711")
      .put(278, "12345671");
}

}  // namespace

Rec a1_vosx(const char* marker, const char* created) {
  return Rec(171)
      .put(0, "VOSX")
      .put(4, "010000")
      .put(10, marker)
      .put(15, "12345671")
      .put(30, "66667777")
      .put(45, created)
      .put(53, "103000000000")
      .put(65, "000001");
}

Rec a1_dxko() {
  return Rec(442)
      .put(0, "DXKO")
      .put(4, "010000")
      .put(10, "PRD0001")
      .put(17, "MOD00001")
      .put(25, "Musterfirma GmbH")
      .put(115, "10115")
      .put(125, "Berlin")
      .put(159, "Hauptstrasse")
      .put(192, "1")
      .put(201, "M")
      .put(202, "Max Mustermann")
      .put(232, "030 123456")
      .put(272, "max.mustermann@example.de");
}

Rec a1_ncsx(const char* records) { return Rec(116).put(0, "NCSX").put(4, "010000").put(10, records); }

Rec a1_dxab(const char* version) {
  return answer_head("DXAB", version, 2357).put(293, "Die Bescheinigung A1 wurde ausgestellt.");
}

Rec a1_dxaa(const char* version) {
  return answer_head("DXAA", version, 3295)
      .put(293, "03")
      .put(295, "Die Entsendung dauert laenger als 24 Monate.")
      .put(1295, "Bitte stellen Sie einen Antrag auf Ausnahmevereinbarung.");
}

Rec a1_dxab_nine_errors() {
  return a1_dxab()
      .put(10, "12345672")   // DXAB001
      .put(25, "A1234567")   // DXAB011
      .put(40, "20191332")   // DXABP25
      .put(92, "X")          // DXAB030
      .put(93, "Q")          // DXAB100
      .put(94, "Er--ika")    // DXAB110
      .put(214, "15070649C104")  // DXAB162
      .put(226, "ANTRAG,42")  // DXAB180
      .put(258, "AZ;4711");   // DXAB170: the ninth error ends the check
}

}  // namespace tvr::testkit

/*
 * Builds the DGUV test records by writing each field as text at its fixed byte offset into a Rec
 * of the record's length, so a test derives a faulty record by overwriting one field of a valid
 * one. DSLN and DSAS share report(), which lays out the head and a member stretch whose offsets
 * are relative to `member` (85 in DSLN, 65 in DSAS). The block records append a DBAP and a DBFU
 * behind a report whose announcement fields are set to "J", and the nine-error records overwrite
 * one field for each error.
 */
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

// Each put after the first spoils one field in the order the header lists them; for example,
// "95783332" at 24 differs from the data centre's number only in its last digit, so only its check
// digit fails.
Rec dguv_dsko_nine_errors() {
  return dguv_dsko().put(0, "DSKX").put(4, "UVXXX").put(24, "95783332").put(39, "03")
      .put(41, "2019060108000000000X").put(61, "X").put(63, "12345678").put(78, std::string(15, ' '));
}

Rec dguv_dbap() {
  return Rec(321).put(0, "DBAP").put(5, "Erika Muster").put(35, "030 1234567").put(145, "Musterfirma GmbH")
      .put(235, "10115").put(245, "Berlin");
}

// ANZAHL-FU goes to offset 4 as decimal text, and each entry is 73 bytes with its mark as the last
// byte (offset 72): dguv_dbfu("01") is 20 + 2 x 73 = 166 bytes.
Rec dguv_dbfu(const char* marks) {
  const int entries = static_cast<int>(std::strlen(marks));
  Rec dbfu = Rec(20).put(0, "DBFU").put(4, std::to_string(entries));
  for (int i = 0; i < entries; ++i) dbfu.append(Rec(73).put(0, "FU-EINTRAG").put(72, std::string(1, marks[i])));
  return dbfu;
}

namespace {

// The head (VERSIONS-NR 01, NEBENVERSIONS-NR 00, VERSIONS-NR-KP 01) and the
// member stretch starting at `member`.
Rec report(int length, const char* kennung, const char* verfahren, int member) {
  // The member offsets land on the same fields in both records: with member 65, KENNZ-STORNO is 65
  // + 182 = 247 and MM-ANSPRECHPARTNER 65 + 393 = 458, the positions the DSAS tests overwrite.
  return Rec(length).put(0, kennung).put(4, verfahren).put(9, kDguvEmployer).put(24, kDguvDataCentre)
      .put(39, "010001").put(45, "20190601080000000000")
      .put(member, "N00").put(member + 103, "LOHN001").put(member + 110, "MOD00001")
      .put(member + 118, "DS-2019-000001").put(member + 150, "VG-2019/000001").put(member + 182, "N")
      .put(member + 215, "1").put(member + 316, "01064065").put(member + 331, "123456")
      .put(member + 351, "12345").put(member + 356, "001").put(member + 359, "2018")
      .put(member + 363, kDguvEmployer).put(member + 378, kDguvEmployer).put(member + 393, "N");
}

}  // namespace

Rec dguv_dsln_group() {
  return Rec(59).put(0, "01064065").put(15, "0100").put(23, "000000012345600").put(38, "000000000002000")
      .put(53, "000012");
}

Rec dguv_dsln(int groups) {
  // The DSLN is 494 bytes, with ANZAHL-UV as two digits at 492 and each 59-byte group appended, so
  // dguv_dsln(2) is 494 + 2 x 59 = 612 bytes.
  Rec dsln = report(494, "DSLN", "UVELN", 85).put(479, "UV01").put(486, "000012").put(492, two_digits(groups));
  for (int i = 0; i < groups; ++i) dsln.append(dguv_dsln_group());
  return dsln;
}

Rec dguv_dsas() { return report(463, "DSAS", "UVSDD", 65).put(459, "UV10"); }

Rec dguv_dssd() { return Rec(570).put(0, "DSSD").put(568, "00"); }

Rec dguv_dsln_with_blocks() {
  // 85 is MM-FUV-DATEN (member + 0) and 478 MM-ANSPRECHPARTNER (85 + 393); setting both to "J"
  // announces the DBAP and DBFU appended behind.
  return dguv_dsln(2).put(85, "J").put(478, "J").append(dguv_dbap()).append(dguv_dbfu("01"));
}

Rec dguv_dsas_with_blocks() {
  return dguv_dsas().put(65, "J").put(458, "J").append(dguv_dbap()).append(dguv_dbfu("01"));
}

Rec dguv_dsln_nine_errors() {
  return dguv_dsln(1).put(0, "DSLX").put(4, "UVXXX").put(45, "2019060108000000000X").put(85, "X")
      .put(188, std::string(7, ' ')).put(267, "X").put(436, "ABCDE").put(444, "2015").put(483, "XYZ");
}

Rec dguv_dsas_nine_errors() {
  return dguv_dsas().put(0, "DSAX").put(4, "UVXXX").put(45, "2019060108000000000X").put(65, "X")
      .put(168, std::string(7, ' ')).put(247, "X").put(416, "ABCDE").put(424, "2015").put(459, "UV01");
}

}  // namespace tvr::testkit

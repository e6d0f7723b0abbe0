/*
 * Builds valid RV-BEA records for the tests as Rec values of fixed size, writing each field with
 * put at its byte offset. DXAR and DXEB share one request head. DXRR and DXAR sizes grow with
 * their entry, name and month counts, and the dxrr_entry and dxar_month offsets keep the builders
 * and the tests in step. The nine-error builders start from a valid record and break nine fields,
 * one code each.
 */
#include "certificates/rvbea/rvbea_records.h"

namespace tvr::testkit {
namespace {

// The head shared by DXAR and DXEB: identifier at 0, version at 4, DS-ID at 10, BBNRAS at 42,
// BBNRVU at 57, VSNR at 104, AZVU at 116 and ANFGR GML57 at 136.
Rec request_head(const char* kennung, const char* version, int length) {
  return Rec(length)
      .put(0, kennung)
      .put(4, version)
      .put(10, "ANFRAGE-2019-0001")
      .put(42, "12345671")
      .put(57, "12345671")
      .put(72, "BEZUG-0001")
      .put(104, "15070649C103")
      .put(116, "AZ-4711/2019")
      .put(136, "GML57")
      .put(151, "010000");
}

}  // namespace

// A 171-byte header with version 010000. The marker stands at 10, and the 15-byte sender and
// receiver fields at 15 and 30.
Rec rvbea_vosx(const char* marker, const char* sender, const char* receiver) {
  return Rec(171)
      .put(0, "VOSX")
      .put(4, "010000")
      .put(10, marker)
      .put(15, sender)
      .put(30, receiver)
      .put(45, "20190615")
      .put(53, "103000000000")
      .put(65, "000001");
}

// A 442-byte DXKO record. PROD-ID and MOD-ID are never written, and the e-mail at 272 fills part
// of its 70 bytes.
Rec rvbea_dxko() {
  return Rec(442)
      .put(0, "DXKO")
      .put(4, "010000")
      .put(25, "Musterfirma GmbH")
      .put(115, "10115")
      .put(125, "Berlin")
      .put(159, "Hauptstrasse")
      .put(192, "1")
      .put(201, "W")
      .put(202, "Erika Mustermann")
      .put(232, "030 123456")
      .put(272, "erika.mustermann@example.de");
}

// A 116-byte trailer carrying the record count at 10.
Rec rvbea_ncsx(const char* records) { return Rec(116).put(0, "NCSX").put(4, "010000").put(10, records); }

// The count is written as two digits, so entries must stay within 0 to 99; for example, 2 entries
// give 174 + 262 = 436 bytes. Even entries get GML57 and odd ones get BESCH, each with TEILNAHME
// J.
Rec rvbea_dxrr(int entries) {
  Rec r(174 + 131 * entries);
  r.put(0, "DXRR").put(4, "010000").put(10, "REGISTRIERUNG-0001").put(42, "12345671").put(57, "12345671");
  const char count[3] = {static_cast<char>('0' + entries / 10), static_cast<char>('0' + entries % 10), 0};
  r.put(72, count);
  for (int i = 0; i < entries; ++i)
    r.put(dxrr_entry(i), "rvBEA").put(dxrr_entry(i) + 15, i % 2 == 0 ? "GML57" : "BESCH").put(dxrr_entry(i) + 30, "J");
  return r;
}

// The name count is written as three digits at 157 and the month count as two digits right behind
// the names. Month numbers cycle from 1 to 12, so month i = 13 is written as "02".
Rec rvbea_dxar(const char* version, int names, int months) {
  Rec r = request_head("DXAR", version, 470 + 15 * names + 106 * months);
  char count[4];
  count[0] = static_cast<char>('0' + names / 100);
  count[1] = static_cast<char>('0' + names / 10 % 10);
  count[2] = static_cast<char>('0' + names % 10);
  count[3] = 0;
  r.put(157, count);
  for (int i = 0; i < names; ++i) r.put(160 + 15 * i, i % 2 == 0 ? "EBV-BRUTTO" : "EBV-NETTO");
  const char month_count[3] = {static_cast<char>('0' + months / 10), static_cast<char>('0' + months % 10), 0};
  r.put(160 + 15 * names, month_count);
  for (int i = 0; i < months; ++i) {
    const char month[3] = {static_cast<char>('0' + (i % 12 + 1) / 10), static_cast<char>('0' + (i % 12 + 1) % 10), 0};
    r.put(dxar_month(names, i), "2018").put(dxar_month(names, i) + 4, month);
  }
  r.put(dxar_month(names, months), "Rentenversicherung Muster");  // the untested further data
  return r;
}

// A fixed 1343-byte record with two months. May has hindrance 11 and no values; June has hindrance
// 00 and two 30-byte values.
Rec rvbea_dxeb(const char* version) {
  return request_head("DXEB", version, 1343)
      .put(157, "00")
      .put(159, "02")
      .put(161, "2018").put(165, "05").put(167, "11").put(169, "000")
      .put(kDxebMonth2, "2018").put(kDxebMonth2 + 4, "06").put(kDxebMonth2 + 6, "00").put(kDxebMonth2 + 8, "002")
      .put(kDxebValues, "EBV-BRUTTO").put(kDxebValues + 15, "000000000250000")
      .put(kDxebValues + 30, "EBV-NETTO").put(kDxebValues + 45, "000000000180000");
}

// 261 bytes = the 161-byte head and counts + a 100-byte closing RESERVE, with a month count of 00.
Rec rvbea_dxeb_plain(const char* hindrance, const char* version) {
  return request_head("DXEB", version, 261).put(157, hindrance).put(159, "00");
}

// Starts from two valid entries, so that the second entry's TEILNAHME can add a ninth code.
Rec rvbea_dxrr_nine_errors() {
  return rvbea_dxrr(2)
      .put(4, "010100")                  // DXRR001
      .put(10, "REG;1")                  // DXRR040
      .put(42, "12345672")               // DXRR050
      .put(57, "12345672")               // DXRR060
      .put(dxrr_entry(0), "RVBEA")       // DXRR010
      .put(dxrr_entry(0) + 15, "GML56")  // DXRR020
      .put(dxrr_entry(0) + 30, "X")      // DXRR030
      .put(dxrr_entry(0) + 130, "X")     // DXRRP30
      .put(dxrr_entry(1) + 30, "X");     // DXRR030 of the second entry
}

// The last put lands on the final byte of the 818-byte default record.
Rec rvbea_dxar_nine_errors() {
  return rvbea_dxar()
      .put(4, "01010X")                   // DXAR001
      .put(57, "A1234564")                // DXAR060
      .put(104, "15070649C104")           // DXAR073
      .put(116, "AZ;1")                   // DXAR080
      .put(136, "GML56")                  // DXAR090
      .put(dxar_month(2, 0), "20X8")      // DXAR020
      .put(dxar_month(2, 0) + 4, "X5")    // DXAR025
      .put(dxar_month(2, 1) + 105, "X")   // DXARP40
      .put(470 + 30 + 318 - 1, "X");      // DXARP50
}

// The last put lands on byte 1342, the final byte of the closing RESERVE.
Rec rvbea_dxeb_nine_errors() {
  return rvbea_dxeb()
      .put(4, "01010X")                 // DXEB001
      .put(57, "A1234564")              // DXEB060
      .put(104, "15070649C104")         // DXEB073
      .put(116, "AZ;1")                 // DXEB080
      .put(136, "GML56")                // DXEB090
      .put(161, "X018")                 // DXEBP30
      .put(165, "0X")                   // DXEBP35
      .put(kDxebValues, "EBV-BRUTTX")   // DXEBP68
      .put(1342, "X");                  // DXEBP80
}

}  // namespace tvr::testkit

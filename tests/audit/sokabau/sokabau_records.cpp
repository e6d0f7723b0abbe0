#include "audit/sokabau/sokabau_records.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace tvr::testkit {
namespace {

// The value as `width` digits with leading zeros.
std::string digits(std::int64_t value, int width) {
  char text[32];
  std::snprintf(text, sizeof text, "%0*lld", width, static_cast<long long>(value));
  return text;
}

bool keys_bkn_24(const char* name) { return std::strcmp(name, "BEMEL") == 0 || std::strcmp(name, "BGMEL") == 0; }

}  // namespace

Rec sokabau_head(const char* name, int length) {
  return Rec(length)
      .put(0, name)
      .put(5, "R0103008")
      .put(13, "00480012")
      .put(21, keys_bkn_24(name) ? "24123456" : "10123456")
      .put(36, "00")
      .put(38, "20190601")
      .put(46, "06")
      .put(48, "Muster Bau GmbH");
}

Rec simel(std::int64_t gsbtrg, std::int64_t enbtrg) {
  return sokabau_head("SIMEL", 195)
      .put(70, "9001011234567")
      .put(96, "Mustermann")
      .put(126, "Max")
      .put(156, "19700315")
      .put(164, "0001")
      .put(168, "05")
      .put(170, "2019")
      .put(174, "00")
      .put(176, "EUR")
      .put(179, digits(gsbtrg, 8))
      .put(187, digits(enbtrg, 8));
}

Rec gemel(int anzds, std::int64_t credit_total, std::int64_t withdrawal_total) {
  return sokabau_head("GEMEL", 100)
      .put(70, digits(anzds, 6))
      .put(76, digits(credit_total, 12))
      .put(88, digits(withdrawal_total, 12));
}

Rec ramel(std::int64_t restansp) {
  return sokabau_head("RAMEL", 177)
      .put(70, "8507224711001")
      .put(96, "20190531")
      .put(104, "00")
      .put(106, "EUR")
      .put(109, "12")
      .put(111, digits(restansp, 6))
      .put(117, "Musterfrau")
      .put(147, "Erika");
}

Rec sumel(int anzds, std::int64_t restansp_total) {
  return sokabau_head("SUMEL", 220)
      .put(70, digits(anzds, 6))
      .put(76, digits(0, 12))
      .put(88, digits(0, 12))
      .put(100, "000000000000000000000000")
      .put(124, digits(restansp_total, 12))
      .put(136, digits(0, 12))
      .put(148, digits(0, 10))
      .put(158, digits(0, 10))
      .put(168, digits(0, 12))
      .put(200, "LOHN2019")
      .put(210, "1.0");
}

Rec anmel() {
  return sokabau_head("ANMEL", 504)
      .put(70, "8804121234509")
      .put(96, "0010")
      .put(100, "20190501")
      .put(116, "0001")
      .put(120, "Neumann")
      .put(150, "Paul")
      .put(180, "19880412")
      .put(188, "Bremen")
      .put(218, "Hafenstrasse 12")
      .put(248, "20095")
      .put(255, "Hamburg")
      .put(280, "D")
      .put(333, "M")
      .put(344, "20050550")
      .put(352, "1234567890")
      .put(450, "011041111");
}

Rec bemel(std::int64_t blsum, std::int64_t byan, std::int64_t tby) {
  return sokabau_head("BEMEL", 150)
      .put(70, "05")
      .put(72, "2019")
      .put(76, "EUR")
      .put(79, digits(blsum, 10))
      .put(89, "0003")
      .put(93, "000045000")
      .put(102, "0002")
      .put(106, digits(byan, 8))
      .put(114, "020")
      .put(117, digits(tby, 6))
      .put(123, "00000000000000000000000")
      .put(146, "01")
      .put(148, "2")
      .put(149, "0");
}

Rec bgmel(std::int64_t gross_pay) {
  return sokabau_head("BGMEL", 387)
      .put(70, "0002031234568")
      .put(96, "0020")
      .put(100, "20190501")
      .put(116, "0001")
      .put(120, "Schmidt")
      .put(150, "Lena")
      .put(180, "20000203")
      .put(333, "W")
      .put(338, "000")
      .put(374, "EUR")
      .put(377, digits(gross_pay, 8))
      .put(385, "00");
}

Rec urmel(std::int64_t gross_wage, std::int64_t holiday_pay) {
  return sokabau_head("URMEL", 290)
      .put(70, "7801151234501")
      .put(96, "01")
      .put(98, "05")
      .put(100, "2019")
      .put(120, "00")
      .put(122, "EUR")
      .put(125, "021")
      .put(128, digits(gross_wage, 8))
      .put(158, "02")
      .put(160, digits(holiday_pay, 7))
      .put(167, "00")
      .put(173, "17200")
      .put(178, "16800")
      .put(183, "1850")
      .put(187, "0400")
      .put(191, "Becker")
      .put(221, "Jonas")
      .put(251, "000000")
      .put(257, "00000")
      .put(262, "000000")
      .put(268, "00000")
      .put(273, "00000")
      .put(278, "000000000000");
}

Rec valid_report(const char* name) {
  const std::string n = name;
  if (n == "ANMEL") return anmel();
  if (n == "BEMEL") return bemel();
  if (n == "BGMEL") return bgmel();
  if (n == "SIMEL") return simel();
  if (n == "GEMEL") return gemel(1, 0, 0);
  if (n == "RAMEL") return ramel();
  if (n == "SUMEL") return sumel(1);
  return urmel();
}

namespace {

// The head's errors shared by the nine-error records: RZEP, the reserve and
// VERNR (three errors).
Rec with_head_errors(Rec rec) { return rec.put(5, "R9999999").put(36, "XX").put(46, "07"); }

}  // namespace

Rec simel_nine_errors() {
  return with_head_errors(simel())
      .put(70, "90010112345AB")  // ANNR not digits
      .put(96, std::string(30, ' '))  // FMNA blank
      .put(156, "1970ABCD")  // GBD not digits
      .put(164, "0003")  // ANGR not 1, 2 or 5
      .put(174, "X1")  // KRTNR not digits
      .put(179, "0001234A");  // GSBTRG not digits: the ninth
}

Rec gemel_nine_errors() {
  return with_head_errors(gemel(1, 0, 0))
      .put(13, "        ")  // RZAB blank
      .put(21, "1012345X")  // BKN not digits
      .put(38, "20191301")  // ED no date
      .put(48, std::string(22, ' '))  // FINA blank
      .put(70, "00000A")  // ANZDS not digits
      .put(76, "00000000000X");  // the credit total not digits: the ninth
}

Rec ramel_nine_errors() {
  return with_head_errors(ramel())
      .put(48, std::string(22, ' '))  // FINA blank
      .put(70, "85072247110XX")  // ANNR not digits
      .put(96, "20190231")  // GTGAB no date
      .put(104, "0X")  // KRTNR not digits
      .put(109, "40")  // RESTTAGE above 35
      .put(111, "04500X");  // RESTANSP not digits: the ninth
}

Rec sumel_nine_errors() {
  return with_head_errors(sumel(1))
      .put(48, std::string(22, ' '))  // FINA blank
      .put(70, "00000X")  // ANZDS not digits
      .put(76, "00000000000X")  // the URMEL wages not digits
      .put(100, "000000000001")  // the first reserve not zeros
      .put(112, "00000000000X")  // the second reserve not zeros
      .put(124, "00000000000X");  // the RAMEL total not digits: the ninth
}

Rec anmel_nine_errors() {
  return with_head_errors(anmel())
      .put(70, "88041212345XX")  // ANNR not digits
      .put(96, "0048")  // MESC not listed
      .put(180, "1988041X")  // GBD not digits
      .put(333, "X")  // GESCHLECHT
      .put(344, "2005055X")  // BLZ not digits
      .put(450, "000000000");  // TTSC no occupation: the ninth
}

Rec bemel_nine_errors() {
  return with_head_errors(bemel())
      .put(70, "13")  // ABRMONAT
      .put(72, "1998")  // ABRJAHR before 1999
      .put(79, "000250000X")  // BLSUM not digits
      .put(102, "000X")  // ANZVMBY not digits
      .put(146, "X1")  // LFDNR not digits
      .put(148, "9");  // STKZMA: the ninth
}

Rec bgmel_nine_errors() {
  return with_head_errors(bgmel())
      .put(70, "X")  // ANNR not digits
      .put(96, "0099")  // MESC not listed
      .put(116, "0002")  // ANGR
      .put(333, "X")  // GESCHLECHT
      .put(338, "ABC")  // NATION not digits
      .put(385, "XX");  // the last two digits: the ninth
}

Rec urmel_nine_errors() {
  return with_head_errors(urmel())
      .put(96, "99")  // MA not listed
      .put(98, "13")  // ABRMONAT
      .put(125, "0X0")  // BTAGE not digits
      .put(160, "004200X")  // ULVGT not digits
      .put(191, std::string(30, ' '))  // FMNA blank
      .put(268, "0000X");  // STDKRANK not digits: the ninth
}

}  // namespace tvr::testkit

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

Rec valid_report(const char* name) {
  const std::string n = name;
  if (n == "SIMEL") return simel();
  if (n == "GEMEL") return gemel(1, 0, 0);
  if (n == "RAMEL") return ramel();
  if (n == "SUMEL") return sumel(1);
  const int length = n == "ANMEL" ? 504 : n == "BEMEL" ? 150 : n == "BGMEL" ? 387 : 290;
  return sokabau_head(name, length);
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

}  // namespace tvr::testkit

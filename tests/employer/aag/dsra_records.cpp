// The AAG record builders of the suites and benchmarks (declared and
// described in dsra_records.h), compiled once into the record kit.
#include "employer/aag/dsra_records.h"

#include <string>

#include "tvrdtval.h"

namespace tvr::testkit {

// Places each field at its byte offset in a 105-byte header: sender 66667777 at 9, receiver
// 12345671 at 24, creation date 20170201 at 39.
Rec aag_vosz() {
  return Rec(105).put(0, "VOSZ").put(4, "KVAAG").put(9, "66667777").put(24, "12345671").put(39, "20170201")
      .put(47, "000001").put(103, "01");
}

// The "00" at byte 61 sets FEHLER-KENNZ and FEHLER-ANZAHL to 0, so no DBFE blocks follow and 415
// bytes is the whole record. Bytes 410-414 are not written, which version 04 requires.
Rec aag_dsko() {
  return Rec(415)
      .put(0, "DSKO").put(4, "AAGER").put(9, "66667777").put(24, "12345671").put(39, "04")
      .put(41, "20170201080000000000").put(61, "00").put(63, "66667777")
      .put(93, "Krankenkasse Muster").put(183, "10115").put(193, "Berlin").put(269, "W")
      .put(270, "Eva Beispiel").put(300, "030 1234000").put(340, "aag@kasse-muster.de");
}

Rec aag_ncsz(const char* count) {
  return Rec(63).put(0, "NCSZ").put(4, "KVAAG").put(9, "66667777").put(24, "12345671").put(39, "20170201")
      .put(47, "000001").put(53, count).put(61, "01");
}

// Equal amounts at 20 and 29 together with KENNZ-FESTSTELLUNG 1 at 40 give granted-as-claimed.
// That case also needs ground "00" and zero deviating dates.
Rec aag_dbra() {
  return Rec(140).put(0, "DBRA").put(4, "20170102").put(12, "20170127").put(20, "000123450").put(29, "000123450")
      .put(38, "00").put(40, "1").put(41, "00000000").put(49, "00000000");
}

Rec aag_dbap() {
  return Rec(321).put(0, "DBAP").put(4, "M").put(5, "Max Muster").put(35, "030 1234567")
      .put(75, "erstattung@kasse-muster.de").put(145, "Krankenkasse Muster").put(235, "10115").put(245, "Berlin");
}

Rec aag_dbna() { return Rec(125).put(0, "DBNA").put(4, "Mustermann").put(34, "Erika"); }

Rec aag_dban() {
  return Rec(133).put(0, "DBAN").put(4, "D").put(7, "10115").put(17, "Berlin").put(51, "Hauptstrasse").put(84, "1");
}

Rec aag_dbbv() {
  return Rec(174).put(0, "DBBV").put(4, "0").put(5, "000000").put(29, "DE89370400440532013000")
      .put(63, "COBADEFFXXX").put(74, "Muster GmbH");
}

Rec aag_dbaa() { return Rec(321).put(0, "DBAA").put(5, "Eva Muster").put(35, "089 7654321"); }

// A 20-byte block head with "1" at byte 4, followed by one 72-byte entry.
Rec aag_dbbf() { return Rec(20).put(0, "DBBF").put(4, "1").append(Rec(72).put(0, "BESTANDSFEHLER")); }

Rec aag_dsra_fixed() {
  return Rec(351)
      .put(0, "DSRA").put(4, "AAGER").put(9, "66667777").put(24, "12345671").put(39, "02")
      .put(41, "20170201080000000000").put(61, "00").put(63, "15070649C103").put(95, "12345671")
      .put(145, "01").put(147, "N").put(148, "AAG00000000000000000000000000001").put(248, "JJJ");
}

// The fixed part followed by DBRA, DBAP and DBNA in that order: 351 + 140 + 321 + 125 = 937 bytes.
Rec aag_dsra() { return aag_dsra_fixed().append(aag_dbra()).append(aag_dbap()).append(aag_dbna()); }

// Each error is one put or one changed block. For example, EZEIT-BIS 20170101 falls before the
// EZEIT-VOM 20170102 of aag_dbra.
Rec aag_dsra_nine_errors() {
  return aag_dsra_fixed()
      .put(4, "AAGEX").put(32, "X").put(41, "20170230080000000000").put(62, "1").put(95, "12345678")
      .put(147, "X")
      .append(with(aag_dbra(), 12, "20170101"))
      .append(with(aag_dbap(), 4, "X"))
      .append(with(aag_dbna(), 4, std::string(30, ' ')));
}

// Fills Options for run_check. The DbfeBlock width is always kAagWidth (354), whatever the caller
// passes.
CheckResult run_aag_record(RecordCheckFn check, const Rec& rec, int kind, const char* timestamp, int flags,
                           std::optional<int> length, const char* summary) {
  Options o;
  o.sender_kind = kind;
  o.timestamp = timestamp;
  o.flags = flags;
  o.width = kAagWidth;
  o.length = length;
  o.summary = summary;
  return run_check(check, rec, o);
}

CheckResult run_aag_dsra(const Rec& rec, int kind, const char* timestamp, int flags, std::optional<int> length,
                         const char* summary) {
  return run_aag_record(tvr_dtval_aag_dsra, rec, kind, timestamp, flags, length, summary);
}

}  // namespace tvr::testkit

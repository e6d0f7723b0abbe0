// Valid DSME records and their blocks for the DSME suites: an employer's
// registration (GD 10) without VSNR of version 04, with DBME, DBNA, DBGB and
// DBAN, checked on 20190615.
#ifndef TVR_TESTS_DSME_RECORDS_H
#define TVR_TESTS_DSME_RECORDS_H

#include <string>

#include "support/record_kit.h"

namespace tvr::testkit {

inline constexpr const char* kDsmeDate = "20190615120000";

// The fixed part of version 04 (559 bytes) from an employer (SenderKind 3).
inline Rec dsme_fixed_v04() {
  return Rec(559)
      .put(0, "DSME").put(4, "DEUEV").put(9, "12345671").put(24, "47110002").put(39, "04")
      .put(41, "20190601080000000000").put(61, "00")
      .put(75, "0A").put(77, "12345671").put(112, "47110002")
      .put(162, "101").put(165, "10").put(167, "000")
      .put(170, "JJJJNNNNNN").put(183, "N").put(188, "N")
      .put(190, "00000000000000000000").put(212, "PROD001").put(219, "MOD00001")
      .put(227, "DSID0000000000000000000000000001").put(259, "12345671").put(359, "N");
}

// The fixed part of version 02 (190 bytes), processing dates 20110601-20160331.
inline Rec dsme_fixed_v02() {
  return Rec(190)
      .put(0, "DSME").put(4, "DEUEV").put(9, "12345671").put(24, "47110002").put(39, "02")
      .put(41, "20150601080000000000").put(61, "00")
      .put(75, "0A").put(77, "12345671").put(112, "47110002")
      .put(162, "101").put(165, "10").put(167, "000")
      .put(170, "JJJJNNNNNN").put(183, "N").put(188, "N");
}

inline Rec dbme_v04() {
  return Rec(147)
      .put(0, "DBME").put(4, "N").put(6, "20190601").put(14, "00000000").put(22, "00")
      .put(25, "000000").put(31, "1111").put(35, "431021111").put(44, "W").put(45, "N")
      .put(46, "0").put(47, "N");
}

inline Rec dbme_v02() {
  return Rec(46)
      .put(0, "DBME").put(4, "N").put(6, "20150601").put(14, "00000000").put(22, "00")
      .put(25, "000000").put(31, "1111").put(35, "431021111").put(44, "W").put(45, "N");
}

inline Rec dbna() { return Rec(125).put(0, "DBNA").put(4, "Mustermann").put(34, "Max"); }

inline Rec dbgb() {
  return Rec(117).put(0, "DBGB").put(4, "Mustermann").put(74, "19850715").put(82, "M").put(83, "Berlin");
}

inline Rec dban() {
  return Rec(133).put(0, "DBAN").put(4, "D").put(7, "10115").put(17, "Berlin").put(51, "Hauptstrasse").put(84, "1");
}

// The whole record: fixed part, DBME, DBNA, DBGB, DBAN.
inline Rec dsme_v04() { return dsme_fixed_v04().append(dbme_v04()).append(dbna()).append(dbgb()).append(dban()); }
// A version-04 DSME with nine errors, one or two per part: VSTR, BBNRVU, SASC
// and KENNZ-UEBERGANG in the fixed part, the family and first name in DBNA,
// birth date and sex in DBGB, the postcode in DBAN.
inline Rec dsme_v04_nine_errors() {
  return dsme_fixed_v04()
      .put(75, "0X").put(77, "1234567X").put(167, "001").put(180, "9")
      .append(dbme_v04())
      .append(dbna().put(4, "Mu  ster").put(34, std::string(30, ' ')))
      .append(dbgb().put(74, "19851315").put(82, "Q"))
      .append(dban().put(7, "1011 ").put(51, "3"));
}
inline Rec dsme_v02() { return dsme_fixed_v02().append(dbme_v02()).append(dbna()).append(dbgb()).append(dban()); }

}  // namespace tvr::testkit

#endif

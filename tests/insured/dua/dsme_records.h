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

// ---- the further blocks, each valid in the reports that may carry it ------------------

// Country of birth: France (129).
inline Rec dbeu() { return Rec(27).put(0, "DBEU").put(4, "129"); }

// An accident insurer (01064065, member numbers of six digits) with its own
// hazard tariff, position "01" (listed from 20160101).
constexpr const char* kUvInsurer = "01064065";

// An entry of versions 02-04 without a reason: insurer, member number, hazard
// tariff, position, earnings; then the working hours in version 02, a blank
// RESERVE in versions 03/04.
inline Rec dbuv_entry(int version = 4) {
  Rec entry = Rec(71).put(3, kUvInsurer).put(18, "123456").put(38, kUvInsurer).put(53, "01").put(61, "001000");
  if (version == 2) entry.put(67, "0040");
  return entry;
}

// DBUV of versions 02-04 with `count` such entries.
inline Rec dbuv(int count = 1, int version = 4) {
  Rec block = Rec(20).put(0, "DBUV").put(4, std::to_string(count));
  for (int i = 0; i < count; ++i) block.append(dbuv_entry(version));
  return block;
}

// DBUV of version 01: insurer, member number, one entry whose position lies in
// the member number (77777777) with earnings and working hours.
inline Rec dbuv_v01() {
  return Rec(41).put(0, "DBUV").put(4, kUvInsurer).put(19, "123456").put(39, "01")
      .append(Rec(33).put(0, kUvInsurer).put(15, "77777777").put(23, "001000").put(29, "0040"));
}

// Miners' health insurance "K" (the report's BBNRVU begins 980).
inline Rec dbks() { return Rec(220).put(0, "DBKS").put(4, "K"); }
inline Rec dbsv() { return Rec(5).put(0, "DBSVJ"); }
// Assignment of an insurance number: reason 01, area 00, no number.
inline Rec dbvr() { return Rec(20).put(0, "DBVR").put(4, "01").put(6, "00"); }
inline Rec dbrg() { return Rec(208).put(0, "DBRG").put(206, "01"); }
// Immediate report, no cancellation, from the processing day.
inline Rec dbso(const std::string& begin = "20190615") { return Rec(13).put(0, "DBSON").put(5, begin); }

// ---- whole reports carrying the further blocks ------------------------------------------

inline constexpr const char* kReportVsnr = "65150785M012";  // the VSNR of the person of DBGB

// A health insurer's report (SenderKind 4) of version 04 with a VSNR, the GD
// and the flags ME NA GB AN EU UV KS SV VR RG.
inline Rec dsme_fixed_v04_kv(const char* gd, const char* flags) {
  return dsme_fixed_v04().put(63, kReportVsnr).put(165, gd).put(170, flags);
}

// The annual report of the accident insurance (GD 92, SenderKind 3), version
// 04: DBME for the calendar year of `year`, DBUV with `count` entries.
inline Rec dbme_gd92(const std::string& year = "2018") {
  return Rec(147)
      .put(0, "DBME").put(4, "N").put(5, "0").put(6, year + "0101").put(14, year + "1231").put(22, "00")
      .put(25, "000000").put(31, "0000").put(45, "N").put(46, "0");
}
inline Rec dsme_gd92(int count = 1, const std::string& year = "2018") {
  return dsme_fixed_v04_kv("92", "JNNNNJNNNN").put(162, "000").append(dbme_gd92(year)).append(dbuv(count));
}

// A deregistration (GD 30, SenderKind 3) of version 01, created and checked on
// 20100615, with DBME and DBUV of version 01.
inline constexpr const char* kV01Date = "20100615120000";
inline Rec dsme_gd30_v01() {
  return dsme_fixed_v02()
      .put(39, "01").put(41, "20100615080000000000").put(188, " ")
      .put(63, kReportVsnr).put(165, "30").put(170, "JNNNNJNNNN")
      .append(dbme_v02().put(6, "20100101").put(14, "20100531").put(25, "012000"))
      .append(dbuv_v01());
}

// A health insurer's request for an insurance number (GD 99, SenderKind 4)
// with the person's name, birth, address, country of birth and DBVR.
inline Rec dsme_gd99() {
  return dsme_fixed_v04_kv("99", "NJJJJNNNJN").put(167, "129")
      .append(dbna()).append(dbgb()).append(dban()).append(dbeu()).append(dbvr());
}

// A health insurer's registration (GD 10, SenderKind 4) with DBKS.
inline Rec dsme_with_dbks() {
  return dsme_fixed_v04_kv("10", "JJNJNNJNNN").append(dbme_v04()).append(dbna()).append(dban()).append(dbks());
}

// A health insurer's report of a social-insurance card (GD 90, SenderKind 4).
inline Rec dsme_with_dbsv() {
  return dsme_fixed_v04_kv("90", "NJNJNNNJNN").append(dbna()).append(dban()).append(dbsv());
}

// A reply on marginal employment (GD 80, SenderKind 5).
inline Rec dsme_with_dbrg() { return dsme_fixed_v04_kv("80", "NNNNNNNNNJ").append(dbrg()); }

// An employer's immediate report (GD 20, SenderKind 15) to the pension
// insurance's acceptance office, with name, birth, address and DBSO.
inline Rec dsme_gd20() {
  return dsme_fixed_v04().put(24, "66667777").put(165, "20").put(170, "NJJJNNNNNN").put(183, "J")
      .append(dbna()).append(dbgb()).append(dban()).append(dbso());
}

// The whole record: fixed part, DBME, DBNA, DBGB, DBAN.
inline Rec dsme_v04() { return dsme_fixed_v04().append(dbme_v04()).append(dbna()).append(dbgb()).append(dban()); }
inline Rec dsme_v02() { return dsme_fixed_v02().append(dbme_v02()).append(dbna()).append(dbgb()).append(dban()); }

}  // namespace tvr::testkit

#endif

// The DSKK suites' records and runner (described in dskk_cases.h).
#include "insured/dua/dskk_cases.h"

namespace tvr::testkit::dua_dskk {

// Builds the 190-byte fixed part by writing fields at their offsets. The header runs from 0
// (KENNUNG, then VERFAHREN at 4, sender at 9), with the receiver at 24, version at 39 and the
// 20-digit creation at 41. From 61 come FEHLER-KZ, FEHLER-ANZAHL, the VSNR at 63 and the report
// code at 75, then BBNR-AG at 112, GD at 165 and the seven marks at 170.
Rec dskk_fixed(const char* version, const char* marks, const char* created) {
  return Rec(190)
      .put(0, "DSKKDEUEV12345671")
      .put(24, "66667777")
      .put(39, version)
      .put(41, created)
      .put(61, "0065150785M51310")
      .put(112, "12345671")
      .put(165, "01")
      .put(170, marks);
}

// Every such block is 22 bytes: the four-byte id, "N1", a start date and an all-zero end. Passing
// "DBMS" gives that block in the same layout.
Rec dbmm(const char* id) {
  return Rec(id).append(
      "N1"
      "20190101"
      "00000000");
}

// Writes only the first 40 bytes of the 95. The start date sits at 24, which dskk_v01_old
// rewrites.
Rec dbgz() {
  return Rec(95).put(0,
                     "DBGZN1"
                     "000100"
                     "000000"
                     "15"
                     "    "
                     "20190101"
                     "00000000");
}

// The six seven-digit numbers end at 47, so the start date sits at 47 and the end at 55, followed
// by the area and "15".
Rec dbbg() {
  return Rec(95).put(0,
                     "DBBGN"
                     "0000100"
                     "0000200"
                     "0000300"
                     "0000400"
                     "0000500"
                     "0000600"
                     "20190101"
                     "00000000"
                     "W"
                     "15");
}

Rec dbmm_v02() {
  return Rec(
      "DBMMN1"
      "20190101"
      "20191231");
}

// Overwrites the zero end at 55 with a real end and adds the six flags from 66.
Rec dbbg_v02(const char* flags) { return dbbg().put(55, "20191231").put(66, flags); }

Rec dbbg_old() {
  return Rec(95)
      .put(0,
           "DBBGN1"
           "000001"
           "000002"
           "000003"
           "20120101"
           "00000000")
      .fill(40, 54, '0')
      .put(94, "W");
}

// The blocks follow in the order of their marks at 170 to 176.
Rec dskk_v01() {
  return dskk_fixed("01", "JJJJJJJ")
      .append(dbmm())
      .append(dbmm("DBMS"))
      .append(dbgz())
      .append(dbbg())
      .append(dbna())
      .append(dbgb())
      .append(dban());
}

Rec dskk_v02() { return dskk_fixed("02", "JNNJJNN").append(dbmm_v02()).append(dbbg_v02()).append(dbna()); }

Rec dskk_v01_old() {
  return dskk_fixed("01", "JJJJJJJ", "20120601080000000000")
      .append(Rec("DBMMN1"
                  "20120101"
                  "00000000"))
      .append(Rec("DBMSN1"
                  "20120101"
                  "00000000"))
      .append(dbgz().put(24, "20120101"))
      .append(dbbg_old())
      .append(dbna())
      .append(dbgb())
      .append(dban());
}

// Designated initializers must name these members in the order in which Options declares them.
Options opts(int kind, const char* timestamp, int flags) {
  return Options{.flags = flags, .sender_kind = kind, .timestamp = timestamp};
}

CheckResult check(const Rec& rec, const char* timestamp, int kind, int flags) {
  return run_check(tvr_dtval_dua_dskk, rec, opts(kind, timestamp, flags));
}

// Flags stay 0. The whole record comes from the Case member named fixed.
void run_cases(const std::vector<Case>& cases) {
  expect_codes(cases, [](const Case& c) { return check(c.fixed, c.date.c_str(), c.kind).codes; });
}

// The DBNA mark at index 4 is always J. For example, mark 2 gives "NNJNJNN", which announces DBGZ
// and DBNA. The report code is then written at 75 over the default.
Rec one_block(const char* version, int mark, const Rec& block, const char* report_code) {
  char marks[] = "NNNNJNN";
  marks[mark] = 'J';
  return dskk_fixed(version, marks, "20120101080000000000").put(75, report_code).append(block).append(dbna());
}

}  // namespace tvr::testkit::dua_dskk

/*
 * Builds each shared DXA1 record and its offsets once, on first use, as function-local statics,
 * and runs a table case through tvr_dtval_a1_dxa1 with only the case's date set in the options.
 */
#include "certificates/a1/dxa1_cases.h"

namespace tvr::testkit {

const Rec& dxa1_v01() {
  static const Rec r = a1_dxa1("010100");
  return r;
}
const Rec& dxa1_v02() {
  static const Rec r = a1_dxa1("010200");
  return r;
}
const Rec& dxa1_v03() {
  static const Rec r = a1_dxa1("010300");
  return r;
}
const Rec& dxa1_full() {
  static const Rec r = a1_dxa1("010200", kDxa1AllGroups);
  return r;
}
const Dxa1Offsets& full_offsets() {
  static const Dxa1Offsets o = dxa1_offsets(kDxa1AllGroups);
  return o;
}

Codes run_dxa1_case(const Case& c) {
  Options o;
  o.timestamp = c.date.c_str();
  return run_check(tvr_dtval_a1_dxa1, c.fixed, o).codes;
}

}  // namespace tvr::testkit

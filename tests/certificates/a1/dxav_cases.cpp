/*
 * Builds each shared DXAV record and offset table once, on first call, as a function-local static,
 * and runs a case through tvr_dtval_a1_dxav with only the case's date set as timestamp.
 */
#include "certificates/a1/dxav_cases.h"

namespace tvr::testkit {

const Rec& dxav_v01() {
  static const Rec r = a1_dxav("010100");
  return r;
}
const Rec& dxav_v02() {
  static const Rec r = a1_dxav("010200");
  return r;
}
const Rec& dxav_full() {
  static const Rec r = a1_dxav("010100", kDxavAllGroups);
  return r;
}
const DxavOffsets& dxav_full_offsets() {
  static const DxavOffsets o = dxav_offsets(kDxavAllGroups);
  return o;
}

Codes run_dxav_case(const Case& c) {
  Options o;
  o.timestamp = c.date.c_str();
  return run_check(tvr_dtval_a1_dxav, c.fixed, o).codes;
}

}  // namespace tvr::testkit

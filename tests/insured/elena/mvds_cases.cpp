// The runners of the ELENA MVDS suites (declared in mvds_cases.h), compiled
// once into the test kit.
#include "insured/elena/mvds_cases.h"

#include <string>

#include "tvrdtval.h"

namespace tvr::testkit {

namespace {

Options options_of(const MvdsCall& call) {
  static const std::string summary = elena_vosz().at(4, 49);
  Options o;
  o.sender_kind = call.kind;
  o.timestamp = call.timestamp;
  o.flags = call.flags;
  o.summary = call.summary ? summary.c_str() : nullptr;
  if (call.length != -1) o.length = call.length;
  return o;
}

}  // namespace

CheckResult run_mvds(const Rec& rec, const MvdsCall& call) {
  return run_check(tvr_dtval_elena_mvds, rec, options_of(call));
}

CheckResult run_dsvv(const Rec& rec, MvdsCall call) {
  return run_check(tvr_dtval_elena_dsvv, rec, options_of(call));
}

Codes mvds_case_codes(const Case& c) {
  MvdsCall call;
  call.kind = c.kind;
  call.timestamp = c.date.c_str();
  return run_mvds(with_announced_blocks(c.fixed), call).codes;
}

}  // namespace tvr::testkit

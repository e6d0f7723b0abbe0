// Running one DSME block check on its own bytes with a report's context, for
// the suites of the blocks: the codes it records, in order; and a whole DSME
// through the export.
//
//   DsmeContext c = report_context(4, 20190615);
//   EXPECT_EQ(block_codes([&](CheckState& st) { return check_dua_dbsv(st, b.data(), b.size(), c); }),
//             Codes({"DBSV010"}));
#ifndef TVR_TESTS_DSME_BLOCK_KIT_H
#define TVR_TESTS_DSME_BLOCK_KIT_H

#include <string>

#include "core/frame.h"
#include "insured/dua/dsme.h"
#include "insured/dua/messages.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {

// The context a DSME of the version hands to its blocks on the processing
// date: an employer's report (SenderKind 3) without cancellation.
inline dua::DsmeContext report_context(int version, int date) {
  dua::DsmeContext c;
  c.version = version;
  c.date = date;
  c.created = date;
  c.sender_kind = 3;
  c.bbnrvu = 12345671;
  c.bbnrvu_prefix = 123;
  c.persgr = 101;
  c.gd = 10;
  return c;
}

// The codes a block check recorded, in order (the first 7 characters of each text).
template <typename Check>
Codes block_codes(Check check, int flags = 0) {
  CheckState st{};
  st.flags = flags;
  check(st);
  Codes codes;
  for (int i = 0; i < st.count; ++i) codes.push_back(std::string(dua::kMessages.text(st.errors[i]), 7));
  return codes;
}

// A whole DSME through the export, as a caller runs it.
inline CheckResult run_dsme(const Rec& rec, int sender_kind, const char* timestamp, int flags = 0) {
  Options o;
  o.sender_kind = sender_kind;
  o.timestamp = timestamp;
  o.flags = flags;
  return run_check(tvr_dtval_dua_dsme, rec, o);
}

}  // namespace tvr::testkit

#endif

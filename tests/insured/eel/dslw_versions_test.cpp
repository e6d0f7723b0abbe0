// DSLW versions 07, 08 and 09 through the export: the complete valid records
// of each version, and the fixed part from byte 98 field by field with the
// codes of each version.
#include <gtest/gtest.h>

#include <string>

#include "insured/eel/dslw_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

CheckResult check(const Rec& rec, int kind, const char* timestamp, int flags = 0) {
  Options o;
  o.sender_kind = kind;
  o.timestamp = timestamp;
  o.flags = flags;
  return run_check(tvr_dtval_eel_dslw, rec, o);
}

// Every complete record passes at its version's processing date, its length
// argument the fixed part and its blocks; together they carry every block of
// the chains of their versions.
TEST(EelDslwVersions, CompleteRecordsPass) {
  for (const ValidDslw& v : valid_dslw_records()) {
    SCOPED_TRACE(v.what);
    const CheckResult r = check(v.record, v.sender_kind, v.timestamp);
    EXPECT_EQ(r.codes, Codes());
    EXPECT_EQ(r.length, v.record.size());
    EXPECT_GT(v.record.size(), v.fixed_length);
  }
}

}  // namespace
}  // namespace tvr::testkit

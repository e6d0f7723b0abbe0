// DBEU, DBKS, DBSV, DBVR, DBRG and DBSO: whole reports through the export,
// then the rules of each block one by one, in their order.
#include <gtest/gtest.h>

#include <string>

#include "insured/dua/dsme_block_kit.h"
#include "insured/dua/dsme_records.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

CheckResult run_dsme(const Rec& rec, int kind, const char* timestamp = kDsmeDate, int flags = 0) {
  Options o;
  o.sender_kind = kind;
  o.timestamp = timestamp;
  o.flags = flags;
  return run_check(tvr_dtval_dua_dsme, rec, o);
}

TEST(DuaInsuranceFacts, ValidReportsPassWithTheirFullLength) {
  struct Case {
    const char* what;
    Rec rec;
    int kind;
  };
  const Case cases[] = {
      {"GD 99 with DBEU and DBVR", dsme_gd99(), 4},
      {"GD 10 with DBKS", dsme_with_dbks(), 4},
      {"GD 90 with DBSV", dsme_with_dbsv(), 4},
      {"GD 80 with DBRG", dsme_with_dbrg(), 5},
      {"GD 20 with DBSO", dsme_gd20(), 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CheckResult r = run_dsme(c.rec, c.kind);
    EXPECT_EQ(r.codes, Codes());
    EXPECT_EQ(r.length, c.rec.size());
  }
}

}  // namespace
}  // namespace tvr::testkit

// DBKV, DBBF and DBBM: whole reports through the export, then the rules of
// each block one by one, in their order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "insured/dua/dsme_records.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

TEST(DuaKvBlocks, ValidReportsPassWithTheirFullLength) {
  struct Case {
    const char* what;
    Rec rec;
    int kind;
    const char* timestamp;
  };
  const Case cases[] = {
      {"GD 58, version 04, long DBKV", dsme_gd58_v04(), 4, kDsmeDate},
      {"GD 58, version 02, short DBKV in 2013", dsme_gd58_v02(20130615), 3, "20130615120000"},
      {"GD 58, version 02, long DBKV in 2015", dsme_gd58_v02(20150615), 3, "20150615120000"},
      {"version 03 with DBBF of two entries", dsme_v03_with_dbbf(2), 4, kV03Date},
      {"version 04 with DBKS and DBBM", dsme_with_dbbm(), 4, kDsmeDate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CheckResult r = run_dsme(c.rec, c.kind, c.timestamp);
    EXPECT_EQ(r.codes, Codes());
    EXPECT_EQ(r.length, c.rec.size());
  }
}

}  // namespace
}  // namespace tvr::testkit

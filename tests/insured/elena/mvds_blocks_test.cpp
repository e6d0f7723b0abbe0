// The blocks whose values feed each other, through tvr_dtval_elena_mvds:
// valid reports of both versions carrying DBEN, DBFZ, DBSE, DBSB and DBKE,
// AVBEG from DBEN and the kind from DBSE reaching DBKE, and the block codes
// in the record's error order.
#include <gtest/gtest.h>

#include <string>

#include "insured/elena/mvds_cases.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// A report of version 01 on 20100630 for June 2010 with DBEN, the person
// blocks, DBAG, DBSE and DBKE; before 20100701 DBKE's AVENLZ is a digit.
constexpr MvdsCall kJune2010{.timestamp = "20100630120000"};
Rec early_report(const Rec& dben, const Rec& dbse, const Rec& dbke) {
  return Rec(mvds_fixed_v01())
      .put(41, "20100630080000000000")
      .put(171, "20100601")
      .put(179, "30")
      .put(224, "J")
      .put(230, "J")
      .append(dben)
      .append(elena_dbna())
      .append(elena_dbgb())
      .append(elena_dban())
      .append(elena_dbag(1))
      .append(dbse)
      .append(dbke);
}
Rec early_dbke() { return with(elena_dbke(1), 457, "2"); }

TEST(ElenaMvdsBlocks, ValidReportsCarryEveryBlock) {
  // Version 02 with every block but DBKE (which takes GD 69 in version 02).
  Rec rec = with_announced_blocks(Rec(mvds_fixed_v02()).put(217, "JJJJJJJJJJJJJN"));
  CheckResult r = run_mvds(rec);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, rec.size());
  // Version 02 with GD 69: DBKE, without DBEN and DBAG.
  rec = with_announced_blocks(Rec(mvds_fixed_v02()).put(165, "69").put(217, "NJJJNNNNNNNNNJ"));
  r = run_mvds(rec);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, 245 + 125 + 117 + 133 + 153);
  // Version 01 before 20100701.
  EXPECT_EQ(run_mvds(early_report(elena_dben(1), elena_dbse(), early_dbke()), kJune2010).codes, Codes());
}

TEST(ElenaMvdsBlocks, DbenAndDbseHandTheirValuesToDbke) {
  // AVKUEAM 20050301 lies before DBEN's AVBEG 20050401 (judged before 20100701).
  const Rec notice_early = with(early_dbke(), 39, "20050301");
  EXPECT_EQ(run_mvds(early_report(elena_dben(1), elena_dbse(), notice_early), kJune2010).codes,
            Codes({"DBKE082"}));
  EXPECT_EQ(run_mvds(early_report(with(elena_dben(1), 4, "20050201"), elena_dbse(), notice_early), kJune2010).codes,
            Codes());
  // A DBEN whose AVBEG is no date hands -1 on: nothing to compare with.
  EXPECT_EQ(run_mvds(early_report(with(elena_dben(1), 4, "20050231"), elena_dbse(), notice_early), kJune2010).codes,
            Codes({"DBEN012"}));
  // DBSE's last valid kind 7 needs ABFGEZ before 20100701.
  const Rec no_abfgez = with(early_dbke(), 521, " ");
  EXPECT_EQ(run_mvds(early_report(elena_dben(1), elena_dbse(), no_abfgez), kJune2010).codes, Codes());
  EXPECT_EQ(run_mvds(early_report(elena_dben(1), with(elena_dbse(), 17, "07"), no_abfgez), kJune2010).codes,
            Codes({"DBKE353"}));
}

TEST(ElenaMvdsBlocks, BlockCodesInTheRecordsOrder) {
  const Rec rec = early_report(with(elena_dben(1), 12, "X"), with(elena_dbse(), 17, "08"), with(early_dbke(), 12, "X"));
  EXPECT_EQ(run_mvds(with(rec, 231, "X"), kJune2010).codes, Codes({"MVDS901", "DBEN020", "DBSE050", "DBKE010"}));
}

}  // namespace
}  // namespace tvr::testkit

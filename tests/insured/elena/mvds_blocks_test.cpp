// The blocks whose values feed each other, through tvr_dtval_elena_mvds:
// valid reports of both versions carrying DBEN, DBFZ, DBSE, DBSB and DBKE,
// AVBEG from DBEN and the kind from DBSE reaching DBKE, DBKE's rules that
// compare with its AVEND, and the block codes in the record's error order.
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

// DBKE compares AVLETZTRL and, before 20100701, the notice date with AVEND
// only when AVEND is a date: one that is no date (zeros too) records DBKE022
// alone.
TEST(ElenaMvdsBlocks, DbkeComparesWithAvendOnlyWhenItIsADate) {
  // A version 02 report on GD 69 whose DBKE (at 620) holds AVLETZTRL 201102.
  const auto notice_report = [](const char* avend) {
    return with_announced_blocks(Rec(mvds_fixed_v02()).put(165, "69").put(217, "NJJJNNNNNNNNNJ"))
        .put(620 + 4, avend);
  };
  // Before 20100701 the notice date, here 20110301, lies on or before AVEND.
  const auto early_notice = [](const char* avend) {
    return early_report(elena_dben(1), elena_dbse(), with(with(early_dbke(), 39, "20110301"), 4, avend));
  };
  const struct {
    const char* what;
    Rec rec;
    MvdsCall call;
    Codes codes;
  } cases[] = {
      {"AVEND with a letter", notice_report("2011022X"), {}, {"DBKE022"}},
      {"AVEND zeros", notice_report("00000000"), {}, {"DBKE022"}},
      {"AVEND in AVLETZTRL's month", notice_report("20110228"), {}, {}},
      {"AVEND before AVLETZTRL's month", notice_report("20110131"), {}, {"DBKE094"}},
      {"AVEND before 2010, a date", notice_report("20091231"), {}, {"DBKE024", "DBKE094"}},
      {"notice after AVEND", early_notice("20110228"), kJune2010, {"DBKE082"}},
      {"notice on AVEND", early_notice("20110301"), kJune2010, {}},
      {"notice, AVEND with a letter", early_notice("2011022X"), kJune2010, {"DBKE022"}},
      {"notice, AVEND zeros", early_notice("00000000"), kJune2010, {"DBKE022"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(run_mvds(c.rec, c.call).codes, c.codes);
  }
}

TEST(ElenaMvdsBlocks, BlockCodesInTheRecordsOrder) {
  const Rec rec = early_report(with(elena_dben(1), 12, "X"), with(elena_dbse(), 17, "08"), with(early_dbke(), 12, "X"));
  EXPECT_EQ(run_mvds(with(rec, 231, "X"), kJune2010).codes, Codes({"MVDS901", "DBEN020", "DBSE050", "DBKE010"}));
}

}  // namespace
}  // namespace tvr::testkit

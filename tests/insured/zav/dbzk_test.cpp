// The DBZK block check of the DSVZ, called directly with the values the DSVZ
// hands it: rule by rule, each on both sides of its processing dates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "insured/zav/dsvz_blocks.h"
#include "insured/zav/zav.h"
#include "insured/zav/zav_records.h"
#include "support/record_kit.h"

namespace tvr::zav {
namespace {

using testkit::Codes;
using testkit::Rec;

// What the DSVZ hands the block: its creation date (ED), MMAN, the states of
// its KVNR and VSNR, its AZVU.
struct FromDsvz {
  int created = 20160104;
  int mman = 1;
  int kvnr = kKvnrNotExamined;
  int vsnr = kVsnrGiven;
  std::string azvu = "RENTE-2016-00001    ";
};

struct Outcome {
  Codes codes;
  int answer;
  int mark;
};

Outcome run(const Rec& block, int date, const FromDsvz& in = {}, int flags = 0) {
  int mark = kNoCancellationMark;
  const testkit::CheckResult r = testkit::run_block_with(
      [&](CheckState& st) {
        return check_zav_dbzk(st, block.data(), block.size(), in.created, in.mman, date, in.kvnr, &mark, in.vsnr,
                              in.azvu.c_str());
      },
      kMessages, testkit::BlockOptions{.flags = flags});
  return {r.codes, r.count, mark};
}

// One line of a table: a block, the processing date, the DSVZ's values, and
// the codes expected in order.
struct DbzkCase {
  const char* what;
  Rec block;
  int date;
  FromDsvz in;
  Codes codes;
};

void expect_cases(const std::vector<DbzkCase>& cases) {
  for (const DbzkCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(run(c.block, c.date, c.in).codes, c.codes);
  }
}

constexpr int kDate = 20160115;

// The valid block with another reason: GD 2 a change (VBAEN after VBBG), GD 3
// and GD 4 an end (VBEN in VBBG's month; GD 3 without an amount).
Rec gd1() { return testkit::zav_dbzk(); }
Rec gd2() { return gd1().put(5, "2").put(23, "20160201"); }
Rec gd3() { return gd1().put(5, "3").put(15, "20160131").put(31, "00000000"); }
Rec gd4() { return gd1().put(5, "4").put(15, "20160131"); }

FromDsvz created(int ed) {
  FromDsvz in;
  in.created = ed;
  return in;
}
FromDsvz with_vsnr(int state) {
  FromDsvz in;
  in.vsnr = state;
  return in;
}

TEST(ZavDbzk, ValidBlocks) {
  for (const Rec& block : {gd1(), gd2(), gd3(), gd4(), gd2().put(4, "J")}) {
    const Outcome o = run(block, kDate);
    EXPECT_EQ(o.codes, Codes()) << block.str();
    EXPECT_EQ(o.answer, 0);
    EXPECT_EQ(o.mark, block.at(4, 1) == "J" ? 1 : 0);
  }
}

TEST(ZavDbzk, LengthKennungAndTheCancellationMark) {
  // No shortened form; the mark is not written after the length error.
  for (const int flags : {0, int{TVR_FLAG_SHORT}}) {
    const Outcome o = run(gd1().resize(90), kDate, {}, flags);
    EXPECT_EQ(o.codes, Codes({"DBZK910"}));
    EXPECT_EQ(o.mark, kNoCancellationMark);
  }
  EXPECT_EQ(run(gd1().put(0, "DBZX"), kDate).codes, Codes({"DBZK001"}));
  // KENNZST: "J" 1, "N" 0, anything else its error and 0.
  EXPECT_EQ(run(gd1().put(4, "J"), kDate).mark, 1);
  const Outcome other = run(gd1().put(4, "X"), kDate);
  EXPECT_EQ(other.codes, Codes({"DBZK010"}));
  EXPECT_EQ(other.mark, 0);
}

TEST(ZavDbzk, ReasonAndKennzst) {
  expect_cases({
      {"GD 6", gd1().put(5, "6"), kDate, {}, {"DBZK020"}},
      {"GD not a digit", gd1().put(5, "X"), kDate, {}, {"DBZK020"}},
      // GD 5 from 20120101; a refused GD counts as 0 (no rule of GD 5 then).
      {"GD 5 in 2011", gd3().put(5, "5").put(7, "20111201").put(15, "00000000"), 20111231, created(20111215),
       {"DBZK020"}},
      {"GD 5 from 2012", gd3().put(5, "5").put(7, "20111201").put(15, "00000000"), 20120101, created(20111215), {}},
      {"GD 5 with VBBG of zeros", gd3().put(5, "5").put(7, "00000000").put(15, "00000000"), kDate, {},
       {"DBZK037"}},
      // A new pension announces the address until 20120630.
      {"GD 1 without MMAN", gd1().put(7, "20120601"), 20120630, {20120615, 0}, {"DSVZ321"}},
      {"GD 1 without MMAN from July 2012", gd1().put(7, "20120601"), 20120701, {20120615, 0}, {}},
      // From 20120701 a cancellation with GD 4 or a VSNR of zeros is refused.
      {"cancellation with GD 4", gd4().put(4, "J"), 20120701, {}, {"DBZK012"}},
      {"cancellation with GD 4 before July 2012", gd4().put(4, "J"), 20120630, {}, {}},
      {"cancellation with a VSNR of zeros", gd1().put(4, "J").put(31, "00000000"), 20120701, with_vsnr(kVsnrZeros),
       {"DBZK012"}},
      {"no cancellation with a VSNR of zeros", gd2().put(31, "00000000"), 20120701, with_vsnr(kVsnrZeros), {}},
      {"KENNZBEIH", gd1().put(6, "X"), kDate, {}, {"DBZK030"}},
  });
}

TEST(ZavDbzk, PensionBegin) {
  expect_cases({
      // VBBG unknown after a format error: a VBAEN before it is not compared.
      {"VBBG not numeric", gd1().put(7, "2016010X").put(23, "20150101"), kDate, {}, {"DBZK035"}},
      {"VBBG no date", gd1().put(7, "20160230").put(23, "20150101"), kDate, {}, {"DBZK037"}},
      {"VBBG known", gd1().put(23, "20150101"), kDate, {}, {"DBZK068"}},
      {"VBBG of zeros with GD 1", gd1().put(7, "00000000"), kDate, {}, {"DBZK037"}},
      {"VBBG of zeros with GD 4", gd4().put(7, "00000000").put(15, "00000000"), kDate, {}, {"DBZK037", "DBZK047"}},
      {"VBBG of zeros with GD 2", gd2().put(7, "00000000"), kDate, {}, {}},
      // From 20100701 the month of VBBG lies at most three months after ED's month.
      {"VBBG four months after ED", gd1().put(7, "20100901"), 20100701, created(20100531), {"DBZK038"}},
      {"VBBG three months after ED", gd1().put(7, "20100801"), 20100701, created(20100531), {}},
      {"cancellation four months after ED", gd1().put(4, "J").put(7, "20100901"), 20100701, created(20100531), {}},
      {"GD 4 four months after ED", gd4().put(7, "20100901").put(15, "20100930"), 20100701, created(20100531), {}},
      {"ED unknown", gd1().put(7, "20100901"), 20100701, created(-1), {}},
      // Before 20100701: not in a later year than ED.
      {"VBBG in the next year", gd1().put(7, "20110101"), 20100630, created(20100531), {"DBZK038"}},
      {"VBBG in ED's year", gd1().put(7, "20101201"), 20100630, created(20100531), {}},
  });
}

TEST(ZavDbzk, PensionEnd) {
  expect_cases({
      {"VBEN not numeric", gd1().put(15, "2016013X"), kDate, {}, {"DBZK045"}},
      // Not a valid date: VBEN is unknown and not compared with VBBG.
      {"VBEN no date", gd3().put(15, "20100230"), kDate, {}, {"DBZK047"}},
      {"VBEN of zeros with GD 3", gd3().put(15, "00000000"), kDate, {}, {"DBZK047"}},
      {"VBEN before VBBG", gd3().put(15, "20151231"), kDate, {}, {"DBZK048"}},
      {"GD 4 ends in another month", gd4().put(15, "20160201"), kDate, {}, {"DBZK052"}},
      {"cancelled GD 4 in another month", gd4().put(4, "J").put(7, "20120101").put(15, "20120201"), 20120630,
       created(20120104), {}},
      {"GD 4 in another month before July 2010", gd4().put(7, "20100101").put(15, "20100201").put(31, "00000000"),
       20100630,
       created(20100104), {}},
      // A new pension or a change has no end (GD 1 only before 20100701).
      {"VBEN with GD 1", gd1().put(15, "20160131"), kDate, {}, {"DBZK049"}},
      {"VBEN with GD 2", gd2().put(15, "20160331"), kDate, {}, {"DBZK049"}},
      {"cancelled VBEN with GD 1", gd1().put(4, "J").put(15, "20160131"), kDate, {}, {}},
      {"VBEN with GD 2 before July 2010", gd2().put(7, "20100101").put(15, "20100331").put(23, "20100201"),
       20100630, created(20100104), {}},
      {"VBEN with GD 1 before July 2010", gd1().put(7, "20100101").put(15, "20100131"), 20100630,
       created(20100104), {"DBZK049"}},
  });
}

TEST(ZavDbzk, PensionChange) {
  expect_cases({
      {"VBAEN not numeric", gd2().put(23, "2016020X"), kDate, {}, {"DBZK065"}},
      {"VBAEN no date", gd2().put(23, "20160230"), kDate, {}, {"DBZK067"}},
      {"VBAEN of zeros with GD 2", gd2().put(23, "00000000"), kDate, {}, {"DBZK069"}},
      {"VBAEN with GD 4", gd4().put(23, "20160115"), kDate, {}, {"DBZK060"}},
      // Equal to VBBG: refused from 20100701, accepted before.
      {"VBAEN equal to VBBG", gd2().put(7, "20100101").put(23, "20100101"), 20100701, created(20100104),
       {"DBZK068"}},
      {"VBAEN equal to VBBG before July 2010", gd2().put(7, "20100101").put(23, "20100101"), 20100630,
       created(20100104), {}},
      {"VBAEN before VBBG before July 2010", gd2().put(7, "20100101").put(23, "20091231"), 20100630,
       created(20100104), {"DBZK068"}},
  });
}

// A report with a date from 2013 on: the DSVZ's VSNR (blank only with GD 1
// and 5) and its AZVU (reference characters only).
TEST(ZavDbzk, VsnrAndAzvuOfReportsFrom2013) {
  FromDsvz blank_vsnr = with_vsnr(kVsnrBlank);
  FromDsvz bad_azvu;
  bad_azvu.azvu = "RENTE#2016          ";
  expect_cases({
      {"GD 2 with a blank VSNR", gd2(), kDate, blank_vsnr, {"DSVZ400"}},
      {"GD 1 with a blank VSNR", gd1(), kDate, blank_vsnr, {}},
      {"VBEN from 2013", gd3().put(7, "20121201").put(15, "20130101"), kDate, blank_vsnr, {"DSVZ400"}},
      {"dates before 2013", gd2().put(7, "20121101").put(23, "20121231"), kDate, blank_vsnr, {}},
      {"AZVU", gd1(), kDate, bad_azvu, {"DSVZ150"}},
      {"AZVU, dates before 2013", gd1().put(7, "20121201"), kDate, bad_azvu, {}},
      {"both", gd2(), kDate, [&] { FromDsvz in = blank_vsnr; in.azvu = bad_azvu.azvu; return in; }(),
       {"DSVZ400", "DSVZ150"}},
  });
}

TEST(ZavDbzk, PensionAmount) {
  expect_cases({
      // Not numeric: unknown, so the rule of a capital payment's period
      // from 2017 takes it as an amount.
      {"VBBETR not numeric", gd1().put(31, "0005000X"), kDate, {}, {"DBZK070"}},
      {"VBBETR with GD 3", gd3().put(31, "00000001"), kDate, {}, {"DBZK072"}},
      {"VBBETR with GD 4", gd4(), 20100701, created(20160104), {}},
      {"VBBETR with GD 4 before July 2010", gd4().put(7, "20100101").put(15, "20100131"), 20100630,
       created(20100104), {"DBZK072"}},
  });
}

TEST(ZavDbzk, CapitalPaymentDates) {
  // A capital payment of 100.00 with its date and period, no pension amount;
  // and the pension with a capital payment's dates but no amount.
  const Rec capital = gd1().put(31, "00000000").put(39, "20160101" "20160101" "20161231").put(63, "000000010000");
  const Rec period = gd1().put(39, "20160101" "20160101" "20161231");
  expect_cases({
      {"capital payment", capital, kDate, {}, {}},
      {"KAPAUSBG not numeric", Rec(capital).put(39, "2016010X"), kDate, {}, {"DBZK085", "DBZK080"}},
      {"KAPAUSBG no date", Rec(capital).put(39, "20160230"), kDate, {}, {"DBZK087"}},
      {"KAPZRBG not numeric", Rec(capital).put(47, "2016010X"), kDate, {}, {"DBZK095"}},
      {"KAPZRBG no date", Rec(capital).put(47, "20160230"), kDate, {}, {"DBZK097"}},
      {"KAPZREN not numeric", Rec(capital).put(55, "2016123X"), kDate, {}, {"DBZK105"}},
      {"KAPZREN no date", Rec(capital).put(55, "20161232"), kDate, {}, {"DBZK107"}},
      {"KAPZREN of zeros", Rec(capital).put(55, "00000000"), kDate, {}, {"DBZK100"}},
      {"KAPZREN of zeros without KAPZRBG", Rec(capital).put(47, "00000000").put(55, "00000000"), kDate, {},
       {"DBZK090"}},
      // GD 2, 3 and 5 keep the capital fields initial from 20100701 (GD 4
      // before), unless the report is a cancellation.
      {"capital dates with GD 2", gd2().put(39, "20160101" "20160101" "20161231"), kDate, {},
       {"DBZK082", "DBZK092", "DBZK102"}},
      {"cancelled, with GD 2", gd2().put(4, "J").put(39, "20160101" "20160101" "20161231"), kDate, {}, {}},
      {"capital dates with GD 4 before July 2010",
       gd4().put(7, "20100101").put(15, "20100131").put(31, "00000000").put(39, "20100101" "20100101" "20100131"),
       20100630, created(20100104), {"DBZK082", "DBZK092", "DBZK102", "DBZK112"}},
      // From 2017 a capital payment's period goes with no pension amount (an
      // unknown amount counts as one).
      {"period and pension from 2017", period, 20170101, {}, {"DBZK094"}},
      {"period and unknown pension from 2017", Rec(period).put(31, "0005000X"), 20170101, {},
       {"DBZK070", "DBZK094"}},
      {"period and pension in 2016", period, 20161231, {}, {}},
      {"capital payment from 2017", capital, 20170101, {}, {}},
  });
}

TEST(ZavDbzk, CapitalAmount) {
  const Rec capital = gd1().put(31, "00000000").put(39, "20160101" "20160101" "20161231").put(63, "000000010000");
  FromDsvz zeros_kvnr;
  zeros_kvnr.kvnr = kKvnrZeros;
  expect_cases({
      {"KAPBETR not numeric ends its rules", gd1().put(31, "00000000").put(63, "00000001000X"), kDate, {},
       {"DBZK110"}},
      // Above 2^32: still an amount, read in 64 bits.
      {"KAPBETR above 2^32", Rec(capital).put(63, "004294967296"), kDate, {}, {}},
      {"KAPBETR 0 with a KAPAUSBG date", gd1().put(7, "20100101").put(31, "00000000").put(39, "20100101"), 20100630,
       created(20100104), {"DBZK112"}},
      {"capital without its dates", gd1().put(63, "000000010000"), 20120701, {}, {"DBZK080", "DBZK090", "DBZK071"}},
      {"capital with GD 1 before July 2010", Rec(capital).put(7, "20100101").put(39, "20100101" "20100101"),
       20100630, created(20100104), {"DBZK071"}},
      {"capital with GD 4 before July 2010",
       gd4().put(7, "20100101").put(15, "20100131").put(31, "00000000").put(63, "000000010000"), 20100630,
       created(20100104), {"DBZK080", "DBZK090", "DBZK115"}},
      {"capital with GD 2", gd2().put(31, "00000000").put(63, "000000010000"), kDate, {},
       {"DBZK080", "DBZK090", "DBZK115"}},
      // From 20100701: a capital payment, or the zeros marker (KVNR of zeros
      // until 20120630, VSNR of zeros from then), goes with no pension
      // amount; otherwise GD 1, 2 and 4 need one.
      {"capital and pension", Rec(capital).put(31, "00050000"), kDate, {}, {"DBZK071"}},
      {"no pension with GD 1", gd1().put(31, "00000000"), kDate, {}, {"DBZK071"}},
      {"no pension with GD 4", gd4().put(31, "00000000"), kDate, {}, {"DBZK071"}},
      {"VSNR of zeros and pension", gd1(), 20120701, with_vsnr(kVsnrZeros), {"DBZK071"}},
      {"VSNR of zeros without pension", gd1().put(31, "00000000"), 20120701, with_vsnr(kVsnrZeros), {}},
      {"KVNR of zeros and pension", gd1().put(7, "20120601"), 20120630, zeros_kvnr, {"DBZK071"}},
      {"KVNR of zeros from July 2012", gd1().put(7, "20120601"), 20120701, zeros_kvnr, {}},
  });
}

TEST(ZavDbzk, Contributions) {
  expect_cases({
      {"BEITRKV not numeric", gd1().put(75, "0000000X"), kDate, {}, {"DBZK120"}},
      {"BEITRPV not numeric", gd1().put(83, "0000000X"), kDate, {}, {"DBZK130"}},
      {"contributions with GD 1", gd1().put(75, "00001000" "00000200"), kDate, {}, {"DBZK122", "DBZK132"}},
      {"contributions with GD 4", gd4().put(75, "00001000" "00000200"), kDate, {}, {}},
      {"contributions in 2011", gd1().put(7, "20111201").put(75, "00001000" "00000200"), 20111231,
       created(20111215), {}},
  });
}

TEST(ZavDbzk, TheNinthErrorEndsTheBlock) {
  const Rec faulty = Rec(91).put(0, "DBZXXXX").put(7, std::string(84, 'X'));
  const Outcome o = run(faulty, kDate);
  EXPECT_EQ(o.answer, 9);
  EXPECT_EQ(o.codes, Codes({"DBZK001", "DBZK010", "DBZK020", "DBZK030", "DBZK035", "DBZK045", "DBZK065", "DBZK070",
                            "DBZK085"}));
}

}  // namespace
}  // namespace tvr::zav

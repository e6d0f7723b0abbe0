// The DBKZ block check of the DSVZ, called directly with the values the DSVZ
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

constexpr int kDate = 20160115;
constexpr int kBbnrkk = 47110002;  // the DSVZ's health insurer

struct Outcome {
  Codes codes;
  int answer;
  int mark;
};

// The block checked as the DSVZ of `version` calls it; the cancellation mark
// starts as `mark`.
Outcome run(const Rec& block, int date, int version = 1, int mark = kNoCancellationMark, int bbnrkk = kBbnrkk,
            int flags = 0) {
  const testkit::CheckResult r = testkit::run_block_with(
      [&](CheckState& st) { return check_zav_dbkz(st, block.data(), block.size(), bbnrkk, date, version, &mark); },
      kMessages, testkit::BlockOptions{.flags = flags});
  return {r.codes, r.count, mark};
}

struct DbkzCase {
  const char* what;
  Rec block;
  int date;
  Codes codes;
};

void expect_cases(const std::vector<DbkzCase>& cases, int version = 1) {
  for (const DbkzCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(run(c.block, c.date, version).codes, c.codes);
  }
}

// The valid block of a new pension (GD 1), of a change of the duty to pay
// (GD 2, dated by ABFAEN), and of a change of health insurer (GD 6, no duty to
// pay, the new insurer 12345671 from 20160201).
Rec gd1() { return testkit::zav_dbkz(); }
Rec gd2() { return gd1().put(5, "2").put(7, "00000000").put(23, "20160201"); }
Rec gd6() {
  return Rec(60).put(0, "DBKZN60").put(7, "00000000" "20160131" "00000000").put(31, "0000" "0" "0000000")
      .put(45, "12345671");
}

TEST(ZavDbkz, ValidBlocks) {
  for (const Rec& block : {gd1(), gd2(), gd6(), gd1().put(4, "J")}) {
    const Outcome o = run(block, kDate);
    EXPECT_EQ(o.codes, Codes()) << block.str();
    EXPECT_EQ(o.answer, 0);
    EXPECT_EQ(o.mark, block.at(4, 1) == "J" ? 1 : 0);
  }
}

TEST(ZavDbkz, LengthKennungAndTheCancellationMark) {
  // Under RecordFlags 1 the block may end after byte 42: bytes 43 and 44
  // read as blanks and pass, BBNRKKN as blanks.
  EXPECT_EQ(run(gd1().resize(43), 20120101, 1, -1, kBbnrkk, TVR_FLAG_SHORT).codes, Codes());
  EXPECT_EQ(run(gd6().resize(43), 20120101, 1, -1, kBbnrkk, TVR_FLAG_SHORT).codes, Codes());
  const Outcome too_short = run(gd1().resize(42), kDate, 1, -1, kBbnrkk, TVR_FLAG_SHORT);
  EXPECT_EQ(too_short.codes, Codes({"DBKZ910"}));
  EXPECT_EQ(too_short.mark, kNoCancellationMark);
  EXPECT_EQ(run(gd1().resize(59), kDate).codes, Codes({"DBKZ910"}));
  EXPECT_EQ(run(gd1().put(0, "DBKX"), kDate).codes, Codes({"DBKZ001"}));
  // KENNZST: "J" and "N" set the mark, anything else leaves it as it was.
  EXPECT_EQ(run(gd1().put(4, "N"), kDate, 1, 1).mark, 0);
  EXPECT_EQ(run(gd1().put(4, "J"), kDate, 1, 0).mark, 1);
  for (const int before : {-1, 0, 1}) {
    const Outcome o = run(gd1().put(4, "X"), kDate, 1, before);
    EXPECT_EQ(o.codes, Codes({"DBKZ010"}));
    EXPECT_EQ(o.mark, before);
  }
}

TEST(ZavDbkz, ReasonAndDutyToPay) {
  expect_cases({
      // GD 5 from 20120101; a refused GD counts as 0.
      {"GD 5 in 2011", gd1().put(5, "5"), 20111231, {"DBKZ030"}},
      {"GD 5 from 2012", gd1().put(5, "5"), 20120101, {}},
      {"GD 3", gd1().put(5, "3"), 20120101, {"DBKZ030"}},
      {"GD not a digit", gd6().put(5, "X"), kDate, {"DBKZ030", "DBKZ120"}},
      {"KENNZABF 5", gd6().put(6, "5"), kDate, {"DBKZ040"}},
      {"GD 6 with KENNZABF 2", gd6().put(6, "2").put(31, "0146" "1"), kDate, {"DBKZ042"}},
      // GD 1 with no duty to pay: its begin and its maximum amount go with it.
      {"GD 1 with KENNZABF 0", gd1().put(6, "0"), kDate, {"DBKZ045", "DBKZ050", "DBKZ095"}},
      // A refused KENNZABF counts as 0.
      {"GD 1 with KENNZABF X", gd1().put(6, "X"), 20120630, {"DBKZ040", "DBKZ045"}},
  });
}

TEST(ZavDbkz, DutyDates) {
  expect_cases({
      // ABFBG tests its format first, then the date.
      {"ABFBG not numeric", gd1().put(7, "2016010X"), kDate, {"DBKZ052"}},
      {"ABFBG no date", gd1().put(7, "20160230"), kDate, {"DBKZ050"}},
      // Eight zeros are no date, never an invalid one; from 20120701 GD 1 and
      // 5 with a duty to pay need a begin.
      {"ABFBG of zeros", gd1().put(7, "00000000"), 20120701, {"DBKZ050"}},
      {"ABFBG of zeros before July 2012", gd1().put(7, "00000000"), 20120630, {}},
      {"ABFBG with GD 2", gd2().put(7, "20160101"), 20120701, {"DBKZ050"}},
      {"ABFBG with GD 2 before July 2012", gd2().put(7, "20120101"), 20120630, {"DBKZ050"}},
      {"ABFBG with GD 5", gd1().put(5, "5"), 20120701, {}},
      {"ABFBG with a refused GD", gd1().put(5, "3"), 20120701, {"DBKZ030"}},
      {"ABFEN not numeric", gd6().put(15, "2016013X"), kDate, {"DBKZ055"}},
      {"ABFEN no date", gd6().put(15, "20160230"), kDate, {"DBKZ060"}},
      {"ABFEN with GD 1", gd1().put(15, "20161231"), kDate, {"DBKZ060"}},
      {"ABFAEN not numeric", gd2().put(23, "2016020X"), kDate, {"DBKZ062"}},
      {"ABFAEN no date", gd2().put(23, "20160230"), kDate, {"DBKZ065"}},
      {"ABFAEN of zeros with GD 2", gd2().put(23, "00000000"), 20120701, {"DBKZ065"}},
      {"ABFAEN of zeros with GD 2 before July 2012", gd2().put(23, "00000000"), 20120630, {}},
      {"ABFAEN with GD 1", gd1().put(23, "20160201"), kDate, {"DBKZ065"}},
  });
}

TEST(ZavDbkz, RateAndIndicators) {
  expect_cases({
      {"BYSATZ not numeric", gd1().put(31, "01A6"), kDate, {"DBKZ070"}},
      // A payer of contributions has a rate: with GD 1 before 20120701,
      // whatever the GD from then on.
      {"BYSATZ 0 with GD 1", gd1().put(31, "0000"), 20120630, {"DBKZ075"}},
      {"BYSATZ 0 with GD 2 before July 2012", gd2().put(31, "0000"), 20120630, {}},
      {"BYSATZ 0 with GD 2", gd2().put(31, "0000"), 20120701, {"DBKZ075"}},
      {"BYSATZ 0 without a duty to pay", gd6(), 20120701, {}},
      {"KENNZMFB not numeric", gd1().put(35, "X"), kDate, {"DBKZ080"}},
      {"KENNZMFB 7", gd1().put(35, "7"), kDate, {"DBKZ085"}},
      {"KENNZMFB 0 with a duty to pay", gd1().put(35, "0"), kDate, {"DBKZ085"}},
      {"KENNZMFB 3", gd1().put(35, "3"), kDate, {}},
      // Byte 43: KENNZANPZ before 20120101, a reserve from then on.
      {"KENNZANPZ J with a duty to pay", gd1().put(43, "J"), 20111231, {}},
      {"KENNZANPZ N without a duty to pay", gd6().put(43, "N"), 20111231, {"DBKZ100"}},
      {"KENNZANPZ X", gd1().put(43, "X"), 20111231, {"DBKZ102"}},
      {"byte 43 from 2012", gd1().put(43, "J"), 20120101, {"DBKZ103"}},
      {"KENNZAEN X", gd1().put(44, "X"), kDate, {"DBKZ110"}},
      {"KENNZAEN J", gd1().put(44, "J"), kDate, {}},
      {"KENNZAEN with GD 6", gd6().put(44, "J"), kDate, {"DBKZ115"}},
      // "N" is refused from 20120101 for a duty beginning or changing from 2012 on.
      {"KENNZAEN N", gd1().put(44, "N"), kDate, {"DBKZ117"}},
      {"KENNZAEN N, changed from 2012", gd2().put(23, "20120101").put(44, "N"), 20120701, {"DBKZ117"}},
      {"KENNZAEN N, begun in 2011", gd1().put(7, "20111201").put(44, "N"), kDate, {}},
      {"KENNZAEN N in 2011", gd1().put(44, "N"), 20111231, {}},
  });
}

// BYSATZ belongs to version 01: a block of a later version is not tested there.
TEST(ZavDbkz, RateOnlyInVersion01) {
  expect_cases({{"BYSATZ ABCD", gd1().put(31, "ABCD"), kDate, {}}, {"BYSATZ 0", gd1().put(31, "0000"), kDate, {}}},
               2);
  EXPECT_EQ(run(gd1().put(31, "ABCD"), kDate, 1).codes, Codes({"DBKZ070"}));
}

// VBMAX by period: its three texts.
TEST(ZavDbkz, MaximumAmount) {
  expect_cases({
      {"VBMAX not numeric", gd1().put(36, "00500X0"), kDate, {"DBKZ090"}},
      {"VBMAX 0 with a duty to pay in 2012", gd1().put(6, "3").put(36, "0000000"), 20121231, {"DBKZ095"}},
      {"VBMAX 0 without a duty to pay in 2012", gd6(), 20121231, {}},
      {"VBMAX 0 with GD 1 and a duty to pay", gd1().put(6, "3").put(36, "0000000"), 20150101, {"DBKZ095"}},
      {"VBMAX with GD 6 in 2016", gd6().put(36, "0000100"), 20161231, {"DBKZ095"}},
      {"VBMAX with GD 6 from 2017", gd6().put(36, "0000100"), 20170101, {"DBKZ095"}},
      {"VBMAX 0 with GD 1 from 2017", gd1().put(36, "0000000"), 20170101, {}},
  });
  // The three wordings of the one code.
  const auto text = [](const Rec& block, int date) {
    return testkit::run_block_with(
               [&](CheckState& st) {
                 int mark = -1;
                 return check_zav_dbkz(st, block.data(), block.size(), kBbnrkk, date, 1, &mark);
               },
               kMessages)
        .texts;
  };
  EXPECT_EQ(text(gd1().put(6, "3").put(36, "0000000"), 20121231),
            std::vector<std::string>({"DBKZ095 VBMAX muss bei Beitragsabfuehrungspflicht 2-4 groesser Null sein"}));
  EXPECT_EQ(text(gd1().put(6, "3").put(36, "0000000"), 20150101),
            std::vector<std::string>({"DBKZ095_VBMAX muss bei GD 1 o. 2 u. KENNZABF 2-4 groesser 0, sonst 0"}));
  EXPECT_EQ(text(gd6().put(36, "0000100"), 20170101),
            std::vector<std::string>({"DBKZ095-VBMAX muss bei GD 5 bis 9 mit Grundstellung belegt sein."}));
}

TEST(ZavDbkz, NewHealthInsurer) {
  expect_cases({
      {"BBNRKKN check digit", gd6().put(45, "12345678"), kDate, {"DBKZ120"}},
      {"BBNRKKN not numeric", gd6().put(45, "1234567X"), kDate, {"DBKZ120"}},
      {"BBNRKKN's blanks", gd6().put(53, "X"), kDate, {"DBKZ120"}},
      {"BBNRKKN and its blanks", gd6().put(45, "12345678").put(59, "X"), kDate, {"DBKZ120", "DBKZ120"}},
      {"BBNRKKN blank with GD 6", gd6().put(45, "        "), kDate, {}},
      {"BBNRKKN with GD 1", gd1().put(45, "12345671"), kDate, {"DBKZ120"}},
      {"BBNRKKN's blanks with GD 1", gd1().put(59, "X"), kDate, {"DBKZ120"}},
  });
  // The new health insurer is not the DSVZ's own.
  EXPECT_EQ(run(gd6(), kDate, 1, -1, 12345671).codes, Codes({"DBKZ130"}));
  EXPECT_EQ(run(gd6().put(45, "12345678"), kDate, 1, -1, 12345678).codes, Codes({"DBKZ120", "DBKZ130"}));
  EXPECT_EQ(run(gd6(), kDate, 1, -1, -1).codes, Codes());
}

TEST(ZavDbkz, TheNinthErrorEndsTheBlock) {
  const Rec faulty = Rec(60).put(0, "DBKXXXX").put(7, std::string(38, 'X'));
  const Outcome o = run(faulty, kDate);
  EXPECT_EQ(o.answer, 9);
  EXPECT_EQ(o.codes, Codes({"DBKZ001", "DBKZ010", "DBKZ030", "DBKZ040", "DBKZ052", "DBKZ055", "DBKZ062", "DBKZ070",
                            "DBKZ080"}));
}

}  // namespace
}  // namespace tvr::zav

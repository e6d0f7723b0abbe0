// DBVO, the earlier periods of incapacity, checked on its own: the fifteen
// periods of versions 05 and 06 with their codes by place, the counted
// entries of versions 07 to 09 (the count handed back); and DBAV of version
// 06.
#include <gtest/gtest.h>

#include <string>

#include "insured/eel/dslw_cases.h"
#include "insured/eel/dslw_chain.h"

namespace tvr::testkit {
namespace {

using eel::DslwContext;

CheckResult run_dbvo_v05(const Rec& block, int version = 5) {
  DslwContext c;
  c.version = version;
  return run_block(eel::check_eel_dbvo_v05, block, c, eel::kMessages);
}

// Fifteen periods of ten days each, a year apart, the newest in 2013.
Rec fifteen_periods() {
  Rec block = with(eel_dbvo_v05(2013), 4, "2");
  for (int n = 1; n <= 15; ++n) {
    const std::string year = std::to_string(2014 - n);
    block.put(13 + 16 * (n - 1), year + "0101" + year + "0110");
  }
  return block;
}

TEST(EelDbvo, FifteenPeriods) {
  const Rec base = eel_dbvo_v05(2013);
  const Rec fifteen = fifteen_periods();
  // Period 2 in August, period 1 as given.
  const Rec two = with(base, 29, "2013080120130810");
  const struct {
    Rec block;
    Codes codes;
  } cases[] = {
      {base, {}},
      {fifteen, {}},
      {with(base, 0, "DBVX"), {"DBVO010"}},
      // KZ-AU and AU-AB: zero only with KZ-AU 4.
      {with(base, 4, "5"), {"DBVO020"}},
      {with(base, 4, "400000000"), {}},
      {with(base, 4, "100000000"), {"DBVO031"}},
      {with(base, 4, "X00000000"), {"DBVO020", "DBVO031"}},
      {with(base, 5, "00000000").put(13, "0000000000000000"), {"DBVO031", "DBVO041"}},
      {with(base, 5, "2013123X"), {"DBVO030"}},
      // Every period zero with KZ-AU 2, 3 or 4.
      {with(base, 4, "2").put(13, "0000000000000000"), {}},
      {with(base, 4, "3").put(13, "0000000000000000"), {}},
      // BEGINN-1 zero and BEGINN-2 a date: BEGINN-1 counts as 0 for ENDE-2.
      {with(two, 4, "2").put(13, "0000000000000000"), {"DBVO061", "DBVO074"}},
      {with(two, 4, "2").put(13, "0000000000000000").put(37, "00000000"), {"DBVO061", "DBVO072"}},
      // ENDE-2 equal to BEGINN-1; one day before it.
      {with(two, 37, "20131001"), {"DBVO074"}},
      {with(two, 37, "20130930"), {}},
      {with(two, 37, "20130731"), {"DBVO073"}},
      {with(two, 29, "2013080X"), {"DBVO060"}},
      {with(base, 37, "20130810"), {"DBVO071"}},
      // The first, a middle and the last period.
      {with(base, 21, "00000000"), {"DBVO052"}},
      {with(base, 21, "20130930"), {"DBVO053"}},
      {with(base, 21, "2013101X"), {"DBVO050"}},
      {with(fifteen, 133, "20051231"), {"DBVO193"}},
      {with(fifteen, 133, "2006011X"), {"DBVO190"}},
      {with(fifteen, 93, "2009010X"), {"DBVO140"}},
      {with(fifteen, 165, "20050101"), {"DBVO234"}},
      {with(fifteen, 245, "20000101"), {"DBVO334"}},
      {with(fifteen, 245, "00000000"), {"DBVO332"}},
      {with(fifteen, 221, "0000000000000000"), {"DBVO321", "DBVO334"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.block.str());
    for (const int version : {5, 6}) EXPECT_EQ(run_dbvo_v05(k.block, version).codes, k.codes);
  }
  // The texts that do not follow the pattern stand as published; the others
  // carry their period's number.
  const struct {
    Rec block;
    const char* text;
  } texts[] = {
      {with(base, 21, "00000000"), "DBVO052 ENDE-1 Grundstelunng unzulaessig"},
      {with(base, 21, "20130930"), "DBVO053 ENDE-1 muss groesser gleich Datum BEGINN-1 sein"},
      {with(two, 37, "20131001"), "DBVO074 ENDE-2 muss kleiner  BEGINN-1 sein"},
      {with(fifteen, 93, "2009010X"), "DBVO140 BEGINN-6  ungleich Grundstellung und gueltigem Datum"},
      {with(fifteen, 165, "20050101"), "DBVO234 ENDE-10 muss kleiner BEGINN-9  sein"},
      {with(fifteen, 133, "20051231"), "DBVO193 ENDE-8 muss groesser gleich BEGINN-8 sein"},
      {with(fifteen, 245, "20000101"), "DBVO334 ENDE-15 muss kleiner BEGINN-14 sein"},
      {with(fifteen, 245, "00000000"), "DBVO332 ENDE-15 Grundstellung unzulaessig"},
  };
  for (const auto& k : texts) EXPECT_EQ(run_dbvo_v05(k.block).texts, std::vector<std::string>({k.text}));
}

struct CountedCase {
  Rec block;
  Codes codes;
  int periods;
  int gd = 61;
  int storno = 0;
  int date = 20190615;
};

Codes run_dbvo_v07(int version, const CountedCase& k, int* periods) {
  DslwContext c;
  c.version = version;
  c.gd = k.gd;
  c.storno = k.storno;
  c.date = k.date;
  return block_wordings(run_block_with(
      [&](CheckState& st) { return eel::check_eel_dbvo_v07(st, k.block.data(), k.block.size(), c, periods); },
      eel::kMessages));
}

void expect_cases(int version, const std::vector<CountedCase>& cases) {
  for (const CountedCase& k : cases) {
    SCOPED_TRACE("GD " + std::to_string(k.gd) + " at " + std::to_string(k.date) + ": " + k.block.str());
    int periods = -1;
    EXPECT_EQ(run_dbvo_v07(version, k, &periods), k.codes);
    EXPECT_EQ(periods, k.periods);
  }
}

// The head and the count, the same in versions 07 to 09.
TEST(EelDbvo, HeadAndCount) {
  for (const int version : {7, 8, 9}) {
    SCOPED_TRACE("version " + std::to_string(version));
    const Rec none = eel_dbvo(version, 2015, 0);  // with a cancellation
    const Rec two = eel_dbvo(version, 2015, 2);
    expect_cases(version, {
        {two, {}, 2},
        {none, {}, 0, 61, 1},
        {none, {"DBVO061_minus_"}, 0},
        {none, {"DBVO061_minus_"}, 0, 61, -1},
        {with(two, 22, "0X"), {"DBVO060_minus_"}, 0, 61, 1},
        {with(two, 22, "03"), {"DBVO910_minus_"}, 0},
        {with(none, 0, "DBVX"), {"DBVO010"}, 0, 61, 1},
        {with(none, 4, "3"), {"DBVO020_minus_"}, 0, 61, 1},
        {with(none, 5, "00000000"), {"DBVO030_minus_"}, 0, 61, 1},
        // AU-AB-SV: not with ABGABEGRUND 41, not equal to AU-AB-AG.
        {with(none, 13, "20151201"), {"DBVO043_minus_"}, 0, 61, 1},
        {with(none, 13, "20151201"), {"DBVO042_minus_"}, 0, 41, 1},
        {with(none, 13, "20151130"), {}, 0, 61, 1},
        {with(none, 13, "2015113X"), {"DBVO040_minus_"}, 0, 61, 1},
        // KZ-AK-AU: 0 or 4; 4 not with ABGABEGRUND 41 and only without AU-AB-SV.
        {with(none, 21, "5"), {"DBVO050_minus_"}, 0, 61, 1},
        {with(none, 21, "4"), {}, 0, 61, 1},
        {with(none, 21, "4"), {"DBVO051_minus_"}, 0, 41, 1},
        {with(none, 13, "201511304"), {"DBVO041_minus_"}, 0, 61, 1},
        {with(none, 13, "2015113X4"), {"DBVO040_minus_", "DBVO041_minus_"}, 0, 61, 1},
    });
  }
}

// The entries of versions 07 and 08.
TEST(EelDbvo, EntriesOfVersionsSevenAndEight) {
  for (const int version : {7, 8}) {
    SCOPED_TRACE("version " + std::to_string(version));
    const Rec one = eel_dbvo(version, 2015, 1);  // 1 to 10 October, KZ-AU 1
    const int e = 24;
    expect_cases(version, {
        {with(one, e, "2015100X"), {"DBVO070_minus_"}, 1},
        {with(one, e, "00000000"), {"DBVO071_minus_"}, 1},
        {with(one, e, "20151201"), {"DBVO072_minus_"}, 1},
        {with(one, e + 8, "2015101X"), {"DBVO080_minus_"}, 1},
        {with(one, e + 8, "00000000"), {"DBVO081_minus_", "DBVO083_minus_"}, 1},
        {with(one, e + 8, "20151201"), {"DBVO082_minus_"}, 1},
        {with(one, e + 8, "20150930"), {"DBVO083_minus_"}, 1},
        {with(one, e, "0000000000000000"), {}, 1, 61, 1},
        // KZ-AU: 0 to 5, in version 08 to 8; none with ABGABEGRUND 41; one with 61.
        {with(one, e + 16, "6"), version == 7 ? Codes{"DBVO090_minus_"} : Codes{"DBVO101_minus_"}, 1},
        {with(one, e + 16, "6").put(e + 17, "2015100120151010"),
         version == 7 ? Codes{"DBVO090_minus_"} : Codes{}, 1},
        {with(one, e + 16, "0"), {"DBVO092_minus_"}, 1},
        {with(one, e + 16, "0"), {}, 1, 41},
        {one, {"DBVO091_minus_"}, 1, 41},
        // KZ-AU 8 while KZ-AK-AU is not 4: refused from 20160701.
        {with(one, e + 16, "8"), version == 7 ? Codes{"DBVO090_minus_"} : Codes{"DBVO094_dot_"}, 1, 61, 0, 20160701},
        {with(one, e + 16, "8"), version == 7 ? Codes{"DBVO090_minus_"} : Codes{}, 1, 61, 0, 20160630},
        // TEIL-ANR-AU-BEGINN and -ENDE by KZ-AU.
        {with(one, e + 16, "5"), {"DBVO101_minus_"}, 1},
        {with(one, e + 16, "5").put(e + 17, "2015100120151010"), {}, 1},
        {with(one, e + 17, "20151001"), {"DBVO102_minus_"}, 1},
        {with(one, e + 16, "0").put(e + 17, "2015100120151010"), {"DBVO103_minus_", "DBVO113_minus_"}, 1, 41},
        {with(one, e + 17, "2015100X"), {"DBVO100_minus_"}, 1},
        {with(one, e + 16, "5").put(e + 17, "2015100100000000"), {"DBVO111_minus_"}, 1},
        {with(one, e + 16, "5").put(e + 17, "2015100520151004"), {"DBVO112_minus_"}, 1},
        {with(one, e + 25, "2015101X"), {"DBVO110_minus_"}, 1},
    });
  }
}

// The entries of version 09: the proof of the incapacity, and KZ-AU
// against it and KZ-AK-AU.
TEST(EelDbvo, EntriesOfVersionNine) {
  const Rec one = eel_dbvo(9, 2015, 1);  // 1 to 10 October, KZ-NACHWEIS 1, KZ-AU 1
  const int e = 24;
  expect_cases(9, {
      {one, {}, 1},
      {with(one, e + 8, "2015101X"), {"DBVO074_gt_"}, 1},
      {with(one, e + 8, "00000000"), {"DBVO076_gt_", "DBVO079_gt_"}, 1},
      {with(one, e + 8, "20151201"), {"DBVO078_gt_"}, 1},
      {with(one, e + 8, "20150930"), {"DBVO079_gt_"}, 1},
      // KZ-NACHWEIS.
      {with(one, e + 16, "3"), {"DBVO080_gt_", "DBVO084_gt_"}, 1},
      {with(one, e + 16, "X"), {"DBVO080_gt_"}, 1},
      {with(one, e + 16, "0"), {"DBVO084_gt_"}, 1},
      {with(one, e + 16, "0").put(e + 33, "0"), {}, 1, 41},
      {with(one, e + 33, "0"), {"DBVO082_gt_"}, 1, 41},
      // TEIL-NACHWEIS-AU-BEGINN and -ENDE.
      {with(one, e + 17, "20151005"), {"DBVO087_gt_", "DBVO091_gt_", "DBVO092_gt_"}, 1},
      {with(one, e + 16, "2"), {"DBVO088_gt_"}, 1},
      {with(one, e + 16, "22015100520151006"), {}, 1},
      {with(one, e + 16, "22015100500000000"), {"DBVO091_gt_", "DBVO092_gt_"}, 1},
      {with(one, e + 17, "2015100X"), {"DBVO086_gt_"}, 1},
      {with(one, e + 25, "2015100X"), {"DBVO090_gt_"}, 1},
      {with(one, e + 16, "020151005").put(e + 33, "0"), {"DBVO089_gt_", "DBVO091_gt_", "DBVO092_gt_"}, 1, 41},
      {with(one, e + 16, "0").put(e + 25, "20151006").put(e + 33, "0"), {"DBVO093_gt_"}, 1, 41},
      // KZ-AU: 0, 1, 2, 3 or 5; with ABGABEGRUND 61 zero only with KZ-AK-AU
      // or KZ-NACHWEIS 4, and then nothing else.
      {with(one, e + 33, "4"), {"DBVO094_gt_"}, 1},
      {with(one, e + 33, "X"), {"DBVO094_gt_"}, 1},
      {with(one, e + 33, "0"), {"DBVO096_gt_"}, 1},
      {with(one, e + 16, "4").put(e + 33, "0"), {}, 1},
      {with(one, e + 16, "4"), {"DBVO097_gt_"}, 1},
      {with(one, 21, "4").put(e + 33, "0"), {}, 1},
      {with(one, 21, "4"), {"DBVO097_gt_"}, 1},
      {with(one, e + 16, "0"), {"DBVO095_gt_"}, 1, 41},
      // TEIL-ANR-AU-BEGINN and -ENDE by KZ-AU.
      {with(one, e + 33, "5"), {"DBVO101_gt_"}, 1},
      {with(one, e + 33, "52015100120151010"), {}, 1},
      {with(one, e + 34, "20151001"), {"DBVO102_gt_"}, 1},
      {with(one, e + 16, "0").put(e + 33, "32015100120151010"), {"DBVO095_gt_", "DBVO102_gt_", "DBVO103_gt_",
                                                                    "DBVO113_minus_"}, 1, 41},
  });
}

// DBAV of version 06: GRUNDAV 1 or 2, AU-AB a valid date.
TEST(EelDbav, RequestReasonAndStart) {
  const Rec base = eel_dbav(6, 2013);
  const struct {
    Rec block;
    Codes codes;
  } cases[] = {
      {base, {}},
      {with(base, 4, "2"), {}},
      {with(base, 4, "320150229"), {"DBAV020_", "DBAV030_"}},
      {with(base, 5, "00000000"), {"DBAV030_"}},
      {with(base, 5, "20160229"), {}},
      {with(base, 0, "DBAX"), {"DBAV010"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.block.str());
    DslwContext c;
    c.version = 6;
    EXPECT_EQ(block_wordings(run_block(eel::check_eel_dbav, k.block, c, eel::kMessages)), k.codes);
  }
}

}  // namespace
}  // namespace tvr::testkit

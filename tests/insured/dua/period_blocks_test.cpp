// The period blocks of the DSAE, DBAZ and DBEZ, through the DSAE export: the
// marks, the kinds of period, the periods' begin and end by age and date, the
// amounts and the ceilings.
#include "insured/dua/dsae.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "insured/dua/dsae_cases.h"
#include "insured/dua/messages.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit::dua_dsae {
namespace {

// ---- DBAZ ------------------------------------------------------------------------------------

// A DSAE of the SenderKind whose DBAZ has the given KENNZ-STORNO, LEAT and period.
Rec dsae_with_dbaz(int kind, const char* storno, const char* leat, const char* zrbg, const char* zren) {
  // KENNZ-STORNO goes at block offset 4, LEAT at 5 and 6, and the period's begin and end at 7 and
  // 15, eight digits each. dsae_with_dbez passes the two marks to dsae_fixed the other way round.
  return dsae_fixed(kind, "J", "N").append(dbaz().put(4, storno).put(5, leat).put(7, zrbg).put(15, zren));
}

TEST(DuaDbaz, MarkAndKindOfPeriod) {
  // Each Case holds a label, the record, the SenderKind used for the check, the check time and the
  // expected codes. The kind must match the one used to build the record. For kind 8 the unknown
  // LEAT 47 draws DBAZ026 as well as DBAZ022. LEAT 51 is known, and kind 7 sends it freely, yet
  // from kind 8 it draws DBAZ026 alone.
  const std::vector<Case> cases = {
      {"KENNZ-STORNO", dsae_with_dbaz(8, "X", "41", "20190101", "20190331"), 8, kDate, {"DBAZ010"}},
      {"cancellation", dsae_with_dbaz(8, "J", "41", "20190101", "20190331"), 8, kDate, {}},
      {"LEAT not numeric", dsae_with_dbaz(8, "N", "4X", "20190101", "20190331"), 8, kDate, {"DBAZ020"}},
      {"LEAT unknown", dsae_with_dbaz(8, "N", "47", "20190101", "20190331"), 8, kDate, {"DBAZ022", "DBAZ026"}},
      {"LEAT 53", dsae_with_dbaz(18, "N", "53", "20190101", "20190331"), 18, kDate, {"DBAZ022"}},
      {"LEAT 46", dsae_with_dbaz(8, "N", "46", "20190101", "20190331"), 8, kDate, {}},
      {"LEAT 51 from the agency", dsae_with_dbaz(8, "N", "51", "20190101", "20190331"), 8, kDate, {"DBAZ026"}},
      {"LEAT 41 from SenderKind 9", dsae_with_dbaz(9, "N", "41", "20190101", "20190331"), 9, kDate, {}},
      {"LEAT 43 from SenderKind 9", dsae_with_dbaz(9, "N", "43", "20190101", "20190331"), 9, kDate, {"DBAZ027"}},
      {"LEAT 51 from a health insurer", dsae_with_dbaz(7, "N", "51", "20190101", "20190331"), 7, kDate, {}},
      {"LEAT 41 from a health insurer", dsae_with_dbaz(6, "N", "41", "20190101", "20190331"), 6, kDate, {"DBAZ028"}},
      {"LEAT 52, serial 51", dsae_with_dbaz(7, "N", "52", "20190101", "20190331"), 7, kDate, {}},
      {"LEAT 52, serial 01",
       with(dsae_with_dbaz(7, "N", "52", "20190101", "20190331"), 63, "65150785M012"),
       7,
       kDate,
       {"DBAZ024"}},
  };
  run_cases(cases);
  // Before 20110601 LEAT 46 is refused, and SenderKind 9 is free in its LEAT.
  const char* before = "20110531120000";
  const auto old = [](int kind, const char* leat) {
    return with(dsae_with_dbaz(kind, "N", leat, "20110101", "20110331"), 41, "20110501080000000000");
  };
  // Before the cut-over LEAT 46 draws the same pair as the unknown LEAT 47 in the table above.
  EXPECT_EQ(check(old(8, "46"), 8, before).codes, Codes({"DBAZ022", "DBAZ026"}));
  EXPECT_EQ(check(old(9, "43"), 9, before).codes, Codes());
  EXPECT_EQ(check(old(9, "43"), 9, "20110601120000").codes, Codes({"DBAZ027"}));
}

TEST(DuaDbaz, BeginOfPeriod) {
  // Birth dates read from the VSNR: 15.07.1940, 02.01.2005, 01.01.2005, 02.01.2002.
  const char* born_1940 = "65150740M519";
  // One day later than born_20050101. On the period begin of 01.01.2019 this one is still 13 while
  // the other has just turned 14, which separates the rows "under 14" and "at 14".
  const char* born_20050102 = "65020105M512";
  const char* born_20050101 = "65010105M516";
  // On 01.01.2019 this insured is 16, so both the LEAT 54 limit (DBAZ039) and the LEAT 44 limit
  // (DBAZ034) of 17 are missed.
  const char* born_20020102 = "65020102M519";
  // KENNZ-STORNO J lifts the age and VSTR checks, as the cancelled rows show against their twins.
  // The last row differs from born_20050102 only in the VSNR's final character: it draws DSAE088
  // but no DBAZ037, because no age is measured.
  const std::vector<Case> cases = {
      {"not numeric", dsae_with_dbaz(8, "N", "41", "2019010X", "20190331"), 8, kDate, {"DBAZ030"}},
      {"invalid", dsae_with_dbaz(8, "N", "41", "20190132", "20190331"), 8, kDate, {"DBAZ032"}},
      {"LEAT 40 before 1992", dsae_with_dbaz(8, "N", "40", "19911231", "20190331"), 8, kDate, {"DBAZe10"}},
      {"LEAT 40 from 1992", dsae_with_dbaz(8, "N", "40", "19920101", "20190331"), 8, kDate, {}},
      {"LEAT 42 before 20030501",
       with(dsae_with_dbaz(8, "N", "42", "20030430", "20030531"), 63, born_1940),
       8,
       kDate,
       {"DBAZ033"}},
      {"LEAT 42 under 58", dsae_with_dbaz(8, "N", "42", "20190101", "20190331"), 8, kDate, {"DBAZ036"}},
      {"LEAT 42 over 58", with(dsae_with_dbaz(8, "N", "42", "20030501", "20030531"), 63, born_1940), 8, kDate, {}},
      {"LEAT 45 before 2009", dsae_with_dbaz(8, "N", "45", "20081231", "20190331"), 8, kDate, {"DBAZ031"}},
      {"LEAT 43 before 20001001", dsae_with_dbaz(8, "N", "43", "20000930", "20190331"), 8, kDate, {"DBAZ035"}},
      {"LEAT 43 under 14",
       with(dsae_with_dbaz(8, "N", "43", "20190101", "20190331"), 63, born_20050102),
       8,
       kDate,
       {"DBAZ037"}},
      {"LEAT 43 at 14", with(dsae_with_dbaz(8, "N", "43", "20190101", "20190331"), 63, born_20050101), 8, kDate, {}},
      {"LEAT 54 under 17",
       with(dsae_with_dbaz(18, "N", "54", "20190101", "20190331"), 63, born_20020102),
       18,
       kDate,
       {"DBAZ039"}},
      {"LEAT 54 under 17, cancelled",
       with(dsae_with_dbaz(18, "J", "54", "20190101", "20190331"), 63, born_20020102),
       18,
       kDate,
       {}},
      {"LEAT 54 with VSTR 0B",
       with(dsae_with_dbaz(18, "N", "54", "20190101", "20190331"), 75, "0B"),
       18,
       kDate,
       {"DBAZ038"}},
      {"LEAT 54 with VSTR 0B in 2004",
       with(dsae_with_dbaz(18, "N", "54", "20041231", "20190331"), 75, "0B"),
       18,
       kDate,
       {}},
      {"LEAT 54 with VSTR 0C", with(dsae_with_dbaz(18, "N", "54", "20190101", "20190331"), 75, "0C"), 18, kDate, {}},
      // The agency's periods of other kinds stay free in their VSTR.
      {"LEAT 41 with VSTR 0B", with(dsae_with_dbaz(8, "N", "41", "20190101", "20190331"), 75, "0B"), 8, kDate, {}},
      {"LEAT 44 with VSTR 0B",
       with(dsae_with_dbaz(8, "N", "44", "20190101", "20190331"), 75, "0B"),
       8,
       kDate,
       {"DBAZ038"}},
      {"LEAT 44 cancelled, VSTR 0B",
       with(dsae_with_dbaz(8, "J", "44", "20190101", "20190331"), 75, "0B"),
       8,
       kDate,
       {}},
      {"LEAT 44 under 17",
       with(dsae_with_dbaz(8, "N", "44", "20190101", "20190331"), 63, born_20020102),
       8,
       kDate,
       {"DBAZ034"}},
      {"LEAT 46 before 2011", dsae_with_dbaz(8, "N", "46", "20101231", "20101231"), 8, kDate, {"DBAZ041"}},
      {"LEAT 46 from 2011", dsae_with_dbaz(8, "N", "46", "20110101", "20110331"), 8, kDate, {}},
      // A VSNR that fails its check gives no birth date to measure.
      {"no birth date",
       with(dsae_with_dbaz(8, "N", "43", "20190101", "20190331"), 63, "65020105M513"),
       8,
       kDate,
       {"DSAE088"}},
  };
  run_cases(cases);
}

TEST(DuaDbaz, AgeForLeat44ChangesFrom16To17) {
  // Born 02.01.1993, period from 01.01.2010: 17 years less a day.
  const Rec rec = with(dsae_with_dbaz(8, "N", "44", "20100101", "20100331"), 63, "65020193M519")
                      .put(41, "20110501080000000000");
  // Checked before 20110601, age 16 meets the limit of 16 then in force.
  EXPECT_EQ(check(rec, 8, "20110531120000").codes, Codes());
  // From 20110601 the limit is 17, so the same record now draws DBAZ034.
  EXPECT_EQ(check(rec, 8, "20110601120000").codes, Codes({"DBAZ034"}));
}

TEST(DuaDbaz, EndOfPeriod) {
  // With kDate the end may reach 30.09.2019 but not 01.10.2019. The last row has an unreadable
  // begin and an end before that begin, and shows only DBAZ032, so the end is compared with the
  // begin only when the begin is valid. Before 1999, periods across years draw DBAZ046 unless the
  // LEAT is 54 or the block is cancelled.
  const std::vector<Case> cases = {
      {"not numeric", dsae_with_dbaz(8, "N", "41", "20190101", "2019033X"), 8, kDate, {"DBAZ040"}},
      {"invalid", dsae_with_dbaz(8, "N", "41", "20190101", "20190230"), 8, kDate, {"DBAZ042"}},
      {"zeros", dsae_with_dbaz(8, "N", "41", "20190101", "00000000"), 8, kDate, {"DBAZ042"}},
      {"before begin", dsae_with_dbaz(8, "N", "41", "20190101", "20181231"), 8, kDate, {"DBAZ044"}},
      {"three months ahead", dsae_with_dbaz(8, "N", "41", "20190101", "20190930"), 8, kDate, {}},
      {"beyond three months", dsae_with_dbaz(8, "N", "41", "20190101", "20191001"), 8, kDate, {"DBAZ048"}},
      {"LEAT 52 five months ahead", dsae_with_dbaz(7, "N", "52", "20190101", "20191130"), 7, kDate, {}},
      {"LEAT 52 beyond five months", dsae_with_dbaz(7, "N", "52", "20190101", "20191201"), 7, kDate, {"DBAZ050"}},
      {"across years", dsae_with_dbaz(8, "N", "41", "20180101", "20190331"), 8, kDate, {}},
      {"across years before 1999", dsae_with_dbaz(8, "N", "41", "19971201", "19980131"), 8, kDate, {"DBAZ046"}},
      {"across years before 1999, LEAT 54",
       with(dsae_with_dbaz(18, "N", "54", "19971201", "19980131"), 63, "65150740M519"),
       18,
       kDate,
       {}},
      {"across years before 1999, cancelled", dsae_with_dbaz(8, "J", "41", "19971201", "19980131"), 8, kDate, {}},
      {"invalid begin", dsae_with_dbaz(8, "N", "41", "20191301", "20181231"), 8, kDate, {"DBAZ032"}},
  };
  run_cases(cases);
  // Before 20140601 LEAT 52 has three months too.
  const Rec old = with(dsae_with_dbaz(7, "N", "52", "20140101", "20140901"), 41, "20140501080000000000");
  // Under the old three-month limit this end is too far and draws DBAZ048.
  EXPECT_EQ(check(old, 7, "20140531120000").codes, Codes({"DBAZ048"}));
  // From 20140601 LEAT 52 has five months, so the same end passes.
  EXPECT_EQ(check(old, 7, "20140601120000").codes, Codes());
}

// ---- DBEZ ------------------------------------------------------------------------------------

// A DSAE of the SenderKind with a DBEZ of the LEAT, one field changed at a
// block offset.
Rec dsae_with_dbez(int kind, const char* leat, int offset = 0, const char* text = "DBEZ") {
  // The offset and text are block offsets within the DBEZ. The default writes DBEZ over the
  // identifier, which is what it already holds, so the default call changes nothing.
  return dsae_fixed(kind, "N", "J").append(dbez(leat).put(offset, text));
}
// Uses record offsets, not block offsets: 199 and 207 are block offsets 9 and 17 plus the DBEZ's
// start at 190. The same shift explains 194, 195, 216 and 229 further down.
Rec period(Rec rec, const char* zrbg, const char* zren) { return rec.put(199, zrbg).put(207, zren); }

TEST(DuaDbez, MarkKindOfPeriodAndReason) {
  // The cases fix which SenderKinds may send LEAT 01: kinds 6, 8, 9, 10, 12, 20 and 22 each draw
  // their own code for it, while kind 7 does not.
  const std::vector<Case> cases = {
      {"KENNZ-STORNO", dsae_with_dbez(7, "01", 4, "X"), 7, kDate, {"DBEZ010"}},
      {"LEAT not numeric", dsae_with_dbez(7, "0X"), 7, kDate, {"DBEZ020"}},
      {"LEAT unknown", dsae_with_dbez(7, "08"), 7, kDate, {"DBEZ020", "DBEZ022"}},
      {"LEAT 05 from 20160701", dsae_with_dbez(10, "05"), 10, kDate, {}},
      {"health insurer", dsae_with_dbez(6, "12"), 6, kDate, {"DBEZ022"}},
      {"agency", dsae_with_dbez(8, "01"), 8, kDate, {"DBEZ024"}},
      {"agency LEAT 40", dsae_with_dbez(8, "40"), 8, kDate, {}},
      {"SenderKind 9", dsae_with_dbez(9, "01"), 9, kDate, {"DBEZ025"}},
      {"SenderKind 12", dsae_with_dbez(12, "01"), 12, kDate, {"DBEZ021"}},
      {"SenderKind 20", dsae_with_dbez(20, "01"), 20, kDate, {"DBEZ028"}},
      {"SenderKind 22", dsae_with_dbez(22, "01"), 22, kDate, {"DBEZ029"}},
      {"SenderKind 10", dsae_with_dbez(10, "01"), 10, kDate, {"DBEZ023"}},
      {"ABGABEGRUND not numeric", dsae_with_dbez(7, "01", 7, "0X"), 7, kDate, {"DBEZ030"}},
      {"ABGABEGRUND 05", dsae_with_dbez(7, "01", 7, "05"), 7, kDate, {"DBEZ032"}},
      {"ABGABEGRUND 04", dsae_with_dbez(7, "01", 7, "04"), 7, kDate, {}},
      {"ABGABEGRUND 04 before 2007",
       period(dsae_with_dbez(7, "01", 7, "04"), "20061201", "20061231"),
       7,
       kDate,
       {"DBEZ041"}},
  };
  run_cases(cases);
  // LEAT 05 is listed from 20160701 on.
  const Rec leat05 = period(dsae_with_dbez(10, "05"), "20160101", "20160331").put(41, "20160601080000000000");
  EXPECT_EQ(check(leat05, 10, "20160701120000").codes, Codes());
  // One day before LEAT 05 is listed it counts as unknown and draws the same pair as LEAT 08. This
  // check runs under SenderKind 7.
  EXPECT_EQ(check(leat05, 7, "20160630120000").codes, Codes({"DBEZ020", "DBEZ022"}));
}

TEST(DuaDbez, BeginOfPeriod) {
  const char* born_1940 = "65150740M519";
  const char* born_20050102 = "65020105M512";
  // A SenderKind 9 DBEZ with LEAT 43, whose ENTGELT at block offset 26 is set to 10.
  const Rec kttrv = dsae_with_dbez(9, "43", 26, "000010");
  // With the default VSNR, LEAT 50 in 2003 is under 50 and draws DBEZ049. The VSTR 0B row is
  // exempt when cancelled or when the period lies in 2004. LEAT 27 and 30 also set the currency at
  // block offset 25 to D, to suit their periods before 2002.
  const std::vector<Case> cases = {
      {"not numeric", dsae_with_dbez(7, "01", 9, "2019010X"), 7, kDate, {"DBEZ040"}},
      {"invalid", dsae_with_dbez(7, "01", 9, "20190229"), 7, kDate, {"DBEZ042"}},
      {"LEAT 27 before 19960501",
       period(dsae_with_dbez(8, "27", 25, "D"), "19960430", "19960531"),
       8,
       kDate,
       {"DBEZ044"}},
      {"LEAT 27 from 19960501", period(dsae_with_dbez(8, "27", 25, "D"), "19960501", "19960531"), 8, kDate, {}},
      {"LEAT 43 under 15", with(kttrv, 63, born_20050102), 9, kDate, {"DBEZ045"}},
      {"LEAT 43 before 2005", period(kttrv, "20041201", "20041231"), 9, kDate, {"DBEZ047"}},
      {"LEAT 50 before 2003",
       period(with(dsae_with_dbez(8, "50"), 63, born_1940), "20021201", "20021231"),
       8,
       kDate,
       {"DBEZ048"}},
      {"LEAT 50 under 50", period(dsae_with_dbez(8, "50"), "20030101", "20030131"), 8, kDate, {"DBEZ049"}},
      {"VSTR 0B", with(dsae_with_dbez(7, "01"), 75, "0B"), 7, kDate, {"DBEZ043"}},
      {"VSTR 0B, cancelled", with(dsae_with_dbez(7, "01", 4, "J"), 75, "0B"), 7, kDate, {}},
      {"VSTR 0B in 2004", period(with(dsae_with_dbez(7, "01"), 75, "0B"), "20041201", "20041231"), 7, kDate, {}},
      {"LEAT 46 before 2009", period(dsae_with_dbez(8, "46"), "20081201", "20081231"), 8, kDate, {"DBEZ038"}},
      {"LEAT 45 before 20100301", period(dsae_with_dbez(8, "45"), "20100201", "20100228"), 8, kDate, {"DBEZ039"}},
      {"LEAT 12 before 2015", period(dsae_with_dbez(12, "12"), "20141201", "20141231"), 12, kDate, {"DBEZ037"}},
      {"LEAT 30 before 1998",
       period(dsae_with_dbez(8, "30", 25, "D000010"), "19971201", "19971231"),
       8,
       kDate,
       {"DBEZ046"}},
  };
  run_cases(cases);
}

TEST(DuaDbez, EndOfPeriod) {
  // The VSNR sets the birth to 1940, which makes the insured older than 67 at kDate.
  const Rec kttrv = dsae_with_dbez(9, "43", 26, "000010").put(63, "65150740M519");
  // An end in another year draws only DBEZ056, while the end may reach 31.07.2019 at kDate. The
  // last row's VSNR fails its check, so DSAE088 replaces the age code.
  const std::vector<Case> cases = {
      {"not numeric", dsae_with_dbez(7, "01", 17, "2019033X"), 7, kDate, {"DBEZ050"}},
      {"invalid", dsae_with_dbez(7, "01", 17, "20190431"), 7, kDate, {"DBEZ052"}},
      {"before begin", period(dsae_with_dbez(7, "01"), "20190201", "20190131"), 7, kDate, {"DBEZ054"}},
      {"other year", period(dsae_with_dbez(7, "01"), "20181201", "20190131"), 7, kDate, {"DBEZ056"}},
      {"end of next month", dsae_with_dbez(7, "01", 17, "20190731"), 7, kDate, {}},
      {"beyond next month", dsae_with_dbez(7, "01", 17, "20190801"), 7, kDate, {"DBEZ058"}},
      {"LEAT 42 after 20030331", period(dsae_with_dbez(8, "42"), "20030101", "20030401"), 8, kDate, {"DBEZ060"}},
      {"LEAT 23 after 2004", period(dsae_with_dbez(8, "23"), "20050101", "20050131"), 8, kDate, {"DBEZ061"}},
      {"LEAT 50 after 2013", with(dsae_with_dbez(8, "50"), 63, "65150740M519"), 8, kDate, {"DBEZ062"}},
      {"LEAT 43 over 67", kttrv, 9, kDate, {"DBEZ064"}},
      {"LEAT 43 without birth date", with(kttrv, 63, "65150740M510"), 9, kDate, {"DSAE088"}},
  };
  run_cases(cases);
  // The age limit is 65 before 20111201: born 01.01.1946, 65 on 01.01.2011.
  const Rec aged =
      period(with(kttrv, 63, "65010146M515"), "20110101", "20111130").put(41, "20111101080000000000");
  EXPECT_EQ(check(aged, 9, "20111130120000").codes, Codes({"DBEZ064"}));
  EXPECT_EQ(check(aged, 9, "20111201120000").codes, Codes());
}

TEST(DuaDbez, AmountsAndLegalArea) {
  const Rec kttrv = dsae_with_dbez(9, "43", 26, "000010");
  // Several texts start at block offset 25 and so set more than one field: " 000000" blanks the
  // currency and zeroes ENTGELT. That gives DBEZ094 but no DBEZ095, so a missing currency is
  // reported only for a nonzero amount. " 0030000030000" blanks the currency, sets ENTGELT to 3000
  // and sets the share, which draws DBEZ095 and DBEZ106. For LEAT 43 in 2008, 205 passes and 206
  // draws DBEZ098.
  const std::vector<Case> cases = {
      {"currency unknown", dsae_with_dbez(7, "01", 25, "X"), 7, kDate, {"DBEZ082"}},
      {"euro before 2002", period(dsae_with_dbez(7, "01"), "20011201", "20011231"), 7, kDate, {"DBEZ084"}},
      {"mark from 2002", dsae_with_dbez(7, "01", 25, "D"), 7, kDate, {"DBEZ086"}},
      {"mark before 2002", period(dsae_with_dbez(7, "01", 25, "D"), "20011201", "20011231"), 7, kDate, {}},
      {"ENTGELT not numeric", dsae_with_dbez(7, "01", 26, "00300X"), 7, kDate, {"DBEZ090"}},
      {"ENTGELT without currency", dsae_with_dbez(7, "01", 25, " "), 7, kDate, {"DBEZ095"}},
      {"ENTGELT 0", dsae_with_dbez(7, "01", 26, "000000"), 7, kDate, {"DBEZ094"}},
      {"ENTGELT 0 without currency", dsae_with_dbez(7, "01", 25, " 000000"), 7, kDate, {"DBEZ094"}},
      {"ENTGELT 0 for LEAT 43", with(kttrv, 216, "000000"), 9, kDate, {}},
      {"LEAT 43 ENTGELT 205", period(with(kttrv, 216, "000205"), "20080101", "20080331"), 9, kDate, {}},
      {"LEAT 43 ENTGELT 206", period(with(kttrv, 216, "000206"), "20080101", "20080331"), 9, kDate, {"DBEZ098"}},
      {"LEAT 44 ENTGELT 401 in 2006",
       period(with(kttrv, 195, "44").put(216, "000401"), "20061201", "20061230"),
       9,
       kDate,
       {"DBEZ097"}},
      {"share not numeric", dsae_with_dbez(7, "01", 32, "000000X"), 7, kDate, {"DBEZ100"}},
      {"share of LEAT 01", dsae_with_dbez(7, "01", 32, "0030000"), 7, kDate, {}},
      {"share of LEAT 40", dsae_with_dbez(8, "40", 32, "0030000"), 8, kDate, {"DBEZ102"}},
      {"share without currency", dsae_with_dbez(7, "01", 25, " 0030000030000"), 7, kDate, {"DBEZ095", "DBEZ106"}},
      {"legal area unknown", dsae_with_dbez(7, "01", 39, "X"), 7, kDate, {"DBEZ160"}},
      {"legal area east", dsae_with_dbez(7, "01", 39, "O"), 7, kDate, {}},
      {"LEAT 26 west", dsae_with_dbez(20, "26"), 20, kDate, {"DBEZ164"}},
      {"LEAT 26 east", dsae_with_dbez(20, "26", 39, "O"), 20, kDate, {}},
      {"east before 19900701",
       period(dsae_with_dbez(7, "01", 25, "D000100"), "19900601", "19900630").put(229, "O"),
       7,
       kDate,
       {"DBEZe90"}},
      {"LEAT 43 east", with(kttrv, 229, "O"), 9, kDate, {"DBEZ166"}},
      {"reintegration unknown", dsae_with_dbez(7, "01", 40, "X"), 7, kDate, {"DBEZ180"}},
      {"reintegration J", dsae_with_dbez(7, "01", 40, "J"), 7, kDate, {}},
  };
  run_cases(cases);
}

TEST(DuaDbez, CeilingsOfThePeriod) {
  // A quarter in 2019: 90 SV days.
  const std::vector<Case> cases = {
      {"earnings above the ceiling", dsae_with_dbez(7, "01", 26, "999999"), 7, kDate, {"DBEZ096"}},
      {"share above the largest", dsae_with_dbez(7, "01", 32, "9999999"), 7, kDate, {"DBEZ104"}},
      {"earnings of one day",
       period(dsae_with_dbez(7, "01", 26, "000300"), "20190131", "20190131"),
       7,
       kDate,
       {"DBEZ096"}},
      // The ceilings run whatever the legal area holds ...
      {"unknown legal area", dsae_with_dbez(7, "01", 26, "999999").put(229, "X"), 7, kDate, {"DBEZ160", "DBEZ096"}},
      // ... and only on a period within one year that does not run backwards.
      {"reversed period",
       period(dsae_with_dbez(7, "01", 26, "999999"), "20190301", "20190131"),
       7,
       kDate,
       {"DBEZ054"}},
      {"across years", period(dsae_with_dbez(7, "01", 26, "999999"), "20181201", "20190131"), 7, kDate, {"DBEZ056"}},
  };
  run_cases(cases);
  // The limits of the quarter in the west: earnings up to 20769.99 euro, a
  // share up to 2287.80 euro.
  const auto quarter = [](int offset, const char* amount) { return dsae_with_dbez(7, "01", offset, amount); };
  // One more than each limit flips the result, so these four lines pin both ceilings to the exact
  // unit.
  EXPECT_EQ(check(quarter(26, "020769"), 7).codes, Codes());
  EXPECT_EQ(check(quarter(26, "020770"), 7).codes, Codes({"DBEZ096"}));
  EXPECT_EQ(check(quarter(32, "0228780"), 7).codes, Codes());
  EXPECT_EQ(check(quarter(32, "0228781"), 7).codes, Codes({"DBEZ104"}));
}

TEST(DuaDbez, ShortenedBlock) {
  const Rec full = dsae_dbez();
  // With RecordFlags 1 down to 39 bytes, the missing marks read as blanks.
  CheckResult r = check(Rec(full).resize(230), 7, kDate, TVR_FLAG_SHORT);
  // Read as a blank, the missing mark draws DBEZ180. DSAE910 accompanies each shortened record
  // here.
  EXPECT_EQ(r.codes, Codes({"DSAE910", "DBEZ180"}));
  // The reported length stays 231 whatever the cut.
  EXPECT_EQ(r.length, 231);
  r = check(Rec(full).resize(229), 7, kDate, TVR_FLAG_SHORT);
  // At 229 the legal area at block offset 39 is cut as well and draws DBEZ160.
  EXPECT_EQ(r.codes, Codes({"DSAE910", "DBEZ160", "DBEZ180"}));
  r = check(Rec(full).resize(228), 7, kDate, TVR_FLAG_SHORT);
  // At 228 the cut reaches the share at block offsets 32 to 38, so the shortening is refused with
  // DBEZ910 and no field codes.
  EXPECT_EQ(r.codes, Codes({"DSAE910", "DBEZ910"}));
  EXPECT_EQ(r.length, 231);
}

// The ninth error inside the block ends the block and the record.
TEST(DuaDbez, NinthErrorInsideTheBlock) {
  // X at record offset 35 draws DSAE030, and a VSNR failing its check draws DSAE088, giving two
  // codes before the block.
  Rec rec = dsae_dbez().put(35, "X").put(63, "65150785M514");
  // From record offset 194: storno X (DBEZ010), LEAT 08 (DBEZ020 and DBEZ022) and ABGABEGRUND 05
  // (DBEZ032). From 215: currency X, ENTGELT 00300X and share 000000X (DBEZ082, DBEZ090, DBEZ100).
  // The XX at 229 would add DBEZ160 and DBEZ180, but the ninth code has already ended the check.
  rec.put(194, "X08" "05").put(215, "X00300X000000X").put(229, "XX");
  const CheckResult r = check(rec, 7);
  EXPECT_EQ(r.codes, Codes({"DSAE030", "DSAE088", "DBEZ010", "DBEZ020", "DBEZ022", "DBEZ032", "DBEZ082",
                            "DBEZ090", "DBEZ100"}));
  EXPECT_EQ(r.count, 9);
}

// The block checks test the identifier themselves and go on; through the
// record the walk finds a wrong identifier first.
TEST(DuaPeriodBlocks, WrongIdentifierLetsTheBlockGoOn) {
  // Calls the block check directly with a hand-built context, so no record walk stands in front of
  // it.
  dua::DsaeContext c;
  c.date = 20190615;
  c.sender_kind = 8;
  c.vsnr = "65150785M513";
  c.vstr = "0A";
  c.birth_date = 19850715;
  // DBAX is a wrong identifier and X a wrong storno mark; both codes show that the check keeps
  // going past the identifier.
  Rec block = dbaz().put(0, "DBAX").put(4, "X");
  // The context is passed as const, so the same object can be reused below after only the
  // SenderKind is changed.
  CheckResult r = run_block(dua::check_dua_dbaz, block, std::as_const(c), dua::kMessages);
  EXPECT_EQ(r.count, 2);
  EXPECT_EQ(r.codes, Codes({"DBAZ001", "DBAZ010"}));

  // SenderKind 8 would add DBEZ024 for LEAT 01 as the table shows; kind 7 keeps the expected codes
  // to these two.
  c.sender_kind = 7;
  block = dbez().put(0, "DBEX").put(4, "X");
  r = run_block(dua::check_dua_dbez, block, std::as_const(c), dua::kMessages);
  EXPECT_EQ(r.count, 2);
  EXPECT_EQ(r.codes, Codes({"DBEZ001", "DBEZ010"}));
  // Inside a whole DSAE the walk rejects the DBEX identifier with DSAE931 before the block check
  // runs, so neither DBEZ001 nor DBEZ010 appears.
  EXPECT_EQ(check(dsae_fixed(7, "N", "J").append(block), 7).codes, Codes({"DSAE931"}));
}

}  // namespace
}  // namespace tvr::testkit::dua_dsae

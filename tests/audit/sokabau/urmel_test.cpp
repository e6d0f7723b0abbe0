// URMEL's body: the kind of report MA and the settlement period with the
// rules that read them, the days, the pay, the hours lost through sickness
// and the winter season.
#include <gtest/gtest.h>

#include <string>

#include "audit/sokabau/sokabau_cases.h"

namespace tvr::testkit {
namespace {

// A URMEL of a kind of report without work (MA 50 to 54): no days, holiday
// pay, hours or wage details; MA 51 to 54 with an end of the period in June.
Rec without_work(const char* ma) {
  // Starts from a URMEL with holiday pay 0 and sets MA, BTAGE 000 and ULTAGE 00. The gross wage
  // 350000 stays, and MA 51 still passes with it.
  Rec rec = urmel(350000, 0).put(96, ma).put(125, "000").put(158, "00");
  // Zeros over ANZGLSTD, GZSTD and BRTSTDLOHN (bytes 173 to 186) and blanks over LOHNGR at 187.
  rec.put(173, "00000000000000").put(187, "    ");
  // MEEND becomes 30 June 2019 for every MA but 50, which must carry none.
  if (std::string(ma) != "50") rec.put(112, "20190630");
  return rec;
}

// The URMEL of another settlement month and year.
Rec settled(const char* month, const char* year) { return urmel().put(98, month).put(100, year); }

// URMEL offsets: ANNR 70 (82 its last digit), MA 96, ABRMONAT 98, ABRJAHR 100, MEBEG 104, MEEND
// 112, KRTNR 120, BTAGE 125, gross wage 128, ULTAGE 158, ULVGT 160, ULZRK 167, ANZGLSTD 173, GZSTD
// 178, BRTSTDLOHN 183, FMNA 191, VONA 221, WGELD 251, UEBG 257, WUZ 262, BTGKRANK 278, BTGSAISON
// 284. MEBEG may be zeros; MEEND may equal MEBEG but not precede it.
TEST(SokabauUrmel, Fields) {
  // urmel() has BTAGE 21, so ULTAGE 22 records URME221 except with MA 22. When BTAGE itself is
  // refused, only URME180 is recorded and no comparison follows. urmel()'s ULZRK 00 fails in
  // December 2005 (URME243) and passes in January 2007; blank passes in both 2019 and 2005.
  expect_bodies(tvr_dtval_sokabau_urmel,
                {
                    {"valid", urmel(), {}},
                    {"ANNR not digits", with(urmel(), 82, "X"), {"URME090"}},
                    {"ANNR without a date", with(urmel(), 70, "781315"), {"URME091"}},
                    {"MA not digits", with(urmel(), 96, "0X"), {"URME110"}},
                    {"MA 02", with(urmel(), 96, "02"), {"URME111"}},
                    {"MA 11", with(urmel(), 96, "11"), {}},
                    {"ABRMONAT not digits", with(urmel(), 98, "AA"), {"URME120"}},
                    {"ABRMONAT 13", with(urmel(), 98, "13"), {"URME121"}},
                    {"ABRJAHR not digits", with(urmel(), 100, "20X9"), {"URME130"}},
                    {"ABRJAHR 2001", settled("12", "2001"), {"URME131"}},
                    {"MEBEG no date", with(urmel(), 104, "20190532"), {"URME141"}},
                    {"MEBEG zeros", with(urmel(), 104, "00000000"), {}},
                    {"MEEND no date", with(urmel(), 112, "2019053A"), {"URME150"}},
                    {"MEEND before MEBEG", with(with(urmel(), 104, "20190515"), 112, "20190501"), {"URME150"}},
                    {"MEEND on MEBEG", with(with(urmel(), 104, "20190515"), 112, "20190515"), {}},
                    {"KRTNR not digits", with(urmel(), 120, "0X"), {"URME160"}},
                    {"BTAGE not digits", with(urmel(), 125, "0X1"), {"URME180"}},
                    {"BTAGE 30", with(urmel(), 125, "030"), {}},
                    {"BTAGE 31", with(urmel(), 125, "031"), {"URME182"}},
                    {"the gross wage not digits", with(urmel(), 128, "X"), {"URME190"}},
                    {"the reserve at 136", with(urmel(), 141, "X"), {"URME200"}},
                    {"the reserve at 142", with(urmel(), 142, "X"), {"URME210"}},
                    {"ULTAGE not digits", with(urmel(), 158, "X1"), {"URME220"}},
                    {"ULTAGE above BTAGE", with(urmel(), 158, "22"), {"URME221"}},
                    {"ULTAGE above BTAGE with MA 22", with(with(urmel(), 158, "22"), 96, "22"), {}},
                    {"ULTAGE above an unusable BTAGE", with(with(urmel(), 158, "22"), 125, "XXX"), {"URME180"}},
                    {"ULVGT not digits", with(urmel(), 160, "X"), {"URME230"}},
                    {"ULZRK blank", with(urmel(), 167, "  "), {}},
                    {"ULZRK 0A", with(urmel(), 167, "0A"), {"URME240"}},
                    {"ULZRK blank in 2005", with(settled("12", "2005"), 167, "  "), {}},
                    {"ULZRK 00 in 2005", settled("12", "2005"), {"URME243"}},
                    {"ULZRK 00 in 2007", settled("01", "2007"), {}},
                    {"the reserve at 169", with(urmel(), 169, "X"), {"URME250"}},
                    {"ANZGLSTD not digits", with(urmel(), 173, "X"), {"URME260"}},
                    {"GZSTD not digits", with(urmel(), 178, "X"), {"URME270"}},
                    {"BRTSTDLOHN not digits", with(urmel(), 183, "X"), {"URME280"}},
                    {"FMNA blank", with(urmel(), 191, std::string(30, ' ')), {"URME300"}},
                    {"VONA blank", with(urmel(), 221, std::string(30, ' ')), {"URME310"}},
                    {"WGELD not digits", with(urmel(), 251, "X"), {"URME320"}},
                    {"UEBG not digits", with(urmel(), 257, "X"), {"URME330"}},
                    {"WUZ not digits", with(urmel(), 262, "X"), {"URME340"}},
                    {"BTGKRANK not digits", with(urmel(), 278, "X"), {"URME370"}},
                    {"BTGSAISON not digits", with(urmel(), 284, "X"), {"URME380"}},
                });
}

// MA 50 to 54 report no work: MA 50 takes no end of the period, MA 51 to 54
// need one, MA 53 and 54 end after the settlement month; and none of them
// take days, holiday pay, hours or wage details.
TEST(SokabauUrmel, KindsOfReportWithoutWork) {
  // For MA 53 settled in March, an MEEND of 31 March falls in the settlement month (URME114),
  // while 1 April passes. With ABRMONAT 13 only URME121 is recorded and MEEND is not compared. The
  // single bytes at 177, 182, 186, 283 and 289 are the last digits of ANZGLSTD, GZSTD, BRTSTDLOHN,
  // BTGKRANK and BTGSAISON, each turning a zero field nonzero. ULZRK 01 in 2005 records URME243
  // rather than URME241.
  expect_bodies(tvr_dtval_sokabau_urmel,
                {
                    {"MA 50", without_work("50"), {}},
                    {"MA 50 with an end", with(without_work("50"), 112, "20190531"), {"URME115"}},
                    {"MA 50 with days worked", with(without_work("50"), 125, "001"), {"URME183"}},
                    {"MA 50 with holiday days", with(without_work("50"), 158, "01"), {"URME222"}},
                    {"MA 51", without_work("51"), {}},
                    {"MA 53 without an end", with(without_work("53"), 112, "        "), {"URME112"}},
                    {"MA 53 ending in the settlement month", with(without_work("53"), 98, "03").put(112, "20190331"),
                     {"URME114"}},
                    {"MA 53 ending after it", with(without_work("53"), 98, "03").put(112, "20190401"), {}},
                    {"MA 54 ending in an unusable month", with(without_work("54"), 98, "13").put(112, "20190331"),
                     {"URME121"}},
                    {"MA 51 with holiday pay", with(without_work("51"), 160, "0000001"), {"URME231"}},
                    {"MA 51 with ULZRK", with(without_work("51"), 167, "01"), {"URME241"}},
                    {"MA 51 with ULZRK in 2005", with(without_work("51"), 100, "2005").put(167, "01"), {"URME243"}},
                    {"MA 51 with ANZGLSTD", with(without_work("51"), 177, "1"), {"URME261"}},
                    {"MA 51 with GZSTD", with(without_work("51"), 182, "1"), {"URME271"}},
                    {"MA 51 with BRTSTDLOHN", with(without_work("51"), 186, "1"), {"URME281"}},
                    {"MA 51 with LOHNGR", with(without_work("51"), 187, "0400"), {"URME291"}},
                    {"MA 51 with BTGKRANK", with(without_work("51"), 283, "1"), {"URME372"}},
                    {"MA 51 with BTGSAISON", with(without_work("51"), 289, "1"), {"URME382"}},
                });
}

// The Berlin fund's days-worked bound is 31.
TEST(SokabauUrmel, BerlinFund) {
  // Only the head's bytes at offset 5 change; with urmel()'s value there, BTAGE 031 records
  // URME182.
  const Rec berlin = with(urmel(), 5, "00121605");
  expect_bodies(tvr_dtval_sokabau_urmel, {
                                             {"31 days", with(berlin, 125, "031"), {}},
                                             {"32 days", with(berlin, 125, "032"), {"URME182"}},
                                         });
}

// A first report (KRTNR 00) may be settled in the month after the processing
// month (June 2019), not later; a correction may be settled at any time.
TEST(SokabauUrmel, SettlementPeriodOfAFirstReport) {
  // Unlike SIMEL's SIME162, a settlement two months ahead records URME121, the same code as
  // ABRMONAT 13.
  expect_bodies(tvr_dtval_sokabau_urmel,
                {
                    {"a month ahead", settled("07", "2019"), {}},
                    {"two months ahead", settled("08", "2019"), {"URME121"}},
                    {"two months ahead as a correction", with(settled("08", "2019"), 120, "01"), {}},
                });
  // On a handle the first report keys the group's month and year (the year
  // alone); a correction keys nothing.
  HandlePtr handle = make_handle(1, 0, kSokabauDate);
  // On one handle, urmel() sets month 5 and year 2019, and the April 2018 correction passes
  // without being compared. April 2019 as a first report differs in the month only (URME122); May
  // 2018 differs in the year only (URME133).
  const std::vector<CheckResult> r = run_sequence(handle.get(), {
                                                                    {tvr_dtval_sokabau_urmel, urmel()},
                                                                    {tvr_dtval_sokabau_urmel, with(settled("04", "2018"), 120, "01")},
                                                                    {tvr_dtval_sokabau_urmel, settled("04", "2019")},
                                                                    {tvr_dtval_sokabau_urmel, settled("05", "2018")},
                                                                });
  EXPECT_EQ(r[0].context.abrmonat, 5);
  // The key is 2019 alone where a SIMEL of May 2019 keeps 201905. This is why a SIMEL after a
  // URMEL in one group records SIME161.
  EXPECT_EQ(r[0].context.abrjahr, 2019);
  EXPECT_EQ(r[1].codes, Codes{});
  EXPECT_EQ(r[2].codes, Codes{"URME122"});
  EXPECT_EQ(r[3].codes, Codes{"URME133"});
}

// The hours lost through sickness and the winter season, from 2013, each and
// together at most 250 hours; the season's only from December to March.
TEST(SokabauUrmel, LostHours) {
  // Sickness hours at 268 and season hours at 273 have five digits each in hundredths of an hour,
  // so "25000" is 250 hours.
  const auto lost = [](const char* month, const char* year, const char* sickness, const char* season) {
    return settled(month, year).put(268, sickness).put(273, season);
  };
  // Sickness fails above 250 hours, and the sum of both is held to 250: 150 plus 150 records
  // URME351, while 125 plus 125 passes. Season hours outside December to March record URME363,
  // which in May replaces URME361. Sick pay needs sickness hours (URME371), and beside refused
  // hours only URME350 shows; season pay needs season hours (URME381).
  expect_bodies(tvr_dtval_sokabau_urmel,
                {
                    {"sickness not digits", lost("01", "2019", "0000X", "00000"), {"URME350"}},
                    {"sickness 250 hours", lost("01", "2019", "25000", "00000"), {}},
                    {"sickness above 250 hours", lost("01", "2019", "25001", "00000"), {"URME351"}},
                    {"sickness in 2012", lost("12", "2012", "00100", "00000").put(167, "  "), {"URME352"}},
                    {"sickness without work", with(without_work("51"), 272, "1"), {"URME353"}},
                    {"season not digits", lost("01", "2019", "00000", "X"), {"URME360"}},
                    {"season in June", lost("06", "2019", "00000", "00100"), {"URME363"}},
                    {"season in December", lost("12", "2018", "00000", "00100"), {}},
                    {"season in an unusable month", lost("13", "2019", "00000", "00100"), {"URME121"}},
                    {"season above 250 hours in January", lost("01", "2019", "00000", "25001"), {"URME361"}},
                    {"season above 250 hours in May", lost("05", "2019", "00000", "25001"), {"URME363"}},
                    {"season in January 2012", lost("01", "2012", "00000", "00100"), {"URME362"}},
                    {"season without work in January", with(without_work("51"), 98, "01").put(277, "1"),
                     {"URME364"}},
                    {"both 150 hours", lost("01", "2014", "15000", "15000"), {"URME351"}},
                    {"both 150 hours with their pay",
                     lost("01", "2014", "15000", "15000").put(278, "000010000010"), {"URME351"}},
                    {"both 125 hours", lost("01", "2014", "12500", "12500"), {}},
                    {"sick pay without sickness hours", with(urmel(), 278, "000010"), {"URME371"}},
                    {"sick pay with sickness hours", with(urmel(), 268, "00100").put(278, "000010"), {}},
                    {"sick pay beside refused hours", with(urmel(), 268, "0000X").put(278, "000010"), {"URME350"}},
                    {"season pay without season hours", with(urmel(), 284, "000010"), {"URME381"}},
                    {"season pay with season hours", lost("01", "2019", "00000", "00100").put(284, "000010"), {}},
                });
}

// The gross wage and the holiday pay are handed back, a refused field's as 0.
TEST(SokabauUrmel, AmountsReachTheFileSums) {
  // wage and holiday_pay are what the URMEL leaves in the handle's context as urmel_wage and
  // urmel_holiday_pay.
  const struct {
    const char* what;
    Rec rec;
    long long wage, holiday_pay;
  } cases[] = {
      {"both", urmel(350000, 42000), 350000, 42000},
      {"the wage refused", with(urmel(), 128, "X"), 0, 42000},
      {"the holiday pay refused", with(urmel(), 160, "X"), 350000, 0},
      {"holiday pay refused for MA 51, still handed back", with(without_work("51"), 160, "0000001"), 350000, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh handle per case, so the context holds this record's amounts alone.
    HandlePtr handle = make_handle(1, 0, kSokabauDate);
    const CheckResult r = run_on_handle(tvr_dtval_sokabau_urmel, c.rec, handle.get());
    // A field refused as not digits adds 0, but holiday pay refused only for its MA (URME231)
    // still adds its 1.
    EXPECT_EQ(r.context.urmel_wage, c.wage);
    EXPECT_EQ(r.context.urmel_holiday_pay, c.holiday_pay);
  }
}

}  // namespace
}  // namespace tvr::testkit

// The bodies of BEMEL and BGMEL: the settlement period, the counts and
// amounts that go together, the person and the amounts handed back.
#include <gtest/gtest.h>

#include <string>

#include "audit/sokabau/sokabau_cases.h"

namespace tvr::testkit {
namespace {

// bemel(blsum, byan, tby) writes the three amounts. bemel() holds 2500000, 12000 and 3000 with
// ANZVMBY 2 and ANZTAGE 20, as the cases here and in AmountsReachTheFileSums show. The settlement
// period may not lie after the processing month 06/2019: month 07 or year 2020 gives BEME100, and
// 1998 gives BEME101. Month 13 gives only BEME090, so the period comparison is skipped when the
// month is unusable.
TEST(SokabauBemel, Fields) {
  // An unreadable count turns off its pairing rule: ANZVMBY "000X" beside BYAN 0 gives only
  // BEME150, not BEME161, and ANZTAGE does the same for TBY. "11" at 148 sets both STKZMA and
  // STKZME to 1.
  expect_bodies(tvr_dtval_sokabau_bemel,
                {
                    {"valid", bemel(), {}},
                    {"ABRMONAT not digits", with(bemel(), 70, "0A"), {"BEME090"}},
                    {"ABRMONAT 13", with(bemel(), 70, "13"), {"BEME090"}},
                    {"ABRJAHR not digits", with(bemel(), 72, "20A9"), {"BEME100"}},
                    {"ABRJAHR 1998", with(bemel(), 72, "1998"), {"BEME101"}},
                    {"ABRJAHR 1999", with(bemel(), 72, "1999"), {}},
                    {"the next year", with(bemel(), 72, "2020"), {"BEME100"}},
                    {"the processing month", with(bemel(), 70, "06"), {}},
                    {"a month ahead", with(bemel(), 70, "07"), {"BEME100"}},
                    {"a month ahead unusable", with(bemel(), 70, "13"), {"BEME090"}},
                    {"ANZAHL not digits", with(bemel(), 89, "000X"), {"BEME130"}},
                    {"BYOAV not digits", with(bemel(), 93, "00004500X"), {"BEME140"}},
                    {"ANZVMBY not digits, BYAN 0", with(bemel(2500000, 0, 3000), 102, "000X"), {"BEME150"}},
                    {"BYAN not digits", with(bemel(), 106, "0001200X"), {"BEME160"}},
                    {"BYAN 0 with ANZVMBY 2", bemel(2500000, 0, 3000), {"BEME161"}},
                    {"BYAN 0 with ANZVMBY 0", with(bemel(2500000, 0, 3000), 102, "0000"), {}},
                    {"ANZTAGE not digits, TBY 0", with(bemel(2500000, 12000, 0), 114, "02X"), {"BEME170"}},
                    {"TBY not digits", with(bemel(), 117, "00300X"), {"BEME180"}},
                    {"TBY 0 with ANZTAGE 20", bemel(2500000, 12000, 0), {"BEME181"}},
                    {"BLSUMWBU", with(bemel(), 132, "1"), {"BEME190"}},
                    {"ANZWBU", with(bemel(), 133, " "), {"BEME200"}},
                    {"ULWBF", with(bemel(), 145, "X"), {"BEME210"}},
                    {"LFDNR not digits", with(bemel(), 146, "X1"), {"BEME221"}},
                    {"STKZMA 0", with(bemel(), 148, "0"), {"BEME230"}},
                    {"STKZMA 8", with(bemel(), 148, "8"), {"BEME230"}},
                    {"STKZMA 7", with(bemel(), 148, "7"), {}},
                    {"STKZME 2", with(bemel(), 149, "2"), {"BEME240"}},
                    {"STKZME 1 with STKZMA 1", with(bemel(), 148, "11"), {"BEME231"}},
                    {"STKZME 1 with STKZMA 2", with(bemel(), 148, "21"), {}},
                });
}

// ANZAHL and BYOAV must not be 0 while BLSUM is above 0; a refused BLSUM
// counts as 0.
TEST(SokabauBemel, CountsBesideTheGrossWageTotal) {
  // Thirteen zeros cover ANZAHL (89-92, four digits) and BYOAV (93-101, nine digits). The record
  // is taken by value, so only the copy changes.
  const auto counts_zero = [](Rec rec) { return rec.put(89, "0000000000000"); };
  // BLSUM 1 is enough for both count codes. With "X" at 79, BLSUM gives BEME120 and is read as 0,
  // so neither count code follows even though both counts are zero.
  expect_bodies(tvr_dtval_sokabau_bemel,
                {
                    {"BLSUM 0", counts_zero(bemel(0)), {}},
                    {"BLSUM above 0", counts_zero(bemel(1)), {"BEME131", "BEME141"}},
                    {"BLSUM refused", with(counts_zero(bemel()), 79, "X"), {"BEME120"}},
                });
}

// The amounts handed back: each a refused field's 0.
TEST(SokabauBemel, AmountsReachTheFileSums) {
  // The amounts are long long because ten digits overflow a 32-bit int: 9999999999 is above
  // 2147483647.
  const struct {
    const char* what;
    Rec rec;
    long long blsum, byan, tby;
  } cases[] = {
      {"all three", bemel(2500000, 12000, 3000), 2500000, 12000, 3000},
      {"ten digits", bemel(9999999999, 12000, 3000), 9999999999, 12000, 3000},
      {"BLSUM refused", with(bemel(), 79, "X"), 0, 12000, 3000},
      {"BYAN and TBY refused", with(with(bemel(), 106, "X"), 117, "X"), 2500000, 0, 0},
  };
  // Each case runs on a fresh handle and reads the amounts the check stored in the result's
  // context; a refused field stores 0 while the other two keep their values.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HandlePtr handle = make_handle(1, 0, kSokabauDate);
    const CheckResult r = run_on_handle(tvr_dtval_sokabau_bemel, c.rec, handle.get());
    EXPECT_EQ(r.context.blsum, c.blsum);
    EXPECT_EQ(r.context.byan, c.byan);
    EXPECT_EQ(r.context.tby, c.tby);
  }
}

// The group's currency: a change within a data group is refused on a
// handle; without one nothing is compared.
TEST(SokabauBemel, CurrencyOfTheGroup) {
  // Both records share one handle, so the second one's currency at 76 is compared with the group's
  // currency that the first one set.
  HandlePtr handle = make_handle(1, 0, kSokabauDate);
  const std::vector<CheckResult> results =
      run_sequence(handle.get(), {{tvr_dtval_sokabau_bemel, bemel()}, {tvr_dtval_sokabau_bemel, with(bemel(), 76, "DEM")}});
  EXPECT_EQ(results[0].codes, Codes{});
  EXPECT_EQ(results[1].codes, Codes{"BEME111"});
  // The refused DEM does not replace the group's currency: the context still holds EUR, which came
  // from the first record.
  EXPECT_EQ(results[1].context.wkz, "EUR");
  // With a null handle there is no group, so the DEM record is not compared and gets no code.
  const std::vector<CheckResult> alone = run_sequence(
      nullptr, {{tvr_dtval_sokabau_bemel, dated_today(bemel())}, {tvr_dtval_sokabau_bemel, dated_today(with(bemel(), 76, "DEM"))}});
  EXPECT_EQ(alone[1].codes, Codes{});
}

// The BGMEL with another MESC and reported period (blank: "").
Rec reporting(const char* mesc, const char* mebeg, const char* meend) {
  // Same layout as ANMEL's helper: blanks MEBEG and MEEND first, so that "" leaves a field blank.
  return bgmel().put(96, mesc).put(100, std::string(16, ' ')).put(100, mebeg).put(108, meend);
}

// The rules differ from ANMEL's in several places. An ANNR without a date gives BGME090, the same
// code as non-digits. GBORT's bytes 188-217 are not checked. An age of 13 years gives BGME172. A
// blank address with MESC 15 gives four codes, and 65 filled bytes from 218 clear them all. NATION
// passes for 000 and for a state's number such as 423; letters give BGME260 and a number of no
// state gives BGME261.
TEST(SokabauBgmel, Fields) {
  expect_bodies(tvr_dtval_sokabau_bgmel,
                {
                    {"valid", bgmel(), {}},
                    {"ANNR not digits", with(bgmel(), 82, "X"), {"BGME090"}},
                    {"ANNR without a date", with(bgmel(), 70, "000232"), {"BGME090"}},
                    {"MESC not digits", with(bgmel(), 96, "00X0"), {"BGME110"}},
                    {"MESC 99", with(bgmel(), 96, "0099"), {"BGME110"}},
                    {"ANGR 2", with(bgmel(), 116, "0002"), {"BGME140"}},
                    {"ANGR 5", with(bgmel(), 116, "0005"), {}},
                    {"FMNA blank", with(bgmel(), 120, std::string(30, ' ')), {"BGME150"}},
                    {"VONA blank", with(bgmel(), 150, std::string(30, ' ')), {"BGME160"}},
                    {"GBD no date", with(bgmel(), 180, "20000230"), {"BGME170"}},
                    {"GBD of day 00", with(bgmel(), 180, "20000200"), {}},
                    {"born 13 years before the processing year", with(bgmel(), 180, "20060101"), {"BGME172"}},
                    {"bytes 188-217 hold anything", with(bgmel(), 188, "#* anything *#"), {}},
                    {"the address blank with MESC 15", reporting("0015", "", ""),
                     {"BGME190", "BGME200", "BGME210", "BGME220"}},
                    {"the address given with MESC 15",
                     with(reporting("0015", "", ""), 218, std::string(65, 'A')), {}},
                    {"the reserve at 283", with(bgmel(), 332, "X"), {"BGME230"}},
                    {"GESCHLECHT X", with(bgmel(), 333, "X"), {"BGME240"}},
                    {"the reserve at 334", with(bgmel(), 334, "X"), {"BGME250"}},
                    {"NATION 000", with(bgmel(), 338, "000"), {}},
                    {"NATION of a state", with(bgmel(), 338, "423"), {}},
                    {"NATION ABC", with(bgmel(), 338, "ABC"), {"BGME260"}},
                    {"NATION of no state", with(bgmel(), 338, "500"), {"BGME261"}},
                    {"the reserve at 341", with(bgmel(), 373, "X"), {"BGME270"}},
                    {"the gross pay not digits", with(bgmel(), 377, "X"), {"BGME290"}},
                    {"the last two not digits", with(bgmel(), 386, " "), {"BGME300"}},
                });
}

// MESC 60 needs both dates; zeros count as missing, and 9060 acts as 60. With MESC 4 or 9004, an
// end after the begin gives BGME132 and an end before it gives BGME133, while no end passes.
// Unlike ANMEL, a MEBEG after the processing date (20201231) is accepted.
TEST(SokabauBgmel, ReportingKeyAndPeriod) {
  expect_bodies(tvr_dtval_sokabau_bgmel,
                {
                    {"MESC 60 without dates", reporting("0060", "", ""), {"BGME121", "BGME131"}},
                    {"MESC 9060 with zeros", reporting("9060", "00000000", "00000000"), {"BGME121", "BGME131"}},
                    {"MESC 60 with both", reporting("0060", "20190501", "20190531"), {}},
                    {"MESC 60 with letters in MEEND", reporting("0060", "20190501", "2019O531"), {"BGME130"}},
                    {"MESC 4 with a later end", reporting("0004", "20190501", "20190531"), {"BGME132"}},
                    {"MESC 9004 with a later end", reporting("9004", "20190501", "20190531"), {"BGME132"}},
                    {"MESC 4 with the end before the begin", reporting("0004", "20190515", "20190501"),
                     {"BGME133"}},
                    {"MESC 4 without an end", reporting("0004", "20190501", ""), {}},
                    {"MEBEG no date", reporting("0020", "20190532", ""), {"BGME120"}},
                    {"MEBEG after the processing date", reporting("0020", "20201231", ""), {}},
                    {"MEEND without MEBEG", reporting("0020", "", "20190531"), {}},
                });
}

// A fresh handle for each record. The gross pay reaches the context's BGMEL sum as written
// (180000), and a refused field ("X" at 384) adds 0.
TEST(SokabauBgmel, GrossPayReachesTheFileSum) {
  for (const auto& [rec, sum] : {std::pair{bgmel(180000), 180000LL}, std::pair{with(bgmel(), 384, "X"), 0LL}}) {
    HandlePtr handle = make_handle(1, 0, kSokabauDate);
    EXPECT_EQ(run_on_handle(tvr_dtval_sokabau_bgmel, rec, handle.get()).context.bgmel, sum);
  }
}

}  // namespace
}  // namespace tvr::testkit

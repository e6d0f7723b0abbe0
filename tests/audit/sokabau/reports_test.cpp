// The bodies of SIMEL, GEMEL, RAMEL and SUMEL, field by field, each record
// checked on its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audit/sokabau/sokabau_cases.h"
#include "audit/sokabau/sokabau.h"

namespace tvr::testkit {
namespace {

// Each case runs one SIMEL on a fresh handle, so only the record's own fields are judged. Offsets
// as simel() fills them: ANNR 70 (82 is its last digit), FMNA 96, VONA 126, GBD 156, ANGR 164,
// ABRMONAT 168, ABRJAHR 170, KRTNR 174, GSBTRG 179, ENBTRG 187. A day of 00 passes in ANNR and
// GBD, while month 13 or 30 February fails as no date. ABRJAHR 0000 shares the not-digits code.
TEST(SokabauSimel, Fields) {
  // The last case holds two errors, a blank 22-byte field at 48 in the head and ANGR 9, and
  // expects both codes in field order, the head's SIME080 first.
  expect_bodies(tvr_dtval_sokabau_simel,
                {
                    {"valid", simel(), {}},
                    {"ANNR not digits", with(simel(), 82, "X"), {"SIME090"}},
                    {"ANNR without a date", with(simel(), 70, "901301"), {"SIME091"}},
                    {"ANNR of day 00", with(simel(), 70, "900100"), {}},
                    {"FMNA blank", with(simel(), 96, std::string(30, ' ')), {"SIME110"}},
                    {"VONA blank", with(simel(), 126, std::string(30, ' ')), {"SIME120"}},
                    {"GBD not digits", with(simel(), 156, "1970031 "), {"SIME130"}},
                    {"GBD no date", with(simel(), 156, "19700230"), {"SIME131"}},
                    {"GBD of day 00", with(simel(), 156, "19700300"), {}},
                    {"ANGR not digits", with(simel(), 164, "000A"), {"SIME140"}},
                    {"ANGR 3", with(simel(), 164, "0003"), {"SIME141"}},
                    {"ANGR 5", with(simel(), 164, "0005"), {}},
                    {"ABRMONAT not digits", with(simel(), 168, "0A"), {"SIME150"}},
                    {"ABRMONAT 13", with(simel(), 168, "13"), {"SIME152"}},
                    {"ABRJAHR not digits", with(simel(), 170, "20A9"), {"SIME160"}},
                    {"ABRJAHR 0", with(simel(), 170, "0000"), {"SIME160"}},
                    {"KRTNR not digits", with(simel(), 174, "0X"), {"SIME170"}},
                    {"GSBTRG not digits", with(simel(), 179, "0001234X"), {"SIME190"}},
                    {"ENBTRG not digits", with(simel(), 187, "        "), {"SIME200"}},
                    {"a field in the middle of the body and the head's last",
                     with(with(simel(), 48, std::string(22, ' ')), 164, "0009"), {"SIME080", "SIME141"}},
                });
}

// The period of a first report (KRTNR 00) may be the month after the
// processing month (June 2019), not later; a correction (KRTNR 01) is not
// held to it, nor to the group's month and period.
TEST(SokabauSimel, PeriodRules) {
  // ABRMONAT 07 of 2019 is one month after the processing month of June 2019 and passes; 08 is two
  // months after and records SIME162.
  const Rec july = with(simel(), 168, "07");
  const Rec august = with(simel(), 168, "08");
  // January 2020 is refused too: the distance counts the year, so a small month number does not
  // bring it within one month of June 2019.
  const Rec next_year = with(with(simel(), 168, "01"), 170, "2020");
  expect_bodies(tvr_dtval_sokabau_simel,
                {
                    {"the next month", july, {}},
                    {"two months ahead", august, {"SIME162"}},
                    {"January of the next year", next_year, {"SIME162"}},
                    {"two months ahead as a correction", with(august, 174, "01"), {}},
                });
  // On a handle: the first SIMEL sets the group's month and period.
  HandlePtr handle = make_handle(1, 0, kSokabauDate);
  // The context is compared after each step. group_count and file_count rise by one per SIMEL even
  // when it records codes. GSBTRG 12345 and ENBTRG 2000 are added each time (12345, 24690, 37035,
  // 49380); the DEM record carries 0 and 0, so the sums stay. The first SIMEL sets abrmonat 5 and
  // key 201905. July as a first report differs in both (SIME151, SIME161); May 2018 differs in the
  // key alone.
  expect_sequence(handle.get(),
                  {
                      {"May 2019", tvr_dtval_sokabau_simel, simel(), 0, {},
                       {.group_count = 1, .gsbtrg = 12345, .enbtrg = 2000, .file_count = 1, .wkz = "EUR",
                        .rzab = "00480012", .bkn = 10123456, .ed = 20190601, .abrmonat = 5, .abrjahr = 201905}},
                      {"July as a correction", tvr_dtval_sokabau_simel, with(july, 174, "01"), 0, {},
                       {.group_count = 2, .gsbtrg = 24690, .enbtrg = 4000, .file_count = 2, .wkz = "EUR",
                        .rzab = "00480012", .bkn = 10123456, .ed = 20190601, .abrmonat = 5, .abrjahr = 201905}},
                      {"July as a first report", tvr_dtval_sokabau_simel, july, 0, {"SIME151", "SIME161"},
                       {.group_count = 3, .gsbtrg = 37035, .enbtrg = 6000, .file_count = 3, .wkz = "EUR",
                        .rzab = "00480012", .bkn = 10123456, .ed = 20190601, .abrmonat = 5, .abrjahr = 201905}},
                      {"May 2018", tvr_dtval_sokabau_simel, with(simel(), 170, "2018"), 0, {"SIME161"},
                       {.group_count = 4, .gsbtrg = 49380, .enbtrg = 8000, .file_count = 4, .wkz = "EUR",
                        .rzab = "00480012", .bkn = 10123456, .ed = 20190601, .abrmonat = 5, .abrjahr = 201905}},
                      {"another currency", tvr_dtval_sokabau_simel, with(simel(0, 0), 176, "DEM"), 0, {"SIME181"},
                       {.group_count = 5, .gsbtrg = 49380, .enbtrg = 8000, .file_count = 5, .wkz = "EUR",
                        .rzab = "00480012", .bkn = 10123456, .ed = 20190601, .abrmonat = 5, .abrjahr = 201905}},
                  });
}

// Without a month the group's period key takes the year alone; without a
// year as well, -1.
TEST(SokabauSimel, PeriodKeyOfAnUnusableMonthOrYear) {
  // abrjahr holds the group's period key, not the year. It is 201905 for May 2019, 2019 alone when
  // ABRMONAT 13 is refused, and -1 when ABRJAHR 0000 is refused as well.
  const struct {
    const char* what;
    Rec rec;
    Codes codes;
    int abrmonat;
    int abrjahr;
  } cases[] = {
      {"month and year", simel(), {}, 5, 201905},
      {"the month unusable", with(simel(), 168, "13"), {"SIME152"}, -1, 2019},
      {"both unusable", with(with(simel(), 168, "AA"), 170, "0000"), {"SIME150", "SIME160"}, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new handle makes each record the group's first SIMEL, the one that sets the month and key
    // read back from r.context.
    HandlePtr handle = make_handle(1, 0, kSokabauDate);
    const CheckResult r = run_on_handle(tvr_dtval_sokabau_simel, c.rec, handle.get());
    EXPECT_EQ(r.codes, c.codes);
    EXPECT_EQ(r.context.abrmonat, c.abrmonat);
    EXPECT_EQ(r.context.abrjahr, c.abrjahr);
  }
}

// GEMEL offsets: ANZDS 70 (six digits), credit total 76, withdrawal total 88. ANZDS 1 passes on a
// fresh handle because it counts the GEMEL itself; 2 counts a SIMEL the handle never saw.
TEST(SokabauGemel, Fields) {
  expect_bodies(tvr_dtval_sokabau_gemel,
                {
                    {"ANZDS not digits", with(gemel(1, 0, 0), 70, "00000A"), {"GEME090"}},
                    {"the credit total not digits", with(gemel(1, 0, 0), 87, " "), {"GEME100"}},
                    {"the withdrawal total not digits", with(gemel(1, 0, 0), 88, "-"), {"GEME110"}},
                    {"ANZDS counts the GEMEL itself", gemel(1, 0, 0), {}},
                    {"ANZDS 2 without SIMEL", gemel(2, 0, 0), {"GEME091"}},
                });
  // Without a handle nothing is compared.
  EXPECT_EQ(run_on_handle(tvr_dtval_sokabau_gemel, dated_today(gemel(5, 999, 999)), nullptr).codes, Codes{});
}

// RAMEL offsets: ANNR 70, GTGAB 96, KRTNR 104, RESTTAGE 109, RESTANSP 111, FMNA 117, VONA 147.
// Unlike SIMEL's dates, GTGAB refuses day 00, and bad date, day 00 and non-digit share RAME110.
// RESTTAGE passes up to 35.
TEST(SokabauRamel, Fields) {
  expect_bodies(tvr_dtval_sokabau_ramel,
                {
                    {"valid", ramel(), {}},
                    {"ANNR not digits", with(ramel(), 70, " "), {"RAME090"}},
                    {"ANNR without a date", with(ramel(), 70, "850732"), {"RAME091"}},
                    {"GTGAB no date", with(ramel(), 96, "20190231"), {"RAME110"}},
                    {"GTGAB of day 00", with(ramel(), 96, "20190500"), {"RAME110"}},
                    {"GTGAB not digits", with(ramel(), 96, "2019053 "), {"RAME110"}},
                    {"KRTNR not digits", with(ramel(), 104, "0X"), {"RAME120"}},
                    {"RESTTAGE not digits", with(ramel(), 109, "3X"), {"RAME140"}},
                    {"RESTTAGE 35", with(ramel(), 109, "35"), {}},
                    {"RESTTAGE 36", with(ramel(), 109, "36"), {"RAME142"}},
                    {"RESTANSP not digits", with(ramel(), 111, "04500X"), {"RAME150"}},
                    {"FMNA blank", with(ramel(), 117, std::string(30, ' ')), {"RAME160"}},
                    {"VONA blank", with(ramel(), 147, std::string(30, ' ')), {"RAME170"}},
                });
}

// With RecordFlags 1 a RAMEL may end after RESTANSP: the names are read as
// blanks, and the full length is written back.
TEST(SokabauRamel, ShortRecordReadsTheNamesAsBlanks) {
  const Rec full = ramel();
  // size is the bytes kept of the valid RAMEL. 117 ends with RESTANSP (111 plus six), so both
  // names are missing. 118 keeps the "M" of Musterfrau, so FMNA is not blank. 148 keeps the "E" of
  // Erika, enough for VONA.
  const struct {
    int size;
    Codes codes;
  } cases[] = {
      {117, {"RAME160", "RAME170"}},
      {118, {"RAME170"}},
      {147, {"RAME170"}},
      {148, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    HandlePtr handle = make_handle(1, TVR_FLAG_SHORT, kSokabauDate);
    const CheckResult r = run_on_handle(tvr_dtval_sokabau_ramel, Rec(full.str().substr(0, static_cast<std::size_t>(c.size))), handle.get());
    EXPECT_EQ(r.codes, c.codes);
    // Every cut length reports the full RAMEL length of 177.
    EXPECT_EQ(r.length, 177);
  }
}

// SUMEL offsets: ANZDS 70, URMEL wages 76 and holiday pay 88, reserves 100 and 112, RAMEL total
// 124, BEMEL wages 136 and contributions 148 and 158 (ten bytes each), BGMEL gross pay 168,
// SOFTWNR 200, VERNR 210. A "1" at 111 is a digit yet refused, so the reserve must be zeros; bytes
// 180 to 199 go unchecked.
TEST(SokabauSumel, Fields) {
  expect_bodies(tvr_dtval_sokabau_sumel,
                {
                    {"valid", sumel(1), {}},
                    {"ANZDS not digits", with(sumel(1), 70, "X"), {"SUME090"}},
                    {"ANZDS 2 alone", sumel(2), {"SUME091"}},
                    {"the URMEL wages not digits", with(sumel(1), 87, "X"), {"SUME100"}},
                    {"the URMEL holiday pay not digits", with(sumel(1), 88, " "), {"SUME110"}},
                    {"the first reserve", with(sumel(1), 111, "1"), {"SUME120"}},
                    {"the second reserve", with(sumel(1), 112, " "), {"SUME130"}},
                    {"the RAMEL total not digits", with(sumel(1), 124, "X"), {"SUME140"}},
                    {"the BEMEL wages not digits", with(sumel(1), 136, "X"), {"SUME150"}},
                    {"the BEMEL contributions not digits", with(sumel(1), 148, "X"), {"SUME160"}},
                    {"the BEMEL daily contributions not digits", with(sumel(1), 167, "X"), {"SUME170"}},
                    {"the BGMEL gross pay not digits", with(sumel(1), 168, "X"), {"SUME180"}},
                    {"SOFTWNR blank", with(sumel(1), 200, std::string(10, ' ')), {"SUME210"}},
                    {"VERNR blank", with(sumel(1), 210, std::string(10, ' ')), {"SUME220"}},
                    {"bytes 180-199 hold anything", with(sumel(1), 180, "#* anything at all *"), {}},
                });
  // Without a handle the totals are compared with nothing.
  const Rec totals = with(with(sumel(7, 45000), 76, "000000123456"), 168, "000000000001");
  // ANZDS 7, wages 123456 and gross pay 1 match no file, yet a null handle records nothing.
  EXPECT_EQ(run_on_handle(tvr_dtval_sokabau_sumel, dated_today(totals), nullptr).codes, Codes{});
}

// One program's versions 4.5.022 and 4.5.023 are refused; its other versions,
// and those versions of other programs, pass.
TEST(SokabauSumel, RetiredSoftwareVersions) {
  // A valid SUMEL whose ten-byte SOFTWNR and VERNR are the blank-padded strings given.
  const auto sent_by = [](const char* softwnr, const char* vernr) {
    return with(with(sumel(1), 200, softwnr), 210, vernr);
  };
  // Only program S0905801 with VERNR exactly "4.5.022   " or "4.5.023   " records SUME221. All ten
  // bytes are compared, so "4.5.022 a " passes, and a blank program records SUME210 alone.
  expect_bodies(tvr_dtval_sokabau_sumel,
                {
                    {"4.5.022", sent_by("S0905801  ", "4.5.022   "), {"SUME221"}},
                    {"4.5.023", sent_by("S0905801  ", "4.5.023   "), {"SUME221"}},
                    {"4.5.024", sent_by("S0905801  ", "4.5.024   "), {}},
                    {"4.5.022 trailed otherwise", sent_by("S0905801  ", "4.5.022 a "), {}},
                    {"another program's 4.5.022", sent_by("S0905802  ", "4.5.022   "), {}},
                    {"the program blank, 4.5.022", sent_by("          ", "4.5.022   "), {"SUME210"}},
                });
}

// With RecordFlags 1 a SUMEL may end from byte 180 on: the program's number
// and version are read as blanks.
TEST(SokabauSumel, ShortRecordReadsTheProgramAsBlanks) {
  const Rec full = sumel(1);
  // At 180 and 185 the record ends inside the unchecked bytes, so both fields are missing. At 205
  // it keeps "LOHN2", so SOFTWNR is not blank and only SUME220 remains. Size 201 would keep
  // SOFTWNR's first byte, hence the bound below.
  for (const int size : {180, 185, 205}) {
    SCOPED_TRACE(size);
    HandlePtr handle = make_handle(1, TVR_FLAG_SHORT, kSokabauDate);
    const CheckResult r = run_on_handle(tvr_dtval_sokabau_sumel, Rec(full.str().substr(0, static_cast<std::size_t>(size))),
                                        handle.get());
    EXPECT_EQ(r.codes, size < 201 ? Codes({"SUME210", "SUME220"}) : Codes({"SUME220"}));
    EXPECT_EQ(r.length, 220);
  }
}

// check_annr returns 0 or -1 and reads the first six digits as YYMMDD.
TEST(SokabauAnnr, DigitsAndADate) {
  EXPECT_EQ(sokabau::check_annr("9001011234567"), 0);
  EXPECT_EQ(sokabau::check_annr("2902291234567"), -1);  // 2029 is no leap year
  EXPECT_EQ(sokabau::check_annr("2802291234567"), 0);   // 2028 is
  EXPECT_EQ(sokabau::check_annr("9000001234567"), 0);   // month and day 00
  EXPECT_EQ(sokabau::check_annr("9000011234567"), -1);  // a day without a month
  // A blank thirteenth byte fails though the date part is valid: every byte must be a digit.
  EXPECT_EQ(sokabau::check_annr("900101123456 "), -1);
}

}  // namespace
}  // namespace tvr::testkit

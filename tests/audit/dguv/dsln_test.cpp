// The wage statement DSLN through its export: whole valid records, one-field
// changes with the whole code list in order, the wage groups, and the
// DataBlockChain with the length written back.
#include <gtest/gtest.h>

#include <string>

#include "audit/dguv/report_cases.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// Fifteen blanks cover BBNR-GTS whole, its eight-digit number and the tail up to g + 14, so the
// whole field can be blanked along with GT-STELLE.
const std::string kBlank15(15, ' ');
// Groups start behind the 494-byte fixed part and take 59 bytes each (BBNR-GTS 15, GT-STELLE 8,
// UV-EG-SUMME 15, ARBSTD-SUMME 15, ANZ-VERSICHERTE-PRO-GTST 6), so the second starts at 494 + 59 =
// 553.
constexpr int kGroup1 = 494;  // the first wage group
constexpr int kGroup2 = 553;

// A DBFE block.
Rec dbfe() { return Rec(76).put(0, "DBFE"); }

// Each row gives name, record, expected codes, the length written back, and optionally the
// processing timestamp and RecordFlags. The lengths add up the blocks: a DBAP is 321, a DBFU 20
// plus 73 per entry (20 + 146 for two), a DBFE 76, while blank bytes behind, taken with
// RecordFlags 2, are not counted.
TEST(DguvDsln, ValidRecords) {
  // A cancellation may carry no groups, and before 20170701 ANZAHL-UV 00 is allowed, so both pass
  // at 494, though StatementFields refuses ANZAHL-UV 00 otherwise with DSLN268.
  expect_reports(tvr_dtval_dguv_dsln, {
      {"one group", dguv_dsln(1), {}, 553},
      {"two groups, DBAP, DBFU of two entries", dguv_dsln_with_blocks(), {}, 494 + 118 + 321 + 20 + 146},
      {"a cancellation without groups", with(dguv_dsln(0), 267, "J"), {}, 494},
      {"no groups before 20170701", created_on(dguv_dsln(0), "20170601"), {}, 494, "20170630120000"},
      {"a DBFE block", with(dguv_dsln(1), 86, "11").append(dbfe()), {}, 553 + 76},
      {"blank bytes behind, RecordFlags 2", dguv_dsln(1).append(Rec(30)), {}, 553, kDguvDate, TVR_FLAG_LONG},
      {"test mode, a test acceptance office", with(dguv_dsln(1), 24, "99300222"), {}, 553, kDguvDate,
       TVR_FLAG_TEST},
  });
}

// The head: KENNUNG to DATUM-ERSTELLUNG. The version fields end the check.
TEST(DguvDsln, Head) {
  // Offsets: KENNUNG 0, VERFAHREN 4, sender 9, receiver 24, version fields 39 to 44,
  // DATUM-ERSTELLUNG 45 with its time at 53.
  const Rec v = dguv_dsln(1);
  // The sender's number and its tail are tested apart, so a bad check digit plus a tail gives
  // DSLN010 twice. The pre-2018 A-number case also sets MELDEJAHR to 2017, since 2019 would lie
  // after the processing year and add DSLN232. With VERSIONS-NR-LN 02 only DSLNP31 comes, so the X
  // written at 45 goes unreported. The creation stamp is compared to the second: the same day at a
  // later hour is refused.
  expect_reports(tvr_dtval_dguv_dsln, {
      {"KENNUNG", with(v, 0, "DSLX"), {"DSLN001"}},
      {"VERFAHREN", with(v, 4, "UVSDD"), {"DSLN005"}},
      {"sender unreadable", with(v, 9, "1234567X"), {"DSLN010"}},
      {"sender's check digit", with(v, 9, "12345678"), {"DSLN010"}},
      {"sender's check digit and tail", with(v, 9, "12345678      X"), {"DSLN010", "DSLN010"}},
      {"sender's A number from 2018", with(v, 9, "A1234564"), {}},
      {"sender's refused A number", with(v, 9, "A1234567"), {"DSLN010"}},
      {"sender's A number before 2018", created_on(with(with(v, 9, "A1234564"), 444, "2017"), "20171201"), {"DSLN010"}, 553,
       "20171231120000"},
      {"receiver", with(v, 24, "12345671"), {"DSLN020"}},
      {"receiver's tail", with(v, 38, "X"), {"DSLN020"}},
      {"test office outside test mode", with(v, 24, "99300001"), {"DSLN020"}},
      {"test mode, another receiver", with(v, 24, "12345671"), {"DSLN020"}, 553, kDguvDate, TVR_FLAG_TEST},
      {"VERSIONS-NR-LN not numeric", with(with(v, 0, "DSLX"), 39, "0X"), {"DSLN001", "DSLN030"}},
      {"VERSIONS-NR-LN 02 ends", with(with(v, 39, "02"), 45, "X"), {"DSLNP31"}},
      {"NEBENVERSIONS-NR", with(v, 41, "X0"), {"DSLN034"}},
      {"VERSIONS-NR-KP-LN", with(v, 43, "0 "), {"DSLN036"}},
      {"DATUM-ERSTELLUNG not numeric", with(v, 45, "2019060108000000000X"), {"DSLN050"}},
      {"DATUM-ERSTELLUNG date", with(v, 45, "20190231"), {"DSLN051"}},
      {"DATUM-ERSTELLUNG after the day", with(v, 45, "20190616"), {"DSLN052"}},
      {"DATUM-ERSTELLUNG time", with(v, 53, "250000"), {"DSLN053"}},
      {"later time on the day", with(v, 45, "20190615130000"), {"DSLN052"}},
      {"earlier time on the day", with(v, 45, "20190615110000"), {}},
  });
}

// The member stretch from MM-FUV-DATEN to MM-ANSPRECHPARTNER.
TEST(DguvDsln, MemberFields) {
  // Offsets: MM-FUV-DATEN 85, FEHLER-KZ 86, FEHLER-ANZAHL 87, KENNZ-STORNO 267, MM-UEBERMITTLUNG
  // 300, MITGLIEDSNUMMER 416, MNR-PIN 436, LAUFENDE-NUMMER 441, MELDEJAHR 444, BBNR-LB 448,
  // BBNR-ABRECHNUNGSSTELLE 463, MM-ANSPRECHPARTNER 478.
  const Rec v = dguv_dsln(1);
  // KENNZ-STORNO J makes a cancellation, which skips the insurer's member-number format: 12345A
  // draws DSLN212 otherwise.
  const Rec storno = with(v, 267, "J");
  // MELDEJAHR may not lie after the processing year, except the next year from 1 November on
  // (20201031 refuses 2021, 20201101 takes it), and before 20170701 no upper bound applies. An
  // accident insurer as BBNR-LB passes before 20170701; with a tail it draws DSLN240 and DSLN242,
  // tail first.
  expect_reports(tvr_dtval_dguv_dsln, {
      {"MM-FUV-DATEN", with(v, 85, "X"), {"DSLN060"}},
      {"FEHLER-KZ", with(v, 86, "X"), {"DSLN065"}},
      {"FEHLER-ANZAHL", with(v, 87, "X"), {"DSLN070"}},
      {"FEHLER-ANZAHL without FEHLER-KZ", with(v, 87, "1"), {"DSLN072"}},
      {"FEHLER-KZ 1 and FEHLER-ANZAHL 0", with(v, 86, "1"), {"DSLN071"}},
      {"PRODUKT-IDENTIFIER", with(v, 188, "       "), {"DSLN101"}},
      {"MODIFIKATIONS-IDENTIFIER", with(v, 195, "        "), {"DSLN102"}},
      {"DATENSATZ-ID blank", with(v, 203, std::string(32, ' ')), {"DSLN110"}},
      {"DATENSATZ-ID characters", with(v, 203, "DS#1"), {"DSLN111"}},
      {"VORGANGS-ID blank", with(v, 235, std::string(32, ' ')), {"DSLN120"}},
      {"VORGANGS-ID characters", with(v, 266, "_"), {"DSLN121"}},
      {"KENNZ-STORNO", with(v, 267, "X"), {"DSLN130"}},
      {"MM-UEBERMITTLUNG", with(v, 300, "2"), {"DSLN140"}},
      {"MM-UEBERMITTLUNG 5", with(v, 300, "5"), {}},
      {"BBNRUV tail", with(v, 415, "X"), {"DSLN201"}},
      {"MITGLIEDSNUMMER blank", with(v, 416, std::string(20, ' ')), {"DSLN210"}},
      {"MITGLIEDSNUMMER length", with(v, 416, "1234567"), {"DSLN211"}},
      {"MITGLIEDSNUMMER characters", with(v, 416, "12345A"), {"DSLN212"}},
      {"cancellation: no format of the insurer", with(storno, 416, "12345A"), {}},
      {"MNR-PIN", with(v, 436, "1234X"), {"DSLN220"}},
      {"MNR-PIN below 10000", with(v, 436, "09999"), {"DSLN221"}},
      {"LAUFENDE-NUMMER", with(v, 441, "0X1"), {"DSLN245"}},
      {"MELDEJAHR", with(v, 444, "20X8"), {"DSLN230"}},
      {"MELDEJAHR before 2016", with(v, 444, "2015"), {"DSLN231"}},
      {"MELDEJAHR after the year", with(v, 444, "2020"), {"DSLN232"}},
      {"MELDEJAHR next year on 20201031", with(v, 444, "2021"), {"DSLN232"}, 553, "20201031120000"},
      {"MELDEJAHR next year on 20201101", with(v, 444, "2021"), {}, 553, "20201101120000"},
      {"MELDEJAHR later before 20170701", created_on(with(v, 444, "2020"), "20170601"), {}, 553,
       "20170630120000"},
      {"MELDEJAHR later on 20170701", created_on(with(v, 444, "2020"), "20170601"), {"DSLN232"}, 553,
       "20170701120000"},
      // BBNR-LB: number and tail are one test with one code.
      {"BBNR-LB check digit", with(v, 448, "12345678"), {"DSLN240"}},
      {"BBNR-LB tail", with(v, 462, "X"), {"DSLN240"}},
      {"BBNR-LB number and tail", with(v, 448, "       12345671"), {"DSLN240"}},
      {"BBNR-LB an accident insurer", with(v, 448, "01064065"), {"DSLN242"}},
      {"BBNR-LB an accident insurer with a tail", with(v, 448, "01064065      X"), {"DSLN240", "DSLN242"}},
      {"BBNR-LB an accident insurer before 20170701", created_on(with(v, 448, "01064065"), "20170601"), {}, 553,
       "20170630120000"},
      {"BBNR-ABRECHNUNGSSTELLE", with(v, 463, "1234567X"), {"DSLN241"}},
      {"BBNR-ABRECHNUNGSSTELLE number and tail", with(v, 463, "       12345671"), {"DSLN241"}},
      {"BBNR-ABRECHNUNGSSTELLE an accident insurer", with(v, 463, "01064065"), {"DSLN243"}},
      {"cancellation, accident insurers, no groups", with(with(with(dguv_dsln(0), 267, "J"), 448, "01064065"), 463, "01064065"),
       {}},
      {"MM-ANSPRECHPARTNER", with(v, 478, "X"), {"DSLN249"}},
  });
}

// MELDEGRUND, UV-GRUND, the list tests of BBNRUV, ANZ-VERS, ANZAHL-UV.
TEST(DguvDsln, StatementFields) {
  // MELDEGRUND sits at 479, UV-GRUND at 483, ANZ-VERS at 486, ANZAHL-UV at 492, BBNRUV at 401.
  const Rec v = dguv_dsln(1);
  // The only group's UV-EG-SUMME is set to zero, since A09 with wages draws DSLN285 outside a
  // cancellation.
  const Rec no_wages = with(v, kGroup1 + 23, std::string(15, '0'));
  const Rec a09 = with(no_wages, 483, "A09");
  const Rec storno = with(v, 267, "J");
  // An unreadable BBNRUV is not looked up, so only DSLN201 appears, while a readable one off the
  // list adds DSLN271. Member number 1234567, which draws DSLN211 under the default BBNRUV, passes
  // for 14066582, leaving only DSLN202 in the A09 case.
  expect_reports(tvr_dtval_dguv_dsln, {
      {"MELDEGRUND UV05", with(v, 479, "UV05"), {}},
      {"MELDEGRUND UV08", with(v, 479, "UV08"), {}},
      {"MELDEGRUND UV02", with(v, 479, "UV02"), {"DSLN250"}},
      {"MELDEGRUND XX01", with(v, 479, "XX01"), {"DSLN250"}},
      {"UV-GRUND", with(v, 483, "A08"), {"DSLN260"}},
      {"A09 without wages", a09, {}},
      {"A09 with wages", with(v, 483, "A09"), {"DSLN285"}},
      {"A09 in a cancellation with wages", with(with(v, 483, "A09"), 267, "J"), {}},
      // 14066582 is on the DGUV list but not among the A09 insurers; its
      // members' groups may name other insurers.
      {"A09, BBNRUV not an A09 insurer", with(with(a09, 401, "14066582"), 416, "1234567"), {"DSLN202"}},
      {"no A09, the same BBNRUV", with(with(no_wages, 401, "14066582"), 416, "1234567"), {}},
      {"BBNRUV off the DGUV list", with(v, 401, "12345671"), {"DSLN201", "DSLN271"}},
      {"BBNRUV off the list for the year", with(with(v, 401, "18477668"), 444, "2019"), {"DSLN201", "DSLN271"}},
      {"unreadable BBNRUV with A09: no list test", with(a09, 401, "0106406X"), {"DSLN201"}},
      {"unreadable BBNRUV: no list test", with(v, 401, "0106406X"), {"DSLN201"}},
      {"cancellation, A09, BBNRUV off the list", with(with(storno, 483, "A09"), 401, "12345671"), {"DSLN201"}},
      {"ANZ-VERS", with(v, 486, "00001X"), {"DSLN265"}},
      {"ANZAHL-UV", with(dguv_dsln(0), 492, "0X"), {"DSLN267"}},
      {"ANZAHL-UV 00", dguv_dsln(0), {"DSLN268"}},
      {"ANZAHL-UV 00 before 20170701", created_on(dguv_dsln(0), "20170601"), {}, 494, "20170630120000"},
  });
}

// The wage groups, each rule in its place; the second group's errors follow
// the first's.
TEST(DguvDsln, Groups) {
  // Two groups, so a fault in the second can be told from one in the first.
  const Rec v = dguv_dsln(2);
  // In a cancellation only the group sums are tested: a bad BBNR-GTS and zero insured persons
  // pass, while the second group's bad UV-EG-SUMME still draws DSLN284.
  const Rec storno = with(v, 267, "J");
  const int g = kGroup1;
  // Errors come by group, not by code: the first group's DSLN290 stands before the second's
  // DSLN280. Zero insured persons are refused only while ARBSTD-SUMME is nonzero or unreadable;
  // fifteen zeros pass. BBNR-GTS must name BBNRUV unless BBNRUV is 63800761, whose case also sets
  // an 11-digit member number.
  expect_reports(tvr_dtval_dguv_dsln, {
      {"BBNR-GTS not digits", with(v, g, "0106406X"), {"DSLN270"}},
      {"BBNR-GTS blank, GT-STELLE blank", with(with(v, g, kBlank15), g + 15, "        "), {"DSLN270"}},
      {"BBNR-GTS off the list and not BBNRUV", with(v, g, "12345671"), {"DSLN270", "DSLN271"}},
      {"BBNR-GTS 47009510, not BBNRUV", with(v, g, "47009510"), {"DSLN271"}},
      {"BBNR-GTS another listed insurer", with(v, g, "01681222"), {"DSLN271"}},
      {"BBNRUV 63800761 takes other insurers",
       with(with(with(v, 401, "63800761"), 416, "12345678901"), g, "47009510"), {}},
      {"BBNR-GTS tail", with(v, g + 14, "X"), {"DSLN270"}},
      {"GT-STELLE", with(v, g + 15, "        "), {"DSLN280"}},
      {"UV-EG-SUMME", with(v, g + 23, "X"), {"DSLN284"}},
      {"ARBSTD-SUMME", with(v, g + 38, "X"), {"DSLN290"}},
      {"ANZ-VERSICHERTE-PRO-GTST", with(v, g + 53, "X"), {"DSLN295"}},
      {"no insured persons with hours", with(v, g + 53, "000000"), {"DSLN296"}},
      {"no insured persons, unusable hours", with(with(v, g + 53, "000000"), g + 38, "X"), {"DSLN290", "DSLN296"}},
      {"no insured persons, no hours", with(with(v, g + 53, "000000"), g + 38, std::string(15, '0')), {}},
      {"cancellation: only the sums",
       with(with(with(storno, g, "X"), g + 53, "000000"), kGroup2 + 23, "X"), {"DSLN284"}},
      {"both groups", with(with(v, g + 38, "X"), kGroup2 + 15, "        "), {"DSLN290", "DSLN280"}},
  });
}

// The DataBlockChain behind the groups and the length written back.
TEST(DguvDsln, ChainAndLength) {
  // Lengths count only what was read as well formed: one group gives 553 and a DBAP adds 321, so
  // 874.
  const Rec v = dguv_dsln(1);
  // MM-ANSPRECHPARTNER J announces a DBAP, which must stand before any DBFU.
  const Rec dbap_announced = with(v, 478, "J");
  // MM-FUV-DATEN J announces a DBFU; "11" at 86, FEHLER-KZ 1 with FEHLER-ANZAHL 1, announces one
  // DBFE.
  const Rec dbfu_announced = with(v, 85, "J");
  // ANZAHL-UV 02 needs 494 + 2 * 59 = 612 bytes, more than 600, so DSLN910 comes and the length
  // falls to 494 with no group counted. A DBFU announcing three entries counts all three, 20 + 3 *
  // 73 = 239, though one is present. An unreadable ANZAHL-FU advances by the 20-byte head only, so
  // the DBFE at 573 is still found. A short record stays refused even with TVR_FLAG_SHORT.
  expect_reports(tvr_dtval_dguv_dsln, {
      {"one group and a DBAP", Rec(dbap_announced).append(dguv_dbap()), {}, 874},
      {"ANZAHL-UV 02 in 600 bytes", with(v, 492, "02").resize(600), {"DSLN910"}, 494},
      {"a DBFU where the DBAP should stand", with(dbap_announced, 85, "J").append(dguv_dbfu("1")),
       {"DSLN910"}, 553},
      {"DBAP announced, none behind", dbap_announced, {"DSLN910"}, 553},
      {"DBFU errors, DBAP before", with(dbap_announced, 85, "J").append(dguv_dbap()).append(dguv_dbfu("12")),
       {"DBFUP40"}, 553 + 321 + 166},
      {"DBFU short of its entries, a DBFE to follow",
       with(dbfu_announced, 86, "11").append(dguv_dbfu("1").put(4, "3")), {"DBFU910", "DSLN910"}, 553 + 239},
      {"ANZAHL-FU X advances by 20", with(dbfu_announced, 86, "11").append(dguv_dbfu("").put(4, "X")).append(dbfe()),
       {"DBFUP10"}, 553 + 20 + 76},
      {"DBFE without FEHLER-KZ", Rec(v).append(dbfe()), {"DSLN910"}, 553},
      {"DBFE missing", with(v, 86, "12").append(dbfe()), {"DSLN910"}, 553 + 76},
      {"DBFE block of another identifier", with(v, 86, "11").append(dbfe().put(0, "DBFX")), {"DSLN910"}, 553},
      {"bytes behind", Rec(v).append("X"), {"DSLN910"}, 553},
      {"blank bytes behind without RecordFlags 2", Rec(v).append(" "), {"DSLN910"}, 553},
      {"493 bytes", dguv_dsln(0).resize(493), {"DSLN910"}, 494, kDguvDate, TVR_FLAG_SHORT},
  });
}

// A negative length draws DSLN910 alone, and 494, the fixed part without the group, is written
// back rather than 553.
TEST(DguvDsln, NegativeLengthAndNinthError) {
  Options o;
  o.timestamp = kDguvDate;
  o.length = -1;
  CheckResult r = run_check(tvr_dtval_dguv_dsln, dguv_dsln(1), o);
  EXPECT_EQ(r.codes, Codes({"DSLN910"}));
  EXPECT_EQ(r.length, 494);

  // The ninth error ends the check: the groups and blocks are not reached.
  r = run_check(tvr_dtval_dguv_dsln, with(dguv_dsln_nine_errors(), 492, "05"), Options{.timestamp = kDguvDate});
  // ANZAHL-UV 05 needs groups this record lacks, yet no DSLN910 appears, since the check stops at
  // the ninth code.
  EXPECT_EQ(r.count, 9);
  EXPECT_EQ(r.codes, Codes({"DSLN001", "DSLN005", "DSLN050", "DSLN060", "DSLN101", "DSLN130", "DSLN220",
                            "DSLN231", "DSLN260"}));
}

}  // namespace
}  // namespace tvr::testkit

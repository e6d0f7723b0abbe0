// DBME through the DSME export (the reports of dbme_cases.h): the days, the
// currency and the earnings, the contribution group, the age, the carrier
// and health insurer, the occupation key, the legal area, the ceilings, the
// marks and the ninth error.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/frame.h"
#include "insured/dua/dbme_cases.h"
#include "insured/dua/dsme.h"
#include "insured/dua/dsme_records.h"
#include "insured/dua/messages.h"
#include "tvrdtval.h"

namespace tvr::testkit::dua_dbme {
namespace {

// ---- ZAHL-TAGE, WAEHRUNGS-KENNZ, ENTGELT -------------------------------------------------------------

TEST(Dbme, DaysCurrencyAndEarnings) {
  // Builds a deregistration with the given GD, currency E and a six-digit ENTGELT at 25; reason()
  // replaces the "30" that dereg() set.
  const auto earning = [](const char* gd, const char* amount) {
    // The block changes are applied in order, so a later with() at the same offset wins, as in
    // with(24, " "), which blanks this E again.
    return dereg().reason(gd).with(24, "E").with(25, amount);
  };
  // Each list is exact and ordered: currency X alone records DBME082 and also DBME095, the code a
  // blank currency gives on the base deregistration's amount. Some outcomes turn on the date
  // alone: ENTGELT 000001 from SenderKind 4 gives DBME097 on 20180630 and passes on 20180701.
  expect_cases({
      {"ZAHL-TAGE not numeric", reg().with(22, "0X"), {"DBME070"}},
      {"ZAHL-TAGE not 00", reg().with(22, "01"), {"DBME072"}},
      {"PERSGR 202 with 07 days",
       v02().group("202").in_fixed(112, "98000006").reason("40").with(22, "07"),
       {"DBME074"}},
      {"WAEHRUNGS-KENNZ not E, D or blank", dereg().with(24, "X"), {"DBME082", "DBME095"}},
      {"E before 1999", v01().at("19981215").reason("30").with(24, "E"), {"DBME084"}},
      {"D from 2002", dereg().with(24, "D"), {"DBME086"}},
      {"ENTGELT not numeric", dereg().with(25, "00100X"), {"DBME090"}},
      {"amount in a registration", reg().with(24, "E").with(25, "000100"), {"DBME092"}},
      {"amount for PERSGR 190", dereg().group("190").with(24, "E").with(25, "000100"), {"DBME092"}},
      {"amount for PERSGR 190 in DASBV mode from 2010",
       dasbv(dereg().at("20160615").group("190").with(24, "E").with(25, "000100")),
       {}},
      {"GD 51 over two months without amount",
       earning("51", "000000").with(6, "20190401").with(24, " "),
       {"DBME093"}},
      {"GD 50 without amount", earning("50", "000000").with(24, " "), {"DBME094"}},
      {"GD 54 without amount", earning("54", "000000").with(24, " "), {"DBME094"}},
      {"GD 54 without amount from SenderKind 19",
       earning("54", "000000").with(24, " ").sender(19).in_fixed(24, "66667777").in_fixed(75, "BA"),
       {"DBME094", "DBMEv50"}},
      {"amount without currency", dereg().with(24, " "), {"DBME095"}},
      {"GD 34 without amount over three months",
       earning("34", "000000").with(24, " ").with(6, "20190301"),
       {"DBME101"}},
      {"GD 34 without amount over two months",
       earning("34", "000000").with(24, " ").with(6, "20190401").with(14, "20190531"),
       {}},
      {"ENTGELT 000001", earning("30", "000001").sender(7).in_fixed(24, "66667777"), {"DBME097"}},
      {"ENTGELT 000001 in a cancellation",
       earning("30", "000001").sender(7).in_fixed(24, "66667777").cancellation(),
       {}},
      {"ENTGELT 000001 from SenderKind 4 until June 2018",
       earning("30", "000001").sender(4).at("20180630").with(6, "20180501").with(14, "20180531"),
       {"DBME097"}},
      {"ENTGELT 000001 from SenderKind 4 from July 2018",
       earning("30", "000001").sender(4).at("20180701").with(6, "20180501").with(14, "20180531"),
       {}},
      {"ENTGELT 000001 from the employer", earning("30", "000001"), {}},
      {"PERSGR 209 before April 2003 above 767 euro",
       v01()
           .at("20030315")
           .reason("30")
           .group("209")
           .in_fixed(112, "98000006")
           .with(6, "20030101")
           .with(14, "20030131")
           .with(24, "E")
           .with(25, "000768"),
       {"DBME100"}},
      {"PERSGR 302 before 1990 with an amount",
       v01()
           .at("19891215")
           .reason("30")
           .group("302")
           .in_fixed(63, kVsnr1960)
           .with(24, "D")
           .with(25, "000100")
           .with(31, "0100"),
       {"DBME091"}},
      {"PERSGR 305 without amount", dereg().group("305").with(24, " ").with(25, "000000"), {"DBME102"}},
      {"PERSGR 305 without amount, GD 10 from July 2016", reg().group("305"), {}},
  });
}

// ---- BEITRAGSGRUPPE -------------------------------------------------------------------------------

TEST(Dbme, ContributionGroup) {
  // BYGR is the four digits at 31, named in the cases by KV, RV, ALV and PV in that order, e.g.
  // "1511" is RV 5. A group of 0000 or a leading KV 0 also brings DBME198 through the base
  // KENNZSAN, and a cancellation clears DBME108 and DBME107 where the same group is otherwise
  // refused.
  expect_cases({
      // An unreadable group reads as 0000 for the later rules (KV 0: no KENNZSAN).
      {"not numeric", reg().with(31, "11X1"), {"DBME110", "DBME198"}},
      {"GD 92 not 0000", annual_accident().with(31, "1111"), {"DBME112"}},
      {"PERSGR 140 without amount, GD 50",
       dereg().reason("50").group("140").with(24, " ").with(25, "000000"),
       {"DBME094"}},
      {"KV 7", reg().with(31, "7111"), {"DBME111", "DBME198"}},
      {"not for the person group", reg().group("102").with(31, "1311"), {"DBME108"}},
      {"not for the person group, cancellation", reg().group("102").with(31, "1311").cancellation(), {}},
      {"0000", reg().with(31, "0000"), {"DBME107", "DBME198"}},
      {"0000 for PERSGR 205 in a cancellation",
       reg().group("205").with(6, "20101201").with(31, "0000").cancellation(),
       {}},
      {"RV 5 with KENNZGLE 1",
       reg().group("109").sender(4).in_fixed(112, "98000006").with(5, "1").with(31, "6500"),
       {"DBME024", "DBME109"}},
      {"RV 2 after 2004", v01().at("20050115").with(31, "1211"), {"DBME111", "DBME106", "DBME130"}},
      {"RV 2 in 2004", v01().at("20041215").with(31, "1211").in_fixed(75, "0B"), {}},
      {"PERSGR 110 not 0000",
       reg().group("110").sender(4).in_fixed(112, "98000006").with(31, "1111"),
       {"DBME108", "DBME114", "DBME196"}},
      {"RV 5 for PERSGR 101", reg().with(31, "1511"), {"DBME108", "DBME115", "DBME133"}},
      {"KV 6 with RV 1", reg().with(31, "6111").sender(4).in_fixed(112, "98000006"), {"DBME113", "DBME198"}},
      {"KV 6 with RV 1 before June 2014",
       v02().at("20140515").with(31, "6111").sender(4).in_fixed(112, "98000006"),
       {}},
      {"PERSGR 108 with ALV 1", reg().group("108").with(31, "0110"), {"DBME108", "DBME116"}},
      {"PERSGR 116 with KV 1", reg().group("116").with(31, "1100"), {"DBME108", "DBME118", "DBME196"}},
      {"PERSGR 119 with RV 1", reg().group("119").with(31, "0111"), {"DBME108", "DBME120", "DBME198"}},
      {"PERSGR 301 0110 before February 2006", v01().at("20060115").group("301"), {"DBME121"}},
      {"KV 5 before 1995", v01().at("19941215").with(31, "5100"), {"DBME108", "DBME122"}},
      {"KV 2 after 2008", reg().with(31, "2111"), {"DBME111", "DBME125"}},
      {"PV 1 before 1995", v01().at("19941215").with(31, "1111"), {"DBME124"}},
      {"ALV 2 in 2019", reg().with(31, "1121"), {"DBME123", "DBME128"}},
  });
  // Version 04, PERSGR 301, BYGR 0010 from a health insurer: refused for a
  // period begun before February 2006.
  const auto trainee = [](const char* zrbg) {
    // Trainee report: PERSGR 301 from SenderKind 7 with receiver 66667777, BYGR 0010, and the
    // period begin given.
    return reg().group("301").sender(7).in_fixed(24, "66667777").with(6, zrbg).with(31, "0010");
  };
  // These compare codes() directly, so the expectation carries the full suffixed names: a begin of
  // 20060115 records DBME121 and then DBME117, both with the suffix _BEITRAGSGRUPPE.
  EXPECT_EQ(codes(trainee("20060115")), Codes({"DBME121_BEITRAGSGRUPPE", "DBME117_BEITRAGSGRUPPE"}));
  // One day past January, at 20060201, the same report records nothing.
  EXPECT_EQ(codes(trainee("20060201")), Codes());
}

// ---- age -----------------------------------------------------------------------------------------

TEST(Dbme, AgeOfTheInsuredPerson) {
  // Born 15.07.1985 (from the VSNR).
  expect_cases({
      {"PERSGR 301 younger than 17 (2002)",
       v01().at("20020815").group("301").with(6, "20020701").with(31, "0100"),
       {"DBME047"}},
      {"PERSGR 301 at 17 (2002)", v01().at("20020815").group("301").with(6, "20020715").with(31, "0100"), {}},
      {"PERSGR 302 younger than 17 from December 2012",
       v02().at("20121215").group("302").with(6, "20020701").with(31, "0100"),
       {"DBME047_ZRBG"}},
      {"PERSGR 303 younger than 16",
       v01().at("20010815").group("303").with(6, "20010701").with(31, "0100"),
       {"DBME035"}},
      {"PERSGR 103 younger than 55", reg().group("103"), {"DBME055"}},
      {"ALV 1 beyond 67 (born 1950)", reg().in_fixed(63, "65150750M011"), {"DBME126_BEITRAGSGRUPPE-AlV"}},
      // Born on 1.7.1952: counted from June, the month in which the limit falls.
      {"ALV 1 born on the 1st, limit's month", reg().in_fixed(63, "65010752M019"), {}},
      {"ALV 1 beyond 65 before December 2011",
       v02().at("20110715").in_fixed(63, "65150744M012"),
       {"DBME126"}},
      {"ALV 2 younger than 55", reg().with(31, "1121").with(31, "1122"), {"DBME123", "DBME128"}},
  });
}

// ---- carrier, health insurer, special groups --------------------------------------------------------

Report in_test_mode(Report r) {
  // The flags are assigned, not or-ed, so any flags the report already had are replaced by
  // TVR_FLAG_TEST.
  r.flags = TVR_FLAG_TEST;
  return r;
}

TEST(Dbme, CarrierAndHealthInsurer) {
  // Marginal employment (PERSGR 109, BYGR 6500) passes at the collecting office 98000006; at
  // 99300933 it passes only with the test flag and otherwise gives DBME133. PERSGR 203 from
  // SenderKind 13 before 2005 records DBME136 and DBME143, and passes only with carrier 0B, BYGR
  // 0200 and key 99147 together.
  expect_cases({
      {"VSTR 0A with RV 2", v01().at("20041215").with(31, "1211"), {"DBME130"}},
      {"VSTR 0B with RV 1", reg().in_fixed(75, "0B"), {"DBME031", "DBME132"}},
      {"marginal employment at another insurer", reg().group("109").with(31, "6500"), {"DBME133"}},
      {"marginal employment at the collecting office",
       reg().group("109").with(31, "6500").sender(4).in_fixed(112, "98000006"),
       {}},
      {"marginal employment at the test office in test mode",
       in_test_mode(reg().group("109").with(31, "6500").sender(4).in_fixed(112, "99300933")),
       {}},
      {"marginal employment at the test office",
       reg().group("109").with(31, "6500").sender(4).in_fixed(112, "99300933"),
       {"DBME133"}},
      {"PERSGR 205 with RV 5",
       reg().group("205").with(6, "20101201").with(31, "1511"),
       {"DBME115", "DBME133", "DBME134"}},
      {"PERSGR 207 not 0100 or 0200", reg().group("207").with(31, "0110"), {"DBME138"}},
      {"PERSGR 301 0100 in version 02 after 2006", v02().group("301").with(31, "0100"), {"DBME117"}},
      {"PERSGR 301 0010 in version 02 from 2005", v02().group("301").with(31, "0010"), {"DBME135"}},
      {"miners' insurer before April 2007", miners(v01().at("20070315")), {"DBME129"}},
      {"miners' insurer before April 2007, its health insurer",
       miners(v01().at("20070315")).in_fixed(112, "98094032").sender(4),
       {}},
      {"PERSGR 203 from SenderKind 13 before 2005",
       seamen(v01().at("20041215").group("203")),
       {"DBME136", "DBME143"}},
      {"PERSGR 203 from SenderKind 13 before 2005 with 0200 and 99147",
       seamen(v01().at("20041215").group("203")).in_fixed(75, "0B").with(31, "0200").with(35, "99147    "),
       {}},
      {"PERSGR 203 from SenderKind 13 from 2005", seamen(reg().group("203")), {"DBME139"}},
      {"PERSGR 203 from SenderKind 16", seamen(reg().group("203")).sender(16), {"DBME137"}},
      {"PERSGR 203 from SenderKind 16 with 2000", seamen(reg().group("203")).sender(16).with(31, "3001"), {}},
      {"PERSGR 140 without contributions",
       reg().group("140").in_fixed(167, "129").with(31, "0000"),
       {"DBME131", "DBME198"}},
  });
}

// ---- TT-SC, the occupation key ---------------------------------------------------------------------

TEST(Dbme, OccupationKey) {
  // The key is the nine bytes at 35: the old form is five digits and four blanks, the new form
  // nine digits. Which form is expected follows the processing date and, for the late cases, the
  // period begin at 6. Those cases blank byte 47 because a KENNZSAN in a period before 2018 is
  // refused by DBME192.
  expect_cases({
      // Before December 2011: the old form.
      {"old era, new form", v01().with(35, "431021111"), {"DBME152"}},
      {"old era, unknown code", v01().with(35, "00013    "), {"DBME146"}},
      {"old era, fifth digit 9", v01().with(35, "78119    "), {"DBME150"}},
      {"old era, fifth digit 0", v01().with(35, "78110    "), {"DBME150"}},
      {"old era, fifth digit 0 beginning 8888", v01().with(35, "88880    "), {}},
      {"old era, PVTRV with another key", care(v01().at("20050115")), {"DBME154"}},
      {"old era, PVTRV with 85427", care(v01().at("20050115")).with(35, "85427    "), {}},
      {"old era, PVTRV with 85427 from 2005", care(v01().at("20050215")).with(35, "85427    "), {"DBME156"}},
      {"old era, PERSGR 301 with a key", v01().group("301").with(35, "78113    "), {"DBME140"}},
      // From December 2014, a period before December 2011.
      {"late, old period, letters",
       reg().with(6, "20111101").with(35, "7811A    ").with(47, " "),
       {"DBME149"}},
      {"late, old period, new form",
       reg().with(6, "20111101").with(35, "431021111").with(47, " "),
       {"DBME148"}},
      {"late, old period, old form", reg().with(6, "20111101").with(35, "78113    ").with(47, " "), {}},
      // A key where none belongs, and the 2010 form.
      {"GD 92 with a key", annual_accident().with(35, "431021111"), {"DBME148"}},
      {"PERSGR 107 with a bad digit 8", reg().group("107").with(35, "431021131"), {"DBME156_TTSC"}},
      {"PERSGR 107 with its key, ZREN zeros, 2015", v02().group("107"), {}},
      {"PERSGR 107 without occupation type", reg().group("107").with(35, "     1111"), {}},
      {"PERSGR 108 with a key", reg().group("108").with(35, "431021111"), {"DBME154_TTSC"}},
      {"PERSGR 108 with a key in 2013",
       v02().at("20130615").group("108").with(6, "20130601").with(35, "431021111"),
       {"DBME151"}},
      {"unknown type", reg().with(35, "000001111"), {"DBME150_TTSC"}},
      {"unknown type in 2013", v02().at("20130615").with(35, "000001111"), {"DBME149"}},
      // A blank key.
      {"blank", reg().with(35, "         "), {"DBME153"}},
      {"blank in 2013", v02().at("20130615").with(35, "         "), {"DBME153"}},
      {"blank in 2013, cancellation", v02().at("20130615").with(35, "         ").cancellation(), {}},
      {"blank for PERSGR 107", reg().group("107").with(35, "         "), {"DBME156_TTSC"}},
      {"blank for PERSGR 102 at the railway's insurer",
       reg().group("102").in_fixed(77, "98512345"),
       {"DSME210"}},
  });
}

// ---- KENNZ-RECHTSKREIS, ceilings, KENNZ-MEHRFACH, KENNZAP, KENNZSAN -----------------------------------

TEST(Dbme, LegalArea) {
  // The mark at 44 is W or O; a blank passes only for PERSGR 304. Before 1999 the mark must match
  // the health insurer at 77: W with the east insurer 09900008 gives DBME162, and O with the base
  // west insurer gives DBME164.
  expect_cases({
      {"blank", reg().with(44, " "), {"DBME163"}},
      {"blank for PERSGR 304", reg().group("304"), {}},
      {"not W or O", reg().with(44, "X"), {"DBME160"}},
      {"W for PERSGR 304", reg().group("304").with(44, "W"), {"DBME165"}},
      {"W in GD 92", annual_accident().with(44, "W"), {"DBME169"}},
      {"W at an east insurer before 1999", v01().at("19981215").in_fixed(77, "09900008"), {"DBME162"}},
      {"O at a west insurer before 1999", v01().at("19981215").with(44, "O"), {"DBME164"}},
      {"O at an east insurer before 1999", v01().at("19981215").in_fixed(77, "09900008").with(44, "O"), {}},
      {"O before July 1990",
       v01().at("19900615").in_fixed(77, "09900008").with(44, "O").with(31, "1110"),
       {"DBMEe90"}},
      {"O for PERSGR 306", reg().group("306").with(44, "O"), {"DBME168"}},
      {"O for PERSGR 301 before October 1990",
       v01().at("19901015").reason("30").group("301").in_fixed(63, kVsnr1960).with(44, "O").with(31, "0100"),
       {"DBME167"}},
      {"O for PERSGR 203 before 1992",
       v01().at("19911215").group("203").with(44, "O").with(31, "1110"),
       {"DBME164", "DBMEe11"}},
  });
}

TEST(Dbme, EarningsCeilings) {
  // Up to May 31st, 2019: 150 days from January 1st. The pension ceiling
  // (west) is 34616.65 euro for them, the reference value 15575 euro.
  const auto earning = [](const char* amount) { return dereg().with(24, "E").with(25, amount); };
  // ENTGELT is whole euros, so 034616 stays within 34616.65 and 034617 exceeds it, both west and
  // east; GD 55 is not held to it. PERSGR 207 is held to the reference value instead: 015575
  // passes and 015576 gives DBME098_ENTGELT. The last three cases change the period: an end of
  // 20190430 before the begin gives DBME056, a begin of 20181201 crossing the year gives DBME057,
  // and month 13 in 20191331 gives DBME052.
  expect_cases({
      {"at the ceiling", earning("034616"), {}},
      {"above the ceiling", earning("034617"), {"DBME096"}},
      {"above the ceiling, east", earning("034617").with(44, "O"), {"DBME096"}},
      {"GD 55 above the ceiling", earning("034617").reason("55"), {}},
      {"PERSGR 207 at the reference value", earning("015575").group("207").with(31, "0100"), {}},
      {"PERSGR 207 above the reference value",
       earning("015576").group("207").with(31, "0100"),
       {"DBME098_ENTGELT"}},
      {"PERSGR 207 above 80 per cent before 2017",
       earning("025565")
           .at("20161215")
           .group("207")
           .with(6, "20161101")
           .with(14, "20161130")
           .with(31, "0100"),
       {"DBME098"}},
      {"PERSGR 207 from July 2017 above 80 per cent for 2016",
       earning("027889")
           .at("20170715")
           .group("207")
           .with(6, "20161201")
           .with(14, "20161231")
           .with(31, "0100"),
       {"DBME099"}},
      {"PERSGR 109 above two months' ceiling before June 2015",
       earning("999999")
           .at("20150515")
           .group("109")
           .with(6, "20150401")
           .with(14, "20150430")
           .with(31, "6500")
           .sender(4)
           .in_fixed(112, "98000006")
           .in_fixed(175, "J"),
       {"DBME105"}},
      {"PERSGR 109 above three months' ceiling",
       earning("999999").group("109").with(31, "6500").sender(4).in_fixed(112, "98000006"),
       {"DBME103"}},
      // No count of days without a valid end, or for 109 without a period of one year in order.
      {"end before begin, PERSGR 109",
       earning("999999")
           .group("109")
           .with(31, "6500")
           .sender(4)
           .in_fixed(112, "98000006")
           .with(14, "20190430"),
       {"DBME056"}},
      {"across the year, PERSGR 109",
       earning("999999")
           .group("109")
           .with(31, "6500")
           .sender(4)
           .in_fixed(112, "98000006")
           .with(6, "20181201"),
       {"DBME057"}},
      {"invalid end", earning("999999").with(14, "20191331"), {"DBME052"}},
  });
}

TEST(Dbme, MarksAndReserve) {
  // KENNZ-MEHRFACH is at 45, KENNZAP at 46, KENNZSAN at 47 and the reserve at 146. A date of
  // 20170615 selects version 03, where byte 47 must be blank and a non-blank one gets DBME180, the
  // same code as a non-blank reserve. A KENNZSAN counts only for a period from 2018 on, so a begin
  // of 20171201 refuses one and accepts a blank.
  expect_cases({
      {"KENNZ-MEHRFACH not J or N", reg().with(45, "X"), {"DBME170"}},
      {"KENNZ-MEHRFACH J from SenderKind 10",
       reg()
           .sender(10)
           .in_fixed(9, "32349289")
           .in_fixed(24, "66667777")
           .in_fixed(77, "32349289")
           .with(45, "J"),
       {"DBME172"}},
      {"KENNZ-MEHRFACH J in GD 92", annual_accident().with(45, "J"), {"DBME173"}},
      {"KENNZAP 1", reg().with(46, "1"), {"DBME175"}},
      {"KENNZAP 2 for PERSGR 101", reg().with(46, "2"), {"DBME177"}},
      {"KENNZAP 2 for PERSGR 207", reg().group("207").with(46, "2"), {}},
      {"version 03: byte 47 not blank", reg().at("20170615").with(47, "N"), {"DBME180"}},
      {"KENNZSAN X", reg().with(47, "X"), {"DBME190"}},
      {"KENNZSAN before 2018", reg().with(6, "20171201").with(47, "N"), {"DBME192"}},
      {"no KENNZSAN before 2018", reg().with(6, "20171201").with(47, " "), {}},
      {"KENNZSAN missing", reg().with(47, " "), {"DBME196"}},
      {"KENNZSAN missing, cancellation", reg().with(47, " ").cancellation(), {}},
      {"KENNZSAN with KV 0", reg().with(31, "0111").with(47, "N"), {"DBME198"}},
      {"KENNZSAN in a deregistration", dereg().with(47, "J"), {"DBME194"}},
      {"reserve", reg().with(146, "X"), {"DBME180"}},
  });
}

// ---- ninth error ----------------------------------------------------------------------------------

TEST(Dbme, StopsAtTheNinthError) {
  // Ten fields are spoiled, at 5, 14, 22, 24, 25, 31, 44, 45, 46 and 47, but reg() alone gives the
  // context; the record is built from the same report with the changed DBME.
  const CheckResult r = run(reg(), reg()
                                       .with(5, "3")
                                       .with(14, "X")
                                       .with(22, "X")
                                       .with(24, "X")
                                       .with(25, "X")
                                       .with(31, "X")
                                       .with(44, "X")
                                       .with(45, "X")
                                       .with(46, "X")
                                       .with(47, "X")
                                       .record());
  // The count stops at nine although ten fields are wrong: KENNZSAN at 47, which gives DBME190
  // when it is the only error, is not recorded.
  EXPECT_EQ(r.count, 9);
  // One code per spoiled field in offset order, from DBME020 at 5 to DBME175 at 46; DBME095 and
  // DBME198, which these fields bring in the single cases, are absent.
  EXPECT_EQ(names(r), Codes({"DBME020", "DBME050", "DBME070", "DBME082", "DBME090", "DBME110", "DBME160",
                             "DBME170", "DBME175"}));
}

}  // namespace
}  // namespace tvr::testkit::dua_dbme

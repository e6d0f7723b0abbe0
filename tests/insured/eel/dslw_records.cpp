// The EEL record builders of the suites, benchmarks and fuzz harness
// (declared and described in dslw_records.h), compiled once into the record
// kit. The blocks are written field by field at the offsets of their layouts.
#include "insured/eel/dslw_records.h"

#include <iterator>
#include <string>

namespace tvr::testkit {
namespace {

// A date of `year`: "1101" gives 1 November.
std::string on(int year, const char* month_day) { return std::to_string(year) + month_day; }

constexpr const char* kZeroDate = "00000000";

// The created date of versions 08 and 09 unless a record names another.
const char* created_or_default(int version, const char* created) {
  if (created) return created;
  return version == 8 ? "20170601080000000000" : "20190601080000000000";
}

}  // namespace

Rec eel_dsko() {
  return Rec(415)
      .put(0, "DSKO").put(4, "LEIST").put(9, "12345671").put(24, "66667777").put(39, "04")
      .put(41, "20190601080000000000").put(61, "00").put(63, "12345671")
      .put(93, "Musterfirma GmbH").put(183, "10115").put(193, "Berlin").put(269, "W")
      .put(270, "Erika Muster").put(300, "030 1234567").put(340, "lohn@musterfirma.de");
}

Rec dslw_head(const char* version, int length, const char* created) {
  return Rec(length)
      .put(0, "DSLW").put(4, "LEIST").put(9, "12345671").put(24, "66667777").put(39, version)
      .put(41, created).put(61, "00").put(63, "15070649C103").put(75, "19490715").put(83, "12345671");
}

// ---- the blocks ---------------------------------------------------------------------

Rec eel_dbna() { return Rec(125).put(0, "DBNA").put(4, "Mustermann").put(34, "Max"); }

Rec eel_dban() {
  return Rec(133).put(0, "DBAN").put(4, "D").put(7, "10115").put(17, "Berlin").put(51, "Hauptstrasse").put(84, "1");
}

Rec eel_dbap() {
  return Rec(321)
      .put(0, "DBAP").put(4, "W").put(5, "Erika Muster").put(35, "030 1234567").put(75, "lohn@musterfirma.de")
      .put(145, "Musterfirma GmbH").put(235, "10115").put(245, "Berlin");
}

Rec eel_dbid() { return Rec(44).put(0, "DBID").put(4, "LOHN-ID-0000000001"); }

// DBAL: DATUM-AB, AE-ERSTTAG "N", DATUM-EGZBIS, in versions 07 and 08
// AE-VERGLEICHNETTO "N" with DATUM-AEBIS zero, no end of the employment
// (GRUNDBEEND 00), PFLZUSCHLAG and ARBZEITMOD "N", MM-KUG without a KUG period,
// in version 07 ABM "N", no LAG period.
Rec eel_dbal(int version, int year, bool from_gd, bool transfer_kug) {
  const std::string ab = from_gd ? on(year, "1101") : kZeroDate;
  const std::string egzbis = from_gd ? on(year, "1212") : kZeroDate;
  const char* kug = transfer_kug ? "3" : "0";
  if (version == 9) {
    return Rec(90, '0').put(0, "DBAL").put(4, ab).put(12, "N").put(13, egzbis).put(37, "00").put(39, "NN").put(41, kug);
  }
  Rec dbal = Rec(version == 7 ? 100 : 99, '0')
                 .put(0, "DBAL").put(4, ab).put(12, "N").put(13, egzbis).put(21, "N").put(48, "NN").put(50, kug);
  if (version == 7) dbal.put(67, "N");
  return dbal;
}

// DBAE: FREISTBRUTTO and FREISTNETTO 0 (version 07), WAEHREEL-BRUTTO 0 (no
// comparison of net earnings), one settlement period in October (EAZ-BEGINN1,
// EAZ-ENDE1) with its gross and net, ENTGART, every further amount and period
// 0.
Rec eel_dbae(int version, int year, char entgart, bool transfer_kug) {
  const int at = version == 7 ? 28 : (version == 8 ? 12 : 20);  // EAZ-BEGINN1
  const int length = version == 7 ? 173 : (version == 8 ? 157 : 165);
  return Rec(length, '0')
      .put(0, "DBAE").put(at, on(year, "1001")).put(at + 8, on(year, "1031"))
      .put(at + 16, transfer_kug ? "00000000" : "00300000").put(at + 24, transfer_kug ? "00000000" : "00200000")
      .put(at + 40, std::string(1, entgart));
}

// DBZA: 160 hours, a regular working time of 40 hours, 160 hours in the
// month, no further periods.
Rec eel_dbza() { return Rec(60, '0').put(0, "DBZA").put(4, "16000").put(9, "4000").put(13, "16000"); }

// DBZE of version 07: BRUTTOAEZW 1 with 30 days, no further day counts,
// KUERZ-AE 1 with the factor 1.00.
Rec eel_dbze() { return Rec(16).put(0, "DBZE13000001").put(12, "0100"); }

// DBAW: five absence days in the first period.
Rec eel_dbaw() { return Rec(10).put(0, "DBAW050000"); }

// DBEE: the benefit ended on 30 November for reason 01 (from the employer),
// without EEL-ABSV.
Rec eel_dbee(int year) {
  return Rec(30).put(0, "DBEE").put(4, on(year, "1101")).put(12, kZeroDate).put(20, on(year, "1130")).put(28, "01");
}

Rec eel_dbfr_v07(int year, int days) {
  Rec dbfr = Rec(11).put(0, "DBFR05000").put(9, two_digits(days));
  for (int i = 1; i <= days; ++i) dbfr.append(on(year, "12").append(two_digits(i)));
  return dbfr;
}

// DBFR of versions 08 and 09: released in November, 20 days, up to 10 days
// of it bounded, in the reference year.
Rec eel_dbfr_v08(int year) {
  return Rec(69, '0')
      .put(0, "DBFR").put(12, on(year, "1101")).put(20, on(year, "1130")).put(28, "N20010")
      .put(34, on(year, "0101")).put(42, on(year, "1231")).put(50, std::to_string(year).substr(2))
      .put(52, "0020000000150000").put(68, "N");
}

// DBUN: the accident insurer's file reference, the accident day in
// December, a known accident insurer's institution code, no supplements.
Rec eel_dbun(int version, int year) {
  return Rec(version == 7 ? 79 : 87, '0')
      .put(0, "DBUN").put(4, "UV-AZ-4711          ").put(24, on(year, "1215")).put(32, "120391742      ");
}

// DBMU: the protection period from 20 October, employed since 2010 up to the
// day before, the employment not ended (BV-GEKUEND 00), no partial pay,
// benefits above the earnings (AE-UEBER "J"), no periods; in version 07
// ABM "N".
Rec eel_dbmu(int version, int year) {
  Rec dbmu = Rec(version == 7 ? 216 : (version == 8 ? 215 : 214), '0')
                 .put(0, "DBMU").put(4, on(year, "1020")).put(12, "20100101").put(20, on(year, "1019"));
  if (version == 9) return dbmu.put(64, "JN");
  dbmu.put(65, "JN");
  if (version == 7) dbmu.put(215, "N");
  return dbmu;
}

// DBVO: requested by the employer (GRUNDAV 1), incapacity from 1 December,
// each earlier period ten days two months apart before it, KZ-AU 1 (version
// 09: KZ-NACHWEIS 1 as well).
Rec eel_dbvo(int version, int year, int periods) {
  Rec dbvo = Rec(24).put(0, "DBVO1").put(5, on(year, "1201")).put(13, kZeroDate).put(21, "0")
                 .put(22, two_digits(periods));
  for (int i = 0; i < periods; ++i) {
    const int month = 10 - 2 * (i % 5);
    const std::string begin = std::to_string(year) + two_digits(month) + "01";
    const std::string end = begin.substr(0, 6) + "10";
    if (version == 9) {
      dbvo.append(Rec(50, '0').put(0, begin).put(8, end).put(16, "1").put(33, "1"));
    } else {
      dbvo.append(Rec(33, '0').put(0, begin).put(8, end).put(16, "1"));
    }
  }
  return dbvo;
}

// DBHE: paid from 1 December, gross above net (version 07: ZAHLUNGSWEISE 1).
Rec eel_dbhe(int version, int year) {
  if (version == 7) return Rec(29).put(0, "DBHE").put(4, on(year, "1201")).put(12, "10015000000100000");
  return Rec(28).put(0, "DBHE").put(4, on(year, "1201")).put(12, "0015000000100000");
}

Rec eel_dbbe(int year) { return Rec(28).put(0, "DBBE").put(4, on(year, "1201")).put(12, "0015000000100000"); }

// DBLT for ABGABEGRUND 11: employed as a warehouse worker since 2010, not in
// training, no earlier illness, no assessment bases or agreement (their
// fields zero or blank), no benefits in kind, no waiver, earnings outside the
// low-wage band, legal area West.
Rec eel_dblt() {
  return Rec(197, '0')
      .put(0, "DBLT").put(4, "20100101").put(20, std::string(30, ' ')).put(20, "Lagerist").put(50, "NN")
      .put(113, std::string(20, ' ')).put(133, "0").put(134, std::string(20, ' ')).put(192, "NNNW ");
}

// DBSF: no incapacity on board, every field zero.
Rec eel_dbsf() { return Rec(58, '0').put(0, "DBSF"); }

// DBTK: target and actual gross and net pay of transfer short-time work, no
// top-up amount.
Rec eel_dbtk() {
  return Rec(52).put(0, "DBTK").put(4, "0025000000180000000400000015000000110000").put(44, "00000000");
}

// ---- complete records ---------------------------------------------------------------

Rec dslw_v07_fixed(const char* gd, const char* flags, const char* storno, const char* created) {
  return dslw_head("07", 205, created).put(153, "47110002").put(183, "N").put(184, gd).put(186, storno).put(187, flags);
}

Rec dslw_v08_fixed(int version, const char* gd, const char* flags, const char* storno, const char* created) {
  return dslw_head(version == 8 ? "08" : "09", 219, created_or_default(version, created))
      .put(98, "LOHN-2019-06-0000000000000000001").put(130, "PROD001").put(137, "MOD00001")
      .put(145, "00000000000000000000").put(165, version == 8 ? "00" : "  ").put(167, "47110002")
      .put(197, "N").put(198, gd).put(200, storno).put(201, flags);
}

namespace {

// The reference year of the records of version 07: DBFR's days of ABGABEGRUND
// 23 lie before 2015.
constexpr int kV07Year = 2014;

}  // namespace

Rec dslw_v07_gd23(int days, const char* created) {
  return dslw_v07_fixed("23", "JJJJNJJJJNNNNNJJJJ", days == 0 ? "J" : "N", created)
      .append(eel_dbna()).append(eel_dban()).append(eel_dbal(7, kV07Year, false, true))
      .append(eel_dbae(7, kV07Year, '1', true)).append(eel_dbze()).append(eel_dbaw())
      .append(eel_dbfr_v07(kV07Year, days)).append(eel_dbun(7, kV07Year)).append(eel_dbsf()).append(eel_dbtk())
      .append(eel_dbap()).append(eel_dbid());
}

Rec dslw_v07_gd11(const char* created) {
  return dslw_v07_fixed("11", "JJJJJNNNNNNNNJNNJN", "N", created)
      .append(eel_dbna()).append(eel_dban()).append(eel_dbal(7, kV07Year, true, false))
      .append(eel_dbae(7, kV07Year, '1', false)).append(eel_dbza()).append(eel_dblt()).append(eel_dbap());
}

Rec dslw_v07_gd03(const char* created) {
  return dslw_v07_fixed("03", "JJNNNNNNNJNNNNNNJN", "N", created)
      .append(eel_dbna()).append(eel_dban()).append(eel_dbmu(7, kV07Year)).append(eel_dbap());
}

Rec dslw_v07_gd61(int periods, const char* created) {
  return dslw_v07_fixed("61", "JJNNNNNNNNJNNNNNJN", periods == 0 ? "J" : "N", created)
      .append(eel_dbna()).append(eel_dban()).append(eel_dbvo(7, kV07Year, periods)).append(eel_dbap());
}

Rec dslw_v07_gd71(const char* created) {
  return dslw_v07_fixed("71", "JJNNNNNNNNNJNNNNJN", "N", created)
      .append(eel_dbna()).append(eel_dban()).append(eel_dbhe(7, kV07Year)).append(eel_dbap());
}

Rec dslw_v07_gd51(const char* created) {
  return dslw_v07_fixed("51", "JJNNNNNNNNNNJNNNJN", "N", created)
      .append(eel_dbna()).append(eel_dban()).append(eel_dbbe(kV07Year)).append(eel_dbap());
}

Rec dslw_v08_gd21(int version, const char* created, int year) {
  return dslw_v08_fixed(version, "21", "JJJJJNJNJNNNNNJJJJ", "N", created)
      .append(eel_dbna()).append(eel_dban()).append(eel_dbal(version, year, true, true))
      .append(eel_dbae(version, year, '1', true)).append(eel_dbza()).append(eel_dbaw())
      .append(eel_dbun(version, year)).append(eel_dbsf()).append(eel_dbtk()).append(eel_dbap()).append(eel_dbid());
}

Rec dslw_v08_gd11(int version, const char* created, int year) {
  return dslw_v08_fixed(version, "11", "JJJJNNNNNNNNNJNNJN", "N", created)
      .append(eel_dbna()).append(eel_dban()).append(eel_dbal(version, year, true, false))
      .append(eel_dbae(version, year, '2', false)).append(eel_dblt()).append(eel_dbap());
}

Rec dslw_v08_gd23(int version, const char* created, int year) {
  return dslw_v08_fixed(version, "23", "JJNNNNNJJNNNNNNNJN", "N", created)
      .append(eel_dbna()).append(eel_dban()).append(eel_dbfr_v08(year)).append(eel_dbun(version, year))
      .append(eel_dbap());
}

Rec dslw_v08_gd62(int version, const char* created, int year) {
  return dslw_v08_fixed(version, "62", "JJNNNJNNNNNNNNNNJN", "N", created)
      .append(eel_dbna()).append(eel_dban()).append(eel_dbee(year)).append(eel_dbap());
}

Rec dslw_v08_gd03(int version, const char* created, int year) {
  return dslw_v08_fixed(version, "03", "JJNNNNNNNJNNNNNNJN", "N", created)
      .append(eel_dbna()).append(eel_dban()).append(eel_dbmu(version, year)).append(eel_dbap());
}

Rec dslw_v08_gd61(int version, int periods, const char* created, int year) {
  return dslw_v08_fixed(version, "61", "JJNNNNNNNNJNNNNNJN", periods == 0 ? "J" : "N", created)
      .append(eel_dbna()).append(eel_dban()).append(eel_dbvo(version, year, periods)).append(eel_dbap());
}

Rec dslw_v08_gd71(int version, const char* created, int year) {
  return dslw_v08_fixed(version, "71", "JJNNNNNNNNNJNNNNJN", "N", created)
      .append(eel_dbna()).append(eel_dban()).append(eel_dbhe(version, year)).append(eel_dbap());
}

Rec dslw_v08_gd51(int version, const char* created, int year) {
  return dslw_v08_fixed(version, "51", "JJNNNNNNNNNNJNNNJN", "N", created)
      .append(eel_dbna()).append(eel_dban()).append(eel_dbbe(year)).append(eel_dbap());
}

Rec dslw_every_block(int version, const char* created) {
  if (version == 7) {
    return dslw_v07_fixed("04", "JJJJJJJJJJJJJJJJJJ", "J", created ? created : "20150601080000000000")
        .append(eel_dbna()).append(eel_dban()).append(eel_dbal(7, kV07Year, true, true))
        .append(eel_dbae(7, kV07Year, '1', true)).append(eel_dbza()).append(eel_dbze()).append(eel_dbaw())
        .append(eel_dbfr_v07(kV07Year, 2)).append(eel_dbun(7, kV07Year)).append(eel_dbmu(7, kV07Year))
        .append(eel_dbvo(7, kV07Year, 2)).append(eel_dbhe(7, kV07Year)).append(eel_dbbe(kV07Year))
        .append(eel_dblt()).append(eel_dbsf()).append(eel_dbtk()).append(eel_dbap()).append(eel_dbid());
  }
  constexpr int year = 2015;
  return dslw_v08_fixed(version, "00", "JJJJJJJJJJJJJJJJJJ", "J", created)
      .append(eel_dbna()).append(eel_dban()).append(eel_dbal(version, year, true, true))
      .append(eel_dbae(version, year, '1', true)).append(eel_dbza()).append(eel_dbee(year)).append(eel_dbaw())
      .append(eel_dbfr_v08(year)).append(eel_dbun(version, year)).append(eel_dbmu(version, year))
      .append(eel_dbvo(version, year, 2)).append(eel_dbhe(version, year)).append(eel_dbbe(year))
      .append(eel_dblt()).append(eel_dbsf()).append(eel_dbtk()).append(eel_dbap()).append(eel_dbid());
}

// ---- versions 05 and 06 ---------------------------------------------------------------

// DBAL of versions 05 and 06: employed until the last day 31 October, from
// 1 November (DATUM-AB; zero for a report without a benefit's beginning),
// continued pay until 12 December, no earnings comparison, no end of the
// employment, no KUG or LAG period, not in the miners' insurance.
Rec eel_dbal_v05(int version, int year, bool from_gd, bool transfer_kug) {
  Rec dbal = Rec(version == 5 ? 92 : 108, '0')
                 .put(0, "DBAL").put(4, from_gd ? on(year, "1101") : kZeroDate).put(12, on(year, "1031"))
                 .put(20, on(year, "1212")).put(28, "N").put(55, "NN");
  if (version == 5) return dbal.put(57, "NN");  // MM-KUG, ABM
  return dbal.put(57, transfer_kug ? "3" : "0").put(74, "N");
}

// DBAE of versions 05 and 06: no release amounts, a settlement period in
// October with its gross and net (0 with MM-KUG 3), ENTGART; version 05 with
// the two periods before it that it asks for behind a second, September and
// August, with their amounts; every further amount 0.
Rec eel_dbae_v05(int version, int year, char entgart, bool transfer_kug) {
  Rec dbae = Rec(version == 5 ? 181 : 173, '0')
                 .put(0, "DBAE").put(28, on(year, "1001")).put(36, on(year, "1031"))
                 .put(44, transfer_kug ? "0000000000000000" : "0030000000200000").put(68, std::string(1, entgart));
  if (version == 5) {
    dbae.put(85, on(year, "0901")).put(93, on(year, "0930")).put(101, "0025000000180000")
        .put(117, on(year, "0801")).put(125, on(year, "0831")).put(133, "0025000000180000");
  }
  return dbae;
}

// DBZA of versions 05 and 06: the working-time periods of the settlement
// periods of DBAE of version 05 (October, September, August), 160 hours each.
Rec eel_dbza_v05(int year) {
  return Rec(76, '0').put(0, "DBZA").put(4, "16000").put(9, "4000").put(13, on(year, "1001"))
      .put(21, on(year, "1031")).put(29, "16000").put(34, on(year, "0901")).put(42, on(year, "0930"))
      .put(50, "16000").put(55, on(year, "0801")).put(63, on(year, "0831")).put(71, "16000");
}

// DBZE of versions 05 and 06: 30 days, five absence days in the settlement
// period of October, the reduction by five absence days.
Rec eel_dbze_v05(int year) {
  return Rec(64, '0').put(0, "DBZE130").put(7, on(year, "1001")).put(15, on(year, "1031")).put(23, "05")
      .put(61, "105");
}

// DBFZ (05): the three settlement periods of DBAE; DBAW (06): October's.
// Five absence days in October.
Rec eel_dbfz(const char* kennung, int year) {
  Rec block = Rec(58, '0').put(0, kennung).put(4, on(year, "1001")).put(12, on(year, "1031")).put(20, "05");
  if (std::string(kennung) == "DBFZ") {
    block.put(22, on(year, "0901")).put(30, on(year, "0930")).put(40, on(year, "0801")).put(48, on(year, "0831"));
  }
  return block;
}

Rec eel_dbfr_v05(int year) {
  return Rec(203, '0').put(0, "DBFR").put(4, on(year, "1201")).put(12, on(year, "1202"));
}

Rec eel_dbun_v05(int version, int year) {
  Rec dbun = Rec(127, '0').put(0, "DBUN").put(4, "UV-AZ-4711          ").put(24, on(year, "1215"))
                 .put(32, "120391742      ");
  if (version == 6) return dbun;
  return dbun.put(47, "00012000").put(55, on(year, "1001")).put(63, on(year, "1031")).put(71, "00012000")
      .put(79, on(year, "0901")).put(87, on(year, "0930")).put(95, "00008000");
}

// DBMU as in the later versions, but with fixed earnings (AE-FEST "J"), so
// that no first period is asked for before 20130101; version 06 with ABM "N".
Rec eel_dbmu_v05(int version, int year) {
  Rec dbmu = Rec(version == 5 ? 203 : 204, '0')
                 .put(0, "DBMU").put(4, on(year, "1020")).put(12, "20050101").put(20, on(year, "1019")).put(65, "JJ");
  if (version == 6) dbmu.put(203, "N");
  return dbmu;
}

Rec eel_dbav(int version, int year) {
  if (version == 5) return Rec(12).put(0, "DBAV").put(4, on(year, "1201"));
  return Rec(13).put(0, "DBAV1").put(5, on(year, "1201"));
}

Rec eel_dbvo_v05(int year) {
  return Rec(253, '0').put(0, "DBVO1").put(5, on(year, "1201")).put(13, on(year, "1001")).put(21, on(year, "1010"));
}

// DBLT of the later versions, with KENN-BG.
Rec eel_dblt_v05() { return eel_dblt().put(133, "3").put(196, "N").append(Rec(15).put(0, "120391742")); }

Rec eel_dbse(const char* kennung) { return Rec(61, '0').put(0, kennung); }

Rec eel_dbtk_v06() { return Rec(44).put(0, "DBTK").put(4, "0025000000180000000400000015000000110000"); }

Rec dslw_v05_fixed(const char* gd, const char* flags, const char* storno, const char* created) {
  return dslw_head("05", 261, created)
      .put(24, "47110002").put(118, "47110002").put(168, "WErika Muster").put(199, "030 1234567").put(239, "N")
      .put(242, gd).put(244, storno).put(245, flags);
}

Rec dslw_v06_fixed(const char* gd, const char* flags, const char* storno, const char* created) {
  return dslw_head("06", 292, created)
      .put(24, "47110002").put(138, "47110002").put(199, "WErika Muster").put(230, "030 1234567").put(270, "N")
      .put(272, gd).put(274, storno).put(275, flags);
}

namespace {

std::string flags_with(std::size_t count, std::initializer_list<int> j) {
  std::string flags(count, 'N');
  for (const int at : j) flags[static_cast<std::size_t>(at)] = 'J';
  return flags;
}

constexpr int kV05Year = 2010;
constexpr int kV06Year = 2013;

}  // namespace

std::string gd_text(int gd) { return two_digits(gd); }

const char* dslw_v06_receiver(int gd) {
  if (gd == 11 || gd == 12) return "66667777";
  if (gd == 22) return "22672327";
  if (gd == 31) return "76641777";
  return "47110002";
}

std::string v05_flags_with(std::initializer_list<int> j) { return flags_with(16, j); }
std::string v06_flags_with(std::initializer_list<int> j) { return flags_with(17, j); }

Rec dslw_v05(int gd) {
  constexpr int y = kV05Year;
  const std::string g = gd_text(gd);
  const auto fixed = [&](std::initializer_list<int> j) { return dslw_v05_fixed(g.c_str(), v05_flags_with(j).c_str()); };
  const Rec head = Rec(0).append(eel_dbna()).append(eel_dban());
  switch (gd) {
    case 21:
      return fixed({0, 1, 2, 3, 4, 6, 8, 15}).append(head).append(eel_dbal_v05(5, y, true, false))
          .append(eel_dbae_v05(5, y, '1')).append(eel_dbza_v05(y)).append(eel_dbfz("DBFZ", y))
          .append(eel_dbun_v05(5, y)).append(eel_dbse("DBSE"));
    case 23:
      return fixed({0, 1, 2, 3, 5, 7}).append(head).append(eel_dbal_v05(5, y, false, false))
          .append(eel_dbae_v05(5, y, '2')).append(eel_dbze_v05(y)).append(eel_dbfr_v05(y));
    case 3: return fixed({0, 1, 9}).append(head).append(eel_dbmu_v05(5, y));
    case 41: return fixed({0, 1, 10}).append(head).append(eel_dbav(5, y));
    case 61: return fixed({0, 1, 11}).append(head).append(eel_dbvo_v05(y));
    case 71: return fixed({0, 1, 12}).append(head).append(eel_dbhe(8, y));
    case 51: return fixed({0, 1, 13}).append(head).append(eel_dbbe(y));
    default:
      return fixed({0, 1, 2, 3, 14}).append(head).append(eel_dbal_v05(5, y, true, false))
          .append(eel_dbae_v05(5, y, '2')).append(eel_dblt_v05());
  }
}

Rec dslw_v06(int gd) {
  constexpr int y = kV06Year;
  const std::string g = gd_text(gd);
  const auto fixed = [&](std::initializer_list<int> j) {
    return dslw_v06_fixed(g.c_str(), v06_flags_with(j).c_str()).put(24, dslw_v06_receiver(gd));
  };
  const Rec head = Rec(0).append(eel_dbna()).append(eel_dban());
  switch (gd) {
    case 21:
      return fixed({0, 1, 2, 3, 4, 6, 8, 15, 16}).append(head).append(eel_dbal_v05(6, y, true, true))
          .append(eel_dbae_v05(6, y, '1', true)).append(eel_dbza_v05(y)).append(eel_dbfz("DBAW", y))
          .append(eel_dbun_v05(6, y)).append(eel_dbse("DBSF")).append(eel_dbtk_v06());
    case 23:
      return fixed({0, 1, 2, 3, 5, 7, 8}).append(head).append(eel_dbal_v05(6, y, false, false))
          .append(eel_dbae_v05(6, y, '2')).append(eel_dbze_v05(y)).append(eel_dbfr_v05(y)).append(eel_dbun_v05(6, y));
    case 3: return fixed({0, 1, 9}).append(head).append(eel_dbmu_v05(6, y));
    case 41: return fixed({0, 1, 10}).append(head).append(eel_dbav(6, y));
    case 61: return fixed({0, 1, 11}).append(head).append(eel_dbvo_v05(y));
    case 71: return fixed({0, 1, 12}).append(head).append(eel_dbhe(7, y));
    case 51: return fixed({0, 1, 13}).append(head).append(eel_dbbe(y));
    default:
      return fixed({0, 1, 2, 3, 14}).append(head).append(eel_dbal_v05(6, y, true, false))
          .append(eel_dbae_v05(6, y, '2')).append(eel_dblt_v05());
  }
}

Rec dslw_v06_valid() { return dslw_v06(21); }

Rec dslw_v06_nine_errors() {
  return dslw_v06_valid()
      .put(138, "47110003").put(199, "X").put(200, std::string(30, ' ')).put(230, std::string(20, ' '))
      .put(270, "X").put(271, "X").put(274, "X").put(275, "X");
}

std::vector<ValidDslw> valid_dslw_records() {
  std::vector<ValidDslw> records = {
      {"07 GD 23", dslw_v07_gd23(), kEelV07Date, 205},
      {"07 GD 11", dslw_v07_gd11(), kEelV07Date, 205},
      {"07 GD 03", dslw_v07_gd03(), kEelV07Date, 205},
      {"07 GD 61", dslw_v07_gd61(), kEelV07Date, 205},
      {"07 GD 71", dslw_v07_gd71(), kEelV07Date, 205},
      {"07 GD 51", dslw_v07_gd51(), kEelV07Date, 205},
  };
  static constexpr const char* kV05Names[] = {"05 GD 21", "05 GD 23", "05 GD 03", "05 GD 41",
                                              "05 GD 61", "05 GD 71", "05 GD 51", "05 GD 11"};
  static constexpr const char* kV06Names[] = {"06 GD 21", "06 GD 23", "06 GD 03", "06 GD 41",
                                              "06 GD 61", "06 GD 71", "06 GD 51", "06 GD 11"};
  static_assert(std::size(kV05Names) == std::size(kDslwV05Gds));
  for (std::size_t i = 0; i < std::size(kDslwV05Gds); ++i) {
    records.push_back({kV05Names[i], dslw_v05(kDslwV05Gds[i]), kEelV05Date, 261});
    records.push_back({kV06Names[i], dslw_v06(kDslwV05Gds[i]), kEelV06Date, 292});
  }
  records.push_back({"07 every block", dslw_every_block(7), kEelV07Date, 205});
  records.push_back({"08 every block", dslw_every_block(8), kEelV08Date, 219});
  records.push_back({"09 every block", dslw_every_block(9), kEelDate, 219});
  for (const int version : {8, 9}) {
    const char* date = version == 8 ? kEelV08Date : kEelDate;
    const bool v08 = version == 8;
    records.push_back({v08 ? "08 GD 21" : "09 GD 21", dslw_v08_gd21(version), date, 219});
    records.push_back({v08 ? "08 GD 11" : "09 GD 11", dslw_v08_gd11(version), date, 219});
    records.push_back({v08 ? "08 GD 23" : "09 GD 23", dslw_v08_gd23(version), date, 219});
    records.push_back({v08 ? "08 GD 62" : "09 GD 62", dslw_v08_gd62(version), date, 219});
    records.push_back({v08 ? "08 GD 03" : "09 GD 03", dslw_v08_gd03(version), date, 219});
    records.push_back({v08 ? "08 GD 61" : "09 GD 61", dslw_v08_gd61(version), date, 219});
    records.push_back({v08 ? "08 GD 71" : "09 GD 71", dslw_v08_gd71(version), date, 219});
    records.push_back({v08 ? "08 GD 51" : "09 GD 51", dslw_v08_gd51(version), date, 219});
  }
  return records;
}

Rec dslw_v09() { return dslw_v08_gd21(9); }

Rec dslw_v09_nine_errors() {
  return dslw_v09()
      .put(4, "LEISX").put(9, "12345678").put(32, "X").put(41, "2019060108000000000X").put(61, "11")
      .put(63, "15070649C104").put(75, "20200101").put(83, "12345678");
}

}  // namespace tvr::testkit

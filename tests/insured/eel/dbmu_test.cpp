// DBMU, the employment around a maternity protection period, checked on its
// own: the form of versions 05 and 06 before and from 20130101, the form of
// versions 07 to 09, the three periods, and BV-GEKUEND handed back.
#include <gtest/gtest.h>

#include <string>

#include "insured/eel/dslw_cases.h"
#include "insured/eel/dslw_chain.h"

namespace tvr::testkit {
namespace {

using eel::DslwContext;

struct Case {
  int version;
  int date;
  Rec block;
  Codes codes;
  int gd = 0;
  bool entgelt = false;  // MM-ENTGELT "J"
  int storno = 0;
};

Codes run_dbmu(const Case& k, int flags = 0, int remaining = -1) {
  DslwContext c;
  c.version = k.version;
  c.date = k.date;
  c.gd = k.gd;
  c.storno = k.storno;
  if (k.entgelt) c.announce(eel::DslwBlock::dbae);
  const auto check = k.version <= 6 ? eel::check_eel_dbmu_v05 : eel::check_eel_dbmu_v07;
  return block_wordings(run_block(check, k.block, c, eel::kMessages,
                            {.flags = flags, .remaining = remaining < 0 ? k.block.size() : remaining}));
}

// The protection period from 20 October 2012 (versions 05 and 06) or 2013
// (version 06), at the last processing date before 20130101 and at that day.
constexpr int kOld = 20121231;
constexpr int kNew = 20130101;

TEST(EelDbmu, VersionsFiveAndSix) {
  const Rec v05 = eel_dbmu_v05(5, 2012);
  const Rec v06 = eel_dbmu_v05(6, 2012);
  const Rec v06_2013 = eel_dbmu_v05(6, 2013);
  // Ended on 15 October, paid to 16 October, terminated by the employer.
  const Rec ended = with(v06, 28, "201210152012101601");
  // Three periods, each before the one above it.
  const Rec periods = with(v06, 67, "2012100120121010").put(111, "2012090120120910").put(155, "2012080120120810");
  const Case cases[] = {
      {5, kOld, v05, {}},
      {6, kOld, v06, {}},
      {6, kNew, v06_2013, {}},
      {6, kOld, ended, {}},
      {6, kOld, with(v06, 0, "DBMX"), {"DBMU010"}},
      {5, kOld, with(v05, 4, "00000000"), {"DBMU020"}},
      {6, kOld, with(v06, 12, "2005013X"), {"DBMU030"}},
      // LETZTAG: a date before 20130101, not before BV-BEGINN; from then on
      // zero allowed, and none when the protection began before the employment.
      {6, kOld, with(v06, 20, "00000000"), {"DBMU040"}},
      {6, kOld, with(v06, 20, "20041231"), {"DBMU041"}},
      {6, kNew, with(v06_2013, 20, "00000000"), {}},
      {6, kNew, with(v06_2013, 20, "2013101X"), {"DBMU040_"}},
      {6, kNew, with(v06_2013, 4, "20041001"), {"DBMU041_"}},
      {6, kNew, with(v06_2013, 4, "20041001"), {}, 0, false, 1},
      // ENDE-BV-AM; version 05: before SCHUTZFR-BEGINN.
      {6, kOld, with(v06, 28, "2012103X"), {"DBMU050"}},
      {5, kOld, with(v05, 28, "201210202012103101"), {"DBMU051", "DBMU061"}},
      // ENDE-BV-ZUM against ENDE-BV-AM, before and from 20130101.
      {6, kOld, with(v06, 36, "2012103X"), {"DBMU060"}},
      {6, kOld, with(v06, 36, "20121016"), {"DBMU062"}},
      {6, kNew, with(v06_2013, 36, "20131016"), {}},
      {6, kOld, with(v06, 28, "2012101500000000"), {"DBMU063", "DBMU071"}},
      {6, kOld, with(ended, 36, "20121014"), {"DBMU064"}},
      {6, kNew, with(v06_2013, 28, "201310152013101401"), {"DBMU052_"}},
      // Version 06 with ABGABEGRUND 03: MM-ENTGELT against ENDE-BV-ZUM.
      {6, kNew, v06_2013, {"DSLW245_"}, 3, true},
      {6, kNew, with(v06_2013, 36, "20131016"), {"DSLW244_"}, 3, false},
      {6, kNew, with(v06_2013, 36, "20131016"), {}, 3, true},
      {5, kOld, with(v05, 36, "20121016"), {"DBMU062"}, 3, false},
      // BV-GEKUEND.
      {6, kOld, with(v06, 44, "05"), {"DBMU070"}},
      {6, kNew, with(v06_2013, 44, "01"), {"DBMU051_", "DBMU063_"}},
      {6, kNew, with(v06_2013, 44, "03"), {"DBMU063_"}},
      {6, kOld, with(v06, 44, "01"), {}},
      {6, kOld, with(ended, 36, "20121020"), {"DBMU061"}},
      {5, kOld, with(v05, 28, "201210152012102001"), {"DBMU061"}},
      // TEILW-AE, NETTO-AE, ZAHL-ART.
      {6, kOld, with(v06, 46, "99999999"), {"DBMU092", "DBMU102"}},
      {6, kOld, with(v06, 46, "99999999000010001"), {}},
      {6, kOld, with(v06, 46, "20121019000010001"), {"DBMU081"}},
      {6, kOld, with(v06, 46, "2012103X"), {"DBMU080"}},
      {6, kOld, with(v06, 54, "0000100X"), {"DBMU090"}},
      {6, kOld, with(v06, 54, "00001000"), {"DBMU091"}},
      {6, kOld, with(v06, 62, "3"), {"DBMU100"}},
      {6, kOld, with(v06, 62, "1"), {"DBMU101"}},
      // FEHLZEIT, AE-UEBER, AE-FEST.
      {6, kOld, with(v06, 63, "05"), {"DBMU110"}},
      {6, kOld, with(v06, 63, "99"), {}},
      {6, kOld, with(v06, 65, "X"), {"DBMU120"}},
      {6, kOld, with(v06, 66, "X"), {"DBMU130"}},
      // BEGINN-1 zero: AE-UEBER "N"; AE-FEST "N" before 20130101; version 06
      // with BV-GEKUEND 04.
      {6, kOld, with(v06, 65, "N"), {"DBMU141"}},
      {5, kOld, with(v05, 66, "N"), {"DBMU142"}},
      {6, kNew, with(v06_2013, 66, "N"), {}},
      {6, kNew, with(v06_2013, 28, "201310152013101604"), {"DBMU143"}},
      {5, kOld, with(v05, 28, "201210152012101604"), {}},
      // The periods, by their place.
      {6, kOld, periods, {}},
      {6, kOld, with(periods, 75, "00000000"), {"DBMU152"}},
      {6, kOld, with(periods, 75, "20120930"), {"DBMU153"}},
      {6, kOld, with(periods, 119, "20121001"), {"DBMU223"}},
      {6, kOld, with(periods, 163, "20120901"), {"DBMU293"}},
      {6, kOld, with(periods, 163, "20120731"), {"DBMU294"}},
      {6, kOld, with(periods, 163, "2012083X"), {"DBMU290"}},
      {6, kOld, with(periods, 155, "0000000X"), {"DBMU280"}},
      {6, kOld, with(periods, 111, "0000000000000000"), {"DBMU281"}},
      {5, kOld, with(periods, 111, "0000000000000000"), {"DBMU212", "DBMU281"}},
      {6, kOld, with(periods, 67, "0000000000000000"), {"DBMU211"}},
      {6, kOld, with(periods, 83, "00100"), {"DBMU161"}},
      {6, kOld, with(periods, 127, "0000X"), {"DBMU230"}},
      {6, kOld, with(periods, 176, "00100"), {"DBMU311"}},
      {6, kOld, with(periods, 181, "X"), {"DBMU320"}},
      {6, kOld, with(periods, 98, "X"), {"DBMU190"}},
      // A NETTO-2 whose last three bytes are letters.
      {6, kOld, with(periods, 147, "00000ABC"), {"DBMU270"}},
      // AZ-WOECH, ABM.
      {6, kOld, with(v06, 199, "0040"), {"DBMU351"}},
      {5, kOld, with(v05, 199, "004X"), {"DBMU350"}},
      {6, kOld, with(v06, 203, "X"), {"DBMU360"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("version " + std::to_string(k.version) + " at " + std::to_string(k.date) + ": " + k.block.str());
    EXPECT_EQ(run_dbmu(k), k.codes);
  }
}

// The offset of FEHLZEIT, after which the rest of the block follows.
int rest(int version) { return version == 9 ? 62 : 63; }

TEST(EelDbmu, VersionsSevenToNine) {
  for (const int version : {7, 8, 9}) {
    SCOPED_TRACE("version " + std::to_string(version));
    const int date = version == 7 ? 20150615 : (version == 8 ? 20170615 : 20190615);
    const Rec base = eel_dbmu(version, 2015);
    const int p = rest(version);
    const int period_1 = p + 4;
    const int period_2 = p + 52;
    const int period_3 = p + 100;
    // Ended on 15 October, paid to 16 October, terminated by the employer.
    const Rec ended = with(base, 28, "201510152015101601");
    const Case cases[] = {
        {version, date, base, {}},
        {version, date, ended, {}},
        {version, date, with(base, 20, "2015101X"), {"DBMU040_"}},
        {version, date, with(ended, 36, "20151014"), {"DBMU052_minus_"}},
        {version, date, base, {"DSLW245_minus_"}, 3, true},
        {version, date, ended, {"DSLW244_minus_"}, 3, false},
        {version, date, ended, {}, 3, true},
        // BV-GEKUEND "06": not in version 07.
        {version, date, with(ended, 44, "06"),
         version == 7 ? Codes{"DBMU070_minus_"} : (version == 8 ? Codes{} : Codes{"DBMU143"})},
        {version, date, with(ended, 44, "07"), {"DBMU070_minus_"}},
        {version, date, with(base, 44, "01"), {"DBMU051_minus_", "DBMU063_minus_"}},
        {version, date, with(base, 44, "03"), {"DBMU063_minus_"}},
        {version, date, with(ended, 44, "00"), {"DBMU071_minus_"}},
        {version, date, with(ended, 44, "00"), {}, 0, false, 1},
        {version, date, with(base, p, "05"), {"DBMU110"}},
        {version, date, with(base, p + 2, "N"), {"DBMU141"}},
        // BEGINN-1 zero with the version's BV-GEKUEND of the end by a
        // contract of limited term.
        {version, date, with(ended, 44, version == 9 ? "06" : "04"), {"DBMU143"}},
        {version, date, with(ended, 44, "04"), version == 9 ? Codes{} : Codes{"DBMU143"}},
        // The hours below 361, none with fixed earnings; the days up to 30,
        // none without fixed earnings (period 1 in versions 07 and 08).
        {version, date, with(base, period_1 + 26, "36100"), {"DBMU180_minus_"}},
        {version, date, with(base, period_1 + 26, "36099"), {}},
        {version, date, with(base, period_1 + 26, "00100").put(p + 3, "J"), {"DBMU181"}},
        {version, date, with(base, period_1 + 31, "31"), {"DBMU182"}},
        {version, date, with(base, period_1 + 31, "05"), version == 9 ? Codes{} : Codes{"DBMU183"}},
        {version, date, with(base, period_1 + 38, "05"), version == 9 ? Codes{} : Codes{"DBMU193"}},
        {version, date, with(base, period_2 + 33, "0000X"), {"DBMU260_minus_"}},
        {version, date, with(base, period_2 + 31, "05"), version == 9 ? Codes{} : Codes{"DBMU253"}},
        {version, 20180630, with(base, period_3 + 38, "05"), {"DBMU333"}},
        {version, 20180701, with(base, period_3 + 38, "05"), {}},
        {version, date, with(base, period_3 + 40, "0000000X"), {"DBMU340"}},
        {version, date, with(base, period_2, "20151001"), {"DBMU211", "DBMU222"}},
        {version, date, with(base, p + 148, "0040"), {"DBMU351"}},
    };
    for (const Case& k : cases) {
      SCOPED_TRACE(std::to_string(k.date) + ": " + k.block.str());
      EXPECT_EQ(run_dbmu(k), k.codes);
    }
  }
  // Versions 07 and 08: partial pay; version 09: the date net pay runs to.
  for (const int version : {7, 8}) {
    const Rec base = eel_dbmu(version, 2015);
    EXPECT_EQ(run_dbmu({version, 20170615, with(base, 46, "99999999"), {}}), Codes({"DBMU092", "DBMU102"}));
    EXPECT_EQ(run_dbmu({version, 20170615, with(base, 54, "000010001"), {}}), Codes({"DBMU091", "DBMU101"}));
  }
  const Rec v09 = eel_dbmu(9, 2015);
  const struct {
    const char* netto_and_date;
    Codes codes;
  } paid[] = {
      {"0000100099999999", {}},           {"0000100020191231", {}},
      {"0000100000000000", {"DBMU102_gt_"}}, {"0000000020191231", {"DBMU101_gt_"}},
      {"000010002019123X", {"DBMU100_gt_"}}, {"0000100020191301", {"DBMU100_gt_"}},
      {"0000100020240616", {"DBMU103"}},    {"0000100020140614", {"DBMU103"}},
      {"0000100020240615", {}},           {"0000100X00000000", {"DBMU090"}},
  };
  for (const auto& k : paid) {
    SCOPED_TRACE(k.netto_and_date);
    EXPECT_EQ(run_dbmu({9, 20190615, with(v09, 46, k.netto_and_date), {}}), k.codes);
  }
  // ABM of version 07: a block of 215 bytes under RecordFlags 1 lacks it.
  const Case v07{7, 20150615, eel_dbmu(7, 2014), {}};
  EXPECT_EQ(run_dbmu({7, 20150615, with(v07.block, 215, "X"), {}}), Codes({"DBMU360"}));
  EXPECT_EQ(run_dbmu(v07, TVR_FLAG_SHORT, 215), Codes({"DBMU360"}));
}

// BV-GEKUEND is handed back also when the block records errors, and not
// when the block stops at its identifier.
TEST(EelDbmu, HandsBackBvGekuend) {
  DslwContext c;
  c.version = 8;
  c.date = 20170615;
  const Rec block = with(eel_dbmu(8, 2015), 4, "XXXXXXXXXXXXXXXX").put(44, "02");
  EXPECT_EQ(run_block(eel::check_eel_dbmu_v07, block, c, eel::kMessages).codes,
            Codes({"DBMU020", "DBMU030", "DBMU051", "DBMU063"}));
  EXPECT_EQ(c.bv_gekuend, 2);
  DslwContext other;
  other.version = 8;
  run_block(eel::check_eel_dbmu_v07, with(block, 0, "DBMX"), other, eel::kMessages);
  EXPECT_EQ(other.bv_gekuend, -1);
}

}  // namespace
}  // namespace tvr::testkit

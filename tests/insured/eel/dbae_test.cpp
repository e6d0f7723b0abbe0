// DBAE, the earnings, called directly with the record's context set by hand:
// one-field changes over the layout of every version (the offsets as the
// record description gives them), with the wording each version shows, the
// date switches on both sides, and what DBAL hands to it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "insured/eel/dslw_cases.h"
#include "insured/eel/dslw_chain.h"
#include "insured/eel/dslw_records.h"
#include "support/record_kit.h"

namespace tvr::testkit {
namespace {

using eel::DslwContext;

// The offsets of DBAE's fields in versions 05 to 09 (-1: not in the version).
struct DbaeField {
  const char* name;
  int at[5];
};
constexpr DbaeField kDbaeFields[] = {
    {"FREISTBRUTTO", {4, 4, 4, -1, -1}},      {"FREISTNETTO", {12, 12, 12, -1, -1}},
    {"WAEHREEL-BRUTTO", {20, 20, 20, 4, 4}},  {"DATUM-AE-BIS", {-1, -1, -1, -1, 12}},
    {"EAZ-BEGINN1", {28, 28, 28, 12, 20}},    {"EAZ-ENDE1", {36, 36, 36, 20, 28}},
    {"BRUTTO-1", {44, 44, 44, 28, 36}},       {"NETTO-1", {52, 52, 52, 36, 44}},
    {"UMGEWAE", {60, 60, 60, 44, 52}},        {"ENTGART", {68, 68, 68, 52, 60}},
    {"BRUTTOAE-1", {69, 69, 69, 53, 61}},     {"NETTOAE-1", {77, 77, 77, 61, 69}},
    {"EAZ-BEGINN2", {85, 85, 85, 69, 77}},    {"EAZ-ENDE2", {93, 93, 93, 77, 85}},
    {"BRUTTOAE-2", {101, 101, 101, 85, 93}},  {"NETTOAE-2", {109, 109, 109, 93, 101}},
    {"EAZ-BEGINN3", {117, 117, 117, 101, 109}}, {"EAZ-ENDE3", {125, 125, 125, 109, 117}},
    {"BRUTTOAE-3", {133, 133, 133, 117, 125}}, {"NETTOAE-3", {141, 141, 141, 125, 133}},
    {"EZKV", {149, 149, 149, 133, 141}},      {"EZRV", {157, 157, 157, 141, 149}},
    {"EZALV", {165, 165, 165, 149, 157}},     {"EZKNAP", {173, -1, -1, -1, -1}},
};

int dbae_at(const std::string& name, int version) {
  for (const DbaeField& f : kDbaeFields)
    if (name == f.name) return f.at[version - 5];
  ADD_FAILURE() << name;
  return -1;
}

// The year of the settlement periods and the processing date of each version.
int year_of_version(int v) { return v == 5 ? 2010 : (v == 6 ? 2013 : (v == 7 ? 2014 : 2015)); }
int date_of_version(int v) {
  constexpr int kDates[] = {20110615, 20140615, 20150615, 20170615, 20190615};
  return kDates[v - 5];
}

// What the record hands DBAE besides the block.
struct Given {
  int gd = 1;
  bool zeitkg = false;  // MM-ZEITKG "J"
  int kug = 0;          // MM-KUG of DBAL
  int ae_vergleichnetto = 0;
  int date = 0;  // 0: the version's processing date
  int storno = 0;
  int bbnr_vu = 12345671;
};

DslwContext context(int version, const Given& g) {
  DslwContext c;
  c.version = version;
  c.date = g.date ? g.date : date_of_version(version);
  c.gd = g.gd;
  c.mm_kug = g.kug;
  c.ae_vergleichnetto = g.ae_vergleichnetto;
  c.storno = g.storno;
  c.storno_invalid_is_n = version <= 7;
  c.bbnr_vu = g.bbnr_vu;
  if (g.zeitkg) c.announce(eel::DslwBlock::dbza);
  return c;
}

// A valid DBAE of the version with ENTGART "2" (no working time): one
// settlement period in October; version 05 with two more before it.
Rec valid_dbae(int v) {
  return v <= 6 ? eel_dbae_v05(v, year_of_version(v), '2') : eel_dbae(v, year_of_version(v), '2', false);
}

Codes run_dbae(const Rec& block, DslwContext& c) {
  const auto check = c.version <= 6 ? eel::check_eel_dbae_v05 : eel::check_eel_dbae_v07;
  return block_wordings(run_block(check, block, c, eel::kMessages));
}

// One line of a table: the changed fields (by name, with the year of the
// version's periods put for "YYYY"), what the record hands DBAE, the
// versions it runs in, and the codes by wording.
struct Row {
  const char* what;
  std::vector<int> versions;
  std::vector<std::pair<const char*, std::string>> puts;
  Given given;
  Codes codes;
};

std::string in_year(std::string value, int year) {
  const std::size_t at = value.find("YYYY");
  if (at != std::string::npos) value.replace(at, 4, std::to_string(year));
  return value;
}

void expect_rows(const std::vector<Row>& rows) {
  for (const Row& r : rows) {
    for (const int v : r.versions) {
      SCOPED_TRACE(std::string(r.what) + " in version " + std::to_string(v));
      Rec block = valid_dbae(v);
      for (const auto& [name, value] : r.puts) block.put(dbae_at(name, v), in_year(value, year_of_version(v)));
      DslwContext c = context(v, r.given);
      EXPECT_EQ(run_dbae(block, c), r.codes);
    }
  }
}

const std::vector<int> kAll = {5, 6, 7, 8, 9};

TEST(EelDbae, ValidBlocksAndIdentifier) {
  for (const int v : kAll) {
    SCOPED_TRACE(v);
    DslwContext c = context(v, {});
    EXPECT_EQ(run_dbae(valid_dbae(v), c), Codes());
    EXPECT_EQ(c.earnings.present, 1);
    // A wrong identifier ends the check before anything is handed on.
    DslwContext wrong = context(v, {});
    EXPECT_EQ(run_dbae(with(valid_dbae(v), 0, "DBAX"), wrong), Codes({"DBAE010"}));
    EXPECT_EQ(wrong.earnings.present, 0);
    EXPECT_EQ(wrong.earnings.eaz_beginn1, -1);
  }
}

TEST(EelDbae, ReleasePayAndComparisonOfNetEarnings) {
  expect_rows({
      {"FREISTBRUTTO not digits", {5, 6, 7}, {{"FREISTBRUTTO", "0000000X"}}, {}, {"DBAE020"}},
      {"release pay with GD 01", {5, 6, 7}, {{"FREISTBRUTTO", "00010000"}, {"FREISTNETTO", "00008000"}}, {}, {"DBAE021"}},
      {"release pay with GD 23", {5, 6, 7}, {{"FREISTBRUTTO", "00010000"}, {"FREISTNETTO", "00008000"}}, {.gd = 23}, {}},
      {"FREISTNETTO not digits", {5, 6, 7}, {{"FREISTNETTO", "X0000000"}}, {}, {"DBAE030"}},
      {"FREISTNETTO above FREISTBRUTTO", {5, 6, 7}, {{"FREISTBRUTTO", "00010000"}, {"FREISTNETTO", "00010001"}},
       {.gd = 2}, {"DBAE031"}},
      {"FREISTNETTO 0 with FREISTBRUTTO", {5, 6, 7}, {{"FREISTBRUTTO", "00010000"}}, {.gd = 2}, {"DBAE032"}},
      // WAEHREEL-BRUTTO follows AE-VERGLEICHNETTO of DBAL up to version 08;
      // without DBAL (-1) neither rule applies. A value that is no digits
      // counts as -1: not 0.
      {"WAEHREEL-BRUTTO not digits", {5, 6, 7, 8}, {{"WAEHREEL-BRUTTO", "0000000X"}}, {}, {"DBAE040", "DBAE041"}},
      {"WAEHREEL-BRUTTO not digits", {9}, {{"WAEHREEL-BRUTTO", "0000000X"}}, {}, {"DBAE040"}},
      {"comparison asked for, no WAEHREEL-BRUTTO", {5, 6, 7, 8}, {}, {.ae_vergleichnetto = 1}, {"DBAE042"}},
      {"comparison asked for, no WAEHREEL-BRUTTO", {9}, {}, {.ae_vergleichnetto = 1}, {}},
      {"WAEHREEL-BRUTTO without comparison", {5, 6, 7, 8}, {{"WAEHREEL-BRUTTO", "00050000"}}, {}, {"DBAE041"}},
      {"WAEHREEL-BRUTTO without DBAL", {5, 6, 7, 8}, {{"WAEHREEL-BRUTTO", "00050000"}}, {.ae_vergleichnetto = -1}, {}},
      {"WAEHREEL-BRUTTO with comparison", {5, 6, 7, 8}, {{"WAEHREEL-BRUTTO", "00050000"}}, {.ae_vergleichnetto = 1}, {}},
  });
}

// Version 09: DATUM-AE-BIS with WAEHREEL-BRUTTO, five years either side of
// the processing date 20190615.
TEST(EelDbae, DatumAeBis) {
  const auto rows = [](const char* wb, const char* bis, Codes codes) {
    return Row{bis, {9}, {{"WAEHREEL-BRUTTO", wb}, {"DATUM-AE-BIS", bis}}, {}, std::move(codes)};
  };
  expect_rows({
      rows("00000000", "00000000", {}),
      rows("00000000", "20190101", {"DBAE047"}),
      rows("00000000", "2019010X", {"DBAE045"}),
      rows("00050000", "99999999", {}),
      rows("00050000", "20190231", {"DBAE045"}),
      rows("00050000", "2019013X", {"DBAE045"}),
      rows("00050000", "20240615", {}),
      rows("00050000", "20240616", {"DBAE046"}),
      rows("00050000", "20250615", {"DBAE046"}),
      rows("00050000", "20140615", {}),
      rows("00050000", "20140614", {"DBAE046"}),
      rows("00050000", "00000000", {"DBAE048"}),
  });
}

TEST(EelDbae, FirstSettlementPeriodAndAmounts) {
  expect_rows({
      {"EAZ-BEGINN1 zero", kAll, {{"EAZ-BEGINN1", "00000000"}}, {}, {"DBAE050"}},
      {"EAZ-ENDE1 no date", kAll, {{"EAZ-ENDE1", "YYYY1032"}}, {}, {"DBAE060"}},
      {"EAZ-ENDE1 before EAZ-BEGINN1", kAll, {{"EAZ-BEGINN1", "YYYY1015"}, {"EAZ-ENDE1", "YYYY1010"}}, {}, {"DBAE061"}},
      // The month after EAZ-BEGINN1: version 05 refuses it.
      {"EAZ-ENDE1 in the month after", {5}, {{"EAZ-ENDE1", "YYYY1115"}}, {}, {"DBAE062"}},
      {"EAZ-ENDE1 in the month after", {6, 7, 8, 9}, {{"EAZ-ENDE1", "YYYY1115"}}, {}, {}},
      {"EAZ-ENDE1 two months after", kAll, {{"EAZ-ENDE1", "YYYY1201"}}, {}, {"DBAE062"}},
      // The month after 31 January is "February 31st": February fits.
      {"EAZ-ENDE1 in February after 31 January", {6, 8}, {{"EAZ-BEGINN1", "YYYY0131"}, {"EAZ-ENDE1", "YYYY0228"}}, {}, {}},
      {"EAZ-ENDE1 in January after December", {6, 8},
       {{"EAZ-BEGINN1", "20131201"}, {"EAZ-ENDE1", "20140110"}}, {}, {}},
      // BRUTTO-1 and NETTO-1: version 05 refuses 0; later versions follow MM-KUG.
      {"BRUTTO-1 not digits", kAll, {{"BRUTTO-1", "0000000X"}}, {}, {"DBAE070"}},
      {"no BRUTTO-1 and NETTO-1", {5}, {{"BRUTTO-1", "00000000"}, {"NETTO-1", "00000000"}}, {}, {"DBAE070", "DBAE080"}},
      {"no BRUTTO-1 and NETTO-1, MM-KUG 0", {6, 7, 8, 9}, {{"BRUTTO-1", "00000000"}, {"NETTO-1", "00000000"}}, {}, {}},
      {"no BRUTTO-1 and NETTO-1, MM-KUG 2", {6, 7, 8, 9}, {{"BRUTTO-1", "00000000"}, {"NETTO-1", "00000000"}},
       {.kug = 2}, {"DBAE071", "DBAE082"}},
      {"BRUTTO-1 and NETTO-1 with MM-KUG 3", {6, 7, 8, 9}, {}, {.kug = 3}, {"DBAE072", "DBAE083"}},
      {"BRUTTO-1 and NETTO-1 with MM-KUG 3", {5}, {}, {.kug = 3}, {}},
      {"NETTO-1 not digits", kAll, {{"NETTO-1", "X0000000"}}, {}, {"DBAE080"}},
      {"NETTO-1 above BRUTTO-1", kAll, {{"NETTO-1", "00300001"}}, {}, {"DBAE081"}},
      {"UMGEWAE not digits", kAll, {{"UMGEWAE", "0000000X"}}, {}, {"DBAE090"}},
      {"UMGEWAE with GD 31", {5, 6, 7, 8}, {{"UMGEWAE", "00001000"}}, {.gd = 31}, {"DBAE091"}},
      {"UMGEWAE with GD 31", {9}, {{"UMGEWAE", "00001000"}}, {.gd = 31}, {}},
      {"UMGEWAE with GD 01", kAll, {{"UMGEWAE", "00001000"}}, {}, {}},
  });
}

TEST(EelDbae, KindOfEarnings) {
  const std::vector<std::pair<const char*, std::string>> by_hour = {{"ENTGART", "1"}};
  const std::vector<std::pair<const char*, std::string>> paid_on_release = {
      {"BRUTTOAE-1", "00250000"}, {"NETTOAE-1", "00150000"}};
  expect_rows({
      {"ENTGART 4", kAll, {{"ENTGART", "4"}}, {}, {"DBAE100"}},
      {"ENTGART 1 with working time", kAll, by_hour, {.zeitkg = true}, {}},
      {"ENTGART 1 without working time", kAll, by_hour, {}, {"DBAE101"}},
      // Versions 06 and 07 let the release reports 02 and 23 pass.
      {"ENTGART 1 without working time, GD 02", {6, 7}, by_hour, {.gd = 2}, {}},
      {"ENTGART 1 without working time, GD 02", {5, 8, 9}, by_hour, {.gd = 2}, {"DBAE101"}},
      {"ENTGART 2 with working time", {6, 7, 8, 9}, {}, {.zeitkg = true}, {"DBAE102"}},
      {"ENTGART 2 with working time", {5}, {}, {.zeitkg = true}, {}},
      {"BRUTTOAE-1 not digits", kAll, {{"BRUTTOAE-1", "0000000X"}}, {}, {"DBAE110"}},
      {"BRUTTOAE-1 with ENTGART 1", {6, 7, 8, 9}, {{"ENTGART", "1"}, {"BRUTTOAE-1", "00250000"}, {"NETTOAE-1", "00150000"}},
       {.zeitkg = true}, {"DBAE111"}},
      {"BRUTTOAE-1 with ENTGART 1", {5}, {{"ENTGART", "1"}, {"BRUTTOAE-1", "00250000"}, {"NETTOAE-1", "00150000"}},
       {.zeitkg = true}, {}},
      {"BRUTTOAE-1 with ENTGART 2", kAll, paid_on_release, {}, {}},
      {"NETTOAE-1 not digits", kAll, {{"NETTOAE-1", "0000000X"}}, {}, {"DBAE120"}},
      {"NETTOAE-1 above BRUTTOAE-1", kAll, {{"BRUTTOAE-1", "00250000"}, {"NETTOAE-1", "00250001"}}, {}, {"DBAE121"}},
      {"BRUTTOAE-1 without NETTOAE-1", kAll, {{"BRUTTOAE-1", "00250000"}}, {}, {"DBAE122"}},
  });
}

// BRUTTOAE-1 equal to BRUTTO-1 and NETTOAE-1 equal to NETTO-1: each version's
// wording, the cut-offs 20120701 and 20130101 of version 06 on both sides,
// with and without a cancellation.
TEST(EelDbae, ReleaseAmountsEqualToTheMonths) {
  const std::vector<std::pair<const char*, std::string>> gross_equal = {
      {"BRUTTOAE-1", "00300000"}, {"NETTOAE-1", "00150000"}};
  const std::vector<std::pair<const char*, std::string>> net_equal = {
      {"BRUTTOAE-1", "00250000"}, {"NETTOAE-1", "00200000"}};
  expect_rows({
      {"gross equal", {5}, gross_equal, {}, {}},
      {"gross equal before 20120701", {6}, gross_equal, {.date = 20120630}, {}},
      {"gross equal from 20120701", {6}, gross_equal, {.date = 20120701}, {"DBAE112"}},
      {"gross equal, cancelled, before 20130101", {6}, gross_equal, {.date = 20121231, .storno = 1}, {"DBAE112"}},
      {"gross equal, cancelled, from 20130101", {6}, gross_equal, {.date = 20130101, .storno = 1}, {}},
      {"gross equal from 20130101", {6}, gross_equal, {.date = 20130101}, {"DBAE112"}},
      {"gross equal", {7}, gross_equal, {}, {"DBAE113_minus_"}},
      {"gross equal", {8, 9}, gross_equal, {}, {"DBAE113_dot_"}},
      {"gross equal, cancelled", {7, 8, 9}, gross_equal, {.storno = 1}, {}},
      {"net equal before 20120701", {6}, net_equal, {.date = 20120630}, {}},
      {"net equal from 20120701", {6}, net_equal, {.date = 20120701}, {"DBAE123"}},
      {"net equal on 20121231", {6}, net_equal, {.date = 20121231}, {"DBAE123"}},
      {"net equal from 20130101", {6}, net_equal, {.date = 20130101}, {}},
      {"net equal", {5, 7, 8, 9}, net_equal, {}, {}},
  });
}

// The second and third settlement periods, before the first. Version 05's
// valid block has all three; the others get the second here.
TEST(EelDbae, EarlierSettlementPeriods) {
  using Puts = std::vector<std::pair<const char*, std::string>>;
  const auto second = [](Puts more) {
    Puts puts = {{"BRUTTOAE-1", "00250000"}, {"NETTOAE-1", "00150000"}, {"EAZ-BEGINN2", "YYYY0901"},
                 {"EAZ-ENDE2", "YYYY0930"},  {"BRUTTOAE-2", "00250000"}, {"NETTOAE-2", "00180000"}};
    for (auto& p : more) puts.push_back(std::move(p));
    return puts;
  };
  const std::vector<int> later = {6, 7, 8, 9};
  expect_rows({
      {"a second period", later, second({}), {}, {}},
      // ENTGART 2 with a second period needs BRUTTOAE-1 from version 07.
      {"a second period without BRUTTOAE-1", {7, 8, 9}, second({{"BRUTTOAE-1", "00000000"}, {"NETTOAE-1", "00000000"}}),
       {}, {"DBAE112_minus_"}},
      {"a second period without BRUTTOAE-1", {6}, second({{"BRUTTOAE-1", "00000000"}, {"NETTOAE-1", "00000000"}}), {}, {}},
      // ENTGART 1 has no second period without a cancellation (version 06
      // from 20130101).
      {"ENTGART 1 with a second period", {7, 8, 9}, second({{"ENTGART", "1"}, {"BRUTTOAE-1", "00000000"}, {"NETTOAE-1", "00000000"}}),
       {.zeitkg = true}, {"DBAE131"}},
      {"ENTGART 1 with a second period, cancelled", {7, 8, 9},
       second({{"ENTGART", "1"}, {"BRUTTOAE-1", "00000000"}, {"NETTOAE-1", "00000000"}}), {.zeitkg = true, .storno = 1}, {}},
      {"ENTGART 1 with a second period before 20130101", {6},
       second({{"ENTGART", "1"}, {"BRUTTOAE-1", "00000000"}, {"NETTOAE-1", "00000000"}}), {.zeitkg = true, .date = 20121231},
       {}},
      {"ENTGART 1 with a second period from 20130101", {6},
       second({{"ENTGART", "1"}, {"BRUTTOAE-1", "00000000"}, {"NETTOAE-1", "00000000"}}), {.zeitkg = true, .date = 20130101},
       {"DBAE131"}},
      {"EAZ-BEGINN2 no date", later, second({{"EAZ-BEGINN2", "YYYY0931"}}), {}, {"DBAE130"}},
      {"EAZ-ENDE2 no date", later, second({{"EAZ-ENDE2", "YYYY093X"}}), {}, {"DBAE140"}},
      {"EAZ-ENDE2 without EAZ-BEGINN2", later, second({{"EAZ-BEGINN2", "00000000"}}), {}, {"DBAE141"}},
      {"EAZ-ENDE2 zero", later, second({{"EAZ-ENDE2", "00000000"}}), {}, {"DBAE142", "DBAE151"}},
      {"EAZ-ENDE2 before EAZ-BEGINN2", later, second({{"EAZ-ENDE2", "YYYY0830"}}), {}, {"DBAE143", "DBAE145"}},
      {"EAZ-ENDE2 not before EAZ-BEGINN1", later, second({{"EAZ-BEGINN2", "YYYY1001"}, {"EAZ-ENDE2", "YYYY1001"}}), {},
       {"DBAE144"}},
      {"EAZ-ENDE2 in another month", later, second({{"EAZ-BEGINN2", "YYYY0815"}}), {}, {"DBAE145"}},
      {"BRUTTOAE-2 not digits", later, second({{"BRUTTOAE-2", "0000000X"}}), {}, {"DBAE150", "DBAE161"}},
      {"BRUTTOAE-2 without a second period", later, {{"BRUTTOAE-2", "00000100"}, {"NETTOAE-2", "00000100"}}, {}, {"DBAE151"}},
      {"NETTOAE-2 not digits", later, second({{"NETTOAE-2", "X0000000"}}), {}, {"DBAE160", "DBAE162"}},
      {"NETTOAE-2 above BRUTTOAE-2", later, second({{"NETTOAE-2", "00250001"}}), {}, {"DBAE161"}},
      // A third period stands behind a second. An EAZ-BEGINN3 that is no
      // date is not zero (versions 05 and 06) but not above 0 either.
      {"EAZ-BEGINN3 no date without a second period", {6}, {{"EAZ-BEGINN3", "YYYY0832"}}, {}, {"DBAE170", "DBAE171"}},
      {"EAZ-BEGINN3 no date without a second period", {7, 8, 9}, {{"EAZ-BEGINN3", "YYYY0832"}}, {}, {"DBAE170"}},
      {"a third period without a second", later, {{"EAZ-BEGINN3", "YYYY0801"}, {"EAZ-ENDE3", "YYYY0831"}}, {},
       {"DBAE171"}},
      {"a third period", later,
       second({{"EAZ-BEGINN3", "YYYY0801"}, {"EAZ-ENDE3", "YYYY0831"}, {"BRUTTOAE-3", "00100000"}, {"NETTOAE-3", "00080000"}}),
       {}, {}},
      {"EAZ-ENDE3 not before EAZ-BEGINN2", later,
       second({{"EAZ-BEGINN3", "YYYY0901"}, {"EAZ-ENDE3", "YYYY0905"}, {"BRUTTOAE-3", "00100000"}, {"NETTOAE-3", "00080000"}}),
       {}, {"DBAE184"}},
      {"BRUTTOAE-3 without a third period", later, second({{"BRUTTOAE-3", "00000100"}, {"NETTOAE-3", "00000100"}}), {},
       {"DBAE191"}},
      {"NETTOAE-3 above BRUTTOAE-3", later, second({{"NETTOAE-3", "00000001"}}), {}, {"DBAE201"}},
  });
  // Version 05 asks for the amounts of a period and for a third period
  // behind a second.
  expect_rows({
      {"no BRUTTOAE-2 and NETTOAE-2", {5}, {{"BRUTTOAE-2", "00000000"}, {"NETTOAE-2", "00000000"}}, {}, {"DBAE152"}},
      {"no BRUTTOAE-3 and NETTOAE-3", {5}, {{"BRUTTOAE-3", "00000000"}, {"NETTOAE-3", "00000000"}}, {}, {"DBAE192"}},
      {"no third period", {5},
       {{"EAZ-BEGINN3", "00000000"}, {"EAZ-ENDE3", "00000000"}, {"BRUTTOAE-3", "00000000"}, {"NETTOAE-3", "00000000"}}, {},
       {"DBAE172"}},
      {"EAZ-ENDE3 no date", {5}, {{"EAZ-ENDE3", "YYYY0832"}}, {}, {"DBAE180"}},
      {"EAZ-ENDE3 zero", {5}, {{"EAZ-ENDE3", "00000000"}}, {}, {"DBAE182", "DBAE191"}},
      {"EAZ-ENDE3 without EAZ-BEGINN3", {5}, {{"EAZ-BEGINN3", "00000000"}}, {}, {"DBAE172", "DBAE181"}},
      {"EAZ-ENDE3 before EAZ-BEGINN3", {5}, {{"EAZ-BEGINN3", "YYYY0815"}, {"EAZ-ENDE3", "YYYY0814"}}, {}, {"DBAE183"}},
      {"EAZ-ENDE3 in another month", {5}, {{"EAZ-BEGINN3", "YYYY0731"}}, {}, {"DBAE185"}},
      {"BRUTTOAE-3 not digits", {5}, {{"BRUTTOAE-3", "0000000X"}}, {}, {"DBAE190", "DBAE192", "DBAE201"}},
      {"NETTOAE-3 not digits", {5}, {{"NETTOAE-3", "0000000X"}}, {}, {"DBAE200", "DBAE202"}},
  });
}

// The supplements: version 05 ties each to its ABGABEGRUNDs and EZKNAP to
// the miners' insurance; versions 08 and 09 want EZRV and EZALV beside EZKV
// before 20160701.
TEST(EelDbae, Supplements) {
  using Puts = std::vector<std::pair<const char*, std::string>>;
  const Puts all_three = {{"EZKV", "00001000"}, {"EZRV", "00001000"}, {"EZALV", "00001000"}};
  const Puts health_only = {{"EZKV", "00001000"}};
  expect_rows({
      {"EZKV not digits", kAll, {{"EZKV", "0000000X"}}, {}, {"DBAE210"}},
      {"EZRV not digits", kAll, {{"EZRV", "0000000X"}}, {}, {"DBAE220"}},
      {"EZALV not digits", kAll, {{"EZALV", "0000000X"}}, {}, {"DBAE230"}},
      {"supplements with GD 01", {5}, all_three, {}, {"DBAE221", "DBAE231"}},
      {"supplements with GD 11", {5}, all_three, {.gd = 11}, {"DBAE211", "DBAE231"}},
      {"supplements with GD 31", {5}, all_three, {.gd = 31}, {"DBAE211", "DBAE221"}},
      {"supplements with GD 31", {6, 7, 8, 9}, all_three, {.gd = 31}, {}},
      {"EZKV alone on 20160630", {8, 9}, health_only, {.date = 20160630}, {"DBAE222", "DBAE232"}},
      {"EZKV alone on 20160701", {8, 9}, health_only, {.date = 20160701}, {}},
      {"EZKV alone", {5, 6, 7}, health_only, {}, {}},
      {"EZKNAP not digits", {5}, {{"EZKNAP", "0000000X"}}, {}, {"DBAE240"}},
      {"EZKNAP outside the miners' insurance", {5}, {{"EZKNAP", "00001000"}}, {}, {"DBAE241"}},
      {"EZKNAP, BBNR-VU 980...", {5}, {{"EZKNAP", "00001000"}}, {.bbnr_vu = 98012345}, {}},
      {"EZKNAP, BBNR-VU 098...", {5}, {{"EZKNAP", "00001000"}}, {.bbnr_vu = 9812345}, {}},
  });
}

// Fewer bytes than the version's length (RecordFlags 1 allows no fewer)
// record the length error in the version's wording and nothing else.
TEST(EelDbae, LengthByVersion) {
  for (const int v : kAll) {
    SCOPED_TRACE(v);
    const Rec block = valid_dbae(v);
    const Codes too_short = {v <= 6 ? "DBAE910" : "DBAE910_minus_"};
    for (const int flags : {0, static_cast<int>(TVR_FLAG_SHORT)}) {
      DslwContext c = context(v, {});
      EXPECT_EQ(block_wordings(run_block(c.version <= 6 ? eel::check_eel_dbae_v05 : eel::check_eel_dbae_v07, block, c,
                                   eel::kMessages, {.flags = flags})),
                Codes());
      EXPECT_EQ(block_wordings(run_block(c.version <= 6 ? eel::check_eel_dbae_v05 : eel::check_eel_dbae_v07, block, c,
                                   eel::kMessages, {.flags = flags, .remaining = block.size() - 1})),
                too_short);
    }
  }
}

// The ninth error ends the block check, and nothing after it is read.
TEST(EelDbae, NinthErrorEndsTheCheck) {
  Rec block = Rec(173, 'X').put(0, "DBAE");
  DslwContext c = context(7, {});
  const CheckResult r = run_block(eel::check_eel_dbae_v07, block, c, eel::kMessages);
  EXPECT_EQ(r.count, 9);
  EXPECT_EQ(r.codes, Codes({"DBAE020", "DBAE030", "DBAE040", "DBAE041", "DBAE050", "DBAE060", "DBAE070", "DBAE080",
                            "DBAE090"}));
}

}  // namespace
}  // namespace tvr::testkit

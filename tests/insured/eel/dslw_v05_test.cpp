// DSLW version 05 through the export: the fixed part from byte 98, the
// sixteen MM flags by ABGABEGRUND, the DataBlockChain without must-not codes,
// its own DBAV, and the shortened record of RecordFlags 1.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "insured/eel/dslw_cases.h"
#include "insured/eel/dslw_records.h"
#include "support/case_table.h"

namespace tvr::testkit {
namespace {

constexpr const char* d = kEelV05Date;

// The places of the sixteen flags in the row.
enum V05Flag : int {
  kName, kAnschrift, kAllgemein, kEntgelt, kZeitkg, kZeitkind, kFehlzeit, kFreistell,
  kUnfall, kEntmu, kAnfoer, kVoer, kHoeet, kBeiein, kUeglta, kEntsee,
};

// The flags an employer's report of the ABGABEGRUND sets without an error
// (the free ones "N").
std::string flags_for(int gd) {
  static const std::map<int, std::string> kFlags = {
      {1, v05_flags_with({0, 1, 2, 3})},   {2, v05_flags_with({0, 1, 2, 3, 5, 7})},
      {3, v05_flags_with({0, 1, 9})},      {4, v05_flags_with({0, 1, 2, 3})},
      {11, v05_flags_with({0, 1, 2, 3, 14})}, {12, v05_flags_with({0, 1, 2, 3, 14})},
      {21, v05_flags_with({0, 1, 2, 3})},  {22, v05_flags_with({0, 1, 2, 3, 14})},
      {23, v05_flags_with({0, 1, 2, 3, 5, 7})}, {31, v05_flags_with({0, 1, 2, 3, 14})},
      {41, v05_flags_with({0, 1, 10})},    {51, v05_flags_with({0, 1, 13})},
      {61, v05_flags_with({0, 1, 11})},    {71, v05_flags_with({0, 1, 12})},
  };
  return kFlags.at(gd);
}

std::string with(std::string flags, std::initializer_list<std::pair<V05Flag, char>> changes) {
  for (const auto& [at, value] : changes) flags[static_cast<std::size_t>(at)] = value;
  return flags;
}

// From byte 98 in offset order, on the complete record of GD 21.
TEST(EelDslwV05, FixedPart) {
  const auto r = [] { return dslw_v05(21); };
  const std::vector<Case> cases = {
      {"bytes without a rule", r().put(98, "anything").put(133, "anything").put(219, "anything"), 1, d, {}},
      {"BBNR-KK not digits", r().put(118, "4711000X"), 1, d, {"DSLW110"}},
      {"BBNR-KK's blanks", r().put(126, "X"), 1, d, {"DSLW110"}},
      // An employer's BBNR-KK names the receiver; an invalid one is not compared.
      {"BBNR-KK other than the receiver", r().put(118, "12345671"), 1, d, {"DSLW112"}},
      {"BBNR-KK refused and other than the receiver", r().put(118, "47056789"), 1, d, {"DSLW111", "DSLW112"}},
      {"BBNR-KK invalid, other than the receiver", r().put(118, "47110003"), 1, d, {"DSLW110"}},
      {"BBNR-KK other than the receiver, insurance body", r().put(118, "12345671"), 2, d, {}},
      {"BBNR-KK compared before its blanks", r().put(118, "12345671X"), 1, d, {"DSLW112", "DSLW110"}},
      {"BBNR-ABRECHNUNGSSTELLE", r().put(153, "12345678"), 1, d, {"DSLW120"}},
      {"ANREDE", r().put(168, "X"), 1, d, {"DSLW130"}},
      {"NAME", r().put(169, std::string(30, ' ')), 1, d, {"DSLW140"}},
      {"TELEFON", r().put(199, std::string(20, ' ')), 1, d, {"DSLW150"}},
      {"reply X from an employer", r().put(239, "X"), 1, d, {"DSLW160"}},
      {"reply J from an employer", r().put(239, "J"), 1, d, {}},
      {"reply J from an insurance body", r().put(239, "J"), 2, d, {"DSLW161"}},
      {"reply X from an insurance body", r().put(239, "X"), 2, d, {"DSLW161"}},
      {"reply X from SenderKind 5", r().put(239, "X"), 5, d, {}},
      {"RESERVE", r().put(241, "X"), 1, d, {"DSLW170"}},
      {"KENNZ-STORNO X", r().put(244, "X"), 1, d, {"DSLW190"}},
      {"KENNZ-STORNO J", r().put(244, "J"), 1, d, {}},
      {"in offset order", r().put(118, "12345671").put(168, "X").put(239, "X").put(244, "X"), 1, d,
       {"DSLW112", "DSLW130", "DSLW160", "DSLW190"}},
  };
  expect_codes(cases, [](const Case& c) { return dslw_wordings(c.fixed, c.kind, c.date.c_str()); });
}

// The flag table on fixed parts alone: every ABGABEGRUND with its flags, then
// each rule on both sides.
TEST(EelDslwV05, FlagsByAbgabegrund) {
  for (const int gd : {1, 2, 3, 4, 11, 12, 21, 22, 23, 31, 41, 51, 61, 71}) {
    SCOPED_TRACE("GD " + std::to_string(gd));
    EXPECT_EQ(fixed_part_codes(dslw_v05_fixed(gd_text(gd).c_str(), flags_for(gd).c_str()), 1, d), Codes());
  }
  const auto f = [](int gd, std::initializer_list<std::pair<V05Flag, char>> c = {}) { return with(flags_for(gd), c); };
  const struct {
    const char* what;
    const char* gd;
    std::string flags;
    int kind;
    Codes codes;
  } cases[] = {
      // An ABGABEGRUND outside the list, or not digits, leaves every flag
      // without its rules (MM-NAME's and MM-ANSCHRIFT's included).
      {"GD 05", "05", v05_flags_with({kEntmu, kVoer, kUeglta}), 1, {"DSLW181"}},
      {"GD 05 with a J/N error", "05", with(v05_flags_with({}), {{kBeiein, 'X'}}), 1, {"DSLW181", "DSLW330"}},
      {"GD not digits", "0X", v05_flags_with({kAnfoer}), 1, {"DSLW180"}},
      {"MM-NAME N from an employer", "01", f(1, {{kName, 'N'}}), 1, {"DSLW201"}},
      {"MM-NAME N from an insurance body", "01", f(1, {{kName, 'N'}}), 2, {}},
      {"MM-NAME X counts as N", "01", f(1, {{kName, 'X'}}), 1, {"DSLW200", "DSLW201"}},
      {"MM-ANSCHRIFT N", "01", f(1, {{kAnschrift, 'N'}}), 1, {"DSLW211"}},
      {"MM-ANSCHRIFT X", "01", f(1, {{kAnschrift, 'X'}}), 2, {"DSLW210"}},
      {"MM-ALLGEMEIN N with GD 04", "04", f(4, {{kAllgemein, 'N'}}), 1, {"DSLW222"}},
      {"MM-ALLGEMEIN J with GD 03", "03", f(3, {{kAllgemein, 'J'}}), 1, {"DSLW223"}},
      {"MM-ALLGEMEIN X with GD 01", "01", f(1, {{kAllgemein, 'X'}}), 1, {"DSLW220", "DSLW222"}},
      {"MM-ENTGELT N with GD 31", "31", f(31, {{kEntgelt, 'N'}}), 1, {"DSLW232"}},
      {"MM-ENTGELT J with GD 71", "71", f(71, {{kEntgelt, 'J'}}), 1, {"DSLW233"}},
      {"MM-ENTGELT X with GD 41", "41", f(41, {{kEntgelt, 'X'}}), 1, {"DSLW230"}},
      {"MM-ZEITKG J with GD 03", "03", f(3, {{kZeitkg, 'J'}}), 1, {"DSLW242"}},
      {"MM-ZEITKG J with GD 21", "21", f(21, {{kZeitkg, 'J'}}), 1, {}},
      {"MM-ZEITKG X", "01", f(1, {{kZeitkg, 'X'}}), 1, {"DSLW240"}},
      {"MM-ZEITKIND N with GD 02", "02", f(2, {{kZeitkind, 'N'}}), 1, {"DSLW252"}},
      {"MM-ZEITKIND J with GD 04", "04", f(4, {{kZeitkind, 'J'}}), 1, {"DSLW253"}},
      {"MM-FEHLZEIT J with GD 03", "03", f(3, {{kFehlzeit, 'J'}}), 1, {"DSLW262"}},
      {"MM-FEHLZEIT J with GD 01", "01", f(1, {{kFehlzeit, 'J'}}), 1, {}},
      {"MM-FEHLZEIT X", "01", f(1, {{kFehlzeit, 'X'}}), 1, {"DSLW260"}},
      {"MM-FREISTELL N with GD 23", "23", f(23, {{kFreistell, 'N'}}), 1, {"DSLW272"}},
      {"MM-FREISTELL J with GD 22", "22", f(22, {{kFreistell, 'J'}}), 1, {"DSLW273"}},
      // Version 05 asks for no MM-UNFALL "J".
      {"MM-UNFALL N with GD 21", "21", f(21, {{kUnfall, 'N'}}), 1, {}},
      {"MM-UNFALL J with GD 04", "04", f(4, {{kUnfall, 'J'}}), 1, {"DSLW282"}},
      {"MM-UNFALL X", "21", f(21, {{kUnfall, 'X'}}), 1, {"DSLW280"}},
      {"MM-ENTMU N with GD 03", "03", f(3, {{kEntmu, 'N'}}), 1, {"DSLW292"}},
      {"MM-ENTMU J with GD 23", "23", f(23, {{kEntmu, 'J'}}), 1, {"DSLW293"}},
      {"MM-ANFOER N with GD 41", "41", f(41, {{kAnfoer, 'N'}}), 1, {"DSLW302"}},
      {"MM-ANFOER J with GD 61", "61", f(61, {{kAnfoer, 'J'}}), 1, {"DSLW303"}},
      {"MM-ANFOER X", "01", f(1, {{kAnfoer, 'X'}}), 1, {"DSLW300"}},
      {"MM-VOER N with GD 61", "61", f(61, {{kVoer, 'N'}}), 1, {"DSLW312"}},
      {"MM-VOER J with GD 41", "41", f(41, {{kVoer, 'J'}}), 1, {"DSLW313"}},
      {"MM-HOEET N with GD 71", "71", f(71, {{kHoeet, 'N'}}), 1, {"DSLW322"}},
      {"MM-HOEET J with GD 61", "61", f(61, {{kHoeet, 'J'}}), 1, {"DSLW323"}},
      {"MM-BEIEIN N with GD 51", "51", f(51, {{kBeiein, 'N'}}), 1, {"DSLW332"}},
      {"MM-BEIEIN J with GD 02", "02", f(2, {{kBeiein, 'J'}}), 1, {"DSLW333"}},
      {"MM-UEGLTA N with GD 12", "12", f(12, {{kUeglta, 'N'}}), 1, {"DSLW342"}},
      {"MM-UEGLTA J with GD 21", "21", f(21, {{kUeglta, 'J'}}), 1, {"DSLW343"}},
      // MM-ENTSEE: the text lacks a quote; "X" counts as "N", so no DBSE.
      {"MM-ENTSEE X", "21", f(21, {{kEntsee, 'X'}}), 1, {"DSLW350"}},
      {"MM-ENTSEE J with GD 22", "22", f(22, {{kEntsee, 'J'}}), 1, {"DSLW352"}},
      {"MM-ENTSEE J with GD 21", "21", f(21, {{kEntsee, 'J'}}), 1, {}},
      {"the flags in offset order", "03",
       f(3, {{kName, 'N'}, {kAllgemein, 'J'}, {kEntmu, 'X'}, {kHoeet, 'J'}, {kEntsee, 'J'}}), 1,
       {"DSLW201", "DSLW223", "DSLW290", "DSLW292", "DSLW323", "DSLW352"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(fixed_part_codes(dslw_v05_fixed(c.gd, c.flags.c_str()), c.kind, d), c.codes);
  }
}

// Each block announced alone (an ABGABEGRUND outside the list, so no flag
// rule) and missing: its own code ends the check, the length argument the
// fixed part.
TEST(EelDslwV05, MissingBlocks) {
  const char* kMissing[] = {"DSLW202", "DSLW212", "DSLW221", "DSLW231", "DSLW241", "DSLW251", "DSLW261", "DSLW271",
                            "DSLW281", "DSLW291", "DSLW301", "DSLW311", "DSLW321", "DSLW331", "DSLW341", "DSLW351"};
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(kMissing[i]);
    std::string flags(16, 'N');
    flags[static_cast<std::size_t>(i)] = 'J';
    EXPECT_EQ(dslw_wordings(dslw_v05_fixed("05", flags.c_str()), 1, d, 0, 261), Codes({"DSLW181", kMissing[i]}));
  }
}

// Version 05 refuses no block against a flag "N": the next expected
// identifier or the tail meets it.
TEST(EelDslwV05, NoBlockRefusedByItsFlag) {
  // GD 21 without MM-ZEITKG but with its DBZA: DBFZ is expected there
  // (and DBAE's ENTGART 1 wants working time).
  Rec rec = dslw_v05(21).put(249, "N");
  EXPECT_EQ(dslw_wordings(rec, 1, d, 0, 261 + 125 + 133 + 92 + 181), Codes({"DBAE101", "DSLW261"}));
  // A DBSE after the last block announced: surplus.
  rec = dslw_v05(3).append(eel_dbse("DBSE"));
  EXPECT_EQ(dslw_wordings(rec, 1, d, 0, 261 + 125 + 133 + 203), Codes({"DSLW910"}));
}

// DBAV: 12 bytes tested by the version checker; the walk moves on by 12
// after a short one.
TEST(EelDslwV05, Dbav) {
  const Rec head = dslw_v05_fixed("41", flags_for(41).c_str()).append(eel_dbna()).append(eel_dban());
  const int full = 261 + 125 + 133 + 12;
  EXPECT_EQ(dslw_wordings(Rec(head).append(eel_dbav(5, 2010)), 1, d, 0, full), Codes());
  EXPECT_EQ(dslw_wordings(Rec(head).append("DBAV20101"), 1, d, 0, full), Codes({"DBAV910"}));
  EXPECT_EQ(dslw_wordings(Rec(head).append("DBAV"), 1, d, 0, full), Codes({"DBAV910"}));
  EXPECT_EQ(dslw_wordings(Rec(head).append("DBAV20101301"), 1, d, 0, full), Codes({"DBAV020"}));
  EXPECT_EQ(dslw_wordings(Rec(head).append("DBAV2010120X"), 1, d, 0, full), Codes({"DBAV020"}));
  // With MM-ANFOER "J" and no DBAV after the earlier blocks.
  EXPECT_EQ(dslw_wordings(head, 1, d, 0, 261 + 125 + 133), Codes({"DSLW301"}));
}

// A record shorter than the fixed part: with RecordFlags 1 and at least 244
// bytes its missing bytes read as blanks; it ends after the flags, with
// DSLW910 when a flag is "J". The length argument reads 261.
TEST(EelDslwV05, ShortenedRecord) {
  const auto cut = first_bytes;
  constexpr int kShortened = 1;
  // MM-ENTSEE blank; MM-ENTMU "J" announces DBMU.
  const Rec gd03 = cut(dslw_v05(3), 260);
  EXPECT_EQ(dslw_wordings(gd03, 1, d, kShortened, 261), Codes({"DSLW350", "DSLW910"}));
  // No flag "J": the check ends after the flags.
  const Rec none = cut(dslw_v05_fixed("05", v05_flags_with({}).c_str()), 260);
  EXPECT_EQ(dslw_wordings(none, 1, d, kShortened, 261), Codes({"DSLW181", "DSLW350"}));
  // 244 bytes: KENNZ-STORNO and every flag blank; the ninth error ends it.
  const Rec shortest = cut(dslw_v05_fixed("05", v05_flags_with({}).c_str()), 244);
  EXPECT_EQ(dslw_wordings(shortest, 2, d, kShortened, 261),
            Codes({"DSLW181", "DSLW190", "DSLW200", "DSLW210", "DSLW220", "DSLW230", "DSLW240", "DSLW250",
                   "DSLW260"}));
  // Without RecordFlags 1, or below 244 bytes: DSLW910 alone.
  EXPECT_EQ(dslw_wordings(none, 1, d, 0, 261), Codes({"DSLW910"}));
  EXPECT_EQ(dslw_wordings(cut(shortest, 243), 1, d, kShortened, 261), Codes({"DSLW910"}));
}

}  // namespace
}  // namespace tvr::testkit

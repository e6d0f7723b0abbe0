// DSLW version 06 through the export: the fixed part from byte 98 with its
// "_" wordings, the receiver rules from 20120701, the seventeen MM flags with
// their date conditions, the chain with its must-not codes, the ABGABEGRUND
// 03 rule after DBMU, and the shortened record of RecordFlags 1.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "insured/eel/dslw_cases.h"
#include "insured/eel/dslw_records.h"
#include "support/case_table.h"

namespace tvr::testkit {
namespace {

constexpr const char* d = kEelV06Date;

// The places of the seventeen flags in the row.
enum V06Flag : int {
  kName, kAnschrift, kAllgemein, kEntgelt, kZeitkg, kZeitkind, kFehlzeit, kFreistell, kUnfall,
  kEntmu, kAnfvoer, kVoer, kHoeent, kBeiein, kUeglta, kEntsee, kTrakug,
};

// The flags an employer's report of the ABGABEGRUND sets without an error
// (the free ones "N").
std::string flags_for(int gd) {
  static const std::map<int, std::string> kFlags = {
      {1, v06_flags_with({0, 1, 2, 3})},        {2, v06_flags_with({0, 1, 2, 3, 5, 7})},
      {3, v06_flags_with({0, 1, 9})},           {4, v06_flags_with({0, 1, 2, 3})},
      {11, v06_flags_with({0, 1, 2, 3, 14})},   {12, v06_flags_with({0, 1, 2, 3, 14})},
      {21, v06_flags_with({0, 1, 2, 3, 8})},    {22, v06_flags_with({0, 1, 2, 3, 8, 14})},
      {23, v06_flags_with({0, 1, 2, 3, 5, 7, 8})}, {31, v06_flags_with({0, 1, 2, 3, 14})},
      {41, v06_flags_with({0, 1, 10})},         {51, v06_flags_with({0, 1, 13})},
      {61, v06_flags_with({0, 1, 11})},         {71, v06_flags_with({0, 1, 12})},
  };
  return kFlags.at(gd);
}

std::string with(std::string flags, std::initializer_list<std::pair<V06Flag, char>> changes) {
  for (const auto& [at, value] : changes) flags[static_cast<std::size_t>(at)] = value;
  return flags;
}

// Created on the first day of version 06, so that every processing date of
// the version may check it.
constexpr const char* kCreated = "20110701080000000000";

Rec fixed(int gd, const std::string& flags, const char* storno = "N") {
  return dslw_v06_fixed(gd_text(gd).c_str(), flags.c_str(), storno, kCreated).put(24, dslw_v06_receiver(gd));
}

// From byte 98 in offset order, on the complete record of GD 21.
TEST(EelDslwV06, FixedPart) {
  const auto r = [] { return dslw_v06(21); };
  const std::vector<Case> cases = {
      {"bytes without a rule", r().put(98, "anything").put(153, "anything").put(250, "anything"), 1, d, {}},
      {"BBNR-KK not digits", r().put(138, "4711000X"), 1, d, {"DSLW110"}},
      {"BBNR-KK's blanks", r().put(146, "X"), 1, d, {"DSLW110"}},
      // No comparison with the receiver in this version.
      {"BBNR-KK other than the receiver", r().put(138, "12345671"), 1, d, {}},
      {"BBNR-KK refused for an employer", r().put(138, "47056789"), 1, d, {"DSLW111"}},
      {"BBNR-ABRECHNUNGSSTELLE", r().put(173, "12345678"), 1, d, {"DSLW120"}},
      {"RESERVE before the contact person", r().put(198, "X"), 1, d, {"DSLW130_"}},
      {"ANREDE", r().put(199, "X"), 1, d, {"DSLW140_"}},
      {"NAME", r().put(200, std::string(30, ' ')), 1, d, {"DSLW150_"}},
      {"TELEFON", r().put(230, std::string(20, ' ')), 1, d, {"DSLW160_"}},
      {"reply X from an employer", r().put(270, "X"), 1, d, {"DSLW170_"}},
      {"reply J from an insurance body", r().put(270, "J"), 2, d, {"DSLW171_"}},
      {"reply X from an insurance body", r().put(270, "X"), 2, d, {}},
      {"RESERVE before ABGABEGRUND", r().put(271, "X"), 1, d, {"DSLW180_"}},
      {"KENNZ-STORNO X", r().put(274, "X"), 1, d, {"DSLW200_"}},
  };
  expect_codes(cases, [](const Case& c) { return dslw_wordings(c.fixed, c.kind, c.date.c_str()); });
  // The record of the benchmark: the ninth error ends the check in the fixed part.
  EXPECT_EQ(dslw_wordings(dslw_v06_nine_errors(), 1, d, 0, 292),
            Codes({"DSLW110", "DSLW140_", "DSLW150_", "DSLW160_", "DSLW170_", "DSLW180_", "DSLW200_", "DSLW210_",
                   "DSLW211_"}));
}

// ABGABEGRUND, its receiver rules (from 20120701, none before) and
// KENNZ-STORNO, on fixed parts alone.
TEST(EelDslwV06, AbgabegrundAndReceivers) {
  const struct {
    const char* what;
    int gd;
    const char* gd_text;  // instead of the GD's digits, when set
    const char* receiver;
    const char* reply;
    const char* storno;
    int kind;
    const char* date;
    Codes codes;
  } cases[] = {
      {"GD not digits", 1, "0X", "47110002", "N", "N", 1, d, {"DSLW190_"}},
      {"GD 05", 1, "05", "47110002", "N", "N", 1, d, {"DSLW191_"}},
      // Rule 1 by date: their own codes from 20120701, DSLW031-033 from 20130101.
      {"GD 11 elsewhere before July 2012", 11, nullptr, "47110002", "N", "N", 1, "20120630120000", {}},
      {"GD 11 elsewhere from July 2012", 11, nullptr, "47110002", "N", "N", 1, "20120701120000", {"DSLWv22"}},
      {"GD 12 elsewhere in December 2012", 12, nullptr, "47110002", "N", "N", 1, "20121231120000", {"DSLWv22"}},
      {"GD 11 elsewhere from 2013", 11, nullptr, "47110002", "N", "N", 1, "20130101120000", {"DSLW031"}},
      {"GD 22 to 47056789 in 2012", 22, nullptr, "47056789", "N", "N", 1, "20121231120000", {"DSLWv23"}},
      {"GD 22 to 47056789 from 2013", 22, nullptr, "47056789", "N", "N", 1, "20130101120000", {}},
      {"GD 22 elsewhere from 2013", 22, nullptr, "47110002", "N", "N", 1, "20130101120000", {"DSLW032"}},
      {"GD 31 elsewhere in 2012", 31, nullptr, "47110002", "N", "N", 1, "20120701120000", {"DSLWv24"}},
      {"GD 31 elsewhere from 2013", 31, nullptr, "47110002", "N", "N", 1, "20130101120000", {"DSLW033"}},
      {"GD 31 to receiver 0", 31, nullptr, "00000000", "N", "N", 1, d, {"DSLW030"}},
      // Rule 2: the receivers of 11/12 and of 31 take no other GD, whatever it is.
      {"GD 01 to 66667777 before July 2012", 1, nullptr, "66667777", "N", "N", 1, "20120630120000", {}},
      {"GD 01 to 66667777 from July 2012", 1, nullptr, "66667777", "N", "N", 1, "20120701120000", {"DSLW192_"}},
      {"GD not digits to 66667777", 1, "XX", "66667777", "N", "N", 1, d, {"DSLW190_", "DSLW192_"}},
      {"GD 11 to 76641777", 11, nullptr, "76641777", "N", "N", 1, d, {"DSLW031", "DSLW193_"}},
      // Rule 3: an employer asks for no reply with GD 41.
      {"GD 41 with a reply before July 2012", 41, nullptr, "47110002", "J", "N", 1, "20120630120000", {}},
      {"GD 41 with a reply from July 2012", 41, nullptr, "47110002", "J", "N", 1, "20120701120000", {"DSLW172_"}},
      {"GD 41 with a reply, insurance body", 41, nullptr, "47110002", "N", "N", 2, d, {}},
      // KENNZ-STORNO: an insurance body's cancellation refused from 2013.
      {"cancellation of an insurance body in 2012", 1, nullptr, "47110002", "N", "J", 2, "20121231120000", {}},
      {"cancellation of an insurance body from 2013", 1, nullptr, "47110002", "N", "J", 2, "20130101120000",
       {"DSLW201_"}},
      {"cancellation of an employer", 1, nullptr, "47110002", "N", "J", 1, d, {}},
      {"in order", 31, nullptr, "66667777", "N", "X", 1, d, {"DSLW033", "DSLW192_", "DSLW200_"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Rec rec = fixed(c.gd, flags_for(c.gd), c.storno).put(24, c.receiver).put(270, c.reply);
    if (c.gd_text) rec.put(272, c.gd_text);
    EXPECT_EQ(fixed_part_codes(rec, c.kind, c.date), c.codes);
  }
}

// The flag table on fixed parts alone: every ABGABEGRUND with its flags, then
// each rule on both sides and at its dates.
TEST(EelDslwV06, FlagsByAbgabegrund) {
  for (const int gd : {1, 2, 3, 4, 11, 12, 21, 22, 23, 31, 41, 51, 61, 71}) {
    SCOPED_TRACE("GD " + std::to_string(gd));
    EXPECT_EQ(fixed_part_codes(fixed(gd, flags_for(gd)), 1, d), Codes());
  }
  const auto f = [](int gd, std::initializer_list<std::pair<V06Flag, char>> c = {}) { return with(flags_for(gd), c); };
  const struct {
    const char* what;
    int gd;
    std::string flags;
    const char* storno;
    int kind;
    const char* date;
    Codes codes;
  } cases[] = {
      {"MM-NAME N from an employer", 1, f(1, {{kName, 'N'}}), "N", 1, d, {"DSLW211_"}},
      {"MM-NAME N from an insurance body", 1, f(1, {{kName, 'N'}}), "N", 2, d, {}},
      {"MM-NAME X counts as N", 1, f(1, {{kName, 'X'}}), "N", 1, d, {"DSLW210_", "DSLW211_"}},
      {"MM-ANSCHRIFT X", 1, f(1, {{kAnschrift, 'X'}}), "N", 2, d, {"DSLW220_"}},
      {"MM-ANSCHRIFT N", 1, f(1, {{kAnschrift, 'N'}}), "N", 1, d, {"DSLW221_"}},
      {"MM-ALLGEMEIN N with GD 04", 4, f(4, {{kAllgemein, 'N'}}), "N", 1, d, {"DSLW232_"}},
      {"MM-ALLGEMEIN J with GD 03", 3, f(3, {{kAllgemein, 'J'}}), "N", 1, d, {"DSLW233_"}},
      {"MM-ALLGEMEIN X", 3, f(3, {{kAllgemein, 'X'}}), "N", 1, d, {"DSLW230_"}},
      {"MM-ENTGELT N with GD 21", 21, f(21, {{kEntgelt, 'N'}}), "N", 1, d, {"DSLW242_"}},
      {"MM-ENTGELT J with GD 51", 51, f(51, {{kEntgelt, 'J'}}), "N", 1, d, {"DSLW243"}},
      {"MM-ENTGELT J with GD 03", 3, f(3, {{kEntgelt, 'J'}}), "N", 1, d, {}},
      {"MM-ENTGELT X", 1, f(1, {{kEntgelt, 'X'}}), "N", 1, d, {"DSLW240_", "DSLW242_"}},
      // The text of DSLW252 names MM-ZEITKIND.
      {"MM-ZEITKG J with GD 23", 23, f(23, {{kZeitkg, 'J'}}), "N", 1, d, {"DSLW252_"}},
      {"MM-ZEITKG J with GD 03", 3, f(3, {{kZeitkg, 'J'}}), "N", 1, d, {}},
      {"MM-ZEITKG X", 1, f(1, {{kZeitkg, 'X'}}), "N", 1, d, {"DSLW250_"}},
      {"MM-ZEITKIND N with GD 02", 2, f(2, {{kZeitkind, 'N'}}), "N", 1, d, {"DSLW262_"}},
      {"MM-ZEITKIND J with GD 04", 4, f(4, {{kZeitkind, 'J'}}), "N", 1, d, {"DSLW263_"}},
      {"MM-ZEITKIND X", 1, f(1, {{kZeitkind, 'X'}}), "N", 1, d, {"DSLW260_"}},
      {"MM-FEHLZEIT J with GD 61", 61, f(61, {{kFehlzeit, 'J'}}), "N", 1, d, {"DSLW272_"}},
      {"MM-FEHLZEIT J with GD 03", 3, f(3, {{kFehlzeit, 'J'}}), "N", 1, d, {}},
      {"MM-FEHLZEIT X", 1, f(1, {{kFehlzeit, 'X'}}), "N", 1, d, {"DSLW270_"}},
      {"MM-FREISTELL N with GD 23", 23, f(23, {{kFreistell, 'N'}}), "N", 1, d, {"DSLW282_"}},
      {"MM-FREISTELL J with GD 31", 31, f(31, {{kFreistell, 'J'}}), "N", 1, d, {"DSLW283"}},
      {"MM-FREISTELL X", 1, f(1, {{kFreistell, 'X'}}), "N", 1, d, {"DSLW280_"}},
      // MM-UNFALL for GD 21 to 23: required from 20120701, from 20130101 only
      // without a cancellation (an invalid KENNZ-STORNO is none).
      {"MM-UNFALL N with GD 21 before July 2012", 21, f(21, {{kUnfall, 'N'}}), "N", 1, "20120630120000", {}},
      {"MM-UNFALL N with GD 21 from July 2012", 21, f(21, {{kUnfall, 'N'}}), "N", 1, "20120701120000",
       {"DSLW294_"}},
      {"MM-UNFALL N with GD 22, cancelled, 2012", 22, f(22, {{kUnfall, 'N'}}), "J", 1, "20121231120000",
       {"DSLW294_"}},
      {"MM-UNFALL N with GD 21, cancelled, 2013", 21, f(21, {{kUnfall, 'N'}}), "J", 1, "20130101120000", {}},
      {"MM-UNFALL N with GD 23, 2013", 23, f(23, {{kUnfall, 'N'}}), "N", 1, "20130101120000", {"DSLW294_"}},
      {"MM-UNFALL N with GD 23, KENNZ-STORNO X", 23, f(23, {{kUnfall, 'N'}}), "X", 1, d,
       {"DSLW200_", "DSLW294_"}},
      {"MM-UNFALL J with GD 41", 41, f(41, {{kUnfall, 'J'}}), "N", 1, d, {"DSLW292_"}},
      {"MM-UNFALL X with GD 21", 21, f(21, {{kUnfall, 'X'}}), "N", 1, d, {"DSLW290_", "DSLW294_"}},
      {"MM-ENTMU N with GD 03", 3, f(3, {{kEntmu, 'N'}}), "N", 1, d, {"DSLW302_"}},
      {"MM-ENTMU J with GD 23", 23, f(23, {{kEntmu, 'J'}}), "N", 1, d, {"DSLW303_"}},
      {"MM-ENTMU X", 1, f(1, {{kEntmu, 'X'}}), "N", 1, d, {"DSLW300_"}},
      {"MM-ANFVOER N with GD 41", 41, f(41, {{kAnfvoer, 'N'}}), "N", 1, d, {"DSLW312_"}},
      {"MM-ANFVOER J with GD 61", 61, f(61, {{kAnfvoer, 'J'}}), "N", 1, d, {"DSLW313_"}},
      {"MM-ANFVOER X", 1, f(1, {{kAnfvoer, 'X'}}), "N", 1, d, {"DSLW310_"}},
      {"MM-VOER N with GD 61", 61, f(61, {{kVoer, 'N'}}), "N", 1, d, {"DSLW322_"}},
      // DSLW323 shows the text of version 05 (MM-HOEET).
      {"MM-VOER J with GD 01", 1, f(1, {{kVoer, 'J'}}), "N", 1, d, {"DSLW323"}},
      {"MM-VOER X", 1, f(1, {{kVoer, 'X'}}), "N", 1, d, {"DSLW320_"}},
      {"MM-HOEENT N with GD 71", 71, f(71, {{kHoeent, 'N'}}), "N", 1, d, {"DSLW332_"}},
      {"MM-HOEENT J with GD 04", 4, f(4, {{kHoeent, 'J'}}), "N", 1, d, {"DSLW333_"}},
      {"MM-HOEENT X", 1, f(1, {{kHoeent, 'X'}}), "N", 1, d, {"DSLW330_"}},
      {"MM-BEIEIN N with GD 51", 51, f(51, {{kBeiein, 'N'}}), "N", 1, d, {"DSLW342_"}},
      {"MM-BEIEIN J with GD 61", 61, f(61, {{kBeiein, 'J'}}), "N", 1, d, {"DSLW343_"}},
      {"MM-BEIEIN X", 1, f(1, {{kBeiein, 'X'}}), "N", 1, d, {"DSLW340_"}},
      {"MM-UEGLTA N with GD 22", 22, f(22, {{kUeglta, 'N'}}), "N", 1, d, {"DSLW352_"}},
      {"MM-UEGLTA J with GD 21", 21, f(21, {{kUeglta, 'J'}}), "N", 1, d, {"DSLW353"}},
      {"MM-UEGLTA X", 1, f(1, {{kUeglta, 'X'}}), "N", 1, d, {"DSLW350_"}},
      // MM-ENTSEE: GD 22 refuses it before 20120701 only.
      {"MM-ENTSEE J with GD 71", 71, f(71, {{kEntsee, 'J'}}), "N", 1, d, {"DSLW362"}},
      {"MM-ENTSEE J with GD 22 before July 2012", 22, f(22, {{kEntsee, 'J'}}), "N", 1, "20120630120000",
       {"DSLW362"}},
      {"MM-ENTSEE J with GD 22 from July 2012", 22, f(22, {{kEntsee, 'J'}}), "N", 1, "20120701120000", {}},
      {"MM-ENTSEE X", 1, f(1, {{kEntsee, 'X'}}), "N", 1, d, {"DSLW360"}},
      {"MM-TRAKUG J with GD 12", 12, f(12, {{kTrakug, 'J'}}), "N", 1, d, {"DSLW372"}},
      {"MM-TRAKUG J with GD 21", 21, f(21, {{kTrakug, 'J'}}), "N", 1, d, {}},
      {"MM-TRAKUG X", 1, f(1, {{kTrakug, 'X'}}), "N", 1, d, {"DSLW370"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(fixed_part_codes(fixed(c.gd, c.flags, c.storno), c.kind, c.date), c.codes);
  }
  // "Every other valid GD": MM-HOEENT and MM-BEIEIN are free for an
  // ABGABEGRUND outside the list.
  const Rec unlisted = fixed(1, v06_flags_with({kName, kAnschrift, kHoeent, kBeiein})).put(272, "05");
  EXPECT_EQ(fixed_part_codes(unlisted, 1, d), Codes({"DSLW191_"}));
}

// Each block announced alone (an ABGABEGRUND outside the list, from an
// insurance body: no flag rule) and missing, then standing against its flag
// "N": the missing and must-not codes end the check.
TEST(EelDslwV06, MissingAndMustNotBlocks) {
  const struct {
    Rec block;
    const char* missing;
    const char* must_not;  // null: not refused by itself; the tail meets it
  } cases[] = {
      {eel_dbna(), "DSLW212_", nullptr},
      {eel_dban(), "DSLW222_", nullptr},
      {eel_dbal_v05(6, 2013, true, false), "DSLW231_", nullptr},
      {eel_dbae_v05(6, 2013, '2'), "DSLW241_", "DSLW246"},
      {eel_dbza_v05(2013), "DSLW251_", "DSLW253_"},
      {eel_dbze_v05(2013), "DSLW261_", "DSLW264_"},
      {eel_dbfz("DBAW", 2013), "DSLW271_", "DSLW273_"},
      {eel_dbfr_v05(2013), "DSLW281_", "DSLW284"},
      {eel_dbun_v05(6, 2013), "DSLW291_", "DSLW293_"},
      {eel_dbmu_v05(6, 2013), "DSLW301_", "DSLW304"},
      {eel_dbav(6, 2013), "DSLW311_", "DSLW314"},
      {eel_dbvo_v05(2013), "DSLW321_", "DSLW324"},
      {eel_dbhe(7, 2013), "DSLW331_", "DSLW334"},
      {eel_dbbe(2013), "DSLW341_", "DSLW344"},
      {eel_dblt_v05(), "DSLW351_", "DSLW354"},
      {eel_dbse("DBSF"), "DSLW361", "DSLW363"},
      {eel_dbtk_v06(), "DSLW371", "DSLW374"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].missing);
    std::string flags(17, 'N');
    flags[i] = 'J';
    const Rec announced = dslw_v06_fixed("00", flags.c_str());
    EXPECT_EQ(dslw_wordings(announced, 2, d, 0, 292), Codes({"DSLW191_", cases[i].missing}));
    EXPECT_EQ(dslw_wordings(Rec(announced).append(cases[i].block), 2, d), Codes({"DSLW191_"}));
    const Rec against = dslw_v06_fixed("00", std::string(17, 'N').c_str()).append(cases[i].block);
    EXPECT_EQ(dslw_wordings(against, 2, d, 0, 292),
              Codes({"DSLW191_", cases[i].must_not ? cases[i].must_not : "DSLW910"}));
  }
  // A DBNA against MM-NAME "N" is not tested: the next identifier decides.
  const Rec dbna_against = dslw_v06_fixed("00", v06_flags_with({kAnschrift}).c_str()).append(eel_dbna());
  EXPECT_EQ(dslw_wordings(dbna_against, 2, d, 0, 292), Codes({"DSLW191_", "DSLW222_"}));
  // A DBZA against MM-ZEITKG "N" in place of the DBZE announced: refused as DBZA.
  const Rec dbza_against = dslw_v06_fixed("00", v06_flags_with({kZeitkind}).c_str()).append(eel_dbza_v05(2013));
  EXPECT_EQ(dslw_wordings(dbza_against, 2, d, 0, 292), Codes({"DSLW191_", "DSLW253_"}));
}

// The ABGABEGRUND 03 rule after DBMU: with BV-GEKUEND 0, MM-ZEITKG and
// MM-FEHLZEIT "J" are refused from 20130101; up to 20130317 only from senders
// other than employers, after that only without a cancellation.
TEST(EelDslwV06, Abgabegrund03AfterDbmu) {
  const auto record = [](const char* storno, const char* bv_gekuend) {
    return fixed(3, flags_for(3), storno)
        .put(275 + kZeitkg, "J").put(275 + kFehlzeit, "J")
        .append(eel_dbna()).append(eel_dban()).append(eel_dbza_v05(2012)).append(eel_dbfz("DBAW", 2012))
        .append(eel_dbmu_v05(6, 2012).put(44, bv_gekuend));
  };
  const Codes both = {"DSLW254_", "DSLW274_"};
  const struct {
    const char* what;
    const char* storno;
    const char* bv_gekuend;
    int kind;
    const char* date;
    Codes codes;
  } cases[] = {
      {"2012", "N", "00", 2, "20121231120000", {}},
      {"from 2013, insurance body", "N", "00", 2, "20130101120000", both},
      {"from 2013, employer", "N", "00", 1, "20130101120000", {}},
      {"17 March 2013, employer", "N", "00", 1, "20130317120000", {}},
      {"17 March 2013, SenderKind 5 cancelled", "J", "00", 5, "20130317120000", both},
      {"18 March 2013, employer", "N", "00", 1, "20130318120000", both},
      {"18 March 2013, employer cancelled", "J", "00", 1, "20130318120000", {}},
      {"18 March 2013, KENNZ-STORNO X", "X", "00", 1, "20130318120000", {"DSLW200_", "DSLW254_", "DSLW274_"}},
      // DBMU's own rules: "01" without the employment's end, "0X" refused.
      {"BV-GEKUEND 01", "N", "01", 1, d, {"DBMU051", "DBMU063"}},
      {"BV-GEKUEND invalid", "N", "0X", 1, d, {"DBMU070"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(dslw_wordings(record(c.storno, c.bv_gekuend), c.kind, c.date), c.codes);
  }
}

// A record shorter than the fixed part: with RecordFlags 1 and at least 274
// bytes its missing bytes read as blanks; it ends after the flags, with
// DSLW910 when a flag is "J". The length argument reads 292.
TEST(EelDslwV06, ShortenedRecord) {
  const auto cut = first_bytes;
  constexpr int kShortened = 1;
  EXPECT_EQ(dslw_wordings(cut(dslw_v06(21), 291), 1, d, kShortened, 292), Codes({"DSLW370", "DSLW910"}));
  const Rec none = cut(dslw_v06_fixed("00", v06_flags_with({}).c_str()), 291);
  EXPECT_EQ(dslw_wordings(none, 2, d, kShortened, 292), Codes({"DSLW191_", "DSLW370"}));
  // 274 bytes: KENNZ-STORNO and every flag blank; the ninth error ends it.
  EXPECT_EQ(dslw_wordings(cut(none, 274), 2, d, kShortened, 292),
            Codes({"DSLW191_", "DSLW200_", "DSLW210_", "DSLW220_", "DSLW230_", "DSLW240_", "DSLW250_", "DSLW260_",
                   "DSLW270_"}));
  EXPECT_EQ(dslw_wordings(none, 2, d, 0, 292), Codes({"DSLW910"}));
  EXPECT_EQ(dslw_wordings(cut(none, 273), 2, d, kShortened, 292), Codes({"DSLW910"}));
}

// The windows of versions 05 and 06 on both sides of 20110701 and 20150101,
// the complete records at each.
TEST(EelDslwV06, VersionWindows) {
  const Rec v05 = dslw_v05(21);
  // Created on 20110601, so its DBAL's last working day (DATUM-LETZTAG,
  // bytes 562-569) and DBUN's day of the accident (U-TAG) lie before that day.
  const Rec v06_2013 = dslw_v06(21);
  const int u_tag = static_cast<int>(v06_2013.str().find("DBUNUV-AZ")) + 24;
  const Rec v06 = with(v06_2013, 41, "20110601080000000000").put(562, "20110531").put(u_tag, "20110515");
  const auto codes = [](const Rec& rec, const char* date) { return wordings(check_dslw(rec, 1, date)); };
  EXPECT_EQ(codes(v05, "20110630120000"), Codes());
  EXPECT_EQ(codes(v05, "20110701120000"), Codes({"DSLW041"}));
  EXPECT_EQ(codes(v06, "20110630120000"), Codes({"DSLW041"}));
  EXPECT_EQ(codes(v06, "20110701120000"), Codes());
  EXPECT_EQ(codes(v06, "20141231120000"), Codes());
  EXPECT_EQ(codes(v06, "20150101120000"), Codes({"DSLW041"}));
}

}  // namespace
}  // namespace tvr::testkit

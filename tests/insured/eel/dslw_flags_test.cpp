// DSLW versions 07, 08 and 09: ABGABEGRUND with its rules, KENNZ-STORNO and
// the MM flags by ABGABEGRUND, read from fixed parts alone (the walk then
// stops at the first announced block, whose code the runner leaves out).
// Each case states its codes in order with the wording its version shows.
#include "insured/eel/dslw_flags.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "insured/eel/dslw_cases.h"

namespace tvr::testkit {
namespace {

// One case: the ABGABEGRUND, the flags (changes to those the GD asks for),
// KENNZ-STORNO, the SenderKind, the receiver (blank: 66667777), the
// processing date and the expected codes.
struct FlagCase {
  const char* what;
  const char* gd;
  std::string flags;
  const char* storno;
  int kind;
  const char* receiver;
  const char* date;
  Codes codes;
};

// Version 07 at 20150615 unless a case says otherwise.
std::vector<FlagCase> v07_cases() {
  const auto f = [](int gd, std::initializer_list<std::pair<MmFlag, char>> c = {}) { return changed(v07_flags(gd), c); };
  const char* d = kEelV07Date;
  return {
      {"GD 23 with its flags", "23", f(23), "N", 1, "", d, {}},
      // MM-NAME and MM-ANSCHRIFT: "J" from an employer.
      {"MM-NAME N from an employer", "01", f(1, {{kName, 'N'}}), "N", 1, "", d, {"DSLW211_"}},
      {"MM-NAME N from an insurance body", "01", f(1, {{kName, 'N'}}), "N", 2, "", d, {}},
      {"MM-NAME X counts as N", "01", f(1, {{kName, 'X'}}), "N", 1, "", d, {"DSLW210_", "DSLW211_"}},
      {"MM-ANSCHRIFT X", "01", f(1, {{kAnschrift, 'X'}}), "N", 2, "", d, {"DSLW220_"}},
      {"MM-ANSCHRIFT N", "01", f(1, {{kAnschrift, 'N'}}), "N", 1, "", d, {"DSLW221_"}},
      // Must be J, must be N, and a J/N error that counts as N.
      {"MM-ALLGEMEIN N with GD 01", "01", f(1, {{kAllgemein, 'N'}}), "N", 1, "", d, {"DSLW232_"}},
      {"MM-ALLGEMEIN J with GD 03", "03", f(3, {{kAllgemein, 'J'}}), "N", 1, "", d, {"DSLW233_"}},
      {"MM-ALLGEMEIN X with GD 01", "01", f(1, {{kAllgemein, 'X'}}), "N", 1, "", d, {"DSLW230_", "DSLW232_"}},
      {"MM-ALLGEMEIN X with GD 03", "03", f(3, {{kAllgemein, 'X'}}), "N", 1, "", d, {"DSLW230_"}},
      {"MM-ENTGELT N with GD 11", "11", f(11, {{kEntgelt, 'N'}}), "N", 1, "", d, {"DSLW242_"}},
      {"MM-ENTGELT J with GD 41", "41", f(41, {{kEntgelt, 'J'}}), "N", 1, "", d, {"DSLW243"}},
      {"MM-ZEITKG J with GD 02", "02", f(2, {{kZeitkg, 'J'}}), "N", 1, "", d, {"DSLW252_"}},
      {"MM-ZEITKG J with GD 01", "01", f(1, {{kZeitkg, 'J'}}), "N", 1, "", d, {}},
      {"MM-ZEITKIND N with GD 23", "23", f(23, {{kZeitkind, 'N'}}), "N", 1, "", d, {"DSLW262_"}},
      {"MM-ZEITKIND J with GD 11", "11", f(11, {{kZeitkind, 'J'}}), "N", 1, "", d, {"DSLW263_"}},
      {"MM-FEHLZEIT J with GD 51", "51", f(51, {{kFehlzeit, 'J'}}), "N", 1, "", d, {"DSLW272_"}},
      {"MM-FREISTELL N with GD 02", "02", f(2, {{kFreistell, 'N'}}), "N", 1, "", d, {"DSLW282_"}},
      {"MM-FREISTELL J with GD 11", "11", f(11, {{kFreistell, 'J'}}), "N", 1, "", d, {"DSLW283"}},
      // MM-UNFALL "J" for GD 21 to 23 unless KENNZ-STORNO is "J"; an invalid
      // KENNZ-STORNO counts as "N" in version 07.
      {"MM-UNFALL N with GD 21", "21", f(21, {{kUnfall, 'N'}}), "N", 1, "", d, {"DSLW294_"}},
      {"MM-UNFALL N with GD 21, cancelled", "21", f(21, {{kUnfall, 'N'}}), "J", 1, "", d, {}},
      {"MM-UNFALL N with GD 21, KENNZ-STORNO X", "21", f(21, {{kUnfall, 'N'}}), "X", 1, "", d,
       {"DSLW200_", "DSLW294_"}},
      {"MM-UNFALL J with GD 51", "51", f(51, {{kUnfall, 'J'}}), "N", 1, "", d, {"DSLW292_"}},
      {"MM-UNFALL J with GD 41", "41", f(41, {{kUnfall, 'J'}}), "N", 1, "", d, {}},
      {"MM-VOER N with GD 41", "41", f(41, {{kVoer, 'N'}}), "N", 1, "", d, {"DSLW322_"}},
      {"MM-VOER J with GD 01", "01", f(1, {{kVoer, 'J'}}), "N", 1, "", d, {"DSLW323"}},
      {"MM-ENTMU N with GD 03", "03", f(3, {{kEntmu, 'N'}}), "N", 1, "", d, {"DSLW302_"}},
      {"MM-ENTMU J with GD 01", "01", f(1, {{kEntmu, 'J'}}), "N", 1, "", d, {"DSLW303_"}},
      {"MM-HOEENT N with GD 71", "71", f(71, {{kHoeent, 'N'}}), "N", 1, "", d, {"DSLW332_"}},
      {"MM-HOEENT J with GD 61", "61", f(61, {{kHoeent, 'J'}}), "N", 1, "", d, {"DSLW333_"}},
      {"MM-BEIEIN N with GD 51", "51", f(51, {{kBeiein, 'N'}}), "N", 1, "", d, {"DSLW342_"}},
      {"MM-BEIEIN J with GD 71", "71", f(71, {{kBeiein, 'J'}}), "N", 1, "", d, {"DSLW343_"}},
      {"MM-UEGLTA N with GD 22", "22", f(22, {{kUeglta, 'N'}}), "N", 1, "22672327", d, {"DSLW352_"}},
      {"MM-UEGLTA J with GD 23", "23", f(23, {{kUeglta, 'J'}}), "N", 1, "", d, {"DSLW353"}},
      {"MM-ENTSEE X", "01", f(1, {{kEntsee, 'X'}}), "N", 1, "", d, {"DSLW360"}},
      {"MM-ENTSEE J with GD 41", "41", f(41, {{kEntsee, 'J'}}), "N", 1, "", d, {"DSLW362"}},
      {"MM-TRAKUG J with GD 31", "31", f(31, {{kTrakug, 'J'}}), "N", 1, "76641777", d, {"DSLW372"}},
      {"MM-TRAKUG J with GD 01", "01", f(1, {{kTrakug, 'J'}}), "N", 1, "", d, {}},
      // MM-ANSPRECH "J" without a cancellation; MM-ID "J" or "N".
      {"MM-ANSPRECH N", "01", f(1, {{kAnsprech, 'N'}}), "N", 1, "", d, {"DSLW382"}},
      {"MM-ANSPRECH N, cancelled", "01", f(1, {{kAnsprech, 'N'}}), "J", 1, "", d, {}},
      {"MM-ANSPRECH X", "01", f(1, {{kAnsprech, 'X'}}), "N", 1, "", d, {"DSLW380", "DSLW382"}},
      {"MM-ID X", "01", f(1, {{kId, 'X'}}), "N", 1, "", d, {"DSLW390"}},
      // The flags in offset order, each with its own rules.
      {"flags in offset order", "03", f(3, {{kName, 'X'}, {kAllgemein, 'J'}, {kEntmu, 'N'}, {kId, 'X'}}), "N", 1, "",
       d, {"DSLW210_", "DSLW211_", "DSLW233_", "DSLW302_", "DSLW390"}},
      // An ABGABEGRUND of no digits names no flag rule; one outside the list neither.
      {"GD not digits", "1X", changed(v07_flags(1), {{kVoer, 'J'}, {kZeitkind, 'J'}}), "N", 1, "", d, {"DSLW190_"}},
      {"GD 05", "05", changed(v07_flags(1), {{kVoer, 'J'}}), "N", 1, "", d, {"DSLW191_"}},
  };
}

// Every ABGABEGRUND with the flags it asks for records nothing (GD 04 with a
// cancellation, GD 22 to its receiver).
TEST(EelDslwFlags, EveryAbgabegrundWithItsFlags) {
  for (const int gd : {1, 2, 3, 4, 11, 12, 21, 22, 23, 31, 41, 51, 61, 71}) {
    SCOPED_TRACE("version 07, GD " + std::to_string(gd));
    Rec fixed = dslw_v07_fixed(gd_text(gd).c_str(), v07_flags(gd).c_str(), gd == 4 ? "J" : "N");
    if (gd == 22) fixed.put(24, "22672327");
    if (gd == 31) fixed.put(24, "76641777");
    EXPECT_EQ(fixed_part_codes(fixed, 1, kEelV07Date), Codes());
  }
  for (const int version : {8, 9})
    for (const int gd : {1, 2, 3, 11, 12, 21, 22, 23, 31, 41, 42, 51, 61, 62, 71, 99}) {
      if (version == 8 && gd == 99) continue;
      SCOPED_TRACE("version " + std::to_string(version) + ", GD " + std::to_string(gd));
      Rec fixed = dslw_v08_fixed(version, gd_text(gd).c_str(), v08_flags(gd).c_str(), "N", "20180301080000000000");
      if (gd == 22) fixed.put(24, "22672327");
      if (gd == 31) fixed.put(24, "76641777");
      if (gd == 41) fixed.put(24, "47056789");
      EXPECT_EQ(fixed_part_codes(fixed, 1, "20180301120000"), Codes());
    }
}

TEST(EelDslwFlags, Version07) {
  for (const FlagCase& c : v07_cases()) {
    SCOPED_TRACE(c.what);
    Rec fixed = dslw_v07_fixed(c.gd, c.flags.c_str(), c.storno);
    if (*c.receiver) fixed.put(24, c.receiver);
    EXPECT_EQ(fixed_part_codes(fixed, c.kind, c.date), c.codes);
  }
}

// Versions 08 and 09; `version` 0 in a case: both, with the same codes.
struct VersionedCase {
  int version;
  FlagCase c;
};

std::vector<VersionedCase> v08_cases() {
  const auto f = [](int gd, std::initializer_list<std::pair<MmFlag, char>> c = {}) { return changed(v08_flags(gd), c); };
  const char* d = "20180301120000";  // both versions
  const char* before_july = "20180630120000";
  const char* july = "20180701120000";
  return {
      {0, {"GD 21 with its flags", "21", f(21), "N", 1, "", d, {}}},
      // MM-NAME and MM-ANSCHRIFT "J" from every sender, without a J/N error.
      {0, {"MM-NAME N", "01", f(1, {{kName, 'N'}}), "N", 2, "", d, {"DSLW210_dot_"}}},
      {0, {"MM-NAME X", "01", f(1, {{kName, 'X'}}), "N", 1, "", d, {"DSLW210_dot_"}}},
      {0, {"MM-ANSCHRIFT N", "01", f(1, {{kAnschrift, 'N'}}), "N", 1, "", d, {"DSLW220_dot_"}}},
      {0, {"MM-ALLGEMEIN J with GD 02", "02", f(2, {{kAllgemein, 'J'}}), "N", 1, "", d, {"DSLW233_"}}},
      {0, {"MM-ENTGELT N with GD 21", "21", f(21, {{kEntgelt, 'N'}}), "N", 1, "", d, {"DSLW242_"}}},
      {0, {"MM-ZEITKG J with GD 42", "42", f(42, {{kZeitkg, 'J'}}), "N", 1, "", d, {"DSLW252_"}}},
      // MM-EELENDE (DBEE) for GD 42 and 62.
      {0, {"MM-EELENDE N with GD 42", "42", f(42, {{kEelende, 'N'}}), "N", 1, "", d, {"DSLW264"}}},
      {0, {"MM-EELENDE X with GD 62", "62", f(62, {{kEelende, 'X'}}), "N", 1, "", d, {"DSLW260_dot_", "DSLW264"}}},
      {0, {"MM-EELENDE J with GD 01", "01", f(1, {{kEelende, 'J'}}), "N", 1, "", d, {"DSLW262_dot_"}}},
      {0, {"MM-FEHLZEIT J with GD 23", "23", f(23, {{kFehlzeit, 'J'}}), "N", 1, "", d, {"DSLW272_"}}},
      {0, {"MM-FREISTELL N with GD 23", "23", f(23, {{kFreistell, 'N'}}), "N", 1, "", d, {"DSLW282_"}}},
      // MM-UNFALL: "J" for 21 to 23 without a cancellation; an invalid
      // KENNZ-STORNO is no cancellation.
      {0, {"MM-UNFALL N with GD 23", "23", f(23, {{kUnfall, 'N'}}), "N", 1, "", d, {"DSLW294"}}},
      {0, {"MM-UNFALL N with GD 23, cancelled", "23", f(23, {{kUnfall, 'N'}}), "J", 1, "", d, {}}},
      {0, {"MM-UNFALL N with GD 23, KENNZ-STORNO X", "23", f(23, {{kUnfall, 'N'}}), "X", 1, "", d,
           {"DSLW200_", "DSLW294"}}},
      {0, {"MM-UNFALL J with GD 61", "61", f(61, {{kUnfall, 'J'}}), "N", 1, "", d, {"DSLW292_"}}},
      {8, {"MM-UNFALL J with GD 51 before July 2016", "51", f(51, {{kUnfall, 'J'}}), "N", 1, "", "20160630120000",
           {"DSLW292_"}}},
      {8, {"MM-UNFALL J with GD 51 from July 2016", "51", f(51, {{kUnfall, 'J'}}), "N", 1, "", "20160701120000", {}}},
      {9, {"MM-UNFALL J with GD 99 before July 2018", "99", f(99, {{kUnfall, 'J'}}), "N", 1, "", before_july,
           {"DSLW292_"}}},
      // From July 2018 GD 99 with DBUN goes to the accident receiver alone:
      // DSLW297 right after the MM-UNFALL rules, before the next flag's.
      {9, {"MM-UNFALL J with GD 99 from July 2018", "99", f(99, {{kUnfall, 'J'}, {kEntmu, 'X'}}), "N", 1, "",
           july, {"DSLW297", "DSLW300_"}}},
      {9, {"GD 99 with DBUN to the accident receiver", "99", f(99, {{kUnfall, 'J'}}), "N", 1, "22672327", july, {}}},
      // The accident receiver expects MM-UNFALL "J" from July 2016.
      {8, {"to the accident receiver before July 2016", "01", f(1), "N", 1, "22672327", "20160630120000", {}}},
      {8, {"to the accident receiver from July 2016", "01", f(1, {{kEntmu, 'X'}}), "N", 1, "22672327",
           "20160701120000", {"DSLW295", "DSLW300_"}}},
      {0, {"MM-UNFALL X to the accident receiver", "01", f(1, {{kUnfall, 'X'}}), "N", 1, "22672327", d,
           {"DSLW290_", "DSLW295"}}},
      {0, {"MM-ENTMU N with GD 03", "03", f(3, {{kEntmu, 'N'}}), "N", 1, "", d, {"DSLW302_"}}},
      {0, {"MM-VOER J with GD 42", "42", f(42, {{kVoer, 'J'}}), "N", 1, "", d, {"DSLW323"}}},
      {0, {"MM-HOEENT J with GD 62", "62", f(62, {{kHoeent, 'J'}}), "N", 1, "", d, {"DSLW333_"}}},
      {0, {"MM-BEIEIN J with GD 42", "42", f(42, {{kBeiein, 'J'}}), "N", 1, "", d, {"DSLW343_"}}},
      {0, {"MM-UEGLTA J with GD 62", "62", f(62, {{kUeglta, 'J'}}), "N", 1, "", d, {"DSLW353"}}},
      {0, {"MM-ENTSEE J with GD 42", "42", f(42, {{kEntsee, 'J'}}), "N", 1, "", d, {"DSLW362"}}},
      // MM-TRAKUG: 11 and 12 refuse it before July 2018 only.
      {0, {"MM-TRAKUG J with GD 22", "22", f(22, {{kTrakug, 'J'}}), "N", 1, "22672327", d, {"DSLW372"}}},
      {9, {"MM-TRAKUG J with GD 11 before July 2018", "11", f(11, {{kTrakug, 'J'}}), "N", 1, "", before_july,
           {"DSLW372"}}},
      {9, {"MM-TRAKUG J with GD 11 from July 2018", "11", f(11, {{kTrakug, 'J'}}), "N", 1, "", july, {}}},
      // MM-ANSPRECH: "J" alone before July 2018, "J" or "N" from then on.
      {9, {"MM-ANSPRECH N before July 2018", "01", f(1, {{kAnsprech, 'N'}}), "N", 1, "", before_july,
           {"DSLW380_dot_"}}},
      {9, {"MM-ANSPRECH N from July 2018", "01", f(1, {{kAnsprech, 'N'}}), "N", 1, "", july, {}}},
      {9, {"MM-ANSPRECH X before July 2018", "01", f(1, {{kAnsprech, 'X'}}), "N", 1, "", before_july,
           {"DSLW380_dot_"}}},
      {9, {"MM-ANSPRECH X from July 2018", "01", f(1, {{kAnsprech, 'X'}}), "N", 1, "", july, {"DSLW380"}}},
      {0, {"MM-ID X", "01", f(1, {{kId, 'X'}}), "N", 1, "", d, {"DSLW390"}}},
      // Rules naming GD 99 hold in version 09 alone; version 08 refuses 99.
      {8, {"GD 99 in version 08", "99", f(99, {{kEntgelt, 'J'}, {kFehlzeit, 'J'}}), "N", 1, "", d,
           {"DSLW191_gt_"}}},
      {9, {"GD 99 in version 09", "99", f(99, {{kEntgelt, 'J'}, {kFehlzeit, 'J'}}), "N", 1, "", d,
           {"DSLW243", "DSLW272_"}}},
  };
}

TEST(EelDslwFlags, Versions08And09) {
  for (const VersionedCase& vc : v08_cases()) {
    const FlagCase& c = vc.c;
    for (const int version : {8, 9}) {
      if (vc.version != 0 && vc.version != version) continue;
      SCOPED_TRACE(std::string(c.what) + ", version " + std::to_string(version));
      Rec fixed = dslw_v08_fixed(version, c.gd, c.flags.c_str(), c.storno, (std::string(c.date, 8) + "080000000000").c_str());
      if (*c.receiver) fixed.put(24, c.receiver);
      EXPECT_EQ(fixed_part_codes(fixed, c.kind, c.date), c.codes);
    }
  }
}

// ABGABEGRUND and KENNZ-STORNO of version 07: the receiver rules and the
// reply rule are recorded at ABGABEGRUND, before KENNZ-STORNO's errors.
TEST(EelDslwFlags, AbgabegrundAndStornoOfVersion07) {
  const struct {
    const char* what;
    int gd;
    const char* gd_field;  // null: gd
    const char* storno;
    int kind;
    const char* receiver;  // null: 66667777
    const char* rueckmeldung;
    Codes codes;
  } cases[] = {
      {"GD 11 to another receiver", 11, nullptr, "N", 1, "76641777", "N", {"DSLW031"}},
      {"GD 12 to 66667777", 12, nullptr, "N", 1, nullptr, "N", {}},
      {"GD 22 to 47056789", 22, nullptr, "N", 1, "47056789", "N", {}},
      {"GD 22 to 66667777", 22, nullptr, "N", 1, nullptr, "N", {"DSLW032"}},
      {"GD 31 to 66667777", 31, nullptr, "N", 1, nullptr, "N", {"DSLW033"}},
      {"GD 31 to 76641777", 31, nullptr, "N", 1, "76641777", "N", {}},
      // An EMPFAENGERNUMMER of 0 asks for nothing; an unreadable one counts as -1.
      {"GD 11 to receiver 0", 11, nullptr, "N", 1, "00000000", "N", {"DSLW030"}},
      {"GD 11 to an unreadable receiver", 11, nullptr, "N", 1, "6666777X", "N", {"DSLW030", "DSLW031"}},
      // GD 04 is a cancellation's alone and asks for no receiver.
      {"GD 04 without a cancellation", 4, nullptr, "N", 1, "76641777", "N", {"DSLW192"}},
      {"GD 04 cancelled", 4, nullptr, "J", 1, "76641777", "N", {}},
      {"GD 04, KENNZ-STORNO X", 4, nullptr, "X", 1, nullptr, "N", {"DSLW200_", "DSLW192"}},
      // An employer asks for no reply with GD 41.
      {"GD 41 with a reply asked for", 41, nullptr, "N", 1, nullptr, "J", {"DSLW172_"}},
      {"GD 41 with a reply, insurance body", 41, nullptr, "N", 2, nullptr, "J", {"DSLW171_"}},
      {"GD 61 with a reply asked for", 61, nullptr, "N", 1, nullptr, "J", {}},
      {"reply X from an employer", 61, nullptr, "N", 1, nullptr, "X", {"DSLW170_"}},
      {"reply X from an insurance body", 61, nullptr, "N", 2, nullptr, "X", {}},
      // KENNZ-STORNO.
      {"cancelled by an employer", 11, nullptr, "J", 1, nullptr, "N", {}},
      {"cancelled by an insurance body", 11, nullptr, "J", 2, nullptr, "N", {"DSLW201_"}},
      {"the ABGABEGRUND rules before KENNZ-STORNO's", 41, nullptr, "X", 1, nullptr, "J", {"DSLW172_", "DSLW200_"}},
      {"the receiver before KENNZ-STORNO", 11, nullptr, "X", 1, "76641777", "N", {"DSLW031", "DSLW200_"}},
      {"GD not digits", 1, " 1", "N", 1, nullptr, "N", {"DSLW190_"}},
      {"GD 99", 1, "99", "N", 1, nullptr, "N", {"DSLW191_"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Rec fixed = dslw_v07_fixed(c.gd_field ? c.gd_field : gd_text(c.gd).c_str(), v07_flags(c.gd).c_str(), c.storno);
    fixed.put(183, c.rueckmeldung);
    if (c.receiver) fixed.put(24, c.receiver);
    EXPECT_EQ(fixed_part_codes(fixed, c.kind, kEelV07Date), c.codes);
  }
}

// The ABGABEGRUND rules of versions 08 and 09 in their order, at ABGABEGRUND
// (rule 1 reads KENNZ-STORNO ahead), then KENNZ-STORNO.
TEST(EelDslwFlags, AbgabegrundAndStornoOfVersions08And09) {
  const struct {
    const char* what;
    int gd;                // the flags of this GD
    const char* gd_field;  // null: gd
    const char* storno;
    int kind;
    const char* receiver;  // null: 66667777
    const char* rueckmeldung;
    Codes v08;
    Codes v09;
  } cases[] = {
      {"GD not digits", 1, "0X", "N", 1, nullptr, "N", {"DSLW190_"}, {"DSLW190_gt_"}},
      // A value outside the list only without a cancellation.
      {"GD 05", 1, "05", "N", 1, nullptr, "N", {"DSLW191"}, {"DSLW191"}},
      {"GD 05 cancelled", 1, "05", "J", 1, nullptr, "N", {}, {}},
      {"GD 05, KENNZ-STORNO X", 1, "05", "X", 1, nullptr, "N", {"DSLW200_"}, {"DSLW200_"}},
      // Version 08 refuses 99 whatever KENNZ-STORNO holds.
      {"GD 99", 99, nullptr, "N", 1, nullptr, "N", {"DSLW191_gt_"}, {}},
      {"GD 99 cancelled", 99, nullptr, "J", 1, nullptr, "N", {"DSLW191_gt_"}, {}},
      {"GD 99, KENNZ-STORNO X", 99, nullptr, "X", 1, nullptr, "N", {"DSLW191_gt_", "DSLW200_"}, {"DSLW200_"}},
      // The receivers of 11, 12, 22 and 31.
      {"GD 11 to another receiver", 11, nullptr, "N", 1, "47056789", "N", {"DSLW031"}, {"DSLW031"}},
      {"GD 22 to 66667777", 22, nullptr, "N", 1, nullptr, "N", {"DSLW032"}, {"DSLW032"}},
      {"GD 31 to 66667777", 31, nullptr, "N", 1, nullptr, "N", {"DSLW033"}, {"DSLW033"}},
      // No reply asked for by an employer with GD 41 or 42.
      {"GD 42 with a reply asked for", 42, nullptr, "N", 1, nullptr, "J", {"DSLW172_"}, {"DSLW172_"}},
      {"GD 41 with a reply asked for", 41, nullptr, "N", 1, "47056789", "J", {"DSLW172_"}, {"DSLW172_"}},
      // The receivers that refuse 41 and 42.
      {"GD 41 to 76641777", 41, nullptr, "N", 1, "76641777", "N", {"DSLW193_dot_"}, {"DSLW193_dot_"}},
      {"GD 42 to 76641777", 42, nullptr, "N", 1, "76641777", "N", {"DSLW193_dot_"}, {"DSLW193_dot_"}},
      {"GD 41 to 66667777", 41, nullptr, "N", 1, nullptr, "N", {"DSLW195"}, {"DSLW195"}},
      {"GD 42 to 66667777", 42, nullptr, "N", 1, nullptr, "N", {}, {}},
      {"rules 3 and 4 before KENNZ-STORNO's error", 41, nullptr, "X", 1, "76641777", "J",
       {"DSLW172_", "DSLW193_dot_", "DSLW200_"}, {"DSLW172_", "DSLW193_dot_", "DSLW200_"}},
      // KENNZ-STORNO: version 08 refuses an insurance body's cancellation.
      {"cancelled by an insurance body", 21, nullptr, "J", 2, nullptr, "N", {"DSLW201_"}, {}},
      {"reply J from an insurance body", 21, nullptr, "N", 2, nullptr, "J", {"DSLW171_"}, {"DSLW171_"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const int version : {8, 9}) {
      Rec fixed = dslw_v08_fixed(version, c.gd_field ? c.gd_field : gd_text(c.gd).c_str(), v08_flags(c.gd).c_str(),
                                 c.storno, "20180301080000000000");
      fixed.put(197, c.rueckmeldung);
      if (c.receiver) fixed.put(24, c.receiver);
      EXPECT_EQ(fixed_part_codes(fixed, c.kind, "20180301120000"), version == 8 ? c.v08 : c.v09)
          << "version " << version;
    }
  }
}

// The flag engine answers a record whose flags are all "J" or "N" and keep
// every rule from the flag bytes read as words, and reads any other record
// row by row. A table of eighteen flags with rules of every kind (for any
// ABGABEGRUND, under conditions, naming GD 99, a flag without a J/N error
// and one whose J/N error holds under a condition) is checked on many flag
// bytes, mostly "J" and "N", for every ABGABEGRUND: the engine records what
// the rows record one by one and announces the same blocks.
namespace engine {

using eel::DslwBlock;
using eel::DslwContext;
using eel::kGds;
bool employer(const DslwContext& c) noexcept { return c.sender_kind == 1; }
bool not_cancelled(const DslwContext& c) noexcept { return !c.cancelled(); }

constexpr int kFirst = 5;
constexpr Field at(int i) { return {kFirst + i, 1}; }
constexpr eel::FlagStep kTable[] = {
    eel::flag(at(0), DslwBlock::dbna, 101),
    eel::always_j(102, employer),
    eel::flag(at(1), DslwBlock::dban, 103),
    eel::must_be_j(kGds<1, 2, 99>, 104),
    eel::must_be_n(kGds<3, 41>, 105),
    eel::flag(at(2), DslwBlock::dbal, kNoCode),
    eel::must_be_n(kGds<1, 2, 3, 4, 99>, 106),
    eel::flag(at(3), DslwBlock::dbae, 107, not_cancelled),
    eel::must_be_j(kGds<21, 22, 23>, 108, not_cancelled),
    eel::flag(at(4), DslwBlock::dbza, 109),
    eel::flag(at(5), DslwBlock::dbze, 110),
    eel::must_be_j(kGds<2, 23>, 111),
    eel::must_be_n(kGds<1, 11, 12, 21, 22, 31>, 112),
    eel::flag(at(6), DslwBlock::dbaw, 113),
    eel::flag(at(7), DslwBlock::dbfr, 114),
    eel::must_be_n(kGds<41, 51, 61, 71>, 115, employer),
    eel::flag(at(8), DslwBlock::dbun, 116),
    eel::must_be_j(kGds<21, 22>, 117),
    eel::flag(at(9), DslwBlock::dbmu, 118),
    eel::flag(at(10), DslwBlock::dbav, 119),
    eel::must_be_n(kGds<0, 12, 99>, 120),
    eel::flag(at(11), DslwBlock::dbvo, 121),
    eel::flag(at(12), DslwBlock::dbhe, 122),
    eel::must_be_j(kGds<71>, 123),
    eel::flag(at(13), DslwBlock::dbbe, 124),
    eel::flag(at(14), DslwBlock::dblt, 125),
    eel::flag(at(15), DslwBlock::dbsf, 126),
    eel::must_be_n(kGds<22>, 127, employer),
    eel::flag(at(16), DslwBlock::dbtk, 128),
    eel::flag(at(17), DslwBlock::dbid, 129),
    eel::always_j(130, not_cancelled),
};
constexpr int kFlags = 18;

TEST(DslwFlagEngine, AnswersAsTheRowsReadOneByOne) {
  std::uint32_t seed = 12345;
  const auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return seed >> 16;
  };
  const char kBytes[] = "JNJNJNJNJNJNXj K";
  int clean = 0;  // cases without an error: the rules all kept
  for (int round = 0; round < 4000; ++round) {
    char fixed[kFirst + kFlags + 3];
    std::memset(fixed, '#', sizeof fixed);
    // Half the rounds all "J" and "N", the others with a stranger byte or two.
    for (int i = 0; i < kFlags; ++i) fixed[kFirst + i] = kBytes[next() % (round % 2 == 0 ? 12 : 16)];
    DslwContext base;
    base.version = 8 + static_cast<int>(next() % 2);
    base.sender_kind = 1 + static_cast<int>(next() % 2);
    base.storno = static_cast<int>(next() % 3) - 1;
    for (int gd = 0; gd < 100; ++gd) {
      base.gd = gd;
      DslwContext rows = base, engine = base;
      CheckState by_rows{}, by_engine{};
      eel::flag_steps::steps<kTable>(by_rows, fixed, rows, std::make_index_sequence<std::size(kTable)>{});
      eel::check_mm_flags<kTable>(by_engine, fixed, engine);
      if (by_rows.count == 0) ++clean;
      ASSERT_EQ(std::vector<int>(by_engine.errors, by_engine.errors + by_engine.count),
                std::vector<int>(by_rows.errors, by_rows.errors + by_rows.count))
          << "round " << round << ", GD " << gd << ", flags " << std::string(fixed + kFirst, kFlags);
      ASSERT_EQ(engine.announced, rows.announced) << "round " << round << ", GD " << gd;
    }
  }
  EXPECT_GT(clean, 1000);
}

}  // namespace engine

}  // namespace
}  // namespace tvr::testkit

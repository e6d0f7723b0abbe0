// The answers DXAB and DXAA: the head they share, field by field in each
// record's codes, their version windows and their bodies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "certificates/a1/a1_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// The timestamp has kA1Date's 14-digit form. The checks measure version windows and creation dates
// against it.
Options at(const std::string& timestamp) {
  Options o;
  o.timestamp = timestamp.c_str();
  return o;
}

// Both helpers run the record's check at the case's date and keep only the reported codes, which
// expect_codes compares with the case's list.
Codes dxab_codes(const Case& c) { return run_check(tvr_dtval_a1_dxab, c.fixed, at(c.date)).codes; }
Codes dxaa_codes(const Case& c) { return run_check(tvr_dtval_a1_dxaa, c.fixed, at(c.date)).codes; }

// The head's one-field changes with the code's three characters; each record
// puts its identifier in front.
struct HeadCase {
  const char* what;
  int offset;
  // The text is laid over the valid record at offset. Empty text leaves the valid record
  // unchanged.
  std::string text;
  // Codes are listed in report order. "creation date and time" expects P25 twice because both
  // parts fail.
  std::vector<std::string> codes;  // behind the identifier
};

// Every row runs against both DXAB and DXAA, so a change here must hold for both records. A lone
// '+' in one name passes here, while '+' in both names gets a record-specific code, as tested
// further down.
const std::vector<HeadCase> kHeadCases = {
    {"valid", 0, "", {}},
    {"sender unreadable", 10, "1234567X", {"001"}},
    {"sender refused", 10, "12345672", {"001"}},
    {"sender's tail filled", 24, "X", {"001"}},
    {"sender's valid A number", 10, "A1234564", {}},
    {"sender's A number with a wrong check digit", 10, "A1234567", {"002"}},
    {"receiver refused", 25, "12345672", {"010"}},
    {"receiver's tail filled", 39, "X", {"010"}},
    {"receiver's A number with a wrong check digit", 25, "A1234567", {"011"}},
    {"creation date no date", 40, "20191332", {"P25"}},
    {"creation time no time", 48, "250000", {"P25"}},
    {"creation date and time", 40, "2019133225", {"P25", "P25"}},
    {"creation date after the processing date passes", 40, "20301231", {}},
    {"bytes 54-59 are not tested", 54, "XXXXXX", {}},
    {"DATENSATZ-ID with a comma", 60, "A1,2019", {"020"}},
    {"DATENSATZ-ID blank", 60, std::string(32, ' '), {}},
    {"STORNOKENNZEICHEN J", 92, "J", {}},
    {"STORNOKENNZEICHEN X", 92, "X", {"030"}},
    {"GESCHLECHT X", 93, "X", {}},
    {"GESCHLECHT D", 93, "D", {"100"}},
    {"VORNAME blank", 94, std::string(30, ' '), {"P30"}},
    {"VORNAME doubled hyphen", 94, "Er--ika", {"110"}},
    {"VORNAME bad character", 94, "Er1ka", {"113"}},
    {"VORNAME placeholder", 94, "Ohne" + std::string(26, ' '), {"118"}},
    {"VORNAME '+' alone", 94, "+    ", {}},
    {"VORNAME '+' with more", 94, "+Erika", {"115"}},
    {"FAMILIENNAME blank", 124, std::string(30, ' '), {"P40"}},
    {"FAMILIENNAME doubled hyphen", 124, "Muster--mann", {"120"}},
    {"FAMILIENNAME bad first character", 124, "-Mustermann", {"126"}},
    {"FAMILIENNAME '+' alone", 124, "+         ", {}},
    {"VORSATZWORT not listed", 154, "xyz", {"134"}},
    {"VORSATZWORT listed", 154, "von", {}},
    {"NAMENSZUSATZ bad character", 174, "Frei1herr", {"141"}},
    {"NAMENSTITEL bad first character", 194, ".Dr", {"154"}},
    {"NAMENSTITEL Dr.", 194, "Dr.", {}},
    {"VSNR format", 214, "1507064XC103", {"P50"}},
    {"VSNR date part", 214, "12960180A005", {"161"}},
    {"VSNR check digit", 214, "15070649C104", {"162"}},
    {"VSNR blank in 010000", 214, std::string(12, ' '), {"P50"}},
    {"DATENSATZ-ID-URSPRUNGSMELDUNG with a comma", 226, "ANTRAG,42", {"180"}},
    {"DATENSATZ-ID-URSPRUNGSMELDUNG blank", 226, std::string(32, ' '), {"P60"}},
    {"AZVU-URSPRUNGSMELDUNG with a semicolon", 258, "AZ;4711", {"170"}},
    {"AZVU-URSPRUNGSMELDUNG blank", 258, std::string(20, ' '), {}},
    {"BETRIEBSNUMMER-VU refused", 278, "12345672", {"190"}},
    {"BETRIEBSNUMMER-VU unreadable", 278, "        ", {"190"}},
    {"BETRIEBSNUMMER-VU as an A number", 278, "A1234564", {"190"}},
    {"BETRIEBSNUMMER-VU tail filled", 292, "X", {"190"}},
};

// Prefixes each code with id, so "001" becomes "DXAB001". All cases are checked at kA1Date.
std::vector<Case> head_cases(const char* id, const Rec& valid) {
  std::vector<Case> cases;
  for (const HeadCase& h : kHeadCases) {
    Codes codes;
    for (const std::string& c : h.codes) codes.push_back(id + c);
    cases.push_back({h.what, h.text.empty() ? valid : with(valid, h.offset, h.text), 0, kA1Date, codes});
  }
  return cases;
}

TEST(A1Answers, HeadRulesInDxabCodes) { expect_codes(head_cases("DXAB", a1_dxab()), dxab_codes); }
TEST(A1Answers, HeadRulesInDxaaCodes) { expect_codes(head_cases("DXAA", a1_dxaa()), dxaa_codes); }

// With '+' in both VORNAME and FAMILIENNAME, DXAB reports P45 and DXAA reports P42, even though
// each '+' alone passes in the head cases.
TEST(A1Answers, BothNamesPlusAloneHaveEachRecordsOwnCode) {
  const auto plus = [](Rec r) { return with(with(r, 94, "+    "), 124, "+         "); };
  expect_codes({{"DXAB", plus(a1_dxab()), 0, kA1Date, {"DXABP45"}}}, dxab_codes);
  expect_codes({{"DXAA", plus(a1_dxaa()), 0, kA1Date, {"DXAAP42"}}}, dxaa_codes);
}

// DXAB 010000 is accepted through 30 June 2019 and 010100 from 1 July. DXAA 010000 is still
// accepted on 1 July and refused from 2 July. Other or non-digit versions get P20.
TEST(A1Answers, VersionWindows) {
  expect_codes(
      {
          {"DXAB 010000 on 30 June 2019", a1_dxab("010000"), 0, "20190630120000", {}},
          {"DXAB 010000 on 1 July 2019", a1_dxab("010000"), 0, "20190701120000", {"DXABP20"}},
          {"DXAB 010100 on 30 June 2019", a1_dxab("010100"), 0, "20190630120000", {"DXABP20"}},
          {"DXAB 010100 on 1 July 2019", a1_dxab("010100"), 0, "20190701120000", {}},
          {"DXAB other version", a1_dxab("010200"), 0, "20190701120000", {"DXABP20"}},
          {"DXAB version not digits", a1_dxab("01010X"), 0, "20190701120000", {"DXABP20"}},
      },
      dxab_codes);
  expect_codes(
      {
          {"DXAA 010000 on 1 July 2019", a1_dxaa("010000"), 0, "20190701120000", {}},
          {"DXAA 010000 on 2 July 2019", a1_dxaa("010000"), 0, "20190702120000", {"DXAAP20"}},
          {"DXAA 010100 on 30 June 2019", a1_dxaa("010100"), 0, "20190630120000", {"DXAAP20"}},
          {"DXAA 010100 on 1 July 2019", a1_dxaa("010100"), 0, "20190701120000", {}},
      },
      dxaa_codes);
}

// A blank VSNR gets P50 in 010000 but passes in 010100. A non-digit version gets P20 and still
// P50. ABLEHNUNGSGRUND allows up to 15 in 010000 and up to 16 in 010100; 00 and non-digits are
// refused in both.
TEST(A1Answers, RulesThatFollowTheVersion) {
  const std::string july = "20190715120000";
  // This 12-byte blank Rec is laid over the VSNR at 214 through str().
  const Rec blank_vsnr = Rec(std::string(12, ' '));
  expect_codes(
      {
          {"blank VSNR in 010100 passes", with(a1_dxab("010100"), 214, blank_vsnr.str()), 0, july, {}},
          {"blank VSNR in a refused version not digits", with(a1_dxab("0101XX"), 214, blank_vsnr.str()), 0, july,
           {"DXABP20", "DXABP50"}},
      },
      dxab_codes);
  expect_codes(
      {
          {"ABLEHNUNGSGRUND 16 in 010100", with(a1_dxaa("010100"), 293, "16"), 0, july, {}},
          {"ABLEHNUNGSGRUND 17 in 010100", with(a1_dxaa("010100"), 293, "17"), 0, july, {"DXAA200"}},
          {"ABLEHNUNGSGRUND 15 in 010000", with(a1_dxaa("010000"), 293, "15"), 0, kA1Date, {}},
          {"ABLEHNUNGSGRUND 16 in 010000", with(a1_dxaa("010000"), 293, "16"), 0, kA1Date, {"DXAA200"}},
          {"ABLEHNUNGSGRUND 00 in 010000", with(a1_dxaa("010000"), 293, "00"), 0, kA1Date, {"DXAA200"}},
          {"ABLEHNUNGSGRUND 00 in 010100", with(a1_dxaa("010100"), 293, "00"), 0, july, {"DXAA200"}},
          {"ABLEHNUNGSGRUND not digits", with(a1_dxaa("010000"), 293, " 3"), 0, kA1Date, {"DXAA200"}},
          {"blank VSNR in 010100 passes", with(a1_dxaa("010100"), 214, blank_vsnr.str()), 0, july, {}},
      },
      dxaa_codes);
}

// In DXAB, HINWEISTEXT runs from 293 to 1792, bytes 1793-1856 go unchecked, and RESERVE is the
// last byte, 2356. In DXAA, FEHLERTEXT takes 1000 bytes from 295, HINWEISTEXT 1500 from 1295, and
// RESERVE is byte 3294.
TEST(A1Answers, Bodies) {
  expect_codes(
      {
          {"HINWEISTEXT blank", with(a1_dxab(), 293, std::string(1500, ' ')), 0, kA1Date, {"DXABP70"}},
          {"bytes 1793-1856 are not tested", with(a1_dxab(), 1793, "!!"), 0, kA1Date, {}},
          {"RESERVE", with(a1_dxab(), 2356, "X"), 0, kA1Date, {"DXABP90"}},
      },
      dxab_codes);
  expect_codes(
      {
          {"FEHLERTEXT blank, HINWEISTEXT filled", with(a1_dxaa(), 295, std::string(1000, ' ')), 0, kA1Date,
           {"DXAAP70"}},
          {"HINWEISTEXT blank", with(a1_dxaa(), 1295, std::string(1500, ' ')), 0, kA1Date, {"DXAAP80"}},
          {"RESERVE", with(a1_dxaa(), 3294, "X"), 0, kA1Date, {"DXAAP90"}},
      },
      dxaa_codes);
}

TEST(A1Answers, TheNinthErrorEndsTheCheck) {
  // RESERVE at 2356 adds a tenth fault to the nine. The expected list still stops at DXAB170,
  // which shows the check ends at the ninth error.
  const CheckResult r = run_check(tvr_dtval_a1_dxab, with(a1_dxab_nine_errors(), 2356, "X"), at(kA1Date));
  EXPECT_EQ(r.codes, (Codes{"DXAB001", "DXAB011", "DXABP25", "DXAB030", "DXAB100", "DXAB110", "DXAB162",
                            "DXAB180", "DXAB170"}));
  // texts holds one message per code in the same order, so index 7 is DXAB180's message.
  EXPECT_EQ(r.texts[7], "DXAB180 DATENSATZ-ID-URSPRUNGSMELDUNG enthaelt unzulaessige Zeichen");
}

}  // namespace
}  // namespace tvr::testkit

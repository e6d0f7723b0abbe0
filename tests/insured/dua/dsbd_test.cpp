// The DSBD establishment data report through its export: the fixed part of
// each version field by field, the announced blocks (DBKA, DBPA, DBTN), the
// DBFE blocks and the tail.
#include "insured/dua/dsbd.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "insured/dua/messages.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

constexpr const char* kV2Date = "20190615120000";  // version 02; version 03 counts from 20190701
constexpr const char* kV3Date = "20190715120000";

// A version 01 or 02 fixed part of the procedure with the GD and the block
// markers as given: an establishment in Berlin, active, no contact data
// beyond the salutation.
Rec dsbd_v2(const char* verfahren, const char* gd, const char* mmka, const char* mmtn) {
  Rec r = Rec(541)
              .put(0, "DSBD")
              .put(4, verfahren)
              .put(9, "12345671")
              .put(24, "66667777")
              .put(39, "022019060108000000000000")
              .put(63, "12345671")
              .put(104, gd)
              .put(111, "Muster Bau GmbH")
              .put(201, "10115")
              .put(211, "Berlin")
              .put(245, "Hauptstrasse")
              .put(278, "12a")
              .put(307, "A")
              .put(323, "M")
              .put(394, "info@muster-bau.de")
              .put(534, mmka)
              .put(535, mmtn);
  // The employer names its payroll program, the insurers do not.
  if (std::string_view(verfahren) == "BTRAG") r.put(519, "ABC1234MOD12345");
  return r;
}

// A version 03 fixed part: DATUM-EREIGNIS, GD, WUKL and KENNZEND as given,
// contact person, the three change marks, MMPA and MMTN.
Rec dsbd_v3(const char* verfahren, const char* ereignis, const char* gd, const char* wukl,
            const char* kennzend, const char* mmpa, const char* mmtn) {
  Rec r = Rec(541)
              .put(0, "DSBD")
              .put(4, verfahren)
              .put(9, "12345671")
              .put(24, "66667777")
              .put(39, "032019070108000000000000")
              .put(63, "12345671")
              .put(78, ereignis)
              .put(104, gd)
              .put(106, wukl)
              .put(111, "Muster Bau GmbH")
              .put(201, "10115")
              .put(211, "Berlin")
              .put(245, "Hauptstrasse")
              .put(278, "12a")
              .put(307, kennzend)
              .put(323, "W")
              .put(324, "Erika Muster")
              .put(354, "030 1234567")
              .put(374, "030 1234568")
              .put(394, "info@muster-bau.de")
              .put(516, "JNN")
              .put(534, mmpa)
              .put(535, mmtn);
  if (std::string_view(verfahren) == "BTRAG") r.put(519, "ABC1234MOD12345");
  return r;
}

Rec dbka() {
  return Rec(208)
      .put(0, "DBKA")
      .put(4, "Muster Bau Lager")
      .put(94, "20095")
      .put(104, "Hamburg")
      .put(138, "Jungfernstieg")
      .put(171, "7");
}

Rec dbpa() {
  return Rec(208)
      .put(0, "DBPA")
      .put(4, "Muster Bau GmbH")
      .put(94, "10117")
      .put(104, "Berlin")
      .put(138, "Friedrichstrasse")
      .put(171, "5");
}

// All three duties "J", decided on 20190101 and valid from 20190201.
Rec dbtn() {
  Rec r = Rec(108).put(0, "DBTN");
  for (int at : {4, 36, 68}) r.put(at, "J2019010120190201").put(at + 17, "12345671");
  return r;
}

// The four valid reports.
Rec v2_btrag() { return dsbd_v2("BTRAG", "11", "J", "N").append(dbka()); }
Rec v2_btrkv() { return dsbd_v2("BTRKV", "03", "N", "J").append(dbtn()); }
Rec v3_btrag() { return dsbd_v3("BTRAG", "20190701", "  ", "     ", " ", "J", "N").append(dbpa()); }
Rec v3_btrks() { return dsbd_v3("BTRKS", "00000000", "02", "12345", "B", "N", "N"); }

// The code with its suffix ("DSBD200_GD") of an error entry's text: the
// entry blanks the byte behind the 7-character code, so the text is found in
// the message table as an entry shows it.
std::string code_of(const std::string& entry_text) {
  for (int i = 0; i < dua::kMsgCount; ++i) {
    std::string shown = std::string(dua::kMessageTexts[i]).substr(0, 72);
    if (shown.size() > 7) shown[7] = ' ';
    shown.erase(shown.find_last_not_of(' ') + 1);
    if (shown == entry_text)
      return std::string(dua::kMessageTexts[i]).substr(0, std::string(dua::kMessageTexts[i]).find(' '));
  }
  return entry_text;
}

CheckResult check(const Rec& rec, const char* timestamp, int kind = 6, int flags = 0,
                  const char* summary = nullptr) {
  Options o;
  o.sender_kind = kind;
  o.timestamp = timestamp;
  o.flags = flags;
  o.summary = summary;
  CheckResult r = run_check(tvr_dtval_dua_dsbd, rec, o);
  for (std::size_t i = 0; i < r.codes.size() && i < r.texts.size(); ++i) r.codes[i] = code_of(r.texts[i]);
  return r;
}

// Runs each case of a table (its record, SenderKind and timestamp) and
// compares the whole code list.
void run_cases(const std::vector<Case>& cases) {
  expect_codes(cases, [](const Case& c) { return check(c.fixed, c.date.c_str(), c.kind).codes; });
}

TEST(DuaDsbd, ValidReportsOfEachVersionAndProcedure) {
  const struct {
    const char* what;
    Rec rec;
    const char* timestamp;
    int length;
  } cases[] = {
      {"02 BTRAG with DBKA", v2_btrag(), kV2Date, 749},
      {"02 BTRKV with DBTN", v2_btrkv(), kV2Date, 649},
      {"03 BTRAG with DBPA", v3_btrag(), kV3Date, 749},
      {"03 BTRKS", v3_btrks(), kV3Date, 541},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CheckResult r = check(c.rec, c.timestamp);
    EXPECT_EQ(r.codes, Codes());
    EXPECT_EQ(r.count, 0);
    EXPECT_TRUE(r.buffer_untouched);
    EXPECT_EQ(r.length, c.length);
  }
}

// A version 01 or 02 report of an insurer's procedure with blocks as given,
// created 20171201 so that every version window can be tried.
Rec insurer_report(const char* version, const char* verfahren = "BTRKV", const char* gd = "03") {
  return dsbd_v2(verfahren, gd, "N", "N").put(39, version).put(41, "20120101080000000000");
}

TEST(DuaDsbd, VersionWindowsEndTheCheck) {
  const Rec v3 = v3_btrks().put(41, "20171201080000000000");
  const std::vector<Case> cases = {
      {"01 on its last day", insurer_report("01"), 6, "20180330120000", {}},
      {"01 one day later", insurer_report("01"), 6, "20180331120000", {"DSBD062"}},
      {"02 on its first day", insurer_report("02"), 6, "20180101120000", {}},
      {"02 one day earlier", insurer_report("02"), 6, "20171231120000", {"DSBD062"}},
      {"02 on its last day", insurer_report("02"), 6, "20190930120000", {}},
      {"02 one day later", insurer_report("02"), 6, "20191001120000", {"DSBD062"}},
      {"03 one day early", v3, 6, "20190630120000", {"DSBD062"}},
      {"03 on its first day", v3, 6, "20190701120000", {}},
      {"no such version", insurer_report("04"), 6, kV2Date, {"DSBD062"}},
      // A refused version ends the check before the fields behind it.
      {"not numeric", with(insurer_report("0X"), 61, "XX"), 6, kV2Date, {"DSBD060"}},
      {"KENNUNG and version", with(with(insurer_report("00"), 0, "DSBX"), 61, "XX"), 6, kV2Date, {"DSBDv01", "DSBD062"}},
  };
  run_cases(cases);
}

TEST(DuaDsbd, LengthRulesAndTheAnnouncedBlocks) {
  // A shortened version 01 record reads RUHEND and the markers behind it as blanks.
  CheckResult r = check(insurer_report("01").resize(306), "20180115120000", 6, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSBD460", "DSBD680", "DSBD700"}));
  EXPECT_EQ(r.length, 541);
  r = check(insurer_report("01").resize(104), "20180115120000", 6, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSBD910"}));
  EXPECT_EQ(r.length, 541);
  EXPECT_EQ(check(v2_btrkv().resize(540), kV2Date).codes, Codes({"DSBD910"}));
  Options negative;
  negative.sender_kind = 6;
  negative.timestamp = kV2Date;
  negative.length = -1;
  r = run_check(tvr_dtval_dua_dsbd, v2_btrkv(), negative);
  EXPECT_EQ(r.codes, Codes({"DSBD910"}));
  EXPECT_EQ(r.length, -1);

  // Both blocks announced and 80 bytes behind the fixed part: fewer than the
  // blocks' shortened minimums (5 + 85) is recorded and the walk goes on.
  const Rec both = insurer_report("01").put(534, "JJ");
  r = check(Rec(both).append(dbka().resize(80)), "20180115120000");
  EXPECT_EQ(r.codes, Codes({"DSBD910", "DBKA910", "DSBD932"}));
  EXPECT_EQ(r.length, 749);
  EXPECT_EQ(check(Rec(both).append(Rec(80)), "20180115120000").codes, Codes({"DSBD910", "DSBD930"}));
  // The minimums count whatever the flags: a DBTN of 85 bytes is short
  // without RecordFlags 1 only, and its missing BBNRENTU1 reads as blanks.
  const Rec short_dbtn = insurer_report("02").put(534, "JJ").append(dbka()).append(dbtn().resize(85));
  r = check(short_dbtn, kV2Date);
  EXPECT_EQ(r.codes, Codes({"DBTN910"}));
  EXPECT_EQ(r.length, 857);
  r = check(short_dbtn, kV2Date, 6, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DBTNv15"}));
  EXPECT_EQ(r.length, 857);
  // A DBPA of version 03 needs at least 139 bytes.
  r = check(v3_btrag().resize(541 + 138), kV3Date, 6, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSBD910", "DBPA910"}));
  r = check(v3_btrag().resize(541 + 139), kV3Date, 6, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, 749);

  // Blank surplus only with RecordFlags 2.
  EXPECT_EQ(check(v3_btrks().append("  "), kV3Date).codes, Codes({"DSBD910"}));
  r = check(v3_btrks().append("  "), kV3Date, 6, TVR_FLAG_LONG);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, 541);
}

TEST(DuaDsbd, ReturnedReportCarriesItsDbfeBlocks) {
  const Rec dbfe = Rec(76).put(0, "DBFEDSBD020 ABSENDERNUMMER ungueltig");
  CheckResult r = check(with(v2_btrkv(), 61, "11").append(dbfe), kV2Date);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, 649 + 76);
  // An employer returns nothing; a missing DBFE block ends the check.
  EXPECT_EQ(check(with(v2_btrkv(), 61, "11"), kV2Date, 3).codes, Codes({"DSBDe25", "DSBD910"}));
  EXPECT_EQ(check(v2_btrkv().append(dbfe), kV2Date).codes, Codes({"DSBD910"}));
}

TEST(DuaDsbd, HeadRules) {
  const Rec r = v2_btrag();
  const std::vector<Case> cases = {
      {"KENNUNG", with(r, 0, "DSBX"), 6, kV2Date, {"DSBDv01"}},
      {"SenderKind of the employment agency", r, 8, kV2Date, {"DSBD004"}},
      {"employer", r, 3, kV2Date, {}},
      {"KVDEU", r, 4, kV2Date, {}},
      {"KVTRV", r, 7, kV2Date, {}},
      {"RVTKV", r, 38, kV2Date, {}},
      {"RVTBA", r, 39, kV2Date, {}},
      {"VERFAHREN", with(r, 4, "BTRXX"), 6, kV2Date, {"DSBDv05"}},
      {"sender unreadable", with(r, 9, "1234567X"), 6, kV2Date, {"DSBD020"}},
      {"sender unreadable, tail not blank: one code", with(r, 9, "1234567X0000000"), 6, kV2Date, {"DSBD020"}},
      {"sender check digit", with(r, 9, "12345678"), 6, kV2Date, {"DSBD020"}},
      {"sender prefix refused in mode 2", with(r, 9, "10000001"), 6, kV2Date, {"DSBD020"}},
      {"sender A number with a wrong check digit", with(r, 9, "A1234567"), 6, kV2Date, {"DSBD022"}},
      {"sender A number", with(r, 9, "A1234564"), 6, kV2Date, {}},
      {"sender refused and tail", with(r, 9, "123456780000000"), 6, kV2Date, {"DSBD020", "DSBD020"}},
      {"receiver unreadable", with(r, 24, "6666777X"), 6, kV2Date, {"DSBD040"}},
      {"receiver check digit", with(r, 24, "66667778"), 6, kV2Date, {"DSBD040"}},
      {"receiver A number with a wrong check digit", with(r, 24, "A1234567"), 6, kV2Date, {"DSBD042"}},
      {"receiver tail", with(r, 32, "1"), 6, kV2Date, {"DSBD040"}},
  };
  run_cases(cases);
  // Before 20180101 an "A" number is no A number.
  EXPECT_EQ(check(with(insurer_report("01"), 9, "A1234564"), "20171231120000").codes, Codes({"DSBD020"}));
}

TEST(DuaDsbd, SenderAgainstTheFileHeader) {
  std::string summary(49, ' ');
  summary.replace(5, 15, "12345671       ");
  EXPECT_EQ(check(v2_btrag(), kV2Date, 6, 0, summary.c_str()).codes, Codes());
  // All 15 bytes count.
  EXPECT_EQ(check(with(v2_btrag(), 23, "0"), kV2Date, 6, 0, summary.c_str()).codes,
            Codes({"DSBDv10", "DSBD020"}));
  summary.replace(5, 8, "66667777");
  EXPECT_EQ(check(v2_btrag(), kV2Date, 6, 0, summary.c_str()).codes, Codes({"DSBDv10"}));
  // An unreadable number is not compared.
  EXPECT_EQ(check(with(v2_btrag(), 9, "1234567X"), kV2Date, 6, 0, summary.c_str()).codes, Codes({"DSBD020"}));
}

TEST(DuaDsbd, CreationStampAndErrorFlags) {
  const Rec r = v2_btrkv();
  const std::vector<Case> cases = {
      {"stamp not numeric", with(r, 60, "X"), 6, kV2Date, {"DSBD080"}},
      {"stamp date invalid", with(r, 41, "20190231"), 6, kV2Date, {"DSBD082"}},
      {"stamp after the processing date", with(r, 41, "20190616"), 6, kV2Date, {"DSBD084"}},
      {"stamp time invalid", with(r, 49, "250000"), 6, kV2Date, {"DSBD086"}},
      {"date and time invalid", with(r, 41, "2019023125"), 6, kV2Date, {"DSBD082", "DSBD086"}},
      {"later on the processing day passes", with(r, 41, "20190615235959"), 6, kV2Date, {}},
      {"FEHLER-KZ not a digit", with(r, 61, "X"), 6, kV2Date, {"DSBD100"}},
      {"FEHLER-KZ 2", with(r, 61, "2"), 6, kV2Date, {"DSBD102", "DSBDv30"}},
      {"FEHLER-KZ 1 without a count", with(r, 61, "1"), 6, kV2Date, {"DSBDv30"}},
      {"FEHLER-ANZAHL not a digit", with(r, 62, "X"), 6, kV2Date, {"DSBD120"}},
      {"FEHLER-ANZAHL without FEHLER-KZ", with(r, 62, "1"), 6, kV2Date, {"DSBD122"}},
  };
  run_cases(cases);
}

TEST(DuaDsbd, EstablishmentNumbersAndEventDate) {
  const Rec r = v2_btrkv();
  const Rec ks = v3_btrks();
  const Rec ag = v3_btrag();
  const std::vector<Case> cases = {
      {"BETRIEBSNUMMER check digit", with(r, 63, "12345678"), 6, kV2Date, {"DSBD140"}},
      {"BETRIEBSNUMMER blank", with(r, 63, "        "), 6, kV2Date, {"DSBD140"}},
      {"BETRIEBSNUMMER refused and tail: one code", with(r, 63, "123456780000000"), 6, kV2Date, {"DSBD140"}},
      {"reserve before BBNRAS", with(r, 88, "X"), 6, kV2Date, {"DSBD160"}},
      {"BBNRAS", with(r, 89, "12345671"), 6, kV2Date, {}},
      {"BBNRAS check digit", with(r, 89, "12345678"), 6, kV2Date, {"DSBD180"}},
      {"BBNRAS tail alone", with(r, 103, "X"), 6, kV2Date, {"DSBD180"}},
      {"BBNRAS refused and tail", with(r, 89, "123456780000000"), 6, kV2Date, {"DSBD180", "DSBD180"}},
      {"event date invalid", with(ag, 78, "20190231"), 6, kV3Date, {"DSBD150"}},
      {"event date not numeric", with(ag, 78, "2019070X"), 6, kV3Date, {"DSBD150"}},
      {"zeros under BTRAG", with(ag, 78, "00000000"), 6, kV3Date, {"DSBD152"}},
      {"a date under BTRKS", with(ks, 78, "20190701"), 6, kV3Date, {"DSBD154"}},
      {"reserve behind the event date", with(ks, 86, "X"), 6, kV3Date, {"DSBD160"}},
  };
  run_cases(cases);
}

// A version 02 report for the GD rules: BTRKS with GD 02 names its WUKL.
Rec gd_report(const char* verfahren, const char* gd, const char* version = "02") {
  Rec r = insurer_report(version, verfahren, gd);
  if (std::string_view(verfahren) == "BTRKS" && std::string_view(gd) == "02") r.put(106, "12345");
  if (std::string_view(verfahren) == "BTRAG") r.put(519, "ABC1234MOD12345");
  if (std::string_view(version) == "01") r.put(519, "               ");
  return r;
}

TEST(DuaDsbd, GdOfVersions01And02) {
  constexpr const char* kOld = "20120531120000";  // before the GD list grew
  const std::vector<Case> cases = {
      {"01 under BTRAG", gd_report("BTRAG", "01"), 6, kV2Date, {"DSBD206"}},
      {"02 under BTRKV", gd_report("BTRKV", "02"), 6, kV2Date, {"DSBD206"}},
      {"01 under BTRRV", gd_report("BTRRV", "01"), 6, kV2Date, {"DSBD206"}},
      {"01 under BTRKS", gd_report("BTRKS", "01"), 6, kV2Date, {}},
      {"02 under BTRKS", gd_report("BTRKS", "02"), 6, kV2Date, {}},
      {"03 under BTRKV", gd_report("BTRKV", "03"), 6, kV2Date, {}},
      {"03 under BTRKS", gd_report("BTRKS", "03"), 6, kV2Date, {"DSBD204", "DSBD208"}},
      {"03 under BTRAG", gd_report("BTRAG", "03"), 6, kV2Date, {"DSBD208"}},
      {"03 under BTRRV", gd_report("BTRRV", "03"), 6, kV2Date, {"DSBD208"}},
      {"11 under BTRKS", gd_report("BTRKS", "11"), 6, kV2Date, {"DSBD204"}},
      {"18 under BTRKS", gd_report("BTRKS", "18"), 6, kV2Date, {"DSBD204"}},
      {"18 under BTRAG", gd_report("BTRAG", "18"), 6, kV2Date, {}},
      {"19", gd_report("BTRKV", "19"), 6, kV2Date, {"DSBD202"}},
      {"10", gd_report("BTRAG", "10"), 6, kV2Date, {"DSBD202"}},
      {"00", gd_report("BTRAG", "00"), 6, kV2Date, {"DSBD202"}},
      {"not numeric", gd_report("BTRKV", "0X"), 6, kV2Date, {"DSBD200"}},
      // A GD that is not two digits counts as 0 for WUKL.
      {"not numeric under BTRKS with WUKL",
       with(gd_report("BTRKS", "  "), 106, "12345"),
       6,
       kV2Date,
       {"DSBD200", "DSBD222"}},
      {"old rules: 03", gd_report("BTRKV", "03", "01"), 6, kOld, {"DSBD202"}},
      {"old rules: 02 outside BTRKS", gd_report("BTRAG", "02", "01"), 6, kOld, {"DSBD204"}},
      {"old rules: 02 under BTRKS", gd_report("BTRKS", "02", "01"), 6, kOld, {}},
      {"old rules: 01 under BTRAG", gd_report("BTRAG", "01", "01"), 6, kOld, {}},
      {"old rules: 11", gd_report("BTRAG", "11", "01"), 6, kOld, {"DSBD202"}},
      {"new rules from 20120601", gd_report("BTRAG", "11", "01"), 6, "20120601120000", {}},
  };
  run_cases(cases);
}

TEST(DuaDsbd, GdOfVersion03AndWukl) {
  const Rec ks = v3_btrks();
  const Rec ag = v3_btrag();
  const Rec kv = dsbd_v3("BTRKV", "20190701", "03", "     ", " ", "N", "N");
  const std::vector<Case> cases = {
      {"BTRKS 01", with(ks, 104, "01"), 6, kV3Date, {}},
      {"BTRKS 03: no GD-03 rule of version 02", with(ks, 104, "03"), 6, kV3Date, {"DSBD204"}},
      {"BTRKS blank", with(ks, 104, "  "), 6, kV3Date, {"DSBD204"}},
      {"BTRKS not numeric", with(ks, 104, "1X"), 6, kV3Date, {"DSBD200_GD", "DSBD204"}},
      {"BTRAG 00", with(ag, 104, "00"), 6, kV3Date, {}},
      {"BTRAG 01", with(ag, 104, "01"), 6, kV3Date, {"DSBD206"}},
      {"BTRAG not numeric", with(ag, 104, "X "), 6, kV3Date, {"DSBD200_GD", "DSBD206"}},
      {"BTRRV 03", with(with(kv, 4, "BTRRV"), 104, "03"), 6, kV3Date, {"DSBD206"}},
      {"BTRKV 03", kv, 6, kV3Date, {}},
      {"BTRKV 00", with(kv, 104, "00"), 6, kV3Date, {}},
      {"BTRKV 02", with(kv, 104, "02"), 6, kV3Date, {"DSBD208_GD"}},
      {"BTRKV not numeric", with(kv, 104, "0X"), 6, kV3Date, {"DSBD200_GD", "DSBD208_GD"}},
      {"no procedure: no GD rule", with(with(kv, 4, "BTRXX"), 104, "05"), 6, kV3Date, {"DSBDv05"}},
      {"WUKL under BTRAG", with(v2_btrag(), 106, "12345"), 6, kV2Date, {"DSBD220"}},
      {"WUKL under BTRKS with GD 01", with(gd_report("BTRKS", "01"), 106, "12345"), 6, kV2Date, {"DSBD222"}},
      {"WUKL missing under BTRKS with GD 02", with(gd_report("BTRKS", "02"), 106, "     "), 6, kV2Date, {"DSBD224"}},
      {"version 03: WUKL with GD 01", with(with(ks, 104, "01"), 106, "12345"), 6, kV3Date, {}},
  };
  run_cases(cases);
}

TEST(DuaDsbd, NameAndAddress) {
  const Rec r = v2_btrag();
  const Rec v3 = v3_btrks();
  const std::vector<Case> cases = {
      {"name blank", with(r, 111, "               "), 6, kV2Date, {"DSBD240"}},
      {"name after a blank", with(r, 111, " Muster"), 6, kV2Date, {}},
      {"NAMEBB1 blank", with(v3, 111, "               "), 6, kV3Date, {"DSBD240_NAMEBB1", "DSBD242"}},
      {"NAMEBB1 after a blank", with(v3, 111, " Muster"), 6, kV3Date, {"DSBD242"}},
      {"PLZ blank passes", with(r, 201, "     "), 6, kV2Date, {}},
      {"PLZ of 00", with(r, 201, "00115"), 6, kV2Date, {"DSBD300"}},
      {"PLZ of four digits", with(r, 201, "1011 "), 6, kV2Date, {"DSBD300"}},
      {"ORT blank", with(r, 211, "      "), 6, kV2Date, {"DSBD320"}},
      {"ORT doubled hyphen", with(r, 211, "Berlin--Mitte"), 6, kV2Date, {"DSBD322"}},
      {"ORT three equal letters", with(r, 211, "AAAchen"), 6, kV2Date, {"DSBD324"}},
      {"ORT begins with a digit", with(r, 211, "1Berlin"), 6, kV2Date, {"DSBD326"}},
      {"ORT of one letter", with(r, 211, "B     "), 6, kV2Date, {"DSBD328"}},
      {"ORT with a refused character", with(r, 211, "Ber#lin"), 6, kV2Date, {"DSBD330"}},
      {"ORT dot after a blank", with(r, 211, "Berlin .Mitte"), 6, kV2Date, {"DSBD332"}},
      {"ORT ends in a hyphen", with(r, 211, "Berlin-"), 6, kV2Date, {"DSBD334"}},
      {"STRASSE blank in 02 passes", with(r, 245, "            "), 6, kV2Date, {}},
      {"STRBB blank", with(v3, 245, "            "), 6, kV3Date, {"DSBD358"}},
      {"STRASSE one small letter", with(r, 245, "a           "), 6, kV2Date, {"DSBD366"}},
      {"STRASSE doubled hyphen", with(r, 245, "Haupt--strasse"), 6, kV2Date, {"DSBD360"}},
      {"STRASSE three equal letters", with(r, 245, "AAAstrasse  "), 6, kV2Date, {"DSBD362"}},
      {"STRASSE refused character", with(r, 245, "Haupt#strasse"), 6, kV2Date, {"DSBD364"}},
      {"STRASSE first character", with(r, 245, "(Hauptstrasse)"), 6, kV2Date, {"DSBD368"}},
      {"STRASSE last character", with(r, 245, "Hauptstrasse,"), 6, kV2Date, {"DSBD376"}},
      {"STRASSE after leading digits", with(r, 245, "12,Strasse"), 6, kV2Date, {"DSBD370"}},
      {"STRASSE before digits", with(r, 245, "Strasse/12"), 6, kV2Date, {"DSBD372"}},
      {"STRASSE dot after a blank", with(r, 245, "Haupt .strasse"), 6, kV2Date, {"DSBD374"}},
      {"HNR doubled hyphen", with(r, 278, "1--2"), 6, kV2Date, {"DSBD400"}},
      {"HNR refused character", with(r, 278, "1#2"), 6, kV2Date, {"DSBD402"}},
      {"HNR first character", with(r, 278, "-12"), 6, kV2Date, {"DSBD404"}},
      {"HNR last character", with(r, 278, "12-"), 6, kV2Date, {"DSBD404"}},
      {"PLZPO", with(r, 287, "10117"), 6, kV2Date, {}},
      {"PLZPO of 00", with(r, 287, "00117"), 6, kV2Date, {"DSBD420"}},
      {"version 03: bytes of PLZPO", with(v3, 287, "10117"), 6, kV3Date, {"DSBD410"}},
      {"version 03: bytes behind them", with(v3, 306, "X"), 6, kV3Date, {"DSBD430"}},
  };
  run_cases(cases);
}

TEST(DuaDsbd, DormantMarkAndEndOfEstablishment) {
  const Rec r = v2_btrag();
  const Rec ks = v3_btrks();
  const Rec ag = v3_btrag();
  const std::vector<Case> cases = {
      {"RUHEND R", with(r, 307, "R"), 6, kV2Date, {}},
      {"RUHEND blank", with(r, 307, " "), 6, kV2Date, {"DSBD460"}},
      {"RUHEND B", with(r, 307, "B"), 6, kV2Date, {"DSBD460"}},
      {"KENNZEND X", with(ks, 307, "X"), 6, kV3Date, {"DSBD460_KENNZEND"}},
      // The two rules stand as they are, whatever their texts say.
      {"BTRKS KENNZEND A", with(ks, 307, "A"), 6, kV3Date, {}},
      {"BTRKS KENNZEND blank", with(ks, 307, " "), 6, kV3Date, {"DSBD462"}},
      {"BTRAG KENNZEND B", with(ag, 307, "B"), 6, kV3Date, {}},
      {"BTRAG KENNZEND A", with(ag, 307, "A"), 6, kV3Date, {"DSBD464"}},
      {"BTRKV KENNZEND blank", dsbd_v3("BTRKV", "20190701", "03", "     ", " ", "N", "N"), 6, kV3Date, {}},
  };
  run_cases(cases);
}

TEST(DuaDsbd, ContactPersonAndTrailingFields) {
  const Rec r = v2_btrag();
  const Rec kv = v2_btrkv();
  const Rec v3 = v3_btrks();
  const std::vector<Case> cases = {
      {"BBNRME", with(r, 308, "12345671"), 6, kV2Date, {}},
      {"BBNRME check digit", with(r, 308, "12345678"), 6, kV2Date, {"DSBD480"}},
      {"BBNRME refused and tail: one code", with(r, 308, "123456780000000"), 6, kV2Date, {"DSBD480"}},
      {"BBNRME tail", with(r, 322, "X"), 6, kV2Date, {"DSBD480"}},
      {"version 03: bytes of BBNRME", with(v3, 316, "X"), 6, kV3Date, {"DSBD480_RESERVE"}},
      {"ANR-AP", with(r, 323, "X"), 6, kV2Date, {"DSBD500"}},
      {"ANR-AP blank", with(r, 323, " "), 6, kV2Date, {}},
      {"NAME-AP blank", with(v3, 324, "            "), 6, kV3Date, {"DSBD510"}},
      {"TEL-AP blank", with(v3, 354, "           "), 6, kV3Date, {"DSBD520"}},
      {"TEL-AP with a letter", with(v3, 354, "030 CALL"), 6, kV3Date, {"DSBD522"}},
      {"FAX-AP blank passes", with(v3, 374, "           "), 6, kV3Date, {}},
      {"FAX-AP with a letter", with(v3, 374, "030 FAX"), 6, kV3Date, {"DSBD530"}},
      {"version 02: contact not tested", with(with(r, 324, "  "), 354, "030 CALL"), 6, kV2Date, {}},
      {"EMAIL-AP blank", with(r, 394, "                  "), 6, kV2Date, {}},
      {"EMAIL-AP without at-sign", with(r, 394, "info.muster-bau.de"), 6, kV2Date, {"DSBD582"}},
      {"EMAIL-AP refused character", with(r, 394, "in fo@muster-bau.de"), 6, kV2Date, {"DSBD580"}},
      {"BBNRKK", with(kv, 504, "12345671"), 6, kV2Date, {}},
      {"BBNRKK check digit", with(kv, 504, "12345678"), 6, kV2Date, {"DSBD640"}},
      {"BBNRKK tail", with(kv, 518, "X"), 6, kV2Date, {"DSBD640"}},
      {"KENNZNAME", with(v3, 516, "X"), 6, kV3Date, {"DSBD600"}},
      {"KENNZANSCHRIFT", with(v3, 517, " "), 6, kV3Date, {"DSBD610"}},
      {"KENNZANSPRECH", with(v3, 518, "j"), 6, kV3Date, {"DSBD620"}},
      {"version 01: reserve", with(insurer_report("01"), 533, "X"), 6, "20180115120000", {"DSBD660"}},
      {"PROD-ID missing under BTRAG", with(r, 519, "       "), 6, kV2Date, {"DSBD660_Feld"}},
      {"MOD-ID missing under BTRAG", with(r, 526, "        "), 6, kV2Date, {"DSBD670"}},
      {"both missing under BTRAG", with(r, 519, "               "), 6, kV2Date, {"DSBD660_Feld", "DSBD670"}},
      {"PROD-ID under BTRKV", with(kv, 519, "ABC1234"), 6, kV2Date, {"DSBD665"}},
      {"MOD-ID under BTRKV", with(kv, 526, "MOD12345"), 6, kV2Date, {"DSBD675"}},
      {"version 03: PROD-ID under BTRKS", with(v3, 519, "ABC1234"), 6, kV3Date, {"DSBD665"}},
      {"no procedure: no product rule",
       with(with(v3, 4, "BTRXX"), 519, "ABC1234MOD12345"),
       6,
       kV3Date,
       {"DSBDv05"}},
      // Without a procedure GD 03 and DBTN are refused all the same.
      {"no procedure in version 02",
       with(with(kv, 4, "BTRXX"), 519, "ABC1234MOD12345"),
       6,
       kV2Date,
       {"DSBDv05", "DSBD208", "DSBD702"}},
      {"MMKA", with(kv, 534, "X"), 6, kV2Date, {"DSBD680"}},
      {"MMPA", with(v3, 534, "X"), 6, kV3Date, {"DSBD680_MMPA"}},
      {"MMTN", with(v3, 535, "X"), 6, kV3Date, {"DSBD700"}},
      // DBTN belongs to BTRKV and BTRRV.
      {"MMTN J under BTRAG", with(r, 535, "J"), 6, kV2Date, {"DSBD702", "DSBD932"}},
      {"MMTN J under BTRRV", with(with(kv, 4, "BTRRV"), 104, "11"), 6, kV2Date, {}},
      {"reserve at the end", with(r, 540, "X"), 6, kV2Date, {"DSBD720"}},
  };
  run_cases(cases);
}

// A 324-byte record ends before NAME-AP: its ANR-AP is not tested.
TEST(DuaDsbd, SalutationOnlyWhenTheRecordReachesPastIt) {
  const Rec r = with(v2_btrkv(), 323, "X");
  const CheckResult at324 = check(Rec(r).resize(324), kV2Date, 6, TVR_FLAG_SHORT);
  EXPECT_EQ(at324.codes, Codes({"DSBD680", "DSBD700"}));
  const CheckResult at325 = check(Rec(r).resize(325), kV2Date, 6, TVR_FLAG_SHORT);
  EXPECT_EQ(at325.codes, Codes({"DSBD500", "DSBD680", "DSBD700"}));
}

TEST(DuaDsbd, NinthErrorEndsTheCheck) {
  Rec r = v2_btrag();
  r.put(0, "DSBX").put(4, "BTRXX").put(9, "12345678").put(24, "66667778").put(41, "X").put(61, "XX");
  r.put(63, "12345678").put(88, "X").put(89, "12345678").put(104, "XX");
  const CheckResult res = check(r, kV2Date, 8);
  EXPECT_EQ(res.count, 9);
  EXPECT_EQ(res.codes, Codes({"DSBDv01", "DSBD004", "DSBDv05", "DSBD020", "DSBD040", "DSBD080", "DSBD100",
                              "DSBD120", "DSBD140"}));
}

// ---- the blocks --------------------------------------------------------------------------

constexpr int kBlock = 541;  // where the first block begins

TEST(DuaDbka, FieldRules) {
  const Rec r = v2_btrag();
  const int b = kBlock;
  const std::vector<Case> cases = {
      {"name blank", with(r, b + 4, "                "), 6, kV2Date, {"DBKA040"}},
      {"PLZZU of 00", with(r, b + 94, "00095"), 6, kV2Date, {"DBKA100"}},
      {"PLZZU blank passes", with(r, b + 94, "     "), 6, kV2Date, {}},
      {"ORT blank", with(r, b + 104, "       "), 6, kV2Date, {"DBKA120"}},
      {"ORT doubled hyphen", with(r, b + 104, "Ham--burg"), 6, kV2Date, {"DBKA122"}},
      {"ORT three equal letters", with(r, b + 104, "AAAchen"), 6, kV2Date, {"DBKA124"}},
      {"ORT begins with a digit", with(r, b + 104, "1Hamburg"), 6, kV2Date, {"DBKA126"}},
      {"ORT of one letter", with(r, b + 104, "H      "), 6, kV2Date, {"DBKA128"}},
      {"ORT refused character", with(r, b + 104, "Ham#burg"), 6, kV2Date, {"DBKA130"}},
      {"ORT dot after a blank", with(r, b + 104, "Hamburg .Nord"), 6, kV2Date, {"DBKA132"}},
      {"ORT ends in a hyphen", with(r, b + 104, "Hamburg-"), 6, kV2Date, {"DBKA134"}},
      {"STRASSE one small letter", with(r, b + 138, "j            "), 6, kV2Date, {"DBKA166"}},
      {"STRASSE doubled hyphen", with(r, b + 138, "Jungfern--stieg"), 6, kV2Date, {"DBKA160"}},
      {"STRASSE three equal letters", with(r, b + 138, "AAAstieg     "), 6, kV2Date, {"DBKA162"}},
      {"STRASSE refused character", with(r, b + 138, "Jungfern#stieg"), 6, kV2Date, {"DBKA164"}},
      {"STRASSE first character", with(r, b + 138, "(Jungfernstieg)"), 6, kV2Date, {"DBKA168"}},
      {"STRASSE after leading digits", with(r, b + 138, "12,Stieg     "), 6, kV2Date, {"DBKA170"}},
      {"STRASSE before digits", with(r, b + 138, "Stieg/12     "), 6, kV2Date, {"DBKA172"}},
      {"STRASSE dot after a blank", with(r, b + 138, "Jungfern .stieg"), 6, kV2Date, {"DBKA174"}},
      {"STRASSE last character", with(r, b + 138, "Jungfernstieg,"), 6, kV2Date, {"DBKA176"}},
      {"HNR doubled hyphen", with(r, b + 171, "1--2"), 6, kV2Date, {"DBKA200"}},
      {"HNR refused character", with(r, b + 171, "1#"), 6, kV2Date, {"DBKA202"}},
      {"HNR first character", with(r, b + 171, "-7"), 6, kV2Date, {"DBKA204"}},
      {"PLZPO", with(r, b + 180, "20097"), 6, kV2Date, {}},
      {"PLZPO malformed", with(r, b + 180, "2009"), 6, kV2Date, {"DBKA220"}},
      {"reserve", with(r, b + 207, "X"), 6, kV2Date, {"DBKA260"}},
      {"identifier elsewhere", with(r, b, "DBKX"), 6, kV2Date, {"DSBD930"}},
  };
  run_cases(cases);
  // A DBKA shortened to its identifier reads the rest as blanks.
  const CheckResult shortened =
      check(dsbd_v2("BTRAG", "11", "J", "N").append("DBKA "), kV2Date, 6, TVR_FLAG_SHORT);
  EXPECT_EQ(shortened.codes, Codes({"DBKA040", "DBKA120"}));
  EXPECT_EQ(shortened.length, 749);
}

// A DBPA with the postcode, place, country code and KENNZLPA given.
Rec v3_with_dbpa(const char* plzpa, const char* ortpa, const char* plzpo, const char* ldkzpa,
                 const char* kennzlpa) {
  Rec block = dbpa().put(94, plzpa).put(104, ortpa).put(180, plzpo).put(200, ldkzpa).put(203, kennzlpa);
  return dsbd_v3("BTRAG", "20190701", "  ", "     ", " ", "J", "N").append(block);
}

TEST(DuaDbpa, FieldRules) {
  const Rec r = v3_btrag();
  const int b = kBlock;
  const std::vector<Case> cases = {
      {"NAMEPA1 blank", with(r, b + 4, "               "), 6, kV3Date, {"DBPA030"}},
      {"NAMEPA1 after a blank", with(r, b + 4, " Muster"), 6, kV3Date, {"DBPA032"}},
      {"HNRPA doubled hyphen", with(r, b + 171, "1--2"), 6, kV3Date, {"DBPA200"}},
      {"HNRPA refused character", with(r, b + 171, "1#"), 6, kV3Date, {"DBPA202"}},
      {"HNRPA last character", with(r, b + 171, "5-"), 6, kV3Date, {"DBPA204"}},
      {"PLZPO", with(r, b + 180, "10888"), 6, kV3Date, {}},
      {"PLZPO below 01000", with(r, b + 180, "00999"), 6, kV3Date, {"DBPA220"}},
      {"PLZPO not digits", with(r, b + 180, "1O888"), 6, kV3Date, {"DBPA220"}},
      {"LDKZPA unknown", with(r, b + 200, "QQQ"), 6, kV3Date, {"DBPA230"}},
      {"PLZPA of 00", with(r, b + 94, "00117"), 6, kV3Date, {"DBPA062"}},
      {"foreign PLZPA refused character", v3_with_dbpa("10#0", "Wien", "", "A", ""), 6, kV3Date, {"DBPA064"}},
      {"foreign PLZPA off the country's pattern",
       v3_with_dbpa("12345", "Wien", "", "A", ""),
       6,
       kV3Date,
       {"DBPA068"}},
      {"foreign PLZPA doubled hyphen", v3_with_dbpa("10--0", "Wien", "", "A", ""), 6, kV3Date, {"DBPA066"}},
      {"ORTPA doubled hyphen", with(r, b + 104, "Ber--lin"), 6, kV3Date, {"DBPA122"}},
      {"ORTPA three equal letters", with(r, b + 104, "AAAchen"), 6, kV3Date, {"DBPA124"}},
      {"ORTPA begins with a digit", with(r, b + 104, "1Berlin"), 6, kV3Date, {"DBPA126"}},
      {"ORTPA of one letter", with(r, b + 104, "B     "), 6, kV3Date, {"DBPA128"}},
      {"ORTPA refused character", with(r, b + 104, "Ber#lin"), 6, kV3Date, {"DBPA130"}},
      {"ORTPA dot after a blank", with(r, b + 104, "Berlin .Mitte"), 6, kV3Date, {"DBPA132"}},
      {"ORTPA ends in a hyphen", with(r, b + 104, "Berlin-"), 6, kV3Date, {"DBPA134"}},
      {"STRPA one small letter", with(r, b + 138, "f               "), 6, kV3Date, {"DBPA166"}},
      {"STRPA doubled hyphen", with(r, b + 138, "Friedrich--strasse"), 6, kV3Date, {"DBPA160"}},
      {"STRPA three equal letters", with(r, b + 138, "AAAstrasse      "), 6, kV3Date, {"DBPA162"}},
      {"STRPA refused character", with(r, b + 138, "Friedrich#strasse"), 6, kV3Date, {"DBPA164"}},
      {"STRPA first character", with(r, b + 138, "(Friedrichstrasse)"), 6, kV3Date, {"DBPA168"}},
      {"STRPA after leading digits", with(r, b + 138, "12,Strasse      "), 6, kV3Date, {"DBPA170"}},
      {"STRPA before digits", with(r, b + 138, "Strasse/12      "), 6, kV3Date, {"DBPA172"}},
      {"STRPA dot after a blank", with(r, b + 138, "Friedrich .strasse"), 6, kV3Date, {"DBPA174"}},
      {"STRPA last character", with(r, b + 138, "Friedrichstrasse,"), 6, kV3Date, {"DBPA176"}},
      {"blank street abroad",
       v3_with_dbpa("1010 ", "Wien", "", "A", "").put(b + 138, "                "),
       6,
       kV3Date,
       {}},
      {"KENNZLPA", with(r, b + 203, "X"), 6, kV3Date, {"DBPA240"}},
      {"ORTPA blank", with(r, b + 104, "      "), 6, kV3Date, {"DBPA120"}},
      {"reserve", with(r, b + 207, "X"), 6, kV3Date, {"DBPA260"}},
      {"identifier elsewhere", with(r, b, "DBPX"), 6, kV3Date, {"DSBD930_DBPA"}},
  };
  run_cases(cases);
}

TEST(DuaDbpa, PostcodesAndTheLetterMark) {
  const std::vector<Case> cases = {
      {"no postcode in Germany",
       v3_with_dbpa("     ", "Berlin", "", "   ", " "),
       6,
       kV3Date,
       {"DBPA210", "DBPA060"}},
      {"no postcode abroad", v3_with_dbpa("     ", "Wien", "", "A  ", " "), 6, kV3Date, {"DBPA210"}},
      {"KENNZLPA L spares them", v3_with_dbpa("     ", "Berlin", "", "   ", "L"), 6, kV3Date, {}},
      {"a PLZPO alone", v3_with_dbpa("     ", "Berlin", "10888", "D  ", " "), 6, kV3Date, {}},
      {"L spares name and place too",
       v3_with_dbpa("     ", "      ", "", "   ", "L").put(kBlock + 4, "               "),
       6,
       kV3Date,
       {}},
      {"a refused KENNZLPA does not",
       v3_with_dbpa("     ", "      ", "", "   ", "X").put(kBlock + 4, "               "),
       6,
       kV3Date,
       {"DBPA240", "DBPA030", "DBPA120", "DBPA210", "DBPA060"}},
  };
  run_cases(cases);
}

TEST(DuaDbtn, DutiesAreTestedWhateverTheirFlags) {
  const Rec r = v2_btrkv();
  const int b = kBlock;
  const std::vector<Case> cases = {
      {"SOFOPFL", with(r, b + 4, "X"), 6, kV2Date, {"DBTN030"}},
      {"SOFOPFL N and blank", with(with(r, b + 4, "N"), b + 36, " "), 6, kV2Date, {}},
      {"DATENTSO not numeric", with(r, b + 5, "2019010X"), 6, kV2Date, {"DBTN040"}},
      {"DATENTSO blank under flag N", with(with(r, b + 4, "N"), b + 5, "        "), 6, kV2Date, {"DBTN040"}},
      {"DATENTSO invalid", with(r, b + 5, "20190231"), 6, kV2Date, {"DBTN042"}},
      {"DATENTSO on the processing date", with(r, b + 5, "20190615"), 6, kV2Date, {}},
      {"DATENTSO one day later", with(r, b + 5, "20190616"), 6, kV2Date, {"DBTN044"}},
      {"GUELTSO not numeric", with(r, b + 13, "X"), 6, kV2Date, {"DBTN060"}},
      {"GUELTSO invalid", with(r, b + 13, "20191301"), 6, kV2Date, {"DBTN062"}},
      {"GUELTSO after the processing date passes", with(r, b + 13, "20201231"), 6, kV2Date, {}},
      {"BBNRENTSO check digit", with(r, b + 21, "12345678"), 6, kV2Date, {"DBTNv05"}},
      {"BBNRENTSO zeros", with(r, b + 21, "00000000"), 6, kV2Date, {"DBTNv05"}},
      {"BBNRENTSO refused and tail", with(r, b + 21, "123456780000000"), 6, kV2Date, {"DBTNv05", "DBTNv05"}},
      {"BBNRENTSO tail", with(r, b + 35, "X"), 6, kV2Date, {"DBTNv05"}},
      {"INSOLVUPFL", with(r, b + 36, "X"), 6, kV2Date, {"DBTN100"}},
      {"DATENTIU", with(r, b + 37, "X"), 6, kV2Date, {"DBTN120"}},
      {"DATENTIU invalid", with(r, b + 37, "20190001"), 6, kV2Date, {"DBTN122"}},
      {"DATENTIU later", with(r, b + 37, "20190616"), 6, kV2Date, {"DBTN124"}},
      {"GUELTIU", with(r, b + 45, "X"), 6, kV2Date, {"DBTN140"}},
      {"GUELTIU invalid", with(r, b + 45, "20190230"), 6, kV2Date, {"DBTN142"}},
      {"BBNRENTIU", with(r, b + 53, "1234567X"), 6, kV2Date, {"DBTNv10"}},
      {"U1PFL", with(r, b + 68, "X"), 6, kV2Date, {"DBTN180"}},
      {"DATENTU1", with(r, b + 69, "X"), 6, kV2Date, {"DBTN200"}},
      {"DATENTU1 invalid", with(r, b + 69, "20190132"), 6, kV2Date, {"DBTN202"}},
      {"DATENTU1 later", with(r, b + 69, "20200101"), 6, kV2Date, {"DBTN204"}},
      {"GUELTU1", with(r, b + 77, "X"), 6, kV2Date, {"DBTN220"}},
      {"GUELTU1 invalid", with(r, b + 77, "18491231"), 6, kV2Date, {"DBTN222"}},
      {"BBNRENTU1", with(r, b + 99, "X"), 6, kV2Date, {"DBTNv15"}},
      {"reserve", with(r, b + 100, "X"), 6, kV2Date, {"DBTN260"}},
      {"identifier elsewhere", with(r, b, "DBTX"), 6, kV2Date, {"DSBD932"}},
  };
  run_cases(cases);
}

TEST(DuaDsbdBlocks, BothBlocksOfVersion02InOrder) {
  // DBKA first, then DBTN, each with its own errors; a short last block ends
  // the walk with its own length error.
  const Rec both = dsbd_v2("BTRKV", "03", "J", "J");
  CheckResult r = check(Rec(both).append(dbka()).append(dbtn()), kV2Date);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, 857);
  r = check(Rec(both).append(with(dbka(), 4, "                ")).append(with(dbtn(), 4, "X")), kV2Date);
  EXPECT_EQ(r.codes, Codes({"DBKA040", "DBTN030"}));
  r = check(Rec(both).append(dbtn()).append(dbka()), kV2Date);
  EXPECT_EQ(r.codes, Codes({"DSBD930"}));
  r = check(Rec(both).append(dbka()).append(dbtn().resize(100)), kV2Date);
  EXPECT_EQ(r.codes, Codes({"DBTN910"}));
  EXPECT_EQ(r.length, 857);
}

TEST(DuaDsbdBlocks, BothBlocksOfVersion03) {
  const Rec both = dsbd_v3("BTRKV", "20190701", "03", "     ", " ", "J", "J");
  CheckResult r = check(Rec(both).append(dbpa()).append(dbtn()), kV3Date);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, 857);
  // Version 03 has no DBKA: its identifier where DBPA belongs ends the check.
  r = check(Rec(both).append(with(dbpa(), 0, "DBKA")).append(dbtn()), kV3Date);
  EXPECT_EQ(r.codes, Codes({"DSBD930_DBPA"}));
}

// The block checks test their identifier themselves, and a wrong one ends
// the block's check; through the record the walk finds it first.
TEST(DuaDsbdBlocks, WrongIdentifierEndsTheBlock) {
  using Check = int (*)(CheckState&, const char*, int, const dua::DsbdContext&) noexcept;
  const struct {
    Check check;
    Rec block;
    const char* code;
  } cases[] = {
      {dua::check_dua_dbka, dbka().put(0, "DBKX").put(4, "                "), "DBKA020"},
      {dua::check_dua_dbpa, dbpa().put(0, "DBPX").put(203, "X"), "DBPA020"},
      {dua::check_dua_dbtn, dbtn().put(0, "DBTX").put(4, "X"), "DBTN020"},
  };
  for (const auto& c : cases) {
    const CheckResult r = run_block_with(
        [&](CheckState& st) { return c.check(st, c.block.data(), c.block.size(), {.date = 20190715}); },
        dua::kMessages);
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(r.codes, Codes({c.code}));
  }
  // With RecordFlags 1 a block may be shortened down to its minimum.
  const CheckResult r = run_block_with(
      [](CheckState& st) { return dua::check_dua_dbtn(st, dbtn().data(), 84, {.date = 20190715}); },
      dua::kMessages, {.flags = TVR_FLAG_SHORT});
  EXPECT_EQ(r.count, 1);
  EXPECT_EQ(r.codes, Codes({"DBTN910"}));
}

}  // namespace
}  // namespace tvr::testkit

// The DSBD establishment data report through its export: the fixed part of
// each version field by field, the announced blocks (DBKA, DBPA, DBTN), the
// DBFE blocks and the tail.
#include "insured/dua/dsbd.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "insured/dua/messages.h"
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

Rec with(Rec rec, int offset, const char* text) { return rec.put(offset, text); }

struct Case {
  const char* what;
  Rec rec;
  Codes codes;
  const char* timestamp = kV2Date;
  int kind = 6;
};

template <std::size_t N>
void run_cases(const Case (&cases)[N]) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(check(c.rec, c.timestamp, c.kind).codes, c.codes);
  }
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
  const Case cases[] = {
      {"01 on its last day", insurer_report("01"), {}, "20180330120000"},
      {"01 one day later", insurer_report("01"), {"DSBD062"}, "20180331120000"},
      {"02 on its first day", insurer_report("02"), {}, "20180101120000"},
      {"02 one day earlier", insurer_report("02"), {"DSBD062"}, "20171231120000"},
      {"02 on its last day", insurer_report("02"), {}, "20190930120000"},
      {"02 one day later", insurer_report("02"), {"DSBD062"}, "20191001120000"},
      {"03 one day early", v3, {"DSBD062"}, "20190630120000"},
      {"03 on its first day", v3, {}, "20190701120000"},
      {"no such version", insurer_report("04"), {"DSBD062"}},
      // A refused version ends the check before the fields behind it.
      {"not numeric", with(insurer_report("0X"), 61, "XX"), {"DSBD060"}},
      {"KENNUNG and version", with(with(insurer_report("00"), 0, "DSBX"), 61, "XX"), {"DSBDv01", "DSBD062"}},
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
  const Case cases[] = {
      {"KENNUNG", with(r, 0, "DSBX"), {"DSBDv01"}},
      {"SenderKind of the employment agency", r, {"DSBD004"}, kV2Date, 8},
      {"employer", r, {}, kV2Date, 3},
      {"KVDEU", r, {}, kV2Date, 4},
      {"KVTRV", r, {}, kV2Date, 7},
      {"RVTKV", r, {}, kV2Date, 38},
      {"RVTBA", r, {}, kV2Date, 39},
      {"VERFAHREN", with(r, 4, "BTRXX"), {"DSBDv05"}},
      {"sender unreadable", with(r, 9, "1234567X"), {"DSBD020"}},
      {"sender unreadable, tail not blank: one code", with(r, 9, "1234567X0000000"), {"DSBD020"}},
      {"sender check digit", with(r, 9, "12345678"), {"DSBD020"}},
      {"sender prefix refused in mode 2", with(r, 9, "10000001"), {"DSBD020"}},
      {"sender A number with a wrong check digit", with(r, 9, "A1234567"), {"DSBD022"}},
      {"sender A number", with(r, 9, "A1234564"), {}},
      {"sender refused and tail", with(r, 9, "123456780000000"), {"DSBD020", "DSBD020"}},
      {"receiver unreadable", with(r, 24, "6666777X"), {"DSBD040"}},
      {"receiver check digit", with(r, 24, "66667778"), {"DSBD040"}},
      {"receiver A number with a wrong check digit", with(r, 24, "A1234567"), {"DSBD042"}},
      {"receiver tail", with(r, 32, "1"), {"DSBD040"}},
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
  const Case cases[] = {
      {"stamp not numeric", with(r, 60, "X"), {"DSBD080"}},
      {"stamp date invalid", with(r, 41, "20190231"), {"DSBD082"}},
      {"stamp after the processing date", with(r, 41, "20190616"), {"DSBD084"}},
      {"stamp time invalid", with(r, 49, "250000"), {"DSBD086"}},
      {"date and time invalid", with(r, 41, "2019023125"), {"DSBD082", "DSBD086"}},
      {"later on the processing day passes", with(r, 41, "20190615235959"), {}},
      {"FEHLER-KZ not a digit", with(r, 61, "X"), {"DSBD100"}},
      {"FEHLER-KZ 2", with(r, 61, "2"), {"DSBD102", "DSBDv30"}},
      {"FEHLER-KZ 1 without a count", with(r, 61, "1"), {"DSBDv30"}},
      {"FEHLER-ANZAHL not a digit", with(r, 62, "X"), {"DSBD120"}},
      {"FEHLER-ANZAHL without FEHLER-KZ", with(r, 62, "1"), {"DSBD122"}},
  };
  run_cases(cases);
}

TEST(DuaDsbd, EstablishmentNumbersAndEventDate) {
  const Rec r = v2_btrkv();
  const Rec ks = v3_btrks();
  const Rec ag = v3_btrag();
  const Case cases[] = {
      {"BETRIEBSNUMMER check digit", with(r, 63, "12345678"), {"DSBD140"}},
      {"BETRIEBSNUMMER blank", with(r, 63, "        "), {"DSBD140"}},
      {"BETRIEBSNUMMER refused and tail: one code", with(r, 63, "123456780000000"), {"DSBD140"}},
      {"reserve before BBNRAS", with(r, 88, "X"), {"DSBD160"}},
      {"BBNRAS", with(r, 89, "12345671"), {}},
      {"BBNRAS check digit", with(r, 89, "12345678"), {"DSBD180"}},
      {"BBNRAS tail alone", with(r, 103, "X"), {"DSBD180"}},
      {"BBNRAS refused and tail", with(r, 89, "123456780000000"), {"DSBD180", "DSBD180"}},
      {"event date invalid", with(ag, 78, "20190231"), {"DSBD150"}, kV3Date},
      {"event date not numeric", with(ag, 78, "2019070X"), {"DSBD150"}, kV3Date},
      {"zeros under BTRAG", with(ag, 78, "00000000"), {"DSBD152"}, kV3Date},
      {"a date under BTRKS", with(ks, 78, "20190701"), {"DSBD154"}, kV3Date},
      {"reserve behind the event date", with(ks, 86, "X"), {"DSBD160"}, kV3Date},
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
  const Case cases[] = {
      {"01 under BTRAG", gd_report("BTRAG", "01"), {"DSBD206"}},
      {"02 under BTRKV", gd_report("BTRKV", "02"), {"DSBD206"}},
      {"01 under BTRRV", gd_report("BTRRV", "01"), {"DSBD206"}},
      {"01 under BTRKS", gd_report("BTRKS", "01"), {}},
      {"02 under BTRKS", gd_report("BTRKS", "02"), {}},
      {"03 under BTRKV", gd_report("BTRKV", "03"), {}},
      {"03 under BTRKS", gd_report("BTRKS", "03"), {"DSBD204", "DSBD208"}},
      {"03 under BTRAG", gd_report("BTRAG", "03"), {"DSBD208"}},
      {"03 under BTRRV", gd_report("BTRRV", "03"), {"DSBD208"}},
      {"11 under BTRKS", gd_report("BTRKS", "11"), {"DSBD204"}},
      {"18 under BTRKS", gd_report("BTRKS", "18"), {"DSBD204"}},
      {"18 under BTRAG", gd_report("BTRAG", "18"), {}},
      {"19", gd_report("BTRKV", "19"), {"DSBD202"}},
      {"10", gd_report("BTRAG", "10"), {"DSBD202"}},
      {"00", gd_report("BTRAG", "00"), {"DSBD202"}},
      {"not numeric", gd_report("BTRKV", "0X"), {"DSBD200"}},
      // A GD that is not two digits counts as 0 for WUKL.
      {"not numeric under BTRKS with WUKL",
       with(gd_report("BTRKS", "  "), 106, "12345"),
       {"DSBD200", "DSBD222"}},
      {"old rules: 03", gd_report("BTRKV", "03", "01"), {"DSBD202"}, kOld},
      {"old rules: 02 outside BTRKS", gd_report("BTRAG", "02", "01"), {"DSBD204"}, kOld},
      {"old rules: 02 under BTRKS", gd_report("BTRKS", "02", "01"), {}, kOld},
      {"old rules: 01 under BTRAG", gd_report("BTRAG", "01", "01"), {}, kOld},
      {"old rules: 11", gd_report("BTRAG", "11", "01"), {"DSBD202"}, kOld},
      {"new rules from 20120601", gd_report("BTRAG", "11", "01"), {}, "20120601120000"},
  };
  run_cases(cases);
}

TEST(DuaDsbd, GdOfVersion03AndWukl) {
  const Rec ks = v3_btrks();
  const Rec ag = v3_btrag();
  const Rec kv = dsbd_v3("BTRKV", "20190701", "03", "     ", " ", "N", "N");
  const Case cases[] = {
      {"BTRKS 01", with(ks, 104, "01"), {}, kV3Date},
      {"BTRKS 03: no GD-03 rule of version 02", with(ks, 104, "03"), {"DSBD204"}, kV3Date},
      {"BTRKS blank", with(ks, 104, "  "), {"DSBD204"}, kV3Date},
      {"BTRKS not numeric", with(ks, 104, "1X"), {"DSBD200_GD", "DSBD204"}, kV3Date},
      {"BTRAG 00", with(ag, 104, "00"), {}, kV3Date},
      {"BTRAG 01", with(ag, 104, "01"), {"DSBD206"}, kV3Date},
      {"BTRAG not numeric", with(ag, 104, "X "), {"DSBD200_GD", "DSBD206"}, kV3Date},
      {"BTRRV 03", with(with(kv, 4, "BTRRV"), 104, "03"), {"DSBD206"}, kV3Date},
      {"BTRKV 03", kv, {}, kV3Date},
      {"BTRKV 00", with(kv, 104, "00"), {}, kV3Date},
      {"BTRKV 02", with(kv, 104, "02"), {"DSBD208_GD"}, kV3Date},
      {"BTRKV not numeric", with(kv, 104, "0X"), {"DSBD200_GD", "DSBD208_GD"}, kV3Date},
      {"no procedure: no GD rule", with(with(kv, 4, "BTRXX"), 104, "05"), {"DSBDv05"}, kV3Date},
      {"WUKL under BTRAG", with(v2_btrag(), 106, "12345"), {"DSBD220"}},
      {"WUKL under BTRKS with GD 01", with(gd_report("BTRKS", "01"), 106, "12345"), {"DSBD222"}},
      {"WUKL missing under BTRKS with GD 02", with(gd_report("BTRKS", "02"), 106, "     "), {"DSBD224"}},
      {"version 03: WUKL with GD 01", with(with(ks, 104, "01"), 106, "12345"), {}, kV3Date},
  };
  run_cases(cases);
}

TEST(DuaDsbd, NameAndAddress) {
  const Rec r = v2_btrag();
  const Rec v3 = v3_btrks();
  const Case cases[] = {
      {"name blank", with(r, 111, "               "), {"DSBD240"}},
      {"name after a blank", with(r, 111, " Muster"), {}},
      {"NAMEBB1 blank", with(v3, 111, "               "), {"DSBD240_NAMEBB1", "DSBD242"}, kV3Date},
      {"NAMEBB1 after a blank", with(v3, 111, " Muster"), {"DSBD242"}, kV3Date},
      {"PLZ blank passes", with(r, 201, "     "), {}},
      {"PLZ of 00", with(r, 201, "00115"), {"DSBD300"}},
      {"PLZ of four digits", with(r, 201, "1011 "), {"DSBD300"}},
      {"ORT blank", with(r, 211, "      "), {"DSBD320"}},
      {"ORT doubled hyphen", with(r, 211, "Berlin--Mitte"), {"DSBD322"}},
      {"ORT three equal letters", with(r, 211, "AAAchen"), {"DSBD324"}},
      {"ORT begins with a digit", with(r, 211, "1Berlin"), {"DSBD326"}},
      {"ORT of one letter", with(r, 211, "B     "), {"DSBD328"}},
      {"ORT with a refused character", with(r, 211, "Ber#lin"), {"DSBD330"}},
      {"ORT dot after a blank", with(r, 211, "Berlin .Mitte"), {"DSBD332"}},
      {"ORT ends in a hyphen", with(r, 211, "Berlin-"), {"DSBD334"}},
      {"STRASSE blank in 02 passes", with(r, 245, "            "), {}},
      {"STRBB blank", with(v3, 245, "            "), {"DSBD358"}, kV3Date},
      {"STRASSE one small letter", with(r, 245, "a           "), {"DSBD366"}},
      {"STRASSE doubled hyphen", with(r, 245, "Haupt--strasse"), {"DSBD360"}},
      {"STRASSE three equal letters", with(r, 245, "AAAstrasse  "), {"DSBD362"}},
      {"STRASSE refused character", with(r, 245, "Haupt#strasse"), {"DSBD364"}},
      {"STRASSE first character", with(r, 245, "(Hauptstrasse)"), {"DSBD368"}},
      {"STRASSE last character", with(r, 245, "Hauptstrasse,"), {"DSBD376"}},
      {"STRASSE after leading digits", with(r, 245, "12,Strasse"), {"DSBD370"}},
      {"STRASSE before digits", with(r, 245, "Strasse/12"), {"DSBD372"}},
      {"STRASSE dot after a blank", with(r, 245, "Haupt .strasse"), {"DSBD374"}},
      {"HNR doubled hyphen", with(r, 278, "1--2"), {"DSBD400"}},
      {"HNR refused character", with(r, 278, "1#2"), {"DSBD402"}},
      {"HNR first character", with(r, 278, "-12"), {"DSBD404"}},
      {"HNR last character", with(r, 278, "12-"), {"DSBD404"}},
      {"PLZPO", with(r, 287, "10117"), {}},
      {"PLZPO of 00", with(r, 287, "00117"), {"DSBD420"}},
      {"version 03: bytes of PLZPO", with(v3, 287, "10117"), {"DSBD410"}, kV3Date},
      {"version 03: bytes behind them", with(v3, 306, "X"), {"DSBD430"}, kV3Date},
  };
  run_cases(cases);
}

TEST(DuaDsbd, DormantMarkAndEndOfEstablishment) {
  const Rec r = v2_btrag();
  const Rec ks = v3_btrks();
  const Rec ag = v3_btrag();
  const Case cases[] = {
      {"RUHEND R", with(r, 307, "R"), {}},
      {"RUHEND blank", with(r, 307, " "), {"DSBD460"}},
      {"RUHEND B", with(r, 307, "B"), {"DSBD460"}},
      {"KENNZEND X", with(ks, 307, "X"), {"DSBD460_KENNZEND"}, kV3Date},
      // The two rules stand as they are, whatever their texts say.
      {"BTRKS KENNZEND A", with(ks, 307, "A"), {}, kV3Date},
      {"BTRKS KENNZEND blank", with(ks, 307, " "), {"DSBD462"}, kV3Date},
      {"BTRAG KENNZEND B", with(ag, 307, "B"), {}, kV3Date},
      {"BTRAG KENNZEND A", with(ag, 307, "A"), {"DSBD464"}, kV3Date},
      {"BTRKV KENNZEND blank", dsbd_v3("BTRKV", "20190701", "03", "     ", " ", "N", "N"), {}, kV3Date},
  };
  run_cases(cases);
}

TEST(DuaDsbd, ContactPersonAndTrailingFields) {
  const Rec r = v2_btrag();
  const Rec kv = v2_btrkv();
  const Rec v3 = v3_btrks();
  const Case cases[] = {
      {"BBNRME", with(r, 308, "12345671"), {}},
      {"BBNRME check digit", with(r, 308, "12345678"), {"DSBD480"}},
      {"BBNRME refused and tail: one code", with(r, 308, "123456780000000"), {"DSBD480"}},
      {"BBNRME tail", with(r, 322, "X"), {"DSBD480"}},
      {"version 03: bytes of BBNRME", with(v3, 316, "X"), {"DSBD480_RESERVE"}, kV3Date},
      {"ANR-AP", with(r, 323, "X"), {"DSBD500"}},
      {"ANR-AP blank", with(r, 323, " "), {}},
      {"NAME-AP blank", with(v3, 324, "            "), {"DSBD510"}, kV3Date},
      {"TEL-AP blank", with(v3, 354, "           "), {"DSBD520"}, kV3Date},
      {"TEL-AP with a letter", with(v3, 354, "030 CALL"), {"DSBD522"}, kV3Date},
      {"FAX-AP blank passes", with(v3, 374, "           "), {}, kV3Date},
      {"FAX-AP with a letter", with(v3, 374, "030 FAX"), {"DSBD530"}, kV3Date},
      {"version 02: contact not tested", with(with(r, 324, "  "), 354, "030 CALL"), {}},
      {"EMAIL-AP blank", with(r, 394, "                  "), {}},
      {"EMAIL-AP without at-sign", with(r, 394, "info.muster-bau.de"), {"DSBD582"}},
      {"EMAIL-AP refused character", with(r, 394, "in fo@muster-bau.de"), {"DSBD580"}},
      {"BBNRKK", with(kv, 504, "12345671"), {}},
      {"BBNRKK check digit", with(kv, 504, "12345678"), {"DSBD640"}},
      {"BBNRKK tail", with(kv, 518, "X"), {"DSBD640"}},
      {"KENNZNAME", with(v3, 516, "X"), {"DSBD600"}, kV3Date},
      {"KENNZANSCHRIFT", with(v3, 517, " "), {"DSBD610"}, kV3Date},
      {"KENNZANSPRECH", with(v3, 518, "j"), {"DSBD620"}, kV3Date},
      {"version 01: reserve", with(insurer_report("01"), 533, "X"), {"DSBD660"}, "20180115120000"},
      {"PROD-ID missing under BTRAG", with(r, 519, "       "), {"DSBD660_Feld"}},
      {"MOD-ID missing under BTRAG", with(r, 526, "        "), {"DSBD670"}},
      {"both missing under BTRAG", with(r, 519, "               "), {"DSBD660_Feld", "DSBD670"}},
      {"PROD-ID under BTRKV", with(kv, 519, "ABC1234"), {"DSBD665"}},
      {"MOD-ID under BTRKV", with(kv, 526, "MOD12345"), {"DSBD675"}},
      {"version 03: PROD-ID under BTRKS", with(v3, 519, "ABC1234"), {"DSBD665"}, kV3Date},
      {"no procedure: no product rule",
       with(with(v3, 4, "BTRXX"), 519, "ABC1234MOD12345"),
       {"DSBDv05"},
       kV3Date},
      // Without a procedure GD 03 and DBTN are refused all the same.
      {"no procedure in version 02",
       with(with(kv, 4, "BTRXX"), 519, "ABC1234MOD12345"),
       {"DSBDv05", "DSBD208", "DSBD702"}},
      {"MMKA", with(kv, 534, "X"), {"DSBD680"}},
      {"MMPA", with(v3, 534, "X"), {"DSBD680_MMPA"}, kV3Date},
      {"MMTN", with(v3, 535, "X"), {"DSBD700"}, kV3Date},
      // DBTN belongs to BTRKV and BTRRV.
      {"MMTN J under BTRAG", with(r, 535, "J"), {"DSBD702", "DSBD932"}},
      {"MMTN J under BTRRV", with(with(kv, 4, "BTRRV"), 104, "11"), {}},
      {"reserve at the end", with(r, 540, "X"), {"DSBD720"}},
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
  const Case cases[] = {
      {"name blank", with(r, b + 4, "                "), {"DBKA040"}},
      {"PLZZU of 00", with(r, b + 94, "00095"), {"DBKA100"}},
      {"PLZZU blank passes", with(r, b + 94, "     "), {}},
      {"ORT blank", with(r, b + 104, "       "), {"DBKA120"}},
      {"ORT doubled hyphen", with(r, b + 104, "Ham--burg"), {"DBKA122"}},
      {"ORT three equal letters", with(r, b + 104, "AAAchen"), {"DBKA124"}},
      {"ORT begins with a digit", with(r, b + 104, "1Hamburg"), {"DBKA126"}},
      {"ORT of one letter", with(r, b + 104, "H      "), {"DBKA128"}},
      {"ORT refused character", with(r, b + 104, "Ham#burg"), {"DBKA130"}},
      {"ORT dot after a blank", with(r, b + 104, "Hamburg .Nord"), {"DBKA132"}},
      {"ORT ends in a hyphen", with(r, b + 104, "Hamburg-"), {"DBKA134"}},
      {"STRASSE one small letter", with(r, b + 138, "j            "), {"DBKA166"}},
      {"STRASSE doubled hyphen", with(r, b + 138, "Jungfern--stieg"), {"DBKA160"}},
      {"STRASSE three equal letters", with(r, b + 138, "AAAstieg     "), {"DBKA162"}},
      {"STRASSE refused character", with(r, b + 138, "Jungfern#stieg"), {"DBKA164"}},
      {"STRASSE first character", with(r, b + 138, "(Jungfernstieg)"), {"DBKA168"}},
      {"STRASSE after leading digits", with(r, b + 138, "12,Stieg     "), {"DBKA170"}},
      {"STRASSE before digits", with(r, b + 138, "Stieg/12     "), {"DBKA172"}},
      {"STRASSE dot after a blank", with(r, b + 138, "Jungfern .stieg"), {"DBKA174"}},
      {"STRASSE last character", with(r, b + 138, "Jungfernstieg,"), {"DBKA176"}},
      {"HNR doubled hyphen", with(r, b + 171, "1--2"), {"DBKA200"}},
      {"HNR refused character", with(r, b + 171, "1#"), {"DBKA202"}},
      {"HNR first character", with(r, b + 171, "-7"), {"DBKA204"}},
      {"PLZPO", with(r, b + 180, "20097"), {}},
      {"PLZPO malformed", with(r, b + 180, "2009"), {"DBKA220"}},
      {"reserve", with(r, b + 207, "X"), {"DBKA260"}},
      {"identifier elsewhere", with(r, b, "DBKX"), {"DSBD930"}},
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
  const Case cases[] = {
      {"NAMEPA1 blank", with(r, b + 4, "               "), {"DBPA030"}, kV3Date},
      {"NAMEPA1 after a blank", with(r, b + 4, " Muster"), {"DBPA032"}, kV3Date},
      {"HNRPA doubled hyphen", with(r, b + 171, "1--2"), {"DBPA200"}, kV3Date},
      {"HNRPA refused character", with(r, b + 171, "1#"), {"DBPA202"}, kV3Date},
      {"HNRPA last character", with(r, b + 171, "5-"), {"DBPA204"}, kV3Date},
      {"PLZPO", with(r, b + 180, "10888"), {}, kV3Date},
      {"PLZPO below 01000", with(r, b + 180, "00999"), {"DBPA220"}, kV3Date},
      {"PLZPO not digits", with(r, b + 180, "1O888"), {"DBPA220"}, kV3Date},
      {"LDKZPA unknown", with(r, b + 200, "QQQ"), {"DBPA230"}, kV3Date},
      {"PLZPA of 00", with(r, b + 94, "00117"), {"DBPA062"}, kV3Date},
      {"foreign PLZPA refused character", v3_with_dbpa("10#0", "Wien", "", "A", ""), {"DBPA064"}, kV3Date},
      {"foreign PLZPA off the country's pattern",
       v3_with_dbpa("12345", "Wien", "", "A", ""),
       {"DBPA068"},
       kV3Date},
      {"foreign PLZPA doubled hyphen", v3_with_dbpa("10--0", "Wien", "", "A", ""), {"DBPA066"}, kV3Date},
      {"ORTPA doubled hyphen", with(r, b + 104, "Ber--lin"), {"DBPA122"}, kV3Date},
      {"ORTPA three equal letters", with(r, b + 104, "AAAchen"), {"DBPA124"}, kV3Date},
      {"ORTPA begins with a digit", with(r, b + 104, "1Berlin"), {"DBPA126"}, kV3Date},
      {"ORTPA of one letter", with(r, b + 104, "B     "), {"DBPA128"}, kV3Date},
      {"ORTPA refused character", with(r, b + 104, "Ber#lin"), {"DBPA130"}, kV3Date},
      {"ORTPA dot after a blank", with(r, b + 104, "Berlin .Mitte"), {"DBPA132"}, kV3Date},
      {"ORTPA ends in a hyphen", with(r, b + 104, "Berlin-"), {"DBPA134"}, kV3Date},
      {"STRPA one small letter", with(r, b + 138, "f               "), {"DBPA166"}, kV3Date},
      {"STRPA doubled hyphen", with(r, b + 138, "Friedrich--strasse"), {"DBPA160"}, kV3Date},
      {"STRPA three equal letters", with(r, b + 138, "AAAstrasse      "), {"DBPA162"}, kV3Date},
      {"STRPA refused character", with(r, b + 138, "Friedrich#strasse"), {"DBPA164"}, kV3Date},
      {"STRPA first character", with(r, b + 138, "(Friedrichstrasse)"), {"DBPA168"}, kV3Date},
      {"STRPA after leading digits", with(r, b + 138, "12,Strasse      "), {"DBPA170"}, kV3Date},
      {"STRPA before digits", with(r, b + 138, "Strasse/12      "), {"DBPA172"}, kV3Date},
      {"STRPA dot after a blank", with(r, b + 138, "Friedrich .strasse"), {"DBPA174"}, kV3Date},
      {"STRPA last character", with(r, b + 138, "Friedrichstrasse,"), {"DBPA176"}, kV3Date},
      {"blank street abroad",
       v3_with_dbpa("1010 ", "Wien", "", "A", "").put(b + 138, "                "),
       {},
       kV3Date},
      {"KENNZLPA", with(r, b + 203, "X"), {"DBPA240"}, kV3Date},
      {"ORTPA blank", with(r, b + 104, "      "), {"DBPA120"}, kV3Date},
      {"reserve", with(r, b + 207, "X"), {"DBPA260"}, kV3Date},
      {"identifier elsewhere", with(r, b, "DBPX"), {"DSBD930_DBPA"}, kV3Date},
  };
  run_cases(cases);
}

TEST(DuaDbpa, PostcodesAndTheLetterMark) {
  const Case cases[] = {
      {"no postcode in Germany",
       v3_with_dbpa("     ", "Berlin", "", "   ", " "),
       {"DBPA210", "DBPA060"},
       kV3Date},
      {"no postcode abroad", v3_with_dbpa("     ", "Wien", "", "A  ", " "), {"DBPA210"}, kV3Date},
      {"KENNZLPA L spares them", v3_with_dbpa("     ", "Berlin", "", "   ", "L"), {}, kV3Date},
      {"a PLZPO alone", v3_with_dbpa("     ", "Berlin", "10888", "D  ", " "), {}, kV3Date},
      {"L spares name and place too",
       v3_with_dbpa("     ", "      ", "", "   ", "L").put(kBlock + 4, "               "),
       {},
       kV3Date},
      {"a refused KENNZLPA does not",
       v3_with_dbpa("     ", "      ", "", "   ", "X").put(kBlock + 4, "               "),
       {"DBPA240", "DBPA030", "DBPA120", "DBPA210", "DBPA060"},
       kV3Date},
  };
  run_cases(cases);
}

TEST(DuaDbtn, DutiesAreTestedWhateverTheirFlags) {
  const Rec r = v2_btrkv();
  const int b = kBlock;
  const Case cases[] = {
      {"SOFOPFL", with(r, b + 4, "X"), {"DBTN030"}},
      {"SOFOPFL N and blank", with(with(r, b + 4, "N"), b + 36, " "), {}},
      {"DATENTSO not numeric", with(r, b + 5, "2019010X"), {"DBTN040"}},
      {"DATENTSO blank under flag N", with(with(r, b + 4, "N"), b + 5, "        "), {"DBTN040"}},
      {"DATENTSO invalid", with(r, b + 5, "20190231"), {"DBTN042"}},
      {"DATENTSO on the processing date", with(r, b + 5, "20190615"), {}},
      {"DATENTSO one day later", with(r, b + 5, "20190616"), {"DBTN044"}},
      {"GUELTSO not numeric", with(r, b + 13, "X"), {"DBTN060"}},
      {"GUELTSO invalid", with(r, b + 13, "20191301"), {"DBTN062"}},
      {"GUELTSO after the processing date passes", with(r, b + 13, "20201231"), {}},
      {"BBNRENTSO check digit", with(r, b + 21, "12345678"), {"DBTNv05"}},
      {"BBNRENTSO zeros", with(r, b + 21, "00000000"), {"DBTNv05"}},
      {"BBNRENTSO refused and tail", with(r, b + 21, "123456780000000"), {"DBTNv05", "DBTNv05"}},
      {"BBNRENTSO tail", with(r, b + 35, "X"), {"DBTNv05"}},
      {"INSOLVUPFL", with(r, b + 36, "X"), {"DBTN100"}},
      {"DATENTIU", with(r, b + 37, "X"), {"DBTN120"}},
      {"DATENTIU invalid", with(r, b + 37, "20190001"), {"DBTN122"}},
      {"DATENTIU later", with(r, b + 37, "20190616"), {"DBTN124"}},
      {"GUELTIU", with(r, b + 45, "X"), {"DBTN140"}},
      {"GUELTIU invalid", with(r, b + 45, "20190230"), {"DBTN142"}},
      {"BBNRENTIU", with(r, b + 53, "1234567X"), {"DBTNv10"}},
      {"U1PFL", with(r, b + 68, "X"), {"DBTN180"}},
      {"DATENTU1", with(r, b + 69, "X"), {"DBTN200"}},
      {"DATENTU1 invalid", with(r, b + 69, "20190132"), {"DBTN202"}},
      {"DATENTU1 later", with(r, b + 69, "20200101"), {"DBTN204"}},
      {"GUELTU1", with(r, b + 77, "X"), {"DBTN220"}},
      {"GUELTU1 invalid", with(r, b + 77, "18491231"), {"DBTN222"}},
      {"BBNRENTU1", with(r, b + 99, "X"), {"DBTNv15"}},
      {"reserve", with(r, b + 100, "X"), {"DBTN260"}},
      {"identifier elsewhere", with(r, b, "DBTX"), {"DSBD932"}},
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
  using Check = int (*)(CheckState&, const char*, int, int) noexcept;
  const struct {
    Check check;
    Rec block;
    int code;
  } cases[] = {
      {dua::check_dua_dbka, dbka().put(0, "DBKX").put(4, "                "), dua::DBKA020},
      {dua::check_dua_dbpa, dbpa().put(0, "DBPX").put(203, "X"), dua::DBPA020},
      {dua::check_dua_dbtn, dbtn().put(0, "DBTX").put(4, "X"), dua::DBTN020},
  };
  for (const auto& c : cases) {
    CheckState st{};
    EXPECT_EQ(c.check(st, c.block.data(), c.block.size(), 20190715), 1);
    EXPECT_EQ(st.errors[0], c.code);
  }
  // With RecordFlags 1 a block may be shortened down to its minimum.
  CheckState st{};
  st.flags = TVR_FLAG_SHORT;
  EXPECT_EQ(dua::check_dua_dbtn(st, dbtn().data(), 84, 20190715), 1);
  EXPECT_EQ(st.errors[0], dua::DBTN910);
}

}  // namespace
}  // namespace tvr::testkit

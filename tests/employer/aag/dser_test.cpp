// The claim DSER through its export: a complete claim of each version, the
// length by processing date, the version windows, the fixed part field by
// field, the marker rules, the short record, the walk of its blocks and its
// 354-byte DBFE blocks.
#include <gtest/gtest.h>

#include <string>

#include "employer/aag/dser_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

Rec dbfe() { return Rec(354).put(0, "DBFEDSER020 ABSENDERNUMMER ungueltig"); }

// The claim a changed fixed part announces, through the export.
Codes claim_codes(const Case& c) {
  return run_aag_dser(aag_claim(c.fixed, c.date.c_str()), c.date.c_str(), 0, c.kind).codes;
}

// Bytes of the blocks a complete claim of the version carries: DBAU, DBBV,
// DBNA and DBAN or DBAA.
int blocks_length(const DserDates& d) {
  return (d.version >= 4 ? 202 : 93) + 174 + 125 + (d.version == 1 ? 133 : 321);
}

TEST(AagDser, ValidClaimOfEachVersion) {
  for (const DserDates& d : {kDserV01, kDserV02, kDserV03, kDserV04Early, kDserV04, kDserV05}) {
    SCOPED_TRACE(d.timestamp);
    const CheckResult r = run_aag_dser(aag_dser(d), d.timestamp);
    EXPECT_EQ(r.codes, Codes());
    EXPECT_TRUE(r.buffer_untouched);
    // The length argument is the processing date's fixed length plus the
    // blocks: on 20160215 a version-04 claim comes back with 223, not 455.
    const int fixed = std::string(d.timestamp) < "20160331" ? 223 : 455;
    EXPECT_EQ(r.length, fixed + blocks_length(d));
  }
  // From the health insurers, with a DBBF behind the version-04 claim.
  const Rec v04 = aag_claim(with(aag_dser_fixed(kDserV04), 354, "J"), kDserV04.timestamp);
  const CheckResult r = run_aag_dser(v04, kDserV04.timestamp, 0, 58);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, 455 + blocks_length(kDserV04) + 20 + 72);
}

// L is 223 before 20160331 (199 with RecordFlags 1) and 455 from then (355);
// any other given length comes back as L, a negative one included.
TEST(AagDser, LengthByProcessingDate) {
  const Rec v03 = aag_dser(kDserV03);
  CheckResult r = run_aag_dser(v03, "20160330120000");
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, 223 + blocks_length(kDserV03));
  // On 20160331 a version-03 fixed part of 223 bytes is too short at once.
  r = run_aag_dser(aag_dser_fixed(kDserV03), "20160331120000");
  EXPECT_EQ(r.codes, Codes({"DSER910"}));
  EXPECT_EQ(r.length, 455);
  r = run_aag_dser(Rec(198).put(0, "DSER"), "20160330120000", TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSER910"}));
  r = run_aag_dser(Rec(354).put(0, "DSER"), "20160331120000", TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSER910"}));
  for (const char* date : {"20160330120000", "20160331120000"}) {
    SCOPED_TRACE(date);
    r = run_aag_dser(v03, date, 0, 57, -1);
    EXPECT_EQ(r.codes, Codes({"DSER910"}));
    EXPECT_EQ(r.length, std::string(date) < "20160331" ? 223 : 455);
  }
}

// A version-04 claim accepted while L is still 223 must hold its 455 bytes:
// without RecordFlags 1 a shorter one ends with the length error right after
// the version test (nothing past its bytes is read); with RecordFlags 1 the
// missing tail reads as blanks.
TEST(AagDser, ShortVersion04WhileTheShortLengthHolds) {
  const Rec fixed = aag_dser_fixed(kDserV04Early);
  // The caller gives 300 bytes; the bytes behind them (refused markers and
  // reserves) must not be read.
  const Rec cut = Rec(fixed).fill(300, 155, 'X');
  const char* date = kDserV04Early.timestamp;
  CheckResult r = run_aag_dser(cut, date, 0, 57, 300);
  EXPECT_EQ(r.codes, Codes({"DSER910"}));
  EXPECT_EQ(r.length, 223);
  // The errors before the version test stay.
  r = run_aag_dser(with(cut, 4, "AAGEX"), date, 0, 57, 300);
  EXPECT_EQ(r.codes, Codes({"DSERv05", "DSER910"}));
  // With RecordFlags 1 the missing tail reads as blanks; blank markers
  // announce nothing: the check goes on with no bytes left.
  r = run_aag_dser(cut, date, TVR_FLAG_SHORT, 57, 300);
  EXPECT_EQ(r.codes, Codes({"DSER180", "DSER190", "DSER200", "DSER210", "DSER220", "DSER230", "DSER270",
                            "DSER182", "DSER132"}));
  EXPECT_EQ(r.length, 223);
  // The markers read, one announcing a block: the length error.
  r = run_aag_dser(Rec(fixed).resize(354), kDserV04Early.timestamp, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSER270", "DSER910"}));
}

// Step by step the shortened record of versions 01-03 (RecordFlags 1): it
// ends after its fixed part, with the length error unless every marker is "N",
// which the marker at byte 222 never is in fewer than 223 bytes.
TEST(AagDser, ShortenedRecord) {
  const Rec fixed = with(aag_dser_fixed(kDserV03), 217, "NNNJJ");
  CheckResult r = run_aag_dser(Rec(fixed).resize(222), kDserV03.timestamp, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSER230", "DSER182", "DSER910"}));
  EXPECT_EQ(r.length, 223);
  // Version 05 shortened to 400 bytes: a marker "J" is the length error; with
  // every marker "N" the rules go on without blocks.
  const Rec v05 = Rec(aag_dser_fixed(kDserV05)).resize(400);
  r = run_aag_dser(v05, kDserV05.timestamp, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSER910"}));
  EXPECT_EQ(r.length, 455);
  r = run_aag_dser(with(v05, 348, "NNNNNN"), kDserV05.timestamp, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSER210", "DSER220", "DSER132"}));
}

// VERSIONS-NR by processing date: a version outside its window ends the check
// with the DSER041 text naming the version to use.
TEST(AagDser, VersionWindows) {
  struct Window {
    const char* version;
    const char* date;
    const char* named;  // the version the DSER041 text names, "" when accepted
  };
  const Window windows[] = {
      {"01", "20121231120000", ""},   {"01", "20130101120000", "02"}, {"02", "20121231120000", "01"},
      {"02", "20130101120000", ""},   {"02", "20140228120000", ""},   {"02", "20140301120000", "03"},
      {"03", "20131231120000", "02"}, {"03", "20140101120000", ""},   {"03", "20160331120000", ""},
      {"03", "20160401120000", "04"}, {"04", "20151231120000", "03"}, {"04", "20160101120000", ""},
      {"04", "20170331120000", ""},   {"04", "20170401120000", "05"}, {"05", "20161231120000", "04"},
      {"05", "20170101120000", ""},   {"07", "20121231120000", "01"}, {"07", "20131231120000", "02"},
      {"07", "20150601120000", "03"}, {"07", "20161231120000", "04"}, {"00", "20170101120000", "05"},
  };
  for (const Window& w : windows) {
    SCOPED_TRACE(std::string(w.version) + " on " + w.date);
    // Created on the processing day, at midnight.
    const Rec fixed =
        with(aag_dser_fixed(kDserV05), 39, w.version).put(41, std::string(w.date, 8) + "000000000000");
    const CheckResult r = run_aag_dser(fixed, w.date, 0, 58);
    if (*w.named == '\0') {
      EXPECT_TRUE(r.codes.empty() || r.codes[0] != "DSER041");
    } else {
      EXPECT_EQ(r.codes, Codes({"DSER041"}));
      EXPECT_EQ(r.texts.empty() ? "" : r.texts[0], "DSER041 Im Feld 'Versions-Nummer' ist nur der Wert '" +
                                                       std::string(w.named) + "' zulaessig.");
    }
  }
  EXPECT_EQ(run_aag_dser(with(aag_dser(kDserV05), 39, "0X"), kDserV05.timestamp).codes, Codes({"DSER040"}));
}

// The fixed part of a version-05 claim, one field changed at a time: the
// codes in order.
TEST(AagDser, FixedPartInOrder) {
  const Rec f = aag_dser_fixed(kDserV05);
  const std::string d = kDserV05.timestamp;
  const std::vector<Case> cases = {
      {"KENNUNG", with(f, 0, "DSEX"), 57, d, {"DSERv01"}},
      {"SenderKind of another procedure", f, 3, d, {"DSER010"}},
      {"VERFAHREN", with(f, 4, "AAGEX"), 57, d, {"DSERv05"}},
      {"sender unreadable", with(f, 9, "1234567X"), 57, d, {"DSER020"}},
      {"sender's check digit", with(f, 9, "12345678"), 57, d, {"DSER020"}},
      {"sender's blanks", with(f, 17, "X"), 57, d, {"DSER020"}},
      {"receiver unreadable", with(f, 24, "6666777X"), 58, d, {"DSER030"}},
      {"receiver 0", with(f, 24, "00000000"), 57, d, {}},
      {"receiver's blanks", with(f, 38, "X"), 58, d, {"DSER030"}},
      {"creation not numeric", with(f, 41, "2019020108000000000X"), 57, d, {"DSER050"}},
      {"creation date", with(f, 41, "20190230080000000000"), 57, d, {"DSER051"}},
      {"creation in the future", with(f, 41, "20190216080000000000"), 57, d, {"DSER052"}},
      {"creation time", with(f, 41, "20190201250000000000"), 57, d, {"DSER053"}},
      {"creation later today", with(f, 41, "20190215120001000000"), 57, d, {"DSER053"}},
      {"creation earlier today", with(f, 41, "20190215115959000000"), 57, d, {}},
      {"FEHLER-KENNZ not a digit", with(f, 61, "X"), 57, d, {"DSER060"}},
      {"FEHLER-KENNZ 2", with(f, 61, "2"), 57, d, {"DSER061"}},
      {"FEHLER-KENNZ 2 with a count", with(f, 61, "23"), 57, d, {"DSER061"}},
      {"FEHLER-KENNZ 1 from an employer", with(f, 61, "1"), 57, d, {"DSERv35", "DSERv50"}},
      {"FEHLER-ANZAHL not a digit", with(f, 62, "X"), 57, d, {"DSER070"}},
      {"FEHLER-ANZAHL without FEHLER-KENNZ", with(f, 62, "1"), 57, d, {"DSER071"}},
      {"VSNR blank", with(f, 63, "            "), 57, d, {}},
      {"VSNR format", with(f, 63, "15070649C10X"), 57, d, {"DSER081"}},
      {"VSNR check digit", with(f, 63, "15070649C104"), 57, d, {"DSER084"}},
      {"VSNR area 40", with(f, 63, "40070649C104"), 57, d, {"DSER082"}},
      // From the acceptance office and the health insurers through it the
      // area 40 is refused by the insurance number's rules as well.
      {"VSNR area 40 from WLTKV", with(f, 63, "40070649C104"), 5, d, {"DSER082", "DSER082"}},
      {"VSNR area 40 from KVTWL", with(f, 63, "40070649C104"), 6, d, {"DSER082", "DSER082"}},
      {"GEBURTSDATUM not numeric", with(f, 75, "1949060X"), 57, d, {"DSER090"}},
      {"GEBURTSDATUM day 00", with(f, 75, "19490600"), 57, d, {}},
      {"GEBURTSDATUM 0000", with(f, 75, "19490000"), 57, d, {}},
      {"GEBURTSDATUM invalid", with(f, 75, "19490631"), 57, d, {"DSER091"}},
      {"GEBURTSDATUM month 13 day 00", with(f, 75, "19491300"), 57, d, {}},
      {"GEBURTSDATUM 150 years back", with(f, 75, "18690214"), 57, d, {"DSER093"}},
      {"GEBURTSDATUM exactly 150 years back", with(f, 75, "18690215"), 57, d, {}},
      {"GEBURTSDATUM in the future", with(f, 75, "20190216"), 57, d, {"DSER094"}},
      {"BBNR-VERURSACHER 0", with(f, 83, "00000000"), 57, d, {}},
      {"BBNR-VERURSACHER check digit", with(f, 83, "12345678"), 57, d, {"DSER100"}},
      {"BBNR-VERURSACHER not numeric", with(f, 83, "1234567 "), 57, d, {"DSER100"}},
      {"BBNR-VERURSACHER's blanks", with(f, 97, "X"), 57, d, {"DSER100"}},
      {"AKTENZEICHEN-VERURSACHER", with(f, 98, "AZ_4711"), 57, d, {"DSER240"}},
      {"bytes 118-137", with(f, 118, "X"), 57, d, {"DSER290"}},
      {"BBNR-KK check digit", with(f, 138, "66667778"), 57, d, {"DSER110"}},
      {"BBNR-KK 0 from the health insurers", with(f, 138, "00000000"), 58, d, {}},
      {"BBNR-KK other than the receiver", with(f, 138, "12345671"), 57, d, {"DSER112"}},
      {"BBNR-KK's blanks", with(f, 152, "X"), 57, d, {"DSER110"}},
      {"BBNR-KK of an acceptance office", with(f, 138, "15451439").put(24, "15451439"), 57, d, {"DSER111"}},
      {"BBNR-KK of an acceptance office, other receiver",
       with(f, 138, "15451439").put(24, "32023311"),
       57,
       d,
       {"DSER111", "DSER112"}},
      {"BBNR-KK of an acceptance office from the insurers", with(f, 138, "15451439"), 58, d, {}},
      {"no rule on bytes 153-172", with(f, 153, "XXXXXXXXXXXXXXXXXXXX"), 57, d, {}},
      {"BBNR-ABRECHNUNGSSTELLE", with(f, 173, "12345671"), 57, d, {}},
      {"BBNR-ABRECHNUNGSSTELLE check digit", with(f, 173, "12345678"), 57, d, {"DSER120"}},
      {"BBNR-ABRECHNUNGSSTELLE 0", with(f, 173, "00000000"), 57, d, {"DSER120"}},
      {"BBNR-ABRECHNUNGSSTELLE's blanks", with(f, 181, "X"), 57, d, {"DSER120"}},
      {"ABGABEGRUND not numeric", with(f, 188, "0X"), 57, d, {"DSER130"}},
      {"ABGABEGRUND 04", with(f, 188, "04"), 57, d, {"DSER131"}},
      {"BESCHAEFTIGUNGSBEGINN not numeric", with(f, 190, "2010010X"), 57, d, {"DSER140"}},
      {"BESCHAEFTIGUNGSBEGINN invalid", with(f, 190, "20100132"), 57, d, {"DSER141"}},
      {"BESCHAEFTIGUNGSBEGINN in the future", with(f, 190, "20190216"), 57, d, {"DSER142"}},
      {"ART-VERSICHERUNG not numeric", with(f, 198, "X"), 57, d, {"DSER150"}},
      {"ART-VERSICHERUNG 4", with(f, 198, "4"), 57, d, {"DSER151"}},
      {"ART-VERSICHERUNG 3", with(f, 198, "3"), 57, d, {"DSER152"}},
      {"ART-VERSICHERUNG 3, miners' insurer",
       with(f, 198, "3").put(138, "98000006").put(24, "98000006"),
       57,
       d,
       {}},
      {"GESCHLECHT", with(f, 199, "X"), 57, d, {"DSER160"}},
      {"GESCHLECHT M with an employment ban",
       with(f, 188, "02").put(348, "NJ").put(199, "M"),
       57,
       d,
       {"DSER161"}},
      {"ABRECHNUNGS-PROGRAMM not numeric", with(f, 200, "X"), 57, d, {"DSER250"}},
      {"ABRECHNUNGS-PROGRAMM 3", with(f, 200, "3"), 57, d, {"DSER251"}},
      {"no rule on bytes 201-215", with(f, 201, "XXXXXXXXXXXXXXX"), 57, d, {}},
      {"RESERVE 248", with(f, 300, "X"), 57, d, {"DSER170"}},
      {"MMDBAU", with(f, 348, "X"), 57, d, {"DSER180", "DSER132"}},
      {"MMDBBT", with(f, 349, "X"), 57, d, {"DSER190", "DSER132"}},
      {"MMDBZU", with(f, 350, "X"), 57, d, {"DSER200", "DSER132"}},
      {"MMDBBV", with(f, 351, "N"), 57, d, {"DSER210", "DSER132"}},
      {"MMDBNA", with(f, 352, "N"), 57, d, {"DSER220", "DSER132"}},
      {"MMDBAA", with(f, 353, "X"), 57, d, {"DSER230", "DSER132"}},
      {"byte 354", with(f, 354, "J"), 57, d, {"DSER278"}},
      {"RESERVE 355", with(f, 454, "X"), 57, d, {"DSER280"}},
  };
  expect_codes(cases, claim_codes);
}

// The rules of bytes 200 on in the other versions and the second text of
// DSER230 from 20130101.
TEST(AagDser, VersionParts) {
  const Rec v01 = aag_dser_fixed(kDserV01);
  const Rec v02 = aag_dser_fixed(kDserV02);
  const Rec v04 = aag_dser_fixed(kDserV04);
  const std::string d1 = kDserV01.timestamp, d2 = kDserV02.timestamp, d4 = kDserV04.timestamp;
  const std::vector<Case> cases = {
      {"version 01: RESERVE 200", with(v01, 200, "1"), 57, d1, {"DSER170"}},
      {"version 01: no AKTENZEICHEN rule", with(v01, 98, "AZ_4711"), 57, d1, {}},
      {"version 01: MMDBAN", with(v01, 222, "N"), 57, d1, {"DSER230", "DSER132"}},
      {"version 02: ABRECHNUNGS-PROGRAMM", with(v02, 200, "0"), 57, d2, {"DSER251"}},
      {"version 02: RESERVE 201", with(v02, 216, "X"), 57, d2, {"DSER170"}},
      {"version 02: MMDBAA", with(v02, 222, "X"), 57, d2, {"DSER230", "DSER132"}},
      {"version 02: MMDBAA N", with(v02, 222, "N"), 57, d2, {"DSER132"}},
      {"version 04: MMDBBF", with(v04, 354, "X"), 57, d4, {"DSER270"}},
      {"version 04: MMDBBF J from an employer", with(v04, 354, "J"), 57, d4, {"DSER274"}},
      {"version 04: RESERVE 355", with(v04, 355, "X"), 57, d4, {"DSER280"}},
      {"version 04: no rule on bytes 118-137", with(v04, 118, "X"), 57, d4, {}},
  };
  expect_codes(cases, claim_codes);
  // The two texts of DSER230: MMDBAN before 20130101, MMDBAA from then.
  CheckResult r = run_aag_dser(aag_claim(with(v01, 222, "X"), d1.c_str()), d1.c_str());
  ASSERT_EQ(r.codes, Codes({"DSER230", "DSER132"}));
  EXPECT_EQ(r.texts[0], "DSER230 MMDBAN ungleich J");
  r = run_aag_dser(aag_claim(with(v02, 222, "X"), d2.c_str()), d2.c_str());
  ASSERT_EQ(r.codes, Codes({"DSER230", "DSER132"}));
  EXPECT_EQ(r.texts[0], "DSER230 MMDBAA muss J oder N sein.");
}

// The fixed part's rules that changed in 2011, and the sender against the
// header's from an employer.
TEST(AagDser, RulesOf2011AndTheHeadersSender) {
  const DserDates may2011{1, "20110531120000", "20110515080000000000"};
  const DserDates jun2011{1, "20110601120000", "20110515080000000000"};
  const DserDates nov2011{1, "20111130120000", "20111115080000000000"};
  const auto man_with_ban = [](const DserDates& d) {
    return with(aag_dser_fixed(d), 188, "02").put(217, "NJN").put(199, "M");
  };
  const std::vector<Case> cases = {
      {"GEBURTSDATUM invalid before December 2011",
       with(aag_dser_fixed(nov2011), 75, "19490631"),
       57,
       nov2011.timestamp,
       {"DSER092"}},
      {"a man's employment ban before June 2011", man_with_ban(may2011), 57, may2011.timestamp, {}},
      {"a man's employment ban from June 2011", man_with_ban(jun2011), 57, jun2011.timestamp, {"DSER161"}},
  };
  expect_codes(cases, claim_codes);

  const Rec claim = aag_dser(kDserV05);
  const std::string same = Rec(49).put(5, "12345671").str();
  const std::string other = Rec(49).put(5, "12345680").str();
  const char* date = kDserV05.timestamp;
  EXPECT_EQ(run_aag_dser(claim, date, 0, 57, {}, same.c_str()).codes, Codes());
  EXPECT_EQ(run_aag_dser(claim, date, 0, 57, {}, other.c_str()).codes, Codes({"DSERv15"}));
  // Only an employer's claim is compared with its header.
  EXPECT_EQ(run_aag_dser(claim, date, 0, 58, {}, other.c_str()).codes, Codes());
}

// ART-VERSICHERUNG 3 with BBNR-KK 33868451: refused before 20130101 (first
// text), accepted from then; in test mode also 99300933.
TEST(AagDser, InsuranceKindThree) {
  const auto kind3 = [](const DserDates& d, const char* kk) {
    return with(aag_dser_fixed(d), 198, "3").put(138, kk).put(24, kk);
  };
  const DserDates last_v01{1, "20121231120000", "20121201080000000000"};
  const DserDates first_v02{2, "20130101120000", "20121201080000000000"};
  CheckResult r =
      run_aag_dser(aag_claim(kind3(last_v01, "33868451"), last_v01.timestamp), last_v01.timestamp);
  ASSERT_EQ(r.codes, Codes({"DSER152"}));
  EXPECT_EQ(r.texts[0], "DSER152 ART-VERSICHERUNG 3 nur mit BBNR-KK 98000006 oder 98094032");
  EXPECT_EQ(
      run_aag_dser(aag_claim(kind3(first_v02, "33868451"), first_v02.timestamp), first_v02.timestamp).codes,
      Codes());
  const Rec test_office = aag_claim(kind3(kDserV05, "99300933"), kDserV05.timestamp);
  r = run_aag_dser(test_office, kDserV05.timestamp);
  ASSERT_EQ(r.codes, Codes({"DSER152"}));
  EXPECT_EQ(r.texts[0], "DSER152 ART-VERSICHERUNG 3 nur mit BBNR-KK 33868451, 98000006 oder 98094032");
  EXPECT_EQ(run_aag_dser(test_office, kDserV05.timestamp, TVR_FLAG_TEST).codes, Codes());
}

// The markers ABGABEGRUND needs (versions 01-04, from 20111201) and, from
// 20110601 to 20121231, the bank, name and address blocks and only the
// reason's reimbursement block; from version 02 the same after the blocks by
// the cancellation flag.
TEST(AagDser, MarkerCombinations) {
  const DserDates jan2012{1, "20120101120000", "20111215080000000000"};
  const DserDates nov2011{1, "20111130120000", "20111115080000000000"};
  const DserDates may2011{1, "20110531120000", "20110515080000000000"};
  const Rec v01 = aag_dser_fixed(jan2012);
  const std::string d = jan2012.timestamp;
  const std::vector<Case> cases = {
      {"reason 01 without DBAU", with(v01, 217, "NNNJJJ"), 57, d, {"DSER182", "DSER132"}},
      {"reason 02 without DBBT", with(v01, 188, "02").put(199, "W"), 57, d, {"DSER192", "DSER132"}},
      {"reason 03 without DBZU", with(v01, 188, "03").put(199, "W"), 57, d, {"DSER202", "DSER132"}},
      {"reason 01 with DBAU and DBZU", with(v01, 217, "JNJJJJ"), 57, d, {"DSER132"}},
      {"without DBAN", with(v01, 222, "N"), 57, d, {"DSER230", "DSER132"}},
      {"reason 01 without DBAU before December 2011",
       with(aag_dser_fixed(nov2011), 217, "NNNJJJ"),
       57,
       nov2011.timestamp,
       {"DSER132"}},
      {"reason 01 without DBAU before June 2011",
       with(aag_dser_fixed(may2011), 217, "NNNJJJ"),
       57,
       may2011.timestamp,
       {}},
      {"version 05: reason 01 without DBAU",
       with(aag_dser_fixed(kDserV05), 348, "NNNJJJ"),
       57,
       kDserV05.timestamp,
       {"DSER132"}},
      {"version 04: reason 01 without DBAU",
       with(aag_dser_fixed(kDserV04), 348, "NNNJJJ"),
       57,
       kDserV04.timestamp,
       {"DSER182", "DSER132"}},
  };
  expect_codes(cases, claim_codes);
}

// The walk: a missing announced block ends the check with its code.
TEST(AagDser, MissingBlocks) {
  const DserDates& d = kDserV04;
  const Rec fixed = with(aag_dser_fixed(d), 348, "JJJJJJ").put(354, "J").put(188, "01");
  const Rec dbau = aag_dbau(d), dbbt = aag_dbbt(d), dbzu = aag_dbzu(d), dbbv = aag_claim_dbbv(d);
  const Rec dbna = aag_dbna(), dbaa = aag_dbaa(), dbbf = aag_dbbf();
  struct Missing {
    const char* what;
    Rec record;
    Codes codes;
  };
  const Missing cases[] = {
      {"all there",
       Rec(fixed).append(dbau).append(dbbt).append(dbzu).append(dbbv).append(dbna).append(dbaa).append(dbbf),
       {"DSER132"}},
      {"DBAU", Rec(fixed).append(dbbt), {"DSER181"}},
      {"DBBT", Rec(fixed).append(dbau).append(dbzu), {"DSER191"}},
      {"DBZU", Rec(fixed).append(dbau).append(dbbt).append(dbbv), {"DSER201"}},
      {"DBBV", Rec(fixed).append(dbau).append(dbbt).append(dbzu).append(dbna), {"DSER132", "DSER211"}},
      {"DBNA",
       Rec(fixed).append(dbau).append(dbbt).append(dbzu).append(dbbv).append(dbaa),
       {"DSER132", "DSER221"}},
      {"DBAA",
       Rec(fixed).append(dbau).append(dbbt).append(dbzu).append(dbbv).append(dbna),
       {"DSER132", "DSER232"}},
      {"DBBF",
       Rec(fixed).append(dbau).append(dbbt).append(dbzu).append(dbbv).append(dbna).append(dbaa),
       {"DSER132", "DSER276"}},
  };
  for (const Missing& m : cases) {
    SCOPED_TRACE(m.what);
    EXPECT_EQ(run_aag_dser(m.record, d.timestamp, 0, 58).codes, m.codes);
  }
  // DBAN before 20130101.
  const Rec v01 = aag_dser_fixed(kDserV01);
  EXPECT_EQ(run_aag_dser(Rec(v01).append(aag_dbau(kDserV01)).append(aag_claim_dbbv(kDserV01)).append(dbna),
                         kDserV01.timestamp)
                .codes,
            Codes({"DSER231"}));
}

// DBBF (version 04) moves the walk by 20 and 72 per entry its count names; a
// count of "0" is its error and moves it by 20 only.
TEST(AagDser, StockErrorBlock) {
  const Rec fixed = with(aag_dser_fixed(kDserV04), 354, "J");
  const Rec head = aag_claim(fixed, kDserV04.timestamp).resize(455 + 202 + 174 + 125 + 321);
  Rec three = Rec(20).put(0, "DBBF").put(4, "3");
  for (int i = 0; i < 3; ++i) three.append(Rec(72).put(0, "BESTANDSFEHLER"));
  CheckResult r = run_aag_dser(Rec(head).append(three), kDserV04.timestamp, 0, 58);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, head.size() + 20 + 3 * 72);
  // (A DBFE block behind it, so that the block holds more than its head.)
  const Rec dbfe_behind = Rec(head).put(61, "11");
  r = run_aag_dser(Rec(dbfe_behind).append(Rec(20).put(0, "DBBF").put(4, "0")).append(dbfe()),
                   kDserV04.timestamp, 0, 58);
  EXPECT_EQ(r.codes, Codes({"DBBF010"}));
  EXPECT_EQ(r.length, head.size() + 20 + 354);
  // Version 05 has no DBBF: byte 354 is only tested for blanks.
  r = run_aag_dser(aag_claim(with(aag_dser_fixed(kDserV05), 354, "J"), kDserV05.timestamp).append(three),
                   kDserV05.timestamp, 0, 58);
  EXPECT_EQ(r.codes, Codes({"DSER278", "DSER910"}));
}

// The DBFE blocks: with FEHLER-KENNZ 1 as many as FEHLER-ANZAHL names, each
// 354 bytes; without, "DBFE" at the position ends the check; then the tail.
TEST(AagDser, DbfeBlocksAndTail) {
  const DserDates& d = kDserV05;
  const Rec claim = aag_dser(d);
  const Rec flagged = aag_claim(with(aag_dser_fixed(d), 61, "12"), d.timestamp);
  CheckResult r = run_aag_dser(Rec(flagged).append(dbfe()).append(dbfe()), d.timestamp, 0, 58);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, claim.size() + 2 * 354);
  EXPECT_EQ(run_aag_dser(Rec(flagged).append(dbfe()), d.timestamp, 0, 58).codes, Codes({"DSER910"}));
  // A DBFE block cut short is its own length error.
  EXPECT_EQ(
      run_aag_dser(Rec(flagged).append(dbfe()).append(Rec(dbfe()).resize(353)), d.timestamp, 0, 58).codes,
      Codes({"DBFE910"}));
  EXPECT_EQ(
      run_aag_dser(Rec(flagged).append(dbfe()).append(with(dbfe(), 0, "DBFX")), d.timestamp, 0, 58).codes,
      Codes({"DSER910"}));
  EXPECT_EQ(run_aag_dser(Rec(claim).append(dbfe()), d.timestamp).codes, Codes({"DSER910"}));
  // An unknown FEHLER-KENNZ announces none.
  EXPECT_EQ(
      run_aag_dser(aag_claim(with(aag_dser_fixed(d), 61, "21"), d.timestamp).append(dbfe()), d.timestamp)
          .codes,
      Codes({"DSER061", "DSER910"}));
  // The tail: blanks only with RecordFlags 2.
  EXPECT_EQ(run_aag_dser(Rec(claim).append("   "), d.timestamp).codes, Codes({"DSER910"}));
  EXPECT_EQ(run_aag_dser(Rec(claim).append("   "), d.timestamp, TVR_FLAG_LONG).codes, Codes());
  EXPECT_EQ(run_aag_dser(Rec(claim).append(" X "), d.timestamp, TVR_FLAG_LONG).codes, Codes({"DSER910"}));
}

// The rules on the last reimbursement block's cancellation flag (versions
// 02-05), and DATENSATZ-ID after each block that is not cancelled.
TEST(AagDser, ByCancellationFlag) {
  const DserDates& d = kDserV05;
  const Rec fixed = aag_dser_fixed(d);
  const Rec tail = Rec(aag_claim_dbbv(d)).append(aag_dbna()).append(aag_dbaa());
  const auto claim = [&](const Rec& f, const Rec& dbau) { return Rec(f).append(dbau).append(tail); };
  const Rec cancelled = with(aag_dbau(d), 4, "1");
  // A cancellation announces no contact person; its byte 354, bytes 118-137
  // and reference characters are not judged.
  EXPECT_EQ(run_aag_dser(claim(fixed, cancelled), d.timestamp).codes, Codes({"DSER234"}));
  const Rec loose = with(fixed, 353, "N").put(354, "X").put(118, "X").put(98, "AZ_4711");
  EXPECT_EQ(
      run_aag_dser(Rec(loose).append(cancelled).append(aag_claim_dbbv(d)).append(aag_dbna()), d.timestamp)
          .codes,
      Codes());
  // An invalid flag: neither rule.
  const Rec invalid =
      Rec(loose).append(with(aag_dbau(d), 4, "2")).append(aag_claim_dbbv(d)).append(aag_dbna());
  EXPECT_EQ(run_aag_dser(invalid, d.timestamp).codes, Codes({"DBAU012"}));
  // A DATENSATZ-ID with an umlaut: DSER260 after each block not cancelled.
  const Rec umlaut = with(fixed, 216, "AAG\xE4").put(348, "JNJ");
  const Rec both = Rec(umlaut).append(aag_dbau(d)).append(aag_dbzu(d)).append(tail);
  EXPECT_EQ(run_aag_dser(both, d.timestamp).codes, Codes({"DSER260", "DSER260", "DSER132"}));
  const Rec dbzu_cancelled = Rec(umlaut).append(aag_dbau(d)).append(with(aag_dbzu(d), 4, "1")).append(tail);
  EXPECT_EQ(run_aag_dser(dbzu_cancelled, d.timestamp).codes, Codes({"DSER260", "DSER234"}));
}

TEST(AagDser, SurvivesNoBytes) { expect_survives_no_bytes(tvr_dtval_aag_dser, kAagWidth, 57); }

}  // namespace
}  // namespace tvr::testkit

// The health insurer's answer DSRA through its export: the fixed part field
// by field, the walk of its blocks, its 354-byte DBFE blocks and its length.
#include <gtest/gtest.h>

#include <string>

#include "employer/aag/dsra_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

Rec dbfe() { return Rec(354).put(0, "DBFEDSER020 ABSENDERNUMMER ungueltig"); }

// The record with its three blocks behind the changed fixed part.
Rec answer(const Rec& fixed) { return Rec(fixed).append(aag_dbra()).append(aag_dbap()).append(aag_dbna()); }

TEST(AagDsra, ValidRecord) {
  const CheckResult r = run_aag_dsra(aag_dsra());
  EXPECT_EQ(r.codes, Codes());
  EXPECT_TRUE(r.buffer_untouched);
  EXPECT_EQ(r.length, 351 + 140 + 321 + 125);
  // The answer through the acceptance office repeats the header's sender.
  const std::string summary = Rec(49).put(5, "66667777").str();
  EXPECT_EQ(run_aag_dsra(aag_dsra(), 6, kAagDate, 0, {}, summary.c_str()).codes, Codes());
}

TEST(AagDsra, FixedPartInOrder) {
  const Rec f = aag_dsra_fixed();
  const std::vector<Case> cases = {
      {"KENNUNG", with(f, 0, "DSRX"), 58, kAagDate, {"DSRAV01"}},
      {"SenderKind of another procedure", f, 3, kAagDate, {"DSRA010"}},
      {"VERFAHREN", with(f, 4, "AAGEX"), 58, kAagDate, {"DSRAV05"}},
      {"sender unreadable", with(f, 9, "6666777X"), 58, kAagDate, {"DSRA020"}},
      {"sender's check digit", with(f, 9, "12345678"), 58, kAagDate, {"DSRA020"}},
      {"sender's prefix", with(f, 9, "10012345"), 58, kAagDate, {"DSRA020"}},
      {"sender's blanks", with(f, 17, "X"), 58, kAagDate, {"DSRA020"}},
      {"receiver unreadable", with(f, 24, "1234567X"), 58, kAagDate, {"DSRA030"}},
      {"receiver's check digit", with(f, 24, "12345678"), 58, kAagDate, {"DSRA030"}},
      {"receiver 0", with(f, 24, "00000000"), 58, kAagDate, {}},
      {"receiver's blanks", with(f, 38, "X"), 58, kAagDate, {"DSRA030"}},
      {"creation not numeric", with(f, 41, "2017020108000000000X"), 58, kAagDate, {"DSRA050"}},
      {"creation date", with(f, 41, "20170230080000000000"), 58, kAagDate, {"DSRA052"}},
      {"creation in the future", with(f, 41, "20170216080000000000"), 58, kAagDate, {"DSRA054"}},
      {"creation time", with(f, 41, "20170201250000000000"), 58, kAagDate, {"DSRA056"}},
      // The time is not compared with the processing time.
      {"creation later today", with(f, 41, "20170215180000000000"), 58, kAagDate, {}},
      {"FEHLER-KENNZ not a digit", with(f, 61, "X"), 58, kAagDate, {"DSRA060"}},
      {"FEHLER-KENNZ 2", with(f, 61, "2"), 58, kAagDate, {"DSRA062"}},
      {"FEHLER-KENNZ 1 through the office", with(f, 61, "1"), 6, kAagDate, {"DSRAV35", "DSRAV50"}},
      {"FEHLER-ANZAHL not a digit", with(f, 62, "X"), 58, kAagDate, {"DSRA070"}},
      {"FEHLER-ANZAHL without FEHLER-KENNZ", with(f, 62, "1"), 58, kAagDate, {"DSRA072"}},
      {"FEHLER-KENNZ without FEHLER-ANZAHL", with(f, 61, "1"), 58, kAagDate, {"DSRAV50"}},
      {"VSNR blank", with(f, 63, "            "), 58, kAagDate, {}},
      {"VSNR format", with(f, 63, "15070649C10X"), 58, kAagDate, {"DSRA082"}},
      {"VSNR check digit", with(f, 63, "15070649C104"), 58, kAagDate, {"DSRA088"}},
      // The area 40 twice from the acceptance office and the health insurers
      // through it: the insurance number's own area rule and the record's.
      {"VSNR area 40 from KVTWL", with(f, 63, "40070649C109"), 6, kAagDate, {"DSRA084", "DSRA084"}},
      {"BBNR-BESCHAEFTIGUNGSBETRIEB", with(f, 95, "12345678"), 58, kAagDate, {"DSRA130"}},
      {"BBNR-BESCHAEFTIGUNGSBETRIEB blank", with(f, 95, "        "), 58, kAagDate, {"DSRA130"}},
      {"BBNR-BESCHAEFTIGUNGSBETRIEB's blanks", with(f, 103, "X"), 58, kAagDate, {"DSRA130"}},
      {"BBNR-ABRECHNUNGSSTELLE", with(f, 130, "12345671"), 58, kAagDate, {}},
      {"BBNR-ABRECHNUNGSSTELLE's check digit", with(f, 130, "12345678"), 58, kAagDate, {"DSRA150"}},
      {"BBNR-ABRECHNUNGSSTELLE's blanks", with(f, 130, "12345671").put(144, "X"), 58, kAagDate, {"DSRA150"}},
      {"ABGABEGRUND not numeric", with(f, 145, "0X"), 58, kAagDate, {"DSRA160"}},
      {"ABGABEGRUND 04", with(f, 145, "04"), 58, kAagDate, {"DSRA162"}},
      {"KENNZEICHEN-STORNO", with(f, 147, "X"), 58, kAagDate, {"DSRA170"}},
      {"DATENSATZ-ID", with(f, 148, "AAG_0001"), 58, kAagDate, {"DSRA220"}},
      // Version 01 has no DATENSATZ-ID rule; its DBRA knows no ground 00.
      {"DATENSATZ-ID in version 01", with(f, 148, "AAG_0001").put(39, "01"), 58, kAagDate, {"DBRA072"}},
  };
  expect_codes(cases, [](const Case& c) { return run_aag_dsra(answer(c.fixed), c.kind, c.date.c_str()).codes; });
}

// VERSIONS-NR: "01" up to 20170331, "02" from 20170101; either error ends the
// check.
TEST(AagDsra, VersionWindows) {
  const auto codes = [](const char* version, const char* timestamp) {
    const Rec rec = answer(aag_dsra_fixed().put(39, version).put(4, "AAGEX").put(41, "20161201080000000000"));
    return only(run_aag_dsra(rec, 58, timestamp).codes, {"DSRAV05", "DSRA040", "DSRA042"});
  };
  EXPECT_EQ(codes("01", "20170401120000"), Codes({"DSRAV05", "DSRA042"}));
  EXPECT_EQ(codes("02", "20161231120000"), Codes({"DSRAV05", "DSRA042"}));
  for (const char* date : {"20170101120000", "20170331120000"}) {
    EXPECT_EQ(codes("01", date), Codes({"DSRAV05"})) << date;
    EXPECT_EQ(codes("02", date), Codes({"DSRAV05"})) << date;
  }
  EXPECT_EQ(codes("0X", kAagDate), Codes({"DSRAV05", "DSRA040"}));
  EXPECT_EQ(codes("03", kAagDate), Codes({"DSRAV05", "DSRA042"}));
}

// The blocks as the markers announce them, in the order DBRA, DBAP, DBNA; a
// marker other than "J" is an error and its block is not looked for.
TEST(AagDsra, BlockChain) {
  const Rec f = aag_dsra_fixed();
  CheckResult r = run_aag_dsra(with(f, 248, "N").append(aag_dbap()).append(aag_dbna()));
  EXPECT_EQ(r.codes, Codes({"DSRA180"}));
  EXPECT_EQ(r.length, 351 + 321 + 125);
  EXPECT_EQ(run_aag_dsra(with(f, 248, "NNN")).codes, Codes({"DSRA180", "DSRA190", "DSRA200"}));
  // A missing block ends the check.
  EXPECT_EQ(run_aag_dsra(Rec(f).append(aag_dbap()).append(aag_dbna())).codes, Codes({"DSRA182"}));
  EXPECT_EQ(run_aag_dsra(Rec(f).append(aag_dbra()).append(aag_dbna())).codes, Codes({"DSRA192"}));
  EXPECT_EQ(run_aag_dsra(Rec(f).append(aag_dbra()).append(aag_dbap())).codes, Codes({"DSRA202"}));
  // A block's own errors, and the walk goes on behind it.
  r = run_aag_dsra(Rec(f).append(with(aag_dbra(), 4, "2017013X")).append(with(aag_dbap(), 5, std::string(30, ' ')))
                       .append(with(aag_dbna(), 34, std::string(30, ' '))));
  EXPECT_EQ(r.codes, Codes({"DBRA030", "DBAP030", "DBNA028"}));
  // A block after the last is the tail.
  EXPECT_EQ(run_aag_dsra(Rec(aag_dsra()).append(aag_dbna())).codes, Codes({"DSRA910"}));
}

// DBFE blocks of 354 bytes with FEHLER-KENNZ 1; with any other FEHLER-KENNZ a
// "DBFE" at the position ends the check.
TEST(AagDsra, DbfeBlocks) {
  const Rec flagged = answer(aag_dsra_fixed().put(61, "12"));
  CheckResult r = run_aag_dsra(Rec(flagged).append(dbfe()).append(dbfe()));
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, 351 + 140 + 321 + 125 + 2 * 354);
  EXPECT_EQ(run_aag_dsra(Rec(flagged).append(dbfe())).codes, Codes({"DSRA910"}));
  EXPECT_EQ(run_aag_dsra(Rec(flagged).append(dbfe()).append(Rec(354).put(0, "DBXX"))).codes, Codes({"DSRA910"}));
  EXPECT_EQ(run_aag_dsra(Rec(aag_dsra()).append(dbfe())).codes, Codes({"DSRA910"}));
  // A refused FEHLER-KENNZ announces none.
  EXPECT_EQ(run_aag_dsra(answer(aag_dsra_fixed().put(61, "2")).append(dbfe())).codes,
            Codes({"DSRA062", "DSRA910"}));
  // Surplus: blanks with RecordFlags 2 only.
  EXPECT_EQ(run_aag_dsra(Rec(aag_dsra()).append("   "), 58, kAagDate, TVR_FLAG_LONG).codes, Codes());
  EXPECT_EQ(run_aag_dsra(Rec(aag_dsra()).append("   ")).codes, Codes({"DSRA910"}));
}

// 351 bytes or more, no shortened form; 351 is written back for any other
// length, a negative one included.
TEST(AagDsra, LengthRules) {
  CheckResult r = run_aag_dsra(aag_dsra_fixed().resize(350), 58, kAagDate, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSRA910"}));
  EXPECT_EQ(r.length, 351);
  r = run_aag_dsra(aag_dsra(), 58, kAagDate, 0, -351);
  EXPECT_EQ(r.codes, Codes({"DSRA910"}));
  EXPECT_EQ(r.length, 351);
}

TEST(AagDsra, NineErrorsEndTheCheck) {
  const CheckResult r = run_aag_dsra(aag_dsra_nine_errors());
  EXPECT_EQ(r.count, 9);
  EXPECT_EQ(r.codes, Codes({"DSRAV05", "DSRA030", "DSRA052", "DSRA072", "DSRA130", "DSRA170", "DBRA042", "DBAP020",
                            "DBNA005"}));
}

}  // namespace
}  // namespace tvr::testkit

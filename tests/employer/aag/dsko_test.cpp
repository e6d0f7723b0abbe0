// The AAG communication record DSKO through its export: the shared framing
// with AAG's rules, and its 354-byte DBFE blocks.
#include <gtest/gtest.h>

#include <string>

#include "employer/aag/dsra_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

const std::string kSummary = aag_vosz().at(4, 49);

CheckResult run_dsko(const Rec& rec, int kind = 58, const char* timestamp = kAagDate, int flags = 0,
                     std::optional<int> length = {}) {
  Options o;
  o.sender_kind = kind;
  o.timestamp = timestamp;
  o.flags = flags;
  o.width = kAagWidth;
  o.summary = kSummary.c_str();
  o.length = length;
  return run_check(tvr_dtval_aag_dsko, rec, o);
}

// A DBFE block as a returned record carries it: 354 bytes.
Rec dbfe() { return Rec(354).put(0, "DBFEDSRA020 ABSENDERNUMMER ungueltig"); }

TEST(AagDsko, ValidRecord) {
  const CheckResult r = run_dsko(aag_dsko());
  EXPECT_EQ(r.codes, Codes());
  EXPECT_TRUE(r.buffer_untouched);
  EXPECT_EQ(r.length, 415);
}

TEST(AagDsko, FieldRulesInOrder) {
  const Rec v02 = aag_dsko().put(39, "02").put(41, "20121201080000000000").put(410, "JK");
  const std::vector<Case> cases = {
      {"KENNUNG", with(aag_dsko(), 0, "DSKX"), 58, kAagDate, {"DSKOv01"}},
      {"SenderKind of another procedure", aag_dsko(), 3, kAagDate, {"DSKO004"}},
      {"VERFAHREN", with(aag_dsko(), 4, "DEUEV"), 58, kAagDate, {"DSKOv05"}},
      {"sender not the header's", with(aag_dsko(), 9, "12345671"), 58, kAagDate, {"DSKOv15"}},
      {"receiver unreadable", with(aag_dsko(), 24, "1234567X"), 58, kAagDate, {"DSKOv20"}},
      {"receiver's check digit", with(aag_dsko(), 24, "12345678"), 58, kAagDate, {"DSKOv20"}},
      {"receiver's blanks", with(aag_dsko(), 32, "X"), 58, kAagDate, {"DSKOv20"}},
      {"version not numeric", with(aag_dsko(), 39, "0X"), 58, kAagDate, {"DSKO040", "DSKO620", "DSKO630"}},
      {"version 04 before 2016", with(aag_dsko(), 41, "20151201080000000000"), 58, "20151231120000", {"DSKO042"}},
      {"version 02 after 20160331", with(v02, 41, "20160401080000000000"), 58, "20160401120000", {"DSKO042"}},
      {"version 02 up to 20160331", with(v02, 410, "JP"), 58, "20160331120000", {}},
      {"version 03", with(v02, 39, "03"), 58, "20121231120000", {"DSKO042"}},
      // From version 04 on, bytes 410-411 are blank whatever the version.
      {"version 05", with(aag_dsko(), 39, "05"), 58, kAagDate, {"DSKO042"}},
      {"creation not numeric", with(aag_dsko(), 41, "2017020108000000000X"), 58, kAagDate, {"DSKO050"}},
      {"creation date", with(aag_dsko(), 41, "20170230080000000000"), 58, kAagDate, {"DSKO052"}},
      {"creation in the future", with(aag_dsko(), 41, "20170216080000000000"), 58, kAagDate, {"DSKO054"}},
      {"creation time", with(aag_dsko(), 41, "20170201250000000000"), 58, kAagDate, {"DSKO056"}},
      {"creation later today", with(aag_dsko(), 41, "20170215120001000000"), 58, kAagDate, {"DSKO054"}},
      {"FEHLER-KENNZ not a digit", with(aag_dsko(), 61, "X"), 58, kAagDate, {"DSKO060"}},
      {"FEHLER-ANZAHL not a digit", with(aag_dsko(), 62, "X"), 58, kAagDate, {"DSKO070"}},
      {"FEHLER-ANZAHL without FEHLER-KENNZ", with(aag_dsko(), 62, "1"), 58, kAagDate, {"DSKO072"}},
      // FEHLER-KENNZ announces DBFE blocks: a record of 415 bytes then ends.
      {"FEHLER-KENNZ without FEHLER-ANZAHL", with(aag_dsko(), 61, "1"), 58, kAagDate, {"DSKOv50", "DSKO910"}},
      {"ABSNER", with(aag_dsko(), 63, "12345678"), 58, kAagDate, {"DSKOv80"}},
      {"ABSNER and its blanks", with(aag_dsko(), 63, "1234567X").put(71, "X"), 58, kAagDate,
       {"DSKOv80", "DSKOv80"}},
      {"NAME1-ABSENDER", with(aag_dsko(), 93, std::string(30, ' ')), 58, kAagDate, {"DSKO500"}},
      {"PLZ-BETRIEB", with(aag_dsko(), 183, "     "), 58, kAagDate, {"DSKO530"}},
      {"ORT-BETRIEB", with(aag_dsko(), 193, "      "), 58, kAagDate, {"DSKO540"}},
      {"ANREDE-ANSPRECHPARTNER", with(aag_dsko(), 269, "F"), 58, kAagDate, {"DSKO570"}},
      {"NAME-ANSPRECHPARTNER", with(aag_dsko(), 270, std::string(30, ' ')), 58, kAagDate, {"DSKO580"}},
      {"TELEFON-ANSPRECHPARTNER", with(aag_dsko(), 300, std::string(20, ' ')), 58, kAagDate, {"DSKO590"}},
      {"e-mail blank", with(aag_dsko(), 340, std::string(70, ' ')), 58, kAagDate, {"DSKO605"}},
      {"e-mail without its at sign", with(aag_dsko(), 340, "aag.kasse-muster.de"), 58, kAagDate, {"DSKO612"}},
      {"bytes 410-411 of version 04", with(aag_dsko(), 411, "K"), 58, kAagDate, {"DSKO900"}},
      {"reserve", with(aag_dsko(), 412, "X"), 58, kAagDate, {"DSKO900"}},
      {"VER-BESTAETIGUNG", with(v02, 410, "X"), 58, "20121231120000", {"DSKO620"}},
      {"KENNZ-FEHLRUECK", with(v02, 411, "X"), 58, "20121231120000", {"DSKO630"}},
      {"KENNZ-FEHLRUECK J before 2013", with(v02, 411, "J"), 58, "20121231120000", {}},
      {"KENNZ-FEHLRUECK J from 2013", with(v02, 411, "J"), 58, "20130101120000", {"DSKO630"}},
      {"KENNZ-FEHLRUECK N from 2013", with(v02, 411, "N"), 58, "20130101120000", {"DSKO630"}},
  };
  expect_codes(cases, [](const Case& c) { return run_dsko(c.fixed, c.kind, c.date.c_str()).codes; });
}

TEST(AagDsko, TheTwoWordingsOfDsko630) {
  const Rec v02 = aag_dsko().put(39, "02").put(41, "20121201080000000000").put(410, "JJ");
  EXPECT_EQ(run_dsko(v02, 58, "20130101120000").texts,
            std::vector<std::string>({"DSKO630 Das Kennzeichen Fehlerrueckmeldung darf nur K sein."}));
}

// An employer's record (AGAAG) carries no error flag; a refused digit of
// FEHLER-KENNZ keeps its value, so the DBFE blocks must follow all the same.
TEST(AagDsko, EmployerWithFehlerKennz5) {
  const Rec rec = aag_dsko().put(61, "51");
  CheckResult r = run_dsko(Rec(rec).append(dbfe()), 57, kAagDate, TVR_FLAG_LONG);
  EXPECT_EQ(r.codes, Codes({"DSKO062", "DSKOe40"}));
  EXPECT_EQ(r.length, 415 + 354);
  r = run_dsko(rec, 57);
  EXPECT_EQ(r.codes, Codes({"DSKO062", "DSKOe40", "DSKO910"}));
}

// DBFE blocks of 354 bytes follow the 415 bytes of a returned record (which
// comes with RecordFlags 2); the length argument grows by 354 per block, and a
// missing one ends the check.
TEST(AagDsko, DbfeBlocksAre354BytesWide) {
  const Rec flagged = aag_dsko().put(61, "12");
  const int returned = TVR_FLAG_LONG;
  CheckResult r = run_dsko(Rec(flagged).append(dbfe()).append(dbfe()), 58, kAagDate, returned);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, 415 + 2 * 354);
  r = run_dsko(Rec(flagged).append(dbfe()).append(Rec(76).put(0, "DBFE")), 58, kAagDate, returned);
  EXPECT_EQ(r.codes, Codes({"DBFE910"}));
  r = run_dsko(Rec(flagged).append(dbfe()), 58, kAagDate, returned);
  EXPECT_EQ(r.codes, Codes({"DSKO910"}));
  EXPECT_EQ(r.length, 415 + 354);
  r = run_dsko(Rec(flagged).append(dbfe()).append(Rec(354).put(0, "DBXX")), 58, kAagDate, returned);
  EXPECT_EQ(r.codes, Codes({"DSKO910"}));
  // Surplus bytes after the blocks only with RecordFlags 2, and only blanks.
  EXPECT_EQ(run_dsko(Rec(aag_dsko()).append("  ")).codes, Codes({"DSKO910"}));
  EXPECT_EQ(run_dsko(Rec(aag_dsko()).append("  "), 58, kAagDate, TVR_FLAG_LONG).codes, Codes());
}

TEST(AagDsko, LengthRules) {
  // A version-03 record of 400 bytes with RecordFlags 1: the version is
  // refused, and the older versions need 412 bytes.
  CheckResult r = run_dsko(aag_dsko().put(39, "03").resize(400), 58, kAagDate, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSKO042", "DSKO910"}));
  EXPECT_EQ(r.length, 415);
  // Version 04 may be shortened down to 341 bytes (the e-mail address then
  // reads as its first character and blanks).
  EXPECT_EQ(run_dsko(aag_dsko().resize(341), 58, kAagDate, TVR_FLAG_SHORT).codes, Codes({"DSKO612"}));
  EXPECT_EQ(run_dsko(aag_dsko().resize(340), 58, kAagDate, TVR_FLAG_SHORT).codes, Codes({"DSKO910"}));
  EXPECT_EQ(run_dsko(aag_dsko().resize(414)).codes, Codes({"DSKO910"}));
  // A negative length: the length error, nothing written back.
  r = run_dsko(aag_dsko(), 58, kAagDate, 0, -415);
  EXPECT_EQ(r.codes, Codes({"DSKO910"}));
  EXPECT_EQ(r.length, -415);
}

// In test mode an employer's record goes to a test acceptance office, a
// health insurer's to a test establishment number; the test also runs after
// a failed number test.
TEST(AagDsko, TestMode) {
  const auto codes = [](const char* sender, const char* receiver, int kind) {
    return run_dsko(aag_dsko().put(9, sender).put(24, receiver), kind, kAagDate, TVR_FLAG_TEST).codes;
  };
  EXPECT_EQ(only(codes("66667777", "99300001", 57), {"DSKOv20"}), Codes());
  EXPECT_EQ(only(codes("66667777", "12345671", 57), {"DSKOv20"}), Codes({"DSKOv20"}));
  EXPECT_EQ(only(codes("66667777", "12345678", 57), {"DSKOv20"}), Codes({"DSKOv20", "DSKOv20"}));
  EXPECT_EQ(only(codes("66667777", "99300502", 58), {"DSKOv20"}), Codes());
  EXPECT_EQ(only(codes("66667777", "12345671", 58), {"DSKOv20"}), Codes({"DSKOv20"}));
}

}  // namespace
}  // namespace tvr::testkit

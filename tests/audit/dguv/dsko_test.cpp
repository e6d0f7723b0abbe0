// The DGUV communication record through its export.
#include <gtest/gtest.h>

#include <string>

#include "audit/dguv/dguv.h"
#include "audit/dguv/frame_cases.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

constexpr const char* kEmployer = kDguvEmployer;
constexpr const char* kDataCentre = kDguvDataCentre;

// Defaults to SenderKind 77, the UNUVL employer's file, which most cases here assume.
Options at(const char* timestamp, int flags = 0, int sender_kind = 77) {
  return dguv_options(timestamp, flags, sender_kind);
}

// ---- DSKO ------------------------------------------------------------------------------

// A communication record's codes, its length written back checked on the way.
Codes dsko_codes(const Rec& rec, int kind, const char* timestamp, int flags = 0, int length = 415) {
  // Every call also expects the length written back, 415 unless a case with DBFE blocks passes its
  // own.
  const CheckResult r = run_check(tvr_dtval_dguv_dsko, rec, at(timestamp, flags, kind));
  EXPECT_EQ(r.length, length);
  return r.codes;
}

// Each employer names its own procedure; the data centre and a file of no
// DGUV marker may name either. Any other word is no DGUV procedure.
TEST(DguvDsko, ProcedureBySenderKind) {
  // SenderKind 77 may name only UVELN and 75 only UVSDD (DSKOV10 otherwise), while 76 and 0 accept
  // both; a word that is no DGUV procedure gives DSKO004 whatever the kind.
  const struct {
    int kind;
    const char* verfahren;
    Codes codes;
  } cases[] = {
      {77, "UVELN", {}},          {77, "UVSDD", {"DSKOV10"}}, {77, "DEUEV", {"DSKO004"}},
      {75, "UVSDD", {}},          {75, "UVELN", {"DSKOV10"}}, {75, "uvsdd", {"DSKO004"}},
      {76, "UVELN", {}},          {76, "UVSDD", {}},          {76, "LEIST", {"DSKO004"}},
      {0, "UVELN", {}},           {0, "UVSDD", {}},           {0, "     ", {"DSKO004"}},
      // Every SenderKind may send the record, another procedure's as well.
      {3, "UVELN", {}},
  };
  for (const auto& c : cases) {
    // Under SenderKind 76 the record runs from the data centre to the employer, the direction of
    // the UVTUN answers.
    const Rec rec = c.kind == 76 ? dguv_dsko(c.verfahren, kDataCentre, kEmployer) : dguv_dsko(c.verfahren);
    EXPECT_EQ(dsko_codes(rec, c.kind, kDguvDate), c.codes) << c.kind << " " << c.verfahren;
  }
}

TEST(DguvDsko, FieldRulesInOrder) {
  const Rec dsko = dguv_dsko();
  // The last two cases spoil nine fields at once, and their codes come out in field order, one for
  // each field. In the tail case FEHLER-KENNZ 1 with FEHLER-ANZAHL 0 opens with DSKOV50.
  const std::vector<Case> cases = {
      {"KENNUNG", with(dsko, 0, "DSKX"), 77, kDguvDate, {"DSKO001"}},
      {"sender against the header", with(dsko, 9, "29999991"), 77, kDguvDate, {"DSKOV15"}},
      {"receiver unreadable", with(dsko, 24, "9578333X"), 77, kDguvDate, {"DSKOV20"}},
      {"receiver check digit", with(dsko, 24, "95783332"), 77, kDguvDate, {"DSKOV20"}},
      {"receiver's blanks", with(dsko, 32, "X"), 77, kDguvDate, {"DSKOV20"}},
      {"receiver and its blanks", with(dsko, 24, "9578333X").put(38, "X"), 77, kDguvDate, {"DSKOV20", "DSKOV20"}},
      // Outside test mode any valid number: the data centre is the header's rule.
      {"receiver another valid number", with(dsko, 24, "47110002"), 77, kDguvDate, {}},
      {"version not numeric", with(dsko, 39, "0A"), 77, kDguvDate, {"DSKO040"}},
      {"version 02", with(dsko, 39, "02"), 77, kDguvDate, {"DSKO042"}},
      {"creation not numeric", with(dsko, 41, "2019060108000000000A"), 77, kDguvDate, {"DSKO050"}},
      {"creation no date", with(dsko, 41, "20190631080000000000"), 77, kDguvDate, {"DSKO052"}},
      {"creation in the future", with(dsko, 41, "20190616080000000000"), 77, kDguvDate, {"DSKO054"}},
      {"creation later the same day", with(dsko, 41, "20190615120001000000"), 77, kDguvDate, {"DSKO054"}},
      {"creation the same second", with(dsko, 41, "20190615120000999999"), 77, kDguvDate, {}},
      {"creation time", with(dsko, 41, "20190601250000000000"), 77, kDguvDate, {"DSKO056"}},
      // No rule of 2008 and 2009 on old creation dates.
      {"creation in 2008", with(dsko, 41, "20080601080000000000"), 77, kDguvDate, {}},
      {"FEHLER-KENNZ not a digit", with(dsko, 61, "X0"), 77, kDguvDate, {"DSKO060"}},
      {"FEHLER-KENNZ 2", with(dsko, 61, "20"), 77, kDguvDate, {"DSKO062"}},
      {"FEHLER-ANZAHL not a digit", with(dsko, 61, "0X"), 77, kDguvDate, {"DSKO070"}},
      {"FEHLER-ANZAHL without FEHLER-KENNZ", with(dsko, 61, "01"), 77, kDguvDate, {"DSKO072"}},
      // FEHLER-KENNZ 2 counts as 0 for FEHLER-ANZAHL.
      {"FEHLER-KENNZ 9 with FEHLER-ANZAHL 1", with(dsko, 61, "91"), 77, kDguvDate, {"DSKO062", "DSKO072"}},
      {"ABSNER", with(dsko, 63, "12345678"), 77, kDguvDate, {"DSKOV80"}},
      {"ABSNER's blanks", with(dsko, 77, "X"), 77, kDguvDate, {"DSKOV80"}},
      {"ABSNER and its blanks", with(dsko, 63, "1234567X").put(71, "X"), 77, kDguvDate, {"DSKOV80", "DSKOV80"}},
      {"PRODUKT-IDENTIFIER", with(dsko, 78, "       "), 77, kDguvDate, {"DSKO082"}},
      {"MODIFIKATIONS-IDENTIFIER", with(dsko, 85, "        "), 77, kDguvDate, {"DSKO084"}},
      {"one character of each identifier", with(dsko, 78, "      X       Y"), 77, kDguvDate, {}},
      {"NAME1-ABSENDER", with(dsko, 93, std::string(30, ' ')), 77, kDguvDate, {"DSKO500"}},
      {"PLZ-BETRIEB", with(dsko, 183, "     "), 77, kDguvDate, {"DSKO530"}},
      {"ORT-BETRIEB", with(dsko, 193, "      "), 77, kDguvDate, {"DSKO540"}},
      {"ANREDE-ANSPRECHPARTNER", with(dsko, 269, "F"), 77, kDguvDate, {"DSKO570"}},
      {"NAME-ANSPRECHPARTNER", with(dsko, 270, std::string(30, ' ')), 77, kDguvDate, {"DSKO580"}},
      {"TELEFON-ANSPRECHPARTNER", with(dsko, 300, std::string(20, ' ')), 77, kDguvDate, {"DSKO590"}},
      {"EMAIL blank", with(dsko, 340, std::string(70, ' ')), 77, kDguvDate, {"DSKO605"}},
      {"EMAIL characters", with(dsko, 340, "lohn musterfirma.de"), 77, kDguvDate, {"DSKO610"}},
      {"EMAIL at sign", with(dsko, 340, "lohn.musterfirma.de"), 77, kDguvDate, {"DSKO612"}},
      // Bytes 410-414 are one reserve, tested once.
      {"byte 410", with(dsko, 410, "J"), 77, kDguvDate, {"DSKO900"}},
      {"byte 411", with(dsko, 411, "K"), 77, kDguvDate, {"DSKO900"}},
      {"bytes 410 and 413", with(dsko, 410, "J").put(413, "X"), 77, kDguvDate, {"DSKO900"}},
      {"byte 414", with(dsko, 414, "X"), 77, kDguvDate, {"DSKO900"}},
      {"in order, head",
       with(dsko, 0, "DSKX").put(4, "UVSDD").put(9, "29999991").put(24, "9578333X").put(39, "0A")
           .put(41, "2019060108000000000A").put(61, "XX").put(63, "12345678"),
       77, kDguvDate,
       {"DSKO001", "DSKOV10", "DSKOV15", "DSKOV20", "DSKO040", "DSKO050", "DSKO060", "DSKO070", "DSKOV80"}},
      {"in order, tail",
       with(dsko, 61, "10").put(78, std::string(15, ' ')).put(93, std::string(30, ' ')).put(183, "          ")
           .put(193, std::string(34, ' ')).put(269, "X").put(270, std::string(30, ' ')).put(410, "X"),
       77, kDguvDate,
       {"DSKOV50", "DSKO082", "DSKO084", "DSKO500", "DSKO530", "DSKO540", "DSKO570", "DSKO580", "DSKO900"}},
  };
  // Each case supplies the record, the SenderKind and the check timestamp; dsko_codes also expects
  // the 415-byte length.
  expect_codes(cases, [](const Case& c) { return dsko_codes(c.fixed, c.kind, c.date.c_str()); });
}

TEST(DguvDsko, ANumbers) {
  // The receiver is an A number, checked with the data centre as sender under SenderKind 76.
  const Rec dsko = dguv_dsko("UVELN", kDataCentre, "A1234564");
  const std::vector<Case> cases = {
      {"receiver's A number", dsko, 76, "20180101120000", {}},
      {"receiver's refused A number", with(dsko, 24, "A1234567"), 76, "20180101120000", {"DSKOV20"}},
      {"receiver's A number before 2018", dsko, 76, "20171231120000", {"DSKOV20"}},
      {"ABSNER's A number", with(dsko, 63, "A1234564"), 76, "20180101120000", {}},
      {"ABSNER's refused A number", with(dsko, 63, "A1234567"), 76, "20180101120000", {"DSKOV80"}},
  };
  expect_codes(cases, [](const Case& c) {
    Rec rec = c.fixed;
    // The date's first eight characters are written into DATUM-ERSTELLUNG so creation never lies
    // after the check: for "20171231120000" the record reads 20171231 at 08:00, before the check
    // at 12:00 that day, and only the A-number rule can differ.
    return dsko_codes(rec.put(41, c.date.substr(0, 8)), c.kind, c.date.c_str());
  });
}

TEST(DguvDsko, TestModeReceiver) {
  // Employers may send to a test office but not to a test number, and the data centre the reverse;
  // a receiver whose check digit fails gets DSKOV20 twice, once from the number and once from the
  // test-mode rule.
  const std::vector<Case> cases = {
      {"wage statement to a test office", dguv_dsko("UVELN", "99300502", "99300001"), 77, kDguvDate, {}},
      {"master-data request to the data centre", dguv_dsko("UVSDD", "99300502", kDataCentre), 75, kDguvDate, {}},
      {"employer to a test number", dguv_dsko("UVELN", "99300502", "99300502"), 77, kDguvDate, {"DSKOV20"}},
      {"data centre to a test number", dguv_dsko("UVELN", kDataCentre, "99300502"), 76, kDguvDate, {}},
      {"data centre to a test office", dguv_dsko("UVELN", kDataCentre, "99300222"), 76, kDguvDate, {"DSKOV20"}},
      // SenderKind 0 takes no test-mode number test.
      {"no DGUV marker", dguv_dsko("UVELN", kEmployer, "47110002"), 0, kDguvDate, {}},
      // The test-mode rule follows the number's own verdict.
      {"employer's wrong check digit", dguv_dsko("UVELN", "99300502", "99300002"), 77, kDguvDate,
       {"DSKOV20", "DSKOV20"}},
  };
  expect_codes(cases, [](const Case& c) {
    Options o = at(c.date.c_str(), TVR_FLAG_TEST, c.kind);
    // Each case runs in test mode with its own SenderKind and the summary cleared, so the expected
    // codes hold no DSKOV15 for a sender such as 99300502.
    o.summary = nullptr;
    return run_check(tvr_dtval_dguv_dsko, c.fixed, o).codes;
  });
}

TEST(DguvDsko, LengthRules) {
  const Rec dsko = dguv_dsko();
  // Shortened down to 341 bytes with RecordFlags 1, the missing tail read as blanks.
  EXPECT_EQ(dsko_codes(Rec(dsko).resize(400), 77, kDguvDate, TVR_FLAG_SHORT), Codes());
  // Cut to 341 bytes, EMAIL keeps only its first byte "l" and blanks, so only the missing at sign
  // is reported (DSKO612); at 340 bytes EMAIL is gone entirely and the length itself fails.
  EXPECT_EQ(dsko_codes(Rec(dsko).resize(341), 77, kDguvDate, TVR_FLAG_SHORT), Codes({"DSKO612"}));
  EXPECT_EQ(dsko_codes(Rec(dsko).resize(340), 77, kDguvDate, TVR_FLAG_SHORT), Codes({"DSKO910"}));
  // Without RecordFlags 1 any shortened record is the length error.
  EXPECT_EQ(dsko_codes(Rec(dsko).resize(400), 77, kDguvDate), Codes({"DSKO910"}));
  // A version other than 04 needs no more bytes.
  EXPECT_EQ(dsko_codes(with(dsko, 39, "02").resize(400), 77, kDguvDate, TVR_FLAG_SHORT), Codes({"DSKO042"}));
  // Under a version other than 04, a record of 411 bytes still reaches the reserve byte 410, so
  // only DSKO900 is reported.
  EXPECT_EQ(dsko_codes(with(dsko, 410, "J").resize(411), 77, kDguvDate, TVR_FLAG_SHORT), Codes({"DSKO900"}));
  // Longer: RecordFlags 2 and blanks.
  EXPECT_EQ(dsko_codes(with(dsko, 415, " "), 77, kDguvDate), Codes({"DSKO910"}));
  // One blank byte behind the record is accepted only under RecordFlags 2; a byte that is not
  // blank is refused even then.
  EXPECT_EQ(dsko_codes(with(dsko, 415, " "), 77, kDguvDate, TVR_FLAG_LONG), Codes());
  EXPECT_EQ(dsko_codes(with(dsko, 415, "X"), 77, kDguvDate, TVR_FLAG_LONG), Codes({"DSKO910"}));
  // A negative length: the length error, 415 written back.
  Options o = at(kDguvDate);
  // A negative length is refused, and 415 is written back.
  o.length = -1;
  const CheckResult r = run_check(tvr_dtval_dguv_dsko, dsko, o);
  EXPECT_EQ(r.codes, Codes({"DSKO910"}));
  EXPECT_EQ(r.length, 415);
}

TEST(DguvDsko, ReturnedRecordWithDbfeBlocks) {
  const Rec dbfe = Rec(76).put(0, "DBFEDSKO052 DATUM-ERSTELLUNG: Datum ungueltig");
  // FEHLER-KENNZ 1 with FEHLER-ANZAHL 2 announces two DBFE blocks, so the record is 415 + 2 x 76 =
  // 567 bytes.
  const Rec returned = dguv_dsko("UVELN", kDataCentre, kEmployer).put(61, "12").append(dbfe).append(dbfe);
  ASSERT_EQ(returned.size(), 567);
  EXPECT_EQ(dsko_codes(returned, 76, kDguvDate, TVR_FLAG_LONG, 567), Codes());
  // DBFE blocks make the record longer: they need RecordFlags 2.
  EXPECT_EQ(dsko_codes(returned, 76, kDguvDate), Codes({"DSKO910"}));
  // One block short, a block that is not a DBFE, nothing behind the record.
  EXPECT_EQ(dsko_codes(Rec(returned).resize(491), 76, kDguvDate, TVR_FLAG_LONG, 491), Codes({"DSKO910"}));
  // With the second block no DBFE, the walk stops after the first, and 415 + 76 = 491 is written
  // back.
  EXPECT_EQ(dsko_codes(Rec(returned).put(491, "DBXX"), 76, kDguvDate, TVR_FLAG_LONG, 491), Codes({"DSKO910"}));
  // Without the announced blocks, the 415-byte record alone is the length error.
  EXPECT_EQ(dsko_codes(Rec(returned).resize(415), 76, kDguvDate), Codes({"DSKO910"}));
  // FEHLER-KENNZ 2 counts as 0: no DBFE block is walked, the blocks are a surplus.
  EXPECT_EQ(dsko_codes(Rec(returned).put(61, "22"), 76, kDguvDate, TVR_FLAG_LONG),
            Codes({"DSKO062", "DSKO072", "DSKO910"}));
  // The DBFE check with DGUV's codes: a wrong identifier, a block one byte short.
  EXPECT_EQ(dsko_codes(Rec(returned).resize(566), 76, kDguvDate, TVR_FLAG_LONG, 567),
            Codes({"DBFE910"}));
  // A DBFE whose identifier is wrong, checked directly with the remaining byte count supplied by
  // each call.
  const Rec wrong = Rec(76).put(0, "DBFXDSKO052");
  const auto dbfe_texts = [&](int remaining) {
    return run_block_with([&](CheckState& st) { return dguv::check_dguv_dbfe(st, wrong.data(), remaining); },
                          dguv::kMessages)
        .texts;
  };
  EXPECT_EQ(dbfe_texts(76), std::vector<std::string>({"DBFE001 KENNUNG ungleich DBFE"}));
  // With 75 bytes left only the length text comes out: a block that is too short is not also
  // checked for its identifier.
  EXPECT_EQ(dbfe_texts(75), std::vector<std::string>({"DBFE910 Gesamtlaenge DBFE falsch"}));
}

}  // namespace
}  // namespace tvr::testkit

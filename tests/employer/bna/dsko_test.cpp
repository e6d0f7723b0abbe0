// The BNA communication record (DSKO) through its export: one form for both
// generations, an employer's (SenderKind 48) alone.
#include <gtest/gtest.h>

#include <string>

#include "employer/bna/bna.h"
#include "employer/bna/bw02_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

const std::string kSummary = bna_old_vosz().at(4, 49);

// The communication record of version 04 (from 2016) created on 01.06.2019.
Rec dsko_v04() { return with(bna_dsko(), 39, "0420190601080000000000").put(410, "  "); }

// A communication record's codes, with the header's summary or without
// (null), its length written back checked on the way.
Codes dsko_codes(const Rec& rec, int kind, const std::string& timestamp, int flags = 0,
                 const char* summary = kSummary.c_str(), int length = 415) {
  Options o;
  o.timestamp = timestamp.c_str();
  o.flags = flags;
  o.sender_kind = kind;
  o.summary = summary;
  const CheckResult r = run_check(tvr_dtval_bna_dsko, rec, o);
  EXPECT_EQ(r.length, length);
  return r.codes;
}

TEST(BnaDsko, ValidRecords) {
  EXPECT_EQ(dsko_codes(bna_dsko(), 48, kBnaDate), Codes());
  EXPECT_EQ(dsko_codes(bna_dsko(), 48, kBnaDate, 0, nullptr), Codes());
  EXPECT_EQ(dsko_codes(dsko_v04(), 48, "20190615120000"), Codes());
}

TEST(BnaDsko, FieldRulesInOrder) {
  const Rec d = bna_dsko();
  const std::vector<Case> cases = {
      {"KENNUNG", with(d, 0, "DSKX"), 48, kBnaDate, {"DSKOv01"}},
      // Only the employer's file may send one; a KVTAG file (59) too records DSKO004,
      // and the other fields are still checked.
      {"SenderKind 0", d, 0, kBnaDate, {"DSKO004"}},
      {"SenderKind 59", with(d, 61, "X"), 59, kBnaDate, {"DSKO004", "DSKO060"}},
      {"VERFAHREN", with(d, 4, "DEUEV"), 48, kBnaDate, {"DSKOv05"}},
      // With a summary the sender is only compared with it.
      {"sender against the header", with(d, 9, "29999991"), 48, kBnaDate, {"DSKOv15"}},
      {"invalid sender against the header", with(d, 9, "12345678"), 48, kBnaDate, {"DSKOv15"}},
      {"receiver check digit", with(d, 24, "66667778"), 48, kBnaDate, {"DSKOv20"}},
      {"receiver unreadable", with(d, 24, "6666777X"), 48, kBnaDate, {"DSKOv20"}},
      {"receiver's blanks", with(d, 32, "X"), 48, kBnaDate, {"DSKOv20"}},
      {"receiver and its blanks", with(d, 24, "6666777X").put(38, "X"), 48, kBnaDate, {"DSKOv20", "DSKOv20"}},
      {"receiver no acceptance office", with(d, 24, "47110002"), 48, kBnaDate, {}},
      {"version not numeric", with(d, 39, "0A"), 48, kBnaDate, {"DSKO040"}},
      {"version 04 before 2016", with(d, 39, "04").put(410, "  "), 48, kBnaDate, {"DSKO042"}},
      {"version 05", with(d, 39, "05").put(410, "  "), 48, kBnaDate, {"DSKO042"}},
      {"version 03", with(d, 39, "03"), 48, kBnaDate, {"DSKO042"}},
      {"creation not numeric", with(d, 41, "2011060108000000000X"), 48, kBnaDate, {"DSKO050"}},
      // The time is tested after a bad date as well.
      {"creation no date, no time", with(d, 41, "20110631250000000000"), 48, kBnaDate, {"DSKO052", "DSKO056"}},
      {"creation in the future", with(d, 41, "20110616080000000000"), 48, kBnaDate, {"DSKO054"}},
      {"creation later the same day", with(d, 41, "20110615120001000000"), 48, kBnaDate, {"DSKO054"}},
      {"creation the same second", with(d, 41, "20110615120000999999"), 48, kBnaDate, {}},
      {"creation time", with(d, 41, "20110601240000000000"), 48, kBnaDate, {"DSKO056"}},
      {"FEHLER-KENNZ not a digit", with(d, 61, "X"), 48, kBnaDate, {"DSKO060"}},
      {"FEHLER-ANZAHL not a digit", with(d, 62, "X"), 48, kBnaDate, {"DSKO070"}},
      {"FEHLER-ANZAHL without FEHLER-KENNZ", with(d, 62, "1"), 48, kBnaDate, {"DSKO072"}},
      // A digit other than 0 keeps its value: the record must then carry DBFE blocks.
      {"FEHLER-KENNZ 1 without FEHLER-ANZAHL", with(d, 61, "10"), 48, kBnaDate, {"DSKO062", "DSKOv50", "DSKO910"}},
      {"FEHLER-KENNZ 2 not a digit after it", with(d, 61, "2X"), 48, kBnaDate, {"DSKO062", "DSKO070", "DSKO910"}},
      {"ABSNER check digit", with(d, 63, "12345678"), 48, kBnaDate, {"DSKOv80"}},
      {"ABSNER's blanks", with(d, 77, "X"), 48, kBnaDate, {"DSKOv80"}},
      {"ABSNER another valid number", with(d, 63, "47110002"), 48, kBnaDate, {}},
      {"NAME1-ABSENDER", with(d, 93, std::string(30, ' ')), 48, kBnaDate, {"DSKO500"}},
      {"PLZ-BETRIEB", with(d, 183, "     "), 48, kBnaDate, {"DSKO530"}},
      {"ORT-BETRIEB", with(d, 193, "      "), 48, kBnaDate, {"DSKO540"}},
      {"ANREDE-ANSPRECHPARTNER", with(d, 269, "F"), 48, kBnaDate, {"DSKO570"}},
      {"NAME-ANSPRECHPARTNER", with(d, 270, std::string(30, ' ')), 48, kBnaDate, {"DSKO580"}},
      {"TELEFON-ANSPRECHPARTNER", with(d, 300, std::string(20, ' ')), 48, kBnaDate, {"DSKO590"}},
      {"EMAIL blank", with(d, 340, std::string(70, ' ')), 48, kBnaDate, {"DSKO605"}},
      {"EMAIL characters", with(d, 340, "lohn musterfirma.de"), 48, kBnaDate, {"DSKO610"}},
      {"EMAIL at sign", with(d, 340, "lohn.musterfirma.de"), 48, kBnaDate, {"DSKO612"}},
      {"VER-BESTAETIGUNG", with(d, 410, "X"), 48, kBnaDate, {"DSKO620"}},
      {"RESERVE", with(d, 414, "X"), 48, kBnaDate, {"DSKO900"}},
      {"version 04, bytes 410-411", with(dsko_v04(), 411, "J"), 48, "20190615120000", {"DSKO900"}},
  };
  expect_codes(cases, [](const Case& c) { return dsko_codes(c.fixed, c.kind, c.date); });
}

// Without a summary the sender is tested as a number: A numbers from 2018, in
// test mode the employer's test number and KVTAG's test office.
TEST(BnaDsko, SenderWithoutSummary) {
  const std::vector<Case> cases = {
      {"check digit", with(bna_dsko(), 9, "12345678"), 48, kBnaDate, {"DSKOv15"}},
      {"unreadable", with(bna_dsko(), 9, "1234567X"), 48, kBnaDate, {"DSKOv15"}},
      {"blanks", with(bna_dsko(), 23, "X"), 48, kBnaDate, {"DSKOv15"}},
      {"A number before 2018", with(dsko_v04(), 9, "A1234564").put(41, "20171201"), 48, "20171231120000",
       {"DSKOv15"}},
      {"A number", with(dsko_v04(), 9, "A1234564").put(41, "20180101"), 48, "20180101120000", {}},
      {"refused A number", with(dsko_v04(), 9, "A1234567").put(41, "20180101"), 48, "20180101120000",
       {"DSKOv15"}},
  };
  expect_codes(cases, [](const Case& c) { return dsko_codes(c.fixed, c.kind, c.date, 0, nullptr); });
}

TEST(BnaDsko, TestMode) {
  const Rec employer = with(bna_dsko(), 9, "99300502").put(24, "99300222");
  const Rec kvtag = with(bna_dsko(), 9, "99300001").put(24, "99300502");
  const std::vector<Case> cases = {
      {"employer", employer, 48, kBnaDate, {}},
      {"employer's real number", with(employer, 9, "12345671"), 48, kBnaDate, {"DSKOv15"}},
      {"employer to the other test office", with(employer, 24, "99300001"), 48, kBnaDate, {}},
      // Any other receiver, a test establishment number included.
      {"employer to a test number", with(employer, 24, "99300502"), 48, kBnaDate, {"DSKOv20"}},
      {"employer to a real office", with(employer, 24, "66667777"), 48, kBnaDate, {"DSKOv20"}},
      // KVTAG's rules still apply, after its DSKO004.
      {"KVTAG", kvtag, 59, kBnaDate, {"DSKO004"}},
      {"KVTAG's sender", with(kvtag, 9, "99300502"), 59, kBnaDate, {"DSKO004", "DSKOv15"}},
      {"KVTAG's receiver", with(kvtag, 24, "99300222"), 59, kBnaDate, {"DSKO004", "DSKOv20"}},
  };
  expect_codes(cases, [](const Case& c) { return dsko_codes(c.fixed, c.kind, c.date, TVR_FLAG_TEST, nullptr); });
}

// The rules that switch on a processing date, on both sides of it.
TEST(BnaDsko, DateSwitches) {
  const auto dated = [](const char* version, const char* date) {
    return with(bna_dsko(), 39, version).put(41, std::string(date, 8));
  };
  const std::vector<Case> cases = {
      {"version 02 until March 2016", dated("02", "20160331"), 48, "20160331120000", {}},
      {"version 02 after March 2016", dated("02", "20160401"), 48, "20160401120000", {"DSKO042"}},
      {"version 04 from 2016", dated("04", "20160101").put(410, "  "), 48, "20160101120000", {}},
      {"version 04 before 2016", dated("04", "20151231").put(410, "  "), 48, "20151231120000", {"DSKO042"}},
      // KENNZ-FEHLRUECK: K from 2012, N until 2012, J and P always.
      {"K before 2012", dated("02", "20111231").put(411, "K"), 48, "20111231120000", {"DSKO630"}},
      {"K from 2012", dated("02", "20120101").put(411, "K"), 48, "20120101120000", {}},
      {"N in 2012", dated("02", "20121231").put(411, "N"), 48, "20121231120000", {}},
      {"N from 2013", dated("02", "20130101").put(411, "N"), 48, "20130101120000", {"DSKO630"}},
      {"P", dated("02", "20110601").put(411, "P"), 48, kBnaDate, {}},
      {"X", dated("02", "20130101").put(411, "X"), 48, "20130101120000", {"DSKO630"}},
      // FEHLER-KENNZ of an employer: DSKOe40 besides from 2012.
      {"FEHLER-KENNZ 1 in 2011", dated("02", "20110601").put(61, "11"), 48, kBnaDate, {"DSKO062", "DSKO910"}},
      {"FEHLER-KENNZ 1 in 2012", dated("02", "20120101").put(61, "11"), 48, "20120101120000",
       {"DSKO062", "DSKOe40", "DSKO910"}},
      {"FEHLER-KENNZ 1 from KVTAG", dated("02", "20120101").put(61, "11"), 59, "20120101120000",
       {"DSKO004", "DSKO062", "DSKO910"}},
  };
  expect_codes(cases, [](const Case& c) { return dsko_codes(c.fixed, c.kind, c.date); });
  // The wordings of KENNZ-FEHLRUECK.
  Options o;
  o.timestamp = "20130101120000";
  o.sender_kind = 48;
  EXPECT_EQ(run_check(tvr_dtval_bna_dsko, dated("02", "20130101").put(411, "N"), o).texts,
            std::vector<std::string>({"DSKO630 KENNZ-FEHLRUECK ungleich J, oder K"}));
  EXPECT_EQ(run_check(tvr_dtval_bna_dsko, dated("02", "20130101").put(411, "X"), o).texts,
            std::vector<std::string>({"DSKO630 KENNZ-FEHLRUECK ungleich J, K und N"}));
}

TEST(BnaDsko, LengthRules) {
  // Shortened: the versions below 04 need 412 bytes, versions above 04 only the minimum.
  EXPECT_EQ(dsko_codes(Rec(bna_dsko()).resize(412), 48, kBnaDate, TVR_FLAG_SHORT), Codes());
  EXPECT_EQ(dsko_codes(Rec(bna_dsko()).resize(345), 48, kBnaDate, TVR_FLAG_SHORT), Codes({"DSKO910"}));
  // Version 05 goes on (its e-mail address cut at byte 345).
  EXPECT_EQ(dsko_codes(with(bna_dsko(), 39, "05").resize(345), 48, kBnaDate, TVR_FLAG_SHORT),
            Codes({"DSKO042", "DSKO612"}));
  EXPECT_EQ(dsko_codes(with(bna_dsko(), 39, "0A").resize(345), 48, kBnaDate, TVR_FLAG_SHORT),
            Codes({"DSKO040", "DSKO910"}));
  const Rec v02_april = with(bna_dsko(), 41, "20160401080000000000");
  EXPECT_EQ(dsko_codes(Rec(v02_april).resize(345), 48, "20160401120000", TVR_FLAG_SHORT),
            Codes({"DSKO042", "DSKO910"}));
  EXPECT_EQ(dsko_codes(Rec(dsko_v04()).resize(341), 48, "20190615120000", TVR_FLAG_SHORT), Codes({"DSKO612"}));
  EXPECT_EQ(dsko_codes(Rec(dsko_v04()).resize(340), 48, "20190615120000", TVR_FLAG_SHORT), Codes({"DSKO910"}));
  EXPECT_EQ(dsko_codes(Rec(bna_dsko()).resize(412), 48, kBnaDate), Codes({"DSKO910"}));
  // Longer: RecordFlags 2 and blanks.
  EXPECT_EQ(dsko_codes(Rec(bna_dsko()).put(415, " "), 48, kBnaDate), Codes({"DSKO910"}));
  EXPECT_EQ(dsko_codes(Rec(bna_dsko()).put(415, " "), 48, kBnaDate, TVR_FLAG_LONG), Codes());
  EXPECT_EQ(dsko_codes(Rec(bna_dsko()).put(415, "X"), 48, kBnaDate, TVR_FLAG_LONG), Codes({"DSKO910"}));
  // A negative length: the length error, nothing written back.
  Options o;
  o.timestamp = kBnaDate;
  o.sender_kind = 48;
  o.length = -1;
  const CheckResult r = run_check(tvr_dtval_bna_dsko, bna_dsko(), o);
  EXPECT_EQ(r.codes, Codes({"DSKO910"}));
  EXPECT_EQ(r.length, -1);
}

TEST(BnaDsko, ReturnedRecordWithDbfeBlocks) {
  const Rec dbfe = Rec(76).put(0, "DBFEDSKO052 DATUM-ERSTELLUNG Datum ungueltig");
  // An employer's record of version 02 on 20150101 with two DBFE blocks: 567 bytes.
  const Rec returned = with(bna_dsko(), 41, "20141201080000000000").put(61, "12").append(dbfe).append(dbfe);
  ASSERT_EQ(returned.size(), 567);
  EXPECT_EQ(dsko_codes(returned, 48, "20150101120000", TVR_FLAG_LONG, kSummary.c_str(), 567),
            Codes({"DSKO062", "DSKOe40"}));
  // One block short, a block that is not a DBFE, a DBFE block one byte short.
  const Rec one = with(bna_dsko(), 61, "12").append(dbfe);
  EXPECT_EQ(dsko_codes(one, 48, kBnaDate, TVR_FLAG_LONG, kSummary.c_str(), 491), Codes({"DSKO062", "DSKO910"}));
  EXPECT_EQ(dsko_codes(with(bna_dsko(), 61, "11").append(Rec(76).put(0, "DBXX")), 48, kBnaDate, TVR_FLAG_LONG),
            Codes({"DSKO062", "DSKO910"}));
  EXPECT_EQ(dsko_codes(with(bna_dsko(), 61, "11").append(Rec(dbfe).resize(75)), 48, kBnaDate, TVR_FLAG_LONG,
                       kSummary.c_str(), 491),
            Codes({"DSKO062", "DBFE910"}));
}

// The DBFE check with BNA's codes: fewer than 76 bytes (11 with RecordFlags 1)
// is its length error, a block not starting with "DBFE" its identifier error.
TEST(BnaDbfe, BnaCodes) {
  const Rec block = Rec(76).put(0, "DBFXBW02050");
  const auto run = [&](int remaining, int flags) {
    return run_block_with([&](CheckState& st) { return bna::check_bna_dbfe(st, block.data(), remaining); },
                          bna::kMessages, BlockOptions{.flags = flags})
        .texts;
  };
  EXPECT_EQ(run(76, 0), std::vector<std::string>({"DBFE001 KENNUNG ungleich DBFE"}));
  EXPECT_EQ(run(75, 0), std::vector<std::string>({"DBFE910 Gesamtlaenge DBFE falsch"}));
  EXPECT_EQ(run(11, TVR_FLAG_SHORT), std::vector<std::string>({"DBFE001 KENNUNG ungleich DBFE"}));
  EXPECT_EQ(run(10, TVR_FLAG_SHORT), std::vector<std::string>({"DBFE910 Gesamtlaenge DBFE falsch"}));
}

}  // namespace
}  // namespace tvr::testkit

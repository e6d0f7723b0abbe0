// The ZAV communication record through its export: a paying agent's
// (SenderKind 32) file, versions 04 and 02.
#include <gtest/gtest.h>

#include <string>

#include "insured/zav/zav_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

const std::string kSummary = zav_vosz().at(4, 49);

Options at(const char* timestamp, int flags = 0, int sender_kind = 32) {
  Options o;
  o.timestamp = timestamp;
  o.flags = flags;
  o.sender_kind = sender_kind;
  o.summary = kSummary.c_str();
  return o;
}

// A communication record's codes, its length written back checked on the way.
Codes dsko_codes(const Rec& rec, int kind, const char* timestamp, int flags = 0, int length = 415) {
  const CheckResult r = run_check(tvr_dtval_zav_dsko, rec, at(timestamp, flags, kind));
  EXPECT_EQ(r.length, length);
  return r.codes;
}

// Versions 04 and 02 created on the day at 08:00.
Rec v04_on(const std::string& day) { return zav_dsko().put(41, day + "080000000000"); }
Rec v02_on(const std::string& day) { return zav_dsko_v02().put(41, day + "080000000000"); }

TEST(ZavDsko, ValidRecords) {
  for (const Rec& rec : {zav_dsko(), zav_dsko_v02()}) {
    const CheckResult r = run_check(tvr_dtval_zav_dsko, rec, at(kZavDate));
    EXPECT_EQ(r.codes, Codes());
    EXPECT_TRUE(r.buffer_untouched);
    EXPECT_EQ(r.length, 415);
  }
}

TEST(ZavDsko, FieldRulesInOrder) {
  const std::vector<Case> cases = {
      {"KENNUNG", zav_dsko().put(0, "DSKX"), 32, kZavDate, {"DSKOv01"}},
      // Only a paying agent's file has a communication record; the other
      // fields are checked all the same.
      {"SenderKind 33", zav_dsko().put(4, "DEUEV"), 33, kZavDate, {"DSKO004", "DSKOv05"}},
      {"SenderKind 0", zav_dsko(), 0, kZavDate, {"DSKO004"}},
      {"VERFAHREN", zav_dsko().put(4, "DEUEV"), 32, kZavDate, {"DSKOv05"}},
      {"sender against the header", zav_dsko().put(9, "29999991"), 32, kZavDate, {"DSKOv15"}},
      {"receiver unreadable", zav_dsko().put(24, "6666777X"), 32, kZavDate, {"DSKOv20"}},
      {"receiver not an office", zav_dsko().put(24, "12345671"), 32, kZavDate, {"DSKOv20"}},
      {"receiver's blanks", zav_dsko().put(32, "X"), 32, kZavDate, {"DSKOv20"}},
      {"receiver and its blanks", zav_dsko().put(24, "12345671").put(38, "X"), 32, kZavDate,
       {"DSKOv20", "DSKOv20"}},
      {"version not numeric", zav_dsko().put(39, "0A").put(410, "JK"), 32, kZavDate, {"DSKO040"}},
      {"version 03", zav_dsko().put(39, "03").put(410, "JK"), 32, kZavDate, {"DSKO042"}},
      {"creation not numeric", zav_dsko().put(41, "2016010408000000000X"), 32, kZavDate, {"DSKO050"}},
      {"creation no date", zav_dsko().put(41, "20160132080000000000"), 32, kZavDate, {"DSKO052"}},
      {"creation in the future", zav_dsko().put(41, "20160116080000000000"), 32, kZavDate, {"DSKO054"}},
      {"creation later the same day", zav_dsko().put(41, "20160115120001000000"), 32, kZavDate, {"DSKO054"}},
      {"creation the same second", zav_dsko().put(41, "20160115120000999999"), 32, kZavDate, {}},
      {"creation time", zav_dsko().put(41, "20160104250000000000"), 32, kZavDate, {"DSKO056"}},
      // No rule on creation dates of 2008 and the version.
      {"creation in 2008", zav_dsko_v02().put(41, "20080601080000000000").put(411, "J"), 32, "20080615120000",
       {}},
      {"FEHLER-KENNZ not a digit", zav_dsko().put(61, "X0"), 32, kZavDate, {"DSKO060"}},
      {"FEHLER-ANZAHL not a digit", zav_dsko().put(61, "0X"), 32, kZavDate, {"DSKO070"}},
      {"FEHLER-ANZAHL without FEHLER-KENNZ", zav_dsko().put(61, "01"), 32, kZavDate, {"DSKO072"}},
      {"ABSNER check digit", zav_dsko().put(63, "12345678"), 32, kZavDate, {"DSKOv80"}},
      {"ABSNER unreadable", zav_dsko().put(63, "1234567X"), 32, kZavDate, {"DSKOv80"}},
      // One code for the number and its blanks.
      {"ABSNER and its blanks", zav_dsko().put(63, "1234567X").put(71, "X"), 32, kZavDate, {"DSKOv80"}},
      {"ABSNER's blanks", zav_dsko().put(77, "X"), 32, kZavDate, {"DSKOv80"}},
      {"NAME1-ABSENDER", zav_dsko().put(93, std::string(30, ' ')), 32, kZavDate, {"DSKO500"}},
      {"PLZ-BETRIEB", zav_dsko().put(183, "     "), 32, kZavDate, {"DSKO530"}},
      {"ORT-BETRIEB", zav_dsko().put(193, "      "), 32, kZavDate, {"DSKO540"}},
      {"ANREDE-ANSPRECHPARTNER", zav_dsko().put(269, "F"), 32, kZavDate, {"DSKO570"}},
      {"NAME-ANSPRECHPARTNER", zav_dsko().put(270, std::string(30, ' ')), 32, kZavDate, {"DSKO580"}},
      {"TELEFON-ANSPRECHPARTNER", zav_dsko().put(300, std::string(20, ' ')), 32, kZavDate, {"DSKO590"}},
      {"EMAIL blank", zav_dsko().put(340, std::string(70, ' ')), 32, kZavDate, {"DSKO605"}},
      {"EMAIL characters", zav_dsko().put(340, "zahlstelle versorgung.de"), 32, kZavDate, {"DSKO610"}},
      {"EMAIL at sign", zav_dsko().put(340, "zahlstelle.versorgung.de" + std::string(10, ' ')), 32, kZavDate,
       {"DSKO612"}},
      // Version 04 keeps bytes 410-414 blank: one code for 410-411, one for the reserve.
      {"bytes 410-411 of version 04", zav_dsko().put(411, "K"), 32, kZavDate, {"DSKO900"}},
      {"RESERVE", zav_dsko().put(412, "X"), 32, kZavDate, {"DSKO900"}},
      {"both", zav_dsko().put(410, "JKX"), 32, kZavDate, {"DSKO900", "DSKO900"}},
      {"VER-BESTAETIGUNG", zav_dsko_v02().put(410, "X"), 32, kZavDate, {"DSKO620"}},
      {"KENNZ-FEHLRUECK P", zav_dsko_v02().put(411, "P"), 32, kZavDate, {}},
      {"KENNZ-FEHLRUECK J", zav_dsko_v02().put(411, "J"), 32, kZavDate, {}},
      {"KENNZ-FEHLRUECK blank", zav_dsko_v02().put(411, " "), 32, kZavDate, {"DSKO635"}},
      {"nine errors", zav_dsko_nine_errors(), 32, kZavDate,
       {"DSKOv05", "DSKOv20", "DSKO050", "DSKO072", "DSKOv80", "DSKO500", "DSKO570", "DSKO610", "DSKO900"}},
  };
  expect_codes(cases, [](const Case& c) { return dsko_codes(c.fixed, c.kind, c.date.c_str()); });
}

// The rules that switch on a processing date, on both sides of it; each
// record created that day at 08:00.
TEST(ZavDsko, DateSwitches) {
  const std::vector<Case> cases = {
      // The communication server ("K") from 20100701; "N" at no date.
      {"KENNZ-FEHLRUECK K before July 2010", v02_on("20100630"), 32, "20100630120000", {"DSKO640"}},
      {"KENNZ-FEHLRUECK K from July 2010", v02_on("20100701"), 32, "20100701120000", {}},
      {"KENNZ-FEHLRUECK N in 2010", v02_on("20100630").put(411, "N"), 32, "20100630120000", {"DSKO635"}},
      {"KENNZ-FEHLRUECK N in 2016", v02_on("20160331").put(411, "N"), 32, "20160331120000", {"DSKO635"}},
      // Version 02 until 20160331, version 04 from 20160101.
      {"version 02 until March 2016", v02_on("20160331"), 32, "20160331120000", {}},
      {"version 02 after March 2016", v02_on("20160401"), 32, "20160401120000", {"DSKO042"}},
      {"version 04 before 2016", v04_on("20151231"), 32, "20151231120000", {"DSKO042"}},
      {"version 04 from 2016", v04_on("20160101"), 32, "20160101120000", {}},
      // A numbers count from 20180101; an acceptance office is never one.
      {"receiver an A number", v04_on("20180101").put(24, "A1234564"), 32, "20180101120000", {"DSKOv20"}},
      {"ABSNER an A number before 2018", v04_on("20171231").put(63, "A1234564"), 32, "20171231120000",
       {"DSKOv80"}},
      {"ABSNER an A number", v04_on("20180101").put(63, "A1234564"), 32, "20180101120000", {}},
      {"ABSNER a refused A number", v04_on("20180101").put(63, "A1234567"), 32, "20180101120000", {"DSKOv80"}},
  };
  expect_codes(cases, [](const Case& c) { return dsko_codes(c.fixed, c.kind, c.date.c_str()); });
}

// A FEHLER-KENNZ above 1 keeps its digit: the paying agent's record then
// records DSKOe40 too and must carry its DBFE blocks behind the 415 bytes.
TEST(ZavDsko, ErrorFlagsAndDbfeBlocks) {
  const Rec dbfe = Rec(76).put(0, "DBFEDSKO052 DATUM-ERSTELLUNG logisch falsch");
  const Rec returned = zav_dsko().put(61, "32").append(dbfe).append(dbfe);
  ASSERT_EQ(returned.size(), 567);
  EXPECT_EQ(dsko_codes(zav_dsko().put(61, "31"), 32, kZavDate), Codes({"DSKO062", "DSKOe40", "DSKO910"}));
  EXPECT_EQ(dsko_codes(returned, 32, kZavDate, TVR_FLAG_LONG, 567), Codes({"DSKO062", "DSKOe40"}));
  // FEHLER-KENNZ 1 is accepted, but not from a paying agent; FEHLER-ANZAHL 0 with it.
  EXPECT_EQ(dsko_codes(zav_dsko().put(61, "12").append(dbfe).append(dbfe), 32, kZavDate, TVR_FLAG_LONG, 567),
            Codes({"DSKOe40"}));
  EXPECT_EQ(dsko_codes(zav_dsko().put(61, "10"), 32, kZavDate), Codes({"DSKOe40", "DSKOv50", "DSKO910"}));
  // A FEHLER-ANZAHL that is no digit counts as 0 and is not tested further.
  EXPECT_EQ(dsko_codes(zav_dsko().put(61, "1X").put(415, " "), 33, kZavDate, TVR_FLAG_LONG),
            Codes({"DSKO004", "DSKO070"}));
  // DBFE blocks need RecordFlags 2; one block short, or a block that is no DBFE.
  EXPECT_EQ(dsko_codes(returned, 32, kZavDate), Codes({"DSKO910"}));
  EXPECT_EQ(dsko_codes(zav_dsko().put(61, "12").append(dbfe), 32, kZavDate, TVR_FLAG_LONG, 491),
            Codes({"DSKOe40", "DSKO910"}));
  EXPECT_EQ(dsko_codes(zav_dsko().put(61, "11").append(Rec(76).put(0, "DBXX")), 32, kZavDate, TVR_FLAG_LONG),
            Codes({"DSKOe40", "DSKO910"}));
}

TEST(ZavDsko, LengthRules) {
  // Shortened: versions below 04 need 412 bytes (a version that is no number
  // among them); version 04 reads its tail as blanks.
  EXPECT_EQ(dsko_codes(zav_dsko_v02().resize(411), 32, kZavDate, TVR_FLAG_SHORT), Codes({"DSKO910"}));
  EXPECT_EQ(dsko_codes(zav_dsko_v02().resize(412), 32, kZavDate, TVR_FLAG_SHORT), Codes());
  EXPECT_EQ(dsko_codes(zav_dsko().put(39, "0A").resize(411), 32, kZavDate, TVR_FLAG_SHORT),
            Codes({"DSKO040", "DSKO910"}));
  EXPECT_EQ(dsko_codes(zav_dsko().resize(341), 32, kZavDate, TVR_FLAG_SHORT), Codes({"DSKO612"}));
  EXPECT_EQ(dsko_codes(zav_dsko().resize(340), 32, kZavDate, TVR_FLAG_SHORT), Codes({"DSKO910"}));
  EXPECT_EQ(dsko_codes(zav_dsko().resize(414), 32, kZavDate), Codes({"DSKO910"}));
  // Longer: RecordFlags 2 and blanks.
  EXPECT_EQ(dsko_codes(zav_dsko().put(415, " "), 32, kZavDate), Codes({"DSKO910"}));
  EXPECT_EQ(dsko_codes(zav_dsko().put(415, " "), 32, kZavDate, TVR_FLAG_LONG), Codes());
  EXPECT_EQ(dsko_codes(zav_dsko().put(415, "X"), 32, kZavDate, TVR_FLAG_LONG), Codes({"DSKO910"}));
  // A negative length: the length error, 415 written back all the same.
  Options o = at(kZavDate);
  o.length = -1;
  const CheckResult r = run_check(tvr_dtval_zav_dsko, zav_dsko(), o);
  EXPECT_EQ(r.codes, Codes({"DSKO910"}));
  EXPECT_EQ(r.length, 415);
}

// Test mode: a paying agent's record goes to a test acceptance office, any
// other sender's to a test establishment number.
TEST(ZavDsko, TestModeReceiver) {
  const std::vector<Case> cases = {
      {"paying agent to a test office", zav_dsko().put(24, "99300001"), 32, kZavDate, {}},
      {"paying agent to the real office", zav_dsko(), 32, kZavDate, {"DSKOv20"}},
      {"paying agent to a test number", zav_dsko().put(24, "99300502"), 32, kZavDate, {"DSKOv20"}},
      {"other sender to a test number", zav_dsko().put(24, "99300502"), 33, kZavDate, {"DSKO004"}},
      {"other sender to a test office", zav_dsko().put(24, "99300222"), 33, kZavDate, {"DSKO004", "DSKOv20"}},
  };
  expect_codes(cases, [](const Case& c) {
    return run_check(tvr_dtval_zav_dsko, c.fixed, at(c.date.c_str(), TVR_FLAG_TEST, c.kind)).codes;
  });
}

}  // namespace
}  // namespace tvr::testkit

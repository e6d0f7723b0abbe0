// The EEL header, communication record and trailer through their exports.
#include <gtest/gtest.h>

#include <string>

#include "insured/eel/dslw_records.h"
#include "insured/eel/eel.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// A valid header of an employer's file (AGEEL) to an acceptance office, or of
// an insurance body's file (SVEEL) from one.
Rec vosz(const char* vfmm = "AGEEL", const char* sender = "12345671", const char* receiver = "66667777",
         const char* created = "20190601") {
  // The header's fields sit at fixed offsets: KENNUNG at 0, VFMM at 4, sender at 9, receiver at
  // 24, creation date at 39, file number at 47 and VERSIONS-NR at 103. Sender and receiver are
  // eight characters each, but their fields run on to 23 and 38, and the "blanks" cases in
  // FieldRulesInOrder expect that tail to stay blank.
  return Rec(105).put(0, "VOSZ").put(4, vfmm).put(9, sender).put(24, receiver).put(39, created)
      .put(47, "000001").put(103, "01");
}
// An insurance body's file runs the other way: it is sent from the acceptance office 66667777 to
// the employer's number 12345671.
Rec vosz_sveel() { return vosz("SVEEL", "66667777", "12345671"); }

// The communication record of version 04 (employer's file) with another
// receiver, and the same of version 02 as sent before 2016.
Rec dsko(const char* receiver = "66667777") { return eel_dsko().put(24, receiver); }
// Version 02 also carries bytes 410-411 as fields. DateSwitches reads 410 as VER-BESTAETIGUNG and
// 411 as KENNZ-FEHLRUECK. The default creation in June 2015 keeps the record valid at processing
// dates in mid-June 2015.
Rec dsko_v02(const char* created = "20150601080000000000") {
  return eel_dsko().put(39, "02").put(41, created).put(410, "JK");
}

// The trailer repeats the header's VFMM, sender, receiver, creation and file number at the same
// offsets 4-52. That is why the 49-byte summary taken from the header lines up with it byte for
// byte. The eight-digit count sits at 53 and VERSIONS-NR at 61; the default count of 3 matches the
// count most trailer cases pass.
Rec ncsz(const char* count = "00000003") {
  return Rec(63).put(0, "NCSZ").put(4, "AGEEL").put(9, "12345671").put(24, "66667777")
      .put(39, "20190601").put(47, "000001").put(53, count).put(61, "01");
}

// Holds bytes 4-52 of the default AGEEL header. It is a namespace-scope string, so the pointer
// that at() stores stays valid for as long as any Options object built from it is used.
const std::string kSummary = vosz().at(4, 49);

// The parameters come in the order timestamp, flags, sender kind, unlike check() in the DSLW
// tests, which takes the kind first. Every Options object starts out with the AGEEL summary; SVEEL
// trailers replace it.
Options at(const char* timestamp, int flags = 0, int sender_kind = 1) {
  Options o;
  o.timestamp = timestamp;
  o.flags = flags;
  o.sender_kind = sender_kind;
  o.summary = kSummary.c_str();
  return o;
}

// A header's codes, its length written back checked on the way.
Codes header_codes(const Rec& rec, const char* timestamp, int flags = 0) {
  // The written-back length is checked for every case, whatever codes come back, so each table row
  // also confirms that 105 is reported.
  const CheckResult r = run_header(tvr_dtval_eel_vosz, rec, at(timestamp, flags));
  EXPECT_EQ(r.length, 105);
  return r.codes;
}

// ---- VOSZ ------------------------------------------------------------------------------

TEST(EelVosz, ValidHeadersHandBackSenderKindAndSummary) {
  for (const Rec& rec : {vosz(), vosz_sveel()}) {
    const CheckResult r = run_header(tvr_dtval_eel_vosz, rec, at(kEelDate));
    // The first code is printed only when one exists, so indexing an empty vector is avoided.
    EXPECT_EQ(r.count, 0) << (r.codes.empty() ? "" : r.codes[0]);
    EXPECT_TRUE(r.buffer_untouched);
    // The kind comes from VFMM: 1 for AGEEL, 2 for SVEEL.
    EXPECT_EQ(r.sender_kind, rec.at(4, 5) == "AGEEL" ? 1 : 2);
    // The summary handed back is the header's own bytes 4-52, so it differs between the two
    // headers.
    EXPECT_EQ(r.summary, rec.at(4, 49));
    EXPECT_EQ(r.length, 105);
  }
}

// Two markers, WLTUV and RVTBA, both map to kind 28, so the kind alone does not identify the
// marker.
TEST(EelVosz, MarkersGiveTheirSenderKinds) {
  const struct {
    const char* vfmm;
    int kind;
  } cases[] = {{"AGEEL", 1}, {"SVEEL", 2},  {"WLTKV", 5},  {"KVTWL", 6}, {"WLTRV", 24},
               {"WLTUV", 28}, {"RVTBA", 28}, {"UVTWL", 31}, {"RVTWL", 46}};
  for (const auto& c : cases) {
    // Any sender but the employer and the insurance body: a valid number to a valid number.
    const Rec rec = c.kind == 1 ? vosz() : c.kind == 2 ? vosz_sveel() : vosz(c.vfmm, "12345671", "47110002");
    const CheckResult r = run_header(tvr_dtval_eel_vosz, rec, at(kEelDate));
    EXPECT_EQ(r.sender_kind, c.kind) << c.vfmm;
    EXPECT_EQ(r.count, 0) << c.vfmm;
  }
  // A marker of another procedure is unknown here; SenderKind 0 and the summary are still written.
  const CheckResult r = run_header(tvr_dtval_eel_vosz, vosz("AGDEU"), at(kEelDate));
  EXPECT_EQ(r.codes, Codes({"VOSZv10"}));
  EXPECT_EQ(r.sender_kind, 0);
  EXPECT_EQ(r.summary, vosz("AGDEU").at(4, 49));
}

TEST(EelVosz, LengthRules) {
  // No shortened header, whatever the flags: nothing handed back, length 105.
  CheckResult r = run_header(tvr_dtval_eel_vosz, vosz().resize(104), at(kEelDate, TVR_FLAG_SHORT));
  EXPECT_EQ(r.codes, Codes({"VOSZv99"}));
  EXPECT_EQ(r.length, 105);
  EXPECT_EQ(r.sender_kind, -99);
  EXPECT_EQ(r.summary, std::string(49, '#'));
  // Longer: refused at once without RecordFlags 2; with it a blank surplus passes.
  r = run_header(tvr_dtval_eel_vosz, vosz("XXXXX").put(105, " "), at(kEelDate));
  EXPECT_EQ(r.codes, Codes({"VOSZv99"}));
  EXPECT_EQ(r.length, 105);
  r = run_header(tvr_dtval_eel_vosz, vosz().put(105, " "), at(kEelDate, TVR_FLAG_LONG));
  EXPECT_EQ(r.count, 0);
  EXPECT_EQ(r.length, 105);
  // With TVR_FLAG_LONG, the fields are checked first and the surplus afterwards, so a non-blank
  // extra byte adds VOSZv99 after VOSZv10.
  r = run_header(tvr_dtval_eel_vosz, vosz("XXXXX").put(105, "x"), at(kEelDate, TVR_FLAG_LONG));
  EXPECT_EQ(r.codes, Codes({"VOSZv10", "VOSZv99"}));
  // A negative length is refused, and the full length is written back even then.
  Options o = at(kEelDate);
  // A negative length gives the same result as a short record: VOSZv99, kind -99, and 105 written
  // back.
  o.length = -5;
  r = run_header(tvr_dtval_eel_vosz, vosz(), o);
  EXPECT_EQ(r.codes, Codes({"VOSZv99"}));
  EXPECT_EQ(r.length, 105);
  EXPECT_EQ(r.sender_kind, -99);
}

// Each row lists its codes in the order the export emits them; the "all at once" row fixes the
// order of the field rules. The kind column is not passed on, since header_codes derives nothing
// from it. The six-month window is inclusive: 20181215 passes and 20181214 fails, against a
// processing day the DSKO creation cases place at 20190615.
TEST(EelVosz, FieldRulesInOrder) {
  const std::vector<Case> cases = {
      {"KENNUNG", vosz().put(0, "VOSX"), 1, kEelDate, {"VOSZv01"}},
      {"VFMM", vosz("XXXXX"), 0, kEelDate, {"VOSZv10"}},
      {"sender unreadable", vosz("AGEEL", "1234567X"), 1, kEelDate, {"VOSZv20"}},
      {"sender check digit", vosz("AGEEL", "12345678"), 1, kEelDate, {"VOSZv20"}},
      {"sender's blanks", vosz().put(17, "X"), 1, kEelDate, {"VOSZv20"}},
      // The blanks are tested whatever the number's verdict.
      {"sender and blanks", vosz("AGEEL", "1234567X").put(23, "X"), 1, kEelDate, {"VOSZv20", "VOSZv20"}},
      // An insurance body sends from an acceptance office: a wrong check digit fails both.
      {"insurance body's check digit", vosz("SVEEL", "66667778", "12345671"), 2, kEelDate, {"VOSZv20", "VOSZv20"}},
      {"insurance body not an office", vosz("SVEEL", "12345671", "12345671"), 2, kEelDate, {"VOSZv20"}},
      {"receiver no acceptance office", vosz("AGEEL", "12345671", "47110002"), 1, kEelDate, {"VOSZv35"}},
      {"receiver unreadable", vosz("AGEEL", "12345671", "6666777X"), 1, kEelDate, {"VOSZv30"}},
      {"insurance body's receiver", vosz("SVEEL", "66667777", "12345678"), 2, kEelDate, {"VOSZv30"}},
      {"receiver's blanks", vosz().put(38, "X"), 1, kEelDate, {"VOSZv30"}},
      {"creation not numeric", vosz("AGEEL", "12345671", "66667777", "2019060A"), 1, kEelDate, {"VOSZv40"}},
      {"creation in the future", vosz("AGEEL", "12345671", "66667777", "20190616"), 1, kEelDate, {"VOSZv44"}},
      {"creation no date", vosz("AGEEL", "12345671", "66667777", "20190631"), 1, kEelDate, {"VOSZv44"}},
      {"creation six months back", vosz("AGEEL", "12345671", "66667777", "20181215"), 1, kEelDate, {}},
      {"creation older", vosz("AGEEL", "12345671", "66667777", "20181214"), 1, kEelDate, {"VOSZv44"}},
      {"file number", vosz().put(47, "00000A"), 1, kEelDate, {"VOSZv50"}},
      // A VERSIONS-NR that is no number is no "01" either.
      {"version not numeric", vosz().put(103, "0A"), 1, kEelDate, {"VOSZv70", "VOSZv72"}},
      {"version", vosz().put(103, "02"), 1, kEelDate, {"VOSZv72"}},
      {"all at once",
       vosz("XXXXX", "1234567X", "6666777X", "ABCDEFGH").put(0, "ABCD").put(47, "ABCDEF").put(103, "AB"), 0,
       kEelDate, {"VOSZv01", "VOSZv10", "VOSZv20", "VOSZv30", "VOSZv40", "VOSZv50", "VOSZv70", "VOSZv72"}},
  };
  // Only the record and the timestamp reach the export; c.kind documents the kind that the export
  // itself derives from VFMM.
  expect_codes(cases, [](const Case& c) { return header_codes(c.fixed, c.date.c_str()); });
}

// A numbers count from 20180101; the refused ones get their own codes from 20180701.
TEST(EelVosz, ANumbers) {
  // A numbers are accepted only from 20180101. A refused one gets the general v20 or v30 code
  // until 20180630, and the specific code from 20180701. That specific code is VOSZv25 for an
  // employer's sender and VOSZv37 for any receiver; other senders keep VOSZv20.
  const std::vector<Case> cases = {
      {"employer's A number before 2018", vosz("AGEEL", "A1234564"), 1, "20171231120000", {"VOSZv20"}},
      {"employer's valid A number", vosz("AGEEL", "A1234564"), 1, "20180101120000", {}},
      {"employer's refused A number", vosz("AGEEL", "A1234567"), 1, "20180630120000", {"VOSZv20"}},
      {"employer's refused A number from July", vosz("AGEEL", "A1234567"), 1, "20180701120000", {"VOSZv25"}},
      {"other sender's refused A number", vosz("WLTKV", "A1234567", "47110002"), 5, "20180701120000", {"VOSZv20"}},
      {"other sender's valid A number", vosz("WLTKV", "A1234564", "47110002"), 5, "20180701120000", {}},
      // An insurance body's A number is no acceptance office.
      {"insurance body's refused A number", vosz("SVEEL", "A1234567", "12345671"), 2, "20180701120000",
       {"VOSZv20", "VOSZv20"}},
      {"receiver's refused A number", vosz("WLTKV", "12345671", "A1234567"), 5, "20180630120000", {"VOSZv30"}},
      {"receiver's refused A number from July", vosz("WLTKV", "12345671", "A1234567"), 5, "20180701120000",
       {"VOSZv37"}},
      {"receiver's valid A number", vosz("WLTKV", "12345671", "A1234564"), 5, "20180701120000", {}},
  };
  // The Case is const, so the record is copied before the creation date is overwritten with the
  // first eight characters of the timestamp. For example, "20171231120000" writes "20171231",
  // which keeps early timestamps clear of the future and six-month rules.
  expect_codes(cases, [](const Case& c) {
    Rec rec = c.fixed;
    return header_codes(rec.put(39, c.date.substr(0, 8)), c.date.c_str());
  });
}

// In test mode, employers go from a test number to a test acceptance office (99300001 here), and
// other senders go from a test office (99300222) to a test number. Each direction refuses the
// other's numbers.
TEST(EelVosz, TestMode) {
  const std::vector<Case> cases = {
      // Employers send from a test number to a test acceptance office.
      {"employer", vosz("AGEEL", "99300502", "99300001"), 1, kEelDate, {}},
      {"employer's real number", vosz("AGEEL", "12345671", "99300222"), 1, kEelDate, {"VOSZv20"}},
      {"employer to a test number", vosz("AGEEL", "99300502", "99300502"), 1, kEelDate, {"VOSZv30"}},
      // Other senders the other way round.
      {"other sender", vosz("WLTKV", "99300222", "99300502"), 5, kEelDate, {}},
      {"other sender's test number", vosz("WLTKV", "99300502", "99300502"), 5, kEelDate, {"VOSZv20"}},
      {"other sender to an office", vosz("WLTKV", "99300222", "99300001"), 5, kEelDate, {"VOSZv30"}},
      // An insurance body's sender is an acceptance office, in test mode a test office.
      {"insurance body", vosz("SVEEL", "99300001", "99300502"), 2, kEelDate, {}},
      {"insurance body's real office", vosz("SVEEL", "66667777", "99300502"), 2, kEelDate, {"VOSZv20"}},
  };
  expect_codes(cases, [](const Case& c) { return header_codes(c.fixed, c.date.c_str(), TVR_FLAG_TEST); });
}

// ---- DSKO ------------------------------------------------------------------------------

// A communication record's codes, its length written back checked on the way.
Codes dsko_codes(const Rec& rec, int kind, const char* timestamp, int flags = 0, int length = 415) {
  // The sender kind reaches the communication check through Options. Unlike the header, DSKO is
  // not told its kind by VFMM.
  const CheckResult r = run_check(tvr_dtval_eel_dsko, rec, at(timestamp, flags, kind));
  EXPECT_EQ(r.length, length);
  return r.codes;
}

// In the kind 2 rows, an insurance body writes to the employer's number 12345671, both for version
// 04 and for version 02 in 2015.
TEST(EelDsko, ValidRecords) {
  const struct {
    Rec rec;
    int kind;
    const char* timestamp;
  } cases[] = {
      {dsko(), 1, kEelDate},
      {dsko("12345671"), 2, kEelDate},
      {dsko_v02(), 1, "20150615120000"},
      {dsko_v02().put(24, "12345671"), 2, "20150615120000"},
  };
  for (const auto& c : cases) {
    const CheckResult r = run_check(tvr_dtval_eel_dsko, c.rec, at(c.timestamp, 0, c.kind));
    EXPECT_EQ(r.count, 0) << c.timestamp << " " << c.kind << " " << (r.codes.empty() ? "" : r.codes[0]);
    EXPECT_TRUE(r.buffer_untouched);
    EXPECT_EQ(r.length, 415);
  }
}

// The rows run in record order. Bytes 410-411 count as a reserve from 2016, and a 415-byte version
// 04 record does not report them, while byte 414 is tested as RESERVE.
TEST(EelDsko, FieldRulesInOrder) {
  const std::vector<Case> cases = {
      {"KENNUNG", dsko().put(0, "DSKX"), 1, kEelDate, {"DSKOv01"}},
      {"SenderKind 0", dsko(), 0, kEelDate, {"DSKO004"}},
      {"a DEUEV SenderKind", dsko(), 3, kEelDate, {"DSKO004"}},
      {"VERFAHREN", dsko().put(4, "DEUEV"), 1, kEelDate, {"DSKOv05"}},
      {"sender against the header", dsko().put(9, "29999991"), 1, kEelDate, {"DSKOv15"}},
      {"receiver unreadable", dsko("6666777X"), 1, kEelDate, {"DSKOv20"}},
      {"receiver check digit", dsko("66667778"), 1, kEelDate, {"DSKOv20"}},
      {"receiver's blanks", dsko().put(32, "X"), 1, kEelDate, {"DSKOv20"}},
      {"receiver and its blanks", dsko("6666777X").put(38, "X"), 1, kEelDate, {"DSKOv20", "DSKOv20"}},
      // Prefixes 100-109 are numbers here.
      {"receiver with prefix 101", dsko("10100002"), 1, kEelDate, {}},
      {"version not numeric", dsko().put(39, "0A"), 1, kEelDate, {"DSKO042"}},
      {"version 02 after March 2016", dsko().put(39, "02"), 1, kEelDate, {"DSKO042"}},
      {"version 03", dsko().put(39, "03"), 1, kEelDate, {"DSKO042"}},
      {"creation not numeric", dsko().put(41, "2019060108000000000A"), 1, kEelDate, {"DSKO052"}},
      {"creation no date", dsko().put(41, "20190631080000000000"), 1, kEelDate, {"DSKO052"}},
      {"creation in the future", dsko().put(41, "20190616080000000000"), 1, kEelDate, {"DSKO054"}},
      {"creation later the same day", dsko().put(41, "20190615120001000000"), 1, kEelDate, {"DSKO054"}},
      {"creation the same second", dsko().put(41, "20190615120000999999"), 1, kEelDate, {}},
      {"creation time", dsko().put(41, "20190601250000000000"), 1, kEelDate, {"DSKO056"}},
      {"FEHLER-KENNZ not a digit", dsko().put(61, "X0"), 1, kEelDate, {"DSKO062"}},
      {"FEHLER-ANZAHL not a digit", dsko().put(61, "0X"), 1, kEelDate, {"DSKO072"}},
      {"FEHLER-ANZAHL without FEHLER-KENNZ", dsko().put(61, "01"), 1, kEelDate, {"DSKO072"}},
      {"employer's FEHLER-KENNZ", dsko().put(61, "11"), 1, kEelDate, {"DSKOe40", "DSKO910"}},
      {"BBNR-ERSTELLER", dsko().put(63, "12345678"), 1, kEelDate, {"DSKOv80"}},
      {"BBNR-ERSTELLER's blanks", dsko().put(77, "X"), 1, kEelDate, {"DSKOv80"}},
      {"BBNR-ERSTELLER and its blanks", dsko().put(63, "ABCDEFGHI"), 1, kEelDate, {"DSKOv80", "DSKOv80"}},
      {"NAME1-ABSENDER", dsko().put(93, std::string(30, ' ')), 1, kEelDate, {"DSKO500"}},
      {"PLZ-BETRIEB", dsko().put(183, "     "), 1, kEelDate, {"DSKO530"}},
      {"ORT-BETRIEB", dsko().put(193, "      "), 1, kEelDate, {"DSKO540"}},
      {"ANREDE-ANSPRECHPARTNER", dsko().put(269, "F"), 1, kEelDate, {"DSKO570"}},
      {"NAME-ANSPRECHPARTNER", dsko().put(270, std::string(30, ' ')), 1, kEelDate, {"DSKO580"}},
      {"TELEFON-ANSPRECHPARTNER", dsko().put(300, std::string(20, ' ')), 1, kEelDate, {"DSKO590"}},
      {"EMAIL-EMPFAENGER blank", dsko().put(340, std::string(70, ' ')), 1, kEelDate, {"DSKO605"}},
      {"EMAIL-EMPFAENGER characters", dsko().put(340, "lohn musterfirma.de"), 1, kEelDate, {"DSKO610"}},
      {"EMAIL-EMPFAENGER at sign", dsko().put(340, "lohn.musterfirma.de"), 1, kEelDate, {"DSKO612"}},
      // From 2016 bytes 410-411 are a reserve that a 415-byte record does not show.
      {"bytes 410-411 of 415 bytes", dsko().put(410, "JK"), 1, kEelDate, {}},
      {"RESERVE", dsko().put(414, "X"), 1, kEelDate, {"DSKO900"}},
  };
  // Every row here expects the default length of 415 to be written back.
  expect_codes(cases, [](const Case& c) { return dsko_codes(c.fixed, c.kind, c.date.c_str()); });
}

// The rules whose codes or values switch on a processing date, on both sides of it.
TEST(EelDsko, DateSwitches) {
  // A version 02 record created on the first day of 2016, when bytes 410-411 have turned into an
  // unreported reserve.
  const Rec v02_jan2016 = dsko_v02("20160101080000000000");
  const std::vector<Case> cases = {
      // 20110701: the kind of error return, K and P only from then on.
      {"KENNZ-FEHLRUECK K before July 2011", dsko_v02("20110601080000000000"), 1, "20110630120000", {"DSKO630"}},
      {"KENNZ-FEHLRUECK K from July 2011", dsko_v02("20110601080000000000"), 1, "20110701120000", {}},
      {"KENNZ-FEHLRUECK N before July 2011", dsko_v02("20110601080000000000").put(411, "N"), 1, "20110630120000", {}},
      {"KENNZ-FEHLRUECK J from July 2011", dsko_v02("20110601080000000000").put(411, "J"), 1, "20110701120000",
       {"DSKO630"}},
      {"KENNZ-FEHLRUECK P", dsko_v02("20110601080000000000").put(411, "P"), 1, "20110630120000", {}},
      {"VER-BESTAETIGUNG", dsko_v02().put(410, "X"), 1, "20150615120000", {"DSKO620"}},
      // 20160101 and 20160331: version 04 from the one, 02 until the other.
      {"version 04 before 2016", dsko().put(41, "20151201080000000000"), 1, "20151231120000",
       {"DSKO042", "DSKO620", "DSKO630"}},
      {"version 04 from 2016", dsko().put(41, "20160101080000000000"), 1, "20160101120000", {}},
      {"version 02 until March 2016", dsko_v02("20160331080000000000"), 1, "20160331120000", {}},
      {"version 02 after March 2016", dsko_v02("20160401080000000000"), 1, "20160401120000", {"DSKO042"}},
      {"version 02 in 2016, reserve not shown", Rec(v02_jan2016).put(410, "XX"), 1, "20160101120000", {}},
      // 20180101: the codes of the version, the creation and the error flags.
      {"version not numeric before 2018", dsko().put(39, "0A").put(41, "20171201080000000000"), 1, "20171231120000",
       {"DSKO040"}},
      {"creation not numeric before 2018", dsko().put(41, "2017120108000000000A"), 1, "20171231120000",
       {"DSKO050"}},
      {"FEHLER-KENNZ not a digit before 2018", dsko().put(41, "20171201080000000000").put(61, "X0"), 2,
       "20171231120000", {"DSKO060"}},
      {"FEHLER-ANZAHL not a digit before 2018", dsko().put(41, "20171201080000000000").put(61, "0X"), 2,
       "20171231120000", {"DSKO070"}},
      {"FEHLER-ANZAHL 0 with FEHLER-KENNZ 1 before 2018", dsko().put(41, "20171201080000000000").put(61, "10"), 2,
       "20171231120000", {"DSKOv50", "DSKO910"}},
      {"FEHLER-ANZAHL 0 with FEHLER-KENNZ 1", dsko().put(61, "10"), 2, kEelDate, {"DSKO074", "DSKO910"}},
      {"FEHLER-ANZAHL not a digit with FEHLER-KENNZ 1", dsko().put(61, "1X"), 2, kEelDate, {"DSKO074", "DSKO910"}},
      // A digit above 1 keeps its value: the record must then carry DBFE blocks.
      {"FEHLER-KENNZ 5", dsko().put(61, "51"), 2, kEelDate, {"DSKO062", "DSKO910"}},
      {"FEHLER-KENNZ 5 from an employer", dsko().put(61, "50"), 1, kEelDate,
       {"DSKO062", "DSKOe40", "DSKO074", "DSKO910"}},
      {"BBNR-ERSTELLER's A number before 2018", dsko().put(41, "20171201080000000000").put(63, "A1234564"), 1,
       "20171231120000", {"DSKOv80"}},
      {"BBNR-ERSTELLER's A number", dsko().put(63, "A1234564"), 1, "20180101120000", {}},
      {"BBNR-ERSTELLER's refused A number", dsko().put(63, "A1234567"), 1, "20180101120000", {"DSKOv80"}},
      {"receiver's A number", dsko("A1234564"), 1, "20180101120000", {}},
      {"receiver's refused A number", dsko("A1234567"), 1, "20180101120000", {"DSKOv20"}},
  };
  // The Case is const, so it is copied before any adjustment.
  expect_codes(cases, [](const Case& c) {
    Rec rec = c.fixed;
    // A creation date not after the processing date, unless the case sets its own.
    if (rec.at(41, 8) == "20190601" && c.date.substr(0, 8) < "20190601") rec.put(41, c.date.substr(0, 8));
    return dsko_codes(rec, c.kind, c.date.c_str());
  });
}

TEST(EelDsko, LengthRules) {
  // Shortened: the versions before 04 need 412 bytes; version 04 reads its tail as blanks.
  EXPECT_EQ(dsko_codes(dsko_v02().resize(400), 1, "20150615120000", TVR_FLAG_SHORT), Codes({"DSKO910"}));
  EXPECT_EQ(dsko_codes(dsko_v02().resize(412), 1, "20150615120000", TVR_FLAG_SHORT), Codes());
  // Version 04 reads the missing tail as blanks, so 400 bytes pass. A field error still stops the
  // length from being accepted, and DSKO910 follows DSKO042.
  EXPECT_EQ(dsko_codes(dsko().resize(400), 1, kEelDate, TVR_FLAG_SHORT), Codes());
  EXPECT_EQ(dsko_codes(dsko().put(39, "0A").resize(400), 1, kEelDate, TVR_FLAG_SHORT),
            Codes({"DSKO042", "DSKO910"}));
  // At 341 bytes, one character of EMAIL-EMPFAENGER at 340 survives and the rest read as blanks,
  // so the at-sign rule fires. At 340 bytes the field is missing entirely, which is a length
  // error.
  EXPECT_EQ(dsko_codes(dsko().resize(341), 1, kEelDate, TVR_FLAG_SHORT), Codes({"DSKO612"}));
  EXPECT_EQ(dsko_codes(dsko().resize(340), 1, kEelDate, TVR_FLAG_SHORT), Codes({"DSKO910"}));
  // Without TVR_FLAG_SHORT, any short record is a length error.
  EXPECT_EQ(dsko_codes(dsko().resize(400), 1, kEelDate), Codes({"DSKO910"}));
  // Longer: RecordFlags 2 and blanks; from 2016 the bytes 410-411 are then tested.
  EXPECT_EQ(dsko_codes(dsko().put(415, " "), 1, kEelDate), Codes({"DSKO910"}));
  EXPECT_EQ(dsko_codes(dsko().put(415, " "), 1, kEelDate, TVR_FLAG_LONG), Codes());
  EXPECT_EQ(dsko_codes(dsko().put(415, "X"), 1, kEelDate, TVR_FLAG_LONG), Codes({"DSKO910"}));
  // Once the record is longer than 415 bytes, bytes 410-411 are tested as reserve, so even " K" is
  // refused with DSKO900.
  EXPECT_EQ(dsko_codes(dsko().put(410, "JK").put(415, " "), 1, kEelDate, TVR_FLAG_LONG), Codes({"DSKO900"}));
  EXPECT_EQ(dsko_codes(dsko().put(410, " K").put(415, " "), 1, kEelDate, TVR_FLAG_LONG), Codes({"DSKO900"}));
  // Version 02 owns bytes 410-411 as fields, so a blank surplus byte passes.
  EXPECT_EQ(dsko_codes(dsko_v02().put(415, " "), 1, "20150615120000", TVR_FLAG_LONG), Codes());
  // A negative length: the length error, the full length written back.
  Options o = at(kEelDate);
  // The length error and the written-back 415 match what a short record without flags produces.
  o.length = -1;
  const CheckResult r = run_check(tvr_dtval_eel_dsko, dsko(), o);
  EXPECT_EQ(r.codes, Codes({"DSKO910"}));
  EXPECT_EQ(r.length, 415);
}

TEST(EelDsko, ReturnedRecordWithDbfeBlocks) {
  // One 76-byte DBFE block carrying a DSKO052 text.
  const Rec dbfe = Rec(76).put(0, "DBFEDSKO052 DATUM-ERSTELLUNG nicht numerisch oder Datum ungueltig");
  // "12" at offset 61 is FEHLER-KENNZ 1 with FEHLER-ANZAHL 2, which announces two blocks: 415 + 2
  // × 76 = 567 bytes.
  const Rec returned = dsko("12345671").put(61, "12").append(dbfe).append(dbfe);
  ASSERT_EQ(returned.size(), 567);
  EXPECT_EQ(dsko_codes(returned, 2, kEelDate, TVR_FLAG_LONG, 567), Codes());
  // DBFE blocks make the record longer: they need RecordFlags 2.
  EXPECT_EQ(dsko_codes(returned, 2, kEelDate), Codes({"DSKO910"}));
  // One block short, one too many, a block that is not a DBFE.
  EXPECT_EQ(dsko_codes(dsko("12345671").put(61, "12").append(dbfe), 2, kEelDate, TVR_FLAG_LONG, 491),
            Codes({"DSKO910"}));
  // A third block makes the record 643 bytes long, but the written-back length stays at 567. It
  // counts only the blocks that FEHLER-ANZAHL announces.
  EXPECT_EQ(dsko_codes(Rec(returned).append(dbfe), 2, kEelDate, TVR_FLAG_LONG, 567), Codes({"DSKO910"}));
  // A block whose identifier is not DBFE is reported as the communication record's length error,
  // not as DBFE001.
  EXPECT_EQ(dsko_codes(dsko("12345671").put(61, "11").append(Rec(76).put(0, "DBXX")), 2, kEelDate, TVR_FLAG_LONG),
            Codes({"DSKO910"}));
  // A DBFE block one byte short: the DBFE check's own length error, its 76 bytes counted.
  EXPECT_EQ(dsko_codes(dsko("12345671").put(61, "11").put(415, "DBFE").resize(490), 2, kEelDate, TVR_FLAG_LONG, 491),
            Codes({"DBFE910"}));
  // FEHLER-KENNZ 1 without anything behind the 415 bytes.
  EXPECT_EQ(dsko_codes(dsko("12345671").put(61, "11"), 2, kEelDate), Codes({"DSKO910"}));
}

TEST(EelDsko, TestModeReceiver) {
  const std::vector<Case> cases = {
      {"employer to a test office", dsko("99300001"), 1, kEelDate, {}},
      {"employer to another test number", dsko("99300502"), 1, kEelDate, {"DSKOv20"}},
      {"other sender to a test number", dsko("99300502"), 2, kEelDate, {}},
      {"other sender to a test office", dsko("99300222"), 2, kEelDate, {"DSKOv20"}},
      // The test-mode rule follows the number's own verdict.
      {"employer's wrong check digit", dsko("99300002"), 1, kEelDate, {"DSKOv20", "DSKOv20"}},
  };
  // The TVR_FLAG_TEST flag is passed here, so these rows bypass dsko_codes and its length check.
  expect_codes(cases, [](const Case& c) {
    const CheckResult r = run_check(tvr_dtval_eel_dsko, c.fixed, at(c.date.c_str(), TVR_FLAG_TEST, c.kind));
    return r.codes;
  });
}

// A receiver with prefix 101 passes the header and communication checks (any
// prefix), not the DSLW head (prefixes 100-109 refused).
TEST(EelDsko, ReceiverPrefixAgainstTheDslwHead) {
  // The same prefix-101 receiver that DSKO accepts yields DSLW030 at offset 24 of a version 09
  // DSLW record.
  EXPECT_EQ(dsko_codes(dsko("10100002"), 1, kEelDate), Codes());
  const CheckResult r = run_check(tvr_dtval_eel_dslw, dslw_v09().put(24, "10100002"), at(kEelDate));
  EXPECT_EQ(r.codes, Codes({"DSLW030"}));
}

// The kit's DBFE rules (tested with the DEUEV codes) with EEL's codes.
TEST(EelDbfe, EelCodes) {
  // The block is 76 bytes long, but its identifier reads DBFX.
  const Rec block = Rec(76).put(0, "DBFXDSLW050");
  // The argument is the byte count the check is told remains, whatever the block's real size; the
  // texts come from EEL's message table.
  const auto run = [&](int remaining) {
    return run_block_with([&](CheckState& st) { return eel::check_eel_dbfe(st, block.data(), remaining); },
                          eel::kMessages)
        .texts;
  };
  // With the full 76 bytes, only the identifier rule fires.
  EXPECT_EQ(run(76), std::vector<std::string>({"DBFE001 KENNUNG ungleich DBFE"}));
  // One byte short, the length error is reported alone, so the identifier is not read after a
  // length failure.
  EXPECT_EQ(run(75), std::vector<std::string>({"DBFE910 Gesamtlaenge DBFE falsch"}));
}

// ---- NCSZ ------------------------------------------------------------------------------

TEST(EelNcsz, ValidTrailers) {
  // The second trailer is the SVEEL variant, with VFMM, sender and receiver swapped like those of
  // vosz_sveel.
  for (const Rec& rec : {ncsz(), Rec(ncsz()).put(4, "SVEEL").put(9, "66667777").put(24, "12345671")}) {
    // Each trailer is compared against the summary of its matching header, so the SVEEL trailer
    // does not fail against the AGEEL default.
    const std::string summary = (rec.at(4, 5) == "AGEEL" ? vosz() : vosz_sveel()).at(4, 49);
    Options o = at(nullptr);
    o.summary = summary.c_str();
    // The expected count of 3 matches the trailer's default "00000003".
    const CheckResult r = run_trailer(tvr_dtval_eel_ncsz, rec, 3, o);
    EXPECT_EQ(r.count, 0);
    EXPECT_TRUE(r.buffer_untouched);
    EXPECT_EQ(r.length, 63);
  }
}

TEST(EelNcsz, ComparesWithTheHeaderAndTheCount) {
  const struct {
    const char* what;
    Rec rec;
    int count;
    Codes codes;
  } cases[] = {
      {"KENNUNG", ncsz().put(0, "NCSX"), 3, {"NCSZv01"}},
      {"VFMM", ncsz().put(4, "SVEEL"), 3, {"NCSZv10"}},
      {"sender", ncsz().put(9, "29999991"), 3, {"NCSZv20"}},
      {"receiver", ncsz().put(24, "29999991"), 3, {"NCSZv30"}},
      {"creation", ncsz().put(39, "20190602"), 3, {"NCSZv40"}},
      {"creation not numeric", ncsz().put(39, "2019060X"), 3, {"NCSZv45"}},
      {"file number", ncsz().put(47, "000002"), 3, {"NCSZv50"}},
      {"file number not numeric", ncsz().put(47, "00000X"), 3, {"NCSZv55"}},
      {"count", ncsz(), 4, {"NCSZv60"}},
      {"count 0 is not compared", ncsz(), 0, {}},
      {"count not numeric", ncsz("0000000X"), 3, {"NCSZv65", "NCSZv60"}},
      {"count not numeric, not compared", ncsz("0000000X"), 0, {"NCSZv65"}},
      // A VERSIONS-NR that is no number is not tested for "01".
      {"version not numeric", ncsz().put(61, "0A"), 3, {"NCSZv75"}},
      {"version", ncsz().put(61, "02"), 3, {"NCSZv70"}},
  };
  // The trailer's length of 63 is written back for every row, including those with codes.
  for (const auto& c : cases) {
    // Passing nullptr as the timestamp shows that the trailer check needs no processing date.
    const CheckResult r = run_trailer(tvr_dtval_eel_ncsz, c.rec, c.count, at(nullptr));
    EXPECT_EQ(r.codes, c.codes) << c.what;
    EXPECT_EQ(r.length, 63) << c.what;
  }
}

// Without a summary, the trailer's VFMM and creation are not compared, so "XXXXX" and 19990101
// pass, but the format rules still apply.
TEST(EelNcsz, WithoutSummaryOnlyTheFormats) {
  Options o = at(nullptr);
  o.summary = nullptr;
  EXPECT_EQ(run_trailer(tvr_dtval_eel_ncsz, ncsz().put(4, "XXXXX").put(39, "19990101"), 3, o).count, 0);
  EXPECT_EQ(run_trailer(tvr_dtval_eel_ncsz, ncsz().put(39, "1999010X"), 3, o).codes, Codes({"NCSZv45"}));
}

TEST(EelNcsz, LengthRules) {
  Options o = at(nullptr);
  // A 62-byte trailer is refused with NCSZv99, and 63 is still written back.
  CheckResult r = run_trailer(tvr_dtval_eel_ncsz, ncsz().resize(62), 3, o);
  EXPECT_EQ(r.codes, Codes({"NCSZv99"}));
  EXPECT_EQ(r.length, 63);
  // Without TVR_FLAG_LONG, even a blank surplus byte is refused.
  r = run_trailer(tvr_dtval_eel_ncsz, ncsz().put(63, " "), 3, o);
  EXPECT_EQ(r.codes, Codes({"NCSZv99"}));
  o.flags = TVR_FLAG_LONG;
  // With TVR_FLAG_LONG, only a blank surplus passes.
  EXPECT_EQ(run_trailer(tvr_dtval_eel_ncsz, ncsz().put(63, " "), 3, o).count, 0);
  EXPECT_EQ(run_trailer(tvr_dtval_eel_ncsz, ncsz().put(63, "X"), 3, o).codes, Codes({"NCSZv99"}));
  o.flags = 0;
  // Flags are reset first, so that only the negative length produces the error.
  o.length = -63;
  r = run_trailer(tvr_dtval_eel_ncsz, ncsz(), 3, o);
  EXPECT_EQ(r.codes, Codes({"NCSZv99"}));
  EXPECT_EQ(r.length, 63);
}

// ---- every export ----------------------------------------------------------------------

TEST(EelExports, EveryExportSurvivesNoBytes) {
// This expands once per entry of exports.def. Header and trailer exports share this body, and
// record exports pass the extra argument 1.
#define HEADER_EXPORT(name, id, test, width, check) \
  {                                                 \
    SCOPED_TRACE(#name);                            \
    expect_survives_no_bytes(name, width);          \
  }
#define RECORD_EXPORT(name, id, test, width, check) \
  {                                                 \
    SCOPED_TRACE(#name);                            \
    expect_survives_no_bytes(name, width, 1);       \
  }
#define TRAILER_EXPORT(name, id, test, width, check) HEADER_EXPORT(name, id, test, width, check)
#include "insured/eel/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef TRAILER_EXPORT
}

// Every export checks its own record identifier, and refuses a CharsetId
// other than 1 and 2 with its identifier's "P01" entry.
TEST(EelExports, EveryExportRefusesBlanksAndOtherCharsets) {
// A 105-byte header left as constructed must yield at least one code. Charset 3 must then yield
// exactly one text, the export's own identifier followed by "P01 Zeichensatz ungueltig".
#define HEADER_EXPORT(name, id, test, w, check)                                       \
  EXPECT_GE(run_header(name, Rec(105), Options{.width = (w)}).count, 1) << #name;      \
  EXPECT_EQ(run_header(name, vosz(), Options{.charset = 3, .width = (w)}).texts,      \
            std::vector<std::string>({std::string(id) + "P01 Zeichensatz ungueltig"}));
// Record exports are given 600 bytes whatever their record length, and must still report at least
// one code when the bytes are left as constructed.
#define RECORD_EXPORT(name, id, test, w, check)                                           \
  EXPECT_GE(run_check(name, Rec(600), Options{.width = (w)}).count, 1) << #name;           \
  EXPECT_EQ(run_check(name, Rec(600), Options{.charset = 3, .width = (w)}).texts,         \
            std::vector<std::string>({std::string(id) + "P01 Zeichensatz ungueltig"}));
// Trailers are run with a count of 0, so the count comparison plays no part in these expectations.
#define TRAILER_EXPORT(name, id, test, w, check)                                          \
  EXPECT_GE(run_trailer(name, Rec(63), 0, Options{.width = (w)}).count, 1) << #name;       \
  EXPECT_EQ(run_trailer(name, ncsz(), 0, Options{.charset = 3, .width = (w)}).texts,      \
            std::vector<std::string>({std::string(id) + "P01 Zeichensatz ungueltig"}));
#include "insured/eel/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef TRAILER_EXPORT
}

}  // namespace
}  // namespace tvr::testkit

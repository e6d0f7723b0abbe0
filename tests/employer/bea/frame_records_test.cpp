// The BEA header, communication record and trailer through their exports,
// the DBFE check, and what every BEA export does alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "employer/bea/bea.h"
#include "employer/bea/dsbe_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

const std::string kSummary = bea_summary();

// Builds the Options for one call from a check time written as "YYYYMMDDhhmmss". The defaults are
// no flags, sender kind bea::kToDasbv and the shared summary. Passing nullptr as summary makes the
// DSKO and NCSZ checks skip every comparison against a header summary. The length field is left as
// Options sets it; tests that need a negative length set it afterwards.
Options at(const char* timestamp, int flags = 0, int sender_kind = bea::kToDasbv,
           const char* summary = kSummary.c_str()) {
  Options o;
  o.timestamp = timestamp;
  o.flags = flags;
  o.sender_kind = sender_kind;
  o.summary = summary;
  return o;
}

// A header of the marker from the sender to the receiver.
Rec vosz(const char* vfmm, const char* sender, const char* receiver) {
  // Offsets in the 105-byte header: the marker (VFMM) starts at byte 4, the sender at 9 and the
  // receiver at 24. Each number field is followed by blanks, which is why the field rules also
  // test bytes 23 and 38.
  return bea_vosz().put(4, vfmm).put(9, sender).put(24, receiver);
}

// Every header check must write back 105 as the length, whatever codes it finds, so each caller
// checks that too. Only the codes are returned; the sender kind and summary outputs are dropped
// here.
Codes header_codes(const Rec& rec, const char* timestamp, int flags = 0) {
  const CheckResult r = run_header(tvr_dtval_bea_vosz, rec, at(timestamp, flags));
  EXPECT_EQ(r.length, 105);
  return r.codes;
}

// ---- VOSZ ------------------------------------------------------------------------------

// The markers in order: AGDEU counts up to 20151231; the DASBV sends from its
// own number only; an employer's file goes to the DASBV.
TEST(BeaVosz, MarkersGiveTheSenderKind) {
  // The kind column is the sender kind written back. In these rows, markers starting AG give 54,
  // BVAGB gives 56, and a refused marker gives 0. AGDEU is taken at check time 20151231 but
  // refused at 20160101, even with the same creation date. BVAGB from 17625774 is VOSZX20, and
  // AGBVB to 17625774 is VOSZX35.
  const struct {
    Rec rec;
    const char* timestamp;
    int kind;
    Codes codes;
  } cases[] = {
      {bea_vosz(), kBeaDate, 54, {}},
      {vosz("AGBVD", "12345671", "17625773"), kBeaDate, 54, {}},
      {vosz("AGDEU", "12345671", "17625773").put(39, "20151230"), "20151231120000", 54, {}},
      {vosz("AGDEU", "12345671", "17625773").put(39, "20151230"), "20160101120000", 0, {"VOSZX10"}},
      {vosz("BVAGB", "17625773", "12345671"), kBeaDate, 56, {}},
      {vosz("BVAGB", "17625774", "12345671"), kBeaDate, 56, {"VOSZX20"}},
      {vosz("BVAGB", "17625773", "17625774"), kBeaDate, 56, {}},
      {vosz("AGBVB", "12345671", "17625774"), kBeaDate, 54, {"VOSZX35"}},
      {vosz("AGTBA", "12345671", "17625774"), kBeaDate, 0, {"VOSZX10"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rec.at(4, 29) + " " + c.timestamp);
    const CheckResult r = run_header(tvr_dtval_bea_vosz, c.rec, at(c.timestamp));
    EXPECT_EQ(r.codes, c.codes);
    EXPECT_EQ(r.sender_kind, c.kind);
    // The summary output is expected to be the header's 49 bytes from offset 4 on: marker, sender,
    // receiver, creation date (39) and file number (47..52). These are the five fields that DSKO
    // and NCSZ later compare against.
    EXPECT_EQ(r.summary, c.rec.at(4, 49));
    EXPECT_EQ(r.length, 105);
  }
}

// Each row breaks one field, and the last row breaks them all. It expects exactly one code per
// field, in field order. A bad check digit plus a non-blank byte 23 gives VOSZX20 twice, once per
// rule. The creation-date rows put the check date at 20170615: 20170616 is the future, 20170315 is
// still accepted and 20170314 is too old. A non-numeric version gives only VOSZX72, never a second
// code.
TEST(BeaVosz, FieldRulesInOrder) {
  const std::vector<Case> cases = {
      {"KENNUNG", bea_vosz().put(0, "VOSX"), 0, kBeaDate, {"VOSZX01"}},
      {"sender unreadable", bea_vosz().put(9, "1234567X"), 0, kBeaDate, {"VOSZX20"}},
      {"sender check digit", bea_vosz().put(9, "12345678"), 0, kBeaDate, {"VOSZX20"}},
      {"sender and its blanks", bea_vosz().put(9, "12345678").put(23, "X"), 0, kBeaDate, {"VOSZX20", "VOSZX20"}},
      {"sender an A number before 2018", bea_vosz().put(9, "A1234564"), 0, kBeaDate, {"VOSZX20"}},
      {"receiver unreadable", bea_vosz().put(24, "1762577X"), 0, kBeaDate, {"VOSZX35"}},
      {"receiver's blanks", bea_vosz().put(38, "X"), 0, kBeaDate, {"VOSZX35"}},
      {"creation not numeric", bea_vosz().put(39, "2017061X"), 0, kBeaDate, {"VOSZX40"}},
      {"creation no date", bea_vosz().put(39, "20170230"), 0, kBeaDate, {"VOSZX44"}},
      {"creation in the future", bea_vosz().put(39, "20170616"), 0, kBeaDate, {"VOSZX44"}},
      {"creation three months back", bea_vosz().put(39, "20170315"), 0, kBeaDate, {}},
      {"creation older", bea_vosz().put(39, "20170314"), 0, kBeaDate, {"VOSZX44"}},
      {"LFD-DATEI-NR", bea_vosz().put(47, "00000X"), 0, kBeaDate, {"VOSZX50"}},
      {"VERSIONS-NR 02", bea_vosz().put(103, "02"), 0, kBeaDate, {"VOSZX72"}},
      {"VERSIONS-NR not numeric: one code", bea_vosz().put(103, "0X"), 0, kBeaDate, {"VOSZX72"}},
      {"every field", vosz("AGXXX", "1234567X", "1762577X").put(0, "VOSX").put(39, "X").put(47, "X").put(103, "X"),
       0, kBeaDate, {"VOSZX01", "VOSZX10", "VOSZX20", "VOSZX35", "VOSZX40", "VOSZX50", "VOSZX72"}},
  };
  // header_codes ignores c.kind, because the header works out the sender kind itself rather than
  // taking it as input.
  expect_codes(cases, [](const Case& c) { return header_codes(c.fixed, c.date.c_str()); });
}

// From 20180101 an A number of the sender needs its check digit (VOSZX25).
TEST(BeaVosz, ANumbersFrom2018) {
  // The header's creation date is moved into 2018, because the A-number rule depends on that date.
  // With the same sender, the bad check digit now gives VOSZX25 instead of the VOSZX20 that any A
  // number got before 2018.
  const Rec from_2018 = bea_vosz().put(39, "20180102");
  EXPECT_EQ(header_codes(Rec(from_2018).put(9, "A1234564"), "20180105120000"), Codes());
  EXPECT_EQ(header_codes(Rec(from_2018).put(9, "A1234565"), "20180105120000"), Codes({"VOSZX25"}));
}

// In test mode an employer sends from a test establishment number to a test
// acceptance office, the DASBV the other way round.
TEST(BeaVosz, TestMode) {
  // Under TVR_FLAG_TEST, an AGBVB or AGBVD sender must be a test number and the receiver a test
  // office. BVAGB reverses the roles. A real number on either side is refused with the sender or
  // receiver code. An unknown marker is still VOSZX10.
  const std::vector<Case> cases = {
      {"employer", vosz("AGBVB", "99300502", "99300001"), 0, kBeaDate, {}},
      {"employer to the other office", vosz("AGBVD", "99300502", "99300222"), 0, kBeaDate, {}},
      {"employer's real number", vosz("AGBVB", "12345671", "99300001"), 0, kBeaDate, {"VOSZX20"}},
      {"employer to the DASBV", vosz("AGBVB", "99300502", "17625773"), 0, kBeaDate, {"VOSZX35"}},
      {"DASBV", vosz("BVAGB", "99300222", "99300502"), 0, kBeaDate, {}},
      {"DASBV from a test number", vosz("BVAGB", "99300502", "99300502"), 0, kBeaDate, {"VOSZX20"}},
      {"DASBV to an office", vosz("BVAGB", "99300222", "99300001"), 0, kBeaDate, {"VOSZX35"}},
      {"other marker", vosz("AGXXX", "12345671", "12345671"), 0, kBeaDate, {"VOSZX10"}},
  };
  expect_codes(cases, [](const Case& c) { return header_codes(c.fixed, c.date.c_str(), TVR_FLAG_TEST); });
}

// The SenderKind output is 0 from the start: a header refused for its length
// hands back 0; a negative length is the length error and writes nothing.
TEST(BeaVosz, LengthRules) {
  // A header one byte short gets VOSZX99 and leaves the sender kind at 0, but 105 is still written
  // back. With a negative length the code is the same, but the length stays -5. Under
  // TVR_FLAG_LONG, trailing bytes are taken only if they are all blank.
  CheckResult r = run_header(tvr_dtval_bea_vosz, bea_vosz().resize(104), at(kBeaDate));
  EXPECT_EQ(r.codes, Codes({"VOSZX99"}));
  EXPECT_EQ(r.sender_kind, 0);
  EXPECT_EQ(r.length, 105);
  Options negative = at(kBeaDate);
  negative.length = -5;
  r = run_header(tvr_dtval_bea_vosz, bea_vosz(), negative);
  EXPECT_EQ(r.codes, Codes({"VOSZX99"}));
  EXPECT_EQ(r.length, -5);
  EXPECT_EQ(run_header(tvr_dtval_bea_vosz, Rec(bea_vosz()).append("  "), at(kBeaDate, TVR_FLAG_LONG)).codes,
            Codes());
  EXPECT_EQ(run_header(tvr_dtval_bea_vosz, Rec(bea_vosz()).append(" X"), at(kBeaDate, TVR_FLAG_LONG)).codes,
            Codes({"VOSZX99"}));
}

// ---- DSKO ------------------------------------------------------------------------------

// The communication record of version 02 (with its confirmation fields).
Rec dsko_v02(const char* created) { return bea_dsko().put(39, "02").put(41, created).put(410, "NK"); }

// Unlike header_codes, this does not check the length written back, because DSKO lengths grow with
// appended DBFE blocks.
Codes dsko_codes(const Rec& rec, const Options& o) {
  const CheckResult r = run_check(tvr_dtval_bea_dsko, rec, o);
  return r.codes;
}

// Offsets in the 415-byte record: version at 39, creation (date, time, fraction) at 41 and time at
// 49. FEHLER-KENNZ is at 61, FEHLER-ANZAHL at 62 and ABSNER at 63. Bytes 410, 411 and 413 onward
// must be blank for version 04. A creation date after the check date also lies after the summary's
// date, so both DSKO054 and DSKOX10 appear. The refused FEHLER-KENNZ 2 is still acted on as above
// 0, so the missing DBFE blocks add DSKO910. FEHLER-ANZAHL 1 is refused from kind 54 but taken
// from kind 56.
TEST(BeaDsko, FieldRulesInOrder) {
  const std::vector<Case> cases = {
      {"valid", bea_dsko(), 54, kBeaDate, {}},
      {"KENNUNG", bea_dsko().put(0, "DSKX"), 54, kBeaDate, {"DSKOX01"}},
      {"VERFAHREN", bea_dsko().put(4, "DEUEV"), 54, kBeaDate, {"DSKO005"}},
      {"sender against the summary", bea_dsko().put(9, "12345680"), 54, kBeaDate, {"DSKOX15"}},
      {"receiver against the summary", bea_dsko().put(24, "66040483"), 54, kBeaDate, {"DSKOX20"}},
      {"version 03", bea_dsko().put(39, "03").put(410, "NK"), 54, kBeaDate, {"DSKO042"}},
      {"version 02 after 20160331", dsko_v02("20170610080000000000"), 54, kBeaDate, {"DSKO042"}},
      {"creation not numeric", bea_dsko().put(41, "2017061X"), 54, kBeaDate, {"DSKO050"}},
      {"creation no date", bea_dsko().put(41, "20170631"), 54, kBeaDate, {"DSKO052"}},
      {"creation in the future", bea_dsko().put(41, "20170616"), 54, kBeaDate, {"DSKO054", "DSKOX10"}},
      {"creation after the header's", bea_dsko().put(41, "20170612"), 54, kBeaDate, {"DSKOX10"}},
      {"creation no time", bea_dsko().put(49, "246000"), 54, kBeaDate, {"DSKO056"}},
      {"creation later today", bea_dsko().put(41, "20170615130000"), 54, kBeaDate, {"DSKOX10", "DSKO054"}},
      {"FEHLER-KENNZ not a digit", bea_dsko().put(61, "X"), 54, kBeaDate, {"DSKO062"}},
      {"FEHLER-KENNZ 2 keeps its value", bea_dsko().put(61, "2"), 54, kBeaDate, {"DSKO062", "DSKOX07", "DSKO910"}},
      {"FEHLER-ANZAHL not a digit", bea_dsko().put(62, "X"), 54, kBeaDate, {"DSKO070"}},
      {"FEHLER-ANZAHL from an employer", bea_dsko().put(62, "1"), 54, kBeaDate, {"DSKOX08"}},
      {"FEHLER-ANZAHL from the DASBV", bea_dsko().put(62, "1"), 56, kBeaDate, {}},
      {"ABSNER against the summary", bea_dsko().put(63, "12345680"), 54, kBeaDate, {"DSKOX80"}},
      {"NAME1-ABSENDER", bea_dsko().fill(93, 30, ' '), 54, kBeaDate, {"DSKO500"}},
      {"PLZ-BETRIEB", bea_dsko().fill(183, 10, ' '), 54, kBeaDate, {"DSKO530"}},
      {"ORT-BETRIEB", bea_dsko().fill(193, 34, ' '), 54, kBeaDate, {"DSKO540"}},
      {"ANREDE", bea_dsko().put(269, "F"), 54, kBeaDate, {"DSKO570"}},
      {"NAME-ANSPRECHPARTNER", bea_dsko().fill(270, 30, ' '), 54, kBeaDate, {"DSKO580"}},
      {"TELEFON", bea_dsko().fill(300, 20, ' '), 54, kBeaDate, {"DSKO590"}},
      {"e-mail blank", bea_dsko().fill(340, 70, ' '), 54, kBeaDate, {"DSKO605"}},
      {"e-mail without @", bea_dsko().put(349, "_"), 54, kBeaDate, {"DSKO612"}},
      {"version 04: bytes 410-411", bea_dsko().put(411, "K"), 54, kBeaDate, {"DSKO900"}},
      {"RESERVE", bea_dsko().put(413, "X"), 54, kBeaDate, {"DSKO900"}},
  };
  // Unlike the header, the sender kind is an input here, taken from each row.
  expect_codes(cases, [](const Case& c) { return dsko_codes(c.fixed, at(c.date.c_str(), 0, c.kind)); });
}

// Without a VoszSummary sender, receiver and ABSNER are not tested.
TEST(BeaDsko, NumbersOnlyComparedWithASummary) {
  // The sender, receiver and ABSNER are all unreadable. They raise nothing without a summary, and
  // exactly their three codes with one.
  const Rec numbers = bea_dsko().put(9, "1234567X").put(24, "XXXXXXXX").put(63, "ABC");
  EXPECT_EQ(dsko_codes(numbers, at(kBeaDate, 0, 54, nullptr)), Codes());
  EXPECT_EQ(dsko_codes(numbers, at(kBeaDate)), Codes({"DSKOX15", "DSKOX20", "DSKOX80"}));
}

// Versions 02 and 04 are both taken from 20160101 to 20160331; outside that
// window the one of the other side is DSKO042. A version below 04 needs
// bytes up to 411: a 400-byte record of version 02 ends with DSKO910, one of
// version 04 is checked to its end.
TEST(BeaDsko, VersionsAndTheShortenedRecord) {
  // Both records were created at 20160101 08:00, so only the check date moves them in and out of
  // the window. The 04 row at 20151231 is first backdated to 20151201, so that its creation does
  // not lie after the check time.
  const Rec v02 = dsko_v02("20160101080000000000");
  const Rec v04 = bea_dsko().put(41, "20160101080000000000");
  const std::vector<Case> cases = {
      {"02 on 20160101", v02, 0, "20160101120000", {}},
      {"04 on 20160101", v04, 0, "20160101120000", {}},
      {"02 on 20160331", v02, 0, "20160331120000", {}},
      {"02 on 20160401", v02, 0, "20160401120000", {"DSKO042"}},
      {"04 on 20151231", Rec(v04).put(41, "20151201"), 0, "20151231120000", {"DSKO042"}},
      {"02, 400 bytes", Rec(v02).resize(400), 0, "20160215120000", {"DSKO910"}},
      {"04, 400 bytes", Rec(v04).resize(400), 0, "20160215120000", {}},
      {"02, 400 bytes after 20160331", Rec(v02).resize(400), 0, "20160401120000", {"DSKO042", "DSKO910"}},
      {"not numeric, 400 bytes", Rec(v02).put(39, "0X").resize(400), 0, "20160215120000", {"DSKO042", "DSKO910"}},
  };
  expect_codes(cases, [](const Case& c) {
    // TVR_FLAG_SHORT allows the record to end before 415 bytes, yet 415 is written back even for
    // the 400-byte rows. A non-numeric version counts as below 04, so it needs bytes up to 411 as
    // well. The summary is nullptr so the numbers are not compared.
    const CheckResult r = run_check(tvr_dtval_bea_dsko, c.fixed, at(c.date.c_str(), TVR_FLAG_SHORT, 54, nullptr));
    EXPECT_EQ(r.length, 415);
    return r.codes;
  });
}

// KENNZ-FEHLRUECK: all four before 20110101; "J" and "N" up to 20110531 only
// for a creation date before 20110601; from 20110601 only "K" and "P".
TEST(BeaDsko, ErrorReturnKindByDate) {
  // The base record is version 02, created 20110310, with "J" at byte 411. The rows change only
  // the check time, the creation date or that byte. When the creation date is no date, "J" gets no
  // DSKO630 on top of DSKO052.
  const Rec j = dsko_v02("20110310080000000000").put(411, "J");
  const std::vector<Case> cases = {
      {"J on 20110315", j, 0, "20110315120000", {}},
      {"J on 20110601", j, 0, "20110601120000", {"DSKO630"}},
      {"N on 20101231", Rec(j).put(41, "20101210").put(411, "N"), 0, "20101231120000", {}},
      {"P on 20110601", Rec(j).put(411, "P"), 0, "20110601120000", {}},
      {"X on 20101231", Rec(j).put(41, "20101210").put(411, "X"), 0, "20101231120000", {"DSKO630"}},
      {"J, creation no date", Rec(j).put(41, "20110230"), 0, "20110315120000", {"DSKO052"}},
      {"VER-BESTAETIGUNG", Rec(j).put(410, "X"), 0, "20110315120000", {"DSKO620"}},
  };
  expect_codes(cases, [](const Case& c) { return dsko_codes(c.fixed, at(c.date.c_str(), 0, 54, nullptr)); });
}

// FEHLER-KENNZ above 0 needs DBFE blocks behind the 415 bytes; each walked
// block adds 76 to the length argument. A negative length is the length
// error with 415 written back.
TEST(BeaDsko, DbfeBlocksAndLength) {
  // "12" sets FEHLER-KENNZ 1 and FEHLER-ANZAHL 2. Sender kind 56 is used because FEHLER-ANZAHL
  // above 0 is refused from an employer. With no block behind the record, the result is DSKO910.
  const Rec returned = bea_dsko().put(61, "12");
  CheckResult r = run_check(tvr_dtval_bea_dsko, returned, at(kBeaDate, TVR_FLAG_LONG, 56));
  EXPECT_EQ(r.codes, Codes({"DSKO910"}));
  const Rec dbfe = Rec(76).put(0, "DBFEDSKO500 NAME1-ABSENDER nicht gefuellt");
  // With two 76-byte blocks the length written back is 415 + 2 × 76 = 567.
  r = run_check(tvr_dtval_bea_dsko, Rec(returned).append(dbfe).append(dbfe), at(kBeaDate, TVR_FLAG_LONG, 56));
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, 567);
  // A second block with the wrong identifier is reported on the record as DSKO910, not as DBFE001.
  r = run_check(tvr_dtval_bea_dsko, Rec(returned).append(dbfe).append(Rec(76).put(0, "DBFX")),
                at(kBeaDate, TVR_FLAG_LONG, 56));
  EXPECT_EQ(r.codes, Codes({"DSKO910"}));
  // A second block of only 70 bytes is reported as the block's own length error.
  r = run_check(tvr_dtval_bea_dsko, Rec(returned).append(dbfe).append(Rec(70).put(0, "DBFE")),
                at(kBeaDate, TVR_FLAG_LONG, 56));
  EXPECT_EQ(r.codes, Codes({"DBFE910"}));
  // These records have FEHLER-KENNZ 0, so no block is expected. Trailing bytes then pass only if
  // they are blank.
  r = run_check(tvr_dtval_bea_dsko, Rec(bea_dsko()).append("   "), at(kBeaDate, TVR_FLAG_LONG));
  EXPECT_EQ(r.codes, Codes());
  r = run_check(tvr_dtval_bea_dsko, Rec(bea_dsko()).append("  X"), at(kBeaDate, TVR_FLAG_LONG));
  EXPECT_EQ(r.codes, Codes({"DSKO910"}));
  Options negative = at(kBeaDate);
  negative.length = -1;
  // Unlike the header, a negative length here gets 415 written back.
  r = run_check(tvr_dtval_bea_dsko, bea_dsko(), negative);
  EXPECT_EQ(r.codes, Codes({"DSKO910"}));
  EXPECT_EQ(r.length, 415);
}

// check_bea_dbfe is called directly with a zero-initialised state. It returns 1 with the code in
// errors[0]. A wrong identifier gives DBFE001 and a 75-byte block gives DBFE910. Under
// TVR_FLAG_SHORT an 11-byte block returns 0.
TEST(BeaDbfe, IdentifierAndLength) {
  CheckState st{};
  EXPECT_EQ(bea::check_bea_dbfe(st, "DBFX", 76), 1);
  EXPECT_EQ(st.errors[0], bea::DBFE001);
  CheckState short_block{};
  EXPECT_EQ(bea::check_bea_dbfe(short_block, "DBFE", 75), 1);
  EXPECT_EQ(short_block.errors[0], bea::DBFE910);
  CheckState flag_1{};
  flag_1.flags = TVR_FLAG_SHORT;
  EXPECT_EQ(bea::check_bea_dbfe(flag_1, "DBFE", 11), 0);
}

// ---- NCSZ ------------------------------------------------------------------------------

TEST(BeaNcsz, ComparedWithTheSummaryOnly) {
  // summary chooses between kSummary and nullptr. count is the number of records run_trailer
  // passes as expected. A count of 0 is never compared with the trailer's count. A non-numeric
  // count is still compared, so it adds NCSZX60 when 2 is expected. Every row must write back 63
  // as the length.
  const struct {
    const char* what;
    Rec rec;
    bool summary;
    int count;
    Codes codes;
  } cases[] = {
      {"valid", bea_ncsz(), true, 2, {}},
      {"KENNUNG", bea_ncsz().put(0, "NCSX"), true, 2, {"NCSZX01"}},
      {"VFMM", bea_ncsz().put(4, "AGBVD"), true, 2, {"NCSZX10"}},
      {"sender", bea_ncsz().put(9, "12345680"), true, 2, {"NCSZX20"}},
      {"receiver", bea_ncsz().put(24, "17625774"), true, 2, {"NCSZX30"}},
      {"creation of letters", bea_ncsz().put(39, "2017O61O"), true, 2, {"NCSZX40"}},
      {"file number of letters", bea_ncsz().put(47, "00000X"), true, 2, {"NCSZX50"}},
      {"without a summary: no test of the five", bea_ncsz().put(4, "XXXXX").put(9, "X").put(24, "X").put(39, "2017O61O")
                                                      .put(47, "ABCDEF"), false, 2, {}},
      {"count", bea_ncsz("00000003"), false, 2, {"NCSZX60"}},
      {"count not compared with 0", bea_ncsz("00000003"), false, 0, {}},
      {"count not numeric", bea_ncsz("0000000X"), false, 2, {"NCSZX65", "NCSZX60"}},
      {"count not numeric, none expected", bea_ncsz("0000000X"), false, 0, {"NCSZX65"}},
      {"VERSIONS-NR", bea_ncsz().put(61, "02"), false, 2, {"NCSZX70"}},
      {"VERSIONS-NR not numeric: one code", bea_ncsz().put(61, "0X"), false, 2, {"NCSZX70"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CheckResult r =
        run_trailer(tvr_dtval_bea_ncsz, c.rec, c.count, at(kBeaDate, 0, 0, c.summary ? kSummary.c_str() : nullptr));
    EXPECT_EQ(r.codes, c.codes);
    EXPECT_EQ(r.length, 63);
  }
  // A trailer one byte short of 63 gets NCSZX99.
  EXPECT_EQ(run_trailer(tvr_dtval_bea_ncsz, bea_ncsz().resize(62), 2, at(kBeaDate)).codes, Codes({"NCSZX99"}));
}

// ---- every export -------------------------------------------------------------------------

TEST(BeaExports, EveryExportSurvivesNoBytes) {
// exports.def expands one block per export through these macros. Each block calls
// expect_survives_no_bytes with the export's width. Record exports also pass sender kind 54;
// trailer exports reuse the header form. The #undefs keep the macros from reaching later code.
#define HEADER_EXPORT(name, id, test, width, check) \
  {                                                 \
    SCOPED_TRACE(#name);                            \
    expect_survives_no_bytes(name, width);          \
  }
#define RECORD_EXPORT(name, id, test, width, check) \
  {                                                 \
    SCOPED_TRACE(#name);                            \
    expect_survives_no_bytes(name, width, 54);      \
  }
#define TRAILER_EXPORT(name, id, test, width, check) HEADER_EXPORT(name, id, test, width, check)
#include "employer/bea/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef TRAILER_EXPORT
}

// No CharsetId is refused: CharsetId 7 (and 0) checks each valid record to
// no error, as code page 850.
TEST(BeaExports, NoCharsetIsRefused) {
  // The charset changes no verdict. Each valid record of the four kinds passes with no code for 0,
  // 2 and 7 alike. A wrong DSKO identifier is still refused with DSKOX01 under each of them.
  for (const int charset : {0, 2, 7}) {
    SCOPED_TRACE(charset);
    Options o = at(kBeaDate);
    o.charset = charset;
    EXPECT_EQ(run_header(tvr_dtval_bea_vosz, bea_vosz(), o).codes, Codes());
    EXPECT_EQ(run_check(tvr_dtval_bea_dsko, bea_dsko(), o).codes, Codes());
    EXPECT_EQ(run_check(tvr_dtval_bea_dsbe, bea_dsbe(), o).codes, Codes());
    EXPECT_EQ(run_trailer(tvr_dtval_bea_ncsz, bea_ncsz(), 2, o).codes, Codes());
    const CheckResult refused = run_check(tvr_dtval_bea_dsko, Rec(bea_dsko()).put(0, "DSKX"), o);
    EXPECT_EQ(refused.codes, Codes({"DSKOX01"}));
  }
}

}  // namespace
}  // namespace tvr::testkit

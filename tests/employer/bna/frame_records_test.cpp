// The BNA header (VOSZ) and trailer (NCSZ) in both forms through their
// exports, and what every BNA export does with no bytes, a refused charset
// and blanks.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "employer/bna/bw02_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// Drives the BNA header export tvr_dtval_bna_vosz and the trailer export tvr_dtval_bna_ncsz
// through run_header and run_trailer_with_sum, checking the codes, the length written back, the
// SenderKind and the summary that each call returns. Fixtures are Rec values: the old-form ones
// come from bna_old_vosz and bna_old_ncsz, and the 2012-form ones are built by vosz_2012 and
// ncsz_2012. The form applied depends on the processing timestamp and the record length. The
// trailer checks compare their header fields with the summary handed in through Options, so
// kOldSummary and kSummary2012 are cut from the fixture headers before any test runs. The last
// test expands exports.def to put every export through empty input and a refused charset.
constexpr const char* k2012Date = "20190615120000";

// The 2012 header of an employer's file (BWNAC, version 01) to an acceptance
// office, or of another marker between the numbers given.
Rec vosz_2012(const char* vfmm = "BWNAC", const char* sender = "12345671", const char* receiver = "66667777",
              const char* created = "20190601") {
  // Lays the fields at their offsets: marker at 4, sender at 9, receiver at 24, creation date
  // (JJJJMMTT) at 39, file number 000001 at 47 and version 01 at 103. The bytes in between stay as
  // Rec(105) left them, and the passing cases accept them as the blanks behind each number. With
  // the default arguments the header passes on k2012Date, and it is the header that ncsz_2012 and
  // kSummary2012 agree with.
  return Rec(105).put(0, "VOSZ").put(4, vfmm).put(9, sender).put(24, receiver).put(39, created)
      .put(47, "000001").put(103, "01");
}

// The 2012 trailer of that employer's file.
Rec ncsz_2012(const char* count = "00000003") {
  // Mirrors the default header so that it agrees with kSummary2012. Marker and sender go in with
  // one put at 0, then the receiver at 24, the creation date and file number together at 39, the
  // eight-digit record count at 53 and version 01 at 61, making 63 bytes in all.
  return Rec(63).put(0, "NCSZBWNAC12345671").put(24, "66667777").put(39, "20190601000001").put(53, count)
      .put(61, "01");
}

// The summary an old header hands back is the 49 bytes from offset 4: marker (5), sender (15),
// receiver (15), creation date (8) and file number (6). old_trailer passes it in as
// Options::summary.
const std::string kOldSummary = bna_old_vosz().at(4, 49);
// The same cut taken from the default 2012 header; trailer_2012 hands it in so that ncsz_2012's
// fields can be compared against it.
const std::string kSummary2012 = vosz_2012().at(4, 49);

// Builds the Options for most calls. timestamp is the processing date, which picks the form and
// the date windows; flags carries TVR_FLAG_SHORT, TVR_FLAG_LONG or TVR_FLAG_TEST; sender_kind is
// set to 48 for every call made through here.
Options at(const char* timestamp, int flags = 0) {
  Options o;
  o.timestamp = timestamp;
  o.flags = flags;
  o.sender_kind = 48;
  return o;
}

// ---- VOSZ, old form --------------------------------------------------------------------

TEST(BnaVosz, OldHeaderHandsBackSenderKindAndSummary) {
  // A clean old header passes with no codes, leaves the caller's buffer as it was and writes back
  // 550 as its length.
  const CheckResult r = run_header(tvr_dtval_bna_vosz, bna_old_vosz(), at(kBnaDate));
  // On failure the first code is streamed, so the failure message shows what was refused.
  EXPECT_EQ(r.count, 0) << (r.codes.empty() ? "" : r.codes[0]);
  EXPECT_TRUE(r.buffer_untouched);
  EXPECT_EQ(r.sender_kind, 48);
  EXPECT_EQ(r.summary, kOldSummary);
  EXPECT_EQ(r.length, 550);
}

TEST(BnaVosz, OldLengthRules) {
  // Each case gives the record, the length flags, and the expected codes and SenderKind. A length
  // error found before the fields ends the check at once with SenderKind 0: 549 bytes without
  // TVR_FLAG_SHORT, 548 bytes with it, or any surplus without TVR_FLAG_LONG. A surplus that is
  // allowed but not blank is tested after all fields, so the sender error comes first and
  // SenderKind is already 48. TVR_FLAG_SHORT forgives exactly one missing byte, and SATZENDE at
  // 549 accepts E as well as the fixture's own value.
  const struct {
    const char* what;
    Rec rec;
    int flags;
    Codes codes;
    int kind;  // the SenderKind handed back: 0 first, whatever follows
  } cases[] = {
      {"549 bytes, shortened", Rec(bna_old_vosz()).resize(549), TVR_FLAG_SHORT, {}, 48},
      {"549 bytes", Rec(bna_old_vosz()).resize(549), 0, {"VOSZv99"}, 0},
      {"548 bytes, shortened", Rec(bna_old_vosz()).resize(548), TVR_FLAG_SHORT, {"VOSZv99"}, 0},
      {"longer", Rec(bna_old_vosz()).put(550, " "), 0, {"VOSZv99"}, 0},
      {"longer with blanks", Rec(bna_old_vosz()).put(550, " "), TVR_FLAG_LONG, {}, 48},
      // The surplus is tested last, after every field, and ends the check.
      {"longer with a letter", Rec(bna_old_vosz()).put(9, "2").put(550, "x"), TVR_FLAG_LONG,
       {"VOSZv20", "VOSZv99"}, 48},
      {"SATZENDE E", Rec(bna_old_vosz()).put(549, "E"), 0, {}, 48},
      {"SATZENDE", Rec(bna_old_vosz()).put(549, "X"), 0, {"VOSZv90"}, 48},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CheckResult r = run_header(tvr_dtval_bna_vosz, c.rec, at(kBnaDate, c.flags));
    EXPECT_EQ(r.codes, c.codes);
    // Whatever the record's real size, 550 is written back as the length in every case.
    EXPECT_EQ(r.length, 550);
    EXPECT_EQ(r.sender_kind, c.kind);
  }
  // A negative length: the length error, nothing written back, SenderKind 0.
  Options o = at(kBnaDate);
  // A negative length argument, with the fixture otherwise valid.
  o.length = -5;
  const CheckResult r = run_header(tvr_dtval_bna_vosz, bna_old_vosz(), o);
  EXPECT_EQ(r.codes, Codes({"VOSZv99"}));
  EXPECT_EQ(r.length, -5);
  EXPECT_EQ(r.sender_kind, 0);
  // The expected 49 '#' show that nothing of the summary was written.
  EXPECT_EQ(r.summary, std::string(49, '#'));
}

// The form follows the processing date and the length: 105 bytes are the old
// form's length error in 2011 and a 2012 header from 2012, whose length
// argument is never written back.
TEST(BnaVosz, FormByProcessingDateAndLength) {
  // Creation date 20111201 with processing date 20111231 puts the header under the old form. Its
  // 550-byte rule refuses the 105 bytes with VOSZv99 and SenderKind 0, while 550 is written back.
  const Rec header = vosz_2012("BWNAC", "12345671", "66667777", "20111201");
  CheckResult r = run_header(tvr_dtval_bna_vosz, header, at("20111231120000"));
  EXPECT_EQ(r.codes, Codes({"VOSZv99"}));
  EXPECT_EQ(r.length, 550);
  EXPECT_EQ(r.sender_kind, 0);
  // Moving both dates into 2012 switches to the 2012 form. The length passes and stays 105, the
  // marker gives SenderKind 48, and only the version window refuses.
  r = run_header(tvr_dtval_bna_vosz, Rec(header).put(39, "20120101"), at("20120101120000"));
  EXPECT_EQ(r.codes, Codes({"VOSZv72"}));  // version 01 only from 20160101
  EXPECT_EQ(r.length, 105);
  EXPECT_EQ(r.sender_kind, 48);
  // After 2011 a header shorter than 105 bytes meets the old form's length rule.
  r = run_header(tvr_dtval_bna_vosz, vosz_2012().resize(104), at(k2012Date, TVR_FLAG_SHORT));
  EXPECT_EQ(r.codes, Codes({"VOSZv99"}));
  EXPECT_EQ(r.length, 550);
}

TEST(BnaVosz, OldFieldRulesInOrder) {
  // Each case alters one field of the old header with with(), and expected codes come in field
  // order. With kBnaDate as processing date, the TTMMJJJJ creation date may go back as far as
  // 15122010, while 14122010 and the future 16062011 are refused. A refused marker leaves
  // SenderKind 0. A sender whose digits and trailing blanks both fail reports VOSZv20 twice. In
  // "all at once" the X at offset 100 brings VOSZv60, so that byte is checked as reserve, unlike
  // the free bytes 53-93.
  const Rec h = bna_old_vosz();
  const std::vector<Case> cases = {
      {"KENNUNG", with(h, 0, "VOSX"), 48, kBnaDate, {"VOSZv01"}},
      // The 2012 form's second marker is unknown to the old form.
      {"VFMM KVTAG", with(h, 4, "KVTAG"), 0, kBnaDate, {"VOSZv10"}},
      {"sender check digit", with(h, 9, "12345678"), 48, kBnaDate, {"VOSZv20"}},
      {"sender not digits", with(h, 9, "1234567 "), 48, kBnaDate, {"VOSZv20"}},
      {"sender's blanks", with(h, 23, "X"), 48, kBnaDate, {"VOSZv20"}},
      {"sender and its blanks", with(h, 9, "12345678X"), 48, kBnaDate, {"VOSZv20", "VOSZv20"}},
      // No A numbers in the old form, and no receiver list: any valid number.
      {"sender A number", with(h, 9, "A1234564"), 48, kBnaDate, {"VOSZv20"}},
      {"receiver no acceptance office", with(h, 24, "47110002"), 48, kBnaDate, {}},
      {"receiver check digit", with(h, 24, "66667778"), 48, kBnaDate, {"VOSZv30"}},
      {"receiver's blanks", with(h, 32, "X"), 48, kBnaDate, {"VOSZv30"}},
      {"creation not numeric", with(h, 39, "0106201X"), 48, kBnaDate, {"VOSZv40"}},
      {"creation no date", with(h, 39, "31062011"), 48, kBnaDate, {"VOSZv44"}},
      {"creation in the future", with(h, 39, "16062011"), 48, kBnaDate, {"VOSZv44"}},
      {"creation six months back", with(h, 39, "15122010"), 48, kBnaDate, {}},
      {"creation older", with(h, 39, "14122010"), 48, kBnaDate, {"VOSZv44"}},
      {"creation JJJJMMTT", with(h, 39, "20110601"), 48, kBnaDate, {"VOSZv44"}},
      {"file number", with(h, 47, "00000A"), 48, kBnaDate, {"VOSZv50"}},
      {"bytes 53-93 not examined", with(h, 53, "beliebiger Text"), 48, kBnaDate, {}},
      {"RESERVE", with(h, 546, "X"), 48, kBnaDate, {"VOSZv60"}},
      {"version not numeric", with(h, 547, "0A"), 48, kBnaDate, {"VOSZv70"}},
      {"version 06", with(h, 547, "06"), 48, kBnaDate, {"VOSZv72"}},
      {"all at once",
       with(h, 0, "VOSXXXXXX1234567X").put(24, "6666777X").put(39, "ABCDEFGHABCDEF").put(100, "X")
           .put(547, "AB"),
       0, kBnaDate, {"VOSZv01", "VOSZv10", "VOSZv20", "VOSZv30", "VOSZv40", "VOSZv50", "VOSZv60", "VOSZv70"}},
  };
  expect_codes(cases, [](const Case& c) {
    const CheckResult r = run_header(tvr_dtval_bna_vosz, c.fixed, at(c.date.c_str()));
    EXPECT_EQ(r.sender_kind, c.kind);
    // The summary is handed back as cut from the altered record, even when the check refuses that
    // record.
    EXPECT_EQ(r.summary, c.fixed.at(4, 49));
    return r.codes;
  });
  // Test mode changes nothing in the old form.
  EXPECT_EQ(run_header(tvr_dtval_bna_vosz, h, at(kBnaDate, TVR_FLAG_TEST)).count, 0);
}

// ---- VOSZ, 2012 form -------------------------------------------------------------------

TEST(BnaVosz, The2012HeaderOfBothMarkers) {
  // Both 2012 markers pass on k2012Date, with the 105-byte length written back unchanged. The
  // SenderKind follows the marker: 48 for BWNAC and 59 for KVTAG.
  CheckResult r = run_header(tvr_dtval_bna_vosz, vosz_2012(), at(k2012Date));
  EXPECT_EQ(r.count, 0);
  EXPECT_EQ(r.sender_kind, 48);
  EXPECT_EQ(r.summary, kSummary2012);
  EXPECT_EQ(r.length, 105);
  r = run_header(tvr_dtval_bna_vosz, vosz_2012("KVTAG", "66667777", "12345671"), at(k2012Date));
  EXPECT_EQ(r.count, 0);
  EXPECT_EQ(r.sender_kind, 59);
  // AGDEU is refused as a marker with VOSZv10 and SenderKind 0.
  r = run_header(tvr_dtval_bna_vosz, vosz_2012("AGDEU"), at(k2012Date));
  EXPECT_EQ(r.codes, Codes({"VOSZv10"}));
  EXPECT_EQ(r.sender_kind, 0);
}

TEST(BnaVosz, The2012LengthIsNeverWrittenBack) {
  // The length result equals each record's own size (106 or 107 bytes), so the caller's length is
  // left as it came. A refused marker does not end the check: with TVR_FLAG_LONG the letter in the
  // surplus still yields VOSZv99 after VOSZv10.
  const struct {
    const char* what;
    Rec rec;
    int flags;
    Codes codes;
  } cases[] = {
      {"longer", Rec(vosz_2012()).put(105, " "), 0, {"VOSZv99"}},
      {"longer with blanks", Rec(vosz_2012()).put(105, "  "), TVR_FLAG_LONG, {}},
      {"longer with a letter", vosz_2012("XXXXX").put(106, "x"), TVR_FLAG_LONG, {"VOSZv10", "VOSZv99"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CheckResult r = run_header(tvr_dtval_bna_vosz, c.rec, at(k2012Date, c.flags));
    EXPECT_EQ(r.codes, c.codes);
    EXPECT_EQ(r.length, c.rec.size());
  }
}

TEST(BnaVosz, The2012FieldRulesInOrder) {
  // The marker decides the number rules. BWNAC's sender may be any valid number, but its receiver
  // must be an acceptance office, so a bad check digit there gives VOSZv30 and VOSZv35 together.
  // KVTAG's sender must be an office, and its receiver may be any valid number. For an unlisted
  // marker the sender is only read: a wrong check digit passes, but a non-digit still gives
  // VOSZv20. The 2012 creation date is JJJJMMTT, so the old TTMMJJJJ order is refused.
  const std::vector<Case> cases = {
      {"KENNUNG", vosz_2012().put(0, "VOSX"), 48, k2012Date, {"VOSZv01"}},
      {"employer's sender check digit", vosz_2012("BWNAC", "12345678"), 48, k2012Date, {"VOSZv20"}},
      {"employer's sender unreadable", vosz_2012("BWNAC", "1234567X"), 48, k2012Date, {"VOSZv20"}},
      {"sender's blanks", vosz_2012().put(23, "X"), 48, k2012Date, {"VOSZv20"}},
      // KVTAG sends from an acceptance office; an unlisted marker's sender is only read.
      {"KVTAG's sender no office", vosz_2012("KVTAG", "12345671", "12345671"), 59, k2012Date, {"VOSZv20"}},
      {"unlisted marker's sender", vosz_2012("XXXXX", "12345678", "12345671"), 0, k2012Date, {"VOSZv10"}},
      {"unlisted marker's sender unreadable", vosz_2012("XXXXX", "1234567X", "12345671"), 0, k2012Date,
       {"VOSZv10", "VOSZv20"}},
      // BWNAC sends to an acceptance office; any other marker to a valid number.
      {"employer's receiver no office", vosz_2012("BWNAC", "12345671", "47110002"), 48, k2012Date, {"VOSZv35"}},
      {"employer's receiver check digit", vosz_2012("BWNAC", "12345671", "66667778"), 48, k2012Date,
       {"VOSZv30", "VOSZv35"}},
      {"KVTAG's receiver", vosz_2012("KVTAG", "66667777", "47110002"), 59, k2012Date, {}},
      {"KVTAG's receiver check digit", vosz_2012("KVTAG", "66667777", "47110003"), 59, k2012Date, {"VOSZv30"}},
      {"receiver unreadable", vosz_2012("KVTAG", "66667777", "4711000X"), 59, k2012Date, {"VOSZv30"}},
      {"receiver's blanks", vosz_2012().put(38, "X"), 48, k2012Date, {"VOSZv30"}},
      {"creation not numeric", vosz_2012("BWNAC", "12345671", "66667777", "2019060A"), 48, k2012Date,
       {"VOSZv40"}},
      {"creation TTMMJJJJ", vosz_2012("BWNAC", "12345671", "66667777", "01062019"), 48, k2012Date, {"VOSZv44"}},
      {"file number", vosz_2012().put(47, "00000A"), 48, k2012Date, {"VOSZv50"}},
      {"bytes 53-102 not examined", vosz_2012().put(53, "beliebiger Text"), 48, k2012Date, {}},
  };
  expect_codes(cases, [](const Case& c) {
    const CheckResult r = run_header(tvr_dtval_bna_vosz, c.fixed, at(c.date.c_str()));
    EXPECT_EQ(r.sender_kind, c.kind);
    return r.codes;
  });
}

// VERSIONS-NR: "06" until 20170331, "01" from 20160101; either error ends the
// check, so no surplus test follows it.
TEST(BnaVosz, The2012VersionWindowsEndTheCheck) {
  // Builds a header whose creation date is the first eight characters of the processing timestamp,
  // so only the version and the surplus at 105 can fail. The worked cases: 06 passes up to
  // 20170331 and fails from 20170401; 01 fails on 20151231 and passes from 20160101; 05 fails, all
  // with VOSZv72. A non-numeric version gives VOSZv70. With TVR_FLAG_LONG and a letter behind, a
  // version error hides the surplus, while a valid 06 lets VOSZv99 through.
  const auto codes = [](const char* version, const char* date, int flags = 0, const char* surplus = "") {
    Rec rec = vosz_2012().put(39, std::string(date, 8)).put(103, version).put(105, surplus);
    return run_header(tvr_dtval_bna_vosz, rec, at(date, flags)).codes;
  };
  EXPECT_EQ(codes("06", "20170331120000"), Codes());
  EXPECT_EQ(codes("06", "20170401120000"), Codes({"VOSZv72"}));
  EXPECT_EQ(codes("06", "20170401120000", TVR_FLAG_LONG, "x"), Codes({"VOSZv72"}));
  EXPECT_EQ(codes("06", "20170331120000", TVR_FLAG_LONG, "x"), Codes({"VOSZv99"}));
  EXPECT_EQ(codes("01", "20151231120000"), Codes({"VOSZv72"}));
  EXPECT_EQ(codes("01", "20160101120000"), Codes());
  EXPECT_EQ(codes("06", "20120101120000"), Codes());
  EXPECT_EQ(codes("05", "20160615120000"), Codes({"VOSZv72"}));
  EXPECT_EQ(codes("0A", "20160615120000", TVR_FLAG_LONG, "x"), Codes({"VOSZv70"}));
}

TEST(BnaVosz, The2012ANumbersAndTestMode) {
  // BWNAC's A-number sender passes only on processing dates from 20180101. A1234567 is refused
  // both as sender (VOSZv20) and as receiver (VOSZv30).
  const std::vector<Case> cases = {
      {"employer's A number before 2018", vosz_2012("BWNAC", "A1234564"), 48, "20171231120000", {"VOSZv20"}},
      {"employer's A number", vosz_2012("BWNAC", "A1234564"), 48, "20180101120000", {}},
      {"employer's refused A number", vosz_2012("BWNAC", "A1234567"), 48, "20180101120000", {"VOSZv20"}},
      {"receiver's A number", vosz_2012("KVTAG", "66667777", "A1234564"), 59, "20180101120000", {}},
      {"receiver's refused A number", vosz_2012("KVTAG", "66667777", "A1234567"), 59, "20180101120000",
       {"VOSZv30"}},
  };
  expect_codes(cases, [](const Case& c) {
    // The creation date is set from the processing date, so only the numbers decide the outcome.
    Rec rec = c.fixed;
    return run_header(tvr_dtval_bna_vosz, rec.put(39, c.date.substr(0, 8)), at(c.date.c_str())).codes;
  });
  // Test mode: the employer sends from a test number to a test acceptance office, KVTAG from a
  // test acceptance office to a test number.
  const std::vector<Case> test_mode = {
      {"employer", vosz_2012("BWNAC", "99300502", "99300001"), 48, k2012Date, {}},
      {"employer's real number", vosz_2012("BWNAC", "12345671", "99300222"), 48, k2012Date, {"VOSZv20"}},
      {"employer to a real office", vosz_2012("BWNAC", "99300502", "66667777"), 48, k2012Date, {"VOSZv35"}},
      {"employer to a test number", vosz_2012("BWNAC", "99300502", "99300502"), 48, k2012Date, {"VOSZv35"}},
      {"KVTAG", vosz_2012("KVTAG", "99300222", "99300502"), 59, k2012Date, {}},
      {"KVTAG from a real office", vosz_2012("KVTAG", "66667777", "99300502"), 59, k2012Date, {"VOSZv20"}},
      {"KVTAG to a real number", vosz_2012("KVTAG", "99300001", "12345671"), 59, k2012Date, {"VOSZv30"}},
  };
  // Under TVR_FLAG_TEST a real sender gives VOSZv20. A real office or a plain test number as
  // BWNAC's receiver gives VOSZv35, and a real number as KVTAG's receiver gives VOSZv30.
  expect_codes(test_mode, [](const Case& c) {
    return run_header(tvr_dtval_bna_vosz, c.fixed, at(c.date.c_str(), TVR_FLAG_TEST)).codes;
  });
}

// ---- NCSZ, old form --------------------------------------------------------------------

// A trailer of the old form against the employer's old header, with the
// expected record count and control sum (null: none).
CheckResult old_trailer(const Rec& rec, int record_count, const double* control_sum, int flags = 0,
                        const char* timestamp = kBnaDate) {
  // Hands the old header's summary in, so the trailer's marker, sender, receiver, creation date
  // and file number are compared with it. A null control_sum means no expected sum.
  Options o = at(timestamp, flags);
  o.summary = kOldSummary.c_str();
  return run_trailer_with_sum(tvr_dtval_bna_ncsz, rec, record_count, control_sum, o);
}

TEST(BnaNcsz, OldTrailerFieldRulesInOrder) {
  // SUMZAHL holds cents. +0000000012345 reads as 123.45, which agrees with the expected 123.45001
  // because the comparison is made to the cent. 0000000012346 reads as 123.46 and gives NCSZv74.
  const double sum = 123.45001;
  const Rec t = bna_old_ncsz("00000003", "+0000000012345");
  // A field that differs from the summary and a field that is not numeric have separate codes
  // (NCSZv40 and v45, NCSZv50 and v55). An expected count of 0 skips the count comparison. A
  // non-numeric count reports NCSZv65, followed by NCSZv60 unless 0 is expected.
  const struct {
    const char* what;
    Rec rec;
    int count;
    Codes codes;
  } cases[] = {
      {"valid", t, 3, {}},
      {"KENNUNG", with(t, 0, "NCSX"), 3, {"NCSZv01"}},
      {"VFMM", with(t, 4, "BWNAX"), 3, {"NCSZv10"}},
      {"sender", with(t, 9, "29999991"), 3, {"NCSZv20"}},
      {"receiver", with(t, 24, "47110002"), 3, {"NCSZv30"}},
      {"creation", with(t, 39, "02062011"), 3, {"NCSZv40"}},
      {"creation not numeric", with(t, 39, "0106201X"), 3, {"NCSZv45"}},
      {"file number", with(t, 47, "000002"), 3, {"NCSZv50"}},
      {"file number not numeric", with(t, 47, "00000X"), 3, {"NCSZv55"}},
      {"count", t, 4, {"NCSZv60"}},
      {"count 0 not compared", t, 0, {}},
      {"count not numeric", with(t, 53, "0000000X"), 3, {"NCSZv65", "NCSZv60"}},
      {"count not numeric, none expected", with(t, 53, "0000000X"), 0, {"NCSZv65"}},
      {"VORZEICHEN", with(t, 61, "X"), 3, {"NCSZv70"}},
      // SUMZAHL that is no number is not compared.
      {"SUMZAHL not numeric", with(t, 62, "000000001234X"), 3, {"NCSZv72"}},
      {"SUMZAHL", with(t, 62, "0000000012346"), 3, {"NCSZv74"}},
      {"RESERVE", with(t, 75, "X"), 3, {"NCSZv76"}},
      {"version not numeric", with(t, 547, "0A"), 3, {"NCSZv85"}},
      {"version 06", with(t, 547, "06"), 3, {"NCSZv80"}},
      {"SATZENDE", with(t, 549, "X"), 3, {"NCSZv90"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CheckResult r = old_trailer(c.rec, c.count, &sum);
    EXPECT_EQ(r.codes, c.codes);
    // Every old trailer writes back 550, whether or not it passed.
    EXPECT_EQ(r.length, 550);
  }
  // Without a summary only the digit tests of the header fields.
  Options o = at(kBnaDate);
  // Without a summary the changed VFMM goes unnoticed, and only the non-numeric file number is
  // reported.
  EXPECT_EQ(run_trailer_with_sum(tvr_dtval_bna_ncsz, with(t, 4, "BWNAX").put(47, "00000X"), 3, &sum, o).codes,
            Codes({"NCSZv55"}));
}

TEST(BnaNcsz, OldLengthRules) {
  const Rec t = bna_old_ncsz("00000003", "+0000000012345");
  // As in the header, TVR_FLAG_SHORT forgives one missing byte and TVR_FLAG_LONG a blank surplus.
  // A non-blank surplus is tested after the fields, so the reserve's NCSZv76 comes before NCSZv99.
  EXPECT_EQ(old_trailer(Rec(t).resize(549), 3, nullptr, TVR_FLAG_SHORT).codes, Codes());
  EXPECT_EQ(old_trailer(Rec(t).resize(549), 3, nullptr).codes, Codes({"NCSZv99"}));
  EXPECT_EQ(old_trailer(Rec(t).put(550, " "), 3, nullptr).codes, Codes({"NCSZv99"}));
  EXPECT_EQ(old_trailer(Rec(t).put(550, " "), 3, nullptr, TVR_FLAG_LONG).codes, Codes());
  EXPECT_EQ(old_trailer(Rec(t).put(75, "X").put(550, "x"), 3, nullptr, TVR_FLAG_LONG).codes,
            Codes({"NCSZv76", "NCSZv99"}));
  // A 2012 trailer's 63 bytes are the old form's length error in 2011, written back as 550.
  const CheckResult r = old_trailer(ncsz_2012(), 3, nullptr);
  EXPECT_EQ(r.codes, Codes({"NCSZv99"}));
  EXPECT_EQ(r.length, 550);
  // A negative length: the length error, nothing written back.
  Options o = at(kBnaDate);
  o.length = -1;
  // -1 is left in the length rather than replaced by 550.
  const CheckResult negative = run_trailer_with_sum(tvr_dtval_bna_ncsz, t, 3, nullptr, o);
  EXPECT_EQ(negative.codes, Codes({"NCSZv99"}));
  EXPECT_EQ(negative.length, -1);
}

// SUMZAHL with VORZEICHEN against the expected control sum, which is read and
// never written.
TEST(BnaNcsz, OldControlSum) {
  // Worked numbers: -0.004 rounds to 0.00 and matches a zero SUMZAHL, while -0.006 rounds to -0.01
  // and does not. A minus sign on zero still matches 0.0. NaN and both infinities match nothing.
  // 99999999999.99, thirteen nines read as cents, is the largest sum that can match.
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const struct {
    const char* what;
    const char* sign_and_sum;
    double expected;
    Codes codes;
  } cases[] = {
      {"plus", "+0000000012345", 123.45, {}},
      {"minus", "-0000000012345", -123.45, {}},
      {"a statement's total", "-0000000012345", -123.45001, {}},
      {"crossed, minus expected", "+0000000012345", -123.45, {"NCSZv74"}},
      {"crossed, plus expected", "-0000000012345", 123.45, {"NCSZv74"}},
      {"minus against plus 5.00", "-0000000000500", 5.00, {"NCSZv74"}},
      {"a cent apart", "+0000000012346", 123.45, {"NCSZv74"}},
      {"zero", "+0000000000000", 0.0, {}},
      {"zero with minus", "-0000000000000", 0.0, {}},
      {"rounds to zero", "+0000000000000", -0.004, {}},
      {"rounds below zero", "+0000000000000", -0.006, {"NCSZv74"}},
      {"NaN", "+0000000000000", kNaN, {"NCSZv74"}},
      {"infinity", "+9999999999999", kInfinity, {"NCSZv74"}},
      {"minus infinity", "-9999999999999", -kInfinity, {"NCSZv74"}},
      {"the largest SUMZAHL", "+9999999999999", 99999999999.99, {}},
      {"above the largest SUMZAHL", "+9999999999999", 100000000000.0, {"NCSZv74"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A copy is handed in by pointer, so the test can see afterwards whether the export changed
    // it.
    double expected = c.expected;
    const CheckResult r = old_trailer(bna_old_ncsz("00000003", c.sign_and_sum), 3, &expected);
    EXPECT_EQ(r.codes, c.codes);
    // The caller's value stays as it was (NaN compares by its bits' kind).
    if (std::isnan(c.expected))
      EXPECT_TRUE(std::isnan(expected));
    else
      EXPECT_EQ(expected, c.expected);
  }
  // Without a control sum SUMZAHL is only tested for its digits.
  EXPECT_EQ(old_trailer(bna_old_ncsz("00000003", "-9999999999999"), 3, nullptr).codes, Codes());
  // A non-numeric sign and non-numeric digits give NCSZv70 and NCSZv72 even with no sum to
  // compare.
  EXPECT_EQ(old_trailer(bna_old_ncsz("00000003", "X999999999999X"), 3, nullptr).codes,
            Codes({"NCSZv70", "NCSZv72"}));
}

// ---- NCSZ, 2012 form -------------------------------------------------------------------

CheckResult trailer_2012(const Rec& rec, int record_count, const char* timestamp = k2012Date, int flags = 0) {
  Options o = at(timestamp, flags);
  o.summary = kSummary2012.c_str();
  const double nan = std::numeric_limits<double>::quiet_NaN();  // no control sum in the 2012 form
  // The old form refuses a NaN sum with NCSZv74. Passing NaN here and expecting no NCSZv74 shows
  // that the 2012 trailer never compares a sum.
  return run_trailer_with_sum(tvr_dtval_bna_ncsz, rec, record_count, &nan, o);
}

TEST(BnaNcsz, The2012Trailer) {
  // In the 2012 trailer the version at 61 takes the codes the old form uses for the sign. NCSZv70
  // covers a version outside its window (06 through 20170331, 01 from 20160101), and NCSZv75 a
  // non-numeric one. The length result equals the record's size in every case.
  const struct {
    const char* what;
    Rec rec;
    int count;
    const char* date;
    int flags;
    Codes codes;
  } cases[] = {
      {"valid", ncsz_2012(), 3, k2012Date, 0, {}},
      {"count", ncsz_2012(), 4, k2012Date, 0, {"NCSZv60"}},
      {"count not numeric", ncsz_2012("0000000X"), 3, k2012Date, 0, {"NCSZv65", "NCSZv60"}},
      {"file number", with(ncsz_2012(), 47, "000002"), 3, k2012Date, 0, {"NCSZv50"}},
      {"version 06 until March 2017", with(ncsz_2012(), 61, "06"), 3, "20170331120000", 0, {}},
      {"version 06 after March 2017", with(ncsz_2012(), 61, "06"), 3, "20170401120000", 0, {"NCSZv70"}},
      {"version 01 before 2016", ncsz_2012(), 3, "20151231120000", 0, {"NCSZv70"}},
      {"version not numeric", with(ncsz_2012(), 61, "0A"), 3, k2012Date, 0, {"NCSZv75"}},
      // The version errors let the check go on to the surplus.
      {"version and surplus", with(ncsz_2012(), 61, "05").put(63, "x"), 3, k2012Date, TVR_FLAG_LONG,
       {"NCSZv70", "NCSZv99"}},
      // More bytes with RecordFlags 2 and blanks pass; the length argument keeps its value.
      {"70 bytes", Rec(ncsz_2012()).resize(70), 3, k2012Date, TVR_FLAG_LONG, {}},
      {"70 bytes without RecordFlags 2", Rec(ncsz_2012()).resize(70), 3, k2012Date, 0, {"NCSZv99"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CheckResult r = trailer_2012(c.rec, c.count, c.date, c.flags);
    EXPECT_EQ(r.codes, c.codes);
    EXPECT_EQ(r.length, c.rec.size());
  }
  // The wordings of the 2012 form.
  EXPECT_EQ(trailer_2012(with(ncsz_2012(), 61, "0A"), 3).texts,
            std::vector<std::string>({"NCSZv75 VERSIONS-NR nicht numerisch"}));
  EXPECT_EQ(trailer_2012(with(ncsz_2012(), 61, "05"), 3).texts,
            std::vector<std::string>({"NCSZv70 VERSION-NR ungleich '01'"}));
  // After 2011 a trailer shorter than 63 bytes meets the old form's length rule.
  const CheckResult r = trailer_2012(Rec(ncsz_2012()).resize(62), 3, k2012Date, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"NCSZv99"}));
  // As in the old form, 550 is written back here.
  EXPECT_EQ(r.length, 550);
}

// ---- every export ----------------------------------------------------------------------

TEST(BnaExports, EveryExportSurvivesNoBytesAndRefusesACharset) {
// exports.def names every export through one of four macros with the arguments name, id, test and
// width, plus a check. Each macro calls its export through the runner that fits its call form.
// Every export must survive a call with no bytes of its width. On charset 3 each must report only
// its identifier's P01 text. The options in these calls set nothing but the charset.
#define HEADER_EXPORT(name, id, test, width, check)                                          \
  expect_survives_no_bytes(name, width);                                                     \
  EXPECT_EQ(run_header(name, bna_old_vosz(), Options{.charset = 3}).texts,                    \
            std::vector<std::string>({std::string(id) + "P01 Zeichensatz ungueltig"}));
// Record exports are also given SenderKind 48 for the empty call, and the DSKO fixture for the
// charset call.
#define RECORD_EXPORT(name, id, test, width, check)                                          \
  expect_survives_no_bytes(name, width, 48);                                                 \
  EXPECT_EQ(run_check(name, bna_dsko(), Options{.charset = 3}).texts,                         \
            std::vector<std::string>({std::string(id) + "P01 Zeichensatz ungueltig"}));
// A sum-record export must additionally leave the total at -99.0 when its charset is refused.
#define SUM_RECORD_EXPORT(name, id, test, width, check)                                      \
  expect_survives_no_bytes(name, width, 48);                                                 \
  {                                                                                          \
    const CheckResult r = run_sum_record(name, bna_bw02(), Options{.charset = 3});           \
    EXPECT_EQ(r.texts, std::vector<std::string>({std::string(id) + "P01 Zeichensatz ungueltig"})); \
    EXPECT_EQ(r.total, -99.0); /* the check did not run */                                   \
  }
#define TRAILER_WITH_SUM_EXPORT(name, id, test, width, check)                                \
  expect_survives_no_bytes(name, width);                                                     \
  EXPECT_EQ(run_trailer_with_sum(name, bna_old_ncsz("00000001", "+0000000000000"), 0, nullptr, \
                                 Options{.charset = 3})                                      \
                .texts,                                                                      \
            std::vector<std::string>({std::string(id) + "P01 Zeichensatz ungueltig"}));
#include "employer/bna/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef SUM_RECORD_EXPORT
#undef TRAILER_WITH_SUM_EXPORT
}

}  // namespace
}  // namespace tvr::testkit

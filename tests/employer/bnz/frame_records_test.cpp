// The BNZ header (VOSZ) and trailer (NCSZ) in both forms through their
// exports: where they differ from BNA's (the markers BWBNV and KVTZS, the
// dated establishment-number tests, the receiver rules of the 2012 header,
// the trailer's texts), and what every BNZ export does with no bytes and a
// refused charset.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "employer/bnz/bw03_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

constexpr const char* k2012Date = "20190615120000";

// The 2012 header of a pay office's file (BWBNV, version 01) to an acceptance
// office, or of another marker between the numbers given.
Rec vosz_2012(const char* vfmm = "BWBNV", const char* sender = "12345671", const char* receiver = "66667777") {
  return Rec(105).put(0, "VOSZ").put(4, vfmm).put(9, sender).put(24, receiver).put(39, "20190601")
      .put(47, "000001").put(103, "01");
}

// The 2012 trailer of that pay office's file.
Rec ncsz_2012() {
  return Rec(63).put(0, "NCSZBWBNV12345671").put(24, "66667777").put(39, "20190601000001").put(53, "00000003")
      .put(61, "01");
}

const std::string kOldSummary = bnz_old_vosz().at(4, 49);
const std::string kSummary2012 = vosz_2012().at(4, 49);

Options at(const char* timestamp, int flags = 0) {
  Options o;
  o.timestamp = timestamp;
  o.flags = flags;
  o.sender_kind = 49;
  return o;
}

// ---- VOSZ, old form --------------------------------------------------------------------

TEST(BnzVosz, OldHeaderHandsBackSenderKindAndSummary) {
  const CheckResult r = run_header(tvr_dtval_bnz_vosz, bnz_old_vosz(), at(kBnzDate));
  EXPECT_EQ(r.count, 0) << (r.codes.empty() ? "" : r.codes[0]);
  EXPECT_TRUE(r.buffer_untouched);
  EXPECT_EQ(r.sender_kind, 49);
  EXPECT_EQ(r.summary, kOldSummary);
  EXPECT_EQ(r.length, 550);
  // A 105-byte header in 2011 meets the old form's length rule.
  const CheckResult short_header = run_header(tvr_dtval_bnz_vosz, vosz_2012(), at("20111231120000"));
  EXPECT_EQ(short_header.codes, Codes({"VOSZv99"}));
  EXPECT_EQ(short_header.length, 550);
  EXPECT_EQ(short_header.sender_kind, 0);
}

TEST(BnzVosz, OldFieldRulesInOrder) {
  const Rec h = bnz_old_vosz();
  const std::vector<Case> cases = {
      {"KENNUNG", with(h, 0, "VOSX"), 49, kBnzDate, {"VOSZv01"}},
      // BNA's marker and the 2012 form's second marker are unknown to the old form.
      {"VFMM BWNAC", with(h, 4, "BWNAC"), 0, kBnzDate, {"VOSZv10"}},
      {"VFMM KVTZS", with(h, 4, "KVTZS"), 0, kBnzDate, {"VOSZv10"}},
      {"sender check digit", with(h, 9, "12345678"), 49, kBnzDate, {"VOSZv20"}},
      {"sender's blanks", with(h, 23, "X"), 49, kBnzDate, {"VOSZv20"}},
      {"sender A number", with(h, 9, "A1234564"), 49, kBnzDate, {"VOSZv20"}},
      // A prefix-106 number on 20111231: the dated test still asks for the check digit.
      {"sender of prefix 106", with(h, 9, "10612341").put(39, "01122011"), 49, "20111231120000", {}},
      {"sender of prefix 106, check digit", with(h, 9, "10612342").put(39, "01122011"), 49, "20111231120000",
       {"VOSZv20"}},
      {"receiver no acceptance office", with(h, 24, "47110002"), 49, kBnzDate, {}},
      {"receiver check digit", with(h, 24, "66667778"), 49, kBnzDate, {"VOSZv30"}},
      {"creation not numeric", with(h, 39, "0106201X"), 49, kBnzDate, {"VOSZv40"}},
      {"creation older than six months", with(h, 39, "14122010"), 49, kBnzDate, {"VOSZv44"}},
      {"file number", with(h, 47, "00000A"), 49, kBnzDate, {"VOSZv50"}},
      {"RESERVE", with(h, 546, "X"), 49, kBnzDate, {"VOSZv60"}},
      {"version not numeric", with(h, 547, "0A"), 49, kBnzDate, {"VOSZv70"}},
      {"version 06", with(h, 547, "06"), 49, kBnzDate, {"VOSZv72"}},
      {"SATZENDE", with(h, 549, "X"), 49, kBnzDate, {"VOSZv90"}},
      {"all at once",
       with(h, 0, "VOSXXXXXX1234567X").put(24, "6666777X").put(39, "ABCDEFGHABCDEF").put(100, "X")
           .put(547, "ABX"),
       0, kBnzDate,
       {"VOSZv01", "VOSZv10", "VOSZv20", "VOSZv30", "VOSZv40", "VOSZv50", "VOSZv60", "VOSZv70", "VOSZv90"}},
  };
  expect_codes(cases, [](const Case& c) {
    const CheckResult r = run_header(tvr_dtval_bnz_vosz, c.fixed, at(c.date.c_str()));
    EXPECT_EQ(r.sender_kind, c.kind);
    EXPECT_EQ(r.length, 550);
    return r.codes;
  });
  EXPECT_EQ(run_header(tvr_dtval_bnz_vosz, with(h, 47, "00000A"), at(kBnzDate)).texts,
            std::vector<std::string>({"VOSZv50 DTNR-NR nicht numerisch"}));
}

// ---- VOSZ, 2012 form -------------------------------------------------------------------

TEST(BnzVosz, The2012HeaderOfBothMarkers) {
  CheckResult r = run_header(tvr_dtval_bnz_vosz, vosz_2012(), at(k2012Date));
  EXPECT_EQ(r.count, 0) << (r.codes.empty() ? "" : r.codes[0]);
  EXPECT_EQ(r.sender_kind, 49);
  EXPECT_EQ(r.summary, kSummary2012);
  EXPECT_EQ(r.length, 105);
  r = run_header(tvr_dtval_bnz_vosz, vosz_2012("KVTZS", "66667777", "12345671"), at(k2012Date));
  EXPECT_EQ(r.count, 0);
  EXPECT_EQ(r.sender_kind, 60);
  r = run_header(tvr_dtval_bnz_vosz, vosz_2012("BWNAC"), at(k2012Date));
  EXPECT_EQ(r.codes, Codes({"VOSZv10"}));
  EXPECT_EQ(r.sender_kind, 0);
  // The length argument keeps the caller's value.
  r = run_header(tvr_dtval_bnz_vosz, Rec(vosz_2012()).put(105, "  "), at(k2012Date, TVR_FLAG_LONG));
  EXPECT_EQ(r.count, 0);
  EXPECT_EQ(r.length, 107);
}

TEST(BnzVosz, The2012SenderAndReceiverRules) {
  const std::vector<Case> cases = {
      {"pay office's sender check digit", vosz_2012("BWBNV", "12345678"), 49, k2012Date, {"VOSZv20"}},
      // From 20150401 the prefixes 106-108 carry no check digit: the dated test passes them.
      {"pay office's sender of prefix 106", vosz_2012("BWBNV", "10612342"), 49, k2012Date, {}},
      {"KVTZS's sender no office", vosz_2012("KVTZS", "12345671", "12345671"), 60, k2012Date, {"VOSZv20"}},
      {"pay office's receiver no office", vosz_2012("BWBNV", "12345671", "47110002"), 49, k2012Date,
       {"VOSZv35"}},
      {"pay office's receiver check digit", vosz_2012("BWBNV", "12345671", "66667778"), 49, k2012Date,
       {"VOSZv30", "VOSZv35"}},
      {"KVTZS's receiver", vosz_2012("KVTZS", "66667777", "47110002"), 60, k2012Date, {}},
      {"KVTZS's receiver check digit", vosz_2012("KVTZS", "66667777", "47110003"), 60, k2012Date, {"VOSZv30"}},
      {"KVTZS's receiver of prefix 106", vosz_2012("KVTZS", "66667777", "10612342"), 60, k2012Date, {}},
      {"version 06 after March 2017", vosz_2012().put(103, "06"), 49, k2012Date, {"VOSZv72"}},
  };
  expect_codes(cases, [](const Case& c) {
    const CheckResult r = run_header(tvr_dtval_bnz_vosz, c.fixed, at(c.date.c_str()));
    EXPECT_EQ(r.sender_kind, c.kind);
    return r.codes;
  });
  // Test mode: the pay office sends from a test number to a test acceptance
  // office, KVTZS from a test acceptance office to a test number; each
  // receiver that breaks its rule records VOSZv35 (BNA's KVTAG: VOSZv30).
  const std::vector<Case> test_mode = {
      {"pay office", vosz_2012("BWBNV", "99300502", "99300001"), 49, k2012Date, {}},
      {"pay office's real number", vosz_2012("BWBNV", "12345671", "99300222"), 49, k2012Date, {"VOSZv20"}},
      {"pay office to a real office", vosz_2012("BWBNV", "99300502", "66667777"), 49, k2012Date, {"VOSZv35"}},
      {"pay office to a test number", vosz_2012("BWBNV", "99300502", "99300502"), 49, k2012Date, {"VOSZv35"}},
      {"KVTZS", vosz_2012("KVTZS", "99300222", "99300502"), 60, k2012Date, {}},
      {"KVTZS from a real office", vosz_2012("KVTZS", "66667777", "99300502"), 60, k2012Date, {"VOSZv20"}},
      {"KVTZS to a real number", vosz_2012("KVTZS", "99300001", "12345671"), 60, k2012Date, {"VOSZv35"}},
  };
  expect_codes(test_mode, [](const Case& c) {
    return run_header(tvr_dtval_bnz_vosz, c.fixed, at(c.date.c_str(), TVR_FLAG_TEST)).codes;
  });
}

// ---- NCSZ, old form --------------------------------------------------------------------

// A trailer of the old form against the pay office's old header, with the
// expected record count and control sum (null: none).
CheckResult old_trailer(const Rec& rec, int record_count, const double* control_sum, int flags = 0) {
  Options o = at(kBnzDate, flags);
  o.summary = kOldSummary.c_str();
  return run_trailer_with_sum(tvr_dtval_bnz_ncsz, rec, record_count, control_sum, o);
}

TEST(BnzNcsz, OldTrailerFieldRulesInOrder) {
  const double sum = 100.00001;
  const Rec t = bnz_old_ncsz("00000002", "+0000000010000");
  const struct {
    const char* what;
    Rec rec;
    int count;
    Codes codes;
  } cases[] = {
      {"valid", t, 2, {}},
      {"KENNUNG", with(t, 0, "NCSX"), 2, {"NCSZv01"}},
      {"VFMM", with(t, 4, "BWNAC"), 2, {"NCSZv10"}},
      {"sender", with(t, 9, "29999991"), 2, {"NCSZv20"}},
      {"receiver", with(t, 24, "47110002"), 2, {"NCSZv30"}},
      {"creation", with(t, 39, "02062011"), 2, {"NCSZv40"}},
      {"creation not numeric", with(t, 39, "0106201X"), 2, {"NCSZv45"}},
      {"file number", with(t, 47, "000002"), 2, {"NCSZv50"}},
      {"file number not numeric", with(t, 47, "00000X"), 2, {"NCSZv55"}},
      {"count", t, 3, {"NCSZv60"}},
      {"count not numeric", with(t, 53, "0000000X"), 2, {"NCSZv65", "NCSZv60"}},
      {"VORZEICHEN", with(t, 61, "X"), 2, {"NCSZv70"}},
      {"SUMZAHL not numeric", with(t, 62, "000000001000X"), 2, {"NCSZv72"}},
      {"SUMZAHL a cent off", with(t, 62, "0000000010001"), 2, {"NCSZv74"}},
      {"SUMZAHL with the other sign", with(t, 61, "-"), 2, {"NCSZv74"}},
      {"RESERVE", with(t, 75, "X"), 2, {"NCSZv76"}},
      {"version not numeric", with(t, 547, "0A"), 2, {"NCSZv85"}},
      {"version 06", with(t, 547, "06"), 2, {"NCSZv80"}},
      {"SATZENDE", with(t, 549, "X"), 2, {"NCSZv90"}},
      {"surplus", Rec(t).put(550, "x"), 2, {"NCSZv99"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CheckResult r = old_trailer(c.rec, c.count, &sum);
    EXPECT_EQ(r.codes, c.codes);
    EXPECT_EQ(r.length, 550);
  }
  // Without a control sum SUMZAHL is only tested for its digits.
  EXPECT_EQ(old_trailer(bnz_old_ncsz("00000002", "-9999999999999"), 2, nullptr).codes, Codes());
  // The old wordings.
  EXPECT_EQ(old_trailer(with(t, 547, "06"), 2, &sum).texts,
            std::vector<std::string>({"NCSZv80 VERSIONS-NR ungleich '05'"}));
  EXPECT_EQ(old_trailer(with(t, 61, "X"), 2, nullptr).texts,
            std::vector<std::string>({"NCSZv70 VORZEICHEN ungleich '+' oder '-'"}));
}

// ---- NCSZ, 2012 form -------------------------------------------------------------------

TEST(BnzNcsz, The2012Trailer) {
  const auto run = [](const Rec& rec, const char* timestamp, int flags = 0) {
    Options o = at(timestamp, flags);
    o.summary = kSummary2012.c_str();
    const double nan = std::numeric_limits<double>::quiet_NaN();  // no control sum in the 2012 form
    return run_trailer_with_sum(tvr_dtval_bnz_ncsz, rec, 3, &nan, o);
  };
  EXPECT_EQ(run(ncsz_2012(), k2012Date).count, 0);
  EXPECT_EQ(run(with(ncsz_2012(), 47, "000002"), k2012Date).codes, Codes({"NCSZv50"}));
  EXPECT_EQ(run(with(ncsz_2012(), 47, "00000X"), k2012Date).codes, Codes({"NCSZv55"}));
  EXPECT_EQ(run(with(ncsz_2012(), 61, "06"), "20170331120000").codes, Codes());
  // The 2012 form's wordings of the version errors.
  EXPECT_EQ(run(with(ncsz_2012(), 61, "0A"), k2012Date).texts,
            std::vector<std::string>({"NCSZv75 VERSIONS-NR nicht numerisch"}));
  EXPECT_EQ(run(with(ncsz_2012(), 61, "06"), k2012Date).texts,
            std::vector<std::string>({"NCSZv70 VERSIONS-NR ungleich '01'"}));
  // 70 bytes with RecordFlags 2 and a blank tail pass; the length keeps its value.
  const CheckResult longer = run(Rec(ncsz_2012()).resize(70), k2012Date, TVR_FLAG_LONG);
  EXPECT_EQ(longer.count, 0);
  EXPECT_EQ(longer.length, 70);
}

// ---- every export ----------------------------------------------------------------------

TEST(BnzExports, EveryExportSurvivesNoBytesAndRefusesACharset) {
#define HEADER_EXPORT(name, id, test, width, check)                                          \
  expect_survives_no_bytes(name, width);                                                     \
  EXPECT_EQ(run_header(name, bnz_old_vosz(), Options{.charset = 3}).texts,                    \
            std::vector<std::string>({std::string(id) + "P01 Zeichensatz ungueltig"}));
#define RECORD_EXPORT(name, id, test, width, check)                                          \
  expect_survives_no_bytes(name, width, 49);                                                 \
  EXPECT_EQ(run_check(name, bnz_dsko(), Options{.charset = 3}).texts,                         \
            std::vector<std::string>({std::string(id) + "P01 Zeichensatz ungueltig"}));
#define SUM_RECORD_EXPORT(name, id, test, width, check)                                      \
  expect_survives_no_bytes(name, width, 49);                                                 \
  {                                                                                          \
    const CheckResult r = run_sum_record(name, bnz_bw03(), Options{.charset = 3});           \
    EXPECT_EQ(r.texts, std::vector<std::string>({std::string(id) + "P01 Zeichensatz ungueltig"})); \
    EXPECT_EQ(r.total, -99.0); /* the check did not run */                                   \
  }
#define TRAILER_WITH_SUM_EXPORT(name, id, test, width, check)                                \
  expect_survives_no_bytes(name, width);                                                     \
  EXPECT_EQ(run_trailer_with_sum(name, bnz_old_ncsz("00000001", "+0000000000000"), 0, nullptr, \
                                 Options{.charset = 3})                                      \
                .texts,                                                                      \
            std::vector<std::string>({std::string(id) + "P01 Zeichensatz ungueltig"}));
#include "employer/bnz/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef SUM_RECORD_EXPORT
#undef TRAILER_WITH_SUM_EXPORT
}

}  // namespace
}  // namespace tvr::testkit

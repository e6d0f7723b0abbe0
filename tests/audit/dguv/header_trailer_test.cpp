// The DGUV header and trailer through their exports, and whole frames of
// each kind of file.
#include <gtest/gtest.h>

#include <string>

#include "audit/dguv/frame_cases.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

constexpr const char* kEmployer = kDguvEmployer;
constexpr const char* kDataCentre = kDguvDataCentre;

Options at(const char* timestamp, int flags = 0, int sender_kind = 77) {
  return dguv_options(timestamp, flags, sender_kind);
}

Rec vosz(const char* vfmm, const char* sender, const char* receiver) { return dguv_vosz(vfmm, sender, receiver); }

// ---- whole frames ------------------------------------------------------------------------

// Each kind of file, header to trailer, through the exports as a caller runs
// them: the header's SenderKind and summary handed on, nothing written into
// the error buffer.
TEST(DguvFrames, EachKindOfFilePasses) {
  for (const FileKind& f : {kUnuvl, kUnuvs, kUvtun}) {
    SCOPED_TRACE(f.vfmm);
    const CheckResult header = run_header(tvr_dtval_dguv_vosz, vosz_of(f), at(kDguvDate));
    EXPECT_EQ(header.count, 0) << ::testing::PrintToString(header.codes);
    EXPECT_TRUE(header.buffer_untouched);
    EXPECT_EQ(header.sender_kind, f.kind);
    EXPECT_EQ(header.summary, vosz_of(f).at(4, 49));
    EXPECT_EQ(header.length, 105);

    Options o = at(kDguvDate, 0, header.sender_kind);
    o.summary = header.summary.c_str();
    const CheckResult dsko = run_check(tvr_dtval_dguv_dsko, dsko_of(f), o);
    EXPECT_EQ(dsko.count, 0) << ::testing::PrintToString(dsko.codes);
    EXPECT_TRUE(dsko.buffer_untouched);
    EXPECT_EQ(dsko.length, 415);

    const CheckResult trailer = run_trailer(tvr_dtval_dguv_ncsz, ncsz_of(f), 1, o);
    EXPECT_EQ(trailer.count, 0) << ::testing::PrintToString(trailer.codes);
    EXPECT_TRUE(trailer.buffer_untouched);
    EXPECT_EQ(trailer.length, 63);
  }
}

// ---- VOSZ ------------------------------------------------------------------------------

// A header's codes, its length written back checked on the way.
Codes header_codes(const Rec& rec, const char* timestamp, int flags = 0) {
  const CheckResult r = run_header(tvr_dtval_dguv_vosz, rec, at(timestamp, flags));
  EXPECT_EQ(r.length, 105);
  return r.codes;
}

TEST(DguvVosz, MarkersGiveTheirSenderKinds) {
  const struct {
    const char* vfmm;
    int kind;
  } cases[] = {{"UNUVS", 75}, {"UVTUN", 76}, {"UNUVL", 77}, {"AGDEU", 0}, {"unuvl", 0}};
  for (const auto& c : cases) {
    // Any marker to the data centre: only an unknown one is refused.
    const CheckResult r = run_header(tvr_dtval_dguv_vosz, vosz(c.vfmm, kEmployer, kDataCentre), at(kDguvDate));
    EXPECT_EQ(r.sender_kind, c.kind) << c.vfmm;
    EXPECT_EQ(r.codes, c.kind == 0 ? Codes({"VOSZv10"}) : Codes()) << c.vfmm;
    EXPECT_EQ(r.summary, vosz(c.vfmm, kEmployer, kDataCentre).at(4, 49)) << c.vfmm;
  }
}

TEST(DguvVosz, FieldRulesInOrder) {
  const std::vector<Case> cases = {
      {"KENNUNG", dguv_vosz().put(0, "VOSX"), 77, kDguvDate, {"VOSZv01"}},
      {"VFMM", vosz("XXXXX", kEmployer, kDataCentre), 0, kDguvDate, {"VOSZv10"}},
      {"sender unreadable", vosz("UNUVL", "1234567X", kDataCentre), 77, kDguvDate, {"VOSZv20"}},
      {"sender check digit", vosz("UNUVL", "12345678", kDataCentre), 77, kDguvDate, {"VOSZv20"}},
      {"sender's blanks", dguv_vosz().put(17, "X"), 77, kDguvDate, {"VOSZv20"}},
      // The blanks are tested whatever the number's verdict.
      {"sender and its blanks", vosz("UNUVL", "1234567X", kDataCentre).put(23, "X"), 77, kDguvDate,
       {"VOSZv20", "VOSZv20"}},
      // Every report goes to the data centre; the data centre sends to anyone.
      {"employer to another number", vosz("UNUVL", kEmployer, "47110002"), 77, kDguvDate, {"VOSZv35"}},
      {"master-data request to another number", vosz("UNUVS", kEmployer, "47110002"), 75, kDguvDate, {"VOSZv35"}},
      {"data centre to an employer", vosz("UVTUN", kDataCentre, "47110002"), 76, kDguvDate, {}},
      {"unknown marker to another number", vosz("XXXXX", kEmployer, "47110002"), 0, kDguvDate,
       {"VOSZv10", "VOSZv35"}},
      // No other receiver test: a wrong check digit passes.
      {"data centre to a wrong check digit", vosz("UVTUN", kDataCentre, "12345678"), 76, kDguvDate, {}},
      {"receiver unreadable", vosz("UNUVL", kEmployer, "9578333X"), 77, kDguvDate, {"VOSZv30"}},
      {"receiver's blanks", dguv_vosz().put(38, "X"), 77, kDguvDate, {"VOSZv30"}},
      {"receiver unreadable and its blanks", vosz("UVTUN", kDataCentre, "1234567X").put(32, "X"), 76,
       kDguvDate, {"VOSZv30", "VOSZv30"}},
      {"creation not numeric", dguv_vosz().put(39, "2019060A"), 77, kDguvDate, {"VOSZv40"}},
      {"creation in the future", dguv_vosz().put(39, "20190616"), 77, kDguvDate, {"VOSZv44"}},
      {"creation no date", dguv_vosz().put(39, "20190631"), 77, kDguvDate, {"VOSZv44"}},
      {"creation six months back", dguv_vosz().put(39, "20181215"), 77, kDguvDate, {}},
      {"creation older", dguv_vosz().put(39, "20181214"), 77, kDguvDate, {"VOSZv44"}},
      {"file number", dguv_vosz().put(47, "00000A"), 77, kDguvDate, {"VOSZv50"}},
      // A VERSIONS-NR that is no number is not tested for "01".
      {"version not numeric", dguv_vosz().put(103, "0A"), 77, kDguvDate, {"VOSZv70"}},
      {"version", dguv_vosz().put(103, "02"), 77, kDguvDate, {"VOSZv72"}},
      {"all at once",
       vosz("XXXXX", "1234567X", "9578333X").put(0, "ABCD").put(39, "ABCDEFGH").put(47, "ABCDEF").put(103, "02"),
       0, kDguvDate, {"VOSZv01", "VOSZv10", "VOSZv20", "VOSZv30", "VOSZv40", "VOSZv50", "VOSZv72"}},
  };
  expect_codes(cases, [](const Case& c) { return header_codes(c.fixed, c.date.c_str()); });
}

// A numbers count from 20180101, each with its own code.
TEST(DguvVosz, ANumbers) {
  const std::vector<Case> cases = {
      {"sender's A number before 2018", vosz("UNUVL", "A1234564", kDataCentre), 77, "20171231120000", {"VOSZv20"}},
      {"sender's valid A number", vosz("UNUVL", "A1234564", kDataCentre), 77, "20180101120000", {}},
      {"sender's A number with a wrong check digit", vosz("UNUVL", "A1234567", kDataCentre), 77, "20180101120000",
       {"VOSZv22"}},
      {"receiver's A number from the data centre", vosz("UVTUN", kDataCentre, "A1234564"), 76, "20180101120000",
       {}},
      {"receiver's refused A number from the data centre", vosz("UVTUN", kDataCentre, "A1234567"), 76,
       "20180101120000", {"VOSZv37"}},
      // Before 2018 an A number is no number to test: the data centre may send to it.
      {"receiver's A number before 2018", vosz("UVTUN", kDataCentre, "A1234567"), 76, "20171231120000", {}},
      {"employer to a refused A number", vosz("UNUVL", kEmployer, "A1234567"), 77, "20180101120000",
       {"VOSZv35", "VOSZv37"}},
  };
  expect_codes(cases, [](const Case& c) {
    Rec rec = c.fixed;
    return header_codes(rec.put(39, c.date.substr(0, 8)), c.date.c_str());
  });
}

TEST(DguvVosz, TestMode) {
  const std::vector<Case> cases = {
      // The employers send from a test number to a test office or the data centre.
      {"master-data request to the data centre", vosz("UNUVS", "99300502", kDataCentre), 75, kDguvDate, {}},
      {"wage statement to a test office", vosz("UNUVL", "99300502", "99300001"), 77, kDguvDate, {}},
      {"wage statement to the other test office", vosz("UNUVL", "99300502", "99300222"), 77, kDguvDate, {}},
      {"employer's real number", vosz("UNUVL", kEmployer, kDataCentre), 77, kDguvDate, {"VOSZv20"}},
      {"employer to a test number", vosz("UNUVS", "99300502", "99300502"), 75, kDguvDate, {"VOSZv30"}},
      // The data centre sends from a test office or its own number to a test number.
      {"data centre", vosz("UVTUN", kDataCentre, "99300502"), 76, kDguvDate, {}},
      {"data centre from a test office", vosz("UVTUN", "99300222", "99300502"), 76, kDguvDate, {}},
      {"data centre from a test number", vosz("UVTUN", "99300502", "99300502"), 76, kDguvDate, {"VOSZv20"}},
      {"data centre to a test office", vosz("UVTUN", kDataCentre, "99300001"), 76, kDguvDate, {"VOSZv30"}},
      // The test-mode rule follows the number's own verdict.
      {"employer's wrong check digit", vosz("UNUVL", "12345678", kDataCentre), 77, kDguvDate,
       {"VOSZv20", "VOSZv20"}},
      // An unknown marker takes no test-mode number test, and no receiver rule.
      {"unknown marker", vosz("XXXXX", kEmployer, "47110002"), 0, kDguvDate, {"VOSZv10"}},
  };
  expect_codes(cases, [](const Case& c) { return header_codes(c.fixed, c.date.c_str(), TVR_FLAG_TEST); });
}

TEST(DguvVosz, LengthRules) {
  // No shortened header, whatever the flags: nothing handed back, length 105.
  CheckResult r = run_header(tvr_dtval_dguv_vosz, dguv_vosz().resize(104), at(kDguvDate, TVR_FLAG_SHORT));
  EXPECT_EQ(r.codes, Codes({"VOSZv99"}));
  EXPECT_EQ(r.length, 105);
  EXPECT_EQ(r.sender_kind, -99);
  EXPECT_EQ(r.summary, std::string(49, '#'));
  // Longer: refused at once without RecordFlags 2; with it a blank surplus passes.
  r = run_header(tvr_dtval_dguv_vosz, vosz("XXXXX", kEmployer, kDataCentre).put(105, " "), at(kDguvDate));
  EXPECT_EQ(r.codes, Codes({"VOSZv99"}));
  EXPECT_EQ(r.length, 105);
  r = run_header(tvr_dtval_dguv_vosz, dguv_vosz().put(105, " "), at(kDguvDate, TVR_FLAG_LONG));
  EXPECT_EQ(r.count, 0);
  EXPECT_EQ(r.length, 105);
  r = run_header(tvr_dtval_dguv_vosz, vosz("XXXXX", kEmployer, kDataCentre).put(105, "x"),
                 at(kDguvDate, TVR_FLAG_LONG));
  EXPECT_EQ(r.codes, Codes({"VOSZv10", "VOSZv99"}));
  // A negative length is refused, and 105 is written back even then; nothing is handed back.
  Options o = at(kDguvDate);
  o.length = -5;
  r = run_header(tvr_dtval_dguv_vosz, dguv_vosz(), o);
  EXPECT_EQ(r.codes, Codes({"VOSZv99"}));
  EXPECT_EQ(r.length, 105);
  EXPECT_EQ(r.sender_kind, -99);
}

// ---- NCSZ ------------------------------------------------------------------------------

TEST(DguvNcsz, ComparesWithTheHeaderAndTheCount) {
  const Rec ncsz = dguv_ncsz();
  const struct {
    const char* what;
    Rec rec;
    int count;
    Codes codes;
  } cases[] = {
      {"valid", ncsz, 1, {}},
      {"KENNUNG", with(ncsz, 0, "NCSX"), 1, {"NCSZv01"}},
      {"VFMM", with(ncsz, 4, "UNUVS"), 1, {"NCSZv10"}},
      {"sender", with(ncsz, 9, "29999991"), 1, {"NCSZv20"}},
      {"receiver", with(ncsz, 24, "29999991"), 1, {"NCSZv30"}},
      {"creation", with(ncsz, 39, "20190602"), 1, {"NCSZv40"}},
      {"creation not numeric", with(ncsz, 39, "2019060X"), 1, {"NCSZv45"}},
      {"file number", with(ncsz, 47, "000002"), 1, {"NCSZv50"}},
      {"file number not numeric", with(ncsz, 47, "00000X"), 1, {"NCSZv55"}},
      {"count", ncsz, 2, {"NCSZv60"}},
      {"count 0 is not compared", ncsz, 0, {}},
      {"count not numeric", with(ncsz, 53, "0000000X"), 1, {"NCSZv65", "NCSZv60"}},
      {"version not numeric", with(ncsz, 61, "0A"), 1, {"NCSZv75"}},
      {"version", with(ncsz, 61, "02"), 1, {"NCSZv70"}},
  };
  for (const auto& c : cases) {
    const CheckResult r = run_trailer(tvr_dtval_dguv_ncsz, c.rec, c.count, at(nullptr));
    EXPECT_EQ(r.codes, c.codes) << c.what;
    EXPECT_EQ(r.length, 63) << c.what;
  }
  // Without a summary only the formats are tested.
  Options o = at(nullptr);
  o.summary = nullptr;
  EXPECT_EQ(run_trailer(tvr_dtval_dguv_ncsz, with(ncsz, 4, "XXXXX").put(39, "19990101"), 1, o).count, 0);
}

TEST(DguvNcsz, LengthRules) {
  Options o = at(nullptr);
  CheckResult r = run_trailer(tvr_dtval_dguv_ncsz, dguv_ncsz().resize(62), 1, o);
  EXPECT_EQ(r.codes, Codes({"NCSZv99"}));
  EXPECT_EQ(r.length, 63);
  EXPECT_EQ(run_trailer(tvr_dtval_dguv_ncsz, with(dguv_ncsz(), 63, " "), 1, o).codes, Codes({"NCSZv99"}));
  o.flags = TVR_FLAG_LONG;
  EXPECT_EQ(run_trailer(tvr_dtval_dguv_ncsz, with(dguv_ncsz(), 63, " "), 1, o).count, 0);
  // A negative length: the length error, and the length is left as given.
  o.flags = 0;
  o.length = -63;
  r = run_trailer(tvr_dtval_dguv_ncsz, dguv_ncsz(), 1, o);
  EXPECT_EQ(r.codes, Codes({"NCSZv99"}));
  EXPECT_EQ(r.length, -63);
}

}  // namespace
}  // namespace tvr::testkit

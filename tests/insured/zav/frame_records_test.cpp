// The ZAV header and trailer through their exports, the DBFE check, and what
// every ZAV export does alike.
#include <gtest/gtest.h>

#include <string>

#include "insured/zav/zav.h"
#include "insured/zav/zav_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// A header of the marker from the sender to the receiver, created on `created`.
Rec vosz(const char* vfmm, const char* sender, const char* receiver, const char* created = "20160104") {
  return zav_vosz().put(4, vfmm).put(9, sender).put(24, receiver).put(39, created);
}

Options at(const char* timestamp, int flags = 0) {
  Options o;
  o.timestamp = timestamp;
  o.flags = flags;
  return o;
}

// A header's codes, its length written back checked on the way.
Codes header_codes(const Rec& rec, const char* timestamp, int flags = 0) {
  const CheckResult r = run_header(tvr_dtval_zav_vosz, rec, at(timestamp, flags));
  EXPECT_EQ(r.length, 105);
  return r.codes;
}

// ---- VOSZ ------------------------------------------------------------------------------

// One valid header per SenderKind: the paying agent to the acceptance office,
// the health insurer's answer from the acceptance office, and the exchange
// between the acceptance office and the health insurers.
TEST(ZavVosz, ValidHeadersHandBackSenderKindAndSummary) {
  const struct {
    Rec rec;
    int kind;
  } cases[] = {
      {zav_vosz(), 32},
      {vosz("KVDAZ", "66667777", "12345671"), 33},
      {vosz("WLTKV", "66667777", "12345671"), 5},
      {vosz("KVTWL", "12345671", "66667777"), 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const CheckResult r = run_header(tvr_dtval_zav_vosz, c.rec, at(kZavDate));
    EXPECT_EQ(r.codes, Codes());
    EXPECT_TRUE(r.buffer_untouched);
    EXPECT_EQ(r.sender_kind, c.kind);
    EXPECT_EQ(r.summary, c.rec.at(4, 49));
    EXPECT_EQ(r.length, 105);
  }
}

// A marker of another procedure gives 0: the summary is written all the
// same, and the numbers are not tested (only read).
TEST(ZavVosz, UnlistedMarker) {
  const Rec rec = vosz("AGDEU", "12345678", "12345678");
  const CheckResult r = run_header(tvr_dtval_zav_vosz, rec, at(kZavDate));
  EXPECT_EQ(r.codes, Codes({"VOSZv10"}));
  EXPECT_EQ(r.sender_kind, 0);
  EXPECT_EQ(r.summary, rec.at(4, 49));
  EXPECT_EQ(header_codes(vosz("AGDEU", "1234567X", "1234567X"), kZavDate), Codes({"VOSZv10", "VOSZv20", "VOSZv35"}));
}

TEST(ZavVosz, LengthRules) {
  // A header refused for its length hands back SenderKind 0 and leaves the
  // summary as it was; no shortened header, whatever the flags.
  CheckResult r = run_header(tvr_dtval_zav_vosz, zav_vosz().resize(104), at(kZavDate, TVR_FLAG_SHORT));
  EXPECT_EQ(r.codes, Codes({"VOSZv99"}));
  EXPECT_EQ(r.length, 105);
  EXPECT_EQ(r.sender_kind, 0);
  EXPECT_EQ(r.summary, std::string(49, '#'));
  // A negative length: the length error, 105 written back all the same.
  Options o = at(kZavDate);
  o.length = -105;
  r = run_header(tvr_dtval_zav_vosz, zav_vosz(), o);
  EXPECT_EQ(r.codes, Codes({"VOSZv99"}));
  EXPECT_EQ(r.length, 105);
  EXPECT_EQ(r.sender_kind, 0);
  EXPECT_EQ(r.summary, std::string(49, '#'));
  // Longer: refused at once without RecordFlags 2; with it a blank surplus
  // passes and any other is refused after the fields.
  EXPECT_EQ(header_codes(vosz("XXXXX", "12345671", "66667777").put(105, " "), kZavDate), Codes({"VOSZv99"}));
  EXPECT_EQ(header_codes(zav_vosz().put(105, " "), kZavDate, TVR_FLAG_LONG), Codes());
  EXPECT_EQ(header_codes(vosz("XXXXX", "12345671", "66667777").put(105, "x"), kZavDate, TVR_FLAG_LONG),
            Codes({"VOSZv10", "VOSZv99"}));
}

TEST(ZavVosz, FieldRulesInOrder) {
  const std::vector<Case> cases = {
      {"KENNUNG", zav_vosz().put(0, "VOSX"), 32, kZavDate, {"VOSZv01"}},
      {"sender unreadable", vosz("AGDAZ", "1234567X", "66667777"), 32, kZavDate, {"VOSZv20"}},
      {"sender's check digit", vosz("AGDAZ", "12345678", "66667777"), 32, kZavDate, {"VOSZv20"}},
      {"sender's blanks", zav_vosz().put(17, "X"), 32, kZavDate, {"VOSZv20"}},
      // The blanks are tested whatever the number's verdict.
      {"sender and its blanks", vosz("AGDAZ", "1234567X", "66667777").put(23, "X"), 32, kZavDate,
       {"VOSZv20", "VOSZv20"}},
      {"health insurer's answer not from the office", vosz("KVDAZ", "12345671", "12345671"), 33, kZavDate,
       {"VOSZv20"}},
      {"office's file not from the office", vosz("WLTKV", "12345671", "12345671"), 5, kZavDate, {"VOSZv20"}},
      {"health insurer's check digit", vosz("KVTWL", "12345678", "66667777"), 6, kZavDate, {"VOSZv20"}},
      {"receiver unreadable", vosz("AGDAZ", "12345671", "6666777X"), 32, kZavDate, {"VOSZv35"}},
      {"paying agent's receiver not an office", vosz("AGDAZ", "12345671", "12345671"), 32, kZavDate, {"VOSZv35"}},
      {"health insurer's receiver not an office", vosz("KVTWL", "12345671", "12345671"), 6, kZavDate,
       {"VOSZv35"}},
      {"office's receiver check digit", vosz("WLTKV", "66667777", "12345678"), 5, kZavDate, {"VOSZv35"}},
      {"answer's receiver check digit", vosz("KVDAZ", "66667777", "12345678"), 33, kZavDate, {"VOSZv35"}},
      {"receiver's blanks", zav_vosz().put(38, "X"), 32, kZavDate, {"VOSZv30"}},
      {"receiver and its blanks", vosz("AGDAZ", "12345671", "6666777X").put(32, "X"), 32, kZavDate,
       {"VOSZv35", "VOSZv30"}},
      {"creation not numeric", vosz("AGDAZ", "12345671", "66667777", "2016010X"), 32, kZavDate, {"VOSZv40"}},
      {"creation in the future", vosz("AGDAZ", "12345671", "66667777", "20160116"), 32, kZavDate, {"VOSZv44"}},
      {"creation no date", vosz("AGDAZ", "12345671", "66667777", "20160132"), 32, kZavDate, {"VOSZv44"}},
      {"creation six months back", vosz("AGDAZ", "12345671", "66667777", "20150715"), 32, kZavDate, {}},
      {"creation older", vosz("AGDAZ", "12345671", "66667777", "20150714"), 32, kZavDate, {"VOSZv44"}},
      {"file number", zav_vosz().put(47, "00000A"), 32, kZavDate, {"VOSZv50"}},
      {"version not numeric", zav_vosz().put(103, "0A"), 32, kZavDate, {"VOSZv70"}},
      {"version", zav_vosz().put(103, "02"), 32, kZavDate, {"VOSZv72"}},
      {"all at once", vosz("AGDAZ", "1234567X", "6666777X", "ABCDEFGH").put(0, "ABCD").put(47, "X").put(103, "AB"),
       32, kZavDate, {"VOSZv01", "VOSZv20", "VOSZv35", "VOSZv40", "VOSZv50", "VOSZv70"}},
  };
  expect_codes(cases, [](const Case& c) { return header_codes(c.fixed, c.date.c_str()); });
}

// A numbers count from 20180101: the paying agent's sender and the health
// insurer's receiver pass with a valid check digit; an acceptance office is
// never one.
TEST(ZavVosz, ANumbers) {
  const std::vector<Case> cases = {
      {"paying agent's A number before 2018", vosz("AGDAZ", "A1234564", "66667777"), 32, "20171231120000",
       {"VOSZv20"}},
      {"paying agent's A number", vosz("AGDAZ", "A1234564", "66667777"), 32, "20180101120000", {}},
      {"paying agent's refused A number", vosz("AGDAZ", "A1234567", "66667777"), 32, "20180101120000", {"VOSZv20"}},
      {"answer to an A number before 2018", vosz("KVDAZ", "66667777", "A1234564"), 33, "20171231120000",
       {"VOSZv35"}},
      {"answer to an A number", vosz("KVDAZ", "66667777", "A1234564"), 33, "20180101120000", {}},
      {"answer to a refused A number", vosz("KVDAZ", "66667777", "A1234567"), 33, "20180101120000", {"VOSZv35"}},
      {"office as an A number", vosz("WLTKV", "A1234564", "12345671"), 5, "20180101120000", {"VOSZv20"}},
      {"health insurer's A number", vosz("KVTWL", "A1234564", "66667777"), 6, "20180101120000", {"VOSZv20"}},
  };
  expect_codes(cases, [](const Case& c) {
    Rec rec = c.fixed;
    return header_codes(rec.put(39, c.date.substr(0, 8)), c.date.c_str());
  });
}

// Test mode (RecordFlags 4) by SenderKind; the health insurer's file goes to
// the real acceptance office whatever the mode.
TEST(ZavVosz, TestMode) {
  const std::vector<Case> cases = {
      {"paying agent", vosz("AGDAZ", "99300502", "99300001"), 32, kZavDate, {}},
      {"paying agent's real number", vosz("AGDAZ", "12345671", "99300222"), 32, kZavDate, {"VOSZv20"}},
      {"paying agent to the real office", vosz("AGDAZ", "99300502", "66667777"), 32, kZavDate, {"VOSZv35"}},
      {"answer", vosz("KVDAZ", "99300222", "99300502"), 33, kZavDate, {}},
      {"answer from the real office", vosz("KVDAZ", "66667777", "99300502"), 33, kZavDate, {"VOSZv20"}},
      {"answer to a real number", vosz("KVDAZ", "99300001", "12345671"), 33, kZavDate, {"VOSZv35"}},
      {"office's file", vosz("WLTKV", "99300001", "99300502"), 5, kZavDate, {}},
      {"office's file to a real number", vosz("WLTKV", "99300001", "12345671"), 5, kZavDate, {"VOSZv35"}},
      {"health insurer from a test office", vosz("KVTWL", "99300001", "66667777"), 6, kZavDate, {}},
      {"health insurer from a test number", vosz("KVTWL", "99300502", "66667777"), 6, kZavDate, {"VOSZv20"}},
      // The receiver of KVTWL must be a real acceptance office even in test mode.
      {"health insurer to a test office", vosz("KVTWL", "99300222", "99300001"), 6, kZavDate, {"VOSZv35"}},
  };
  expect_codes(cases, [](const Case& c) { return header_codes(c.fixed, c.date.c_str(), TVR_FLAG_TEST); });
}

// ---- NCSZ ------------------------------------------------------------------------------

const std::string kSummary = zav_vosz().at(4, 49);

Options with_summary() {
  Options o;
  o.summary = kSummary.c_str();
  o.timestamp = nullptr;
  return o;
}

TEST(ZavNcsz, ComparesWithTheHeaderAndTheCount) {
  const struct {
    const char* what;
    Rec rec;
    int count;
    Codes codes;
  } cases[] = {
      {"valid", zav_ncsz(), 3, {}},
      {"KENNUNG", zav_ncsz().put(0, "NCSX"), 3, {"NCSZv01"}},
      {"VFMM", zav_ncsz().put(4, "KVDAZ"), 3, {"NCSZv10"}},
      {"sender", zav_ncsz().put(9, "29999991"), 3, {"NCSZv20"}},
      {"receiver", zav_ncsz().put(24, "29999991"), 3, {"NCSZv30"}},
      {"creation", zav_ncsz().put(39, "20160105"), 3, {"NCSZv40"}},
      {"creation not numeric", zav_ncsz().put(39, "2016010X"), 3, {"NCSZv45"}},
      {"file number", zav_ncsz().put(47, "000002"), 3, {"NCSZv50"}},
      {"file number not numeric", zav_ncsz().put(47, "00000X"), 3, {"NCSZv55"}},
      {"count", zav_ncsz(), 4, {"NCSZv60"}},
      {"count 0 is not compared", zav_ncsz("00000009"), 0, {}},
      // A count that is no number counts as -1: it never equals the caller's.
      {"count not numeric", zav_ncsz("0000000X"), 3, {"NCSZv65", "NCSZv60"}},
      {"count not numeric, not compared", zav_ncsz("0000000X"), 0, {"NCSZv65"}},
      {"version not numeric", zav_ncsz().put(61, "0A"), 3, {"NCSZv75"}},
      {"version", zav_ncsz().put(61, "02"), 3, {"NCSZv70"}},
  };
  for (const auto& c : cases) {
    const CheckResult r = run_trailer(tvr_dtval_zav_ncsz, c.rec, c.count, with_summary());
    EXPECT_EQ(r.codes, c.codes) << c.what;
    EXPECT_EQ(r.length, 63) << c.what;
  }
  // Without a summary only the formats.
  Options o = with_summary();
  o.summary = nullptr;
  EXPECT_EQ(run_trailer(tvr_dtval_zav_ncsz, zav_ncsz().put(4, "XXXXX").put(39, "19990101"), 3, o).count, 0);
}

TEST(ZavNcsz, LengthRules) {
  CheckResult r = run_trailer(tvr_dtval_zav_ncsz, zav_ncsz().resize(62), 3, with_summary());
  EXPECT_EQ(r.codes, Codes({"NCSZv99"}));
  EXPECT_EQ(r.length, 63);
  Options o = with_summary();
  o.flags = TVR_FLAG_LONG;
  EXPECT_EQ(run_trailer(tvr_dtval_zav_ncsz, zav_ncsz().put(63, " "), 3, o).count, 0);
  EXPECT_EQ(run_trailer(tvr_dtval_zav_ncsz, zav_ncsz().put(63, "X"), 3, o).codes, Codes({"NCSZv99"}));
  // Unlike the header and the communication record, the trailer writes
  // nothing back for a negative length.
  o = with_summary();
  o.length = -63;
  r = run_trailer(tvr_dtval_zav_ncsz, zav_ncsz(), 3, o);
  EXPECT_EQ(r.codes, Codes({"NCSZv99"}));
  EXPECT_EQ(r.length, -63);
}

// ---- DBFE ------------------------------------------------------------------------------

TEST(ZavDbfe, ZavCodes) {
  const Rec block = Rec(76).put(0, "DBFXDSVZ020");
  const auto run = [&](int remaining, int flags) {
    return run_block_with([&](CheckState& st) { return zav::check_zav_dbfe(st, block.data(), remaining); },
                          zav::kMessages, BlockOptions{.flags = flags})
        .texts;
  };
  EXPECT_EQ(run(76, 0), std::vector<std::string>({"DBFE001 KENNUNG ungleich DBFE"}));
  EXPECT_EQ(run(75, 0), std::vector<std::string>({"DBFE910 Gesamtlaenge DBFE falsch"}));
  EXPECT_EQ(run(11, TVR_FLAG_SHORT), std::vector<std::string>({"DBFE001 KENNUNG ungleich DBFE"}));
  EXPECT_EQ(run(10, TVR_FLAG_SHORT), std::vector<std::string>({"DBFE910 Gesamtlaenge DBFE falsch"}));
}

// ---- every export ----------------------------------------------------------------------

TEST(ZavExports, EveryExportSurvivesNoBytes) {
#define HEADER_EXPORT(name, id, test, width, check) \
  {                                                 \
    SCOPED_TRACE(#name);                            \
    expect_survives_no_bytes(name, width);          \
  }
#define RECORD_EXPORT(name, id, test, width, check) \
  {                                                 \
    SCOPED_TRACE(#name);                            \
    expect_survives_no_bytes(name, width, 32);      \
  }
#define TRAILER_EXPORT(name, id, test, width, check) HEADER_EXPORT(name, id, test, width, check)
#include "insured/zav/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef TRAILER_EXPORT
}

// No ZAV export refuses a CharsetId: a record of blanks is checked (and
// refused for its identifier or length) under any of them, with its own
// codes, never the charset refusal.
TEST(ZavExports, EveryExportChecksUnderAnyCharset) {
  for (const int charset : {1, 2, 3, 0, -7}) {
    SCOPED_TRACE(charset);
#define EXPECT_CHECKED(result, id)                                         \
  {                                                                        \
    const CheckResult r = (result);                                        \
    ASSERT_GE(r.count, 1);                                                 \
    for (const std::string& code : r.codes) EXPECT_NE(code, std::string(id) + "P01"); \
  }
#define HEADER_EXPORT(name, id, test, w, check) \
  EXPECT_CHECKED(run_header(name, Rec(105), Options{.charset = charset, .width = (w)}), id)
#define RECORD_EXPORT(name, id, test, w, check) \
  EXPECT_CHECKED(run_check(name, Rec(600), Options{.charset = charset, .sender_kind = 32, .width = (w)}), id)
#define TRAILER_EXPORT(name, id, test, w, check) \
  EXPECT_CHECKED(run_trailer(name, Rec(63), 0, Options{.charset = charset, .width = (w)}), id)
#include "insured/zav/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef TRAILER_EXPORT
#undef EXPECT_CHECKED
  }
  // A valid header under CharsetId 3 passes.
  EXPECT_EQ(run_header(tvr_dtval_zav_vosz, zav_vosz(), Options{.charset = 3, .timestamp = kZavDate}).count, 0);
}

}  // namespace
}  // namespace tvr::testkit

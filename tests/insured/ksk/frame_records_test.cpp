// The KSK header and trailer through their exports, a valid file through
// every export, and what every KSK export shares: the charset test and
// records of no bytes.
#include <gtest/gtest.h>

#include <string>

#include "insured/ksk/ksk_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// A header of the marker from the sender to the receiver, created on `created`.
Rec vosz(const char* vfmm, const char* sender, const char* receiver, const char* created = "20160110") {
  // Only these four fields change, and the rest of the valid header stays, so each case's codes
  // come from the fields it names.
  return with(ksk_vosz(), 4, vfmm).put(9, sender).put(24, receiver).put(39, created);
}

// The 49 bytes from offset 4 of the valid header: the part the trailer cases compare VFMM, sender,
// receiver, creation date and file number against. As a static string, its c_str stays valid for
// every Options built by at.
const std::string kSummary = ksk_vosz().at(4, 49);

// Like the record tests' options, but with sender kind kKsmnk by default and the header summary
// that the trailer export compares with.
Options at(const char* timestamp, int flags = 0, int sender_kind = kKsmnk) {
  Options o;
  o.timestamp = timestamp;
  o.flags = flags;
  o.sender_kind = sender_kind;
  o.summary = kSummary.c_str();
  return o;
}

// A header's codes, its length written back checked on the way.
Codes header_codes(const Rec& rec, const char* timestamp = kKskDate, int flags = 0) {
  // Every header case also expects 105 as the length written back; the LengthRules test shows this
  // holds even for a 104-byte record.
  const CheckResult r = run_header(tvr_dtval_ksk_vosz, rec, at(timestamp, flags));
  EXPECT_EQ(r.length, 105);
  return r.codes;
}

// ---- a valid file ----------------------------------------------------------------------

TEST(KskFile, ValidFilesCheckToNoErrors) {
  // Each valid header feeds the record checks with the sender kind and summary it hands back, as a
  // caller chains the exports. The summary is copied into a local string whose c_str o keeps for
  // the rest of the pass.
  for (const Rec& header : {ksk_vosz(), ksk_vosz_kvmnk()}) {
    const CheckResult h = run_header(tvr_dtval_ksk_vosz, header, at(kKskDate));
    EXPECT_EQ(h.count, 0);
    // A successful header check leaves the record bytes unchanged.
    EXPECT_TRUE(h.buffer_untouched);
    const std::string summary = h.summary;
    Options o = at(kKskDate, 0, h.sender_kind);
    o.summary = summary.c_str();
    // A health insurer's DSKS goes to the fund or its partner.
    const Rec dsks_record = h.sender_kind == kKvmnk ? with(ksk_dsks(), 24, "01085914") : ksk_dsks();
    const CheckResult dsks = run_check(tvr_dtval_ksk_dsks, dsks_record, o);
    EXPECT_EQ(dsks.codes, Codes()) << h.sender_kind;
    // The lengths written back: 470 for DSKS and 564 for DSMK.
    EXPECT_EQ(dsks.length, 470);
    const CheckResult dsmk = run_check(tvr_dtval_ksk_dsmk, ksk_dsmk(), o);
    EXPECT_EQ(dsmk.length, 564);
    // DSMK152 asks the establishment at 153 to be the receiver in the fund's
    // files only.
    EXPECT_EQ(dsmk.codes, Codes()) << h.sender_kind;
    // The trailer takes its summary bytes from this header and is checked with a record count of
    // 2, the DSKS and DSMK just run.
    const Rec trailer = with(ksk_ncsz(), 4, header.at(4, 49));
    EXPECT_EQ(run_trailer(tvr_dtval_ksk_ncsz, trailer, 2, o).codes, Codes()) << h.sender_kind;
  }
}

// ---- VOSZ ------------------------------------------------------------------------------

TEST(KskVosz, TheFourMarkersGiveTheirSenderKinds) {
  // Each marker hands back its sender kind (KSMNK 65, KVMNK 66, WLTKV 5, KVTWL 6) and the header's
  // 49 summary bytes. The unknown marker AGELE gives VOSZv10 and sender kind 0.
  const struct {
    Rec rec;
    int kind;
  } cases[] = {
      {ksk_vosz(), 65},
      {ksk_vosz_kvmnk(), 66},
      {vosz("WLTKV", "98094032", "12345671"), 5},
      {vosz("KVTWL", "12345671", "98094032"), 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const CheckResult r = run_header(tvr_dtval_ksk_vosz, c.rec, at(kKskDate));
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(r.sender_kind, c.kind);
    EXPECT_EQ(r.summary, c.rec.at(4, 49));
  }
  const CheckResult r = run_header(tvr_dtval_ksk_vosz, vosz("AGELE", "12345671", "98094032"), at(kKskDate));
  EXPECT_EQ(r.codes, Codes({"VOSZv10"}));
  EXPECT_EQ(r.sender_kind, 0);
}

TEST(KskVosz, FieldRulesInOrder) {
  const char* d = kKskDate;
  const std::vector<Case> cases = {
      {"KENNUNG", with(ksk_vosz(), 0, "VOSX"), 65, d, {"VOSZv01"}},
      {"VFMM", vosz("KSMNX", "28180427", "98094032"), 0, d, {"VOSZv10"}},
      // The sender: 8 digits and a valid number; by SenderKind the fund or an office.
      {"KSMNK from another sender", vosz("KSMNK", "12345671", "98094032"), 65, d, {"VOSZv20"}},
      {"sender not digits", vosz("KSMNK", "2818042X", "98094032"), 65, d, {"VOSZv20"}},
      {"sender an A number", vosz("KVTWL", "A1234564", "98094032"), 6, d, {"VOSZv20"}},
      {"sender check digit", vosz("KVTWL", "12345678", "98094032"), 6, d, {"VOSZv20"}},
      {"KVMNK from no office", vosz("KVMNK", "12345671", "01085914"), 66, d, {"VOSZv20"}},
      {"WLTKV from no office", vosz("WLTKV", "12345671", "12345671"), 5, d, {"VOSZv20"}},
      {"sender's blanks", with(ksk_vosz(), 17, "X"), 65, d, {"VOSZv20"}},
      {"sender and its blanks", vosz("KSMNK", "12345671", "98094032").put(23, "X"), 65, d,
       {"VOSZv20", "VOSZv20"}},
      // The receiver: 8 digits, no check digit; by SenderKind an office, the fund or its partner.
      {"receiver not digits", vosz("KSMNK", "28180427", "9809403X"), 65, d, {"VOSZv30"}},
      {"KSMNK to no office", vosz("KSMNK", "28180427", "12345671"), 65, d, {"VOSZv35"}},
      {"KVMNK to 12345678", vosz("KVMNK", "98094032", "12345678"), 66, d, {"VOSZv37"}},
      {"KVMNK to the fund", vosz("KVMNK", "98094032", "28180427"), 66, d, {}},
      {"WLTKV to a number without valid check digit", vosz("WLTKV", "98094032", "12345678"), 5, d, {}},
      {"receiver's blanks", with(ksk_vosz(), 38, "X"), 65, d, {"VOSZv30"}},
      {"creation not digits", vosz("KSMNK", "28180427", "98094032", "2016011X"), 65, d, {"VOSZv40"}},
      {"creation no date", vosz("KSMNK", "28180427", "98094032", "20150230"), 65, d, {"VOSZv44"}},
      {"creation in the future", vosz("KSMNK", "28180427", "98094032", "20160116"), 65, d, {"VOSZv44"}},
      {"file number", with(ksk_vosz(), 52, "X"), 65, d, {"VOSZv50"}},
      {"version not digits", with(ksk_vosz(), 103, "0A"), 65, d, {"VOSZv70"}},
      {"version 02", with(ksk_vosz(), 103, "02"), 65, d, {"VOSZv72"}},
      {"all at once",
       vosz("XXXXX", "1234567X", "9809403X", "ABCDEFGH").put(0, "ABCD").put(47, "ABCDEF").put(103, "AB"),
       0,
       d,
       {"VOSZv01", "VOSZv10", "VOSZv20", "VOSZv30", "VOSZv40", "VOSZv50", "VOSZv70"}},
  };
  // The case's kind is not passed on, because a header sets its sender kind from its own VFMM.
  // Each run also checks the written-back length of 105. Where two fields break, as in the sender
  // and its blanks, each gives its own code, in field order.
  expect_codes(cases, [](const Case& c) { return header_codes(c.fixed, c.date.c_str()); });
}

// A data-acceptance office as the sender is judged with the processing date
// and the RecordFlags: in test mode only the two test offices count.
TEST(KskVosz, AcceptanceOfficeByDateAndTestMode) {
  // Sender 17625773 is refused for a header created 20151220 when processed on 20151231, but
  // accepted on 20160101. Under RecordFlags 4, 98094032 is refused and 99300001 accepted.
  EXPECT_EQ(header_codes(vosz("WLTKV", "17625773", "12345671", "20151220"), "20151231120000"), Codes({"VOSZv20"}));
  EXPECT_EQ(header_codes(vosz("WLTKV", "17625773", "12345671", "20160101"), "20160101120000"), Codes());
  EXPECT_EQ(header_codes(vosz("WLTKV", "98094032", "12345671"), kKskDate, 4), Codes({"VOSZv20"}));
  EXPECT_EQ(header_codes(vosz("WLTKV", "99300001", "12345671"), kKskDate, 4), Codes());
}

// DATUM-ERSTELLUNG: not after the processing date, at most six months back.
TEST(KskVosz, CreationWindowOfSixMonths) {
  // At kKskDate, 20150715 passes and 20150714 gives VOSZv44, so the six-month bound is inclusive.
  // The creation date may equal the processing date, 20160115, but not pass it.
  const struct {
    const char* created;
    bool accepted;
  } cases[] = {
      {"20150715", true},
      {"20150714", false},
      {"20160115", true},
      {"20160116", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(header_codes(vosz("KSMNK", "28180427", "98094032", c.created)),
              c.accepted ? Codes() : Codes({"VOSZv44"}))
        << c.created;
}

// A 104-byte header is refused even with TVR_FLAG_SHORT, still reports length 105, and hands back
// sender kind -99. A byte past 105 is refused without flags, accepted under TVR_FLAG_LONG only as
// a blank.
TEST(KskVosz, LengthRules) {
  CheckResult r = run_header(tvr_dtval_ksk_vosz, Rec(ksk_vosz()).resize(104), at(kKskDate, TVR_FLAG_SHORT));
  EXPECT_EQ(r.codes, Codes({"VOSZv99"}));
  EXPECT_EQ(r.length, 105);
  EXPECT_EQ(r.sender_kind, -99);
  EXPECT_EQ(header_codes(with(ksk_vosz(), 105, " ")), Codes({"VOSZv99"}));
  EXPECT_EQ(header_codes(with(ksk_vosz(), 105, " "), kKskDate, TVR_FLAG_LONG), Codes());
  EXPECT_EQ(header_codes(with(ksk_vosz(), 105, "x"), kKskDate, TVR_FLAG_LONG), Codes({"VOSZv99"}));
  // A negative length: the length error, nothing written back or handed back.
  Options o = at(kKskDate);
  // A negative length gives VOSZv99, keeps -5 as the length, and still sets sender kind -99.
  o.length = -5;
  r = run_header(tvr_dtval_ksk_vosz, ksk_vosz(), o);
  EXPECT_EQ(r.codes, Codes({"VOSZv99"}));
  EXPECT_EQ(r.length, -5);
  EXPECT_EQ(r.sender_kind, -99);
}

// ---- NCSZ ------------------------------------------------------------------------------

TEST(KskNcsz, ComparesWithTheHeaderAndTheCount) {
  // count is the number of records the trailer is checked against. Each field that differs from
  // kSummary gives its own code. A field that is not digits gives a separate code (v45, v55, v65,
  // v85) in place of the comparison code.
  const struct {
    const char* what;
    Rec rec;
    int count;
    Codes codes;
  } cases[] = {
      {"valid", ksk_ncsz(), 2, {}},
      {"count 0 is not compared", ksk_ncsz(), 0, {}},
      {"KENNUNG", with(ksk_ncsz(), 0, "NCSX"), 2, {"NCSZv01"}},
      {"VFMM", with(ksk_ncsz(), 4, "KVMNK"), 2, {"NCSZv10"}},
      {"sender", with(ksk_ncsz(), 9, "12345671"), 2, {"NCSZv20"}},
      {"receiver", with(ksk_ncsz(), 24, "29720865"), 2, {"NCSZv30"}},
      {"creation", with(ksk_ncsz(), 39, "20160111"), 2, {"NCSZv40"}},
      {"creation not digits", with(ksk_ncsz(), 39, "2016011X"), 2, {"NCSZv45"}},
      {"file number", with(ksk_ncsz(), 47, "000002"), 2, {"NCSZv50"}},
      {"file number not digits", with(ksk_ncsz(), 47, "00000X"), 2, {"NCSZv55"}},
      {"count", ksk_ncsz(), 3, {"NCSZv60"}},
      // A count that is no number is its own error and not compared.
      {"count not digits", ksk_ncsz("0000001A"), 3, {"NCSZv65"}},
      {"version not digits", with(ksk_ncsz(), 61, "0A"), 2, {"NCSZv85"}},
      {"version", with(ksk_ncsz(), 61, "02"), 2, {"NCSZv80"}},
  };
  for (const auto& c : cases) {
    // No timestamp is passed: no trailer case depends on the processing date.
    const CheckResult r = run_trailer(tvr_dtval_ksk_ncsz, c.rec, c.count, at(nullptr));
    EXPECT_EQ(r.codes, c.codes) << c.what;
    EXPECT_EQ(r.length, 63) << c.what;
  }
}

// A 62-byte trailer is refused without any RecordFlags and still reports 63; a negative length is
// kept as it is.
TEST(KskNcsz, LengthRules) {
  Options o = at(nullptr);
  CheckResult r = run_trailer(tvr_dtval_ksk_ncsz, Rec(ksk_ncsz()).resize(62), 2, o);
  EXPECT_EQ(r.codes, Codes({"NCSZv99"}));
  EXPECT_EQ(r.length, 63);
  o.length = -63;
  r = run_trailer(tvr_dtval_ksk_ncsz, ksk_ncsz(), 2, o);
  EXPECT_EQ(r.codes, Codes({"NCSZv99"}));
  EXPECT_EQ(r.length, -63);
}

// ---- every export ----------------------------------------------------------------------

TEST(KskExports, EveryExportSurvivesNoBytes){
// exports.def expands once per export into the matching macro. Each export runs
// expect_survives_no_bytes with its width, and record exports also get sender kind kKsmnk.
// Trailers reuse the header form.
#define HEADER_EXPORT(name, id, test, width, check) \
  {                                                 \
    SCOPED_TRACE(#name);                            \
    expect_survives_no_bytes(name, width);          \
  }
#define RECORD_EXPORT(name, id, test, width, check) \
  {                                                 \
    SCOPED_TRACE(#name);                            \
    expect_survives_no_bytes(name, width, kKsmnk);  \
  }
#define TRAILER_EXPORT(name, id, test, width, check) HEADER_EXPORT(name, id, test, width, check)
#include "insured/ksk/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef TRAILER_EXPORT
}

// Every export takes ISO 8859-1 and code page 850; any other CharsetId is
// refused with its record identifier's "P01" entry.
TEST(KskExports, EveryExportTestsTheCharset) {
  // Charsets 1 and 2 pass, while 0 and 3 are refused. The full message texts are compared: the
  // export's id followed by "P01 Zeichensatz ungueltig". Record exports check ksk_dsks when the id
  // is DSKS, and ksk_dsmk otherwise.
  for (const int charset : {1, 2, 0, 3}) {
    SCOPED_TRACE(charset);
    const Options o{.charset = charset, .sender_kind = kKsmnk, .timestamp = kKskDate};
    const bool refused = charset != 1 && charset != 2;
#define EXPECTED(id) (refused ? std::vector<std::string>({std::string(id) + "P01 Zeichensatz ungueltig"}) \
                              : std::vector<std::string>())
#define HEADER_EXPORT(name, id, test, w, check) \
  EXPECT_EQ(run_header(name, ksk_vosz(), o).texts, EXPECTED(id)) << #name;
#define RECORD_EXPORT(name, id, test, w, check)                                                   \
  EXPECT_EQ(run_check(name, std::string(id) == "DSKS" ? ksk_dsks() : ksk_dsmk(), o).texts, EXPECTED(id)) \
      << #name;
#define TRAILER_EXPORT(name, id, test, w, check) \
  EXPECT_EQ(run_trailer(name, ksk_ncsz(), 2, o).texts, EXPECTED(id)) << #name;
#include "insured/ksk/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef TRAILER_EXPORT
#undef EXPECTED
  }
}

}  // namespace
}  // namespace tvr::testkit

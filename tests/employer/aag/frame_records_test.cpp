// The AAG header and trailer through their exports, the 354-byte DBFE check,
// and what every AAG export does alike: the charset refusal and the copy-out
// at the entry width 354.
#include <gtest/gtest.h>

#include <string>

#include "employer/aag/aag.h"
#include "employer/aag/dsra_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// Every run in this file goes through these options, so each copy-out happens at the AAG entry
// width that the copy-out tests below read as 354 bytes per entry. Charset, summary and length
// keep their Options defaults unless a test sets them afterwards, as the NCSZ and charset tests
// do.
Options at(const char* timestamp, int flags = 0) {
  Options o;
  o.timestamp = timestamp;
  o.flags = flags;
  o.width = kAagWidth;
  return o;
}

// A header of the marker from the sender to the receiver.
Rec vosz(const char* vfmm, const char* sender, const char* receiver) {
  // Only VFMM at 4, the sender at 9 and the receiver at 24 change. The creation date at 39, the
  // file number at 47 and VERSIONS-NR at 103 stay those of the valid header, so a case can fail
  // only on the marker and its two numbers.
  return aag_vosz().put(4, vfmm).put(9, sender).put(24, receiver);
}

// Each call also asserts that 105, the header length, comes back, so every case routed through
// here checks the length write-back too.
Codes header_codes(const Rec& rec, const char* timestamp = kAagDate, int flags = 0) {
  const CheckResult r = run_header(tvr_dtval_aag_vosz, rec, at(timestamp, flags));
  EXPECT_EQ(r.length, 105);
  return r.codes;
}

// ---- VOSZ ------------------------------------------------------------------------------

// One valid header per SenderKind.
TEST(AagVosz, ValidHeadersHandBackSenderKindAndSummary) {
  // Each valid header is paired with the SenderKind it must hand back: the default header 58,
  // AGAAG 57, WLTKV 5 and KVTWL 6.
  const struct {
    Rec rec;
    int kind;
  } cases[] = {
      {aag_vosz(), 58},
      {vosz("AGAAG", "12345671", "66667777"), 57},
      {vosz("WLTKV", "66667777", "12345671"), 5},
      {vosz("KVTWL", "12345671", "66667777"), 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const CheckResult r = run_header(tvr_dtval_aag_vosz, c.rec, at(kAagDate));
    EXPECT_EQ(r.codes, Codes());
    EXPECT_TRUE(r.buffer_untouched);
    EXPECT_EQ(r.sender_kind, c.kind);
    // The summary is the 49 bytes from position 4: VFMM (4 to 8), sender (9 to 23), receiver (24
    // to 38), creation date (39 to 46) and file number (47 to 52), the same span the NCSZ tests
    // compare against.
    EXPECT_EQ(r.summary, c.rec.at(4, 49));
  }
}

TEST(AagVosz, FieldRulesInOrder) {
  const std::vector<Case> cases = {
      {"KENNUNG", aag_vosz().put(0, "VOSX"), 58, kAagDate, {"VOSZv01"}},
      {"unlisted marker", vosz("AGDEU", "12345671", "66667777"), 0, kAagDate, {"VOSZv10"}},
      {"sender unreadable", vosz("KVAAG", "6666777X", "12345671"), 58, kAagDate, {"VOSZv20"}},
      {"sender's check digit", vosz("AGAAG", "12345678", "66667777"), 57, kAagDate, {"VOSZv20"}},
      {"sender's blanks", aag_vosz().put(17, "X"), 58, kAagDate, {"VOSZv20"}},
      // A valid establishment number that is no data-acceptance office.
      {"health insurer not from an office", vosz("KVAAG", "12345671", "12345671"), 58, kAagDate, {"VOSZv20"}},
      {"office's file not from an office", vosz("WLTKV", "12345671", "12345671"), 5, kAagDate, {"VOSZv20"}},
      {"health insurer through the office", vosz("KVTWL", "12345671", "12345671"), 6, kAagDate, {}},
      {"receiver unreadable", vosz("KVAAG", "66667777", "1234567X"), 58, kAagDate, {"VOSZv30"}},
      {"employer's receiver not an office", vosz("AGAAG", "12345671", "12345671"), 57, kAagDate, {"VOSZv35"}},
      {"health insurer's receiver check digit", vosz("KVAAG", "66667777", "12345678"), 58, kAagDate, {"VOSZv37"}},
      // The acceptance office's receiver is only read.
      {"office's receiver", vosz("WLTKV", "66667777", "12345678"), 5, kAagDate, {}},
      {"receiver's blanks", aag_vosz().put(38, "X"), 58, kAagDate, {"VOSZv30"}},
      {"creation not numeric", aag_vosz().put(39, "2017020X"), 58, kAagDate, {"VOSZv40"}},
      {"creation in the future", aag_vosz().put(39, "20170216"), 58, kAagDate, {"VOSZv44"}},
      {"creation six months back", aag_vosz().put(39, "20160815"), 58, kAagDate, {}},
      {"creation older", aag_vosz().put(39, "20160814"), 58, kAagDate, {"VOSZv44"}},
      {"file number", aag_vosz().put(47, "00000A"), 58, kAagDate, {"VOSZv50"}},
      // A VERSIONS-NR that is no number is not "01" either.
      {"version not numeric", aag_vosz().put(103, "0A"), 58, kAagDate, {"VOSZv70", "VOSZv72"}},
      {"version", aag_vosz().put(103, "02"), 58, kAagDate, {"VOSZv72"}},
  };
  expect_codes(cases, [](const Case& c) {
    const CheckResult r = run_header(tvr_dtval_aag_vosz, c.fixed, at(c.date.c_str()));
    // The SenderKind is checked even where the header fails. A refused sender or receiver still
    // hands back the marker's kind, and in this table only the unlisted marker AGDEU gives 0.
    EXPECT_EQ(r.sender_kind, c.kind);
    return r.codes;
  });
}

// A numbers count from 20180101 by their check digit; the acceptance office's
// test does not apply to them.
TEST(AagVosz, ANumbersAndTestMode) {
  // A1234564 passes with creation on 20180102 and processing on 20180115. A1234567 differs only in
  // its last digit and is refused on the same dates, and the valid A number is refused at
  // kAagDate, before 2018.
  EXPECT_EQ(header_codes(vosz("AGAAG", "A1234564", "66667777").put(39, "20180102"), "20180115120000"), Codes());
  EXPECT_EQ(header_codes(vosz("AGAAG", "A1234567", "66667777").put(39, "20180102"), "20180115120000"),
            Codes({"VOSZv20"}));
  EXPECT_EQ(header_codes(vosz("AGAAG", "A1234564", "66667777"), kAagDate), Codes({"VOSZv20"}));
  EXPECT_EQ(header_codes(vosz("KVAAG", "66667777", "A1234564").put(39, "20180102"), "20180115120000"), Codes());
  // In test mode the health insurer's answer goes to a test establishment
  // number, and the offices are the test offices.
  EXPECT_EQ(header_codes(vosz("KVAAG", "99300001", "99300502"), kAagDate, TVR_FLAG_TEST), Codes());
  // With TVR_FLAG_TEST a health insurer's answer to the ordinary number 12345671 fails the
  // receiver rule VOSZv37, whereas the test number 99300502 on the line above passes.
  EXPECT_EQ(header_codes(vosz("KVAAG", "99300001", "12345671"), kAagDate, TVR_FLAG_TEST), Codes({"VOSZv37"}));
  EXPECT_EQ(header_codes(vosz("AGAAG", "99300502", "99300222"), kAagDate, TVR_FLAG_TEST), Codes());
}

TEST(AagVosz, LengthRules) {
  // A header one byte short fails even with TVR_FLAG_SHORT, and 105 is written back.
  CheckResult r = run_header(tvr_dtval_aag_vosz, aag_vosz().resize(104), at(kAagDate, TVR_FLAG_SHORT));
  EXPECT_EQ(r.codes, Codes({"VOSZv99"}));
  EXPECT_EQ(r.length, 105);
  // A negative length: the length error, nothing written back.
  Options o = at(kAagDate);
  // A negative length raises the error, but the caller's value comes back unchanged, unlike the
  // short case above.
  o.length = -105;
  r = run_header(tvr_dtval_aag_vosz, aag_vosz(), o);
  EXPECT_EQ(r.codes, Codes({"VOSZv99"}));
  EXPECT_EQ(r.length, -105);
  // A 106th byte is too long without TVR_FLAG_LONG. With the flag a blank surplus passes, and any
  // other character is the length error.
  EXPECT_EQ(header_codes(aag_vosz().put(105, " ")), Codes({"VOSZv99"}));
  EXPECT_EQ(header_codes(aag_vosz().put(105, " "), kAagDate, TVR_FLAG_LONG), Codes());
  EXPECT_EQ(header_codes(aag_vosz().put(105, "x"), kAagDate, TVR_FLAG_LONG), Codes({"VOSZv99"}));
}

// ---- NCSZ ------------------------------------------------------------------------------

const std::string kSummary = aag_vosz().at(4, 49);

TEST(AagNcsz, ComparesWithTheHeaderAndTheCount) {
  // Each case names the field it breaks, the count handed to the check and the expected codes. A
  // count of 0 turns the count comparison off, so the trailer's 00000009 passes.
  const struct {
    const char* what;
    Rec rec;
    int count;
    Codes codes;
  } cases[] = {
      {"valid", aag_ncsz(), 2, {}},
      {"KENNUNG", aag_ncsz().put(0, "NCSX"), 2, {"NCSZv01"}},
      {"VFMM", aag_ncsz().put(4, "AGAAG"), 2, {"NCSZv10"}},
      {"sender", aag_ncsz().put(9, "12345671"), 2, {"NCSZv20"}},
      {"receiver", aag_ncsz().put(24, "66667777"), 2, {"NCSZv30"}},
      {"creation", aag_ncsz().put(39, "20170202"), 2, {"NCSZv40"}},
      {"creation not numeric", aag_ncsz().put(39, "2017020X"), 2, {"NCSZv45"}},
      {"file number", aag_ncsz().put(47, "000002"), 2, {"NCSZv50"}},
      {"file number not numeric", aag_ncsz().put(47, "00000X"), 2, {"NCSZv55"}},
      {"count", aag_ncsz(), 3, {"NCSZv60"}},
      {"count 0 is not compared", aag_ncsz("00000009"), 0, {}},
      // A count that is no number is only its format error, never compared.
      {"count blank", aag_ncsz("        "), 5, {"NCSZv65"}},
      {"count not numeric", aag_ncsz("0000000X"), 2, {"NCSZv65"}},
      {"version not numeric", aag_ncsz().put(61, "0A"), 2, {"NCSZv75"}},
      {"version", aag_ncsz().put(61, "02"), 2, {"NCSZv70"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The trailer gets no processing time. Its VFMM, sender, receiver, creation date and file
    // number are compared with the header summary kSummary instead.
    Options o = at(nullptr);
    o.summary = kSummary.c_str();
    const CheckResult r = run_trailer(tvr_dtval_aag_ncsz, c.rec, c.count, o);
    EXPECT_EQ(r.codes, c.codes);
    EXPECT_EQ(r.length, 63);
  }
}

// The length rules mirror the header's at 63 bytes. 62 bytes fail, and a negative length comes
// back unchanged. Under TVR_FLAG_LONG a blank 64th byte counts no error, while any other character
// fails.
TEST(AagNcsz, LengthRules) {
  Options o = at(nullptr);
  EXPECT_EQ(run_trailer(tvr_dtval_aag_ncsz, aag_ncsz().resize(62), 2, o).codes, Codes({"NCSZv99"}));
  o.length = -63;
  const CheckResult r = run_trailer(tvr_dtval_aag_ncsz, aag_ncsz(), 2, o);
  EXPECT_EQ(r.codes, Codes({"NCSZv99"}));
  EXPECT_EQ(r.length, -63);
  o = at(nullptr, TVR_FLAG_LONG);
  EXPECT_EQ(run_trailer(tvr_dtval_aag_ncsz, aag_ncsz().put(63, " "), 2, o).count, 0);
  EXPECT_EQ(run_trailer(tvr_dtval_aag_ncsz, aag_ncsz().put(63, "X"), 2, o).codes, Codes({"NCSZv99"}));
}

// ---- DBFE ------------------------------------------------------------------------------

TEST(AagDbfe, BlocksAre354BytesWide) {
  // The identifier is DBFX, so a block whose length was accepted reaches the identifier check and
  // gives DBFE001. DBFE910 marks a refused length.
  const Rec block = Rec(354).put(0, "DBFXDSRA020");
  const auto run = [&](int remaining, int flags) {
    return run_block_with([&](CheckState& st) { return aag::check_aag_dbfe(st, block.data(), remaining); },
                          aag::kMessages, BlockOptions{.flags = flags})
        .codes;
  };
  // Without flags only the full 354 bytes pass, so 353 and 76 both fail. With TVR_FLAG_SHORT, 11
  // bytes (the length of DBFXDSRA020) are enough, but 10 are not.
  EXPECT_EQ(run(354, 0), Codes({"DBFE001"}));
  EXPECT_EQ(run(353, 0), Codes({"DBFE910"}));
  EXPECT_EQ(run(76, 0), Codes({"DBFE910"}));
  EXPECT_EQ(run(11, TVR_FLAG_SHORT), Codes({"DBFE001"}));
  EXPECT_EQ(run(10, TVR_FLAG_SHORT), Codes({"DBFE910"}));
}

// ---- every export ----------------------------------------------------------------------

TEST(AagExports, EveryExportSurvivesNoBytes) {
// exports.def expands one of these macros per export. Each export runs with no bytes at its entry
// width; record exports get SenderKind 58, and trailers run exactly as headers.
#define HEADER_EXPORT(name, id, test, width, check) \
  {                                                 \
    SCOPED_TRACE(#name);                            \
    expect_survives_no_bytes(name, width);          \
  }
#define RECORD_EXPORT(name, id, test, width, check) \
  {                                                 \
    SCOPED_TRACE(#name);                            \
    expect_survives_no_bytes(name, width, 58);      \
  }
#define TRAILER_EXPORT(name, id, test, width, check) HEADER_EXPORT(name, id, test, width, check)
#include "employer/aag/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef TRAILER_EXPORT
}

// CharsetId 3: result 1, nine entries of 354 bytes, the first the refusal
// behind the record's identifier, the others blank.
TEST(AagExports, EveryExportRefusesCharset3In354ByteEntries) {
  // The first 11 bytes are DBFE, the export's identifier and P01, so each identifier has four
  // characters. Byte 11 is a blank, and the eight later entries are 8 * 354 = 2832 blanks.
  const auto expect_refusal = [](const CheckResult& r, const char* id) {
    EXPECT_EQ(r.count, 1);
    ASSERT_EQ(r.buffer.size(), 9u * 354u);
    EXPECT_EQ(r.buffer.substr(0, 11), std::string("DBFE") + id + "P01");
    EXPECT_EQ(r.buffer.substr(11, 1), " ");
    EXPECT_EQ(r.buffer.substr(354), std::string(8 * 354, ' '));
  };
  Options o = at(kAagDate);
  // The records below are blank Rec buffers of 105, 400 and 63 bytes, the trailer with count 0. A
  // count of 1 therefore means the refusal is the only entry.
  o.charset = 3;
#define HEADER_EXPORT(name, id, test, w, check) \
  {                                             \
    SCOPED_TRACE(#name);                        \
    expect_refusal(run_header(name, Rec(105), o), id); \
  }
#define RECORD_EXPORT(name, id, test, w, check) \
  {                                             \
    SCOPED_TRACE(#name);                        \
    expect_refusal(run_check(name, Rec(400), o), id); \
  }
#define TRAILER_EXPORT(name, id, test, w, check) \
  {                                              \
    SCOPED_TRACE(#name);                         \
    expect_refusal(run_trailer(name, Rec(63), 0, o), id); \
  }
#include "employer/aag/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef TRAILER_EXPORT
}

// Two errors fill two 354-byte entries, each text blank-padded to 350, and
// blank the other seven; a check without errors leaves the buffer untouched.
TEST(AagExports, CopyOutAtWidth354) {
  // KENNUNG VOSX raises VOSZv01 and the X at 47 raises VOSZv50, in that order, giving exactly two
  // entries.
  const CheckResult r = run_header(tvr_dtval_aag_vosz, aag_vosz().put(0, "VOSX").put(47, "X"), at(kAagDate));
  ASSERT_EQ(r.count, 2);
  ASSERT_EQ(r.buffer.size(), 9u * 354u);
  const std::string first = "DBFEVOSZv01 KENNUNG ungleich VOSZ";
  const std::string second = "DBFEVOSZv50 LFD-DATEI-NR nicht numerisch";
  // Each entry is DBFE followed by the text, whose wording character after the code shows as a
  // blank, padded with blanks to 354. From byte 708 = 2 * 354, the remaining 7 * 354 = 2478 bytes
  // are blanks.
  EXPECT_EQ(r.buffer.substr(0, 354), first + std::string(354 - first.size(), ' '));
  EXPECT_EQ(r.buffer.substr(354, 354), second + std::string(354 - second.size(), ' '));
  EXPECT_EQ(r.buffer.substr(708), std::string(7 * 354, ' '));
  // A check without errors does not write the buffer at all, not even blanks.
  EXPECT_TRUE(run_header(tvr_dtval_aag_vosz, aag_vosz(), at(kAagDate)).buffer_untouched);
}

}  // namespace
}  // namespace tvr::testkit

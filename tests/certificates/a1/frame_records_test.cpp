// The A1 frame records VOSX, DXKO and NCSX through their exports, field by
// field; the length rules of every A1 record with a length of its own; the
// charset test and the export list as a whole.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "certificates/a1/a1_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// Builds Options with only the processing stamp and the flags set. The charset and length tests
// override further fields on the returned copy.
Options at(const char* timestamp, int flags = 0) {
  Options o;
  o.timestamp = timestamp;
  o.flags = flags;
  return o;
}

// Runs the header export on a table case with that case's stamp and keeps only the codes, dropping
// sender kind and length.
Codes vosx_codes(const Case& c) { return run_header(tvr_dtval_a1_vosx, c.fixed, at(c.date.c_str())).codes; }

TEST(A1Vosx, ValidHeadersHandBackTheirMarkersSenderKind) {
  // Each accepted marker hands back its own sender kind, A1A 80 and A1S 81. The length comes back
  // as the full 171 bytes even though no length was given in the options.
  for (const auto& [marker, kind] : {std::pair{"A1A", 80}, std::pair{"A1S", 81}}) {
    const CheckResult r = run_header(tvr_dtval_a1_vosx, a1_vosx(marker), at(kA1Date));
    EXPECT_EQ(r.codes, Codes{}) << marker;
    EXPECT_EQ(r.sender_kind, kind) << marker;
    EXPECT_EQ(r.length, 171);
    EXPECT_EQ(r.summary, std::string(49, '#')) << "the summary argument is not touched";
  }
}

TEST(A1Vosx, FieldRules) {
  // Each row overwrites a valid header at a byte offset and expects its codes in order. A rule
  // that fails twice reports twice, e.g. an unlisted marker plus filled bytes 13-14 gives VOSXv10
  // twice, and a bad creation date plus a bad time gives VOSXv30 twice. The sender and receiver
  // take an eight-byte number, either plain digits or A-prefixed, and any filled byte in the tail
  // after it is refused.
  expect_codes(
      {
          {"KENNUNG", with(a1_vosx(), 0, "VOSZ"), 0, kA1Date, {"VOSXP10"}},
          {"version 010001", with(a1_vosx(), 4, "010001"), 0, kA1Date, {"VOSXv02"}},
          {"version not digits", with(a1_vosx(), 4, "01000A"), 0, kA1Date, {"VOSXv02"}},
          {"marker A1X", with(a1_vosx(), 10, "A1X"), 0, kA1Date, {"VOSXv10"}},
          {"marker with bytes 13-14 filled", with(a1_vosx(), 13, "XX"), 0, kA1Date, {"VOSXv10"}},
          {"unlisted marker and bytes 13-14", with(with(a1_vosx(), 10, "ARV"), 13, "X"), 0, kA1Date,
           {"VOSXv10", "VOSXv10"}},
          {"sender unreadable", with(a1_vosx(), 15, "1234567X"), 0, kA1Date, {"VOSXv15"}},
          {"sender refused", with(a1_vosx(), 15, "12345672"), 0, kA1Date, {"VOSXv15"}},
          {"sender's tail filled", with(a1_vosx(), 29, "X"), 0, kA1Date, {"VOSXv15"}},
          {"sender's A number", with(a1_vosx(), 15, "A1234564"), 0, kA1Date, {}},
          {"sender's A number with a wrong check digit", with(a1_vosx(), 15, "A1234567"), 0, kA1Date,
           {"VOSXv16"}},
          {"receiver refused", with(a1_vosx(), 30, "12345672"), 0, kA1Date, {"VOSXv20"}},
          {"receiver's tail filled", with(a1_vosx(), 44, "X"), 0, kA1Date, {"VOSXv20"}},
          {"receiver's valid A number", with(a1_vosx(), 30, "A1234564"), 0, kA1Date, {}},
          {"receiver's A number with a wrong check digit, sender refused",
           with(with(a1_vosx(), 30, "A1234567"), 15, "12345672"), 0, kA1Date, {"VOSXv15", "VOSXv21"}},
          {"A numbers count before 2018 too", with(a1_vosx("A1A", "20170615"), 15, "A1234564"), 0,
           "20170615120000", {}},
          {"creation stamp not digits (no date or time test)", with(a1_vosx(), 63, "X"), 0, kA1Date,
           {"VOSXv30"}},
          {"creation date no date, time no time", with(with(a1_vosx(), 45, "20191332"), 53, "256000"), 0,
           kA1Date, {"VOSXv30", "VOSXv30"}},
          {"creation time no time", with(a1_vosx(), 53, "246000"), 0, kA1Date, {"VOSXv30"}},
          {"DATEIFOLGENUMMER", with(a1_vosx(), 65, "00000A"), 0, kA1Date, {"VOSXv40"}},
          {"RESERVE", with(a1_vosx(), 170, "X"), 0, kA1Date, {"VOSXP20"}},
      },
      vosx_codes);
}

TEST(A1Vosx, CreationDateWithinSixMonthsUpToTheProcessingDate) {
  // A creation date is accepted from six months before the processing date up to that date, both
  // ends included. When the day six months back does not exist in its month, the last day of that
  // month is refused and the first day of the next month is accepted.
  expect_codes(
      {
          {"six months back", a1_vosx("A1A", "20181215"), 0, kA1Date, {}},
          {"six months and one day back", a1_vosx("A1A", "20181214"), 0, kA1Date, {"VOSXv30"}},
          {"on the processing date", a1_vosx("A1A", "20190615"), 0, kA1Date, {}},
          {"one day ahead", a1_vosx("A1A", "20190616"), 0, kA1Date, {"VOSXv30"}},
          {"six months before 31 August is 31 February: 28 February is before it", a1_vosx("A1A", "20190228"),
           0, "20190831120000", {"VOSXv30"}},
          {"and 1 March is not", a1_vosx("A1A", "20190301"), 0, "20190831120000", {}},
      },
      vosx_codes);
}

TEST(A1Vosx, RefusedVersionStillHandsBackTheSenderKind) {
  // The refused version still yields 81 for A1S, and the unlisted marker A1X yields 0, so the
  // sender kind depends only on the marker.
  const CheckResult r = run_header(tvr_dtval_a1_vosx, with(a1_vosx("A1S"), 4, "010001"), at(kA1Date));
  EXPECT_EQ(r.codes, Codes{"VOSXv02"});
  EXPECT_EQ(r.sender_kind, 81);
  EXPECT_EQ(run_header(tvr_dtval_a1_vosx, a1_vosx("A1X"), at(kA1Date)).sender_kind, 0);
}

// Charset 3 is refused with a single text. The length stays the 150 passed in and the sender kind
// keeps a value that no marker yields, so neither output was written. Charset 2 is accepted and
// hands back 81 for A1S.
TEST(A1Vosx, RefusedCharsetLeavesSenderKindAndLengthAlone) {
  Options o = at(kA1Date);
  o.charset = 3;
  o.length = 150;
  const CheckResult refused = run_header(tvr_dtval_a1_vosx, a1_vosx(), o);
  EXPECT_EQ(refused.count, 1);
  EXPECT_EQ(refused.texts, std::vector<std::string>{"VOSXP01 Zeichensatz ungueltig"});
  EXPECT_EQ(refused.sender_kind, -99);
  EXPECT_EQ(refused.length, 150);
  o.charset = 2;
  o.length.reset();
  const CheckResult cp850 = run_header(tvr_dtval_a1_vosx, a1_vosx("A1S"), o);
  EXPECT_EQ(cp850.count, 0);
  EXPECT_EQ(cp850.sender_kind, 81);
}

Codes dxko_codes(const Case& c) { return run_check(tvr_dtval_a1_dxko, c.fixed, at(c.date.c_str())).codes; }

TEST(A1Dxko, FieldRules) {
  // The contact fields each have a blank code, and the e-mail adds two more: one for a control
  // byte and one for a dot written where the at-sign is. ANREDE "X" passes while "F" is refused,
  // and the punctuation at offsets 55 and 252 lies in fields no rule checks.
  expect_codes(
      {
          {"valid", a1_dxko(), 0, kA1Date, {}},
          {"ANREDE X", with(a1_dxko(), 201, "X"), 0, kA1Date, {}},
          {"KENNUNG", with(a1_dxko(), 0, "DSKO"), 0, kA1Date, {"DXKOP10"}},
          {"version", with(a1_dxko(), 4, "010100"), 0, kA1Date, {"DXKOP15"}},
          {"PROD-ID with a blank", with(a1_dxko(), 12, " "), 0, kA1Date, {"DXKOv80"}},
          {"MOD-ID with a blank", with(a1_dxko(), 24, " "), 0, kA1Date, {"DXKOv90"}},
          {"NAME-DATEIERSTELLER blank", with(a1_dxko(), 25, std::string(30, ' ')), 0, kA1Date, {"DXKO100"}},
          {"PLZ-BETRIEB blank", with(a1_dxko(), 115, std::string(10, ' ')), 0, kA1Date, {"DXKO110"}},
          {"ORT-BETRIEB blank", with(a1_dxko(), 125, std::string(34, ' ')), 0, kA1Date, {"DXKO120"}},
          {"ANREDE F", with(a1_dxko(), 201, "F"), 0, kA1Date, {"DXKO130"}},
          {"NAME-ANSPRECHPARTNER blank", with(a1_dxko(), 202, std::string(30, ' ')), 0, kA1Date, {"DXKO140"}},
          {"TELEFONNUMMER blank", with(a1_dxko(), 232, std::string(20, ' ')), 0, kA1Date, {"DXKO150"}},
          {"e-mail blank", with(a1_dxko(), 272, std::string(70, ' ')), 0, kA1Date, {"DXKO160"}},
          {"e-mail with a bad character", with(a1_dxko(), 275, "\x01"), 0, kA1Date, {"DXKO162"}},
          {"e-mail without at-sign", with(a1_dxko(), 286, "."), 0, kA1Date, {"DXKO164"}},
          {"RESERVE", with(a1_dxko(), 441, "X"), 0, kA1Date, {"DXKOP20"}},
          {"the unchecked fields", with(with(a1_dxko(), 55, "!!"), 252, "??"), 0, kA1Date, {}},
      },
      dxko_codes);
}

TEST(A1Ncsx, FieldRulesAndTheCallersCount) {
  // expected is the record count handed to the trailer check; 0 skips the comparison.
  struct CountCase {
    const char* what;
    Rec record;
    int expected;
    Codes codes;
  };
  const std::vector<CountCase> cases = {
      {"count 5, not compared", a1_ncsx("000005"), 0, {}},
      {"count 5 equal", a1_ncsx("000005"), 5, {}},
      {"count 5 against 4", a1_ncsx("000005"), 4, {"NCSXP32"}},
      {"count not digits, no comparison", a1_ncsx("00000A"), 4, {"NCSXP30"}},
      {"KENNUNG", with(a1_ncsx(), 0, "NCSZ"), 0, {"NCSXP10"}},
      {"version", with(a1_ncsx(), 4, "010001"), 0, {"NCSXP20"}},
      {"RESERVE", with(a1_ncsx(), 115, "X"), 0, {"NCSXP40"}},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(run_trailer(tvr_dtval_a1_ncsx, c.record, c.expected, at(kA1Date)).codes, c.codes);
  }
}

// One record through its export with a length and flags: the codes and the
// length written back.
struct LengthCase {
  const char* what;
  std::function<CheckResult(const Options&)> run;
  int length;
  int flags;
  Codes codes;
  int length_after;
};

// The table shows the length rules. RecordFlags 1 lets a record stop short down to a minimum, with
// the missing bytes read as blank (VOSX 71 passes, 70 fails). RecordFlags 2 allows one extra byte
// only if it is blank. A negative length is refused and left as given, and any other length is
// written back as the record's full length.
TEST(A1Lengths, LengthRulesOfEveryRecord) {
  // These three wrap each export kind into a callable on Options, so one table can mix headers,
  // records and trailers. The trailer gets expected count 0, which skips its count comparison.
  const auto vosx = [](Rec r) { return [r](const Options& o) { return run_header(tvr_dtval_a1_vosx, r, o); }; };
  const auto record = [](RecordCheckFn fn, Rec r) {
    return [fn, r](const Options& o) { return run_check(fn, r, o); };
  };
  const auto ncsx = [](Rec r) { return [r](const Options& o) { return run_trailer(tvr_dtval_a1_ncsx, r, 0, o); }; };
  // The full VOSX followed by one extra byte, a blank in the first record and a letter in the
  // second.
  const Rec long_vosx = Rec(a1_vosx().str() + " ");
  const Rec long_vosx_filled = Rec(a1_vosx().str() + "X");
  // Both records carry an 'X' at offset 92. DXAA still reports its field error (DXAA030) before
  // its 910, while the overlong DXAB row expects only DXAB910.
  const Rec dxab_with_error = with(a1_dxab(), 92, "X");
  const Rec dxaa_with_error = with(a1_dxaa(), 92, "X");
  const std::vector<LengthCase> cases = {
      {"VOSX of 70 bytes, RecordFlags 1", vosx(a1_vosx()), 70, 1, {"VOSX910"}, 171},
      {"VOSX of 71 bytes, RecordFlags 1: its reserve reads blank", vosx(a1_vosx()), 71, 1, {}, 171},
      {"VOSX of 71 bytes without RecordFlags 1", vosx(a1_vosx()), 71, 0, {"VOSX910"}, 171},
      {"VOSX of 172 bytes, RecordFlags 2, last byte blank", vosx(long_vosx), 172, 2, {}, 171},
      {"VOSX of 172 bytes, RecordFlags 2, last byte filled", vosx(long_vosx_filled), 172, 2, {"VOSX910"}, 171},
      {"VOSX of 172 bytes without RecordFlags 2", vosx(long_vosx), 172, 0, {"VOSX910"}, 171},
      {"VOSX of negative length: nothing written back", vosx(a1_vosx()), -1, 0, {"VOSX910"}, -1},
      {"DXKO of 273 bytes, RecordFlags 1: the e-mail reads blank", record(tvr_dtval_a1_dxko, with(a1_dxko(), 272, " ")),
       273, 1, {"DXKO160"}, 442},
      {"DXKO of 272 bytes, RecordFlags 1", record(tvr_dtval_a1_dxko, a1_dxko()), 272, 1, {"DXKO910"}, 442},
      {"DXKO of negative length", record(tvr_dtval_a1_dxko, a1_dxko()), -5, 0, {"DXKO910"}, -5},
      {"NCSX of 16 bytes, RecordFlags 1", ncsx(a1_ncsx()), 16, 1, {}, 116},
      {"NCSX of 15 bytes, RecordFlags 1", ncsx(a1_ncsx()), 15, 1, {"NCSX910"}, 116},
      {"DXAB one byte too long without RecordFlags 2: its 910 alone",
       record(tvr_dtval_a1_dxab, Rec(dxab_with_error.str() + "X")), 2358, 0, {"DXAB910"}, 2357},
      {"DXAA one byte too long: its field errors, then its 910",
       record(tvr_dtval_a1_dxaa, Rec(dxaa_with_error.str() + "X")), 3296, 0, {"DXAA030", "DXAA910"}, 3295},
      {"DXAA one blank byte too long with RecordFlags 2", record(tvr_dtval_a1_dxaa, Rec(a1_dxaa().str() + " ")),
       3296, 2, {}, 3295},
      {"DXAB of 294 bytes, RecordFlags 1, a letter in HINWEISTEXT", record(tvr_dtval_a1_dxab, a1_dxab()), 294, 1,
       {}, 2357},
      {"DXAB of 294 bytes, RecordFlags 1, HINWEISTEXT cut to a blank",
       record(tvr_dtval_a1_dxab, with(a1_dxab(), 293, " ")), 294, 1, {"DXABP70"}, 2357},
      {"DXAB of 293 bytes, RecordFlags 1", record(tvr_dtval_a1_dxab, a1_dxab()), 293, 1, {"DXAB910"}, 2357},
      {"DXAA of 1296 bytes, RecordFlags 1: HINWEISTEXT cut to its first byte",
       record(tvr_dtval_a1_dxaa, a1_dxaa()), 1296, 1, {}, 3295},
      {"DXAA of 1295 bytes, RecordFlags 1", record(tvr_dtval_a1_dxaa, a1_dxaa()), 1295, 1, {"DXAA910"}, 3295},
      {"DXA1 of 923 bytes, RecordFlags 1", record(tvr_dtval_a1_dxa1, a1_dxa1()), 923, 1, {}, 1423},
      {"DXA1 of 922 bytes, RecordFlags 1", record(tvr_dtval_a1_dxa1, a1_dxa1()), 922, 1,
       {"DXA1910"}, 1423},
      {"DXAV of 2447 bytes, RecordFlags 1", record(tvr_dtval_a1_dxav, Rec(2459).put(0, "DXAV")), 2447, 1,
       {"DXAV910"}, 2459},
      {"DXAV of negative length", record(tvr_dtval_a1_dxav, Rec(2459).put(0, "DXAV")), -1, 0, {"DXAV910"}, -1},
  };
  for (const LengthCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from fresh Options, so one case's length and flags never carry into the
    // next.
    Options o = at(kA1Date, c.flags);
    o.length = c.length;
    const CheckResult r = c.run(o);
    EXPECT_EQ(r.codes, c.codes);
    EXPECT_EQ(r.length, c.length_after);
  }
}

// Every ordinary A1 export, expanded from the export list.
struct A1Export {
  // In each entry exactly one of the three pointers is set, which the dispatch below relies on.
  const char* id;
  HeaderCheckFn header;
  RecordCheckFn record;
  TrailerCheckFn trailer;
};
// Each export macro in exports.def expands to one row with only its kind's pointer set. The
// handle-list exports expand to nothing and are left out of this table.
constexpr A1Export kA1Exports[] = {
#define HEADER_EXPORT(name, id, test, width, check) {id, name, nullptr, nullptr},
#define RECORD_EXPORT(name, id, test, width, check) {id, nullptr, name, nullptr},
#define TRAILER_EXPORT(name, id, test, width, check) {id, nullptr, nullptr, name},
#define HANDLE_LIST_EXPORT(name, id, test, width, check)
#include "certificates/a1/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef TRAILER_EXPORT
#undef HANDLE_LIST_EXPORT
};

TEST(A1Exports, EveryExportRefusesCharset3BehindItsIdentifierAndSurvivesNoBytes) {
  // Pinning the row count makes an export added to or dropped from exports.def show up here.
  ASSERT_EQ(std::size(kA1Exports), 7u);
  for (const A1Export& e : kA1Exports) {
    SCOPED_TRACE(e.id);
    Options o = at(kA1Date);
    o.charset = 3;
    // A 20-byte record starting with the export's own identifier, so only the charset can be
    // refused.
    const Rec some = Rec(20).put(0, e.id);
    // Dispatches on whichever pointer is set; a trailer is run with expected count 0.
    const CheckResult r = e.header    ? run_header(e.header, some, o)
                          : e.record  ? run_check(e.record, some, o)
                                      : run_trailer(e.trailer, some, 0, o);
    EXPECT_EQ(r.count, 1);
    // The single text begins with the export's identifier followed by P01.
    EXPECT_EQ(r.texts, std::vector<std::string>{std::string(e.id) + "P01 Zeichensatz ungueltig"});
    if (e.header) expect_survives_no_bytes(e.header, 76);
    if (e.record) expect_survives_no_bytes(e.record, 76, 0);
    if (e.trailer) expect_survives_no_bytes(e.trailer, 76);
  }
}

}  // namespace
}  // namespace tvr::testkit

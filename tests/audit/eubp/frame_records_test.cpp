// The euBP header, communication record and trailer through their exports,
// the tail scan behind the header and the trailer, the two records the
// procedure does not take, and what every euBP export does alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audit/eubp/eubp.h"
#include "audit/eubp/eubp_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// The 49 bytes from offset 4 of the default employer header, built once before any test runs. This
// is the summary the header check is expected to hand back (compare the check against vosz.at(4,
// 49) in the frame test), and it stands in as the header context given to the DSKO and NCSZ
// checks.
const std::string kEmployerSummary = eubp_vosz().at(4, 49);
// The same 49-byte slice from the default pension-side header. summary_of hands it to records
// checked under a pension SenderKind.
const std::string kPensionSummary = eubp_vosz(EubpSide::pension).at(4, 49);

// The VoszSummary of the side's header (the employer's for SenderKind 0).
const char* summary_of(int kind) {
  // eubp::pension_side decides the side. Any other kind gets the employer's summary, including 0
  // and the foreign 65 used in the DSKO cases.
  return eubp::pension_side(kind) ? kPensionSummary.c_str() : kEmployerSummary.c_str();
}

// Builds the Options of one check. By default there are no RecordFlags, the employer's SenderKind
// kAgbpl and the employer's summary, so at(kEubpNewDate) alone checks a record as part of a
// new-version employer file.
Options at(const char* timestamp, int flags = 0, int sender_kind = eubp::kAgbpl,
           const char* summary = kEmployerSummary.c_str()) {
  // Fields not set here, such as length, charset and null_buffer, keep their defaults. Tests that
  // need them set them on the returned Options.
  Options o;
  o.timestamp = timestamp;
  o.flags = flags;
  o.sender_kind = sender_kind;
  o.summary = summary;
  return o;
}

// ---- a whole frame -----------------------------------------------------------------

// Both sides' frames check clean at each processing date their versions
// allow: the new pair from 20160701, the old before 20160101, both between.
TEST(EubpFrame, ValidFramesOfBothSidesAtEveryWindow) {
  // Each window pairs a processing date with the version pair to build. kEubpBothDate appears
  // twice, so both the new and the old records are checked on the same day.
  const struct {
    const char* timestamp;
    bool new_version;
  } windows[] = {{kEubpNewDate, true}, {kEubpOldDate, false}, {kEubpBothDate, true}, {kEubpBothDate, false}};
  for (const EubpSide side : {EubpSide::employer, EubpSide::pension}) {
    for (const auto& w : windows) {
      // The trace names side, date and version, so a failing expectation points to one of the
      // eight combinations.
      SCOPED_TRACE(testing::Message() << (side == EubpSide::employer ? "employer " : "pension ") << w.timestamp
                                      << (w.new_version ? " new" : " old"));
      const Rec vosz = eubp_vosz(side, w.new_version);
      // The header runs first and yields the SenderKind and summary. These are passed on to DSKO
      // and NCSZ, in the same order as a real file: header, records, trailer.
      const CheckResult h = run_header(tvr_dtval_eubp_vosz, vosz, at(w.timestamp));
      EXPECT_EQ(h.count, 0);
      EXPECT_TRUE(h.buffer_untouched);
      EXPECT_EQ(h.length, 153);
      // SenderKind is derived from the header's content: the employer side gives kAgbpl and the
      // pension side gives kRvbpl.
      EXPECT_EQ(h.sender_kind, side == EubpSide::employer ? eubp::kAgbpl : eubp::kRvbpl);
      EXPECT_EQ(h.summary, vosz.at(4, 49));
      // From here on, the Options carry what this header produced, so the communication record and
      // the trailer are compared against their own header rather than the file-scope defaults.
      const Options o = at(w.timestamp, 0, h.sender_kind, h.summary.c_str());
      const CheckResult d = run_check(tvr_dtval_eubp_dsko, eubp_dsko(side, w.new_version), o);
      EXPECT_EQ(d.count, 0) << testing::PrintToString(d.codes);
      EXPECT_TRUE(d.buffer_untouched);
      EXPECT_EQ(d.length, 415);
      // The 1 is the record count the trailer's default "00000001" must match.
      const CheckResult t = run_trailer(tvr_dtval_eubp_ncsz, eubp_ncsz(side, w.new_version), 1, o);
      EXPECT_EQ(t.count, 0) << testing::PrintToString(t.codes);
      EXPECT_TRUE(t.buffer_untouched);
      EXPECT_EQ(t.length, 63);
    }
  }
}

// ---- VOSZ --------------------------------------------------------------------------

Codes header_codes(const Rec& rec, const char* timestamp = kEubpNewDate, int flags = 0) {
  // Only the date and the flags vary. SenderKind and summary stay at at()'s defaults, because the
  // header check returns them.
  return run_header(tvr_dtval_eubp_vosz, rec, at(timestamp, flags)).codes;
}

// The new-version pension-side header, the base of the pension cases below.
Rec pension_vosz() { return eubp_vosz(EubpSide::pension); }

TEST(EubpVosz, FieldRulesInOrder) {
  // Each Case holds a label, the record, a kind (unused by header_codes, hence 0), the processing
  // date and the codes expected in order. "Both steps" means a refused number is reported once by
  // its own check and once more by the side rule. The put at 105 in the two "ends" cases falls
  // where the reserve is checked (the "every field" case gets VOSZv75 from it). Its code is absent
  // there, which shows that a bad VERNR stops the check.
  const std::vector<Case> cases = {
      {"KENNUNG", eubp_vosz().put(0, "VOSX"), 0, kEubpNewDate, {"VOSZv01"}},
      {"unknown marker: no side rule", eubp_vosz().put(4, "AGBPX").put(24, "12345671").put(125, "9.9.9"), 0,
       kEubpNewDate, {"VOSZv10"}},
      {"sender unreadable: nothing more of it", eubp_vosz().put(9, "1234567X"), 0, kEubpNewDate, {"VOSZv20"}},
      {"sender check digit", eubp_vosz().put(9, "12345678"), 0, kEubpNewDate, {"VOSZv20"}},
      {"sender's blanks", eubp_vosz().put(17, "X"), 0, kEubpNewDate, {"VOSZv20"}},
      {"receiver unreadable", eubp_vosz().put(24, "6666777X"), 0, kEubpNewDate, {"VOSZv30"}},
      {"employer's receiver not the pension insurance", eubp_vosz().put(24, "12345671"), 0, kEubpNewDate,
       {"VOSZv30"}},
      {"employer's receiver refused: both steps", eubp_vosz().put(24, "12345678"), 0, kEubpNewDate,
       {"VOSZv30", "VOSZv30"}},
      {"pension side's receiver any valid number", pension_vosz().put(24, "76665732"), 0, kEubpNewDate, {}},
      {"pension side's receiver refused: both steps", pension_vosz().put(24, "12345678"), 0, kEubpNewDate,
       {"VOSZv30", "VOSZv30"}},
      {"receiver's blanks", eubp_vosz().put(38, "X"), 0, kEubpNewDate, {"VOSZv30"}},
      {"creation not numeric", eubp_vosz().put(39, "2016071X"), 0, kEubpNewDate, {"VOSZv40"}},
      {"creation no date", eubp_vosz().put(39, "20160230"), 0, kEubpNewDate, {"VOSZv42"}},
      {"creation after the processing date", eubp_vosz().put(39, "20991231"), 0, kEubpNewDate, {}},
      {"creation years back", eubp_vosz().put(39, "19990101"), 0, kEubpNewDate, {}},
      {"LFD-DATEI-NR", eubp_vosz().put(47, "00000X"), 0, kEubpNewDate, {"VOSZv50"}},
      {"VERNR not numeric ends", eubp_vosz().put(103, "0X").put(105, "X"), 0, kEubpNewDate, {"VOSZv70"}},
      {"VERNR unknown ends", eubp_vosz().put(103, "05").put(105, "X"), 0, kEubpNewDate, {"VOSZv72"}},
      {"reserve", eubp_vosz().put(107, "X"), 0, kEubpNewDate, {"VOSZv75"}},
      {"first flag", eubp_vosz().put(108, "X"), 0, kEubpNewDate, {"VOSZv80"}},
      {"second flag", eubp_vosz().put(109, " "), 0, kEubpNewDate, {"VOSZv85"}},
      {"establishment number check digit", eubp_vosz().put(110, "12345678"), 0, kEubpNewDate, {"VOSZv90"}},
      {"establishment number prefix 100-109", eubp_vosz().put(110, "10012345"), 0, kEubpNewDate, {"VOSZv90"}},
      {"establishment number not numeric", eubp_vosz().put(110, "1234567 "), 0, kEubpNewDate, {"VOSZv90"}},
      {"establishment number's blanks", eubp_vosz().put(124, "X"), 0, kEubpNewDate, {"VOSZv90"}},
      {"VERGES of the other side", eubp_vosz().put(125, "1.0.0"), 0, kEubpNewDate, {"VOSZv95"}},
      {"VERGES not blank-padded", eubp_vosz().put(130, "0"), 0, kEubpNewDate, {"VOSZv95"}},
      {"no rule on bytes 53-102 and 133-152", eubp_vosz().fill(53, 50, 'X').fill(133, 20, 'X'), 0, kEubpNewDate,
       {}},
      {"every field", eubp_vosz()
                          .put(0, "VOSX").put(9, "1234567X").put(24, "6666777X").put(39, "X").put(47, "X")
                          .put(105, "X").put(108, "XX").put(110, "X"),
       0, kEubpNewDate, {"VOSZv01", "VOSZv20", "VOSZv30", "VOSZv40", "VOSZv50", "VOSZv75", "VOSZv80", "VOSZv85", "VOSZv90"}},
  };
  // The header check takes only the record and the date. The case's kind field plays no part here.
  expect_codes(cases, [](const Case& c) { return header_codes(c.fixed, c.date.c_str()); });
}

// VERNR "03" up to 20160630, "04" from 20160101; VERGES by side and VERNR.
TEST(EubpVosz, VersionWindowsAndInterfaceVersions) {
  // A VERNR 03 employer header. It is copied wherever it is changed, so each case starts from the
  // same record.
  const Rec old_employer = eubp_vosz(EubpSide::employer, false);
  // The pension header with the marker RVBPF, used to show which VERGES values go with that marker
  // and with which VERNR.
  const Rec rvbpf = pension_vosz().put(4, "RVBPF");
  // The window edges: 03 passes on 20160630 and is refused from 20160701, while 04 is refused on
  // 20151231 and passes from 20160101. The interface versions 3.1.0 (employer) and 1.1.0 (RVBPF)
  // pass only with VERNR 04.
  const std::vector<Case> cases = {
      {"03 after 20160630", old_employer, 0, "20160701120000", {"VOSZv72"}},
      {"03 on 20160630", old_employer, 0, "20160630120000", {}},
      {"04 before 20160101", eubp_vosz(), 0, "20151231120000", {"VOSZv72"}},
      {"04 on 20160101", eubp_vosz(), 0, "20160101120000", {}},
      {"employer 3.1.0 with 04", eubp_vosz().put(125, "3.1.0"), 0, kEubpNewDate, {}},
      {"employer 3.1.0 with 03", Rec(old_employer).put(125, "3.1.0"), 0, kEubpOldDate, {"VOSZv95"}},
      {"RVBPF 1.1.0 with 04", Rec(rvbpf).put(125, "1.1.0"), 0, kEubpNewDate, {}},
      {"RVBPF 1.1.0 with 03", Rec(rvbpf).put(103, "03").put(125, "1.1.0"), 0, kEubpOldDate, {"VOSZv95"}},
      {"RVBPF 3.0.0", Rec(rvbpf).put(125, "3.0.0"), 0, kEubpNewDate, {"VOSZv95"}},
  };
  expect_codes(cases, [](const Case& c) { return header_codes(c.fixed, c.date.c_str()); });
}

// In test mode the employer sends from a test establishment number to the
// pension insurance, the pension side from a test acceptance office to a
// test establishment number; the side rule is tested also after a refused
// number; an unknown marker meets no side rule.
TEST(EubpVosz, TestMode) {
  // An employer header whose sender is a test establishment number. Its receiver stays the default
  // 66667777.
  const Rec employer = eubp_vosz().put(9, "99300502");
  // A pension header sending from a test acceptance office to a test establishment number.
  const Rec pension = pension_vosz().put(9, "99300001").put(24, "99300502");
  // All cases run with TVR_FLAG_TEST, so the employer's real sender 12345671, valid outside test
  // mode, is refused here. A check-digit failure adds the side rule's second VOSZv20.
  const std::vector<Case> cases = {
      {"employer", employer, 0, kEubpNewDate, {}},
      {"employer to an acceptance office", Rec(employer).put(24, "99300001"), 0, kEubpNewDate, {"VOSZv30"}},
      {"employer's real number", eubp_vosz(), 0, kEubpNewDate, {"VOSZv20"}},
      {"employer's refused number: both steps", eubp_vosz().put(9, "12345678"), 0, kEubpNewDate,
       {"VOSZv20", "VOSZv20"}},
      {"pension side", pension, 0, kEubpNewDate, {}},
      {"pension side from the other office", Rec(pension).put(9, "99300222"), 0, kEubpNewDate, {}},
      {"pension side from a test number", Rec(pension).put(9, "99300502"), 0, kEubpNewDate, {"VOSZv20"}},
      {"pension side to a real number", Rec(pension).put(24, "12345671"), 0, kEubpNewDate, {"VOSZv30"}},
      {"unknown marker", Rec(employer).put(4, "XXXXX").put(9, "12345671").put(24, "12345671"), 0, kEubpNewDate,
       {"VOSZv10"}},
  };
  // Test mode is passed as the flags argument; the date comes from each case.
  expect_codes(cases, [](const Case& c) { return header_codes(c.fixed, c.date.c_str(), TVR_FLAG_TEST); });
}

// A numbers from 20180101: the sender's passes with its check digit; as the
// employer's receiver it is never the pension insurance.
TEST(EubpVosz, ANumbersFrom2018) {
  // The creation date is set to 20180102 so it lies before the 20180105 processing date used for
  // the A numbers.
  const Rec vosz = eubp_vosz().put(39, "20180102");
  // A1234564 is accepted as the sender. A1234565 differs only in its last character and is refused
  // with VOSZv20. As the employer's receiver, the accepted A1234564 is still refused with VOSZv30.
  EXPECT_EQ(header_codes(Rec(vosz).put(9, "A1234564"), "20180105120000"), Codes());
  EXPECT_EQ(header_codes(Rec(vosz).put(9, "A1234565"), "20180105120000"), Codes({"VOSZv20"}));
  EXPECT_EQ(header_codes(Rec(vosz).put(24, "A1234564"), "20180105120000"), Codes({"VOSZv30"}));
}

// 153 bytes; 105-152 with RecordFlags 1, its missing bytes read as blanks;
// longer with RecordFlags 2. The length comes back as 153, also for a
// negative length; a refused length writes neither SenderKind nor summary.
TEST(EubpVosz, LengthRules) {
  // With TVR_FLAG_SHORT, 105 bytes pass the length rule. The absent bytes read as blanks, so the
  // two flags, the establishment number and VERGES report errors, while the check still yields
  // kAgbpl as SenderKind.
  CheckResult r = run_header(tvr_dtval_eubp_vosz, eubp_vosz().resize(105), at(kEubpNewDate, TVR_FLAG_SHORT));
  EXPECT_EQ(r.codes, Codes({"VOSZv80", "VOSZv85", "VOSZv90", "VOSZv95"}));
  EXPECT_EQ(r.length, 153);
  EXPECT_EQ(r.sender_kind, eubp::kAgbpl);

  // 104 bytes are below the shortened minimum, so the record is refused whether or not
  // TVR_FLAG_SHORT is set.
  for (const int flags : {0, static_cast<int>(TVR_FLAG_SHORT)}) {
    SCOPED_TRACE(flags);
    r = run_header(tvr_dtval_eubp_vosz, eubp_vosz().resize(104), at(kEubpNewDate, flags));
    EXPECT_EQ(r.codes, Codes({"VOSZv99"}));
    EXPECT_EQ(r.length, 153);
    // On a refused length, SenderKind comes back as -99 and the summary as 49 '#' bytes instead of
    // values read from the record.
    EXPECT_EQ(r.sender_kind, -99);
    EXPECT_EQ(r.summary, std::string(49, '#'));
  }
  // Without RecordFlags, one byte fewer or more than 153 is refused.
  EXPECT_EQ(header_codes(eubp_vosz().resize(152)), Codes({"VOSZv99"}));
  EXPECT_EQ(header_codes(eubp_vosz().resize(154)), Codes({"VOSZv99"}));

  // A negative length argument is refused like a wrong length, and 153 is still written back.
  Options o = at(kEubpNewDate);
  o.length = -1;
  r = run_header(tvr_dtval_eubp_vosz, eubp_vosz(), o);
  EXPECT_EQ(r.codes, Codes({"VOSZv99"}));
  EXPECT_EQ(r.length, 153);
}

// ---- the tail behind the header and the trailer ------------------------------------

struct TailCase {
  // Label shown in the trace of a failing case.
  const char* what;
  // Bytes appended behind the record's own length.
  std::string tail;
  // Codes expected in order; the length code differs between header and trailer.
  Codes codes;
  int length;  // the length argument after the check, behind the record's own
};

// With RecordFlags 2: blanks are passed over; "DBFE" is the record's length
// error and ends the check; any other byte starts a 76-byte span judged as a
// DBFE block (which adds 76), and the scan goes on 77 bytes behind the
// span's first byte.
std::vector<TailCase> tail_cases(const char* length_code) {
  // A 76-byte span whose first byte is not 'D', so it is judged as a DBFE block and reported as
  // DBFE001. In "two spans", the first span covers bytes 0-75 and the scan resumes at 77, so the
  // "Y" at 76 is skipped and the second span at 77 yields a second code, for 152 in all. In "a
  // span, then DBFE", the blank at 76 is skipped and "DBFE" at 77 ends the check with the length
  // code, adding only the first 76.
  const std::string span = "XBFE" + std::string(72, ' ');
  // A span cut short by the end of the input ("a short span", 7 bytes) gives DBFE910 but still
  // adds the full 76.
  return {
      {"blanks", std::string(7, ' '), {}, 0},
      {"DBFE", "DBFE" + std::string(3, ' '), {length_code}, 0},
      {"DBFE behind blanks", "   DBFE", {length_code}, 0},
      {"a short span", "X" + std::string(6, ' '), {"DBFE910"}, 76},
      {"a whole span", span, {"DBFE001"}, 76},
      {"two spans", span + "Y" + span, {"DBFE001", "DBFE001"}, 152},
      {"the byte behind a span is passed over", span + "X" + std::string(3, ' '), {"DBFE001"}, 76},
      {"a span, then DBFE", span + " DBFE", {"DBFE001", length_code}, 76},
  };
}

TEST(EubpTail, BehindTheHeader) {
  for (const TailCase& c : tail_cases("VOSZv99")) {
    SCOPED_TRACE(c.what);
    // TVR_FLAG_LONG lets bytes follow the 153. The expected length is the header's own plus
    // whatever the scan added.
    const CheckResult r =
        run_header(tvr_dtval_eubp_vosz, eubp_vosz().append(c.tail), at(kEubpNewDate, TVR_FLAG_LONG));
    EXPECT_EQ(r.codes, c.codes);
    EXPECT_EQ(r.length, 153 + c.length);
  }
}

TEST(EubpTail, BehindTheTrailer) {
  for (const TailCase& c : tail_cases("NCSZv99")) {
    SCOPED_TRACE(c.what);
    // The same scan behind the trailer, with 63 as the base and NCSZv99 as the length code. The
    // record count 1 matches the default trailer.
    const CheckResult r =
        run_trailer(tvr_dtval_eubp_ncsz, eubp_ncsz().append(c.tail), 1, at(kEubpNewDate, TVR_FLAG_LONG));
    EXPECT_EQ(r.codes, c.codes);
    EXPECT_EQ(r.length, 63 + c.length);
  }
}

// ---- DSKO --------------------------------------------------------------------------

Codes dsko_codes(const Rec& rec, const char* timestamp = kEubpNewDate, int kind = eubp::kAgbpl, int flags = 0) {
  // The summary is chosen to fit the kind, so a pension-side record is compared with a pension
  // header and an employer-side record with an employer header.
  return run_check(tvr_dtval_eubp_dsko, rec, at(timestamp, flags, kind, summary_of(kind))).codes;
}

Rec pension_dsko() { return eubp_dsko(EubpSide::pension); }

TEST(EubpDsko, FieldRulesInOrder) {
  // Here the kind field is the SenderKind. Kind 0 reports DSKO004 and the check goes on, while
  // kind 65 reports only DSKO004. In the "ends" cases, the X put at 61 would report FEHLER-KENNZ,
  // so its absence shows that a bad VERSIONS-NR stops the check. In the order case, the
  // PLZ-BETRIEB blanks would add DSKO530, but the list stops at the ninth code.
  const std::vector<Case> cases = {
      {"KENNUNG", eubp_dsko().put(0, "DSKX"), eubp::kAgbpl, kEubpNewDate, {"DSKOv01"}},
      {"SenderKind 0 goes on", eubp_dsko().put(4, "X"), 0, kEubpNewDate, {"DSKO004", "DSKOv05"}},
      {"SenderKind of another procedure", eubp_dsko(), 65, kEubpNewDate, {"DSKO004"}},
      {"VERFAHREN without its blank", eubp_dsko().put(8, "X"), eubp::kAgbpl, kEubpNewDate, {"DSKOv05"}},
      {"sender not the header's", eubp_dsko().put(9, "76665732"), eubp::kAgbpl, kEubpNewDate, {"DSKOv15"}},
      {"receiver unreadable", eubp_dsko().put(24, "6666777X"), eubp::kAgbpl, kEubpNewDate, {"DSKOv20"}},
      {"employer's receiver not the pension insurance", eubp_dsko().put(24, "12345671"), eubp::kAgbpl,
       kEubpNewDate, {"DSKOv20"}},
      {"receiver refused: nothing more of it", eubp_dsko().put(24, "12345678"), eubp::kAgbpl, kEubpNewDate,
       {"DSKOv20"}},
      {"receiver's blanks", eubp_dsko().put(32, "X"), eubp::kAgbpl, kEubpNewDate, {"DSKOv20"}},
      {"VERSIONS-NR not numeric ends", eubp_dsko().put(39, "0X").put(61, "X"), eubp::kAgbpl, kEubpNewDate,
       {"DSKO040"}},
      {"VERSIONS-NR unknown ends", eubp_dsko().put(39, "04").put(61, "X"), eubp::kAgbpl, kEubpNewDate,
       {"DSKO042"}},
      {"creation not numeric: nothing more", eubp_dsko().put(41, "2016023X250000"), eubp::kAgbpl, kEubpNewDate,
       {"DSKO050"}},
      {"creation no date", eubp_dsko().put(41, "20160230"), eubp::kAgbpl, kEubpNewDate, {"DSKO052"}},
      {"creation no time", eubp_dsko().put(49, "240000"), eubp::kAgbpl, kEubpNewDate, {"DSKO056"}},
      {"creation neither", eubp_dsko().put(41, "20160230240000"), eubp::kAgbpl, kEubpNewDate,
       {"DSKO052", "DSKO056"}},
      {"creation after the processing date", eubp_dsko().put(41, "20991231"), eubp::kAgbpl, kEubpNewDate, {}},
      {"FEHLER-KENNZ not a digit counts as 0", pension_dsko().put(61, "X"), eubp::kRvbpl, kEubpNewDate,
       {"DSKO060"}},
      {"FEHLER-ANZAHL not a digit", eubp_dsko().put(62, "X"), eubp::kAgbpl, kEubpNewDate, {"DSKO070"}},
      {"FEHLER-ANZAHL without FEHLER-KENNZ", eubp_dsko().put(62, "1"), eubp::kAgbpl, kEubpNewDate, {"DSKO072"}},
      {"BBNRER check digit", eubp_dsko().put(63, "12345678"), eubp::kAgbpl, kEubpNewDate, {"DSKOv80"}},
      {"BBNRER's blanks", eubp_dsko().put(77, "X"), eubp::kAgbpl, kEubpNewDate, {"DSKOv80"}},
      {"NAME1-ABSENDER", eubp_dsko().fill(93, 30, ' '), eubp::kAgbpl, kEubpNewDate, {"DSKO500"}},
      {"PLZ-BETRIEB", eubp_dsko().fill(183, 10, ' '), eubp::kAgbpl, kEubpNewDate, {"DSKO530"}},
      {"ORT-BETRIEB", eubp_dsko().fill(193, 34, ' '), eubp::kAgbpl, kEubpNewDate, {"DSKO540"}},
      {"ANREDE", eubp_dsko().put(269, "F"), eubp::kAgbpl, kEubpNewDate, {"DSKO570"}},
      {"NAME-ANSPRECHPARTNER", eubp_dsko().fill(270, 30, ' '), eubp::kAgbpl, kEubpNewDate, {"DSKO580"}},
      {"TELEFON", eubp_dsko().fill(300, 20, ' '), eubp::kAgbpl, kEubpNewDate, {"DSKO590"}},
      {"e-mail blank", eubp_dsko().fill(340, 70, ' '), eubp::kAgbpl, kEubpNewDate, {"DSKO605"}},
      {"e-mail without @", eubp_dsko().put(344, "-"), eubp::kAgbpl, kEubpNewDate, {"DSKO612"}},
      {"RESERVE", eubp_dsko().put(414, "X"), eubp::kAgbpl, kEubpNewDate, {"DSKO900"}},
      {"the order, up to the ninth error",
       eubp_dsko().put(4, "X").put(9, "7").put(24, "6666777X").put(41, "X").put(61, "XX").put(63, "X")
           .fill(93, 30, ' ').fill(183, 10, ' '),
       0, kEubpNewDate,
       {"DSKO004", "DSKOv05", "DSKOv15", "DSKOv20", "DSKO050", "DSKO060", "DSKO070", "DSKOv80", "DSKO500"}},
      {"no rule on 78-92, 123-182, 227-268, 320-339",
       eubp_dsko().fill(78, 15, 'X').fill(123, 60, 'X').fill(227, 42, 'X').fill(320, 20, 'X'), eubp::kAgbpl,
       kEubpNewDate, {}},
  };
  // Each case's kind is passed as SenderKind, and summary_of picks the matching header summary.
  expect_codes(cases, [](const Case& c) { return dsko_codes(c.fixed, c.date.c_str(), c.kind); });
}

// VERSIONS-NR "02" up to 20160630, "03" from 20160101; bytes 410 and 411 by
// version.
TEST(EubpDsko, VersionsAndConfirmationFields) {
  // A VERSIONS-NR 02 employer record, copied per case. The cases show that 02 requires a letter in
  // 410 and 411, while 03 accepts blanks there, refuses N at 410 and takes P at 411.
  const Rec v02 = eubp_dsko(EubpSide::employer, false);
  const std::vector<Case> cases = {
      {"02 after 20160630", v02, 0, "20160701120000", {"DSKO042"}},
      {"03 before 20160101", eubp_dsko(), 0, "20151231120000", {"DSKO042"}},
      {"02: J and P", Rec(v02).put(410, "JP"), 0, kEubpOldDate, {}},
      {"02: N", Rec(v02).put(410, "N"), 0, kEubpOldDate, {}},
      {"02: blank confirmation", Rec(v02).put(410, " "), 0, kEubpOldDate, {"DSKO620"}},
      {"02: blank kind", Rec(v02).put(411, " "), 0, kEubpOldDate, {"DSKO630"}},
      {"03: blanks", eubp_dsko().put(410, "  "), 0, kEubpNewDate, {}},
      {"03: N", eubp_dsko().put(410, "N"), 0, kEubpNewDate, {"DSKO620"}},
      {"03: P", eubp_dsko().put(411, "P"), 0, kEubpNewDate, {}},
      {"03: X", eubp_dsko().put(411, "X"), 0, kEubpNewDate, {"DSKO630"}},
  };
  expect_codes(cases, [](const Case& c) { return dsko_codes(c.fixed, c.date.c_str()); });
}

// The receiver by side and test mode: the employer side always sends to the
// pension insurance; the pension side in test mode to a test establishment
// number, outside it to any valid number; a valid A number passes as it is.
TEST(EubpDsko, ReceiverBySideAndTestMode) {
  // Test mode leaves the employer's receiver rule unchanged: the default 66667777 still passes.
  EXPECT_EQ(dsko_codes(eubp_dsko(), kEubpNewDate, eubp::kAgbpl, TVR_FLAG_TEST), Codes());
  EXPECT_EQ(dsko_codes(pension_dsko().put(24, "76665732"), kEubpNewDate, eubp::kRvbpl), Codes());
  // The pension record's default receiver 12345671 is refused in test mode. The next expectation
  // accepts the test establishment number 99300502 in its place.
  EXPECT_EQ(dsko_codes(pension_dsko(), kEubpNewDate, eubp::kRvbpl, TVR_FLAG_TEST), Codes({"DSKOv20"}));
  EXPECT_EQ(dsko_codes(pension_dsko().put(24, "99300502"), kEubpNewDate, eubp::kRvbpl, TVR_FLAG_TEST), Codes());
  // Under kind 0, the employer receiver 12345671 reports only DSKO004, while under kAgbpl it
  // reports DSKOv20. So the side rule is applied only with a known side.
  EXPECT_EQ(dsko_codes(eubp_dsko().put(24, "12345671"), kEubpNewDate, 0), Codes({"DSKO004"}));
  const Rec from_2018 = eubp_dsko().put(24, "A1234564");
  EXPECT_EQ(dsko_codes(from_2018, "20180105120000"), Codes());
  EXPECT_EQ(dsko_codes(Rec(from_2018).put(24, "A1234565"), "20180105120000"), Codes({"DSKOv20"}));
}

// FEHLER-KENNZ and the DBFE blocks it announces: the employer side sends
// none; a digit 2-9 is refused but walks its blocks; the blocks follow the
// 415 bytes (RecordFlags 2), each adding 76 to the length.
TEST(EubpDsko, ErrorFlagAndDbfeBlocks) {
  // One 76-byte DBFE block. Each block found adds 76 to the length, so one block gives 415 + 76 =
  // 491.
  const std::string block = "DBFE" + std::string(72, ' ');
  struct {
    const char* what;
    Rec rec;
    int kind;
    Codes codes;
    int length;
  } cases[] = {
      {"employer's FEHLER-KENNZ 1 without a block", eubp_dsko().put(61, "11"), eubp::kAgbpl,
       {"DSKOv40", "DSKO910"}, 415},
      {"FEHLER-KENNZ 1 without FEHLER-ANZAHL", pension_dsko().put(61, "10"), eubp::kRvbpl,
       {"DSKOv50", "DSKO910"}, 415},
      {"one announced block", pension_dsko().put(61, "11").append(block), eubp::kRvbpl, {}, 491},
      {"two announced, one there", pension_dsko().put(61, "12").append(block), eubp::kRvbpl, {"DSKO910"}, 491},
      {"FEHLER-KENNZ 5 walks its block", pension_dsko().put(61, "51").append(block), eubp::kRvbpl, {"DSKO062"},
       491},
      {"a refused block", pension_dsko().put(61, "11").append("XBFE" + std::string(72, ' ')), eubp::kRvbpl,
       {"DSKO910"}, 415},
      {"a block without FEHLER-KENNZ", pension_dsko().append(block), eubp::kRvbpl, {"DSKO910"}, 415},
      {"blanks behind the block", pension_dsko().put(61, "11").append(block).append("   "), eubp::kRvbpl, {}, 491},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // TVR_FLAG_LONG lets the blocks follow the 415 bytes. The summary matches each case's side.
    const CheckResult r = run_check(tvr_dtval_eubp_dsko, c.rec, at(kEubpNewDate, TVR_FLAG_LONG, c.kind, summary_of(c.kind)));
    EXPECT_EQ(r.codes, c.codes);
    EXPECT_EQ(r.length, c.length);
  }
}

// 415 bytes; 412-414 with RecordFlags 1 (the reserve read as blanks); more
// with RecordFlags 2; the length comes back as 415, also for a negative one.
TEST(EubpDsko, LengthRules) {
  // 412 bytes pass only with TVR_FLAG_SHORT, while 411 fall below it. Without flags, 414 and 416
  // bytes are refused, and 416 passes with TVR_FLAG_LONG.
  const struct {
    int size;
    int flags;
    Codes codes;
  } cases[] = {
      {412, TVR_FLAG_SHORT, {}},   {411, TVR_FLAG_SHORT, {"DSKO910"}}, {414, 0, {"DSKO910"}},
      {416, 0, {"DSKO910"}},       {416, TVR_FLAG_LONG, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    const CheckResult r = run_check(tvr_dtval_eubp_dsko, eubp_dsko().resize(c.size), at(kEubpNewDate, c.flags));
    EXPECT_EQ(r.codes, c.codes);
    // Whatever the size or outcome, the length argument comes back as 415.
    EXPECT_EQ(r.length, 415);
  }
  // A negative length argument is refused like a wrong length.
  Options o = at(kEubpNewDate);
  o.length = -5;
  const CheckResult r = run_check(tvr_dtval_eubp_dsko, eubp_dsko(), o);
  EXPECT_EQ(r.codes, Codes({"DSKO910"}));
  EXPECT_EQ(r.length, 415);
}

// ---- NCSZ --------------------------------------------------------------------------

Codes trailer_codes(const Rec& rec, int count = 1, const char* summary = kEmployerSummary.c_str()) {
  // SenderKind 0 and no flags. Every call also asserts that the length comes back as 63, so each
  // case in the table checks that too.
  const CheckResult r = run_trailer(tvr_dtval_eubp_ncsz, rec, count, at(kEubpNewDate, 0, 0, summary));
  EXPECT_EQ(r.length, 63);
  return r.codes;
}

// The fields against the header; a creation date, file number or record count
// that is no number records its format error alone.
TEST(EubpNcsz, FieldRulesInOrder) {
  // The kind field serves here as the record count given to the trailer check, and the date is
  // unused. With a count of 0, the trailer's count is not compared. In "every field", each value
  // that is no number reports its format code (v45, v55, v65, v75) instead of the comparison code.
  const std::vector<Case> cases = {
      {"KENNUNG", eubp_ncsz().put(0, "NCSX"), 1, "", {"NCSZv01"}},
      {"VFMM", eubp_ncsz().put(4, "AGBPF"), 1, "", {"NCSZv10"}},
      {"sender", eubp_ncsz().put(9, "76665732"), 1, "", {"NCSZv20"}},
      {"receiver", eubp_ncsz().put(24, "76665732"), 1, "", {"NCSZv30"}},
      {"creation not numeric", eubp_ncsz().put(39, "2016071X"), 1, "", {"NCSZv45"}},
      {"creation another day", eubp_ncsz().put(39, "20160711"), 1, "", {"NCSZv40"}},
      {"file number not numeric", eubp_ncsz().put(47, "00000X"), 1, "", {"NCSZv55"}},
      {"file number another", eubp_ncsz().put(47, "000002"), 1, "", {"NCSZv50"}},
      {"count not numeric: not compared", eubp_ncsz().put(53, "0000000X"), 1, "", {"NCSZv65"}},
      {"count another", eubp_ncsz().put(53, "00000002"), 1, "", {"NCSZv60"}},
      {"count not compared with 0", eubp_ncsz().put(53, "00000002"), 0, "", {}},
      {"version not numeric", eubp_ncsz().put(61, "0X"), 1, "", {"NCSZv75"}},
      {"version 02", eubp_ncsz().put(61, "02"), 1, "", {"NCSZv70"}},
      {"every field", eubp_ncsz().put(0, "X").put(4, "X").put(9, "X").put(24, "X").put(39, "X").put(47, "X")
                          .put(53, "X").put(61, "X"),
       1, "", {"NCSZv01", "NCSZv10", "NCSZv20", "NCSZv30", "NCSZv45", "NCSZv55", "NCSZv65", "NCSZv75"}},
  };
  expect_codes(cases, [](const Case& c) { return trailer_codes(c.fixed, c.kind); });
  // Without a summary there is nothing to compare the header fields with. So the bad VFMM passes
  // and only the creation date's format error remains.
  EXPECT_EQ(trailer_codes(eubp_ncsz().put(4, "XXXXX").put(39, "2016071X"), 1, nullptr), Codes({"NCSZv45"}));
}

// 63 bytes and no shortened form; more with RecordFlags 2; the length comes
// back as 63, also for a negative one.
TEST(EubpNcsz, LengthRules) {
  // 62 bytes are refused even with TVR_FLAG_SHORT, since the trailer has no shortened form.
  CheckResult r = run_trailer(tvr_dtval_eubp_ncsz, eubp_ncsz().resize(62), 1, at(kEubpNewDate, TVR_FLAG_SHORT));
  EXPECT_EQ(r.codes, Codes({"NCSZv99"}));
  EXPECT_EQ(r.length, 63);
  // Without TVR_FLAG_LONG, one byte more than 63 is refused.
  EXPECT_EQ(trailer_codes(eubp_ncsz().resize(64)), Codes({"NCSZv99"}));
  Options o = at(kEubpNewDate);
  o.length = -1;
  r = run_trailer(tvr_dtval_eubp_ncsz, eubp_ncsz(), 1, o);
  EXPECT_EQ(r.codes, Codes({"NCSZv99"}));
  EXPECT_EQ(r.length, 63);
}

// ---- DSKK and DSSL, and every export -------------------------------------------------

// The records the procedure does not take: one error for any record and any
// CharsetId, result 1, nothing written without a buffer.
TEST(EubpExports, DskkAndDsslReportTheirOneCode) {
  // Each row pairs one of the two exports with the single code it reports.
  const struct {
    RecordCheckFn fn;
    const char* code;
  } rows[] = {{tvr_dtval_eubp_dskk, "DSKKZ99"}, {tvr_dtval_eubp_dssl, "DSSLZ99"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.code);
    Options o = at(kEubpNewDate);
    // CharsetId 7 is not refused by these exports, unlike the checking exports tested below.
    o.charset = 7;
    // With no buffer, the export still returns 1 and writes nothing.
    o.null_buffer = true;
    CheckResult r = run_check(row.fn, eubp_dsko(), o);
    EXPECT_EQ(r.count, 1);
    EXPECT_TRUE(r.buffer_untouched);
    o.null_buffer = false;
    // An empty record gets the same single code.
    r = run_check(row.fn, Rec(), o);
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(r.codes, Codes({row.code}));
    // The first 12 bytes of the buffer hold the block identifier "DBFE", the 7-character code and
    // a blank.
    EXPECT_EQ(r.buffer.substr(0, 12), std::string("DBFE") + row.code + " ");
    // The rest of the buffer, eight more 76-byte entries, stays blank, so only the first entry is
    // written.
    EXPECT_EQ(r.buffer.substr(76), std::string(8 * 76, ' '));
  }
}

TEST(EubpExports, EveryExportSurvivesNoBytes) {
// exports.def invokes one of the three macros for each export, giving its name, record identifier,
// charset test, width and check. Here each export is given no record bytes, and record exports
// also get the employer's SenderKind.
#define HEADER_EXPORT(name, id, test, width, check) \
  {                                                 \
    SCOPED_TRACE(#name);                            \
    expect_survives_no_bytes(name, width);          \
  }
#define RECORD_EXPORT(name, id, test, width, check)      \
  {                                                      \
    SCOPED_TRACE(#name);                                 \
    expect_survives_no_bytes(name, width, eubp::kAgbpl); \
  }
// A trailer export is driven the same way as a header export.
#define TRAILER_EXPORT(name, id, test, width, check) HEADER_EXPORT(name, id, test, width, check)
#include "audit/eubp/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef TRAILER_EXPORT
}

// Only CharsetId 1 is taken by the checking exports; any other is refused
// with its record identifier's "P01" entry. DSKK and DSSL test none.
TEST(EubpExports, CheckingExportsTakeLatin1Only) {
  // Two CharsetIds other than 1, each run over every export.
  for (const int charset : {2, 7}) {
    SCOPED_TRACE(charset);
    Options o = at(kEubpNewDate);
    o.charset = charset;
// Only exports whose CharsetTest is latin1_only are checked. Each must return exactly one code,
// its record identifier followed by "P01", and the record content plays no part.
#define REFUSED(result, id, test)                                        \
  if (CharsetTest::test == CharsetTest::latin1_only) {                   \
    const CheckResult r = result;                                        \
    EXPECT_EQ(r.count, 1) << id;                                         \
    ASSERT_EQ(r.codes.size(), 1u) << id;                                 \
    EXPECT_EQ(r.codes[0], std::string(id) + "P01") << id;                \
  }
// Each kind of export gets a valid record of its own kind: the header VOSZ, the communication
// record DSKO for every other record export, and the trailer NCSZ with the matching count of 1.
#define HEADER_EXPORT(name, id, test, w, check) REFUSED(run_header(name, eubp_vosz(), o), id, test)
#define RECORD_EXPORT(name, id, test, w, check) REFUSED(run_check(name, eubp_dsko(), o), id, test)
#define TRAILER_EXPORT(name, id, test, w, check) REFUSED(run_trailer(name, eubp_ncsz(), 1, o), id, test)
#include "audit/eubp/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef TRAILER_EXPORT
#undef REFUSED
  }
}

}  // namespace
}  // namespace tvr::testkit

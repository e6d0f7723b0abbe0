// The ALG header, communication record and trailer through their exports,
// the DBFE check, the certificates' length rule, and what every ALG export
// does alike.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "employer/alg/alg.h"
#include "employer/alg/alg_records.h"
#include "employer/alg/certificate_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// The same slice of the default header that run_header hands back as its summary, as
// MarkersGiveTheSenderKind checks for each record. The DSKO and NCSZ runs get it by default, so
// their default records are judged against this header. Being a namespace-scope const, its c_str()
// pointer stays valid for every test.
const std::string kSummary = alg_vosz().at(4, 49);

// Sets only the timestamp, flags, sender kind and summary. Length and charset keep the defaults of
// Options, so tests that need them set them on the result afterwards.
Options at(const char* timestamp, int flags = 0, int sender_kind = alg::kAgtba,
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
  // Offsets 4, 9 and 24 hold VFMM, the sender and the receiver; the rest of the default header
  // stays as alg_vosz builds it.
  return alg_vosz().put(4, vfmm).put(9, sender).put(24, receiver);
}

// Every header run through here must also write back 105, refused or not, so a case that changes
// the returned length fails at this helper rather than in its table.
Codes header_codes(const Rec& rec, const char* timestamp, int flags = 0) {
  const CheckResult r = run_header(tvr_dtval_alg_vosz, rec, at(timestamp, flags));
  EXPECT_EQ(r.length, 105);
  return r.codes;
}

// ---- VOSZ ------------------------------------------------------------------------------

// The employer's header, and the agency's from 20160101 (BATAG before that
// day is an unknown marker).
TEST(AlgVosz, MarkersGiveTheSenderKind) {
  // kind is the sender_kind the export reports: 67 for the default header, 72 for BATAG from
  // 20160101, and 0 wherever the marker is refused. The BATAG records carry creation date
  // 20151230, which lies before both processing dates they are run on.
  const struct {
    Rec rec;
    const char* timestamp;
    int kind;
    Codes codes;
  } cases[] = {
      {alg_vosz(), kAlgDate, 67, {}},
      {vosz("BATAG", "12345671", "76665732").put(39, "20151230"), "20151231120000", 0, {"VOSZv10"}},
      {vosz("BATAG", "12345671", "76665732").put(39, "20151230"), "20160101120000", 72, {}},
      {vosz("AGDEU", "12345671", "76665732"), kAlgDate, 0, {"VOSZv10"}},
  };
  // The summary and the length 105 come back even for a refused marker, so each case checks them
  // too.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.timestamp);
    const CheckResult r = run_header(tvr_dtval_alg_vosz, c.rec, at(c.timestamp));
    EXPECT_EQ(r.codes, c.codes);
    EXPECT_EQ(r.sender_kind, c.kind);
    EXPECT_EQ(r.summary, c.rec.at(4, 49));
    EXPECT_EQ(r.length, 105);
  }
}

TEST(AlgVosz, FieldRulesInOrder) {
  // The creation cases place kAlgDate's day at 20160215: 20160216 is in the future, 20150815 is
  // the earliest day accepted and 20150814 is refused. "sender and its blanks" shows that the
  // check digit and the blank tail are judged separately, each recording VOSZv25. "every field"
  // shows one code per field, in field order, so a refused field does not stop the later ones.
  const std::vector<Case> cases = {
      {"KENNUNG", alg_vosz().put(0, "VOSX"), 0, kAlgDate, {"VOSZv01"}},
      {"sender unreadable", alg_vosz().put(9, "1234567X"), 0, kAlgDate, {"VOSZv25"}},
      {"sender check digit", alg_vosz().put(9, "12345678"), 0, kAlgDate, {"VOSZv25"}},
      {"sender's blanks", alg_vosz().put(17, "X"), 0, kAlgDate, {"VOSZv25"}},
      {"sender and its blanks", alg_vosz().put(9, "12345678").put(23, "X"), 0, kAlgDate, {"VOSZv25", "VOSZv25"}},
      {"sender an A number before 2018", alg_vosz().put(9, "A1234564"), 0, kAlgDate, {"VOSZv25"}},
      {"receiver another number", alg_vosz().put(24, "76665731"), 0, kAlgDate, {"VOSZv30"}},
      {"receiver unreadable", alg_vosz().put(24, "7666573X"), 0, kAlgDate, {"VOSZv30"}},
      {"receiver's blanks", alg_vosz().put(38, "X"), 0, kAlgDate, {"VOSZv30"}},
      {"creation not numeric", alg_vosz().put(39, "2016021X"), 0, kAlgDate, {"VOSZv44"}},
      {"creation no date", alg_vosz().put(39, "20160230"), 0, kAlgDate, {"VOSZv44"}},
      {"creation in the future", alg_vosz().put(39, "20160216"), 0, kAlgDate, {"VOSZv44"}},
      {"creation six months back", alg_vosz().put(39, "20150815"), 0, kAlgDate, {}},
      {"creation older", alg_vosz().put(39, "20150814"), 0, kAlgDate, {"VOSZv44"}},
      {"LFD-DATEI-NR", alg_vosz().put(47, "00000X"), 0, kAlgDate, {"VOSZv50"}},
      {"VERSIONS-NR 02", alg_vosz().put(103, "02"), 0, kAlgDate, {"VOSZv72"}},
      {"VERSIONS-NR not numeric: one code", alg_vosz().put(103, "0X"), 0, kAlgDate, {"VOSZv72"}},
      {"every field", vosz("AGDEU", "1234567X", "7666573X").put(0, "VOSX").put(39, "X").put(47, "X").put(103, "X"),
       0, kAlgDate, {"VOSZv01", "VOSZv10", "VOSZv25", "VOSZv30", "VOSZv44", "VOSZv50", "VOSZv72"}},
  };
  // The lambda uses only the record and the date, and runs each case without flags.
  expect_codes(cases, [](const Case& c) { return header_codes(c.fixed, c.date.c_str()); });
}

// A numbers from 20180101: an A number with its check digit passes, a wrong
// check digit is the sender's error.
TEST(AlgVosz, ANumbersFrom2018) {
  // Creation day 20180102 lies within six months of the processing date 20180105, so only the
  // sender decides. Each case copies from_2018 through Rec(...), leaving the base record
  // unchanged.
  const Rec from_2018 = alg_vosz().put(39, "20180102");
  EXPECT_EQ(header_codes(Rec(from_2018).put(9, "A1234564"), "20180105120000"), Codes());
  EXPECT_EQ(header_codes(Rec(from_2018).put(9, "A1234565"), "20180105120000"), Codes({"VOSZv25"}));
}

// In test mode the employer sends from a test number to a test acceptance
// office, the agency the other way round; other SenderKinds meet no test
// rule, but an unreadable receiver is refused in either mode.
TEST(AlgVosz, TestMode) {
  // "other marker" is refused on VFMM alone, even though its sender and receiver are the same real
  // number. "receiver unreadable" adds VOSZv30 on top of that.
  const std::vector<Case> cases = {
      {"employer", vosz("AGTBA", "99300502", "99300001"), 0, kAlgDate, {}},
      {"employer to the other office", vosz("AGTBA", "99300502", "99300222"), 0, kAlgDate, {}},
      {"employer's real number", vosz("AGTBA", "12345671", "99300001"), 0, kAlgDate, {"VOSZv25"}},
      {"employer to the agency", vosz("AGTBA", "99300502", "76665732"), 0, kAlgDate, {"VOSZv30"}},
      {"agency", vosz("BATAG", "99300222", "99300502"), 0, kAlgDate, {}},
      {"agency from a test number", vosz("BATAG", "99300502", "99300502"), 0, kAlgDate, {"VOSZv25"}},
      {"agency to an office", vosz("BATAG", "99300222", "99300001"), 0, kAlgDate, {"VOSZv30"}},
      {"other marker", vosz("AGDEU", "12345671", "12345671"), 0, kAlgDate, {"VOSZv10"}},
      {"receiver unreadable", vosz("AGDEU", "12345671", "1234567X"), 0, kAlgDate, {"VOSZv10", "VOSZv30"}},
  };
  // Every case here runs with TVR_FLAG_TEST.
  expect_codes(cases, [](const Case& c) { return header_codes(c.fixed, c.date.c_str(), TVR_FLAG_TEST); });
}

TEST(AlgVosz, LengthRules) {
  // Even with TVR_FLAG_SHORT, a header of 104 bytes is refused, and 105 is still written back.
  CheckResult r = run_header(tvr_dtval_alg_vosz, alg_vosz().resize(104), at(kAlgDate, TVR_FLAG_SHORT));
  EXPECT_EQ(r.codes, Codes({"VOSZv99"}));
  EXPECT_EQ(r.length, 105);
  // Three blank bytes behind the header are refused without TVR_FLAG_LONG. With it they pass, but
  // only while blank: one "X" among them is refused again.
  EXPECT_EQ(header_codes(alg_vosz().append(Rec(3)), kAlgDate), Codes({"VOSZv99"}));
  EXPECT_EQ(header_codes(alg_vosz().append(Rec(3)), kAlgDate, TVR_FLAG_LONG), Codes());
  EXPECT_EQ(header_codes(alg_vosz().append(Rec(3).put(2, "X")), kAlgDate, TVR_FLAG_LONG), Codes({"VOSZv99"}));
  // A negative length is refused and left at -1 instead of being replaced by 105.
  Options o = at(kAlgDate);
  o.length = -1;
  r = run_header(tvr_dtval_alg_vosz, alg_vosz(), o);
  EXPECT_EQ(r.codes, Codes({"VOSZv99"}));
  EXPECT_EQ(r.length, -1);
}

// ---- DSKO ------------------------------------------------------------------------------

Codes dsko_codes(const Rec& rec, const char* timestamp, int flags = 0, int kind = alg::kAgtba,
                 const char* summary = kSummary.c_str()) {
  // Defaults to the employer's sender kind and the default header summary; tests pass kind 0 or
  // nullptr to vary them.
  return run_check(tvr_dtval_alg_dsko, rec, at(timestamp, flags, kind, summary)).codes;
}

TEST(AlgDsko, ValidRecordWithAndWithoutSummary) {
  // Both with the header summary and without it, the valid record passes, the buffer stays
  // unchanged and 415 is written back.
  for (const char* summary : {kSummary.c_str(), static_cast<const char*>(nullptr)}) {
    const CheckResult r = run_check(tvr_dtval_alg_dsko, alg_dsko(), at(kAlgDate, 0, alg::kAgtba, summary));
    EXPECT_EQ(r.codes, Codes());
    EXPECT_TRUE(r.buffer_untouched);
    EXPECT_EQ(r.length, 415);
  }
  // Any SenderKind may send it.
  EXPECT_EQ(dsko_codes(alg_dsko(), kAlgDate, 0, 0), Codes());
}

TEST(AlgDsko, FieldRulesInOrder) {
  // "version 03" and its non-numeric twin put "JK" at 410 so that the confirmation fields of the
  // older layout pass, and only DSKO042 remains. A creation one second after the processing time
  // (120001 against 120000) is already in the future. An hour of 25 gives DSKO056. The EMAIL cases
  // separate blank, bad characters and a missing at sign (19 characters padded with 10 blanks).
  // "nine errors" expects its codes in field order.
  const std::vector<Case> cases = {
      {"KENNUNG", alg_dsko().put(0, "DSKX"), 0, kAlgDate, {"DSKO001"}},
      {"VERFAHREN", alg_dsko().put(4, "ALGX "), 0, kAlgDate, {"DSKO005"}},
      {"sender against the header", alg_dsko().put(9, "29999991"), 0, kAlgDate, {"DSKOv15"}},
      {"receiver another number", alg_dsko().put(24, "76665731"), 0, kAlgDate, {"DSKOv20"}},
      {"receiver unreadable", alg_dsko().put(24, "7666573X"), 0, kAlgDate, {"DSKOv20"}},
      {"receiver and its blanks", alg_dsko().put(24, "76665731").put(32, "X"), 0, kAlgDate, {"DSKOv20", "DSKOv20"}},
      {"version 03", alg_dsko().put(39, "03").put(410, "JK"), 0, kAlgDate, {"DSKO042"}},
      {"version not numeric: one code", alg_dsko().put(39, "0X").put(410, "JK"), 0, kAlgDate, {"DSKO042"}},
      {"creation not numeric", alg_dsko().put(41, "2016021008000000000X"), 0, kAlgDate, {"DSKO052"}},
      {"creation no date", alg_dsko().put(41, "20160230080000000000"), 0, kAlgDate, {"DSKO052"}},
      {"creation in the future", alg_dsko().put(41, "20160216080000000000"), 0, kAlgDate, {"DSKO054"}},
      {"creation later the same day", alg_dsko().put(41, "20160215120001000000"), 0, kAlgDate, {"DSKO054"}},
      {"creation time", alg_dsko().put(41, "20160210250000000000"), 0, kAlgDate, {"DSKO056"}},
      // Both must be "0"; a FEHLER-KENNZ above 0 on a record of 415 bytes
      // lacks its DBFE blocks.
      {"FEHLER-KENNZ", alg_dsko().put(61, "1"), 0, kAlgDate, {"DSKO063", "DSKO910"}},
      {"FEHLER-KENNZ not a digit", alg_dsko().put(61, "X"), 0, kAlgDate, {"DSKO063"}},
      {"FEHLER-ANZAHL", alg_dsko().put(62, "1"), 0, kAlgDate, {"DSKO073"}},
      {"ABSNER check digit", alg_dsko().put(63, "12345678"), 0, kAlgDate, {"DSKOv85"}},
      {"ABSNER unreadable", alg_dsko().put(63, "1234567X"), 0, kAlgDate, {"DSKOv85"}},
      {"ABSNER's blanks", alg_dsko().put(77, "X"), 0, kAlgDate, {"DSKOv85"}},
      {"NAME1-ABSENDER", alg_dsko().put(93, std::string(30, ' ')), 0, kAlgDate, {"DSKO500"}},
      {"PLZ-BETRIEB", alg_dsko().put(183, "     "), 0, kAlgDate, {"DSKO530"}},
      {"ORT-BETRIEB", alg_dsko().put(193, "         "), 0, kAlgDate, {"DSKO540"}},
      {"ANREDE", alg_dsko().put(269, "F"), 0, kAlgDate, {"DSKO570"}},
      {"NAME-ANSPRECHPARTNER", alg_dsko().put(270, std::string(30, ' ')), 0, kAlgDate, {"DSKO580"}},
      {"TELEFON", alg_dsko().put(300, std::string(20, ' ')), 0, kAlgDate, {"DSKO590"}},
      {"EMAIL blank", alg_dsko().put(340, std::string(70, ' ')), 0, kAlgDate, {"DSKO605"}},
      {"EMAIL characters", alg_dsko().put(340, "lohnbuero muster.de"), 0, kAlgDate, {"DSKO610"}},
      {"EMAIL at sign", alg_dsko().put(340, "lohnbuero.muster.de" + std::string(10, ' ')), 0, kAlgDate,
       {"DSKO612"}},
      {"bytes 410-411 of version 04", alg_dsko().put(411, "K"), 0, kAlgDate, {"DSKO900"}},
      {"RESERVE", alg_dsko().put(412, "X"), 0, kAlgDate, {"DSKO900"}},
      {"nine errors", alg_dsko_nine_errors(), 0, kAlgDate,
       {"DSKO005", "DSKOv20", "DSKO052", "DSKO063", "DSKO073", "DSKOv85", "DSKO500", "DSKO570", "DSKO610"}},
  };
  // Runs each case under the employer's kind with the header summary and no flags.
  expect_codes(cases, [](const Case& c) { return dsko_codes(c.fixed, c.date.c_str()); });
}

// Version 02 until 20160131 with its confirmation fields, version 04 from
// 20160101; each record created that day at 08:00.
TEST(AlgDsko, VersionsByProcessingDate) {
  // Builds a record of the given version created at 08:00 on that day. For any version but 04 it
  // sets "JK" at 410, so the confirmation fields pass unless a case overwrites them.
  const auto on = [](const char* version, const std::string& day) {
    Rec rec = alg_dsko().put(39, version).put(41, day + "080000000000");
    return std::string(version) == "04" ? rec : rec.put(410, "JK");
  };
  // The cases show that both versions are accepted in January 2016: 02 passes until 20160131 and
  // is refused on 20160201, while 04 is refused on 20151231 and passes from 20160101. "error
  // return P" overwrites byte 411 of the "JK", making "JP", which passes; "J" there gives DSKO635.
  const std::vector<Case> cases = {
      {"02 in 2015", on("02", "20151231"), 0, "20151231120000", {}},
      {"02 on 20160131", on("02", "20160131"), 0, "20160131120000", {}},
      {"02 on 20160201", on("02", "20160201"), 0, "20160201120000", {"DSKO042"}},
      {"04 in 2015", on("04", "20151231"), 0, "20151231120000", {"DSKO042"}},
      {"04 on 20160101", on("04", "20160101"), 0, "20160101120000", {}},
      {"02 confirmation", on("02", "20151231").put(410, "X"), 0, "20151231120000", {"DSKO620"}},
      {"02 error return P", on("02", "20151231").put(411, "P"), 0, "20151231120000", {}},
      {"02 error return J", on("02", "20151231").put(411, "J"), 0, "20151231120000", {"DSKO635"}},
  };
  // Same runner as FieldRulesInOrder; only the record and the processing date differ per case.
  expect_codes(cases, [](const Case& c) { return dsko_codes(c.fixed, c.date.c_str()); });
}

// The receiver in test mode: the employer's file goes to a test acceptance
// office, the agency's to a test establishment number.
TEST(AlgDsko, ReceiverInTestMode) {
  // All four run in test mode without a summary. For the employer's kind, 99300001 passes and
  // 76665732 is refused; for kBatag, 99300502 passes and 99300001 is refused.
  EXPECT_EQ(dsko_codes(alg_dsko().put(24, "99300001"), kAlgDate, TVR_FLAG_TEST, alg::kAgtba, nullptr), Codes());
  EXPECT_EQ(dsko_codes(alg_dsko().put(24, "76665732"), kAlgDate, TVR_FLAG_TEST, alg::kAgtba, nullptr),
            Codes({"DSKOv20"}));
  EXPECT_EQ(dsko_codes(alg_dsko().put(24, "99300502"), kAlgDate, TVR_FLAG_TEST, alg::kBatag, nullptr), Codes());
  EXPECT_EQ(dsko_codes(alg_dsko().put(24, "99300001"), kAlgDate, TVR_FLAG_TEST, alg::kBatag, nullptr),
            Codes({"DSKOv20"}));
}

// A refused FEHLER-KENNZ and FEHLER-ANZAHL still announce their DBFE blocks:
// one block of 76 bytes behind the 415 is walked.
TEST(AlgDsko, RefusedErrorFlagsStillWalkTheDbfeBlocks) {
  // "11" at 61 sets both FEHLER-KENNZ and FEHLER-ANZAHL. The one appended block makes the record
  // 415 + 76 = 491 bytes, which is the length expected back.
  const Rec rec = alg_dsko().put(61, "11").append(Rec(76).put(0, "DBFE"));
  CheckResult r = run_check(tvr_dtval_alg_dsko, rec, at(kAlgDate, TVR_FLAG_LONG));
  EXPECT_EQ(r.codes, Codes({"DSKO063", "DSKO073"}));
  EXPECT_EQ(r.length, 491);
  // The same length with a block identifier of "DBFX" adds DSKO910 to the two field codes, not a
  // DBFE code.
  r = run_check(tvr_dtval_alg_dsko, alg_dsko().put(61, "11").append(Rec(76).put(0, "DBFX")),
                at(kAlgDate, TVR_FLAG_LONG));
  EXPECT_EQ(r.codes, Codes({"DSKO063", "DSKO073", "DSKO910"}));
  // Without RecordFlags 2 the bytes behind the 415 are refused at once.
  EXPECT_EQ(run_check(tvr_dtval_alg_dsko, rec, at(kAlgDate)).codes, Codes({"DSKO910"}));
}

TEST(AlgDsko, LengthRules) {
  // Shared by the short-record runs below; it is reset before the negative-length case.
  Options o = at(kAlgDate, TVR_FLAG_SHORT);
  // Version 04 may end after 341 bytes with RecordFlags 1 (the cut e-mail
  // address is then judged as read); version 02 needs 412.
  EXPECT_EQ(only(run_check(tvr_dtval_alg_dsko, alg_dsko().resize(341), o).codes, {"DSKO910"}), Codes());
  // 341 bytes of version 04 pass the length rule under TVR_FLAG_SHORT; 340 fail it.
  EXPECT_EQ(run_check(tvr_dtval_alg_dsko, alg_dsko().resize(340), o).codes, Codes({"DSKO910"}));
  // A version 02 record created 20160120 and checked on 20160125 lies inside version 02's period.
  // At 412 bytes it passes with the short flag; at 411 it is refused.
  const Rec v02 = alg_dsko().put(39, "02").put(41, "20160120080000000000").put(410, "JK");
  o.timestamp = "20160125120000";
  EXPECT_EQ(run_check(tvr_dtval_alg_dsko, Rec(v02).resize(412), o).codes, Codes());
  EXPECT_EQ(run_check(tvr_dtval_alg_dsko, Rec(v02).resize(411), o).codes, Codes({"DSKO910"}));
  // A negative length: the length error, nothing written back.
  o = at(kAlgDate);
  o.length = -1;
  const CheckResult r = run_check(tvr_dtval_alg_dsko, alg_dsko(), o);
  EXPECT_EQ(r.codes, Codes({"DSKO910"}));
  EXPECT_EQ(r.length, -1);
}

// ---- NCSZ ------------------------------------------------------------------------------

Codes ncsz_codes(const Rec& rec, int count, const char* summary = kSummary.c_str()) {
  // Built by hand, with no timestamp and no flags. run_trailer gets the expected record count
  // separately.
  Options o;
  o.summary = summary;
  return run_trailer(tvr_dtval_alg_ncsz, rec, count, o).codes;
}

TEST(AlgNcsz, FieldRules) {
  // none fills the summary column for the runs without a header summary.
  const char* const none = nullptr;
  const struct {
    const char* what;
    Rec rec;
    int count;
    const char* summary;
    Codes codes;
  } cases[] = {
      {"valid", alg_ncsz(), 1, kSummary.c_str(), {}},
      {"valid without summary", alg_ncsz(), 1, none, {}},
      {"KENNUNG", alg_ncsz().put(0, "NCSX"), 1, kSummary.c_str(), {"NCSZv01"}},
      {"VFMM", alg_ncsz().put(4, "BATAG"), 1, kSummary.c_str(), {"NCSZv10"}},
      {"sender", alg_ncsz().put(9, "29999991"), 1, kSummary.c_str(), {"NCSZv20"}},
      {"receiver", alg_ncsz().put(24, "76665731"), 1, kSummary.c_str(), {"NCSZv30"}},
      // With a summary the creation date and the file number are only compared.
      {"creation other date", alg_ncsz().put(39, "20160211"), 1, kSummary.c_str(), {"NCSZv40"}},
      {"creation letters", alg_ncsz().put(39, "2016021X"), 1, kSummary.c_str(), {"NCSZv40"}},
      {"file number other", alg_ncsz().put(47, "000002"), 1, kSummary.c_str(), {"NCSZv50"}},
      {"file number letters", alg_ncsz().put(47, "00000X"), 1, kSummary.c_str(), {"NCSZv50"}},
      // Without one they are only tested for digits, with the same codes.
      {"creation letters, no summary", alg_ncsz().put(39, "2016021X"), 1, none, {"NCSZv40"}},
      {"creation other date, no summary", alg_ncsz().put(39, "20160211"), 1, none, {}},
      {"file number letters, no summary", alg_ncsz().put(47, "00000X"), 1, none, {"NCSZv50"}},
      // A count that is not numeric records its code once and is not compared.
      {"count differs", alg_ncsz(), 3, kSummary.c_str(), {"NCSZv60"}},
      {"count not compared", alg_ncsz("00000007"), 0, kSummary.c_str(), {}},
      {"count letters", alg_ncsz("0000000X"), 3, kSummary.c_str(), {"NCSZv60"}},
      {"count letters, expected 0", alg_ncsz("0000000X"), 0, kSummary.c_str(), {"NCSZv60"}},
      {"VERSIONS-NR", alg_ncsz().put(61, "02"), 1, kSummary.c_str(), {"NCSZv70"}},
      {"VERSIONS-NR not numeric: one code", alg_ncsz().put(61, "0X"), 1, kSummary.c_str(), {"NCSZv70"}},
  };
  // Each case gets its own trace, so a failure names its row.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ncsz_codes(c.rec, c.count, c.summary), c.codes);
  }
}

TEST(AlgNcsz, LengthRules) {
  // The trailer's fields end at byte 63 (VERSIONS-NR at 61, two bytes): 62 bytes are refused, and
  // two extra bytes are refused unless TVR_FLAG_LONG is set.
  EXPECT_EQ(ncsz_codes(alg_ncsz().resize(62), 1), Codes({"NCSZv99"}));
  EXPECT_EQ(ncsz_codes(alg_ncsz().append(Rec(2)), 1), Codes({"NCSZv99"}));
  Options o;
  o.flags = TVR_FLAG_LONG;
  // Only the flag is set here: no summary and no timestamp.
  EXPECT_EQ(run_trailer(tvr_dtval_alg_ncsz, alg_ncsz().append(Rec(2)), 1, o).codes, Codes());
}

// ---- DBFE ------------------------------------------------------------------------------

TEST(AlgDbfe, IdentifierAndLength) {
  // A full 76-byte block with the identifier DBFE and blanks behind it.
  const Rec dbfe = Rec(76).put(0, "DBFE");
  // Calls check_alg_dbfe directly with the bytes that remain in the record, through a bare
  // CheckState, alg::kMessages and the given flags.
  const auto codes = [](const Rec& block, int remaining, int flags = 0) {
    return run_block_with(
               [&](CheckState& st) { return alg::check_alg_dbfe(st, block.data(), remaining); }, alg::kMessages,
               BlockOptions{.flags = flags})
        .codes;
  };
  // A wrong identifier gives DBFE001. Without TVR_FLAG_SHORT, 75 remaining bytes are refused. With
  // it, 11 bytes pass and 10 are refused.
  EXPECT_EQ(codes(dbfe, 76), Codes());
  EXPECT_EQ(codes(Rec(76).put(0, "DBFX"), 76), Codes({"DBFE001"}));
  EXPECT_EQ(codes(dbfe, 75), Codes({"DBFE910"}));
  EXPECT_EQ(codes(dbfe, 11, TVR_FLAG_SHORT), Codes());
  EXPECT_EQ(codes(dbfe, 10, TVR_FLAG_SHORT), Codes({"DBFE910"}));
}

// ---- the certificates' length rule -------------------------------------------------------

// The length of the processing date's layout is written back for any other
// given length (a valid record: the fixed part and its blocks); fewer bytes
// are the length error, which ends the check.
TEST(AlgCertificates, LengthByProcessingDate) {
  // length_arg left empty lets run_check use its own length; -1 passes a negative one. length is
  // the value expected to be written back. For example, DSAB of 176 bytes from 2015 is refused
  // with DSAB910 and 177 is written back; before 2015, 173 bytes are refused and 174 is written
  // back. DSNE's negative case expects -1 left as it was, while DSAB and DSEU write back 177 and
  // 176.
  const struct {
    const char* what;
    RecordCheckFn fn;
    Rec rec;
    const char* timestamp;
    std::optional<int> length_arg;
    Codes codes;
    int length;
  } cases[] = {
      {"DSAB from 2015", tvr_dtval_alg_dsab, alg_dsab(), kAlgDate, {}, {}, alg_dsab().size()},
      {"DSAB 176 from 2015", tvr_dtval_alg_dsab, alg_dsab_fixed().resize(176), "20150101120000", {}, {"DSAB910"}, 177},
      {"DSAB negative", tvr_dtval_alg_dsab, alg_dsab(), kAlgDate, -1, {"DSAB910"}, 177},
      {"DSAB with blocks before 2015", tvr_dtval_alg_dsab, alg_dsab(false), kAlgDate2014, {}, {},
       alg_dsab(false).size()},
      {"DSAB 173 before 2015", tvr_dtval_alg_dsab, alg_dsab_fixed(false).resize(173), kAlgDate2014, {}, {"DSAB910"},
       174},
      {"DSEU 175 from 2015", tvr_dtval_alg_dseu, alg_dseu_fixed().resize(175), kAlgDate, {}, {"DSEU911"}, 176},
      {"DSEU negative", tvr_dtval_alg_dseu, alg_dseu(), kAlgDate, -1, {"DSEU911"}, 176},
      {"DSEU with blocks before 2015", tvr_dtval_alg_dseu, alg_dseu(false), kAlgDate2014, {}, {},
       alg_dseu(false).size()},
      {"DSNE 167 from 2015", tvr_dtval_alg_dsne, alg_dsne_fixed().resize(167), kAlgDate, {}, {"DSNE912"}, 168},
      {"DSNE negative", tvr_dtval_alg_dsne, alg_dsne(), kAlgDate, -1, {"DSNE912"}, -1},
      {"DSNE with blocks before 2015", tvr_dtval_alg_dsne, alg_dsne(false), kAlgDate2014, {}, {},
       alg_dsne(false).size()},
      {"DSAB KENNUNG", tvr_dtval_alg_dsab, alg_dsab().put(0, "DSAX"), kAlgDate, {}, {"DSAB001"}, alg_dsab().size()},
      {"DSEU KENNUNG", tvr_dtval_alg_dseu, alg_dseu().put(0, "DSAB"), kAlgDate, {}, {"DSEU001"}, alg_dseu().size()},
      {"DSNE KENNUNG", tvr_dtval_alg_dsne, alg_dsne().put(0, "DSEU"), kAlgDate, {}, {"DSNE001"}, alg_dsne().size()},
  };
  // Each case takes the processing date from its timestamp and overrides the length only where
  // length_arg says so.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Options o = at(c.timestamp);
    o.length = c.length_arg;
    const CheckResult r = run_check(c.fn, c.rec, o);
    EXPECT_EQ(r.codes, c.codes);
    EXPECT_EQ(r.length, c.length);
  }
}

// ---- every export ------------------------------------------------------------------------

TEST(AlgExports, EveryExportSurvivesNoBytes) {
// exports.def invokes HEADER_EXPORT, RECORD_EXPORT or TRAILER_EXPORT once per export with its
// name, id, test, width and check; only the name and the width are used here. Record exports get
// 67, the sender_kind the default header reports in MarkersGiveTheSenderKind.
#define HEADER_EXPORT(name, id, test, width, check) \
  {                                                 \
    SCOPED_TRACE(#name);                            \
    expect_survives_no_bytes(name, width);          \
  }
#define RECORD_EXPORT(name, id, test, width, check) \
  {                                                 \
    SCOPED_TRACE(#name);                            \
    expect_survives_no_bytes(name, width, 67);      \
  }
// Trailers take the header path here.
#define TRAILER_EXPORT(name, id, test, width, check) HEADER_EXPORT(name, id, test, width, check)
#include "employer/alg/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef TRAILER_EXPORT
}

// ISO 8859-1 and code page 850 are taken; any other CharsetId is refused
// with its record identifier's "P01" entry.
TEST(AlgExports, EveryExportRefusesOtherCharsets) {
  // CharsetIds 0 and 3 must be refused by every export; 2 is checked as accepted below.
  for (const int charset : {0, 3}) {
    SCOPED_TRACE(charset);
    Options o = at(kAlgDate);
    o.charset = charset;
// Each refusal must be the only code and must count as 1. ASSERT_EQ on the size guards the read of
// codes[0]; if it fails, it returns from the whole test body, loop included.
#define REFUSED(result, id)                                     \
  {                                                             \
    const CheckResult r = (result);                             \
    EXPECT_EQ(r.count, 1) << id;                                \
    ASSERT_EQ(r.codes.size(), 1u) << id;                        \
    EXPECT_EQ(r.codes[0], std::string(id) + "P01") << id;       \
  }
// Each kind of export runs with its own default record (header, DSKO or trailer with count 1) and
// the same options, so only the charset can cause the code.
#define HEADER_EXPORT(name, id, test, w, check) REFUSED(run_header(name, alg_vosz(), o), id)
#define RECORD_EXPORT(name, id, test, w, check) REFUSED(run_check(name, alg_dsko(), o), id)
#define TRAILER_EXPORT(name, id, test, w, check) REFUSED(run_trailer(name, alg_ncsz(), 1, o), id)
#include "employer/alg/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef TRAILER_EXPORT
#undef REFUSED
  }
  // After the loop, charset 2 leaves the valid DSKO without any code.
  Options o = at(kAlgDate);
  o.charset = 2;
  EXPECT_EQ(run_check(tvr_dtval_alg_dsko, alg_dsko(), o).codes, Codes());
}

}  // namespace
}  // namespace tvr::testkit

// The ELENA header, communication record and trailer through their exports,
// and what every ELENA export shares: the charset test and records of no bytes.
#include <gtest/gtest.h>

#include <string>

#include "insured/elena/elena.h"
#include "insured/elena/mvds_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// A header of the marker from the sender to the receiver, created on `created`.
Rec vosz(const char* vfmm, const char* sender, const char* receiver, const char* created = "20110301") {
  // Offsets of the header: VFMM at 4, the sender at 9, the receiver at 24 and the creation date at
  // 39. Each number field is followed by blanks up to the next field.
  return with(elena_vosz(), 4, vfmm).put(9, sender).put(24, receiver).put(39, created);
}
// The central storage office's file to an employer.
Rec vosz_zsele() { return vosz("ZSELE", "77772222", "12345671"); }

// Bytes 4 through 52 of the valid header, from VFMM to the end of the file number. Being a static
// string, its c_str() stays valid for every Options built by at().
const std::string kSummary = elena_vosz().at(4, 49);

// Every Options points its summary at the valid header, so DSKO and NCSZ are compared with that
// header's sender, receiver and dates.
Options at(const char* timestamp, int flags = 0, int sender_kind = kAgele) {
  Options o;
  o.timestamp = timestamp;
  o.flags = flags;
  o.sender_kind = sender_kind;
  o.summary = kSummary.c_str();
  return o;
}

// A header's codes, its length written back checked on the way.
Codes header_codes(const Rec& rec, const char* timestamp) {
  // Whatever the record, the header's fixed length of 105 must be written back.
  const CheckResult r = run_header(tvr_dtval_elena_vosz, rec, at(timestamp));
  EXPECT_EQ(r.length, 105);
  return r.codes;
}

// ---- VOSZ ------------------------------------------------------------------------------

TEST(ElenaVosz, TheFourMarkersGiveTheirSenderKinds) {
  const struct {
    Rec rec;
    int kind;
  } cases[] = {
      {elena_vosz(), 50},
      {vosz("AGENR", "12345671", "77772222"), 51},
      {vosz_zsele(), 52},
      {vosz("ZSENR", "77772222", "12345671"), 53},
  };
  // AGELE, AGENR, ZSELE and ZSENR map to sender kinds 50 to 53 in that order.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    const CheckResult r = run_header(tvr_dtval_elena_vosz, c.rec, at(kElenaDate));
    EXPECT_EQ(r.count, 0);
    EXPECT_TRUE(r.buffer_untouched);
    EXPECT_EQ(r.sender_kind, c.kind);
    // The summary handed back is bytes 4..52 of the record checked, not of the valid header.
    EXPECT_EQ(r.summary, c.rec.at(4, 49));
    EXPECT_EQ(r.length, 105);
  }
  // Another procedure's marker: 0, the summary written all the same.
  const CheckResult r =
      run_header(tvr_dtval_elena_vosz, vosz("AGDEU", "12345671", "77772222"), at(kElenaDate));
  // An unknown marker draws VOSZz10 and sets the sender kind to 0.
  EXPECT_EQ(r.codes, Codes({"VOSZz10"}));
  EXPECT_EQ(r.sender_kind, 0);
  EXPECT_EQ(r.summary, vosz("AGDEU", "12345671", "77772222").at(4, 49));
}

TEST(ElenaVosz, FieldRulesInOrder) {
  const char* d = kElenaDate;
  const std::vector<Case> cases = {
      {"KENNUNG", with(elena_vosz(), 0, "VOSX"), 50, d, {"VOSZz01"}},
      {"VFMM", vosz("AGEEL", "12345671", "77772222"), 0, d, {"VOSZz10"}},
      // The sender: eight digits and a valid number; an A number is none.
      {"sender not digits", vosz("AGELE", "1234567X", "77772222"), 50, d, {"VOSZz20"}},
      {"sender an A number", vosz("AGELE", "A1234564", "77772222"), 50, d, {"VOSZz20"}},
      {"sender check digit", vosz("AGELE", "12345678", "77772222"), 50, d, {"VOSZz20"}},
      {"sender's blanks", with(elena_vosz(), 17, "X"), 50, d, {"VOSZz20"}},
      {"sender and its blanks",
       vosz("AGELE", "1234567X", "77772222").put(23, "X"),
       50,
       d,
       {"VOSZz20", "VOSZz20"}},
      {"sender with prefix 101", vosz("AGELE", "10100002", "77772222"), 50, d, {}},
      // The storage office's files come from it; the employers' go to it.
      {"storage office's file from another sender",
       vosz("ZSELE", "12345671", "29999996"),
       52,
       d,
       {"VOSZz20"}},
      {"ZSENR from another sender", vosz("ZSENR", "29999996", "12345671"), 53, d, {"VOSZz20"}},
      {"employer's file to another receiver", vosz("AGELE", "12345671", "29999996"), 50, d, {"VOSZz30"}},
      {"AGENR to another receiver", vosz("AGENR", "12345671", "29999996"), 51, d, {"VOSZz30"}},
      {"storage office to another office", vosz("ZSELE", "77772222", "29999996"), 52, d, {}},
      {"unknown marker from and to anyone", vosz("XXXXX", "12345671", "29999996"), 0, d, {"VOSZz10"}},
      {"receiver check digit", vosz("ZSELE", "77772222", "12345678"), 52, d, {"VOSZz30"}},
      {"receiver an A number", vosz("ZSELE", "77772222", "A1234564"), 52, d, {"VOSZz30"}},
      {"receiver's blanks", with(elena_vosz(), 38, "X"), 50, d, {"VOSZz30"}},
      {"creation not digits", vosz("AGELE", "12345671", "77772222", "2011030X"), 50, d, {"VOSZz40"}},
      {"creation no date", vosz("AGELE", "12345671", "77772222", "20110230"), 50, d, {"VOSZz44"}},
      {"creation in the future", vosz("AGELE", "12345671", "77772222", "20110316"), 50, d, {"VOSZz44"}},
      {"file number", with(elena_vosz(), 52, "X"), 50, d, {"VOSZz50"}},
      // A VERSIONS-NR that is no number is not tested for "01".
      {"version not digits", with(elena_vosz(), 103, "0A"), 50, d, {"VOSZz70"}},
      {"version 02", with(elena_vosz(), 103, "02"), 50, d, {"VOSZz72"}},
      {"all at once",
       vosz("XXXXX", "1234567X", "7777222X", "ABCDEFGH").put(0, "ABCD").put(47, "ABCDEF").put(103, "AB"),
       0,
       d,
       {"VOSZz01", "VOSZz10", "VOSZz20", "VOSZz30", "VOSZz40", "VOSZz50", "VOSZz70"}},
  };
  // header_codes reads only the record and the date, so a case's kind column is not passed to the
  // check.
  expect_codes(cases, [](const Case& c) { return header_codes(c.fixed, c.date.c_str()); });
}

// DATUM-ERSTELLUNG: one month back up to 20101200, three months from 20101201.
TEST(ElenaVosz, CreationWindowOfOneOrThreeMonths) {
  const struct {
    const char* created;
    const char* processing;
    bool accepted;
  } cases[] = {
      {"20101215", "20110315120000", true},   // three months back
      {"20101214", "20110315120000", false},  // and a day
      {"20110315", "20110315120000", true},   // the processing day
      {"20100901", "20101201120000", true},   // three months from 20101201
      {"20100831", "20101201120000", false},
      {"20101030", "20101130120000", true},  // one month up to 20101200
      {"20101029", "20101130120000", false},
      {"20100831", "20101130120000", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.created) + " at " + c.processing);
    EXPECT_EQ(header_codes(vosz("AGELE", "12345671", "77772222", c.created), c.processing),
              c.accepted ? Codes() : Codes({"VOSZz44"}));
  }
}

TEST(ElenaVosz, LengthRules) {
  // No shortened header: nothing handed back, the length written back.
  CheckResult r =
      run_header(tvr_dtval_elena_vosz, Rec(elena_vosz()).resize(104), at(kElenaDate, TVR_FLAG_SHORT));
  // A 104-byte header is refused even with RecordFlags 1.
  EXPECT_EQ(r.codes, Codes({"VOSZz99"}));
  EXPECT_EQ(r.length, 105);
  EXPECT_EQ(r.sender_kind, -99);
  // The summary comes back as 49 '#' and the sender kind as -99.
  EXPECT_EQ(r.summary, std::string(49, '#'));
  // Longer: refused at once without RecordFlags 2; with it a blank surplus passes.
  r = run_header(tvr_dtval_elena_vosz, with(elena_vosz(), 0, "XXXX").put(105, " "), at(kElenaDate));
  // "XXXX" as KENNUNG draws no VOSZz01, because the surplus byte ends the check first.
  EXPECT_EQ(r.codes, Codes({"VOSZz99"}));
  EXPECT_EQ(r.length, 105);
  r = run_header(tvr_dtval_elena_vosz, with(elena_vosz(), 105, " "), at(kElenaDate, TVR_FLAG_LONG));
  EXPECT_EQ(r.count, 0);
  EXPECT_EQ(r.length, 105);
  // With RecordFlags 2 the fields are checked before the surplus: VOSZz72 comes first, then
  // VOSZz99 for the non-blank 'x'.
  r = run_header(tvr_dtval_elena_vosz, with(elena_vosz(), 103, "02").put(105, "x"),
                 at(kElenaDate, TVR_FLAG_LONG));
  EXPECT_EQ(r.codes, Codes({"VOSZz72", "VOSZz99"}));
  // A negative length: the length error, nothing written back or handed back.
  Options o = at(kElenaDate);
  o.length = -5;
  r = run_header(tvr_dtval_elena_vosz, elena_vosz(), o);
  EXPECT_EQ(r.codes, Codes({"VOSZz99"}));
  // The negative length is left as given, not overwritten with 105.
  EXPECT_EQ(r.length, -5);
  EXPECT_EQ(r.sender_kind, -99);
}

// ---- DSKO ------------------------------------------------------------------------------

Rec dsko() { return elena_dsko(); }
// The valid communication record with `text` written at `offset`.
Rec dsko(int offset, std::string_view text) { return with(elena_dsko(), offset, text); }

// A communication record's codes, its length written back checked on the way.
Codes dsko_codes(const Rec& rec, int kind, const char* timestamp, int flags = 0, int length = 415) {
  // `kind` is passed as the sender kind the header would have set. The written-back length
  // defaults to the 415 of a record without DBFE blocks.
  const CheckResult r = run_check(tvr_dtval_elena_dsko, rec, at(timestamp, flags, kind));
  EXPECT_EQ(r.length, length);
  return r.codes;
}

TEST(ElenaDsko, ValidRecords) {
  for (const int kind : {50, 51}) EXPECT_EQ(dsko_codes(dsko(), kind, kElenaDate), Codes()) << kind;
  // The storage office's file to an employer.
  for (const int kind : {52, 53})
    EXPECT_EQ(dsko_codes(dsko(24, "12345671"), kind, kElenaDate), Codes()) << kind;
}

TEST(ElenaDsko, FieldRulesInOrder) {
  const char* d = kElenaDate;
  // The processing stamp sits at 12:00:00. A creation at 12:00:01 is in the future, while a
  // fraction of 999999 in the same second is not: creation is compared to the second.
  const std::vector<Case> cases = {
      {"KENNUNG", dsko(0, "DSKX"), 50, d, {"DSKO001"}},
      {"SenderKind 0", dsko(), 0, d, {"DSKO004"}},
      {"a DEUEV SenderKind", dsko(), 3, d, {"DSKO004"}},
      {"VERFAHREN", dsko(4, "DEUEV"), 50, d, {"DSKO005"}},
      {"sender against the header", dsko(9, "29999996"), 50, d, {"DSKOz15"}},
      {"receiver not the storage office", dsko(24, "29999996"), 50, d, {"DSKOz20"}},
      {"receiver check digit", dsko(24, "12345678"), 52, d, {"DSKOz20"}},
      {"receiver an A number", dsko(24, "A1234564"), 52, d, {"DSKOz20"}},
      {"receiver's blanks", dsko(32, "X"), 50, d, {"DSKOz20"}},
      {"receiver and its blanks", dsko(24, "7777222X").put(38, "X"), 50, d, {"DSKOz20", "DSKOz20"}},
      {"version not digits", dsko(39, "0A"), 50, d, {"DSKO040"}},
      {"version 01", dsko(39, "01"), 50, d, {"DSKO042"}},
      {"version 04", dsko(39, "04"), 50, d, {"DSKO042"}},
      {"creation not digits", dsko(41, "2011030108000000000X"), 50, d, {"DSKO050"}},
      {"creation no date", dsko(41, "20110230080000000000"), 50, d, {"DSKO052"}},
      {"creation in the future", dsko(41, "20110316080000000000"), 50, d, {"DSKO054"}},
      {"creation later the same day", dsko(41, "20110315120001000000"), 50, d, {"DSKO054"}},
      {"creation the same second", dsko(41, "20110315120000999999"), 50, d, {}},
      {"creation time", dsko(41, "20110301250000000000"), 50, d, {"DSKO056"}},
      // FEHLER-KENNZ: not a digit, or a digit other than 0 and 1, counts as 0.
      {"FEHLER-KENNZ not a digit", dsko(61, "X"), 50, d, {"DSKO060"}},
      {"FEHLER-KENNZ 2", dsko(61, "2"), 50, d, {"DSKO062"}},
      {"FEHLER-KENNZ 2 with FEHLER-ANZAHL 1", dsko(61, "21"), 52, d, {"DSKO062", "DSKO072"}},
      {"employer's FEHLER-KENNZ 1", dsko(61, "11"), 51, d, {"DSKOz40", "DSKO910"}},
      {"FEHLER-ANZAHL not a digit", dsko(62, "X"), 50, d, {"DSKO070"}},
      {"FEHLER-ANZAHL with FEHLER-KENNZ 0", dsko(62, "1"), 50, d, {"DSKO072"}},
      {"FEHLER-ANZAHL 0 with FEHLER-KENNZ 1",
       dsko(24, "12345671").put(61, "10"),
       52,
       d,
       {"DSKOz50", "DSKO910"}},
      {"BBNRER", dsko(63, "12345678"), 50, d, {"DSKOz80"}},
      {"BBNRER an A number", dsko(63, "A1234564"), 50, d, {"DSKOz80"}},
      {"BBNRER's blanks", dsko(77, "X"), 50, d, {"DSKOz80"}},
      {"NAME1-ABSENDER", dsko(93, std::string(30, ' ')), 50, d, {"DSKO500"}},
      {"PLZ-BETRIEB", dsko(183, "     "), 50, d, {"DSKO530"}},
      {"ORT-BETRIEB", dsko(193, "      "), 50, d, {"DSKO540"}},
      {"ANREDE-ANSPRECHPARTNER", dsko(269, "F"), 50, d, {"DSKO570"}},
      {"NAME-ANSPRECHPARTNER", dsko(270, std::string(30, ' ')), 50, d, {"DSKO580"}},
      {"TELEFON-ANSPRECHPARTNER", dsko(300, std::string(20, ' ')), 50, d, {"DSKO590"}},
      {"EMAIL blank", dsko(340, std::string(70, ' ')), 50, d, {"DSKO605"}},
      {"EMAIL characters", dsko(340, "lohn musterfirma.de"), 50, d, {"DSKO610"}},
      {"EMAIL at sign", dsko(340, "lohn.musterfirma.de"), 50, d, {"DSKO612"}},
      {"VER-BESTAETIGUNG", dsko(410, "X"), 50, d, {"DSKO620"}},
      {"KENNZ-FEHLRUECK", dsko(411, "X"), 50, d, {"DSKO630"}},
      {"KENNZ-FEHLRUECK J", dsko(411, "J"), 50, d, {}},
      {"KENNZ-FEHLRUECK P", dsko(411, "P"), 50, d, {}},
      {"RESERVE", dsko(414, "X"), 50, d, {"DSKO900"}},
  };
  // Each case is run with its own sender kind, unlike the header table.
  expect_codes(cases, [](const Case& c) { return dsko_codes(c.fixed, c.kind, c.date.c_str()); });
}

// KENNZ-FEHLRUECK "N": for files created before 2011, or checked up to 20101200.
TEST(ElenaDsko, ErrorReturnNByCreationAndProcessingDate) {
  const struct {
    const char* created;
    const char* processing;
    Codes codes;
  } cases[] = {
      {"20110101080000000000", "20110105120000", {"DSKO630"}},
      {"20101231080000000000", "20110105120000", {}},
      // Up to 20101200 "N" passes whatever the creation date says.
      {"20110101080000000000", "20101130120000", {"DSKO054"}},
      {"20110101080000000000", "20101201120000", {"DSKO054", "DSKO630"}},
      // A creation date that is no date counts as -1: before 2011.
      {"2011010108000000000X", "20110105120000", {"DSKO050"}},
      {"20110231080000000000", "20110305120000", {"DSKO052"}},
  };
  // Up to 20101200 "N" passes although the creation in 2011 is in the future (DSKO054). On
  // 20101201 both codes appear.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.created) + " at " + c.processing);
    EXPECT_EQ(dsko_codes(dsko(41, c.created).put(411, "N"), 50, c.processing), c.codes);
  }
}

TEST(ElenaDsko, LengthRules) {
  // 412 bytes with RecordFlags 1: RESERVE is read as blanks; 411 is the length
  // error before any field.
  EXPECT_EQ(dsko_codes(dsko(414, "X").resize(412), 50, kElenaDate, TVR_FLAG_SHORT), Codes());
  // At 411 bytes only DSKO910 is reported, so the wrong KENNUNG "DSKX" is never reached.
  EXPECT_EQ(dsko_codes(dsko(0, "DSKX").resize(411), 50, kElenaDate, TVR_FLAG_SHORT), Codes({"DSKO910"}));
  // 412 bytes pass only with RecordFlags 1, because bytes 412-414 are then read as blanks and the
  // "X" at 414 is cut off.
  EXPECT_EQ(dsko_codes(dsko(0, "DSKX").resize(412), 50, kElenaDate), Codes({"DSKO910"}));
  // A shortened record with FEHLER-KENNZ 1 cannot carry its DBFE blocks.
  EXPECT_EQ(dsko_codes(dsko(24, "12345671").put(61, "11").resize(413), 52, kElenaDate, TVR_FLAG_SHORT),
            Codes({"DSKO910"}));
  // Longer: RecordFlags 2 and blanks only.
  EXPECT_EQ(dsko_codes(dsko(415, " "), 50, kElenaDate), Codes({"DSKO910"}));
  // A surplus of blanks needs RecordFlags 2. A non-blank surplus byte is refused even then.
  EXPECT_EQ(dsko_codes(dsko(415, " "), 50, kElenaDate, TVR_FLAG_LONG), Codes());
  EXPECT_EQ(dsko_codes(dsko(415, "X"), 50, kElenaDate, TVR_FLAG_LONG), Codes({"DSKO910"}));
  // A negative length: the length error, nothing written back.
  Options o = at(kElenaDate);
  o.length = -1;
  const CheckResult r = run_check(tvr_dtval_elena_dsko, dsko(), o);
  EXPECT_EQ(r.codes, Codes({"DSKO910"}));
  // As with VOSZ, a negative length is not overwritten.
  EXPECT_EQ(r.length, -1);
}

TEST(ElenaDsko, ReturnedRecordWithDbfeBlocks) {
  // A 76-byte DBFE block holding an error code and text.
  const Rec dbfe = Rec(76).put(0, "DBFEDSKO052 DATUM-ERSTELLUNG: Datum ungueltig");
  const Rec returned = dsko(24, "12345671").put(61, "12").append(dbfe).append(dbfe);
  // FEHLER-KENNZ 1 and FEHLER-ANZAHL 2 with two blocks make 415 + 2 × 76 = 567 bytes, which are
  // accepted only with RecordFlags 2.
  EXPECT_EQ(dsko_codes(returned, 52, kElenaDate, TVR_FLAG_LONG, 567), Codes());
  EXPECT_EQ(dsko_codes(returned, 52, kElenaDate), Codes({"DSKO910"}));
  // One block where two are announced gives 491 bytes and is refused.
  EXPECT_EQ(dsko_codes(dsko(24, "12345671").put(61, "12").append(dbfe), 52, kElenaDate, TVR_FLAG_LONG, 491),
            Codes({"DSKO910"}));
  // Without error flag, a DBFE block behind the record is refused.
  EXPECT_EQ(dsko_codes(dsko(24, "12345671").append(dbfe), 52, kElenaDate, TVR_FLAG_LONG), Codes({"DSKO910"}));
}

// The kit's DBFE rules with ELENA's codes.
TEST(ElenaDbfe, ElenaCodes) {
  const Rec block = Rec(76).put(0, "DBFXMVDS050");
  const auto run = [&](int remaining, int flags) {
    return run_block_with(
               [&](CheckState& st) { return elena::check_elena_dbfe(st, block.data(), remaining); },
               elena::kMessages, BlockOptions{.flags = flags})
        .texts;
  };
  // With 76 bytes left, KENNUNG "DBFX" is refused. With 75 the length error comes instead. With 11
  // and RecordFlags 1 the length passes and KENNUNG is reached again.
  EXPECT_EQ(run(76, 0), std::vector<std::string>({"DBFE001 KENNUNG ungleich DBFE"}));
  EXPECT_EQ(run(75, 0), std::vector<std::string>({"DBFE910 Gesamtlaenge DBFE falsch"}));
  EXPECT_EQ(run(11, TVR_FLAG_SHORT), std::vector<std::string>({"DBFE001 KENNUNG ungleich DBFE"}));
}

// ---- NCSZ ------------------------------------------------------------------------------

TEST(ElenaNcsz, ComparesWithTheHeaderAndTheCount) {
  const struct {
    const char* what;
    Rec rec;
    int count;
    Codes codes;
  } cases[] = {
      {"valid", elena_ncsz(), 4, {}},
      {"count 0 is not compared", elena_ncsz(), 0, {}},
      {"KENNUNG", with(elena_ncsz(), 0, "NCSX"), 4, {"NCSZz01"}},
      {"VFMM", with(elena_ncsz(), 4, "AGENR"), 4, {"NCSZz10"}},
      {"sender", with(elena_ncsz(), 9, "29999996"), 4, {"NCSZz20"}},
      {"receiver", with(elena_ncsz(), 24, "29999996"), 4, {"NCSZz30"}},
      {"creation", with(elena_ncsz(), 39, "20110302"), 4, {"NCSZz40"}},
      {"creation not digits", with(elena_ncsz(), 39, "2011030X"), 4, {"NCSZz45"}},
      {"file number", with(elena_ncsz(), 47, "000002"), 4, {"NCSZz50"}},
      {"file number not digits", with(elena_ncsz(), 47, "00000X"), 4, {"NCSZz55"}},
      {"count", elena_ncsz(), 5, {"NCSZz60"}},
      // A count that is no number is its own error and not compared.
      {"count not digits", elena_ncsz("0000001A"), 5, {"NCSZz65"}},
      {"version not digits", with(elena_ncsz(), 61, "0A"), 4, {"NCSZz75"}},
      {"version", with(elena_ncsz(), 61, "02"), 4, {"NCSZz70"}},
  };
  for (const auto& c : cases) {
    // Trailers get no processing timestamp. The count handed over is compared with the count field
    // unless it is 0.
    const CheckResult r = run_trailer(tvr_dtval_elena_ncsz, c.rec, c.count, at(nullptr));
    EXPECT_EQ(r.codes, c.codes) << c.what;
    // 63 is written back in every case.
    EXPECT_EQ(r.length, 63) << c.what;
  }
  // Without a summary only the formats.
  Options o = at(nullptr);
  o.summary = nullptr;
  // With a null summary, a changed VFMM and a changed creation date both pass.
  EXPECT_EQ(run_trailer(tvr_dtval_elena_ncsz, with(elena_ncsz(), 4, "XXXXX").put(39, "19990101"), 4, o).count,
            0);
}

TEST(ElenaNcsz, LengthRules) {
  Options o = at(nullptr);
  CheckResult r = run_trailer(tvr_dtval_elena_ncsz, Rec(elena_ncsz()).resize(62), 4, o);
  EXPECT_EQ(r.codes, Codes({"NCSZz99"}));
  // The text ends in "Abbruch", and nothing else is reported.
  EXPECT_EQ(r.texts, std::vector<std::string>({"NCSZz99 Laenge NCSZ falsch, Abbruch"}));
  EXPECT_EQ(r.length, 63);
  EXPECT_EQ(run_trailer(tvr_dtval_elena_ncsz, with(elena_ncsz(), 63, " "), 4, o).codes, Codes({"NCSZz99"}));
  o.flags = TVR_FLAG_LONG;
  // Only RecordFlags 2 lets the blank 64th byte pass.
  EXPECT_EQ(run_trailer(tvr_dtval_elena_ncsz, with(elena_ncsz(), 63, " "), 4, o).count, 0);
  o.flags = 0;
  o.length = -63;
  r = run_trailer(tvr_dtval_elena_ncsz, elena_ncsz(), 4, o);
  EXPECT_EQ(r.codes, Codes({"NCSZz99"}));
  EXPECT_EQ(r.length, -63);
}

// ---- every export ----------------------------------------------------------------------

TEST(ElenaExports, EveryExportSurvivesNoBytes){
// exports.def expands one of these three macros per export. Each expansion checks that the export
// copes with a record of no bytes at the given width.
#define HEADER_EXPORT(name, id, test, width, check) \
  {                                                 \
    SCOPED_TRACE(#name);                            \
    expect_survives_no_bytes(name, width);          \
  }
#define RECORD_EXPORT(name, id, test, width, check) \
  {                                                 \
    SCOPED_TRACE(#name);                            \
    expect_survives_no_bytes(name, width, kAgele);  \
  }
// Trailers are treated like headers here.
#define TRAILER_EXPORT(name, id, test, width, check) HEADER_EXPORT(name, id, test, width, check)
#include "insured/elena/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef TRAILER_EXPORT
}

// Every export takes ISO 8859-1 only: CharsetId 2 is refused like any other
// value but 1, with its record identifier's "P01" entry.
TEST(ElenaExports, EveryExportRefusesEveryCharsetButLatin1) {
  for (const int charset : {0, 2, 3}) {
    SCOPED_TRACE(charset);
    // Only the charset changes. With it refused, the record's content never matters, which is why
    // every record export gets the same MVDS record.
    const Options o{.charset = charset, .sender_kind = kAgele, .timestamp = kElenaDate};
// The single expected text: the export's record identifier followed by "P01 Zeichensatz
// ungueltig".
#define REFUSAL(id) std::vector<std::string>({std::string(id) + "P01 Zeichensatz ungueltig"})
#define HEADER_EXPORT(name, id, test, w, check)              \
  {                                                          \
    const CheckResult r = run_header(name, elena_vosz(), o); \
    EXPECT_EQ(r.texts, REFUSAL(id)) << #name;                \
    EXPECT_EQ(r.sender_kind, -99) << #name;                  \
  }
#define RECORD_EXPORT(name, id, test, w, check) \
  EXPECT_EQ(run_check(name, mvds_v02(), o).texts, REFUSAL(id)) << #name;
// Trailers get the count 4 that matches the valid NCSZ.
#define TRAILER_EXPORT(name, id, test, w, check) \
  EXPECT_EQ(run_trailer(name, elena_ncsz(), 4, o).texts, REFUSAL(id)) << #name;
#include "insured/elena/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef TRAILER_EXPORT
#undef REFUSAL
  }
}

// ---- DSVV --------------------------------------------------------------------------------

TEST(ElenaDsvv, LengthAndKennung) {
  const Rec dsvv = elena_dsvv();
  Options o = at(kElenaDate, 0, 51);
  EXPECT_EQ(run_check(tvr_dtval_elena_dsvv, dsvv, o).count, 0);
  // VERFAHREN at 4 is changed too, yet only DSVV001 is reported.
  EXPECT_EQ(run_check(tvr_dtval_elena_dsvv, with(dsvv, 0, "DSVX").put(4, "X"), o).codes, Codes({"DSVV001"}));
  CheckResult r = run_check(tvr_dtval_elena_dsvv, Rec(dsvv).resize(240), o);
  EXPECT_EQ(r.codes, Codes({"DSVV910"}));
  // The 245 written back is the length of the fixed part.
  EXPECT_EQ(r.length, 245);
  o.flags = TVR_FLAG_SHORT;
  // A shortened DSVV carries no blocks, and every DSVV announces three.
  EXPECT_EQ(run_check(tvr_dtval_elena_dsvv, Rec(dsvv).resize(231), o).codes, Codes({"DSVV910"}));
  // 231 bytes with RecordFlags 1 are still refused, because this DSVV's markers announce the three
  // blocks. At 230 bytes even a DSVV announcing none would be too short.
  EXPECT_EQ(run_check(tvr_dtval_elena_dsvv, Rec(dsvv).resize(230), o).codes, Codes({"DSVV910"}));
  o.length = -2;
  r = run_check(tvr_dtval_elena_dsvv, dsvv, o);
  EXPECT_EQ(r.codes, Codes({"DSVV910"}));
  // The negative length comes back unchanged.
  EXPECT_EQ(r.length, -2);
}

}  // namespace
}  // namespace tvr::testkit

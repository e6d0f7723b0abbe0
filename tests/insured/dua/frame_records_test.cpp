// The DEUEV header, communication record and trailer through their exports.
#include <gtest/gtest.h>

#include <string>

#include "insured/dua/dua.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// A valid employer header (AGDEU) towards an acceptance office.
Rec vosz(const char* vfmm = "AGDEU", const char* sender = "12345671", const char* receiver = "66667777",
         const char* created = "20190601") {
  // Builds a 105-byte header from a blank Rec, with the identifier at 0, the marker at 4, the
  // sender at 9, the receiver at 24, the creation date at 39, a six-digit number at 47 and a
  // two-digit field at 103. Each default is one the tests below accept, so a case changes exactly
  // one argument or one put to provoke one code.
  return Rec(105).put(0, "VOSZ").put(4, vfmm).put(9, sender).put(24, receiver).put(39, created)
      .put(47, "000001").put(103, "01");
}

// A valid communication record of version 04.
Rec dsko(const char* receiver = "66667777") {
  // Builds a 415-byte version "04" record whose contact fields from offset 93 on are all filled,
  // so the default record raises no code. Offsets 410 to 414 stay blank, which version 04
  // requires: a "J" at 410 or an "X" at 412 gives DSKO900 in the field cases.
  return Rec(415)
      .put(0, "DSKO").put(4, "DEUEV").put(9, "12345671").put(24, receiver).put(39, "04")
      .put(41, "20190601080000000000").put(61, "00").put(63, "12345671")
      .put(93, "Musterfirma GmbH").put(183, "12345").put(193, "Musterstadt").put(269, "W")
      .put(270, "Erika Muster").put(300, "0123 456789").put(340, "lohn@musterfirma.de");
}

// Builds a 63-byte trailer that repeats the default header's marker, sender, receiver, date and
// number. It therefore agrees with kSummary. The eight-digit count at 53 is compared with the
// count argument of run_trailer, which is 3 in most cases.
Rec ncsz(const char* count = "00000003") {
  return Rec(63).put(0, "NCSZ").put(4, "AGDEU").put(9, "12345671").put(24, "66667777")
      .put(39, "20190601").put(47, "000001").put(53, count).put(61, "01");
}

// Holds bytes 4 to 52 of the default header, from the marker through the number at 47, which is
// the summary the header export hands back. It is a namespace-scope string, so the pointer that
// at() stores stays valid for every test.
const std::string kSummary = vosz().at(4, 49);

// Gathers the inputs of one run: the check time as "YYYYMMDDhhmmss", the record flags, the sender
// kind (3 by default) and the header summary. The summary is only a borrowed pointer, so a test
// that swaps in its own summary must keep that string alive while the Options are in use, as the
// DASBV tests do.
Options at(const char* timestamp, int flags = 0, int sender_kind = 3) {
  Options o;
  o.timestamp = timestamp;
  o.flags = flags;
  o.sender_kind = sender_kind;
  o.summary = kSummary.c_str();
  return o;
}

// ---- VOSZ ------------------------------------------------------------------------------

TEST(DuaVosz, ValidHeaderHandsBackSenderKindAndSummary) {
  // The default AGDEU header must give no code and leave the message buffer unwritten. It must
  // hand back sender kind 3 and a summary equal to bytes 4 to 52 of the record, and report the
  // nominal length 105.
  const CheckResult r = run_header(tvr_dtval_dua_vosz, vosz(), at("20190615120000"));
  EXPECT_EQ(r.count, 0);
  EXPECT_TRUE(r.buffer_untouched);
  EXPECT_EQ(r.sender_kind, 3);
  EXPECT_EQ(r.summary, vosz().at(4, 49));
  EXPECT_EQ(r.length, 105);
}

// Only the marker changes between cases, so each expected kind comes from the marker alone. For
// example, "KVDEU" gives 4 and "ZSTRV" gives 73.
TEST(DuaVosz, MarkersGiveTheirSenderKinds) {
  const struct {
    const char* vfmm;
    int kind;
  } cases[] = {{"KVDEU", 4}, {"AGTRV", 15}, {"RVTBA", 39}, {"AGBVB", 54}, {"BVAGD", 59}, {"ZSTRV", 73}};
  for (const auto& c : cases) {
    const CheckResult r = run_header(tvr_dtval_dua_vosz, vosz(c.vfmm), at("20190615120000"));
    EXPECT_EQ(r.sender_kind, c.kind) << c.vfmm;
  }
}

TEST(DuaVosz, LengthRules) {
  // Too short even with RecordFlags 1: nothing handed back, length 105.
  Options o = at("20190615120000", TVR_FLAG_SHORT);
  // One byte short is refused even with TVR_FLAG_SHORT. The sender kind and the summary stay at
  // their unwritten values (-99 and 49 '#'), while the length is set to 105.
  CheckResult r = run_header(tvr_dtval_dua_vosz, vosz().resize(104), o);
  EXPECT_EQ(r.codes, Codes({"VOSZv99"}));
  EXPECT_EQ(r.length, 105);
  EXPECT_EQ(r.sender_kind, -99);
  EXPECT_EQ(r.summary, std::string(49, '#'));

  // Longer without RecordFlags 2: refused before any field.
  r = run_header(tvr_dtval_dua_vosz, vosz("XXXXX").put(105, " "), at("20190615120000"));
  EXPECT_EQ(r.codes, Codes({"VOSZv99"}));
  EXPECT_EQ(r.length, 105);

  // Longer with RecordFlags 2: a blank surplus passes; any other byte is refused last.
  r = run_header(tvr_dtval_dua_vosz, vosz().put(105, " "), at("20190615120000", TVR_FLAG_LONG));
  // With TVR_FLAG_LONG a 106-byte header whose surplus byte is a blank passes, and the reported
  // length is still 105.
  EXPECT_EQ(r.count, 0);
  EXPECT_EQ(r.length, 105);
  // A non-blank surplus gives VOSZv99 after the marker's VOSZv10. The surplus test therefore runs
  // after the field tests.
  r = run_header(tvr_dtval_dua_vosz, vosz("XXXXX").put(105, "x"), at("20190615120000", TVR_FLAG_LONG));
  EXPECT_EQ(r.codes, Codes({"VOSZv10", "VOSZv99"}));

  // A negative length is refused and left as it is.
  o = at("20190615120000");
  o.length = -5;
  // A length of -5 gives VOSZv99, and the export leaves the value as -5 instead of setting it to
  // 105.
  r = run_header(tvr_dtval_dua_vosz, vosz(), o);
  EXPECT_EQ(r.codes, Codes({"VOSZv99"}));
  EXPECT_EQ(r.length, -5);
}

// Each case spoils one field of the valid header and expects exactly one code. The receiver rule
// depends on the marker: "47110002" under AGDEU gives v35, while a malformed receiver under KVDEU
// gives v30. The put at 17 writes inside the sender field past its eight characters, so that part
// must be blank. Both a future date and the impossible 20190231 give v44. The last case spoils
// every field at once and shows that the codes come in field order, one format code per field.
TEST(DuaVosz, FieldRulesInOrder) {
  const struct {
    Rec rec;
    const char* timestamp;
    int flags;
    Codes codes;
  } cases[] = {
      {vosz().put(0, "VOSX"), "20190615120000", 0, {"VOSZv01"}},
      {vosz("XXXXX"), "20190615120000", 0, {"VOSZv10"}},
      {vosz("AGDEU", "1234567X"), "20190615120000", 0, {"VOSZv20"}},
      {vosz("AGDEU", "12345678"), "20190615120000", 0, {"VOSZv20"}},  // check digit
      {vosz().put(17, "X"), "20190615120000", 0, {"VOSZv20"}},
      {vosz("AGDEU", "12345671", "47110002"), "20190615120000", 0, {"VOSZv35"}},  // no acceptance office
      {vosz("KVDEU", "12345671", "4711000X"), "20190615120000", 0, {"VOSZv30"}},
      {vosz("KVDEU", "12345671", "47110002").put(32, "X"), "20190615120000", 0, {"VOSZv30"}},
      {vosz("AGDEU", "12345671", "66667777", "2019061A"), "20190615120000", 0, {"VOSZv40"}},
      {vosz("AGDEU", "12345671", "66667777", "20190616"), "20190615120000", 0, {"VOSZv44"}},
      {vosz("AGDEU", "12345671", "66667777", "20190231"), "20190615120000", 0, {"VOSZv44"}},
      {vosz().put(47, "00000A"), "20190615120000", 0, {"VOSZv50"}},
      {vosz().put(103, "0A"), "20190615120000", 0, {"VOSZv70"}},  // no value test after the format
      {vosz().put(103, "02"), "20190615120000", 0, {"VOSZv72"}},
      {vosz("XXXXX", "1234567X", "4711000X", "ABCDEFGH").put(0, "ABCD").put(47, "ABCDEF").put(103, "AB"),
       "20190615120000", 0,
       {"VOSZv01", "VOSZv10", "VOSZv20", "VOSZv30", "VOSZv40", "VOSZv50", "VOSZv70"}},
  };
  for (const auto& c : cases) {
    const CheckResult r = run_header(tvr_dtval_dua_vosz, c.rec, at(c.timestamp, c.flags));
    // The failure message prints the whole record, so the spoiled field can be found.
    EXPECT_EQ(r.codes, c.codes) << c.rec.str();
  }
}

TEST(DuaVosz, CreationDateWindowIsSixNaiveMonths) {
  // The check time is 20190615, and the window reaches back to 20181215 inclusive. So 20181215
  // passes and 20181214 gives VOSZv44.
  EXPECT_EQ(run_header(tvr_dtval_dua_vosz, vosz("AGDEU", "12345671", "66667777", "20181215"),
                       at("20190615120000")).count, 0);
  EXPECT_EQ(run_header(tvr_dtval_dua_vosz, vosz("AGDEU", "12345671", "66667777", "20181214"),
                       at("20190615120000")).codes, Codes({"VOSZv44"}));
  // 20190831 minus six months is 20190231: 20190228 lies before it.
  EXPECT_EQ(run_header(tvr_dtval_dua_vosz, vosz("AGDEU", "12345671", "66667777", "20190228"),
                       at("20190831120000")).codes, Codes({"VOSZv44"}));
}

TEST(DuaVosz, DasbvMode) {
  // An unlisted marker addressed to the schemes' acceptance office.
  CheckResult r = run_header(tvr_dtval_dua_vosz, vosz("XXXXX", "12345671", "17625773"), at("20190615120000"));
  // An unlisted marker sent to 17625773 gives the DASBV code VOSZX10 instead of VOSZv10, and the
  // sender kind is handed back as 0.
  EXPECT_EQ(r.codes, Codes({"VOSZX10"}));
  EXPECT_EQ(r.sender_kind, 0);
  // DASBV markers: a refused receiver records the DASBV code.
  r = run_header(tvr_dtval_dua_vosz, vosz("AGBVB", "12345671", "12345678"), at("20190615120000"));
  // Under the DASBV marker AGBVB, the malformed receiver "12345678" records VOSZX30 instead of
  // VOSZv30.
  EXPECT_EQ(r.codes, Codes({"VOSZX30"}));
  // The DASBV employer must address 17625773.
  r = run_header(tvr_dtval_dua_vosz, vosz("AGBVD", "12345671", "66667777"), at("20190615120000"));
  // AGBVD sent to the ordinary office 66667777 gives VOSZX35. The next call, sent to 17625773,
  // passes with no code.
  EXPECT_EQ(r.codes, Codes({"VOSZX35"}));
  r = run_header(tvr_dtval_dua_vosz, vosz("AGBVD", "12345671", "17625773"), at("20190615120000"));
  EXPECT_EQ(r.count, 0);
}

TEST(DuaVosz, ANumbersFrom2018) {
  // An employer's A number carries a tested check digit; other senders' do not.
  EXPECT_EQ(run_header(tvr_dtval_dua_vosz, vosz("AGTRV", "A1234567", "66667777", "20180101"),
                       at("20180101120000")).codes, Codes({"VOSZv25"}));
  // Under AGTRV, "A1234567" fails its check digit with VOSZv25, while "A1234564" passes. With the
  // marker KVTRV the same failing number passes, because the digit is not tested.
  EXPECT_EQ(run_header(tvr_dtval_dua_vosz, vosz("AGTRV", "A1234564", "66667777", "20180101"),
                       at("20180101120000")).count, 0);
  EXPECT_EQ(run_header(tvr_dtval_dua_vosz, vosz("KVTRV", "A1234567", "66667777", "20180101"),
                       at("20180101120000")).count, 0);
  // Before 2018 an A number is no establishment number.
  EXPECT_EQ(run_header(tvr_dtval_dua_vosz, vosz("AGTRV", "A1234564", "66667777", "20171231"),
                       at("20171231120000")).codes, Codes({"VOSZv20"}));
  // A receiver written as an A number.
  EXPECT_EQ(run_header(tvr_dtval_dua_vosz, vosz("KVDEU", "12345671", "A1234567", "20180101"),
                       at("20180101120000")).codes, Codes({"VOSZv37"}));
}

TEST(DuaVosz, FixedSenderNumbers) {
  // Under BATRV only 76641777 is accepted, and 12345671, which other markers accept, gives
  // VOSZv20.
  EXPECT_EQ(run_header(tvr_dtval_dua_vosz, vosz("BATRV", "12345671"), at("20190615120000")).codes,
            Codes({"VOSZv20"}));
  EXPECT_EQ(run_header(tvr_dtval_dua_vosz, vosz("BATRV", "76641777"), at("20190615120000")).count, 0);
  // BWTRV accepts 32349289 for a header created on 20151215 but refuses it with VOSZv20 for one
  // created on 20160101.
  EXPECT_EQ(run_header(tvr_dtval_dua_vosz, vosz("BWTRV", "32349289", "66667777", "20151215"),
                       at("20151231120000")).count, 0);
  EXPECT_EQ(run_header(tvr_dtval_dua_vosz, vosz("BWTRV", "32349289", "66667777", "20160101"),
                       at("20160101120000")).codes, Codes({"VOSZv20"}));
  EXPECT_EQ(run_header(tvr_dtval_dua_vosz, vosz("RVTKV", "90209055"), at("20190615120000")).count, 0);
}

TEST(DuaVosz, TestMode) {
  // Employers send from a test number to a test acceptance office.
  EXPECT_EQ(run_header(tvr_dtval_dua_vosz, vosz("AGDEU", "99300502", "99300001"),
                       at("20190615120000", TVR_FLAG_TEST)).count, 0);
  EXPECT_EQ(run_header(tvr_dtval_dua_vosz, vosz("AGDEU", "12345671", "99300001"),
                       at("20190615120000", TVR_FLAG_TEST)).codes, Codes({"VOSZv20"}));
  EXPECT_EQ(run_header(tvr_dtval_dua_vosz, vosz("AGDEU", "99300502", "99300502"),
                       at("20190615120000", TVR_FLAG_TEST)).codes, Codes({"VOSZv30"}));
  // Other senders the other way round.
  EXPECT_EQ(run_header(tvr_dtval_dua_vosz, vosz("KVDEU", "99300222", "99300502"),
                       at("20190615120000", TVR_FLAG_TEST)).count, 0);
}

TEST(DuaVosz, NullOutputsAndRefusedCharset) {
  // Gives room for nine 76-byte message blocks, the width of the DBFE blocks built in the DSKO
  // tests.
  char buffer[9 * 76];
  int length = 105;
  const Rec rec = vosz();
  // With null sender-kind and summary pointers, the export still checks a valid header and returns
  // 0 codes.
  EXPECT_EQ(tvr_dtval_dua_vosz(1, 0, rec.data(), &length, buffer, nullptr, nullptr, "20190615120000"), 0);
  Options o = at("20190615120000");
  // Charset 3 is refused with a single VOSZP01 message, and the sender kind is not written.
  o.charset = 3;
  const CheckResult r = run_header(tvr_dtval_dua_vosz, rec, o);
  EXPECT_EQ(r.count, 1);
  EXPECT_EQ(r.texts, std::vector<std::string>({"VOSZP01 Zeichensatz ungueltig"}));
  EXPECT_EQ(r.sender_kind, -99);  // not written
  // A null record or a null length pointer is a record of no bytes.
  EXPECT_EQ(tvr_dtval_dua_vosz(1, 0, nullptr, &length, buffer, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(tvr_dtval_dua_vosz(1, 0, rec.data(), nullptr, buffer, nullptr, nullptr, nullptr), 1);
}

// ---- DSKO ------------------------------------------------------------------------------

TEST(DuaDsko, ValidCommunicationRecord) {
  // The default record with sender kind 3 must give no code, leave the buffer unwritten and report
  // length 415.
  const CheckResult r = run_check(tvr_dtval_dua_dsko, dsko(), at("20190615120000"));
  EXPECT_EQ(r.count, 0) << (r.codes.empty() ? "" : r.codes[0]);
  EXPECT_TRUE(r.buffer_untouched);
  EXPECT_EQ(r.length, 415);
}

TEST(DuaDsko, ShortenedRecordDependsOnTheVersion) {
  Options o = at("20190615120000", TVR_FLAG_SHORT);
  // Only the e-mail's first character is there; the field is read padded with blanks.
  CheckResult r = run_check(tvr_dtval_dua_dsko, dsko().resize(341), o);
  EXPECT_EQ(r.codes, Codes({"DSKO612"}));
  EXPECT_EQ(r.length, 415);
  o = at("20160301120000", TVR_FLAG_SHORT);
  // A version "02" record cut to the same 341 bytes is refused outright with DSKO910, so how far a
  // record may be shortened depends on its version.
  r = run_check(tvr_dtval_dua_dsko, dsko().put(39, "02").put(41, "20160301080000000000").resize(341), o);
  EXPECT_EQ(r.codes, Codes({"DSKO910"}));
  // At 340 bytes the e-mail's first byte is gone too, and even version 04 gives DSKO910.
  r = run_check(tvr_dtval_dua_dsko, dsko().resize(340), at("20190615120000", TVR_FLAG_SHORT));
  EXPECT_EQ(r.codes, Codes({"DSKO910"}));
}

TEST(DuaDsko, ReturnedRecordWithDbfeBlocks) {
  const Rec dbfe = Rec(76).put(0, "DBFEDSKO050 DATUM-ERSTELLUNG nicht numerisch");
  // The "12" at 61 announces two DBFE blocks behind the record: 415 + 2 × 76 = 567. The assertion
  // guards that arithmetic before the runs depend on it.
  Rec returned = dsko().put(61, "12").append(dbfe).append(dbfe);
  ASSERT_EQ(returned.size(), 567);
  // A returned record needs sender kind 4 and TVR_FLAG_LONG to pass at its full 567 bytes. Without
  // the flag it gives DSKO910 and a reported length of 415.
  CheckResult r = run_check(tvr_dtval_dua_dsko, returned, at("20190615120000", TVR_FLAG_LONG, 4));
  EXPECT_EQ(r.count, 0);
  EXPECT_EQ(r.length, 567);
  r = run_check(tvr_dtval_dua_dsko, returned, at("20190615120000", 0, 4));
  EXPECT_EQ(r.codes, Codes({"DSKO910"}));
  EXPECT_EQ(r.length, 415);
  // Announcing two blocks but supplying one is refused with DSKO910, just as announcing one and
  // supplying none is.
  r = run_check(tvr_dtval_dua_dsko, dsko().put(61, "12").append(dbfe), at("20190615120000", TVR_FLAG_LONG, 4));
  EXPECT_EQ(r.codes, Codes({"DSKO910"}));
  // FEHLER-KENNZ 1 on a record without anything behind it.
  r = run_check(tvr_dtval_dua_dsko, dsko().put(61, "11"), at("20190615120000", 0, 4));
  EXPECT_EQ(r.codes, Codes({"DSKO910"}));
  // A block that is not a DBFE where one is announced.
  r = run_check(tvr_dtval_dua_dsko, dsko().put(61, "11").append(Rec(76).put(0, "DBXX")),
                at("20190615120000", TVR_FLAG_LONG, 4));
  EXPECT_EQ(r.codes, Codes({"DSKO910"}));
}

TEST(DuaDsko, SenderKindWindows) {
  // Sender kind 9 is refused with DSKO004 for creation dates in 2016, up to 20161231, and accepted
  // from 20170101. Sender kind 0 is refused at any date.
  EXPECT_EQ(run_check(tvr_dtval_dua_dsko, dsko().put(41, "20160101080000000000"),
                      at("20160101120000", 0, 9)).codes, Codes({"DSKO004"}));
  EXPECT_EQ(run_check(tvr_dtval_dua_dsko, dsko().put(41, "20161231080000000000"),
                      at("20161231120000", 0, 9)).codes, Codes({"DSKO004"}));
  EXPECT_EQ(run_check(tvr_dtval_dua_dsko, dsko().put(41, "20170101080000000000"),
                      at("20170101120000", 0, 9)).count, 0);
  EXPECT_EQ(run_check(tvr_dtval_dua_dsko, dsko(), at("20190615120000", 0, 0)).codes, Codes({"DSKO004"}));
}

// Each case spoils one field and expects its codes in order. A version other than 04 also raises
// DSKO620 and DSKO630, because the blank bytes at 410 and 411 are read as confirmation fields. A
// creation time later on the check day already gives DSKO054, and hour 25 gives DSKO056. "11" from
// sender kind 3 gives DSKOe40 followed by DSKO910.
TEST(DuaDsko, FieldRulesInOrder) {
  const struct {
    Rec rec;
    int sender_kind;
    Codes codes;
  } cases[] = {
      {dsko().put(0, "DSKX"), 3, {"DSKOv01"}},
      {dsko().put(4, "LEIST"), 3, {"DSKOv05"}},
      {dsko().put(9, "29999991"), 3, {"DSKOv15"}},
      {dsko("4711000X"), 3, {"DSKOv20"}},
      {dsko("47110003"), 3, {"DSKOv20"}},
      // Any version but 04 holds the confirmation fields at 410-411.
      {dsko().put(39, "0A"), 3, {"DSKO040", "DSKO620", "DSKO630"}},
      {dsko().put(39, "02"), 3, {"DSKO042", "DSKO620", "DSKO630"}},
      {dsko().put(41, "2019060108000000000A"), 3, {"DSKO050"}},
      {dsko().put(41, "20190631080000000000"), 3, {"DSKO052"}},
      {dsko().put(41, "20190616080000000000"), 3, {"DSKO054"}},
      {dsko().put(41, "20190615130000000000"), 3, {"DSKO054"}},  // later the same day
      {dsko().put(41, "20190601250000000000"), 3, {"DSKO056"}},
      {dsko().put(61, "X0"), 3, {"DSKO060"}},
      {dsko().put(61, "20"), 3, {"DSKO062"}},
      {dsko().put(61, "0X"), 3, {"DSKO070"}},
      {dsko().put(61, "01"), 3, {"DSKO072"}},
      {dsko().put(61, "10").put(415, ""), 4, {"DSKOv50", "DSKO910"}},
      {dsko().put(61, "11"), 3, {"DSKOe40", "DSKO910"}},
      {dsko().put(63, "12345678"), 3, {"DSKOv80"}},
      {dsko().put(71, "X"), 3, {"DSKOv80"}},
      {dsko().put(93, std::string(30, ' ')), 3, {"DSKO500"}},
      {dsko().put(183, "     "), 3, {"DSKO530"}},
      {dsko().put(193, "           "), 3, {"DSKO540"}},
      {dsko().put(269, "F"), 3, {"DSKO570"}},
      {dsko().put(270, std::string(30, ' ')), 3, {"DSKO580"}},
      {dsko().put(300, std::string(20, ' ')), 3, {"DSKO590"}},
      {dsko().put(340, std::string(70, ' ')), 3, {"DSKO605"}},
      {dsko().put(340, "lohn musterfirma.de"), 3, {"DSKO610"}},
      {dsko().put(340, "lohn.musterfirma.de"), 3, {"DSKO612"}},
      {dsko().put(410, "J"), 3, {"DSKO900"}},
      {dsko().put(412, "X"), 3, {"DSKO900"}},
  };
  for (const auto& c : cases) {
    const CheckResult r = run_check(tvr_dtval_dua_dsko, c.rec, at("20190615120000", 0, c.sender_kind));
    // The failure message is cut to the first 80 bytes so the 415-byte record stays readable.
    EXPECT_EQ(r.codes, c.codes) << c.rec.str().substr(0, 80);
  }
}

TEST(DuaDsko, OlderVersionConfirmationFields) {
  // A version "02" record created in May 2011 carries "JK" at 410 and 411 and passes. Replacing
  // the first mark with "X" gives DSKO620, and "JN" on a record created on 20110601 gives DSKO630.
  const Rec v02 = dsko().put(39, "02").put(41, "20110501080000000000").put(410, "JK");
  EXPECT_EQ(run_check(tvr_dtval_dua_dsko, v02, at("20110515120000")).count, 0);
  EXPECT_EQ(run_check(tvr_dtval_dua_dsko, Rec(v02).put(410, "XN"), at("20110515120000")).codes,
            Codes({"DSKO620"}));
  EXPECT_EQ(run_check(tvr_dtval_dua_dsko, Rec(v02).put(410, "JN").put(41, "20110601080000000000"),
                      at("20110601120000")).codes, Codes({"DSKO630"}));
}

TEST(DuaDsko, DasbvMode) {
  // The header summary is built from an AGDEU-style DASBV header (marker AGBVD, receiver
  // 17625773), and the run uses sender kind 55. The DSKO is then compared with that summary
  // instead of with kSummary.
  const std::string summary = vosz("AGBVD", "12345671", "17625773").at(4, 49);
  Options o = at("20190615120000", 0, 55);
  o.summary = summary.c_str();
  // Receiver and creator compared with the header.
  CheckResult r = run_check(tvr_dtval_dua_dsko, dsko("17625773"), o);
  EXPECT_EQ(r.count, 0);
  // A receiver that differs from the header's gives DSKOx20, and a creator at 63 that differs from
  // the header's sender gives DSKOx80.
  r = run_check(tvr_dtval_dua_dsko, dsko("66667777"), o);
  EXPECT_EQ(r.codes, Codes({"DSKOx20"}));
  r = run_check(tvr_dtval_dua_dsko, dsko("17625773").put(63, "29999991"), o);
  EXPECT_EQ(r.codes, Codes({"DSKOx80"}));
  // A returned record from a DASBV employer.
  o.flags = TVR_FLAG_LONG;
  // A returned record with one DBFE block under the DASBV header gives DSKOx07 and DSKOx08 even
  // with TVR_FLAG_LONG.
  r = run_check(tvr_dtval_dua_dsko,
                dsko("17625773").put(61, "11").append(Rec(76).put(0, "DBFEDSKO050")), o);
  EXPECT_EQ(r.codes, Codes({"DSKOx07", "DSKOx08"}));
}

TEST(DuaDsko, CreationDateRules) {
  // Before 2009 a creation after May 2008 needs version 02 or later.
  Rec old = dsko().put(39, "01").put(41, "20080601080000000000").put(410, "JK");
  // A version "01" record created on 20080601 and checked on 20081215 gives DSKO042 for the
  // version and DSKO058 for the date.
  EXPECT_EQ(run_check(tvr_dtval_dua_dsko, old, at("20081215120000")).codes, Codes({"DSKO042", "DSKO058"}));
  // DASBV: the communication record may not be older than its header.
  const std::string summary = vosz("AGBVD", "12345671", "17625773", "20190602").at(4, 49);
  Options o = at("20190615120000", 0, 55);
  o.summary = summary.c_str();
  // The DSKO is created on 20190601. Against a DASBV header dated 20190602 it passes, and against
  // one dated 20190531 it gives DSKOx10.
  EXPECT_EQ(run_check(tvr_dtval_dua_dsko, dsko("17625773"), o).count, 0);
  const std::string earlier = vosz("AGBVD", "12345671", "17625773", "20190531").at(4, 49);
  o.summary = earlier.c_str();
  EXPECT_EQ(run_check(tvr_dtval_dua_dsko, dsko("17625773"), o).codes, Codes({"DSKOx10"}));
}

TEST(DuaDsko, ErrorReturnKindInDasbvMode) {
  const std::string summary = vosz("BVAGD", "12345671", "17625773").at(4, 49);
  // Sender kind 59 runs under a BVAGD header. The version "02" record, created on 20110601,
  // carries "JJ" in its confirmation fields.
  Options o = at("20110615120000", 0, 59);
  o.summary = summary.c_str();
  const Rec v02 = dsko("17625773").put(39, "02").put(41, "20110601080000000000").put(410, "JJ");
  // From June 2011 a DASBV file asks only for the kinds K and P.
  EXPECT_EQ(run_check(tvr_dtval_dua_dsko, v02, o).codes, Codes({"DSKO630"}));
  // With "P" as the second mark the same record passes. Checked on 20110531 with a May creation
  // date, "JJ" also passes.
  EXPECT_EQ(run_check(tvr_dtval_dua_dsko, Rec(v02).put(411, "P"), o).count, 0);
  o.timestamp = "20110531120000";
  EXPECT_EQ(run_check(tvr_dtval_dua_dsko, Rec(v02).put(41, "20110501080000000000"), o).count, 0);
}

TEST(DuaDsko, TestModeReceiver) {
  // In test mode with sender kind 3, the receiver 99300001 passes and 99300502 gives DSKOv20. From
  // sender kind 4, 99300502 is accepted.
  EXPECT_EQ(run_check(tvr_dtval_dua_dsko, dsko("99300001"), at("20190615120000", TVR_FLAG_TEST)).count, 0);
  EXPECT_EQ(run_check(tvr_dtval_dua_dsko, dsko("99300502"), at("20190615120000", TVR_FLAG_TEST)).codes,
            Codes({"DSKOv20"}));
  EXPECT_EQ(run_check(tvr_dtval_dua_dsko, dsko("99300502"), at("20190615120000", TVR_FLAG_TEST, 4)).count, 0);
}

// Calls the block check directly with a bare CheckState, whose flags must be set by hand. A full
// block needs 76 remaining bytes, and with TVR_FLAG_SHORT 11 suffice, that is "DBFE" and a
// seven-character code. A wrong identifier and a short length are reported independently of each
// other.
TEST(DuaDbfe, IdentifierAndLength) {
  const Rec good = Rec(76).put(0, "DBFEDSME050");
  const Rec wrong = Rec(76).put(0, "DBFXDSME050");
  const struct {
    const Rec& block;
    int remaining;
    int flags;
    Codes codes;
  } cases[] = {
      {good, 76, 0, {}},
      {wrong, 76, 0, {"DBFE001"}},
      {good, 75, 0, {"DBFE910"}},
      {good, 11, TVR_FLAG_SHORT, {}},
      {wrong, 11, TVR_FLAG_SHORT, {"DBFE001"}},
      {good, 10, TVR_FLAG_SHORT, {"DBFE910"}},
  };
  for (const auto& c : cases) {
    CheckState st{};
    st.flags = c.flags;
    dua::check_dua_dbfe(st, c.block.data(), c.remaining);
    Codes codes;
    // Each message text begins with its seven-character code, so the first seven bytes name the
    // recorded error.
    for (int i = 0; i < st.count; ++i) codes.push_back(std::string(dua::kMessages.text(st.errors[i]), 7));
    EXPECT_EQ(codes, c.codes) << c.remaining;
  }
}

// ---- NCSZ ------------------------------------------------------------------------------

TEST(DuaNcsz, ValidTrailer) {
  // The trailer is compared with kSummary and the count 3. No timestamp is passed, so the trailer
  // check needs no check time.
  const CheckResult r = run_trailer(tvr_dtval_dua_ncsz, ncsz(), 3, at(nullptr));
  EXPECT_EQ(r.count, 0);
  EXPECT_EQ(r.length, 63);
}

// Each field that differs from the header gives its own comparison code, and a malformed date or
// number gives a format code instead. A count of 0 skips the count comparison. A non-numeric count
// gives NCSZv65, followed by NCSZv60 whenever a count is given.
TEST(DuaNcsz, ComparesWithTheHeaderAndTheCount) {
  const struct {
    Rec rec;
    int count;
    Codes codes;
  } cases[] = {
      {ncsz().put(0, "NCSX"), 3, {"NCSZv01"}},
      {ncsz().put(4, "KVDEU"), 3, {"NCSZv10"}},
      {ncsz().put(9, "29999991"), 3, {"NCSZv20"}},
      {ncsz().put(24, "29999991"), 3, {"NCSZv30"}},
      {ncsz().put(39, "20190602"), 3, {"NCSZv40"}},
      {ncsz().put(39, "2019060X"), 3, {"NCSZv45"}},
      {ncsz().put(47, "000002"), 3, {"NCSZv50"}},
      {ncsz().put(47, "00000X"), 3, {"NCSZv55"}},
      {ncsz(), 4, {"NCSZv60"}},
      {ncsz(), 0, {}},  // 0: the count is not compared
      {ncsz("0000000X"), 3, {"NCSZv65", "NCSZv60"}},
      {ncsz("0000000X"), 0, {"NCSZv65"}},
      {ncsz().put(61, "0A"), 3, {"NCSZv75"}},
      {ncsz().put(61, "02"), 3, {"NCSZv70"}},
  };
  for (const auto& c : cases) {
    const CheckResult r = run_trailer(tvr_dtval_dua_ncsz, c.rec, c.count, at(nullptr));
    EXPECT_EQ(r.codes, c.codes) << c.rec.str();
  }
}

TEST(DuaNcsz, WithoutSummaryOnlyTheFormats) {
  Options o = at(nullptr);
  o.summary = nullptr;
  // With no summary, a foreign marker and a 1999 date pass, and only a malformed date is still
  // reported.
  EXPECT_EQ(run_trailer(tvr_dtval_dua_ncsz, ncsz().put(4, "XXXXX").put(39, "19990101"), 3, o).count, 0);
  EXPECT_EQ(run_trailer(tvr_dtval_dua_ncsz, ncsz().put(39, "1999010X"), 3, o).codes, Codes({"NCSZv45"}));
  // A 64-byte trailer with a blank surplus, sent without TVR_FLAG_LONG, is refused with NCSZv99.
  o.length = 64;
  EXPECT_EQ(run_trailer(tvr_dtval_dua_ncsz, ncsz().put(63, " "), 3, o).codes, Codes({"NCSZv99"}));
}

// ---- the other exports -------------------------------------------------------------

TEST(DuaExports, AcknowledgementTakesAnyCharset) {
  // Sender kind 7 and charset 7 apply. The DSQU record is still checked: its identifier "DSQX"
  // gives DSQUv01 and its marks give DSQUv49, with no charset message. DSME under the same charset
  // gives DSMEP01 first.
  Options o = at("20190615120000", 0, 7);
  o.charset = 7;
  // An acknowledgement without blocks of a health insurer (SenderKind 7); all its marks "N".
  const Rec dsqu = Rec(190).put(0, "DSQX").put(9, "12345671").put(24, "66667777").put(39, "01201906010800000000000000");
  const CheckResult r = run_check(tvr_dtval_dua_dsqu, Rec(dsqu).put(63, "01").put(170, "NNN"), o);
  EXPECT_EQ(r.codes, Codes({"DSQUv01", "DSQUv49"}));  // checked, no charset refusal
  o.charset = 7;
  EXPECT_EQ(run_check(tvr_dtval_dua_dsme, Rec(190).put(0, "DSME"), o).texts.front().substr(0, 7), "DSMEP01");
}

TEST(DuaExports, EveryExportSurvivesNoBytes) {
  int kind = 0;
  char summary[49];
// exports.def expands one macro per export, and each of the three macros calls its export with the
// argument shape of that export family. The trailer family takes an extra count argument. Header
// and trailer exports must return exactly 1 for an empty or null record. Record exports must
// return at least 1.
#define HEADER_EXPORT(name, id, test, width, check)                              \
  {                                                                              \
    SCOPED_TRACE(#name);                                                         \
    std::string buffer(9 * (width), ' ');                                        \
    int length = 0;                                                              \
    EXPECT_EQ(name(1, 0, "", &length, buffer.data(), &kind, summary, nullptr), 1); \
    EXPECT_EQ(name(1, 0, nullptr, nullptr, buffer.data(), &kind, summary, nullptr), 1); \
  }
#define RECORD_EXPORT(name, id, test, width, check)                              \
  {                                                                              \
    SCOPED_TRACE(#name);                                                         \
    std::string buffer(9 * (width), ' ');                                        \
    int length = 0;                                                              \
    EXPECT_GE(name(1, 0, "", &length, buffer.data(), 3, nullptr, nullptr), 1);   \
    EXPECT_GE(name(1, 0, nullptr, nullptr, buffer.data(), 3, nullptr, nullptr), 1); \
  }
#define TRAILER_EXPORT(name, id, test, width, check)                             \
  {                                                                              \
    SCOPED_TRACE(#name);                                                         \
    std::string buffer(9 * (width), ' ');                                        \
    int length = 0;                                                              \
    EXPECT_EQ(name(1, 0, "", &length, buffer.data(), 0, nullptr, nullptr, 0), 1); \
    EXPECT_EQ(name(1, 0, nullptr, nullptr, buffer.data(), 0, nullptr, nullptr, 0), 1); \
  }
#include "insured/dua/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef TRAILER_EXPORT
}

// Every export checks its own record identifier: a record of blanks records
// the export's identifier code or its length error, never passes.
TEST(DuaExports, EveryExportRefusesBlanks) {
// Options{.width = w} leaves every other option at its default and sets the message block width of
// the export. Each family gets a blank record of its own length, with 600 blanks for record
// exports.
#define HEADER_EXPORT(name, id, test, w, check) \
  EXPECT_GE(run_header(name, Rec(105), Options{.width = (w)}).count, 1) << #name;
#define RECORD_EXPORT(name, id, test, w, check) \
  EXPECT_GE(run_check(name, Rec(600), Options{.width = (w)}).count, 1) << #name;
#define TRAILER_EXPORT(name, id, test, w, check) \
  EXPECT_GE(run_trailer(name, Rec(63), 0, Options{.width = (w)}).count, 1) << #name;
#include "insured/dua/exports.def"
#undef HEADER_EXPORT
#undef RECORD_EXPORT
#undef TRAILER_EXPORT
}

}  // namespace
}  // namespace tvr::testkit

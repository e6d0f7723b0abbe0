// The contribution notification DSBE through its export: the choice of
// layout, each layout's head, the body, the PFLICHTBEITRAG rules by date and
// the walk of its blocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "employer/bea/dsbe_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// Options keeps raw c_str() pointers into these strings, so they are namespace-scope objects that
// live through every check.
const std::string kSummary = bea_summary();
// The summary for the other processing dates: its DATUM-ERSTELLUNG stands
// late enough that no record's creation date comes after it.
const std::string kLateSummary = bea_vosz().put(39, "20991231").at(4, 49);

// The body's offset in the 447-byte layout.
constexpr int kBody = 135;

// Only kBeaDate gets the real header summary; any other timestamp gets kLateSummary. The pointer
// to `timestamp` is kept, so the caller's string must outlive the check run; dsbe() passes its own
// parameter, which does.
Options at(const std::string& timestamp, int sender_kind = 54, int flags = 0) {
  Options o;
  o.timestamp = timestamp.c_str();
  o.sender_kind = sender_kind;
  o.flags = flags;
  o.summary = timestamp == kBeaDate ? kSummary.c_str() : kLateSummary.c_str();
  return o;
}

CheckResult dsbe(const Rec& rec, const std::string& timestamp, int sender_kind = 54, int flags = 0) {
  return run_check(tvr_dtval_bea_dsbe, rec, at(timestamp, sender_kind, flags));
}

// Adapts a Case row (fixed record, date, SenderKind) for expect_codes.
Codes dsbe_codes(const Case& c) { return dsbe(c.fixed, c.date, c.kind).codes; }

// A valid record of each layout and version at a processing date inside its
// window; the length argument becomes the fixed part with DBMI and DBHB.
TEST(BeaDsbe, ValidInEachLayoutAndVersion) {
  // The expected length is the whole record: 613 for the 447-byte layout and 543 for the 377-byte
  // layout.
  const struct {
    const char* what;
    Rec rec;
    const char* timestamp;
    int length;
  } cases[] = {
      {"02", bea_dsbe(), kBeaDate, 613},
      {"02 on 20160101", bea_dsbe_447("02", "20151230", "201511", "201512"), "20160101120000", 613},
      {"02 on 20180331", bea_dsbe_447("02", "20180330", "201802", "201803"), "20180331120000", 613},
      {"03 on 20180101", bea_dsbe_447("03", "20171230", "201711", "201712"), "20180101120000", 613},
      {"03 on 20190815", bea_dsbe_447("03", "20190810", "201907", "201908"), "20190815120000", 613},
      {"04 on 20190815", bea_dsbe_447("04", "20190810", "201907", "201908"), "20190815120000", 613},
      {"377 bytes on 20151231", bea_dsbe_377("20151230", "201511", "201512"), "20151231120000", 543},
      {"377 bytes on 20160331", bea_dsbe_377("20160330", "201602", "201603"), "20160331120000", 543},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CheckResult r = dsbe(c.rec, c.timestamp);
    EXPECT_EQ(r.codes, Codes());
    EXPECT_EQ(r.length, c.length);
    // The same record is also checked as the DASBV's file (56), which must give no codes either.
    EXPECT_EQ(dsbe(c.rec, c.timestamp, 56).codes, Codes());
  }
}

// The layout by processing date and bytes 4-8: a 447-byte record before
// 20160101 is read in the older layout and ends at its VERSIONSNR (blanks
// of its EMPFAENGERNUMMER); "BVBEI" there from 20160401 is refused and
// checked in the older layout all the same. The versions' windows.
TEST(BeaDsbe, LayoutAndVersionWindows) {
  const Rec v03 = bea_dsbe_447("03", "20190610", "201905", "201906");
  const Rec v04 = bea_dsbe_447("04", "20190610", "201905", "201906");
  // The rows bracket each window. 02 passes on 20180331 and is refused on 20180401. 03 is refused
  // on 20171231, passes from 20180101 and on 20190630, and is refused on 20191001. 04 passes on
  // 20190815 and is refused on 20190630. The older layout passes on 20160331, and its "BVBEI" is
  // refused on 20160401. A 447-byte record on 20151231, read in the older layout, gives six codes.
  const std::vector<Case> cases = {
      {"447 bytes on 20151231", bea_dsbe_447("02", "20151230", "201511", "201512"), 54, "20151231120000",
       {"DSBE005", "DSBE020", "DSBE020", "DSBE030", "DSBE030", "DSBE042"}},
      {"BVBEI on 20160401", bea_dsbe_377("20160330", "201603", "201604"), 54, "20160401120000", {"DSBE042"}},
      {"BVBEI on 20160401 with its own errors", bea_dsbe_377("20160330", "201603", "201604").put(39, "02"), 54,
       "20160401120000", {"DSBE042", "DSBE042"}},
      {"03 on 20191001", Rec(v03).put(45, "20190930"), 54, "20191001120000", {"DSBE042"}},
      {"04 on 20190630", Rec(v04).put(259, "").put(kBody + 259, "201906"), 54, "20190630120000", {"DSBE042"}},
      {"03 on 20190630", v03, 54, "20190630120000", {}},
      {"02 on 20180401", bea_dsbe_447("02", "20180330", "201802", "201803"), 54, "20180401120000", {"DSBE042"}},
      {"03 on 20171231", bea_dsbe_447("03", "20171230", "201711", "201712"), 54, "20171231120000", {"DSBE042"}},
      {"05", bea_dsbe().put(4, "05"), 54, kBeaDate, {"DSBE042"}},
      {"not numeric", bea_dsbe().put(4, "0X"), 54, kBeaDate, {"DSBE042"}},
      {"older layout: VERSIONSNR 02", bea_dsbe_377("20151105", "201510", "201511").put(39, "02"), 54,
       "20151110120000", {"DSBE042"}},
  };
  // Runs every row through dsbe_codes and compares the codes in order, row by row.
  expect_codes(cases, dsbe_codes);
}

// KENNUNG and bytes 4-8 are read before the length test, never past the
// given bytes; the chosen layout's length is written back, a negative
// length included.
TEST(BeaDsbe, ShortRecordsAndNegativeLength) {
  // `written` is the layout length written back. It is 377 only when bytes 4–8 read "BVBEI" in
  // full, so "DSBEBVBE" with 8 bytes still gets 447. A length of -1 gives DSBEX01 although the
  // bytes begin with "DSBE", so no byte is read.
  const struct {
    const char* what;
    Rec rec;
    int length;
    Codes codes;
    int written;
  } cases[] = {
      {"0 bytes", Rec(0), 0, {"DSBEX01", "DSBE910"}, 447},
      {"3 bytes", Rec("DSB"), 3, {"DSBEX01", "DSBE910"}, 447},
      {"8 bytes", Rec("DSBE02 0"), 8, {"DSBE910"}, 447},
      {"8 bytes of the older layout's word", Rec("DSBEBVBE"), 8, {"DSBE910"}, 447},
      {"9 bytes of the older layout", Rec("DSBEBVBEI"), 9, {"DSBE042", "DSBE910"}, 377},
      {"446 bytes", Rec(bea_dsbe()).resize(446), 446, {"DSBE910"}, 447},
      {"negative", bea_dsbe(), -1, {"DSBEX01", "DSBE910"}, 447},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Exactly the given bytes, so that a read past them shows in the sanitizer build.
    const std::unique_ptr<char[]> bytes(new char[static_cast<std::size_t>(c.rec.size() > 0 ? c.rec.size() : 1)]);
    std::memcpy(bytes.get(), c.rec.data(), static_cast<std::size_t>(c.rec.size()));
    int length = c.length;
    // Room for nine 76-byte messages; read_buffer cuts the buffer at that width. Nine is the most
    // a check reports (see NineErrors).
    char errors[9 * 76];
    // Called directly instead of through run_check, so that the heap copy and the in/out length
    // are the ones passed.
    const int count = tvr_dtval_bea_dsbe(1, 0, bytes.get(), &length, errors, 54, kSummary.c_str(), kBeaDate);
    const CheckResult r = read_buffer(count, std::string(errors, sizeof errors), 76);
    EXPECT_EQ(r.codes, c.codes);
    EXPECT_EQ(length, c.written);
  }
  // Flag 1 gives no shortened form.
  EXPECT_EQ(dsbe(Rec(bea_dsbe()).resize(440), kBeaDate, 54, TVR_FLAG_SHORT).codes, Codes({"DSBE910"}));
}

// The 447-byte head, one field at a time (version 02 on 20170615, an
// employer's file unless the case says 56).
TEST(BeaDsbe, Head447) {
  // Rows with 56 show the rules an employer's file adds: KERNPRUEFPROG 02, a receiver with no
  // scheme, and blank PROD-ID, MOD-ID and DS-ID pass there. The order of codes matters: a bad
  // check digit gives DSBE020 before DSBEX15, while a byte in the sender's blanks gives DSBEX15
  // first.
  const Rec v03 = bea_dsbe_447("03", "20190810", "201907", "201908");
  const Rec v04 = bea_dsbe_447("04", "20190810", "201907", "201908");
  const std::string d19 = "20190815120000";
  // The creation date is compared with the header's 20170610 and with the processing date, each on
  // its own. 20170612 gives only DSBEX10, while 20170616 exceeds both. The 14-digit put at 45 sets
  // the time to 130000, which is after the processing time of 120000.
  const std::vector<Case> cases = {
      {"KENNUNG", bea_dsbe().put(0, "DSBX"), 54, kBeaDate, {"DSBEX01"}},
      {"NEVERNR of 02", bea_dsbe().put(6, "02"), 54, kBeaDate, {"DSBE630"}},
      {"NEVERNR of 03", Rec(v03).put(6, "01"), 54, d19, {"DSBE632"}},
      {"KERNPRUEFPROG 02", bea_dsbe().put(8, "02"), 54, kBeaDate, {"DSBE555"}},
      {"KERNPRUEFPROG ' 7'", bea_dsbe().put(8, " 7"), 54, kBeaDate, {}},
      {"KERNPRUEFPROG '7 '", bea_dsbe().put(8, "7 "), 54, kBeaDate, {}},
      {"KERNPRUEFPROG 00", bea_dsbe().put(8, "00"), 54, kBeaDate, {}},
      {"KERNPRUEFPROG 02 from the DASBV", bea_dsbe().put(8, "02"), 56, kBeaDate, {}},
      {"VERFAHREN", bea_dsbe().put(10, "BVBEX"), 54, kBeaDate, {"DSBE005"}},
      {"sender unreadable", bea_dsbe().put(15, "1234567X"), 54, kBeaDate, {"DSBE020"}},
      {"sender check digit", bea_dsbe().put(15, "12345678"), 54, kBeaDate, {"DSBE020", "DSBEX15"}},
      {"sender not the header's", bea_dsbe().put(15, "12345682"), 54, kBeaDate, {"DSBEX15"}},
      {"sender's blanks", bea_dsbe().put(29, "X"), 54, kBeaDate, {"DSBEX15", "DSBE020"}},
      {"sender an A number in 02", bea_dsbe().put(15, "A1234564"), 54, kBeaDate, {"DSBE020", "DSBEX15"}},
      {"sender an A number in 03", Rec(v03).put(15, "A1234564"), 54, d19, {"DSBEX15"}},
      {"sender a wrong A number in 03", Rec(v03).put(15, "A1234565"), 54, d19, {"DSBE024", "DSBEX15"}},
      {"receiver unreadable", bea_dsbe().put(30, "6604048X"), 54, kBeaDate, {"DSBE030", "DSBE176", "DSBEX22"}},
      {"receiver no scheme", bea_dsbe().put(30, "12345671"), 54, kBeaDate, {"DSBEX23", "DSBE176", "DSBEX22"}},
      {"receiver no scheme to the DASBV's file", bea_dsbe().put(30, "12345671"), 56, kBeaDate, {}},
      {"receiver check digit from the DASBV", bea_dsbe().put(30, "12345678"), 56, kBeaDate, {"DSBE030"}},
      {"receiver a wrong A number from the DASBV", Rec(v03).put(30, "A1234565"), 56, d19, {"DSBE034"}},
      {"receiver's blanks", bea_dsbe().put(44, "X"), 54, kBeaDate, {"DSBE030"}},
      {"creation not numeric", bea_dsbe().put(45, "2017061X"), 54, kBeaDate, {"DSBE050"}},
      {"creation no date", bea_dsbe().put(45, "20170631"), 54, kBeaDate, {"DSBE052"}},
      {"creation in the future", bea_dsbe().put(45, "20170616"), 54, kBeaDate, {"DSBE054", "DSBEX10"}},
      {"creation after the header's", bea_dsbe().put(45, "20170612"), 54, kBeaDate, {"DSBEX10"}},
      {"creation no time", bea_dsbe().put(53, "250000"), 54, kBeaDate, {"DSBE056"}},
      {"creation later today", bea_dsbe().put(45, "20170615130000"), 54, kBeaDate, {"DSBEX10", "DSBE056"}},
      {"FEHLER-KENNZ 2", bea_dsbe().put(65, "2"), 54, kBeaDate, {"DSBE062"}},
      {"FEHLER-KENNZ 1 from an employer", bea_dsbe().put(65, "1"), 54, kBeaDate, {"DSBEX07"}},
      {"FEHLER-KENNZ not a digit", bea_dsbe().put(65, "X"), 54, kBeaDate, {"DSBE062"}},
      {"FEHLER-ANZAHL not a digit", bea_dsbe().put(66, "X"), 54, kBeaDate, {"DSBE070"}},
      {"FEHLER-ANZAHL from an employer", bea_dsbe().put(66, "1"), 54, kBeaDate, {"DSBEX08"}},
      {"MMBF", bea_dsbe().put(67, "X"), 54, kBeaDate, {"DSBE080"}},
      {"MMBF J from an employer", bea_dsbe().put(67, "J"), 54, kBeaDate, {"DSBEX09", "DSBE910"}},
      {"MMBF of 04", Rec(v04).put(67, "N"), 54, d19, {"DSBE633"}},
      {"PROD-ID", bea_dsbe().fill(68, 7, ' '), 54, kBeaDate, {"DSBE635"}},
      {"MOD-ID", bea_dsbe().fill(75, 8, ' '), 54, kBeaDate, {"DSBE640"}},
      {"DS-ID", bea_dsbe().put(83, "DS#1"), 54, kBeaDate, {"DSBE645"}},
      {"PROD-ID, MOD-ID, DS-ID from the DASBV", bea_dsbe().fill(68, 15, ' ').put(83, "DS#1"), 56, kBeaDate, {}},
      {"VD not numeric", bea_dsbe().put(115, "X"), 54, kBeaDate, {"DSBE620"}},
      {"VD no date", bea_dsbe().put(115, "20170631120000"), 54, kBeaDate, {"DSBE620"}},
      {"VD before the creation", bea_dsbe().put(115, "20170609120000"), 54, kBeaDate, {"DSBE622"}},
      {"VD no time", bea_dsbe().put(115, "20170612250000"), 54, kBeaDate, {"DSBE624"}},
      {"VD zeros with no time", bea_dsbe().put(123, "999999"), 54, kBeaDate, {"DSBE624"}},
  };
  expect_codes(cases, dsbe_codes);
}

// The 377-byte head (on 20151110): the numbers as establishment numbers, the
// receiver a scheme's for every SenderKind.
TEST(BeaDsbe, Head377) {
  // Offsets in the older head: VERFAHREN 4, sender 9, receiver 24, KERNPRUEFPROG 41, creation 43,
  // FEHLER-KENNZ 63 and FEHLER-ANZAHL 64. Unlike the 447-byte head, a receiver with no scheme is
  // refused even with 56.
  const Rec old = bea_dsbe_377("20151105", "201510", "201511");
  const std::string date = "20151110120000";
  const std::vector<Case> cases = {
      {"valid", old, 54, date, {}},
      {"VERFAHREN", Rec(old).put(4, "BVBEX"), 54, date, {"DSBE005"}},
      {"sender check digit", Rec(old).put(9, "12345678"), 54, date, {"DSBE020", "DSBEX15"}},
      {"sender not the header's", Rec(old).put(9, "12345682"), 54, date, {"DSBEX15"}},
      {"sender's blanks", Rec(old).put(23, "X"), 54, date, {"DSBEX15", "DSBE020"}},
      {"receiver check digit", Rec(old).put(24, "66040484"), 54, date, {"DSBE030", "DSBE176", "DSBEX22"}},
      {"receiver no scheme", Rec(old).put(24, "12345671"), 56, date, {"DSBEX23"}},
      {"receiver's blanks", Rec(old).put(38, "X"), 56, date, {"DSBE030"}},
      {"KERNPRUEFPROG", Rec(old).put(41, "02"), 54, date, {"DSBE555"}},
      {"creation later than the header's", Rec(old).put(43, "20151106"), 54, date, {}},
      {"FEHLER-KENNZ", Rec(old).put(63, "X"), 54, date, {"DSBE062"}},
      {"FEHLER-ANZAHL", Rec(old).put(64, "1"), 54, date, {"DSBEX08"}},
  };
  expect_codes(cases, dsbe_codes);
}

// The body, one field at a time (version 02 on 20170615).
TEST(BeaDsbe, Body) {
  // Puts `text` at a body offset in the 447-byte record, so each row names only the field's body
  // offset.
  const auto body = [](int offset, const char* text) { return bea_dsbe().put(kBody + offset, text); };
  // The month windows are traced against June 2017. ABGERECHNETER-MONAT passes at 200706 (120
  // months back) and fails at 200705. VERARBEITUNGSMONAT passes from two months back (201704) to
  // the next month (201707), and fails at 201703 and 201708.
  const std::vector<Case> cases = {
      {"NAME-ARBEITGEBER", bea_dsbe().fill(kBody, 30, ' '), 54, kBeaDate, {"DSBE115"}},
      {"PLZ", body(132, "9040X"), 54, kBeaDate, {"DSBE117"}},
      {"ORT", bea_dsbe().fill(kBody + 137, 34, ' '), 54, kBeaDate, {"DSBE118"}},
      {"BBNR-VERURSACHER", body(191, "12345678"), 54, kBeaDate, {"DSBE142"}},
      {"BBNR-VERURSACHER's blanks", body(205, "X"), 54, kBeaDate, {"DSBE142"}},
      {"BBNR-VERURSACHER from the DASBV", body(191, "12345678"), 56, kBeaDate, {}},
      {"BBNR-ABRECHNUNGSSTELLE", body(206, "12345671"), 54, kBeaDate, {}},
      {"BBNR-ABRECHNUNGSSTELLE check digit", body(206, "12345678"), 56, kBeaDate, {"DSBE190"}},
      {"BBNR-ABRECHNUNGSSTELLE's blanks", body(206, "12345671 X"), 56, kBeaDate, {"DSBE190"}},
      {"BBNR-BV not the receiver", body(221, "12345671"), 54, kBeaDate, {"DSBE176"}},
      {"BBNR-BV not digits", body(221, "ABC"), 54, kBeaDate, {}},
      {"MITGLIEDSNUMMER blank", bea_dsbe().fill(kBody + 236, 17, ' '), 54, kBeaDate, {"DSBE180"}},
      {"MITGLIEDSNUMMER form", body(236, "X1230017"), 54, kBeaDate, {"DSBE182", "DSBEX22"}},
      {"MITGLIEDSNUMMER check digit", body(236, "123450011"), 54, kBeaDate, {"DSBE184", "DSBEX22"}},
      {"MITGLIEDSNUMMER form from the DASBV", body(236, "X1230017"), 56, kBeaDate, {"DSBE182"}},
      {"ABGERECHNETER-MONAT", body(253, "201713"), 54, kBeaDate, {"DSBE191"}},
      {"ABGERECHNETER-MONAT after the processing month", body(253, "201707"), 54, kBeaDate, {"DSBE192"}},
      {"ABGERECHNETER-MONAT ten years back", body(253, "200706"), 54, kBeaDate, {}},
      {"ABGERECHNETER-MONAT older", body(253, "200705"), 54, kBeaDate, {"DSBE192"}},
      {"VERARBEITUNGSMONAT", body(259, "20170X"), 54, kBeaDate, {"DSBE200"}},
      {"VERARBEITUNGSMONAT no month, nothing compared", body(253, "201712").put(kBody + 259, "201700"), 54,
       kBeaDate, {"DSBE200"}},
      {"VERARBEITUNGSMONAT two months back", body(253, "201703").put(kBody + 259, "201704"), 54, kBeaDate, {}},
      {"VERARBEITUNGSMONAT older", body(253, "201703").put(kBody + 259, "201703"), 54, kBeaDate, {"DSBE204"}},
      {"VERARBEITUNGSMONAT next month", body(259, "201707"), 54, kBeaDate, {}},
      {"VERARBEITUNGSMONAT later", body(259, "201708"), 54, kBeaDate, {"DSBE202"}},
      {"MELDEVORGANG", body(265, "X"), 54, kBeaDate, {"DSBE210"}},
      {"VORZEICHEN-SV-TAGE", body(266, "*"), 54, kBeaDate, {"DSBE220"}},
      {"VORZEICHEN-SV-TAGE minus", body(266, "-"), 54, kBeaDate, {"DSBE222"}},
      {"SV-TAGE 32", body(267, "32"), 54, kBeaDate, {"DSBE230"}},
      {"VORZEICHEN-LGA minus with G", body(269, "-"), 54, kBeaDate, {"DSBE242"}},
      {"VORZEICHEN-LGA minus with K", body(269, "-").put(kBody + 265, "K"), 54, kBeaDate, {}},
      {"VORZEICHEN-LGA", body(269, "*"), 54, kBeaDate, {"DSBE240"}},
      {"LGA not numeric counts as 0", body(270, "0035000X"), 54, kBeaDate, {"DSBE250", "DSBE296"}},
      {"LGA-FIKTIV", body(278, "2"), 54, kBeaDate, {"DSBE252"}},
      {"VORZEICHEN-EGA", body(279, "*"), 54, kBeaDate, {"DSBE260"}},
      {"VORZEICHEN-EGA minus", body(279, "-"), 54, kBeaDate, {"DSBE262"}},
      {"EGA", body(280, "00035000X"), 54, kBeaDate, {"DSBE270"}},
      {"VORZEICHEN-EGAB", body(289, "*"), 54, kBeaDate, {"DSBE271"}},
      {"VORZEICHEN-EGAB minus", body(289, "-"), 54, kBeaDate, {"DSBE272"}},
      {"EGAB", body(290, "0000000X"), 54, kBeaDate, {"DSBE273"}},
      {"EGA below EGAB", body(290, "00400000"), 54, kBeaDate, {"DSBE274"}},
      {"EGA below EGAB with K", body(290, "00400000").put(kBody + 265, "K"), 54, kBeaDate, {}},
      {"KENNZ-BEITRAGSZAHLUNG", body(298, "6"), 54, kBeaDate, {"DSBE275"}},
      {"KENNZ-BEITRAGSZAHLUNG 3 without a billing office", body(298, "3"), 54, kBeaDate, {"DSBE276"}},
      {"KENNZ-BEITRAGSZAHLUNG 3 with one", body(298, "3").put(kBody + 206, "12345671"), 54, kBeaDate, {}},
      {"VORZEICHEN-PFLICHTBEITRAG", body(299, "*"), 54, kBeaDate, {"DSBE280"}},
      {"VORZEICHEN-PFLICHTBEITRAG minus", body(299, "-"), 54, kBeaDate, {"DSBE282"}},
      {"PFLICHTBEITRAG", body(300, "0005250X"), 54, kBeaDate, {"DSBE290"}},
      {"MMDBMI", body(308, "N").resize(447).append(bea_dbhb()), 54, kBeaDate, {"DSBE300"}},
      {"MMDBHB", body(309, "X").resize(600), 54, kBeaDate, {"DSBE310"}},
      {"MMDBHB J with KENNZ-BEITRAGSZAHLUNG 0", body(298, "0"), 54, kBeaDate, {"DSBE311"}},
      {"MMDBHB J with KENNZ-BEITRAGSZAHLUNG 0, the DBHB walked",
       body(298, "0").put(600 + 4, "*"), 54, kBeaDate, {"DSBE311", "DBHB010"}},
      {"RESERVE", body(310, "X"), 54, kBeaDate, {"DSBE387"}},
  };
  expect_codes(cases, dsbe_codes);
  // Outside test mode only: the processing month's window.
  EXPECT_EQ(dsbe(bea_dsbe().put(kBody + 253, "201703").put(kBody + 259, "201703"), kBeaDate, 54, TVR_FLAG_TEST)
                .codes,
            Codes());
  // With TVR_FLAG_TEST, a VERARBEITUNGSMONAT two months ahead, refused above as DSBE202, passes.
  EXPECT_EQ(dsbe(bea_dsbe().put(kBody + 259, "201708"), kBeaDate, 54, TVR_FLAG_TEST).codes, Codes());
}

// PFLICHTBEITRAG with MELDEVORGANG "G" by processing date: from 20130101 a
// contribution needs EGAB, or days with LGA, or no days with LGA and
// LGA-FIKTIV "1"; from 20110101 to 20121231 EGAB, or days and LGA; a
// contribution of 0 is refused where LGA or EGAB stand (from 20110101 not
// without days and EGAB; from 20100201 always); nothing before.
TEST(BeaDsbe, PflichtbeitragByDate) {
  // SV-TAGE, LGA, LGA-FIKTIV, EGAB and PFLICHTBEITRAG put into a body at `at`.
  const auto amounts = [](Rec rec, int at, const char* days, const char* lga, const char* fiktiv, const char* egab,
                          const char* contribution) {
    // Body offsets: SV-TAGE 267, LGA 270, LGA-FIKTIV 278, EGAB 290 and PFLICHTBEITRAG 300. `at` is
    // 135 for the 447-byte layout and 65 for the older one.
    return rec.put(at + 267, days).put(at + 270, lga).put(at + 278, fiktiv).put(at + 290, egab)
        .put(at + 300, contribution);
  };
  const Rec y17 = bea_dsbe();
  const auto v17 = [&](const char* d, const char* l, const char* f, const char* e, const char* p) {
    return amounts(y17, kBody, d, l, f, e, p);
  };
  // The 2012 and 2010 records keep LGA-FIKTIV at "0". The row that puts "1" at 65+278 shows it
  // changes nothing before 2013.
  const Rec y12 = bea_dsbe_377("20111230", "201111", "201112");
  const auto v12 = [&](const char* d, const char* l, const char* e, const char* p) {
    return amounts(y12, 65, d, l, "0", e, p);
  };
  const Rec y10 = bea_dsbe_377("20100610", "201005", "201006");
  const auto v10 = [&](const char* d, const char* l, const char* e, const char* p) {
    return amounts(y10, 65, d, l, "0", e, p);
  };
  // Processed in January 2010 and checked on 20100115, before 20100201. So a zero contribution
  // with days and LGA is not refused here.
  const Rec y10jan = bea_dsbe_377("20100110", "200912", "201001");
  const std::string d17 = kBeaDate, d12 = "20120101120000", d10 = "20100615120000", d10jan = "20100115120000";
  const std::vector<Case> cases = {
      {"2013: days, LGA", v17("30", "00350000", "0", "00000000", "00052500"), 0, d17, {}},
      {"2013: days, no LGA", v17("30", "00000000", "0", "00000000", "00052500"), 0, d17, {"DSBE296"}},
      {"2013: no days, LGA fictitious", v17("00", "00350000", "1", "00000000", "00052500"), 0, d17, {}},
      {"2013: no days, LGA not fictitious", v17("00", "00350000", "0", "00000000", "00052500"), 0, d17, {"DSBE296"}},
      {"2013: no days, no LGA", v17("00", "00000000", "1", "00000000", "00052500"), 0, d17, {"DSBE296"}},
      {"2013: EGAB", v17("00", "00000000", "0", "00100000", "00052500"), 0, d17, {}},
      {"2013: 0 with LGA and days", v17("30", "00350000", "0", "00000000", "00000000"), 0, d17, {"DSBE295"}},
      {"2013: 0 with LGA, no days", v17("00", "00350000", "0", "00000000", "00000000"), 0, d17, {}},
      {"2013: 0 with EGAB", v17("00", "00000000", "0", "00100000", "00000000"), 0, d17, {"DSBE295"}},
      {"2013: 0 with K", v17("30", "00350000", "0", "00000000", "00000000").put(kBody + 265, "K"), 0, d17, {}},
      {"2012: 0 without LGA and EGAB", v12("30", "00000000", "00000000", "00000000"), 0, d12, {}},
      {"2012: 0 with LGA and days", v12("30", "00350000", "00000000", "00000000"), 0, d12, {"DSBE295"}},
      {"2012: no days", v12("00", "00350000", "00000000", "00052500"), 0, d12, {"DSBE296"}},
      {"2012: no days, EGAB", v12("00", "00350000", "00100000", "00052500"), 0, d12, {}},
      {"2012: LGA fictitious no rule", v12("00", "00350000", "00000000", "00052500").put(65 + 278, "1"), 0, d12,
       {"DSBE296"}},
      {"2010: 0 with LGA, no days", v10("00", "00350000", "00000000", "00000000"), 0, d10, {"DSBE295"}},
      {"2010: no days", v10("00", "00000000", "00000000", "00052500"), 0, d10, {}},
      {"January 2010: 0 with LGA", amounts(y10jan, 65, "30", "00350000", "0", "00000000", "00000000"), 0, d10jan,
       {}},
  };
  expect_codes(cases, dsbe_codes);
}

// The walk: DBMI and DBHB must stand where announced; DBFE blocks only with
// FEHLER-KENNZ above 0; a DBBF after them moves the walk by its entries.
TEST(BeaDsbe, BlockWalk) {
  // FEHLER-KENNZ "1" and FEHLER-ANZAHL "1" at 65–66 announce one 76-byte DBFE, so a valid returned
  // record is 613 + 76 = 689 bytes.
  const Rec dbfe = Rec(76).put(0, "DBFEDSBE115 NAME-ARBEITGEBER nicht gefuellt");
  const Rec returned = bea_dsbe().put(65, "11");
  // 92 + 72 per entry. With two entries it is 236 bytes, giving 613 + 236 = 849. ANBF '1' behind
  // the DBFE gives 689 + 164 = 853. For the 91-byte DBBF the written length is still 705, the end
  // the block should reach.
  const auto dbbf = [](char anbf, int entries) {
    return Rec(92 + 72 * entries).put(0, "DBBF").put(4, std::string(1, anbf));
  };
  const struct {
    const char* what;
    Rec rec;
    int flags;
    Codes codes;
    int length;
  } cases[] = {
      {"DBMI missing", Rec(bea_dsbe()).resize(447).append(bea_dbhb()), 0, {"DSBE302"}, 447},
      {"DBHB missing", Rec(bea_dsbe()).resize(600), 0, {"DSBE312"}, 600},
      {"a DBMI of 152 bytes, nothing after it", Rec(bea_dsbe()).put(kBody + 309, "N").resize(599), 0,
       {"DBMI910"}, 600},
      {"DBFE without FEHLER-KENNZ", Rec(bea_dsbe()).append(dbfe), 0, {"DSBE910"}, 613},
      {"one DBFE block", Rec(returned).append(dbfe), 0, {}, 689},
      {"the DBFE block missing", Rec(returned), 0, {"DSBE910"}, 613},
      {"DBBF with two entries", Rec(bea_dsbe()).put(67, "J").append(dbbf('2', 2)), 0, {}, 849},
      {"DBBF with two entries, blanks behind", Rec(bea_dsbe()).put(67, "J").append(dbbf('2', 2)).append("  "),
       TVR_FLAG_LONG, {}, 849},
      {"DBBF with two entries, a byte behind", Rec(bea_dsbe()).put(67, "J").append(dbbf('2', 2)).append(" X"),
       TVR_FLAG_LONG, {"DSBE910"}, 849},
      {"DBBF with ANBF 0", Rec(bea_dsbe()).put(67, "J").append(dbbf('0', 0)), 0, {"DBBFX08"}, 705},
      {"DBBF after the DBFE block", Rec(returned).put(67, "J").append(dbfe).append(dbbf('1', 1)), 0, {}, 853},
      {"DBBF missing", Rec(bea_dsbe()).put(67, "J"), 0, {"DSBE910"}, 613},
      {"DBBF of 91 bytes", Rec(bea_dsbe()).put(67, "J").append(dbbf('1', 0)).resize(613 + 91), 0, {"DBBF910"},
       705},
      {"tail", Rec(bea_dsbe()).append(" "), 0, {"DSBE910"}, 613},
      {"tail of blanks", Rec(bea_dsbe()).append("  "), TVR_FLAG_LONG, {}, 613},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Checked as the DASBV's file (56), because MMBF "J" from an employer gives DSBEX09 (see
    // Head447). A tail of blanks passes only with TVR_FLAG_LONG, and a lone blank tail without it
    // gives DSBE910.
    const CheckResult r = dsbe(c.rec, kBeaDate, 56, c.flags);
    EXPECT_EQ(r.codes, c.codes);
    EXPECT_EQ(r.length, c.length);
  }
}

// The ninth error ends the check; the benchmark's record has exactly nine.
TEST(BeaDsbe, NineErrors) {
  // The codes follow the record's order: head, body, DBMI, DBHB. Any tenth fault would go
  // unreported once count reaches 9.
  const CheckResult r = dsbe(bea_dsbe_nine_errors(), kBeaDate);
  EXPECT_EQ(r.count, 9);
  EXPECT_EQ(r.codes, Codes({"DSBE630", "DSBE005", "DSBE117", "DSBE118", "DSBE210", "DSBE230", "DSBE387",
                            "DBMI120", "DBHB010"}));
}

}  // namespace
}  // namespace tvr::testkit

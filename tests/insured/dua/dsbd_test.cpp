// The DSBD establishment data report through its export: the fixed part of
// each version field by field, the announced blocks, the DBFE blocks and the
// tail.
#include "insured/dua/dsbd.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "insured/dua/dsbd_cases.h"
#include "insured/dua/messages.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit::dua_dsbd {
namespace {

// Each of the four valid reports is checked alone under SCOPED_TRACE, so a failure names its row.
// The expected length is the 541-byte fixed part plus the blocks the report announces. For
// example, 749 = 541 + 208 for the DBKA and DBPA rows, and 649 = 541 + 108 for the DBTN row.
TEST(DuaDsbd, ValidReportsOfEachVersionAndProcedure) {
  const struct {
    const char* what;
    Rec rec;
    // Processing date and time, passed to check as its second argument.
    const char* timestamp;
    // Length that check reports back. It counts each block at its full size, not the bytes
    // present, as LengthRulesAndTheAnnouncedBlocks shows.
    int length;
  } cases[] = {
      {"02 BTRAG with DBKA", v2_btrag(), kV2Date, 749},
      {"02 BTRKV with DBTN", v2_btrkv(), kV2Date, 649},
      {"03 BTRAG with DBPA", v3_btrag(), kV3Date, 749},
      {"03 BTRKS", v3_btrks(), kV3Date, 541},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Only the record and the processing stamp are given; sender kind, flags and file header take
    // check's defaults.
    const CheckResult r = check(c.rec, c.timestamp);
    // An empty Codes() demands that not a single code was recorded.
    EXPECT_EQ(r.codes, Codes());
    EXPECT_EQ(r.count, 0);
    // A report with no code must leave the error buffer as it was.
    EXPECT_TRUE(r.buffer_untouched);
    EXPECT_EQ(r.length, c.length);
  }
}

// A version 01 or 02 report of an insurer's procedure with blocks as given,
// created 20171201 so that every version window can be tried.
Rec insurer_report(const char* version, const char* verfahren = "BTRKV", const char* gd = "03") {
  // The stamp written at offset 41 is 20120101 08:00. That is earlier than every processing date
  // these tests pass with this helper, so DSBD084 (stamp after the processing date) cannot mix
  // into a row. Offset 39 takes the two-digit version, and dsbd_v2 also receives the procedure,
  // the GD and two "N" arguments.
  return dsbd_v2(verfahren, gd, "N", "N").put(39, version).put(41, "20120101080000000000");
}

// The rows give each version's window. Version 01 passes through 20180330, 02 from 20180101
// through 20190930, and 03 from 20190701. A 01 or 02 report is therefore valid on 20180115. Each
// boundary is tried on its last accepted day and on the day beyond.
TEST(DuaDsbd, VersionWindowsEndTheCheck) {
  // v3_btrks is restamped so that its creation stamp lies before 20190630, the earliest date tried
  // with it. DSBD062 then stays the only possible code.
  const Rec v3 = v3_btrks().put(41, "20171201080000000000");
  // Case fields in order: name, record, sender kind, processing stamp, expected codes. In the last
  // row the KENNUNG error DSBDv01 is recorded before the version refusal DSBD062, while the "XX"
  // at 61 yields nothing in either of the last two rows.
  const std::vector<Case> cases = {
      {"01 on its last day", insurer_report("01"), 6, "20180330120000", {}},
      {"01 one day later", insurer_report("01"), 6, "20180331120000", {"DSBD062"}},
      {"02 on its first day", insurer_report("02"), 6, "20180101120000", {}},
      {"02 one day earlier", insurer_report("02"), 6, "20171231120000", {"DSBD062"}},
      {"02 on its last day", insurer_report("02"), 6, "20190930120000", {}},
      {"02 one day later", insurer_report("02"), 6, "20191001120000", {"DSBD062"}},
      {"03 one day early", v3, 6, "20190630120000", {"DSBD062"}},
      {"03 on its first day", v3, 6, "20190701120000", {}},
      {"no such version", insurer_report("04"), 6, kV2Date, {"DSBD062"}},
      // A refused version ends the check before the fields behind it.
      {"not numeric", with(insurer_report("0X"), 61, "XX"), 6, kV2Date, {"DSBD060"}},
      {"KENNUNG and version", with(with(insurer_report("00"), 0, "DSBX"), 61, "XX"), 6, kV2Date, {"DSBDv01", "DSBD062"}},
  };
  // run_cases compares each row's recorded codes with its list.
  run_cases(cases);
}

// TVR_FLAG_SHORT lets a record end early and reads the missing bytes as blanks. TVR_FLAG_LONG lets
// blank surplus pass. Without these flags, any length other than the expected one records DSBD910.
TEST(DuaDsbd, LengthRulesAndTheAnnouncedBlocks) {
  // A shortened version 01 record reads RUHEND and the markers behind it as blanks.
  CheckResult r = check(insurer_report("01").resize(306), "20180115120000", 6, TVR_FLAG_SHORT);
  // The blank RUHEND at 307 and the markers at 534 and 535 give DSBD460, DSBD680 and DSBD700, as
  // if those bytes had been sent blank.
  EXPECT_EQ(r.codes, Codes({"DSBD460", "DSBD680", "DSBD700"}));
  // The reported length is the full 541 of the fixed part, not the 306 bytes present.
  EXPECT_EQ(r.length, 541);
  r = check(insurer_report("01").resize(104), "20180115120000", 6, TVR_FLAG_SHORT);
  // At 104 bytes even the flag does not help. Only DSBD910 is recorded and no field behind the end
  // is tested, yet the length again reads 541.
  EXPECT_EQ(r.codes, Codes({"DSBD910"}));
  EXPECT_EQ(r.length, 541);
  // Without the flag, one byte short of 541 already records DSBD910.
  EXPECT_EQ(check(v2_btrkv().resize(540), kV2Date).codes, Codes({"DSBD910"}));
  // Options are set by hand to hand the export a length of -1; run_check calls tvr_dtval_dua_dsbd
  // directly with them.
  Options negative;
  negative.sender_kind = 6;
  negative.timestamp = kV2Date;
  negative.length = -1;
  r = run_check(tvr_dtval_dua_dsbd, v2_btrkv(), negative);
  EXPECT_EQ(r.codes, Codes({"DSBD910"}));
  // A negative length records DSBD910 alone and comes back unchanged as the reported length.
  EXPECT_EQ(r.length, -1);

  // Both blocks announced and 80 bytes behind the fixed part: fewer than the
  // blocks' shortened minimums (5 + 85) is recorded and the walk goes on.
  const Rec both = insurer_report("01").put(534, "JJ");
  // "JJ" at 534 announces both DBKA and DBTN, but only an 80-byte DBKA follows. This records
  // DSBD910 for the record, DBKA910 for the cut block and DSBD932 for the announced DBTN that
  // never comes.
  r = check(Rec(both).append(dbka().resize(80)), "20180115120000");
  EXPECT_EQ(r.codes, Codes({"DSBD910", "DBKA910", "DSBD932"}));
  // 749 = 541 + 208: the cut DBKA is counted at its full length, and the absent DBTN not at all.
  EXPECT_EQ(r.length, 749);
  // 80 bytes that do not start a DBKA record DSBD930 in place of DBKA910 and DSBD932.
  EXPECT_EQ(check(Rec(both).append(Rec(80)), "20180115120000").codes, Codes({"DSBD910", "DSBD930"}));
  // The minimums count whatever the flags: a DBTN of 85 bytes is short
  // without RecordFlags 1 only, and its missing BBNRENTU1 reads as blanks.
  const Rec short_dbtn = insurer_report("02").put(534, "JJ").append(dbka()).append(dbtn().resize(85));
  // The DBTN is cut to 85 bytes, yet the length is 857 = 541 + 208 + 108, so the DBTN counts at
  // its full 108 bytes.
  r = check(short_dbtn, kV2Date);
  // Without TVR_FLAG_SHORT the cut DBTN records DBTN910.
  EXPECT_EQ(r.codes, Codes({"DBTN910"}));
  EXPECT_EQ(r.length, 857);
  r = check(short_dbtn, kV2Date, 6, TVR_FLAG_SHORT);
  // With the flag 85 bytes are enough. The blank BBNRENTU1 then records DBTNv15 instead.
  EXPECT_EQ(r.codes, Codes({"DBTNv15"}));
  EXPECT_EQ(r.length, 857);
  // A DBPA of version 03 needs at least 139 bytes.
  r = check(v3_btrag().resize(541 + 138), kV3Date, 6, TVR_FLAG_SHORT);
  // 541 + 138 bytes leave 138 for the DBPA, one below its minimum, so both the record and the
  // block are short.
  EXPECT_EQ(r.codes, Codes({"DSBD910", "DBPA910"}));
  // One byte more meets the DBPA minimum of 139.
  r = check(v3_btrag().resize(541 + 139), kV3Date, 6, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes());
  // The shortened DBPA still counts in full: 749 = 541 + 208.
  EXPECT_EQ(r.length, 749);

  // Blank surplus only with RecordFlags 2.
  EXPECT_EQ(check(v3_btrks().append("  "), kV3Date).codes, Codes({"DSBD910"}));
  // With TVR_FLAG_LONG the two blanks pass and are not counted, so the length stays 541.
  r = check(v3_btrks().append("  "), kV3Date, 6, TVR_FLAG_LONG);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, 541);
}

// A report with error flags must be followed by its DBFE blocks. Each block here is 76 bytes.
TEST(DuaDsbd, ReturnedReportCarriesItsDbfeBlocks) {
  // A 76-byte DBFE block: the identifier, a seven-character code and its text.
  const Rec dbfe = Rec(76).put(0, "DBFEDSBD020 ABSENDERNUMMER ungueltig");
  // "11" at 61 sets FEHLER-KZ 1 and FEHLER-ANZAHL 1, so exactly one DBFE block is expected, and
  // one follows.
  CheckResult r = check(with(v2_btrkv(), 61, "11").append(dbfe), kV2Date);
  EXPECT_EQ(r.codes, Codes());
  // The DBFE block adds its 76 bytes to the reported length.
  EXPECT_EQ(r.length, 649 + 76);
  // An employer returns nothing; a missing DBFE block ends the check.
  EXPECT_EQ(check(with(v2_btrkv(), 61, "11"), kV2Date, 3).codes, Codes({"DSBDe25", "DSBD910"}));
  // Without the flags the appended DBFE block is surplus and records DSBD910.
  EXPECT_EQ(check(v2_btrkv().append(dbfe), kV2Date).codes, Codes({"DSBD910"}));
}

// The sender at 9 and the receiver at 24 are each an eight-character number with a check digit
// followed by a tail that must be blank. "12345671" passes where "12345678" fails. An unreadable
// number plus a tail records one code, but a number refused by its check digit plus a tail records
// two.
TEST(DuaDsbd, HeadRules) {
  // v2_btrag passes with sender kind 6 and kV2Date, so each row's codes come from its single
  // change.
  const Rec r = v2_btrag();
  // Sender kinds 3, 4, 7, 38 and 39 pass, and 8 records DSBD004. An "A" number is read with its
  // own check digit, recording DSBD022 rather than DSBD020.
  const std::vector<Case> cases = {
      {"KENNUNG", with(r, 0, "DSBX"), 6, kV2Date, {"DSBDv01"}},
      {"SenderKind of the employment agency", r, 8, kV2Date, {"DSBD004"}},
      {"employer", r, 3, kV2Date, {}},
      {"KVDEU", r, 4, kV2Date, {}},
      {"KVTRV", r, 7, kV2Date, {}},
      {"RVTKV", r, 38, kV2Date, {}},
      {"RVTBA", r, 39, kV2Date, {}},
      {"VERFAHREN", with(r, 4, "BTRXX"), 6, kV2Date, {"DSBDv05"}},
      {"sender unreadable", with(r, 9, "1234567X"), 6, kV2Date, {"DSBD020"}},
      {"sender unreadable, tail not blank: one code", with(r, 9, "1234567X0000000"), 6, kV2Date, {"DSBD020"}},
      {"sender check digit", with(r, 9, "12345678"), 6, kV2Date, {"DSBD020"}},
      {"sender prefix refused in mode 2", with(r, 9, "10000001"), 6, kV2Date, {"DSBD020"}},
      {"sender A number with a wrong check digit", with(r, 9, "A1234567"), 6, kV2Date, {"DSBD022"}},
      {"sender A number", with(r, 9, "A1234564"), 6, kV2Date, {}},
      {"sender refused and tail", with(r, 9, "123456780000000"), 6, kV2Date, {"DSBD020", "DSBD020"}},
      {"receiver unreadable", with(r, 24, "6666777X"), 6, kV2Date, {"DSBD040"}},
      {"receiver check digit", with(r, 24, "66667778"), 6, kV2Date, {"DSBD040"}},
      {"receiver A number with a wrong check digit", with(r, 24, "A1234567"), 6, kV2Date, {"DSBD042"}},
      {"receiver tail", with(r, 32, "1"), 6, kV2Date, {"DSBD040"}},
  };
  // run_cases compares each row's recorded codes with its list.
  run_cases(cases);
  // Before 20180101 an "A" number is no A number.
  EXPECT_EQ(check(with(insurer_report("01"), 9, "A1234564"), "20171231120000").codes, Codes({"DSBD020"}));
}

// check's fifth argument is a file header whose bytes 5 to 19 are compared with the record's
// 15-byte sender at 9. A mismatch records DSBDv10.
TEST(DuaDsbd, SenderAgainstTheFileHeader) {
  // A 49-byte header of blanks, so only the sender bytes carry a value.
  std::string summary(49, ' ');
  summary.replace(5, 15, "12345671       ");
  // The header's "12345671" and seven blanks equal the sender of v2_btrag, so nothing is recorded.
  EXPECT_EQ(check(v2_btrag(), kV2Date, 6, 0, summary.c_str()).codes, Codes());
  // All 15 bytes count.
  EXPECT_EQ(check(with(v2_btrag(), 23, "0"), kV2Date, 6, 0, summary.c_str()).codes,
            Codes({"DSBDv10", "DSBD020"}));
  // The header's first eight bytes become 66667777 while the record's own sender stays valid, so
  // only the comparison fails.
  summary.replace(5, 8, "66667777");
  EXPECT_EQ(check(v2_btrag(), kV2Date, 6, 0, summary.c_str()).codes, Codes({"DSBDv10"}));
  // An unreadable number is not compared.
  EXPECT_EQ(check(with(v2_btrag(), 9, "1234567X"), kV2Date, 6, 0, summary.c_str()).codes, Codes({"DSBD020"}));
}

// The creation stamp fills 20 bytes from 41: the date, then the time from 49, then digits up to
// 60. A letter anywhere in it records DSBD080. FEHLER-KZ sits at 61 and FEHLER-ANZAHL at 62. A
// stamp later on the processing day passes, but the next day records DSBD084. A wrong date and a
// wrong time each record their own code.
TEST(DuaDsbd, CreationStampAndErrorFlags) {
  // v2_btrkv passes with sender kind 6 and kV2Date, so each row's codes come from its single
  // change.
  const Rec r = v2_btrkv();
  const std::vector<Case> cases = {
      {"stamp not numeric", with(r, 60, "X"), 6, kV2Date, {"DSBD080"}},
      {"stamp date invalid", with(r, 41, "20190231"), 6, kV2Date, {"DSBD082"}},
      {"stamp after the processing date", with(r, 41, "20190616"), 6, kV2Date, {"DSBD084"}},
      {"stamp time invalid", with(r, 49, "250000"), 6, kV2Date, {"DSBD086"}},
      {"date and time invalid", with(r, 41, "2019023125"), 6, kV2Date, {"DSBD082", "DSBD086"}},
      {"later on the processing day passes", with(r, 41, "20190615235959"), 6, kV2Date, {}},
      {"FEHLER-KZ not a digit", with(r, 61, "X"), 6, kV2Date, {"DSBD100"}},
      {"FEHLER-KZ 2", with(r, 61, "2"), 6, kV2Date, {"DSBD102", "DSBDv30"}},
      {"FEHLER-KZ 1 without a count", with(r, 61, "1"), 6, kV2Date, {"DSBDv30"}},
      {"FEHLER-ANZAHL not a digit", with(r, 62, "X"), 6, kV2Date, {"DSBD120"}},
      {"FEHLER-ANZAHL without FEHLER-KZ", with(r, 62, "1"), 6, kV2Date, {"DSBD122"}},
  };
  // FEHLER-KZ 2 records both DSBD102 and DSBDv30. FEHLER-KZ 1 without a count, or a count without
  // FEHLER-KZ, records one code.
  run_cases(cases);
}

// BETRIEBSNUMMER at 63 follows the sender rule, but a refused number with a tail records one code,
// while BBNRAS at 89 records two. Version 03 adds an event date at 78. BTRAG refuses zeros there
// and BTRKS refuses a date, and a byte at 86 behind it records DSBD160.
TEST(DuaDsbd, EstablishmentNumbersAndEventDate) {
  const Rec r = v2_btrkv();
  const Rec ks = v3_btrks();
  const Rec ag = v3_btrag();
  const std::vector<Case> cases = {
      {"BETRIEBSNUMMER check digit", with(r, 63, "12345678"), 6, kV2Date, {"DSBD140"}},
      {"BETRIEBSNUMMER blank", with(r, 63, "        "), 6, kV2Date, {"DSBD140"}},
      {"BETRIEBSNUMMER refused and tail: one code", with(r, 63, "123456780000000"), 6, kV2Date, {"DSBD140"}},
      {"reserve before BBNRAS", with(r, 88, "X"), 6, kV2Date, {"DSBD160"}},
      {"BBNRAS", with(r, 89, "12345671"), 6, kV2Date, {}},
      {"BBNRAS check digit", with(r, 89, "12345678"), 6, kV2Date, {"DSBD180"}},
      {"BBNRAS tail alone", with(r, 103, "X"), 6, kV2Date, {"DSBD180"}},
      {"BBNRAS refused and tail", with(r, 89, "123456780000000"), 6, kV2Date, {"DSBD180", "DSBD180"}},
      {"event date invalid", with(ag, 78, "20190231"), 6, kV3Date, {"DSBD150"}},
      {"event date not numeric", with(ag, 78, "2019070X"), 6, kV3Date, {"DSBD150"}},
      {"zeros under BTRAG", with(ag, 78, "00000000"), 6, kV3Date, {"DSBD152"}},
      {"a date under BTRKS", with(ks, 78, "20190701"), 6, kV3Date, {"DSBD154"}},
      {"reserve behind the event date", with(ks, 86, "X"), 6, kV3Date, {"DSBD160"}},
  };
  // run_cases compares each row's recorded codes with its list.
  run_cases(cases);
}

// A version 02 report for the GD rules: BTRKS with GD 02 names its WUKL.
Rec gd_report(const char* verfahren, const char* gd, const char* version = "02") {
  // The arguments go to insurer_report in the order version, procedure, GD.
  Rec r = insurer_report(version, verfahren, gd);
  // BTRKS with GD 02 needs a WUKL at 106 (DSBD224 without it), so five digits are supplied.
  if (std::string_view(verfahren) == "BTRKS" && std::string_view(gd) == "02") r.put(106, "12345");
  // BTRAG needs PROD-ID at 519 and MOD-ID at 526 (DSBD660_Feld and DSBD670 without them), so both
  // are filled.
  if (std::string_view(verfahren) == "BTRAG") r.put(519, "ABC1234MOD12345");
  // Version 01 keeps 519 to 533 as reserve. This line blanks what the BTRAG line wrote, so it must
  // run after it.
  if (std::string_view(version) == "01") r.put(519, "               ");
  return r;
}

// From 20120601, GD 01 and 02 pass only under BTRKS, and 03 only under BTRKV. A GD of 03 under
// BTRKS records DSBD204 as well as DSBD208. GD 11 and 18 are refused under BTRKS but 18 passes
// under BTRAG. GD 00, 10 and 19 fall outside the list.
TEST(DuaDsbd, GdOfVersions01And02) {
  // The old-rule rows pair this date with version 01 reports. The last row tries 20120601 and the
  // same report passes.
  constexpr const char* kOld = "20120531120000";  // before the GD list grew
  const std::vector<Case> cases = {
      {"01 under BTRAG", gd_report("BTRAG", "01"), 6, kV2Date, {"DSBD206"}},
      {"02 under BTRKV", gd_report("BTRKV", "02"), 6, kV2Date, {"DSBD206"}},
      {"01 under BTRRV", gd_report("BTRRV", "01"), 6, kV2Date, {"DSBD206"}},
      {"01 under BTRKS", gd_report("BTRKS", "01"), 6, kV2Date, {}},
      {"02 under BTRKS", gd_report("BTRKS", "02"), 6, kV2Date, {}},
      {"03 under BTRKV", gd_report("BTRKV", "03"), 6, kV2Date, {}},
      {"03 under BTRKS", gd_report("BTRKS", "03"), 6, kV2Date, {"DSBD204", "DSBD208"}},
      {"03 under BTRAG", gd_report("BTRAG", "03"), 6, kV2Date, {"DSBD208"}},
      {"03 under BTRRV", gd_report("BTRRV", "03"), 6, kV2Date, {"DSBD208"}},
      {"11 under BTRKS", gd_report("BTRKS", "11"), 6, kV2Date, {"DSBD204"}},
      {"18 under BTRKS", gd_report("BTRKS", "18"), 6, kV2Date, {"DSBD204"}},
      {"18 under BTRAG", gd_report("BTRAG", "18"), 6, kV2Date, {}},
      {"19", gd_report("BTRKV", "19"), 6, kV2Date, {"DSBD202"}},
      {"10", gd_report("BTRAG", "10"), 6, kV2Date, {"DSBD202"}},
      {"00", gd_report("BTRAG", "00"), 6, kV2Date, {"DSBD202"}},
      {"not numeric", gd_report("BTRKV", "0X"), 6, kV2Date, {"DSBD200"}},
      // A GD that is not two digits counts as 0 for WUKL.
      {"not numeric under BTRKS with WUKL",
       with(gd_report("BTRKS", "  "), 106, "12345"),
       6,
       kV2Date,
       {"DSBD200", "DSBD222"}},
      {"old rules: 03", gd_report("BTRKV", "03", "01"), 6, kOld, {"DSBD202"}},
      {"old rules: 02 outside BTRKS", gd_report("BTRAG", "02", "01"), 6, kOld, {"DSBD204"}},
      {"old rules: 02 under BTRKS", gd_report("BTRKS", "02", "01"), 6, kOld, {}},
      {"old rules: 01 under BTRAG", gd_report("BTRAG", "01", "01"), 6, kOld, {}},
      {"old rules: 11", gd_report("BTRAG", "11", "01"), 6, kOld, {"DSBD202"}},
      {"new rules from 20120601", gd_report("BTRAG", "11", "01"), 6, "20120601120000", {}},
  };
  // run_cases compares each row's recorded codes with its list.
  run_cases(cases);
}

// Version 03 keeps the GD at 104. BTRKS needs 01, BTRAG 00, and BTRKV 00 or 03, while BTRRV
// refuses 03. A non-numeric GD records DSBD200_GD and is then judged by its procedure's rule as
// well. A WUKL with GD 01 passes in version 03 but records DSBD222 in version 02.
TEST(DuaDsbd, GdOfVersion03AndWukl) {
  const Rec ks = v3_btrks();
  const Rec ag = v3_btrag();
  // A BTRKV version 03 report with GD 03, which passes unchanged in the BTRKV 03 row.
  const Rec kv = dsbd_v3("BTRKV", "20190701", "03", "     ", " ", "N", "N");
  const std::vector<Case> cases = {
      {"BTRKS 01", with(ks, 104, "01"), 6, kV3Date, {}},
      {"BTRKS 03: no GD-03 rule of version 02", with(ks, 104, "03"), 6, kV3Date, {"DSBD204"}},
      {"BTRKS blank", with(ks, 104, "  "), 6, kV3Date, {"DSBD204"}},
      {"BTRKS not numeric", with(ks, 104, "1X"), 6, kV3Date, {"DSBD200_GD", "DSBD204"}},
      {"BTRAG 00", with(ag, 104, "00"), 6, kV3Date, {}},
      {"BTRAG 01", with(ag, 104, "01"), 6, kV3Date, {"DSBD206"}},
      {"BTRAG not numeric", with(ag, 104, "X "), 6, kV3Date, {"DSBD200_GD", "DSBD206"}},
      {"BTRRV 03", with(with(kv, 4, "BTRRV"), 104, "03"), 6, kV3Date, {"DSBD206"}},
      {"BTRKV 03", kv, 6, kV3Date, {}},
      {"BTRKV 00", with(kv, 104, "00"), 6, kV3Date, {}},
      {"BTRKV 02", with(kv, 104, "02"), 6, kV3Date, {"DSBD208_GD"}},
      {"BTRKV not numeric", with(kv, 104, "0X"), 6, kV3Date, {"DSBD200_GD", "DSBD208_GD"}},
      {"no procedure: no GD rule", with(with(kv, 4, "BTRXX"), 104, "05"), 6, kV3Date, {"DSBDv05"}},
      {"WUKL under BTRAG", with(v2_btrag(), 106, "12345"), 6, kV2Date, {"DSBD220"}},
      {"WUKL under BTRKS with GD 01", with(gd_report("BTRKS", "01"), 106, "12345"), 6, kV2Date, {"DSBD222"}},
      {"WUKL missing under BTRKS with GD 02", with(gd_report("BTRKS", "02"), 106, "     "), 6, kV2Date, {"DSBD224"}},
      {"version 03: WUKL with GD 01", with(with(ks, 104, "01"), 106, "12345"), 6, kV3Date, {}},
  };
  // run_cases compares each row's recorded codes with its list.
  run_cases(cases);
}

// Fields: name at 111, PLZ at 201, ORT at 211, STRASSE at 245, HNR at 278 and PLZPO at 287. Both
// versions refuse a blank name. Version 03 also refuses a leading blank in NAMEBB1 and a blank
// STRBB. A PLZ may be blank but must otherwise be five digits not starting with 00. Version 03
// refuses any byte in the PLZPO range and at 306.
TEST(DuaDsbd, NameAndAddress) {
  const Rec r = v2_btrag();
  const Rec v3 = v3_btrks();
  const std::vector<Case> cases = {
      {"name blank", with(r, 111, "               "), 6, kV2Date, {"DSBD240"}},
      {"name after a blank", with(r, 111, " Muster"), 6, kV2Date, {}},
      {"NAMEBB1 blank", with(v3, 111, "               "), 6, kV3Date, {"DSBD240_NAMEBB1", "DSBD242"}},
      {"NAMEBB1 after a blank", with(v3, 111, " Muster"), 6, kV3Date, {"DSBD242"}},
      {"PLZ blank passes", with(r, 201, "     "), 6, kV2Date, {}},
      {"PLZ of 00", with(r, 201, "00115"), 6, kV2Date, {"DSBD300"}},
      {"PLZ of four digits", with(r, 201, "1011 "), 6, kV2Date, {"DSBD300"}},
      {"ORT blank", with(r, 211, "      "), 6, kV2Date, {"DSBD320"}},
      {"ORT doubled hyphen", with(r, 211, "Berlin--Mitte"), 6, kV2Date, {"DSBD322"}},
      {"ORT three equal letters", with(r, 211, "AAAchen"), 6, kV2Date, {"DSBD324"}},
      {"ORT begins with a digit", with(r, 211, "1Berlin"), 6, kV2Date, {"DSBD326"}},
      {"ORT of one letter", with(r, 211, "B     "), 6, kV2Date, {"DSBD328"}},
      {"ORT with a refused character", with(r, 211, "Ber#lin"), 6, kV2Date, {"DSBD330"}},
      {"ORT dot after a blank", with(r, 211, "Berlin .Mitte"), 6, kV2Date, {"DSBD332"}},
      {"ORT ends in a hyphen", with(r, 211, "Berlin-"), 6, kV2Date, {"DSBD334"}},
      {"STRASSE blank in 02 passes", with(r, 245, "            "), 6, kV2Date, {}},
      {"STRBB blank", with(v3, 245, "            "), 6, kV3Date, {"DSBD358"}},
      {"STRASSE one small letter", with(r, 245, "a           "), 6, kV2Date, {"DSBD366"}},
      {"STRASSE doubled hyphen", with(r, 245, "Haupt--strasse"), 6, kV2Date, {"DSBD360"}},
      {"STRASSE three equal letters", with(r, 245, "AAAstrasse  "), 6, kV2Date, {"DSBD362"}},
      {"STRASSE refused character", with(r, 245, "Haupt#strasse"), 6, kV2Date, {"DSBD364"}},
      {"STRASSE first character", with(r, 245, "(Hauptstrasse)"), 6, kV2Date, {"DSBD368"}},
      {"STRASSE last character", with(r, 245, "Hauptstrasse,"), 6, kV2Date, {"DSBD376"}},
      {"STRASSE after leading digits", with(r, 245, "12,Strasse"), 6, kV2Date, {"DSBD370"}},
      {"STRASSE before digits", with(r, 245, "Strasse/12"), 6, kV2Date, {"DSBD372"}},
      {"STRASSE dot after a blank", with(r, 245, "Haupt .strasse"), 6, kV2Date, {"DSBD374"}},
      {"HNR doubled hyphen", with(r, 278, "1--2"), 6, kV2Date, {"DSBD400"}},
      {"HNR refused character", with(r, 278, "1#2"), 6, kV2Date, {"DSBD402"}},
      {"HNR first character", with(r, 278, "-12"), 6, kV2Date, {"DSBD404"}},
      {"HNR last character", with(r, 278, "12-"), 6, kV2Date, {"DSBD404"}},
      {"PLZPO", with(r, 287, "10117"), 6, kV2Date, {}},
      {"PLZPO of 00", with(r, 287, "00117"), 6, kV2Date, {"DSBD420"}},
      {"version 03: bytes of PLZPO", with(v3, 287, "10117"), 6, kV3Date, {"DSBD410"}},
      {"version 03: bytes behind them", with(v3, 306, "X"), 6, kV3Date, {"DSBD430"}},
  };
  // run_cases compares each row's recorded codes with its list.
  run_cases(cases);
}

// Byte 307 is RUHEND in version 02 and KENNZEND in version 03. Of the values tried, version 02
// accepts only R. Version 03 accepts A under BTRKS, B under BTRAG and a blank under BTRKV.
TEST(DuaDsbd, DormantMarkAndEndOfEstablishment) {
  const Rec r = v2_btrag();
  const Rec ks = v3_btrks();
  const Rec ag = v3_btrag();
  const std::vector<Case> cases = {
      {"RUHEND R", with(r, 307, "R"), 6, kV2Date, {}},
      {"RUHEND blank", with(r, 307, " "), 6, kV2Date, {"DSBD460"}},
      {"RUHEND B", with(r, 307, "B"), 6, kV2Date, {"DSBD460"}},
      {"KENNZEND X", with(ks, 307, "X"), 6, kV3Date, {"DSBD460_KENNZEND"}},
      // The two rules stand as they are, whatever their texts say.
      {"BTRKS KENNZEND A", with(ks, 307, "A"), 6, kV3Date, {}},
      {"BTRKS KENNZEND blank", with(ks, 307, " "), 6, kV3Date, {"DSBD462"}},
      {"BTRAG KENNZEND B", with(ag, 307, "B"), 6, kV3Date, {}},
      {"BTRAG KENNZEND A", with(ag, 307, "A"), 6, kV3Date, {"DSBD464"}},
      {"BTRKV KENNZEND blank", dsbd_v3("BTRKV", "20190701", "03", "     ", " ", "N", "N"), 6, kV3Date, {}},
  };
  // run_cases compares each row's recorded codes with its list.
  run_cases(cases);
}

// Fields: BBNRME at 308, ANR-AP at 323, NAME-AP at 324, TEL-AP at 354, FAX-AP at 374, EMAIL-AP at
// 394 and BBNRKK at 504. Version 03 uses 516 to 518 for its KENNZ flags and 534 for MMPA. Version
// 02 does not test the contact fields. PROD-ID and MOD-ID are required under BTRAG and refused
// under BTRKV and BTRKS.
TEST(DuaDsbd, ContactPersonAndTrailingFields) {
  const Rec r = v2_btrag();
  const Rec kv = v2_btrkv();
  const Rec v3 = v3_btrks();
  const std::vector<Case> cases = {
      {"BBNRME", with(r, 308, "12345671"), 6, kV2Date, {}},
      {"BBNRME check digit", with(r, 308, "12345678"), 6, kV2Date, {"DSBD480"}},
      {"BBNRME refused and tail: one code", with(r, 308, "123456780000000"), 6, kV2Date, {"DSBD480"}},
      {"BBNRME tail", with(r, 322, "X"), 6, kV2Date, {"DSBD480"}},
      {"version 03: bytes of BBNRME", with(v3, 316, "X"), 6, kV3Date, {"DSBD480_RESERVE"}},
      {"ANR-AP", with(r, 323, "X"), 6, kV2Date, {"DSBD500"}},
      {"ANR-AP blank", with(r, 323, " "), 6, kV2Date, {}},
      {"NAME-AP blank", with(v3, 324, "            "), 6, kV3Date, {"DSBD510"}},
      {"TEL-AP blank", with(v3, 354, "           "), 6, kV3Date, {"DSBD520"}},
      {"TEL-AP with a letter", with(v3, 354, "030 CALL"), 6, kV3Date, {"DSBD522"}},
      {"FAX-AP blank passes", with(v3, 374, "           "), 6, kV3Date, {}},
      {"FAX-AP with a letter", with(v3, 374, "030 FAX"), 6, kV3Date, {"DSBD530"}},
      {"version 02: contact not tested", with(with(r, 324, "  "), 354, "030 CALL"), 6, kV2Date, {}},
      {"EMAIL-AP blank", with(r, 394, "                  "), 6, kV2Date, {}},
      {"EMAIL-AP without at-sign", with(r, 394, "info.muster-bau.de"), 6, kV2Date, {"DSBD582"}},
      {"EMAIL-AP refused character", with(r, 394, "in fo@muster-bau.de"), 6, kV2Date, {"DSBD580"}},
      {"BBNRKK", with(kv, 504, "12345671"), 6, kV2Date, {}},
      {"BBNRKK check digit", with(kv, 504, "12345678"), 6, kV2Date, {"DSBD640"}},
      {"BBNRKK tail", with(kv, 518, "X"), 6, kV2Date, {"DSBD640"}},
      {"KENNZNAME", with(v3, 516, "X"), 6, kV3Date, {"DSBD600"}},
      {"KENNZANSCHRIFT", with(v3, 517, " "), 6, kV3Date, {"DSBD610"}},
      {"KENNZANSPRECH", with(v3, 518, "j"), 6, kV3Date, {"DSBD620"}},
      {"version 01: reserve", with(insurer_report("01"), 533, "X"), 6, "20180115120000", {"DSBD660"}},
      {"PROD-ID missing under BTRAG", with(r, 519, "       "), 6, kV2Date, {"DSBD660_Feld"}},
      {"MOD-ID missing under BTRAG", with(r, 526, "        "), 6, kV2Date, {"DSBD670"}},
      {"both missing under BTRAG", with(r, 519, "               "), 6, kV2Date, {"DSBD660_Feld", "DSBD670"}},
      {"PROD-ID under BTRKV", with(kv, 519, "ABC1234"), 6, kV2Date, {"DSBD665"}},
      {"MOD-ID under BTRKV", with(kv, 526, "MOD12345"), 6, kV2Date, {"DSBD675"}},
      {"version 03: PROD-ID under BTRKS", with(v3, 519, "ABC1234"), 6, kV3Date, {"DSBD665"}},
      {"no procedure: no product rule",
       with(with(v3, 4, "BTRXX"), 519, "ABC1234MOD12345"),
       6,
       kV3Date,
       {"DSBDv05"}},
      // Without a procedure GD 03 and DBTN are refused all the same.
      {"no procedure in version 02",
       with(with(kv, 4, "BTRXX"), 519, "ABC1234MOD12345"),
       6,
       kV2Date,
       {"DSBDv05", "DSBD208", "DSBD702"}},
      {"MMKA", with(kv, 534, "X"), 6, kV2Date, {"DSBD680"}},
      {"MMPA", with(v3, 534, "X"), 6, kV3Date, {"DSBD680_MMPA"}},
      {"MMTN", with(v3, 535, "X"), 6, kV3Date, {"DSBD700"}},
      // DBTN belongs to BTRKV and BTRRV.
      {"MMTN J under BTRAG", with(r, 535, "J"), 6, kV2Date, {"DSBD702", "DSBD932"}},
      {"MMTN J under BTRRV", with(with(kv, 4, "BTRRV"), 104, "11"), 6, kV2Date, {}},
      {"reserve at the end", with(r, 540, "X"), 6, kV2Date, {"DSBD720"}},
  };
  // In the "MMTN J under BTRRV" row, the GD becomes 11 so that the BTRRV report passes its GD rule
  // while keeping the DBTN of v2_btrkv.
  run_cases(cases);
}

// A 324-byte record ends before NAME-AP: its ANR-AP is not tested.
TEST(DuaDsbd, SalutationOnlyWhenTheRecordReachesPastIt) {
  // The X at 323 is ANR-AP, which is the last byte of a 324-byte record.
  const Rec r = with(v2_btrkv(), 323, "X");
  const CheckResult at324 = check(Rec(r).resize(324), kV2Date, 6, TVR_FLAG_SHORT);
  // The markers at 534 and 535 lie past the end, read as blanks, and record DSBD680 and DSBD700 in
  // both runs.
  EXPECT_EQ(at324.codes, Codes({"DSBD680", "DSBD700"}));
  const CheckResult at325 = check(Rec(r).resize(325), kV2Date, 6, TVR_FLAG_SHORT);
  // With one byte more the record reaches NAME-AP, so the X in ANR-AP is tested and records
  // DSBD500.
  EXPECT_EQ(at325.codes, Codes({"DSBD500", "DSBD680", "DSBD700"}));
}

// Sender kind 8 and the puts place twelve faults in field order. The order runs KENNUNG, kind,
// VERFAHREN, sender, receiver, stamp, FEHLER-KZ and FEHLER-ANZAHL (both from "XX" at 61),
// BETRIEBSNUMMER, the reserve at 88, BBNRAS and GD. The ninth code, DSBD140, ends the check.
TEST(DuaDsbd, NinthErrorEndsTheCheck) {
  Rec r = v2_btrag();
  r.put(0, "DSBX").put(4, "BTRXX").put(9, "12345678").put(24, "66667778").put(41, "X").put(61, "XX");
  r.put(63, "12345678").put(88, "X").put(89, "12345678").put(104, "XX");
  const CheckResult res = check(r, kV2Date, 8);
  // Twelve faults are placed, but the count stops at nine.
  EXPECT_EQ(res.count, 9);
  EXPECT_EQ(res.codes, Codes({"DSBDv01", "DSBD004", "DSBDv05", "DSBD020", "DSBD040", "DSBD080", "DSBD100",
                              "DSBD120", "DSBD140"}));
}

}  // namespace
}  // namespace tvr::testkit::dua_dsbd

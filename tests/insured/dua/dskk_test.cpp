// The DSKK record through its export: the fixed part field by field, the
// chain of its blocks, the person blocks, the DBFE blocks and the tail.
#include "insured/dua/dskk.h"

#include <gtest/gtest.h>

#include "insured/dua/dskk_cases.h"
#include "insured/dua/dsme_records.h"
#include "insured/dua/messages.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit::dua_dskk {
namespace {

// Each valid record must leave no codes, a count of 0 and the buffer untouched. Its reported
// length is the sum of its parts: 799 bytes for both version 01 records and 432 for version 02.
TEST(DuaDskk, ValidRecords) {
  const struct {
    const char* what;
    Rec rec;
    const char* timestamp;
    // The length the check must report, in bytes.
    int length;
  } cases[] = {
      {"version 01, all seven blocks", dskk_v01(), kDate, 190 + 22 + 22 + 95 + 95 + 125 + 117 + 133},
      {"version 02, DBMM, DBBG, DBNA", dskk_v02(), kDate, 190 + 22 + 95 + 125},
      {"version 01 before 20121201", dskk_v01_old(), kOldDate, 190 + 22 + 22 + 95 + 95 + 125 + 117 + 133},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each record is checked at its own processing date, with SenderKind 4 and no flags.
    const CheckResult r = check(c.rec, c.timestamp);
    EXPECT_EQ(r.codes, Codes());
    EXPECT_EQ(r.count, 0);
    EXPECT_TRUE(r.buffer_untouched);
    EXPECT_EQ(r.length, c.length);
  }
}

// A fixed part given shorter is still reported as 190 bytes, and a negative length is handed back
// unchanged.
TEST(DuaDskk, LengthRules) {
  // A shortened record carries no blocks: a set mark is the length error.
  CheckResult r = check(dskk_fixed("01", "NNNNJNN").resize(180), kDate, kKvdeu, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSKK910"}));
  EXPECT_EQ(r.length, 190);
  // With all marks "N" the check ends after the fixed part, without a length error.
  r = check(dskk_fixed("01", "NNNNNNN").resize(180), kDate, kKvdeu, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSKK220"}));
  EXPECT_EQ(r.length, 190);
  // With TVR_FLAG_SHORT, 177 bytes still pass; 176 is one too few. Without the flag, 189 already
  // fails.
  EXPECT_EQ(check(dskk_fixed("01", "NNNNNNN").resize(177), kDate, kKvdeu, TVR_FLAG_SHORT).codes,
            Codes({"DSKK220"}));
  EXPECT_EQ(check(dskk_fixed("01", "NNNNNNN").resize(176), kDate, kKvdeu, TVR_FLAG_SHORT).codes,
            Codes({"DSKK910"}));
  EXPECT_EQ(check(dskk_v02().resize(189)).codes, Codes({"DSKK910"}));
  Options negative = opts(kKvdeu);
  negative.length = -1;
  r = run_check(tvr_dtval_dua_dskk, dskk_v02(), negative);
  EXPECT_EQ(r.codes, Codes({"DSKK910"}));
  EXPECT_EQ(r.length, -1);

  // A cut last block records its own length error; the length names it whole.
  r = check(dskk_v02().resize(190 + 22 + 95 + 100));
  EXPECT_EQ(r.codes, Codes({"DBNA910"}));
  EXPECT_EQ(r.length, 190 + 22 + 95 + 125);
  // DBGZ may be shortened to 40 bytes with RecordFlags 1; DBMM and DBBG may not.
  const Rec dbgz_last = dskk_fixed("01", "NNJNNNN").append(dbgz().resize(40));
  r = check(dbgz_last, kDate, kKvdeu, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSKK220"}));
  EXPECT_EQ(r.length, 190 + 95);
  EXPECT_EQ(check(dbgz_last).codes, Codes({"DSKK220", "DBGZ910"}));
  // 190 + 39 bytes: one below the 40 that the flag allows, so DBGZ910 returns.
  EXPECT_EQ(check(Rec(dbgz_last).resize(229), kDate, kKvdeu, TVR_FLAG_SHORT).codes,
            Codes({"DSKK220", "DBGZ910"}));
  // DBMM one byte short of 22 and DBBG one short of 95 both fail despite the flag.
  EXPECT_EQ(check(dskk_fixed("01", "JNNNNNN").append(dbmm().resize(21)), kDate, kKvdeu, TVR_FLAG_SHORT).codes,
            Codes({"DSKK220", "DBMM910"}));
  EXPECT_EQ(check(dskk_fixed("01", "NNNJNNN").append(dbbg().resize(94)), kDate, kKvdeu, TVR_FLAG_SHORT).codes,
            Codes({"DSKK220", "DBBG910"}));

  // Blank surplus only with RecordFlags 2.
  EXPECT_EQ(check(dskk_v02().append("   ")).codes, Codes({"DSKK910"}));
  // With TVR_FLAG_LONG the three blanks are accepted and left out of the length, which stays 432.
  // A non-blank byte among them is still surplus.
  r = check(dskk_v02().append("   "), kDate, kKvdeu, TVR_FLAG_LONG);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, 190 + 22 + 95 + 125);
  EXPECT_EQ(check(dskk_v02().append("  X"), kDate, kKvdeu, TVR_FLAG_LONG).codes, Codes({"DSKK910"}));
}

// Writing "11" at 61 sets FEHLER-KZ 1 and FEHLER-ANZAHL 1, so the check expects one 76-byte DBFE
// block behind DBNA. The length grows to 190 + 22 + 95 + 125 + 76 = 508.
TEST(DuaDskk, ReturnedRecordCarriesItsDbfeBlock) {
  const Rec dbfe = Rec(76).put(0, "DBFEDSKK130 BBNR-AG ungueltig");
  CheckResult r = check(with(dskk_v02(), 61, "11").append(dbfe));
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, 190 + 22 + 95 + 125 + 76);
  // SenderKind 6 sends no returned records; the DBFE block is still walked.
  r = check(with(dskk_v02(), 61, "11").append(dbfe), kDate, 6);
  EXPECT_EQ(r.codes, Codes({"DSKKv35"}));
  EXPECT_EQ(r.length, 190 + 22 + 95 + 125 + 76);
  // The count and the blocks must agree both ways: "11" without a DBFE block and a DBFE block
  // without "11" both end in DSKK910.
  EXPECT_EQ(check(with(dskk_v02(), 61, "11")).codes, Codes({"DSKK910"}));
  EXPECT_EQ(check(dskk_v02().append(dbfe)).codes, Codes({"DSKK910"}));
}

// Each case edits the valid version 02 record and lists its codes in recorded order. The sender
// has 15 bytes from 9 up to the receiver at 24. A number refused for its check digit or prefix
// draws one DSKK020 even with a non-blank tail. An A number's own DSKK022 comes before the tail's
// DSKK020, and A numbers are refused before 20180101. Creation is compared with the processing
// date by day only, so 235959 on that day passes.
TEST(DuaDskk, HeadRules) {
  const Rec v02 = dskk_v02();
  const std::vector<Case> cases = {
      {"KENNUNG", with(v02, 0, "DSKX"), kKvdeu, kDate, {"DSKKv01"}},
      {"SenderKind of an employer", v02, 3, kDate, {"DSKK004"}},
      {"SenderKind 0", v02, 0, kDate, {"DSKK004"}},
      {"VERFAHREN", with(v02, 4, "DEUEW"), kKvdeu, kDate, {"DSKKv05"}},
      {"sender unreadable", with(v02, 9, "1234567X"), kKvdeu, kDate, {"DSKK020"}},
      {"sender unreadable, tail not blank: one code", with(v02, 9, "1234567X1234567"), kKvdeu, kDate, {"DSKK020"}},
      {"sender check digit", with(v02, 9, "12345672"), kKvdeu, kDate, {"DSKK020"}},
      {"sender refused, tail not blank: one code", with(v02, 9, "12345672      X"), kKvdeu, kDate, {"DSKK020"}},
      {"sender prefix refused in mode 2", with(v02, 9, "10000001"), kKvdeu, kDate, {"DSKK020"}},
      {"sender A number with a wrong check digit", with(v02, 9, "A1234567"), kKvdeu, kDate, {"DSKK022"}},
      {"sender A number", with(v02, 9, "A1234564"), kKvdeu, kDate, {}},
      {"sender A number refused, tail not blank", with(v02, 9, "A1234567      X"), kKvdeu, kDate, {"DSKK022", "DSKK020"}},
      {"sender A number before 20180101",
       with(v02, 9, "A1234564").put(41, "20171201"),
       kKvdeu,
       "20171215120000",
       {"DSKK020"}},
      {"sender tail", with(v02, 9, "12345671      X"), kKvdeu, kDate, {"DSKK020"}},
      {"receiver unreadable", with(v02, 24, "6666777X"), kKvdeu, kDate, {"DSKK030"}},
      {"receiver check digit", with(v02, 24, "66667778"), kKvdeu, kDate, {"DSKK030"}},
      {"receiver A number with a wrong check digit", with(v02, 24, "A1234567"), kKvdeu, kDate, {"DSKK032"}},
      {"receiver tail", with(v02, 24, "66667777      X"), kKvdeu, kDate, {"DSKK030"}},
      {"errors before the version stay", with(v02, 0, "DSKX").put(39, "0X"), kKvdeu, kDate, {"DSKKv01", "DSKK040"}},
      {"version 03 on 20141231", with(v02, 39, "03").put(41, "20141201"), kKvdeu, "20141231120000", {"DSKK042"}},
      {"version 03 on 20150101", with(v02, 39, "03"), kKvdeu, "20150101120000", {"DSKK042"}},
      {"version 00", with(v02, 39, "00"), kKvdeu, kDate, {"DSKK042"}},
      {"creation not 20 digits", with(v02, 60, "X"), kKvdeu, kDate, {"DSKK050"}},
      {"creation date invalid", with(v02, 41, "20190631"), kKvdeu, kDate, {"DSKK052"}},
      {"creation after the processing date", with(v02, 41, "20190616"), kKvdeu, kDate, {"DSKK054"}},
      {"creation later the same day", with(v02, 41, "20190615235959"), kKvdeu, kDate, {}},
      {"creation time invalid", with(v02, 49, "246000"), kKvdeu, kDate, {"DSKK056"}},
      {"date and time invalid", with(v02, 41, "20190631246000"), kKvdeu, kDate, {"DSKK052", "DSKK056"}},
      {"FEHLER-KZ not a digit", with(v02, 61, "X"), kKvdeu, kDate, {"DSKK060"}},
      {"FEHLER-KZ 2", with(v02, 61, "2"), kKvdeu, kDate, {"DSKK062"}},
      {"FEHLER-ANZAHL not a digit", with(v02, 62, "X"), kKvdeu, kDate, {"DSKK070"}},
      {"FEHLER-ANZAHL without FEHLER-KZ", with(v02, 62, "1"), kKvdeu, kDate, {"DSKK072"}},
      {"FEHLER-KZ 2 counts as 0", with(v02, 61, "21"), kKvdeu, kDate, {"DSKK062", "DSKK072"}},
      {"FEHLER-KZ 1 without FEHLER-ANZAHL", with(v02, 61, "10"), kKvdeu, kDate, {"DSKKv50"}},
  };
  // The table runs with flags 0. FEHLER-KZ 2 is refused and then counts as 0, so FEHLER-ANZAHL 1
  // also draws DSKK072. A refused version keeps the earlier KENNUNG code in front of DSKK040.
  run_cases(cases);
  // The health insurers' and the funds' SenderKinds.
  for (const int kind : {4, 5, 6, 16, 17}) EXPECT_EQ(check(v02, kDate, kind).codes, Codes()) << kind;
}

// The summary is 49 bytes with a sender number at offset 5. Only SenderKind 6, and SenderKind 3
// with an A number up to 20180630, compare it with the header's sender.
TEST(DuaDskk, SenderAgainstTheSummary) {
  std::string summary(49, ' ');
  summary.replace(5, 8, "66667777");
  // The lambda captures summary by reference, so the replace further down changes what the later
  // calls hand over.
  const auto with_summary = [&](const Rec& rec, int kind, const char* timestamp = kDate) {
    Options o = opts(kind, timestamp);
    o.summary = summary.c_str();
    return run_check(tvr_dtval_dua_dskk, rec, o).codes;
  };
  const Rec v02 = dskk_v02();
  // SenderKind 6 names the header's sender; the others are not compared.
  EXPECT_EQ(with_summary(v02, 6), Codes({"DSKKv15"}));
  EXPECT_EQ(with_summary(v02, 4), Codes());
  EXPECT_EQ(with_summary(with(v02, 9, "66667777"), 6), Codes());
  // The blanks behind the number are tested last.
  EXPECT_EQ(with_summary(with(v02, 9, "12345671      X"), 6), Codes({"DSKKv15", "DSKK020"}));
  // A refused number is compared; an unreadable one is not.
  EXPECT_EQ(with_summary(with(v02, 9, "12345672"), 6), Codes({"DSKK020", "DSKKv15"}));
  // The order of codes shows the comparison running after the check-digit test and before the tail
  // test. An unreadable number is not compared.
  EXPECT_EQ(with_summary(with(v02, 9, "1234567X"), 6), Codes({"DSKK020"}));
  // An employer's A number until 20180630 (the SenderKind itself is refused).
  const Rec a_number = with(v02, 9, "A1234564").put(41, "20180601");
  // On 20180630 the A number is compared and differs, giving DSKKv18; one day later it is not
  // compared at all.
  EXPECT_EQ(with_summary(a_number, 3, "20180630120000"), Codes({"DSKK004", "DSKKv18"}));
  EXPECT_EQ(with_summary(a_number, 3, "20180701120000"), Codes({"DSKK004"}));
  // Once the summary names A1234564 the numbers agree, and only the refused SenderKind remains.
  summary.replace(5, 8, "A1234564");
  EXPECT_EQ(with_summary(a_number, 3, "20180630120000"), Codes({"DSKK004"}));
}

// marks01 and marks02 carry only DBNA, so each refused mark draws its own code alone. The DBNA
// cases cut the record to 190 so that the unannounced DBNA block is not reported as surplus. In
// version 01 a blank VSNR needs the DBAN mark J (DSKK242), and a refused DBAN mark counts as N. In
// "marks in field order" the X at 180 draws DSKK250 after the seven mark codes.
TEST(DuaDskk, FixedPartRules) {
  const Rec v01 = dskk_v01();
  const Rec v02 = dskk_v02();
  // Marks alone: only DBNA, so that a refused mark leaves the chain as it is.
  const Rec marks01 = dskk_fixed("01", "NNNNJNN").append(dbna());
  const Rec marks02 = dskk_fixed("02", "NNNNJNN").append(dbna());
  const std::vector<Case> cases = {
      {"VSNR blank", with(v01, 63, "            "), kKvdeu, kDate, {}},
      {"VSNR area not digits", with(v01, 63, "4A150785M513"), kKvdeu, kDate, {"DSKK080", "DSKK090", "DSKK082"}},
      {"VSNR interim area", with(v01, 63, "41150785M513"), kKvdeu, kDate, {"DSKK090", "DSKK084"}},
      {"VSNR area refused", with(v01, 63, "01150785M513"), kKvdeu, kDate, {"DSKK084"}},
      {"VSNR date part", with(v01, 63, "65153385M513"), kKvdeu, kDate, {"DSKK086"}},
      {"VSNR check digit", with(v01, 63, "65150785M514"), kKvdeu, kDate, {"DSKK088"}},
      {"VSNR format", with(v01, 63, "6515078XM513"), kKvdeu, kDate, {"DSKK082"}},
      {"report code not digits", with(v01, 75, "1X"), kKvdeu, kDate, {"DSKK100"}},
      {"report code 20", with(v01, 75, "20"), kKvdeu, kDate, {"DSKK102"}},
      {"version 02 does not read the report code", with(v02, 75, "XX"), kKvdeu, kDate, {}},
      {"BBNR-AG not digits", with(v01, 112, "1234567X"), kKvdeu, kDate, {"DSKK130"}},
      {"BBNR-AG check digit", with(v01, 112, "12345672"), kKvdeu, kDate, {"DSKK130"}},
      {"BBNR-AG blank", with(v01, 112, "        "), kKvdeu, kDate, {"DSKK130"}},
      {"BBNR-AG refused, tail not blank: one code", with(v01, 112, "12345672     X"), kKvdeu, kDate, {"DSKK130"}},
      {"BBNR-AG tail", with(v01, 126, "X"), kKvdeu, kDate, {"DSKK130"}},
      {"BBNR-AS valid", with(v01, 147, "66667777"), kKvdeu, kDate, {}},
      {"BBNR-AS check digit", with(v01, 147, "66667778"), kKvdeu, kDate, {"DSKK150"}},
      {"BBNR-AS tail", with(v01, 161, "X"), kKvdeu, kDate, {"DSKK150"}},
      {"GD not digits", with(v01, 165, "0X"), kKvdeu, kDate, {"DSKK160"}},
      {"GD 04 in version 01", with(v01, 165, "04"), kKvdeu, kDate, {}},
      {"GD 05 in version 01", with(v01, 165, "05"), kKvdeu, kDate, {"DSKK162"}},
      {"GD 00 in version 02", with(v02, 165, "00"), kKvdeu, kDate, {"DSKK162"}},
      {"GD 04 in version 02", with(v02, 165, "04"), kKvdeu, kDate, {"DSKK162"}},
      {"mark DBMM", with(marks01, 170, "X"), kKvdeu, kDate, {"DSKK180"}},
      {"mark DBMS", with(marks01, 171, "X"), kKvdeu, kDate, {"DSKK190"}},
      {"mark DBGZ", with(marks01, 172, "X"), kKvdeu, kDate, {"DSKK200"}},
      {"mark DBBG", with(marks01, 173, "X"), kKvdeu, kDate, {"DSKK210"}},
      {"mark DBNA not J", with(marks01, 174, "N").resize(190), kKvdeu, kDate, {"DSKK220"}},
      {"mark DBGB", with(marks01, 175, "X"), kKvdeu, kDate, {"DSKK230"}},
      {"mark DBAN", with(marks01, 176, "X"), kKvdeu, kDate, {"DSKK240"}},
      {"no DBAN without a VSNR", with(marks01, 63, "            "), kKvdeu, kDate, {"DSKK242"}},
      {"refused DBAN mark counts as N",
       with(marks01, 63, "            ").put(176, "X"),
       kKvdeu,
       kDate,
       {"DSKK240", "DSKK242"}},
      {"RESERVE", with(marks01, 189, "X"), kKvdeu, kDate, {"DSKK250"}},
      {"marks in field order",
       with(marks01, 170, "XXXXXXX").put(180, "X").resize(190),
       kKvdeu,
       kDate,
       {"DSKK180", "DSKK190", "DSKK200", "DSKK210", "DSKK220", "DSKK230", "DSKK240", "DSKK250"}},
      {"version 02: DBMM mark", with(marks02, 170, "X"), kKvdeu, kDate, {"DSKK180"}},
      {"version 02: DBBG mark", with(marks02, 173, "X"), kKvdeu, kDate, {"DSKK210"}},
      {"version 02: DBNA mark", with(marks02, 174, "X").resize(190), kKvdeu, kDate, {"DSKK220"}},
      // Version 02 has only DBMM, DBBG and DBNA: the other marks and the
      // bytes behind the DBNA mark are not read.
      {"version 02: bytes 171, 172, 175-189", with(v02, 171, "JJ").put(175, "JJXXXXXXXXXXXXX"), kKvdeu, kDate, {}},
      {"version 02 without a VSNR", with(v02, 63, "            "), kKvdeu, kDate, {}},
  };
  // GD 04 passes in version 01 but is refused in version 02. Version 02 reads neither the report
  // code nor the marks of blocks it lacks.
  run_cases(cases);
}

// The same "XX" at 75 passes on 20111215 and draws DSKK100 on 20120101.
TEST(DuaDskk, ReportCodeReadFrom2012) {
  // Before the processing date 20120101 version 01 does not read its report code.
  const Rec early = with(dskk_v01_old(), 41, "20111201").put(75, "XX");
  EXPECT_EQ(check(early, "20111215120000").codes, Codes());
  EXPECT_EQ(check(early, "20120101120000").codes, Codes({"DSKK100"}));
}

// For DBGZ, DBMM and DBMS are walked (190 + 22 + 22 = 234). DBBG then stands where DBGZ belongs,
// so DSKK926 is recorded and the walk stops.
TEST(DuaDskk, ChainOfBlocks) {
  // A block announced but not at its place ends the check; the length names
  // the blocks walked so far.
  const struct {
    const char* what;
    Rec rec;
    const char* code;
    int length;
  } missing[] = {
      {"DBMM", dskk_fixed("01", "JJJJJJJ").append(dbmm("DBMS")), "DSKK920", 190},
      {"DBMS", dskk_fixed("01", "JJJJJJJ").append(dbmm()).append(dbgz()), "DSKK925", 212},
      {"DBGZ", dskk_fixed("01", "JJJJJJJ").append(dbmm()).append(dbmm("DBMS")).append(dbbg()), "DSKK926",
       234},
      {"DBBG", dskk_fixed("01", "NNNJJNN").append(dbna()), "DSKK927", 190},
      {"DBNA", dskk_fixed("01", "NNNNJJN").append(dbgb()), "DSKK931", 190},
      {"DBGB", dskk_fixed("01", "NNNNJJJ").append(dbna()).append(dban()), "DSKK932", 315},
      {"DBAN", dskk_fixed("01", "NNNNJNJ").append(dbna()), "DSKK933", 315},
  };
  for (const auto& c : missing) {
    SCOPED_TRACE(c.what);
    const CheckResult r = check(c.rec);
    EXPECT_EQ(r.codes, Codes({c.code}));
    // The DBGB and DBAN cases walk DBNA first (190 + 125 = 315), while the DBBG and DBNA cases
    // fail at the first block and stay at 190.
    EXPECT_EQ(r.length, c.length);
  }
  // A block that the marks do not announce is surplus.
  EXPECT_EQ(check(dskk_fixed("01", "NNNNJNN").append(dbna()).append(dban())).codes, Codes({"DSKK910"}));
}

// DBNA and DBGB are announced, and the offsets used are inside DBGB: GESCHLECHT at 82 and GB-ORT
// at 83. Setting 176 to J adds DBAN, and the codes of the three blocks then arrive in block order.
TEST(DuaDskk, PersonBlocksAsDskkCallsThem) {
  const Rec fixed = dskk_fixed("01", "NNNNJJN");
  // No SASC, no match, no GD: a blank GB-ORT and GESCHLECHT "X" are refused
  // in both versions.
  EXPECT_EQ(check(Rec(fixed).append(dbna()).append(dbgb().put(83, "      "))).codes, Codes({"DBGB128"}));
  EXPECT_EQ(check(Rec(fixed).append(dbna()).append(dbgb().put(82, "X"))).codes, Codes({"DBGB120"}));
  // The person blocks' own rules reach the caller in chain order.
  EXPECT_EQ(check(Rec(fixed)
                      .put(176, "J")
                      .append(dbna().put(4, "          "))
                      .append(dbgb().put(74, "1985071X"))
                      .append(dban().put(7, "1011X")))
                .codes,
            Codes({"DBNA005", "DBGB100", "DBAN020"}));
}

}  // namespace
}  // namespace tvr::testkit::dua_dskk

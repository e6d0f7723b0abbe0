// The DSKK record through its export: the fixed part field by field, the
// blocks DBMM, DBMS, DBGZ and DBBG, the person blocks, the DBFE blocks and the
// tail.
#include "insured/dua/dskk.h"

#include <gtest/gtest.h>

#include "insured/dua/dsme_records.h"
#include "insured/dua/messages.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

constexpr const char* kDate = "20190615120000";
constexpr const char* kOldDate = "20120615120000";  // DBBG's second layout
constexpr int kKvdeu = 4;

// A fixed part of the version from a health insurer (SenderKind 4) with the
// marks as given (DBMM, DBMS, DBGZ, DBBG, DBNA, DBGB, DBAN): VSNR, report
// code 10, BBNR-AG and GD 01.
Rec dskk_fixed(const char* version, const char* marks, const char* created = "20190601080000000000") {
  return Rec(190)
      .put(0, "DSKKDEUEV12345671")
      .put(24, "66667777")
      .put(39, version)
      .put(41, created)
      .put(61, "0065150785M51310")
      .put(112, "12345671")
      .put(165, "01")
      .put(170, marks);
}

// Version 01 with report code 10: periods from 20190101 without an end.
Rec dbmm(const char* id = "DBMM") { return Rec(id).append("N1" "20190101" "00000000"); }
Rec dbgz() {
  return Rec(95).put(0,
                     "DBGZN1"
                     "000100"
                     "000000"
                     "15"
                     "    "
                     "20190101"
                     "00000000");
}
Rec dbbg() {
  return Rec(95).put(0,
                     "DBBGN"
                     "0000100"
                     "0000200"
                     "0000300"
                     "0000400"
                     "0000500"
                     "0000600"
                     "20190101"
                     "00000000"
                     "W"
                     "15");
}
// Version 02: a period with its end; the flags of the six numbers.
Rec dbmm_v02() { return Rec("DBMMN1" "20190101" "20191231"); }
Rec dbbg_v02(const char* flags = "JJJJJJ") {
  return dbbg().put(55, "20191231").put(66, flags);
}
// The layout before 20121201: a digit, three numbers, the period, nine numbers, the area.
Rec dbbg_old() {
  return Rec(95)
      .put(0, "DBBGN1" "000001" "000002" "000003" "20120101" "00000000")
      .fill(40, 54, '0')
      .put(94, "W");
}

Rec dskk_v01() {
  return dskk_fixed("01", "JJJJJJJ")
      .append(dbmm())
      .append(dbmm("DBMS"))
      .append(dbgz())
      .append(dbbg())
      .append(dbna())
      .append(dbgb())
      .append(dban());
}
Rec dskk_v02() { return dskk_fixed("02", "JNNJJNN").append(dbmm_v02()).append(dbbg_v02()).append(dbna()); }
Rec dskk_v01_old() {
  return dskk_fixed("01", "JJJJJJJ", "20120601080000000000")
      .append(Rec("DBMMN1" "20120101" "00000000"))
      .append(Rec("DBMSN1" "20120101" "00000000"))
      .append(dbgz().put(24, "20120101"))
      .append(dbbg_old())
      .append(dbna())
      .append(dbgb())
      .append(dban());
}

Options opts(int kind, const char* timestamp = kDate, int flags = 0) {
  Options o;
  o.sender_kind = kind;
  o.timestamp = timestamp;
  o.flags = flags;
  return o;
}

CheckResult check(const Rec& rec, const char* timestamp = kDate, int kind = kKvdeu, int flags = 0) {
  return run_check(tvr_dtval_dua_dskk, rec, opts(kind, timestamp, flags));
}

Rec with(Rec rec, int offset, const char* text) { return rec.put(offset, text); }

TEST(DuaDskk, ValidRecords) {
  const struct {
    const char* what;
    Rec rec;
    const char* timestamp;
    int length;
  } cases[] = {
      {"version 01, all seven blocks", dskk_v01(), kDate, 190 + 22 + 22 + 95 + 95 + 125 + 117 + 133},
      {"version 02, DBMM, DBBG, DBNA", dskk_v02(), kDate, 190 + 22 + 95 + 125},
      {"version 01 before 20121201", dskk_v01_old(), kOldDate, 190 + 22 + 22 + 95 + 95 + 125 + 117 + 133},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CheckResult r = check(c.rec, c.timestamp);
    EXPECT_EQ(r.codes, Codes());
    EXPECT_EQ(r.count, 0);
    EXPECT_TRUE(r.buffer_untouched);
    EXPECT_EQ(r.length, c.length);
  }
}

struct Case {
  const char* what;
  Rec rec;
  Codes codes;
  const char* timestamp = kDate;
  int kind = kKvdeu;
};

template <std::size_t N>
void run_cases(const Case (&cases)[N]) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(check(c.rec, c.timestamp, c.kind).codes, c.codes);
  }
}

// One of DBMM, DBMS, DBGZ, DBBG (mark 0-3) behind a fixed part that announces
// it and DBNA, with the report code as given; created on 20120101.
Rec one_block(const char* version, int mark, const Rec& block, const char* report_code = "10") {
  char marks[] = "NNNNJNN";
  marks[mark] = 'J';
  return dskk_fixed(version, marks, "20120101080000000000").put(75, report_code).append(block).append(dbna());
}

TEST(DuaDskk, LengthRules) {
  // A shortened record carries no blocks: a set mark is the length error.
  CheckResult r = check(dskk_fixed("01", "NNNNJNN").resize(180), kDate, kKvdeu, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSKK910"}));
  EXPECT_EQ(r.length, 190);
  // With all marks "N" the check ends after the fixed part, without a length error.
  r = check(dskk_fixed("01", "NNNNNNN").resize(180), kDate, kKvdeu, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSKK220"}));
  EXPECT_EQ(r.length, 190);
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
  EXPECT_EQ(check(Rec(dbgz_last).resize(229), kDate, kKvdeu, TVR_FLAG_SHORT).codes, Codes({"DSKK220", "DBGZ910"}));
  EXPECT_EQ(check(dskk_fixed("01", "JNNNNNN").append(dbmm().resize(21)), kDate, kKvdeu, TVR_FLAG_SHORT).codes,
            Codes({"DSKK220", "DBMM910"}));
  EXPECT_EQ(check(dskk_fixed("01", "NNNJNNN").append(dbbg().resize(94)), kDate, kKvdeu, TVR_FLAG_SHORT).codes,
            Codes({"DSKK220", "DBBG910"}));

  // Blank surplus only with RecordFlags 2.
  EXPECT_EQ(check(dskk_v02().append("   ")).codes, Codes({"DSKK910"}));
  r = check(dskk_v02().append("   "), kDate, kKvdeu, TVR_FLAG_LONG);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, 190 + 22 + 95 + 125);
  EXPECT_EQ(check(dskk_v02().append("  X"), kDate, kKvdeu, TVR_FLAG_LONG).codes, Codes({"DSKK910"}));
}

TEST(DuaDskk, ReturnedRecordCarriesItsDbfeBlock) {
  const Rec dbfe = Rec(76).put(0, "DBFEDSKK130 BBNR-AG ungueltig");
  CheckResult r = check(with(dskk_v02(), 61, "11").append(dbfe));
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, 190 + 22 + 95 + 125 + 76);
  // SenderKind 6 sends no returned records; the DBFE block is still walked.
  r = check(with(dskk_v02(), 61, "11").append(dbfe), kDate, 6);
  EXPECT_EQ(r.codes, Codes({"DSKKv35"}));
  EXPECT_EQ(r.length, 190 + 22 + 95 + 125 + 76);
  EXPECT_EQ(check(with(dskk_v02(), 61, "11")).codes, Codes({"DSKK910"}));
  EXPECT_EQ(check(dskk_v02().append(dbfe)).codes, Codes({"DSKK910"}));
}

TEST(DuaDskk, HeadRules) {
  const Rec v02 = dskk_v02();
  const Case cases[] = {
      {"KENNUNG", with(v02, 0, "DSKX"), {"DSKKv01"}},
      {"SenderKind of an employer", v02, {"DSKK004"}, kDate, 3},
      {"SenderKind 0", v02, {"DSKK004"}, kDate, 0},
      {"VERFAHREN", with(v02, 4, "DEUEW"), {"DSKKv05"}},
      {"sender unreadable", with(v02, 9, "1234567X"), {"DSKK020"}},
      {"sender unreadable, tail not blank: one code", with(v02, 9, "1234567X1234567"), {"DSKK020"}},
      {"sender check digit", with(v02, 9, "12345672"), {"DSKK020"}},
      {"sender refused, tail not blank: one code", with(v02, 9, "12345672      X"), {"DSKK020"}},
      {"sender prefix refused in mode 2", with(v02, 9, "10000001"), {"DSKK020"}},
      {"sender A number with a wrong check digit", with(v02, 9, "A1234567"), {"DSKK022"}},
      {"sender A number", with(v02, 9, "A1234564"), {}},
      {"sender A number before 20180101", with(v02, 9, "A1234564").put(41, "20171201"), {"DSKK020"},
       "20171215120000"},
      {"sender tail", with(v02, 9, "12345671      X"), {"DSKK020"}},
      {"receiver unreadable", with(v02, 24, "6666777X"), {"DSKK030"}},
      {"receiver check digit", with(v02, 24, "66667778"), {"DSKK030"}},
      {"receiver A number with a wrong check digit", with(v02, 24, "A1234567"), {"DSKK032"}},
      {"receiver tail", with(v02, 24, "66667777      X"), {"DSKK030"}},
      {"errors before the version stay", with(v02, 0, "DSKX").put(39, "0X"), {"DSKKv01", "DSKK040"}},
      {"version 03 on 20141231", with(v02, 39, "03").put(41, "20141201"), {"DSKK042"}, "20141231120000"},
      {"version 03 on 20150101", with(v02, 39, "03"), {"DSKK042"}, "20150101120000"},
      {"version 00", with(v02, 39, "00"), {"DSKK042"}},
      {"creation not 20 digits", with(v02, 60, "X"), {"DSKK050"}},
      {"creation date invalid", with(v02, 41, "20190631"), {"DSKK052"}},
      {"creation after the processing date", with(v02, 41, "20190616"), {"DSKK054"}},
      {"creation later the same day", with(v02, 41, "20190615235959"), {}},
      {"creation time invalid", with(v02, 49, "246000"), {"DSKK056"}},
      {"date and time invalid", with(v02, 41, "20190631246000"), {"DSKK052", "DSKK056"}},
      {"FEHLER-KZ not a digit", with(v02, 61, "X"), {"DSKK060"}},
      {"FEHLER-KZ 2", with(v02, 61, "2"), {"DSKK062"}},
      {"FEHLER-ANZAHL not a digit", with(v02, 62, "X"), {"DSKK070"}},
      {"FEHLER-ANZAHL without FEHLER-KZ", with(v02, 62, "1"), {"DSKK072"}},
      {"FEHLER-KZ 2 counts as 0", with(v02, 61, "21"), {"DSKK062", "DSKK072"}},
      {"FEHLER-KZ 1 without FEHLER-ANZAHL", with(v02, 61, "10"), {"DSKKv50"}},
  };
  run_cases(cases);
  // The health insurers' and the funds' SenderKinds.
  for (const int kind : {4, 5, 6, 16, 17}) EXPECT_EQ(check(v02, kDate, kind).codes, Codes()) << kind;
}

TEST(DuaDskk, SenderAgainstTheSummary) {
  std::string summary(49, ' ');
  summary.replace(5, 8, "66667777");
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
  // A refused number is compared; an unreadable one is not.
  EXPECT_EQ(with_summary(with(v02, 9, "12345672"), 6), Codes({"DSKK020", "DSKKv15"}));
  EXPECT_EQ(with_summary(with(v02, 9, "1234567X"), 6), Codes({"DSKK020"}));
  // An employer's A number until 20180630 (the SenderKind itself is refused).
  const Rec a_number = with(v02, 9, "A1234564").put(41, "20180601");
  EXPECT_EQ(with_summary(a_number, 3, "20180630120000"), Codes({"DSKK004", "DSKKv18"}));
  EXPECT_EQ(with_summary(a_number, 3, "20180701120000"), Codes({"DSKK004"}));
  summary.replace(5, 8, "A1234564");
  EXPECT_EQ(with_summary(a_number, 3, "20180630120000"), Codes({"DSKK004"}));
}

TEST(DuaDskk, FixedPartRules) {
  const Rec v01 = dskk_v01();
  const Rec v02 = dskk_v02();
  // Marks alone: only DBNA, so that a refused mark leaves the chain as it is.
  const Rec marks01 = dskk_fixed("01", "NNNNJNN").append(dbna());
  const Rec marks02 = dskk_fixed("02", "NNNNJNN").append(dbna());
  const Case cases[] = {
      {"VSNR blank", with(v01, 63, "            "), {}},
      {"VSNR area not digits", with(v01, 63, "4A150785M513"), {"DSKK080", "DSKK090", "DSKK082"}},
      {"VSNR interim area", with(v01, 63, "41150785M513"), {"DSKK090", "DSKK084"}},
      {"VSNR area refused", with(v01, 63, "01150785M513"), {"DSKK084"}},
      {"VSNR date part", with(v01, 63, "65153385M513"), {"DSKK086"}},
      {"VSNR check digit", with(v01, 63, "65150785M514"), {"DSKK088"}},
      {"VSNR format", with(v01, 63, "6515078XM513"), {"DSKK082"}},
      {"report code not digits", with(v01, 75, "1X"), {"DSKK100"}},
      {"report code 20", with(v01, 75, "20"), {"DSKK102"}},
      {"version 02 does not read the report code", with(v02, 75, "XX"), {}},
      {"BBNR-AG not digits", with(v01, 112, "1234567X"), {"DSKK130"}},
      {"BBNR-AG check digit", with(v01, 112, "12345672"), {"DSKK130"}},
      {"BBNR-AG blank", with(v01, 112, "        "), {"DSKK130"}},
      {"BBNR-AG refused, tail not blank: one code", with(v01, 112, "12345672     X"), {"DSKK130"}},
      {"BBNR-AG tail", with(v01, 126, "X"), {"DSKK130"}},
      {"BBNR-AS valid", with(v01, 147, "66667777"), {}},
      {"BBNR-AS check digit", with(v01, 147, "66667778"), {"DSKK150"}},
      {"BBNR-AS tail", with(v01, 161, "X"), {"DSKK150"}},
      {"GD not digits", with(v01, 165, "0X"), {"DSKK160"}},
      {"GD 04 in version 01", with(v01, 165, "04"), {}},
      {"GD 05 in version 01", with(v01, 165, "05"), {"DSKK162"}},
      {"GD 00 in version 02", with(v02, 165, "00"), {"DSKK162"}},
      {"GD 04 in version 02", with(v02, 165, "04"), {"DSKK162"}},
      {"mark DBMM", with(marks01, 170, "X"), {"DSKK180"}},
      {"mark DBMS", with(marks01, 171, "X"), {"DSKK190"}},
      {"mark DBGZ", with(marks01, 172, "X"), {"DSKK200"}},
      {"mark DBBG", with(marks01, 173, "X"), {"DSKK210"}},
      {"mark DBNA not J", with(marks01, 174, "N").resize(190), {"DSKK220"}},
      {"mark DBGB", with(marks01, 175, "X"), {"DSKK230"}},
      {"mark DBAN", with(marks01, 176, "X"), {"DSKK240"}},
      {"no DBAN without a VSNR", with(marks01, 63, "            "), {"DSKK242"}},
      {"refused DBAN mark counts as N", with(marks01, 63, "            ").put(176, "X"), {"DSKK240", "DSKK242"}},
      {"RESERVE", with(marks01, 189, "X"), {"DSKK250"}},
      {"marks in field order", with(marks01, 170, "XXXXXXX").put(180, "X").resize(190),
       {"DSKK180", "DSKK190", "DSKK200", "DSKK210", "DSKK220", "DSKK230", "DSKK240", "DSKK250"}},
      {"version 02: DBMM mark", with(marks02, 170, "X"), {"DSKK180"}},
      {"version 02: DBBG mark", with(marks02, 173, "X"), {"DSKK210"}},
      {"version 02: DBNA mark", with(marks02, 174, "X").resize(190), {"DSKK220"}},
      // Version 02 has only DBMM, DBBG and DBNA: the other marks and the
      // bytes behind the DBNA mark are not read.
      {"version 02: bytes 171, 172, 175-189", with(v02, 171, "JJ").put(175, "JJXXXXXXXXXXXXX"), {}},
      {"version 02 without a VSNR", with(v02, 63, "            "), {}},
  };
  run_cases(cases);
}

TEST(DuaDskk, ReportCodeReadFrom2012) {
  // Before the processing date 20120101 version 01 does not read its report code.
  const Rec early = with(dskk_v01_old(), 41, "20111201").put(75, "XX");
  EXPECT_EQ(check(early, "20111215120000").codes, Codes());
  EXPECT_EQ(check(early, "20120101120000").codes, Codes({"DSKK100"}));
}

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
      {"DBGZ", dskk_fixed("01", "JJJJJJJ").append(dbmm()).append(dbmm("DBMS")).append(dbbg()), "DSKK926", 234},
      {"DBBG", dskk_fixed("01", "NNNJJNN").append(dbna()), "DSKK927", 190},
      {"DBNA", dskk_fixed("01", "NNNNJJN").append(dbgb()), "DSKK931", 190},
      {"DBGB", dskk_fixed("01", "NNNNJJJ").append(dbna()).append(dban()), "DSKK932", 315},
      {"DBAN", dskk_fixed("01", "NNNNJNJ").append(dbna()), "DSKK933", 315},
  };
  for (const auto& c : missing) {
    SCOPED_TRACE(c.what);
    const CheckResult r = check(c.rec);
    EXPECT_EQ(r.codes, Codes({c.code}));
    EXPECT_EQ(r.length, c.length);
  }
  // A block that the marks do not announce is surplus.
  EXPECT_EQ(check(dskk_fixed("01", "NNNNJNN").append(dbna()).append(dban())).codes, Codes({"DSKK910"}));
}

TEST(DuaDskk, PersonBlocksAsDskkCallsThem) {
  const Rec fixed = dskk_fixed("01", "NNNNJJN");
  // No SASC, no match, no GD: a blank GB-ORT and GESCHLECHT "X" are refused
  // in both versions.
  EXPECT_EQ(check(Rec(fixed).append(dbna()).append(dbgb().put(83, "      "))).codes, Codes({"DBGB128"}));
  EXPECT_EQ(check(Rec(fixed).append(dbna()).append(dbgb().put(82, "X"))).codes, Codes({"DBGB120"}));
  // The person blocks' own rules reach the caller in chain order.
  EXPECT_EQ(check(Rec(fixed).put(176, "J").append(dbna().put(4, "          ")).append(dbgb().put(74, "1985071X"))
                      .append(dban().put(7, "1011X")))
                .codes,
            Codes({"DBNA005", "DBGB100", "DBAN020"}));
}

}  // namespace
}  // namespace tvr::testkit

// DBME, the reporting facts of a DSME, through the DSME export: each rule
// with its code and its place among the other codes, as one-field changes of
// reports that pass: a registration (GD 10) of version 04 with VSNR on
// 20190615, a deregistration (GD 30) whose only block is DBME, and the same
// reports in the version that an earlier processing date accepts. This suite:
// whole reports, the cancellation mark, KENNZGLE and the period.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/frame.h"
#include "insured/dua/dbme_cases.h"
#include "insured/dua/dsme.h"
#include "insured/dua/dsme_records.h"
#include "insured/dua/messages.h"
#include "tvrdtval.h"

namespace tvr::testkit::dua_dbme {
namespace {

// ---- whole reports ---------------------------------------------------------------------------

TEST(Dbme, ReportsThatPass) {
  // Each row names a case, the report to run and the codes it must raise. An empty code list means
  // the report passes. Every row here is a report as the kit builds it, or that report in an older
  // version on an earlier date.
  expect_cases({
      {"registration, version 04, 2019", reg(), {}},
      {"registration without VSNR, version 02, 2015", v02().no_vsnr(), {}},
      {"registration, version 03, 2017", reg().at("20170615"), {}},
      {"registration, version 01, 2010 (old occupation key)", v01(), {}},
      {"deregistration, only DBME", dereg(), {}},
      {"deregistration, version 02 with DBUV", v02().reason("30").in_fixed(175, "J"), {}},
      {"annual accident report", annual_accident(), {}},
  });
  // The registration of version 02 exactly as the kit builds it.
  const Report kit = v02().no_vsnr();
  // The same version 02 report is checked against the record from dsme_v02(). names() reduces the
  // check result to its codes, so an empty Codes() means nothing was raised.
  EXPECT_EQ(names(run(kit, dsme_v02())), Codes());
  // A version 04 record assembled by hand: the fixed part with VSNR at offset 63 and "N" at 172,
  // then DBME, DBNA and DBAN appended in that order. reg() must pass against it.
  EXPECT_EQ(
      names(run(
          reg(),
          dsme_fixed_v04().put(63, kVsnr).put(172, "N").append(dbme_v04()).append(dbna()).append(dban()))),
      Codes());
}

// A cut DBME is accepted only down to a minimum length, and only while the short-record flag is
// set. One byte less, or no flag, gives DBME910.
TEST(Dbme, ShortenedBlock) {
  // A deregistration whose DBME is cut: from 47 bytes on under RecordFlags 1
  // the missing KENNZSAN and reserve read as blanks.
  Report r = dereg();
  // With TVR_FLAG_SHORT the check reads the bytes missing from the end of the block as blanks
  // instead of refusing the block.
  r.flags = TVR_FLAG_SHORT;
  // The fixed part is kept whole; only the DBME block is cut to its first 47 bytes.
  Rec cut = r.fixed_part().append(r.block().resize(47));
  CheckResult result = run(r, cut);
  EXPECT_EQ(names(result), Codes());
  // The reported length is the full one, 559 + 147 = 706, not the cut size of 559 + 47. The
  // missing bytes are counted as if present.
  EXPECT_EQ(result.length, 559 + 147);
  // 46 bytes is one below the shortest block the flag allows.
  cut = r.fixed_part().append(r.block().resize(46));
  EXPECT_EQ(names(run(r, cut)), Codes({"DBME910"}));
  // Cleared flag: even 146 bytes, one short of the full 147, is refused.
  r.flags = 0;
  EXPECT_EQ(names(run(r, r.fixed_part().append(r.block().resize(146)))), Codes({"DBME910"}));

  // Versions 01/02 down to 35 bytes: TT-SC, KENNZ-RECHTSKREIS and
  // KENNZ-MEHRFACH read as blanks.
  Report old = v01().reason("30");
  // Versions 01/02 allow a shorter cut than version 04: 35 bytes instead of 47.
  old.flags = TVR_FLAG_SHORT;
  // The fields read as blanks are then tested like given values. Each of the three raises its own
  // code, where the version 04 cut above raised none.
  EXPECT_EQ(names(run(old, old.fixed_part().append(old.block().resize(35)))),
            Codes({"DBME146", "DBME163", "DBME170"}));
  // 34 bytes is below the version 01 floor, so the block is refused whatever the flag.
  EXPECT_EQ(names(run(old, old.fixed_part().append(old.block().resize(34)))), Codes({"DBME910"}));
}

// check_dua_dbme is called directly with a hand-made context instead of through the whole report.
// The test shows what the block check writes back into that context.
TEST(Dbme, IdentifierAndLengthOfADirectCall) {
  // The walk finds a block by its identifier; a block check called on other
  // bytes refuses them and ends.
  dua::DsmeContext c;
  // Only version and check date are set; the fixed part's values that the export would fill in
  // stay at their defaults.
  c.version = 4;
  c.date = 20190615;
  CheckState st{};
  // A block with the wrong identifier: the return value 1 and the first error DBME001 show the
  // check stops there.
  Rec block = dbme_v04().put(0, "DBMX");
  EXPECT_EQ(dua::check_dua_dbme(st, block.data(), block.size(), c), 1);
  EXPECT_EQ(st.errors[0], dua::DBME001);
  CheckState st2{};
  // A length of 100, shorter than the block, gives DBME910 as the first error instead of a field
  // check.
  EXPECT_EQ(dua::check_dua_dbme(st2, block.data(), 100, c), 1);
  EXPECT_EQ(st2.errors[0], dua::DBME910);
  // Without the fixed part's values the block is read without a fault.
  CheckState st3{};
  const Rec good = dbme_v04();
  // The return value is ignored; only what the check stores in c is tested.
  dua::check_dua_dbme(st3, good.data(), good.size(), c);
  // The period begin is taken from the block into c.zrbg. A registration carries no end, so zren
  // stays 0. The cancellation mark reads as 0, and dbme_alv is set to 1 from the block.
  EXPECT_EQ(c.zrbg, 20190601);
  EXPECT_EQ(c.zren, 0);
  EXPECT_EQ(c.cancel, 0);
  EXPECT_EQ(c.dbme_alv, 1);
}

// ---- KENNZ-STORNO, sender, reason, nationality ----------------------------------------------------

TEST(Dbme, CancellationMarkSenderAndReason) {
  // A 49-byte header summary whose sender at offset 5 is 99999995. It differs from the sender of
  // reg(), the value that "same" puts there below.
  const std::string other = [] {
    Rec s(49);
    s.put(0, "AGDEU").put(5, "99999995").put(20, "66667777").put(35, "20190601").put(43, "000001");
    return s.str();
  }();
  // Copies of the header that change only the sender: one equal to the report's, one blank.
  // Neither raises DSMEv15.
  const std::string same = Rec(other).put(5, "12345671").str();
  const std::string blank = Rec(other).put(5, "        ").str();
  Report with_other = reg();
  // summary keeps a pointer into these strings. They are locals of this test, so they outlive
  // every case run from them.
  with_other.summary = other.c_str();
  Report with_same = reg();
  with_same.summary = same.c_str();
  Report with_blank = reg();
  with_blank.summary = blank.c_str();
  Report cancelled_other = with_other;
  // cancellation() changes the copy in place, so with_other itself stays uncancelled for its own
  // row.
  cancelled_other.cancellation();
  Report insurer_other = with_other;
  // SenderKind 4 is another case that lifts the sender comparison, as the row below expects.
  insurer_other.sender(4);
  // Only a differing, non-blank sender raises DSMEv15. Cancellation and SenderKind 4 each lift the
  // rule.
  expect_cases({
      {"KENNZ-STORNO neither J nor N", reg().with(4, "X"), {"DBME010"}},
      {"MMUV with PERSGR 111 (version 02)", v02().group("111").in_fixed(175, "J"), {"DSME317", "DSME248"}},
      {"MMUV with PERSGR 111, cancellation", v02().group("111").in_fixed(175, "J").cancellation(), {}},
      {"header's sender differs", with_other, {"DSMEv15"}},
      {"header's sender the same", with_same, {}},
      {"header's sender blank", with_blank, {}},
      {"header's sender differs, cancellation", cancelled_other, {}},
      {"header's sender differs, SenderKind 4", insurer_other, {}},
      {"PERSGR 202 not GD 40", v02().group("202").in_fixed(112, "98000006"), {"DBME012"}},
      {"PERSGR 202 with GD 40", v02().group("202").reason("40").in_fixed(112, "98000006"), {}},
      {"GD 59 not PERSGR 205", dereg().reason("59").sender(5).in_fixed(24, "66667777"), {"DBME013"}},
  });
}

// The rule on former-state keys depends on the processing date, so each row varies only the key
// and the date.
TEST(Dbme, FormerStatesInARegistration) {
  // Builds a registration processed on the given date with the key written at fixed-part offset
  // 167.
  const auto sasc = [](const char* key, const std::string& date) {
    return reg().at(date).in_fixed(167, key);
  };
  // Between these rows one key changes its treatment by date. 276 passes on 20121130, raises
  // DBME018 from 20121201, and from 20180701 also raises DSME252 from the fixed part. A
  // cancellation is never tested here.
  expect_cases({
      {"199 before July 2018", sasc("199", "20180630"), {"DBME018"}},
      // From July 2018 the fixed part refuses these keys as well.
      {"199 from July 2018: not named", sasc("199", "20180701"), {"DSME252"}},
      {"276 from July 2018", sasc("276", "20180701"), {"DSME252", "DBME018"}},
      {"276 before December 2012", sasc("276", "20121130"), {}},
      {"276 from December 2012", sasc("276", "20121201"), {"DBME018"}},
      {"465 in 2014", sasc("465", "20140615"), {"DBME018"}},
      {"465 from December 2014", sasc("465", "20141201"), {}},
      {"132 in a cancellation", sasc("132", "20180630").cancellation(), {}},
  });
}

// ---- KENNZGLE ------------------------------------------------------------------------------------

TEST(Dbme, Kennzgle) {
  // KENNZGLE sits at block offset 5. Whether a blank or a given value passes depends on the
  // reason, the group, the processing date and the sender kind.
  expect_cases({
      {"not in the list", reg().with(5, "3"), {"DBME020"}},
      {"blank in a registration", reg().with(5, " "), {}},
      {"blank in a deregistration", dereg().with(5, " "), {"DBME021"}},
      {"blank in a cancelled deregistration", dereg().with(5, " ").cancellation(), {}},
      {"N before 2007: read as 0", v01().at("20061215").group("301").with(5, "N"), {}},
      {"N from 2007", v01().at("20070115").with(5, "N"), {"DBME022"}},
      {"J from 2007, SenderKind 5", v01().at("20070115").with(5, "J").sender(5), {}},
      {"1 for PERSGR 107", reg().group("107").with(5, "1"), {"DBME024"}},
      {"2 for PERSGR 101", reg().with(5, "2"), {}},
      {"blank for PERSGR 301", reg().group("301").with(5, " "), {"DBME025"}},
      {"GD 92 with KENNZGLE N", annual_accident().with(5, "N"), {"DBME022", "DBME019"}},
  });
}

// ---- ZEITRAUM-BEGINN ------------------------------------------------------------------------------

TEST(Dbme, PeriodBegin) {
  // The period begin is at block offset 6; the processing date of reg() is 20190615. A
  // registration beginning 20190815 raises DBME038, while 20190814 passes. That is the two-month
  // limit on a future begin.
  expect_cases({
      // An unreadable begin counts as -1, before every date of the later rules.
      {"not numeric", reg().with(6, "2019060X"), {"DBME030", "DBME124", "DBME148", "DBME192"}},
      {"not a date",
       reg().with(6, "20190631").with(31, "1110").with(35, "         ").with(47, " "),
       {"DBME034"}},
      {"before 1973", dereg().with(6, "19721231"), {"DBME036", "DBME057", "DBME084", "DBME124"}},
      {"registration two months ahead", reg().with(6, "20190815"), {"DBME038"}},
      {"registration less than two months ahead", reg().with(6, "20190814"), {}},
      {"deregistration a month ahead", dereg().with(6, "20190715").with(14, "20190731"), {"DBME040"}},
      {"GD 57 before 2007",
       dereg().reason("57").with(6, "20061201").with(14, "20061231").with(35, "         "),
       {"DBME027"}},
      {"GD 10 with KENNZSTA before 2005", v01().at("20041215").in_fixed(184, "1"), {"DBME028"}},
      {"PERSGR 109 before April 1999",
       v01().at("19990315").group("109").sender(4).in_fixed(112, "98000006"),
       {"DBME041"}},
      {"PERSGR 123 before 2012", v02().at("20111215").group("123").with(6, "20111201"), {"DBME043"}},
      {"PERSGR 205 from 2011", reg().group("205").with(6, "20110101"), {"DSME204"}},
      {"PERSGR 205 in 2010", reg().group("205").with(6, "20101231"), {}},
      {"GD 54 not on the 1st", dereg().reason("54").with(6, "20190502"), {"DBME044"}},
      {"PERSGR 124 before December 2011",
       v02().at("20120615").group("124").with(6, "20111130").with(35, "78113    "),
       {"DBME026"}},
      {"VSTR 0B after 2004", reg().in_fixed(75, "0B").with(31, "1011"), {"DBME031"}},
      {"PERSGR 207 before April 1995", v01().at("19950315").group("207").with(6, "19950301"), {"DBME046"}},
      {"PERSGR 203 before 1989",
       dereg().group("203").with(6, "19881201").with(14, "19881231").with(31, "1110"),
       {"DBMEe10", "DBME084"}},
      {"PERSGR 304 before August 2002", reg().group("304").with(6, "20020701"), {"DBME051"}},
      // PERSGR 201 is no longer a valid group (DSME204); its period rule stands.
      {"PERSGR 201 before 1997",
       v01().at("19961215").group("201").with(6, "19961231"),
       {"DSME204", "DBME048"}},
      {"PERSGR 201 from 1997", v01().at("19970115").group("201").with(6, "19970101"), {"DSME204"}},
      {"PERSGR 201 until March 2003", v01().at("20030415").group("201").with(6, "20030331"), {"DSME204"}},
      {"PERSGR 201 from April 2003",
       v01().at("20030415").group("201").with(6, "20030401"),
       {"DSME204", "DBME048"}},
      {"KENNZGLE 1 before 2003", v01().at("20021215").with(5, "1"), {"DBME039"}},
      {"PERSGR 140 before 2008", v01().at("20071215").group("140"), {"DBME066"}},
      {"PERSGR 305 before 18.12.2007", v01().at("20071217").group("305"), {"DBME067", "DBME102"}},
      {"PERSGR 190 before 2010", v01().at("20091215").group("190"), {"DBME071"}},
      {"PERSGR 306 before 13.12.2011", v02().at("20121215").group("306").with(6, "20111201"), {"DBME068"}},
      {"GD 55 before 1999", v01().at("19990115").reason("55").with(24, "D"), {"DBME032"}},
      {"PERSGR 120 before July 2017", reg().at("20170615").group("120"), {"DSME204", "DBME045"}},
      {"PERSGR 120 from July 2017", reg().at("20170701").group("120").with(31, "3111"), {}},
      {"GD 40 without VSNR before April 2003",
       v01().at("20030315").reason("40").group("110").no_vsnr(),
       {"DBME049"}},
      {"PERSGR 103 before 1989",
       v01().at("19890115").reason("30").group("103").in_fixed(63, kVsnr1930).with(24, "D").with(31, "1110"),
       {"DBME053"}},
      {"ZRBG up to January 2008 with MMUV",
       v01().at("20080115").with(6, "20071231").in_fixed(175, "J"),
       {"DSME248"}},
  });
}

// For GD 92 the begin must be January 1st and no earlier than 2009. A begin a year after the
// processing date passes, unlike the limits of ordinary reports.
TEST(Dbme, PeriodBeginOfTheAnnualAccidentReport) {
  // GD 92 goes on at the person-group rules: DBME040 and DBME027/028 do not apply.
  expect_cases({
      {"before 2009", annual_accident().with(6, "20080101").with(14, "20081231"), {"DBME023_ZRBG"}},
      {"not January 1st", annual_accident().with(6, "20180201"), {"DBME017"}},
      {"a year ahead", annual_accident().with(6, "20200101").with(14, "20201231"), {}},
      {"before 2008 with its accident data",
       annual_accident().with(6, "20070101").with(14, "20071231"),
       {"DBME023_ZRBG", "DSME248"}},
  });
}

// DBME023 applies to short versions created after June 2011 without MMUV. A cancellation, PERSGR
// 108 and GD 72 are exempt. DSME248 is the side value raised when MMUV and the reason do not fit.
TEST(Dbme, AccidentDataOfTheShortVersions) {
  // DBME023: versions 01/02, created and begun after 2008 without MMUV.
  expect_cases({
      {"GD 30 before June 2011",
       v01().at("20110515").reason("30").with(6, "20110401").with(14, "20110430"),
       {"DBME023", "DSME248"}},
      {"GD 30 from June 2011",
       v02().at("20110615").reason("30").with(6, "20110501").with(14, "20110531"),
       {"DBME023"}},
      {"GD 30 from June 2011, cancellation",
       v02().at("20110615").reason("30").with(6, "20110501").with(14, "20110531").cancellation(),
       {}},
      {"GD 30 of PERSGR 108", v02().reason("30").group("108").with(6, "20150501").with(14, "20150531"), {}},
      {"GD 72 before June 2011: no rule",
       v01().at("20110515").reason("72").with(6, "20110401").with(14, "20110430"),
       {}},
      // The side value: GD 10 with accident data from 2009, GD 91 without them.
      {"GD 10 with MMUV from 2009", v02().in_fixed(175, "J"), {"DSME248"}},
      {"GD 10 with MMUV in 2008", v01().at("20081215").in_fixed(175, "J"), {"DSME248"}},
      {"GD 10 with MMUV, cancellation", v02().in_fixed(175, "J").cancellation(), {}},
      {"GD 91 without MMUV", v02().reason("91").with(6, "20150501").with(14, "20150531"), {"DSME248"}},
      {"GD 91 without MMUV, invalid begin",
       v02().reason("91").with(6, "20150532").with(14, "20150531"),
       {"DBME034", "DSME248", "DBME057", "DBME062", "DBME124"}},
      {"GD 91 without MMUV in DASBV mode", dasbv(v02().reason("91")), {"DSME248"}},
  });
}

// ---- ZEITRAUM-ENDE --------------------------------------------------------------------------------

TEST(Dbme, PeriodEnd) {
  // A deregistration whose reason, begin (offset 6) and end (offset 14) are the only changes. The
  // end rules are compared against the begin and the processing date 20190615.
  const auto end = [](const char* gd, const char* zrbg, const char* zren) {
    return dereg().reason(gd).with(6, zrbg).with(14, zren);
  };
  // Worked limits: with begin 20190601, an end of 20190731 passes but 20190801 raises DBME059. GD
  // 70 ending 20211231 passes, while 20221231 lies beyond two years and raises DBME042 and
  // DBME058.
  expect_cases({
      {"not numeric", dereg().with(14, "2019053X"), {"DBME050"}},
      {"registration with an end", reg().with(14, "20190630"), {"DBME054"}},
      {"registration with an invalid end", reg().with(14, "20190631"), {"DBME054", "DBME052"}},
      {"invalid", dereg().with(14, "20190532"), {"DBME052"}},
      {"PERSGR 109 after March 2003 with MMKS",
       v01().at("20030515").reason("30").group("109").sender(4).in_fixed(112, "98000006").in_fixed(176, "J"),
       {"DBME029", "DBME033"}},
      {"PERSGR 201 after March 2003",
       v01().at("20030515").reason("30").group("201").with(6, "20030301"),
       {"DSME204", "DBME037", "DBME100"}},
      {"PERSGR 210 with GD 50", v01().at("20000615").reason("50").group("210"), {"DBME041", "DBME065"}},
      {"before the begin", end("30", "20190515", "20190514"), {"DBME056"}},
      {"another year", end("30", "20181201", "20190131"), {"DBME057"}},
      {"zeros in a deregistration", end("30", "20190501", "00000000"), {"DBME056", "DBME057"}},
      {"GD 70 beyond two years", end("70", "20220101", "20221231"), {"DBME042", "DBME058"}},
      {"GD 70 within two years", end("70", "20210101", "20211231"), {}},
      {"after the next month", end("30", "20190601", "20190801"), {"DBME059"}},
      {"at the next month's end", end("30", "20190601", "20190731"), {}},
      {"GD 49 in the future", end("49", "20190601", "20190616"), {"DBME060"}},
      {"GD 50 not December 31st", end("50", "20180101", "20181130"), {"DBME061"}},
      {"GD 50 at the insurer with its own year", end("50", "20180101", "20181130").group("203"), {}},
      {"GD 54 not in the begin's month", end("54", "20190401", "20190531"), {"DBME062"}},
      {"GD 55 not the month's end", end("55", "20190501", "20190530"), {"DBME063"}},
      {"PERSGR 304 after 2004", v01().at("20050615").reason("30").group("304"), {"DBME064"}},
      {"KENNZGLE 2 before April 2003", v01().at("20030415").reason("30").with(5, "2"), {"DBME069"}},
      {"MMKV blank from 2012", v02().at("20120115").in_fixed(188, " "), {"DSME560"}},
      {"MMKV blank in 2011", v02().at("20111215").in_fixed(188, " "), {}},
      {"MMKV blank, cancellation", v02().at("20120115").in_fixed(188, " ").cancellation(), {}},
      // A non-numeric end records its code alone.
      {"MMKV blank, end not numeric",
       v02().at("20120115").in_fixed(188, " ").reason("30").with(14, "X"),
       {"DBME050"}},
  });
}

}  // namespace
}  // namespace tvr::testkit::dua_dbme

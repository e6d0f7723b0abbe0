// The DSME rules of the marks in bytes 180-189, the fields of versions 03 and
// 04, and the blocks that each reason for the report announces (DSME248).
//
// Each case is checked on the processing dates around each switch and for the
// SenderKinds the rule names; the records are those of dsme_rule_cases.h.
#include <gtest/gtest.h>

#include <string>

#include "insured/dua/dsme_rule_cases.h"
#include "tvrdtval.h"

namespace tvr::testkit::dsme_rules {
namespace {

// ---- marks of bytes 180-189 ----------------------------------------------------------------

TEST(DsmeRules, TransitionMark) {
  // The date picks the version through with_vsnr, so 20130531 builds version 02 and the default
  // 20190615 builds version 04.
  const auto mark = [](const char* value, const std::string& date = "20190615") {
    return with_vsnr(date).put(180, value);
  };
  // Each case gives a name, a fixed part, the SenderKind, the processing date and every expected
  // code. Cases whose sender does not fit the rest of the record list those codes too. For
  // example, SenderKind 9 with mark "3" expects the six codes that mark "8" draws from the same
  // record, plus DSME362.
  expect_codes({
      {"A before June 2013", mark("A", "20130531"), 18, "20130531", {"DSME360"}},
      {"A from June 2013", mark("A", "20130601"), 18, "20130601", {}},
      {"A from an employer", mark("A"), 3, "20190615", {"DSME362"}},
      {"1 from SenderKind 8",
       mark("1").put(9, "76641777").put(24, "66667777"),
       8,
       "20190615",
       {"DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME344"}},
      {"7 from SenderKind 39", mark("7").put(24, "76641777"), 39, "20190615", {}},
      {"3 from SenderKind 19", mark("3").put(75, "BA"), 19, "20190615", {}},
      {"3 from SenderKind 9",
       mark("3").put(24, "66667777"),
       9,
       "20190615",
       {"DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME344", "DSME362"}},
      {"8 from SenderKind 9",
       mark("8").put(24, "66667777"),
       9,
       "20190615",
       {"DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME344"}},
      {"8 from SenderKind 38", mark("8"), 38, "20190615", {}},
      {"8 from SenderKind 39", mark("8").put(24, "76641777"), 39, "20190615", {"DSME365"}},
      {"8 from SenderKind 10",
       mark("8").put(24, "66667777"),
       10,
       "20190615",
       {"DSME022", "DSME146", "DSME361", "DSME365"}},
      {"1 from SenderKind 14",
       mark("1").put(24, "90209055"),
       14,
       "20190615",
       {"DSME022", "DSME155", "DSME168", "DSME236", "DSME361", "DSME362"}},
      {"blank from SenderKind 12",
       mark(" ").put(24, "66667777"),
       12,
       "20190615",
       {"DSME022", "DSME150", "DSME172", "DSME240"}},
      {"9", mark("9"), 18, "20190615", {"DSME360"}},
  });
}

TEST(DsmeRules, TransmissionMark) {
  // Byte 181 is checked both by its codes and, below, by the text of DSME380.
  const auto mark = [](const char* value, const std::string& date = "20190615") {
    return with_vsnr(date).put(181, value);
  };
  // A record without codes yields an empty string, so a comparison still works there.
  const auto first_text = [](const Rec& fixed, int kind, const std::string& date) {
    const CheckResult r = run(complete(fixed, date), kind, date);
    return r.texts.empty() ? std::string() : r.texts[0];
  };
  // Each switch is checked on the day before and the day of it: mark "4" around 20130601 and mark
  // "5" around 20121201.
  expect_codes({
      {"4 before June 2013", mark("4", "20130531"), 5, "20130531", {"DSME380"}},
      {"4 from June 2013", mark("4", "20130601"), 5, "20130601", {}},
      {"4 from SenderKind 6", mark("4").put(24, "66667777"), 6, "20190615", {}},
      {"4 from SenderKind 38", mark("4"), 38, "20190615", {}},
      {"4 from SenderKind 4", mark("4"), 4, "20190615", {"DSME382"}},
      {"5 before December 2012", mark("5", "20121130"), 4, "20121130", {"DSME380"}},
      {"5 from December 2012", mark("5", "20121201"), 4, "20121201", {}},
      {"6, version 04", mark("6"), 4, "20190615", {}},
      {"9", mark("9"), 4, "20190615", {}},
      {"1 from SenderKind 8",
       mark("1").put(9, "76641777").put(24, "66667777").put(165, "99").put(162, "000").put(170, "NJJJNNNNJN"),
       8,
       "20190615",
       {"DSME092", "DSME381"}},
      {"1 from SenderKind 14",
       mark("1").put(24, "90209055"),
       14,
       "20190615",
       {"DSME022", "DSME155", "DSME168", "DSME236", "DSME381"}},
      {"1 from SenderKind 13", mark("1"), 13, "20190615", {"DSME022", "DSME154", "DSME172"}},
  });
  // The three texts of DSME380.
  EXPECT_EQ(first_text(mark("6", "20150615"), 4, "20150615").substr(0, 25), "DSME380 MM-UEBERMITTLUNG ");
  EXPECT_NE(first_text(mark("6", "20150615"), 4, "20150615").find("5, 6 oder 9"), std::string::npos);
  // From June 2013 the text lists the allowed values without 6.
  EXPECT_EQ(first_text(mark("3", "20130601"), 4, "20130601"),
            "DSME380 MM-UEBERMITTLUNG ungleich Leerzeichen, 1, 2, 4, 5 oder 9");
  // The day before June 2013, the same value gives the shorter text.
  EXPECT_EQ(first_text(mark("3", "20130531"), 4, "20130531"), "DSME380 MM-UEBERMITTLUNG unzulaessig");
  // In version 04 the list in the text includes 6.
  EXPECT_EQ(first_text(mark("3"), 4, "20190615"),
            "DSME380 MM-UEBERMITTLUNG ungleich Leerzeichen, 1, 2, 4, 5, 6 oder 9");
}

TEST(DsmeRules, CancellationOfARequestAndStatusMarks) {
  // GD 99 is built with the NA, AN and VR flags, so that "D" at 182 meets a report that may carry
  // it.
  const auto gd_99 = [](const std::string& date = "20190615") {
    return with_vsnr(date).put(165, "99").put(170, "NJNJNNNNJN");
  };
  // "D" passes only in the GD 99 report from SenderKind 4. The same mark with GD 10 draws DSME385,
  // and from SenderKinds 14 and 10 it draws DSME386. The status from SenderKind 12 draws DSME403
  // before 20121201 and DSME402 from then, with DSME401 both times.
  expect_codes({
      {"D with GD 99", gd_99().put(182, "D"), 4, "20190615", {}},
      {"D from SenderKind 14",
       gd_99().put(182, "D").put(24, "90209055"),
       14,
       "20190615",
       {"DSME022", "DSME155", "DSME168", "DSME386"}},
      {"D from SenderKind 10",
       gd_99().put(182, "D").put(24, "66667777").put(9, "32349289").put(77, "32349289").put(162, "301"),
       10,
       "20190615",
       {"DSME386"}},
      {"D with GD 10 from SenderKind 14",
       with_vsnr().put(182, "D").put(24, "90209055"),
       14,
       "20190615",
       {"DSME022", "DSME155", "DSME168", "DSME236", "DSME385"}},
      // KENNZ-STATUS: not from the pension bodies before December 2012.
      {"status from SenderKind 12 before",
       with_vsnr("20121130")
           .put(184, "1")
           .put(9, kBbnr996)
           .put(24, "66667777")
           .put(77, kBbnr996)
           .put(112, kBbnr996)
           .put(162, "207")
           .put(165, "30"),
       12,
       "20121130",
       {"DSME403", "DSME401"}},
      {"status from SenderKind 12 from",
       with_vsnr("20121201")
           .put(184, "1")
           .put(9, kBbnr996)
           .put(24, "66667777")
           .put(77, kBbnr996)
           .put(112, kBbnr996)
           .put(162, "207")
           .put(165, "30"),
       12,
       "20121201",
       {"DSME401", "DSME402"}},
      {"status 1 from SenderKind 4", with_vsnr().put(184, "1"), 4, "20190615", {}},
      {"status 2 with PERSGR 205", with_vsnr().put(184, "2").put(162, "205"), 4, "20190615", {"DSME402"}},
      {"status 2 with PERSGR 205 before December 2012",
       with_vsnr("20121130").put(184, "2").put(162, "205"),
       4,
       "20121130",
       {}},
      {"status 2 with PERSGR 0",
       with_vsnr().put(184, "2").put(162, "000").put(165, "40"),
       4,
       "20190615",
       {"DSME244"}},
  });
  // The status with a reason other than 10 and 40: version 02 at the field before
  // December 2011; from then after DBME, for a report that is no cancellation.
  const auto status = [](const std::string& date) { return with_vsnr(date).put(184, "1").put(165, "30"); };
  // GD 30 with status "1" draws DSME401 in version 02 on both sides of December 2011 and in
  // version 04. It draws nothing in version 01 (20110531), and GD 40 passes.
  expect_codes({
      {"version 02 before", status("20111130"), 4, "20111130", {"DSME401"}},
      {"version 02 from", status("20111201"), 4, "20111201", {"DSME401"}},
      {"version 01", status("20110531"), 4, "20110531", {}},
      {"version 04", status("20190615"), 4, "20190615", {"DSME401"}},
      {"GD 40", with_vsnr().put(184, "1").put(165, "40"), 4, "20190615", {}},
  });
  // As a cancellation (DBME byte 4 "J"), the version-04 record draws nothing.
  EXPECT_EQ(run(cancelled(complete(status("20190615"))), 4).codes, Codes());
  // In version 02 before December 2011, the cancellation still draws DSME401.
  EXPECT_EQ(run(cancelled(complete(status("20111130"), "20111130")), 4, "20111130").codes,
            Codes({"DSME401"}));
}

TEST(DsmeRules, ReserveBeforeTheDbkvFlag) {
  // Before December 2011 bytes 188-189 are reserve.
  EXPECT_EQ(codes_of(with_vsnr("20111130").put(188, "N"), 4, "20111130"), Codes({"DSME410"}));
  // employer() already blanks byte 188 before December 2011; any other value at 188 or 189 draws
  // DSME410.
  EXPECT_EQ(codes_of(with_vsnr("20111130").put(189, "X"), 4, "20111130"), Codes({"DSME410"}));
  // From December 2011 byte 188 may be blank or "N".
  EXPECT_EQ(codes_of(with_vsnr("20111201").put(188, " "), 4, "20111201"), Codes());
  EXPECT_EQ(codes_of(with_vsnr("20111201").put(188, "N"), 4, "20111201"), Codes());
}

// ---- versions 03 and 04 ----------------------------------------------------------------

TEST(DsmeRules, LongFormFields) {
  // Byte 190 holds the processing timestamp. "20190631" draws DSME620, a time before the check's
  // timestamp draws DSME622, and an hour of 25 draws DSME624. A later time, or only a valid time,
  // passes. Sub-version "03" or blank draws DSME630 until June 2016 and passes from July. In
  // version 03, bytes 259-358 must stay unused (DSME650). ABSNRV in version 04 draws DSME647 or
  // DSME648, and from employers it draws DSMEv65.
  expect_codes({
      {"processing date not a date", with_vsnr().put(190, "20190631"), 4, "20190615", {"DSME620"}},
      {"processing date earlier", with_vsnr().put(190, "20190614235959000000"), 4, "20190615", {"DSME622"}},
      {"processing date later", with_vsnr().put(190, "20190616080000000000"), 4, "20190615", {}},
      {"processing date, time only", with_vsnr().put(190, "00000000120000000000"), 4, "20190615", {}},
      {"processing date, bad time only",
       with_vsnr().put(190, "00000000250000000000"),
       4,
       "20190615",
       {"DSME624"}},
      // NEBENVERSIONS-NR of version 03: 01 or 02 until June 2016.
      {"03 in June 2016", employer("20160630").put(210, "03"), 3, "20160630", {"DSME630"}},
      {"blank in June 2016", employer("20160630").put(210, "  "), 3, "20160630", {"DSME630"}},
      {"02 in June 2016", employer("20160630").put(210, "02"), 3, "20160630", {}},
      {"03 from July 2016", employer("20160701").put(210, "03"), 3, "20160701", {}},
      {"version 03: 259-358", employer("20170615").put(300, "X"), 3, "20170615", {"DSME650"}},
      {"version 03: ABSNRV is reserve",
       employer("20170615").put(259, "12345671"),
       3,
       "20170615",
       {"DSME650"}},
  });
  // ABSNRV of version 04.
  expect_codes({
      {"A number", with_vsnr().put(259, kANumber), 4, "20190615", {}},
      {"A number with a wrong check digit", with_vsnr().put(259, kANumberBad), 4, "20190615", {"DSME648"}},
      {"not readable", with_vsnr().put(259, "A12345X4"), 4, "20190615", {"DSME647"}},
      // Any prefix is accepted here.
      {"prefix 101", with_vsnr().put(259, kBbnr101), 4, "20190615", {}},
      {"other number from an employer", employer().put(259, "47110002"), 3, "20190615", {"DSMEv65"}},
      {"bytes 267-273", employer().put(267, "X"), 3, "20190615", {"DSMEv65", "DSME647"}},
      {"A number from an employer", employer().put(259, kANumber), 3, "20190615", {"DSMEv65"}},
      {"blank, PERSGR 205", with_vsnr().put(259, "        ").put(162, "205"), 4, "20190615", {}},
      {"blank, GD 94", with_vsnr().put(259, "        ").put(165, "94"), 5, "20190615", {}},
      {"blank, GD 95", with_vsnr().put(259, "        ").put(165, "95"), 5, "20190615", {}},
      {"blank, GD 30", with_vsnr().put(259, "        ").put(165, "30"), 5, "20190615", {"DSME646"}},
  });
  // MM-BMDATEN "J": not from employers, nor from July 2019 in DASBV mode.
  expect_codes({
      {"from SenderKind 4", with_vsnr().put(359, "J"), 4, "20190615", {}},
      {"from SenderKind 15",
       with_vsnr().put(359, "J").put(24, "66667777"),
       15,
       "20190615",
       {"DSME237", "DSME657"}},
      {"DASBV in June 2019", dasbv("20190630").put(359, "J"), 55, "20190630", {}},
      {"DASBV from July 2019", dasbv("20190701").put(359, "J"), 55, "20190701", {"DSME657"}},
      {"SenderKind 59 from July 2019",
       dasbv("20190701").put(359, "J"),
       59,
       "20190701",
       {"DSME080", "DSME234", "DSME657"}},
  });
}

// ---- the GD and the announced blocks (DSME248) -----------------------------------------------

TEST(DsmeRules, BlocksOfEachReason) {
  // The employer's GD 20 is sent as SenderKind 15 with byte 183 "J", which announces DBSO; the
  // caller passes the ten flags.
  const auto gd_20 = [](const char* mm) {  // the employer's report towards the pension insurance
    return employer().put(24, "66667777").put(165, "20").put(170, mm).put(183, "J");
  };
  // In DASBV mode with a VSNR, sent as SenderKind 55, several of these cases draw DSMEx87 besides
  // any DSME248.
  const auto s_mode = [](const char* gd, const char* mm) {
    return dasbv().put(63, kVsnr).put(165, gd).put(170, mm);
  };
  const Codes none;
  const Codes once{"DSME248"};
  // Each group starts with a report carrying its required flags and no code. One flag then changes
  // per case, and complete() adds or drops the block with it. Extra codes come alongside: DSME388
  // with DBSO outside GD 20, DSME352 with DBRG in GD 20, DBME013 in each GD 59 case, and DSME232
  // for GD 37.
  expect_codes({
      // GD 10-13 and 40: DBME, DBNA, DBAN; DBGB only without VSNR (or at the miners' insurer, or S).
      {"10", flags("10", "JJNJNNNNNN"), 4, "20190615", {}},
      {"10 without DBME", flags("10", "NJNJNNNNNN"), 4, "20190615", {"DSME248"}},
      {"10 without DBNA", flags("10", "JNNJNNNNNN"), 4, "20190615", {"DSME248"}},
      {"10 without DBAN", flags("10", "JJNNNNNNNN"), 4, "20190615", {"DSME248"}},
      {"10 with DBGB", flags("10", "JJJJNNNNNN"), 4, "20190615", {"DSME248"}},
      {"10 with DBEU", flags("10", "JJNJJNNNNN").put(167, "129"), 4, "20190615", {"DSME248"}},
      {"10 with DBKS", flags("10", "JJNJNNJNNN"), 4, "20190615", {}},
      {"10 with DBSV", flags("10", "JJNJNNNJNN"), 4, "20190615", {"DSME248"}},
      {"10 with DBVR", flags("10", "JJNJNNNNJN"), 4, "20190615", {"DSME248"}},
      {"10 with DBRG", flags("10", "JJNJNNNNNJ"), 5, "20190615", {"DSME248"}},
      {"10 with DBSO", flags("10", "JJNJNNNNNN").put(183, "J"), 4, "20190615", {"DSME388", "DSME248"}},
      {"10 with DBKV", flags("10", "JJNJNNNNNN").put(188, "J"), 4, "20190615", {"DSME248"}},
      {"10 without VSNR, without DBGB", employer().put(172, "N"), 4, "20190615", {"DSME248"}},
      {"10 without VSNR, with DBEU", employer().put(174, "J").put(167, "129"), 4, "20190615", {}},
      {"10 at the miners' insurer with DBGB",
       flags("10", "JJJJNNNNNN").put(77, kBbnr980).put(75, "0C"),
       4,
       "20190615",
       {"DSME328"}},
      {"10 at the miners' insurer without DBGB",
       flags("10", "JJNJNNNNNN").put(77, kBbnr980).put(75, "0C"),
       4,
       "20190615",
       {"DSME248", "DSME328"}},
      {"10 in S mode with DBGB", s_mode("10", "JJJJNNNNNN"), 55, "20190615", {}},
      {"13 without DBME", flags("13", "NJNJNNNNNN"), 4, "20190615", {"DSME248"}},
      {"40", flags("40", "JJNJNNNNNN"), 4, "20190615", {}},
      {"40 with DBGB", flags("40", "JJJJNNNNNN"), 4, "20190615", {"DSME248"}},
      // GD 20: the employer's report without VSNR names the person fully and comes with DBSO.
      {"20", gd_20("NJJJNNNNNN"), 15, "20190615", {}},
      {"20 with DBEU", gd_20("NJJJJNNNNN").put(167, "129"), 15, "20190615", {}},
      {"20 without DBNA", gd_20("NNJJNNNNNN"), 15, "20190615", {"DSME248"}},
      {"20 without DBGB", gd_20("NJNJNNNNNN"), 15, "20190615", {"DSME248"}},
      {"20 without DBAN", gd_20("NJJNNNNNNN"), 15, "20190615", {"DSME248"}},
      {"20 with DBME", gd_20("JJJJNNNNNN"), 15, "20190615", {"DSME248"}},
      {"20 with DBKS", gd_20("NJJJNNJNNN"), 15, "20190615", {"DSME248"}},
      {"20 with DBSV", gd_20("NJJJNNNJNN"), 15, "20190615", {"DSME248"}},
      {"20 with DBVR", gd_20("NJJJNNNNJN"), 15, "20190615", {"DSME248"}},
      {"20 with DBRG", gd_20("NJJJNNNNNJ"), 15, "20190615", {"DSME352", "DSME248"}},
      {"20 with DBKV", gd_20("NJJJNNNNNN").put(188, "J"), 15, "20190615", {"DSME248"}},
      {"20 without DBSO", gd_20("NJJJNNNNNN").put(183, "N"), 15, "20190615", {"DSME248"}},
      {"20 with VSNR", gd_20("NJNNNNNNNN").put(63, kVsnr), 15, "20190615", {}},
      {"20 with VSNR and DBAN", gd_20("NJNJNNNNNN").put(63, kVsnr), 15, "20190615", {"DSME248"}},
      {"20 with VSNR and DBGB", gd_20("NJJNNNNNNN").put(63, kVsnr), 15, "20190615", {"DSME248"}},
      {"20 with VSNR and DBEU",
       gd_20("NJNNJNNNNN").put(63, kVsnr).put(167, "129"),
       15,
       "20190615",
       {"DSME248"}},
      {"20 from others: DBNA, DBSO free", flags("20", "NNNNNNNNNN"), 37, "20190615", {}},
      {"20 from others: DBVR before December 2013",
       flags("20", "NNNNNNNNJN", "20131130"),
       4,
       "20131130",
       {"DSME233", "DSME248"}},
      {"20 from others: DBVR from December 2013",
       flags("20", "NNNNNNNNJN", "20131201"),
       4,
       "20131201",
       {"DSME233"}},
      // GD 30-36, 49-57, 70-72, 91, 94, 95: DBME, no DBGB.
      {"30", flags("30", "JJNJNNNNNN"), 4, "20190615", {}},
      {"30, name and address free", flags("30", "JNNNNNNNNN"), 4, "20190615", {}},
      {"30 with DBKS", flags("30", "JNNNNNJNNN"), 4, "20190615", {}},
      {"30 without DBME", flags("30", "NJNJNNNNNN"), 4, "20190615", {"DSME248"}},
      {"30 with DBGB", flags("30", "JJJJNNNNNN"), 4, "20190615", {"DSME248"}},
      {"30 with DBEU", flags("30", "JJNJJNNNNN").put(167, "129"), 4, "20190615", {"DSME248"}},
      {"30 with DBSV", flags("30", "JJNJNNNJNN"), 4, "20190615", {"DSME248"}},
      {"30 with DBVR", flags("30", "JJNJNNNNJN"), 4, "20190615", {"DSME248"}},
      {"30 with DBRG", flags("30", "JJNJNNNNNJ"), 5, "20190615", {"DSME248"}},
      {"30 with DBSO", flags("30", "JJNJNNNNNN").put(183, "J"), 4, "20190615", {"DSME388", "DSME248"}},
      {"30 with DBKV", flags("30", "JJNJNNNNNN").put(188, "J"), 4, "20190615", {"DSME248"}},
      {"30 in S mode", s_mode("30", "JJJJNNNNNN"), 55, "20190615", {"DSMEx87"}},
      {"30 in S mode without DBNA",
       s_mode("30", "JNJJNNNNNN"),
       55,
       "20190615",
       {"DSMEx87", "DSMEx90", "DSME248"}},
      {"36 without DBME", flags("36", "NJNJNNNNNN"), 4, "20190615", {"DSME248"}},
      {"49 with DBGB", flags("49", "JJJJNNNNNN"), 4, "20190615", {"DSME248"}},
      {"57 without DBME", flags("57", "NNNNNNNNNN"), 4, "20190615", {"DSME248"}},
      {"70", flags("70", "JNNNNNNNNN"), 4, "20190615", {}},
      {"72 without DBME", flags("72", "NNNNNNNNNN"), 4, "20190615", {"DSME248"}},
      {"94 with DBGB", flags("94", "JJJJNNNNNN"), 5, "20190615", {"DSME248"}},
      {"91 in version 02 without DBME", flags("91", "NJNJNNNNNN", "20150615"), 4, "20150615", {"DSME248"}},
      // GD 59: DBME and at most DBUV.
      {"59", flags("59", "JNNNNNNNNN"), 5, "20190615", {"DBME013"}},
      {"59 with DBNA", flags("59", "JJNNNNNNNN"), 5, "20190615", {"DSME248", "DBME013"}},
      {"59 with DBKS", flags("59", "JNNNNNJNNN"), 5, "20190615", {"DSME248", "DBME013"}},
      // GD 60: DBNA, no DBME; DBAN free.
      {"60", flags("60", "NJNNNNNNNN"), 4, "20190615", {}},
      {"60 with DBME", flags("60", "JJNJNNNNNN"), 4, "20190615", {"DSME248"}},
      {"60 without DBNA", flags("60", "NNNJNNNNNN"), 4, "20190615", {"DSME248"}},
      {"60 with DBGB", flags("60", "NJJJNNNNNN"), 4, "20190615", {"DSME248"}},
      {"60 with DBKS", flags("60", "NJNJNNJNNN"), 4, "20190615", {"DSME248"}},
      {"60 with DBKV", flags("60", "NJNJNNNNNN").put(188, "J"), 4, "20190615", {"DSME248"}},
      {"60 in S mode with DBGB", s_mode("60", "NJJJNNNNNN"), 55, "20190615", {"DSMEx87"}},
      {"60 in S mode without DBGB",
       s_mode("60", "NJNJNNNNNN"),
       55,
       "20190615",
       {"DSMEx87", "DSMEx91", "DSME248"}},
      // GD 61: DBAN alone.
      {"61", flags("61", "NNNJNNNNNN"), 4, "20190615", {}},
      {"61 without DBAN", flags("61", "NNNNNNNNNN"), 4, "20190615", {"DSME248"}},
      {"61 with DBNA", flags("61", "NJNJNNNNNN"), 4, "20190615", {"DSME248"}},
      {"61 with DBGB", flags("61", "NNJJNNNNNN"), 4, "20190615", {"DSME248"}},
      {"61 in S mode", s_mode("61", "NJJJNNNNNN"), 55, "20190615", {"DSMEx87"}},
      // GD 62, 63: no blocks but DBUV; GD 80: DBRG.
      {"62", flags("62", "NNNNNNNNNN"), 4, "20190615", {}},
      {"62 with DBAN", flags("62", "NNNJNNNNNN"), 4, "20190615", {"DSME248"}},
      {"63 with DBEU", flags("63", "NNNNJNNNNN").put(167, "129"), 4, "20190615", {"DSME248"}},
      {"63 in S mode", s_mode("63", "NJJNNNNNNN"), 55, "20190615", {"DSMEx87"}},
      {"80", flags("80", "NNNNNNNNNJ"), 5, "20190615", {}},
      {"80 without DBRG", flags("80", "NNNNNNNNNN"), 5, "20190615", {"DSME248"}},
      {"80 with DBNA", flags("80", "NJNNNNNNNJ"), 5, "20190615", {"DSME248"}},
      // GD 90: DBSV with name and address.
      {"90", flags("90", "NJNJNNNJNN"), 4, "20190615", {}},
      {"90 without DBSV", flags("90", "NJNJNNNNNN"), 4, "20190615", {"DSME248"}},
      {"90 with DBGB", flags("90", "NJJJNNNJNN"), 4, "20190615", {"DSME248"}},
      {"90 with DBME", flags("90", "JJNJNNNJNN"), 4, "20190615", {"DSME248"}},
      // GD 92: DBME and DBUV only.
      {"92", flags("92", "JNNNNJNNNN").put(162, "000"), 4, "20190615", {}},
      {"92 without DBUV", flags("92", "JNNNNNNNNN").put(162, "000"), 4, "20190615", {"DSME248"}},
      {"92 with DBNA", flags("92", "JJNNNJNNNN").put(162, "000"), 4, "20190615", {"DSME248"}},
      // GD 99: DBVR; name, birth, address, EU free.
      {"99", flags("99", "NNNNNNNNJN"), 4, "20190615", {}},
      {"99 with the person", flags("99", "NJJJJNNNJN").put(167, "129"), 4, "20190615", {}},
      {"99 without DBVR", flags("99", "NJJJNNNNNN"), 4, "20190615", {"DSME248"}},
      {"99 with DBME", flags("99", "JNNNNNNNJN"), 4, "20190615", {"DSME248"}},
      {"99 with DBKS", flags("99", "NNNNNNJNJN"), 4, "20190615", {"DSME248"}},
      // A GD without a rule.
      {"37", flags("37", "NNNNNNNNNN"), 4, "20190615", {"DSME232"}},
      {"37 with all", flags("37", "JJJJNNJJJN"), 4, "20190615", {"DSME232"}},
  });
  // GD 59 may carry DBUV; in version 02 a report from 2009 on carries accident
  // data only as a cancellation (otherwise DBME records DSME248).
  const Rec dbuv_59 = flags("59", "JNNNNJNNNN", "20150615");
  // In version 02, a GD 59 report with DBUV passes only as a cancellation.
  EXPECT_EQ(run(cancelled(complete(dbuv_59, "20150615")), 5, "20150615").codes, Codes());
  // Without the cancellation, DBME013 comes before DSME248.
  EXPECT_EQ(codes_of(dbuv_59, 5, "20150615"), Codes({"DBME013", "DSME248"}));
}

TEST(DsmeRules, BlocksOfTheChangeOfHealthInsurer) {
  // GD 58: DBKV and no DBME; before June 2015 without VSNR also DBGB and DBAN;
  // DBNA until 2017.
  const auto gd_58 = [](const char* mm, const std::string& date = "20190615") {
    // The GD 58 report comes with a VSNR and the DBKV flag at 188, and all cases are sent as
    // SenderKind 3.
    return employer(date).put(63, kVsnr).put(165, "58").put(170, mm).put(188, "J");
  };
  // The VSNR is left as employer() builds it.
  const auto no_vsnr = [](const char* mm, const std::string& date) {
    return employer(date).put(165, "58").put(170, mm).put(188, "J");
  };
  const Codes once{"DSME248"};
  // DBNA is required until 2017: without it, 20171231 draws DSME248 and 20180101 draws nothing.
  // Without a VSNR, the missing DBGB before June 2015, or a DBGB from then, adds a second DSME248.
  expect_codes({
      {"58", gd_58("NNNNNNNNNN"), 3, "20190615", {}},
      {"58 with DBNA", gd_58("NJNNNNNNNN"), 3, "20190615", {}},
      {"58 without DBKV", gd_58("NNNNNNNNNN").put(188, "N"), 3, "20190615", {"DSME248"}},
      {"58 with DBME", gd_58("JNNNNNNNNN"), 3, "20190615", {"DSME248"}},
      {"58 with DBGB", gd_58("NNJNNNNNNN"), 3, "20190615", {"DSME248"}},
      {"58 with DBAN", gd_58("NNNJNNNNNN"), 3, "20190615", {"DSME248"}},
      {"58 with DBEU", gd_58("NNNNJNNNNN").put(167, "129"), 3, "20190615", {"DSME248"}},
      {"58 with DBUV, version 02", gd_58("NJNNNJNNNN", "20150615"), 3, "20150615", {"DSME248"}},
      {"58 with DBKS", gd_58("NNNNNNJNNN").put(77, kBbnr990).put(162, "140"), 3, "20190615", {"DSME248"}},
      {"58 with DBSO", gd_58("NNNNNNNNNN").put(183, "J"), 3, "20190615", {"DSME388", "DSME248"}},
      {"58 without DBNA in 2017", gd_58("NNNNNNNNNN", "20171231"), 3, "20171231", {"DSME248"}},
      {"58 without DBNA in 2018", gd_58("NNNNNNNNNN", "20180101"), 3, "20180101", {}},
      // In version 02 the long DBKV of a period from 2015 without VSNR records
      // DSME248 itself, once more after the GD rules' one.
      {"58 without VSNR before June 2015", no_vsnr("NJJJNNNNNN", "20150531"), 3, "20150531", once},
      {"58 without VSNR before June 2015, no DBGB",
       no_vsnr("NJNJNNNNNN", "20150531"),
       3,
       "20150531",
       {"DSME248", "DSME248"}},
      {"58 without VSNR from June 2015", no_vsnr("NJNNNNNNNN", "20150601"), 3, "20150601", once},
      {"58 without VSNR from June 2015, with DBGB",
       no_vsnr("NJJJNNNNNN", "20150601"),
       3,
       "20150601",
       {"DSME248", "DSME248"}},
  });
}

TEST(DsmeRules, AccidentDataOnlyInTheAnnualReport) {
  // Versions 03/04: DBUV only with GD 92, recorded even after the GD rule's DSME248.
  EXPECT_EQ(codes_of(flags("60", "NJNNNJNNNN"), 4), Codes({"DSME248"}));
  // Adding DBGB, which GD 60 does not allow, adds a second DSME248.
  EXPECT_EQ(codes_of(flags("60", "NJJNNJNNNN"), 4), Codes({"DSME248", "DSME248"}));
  // Version 02 records one DSME248.
  EXPECT_EQ(codes_of(flags("60", "NJNNNJNNNN", "20150615"), 4, "20150615"),
            Codes({"DSME248"}));  // version 02: from the side value (no DBME)
}

TEST(DsmeRules, BlocksOfMinersBeforeJune2011) {
  // Before June 2011, a report of the miners' person groups or of the miners'
  // insurer without DBKS is refused for every GD but 20, 59-63, 80, 90, 99.
  const auto miners = [](const char* persgr, const char* bbnrvu, const std::string& date = "20110531") {
    // The report is GD 10 with ME, NA and AN. The person group goes at 162 and the BBNRVU at 77,
    // and the default date 20110531 builds version 01.
    return flags("10", "JJNJNNNNNN", date).put(162, persgr).put(77, bbnrvu);
  };
  const Codes once{"DSME248"};
  // On 20110601 (version 02), or with the KS flag at 176, PERSGR 140 passes. PERSGR 143 and 149
  // also draw DBME108. At the miners' insurer with "0C" at 75, PERSGR 109 and 110 draw DBME133 but
  // no DSME248. GD 60 and 99 pass, while GD 30 is refused.
  expect_codes({
      {"140", miners("140", kBbnr099), 4, "20110531", {"DSME248"}},
      {"140 on 20110601", miners("140", kBbnr099, "20110601"), 4, "20110601", {}},
      {"140 with DBKS", miners("140", kBbnr099).put(176, "J"), 4, "20110531", {}},
      {"140 with DBGB too: once", miners("140", kBbnr099).put(172, "J"), 4, "20110531", {"DSME248"}},
      {"143", miners("143", kBbnr099), 4, "20110531", {"DSME248", "DBME108"}},
      {"149", miners("149", kBbnr099), 4, "20110531", {"DSME248", "DBME108"}},
      {"101 at the miners' insurer",
       miners("101", kBbnr980).put(75, "0C").put(172, "J"),
       4,
       "20110531",
       {"DSME248"}},
      {"109 at the miners' insurer", miners("109", kBbnr980).put(75, "0C").put(172, "J"), 4, "20110531", {"DBME133"}},
      {"110 at the miners' insurer", miners("110", kBbnr980).put(75, "0C").put(172, "J"), 4, "20110531", {"DBME133"}},
      {"140 with GD 60", miners("140", kBbnr099).put(165, "60").put(170, "NJNJNNNNNN"), 4, "20110531", {}},
      {"140 with GD 99", miners("140", kBbnr099).put(165, "99").put(170, "NJNJNNNNJN"), 4, "20110531", {}},
      {"140 with GD 30", miners("140", kBbnr099).put(165, "30"), 4, "20110531", {"DSME248"}},
  });
}

TEST(DsmeRules, SideValueWithoutDbme) {
  // Versions 01/02: for the reasons whose side value is the DBUV flag, a report
  // without DBME but with DBUV is refused, except in DASBV mode.
  const Codes once{"DSME248"};
  // All cases are version 02 (20150615) except the version 01 case on 20110531. In DASBV mode the
  // record draws DSMEx95 and no DSME248.
  expect_codes({
      {"60 with DBUV", flags("60", "NJNJNJNNNN", "20150615"), 4, "20150615", {"DSME248"}},
      {"60 without DBUV", flags("60", "NJNJNNNNNN", "20150615"), 4, "20150615", {}},
      {"63 with DBUV", flags("63", "NNNNNJNNNN", "20150615"), 4, "20150615", {"DSME248"}},
      {"80 with DBUV", flags("80", "NNNNNJNNNJ", "20150615"), 5, "20150615", {"DSME248"}},
      {"90 with DBUV", flags("90", "NJNJNJNJNN", "20150615"), 4, "20150615", {"DSME248"}},
      {"99 with DBUV", flags("99", "NNNNNJNNJN", "20150615"), 4, "20150615", {"DSME248"}},
      {"20 with DBUV",
       employer("20150615").put(24, "66667777").put(165, "20").put(170, "NJJJNJNNNN").put(183, "J"),
       15,
       "20150615",
       {"DSME248"}},
      {"version 01", flags("61", "NNNJNJNNNN", "20110531"), 4, "20110531", {"DSME248"}},
      {"DASBV",
       dasbv("20150615").put(63, kVsnr).put(165, "60").put(170, "NJJJNJNNNN"),
       55,
       "20150615",
       {"DSMEx95"}},
  });
}

}  // namespace
}  // namespace tvr::testkit::dsme_rules

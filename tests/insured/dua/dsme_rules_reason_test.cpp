// The DSME rules of the reason for the report (GD) by sender, carrier and
// person group, the nationality (SASC) and the MM-flags by sender.
//
// Each case is checked on the processing dates around each switch and for the
// SenderKinds the rule names; the records are those of dsme_rule_cases.h.
#include <gtest/gtest.h>

#include <string>

#include "insured/dua/dsme_rule_cases.h"
#include "tvrdtval.h"

namespace tvr::testkit::dsme_rules {
namespace {

// ---- GD -------------------------------------------------------------------------------------

TEST(DsmeRules, ReasonForTheReport) {
  // Builds the record for one GD: the GD goes to offset 165 of the with_vsnr record for the given
  // date. Cases on another date pass that date both here and as the case's date, so the record and
  // the check use the same date. For example, gd("20", "20181231") is the 2018 record with GD 20,
  // which SenderKind 37 still has refused with DSME233.
  const auto gd = [](const char* value, const std::string& date = "20190615") {
    return with_vsnr(date).put(165, value);
  };
  // Each case gives a name, the record, the SenderKind, the processing date and the expected
  // codes. The ten characters put at offset 170 set the flags at offsets 170 to 179 in one go.
  // These cases' names read them as DBME, DBNA, DBGB, DBAN, DBEU, DBUV, DBKS, DBSV, DBVR and DBRG,
  // so "JNNNNJNNNN" sets DBME and DBUV.
  expect_codes({
      // GD 20 from the pension insurers' own employers (37) from 2019.
      {"GD 20 from 37 in 2018", gd("20", "20181231").put(170, "NJNNNNNNNN"), 37, "20181231", {"DSME233"}},
      {"GD 20 from 37 in 2019", gd("20", "20190101").put(170, "NJNNNNNNNN"), 37, "20190101", {}},
      {"GD 20 from an employer",
       gd("20").put(170, "NJNNNNNNNN").put(183, "J"),
       3,
       "20190615",
       {"DSME233", "DSME388"}},
      {"GD 10 from SenderKind 15", gd("10").put(24, "66667777"), 15, "20190615", {"DSME237"}},
      // GD 58 and 91 only from December 2011; before, GD counts as 0.
      {"GD 58 before", gd("58", "20111130").put(170, "NJNNNNNNNN"), 3, "20111130", {"DSME232"}},
      {"GD 91 before", gd("91", "20111130"), 4, "20111130", {"DSME232"}},
      {"GD 91 from, version 02", gd("91", "20111201"), 4, "20111201", {"DSME248"}},
      {"GD 91, version 04", gd("91"), 4, "20190615", {"DSME232"}},
      // GD 92 (accident-insurance annual report) from versions 03/04.
      {"GD 92, version 02",
       gd("92", "20150615").put(162, "000").put(170, "JNNNNJNNNN"),
       4,
       "20150615",
       {"DSME232", "DSME244", "DBME153", "DBME163"}},
      {"GD 92 with PERSGR", gd("92").put(170, "JNNNNJNNNN"), 4, "20190615", {"DSME205"}},
      {"GD 92 from SenderKind 5",
       gd("92").put(162, "000").put(170, "JNNNNJNNNN"),
       5,
       "20190615",
       {"DSMEe55"}},
      {"GD 92 from SenderKind 6",
       gd("92").put(162, "000").put(170, "JNNNNJNNNN").put(24, "66667777"),
       6,
       "20190615",
       {"DSMEe55"}},
  });
  // This is the GD 92 record of the cases above with person group 000 at offset 162. From
  // SenderKind 4 it passes, while the same record without offset 162 gives DSME205. So person
  // group 000 is what GD 92 needs in version 04.
  EXPECT_EQ(codes_of(gd("92").put(162, "000").put(170, "JNNNNJNNNN"), 4), Codes());
  // On 20150615, which falls in the version 02 window, GD 91 with the DBUV flag at offset 175 set
  // passes. The case on 20111201, without that flag, gives DSME248.
  EXPECT_EQ(codes_of(gd("91", "20150615").put(175, "J"), 4, "20150615"), Codes());
  // Without a date argument, GD 91 from SenderKind 4 again gives only DSME232, as the version 04
  // case does. GD 91 is accepted only inside the window bounded by the dated cases.
  EXPECT_EQ(codes_of(gd("91"), 4), Codes({"DSME232"}));
  // Versions 03/04: an employer's person group begins with 1 for every GD but 92.
  EXPECT_EQ(codes_of(employer().put(162, "000").put(165, "92").put(170, "JNNNNJNNNN"), 3),
            Codes({"DSME080", "DSME234", "DSME246"}));
}

// The cases are grouped by which field decides the GD: the SenderKind, the carrier at offset 75,
// the person group at offset 162, and the insurance number at offset 63.
TEST(DsmeRules, ReasonBySenderCarrierAndPersonGroup) {
  const auto gd = [](const char* value, const std::string& date = "20190615") {
    return with_vsnr(date).put(165, value);
  };
  // Fills the federal pension insurer's record so that only the GD rule can fail for SenderKind
  // 10. Offsets 9 and 77 hold the same sender number, which SenderKind 10 accepts in the sender
  // tests. The receiver is 66667777, the person group is 301 and the nationality at 167 is 000.
  // The flags DBME, DBNA and DBAN are set. The lambda captures gd by reference. The SenderKind 11
  // cases overwrite 9, 77 and 162 with their own values.
  const auto ba = [&](const char* value, const std::string& date = "20190615") {  // federal pension insurer
    return gd(value, date)
        .put(9, "32349289")
        .put(24, "66667777")
        .put(77, "32349289")
        .put(162, "301")
        .put(167, "000")
        .put(170, "JJNJNNNNNN");
  };
  // Person group 203 gives DSME235 with the default insurance number, the case's "area 65".
  // Numbers starting with 60 or 61 at offset 63 remove the code, and so does carrier number
  // 01085914 at offset 77. The SenderKind 10 cases show the switch of December 2011: before it, GD
  // 49 is refused and GD 10 is not. From that date GD 49 passes and GD 10 is refused until version
  // 04.
  expect_codes({
      {"PERSGR 203, VSNR area 65", gd("10").put(162, "203"), 4, "20190615", {"DSME235"}},
      {"PERSGR 203, area 60", gd("10").put(162, "203").put(63, "60150785M017"), 4, "20190615", {}},
      {"PERSGR 203, area 61", gd("10").put(162, "203").put(63, "61150785M018"), 4, "20190615", {}},
      {"PERSGR 203 without VSNR", employer().put(162, "203"), 4, "20190615", {"DSME235"}},
      {"PERSGR 203 at the artists' insurer", gd("10").put(162, "203").put(77, "01085914"), 4, "20190615", {}},
      // Requests for an insurance number: GD 99.
      {"SenderKind 8 with GD 10",
       gd("10").put(9, "76641777").put(24, "66667777"),
       8,
       "20190615",
       {"DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME344"}},
      {"SenderKind 9 with GD 10",
       gd("10").put(24, "66667777"),
       9,
       "20190615",
       {"DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME344"}},
      {"SenderKind 14 with GD 10",
       gd("10").put(9, "02998824").put(24, "90209055"),
       14,
       "20190615",
       {"DSME155", "DSME168", "DSME236"}},
      {"KVNR from SenderKind 8",
       gd("10").put(4, "KVNR ").put(9, "76641777").put(24, "66667777"),
       8,
       "20190615",
       {"DSME010", "DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME344"}},
      {"SenderKind 14 with GD 99",
       gd("99").put(9, "02998824").put(24, "90209055").put(170, "NJNJNNNNJN"),
       14,
       "20190615",
       {"DSME155", "DSME168"}},
      // SenderKind 10 and 11: the reasons of the pension insurers.
      {"SenderKind 10, GD 49, before", ba("49", "20111130"), 10, "20111130", {"DSME238"}},
      {"SenderKind 10, GD 30, before", ba("30", "20111130"), 10, "20111130", {}},
      {"SenderKind 10, GD 49, version 02", ba("49", "20111201"), 10, "20111201", {}},
      {"SenderKind 10, GD 10, version 02", ba("10", "20111201"), 10, "20111201", {"DSME238"}},
      {"SenderKind 10, GD 10, version 04", ba("10"), 10, "20190615", {}},
      {"SenderKind 10, GD 57, version 04", ba("57"), 10, "20190615", {}},
      {"SenderKind 10, GD 11, version 04", ba("11"), 10, "20190615", {"DSME238"}},
      {"SenderKind 11, GD 50, version 04",
       ba("50").put(9, "38065304").put(77, "38065304").put(162, "303"),
       11,
       "20190615",
       {"DBME094"}},
      {"SenderKind 11, GD 50, version 02",
       ba("50", "20150615").put(9, "38065304").put(77, "38065304").put(162, "303"),
       11,
       "20150615",
       {"DSME238", "DBME094"}},
      {"GD 59 from SenderKind 4", gd("59").put(170, "JNNNNNNNNN"), 4, "20190615", {"DSME239", "DBME013"}},
      {"GD 59 from SenderKind 5", gd("59").put(170, "JNNNNNNNNN"), 5, "20190615", {"DBME013"}},
      {"SenderKind 12, GD 10",
       gd("10").put(9, kBbnr996).put(24, "66667777").put(77, kBbnr996).put(112, kBbnr996).put(162, "207"),
       12,
       "20190615",
       {"DSME240"}},
      {"SenderKind 12, GD 61",
       gd("61")
           .put(9, kBbnr996)
           .put(24, "66667777")
           .put(77, kBbnr996)
           .put(112, kBbnr996)
           .put(162, "207")
           .put(170, "NNNJNNNNNN"),
       12,
       "20190615",
       {}},
  });
  // The carrier at offset 75 is read only for the GDs the comment names. GD 60 with 0B and GD 99
  // with BA give DSME241. GD 10 with 0B gets no DSME241 at all, only the two DBME codes.
  expect_codes({
      // GD 60, 61, 63, 80, 90, 99: carrier blank, 0A or 0C.
      {"GD 60 with 0A", gd("60").put(170, "NJNJNNNNNN"), 4, "20190615", {}},
      {"GD 60 with 0C", gd("60").put(170, "NJNJNNNNNN").put(75, "0C"), 4, "20190615", {}},
      {"GD 60 with blank", gd("60").put(170, "NJNJNNNNNN").put(75, "  "), 4, "20190615", {}},
      {"GD 60 with 0B", gd("60").put(170, "NJNJNNNNNN").put(75, "0B"), 4, "20190615", {"DSME241"}},
      {"GD 99 with BA", gd("99").put(170, "NJNJNNNNJN").put(75, "BA"), 4, "20190615", {"DSME241"}},
      {"GD 10 with 0B", gd("10").put(75, "0B"), 4, "20190615", {"DBME031", "DBME132"}},
      // Interim numbers only with GD 99, except from the employers' side.
      {"interim number from 7",
       gd("10").put(63, "83150785M014").put(24, "66667777"),
       7,
       "20190615",
       {"DSME242"}},
      {"interim number from 7, GD 99",
       gd("99").put(63, "83150785M014").put(24, "66667777").put(170, "NJNJNNNNJN"),
       7,
       "20190615",
       {}},
      {"interim number from 37", gd("10").put(63, "83150785M014"), 37, "20190615", {}},
      {"GD 56 with PERSGR 101", gd("56"), 4, "20190615", {"DSME243"}},
      {"GD 56 with PERSGR 103", gd("56").put(162, "103"), 4, "20190615", {"DBME055"}},
      {"GD 56 with PERSGR 142", gd("56").put(162, "142").put(77, kBbnr099), 4, "20190615", {"DBME055", "DSME325"}},
      {"PERSGR 0 with GD 10", gd("10").put(162, "000"), 4, "20190615", {"DSME244"}},
      {"PERSGR 0 with GD 61", gd("61").put(162, "000").put(170, "NNNJNNNNNN"), 4, "20190615", {}},
      {"PERSGR 107 with GD 10", gd("10").put(162, "107"), 4, "20190615", {"DSME245"}},
      {"PERSGR 204 with GD 10", gd("10").put(162, "204"), 4, "20190615", {"DSME245"}},
      {"PERSGR 204 at 987", gd("10").put(162, "204").put(77, "98712347"), 4, "20190615", {}},
      {"PERSGR 107 with GD 80", gd("80").put(162, "107").put(170, "NNNNNNNNNJ"), 5, "20190615", {}},
      {"PERSGR 202 with GD 63 from 7",
       gd("63", "20150615").put(162, "202").put(24, "66667777").put(170, "NNNNNNNNNN"),
       7,
       "20150615",
       {"DSME247"}},
      {"PERSGR 202 with GD 90 from 4",
       gd("90", "20150615").put(162, "202").put(170, "NJNJNNJNNN"),
       4,
       "20150615",
       {"DSME248"}},
      {"GD 94 from SenderKind 4", gd("94"), 4, "20190615", {"DSME249"}},
      {"GD 95 from SenderKind 5", gd("95"), 5, "20190615", {}},
  });
  // A blank VSNR only for GD 10-13, 20, 40, 99 (and 58 until 2016).
  EXPECT_EQ(codes_of(employer().put(165, "30").put(172, "N"), 3), Codes({"DSME080", "DSME234", "DSME246"}));
  // An employer's record with GD 30 gives DSME246 besides DSME080 and DSME234; this GD 99 record
  // does not. So DSME246 is the code for a blank insurance number under a GD outside the listed
  // ones.
  EXPECT_EQ(codes_of(employer().put(165, "99").put(170, "NJJJNNNNJN"), 4), Codes({"DSME080", "DSME234"}));
}

// Person group 190 is set in the lambda itself, so every case here runs with it. DSME251 marks a
// GD that person group 190 may not report. GD 54 is refused for it only from December 2011. GD 20
// is refused only before December 2010.
TEST(DsmeRules, ReasonsOfPersonGroup190) {
  const auto gd = [](const char* value, const std::string& date = "20190615") {
    return with_vsnr(date).put(162, "190").put(165, value);
  };
  expect_codes({
      {"GD 30", gd("30"), 4, "20190615", {}},
      {"GD 56", gd("56").put(162, "190"), 4, "20190615", {"DSME243", "DSME251"}},
      {"GD 54 before December 2011", gd("54", "20111130"), 4, "20111130", {"DBME071"}},
      {"GD 54 from December 2011", gd("54", "20111201"), 4, "20111201", {"DSME251", "DBME071"}},
      {"GD 20 before December 2010",
       gd("20", "20101130").put(170, "NJNNNNNNNN"),
       4,
       "20101130",
       {"DSME233", "DSME251"}},
      {"GD 20 from December 2010", gd("20", "20101201").put(170, "NJNNNNNNNN"), 4, "20101201", {"DSME233"}},
      {"GD 91 from December 2011", gd("91", "20111201"), 4, "20111201", {"DSME248"}},
      {"GD 92", gd("92").put(170, "JNNNNJNNNN"), 4, "20190615", {"DSME205"}},
      {"GD 70", gd("70"), 4, "20190615", {"DSME251"}},
      {"GD 80", gd("80").put(170, "NNNNNNNNNJ"), 5, "20190615", {"DSME251"}},
  });
}

TEST(DsmeRules, ChangeOfHealthInsurer) {
  // GD 58 from December 2011: not for PERSGR 109, 110, 190; only from some senders.
  const auto gd_58 = [](const std::string& date = "20190615") {
    // GD 58 with all ten flags at N and DBKV at offset 188 set to J. Only the SenderKind, the date
    // and the person group vary between the cases.
    return with_vsnr(date).put(165, "58").put(170, "NNNNNNNNNN").put(188, "J");
  };
  // SenderKind 4 is refused with DSME229 up to 20180630 and accepted from 20180701. SenderKind 7
  // still gives DSME229 on 20190615. Person groups 109 and 190 give DSME231; person group 190 also
  // brings DSME251 from the person group's own rule.
  expect_codes({
      {"employer", gd_58(), 3, "20190615", {}},
      {"SenderKind 5", gd_58(), 5, "20190615", {}},
      {"SenderKind 16", gd_58(), 16, "20190615", {"DSME154"}},
      {"SenderKind 4 before July 2018", gd_58("20180630"), 4, "20180630", {"DSME229"}},
      {"SenderKind 4 from July 2018", gd_58("20180701"), 4, "20180701", {}},
      {"SenderKind 7", gd_58().put(24, "66667777"), 7, "20190615", {"DSME229"}},
      {"PERSGR 109", gd_58().put(162, "109"), 3, "20190615", {"DSME231"}},
      {"PERSGR 190 from SenderKind 7",
       gd_58().put(162, "190").put(24, "66667777"),
       7,
       "20190615",
       {"DSME251", "DSME231"}},
  });
  // DASBV: a matching member number only for registrations (GD 10-13, 40), from July 2017.
  const auto scheme = [](const char* gd, const std::string& date) {
    // The member number at offset 63 is set to kVsnr, so the DASBV record carries a matching
    // number. The GD and the date are the only other inputs.
    return dasbv(date).put(63, kVsnr).put(165, gd);
  };
  // From July 2017, GD 30 with a matching number gives DSMEx87, while GD 10 and GD 40 pass. With
  // kMnrScheme2 at offset 127 and SenderKind 59 there is no match, so GD 30 no longer gets DSMEx87
  // and shows DSME248 instead.
  expect_codes({
      {"GD 30 before July 2017", scheme("30", "20170630"), 55, "20170630", {}},
      {"GD 30 from July 2017", scheme("30", "20170701"), 55, "20170701", {"DSMEx87"}},
      {"GD 10", scheme("10", "20190615"), 55, "20190615", {}},
      {"GD 40", scheme("40", "20190615"), 55, "20190615", {}},
      {"GD 30 without match", scheme("30", "20190615").put(127, kMnrScheme2), 59, "20190615", {"DSME248"}},
  });
}

// ---- SASC ---------------------------------------------------------------------------------

TEST(DsmeRules, Nationality) {
  // Puts the nationality at offset 167. The GD defaults to 99 with the flags DBNA, DBAN and DBVR,
  // which GD 99 asks for here. Cases with another GD overwrite offset 170 with the flags that GD
  // needs.
  const auto sasc = [](const char* value, const char* gd = "99", const std::string& date = "20190615") {
    return with_vsnr(date).put(167, value).put(165, gd).put(170, "NJNJNNNNJN");
  };
  // A blank nationality gives DSME250 only where a GD or record needs one. GD 20 with an insurance
  // number passes, and so do GD 60 and 61, and GD 10 at carrier kBbnr996. DSME253 marks a code of
  // a former state on or after its switch date. For example, 465 is refused from 20131201 through
  // 20141130 and accepted again from 20141201. Some codes from July 2018 also give DSME252, the
  // code a non-numeric value like "13X" gets.
  expect_codes({
      {"blank, GD 20 with VSNR",
       with_vsnr().put(167, "   ").put(165, "20").put(170, "NJNNNNNNNN"),
       37,
       "20190615",
       {}},
      {"blank, GD 20 without VSNR",
       employer().put(167, "   ").put(165, "20").put(24, "66667777").put(170, "NJJJNNNNNN").put(183, "J"),
       15,
       "20190615",
       {"DSME250"}},
      {"blank, GD 60", sasc("   ", "60").put(170, "NJNJNNNNNN"), 4, "20190615", {}},
      {"blank, GD 61", sasc("   ", "61").put(170, "NNNJNNNNNN"), 4, "20190615", {}},
      {"blank at 996",
       sasc("   ", "10").put(170, "JJNJNNNNNN").put(77, kBbnr996).put(162, "207"),
       4,
       "20190615",
       {}},
      {"blank at 996 with GD 99", sasc("   ").put(77, kBbnr996).put(162, "207"), 4, "20190615", {"DSME250"}},
      {"blank, GD 99", sasc("   "), 4, "20190615", {"DSME250"}},
      // Former states: GD 63 and 99 only, by the list of the date.
      {"132, GD 99, 2017", sasc("132", "99", "20171231"), 4, "20171231", {"DSME253"}},
      {"132, GD 10", sasc("132", "10", "20171231").put(170, "JJNJNNNNNN"), 4, "20171231", {"DBME018"}},
      {"276 before December 2012", sasc("276", "63", "20121130").put(170, "NNNNNNNNNN"), 4, "20121130", {}},
      {"276 from December 2012",
       sasc("276", "63", "20121201").put(170, "NNNNNNNNNN"),
       4,
       "20121201",
       {"DSME253"}},
      {"527 before December 2013", sasc("527", "99", "20131130"), 4, "20131130", {}},
      {"527 from December 2013", sasc("527", "99", "20131201"), 4, "20131201", {"DSME253"}},
      {"465 before December 2013", sasc("465", "99", "20131130"), 4, "20131130", {}},
      {"465 from December 2013", sasc("465", "99", "20131201"), 4, "20131201", {"DSME253"}},
      {"465 in November 2014", sasc("465", "99", "20141130"), 4, "20141130", {"DSME253"}},
      {"465 from December 2014", sasc("465", "99", "20141201"), 4, "20141201", {}},
      {"199 before July 2018", sasc("199", "99", "20180630"), 4, "20180630", {"DSME253"}},
      {"525 before July 2018", sasc("525", "99", "20180630"), 4, "20180630", {}},
      {"195 from July 2018", sasc("195", "99", "20180701"), 4, "20180701", {"DSME252", "DSME253"}},
      {"276 from July 2018", sasc("276", "99", "20180701"), 4, "20180701", {"DSME252", "DSME253"}},
      {"599 from July 2018", sasc("599", "99", "20180701"), 4, "20180701", {"DSME252", "DSME253"}},
      {"465 from July 2018", sasc("465", "99", "20180701"), 4, "20180701", {}},
      {"not numeric", sasc("13X"), 4, "20190615", {"DSME252"}},
  });
  // SenderKind 10 and 11: SASC 000.
  const auto ba = [](const char* value) {
    // The same sender, carrier and receiver as SenderKind 10's record in the GD test, with person
    // group 301 at offset 162. The GD and the flags stay as with_vsnr set them.
    return with_vsnr()
        .put(9, "32349289")
        .put(24, "66667777")
        .put(77, "32349289")
        .put(162, "301")
        .put(167, value);
  };
  // SenderKind 10 accepts nationality 000; any other value, such as 124, gives DSME254.
  EXPECT_EQ(codes_of(ba("000"), 10), Codes());
  EXPECT_EQ(codes_of(ba("124"), 10), Codes({"DSME254"}));
  // Sent as SenderKind 11 with SenderKind 10's sender number, the record also gets DSME022 and
  // DSME148. A blank nationality then gives both DSME250 and DSME254.
  EXPECT_EQ(codes_of(ba("   "), 11), Codes({"DSME022", "DSME148", "DSME250", "DSME254"}));
}

// ---- MM-flags -----------------------------------------------------------------------------

TEST(DsmeRules, FlagThatIsNeitherJNorN) {
  // Each flag has its own code and counts as "N" (its block is then not expected).
  const struct {
    // Offset of the single flag that is set to "X".
    int offset;
    // The codes expected for that flag alone.
    Codes codes;
  } cases[] = {
      {171, {"DSME270", "DSME248"}},
      {172, {"DSME280"}},
      {173, {"DSME290", "DSME248"}},
      {174, {"DSME300"}},
      {175, {"DSME316"}},
      {176, {"DSME320"}},
      {177, {"DSME330"}},
      {178, {"DSME340"}},
      {179, {"DSME350"}},
  };
  // DBNA at 171 and DBAN at 173 add DSME248 to their own code; the other flags give their code
  // alone. Offset 170 is not in the table.
  for (const auto& c : cases) {
    // Tags any failure with the flag's offset, so a wrong row shows which flag failed.
    SCOPED_TRACE(c.offset);
    EXPECT_EQ(codes_of(with_vsnr().put(c.offset, "X"), 4), c.codes);
  }
}

TEST(DsmeRules, FlagsBySender) {
  // The employment agency's request: no DBME, but name, birth and address.
  const auto agency = [](const char* flags) {
    // Sender 76641777 at offset 9 is SenderKind 8's own sender number in the sender tests, and the
    // receiver is 66667777. GD 99 with person group 000 leaves the flag string as the only varying
    // input.
    return with_vsnr().put(9, "76641777").put(24, "66667777").put(165, "99").put(162, "000").put(170, flags);
  };
  // Removing DBNA, DBGB or DBAN gives DSME274, DSME284 or DSME294 respectively. Setting DBME gives
  // DSME264 and DSME248. The last case runs as SenderKind 9, where missing DBVR gives DSME344 and
  // DSME248.
  expect_codes({
      {"agency", agency("NJJJNNNNJN"), 8, "20190615", {"DSME092"}},
      {"agency with DBME", agency("JJJJNNNNJN"), 8, "20190615", {"DSME092", "DSME264", "DSME248"}},
      {"agency without DBNA", agency("NNJJNNNNJN"), 8, "20190615", {"DSME092", "DSME274"}},
      {"agency without DBGB", agency("NJNJNNNNJN"), 8, "20190615", {"DSME092", "DSME284"}},
      {"agency without DBAN", agency("NJJNNNNNJN"), 8, "20190615", {"DSME092", "DSME294"}},
      {"agency without DBVR", agency("NJJJNNNNNN"), 9, "20190615", {"DSME092", "DSME344", "DSME248"}},
  });
  // DBEU is set at offset 174, and the nationality at 167 must be an EU state on the processing
  // date. Code 130 is refused with DSME302 up to 20141130 and accepted from 20141201, while 129
  // passes. SenderKind 10 on an employer's record gets DSME304 together with the codes it refuses
  // that record for.
  expect_codes({
      // DBEU names a country of the EU: the nationality must be one.
      {"EU, Croatia before December 2014",
       employer("20141130").put(167, "130").put(174, "J"),
       3,
       "20141130",
       {"DSME302"}},
      {"EU, Croatia from December 2014",
       employer("20141201").put(167, "130").put(174, "J"),
       3,
       "20141201",
       {}},
      {"EU, France", employer().put(167, "129").put(174, "J"), 3, "20190615", {}},
      {"EU, blank nationality",
       employer().put(167, "   ").put(174, "J"),
       3,
       "20190615",
       {"DSME250", "DSME302"}},
      {"EU from SenderKind 10",
       employer().put(167, "129").put(174, "J").put(24, "66667777"),
       10,
       "20190615",
       {"DSME022", "DSME080", "DSME146", "DSME234", "DSME254", "DSME304"}},
      // DBUV: not for some person groups in versions 01/02; not from some senders.
      {"UV with PERSGR 108, version 02",
       with_vsnr("20150615").put(162, "108").put(175, "J"),
       4,
       "20150615",
       {"DSME317", "DSME248"}},
      {"UV with PERSGR 306, version 02",
       with_vsnr("20150615").put(162, "306").put(175, "J").put(112, "        "),
       4,
       "20150615",
       {"DSME317", "DSME248"}},
      {"UV with PERSGR 101, version 02", with_vsnr("20150615").put(175, "J"), 4, "20150615", {"DSME248"}},
      {"UV with PERSGR 108, version 04",
       with_vsnr().put(162, "108").put(175, "J"),
       4,
       "20190615",
       {"DSME248"}},
      {"UV from SenderKind 19",
       with_vsnr("20150615").put(175, "J").put(75, "BA"),
       19,
       "20150615",
       {"DSME318", "DSME248"}},
      {"UV from SenderKind 22", with_vsnr("20150615").put(175, "J"), 22, "20150615", {"DSME318", "DSME248"}},
      {"UV from SenderKind 15",
       with_vsnr("20150615").put(175, "J").put(24, "66667777"),
       15,
       "20150615",
       {"DSME237", "DSME248"}},
      // DBKS: the miners' insurance.
      {"KS from SenderKind 16", with_vsnr().put(176, "J"), 16, "20190615", {"DSME154", "DSME322"}},
      {"KS from SenderKind 8",
       with_vsnr().put(176, "J").put(9, "76641777").put(24, "66667777"),
       8,
       "20190615",
       {"DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME322", "DSME344"}},
      {"KS from an employer", with_vsnr().put(176, "J"), 3, "20190615", {"DSME324"}},
      {"KS from an employer at 990",
       with_vsnr().put(176, "J").put(77, kBbnr990).put(162, "140"),
       3,
       "20190615",
       {}},
      {"KS from an employer at 099",
       with_vsnr().put(176, "J").put(77, kBbnr099).put(162, "140"),
       3,
       "20190615",
       {}},
      {"KS from an employer at 098",
       with_vsnr().put(176, "J").put(77, kBbnr098).put(75, "0C"),
       3,
       "20190615",
       {"DSME248"}},
      {"KS from an employer at 985",
       with_vsnr().put(176, "J").put(77, kBbnr985).put(162, "102"),
       3,
       "20190615",
       {"DSME324", "DSME210"}},
      {"KS from SenderKind 4", with_vsnr().put(176, "J"), 4, "20190615", {}},
      // DBSV, DBVR, DBRG by sender.
      {"SV from an employer", with_vsnr().put(177, "J"), 3, "20190615", {"DSME332", "DSME248"}},
      {"SV from SenderKind 5", with_vsnr().put(177, "J"), 5, "20190615", {"DSME332", "DSME248"}},
      {"SV from SenderKind 16", with_vsnr().put(177, "J"), 16, "20190615", {"DSME154", "DSME332", "DSME248"}},
      {"SV from SenderKind 4", with_vsnr().put(177, "J"), 4, "20190615", {"DSME248"}},
      {"VR from an employer", with_vsnr().put(178, "J"), 3, "20190615", {"DSME342", "DSME248"}},
      {"VR from SenderKind 16", with_vsnr().put(178, "J"), 16, "20190615", {"DSME154", "DSME342", "DSME248"}},
      {"VR from SenderKind 4", with_vsnr().put(178, "J"), 4, "20190615", {"DSME248"}},
      {"RG from SenderKind 4", with_vsnr().put(179, "J"), 4, "20190615", {"DSME352", "DSME248"}},
      {"RG from SenderKind 5", with_vsnr().put(179, "J"), 5, "20190615", {"DSME248"}},
      {"RG from SenderKind 38", with_vsnr().put(179, "J"), 38, "20190615", {"DSME248"}},
  });
}

// SenderKind 55 uses the matching member number of dasbv(). SenderKind 59 together with
// kMnrScheme2 at offset 127 is the no-match case.
TEST(DsmeRules, FlagsInDasbvMode) {
  // With a match, missing DBNA gives DSMEx90 and missing DBGB gives DSMEx91, each with DSME248.
  // Without a match the DASBV codes are not given, and only DSME080, DSME234 and DSME248 remain.
  // Setting DBEU, DBUV, DBKS or DBKV gives DSMEx94 to DSMEx97; DBUV and DBKV also give DSME248.
  expect_codes({
      // With a matching member number the name and birth data belong to the report.
      {"without DBNA", dasbv().put(171, "N"), 55, "20190615", {"DSMEx90", "DSME248"}},
      {"without DBGB", dasbv().put(172, "N"), 55, "20190615", {"DSMEx91", "DSME248"}},
      {"without DBNA, no match",
       dasbv().put(171, "N").put(127, kMnrScheme2),
       59,
       "20190615",
       {"DSME080", "DSME234", "DSME248"}},
      // No data of the other insurances.
      {"DBEU", dasbv().put(174, "J").put(167, "129"), 55, "20190615", {"DSMEx94"}},
      {"DBUV", dasbv().put(175, "J"), 55, "20190615", {"DSMEx95", "DSME248"}},
      {"DBKS", dasbv().put(176, "J").put(77, kBbnr990).put(162, "140"), 55, "20190615", {"DSMEx96"}},
      {"DBKV", dasbv().put(188, "J"), 55, "20190615", {"DSMEx97", "DSME248"}},
  });
}

}  // namespace
}  // namespace tvr::testkit::dsme_rules

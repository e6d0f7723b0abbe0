// The fixed part of the ELENA MVDS through tvr_dtval_elena_mvds: valid
// reports of both versions, and every rule of the fixed part as a one-field
// change of a valid report, with its code in the order the check records it.
#include <gtest/gtest.h>

#include <string>

#include "insured/elena/mvds_cases.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// The fixed part of the valid version 02 report with one field changed.
Rec v02(int offset, std::string_view text) { return with(mvds_fixed_v02(), offset, text); }

TEST(ElenaMvds, ValidReportsOfBothVersions) {
  const struct {
    const char* what;
    Rec rec;
    int length;
  } cases[] = {
      {"version 02 with DBEN, DBNA, DBGB, DBAN, DBAG", mvds_v02(), 245 + 238 + 125 + 117 + 133 + 378},
      {"version 01 with DBAB and DBSE as well", mvds_v01(), 245 + 237 + 125 + 117 + 133 + 348 + 51 + 49},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CheckResult r = run_mvds(c.rec);
    EXPECT_EQ(r.codes, Codes());
    EXPECT_TRUE(r.buffer_untouched);
    EXPECT_EQ(r.length, c.length);
    EXPECT_EQ(r.length, c.rec.size());
  }
  // The central storage office's report (ZSELE) to an employer's number.
  MvdsCall zsele;
  zsele.kind = 52;
  zsele.summary = false;
  EXPECT_EQ(run_mvds(with_announced_blocks(v02(24, "12345671")), zsele).codes, Codes());
}

TEST(ElenaMvds, HeadRulesInOrder) {
  const char* d = kElenaDate;
  const std::vector<Case> cases = {
      {"KENNUNG ends the check", v02(0, "MVDX").put(4, "DEUEV"), 50, d, {"MVDS001"}},
      // MVDS comes from AGELE and ZSELE only.
      // DBEN too comes from employers and the storage office only.
      {"SenderKind AGENR", mvds_fixed_v02(), 51, d, {"MVDSz03", "DBEN004"}},
      {"SenderKind ZSENR", mvds_fixed_v02(), 53, d, {"MVDSz03", "DBEN004"}},
      {"SenderKind 0", mvds_fixed_v02(), 0, d, {"MVDSz03", "DBEN004"}},
      {"VERFAHREN", v02(4, "DEUEV"), 50, d, {"MVDS007"}},
      // BBNRAB: from 20100701 a report also differs from the header's sender (KENNZST).
      {"BBNRAB not digits", v02(9, "1234567X"), 50, d, {"MVDS020", "MVDSz15"}},
      {"BBNRAB an A number", v02(9, "A1234564"), 50, d, {"MVDS020", "MVDSz15"}},
      {"BBNRAB check digit", v02(9, "12345678"), 50, d, {"MVDS020", "MVDSz15"}},
      {"BBNRAB prefix 101", v02(9, "10100002"), 50, d, {"MVDSz17", "MVDSz15"}},
      {"BBNRAB's blanks", v02(17, "X"), 50, d, {"MVDS020", "MVDSz15"}},
      {"receiver not the storage office", v02(24, "47110002"), 50, d, {"MVDSz20"}},
      {"storage office's report to an employer", v02(24, "47110002"), 52, d, {}},
      {"receiver check digit", v02(24, "77772223"), 50, d, {"MVDSz20"}},
      {"receiver an A number", v02(24, "A1234564"), 52, d, {"MVDSz20"}},
      {"receiver's blanks", v02(32, "X"), 50, d, {"MVDSz20"}},
      {"VERNR not digits ends the check", v02(39, "0A").put(4, "X"), 50, d, {"MVDS007", "MVDS040"}},
      {"VERNR 03 ends the check", v02(39, "03").put(61, "X"), 50, d, {"MVDS042"}},
      {"ED not digits", v02(41, "2011030108000000000X"), 50, d, {"MVDS050"}},
      {"ED no date", v02(41, "20110230080000000000"), 50, d, {"MVDS052"}},
      {"ED in the future", v02(41, "20110316080000000000"), 50, d, {"MVDS054"}},
      {"ED time", v02(41, "20110301250000000000"), 50, d, {"MVDS056"}},
      {"ED later on the processing day", v02(41, "20110315130000000000"), 50, d, {}},
      {"ED no date, no time", v02(41, "20111301256000000000"), 50, d, {"MVDS052", "MVDS056"}},
  };
  expect_codes(cases, mvds_case_codes);
}

TEST(ElenaMvds, ErrorFlagsVsnrAndEstablishmentsInOrder) {
  const char* d = kElenaDate;
  const std::vector<Case> cases = {
      // FEKZ and FEAN: an unknown FEKZ takes no further rule.
      {"FEKZ not a digit", v02(61, "X"), 50, d, {"MVDS060"}},
      {"FEKZ 2", v02(61, "2"), 50, d, {"MVDS064"}},
      {"FEKZ 2 with FEAN 1", v02(61, "21"), 52, d, {"MVDS064"}},
      {"FEKZ 1 from an employer", v02(61, "1"), 50, d, {"MVDSz35", "MVDSz50"}},
      {"FEAN not a digit", v02(62, "X"), 50, d, {"MVDS070"}},
      {"FEAN not a digit, FEKZ 1", v02(61, "1X"), 50, d, {"MVDSz35", "MVDS070"}},
      {"FEAN with FEKZ 0", v02(62, "1"), 50, d, {"MVDS072"}},
      // VSNR-VFNR: the VSNR check's results.
      {"VSNR format", v02(63, "15070649c103"), 50, d, {"MVDS082"}},
      {"VSNR area", v02(63, "67070649C103"), 50, d, {"MVDS084"}},
      {"VSNR date part", v02(63, "15960649C103"), 50, d, {"MVDS086"}},
      {"VSNR check digit", v02(63, "15070649C104"), 50, d, {"MVDS088"}},
      {"RESERVE", v02(76, "X"), 50, d, {"MVDS900"}},
      // BBNRVU: eight digits, not 0, valid; its refused prefix with its own code before 20110601.
      {"BBNRVU zeros", v02(77, "00000000"), 50, d, {"MVDS142"}},
      {"BBNRVU not digits", v02(77, "1234567X"), 50, d, {"MVDS142"}},
      {"BBNRVU check digit", v02(77, "12345678"), 50, d, {"MVDS142"}},
      {"BBNRVU prefix 101", v02(77, "10100002"), 50, d, {"MVDSz60"}},
      {"BBNRVU standing for none", v02(77, "77773336"), 50, d, {"MVDS141"}},
      {"BBNRVU's blanks", v02(85, "X"), 50, d, {"MVDS142"}},
      // BBNR-KK: optional, but PERSGR 101 needs one.
      {"BBNR-KK none", v02(112, "        "), 50, d, {"MVDS178"}},
      {"BBNR-KK check digit", v02(112, "47110003"), 50, d, {"MVDS170"}},
      {"BBNR-KK prefix 101", v02(112, "10100002"), 50, d, {"MVDS170"}},
      {"BBNR-KK standing for none", v02(112, "66662226"), 50, d, {"MVDS171"}},
      {"BBNR-KK an employer may not name", v02(112, "47056789"), 50, d, {"MVDS174"}},
      {"the same from the storage office", v02(112, "47056789"), 52, d, {}},
      {"BBNR-KK's blanks", v02(126, "X"), 50, d, {"MVDS170"}},
      // BBNRAS: optional.
      {"BBNRAS valid", v02(147, "29999996"), 50, d, {}},
      {"BBNRAS check digit", v02(147, "29999997"), 50, d, {"MVDS190"}},
      {"BBNRAS standing for none", v02(147, "77773336"), 50, d, {"MVDS195"}},
      {"BBNRAS's blanks", v02(147, "29999996").put(161, "X"), 50, d, {"MVDS190"}},
      {"BBNRAS blanks alone", v02(161, "X"), 50, d, {"MVDS190", "MVDS190"}},
  };
  expect_codes(cases, mvds_case_codes);
}

TEST(ElenaMvds, PersgrGdBeamAndMonthInOrder) {
  const char* d = kElenaDate;
  const std::vector<Case> cases = {
      // PERSGR: not digits counts as 000, which BEAM "N" refuses.
      {"PERSGR not digits", v02(162, "1A1"), 50, d, {"MVDS200", "MVDS214"}},
      {"PERSGR of an employer beginning with 2", v02(162, "203"), 50, d, {"MVDS202"}},
      {"PERSGR unknown", v02(162, "115"), 50, d, {"MVDS204"}},
      {"PERSGR 999", v02(162, "999"), 52, d, {"MVDS202", "MVDS204"}},
      {"PERSGR beginning with 2 from SenderKind 0", v02(162, "203"), 0, d, {"MVDSz03", "DBEN004"}},
      // (PERSGR 102 in a report needs DBAS from 20101201.)
      {"BBNRVU 985 with PERSGR 102", v02(77, "98512345").put(162, "102").put(226, "J"), 50, d, {}},
      {"BBNRVU 985 with PERSGR 109", v02(77, "98512345").put(162, "109"), 50, d, {"MVDS208"}},
      {"BBNRVU 987 with PERSGR 101", v02(77, "98712347"), 50, d, {"MVDS208"}},
      {"PERSGR 140 outside 099 and 990-992", v02(162, "140"), 50, d, {"MVDS209"}},
      // (DBEN's contribution group 1111 does not fit these PERSGR.)
      {"PERSGR 149 with BBNRVU 099", v02(162, "149").put(77, "09912342"), 50, d, {"DBEN052"}},
      {"PERSGR 143 with BBNRVU 990", v02(162, "143").put(77, "99012342"), 50, d, {"DBEN052"}},
      // A refused BBNRVU counts as 0.
      {"PERSGR 140 with a refused BBNRVU 099",
       v02(162, "140").put(77, "09912343"),
       50,
       d,
       {"MVDS142", "MVDS209"}},
      // (DBEN's contribution group and amounts then are those of an insured employee.)
      {"PERSGR 190 without BBNR-KK", v02(162, "190").put(112, "        "), 50, d, {"DBEN048", "DBEN052"}},
      {"PERSGR 000 of a civil servant", v02(162, "000").put(170, "J").put(112, "        "), 50, d,
       {"DBEN048", "DBEN092", "DBEN132", "DBEN152", "DBEN172", "DBEN192"}},
      // GD: an employer's GD from the list; for the storage office it counts as 00.
      {"GD not digits", v02(165, "0X"), 50, d, {"MVDS230"}},
      {"GD 20 from an employer", v02(165, "20"), 50, d, {"MVDS231"}},
      {"GD 20 from the storage office", v02(165, "20"), 52, d, {}},
      {"GD 41 from an employer", v02(165, "41"), 50, d, {}},
      // BEAM: PERSGR 000 only with "J"; a refused BEAM is no "J" either.
      {"BEAM", v02(170, "X"), 50, d, {"MVDS600"}},
      {"BEAM N with PERSGR 000", v02(162, "000").put(112, "        "), 50, d, {"MVDS214"}},
      {"BEAM X with PERSGR 000", v02(162, "000").put(170, "X"), 50, d, {"MVDS600", "MVDS214"}},
      {"BEAM blank with PERSGR not digits", v02(162, "1A1").put(170, " "), 50, d,
       {"MVDS200", "MVDS600", "MVDS214"}},
      // MONATBEG and MONATEND: an invalid MONATBEG is not compared with MONATEND.
      {"MONATBEG not digits", v02(171, "2011020X").put(179, "01"), 50, d, {"MVDS610"}},
      {"MONATBEG no date", v02(171, "20110230").put(179, "01"), 50, d, {"MVDS612"}},
      {"MONATBEG before 2010", v02(171, "20091201"), 50, d, {"MVDS614"}},
      {"MONATBEG two months ahead", v02(171, "20110501"), 50, d, {"MVDS615"}},
      {"MONATBEG one month ahead", v02(171, "20110401"), 50, d, {}},
      {"MONATEND not digits", v02(179, "2X"), 50, d, {"MVDS620"}},
      {"MONATEND 00", v02(179, "00"), 50, d, {"MVDS624"}},
      {"MONATEND 32", v02(179, "32"), 50, d, {"MVDS624"}},
      {"MONATEND before MONATBEG's day", v02(171, "20110215").put(179, "14"), 50, d, {"MVDS625"}},
      {"MONATEND on MONATBEG's day", v02(171, "20110215").put(179, "15"), 50, d, {}},
  };
  expect_codes(cases, mvds_case_codes);
}

TEST(ElenaMvds, FormerEstablishmentCancellationAndReserveInOrder) {
  const char* d = kElenaDate;
  const std::vector<Case> cases = {
      {"BBNRALT valid", v02(181, "29999996"), 50, d, {}},
      {"BBNRALT not digits", v02(181, "2999999X"), 50, d, {"MVDS630"}},
      {"BBNRALT is BBNRVU", v02(181, "12345671"), 50, d, {"MVDS635"}},
      {"BBNRALT check digit", v02(181, "29999997"), 50, d, {"MVDS630"}},
      {"BBNRALT's blanks", v02(181, "29999996").put(195, "X"), 50, d, {"MVDS630"}},
      // KENNZST: another value is refused and counts as "N".
      {"KENNZST", v02(216, "X"), 50, d, {"MVDS640"}},
      {"a cancellation", v02(216, "J"), 50, d, {}},
      {"a report from another sender", v02(9, "29999996"), 50, d, {"MVDSz15"}},
      {"a cancellation from another sender", v02(9, "29999996").put(216, "J"), 50, d, {}},
      {"RESERVE", v02(244, "X"), 50, d, {"MVDS901"}},
  };
  expect_codes(cases, mvds_case_codes);
  // Without the header's summary the sender is not compared.
  MvdsCall without_summary;
  without_summary.summary = false;
  EXPECT_EQ(run_mvds(with_announced_blocks(v02(9, "29999996")), without_summary).codes, Codes());
}

// The rules whose result switches on the processing date, on both sides of it.
TEST(ElenaMvds, DateSwitches) {
  // The processing day's own ED and a reporting month that fits it.
  const auto at = [](const char* date, const char* month) {
    return v02(41, std::string(date) + "080000000000").put(171, month).put(179, "28");
  };
  const std::vector<Case> cases = {
      // The header's sender: an employer's BBNRAB before 20100701, every report's from then.
      {"employer's BBNRAB before July 2010",
       at("20100630", "20100601").put(9, "29999996"),
       50,
       "20100630120000",
       {"MVDSz15"}},
      {"employer's report from July 2010",
       at("20100701", "20100601").put(9, "29999996"),
       50,
       "20100701120000",
       {"MVDSz15"}},
      {"employer's cancellation from July 2010",
       at("20100701", "20100601").put(9, "29999996").put(216, "J"),
       50,
       "20100701120000",
       {}},
      {"storage office's BBNRAB before July 2010",
       at("20100630", "20100601").put(9, "29999996"),
       52,
       "20100630120000",
       {}},
      {"storage office's report from July 2010",
       at("20100701", "20100601").put(9, "29999996"),
       52,
       "20100701120000",
       {"MVDSz15"}},
      // A refused prefix of BBNRAB and BBNRVU has its own code until 20110531.
      {"BBNRAB prefix 101 in May 2011",
       at("20110531", "20110401").put(9, "10100002"),
       50,
       "20110531120000",
       {"MVDSz17", "MVDSz15"}},
      {"BBNRAB prefix 101 from June 2011",
       at("20110601", "20110501").put(9, "10100002"),
       50,
       "20110601120000",
       {"MVDS020", "MVDSz15"}},
      {"BBNRVU prefix 101 in May 2011",
       at("20110531", "20110401").put(77, "10100002"),
       50,
       "20110531120000",
       {"MVDSz60"}},
      {"BBNRVU prefix 101 from June 2011",
       at("20110601", "20110501").put(77, "10100002"),
       50,
       "20110601120000",
       {"MVDS142"}},
      // An employer's GD 41, 54 and 69 from 20100701.
      {"GD 41 in June 2010", at("20100630", "20100601").put(165, "41"), 50, "20100630120000", {"MVDS231"}},
      {"GD 54 in July 2010", at("20100701", "20100601").put(165, "54"), 50, "20100701120000", {}},
      // The reporting month: at most one month ahead.
      {"MONATBEG 20100301 in January 2010", at("20100115", "20100301"), 50, "20100115120000", {"MVDS615"}},
      {"MONATBEG 20100201 in January 2010", at("20100115", "20100201"), 50, "20100115120000", {}},
      // Version 01 takes no reporting month after 2010 from 20101201.
      {"version 01 for January 2011",
       at("20110115", "20110101").put(39, "01"),
       50,
       "20110115120000",
       {"MVDS617"}},
      {"version 02 for January 2011", at("20110115", "20110101"), 50, "20110115120000", {}},
      {"version 01 for January 2011 in November 2010",
       at("20101130", "20101201").put(39, "01").put(179, "31"),
       50,
       "20101130120000",
       {}},
      {"version 01 in December 2010",
       at("20101201", "20110101").put(39, "01"),
       50,
       "20101201120000",
       {"MVDS617"}},
  };
  expect_codes(cases, mvds_case_codes);
}

// Nine errors end the check; the copy-out fills all nine entries.
TEST(ElenaMvds, NineErrorsFillTheBuffer) {
  const CheckResult r = run_mvds(mvds_v02_nine_errors());
  EXPECT_EQ(r.count, 9);
  EXPECT_EQ(r.codes, Codes({"MVDS020", "MVDSz20", "MVDS054", "MVDSz35", "MVDSz50", "MVDS088", "MVDS142",
                            "MVDS600", "MVDS624"}));
}

}  // namespace
}  // namespace tvr::testkit

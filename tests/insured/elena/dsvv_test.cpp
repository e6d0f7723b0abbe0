// DSVV through tvr_dtval_elena_dsvv: the fixed part one field at a time, the
// markers and the chain of the three person blocks, the shortened record, and
// the person block rules that depend on the record (DSVV or MVDS).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "insured/elena/mvds_cases.h"
#include "support/case_table.h"

namespace tvr::testkit {
namespace {

constexpr int kZsenr = 53;

// The valid DSVV with one change of its fixed part.
Rec dsvv_with(int offset, const char* value) { return with(elena_dsvv(), offset, value); }

Codes dsvv_case_codes(const Case& c) {
  MvdsCall call;
  call.kind = c.kind;
  call.timestamp = c.date.c_str();
  return run_dsvv(c.fixed, call).codes;
}

TEST(ElenaDsvv, ValidFromBothSenders) {
  for (const int kind : {kAgenr, kZsenr}) {
    SCOPED_TRACE(kind);
    const CheckResult r = run_dsvv(elena_dsvv(), {.kind = kind});
    EXPECT_EQ(r.codes, Codes());
    EXPECT_EQ(r.length, 245 + 125 + 117 + 133);
  }
  EXPECT_EQ(run_dsvv(elena_dsvv_nine_errors()).count, 9);
}

TEST(ElenaDsvv, FixedPartFieldByField) {
  const std::string d = kElenaDate;
  const int k = kAgenr;
  expect_codes(
      {
          {"from AGELE", elena_dsvv(), kAgele, d, {"DSVV004"}},
          {"VERFAHREN", dsvv_with(4, "ELENX"), k, d, {"DSVV005"}},
          {"BBNRAB check digit", dsvv_with(9, "12345678"), k, d, {"DSVV020"}},
          {"BBNRAB prefix 101", dsvv_with(9, "10100002"), k, d, {"DSVVz17"}},
          {"BBNRAB not the header's", dsvv_with(9, "47110002"), k, d, {"DSVVz15"}},
          {"BBNRAB of the office's file", dsvv_with(9, "47110002"), kZsenr, d, {}},
          {"BBNRAB blanks", dsvv_with(17, "1"), k, d, {"DSVV020", "DSVVz15"}},
          {"BBNR-EMPFAENGER not the office", dsvv_with(24, "47110002"), k, d, {"DSVVz20"}},
          {"BBNR-EMPFAENGER in the office's file", dsvv_with(24, "47110002"), kZsenr, d, {}},
          {"VERSIONS-NR not digits", dsvv_with(39, "0X"), k, d, {"DSVV040"}},
          {"VERSIONS-NR 02", dsvv_with(39, "02"), k, d, {"DSVV042"}},
          {"ED not digits", dsvv_with(41, "2011030X"), k, d, {"DSVV050"}},
          {"ED in the future", dsvv_with(41, "20110316"), k, d, {"DSVV054"}},
          {"FEKZ unknown", dsvv_with(61, "2"), k, d, {"DSVV062"}},
          {"FEKZ 1 from an employer, no DBFE", dsvv_with(61, "11"), k, d, {"DSVVz35", "DSVV910"}},
          {"FEKZ 1 and FEAN 0", dsvv_with(61, "10"), kZsenr, d, {"DSVVz50"}},
          {"FEAN not digit", dsvv_with(62, "X"), k, d, {"DSVV070"}},
          {"FEAN with FEKZ 0", dsvv_with(62, "1"), k, d, {"DSVV072"}},
          {"VSNR-VFNR", dsvv_with(63, "15070649C103"), k, d, {"DSVVz53"}},
          {"RESERVE 76-77", dsvv_with(75, "X"), k, d, {"DSVV900"}},
          {"BBNR-VU not digits", dsvv_with(77, "1234567X"), k, d, {"DSVV142"}},
          {"BBNR-VU prefix 101", dsvv_with(77, "10100002"), k, d, {"DSVVz60"}},
          {"BBNR-KK blank", dsvv_with(112, "        "), k, d, {}},
          {"BBNR-KK standing for none", dsvv_with(112, "66662226"), k, d, {"DSVV171"}},
          {"BBNR-KK an employer may not name", dsvv_with(112, "47056789"), k, d, {"DSVV174"}},
          {"BBNR-KK named by the office", dsvv_with(112, "47056789"), kZsenr, d, {}},
          {"BBNRAS", dsvv_with(147, "12345678"), k, d, {"DSVV190"}},
          {"BBNRAS standing for none", dsvv_with(147, "77773336"), k, d, {"DSVV195"}},
          {"PERSGR", dsvv_with(162, "101"), k, d, {"DSVV200"}},
          {"GD", dsvv_with(165, "01"), k, d, {"DSVV902"}},
          {"nationality not digits", dsvv_with(167, "0X0"), k, d, {"DSVV215"}},
          {"BEAM", dsvv_with(170, "X"), k, d, {"DSVV600"}},
          {"BEAM J", dsvv_with(170, "J"), k, d, {}},
          {"MONATBEG", dsvv_with(171, "20100101"), k, d, {"DSVV903"}},
          {"MONATEND", dsvv_with(179, "31"), k, d, {"DSVV904"}},
          {"BBNRALT", dsvv_with(181, "12345671"), k, d, {"DSVV905"}},
          {"KENNZST", dsvv_with(216, "J"), k, d, {"DSVV219"}},
          {"MM-GRUNDDATEN", dsvv_with(217, "J"), k, d, {"DSVV260"}},
          {"MM-ARBEITGEBERANGABEN", dsvv_with(221, "J"), k, d, {"DSVV650"}},
          {"MM-KUENDIGUNG-ENTLASSUNG", dsvv_with(230, "X"), k, d, {"DSVV740"}},
          {"RESERVE 232-245", dsvv_with(240, "X"), k, d, {"DSVV901"}},
      },
      dsvv_case_codes);
}

TEST(ElenaDsvv, PersonBlockMarkersAndChain) {
  // MM-NAME "N": refused, and no DBNA expected; DBGB and DBAN still walked.
  const Rec without_name =
      Rec(elena_dsvv_fixed()).put(218, "N").append(elena_dbgb()).append(with(elena_dban(), 4, "XYZ"));
  EXPECT_EQ(run_dsvv(without_name).codes, Codes({"DSVV270", "DBAN012"}));
  // A missing block ends the check.
  const Rec without_dbgb = Rec(elena_dsvv_fixed()).append(elena_dbna()).append(elena_dban());
  EXPECT_EQ(run_dsvv(without_dbgb).codes, Codes({"DSVV932"}));
  // A DBFE block behind the person blocks, announced by FEKZ 1 and FEAN 1.
  const Rec with_dbfe = with(elena_dsvv(), 61, "11").append(Rec(76).put(0, "DBFE").put(4, "DBNA005"));
  EXPECT_EQ(run_dsvv(with_dbfe, {.kind = kZsenr}).codes, Codes());
  EXPECT_EQ(run_dsvv(Rec(elena_dsvv()).append("X")).codes, Codes({"DSVV910"}));
}

TEST(ElenaDsvv, ShortenedRecord) {
  MvdsCall shortened{.kind = kAgenr, .flags = TVR_FLAG_SHORT};
  // Without its three blocks a shortened DSVV records their markers only.
  const Rec no_blocks = Rec(elena_dsvv_fixed()).put(218, "NNN").resize(231);
  EXPECT_EQ(run_dsvv(no_blocks, shortened).codes, Codes({"DSVV270", "DSVV280", "DSVV290"}));
  // Announcing one of them it is too short.
  EXPECT_EQ(run_dsvv(with(no_blocks, 219, "J"), shortened).codes, Codes({"DSVV270", "DSVV290", "DSVV910"}));
  EXPECT_EQ(run_dsvv(Rec(no_blocks).resize(230), shortened).codes, Codes({"DSVV910"}));
}

// The person block rules that the calling record decides.
TEST(ElenaDsvv, PersonBlocksByRecord) {
  const Rec mvds_x = Rec(mvds_v02()).put(245 + 238 + 4, "X      ");
  const Rec dsvv_x = with(elena_dsvv(), 245 + 4, "X      ");
  // DBNA007 in DSVV before 20140601; never in MVDS.
  EXPECT_EQ(run_dsvv(dsvv_x, {.kind = kAgenr, .timestamp = "20140531120000"}).codes, Codes({"DBNA007"}));
  EXPECT_EQ(run_dsvv(dsvv_x, {.kind = kAgenr, .timestamp = "20140601120000"}).codes, Codes());
  EXPECT_EQ(only(run_mvds(mvds_x, {.timestamp = "20140531120000"}).codes, {"DBNA007"}), Codes());

  // DBGB: a blank birth name and a blank birthplace are refused in DSVV only.
  constexpr int kDbgb = 245 + 125;
  const Rec dsvv_blank = with(elena_dsvv(), kDbgb + 4, std::string(30, ' ')).put(kDbgb + 83, std::string(34, ' '));
  EXPECT_EQ(run_dsvv(dsvv_blank).codes, Codes({"DBGB007", "DBGB125"}));
  constexpr int kMvdsDbgb = 245 + 238 + 125;
  const Rec mvds_blank = with(mvds_v02(), kMvdsDbgb + 4, std::string(30, ' ')).put(kMvdsDbgb + 83, std::string(34, ' '));
  EXPECT_EQ(run_mvds(mvds_blank).codes, Codes());

  // A German's birth date in full from an employer's DSVV; from the office's
  // only before 20100701; and never where DSVV hands no nationality on.
  const Rec no_day = with(elena_dsvv(), kDbgb + 74, "19800700");
  EXPECT_EQ(run_dsvv(no_day).codes, Codes({"DBGB102"}));
  EXPECT_EQ(run_dsvv(no_day, {.kind = kZsenr}).codes, Codes());
  EXPECT_EQ(run_dsvv(with(no_day, 41, "20100601"), {.kind = kZsenr, .timestamp = "20100630120000"}).codes,
            Codes({"DBGB102"}));
  EXPECT_EQ(run_dsvv(with(no_day, 167, "0X0")).codes, Codes({"DSVV215"}));

  // "deutschland" as the birthplace of a German; with no nationality handed
  // on, and in MVDS, it passes.
  const Rec deutschland = with(elena_dsvv(), kDbgb + 83, "deutschland");
  EXPECT_EQ(run_dsvv(deutschland).codes.size(), 1u);
  EXPECT_EQ(run_dsvv(with(deutschland, 167, "0X0")).codes, Codes({"DSVV215"}));
  EXPECT_EQ(run_mvds(with(mvds_v02(), kMvdsDbgb + 83, "deutschland")).codes, Codes());
}

}  // namespace
}  // namespace tvr::testkit

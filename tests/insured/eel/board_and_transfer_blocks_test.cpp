// DBSE, DBSF and DBTK called directly, with DBAE's amounts, DBAL's
// AE-VERGLEICHNETTO, the cancellation and the processing date set by hand:
// the form tests of each layout, DBSF's rules against DBAL and DBAE from
// 20130101 without a cancellation, and DBTK's pay by version.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "insured/eel/dslw_cases.h"
#include "insured/eel/dslw_chain.h"
#include "insured/eel/dslw_records.h"
#include "support/record_kit.h"

namespace tvr::testkit {
namespace {

using eel::DslwContext;
using BlockCheck = DslwBlockCheck;

DslwContext context(int version, int date = 20150101, int storno = 0) {
  DslwContext c;
  c.version = version;
  c.date = date;
  c.storno = storno;
  return c;
}

Codes run(BlockCheck check, const Rec& block, DslwContext c, const BlockOptions& options = {}) {
  return run_dslw_block(check, block, c, options);
}

using Row = DslwBlockRow;
constexpr auto expect_rows = expect_block_rows;

Rec dbsf(int version) { return version <= 6 ? eel_dbse("DBSF") : eel_dbsf(); }
Rec dbtk(int version) { return version <= 6 ? eel_dbtk_v06() : eel_dbtk(); }

// Each block at its length in every layout (RecordFlags 1 allows no fewer
// bytes) and one byte short, with the version's wording; a wrong identifier
// ends the check.
TEST(EelBoardAndTransferBlocks, LengthsAndIdentifiers) {
  expect_fixed_length(eel::check_eel_dbse, eel_dbse("DBSE"), context(5), "DBSE910", "DBSE010");
  for (int v = 6; v <= 9; ++v) {
    const bool v06 = v == 6;
    expect_fixed_length(eel::check_eel_dbsf, dbsf(v), context(v), v06 ? "DBSF910" : "DBSF910_minus_", "DBSF010");
    expect_fixed_length(eel::check_eel_dbtk, dbtk(v), context(v), v06 ? "DBTK910" : "DBTK910_minus_", "DBTK010");
  }
}

// The form tests of DBSE and of DBSF in its two layouts: every field in turn
// (in the layouts of 61 bytes the ninth error ends the check before the last
// amount).
TEST(EelDbseDbsf, FieldForms) {
  const Rec dbse = eel_dbse("DBSE");
  const Rec all_wrong = Rec("DBSE2015013220151301AA2015000020150132AAX000X0000000X0000000X");
  EXPECT_EQ(run(eel::check_eel_dbse, all_wrong, context(5)),
            Codes({"DBSE020", "DBSE030", "DBSE040", "DBSE050", "DBSE060", "DBSE070", "DBSE080", "DBSE090", "DBSE100"}));
  expect_rows(eel::check_eel_dbse, {
      {"dates", with(dbse, 4, "2015010120150110").put(22, "2015020120150228"), context(5), {}},
      {"EZDHEU letters", with(dbse, 53, "0000000X"), context(5), {"DBSE110"}},
      {"GRUND-ABGELT 4", with(dbse, 40, "4"), context(5), {}},
      {"GRUND-ABGELT 5", with(dbse, 40, "5"), context(5), {"DBSE080"}},
      {"U-ANSPRUCH blank", with(dbse, 20, "  "), context(5), {"DBSE040"}},
  });
  // DBSF of version 06 has DBSE's layout; from version 07 without U-TAGE and GRUND-ABGELT.
  EXPECT_EQ(run(eel::check_eel_dbsf, with(all_wrong, 0, "DBSF"), context(6, 20120615)),
            Codes({"DBSF020", "DBSF030", "DBSF040", "DBSF050", "DBSF060", "DBSF070", "DBSF080", "DBSF090", "DBSF100"}));
  EXPECT_EQ(run(eel::check_eel_dbsf, with(dbsf(6), 53, "0000000X"), context(6)), Codes({"DBSF110"}));
  const Rec v07_wrong = Rec("DBSF2015013220151301AA2015000020150132000X0000000X0000000X");
  EXPECT_EQ(run(eel::check_eel_dbsf, v07_wrong, context(7)),
            Codes({"DBSF020", "DBSF030", "DBSF040", "DBSF050", "DBSF060", "DBSF090", "DBSF100", "DBSF110"}));
}

// DBSF's cross rules: a KZDHEU above 0 leaves DBAL's earnings comparison
// ("N" only, versions 06 to 08; version 09 WAEHREEL-BRUTTO of DBAE) and
// DBAE's amounts empty, and DHEU and DHEU-NETTO are given exactly with it;
// from 20130101, without a cancellation, and never with an unreadable KZDHEU.
TEST(EelDbsf, AgainstEarningsAndAmounts) {
  // KZDHEU 0001 with DHEU and DHEU-NETTO, at each layout's offsets.
  const auto settled = [](int version) {
    return version <= 6 ? with(dbsf(6), 41, "00010030000000200000") : with(dbsf(7), 38, "00010030000000200000");
  };
  const auto with_earnings = [](DslwContext c) {
    c.ae_vergleichnetto = 1;
    c.earnings.waehreel_brutto = 1;
    c.earnings.brutto_1 = 1;
    c.earnings.ezkv = 1;
    c.earnings.ezrv = 1;
    c.earnings.ezalv = 1;
    c.earnings.umgewae = 1;
    return c;
  };
  const auto vergleich_and_brutto = [](DslwContext c) {
    c.ae_vergleichnetto = 1;
    c.earnings.brutto_1 = 300000;
    return c;
  };
  const Codes all = {"DBSF091", "DBSF092", "DBSF093", "DBSF094", "DBSF095", "DBSF096"};
  expect_rows(eel::check_eel_dbsf, {
      {"settled, earnings", settled(7), with_earnings(context(7)), all},
      {"settled, earnings", settled(9), with_earnings(context(9)),
       {"DBSF091_gt_", "DBSF092", "DBSF093", "DBSF094", "DBSF095", "DBSF096"}},
      {"settled, DBAL J and BRUTTO-1", settled(7), vergleich_and_brutto(context(7, 20150101)),
       {"DBSF091", "DBSF092"}},
      {"settled, DBAL J and BRUTTO-1, cancelled", settled(7), vergleich_and_brutto(context(7, 20150101, 1)), {}},
      {"settled, earnings, 2012", settled(6), with_earnings(context(6, 20121231)), {}},
      {"settled, earnings, 2013", settled(6), with_earnings(context(6, 20130101)), all},
      {"settled, no earnings", settled(8), context(8), {}},
      {"settled, DHEU zero, 2012", with(settled(6), 45, "00000000"), context(6, 20121231), {}},
      {"settled, DHEU zero, 2013", with(settled(6), 45, "00000000"), context(6, 20130101), {"DBSF102"}},
      {"settled, DHEU-NETTO zero", with(settled(9), 50, "00000000"), context(9), {"DBSF112"}},
      {"amounts without KZDHEU", with(dbsf(7), 42, "0000000100000001"), context(7), {"DBSF101", "DBSF111"}},
      {"KZDHEU letter, amounts", with(settled(7), 38, "000X"), with_earnings(context(7)), {"DBSF090"}},
      {"KZDHEU letter, no amounts", with(dbsf(7), 38, "000X"), context(7), {"DBSF090"}},
  });
}

// DBTK: the target and actual pay, NETTO-SOLL 0 by version, and the net pay
// asked for with an EZKV in DBAE (versions 06 to 08).
TEST(EelDbtk, TargetAndActualPay) {
  const auto ezkv = [](int version) {
    DslwContext c = context(version);
    c.earnings.ezkv = 1;
    return c;
  };
  const auto zero_nets = [](int version) { return with(dbtk(version), 12, "00000000").put(36, "00000000"); };
  expect_rows(eel::check_eel_dbtk, {
      {"nets zero, EZKV", zero_nets(6), ezkv(6), {"DBTK032"}},
      {"nets zero, EZKV", zero_nets(7), ezkv(7), {"DBTK032"}},
      {"nets zero, EZKV", zero_nets(8), ezkv(8), {"DBTK030", "DBTK032"}},
      {"nets zero, EZKV", zero_nets(9), ezkv(9), {"DBTK030"}},
      {"nets zero, no EZKV", zero_nets(7), context(7), {}},
      {"BRUTTO-SOLL zero", with(dbtk(7), 4, "00000000"), context(7), {"DBTK020", "DBTK031"}},
      {"BRUTTO-SOLL letters", with(dbtk(7), 4, "0025000X"), context(7), {"DBTK020"}},
      {"NETTO-SOLL letters", with(dbtk(9), 12, "X0180000"), context(9), {"DBTK030"}},
      {"NETTO-SOLL above BRUTTO-SOLL", with(dbtk(8), 12, "00250001"), context(8), {"DBTK031"}},
      {"TRANSFER-KUG zero", with(dbtk(6), 20, "00000000"), context(6), {"DBTK040"}},
      {"TRANSFER-KUG letters", with(dbtk(9), 20, "AAAAAAAA"), context(9), {"DBTK040"}},
      {"BRUTTO-IST letters, any net", with(dbtk(7), 28, "ABCDEFGH").put(36, "99999999"), context(7), {"DBTK050"}},
      {"NETTO-IST letters", with(dbtk(7), 36, "0011000X"), ezkv(7), {"DBTK060"}},
      {"NETTO-IST above BRUTTO-IST", with(dbtk(6), 36, "00150001"), context(6), {"DBTK061"}},
      {"AUFSTOCKUNGSBETRAG letters", with(dbtk(7), 44, "0000000X"), context(7), {"DBTK070_minus_"}},
      {"AUFSTOCKUNGSBETRAG", with(dbtk(9), 44, "00010000"), context(9), {}},
  });
}

}  // namespace
}  // namespace tvr::testkit

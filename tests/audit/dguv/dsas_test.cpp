// The master-data request DSAS and the answer DSSD through their exports.
// DSAS shares its head and member fields with DSLN (tested there rule by
// rule): here each part once at DSAS's positions with DSAS's codes, where
// DSAS differs, and its chain.
#include <gtest/gtest.h>

#include <string>

#include "audit/dguv/report_cases.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// Each case gives a name, the record, the expected codes and the length written back. A DBFE case
// sets FEHLER-KZ and FEHLER-ANZAHL to 1 at 66 and 67, so one 76-byte DBFE is walked: 463 + 76 =
// 539.
TEST(DguvDsas, ValidRecords) {
  expect_reports(tvr_dtval_dguv_dsas, {
      {"no block", dguv_dsas(), {}, 463},
      {"DBAP and DBFU of two entries", dguv_dsas_with_blocks(), {}, 463 + 321 + 166},
      {"a cancellation", with(dguv_dsas(), 247, "J"), {}, 463},
      {"a DBFE block", with(dguv_dsas(), 66, "11").append(Rec(76).put(0, "DBFE")), {}, 463 + 76},
  });
}

// Each rule of the head and the member stretch at its DSAS position, in order.
TEST(DguvDsas, Fields) {
  const Rec v = dguv_dsas();
  // 247 is KENNZ-STORNO, so `storno` is the cancellation; under it BBNR-LB may name an accident
  // insurer but BBNRUV must still be on the list.
  const Rec storno = with(v, 247, "J");
  // The cases run in the order the check applies its rules; a field with a tail part, such as the
  // sender or BBNR-LB, can produce the same code twice when both parts are wrong.
  expect_reports(tvr_dtval_dguv_dsas, {
      {"KENNUNG", with(v, 0, "DSLN"), {"DSAS001"}},
      {"VERFAHREN", with(v, 4, "UVELN"), {"DSAS005"}},
      {"sender and its tail", with(v, 9, "12345678      X"), {"DSAS010", "DSAS010"}},
      {"receiver", with(v, 24, "12345671"), {"DSAS020"}},
      {"VERSIONS-NR-AS ends", with(with(v, 39, "X1"), 65, "X"), {"DSAS030"}},
      {"VERSIONS-NR-AS 02", with(v, 39, "02"), {"DSASP31"}},
      {"NEBENVERSIONS-NR", with(v, 41, "0X"), {"DSAS034"}},
      {"VERSIONS-NR-KP-AS", with(v, 43, "X1"), {"DSAS036"}},
      {"DATUM-ERSTELLUNG", with(v, 45, "X"), {"DSAS050"}},
      {"later time on the day", with(v, 45, "20190615130000"), {"DSAS052"}},
      {"MM-FUV-DATEN", with(v, 65, "X"), {"DSAS060"}},
      {"FEHLER-KZ", with(v, 66, "X"), {"DSAS065"}},
      {"FEHLER-KZ 1, FEHLER-ANZAHL 0", with(v, 66, "1"), {"DSAS071"}},
      {"FEHLER-ANZAHL", with(v, 67, "1"), {"DSAS072"}},
      {"PRODUKT-IDENTIFIER", with(v, 168, "       "), {"DSAS101"}},
      {"MODIFIKATIONS-IDENTIFIER", with(v, 175, "        "), {"DSAS102"}},
      {"DATENSATZ-ID", with(v, 183, "#"), {"DSAS111"}},
      {"VORGANGS-ID", with(v, 215, std::string(32, ' ')), {"DSAS120"}},
      {"KENNZ-STORNO", with(v, 247, "X"), {"DSAS130"}},
      {"MM-UEBERMITTLUNG", with(v, 280, "X"), {"DSAS140"}},
      {"BBNRUV unreadable: no list test", with(v, 381, "0106406X"), {"DSAS201"}},
      {"BBNRUV tail", with(v, 395, "X"), {"DSAS201"}},
      {"MITGLIEDSNUMMER", with(v, 396, "A23456"), {"DSAS212"}},
      {"MNR-PIN", with(v, 416, "00001"), {"DSAS221"}},
      {"LAUFENDE-NUMMER", with(v, 421, "   "), {"DSAS245"}},
      {"MELDEJAHR", with(v, 424, "2020"), {"DSAS232"}},
      {"BBNRUV off the list", with(v, 381, "12345671"), {"DSAS201"}},
      {"BBNRUV off the list in its place", with(with(with(v, 381, "12345671"), 424, "2015"), 428, "12345678"),
       {"DSAS231", "DSAS201", "DSAS240"}},
      {"cancellation, BBNRUV off the list", with(storno, 381, "12345671"), {"DSAS201"}},
      {"BBNR-LB an accident insurer", with(v, 428, "01064065"), {"DSAS242"}},
      // BBNR-LB and BBNR-ABRECHNUNGSSTELLE: number and tail each a test of its own.
      {"BBNR-LB number and tail", with(v, 428, "       12345671"), {"DSAS240", "DSAS240"}},
      {"BBNR-ABRECHNUNGSSTELLE number and tail", with(v, 443, "       12345671"), {"DSAS241", "DSAS241"}},
      {"cancellation, BBNR-LB an accident insurer", with(storno, 428, "01064065"), {}},
      {"BBNR-ABRECHNUNGSSTELLE tail", with(v, 457, "X"), {"DSAS241"}},
      {"BBNR-ABRECHNUNGSSTELLE an accident insurer", with(v, 443, "01064065"), {"DSAS243"}},
      {"MM-ANSPRECHPARTNER", with(v, 458, "X"), {"DSAS249"}},
      {"ABFRAGEGRUND UV01", with(v, 459, "UV01"), {"DSAS250"}},
  });
}

TEST(DguvDsas, ChainAndLength) {
  const Rec v = dguv_dsas();
  // The length written back counts only the blocks that were walked whole: a DBAP with a blank PLZ
  // still yields 463 + 321 = 784 next to its DBAP060, while a DBFU standing where the DBAP should
  // be stops the chain at 463 with DSAS910. Surplus bytes are accepted only when they are blank
  // and RecordFlags 2 is set, and a shortened record only when RecordFlags 1 is set.
  expect_reports(tvr_dtval_dguv_dsas, {
      {"463 bytes, nothing announced", v, {}, 463},
      {"a DBFU where the DBAP should stand", with(with(v, 458, "J"), 65, "J").append(dguv_dbfu("1")), {"DSAS910"},
       463},
      {"a DBAP with its errors", with(v, 458, "J").append(dguv_dbap().put(235, "          ")), {"DBAP060"}, 784},
      {"DBFE without FEHLER-KZ", Rec(v).append(Rec(76).put(0, "DBFE")), {"DSAS910"}, 463},
      {"bytes behind", Rec(v).append("X"), {"DSAS910"}, 463},
      {"blank bytes behind with RecordFlags 2", Rec(v).append("  "), {}, 463, kDguvDate, TVR_FLAG_LONG},
      {"462 bytes", Rec(v).resize(462), {"DSAS910"}, 463, kDguvDate, TVR_FLAG_SHORT},
  });
}

TEST(DguvDsas, NegativeLengthAndNinthError) {
  Options o;
  o.timestamp = kDguvDate;
  // A negative length gives the length error, and 463 is still written back.
  o.length = -463;
  CheckResult r = run_check(tvr_dtval_dguv_dsas, dguv_dsas(), o);
  EXPECT_EQ(r.codes, Codes({"DSAS910"}));
  EXPECT_EQ(r.length, 463);

  // With 458 "J" a DBAP is announced that the record does not hold, yet the count stops at nine,
  // so no DSAS910 follows the nine codes; MNR-PIN not numeric appears here as DSAS220.
  r = run_check(tvr_dtval_dguv_dsas, with(dguv_dsas_nine_errors(), 458, "J"), Options{.timestamp = kDguvDate});
  EXPECT_EQ(r.count, 9);
  EXPECT_EQ(r.codes, Codes({"DSAS001", "DSAS005", "DSAS050", "DSAS060", "DSAS101", "DSAS130", "DSAS220",
                            "DSAS231", "DSAS250"}));
}

// DSSD: KENNUNG and the length; 570 written back always; the bytes beyond the
// counted entries only blank and with RecordFlags 2; a record shorter than
// its entries accepted.
TEST(DguvDssd, KennungAndLength) {
  const Rec v = dguv_dssd();
  // The entry count is two digits at 568, and each entry is 89 bytes ("02" covers the 178 appended
  // bytes). Count 03 over 570 bytes passes, so entries that are absent are not an error, while a
  // count that is not digits counts no entries, which makes any bytes behind a surplus.
  expect_reports(tvr_dtval_dguv_dssd, {
      {"570 bytes", v, {}, 570},
      {"KENNUNG", with(v, 0, "DSSX"), {"DSSD001"}},
      {"600 bytes, count 00, blanks, RecordFlags 2", Rec(v).resize(600), {}, 570, kDguvDate, TVR_FLAG_LONG},
      {"600 bytes, count 00, blanks", Rec(v).resize(600), {"DSSD910"}, 570},
      {"570 bytes, count 03", with(v, 568, "03"), {}, 570},
      {"two entries", with(v, 568, "02").append(Rec(178, 'E')), {}, 570},
      {"two entries and a byte", with(v, 568, "02").append(Rec(178, 'E')).append(" "), {"DSSD910"}, 570},
      {"count not digits: no entries", with(v, 568, "0X").append(Rec(89, 'E')), {"DSSD910"}, 570,
       kDguvDate, TVR_FLAG_LONG},
      {"569 bytes", Rec(v).resize(569), {"DSSD910"}, 570, kDguvDate, TVR_FLAG_SHORT},
      {"KENNUNG and bytes behind", with(v, 0, "DSSX").append("X"), {"DSSD001", "DSSD910"}, 570},
  });
  Options o;
  // The negative length is refused, and 570 is written back as for every DSSD.
  o.length = -1;
  const CheckResult r = run_check(tvr_dtval_dguv_dssd, v, o);
  EXPECT_EQ(r.codes, Codes({"DSSD910"}));
  EXPECT_EQ(r.length, 570);
}

}  // namespace
}  // namespace tvr::testkit

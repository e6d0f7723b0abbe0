// The RV-BEA frame records VOSX, DXKO and NCSX through their exports: the
// SenderKind of both markers, and each marker's sender and receiver rules.
#include <gtest/gtest.h>

#include "certificates/rvbea/rvbea_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// Builds the Options each run takes: the check date as a timestamp string, and the RecordFlags
// bits, which default to none.
Options at(const char* timestamp, int flags = 0) {
  Options o;
  o.timestamp = timestamp;
  o.flags = flags;
  return o;
}

// Adapter for expect_codes that runs the header check on the case's record at kRvbeaDate; it
// ignores the case's flags and date columns, which every row here leaves at 0 and "".
Codes vosx_codes(const Case& c) { return run_header(tvr_dtval_rvbea_vosx, c.fixed, at(kRvbeaDate)).codes; }

// The marker decides the SenderKind handed back: ARV gives 78 and RVA gives 79, with the full 171
// bytes written back as the length. A marker such as A1A records VOSXv10 and leaves the kind at 0.
TEST(RvbeaVosx, ValidHeadersHandBackTheirMarkersSenderKind) {
  const CheckResult arv = run_header(tvr_dtval_rvbea_vosx, rvbea_vosx(), at(kRvbeaDate));
  EXPECT_EQ(arv.codes, Codes{});
  EXPECT_EQ(arv.sender_kind, 78);
  EXPECT_EQ(arv.length, 171);
  // RVA swaps the roles, so 66667777 stands as the sender and an ordinary number as the receiver.
  const CheckResult rva = run_header(tvr_dtval_rvbea_vosx, rvbea_vosx("RVA", "66667777", "12345671"), at(kRvbeaDate));
  EXPECT_EQ(rva.codes, Codes{});
  EXPECT_EQ(rva.sender_kind, 79);
  const CheckResult other = run_header(tvr_dtval_rvbea_vosx, rvbea_vosx("A1A"), at(kRvbeaDate));
  EXPECT_EQ(other.codes, Codes{"VOSXv10"});
  EXPECT_EQ(other.sender_kind, 0);
}

// Each row holds a name, a record, flags, a date and the codes expected in order. An unknown
// marker alone gives VOSXv10. When the numbers under that marker also can't be read, v15 and v20
// follow, so the marker check does not stop the number checks.
TEST(RvbeaVosx, SenderAndReceiverByMarker) {
  expect_codes(
      {
          {"ARV: valid A sender", rvbea_vosx("ARV", "A1234564"), 0, "", {}},
          {"ARV: A sender with a wrong check digit", rvbea_vosx("ARV", "A1234567"), 0, "", {"VOSXv16"}},
          {"ARV: refused sender", rvbea_vosx("ARV", "12345672"), 0, "", {"VOSXv15"}},
          {"ARV: unreadable sender", rvbea_vosx("ARV", "1234567X"), 0, "", {"VOSXv15"}},
          {"ARV: receiver other than 66667777", rvbea_vosx("ARV", "12345671", "12345671"), 0, "", {"VOSXv20"}},
          {"ARV: unreadable receiver", rvbea_vosx("ARV", "12345671", "6666777X"), 0, "", {"VOSXv20"}},
          {"ARV: receiver's tail", with(rvbea_vosx(), 44, "X"), 0, "", {"VOSXv20"}},
          {"RVA: sender other than 66667777", rvbea_vosx("RVA", "12345671", "12345671"), 0, "", {"VOSXv15"}},
          {"RVA: unreadable sender", rvbea_vosx("RVA", "1234X671", "12345671"), 0, "", {"VOSXv15"}},
          {"RVA: valid A receiver", rvbea_vosx("RVA", "66667777", "A1234564"), 0, "", {}},
          {"RVA: A receiver with a wrong check digit", rvbea_vosx("RVA", "66667777", "A1234567"), 0, "",
           {"VOSXv21"}},
          {"RVA: refused receiver", rvbea_vosx("RVA", "66667777", "12345672"), 0, "", {"VOSXv20"}},
          {"other marker: any readable numbers", rvbea_vosx("XYZ", "12345672", "12345672"), 0, "", {"VOSXv10"}},
          {"other marker: unreadable numbers", rvbea_vosx("XYZ", "1234567X", "1234567X"), 0, "",
           {"VOSXv10", "VOSXv15", "VOSXv20"}},
          {"version", with(rvbea_vosx(), 4, "010100"), 0, "", {"VOSXv02"}},
          {"RESERVE", with(rvbea_vosx(), 170, "X"), 0, "", {"VOSXP20"}},
      },
      vosx_codes);
  // The text that comes back is the one stored as VOSXv15_, with a blank where the underscore
  // stands, while the code reads VOSXv15.
  const CheckResult r =
      run_header(tvr_dtval_rvbea_vosx, rvbea_vosx("RVA", "12345671", "12345671"), at(kRvbeaDate));
  ASSERT_EQ(r.texts.size(), 1u);
  EXPECT_EQ(r.texts[0], "VOSXv15 ABSENDERNUMMER entspricht nicht '66667777'");
}

// The same adapter as vosx_codes, for the DXKO data record.
Codes dxko_codes(const Case& c) { return run_check(tvr_dtval_rvbea_dxko, c.fixed, at(kRvbeaDate)).codes; }

// Blank PROD-ID and MOD-ID pass. The e-mail field at 272 spans 70 bytes, and its three faults give
// three codes: blank is 160, a bad character is 161 and a missing at-sign is 162.
TEST(RvbeaDxko, FieldRulesWithoutProdIdAndModId) {
  expect_codes(
      {
          {"valid with blank PROD-ID and MOD-ID", rvbea_dxko(), 0, "", {}},
          {"KENNUNG", with(rvbea_dxko(), 0, "DXKA"), 0, "", {"DXKOP10"}},
          {"version", with(rvbea_dxko(), 4, "010100"), 0, "", {"DXKOP20"}},
          {"ANREDE", with(rvbea_dxko(), 201, "F"), 0, "", {"DXKO130"}},
          {"blank e-mail", Rec(rvbea_dxko()).fill(272, 70, ' '), 0, "", {"DXKO160"}},
          {"e-mail with a bad character", with(rvbea_dxko(), 272, "erika(m)@example.de       "), 0, "",
           {"DXKO161"}},
          {"e-mail without at-sign", with(rvbea_dxko(), 272, "erika.mustermann.example.de"), 0, "", {"DXKO162"}},
          {"RESERVE", with(rvbea_dxko(), 441, "X"), 0, "", {"DXKOP30"}},
      },
      dxko_codes);
  const CheckResult r = run_check(tvr_dtval_rvbea_dxko, Rec(rvbea_dxko()).fill(272, 70, ' '), at(kRvbeaDate));
  ASSERT_EQ(r.texts.size(), 1u);
  EXPECT_EQ(r.texts[0], "DXKO160 E-MAIL Grundstellung unzulaessig");
}

// The third argument of run_trailer is the record count seen by the caller: the NCSX built here
// agrees with 3 and records NCSXP32 against 4. A 10-byte record fails the length rule with
// NCSX910.
TEST(RvbeaNcsx, CountAndCodes) {
  EXPECT_EQ(run_trailer(tvr_dtval_rvbea_ncsx, rvbea_ncsx(), 3, at(kRvbeaDate)).codes, Codes{});
  EXPECT_EQ(run_trailer(tvr_dtval_rvbea_ncsx, rvbea_ncsx(), 4, at(kRvbeaDate)).codes, Codes{"NCSXP32"});
  EXPECT_EQ(run_trailer(tvr_dtval_rvbea_ncsx, with(rvbea_ncsx(), 4, "010001"), 3, at(kRvbeaDate)).codes,
            Codes{"NCSXP20"});
  EXPECT_EQ(run_trailer(tvr_dtval_rvbea_ncsx, Rec(10), 0, at(kRvbeaDate)).codes, Codes{"NCSX910"});
}

}  // namespace
}  // namespace tvr::testkit

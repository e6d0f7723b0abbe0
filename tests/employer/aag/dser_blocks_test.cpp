// The reimbursement blocks DBAU, DBBT and DBZU and the shared blocks as a
// claim DSER walks them: each block field by field inside a complete claim of
// its version, the date windows of their rules, the late-begin rule and the
// block lengths.
#include <gtest/gtest.h>

#include <string>

#include "employer/aag/dser_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// One change in a block of a claim: the block, the claim's dates, the
// SenderKind and the codes expected in order.
struct BlockCase {
  // Label for SCOPED_TRACE.
  const char* what;
  // The reimbursement block after the change. expect_block_codes wraps it in a complete claim.
  Rec block;
  // Every code the whole claim draws, in order. An empty list means the claim passes.
  Codes codes;
};

// The fixed part claiming by the reason (01 DBAU, 02 DBBT, 03 DBZU), a
// woman's claim for 02 and 03.
Rec fixed_for(const DserDates& d, int reason) {
  // Index 0 is never used. For reasons 1 to 3 the three-letter marker has its J at the reason's
  // position and N at the other two.
  const char* markers[] = {"", "JNN", "NJN", "NNJ"};
  // The two-digit reason at byte 188 picks the block that the claim must carry.
  Rec f = with(aag_dser_fixed(d), 188, reason == 1 ? "01" : (reason == 2 ? "02" : "03"));
  // Byte 199 gets W for reasons 2 and 3 only; reason 1 keeps the value from aag_dser_fixed.
  if (reason != 1) f.put(199, "W");
  // The markers sit at byte 348 from version 04 on and at byte 217 before it. For example, reason
  // 2 in version 05 writes NJN at 348.
  return f.put(d.version >= 4 ? 348 : 217, markers[reason]);
}

// The claim: the fixed part, the block, then the shared blocks of the
// version.
Rec claim(const Rec& fixed, const Rec& block, const DserDates& d) {
  // The order is the one the walk expects: fixed part, reimbursement block, bank block, name
  // block.
  Rec r = Rec(fixed).append(block).append(aag_claim_dbbv(d)).append(aag_dbna());
  // Timestamps start with YYYYMMDD, so comparing the strings compares the dates. Claims processed
  // before 20130101 end with DBAN, later ones with DBAA.
  return std::string(d.timestamp) < "20130101" ? r.append(aag_dban()) : r.append(aag_dbaa());
}

// reason must match the block's kind (1 DBAU, 2 DBBT, 3 DBZU), because fixed_for writes it into
// the fixed part that announces the block.
void expect_block_codes(const std::vector<BlockCase>& cases, const DserDates& d, int reason, int flags = 0) {
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Runs the claim at the version's own processing timestamp and compares every code of the
    // claim, not only the block's.
    EXPECT_EQ(run_aag_dser(claim(fixed_for(d, reason), c.block, d), d.timestamp, flags).codes, c.codes);
  }
}

// The first entry of a claim's report.
std::string first_text(const Rec& record, const char* timestamp, int flags = 0) {
  // Checks the whole claim with the given flags and keeps the report.
  const CheckResult r = run_aag_dser(record, timestamp, flags);
  // An empty string stands for a report with no entries, so a missing text fails the comparison
  // instead of indexing past the end.
  return r.texts.empty() ? "" : r.texts[0];
}

// In version 05 the DBAU rows walk the fields from byte 4 to the RESERVE at byte 201. Each row
// changes one field, or adds a second field that switches a comparison off.
TEST(AagDbau, FieldsInOrder) {
  const DserDates& d = kDserV05;
  // The version 05 block, valid as it stands: the "with ART-AUSFALLZEIT 1" and "with assignment"
  // rows expect no codes.
  const Rec b = aag_dbau(d);
  expect_block_codes(
      {
          {"KENNZEICHEN-VERARBEITUNG not numeric", with(b, 4, "X"), {"DBAU010"}},
          {"KENNZEICHEN-VERARBEITUNG 2", with(b, 4, "2"), {"DBAU012"}},
          {"EZEIT-VOM not numeric", with(b, 5, "2019010X"), {"DBAU020"}},
          {"EZEIT-VOM invalid", with(b, 5, "20190132"), {"DBAU022"}},
          // The begin is unknown after DBAU024: no EZEIT-BIS comparison.
          {"EZEIT-VOM before the employment", with(b, 5, "20091231"), {"DBAU024"}},
          {"EZEIT-BIS not numeric", with(b, 13, "2019011X"), {"DBAU030"}},
          {"EZEIT-BIS invalid", with(b, 13, "20190230"), {"DBAU032"}},
          {"EZEIT-BIS before EZEIT-VOM", with(b, 13, "20190101"), {"DBAU034"}},
          {"EZEIT-BIS in another year", with(b, 13, "20200113"), {"DBAU036"}},
          {"EZEIT-BIS before EZEIT-VOM in another year",
           with(b, 5, "20190102").put(13, "20181231"),
           {"DBAU034", "DBAU036"}},
          {"ART-ABRECHNUNG not numeric", with(b, 21, "X"), {"DBAU040"}},
          {"ART-ABRECHNUNG 2", with(b, 21, "2"), {"DBAU042"}},
          {"ENTGELT not numeric", with(b, 22, "00030000X"), {"DBAU050"}},
          {"ENTGELT 0", with(b, 22, "000000000"), {"DBAU052"}},
          {"ART-ENTGELT not numeric", with(b, 31, "X"), {"DBAU060"}},
          {"ART-ENTGELT 4", with(b, 31, "4"), {"DBAU062"}},
          {"ABTRETUNG", with(b, 32, "X"), {"DBAU070"}},
          {"AUSFALLZEIT not numeric", with(b, 33, "0008X"), {"DBAU080"}},
          {"AUSFALLZEIT 0", with(b, 33, "00000"), {"DBAU082"}},
          {"ART-AUSFALLZEIT not numeric", with(b, 38, "X"), {"DBAU090"}},
          {"ART-AUSFALLZEIT 4", with(b, 38, "4"), {"DBAU092"}},
          {"WOECHENTLICHE-ARBEITSZEIT not numeric", with(b, 39, "40X0"), {"DBAU100"}},
          {"WOECHENTLICHE-ARBEITSZEIT 0", with(b, 39, "0000"), {"DBAU102"}},
          {"WOECHENTLICHE-ARBEITSZEIT 0 with ART-AUSFALLZEIT 1", with(b, 39, "0000").put(38, "1"), {}},
          {"TAEGLICHE-ARBEITSZEIT not numeric", with(b, 43, "08X0"), {"DBAU110"}},
          {"TAEGLICHE-ARBEITSZEIT 0", with(b, 43, "0000"), {"DBAU112"}},
          {"TAEGLICHE-ARBEITSZEIT 2400", with(b, 43, "2400"), {}},
          {"TAEGLICHE-ARBEITSZEIT 2401", with(b, 43, "2401"), {"DBAU112"}},
          {"FORTGEZAHLTES-BRUTTOARBEITSENTGELT not numeric", with(b, 47, "X"), {"DBAU120"}},
          {"FORTGEZAHLTES-BRUTTOARBEITSENTGELT 0", with(b, 47, "000000000"), {"DBAU122"}},
          // Employer's shares unknown: no SVAE comparison.
          {"FORTGEZAHLTE-ARBEITGEBERANTEILE", with(b, 56, "X").put(102, "000000000"), {"DBAU130"}},
          {"PROZENTSATZ-ERSTATTUNG not numeric", with(b, 65, "0800X"), {"DBAU140"}},
          {"PROZENTSATZ-ERSTATTUNG 0", with(b, 65, "00000"), {"DBAU142"}},
          {"ERSTATTUNGSBETRAG not numeric", with(b, 70, "X"), {"DBAU150"}},
          {"ERSTATTUNGSBETRAG 0", with(b, 70, "000000000"), {"DBAU152"}},
          {"KENNZEICHEN-UNFALL not numeric", with(b, 79, "X"), {"DBAU160"}},
          {"KENNZEICHEN-UNFALL 3", with(b, 79, "3"), {"DBAU162"}},
          {"accident without assignment", with(b, 79, "1"), {"DBAU071"}},
          {"accident with assignment", with(b, 79, "1").put(32, "J"), {}},
          {"KENNZ-1-AU-TAG", with(b, 80, "X"), {"DBAU170"}},
          {"bytes 82-85", with(b, 81, "0000"), {"DBAU184"}},
          {"LETZTER-ARBEITSTAG not numeric", with(b, 85, "2019010X"), {"DBAU190"}},
          {"LETZTER-ARBEITSTAG invalid", with(b, 85, "20190100"), {"DBAU192"}},
          {"LETZTER-ARBEITSTAG on EZEIT-VOM", with(b, 85, "20190102"), {"DBAU194"}},
          {"ERSTATTUNGSFAEHIGE-AG-ZUWENDUNGEN", with(b, 93, "X"), {"DBAU200"}},
          {"SVAE not numeric", with(b, 102, "X"), {"DBAU220"}},
          {"SVAE 0", with(b, 102, "000000000"), {"DBAU222"}},
          {"SVAE 0 without employer's shares", with(b, 102, "000000000").put(56, "000000000"), {}},
          {"RESERVE", with(b, 201, "X"), {"DBAU210"}},
      },
      d, 1);
  // Version 04: bytes 102-201 are the reserve; version 01 before 2013: 1-4
  // kinds of pay, STUNDEN-OHNE-ERSTATTUNG, no accident rule.
  const Rec v04 = aag_dbau(kDserV04);
  // In version 04 the SVAE's bytes belong to the reserve, so any non-blank byte there draws
  // DBAU210. TAEGLICHE-ARBEITSZEIT is capped at 2400 as in version 05.
  expect_block_codes({{"version 04: SVAE's bytes", with(v04, 102, "0"), {"DBAU210"}},
                      {"version 04: TAEGLICHE-ARBEITSZEIT 2401", with(v04, 43, "2401"), {"DBAU112"}}},
                     kDserV04, 1);
  // In version 01 ART-ENTGELT allows 4, TAEGLICHE-ARBEITSZEIT has no 2400 cap, an accident needs
  // no assignment, and bytes 81 to 85 are STUNDEN-OHNE-ERSTATTUNG, which must be above 0 when byte
  // 80 is J.
  const Rec v01 = aag_dbau(kDserV01);
  expect_block_codes({{"version 01: ART-ENTGELT 4", with(v01, 31, "4"), {}},
                      {"version 01: ART-ENTGELT 5", with(v01, 31, "5"), {"DBAU062"}},
                      {"version 01: TAEGLICHE-ARBEITSZEIT 2401", with(v01, 43, "2401"), {}},
                      {"version 01: accident without assignment", with(v01, 79, "1"), {}},
                      {"version 01: STUNDEN-OHNE-ERSTATTUNG", with(v01, 81, "00X0"), {"DBAU180"}},
                      {"version 01: no hours on the first day", with(v01, 80, "J"), {"DBAU182"}},
                      {"version 01: hours on the first day", with(v01, 80, "J").put(81, "0004"), {}}},
                     kDserV01, 1);
  // The two texts of DBAU062.
  EXPECT_EQ(first_text(claim(fixed_for(d, 1), with(b, 31, "4"), d), d.timestamp),
            "DBAU062 ART-ENTGELT ungleich 1 bis 3");
  // The same code has a different text by version: 1 to 4 in version 01 against 1 to 3 in version
  // 05.
  EXPECT_EQ(first_text(claim(fixed_for(kDserV01, 1), with(v01, 31, "5"), kDserV01), kDserV01.timestamp),
            "DBAU062 ART-ENTGELT ungleich 1 bis 4");
}

// ART-AUSFALLZEIT paired with ART-ENTGELT from 20130101 to 20130311, for a
// claim that is not cancelled.
TEST(AagDbau, LostTimeKindWindow) {
  // Version 02 processed on 20130201, inside the window from 20130101 to 20130311.
  const DserDates in_window{2, "20130201120000", "20130115080000000000"};
  // The same claim processed on 20130312, one day after the window.
  const DserDates after{2, "20130312120000", "20130115080000000000"};
  const Rec b = aag_dbau(in_window);
  // ART-ENTGELT 3 with ART-AUSFALLZEIT 3 is refused inside the window as DBAU096.
  const Rec three_three = with(b, 31, "3").put(38, "3");
  // ART-ENTGELT 1 with ART-AUSFALLZEIT 2 is refused inside the window as DBAU094.
  const Rec one_two = with(b, 31, "1").put(38, "2");
  // The base block, ART-ENTGELT 1 with ART-AUSFALLZEIT 3, is the pairing that passes.
  expect_block_codes({{"ARTEG 3, ART-AUSFALLZEIT 3", three_three, {"DBAU096"}},
                      {"ARTEG 1, ART-AUSFALLZEIT 2", one_two, {"DBAU094"}},
                      {"ARTEG 1, ART-AUSFALLZEIT 3", b, {}}},
                     in_window, 1);
  // After the window neither pairing is tested.
  expect_block_codes(
      {{"ARTEG 3, ART-AUSFALLZEIT 3", three_three, {}}, {"ARTEG 1, ART-AUSFALLZEIT 2", one_two, {}}}, after,
      1);
}

// The late-begin rule: outside test mode, not cancelled, versions 04 and 05,
// EZEIT-VOM not after the creation date plus one day (DBAU) or 31 days (DBBT,
// DBZU); the begin is unknown after it.
TEST(AagClaimBlocks, LateBegin) {
  // The rule allows a begin up to the creation date plus one day for DBAU, so 20160602 is the last
  // begin that passes.
  const DserDates& d = kDserV04;  // created 20160601
  // A cancelled claim announces no contact person.
  const Rec no_contact = Rec(fixed_for(d, 1)).put(353, "N");
  // A begin of 20160603 is two days after creation, one day too late. The end stays after it, so
  // no other rule fires.
  const Rec late = with(aag_dbau(d), 5, "20160603").put(13, "20160613");
  EXPECT_EQ(run_aag_dser(claim(fixed_for(d, 1), with(late, 5, "20160602"), d), d.timestamp).codes, Codes());
  EXPECT_EQ(run_aag_dser(claim(fixed_for(d, 1), late, d), d.timestamp).codes, Codes({"DBAU026"}));
  // Unknown begin after DBAU026: an end before it is not compared.
  EXPECT_EQ(run_aag_dser(claim(fixed_for(d, 1), with(late, 13, "20160602"), d), d.timestamp).codes,
            Codes({"DBAU026"}));
  // TVR_FLAG_TEST turns the rule off.
  EXPECT_EQ(run_aag_dser(claim(fixed_for(d, 1), late, d), d.timestamp, TVR_FLAG_TEST).codes, Codes());
  // The KENNZEICHEN-VERARBEITUNG of 1 at byte 4 cancels the claim, which skips the rule.
  const Rec cancelled =
      Rec(no_contact).append(with(late, 4, "1")).append(aag_claim_dbbv(d)).append(aag_dbna());
  EXPECT_EQ(run_aag_dser(cancelled, d.timestamp).codes, Codes());
  // Version 03 is outside the rule. A begin two days after the 20160301 creation passes.
  const DserDates v03{3, "20160315120000", "20160301080000000000"};
  EXPECT_EQ(
      run_aag_dser(claim(fixed_for(v03, 1), with(aag_dbau(v03), 5, "20160303").put(13, "20160313"), v03),
                   v03.timestamp)
          .codes,
      Codes());

  // DBBT and DBZU in version 05 (created 20190201): 31 days pass, 32 not.
  const DserDates& v05 = kDserV05;
  // Version 05 is created 20190201. February 2019 has 28 days, so 31 days later is 20190304, the
  // last begin that passes; 20190305 is 32 days later.
  for (const int reason : {2, 3}) {
    SCOPED_TRACE(reason);
    const Rec b = reason == 2 ? aag_dbbt(v05) : aag_dbzu(v05);
    const Rec day31 = with(b, 5, "20190304").put(13, "20190331");
    EXPECT_EQ(run_aag_dser(claim(fixed_for(v05, reason), day31, v05), v05.timestamp).codes, Codes());
    // The same rule has its own code in each block: DBBT026 in DBBT and DBZU028 in DBZU.
    EXPECT_EQ(
        run_aag_dser(claim(fixed_for(v05, reason), with(day31, 5, "20190305"), v05), v05.timestamp).codes,
        Codes({reason == 2 ? "DBBT026" : "DBZU028"}));
  }
}

// The DBBT rows run as reason 2 in version 05. Some rows change EZEIT-BIS as well so that the year
// check stays quiet.
TEST(AagDbbt, FieldsInOrder) {
  const DserDates& d = kDserV05;
  const Rec b = aag_dbbt(d);
  // Unlike DBAU024, DBBT024 leaves the begin known, so a begin in 2009 with the end in 2019 also
  // draws DBBT036.
  expect_block_codes(
      {
          {"KENNZEICHEN-VERARBEITUNG", with(b, 4, "X"), {"DBBT010"}},
          {"EZEIT-VOM before the employment", with(b, 5, "20091231").put(13, "20091231"), {"DBBT024"}},
          // The begin stays known after DBBT024.
          {"EZEIT-VOM before the employment, other year", with(b, 5, "20091231"), {"DBBT024", "DBBT036"}},
          {"EZEIT-BIS before EZEIT-VOM", with(b, 13, "20190101"), {"DBBT034"}},
          {"ART-ABRECHNUNG", with(b, 21, "2"), {"DBBT042"}},
          {"bytes 23-30", with(b, 22, "2"), {"DBBT056"}},
          {"FORTGEZAHLTES-BRUTTOARBEITSENTGELT not numeric", with(b, 30, "X"), {"DBBT060"}},
          {"FORTGEZAHLTES-BRUTTOARBEITSENTGELT 0", with(b, 30, "000000000"), {"DBBT062"}},
          {"FORTGEZAHLTE-ARBEITGEBERANTEILE not numeric", with(b, 39, "X"), {"DBBT070"}},
          {"FORTGEZAHLTE-ARBEITGEBERANTEILE 0", with(b, 39, "000000000"), {}},
          {"ERSTATTUNGSSATZ not numeric", with(b, 48, "1000X"), {"DBBT080"}},
          {"ERSTATTUNGSSATZ 09999", with(b, 48, "09999"), {"DBBT082"}},
          {"ERSTATTUNGSBETRAG not numeric", with(b, 53, "X"), {"DBBT090"}},
          {"ERSTATTUNGSBETRAG 0", with(b, 53, "000000000"), {"DBBT092"}},
          {"ART-BESCHAEFTIGUNGSVERBOT not numeric", with(b, 62, "X"), {"DBBT100"}},
          {"ART-BESCHAEFTIGUNGSVERBOT 3", with(b, 62, "3"), {}},
          {"ART-BESCHAEFTIGUNGSVERBOT 4", with(b, 62, "4"), {"DBBT102"}},
          {"MUTMASSLICHER-ENTBINDUNGSTAG not numeric", with(b, 63, "X"), {"DBBT110"}},
          {"MUTMASSLICHER-ENTBINDUNGSTAG invalid", with(b, 63, "20190631"), {"DBBT112"}},
          {"MUTMASSLICHER-ENTBINDUNGSTAG zeros", with(b, 63, "00000000"), {}},
          {"MUTMASSLICHER-ENTBINDUNGSTAG before 2001", with(b, 63, "20001231"), {"DBBT114"}},
          {"ERSTATTUNGSFAEHIGE-AG-ZUWENDUNGEN", with(b, 71, "X"), {"DBBT120"}},
          {"SVAE not numeric", with(b, 80, "X"), {"DBBT140"}},
          {"SVAE 0", with(b, 80, "000000000"), {"DBBT142"}},
          {"RESERVE", with(b, 179, "X"), {"DBBT130"}},
      },
      d, 2);
  // SVAE 0 is refused from 20180101 only.
  const DserDates v05_2017{5, "20170615120000", "20170601080000000000"};
  // A version 05 claim processed on 20170615, before 20180101, accepts an SVAE of 0.
  expect_block_codes({{"SVAE 0 in 2017", with(aag_dbbt(v05_2017), 80, "000000000"), {}}}, v05_2017, 2);
  // Before 2013: LETZTER-ARBEITSTAG, employer's shares above 0, ban kinds 0
  // and 1, and no MUTMASSLICHER-ENTBINDUNGSTAG.
  const Rec v01 = aag_dbbt(kDserV01);
  // In version 01 the bytes from 22 are LETZTER-ARBEITSTAG, employer's shares of 0 are refused,
  // and only ban kinds 0 and 1 are allowed.
  expect_block_codes({{"version 01: LETZTER-ARBEITSTAG not numeric", with(v01, 22, "X"), {"DBBT050"}},
                      {"version 01: LETZTER-ARBEITSTAG invalid", with(v01, 22, "20120132"), {"DBBT052"}},
                      {"version 01: LETZTER-ARBEITSTAG on EZEIT-VOM", with(v01, 22, "20120102"), {"DBBT054"}},
                      {"version 01: employer's shares 0", with(v01, 39, "000000000"), {"DBBT072"}},
                      {"version 01: ART-BESCHAEFTIGUNGSVERBOT 2", with(v01, 62, "2"), {"DBBT102"}}},
                     kDserV01, 2);
  // DBBT102 has one text for versions that allow 0 or 1 and another for versions that allow 0 to
  // 3.
  EXPECT_EQ(first_text(claim(fixed_for(kDserV01, 2), with(v01, 62, "2"), kDserV01), kDserV01.timestamp),
            "DBBT102 ART-BESCHAEFTIGUNGSVERBOT ungleich 0 oder 1");
  EXPECT_EQ(first_text(claim(fixed_for(d, 2), with(b, 62, "4"), d), d.timestamp),
            "DBBT102 ART-BESCHAEFTIGUNGSVERBOT ungleich 0 bis 3");
  // Versions 02 and 03 test MUTMASSLICHER-ENTBINDUNGSTAG for digits only.
  expect_block_codes(
      {{"version 03: MUTMASSLICHER-ENTBINDUNGSTAG 20001231", with(aag_dbbt(kDserV03), 63, "20001231"), {}},
       {"version 03: MUTMASSLICHER-ENTBINDUNGSTAG not numeric",
        with(aag_dbbt(kDserV03), 63, "X"),
        {"DBBT110"}}},
      kDserV03, 2);
}

// The DBZU rows run as reason 3 in version 05. The comparisons tie EZEIT to SCHUTZFRIST and the
// monthly net to the gross and the daily net.
TEST(AagDbzu, FieldsInOrder) {
  const DserDates& d = kDserV05;
  const Rec b = aag_dbzu(d);
  // In the "before the employment" row, all four dates move together so that only DBZU024 fires.
  expect_block_codes(
      {
          {"KENNZEICHEN-VERARBEITUNG", with(b, 4, "2"), {"DBZU012"}},
          {"EZEIT-VOM before the employment",
           with(b, 5, "20091231").put(13, "20091231").put(22, "20091201").put(30, "20100331"),
           {"DBZU024"}},
          {"EZEIT-BIS in another year", with(b, 13, "20200131").put(30, "20200331"), {"DBZU038"}},
          {"ART-ABRECHNUNG", with(b, 21, "X"), {"DBZU040"}},
          {"SCHUTZFRIST-BEGINN not numeric", with(b, 22, "X"), {"DBZU050"}},
          {"SCHUTZFRIST-BEGINN invalid", with(b, 22, "20181232"), {"DBZU052"}},
          {"SCHUTZFRIST-BEGINN after EZEIT-VOM", with(b, 22, "20190103"), {"DBZU026"}},
          {"SCHUTZFRIST-ENDE not numeric", with(b, 30, "X"), {"DBZU060"}},
          {"SCHUTZFRIST-ENDE invalid", with(b, 30, "20190431"), {"DBZU062"}},
          {"SCHUTZFRIST-ENDE before SCHUTZFRIST-BEGINN", with(b, 30, "20181130"), {"DBZU064"}},
          {"SCHUTZFRIST-ENDE before EZEIT-BIS", with(b, 30, "20190130"), {"DBZU036"}},
          // An end of period in error is not compared.
          {"SCHUTZFRIST-ENDE before an EZEIT-BIS in error",
           with(b, 30, "20190130").put(13, "20190101"),
           {"DBZU034"}},
          {"MONATLICHES-BRUTTOENTGELT not numeric", with(b, 38, "X"), {"DBZU070"}},
          {"MONATLICHES-BRUTTOENTGELT 0", with(b, 38, "000000000"), {"DBZU072"}},
          {"NETTO-TAEGLICH not numeric", with(b, 47, "X"), {"DBZU080"}},
          {"NETTO-TAEGLICH 0", with(b, 47, "000000000"), {"DBZU082"}},
          {"MONATLICHES-NETTOENTGELT not numeric", with(b, 56, "X"), {"DBZU090"}},
          {"MONATLICHES-NETTOENTGELT 0", with(b, 56, "000000000"), {"DBZU092"}},
          {"MONATLICHES-NETTOENTGELT above the gross", with(b, 56, "000300001"), {"DBZU094"}},
          {"MONATLICHES-NETTOENTGELT below the daily net", with(b, 56, "000006499"), {"DBZU096"}},
          // A gross in error is not compared.
          {"MONATLICHES-NETTOENTGELT above a gross of 0",
           with(b, 38, "000000000").put(56, "000300001"),
           {"DBZU072"}},
          {"ZUSCHUSS-MUTTERSCHAFTSGELD not numeric", with(b, 65, "X"), {"DBZU100"}},
          {"ZUSCHUSS-MUTTERSCHAFTSGELD 0", with(b, 65, "000000000"), {"DBZU102"}},
          {"NETTO-TAEGLICH-ANDERE-BESCHAEFTIGUNG", with(b, 74, "X"), {"DBZU110"}},
          {"MUTMASSLICHER-ENTBINDUNGSTAG not numeric", with(b, 83, "X"), {"DBZU120"}},
          {"MUTMASSLICHER-ENTBINDUNGSTAG invalid", with(b, 83, "20190229"), {"DBZU122"}},
          {"RESERVE", with(b, 100, "X"), {"DBZU130"}},
      },
      d, 3);
  // In version 04, a zero MUTMASSLICHER-ENTBINDUNGSTAG passes and any date before 2001 draws
  // DBZU124.
  const Rec v04 = aag_dbzu(kDserV04);
  expect_block_codes(
      {{"version 04: MUTMASSLICHER-ENTBINDUNGSTAG zeros", with(v04, 83, "00000000"), {}},
       {"version 04: MUTMASSLICHER-ENTBINDUNGSTAG 20001231", with(v04, 83, "20001231"), {"DBZU124"}}},
      kDserV04, 3);
  // Before 20111201 the monthly net may lie below the daily net.
  const DserDates nov2011{1, "20111130120000", "20111115080000000000"};
  // Version 01 processed on 20111130. Before 20111201 a monthly net of 000006499 below the daily
  // net passes.
  expect_block_codes({{"2011: net below the daily net", with(aag_dbzu(nov2011), 56, "000006499"), {}}},
                     nov2011, 3);
}

// Each block's length by version (and for DBBT and DBZU in versions 01-03 by
// processing date); with RecordFlags 1 the long blocks may end early, their
// tail read as blanks.
TEST(AagClaimBlocks, Lengths) {
  // The block cut short, the claim ending with it.
  const auto cut = [](const DserDates& d, int reason, const Rec& block, int size) {
    // The claim ends with the cut block. Every row therefore expects DSER211 after the block's own
    // code.
    return Rec(fixed_for(d, reason)).append(Rec(block).resize(size));
  };
  const DserDates& v05 = kDserV05;
  // Without the flag, 201 bytes is too short for version 05's DBAU, whose RESERVE starts at byte
  // 201.
  EXPECT_EQ(run_aag_dser(cut(v05, 1, aag_dbau(v05), 201), v05.timestamp).codes,
            Codes({"DBAU910", "DSER211"}));
  // With the flag, 101 bytes is still too short: the block must reach at least the SVAE at byte
  // 102.
  EXPECT_EQ(run_aag_dser(cut(v05, 1, aag_dbau(v05), 101), v05.timestamp, TVR_FLAG_SHORT).codes,
            Codes({"DBAU910", "DSER211"}));
  // 102 bytes with RecordFlags 1: the SVAE reads as blanks.
  EXPECT_EQ(run_aag_dser(cut(v05, 1, aag_dbau(v05), 102), v05.timestamp, TVR_FLAG_SHORT).codes,
            Codes({"DBAU220", "DSER211"}));
  // With the flag, DBBT in version 05 must reach beyond 79 bytes; its SVAE starts at byte 80.
  EXPECT_EQ(run_aag_dser(cut(v05, 2, aag_dbbt(v05), 79), v05.timestamp, TVR_FLAG_SHORT).codes,
            Codes({"DBBT910", "DSER211"}));
  // With the flag, 90 bytes is too short for DBZU in version 05.
  EXPECT_EQ(run_aag_dser(cut(v05, 3, aag_dbzu(v05), 90), v05.timestamp, TVR_FLAG_SHORT).codes,
            Codes({"DBZU910", "DSER211"}));
  // In version 03 a DBAU of 92 bytes is too short even with the flag.
  EXPECT_EQ(run_aag_dser(cut(kDserV03, 1, aag_dbau(kDserV03), 92), kDserV03.timestamp, TVR_FLAG_SHORT).codes,
            Codes({"DBAU910", "DSER211"}));
  // DBZU910: the first text (083) in versions 01-03 before 2013, else the
  // second (091).
  EXPECT_EQ(first_text(cut(kDserV01, 3, aag_dbzu(kDserV01), 82), kDserV01.timestamp),
            "DBZU910 Laenge DBZU ungleich 083, Abbruch");
  // Version 02 is processed in 2013 or later, so it gets the 091 text.
  EXPECT_EQ(first_text(cut(kDserV02, 3, aag_dbzu(kDserV02), 90), kDserV02.timestamp),
            "DBZU910 Laenge DBZU ungleich 091, Abbruch");
  // In version 05 the text is also the 091 one, even for a block of 190 bytes.
  EXPECT_EQ(first_text(cut(v05, 3, aag_dbzu(v05), 190), v05.timestamp),
            "DBZU910 Laenge DBZU ungleich 091, Abbruch");
  // DBBT910 names no length in its text.
  EXPECT_EQ(first_text(cut(kDserV02, 2, aag_dbbt(kDserV02), 70), kDserV02.timestamp),
            "DBBT910 Laenge DBBT falsch, Abbruch");
  // The blocks of each version in a claim, walked by their lengths.
  for (const DserDates& d : {kDserV01, kDserV02, kDserV05}) {
    SCOPED_TRACE(d.timestamp);
    for (const int reason : {2, 3}) {
      const Rec b = reason == 2 ? aag_dbbt(d) : aag_dbzu(d);
      const CheckResult r = run_aag_dser(claim(fixed_for(d, reason), b, d), d.timestamp);
      // A whole claim of each version and reason passes.
      EXPECT_EQ(r.codes, Codes());
      // The walk's length equals the claim's size, so every block was stepped over by its own
      // length and no byte was left over.
      EXPECT_EQ(r.length, claim(fixed_for(d, reason), b, d).size());
    }
  }
}

// The shared blocks as the claim hands them its version, processing date,
// cancellation flag and creation date.
TEST(AagClaimBlocks, SharedBlocks) {
  // Here the shared blocks are checked inside a full version 04 claim. Their values come from the
  // claim, not from a hand-built context.
  const DserDates& v04 = kDserV04;
  const Rec dbbv = aag_claim_dbbv(v04);
  // Uses aag_dser_fixed without fixed_for, so the claim keeps the reason and markers that
  // aag_dser_fixed sets, with a DBAU block and the given bank block.
  const auto with_dbbv = [](const DserDates& d, const Rec& bank) {
    Rec r = Rec(aag_dser_fixed(d)).append(aag_dbau(d)).append(bank).append(aag_dbna());
    return std::string(d.timestamp) < "20130101" ? r.append(aag_dban()) : r.append(aag_dbaa());
  };
  const std::string blank_bic(11, ' ');
  // A German IBAN with a blank BIC passes.
  EXPECT_EQ(run_aag_dser(with_dbbv(v04, with(dbbv, 63, blank_bic)), v04.timestamp).codes, Codes());
  // A foreign IBAN with a blank BIC draws DBBV062.
  EXPECT_EQ(
      run_aag_dser(with_dbbv(v04, with(dbbv, 29, "AT611904300234573201  ").put(63, blank_bic)), v04.timestamp)
          .codes,
      Codes({"DBBV062"}));
  // A set-off, kind 1, with aag_claim_dbbv's month draws DBBV024, the code of a set-off without a
  // month.
  EXPECT_EQ(run_aag_dser(with_dbbv(v04, with(dbbv, 4, "1")), v04.timestamp).codes, Codes({"DBBV024"}));
  // Kind 0 passes.
  EXPECT_EQ(run_aag_dser(with_dbbv(v04, with(dbbv, 4, "0")), v04.timestamp).codes, Codes());
  // Version 02 processed on 20131215, before 20140101, so KONTONUMMER is still tested.
  const DserDates dec2013{2, "20131215120000", "20131201080000000000"};
  // A blank 10-byte KONTONUMMER draws DBBV030.
  EXPECT_EQ(run_aag_dser(with_dbbv(dec2013, with(aag_claim_dbbv(dec2013), 11, std::string(10, ' '))),
                         dec2013.timestamp)
                .codes,
            Codes({"DBBV030"}));

  // DBAN: "SUD" is a former state's code from 20121201; "OFW" only from the
  // acceptance office side.
  const auto with_dban = [](const DserDates& d, const Rec& address, int kind) {
    // The address block is appended on any date, so DBAN is checked even where a claim of that
    // date would end with DBAA.
    const Rec r = Rec(aag_dser_fixed(d))
                      .append(aag_dbau(d))
                      .append(aag_claim_dbbv(d))
                      .append(aag_dbna())
                      .append(address);
    // The fourth argument is the SenderKind, which the OFW rule depends on.
    return run_aag_dser(r, d.timestamp, 0, kind).codes;
  };
  // Both claims share the creation date, so only the processing date decides the SUD rule.
  const DserDates nov2012{1, "20121130120000", "20121115080000000000"};
  const DserDates dec2012{1, "20121201120000", "20121115080000000000"};
  // On 20121130 SUD is still accepted.
  EXPECT_EQ(with_dban(nov2012, with(aag_dban(), 4, "SUD"), 57), Codes());
  // From 20121201 SUD draws DBAN013.
  EXPECT_EQ(with_dban(dec2012, with(aag_dban(), 4, "SUD"), 57), Codes({"DBAN013"}));
  // OFW from an employer, SenderKind 57, draws DBAN014.
  EXPECT_EQ(with_dban(kDserV01, with(aag_dban(), 4, "OFW"), 57), Codes({"DBAN014"}));
}

}  // namespace
}  // namespace tvr::testkit

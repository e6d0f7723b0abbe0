// DBKE called directly: the length by version with RecordFlags 1, the
// fixed-term, notice and compensation rules with their date switches, the KF
// rule that reads KAU, the two-text codes by version, AVENVG in hundredths,
// the rules after AVENVL in their order, and the values from DBEN and DBSE.
#include <gtest/gtest.h>

#include "insured/elena/dbke.h"
#include "insured/elena/elena.h"
#include "insured/elena/mvds_records.h"
#include "support/record_kit.h"

namespace tvr::testkit {
namespace {

using elena::kMessages;

// dbse_kind is the kind DBSE handed back. avbeg is the AVBEG from DBEN, 20050401 as its valid
// blocks return; -1 stands for an unknown AVBEG.
struct DbkeCall {
  int date = 20110315;
  int version = 2;
  bool beam_j = false;
  int dbse_kind = 0;
  int avbeg = 20050401;
  bool cancellation = false;
  int flags = 0;
};

// Runs check_elena_dbke with the call's values and RecordFlags and reports the codes through
// shown_codes. This check takes no count and no period.
Codes dbke(const Rec& block, const DbkeCall& call = {}) {
  return shown_codes(run_block_with(
             [&](CheckState& st) {
               return elena::check_elena_dbke(st, block.data(), block.size(), call.beam_j, call.dbse_kind,
                                              call.avbeg, call.date, call.cancellation, call.version);
             },
             kMessages, BlockOptions{.flags = call.flags}));
}

// The valid version 02 block is 153 bytes and ends with ABFMONAT at offset 151 and ABFGEZ at 152.
Rec v02() { return elena_dbke(2); }
Rec v01() { return elena_dbke(1); }
// Before 20100701 AVENLZ is a digit 1 to 3.
Rec v02_early() { return with(v02(), 116, "2"); }

struct Case {
  const char* what;
  Rec block;
  DbkeCall call;
  Codes codes;
};

// Each row is compared on its codes alone, under its label.
void run_cases(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(dbke(c.block, c.call), c.codes);
  }
}

// Under TVR_FLAG_SHORT, v01 cut to 520 bytes and v02 cut to 151 both pass. The v02 cut drops
// ABFMONAT and ABFGEZ, which then read as blanks. Blanks pass from 20100701 but record DBKE350
// before that, and also DBKE353 after DBSE kind 7. The cancellation rows show that only a date
// after 20100913 silences DBKE010.
TEST(ElenaDbke, LengthAndMissingTail) {
  run_cases({
      {"version 02", v02(), {}, {}},
      {"version 01", v01(), {.version = 1}, {}},
      {"version 01 of 520 bytes", Rec(v01()).resize(520), {.version = 1, .flags = TVR_FLAG_SHORT}, {}},
      {"version 02 of 151 bytes", Rec(v02()).resize(151), {.flags = TVR_FLAG_SHORT}, {}},
      // ABFMONAT and ABFGEZ missing read as blanks: refused before 20100701.
      {"151 bytes on 20100630", Rec(v02_early()).resize(151), {.date = 20100630, .flags = TVR_FLAG_SHORT},
       {"DBKE350"}},
      {"151 bytes after DBSE kind 7", Rec(v02_early()).resize(151),
       {.date = 20100630, .dbse_kind = 7, .flags = TVR_FLAG_SHORT}, {"DBKE350", "DBKE353"}},
      {"153 bytes on 20100630", v02_early(), {.date = 20100630, .dbse_kind = 7}, {}},
      {"cancelled on 20100914", with(v02(), 12, "X"), {.date = 20100914, .cancellation = true}, {}},
      {"cancelled on 20100913", with(v02(), 12, "X"), {.date = 20100913, .cancellation = true}, {"DBKE010"}},
  });
}

// AVBFR sits at offset 12 and its follow-on fields up to 38. "AVBFR J complete" writes 27 bytes
// there: J, J, 20100101, 20100101, eight zeros and J. That clears every code of the bare "AVBFR J"
// row. AVBFR Z records DBKE010 before 20100701 and DBKE020 from then on, adding DBKE052 from
// 20110601.
TEST(ElenaDbke, EmploymentAndFixedTerm) {
  // AVLETZTRL is six digits, year and month, at offset 64; its zeros record DBKE092 only up to
  // 20101130.
  run_cases({
      // AVEND no date (zeros too): DBKE022 alone, no later rule compares
      // with it. One before 2010 is a date, and AVLETZTRL lies after it.
      {"AVEND not digits", with(v02(), 4, "2011022X"), {}, {"DBKE022"}},
      {"AVEND zeros", with(v02(), 4, "00000000"), {}, {"DBKE022"}},
      {"AVEND before 2010", with(v02(), 4, "20091231"), {}, {"DBKE024", "DBKE094"}},
      {"AVLETZTRL after AVEND", with(v02(), 4, "20110131"), {}, {"DBKE094"}},
      {"AVLETZTRL no month", with(v02(), 64, "201113"), {}, {"DBKE092"}},
      {"AVLETZTRL none on 20101130", with(v02(), 64, "000000"), {.date = 20101130}, {"DBKE092"}},
      {"AVLETZTRL none on 20101201", with(v02(), 64, "000000"), {.date = 20101201}, {}},
      {"AVBFR Z on 20100630", with(v02_early(), 12, "Z"), {.date = 20100630}, {"DBKE010"}},
      {"AVBFR Z on 20100701", with(v02(), 12, "Z"), {.date = 20100701}, {"DBKE020"}},
      {"AVBFR Z on 20110601", with(v02(), 12, "Z"), {.date = 20110601}, {"DBKE020", "DBKE052"}},
      {"AVBFR J", with(v02(), 12, "J"), {}, {"DBKE020", "DBKE042", "DBKE052", "DBKE075"}},
      {"AVBFR J complete", with(v02(), 12, "JJ201001012010010100000000J"), {}, {}},
      {"AVBFSCHR X", with(v02(), 13, "X"), {}, {"DBKE030"}},
      {"AVBFURSP with AVBFR N", with(v02(), 14, "20100101"), {}, {"DBKE044"}},
      {"AVBFURSP not digits", with(v02(), 14, "X"), {}, {"DBKE040"}},
      {"AVBFABSCHL not digits", with(v02(), 22, "X"), {}, {"DBKE050"}},
      {"AVBFABVL with AVBFR N", with(v02(), 30, "20100101"), {}, {"DBKE062"}},
      {"AVBFABVL not digits", with(v02(), 30, "X"), {}, {"DBKE060"}},
      {"AVBFRL X", with(v02(), 38, "X"), {}, {"DBKE070"}},
  });
}

// In the valid block AVKUEAM at 39 is 20110115 and AVEND is 20110228. Before 20100701, an AVBEG of
// 20110116 lies after the notice and records DBKE082, while 20110115 and an unknown -1 pass.
// AVKUEAM 20110301, after AVEND, records DBKE082 only before 20100701.
TEST(ElenaDbke, Notice) {
  // AVKUEAM becomes zeros and the mark at offset 75 becomes N; from 20100914 AVKUEDU 6 passes in
  // this block and 2 does not.
  const Rec no_notice_date = with(with(v02(), 39, "00000000"), 75, "N");
  // The marks from offset 71 are each checked as one byte. "1JJJ1N" at 70 sets AVKUEDU 1 together
  // with the marks it needs, and SAW set to 1 at offset 86 clears DBKE200.
  run_cases({
      {"AVKUEAM no date", with(v02(), 39, "20110230"), {}, {"DBKE078"}},
      {"AVKUEDU 0 with AVKUEAM", with(with(v02(), 39, "20100315"), 70, "0"), {}, {"DBKE104"}},
      {"AVKUEDU 7", with(v02(), 70, "7"), {}, {"DBKE102"}},
      // AVKUEAM zeros with AVBFR N: from 20100914 AVKUEDU 6 passes.
      {"AVKUEDU 6 on 20100914", with(no_notice_date, 70, "6"), {.date = 20100914}, {}},
      {"AVKUEDU 6 on 20100913", with(no_notice_date, 70, "6"), {.date = 20100913}, {"DBKE080"}},
      {"AVKUEDU 2 on 20100914", with(no_notice_date, 70, "2"), {.date = 20100914}, {"DBKE080"}},
      // Before 20100701 the notice lies within the employment (AVBEG from DBEN).
      {"AVKUEAM before AVBEG", v02_early(), {.date = 20100630, .avbeg = 20110116}, {"DBKE082"}},
      {"AVKUEAM on AVBEG", v02_early(), {.date = 20100630, .avbeg = 20110115}, {}},
      {"AVBEG unknown", v02_early(), {.date = 20100630, .avbeg = -1}, {}},
      {"AVKUEAM after AVEND", with(v02_early(), 39, "20110301"), {.date = 20100630}, {"DBKE082"}},
      {"AVKUEAM with AVEND no date", with(with(v02_early(), 39, "20110301"), 4, "2011022X"),
       {.date = 20100630}, {"DBKE022"}},
      {"AVKUEAM with AVEND zeros", with(with(v02_early(), 39, "20110301"), 4, "00000000"),
       {.date = 20100630}, {"DBKE022"}},
      {"AVKUEAM after AVEND from 20100701", with(v02(), 39, "20110301"), {.date = 20100701}, {}},
      {"AVUWFWZ J", with(v02(), 47, "J"), {}, {"DBKE087", "DBKE089"}},
      {"AVUWFWZ X", with(v02(), 47, "X"), {}, {"DBKE085"}},
      {"AVUWFWZBEG and END no dates", with(v02(), 48, "2011023X20110230"), {}, {"DBKE086", "DBKE088"}},
      // The marks needed when the employee gave notice (AVKUEDU 1).
      {"AVKUEDU 1", with(v02(), 70, "1"), {},
       {"DBKE112", "DBKE122", "DBKE132", "DBKE140", "DBKE152", "DBKE200"}},
      {"AVKUEDU 1 with its marks", with(with(v02(), 70, "1JJJ1N"), 86, "1"), {}, {}},
      {"marks not J or N", with(v02(), 71, "XXX9XX"), {},
       {"DBKE110", "DBKE120", "DBKE130", "DBKE142", "DBKE150", "DBKE160"}},
      // AVKUEAL with AVKUEDU 3: needed from 20100701 unless cancelled.
      {"AVKUEAL AVKUEDU 3 on 20100630", with(with(v02_early(), 70, "3"), 72, "N"), {.date = 20100630}, {}},
      {"AVKUEAL AVKUEDU 3 on 20100701", with(with(v02(), 70, "3"), 72, "N"), {.date = 20100701}, {"DBKE152"}},
      {"AVKUEAL AVKUEDU 3 cancelled", with(with(v02(), 70, "3"), 72, "N"), {.date = 20100701, .cancellation = true},
       {}},
      {"AVKUEALAM blank with AVKUEAL J", with(v02(), 75, "J"), {}, {"DBKE162"}},
      {"AVKUEALAM blank with BEAM J", with(v02(), 75, "J"), {.beam_j = true}, {}},
      {"AVAMDAT needed", with(v02(), 75, "JJ"), {}, {"DBKE172"}},
      {"AVAMDAT not digits", with(v02(), 77, "X"), {}, {"DBKE170"}},
  });
}

// KF sits at offset 106, KFZE at 109, KFBZ at 110, KA at 111 and KAU at 112. On 20110531, KF 000
// with KAU J still records DBKE242.
TEST(ElenaDbke, CompensationAndKf) {
  // KF 000 with BEAM N and a notice date: refused from 20100914, and after
  // 20110600 passes with KAU "J", which stands later in the block.
  const Rec kf0 = with(with(v02(), 39, "20110310"), 106, "000");
  // KFBZ 0 records DBKE260 on 20100913, even in a cancellation, whatever KF holds. From 20100914,
  // KFBZ 0 with a nonzero KF records DBKE264 instead.
  run_cases({
      {"KF 000 with KAU J on 20110701", with(kf0, 112, "J"), {.date = 20110701}, {}},
      {"KF 000 with KAU N on 20110701", with(kf0, 112, "N"), {.date = 20110701}, {"DBKE242"}},
      {"KF 000 with KAU J on 20110531", with(kf0, 112, "J"), {.date = 20110531}, {"DBKE242"}},
      {"KF 000 on 20100913", with(kf0, 112, "N"), {.date = 20100913}, {}},
      {"KF 000 with BEAM J", with(kf0, 112, "N"), {.date = 20110701, .beam_j = true}, {}},
      {"KF not digits", with(v02(), 106, "0X0"), {}, {"DBKE240"}},
      {"KFZE 0 with KF", with(v02(), 109, "0"), {}, {"DBKE250"}},
      // KFZE 0 goes with KF 000 alone; a KF that is no number is no 000.
      {"KFZE 0 with KF 000", with(with(v02(), 109, "0"), 106, "000"), {.beam_j = true}, {}},
      {"KFZE 0 with KF not digits", with(with(v02(), 109, "0"), 106, "0X0"), {}, {"DBKE240", "DBKE250"}},
      {"KFZE 5", with(v02(), 109, "5"), {}, {"DBKE252"}},
      {"KFBZ 6", with(v02(), 110, "6"), {}, {"DBKE262"}},
      {"KFBZ 0 with KF", with(v02(), 110, "0"), {}, {"DBKE264"}},
      {"KFBZ 0 on 20100913", with(with(v02(), 110, "0"), 106, "000"), {.date = 20100913}, {"DBKE260"}},
      {"KFBZ 0 with KF on 20100914", with(v02(), 110, "0"), {.date = 20100914}, {"DBKE264"}},
      {"KFBZ 0 with KF cancelled", with(v02(), 110, "0"), {.date = 20100913, .cancellation = true}, {"DBKE260"}},
      // KA and OKGL: with BEAM N and AVKUEDU 1; from 20100701 with 1 to 5.
      {"KA and OKGL blank", with(with(v02(), 111, " "), 114, " "), {}, {"DBKE272", "DBKE291"}},
      {"KA and OKGL blank on 20100630", with(with(v02_early(), 111, " "), 114, " "), {.date = 20100630}, {}},
      {"KAU blank with KA J", with(v02(), 111, "J"), {}, {"DBKE281"}},
      {"OKGLFG blank with OKGL J", with(v02(), 114, "J"), {}, {"DBKE293"}},
      {"marks not J or N", with(with(with(v02(), 111, "XX"), 114, "XX"), 85, "X"), {},
       {"DBKE190", "DBKE270", "DBKE280", "DBKE290", "DBKE292"}},
      {"AVKUEZVB blank", with(v02(), 85, " "), {}, {"DBKE192"}},
      {"SAW 0 with AVKUEDU 4", with(v02(), 70, "4"), {}, {"DBKE200"}},
      {"SAW 4", with(v02(), 86, "4"), {}, {"DBKE202"}},
      {"AGKUEAM no date", with(v02(), 90, "20110230"), {}, {"DBKE220"}},
      {"AGKUEAM zeros on 20100630", with(v02_early(), 90, "00000000"), {.date = 20100630}, {"DBKE222"}},
      {"AGKUEAM zeros on 20100701", with(v02(), 90, "00000000"), {.date = 20100701}, {}},
      {"AGKUEZU zeros on 20100630", with(v02_early(), 98, "00000000"), {.date = 20100630}, {"DBKE232"}},
      {"AGKUEZU no date on 20100630", with(v02_early(), 98, "20110230"), {.date = 20100630}, {"DBKE232"}},
      {"AGKUEZU no date on 20100701", with(v02(), 98, "20110230"), {.date = 20100701}, {"DBKE230"}},
  });
}

// Version 01 carries free texts at offsets 342, 395, 425 and 458, where version 02 carries short
// codes at 87, 113 and 117. A refusal there in version 02 records the code with the field name
// appended, such as DBKE210_SAWPRSC.
TEST(ElenaDbke, TwoTextCodesByVersion) {
  // AVENLZ sits at offset 116 in version 02 and at 457 in version 01.
  run_cases({
      // SAWPRNA, version 01: blank after 20100700 unless cancelled.
      {"SAWPRNA", with(v01(), 342, "Agentur Berlin"), {.date = 20100901, .version = 1}, {"DBKE210"}},
      {"SAWPRNA cancelled", with(v01(), 342, "Agentur Berlin"),
       {.date = 20100901, .version = 1, .cancellation = true}, {}},
      // SAWPRSC, version 02: 000 or an office key.
      {"SAWPRSC 000", v02(), {}, {}},
      {"SAWPRSC unknown", with(v02(), 87, "999"), {}, {"DBKE210_SAWPRSC"}},
      {"SAWPRSC blank", with(v02(), 87, "   "), {}, {"DBKE210_SAWPRSC"}},
      {"KAUAUG text", with(v01(), 395, "Sozialplan"), {.version = 1}, {"DBKE282"}},
      {"KAUAUG X", with(v02(), 113, "X"), {}, {"DBKE282_KAUAUG"}},
      {"KAUAUG J", with(v02(), 113, "J"), {}, {}},
      {"KABGG text", with(v01(), 425, "Abfindung"), {.version = 1}, {"DBKE284"}},
      {"AVENLZG text", with(v01(), 458, "Urlaub"), {.version = 1}, {"DBKE304"}},
      {"AVENLZG text cancelled", with(v01(), 458, "Urlaub"), {.date = 20100901, .version = 1, .cancellation = true},
       {}},
      {"AVENLZG 05", with(v02(), 117, "05"), {}, {"DBKE304_AVENLZG"}},
      {"AVENLZG 04", with(v02(), 117, "04"), {}, {}},
      // AVENLZ: from 20100701 a digit passes in version 01 and records the
      // second text in version 02; any other refusal the first.
      {"AVENLZ 1 in version 01", with(v01(), 457, "1"), {.version = 1}, {}},
      {"AVENLZ 1 in version 02", with(v02(), 116, "1"), {}, {"DBKE302_AVENLZ"}},
      {"AVENLZ 4 in version 02", with(v02(), 116, "4"), {}, {"DBKE302_AVENLZ"}},
      {"AVENLZ 4 in version 01", with(v01(), 457, "4"), {.version = 1}, {"DBKE302"}},
      {"AVENLZ blank", with(v02(), 116, " "), {}, {"DBKE302"}},
      {"AVENLZ U", with(v02(), 116, "U"), {}, {"DBKE305"}},
      {"AVENLZ 1 on 20100630", with(v02(), 116, "1"), {.date = 20100630}, {}},
      {"AVENLZ J on 20100630", with(v02(), 116, "J"), {.date = 20100630}, {"DBKE302"}},
      // VWIVER, version 01: needed with AVKUEAL J before 20100701, blank after 20100709.
      {"VWIVER on 20100709", with(v01(), 85, "Gruende"), {.date = 20100709, .version = 1}, {}},
      {"VWIVER on 20100710", with(v01(), 85, "Gruende"), {.date = 20100710, .version = 1}, {"DBKE180"}},
  });
}

// AVENVG is five digits at offset 146 in hundredths. It is accepted from 00100 to 10000 inclusive,
// 1.00 to 100.00, while 00099 and 10001 record DBKE342. "AVENVL J complete" writes J at 137, the
// date 20110301 at 138 and 05000 at 146.
TEST(ElenaDbke, BenefitsAndTheRulesAfterAvenvl) {
  // BVEGENB at 120 and BVENUR at 129 must lie after AVEND, which is 20110228 in the valid block.
  // 20110228 records DBKE315 or DBKE321 and 20110301 passes. With an AVEND that is no date or
  // zeros, only DBKE022 is recorded.
  run_cases({
      {"AVENVG 00099", with(v02(), 146, "00099"), {}, {"DBKE342"}},
      {"AVENVG 00100", with(v02(), 146, "00100"), {}, {}},
      {"AVENVG 10000", with(v02(), 146, "10000"), {}, {}},
      {"AVENVG 10001", with(v02(), 146, "10001"), {}, {"DBKE342"}},
      {"AVENVG not digits", with(v02(), 146, "0010X"), {}, {"DBKE340"}},
      {"AVENVL J", with(v02(), 137, "J"), {}, {"DBKE334", "DBKE341"}},
      {"AVENVL J complete", with(v02(), 137, "J2011030105000"), {}, {}},
      {"BVEGEN J", with(v02(), 119, "J"), {}, {"DBKE314"}},
      {"BVEGENB on AVEND", with(v02(), 120, "20110228"), {}, {"DBKE315"}},
      {"BVEGENB after AVEND", with(v02(), 120, "20110301"), {}, {}},
      {"BVEGENB with AVEND no date", with(with(v02(), 120, "20110228"), 4, "2011023X"), {}, {"DBKE022"}},
      {"BVENUR with AVEND zeros", with(with(v02(), 129, "20110228"), 4, "00000000"), {}, {"DBKE022"}},
      {"BVENUR on AVEND", with(v02(), 129, "20110228"), {}, {"DBKE321"}},
      {"BVENUR zeros with AVENUAG J", with(v02(), 128, "J"), {}, {"DBKE323"}},
      {"BVENUR not digits", with(v02(), 129, "X"), {}, {"DBKE324"}},
      {"BVENUR not digits on 20100630", with(v02_early(), 129, "X"), {.date = 20100630}, {"DBKE322"}},
      {"AVENUAG blank on 20100630", with(v02_early(), 128, " "), {.date = 20100630}, {"DBKE320"}},
      {"AVENUAG blank on 20100701", with(v02(), 128, " "), {.date = 20100701}, {}},
      {"AVENVL U on 20100630", with(v02_early(), 137, "U"), {.date = 20100630}, {"DBKE330", "DBKE305"}},
      // Blank BVEGEN and AVENVL with AVENLZ 1 before 20100701.
      {"AVENLZ 1 on 20100630", with(with(with(v02(), 116, "1"), 119, " "), 137, " "), {.date = 20100630},
       {"DBKE311", "DBKE331"}},
      // The spanning rules stand after AVENVL, before AVENVGB and AVENVG.
      {"DBKE305 in the order", with(with(with(v02(), 119, "U"), 137, "X"), 146, "10001"), {},
       {"DBKE330", "DBKE305", "DBKE342"}},
      {"DBKE305 with AVENLZG 01", with(with(v02(), 119, "U"), 117, "01"), {}, {}},
      {"DBKE303 in the order", with(with(v02_early(), 128, "J"), 138, "X"), {.date = 20100630},
       {"DBKE323", "DBKE303", "DBKE332"}},
      {"DBKE303 on 20100701", with(v02(), 128, "J20110301"), {.date = 20100701}, {}},
      {"ABFMONAT X", with(v02(), 151, "X"), {}, {"DBKE350"}},
      {"ABFMONAT blank", with(v02(), 151, " "), {}, {}},
      {"ABFGEZ X", with(v02(), 152, "X"), {}, {"DBKE352"}},
      {"ABFGEZ blank after kind 7 on 20100630", with(v02_early(), 152, " "), {.date = 20100630, .dbse_kind = 7},
       {"DBKE353"}},
      {"ABFGEZ blank after kind 7 on 20100701", with(v02(), 152, " "), {.date = 20100701, .dbse_kind = 7}, {}},
  });
}

}  // namespace
}  // namespace tvr::testkit

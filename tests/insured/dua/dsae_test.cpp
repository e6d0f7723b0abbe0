// The DSAE periods report through its export: the fixed part field by field,
// the block markers, the DBFE blocks and the tail.
#include "insured/dua/dsae.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "insured/dua/dsae_cases.h"
#include "insured/dua/messages.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit::dua_dsae {
namespace {

// The reported length is the fixed part plus its block: 190 + 23 = 213 for DBAZ and 190 + 41 = 231
// for DBEZ. A clean run also leaves the error count at 0.
TEST(DuaDsae, ValidRecordsOfBothBlocks) {
  const struct {
    Rec rec;
    int kind;
    int length;
  } cases[] = {{dsae_dbaz(8), 8, 213}, {dsae_dbez(7), 7, 231}};
  for (const auto& c : cases) {
    const CheckResult r = check(c.rec, c.kind);
    EXPECT_EQ(r.codes, Codes());
    EXPECT_EQ(r.count, 0);
    EXPECT_TRUE(r.buffer_untouched);
    EXPECT_EQ(r.length, c.length);
  }
}

// Writing "11" at offset 61 sets FEHLER-KZ 1 and FEHLER-ANZAHL 1. That marks the record as
// returned, with one 76-byte DBFE block behind its data block.
TEST(DuaDsae, ReturnedRecordCarriesItsDbfeBlock) {
  const Rec dbfe = Rec(76).put(0, "DBFEDSAE020 ABSENDERNUMMER ungueltig");
  for (const auto& [rec, kind] : {std::pair{dsae_dbaz(8), 8}, std::pair{dsae_dbez(7), 7}}) {
    const Rec returned = with(rec, 61, "11").append(dbfe);
    const CheckResult r = check(returned, kind);
    // The paying bodies send no returned records; the DBFE block is walked.
    EXPECT_EQ(r.codes, Codes({"DSAEv35"}));
    // The DBFE block counts into the length even when the record is refused: 213 + 76 = 289 for
    // DBAZ and 231 + 76 = 307 for DBEZ.
    EXPECT_EQ(r.length, rec.size() + 76);
  }
  // From the pension insurance a returned record is in order.
  const Rec from_pension = with(dsae_fixed(39, "J", "N"), 61, "11").append(dbaz()).append(dbfe);
  // SenderKind 39's fixed part already names the receiver that kind must name, so only the
  // returned-record rules are left to pass.
  const CheckResult r = check(from_pension, 39);
  EXPECT_EQ(r.codes, Codes());
  // The two checks below differ only in FEHLER-KZ. With "21" the announced DBFE block is absent
  // and the check stops at DSAE910. With "00" the same DBFE block is unannounced surplus.
  EXPECT_EQ(r.length, 213 + 76);
  // FEHLER-KZ 2 is a returned record too; a missing DBFE block ends the check.
  EXPECT_EQ(check(with(dsae_fixed(39, "J", "N"), 61, "21").append(dbaz()), 39).codes, Codes({"DSAE910"}));
  // Without FEHLER-KZ a DBFE block behind the data block is the length error.
  EXPECT_EQ(check(dsae_dbaz(8).append(dbfe), 8).codes, Codes({"DSAE910"}));
}

// Under TVR_FLAG_SHORT a record cut to 63 bytes is read as if blanks filled it to 190. Every field
// from VSNR at 63 onward then fails as blank: VSNR, VSTR, BBNR-VU, the agency's AZ-VU and both
// markers, and with no marker set there is no block (DSAE412). At 62 bytes only DSAE910 is
// reported.
TEST(DuaDsae, LengthRules) {
  // A shortened record down to 63 bytes reads its missing fields as blanks.
  CheckResult r = check(dsae_dbaz().resize(63), 8, kDate, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSAE082", "DSAE124", "DSAE142", "DSAE160", "DSAE400", "DSAE410", "DSAE412"}));
  EXPECT_EQ(r.length, 190);
  r = check(dsae_dbaz().resize(62), 8, kDate, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSAE910"}));
  EXPECT_EQ(r.length, 190);
  // Without the flag a single missing byte, 189 of 190, is already the length error.
  EXPECT_EQ(check(dsae_dbaz().resize(189), 8).codes, Codes({"DSAE910"}));
  // A negative length yields DSAE910 alone and is echoed back as the reported length.
  Options negative = opts(8);
  negative.length = -1;
  r = run_check(tvr_dtval_dua_dsae, dsae_dbaz(), negative);
  EXPECT_EQ(r.codes, Codes({"DSAE910"}));
  EXPECT_EQ(r.length, -1);

  // Too few bytes for the announced block is recorded and the walk goes on:
  // a cut block records its own length error, a missing one ends the check.
  r = check(dsae_dbaz().resize(200), 8);
  EXPECT_EQ(r.codes, Codes({"DSAE910", "DBAZ910"}));
  EXPECT_EQ(r.length, 213);
  r = check(dsae_dbaz().resize(190), 8);
  EXPECT_EQ(r.codes, Codes({"DSAE910", "DSAE930"}));
  EXPECT_EQ(r.length, 190);
  // 231 - 1 = 230 cuts only the last byte of the DBEZ block.
  EXPECT_EQ(check(dsae_dbez().resize(230), 7).codes, Codes({"DSAE910", "DBEZ910"}));

  // Blank surplus only with RecordFlags 2.
  EXPECT_EQ(check(dsae_dbaz().append("   "), 8).codes, Codes({"DSAE910"}));
  // TVR_FLAG_LONG lets blank bytes trail the record, and they are not counted, so the length stays
  // 213. A non-blank byte among them, as in "  X", is still DSAE910.
  r = check(dsae_dbaz().append("   "), 8, kDate, TVR_FLAG_LONG);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, 213);
  EXPECT_EQ(check(dsae_dbaz().append("  X"), 8, kDate, TVR_FLAG_LONG).codes, Codes({"DSAE910"}));
}

TEST(DuaDsae, HeadRules) {
  // Each Case holds a name, the record, the SenderKind, the processing timestamp and the full
  // expected code list in order. The sender is eight characters at 9, followed by a tail from 17
  // that must be blank. An unreadable sender reports DSAE020 once, even when its tail is not
  // blank. A sender off the kind's list plus a tail fault reports DSAE022, then DSAE020.
  const std::vector<Case> cases = {
      {"KENNUNG", with(dsae_dbaz(), 0, "DSAX"), 8, kDate, {"DSAEv01"}},
      {"SenderKind without periods", dsae_dbaz(), 3, kDate, {"DSAE004"}},
      {"VERFAHREN", with(dsae_dbaz(), 4, "DEUEW"), 8, kDate, {"DSAEv05"}},
      {"sender unreadable", with(dsae_dbaz(), 9, "7664177X"), 8, kDate, {"DSAE020"}},
      {"sender unreadable, tail not blank: one code",
       with(dsae_dbaz(), 9, "7664177X1234567"),
       8,
       kDate,
       {"DSAE020"}},
      {"sender check digit", with(dsae_dbaz(), 9, "76641778"), 8, kDate, {"DSAE020"}},
      {"sender prefix refused in mode 2", with(dsae_dbaz(), 9, "10000001"), 8, kDate, {"DSAE020"}},
      {"sender A number with a wrong check digit", with(dsae_dbaz(), 9, "A1234567"), 8, kDate, {"DSAE020"}},
      {"sender A number off the agency's list", with(dsae_dbaz(), 9, "A1234564"), 8, kDate, {"DSAE022"}},
      {"sender off the agency's list", with(dsae_dbaz(), 9, "12345671"), 8, kDate, {"DSAE022"}},
      {"agency's second sender number", with(dsae_dbaz(), 9, "12621621"), 8, kDate, {}},
      {"sender tail", with(dsae_dbaz(), 17, "X"), 8, kDate, {"DSAE020"}},
      {"sender listed and tail", with(dsae_dbaz(), 9, "12345671X"), 8, kDate, {"DSAE022", "DSAE020"}},
      {"SenderKind 22 sender", with(dsae_dbez(22, "03"), 9, "98702232"), 22, kDate, {}},
      {"SenderKind 22 sender off its list", with(dsae_dbez(22, "03"), 9, "12345671"), 22, kDate, {"DSAE022"}},
      {"SenderKind 12 sender outside 996", with(dsae_dbez(12, "12"), 9, "12345671"), 12, kDate, {"DSAE022"}},
      {"SenderKind 10 sender", with(dsae_dbez(10, "02"), 9, "12345671"), 10, kDate, {"DSAE022"}},
      {"receiver unreadable", with(dsae_dbaz(), 24, "6666777X"), 8, kDate, {"DSAE030"}},
      {"receiver check digit", with(dsae_dbaz(), 24, "66667778"), 8, kDate, {"DSAE030"}},
      {"receiver byte 35", with(dsae_dbaz(), 35, "X"), 8, kDate, {"DSAE030"}},
      {"receiver of the health insurers", with(dsae_dbaz(), 24, "98094032"), 8, kDate, {"DSAE032"}},
      {"health insurer's second receiver", with(dsae_dbez(), 24, "98094032"), 7, kDate, {}},
      {"health insurer's other receiver", with(dsae_dbez(), 24, "12345671"), 7, kDate, {"DSAE032"}},
      {"SenderKind 39 receiver",
       with(dsae_fixed(39, "J", "N").append(dbaz()), 24, "66667777"),
       39,
       kDate,
       {"DSAE032"}},
      {"SenderKind 43 receiver",
       with(dsae_fixed(43, "J", "N").append(dbaz()), 24, "66667777"),
       43,
       kDate,
       {"DSAE032"}},
      {"SenderKind 41 receiver",
       with(dsae_fixed(41, "J", "N").append(dbaz()), 24, "66667777"),
       41,
       kDate,
       {"DSAE032"}},
      {"SenderKind 10 receiver", with(dsae_dbez(10, "02"), 24, "98094032"), 10, kDate, {"DSAE032"}},
      {"version not numeric ends", with(with(dsae_dbaz(), 39, "0X"), 9, "X"), 8, kDate, {"DSAE020", "DSAE040"}},
      {"version 02 ends", with(with(dsae_dbaz(), 39, "02"), 63, "X"), 8, kDate, {"DSAE042"}},
  };
  // A refused version (DSAE040 or DSAE042) ends the check. In the last case the broken VSNR at 63
  // draws no DSAE082, and the length stays 190 because the DBAZ block is never read.
  run_cases(cases);
  // The record is not read on after a refused version: the length stays 190.
  EXPECT_EQ(check(with(dsae_dbaz(), 39, "02"), 8).length, 190);
}

TEST(DuaDsae, SenderKindsByProcessingDate) {
  // The creation date at 41 and the block period move the whole record into the year tested.
  // Offset 197 is 190 + 7, just past "DBAZN41", where the DBAZ period starts. Offset 199 is 190 +
  // 9, past "DBEZN", LEAT and ABGABEGRUND, where the DBEZ period starts.
  const Rec rvtbw = with(with(dsae_fixed(41, "J", "N"), 41, "20160601080000000000").append(dbaz()), 197,
                         "2016010120160331");
  // SenderKind 41 is refused with DSAE004 on 20160630 and accepted from 20160701.
  EXPECT_EQ(check(rvtbw, 41, "20160630120000").codes, Codes({"DSAE004"}));
  EXPECT_EQ(check(rvtbw, 41, "20160701120000").codes, Codes());
  const Rec pvtrv = with(with(dsae_fixed(12, "N", "J"), 41, "20150501080000000000").append(dbez("12")), 199,
                         "2015010120150331");
  // SenderKind 12 counts from processing date 20150601.
  EXPECT_EQ(check(pvtrv, 12, "20150531120000").codes, Codes({"DSAE004"}));
  EXPECT_EQ(check(pvtrv, 12, "20150601120000").codes, Codes());
  // Before SenderKind 10 counts among the paying bodies, its numbers are free.
  const Rec bwtrv = with(with(dsae_fixed(10, "J", "N"), 41, "20160601080000000000").append(dbaz()), 197,
                         "2016010120160331");
  EXPECT_EQ(check(bwtrv, 10, "20160630120000").codes, Codes({"DSAE004"}));
  // Once SenderKind 10 counts, its DBAZ block draws DSAE406 and DSAE416, the same codes a DBAZ
  // from SenderKind 20 draws.
  EXPECT_EQ(check(bwtrv, 10, "20160701120000").codes, Codes({"DSAE406", "DSAE416"}));
  for (int kind : {6, 7, 8, 9, 18, 19, 20, 22, 39, 40}) {
    SCOPED_TRACE(kind);
    // Each kind gets its own fixed part. Other codes may appear, and only the absence of DSAE004
    // is asserted.
    const Codes codes = check(dsae_fixed(kind, "J", "N").append(dbaz()), kind).codes;
    EXPECT_TRUE(std::find(codes.begin(), codes.end(), "DSAE004") == codes.end());
  }
  // Unlisted kinds reuse kind 8's record, and DSAE004 must come first even when more codes follow.
  for (int kind : {0, 5, 11, 13, 15, 42, 44, 59}) {
    const Codes codes = check(dsae_dbaz(), kind).codes;
    // ASSERT ends this test before front() could be called on an empty list.
    ASSERT_FALSE(codes.empty()) << kind;
    EXPECT_EQ(codes.front(), "DSAE004") << kind;
  }
}

// The creation timestamp at 41 is 20 digits: a date, a time to the second and six more digits. It
// must lie before kDate, 20190615120000. 20190615115959999999 passes, 20190615120000000000 and
// later times that day give DSAE058, and a later day gives DSAE054. An invalid date and time
// together report both codes.
TEST(DuaDsae, CreationAndErrorFlags) {
  const std::vector<Case> cases = {
      {"not 20 digits", with(dsae_dbaz(), 41, "2019060108000000000X"), 8, kDate, {"DSAE050"}},
      {"date invalid", with(dsae_dbaz(), 41, "20190631080000000000"), 8, kDate, {"DSAE052"}},
      {"date after processing", with(dsae_dbaz(), 41, "20190616080000000000"), 8, kDate, {"DSAE054"}},
      {"time invalid", with(dsae_dbaz(), 41, "20190601250000000000"), 8, kDate, {"DSAE056"}},
      {"date and time invalid", with(dsae_dbaz(), 41, "20191301246000000000"), 8, kDate, {"DSAE052", "DSAE056"}},
      {"a second before processing", with(dsae_dbaz(), 41, "20190615115959999999"), 8, kDate, {}},
      {"same time as processing", with(dsae_dbaz(), 41, "20190615120000000000"), 8, kDate, {"DSAE058"}},
      {"later the same day", with(dsae_dbaz(), 41, "20190615120001000000"), 8, kDate, {"DSAE058"}},
      {"FEHLER-KZ not a digit", with(dsae_dbaz(), 61, "X"), 8, kDate, {"DSAE060"}},
      {"FEHLER-KZ 3", with(dsae_dbaz(), 61, "3"), 8, kDate, {"DSAE062", "DSAEv35", "DSAEv50"}},
      {"FEHLER-KZ 1 without count", with(dsae_fixed(39, "J", "N"), 61, "1").append(dbaz()), 39, kDate, {"DSAEv50"}},
      {"FEHLER-ANZAHL not a digit", with(dsae_dbaz(), 62, "X"), 8, kDate, {"DSAE070"}},
      {"FEHLER-ANZAHL without FEHLER-KZ", with(dsae_dbaz(), 62, "1"), 8, kDate, {"DSAE072"}},
  };
  // FEHLER-KZ at 61 must be a digit, and 3 is refused with DSAE062. A nonzero FEHLER-ANZAHL at 62
  // with FEHLER-KZ 0 is DSAE072, and FEHLER-KZ 1 with a count of 0 is DSAEv50.
  run_cases(cases);
  // The paying bodies send no returned records: SenderKind 10 from 20160701.
  for (int kind : {6, 7, 8, 9, 12, 20, 22, 10}) {
    SCOPED_TRACE(kind);
    const Codes codes = check(with(dsae_fixed(kind, "J", "N"), 61, "10").append(dbaz()), kind).codes;
    EXPECT_TRUE(std::find(codes.begin(), codes.end(), "DSAEv35") != codes.end());
  }
  // These kinds may send returned records. DSAEv35 must be absent, while DSAEv50 for the zero
  // count may still appear.
  for (int kind : {18, 19, 39, 40}) {
    SCOPED_TRACE(kind);
    const Codes codes = check(with(dsae_fixed(kind, "J", "N"), 61, "10").append(dbaz()), kind).codes;
    EXPECT_TRUE(std::find(codes.begin(), codes.end(), "DSAEv35") == codes.end());
  }
}

// VSNR is 12 characters at 63, and its tests run in a fixed order, so each case reports a single
// VSNR code. VSTR is two characters at 75, and its allowed values depend on the kind. BBNR-VU is
// eight digits at 77, with a tail from 85 that must be blank. AZ-VU is 12 characters at 92,
// checked for SenderKind 8 but free for 7.
TEST(DuaDsae, VsnrVstrAndEstablishment) {
  const std::vector<Case> cases = {
      // VSNR: the first test that applies decides.
      {"area not two digits", with(dsae_dbaz(), 63, "6X150785M51"), 8, kDate, {"DSAE082"}},
      {"blank", with(dsae_dbaz(), 63, "            "), 8, kDate, {"DSAE082"}},
      {"refused number", with(dsae_dbaz(), 63, "12140421E115"), 8, kDate, {"DSAE089"}},
      {"format", with(dsae_dbaz(), 63, "651507851513"), 8, kDate, {"DSAE082"}},
      {"area", with(dsae_dbaz(), 63, "67150785M513"), 8, kDate, {"DSAE084"}},
      {"date part", with(dsae_dbaz(), 63, "65151385M513"), 8, kDate, {"DSAE086"}},
      {"check digit", with(dsae_dbaz(), 63, "65150785M514"), 8, kDate, {"DSAE088"}},
      {"area 40 from the health insurers", with(dsae_dbez(6), 63, "40150785M513"), 6, kDate, {"DSAE084"}},
      // VSTR.
      {"VSTR unknown", with(dsae_dbaz(), 75, "0X"), 8, kDate, {"DSAE120"}},
      {"VSTR blank", with(dsae_dbaz(), 75, "  "), 8, kDate, {"DSAE124"}},
      {"VSTR miners from the agency", with(dsae_dbaz(), 75, "BA"), 8, kDate, {"DSAE124"}},
      {"VSTR AG from the agency", with(dsae_dbaz(), 75, "AG"), 8, kDate, {"DSAE124"}},
      {"VSTR 0G from the agency", with(dsae_dbaz(), 75, "0G"), 8, kDate, {}},
      {"VSTR 0B from SenderKind 19", dsae_fixed(19, "J", "N").append(dbaz()), 19, kDate, {}},
      {"VSTR BG from SenderKind 19", with(dsae_fixed(19, "J", "N"), 75, "BG").append(dbaz()), 19, kDate, {}},
      {"VSTR 0A from SenderKind 19",
       with(dsae_fixed(19, "J", "N"), 75, "0A").append(dbaz()),
       19,
       kDate,
       {"DSAE132"}},
      {"VSTR AB from SenderKind 18", with(dsae_fixed(18, "J", "N"), 75, "AB").append(dbaz()), 18, kDate, {}},
      // BBNR-VU.
      {"BBNR-VU not digits", with(dsae_dbaz(), 77, "1234567X"), 8, kDate, {"DSAE142"}},
      {"BBNR-VU blank", with(dsae_dbaz(), 77, "        "), 8, kDate, {"DSAE142"}},
      {"BBNR-VU check digit", with(dsae_dbaz(), 77, "12345672"), 8, kDate, {"DSAE142"}},
      {"BBNR-VU tail", with(dsae_dbaz(), 85, "X"), 8, kDate, {"DSAE142"}},
      {"BBNR-VU not digits, tail: one code", with(dsae_dbaz(), 77, "1234567X1234567"), 8, kDate, {"DSAE142"}},
      {"BBNR-VU of SenderKind 22", with(dsae_dbez(22, "03"), 77, "98702232"), 22, kDate, {}},
      {"BBNR-VU off SenderKind 22's list", with(dsae_dbez(22, "03"), 77, "12345671"), 22, kDate, {"DSAE158"}},
      {"BBNR-VU off SenderKind 12's range", with(dsae_dbez(12, "12"), 77, "12345671"), 12, kDate, {"DSAE159"}},
      {"BBNR-VU of SenderKind 10", with(dsae_dbez(10, "02"), 77, "12345671"), 10, kDate, {"DSAE157"}},
      // AZ-VU of the employment agency.
      {"AZ-VU digits", with(dsae_dbaz(), 92, "1234567X"), 8, kDate, {"DSAE160"}},
      {"AZ-VU lower-case letter", with(dsae_dbaz(), 100, "a"), 8, kDate, {"DSAE160"}},
      {"AZ-VU last digits", with(dsae_dbaz(), 103, "X"), 8, kDate, {"DSAE160"}},
      {"AZ-VU blank", with(dsae_dbaz(), 92, "            "), 8, kDate, {"DSAE160"}},
      {"AZ-VU free for others", with(dsae_dbez(), 92, "x"), 7, kDate, {}},
      {"RESERVE 112", with(dsae_dbaz(), 169, "X"), 8, kDate, {"DSAE390"}},
  };
  // Byte 169, just before MMAZ at 170, is a reserve that must stay blank, or DSAE390 follows.
  run_cases(cases);
}

// With both markers N there is no block, giving DSAE412, and the length is the 190-byte fixed part
// alone. With both J and both blocks from kind 8, the result is DSAE402 and a length of 190 + 23 +
// 41 = 254.
TEST(DuaDsae, BlockMarkers) {
  const Rec no_block = dsae_fixed(8, "N", "N");
  CheckResult r = check(no_block, 8);
  EXPECT_EQ(r.codes, Codes({"DSAE412"}));
  EXPECT_EQ(r.length, 190);
  const Rec dbez40 = dbez("40");
  r = check(dsae_fixed(8, "J", "J").append(dbaz()).append(dbez40), 8);
  EXPECT_EQ(r.codes, Codes({"DSAE402"}));
  EXPECT_EQ(r.length, 190 + 23 + 41);
  // DBAZ plus 18 more bytes fills the 41 bytes a DBEZ takes (23 + 18), so only the content fails
  // (DSAE931). A DBEZ placed where DBAZ is announced is DSAE930. The SenderKind 20 case puts back
  // the base sender 12345671 and blanks the AZ-VU that kind 8 set, leaving only the block rules to
  // fail.
  const std::vector<Case> cases = {
      // An invalid marker counts as "N": the block behind it is surplus.
      {"MMAZ invalid", with(dsae_dbaz(), 170, "X"), 8, kDate, {"DSAE400", "DSAE412", "DSAE910"}},
      {"MMEZ invalid", with(dsae_dbez(), 171, "j"), 7, kDate, {"DSAE410", "DSAE412", "DSAE910"}},
      {"block missing", dsae_fixed(8, "J", "N").append(dbez40), 8, kDate, {"DSAE930"}},
      {"DBEZ missing", dsae_fixed(7, "N", "J").append(dbaz().append(Rec(18))), 7, kDate, {"DSAE931"}},
      // SenderKinds that report only benefits.
      {"SenderKind 20 with DBAZ",
       with(dsae_dbaz(), 9, "12345671").put(92, "            "),
       20,
       kDate,
       {"DSAE406", "DSAE416"}},
      {"SenderKind 22 invalid MMEZ",
       with(dsae_dbez(22, "03"), 171, "X"),
       22,
       kDate,
       {"DSAE410", "DSAE412", "DSAE416", "DSAE910"}},
      {"SenderKind 12 both",
       dsae_fixed(12, "J", "J").append(dbaz()).append(dbez("12")),
       12,
       kDate,
       {"DSAE406", "DSAE402"}},
      {"RESERVE 172", with(dsae_dbaz(), 179, "X"), 8, kDate, {"DSAE420"}},
  };
  run_cases(cases);
}

// KENNZ-UEBERGANG is one character at 180, and its allowed values depend on the kind. 1 and A pass
// from the agency but not from a health insurer, 8 is refused from the agency but passes from
// SenderKind 40, and 0 is unknown. VERNRKP at 186 is two digits, accepted from kind 7 but DSAE555
// from kind 6. Bytes 185 and 189 are reserves.
TEST(DuaDsae, TransitionAndMemberNumber) {
  const std::vector<Case> cases = {
      {"KENNZ-UEBERGANG unknown", with(dsae_dbaz(), 180, "X"), 8, kDate, {"DSAE360"}},
      {"KENNZ-UEBERGANG 0", with(dsae_dbaz(), 180, "0"), 8, kDate, {"DSAE360"}},
      {"KENNZ-UEBERGANG 1 from the agency", with(dsae_dbaz(), 180, "1"), 8, kDate, {}},
      {"KENNZ-UEBERGANG A from the agency", with(dsae_dbaz(), 180, "A"), 8, kDate, {}},
      {"KENNZ-UEBERGANG 9 from a health insurer", with(dsae_dbez(), 180, "9"), 7, kDate, {"DSAE362"}},
      {"KENNZ-UEBERGANG A from a health insurer", with(dsae_dbez(), 180, "A"), 7, kDate, {"DSAE362"}},
      {"KENNZ-UEBERGANG 8 from the agency", with(dsae_dbaz(), 180, "8"), 8, kDate, {"DSAE365"}},
      {"KENNZ-UEBERGANG 8 from SenderKind 40",
       with(dsae_fixed(40, "J", "N"), 180, "8").append(dbaz()),
       40,
       kDate,
       {}},
      {"KENNZ-UEBERGANG 1 from SenderKind 19",
       with(dsae_fixed(19, "J", "N"), 180, "1").append(dbaz()),
       19,
       kDate,
       {}},
      {"RESERVE 181", with(dsae_dbaz(), 185, "X"), 8, kDate, {"DSAE430"}},
      {"VERNRKP not numeric", with(dsae_dbaz(), 186, "1 "), 8, kDate, {"DSAE550"}},
      {"VERNRKP of a health insurer", with(dsae_dbez(), 186, "01"), 7, kDate, {}},
      {"VERNRKP from SenderKind 6", with(dsae_dbez(6), 186, "01"), 6, kDate, {"DSAE555"}},
      {"RESERVE 188", with(dsae_dbaz(), 189, "X"), 8, kDate, {"DSAE440"}},
  };
  run_cases(cases);
  // "A" counts from 20130601.
  Rec old = with(dsae_dbaz(), 41, "20130501080000000000").put(180, "A").put(197, "2013010120130331");
  EXPECT_EQ(check(old, 8, "20130531120000").codes, Codes({"DSAE360"}));
  EXPECT_EQ(check(old, 8, "20130601120000").codes, Codes());
}

// Ten bytes are broken and SenderKind 3 adds an eleventh fault. Codes come out in field order and
// stop at nine, so the BBNR-VU tail at 85 and the lower-case AZ-VU letter at 100 report nothing.
TEST(DuaDsae, NinthErrorEndsTheCheck) {
  Rec rec = dsae_dbaz();
  rec.put(0, "DSAX").put(4, "X").put(17, "X").put(35, "X").put(61, "X").put(62, "X").put(63, "X").put(75,
                                                                                                      "XX");
  rec.put(85, "X").put(100, "a");
  const CheckResult r = check(rec, 3);
  EXPECT_EQ(r.codes, Codes({"DSAEv01", "DSAE004", "DSAEv05", "DSAE020", "DSAE030", "DSAE060", "DSAE070",
                            "DSAE082", "DSAE120"}));
  // The error count matches the nine codes, the limit at which the check ends.
  EXPECT_EQ(r.count, 9);
}

}  // namespace
}  // namespace tvr::testkit::dua_dsae

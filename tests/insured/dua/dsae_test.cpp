// The DSAE periods report through its export: the fixed part field by field,
// the announced block (DBAZ or DBEZ), the DBFE blocks and the tail.
#include "insured/dua/dsae.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "insured/dua/messages.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

constexpr const char* kDate = "20190615120000";

// A fixed part valid for the SenderKind on a processing date in 2019: the
// sender, receiver and BBNR-VU that kind must name, MMAZ and MMEZ as given.
Rec dsae_fixed(int kind, const char* mmaz, const char* mmez) {
  Rec r = Rec(190)
              .put(0, "DSAEDEUEV12345671")
              .put(24, "66667777")
              .put(39, "0120190601080000000000")
              .put(61, "0065150785M5130A12345671")
              .put(170, mmaz)
              .put(171, mmez);
  switch (kind) {
    case 8:
      r.put(9, "76641777").put(92, "12345678A123");
      break;
    case 10:
      r.put(9, "32349289").put(77, "98799972");
      break;
    case 12:
      r.put(9, "99600004").put(77, "99600004");
      break;
    case 19:
      r.put(75, "0B");
      break;
    case 22:
      r.put(9, "98503184").put(77, "98503184");
      break;
    case 39:
      r.put(24, "76641777");
      break;
    case 41:
      r.put(24, "32349289");
      break;
    case 43:
      r.put(24, "99600004");
      break;
    default:
      break;
  }
  return r;
}

// KENNZ-STORNO N, LEAT 41, the first quarter of 2019.
Rec dbaz() {
  return Rec(
      "DBAZN4120190101"
      "20190331");
}
// KENNZ-STORNO N, LEAT as given, ABGABEGRUND 02, the first quarter of 2019,
// 3000 euro, no contribution share, west, no reintegration.
Rec dbez(const char* leat = "01") {
  return Rec("DBEZN").append(leat).append(
      "02"
      "20190101"
      "20190331"
      "E"
      "003000"
      "0000000"
      "W"
      "N");
}

// The two valid records: the employment agency's period counted for
// pension, and a health insurer's period of benefits.
Rec dsae_dbaz(int kind = 8) { return dsae_fixed(kind, "J", "N").append(dbaz()); }
Rec dsae_dbez(int kind = 7, const char* leat = "01") { return dsae_fixed(kind, "N", "J").append(dbez(leat)); }

// The call's options: SenderKind, timestamp and RecordFlags.
Options opts(int kind, const char* timestamp = kDate, int flags = 0) {
  return Options{.flags = flags, .sender_kind = kind, .timestamp = timestamp};
}

CheckResult check(const Rec& rec, int kind, const char* timestamp = kDate, int flags = 0) {
  return run_check(tvr_dtval_dua_dsae, rec, opts(kind, timestamp, flags));
}

// Runs each case of a table (its record, SenderKind and timestamp) and
// compares the whole code list.
void run_cases(const std::vector<Case>& cases) {
  expect_codes(cases, [](const Case& c) { return check(c.fixed, c.kind, c.date.c_str()).codes; });
}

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

TEST(DuaDsae, ReturnedRecordCarriesItsDbfeBlock) {
  const Rec dbfe = Rec(76).put(0, "DBFEDSAE020 ABSENDERNUMMER ungueltig");
  for (const auto& [rec, kind] : {std::pair{dsae_dbaz(8), 8}, std::pair{dsae_dbez(7), 7}}) {
    const Rec returned = with(rec, 61, "11").append(dbfe);
    const CheckResult r = check(returned, kind);
    // The paying bodies send no returned records; the DBFE block is walked.
    EXPECT_EQ(r.codes, Codes({"DSAEv35"}));
    EXPECT_EQ(r.length, rec.size() + 76);
  }
  // From the pension insurance a returned record is in order.
  const Rec from_pension = with(dsae_fixed(39, "J", "N"), 61, "11").append(dbaz()).append(dbfe);
  const CheckResult r = check(from_pension, 39);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, 213 + 76);
  // FEHLER-KZ 2 is a returned record too; a missing DBFE block ends the check.
  EXPECT_EQ(check(with(dsae_fixed(39, "J", "N"), 61, "21").append(dbaz()), 39).codes, Codes({"DSAE910"}));
  // Without FEHLER-KZ a DBFE block behind the data block is the length error.
  EXPECT_EQ(check(dsae_dbaz(8).append(dbfe), 8).codes, Codes({"DSAE910"}));
}

TEST(DuaDsae, LengthRules) {
  // A shortened record down to 63 bytes reads its missing fields as blanks.
  CheckResult r = check(dsae_dbaz().resize(63), 8, kDate, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSAE082", "DSAE124", "DSAE142", "DSAE160", "DSAE400", "DSAE410", "DSAE412"}));
  EXPECT_EQ(r.length, 190);
  r = check(dsae_dbaz().resize(62), 8, kDate, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSAE910"}));
  EXPECT_EQ(r.length, 190);
  EXPECT_EQ(check(dsae_dbaz().resize(189), 8).codes, Codes({"DSAE910"}));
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
  EXPECT_EQ(check(dsae_dbez().resize(230), 7).codes, Codes({"DSAE910", "DBEZ910"}));

  // Blank surplus only with RecordFlags 2.
  EXPECT_EQ(check(dsae_dbaz().append("   "), 8).codes, Codes({"DSAE910"}));
  r = check(dsae_dbaz().append("   "), 8, kDate, TVR_FLAG_LONG);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, 213);
  EXPECT_EQ(check(dsae_dbaz().append("  X"), 8, kDate, TVR_FLAG_LONG).codes, Codes({"DSAE910"}));
}

TEST(DuaDsae, HeadRules) {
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
  run_cases(cases);
  // The record is not read on after a refused version: the length stays 190.
  EXPECT_EQ(check(with(dsae_dbaz(), 39, "02"), 8).length, 190);
}

TEST(DuaDsae, SenderKindsByProcessingDate) {
  const Rec rvtbw = with(with(dsae_fixed(41, "J", "N"), 41, "20160601080000000000").append(dbaz()), 197,
                         "2016010120160331");
  EXPECT_EQ(check(rvtbw, 41, "20160630120000").codes, Codes({"DSAE004"}));
  EXPECT_EQ(check(rvtbw, 41, "20160701120000").codes, Codes());
  const Rec pvtrv = with(with(dsae_fixed(12, "N", "J"), 41, "20150501080000000000").append(dbez("12")), 199,
                         "2015010120150331");
  EXPECT_EQ(check(pvtrv, 12, "20150531120000").codes, Codes({"DSAE004"}));
  EXPECT_EQ(check(pvtrv, 12, "20150601120000").codes, Codes());
  // Before SenderKind 10 counts among the paying bodies, its numbers are free.
  const Rec bwtrv = with(with(dsae_fixed(10, "J", "N"), 41, "20160601080000000000").append(dbaz()), 197,
                         "2016010120160331");
  EXPECT_EQ(check(bwtrv, 10, "20160630120000").codes, Codes({"DSAE004"}));
  EXPECT_EQ(check(bwtrv, 10, "20160701120000").codes, Codes({"DSAE406", "DSAE416"}));
  for (int kind : {6, 7, 8, 9, 18, 19, 20, 22, 39, 40}) {
    SCOPED_TRACE(kind);
    const Codes codes = check(dsae_fixed(kind, "J", "N").append(dbaz()), kind).codes;
    EXPECT_TRUE(std::find(codes.begin(), codes.end(), "DSAE004") == codes.end());
  }
  for (int kind : {0, 5, 11, 13, 15, 42, 44, 59}) {
    const Codes codes = check(dsae_dbaz(), kind).codes;
    ASSERT_FALSE(codes.empty()) << kind;
    EXPECT_EQ(codes.front(), "DSAE004") << kind;
  }
}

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
  run_cases(cases);
  // The paying bodies send no returned records: SenderKind 10 from 20160701.
  for (int kind : {6, 7, 8, 9, 12, 20, 22, 10}) {
    SCOPED_TRACE(kind);
    const Codes codes = check(with(dsae_fixed(kind, "J", "N"), 61, "10").append(dbaz()), kind).codes;
    EXPECT_TRUE(std::find(codes.begin(), codes.end(), "DSAEv35") != codes.end());
  }
  for (int kind : {18, 19, 39, 40}) {
    SCOPED_TRACE(kind);
    const Codes codes = check(with(dsae_fixed(kind, "J", "N"), 61, "10").append(dbaz()), kind).codes;
    EXPECT_TRUE(std::find(codes.begin(), codes.end(), "DSAEv35") == codes.end());
  }
}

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
  run_cases(cases);
}

TEST(DuaDsae, BlockMarkers) {
  const Rec no_block = dsae_fixed(8, "N", "N");
  CheckResult r = check(no_block, 8);
  EXPECT_EQ(r.codes, Codes({"DSAE412"}));
  EXPECT_EQ(r.length, 190);
  const Rec dbez40 = dbez("40");
  r = check(dsae_fixed(8, "J", "J").append(dbaz()).append(dbez40), 8);
  EXPECT_EQ(r.codes, Codes({"DSAE402"}));
  EXPECT_EQ(r.length, 190 + 23 + 41);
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

TEST(DuaDsae, NinthErrorEndsTheCheck) {
  Rec rec = dsae_dbaz();
  rec.put(0, "DSAX").put(4, "X").put(17, "X").put(35, "X").put(61, "X").put(62, "X").put(63, "X").put(75,
                                                                                                      "XX");
  rec.put(85, "X").put(100, "a");
  const CheckResult r = check(rec, 3);
  EXPECT_EQ(r.codes, Codes({"DSAEv01", "DSAE004", "DSAEv05", "DSAE020", "DSAE030", "DSAE060", "DSAE070",
                            "DSAE082", "DSAE120"}));
  EXPECT_EQ(r.count, 9);
}

// ---- DBAZ ------------------------------------------------------------------------------------

// A DSAE of the SenderKind whose DBAZ has the given KENNZ-STORNO, LEAT and period.
Rec dsae_with_dbaz(int kind, const char* storno, const char* leat, const char* zrbg, const char* zren) {
  return dsae_fixed(kind, "J", "N").append(dbaz().put(4, storno).put(5, leat).put(7, zrbg).put(15, zren));
}

TEST(DuaDbaz, MarkAndKindOfPeriod) {
  const std::vector<Case> cases = {
      {"KENNZ-STORNO", dsae_with_dbaz(8, "X", "41", "20190101", "20190331"), 8, kDate, {"DBAZ010"}},
      {"cancellation", dsae_with_dbaz(8, "J", "41", "20190101", "20190331"), 8, kDate, {}},
      {"LEAT not numeric", dsae_with_dbaz(8, "N", "4X", "20190101", "20190331"), 8, kDate, {"DBAZ020"}},
      {"LEAT unknown", dsae_with_dbaz(8, "N", "47", "20190101", "20190331"), 8, kDate, {"DBAZ022", "DBAZ026"}},
      {"LEAT 53", dsae_with_dbaz(18, "N", "53", "20190101", "20190331"), 18, kDate, {"DBAZ022"}},
      {"LEAT 46", dsae_with_dbaz(8, "N", "46", "20190101", "20190331"), 8, kDate, {}},
      {"LEAT 51 from the agency", dsae_with_dbaz(8, "N", "51", "20190101", "20190331"), 8, kDate, {"DBAZ026"}},
      {"LEAT 41 from SenderKind 9", dsae_with_dbaz(9, "N", "41", "20190101", "20190331"), 9, kDate, {}},
      {"LEAT 43 from SenderKind 9", dsae_with_dbaz(9, "N", "43", "20190101", "20190331"), 9, kDate, {"DBAZ027"}},
      {"LEAT 51 from a health insurer", dsae_with_dbaz(7, "N", "51", "20190101", "20190331"), 7, kDate, {}},
      {"LEAT 41 from a health insurer", dsae_with_dbaz(6, "N", "41", "20190101", "20190331"), 6, kDate, {"DBAZ028"}},
      {"LEAT 52, serial 51", dsae_with_dbaz(7, "N", "52", "20190101", "20190331"), 7, kDate, {}},
      {"LEAT 52, serial 01",
       with(dsae_with_dbaz(7, "N", "52", "20190101", "20190331"), 63, "65150785M012"),
       7,
       kDate,
       {"DBAZ024"}},
  };
  run_cases(cases);
  // Before 20110601 LEAT 46 is refused, and SenderKind 9 is free in its LEAT.
  const char* before = "20110531120000";
  const auto old = [](int kind, const char* leat) {
    return with(dsae_with_dbaz(kind, "N", leat, "20110101", "20110331"), 41, "20110501080000000000");
  };
  EXPECT_EQ(check(old(8, "46"), 8, before).codes, Codes({"DBAZ022", "DBAZ026"}));
  EXPECT_EQ(check(old(9, "43"), 9, before).codes, Codes());
  EXPECT_EQ(check(old(9, "43"), 9, "20110601120000").codes, Codes({"DBAZ027"}));
}

TEST(DuaDbaz, BeginOfPeriod) {
  // Birth dates read from the VSNR: 15.07.1940, 02.01.2005, 01.01.2005, 02.01.2002.
  const char* born_1940 = "65150740M519";
  const char* born_20050102 = "65020105M512";
  const char* born_20050101 = "65010105M516";
  const char* born_20020102 = "65020102M519";
  const std::vector<Case> cases = {
      {"not numeric", dsae_with_dbaz(8, "N", "41", "2019010X", "20190331"), 8, kDate, {"DBAZ030"}},
      {"invalid", dsae_with_dbaz(8, "N", "41", "20190132", "20190331"), 8, kDate, {"DBAZ032"}},
      {"LEAT 40 before 1992", dsae_with_dbaz(8, "N", "40", "19911231", "20190331"), 8, kDate, {"DBAZe10"}},
      {"LEAT 40 from 1992", dsae_with_dbaz(8, "N", "40", "19920101", "20190331"), 8, kDate, {}},
      {"LEAT 42 before 20030501",
       with(dsae_with_dbaz(8, "N", "42", "20030430", "20030531"), 63, born_1940),
       8,
       kDate,
       {"DBAZ033"}},
      {"LEAT 42 under 58", dsae_with_dbaz(8, "N", "42", "20190101", "20190331"), 8, kDate, {"DBAZ036"}},
      {"LEAT 42 over 58", with(dsae_with_dbaz(8, "N", "42", "20030501", "20030531"), 63, born_1940), 8, kDate, {}},
      {"LEAT 45 before 2009", dsae_with_dbaz(8, "N", "45", "20081231", "20190331"), 8, kDate, {"DBAZ031"}},
      {"LEAT 43 before 20001001", dsae_with_dbaz(8, "N", "43", "20000930", "20190331"), 8, kDate, {"DBAZ035"}},
      {"LEAT 43 under 14",
       with(dsae_with_dbaz(8, "N", "43", "20190101", "20190331"), 63, born_20050102),
       8,
       kDate,
       {"DBAZ037"}},
      {"LEAT 43 at 14", with(dsae_with_dbaz(8, "N", "43", "20190101", "20190331"), 63, born_20050101), 8, kDate, {}},
      {"LEAT 54 under 17",
       with(dsae_with_dbaz(18, "N", "54", "20190101", "20190331"), 63, born_20020102),
       18,
       kDate,
       {"DBAZ039"}},
      {"LEAT 54 under 17, cancelled",
       with(dsae_with_dbaz(18, "J", "54", "20190101", "20190331"), 63, born_20020102),
       18,
       kDate,
       {}},
      {"LEAT 54 with VSTR 0B",
       with(dsae_with_dbaz(18, "N", "54", "20190101", "20190331"), 75, "0B"),
       18,
       kDate,
       {"DBAZ038"}},
      {"LEAT 54 with VSTR 0B in 2004",
       with(dsae_with_dbaz(18, "N", "54", "20041231", "20190331"), 75, "0B"),
       18,
       kDate,
       {}},
      {"LEAT 54 with VSTR 0C", with(dsae_with_dbaz(18, "N", "54", "20190101", "20190331"), 75, "0C"), 18, kDate, {}},
      // The agency's periods of other kinds stay free in their VSTR.
      {"LEAT 41 with VSTR 0B", with(dsae_with_dbaz(8, "N", "41", "20190101", "20190331"), 75, "0B"), 8, kDate, {}},
      {"LEAT 44 with VSTR 0B",
       with(dsae_with_dbaz(8, "N", "44", "20190101", "20190331"), 75, "0B"),
       8,
       kDate,
       {"DBAZ038"}},
      {"LEAT 44 cancelled, VSTR 0B",
       with(dsae_with_dbaz(8, "J", "44", "20190101", "20190331"), 75, "0B"),
       8,
       kDate,
       {}},
      {"LEAT 44 under 17",
       with(dsae_with_dbaz(8, "N", "44", "20190101", "20190331"), 63, born_20020102),
       8,
       kDate,
       {"DBAZ034"}},
      {"LEAT 46 before 2011", dsae_with_dbaz(8, "N", "46", "20101231", "20101231"), 8, kDate, {"DBAZ041"}},
      {"LEAT 46 from 2011", dsae_with_dbaz(8, "N", "46", "20110101", "20110331"), 8, kDate, {}},
      // A VSNR that fails its check gives no birth date to measure.
      {"no birth date",
       with(dsae_with_dbaz(8, "N", "43", "20190101", "20190331"), 63, "65020105M513"),
       8,
       kDate,
       {"DSAE088"}},
  };
  run_cases(cases);
}

TEST(DuaDbaz, AgeForLeat44ChangesFrom16To17) {
  // Born 02.01.1993, period from 01.01.2010: 17 years less a day.
  const Rec rec = with(dsae_with_dbaz(8, "N", "44", "20100101", "20100331"), 63, "65020193M519")
                      .put(41, "20110501080000000000");
  EXPECT_EQ(check(rec, 8, "20110531120000").codes, Codes());
  EXPECT_EQ(check(rec, 8, "20110601120000").codes, Codes({"DBAZ034"}));
}

TEST(DuaDbaz, EndOfPeriod) {
  const std::vector<Case> cases = {
      {"not numeric", dsae_with_dbaz(8, "N", "41", "20190101", "2019033X"), 8, kDate, {"DBAZ040"}},
      {"invalid", dsae_with_dbaz(8, "N", "41", "20190101", "20190230"), 8, kDate, {"DBAZ042"}},
      {"zeros", dsae_with_dbaz(8, "N", "41", "20190101", "00000000"), 8, kDate, {"DBAZ042"}},
      {"before begin", dsae_with_dbaz(8, "N", "41", "20190101", "20181231"), 8, kDate, {"DBAZ044"}},
      {"three months ahead", dsae_with_dbaz(8, "N", "41", "20190101", "20190930"), 8, kDate, {}},
      {"beyond three months", dsae_with_dbaz(8, "N", "41", "20190101", "20191001"), 8, kDate, {"DBAZ048"}},
      {"LEAT 52 five months ahead", dsae_with_dbaz(7, "N", "52", "20190101", "20191130"), 7, kDate, {}},
      {"LEAT 52 beyond five months", dsae_with_dbaz(7, "N", "52", "20190101", "20191201"), 7, kDate, {"DBAZ050"}},
      {"across years", dsae_with_dbaz(8, "N", "41", "20180101", "20190331"), 8, kDate, {}},
      {"across years before 1999", dsae_with_dbaz(8, "N", "41", "19971201", "19980131"), 8, kDate, {"DBAZ046"}},
      {"across years before 1999, LEAT 54",
       with(dsae_with_dbaz(18, "N", "54", "19971201", "19980131"), 63, "65150740M519"),
       18,
       kDate,
       {}},
      {"across years before 1999, cancelled", dsae_with_dbaz(8, "J", "41", "19971201", "19980131"), 8, kDate, {}},
      {"invalid begin", dsae_with_dbaz(8, "N", "41", "20191301", "20181231"), 8, kDate, {"DBAZ032"}},
  };
  run_cases(cases);
  // Before 20140601 LEAT 52 has three months too.
  const Rec old = with(dsae_with_dbaz(7, "N", "52", "20140101", "20140901"), 41, "20140501080000000000");
  EXPECT_EQ(check(old, 7, "20140531120000").codes, Codes({"DBAZ048"}));
  EXPECT_EQ(check(old, 7, "20140601120000").codes, Codes());
}

// ---- DBEZ ------------------------------------------------------------------------------------

// A DSAE of the SenderKind with a DBEZ of the LEAT, one field changed at a
// block offset.
Rec dsae_with_dbez(int kind, const char* leat, int offset = 0, const char* text = "DBEZ") {
  return dsae_fixed(kind, "N", "J").append(dbez(leat).put(offset, text));
}
Rec period(Rec rec, const char* zrbg, const char* zren) { return rec.put(199, zrbg).put(207, zren); }

TEST(DuaDbez, MarkKindOfPeriodAndReason) {
  const std::vector<Case> cases = {
      {"KENNZ-STORNO", dsae_with_dbez(7, "01", 4, "X"), 7, kDate, {"DBEZ010"}},
      {"LEAT not numeric", dsae_with_dbez(7, "0X"), 7, kDate, {"DBEZ020"}},
      {"LEAT unknown", dsae_with_dbez(7, "08"), 7, kDate, {"DBEZ020", "DBEZ022"}},
      {"LEAT 05 from 20160701", dsae_with_dbez(10, "05"), 10, kDate, {}},
      {"health insurer", dsae_with_dbez(6, "12"), 6, kDate, {"DBEZ022"}},
      {"agency", dsae_with_dbez(8, "01"), 8, kDate, {"DBEZ024"}},
      {"agency LEAT 40", dsae_with_dbez(8, "40"), 8, kDate, {}},
      {"SenderKind 9", dsae_with_dbez(9, "01"), 9, kDate, {"DBEZ025"}},
      {"SenderKind 12", dsae_with_dbez(12, "01"), 12, kDate, {"DBEZ021"}},
      {"SenderKind 20", dsae_with_dbez(20, "01"), 20, kDate, {"DBEZ028"}},
      {"SenderKind 22", dsae_with_dbez(22, "01"), 22, kDate, {"DBEZ029"}},
      {"SenderKind 10", dsae_with_dbez(10, "01"), 10, kDate, {"DBEZ023"}},
      {"ABGABEGRUND not numeric", dsae_with_dbez(7, "01", 7, "0X"), 7, kDate, {"DBEZ030"}},
      {"ABGABEGRUND 05", dsae_with_dbez(7, "01", 7, "05"), 7, kDate, {"DBEZ032"}},
      {"ABGABEGRUND 04", dsae_with_dbez(7, "01", 7, "04"), 7, kDate, {}},
      {"ABGABEGRUND 04 before 2007",
       period(dsae_with_dbez(7, "01", 7, "04"), "20061201", "20061231"),
       7,
       kDate,
       {"DBEZ041"}},
  };
  run_cases(cases);
  // LEAT 05 is listed from 20160701 on.
  const Rec leat05 = period(dsae_with_dbez(10, "05"), "20160101", "20160331").put(41, "20160601080000000000");
  EXPECT_EQ(check(leat05, 10, "20160701120000").codes, Codes());
  EXPECT_EQ(check(leat05, 7, "20160630120000").codes, Codes({"DBEZ020", "DBEZ022"}));
}

TEST(DuaDbez, BeginOfPeriod) {
  const char* born_1940 = "65150740M519";
  const char* born_20050102 = "65020105M512";
  const Rec kttrv = dsae_with_dbez(9, "43", 26, "000010");
  const std::vector<Case> cases = {
      {"not numeric", dsae_with_dbez(7, "01", 9, "2019010X"), 7, kDate, {"DBEZ040"}},
      {"invalid", dsae_with_dbez(7, "01", 9, "20190229"), 7, kDate, {"DBEZ042"}},
      {"LEAT 27 before 19960501",
       period(dsae_with_dbez(8, "27", 25, "D"), "19960430", "19960531"),
       8,
       kDate,
       {"DBEZ044"}},
      {"LEAT 27 from 19960501", period(dsae_with_dbez(8, "27", 25, "D"), "19960501", "19960531"), 8, kDate, {}},
      {"LEAT 43 under 15", with(kttrv, 63, born_20050102), 9, kDate, {"DBEZ045"}},
      {"LEAT 43 before 2005", period(kttrv, "20041201", "20041231"), 9, kDate, {"DBEZ047"}},
      {"LEAT 50 before 2003",
       period(with(dsae_with_dbez(8, "50"), 63, born_1940), "20021201", "20021231"),
       8,
       kDate,
       {"DBEZ048"}},
      {"LEAT 50 under 50", period(dsae_with_dbez(8, "50"), "20030101", "20030131"), 8, kDate, {"DBEZ049"}},
      {"VSTR 0B", with(dsae_with_dbez(7, "01"), 75, "0B"), 7, kDate, {"DBEZ043"}},
      {"VSTR 0B, cancelled", with(dsae_with_dbez(7, "01", 4, "J"), 75, "0B"), 7, kDate, {}},
      {"VSTR 0B in 2004", period(with(dsae_with_dbez(7, "01"), 75, "0B"), "20041201", "20041231"), 7, kDate, {}},
      {"LEAT 46 before 2009", period(dsae_with_dbez(8, "46"), "20081201", "20081231"), 8, kDate, {"DBEZ038"}},
      {"LEAT 45 before 20100301", period(dsae_with_dbez(8, "45"), "20100201", "20100228"), 8, kDate, {"DBEZ039"}},
      {"LEAT 12 before 2015", period(dsae_with_dbez(12, "12"), "20141201", "20141231"), 12, kDate, {"DBEZ037"}},
      {"LEAT 30 before 1998",
       period(dsae_with_dbez(8, "30", 25, "D000010"), "19971201", "19971231"),
       8,
       kDate,
       {"DBEZ046"}},
  };
  run_cases(cases);
}

TEST(DuaDbez, EndOfPeriod) {
  const Rec kttrv = dsae_with_dbez(9, "43", 26, "000010").put(63, "65150740M519");
  const std::vector<Case> cases = {
      {"not numeric", dsae_with_dbez(7, "01", 17, "2019033X"), 7, kDate, {"DBEZ050"}},
      {"invalid", dsae_with_dbez(7, "01", 17, "20190431"), 7, kDate, {"DBEZ052"}},
      {"before begin", period(dsae_with_dbez(7, "01"), "20190201", "20190131"), 7, kDate, {"DBEZ054"}},
      {"other year", period(dsae_with_dbez(7, "01"), "20181201", "20190131"), 7, kDate, {"DBEZ056"}},
      {"end of next month", dsae_with_dbez(7, "01", 17, "20190731"), 7, kDate, {}},
      {"beyond next month", dsae_with_dbez(7, "01", 17, "20190801"), 7, kDate, {"DBEZ058"}},
      {"LEAT 42 after 20030331", period(dsae_with_dbez(8, "42"), "20030101", "20030401"), 8, kDate, {"DBEZ060"}},
      {"LEAT 23 after 2004", period(dsae_with_dbez(8, "23"), "20050101", "20050131"), 8, kDate, {"DBEZ061"}},
      {"LEAT 50 after 2013", with(dsae_with_dbez(8, "50"), 63, "65150740M519"), 8, kDate, {"DBEZ062"}},
      {"LEAT 43 over 67", kttrv, 9, kDate, {"DBEZ064"}},
      {"LEAT 43 without birth date", with(kttrv, 63, "65150740M510"), 9, kDate, {"DSAE088"}},
  };
  run_cases(cases);
  // The age limit is 65 before 20111201: born 01.01.1946, 65 on 01.01.2011.
  const Rec aged =
      period(with(kttrv, 63, "65010146M515"), "20110101", "20111130").put(41, "20111101080000000000");
  EXPECT_EQ(check(aged, 9, "20111130120000").codes, Codes({"DBEZ064"}));
  EXPECT_EQ(check(aged, 9, "20111201120000").codes, Codes());
}

TEST(DuaDbez, AmountsAndLegalArea) {
  const Rec kttrv = dsae_with_dbez(9, "43", 26, "000010");
  const std::vector<Case> cases = {
      {"currency unknown", dsae_with_dbez(7, "01", 25, "X"), 7, kDate, {"DBEZ082"}},
      {"euro before 2002", period(dsae_with_dbez(7, "01"), "20011201", "20011231"), 7, kDate, {"DBEZ084"}},
      {"mark from 2002", dsae_with_dbez(7, "01", 25, "D"), 7, kDate, {"DBEZ086"}},
      {"mark before 2002", period(dsae_with_dbez(7, "01", 25, "D"), "20011201", "20011231"), 7, kDate, {}},
      {"ENTGELT not numeric", dsae_with_dbez(7, "01", 26, "00300X"), 7, kDate, {"DBEZ090"}},
      {"ENTGELT without currency", dsae_with_dbez(7, "01", 25, " "), 7, kDate, {"DBEZ095"}},
      {"ENTGELT 0", dsae_with_dbez(7, "01", 26, "000000"), 7, kDate, {"DBEZ094"}},
      {"ENTGELT 0 without currency", dsae_with_dbez(7, "01", 25, " 000000"), 7, kDate, {"DBEZ094"}},
      {"ENTGELT 0 for LEAT 43", with(kttrv, 216, "000000"), 9, kDate, {}},
      {"LEAT 43 ENTGELT 205", period(with(kttrv, 216, "000205"), "20080101", "20080331"), 9, kDate, {}},
      {"LEAT 43 ENTGELT 206", period(with(kttrv, 216, "000206"), "20080101", "20080331"), 9, kDate, {"DBEZ098"}},
      {"LEAT 44 ENTGELT 401 in 2006",
       period(with(kttrv, 195, "44").put(216, "000401"), "20061201", "20061230"),
       9,
       kDate,
       {"DBEZ097"}},
      {"share not numeric", dsae_with_dbez(7, "01", 32, "000000X"), 7, kDate, {"DBEZ100"}},
      {"share of LEAT 01", dsae_with_dbez(7, "01", 32, "0030000"), 7, kDate, {}},
      {"share of LEAT 40", dsae_with_dbez(8, "40", 32, "0030000"), 8, kDate, {"DBEZ102"}},
      {"share without currency", dsae_with_dbez(7, "01", 25, " 0030000030000"), 7, kDate, {"DBEZ095", "DBEZ106"}},
      {"legal area unknown", dsae_with_dbez(7, "01", 39, "X"), 7, kDate, {"DBEZ160"}},
      {"legal area east", dsae_with_dbez(7, "01", 39, "O"), 7, kDate, {}},
      {"LEAT 26 west", dsae_with_dbez(20, "26"), 20, kDate, {"DBEZ164"}},
      {"LEAT 26 east", dsae_with_dbez(20, "26", 39, "O"), 20, kDate, {}},
      {"east before 19900701",
       period(dsae_with_dbez(7, "01", 25, "D000100"), "19900601", "19900630").put(229, "O"),
       7,
       kDate,
       {"DBEZe90"}},
      {"LEAT 43 east", with(kttrv, 229, "O"), 9, kDate, {"DBEZ166"}},
      {"reintegration unknown", dsae_with_dbez(7, "01", 40, "X"), 7, kDate, {"DBEZ180"}},
      {"reintegration J", dsae_with_dbez(7, "01", 40, "J"), 7, kDate, {}},
  };
  run_cases(cases);
}

TEST(DuaDbez, CeilingsOfThePeriod) {
  // A quarter in 2019: 90 SV days.
  const std::vector<Case> cases = {
      {"earnings above the ceiling", dsae_with_dbez(7, "01", 26, "999999"), 7, kDate, {"DBEZ096"}},
      {"share above the largest", dsae_with_dbez(7, "01", 32, "9999999"), 7, kDate, {"DBEZ104"}},
      {"earnings of one day",
       period(dsae_with_dbez(7, "01", 26, "000300"), "20190131", "20190131"),
       7,
       kDate,
       {"DBEZ096"}},
      // The ceilings run whatever the legal area holds ...
      {"unknown legal area", dsae_with_dbez(7, "01", 26, "999999").put(229, "X"), 7, kDate, {"DBEZ160", "DBEZ096"}},
      // ... and only on a period within one year that does not run backwards.
      {"reversed period",
       period(dsae_with_dbez(7, "01", 26, "999999"), "20190301", "20190131"),
       7,
       kDate,
       {"DBEZ054"}},
      {"across years", period(dsae_with_dbez(7, "01", 26, "999999"), "20181201", "20190131"), 7, kDate, {"DBEZ056"}},
  };
  run_cases(cases);
  // The limits of the quarter in the west: earnings up to 20769.99 euro, a
  // share up to 2287.80 euro.
  const auto quarter = [](int offset, const char* amount) { return dsae_with_dbez(7, "01", offset, amount); };
  EXPECT_EQ(check(quarter(26, "020769"), 7).codes, Codes());
  EXPECT_EQ(check(quarter(26, "020770"), 7).codes, Codes({"DBEZ096"}));
  EXPECT_EQ(check(quarter(32, "0228780"), 7).codes, Codes());
  EXPECT_EQ(check(quarter(32, "0228781"), 7).codes, Codes({"DBEZ104"}));
}

TEST(DuaDbez, ShortenedBlock) {
  const Rec full = dsae_dbez();
  // With RecordFlags 1 down to 39 bytes, the missing marks read as blanks.
  CheckResult r = check(Rec(full).resize(230), 7, kDate, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSAE910", "DBEZ180"}));
  EXPECT_EQ(r.length, 231);
  r = check(Rec(full).resize(229), 7, kDate, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSAE910", "DBEZ160", "DBEZ180"}));
  r = check(Rec(full).resize(228), 7, kDate, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSAE910", "DBEZ910"}));
  EXPECT_EQ(r.length, 231);
}

// The ninth error inside the block ends the block and the record.
TEST(DuaDbez, NinthErrorInsideTheBlock) {
  Rec rec = dsae_dbez().put(35, "X").put(63, "65150785M514");
  rec.put(194, "X08" "05").put(215, "X00300X000000X").put(229, "XX");
  const CheckResult r = check(rec, 7);
  EXPECT_EQ(r.codes, Codes({"DSAE030", "DSAE088", "DBEZ010", "DBEZ020", "DBEZ022", "DBEZ032", "DBEZ082",
                            "DBEZ090", "DBEZ100"}));
  EXPECT_EQ(r.count, 9);
}

// The block checks test the identifier themselves and go on; through the
// record the walk finds a wrong identifier first.
TEST(DuaPeriodBlocks, WrongIdentifierLetsTheBlockGoOn) {
  dua::DsaeContext c;
  c.date = 20190615;
  c.sender_kind = 8;
  c.vsnr = "65150785M513";
  c.vstr = "0A";
  c.birth_date = 19850715;
  Rec block = dbaz().put(0, "DBAX").put(4, "X");
  CheckResult r = run_block(dua::check_dua_dbaz, block, std::as_const(c), dua::kMessages);
  EXPECT_EQ(r.count, 2);
  EXPECT_EQ(r.codes, Codes({"DBAZ001", "DBAZ010"}));

  c.sender_kind = 7;
  block = dbez().put(0, "DBEX").put(4, "X");
  r = run_block(dua::check_dua_dbez, block, std::as_const(c), dua::kMessages);
  EXPECT_EQ(r.count, 2);
  EXPECT_EQ(r.codes, Codes({"DBEZ001", "DBEZ010"}));
  EXPECT_EQ(check(dsae_fixed(7, "N", "J").append(block), 7).codes, Codes({"DSAE931"}));
}

}  // namespace
}  // namespace tvr::testkit

// DSKS through its export: the fixed part's rules in order, the length
// rules, the chain DBSA, DBNA, DBAN and the DBFE blocks behind it.
#include <gtest/gtest.h>

#include <string>

#include "insured/ksk/ksk_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

Options at(const char* timestamp, int kind, int flags = 0) {
  Options o;
  o.timestamp = timestamp;
  o.flags = flags;
  o.sender_kind = kind;
  return o;
}

// A fixed part with its three blocks behind it.
Rec whole(const Rec& fixed) { return Rec(fixed).append(ksk_dbsa()).append(ksk_dbna()).append(ksk_dban()); }

Codes dsks_codes(const Rec& rec, int kind = kKsmnk, const char* timestamp = kKskDate, int flags = 0) {
  return run_check(tvr_dtval_ksk_dsks, rec, at(timestamp, kind, flags)).codes;
}

Rec fixed(int offset, std::string_view text) { return with(dsks_fixed(), offset, text); }

TEST(KskDsks, FixedPartRulesInOrder) {
  const char* d = kKskDate;
  const std::vector<Case> cases = {
      {"KENNUNG", fixed(0, "DSKX"), 65, d, {"DSKSv01"}},
      {"VERFAHREN", fixed(4, "MVKSX"), 65, d, {"DSKSv05"}},
      {"sender not digits", fixed(9, "2818042X"), 65, d, {"DSKS020"}},
      {"sender check digit", fixed(9, "12345678"), 6, d, {"DSKS020"}},
      {"KSMNK from another number", fixed(9, "12345671"), 65, d, {"DSKSv10"}},
      {"KVMNK from another number", fixed(9, "12345671").put(24, "28180427"), 66, d, {}},
      {"sender's blanks", fixed(17, "X"), 65, d, {"DSKS020"}},
      {"receiver check digit", fixed(24, "12345678"), 65, d, {"DSKSv30"}},
      {"KVMNK to neither the fund nor its partner", fixed(24, "12345671"), 66, d, {"DSKSv32"}},
      {"KVMNK to the partner", fixed(24, "01085914"), 66, d, {}},
      {"receiver's blanks", fixed(38, "X"), 65, d, {"DSKSv30"}},
      // Either version error ends the check.
      {"version not digits", fixed(39, "0A").put(61, "X"), 65, d, {"DSKS040"}},
      {"version 02", fixed(39, "02").put(61, "X"), 65, d, {"DSKS042"}},
      {"creation not digits", fixed(41, "2016011008000000000X"), 65, d, {"DSKS050"}},
      {"creation no date", fixed(41, "20160230080000000000"), 65, d, {"DSKS052"}},
      {"creation in the future", fixed(41, "20160116080000000000"), 65, d, {"DSKS052"}},
      {"creation time", fixed(41, "20160110250000000000"), 65, d, {"DSKS056"}},
      {"creation later the same day", fixed(41, "20160115120001000000"), 65, d, {"DSKS056"}},
      {"FEHLER-KENNZ not a digit", fixed(61, "X"), 65, d, {"DSKS060"}},
      {"FEHLER-ANZAHL not a digit", fixed(62, "X"), 65, d, {"DSKS070"}},
      {"FEHLER-ANZAHL with FEHLER-KENNZ 0", fixed(62, "1"), 65, d, {"DSKS072"}},
      // A blank VSNR is not tested further.
      {"VSNR blank", fixed(63, "            "), 65, d, {"DSKS080"}},
      {"VSNR format", fixed(63, "12345678A12X"), 65, d, {"DSKS082"}},
      {"VSNR date part", fixed(63, "12345678A123"), 65, d, {"DSKS086"}},
      {"VSNR check digit", fixed(63, "65170839J004"), 65, d, {"DSKS084"}},
      // The area number 40: once for the leading "40", and before it once
      // from the VSNR check where the SenderKind refuses the area.
      {"VSNR 40 from the fund", fixed(63, "40170839J003"), 65, d, {"DSKS082"}},
      {"VSNR 40 through the office", fixed(63, "40170839J003"), 6, d, {"DSKS082", "DSKS082"}},
      // A marker other than "J" announces no block: the block behind stays
      // and is met by the next step.
      {"MMSA N", fixed(170, "N"), 65, d, {"DSKS190", "DSKS931"}},
      {"MMNA N", fixed(171, "N"), 65, d, {"DSKS220", "DSKS933"}},
      {"MMAN N", fixed(172, "N"), 65, d, {"DSKS240", "DSKS910"}},
  };
  expect_codes(cases, [](const Case& c) { return dsks_codes(whole(c.fixed), c.kind, c.date.c_str()); });
}

TEST(KskDsks, MarkersNAnnounceNoBlocks) {
  EXPECT_EQ(dsks_codes(Rec(fixed(170, "N")).append(ksk_dbna()).append(ksk_dban())), Codes({"DSKS190"}));
  EXPECT_EQ(dsks_codes(fixed(170, "NNN")), Codes({"DSKS190", "DSKS220", "DSKS240"}));
}

TEST(KskDsks, MissingBlocksEndTheCheck) {
  EXPECT_EQ(dsks_codes(Rec(dsks_fixed()).append(ksk_dbna()).append(ksk_dban())), Codes({"DSKS925"}));
  EXPECT_EQ(dsks_codes(Rec(dsks_fixed()).append(ksk_dbsa()).append(ksk_dban())), Codes({"DSKS931"}));
  EXPECT_EQ(dsks_codes(Rec(dsks_fixed()).append(ksk_dbsa()).append(ksk_dbna())), Codes({"DSKS933"}));
  // The blocks' own errors come in chain order.
  EXPECT_EQ(dsks_codes(Rec(dsks_fixed())
                           .append(with(ksk_dbsa(), 4, "X"))
                           .append(with(ksk_dbna(), 124, "F"))
                           .append(with(ksk_dban(), 84, "1--2"))),
            Codes({"DBSA010", "DBNA090", "DBAN170"}));
}

TEST(KskDsks, LengthRules) {
  // 173 bytes with RecordFlags 1 and no block announced pass; a marker "J"
  // in a shortened record is the length error.
  EXPECT_EQ(dsks_codes(fixed(170, "NNN").resize(173), 65, kKskDate, TVR_FLAG_SHORT),
            Codes({"DSKS190", "DSKS220", "DSKS240"}));
  EXPECT_EQ(dsks_codes(fixed(170, "NNJ").resize(189), 65, kKskDate, TVR_FLAG_SHORT),
            Codes({"DSKS190", "DSKS220", "DSKS910"}));
  EXPECT_EQ(dsks_codes(fixed(0, "DSKX").resize(172), 65, kKskDate, TVR_FLAG_SHORT), Codes({"DSKS910"}));
  EXPECT_EQ(dsks_codes(fixed(0, "DSKX").resize(189)), Codes({"DSKS910"}));
  // Surplus behind the blocks: RecordFlags 2 and blanks only.
  EXPECT_EQ(dsks_codes(with(ksk_dsks(), 470, " ")), Codes({"DSKS910"}));
  EXPECT_EQ(dsks_codes(with(ksk_dsks(), 470, " "), 65, kKskDate, TVR_FLAG_LONG), Codes());
  // A negative length: the length error, nothing written back.
  Options o = at(kKskDate, kKsmnk);
  o.length = -1;
  const CheckResult r = run_check(tvr_dtval_ksk_dsks, ksk_dsks(), o);
  EXPECT_EQ(r.codes, Codes({"DSKS910"}));
  EXPECT_EQ(r.length, -1);
}

// FEHLER-KENNZ other than 0 is refused and keeps its value: the DBFE blocks
// FEHLER-ANZAHL announces must follow the blocks.
TEST(KskDsks, ErrorFlagKeepsItsValue) {
  const Rec dbfe = Rec(76).put(0, "DBFEDSKS082");
  const Rec flagged = whole(fixed(61, "11"));
  CheckResult r = run_check(tvr_dtval_ksk_dsks, Rec(flagged).append(dbfe), at(kKskDate, kKsmnk));
  EXPECT_EQ(r.codes, Codes({"DSKS062"}));
  EXPECT_EQ(r.length, 546);
  EXPECT_EQ(dsks_codes(flagged), Codes({"DSKS062", "DSKS910"}));
  // Each announced DBFE block stands at its place, else the length error.
  EXPECT_EQ(dsks_codes(Rec(flagged).append(with(dbfe, 0, "DBFX"))), Codes({"DSKS062", "DSKS910"}));
  // Without error flag a DBFE block behind the blocks is refused.
  EXPECT_EQ(dsks_codes(Rec(ksk_dsks()).append(dbfe), kKsmnk, kKskDate, TVR_FLAG_LONG), Codes({"DSKS910"}));
}

TEST(KskDsks, NineErrors) {
  const CheckResult r = run_check(tvr_dtval_ksk_dsks, ksk_dsks_nine_errors(), at(kKskDate, kKsmnk));
  EXPECT_EQ(r.count, 9);
  EXPECT_EQ(r.codes, Codes({"DSKSv05", "DSKS020", "DSKSv30", "DSKS072", "DSKS084", "DBSA010", "DBSA021",
                            "DBNA090", "DBAN174"}));
}

}  // namespace
}  // namespace tvr::testkit

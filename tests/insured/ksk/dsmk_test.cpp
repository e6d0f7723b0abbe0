// DSMK through its export: the fixed part's rules in order, the length
// rules, the chain DBMK, DBNA, DBAN and the DBFE blocks behind it.
#include <gtest/gtest.h>

#include <string>

#include "insured/ksk/ksk_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// Builds the options a DSMK check runs with: the processing timestamp, the RecordFlags and the
// sender kind. No summary is set, since these cases run no header first.
Options at(const char* timestamp, int kind, int flags = 0) {
  Options o;
  o.timestamp = timestamp;
  o.flags = flags;
  o.sender_kind = kind;
  return o;
}

// A fixed part with its three blocks behind it.
Rec whole(const Rec& fixed) { return Rec(fixed).append(ksk_dbmk()).append(ksk_dbna()).append(ksk_dban()); }

// Runs the DSMK export and keeps only its codes. The defaults are sender kind kKsmnk, kKskDate and
// no flags, so a case names only what differs.
Codes dsmk_codes(const Rec& rec, int kind = kKsmnk, const char* timestamp = kKskDate, int flags = 0) {
  return run_check(tvr_dtval_ksk_dsmk, rec, at(timestamp, kind, flags)).codes;
}

// Writes text over a valid DSMK fixed part at offset, so each case breaks one field while the rest
// stays valid. whole then appends valid DBMK, DBNA and DBAN blocks, so a case's codes come from
// the fixed part alone.
Rec fixed(int offset, std::string_view text) { return with(dsmk_fixed(), offset, text); }

// Kinds 65 and 66 are the sender kinds the KSMNK and KVMNK headers give. The birth and creation
// cases place kKskDate on 15 January 2016: 18660115, exactly 150 years back, passes, and a day
// earlier gives DSMK102. A marker N at 217 to 219 is its own code, and the block whole still
// appends then stands where the next one is expected. So DBMK is met as DBNA (DSMK221), DBNA as
// DBAN (DSMK231), and a surplus DBAN is the length error DSMK910.
TEST(KskDsmk, FixedPartRulesInOrder) {
  const char* d = kKskDate;
  const std::vector<Case> cases = {
      {"KENNUNG", fixed(0, "DSMX"), 65, d, {"DSMK001"}},
      {"VERFAHREN", fixed(4, "MVKSX"), 65, d, {"DSMKv05"}},
      {"sender another number", fixed(9, "12345671"), 66, d, {"DSMK020"}},
      {"sender's blanks", fixed(17, "X"), 65, d, {"DSMK020"}},
      // A receiver that is no valid number is not compared with the
      // establishment at 153.
      {"receiver check digit", fixed(24, "12345678"), 65, d, {"DSMKv20"}},
      {"receiver's blanks", fixed(38, "X"), 65, d, {"DSMKv20"}},
      {"version not digits", fixed(39, "0A").put(61, "X"), 65, d, {"DSMK040"}},
      {"version 02", fixed(39, "02").put(61, "X"), 65, d, {"DSMK041"}},
      {"creation not digits", fixed(41, "2016011008000000000X"), 65, d, {"DSMK050"}},
      {"creation no date", fixed(41, "20160230080000000000"), 65, d, {"DSMK051"}},
      {"creation in the future", fixed(41, "20160116080000000000"), 65, d, {"DSMK052"}},
      {"creation later the same day", fixed(41, "20160115120001000000"), 65, d, {"DSMK053"}},
      {"FEHLER-KENNZ not a digit", fixed(61, "X"), 65, d, {"DSMK060"}},
      {"FEHLER-ANZAHL not a digit", fixed(62, "X"), 65, d, {"DSMK070"}},
      {"FEHLER-ANZAHL with FEHLER-KENNZ 0", fixed(62, "1"), 65, d, {"DSMK071"}},
      {"establishment at 63", fixed(63, "12345678"), 65, d, {"DSMK080"}},
      {"establishment at 63 zeros", fixed(63, "00000000"), 65, d, {}},
      {"establishment at 63's blanks", fixed(77, "X"), 65, d, {"DSMK080"}},
      {"VSNR blank", fixed(78, "            "), 65, d, {"DSMK090"}},
      {"VSNR format", fixed(78, "12345678A12X"), 65, d, {"DSMK091"}},
      {"VSNR date part", fixed(78, "12345678A123"), 65, d, {"DSMK093"}},
      {"VSNR check digit", fixed(78, "65170839J004"), 65, d, {"DSMK094"}},
      {"VSNR 40", fixed(78, "40170839J003"), 65, d, {"DSMK092"}},
      {"VSNR 40 refused by the SenderKind", fixed(78, "40170839J003"), 6, d, {"DSMK092", "DSMK092"}},
      // The birth date: day 00, or any text ending in "00".
      {"birth date not digits", fixed(90, "1965031X"), 65, d, {"DSMK100"}},
      {"birth date 19650000", fixed(90, "19650000"), 65, d, {}},
      {"birth date 19651300", fixed(90, "19651300"), 65, d, {}},
      {"birth date 19651332", fixed(90, "19651332"), 65, d, {"DSMK101"}},
      {"birth date 150 years back", fixed(90, "18660115"), 65, d, {}},
      {"birth date more than 150 years back", fixed(90, "18660114"), 65, d, {"DSMK102"}},
      {"birth date in the future", fixed(90, "20160116"), 65, d, {"DSMK103"}},
      {"partner another number", fixed(98, "12345671"), 65, d, {"DSMK110"}},
      {"partner the fund", fixed(98, "28180427"), 65, d, {}},
      {"partner's blanks", fixed(112, "X"), 65, d, {"DSMK110"}},
      {"establishment at 153", fixed(153, "12345678"), 66, d, {"DSMK150"}},
      {"establishment at 153 not the receiver", fixed(153, "29720865"), 65, d, {"DSMK152"}},
      {"establishment at 153 not the receiver of a health insurer", fixed(153, "29720865"), 66, d, {}},
      {"establishment at 188", fixed(188, "12345678"), 65, d, {"DSMK190"}},
      {"establishment at 188 valid", fixed(188, "29720865"), 65, d, {}},
      {"establishment at 188's blanks", fixed(188, "29720865X"), 65, d, {"DSMK190"}},
      {"RESERVE", fixed(216, "X"), 65, d, {"DSMK200"}},
      {"MMMK N", fixed(217, "N"), 65, d, {"DSMK210", "DSMK221"}},
      {"MMNA N", fixed(218, "N"), 65, d, {"DSMK220", "DSMK231"}},
      {"MMAN N", fixed(219, "N"), 65, d, {"DSMK230", "DSMK910"}},
  };
  // The case's kind and date reach the check, but its flags stay 0, so no case here tests the
  // shortened or long forms.
  expect_codes(cases, [](const Case& c) { return dsmk_codes(whole(c.fixed), c.kind, c.date.c_str()); });
}

// A missing block ends the check with one code for that block: DSMK211 for DBMK, DSMK221 for DBNA,
// DSMK231 for DBAN. With markers NNN and no blocks, only the three marker codes remain and no
// length error follows.
TEST(KskDsmk, MissingBlocksEndTheCheck) {
  EXPECT_EQ(dsmk_codes(Rec(dsmk_fixed()).append(ksk_dbna()).append(ksk_dban())), Codes({"DSMK211"}));
  EXPECT_EQ(dsmk_codes(Rec(dsmk_fixed()).append(ksk_dbmk()).append(ksk_dban())), Codes({"DSMK221"}));
  EXPECT_EQ(dsmk_codes(Rec(dsmk_fixed()).append(ksk_dbmk()).append(ksk_dbna())), Codes({"DSMK231"}));
  EXPECT_EQ(dsmk_codes(fixed(217, "NNN")), Codes({"DSMK210", "DSMK220", "DSMK230"}));
}

TEST(KskDsmk, LengthRules) {
  // No shortened form, even with RecordFlags 1.
  EXPECT_EQ(dsmk_codes(fixed(0, "DSMX").resize(219), kKsmnk, kKskDate, TVR_FLAG_SHORT), Codes({"DSMK910"}));
  // A DBMK shortened to 66 bytes under RecordFlags 1: RESERVE reads as blanks.
  const Rec short_dbmk = Rec(fixed(218, "NN")).append(Rec(ksk_dbmk()).resize(66));
  // Markers NN at 218 leave only DBMK, cut from its full size to 66 bytes. Under TVR_FLAG_SHORT
  // only the two marker codes come back, because the cut tail is read as blanks.
  EXPECT_EQ(dsmk_codes(short_dbmk, kKsmnk, kKskDate, TVR_FLAG_SHORT), Codes({"DSMK220", "DSMK230"}));
  // A byte past the 564 bytes of a full DSMK passes under TVR_FLAG_LONG only when it is a blank;
  // an X gives DSMK910.
  EXPECT_EQ(dsmk_codes(with(ksk_dsmk(), 564, " "), kKsmnk, kKskDate, TVR_FLAG_LONG), Codes());
  EXPECT_EQ(dsmk_codes(with(ksk_dsmk(), 564, "X"), kKsmnk, kKskDate, TVR_FLAG_LONG), Codes({"DSMK910"}));
  // With a negative length the check gives DSMK910 and leaves r.length at -1, so no length is
  // written back.
  Options o = at(kKskDate, kKsmnk);
  o.length = -1;
  const CheckResult r = run_check(tvr_dtval_ksk_dsmk, ksk_dsmk(), o);
  EXPECT_EQ(r.codes, Codes({"DSMK910"}));
  EXPECT_EQ(r.length, -1);
}

// FEHLER-KENNZ 1 with FEHLER-ANZAHL 1 gives DSMK061 and announces one 76-byte DBFE block behind
// the three blocks. Without that block the length error DSMK910 is added.
TEST(KskDsmk, ErrorFlagKeepsItsValue) {
  const Rec dbfe = Rec(76).put(0, "DBFEDSMK101");
  const Rec flagged = whole(fixed(61, "11"));
  EXPECT_EQ(dsmk_codes(Rec(flagged).append(dbfe)), Codes({"DSMK061"}));
  EXPECT_EQ(dsmk_codes(flagged), Codes({"DSMK061", "DSMK910"}));
}

// The nine errors come back counted and in record order: fixed-part codes first, then DBMK, then
// DBNA.
TEST(KskDsmk, NineErrors) {
  const CheckResult r = run_check(tvr_dtval_ksk_dsmk, ksk_dsmk_nine_errors(), at(kKskDate, kKsmnk));
  EXPECT_EQ(r.count, 9);
  EXPECT_EQ(r.codes, Codes({"DSMKv05", "DSMK020", "DSMKv20", "DSMK101", "DSMK110", "DSMK200", "DBMK071",
                            "DBMK090", "DBNA090"}));
}

}  // namespace
}  // namespace tvr::testkit

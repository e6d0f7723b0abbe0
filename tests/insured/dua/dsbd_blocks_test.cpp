// The DSBD blocks DBKA, DBPA and DBTN through the DSBD export and their own
// checks: each field's rules, the postcodes and the block order.
#include "insured/dua/dsbd.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "insured/dua/dsbd_cases.h"
#include "insured/dua/messages.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit::dua_dsbd {
namespace {

// ---- the blocks --------------------------------------------------------------------------

constexpr int kBlock = 541;  // where the first block begins

// Each case rewrites one field of a valid version 02 BTRAG report and expects exactly the listed
// codes. The DBKA fields sit at these offsets from 541: name 4, PLZZU 94, ORT 104, STRASSE 138,
// HNR 171, PLZPO 180, reserve 207.
TEST(DuaDbka, FieldRules) {
  // The fixed part sets MMKA "J" and MMTN "N", so DBKA is the only block and starts right at
  // kBlock.
  const Rec r = v2_btrag();
  const int b = kBlock;
  // Each entry is a label, the changed record, SenderKind 6, the timestamp and the whole expected
  // code list. An empty list means the value must pass.
  const std::vector<Case> cases = {
      {"name blank", with(r, b + 4, "                "), 6, kV2Date, {"DBKA040"}},
      {"PLZZU of 00", with(r, b + 94, "00095"), 6, kV2Date, {"DBKA100"}},
      {"PLZZU blank passes", with(r, b + 94, "     "), 6, kV2Date, {}},
      {"ORT blank", with(r, b + 104, "       "), 6, kV2Date, {"DBKA120"}},
      {"ORT doubled hyphen", with(r, b + 104, "Ham--burg"), 6, kV2Date, {"DBKA122"}},
      {"ORT three equal letters", with(r, b + 104, "AAAchen"), 6, kV2Date, {"DBKA124"}},
      {"ORT begins with a digit", with(r, b + 104, "1Hamburg"), 6, kV2Date, {"DBKA126"}},
      {"ORT of one letter", with(r, b + 104, "H      "), 6, kV2Date, {"DBKA128"}},
      {"ORT refused character", with(r, b + 104, "Ham#burg"), 6, kV2Date, {"DBKA130"}},
      {"ORT dot after a blank", with(r, b + 104, "Hamburg .Nord"), 6, kV2Date, {"DBKA132"}},
      {"ORT ends in a hyphen", with(r, b + 104, "Hamburg-"), 6, kV2Date, {"DBKA134"}},
      {"STRASSE one small letter", with(r, b + 138, "j            "), 6, kV2Date, {"DBKA166"}},
      {"STRASSE doubled hyphen", with(r, b + 138, "Jungfern--stieg"), 6, kV2Date, {"DBKA160"}},
      {"STRASSE three equal letters", with(r, b + 138, "AAAstieg     "), 6, kV2Date, {"DBKA162"}},
      {"STRASSE refused character", with(r, b + 138, "Jungfern#stieg"), 6, kV2Date, {"DBKA164"}},
      {"STRASSE first character", with(r, b + 138, "(Jungfernstieg)"), 6, kV2Date, {"DBKA168"}},
      {"STRASSE after leading digits", with(r, b + 138, "12,Stieg     "), 6, kV2Date, {"DBKA170"}},
      {"STRASSE before digits", with(r, b + 138, "Stieg/12     "), 6, kV2Date, {"DBKA172"}},
      {"STRASSE dot after a blank", with(r, b + 138, "Jungfern .stieg"), 6, kV2Date, {"DBKA174"}},
      {"STRASSE last character", with(r, b + 138, "Jungfernstieg,"), 6, kV2Date, {"DBKA176"}},
      {"HNR doubled hyphen", with(r, b + 171, "1--2"), 6, kV2Date, {"DBKA200"}},
      {"HNR refused character", with(r, b + 171, "1#"), 6, kV2Date, {"DBKA202"}},
      {"HNR first character", with(r, b + 171, "-7"), 6, kV2Date, {"DBKA204"}},
      {"PLZPO", with(r, b + 180, "20097"), 6, kV2Date, {}},
      {"PLZPO malformed", with(r, b + 180, "2009"), 6, kV2Date, {"DBKA220"}},
      {"reserve", with(r, b + 207, "X"), 6, kV2Date, {"DBKA260"}},
      {"identifier elsewhere", with(r, b, "DBKX"), 6, kV2Date, {"DSBD930"}},
  };
  // The whole code list is compared, so an extra code fails a case just as a missing one does. For
  // example, "PLZZU blank passes" would fail if a blank PLZZU raised anything.
  run_cases(cases);
  // A DBKA shortened to its identifier reads the rest as blanks.
  const CheckResult shortened =
      check(dsbd_v2("BTRAG", "11", "J", "N").append("DBKA "), kV2Date, 6, TVR_FLAG_SHORT);
  // Only DBKA040 (name) and DBKA120 (ORT) are expected from the blanks that stand in for the
  // missing bytes. The blank PLZZU, street, house number and PLZPO raise nothing here.
  EXPECT_EQ(shortened.codes, Codes({"DBKA040", "DBKA120"}));
  // 749 is 541 fixed bytes plus a full 208-byte DBKA. The expected length counts the block at full
  // size, not the 546 bytes actually given.
  EXPECT_EQ(shortened.length, 749);
}

// A DBPA with the postcode, place, country code and KENNZLPA given.
Rec v3_with_dbpa(const char* plzpa, const char* ortpa, const char* plzpo, const char* ldkzpa,
                 const char* kennzlpa) {
  // Writes PLZPA at 94, ORTPA at 104, PLZPO at 180, LDKZPA at 200 and KENNZLPA at 203 over the
  // default DBPA. It then appends the block behind a version 03 BTRAG fixed part whose MMPA is "J"
  // and MMTN is "N".
  Rec block = dbpa().put(94, plzpa).put(104, ortpa).put(180, plzpo).put(200, ldkzpa).put(203, kennzlpa);
  return dsbd_v3("BTRAG", "20190701", "  ", "     ", " ", "J", "N").append(block);
}

// This is the same one-field-at-a-time scheme as DBKA, on a version 03 report checked at kV3Date.
// The foreign-postcode cases build the block with LDKZPA "A", so PLZPA is judged against that
// country's pattern. For example, "12345" gives DBPA068.
TEST(DuaDbpa, FieldRules) {
  // The fixed part's MMPA and MMTN marks make DBPA the only block at 541.
  const Rec r = v3_btrag();
  const int b = kBlock;
  const std::vector<Case> cases = {
      {"NAMEPA1 blank", with(r, b + 4, "               "), 6, kV3Date, {"DBPA030"}},
      {"NAMEPA1 after a blank", with(r, b + 4, " Muster"), 6, kV3Date, {"DBPA032"}},
      {"HNRPA doubled hyphen", with(r, b + 171, "1--2"), 6, kV3Date, {"DBPA200"}},
      {"HNRPA refused character", with(r, b + 171, "1#"), 6, kV3Date, {"DBPA202"}},
      {"HNRPA last character", with(r, b + 171, "5-"), 6, kV3Date, {"DBPA204"}},
      {"PLZPO", with(r, b + 180, "10888"), 6, kV3Date, {}},
      {"PLZPO below 01000", with(r, b + 180, "00999"), 6, kV3Date, {"DBPA220"}},
      {"PLZPO not digits", with(r, b + 180, "1O888"), 6, kV3Date, {"DBPA220"}},
      {"LDKZPA unknown", with(r, b + 200, "QQQ"), 6, kV3Date, {"DBPA230"}},
      {"PLZPA of 00", with(r, b + 94, "00117"), 6, kV3Date, {"DBPA062"}},
      {"foreign PLZPA refused character", v3_with_dbpa("10#0", "Wien", "", "A", ""), 6, kV3Date, {"DBPA064"}},
      {"foreign PLZPA off the country's pattern",
       v3_with_dbpa("12345", "Wien", "", "A", ""),
       6,
       kV3Date,
       {"DBPA068"}},
      {"foreign PLZPA doubled hyphen", v3_with_dbpa("10--0", "Wien", "", "A", ""), 6, kV3Date, {"DBPA066"}},
      {"ORTPA doubled hyphen", with(r, b + 104, "Ber--lin"), 6, kV3Date, {"DBPA122"}},
      {"ORTPA three equal letters", with(r, b + 104, "AAAchen"), 6, kV3Date, {"DBPA124"}},
      {"ORTPA begins with a digit", with(r, b + 104, "1Berlin"), 6, kV3Date, {"DBPA126"}},
      {"ORTPA of one letter", with(r, b + 104, "B     "), 6, kV3Date, {"DBPA128"}},
      {"ORTPA refused character", with(r, b + 104, "Ber#lin"), 6, kV3Date, {"DBPA130"}},
      {"ORTPA dot after a blank", with(r, b + 104, "Berlin .Mitte"), 6, kV3Date, {"DBPA132"}},
      {"ORTPA ends in a hyphen", with(r, b + 104, "Berlin-"), 6, kV3Date, {"DBPA134"}},
      {"STRPA one small letter", with(r, b + 138, "f               "), 6, kV3Date, {"DBPA166"}},
      {"STRPA doubled hyphen", with(r, b + 138, "Friedrich--strasse"), 6, kV3Date, {"DBPA160"}},
      {"STRPA three equal letters", with(r, b + 138, "AAAstrasse      "), 6, kV3Date, {"DBPA162"}},
      {"STRPA refused character", with(r, b + 138, "Friedrich#strasse"), 6, kV3Date, {"DBPA164"}},
      {"STRPA first character", with(r, b + 138, "(Friedrichstrasse)"), 6, kV3Date, {"DBPA168"}},
      {"STRPA after leading digits", with(r, b + 138, "12,Strasse      "), 6, kV3Date, {"DBPA170"}},
      {"STRPA before digits", with(r, b + 138, "Strasse/12      "), 6, kV3Date, {"DBPA172"}},
      {"STRPA dot after a blank", with(r, b + 138, "Friedrich .strasse"), 6, kV3Date, {"DBPA174"}},
      {"STRPA last character", with(r, b + 138, "Friedrichstrasse,"), 6, kV3Date, {"DBPA176"}},
      {"blank street abroad",
       v3_with_dbpa("1010 ", "Wien", "", "A", "").put(b + 138, "                "),
       6,
       kV3Date,
       {}},
      {"KENNZLPA", with(r, b + 203, "X"), 6, kV3Date, {"DBPA240"}},
      {"ORTPA blank", with(r, b + 104, "      "), 6, kV3Date, {"DBPA120"}},
      {"reserve", with(r, b + 207, "X"), 6, kV3Date, {"DBPA260"}},
      {"identifier elsewhere", with(r, b, "DBPX"), 6, kV3Date, {"DSBD930_DBPA"}},
  };
  // Any code beyond the listed one, such as a postcode code from an ORTPA change, makes the case
  // fail.
  run_cases(cases);
}

// These cases cover how PLZPA, PLZPO, LDKZPA and KENNZLPA interact. With both postcodes blank,
// Germany gives DBPA210 and DBPA060, while "A" gives only DBPA210. A PLZPO alone satisfies the
// rule. KENNZLPA "L" also spares a blank name and place.
TEST(DuaDbpa, PostcodesAndTheLetterMark) {
  const std::vector<Case> cases = {
      {"no postcode in Germany",
       v3_with_dbpa("     ", "Berlin", "", "   ", " "),
       6,
       kV3Date,
       {"DBPA210", "DBPA060"}},
      {"no postcode abroad", v3_with_dbpa("     ", "Wien", "", "A  ", " "), 6, kV3Date, {"DBPA210"}},
      {"KENNZLPA L spares them", v3_with_dbpa("     ", "Berlin", "", "   ", "L"), 6, kV3Date, {}},
      {"a PLZPO alone", v3_with_dbpa("     ", "Berlin", "10888", "D  ", " "), 6, kV3Date, {}},
      {"L spares name and place too",
       v3_with_dbpa("     ", "      ", "", "   ", "L").put(kBlock + 4, "               "),
       6,
       kV3Date,
       {}},
      {"a refused KENNZLPA does not",
       v3_with_dbpa("     ", "      ", "", "   ", "X").put(kBlock + 4, "               "),
       6,
       kV3Date,
       {"DBPA240", "DBPA030", "DBPA120", "DBPA210", "DBPA060"}},
  };
  // In the last case the refused "X" gives DBPA240 first, followed by every code that "L" would
  // have spared, in that order.
  run_cases(cases);
}

// DBTN holds three 32-byte duty groups at 4, 36 and 68. Each group is a flag (1 byte), a decision
// date (8), a valid-from date (8) and a 15-byte number. The reserve runs from 100 to 107. Dates
// are checked even when the flag is "N".
TEST(DuaDbtn, DutiesAreTestedWhateverTheirFlags) {
  // The fixed part's MMKA is "N" and MMTN is "J", so DBTN alone follows at 541.
  const Rec r = v2_btrkv();
  const int b = kBlock;
  const std::vector<Case> cases = {
      {"SOFOPFL", with(r, b + 4, "X"), 6, kV2Date, {"DBTN030"}},
      {"SOFOPFL N and blank", with(with(r, b + 4, "N"), b + 36, " "), 6, kV2Date, {}},
      {"DATENTSO not numeric", with(r, b + 5, "2019010X"), 6, kV2Date, {"DBTN040"}},
      {"DATENTSO blank under flag N", with(with(r, b + 4, "N"), b + 5, "        "), 6, kV2Date, {"DBTN040"}},
      {"DATENTSO invalid", with(r, b + 5, "20190231"), 6, kV2Date, {"DBTN042"}},
      {"DATENTSO on the processing date", with(r, b + 5, "20190615"), 6, kV2Date, {}},
      {"DATENTSO one day later", with(r, b + 5, "20190616"), 6, kV2Date, {"DBTN044"}},
      {"GUELTSO not numeric", with(r, b + 13, "X"), 6, kV2Date, {"DBTN060"}},
      {"GUELTSO invalid", with(r, b + 13, "20191301"), 6, kV2Date, {"DBTN062"}},
      {"GUELTSO after the processing date passes", with(r, b + 13, "20201231"), 6, kV2Date, {}},
      {"BBNRENTSO check digit", with(r, b + 21, "12345678"), 6, kV2Date, {"DBTNv05"}},
      {"BBNRENTSO zeros", with(r, b + 21, "00000000"), 6, kV2Date, {"DBTNv05"}},
      {"BBNRENTSO refused and tail", with(r, b + 21, "123456780000000"), 6, kV2Date, {"DBTNv05", "DBTNv05"}},
      {"BBNRENTSO tail", with(r, b + 35, "X"), 6, kV2Date, {"DBTNv05"}},
      {"INSOLVUPFL", with(r, b + 36, "X"), 6, kV2Date, {"DBTN100"}},
      {"DATENTIU", with(r, b + 37, "X"), 6, kV2Date, {"DBTN120"}},
      {"DATENTIU invalid", with(r, b + 37, "20190001"), 6, kV2Date, {"DBTN122"}},
      {"DATENTIU later", with(r, b + 37, "20190616"), 6, kV2Date, {"DBTN124"}},
      {"GUELTIU", with(r, b + 45, "X"), 6, kV2Date, {"DBTN140"}},
      {"GUELTIU invalid", with(r, b + 45, "20190230"), 6, kV2Date, {"DBTN142"}},
      {"BBNRENTIU", with(r, b + 53, "1234567X"), 6, kV2Date, {"DBTNv10"}},
      {"U1PFL", with(r, b + 68, "X"), 6, kV2Date, {"DBTN180"}},
      {"DATENTU1", with(r, b + 69, "X"), 6, kV2Date, {"DBTN200"}},
      {"DATENTU1 invalid", with(r, b + 69, "20190132"), 6, kV2Date, {"DBTN202"}},
      {"DATENTU1 later", with(r, b + 69, "20200101"), 6, kV2Date, {"DBTN204"}},
      {"GUELTU1", with(r, b + 77, "X"), 6, kV2Date, {"DBTN220"}},
      {"GUELTU1 invalid", with(r, b + 77, "18491231"), 6, kV2Date, {"DBTN222"}},
      {"BBNRENTU1", with(r, b + 99, "X"), 6, kV2Date, {"DBTNv15"}},
      {"reserve", with(r, b + 100, "X"), 6, kV2Date, {"DBTN260"}},
      {"identifier elsewhere", with(r, b, "DBTX"), 6, kV2Date, {"DSBD932"}},
  };
  // The timestamp's date, 20190615, is the limit for decision dates. For example, 20190616 gives
  // DBTN044, while a later valid-from date such as 20201231 passes.
  run_cases(cases);
}

// In version 02, DBKA must come before DBTN.
TEST(DuaDsbdBlocks, BothBlocksOfVersion02InOrder) {
  // DBKA first, then DBTN, each with its own errors; a short last block ends
  // the walk with its own length error.
  const Rec both = dsbd_v2("BTRKV", "03", "J", "J");
  // Rec(both) copies the fixed part, so every record in this test starts from the same 541 bytes.
  // The expected 857 is 541 + 208 + 108.
  CheckResult r = check(Rec(both).append(dbka()).append(dbtn()), kV2Date);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, 857);
  // Each block reports its own error, and no error masks the other.
  r = check(Rec(both).append(with(dbka(), 4, "                ")).append(with(dbtn(), 4, "X")), kV2Date);
  EXPECT_EQ(r.codes, Codes({"DBKA040", "DBTN030"}));
  r = check(Rec(both).append(dbtn()).append(dbka()), kV2Date);
  // With the order swapped, only DSBD930 is expected. The walk stops at the first block, so the
  // valid DBTN behind it is never reported on.
  EXPECT_EQ(r.codes, Codes({"DSBD930"}));
  r = check(Rec(both).append(dbka()).append(dbtn().resize(100)), kV2Date);
  // The truncated DBTN gives only DBTN910 without the short flag, and the expected length stays at
  // the full 857 rather than the 849 bytes supplied.
  EXPECT_EQ(r.codes, Codes({"DBTN910"}));
  EXPECT_EQ(r.length, 857);
}

// Version 03 carries DBPA in DBKA's place, ahead of DBTN.
TEST(DuaDsbdBlocks, BothBlocksOfVersion03) {
  // GD "03" and both block marks are "J", so two blocks are expected.
  const Rec both = dsbd_v3("BTRKV", "20190701", "03", "     ", " ", "J", "J");
  CheckResult r = check(Rec(both).append(dbpa()).append(dbtn()), kV3Date);
  EXPECT_EQ(r.codes, Codes());
  // 857 again, because DBPA is as long as DBKA.
  EXPECT_EQ(r.length, 857);
  // Version 03 has no DBKA: its identifier where DBPA belongs ends the check.
  r = check(Rec(both).append(with(dbpa(), 0, "DBKA")).append(dbtn()), kV3Date);
  // The DBTN that follows is not reached, so no DBTN code can appear.
  EXPECT_EQ(r.codes, Codes({"DSBD930_DBPA"}));
}

// The block checks test their identifier themselves, and a wrong one ends
// the block's check; through the record the walk finds it first.
TEST(DuaDsbdBlocks, WrongIdentifierEndsTheBlock) {
  using Check = int (*)(CheckState&, const char*, int, const dua::DsbdContext&) noexcept;
  // Each row pairs a block check with a block that has a wrong identifier plus one other faulty
  // field, and the one code expected.
  const struct {
    Check check;
    Rec block;
    const char* code;
  } cases[] = {
      {dua::check_dua_dbka, dbka().put(0, "DBKX").put(4, "                "), "DBKA020"},
      {dua::check_dua_dbpa, dbpa().put(0, "DBPX").put(203, "X"), "DBPA020"},
      {dua::check_dua_dbtn, dbtn().put(0, "DBTX").put(4, "X"), "DBTN020"},
  };
  // Each block check is called directly, not through the record. A count of 1 shows the check
  // stops at the identifier: the blank name, KENNZLPA "X" and SOFOPFL "X" go unreported.
  for (const auto& c : cases) {
    // Only the date is set in the context; its other members keep their defaults.
    const CheckResult r = run_block_with(
        [&](CheckState& st) { return c.check(st, c.block.data(), c.block.size(), {.date = 20190715}); },
        dua::kMessages);
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(r.codes, Codes({c.code}));
  }
  // With RecordFlags 1 a block may be shortened down to its minimum.
  const CheckResult r = run_block_with(
      [](CheckState& st) { return dua::check_dua_dbtn(st, dbtn().data(), 84, {.date = 20190715}); },
      dua::kMessages, {.flags = TVR_FLAG_SHORT});
  // Even with TVR_FLAG_SHORT, 84 bytes is still refused with DBTN910. The 84 bytes end one byte
  // inside the third group's GUELTU1 date.
  EXPECT_EQ(r.count, 1);
  EXPECT_EQ(r.codes, Codes({"DBTN910"}));
}

}  // namespace
}  // namespace tvr::testkit::dua_dsbd

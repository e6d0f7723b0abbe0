// The ELENA person blocks called on their own, one field of a valid block
// changed at a time: DBNA and DBAN (the shared name and address checks with
// ELENA's codes and rules), DBGB (the birth data, by mode, nationality,
// SenderKind and date); then one table running the same name and address
// blocks through the DEUEV, EEL, ELENA and KSK checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "insured/dua/messages.h"
#include "insured/dua/person_blocks.h"
#include "insured/eel/dslw.h"
#include "insured/eel/messages.h"
#include "insured/eel/person_blocks.h"
#include "insured/elena/messages.h"
#include "insured/elena/mvds_records.h"
#include "insured/elena/person_blocks.h"
#include "insured/ksk/blocks.h"
#include "insured/ksk/messages.h"
#include "support/record_kit.h"

namespace tvr::testkit {
namespace {

using elena::kFromDsvv;
using elena::kFromMvds;

// What the record hands a person block: the mode, processing date,
// nationality key (-1: none), SenderKind; the RecordFlags and bytes remaining
// (-1: the block's size).
struct At {
  // The default mode is DSVV. The rules on a short family name, a blank GBNA and a blank GBOT
  // apply only here; the cases switch to kFromMvds to show that those rules then record nothing.
  int mode = kFromDsvv;
  // The processing date as a yyyymmdd number. The cases around the 20100701 and 20140601 switches
  // override it, and so do the ones that need 20160101 for the '+' rule.
  int date = 20110315;
  // The key 0 means the block is checked for nationality 000. That is what brings in the rule on a
  // full birth date (DBGB102) and the one on the birthplace "deutschland". The value -1 is passed
  // on as a null pointer, meaning no nationality is given.
  int nationality = 0;
  int kind = kAgenr;
  // With 0, a block shorter than its full size is refused (DBAN910). With TVR_FLAG_SHORT, the
  // missing trailing fields are read as blanks.
  int flags = 0;
  // Any value of 0 or more replaces the block's size. For example, 124 on a 125-byte DBNA cuts off
  // byte 124.
  int remaining = -1;
};

// The three ELENA person blocks that take a shared context. Each one is dispatched in run() with
// its own argument list.
enum class Block { dbna, dbgb, dban };

// Runs one block's check on a fresh CheckState against ELENA's message table. It returns the codes
// in the order the check recorded them.
Codes run(Block which, const Rec& block, const At& at = {}) {
  // A negative remaining stands for the whole block. A smaller count, together with
  // TVR_FLAG_SHORT, imitates a record that ends inside the block.
  const int remaining = at.remaining >= 0 ? at.remaining : block.size();
  return run_block_with(
             [&](CheckState& st) {
               switch (which) {
                 // DBNA receives the mode and date but no SenderKind, so sender-dependent rules
                 // cannot apply to it.
                 case Block::dbna: return elena::check_elena_dbna(st, block.data(), remaining, at.mode, at.date);
                 case Block::dbgb:
                   // DBGB receives the nationality as a pointer (null for -1), the literal 0 as
                   // its sixth argument, then the mode and SenderKind. Only this call sees all of
                   // the At fields.
                   return elena::check_elena_dbgb(st, block.data(), remaining, at.date,
                                                  at.nationality < 0 ? nullptr : &at.nationality, 0, at.mode,
                                                  at.kind);
                 // DBAN receives only the bytes and the date. This is why LDKZ OFW passes here
                 // from any sender.
                 case Block::dban: return elena::check_elena_dban(st, block.data(), remaining, at.date);
               }
               return 0;
             },
             elena::kMessages, BlockOptions{.flags = at.flags})
      .codes;
}

// One field of a valid block set to a value (the field blanked first).
struct FieldCase {
  const char* what;
  int offset;
  // The field's width is blanked before the value is written. A shorter value therefore leaves
  // blanks behind it, and an empty value leaves the whole field blank.
  int width;
  const char* value;
  // The expected codes, in the order the check records them; an empty list means a valid block.
  Codes expected;
  // Defaults to an employer's DSVV on 20110315 with nationality 000 and the block's full size.
  At at{};
};

// Each case starts from its own copy of the valid block, so a case never sees another case's
// change.
void expect_fields(Block which, const Rec& valid, const std::vector<FieldCase>& cases) {
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.what);
    // For example, offset 4, width 30 and "Clausen" blank bytes 4 to 33, then write C to n into
    // bytes 4 to 10.
    EXPECT_EQ(run(which, Rec(valid).fill(c.offset, c.width, ' ').put(c.offset, c.value), c.at), c.expected);
  }
}

// ---- DBNA -----------------------------------------------------------------------------------

TEST(ElenaDbna, FieldsMapToElenasCodes) {
  // The DBNA layout used here: FMNA at 4 (30 bytes), VONA at 34 (30), VOSA at 64 (20), NAZU at 84
  // (20), TITEL at 104 (20) and RESERVE at byte 124. The '+' cases pass only with a date of
  // 20160101.
  expect_fields(Block::dbna, elena_dbna(),
                {
                    {"valid", 4, 7, "Clausen", {}},
                    {"FMNA blank", 4, 30, "", {"DBNA005"}},
                    {"FMNA doubled special", 4, 30, "Cla--usen", {"DBNA010"}},
                    {"FMNA digits not after a blank", 4, 30, "1Clausen", {"DBNA018"}},
                    {"FMNA bad first", 4, 30, "-Clausen", {"DBNA020"}},
                    {"FMNA bad last", 4, 30, "Clausen-", {"DBNA022"}},
                    {"FMNA '+' among others passes", 4, 30, "Clau+sen", {}, {.date = 20160101}},
                    {"VONA blank", 34, 30, "", {"DBNA028"}},
                    {"VONA bad first", 34, 30, "-Carl", {"DBNA036"}},
                    {"VONA a placeholder", 34, 30, "Herr", {"DBNA035"}},
                    {"VONA '+' among others passes", 34, 30, "Ca+rl", {}, {.date = 20160101}},
                    {"VOSA not listed", 64, 20, "Vonne", {"DBNA050"}},
                    {"VOSA bad character", 64, 20, "v1n", {"DBNA050"}},
                    {"NAZU not listed", 84, 20, "Kaiser", {"DBNA070"}},
                    {"TITEL bad character", 104, 20, "1Dr.", {"DBNA084"}},
                    {"TITEL bad first", 104, 20, "-Dr.", {"DBNA086"}},
                    {"RESERVE", 124, 1, "X", {"DBNA900"}},
                });
}

// DBNA007 needs all three conditions: DSVV mode, a date before 20140601, and a one-character
// family name.
TEST(ElenaDbna, ShortFamilyNameInDsvvBefore20140601) {
  // The seven characters X and six blanks overwrite FMNA's seven-letter valid name, leaving the
  // single letter X.
  const Rec x = with(elena_dbna(), 4, "X      ");
  EXPECT_EQ(run(Block::dbna, x, {.date = 20140531}), Codes({"DBNA007"}));
  EXPECT_EQ(run(Block::dbna, x, {.date = 20140601}), Codes());
  // The same name in MVDS mode on the same date records nothing.
  EXPECT_EQ(run(Block::dbna, x, {.mode = kFromMvds, .date = 20140531}), Codes());
  // Only after a result that FMNA's codes leave unanswered: a blank name has
  // its own code.
  EXPECT_EQ(run(Block::dbna, with(x, 4, " "), {.date = 20140531}), Codes({"DBNA005"}));
  // A leading '-' records its own code (DBNA020), and the short-name rule adds nothing after it.
  EXPECT_EQ(run(Block::dbna, with(x, 4, "-"), {.date = 20140531}), Codes({"DBNA020"}));
}

// The RESERVE at byte 124 is checked only when the remaining count reaches it.
TEST(ElenaDbna, ReserveOnlyWhenTheBlockHoldsIt) {
  const Rec reserve = with(elena_dbna(), 124, "X");
  // With 124 bytes remaining and the shortened flag, byte 124 lies outside the block and reads as
  // blank, so the X written there is never seen.
  EXPECT_EQ(run(Block::dbna, reserve, {.flags = TVR_FLAG_SHORT, .remaining = 124}), Codes());
  // With 125 bytes remaining, the X at byte 124 is inside the block and is refused.
  EXPECT_EQ(run(Block::dbna, reserve, {.flags = TVR_FLAG_SHORT, .remaining = 125}), Codes({"DBNA900"}));
}

// ---- DBGB -----------------------------------------------------------------------------------

TEST(ElenaDbgb, FieldsMapToElenasCodes) {
  // The DBGB layout: GBNA at 4 (30), GBVOSA at 34 (20), GBNAZU at 54 (20), GBDT at 74 (8),
  // GESCHLECHT at 82 (1) and GBOT at 83 (34). The age limit is 150 years: 18610315 passes on
  // 20110315, while one day earlier is refused.
  expect_fields(Block::dbgb, elena_dbgb(),
                {
                    {"valid", 83, 34, "Hamburg", {}},
                    {"GBNA doubled special", 4, 30, "Cla--usen", {"DBGB010"}},
                    {"GBNA bad first", 4, 30, "-Clausen", {"DBGB020"}},
                    {"GBNA blank in DSVV", 4, 30, "", {"DBGB007"}},
                    {"GBNA blank in MVDS", 4, 30, "", {}, {.mode = kFromMvds}},
                    {"GBNA short in DSVV", 4, 30, "X", {"DBGB007"}},
                    {"GBNA short at any date", 4, 30, "X", {"DBGB007"}, {.date = 20160101}},
                    {"GBVOSA not listed", 34, 20, "Vonne", {"DBGB050"}},
                    {"GBNAZU bad character", 54, 20, "Graf1", {"DBGB070"}},
                    {"GBDT not digits", 74, 8, "1949071X", {"DBGB100"}},
                    {"GBDT no date", 74, 8, "19490231", {"DBGB104"}},
                    {"GBDT after the processing date", 74, 8, "20110316", {"DBGB107"}},
                    {"GBDT 150 years back", 74, 8, "18610314", {"DBGB106"}},
                    {"GBDT 150 years back to the day", 74, 8, "18610315", {}},
                    {"GBDT day 00 from ZSENR", 74, 8, "19490700", {}, {.kind = 53}},
                    {"GESCHLECHT", 82, 1, "X", {"DBGB120"}},
                    {"GBOT blank in DSVV", 83, 34, "", {"DBGB125"}},
                    {"GBOT blank in MVDS", 83, 34, "", {}, {.mode = kFromMvds}},
                    {"GBOT doubled special", 83, 34, "Ham--burg", {"DBGB130"}},
                    {"GBOT bad first", 83, 34, "-Hamburg", {"DBGB136"}},
                });
}

// A birth date whose day or month is 00 is refused with DBGB102. Whether that happens depends on
// the nationality, the SenderKind and the processing date.
TEST(ElenaDbgb, GermansBirthDateInFullBySenderKindAndDate) {
  const Rec no_day = with(elena_dbgb(), 74, "19800700");
  const Rec no_month = with(elena_dbgb(), 74, "19800000");
  // An employer's DSVV (AGENR) at any date, every sender before 20100701.
  EXPECT_EQ(run(Block::dbgb, no_day), Codes({"DBGB102"}));
  EXPECT_EQ(run(Block::dbgb, no_month), Codes({"DBGB102"}));
  // ZSENR (kind 53) may leave out the month on 20110315.
  EXPECT_EQ(run(Block::dbgb, no_month, {.kind = 53}), Codes());
  EXPECT_EQ(run(Block::dbgb, no_month, {.date = 20100630, .kind = 53}), Codes({"DBGB102"}));
  // One day later than the refused case above, from 20100701 on, ZSENR's missing month passes.
  EXPECT_EQ(run(Block::dbgb, no_month, {.date = 20100701, .kind = 53}), Codes());
  // Only for a given nationality 000.
  EXPECT_EQ(run(Block::dbgb, no_month, {.nationality = 123}), Codes());
  // In MVDS mode with no nationality given, the rule does not apply either.
  EXPECT_EQ(run(Block::dbgb, no_month, {.mode = kFromMvds, .nationality = -1}), Codes());
}

// The birthplace written as "deutschland" in lower case is refused only when nationality 000 is
// given.
TEST(ElenaDbgb, BirthplaceDeutschlandByNationality) {
  const Rec deutschland = with(elena_dbgb(), 83, "deutschland");
  // Only the fact that some code is recorded is asserted, not which code.
  EXPECT_NE(run(Block::dbgb, deutschland), Codes());
  // With no nationality, the same birthplace passes even in DSVV mode.
  EXPECT_EQ(run(Block::dbgb, deutschland, {.nationality = -1}), Codes());
  EXPECT_EQ(run(Block::dbgb, deutschland, {.mode = kFromMvds, .nationality = -1}), Codes());
}

// ---- DBAN -----------------------------------------------------------------------------------

TEST(ElenaDban, FieldsMapToElenasCodes) {
  // The DBAN layout: LDKZ at 4 (3), PLZ at 7 (10), ORT at 17 (34), STRASSE at 51 (33), NR at 84
  // (9) and ADRZU at 93 (40). ELENA accepts SUD and OFW, which the other procedures refuse.
  expect_fields(Block::dban, elena_dban(),
                {
                    {"valid", 7, 10, "01234", {}},
                    {"LDKZ unlisted", 4, 3, "XYZ", {"DBAN012"}},
                    {"LDKZ YU", 4, 3, "YU", {"DBAN013"}},
                    {"LDKZ SCG", 4, 3, "SCG", {"DBAN013"}},
                    {"LDKZ SUD is no former state", 4, 3, "SUD", {}, {.date = 20130101}},
                    {"LDKZ OFW from any sender", 4, 3, "OFW", {}},
                    {"PLZ of four digits", 7, 10, "1011", {"DBAN020"}},
                    {"ORT blank", 17, 34, "", {"DBAN118"}},
                    {"ORT doubled special", 17, 34, "Ber--lin", {"DBAN120"}},
                    {"STRASSE one small letter", 51, 33, "a", {"DBAN158"}},
                    {"NR doubled special", 84, 9, "1--2", {"DBAN170"}},
                    {"ADRZU doubled special", 93, 40, "Hof--haus", {"DBAN180"}},
                    {"ADRZU at any date", 93, 40, "Hof--haus", {"DBAN180"}, {.date = 20160101}},
                });
}

// A 50-byte DBAN ends inside STRASSE. The shortened flag decides whether that is accepted or
// refused.
TEST(ElenaDban, ShortenedBlockAndIdentifier) {
  // 50 bytes with RecordFlags 1: STRASSE, NR and ADRZU read as blanks.
  EXPECT_EQ(run(Block::dban, Rec(elena_dban()).resize(50), {.flags = TVR_FLAG_SHORT}), Codes());
  // Without TVR_FLAG_SHORT, the 50 bytes are refused as a whole.
  EXPECT_EQ(run(Block::dban, Rec(elena_dban()).resize(50)), Codes({"DBAN910"}));
  // In ELENA a wrong identifier ends the block: the unlisted LDKZ adds no DBAN012 after DBAN001.
  // KSK's DBAN records both codes.
  EXPECT_EQ(run(Block::dban, with(elena_dban(), 0, "DBAX").put(4, "XYZ")), Codes({"DBAN001"}));
}

// ---- the same blocks through DEUEV, EEL, ELENA and KSK -----------------------------------------

struct Across {
  const char* what;
  // True selects the DBAN check of each procedure; false selects the DBNA check.
  bool address;  // DBAN, else DBNA
  int offset;
  int width;
  const char* value;
  // The codes expected from each procedure's check of the same changed block, in recorded order.
  Codes deuev, eel, elena, ksk;
};

// Each procedure's valid block with one field changed, checked by an employer
// (KSK: the fund) on 20160101.
TEST(PersonBlocksAcrossProcedures, WhereTheCodesDiffer) {
  // This date lies after the 20140601 switch, so the short-name rule is off in every procedure and
  // the '+' rule is in force.
  constexpr int kDate = 20160101;
  const std::vector<Across> cases = {
      {"valid", false, 4, 7, "Clausen", {}, {}, {}, {}},
      {"FMNA '+' among others", false, 4, 30, "Clau+sen", {"DBNA021"}, {"DBNA021"}, {}, {"DBNA021"}},
      {"VOSA bad character", false, 64, 20, "v1n", {"DBNA044"}, {"DBNA044"}, {"DBNA050"}, {"DBNA044"}},
      {"byte 124", false, 124, 1, "X", {"DBNA090"}, {"DBNA090"}, {"DBNA900"}, {"DBNA090"}},
      {"byte 124 M", false, 124, 1, "M", {"DBNA092"}, {"DBNA090"}, {"DBNA900"}, {}},
      {"VONA bad first", false, 34, 30, "-Carl", {"DBNA036"}, {"DBNA036"}, {"DBNA036"}, {"DBNA036"}},
      {"VONA '+' alone", false, 34, 30, "+", {}, {}, {}, {"DBNA039"}},
      {"LDKZ SUD", true, 4, 3, "SUD", {"DBAN013"}, {"DBAN013"}, {}, {"DBAN013"}},
      {"LDKZ OFW", true, 4, 3, "OFW", {"DBAN014"}, {"DBAN014"}, {}, {"DBAN014"}},
      {"STRASSE a", true, 51, 33, "a", {"DBAN158"}, {"DBAN158"}, {"DBAN158"}, {"DBAN158", "DBAN158"}},
      {"ADRZU after 20140601", true, 93, 40, "Hof--haus", {}, {}, {"DBAN180"}, {"DBAN180"}},
  };
  for (const Across& c : cases) {
    SCOPED_TRACE(c.what);
    // Blanks the case's field and writes the value, as expect_fields does. The block is taken by
    // value, so every call starts from an unchanged copy.
    const auto changed = [&](Rec block) { return block.fill(c.offset, c.width, ' ').put(c.offset, c.value); };
    // All four procedures start from ELENA's valid DBNA, with Carl written over the start of VONA.
    const Rec dbna = Rec(elena_dbna()).put(34, "Carl");

    dua::PersonContext deuev;
    // The sender kinds differ per procedure: 3 here, 1 for EEL, kAgele for ELENA and 65 for KSK.
    // Each one stands for that procedure's employer or fund.
    deuev.sender_kind = 3;  // DEUEV's employer
    deuev.date = kDate;
    deuev.version = 3;
    const Rec deuev_block = changed(c.address ? elena_dban() : dbna);
    const CheckResult d = c.address ? run_block(dua::check_dua_dban, deuev_block,
                                                static_cast<const dua::PersonContext&>(deuev), dua::kMessages)
                                    : run_block(dua::check_dua_dbna, deuev_block, deuev, dua::kMessages);
    EXPECT_EQ(d.codes, c.deuev);

    eel::DslwContext e;
    e.sender_kind = 1;  // EEL's employer
    e.date = kDate;
    e.version = 9;
    e.charset = 1;
    // The ternary picks between EEL's two block checks. This compiles only because both have the
    // same function type.
    const CheckResult l = run_block(c.address ? eel::check_eel_dban : eel::check_eel_dbna,
                                    changed(c.address ? elena_dban() : dbna), e, eel::kMessages);
    EXPECT_EQ(l.codes, c.eel);

    // ELENA runs through the local run() in DSVV mode, with kAgele as the SenderKind.
    EXPECT_EQ(run(c.address ? Block::dban : Block::dbna, changed(c.address ? elena_dban() : dbna),
                  {.date = kDate, .kind = kAgele}),
              c.elena);

    const Rec ksk_block = changed(c.address ? elena_dban() : dbna);
    EXPECT_EQ(run_block_with(
                  [&](CheckState& st) {
                    // KSK gets the block's full size, SenderKind 65 and the date. KSK's short-name
                    // rule is for SenderKind 6 only, so it cannot apply here.
                    return c.address ? ksk::check_ksk_dban(st, ksk_block.data(), ksk_block.size(), 65, kDate)
                                     : ksk::check_ksk_dbna(st, ksk_block.data(), ksk_block.size(), 65, kDate);
                  },
                  ksk::kMessages)
                  .codes,
              c.ksk);
  }
}

}  // namespace
}  // namespace tvr::testkit

// The DSRA's blocks on their own: DBRA (the decision, by version and
// ABGABEGRUND), DBAP (the insurer's contact person) and the name block DBNA
// as the answer hands it its SenderKind and processing date.
#include <gtest/gtest.h>

#include <string>

#include "employer/aag/dsra.h"
#include "employer/aag/dsra_records.h"
#include "employer/aag/messages.h"
#include "support/case_table.h"
#include "support/record_kit.h"

namespace tvr::testkit {
namespace {

using aag::DsraContext;

// Builds the answer context a block check reads: the DSRA version and ABGABEGRUND the block is
// judged against, SenderKind 58, and the processing date as a yyyymmdd number. The default
// 20170215 is the day of kAagDate; only the 2018 tests pass another date.
DsraContext answer(int version, int abgabegrund, int date = 20170215) {
  DsraContext c;
  c.version = version;
  c.abgabegrund = abgabegrund;
  c.blocks.sender_kind = 58;
  c.blocks.date = date;
  return c;
}

// Runs check_aag_dbra on one block with the AAG message table and keeps only the codes. The
// context is taken by value, so each case works on its own copy.
Codes dbra_codes(const Rec& block, DsraContext c, BlockOptions o = {}) {
  return run_block(aag::check_aag_dbra, block, c, aag::kMessages, o).codes;
}

// ---- DBRA ------------------------------------------------------------------------------

// A version-01 decision: no fields behind GRUND-DER-ABWEICHUNG.
Rec dbra_v01(const char* grund = "13") { return Rec(aag_dbra().at(0, 40)).put(38, grund).resize(140); }

// Version 02 is checked with ABGABEGRUND 1. The version-01 block, cut to 140 bytes with ground 13,
// is checked with ABGABEGRUND 2, a pairing GroundsAgainstAbgabegrund also accepts.
TEST(AagDbra, ValidBlocksOfBothVersions) {
  EXPECT_EQ(dbra_codes(aag_dbra(), answer(2, 1)), Codes());
  EXPECT_EQ(dbra_codes(dbra_v01(), answer(1, 2)), Codes());
}

// Each case changes one field of the valid version-02 block and lists the codes in the order the
// check emits them. A second code shows that a later cross-field rule still runs after a field
// error: a wrong KENNUNG goes on to DBRA030, and a claimed amount of 0 also breaks
// granted-as-claimed (DBRA064).
TEST(AagDbra, FieldRulesInOrder) {
  const Rec b = aag_dbra();
  const struct {
    const char* what;
    Rec block;
    int version;
    int abgabegrund;
    Codes codes;
  } cases[] = {
      {"KENNUNG goes on", with(b, 0, "DBRX").put(4, "X"), 2, 1, {"DBRA001", "DBRA030"}},
      {"EZEIT-VOM not numeric", with(b, 4, "2017010X"), 2, 1, {"DBRA030"}},
      {"EZEIT-VOM", with(b, 4, "20170132"), 2, 1, {"DBRA031"}},
      {"EZEIT-BIS not numeric", with(b, 12, "        "), 2, 1, {"DBRA040"}},
      {"EZEIT-BIS", with(b, 12, "20170229"), 2, 1, {"DBRA041"}},
      {"EZEIT-BIS before EZEIT-VOM", with(b, 12, "20170101"), 2, 1, {"DBRA042"}},
      {"amount claimed not numeric", with(b, 20, "00012345X"), 2, 1, {"DBRA050"}},
      {"amount claimed 0", with(b, 20, "000000000"), 2, 1, {"DBRA052", "DBRA064"}},
      {"amount granted not numeric", with(b, 29, "         "), 2, 1, {"DBRA060"}},
      {"amount granted 0 in version 01", with(dbra_v01(), 29, "000000000"), 1, 2, {"DBRA062"}},
      {"ground not numeric", with(b, 38, "0X"), 2, 1, {"DBRA070", "DBRA082"}},
      {"ground 33 in version 02", with(b, 38, "33").put(40, "2"), 2, 1, {"DBRA072"}},
      {"ground 00 in version 01", dbra_v01("00"), 1, 1, {"DBRA072"}},
      {"ground 15 in version 01", dbra_v01("15"), 1, 1, {"DBRA072"}},
      {"KENNZ-FESTSTELLUNG not numeric", with(b, 40, "X"), 2, 1, {"DBRA100"}},
      {"KENNZ-FESTSTELLUNG 4", with(b, 40, "4"), 2, 1, {"DBRA102"}},
      {"granted as claimed, but another amount", with(b, 29, "000100000"), 2, 1, {"DBRA064"}},
      {"granted as claimed, but with a ground", with(b, 38, "01"), 2, 1, {"DBRA082"}},
      {"refused, but an amount", with(b, 40, "3"), 2, 1, {"DBRA066"}},
      {"refused", with(b, 40, "3").put(29, "000000000"), 2, 1, {}},
      {"deviating begin not numeric", with(b, 41, "2017010X"), 2, 1, {"DBRA110"}},
      {"deviating begin", with(b, 41, "20170132"), 2, 1, {"DBRA112"}},
      {"deviating begin given", with(b, 41, "20170103"), 2, 1, {}},
      {"deviating end not numeric", with(b, 49, "        "), 2, 1, {"DBRA120"}},
      {"deviating end", with(b, 49, "20171301"), 2, 1, {"DBRA122"}},
  };
  // SCOPED_TRACE tags any failing expectation with the case's name.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(dbra_codes(c.block, answer(c.version, c.abgabegrund)), c.codes);
  }
}

// The grounds of deviation against the claim's ABGABEGRUND, by version.
TEST(AagDbra, GroundsAgainstAbgabegrund) {
  const struct {
    int version;
    const char* grund;
    int abgabegrund;
    Codes codes;
  } cases[] = {
      {2, "01", 1, {}},        {2, "01", 2, {"DBRA074"}}, {2, "28", 3, {"DBRA074"}}, {2, "05", 2, {}},
      {2, "12", 3, {"DBRA078"}}, {2, "09", 3, {}},        {2, "24", 1, {"DBRA076"}}, {2, "19", 2, {}},
      {2, "19", 1, {"DBRA080"}}, {2, "32", 3, {"DBRA080"}}, {2, "02", 3, {}},        {2, "19", 0, {"DBRA080"}},
      {1, "08", 1, {}},        {1, "08", 3, {"DBRA074"}}, {1, "10", 1, {"DBRA076"}}, {1, "11", 3, {"DBRA078"}},
      {1, "13", 2, {}},        {1, "14", 1, {}},
      // Version 01 does not tie a ground to an ABGABEGRUND that was refused.
      {1, "08", 0, {}},
  };
  // The trace names version, ground and ABGABEGRUND, for example "2 12 3", since the cases carry
  // no label.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.version) + " " + c.grund + " " + std::to_string(c.abgabegrund));
    // Version 02 with KENNZ-FESTSTELLUNG 2: a ground without the rules of 1.
    const Rec block = c.version == 2 ? with(aag_dbra(), 38, c.grund).put(40, "2") : dbra_v01(c.grund);
    EXPECT_EQ(dbra_codes(block, answer(c.version, c.abgabegrund)), c.codes);
  }
}

// KENNZ-FESTSTELLUNG 2: from 20180101 the amount granted must differ from the
// amount claimed.
TEST(AagDbra, DeviatingAmountFrom2018) {
  // The valid block claims and grants 000123450. With KENNZ-FESTSTELLUNG 2 that passes on
  // 20171231, raises DBRA068 on 20180101, and passes again once the granted amount is 000100000.
  const Rec b = with(aag_dbra(), 40, "2");
  EXPECT_EQ(dbra_codes(b, answer(2, 1, 20171231)), Codes());
  EXPECT_EQ(dbra_codes(b, answer(2, 1, 20180101)), Codes({"DBRA068"}));
  EXPECT_EQ(dbra_codes(with(b, 29, "000100000"), answer(2, 1, 20180101)), Codes());
}

// The full width is 140 bytes, and 139 bytes without a flag is a length error. With
// TVR_FLAG_SHORT, 40 bytes still hold the ground at 38-39. Version 01 then reads ground "00" and
// refuses it (DBRA072). Version 02 reads bytes 40 on as blanks, which raises DBRA100, DBRA110 and
// DBRA120. At 39 bytes the ground itself is cut, giving DBRA910.
TEST(AagDbra, LengthRules) {
  EXPECT_EQ(dbra_codes(aag_dbra().resize(139), answer(2, 1)), Codes({"DBRA910"}));
  EXPECT_EQ(dbra_codes(aag_dbra().resize(40), answer(1, 1), BlockOptions{.flags = TVR_FLAG_SHORT}),
            Codes({"DBRA072"}));
  // A shortened block reads its version-02 fields as blanks.
  EXPECT_EQ(dbra_codes(aag_dbra().resize(40), answer(2, 1), BlockOptions{.flags = TVR_FLAG_SHORT}),
            Codes({"DBRA100", "DBRA110", "DBRA120"}));
  EXPECT_EQ(dbra_codes(aag_dbra().resize(39), answer(2, 1), BlockOptions{.flags = TVR_FLAG_SHORT}),
            Codes({"DBRA910"}));
}

// ---- DBAP ------------------------------------------------------------------------------

Codes dbap_codes(const Rec& block, BlockOptions o = {}) {
  // DBAP is always checked against a version-02 answer with ABGABEGRUND 1; these cases do not vary
  // the context.
  DsraContext c = answer(2, 1);
  return run_block(aag::check_aag_dbap, block, c, aag::kMessages, o).codes;
}

// A blank e-mail address and salutation S both pass. A wrong KENNUNG stops the check at DBAP010,
// so the bad salutation written at byte 4 in the same case yields nothing.
TEST(AagDbap, FieldRulesInOrder) {
  const Rec b = aag_dbap();
  const struct {
    const char* what;
    Rec block;
    Codes codes;
  } cases[] = {
      {"valid", b, {}},
      {"salutation S", with(b, 4, "S"), {}},
      {"e-mail blank", with(b, 75, std::string(70, ' ')), {}},
      {"KENNUNG ends the check", with(b, 0, "DBAX").put(4, "X"), {"DBAP010"}},
      {"ANREDE", with(b, 4, "F"), {"DBAP020"}},
      {"NAME", with(b, 5, std::string(30, ' ')), {"DBAP030"}},
      {"TELEFON", with(b, 35, std::string(20, ' ')), {"DBAP040"}},
      {"e-mail without its at sign", with(b, 75, "erstattung.kasse-muster.de"), {"DBAP054"}},
      {"insurer's name", with(b, 145, std::string(30, ' ')), {"DBAP060"}},
      {"insurer's postcode", with(b, 235, std::string(10, ' ')), {"DBAP070"}},
      {"insurer's place", with(b, 245, std::string(34, ' ')), {"DBAP080"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(dbap_codes(c.block), c.codes);
  }
}

// Full width is 321 bytes. Cut to 5 bytes with TVR_FLAG_SHORT, only KENNUNG and salutation remain,
// and every later mandatory field reads as blank. The e-mail address is not among the codes
// because a blank one is allowed.
TEST(AagDbap, LengthRules) {
  EXPECT_EQ(dbap_codes(aag_dbap().resize(320)), Codes({"DBAP910"}));
  EXPECT_EQ(dbap_codes(aag_dbap().resize(5), BlockOptions{.flags = TVR_FLAG_SHORT}),
            Codes({"DBAP030", "DBAP040", "DBAP060", "DBAP070", "DBAP080"}));
  EXPECT_EQ(dbap_codes(aag_dbap().resize(4), BlockOptions{.flags = TVR_FLAG_SHORT}), Codes({"DBAP910"}));
}

}  // namespace
}  // namespace tvr::testkit

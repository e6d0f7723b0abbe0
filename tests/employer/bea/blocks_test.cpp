// The blocks behind a DSBE, each checked on its own: DBMI (names and birth
// date), DBHB (the sign by MELDEVORGANG) and DBBF (the entry count).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "employer/bea/bea.h"
#include "employer/bea/dsbe_records.h"
#include "support/record_kit.h"

namespace tvr::testkit {
namespace {

// Runs check_bea_dbmi on the block through run_block_with with bea::kMessages. A negative
// `remaining`, the default, passes the block's full size. A value of 0 or more passes only that
// many bytes, so ShortBlock can hand over 152 of the 153 bytes that bea_dbmi() builds.
CheckResult dbmi(const Rec& block, int date, int remaining = -1) {
  return run_block_with(
      [&](CheckState& st) { return bea::check_bea_dbmi(st, block.data(), remaining < 0 ? block.size() : remaining, date); },
      bea::kMessages);
}

// Each row changes one field of the valid bea_dbmi() block at its offset and expects exactly these
// codes, in this order. The offsets are KENNUNG 0, KENNUNG-AN 4–23, FAMILIENNAME 24–53, VORNAME
// 54–83, VORSATZWORT 84, NAMENSZUSATZ 104, TITEL 124 and GESCHLECHT 144. The plus rows use
// 20150601. On that date a plus inside FAMILIENNAME gives DBMI021, and a lone plus in both names
// gives DBMI039, while a lone plus in FAMILIENNAME alone is accepted.
TEST(BeaDbmi, FieldRulesInOrder) {
  const struct {
    const char* what;
    Rec block;
    int date;
    Codes codes;
  } cases[] = {
      {"valid", bea_dbmi(), 20170615, {}},
      {"KENNUNG", bea_dbmi().put(0, "DBMX"), 20170615, {"DBMI001"}},
      {"KENNUNG-AN", bea_dbmi().fill(4, 20, ' '), 20170615, {"DBMI004"}},
      {"FAMILIENNAME blank", bea_dbmi().fill(24, 30, ' '), 20170615, {"DBMI005"}},
      {"FAMILIENNAME doubled special", bea_dbmi().put(24, "Muster--mann"), 20170615, {"DBMI010"}},
      {"FAMILIENNAME first character", bea_dbmi().put(24, "-Mustermann"), 20170615, {"DBMI020"}},
      {"FAMILIENNAME with a plus", bea_dbmi().put(24, "Muster+"), 20150601, {"DBMI021"}},
      {"FAMILIENNAME and VORNAME a lone plus", bea_dbmi().put(24, "+         ").put(54, "+    "), 20150601,
       {"DBMI039"}},
      {"FAMILIENNAME a lone plus", bea_dbmi().put(24, "+         "), 20150601, {}},
      {"VORNAME blank", bea_dbmi().fill(54, 30, ' '), 20170615, {"DBMI028"}},
      {"VORNAME doubled special", bea_dbmi().put(54, "Er--ika"), 20170615, {"DBMI030"}},
      {"VORNAME first character", bea_dbmi().put(54, "-Erika"), 20170615, {"DBMI036"}},
      {"VORSATZWORT", bea_dbmi().put(84, "xyz"), 20170615, {"DBMI050"}},
      {"NAMENSZUSATZ", bea_dbmi().put(104, "xyz"), 20170615, {"DBMI070"}},
      {"TITEL doubled special", bea_dbmi().put(124, "Dr..med"), 20170615, {"DBMI080"}},
      {"GESCHLECHT", bea_dbmi().put(144, "X"), 20170615, {"DBMI120"}},
  };
  for (const auto& c : cases) {
    // Labels any failure with the row's name, so a mismatch in the loop points at its case.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(dbmi(c.block, c.date).codes, c.codes);
  }
}

// GEBURTSDATUM: a day of 0 (and then a month of 0) stands for a date known
// in part; a month "00" needs a year from 1850.
TEST(BeaDbmi, BirthDate) {
  // The date is put over the 8 bytes at 145. The age bound is traced from the last two rows:
  // against 20170615, 18670615 (150 years back) passes and 18670614 gives DBMI106. 20170616 lies
  // after the processing date and gives DBMI107, while the same day passes. A year of 1840 gives
  // DBMI104 with month 00 and DBMI102 with a full date.
  const struct {
    const char* date;
    int processing;
    Codes codes;
  } cases[] = {
      {"19650000", 20170615, {}},
      {"19650400", 20170615, {}},
      {"19650015", 20170615, {}},
      {"19651300", 20170615, {"DBMI102"}},
      {"19650230", 20170615, {"DBMI102"}},
      {"18400000", 20170615, {"DBMI104"}},
      {"18400101", 20170615, {"DBMI102"}},
      {"1965041X", 20170615, {"DBMI100"}},
      {"20170616", 20170615, {"DBMI107"}},
      {"20170615", 20170615, {}},
      {"18670614", 20170615, {"DBMI106"}},
      {"18670615", 20170615, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    EXPECT_EQ(dbmi(bea_dbmi().put(145, c.date), c.processing).codes, c.codes);
  }
}

// A short block is its length error alone.
TEST(BeaDbmi, ShortBlock) {
  // Hands 152 of the 153 bytes. Although KENNUNG is "XXXX", no DBMI001 appears, so the length test
  // stops the block before any field is checked, and count stays 1.
  const CheckResult r = dbmi(bea_dbmi().put(0, "XXXX"), 20170615, 152);
  EXPECT_EQ(r.codes, Codes({"DBMI910"}));
  EXPECT_EQ(r.count, 1);
}

// The sign is at byte 4 and the amount at 5–12. A blank sign passes, and '-' passes only with
// MELDEVORGANG 'K'. A wrong KENNUNG and a non-digit amount byte at 12 are both reported. The
// 12-byte block, one short of 13, hides its '*' sign behind DBHB910.
TEST(BeaDbhb, SignByMeldevorgang) {
  const struct {
    const char* what;
    Rec block;
    char meldevorgang;
    Codes codes;
  } cases[] = {
      {"valid", bea_dbhb(), 'G', {}},
      {"blank sign", bea_dbhb().put(4, " "), 'G', {}},
      {"minus with K", bea_dbhb().put(4, "-"), 'K', {}},
      {"minus with G", bea_dbhb().put(4, "-"), 'G', {"DBHB012"}},
      {"another sign", bea_dbhb().put(4, "*"), 'K', {"DBHB010"}},
      {"KENNUNG and amount", bea_dbhb().put(0, "DBHX").put(12, "X"), 'G', {"DBHB001", "DBHB020"}},
      {"12 bytes", bea_dbhb().resize(12).put(4, "*"), 'G', {"DBHB910"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // MELDEVORGANG comes from the row, because the sign rule depends on it.
    const CheckResult r = run_block_with(
        [&](CheckState& st) { return bea::check_bea_dbhb(st, c.block.data(), c.block.size(), c.meldevorgang); },
        bea::kMessages);
    EXPECT_EQ(r.codes, c.codes);
  }
}

// The entry count is written after the length test: 0 for a refused ANBF or
// KENNUNG, nothing for a short block.
TEST(BeaDbbf, CountAfterTheLengthTest) {
  // A DBBF is 92 bytes here, with the digit ANBF at byte 4. The count is written through the last
  // pointer; the rows show 0 for a refused ANBF or KENNUNG and the digit's value otherwise.
  const struct {
    const char* what;
    Rec block;
    Codes codes;
    int count;
  } cases[] = {
      {"two entries", Rec(92).put(0, "DBBF2"), {}, 2},
      {"nine entries", Rec(92).put(0, "DBBF9"), {}, 9},
      {"ANBF 0", Rec(92).put(0, "DBBF0"), {"DBBFX08"}, 0},
      {"ANBF not a digit", Rec(92).put(0, "DBBFX"), {"DBBFX08"}, 0},
      {"KENNUNG ends the block", Rec(92).put(0, "DBBX0"), {"DBBFX01"}, 0},
      {"91 bytes", Rec(91).put(0, "DBBF2"), {"DBBF910"}, -5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // -5 is a marker: the "91 bytes" row expects it unchanged, proving nothing is written when the
    // length test fails.
    int count = -5;
    const CheckResult r = run_block_with(
        [&](CheckState& st) { return bea::check_bea_dbbf(st, c.block.data(), c.block.size(), 54, 20170615, &count); },
        bea::kMessages);
    EXPECT_EQ(r.codes, c.codes);
    EXPECT_EQ(count, c.count);
  }
}

}  // namespace
}  // namespace tvr::testkit

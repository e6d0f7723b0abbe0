// The BEA MessageTable: its size, groups and closing null entry, the order
// of its codes as the procedure publishes them, the published texts word
// for word, and the DbfeBlocks that the copy-out makes of its texts.
#include "employer/bea/messages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/frame.h"
#include "support/message_table_kit.h"

namespace tvr::bea {
namespace {

// The BEA code list, group by group in table order, written as the list is
// published: a code given by the three characters after the identifier
// stands behind the group's identifier; every other code is given in full.
// Kept apart from messages.def so that a slip in one of the two shows here.
using Group = testkit::MessageGroup;

constexpr Group kGroups[] = {
    {"VOSZ", 0, "VOSZX01 VOSZX10 VOSZX20 VOSZX25 VOSZX35 VOSZX40 VOSZX44 VOSZX50 VOSZX52 VOSZX72 VOSZX99"},
    {"DSKO", 11,
     "005 042 050 052 054 056 062 070 500 530 540 570 580 590 605 610 612 620 630 900 910 920 DSKOX01 "
     "DSKOX06 DSKOX07 DSKOX08 DSKOX10 DSKOX15 DSKOX20 DSKOX80 DSKOX82 DSKOX84 DSKOX86"},
    {"DSBE", 44,
     "005 020 024 030 034 042 050 052 054 056 062 070 080 115 117 118 142 176 180 182 184 190 191 192 200 "
     "202 204 210 220 222 230 240 242 250 252 260 262 270 271 272 273 274 275 276 280 282 290 295 296 300 "
     "302 310 311 312 387 555 620 622 624 630 632 633 635 640 645 910 920 DSBEX01 DSBEX06 DSBEX07 DSBEX08 "
     "DSBEX09 DSBEX10 DSBEX15 DSBEX22 DSBEX23 DSBEX58 DSBEX59"},
    {"DBMI", 122,
     "001 004 005 010 011 012 014 015 016 018 020 021 022 028 030 031 032 034 035 036 037 038 039 050 070 "
     "080 081 082 084 086 088 089 100 102 104 106 107 120 910"},
    {"DBHB", 161, "001 010 012 020 910"},
    {"DBFE", 166, "DBFE910 DBFE001"},
    {"DBBF", 168, "001 020 040 050 910 DBBFX01 DBBFX08"},
    {"NCSZ", 175, "NCSZX01 NCSZX10 NCSZX20 NCSZX30 NCSZX40 NCSZX50 NCSZX60 NCSZX65 NCSZX70 NCSZX99"},
};

// The texts published for the procedure, each to stand in the table as it is
// written here (DBBF020, DBBF040 and DBBF050 are their codes and a blank).
constexpr const char* kPublishedTexts[] = {
    "DSBE042 VERSIONSNR DSBE ungueltig",
    "DSBE296 PFLICHTBEITRAG unplausibel",
    "DSBE555 VERSION KERNPRUEFPROG. ungueltig",
    "DSBE635 PROD-ID gleich Grundstellung, bei VFMM im VOSZ gleich 'AGBVB'.",
    "DSBEX22 BBNR EMPFAENGER passt nicht zur Mitgliedsnummer",
    "DSBEX23 BBNR EMPFAENGER nicht aktiv",
    "DBMI910 DATENBAUSTEINLAeNGE unzulaessig",
    "DBBFX08 ANBF ungleich 1 bis 9.",
    "DBBF020 ",
    "DBBF040 ",
    "DBBF050 ",
};

using testkit::entry_key;
using testkit::listed_keys;

TEST(BeaMessages, SizeGroupsAndClosingNullEntry) {
  EXPECT_EQ(kMsgCount, 185);
  EXPECT_EQ(std::size(kMessageTexts), 186u);
  EXPECT_EQ(kMessageTexts[kMsgCount], nullptr);
  const int firsts[] = {VOSZX01, DSKO005, DSBE005, DBMI001, DBHB001, DBFE910, DBBF001, NCSZX01};
  ASSERT_EQ(std::size(firsts), std::size(kGroups));
  for (std::size_t g = 0; g < std::size(kGroups); ++g) EXPECT_EQ(firsts[g], kGroups[g].first) << kGroups[g].id;
}

TEST(BeaMessages, EntriesFollowThePublishedListOneByOne) {
  std::vector<std::string> expected;
  for (std::size_t g = 0; g < std::size(kGroups); ++g) {
    SCOPED_TRACE(kGroups[g].id);
    EXPECT_EQ(static_cast<int>(expected.size()), kGroups[g].first);
    for (const std::string& key : listed_keys(kGroups[g])) expected.push_back(key);
  }
  ASSERT_EQ(static_cast<int>(expected.size()), kMsgCount);
  for (int i = 0; i < kMsgCount; ++i) EXPECT_EQ(entry_key(kMessageTexts[i]), expected[static_cast<std::size_t>(i)]) << i;
}

TEST(BeaMessages, PublishedTextsStandVerbatim) {
  for (const char* published : kPublishedTexts) {
    SCOPED_TRACE(published);
    int found = -1;
    for (int i = 0; i < kMsgCount; ++i)
      if (entry_key(kMessageTexts[i]) == entry_key(published)) found = i;
    ASSERT_GE(found, 0);
    EXPECT_STREQ(kMessageTexts[found], published);
  }
}

// Every text is its code, a blank and (but for the three bare codes) words;
// each code stands once.
TEST(BeaMessages, EveryEntryIsItsCodeAndABlank) {
  std::set<std::string> keys;
  for (int i = 0; i < kMsgCount; ++i) {
    SCOPED_TRACE(kMessageTexts[i]);
    EXPECT_TRUE(keys.insert(entry_key(kMessageTexts[i])).second);
    EXPECT_EQ(kMessageTexts[i][7], ' ');
    const bool bare = i == DBBF020 || i == DBBF040 || i == DBBF050;
    EXPECT_EQ(std::strlen(kMessageTexts[i]) == 8u, bare);
  }
}

TEST(BeaMessages, TextsAreSevenBitAscii) { testkit::expect_seven_bit_ascii(kMessages); }

TEST(BeaMessages, CopyOutFillsTheEntries) {
  CheckState st{};
  record_error(st, DBMI910);
  record_error(st, DBBF020);
  std::string buffer(9 * 76, '#');
  copy_errors_to_dbfe(st, kMessages, buffer.data(), 76);
  EXPECT_EQ(testkit::dbfe_entry(buffer, 0), testkit::padded_entry("DBFEDBMI910 DATENBAUSTEINLAeNGE unzulaessig"));
  EXPECT_EQ(testkit::dbfe_entry(buffer, 1), testkit::padded_entry("DBFEDBBF020"));
  for (int i = 0; i < kMsgCount; ++i) EXPECT_LE(std::strlen(kMessageTexts[i]), 72u) << kMessageTexts[i];
  for (int i = 2; i < 9; ++i) EXPECT_EQ(testkit::dbfe_entry(buffer, i), std::string(76, ' '));
}

}  // namespace
}  // namespace tvr::bea

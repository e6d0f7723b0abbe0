// The ALG MessageTable: its size and groups, the order of its codes as the
// procedure publishes them (not sorted everywhere), the published texts word
// for word, and the DbfeBlocks that the copy-out makes of its texts.
#include "employer/alg/messages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/frame.h"
#include "support/message_table_kit.h"

namespace tvr::alg {
namespace {

// The ALG code list, group by group in table order, written as the list is
// published: a code given by the three characters after the identifier
// stands behind the group's identifier, a second text of a code carries "_"
// ("010_"); every other code is given in full. Kept apart from messages.def
// so that a slip in one of the two shows in this test.
using Group = testkit::MessageGroup;

constexpr Group kGroups[] = {
    {"VOSZ", 0, "VOSZv01 VOSZv10 VOSZv25 VOSZv30 VOSZv44 VOSZv50 VOSZv72 VOSZv99"},
    {"DSKO", 8,
     "001 005 042 052 054 056 063 073 500 530 540 570 580 590 605 610 612 620 635 900 910 DSKOv15 DSKOv20 "
     "DSKOv82 DSKOv84 DSKOv85 DSKOv86"},
    {"DSAB", 35,
     "001 007 012 014 020 042 044 052 054 056 065 073 082 084 086 088 142 190 270 290 650 652 660 662 665 666 "
     "667 668 670 672 730 732 740 742 750 751 760 761 910 920 931 933"},
    {"DSEU", 77,
     "001 007 012 014 020 042 044 052 054 056 065 073 082 084 086 088 142 190 270 290 650 652 660 662 665 666 "
     "667 668 670 672 740 742 750 760 911 920 931 933"},
    {"DSNE", 115,
     "001 007 012 014 020 042 044 052 054 056 065 073 082 084 086 088 142 190 270 290 650 652 660 662 666 680 "
     "682 684 686 688 689 750 751 912 920 931 933"},
    {"DBNA", 152,
     "001 005 007 010 011 012 014 015 016 018 020 021 022 028 029 030 031 032 034 035 036 037 038 039 050 070 "
     "080 081 082 084 086 088 089 910"},
    {"DBAN", 186,
     "001 012 013 018 020 022 024 026 118 120 121 124 126 128 130 132 140 144 150 151 154 156 158 160 162 164 "
     "166 168 170 174 176 180 181 184 185 188 910"},
    {"DBAG", 223,
     "001 010 012 013 020 024 026 120 121 124 126 128 130 144 150 151 156 158 160 162 164 166 168 170 174 176 "
     "180 181 184 185 188 205 210 215 216 221 224 228 230 232 234 240 910"},
    {"DBAB", 266, "001 012 013 018 020 022 026 120 121 122 124 126 128 130 140 144 910"},
    {"DBNE", 283,
     "001 010 012 020 022 024 028 030 032 034 036 038 080 090 092 100 101 102 103 104 105 107 110 120 122 130 "
     "131 140 141 142 143 150 910"},
    {"DBSE", 316, "001 022 025 027 028 029 030 032 035 040 041 910"},
    {"DBSV", 328, "001 051 065 066 204 211 300 910"},
    {"DBSA", 336, "001 010 015 020 022 025 027 030 035 040 910"},
    {"DBSB", 347, "001 010 015 020 025 910"},
    {"DBNB", 353, "001 010 020 030 040 050 060 910"},
    {"DBHN", 361, "001 010 012 014 016 010_ 910"},
    {"DBAZ", 368, "001 070 072 212 215 216 216_ 217 219 219_ 220 226 910"},
    {"DBEN", 381,
     "001 020 030 035 045 075 079 080 081 090 092 094 095 612 614 616 618 622 624 625 630 632 705 706 710 711 "
     "715 716 717 718 720 725 730 740 745 755 760 910"},
    {"DBEZ", 419, "001 070 215 220 222 226 227 230 216 216_ 217 240 245 250 255 910"},
    {"DBEE", 435, "001 020 030 035 040 075 080 081 612 614 616 618 622 624 625 632 630 910"},
    {"DBFZ", 453, "001 040 042 044 046 070 072 074 074_ 082 090 110 120 130 140 910"},
    {"DBHA", 469, "001 012 910"},
    {"DBKU", 472,
     "001 010 012 013 021 022 023 025 085 086 087 090 094 102 103 104 120 122 130 132 150 152 302 303 304 305 "
     "306 307 308 309 310 311 314 316 317 334 336 338 315 320 325 331 332 340 342 350 351 352 354 356 358 910"},
    {"DBKE", 524,
     "001 010 011 012 021 022 023 025 042 043 052 053 054 056 062 065 070 075 078 080 082 085 086 087 092 094 "
     "096 102 104 110 112 120 122 130 132 140 142 150 152 160 162 172 174 190 192 200 202 210 212 214 220 222 "
     "230 235 240 242 244 250 252 262 264 270 272 280 281 282 284 290 291 292 293 302 304 305 306 307 308 309 "
     "310 311 313 314 315 316 317 320 321 323 324 330 334 340 341 350 352 354 355 357 359 910"},
    {"DBFE", 624, "DBFE910 DBFE001"},
    {"NCSZ", 626, "NCSZv01 NCSZv10 NCSZv20 NCSZv30 NCSZv40 NCSZv50 NCSZv60 NCSZv70 NCSZv99 NCSZH10"},
};

// The texts published for the procedure, each to stand in the table as it is
// written here.
constexpr const char* kPublishedTexts[] = {
    "DSKO635 Zulaessig ist nur 'K'",
    "DSAB920 Anzahl Fehler groesser 8, Pruefung abgebrochen",
    "DSEU920 Anzahl Fehler groesser 8, Pruefung abgebrochen",
    "DSNE920 Anzahl Fehler groesser 8, Pruefung abgebrochen",
    "DBHN010_HEIMARBABL leer",
    "DBFE910 Gesamtlaenge DBFE falsch",
    "DBFE001 KENNUNG ungleich DBFE",
    "NCSZH10 Fehlerfreie Verarbeitung - Kein Fehler gefunden",
};

using testkit::entry_key;
using testkit::listed_keys;

TEST(AlgMessages, SizeAndGroupsWithoutClosingNullEntry) {
  EXPECT_EQ(kMsgCount, 636);
  EXPECT_EQ(std::size(kMessageTexts), 636u);
  EXPECT_EQ(std::size(kMessageLengths), 636u);
  const int firsts[] = {VOSZv01, DSKO001, DSAB001, DSEU001, DSNE001, DBNA001, DBAN001, DBAG001, DBAB001,
                        DBNE001, DBSE001, DBSV001, DBSA001, DBSB001, DBNB001, DBHN001, DBAZ001, DBEN001,
                        DBEZ001, DBEE001, DBFZ001, DBHA001, DBKU001, DBKE001, DBFE910, NCSZv01};
  ASSERT_EQ(std::size(firsts), std::size(kGroups));
  for (std::size_t g = 0; g < std::size(kGroups); ++g) EXPECT_EQ(firsts[g], kGroups[g].first) << kGroups[g].id;
  // The table answers an empty text past its end, as it has no null entry to read.
  EXPECT_STREQ(kMessages.text(kMsgCount), "");
  EXPECT_EQ(kMessages.length(kMsgCount), 0u);
}

// The published order, one entry after the other: the unsorted places
// (DBHN010's second text after DBHN016, DBEE632 before DBEE630, DBKU315
// after DBKU338) stand as published.
TEST(AlgMessages, EntriesFollowThePublishedListOneByOne) {
  std::vector<std::string> expected;
  for (std::size_t g = 0; g < std::size(kGroups); ++g) {
    SCOPED_TRACE(kGroups[g].id);
    EXPECT_EQ(static_cast<int>(expected.size()), kGroups[g].first);
    for (const std::string& key : listed_keys(kGroups[g])) expected.push_back(key);
  }
  ASSERT_EQ(static_cast<int>(expected.size()), kMsgCount);
  for (int i = 0; i < kMsgCount; ++i) EXPECT_EQ(entry_key(kMessageTexts[i]), expected[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(DBHN010_, DBHN016 + 1);
  EXPECT_EQ(DBEZ216, DBEZ230 + 1);
  EXPECT_EQ(DBEE630, DBEE632 + 1);
  EXPECT_EQ(DBKU315, DBKU338 + 1);
}

TEST(AlgMessages, PublishedTextsStandVerbatim) {
  for (const char* published : kPublishedTexts) {
    SCOPED_TRACE(published);
    int found = -1;
    for (int i = 0; i < kMsgCount; ++i)
      if (entry_key(kMessageTexts[i]) == entry_key(published)) found = i;
    ASSERT_GE(found, 0);
    EXPECT_STREQ(kMessageTexts[found], published);
  }
}

// Every text is its code and a sentence; each entry is one wording of one
// code; a code with two texts has a blank after the first and "_" after
// the second.
TEST(AlgMessages, EveryEntryIsOneWordingOfOneCode) {
  std::set<std::string> keys;
  for (int i = 0; i < kMsgCount; ++i) {
    SCOPED_TRACE(kMessageTexts[i]);
    EXPECT_TRUE(keys.insert(entry_key(kMessageTexts[i])).second);
    EXPECT_GT(std::strlen(kMessageTexts[i]), 9u);
    EXPECT_NE(kMessageTexts[i][std::strlen(kMessageTexts[i]) - 1], ' ');
  }
  const int pairs[][2] = {{DBHN010, DBHN010_}, {DBAZ216, DBAZ216_}, {DBAZ219, DBAZ219_}, {DBEZ216, DBEZ216_},
                          {DBFZ074, DBFZ074_}};
  for (const auto& [first, second] : pairs) {
    SCOPED_TRACE(kMessageTexts[second]);
    EXPECT_EQ(kMessageTexts[first][7], ' ');
    EXPECT_EQ(kMessageTexts[second][7], '_');
    EXPECT_EQ(std::string(kMessageTexts[second], 7), std::string(kMessageTexts[first], 7));
  }
}

TEST(AlgMessages, TextsAreSevenBitAscii) { testkit::expect_seven_bit_ascii(kMessages); }

// The copy-out: the second text's "_" shows as a blank; every text fits its
// DbfeBlock entry.
TEST(AlgMessages, CopyOutBlanksTheWordingCharacter) {
  CheckState st{};
  record_error(st, DBHN010_);
  record_error(st, VOSZv30);
  std::string buffer(9 * 76, '#');
  copy_errors_to_dbfe(st, kMessages, buffer.data(), 76);
  EXPECT_EQ(testkit::dbfe_entry(buffer, 0), testkit::padded_entry("DBFEDBHN010 HEIMARBABL leer"));
  EXPECT_EQ(testkit::dbfe_entry(buffer, 1), testkit::padded_entry("DBFEVOSZv30 EMPFAENGERNUMMER ungleich 76665732 oder unzulaessig fuer VFMM"));
  for (int i = 0; i < kMsgCount; ++i) EXPECT_LE(std::strlen(kMessageTexts[i]), 72u) << kMessageTexts[i];
  for (int i = 2; i < 9; ++i) EXPECT_EQ(testkit::dbfe_entry(buffer, i), std::string(76, ' '));
}

}  // namespace
}  // namespace tvr::alg

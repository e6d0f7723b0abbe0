/*
 * Checks the SOKA-BAU message table against a code list written apart from it. kGroups gives each
 * report's four letters, the index of its first code and its codes as three-digit words, and
 * expected_codes joins them in table order to compare entry by entry with kMessageTexts. Further
 * tests check text shape, key-error wording, ASCII, uniqueness, out-of-range lookups and the copy
 * into a DBFE buffer.
 */
#include "audit/sokabau/messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/frame.h"
#include "support/message_table_kit.h"

namespace tvr::sokabau {
namespace {

// The SOKA-BAU code list, report by report in table order, written as the
// list is published (each code by the three digits after the report's four
// letters). Kept apart from messages.def so that a slip in one of the two
// shows in this test.
using Group = testkit::MessageGroup;

// Each second field is the running total of earlier groups' code counts. ANME has 63 codes, so
// BEME starts at 63, and DBFE at 366 with two codes ends at 368, the table size.
constexpr Group kGroups[] = {
    {"ANME", 0,
     "001 010 011 020 021 022 023 030 031 032 050 060 061 062 070 080 090 091 110 111 112 113 114 115 120 "
     "121 122 123 130 131 132 133 140 141 150 160 170 171 180 181 190 191 192 200 201 202 210 211 220 221 "
     "240 250 280 290 300 310 320 330 340 350 360 370 910"},
    {"BEME", 63,
     "001 010 011 020 021 022 023 030 031 032 050 060 061 062 070 080 090 100 101 110 111 120 130 131 140 "
     "141 150 160 161 170 180 181 190 200 210 220 221 230 231 232 233 234 240 241 910"},
    {"BGME", 108,
     "001 010 011 020 021 022 023 030 031 032 050 060 061 062 070 080 090 110 120 121 130 131 132 133 140 "
     "150 160 170 171 172 190 200 210 220 230 240 250 260 261 270 280 281 290 300 910"},
    {"GEME", 153,
     "001 010 011 020 021 022 023 030 031 050 060 061 062 070 080 090 091 100 101 110 111 910"},
    {"RAME", 175,
     "001 010 011 020 021 022 023 030 031 050 060 061 062 070 080 090 091 110 120 121 130 131 140 141 142 "
     "150 160 170 910"},
    {"SIME", 204,
     "001 010 011 020 021 022 023 030 031 050 060 061 062 070 080 090 091 110 120 130 131 140 141 150 151 "
     "152 160 161 162 170 180 181 190 200 910"},
    {"SUME", 239,
     "001 010 011 020 021 022 023 030 031 050 060 061 062 070 080 090 091 100 101 110 111 120 130 140 141 "
     "150 151 160 161 170 171 180 181 210 211 212 220 221 910"},
    {"URME", 278,
     "001 010 011 012 020 021 022 023 030 031 050 060 061 062 070 080 090 091 110 111 112 113 114 115 120 "
     "121 122 130 131 132 133 140 141 150 151 152 153 160 161 170 171 180 181 182 183 190 200 210 220 221 "
     "222 230 231 240 241 242 243 250 260 261 270 271 280 281 290 291 300 310 311 320 330 340 350 351 352 "
     "353 360 361 362 363 364 370 371 372 380 381 382 910"},
    {"DBFE", 366, "001 910"},
};

// The entries published whole: each stands in the table byte for byte, the
// blank behind a code alone or a field name included.
constexpr const char* kPublishedTexts[] = {
    "ANME910 Laenge AMNEL falsch", "BEME232 STKZMA ", "BEME233 STKZMA ", "BEME234 STKZMA ", "BGME290 ",
    "URME152 ",                    "URME221 ",        "URME242 ",        "URME363 ",
};

// A text shorter than seven characters yields itself whole, so the copy never reads past its end.
std::string code_of(const char* text) { return std::string(text, std::min<std::size_t>(7, std::strlen(text))); }

// Prefixes each word with its group's id, so "BEME" and "232" give "BEME232".
std::vector<std::string> expected_codes() {
  std::vector<std::string> codes;
  for (const Group& g : kGroups)
    for (const std::string& c : testkit::split_words(g.codes)) codes.push_back(g.id + c);
  return codes;
}

TEST(SokabauMessages, CodeSequenceMatchesTheList) {
  const std::vector<std::string> expected = expected_codes();
  ASSERT_EQ(expected.size(), 368u);
  ASSERT_EQ(kMsgCount, 368);
  // No null entry closes the table.
  EXPECT_EQ(sizeof kMessageTexts / sizeof kMessageTexts[0], 368u);
  // The table is indexed by error number, so a missing or extra code fails every later index.
  for (int i = 0; i < kMsgCount; ++i)
    EXPECT_EQ(code_of(kMessageTexts[i]), expected[static_cast<std::size_t>(i)]) << "error number " << i;

  // Each report's codes start where the list says.
  int next = 0;
  for (const Group& g : kGroups) {
    EXPECT_EQ(g.first, next) << g.id;
    // For example, after ANME the expected start is 0 + 63 = 63.
    next = g.first + static_cast<int>(testkit::split_words(g.codes).size());
  }
  EXPECT_EQ(next, kMsgCount);
}

TEST(SokabauMessages, PublishedTextsStandVerbatimAndNoOtherIsBare) {
  std::set<std::string> published(std::begin(kPublishedTexts), std::end(kPublishedTexts));
  for (int i = 0; i < kMsgCount; ++i) {
    const char* text = kMessageTexts[i];
    SCOPED_TRACE(text);
    const std::size_t length = std::strlen(text);
    ASSERT_GE(length, 8u);
    EXPECT_EQ(text[7], ' ');
    // Published entries skip the checks below because they may end in a blank or hold only the
    // code, as "BGME290 " does.
    if (published.count(text) != 0) continue;
    // Our own texts: the code, a blank, a sentence without a trailing blank.
    EXPECT_GT(length, 9u);
    EXPECT_NE(text[length - 1], ' ');
    EXPECT_LE(length, 72u);
  }
  // Each published text must match whole, so a dropped trailing blank fails here.
  for (const char* p : kPublishedTexts) {
    bool found = false;
    for (int i = 0; i < kMsgCount; ++i) found = found || std::strcmp(kMessageTexts[i], p) == 0;
    EXPECT_TRUE(found) << p;
  }
}

TEST(SokabauMessages, KeyErrorsSayNotUniformOrCurrencyChange) {
  // These enumerators index kMessageTexts directly, so each must sit at the position of the text
  // it names.
  for (int number : {ANME022, ANME031, ANME060, SIME151, SIME161, URME122, URME133, GEME022, SUME060})
    EXPECT_NE(std::strstr(kMessageTexts[number], "nicht einheitlich"), nullptr) << kMessageTexts[number];
  for (int number : {BEME111, BGME281, RAME131, SIME181, URME171})
    EXPECT_NE(std::strstr(kMessageTexts[number], "Waehrungswechsel"), nullptr) << kMessageTexts[number];
}

TEST(SokabauMessages, TextsAreSevenBitAscii) { testkit::expect_seven_bit_ascii(kMessages); }

TEST(SokabauMessages, CodesAreUnique) {
  std::set<std::string> seen;
  for (int i = 0; i < kMsgCount; ++i) EXPECT_TRUE(seen.insert(code_of(kMessageTexts[i])).second) << kMessageTexts[i];
  // An index of kMsgCount or below zero gives an empty string, not a neighbouring entry.
  EXPECT_STREQ(kMessages.text(kMsgCount), "");
  EXPECT_STREQ(kMessages.text(-1), "");
}

TEST(SokabauMessages, CopyOutOfACodeAloneAndAFieldName) {
  CheckState st{};
  record_error(st, BGME290);
  record_error(st, BEME233);
  record_error(st, ANME910);
  record_error(st, DBFE910);
  // Nine 76-byte slots are filled with '#' first, so any slot the copy leaves unwritten would
  // show.
  std::string buffer(9 * 76, '#');
  copy_errors_to_dbfe(st, kMessages, buffer.data(), 76);
  // Each entry is "DBFE" followed by the text with its trailing blank dropped, so "BEME233 STKZMA
  // " becomes "DBFEBEME233 STKZMA".
  EXPECT_EQ(testkit::dbfe_entry(buffer, 0), testkit::padded_entry("DBFEBGME290"));
  EXPECT_EQ(testkit::dbfe_entry(buffer, 1), testkit::padded_entry("DBFEBEME233 STKZMA"));
  EXPECT_EQ(testkit::dbfe_entry(buffer, 2), testkit::padded_entry("DBFEANME910 Laenge AMNEL falsch"));
  EXPECT_EQ(testkit::dbfe_entry(buffer, 3), testkit::padded_entry("DBFEDBFE910 Laenge DBFE falsch"));
  // After the four recorded errors, slots 4 to 8 come back as blanks, not '#'.
  for (int i = 4; i < 9; ++i) EXPECT_EQ(testkit::dbfe_entry(buffer, i), std::string(76, ' '));
}

}  // namespace
}  // namespace tvr::sokabau

/*
 * Checks the RV-BEA message table against a code list kept here. It checks the order of the codes
 * together with each record's first error number, and that the table has 100 entries and no
 * closing null entry. It also checks that every quoted text stands in the table, that the other
 * texts have the code-blank-sentence shape, and that all texts are 7-bit ASCII. Copying out to
 * 76-byte DBFE entries must turn a stored underscore into a blank and blank out the entries that
 * are not used.
 */
#include "certificates/rvbea/messages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "core/frame.h"
#include "support/message_table_kit.h"

namespace tvr::rvbea {
namespace {

// The RV-BEA code list, record by record in table order, kept apart from
// messages.def so that a slip in one of the two shows in this test; "v15_"
// marks the text stored with an underscore.
struct Group {
  // The record's four-letter identifier, which each code word is appended to.
  const char* id;
  // The error number of the record's first code. It equals the number of codes in all the records
  // before it.
  int first;
  // Code suffixes separated by blanks, each a single code. Unlike the A1 list, there are no
  // ranges, so plain concatenation expands them.
  const char* codes;
};
// Worked start: VOSX has 13 words, so DXKO starts at 13, and DXKO's 16 words put DXRR at 29.
constexpr Group kGroups[] = {
    {"VOSX", 0, "P10 P20 v01 v02 v10 v15 v15_ v16 v20 v21 v30 v40 910"},
    {"DXKO", 13, "P10 P20 P30 v80 v90 v92 100 110 120 130 140 150 160 161 162 910"},
    {"DXRR", 29, "P10 P20 P30 P40 001 010 020 030 040 050 051 060 061 910"},
    {"DXAR", 43, "P10 P20 P30 P40 P50 001 020 025 040 050 051 060 061 070 071 072 073 v98 080 090 910"},
    {"DXEB", 64,
     "P10 P20 P25 P30 P35 P40 P50 P60 P65 P68 P70 P80 v10 v20 v25 v98 001 040 050 051 060 061 070 071 072 073 "
     "080 090 100 910"},
    {"NCSX", 94, "P10 P20 P30 P32 P40 910"},
};

// Texts that must stand in the table byte for byte. VOSXv15_ keeps its underscore here.
constexpr const char* kPublishedTexts[] = {
    "VOSXv10 VERFAHRENSMERKMAL ungleich 'ARV' oder 'RVA'",
    "VOSXv15_ABSENDERNUMMER entspricht nicht '66667777'",
    "VOSXv20 EMPFAENGERNUMMER unzulaessig",
    "DXKO160 E-MAIL Grundstellung unzulaessig",
    "DXRR010 HAUPTVERFAHREN Es ist nur 'rvBEA' zulaessig",
    "DXRR020 TEILVERFAHREN Es ist nur 'GML57' oder 'BESCH' zulaessig",
    "DXRR910 Laenge DXRR falsch",
    "DXAR910 Laenge DXAR falsch",
    "DXEBP25 ANZAHL-EB-DATEN-KALENDERMONAT ungleich Grundstellung",
    "DXEBP30 EB-JAHR nicht numerisch",
    "DXEBP68 EB-WERT-NAME unzulaessig",
    "DXEB910 Laenge DXEB falsch",
};
// The DXEB codes stored with no text, exactly seven characters long.
constexpr const char* kCodeOnly[] = {"DXEBv10", "DXEBv20", "DXEBv25", "DXEBv98"};

// Takes the seven-character code and appends "_" when the eighth character is one, so VOSXv15_ and
// VOSXv15 count as two separate codes.
std::string code_of(const char* text) {
  std::string code(text, 7);
  if (std::strlen(text) > 7 && text[7] == '_') code += '_';
  return code;
}

TEST(RvbeaMessages, CodeSequenceMatchesTheListWithoutAClosingNullEntry) {
  std::vector<std::string> expected;
  for (const Group& g : kGroups) {
    EXPECT_EQ(g.first, static_cast<int>(expected.size())) << g.id;
    for (const std::string& w : testkit::split_words(g.codes)) expected.push_back(g.id + w);
  }
  ASSERT_EQ(expected.size(), 100u);
  ASSERT_EQ(kMsgCount, 100);
  // 100 elements and not 101: this table carries no trailing nullptr, unlike the A1 table.
  EXPECT_EQ(sizeof kMessageTexts / sizeof kMessageTexts[0], 100u);
  for (int i = 0; i < kMsgCount; ++i)
    EXPECT_EQ(code_of(kMessageTexts[i]), expected[static_cast<std::size_t>(i)]) << "error number " << i;
}

TEST(RvbeaMessages, QuotedTextsStandVerbatimAndOursAreSentences) {
  // Building the set from the whole array relies on there being no null entry, since every element
  // becomes a std::string.
  const std::set<std::string> all(std::begin(kMessageTexts), std::end(kMessageTexts));
  for (const char* p : kPublishedTexts) EXPECT_EQ(all.count(p), 1u) << p;
  for (const char* c : kCodeOnly) EXPECT_EQ(all.count(c), 1u) << c;
  for (int i = 0; i < kMsgCount; ++i) {
    const char* text = kMessageTexts[i];
    SCOPED_TRACE(text);
    const std::size_t length = std::strlen(text);
    EXPECT_LE(length, 72u);
    // Any DXEB code with "v" at position 4 must be the bare seven-character code. This is stricter
    // than kCodeOnly, which only requires those four to be present.
    if (std::string(text, 4) == "DXEB" && text[4] == 'v') {
      EXPECT_EQ(length, 7u);
      continue;
    }
    ASSERT_GT(length, 9u);
    // Position 7 may hold the underscore of a suffixed code as well as the blank.
    EXPECT_TRUE(text[7] == ' ' || text[7] == '_');
    EXPECT_NE(text[length - 1], ' ');
  }
}

TEST(RvbeaMessages, TextsAreSevenBitAscii) { testkit::expect_seven_bit_ascii(kMessages); }

// The buffer has room for nine 76-byte entries prefilled with '#'. The two recorded errors fill
// entries 0 and 1, each with a DBFE prefix, and the seven unused entries must come back as all
// blanks.
TEST(RvbeaMessages, CopyOutPrintsABlankForTheUnderscore) {
  CheckState st{};
  record_error(st, VOSXv15_);
  record_error(st, DXEBv10);
  std::string buffer(9 * 76, '#');
  copy_errors_to_dbfe(st, kMessages, buffer.data(), 76);
  EXPECT_EQ(testkit::dbfe_entry(buffer, 0),
            testkit::padded_entry("DBFEVOSXv15 ABSENDERNUMMER entspricht nicht '66667777'"));
  EXPECT_EQ(testkit::dbfe_entry(buffer, 1), testkit::padded_entry("DBFEDXEBv10"));
  for (int i = 2; i < 9; ++i) EXPECT_EQ(testkit::dbfe_entry(buffer, i), std::string(76, ' '));
}

}  // namespace
}  // namespace tvr::rvbea

#include "certificates/a1/messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/frame.h"
#include "support/message_table_kit.h"

namespace tvr::a1 {
namespace {

// The A1 code list, record by record in table order, written as the list is
// published: each code by the three characters behind the record's
// identifier, "110-118" for every code of the range, "P28-P90/2" for every
// second one. A code with two texts stands twice; "P27_" marks the text
// stored with an underscore. Kept apart from messages.def so that a slip in
// one of the two shows in this test. DXAVP37 and DXAVP43, which the DXAV
// checks record, stand among DXAV's P codes.
using Group = testkit::MessageGroup;

constexpr Group kGroups[] = {
    {"VOSX", 0, "P10 P20 v01 v02 v10 v15 v16 v20 v21 v30 v40 910"},
    {"DXKO", 12, "P10 P15 P20 v01 v02 v10 v15 v16 v20 v21 v30 v40 v80 v90 v92 100 110 120 130 140 150 160 162 164 910"},
    {"DXA1", 37,
     "P10-P26 P27 P27_ P28-P78 P90 001 010 011 020 021 v01 040 050 060 100 110-118 120-128 130-134 140-144 "
     "150-156 160-169 180-186 189 190-193 v98 v99 200 210 220-228 230-232 240-242 250-253 260 270 280-288 "
     "290-298 300-308 310-312 320-322 330-333 360-368 370-372 380 390-393 410-418 420-422 430 440-443 460-468 "
     "470-472 480 490-493 500-528 530-532 540 550-553 570 580 590 590_ 591 630-638 640-642 650-652 660-663 690 "
     "691 710 720 730 740-748 750-758 760-764 770-774 780-786 810 830 830_ 840 850-853 870-878 880-882 890 "
     "900-903 910_ 910 920 921 930 940 950 960-968 970-978 980-982 990-994"},
    {"DXAV", 447,
     "P10-P16 P18 P20 P22 P24 P25 P26 P26_ P28-P36/2 P37 P38-P42/2 P43 P44-P90/2 P91-P99 001 010 011 020 021 "
     "v01 040 050 060 100 110-118 120-128 130-134 140-144 150-156 160-169 180-186 189 190-193 200 210 220-228 "
     "230-232 240-242 250-253 260 270 280-288 290-298 300-308 310-312 320-322 330-333 340 350-358 360-362 370 "
     "380-383 390 400 401 410 420 430 440 450 480-484 490 530 531 590 591 571-574 610-618 620-622 630-632 "
     "640-643 850 650 660 670-678 680-682 690-692 700-703 710 720-728 730-738 740-744 750-754 760-766 770-772 "
     "790-798 800-802 810 820-823 830 840-844 910"},
    {"DXAB", 775,
     "P10 P20 P25 P30 P40 P45 P50 P60 P70 P90 001 002 010 011 020 030 100 110-118 120-128 130-134 140-144 "
     "150-156 160-162 170 180 190 910"},
    {"DXAA", 834,
     "P10 P20 P25 P30 P40 P42 P50 P60 P70 P80 P90 001 002 010 011 020 030 100 110-118 120-128 130-134 140-144 "
     "150-156 160-162 170 180 190 200 910"},
    {"NCSX", 895, "P10 P20 P30 P32 P40 910"},
};

// The texts quoted for these records: each stands in the table byte for byte.
constexpr const char* kPublishedTexts[] = {
    "VOSXv10 VERFAHRENSMERKMAL lautet nicht A1A oder A1S",
    "DXA1P27_ANZAHL-KONTAKTANSCHRIFT ungleich 0",
    "DXA1P38 ABV ungleich Grundstellung",
    "DXA1P76 Angaben-PKV fehlerhaft",
    "DXA1v01 EMPFAENGERNUMMER DVKA als Empfaenger unzulaessig",
    "DXA1500 MITGLIEDSNUMMER ist leer",
    "DXA1590_BEFRISTUNG-ENTSENDUNG Es wurden keine weit. Angaben uebermittelt",
    "DXA1830_GELTUNG ungleich 'J' oder 'N'",
    "DXA1910_LAENDERSCHLUESSEL ungleich '000'",
    "DXA1910 Laenge DXA1 falsch",
    "DXAVP26_ANZAHL-KONTAKTANSCHRIFT ungleich 0",
    "DXAVv01 EMPFAENGERNUMMER fehlerhaft",
    "DXAV490 ENDE-BESCHAEFTIGUNG fehlt",
    "DXAV591 GESAMTDAUER Begruendung ist leer",
    "DXAV910 Laenge DXAV falsch",
    "DXABP70 HINWEISTEXT Grundstellung unzulaessig",
    "DXAB170 AZVU-URSPRUNGSMELDUNG enthaelt unzulaessige Zeichen",
    "DXAB180 DATENSATZ-ID-URSPRUNGSMELDUNG enthaelt unzulaessige Zeichen",
    "DXAB910 Laenge DXAB falsch",
    "DXAAP70 FEHLERTEXT Grundstellung unzulaessig",
    "DXAA200 ABLEHNUNGSGRUND unzulaessig",
    "DXAA910 Laenge DXAA falsch",
};

// The entries that hold their code alone: the twelve the list names so.
constexpr const char* kCodeOnly[] = {"DXA1P21", "DXA1P26", "DXA1P34", "DXA1P44", "DXA1P54", "DXA1P70",
                                     "DXAVP50", "DXAVP91", "DXAVP93", "DXAVP95", "DXAVP97", "DXAVP99"};

// A code of the list in full, with "_" behind the code of an underscore text.
std::string code_of(const char* text) {
  std::string code(text, std::min<std::size_t>(7, std::strlen(text)));
  if (std::strlen(text) > 7 && text[7] == '_') code += '_';
  return code;
}

// "110-118" and "P28-P90/2" as their codes.
void expand(const std::string& id, const std::string& word, std::vector<std::string>& out) {
  const std::size_t dash = word.find('-');
  if (dash == std::string::npos) {
    out.push_back(id + word);
    return;
  }
  const bool lettered = word[0] == 'P' || word[0] == 'v';
  const std::string prefix = lettered ? word.substr(0, 1) : "";
  const std::size_t slash = word.find('/');
  const int first = std::stoi(word.substr(prefix.size(), dash - prefix.size()));
  const int last = std::stoi(word.substr(dash + 1 + prefix.size(), slash - dash - 1 - prefix.size()));
  const int step = slash == std::string::npos ? 1 : std::stoi(word.substr(slash + 1));
  for (int n = first; n <= last; n += step) {
    char digits[8];
    std::snprintf(digits, sizeof digits, lettered ? "%02d" : "%03d", n);
    out.push_back(id + prefix + digits);
  }
}

std::vector<std::string> group_codes(const Group& g) {
  std::vector<std::string> codes;
  for (const std::string& w : testkit::split_words(g.codes)) expand(g.id, w, codes);
  return codes;
}

TEST(A1Messages, CodeSequenceMatchesTheList) {
  std::vector<std::string> expected;
  int next = 0;
  for (const Group& g : kGroups) {
    EXPECT_EQ(g.first, next) << g.id;  // each record's codes start where the list says
    const std::vector<std::string> codes = group_codes(g);
    expected.insert(expected.end(), codes.begin(), codes.end());
    next = g.first + static_cast<int>(codes.size());
  }
  ASSERT_EQ(expected.size(), 901u);
  ASSERT_EQ(kMsgCount, 901);
  EXPECT_EQ(sizeof kMessageTexts / sizeof kMessageTexts[0], 902u);  // the closing null entry
  EXPECT_EQ(kMessageTexts[kMsgCount], nullptr);
  for (int i = 0; i < kMsgCount; ++i)
    EXPECT_EQ(code_of(kMessageTexts[i]), expected[static_cast<std::size_t>(i)]) << "error number " << i;
}

TEST(A1Messages, PublishedTextsStandVerbatimAndOursAreSentences) {
  const std::set<std::string> published(std::begin(kPublishedTexts), std::end(kPublishedTexts));
  for (const char* p : kPublishedTexts) {
    bool found = false;
    for (int i = 0; i < kMsgCount; ++i) found = found || std::strcmp(kMessageTexts[i], p) == 0;
    EXPECT_TRUE(found) << p;
  }
  for (const char* code : kCodeOnly) {
    bool found = false;
    for (int i = 0; i < kMsgCount; ++i) found = found || std::strcmp(kMessageTexts[i], code) == 0;
    EXPECT_TRUE(found) << code;
  }
  for (int i = 0; i < kMsgCount; ++i) {
    const char* text = kMessageTexts[i];
    SCOPED_TRACE(text);
    const std::size_t length = std::strlen(text);
    EXPECT_LE(length, 72u);
    if (published.count(text) != 0) continue;
    if (std::find(std::begin(kCodeOnly), std::end(kCodeOnly), std::string(text)) != std::end(kCodeOnly)) {
      EXPECT_EQ(length, 7u);  // the code alone
      continue;
    }
    // Our own texts: the code, a blank, a sentence without a trailing blank.
    ASSERT_GT(length, 9u);
    EXPECT_EQ(text[7], ' ');
    EXPECT_NE(text[length - 1], ' ');
  }
}

TEST(A1Messages, TextsAreSevenBitAscii) { testkit::expect_seven_bit_ascii(kMessages); }

TEST(A1Messages, CodesWithTheirSuffixesAreUnique) {
  std::set<std::string> seen;
  for (int i = 0; i < kMsgCount; ++i) EXPECT_TRUE(seen.insert(code_of(kMessageTexts[i])).second) << kMessageTexts[i];
}

TEST(A1Messages, CopyOutPrintsABlankForTheUnderscore) {
  CheckState st{};
  record_error(st, DXA1910_);
  record_error(st, DXA1910);
  record_error(st, DXA1P21);
  record_error(st, VOSXv10);
  std::string buffer(9 * 76, '#');
  copy_errors_to_dbfe(st, kMessages, buffer.data(), 76);
  EXPECT_EQ(testkit::dbfe_entry(buffer, 0), testkit::padded_entry("DBFEDXA1910 LAENDERSCHLUESSEL ungleich '000'"));
  EXPECT_EQ(testkit::dbfe_entry(buffer, 1), testkit::padded_entry("DBFEDXA1910 Laenge DXA1 falsch"));
  EXPECT_EQ(testkit::dbfe_entry(buffer, 2), testkit::padded_entry("DBFEDXA1P21"));
  EXPECT_EQ(testkit::dbfe_entry(buffer, 3),
            testkit::padded_entry("DBFEVOSXv10 VERFAHRENSMERKMAL lautet nicht A1A oder A1S"));
  for (int i = 4; i < 9; ++i) EXPECT_EQ(testkit::dbfe_entry(buffer, i), std::string(76, ' '));
}

}  // namespace
}  // namespace tvr::a1

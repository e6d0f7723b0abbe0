// The AAG MessageTable: its size and groups, the order of its codes as the
// procedure publishes them (with the number of wordings of each), the
// published texts word for word, the texts that are the code alone, and the
// 354-byte DbfeBlocks that the copy-out makes of its texts.
#include "employer/aag/messages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <set>
#include <string>

#include "core/frame.h"
#include "support/message_table_kit.h"

namespace tvr::aag {
namespace {

using testkit::MessageGroup;

// The published code list, group by group in table order: a code of three
// characters stands behind the group's identifier, "*n" gives the number of
// its wordings. Kept apart from messages.def so that a slip in one of the two
// shows here.
constexpr MessageGroup kGroups[] = {
    {"VOSZ", 0,
     "VOSZv01 VOSZv10 VOSZv20 VOSZv30 VOSZv35 VOSZv37 VOSZv40 VOSZv44 VOSZv50 VOSZv52 VOSZv70 VOSZv72 VOSZv99"},
    {"DSKO", 13,
     "004 040 042*2 050 052 054 056 060 062 070 072 500 530 540 570 580 590 605 610 612 620 630*2 900*2 910 "
     "DSKOv01 DSKOv05 DSKOv15 DSKOv20 DSKOe40 DSKOv50 DSKOv52 DSKOv80 DSKOv82 DSKOv84 DSKOv86"},
    {"DSER", 51,
     "010 020 030 040 041*5 050 051 052 053 060 061 070 071 080 081 082 083 084 085 090 091 092 093 094 100 "
     "110 111 112 120 130 131 132 140 141 142 150 151 152*2 160 161 170 180 181 182 190 191 192 200 201 202 "
     "210 211 220 221 230*2 231 232 233 234 240 250 251 260 270 274 276 278 280 290 910 DSERv01 DSERv05 "
     "DSERv10 DSERv15 DSERv20 DSERv32 DSERv35 DSERv50 DSERv52 DSERv70 DSERv72"},
    {"DSRA", 138,
     "010 020 030 040 042 050 052 054 056 060 062 070 072 082 084 086 088 130 150 160 162 170 180 182 190 192 "
     "200 202 220 DSRAV50 DSRAV35 DSRAV15 DSRAV05 DSRAV01 910"},
    {"DBRA", 173,
     "010 001 030 031 040 041 042 050 052 060 062 064 066 068 070 072 074 076 078 080 082 100 102 110 112 120 "
     "122 910"},
    {"DBAU", 201,
     "001 010 012 020 022 024 026 030 032 034 036 040 042 050 052 060 062*2 070 071 080 082 090 092 094 096 "
     "100 102 110 112 120 122 130 140 142 150 152 160 162 170 180 182 184 190 192 194 200 210 220 222 910"},
    {"DBBT", 252,
     "001 010 012 020 022 024 026 030 032 034 036 040 042 050 052 054 056 060 062 070 072 080 082 090 092 100 "
     "102*2 110 112 114 120 130 140 142 910"},
    {"DBZU", 288,
     "001 010 012 020 022 024 026 028 030 032 034 036 038 040 042 050 052 060 062 064 070 072 080 082 090 092 "
     "094 096 100 102 110 120 122 124 130 910*2"},
    {"DBBV", 325, "001 010 012 020 022 024 030 032 034 040 042 044 050 052 054 060 062 070 910"},
    {"DBNA", 344,
     "001 005 007 010 011 012 014 015 016 018 020 021 022 028 029 030 031 032 034 035 036 037 038 039 040 044 "
     "046 048 050 060 064 066 068 070 080 081 082 084 086 088 089 090 092 910"},
    {"DBAN", 388,
     "001 012 013 014 018 020 022 024 026 118 120 121 124 126 128 130 132 140 144 150 151 154 156 158 160 162 "
     "164 166 168 170 174 176 180 181 184 185 188 910 DBANe10 DBANe11 DBANe12 DBANe13 DBANe14 DBANe15 DBANe16 "
     "DBANe17"},
    {"DBAA", 434, "001 010 020 910"},
    {"DBBF", 438, "001 010 020 030 910"},
    {"DBAP", 443, "010 020 030 040 050 052 054 060 070 080 910"},
    {"DBFE", 454, "910 001"},
    {"NCSZ", 456,
     "NCSZv01 NCSZv10 NCSZv20 NCSZv30 NCSZv40 NCSZv45 NCSZv50 NCSZv55 NCSZv60 NCSZv65 NCSZv70 NCSZv75 NCSZv99"},
};

// The texts published for the procedure, each to stand in the table as it is
// written here (the character after the code names the wording).
constexpr const char* kPublishedTexts[] = {
    "DSKO630_Das Kennzeichen Fehlerrueckmeldung darf nur K sein.",
    "DSER041 Im Feld 'Versions-Nummer' ist nur der Wert '01' zulaessig.",
    "DSER041_Im Feld 'Versions-Nummer' ist nur der Wert '02' zulaessig.",
    "DSER041.Im Feld 'Versions-Nummer' ist nur der Wert '03' zulaessig.",
    "DSER041-Im Feld 'Versions-Nummer' ist nur der Wert '04' zulaessig.",
    "DSER041+Im Feld 'Versions-Nummer' ist nur der Wert '05' zulaessig.",
    "DSER230_MMDBAA muss J oder N sein.",
    "DBAA910 DBAA darf nur 133 Zeichen lang sein, Abbruch.",
    "DBFE001 KENNUNG ungleich DBFE",
    "DBFE910 Gesamtlaenge DBFE falsch",
    "DSRA010 ",
    "DBRA010 ",
    "DBRA062 ",
    "DBRA910 ",
    "DBAP054 ",
    "DBAP910 ",
};

TEST(AagMessages, SizeGroupsAndClosingNullEntry) {
  EXPECT_EQ(kMsgCount, 469);
  EXPECT_EQ(std::size(kMessageTexts), 470u);
  EXPECT_EQ(kMessageTexts[kMsgCount], nullptr);
  EXPECT_EQ(kMessages.entries, nullptr);  // the copy-out pads the texts to 350 itself
  const int firsts[] = {VOSZv01, DSKO004, DSER010, DSRA010, DBRA010, DBAU001, DBBT001, DBZU001,
                        DBBV001, DBNA001, DBAN001, DBAA001, DBBF001, DBAP010, DBFE910, NCSZv01};
  ASSERT_EQ(std::size(firsts), std::size(kGroups));
  for (std::size_t g = 0; g < std::size(kGroups); ++g) EXPECT_EQ(firsts[g], kGroups[g].first) << kGroups[g].id;
}

TEST(AagMessages, CodesFollowThePublishedListWithTheirWordings) {
  for (std::size_t g = 0; g < std::size(kGroups); ++g) {
    SCOPED_TRACE(kGroups[g].id);
    const int end = g + 1 < std::size(kGroups) ? kGroups[g + 1].first : kMsgCount;
    EXPECT_EQ(testkit::table_codes(kMessages, kGroups[g].first, end), testkit::listed_codes(kGroups[g]));
  }
}

TEST(AagMessages, PublishedTextsStandVerbatim) {
  for (const char* published : kPublishedTexts) {
    SCOPED_TRACE(published);
    const int i = testkit::index_of_wording(kMessages, published);
    ASSERT_GE(i, 0);
    EXPECT_STREQ(kMessageTexts[i], published);
  }
  // The later wordings of a code follow its first, in the published order.
  EXPECT_EQ(DSER041_plus_, DSER041 + 4);
  EXPECT_STREQ(kMessageTexts[DSER041_minus_] + 8, "Im Feld 'Versions-Nummer' ist nur der Wert '04' zulaessig.");
}

// Every text begins with its code, each wording is told apart by the
// character after it, and only the six published ones are the code alone.
TEST(AagMessages, EveryTextBeginsWithItsCodeAndOnlySixAreBare) {
  const std::set<int> bare = {DSRA010, DBRA010, DBRA062, DBRA910, DBAP054, DBAP910};
  std::set<std::string> wordings;
  for (int i = 0; i < kMsgCount; ++i) {
    const char* text = kMessageTexts[i];
    SCOPED_TRACE(text);
    ASSERT_GE(std::strlen(text), 8u);
    EXPECT_TRUE(wordings.insert(testkit::code_of(text) + testkit::mark_of(text)).second);
    EXPECT_EQ(bare.count(i) == 1, std::strlen(text) == 8);
    EXPECT_LE(std::strlen(text), 350u);
  }
  testkit::expect_seven_bit_ascii(kMessages);
}

// The copy-out at 354 bytes: "DBFE", the text with the wording character as
// a blank, blanks up to the entry's end; a bare code is the code and blanks.
TEST(AagMessages, CopyOutPadsTo350Characters) {
  CheckState st{};
  record_error(st, DSER041_dot_);
  record_error(st, DBAP054);
  std::string buffer(9 * 354, '#');
  copy_errors_to_dbfe(st, kMessages, buffer.data(), 354);
  const std::string first = "DBFEDSER041 Im Feld 'Versions-Nummer' ist nur der Wert '03' zulaessig.";
  EXPECT_EQ(buffer.substr(0, 354), first + std::string(354 - first.size(), ' '));
  EXPECT_EQ(buffer.substr(354, 354), "DBFEDBAP054" + std::string(343, ' '));
  EXPECT_EQ(buffer.substr(708), std::string(7 * 354, ' '));
}

}  // namespace
}  // namespace tvr::aag

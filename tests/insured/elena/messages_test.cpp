/*
 * Checks the ELENA message table (kMessageTexts, kMsgCount, the code enums and kMessages) against
 * a code list kept in this test. codes_of expands each kGroups entry into full codes, and the
 * group test walks the table from each group's first index to the next group's first, matching
 * entries in list order. A text whose mark is '_' is a second text; it must directly follow the
 * entry with its code and appear in kSecondTexts order. Further tests check that the keys are
 * unique, that the published wordings appear verbatim and that the texts are seven-bit ASCII. The
 * last test checks that copy_errors_to_dbfe writes recorded errors as blank-padded 76-character
 * DBFE entries, showing '_' as a blank.
 */
#include "insured/elena/messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/frame.h"
#include "support/message_table_kit.h"

namespace tvr::elena {
namespace {

// The ELENA code list, group by group in table order, written as the list is
// published: three characters stand behind the group's identifier, and
// "050-052" or "z10-z17" stand for every code of the range. Kept apart from
// messages.def so that a slip in one of the two shows in this test. A group
// holds one entry more for each code with a second text.
using Group = testkit::MessageGroup;

// Each group's first index must equal its first enum value, and the next group's first ends it, so
// the sizes chain. For example, NCSZ starts at 620 and lists 13 codes, ending at 632, which is
// kMsgCount - 1. DBFE lists 910 before 001 because that is its table order.
constexpr Group kGroups[] = {
    {"VOSZ", 0, "z01 z10 z20 z30 z40 z44 z50 z52 z70 z72 z99"},
    {"DSKO", 11,
     "001 004 005 040 042 050 052 054 056 060 062 070 072 500 530 540 570 580 590 605 610 612 620 630 900 "
     "910 "
     "z15 z20 z40 z50 z52 z80 z82 z84 z86"},
    {"MVDS", 46,
     "001 007 020 040 042 050 052 054 056 060 064 070 072 082 084 086 088 089 090 141 142 170 171 174 178 "
     "190 "
     "195 200 202 204 208 209 214 230 231 260 262 264 270 280 290 600 610 612 614 615 617 620 624 625 630 "
     "632 "
     "635 640 650 651 652 654 660 662 664 670 672 674 680 682 684 690 692 694 700 702 704 706 710 712 714 "
     "720 "
     "722 724 730 732 734 740 742 744 746 900 901 910 930 931 932 933 z03 z10 z15 z17 z20 z35 z50 z60 z80"},
    {"DBEN", 150,
     "001 004 010 012 013 014 020 022 025 028 030 032 040 042 044 045 048 050-052 054-060 070 074 075 079 "
     "080 "
     "090 092 094 100 102 109 110 130 132 134 140 142 150 152 160 162 170 172 174 180 182 184 190 192 193 "
     "194 "
     "196 197 199 200 209 210 219 220 229 230 239 240 249 250 260 910"},
    {"DBNA", 224,
     "001 005 007 010 011 012 014 015 016 018 020 022 028 029 030 031 032 034 035 036 038 050 070 080 081 "
     "082 "
     "084 086 088 089 900 910"},
    {"DBGB", 256,
     "001 007 010 011 012 014 015 016 018 020 022 050 070 100 102 104 106 107 120 125 130 131 134 136 138 "
     "140 "
     "142 910"},
    {"DBAN", 284,
     "001 012 013 018 020 022 024 026 118 120 121 124 126 128 130 132 140 144 150 151 154 156 158 160 162 "
     "164 "
     "166 168 170 174 176 180 181 184 185 188 910 z10-z17"},
    {"DBAG", 329,
     "001 010 012 020 024 026 118 120 121 124 126 128 130 144 150 151 156 158 160 162 164 166 168 170 174 "
     "176 "
     "180 181 184 185 188 190 195 205 210 910"},
    {"DBAB", 365, "001 012 013 018 020 022 026 120 121 124 126 128 130 140 144 910"},
    {"DBFZ", 381, "001 010 015 020 021 040 042 070 080 090 100 110 120 910"},
    {"DBSE", 395, "001 010 020 029 030 050 060 910"},
    {"DBSB", 404, "001 010 020 029 030 050 060 910"},
    {"DBAS", 413, "001 010 020 030 040 050 060 070 090 100 110 910"},
    {"DBZD", 425,
     "004 040 089 090 099 100 109 110 120 130 140 150 160 169 170 179 180 189 190 202 210 212 910 z01"},
    {"DBNB", 449, "001 010 020 030 040 050 060 910"},
    {"DBHA", 457, "001 010 012 020 030 042 044 910"},
    {"DBKE", 465,
     "001 010 020 022 024 030 040 042 044 050 052 060 062 070 075 078 080 082 085-089 092 094 102 104 110 "
     "112 "
     "120 122 130 132 140 142 150 152 160 162 170 172 180 190 192 200 202 210 220 222 230 232 240 242 250 "
     "252 "
     "260 262 264 270 272 280 281 282 284 290-293 302 303 304 305 310-312 314 315 320-324 330-332 334 "
     "340-342 "
     "350 352 353 910"},
    {"DSVV", 562,
     "001 004 005 020 040 042 050 052 054 056 062 070 072 142 170 171 174 190 195 200 215 219 260 270 280 "
     "290 "
     "600 650 660 670 680 690 700 710 720 730 740 900-905 910 931 932 933 z10 z15 z17 z20 z35 z50 z52 z53 "
     "z60"},
    {"DBFE", 618, "910 001"},
    {"NCSZ", 620, "z01 z10 z20 z30 z40 z45 z50 z55 z60 z65 z70 z75 z99"},
};

// The codes with two texts: the second is stored with "_" and a qualifier.
constexpr const char* kSecondTexts[] = {"MVDS746", "DBSE060", "DBSB060", "DBKE210",
                                        "DBKE282", "DBKE302", "DBKE304"};

// Every text published for the procedure, exactly as published.
constexpr const char* kPublishedTexts[] = {
    "MVDS202 PERSGR Stelle 1 ungleich 1 vom AG",
    "MVDS746 MMKE bei GD=54 ist nur N zulaessig",
    "MVDS746_MMKE bei GD ungleich 69 ist nur N zulaessig",
    "MVDS910 Gesamtlaenge MVDS einschliessl. der angeh. Datenbausteine falsch",
    "DBEN042 TTSC nicht fuenfstellig",
    "DBEN044 TTSC gleich Grundstellung bei BEAM = N",
    "DBEN910 Laenge DBEN falsch, Abbruch",
    "DBNA910 Laenge DBNA falsch, Abbruch",
    "DBFZ042 FEHLBEG unzulaessig, Fehlzeitueberschneidung bei ANZAHL-FZ > 1",
    "DBFZ910 Laenge DBFZ falsch",
    "DBSE060 STSOBARTTX gleich Grundstellung",
    "DBSE060_STSOBARTTX ungleich Grundstellung",
    "DBSE910 Laenge DBSE falsch, Abbruch",
    "DBSB060 SBARTTX gleich Grundstellung",
    "DBSB060_SBARTTX ungleich Grundstellung",
    "DBSB910 Laenge DBSB falsch, Abbruch",
    "DBKE210_SAWPRSC ungleich Dienststellenschluessel d. BA od Grundstellung",
    "DBKE242 KF = Grundstellung, bei AVKUEAM ungleich Grundstellung + BEAM=N",
    "DBKE282_KAUAUG ungleich J, N oder Grundstellung",
    "DBKE302_AVENLZ ungleich J, N, U oder Grundstellung",
    "DBKE303 AVENLZ ungleich 1, bei erfolgten Leistungszahlungen",
    "DBKE304_AVENLZG ungleich 01 bis 04 oder Grundstellung",
    "DBKE910 Laenge DBKE falsch, Abbruch",
    "DSVV200 PERSGR Zulaessig ist nur die Grundstellung.",
    "DBFE001 KENNUNG ungleich DBFE",
    "DBFE910 Gesamtlaenge DBFE falsch",
    "NCSZz99 Laenge NCSZ falsch, Abbruch",
};

// The codes of a group, its ranges spelled out, in the order of the list.
std::vector<std::string> codes_of(const Group& g) {
  // Codes come out in listed order, with no sorting or deduplication, because the test compares
  // them position by position.
  std::vector<std::string> codes;
  for (const std::string& listed : testkit::split_words(g.codes)) {
    const std::size_t dash = listed.find('-');
    if (dash == std::string::npos) {
      codes.push_back(g.id + listed);
      continue;
    }
    // "050-052": three digits count; "z10-z17": the letter stays, two digits count.
    const std::string from = listed.substr(0, dash);
    // The first character picks the layout. For "050-052", from is "050" and digits is 3, so the
    // prefix is the bare group id. For "z10-z17", from is "z10" and digits is 2, so the prefix
    // keeps the group id plus "z".
    const std::size_t digits = from[0] >= '0' && from[0] <= '9' ? 3 : 2;
    const std::string prefix = g.id + from.substr(0, 3 - digits);
    const int first = std::stoi(from.substr(3 - digits));
    // The same offset skips the upper bound's letter. "z10-z17" reads "17", while "050-052" reads
    // "052", which gives 52.
    const int last = std::stoi(listed.substr(dash + 1 + 3 - digits));
    for (int n = first; n <= last; ++n) {
      std::string number = std::to_string(n);
      // The value is left-padded with zeros to the range's width, so 50 becomes "050" and 10 stays
      // "10". For DBEN, 050-052 yields DBEN050, DBEN051 and DBEN052.
      number.insert(0, digits - number.size(), '0');
      codes.push_back(prefix + number);
    }
  }
  return codes;
}

using testkit::code_of;
using testkit::mark_of;

TEST(ElenaMessages, GroupsStartWhereTheTableSays) {
  // The table ends with a null entry at kMsgCount.
  ASSERT_EQ(kMsgCount, 633);
  EXPECT_EQ(kMessageTexts[kMsgCount], nullptr);
  const int firsts[] = {VOSZz01, DSKO001, MVDS001, DBEN001, DBNA001, DBGB001, DBAN001,
                        DBAG001, DBAB001, DBFZ001, DBSE001, DBSB001, DBAS001, DBZD004,
                        DBNB001, DBHA001, DBKE001, DSVV001, DBFE910, NCSZz01};
  ASSERT_EQ(std::size(firsts), std::size(kGroups));
  for (std::size_t g = 0; g < std::size(kGroups); ++g)
    EXPECT_EQ(firsts[g], kGroups[g].first) << kGroups[g].id;
  // The last group's last code is the last entry, so no entries trail after NCSZz99.
  EXPECT_EQ(NCSZz99, kMsgCount - 1);
}

TEST(ElenaMessages, EachGroupHoldsExactlyItsCodesInTheListsOrder) {
  int total_codes = 0;
  for (std::size_t g = 0; g < std::size(kGroups); ++g) {
    const Group& group = kGroups[g];
    SCOPED_TRACE(group.id);
    // The last group has no successor, so kMsgCount closes it.
    const int end = g + 1 < std::size(kGroups) ? kGroups[g + 1].first : kMsgCount;
    const std::vector<std::string> codes = codes_of(group);
    total_codes += static_cast<int>(codes.size());
    // Entry by entry the list's codes; a code with a second text twice in a row.
    std::size_t at = 0;
    for (int i = group.first; i < end; ++i) {
      const std::string code = code_of(kMessageTexts[i]);
      // A second text is not counted against the list. It only has to carry the same code as the
      // entry right before it, so it must directly follow its first text.
      if (mark_of(kMessageTexts[i]) == '_') {
        EXPECT_EQ(code, code_of(kMessageTexts[i - 1])) << kMessageTexts[i];
        continue;
      }
      // This stops before reading past the expanded list when the table holds more entries than
      // the group lists.
      ASSERT_LT(at, codes.size()) << kMessageTexts[i];
      EXPECT_EQ(code, codes[at]) << kMessageTexts[i];
      ++at;
    }
    // All listed codes must have been consumed, so the group has no missing codes at its end.
    EXPECT_EQ(at, codes.size());
  }
  // 626 codes, and the second texts of seven of them.
  EXPECT_EQ(total_codes, 626);
  // The 626 listed codes plus the 7 second texts account for all 633 entries.
  EXPECT_EQ(total_codes + static_cast<int>(std::size(kSecondTexts)), kMsgCount);
}

TEST(ElenaMessages, CodesWithTheirQualifiersAreUnique) {
  std::set<std::string> keys;
  std::vector<std::string> second;
  for (int i = 0; i < kMsgCount; ++i) {
    const char* text = kMessageTexts[i];
    SCOPED_TRACE(text);
    // A seven-character code plus its mark is eight characters, so each text must carry some
    // wording beyond them.
    ASSERT_GT(std::strlen(text), 8u);  // every text says more than its code
    EXPECT_NE(text[std::strlen(text) - 1], ' ');
    const char mark = mark_of(text);
    // The mark is the character after the code: a blank for a first text, '_' for a second text.
    ASSERT_TRUE(mark == ' ' || mark == '_');
    // The code with its qualifier: the text up to its first blank.
    const std::string key(text, std::strcspn(text, " "));
    // The key runs up to the first blank, so a second text's key includes its qualifier.
    // "MVDS746_MMKE" and "MVDS746" are different keys, but a repeated code without a qualifier is
    // a duplicate.
    EXPECT_TRUE(keys.insert(key).second);
    if (mark == '_') second.push_back(code_of(text));
  }
  // Comparing vectors also checks order: the second texts must turn up in table order, matching
  // kSecondTexts.
  EXPECT_EQ(second, std::vector<std::string>(std::begin(kSecondTexts), std::end(kSecondTexts)));
}

TEST(ElenaMessages, PublishedTextsStandVerbatim) {
  for (const char* published : kPublishedTexts) {
    bool found = false;
    // This is a linear search that stops at the first exact match. Each published text only needs
    // to occur somewhere in the table.
    for (int i = 0; i < kMsgCount && !found; ++i) found = std::strcmp(kMessageTexts[i], published) == 0;
    EXPECT_TRUE(found) << published;
  }
}

TEST(ElenaMessages, TextsAreSevenBitAscii) { testkit::expect_seven_bit_ascii(kMessages); }

// The enum names of second texts are the code, '_' and the qualifier. Each one indexes the entry
// right after its first text, as MVDS746_MMKE == MVDS746 + 1 shows.
TEST(ElenaMessages, NamesFollowTheCodesAndTheirQualifiers) {
  EXPECT_STREQ(kMessageTexts[MVDS746_MMKE], "MVDS746_MMKE bei GD ungleich 69 ist nur N zulaessig");
  EXPECT_STREQ(kMessageTexts[DBSE060_STSOBARTTX], "DBSE060_STSOBARTTX ungleich Grundstellung");
  EXPECT_STREQ(kMessageTexts[DBSB060_SBARTTX], "DBSB060_SBARTTX ungleich Grundstellung");
  EXPECT_EQ(code_of(kMessageTexts[DBKE210_SAWPRSC]), "DBKE210");
  EXPECT_EQ(code_of(kMessageTexts[DBKE282_KAUAUG]), "DBKE282");
  EXPECT_EQ(code_of(kMessageTexts[DBKE302_AVENLZ]), "DBKE302");
  EXPECT_EQ(code_of(kMessageTexts[DBKE304_AVENLZG]), "DBKE304");
  EXPECT_EQ(MVDS746_MMKE, MVDS746 + 1);
  // kMessages.text maps the index one past the end to an empty string rather than to the null
  // entry.
  EXPECT_STREQ(kMessages.text(kMsgCount), "");
}

// The errors are recorded out of table order, second text first, and the entries are expected in
// recording order, not in index order.
TEST(ElenaMessages, CopyOutShowsTheQualifiersUnderscoreAsABlank) {
  CheckState st{};
  record_error(st, MVDS746_MMKE);
  record_error(st, MVDS746);
  record_error(st, MVDS910);
  // Nine 76-character slots are filled with '#', so any slot the copy leaves untouched would fail
  // the blank checks below.
  std::string buffer(9 * 76, '#');
  copy_errors_to_dbfe(st, kMessages, buffer.data(), 76);
  // Each entry is "DBFE" followed by the text, with the qualifier's '_' shown as a blank and
  // padded to 76 characters.
  EXPECT_EQ(testkit::dbfe_entry(buffer, 0),
            testkit::padded_entry("DBFEMVDS746 MMKE bei GD ungleich 69 ist nur N zulaessig"));
  EXPECT_EQ(testkit::dbfe_entry(buffer, 1),
            testkit::padded_entry("DBFEMVDS746 MMKE bei GD=54 ist nur N zulaessig"));
  EXPECT_EQ(
      testkit::dbfe_entry(buffer, 2),
      testkit::padded_entry("DBFEMVDS910 Gesamtlaenge MVDS einschliessl. der angeh. Datenbausteine falsch"));
  // The six slots without an error must come back as all blanks, not as the '#' fill.
  for (int i = 3; i < 9; ++i) EXPECT_EQ(testkit::dbfe_entry(buffer, i), std::string(76, ' '));
}

}  // namespace
}  // namespace tvr::elena

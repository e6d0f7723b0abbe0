// The euBP MessageTable: its size and groups, the order of its codes as the
// procedure publishes them (runs of pairs spelled out), the published texts
// word for word, the entries written so far, and the DbfeBlocks that the
// copy-out makes of its EntryTexts.
#include "audit/eubp/messages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/frame.h"
#include "support/message_table_kit.h"
#include "tvrdtval.h"

namespace tvr::eubp {
namespace {

// The euBP code list, group by group in table order, written as it is
// published: three characters stand behind the group's identifier; a code's
// second text carries its name ("810_BBNRUV"); "p259-330" is the run of pairs
// 259 and 260, 264 and 265 ... up to 329 and 330 (the pairs in steps of 5).
// Kept apart from messages.def so that a slip in one of the two shows here.
using Group = testkit::MessageGroup;

#define TVR_EUBP_HEAD "v01 004 910 v05 020 v15 030 032 040 042 050 052 056 060 064 v35 070 072 v50 v52 080 "
#define TVR_EUBP_PENSION_HEAD "v01 004 910 v05 020 022 030 032 040 042 050 052 056 060 064 v35 070 072 "
#define TVR_EUBP_AMOUNTS(second)                                                                           \
  "001 014 015 019 020 024 025 029 030 034 035 039 040 " second " 044 045 049 050 054 055 059 060 064 065 069 " \
  "070 074 075 079 080 084 085 089 090 094 095 099 100 104 105 109 110 114 115 910"
#define TVR_EUBP_KG(second)                                                                                      \
  "001 010 020 030 039 040 044 045 049 050 054 055 059 060 064 065 069 070 074 075 " second                     \
  " 079 080 084 085 090 910"
#define TVR_EUBP_WO                                                                                               \
  "001 010 014 015 019 020 024 025 029 030 034 035 039 040 044 045 049 050 051 052 054 055 059 060 064 065 069 " \
  "070 074 075 076 077 079 080 084 085 089 090 094 095 099 100 104 105 109 110 111 114 115 116 p119-195 200 " \
  "210 910"
#define TVR_EUBP_VF "001 010 014 015 019 020 p024-120 125 910"

constexpr Group kGroups[] = {
    {"VOSZ", 0, "v01 v10 v20 v30 v40 v42 v50 v52 v70 v72 v75 v80 v85 v90 v95 v99"},
    {"DSKO", 16,
     "v01 910 004 v05 v15 v20 040 042 050 052 056 060 062 v40 070 072 v50 v52 v80 v82 v84 v86 500 530 540 570 "
     "580 590 605 610 612 620 630 900"},
    {"DSAG", 50, TVR_EUBP_HEAD "090 092 100 102 110 112 114 120 130 132 170 180 200 202 210 260 270 280 850"},
    {"DBS1", 90, "001 910 010 012 020 022 030"},
    {"DSAN", 97,
     TVR_EUBP_HEAD "090 100 110 112 120 122 130 132 134 160 162 170 172 180 182 190 220 240 242 290 292 320 322 "
                   "330 340 350 360 390 400 410 420 440 450 460 470 480 490 500 505 510 515 520 529 530 534 535 "
                   "540 545 555 560 565 570 572 575 577 580 582 585 590 595 600 605 610 612 615 620 622 630 632 "
                   "640 642 750 752 755 757 760 800 810 810_BBNRUV 820 820_BBNRGTST 830 840 850"},
    {"DBKN", 202, "001 910 010 020 022 030"},
    {"DBS3", 208, "001 910 010 020 030 040 050 060 070"},
    {"DSEK", 217, TVR_EUBP_HEAD "090 100 102 110 112 120 122 124 130 850"},
    {"DSBN", 248,
     TVR_EUBP_HEAD "090 100 102 110 140 150 160 170 172 180 180_KENNZUI 182 184 194 195 199 200 202 204 205 209 "
                   "210 214 215 219 220 220_ZBP 222 224 225 229 230 234 235 239 240 244 245 249 250 254 255 257 "
                   "259 260 252 262 264 265 269 270 274 275 279 280 284 285 289 290 290_ZBF 292 294 295 299 300 "
                   "300_RESERVE5 304 305 305_RESERVE6 309 310 310_RESERVE7 320 360 362 364 366 370 410 410_VAMM "
                   "420 430 432 440 450 460 470 480 494 495 497 510 512 520 522 530 532 540 604 605 609 610 850"},
    {"DBSC", 372, TVR_EUBP_AMOUNTS("040_ZBPSCHAETZ")},
    {"DBRB", 417, TVR_EUBP_AMOUNTS("040_ZBPREST")},
    {"DBS2", 462, "001 014 015 019 020 024 025 029 030 034 035 039 040 910"},
    {"DSLA", 476,
     TVR_EUBP_HEAD "090 100 110 112 120 170 180 185 187 190 195 197 200 205 207 209 210 215 220 225 230 235 240 "
                   "245 p259-330 331 332 334 335 336 337 339 340 p344-440 444 445 446 447 449 450 451 452 454 "
                   "455 p459-500 504 505 510 514 515 520 p524-570 580 585 590 592 595 597 600 602 605 607 610 "
                   "612 615 650 655 660 665 670 675 677 679 680 682 684 685 687 689 690 695 700 704 705 709 710 "
                   "714 715 719 720 724 725 729 730 850"},
    {"DBKG", 696, TVR_EUBP_KG("075_FIKTIVKVBYZUSATZ")},
    {"DBAT", 723, "001 910 010 014 015 019 020 p024-120 125"},
    {"DBWO", 771, TVR_EUBP_WO},
    {"DBWW", 856, TVR_EUBP_WO},
    {"DBS4", 941, "001 010 019 020 p024-085 910"},
    {"DBVT", 972,
     "001 010 020 030 040 050 060 070 080 080_STTG 090 100 110 120 130 140 149 150 154 155 159 160 164 165 169 "
     "170 174 175 179 180 184 185 189 190 200 202 210 212 220 222 230 232 240 242 250 252 260 262 270 272 280 "
     "282 290 910"},
    {"DBVK", 1026, TVR_EUBP_KG("075_FIKTIVKVBYZUSATZ")},
    {"DBVS", 1053, TVR_EUBP_KG("075_FIKTIVKVBYZUSATZ")},
    {"DBVF", 1080, TVR_EUBP_VF},
    {"DBVA", 1128, TVR_EUBP_VF},
    {"DBOS", 1176, TVR_EUBP_WO},
    {"DBOA", 1261, TVR_EUBP_WO},
    {"DBWS", 1346, TVR_EUBP_WO},
    {"DBWA", 1431, TVR_EUBP_WO},
    {"DBS5", 1516, "001 014 015 019 020 910"},
    {"DSKB", 1522,
     TVR_EUBP_HEAD "085 090 092 100 102 110 112 120 134 135 139 140 144 145 149 150 160 170 172 180 182 190 210 "
                   "214 215 219 220 230 230_KENNZBRUTTONETTO 240 242 242_STSATZ 850"},
    {"DSSM", 1576, TVR_EUBP_PENSION_HEAD "v50 v52 080 100 110 850"},
    {"DSGM", 1600,
     TVR_EUBP_PENSION_HEAD "v50 v52 080 100 110 120 140 150 152 160 200 202 210 212 220 230 240 250 260 265 267 "
                           "270 280 290 300 400 410 430 450 460 460_RESERVE 470 480 850"},
    {"DSUM", 1652,
     TVR_EUBP_PENSION_HEAD "080 090 100 120 130 132 140 210 212 220 222 230 240 250 260 270 280 290 295 300 310 "
                           "315 320 330 340 350 360 370 500 510 520 540 560 570 580 850"},
    {"DSKK", 1706, "Z99"},
    {"DSSL", 1707, "Z99"},
    {"DBFE", 1708, "001 910"},
    {"NCSZ", 1710, "v01 v10 v20 v30 v40 v45 v50 v55 v60 v65 v70 v75 v99"},
};

// The codes of a group in table order, as the enum names them: a run
// "pFFF-LLL" spelled out pair by pair.
std::vector<std::string> listed_names(const Group& g) {
  std::vector<std::string> names;
  for (const std::string& word : testkit::split_words(g.codes)) {
    if (word[0] != 'p') {
      names.push_back(g.id + word);
      continue;
    }
    const int last = std::stoi(word.substr(5));
    for (int n = std::stoi(word.substr(1, 3)); n < last; n += 5)
      for (const int code : {n, n + 1}) {
        std::string digits = std::to_string(code);
        names.push_back(g.id + std::string(3 - digits.size(), '0') + digits);
      }
  }
  return names;
}

// The code list's names, one per entry in table order.
std::vector<std::string> all_listed_names() {
  std::vector<std::string> names;
  for (const Group& g : kGroups)
    for (std::string& name : listed_names(g)) names.push_back(std::move(name));
  return names;
}

// The entry's name as messages.def gives it: the 7-character code, and for a
// second text its name up to the first blank.
std::string entry_name(const char* text) {
  const std::string t = text;
  return t.size() > 7 && t[7] == '_' ? t.substr(0, t.find(' ')) : t.substr(0, 7);
}

TEST(EubpMessages, SizeGroupsAndClosingNullEntry) {
  EXPECT_EQ(kMsgCount, 1723);
  ASSERT_EQ(std::size(kMessageTexts), 1724u);
  EXPECT_EQ(kMessageTexts[kMsgCount], nullptr);
  EXPECT_EQ(std::size(kGroups), 36u);
  int first = 0;
  for (const Group& g : kGroups) {
    SCOPED_TRACE(g.id);
    EXPECT_EQ(first, g.first);
    EXPECT_EQ(entry_name(kMessageTexts[g.first]).substr(0, 4), g.id);
    first += static_cast<int>(listed_names(g).size());
  }
  EXPECT_EQ(first, kMsgCount);
}

TEST(EubpMessages, EntriesFollowThePublishedListOneByOne) {
  const std::vector<std::string> names = all_listed_names();
  ASSERT_EQ(static_cast<int>(names.size()), kMsgCount);
  for (int i = 0; i < kMsgCount; ++i) EXPECT_EQ(entry_name(kMessageTexts[i]), names[static_cast<std::size_t>(i)]) << i;
  // The places the list gives out of order, and a code with two texts.
  EXPECT_EQ(DSBN252, DSBN260 + 1);
  EXPECT_EQ(DSAN810_BBNRUV, DSAN810 + 1);
  EXPECT_EQ(DSLA330 + 1, DSLA331);
  EXPECT_EQ(DSLA570 + 1, DSLA580);
}

// The texts of the procedure that are published, each to stand as written.
TEST(EubpMessages, PublishedTextsStandVerbatim) {
  const char* const published[] = {
      "DBFE001 KENNUNG ungleich DBFE",
      "DBFE910 LAENGE ungleich 72",
      "DSKKZ99 ",
      "DSSLZ99 ",
      "DSAGv52 Zulaessig ist die Anzahl der Fehler im Datensatz",
      "DSAG850 Zulaessig sind E oder Grundstellung",
      "DSGM850 Zulaessig sind E oder leer",
      "DSLA080 Feldinhalt muss mit Inhalt MANDANT (DSAN) identisch sein",
      "DSAN810_BBNRUV ungleich zulaessiger Betriebsnummer oder Grundstellung",
      "DSAN820_BBNRGTST ungleich zulaessiger Betriebsnummer oder Grundstellung",
      "DSBN180_KENNZUI Zulaessig sind nur die Werte 0 oder 1.",
      "DSBN290_ZBF Zulaessig sind nur numerische Zeichen.",
      "DBSC040_ZBPSCHAETZ Zulaessig sind nur numerische Zeichen oder Grundst.",
      "DBRB040_ZBPREST Zulaessig sind nur numerische Zeichen oder Grundstellung",
      "DBVS075_FIKTIVKVBYZUSATZ Zulaessig sind nur numerische Werte",
      "DSGM460_RESERVE Zulaessig ist nur die Grundstellung (0000000000)",
      "DSLA112 Bei MMVT = J muss DBVT vorhanden sein",
      "DSLA592 Bei MMKG = J muss DBKG vorhanden sein",
      "DSLA677 KENNZBRUTTONETTO = 0, muss 0, 1, 2, 3, 4, 5 gesetzt werden",
      "DSLA682 KENNZBRUTTONETTO = 0, muss 0, 1 oder 2 gesetzt werden",
      "DSLA687 KENNZBRUTTONETTO = 0, muss 0, 1, 2, 3 oder 4 gesetzt werden",
      "DSLA679 KENNZBRUTTONETTO = 1, muss Grundstellung gesetzt werden",
      "DSLA684 KENNZBRUTTONETTO = 1, muss Grundstellung gesetzt werden",
      "DSLA689 KENNZBRUTTONETTO = 1, muss Grundstellung gesetzt werden",
      "DBKG039 Zulaessig sind nur die Zeichen +, - oder Grundstellung",
      "DBKG075 Zulaessig ist nur Grundstellung",
      "DBKG075_FIKTIVKVBYZUSATZ Zulaessig sind nur numerische Zeichen",
      "DBKG001 Zulaessig ist DBKG",
      "DBKG910 Unzulaessige Datensatzlaenge",
      "DBWO111 Ist KNVSVLUFTSUMO leer, darf dieses Feld nicht leer sein",
      "DBWS116 Ist RVSVLUFTSUMW leer, darf dieses Feld nicht leer sein",
      "DBWA116 Ist RVSVLUFTSUMW leer, darf dieses Feld nicht leer sein",
      "DBS4910 Zulaessig ist nur die Datenlaenge 159",
      "DBS5014 Zulaessig sind nur die Zeichen +, - oder Grundstellung",
      "DBVT030 Die Betriebsnummer ist auf ihre Zulaessigkeit zu pruefen",
      "DBVT080_STTG Zulaessig sind nur numerische Zeichen und Grundstellung",
      "DBVT202 Bei MMVKG = J muss DBVK vorhanden sein",
      "DBVT212 Bei MMVSK = J muss DBVS vorhanden sein",
      "DBVT232 Bei MMVATZAO = J muss DBVA vorhanden sein",
      "DBVT242 Bei MMVWOSF = J muss DBOS vorhanden sein",
      "DBVT252 Bei MMVOAO = J muss DBOA vorhanden sein",
      "DBVT262 Bei MMVWWSF = J muss DBWS vorhanden sein",
      "DBVT272 Bei MMVWWA = J muss DBWA - Vortragswerte vorhanden sein",
      "DBVT282 Bei MMS5 = J muss DBS5 (DBVT) vorhanden sein",
      "DSKB230 Zulaessig sind nur 0 oder 1",
      "DSKB230_KENNZBRUTTONETTO Zulaessig sind nur 0, 1 oder 2",
      "DSKB242 MUSS-Angabe bei STMM = 1",
      "DSKB242_STSATZ ungueltig",
      "DSUM315 Zulaessig sind nur die Gruende der Anlage 1",
  };
  for (const char* text : published) {
    SCOPED_TRACE(text);
    int found = -1;
    for (int i = 0; i < kMsgCount; ++i)
      if (entry_name(kMessageTexts[i]) == entry_name(text)) found = i;
    ASSERT_GE(found, 0);
    EXPECT_STREQ(kMessageTexts[found], text);
  }
}

// The groups written so far (the frame records, the DBFE block, DSKK and
// DSSL, the head and end codes of the nine data records, DSEK, DSKB, DSGM,
// DSSM and DSUM whole, and DSLA with its amount blocks and DBVT whole) hold
// a sentence
// behind every code but DSKKZ99 and DSSLZ99; every text fits its entry.
TEST(EubpMessages, WrittenEntriesHoldASentence) {
  std::set<std::string> written;
  for (const char* group : {"VOSZ", "DSKO", "DBFE", "NCSZ"})
    for (int i = 0; i < kMsgCount; ++i)
      if (std::strncmp(kMessageTexts[i], group, 4) == 0) written.insert(entry_name(kMessageTexts[i]));
  for (const char* record : {"DSAG", "DSAN", "DSBN", "DSEK", "DSKB", "DSLA", "DSGM", "DSSM", "DSUM"})
    for (const std::string& word : testkit::split_words(TVR_EUBP_HEAD "022 850")) {
      const std::string name = record + word;
      const bool pension = std::strchr("GSU", record[2]) != nullptr && record[3] == 'M';
      if ((pension && (word == "v15" || word == "080")) || (!pension && word == "022")) continue;
      if (name == "DSUMv50" || name == "DSUMv52") continue;
      written.insert(name);
    }
  EXPECT_EQ(written.size(), 16u + 34u + 2u + 13u + 6u * 22u + 2u * 21u + 19u);
  // The records without data blocks, and DSLA with its amount blocks and
  // DBVT, are written whole.
  for (const char* group : {"DSEK", "DSKB", "DSGM", "DSSM", "DSUM", "DSLA", "DBKG", "DBAT", "DBWO", "DBWW", "DBS4",
                            "DBVT", "DBVK", "DBVS", "DBVF", "DBVA", "DBOS", "DBOA", "DBWS", "DBWA", "DBS5"})
    for (int i = 0; i < kMsgCount; ++i)
      if (std::strncmp(kMessageTexts[i], group, 4) == 0) written.insert(entry_name(kMessageTexts[i]));
  std::set<std::string> seen;
  for (int i = 0; i < kMsgCount; ++i) {
    const char* text = kMessageTexts[i];
    SCOPED_TRACE(text);
    EXPECT_TRUE(seen.insert(entry_name(text)).second);
    EXPECT_LE(std::strlen(text), 72u);
    const bool bare = std::strlen(text) <= entry_name(text).size() + 1;
    const std::string name = entry_name(text);
    if (name == "DSKKZ99" || name == "DSSLZ99") {
      EXPECT_EQ(std::strlen(text), 8u);
    } else if (written.count(name) != 0) {
      EXPECT_FALSE(bare);
    }
  }
}

TEST(EubpMessages, TextsAreSevenBitAscii) { testkit::expect_seven_bit_ascii(kMessages); }

// The copy-out from the EntryTexts gives the plain blocks: the text copied
// and blank-padded, the character after the code a blank.
TEST(EubpMessages, EntryTextsGiveThePlainBlocks) {
  constexpr MessageTable plain{kMessageTexts, kMsgCount, kMessageLengths};
  for (int error = -1; error <= kMsgCount; ++error) {
    SCOPED_TRACE(error);
    std::string expected = kMessages.text(error);
    expected.resize(72, ' ');
    expected = "DBFE" + expected;
    expected[11] = ' ';
    char with_entries[TVR_DBFE_WIDTH];
    char without[TVR_DBFE_WIDTH];
    write_dbfe_block(with_entries, kMessages, error);
    write_dbfe_block(without, plain, error);
    ASSERT_EQ(std::string(with_entries, sizeof with_entries), expected);
    ASSERT_EQ(std::string(without, sizeof without), expected);
  }
}

}  // namespace
}  // namespace tvr::eubp

/*
 * Checks the BNA message table against a copy of the published code list kept here. kMessageTexts
 * holds kMsgCount texts followed by a null. Each text's first seven characters are its code, and
 * the eighth marks the wording when one code has several. kGroups gives every group's identifier,
 * the index of its first entry and its codes in a short form that codes_of expands. The tests
 * compare the table's runs of codes with that list, then check the order and uniqueness of marks,
 * the published texts byte for byte, the 72-character DBFE entry limit through
 * copy_errors_to_dbfe, the enum names and the character set.
 */
#include "employer/bna/messages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/frame.h"
#include "support/message_table_kit.h"

namespace tvr::bna {
namespace {

// The BNA code list, group by group in table order, written as the list is
// published: a code given by its three characters stands behind the group's
// identifier, every other code is given in full, and "*n" after a code
// gives its number of texts (one without it). Kept apart from messages.def
// so that a slip in one of the two shows in this test.
using Group = testkit::MessageGroup;

// Worked through: VOSZ lists 14 codes of one text each, so DSKO starts at 14. DSKO's 35 codes hold
// 36 texts because 630*2 stands for DSKO630 with two wordings, so BW02 starts at 50. NCSZ's 23
// texts, starting at 280, end at 303, the kMsgCount the first test asserts. DBFE lists 910 before
// 001, which is the table's order.
constexpr Group kGroups[] = {
    {"VOSZ", 0,
     "VOSZv01 VOSZv10 VOSZv20 VOSZv30 VOSZv35 VOSZv40 VOSZv44 VOSZv50 VOSZv52 VOSZv60 VOSZv70 VOSZv72 "
     "VOSZv90 VOSZv99"},
    {"DSKO", 14,
     "004 040 042 050 052 054 056 060 062 070 072 500 530 540 570 580 590 605 610 612 620 630*2 900 910 "
     "DSKOe40 DSKOv01 DSKOv05 DSKOv15 DSKOv20 DSKOv50 DSKOv52 DSKOv80 DSKOv82 DSKOv84 DSKOv86"},
    {"BW02", 50,
     "010*2 020 030 032 034 040 050*2 052*4 060*2 062 064 066 065 070*2 072 074 080*2 082 084 086 090*2 092 "
     "094 096 100*4 102*2 104 106 110*2 120*2 122 130*2 132 134 135 136 140*2 142*2 144*2 146*3 148*2 145 "
     "150*2 160*2 170*2 180*2 182 190*2 200*2 210*2 220*2 230*2 240*2 250*2 260*3 262 270*2 280*2 290*2 300*2 "
     "310*2 320*2 330*2 340*2 350*2 360*2 370*2 380*2 390*2 400*2 402*2 410*2 420*2 422*2 430*2 440*2 450*2 "
     "460*2 470*2 480*2 490*2 500*2 510*2 520*2 530*2 540*3 542 550*2 560*2 570*2 580*2 590*2 600*2 602 "
     "610*3 620*3 622*2 624 625 630*2 640*3 642*2 644 650*2 660*3 662*2 664 665 670*2 680*2 685 690*2 692 "
     "694 696 700*2 710*3 712 720*2 730 732 740 750 760 770 780 790 800 802*2 BW02v01 BW02v20 BW02v30 "
     "BW02v50 BW02P02 BW02P03"},
    {"DBFE", 278, "910 001"},
    {"NCSZ", 280,
     "NCSZv01 NCSZv10 NCSZv20 NCSZv30 NCSZv40 NCSZv45 NCSZv50 NCSZv55 NCSZv60 NCSZv65 NCSZv70*3 NCSZv72 "
     "NCSZv75*2 NCSZv74 NCSZv76 NCSZv80*2 NCSZv85 NCSZv90 NCSZv99"},
};

// Every text published for the procedure, exactly as published (spelling,
// spacing and the character after the code included). Each must stand in the
// table byte for byte.
constexpr const char* kPublishedTexts[] = {
    // The header, the communication record and the trailer.
    "DSKO910 Laenge DSKO ungleich 415, Abbruch",
    "DSKO630 KENNZ-FEHLRUECK ungleich J, K und N",
    "DSKO630_KENNZ-FEHLRUECK ungleich J, oder K",
    "DSKOe40 Bei Meldungen der Arbeitgeber (VFMM im VOSZ = 'BWNAC') ist nur der Wert '0' zulaessig.",
    "DBFE910 Gesamtlaenge DBFE falsch",
    "NCSZv70 VORZEICHEN ungleich '+' oder '-'",
    "NCSZv75_VERSIONS-NR nicht numerisch",
    "NCSZv70-VERSION-NR ungleich '01'",
    "NCSZv75 VERSION-NR ungleich '06'",
    "NCSZv80_VERSIONS-NR ungleich '06'",
    // The old BW02.
    "BW02010 Laenge BW02 ungleich 582, Abbruch",
    "BW02030 ABSENDNR nicht numerisch",
    "BW02040 EMPFAENGERNUMMER fehlerhaft (1.3.2.2 gRS DEUEV)",
    "BW02050 ARTBETRNW ungleich '0' und '1'",
    "BW02060 KENNZKORREKTNW ungleich '0' und '1'",
    "BW02070 KENNZWERTGUTH ungleich '0' und '1'",
    "BW02080 AGNR unzulaessig",
    "BW02090 ZEITR-BEGINN ungueltiges Datum",
    "BW02092 ZEITR-BEGINN Grundstellung ungueltig",
    "BW02096 ZEITR-BEGINN Jahr nicht kleiner als 2009 und iKennzeichen = 1",
    "BW02100 ZEITR-ENDE ungueltiges Datum",
    "BW02102 ZEITR-ENDE Jahr >= laufendem Kalendarjahr",
    "BW02106 ZEITR-ENDE ungleich ZEITRAUMBEGINN",
    "BW02065 KENNZKORREKTNW '1' unzulaessig fuer Zeiten vor 01.01.2009",
    "BW02104 ZEITR-ENDE kleiner als ZEITRAUMBEGINN",
    "BW02145 BEITRKVERH ungleich Grundstellung und ZRBEG > 31.12.2009",
    "BW02625 BEITRSATZ-ERHOEHT ZEITRAUMBEGINN > 31.12.2008",
    "BW02665 ERSTELLDAT logisch falsch",
    "BW02094 ZEITR-BEGINN Monat > Erstellungsmonat + 1",
    "BW02540 BETRAG3 nicht numerisch",
    "BW02610 BEITRSATZ-ALLG nicht nummerisch",
    "BW02620 BEITRSATZ-ERHOEHT nicht nummerisch",
    "BW02630 BEITRAGSATZ-ERMAESSIGT nicht nummerisch",
    "BW02640 RECHTSKREIS KENNZ ungleich 'W' oder 'O'",
    "BW02650 UMLAGE-KENNZ ungleich '0' und '1'",
    "BW02660 ERSTELLDAT nicht numerisch",
    "BW02670 LAUFNR nicht numerisch",
    "BW02700 VORZEICHEN24 ungleich '+' und '-'",
    "BW02710 BEITRAG nicht numerisch",
    "BW02720 SATZENDE ungleich 'E' oder Grundstellung",
    "BW02084 FEHLER-KZ groesser 0, FEAN ungleich 1-9",
    "BW02122 BBNR-AG fehlerhaft(1.3.2.2 gRS DEUEV)",
    "BW02142-ZEITRAUM-ENDE groesser 31.12.2008",
    "BW02602_SUMME leer",
    "BW02802-BEITRAG nur bei KBS zulaessig.",
    // The 2012 BW02: head and periods.
    "BW02010_Laenge BW02 ungleich 678, Abbruch",
    "BW02050_VERSIONS-NR nicht numerisch",
    "BW02052-VERSIONS-NR ungleich '10'",
    "BW02052 VERSIONS-NR ungleich '09'",
    "BW02052_VERSIONS-NR ungleich '11'",
    "BW02052.VERSIONS-NR ungleich '12'",
    "BW02060_DATUM ERSTELLUNG nicht numerisch",
    "BW02070_FEHLER-KENNZ nicht numerisch",
    "BW02074 FEHLER-KENNZ ungleich '0'",
    "BW02072 FEKZ ungleich 0, 1 oder 3",
    "BW02080_FEHLER-ANZHAL nicht numerisch",
    "BW02v50_FEHLER-KZ groesser 0, FEAN ungleich 1-9",
    "BW02086 RESERVE ungleich Grundstellung",
    "BW02090_KENNZEICHEN ART ungleich '0' oder '1'",
    "BW02100_KENNZEICHEN KORREKTUR ungleich '0' oder '1'",
    "BW02100.KEINSBN ungleich 0 oder 1",
    "BW02110_RESERVE ungleich Grundstellung",
    "BW02120_BBNR-AG keine gueltige BBNRAG",
    "BW02130_ZEITRAUM-BEGINN nicht numerisch",
    "BW02134_ZEITRAUM-BEGINN logisch falsch",
    "BW02132_ZEITRAUM-BEGINN groesser 31.12.2008",
    "BW02136_ZEITRAUM-BEGINN groesser Erstellungsmonat +1",
    "BW02135 ZEITRAUM-BEGINN vor 01.01.1900",
    "BW02140_ZEITRAUM-ENDE nicht numerisch",
    "BW02144_ZEITRAUM-ENDE logisch falsch",
    "BW02142_ZEITRAUM-ENDE logisch falsch",
    "BW02148_ZEITRAUM-ENDE <> ZEITRAUM-BEGINN bei KENNZEICHEN KORREKTUR0'0'",
    "BW02102_KENNZEICHEN KORREKTUR gleich '1' fuer Zeitraum nach 31.12.2008",
    "BW02146_ZEITRAUM-ENDE kleiner ZEITRAUM-BEGINN",
    "BW02148-ZEITRAUM-ENDE logisch falsch",
    "BW02146-ZEITRAUM-ENDE <> ZEITRAUM-BEGINN bei KENNZEICHEN KORREKTUR = '0'",
    "BW02144-ZEITRAUM-ENDE kleiner ZEITRAUM-BEGINN",
    "BW02146 ZEITRAUM-ENDE Monat und Jahr ungleich ZEITRAUM-BEGINN",
    // The 2012 BW02: amounts, totals, rates and address.
    "BW02160_KV-BEITRAG ALLGEMEIN nicht numerisch",
    "BW02182_KV-BEITRAG ERHOEHT ungleich Grundstellung",
    "BW02260_RESERVE ungleich Grundstellung",
    "BW02260-ZBP nicht nummerisch",
    "BW02262 ZBP ungleich Grundstellung",
    "BW02540_RESERVE ungleich Grundstellung",
    "BW02540-ZBF nicht nummerisch",
    "BW02542 ZBF ungleich Grundstellung",
    "BW02402-KV-BEITRAG PAUSCHAL nur bei Knappschaft zulaessig",
    "BW02402_KV-BEITRAG PAUSCHAL nur b. Knappschaft nach 31.03.2003 zulaessig",
    "BW02422-RV-BEITRAG PAUSCHAL nur bei KBS zulaessig",
    "BW02422_RV-BEITRAG PAUSCHAL nur bei KBS nach 31.03.2003 zulaessig",
    "BW02P02 ZWS Zwischensumme falsch",
    "BW02P03 SUM Summe falsch",
    "BW02610_VORZEICHEN KV-BEITR1SA '+' oder '-'",
    "BW02630_VORZEICHEN KV-BEITR3SA '+' oder '-'",
    "BW02650_VORZEICHEN SUMME '+' oder '-'",
    "BW02620_KVBEITR1SA nicht numerisch",
    "BW02640_KVBEITR3SA nicht numerisch",
    "BW02660_KVBEITRF-SA nicht numerisch",
    "BW02622_KVBEITR1SA ist nicht vorhanden oder weicht ab",
    "BW02642_KVBEITR3SA ist nicht vorhanden oder weicht ab",
    "BW02662_KVBEITRF-SA ist nicht vorhanden oder weicht ab",
    "BW02622-KVBEITR1SA ist nicht vorhanden",
    "BW02642-KVBEITR3SA ist nicht vorhanden",
    "BW02662-KVBEITRFSA ist nicht vorhanden",
    "BW02624 KVBEITR1 und KVBEITR1SA nicht identisch",
    "BW02644 KVBEITR3 und KVBEITR3SA nicht identisch",
    "BW02664 KVBEITRF und KVBEITRFSA nicht identisch",
    "BW02620-RESERVE ungleich Grundstellung",
    "BW02640-RESERVE ungleich Grundstellung",
    "BW02660-RESERVE ungleich Grundstellung",
    "BW02610.DS-ID unzulaessige Zeichen",
    "BW02670_NAME1 ARBEITGEBER leer",
    "BW02680_Laenderkennzeichen unzulaessig",
    "BW02690_PLZ-ARBEITGEBER leer",
    "BW02692_Unzulaessige PLZ-ARBEITGEBER bei Inlandsanschrift",
    "BW02694_Unzulaessiges Zeichen im Feld PLZ-ARBEITGEBER",
    "BW02696_Unzulaessige Zeichenverwendung im Feld PLZ-Arbeitgeber",
    "BW02700_ORT-ARBEITGEBER leer",
    "BW02710_KENNZEICHEN VERARBEITUNGSMERKMAL nicht Blank, 'S','E' oder'X'",
    "BW02710-KENNZEICHEN VERARBEITUNGSMERKMAL nicht Blank oder 'S'",
    "BW02712_KENNZEICHEN VERARBEITUNGSMERKMAL ungleich Blank, 'S','E' oder'X'",
    "BW02100-RESERVE ungleich Grundstellung",
    "BW02732_BEITRAGSSATZ ERHOEHT nicht Grundstellung",
    "BW02802_BEITRAG nur bei KBS nach 31.03.2003 zulaessig.",
};

// The code of a text (its first seven characters) and the character that
// tells its wordings apart.
std::string code_of(const char* text) { return std::string(text, 7); }
// A text of seven characters or fewer counts as marked by a blank. code_of needs at least seven
// characters.
char mark_of(const char* text) { return std::strlen(text) > 7 ? text[7] : ' '; }

// The entry of the wording that a text's character names, or -1.
int index_of_wording(const char* text) {
  // Scans the whole table for the first entry with the same code and mark. For example,
  // "NCSZv70-VERSION-NR ungleich '01'" finds the NCSZv70 entry whose eighth character is '-'. The
  // wording-order test rules out a second match.
  for (int i = 0; i < kMsgCount; ++i)
    if (code_of(kMessageTexts[i]) == code_of(text) && mark_of(kMessageTexts[i]) == mark_of(text)) return i;
  return -1;
}

// The codes of a group with their numbers of texts, in the order of the list.
std::vector<std::pair<std::string, int>> codes_of(const Group& g) {
  // A three-character word gets the group's identifier in front, so "052*4" in BW02 becomes
  // ("BW02052", 4). A full code keeps its name. Without '*', substr takes the whole word, and the
  // code counts as having one text.
  std::vector<std::pair<std::string, int>> codes;
  for (const std::string& listed : testkit::split_words(g.codes)) {
    const std::size_t star = listed.find('*');
    const std::string code = listed.substr(0, star);
    codes.emplace_back(code.size() == 3 ? g.id + code : code,
                       star == std::string::npos ? 1 : std::stoi(listed.substr(star + 1)));
  }
  return codes;
}

TEST(BnaMessages, GroupsHoldTheirCodesInTheListsOrderWithTheirNumbersOfTexts) {
  // ASSERT rather than EXPECT, since the loops below index the table up to kMsgCount.
  ASSERT_EQ(kMsgCount, 303);
  EXPECT_EQ(kMessageTexts[kMsgCount], nullptr);
  // Each group's first enum value must equal the index that kGroups records for it.
  const int firsts[] = {VOSZv01, DSKO004, BW02010, DBFE910, NCSZv01};
  for (std::size_t g = 0; g < std::size(kGroups); ++g) {
    const Group& group = kGroups[g];
    SCOPED_TRACE(group.id);
    EXPECT_EQ(firsts[g], group.first);
    // A group runs up to the next group's first entry; the last group runs up to kMsgCount.
    const int end = g + 1 < std::size(kGroups) ? kGroups[g + 1].first : kMsgCount;
    // The entries, code by code: each code's texts side by side, in the list's order.
    std::vector<std::pair<std::string, int>> entries;
    // Neighbouring entries with one code are counted as a single pair. A code that turns up again
    // further on starts a second pair, and the comparison with the list then fails.
    for (int i = group.first; i < end; ++i) {
      const std::string code = code_of(kMessageTexts[i]);
      if (entries.empty() || entries.back().first != code)
        entries.emplace_back(code, 1);
      else
        ++entries.back().second;
    }
    EXPECT_EQ(entries, codes_of(group));
  }
}

// Every text must be longer than its code and mark, must not end in a blank, must carry a mark
// from " _-.", and must be the only entry with its code and mark. Wordings of one code follow that
// string's order, blank first.
TEST(BnaMessages, WordingsStandInTheOrderBlankUnderscoreHyphenPoint) {
  std::set<std::string> keys;
  for (int i = 0; i < kMsgCount; ++i) {
    const char* text = kMessageTexts[i];
    SCOPED_TRACE(text);
    ASSERT_GT(std::strlen(text), 8u);
    EXPECT_NE(std::strchr(" _-.", mark_of(text)), nullptr);
    EXPECT_NE(text[std::strlen(text) - 1], ' ');
    EXPECT_TRUE(keys.insert(code_of(text) + mark_of(text)).second) << "two entries of one wording";
    if (i > 0 && code_of(kMessageTexts[i - 1]) == code_of(text)) {
      EXPECT_LT(std::strchr(" _-.", mark_of(kMessageTexts[i - 1])), std::strchr(" _-.", mark_of(text)));
    }
  }
}

// Each published text must find its wording by code and mark and then match it byte for byte. The
// set catches a published text listed twice.
TEST(BnaMessages, PublishedTextsStandVerbatim) {
  std::set<int> seen;
  for (const char* published : kPublishedTexts) {
    const int i = index_of_wording(published);
    ASSERT_GE(i, 0) << published;
    EXPECT_STREQ(kMessageTexts[i], published);
    EXPECT_TRUE(seen.insert(i).second) << "listed twice: " << published;
  }
}

// Only a published text may be longer than a DbfeBlock's 72 characters; the
// table keeps it whole, the caller sees it cut.
TEST(BnaMessages, OnlyPublishedTextsRunLongerThanAnEntry) {
  // Any entry over 72 characters must appear among the published texts. DSKOe40 is one, at 94
  // characters, and kMessages.length counts it the same way.
  std::set<std::string> published(std::begin(kPublishedTexts), std::end(kPublishedTexts));
  for (int i = 0; i < kMsgCount; ++i) {
    if (std::strlen(kMessageTexts[i]) > 72) {
      EXPECT_TRUE(published.count(kMessageTexts[i])) << kMessageTexts[i];
    }
  }
  EXPECT_EQ(std::strlen(kMessageTexts[DSKOe40]), 94u);
  EXPECT_EQ(kMessages.length(DSKOe40), 94u);

  // Three errors are copied into nine 76-byte slots filled with '#'. Each slot holds DBFE plus the
  // text, so DSKOe40 is cut after its 72nd character and shorter texts are padded. The six unused
  // slots become blanks. The wordings marked '_' and '-' come out with a blank after the code.
  CheckState st{};
  record_error(st, DSKOe40);
  record_error(st, BW02010_);
  record_error(st, NCSZv70_minus_);
  std::string buffer(9 * 76, '#');
  copy_errors_to_dbfe(st, kMessages, buffer.data(), 76);
  EXPECT_EQ(testkit::dbfe_entry(buffer, 0),
            "DBFEDSKOe40 Bei Meldungen der Arbeitgeber (VFMM im VOSZ = 'BWNAC') ist nur d");
  EXPECT_EQ(testkit::dbfe_entry(buffer, 1), testkit::padded_entry("DBFEBW02010 Laenge BW02 ungleich 678, Abbruch"));
  EXPECT_EQ(testkit::dbfe_entry(buffer, 2), testkit::padded_entry("DBFENCSZv70 VERSION-NR ungleich '01'"));
  for (int i = 3; i < 9; ++i) EXPECT_EQ(testkit::dbfe_entry(buffer, i), std::string(76, ' '));
}

TEST(BnaMessages, NamesFollowTheCodesAndTheirWordings) {
  // The enum names follow code and mark: the plain code for a blank, a trailing _ for '_', _minus_
  // for '-' and _dot_ for '.'.
  const std::map<int, std::string> cases = {
      {VOSZv01, "VOSZv01 "},   {DSKO630, "DSKO630 "},         {DSKO630_, "DSKO630_"},
      {BW02052, "BW02052 "},   {BW02052_, "BW02052_"},         {BW02052_minus_, "BW02052-"},
      {BW02052_dot_, "BW02052."}, {BW02v50_, "BW02v50_"},     {NCSZv75_, "NCSZv75_"},
      {NCSZv70_minus_, "NCSZv70-"}, {NCSZv99, "NCSZv99 "},
  };
  for (const auto& [number, key] : cases) {
    SCOPED_TRACE(key);
    EXPECT_EQ(code_of(kMessageTexts[number]), key.substr(0, 7));
    EXPECT_EQ(mark_of(kMessageTexts[number]), key[7]);
  }
}

// Runs expect_seven_bit_ascii over the texts reachable through kMessages.
TEST(BnaMessages, TextsAreSevenBitAscii) { testkit::expect_seven_bit_ascii(kMessages); }

}  // namespace
}  // namespace tvr::bna

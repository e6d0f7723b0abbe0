/*
 * Checks the BNZ message table (kMessages, kMessageTexts and the code constants) against a code
 * list and a list of published wordings that are both kept in this test. One test walks the groups
 * and compares each group's stretch of the table with its listed codes. Others check the form of
 * every text, find each published wording byte for byte, and check the naming pattern of the old
 * statement's sign and reserve texts. The rest check that copying errors out to DBFE entries shows
 * each wording's mark as a blank, that each constant's name follows its code and mark, and that
 * the table is 7-bit ASCII.
 */
#include "employer/bnz/messages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "core/frame.h"
#include "support/message_table_kit.h"

namespace tvr::bnz {
namespace {

using testkit::code_of;
using testkit::mark_of;

// The BNZ code list, group by group in table order, written as the list is
// published (see testkit::listed_codes). Kept apart from messages.def so that
// a slip in one of the two shows in this test.
using Group = testkit::MessageGroup;

// Each group's second field is the table index of its first entry, and a token with *n counts as n
// entries, so each start is the previous start plus the previous group's entries: VOSZ's 14 codes
// put DSKO at 14, and NCSZ's 22 entries run from 257 to 279.
constexpr Group kGroups[] = {
    {"VOSZ", 0,
     "VOSZv01 VOSZv10 VOSZv20 VOSZv30 VOSZv35 VOSZv40 VOSZv44 VOSZv50 VOSZv52 VOSZv60 VOSZv70 VOSZv72 "
     "VOSZv90 VOSZv99"},
    {"DSKO", 14,
     "004 040 042 050 052 054 056 060 062 070 072 500 530 540 570 580 590 605 610 612 620 630*2 635 900 910 "
     "DSKOv01 DSKOv05 DSKOv15 DSKOv20 DSKOv50 DSKOv52 DSKOv80 DSKOv82 DSKOv84 DSKOv86"},
    {"BW03", 50,
     "010*2 020 030 034 040 050*2 052*3 060*2 062 064 066 065 070*2 072 074 080*2 082 084 090*2 092 095 096 "
     "100*3 102*2 105 110*2 120*2 122 130*2 132 134 135 136 138 140*2 142*2 144*2 146*3 148*2 150*2 160*2 "
     "170*2 180*2 190*2 200*2 210*2 220*2 230*2 240*2 250*2 260*3 262 270*2 280*2 290*2 300*2 310*2 320*2 "
     "330*2 340*2 350*2 360*2 370*2 380*2 390*2 400*2 410*2 420*2 430*2 440*2 450*2 460*2 470*2 480*2 490*2 "
     "500*2 510*2 520*2 530*2 540*2 550*2 560*2 570*2 580*2 590*2 600*2 602 610*3 620*3 622*2 624 630*2 640*2 "
     "650*2 660*2 665 670*2 680*2 685 690*2 692 694 696 700*2 710*3 712 720*2 730 740 750 760 770 780 790 800 "
     "810 BW03V01 BW03V20 BW03V30 BW03V50 BW03P02 BW03P03"},
    {"DBFE", 255, "910 001"},
    {"NCSZ", 257,
     "NCSZv01 NCSZv10 NCSZv20 NCSZv30 NCSZv40 NCSZv45 NCSZv50 NCSZv55 NCSZv60 NCSZv65 NCSZv70*3 NCSZv72 "
     "NCSZv74 NCSZv75*2 NCSZv76 NCSZv80 NCSZv85 NCSZv90 NCSZv99"},
};

// Every text published for the procedure, exactly as published (spelling,
// spacing and the character after the code included). Each must stand in the
// table byte for byte.
constexpr const char* kPublishedTexts[] = {
    // The header, the communication record and the trailer.
    "VOSZv50 DTNR-NR nicht numerisch",
    "DSKO910 Laenge DSKO ungleich 415, Abbruch",
    "DSKO635 FERUECK ungleich N",
    "DSKO630_KENNZ-FEHLRUECK ungleich J oder K",
    "DSKO630 KENNZ-FEHLRUECK ungleich J, N, oder K",
    "DBFE910 Gesamtlaenge DBFE falsch",
    "DBFE001 KENNUNG ungleich DBFE",
    "NCSZv70 VORZEICHEN ungleich '+' oder '-'",
    "NCSZv75_VERSIONS-NR nicht numerisch",
    "NCSZv70-VERSIONS-NR ungleich '01'",
    // The old BW03.
    "BW03V01 KE ungleich 'BW03'",
    "BW03020 VF ungleich 'BWBNV'",
    "BW03030 ABSN ungleich ABSN im VOSZ",
    "BW03040 EPNR fehlerhaft (1.3.2.2 gRS DEUEV)",
    "BW03050 KEART ungleich '0' oder '1'",
    "BW03060 KEKORR ungleich '0' oder '1'",
    "BW03070 RESERVE ungleich Grundstellung",
    "BW03080 BBNRZA ist unzulaessig",
    "BW03090 ZRBEG nicht numerisch",
    "BW03092 ZRBEG logisch falsch",
    "BW03096 ZRBEG unzulaessig",
    "BW03095 ZRBEG unzulaessig",
    "BW03100 ZREND ist nicht numerisch",
    "BW03102 ZREND logisch falsch",
    "BW03105 ZREND nicht korrekt",
    "BW03065 KENNZKORREKTNW '1' unzulaessig fuer Zeiten vor 01.01.2009",
    "BW03110 VZKV1 ungleich '+' oder '-'",
    "BW03120 KVBEITR1 nicht numerisch",
    "BW03140 RESERVE2 ungleich Grundstellung",
    "BW03170 VZPV ungleich '+' oder '-'",
    "BW03180 PVBEITR nicht numerisch",
    "BW03410 VZZWS ungleich '+' oder '-'",
    "BW03420 ZWS nicht numerisch",
    "BW03550 VZSUM ungleich '+' oder '-'",
    "BW03560 SUM nicht numerisch",
    "BW03570 NAME1 ist leer",
    "BW03580 PLZ ist leer",
    "BW03590 ORT ist leer",
    "BW03600 VAMM ist unzulaessig",
    "BW03610 BEITRSA nicht numerisch",
    "BW03620 RESERVE22 ungleich Grundstellung",
    "BW03630 RESERVE23 ungleich Grundstellung",
    "BW03640 KENNZRK ungleich 'W' oder 'O'",
    "BW03650 RESERVE24 ungleich Grundstellung",
    "BW03660 ED nicht numerisch",
    "BW03665 ED logisch falsch",
    "BW03670 LFDNR nicht numerisch",
    "BW03680 VERNR nicht numerisch",
    "BW03685 VERNR ungleich '08'",
    "BW03690 WG ungleich 'E'",
    "BW03700 VORZEICHEN22 ungleich Grundstellung",
    "BW03710 RESERVE ungleich Grundstellung",
    "BW03720 SAENDE ungleich 'E' oder Grundstellung",
    "BW03010 Datensatzlaenge ungleich 582",
    // The 2012 BW03: head and periods.
    "BW03010_Datensatzlaenge ungleich 678",
    "BW03V20 VERFAHREN ungleich 'BWBNV'",
    "BW03V30 ABSENDERNUMMER fehlerhaft",
    "BW03034 ABSN ungleich ABSN VOSZ",
    "BW03050_VERSIONS-NR nicht numerisch",
    "BW03052-VERSIONS-NR ungleich '10'",
    "BW03052_VERSIONS-NR ungleich '11'",
    "BW03052.VERSIONS-NR ungleich '12'",
    "BW03060_DATUM ERSTELLUNG nicht numerisch",
    "BW03070_FEHLER-KENNZ nicht numerisch",
    "BW03074 FEHLER-KENNZ ungleich '0'",
    "BW03072 FEKZ ungleich 0,1 oder 3",
    "BW03080_FEHLER-ANZAHL nicht numerisch",
    "BW03V50_FEHLER-KZ groesser 0, FEAN ungleich 1-9",
    "BW03090_KENNZEICHEN ART ungleich '0' oder '1",
    "BW03100_KENNZEICHEN KORREKTUR ungleich '0' oder '1'",
    "BW03110_RESERVE ungleich Grundstellung",
    "BW03120_BBNR-ZA keine gueltige BBNRAG",
    "BW03130_ZEITRAUM-BEGINN nicht numerisch",
    "BW03134_ZEITRAUM-BEGINN logisch falsch",
    "BW03132_ZEITRAUM-BEGINN groesser 31.12.2008",
    "BW03136_ZEITRAUM-BEGINN groesser Erstellungsmonat +3",
    "BW03135 ZEITRAUM-BEGINN Datum vor 01.01.1900",
    "BW03140_ZEITRAUM-ENDE nicht numerisch",
    "BW03102_KZ KORREKTUR gleich '1' f. Zeitraum nach 31.12.08 unzulaessig",
    "BW03146_ZEITRAUM-ENDE kleiner ZEITRAUM-BEGINN",
    "BW03148-ZEITRAUM-ENDE logisch falsch",
    "BW03142-ZEITRAUM-ENDE groesser 31.12.2008",
    "BW03144-ZEITRAUM-ENDE kleiner ZEITRAUM-BEGINN",
    "BW03146 ZEITRAUM-ENDE Monat und Jahr ungleich ZEITRAUM-BEGINN",
    "BW03122_BBNR-ZA fehlerhaft (1.3.2.2 gRS DEUEV)",
    // The 2012 BW03: amounts, totals and the rest.
    "BW03260_RESERVE ungleich Grundstellung",
    "BW03260-ZBP nicht nummerisch",
    "BW03262 ZBP ungleich Grundstellung",
    "BW03400_RESERVE ungleich Grundstellung",
    "BW03P02 ZWS Zwischensumme falsch",
    "BW03P03 SUM Summe falsch",
    "BW03610_VORZEICHEN KV-BEITR1SA '+' oder '-'",
    "BW03620_KV-BEITRAG ALLGEMEIN SOZIALAUSGLEICH nicht numerisch",
    "BW03622_KVBEITR1SA ist nicht vorhanden oder weicht ab",
    "BW03622-KVBEITR1SA ist nicht vorhanden",
    "BW03624 KVBEITR1 und KVBEITRA1SA nicht identisch",
    "BW03620-RESERVE ungleich Grundstellung",
    "BW03640_RESERVE ungleich Grundstellung",
    "BW03660_RESERVE ungleich Grundstellung",
    "BW03610.DS-ID unzulaessige Zeichen",
    "BW03670_NAME1 Zahlstelle leer",
    "BW03680_Laenderkennzeichen unzulaessig",
    "BW03690_PLZ-ARBEITGEBER leer",
    "BW03692_Unzulaessige PLZ-ARBEITGEBER bei Inlandsanschrift",
    "BW03694_Unzulaessiges Zeichen im Feld PLZ-ARBEITGEBER",
    "BW03696_Unzulaessige Zeichenverwendung im Feld PLZ-ARBEITGEBER",
    "BW03700_ORT-Zahlstelle leer",
    "BW03710-KENNZEICHEN VERARBEITUNGSMERKMAL <> Blank oder 'S'",
    "BW03712_KENNZEICHEN VERARBEITUNGSMERKMAL ungleich BLANK, 'S' oder 'E'",
    "BW03100-RESERVE ungleich Grundstellung",
    "BW03720_BEITRAGSSATZ ALLGEMEIN nicht numerisch",
    "BW03730_RESERVE ungleich Grundstellung",
    "BW03740_RESERVE ungleich Grundstellung",
    "BW03750_RESERVE ungleich Grundstellung",
    "BW03760_RESERVE ungleich Grundstellung",
    "BW03770_LAUFENDE NR nicht numerisch",
    "BW03780_WAEHRUNGS-KENNZ ungleich 'E'",
    "BW03790_VORZEICHEN ungleich '+' oder '-'",
    "BW03800_RESERVE ungleich Grundstellung",
    "BW03810_RESERVE ungleich Grundstellung",
    "BW03602_SUMME leer",
    "BW03710_KENNZEICHEN VERARBEITUNGSMERKMAL <> Blank, 'S','E' oder'X'",
};

TEST(BnzMessages, GroupsHoldTheirCodesInTheListsOrderWithTheirNumbersOfTexts) {
  // ASSERT rather than EXPECT, because the loops below index kMessageTexts up to kMsgCount and
  // would read out of bounds if the count were wrong.
  ASSERT_EQ(kMsgCount, 279);
  // The text array carries one more slot than there are messages, and that slot holds a null end
  // marker.
  EXPECT_EQ(kMessageTexts[kMsgCount], nullptr);
  // The first constant of each group, in kGroups order, so the enum numbering and the list's start
  // indices must agree.
  const int firsts[] = {VOSZv01, DSKO004, BW03010, DBFE910, NCSZv01};
  for (std::size_t g = 0; g < std::size(kGroups); ++g) {
    const Group& group = kGroups[g];
    SCOPED_TRACE(group.id);
    EXPECT_EQ(firsts[g], group.first);
    // A group ends where the next one starts; the last one, NCSZ, ends at kMsgCount.
    const int end = g + 1 < std::size(kGroups) ? kGroups[g + 1].first : kMsgCount;
    // Compares the codes the table holds in [first, end) with the codes the list spells out, order
    // and number of wordings included.
    EXPECT_EQ(testkit::table_codes(kMessages, group.first, end), testkit::listed_codes(group));
  }
}

// Each text is a 7-character code, one mark character and the wording.
TEST(BnzMessages, WordingsStandInTheOrderBlankUnderscoreHyphenPoint) {
  std::set<std::string> keys;
  for (int i = 0; i < kMsgCount; ++i) {
    const char* text = kMessageTexts[i];
    SCOPED_TRACE(text);
    // The 8-character minimum leaves room for the code and the mark, so each text needs at least
    // one character of wording.
    ASSERT_GT(std::strlen(text), 8u);
    EXPECT_LE(std::strlen(text), 72u);  // every text fits an entry
    // The mark must be one of blank, underscore, hyphen or point; it is what tells apart several
    // wordings of one code.
    EXPECT_NE(std::strchr(" _-.", mark_of(text)), nullptr);
    EXPECT_NE(text[std::strlen(text) - 1], ' ');
    // The key is code plus mark, so a second entry with the same code and the same mark fails
    // here.
    EXPECT_TRUE(keys.insert(code_of(text) + mark_of(text)).second) << "two entries of one wording";
    // Adjacent entries of one code must follow the order of " _-.": a blank-marked wording before
    // an underscore one, and a hyphen before a point.
    if (i > 0 && code_of(kMessageTexts[i - 1]) == code_of(text)) {
      EXPECT_LT(std::strchr(" _-.", mark_of(kMessageTexts[i - 1])), std::strchr(" _-.", mark_of(text)));
    }
  }
}

// Each published wording must have an entry, and that entry must equal it byte for byte, so a
// wrong mark, spacing or spelling fails.
TEST(BnzMessages, PublishedTextsStandVerbatim) {
  std::set<int> seen;
  for (const char* published : kPublishedTexts) {
    const int i = testkit::index_of_wording(kMessages, published);
    ASSERT_GE(i, 0) << published;
    EXPECT_STREQ(kMessageTexts[i], published);
    // Two published wordings that lead to the same index are reported as listed twice.
    EXPECT_TRUE(seen.insert(i).second) << "listed twice: " << published;
  }
}

// The old statement's sign and reserve texts: each sign text names its sign
// field and ends "ungleich '+' oder '-'", each reserve's digit text names the
// reserve and ends "ungleich Grundstellung".
TEST(BnzMessages, OldReserveTextsNameTheirFields) {
  // The three arrays are read side by side. For reserve 2, BW03130 must end "VZRESERVE2 ungleich
  // '+' oder '-'" and BW03140 "RESERVE2 ungleich Grundstellung".
  const int reserves[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
  // Sign codes of other fields, such as BW03170 (VZPV) and BW03410 (VZZWS), are not in this list,
  // so the list jumps from BW03150 to BW03190 and from BW03390 to BW03430.
  const int signs[] = {BW03130, BW03150, BW03190, BW03210, BW03230, BW03250, BW03270, BW03290, BW03310, BW03330,
                       BW03350, BW03370, BW03390, BW03430, BW03450, BW03470, BW03490, BW03510, BW03530};
  const int digits[] = {BW03140, BW03160, BW03200, BW03220, BW03240, BW03260, BW03280, BW03300, BW03320, BW03340,
                        BW03360, BW03380, BW03400, BW03440, BW03460, BW03480, BW03500, BW03520, BW03540};
  for (std::size_t i = 0; i < std::size(reserves); ++i) {
    const std::string n = std::to_string(reserves[i]);
    // substr(8) drops the 7-character code and its mark, so only the wording is compared.
    EXPECT_EQ(std::string(kMessageTexts[signs[i]]).substr(8),
              "VZRESERVE" + n + " ungleich '+' oder '-'");
    EXPECT_EQ(std::string(kMessageTexts[digits[i]]).substr(8), "RESERVE" + n + " ungleich Grundstellung");
  }
}

// Records three marked wordings (underscore, plain underscore and hyphen) and expects each copied
// entry to carry a blank in the mark position.
TEST(BnzMessages, CopyOutShowsTheWordingCharacterAsABlank) {
  CheckState st{};
  record_error(st, DSKO630_);
  record_error(st, BW03010_);
  record_error(st, NCSZv70_minus_);
  // Nine 76-byte entries filled with '#', so any byte the copy leaves untouched shows in the
  // comparisons.
  std::string buffer(9 * 76, '#');
  copy_errors_to_dbfe(st, kMessages, buffer.data(), 76);
  // Each entry is "DBFE" plus the text, padded to 76 bytes; the DSKO630_ wording comes out with a
  // blank after the code. With the 4-byte prefix, this is why no text may exceed 72 characters.
  EXPECT_EQ(testkit::dbfe_entry(buffer, 0), testkit::padded_entry("DBFEDSKO630 KENNZ-FEHLRUECK ungleich J oder K"));
  EXPECT_EQ(testkit::dbfe_entry(buffer, 1), testkit::padded_entry("DBFEBW03010 Datensatzlaenge ungleich 678"));
  EXPECT_EQ(testkit::dbfe_entry(buffer, 2), testkit::padded_entry("DBFENCSZv70 VERSIONS-NR ungleich '01'"));
  // The entries after the three recorded errors must be all blanks, not the '#' fill.
  for (int i = 3; i < 9; ++i) EXPECT_EQ(testkit::dbfe_entry(buffer, i), std::string(76, ' '));
}

// Each key gives the code and the mark a constant's name stands for: no suffix means a blank, a
// trailing underscore an underscore, _minus_ a hyphen and _dot_ a point.
TEST(BnzMessages, NamesFollowTheCodesAndTheirWordings) {
  const std::map<int, std::string> cases = {
      {VOSZv01, "VOSZv01 "},       {DSKO630, "DSKO630 "},   {DSKO630_, "DSKO630_"},
      {BW03052_, "BW03052_"},      {BW03052_minus_, "BW03052-"}, {BW03052_dot_, "BW03052."},
      {BW03V50_, "BW03V50_"},      {BW03146, "BW03146 "},   {NCSZv75_, "NCSZv75_"},
      {NCSZv70_minus_, "NCSZv70-"}, {NCSZv99, "NCSZv99 "},
  };
  for (const auto& [number, key] : cases) {
    SCOPED_TRACE(key);
    // The first seven characters of the key are the code, and its eighth character is the mark.
    EXPECT_EQ(code_of(kMessageTexts[number]), key.substr(0, 7));
    EXPECT_EQ(mark_of(kMessageTexts[number]), key[7]);
  }
}

// German umlauts are written out (Laenge, groesser), so every byte of every text stays below 128.
TEST(BnzMessages, TextsAreSevenBitAscii) { testkit::expect_seven_bit_ascii(kMessages); }

}  // namespace
}  // namespace tvr::bnz

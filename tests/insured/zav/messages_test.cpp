// The ZAV MessageTable: its size and groups, the order of its codes as the
// procedure publishes them, the published texts word for word, and the
// DbfeBlocks that the copy-out makes of its texts.
#include "insured/zav/messages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/frame.h"
#include "support/message_table_kit.h"

namespace tvr::zav {
namespace {

// The ZAV code list, group by group in table order, written as the list is
// published: a code given by the three characters after the identifier
// stands behind the group's identifier, a further wording of a code carries
// its character ("095_", "095-"); every other code is given in full. Kept
// apart from messages.def so that a slip in one of the two shows in this test.
using Group = testkit::MessageGroup;

// Each group gives its identifier, the index of its first entry in the table, and its published
// code list. The index must equal the number of codes listed in all earlier groups. For example,
// VOSZ lists 12 codes, so DSKO starts at 12. DSKO lists 25 three-character codes and 11 full
// codes, so DSVZ starts at 48. Codes such as "DBBF910" begin with a letter and so count as full
// codes.
constexpr Group kGroups[] = {
    {"VOSZ", 0,
     "VOSZv01 VOSZv10 VOSZv20 VOSZv30 VOSZv35 VOSZv40 VOSZv44 VOSZv50 VOSZv52 VOSZv70 VOSZv72 VOSZv99"},
    {"DSKO", 12,
     "004 040 042 050 052 054 056 060 062 070 072 500 530 540 570 580 590 605 610 612 620 635 640 900 910 "
     "DSKOv01 DSKOv05 DSKOv15 DSKOv20 DSKOe40 DSKOv50 DSKOv52 DSKOv80 DSKOv82 DSKOv84 DSKOv86"},
    {"DSVZ", 48,
     "004 020 022 030 032 040 042 050 052 054 056 060 062 063 070 072 080 090 100 140 142 150 170 180 190 "
     "230 232 235 248 250 252 254 260 270 280 281 300 320 321 322 330 331 400 402 404 406 408 910 930 931 "
     "932 934 936 942 937 938 939 940 941 943 944 DSVZv01 DSVZv05 DSVZv10 DSVZv15 DSVZv32 DSVZv33 DSVZv50 "
     "DSVZv52"},
    {"DBZK", 117,
     "001 010 012 020 030 035 037 038 040 045 047 048 049 050 052 060 065 067 068 069 070 071 072 080 082 "
     "085 087 090 092 094 095 097 100 102 105 107 110 112 115 120 122 130 132 910 DBZKe40 DBZKe50"},
    {"DBNA", 163,
     "001 005 007 010 011 012 014 015 016 018 020 021 022 028 029 030 031 032 034 035 036 037 038 039 040 "
     "044 046 048 050 060 064 066 068 070 080 081 082 084 086 088 089 090 910"},
    {"DBGA", 206, "001 100 104 106 120 910"},
    {"DBKZ", 212,
     "001 010 030 040 042 045 050 052 055 060 062 065 070 075 080 085 090 095 095_ 095- 100 102 103 110 115 "
     "117 120 130 910"},
    {"DBAN", 241,
     "001 012 013 018 020 022 024 026 118 120 121 124 126 128 130 132 140 144 150 151 154 156 158 160 162 "
     "164 166 168 170 174 176 180 181 184 185 188 910 DBANe10 DBANe11 DBANe12 DBANe13 DBANe14 DBANe15 "
     "DBANe16 DBANe17"},
    {"DBPS", 286, "001 010 020 021 030 035 910"},
    {"DBBF", 293, "DBBF910 DBBF001 DBBF010 DBBF020"},
    {"DBFE", 297, "DBFE910 DBFE001"},
    {"NCSZ", 299,
     "NCSZv01 NCSZv10 NCSZv20 NCSZv30 NCSZv40 NCSZv45 NCSZv50 NCSZv55 NCSZv60 NCSZv65 NCSZv70 NCSZv75 "
     "NCSZv99"},
};

// The texts published for the procedure, each to stand in the table as it is
// written here.
constexpr const char* kPublishedTexts[] = {
    "VOSZv01 KENNUNG ungleich VOSZ",
    "VOSZv10 VERFAHRENSMERKMAL unzulaessig",
    "VOSZv20 ABSN nicht zugelassen",
    "VOSZv30 EPNR nicht Absendernummer des tatsaechlichen Empfaengers",
    "VOSZv35 EPNR nicht zugelassen",
    "VOSZv99 Laenge VOSZ falsch",
    "DSKO004 KENNUNG unzulaessig fuer diesen Absender (VFMM im VOSZ)",
    "DSKO054 DATUM-ERSTELLUNG groesser Verarbeitungsdatum",
    "DSKO062 FEHLER-KENNZ ungleich 0 und 1",
    "DSKO635 KENNZ-FEHLRUECK ungleich J",
    "DSKO640 KommServer erst ab 01.07.2010 zulaessig.",
    "DSKO910 Zulaessig ist nur die Datensatzlaenge von 415",
    "DSKOv01 KENNUNG ungleich DSKO",
    "DSKOv05 VERFAHREN ungleich ZAHLS",
    "DSKOv15 ABSN ungleich Absendernummer im Vorlaufsatz",
    "DSKOv20 EPNR nicht tatsaechlicher Empfaenger der Meldung",
    "DSKOe40 FEHLER-KENNZ ungleich 0",
    "DSVZ004 Kennung unzulaessig fuer diesen Absender (VFMM im VOSZ)",
    "DSVZ020 ABSN fehlerhaft",
    "DSVZ022 ABSN fehlerhaft",
    "DSVZ030 EPNR fehlerhaft",
    "DSVZ032 EPNR fehlerhaft",
    "DSVZ040 VERNR nicht numerisch",
    "DSVZ042 VERNR nicht zugelassen",
    "DSVZ050 DATUM-ERSTELLUNG nicht numerisch",
    "DSVZ052 ED logisch falsch",
    "DSVZ054 ED groesser Verarbeitungsdatum",
    "DSVZ056 ED (Uhrzeit) logisch falsch",
    "DSVZ060 FEKZ nicht numerisch",
    "DSVZ062 FEKZ ungleich 0, 1, 2 oder 5",
    "DSVZ063 FEKZ ungleich 0",
    "DSVZ070 FEAN nicht numerisch",
    "DSVZ072 FEAN ungleich 0, FEHLER-KENNZ gleich 0",
    "DSVZ080 KVNR nicht alphanumerisch",
    "DSVZ090 KVNR ist leer kein DBGA vorhanden",
    "DSVZ100 KVNR fehlerhaft",
    "DSVZ140 BBNRVU fehlerhaft",
    "DSVZ150 AZVU enthaelt unzulaessige Zeichen",
    "DSVZ170 BBNRKK fehlerhaft (gemaess DEUEV)",
    "DSVZ180 BBNRKK ist nicht gleich BBNREP",
    "DSVZ190 BBNRAS fehlerhaft",
    "DSVZ230 GD nicht numerisch",
    "DSVZ232 GD fuer Absender unzulaessig (VFMM im VOSZ)",
    "DSVZ235 GD fuer Absender unzulaessig (VFMM im VOSZ)",
    "DSVZ248 GD Kombination Datenbausteine falsch",
    "DSVZ250 Grundstellung unzulaessig bei Meldungen ungleich Stornierungen, wenn VFMM im VOSZ = 'AGDAZ'",
    "DSVZ252 Grundstellung unzulaessig bei Meldungen ungleich Stornierungen, wenn VFMM im VOSZ = 'AGDAZ'",
    "DSVZ254 DATENSATZ-ID enthaelt unzulaessig Zeichen",
    "DSVZ260 MMZK ungleich N oder J",
    "DSVZ270 MMNA ungleich J",
    "DSVZ280 MMGA ungleich N oder J",
    "DSVZ281 Angabe zum MMGA in Verbindung mit dem Feld GD unzulaessig",
    "DSVZ300 MMKZ ungleich N oder J",
    "DSVZ320 MMAN ungleich N oder J",
    "DSVZ321 MMAN = N bei GD = 1 in DBZK",
    "DSVZ322 Angabe zum MMAN in Verbindung mit dem Feld GD unzulaessig",
    "DSVZ330 MMPS ungleich N oder J",
    "DSVZ331 MMPS falsch",
    "DSVZ400 keine gueltige VSNR oder Grundstellung",
    "DSVZ402 VSNR unvollstaendig oder enthaelt unzulaessige Zeichen",
    "DSVZ404 VSNR enthaelt unzulaessige Bereichsnummer",
    "DSVZ406 VSNR (Geburtsdatum) unzulaessig",
    "DSVZ408 VSNR - Pruefziffer falsch",
    "DSVZ910 Gesamtlaenge DSVZ einschliessl. der angeh. Datenbausteine falsch",
    "DSVZ930 MMZK = J aber Datenbaustein DBZK fehlt",
    "DSVZ931 MMNA = J,aber Datenbaustein DBNA fehlt",
    "DSVZ932 MMGA = J aber Datenbaustein DBGA fehlt",
    "DSVZ934 MMKZ = J aber Datenbaustein DBKZ fehlt",
    "DSVZ936 MMAN = J aber Datenbaustein DBAN fehlt",
    "DSVZ942 MMPS = J aber Datenbaustein DBPS fehlt",
    "DSVZ937 MMZK = N aber Datenbaustein DBZK vorhanden",
    "DSVZ938 MMNA = N aber Datenbaustein DBNA vorhanden",
    "DSVZ939 MMGA = N aber Datenbaustein DBGA vorhanden",
    "DSVZ940 MMKZ = N aber Datenbaustein DBKZ vorhanden",
    "DSVZ941 MMAN = N aber Datenbaustein DBAN vorhanden",
    "DSVZ943 MMPS = N aber Datenbaustein DBPS vorhanden",
    "DSVZ944 ",
    "DSVZv01 KENNUNG ungleich DSZV",
    "DSVZv05 VF ungleich ZAHLS",
    "DSVZv10 ABSN keine zugelassene Absendernummer oder Zahlstellennummer",
    "DSVZv15 ABSN ist nicht gleich ABSN im VOSZ",
    "DSVZv32 EPNR unzulaessig i.V.m. VFMM im VOSZ",
    "DSVZv50 FEKZ groesser 0, FEHLER-ANZAHL ungleich 1 - 9",
    "DBZK001 KE ungleich DBZK",
    "DBZK010 KENNZST ungleich N oder J",
    "DBZK012 KENNZST Bei GD = 4 oder VSNR = 000000000000 ist nur N zulaessig.",
    "DBZK020 GD ungleich 1 bis 5",
    "DBZK030 KENNZBEIH ungleich N oder J",
    "DBZK035 VBBG nicht numerisch",
    "DBZK037 VBBG bei Grund der Meldung 1, 4 oder 5 logisch falsch",
    "DBZK038 VBBG mehr als drei Monate nach Erstellungsdatum",
    "DBZK045 VBEN nicht numerisch",
    "DBZK047 VBEN logisch falsch",
    "DBZK048 VBEN kleiner Beginn Versorgungsbezug",
    "DBZK049 VBEN bei Grund der Meldung 1, 2 oder 5 logisch falsch",
    "DBZK052 VBEN ungleich Monat im Feld VBBG",
    "DBZK060 VBAEN ungleich Grundstellung",
    "DBZK065 VBAEN nicht numerisch",
    "DBZK067 VBAEN logisch falsch",
    "DBZK068 VBAEN nicht groesser als Beginn des Versorgungsbezugs",
    "DBZK069 VBAEN logisch falsch bei GD = 2",
    "DBZK070 VBBETR nicht numerisch",
    "DBZK071 VBBETR falsch",
    "DBZK072 VBBETR falsch",
    "DBZK080 KAPAUSBG nicht gefuellt",
    "DBZK082 KAPAUSBG ungleich Grundstellung",
    "DBZK085 KAPAUSBG nicht numerisch",
    "DBZK087 KAPAUSBG nicht logisch",
    "DBZK090 KAPZRBG nicht gefuellt",
    "DBZK092 KAPZRBG ungleich Grundstellung",
    "DBZK094 KAPZRBG ungleich Grundstellung",
    "DBZK095 KAPZRBG nicht numerisch",
    "DBZK097 KAPZRBG nicht logisch",
    "DBZK100 KAPZREN nicht gefuellt",
    "DBZK102 KAPZREN ungleich Grundstellung",
    "DBZK105 KAPZREN nicht numerisch",
    "DBZK107 KAPZREN nicht logisch",
    "DBZK110 KAPBETR nicht numerisch",
    "DBZK112 KAPBETR falsch",
    "DBZK115 KAPBETR ungleich Grundstellung",
    "DBZK120 BEITRKV nicht numerisch",
    "DBZK122 BEITRKV ungleich Grundstellung",
    "DBZK130 BEITR PV nicht numerisch",
    "DBZK132 BEITRPV ungleich Grundstellung",
    "DBZK910 Laenge DBZK falsch, Abbruch",
    "DBNA001 KENNUNG ungleich DBNA",
    "DBNA005 FMNA fehlt",
    "DBNA007 FMNA besteht nicht aus mindestens 2 Buchstaben",
    "DBNA029 VONA besteht nicht aus mindestens 2 Buchstaben",
    "DBNA039 VONA Angabe + in beiden Feldern FMNA und VONA unzulaessig",
    "DBNA090 KENNZAB unzulaessiges Zeichen",
    "DBNA910 Laenge DBNA falsch, Abbruch",
    "DBGA001 KENNUNG ungleich DBGA",
    "DBGA100 GBDT nicht numerisch",
    "DBGA104 GBDT logisch falsch",
    "DBGA106 GBDT groesser Verarbeitungsdatum",
    "DBGA120 GE ungleich 'M' oder 'W'",
    "DBGA910 Laenge DBGA falsch, Abbruch",
    "DBKZ001 KENNUNG ungleich DBKZ",
    "DBKZ010 KENNZST ungleich N oder J",
    "DBKZ030 GD ungleich 1, 2, 6, 7, 8 oder 9",
    "DBKZ040 KENNZABF ungleich 1, 2, 3, 4 oder Grundstellung",
    "DBKZ042 KENNZABF ungleich Grundstellung bei Angabe von GD",
    "DBKZ045 KENNZABF ungleich 1 - 4 bei Angabe von GD",
    "DBKZ050 ABFBG logisch falsch",
    "DBKZ052 ABFBG nicht numerisch",
    "DBKZ055 ABFEN nicht numerisch",
    "DBKZ060 ABFEN logisch oder sachlich falsch",
    "DBKZ062 ABFAEN nicht numerisch",
    "DBKZ065 ABFAEN logisch oder sachlich falsch",
    "DBKZ070 BYSATZ nicht numerisch",
    "DBKZ075 BYSATZ muss b. Beitragsabfuehrungspflicht 2-4 groesser Null sein",
    "DBKZ080 KENNZMFB nicht numerisch",
    "DBKZ085 KENNZMFB ungleich 1, 2 oder 3",
    "DBKZ090 VBMAX nicht numerisch",
    "DBKZ095 VBMAX muss bei Beitragsabfuehrungspflicht 2-4 groesser Null sein",
    "DBKZ095_VBMAX muss bei GD 1 o. 2 u. KENNZABF 2-4 groesser 0, sonst 0",
    "DBKZ095-VBMAX muss bei GD 5 bis 9 mit Grundstellung belegt sein.",
    "DBKZ100 KENNZANPZ ungleich J oder N",
    "DBKZ102 KENNZANPZ ungleich J, N oder Grundstellung",
    "DBKZ103 RESERVE ungleich Leerzeichen",
    "DBKZ110 KENNZAEN ungleich J, N und Grundstellung",
    "DBKZ115 KENNZAEN unzulaessig bei Angabe von GD = 1-2",
    "DBKZ117 KENNZAEN unzulaessig",
    "DBKZ120 BBNRKKN unzulaessig",
    "DBKZ130 BBNRKKN gleich der BBNR-KK (Stelle 113-127) im DSVZ",
    "DBKZ910 Laenge DBKZ falsch, Abbruch",
    "DBAN001 KENNUNG ungleich DBAN",
    "DBAN012 LAENDER-KENNZ unzul. Angaben (ungl. Anlage 8 Gem. Rundschreiben)",
    "DBAN013 LDKZ = YU oder SCG unzulaessig",
    "DBAN158 STR nicht mindestens 2 Zeichen oder ein Grossbuchstaben",
    "DBAN910 Laenge DBAN falsch, Abbruch",
    "DBPS001 KE ungleich DBPS",
    "DBPS010 KENNZST ungleich N oder J",
    "DBPS020 KENNZSOZA nicht numerisch",
    "DBPS021 KENNZ-SOZA ungleich Grundstellung",
    "DBPS030 ZRBG nicht numerisch",
    "DBPS035 ZRBG logisch falsch",
    "DBPS910 Laenge DBPS falsch, Abbruch",
    "DBBF910 Gesamtlaenge DBBF falsch",
    "DBBF001 KENNUNG ungleich DBBF",
    "DBBF010 ",
    "DBBF020 ",
    "DBFE910 Gesamtlaenge DBFE falsch",
    "DBFE001 KENNUNG ungleich DBFE",
};

// An entry's key: its 7-character code and the character after it (a blank
// for a text that is the code alone).
std::string key_of(const char* text) {
  // The key is at most 7 characters plus one marker character. For example, "DBKZ095_VBMAX ..."
  // gives "DBKZ095_", "DBKZ095 VBMAX ..." gives "DBKZ095 ", and the bare "DSVZ944 " gives "DSVZ944
  // ".
  const std::size_t length = std::strlen(text);
  // The character at index 7 is read only when the text is longer than 7, so a 7-character text
  // never reads its terminator and gets a blank marker instead.
  return std::string(text, length < 7 ? length : 7) + (length > 7 ? text[7] : ' ');
}

// The keys of a group's published list, in its order.
std::vector<std::string> keys_of(const Group& g) {
  std::vector<std::string> keys;
  // Words keep the order of the published list, which is also the order the table must have.
  for (const std::string& listed : testkit::split_words(g.codes)) {
    // A word that begins with a digit is a short form and takes the group's identifier in front:
    // "095_" becomes "DBKZ095_" and "910" becomes "DBKZ910". A word that begins with a letter is
    // already a full code.
    const std::string code = listed[0] >= '0' && listed[0] <= '9' ? g.id + listed : listed;
    // A 7-character code gets a blank so it matches what key_of makes of a text with a blank after
    // the code. The 8-character forms "DBKZ095_" and "DBKZ095-" already carry their marker.
    keys.push_back(code.size() > 7 ? code : code + ' ');
  }
  return keys;
}

// 312 is the sum of all group lengths: NCSZ starts at 299 and lists 13 codes. kMsgCount, the text
// array and the length array must all agree on it.
TEST(ZavMessages, SizeAndGroupsWithoutClosingNullEntry) {
  EXPECT_EQ(kMsgCount, 312);
  EXPECT_EQ(std::size(kMessageTexts), 312u);
  EXPECT_EQ(std::size(kMessageLengths), 312u);
  // These are the table's constants for each group's first code, in group order, so each one is
  // that code's index.
  const int firsts[] = {VOSZv01, DSKO004, DSVZ004, DBZK001, DBNA001, DBGA001,
                        DBKZ001, DBAN001, DBPS001, DBBF910, DBFE910, NCSZv01};
  // ASSERT rather than EXPECT, because the loop below indexes both arrays with the same counter.
  ASSERT_EQ(std::size(firsts), std::size(kGroups));
  // The streamed group identifier names the failing group in the test output.
  for (std::size_t g = 0; g < std::size(kGroups); ++g) EXPECT_EQ(firsts[g], kGroups[g].first) << kGroups[g].id;
  // The table answers an empty text past its end, as it has no null entry to read.
  EXPECT_STREQ(kMessages.text(kMsgCount), "");
  // The length past the end is 0, matching the empty text returned above.
  EXPECT_EQ(kMessages.length(kMsgCount), 0u);
}

TEST(ZavMessages, EntriesFollowThePublishedListOneByOne) {
  // The expected keys are built by appending the groups one after another, so the position of each
  // key in this list is the table index it must have.
  std::vector<std::string> expected;
  for (std::size_t g = 0; g < std::size(kGroups); ++g) {
    SCOPED_TRACE(kGroups[g].id);
    // This is checked before the group's keys are appended. The running count must equal the
    // group's first index, for example 12 after the VOSZ keys have been added.
    EXPECT_EQ(static_cast<int>(expected.size()), kGroups[g].first);
    for (const std::string& key : keys_of(kGroups[g])) expected.push_back(key);
  }
  // ASSERT ends the test before the loop below could index past the end of expected if the lists
  // disagree in length.
  ASSERT_EQ(static_cast<int>(expected.size()), kMsgCount);
  // Every table entry is compared by key only: code plus marker. The wording is checked against
  // kPublishedTexts in the next test.
  for (int i = 0; i < kMsgCount; ++i) EXPECT_EQ(key_of(kMessageTexts[i]), expected[static_cast<std::size_t>(i)]) << i;
}

TEST(ZavMessages, PublishedTextsStandVerbatim) {
  // seen holds the keys of the published texts already checked, so a key that appears twice in
  // kPublishedTexts makes the insert below fail.
  std::set<std::string> seen;
  for (const char* published : kPublishedTexts) {
    SCOPED_TRACE(published);
    // found keeps -1 when no entry has the key. With a linear search it ends as the last matching
    // index, and since keys are unique in the table that is the only one.
    int found = -1;
    for (int i = 0; i < kMsgCount; ++i)
      if (key_of(kMessageTexts[i]) == key_of(published)) found = i;
    // ASSERT leaves the test at the first published text with no matching entry, before
    // kMessageTexts would be indexed with -1.
    ASSERT_GE(found, 0);
    // The whole text must match, not just the key, so a changed word, blank or punctuation mark in
    // either array fails here.
    EXPECT_STREQ(kMessageTexts[found], published);
    EXPECT_TRUE(seen.insert(key_of(published)).second);
  }
  // This pins the number of distinct published keys. Adding a text to kPublishedTexts or removing
  // one requires changing this count as well.
  EXPECT_EQ(seen.size(), 185u);
}

TEST(ZavMessages, OnlyThreeTextsAreTheCodeAndABlank) {
  // The constants are table indices, so the loop index can be looked up in this set directly.
  const std::set<int> bare = {DSVZ944, DBBF010, DBBF020};
  for (int i = 0; i < kMsgCount; ++i) {
    SCOPED_TRACE(kMessageTexts[i]);
    // A bare entry is exactly the 7-character code and one blank, 8 bytes in all.
    if (bare.count(i)) {
      EXPECT_EQ(std::strlen(kMessageTexts[i]), 8u);
      EXPECT_EQ(kMessageTexts[i][7], ' ');
    } else {
      // Every other text must exceed 9 characters, so code, blank and at least two characters of
      // wording. It must also end in a non-blank, which catches trailing blanks left in a wording.
      EXPECT_GT(std::strlen(kMessageTexts[i]), 9u);
      EXPECT_NE(kMessageTexts[i][std::strlen(kMessageTexts[i]) - 1], ' ');
    }
  }
}

TEST(ZavMessages, EveryEntryIsOneWordingOfOneCode) {
  // Two sets are used: keys must be unique so each code and marker names one entry, and texts must
  // be unique so no wording is duplicated under different keys.
  std::set<std::string> keys;
  std::set<std::string> texts;
  for (int i = 0; i < kMsgCount; ++i) {
    SCOPED_TRACE(kMessageTexts[i]);
    // insert returns false in .second for a key already seen, which fails the expectation for that
    // entry.
    EXPECT_TRUE(keys.insert(key_of(kMessageTexts[i])).second);
    EXPECT_TRUE(texts.insert(kMessageTexts[i]).second);
  }
  // The one code with three wordings, in the order blank, "_", "-".
  EXPECT_EQ(key_of(kMessageTexts[DBKZ095]), "DBKZ095 ");
  EXPECT_EQ(key_of(kMessageTexts[DBKZ095_]), "DBKZ095_");
  EXPECT_EQ(key_of(kMessageTexts[DBKZ095_minus_]), "DBKZ095-");
  // The "_" and "-" wordings follow the blank wording directly, one and two entries on, matching
  // the published order "095 095_ 095-".
  EXPECT_EQ(DBKZ095_, DBKZ095 + 1);
  EXPECT_EQ(DBKZ095_minus_, DBKZ095 + 2);
}

TEST(ZavMessages, TextsAreSevenBitAscii) { testkit::expect_seven_bit_ascii(kMessages); }

using testkit::dbfe_entry;
using testkit::padded_entry;

// The copy-out: the wording character shows as a blank, a bare code as the
// code and blanks, and a text longer than a DbfeBlock is cut to its 72
// characters.
TEST(ZavMessages, CopyOutCutsLongTextsAndBlanksTheWordingCharacter) {
  // The state starts value-initialised, and the five errors are recorded in the order their
  // entries are expected to appear below.
  CheckState st{};
  record_error(st, DSVZ250);
  record_error(st, DBKZ095_);
  record_error(st, DBKZ095_minus_);
  record_error(st, DSVZ944);
  record_error(st, DSVZv01);
  // Nine entries of 76 bytes are prefilled with '#', so any byte the copy-out leaves unwritten
  // shows up as '#' and fails the comparisons.
  std::string buffer(9 * 76, '#');
  // An entry is 76 bytes wide: "DBFE" takes 4 and the text gets the remaining 72.
  copy_errors_to_dbfe(st, kMessages, buffer.data(), 76);
  // The DSVZ250 text is longer than 72 characters and is cut at exactly 72. "DSVZ250 " is 8,
  // "Grundstellung " brings it to 22, and so on up to "Stornierungen, " at 72, so the entry ends
  // in a comma and a blank.
  EXPECT_EQ(dbfe_entry(buffer, 0),
            "DBFEDSVZ250 Grundstellung unzulaessig bei Meldungen ungleich Stornierungen, ");
  // The "_" wording character of DBKZ095_ comes out as a blank, so the entry reads "DBKZ095 "
  // followed by the wording.
  EXPECT_EQ(dbfe_entry(buffer, 1),
            padded_entry("DBFEDBKZ095 VBMAX muss bei GD 1 o. 2 u. KENNZABF 2-4 groesser 0, sonst 0"));
  // The "-" wording character of DBKZ095- is likewise shown as a blank.
  EXPECT_EQ(dbfe_entry(buffer, 2), padded_entry("DBFEDBKZ095 VBMAX muss bei GD 5 bis 9 mit Grundstellung belegt sein."));
  // The bare text "DSVZ944 " gives the code followed by blanks only.
  EXPECT_EQ(dbfe_entry(buffer, 3), padded_entry("DBFEDSVZ944"));
  // DSVZv01 has a full 7-character code with letters in it and is copied unchanged behind "DBFE".
  EXPECT_EQ(dbfe_entry(buffer, 4), padded_entry("DBFEDSVZv01 KENNUNG ungleich DSZV"));
  // Only five errors were recorded, so entries 5 to 8 must be overwritten with blanks, replacing
  // the '#' fill.
  for (int i = 5; i < 9; ++i) EXPECT_EQ(dbfe_entry(buffer, i), std::string(76, ' '));
  // The stored entry of a long text holds the same 72 characters.
  EXPECT_EQ(std::string(kMessageEntryTexts[DSVZ252].bytes, 72), std::string(kMessageTexts[DSVZ252], 72));
}

}  // namespace
}  // namespace tvr::zav

/*
 * Checks the DGUV message table from messages.h against a separate copy of the published code list
 * and texts. codes_of expands kGroups into the full code sequence, which must match the first
 * seven characters of each kMessageTexts entry, in order and without duplicates. Each
 * kPublishedTexts line must be found by its code and match exactly. Further cases check the array
 * sizes against kMsgCount, the shape and 7-bit content of every text, the blank result past the
 * table, and how copy_errors_to_dbfe cuts texts into 76-byte DBFE entries.
 */
#include "audit/dguv/messages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/frame.h"
#include "support/message_table_kit.h"

namespace tvr::dguv {
namespace {

// The DGUV code list, group by group in table order, written as the list is
// published: a code given by its three characters stands behind the group's
// identifier, every other code is given in full. Kept apart from
// messages.def so that a slip in one of the two shows in this test.
using Group = testkit::MessageGroup;

// The number after each identifier is the table index of the group's first code, and must equal
// the count of codes in all earlier groups: VOSZ lists fourteen codes, so DSKO starts at 14.
constexpr Group kGroups[] = {
    {"VOSZ", 0,
     "VOSZv01 VOSZv10 VOSZv20 VOSZv22 VOSZv30 VOSZv35 VOSZv37 VOSZv40 VOSZv44 VOSZv50 VOSZv52 VOSZv70 "
     "VOSZv72 VOSZv99"},
    {"DSKO", 14,
     "001 004 DSKOV10 DSKOV15 DSKOV20 040 042 050 052 054 056 060 062 DSKOV50 DSKOV52 070 072 080 DSKOV80 "
     "082 DSKOV82 084 DSKOV84 DSKOV86 500 530 540 570 580 590 605 610 612 900 910 920"},
    {"DSLN", 50,
     "001 005 010 020 030 DSLNP31 034 036 050 051 052 053 054 060 065 070 071 072 101 DSLNV01 102 DSLNV02 "
     "DSLNV03 110 111 120 121 130 DSLNY01 140 DSLNY02 200 201 202 210 211 212 DSLNY03 DSLNY04 220 221 245 "
     "230 231 232 DSLNY05 DSLNY06 DSLNY07 240 241 242 243 249 250 260 DSLNY10 DSLNY11 265 267 268 270 271 "
     "280 DSLNY12 284 285 290 295 296 910 920"},
    {"DSAS", 121,
     "001 005 010 020 030 DSASP31 034 036 050 051 052 053 054 060 065 070 071 072 101 DSASV01 102 DSASV02 "
     "DSASV03 110 111 120 121 130 DSASY01 140 DSASY02 200 201 210 211 212 DSASY03 DSASY04 220 221 245 "
     "DSASY05 DSASY06 230 231 232 DSASY07 DSASY08 240 241 242 243 249 250 910 920"},
    {"DSSD", 177, "001 910"},
    {"DBAP", 179, "010 030 040 050 060 070 910"},
    {"DBFU", 186, "DBFUP01 DBFUP10 DBFUP20 DBFUP40 910"},
    {"DBFE", 191, "001 910"},
    {"NCSZ", 193,
     "NCSZv01 NCSZv10 NCSZv20 NCSZv30 NCSZv40 NCSZv45 NCSZv50 NCSZv55 NCSZv60 NCSZv65 NCSZv70 NCSZv75 "
     "NCSZv99"},
};

// Every text published for the procedure, exactly as published. Each must
// stand in the table byte for byte.
constexpr const char* kPublishedTexts[] = {
    "DSKO001 KENNUNG ungleich DSKO",
    "DSKO004 Verfahren nicht zugelassen",
    "DSKOV10 VERFAHREN nicht zulaessig",
    "DSKO062 FEHLER-KENNZ ungleich 0 oder 1",
    "DSKO082 PRODUKT-IDENTIFIER gleich Grundstellung",
    "DSKO084 MODIFIKATIONS-IDENTIFIER gleich Grundstellung",
    "DSKO910 Unzulaessige Gesamtlaenge DSKO",
    "DSLN020 EMPFAENGERNUMMER ungleich 95783331",
    "DSLNP31 VERSIONS-NR-LN ungleich 1",
    "DSLN071 FEHLER-ANZAHL gleich 0, FEHLER-KZ ungleich 0",
    "DSLN072 FEHLER-ANZAHL ungleich 0, FEHLER-KZ gleich 0",
    "DSLN201 Unzulaessige BBNRUV",
    "DSLN202 Unzulaessige BBNRUV bei Beitragsmassstab 2 oder 3",
    "DSLN232 MELDEJAHR nicht zulaessig (maximal Folgejahr nach 31.10)",
    "DSLN242 BBNR-LB unzulaessig (entspricht UV-Traeger)",
    "DSLN268 ANZAHL-UV Grundstellung unzulaessig",
    "DSLN271 BBNR-GTS und BBNR-UV nicht identisch",
    "DSLN910 Gesamtlaenge DSLN einschliesslich angehaengte Datenbausteine falsch",
    "DSAS001 KENNUNG ungleich DSAS",
    "DSAS005 VERFAHREN ungleich UVSDD",
    "DSAS010 ABSENDERNUMMER fehlerhaft (Ziffer 1.3.2.2 gem. Rundschreiben)",
    "DSAS020 EMPFAENGERNUMMER ungleich 95783331",
    "DSAS030 VERSIONS-NR-AS ist nicht numerisch",
    "DSASP31 VERSIONS-NR-AS ungleich 1",
    "DSAS034 NEBENVERSIONS-NR ist nicht numerisch",
    "DSAS036 VERSIONS-NR-KP-AS ist nicht numerisch",
    "DSAS050 DATUM-ERSTELLUNG nicht numerisch",
    "DSAS051 DATUM-ERSTELLUNG logisch falsch",
    "DSAS052 DATUM-ERSTELLUNG groesser als Verarbeitungsdatum",
    "DSAS053 DATUM-ERSTELLUNG (Uhrzeit) logisch falsch",
    "DSAS060 MM-FUV-DATEN ungleich N oder J",
    "DSAS065 FEHLER-KZ nicht numerisch",
    "DSAS070 FEHLER-ANZAHL nicht numerisch",
    "DSAS071 FEHLER-ANZAHL gleich 0, FEHLER-KZ ungleich 0",
    "DSAS072 FEHLER-ANZAHL ungleich 0, FEHLER-KZ gleich 0",
    "DSAS101 PRODUKT-IDENTIFIER gleich Grundstellung",
    "DSAS102 MODIFIKATIONS-IDENTIFIER gleich Grundstellung",
    "DSAS110 DATENSATZ-ID Grundstellung unzulaessig",
    "DSAS111 DATENSATZ-ID enthaelt unzulaessige Zeichen",
    "DSAS120 VORGANGS-ID Grundstellung unzulaessig",
    "DSAS121 VORGANGS-ID enthaelt unzulaessige Zeichen",
    "DSAS130 KENNZ-STORNO ungleich N und J",
    "DSAS140 MM-UEBERMITTLUNG ungleich 1 oder 5",
    "DSAS201 Unzulaessige BBNRUV",
    "DSAS210 MITGLIEDSNUMMER Grundstellung unzulaessig",
    "DSAS211 Unzulaessige Laenge MITGLIEDSNUMMER",
    "DSAS212 Unzulaessige Zeichen MITGLIEDSNUMMER",
    "DSAS220 MNR-PIN nicht numerisch",
    "DSAS221 MNR-PIN nicht zulaessig",
    "DSAS230 MELDEJAHR nicht numerisch",
    "DSAS231 MELDEJAHR nicht zulaessig",
    "DSAS232 MELDEJAHR nicht zulaessig (maximal Folgejahr nach 31.10.)",
    "DSAS240 BBNR-LB fehlerhaft (Ziffer 1.3.2.2 gem. Rundschreiben)",
    "DSAS241 BBNR-ABRECHNUNGSSTELLE fehlerhaft(Ziffer 1.3.2.2 gem. Rundschreiben)",
    "DSAS242 BBNR-LB unzulaessig (entspricht UV-Traeger)",
    "DSAS243 BBNR-ABRECHNUNGSSTELLE unzulaessig (entspricht UV-Traeger)",
    "DSAS245 LAUFENDE-NUMMER nicht numerisch",
    "DSAS249 MM-ANSPRECHPARTNER ungleich N oder J",
    "DSAS250 ABFRAGEGRUND unzulaessig",
    "DSAS910 Gesamtlaenge DSAS einschliesslich angehaengte Datenbausteine falsch",
    "DSSD001 KENNUNG ungleich DSSD",
    "DSSD910 Gesamtlaenge DSSD falsch",
    "DBAP010 KENNUNG ungleich DBAP",
    "DBAP030 NAME-ANSPRECHPARTNER Grundstellung unzulaessig",
    "DBAP040 TELEFON-ANSPRECHPARTNER Grundstellung unzulaessig",
    "DBAP050 NAME1 Grundstellung unzulaessig",
    "DBAP060 PLZ Grundstellung unzulaessig",
    "DBAP070 ORT Grundstellung unzulaessig",
    "DBAP910 Gesamtlaenge DBAP falsch",
    "DBFUP01 KENNUNG ungleich DBFU",
    "DBFUP10 ANZAHL-FU nicht numerisch",
    "DBFUP20 RESERVEFELD ungleich Grundstellung (Leerzeichen)",
    "DBFUP40 QM-DB-EINTRAG ungleich 0 oder 1",
    "DBFU910 Gesamtlaenge DBFU falsch",
    "DBFE910 Gesamtlaenge DBFE falsch",
};

// The codes of a group in the order of the list.
std::vector<std::string> codes_of(const Group& g) {
  std::vector<std::string> codes;
  for (const std::string& listed : testkit::split_words(g.codes))
    codes.push_back(listed.size() == 3 ? g.id + listed : listed);
  return codes;
}

// The code is the first seven characters; for a text shorter than seven the whole text is taken,
// so nothing past its terminator is read.
std::string code_of(const char* text) { return std::string(text, std::min<std::size_t>(7, std::strlen(text))); }

TEST(DguvMessages, TableHasNoClosingNullEntry) {
  ASSERT_EQ(kMsgCount, 206);
  // Both arrays end at the last message with no null slot after it, so loops over them must stop
  // at kMsgCount rather than at a null pointer.
  EXPECT_EQ(std::size(kMessageTexts), static_cast<std::size_t>(kMsgCount));
  EXPECT_EQ(std::size(kMessageLengths), static_cast<std::size_t>(kMsgCount));
  for (int i = 0; i < kMsgCount; ++i) ASSERT_NE(kMessageTexts[i], nullptr) << i;
  // An error number past the table reads as an empty text and a blank entry.
  EXPECT_STREQ(kMessages.text(kMsgCount), "");
  // The entry is compared as exactly kEntryTextWidth bytes, so an index past the table must yield
  // a blank entry of the full width.
  EXPECT_EQ(std::string(kMessages.entry(kMsgCount).bytes, kEntryTextWidth), std::string(kEntryTextWidth, ' '));
}

TEST(DguvMessages, EachGroupHoldsExactlyItsCodesInTheListedOrder) {
  const int firsts[] = {VOSZv01, DSKO001, DSLN001, DSAS001, DSSD001, DBAP010, DBFUP01, DBFE001, NCSZv01};
  ASSERT_EQ(std::size(firsts), std::size(kGroups));
  std::vector<std::string> listed;
  for (std::size_t g = 0; g < std::size(kGroups); ++g) {
    EXPECT_EQ(firsts[g], kGroups[g].first) << kGroups[g].id;
    // Before a group's codes are appended, listed.size() is the count of all earlier codes; a code
    // added to or dropped from an earlier group shifts this and fails here.
    EXPECT_EQ(static_cast<int>(listed.size()), kGroups[g].first) << kGroups[g].id;
    for (const std::string& code : codes_of(kGroups[g])) listed.push_back(code);
  }
  // ASSERT stops here on a count mismatch, so listed[i] below stays in range for every table
  // index.
  ASSERT_EQ(listed.size(), static_cast<std::size_t>(kMsgCount));
  std::set<std::string> unique;
  for (int i = 0; i < kMsgCount; ++i) {
    // The comparison by position checks order and membership at once; the set insert then fails on
    // any code that appears twice.
    EXPECT_EQ(code_of(kMessageTexts[i]), listed[static_cast<std::size_t>(i)]) << "entry " << i;
    EXPECT_TRUE(unique.insert(code_of(kMessageTexts[i])).second) << kMessageTexts[i];
  }
}

TEST(DguvMessages, EveryTextIsItsCodeABlankAndASentence) {
  for (int i = 0; i < kMsgCount; ++i) {
    const std::string text = kMessageTexts[i];
    SCOPED_TRACE(text);
    // More than nine characters means the code, the blank at index 7 and at least two sentence
    // characters; ASSERT stops before text[7] could be read out of range.
    ASSERT_GT(text.size(), 9u);
    EXPECT_EQ(text[7], ' ');
    EXPECT_NE(text.back(), ' ');
    EXPECT_EQ(kMessageLengths[i], text.size());
  }
  testkit::expect_seven_bit_ascii(kMessages);
}

TEST(DguvMessages, PublishedTextsStandByteForByte) {
  for (const char* published : kPublishedTexts) {
    SCOPED_TRACE(published);
    int found = -1;
    for (int i = 0; i < kMsgCount; ++i)
      if (code_of(kMessageTexts[i]) == code_of(published)) found = i;
    ASSERT_GE(found, 0);
    EXPECT_STREQ(kMessageTexts[found], published);
  }
}

using testkit::dbfe_entry;
using testkit::padded_entry;

// The copy-out cuts a text longer than an entry after its 72nd character.
TEST(DguvMessages, CopyOutCutsLongTextsAtTheEntryWidth) {
  CheckState st{};
  record_error(st, DSLN910);
  record_error(st, DSAS241);
  record_error(st, DSKOV10);
  // Nine 76-byte entries prefilled with '#', so any byte the copy-out leaves unwritten shows in
  // the comparisons.
  std::string buffer(9 * 76, '#');
  copy_errors_to_dbfe(st, kMessages, buffer.data(), 76);
  // An entry is "DBFE" plus the first 72 text characters, 4 + 72 = 76 bytes; DSLN910's longer text
  // loses its tail, so bytes 58 to 75 read "Datenbausteine fal".
  EXPECT_EQ(dbfe_entry(buffer, 0), std::string("DBFE") + std::string(kMessageTexts[DSLN910]).substr(0, 72));
  EXPECT_EQ(dbfe_entry(buffer, 0).substr(58), "Datenbausteine fal");
  EXPECT_EQ(dbfe_entry(buffer, 1), std::string("DBFE") + std::string(kMessageTexts[DSAS241]).substr(0, 72));
  EXPECT_EQ(dbfe_entry(buffer, 2), padded_entry("DBFEDSKOV10 VERFAHREN nicht zulaessig"));
  // Slots behind the three recorded errors must be 76 blanks, so the copy-out overwrites the '#'
  // fill in all nine entries.
  for (int i = 3; i < 9; ++i) EXPECT_EQ(dbfe_entry(buffer, i), std::string(76, ' '));
}

}  // namespace
}  // namespace tvr::dguv

// The employer's application for an A1 certificate built from an Antraege
// message: each A1_Antrag_Entsendung into a DXA1 record at the offsets the
// A1 check reads, its groups counted, its version rules, and the message
// that names the element a refused application lacks.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "certificates/a1/a1_records.h"
#include "xml/application_test_kit.h"

namespace tvr::xml {
namespace {

using testkit::cut_after;
using testkit::built_record;
using testkit::dxa1_xml;
using testkit::element;
using testkit::inserted_after;
using testkit::MessageCase;
using testkit::parse_application;
using testkit::Parsed;
using testkit::replaced;
using testkit::replaced_first;
using tvr::testkit::a1_dxa1;
using tvr::testkit::Dxa1Groups;
using tvr::testkit::dxa1_offsets;
using tvr::testkit::kDxa1AllGroups;

// The default application, version 010200 with one address and no optional group, builds a
// 1423-byte record equal to a1_dxa1(). The spot checks read the group counts at their fixed
// offsets.
TEST(PostingApplicationRecord, MinimalApplicationPinnedByteForByte) {
  const std::string record = built_record(dxa1_xml());
  ASSERT_EQ(record.size(), 1423U);
  EXPECT_EQ(record, a1_dxa1().str());
  // The record opens with its kind DXA1, followed by the six-digit version 010200.
  EXPECT_EQ(record.substr(0, 10), "DXA1010200");
  EXPECT_EQ(record[336], '1');  // one address
  EXPECT_EQ(record[567], '0');  // no contact address
  EXPECT_EQ(record[568], '0');  // no insurance responsibility
  EXPECT_EQ(record.substr(569, 3), "185");  // the posting behind it
}

// Every group, alone and all at their limits, in every version: the record
// of the A1 suites with the same groups, byte for byte.
TEST(PostingApplicationRecord, GroupsAndVersionsAtTheLayout) {
  // The case names show the order of the Dxa1Groups fields: address count, contact address,
  // responsibility ('0' none, '1' DRV, '2' ABV), employment sites, posting periods, replaced
  // person, and the employer's contact person.
  struct Case {
    const char* what;
    const char* version;
    Dxa1Groups groups;
  };
  // The version cases run with no groups. Every other case turns on a single group, except the two
  // that set all groups at their limits.
  const Case cases[] = {
      {"010100", "010100", {}},
      {"010300: Geburtsland in the closing part, byte 13 from Geltung", "010300", {}},
      {"two addresses", "010200", {2, false, '0', 0, 0, false, false}},
      {"a contact address", "010200", {1, true, '0', 0, 0, false, false}},
      {"DRV: Angaben_PKV and Einzugsstelle", "010200", {1, false, '1', 0, 0, false, false}},
      {"ABV: Angabe_ABV, Mitgliedsnummer, Angaben_PKV, Einzugsstelle", "010200",
       {1, false, '2', 0, 0, false, false}},
      {"one employment site", "010200", {1, false, '0', 1, 0, false, false}},
      {"two posting periods", "010200", {1, false, '0', 0, 2, false, false}},
      {"a replaced person", "010200", {1, false, '0', 0, 0, true, false}},
      {"the employer's contact person", "010200", {1, false, '0', 0, 0, false, true}},
      {"every group at its limit", "010200", kDxa1AllGroups},
      {"every group at its limit in 010300", "010300", kDxa1AllGroups},
  };
  // Each built record must equal the A1 suites' record for the same version and groups, so every
  // offset that a group moves is checked byte for byte.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(built_record(dxa1_xml(c.version, c.groups)), a1_dxa1(c.version, c.groups).str());
  }
  // All groups at their limits grow the record from 1423 to 3688 bytes.
  EXPECT_EQ(built_record(dxa1_xml("010200", kDxa1AllGroups)).size(), 3688U);
}

// Each edit case gives a name, a document, an offset into the built record and the bytes expected
// there. An absent optional element becomes blanks or zeros of its field's width.
TEST(PostingApplicationRecord, ElementsIntoFields) {
  const std::string v2 = dxa1_xml();
  const std::string v3 = dxa1_xml("010300");
  // Offsets behind the variable groups come from dxa1_offsets for the groups in use. At posting +
  // 4 the eight-digit Beginn_Entsendung is followed by Ende_Entsendung: without Beginn this reads
  // 00000000 then 20191231, and without both it reads sixteen zeros then 12345.
  const int posting = dxa1_offsets().posting;
  // In 010300 the Geburtsland sits at closing + 9 in a 500-byte area, for example 276 and then 497
  // blanks; 010200 writes 500 blanks there.
  const int closing = dxa1_offsets().closing;
  // The ABV groups: one address, responsibility kind '2', and nothing else.
  const Dxa1Groups abv{1, false, '2', 0, 0, false, false};
  // The responsibility flag sits at responsibility - 1: '2' for ABV, or a blank for an unknown
  // kind. With Angaben_PKV removed, 116 blanks follow before the Einzugsstelle name, and the ABV
  // part starts at responsibility + 232. Without a Mitgliedsnummer, responsibility + 348 holds 17
  // blanks for it and 100 more before 185.
  const int responsibility = dxa1_offsets(abv).responsibility;
  // pkv and pkv_end bound the Angaben_PKV element of the ABV document.
  const std::string pkv = "<Angaben_PKV><Name_Traeger>Private Krankenversicherung AG";
  const std::string pkv_end = "Berlin</Ort></Angaben_PKV>";
  // Joins the text before the start of Angaben_PKV with the text after its end, removing the whole
  // element.
  const std::string without_pkv =
      dxa1_xml("010200", abv).substr(0, dxa1_xml("010200", abv).find(pkv)) +
      dxa1_xml("010200", abv).substr(dxa1_xml("010200", abv).find(pkv_end) + pkv_end.size());
  // Worked widths: Stornokennzeichen defaults to N at 127. Vorsatzwort, Namenszusatz and
  // Namenstitel take 20 bytes each from 189 (3 + 17, 8 + 12, 3 + 17). A missing 010300 Geburtsname
  // leaves 30 blanks at 249 before 19640812, and a missing Versicherungsnummer leaves 12 blanks at
  // 321. The Adresszusatz takes 40 bytes at 380 before the Postleitzahl, and Strasse, Hausnummer
  // and Adresszusatz together take 82 bytes from 338.
  const std::vector<testkit::EditCase> cases = {
      {"without Stornokennzeichen: N", replaced(v2, element("Stornokennzeichen", "N"), ""), 127, "N"},
      {"Stornokennzeichen J", replaced(v2, element("Stornokennzeichen", "N"), element("Stornokennzeichen", "J")),
       127, "J"},
      {"the optional name words", inserted_after(v2, "Mustermann</Familienname>", element("Vorsatzwort", "von") +
                                                     element("Namenszusatz", "Freiherr") +
                                                     element("Namenstitel", "Dr.")),
       189, "von" + std::string(17, ' ') + "Freiherr" + std::string(12, ' ') + "Dr." + std::string(17, ' ')},
      {"010300 without Geburtsname: blanks", replaced(v3, element("Geburtsname", "Gabler"), ""), 249,
       std::string(30, ' ') + "19640812"},
      {"010300: Geburtsland of three characters", replaced(v3, element("Geburtsland", "000"),
                                                           element("Geburtsland", "276")),
       closing + 9, "276" + std::string(497, ' ')},
      {"010200: no Geburtsland, blanks", v2, closing + 9, std::string(500, ' ')},
      {"without Versicherungsnummer", replaced(v2, element("Versicherungsnummer", "15070649C103"), ""), 321,
       std::string(12, ' ') + "000"},
      {"an address with Adresszusatz",
       inserted_after(v2, "<Hausnummer>1</Hausnummer>", element("Adresszusatz", "Hinterhaus")), 337 + 43,
       "Hinterhaus" + std::string(30, ' ') + "10115"},
      {"an address without Strasse and Hausnummer",
       replaced_first(v2, element("Strasse", "Hauptstrasse") + element("Hausnummer", "1"), ""), 338,
       std::string(82, ' ') + "10115"},
      {"Beginn_Entsendung absent: zeros", replaced(v2, element("Beginn_Entsendung", "2019-07-01"), ""),
       posting + 4, "0000000020191231"},
      {"Beginn_Entsendung and Ende_Entsendung absent",
       replaced(replaced(v2, element("Beginn_Entsendung", "2019-07-01"), ""),
                element("Ende_Entsendung", "2019-12-31"), ""),
       posting + 4, "000000000000000012345"},
      {"Angabe_ABV with Mitgliedsnummer and without Angaben_PKV", without_pkv, responsibility - 1,
       "2" + std::string(116, ' ') + "AOK Nordost"},
      {"the ABV part behind the Einzugsstelle", without_pkv, responsibility + 232,
       "Versorgungswerk der Aerzte    Tersteegenstrasse"},
      {"Angabe_ABV without Mitgliedsnummer", replaced(dxa1_xml("010200", abv), element("Mitgliedsnummer",
                                                                                       "12345678901230018"), ""),
       responsibility + 348, std::string(17 + 100, ' ') + "185"},
      {"a responsibility of neither kind leaves the flag blank",
       replaced(dxa1_xml("010200", abv), "Zustaendigkeit_ABV>", "Zustaendigkeit_XYZ>"), responsibility - 1, " "},
  };
  testkit::expect_edits(cases);
}

// The version rules: Geburtsname required below 010300, Geburtsland required
// from it, at most three characters; a shorter one ends the record early.
TEST(PostingApplicationRecord, VersionSwitchesAndLimits) {
  // v3 carries Geburtsland 000 and a Geltung element, while the 010200 default carries
  // Zahlung_SV_Beitraege_vor_Entsendung in its place, as the swapped cases below show.
  const std::string v3 = dxa1_xml("010300");
  // closing is taken for the default groups, which v3 is built with as well.
  const int closing = dxa1_offsets().closing;
  // A two-character Geburtsland is accepted. The record keeps all 1423 bytes, but the byte behind
  // DE at closing + 11 is NUL.
  const Parsed two = parse_application(replaced(v3, element("Geburtsland", "000"), element("Geburtsland", "DE")));
  ASSERT_TRUE(two.ok);
  ASSERT_EQ(two.records.size(), 1U);
  EXPECT_EQ(two.records[0].size(), 1423U);  // all bytes built
  EXPECT_EQ(two.records[0].substr(static_cast<std::size_t>(closing) + 9, 3), std::string("DE\0", 3));
  // Read as a C string, the record stops at that NUL, so its length is closing + 11.
  EXPECT_EQ(std::string(two.records[0].c_str()).size(), static_cast<std::size_t>(closing) + 11);

  // third_address is the first address of a two-address document; inserting it before the end of
  // Angaben_zur_Person_A1 makes a third one.
  const std::string two_addresses = dxa1_xml("010200", {2, false, '0', 0, 0, false, false});
  const std::size_t first = two_addresses.find("<Anschrift><Art_der_Anschrift>");
  // end closes the nested Anschrift and its enclosing one, so the substring takes the whole first
  // address from its opening tag.
  const std::string end = "</Anschrift></Anschrift>";
  const std::string third_address =
      two_addresses.substr(first, two_addresses.find(end, first) + end.size() - first);
  // Each case pairs an expected message with a document. Geburtsname is required in 010100 and
  // 010200, and Geburtsland is required in 010300 with at most three characters. Each version
  // expects its own element where Geltung or Zahlung_SV_Beitraege_vor_Entsendung stands. Dates
  // must have the exact form 2019-07-01, and an empty Kontaktanschrift counts as no address.
  testkit::expect_messages({
      {"Das Element 'Geburtsname' konnte nicht gefunden werden.",
       replaced(dxa1_xml(), element("Geburtsname", "Gabler"), "")},
      {"Das Element 'Geburtsname' konnte nicht gefunden werden.",
       replaced(dxa1_xml("010100"), element("Geburtsname", "Gabler"), "")},
      {"Das Element 'Geburtsland' konnte nicht ausgewertet werden.",
       replaced(v3, element("Geburtsland", "000"), "")},
      {"Das Element 'Geburtsland' konnte nicht ausgewertet werden.",
       replaced(v3, element("Geburtsland", "000"), element("Geburtsland", "DEUT"))},
      {"Das Element 'Geltung' konnte nicht ausgewertet werden.",
       replaced(v3, "Geltung>", "Zahlung_SV_Beitraege_vor_Entsendung>")},
      {"Das Element 'Zahlung_SV_Beitraege_vor_Entsendung' konnte nicht ausgewertet werden.",
       replaced(dxa1_xml(), "Zahlung_SV_Beitraege_vor_Entsendung>", "Geltung>")},
      // A third address is no address any more: the contact address, the
      // responsibility and then the posting are tested where it stands.
      {"Das Element 'Angaben_Entsendung' konnte nicht gefunden werden.",
       replaced(two_addresses, "</Angaben_zur_Person_A1>", third_address + "</Angaben_zur_Person_A1>")},
      {"Das Element 'Anschrift' konnte nicht gefunden werden.",
       cut_after(dxa1_xml(), "</Staatsangehoerigkeit>") + "<Kontaktanschrift/>"},
      {"Das Element 'Angaben_Entsendung' konnte nicht gefunden werden.",
       inserted_after(dxa1_xml("010200", {1, true, '0', 0, 0, false, false}), "</Kontaktanschrift>",
                      "<Kontaktanschrift/>")},
      {"Das Element 'Angaben_Entsendung_Arbeitnehmer' konnte nicht gefunden werden.",
       replaced(dxa1_xml("010200", kDxa1AllGroups), "</Angaben_zur_Beschaeftigungsstelle>",
                "<Beschaeftigungsstelle/></Angaben_zur_Beschaeftigungsstelle>")},
      {"Das Element 'AN_Ueberlassung_von_Entsendebetrieb' konnte nicht ausgewertet werden.",
       replaced(dxa1_xml("010200", kDxa1AllGroups), "<AN_Ueberlassung_von_Entsendebetrieb>",
                "<Zeitraum_Entsendung/><AN_Ueberlassung_von_Entsendebetrieb>")},
      {"Das Element 'Beginn_Entsendung' konnte nicht ausgewertet werden.", replaced(v3, "2019-07-01", "2019-7-01")},
      {"Das Element 'Ende_Entsendung' konnte nicht ausgewertet werden.", replaced(v3, "2019-12-31", "2019-12-310")},
      {"Das Element 'Geburtsdatum' konnte nicht ausgewertet werden.", replaced(v3, "1964-08-12", "1964-8-12")},
  });
}

// Every message of the builder from a document that lacks or misplaces the
// element it names (a document broken off behind an element: the element
// behind it cannot be read).
TEST(PostingApplicationRecord, EveryMessageNamesTheMissingElement) {
  // all carries every group at its limit in 010200, so each optional element is present to be cut
  // behind or renamed; v3 adds the 010300 elements.
  const std::string all = dxa1_xml("010200", kDxa1AllGroups);
  const std::string v3 = dxa1_xml("010300", kDxa1AllGroups);
  // rename strips the angle brackets from a tag such as "<Grunddaten>": size 12, so substr(1, 10)
  // gives Grunddaten. It then passes the bare name to renamed.
  const auto rename = [&](std::string_view tag) {
    return testkit::renamed(all, tag.substr(1, tag.size() - 2));  // "<X>": X
  };
  // fax adds a Faxnummer behind the Telefonnummer, so that a document cut behind it can be built.
  const std::string fax = inserted_after(all, "<Telefonnummer>0221 123456</Telefonnummer>",
                                         element("Faxnummer", "0221 123457"));
  // The replaced person's family name is the anchor for the cuts in that group. The list after it
  // ends in Geburtsdatum, unlike the employee's list.
  const std::string replaced_names = "<Familienname>Meier</Familienname>";
  // Where a document breaks off, the message names every element that may come next, in order, so
  // each optional element present shortens the list. Behind Familienname four names are listed,
  // behind an inserted Vorsatzwort three, and behind Namenstitel only Namens_Ergaenzungen. Behind
  // Namens_Ergaenzungen, 010300 lists Geburtsname or Geburtsdatum, while 010200 lists only
  // Geburtsname.
  testkit::expect_messages({
      {"Das Element 'Steuerungsdaten' konnte nicht gefunden werden.", rename("<Steuerungsdaten>")},
      {"Das Element 'Stornokennzeichen' oder 'Angaben_zur_Person_A1' konnte nicht gefunden werden.",
       cut_after(all, "</Aktenzeichen_Verursacher>")},
      {"Das Element 'Angaben_zur_Person_A1' konnte nicht gefunden werden.", rename("<Angaben_zur_Person_A1>")},
      {"Das Element 'Name' konnte nicht gefunden werden.", rename("<Name>")},
      {"Das Element 'Grundangabe_Name' konnte nicht gefunden werden.", rename("<Grundangabe_Name>")},
      {"Das Element 'Vorsatzwort', 'Namenszusatz', 'Namenstitel' oder 'Namens_Ergaenzungen' konnte nicht "
       "gefunden werden.",
       cut_after(all, "</Familienname>")},
      {"Das Element 'Namenszusatz', 'Namenstitel' oder 'Namens_Ergaenzungen' konnte nicht gefunden werden.",
       cut_after(inserted_after(all, "</Familienname>", element("Vorsatzwort", "von")), "</Vorsatzwort>")},
      {"Das Element 'Namenstitel' oder 'Namens_Ergaenzungen' konnte nicht gefunden werden.",
       cut_after(inserted_after(all, "</Familienname>", element("Namenszusatz", "Graf")), "</Namenszusatz>")},
      {"Das Element 'Namens_Ergaenzungen' konnte nicht gefunden werden.",
       cut_after(inserted_after(all, "</Familienname>", element("Namenstitel", "Dr.")), "</Namenstitel>")},
      {"Das Element 'Namens_Ergaenzungen' konnte nicht gefunden werden.", rename("<Namens_Ergaenzungen>")},
      {"Das Element 'Geburtsname' oder 'Geburtsdatum' konnte nicht gefunden werden.",
       cut_after(v3, "<Namens_Ergaenzungen>")},
      {"Das Element 'Geburtsname' konnte nicht gefunden werden.", cut_after(all, "<Namens_Ergaenzungen>")},
      {"Das Element 'Geburtsdatum' konnte nicht gefunden werden.", cut_after(all, "</Geburtsname>")},
      {"Das Element 'Geburtsdatum' konnte nicht ausgewertet werden.", rename("<Geburtsdatum>")},
      {"Das Element 'Geburtsort' konnte nicht ausgewertet werden.", rename("<Geburtsort>")},
      {"Das Element 'Geburtsland' konnte nicht ausgewertet werden.", cut_after(v3, "</Geburtsort>")},
      {"Das Element 'Versicherungsnummer' oder 'Staatsangehoerigkeit' konnte nicht gefunden werden.",
       cut_after(all, "</Geburtsort>")},
      {"Das Element 'Staatsangehoerigkeit' konnte nicht gefunden werden.", cut_after(all, "</Versicherungsnummer>")},
      {"Das Element 'Anschrift' konnte nicht gefunden werden.", cut_after(all, "</Staatsangehoerigkeit>")},
      {"Das Element 'Art_der_Anschrift' konnte nicht ausgewertet werden.", rename("<Art_der_Anschrift>")},
      {"Das Element 'Anschrift' konnte nicht gefunden werden.",
       replaced_first(all, "<Art_der_Anschrift>1</Art_der_Anschrift><Anschrift>",
                      "<Art_der_Anschrift>1</Art_der_Anschrift><Unbekannt>")},
      {"Das Element 'Strasse', 'Hausnummer', 'Adresszusatz' oder 'Postleitzahl' konnte nicht gefunden werden.",
       cut_after(all, "<Art_der_Anschrift>1</Art_der_Anschrift><Anschrift>")},
      {"Das Element 'Hausnummer', 'Adresszusatz' oder 'Postleitzahl' konnte nicht gefunden werden.",
       cut_after(all, "</Strasse>")},
      {"Das Element 'Adresszusatz' oder 'Postleitzahl' konnte nicht gefunden werden.",
       cut_after(all, "</Hausnummer>")},
      {"Das Element 'Postleitzahl' konnte nicht gefunden werden.",
       cut_after(inserted_after(all, "</Hausnummer>", element("Adresszusatz", "Hof")), "</Adresszusatz>")},
      {"Das Element 'Postleitzahl' konnte nicht ausgewertet werden.", rename("<Postleitzahl>")},
      {"Das Element 'Anschrift', 'Kontaktanschrift', 'Zustaendigkeit_DRV_ABV' oder 'Angaben_Entsendung' konnte "
       "nicht gefunden werden.",
       cut_after(all, "</Laenderschluessel>")},
      {"Das Element 'Anschrift_Kontaktperson' konnte nicht gefunden werden.", rename("<Anschrift_Kontaktperson>")},
      {"Das Element 'Zustaendigkeit_DRV_ABV' oder 'Angaben_Entsendung' konnte nicht gefunden werden.",
       cut_after(all, "Muenchen</Ort><Laenderschluessel>000</Laenderschluessel>")},
      {"Das Element 'Zustaendigkeit_DRV' oder 'Zustaendigkeit_ABV' konnte nicht gefunden werden.",
       cut_after(all, "<Zustaendigkeit_DRV_ABV>")},
      {"Das Element 'Angaben_PKV' oder 'Angabe_ABV' konnte nicht gefunden werden.",
       cut_after(all, "</Zustaendigkeit_ABV>")},
      {"Das Element 'Angaben_PKV' oder 'Angabe_ABV' konnte nicht gefunden werden.", rename("<Angabe_ABV>")},
      {"Das Element 'Strasse', 'Hausnummer' oder 'Postleitzahl' konnte nicht gefunden werden.",
       cut_after(all, "<Name_Traeger>Versorgungswerk der Aerzte</Name_Traeger>")},
      {"Das Element 'Hausnummer' oder 'Postleitzahl' konnte nicht gefunden werden.",
       cut_after(all, "Tersteegenstrasse</Strasse>")},
      {"Das Element 'Postleitzahl' konnte nicht gefunden werden.", cut_after(all, "<Hausnummer>9</Hausnummer>")},
      {"Das Element 'Mitgliedsnummer', 'Angaben_PKV' oder 'Einzugsstelle' konnte nicht gefunden werden.",
       cut_after(all, "Duesseldorf</Ort>")},
      {"Das Element 'Angaben_PKV' oder 'Einzugsstelle' konnte nicht gefunden werden.",
       cut_after(all, "</Mitgliedsnummer>")},
      {"Das Element 'Einzugsstelle' konnte nicht gefunden werden.", cut_after(all, "10709</Postleitzahl><Ort>Berlin</Ort>")},
      {"Das Element 'Einzugsstelle' konnte nicht gefunden werden.", rename("<Einzugsstelle>")},
      {"Das Element 'Angaben_Entsendung' konnte nicht gefunden werden.", rename("<Angaben_Entsendung>")},
      {"Das Element 'Grunddaten_Entsendung' konnte nicht gefunden werden.", rename("<Grunddaten_Entsendung>")},
      {"Das Element 'Beginn_Entsendung', 'Ende_Entsendung' oder 'Taetigkeitsbeschreibung_Ausland' konnte nicht "
       "gefunden werden.",
       cut_after(all, "</Befristung_Entsendung>")},
      {"Das Element 'Ende_Entsendung' oder 'Taetigkeitsbeschreibung_Ausland' konnte nicht gefunden werden.",
       cut_after(all, "2019-07-01</Beginn_Entsendung>")},
      {"Das Element 'Taetigkeitsbeschreibung_Ausland' konnte nicht gefunden werden.",
       cut_after(all, "2019-12-31</Ende_Entsendung>")},
      {"Das Element 'Angaben_zur_Beschaeftigungsstelle' konnte nicht gefunden werden.",
       rename("<Angaben_zur_Beschaeftigungsstelle>")},
      {"Das Element 'Beschaeftigungsstelle', 'Keine_feste_Beschaeftigungsstelle' oder "
       "'Angaben_Entsendung_Arbeitnehmer' konnte nicht gefunden werden.",
       cut_after(all, "<Angaben_zur_Beschaeftigungsstelle>")},
      {"Das Element 'Beschaeftigungsstelle' konnte nicht gefunden werden.",
       replaced_first(all, "<Beschaeftigungsstelle><Beschaeftigungsstelle>", "<Beschaeftigungsstelle>")},
      {"Das Element 'Anschrift_Beschaeftigungsstelle' konnte nicht gefunden werden.",
       rename("<Anschrift_Beschaeftigungsstelle>")},
      {"Das Element 'Beschaeftigungsstelle' oder 'Angaben_Entsendung_Arbeitnehmer' konnte nicht gefunden werden.",
       cut_after(all, "</Anschrift_Beschaeftigungsstelle>")},
      {"Das Element 'Keine_feste_Beschaeftigungsstelle' konnte nicht gefunden werden.",
       replaced(dxa1_xml(), "Keine_feste_Beschaeftigungsstelle>", "Feste_Beschaeftigungsstelle>")},
      {"Das Element 'Angaben_Entsendung_Arbeitnehmer' konnte nicht gefunden werden.",
       rename("<Angaben_Entsendung_Arbeitnehmer>")},
      {"Das Element 'Zeitraum_Entsendung' oder 'AN_Ueberlassung_von_Entsendebetrieb' konnte nicht gefunden werden.",
       cut_after(all, "</Einsatz_in_den_letzten_2_Monaten>")},
      {"Das Element 'Zeitraum_Entsendung' oder 'AN_Ueberlassung_von_Entsendebetrieb' konnte nicht gefunden werden.",
       cut_after(all, "</Zeitraum_Entsendung>")},
      {"Das Element 'Abloesung_anderer_AN' konnte nicht gefunden werden.", rename("<Abloesung_anderer_AN>")},
      {"Das Element 'Angaben_abgeloeste_Person' oder 'Angabe_Beschaeftigung_Deutschland' konnte nicht gefunden "
       "werden.",
       cut_after(all, "<Abloesung_anderer_AN>")},
      {"Das Element 'Name' konnte nicht gefunden werden.",
       replaced_first(all, "<Angaben_abgeloeste_Person><Name>", "<Angaben_abgeloeste_Person><Unbekannt>")},
      {"Das Element 'Vorsatzwort', 'Namenszusatz' , 'Namenstitel' oder 'Geburtsdatum' konnte nicht gefunden "
       "werden.",
       cut_after(all, replaced_names)},
      {"Das Element 'Namenszusatz' , 'Namenstitel' oder 'Geburtsdatum' konnte nicht gefunden werden.",
       cut_after(inserted_after(all, replaced_names, element("Vorsatzwort", "van")), "</Vorsatzwort>")},
      {"Das Element 'Namenstitel' oder 'Geburtsdatum' konnte nicht gefunden werden.",
       cut_after(inserted_after(all, replaced_names, element("Namenszusatz", "Graf")), "</Namenszusatz>")},
      {"Das Element 'Geburtsdatum' konnte nicht gefunden werden.",
       cut_after(inserted_after(all, replaced_names, element("Namenstitel", "Dr.")), "</Namenstitel>")},
      {"Das Element 'Geburtsdatum' konnte nicht ausgewertet werden.", replaced(all, "1970-01-01", "1970-01-1")},
      {"Das Element 'Grund_Abloesung' konnte nicht ausgewertet werden.", rename("<Grund_Abloesung>")},
      {"Das Element 'Angabe_Beschaeftigung_Deutschland' konnte nicht gefunden werden.",
       cut_after(all, "</Grund_Abloesung>")},
      {"Das Element 'Angabe_Beschaeftigung_Deutschland' konnte nicht gefunden werden.",
       rename("<Angabe_Beschaeftigung_Deutschland>")},
      {"Das Element 'Angaben_Arbeitsverhaeltnis' konnte nicht gefunden werden.", rename("<Angaben_Arbeitsverhaeltnis>")},
      {"Das Element 'Verantwortlichkeit_AG' konnte nicht gefunden werden.", rename("<Verantwortlichkeit_AG>")},
      {"Das Element 'Angaben_Arbeitgeber_Deutschland_A1' konnte nicht gefunden werden.",
       rename("<Angaben_Arbeitgeber_Deutschland_A1>")},
      {"Das Element 'Grunddaten' konnte nicht gefunden werden.", rename("<Grunddaten>")},
      {"Das Element 'Anschrift_Arbeitgeber' konnte nicht gefunden werden.", rename("<Anschrift_Arbeitgeber>")},
      {"Das Element 'Faxnummer', 'EMail_Adresse' oder 'Rechtsform_AG' konnte nicht gefunden werden.",
       cut_after(all, "<Telefonnummer>0221 123456</Telefonnummer>")},
      {"Das Element 'EMail_Adresse' oder 'Rechtsform_AG' konnte nicht gefunden werden.",
       cut_after(fax, "</Faxnummer>")},
      {"Das Element 'Rechtsform_AG' konnte nicht gefunden werden.", cut_after(all, "</EMail_Adresse>")},
      {"Das Element 'Kontaktperson_Arbeitgeber' oder 'Angaben_Geschaeftstaetigkeit' konnte nicht gefunden werden.",
       cut_after(all, "</Betriebsnummer_VU>")},
      {"Das Element 'Angaben_Geschaeftstaetigkeit' konnte nicht gefunden werden.",
       cut_after(all, "<Familienname>Schmidt</Familienname>")},
      {"Das Element 'Angaben_Geschaeftstaetigkeit' konnte nicht gefunden werden.",
       rename("<Angaben_Geschaeftstaetigkeit>")},
      {"Das Element 'Erklaerung_Arbeitgeber' konnte nicht gefunden werden.", rename("<Erklaerung_Arbeitgeber>")},
      {"Das Element 'Informationspflicht_bei_weiterer_Auslandsbeschaeftigung' konnte nicht ausgewertet werden.",
       cut_after(all, "</Informationspflichten_bei_anderen_Arbeitgeber_oder_Versetzung>")},
  });
}

}  // namespace
}  // namespace tvr::xml

// The application for an exception agreement built from an Antraege message:
// each A1_Ausnahmevereinbarung into a DXAV record at the offsets the A1
// check reads, its groups counted, its version rules, and the message that
// names the element a refused application lacks.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "certificates/a1/a1_records.h"
#include "xml/application_test_kit.h"

namespace tvr::xml {
namespace {

using testkit::built_record;
using testkit::cut_after;
using testkit::dxav_xml;
using testkit::element;
using testkit::inserted_after;
using testkit::parse_application;
using testkit::Parsed;
using testkit::replaced;
using testkit::replaced_first;
using tvr::testkit::a1_dxav;
using tvr::testkit::DxavGroups;
using tvr::testkit::dxav_offsets;
using tvr::testkit::kDxavAllGroups;

// With one address, one place of work and no optional groups, the 010100 record is 2948 bytes long
// and starts with DXAV and the version.
TEST(ExceptionAgreementRecord, MinimalApplicationPinnedByteForByte) {
  // One address, no contact address, one place of work, no contact person;
  // Begruendung left out.
  const std::string record =
      built_record(replaced(dxav_xml(), element("Begruendung", "Das Projekt in Paris dauert 24 Monate."), ""));
  ASSERT_EQ(record.size(), 2948U);
  EXPECT_EQ(record.substr(0, 10), "DXAV010100");
  // These are single-byte group counts: 1 at 336 for the one address and 0 at 567 for no contact
  // address.
  EXPECT_EQ(record[336], '1');
  EXPECT_EQ(record[567], '0');
  EXPECT_EQ(record.substr(906, 1000), std::string(1000, ' '));  // Begruendung
  EXPECT_EQ(record[1906], '0');                                 // no earlier employment abroad
  EXPECT_EQ(record[1907], '1');                                 // one place of work
  EXPECT_EQ(record.substr(1908, 15), "Baustelle Paris");
  // The place of work's name starts at 1908, and the 100-byte field at 1908 + 159 stays blank.
  EXPECT_EQ(record.substr(1908 + 159, 100), std::string(100, ' '));
  // The record runs from 2448 to its end, 2948 - 2448 = 500 bytes, all blank while 010100 has no
  // Geburtsland.
  EXPECT_EQ(record.substr(2448), std::string(500, ' '));
  // From 010200 Geburtsland stands at 2448-2450.
  const std::string v2 = built_record(dxav_xml("010200"));
  ASSERT_EQ(v2.size(), 2948U);
  // In 010200 Geburtsland takes 3 of those 500 bytes, leaving 497 blanks from 2451 while the
  // length stays 2948.
  EXPECT_EQ(v2.substr(2448, 3), "000");
  EXPECT_EQ(v2.substr(2451), std::string(497, ' '));
}

TEST(ExceptionAgreementRecord, GroupsAndVersionsAtTheLayout) {
  struct Case {
    const char* what;
    const char* version;
    DxavGroups groups;
  };
  // DxavGroups are listed in the order addresses, contact address, earlier employments abroad,
  // places of work and contact person, as the case names show; {} is the minimal set.
  const Case cases[] = {
      {"one address, one place of work", "010100", {}},
      {"010200", "010200", {}},
      {"two addresses and a contact address", "010100", {2, true, 0, 1, false}},
      {"two earlier employments abroad", "010100", {1, false, 2, 1, false}},
      {"no place of work: the count 0 for the check to judge", "010100", {1, false, 0, 0, false}},
      {"a contact person", "010100", {1, false, 0, 1, true}},
      {"every group at its limit", "010100", kDxavAllGroups},
      {"every group at its limit in 010200", "010200", kDxavAllGroups},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The built record must equal the A1 kit's record of the same version and groups byte for
    // byte, which ties the builder's layout to the one the check reads.
    EXPECT_EQ(built_record(dxav_xml(c.version, c.groups)), a1_dxav(c.version, c.groups).str());
  }
  // With every group at its limit, the 010100 record grows from 2948 to 5081 bytes.
  EXPECT_EQ(built_record(dxav_xml("010100", kDxavAllGroups)).size(), 5081U);
}

TEST(ExceptionAgreementRecord, ElementsIntoFields) {
  const std::string v1 = dxav_xml();
  // Offsets come from dxav_offsets because fields behind the repeating groups move with them.
  const int firm = dxav_offsets().firm;
  // These are the minimal groups plus a contact person, whose offset exists only for groups that
  // contain one.
  const DxavGroups with_person{1, false, 0, 1, true};
  const int contact_person = dxav_offsets(with_person).contact_person;
  // Each case gives an XML, an offset in its built record and the bytes expected there. The date
  // 2021-12-31 becomes 20211231 and an absent date becomes eight zeros, with the next eight bytes
  // the same in both. Without Geburtsname, 30 blanks precede the birth date at 249. The contact
  // person's words take 20 bytes each: "von" and 17 blanks, "Graf" and 16, "Dr." and 17, then the
  // phone and 10 blanks, then the fax. Adresszusatz takes 40 bytes, 8 plus 32 blanks, ahead of the
  // postcode.
  const std::vector<testkit::EditCase> cases = {
      {"Ende_Beschaeftigung given", inserted_after(v1, "</Einsatzzeiten_gelten_als_Beschaeftigungszeiten>",
                                                   element("Ende_Beschaeftigung", "2021-12-31")),
       firm + 307, "2021123120190701"},
      {"Ende_Beschaeftigung absent: zeros", v1, firm + 307, "0000000020190701"},
      {"010100 without Geburtsland: blanks", v1, dxav_offsets().closing + 122, std::string(500, ' ')},
      {"010200 without Geburtsname", replaced(dxav_xml("010200"), element("Geburtsname", "Gabler"), ""), 249,
       std::string(30, ' ') + "19640812"},
      {"the contact person's name words and fax",
       inserted_after(inserted_after(dxav_xml("010100", with_person), "Becker</Familienname>",
                                     element("Vorsatzwort", "von") + element("Namenszusatz", "Graf") +
                                         element("Namenstitel", "Dr.")),
                      "987654</Telefonnummer>", element("Faxnummer", "040 987655")),
       contact_person + 61,
       "von" + std::string(17, ' ') + "Graf" + std::string(16, ' ') + "Dr." + std::string(17, ' ') +
           "040 987654" + std::string(10, ' ') + "040 987655"},
      {"the authorised body's address with Adresszusatz",
       inserted_after(v1, "<Hausnummer>5</Hausnummer>", element("Adresszusatz", "2. Stock")),
       dxav_offsets().authorised + 32 + 42, "2. Stock" + std::string(32, ' ') + "20095"},
  };
  testkit::expect_edits(cases);
}

TEST(ExceptionAgreementRecord, VersionSwitchesAndLimits) {
  const std::string v2 = dxav_xml("010200");
  // A two-character Geburtsland is accepted in 010200 and written into a 3-byte field, so the C
  // string ends at 2448 + 2 = 2450. Removing the element or giving four characters is refused
  // below.
  const Parsed two = parse_application(replaced(v2, element("Geburtsland", "000"), element("Geburtsland", "DE")));
  ASSERT_TRUE(two.ok);
  ASSERT_EQ(two.records.size(), 1U);
  EXPECT_EQ(std::string(two.records[0].c_str()).size(), 2450U);  // the NUL behind "DE" ends the record

  // Each pair is an exact message and an application the builder must refuse with it; a group is
  // pushed past its limit by adding one more element of that group.
  const std::string all = dxav_xml("010100", kDxavAllGroups);
  testkit::expect_messages({
      {"Das Element 'Geburtsname' konnte nicht gefunden werden.",
       replaced(dxav_xml(), element("Geburtsname", "Gabler"), "")},
      {"Das Element 'Geburtsland' konnte nicht ausgewertet werden.", replaced(v2, element("Geburtsland", "000"), "")},
      {"Das Element 'Geburtsland' konnte nicht ausgewertet werden.",
       replaced(v2, element("Geburtsland", "000"), element("Geburtsland", "DEUT"))},
      // A fifth earlier employment stands where the places of work and then
      // Rahmenbedingungen are tested.
      {"Das Element 'Rahmenbedingungen' konnte nicht gefunden werden.",
       replaced_first(all, "<Einsatzorte>", "<Angaben_Auslandsbeschaeftigung/><Einsatzorte>")},
      {"Das Element 'Rahmenbedingungen' konnte nicht gefunden werden.",
       replaced(dxav_xml("010100", {1, false, 4, 0, false}), "</Angaben_zur_Beschaeftigung_im_Ausland>",
                "<Angaben_Auslandsbeschaeftigung/></Angaben_zur_Beschaeftigung_im_Ausland>")},
      {"Das Element 'Rahmenbedingungen' konnte nicht gefunden werden.",
       replaced(all, "</Angaben_zur_Beschaeftigung_im_Ausland>", "<Einsatzorte/></Angaben_zur_Beschaeftigung_im_Ausland>")},
      // A second contact person is not taken: Einzugsstelle is required behind the first.
      {"Das Element 'Einzugsstelle' konnte nicht gefunden werden.",
       replaced(all, "</Ergaenzende_Angaben>", "<Ansprechpartner/></Ergaenzende_Angaben>")},
      {"Das Element 'Ende_Beschaeftigung' konnte nicht ausgewertet werden.",
       inserted_after(all, "</Einsatzzeiten_gelten_als_Beschaeftigungszeiten>",
                      element("Ende_Beschaeftigung", "2021-12-3"))},
  });
}

// Each case breaks the complete application, with every group at its limit, at one point. The
// message must list the elements the builder would accept there. Some messages say "ausgewertet"
// where others say "gefunden", and the Bevollmaechtigte_Stelle address messages put a blank before
// the comma; all are compared as written.
TEST(ExceptionAgreementRecord, EveryMessageNamesTheMissingElement) {
  const std::string all = dxav_xml("010100", kDxavAllGroups);
  // The 010200 form is needed where Geburtsname can follow the name supplements.
  const std::string v2 = dxav_xml("010200", kDxavAllGroups);
  const auto rename = [&](std::string_view tag) {
    return testkit::renamed(all, tag.substr(1, tag.size() - 2));  // "<X>": X
  };
  // This is the end of the contact person's Familienname, where the optional name words are
  // inserted or the document is broken off.
  const std::string person_names = "Becker</Familienname>";
  testkit::expect_messages({
      {"Das Element 'Stornokennzeichen' oder 'Angaben_zur_Person_AV' konnte nicht gefunden werden.",
       cut_after(all, "</Aktenzeichen_Verursacher>")},
      {"Das Element 'Angaben_zur_Person_AV' konnte nicht gefunden werden.", rename("<Angaben_zur_Person_AV>")},
      {"Das Element 'Vorsatzwort', 'Namenszusatz', 'Namenstitel' oder 'Namens_Ergaenzungen' konnte nicht "
       "gefunden werden.",
       cut_after(all, "</Familienname>")},
      {"Das Element 'Geburtsname' oder 'Geburtsdatum' konnte nicht gefunden werden.",
       cut_after(v2, "<Namens_Ergaenzungen>")},
      {"Das Element 'Strasse', 'Hausnummer', 'Adresszusatz' oder 'Postleitzahl' konnte nicht gefunden werden.",
       cut_after(all, "<Art_der_Anschrift>1</Art_der_Anschrift><Anschrift>")},
      {"Das Element 'Anschrift', 'Kontaktanschrift' oder 'Angaben_Arbeitgeber_Deutschland_AV' konnte nicht "
       "gefunden werden.",
       cut_after(all, "</Laenderschluessel>")},
      {"Das Element 'Angaben_Arbeitgeber_Deutschland_AV' konnte nicht gefunden werden.",
       cut_after(all, "Muenchen</Ort><Laenderschluessel>000</Laenderschluessel>")},
      {"Das Element 'Angaben_Arbeitgeber_Deutschland_AV' konnte nicht gefunden werden.",
       rename("<Angaben_Arbeitgeber_Deutschland_AV>")},
      {"Das Element 'Grunddaten' konnte nicht gefunden werden.", rename("<Grunddaten>")},
      {"Das Element 'Firmenname' konnte nicht ausgewertet werden.", rename("<Firmenname>")},
      {"Das Element 'Firmenanschrift' konnte nicht gefunden werden.", rename("<Firmenanschrift>")},
      {"Das Element 'Hausnummer', 'Adresszusatz' oder 'Postleitzahl' konnte nicht gefunden werden.",
       cut_after(all, "Industriestrasse</Strasse>")},
      {"Das Element 'Faxnummer', 'E_Mail_Adresse' oder 'Rechtsform_AG' konnte nicht gefunden werden.",
       cut_after(all, "0221 123456</Telefonnummer>")},
      {"Das Element 'E_Mail_Adresse' oder 'Rechtsform_AG' konnte nicht gefunden werden.",
       cut_after(inserted_after(all, "0221 123456</Telefonnummer>", element("Faxnummer", "0221 1")), "</Faxnummer>")},
      {"Das Element 'Rechtsform_AG' konnte nicht gefunden werden.", cut_after(all, "</E_Mail_Adresse>")},
      {"Das Element 'Angaben_Geschaeftstaetigkeit' konnte nicht gefunden werden.",
       rename("<Angaben_Geschaeftstaetigkeit>")},
      {"Das Element 'Angaben_Arbeitsverhaeltnis' konnte nicht gefunden werden.", rename("<Angaben_Arbeitsverhaeltnis>")},
      {"Das Element 'Ende_Beschaeftigung' oder 'Angaben_zur_Beschaeftigung_im_Ausland' konnte nicht gefunden "
       "werden.",
       cut_after(all, "</Einsatzzeiten_gelten_als_Beschaeftigungszeiten>")},
      {"Das Element 'Angaben_zur_Beschaeftigung_im_Ausland' konnte nicht gefunden werden.",
       cut_after(inserted_after(all, "</Einsatzzeiten_gelten_als_Beschaeftigungszeiten>",
                                element("Ende_Beschaeftigung", "2021-12-31")),
                 "</Ende_Beschaeftigung>")},
      {"Das Element 'Angaben_zur_Beschaeftigung_im_Ausland' konnte nicht gefunden werden.",
       rename("<Angaben_zur_Beschaeftigung_im_Ausland>")},
      {"Das Element 'Grundangaben_Auslandsbeschaeftigung' konnte nicht gefunden werden.",
       rename("<Grundangaben_Auslandsbeschaeftigung>")},
      {"Das Element 'Begruendung', 'Angaben_Auslandsbeschaeftigung' oder 'Einsatzorte' konnte nicht gefunden "
       "werden.",
       cut_after(all, "</Gesamtdauer_oberhalb_5_Jahre>")},
      {"Das Element 'Angaben_Auslandsbeschaeftigung' oder 'Einsatzorte' konnte nicht gefunden werden.",
       cut_after(all, "</Begruendung>")},
      {"Das Element 'Angaben_Auslandsbeschaeftigung' oder 'Einsatzorte' konnte nicht gefunden werden.",
       cut_after(all, "</Land_Beschaeftigungsstelle>")},
      {"Das Element 'Land_Beschaeftigungsstelle' konnte nicht ausgewertet werden.",
       rename("<Land_Beschaeftigungsstelle>")},
      {"Das Element 'Name_Beschaeftigungstelle' konnte nicht ausgewertet werden.",
       rename("<Name_Beschaeftigungstelle>")},
      {"Das Element 'Anschrift' konnte nicht gefunden werden.",
       replaced_first(all, "Paris</Name_Beschaeftigungstelle><Anschrift>",
                      "Paris</Name_Beschaeftigungstelle><Unbekannt>")},
      {"Das Element 'Einsatzorte' oder 'Rahmenbedingungen' konnte nicht gefunden werden.",
       cut_after(all, "Paris</Ort><Laenderschluessel>129</Laenderschluessel>")},
      {"Das Element 'Rahmenbedingungen' konnte nicht gefunden werden.", rename("<Rahmenbedingungen>")},
      {"Das Element 'Ergaenzende_Angaben' konnte nicht gefunden werden.", rename("<Ergaenzende_Angaben>")},
      {"Das Element 'Anschrift' konnte nicht gefunden werden.",
       replaced_first(all, "Meier</Bevollmaechtigte_Stelle><Anschrift>",
                      "Meier</Bevollmaechtigte_Stelle><Unbekannt>")},
      {"Das Element 'Strasse', 'Hausnummer' , 'Adresszusatz' oder 'Postleitzahl' konnte nicht gefunden werden.",
       cut_after(all, "Meier</Bevollmaechtigte_Stelle><Anschrift>")},
      {"Das Element 'Hausnummer' , 'Adresszusatz' oder 'Postleitzahl' konnte nicht gefunden werden.",
       cut_after(all, "Marktplatz</Strasse>")},
      {"Das Element 'Adresszusatz' oder 'Postleitzahl' konnte nicht gefunden werden.",
       cut_after(all, "<Hausnummer>5</Hausnummer>")},
      {"Das Element 'Ansprechpartner' oder 'Einzugsstelle' konnte nicht gefunden werden.",
       cut_after(all, "Hamburg</Ort>")},
      {"Das Element 'Angaben_Ansprechpartner' konnte nicht gefunden werden.", rename("<Angaben_Ansprechpartner>")},
      {"Das Element 'Vorsatzwort', 'Namenszusatz', 'Namenstitel' oder 'Telefonnummer' konnte nicht gefunden "
       "werden.",
       cut_after(all, person_names)},
      {"Das Element 'Namenszusatz', 'Namenstitel' oder 'Telefonnummer' konnte nicht gefunden werden.",
       cut_after(inserted_after(all, person_names, element("Vorsatzwort", "von")), "</Vorsatzwort>")},
      {"Das Element 'Namenstitel' oder 'Telefonnummer' konnte nicht gefunden werden.",
       cut_after(inserted_after(all, person_names, element("Namenszusatz", "Graf")), "</Namenszusatz>")},
      {"Das Element 'Telefonnummer' konnte nicht gefunden werden.",
       cut_after(inserted_after(all, person_names, element("Namenstitel", "Dr.")), "</Namenstitel>")},
      {"Das Element 'Faxnummer', 'E_Mail' oder 'Aktenzeichen' konnte nicht gefunden werden.",
       cut_after(all, "040 987654</Telefonnummer>")},
      {"Das Element 'E_Mail' oder 'Aktenzeichen' konnte nicht gefunden werden.",
       cut_after(inserted_after(all, "040 987654</Telefonnummer>", element("Faxnummer", "040 1")), "</Faxnummer>")},
      {"Das Element 'Aktenzeichen' konnte nicht gefunden werden.", cut_after(all, "</E_Mail>")},
      {"Das Element 'Einzugsstelle' konnte nicht gefunden werden.", cut_after(all, "</Aktenzeichen>")},
      {"Das Element 'Einzugsstelle' konnte nicht gefunden werden.", rename("<Einzugsstelle>")},
      {"Das Element 'Strasse', 'Hausnummer' oder 'Postleitzahl' konnte nicht gefunden werden.",
       cut_after(all, "DRV Bund</Name_Traeger>")},
      {"Das Element 'Hausnummer' oder 'Postleitzahl' konnte nicht gefunden werden.",
       cut_after(all, "Ruhrstrasse</Strasse>")},
      {"Das Element 'Antragspflichtversicherung_RV' konnte nicht ausgewertet werden.",
       rename("<Antragspflichtversicherung_RV>")},
      {"Das Element 'Erklaerung' konnte nicht gefunden werden.", rename("<Erklaerung>")},
      {"Das Element 'Erklaerung_Arbeitnehmer_vorhanden' konnte nicht ausgewertet werden.",
       cut_after(all, "</Mitteilung_weitere_Auslandbeschaeftigung>")},
  });
}

}  // namespace
}  // namespace tvr::xml

/*
 * Builds the XML of the two A1 applications and of the Antraege message that carries them, as
 * strings put together from element(). head_xml writes the part both applications share:
 * Steuerungsdaten, the person, one or two addresses and the optional contact address. dxa1_xml
 * adds posting_xml and employment_xml, while dxav_xml writes its firm, foreign work and framework
 * parts inline. The group structs choose how often the repeatable parts appear and whether the
 * optional ones are there. The version string decides the dotted Versionsnummer and which
 * version-dependent elements are written.
 */
#include "xml/application_xml.h"

#include "xml/message_kit.h"

namespace tvr::xml::testkit {
namespace {

// 010200 as 01.02.00.
std::string dotted(std::string_view version) {
  // Splits the version into pairs of digits, so "010200" becomes "01.02.00"; it expects six
  // digits.
  return std::string(version.substr(0, 2)) + "." + std::string(version.substr(2, 2)) + "." +
         std::string(version.substr(4, 2));
}

std::string street_address(std::string_view container, std::string_view strasse, std::string_view hausnummer,
                           std::string_view postleitzahl, std::string_view ort, std::string_view land) {
  // The five children are always written in this order, with the container name supplied by the
  // caller.
  return "<" + std::string(container) + ">" + element("Strasse", strasse) + element("Hausnummer", hausnummer) +
         element("Postleitzahl", postleitzahl) + element("Ort", ort) + element("Laenderschluessel", land) + "</" +
         std::string(container) + ">";
}

std::string carrier(std::string_view container, std::string_view name, std::string_view strasse,
                    std::string_view hausnummer, std::string_view postleitzahl, std::string_view ort) {
  // Unlike street_address, a carrier has a name and no Laenderschluessel.
  return "<" + std::string(container) + ">" + element("Name_Traeger", name) + element("Strasse", strasse) +
         element("Hausnummer", hausnummer) + element("Postleitzahl", postleitzahl) + element("Ort", ort) + "</" +
         std::string(container) + ">";
}

// The head of both applications up to the contact address: Erika
// Mustermann, born Gabler, with her home address, a second one in London and
// the contact address of Max Mustermann in Munich.
std::string head_xml(std::string_view person, std::string_view receiver, bool birth_country, int addresses,
                     bool contact_address) {
  // These exact values are what the suites search for with replaced(), for example
  // element("Datensatz_ID", "A1-2019-000123") or element("Geschlecht", "W"). Changing one here
  // silently stops those edits from matching.
  std::string x = "<Steuerungsdaten>" + element("Absendernummer", "12345671") +
                  element("Empfaengernummer", receiver) + element("Datum_Erstellung", "2019-06-15T10:30:00") +
                  element("Prod_ID", "PRD0001") + element("Mod_ID", "MOD00001") +
                  element("Datensatz_ID", "A1-2019-000123") + element("Aktenzeichen_Verursacher", "AZ 4711") +
                  element("Stornokennzeichen", "N") + "</Steuerungsdaten>";
  // The person's container name is passed in, because the two applications name it differently.
  x += "<" + std::string(person) + "><Name><Grundangabe_Name>" + element("Geschlecht", "W") +
       element("Vorname", "Erika") + element("Familienname", "Mustermann") +
       "</Grundangabe_Name><Namens_Ergaenzungen>" + element("Geburtsname", "Gabler") + "</Namens_Ergaenzungen></Name>" +
       element("Geburtsdatum", "1964-08-12") + element("Geburtsort", "Berlin");
  // When birth_country is set, Geburtsland goes between Geburtsort and Versicherungsnummer.
  if (birth_country) x += element("Geburtsland", "000");
  x += element("Versicherungsnummer", "15070649C103") + element("Staatsangehoerigkeit", "000");
  // The first address is always there, with Art_der_Anschrift 1, and the street address is nested
  // in a second Anschrift element.
  x += "<Anschrift>" + element("Art_der_Anschrift", "1") +
       street_address("Anschrift", "Hauptstrasse", "1", "10115", "Berlin", "000") + "</Anschrift>";
  // Only the value 2 adds the London address; any other count gives just the first.
  if (addresses == 2) {
    x += "<Anschrift>" + element("Art_der_Anschrift", "2") +
         street_address("Anschrift", "Baker Street", "221B", "NW1 6XE", "London", "185") + "</Anschrift>";
  }
  x += "</" + std::string(person) + ">";
  if (contact_address) {
    x += "<Kontaktanschrift>" + element("Geschlecht", "M") + element("Vorname", "Max") +
         element("Familienname", "Mustermann") +
         street_address("Anschrift_Kontaktperson", "Nebenweg", "2", "80331", "Muenchen", "000") +
         "</Kontaktanschrift>";
  }
  return x;
}

std::string posting_xml(const tvr::testkit::Dxa1Groups& g) {
  std::string x;
  // Responsibility '1' writes the DRV flag followed by the private insurer and the collecting
  // office. '2' writes the ABV flag with its carrier and membership number ahead of the same two.
  // Any other character leaves out the whole container.
  if (g.responsibility == '1' || g.responsibility == '2') {
    x += "<Zustaendigkeit_DRV_ABV>";
    x += g.responsibility == '1' ? "<Zustaendigkeit_DRV>J</Zustaendigkeit_DRV>"
                                 : "<Zustaendigkeit_ABV>J</Zustaendigkeit_ABV>";
    const std::string pkv =
        carrier("Angaben_PKV", "Private Krankenversicherung AG", "Ruhrstrasse", "2", "10709", "Berlin");
    const std::string einzug = carrier("Einzugsstelle", "AOK Nordost", "Wilhelmstrasse", "1", "10963", "Berlin");
    if (g.responsibility == '1') {
      x += pkv + einzug;
    } else {
      x += carrier("Angabe_ABV", "Versorgungswerk der Aerzte", "Tersteegenstrasse", "9", "40474", "Duesseldorf") +
           element("Mitgliedsnummer", "12345678901230018") + pkv + einzug;
    }
    x += "</Zustaendigkeit_DRV_ABV>";
  }
  x += "<Angaben_Entsendung><Grunddaten_Entsendung>" + element("Mitgliedsstaat_der_Entsendung", "185") +
       element("Befristung_Entsendung", "J") + element("Beginn_Entsendung", "2019-07-01") +
       element("Ende_Entsendung", "2019-12-31") + element("Taetigkeitsbeschreibung_Ausland", "12345") +
       "</Grunddaten_Entsendung><Angaben_zur_Beschaeftigungsstelle>";
  // Every site is the same London site, written in two nested Beschaeftigungsstelle elements.
  for (int i = 0; i < g.sites; ++i) {
    x += "<Beschaeftigungsstelle><Beschaeftigungsstelle>" + element("Name_Beschaeftigungsstelle", "Baustelle London") +
         street_address("Anschrift_Beschaeftigungsstelle", "Oxford Street", "10", "W1D 1BS", "London", "185") +
         "</Beschaeftigungsstelle></Beschaeftigungsstelle>";
  }
  // With no site, the flag for no fixed place of work takes their place.
  if (g.sites == 0) x += element("Keine_feste_Beschaeftigungsstelle", "J");
  x += "</Angaben_zur_Beschaeftigungsstelle></Angaben_Entsendung>";
  // The flag is J exactly when at least one earlier period follows.
  x += "<Angaben_Entsendung_Arbeitnehmer>" + element("Einsatz_in_den_letzten_2_Monaten", g.periods > 0 ? "J" : "N");
  for (int i = 0; i < g.periods; ++i) {
    x += "<Zeitraum_Entsendung>" + element("Beginn_Entsendung", "2017-01-01") +
         element("Ende_Entsendung", "2017-06-30") + "</Zeitraum_Entsendung>";
  }
  x += element("AN_Ueberlassung_von_Entsendebetrieb", "N") + "<Abloesung_anderer_AN>";
  // The Abloesung_anderer_AN container is always written; the replaced person inside it appears
  // only when the group asks for it.
  if (g.replaced) {
    x += "<Angaben_abgeloeste_Person><Name>" + element("Geschlecht", "M") + element("Vorname", "Hans") +
         element("Familienname", "Meier") + "</Name>" + element("Geburtsdatum", "1970-01-01") +
         element("Beginn_geplanter_Entsendezeitraum", "2019-01-01") +
         element("Ende_geplanter_Entsendezeitraum", "2019-06-30") +
         element("Beginn_tatsaechlicher_Entsendezeitraum", "2019-01-01") +
         element("Ende_tatsaechlicher_Entsendezeitraum", "2019-06-30") + element("Grund_Abloesung", "1") +
         "</Angaben_abgeloeste_Person>";
  }
  x += "</Abloesung_anderer_AN></Angaben_Entsendung_Arbeitnehmer>";
  return x;
}

std::string employment_xml(bool geltung, bool contact_person) {
  std::string x = "<Angabe_Beschaeftigung_Deutschland><Angaben_Arbeitsverhaeltnis>" +
                  element("Beginn_Beschaeftigung", "2010-04-01") + element("Taetigkeit_in_Deutschland", "43210") +
                  element(geltung ? "Geltung" : "Zahlung_SV_Beitraege_vor_Entsendung", "J") +
                  element("Entgeltanspruch_gegen_AG_Deutschland", "J") + "<Verantwortlichkeit_AG>" +
                  element("Anwerbung_AN", "N") + element("Entscheidung_Arbeitsvertrag", "N") +
                  element("Entlassung", "N") + element("Entscheidung_Ausuebung_Aufgaben", "N") +
                  "</Verantwortlichkeit_AG></Angaben_Arbeitsverhaeltnis></Angabe_Beschaeftigung_Deutschland>";
  x += "<Angaben_Arbeitgeber_Deutschland_A1><Grunddaten>" + element("Name_Arbeitgeber", "Musterbau GmbH") +
       street_address("Anschrift_Arbeitgeber", "Industriestrasse", "10", "50667", "Koeln", "000") +
       element("Telefonnummer", "0221 123456") + element("EMail_Adresse", "info@musterbau.de") +
       element("Rechtsform_AG", "1") + element("Betriebsnummer_VU", "66667777") + "</Grunddaten>";
  // The employer's contact person is the one optional part of this section.
  if (contact_person) {
    x += "<Kontaktperson_Arbeitgeber>" + element("Geschlecht", "W") + element("Vorname", "Petra") +
         element("Familienname", "Schmidt") + "</Kontaktperson_Arbeitgeber>";
  }
  x += "</Angaben_Arbeitgeber_Deutschland_A1>";
  x += "<Angaben_Geschaeftstaetigkeit>" + element("Nennenswerte_Taetigkeit_Deutschland", "J") +
       element("Weiteres_Personal", "N") + element("Wirtschaftssektor", "05") + "</Angaben_Geschaeftstaetigkeit>";
  // All five declarations are J in every version.
  x += "<Erklaerung_Arbeitgeber>" + element("Tatsaechliche_Verhaeltnisse", "J") +
       element("Informationspflicht_bei_Unterbrechung", "J") +
       element("Informationspflicht_bei_nicht_erfolgter_Entsendung", "J") +
       element("Informationspflichten_bei_anderen_Arbeitgeber_oder_Versetzung", "J") +
       element("Informationspflicht_bei_weiterer_Auslandsbeschaeftigung", "J") + "</Erklaerung_Arbeitgeber>";
  return x;
}

}  // namespace

std::string element(std::string_view name, std::string_view text) {
  std::string x;
  // The reserve counts the 5 bytes of "<", ">", "</" and ">". For name "Ort" and text "Berlin"
  // that is 3+3+6+5 = 17 characters.
  x.reserve(2 * name.size() + text.size() + 5);
  // The text is appended without escaping.
  x.append("<").append(name).append(">").append(text).append("</").append(name).append(">");
  return x;
}

std::string dxa1_xml(std::string_view version, const tvr::testkit::Dxa1Groups& g) {
  // Both strings have six digits, so comparing them as text orders them like numbers: "010300" and
  // above count as from 010300. This flag decides both Geburtsland and the Geltung element.
  const bool from_010300 = version >= "010300";
  return "<A1_Antrag_Entsendung Versionsnummer=\"" + dotted(version) + "\">" +
         head_xml("Angaben_zur_Person_A1", "66667777", from_010300, g.addresses, g.contact_address) +
         posting_xml(g) + employment_xml(from_010300, g.contact_person) + "</A1_Antrag_Entsendung>";
}

std::string dxav_xml(std::string_view version, const tvr::testkit::DxavGroups& g) {
  std::string x = "<A1_Ausnahmevereinbarung Versionsnummer=\"" + dotted(version) + "\">" +
                  head_xml("Angaben_zur_Person_AV", "93121302", version >= "010200", g.addresses,
                           g.contact_address);
  // The German employer's data uses Firmenname, Firmenanschrift and E_Mail_Adresse where DXA1 uses
  // other element names, and it holds the business activity and the employment inline.
  x += "<Angaben_Arbeitgeber_Deutschland_AV><Grunddaten>" + element("Firmenname", "Musterbau GmbH") +
       street_address("Firmenanschrift", "Industriestrasse", "10", "50667", "Koeln", "000") +
       element("Telefonnummer", "0221 123456") + element("E_Mail_Adresse", "info@musterbau.de") +
       element("Rechtsform_AG", "1") + element("Betriebsnummer_VU", "66667777") + "</Grunddaten>" +
       "<Angaben_Geschaeftstaetigkeit>" + element("Nennenswerte_Taetigkeit_Deutschland", "J") +
       element("Weiteres_Personal", "N") + element("Wirtschaftssektor", "05") + "</Angaben_Geschaeftstaetigkeit>" +
       "<Angaben_Arbeitsverhaeltnis>" + element("Beginn_Beschaeftigung", "2010-04-01") +
       element("Beschreibung_Taetigkeit", "43210") +
       element("Geltung_deutsche_Rechtsvorschriften_vor_Entsendung", "J") + element("Aussage_Arbeitsvertrag", "1") +
       element("Berichtspflichten", "J") + element("Fortfuehrung_Altersvorsorge", "J") +
       element("Einsatzzeiten_gelten_als_Beschaeftigungszeiten", "J") +
       "</Angaben_Arbeitsverhaeltnis></Angaben_Arbeitgeber_Deutschland_AV>";
  x += "<Angaben_zur_Beschaeftigung_im_Ausland><Grundangaben_Auslandsbeschaeftigung>" +
       element("Beginn_Antragszeitraum", "2019-07-01") + element("Ende_Antragszeitraum", "2021-06-30") +
       element("Beschreibung_Taetigkeit_Ausland", "12345") +
       element("Vorherige_Taetigkeit_Mitgliedsstaat", g.earlier > 0 ? "J" : "N") +
       element("Gesamtdauer_oberhalb_5_Jahre", "J") +
       element("Begruendung", "Das Projekt in Paris dauert 24 Monate.") + "</Grundangaben_Auslandsbeschaeftigung>";
  for (int i = 0; i < g.earlier; ++i) {
    x += "<Angaben_Auslandsbeschaeftigung>" + element("Beginn_Einsatzzeitraum", "2015-01-01") +
         element("Ende_Einsatzzeitraum", "2015-12-31") + element("Name_Beschaeftigungsstelle", "Baustelle Wien") +
         element("Ort_Beschaeftigungsstelle_Ausland", "Wien") + element("Land_Beschaeftigungsstelle", "151") +
         "</Angaben_Auslandsbeschaeftigung>";
  }
  // Each place of work is the same Paris site. The count may be zero, in which case no Einsatzorte
  // is written.
  for (int i = 0; i < g.places; ++i) {
    x += "<Einsatzorte>" + element("Name_Beschaeftigungstelle", "Baustelle Paris") +
         street_address("Anschrift", "Rue de Rivoli", "10", "75001", "Paris", "129") + "</Einsatzorte>";
  }
  x += "</Angaben_zur_Beschaeftigung_im_Ausland>";
  // The authorised office's address is written inline, without Laenderschluessel and without going
  // through street_address.
  x += "<Rahmenbedingungen>" + element("Beschaeftigung_bei_verbundenen_Unternehmen", "N") + "<Ergaenzende_Angaben>" +
       element("Ansprechpartner_Schriftwechsel", "1") + element("Bevollmaechtigte_Stelle", "Steuerbuero Meier") +
       "<Anschrift>" + element("Strasse", "Marktplatz") + element("Hausnummer", "5") +
       element("Postleitzahl", "20095") + element("Ort", "Hamburg") + "</Anschrift>";
  // The contact person is the only optional part of Ergaenzende_Angaben.
  if (g.contact_person) {
    x += "<Ansprechpartner><Angaben_Ansprechpartner>" + element("Geschlecht", "M") + element("Vorname", "Klaus") +
         element("Familienname", "Becker") + element("Telefonnummer", "040 987654") +
         element("E_Mail", "k.becker@steuerbuero-meier.de") + element("Aktenzeichen", "AZ-2019-17") +
         "</Angaben_Ansprechpartner></Ansprechpartner>";
  }
  x += "</Ergaenzende_Angaben></Rahmenbedingungen>";
  // The collecting office, the compulsory-insurance flag and the declarations close every DXAV the
  // same way.
  x += carrier("Einzugsstelle", "DRV Bund", "Ruhrstrasse", "2", "10709", "Berlin") +
       element("Antragspflichtversicherung_RV", "J") + "<Erklaerung>" + element("Tatsaechliche_Verhaeltnisse", "J") +
       element("Erfuellung_Meldepflichten", "J") + element("Mitteilung_Aenderung", "J") +
       element("Mitteilung_weitere_Auslandbeschaeftigung", "J") + element("Erklaerung_Arbeitnehmer_vorhanden", "J") +
       "</Erklaerung></A1_Ausnahmevereinbarung>";
  return x;
}

std::string antraege_message(std::string_view applications) {
  // The Rueckmeldungen builder is reused with the root, the Vorlaufsatz, the communication data
  // and the body swapped out.
  RueckmeldungenXml doc;
  doc.root = "AGTOSV";
  // The shared Vorlaufsatz children are used with the procedure code switched from A1S to A1A.
  doc.vorlaufsatz_children = replaced(std::string(kVorlaufsatzChildren), ">A1S<", ">A1A<");
  doc.kommunikationsdaten = std::string(kKommunikationsdaten);
  doc.body_open = "<Nachricht><Antraege>";
  // The applications go where the answers would go, between the Nachricht/Antraege tags set just
  // above and below.
  doc.answers = std::string(applications);
  doc.body_close = "</Antraege></Nachricht>";
  return doc.str();
}

}  // namespace tvr::xml::testkit

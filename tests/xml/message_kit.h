// Test kit of the message recognition: A1 Rueckmeldungen messages written as
// text, and what parse_xml_message made of them. The answers carry the values
// of the A1 suites' records (certificates/a1/a1_records.h), so that a built
// record can be compared with them byte for byte.
#ifndef TVR_TESTS_XML_MESSAGE_KIT_H
#define TVR_TESTS_XML_MESSAGE_KIT_H

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "xml/builder_messages.h"
#include "xml/message.h"
#include "xml/message_recognition.h"
#include "xml/xml_kit.h"

namespace tvr::xml::testkit {

// Every occurrence of `from` in text replaced by `to`.
inline std::string replaced(std::string text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

// The head of an answer (Steuerungsdaten to Angaben_Arbeitgeber), its
// employee in the container of that name.
inline std::string answer_head_xml(std::string_view person) {
  std::string p(person);
  return "<Steuerungsdaten><Absendernummer>12345671</Absendernummer>"
         "<Empfaengernummer>66667777</Empfaengernummer>"
         "<Datum_Erstellung>2019-06-15T10:30:00</Datum_Erstellung>"
         "<Datensatz_ID>A1-2019-000123</Datensatz_ID><Stornokennzeichen>N</Stornokennzeichen></"
         "Steuerungsdaten>"
         "<" +
         p +
         "><Grundangabe_Name><Geschlecht>W</Geschlecht><Vorname>Erika</Vorname>"
         "<Familienname>Mustermann</Familienname></Grundangabe_Name>"
         "<Versicherungsnummer>15070649C103</Versicherungsnummer></" +
         p +
         ">"
         "<Angaben_Arbeitgeber><Datensatz_ID_Ursprungsmeldung>ANTRAG-2019-000042</"
         "Datensatz_ID_Ursprungsmeldung>"
         "<AZVU_Ursprungsmeldung>AZ 4711</AZVU_Ursprungsmeldung>"
         "<Betriebsnummer_VU>12345671</Betriebsnummer_VU></Angaben_Arbeitgeber>";
}

// An approval and a refusal of the version given as the element's attribute
// (none when empty): the records a1_dxab() and a1_dxaa() of that version.
inline std::string approval_xml(std::string_view version = "1.0.0") {
  std::string attribute = version.empty() ? "" : " Versionsnummer=\"" + std::string(version) + "\"";
  return "<A1_Bewilligung" + attribute + ">" + answer_head_xml("Angaben_Arbeitnehmer") +
         "<Hinweistext>Die Bescheinigung A1 wurde ausgestellt.</Hinweistext></A1_Bewilligung>";
}
inline std::string refusal_xml(std::string_view version = "1.0.0") {
  std::string attribute = version.empty() ? "" : " Versionsnummer=\"" + std::string(version) + "\"";
  return "<A1_Ablehnung" + attribute + ">" + answer_head_xml("Angaben_zur_Arbeitnehmer") +
         "<Gruende_Ablehnung><Ablehnungsgrund>03</Ablehnungsgrund>"
         "<Fehlertext>Die Entsendung dauert laenger als 24 Monate.</Fehlertext>"
         "<Hinweistext>Bitte stellen Sie einen Antrag auf Ausnahmevereinbarung.</Hinweistext>"
         "</Gruende_Ablehnung></A1_Ablehnung>";
}

// The Vorlaufsatz of a1_vosx("A1S") and the Kommunikationsdaten of a1_dxko().
inline constexpr std::string_view kVorlaufsatzChildren =
    "<Verfahrensmerkmal>A1S</Verfahrensmerkmal><Absendernummer>12345671</Absendernummer>"
    "<Empfaengernummer>66667777</Empfaengernummer><Datum_Erstellung>2019-06-15T10:30:00</Datum_Erstellung>"
    "<Dateifolgenummer>000001</Dateifolgenummer>";
inline constexpr std::string_view kKommunikationsdaten =
    "<Kommunikationsdaten><Prod_ID>PRD0001</Prod_ID><Mod_ID>MOD00001</Mod_ID>"
    "<Name_Dateiersteller>Musterfirma GmbH</Name_Dateiersteller><PLZ_Betrieb>10115</PLZ_Betrieb>"
    "<Ort_Betrieb>Berlin</Ort_Betrieb><Strasse_Betrieb>Hauptstrasse</Strasse_Betrieb>"
    "<Hausnummer_Betrieb>1</Hausnummer_Betrieb><Anrede_Ansprechpartner>M</Anrede_Ansprechpartner>"
    "<Name_Ansprechpartner>Max Mustermann</Name_Ansprechpartner>"
    "<Telefonnummer_Ansprechpartner>030 123456</Telefonnummer_Ansprechpartner>"
    "<EMail_Ansprechpartner>max.mustermann@example.de</EMail_Ansprechpartner></Kommunikationsdaten>";

// A Rueckmeldungen message; each part can be changed by a case.
struct RueckmeldungenXml {
  std::string root = "SVTOAG";
  std::string root_attributes;
  std::string before;  // elements between the root and the Vorlaufsatz
  std::string vorlaufsatz_attributes = " Versionsnummer=\"1.0.0\"";
  std::string vorlaufsatz_children{kVorlaufsatzChildren};
  std::string kommunikationsdaten;  // none
  std::string body_open = "<Nachricht><Verfahren><Rueckmeldungen>";
  std::string answers = approval_xml();
  std::string body_close = "</Rueckmeldungen></Verfahren></Nachricht>";

  std::string str() const {
    return xml_doc("<" + root + root_attributes + ">" + before + "<Vorlaufsatz" + vorlaufsatz_attributes +
                   ">" + vorlaufsatz_children + "</Vorlaufsatz>" + kommunikationsdaten + body_open + answers +
                   body_close + "</" + root + ">");
  }
};

// What parse_xml_message gave: null or the records, each as its built bytes
// (the NUL behind them checked), and the message buffer.
struct Parsed {
  bool ok = false;
  std::string vosx;
  bool has_dxko = false;
  std::string dxko;
  std::string ncsx;
  std::vector<std::string> records;
  std::string message;
  bool nul_behind_every_record = true;
};

struct MessageDeleter {
  void operator()(XmlMessage* records) const noexcept { free_xml_message(records); }
};

inline std::string record_bytes(const XmlRecord& record, bool& nul_behind) {
  if (record.text == nullptr) return {};
  nul_behind = nul_behind && record.text[record.size] == '\0';
  return std::string(record.text, static_cast<std::size_t>(record.size));
}

inline Parsed parse(const ExactText& text) {
  Parsed parsed;
  auto message = std::make_unique<char[]>(kXmlMessageBufferSize);  // exactly the caller's buffer
  message[0] = '\0';
  std::unique_ptr<XmlMessage, MessageDeleter> records(parse_xml_message(text.c_str(), message.get()));
  parsed.message = message.get();
  if (!records) return parsed;
  parsed.ok = true;
  bool& nul = parsed.nul_behind_every_record;
  parsed.vosx = record_bytes(records->vosx, nul);
  parsed.has_dxko = records->dxko.text != nullptr;
  parsed.dxko = record_bytes(records->dxko, nul);
  parsed.ncsx = record_bytes(records->ncsx, nul);
  for (const XmlRecordNode* node = records->head; node != nullptr; node = node->next) {
    parsed.records.push_back(record_bytes(node->record, nul));
  }
  return parsed;
}
inline Parsed parse(std::string_view document) { return parse(ExactText(document)); }

}  // namespace tvr::xml::testkit

#endif

// Test kit of the RV-BEA messages: the employer's registrations and
// certificates (Rvbea_AGTORV), the pension insurer's request (Rvbea_RVTOAG)
// and the processing results (Verarbeitungsergebnis), written as text. The
// data elements carry the values of the RV-BEA suites' records
// (certificates/rvbea/rvbea_records.h), so that a built record can be
// compared with them byte for byte.
#ifndef TVR_TESTS_XML_RVBEA_MESSAGE_KIT_H
#define TVR_TESTS_XML_RVBEA_MESSAGE_KIT_H

#include <string>
#include <string_view>

#include "xml/eb_value_names.h"
#include "xml/message_kit.h"

namespace tvr::xml::testkit {

inline std::string el(std::string_view name, std::string_view text) {
  return "<" + std::string(name) + ">" + std::string(text) + "</" + std::string(name) + ">";
}

inline std::string version_attribute(std::string_view version) {
  return version.empty() ? "" : " Versionsnummer=\"" + std::string(version) + "\"";
}

inline std::string registration_xml(bool gml57) {
  return "<Registrierung>" + el("Hauptverfahren", "rvBEA") + el("Teilverfahren", gml57 ? "GML57" : "BESCH") +
         el("Teilnahme", "J") + "</Registrierung>";
}

// A DXRR with `entries` registrations: the record rvbea_dxrr(entries).
inline std::string dxrr_xml(int entries, std::string_view version = "1.0.0") {
  std::string xml = "<DXRR" + version_attribute(version) + "><Steuerungsdaten>" +
                    el("Ds_Id", "REGISTRIERUNG-0001") + el("Bbnras", "12345671") + el("Bbnrvu", "12345671") +
                    "</Steuerungsdaten>";
  for (int i = 0; i < entries; ++i) xml += registration_xml(i % 2 == 0);
  return xml + "</DXRR>";
}

// The head of a request or certificate: the head of the RV-BEA suites' records.
inline std::string request_head_xml() {
  return "<Steuerungsdaten>" + el("Ds_Id", "ANFRAGE-2019-0001") + el("Bbnras", "12345671") +
         el("Bbnrvu", "12345671") + "</Steuerungsdaten>" + el("Bezugs_Id", "BEZUG-0001") +
         el("Vsnr", "15070649C103") + el("Azvu", "AZ-4711/2019") + el("Anfgr", "GML57") +
         el("Anfgr_Vers", "1.0.0");
}

// The container of the months as the version spells it: Entgeltbescheinigungen
// from 1.1.0 (written 1.1.x or 01.01.x here), Entgeltbescheiningungen before.
inline std::string certificates_container(std::string_view version) {
  const bool current = version.substr(0, 3) == "1.1" || version.substr(0, 5) == "01.01";
  return current ? "Entgeltbescheinigungen" : "Entgeltbescheiningungen";
}

// A month hindered (HINDERUNGSGRUND 11) and a month of two values: the record rvbea_dxeb(version).
inline std::string dxeb_months_xml() {
  return "<Ebdaten_Kalendermonat>" + el("Eb_Jahr", "2018") + el("Eb_Monat", "5") +
         el("Hinderungsgrund", "11") + "</Ebdaten_Kalendermonat><Ebdaten_Kalendermonat>" +
         el("Eb_Jahr", "2018") + el("Eb_Monat", "06") + "<Eb_Werte>" + el("Ebv_Brutto", "000000000250000") +
         el("Ebv_Netto", "000000000180000") + "</Eb_Werte></Ebdaten_Kalendermonat>";
}
inline std::string dxeb_xml(std::string_view version = "1.1.0",
                            const std::string& months = dxeb_months_xml()) {
  const std::string container = certificates_container(version);
  return "<DXEB" + version_attribute(version) + ">" + request_head_xml() + "<" + container + ">" + months +
         "</" + container + "></DXEB>";
}

// Months of a DXEB from January 2015 on, each with `values` values named by
// turns from Persgr on (no dates), valued 0, 1, 2 ...
inline std::string dxeb_months(int months, int values) {
  std::string xml;
  for (int m = 0; m < months; ++m) {
    xml += "<Ebdaten_Kalendermonat>" + el("Eb_Jahr", std::to_string(2015 + m / 12)) +
           el("Eb_Monat", std::to_string(m % 12 + 1)) + "<Eb_Werte>";
    for (int v = 0; v < values; ++v) {
      const std::string_view name = kEbValueNames[static_cast<std::size_t>(2 + v % 51)].name;
      xml += el(name, std::to_string(v));
    }
    xml += "</Eb_Werte></Ebdaten_Kalendermonat>";
  }
  return xml;
}

// A request of the values Ebv_Brutto and Ebv_Netto for three months with a web
// address: the record rvbea_dxar("010100", 2, 3).
inline std::string dxar_xml(std::string_view version = "1.1.0") {
  std::string months;
  for (const char* month : {"1", "02", "3"}) {
    months += "<Ebdaten_Kalendermonat>" + el("Eb_Jahr", "2018") + el("Eb_Monat", month) +
              "</Ebdaten_Kalendermonat>";
  }
  return "<DXAR" + version_attribute(version) + ">" + request_head_xml() + "<Ebdaten_Anforderung>" +
         el("Eb_Wert", "Ebv_Brutto") + el("Eb_Wert", "Ebv_Netto") + "</Ebdaten_Anforderung>" + months +
         "<Rvweb>" + el("Url", "Rentenversicherung Muster") + "<Pin/></Rvweb></DXAR>";
}

// An RV-BEA message; each part can be changed by a case. The Vorlaufsatz is
// the one of rvbea_vosx(marker, sender, receiver).
struct RvbeaXml {
  std::string root = "RVBEA";
  std::string marker = "ARV";
  std::string sender = "12345671";
  std::string receiver = "66667777";
  std::string kommunikationsdaten;  // none
  std::string body_open = "<Nachricht><Rvbea_AGTORV>";
  std::string data = dxrr_xml(2);
  std::string body_close = "</Rvbea_AGTORV></Nachricht>";

  std::string str() const {
    return xml_doc("<" + root + "><Vorlaufsatz Versionsnummer=\"1.0.0\">" + el("Verfahrensmerkmal", marker) +
                   el("Absendernummer", sender) + el("Empfaengernummer", receiver) +
                   el("Datum_Erstellung", "2019-06-15T10:30:00") + el("Dateifolgenummer", "000001") +
                   "</Vorlaufsatz>" + kommunikationsdaten + body_open + data + body_close + "</" + root +
                   ">");
  }
};

// The message of the employer's registrations or certificates.
inline RvbeaXml employer_message(std::string data) {
  RvbeaXml doc;
  doc.data = std::move(data);
  return doc;
}

// The pension insurer's request.
inline RvbeaXml request_message(std::string dxar = dxar_xml()) {
  RvbeaXml doc;
  doc.marker = "RVA";
  doc.sender = "66667777";
  doc.receiver = "12345671";
  doc.body_open = "<Nachricht><Verfahren><Rvbea_RVTOAG>";
  doc.data = std::move(dxar);
  doc.body_close = "</Rvbea_RVTOAG></Verfahren></Nachricht>";
  return doc;
}

// A processing result of the pension insurance; `result` follows the Response_ID.
inline RvbeaXml result_message(const std::string& result, std::string_view version = "1.0.0") {
  RvbeaXml doc = request_message();
  doc.body_open = "<Nachricht>";
  doc.data = "<Verarbeitungsergebnis" + version_attribute(version) + ">" + el("Response_ID", "ANTWORT-0815") +
             result + "</Verarbeitungsergebnis>";
  doc.body_close = "</Nachricht>";
  return doc;
}

// A Kernpruefung of the record `id` with error codes 1 to `codes`.
inline std::string rejected_record_xml(std::string_view id, int codes) {
  std::string xml = "<Kernpruefung>" + el("Datensatz_ID", id);
  for (int i = 1; i <= codes; ++i) {
    xml += "<Fehlercode>" + el("Fehlernummer", "DXEB0" + std::to_string(10 + i)) +
           el("Fehlertext", "Fehler " + std::to_string(i)) + "</Fehlercode>";
  }
  return xml + "</Kernpruefung>";
}

// A rejection of the delivery 000042 with the records given.
inline std::string rejection_xml(const std::string& records) {
  return "<Fehlermeldungen><Datensatzabweisung>" + el("Dateifolgenummer_Original", "000042") + records +
         "</Datensatzabweisung></Fehlermeldungen>";
}

}  // namespace tvr::xml::testkit

#endif

// The RV-BEA records built from XML: DXRR and DXEB from an Rvbea_AGTORV
// message, DXAR from an Rvbea_RVTOAG message, read through the message
// recognition; the bytes they take and the messages of a refused element.
#include "certificates/rvbea/rvbea_records.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "xml/builder_messages.h"
#include "xml/rvbea_message_kit.h"

namespace tvr::xml {
namespace {

using testkit::dxar_xml;
using testkit::dxeb_xml;
using testkit::dxrr_xml;
using testkit::el;
using testkit::employer_message;
using testkit::parse;
using testkit::Parsed;
using testkit::replaced;
using testkit::request_message;

// The records built from a message of this data element, in order.
std::vector<std::string> records_of(const std::string& document) {
  const Parsed parsed = parse(document);
  EXPECT_TRUE(parsed.ok) << parsed.message;
  EXPECT_EQ(parsed.message, "");
  EXPECT_TRUE(parsed.nul_behind_every_record);
  return parsed.records;
}

TEST(RvbeaXmlRecords, BuiltAtTheLayoutsTheRecordChecksRead) {
  using tvr::testkit::rvbea_dxar;
  using tvr::testkit::rvbea_dxeb;
  using tvr::testkit::rvbea_dxeb_plain;
  using tvr::testkit::rvbea_dxrr;
  const std::vector<std::string> dxrr = records_of(employer_message(dxrr_xml(2)).str());
  ASSERT_EQ(dxrr.size(), 1U);
  EXPECT_EQ(dxrr[0].size(), 436U);
  EXPECT_EQ(dxrr[0].substr(72, 2), "02");
  EXPECT_EQ(dxrr[0], rvbea_dxrr(2).str());
  EXPECT_EQ(records_of(employer_message(dxrr_xml(2) + dxrr_xml(1)).str()),
            (std::vector<std::string>{rvbea_dxrr(2).str(), rvbea_dxrr(1).str()}));

  EXPECT_EQ(records_of(employer_message(dxeb_xml("1.1.0")).str()),
            std::vector<std::string>{rvbea_dxeb("010100").str()});
  EXPECT_EQ(records_of(employer_message(dxeb_xml("1.0.0")).str()),
            std::vector<std::string>{rvbea_dxeb("010000").str()});
  // Hindered as a whole: no months, "00" months.
  EXPECT_EQ(records_of(employer_message(dxeb_xml("1.1.0", el("Hinderungsgrund", "13"))).str()),
            std::vector<std::string>{rvbea_dxeb_plain("13").str()});

  EXPECT_EQ(records_of(request_message(dxar_xml("1.1.0")).str()),
            std::vector<std::string>{rvbea_dxar("010100", 2, 3).str()});
}

// A month of DXEB with the values given (elements), March 2019.
std::string month(const std::string& values, const char* eb_monat = "3") {
  return "<Ebdaten_Kalendermonat>" + el("Eb_Jahr", "2019") + el("Eb_Monat", eb_monat) + "<Eb_Werte>" +
         values + "</Eb_Werte></Ebdaten_Kalendermonat>";
}

// One certificate, registration or request and what it gives: the bytes
// expected at an offset of its record, or the refusal (nullopt) with the
// builder's message.
struct BuildCase {
  const char* what;
  std::string document;
  int offset;
  std::optional<std::string> bytes;
  std::string message;
};

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string not_evaluable(const char* name) {
  return std::string("Das Element '") + name + "' konnte nicht ausgewertet werden.";
}
std::string not_found(const char* names) {
  return std::string("Das Element ") + names + " konnte nicht gefunden werden.";
}

// The first value of the first month of a DXEB: its code and its value.
constexpr int kFirstValue = 172;

std::vector<BuildCase> certificate_cases() {
  const auto dxeb = [](const std::string& months, const char* version = "1.1.0") {
    return employer_message(dxeb_xml(version, months)).str();
  };
  const std::string head = dxeb_xml();
  const auto head_with = [&](std::string_view from, std::string_view to) {
    return employer_message(replaced(head, from, to)).str();
  };
  const std::string persgr = el("Persgr", "101");
  return {
      {"Eb_Bbegtag of the first of March 2019", dxeb(month(el("Eb_Bbegtag", "2019-03-01"))), kFirstValue,
       "EB-BBEGTAG     20190301" + blanks(7), ""},
      {"Eb_Bendtag as a date too", dxeb(month(el("Eb_Bendtag", "2019-03-31"))), kFirstValue + 15,
       "20190331" + blanks(7), ""},
      {"Eb_Monat 3 gives 03, then no hindrance and the value count", dxeb(month(persgr)), 161,
       "20190300001PERSGR" + blanks(9) + "101" + blanks(12), ""},
      {"Rv_Bruttoe in 010000", dxeb(month(el("Rv_Bruttoe", "1")), "1.0.0"), 0, std::nullopt,
       not_evaluable("Ebwerte_Typ")},
      {"Rv_Brottoe in 010000", dxeb(month(el("Rv_Brottoe", "1")), "1.0.0"), kFirstValue, "RV-BRUTTOE     1",
       ""},
      {"Rv_Bruttoe in 010100", dxeb(month(el("Rv_Bruttoe", "1"))), kFirstValue, "RV-BRUTTOE     1", ""},
      {"Rv_Brottoe in 010100", dxeb(month(el("Rv_Brottoe", "1"))), 0, std::nullopt,
       not_evaluable("Ebwerte_Typ")},
      {"Bbv_Kipv", dxeb(month(el("Bbv_Kipv", "1"))), kFirstValue, "BBV-KIPV       1", ""},
      {"a prefixed value name", dxeb(month("<x:Persgr>101</x:Persgr>")), kFirstValue, "PERSGR         101",
       ""},
      {"below version 010000 the codes stay blank", dxeb(month(persgr), "0.9"), kFirstValue,
       blanks(15) + "101", ""},
      {"an empty Eb_Werte followed by another month",
       dxeb(replaced(month(""), "<Eb_Werte></Eb_Werte>", "<Eb_Werte/>") + month(persgr, "4")), 159,
       "0220190300000" + blanks(500) + "20190400001PERSGR", ""},
      {"a value of 15 characters", dxeb(month(el("Ebv_Brutto", "123456789012345"))), kFirstValue + 15,
       "123456789012345", ""},
      {"a value of 16 characters", dxeb(month(el("Ebv_Brutto", "1234567890123456"))), 0, std::nullopt,
       not_evaluable("Ebwerte_Typ")},
      {"an unknown value name", dxeb(month(el("Unbekannt", "1"))), 0, std::nullopt,
       not_evaluable("Ebwerte_Typ")},
      {"a value that cannot be read", dxeb(month("<Persgr x>1</Persgr>")), 0, std::nullopt,
       not_evaluable("Ebwerte_Typ")},
      {"a month without Eb_Werte",
       dxeb("<Ebdaten_Kalendermonat>" + el("Eb_Jahr", "2019") + el("Eb_Monat", "3") + persgr +
            "</Ebdaten_Kalendermonat>"),
       0, std::nullopt, not_found("'Eb_Werte'")},
      {"Eb_Werte that cannot be read", dxeb(replaced(month(persgr), "<Eb_Werte>", "<Eb_Werte x>")), 0,
       std::nullopt, not_found("'Hinderungsgrund' oder 'Eb_Werte'")},
      {"a month without Eb_Monat", dxeb(replaced(month(persgr), el("Eb_Monat", "3"), "")), 0, std::nullopt,
       not_evaluable("Eb_Monat")},
      {"an Eb_Monat of three digits", dxeb(month(persgr, "003")), 0, std::nullopt, not_evaluable("Eb_Monat")},
      {"a month-level hindrance followed by an unreadable month",
       dxeb("<Ebdaten_Kalendermonat>" + el("Eb_Jahr", "2019") + el("Eb_Monat", "3") +
            el("Hinderungsgrund", "11") + "</Ebdaten_Kalendermonat><Ebdaten_Kalendermonat x>"),
       0, std::nullopt, not_found("'Ebdaten_Kalendermonat' oder 'DXEB'")},
      {"a record-level hindrance followed by an unreadable element",
       dxeb(el("Hinderungsgrund", "13") + "<Ebdaten_Kalendermonat x>"), 0, std::nullopt, not_found("'DXEB'")},
      {"a first month that cannot be read", dxeb("<Ebdaten_Kalendermonat x>"), 0, std::nullopt,
       not_found("'Hinderungsgrund' oder 'Ebdaten_Kalendermonat'")},
      {"a hindrance of three characters", dxeb(el("Hinderungsgrund", "130")), 0, std::nullopt,
       not_evaluable("Hinderungsgrund")},
      {"version 010000 with the container of 010100",
       employer_message(replaced(dxeb_xml("1.0.0"), "Entgeltbescheiningungen", "Entgeltbescheinigungen"))
           .str(),
       0, std::nullopt, not_found("'Entgeltbescheiningungen'")},
      {"version 010100 with the container of 010000",
       employer_message(replaced(dxeb_xml("1.1.0"), "Entgeltbescheinigungen", "Entgeltbescheiningungen"))
           .str(),
       0, std::nullopt, not_found("'Entgeltbescheinigungen'")},
      // The head, which DXAR shares.
      {"without Bezugs_Id", head_with(el("Bezugs_Id", "BEZUG-0001"), ""), 72,
       blanks(32) + "15070649C103AZ-4711/2019", ""},
      {"without Azvu", head_with(el("Azvu", "AZ-4711/2019"), ""), 116, blanks(20) + "GML57", ""},
      {"Anfgr_Vers 01.01.00", head_with(el("Anfgr_Vers", "1.0.0"), el("Anfgr_Vers", "01.01.00")), 151,
       "010100", ""},
      {"without Steuerungsdaten",
       employer_message(replaced(replaced(head, "<Steuerungsdaten>", ""), "</Steuerungsdaten>", "")).str(), 0,
       std::nullopt, not_found("'Steuerungsdaten'")},
      {"without Bbnras", head_with(el("Bbnras", "12345671"), ""), 0, std::nullopt, not_evaluable("Bbnras")},
      {"a Ds_Id of 33 characters", head_with("ANFRAGE-2019-0001", "ANFRAGE-2019-0001-ANFRAGE-2019-01"), 0,
       std::nullopt, not_evaluable("Ds_Id")},
      {"without Vsnr", head_with(el("Vsnr", "15070649C103"), ""), 0, std::nullopt, not_evaluable("Vsnr")},
      {"without Anfgr", head_with(el("Anfgr", "GML57"), ""), 0, std::nullopt, not_evaluable("Anfgr")},
      {"without Anfgr_Vers", head_with(el("Anfgr_Vers", "1.0.0"), ""), 0, std::nullopt,
       not_evaluable("Anfgr_Vers")},
      {"an Anfgr_Vers without dots", head_with(el("Anfgr_Vers", "1.0.0"), el("Anfgr_Vers", "010000")), 0,
       std::nullopt, not_evaluable("Anfgr_Vers")},
      {"Bezugs_Id cannot be read", head_with("<Bezugs_Id>", "<Bezugs_Id x>"), 0, std::nullopt,
       not_found("'Bezugs_Id' oder 'Vsnr'")},
      {"Vsnr cannot be read behind Bezugs_Id", head_with("<Vsnr>", "<Vsnr x>"), 0, std::nullopt,
       not_found("'Vsnr'")},
      {"Azvu cannot be read", head_with("<Azvu>", "<Azvu x>"), 0, std::nullopt,
       not_found("'Azvu' oder 'Anfgr'")},
      {"Anfgr cannot be read behind Azvu", head_with("<Anfgr>", "<Anfgr x>"), 0, std::nullopt,
       not_found("'Anfgr'")},
      {"Anfgr_Vers cannot be read", head_with("<Anfgr_Vers>", "<Anfgr_Vers x>"), 0, std::nullopt,
       not_found("'Anfgr_Vers'")},
  };
}

std::vector<BuildCase> registration_cases() {
  const std::string dxrr = dxrr_xml(1);
  const auto with = [&](std::string_view from, std::string_view to) {
    return employer_message(replaced(dxrr, from, to)).str();
  };
  return {
      {"no Registrierung", with(testkit::registration_xml(true), ""), 0, std::nullopt,
       not_found("'Registrierung'")},
      {"a Registrierung that cannot be read", with("<Registrierung>", "<Registrierung x>"), 0, std::nullopt,
       not_found("'Registrierung'")},
      {"without Teilnahme", with(el("Teilnahme", "J"), ""), 0, std::nullopt, not_evaluable("Teilnahme")},
      {"a Hauptverfahren of 16 characters", with(">rvBEA<", ">rvBEA-rvBEA-rvBE<"), 0, std::nullopt,
       not_evaluable("Hauptverfahren")},
      {"without Steuerungsdaten",
       employer_message(replaced(replaced(dxrr, "<Steuerungsdaten>", ""), "</Steuerungsdaten>", "")).str(), 0,
       std::nullopt, not_found("'Steuerungsdaten'")},
      {"without Bbnrvu", with(el("Bbnrvu", "12345671"), ""), 0, std::nullopt, not_evaluable("Bbnrvu")},
      {"a DXRR without attribute takes the Vorlaufsatz's version", employer_message(dxrr_xml(1, "")).str(), 0,
       "DXRR010000", ""},
  };
}

void run_build_cases(const std::vector<BuildCase>& cases) {
  for (const BuildCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Parsed parsed = parse(c.document);
    ASSERT_EQ(parsed.ok, c.bytes.has_value());
    EXPECT_EQ(parsed.message, c.message);
    if (!parsed.ok) continue;
    ASSERT_EQ(parsed.records.size(), 1U);
    EXPECT_EQ(parsed.records[0].substr(static_cast<std::size_t>(c.offset), c.bytes->size()), *c.bytes);
  }
}

TEST(RvbeaXmlRecords, CertificateElementsIntoFieldsOrTheirMessage) { run_build_cases(certificate_cases()); }
TEST(RvbeaXmlRecords, RegistrationElementsIntoFieldsOrTheirMessage) { run_build_cases(registration_cases()); }

// Every message the two builders write fits the caller's buffer whole (the
// parse above writes into a buffer of exactly that size).
TEST(RvbeaXmlRecords, EveryMessageFitsTheMessageBuffer) {
  const std::string longest = not_found("'Hinderungsgrund' oder 'Ebdaten_Kalendermonat'");
  EXPECT_LT(static_cast<int>(longest.size()), kXmlMessageBufferSize);
  for (const char* name : {"Entgeltbescheiningungen", "Hauptverfahren", "Ebwerte_Typ", "Anfgr_Vers"}) {
    EXPECT_LT(not_evaluable_length(name), kXmlMessageBufferSize) << name;
  }
}

// The request builds without messages: a refusal leaves the buffer empty.
std::vector<BuildCase> request_cases() {
  const std::string dxar = dxar_xml();
  const auto with = [&](std::string_view from, std::string_view to) {
    return request_message(replaced(dxar, from, to)).str();
  };
  const std::string values = el("Eb_Wert", "Ebv_Brutto") + el("Eb_Wert", "Ebv_Netto");
  const std::string months = "<Ebdaten_Kalendermonat>" + el("Eb_Jahr", "2018") + el("Eb_Monat", "1");
  return {
      {"Persgr and Stkl over three months", with(values, el("Eb_Wert", "Persgr") + el("Eb_Wert", "x:Stkl")),
       157, "002PERSGR" + blanks(9) + "STKL" + blanks(11) + "03", ""},
      {"below version 010000 the codes stay blank", request_message(dxar_xml("0.9")).str(), 157,
       "002" + blanks(30) + "03", ""},
      {"Rv_Brottoe in 010000",
       request_message(replaced(dxar_xml("1.0.0"), ">Ebv_Netto<", ">Rv_Brottoe<")).str(), 175, "RV-BRUTTOE",
       ""},
      {"Rv_Brottoe in 010100", with(">Ebv_Netto<", ">Rv_Brottoe<"), 0, std::nullopt, ""},
      {"an Eb_Wert Unbekannt", with(">Ebv_Netto<", ">Unbekannt<"), 0, std::nullopt, ""},
      {"an empty Eb_Wert", with(el("Eb_Wert", "Ebv_Netto"), "<Eb_Wert/>"), 0, std::nullopt, ""},
      {"an empty Ebdaten_Anforderung",
       with("<Ebdaten_Anforderung>" + values + "</Ebdaten_Anforderung>", "<Ebdaten_Anforderung/>"), 157,
       "00003", ""},
      {"without Rvweb", with("<Rvweb>" + el("Url", "Rentenversicherung Muster") + "<Pin/></Rvweb>", ""), 510,
       blanks(308), ""},
      {"an Rvweb without Pin", with("<Pin/>", ""), 0, std::nullopt, ""},
      {"a Pin of 8 characters", with("<Pin/>", el("Pin", "12345678")), 710, "12345678" + blanks(100), ""},
      {"a month without Eb_Jahr", with(months, "<Ebdaten_Kalendermonat>" + el("Eb_Monat", "1")), 0,
       std::nullopt, ""},
      {"the values last in the document",
       request_message(dxar.substr(0, dxar.find("</Ebdaten_Anforderung>") + 22) + "</DXAR>").str(), 157,
       "002EBV-BRUTTO     EBV-NETTO      00" + blanks(208 + 100), ""},
  };
}

TEST(RvbeaXmlRecords, RequestElementsIntoFieldsOrRefused) {
  run_build_cases(request_cases());
  // Neither requested values nor months: 470 characters.
  const std::string bare =
      request_message("<DXAR Versionsnummer=\"1.1.0\">" + testkit::request_head_xml() + "</DXAR>").str();
  const std::vector<std::string> records = records_of(bare);
  ASSERT_EQ(records.size(), 1U);
  EXPECT_EQ(records[0].size(), 470U);
  EXPECT_EQ(records[0].substr(157), "00000" + blanks(308));
}

}  // namespace
}  // namespace tvr::xml

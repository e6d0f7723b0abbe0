// The RV-BEA records built from XML: DXRR and DXEB from an Rvbea_AGTORV
// message, DXAR from an Rvbea_RVTOAG message, read through the message
// recognition; the bytes they take and the messages of a refused element.
#include "certificates/rvbea/rvbea_records.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "xml/builder_messages.h"
#include "xml/rvbea_build_cases.h"
#include "xml/rvbea_message_kit.h"

namespace tvr::xml {
namespace {

using testkit::blanks;
using testkit::BuildCase;
using testkit::dxar_xml;
using testkit::dxeb_xml;
using testkit::dxrr_xml;
using testkit::el;
using testkit::employer_message;
using testkit::not_evaluable;
using testkit::not_found;
using testkit::parse;
using testkit::Parsed;
using testkit::replaced;
using testkit::request_message;
using testkit::run_build_cases;

// The records built from a message of this data element, in order.
std::vector<std::string> records_of(const std::string& document) {
  // parse reports its outcome in fields, and this helper still returns the records after a failed
  // EXPECT, so the caller's comparison shows what was built; ASSERT_* cannot be used here because
  // it only works in functions returning void.
  const Parsed parsed = parse(document);
  EXPECT_TRUE(parsed.ok) << parsed.message;
  EXPECT_EQ(parsed.message, "");
  EXPECT_TRUE(parsed.nul_behind_every_record);
  return parsed.records;
}

// The built records must equal the records that the record checks read, byte for byte, so a layout
// change on either side fails here.
TEST(RvbeaXmlRecords, BuiltAtTheLayoutsTheRecordChecksRead) {
  using tvr::testkit::rvbea_dxar;
  using tvr::testkit::rvbea_dxeb;
  using tvr::testkit::rvbea_dxeb_plain;
  using tvr::testkit::rvbea_dxrr;
  const std::vector<std::string> dxrr = records_of(employer_message(dxrr_xml(2)).str());
  ASSERT_EQ(dxrr.size(), 1U);
  EXPECT_EQ(dxrr[0].size(), 436U);
  // dxrr_xml(2) holds two registrations, and their count is expected as two digits at offset 72.
  EXPECT_EQ(dxrr[0].substr(72, 2), "02");
  EXPECT_EQ(dxrr[0], rvbea_dxrr(2).str());
  // Two DXRR elements in one message give two records, in document order.
  EXPECT_EQ(records_of(employer_message(dxrr_xml(2) + dxrr_xml(1)).str()),
            (std::vector<std::string>{rvbea_dxrr(2).str(), rvbea_dxrr(1).str()}));

  // The Versionsnummer turns into two digits per part: "1.1.0" gives "010100" and "1.0.0" gives
  // "010000"; each version also uses its own spelling of the months' container.
  EXPECT_EQ(records_of(employer_message(dxeb_xml("1.1.0")).str()),
            std::vector<std::string>{rvbea_dxeb("010100").str()});
  EXPECT_EQ(records_of(employer_message(dxeb_xml("1.0.0")).str()),
            std::vector<std::string>{rvbea_dxeb("010000").str()});
  // Hindered as a whole: no months, "00" months.
  EXPECT_EQ(records_of(employer_message(dxeb_xml("1.1.0", el("Hinderungsgrund", "13"))).str()),
            std::vector<std::string>{rvbea_dxeb_plain("13").str()});

  // dxar_xml requests two values over three months, matching rvbea_dxar's arguments 2 and 3.
  EXPECT_EQ(records_of(request_message(dxar_xml("1.1.0")).str()),
            std::vector<std::string>{rvbea_dxar("010100", 2, 3).str()});
}

// Each case changes one piece of a DXRR with a single registration; a case without expected text
// expects the named message instead.
std::vector<BuildCase> registration_cases() {
  const std::string dxrr = dxrr_xml(1);
  const auto with = [&](std::string_view from, std::string_view to) {
    return employer_message(replaced(dxrr, from, to)).str();
  };
  // ">rvBEA-rvBEA-rvBE<" holds 16 characters of text; the last case has no attribute, so it takes
  // the Vorlaufsatz's "1.0.0" and the record starts "DXRR010000".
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

TEST(RvbeaXmlRecords, RegistrationElementsIntoFieldsOrTheirMessage) { run_build_cases(registration_cases()); }

// Every message the two builders write fits the caller's buffer whole (the
// cases are parsed into a buffer of exactly that size).
TEST(RvbeaXmlRecords, EveryMessageFitsTheMessageBuffer) {
  // Messages must stay strictly below the buffer size; this not_found text is taken as the longest
  // of its kind.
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
  // Only the opening of the first month, so a replacement can drop that month's Eb_Jahr and keep
  // its Eb_Monat.
  const std::string months = "<Ebdaten_Kalendermonat>" + el("Eb_Jahr", "2018") + el("Eb_Monat", "1");
  // At offset 157 the request holds a three-digit value count, then 15-character upper-case codes,
  // then a two-digit month count. The "x:" prefix is dropped, so Stkl fills the second slot.
  // Rv_Brottoe lands at 175 (157 + 3 + 15) in 010000 but is refused in 010100. An empty
  // Ebdaten_Anforderung gives "000" values and "03" months.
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

// The cut at find + 22 keeps "</Ebdaten_Anforderung>", which is 22 characters long. Without months
// or Rvweb, the record ends with "00" and 208 + 100 blanks.
TEST(RvbeaXmlRecords, RequestElementsIntoFieldsOrRefused) {
  run_build_cases(request_cases());
  // Neither requested values nor months: 470 characters.
  const std::string bare =
      request_message("<DXAR Versionsnummer=\"1.1.0\">" + testkit::request_head_xml() + "</DXAR>").str();
  // This DXAR has only its head, so nothing follows the "000" values and "00" months except 308
  // blanks: 157 + 5 + 308 = 470.
  const std::vector<std::string> records = records_of(bare);
  ASSERT_EQ(records.size(), 1U);
  EXPECT_EQ(records[0].size(), 470U);
  EXPECT_EQ(records[0].substr(157), "00000" + blanks(308));
}

}  // namespace
}  // namespace tvr::xml

// The earnings certificates built from XML (DXEB): the head they share with
// the request, the months, the values and their codes, and the message of
// every element refused.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "xml/rvbea_build_cases.h"
#include "xml/rvbea_message_kit.h"

namespace tvr::xml {
namespace {

using testkit::blanks;
using testkit::BuildCase;
using testkit::dxeb_xml;
using testkit::el;
using testkit::employer_message;
using testkit::not_evaluable;
using testkit::not_found;
using testkit::replaced;
using testkit::run_build_cases;

// A month of DXEB with the values given (elements), March 2019.
std::string month(const std::string& values, const char* eb_monat = "3") {
  // Eb_Monat is passed as text so a case can give "003" and see it refused, or "4" for a second
  // month. The cases that drop Eb_Monat or open Eb_Werte with an unreadable tag replace exactly
  // the strings built here.
  return "<Ebdaten_Kalendermonat>" + el("Eb_Jahr", "2019") + el("Eb_Monat", eb_monat) + "<Eb_Werte>" +
         values + "</Eb_Werte></Ebdaten_Kalendermonat>";
}

// The first value of the first month of a DXEB: its code and its value.
constexpr int kFirstValue = 172;

// Each offset reads the single record at a fixed place. Traced from the cases: Bezugs_Id fills 32
// characters at 72, Vsnr 12 at 104, Azvu 20 at 116, Anfgr starts at 136, and Anfgr_Vers takes six
// digits at 151. At 159 stand two digits that read 02 when two months follow. A month starts at
// 161 with year, two-digit month, a two-character hindrance and a three-digit value count, 11
// characters in all, so its first value begins at 172 as a 15-character code followed by a
// 15-character value.
std::vector<BuildCase> certificate_cases() {
  // The version picks the value list. "1.0.0" accepts Rv_Brottoe and refuses Rv_Bruttoe, and the
  // default "1.1.0" does the reverse; both give the code RV-BRUTTOE. "0.9" still builds but leaves
  // every code blank. Each version also expects its own container name, as the two container cases
  // show.
  const auto dxeb = [](const std::string& months, const char* version = "1.1.0") {
    return employer_message(dxeb_xml(version, months)).str();
  };
  // Head cases edit this text before it is wrapped. A missing Bezugs_Id or Azvu leaves its field
  // blank. A missing Bbnras, Vsnr, Anfgr or Anfgr_Vers, or a Ds_Id of 33 characters, is refused as
  // unevaluable. Anfgr_Vers needs dots: "01.01.00" becomes 010100, while "010000" is refused.
  const std::string head = dxeb_xml();
  // For an unreadable tag the refusal names what the builder could meet at that point. An
  // unreadable Bezugs_Id gives "'Bezugs_Id' oder 'Vsnr'" because Bezugs_Id may be left out, while
  // behind a read Bezugs_Id only 'Vsnr' is named; Azvu and Anfgr follow the same pattern. After a
  // hindrance, the refusal names the next month or the end of DXEB.
  const auto head_with = [&](std::string_view from, std::string_view to) {
    return employer_message(replaced(head, from, to)).str();
  };
  // With this single value the count reads 001 and 101 lands in the value field. Limits seen in
  // the cases: a value holds 15 characters, and a 16th is refused as unevaluable Ebwerte_Typ, as
  // are an unknown name and an unreadable value tag. A hindrance holds two characters.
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

// Each case runs under a trace of its what text, so a failure names the case.
TEST(RvbeaXmlRecords, CertificateElementsIntoFieldsOrTheirMessage) { run_build_cases(certificate_cases()); }

}  // namespace
}  // namespace tvr::xml

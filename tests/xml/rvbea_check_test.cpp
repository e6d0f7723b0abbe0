// RV-BEA messages and processing results through the XML check: every body
// kind checked by the RV-BEA record checks with the identifications of its
// records, and the limits of the lists as results of the check.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "certificates/rvbea/rvbea_records.h"
#include "xml/check_kit.h"
#include "xml/eb_value_names.h"
#include "xml/rvbea_message_kit.h"

namespace tvr::xml {
namespace {

using testkit::check_file;
using testkit::CheckOutcome;
using testkit::dxar_xml;
using testkit::dxeb_months;
using testkit::dxeb_xml;
using testkit::dxrr_xml;
using testkit::el;
using testkit::employer_message;
using testkit::entries;
using testkit::Entry;
using testkit::make_handle;
using testkit::rejected_record_xml;
using testkit::rejection_xml;
using testkit::replaced;
using testkit::request_message;
using testkit::result_message;
using testkit::TempFolder;
using testkit::XmlHandle;

// Status 22 with this message marks each list overrun here except a 1000th DXEB value, which
// reports the Ebwerte_Typ message. It also marks a DXEB placed behind a DXRR and a first element
// after the container that is no month.
constexpr char kCannotParse[] = "Feher beim Parsen der Datei!";

// Returns text concatenated times times; for 100 or 101 copies of a one-registration DXRR it
// builds a message holding that many DXRR bodies.
std::string repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// The identification of a data record: its Ds_Id in 32 characters.
std::string id(std::string_view ds_id) { return std::string(ds_id) + std::string(32 - ds_id.size(), ' '); }
// DXEB and DXAR entries both expect this identification, since a certificate carries the request's
// head with Ds_Id ANFRAGE-2019-0001. DXRR entries carry kRegistrationId instead.
const std::string kRequestId = id("ANFRAGE-2019-0001");
const std::string kRegistrationId = id("REGISTRIERUNG-0001");

// A DXAR of `values` requested values and `months` months.
std::string dxar_of(int values, int months) {
  std::string requested;
  // Values cycle through entries 2 to 52 of kEbValueNames, because v % 51 runs from 0 to 50. For
  // example, v = 0 gives entry 2, v = 50 gives entry 52, and v = 51 gives entry 2 again. So 999
  // values repeat names, and the check still accepts that case.
  for (int v = 0; v < values; ++v)
    requested += el("Eb_Wert", kEbValueNames[static_cast<std::size_t>(2 + v % 51)].name);
  std::string month_list;
  for (int m = 0; m < months; ++m) {
    // Months run from January 2015: m = 0 gives 2015/1, m = 12 gives 2016/1, and m = 47, the 48th
    // month, gives 2018/12. Each month holds only a year and a month.
    month_list += "<Ebdaten_Kalendermonat>" + el("Eb_Jahr", std::to_string(2015 + m / 12)) +
                  el("Eb_Monat", std::to_string(m % 12 + 1)) + "</Ebdaten_Kalendermonat>";
  }
  // The requested values come first, inside Ebdaten_Anforderung after the request head, followed
  // by the month list in a DXAR of version 1.1.0.
  return "<DXAR Versionsnummer=\"1.1.0\">" + testkit::request_head_xml() + "<Ebdaten_Anforderung>" +
         requested + "</Ebdaten_Anforderung>" + month_list + "</DXAR>";
}

// A DXRR of `entries` registrations.
std::string dxrr_of(int entries) { return dxrr_xml(entries); }

// One message and what the check gives: its status, its message, and the
// entries (code, record identification) in order.
struct MessageCase {
  const char* what;
  std::string document;
  int status;
  std::string message;
  // Pairs of error code and 32-character record identification, compared as one vector, so both
  // order and count matter.
  std::vector<std::pair<std::string, std::string>> found;
};

// All cases share one temporary folder and write to the same file name. Each case gets a new
// handle from make_handle, so the entries it reads come from its own check.
void run_message_cases(const std::vector<MessageCase>& cases) {
  const TempFolder folder;
  for (const MessageCase& c : cases) {
    SCOPED_TRACE(c.what);
    XmlHandle handle = make_handle(100);
    const CheckOutcome outcome =
        check_file(handle.get(), folder.write("message.xml", c.document), tvr::testkit::kRvbeaDate);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.message, c.message);
    // A failed check is judged by status and message only; its entries are not compared.
    if (outcome.status != 0) continue;
    std::vector<std::pair<std::string, std::string>> found;
    // Exactly error_count entries are read, so a case expecting no entries needs an error count of
    // zero.
    for (const Entry& e : entries(handle.get(), outcome.error_count)) found.emplace_back(e.code, e.record_id);
    EXPECT_EQ(found, c.found);
  }
}

TEST(RvbeaXmlCheck, EveryBodyKindThroughTheRecordChecks) {
  // Two changes to an otherwise valid certificate: Vsnr ends in C104 instead of C103, and Eb_Jahr
  // 2018 becomes the non-numeric 20X8. The expected result is one DXEB073 and two DXEBP30 entries,
  // all under the request's identification.
  const std::string faulty_certificate = replaced(replaced(dxeb_xml(), "15070649C103", "15070649C104"),
                                                  el("Eb_Jahr", "2018"), el("Eb_Jahr", "20X8"));
  // Kommunikationsdaten is set on the message object before str() renders it as text.
  testkit::RvbeaXml with_dxko = employer_message(dxrr_of(2) + dxrr_of(1));
  with_dxko.kommunikationsdaten = testkit::kKommunikationsdaten;
  // Among the DXRR cases, only a registration under GML56 instead of GML57 leaves an entry,
  // DXRR020 under the registration's identification.
  run_message_cases({
      {"registrations", employer_message(dxrr_of(2) + dxrr_of(1)).str(), 0, "", {}},
      {"registrations with Kommunikationsdaten", with_dxko.str(), 0, "", {}},
      {"a registration with a wrong Teilverfahren",
       employer_message(replaced(dxrr_of(1), "GML57", "GML56")).str(),
       0,
       "",
       {{"DXRR020", kRegistrationId}}},
      {"certificates", employer_message(dxeb_xml() + dxeb_xml()).str(), 0, "", {}},
      // Each record is built where the one before it was: the short one's
      // blanks must not hold what the long one wrote there.
      {"a short certificate behind a long one",
       employer_message(dxeb_xml("1.1.0", dxeb_months(12, 33)) + dxeb_xml()).str(),
       0,
       "",
       {}},
      {"certificates with record errors",
       employer_message(dxeb_xml() + faulty_certificate).str(),
       0,
       "",
       {{"DXEB073", kRequestId}, {"DXEBP30", kRequestId}, {"DXEBP30", kRequestId}}},
      {"a certificate carrying Bbv_Kipv",
       employer_message(dxeb_xml("1.1.0", replaced(dxeb_months(1, 1), "Persgr", "Bbv_Kipv"))).str(),
       0,
       "",
       {}},
      {"an empty Eb_Werte followed by another month",
       employer_message(
           dxeb_xml("1.1.0",
                    replaced(dxeb_months(1, 0), "<Eb_Werte></Eb_Werte>", "<Eb_Werte/>") + dxeb_months(1, 3)))
           .str(),
       0,
       "",
       {}},
      {"the request", request_message().str(), 0, "", {}},
      {"a request ending after its values, at the end of the document",
       request_message(dxar_xml().substr(0, dxar_xml().find("</Ebdaten_Anforderung>") + 22) + "</DXAR>")
           .str(),
       0,
       "",
       {{"DXARP30", kRequestId}}},
      {"a rejection of two records",
       result_message(rejection_xml(rejected_record_xml("A", 2) + rejected_record_xml("B", 1))).str(),
       0,
       "",
       {}},
      {"a forwarding confirmation",
       result_message("<Weiterleitungsbestaetigung>" + el("Dateifolgenummer_Original", "000042") +
                      "</Weiterleitungsbestaetigung>")
           .str(),
       0,
       "",
       {}},
      {"a parser error",
       result_message("<Fehlermeldungen><Parser_Fehler>" + el("Fehlertext_Parser", "Zeile 1") +
                      "</Parser_Fehler></Fehlermeldungen>")
           .str(),
       0,
       "",
       {}},
  });
}

// Boundaries traced from the cases: a message takes 100 DXRR bodies, a DXRR 99 registrations, a
// DXEB or DXAR 48 months, a month 999 values and a DXAR 999 requested values. One more fails with
// status 22. Ten Fehlercode entries in one rejected record pass.
TEST(RvbeaXmlCheck, TheLimitsOfTheLists) {
  // The same text as the builder's refusal of an unevaluable Ebwerte_Typ, written out here.
  const std::string too_many_values = "Das Element 'Ebwerte_Typ' konnte nicht ausgewertet werden.";
  run_message_cases({
      {"100 DXRR", employer_message(repeated(dxrr_of(1), 100)).str(), 0, "", {}},
      {"101 DXRR", employer_message(repeated(dxrr_of(1), 101)).str(), 22, kCannotParse, {}},
      {"DXEB behind DXRR", employer_message(dxrr_of(1) + dxeb_xml()).str(), 22, kCannotParse, {}},
      {"99 registrations", employer_message(dxrr_of(99)).str(), 0, "", {}},
      {"a 100th registration", employer_message(dxrr_of(100)).str(), 22, kCannotParse, {}},
      {"48 months in a DXEB", employer_message(dxeb_xml("1.1.0", dxeb_months(48, 1))).str(), 0, "", {}},
      {"a 49th month in a DXEB",
       employer_message(dxeb_xml("1.1.0", dxeb_months(49, 1))).str(),
       22,
       kCannotParse,
       {}},
      {"999 values in a month", employer_message(dxeb_xml("1.1.0", dxeb_months(1, 999))).str(), 0, "", {}},
      {"a 1000th value in a month",
       employer_message(dxeb_xml("1.1.0", dxeb_months(1, 1000))).str(),
       22,
       too_many_values,
       {}},
      {"a first element after the container that is no month",
       employer_message(dxeb_xml("1.1.0", el("Hinweis", "x"))).str(),
       22,
       kCannotParse,
       {}},
      {"48 months in a DXAR", request_message(dxar_of(2, 48)).str(), 0, "", {}},
      {"a 49th month in a DXAR", request_message(dxar_of(2, 49)).str(), 22, kCannotParse, {}},
      {"999 requested values", request_message(dxar_of(999, 1)).str(), 0, "", {}},
      {"a 1000th requested value", request_message(dxar_of(1000, 1)).str(), 22, kCannotParse, {}},
      {"a tenth Fehlercode", result_message(rejection_xml(rejected_record_xml("A", 10))).str(), 0, "", {}},
  });
}

// A certificate of 48 months of 999 values each is built whole and checked.
TEST(RvbeaXmlCheck, TheLargestCertificate) {
  // 48 × 999 makes 47,952 values in one record, and the check must take them with status 0 and no
  // entries.
  run_message_cases({{"48 months of 999 values",
                      employer_message(dxeb_xml("1.1.0", dxeb_months(48, 999))).str(),
                      0,
                      "",
                      {}}});
}

}  // namespace
}  // namespace tvr::xml

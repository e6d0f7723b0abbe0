// The message recognition: a whole document into the VOSX header, the DXKO
// communication record or none, the data records and the NCSX trailer that
// counts them, or refused.
#include "xml/message_recognition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "certificates/a1/a1_records.h"
#include "support/record_kit.h"
#include "xml/message_kit.h"

namespace tvr::xml {
namespace {

using testkit::approval_xml;
using testkit::kKommunikationsdaten;
using testkit::parse;
using testkit::Parsed;
using testkit::refusal_xml;
using testkit::RueckmeldungenXml;
using tvr::testkit::a1_dxaa;
using tvr::testkit::a1_dxab;
using tvr::testkit::a1_dxko;
using tvr::testkit::a1_ncsx;
using tvr::testkit::a1_vosx;
using tvr::testkit::kA1Date;

// Concatenates count copies of text, so times(approval_xml(), 100) puts 100 answers into one
// Rueckmeldungen; a count of zero or below yields the empty string.
std::string times(const std::string& text, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += text;
  return out;
}

// Two answers, an approval and then a refusal, become the records of a1_dxab() and a1_dxaa() in
// document order. They are framed by a VOSX built from the Vorlaufsatz and an NCSX whose count
// 000002 is the number of data records, because without Kommunikationsdaten no DXKO is built. An
// accepted document leaves the message buffer empty.
TEST(MessageRecognition, RueckmeldungenGiveTheFrameAndOneRecordPerAnswer) {
  RueckmeldungenXml doc;
  doc.answers = approval_xml() + refusal_xml();
  const Parsed parsed = parse(doc.str());
  ASSERT_TRUE(parsed.ok);
  EXPECT_EQ(parsed.vosx, a1_vosx("A1S").str());  // the version from the Vorlaufsatz
  EXPECT_FALSE(parsed.has_dxko);
  EXPECT_EQ(parsed.records, (std::vector<std::string>{a1_dxab().str(), a1_dxaa().str()}));
  EXPECT_EQ(parsed.ncsx, a1_ncsx("000002").str());
  EXPECT_TRUE(parsed.nul_behind_every_record);
  EXPECT_EQ(parsed.message, "");

  // The frame records pass their checks as built.
  tvr::testkit::Options options;
  // The frame checks run with the A1 suites' date, so the built VOSX and NCSX are judged as the
  // stored records are; an empty code list means no finding.
  options.timestamp = kA1Date;
  EXPECT_EQ(tvr::testkit::run_header(tvr_dtval_a1_vosx, tvr::testkit::Rec(parsed.vosx), options).codes,
            tvr::testkit::Codes{});
  // The trailer check is given 2, the number of data records between header and trailer.
  EXPECT_EQ(tvr::testkit::run_trailer(tvr_dtval_a1_ncsx, tvr::testkit::Rec(parsed.ncsx), 2, options).codes,
            tvr::testkit::Codes{});
}

// Under the root AGTOSV with Kommunikationsdaten, a DXKO equal to a1_dxko() is built and counted:
// one DXKO plus two answers gives 000003.
TEST(MessageRecognition, KommunikationsdatenTakeTheVersionAndCount) {
  RueckmeldungenXml doc;
  doc.root = "AGTOSV";
  doc.kommunikationsdaten = kKommunikationsdaten;
  doc.answers = approval_xml() + refusal_xml();
  const Parsed parsed = parse(doc.str());
  ASSERT_TRUE(parsed.ok);
  ASSERT_TRUE(parsed.has_dxko);
  EXPECT_EQ(parsed.dxko, a1_dxko().str());
  // Bytes 10 to 15 of the NCSX hold the six-digit record count, the field that write_record_count
  // fills.
  EXPECT_EQ(parsed.ncsx.substr(10, 6), "000003");
}

// The documents the recognition accepts or refuses: the NCSX count expected,
// or "" for a refused document.
struct DocumentCase {
  const char* what;
  std::string document;
  // The expected NCSX count as six digits; empty means the document must be refused.
  std::string count;
};

// A default message under another root, with or without the Kommunikationsdaten; the cases below
// refuse AGTOSV without them.
RueckmeldungenXml with_root(const std::string& root, bool kommunikationsdaten) {
  RueckmeldungenXml doc;
  doc.root = root;
  if (kommunikationsdaten) doc.kommunikationsdaten = kKommunikationsdaten;
  return doc;
}

std::vector<DocumentCase> document_cases() {
  std::vector<DocumentCase> cases;
  // Renders the message at once, so later changes to doc leave the cases already added untouched.
  auto add = [&](const char* what, const RueckmeldungenXml& doc, const char* count) {
    cases.push_back({what, doc.str(), count});
  };
  RueckmeldungenXml doc;
  add("one answer without Kommunikationsdaten", doc, "000001");
  // AGTOSV without Kommunikationsdaten is refused. With them the count is 000002, the DXKO plus
  // the one answer, and a namespace prefix on the root changes nothing.
  add("without Kommunikationsdaten under the root AGTOSV", with_root("AGTOSV", false), "");
  add("with Kommunikationsdaten under the root AGTOSV", with_root("AGTOSV", true), "000002");
  add("prefixed element names", with_root("ns1:AGTOSV", true), "000002");

  // Reset to the defaults so that each group of cases starts from the one-answer message.
  doc = {};
  // 100 answers are accepted and 101 refused, so 100 is the largest number of answers these cases
  // accept.
  doc.answers = times(approval_xml(), 100);
  add("100 answers", doc, "000100");
  doc.answers = times(approval_xml(), 101);
  add("101 answers", doc, "");
  // No answers at all still give a frame whose count is 000000, whether Rueckmeldungen is written
  // open and closed or as the empty element.
  doc.answers = "";
  add("an empty Rueckmeldungen", doc, "000000");
  doc.body_open = "<Nachricht><Verfahren><Rueckmeldungen/>";
  doc.body_close = "</Verfahren></Nachricht>";
  add("Rueckmeldungen in the empty form", doc, "000000");

  // A Bescheinigung_PDF is taken only directly behind an answer, at most one per answer, empty or
  // with content. One before the first answer, two in a row or any other element behind the
  // answers refuse the document.
  doc = {};
  doc.answers = approval_xml() + "<Bescheinigung_PDF>JVBERi0xLjQK</Bescheinigung_PDF>" + refusal_xml() +
                "<Bescheinigung_PDF/>";
  add("answers each followed by a short Bescheinigung_PDF", doc, "000002");
  doc.answers = "<Bescheinigung_PDF>JVBERi0xLjQK</Bescheinigung_PDF>" + approval_xml();
  add("a Bescheinigung_PDF before the first answer", doc, "");
  doc.answers =
      approval_xml() + "<Bescheinigung_PDF>a</Bescheinigung_PDF><Bescheinigung_PDF>b</Bescheinigung_PDF>";
  add("two Bescheinigung_PDF behind one answer", doc, "");
  doc.answers = approval_xml() + "<Hinweis>x</Hinweis>";
  add("an element behind the answers", doc, "");

  // Among these bodies only Verfahren/Rueckmeldungen is accepted. Antraege holding an answer,
  // unknown kinds and Rvbea bodies without their records are refused.
  doc = {};
  doc.body_open = "<Nachricht><Antraege>";
  doc.body_close = "</Antraege></Nachricht>";
  add("an A1_Bewilligung under Antraege", doc, "");
  doc.body_open = "<Nachricht><Anfragen>";
  doc.body_close = "</Anfragen></Nachricht>";
  add("an unknown body", doc, "");
  doc.body_open = "<Nachricht><Verfahren><Anfragen>";
  doc.body_close = "</Anfragen></Verfahren></Nachricht>";
  add("an unknown kind under Verfahren", doc, "");
  doc.body_open = "<Nachricht><Rvbea_AGTORV>";
  doc.body_close = "</Rvbea_AGTORV></Nachricht>";
  doc.answers = "";
  add("an empty Rvbea_AGTORV", doc, "");
  doc.body_open = "<Nachricht><Verfahren><Rvbea_RVTOAG>";
  doc.body_close = "</Rvbea_RVTOAG></Verfahren></Nachricht>";
  doc.answers = approval_xml();
  add("a Rvbea_RVTOAG without DXAR", doc, "");

  // Unknown elements before the Vorlaufsatz are skipped, and the count stays 000001.
  doc = {};
  doc.before = "<Info><Kennung>1</Kennung></Info>";
  add("elements before the Vorlaufsatz are passed over", doc, "000001");
  doc = {};
  // The Vorlaufsatz version is taken only from its last attribute, with or without a prefix, and
  // only in dotted form. No attribute, another last attribute, or 010000 without dots refuses the
  // document.
  doc.vorlaufsatz_attributes = " Versionsnummer=\"1.0.0\" Art=\"A1\"";
  add("a Vorlaufsatz whose last attribute is not Versionsnummer", doc, "");
  doc.vorlaufsatz_attributes = " ns2:Versionsnummer=\"1.0.0\"";
  add("a prefixed Versionsnummer", doc, "000001");
  doc.vorlaufsatz_attributes = "";
  add("no attribute at all", doc, "");
  doc.vorlaufsatz_attributes = " Versionsnummer=\"010000\"";
  add("a version without dots", doc, "");
  doc = {};
  doc.vorlaufsatz_children = "";
  add("an empty Vorlaufsatz", doc, "");
  return cases;
}

// Each case must be accepted exactly when it expects a count; an accepted case also compares that
// count with NCSX bytes 10 to 15.
TEST(MessageRecognition, DocumentsAcceptedOrRefused) {
  for (const DocumentCase& c : document_cases()) {
    SCOPED_TRACE(c.what);
    const Parsed parsed = parse(c.document);
    ASSERT_EQ(parsed.ok, !c.count.empty());
    if (parsed.ok) {
      EXPECT_EQ(parsed.ncsx.substr(10, 6), c.count);
    }
  }
}

// Without a Vorlaufsatz, whether a body follows or the root is empty, no frame is built and the
// document is refused.
TEST(MessageRecognition, DocumentWithoutVorlaufsatzIsRefused) {
  const std::string document =
      testkit::xml_doc("<SVTOAG><Nachricht><Verfahren><Rueckmeldungen>" + approval_xml() +
                       "</Rueckmeldungen></Verfahren></Nachricht></SVTOAG>");
  EXPECT_FALSE(parse(document).ok);
  EXPECT_FALSE(parse(testkit::xml_doc("<SVTOAG/>")).ok);
  EXPECT_FALSE(parse("<SVTOAG/>").ok);  // no declaration: the reader refuses it
}

// The root's Versionsnummer 1.1.0 stands in for the missing Vorlaufsatz attribute, so the VOSX and
// the NCSX carry 010100, each dotted part written as two digits at bytes 4 to 9. The refusal's own
// 1.0.0 gives 010000.
TEST(MessageRecognition, VersionOnTheRootIsInherited) {
  RueckmeldungenXml doc;
  doc.root_attributes = " Versionsnummer=\"1.1.0\"";
  doc.vorlaufsatz_attributes = "";
  doc.answers = approval_xml("") + refusal_xml("1.0.0") + approval_xml("");
  const Parsed parsed = parse(doc.str());
  ASSERT_TRUE(parsed.ok);
  EXPECT_EQ(parsed.vosx.substr(4, 6), "010100");
  EXPECT_EQ(parsed.ncsx.substr(4, 6), "010100");
  ASSERT_EQ(parsed.records.size(), 3U);
  // An answer without attribute keeps the version the message-level element held last.
  EXPECT_EQ(parsed.records[0].substr(4, 6), "010100");
  EXPECT_EQ(parsed.records[1].substr(4, 6), "010000");
  EXPECT_EQ(parsed.records[2].substr(4, 6), "010000");
}

// The text is head.substr(0, cut), then 4U << 20 = 4194304 'Q' characters inside the PDF, then a
// tail that closes the PDF, adds a refusal and closes the body and the SVTOAG root. The records
// and the count must equal those of the short two-answer case.
TEST(MessageRecognition, BescheinigungPdfOfSeveralMegabytesIsPassedOver) {
  RueckmeldungenXml doc;
  doc.answers = approval_xml() + "<Bescheinigung_PDF>";
  const std::string head = doc.str();
  // cut is the offset just behind the opening Bescheinigung_PDF tag, so everything the head
  // rendered after it is dropped.
  const std::size_t cut = head.find("<Bescheinigung_PDF>") + std::string("<Bescheinigung_PDF>").size();
  const std::string tail = "</Bescheinigung_PDF>" + refusal_xml() + doc.body_close + "</SVTOAG>";
  const testkit::ExactText text(head.substr(0, cut), 4U << 20, 'Q', tail);
  const Parsed parsed = parse(text);
  ASSERT_TRUE(parsed.ok);
  EXPECT_EQ(parsed.records, (std::vector<std::string>{a1_dxab().str(), a1_dxaa().str()}));
  EXPECT_EQ(parsed.ncsx.substr(10, 6), "000002");
}

// A frame element missing from the Vorlaufsatz makes the builder write a message naming it, and
// parse hands that message to the caller's buffer.
TEST(MessageRecognition, BuilderMessagesReachTheCaller) {
  RueckmeldungenXml doc;
  doc.vorlaufsatz_children =
      testkit::replaced(doc.vorlaufsatz_children, "<Dateifolgenummer>000001</Dateifolgenummer>", "");
  Parsed parsed = parse(doc.str());
  EXPECT_FALSE(parsed.ok);
  EXPECT_EQ(parsed.message, "Das Element 'Dateifolgenummer' konnte nicht ausgewertet werden.");

  // The answers' builders and the recognition itself write none.
  doc = {};
  doc.answers = testkit::replaced(approval_xml(), "<Geschlecht>W</Geschlecht>", "");
  parsed = parse(doc.str());
  EXPECT_FALSE(parsed.ok);
  EXPECT_EQ(parsed.message, "");
}

// write_record_count writes a count as six digits at NCSX bytes 10 to 15: 42 becomes 000042 and
// kMaxMessageRecords becomes 999999, while -1 and kMaxMessageRecords + 1 return false.
TEST(MessageRecognition, RecordCountFitsTheSixDigitsOfDatensaetze) {
  std::string bytes = a1_ncsx("000000").str();
  // The XmlRecord points into bytes, so the count is written into the string itself.
  XmlRecord ncsx{bytes.data(), static_cast<int>(bytes.size())};
  EXPECT_TRUE(write_record_count(ncsx, 42));
  EXPECT_EQ(bytes, a1_ncsx("000042").str());
  EXPECT_TRUE(write_record_count(ncsx, kMaxMessageRecords));
  EXPECT_EQ(bytes.substr(10, 6), "999999");
  EXPECT_FALSE(write_record_count(ncsx, kMaxMessageRecords + 1));
  EXPECT_FALSE(write_record_count(ncsx, -1));
  EXPECT_EQ(bytes, a1_ncsx("999999").str());  // untouched by the refused counts
}

}  // namespace
}  // namespace tvr::xml

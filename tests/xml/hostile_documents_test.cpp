// Documents made to break the reader: each is answered with a code, in time
// linear in its length, and never read past its end (the documents are exactly
// sized heap copies, so the sanitizer build reports any read past the NUL).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "xml/header_records.h"
#include "xml/message.h"
#include "xml/reader.h"
#include "xml/xml_kit.h"

namespace tvr::xml {
namespace {

using testkit::ExactText;
using testkit::read_document;
using testkit::xml_doc;

constexpr std::size_t k50Mb = 50u * 1024u * 1024u;

const std::string& valid_message() {
  static const std::string message = xml_doc(
      "<ns1:AGTOSV xmlns:ns1=\"urn:a1\">\n"
      "  <Vorlaufsatz Versionsnummer=\"1.0.0\">\n"
      "    <Verfahrensmerkmal>A1A</Verfahrensmerkmal>\n"
      "    <Absendernummer>12345678</Absendernummer>\n"
      "    <Empfaengernummer>87654321</Empfaengernummer>\n"
      "    <Datum_Erstellung>2019-07-01T10:20:30</Datum_Erstellung>\n"
      "    <Dateifolgenummer>000001</Dateifolgenummer>\n"
      "  </Vorlaufsatz>\n"
      "  <!-- communication -->\n"
      "  <Kommunikationsdaten>\n"
      "    <Prod_ID>1234567</Prod_ID><Mod_ID>12345678</Mod_ID>\n"
      "    <Name_Dateiersteller>M\xC3\xBCller &amp; S\xC3\xB6hne</Name_Dateiersteller>\n"
      "    <PLZ_Betrieb>10115</PLZ_Betrieb><Ort_Betrieb>Berlin</Ort_Betrieb>\n"
      "    <Anrede_Ansprechpartner>W</Anrede_Ansprechpartner>\n"
      "    <Name_Ansprechpartner>Stra\xC3\x9F"
      "e</Name_Ansprechpartner>\n"
      "    <Telefonnummer_Ansprechpartner>030 1234</Telefonnummer_Ansprechpartner>\n"
      "    <EMail_Ansprechpartner>a@b.de</EMail_Ansprechpartner>\n"
      "  </Kommunikationsdaten>\n"
      "  <Nachricht><Verfahren><Rueckmeldungen>\n"
      "    <A1_Bewilligung a='1'><Steuerungsdaten/></A1_Bewilligung>\n"
      "  </Rueckmeldungen></Verfahren></Nachricht>\n"
      "</ns1:AGTOSV>\n",
      "UTF-8");
  return message;
}

// Every prefix of a valid message is answered with a code; only the prefixes
// that hold the whole root element read to the end.
TEST(HostileDocuments, AValidMessageCutAtEveryByte) {
  const std::string& message = valid_message();
  const std::size_t root_end = message.rfind('>') + 1;
  for (std::size_t n = 0; n <= message.size(); ++n) {
    SCOPED_TRACE(n);
    const auto outcome = read_document(std::string_view(message).substr(0, n));
    EXPECT_EQ(outcome.code == ReaderCode::ok, n >= root_end);
    // The header builders over the same prefix fail or build, and never
    // write past the message buffer (an exact heap copy of its size).
    testkit::ReaderAt at(std::string_view(message).substr(0, n), "Vorlaufsatz");
    if (!at.found()) continue;
    auto records = std::unique_ptr<XmlMessage, void (*)(XmlMessage*)>(new_xml_message(), free_xml_message);
    auto buffer = std::make_unique<char[]>(kXmlMessageBufferSize);
    if (build_vosx_record(at.get(), records.get(), buffer.get())) {
      EXPECT_EQ(records->vosx.size, kVosxLength);
    }
  }
}

TEST(HostileDocuments, DeepNestingStopsAtTheSixteenthLevel) {
  std::string body;
  body.reserve(100000 * 3);
  for (int i = 0; i < 100000; ++i) body += "<a>";
  EXPECT_EQ(read_document(xml_doc(body)).code, ReaderCode::nested_too_deep);
}

// 50 MB of one byte inside an element, the document built in place.
ExactText huge(std::string_view before, char fill, std::string_view after) {
  return ExactText(xml_doc(before), k50Mb, fill, after);
}

TEST(HostileDocuments, HugeTextsStopAtTheTextBuffer) {
  {
    SCOPED_TRACE("50 MB in an ordinary element");
    EXPECT_EQ(read_document(huge("<r><a>", 'x', "</a></r>")).code, ReaderCode::text_too_long);
  }
  {
    SCOPED_TRACE("50 MB of blanks, looked at for children first");
    EXPECT_EQ(read_document(huge("<r><a>", ' ', "</a></r>")).code, ReaderCode::text_too_long);
  }
  {
    SCOPED_TRACE("50 MB of comment inside a text");
    const auto outcome = read_document(huge("<r><a>x<!--", 'c', "-->y</a></r>"));
    EXPECT_EQ(outcome.code, ReaderCode::ok);
    EXPECT_EQ(outcome.texts.back(), "xy");
  }
  {
    SCOPED_TRACE("50 MB in a Bescheinigung_PDF");
    const ExactText text = huge("<r><Bescheinigung_PDF>", 'J', "</Bescheinigung_PDF></r>");
    XmlReader* raw = nullptr;
    ASSERT_EQ(xml_reader_open(text.c_str(), &raw), ReaderCode::ok);
    XmlReaderPtr reader(raw);
    auto element = std::make_unique<XmlElement>();
    ASSERT_EQ(xml_read_element(reader.get(), element.get()), ReaderCode::ok);
    EXPECT_EQ(xml_read_element(reader.get(), element.get()), ReaderCode::ok);
    EXPECT_EQ(element->text_length, 0);
    EXPECT_EQ(reader->cursor[0], 'J');  // inside the text, for the recognition to move on
  }
}

TEST(HostileDocuments, UnsupportedOrUnfinishedMarkupIsASyntaxError) {
  const std::string cases[] = {
      // a name that runs to the end of the text
      xml_doc("<abc"),
      xml_doc("<r><abc"),
      xml_doc("<r><a>x</a"),
      xml_doc("<r abc"),
      xml_doc("<r a='1' b"),
      "<?xml version=\"1.0\" encod",
      // a comment without its end
      "<?xml version=\"1.0\"?><!-- open",
      xml_doc("<r><!-- open"),
      xml_doc("<r>text<!-- open"),
      xml_doc("<r></r><!-- open"),
      xml_doc("<r><!-- -- ></r>"),
      // DOCTYPE, CDATA, processing instructions, numeric references
      xml_doc("<!DOCTYPE r [<!ENTITY e \"x\">]><r>&e;</r>"),
      xml_doc("<r><!DOCTYPE r></r>"),
      xml_doc("<r><![CDATA[x]]></r>"),
      xml_doc("<r>a<![CDATA[x]]></r>"),
      xml_doc("<?pi x?><r/>"),
      xml_doc("<r><?pi x?></r>"),
      xml_doc("<r>a<?pi x?></r>"),
      xml_doc("<r>&#65;</r>"),
      xml_doc("<r>&#x41;</r>"),
      xml_doc("<r a=\"&#65;\"/>"),
      // an attribute value that runs to the end
      xml_doc("<r a=\"x"),
      // an entity cut by the end
      xml_doc("<r>&am"),
  };
  for (const std::string& doc : cases) {
    SCOPED_TRACE(doc);
    EXPECT_EQ(read_document(doc).code, ReaderCode::syntax_error);
  }
}

}  // namespace
}  // namespace tvr::xml

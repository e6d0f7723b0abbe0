/*
 * These tests check the XML reader at two levels. read_document gives the code for a whole
 * document plus the names and texts of its elements in order. Text is decoded into single bytes:
 * UTF-8 pairs become ISO 8859-1 bytes, and other encodings pass through byte for byte. The step
 * functions must be called in a fixed order: xml_next_element, then xml_next_attribute until
 * nothing_more, then xml_element_text, tracked by ReaderState. xml_read_element bundles these
 * steps into a reused XmlElement. The name-matching, white-space and scanning helpers are tested
 * on their own.
 */
#include "xml/reader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "xml/xml_kit.h"

namespace tvr::xml {
namespace {

using testkit::ExactText;
using testkit::read_document;
using testkit::xml_doc;

// One document and the single ReaderCode that read_document must return for it.
struct DocCase {
  const char* what;
  std::string document;
  ReaderCode code;
};

// This builds `levels` nested elements around an "x"; for example, nested(2) is
// "<e0><e1>x</e1></e0>". Fifteen levels pass, while sixteen give nested_too_deep.
std::string nested(int levels) {
  std::string doc;
  for (int i = 0; i < levels; ++i) doc += "<e" + std::to_string(i) + ">";
  doc += "x";
  for (int i = levels - 1; i >= 0; --i) doc += "</e" + std::to_string(i) + ">";
  return doc;
}

TEST(XmlReader, AnswersEachDocumentWithItsCode) {
  // 2046 is the most characters an element's text may store. An entity counts as the one character
  // it stores, and a comment counts as nothing, as the cases below show.
  const std::string chars_2046(2046, 'x');
  // The declaration must open the text with no byte-order mark or white space before it. It needs
  // white space behind "<?xml". Encoding names are compared regardless of case, but "UTF8" is
  // refused. standalone may have any value.
  const DocCase cases[] = {
      // the declaration
      {"encoding named in lower case", xml_doc("<a>x</a>", "utf-8"), ReaderCode::ok},
      {"encoding UTF8 without hyphen", xml_doc("<a>x</a>", "UTF8"), ReaderCode::unsupported_encoding},
      {"an encoding the reader does not pass on", xml_doc("<a>x</a>", "ISO-8859-5"),
       ReaderCode::unsupported_encoding},
      {"version 1.1", "<?xml version=\"1.1\"?><a/>", ReaderCode::unsupported_version},
      {"an attribute of four letters", "<?xml vers=\"1.0\"?><a/>", ReaderCode::unknown_declaration_attribute},
      {"all three in another order, standalone any value",
       "<?xml standalone=\"maybe\" encoding='iso-8859-15' version=\"1.0\"?><a/>", ReaderCode::ok},
      {"no attribute at all", "<?xml ?><a/>", ReaderCode::ok},
      {"byte-order mark", "\xEF\xBB\xBF<?xml version=\"1.0\"?><a/>", ReaderCode::byte_order_mark},
      {"white space before the declaration", " <?xml version=\"1.0\"?><a/>", ReaderCode::syntax_error},
      {"no declaration", "<a/>", ReaderCode::syntax_error},
      {"no white space behind <?xml", "<?xml?><a/>", ReaderCode::syntax_error},
      {"declaration ended by > alone", "<?xml version=\"1.0\" ><a/>", ReaderCode::nothing_more},
      {"? not followed by >", "<?xml version=\"1.0\"?<a/>", ReaderCode::syntax_error},
      {"the text ends in the declaration", "<?xml version=\"1.0\"", ReaderCode::syntax_error},
      {"empty text", "", ReaderCode::syntax_error},
      {"comments behind the declaration", xml_doc("<!--a--><!--b-->\n<a/>"), ReaderCode::ok},
      // text length: the limit counts stored characters
      {"text of 2046 characters", xml_doc("<a>" + chars_2046 + "</a>"), ReaderCode::ok},
      {"text of 2047 characters", xml_doc("<a>" + chars_2046 + "y</a>"), ReaderCode::text_too_long},
      {"2045 characters and an entity", xml_doc("<a>" + chars_2046.substr(1) + "&amp;</a>"), ReaderCode::ok},
      {"2046 characters and an entity", xml_doc("<a>" + chars_2046 + "&amp;</a>"), ReaderCode::text_too_long},
      {"2046 characters and a comment", xml_doc("<a>" + chars_2046 + "<!--c--></a>"), ReaderCode::ok},
      // structure
      {"an end tag differing in case", xml_doc("<Root><a>x</A></Root>"), ReaderCode::syntax_error},
      {"an end tag with another prefix", xml_doc("<r><ns1:a>x</ns2:a></r>"), ReaderCode::syntax_error},
      {"fifteen levels", xml_doc(nested(15)), ReaderCode::ok},
      {"the sixteenth level", xml_doc(nested(16)), ReaderCode::nested_too_deep},
      {"white space and comments behind the root", xml_doc("<r><a/></r> <!--x-->\n"), ReaderCode::ok},
      {"a second top-level element", xml_doc("<r><a/></r><s/>"), ReaderCode::syntax_error},
      {"a second element behind a root in the empty form", xml_doc("<r/><s/>"), ReaderCode::syntax_error},
      {"text behind the root", xml_doc("<r>x</r>y"), ReaderCode::syntax_error},
      {"text before a child element", xml_doc("<r>x<a/></r>"), ReaderCode::syntax_error},
      {"text between elements", xml_doc("<r><a/>x<b/></r>"), ReaderCode::syntax_error},
      {"an end tag without a start tag", xml_doc("</r>"), ReaderCode::syntax_error},
      {"white space after <", xml_doc("< r/>"), ReaderCode::syntax_error},
      {"white space inside the end tag", xml_doc("<r><a >x</a ></r >"), ReaderCode::ok},
      {"a > in text", xml_doc("<r>a>b</r>"), ReaderCode::syntax_error},
      {"a < in text", xml_doc("<r>a<b</r>"), ReaderCode::syntax_error},
      // attributes
      {"entities in an attribute value", xml_doc("<r a=\"x&amp;y&lt;&gt;&apos;&quot;\"/>"), ReaderCode::ok},
      {"an unknown entity in an attribute value", xml_doc("<r a=\"x&nbsp;\"/>"), ReaderCode::syntax_error},
      {"a bare & in an attribute value", xml_doc("<r a=\"x & y\"/>"), ReaderCode::syntax_error},
      {"a < in an attribute value", xml_doc("<r a=\"<\"/>"), ReaderCode::syntax_error},
      {"attributes without white space between them", xml_doc("<r a=\"1\"b='2'/>"), ReaderCode::ok},
      {"an attribute without value", xml_doc("<r a/>"), ReaderCode::syntax_error},
      {"an unquoted value", xml_doc("<r a=1/>"), ReaderCode::syntax_error},
      // text
      {"an unknown entity in text", xml_doc("<r>&euro;</r>"), ReaderCode::syntax_error},
      {"a numeric character reference", xml_doc("<r>&#65;</r>"), ReaderCode::syntax_error},
      {"a control character in text", xml_doc("<r>a\x01\x7f</r>"), ReaderCode::ok},
      {"UTF-8: e acute", xml_doc("<r>Caf\xC3\xA9</r>", "UTF-8"), ReaderCode::not_latin1_letter},
      {"UTF-8: a byte above 0x7F alone", xml_doc("<r>\xFC</r>", "UTF-8"), ReaderCode::not_latin1_letter},
      {"UTF-8: C3 at the end of the text", xml_doc("<r>\xC3", "UTF-8"), ReaderCode::syntax_error},
      {"ISO-8859-15: every byte", xml_doc("<r>\xC3\xA9\x80\xFF</r>", "ISO-8859-15"), ReaderCode::ok},
  };
  // Only the code is compared here; the names and texts are checked in the tests below.
  for (const DocCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(read_document(c.document).code, c.code);
  }
}

TEST(XmlReader, DecodesTextAsTheEncodingSays) {
  struct TextCase {
    const char* what;
    std::string document;
    std::string text;
  };
  // UTF-8 pairs such as C3 BC become single bytes such as FC. With ISO-8859-15 or no encoding
  // named, the bytes stay as they are. When the declaration names two encodings, the second one
  // decides.
  const TextCase cases[] = {
      {"UTF-8: the seven German letters as ISO 8859-1",
       xml_doc("<r>\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F\xC3\xA4\xC3\xB6\xC3\xBC</r>", "UTF-8"),
       "\xC4\xD6\xDC\xDF\xE4\xF6\xFC"},
      {"UTF-8 in lower case", xml_doc("<r>M\xC3\xBCller</r>", "utf-8"), "M\xFCller"},
      {"ISO-8859-15: the bytes as they are", xml_doc("<r>M\xC3\xBCller</r>", "ISO-8859-15"), "M\xC3\xBCller"},
      {"no encoding: byte for byte", "<?xml version=\"1.0\"?><r>\xC3\xBC</r>", "\xC3\xBC"},
      {"the last encoding named counts",
       "<?xml version=\"1.0\" encoding=\"UTF-8\" encoding=\"ISO-8859-1\"?><r>\xC3\xBC</r>", "\xC3\xBC"},
      {"the five entities", xml_doc("<r>&lt;&gt;&amp;&apos;&quot;</r>"), "<>&'\""},
      {"leading and trailing blanks kept", xml_doc("<r>  a b \t</r>"), "  a b \t"},
      {"comments back to back inside text", xml_doc("<r>a<!--1--><!--2-->b<!---->c</r>"), "abc"},
      {"the empty form", xml_doc("<r/>"), ""},
      {"the empty form with white space", xml_doc("<r / >"), ""},
      {"nothing between start and end tag", xml_doc("<r></r>"), ""},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto outcome = read_document(c.document);
    EXPECT_EQ(outcome.code, ReaderCode::ok);
    // Each document has the single element r, so there is exactly one text.
    ASSERT_EQ(outcome.texts.size(), 1u);
    EXPECT_EQ(outcome.texts[0], c.text);
  }
}

// Names keep their prefix. Comments anywhere are skipped. An element with children, or in the
// empty form, yields an empty text, which is why Root, B and D give "".
TEST(XmlReader, ReadsElementsInDocumentOrderPastEndTagsAndComments) {
  const auto outcome =
      read_document(xml_doc("<!--a--><ns1:Root xmlns:ns1=\"urn:x\"><!--b--><!--c--><A>1</A><!--d--><!--e-->"
                            "<B><C>2</C><D/></B>\n<E>3<!--f--></E></ns1:Root><!--g-->"));
  EXPECT_EQ(outcome.code, ReaderCode::ok);
  EXPECT_EQ(outcome.names, (std::vector<std::string>{"ns1:Root", "A", "B", "C", "D", "E"}));
  EXPECT_EQ(outcome.texts, (std::vector<std::string>{"", "1", "", "2", "", "3"}));
}

// A read replaces the name, the attribute fields only when the start tag has
// an attribute (the last one) and the text only when the element has no
// children; at the end of the document no element is current any more.
TEST(XmlReader, ReadKeepsWhatTheElementDoesNotReplace) {
  // The document has attributes, children and text, so each kind of replacement can be watched on
  // one XmlElement.
  ExactText text(xml_doc("<r><V a=\"1\" Versionsnummer=\"1.0.0\">x</V><P><Q>y</Q></P><W>z</W></r>"));
  XmlReader* raw = nullptr;
  // The reader is handed out through the raw pointer and then owned by XmlReaderPtr.
  ASSERT_EQ(xml_reader_open(text.c_str(), &raw), ReaderCode::ok);
  XmlReaderPtr reader(raw);
  // A single element is reused for every read, so any field a read does not replace shows through
  // from an earlier element.
  auto e = std::make_unique<XmlElement>();
  // The attribute name and value are length-counted pointers, not NUL-terminated strings; this
  // joins them as "name=value".
  auto attribute = [&] {
    return std::string(e->attribute_name, static_cast<std::size_t>(e->attribute_name_length)) + "=" +
           std::string(e->attribute_value, static_cast<std::size_t>(e->attribute_value_length));
  };
  ASSERT_EQ(xml_read_element(reader.get(), e.get()), ReaderCode::ok);  // r
  // V has two attributes, and only the last one, Versionsnummer, stays in the element.
  ASSERT_EQ(xml_read_element(reader.get(), e.get()), ReaderCode::ok);  // V
  EXPECT_EQ(attribute(), "Versionsnummer=1.0.0");
  EXPECT_STREQ(e->text, "x");
  // P has children and no attribute, so only the name changes; the attribute and the text "x" stay
  // from V.
  ASSERT_EQ(xml_read_element(reader.get(), e.get()), ReaderCode::ok);  // P: children, no attribute
  // element_name_is answers 0 on a match.
  EXPECT_EQ(element_name_is(e.get(), "P"), 0);
  EXPECT_EQ(attribute(), "Versionsnummer=1.0.0");
  EXPECT_STREQ(e->text, "x");
  ASSERT_EQ(xml_read_element(reader.get(), e.get()), ReaderCode::ok);  // Q
  ASSERT_EQ(xml_read_element(reader.get(), e.get()), ReaderCode::ok);  // W
  EXPECT_STREQ(e->text, "z");
  EXPECT_EQ(e->text_length, 1);
  // Reading past the end keeps answering ok. Each such read clears the name, so element_name_is no
  // longer matches, but the attribute fields stay.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(xml_read_element(reader.get(), e.get()), ReaderCode::ok);
    EXPECT_EQ(reader->state, ReaderState::ended);
    EXPECT_EQ(e->name, nullptr);
    EXPECT_NE(element_name_is(e.get(), "W"), 0);
    EXPECT_EQ(attribute(), "Versionsnummer=1.0.0");
  }
}

// Attribute values come back exactly as written, entities included. White space around '=' is
// accepted, and a single-quoted value may contain a double quote.
TEST(XmlReader, HandsOutAttributesUndecodedAndSaysWhenThereIsNoneLeft) {
  ExactText text(xml_doc("<r a=\"x&amp;y\" b = 'q\"' ><c/></r>"));
  XmlReader* raw = nullptr;
  ASSERT_EQ(xml_reader_open(text.c_str(), &raw), ReaderCode::ok);
  XmlReaderPtr reader(raw);
  const char* name = nullptr;
  int length = 0;
  ASSERT_EQ(xml_next_element(reader.get(), &name, &length), ReaderCode::ok);
  EXPECT_EQ(std::string(name, static_cast<std::size_t>(length)), "r");
  const char* value = nullptr;
  int value_length = 0;
  ASSERT_EQ(xml_next_attribute(reader.get(), &name, &length, &value, &value_length), ReaderCode::ok);
  EXPECT_EQ(std::string(value, static_cast<std::size_t>(value_length)), "x&amp;y");
  ASSERT_EQ(xml_next_attribute(reader.get(), &name, &length, &value, &value_length), ReaderCode::ok);
  EXPECT_EQ(std::string(name, static_cast<std::size_t>(length)), "b");
  EXPECT_EQ(std::string(value, static_cast<std::size_t>(value_length)), "q\"");
  // nothing_more marks the end of the attribute list, which moves the reader to attributes_read,
  // the only state in which it will give out the text.
  EXPECT_EQ(xml_next_attribute(reader.get(), &name, &length, &value, &value_length),
            ReaderCode::nothing_more);
  EXPECT_EQ(reader->state, ReaderState::attributes_read);
  // The buffer has kXmlTextBufferSize bytes, while the call is told the smaller kXmlTextCapacity.
  char buffer[kXmlTextBufferSize] = {};
  int text_length = -1;
  // Since r has the child c, there is no text to give. The call answers nothing_more, leaves the
  // length at -1 and still moves to between_elements.
  EXPECT_EQ(xml_element_text(reader.get(), buffer, kXmlTextCapacity, &text_length), ReaderCode::nothing_more);
  EXPECT_EQ(text_length, -1);  // children follow: nothing written
  EXPECT_EQ(reader->state, ReaderState::between_elements);
}

// An operation called in the wrong state answers 8 and changes nothing.
TEST(XmlReader, RefusesOperationsInTheWrongState) {
  ExactText text(xml_doc("<r a=\"1\">x</r>"));
  XmlReader* raw = nullptr;
  ASSERT_EQ(xml_reader_open(text.c_str(), &raw), ReaderCode::ok);
  XmlReaderPtr reader(raw);
  char buffer[kXmlTextBufferSize] = {};
  int length = 0;
  const char* name = nullptr;
  // Each call passed in here must have been refused with wrong_state.
  auto unchanged = [&](ReaderCode code) {
    const XmlReader before = *reader;
    EXPECT_EQ(code, ReaderCode::wrong_state);
    EXPECT_EQ(reader->cursor, before.cursor);
    EXPECT_EQ(reader->state, before.state);
    EXPECT_EQ(reader->depth, before.depth);
  };
  // Before the root, only xml_next_element is allowed.
  unchanged(xml_next_attribute(reader.get(), &name, &length, &name, &length));  // before the root
  unchanged(xml_element_text(reader.get(), buffer, kXmlTextCapacity, &length));
  ASSERT_EQ(xml_next_element(reader.get(), &name, &length), ReaderCode::ok);
  // After a start tag is opened, only xml_next_attribute is allowed until it answers nothing_more.
  unchanged(xml_next_element(reader.get(), &name, &length));  // inside the start tag
  unchanged(xml_element_text(reader.get(), buffer, kXmlTextCapacity, &length));
  ASSERT_EQ(xml_next_attribute(reader.get(), &name, &length, &name, &length), ReaderCode::ok);
  ASSERT_EQ(xml_next_attribute(reader.get(), &name, &length, &name, &length), ReaderCode::nothing_more);
  unchanged(xml_next_element(reader.get(), &name, &length));  // attributes read
  unchanged(xml_next_attribute(reader.get(), &name, &length, &name, &length));
  // Reading the text moves the reader between elements, where only xml_next_element is allowed
  // again.
  ASSERT_EQ(xml_element_text(reader.get(), buffer, kXmlTextCapacity, &length), ReaderCode::ok);
  unchanged(xml_next_attribute(reader.get(), &name, &length, &name, &length));  // between elements
  unchanged(xml_element_text(reader.get(), buffer, kXmlTextCapacity, &length));
  // r has no further element, so this ends the document, and every later call keeps answering
  // nothing_more.
  EXPECT_EQ(xml_next_element(reader.get(), &name, &length), ReaderCode::nothing_more);
  EXPECT_EQ(reader->state, ReaderState::ended);
  EXPECT_EQ(xml_next_element(reader.get(), &name, &length), ReaderCode::nothing_more);
}

// The certificate as a document is passed over: its text errors are not the
// reader's answer, and its text is never stored.
TEST(XmlReader, IgnoresTheTextErrorsOfBescheinigungPdf) {
  // At 3000 characters the text is far above the limit of 2046.
  const std::string long_text(3000, 'J');
  // Both the bare name and the prefixed name are passed over.
  for (const std::string& name : {std::string("Bescheinigung_PDF"), std::string("ns1:Bescheinigung_PDF")}) {
    SCOPED_TRACE(name);
    ExactText text(xml_doc("<r><" + name + ">" + long_text + "</" + name + "></r>"));
    XmlReader* raw = nullptr;
    ASSERT_EQ(xml_reader_open(text.c_str(), &raw), ReaderCode::ok);
    XmlReaderPtr reader(raw);
    auto e = std::make_unique<XmlElement>();
    ASSERT_EQ(xml_read_element(reader.get(), e.get()), ReaderCode::ok);
    // This read stops at the PDF element without any error. Its text is left empty, and the reader
    // stays in attributes_read with the cursor inside the text.
    EXPECT_EQ(xml_read_element(reader.get(), e.get()), ReaderCode::ok);
    EXPECT_EQ(e->text_length, 0);
    EXPECT_STREQ(e->text, "");
    // The cursor stays inside the text, where the buffer was full.
    EXPECT_EQ(reader->cursor[0], 'J');
    EXPECT_EQ(reader->state, ReaderState::attributes_read);
  }
  // Any other element with the same text is refused.
  EXPECT_EQ(read_document(xml_doc("<r><PDF>" + long_text + "</PDF></r>")).code, ReaderCode::text_too_long);
}

// local_name_matches answers 0 on a match. It skips the part of the name up to and including the
// first colon, then compares the rest exactly, case included.
TEST(XmlReader, LocalNameMatchesWithOrWithoutPrefix) {
  struct NameCase {
    const char* name;
    const char* expected;
    bool match;
  };
  const NameCase cases[] = {
      {"Vorlaufsatz", "Vorlaufsatz", true},
      {"ns1:Vorlaufsatz", "Vorlaufsatz", true},
      {":Vorlaufsatz", "Vorlaufsatz", true},
      {"a:b:Vorlaufsatz", "Vorlaufsatz", false},  // the local name is behind the first colon
      {"Vorlauf", "Vorlaufsatz", false},
      {"ns1:Vorlauf", "Vorlaufsatz", false},
      {"Vorlaufsatz2", "Vorlaufsatz", false},
      {"vorlaufsatz", "Vorlaufsatz", false},
      {"ns1:", "Vorlaufsatz", false},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = c.name;
    EXPECT_EQ(local_name_matches(name.data(), c.expected, static_cast<int>(name.size())) == 0, c.match);
  }
  // Only the given length counts.
  EXPECT_EQ(local_name_matches("ns1:Vorlaufsatz>", "Vorlaufsatz", 15), 0);
  // At length 14 the last 'z' is cut off, so the name does not match.
  EXPECT_NE(local_name_matches("ns1:Vorlaufsatz", "Vorlaufsatz", 14), 0);
  // Null arguments are ordered as strcmp orders strings: a null name comes before a text, and two
  // nulls are equal.
  EXPECT_EQ(local_name_matches(nullptr, nullptr, 0), 0);
  EXPECT_EQ(local_name_matches(nullptr, "A", 1), -1);
  EXPECT_EQ(local_name_matches("A", nullptr, 1), 1);
  // With length 0 there are no characters to compare, so the result is 0.
  EXPECT_EQ(local_name_matches("A", "B", 0), 0);
  // A null element also answers -1.
  EXPECT_EQ(element_name_is(nullptr, "A"), -1);
}

TEST(XmlReader, WhiteSpaceIsTheFourBytesOnly) {
  for (int c = 0; c < 256; ++c) {
    // Only tab, line feed, carriage return and space count as white space; every other byte of the
    // 256, 0x0B and 0x0C included, does not.
    const bool space = c == 0x09 || c == 0x0A || c == 0x0D || c == 0x20;
    EXPECT_EQ(is_xml_space(static_cast<unsigned char>(c)), space) << c;
  }
  // A vertical tab before a child element is text, not white space.
  EXPECT_EQ(read_document(xml_doc("<r>\x0B<a/></r>")).code, ReaderCode::syntax_error);
  EXPECT_EQ(read_document(xml_doc("<r>\t<a/></r>")).code, ReaderCode::ok);
}

TEST(XmlReader, ScanningStepsStopAtTheirMarkers) {
  int length = -1;
  const char name[] = "ns1:Name_2 rest";
  // The function returns a pointer to the first byte behind the name, and the length goes out
  // through the pointer: "ns1:Name_2" is 10 bytes, and the colon belongs to the name.
  EXPECT_EQ(scan_xml_name(name, &length), name + 10);
  EXPECT_EQ(length, 10);
  // Each of these markers, the terminating NUL included, ends a name; "ab" followed by the marker
  // gives a pointer at offset 2.
  for (const char* stop : {" ", "\t", "\"", "'", "/", "<", "=", ">", "?", ""}) {
    const std::string text = std::string("ab") + stop + (*stop != '\0' ? "c" : "");
    EXPECT_EQ(scan_xml_name(text.c_str(), &length), text.c_str() + 2) << stop;
  }
  const char spaced[] = " \t\r\n<!--x--> <!----><a";
  // skip_xml_space stops at the '<' behind the four white-space bytes.
  EXPECT_EQ(skip_xml_space(spaced), spaced + 4);
  // The first four bytes of white space, "<!--x-->" (8 bytes), one space and "<!---->" (7 bytes)
  // add up to 20, which is where "<a" starts.
  EXPECT_EQ(skip_space_and_comments(spaced), spaced + 20);
  // "-- >" does not close the comment, so the text ends inside it and the result is null.
  EXPECT_EQ(skip_space_and_comments(" <!-- never closed -- >"), nullptr);
}

}  // namespace
}  // namespace tvr::xml

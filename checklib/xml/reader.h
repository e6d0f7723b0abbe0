// The XML reader of the A1 and RV-BEA messages: a small pull reader that works
// in place on the NUL-terminated document text and hands out one element at a
// time (its name, its last attribute and its decoded text).
//
// It accepts the subset of XML these messages use: the XML declaration, nested
// elements, attributes, element text with the five named entities, and
// comments. Everything else (DOCTYPE, CDATA sections, processing instructions,
// numeric character references, text between elements) is a syntax error, so
// there is nothing to expand and nothing to fetch.
//
// Bounded by construction, whatever bytes the document holds:
// - every scan stops at the text's NUL; nothing is read past it and nothing
//   is written into it;
// - no recursion; at most kMaxOpenElements open elements (the next level
//   answers nested_too_deep before anything is stored);
// - element text goes into the caller's buffer of kXmlTextBufferSize bytes,
//   at most kMaxXmlTextChars characters (text_too_long beyond, the cursor left
//   inside the text);
// - each byte is looked at a bounded number of times, so reading is linear in
//   the text; names and attribute values are pointers into the text;
// - the reader itself is the only allocation.
// Lengths are 32-bit: the documents are below 2^31 bytes.
//
// Typical use:
//
//   XmlReader* raw = nullptr;
//   if (xml_reader_open(text, &raw) != ReaderCode::ok) return fail;
//   XmlReaderPtr reader(raw);
//   XmlElement element;                        // zero-filled, capacity 2047
//   while (xml_read_element(reader.get(), &element) == ReaderCode::ok &&
//          reader->state != ReaderState::ended) {
//     if (element_name_is(&element, "Vorlaufsatz") == 0) ...
//   }
#ifndef TVR_XML_READER_H
#define TVR_XML_READER_H

#include <memory>

namespace tvr::xml {

// What a reader operation answers.
enum class ReaderCode : int {
  ok = 0,
  no_memory = 1,                      // the reader could not be allocated
  byte_order_mark = 2,                // the text begins with the UTF-8 byte-order mark EF BB BF
  unsupported_version = 3,            // the declaration's version is not "1.0"
  unsupported_encoding = 4,           // the declaration's encoding is none of the accepted names
  unknown_declaration_attribute = 5,  // a declaration attribute other than version, encoding, standalone
  syntax_error = 6,                   // the text is not XML of the accepted subset, or ends early
  nothing_more = 7,        // no further attribute; child elements instead of text; the document has ended
  wrong_state = 8,         // the operation does not fit the reader's state; nothing changed
  text_too_long = 9,       // the element's text has more characters than the buffer holds
  nested_too_deep = 10,    // a start tag would open a sixteenth level
  not_latin1_letter = 11,  // UTF-8 document: a byte of 0x80 or above other than the seven German letters
};

// Where the reader stands.
enum class ReaderState : int {
  before_root = 0,       // nothing read yet
  in_start_tag = 1,      // a start tag's name is read; its attributes may follow
  attributes_read = 2,   // the start tag's attributes are read; its text or children follow
  between_elements = 3,  // an element's text and end tag, or its children's start, are reached
  ended = 4,             // the root element has ended
};

inline constexpr int kMaxOpenElements = 15;      // open elements at most; the sixteenth level is refused
inline constexpr int kXmlTextBufferSize = 2048;  // the element text buffer of every caller
inline constexpr int kXmlTextCapacity = 2047;  // the capacity every caller passes: 2046 characters and a NUL
inline constexpr int kMaxXmlTextChars = kXmlTextCapacity - 1;

// A name in the text: a pointer to its first character and its length.
struct XmlName {
  const char* text;
  int length;
};

struct XmlReader {
  bool utf8 = false;             // the declaration named the encoding UTF-8
  const char* cursor = nullptr;  // where reading continues, inside the text
  ReaderState state = ReaderState::before_root;
  int depth = -1;  // index of the innermost open element; -1 before the root and after it
  XmlName open_names[kMaxOpenElements] = {};  // outermost first
};

// Frees a reader from xml_reader_open; null is ignored.
void xml_reader_free(XmlReader* reader) noexcept;
struct XmlReaderDeleter {
  void operator()(XmlReader* reader) const noexcept { xml_reader_free(reader); }
};
using XmlReaderPtr = std::unique_ptr<XmlReader, XmlReaderDeleter>;

// One element as xml_read_element leaves it. A read that finds a start tag
// replaces the name; it replaces the attribute fields only when the start tag
// has an attribute (the last one wins) and the text fields only when the
// element has no child elements. A read that meets the end of the document
// clears the name (no name test matches it any more) and keeps the rest: the
// attribute that gives a record its version stays.
struct XmlElement {
  const char* name = nullptr;  // as written, prefix included
  int name_length = 0;
  const char* attribute_name = nullptr;
  int attribute_name_length = 0;
  const char* attribute_value = nullptr;  // without quotes, entities not decoded
  int attribute_value_length = 0;
  char text[kXmlTextBufferSize] = {};  // decoded, NUL-terminated
  int text_length = 0;
  int text_capacity = kXmlTextCapacity;
};

// One attribute as scan_xml_attribute hands it out.
struct XmlAttribute {
  const char* name = nullptr;
  int name_length = 0;
  const char* value = nullptr;  // without quotes, entities not decoded
  int value_length = 0;
};

// Checks the declaration at the text's first byte and creates the reader, its
// cursor at the first markup behind the declaration. Accepted: version "1.0",
// encoding "UTF-8" (UTF-8 mode) or ISO-8859-1, -2, -3, -4, -9, -10, -13, -14,
// -15, -16 in any case (the last one named counts), standalone with any value;
// each optional, in any order, repeats allowed. *out is written only on ok.
ReaderCode xml_reader_open(const char* text, XmlReader** out) noexcept;

// Moves to the next start tag, consuming the end tags before it; hands out its
// name. nothing_more when the root's end tag is reached (the document ends,
// state ended) and for every call after that.
ReaderCode xml_next_element(XmlReader* reader, const char** name, int* length) noexcept;
// The next attribute of the current start tag; nothing_more when there is none.
ReaderCode xml_next_attribute(XmlReader* reader, const char** name, int* name_length, const char** value,
                              int* value_length) noexcept;
// The current element's text (decoded into buffer, which holds capacity bytes:
// at most capacity - 1 characters and a NUL) and its end tag; nothing_more,
// with nothing written, when child elements follow instead of text.
ReaderCode xml_element_text(XmlReader* reader, char* buffer, int capacity, int* length) noexcept;
// The three above in a row into the element. ok also when the document has
// ended (the reader's state then says so) and for the text errors of a
// Bescheinigung_PDF element, which is never stored (its text is left empty).
ReaderCode xml_read_element(XmlReader* reader, XmlElement* element) noexcept;

// ---- the scanning steps ---------------------------------------------------------
// TAB, LF, CR and blank; no other byte.
bool is_xml_space(unsigned char c) noexcept;
inline bool is_xml_space(char c) noexcept { return is_xml_space(static_cast<unsigned char>(c)); }
const char* skip_xml_space(const char* p) noexcept;
// Skips white space and comments ("<!--" to the next "-->") in any order and
// number; null when a comment has no end.
const char* skip_space_and_comments(const char* p) noexcept;
// The name at p: it runs up to the first white space, double quote,
// apostrophe, "/", "<", "=", ">", "?" or the end of the text. Returns the
// position behind it; *length is 0 when there is no name.
const char* scan_xml_name(const char* p, int* length) noexcept;
// One attribute at *cursor (after optional white space): nothing_more at ">"
// or "/" (the cursor moved there), syntax_error for anything but
// name = "value" or name = 'value' with only the five named entities inside;
// on ok the cursor stands behind the closing quote.
ReaderCode scan_xml_attribute(const char** cursor, XmlAttribute* attribute) noexcept;

// 0 when the element name (length characters at name) has the local name
// expected: the part behind its first ":", or the whole name; case counts,
// prefixes are not resolved. A null name matches only a null expected name
// (0 both null, -1 only the name); a null expected name with a name gives 1;
// a length of 0 gives 0; a different name gives 1.
int local_name_matches(const char* name, const char* expected, int length) noexcept;
// 0 when the element's name has the local name expected, else -1.
int element_name_is(const XmlElement* element, const char* expected) noexcept;
// The element carries the name `expected` (element_name_is gives 0): the test
// the builders make of the element read last.
inline bool element_named(const XmlElement& element, const char* expected) noexcept {
  return element_name_is(&element, expected) == 0;
}

}  // namespace tvr::xml

#endif

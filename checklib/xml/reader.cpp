#include "xml/reader.h"

#include <cstring>

#include "core/text.h"
#include "xml/allocation.h"

namespace tvr::xml {
namespace {

// ---- character classes ------------------------------------------------------------
// Tables of 256 entries built when the library is compiled; the scans look
// every byte up once.
struct ByteClass {
  bool in[256];
};

constexpr ByteClass space_class() noexcept {
  ByteClass t{};
  t.in[0x09] = t.in[0x0A] = t.in[0x0D] = t.in[0x20] = true;  // TAB, LF, CR, blank
  return t;
}
// What ends a name: white space, the text's NUL and the markup characters.
constexpr ByteClass name_end_class() noexcept {
  ByteClass t = space_class();
  t.in[0] = true;
  for (const char* c = "\"'/<=>?"; *c != '\0'; ++c) t.in[static_cast<unsigned char>(*c)] = true;
  return t;
}
inline constexpr ByteClass kSpace = space_class();
inline constexpr ByteClass kEndsName = name_end_class();

unsigned char byte_at(const char* p) noexcept { return static_cast<unsigned char>(*p); }

// The text at p begins with the literal. Compares byte by byte and stops at
// the first difference, so it never reads past the text's NUL.
template <int N>
bool starts_with(const char* p, const char (&literal)[N]) noexcept {
  for (int i = 0; i < N - 1; ++i) {
    if (p[i] != literal[i]) return false;
  }
  return true;
}

// The position behind the "-->" that ends a comment whose body starts at p;
// null when the text ends first.
const char* comment_end(const char* p) noexcept {
  for (; *p != '\0'; ++p) {
    if (p[0] == '-' && p[1] == '-' && p[2] == '>') return p + 3;
  }
  return nullptr;
}

// The five named entities: the characters behind "&" and the character each
// stands for.
struct Entity {
  const char* name;  // with the closing ";"
  int length;
  char decoded;
};
constexpr Entity kEntities[] = {
    {"lt;", 3, '<'}, {"gt;", 3, '>'}, {"amp;", 4, '&'}, {"apos;", 5, '\''}, {"quot;", 5, '"'},
};

// The entity behind an "&" (p stands behind it): null when it is none of the five.
const Entity* named_entity(const char* p) noexcept {
  for (const Entity& e : kEntities) {
    int i = 0;
    while (i < e.length && p[i] == e.name[i]) ++i;
    if (i == e.length) return &e;
  }
  return nullptr;
}

// The ISO 8859-1 letter of a UTF-8 pair C3 xx, 0 for every other second byte:
// Ä Ö Ü ß ä ö ü, the letters of German names and places.
char latin1_letter_after_c3(unsigned char second) noexcept {
  switch (second) {
    case 0x84:
      return static_cast<char>(0xC4);
    case 0x96:
      return static_cast<char>(0xD6);
    case 0x9C:
      return static_cast<char>(0xDC);
    case 0x9F:
      return static_cast<char>(0xDF);
    case 0xA4:
      return static_cast<char>(0xE4);
    case 0xB6:
      return static_cast<char>(0xF6);
    case 0xBC:
      return static_cast<char>(0xFC);
    default:
      return 0;
  }
}

int span_length(const char* from, const char* to) noexcept { return static_cast<int>(to - from); }

bool same_text_nocase(const char* text, int length, const char* name) noexcept {
  const int n = static_cast<int>(std::strlen(name));
  if (length != n) return false;
  for (int i = 0; i < n; ++i) {
    if (ascii_lower(static_cast<unsigned char>(text[i])) != ascii_lower(static_cast<unsigned char>(name[i])))
      return false;
  }
  return true;
}

bool equal_exact(const char* text, int length, const char* name) noexcept {
  return length == static_cast<int>(std::strlen(name)) &&
         std::memcmp(text, name, static_cast<std::size_t>(length)) == 0;
}

// The encodings a declaration may name: UTF-8 and the ISO 8859 parts whose
// texts are passed on byte for byte.
constexpr const char* kByteEncodings[] = {"ISO-8859-1",  "ISO-8859-2",  "ISO-8859-3",  "ISO-8859-4",
                                          "ISO-8859-9",  "ISO-8859-10", "ISO-8859-13", "ISO-8859-14",
                                          "ISO-8859-15", "ISO-8859-16"};

// The reader stays where an error was found.
ReaderCode fail_at(XmlReader* reader, const char* where, ReaderCode code) noexcept {
  reader->cursor = where;
  return code;
}

bool is_innermost(const XmlReader* reader, const char* name, int length) noexcept {
  if (reader->depth < 0) return false;
  const XmlName& open = reader->open_names[reader->depth];
  return open.length == length && std::memcmp(open.text, name, static_cast<std::size_t>(length)) == 0;
}

// At "</": the end tag of the innermost open element, up to behind its ">".
// Null when it is not that element's end tag.
const char* scan_end_tag(const XmlReader* reader, const char* p) noexcept {
  int length = 0;
  const char* q = scan_xml_name(p + 2, &length);
  if (length == 0 || !is_innermost(reader, p + 2, length)) return nullptr;
  q = skip_xml_space(q);
  return *q == '>' ? q + 1 : nullptr;
}

// Behind an element's end (its end tag or its empty form): closes it and
// skips the white space and comments after it. Closing the root leaves
// depth -1, and only white space and comments may follow it.
ReaderCode close_element(XmlReader* reader, const char* behind) noexcept {
  const char* next = skip_space_and_comments(behind);
  if (next == nullptr) return fail_at(reader, behind, ReaderCode::syntax_error);
  if (reader->depth == 0 && *next != '\0') return fail_at(reader, next, ReaderCode::syntax_error);
  --reader->depth;
  reader->cursor = next;
  reader->state = ReaderState::between_elements;
  return ReaderCode::ok;
}

}  // namespace

bool is_xml_space(unsigned char c) noexcept { return kSpace.in[c]; }

const char* skip_xml_space(const char* p) noexcept {
  while (kSpace.in[byte_at(p)]) ++p;
  return p;
}

const char* skip_space_and_comments(const char* p) noexcept {
  for (;;) {
    p = skip_xml_space(p);
    if (!starts_with(p, "<!--")) return p;
    p = comment_end(p + 4);
    if (p == nullptr) return nullptr;
  }
}

const char* scan_xml_name(const char* p, int* length) noexcept {
  const char* end = p;
  while (!kEndsName.in[byte_at(end)]) ++end;
  *length = span_length(p, end);
  return end;
}

ReaderCode scan_xml_attribute(const char** cursor, XmlAttribute* attribute) noexcept {
  const char* p = skip_xml_space(*cursor);
  if (*p == '>' || *p == '/') {
    *cursor = p;
    return ReaderCode::nothing_more;
  }
  int name_length = 0;
  const char* q = scan_xml_name(p, &name_length);
  if (name_length == 0) return ReaderCode::syntax_error;
  q = skip_xml_space(q);
  if (*q != '=') return ReaderCode::syntax_error;
  q = skip_xml_space(q + 1);
  const char quote = *q;
  if (quote != '"' && quote != '\'') return ReaderCode::syntax_error;
  const char* value = q + 1;
  const char* end = value;
  for (; *end != quote; ++end) {
    const char c = *end;
    if (c == '\0' || c == '<' || c == '>') return ReaderCode::syntax_error;
    if (c == '&') {
      const Entity* entity = named_entity(end + 1);
      if (entity == nullptr) return ReaderCode::syntax_error;
      end += entity->length;  // onto the ";"
    }
  }
  attribute->name = p;
  attribute->name_length = name_length;
  attribute->value = value;
  attribute->value_length = span_length(value, end);
  *cursor = end + 1;
  return ReaderCode::ok;
}

ReaderCode xml_reader_open(const char* text, XmlReader** out) noexcept {
  if (out == nullptr) return ReaderCode::wrong_state;
  if (text == nullptr) return ReaderCode::syntax_error;
  if (starts_with(text, "\xEF\xBB\xBF")) return ReaderCode::byte_order_mark;
  // The declaration stands at the very first byte.
  if (!starts_with(text, "<?xml") || !is_xml_space(text[5])) return ReaderCode::syntax_error;
  const char* p = text + 6;
  bool utf8 = false;
  for (;;) {
    p = skip_xml_space(p);
    if (*p == '?') break;
    if (*p == '\0') return ReaderCode::syntax_error;
    XmlAttribute a;
    const ReaderCode code = scan_xml_attribute(&p, &a);
    if (code != ReaderCode::ok) return code;
    if (equal_exact(a.name, a.name_length, "version")) {
      if (!equal_exact(a.value, a.value_length, "1.0")) return ReaderCode::unsupported_version;
    } else if (equal_exact(a.name, a.name_length, "encoding")) {
      if (same_text_nocase(a.value, a.value_length, "UTF-8")) {
        utf8 = true;
      } else {
        bool known = false;
        for (const char* name : kByteEncodings)
          known = known || same_text_nocase(a.value, a.value_length, name);
        if (!known) return ReaderCode::unsupported_encoding;
        utf8 = false;
      }
    } else if (!equal_exact(a.name, a.name_length, "standalone")) {
      return ReaderCode::unknown_declaration_attribute;
    }
  }
  if (p[1] != '>') return ReaderCode::syntax_error;
  p = skip_space_and_comments(p + 2);
  if (p == nullptr) return ReaderCode::syntax_error;
  auto* reader = allocate_object<XmlReader>();
  if (reader == nullptr) return ReaderCode::no_memory;
  reader->utf8 = utf8;
  reader->cursor = p;
  *out = reader;
  return ReaderCode::ok;
}

void xml_reader_free(XmlReader* reader) noexcept { free_object(reader); }

ReaderCode xml_next_element(XmlReader* reader, const char** name, int* length) noexcept {
  if (reader == nullptr) return ReaderCode::wrong_state;
  if (reader->state == ReaderState::ended) return ReaderCode::nothing_more;
  if (reader->state != ReaderState::before_root && reader->state != ReaderState::between_elements)
    return ReaderCode::wrong_state;
  // The root was closed by its own text or empty form: the document has ended.
  if (reader->state == ReaderState::between_elements && reader->depth < 0) {
    reader->state = ReaderState::ended;
    return ReaderCode::nothing_more;
  }
  const char* p = reader->cursor;
  if (*p != '<') return fail_at(reader, p, ReaderCode::syntax_error);
  // End tags before the next start tag, innermost first.
  while (p[1] == '/') {
    const char* behind = scan_end_tag(reader, p);
    if (behind == nullptr) return fail_at(reader, p, ReaderCode::syntax_error);
    const bool root = reader->depth == 0;
    const ReaderCode code = close_element(reader, behind);
    if (code != ReaderCode::ok) return code;
    if (root) {
      reader->state = ReaderState::ended;
      return ReaderCode::nothing_more;
    }
    p = reader->cursor;
    if (*p != '<') return fail_at(reader, p, ReaderCode::syntax_error);  // text between elements
  }
  // A start tag. "<!" that opens no comment (DOCTYPE, CDATA) and "<?" (a
  // processing instruction) are not supported.
  const char first = p[1];
  if (is_xml_space(first) || first == '!' || first == '?')
    return fail_at(reader, p, ReaderCode::syntax_error);
  if (reader->depth + 1 >= kMaxOpenElements) return fail_at(reader, p, ReaderCode::nested_too_deep);
  int name_length = 0;
  const char* behind = scan_xml_name(p + 1, &name_length);
  if (name_length == 0) return fail_at(reader, p, ReaderCode::syntax_error);
  behind = skip_xml_space(behind);
  if (*behind == '\0') return fail_at(reader, behind, ReaderCode::syntax_error);  // the text ends in the tag
  ++reader->depth;
  reader->open_names[reader->depth] = XmlName{p + 1, name_length};
  if (name != nullptr) *name = p + 1;
  if (length != nullptr) *length = name_length;
  reader->cursor = behind;
  reader->state = ReaderState::in_start_tag;
  return ReaderCode::ok;
}

ReaderCode xml_next_attribute(XmlReader* reader, const char** name, int* name_length, const char** value,
                              int* value_length) noexcept {
  if (reader == nullptr || reader->state != ReaderState::in_start_tag) return ReaderCode::wrong_state;
  XmlAttribute a;
  const char* p = reader->cursor;
  const ReaderCode code = scan_xml_attribute(&p, &a);
  reader->cursor = p;
  if (code == ReaderCode::nothing_more) reader->state = ReaderState::attributes_read;
  if (code != ReaderCode::ok) return code;
  if (name != nullptr) *name = a.name;
  if (name_length != nullptr) *name_length = a.name_length;
  if (value != nullptr) *value = a.value;
  if (value_length != nullptr) *value_length = a.value_length;
  return ReaderCode::ok;
}

ReaderCode xml_element_text(XmlReader* reader, char* buffer, int capacity, int* length) noexcept {
  if (reader == nullptr || reader->state != ReaderState::attributes_read) return ReaderCode::wrong_state;
  if (buffer == nullptr || capacity < 1) return ReaderCode::wrong_state;
  const char* p = reader->cursor;
  if (*p == '/') {  // the empty form "<name/>": an empty text
    const char* end = skip_xml_space(p + 1);
    if (*end != '>') return fail_at(reader, end, ReaderCode::syntax_error);
    buffer[0] = '\0';
    if (length != nullptr) *length = 0;
    return close_element(reader, end + 1);
  }
  if (*p != '>') return fail_at(reader, p, ReaderCode::syntax_error);
  const char* ahead = skip_space_and_comments(p + 1);
  if (ahead == nullptr) return fail_at(reader, p, ReaderCode::syntax_error);
  if (ahead[0] == '<' && ahead[1] != '/') {  // child elements, no text
    reader->cursor = ahead;
    reader->state = ReaderState::between_elements;
    return ReaderCode::nothing_more;
  }
  // The text from directly behind ">", leading white space kept. Comments are
  // skipped wherever they stand, also right behind the last character the
  // buffer holds.
  const int limit = capacity - 1;
  int stored = 0;
  ReaderCode code = ReaderCode::ok;
  for (p = p + 1;;) {
    const unsigned char c = byte_at(p);
    if (c == '\0') {
      code = ReaderCode::syntax_error;
      break;
    }
    if (c == '<') {
      if (p[1] == '/') break;
      if (!starts_with(p, "<!--")) {
        code = ReaderCode::syntax_error;
        break;
      }
      const char* behind = comment_end(p + 4);
      if (behind == nullptr) {
        code = ReaderCode::syntax_error;
        break;
      }
      p = behind;
      continue;
    }
    if (stored == limit) {
      code = ReaderCode::text_too_long;
      break;
    }
    if (c == '>') {
      code = ReaderCode::syntax_error;
      break;
    }
    if (c == '&') {
      const Entity* entity = named_entity(p + 1);
      if (entity == nullptr) {
        code = ReaderCode::syntax_error;
        break;
      }
      buffer[stored++] = entity->decoded;
      p += 1 + entity->length;
      continue;
    }
    if (reader->utf8 && c >= 0x80) {
      const unsigned char second = byte_at(p + (c == 0xC3 ? 1 : 0));
      if (c == 0xC3 && second == '\0') {
        code = ReaderCode::syntax_error;
        break;
      }
      const char letter = c == 0xC3 ? latin1_letter_after_c3(second) : '\0';
      if (letter == '\0') {
        code = ReaderCode::not_latin1_letter;
        break;
      }
      buffer[stored++] = letter;
      p += 2;
      continue;
    }
    buffer[stored++] = static_cast<char>(c);
    ++p;
  }
  buffer[stored] = '\0';
  if (code != ReaderCode::ok) return fail_at(reader, p, code);
  if (length != nullptr) *length = stored;
  const char* behind = scan_end_tag(reader, p);
  if (behind == nullptr) return fail_at(reader, p, ReaderCode::syntax_error);
  return close_element(reader, behind);
}

ReaderCode xml_read_element(XmlReader* reader, XmlElement* element) noexcept {
  if (reader == nullptr || element == nullptr) return ReaderCode::wrong_state;
  const char* name = nullptr;
  int name_length = 0;
  ReaderCode code = xml_next_element(reader, &name, &name_length);
  if (reader->state == ReaderState::ended) {
    // No element is current any more: loops over elements end here, and an
    // element required next counts as missing. The attributes stay.
    element->name = nullptr;
    element->name_length = 0;
    return ReaderCode::ok;
  }
  if (code != ReaderCode::ok) return code;
  element->name = name;
  element->name_length = name_length;
  XmlAttribute a;
  while ((code = xml_next_attribute(reader, &a.name, &a.name_length, &a.value, &a.value_length)) ==
         ReaderCode::ok) {
    element->attribute_name = a.name;
    element->attribute_name_length = a.name_length;
    element->attribute_value = a.value;
    element->attribute_value_length = a.value_length;
  }
  if (code != ReaderCode::nothing_more) return code;
  int capacity = element->text_capacity;
  if (capacity < 1 || capacity > kXmlTextBufferSize) capacity = kXmlTextCapacity;
  int text_length = 0;
  code = xml_element_text(reader, element->text, capacity, &text_length);
  if (code == ReaderCode::ok) element->text_length = text_length;
  if (code == ReaderCode::ok || code == ReaderCode::nothing_more) return ReaderCode::ok;
  // The certificate as a document: far longer than any text buffer, never
  // stored. The message recognition moves the cursor past it.
  if (element_name_is(element, "Bescheinigung_PDF") == 0) {
    element->text[0] = '\0';
    element->text_length = 0;
    return ReaderCode::ok;
  }
  return code;
}

int local_name_matches(const char* name, const char* expected, int length) noexcept {
  if (name == nullptr) return expected == nullptr ? 0 : -1;
  if (expected == nullptr) return 1;
  if (length <= 0) return 0;
  const char* local = name;
  if (const void* colon = std::memchr(name, ':', static_cast<std::size_t>(length))) {
    local = static_cast<const char*>(colon) + 1;
  }
  return equal_exact(local, span_length(local, name + length), expected) ? 0 : 1;
}

int element_name_is(const XmlElement* element, const char* expected) noexcept {
  if (element == nullptr) return -1;
  return local_name_matches(element->name, expected, element->name_length) == 0 ? 0 : -1;
}

}  // namespace tvr::xml

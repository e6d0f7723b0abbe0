// Test kit of the XML suites: documents as the file reader hands them over,
// read element by element, and readers placed behind a given start tag.
#ifndef TVR_TESTS_XML_KIT_H
#define TVR_TESTS_XML_KIT_H

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "xml/reader.h"

namespace tvr::xml::testkit {

// Exactly the document's bytes and one NUL, on the heap: a read one byte past
// the NUL is a read past the allocation, which the address sanitizer reports.
class ExactText {
 public:
  explicit ExactText(std::string_view text) : bytes_(new char[text.size() + 1]) {
    std::memcpy(bytes_.get(), text.data(), text.size());
    bytes_[text.size()] = '\0';
  }
  // prefix, count copies of fill, suffix: a huge document built in place.
  ExactText(std::string_view prefix, std::size_t count, char fill, std::string_view suffix)
      : bytes_(new char[prefix.size() + count + suffix.size() + 1]) {
    char* p = bytes_.get();
    std::memcpy(p, prefix.data(), prefix.size());
    std::memset(p + prefix.size(), fill, count);
    std::memcpy(p + prefix.size() + count, suffix.data(), suffix.size());
    p[prefix.size() + count + suffix.size()] = '\0';
  }
  const char* c_str() const { return bytes_.get(); }

 private:
  std::unique_ptr<char[]> bytes_;
};

// A document: the declaration with the encoding, then the body.
inline std::string xml_doc(std::string_view body, std::string_view encoding = "ISO-8859-1") {
  std::string doc = "<?xml version=\"1.0\" encoding=\"";
  doc.append(encoding).append("\"?>\n").append(body);
  return doc;
}

// What reading a whole document gave: the first code other than ok (ok when
// the document ended), and the elements read up to there.
struct ReadOutcome {
  ReaderCode code = ReaderCode::ok;
  std::vector<std::string> names;
  std::vector<std::string> texts;  // the text each element holds after its read
};

inline ReadOutcome read_document(const ExactText& text) {
  ReadOutcome outcome;
  XmlReader* raw = nullptr;
  outcome.code = xml_reader_open(text.c_str(), &raw);
  if (outcome.code != ReaderCode::ok) return outcome;
  XmlReaderPtr reader(raw);
  auto element = std::make_unique<XmlElement>();
  for (;;) {
    outcome.code = xml_read_element(reader.get(), element.get());
    if (outcome.code != ReaderCode::ok || reader->state == ReaderState::ended) break;
    // The text fields are not replaced for an element with children.
    outcome.names.emplace_back(element->name, static_cast<std::size_t>(element->name_length));
    outcome.texts.emplace_back(element->text, static_cast<std::size_t>(element->text_length));
    element->text_length = 0;
    element->text[0] = '\0';
    if (reader->state != ReaderState::between_elements) break;  // a Bescheinigung_PDF passed over
  }
  return outcome;
}

inline ReadOutcome read_document(std::string_view document) { return read_document(ExactText(document)); }

// An open reader over a document, standing behind the start tag of the first
// element named `name` (the way the message recognition hands over to a
// builder); the document stays alive with it.
class ReaderAt {
 public:
  ReaderAt(std::string_view document, const char* name) : text_(document) {
    XmlReader* raw = nullptr;
    if (xml_reader_open(text_.c_str(), &raw) != ReaderCode::ok) return;
    reader_.reset(raw);
    auto element = std::make_unique<XmlElement>();
    while (xml_read_element(reader_.get(), element.get()) == ReaderCode::ok &&
           reader_->state != ReaderState::ended) {
      if (element_name_is(element.get(), name) == 0) {
        found_ = true;
        return;
      }
    }
  }
  bool found() const { return found_; }
  XmlReader* get() const { return reader_.get(); }

 private:
  ExactText text_;
  XmlReaderPtr reader_;
  bool found_ = false;
};

}  // namespace tvr::xml::testkit

#endif

// What the suites of the A1 applications in XML share: the records an
// Antraege message gave, and documents cut or changed at a marker.
#ifndef TVR_TESTS_XML_APPLICATION_TEST_KIT_H
#define TVR_TESTS_XML_APPLICATION_TEST_KIT_H

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "xml/application_xml.h"
#include "xml/message_kit.h"

namespace tvr::xml::testkit {

// The message holding the application, parsed: one record when it is built,
// none and the builder's message when it is refused.
inline Parsed parse_application(std::string_view application) { return parse(antraege_message(application)); }

// The text up to and with the first `marker`, then markup that is no
// element: the element behind the marker cannot be read.
inline std::string cut_after(const std::string& text, std::string_view marker) {
  const std::size_t at = text.find(marker);
  EXPECT_NE(at, std::string::npos) << "no " << marker;
  return at == std::string::npos ? text : text.substr(0, at + marker.size()) + "<>";
}

// The first occurrence of `from` replaced by `to`.
inline std::string replaced_first(std::string text, std::string_view from, std::string_view to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << "no " << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The first element named `name` (its start tag and the end tag behind it)
// renamed to Unbekannt: an element where another one belongs.
inline std::string renamed(const std::string& text, std::string_view name) {
  const std::string start = "<" + std::string(name) + ">";
  const std::string end = "</" + std::string(name) + ">";
  std::string out = text;
  const std::size_t at = out.find(start);
  EXPECT_NE(at, std::string::npos) << "no " << start;
  if (at == std::string::npos) return out;
  out.replace(at, start.size(), "<Unbekannt>");
  const std::size_t close = out.find(end, at);
  if (close != std::string::npos) out.replace(close, end.size(), "</Unbekannt>");
  return out;
}

// The first `marker` followed by `inserted`.
inline std::string inserted_after(const std::string& text, std::string_view marker, std::string_view inserted) {
  return replaced_first(text, marker, std::string(marker) + std::string(inserted));
}

// The one record the application gives (empty, and the test failed, when it
// is refused).
inline std::string built_record(const std::string& application) {
  const Parsed parsed = parse_application(application);
  EXPECT_TRUE(parsed.ok) << parsed.message;
  EXPECT_TRUE(parsed.nul_behind_every_record);
  return parsed.records.size() == 1 ? parsed.records.front() : std::string();
}

// One change to a valid application and the bytes it gives at an offset.
struct EditCase {
  const char* what;
  std::string application;
  int offset;
  std::string bytes;
};

inline void expect_edits(const std::vector<EditCase>& cases) {
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string record = built_record(c.application);
    ASSERT_GE(record.size(), static_cast<std::size_t>(c.offset) + c.bytes.size());
    EXPECT_EQ(record.substr(static_cast<std::size_t>(c.offset), c.bytes.size()), c.bytes);
  }
}

// A document and the builder's message it must give.
struct MessageCase {
  const char* message;
  std::string application;
};

inline void expect_messages(const std::vector<MessageCase>& cases) {
  for (const MessageCase& c : cases) {
    SCOPED_TRACE(c.message);
    const Parsed parsed = parse_application(c.application);
    EXPECT_FALSE(parsed.ok);
    EXPECT_EQ(parsed.message, c.message);
  }
}

}  // namespace tvr::xml::testkit

#endif

// Test kit of the RV-BEA record builders: one data element and what it
// gives, the bytes at an offset of its record or its refusal with the
// builder's message, run as a table through the message recognition.
#ifndef TVR_TESTS_XML_RVBEA_BUILD_CASES_H
#define TVR_TESTS_XML_RVBEA_BUILD_CASES_H

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "xml/message_kit.h"

namespace tvr::xml::testkit {

// One certificate, registration or request and what it gives: the bytes
// expected at an offset of its record, or the refusal (nullopt) with the
// builder's message.
struct BuildCase {
  const char* what;
  std::string document;
  int offset;
  std::optional<std::string> bytes;
  std::string message;
};

inline std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
inline std::string not_evaluable(const char* name) {
  return std::string("Das Element '") + name + "' konnte nicht ausgewertet werden.";
}
inline std::string not_found(const char* names) {
  return std::string("Das Element ") + names + " konnte nicht gefunden werden.";
}

inline void run_build_cases(const std::vector<BuildCase>& cases) {
  for (const BuildCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Parsed parsed = parse(c.document);
    ASSERT_EQ(parsed.ok, c.bytes.has_value());
    EXPECT_EQ(parsed.message, c.message);
    if (!parsed.ok) continue;
    ASSERT_EQ(parsed.records.size(), 1U);
    EXPECT_EQ(parsed.records[0].substr(static_cast<std::size_t>(c.offset), c.bytes->size()), *c.bytes);
  }
}

}  // namespace tvr::xml::testkit

#endif

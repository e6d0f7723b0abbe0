/*
 * Supports the SOKA-BAU suites. It finds a report's check by searching the expanded export table
 * by name, stamps records with the local date at ED's offset 38, and turns three-digit suffixes
 * into full codes. Each body case runs on a new handle dated 15 June 2019, so no case sees
 * another's group context.
 */
#include "audit/sokabau/sokabau_cases.h"

#include <gtest/gtest.h>

#include <ctime>

namespace tvr::testkit {

HandleRecordCheckFn sokabau_export(const std::string& name) {
  for (const SokabauExport& e : kSokabauExports)
    if (name == e.name) return e.fn;
  return nullptr;
}

Rec dated_today(Rec report) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char ed[9];
  // strftime writes eight digits plus the terminating null, which fills the nine-byte buffer
  // exactly.
  std::strftime(ed, sizeof ed, "%Y%m%d", &local);
  return report.put(38, ed);
}

Codes report_codes(const std::string& name, const Codes& digits) {
  Codes codes;
  // "SIMEL" and "090" give "SIME090".
  for (const std::string& d : digits) codes.push_back(name.substr(0, 4) + d);
  return codes;
}

Codes report_codes(const std::string& name, std::initializer_list<const char*> digits) {
  return report_codes(name, Codes(digits.begin(), digits.end()));
}

void expect_bodies(HandleRecordCheckFn fn, const std::vector<BodyCase>& cases, int flags) {
  for (const BodyCase& c : cases) {
    SCOPED_TRACE(c.what);
    HandlePtr handle = make_handle(1, flags, kSokabauDate);
    EXPECT_EQ(run_on_handle(fn, c.rec, handle.get()).codes, c.codes);
  }
}

}  // namespace tvr::testkit

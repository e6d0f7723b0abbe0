#include "support/case_table.h"

#include <gtest/gtest.h>

namespace tvr::testkit {

void expect_codes(const std::vector<Case>& cases, const CaseRunner& run, std::initializer_list<const char*> filter) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Codes codes = run(c);
    if (filter.size() == 0)
      EXPECT_EQ(codes, c.codes);
    else
      EXPECT_EQ(only(codes, filter), c.codes) << "all codes: " << ::testing::PrintToString(codes);
  }
}

}  // namespace tvr::testkit

// Tables of DSME block cases: each line a block, the context of the report it
// stands in, the codes expected in order and the RecordFlags, run through the
// kit's block runner.
#ifndef TVR_TESTS_BLOCK_CASES_H
#define TVR_TESTS_BLOCK_CASES_H

#include <gtest/gtest.h>

#include <vector>

#include "insured/dua/dsme.h"
#include "insured/dua/messages.h"
#include "support/record_kit.h"

namespace tvr::testkit {

using DsmeBlockCheck = int (*)(CheckState&, const char*, int, dua::DsmeContext&) noexcept;

struct BlockCase {
  const char* what;
  Rec block;
  dua::DsmeContext ctx;
  Codes expected;
  int flags = 0;
};

inline void expect_block_cases(DsmeBlockCheck check, const std::vector<BlockCase>& cases) {
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.what);
    dua::DsmeContext ctx = c.ctx;
    EXPECT_EQ(run_block(check, c.block, ctx, dua::kMessages, {.flags = c.flags}).codes, c.expected);
  }
}

}  // namespace tvr::testkit

#endif

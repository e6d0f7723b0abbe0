// What the walk needs of DBUV: the entry count and the length of its entries.
#include <gtest/gtest.h>

#include "insured/dua/dsme.h"
#include "insured/dua/dsme_records.h"
#include "insured/dua/messages.h"
#include "support/record_kit.h"

namespace tvr::dua {
namespace {

using testkit::Codes;
using testkit::Rec;

Codes run_v02(const Rec& bytes, int remaining, int flags, int version, int* count) {
  DsmeContext ctx;
  ctx.sender_kind = 3;
  ctx.bbnrvu = 12345671;
  ctx.gd = 92;
  ctx.zrbg = 20190101;
  ctx.zren = 20191231;
  ctx.date = 20190615;
  ctx.version = version;
  return testkit::run_block_with(
             [&](CheckState& st) { return check_dua_dbuv_v02(st, bytes.data(), remaining, ctx, count); },
             kMessages, {.flags = flags})
      .codes;
}

TEST(DuaDbuvWalk, EntriesMustBeThereWhatFollowsBelongsToTheRecord) {
  const Rec block = testkit::dbuv(2);
  // A DBFE block behind the entries of a returned record is no surplus of DBUV.
  const Rec with_dbfe = Rec(block).append(Rec(76).put(0, "DBFEDSME050"));
  int count = 0;
  EXPECT_EQ(run_v02(with_dbfe, with_dbfe.size(), 0, 4, &count), Codes());
  EXPECT_EQ(count, 2);
  EXPECT_EQ(run_v02(block, block.size() - 1, 0, 4, &count), Codes({"DBUV910"}));
  // Versions 03/04 under RecordFlags 1: the last entry's RESERVE may be missing.
  EXPECT_EQ(run_v02(block, block.size() - 4, TVR_FLAG_SHORT, 4, &count), Codes());
  EXPECT_EQ(run_v02(block, block.size() - 5, TVR_FLAG_SHORT, 4, &count), Codes({"DBUV910"}));
  EXPECT_EQ(run_v02(block, block.size() - 4, TVR_FLAG_SHORT, 2, &count), Codes({"DBUV910"}));
  // The count: a digit 1-9.
  EXPECT_EQ(run_v02(Rec(block).put(4, "0"), block.size(), 0, 4, &count), Codes({"DBUV022"}));
  EXPECT_EQ(count, 0);
  EXPECT_EQ(run_v02(Rec(block).put(4, "X"), block.size(), 0, 4, &count), Codes({"DBUV020"}));
}

}  // namespace
}  // namespace tvr::dua

// The walk of a DataBlockChain: announced blocks checked in table order, and
// a block that stands at the position although its record does not announce
// it, refused only by a step that has a must-not code (and only when that
// code's condition holds).
#include "core/framing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tvr {
namespace {

// A record's state: which of three blocks it announces, and whether the
// second block's must-not code holds.
struct Ctx {
  bool a = false;
  bool b = false;
  bool c = false;
  bool b_refused = true;
};

constexpr int kMissingA = 1, kMissingB = 2, kMissingC = 3, kMustNotA = 11, kMustNotB = 12;

int check_block(CheckState& st, const char*, int, Ctx&) noexcept { return st.count; }

// A: refused whenever it is not announced; B: refused when b_refused holds;
// C: never refused by itself.
constexpr ChainStep<Ctx> kChain[] = {
    {"BLKA", [](const Ctx& x) noexcept { return x.a; }, kMissingA, walk_fixed_block<check_block, 10, Ctx>, nullptr,
     kMustNotA},
    {"BLKB", [](const Ctx& x) noexcept { return x.b; }, kMissingB, walk_fixed_block<check_block, 10, Ctx>, nullptr,
     kMustNotB, [](const Ctx& x) noexcept { return x.b_refused; }},
    {"BLKC", [](const Ctx& x) noexcept { return x.c; }, kMissingC, walk_fixed_block<check_block, 10, Ctx>, nullptr},
};

struct Walked {
  bool goes_on;
  std::vector<int> errors;
  int position;
};

Walked walk(const std::string& blocks, Ctx ctx) {
  CheckState st{};
  int length = 0;
  RecordArg arg(blocks.data(), &length);
  ChainCursor chain(blocks.data(), static_cast<int>(blocks.size()), 0);
  const bool goes_on = walk_chain<kChain>(st, arg, chain, ctx);
  return {goes_on, {st.errors, st.errors + st.count}, chain.position()};
}

std::string block(const char* id) { return std::string(id) + std::string(6, ' '); }

TEST(ChainWalk, MustNotCodes) {
  const struct {
    const char* what;
    std::string blocks;
    Ctx ctx;
    Walked expected;
  } cases[] = {
      {"announced blocks", block("BLKA") + block("BLKC"), {true, false, true, true}, {true, {}, 20}},
      {"an announced block missing", block("BLKC"), {true, false, true, true}, {false, {kMissingA}, 0}},
      {"A against its flag", block("BLKA") + block("BLKC"), {false, false, true, true}, {false, {kMustNotA}, 0}},
      {"B against its flag", block("BLKB"), {false, false, false, true}, {false, {kMustNotB}, 0}},
      // The condition does not hold: B is passed over like C.
      {"B against its flag, not refused", block("BLKB"), {false, false, false, false}, {true, {}, 0}},
      {"B not refused meets C's test", block("BLKB") + block("BLKC"), {false, false, true, false},
       {false, {kMissingC}, 0}},
      // C has no must-not code: the walk passes it over.
      {"C against its flag", block("BLKC"), {false, false, false, true}, {true, {}, 0}},
      // A must-not code needs the whole identifier at the position.
      {"three bytes of A", "BLK", {false, false, false, true}, {true, {}, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Walked got = walk(c.blocks, c.ctx);
    EXPECT_EQ(got.goes_on, c.expected.goes_on);
    EXPECT_EQ(got.errors, c.expected.errors);
    EXPECT_EQ(got.position, c.expected.position);
  }
}

}  // namespace
}  // namespace tvr

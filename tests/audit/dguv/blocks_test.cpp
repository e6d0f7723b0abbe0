// The DGUV blocks DBAP and DBFU on their block checks, and as steps of a
// DataBlockChain as the DSLN and DSAS checks walk them.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "audit/dguv/blocks.h"
#include "audit/dguv/dguv_records.h"
#include "support/record_kit.h"

namespace tvr::dguv {
namespace {

using testkit::BlockOptions;
using testkit::CheckResult;
using testkit::Codes;
using testkit::Rec;
using testkit::with;

// The block's bytes in a buffer of exactly their size, so that the sanitizers
// see a read past the block's end.
std::unique_ptr<char[]> exact(const Rec& block) {
  std::unique_ptr<char[]> bytes(new char[static_cast<std::size_t>(block.size() > 0 ? block.size() : 1)]);
  std::copy(block.str().begin(), block.str().end(), bytes.get());
  return bytes;
}

CheckResult dbap(const Rec& block, int flags = 0) {
  DguvContext ctx;
  const auto bytes = exact(block);
  return testkit::run_block_with(
      [&](CheckState& st) { return check_dguv_dbap(st, bytes.get(), block.size(), ctx); }, kMessages,
      BlockOptions{.flags = flags});
}

// A DBFU case: the block (all the record holds from its start), the
// RecordFlags, the codes and the entry count handed back.
struct DbfuCase {
  const char* what;
  Rec block;
  int flags;
  Codes codes;
  int entries;
};
void expect_dbfu(std::initializer_list<DbfuCase> cases) {
  for (const DbfuCase& c : cases) {
    DguvContext ctx;
    const auto bytes = exact(c.block);
    int entries = -1;
    const CheckResult r = testkit::run_block_with(
        [&](CheckState& st) { return check_dguv_dbfu(st, bytes.get(), c.block.size(), ctx, &entries); },
        kMessages, BlockOptions{.flags = c.flags});
    EXPECT_EQ(r.codes, c.codes) << c.what;
    EXPECT_EQ(entries, c.entries) << c.what;
  }
}

// ---- DBAP ------------------------------------------------------------------------------

TEST(DguvDbap, EachFieldBlankInTurn) {
  const Rec valid = testkit::dguv_dbap();
  const struct {
    const char* what;
    Rec block;
    Codes codes;
  } cases[] = {
      {"valid", valid, {}},
      {"KENNUNG", with(valid, 0, "DBAX"), {"DBAP010"}},
      {"NAME-ANSPRECHPARTNER", with(valid, 5, std::string(30, ' ')), {"DBAP030"}},
      {"TELEFON-ANSPRECHPARTNER", with(valid, 35, std::string(20, ' ')), {"DBAP040"}},
      {"NAME1", with(valid, 145, std::string(30, ' ')), {"DBAP050"}},
      {"PLZ", with(valid, 235, std::string(10, ' ')), {"DBAP060"}},
      {"ORT", with(valid, 245, std::string(34, ' ')), {"DBAP070"}},
      // Each field's last byte counts; the bytes between the fields are not examined.
      {"last bytes only", Rec(321).put(0, "DBAP").put(34, "X").put(54, "X").put(174, "X").put(244, "X").put(278, "X"),
       {}},
      {"every field blank", Rec(321).put(0, "DBAP").put(4, "X").put(55, std::string(90, 'X')),
       {"DBAP030", "DBAP040", "DBAP050", "DBAP060", "DBAP070"}},
  };
  for (const auto& c : cases) {
    const CheckResult r = dbap(c.block);
    EXPECT_EQ(r.codes, c.codes) << c.what;
    EXPECT_EQ(r.count, static_cast<int>(c.codes.size())) << c.what;
  }
}

// With RecordFlags 1 a DBAP may end inside ORT, whose missing bytes read as
// blanks; without it any DBAP shorter than 321 bytes is refused.
TEST(DguvDbap, ShortenedBlock) {
  const Rec twenty_letters = Rec(testkit::dguv_dbap()).put(245, "Musterstadtbergdorff").resize(300);
  const struct {
    const char* what;
    Rec block;
    int flags;
    Codes codes;
  } cases[] = {
      {"300 bytes, ORT of 20 letters", twenty_letters, TVR_FLAG_SHORT, {}},
      {"the same without the flag", twenty_letters, 0, {"DBAP910"}},
      {"320 bytes without the flag", Rec(testkit::dguv_dbap()).resize(320), 0, {"DBAP910"}},
      {"ORT's first byte", Rec(testkit::dguv_dbap()).resize(246), TVR_FLAG_SHORT, {}},
      {"ORT's first byte blank", Rec(testkit::dguv_dbap()).put(245, " ").resize(246), TVR_FLAG_SHORT, {"DBAP070"}},
      {"ORT missing", Rec(testkit::dguv_dbap()).resize(245), TVR_FLAG_SHORT, {"DBAP910"}},
      {"longer: the record goes on", Rec(testkit::dguv_dbap()).append("DBFU0"), 0, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(dbap(c.block, c.flags).codes, c.codes) << c.what;
}

// ---- DBFU ------------------------------------------------------------------------------

TEST(DguvDbfu, EntriesAndTheCountHandedBack) {
  expect_dbfu({
      {"no entries", testkit::dguv_dbfu(), 0, {}, 0},
      {"two entries", testkit::dguv_dbfu("01"), 0, {}, 2},
      {"nine entries", testkit::dguv_dbfu("010101010"), 0, {}, 9},
      {"QM-DB-EINTRAG 1 and 2", testkit::dguv_dbfu("12"), 0, {"DBFUP40"}, 2},
      {"every QM-DB-EINTRAG wrong", testkit::dguv_dbfu("X2 "), 0, {"DBFUP40", "DBFUP40", "DBFUP40"}, 3},
      {"KENNUNG", with(testkit::dguv_dbfu("1"), 0, "DBFX"), 0, {"DBFUP01"}, 1},
      {"RESERVEFELD", with(testkit::dguv_dbfu("1"), 19, "X"), 0, {"DBFUP20"}, 1},
      // ANZAHL-FU no digit ends the check: the count stays 0, nothing after it is tested.
      {"ANZAHL-FU X", with(testkit::dguv_dbfu("1"), 4, "X").put(5, "X"), 0, {"DBFUP10"}, 0},
      {"KENNUNG and ANZAHL-FU", with(testkit::dguv_dbfu(), 0, "DBFX").put(4, " "), 0, {"DBFUP01", "DBFUP10"}, 0},
      // More entries announced than the record holds: only the whole ones are examined.
      {"three announced, one whole", with(testkit::dguv_dbfu("2"), 4, "3").append(std::string(72, '9')), 0,
       {"DBFU910", "DBFUP40"}, 3},
      {"one announced, its mark missing", Rec(testkit::dguv_dbfu("2")).resize(92), 0, {"DBFU910"}, 1},
  });
}

// A head of fewer than 20 bytes only with RecordFlags 1 and at least 5 bytes;
// its missing RESERVEFELD reads as blanks, and a count of 0 still announces
// the 20 bytes of the head.
TEST(DguvDbfu, ShortenedHead) {
  expect_dbfu({
      {"12 bytes", Rec(12).put(0, "DBFU0"), TVR_FLAG_SHORT, {"DBFU910"}, 0},
      {"12 bytes, reserve not blank", Rec(12).put(0, "DBFU0").put(11, "X"), TVR_FLAG_SHORT,
       {"DBFUP20", "DBFU910"}, 0},
      {"5 bytes announcing an entry", Rec(5).put(0, "DBFU1"), TVR_FLAG_SHORT, {"DBFU910"}, 1},
      {"4 bytes", Rec(4).put(0, "DBFU"), TVR_FLAG_SHORT, {"DBFU910"}, 0},
      {"19 bytes without the flag", Rec(19).put(0, "DBFU0"), 0, {"DBFU910"}, 0},
  });
}

// The ninth error ends the check with 9, the entries after it unexamined.
TEST(DguvDbfu, NinthErrorEndsTheCheck) {
  CheckState st{};
  for (int i = 0; i < 7; ++i) record_error(st, DBAP010);
  const Rec block = testkit::dguv_dbfu("2222");
  DguvContext ctx;
  int entries = 0;
  EXPECT_EQ(check_dguv_dbfu(st, block.data(), block.size(), ctx, &entries), 9);
  EXPECT_EQ(st.count, 9);
  EXPECT_EQ(entries, 4);
}

// ---- as steps of a chain -----------------------------------------------------------------

bool dbap_announced(const DguvContext& c) noexcept { return c.announces_dbap; }
bool dbfu_announced(const DguvContext& c) noexcept { return c.announces_dbfu; }

// The chain of the DSLN and DSAS checks: DBAP, then DBFU (with DSLN's code
// for a missing block).
constexpr ChainStep<DguvContext> kChain[] = {
    {"DBAP", dbap_announced, DSLN910, walk_fixed_block<check_dguv_dbap, kDbapLength, DguvContext>, nullptr},
    {"DBFU", dbfu_announced, DSLN910, walk_dguv_dbfu, nullptr},
};

// Walks the chain over the bytes behind a fixed part of 10 bytes; gives the
// codes, the length written back and the position reached.
struct Walk {
  Codes codes;
  int length;
  int position;
};
Walk walk(const Rec& blocks, bool dbap, bool dbfu, int flags = 0) {
  const Rec record = Rec(10, 'F').append(blocks);
  const auto bytes = exact(record);
  int length = record.size();
  RecordArg arg(bytes.get(), &length);
  arg.write_length(10);  // the fixed part's length, as the record check writes it
  ChainCursor chain(bytes.get(), record.size(), 10);
  DguvContext ctx{dbap, dbfu};
  CheckState st{};
  st.flags = flags;
  walk_chain<kChain>(st, arg, chain, ctx);
  return {testkit::read_state(st, st.count, kMessages).codes, length, chain.position()};
}

TEST(DguvChain, BlocksMoveTheWalkByTheirFullLength) {
  const Rec dbap = testkit::dguv_dbap();
  // Both blocks: 321 and 20 + 2 x 73 bytes.
  Walk w = walk(Rec(dbap).append(testkit::dguv_dbfu("01")), true, true);
  EXPECT_EQ(w.codes, Codes());
  EXPECT_EQ(w.length, 10 + 321 + 166);
  EXPECT_EQ(w.position, 10 + 321 + 166);
  // ANZAHL-FU no digit: the walk moves on by the head alone.
  w = walk(with(testkit::dguv_dbfu("01"), 4, "X"), false, true);
  EXPECT_EQ(w.codes, Codes({"DBFUP10"}));
  EXPECT_EQ(w.position, 10 + 20);
  // A DBAP of 300 bytes under RecordFlags 1 still moves the walk by 321.
  w = walk(Rec(dbap).resize(300), true, false, TVR_FLAG_SHORT);
  EXPECT_EQ(w.codes, Codes());
  EXPECT_EQ(w.length, 10 + 321);
  // The DBFU must stand where the DBAP ends; announced more entries than
  // held, the walk runs past the record.
  w = walk(testkit::dguv_dbfu(), true, true);
  EXPECT_EQ(w.codes, Codes({"DSLN910"}));
  w = walk(Rec(testkit::dguv_dbfu("1")).put(4, "3"), false, true);
  EXPECT_EQ(w.codes, Codes({"DBFU910"}));
  EXPECT_EQ(w.position, 10 + 20 + 3 * 73);
}

}  // namespace
}  // namespace tvr::dguv

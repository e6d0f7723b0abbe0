// The DSVZ's smaller blocks called directly: DBNA and DBAN (where ZAV's
// profile differs from the other procedures'), DBGA, DBPS and the counted
// DBBF.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "insured/zav/zav.h"
#include "insured/zav/zav_records.h"
#include "support/record_kit.h"

namespace tvr::zav {
namespace {

using testkit::Codes;
using testkit::Rec;

// Default processing date handed to the DBNA, DBAN and DBGA checks; a GBDT equal to it passes, and
// one a day later gives DBGA106.
constexpr int kDate = 20160115;

// Valid blocks come from the shared testkit builders, so every case only overwrites the bytes it
// is about.
Rec dbna() { return testkit::zav_dbna(); }
Rec dbga() { return testkit::zav_dbga(); }
Rec dban() { return testkit::zav_dban(); }
// A full 37-byte DBPS: KENNUNG, "N1" at byte 4 (KENNZSOZA is byte 5) and ZRBG from byte 6; the
// cases show that 14 bytes pass with RecordFlags 1 and 13 do not.
Rec dbps() { return Rec(37).put(0, "DBPS").put(4, "N1").put(6, "20120101"); }
// The fixed part of a DBBF is 20 bytes with the one-character count at byte 4; cases append the
// entries themselves, so "9" with 9 x 72 bytes gives a 668-byte block.
Rec dbbf(const char* count) { return Rec(20).put(0, "DBBF").put(4, count); }

// Cases are written positionally as {what, block, codes, flags, date, sender_kind}, so a case that
// sets the date must also spell out the flags.
struct BlockCase {
  const char* what;
  Rec block;
  Codes codes;
  // RecordFlags for the run, e.g. TVR_FLAG_SHORT to let shortened blocks through.
  int flags = 0;
  int date = kDate;
  // 32 is the paying agent's SenderKind; only the DBNA check reads it.
  int sender_kind = 32;
};

// Each test hands over a lambda that adapts its block check's signature, since DBNA also takes the
// SenderKind and date, DBAN and DBGA only the date, and DBPS neither.
template <typename Check>
void expect_block_cases(const std::vector<BlockCase>& cases, const Check& check) {
  for (const BlockCase& c : cases) {
    // Names the failing case in gtest's output, since all cases share one test.
    SCOPED_TRACE(c.what);
    // The case's flags go in through BlockOptions, and kMessages turns the codes the check raises
    // into texts.
    const testkit::CheckResult r = testkit::run_block_with(
        [&](CheckState& st) { return check(st, c.block, c); }, kMessages, testkit::BlockOptions{.flags = c.flags});
    // The comparison is exact, so the order and any repeats count, as with the doubled DBAN158.
    EXPECT_EQ(r.codes, c.codes);
  }
}

TEST(ZavDsvzBlocks, Dbna) {
  const std::vector<BlockCase> cases = {
      {"valid", dbna(), {}},
      {"KENNZAB A", dbna().put(124, "A"), {}},
      {"KENNZAB M", dbna().put(124, "M"), {"DBNA090"}},
      {"124 bytes", dbna().resize(124), {"DBNA910"}},
      {"36 bytes without RecordFlags 1", dbna().resize(36), {"DBNA910"}},
      // FMNA in full, VONA "Er" padded, the rest blank, KENNZAB not read.
      {"36 bytes", dbna().resize(36), {}, TVR_FLAG_SHORT},
      {"36 bytes, VONA of one letter", dbna().put(35, " ").resize(36), {}, TVR_FLAG_SHORT},
      {"35 bytes", dbna().resize(35), {"DBNA910"}, TVR_FLAG_SHORT},
      {"KENNUNG ends the block", dbna().put(0, "DBNX").put(4, std::string(30, ' ')), {"DBNA001"}},
      {"FMNA blank", dbna().put(4, std::string(30, ' ')), {"DBNA005"}},
      {"FMNA + and VONA +", dbna().put(4, "+         ").put(34, "+    "), {"DBNA039"}},
      {"VONA + alone", dbna().put(34, "+    "), {}},
      {"FMNA + alone", dbna().put(4, "+         "), {}},
      // SenderKind 6: names of at least two characters, the family name
      // before 20140601 only.
      {"short FMNA from KVTWL", dbna().put(4, "M         "), {"DBNA007"}, 0, 20140531, 6},
      {"short FMNA from KVTWL, 20140601", dbna().put(4, "M         "), {}, 0, 20140601, 6},
      {"short VONA from KVTWL", dbna().put(34, "E    "), {"DBNA029"}, 0, kDate, 6},
      {"short VONA from AGDAZ", dbna().put(34, "E    "), {}, 0, kDate, 32},
  };
  expect_block_cases(cases, [](CheckState& st, const Rec& b, const BlockCase& c) {
    // Both the SenderKind and the date matter here: SenderKind 6 gives DBNA007 for a short family
    // name only before 20140601.
    return check_zav_dbna(st, b.data(), b.size(), c.sender_kind, c.date);
  });
}

TEST(ZavDsvzBlocks, Dban) {
  const std::vector<BlockCase> cases = {
      {"valid", dban(), {}},
      {"4 bytes", dban().resize(4), {"DBAN910"}},
      {"4 bytes with RecordFlags 1", Rec("DBAN"), {"DBAN018", "DBAN118"}, TVR_FLAG_SHORT},
      {"3 bytes with RecordFlags 1", Rec("DBA"), {"DBAN910"}, TVR_FLAG_SHORT},
      // A wrong KENNUNG does not end the block.
      {"KENNUNG", dban().put(0, "DBAX").put(17, std::string(34, ' ')), {"DBAN001", "DBAN118"}},
      {"YU", dban().put(4, "YU "), {"DBAN013"}},
      {"SCG", dban().put(4, "SCG"), {"DBAN013"}},
      {"SUD", dban().put(4, "SUD").put(7, "12345"), {}, 0, 20121201},
      {"OFW", dban().put(4, "OFW").put(7, std::string(10, ' ')).put(51, std::string(33, ' ')).put(84, " "), {}},
      {"unlisted country", dban().put(4, "XXX"), {"DBAN012"}},
      // STR of one small letter: the street check's result, then the short
      // street once more.
      {"STR a", dban().put(51, "a" + std::string(32, ' ')), {"DBAN158", "DBAN158"}},
      {"STR A", dban().put(51, "A" + std::string(32, ' ')), {}},
      {"STR 1", dban().put(51, "1" + std::string(32, ' ')), {"DBAN158", "DBAN158"}},
      {"ADRZU before 20160101", dban().put(93, "-x"), {"DBAN185"}, 0, 20151231},
      {"ADRZU from 20160101", dban().put(93, "-x"), {}, 0, 20160101},
  };
  expect_block_cases(cases, [](CheckState& st, const Rec& b, const BlockCase& c) {
    // The date decides ADRZU: "-x" gives DBAN185 on 20151231 and passes from 20160101.
    return check_zav_dban(st, b.data(), b.size(), c.date);
  });
}

TEST(ZavDsvzBlocks, Dbga) {
  const std::vector<BlockCase> cases = {
      {"valid", dbga(), {}},
      {"day and month 00", dbga().put(4, "19500000"), {}},
      {"day 00", dbga().put(4, "19500700"), {}},
      {"12 bytes", dbga().resize(12), {"DBGA910"}},
      {"12 bytes with RecordFlags 1", dbga().resize(12), {"DBGA910"}, TVR_FLAG_SHORT},
      {"KENNUNG goes on", dbga().put(0, "DBGX").put(12, "X"), {"DBGA001", "DBGA120"}},
      {"GBDT no digits", dbga().put(4, "1949071X"), {"DBGA100"}},
      {"GBDT 19490230", dbga().put(4, "19490230"), {"DBGA104"}},
      {"GBDT month 13", dbga().put(4, "19491300"), {"DBGA104"}},
      {"GBDT on the processing date", dbga().put(4, "20160115"), {}},
      {"GBDT after it", dbga().put(4, "20160116"), {"DBGA106"}},
      {"GBDT in a later month, day 00", dbga().put(4, "20160200"), {"DBGA106"}},
      {"GE M", dbga().put(12, "M"), {}},
      {"GE blank", dbga().put(12, " "), {"DBGA120"}},
  };
  expect_block_cases(cases, [](CheckState& st, const Rec& b, const BlockCase& c) {
    return check_zav_dbga(st, b.data(), b.size(), c.date);
  });
}

TEST(ZavDsvzBlocks, Dbps) {
  const std::vector<BlockCase> cases = {
      {"valid", dbps(), {}},
      {"unexamined bytes", dbps().put(14, "anything at all"), {}},
      {"36 bytes", dbps().resize(36), {"DBPS910"}},
      {"14 bytes with RecordFlags 1", dbps().resize(14), {}, TVR_FLAG_SHORT},
      {"13 bytes with RecordFlags 1", dbps().resize(13), {"DBPS910"}, TVR_FLAG_SHORT},
      {"KENNUNG goes on", dbps().put(0, "DBPX").put(4, "X"), {"DBPS001", "DBPS010"}},
      {"KENNZSOZA not a digit", dbps().put(5, "A"), {"DBPS020"}},
      {"KENNZSOZA 0", dbps().put(5, "0"), {"DBPS021"}},
      {"KENNZSOZA 4", dbps().put(5, "4"), {"DBPS021"}},
      {"KENNZSOZA 3", dbps().put(5, "3"), {}},
      {"ZRBG not numeric", dbps().put(6, "2012010X"), {"DBPS030"}},
      {"ZRBG zeros", dbps().put(6, "00000000"), {"DBPS035"}},
      {"ZRBG 20120230", dbps().put(6, "20120230"), {"DBPS035"}},
  };
  // DBPS needs neither date nor SenderKind, so the case goes unused.
  expect_block_cases(cases, [](CheckState& st, const Rec& b, const BlockCase&) {
    return check_zav_dbps(st, b.data(), b.size());
  });
}

// DBBF: the count handed back moves the DSVZ on by 20 + 72 x n; every entry
// it names must be there unless RecordFlags 1 is set.
TEST(ZavDsvzBlocks, Dbbf) {
  // DBBF needs its own case type because the check also hands back an entry count, which BlockCase
  // has no field for; here flags come before the codes.
  const struct {
    const char* what;
    Rec block;
    int flags;
    Codes codes;
    // Expected value written through the out-parameter; "nine announced, one byte" still expects
    // 9, because the count moves the walk on even after a length error.
    int count;
  } cases[] = {
      {"one entry", dbbf("1").append(Rec(72)), 0, {}, 1},
      {"nine entries", dbbf("9").append(Rec(9 * 72)), 0, {}, 9},
      {"count 0", dbbf("0").append(Rec(1)), 0, {"DBBF010"}, 0},
      {"count blank", dbbf(" ").append(Rec(1)), 0, {"DBBF010"}, 0},
      {"20 bytes", dbbf("1"), TVR_FLAG_SHORT, {"DBBF910"}, 0},
      {"KENNUNG", dbbf("1").put(0, "DBBX").append(Rec(72)), 0, {"DBBF001"}, 0},
      {"reserve", dbbf("1").put(19, "X").append(Rec(72)), 0, {"DBBF020"}, 1},
      // Nine entries announced, one byte behind: the length error ends the
      // block (no reserve test) and the count still moves the walk on.
      {"nine announced, one byte", dbbf("9").put(19, "X").append(Rec(1)), 0, {"DBBF910"}, 9},
      {"nine announced, one byte, RecordFlags 1", dbbf("9").append(Rec(1)), TVR_FLAG_SHORT, {}, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Starting at -1 shows whether the check wrote the count at all; the KENNUNG and count-0 cases
    // expect 0, so the check writes a value even when it refuses the block.
    int count = -1;
    const testkit::CheckResult r = testkit::run_block_with(
        [&](CheckState& st) { return check_zav_dbbf(st, c.block.data(), c.block.size(), &count); }, kMessages,
        testkit::BlockOptions{.flags = c.flags});
    EXPECT_EQ(r.codes, c.codes);
    // Checked apart from the codes, since a case can give the right codes yet move the DSVZ walk
    // by the wrong 20 + 72 x n bytes.
    EXPECT_EQ(count, c.count);
  }
}

}  // namespace
}  // namespace tvr::zav

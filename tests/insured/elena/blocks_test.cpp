// The fourteen block checks of the ELENA MVDS called directly: the length
// rule by version with its RecordFlags 1 minimum, the KENNUNG, and the count
// and entry-fit rules of the counted blocks DBFZ, DBSE and DBSB.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "insured/elena/counted_blocks.h"
#include "insured/elena/dben.h"
#include "insured/elena/dbke.h"
#include "insured/elena/elena.h"
#include "insured/elena/employer_blocks.h"
#include "insured/elena/mvds_records.h"
#include "insured/elena/person_blocks.h"
#include "support/record_kit.h"

namespace tvr::testkit {
namespace {

using elena::kMessages;
using BlockCheck = std::function<int(CheckState&, const char*, int)>;

// Runs each ELENA MVDS block check on its own through run_block_with and compares the codes it
// raises. kBlocks gives every fixed-length block its identifier, full length, shortest length
// under RecordFlags 1 and identifier code. Each row also has a lambda that fills the check's extra
// arguments with fixed values and kDate, 20110315. The counted blocks DBFZ, DBSE and DBSB go
// through dbfz, dbse and dbsb, which also return the count and kind the check writes back. counted
// builds their records from a six-byte head and valid entries.
constexpr int kDate = 20110315;

// One table line of LengthByVersionAndKennung. DBEN, DBAG and DBKE have a line per version because
// their lengths or minimums differ.
struct FixedBlock {
  const char* what;
  const char* id;
  int full;
  int minimum;  // with RecordFlags 1
  const char* kennung_code;
  BlockCheck check;
  Rec valid{};          // a valid block; none: blanks behind the identifier
  // Empty where the cut block raises nothing. DBEN 02's 238-byte block cut to 237 lists DBEN260.
  Codes at_minimum{};   // what the block cut to its minimum records
};

const FixedBlock kBlocks[] = {
    {"DBEN 01", "DBEN", 237, 237, "DBEN001",
     [](CheckState& st, const char* b, int r) {
       int avbeg = 0;
       // &avbeg is passed as an out-parameter and not inspected.
       return elena::check_elena_dben(st, b, r, 50, false, 101, false, 0, kDate, &avbeg, 20110201, 1, 28, 123,
                                      1);
     },
     elena_dben(1)},
    {"DBEN 02", "DBEN", 238, 237, "DBEN001",
     [](CheckState& st, const char* b, int r) {
       int avbeg = 0;
       // The same arguments as DBEN 01 except the last, 2 for DBEN 02.
       return elena::check_elena_dben(st, b, r, 50, false, 101, false, 0, kDate, &avbeg, 20110201, 1, 28, 123,
                                      2);
     },
     elena_dben(2),
     {"DBEN260"}},
    {"DBNA", "DBNA", 125, 36, "DBNA001",
     [](CheckState& st, const char* b, int r) {
       return elena::check_elena_dbna(st, b, r, elena::kFromMvds, kDate);
     },
     elena_dbna()},
    {"DBGB", "DBGB", 117, 85, "DBGB001",
     [](CheckState& st, const char* b, int r) {
       return elena::check_elena_dbgb(st, b, r, kDate, nullptr, 0, elena::kFromMvds, 50);
     },
     elena_dbgb()},
    {"DBAN", "DBAN", 133, 4, "DBAN001",
     [](CheckState& st, const char* b, int r) { return elena::check_elena_dban(st, b, r, kDate); },
     elena_dban(),
     {"DBAN018", "DBAN118"}},
    {"DBAG 01", "DBAG", 348, 5, "DBAG001",
     [](CheckState& st, const char* b, int r) { return elena::check_elena_dbag(st, b, r, kDate, false, 1); },
     elena_dbag(1),
     {"DBAG020", "DBAG118", "DBAG190", "DBAG195"}},
    {"DBAG 02", "DBAG", 378, 5, "DBAG001",
     [](CheckState& st, const char* b, int r) { return elena::check_elena_dbag(st, b, r, kDate, false, 2); },
     elena_dbag(2),
     {"DBAG020", "DBAG118", "DBAG190", "DBAG195"}},
    {"DBAB", "DBAB", 51, 4, "DBAB001",
     [](CheckState& st, const char* b, int r) { return elena::check_elena_dbab(st, b, r, kDate, false); },
     elena_dbab(),
     {"DBAB018"}},
    {"DBAS", "DBAS", 29, 29, "DBAS001",
     [](CheckState& st, const char* b, int r) { return elena::check_elena_dbas(st, b, r, kDate, false); },
     elena_dbas()},
    {"DBZD", "DBZD", 135, 135, "DBZDz01",
     [](CheckState& st, const char* b, int r) {
       return elena::check_elena_dbzd(st, b, r, 50, 101, kDate, false);
     },
     elena_dbzd()},
    {"DBNB", "DBNB", 108, 28, "DBNB001",
     [](CheckState& st, const char* b, int r) { return elena::check_elena_dbnb(st, b, r, kDate, false); },
     elena_dbnb()},
    {"DBHA", "DBHA", 21, 21, "DBHA001",
     [](CheckState& st, const char* b, int r) { return elena::check_elena_dbha(st, b, r, kDate, false); },
     elena_dbha()},
    {"DBKE 01", "DBKE", 522, 520, "DBKE001",
     [](CheckState& st, const char* b, int r) {
       return elena::check_elena_dbke(st, b, r, false, 0, 20050401, kDate, false, 1);
     },
     elena_dbke(1)},
    {"DBKE 02", "DBKE", 153, 151, "DBKE001",
     [](CheckState& st, const char* b, int r) {
       return elena::check_elena_dbke(st, b, r, false, 0, 20050401, kDate, false, 2);
     },
     elena_dbke(2)},
};

// Passes the whole Rec as block and length, so resizing the Rec is how tests shorten a block. Only
// the result's codes are returned.
Codes block_codes(const FixedBlock& b, const Rec& block, int flags = 0) {
  return run_block_with([&](CheckState& st) { return b.check(st, block.data(), block.size()); }, kMessages,
                        BlockOptions{.flags = flags})
      .codes;
}

TEST(ElenaBlocks, LengthByVersionAndKennung) {
  for (const FixedBlock& b : kBlocks) {
    SCOPED_TRACE(b.what);
    const Rec block = b.valid.size() > 0 ? b.valid : Rec(b.full).put(0, b.id);
    // The length code is the identifier plus 910, for example DBEN910 for both DBEN versions.
    const std::string length_code = std::string(b.id) + "910";
    EXPECT_EQ(block_codes(b, block), Codes());
    EXPECT_EQ(block_codes(b, Rec(block).resize(b.full - 1)), Codes({length_code}));
    // RecordFlags 1 takes the block down to its minimum.
    EXPECT_EQ(block_codes(b, Rec(block).resize(b.minimum), TVR_FLAG_SHORT), b.at_minimum);
    EXPECT_EQ(block_codes(b, Rec(block).resize(b.minimum - 1), TVR_FLAG_SHORT), Codes({length_code}));
    // The length first, then the identifier, whose error ends the block.
    EXPECT_EQ(block_codes(b, Rec(block).put(0, "DBXX")), Codes({b.kennung_code}));
    // Cut to 3 bytes, the wrong identifier goes unreported because the length error comes first.
    EXPECT_EQ(block_codes(b, Rec(block).put(0, "DBXX").resize(3)), Codes({length_code}));
  }
}

// ---- the counted blocks ----------------------------------------------------------------

struct CountedResult {
  Codes codes;
  int count;
  int kind;
};

// DBFZ of a reporting period from MONATBEG's day to MONATEND.
CountedResult dbfz(const Rec& block, int monatbeg_day = 1, int monatend = 28, int flags = 0) {
  // Preset to -1 so the result shows whether the check wrote the count.
  int count = -1;
  const CheckResult r = run_block_with(
      [&](CheckState& st) {
        // MONATBEG as a February 2011 date: day 27 gives 20110227. A day of 0 or below stands for
        // a MONATBEG that was no date and passes -1.
        const int monatbeg = monatbeg_day > 0 ? 20110200 + monatbeg_day : -1;
        return elena::check_elena_dbfz(st, block.data(), block.size(), monatbeg, monatbeg_day, monatend,
                                       &count, kDate, false);
      },
      kMessages, BlockOptions{.flags = flags});
  // DBFZ hands back no kind, so kind is 0.
  return {r.codes, count, 0};
}

CountedResult dbse(const Rec& block, int flags = 0) {
  // Both are preset to -1 so that writes by the check show.
  int count = -1, kind = -1;
  const CheckResult r = run_block_with(
      [&](CheckState& st) {
        return elena::check_elena_dbse(st, block.data(), block.size(), &count, &kind, kDate, false, 2);
      },
      kMessages, BlockOptions{.flags = flags});
  return {r.codes, count, kind};
}

CountedResult dbsb(const Rec& block, int flags = 0) {
  int count = -1;
  const CheckResult r = run_block_with(
      [&](CheckState& st) {
        return elena::check_elena_dbsb(st, block.data(), block.size(), &count, kDate, false, 2);
      },
      kMessages, BlockOptions{.flags = flags});
  return {r.codes, count, 0};
}

// The head and `entries` valid entries of `entry` bytes: DBFZ one-day
// absences on the first days of January 2011, payments of 100.00 euros of
// kind 01.
Rec counted(const char* head, int entries, int entry) {
  // Six head bytes, the identifier and a two-digit count, then the entries; counted("DBFZ02", 2,
  // 18) has 42 bytes. The count comes from the head, so head and entries can be made to disagree.
  Rec block = Rec(6 + entries * entry).put(0, head);
  for (int i = 0; i < entries; ++i) {
    const int at = 6 + i * entry;
    if (entry == 18) {
      // 18-byte entries are DBFZ absences of one day: the date 201101 plus i+1 in two digits, then
      // 01, then the same date. For example, i = 9 gives 20110110.
      const std::string day = "201101" + std::string(1, static_cast<char>('0' + (i + 1) / 10)) +
                              std::string(1, static_cast<char>('0' + (i + 1) % 10));
      block.put(at, day + "01" + day);
    } else {
      // Other entry sizes get the payment digits one byte into the entry, with the rest left
      // blank.
      block.put(at + 1, "000001000001");
    }
  }
  return block;
}

TEST(ElenaBlocks, DbfzCountRules) {
  // count is what the check returns: 0 when the block, identifier or count is refused, otherwise
  // the head's count.
  const struct {
    const char* what;
    Rec block;
    int monatbeg_day;
    int monatend;
    Codes codes;
    int count;
  } cases[] = {
      {"two absences", counted("DBFZ02", 2, 18), 1, 28, {}, 2},
      {"fewer than 6 bytes", Rec(5).put(0, "DBFZ0"), 1, 28, {"DBFZ910"}, 0},
      {"KENNUNG", counted("DBFX02", 2, 18), 1, 28, {"DBFZ001"}, 0},
      {"count not digits", counted("DBFZ0X", 2, 18), 1, 28, {"DBFZ010"}, 0},
      {"count 0", counted("DBFZ00", 2, 18), 1, 28, {"DBFZ015"}, 0},
      {"count 32", counted("DBFZ32", 32, 18), 1, 31, {"DBFZ020"}, 0},
      // More absences than days in the period: recorded, and every entry still read.
      {"31 absences in 30 days", counted("DBFZ31", 31, 18), 1, 30, {"DBFZ021"}, 31},
      {"31 absences in 31 days", counted("DBFZ31", 31, 18), 1, 31, {}, 31},
      {"3 absences from the 27th to the 28th", counted("DBFZ03", 3, 18), 27, 28, {"DBFZ021"}, 3},
      {"a MONATBEG that was no date", counted("DBFZ31", 31, 18), -1, 28, {}, 31},
      {"a MONATEND that was no number", counted("DBFZ31", 31, 18), 1, -1, {}, 31},
      // The entries must fit: the count is handed back all the same.
      {"entries cut", Rec(counted("DBFZ02", 2, 18)).resize(41), 1, 28, {"DBFZ910"}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CountedResult r = dbfz(c.block, c.monatbeg_day, c.monatend);
    EXPECT_EQ(r.codes, c.codes);
    EXPECT_EQ(r.count, c.count);
  }
  // RecordFlags 1 shortens no DBFZ entry.
  EXPECT_EQ(dbfz(Rec(counted("DBFZ02", 2, 18)).resize(41), 1, 28, TVR_FLAG_SHORT).codes, Codes({"DBFZ910"}));
}

TEST(ElenaBlocks, PaymentCountRules) {
  // Three 43-byte entries after the six-byte head make 135 bytes.
  const Rec three = counted("DBSE03", 3, 43);
  CountedResult r = dbse(three);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.count, 3);
  EXPECT_EQ(r.kind, 1);  // the kind of the last valid entry
  EXPECT_EQ(dbse(Rec(5).put(0, "DBSE0")).codes, Codes({"DBSE910"}));
  EXPECT_EQ(dbse(counted("DBSX01", 1, 43)).codes, Codes({"DBSE001"}));
  r = dbse(counted("DBSE0X", 1, 43));
  EXPECT_EQ(r.codes, Codes({"DBSE010"}));
  EXPECT_EQ(r.count, 0);
  EXPECT_EQ(dbse(counted("DBSE00", 1, 43)).codes, Codes({"DBSE020"}));
  // The last entry's text may be cut with RecordFlags 1, by 30 bytes at most.
  EXPECT_EQ(dbse(Rec(three).resize(three.size() - 30), TVR_FLAG_SHORT).codes, Codes());
  // One byte past the 30 allowed, the block raises DBSE910, yet the count of 3 is still returned.
  r = dbse(Rec(three).resize(three.size() - 31), TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DBSE910"}));
  EXPECT_EQ(r.count, 3);
  // Without RecordFlags 1, even one missing byte is an error.
  EXPECT_EQ(dbse(Rec(three).resize(three.size() - 1)).codes, Codes({"DBSE910"}));
  // DBSB the same with its own codes.
  EXPECT_EQ(dbsb(counted("DBSB02", 2, 43)).count, 2);
  EXPECT_EQ(dbsb(counted("DBSX02", 2, 43)).codes, Codes({"DBSB001"}));
  EXPECT_EQ(dbsb(counted("DBSBXX", 2, 43)).codes, Codes({"DBSB010"}));
  EXPECT_EQ(dbsb(counted("DBSB00", 2, 43)).codes, Codes({"DBSB020"}));
  // Two entries make 6 + 86 bytes; cutting 30 of them is the most RecordFlags 1 accepts, as for
  // DBSE.
  EXPECT_EQ(dbsb(Rec(counted("DBSB02", 2, 43)).resize(6 + 86 - 30), TVR_FLAG_SHORT).codes, Codes());
  EXPECT_EQ(dbsb(Rec(counted("DBSB02", 2, 43)).resize(6 + 86 - 30)).codes, Codes({"DBSB910"}));
}

}  // namespace
}  // namespace tvr::testkit

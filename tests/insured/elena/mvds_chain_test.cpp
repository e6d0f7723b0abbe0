// The DataBlockChain of the ELENA MVDS through tvr_dtval_elena_mvds: the
// fourteen blocks in their order, the missing-block codes, the lengths by
// version, the counted blocks, short blocks, the shortened fixed part, the
// DBFE blocks and the tail.
#include <gtest/gtest.h>

#include <string>

#include "insured/elena/mvds_cases.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// A report of version 01 announcing all fourteen blocks, and its blocks in
// chain order.
Rec all_markers_v01() { return Rec(mvds_fixed_v01()).put(217, "JJJJJJJJJJJJJJ"); }
std::vector<Rec> all_blocks_v01() {
  return {elena_dben(1), elena_dbna(),         elena_dbgb(), elena_dban(), elena_dbag(1),
          elena_dbab(),  elena_dbfz("201012"), elena_dbse(), elena_dbsb(), elena_dbas(),
          elena_dbzd(),  elena_dbnb(),         elena_dbha(), elena_dbke(1)};
}

TEST(ElenaMvdsChain, AllFourteenBlocksInTheirOrder) {
  const Rec rec = with_announced_blocks(all_markers_v01());
  const CheckResult r = run_mvds(rec);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, 245 + 237 + 125 + 117 + 133 + 348 + 51 + 24 + 49 + 49 + 29 + 135 + 108 + 21 + 522);
  EXPECT_EQ(r.length, rec.size());
}

// A block that its marker announces and that does not stand at its place
// records its missing-block code and ends the check: nothing after it is
// read, and the length counts the blocks before it.
TEST(ElenaMvdsChain, EachMissingBlockEndsTheCheck) {
  const char* missing[] = {"MVDS930", "MVDS931", "MVDS932", "MVDS933", "MVDS652", "MVDS662", "MVDS672",
                           "MVDS682", "MVDS692", "MVDS702", "MVDS712", "MVDS722", "MVDS732", "MVDS742"};
  const std::vector<Rec> blocks = all_blocks_v01();
  for (std::size_t gap = 0; gap < blocks.size(); ++gap) {
    SCOPED_TRACE(missing[gap]);
    Rec rec = all_markers_v01();
    int before = 245;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      if (i == gap) continue;
      rec.append(blocks[i]);
      if (i < gap) before += blocks[i].size();
    }
    const CheckResult r = run_mvds(rec);
    EXPECT_EQ(r.codes, Codes({missing[gap]}));
    EXPECT_EQ(r.length, before);
  }
}

// The blocks whose length differs by version, DBEN, DBAG and DBKE, each move
// the walk and the length argument on by their version's length.
TEST(ElenaMvdsChain, LengthsByVersion) {
  // Version 02 with DBEN and DBKE: MMKE "J" needs GD 69, which refuses MMEN
  // "J", so a GD 10 report records MVDS746 alone.
  const Rec v02 = with_announced_blocks(Rec(mvds_fixed_v02()).put(165, "10").put(230, "J"));
  CheckResult r = run_mvds(v02);
  EXPECT_EQ(r.codes, Codes({"MVDS746"}));
  EXPECT_EQ(r.texts, std::vector<std::string>({"MVDS746 MMKE bei GD ungleich 69 ist nur N zulaessig"}));
  EXPECT_EQ(r.length, 245 + 238 + 125 + 117 + 133 + 378 + 153);
  EXPECT_EQ(r.length, v02.size());
  // Version 01: 237, 348 and 522.
  const Rec v01 = with_announced_blocks(Rec(mvds_fixed_v01()).put(165, "54").put(230, "J"));
  r = run_mvds(v01);
  EXPECT_EQ(r.texts, std::vector<std::string>({"MVDS746 MMKE bei GD=54 ist nur N zulaessig"}));
  EXPECT_EQ(r.length, 245 + 237 + 125 + 117 + 133 + 348 + 522);
  // A version 02 report with the blocks of version 01: DBEN is read with its
  // 238 bytes (DBNA's "D" as STAPAG), so DBNA is no longer where it should be.
  const Rec mixed = Rec(mvds_fixed_v02())
                        .append(elena_dben(1))
                        .append(elena_dbna())
                        .append(elena_dbgb())
                        .append(elena_dban())
                        .append(elena_dbag(2));
  EXPECT_EQ(run_mvds(mixed).codes, Codes({"DBEN260", "MVDS931"}));
}

// A counted block of `count` entries: the head and `count` copies of the
// entry, DBFZ's absences each moved on by two days so that none overlaps.
Rec counted(const char* id, int count, const Rec& entry) {
  Rec block = Rec(6).put(0, id).put(4, (count < 10 ? "0" : "") + std::to_string(count));
  for (int i = 0; i < count; ++i) {
    Rec e = entry;
    if (std::string(id) == "DBFZ") {
      const std::string day = "2011020" + std::to_string(1 + 2 * i);
      e.put(0, day).put(10, day);
    }
    block.append(e);
  }
  return block;
}
const Rec kAbsence = Rec(18).put(0, "20110207").put(8, "01").put(10, "20110208");
const Rec kPayment = Rec(43).put(1, "0000010000").put(11, "01");

// Behind the person blocks and DBAG: DBFZ, DBSE and DBSB.
Rec report_with(const Rec& dbfz, const Rec& dbse, const Rec& dbsb) {
  return Rec(mvds_fixed_v02())
      .put(223, "JJJ")
      .append(elena_dben(2))
      .append(elena_dbna())
      .append(elena_dbgb())
      .append(elena_dban())
      .append(elena_dbag(2))
      .append(dbfz)
      .append(dbse)
      .append(dbsb);
}

TEST(ElenaMvdsChain, CountedBlocksAdvanceByTheirCounts) {
  const int fixed_and_five = 245 + 238 + 125 + 117 + 133 + 378;
  const Rec rec =
      report_with(counted("DBFZ", 2, kAbsence), counted("DBSE", 3, kPayment), counted("DBSB", 2, kPayment));
  CheckResult r = run_mvds(rec);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, fixed_and_five + 6 + 2 * 18 + 6 + 3 * 43 + 6 + 2 * 43);
  // A count that is refused is handed back as 0: the walk moves on by the head.
  r = run_mvds(
      report_with(counted("DBFZ", 1, kAbsence), Rec(6).put(0, "DBSE00"), counted("DBSB", 1, kPayment)));
  EXPECT_EQ(r.codes, Codes({"DBSE020"}));
  EXPECT_EQ(r.length, fixed_and_five + 24 + 6 + 49);
  r = run_mvds(
      report_with(Rec(6).put(0, "DBFZ32"), counted("DBSE", 1, kPayment), counted("DBSB", 1, kPayment)));
  EXPECT_EQ(r.codes, Codes({"DBFZ020"}));
  // More entries announced than the record holds: the block's own length
  // error, its full length counted, no error of the record's length.
  r = run_mvds(report_with(counted("DBFZ", 1, kAbsence), counted("DBSE", 1, kPayment),
                           counted("DBSB", 1, kPayment).put(4, "03")));
  EXPECT_EQ(r.codes, Codes({"DBSB910"}));
  EXPECT_EQ(r.length, fixed_and_five + 24 + 49 + 6 + 3 * 43);
}

TEST(ElenaMvdsChain, TheLastPaymentsTextMayBeCutWithRecordFlags1) {
  const Rec whole =
      report_with(counted("DBFZ", 1, kAbsence), counted("DBSE", 1, kPayment), counted("DBSB", 2, kPayment));
  const int full = whole.size();
  MvdsCall shortened;
  shortened.flags = TVR_FLAG_SHORT;
  CheckResult r = run_mvds(Rec(whole).resize(full - 30), shortened);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, full);
  EXPECT_EQ(run_mvds(Rec(whole).resize(full - 31), shortened).codes, Codes({"DBSB910"}));
  EXPECT_EQ(run_mvds(Rec(whole).resize(full - 1)).codes, Codes({"DBSB910"}));
}

TEST(ElenaMvdsChain, AShortBlock) {
  const Rec valid = mvds_v02();
  MvdsCall shortened;
  shortened.flags = TVR_FLAG_SHORT;
  // The last block short: its own length error, the full length, no error of
  // the record's length.
  CheckResult r = run_mvds(Rec(valid).resize(valid.size() - 78));
  EXPECT_EQ(r.codes, Codes({"DBAG910"}));
  EXPECT_EQ(r.length, valid.size());
  // DBAG takes five bytes with RecordFlags 1, not four; the missing bytes
  // read as blanks (no postcode, place, contact or telephone).
  r = run_mvds(Rec(valid).resize(valid.size() - 378 + 5), shortened);
  EXPECT_EQ(r.codes, Codes({"DBAG020", "DBAG118", "DBAG190", "DBAG195"}));
  EXPECT_EQ(r.length, valid.size());
  EXPECT_EQ(run_mvds(Rec(valid).resize(valid.size() - 378 + 4), shortened).codes, Codes({"DBAG910"}));
  // A block cut short inside the chain is read over the bytes of the next
  // one (DBGB's identifier in DBNA's NAZU), which is then not where the walk
  // looks for it.
  const Rec short_dbna = Rec(mvds_fixed_v02())
                             .append(elena_dben(2))
                             .append(elena_dbna().resize(100))
                             .append(elena_dbgb())
                             .append(elena_dban())
                             .append(elena_dbag(2));
  EXPECT_EQ(run_mvds(short_dbna).codes, Codes({"DBNA070", "MVDS932"}));
}

TEST(ElenaMvdsChain, LengthOfTheFixedPart) {
  MvdsCall shortened;
  shortened.flags = TVR_FLAG_SHORT;
  // Shortened to 231-244 bytes with RecordFlags 1: read as blanks, RESERVE not
  // tested; a record that announces blocks cannot hold them.
  const Rec fixed = mvds_fixed_v02();
  CheckResult r = run_mvds(Rec(fixed).put(235, "X").resize(240), shortened);
  EXPECT_EQ(r.codes, Codes({"MVDS910"}));
  EXPECT_EQ(r.length, 245);
  r = run_mvds(Rec(fixed).put(217, "NNNNNNNNNNNNNN").resize(231), shortened);
  EXPECT_EQ(r.codes, Codes({"MVDS262", "MVDS270", "MVDS280", "MVDS290", "MVDS651"}));
  EXPECT_EQ(r.length, 245);
  // Below 231 bytes, or shorter without RecordFlags 1: the length error before any field.
  EXPECT_EQ(run_mvds(Rec(fixed).put(0, "XXXX").resize(230), shortened).codes, Codes({"MVDS910"}));
  r = run_mvds(Rec(fixed).put(0, "XXXX").resize(240));
  EXPECT_EQ(r.codes, Codes({"MVDS910"}));
  EXPECT_EQ(r.length, 245);
  // A negative length: the length error, nothing written back.
  MvdsCall negative;
  negative.length = -5;
  r = run_mvds(mvds_v02(), negative);
  EXPECT_EQ(r.codes, Codes({"MVDS910"}));
  EXPECT_EQ(r.length, -5);
}

TEST(ElenaMvdsChain, DbfeBlocksAndTail) {
  const Rec dbfe = Rec(76).put(0, "DBFEMVDS142 BBNRVU ungueltig");
  const Rec valid = mvds_v02();
  const int full = valid.size();
  MvdsCall office;  // the storage office's reply
  office.kind = 52;
  office.flags = TVR_FLAG_LONG;
  const struct {
    const char* what;
    Rec rec;
    int flags;
    Codes codes;
    int length;
  } cases[] = {
      {"no error flag, a DBFE block behind", Rec(valid).append(dbfe), TVR_FLAG_LONG, {"MVDS910"}, full},
      {"FEKZ 1 and one DBFE block", with(valid, 61, "11").append(dbfe), 0, {}, full + 76},
      {"FEKZ 3 and two DBFE blocks", with(valid, 61, "32").append(dbfe).append(dbfe), 0, {}, full + 152},
      {"FEKZ 1, FEAN 2, one block", with(valid, 61, "12").append(dbfe), 0, {"MVDS910"}, full + 76},
      {"FEKZ 1 and a block that is no DBFE",
       with(valid, 61, "11").append(Rec(76).put(0, "DBFX")),
       0,
       {"MVDS910"},
       full},
      // An unknown FEKZ counts as below 1.
      {"FEKZ 2 and a DBFE block",
       with(valid, 61, "21").append(dbfe),
       TVR_FLAG_LONG,
       {"MVDS064", "MVDS910"},
       full},
      {"a DBFE block of 50 bytes",
       with(valid, 61, "11").append(Rec(dbfe).resize(50)),
       0,
       {"DBFE910"},
       full + 76},
      {"FEKZ 1, a DBFE block and blanks",
       with(valid, 61, "11").append(dbfe).append(Rec(4)),
       TVR_FLAG_LONG,
       {},
       full + 76},
      {"blanks behind", Rec(valid).append(Rec(10)), TVR_FLAG_LONG, {}, full},
      {"blanks behind without RecordFlags 2", Rec(valid).append(Rec(10)), 0, {"MVDS910"}, full},
      {"other bytes behind", Rec(valid).append(Rec(10).put(9, "X")), TVR_FLAG_LONG, {"MVDS910"}, full},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    MvdsCall call = office;
    call.flags = c.flags;
    const CheckResult r = run_mvds(c.rec, call);
    EXPECT_EQ(r.codes, c.codes);
    EXPECT_EQ(r.length, c.length);
  }
}

}  // namespace
}  // namespace tvr::testkit

// The DSVZ's DataBlockChain and the combination of GD and the markers
// (DSVZ248) through the export: the missing and the unannounced blocks, the
// rules after the DBZK and the DBKZ, the counted DBBF and the combination
// rules of each period at its edges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "insured/zav/zav_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// The record with a block put in at the offset.
Rec inserted(const Rec& record, int offset, const Rec& block) {
  const std::string& bytes = record.str();
  const auto at = static_cast<std::size_t>(offset);
  return Rec(bytes.substr(0, at) + block.str() + bytes.substr(at));
}

Rec dbps() { return Rec(37).put(0, "DBPS").put(4, "N1").put(6, "20120101"); }

// A paying agent's version-01 fixed part with these markers (MMZK to MMPS)
// and GD, followed by the blocks the markers announce.
Rec v01_with(const char* markers, const char* gd = "01", const char* created = "20160104") {
  Rec r = Rec(zav_dsvz_v01()).resize(190).put(170, markers).put(165, gd).put(41, created);
  const Rec blocks[] = {zav_dbzk(), zav_dbna(), zav_dbga(), zav_dbkz(), zav_dban(), dbps()};
  for (int i = 0; i < 6; ++i)
    if (markers[i] == 'J') r.append(blocks[i]);
  return r;
}

const std::initializer_list<const char*> kChainCodes = {"DSVZ930", "DSVZ931", "DSVZ932", "DSVZ934", "DSVZ936",
                                                        "DSVZ937", "DSVZ938", "DSVZ939", "DSVZ940", "DSVZ941",
                                                        "DSVZ942", "DSVZ943"};

Codes run_case(const Case& c) { return run_zav_dsvz(c.fixed, c.kind, c.date.c_str()).codes; }

TEST(ZavDsvzChain, MissingAndUnannouncedBlocks) {
  const Rec fixed = Rec(zav_dsvz_v01()).resize(190);
  const Rec insurer_fixed = Rec(zav_dsvz_v02_insurer()).resize(237);
  const std::vector<Case> cases = {
      // MMZK "J" and DBNA right behind the fixed part: the end.
      {"DBZK missing", Rec(fixed).append(zav_dbna()).append(zav_dbga()).append(zav_dban()), 32, kZavDate,
       {"DSVZ930"}},
      {"DBNA missing", Rec(fixed).append(zav_dbzk()).append(zav_dbga()).append(zav_dban()), 32, kZavDate,
       {"DSVZ931"}},
      {"DBGA missing", Rec(fixed).append(zav_dbzk()).append(zav_dbna()).append(zav_dban()), 32, kZavDate,
       {"DSVZ932"}},
      {"DBAN missing", Rec(fixed).append(zav_dbzk()).append(zav_dbna()).append(zav_dbga()), 32, kZavDate,
       {"DSVZ936"}},
      {"DBKZ missing", Rec(insurer_fixed).append(zav_dbna()).append(Rec(20).put(0, "DBBF1")).append(Rec(72)), 33,
       kZavDate, {"DSVZ934"}},
      {"DBBF missing", Rec(insurer_fixed).append(zav_dbna()).append(zav_dbkz()), 33, kZavDate, {"DSVZ942"}},
      {"DBPS missing", v01_with("NJNJNJ", "03").resize(190 + 125 + 60), 33, kZavDate, {"DSVZ942"}},
      {"DBZK without MMZK", inserted(v01_with("NJJNJN"), 190, zav_dbzk()), 32, kZavDate, {"DSVZ937"}},
      {"DBNA without MMNA", inserted(v01_with("JNJNJN"), 190 + 91, zav_dbna()), 32, kZavDate, {"DSVZ938"}},
      {"DBGA without MMGA", inserted(v01_with("JJNNJN"), 190 + 91 + 125, zav_dbga()), 32, kZavDate, {"DSVZ939"}},
      {"DBKZ without MMKZ", inserted(v01_with("JJJNJN"), 190 + 91 + 125 + 13, zav_dbkz()), 32, kZavDate,
       {"DSVZ940"}},
      {"DBAN without MMAN", v01_with("JJJNNN").append(zav_dban()), 32, kZavDate, {"DSVZ941"}},
      {"DBPS without MMPS", v01_with("JJJNJN").append(dbps()), 32, kZavDate, {"DSVZ943"}},
      // The byte at 222 is not read in version 03: it counts as "N".
      {"DBBF in version 03", Rec(zav_dsvz_v02_insurer()).put(39, "03").put(41, "20180104"), 33, "20180115120000",
       {"DSVZ943"}},
  };
  expect_codes(cases, run_case, kChainCodes);
  // The missing block ends the check: the DBNA behind is not read.
  EXPECT_EQ(run_zav_dsvz(Rec(fixed).append(Rec(zav_dbna()).put(4, std::string(30, ' '))), 32).codes,
            Codes({"DSVZ930"}));
}

// After the DBZK: ABSN against the header's (VoszSummary bytes 5-12) and,
// from 20120701 with no cancellation, MMGA and MMAN against GD and the
// findings of versions 02 and 03; after the DBKZ the findings again.
TEST(ZavDsvzChain, RulesAfterDbzkAndDbkz) {
  std::string summary(49, ' ');
  summary.replace(5, 8, "12345671");
  EXPECT_EQ(run_zav_dsvz(zav_dsvz_v01(), 32, kZavDate, 0, {}, summary.c_str()).codes, Codes());
  summary.replace(5, 8, "99999999");
  EXPECT_EQ(run_zav_dsvz(zav_dsvz_v01(), 32, kZavDate, 0, {}, summary.c_str()).codes, Codes({"DSVZv15"}));
  // A cancellation is not compared.
  EXPECT_EQ(run_zav_dsvz(zav_dsvz_v01().put(190 + 4, "J"), 32, kZavDate, 0, {}, summary.c_str()).codes, Codes());

  // Version 02 with a DBKZ: DSVZ250 after the DBZK (before the combination
  // rule that stands there) and again after the DBKZ.
  const Rec v02 = Rec(zav_dsvz_v02()).resize(237).put(217, "JJJJJN").put(167, "       ")
                      .append(zav_dbzk()).append(zav_dbna()).append(zav_dbga()).append(zav_dbkz())
                      .append(zav_dban());
  EXPECT_EQ(run_zav_dsvz(v02, 32).codes, Codes({"DSVZ300", "DSVZ250", "DSVZ248", "DSVZ250"}));
  // DBZK's KENNZST "J" and DBKZ's "N": the mark the DBKZ hands back counts after it.
  EXPECT_EQ(run_zav_dsvz(Rec(v02).put(237 + 4, "J"), 32).codes, Codes({"DSVZ300", "DSVZ248", "DSVZ250"}));

  // MMGA and MMAN against GD (from 20120701 only).
  EXPECT_EQ(run_zav_dsvz(v01_with("JJNNNN"), 32).codes, Codes({"DSVZ281", "DSVZ322", "DSVZ248"}));
  EXPECT_EQ(only(run_zav_dsvz(v01_with("JJNNNN", "01", "20120601"), 32, "20120630120000").codes,
                 {"DSVZ281", "DSVZ322"}),
            Codes());
  // A VSNR of zeros: neither "N" is refused (the DBZK refuses the zeros for a new pension).
  EXPECT_EQ(run_zav_dsvz(v01_with("JJNNNN").put(176, "000000000000"), 32).codes, Codes({"DBZK071"}));
}

// A DBZK of too few bytes ends its block before its KENNZST: the mark stays
// at -1, which is no cancellation mark of 0, so the findings are not recorded.
TEST(ZavDsvzChain, DbzkLengthErrorLeavesTheMark) {
  const Rec fixed = Rec(zav_dsvz_v02()).resize(237).put(167, "       ").put(217, "JNNNNN");
  const CheckResult cut = run_zav_dsvz(Rec(fixed).append(Rec(zav_dbzk()).resize(90)), 32);
  EXPECT_EQ(only(cut.codes, {"DBZK910", "DSVZ250"}), Codes({"DBZK910"}));
  EXPECT_EQ(cut.length, 237 + 91);
  EXPECT_EQ(only(run_zav_dsvz(Rec(fixed).append(zav_dbzk()), 32).codes, {"DBZK910", "DSVZ250"}),
            Codes({"DSVZ250"}));
}

// The insurer's block through the export: with RecordFlags 1 a DBKZ of 43
// bytes at the record's end passes, one of 42 bytes is too short.
TEST(ZavDsvzChain, ShortenedDbkz) {
  const Rec fixed = Rec(zav_dsvz_v02_insurer()).resize(237).put(222, "N").append(zav_dbna());
  const CheckResult r43 = run_zav_dsvz(Rec(fixed).append(Rec(zav_dbkz()).resize(43)), 33, kZavDate, TVR_FLAG_SHORT);
  EXPECT_EQ(r43.codes, Codes());
  EXPECT_EQ(r43.length, 237 + 125 + 60);
  EXPECT_EQ(run_zav_dsvz(Rec(fixed).append(Rec(zav_dbkz()).resize(42)), 33, kZavDate, TVR_FLAG_SHORT).codes,
            Codes({"DBKZ910"}));
}

// DBBF: the count moves the length argument by 20 + 72 x n.
TEST(ZavDsvzChain, CountedDbbf) {
  const Rec head = Rec(zav_dsvz_v02_insurer()).resize(237 + 125 + 60);
  const int before_dbbf = 237 + 125 + 60;
  const struct {
    const char* what;
    Rec record;
    int flags;
    Codes codes;
    int length;
  } cases[] = {
      {"one entry", zav_dsvz_v02_insurer(), 0, {}, before_dbbf + 92},
      {"three entries", Rec(head).append(Rec(20).put(0, "DBBF3")).append(Rec(3 * 72)), 0, {}, before_dbbf + 236},
      // Count "0": its error, and the DSVZ moves on by 20 (the blank byte
      // behind is the tail).
      {"count 0", Rec(head).append(Rec(21).put(0, "DBBF0")), TVR_FLAG_LONG, {"DBBF010"}, before_dbbf + 20},
      // Nine entries announced and one byte behind.
      {"nine announced, one byte", Rec(head).append(Rec(21).put(0, "DBBF9")), 0, {"DBBF910"},
       before_dbbf + 20 + 72 * 9},
      {"nine announced, one byte, RecordFlags 1", Rec(head).append(Rec(21).put(0, "DBBF9")), TVR_FLAG_SHORT, {},
       before_dbbf + 20 + 72 * 9},
      // Too short for a count: the walk moves on by the head.
      {"20 bytes", Rec(head).append(Rec(20).put(0, "DBBF1")), 0, {"DBBF910"}, before_dbbf + 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CheckResult r = run_zav_dsvz(c.record, 33, kZavDate, c.flags);
    EXPECT_EQ(r.codes, c.codes);
    EXPECT_EQ(r.length, c.length);
  }
}

// Records shorter than their version's fixed part.
TEST(ZavDsvzChain, ShortFixedParts) {
  const Rec none = Rec(zav_dsvz_v01()).resize(190).put(170, "NNNNNN");
  const CheckResult r2017 = run_zav_dsvz(Rec(none).resize(180), 32, "20171231120000", TVR_FLAG_SHORT);
  EXPECT_EQ(only(r2017.codes, {"DSVZ910"}), Codes());
  EXPECT_EQ(r2017.length, 190);
  const CheckResult r2018 = run_zav_dsvz(Rec(none).resize(180), 32, "20180101120000", TVR_FLAG_SHORT);
  EXPECT_EQ(r2018.codes, Codes({"DSVZ910"}));
  // A version-02 record with all markers "N": 237 comes back.
  const Rec v02_none = Rec(zav_dsvz_v02()).resize(237).put(217, "NNNNNN");
  EXPECT_EQ(run_zav_dsvz(v02_none, 32).length, 237);
  // Of 200 bytes: without blocks it ends at its fixed part; announcing one
  // (MMNA "J"), DSVZ910.
  const CheckResult short_none = run_zav_dsvz(Rec(v02_none).resize(200), 32);
  EXPECT_EQ(only(short_none.codes, {"DSVZ910"}), Codes());
  EXPECT_EQ(short_none.length, 237);
  EXPECT_EQ(only(run_zav_dsvz(Rec(v02_none).put(218, "J").resize(220), 32).codes, {"DSVZ910"}),
            Codes({"DSVZ910"}));
}

// The combination rules at the edges of their periods, one rule per line
// (DSVZ248 only; the markers' own codes are other steps').
TEST(ZavDsvzChain, CombinationRulesByPeriod) {
  const Rec zeros_kvnr = v01_with("JJNNNN", "01", "20120104").put(63, "00000000000000");
  const std::vector<Case> cases = {
      {"none before 20100701", v01_with("NNJJJN", "01", "20100601"), 32, "20100630120000", {}},
      {"2010: agents' MMZK N", v01_with("NJJNJN", "01", "20100601"), 32, "20100701120000", {"DSVZ248"}},
      {"2010: agents' valid", v01_with("JJJNJN", "01", "20100601"), 32, "20100701120000", {}},
      {"2010: MMGA N with a blank KVNR", v01_with("JJNNJN", "01", "20100601"), 32, "20100701120000",
       {"DSVZ248"}},
      {"2010: MMKZ J", v01_with("JJJJJN", "01", "20111201"), 5, "20111231120000", {"DSVZ248"}},
      {"2010: MMNA N for every sender", v01_with("NNNJNN", "02", "20100601"), 6, "20100701120000", {"DSVZ248"}},
      {"2010: insurers' valid", v01_with("NJNJNN", "02", "20100601"), 6, "20100701120000", {}},
      {"2010: insurers' MMZK J", v01_with("JJNJNN", "02", "20100601"), 6, "20100701120000", {"DSVZ248"}},
      {"2012: agents' valid", v01_with("JJJNJN", "01", "20120101"), 32, "20120101120000", {}},
      {"2012: agents' no DBGA", v01_with("JJNNNN", "01", "20120101"), 32, "20120101120000", {"DSVZ248"}},
      {"2012: no DBGA, KVNR zeros", zeros_kvnr, 32, "20120630120000", {}},
      {"2012: insurers' GD 2", v01_with("NJNJNN", "02", "20120101"), 6, "20120101120000", {}},
      {"2012: insurers' MMKZ N with GD 2", v01_with("NJNNNN", "02", "20120101"), 6, "20120101120000",
       {"DSVZ248"}},
      {"2012: insurers' MMPS J with GD 2", v01_with("NJNJNJ", "02", "20120101"), 6, "20120630120000",
       {"DSVZ248"}},
      {"2012: insurers' MMPS J with GD 3", v01_with("NJNNNJ", "03", "20120101"), 6, "20120630120000", {}},
      {"2012-07: agents' valid", v01_with("JJJNJN", "01", "20120701"), 32, "20120701120000", {}},
      {"2012-07: agents' no DBGA", v01_with("JJNNJN", "01", "20120701"), 32, "20120701120000", {"DSVZ248"}},
      {"2012-07: insurers' GD 2", v01_with("NJNJNN", "02", "20120701"), 6, "20120701120000", {}},
      {"2012-07: insurers' GD 3", v01_with("NJNNNJ", "03", "20120701"), 6, "20120701120000", {}},
      {"2012-07: insurers' GD 3 with DBAN", v01_with("NJNNJJ", "03", "20120701"), 6, "20120701120000",
       {"DSVZ248"}},
      {"2012-07: a cancellation needs no DBGA", v01_with("JJNNNN", "01", "20120701").put(190 + 4, "J"), 32,
       "20120701120000", {}},
      // Several rules broken: one DSVZ248.
      {"once", v01_with("NNNJNJ", "01", "20100601"), 32, "20100701120000", {"DSVZ248"}},
      {"once from 20120701", v01_with("NNNJNJ", "01", "20120701"), 32, "20120701120000", {"DSVZ248"}},
  };
  expect_codes(cases, run_case, {"DSVZ248"});
  // From 20120701 without a DBZK the rules stand at its place, before the
  // blocks' errors.
  const Rec insurer = zav_dsvz_v02_insurer().put(237 + 4, "          ").put(219, "J");
  const Codes codes = run_zav_dsvz(insurer, 33).codes;
  ASSERT_FALSE(codes.empty());
  EXPECT_EQ(codes.front(), "DSVZ248");
}

}  // namespace
}  // namespace tvr::testkit

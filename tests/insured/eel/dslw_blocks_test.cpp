// The DSLW block checks in their first form, called directly: each block's
// length by version (and its least length with RecordFlags 1) with the
// wording of its version, and the values that DBAL, DBAE, DBZA and DBMU hand
// on to the blocks and rules after them.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "insured/eel/dslw_chain.h"
#include "insured/eel/dslw_records.h"
#include "support/record_kit.h"

namespace tvr::testkit {
namespace {

using eel::DslwContext;
using BlockCheck = int (*)(CheckState&, const char*, int, DslwContext&) noexcept;

// The error numbers a block check records on `remaining` bytes of the block.
std::vector<int> errors_of(BlockCheck check, const Rec& block, int remaining, DslwContext& c, int flags = 0) {
  CheckState st{};
  st.charset = 1;
  st.flags = flags;
  check(st, block.data(), remaining, c);
  return {st.errors, st.errors + st.count};
}

struct LengthRow {
  const char* id;
  BlockCheck check;
  int version;
  int length;
  int minimum;  // with RecordFlags 1
  int code;
};

TEST(EelDslwBlocks, LengthsByVersion) {
  using namespace eel;
  const LengthRow rows[] = {
      {"DBNA", check_eel_dbna, 7, 125, 36, DBNA910},        {"DBNA", check_eel_dbna, 9, 125, 36, DBNA910},
      {"DBID", check_eel_dbid, 9, 44, 4, DBID910},          {"DBAL", check_eel_dbal_v05, 5, 92, 92, DBAL910},
      {"DBAL", check_eel_dbal_v06, 6, 108, 108, DBAL910},   {"DBAL", check_eel_dbal_v06, 7, 100, 100, DBAL910_minus_},
      {"DBAL", check_eel_dbal_v06, 8, 99, 99, DBAL910_minus_}, {"DBAL", check_eel_dbal_v06, 9, 90, 90, DBAL910_minus_},
      {"DBFR", check_eel_dbfr_v05, 6, 203, 203, DBFR910},
      {"DBFR", check_eel_dbfr_v08, 8, 69, 68, DBFR910_dot_}, {"DBUN", check_eel_dbun, 5, 127, 127, DBUN910},
      {"DBUN", check_eel_dbun, 7, 79, 79, DBUN910_minus_},  {"DBUN", check_eel_dbun, 9, 87, 87, DBUN910_minus_},
      {"DBMU", check_eel_dbmu_v05, 5, 203, 203, DBMU910},   {"DBMU", check_eel_dbmu_v05, 6, 204, 203, DBMU910},
      {"DBMU", check_eel_dbmu_v07, 7, 216, 215, DBMU910_minus_}, {"DBMU", check_eel_dbmu_v07, 8, 215, 215, DBMU910_minus_},
      {"DBMU", check_eel_dbmu_v07, 9, 214, 214, DBMU910_minus_}, {"DBVO", check_eel_dbvo_v05, 5, 253, 253, DBVO910},
      {"DBAV", check_eel_dbav, 6, 13, 13, DBAV910},         {"DBHE", check_eel_dbhe, 5, 28, 28, DBHE910},
      {"DBHE", check_eel_dbhe, 7, 29, 29, DBHE910},         {"DBHE", check_eel_dbhe, 8, 28, 28, DBHE910},
      {"DBBE", check_eel_dbbe, 9, 28, 28, DBBE910},         {"DBLT", check_eel_dblt, 6, 212, 197, DBLT910},
      {"DBLT", check_eel_dblt, 7, 197, 197, DBLT910_minus_}, {"DBSE", check_eel_dbse, 5, 61, 61, DBSE910},
      {"DBSF", check_eel_dbsf, 6, 61, 61, DBSF910},         {"DBSF", check_eel_dbsf, 9, 58, 58, DBSF910_minus_},
      {"DBTK", check_eel_dbtk, 6, 44, 44, DBTK910},         {"DBTK", check_eel_dbtk, 7, 52, 52, DBTK910_minus_},
  };
  for (const LengthRow& r : rows) {
    // These test their fields: EelFieldCheckedBlocks tests their lengths with valid blocks.
    if (std::string_view("DBFR DBMU DBVO DBAV DBUN DBHE DBBE DBLT DBSE DBSF DBTK").find(r.id) != std::string_view::npos) continue;
    SCOPED_TRACE(std::string(r.id) + " of version " + std::to_string(r.version));
    // DBAL and DBNA test their fields: a valid one of the version (DBNA's
    // least length holds FMNA and two letters of VONA). DBAN and DBAP, whose
    // least lengths leave fields blank that they refuse, have their length
    // rules in person_blocks_test.cpp.
    const Rec block = std::string(r.id) == "DBNA" ? eel_dbna()
                      : std::string(r.id) != "DBAL" ? Rec(r.length).put(0, r.id)
                      : r.version <= 6            ? eel_dbal_v05(r.version, 2013, true, false)
                                                  : eel_dbal(r.version, 2015, true, false);
    DslwContext c;
    c.version = r.version;
    EXPECT_EQ(errors_of(r.check, block, r.length, c), std::vector<int>());
    EXPECT_EQ(errors_of(r.check, block, r.length - 1, c), std::vector<int>({r.code}));
    EXPECT_EQ(errors_of(r.check, block, r.minimum, c, TVR_FLAG_SHORT), std::vector<int>());
    EXPECT_EQ(errors_of(r.check, block, r.minimum - 1, c, TVR_FLAG_SHORT), std::vector<int>({r.code}));
  }
}

// DBAL hands back DATUM-AB (from version 06), DATUM-LETZTAG (05, 06),
// AE-VERGLEICHNETTO (05 to 08) and MM-KUG as its rules read them.
TEST(EelDslwBlocks, DbalHandsOn) {
  const auto run = [](BlockCheck check, int version, const Rec& block) {
    DslwContext c;
    c.version = version;
    errors_of(check, block, block.size(), c);
    return c;
  };
  using eel::check_eel_dbal_v05;
  using eel::check_eel_dbal_v06;
  // Version 05: DATUM-LETZTAG a date (else -1), AE-VERGLEICHNETTO "J" 1, MM-KUG "J" 1, "N" 0, else -1.
  DslwContext c = run(check_eel_dbal_v05, 5, Rec(92).put(0, "DBAL").put(12, "20100228").put(28, "J").put(57, "N"));
  EXPECT_EQ(c.datum_letztag, 20100228);
  EXPECT_EQ(c.ae_vergleichnetto, 1);
  EXPECT_EQ(c.mm_kug, 0);
  EXPECT_EQ(c.datum_ab, -1);
  c = run(check_eel_dbal_v05, 5, Rec(92).put(0, "DBAL").put(12, "00000000").put(28, "X").put(57, "3"));
  EXPECT_EQ(c.datum_letztag, -1);
  EXPECT_EQ(c.ae_vergleichnetto, 0);
  EXPECT_EQ(c.mm_kug, -1);
  // Version 06: DATUM-AB (0 when not digits, -1 when no date), DATUM-LETZTAG, MM-KUG "0" to "3".
  c = run(check_eel_dbal_v06, 6,
          Rec(108).put(0, "DBAL").put(4, "20120301").put(12, "20120229").put(28, "J").put(57, "3"));
  EXPECT_EQ(c.datum_ab, 20120301);
  EXPECT_EQ(c.datum_letztag, 20120229);
  EXPECT_EQ(c.ae_vergleichnetto, 1);
  EXPECT_EQ(c.mm_kug, 3);
  c = run(check_eel_dbal_v06, 6, Rec(108).put(0, "DBAL").put(4, "2012030X").put(57, "4"));
  EXPECT_EQ(c.datum_ab, 0);
  EXPECT_EQ(c.mm_kug, -1);
  // Versions 07 and 08 at their own offsets; version 09 hands no
  // AE-VERGLEICHNETTO back and no version from 07 on a DATUM-LETZTAG.
  for (const int version : {7, 8}) {
    c = run(check_eel_dbal_v06, version,
            Rec(version == 7 ? 100 : 99).put(0, "DBAL").put(4, "20140231").put(21, "J").put(50, "2"));
    EXPECT_EQ(c.datum_ab, -1) << version;
    EXPECT_EQ(c.ae_vergleichnetto, 1) << version;
    EXPECT_EQ(c.mm_kug, 2) << version;
    EXPECT_EQ(c.datum_letztag, -1) << version;
  }
  c = run(check_eel_dbal_v06, 9, Rec(90).put(0, "DBAL").put(4, "00000000").put(21, "J").put(41, "1"));
  EXPECT_EQ(c.datum_ab, 0);
  EXPECT_EQ(c.ae_vergleichnetto, -1);
  EXPECT_EQ(c.mm_kug, 1);
  // A DBAL that stops at its length hands nothing back.
  DslwContext short_block;
  short_block.version = 9;
  errors_of(check_eel_dbal_v06, eel_dbal(9, 2015, true, true), 89, short_block);
  EXPECT_EQ(short_block.datum_ab, -1);
  EXPECT_EQ(short_block.mm_kug, -1);
}

// DBAE fills the DslwEarningsContext once its length has passed; a record
// starts with the context of a record without DBAE (present 0, amounts 0,
// dates -1), which a DBAE that stops at its length leaves as it is.
TEST(EelDslwBlocks, DbaeFillsTheEarningsContext) {
  for (const int version : {7, 8, 9}) {
    SCOPED_TRACE("version " + std::to_string(version));
    DslwContext c;
    c.version = version;
    const Rec valid = eel_dbae(version, 2015, '1', false);
    errors_of(eel::check_eel_dbae_v07, valid, valid.size() - 1, c);
    EXPECT_EQ(c.earnings.present, 0);
    EXPECT_EQ(c.earnings.eaz_beginn1, -1);
    EXPECT_EQ(c.earnings.eaz_ende3, -1);
    EXPECT_EQ(c.earnings.brutto_1, 0);

    errors_of(eel::check_eel_dbae_v07, valid, valid.size(), c);
    EXPECT_EQ(c.earnings.present, 1);
    EXPECT_EQ(c.earnings.waehreel_brutto, 0);
    EXPECT_EQ(c.earnings.eaz_beginn1, 20151001);
    EXPECT_EQ(c.earnings.eaz_ende1, 20151031);
    EXPECT_EQ(c.earnings.brutto_1, 300000);
    EXPECT_EQ(c.earnings.entgart, 1);
    EXPECT_EQ(c.earnings.eaz_beginn2, 0);
    EXPECT_EQ(c.earnings.eaz_ende3, 0);
    EXPECT_EQ(c.earnings.ezkv, 0);

    // Values that fail their digits or dates: the context's stand-ins.
    const int at = version == 7 ? 20 : 4;              // WAEHREEL-BRUTTO
    const int eaz = version == 7 ? 28 : (version == 8 ? 12 : 20);  // EAZ-BEGINN1
    const Rec faulty = Rec(valid)
                           .put(at, "0000000X").put(eaz, "00000000").put(eaz + 16, "X")
                           .put(eaz + 32, "0000000X").put(eaz + 40, "4").put(eaz + 57, "2015023X")
                           .put(eaz + 73, "0000000X").put(eaz + 121, "X");
    errors_of(eel::check_eel_dbae_v07, faulty, faulty.size(), c);
    EXPECT_EQ(c.earnings.waehreel_brutto, -1);
    EXPECT_EQ(c.earnings.eaz_beginn1, -1);
    EXPECT_EQ(c.earnings.brutto_1, -1);
    EXPECT_EQ(c.earnings.umgewae, 0);
    EXPECT_EQ(c.earnings.entgart, 0);
    EXPECT_EQ(c.earnings.eaz_beginn2, -1);
    EXPECT_EQ(c.earnings.bruttoae_2, 0);
    EXPECT_EQ(c.earnings.ezkv, 0);
  }
  // Versions 05 and 06: the same fields from their offsets, WAEHREEL-BRUTTO not.
  DslwContext c;
  c.version = 5;
  const Rec v05 = Rec(181, '0').put(0, "DBAE").put(20, "0000000X").put(28, "20100401").put(68, "3").put(149, "00001000");
  errors_of(eel::check_eel_dbae_v05, v05, v05.size(), c);
  EXPECT_EQ(c.earnings.present, 1);
  EXPECT_EQ(c.earnings.waehreel_brutto, 0);
  EXPECT_EQ(c.earnings.eaz_beginn1, 20100401);
  EXPECT_EQ(c.earnings.entgart, 3);
  EXPECT_EQ(c.earnings.ezkv, 1000);
}

// DBZA hands back AZBEGINN-2 and AZBEGINN-3 (-1 when no date or zero; from
// version 07 a third period without a second counts as -1; in version 05 a
// second period other than DBAE's).
TEST(EelDslwBlocks, DbzaHandsOn) {
  const auto run = [](int version, const Rec& block, int eaz_beginn2 = -1) {
    DslwContext c;
    c.version = version;
    c.earnings.eaz_beginn2 = eaz_beginn2;
    errors_of(eel::check_eel_dbza, block, block.size(), c);
    return std::pair{c.azbeginn_2, c.azbeginn_3};
  };
  const Rec v07 = eel_dbza();
  EXPECT_EQ(run(7, v07), std::pair(0, 0));
  EXPECT_EQ(run(7, with(v07, 18, "20150601").put(39, "20150701")), std::pair(20150601, 20150701));
  EXPECT_EQ(run(9, with(v07, 39, "20150701")), std::pair(0, -1));
  EXPECT_EQ(run(8, with(v07, 18, "2015060X").put(39, "20150231")), std::pair(-1, -1));
  const Rec v05 = Rec(76, '0').put(0, "DBZA").put(34, "20100601").put(55, "20100701");
  EXPECT_EQ(run(6, v05), std::pair(20100601, 20100701));
  EXPECT_EQ(run(5, v05, 20100601), std::pair(20100601, 20100701));
  EXPECT_EQ(run(5, v05, 20100501), std::pair(-1, 20100701));
  EXPECT_EQ(run(5, v05), std::pair(20100601, 20100701));
}

// DBMU hands back BV-GEKUEND: "00" to "04" in versions 05 and 06, "00" to
// "05" in version 07, "00" to "06" in 08 and 09; anything else -1.
TEST(EelDslwBlocks, DbmuHandsOnBvGekuend) {
  const struct {
    BlockCheck check;
    int version;
    const char* value;
    int handed;
  } cases[] = {
      {eel::check_eel_dbmu_v05, 5, "04", 4},  {eel::check_eel_dbmu_v05, 6, "05", -1},
      {eel::check_eel_dbmu_v07, 7, "05", 5},  {eel::check_eel_dbmu_v07, 7, "06", -1},
      {eel::check_eel_dbmu_v07, 8, "06", 6},  {eel::check_eel_dbmu_v07, 9, "00", 0},
      {eel::check_eel_dbmu_v07, 9, "07", -1}, {eel::check_eel_dbmu_v07, 9, "0X", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " in version " + std::to_string(c.version));
    DslwContext ctx;
    ctx.version = c.version;
    const Rec block = Rec(eel::kDbmuLength(c.version)).put(0, "DBMU").put(44, c.value);
    errors_of(c.check, block, block.size(), ctx);
    EXPECT_EQ(ctx.bv_gekuend, c.handed);
  }
}

}  // namespace
}  // namespace tvr::testkit

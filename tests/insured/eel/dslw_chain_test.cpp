// The DataBlockChains of DSLW versions 07, 08 and 09 through the export: the
// missing and must-not errors of every block, the counted blocks (DBFR of
// version 07, DBVO), the contact block DBAP against MM-ANSPRECH "N", the rule
// after DBMU, and the encodings of KENNZ-STORNO that the blocks receive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "insured/eel/dslw.h"
#include "insured/eel/dslw_cases.h"

namespace tvr::testkit {
namespace {

// The date each version's records are checked at.
const char* date_of(int version) { return version == 7 ? kEelV07Date : (version == 8 ? kEelV08Date : kEelDate); }

// A block of a chain: its identifier, its missing code, and the codes when
// its flag is "N" and it stands in the record all the same (a block that is
// not refused meets the next block's identifier test).
struct ChainRow {
  const char* id;
  const char* missing;
  Codes flag_n;
};

const std::vector<ChainRow>& v07_chain() {
  static const std::vector<ChainRow> kRows = {
      {"DBNA", "DSLW212_", {"DSLW211_", "DSLW213"}}, {"DBAN", "DSLW222_", {"DSLW221_", "DSLW223_"}},
      {"DBAL", "DSLW231_", {"DSLW234"}},             {"DBAE", "DSLW241_", {"DSLW246"}},
      // MM-ZEITKG "N" also refuses DBAE's ENTGART 1 (paid by the hour).
      {"DBZA", "DSLW251_", {"DBAE101", "DSLW253_"}}, {"DBZE", "DSLW261_", {"DSLW264_"}},
      {"DBAW", "DSLW271_", {"DSLW273_"}},            {"DBFR", "DSLW281_", {"DSLW284"}},
      {"DBUN", "DSLW291_", {"DSLW293_"}},            {"DBMU", "DSLW301_", {"DSLW304"}},
      {"DBVO", "DSLW321_", {"DSLW324"}},             {"DBHE", "DSLW331_", {"DSLW334"}},
      {"DBBE", "DSLW341_", {"DSLW344"}},             {"DBLT", "DSLW351_", {"DSLW354"}},
      {"DBSF", "DSLW361", {"DSLW363"}},              {"DBTK", "DSLW371", {"DSLW374"}},
      // Not refused: with a cancellation MM-ANSPRECH may be "N", and DBID's
      // identifier test meets the block.
      {"DBAP", "DSLW384", {"DSLW394"}},              {"DBID", "DSLW394", {"DSLW392"}},
  };
  return kRows;
}

// Versions 08 and 09 refuse DBEE, DBID and (from 20180701) DBAP alone.
std::vector<ChainRow> v08_chain(int version) {
  return {
      {"DBNA", "DSLW212_", {"DSLW210_dot_", "DSLW222_"}}, {"DBAN", "DSLW222_", {"DSLW220_dot_", "DSLW231_"}},
      {"DBAL", "DSLW231_", {"DSLW241_"}},                 {"DBAE", "DSLW241_", {"DSLW251_"}},
      {"DBZA", "DSLW251_", {"DBAE101", "DSLW261_dot_"}},  {"DBEE", "DSLW261_dot_", {"DSLW263_dot_"}},
      {"DBAW", "DSLW271_", {"DSLW281_"}},                 {"DBFR", "DSLW281_", {"DSLW291_"}},
      {"DBUN", "DSLW291_", {"DSLW301_"}},                 {"DBMU", "DSLW301_", {"DSLW321_"}},
      {"DBVO", "DSLW321_", {"DSLW331_"}},                 {"DBHE", "DSLW331_", {"DSLW341_"}},
      {"DBBE", "DSLW341_", {"DSLW351_"}},                 {"DBLT", "DSLW351_", {"DSLW361"}},
      {"DBSF", "DSLW361", {"DSLW371"}},                   {"DBTK", "DSLW371", {"DSLW384"}},
      // Version 08 (before 20180701): MM-ANSPRECH must be "J", and DBID's
      // identifier test meets the block; version 09 here from 20180701.
      {"DBAP", "DSLW384", version == 8 ? Codes{"DSLW380_dot_", "DSLW394"} : Codes{"DSLW384_gt_"}},
      {"DBID", "DSLW394", {"DSLW392"}},
  };
}

// The length of the block at `at` by its version's layout (DBFR of version
// 07 and DBVO by the count they carry).
int block_length(int version, const std::string& rec, int at) {
  const std::string id = rec.substr(static_cast<std::size_t>(at), 4);
  const auto count = [&](int offset) { return std::stoi(rec.substr(static_cast<std::size_t>(at + offset), 2)); };
  if (id == "DBNA") return 125;
  if (id == "DBAN") return 133;
  if (id == "DBAL") return version == 7 ? 100 : (version == 8 ? 99 : 90);
  if (id == "DBAE") return version == 7 ? 173 : (version == 8 ? 157 : 165);
  if (id == "DBZA") return 60;
  if (id == "DBZE") return 16;
  if (id == "DBEE") return 30;
  if (id == "DBAW") return 10;
  if (id == "DBFR") return version == 7 ? 11 + 8 * count(9) : 69;
  if (id == "DBUN") return version == 7 ? 79 : 87;
  if (id == "DBMU") return version == 7 ? 216 : (version == 8 ? 215 : 214);
  if (id == "DBVO") return 24 + (version == 9 ? 50 : 33) * count(22);
  if (id == "DBHE") return version == 7 ? 29 : 28;
  if (id == "DBBE") return 28;
  if (id == "DBLT") return 197;
  if (id == "DBSF") return 58;
  if (id == "DBTK") return 52;
  if (id == "DBAP") return 321;
  if (id == "DBID") return 44;
  ADD_FAILURE() << "no block at " << at;
  return 1000000;
}

// The start of each block of the record, in order, and the record's end.
std::vector<int> block_starts(int version, const Rec& rec) {
  std::vector<int> starts;
  for (int at = version == 7 ? 205 : 219; at < rec.size(); at += block_length(version, rec.str(), at))
    starts.push_back(at);
  return starts;
}

// A block announced but not there: its missing code ends the check, the
// length argument holding the blocks walked before it.
TEST(EelDslwChain, MissingBlocks) {
  for (const int version : {7, 8, 9}) {
    const Rec whole = dslw_every_block(version);
    const std::vector<int> starts = block_starts(version, whole);
    const std::vector<ChainRow> rows = version == 7 ? v07_chain() : v08_chain(version);
    ASSERT_EQ(starts.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(std::string(rows[i].id) + " of version " + std::to_string(version));
      const int end = i + 1 < starts.size() ? starts[i + 1] : whole.size();
      const Rec rec(whole.str().substr(0, static_cast<std::size_t>(starts[i])) +
                    whole.str().substr(static_cast<std::size_t>(end)));
      EXPECT_EQ(dslw_wordings(rec, 1, date_of(version), 0, starts[i]), Codes({rows[i].missing}));
    }
  }
}

// A block that stands in the record against its flag "N": refused with its
// must-not code where the version refuses it; otherwise the next block's
// identifier test (or the tail) meets it.
TEST(EelDslwChain, BlocksAgainstTheirFlag) {
  for (const int version : {7, 8, 9}) {
    const Rec whole = dslw_every_block(version);
    const std::vector<int> starts = block_starts(version, whole);
    const std::vector<ChainRow> rows = version == 7 ? v07_chain() : v08_chain(version);
    const int flags_at = version == 7 ? 187 : 201;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(std::string(rows[i].id) + " of version " + std::to_string(version));
      const Rec rec = with(whole, flags_at + static_cast<int>(i), "N");
      EXPECT_EQ(dslw_wordings(rec, 1, date_of(version), 0, starts[i]), rows[i].flag_n);
    }
  }
}

// DBFR of version 07 is 11 bytes and 8 for each day it lists; its count
// moves the walk, also when the days are missing. A count that fails its
// rule moves it by 11.
TEST(EelDslwChain, CountedDbfr) {
  const Rec two_days = dslw_v07_gd23(2);
  const int dbfr = block_starts(7, two_days)[6];
  EXPECT_EQ(block_length(7, two_days.str(), dbfr), 27);
  EXPECT_EQ(dslw_wordings(two_days, 1, kEelV07Date), Codes());
  // The count says 3 with two days listed: DBUN's first bytes are no day,
  // and the walk misses DBUN.
  EXPECT_EQ(dslw_wordings(with(two_days, dbfr + 9, "03"), 1, kEelV07Date, 0, dbfr + 35),
            Codes({"DBFR060_minus_", "DSLW291_"}));
  // Count 00 without a cancellation (KENNZ-STORNO X counts as none).
  const Rec no_days = dslw_v07_gd23(0);
  EXPECT_EQ(dslw_wordings(with(no_days, 186, "N"), 1, kEelV07Date), Codes({"DBFR050_minus_"}));
  EXPECT_EQ(dslw_wordings(with(no_days, 186, "X"), 1, kEelV07Date), Codes({"DSLW200_", "DBFR050_minus_"}));
  EXPECT_EQ(dslw_wordings(no_days, 1, kEelV07Date), Codes());
  EXPECT_EQ(dslw_wordings(with(two_days, dbfr + 9, "0X"), 1, kEelV07Date, 0, dbfr + 11),
            Codes({"DBFR050_minus_", "DSLW291_"}));
  EXPECT_EQ(dslw_wordings(with(two_days, dbfr + 9, "21"), 1, kEelV07Date, 0, dbfr + 11),
            Codes({"DBFR050_minus_", "DSLW291_"}));
  // Days missing at the record's end: the length error, the walk on by the count.
  const Rec cut = Rec(two_days).resize(dbfr + 19);
  EXPECT_EQ(dslw_wordings(cut, 1, kEelV07Date, 0, dbfr + 27), Codes({"DBFR910_minus_", "DSLW291_"}));
  // Fewer than 11 bytes: the length error, the walk on by 11.
  EXPECT_EQ(dslw_wordings(Rec(two_days).resize(dbfr + 10), 1, kEelV07Date, 0, dbfr + 11),
            Codes({"DBFR910_minus_", "DSLW291_"}));
}

// DBVO is 24 bytes and 33 for each period (version 09: 50); a count that
// fails its rule, or periods missing, move the walk by 24.
TEST(EelDslwChain, CountedDbvo) {
  for (const int version : {7, 8, 9}) {
    SCOPED_TRACE("version " + std::to_string(version));
    const char* date = date_of(version);
    const auto record = [&](int periods) {
      return version == 7 ? dslw_v07_gd61(periods) : dslw_v08_gd61(version, periods);
    };
    const int entry = version == 9 ? 50 : 33;
    const Rec three = record(3);
    const int dbvo = block_starts(version, three)[2];
    EXPECT_EQ(block_length(version, three.str(), dbvo), 24 + 3 * entry);
    EXPECT_EQ(dslw_wordings(three, 1, date), Codes());
    EXPECT_EQ(dslw_wordings(record(1), 1, date), Codes());
    EXPECT_EQ(dslw_wordings(record(0), 1, date), Codes());
    // The count says 2 with three periods listed: the walk misses DBAP.
    EXPECT_EQ(dslw_wordings(with(three, dbvo + 22, "02"), 1, date, 0, dbvo + 24 + 2 * entry), Codes({"DSLW384"}));
    EXPECT_EQ(dslw_wordings(with(three, dbvo + 22, "0X"), 1, date, 0, dbvo + 24),
              Codes({"DBVO060_minus_", "DSLW384"}));
    // Count 00 without a cancellation; KENNZ-STORNO X is none for DBVO in
    // every version.
    const Rec none = record(0);
    const int storno = version == 7 ? 186 : 200;
    EXPECT_EQ(dslw_wordings(with(none, storno, "N"), 1, date), Codes({"DBVO061_minus_"}));
    EXPECT_EQ(dslw_wordings(with(none, storno, "X"), 1, date), Codes({"DSLW200_", "DBVO061_minus_"}));
    // Periods missing: the length error, the walk on by 24.
    EXPECT_EQ(dslw_wordings(Rec(three).resize(dbvo + 24 + entry), 1, date, 0, dbvo + 24),
              Codes({"DBVO910_minus_", "DSLW384"}));
  }
}

// DBAP against MM-ANSPRECH "N": version 07 (with a cancellation) does not
// refuse it, the tail does; versions 08 and 09 refuse it from 20180701 and
// before that MM-ANSPRECH "N" is refused and the tail meets the block.
TEST(EelDslwChain, ContactBlockAgainstMmAnsprech) {
  const Rec v07 = with(dslw_v07_gd61(2), 203, "N");
  const int v07_dbap = block_starts(7, v07).back();
  EXPECT_EQ(dslw_wordings(with(v07, 186, "J"), 1, kEelV07Date, 0, v07_dbap), Codes({"DSLW910"}));
  EXPECT_EQ(dslw_wordings(v07, 1, kEelV07Date, 0, v07_dbap), Codes({"DSLW382", "DSLW910"}));

  const struct {
    int version;
    const char* date;
    Codes codes;
  } cases[] = {
      {8, "20180331120000", {"DSLW380_dot_", "DSLW910"}},
      {9, "20180630120000", {"DSLW380_dot_", "DSLW910"}},
      {9, "20180701120000", {"DSLW384_gt_"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    const Rec rec = with(dslw_v08_gd11(c.version, (std::string(c.date, 8) + "080000000000").c_str()), 217, "N");
    EXPECT_EQ(dslw_wordings(rec, 1, c.date, 0, block_starts(c.version, rec).back()), c.codes);
  }
}

// After DBMU, a report on ABGABEGRUND 03 whose DBMU gives BV-GEKUEND 00
// announces no working time (DSLW254) and no absence days (DSLW274), unless
// it is a cancellation.
TEST(EelDslwChain, RuleAfterDbmu) {
  const Rec v07 = dslw_v07_fixed("03", changed(v07_flags(3), {{kZeitkg, 'J'}, {kFehlzeit, 'J'}}).c_str())
                      .append(eel_dbna()).append(eel_dban()).append(eel_dbza()).append(eel_dbaw())
                      .append(eel_dbmu(7, 2014)).append(eel_dbap());
  EXPECT_EQ(dslw_wordings(v07, 1, kEelV07Date), Codes({"DSLW254_", "DSLW274_"}));
  EXPECT_EQ(dslw_wordings(with(v07, 186, "J"), 1, kEelV07Date), Codes());
  for (const int version : {8, 9}) {
    SCOPED_TRACE("version " + std::to_string(version));
    const Rec rec = dslw_v08_fixed(version, "03", changed(v08_flags(3), {{kZeitkg, 'J'}, {kFehlzeit, 'J'}}).c_str())
                        .append(eel_dbna()).append(eel_dban()).append(eel_dbza()).append(eel_dbaw())
                        .append(eel_dbmu(version, 2015)).append(eel_dbap());
    EXPECT_EQ(dslw_wordings(rec, 1, date_of(version)), Codes({"DSLW254_", "DSLW274_"}));
    EXPECT_EQ(dslw_wordings(with(rec, 200, "J"), 1, date_of(version)), Codes());
    // KENNZ-STORNO X is no cancellation.
    EXPECT_EQ(dslw_wordings(with(rec, 200, "X"), 1, date_of(version)), Codes({"DSLW200_", "DSLW254_", "DSLW274_"}));
  }
}

// A block's own length error: the walk still moves on by its full length
// (here past the record's end, where the next announced block is missing);
// with RecordFlags 1 a block may stop after its minimum.
TEST(EelDslwChain, BlockLengthErrors) {
  const Rec whole = dslw_every_block(7);
  const int dbap = block_starts(7, whole)[16];
  EXPECT_EQ(dslw_wordings(Rec(whole).resize(dbap + 320), 1, kEelV07Date, 0, dbap + 321),
            Codes({"DBAP910", "DSLW394"}));
  // With RecordFlags 1 DBAP may stop after its 245 bytes (its ORT then reads
  // blank); DBID may not.
  EXPECT_EQ(dslw_wordings(Rec(whole).resize(dbap + 245), 1, kEelV07Date, TVR_FLAG_SHORT, dbap + 321),
            Codes({"DBAP080", "DSLW394"}));
  EXPECT_EQ(dslw_wordings(Rec(whole).resize(whole.size() - 1), 1, kEelV07Date, 0, whole.size()),
            Codes({"DBID910"}));
  EXPECT_EQ(dslw_wordings(Rec(whole).resize(whole.size() - 40), 1, kEelV07Date, TVR_FLAG_SHORT, whole.size()),
            Codes());
  // Fewer than its identifier: the block is missing.
  EXPECT_EQ(dslw_wordings(Rec(whole).resize(whole.size() - 41), 1, kEelV07Date, TVR_FLAG_SHORT, whole.size() - 44),
            Codes({"DSLW394"}));
}

// KENNZ-STORNO reaches the blocks in four encodings: version 07 counts an
// invalid mark as "N", versions 08 and 09 as neither.
TEST(EelDslwChain, CancellationEncodings) {
  const struct {
    int storno;
    bool invalid_is_n;
    int mark;           // DBAL
    bool without;       // DBAE, DBMU
    int flag;           // DBUN, DBVO, DBLT, DBSF
    bool cancelled;     // DBZE
  } cases[] = {
      {1, true, 1, false, 1, true},    {0, true, 0, true, 0, false},  {-1, true, 0, true, 0, false},
      {1, false, 1, false, 1, true},   {0, false, 0, true, 0, false}, {-1, false, -1, false, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.storno) + (c.invalid_is_n ? " version 07" : " versions 08, 09"));
    eel::DslwContext ctx;
    ctx.storno = c.storno;
    ctx.storno_invalid_is_n = c.invalid_is_n;
    EXPECT_EQ(ctx.cancel_mark(), c.mark);
    EXPECT_EQ(ctx.without_cancellation(), c.without);
    EXPECT_EQ(ctx.cancel_flag(), c.flag);
    EXPECT_EQ(ctx.cancelled(), c.cancelled);
  }
}

}  // namespace
}  // namespace tvr::testkit

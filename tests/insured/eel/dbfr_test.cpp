// DBFR, the release from work, checked on its own in its three forms: the
// twenty days and two periods of versions 05 and 06, the counted days of
// version 07 (the count handed back) and the release period of versions 08
// and 09; and the lengths of the blocks that are checked field by field.
#include <gtest/gtest.h>

#include <string>

#include "insured/eel/dslw_cases.h"
#include "insured/eel/dslw_chain.h"

namespace tvr::testkit {
namespace {

using eel::DslwContext;

DslwContext context(int version, int storno = 0, int gd = 0, int date = 20190615) {
  DslwContext c;
  c.version = version;
  c.storno = storno;
  c.gd = gd;
  c.date = date;
  return c;
}

// A one-field change of a valid block and the wordings it records.
struct Change {
  int offset;
  const char* text;
  Codes codes;
};

// The blocks checked field by field: a valid block of each version passes
// at its length and records the block's length error one byte short; with
// RecordFlags 1 the same at its least length.
TEST(EelFieldCheckedBlocks, LengthsByVersion) {
  using Check = int (*)(CheckState&, const char*, int, DslwContext&) noexcept;
  const struct {
    Check check;
    int version;
    Rec block;
    int minimum;
    const char* code;
  } rows[] = {
      {eel::check_eel_dbfr_v05, 6, eel_dbfr_v05(2013), 203, "DBFR910"},
      {eel::check_eel_dbfr_v08, 8, eel_dbfr_v08(2015), 68, "DBFR910"},
      {eel::check_eel_dbfr_v08, 9, eel_dbfr_v08(2015), 68, "DBFR910"},
      {eel::check_eel_dbmu_v05, 5, eel_dbmu_v05(5, 2010), 203, "DBMU910"},
      {eel::check_eel_dbmu_v05, 6, eel_dbmu_v05(6, 2013), 203, "DBMU910"},
      {eel::check_eel_dbmu_v07, 7, eel_dbmu(7, 2014), 215, "DBMU910"},
      {eel::check_eel_dbmu_v07, 8, eel_dbmu(8, 2015), 215, "DBMU910"},
      {eel::check_eel_dbmu_v07, 9, eel_dbmu(9, 2015), 214, "DBMU910"},
      {eel::check_eel_dbvo_v05, 5, eel_dbvo_v05(2010), 253, "DBVO910"},
      {eel::check_eel_dbav, 6, eel_dbav(6, 2013), 13, "DBAV910"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.block.at(0, 4) + " of version " + std::to_string(r.version));
    DslwContext c = context(r.version, 0, 0, r.version <= 6 ? 20110615 : 20190615);
    const int length = r.block.size();
    EXPECT_EQ(run_block(r.check, r.block, c, eel::kMessages).codes, Codes());
    EXPECT_EQ(run_block(r.check, r.block, c, eel::kMessages, {.remaining = length - 1}).codes, Codes({r.code}));
    // With RecordFlags 1 a shortened block reads its missing mark as a blank.
    const Codes short_codes = run_block(r.check, r.block, c, eel::kMessages,
                                        {.flags = TVR_FLAG_SHORT, .remaining = r.minimum}).codes;
    if (r.minimum == length) {
      EXPECT_EQ(short_codes, Codes());
    }
    EXPECT_EQ(run_block(r.check, r.block, c, eel::kMessages, {.flags = TVR_FLAG_SHORT, .remaining = r.minimum - 1})
                  .codes,
              Codes({r.code}));
  }
}

// Versions 05 and 06: TAG-1 after DATUM-LETZTAG, the days one after the
// other with no day after a zero one, the periods before TAG-1.
TEST(EelDbfr, SingleDaysAndPeriods) {
  // Two days in December, the first period in November (ten days), the
  // second in October; DATUM-LETZTAG 30 November.
  const Rec base = with(eel_dbfr_v05(2013), 164, "201311012013111010").put(182, "201310012013101010");
  // Twenty days, 1 to 20 December.
  Rec twenty = eel_dbfr_v05(2013);
  for (int n = 1; n <= 20; ++n) twenty.put(4 + 8 * (n - 1), std::string("201312") + (n < 10 ? "0" : "") + std::to_string(n));
  const struct {
    const Rec& block;
    Change change;
    int letztag;
  } cases[] = {
      {base, {0, "DBFX", {"DBFR010"}}, 20131130},
      {base, {4, "00000000", {"DBFR020"}}, 20131130},
      {base, {4, "2013120X", {"DBFR020"}}, 20131130},
      {base, {4, "20131130", {"DBFR021"}}, 20131130},  // not after DATUM-LETZTAG
      {base, {4, "20131130", {}}, -1},                 // without DBAL
      {base, {12, "20131201", {"DBFR031"}}, 20131130},
      {base, {12, "20131301", {"DBFR030"}}, 20131130},
      // TAG-3 after a zero TAG-2; equal to TAG-2.
      {base, {12, "0000000020131203", {"DBFR041"}}, 20131130},
      {base, {20, "20131202", {"DBFR042"}}, 20131130},
      {base, {20, "20131201", {"DBFR042"}}, 20131130},
      // A middle day: an invalid date counts as zero for the day after it.
      {twenty, {36, "20131232", {"DBFR060", "DBFR071"}}, 20131130},
      {twenty, {84, "00000000", {"DBFR131"}}, 20131130},
      {twenty, {84, "2013121X", {"DBFR120"}}, 20131130},
      // The last day.
      {twenty, {156, "20131219", {"DBFR212"}}, 20131130},
      {twenty, {156, "0000000X", {"DBFR210"}}, 20131130},
      // FREIST-1, ENDEFREIST-1 and TAGE-1.
      {base, {164, "2013113X", {"DBFR220"}}, 20131130},
      {base, {172, "00000000", {"DBFR232"}}, 20131130},
      {base, {172, "20131031", {"DBFR233"}}, 20131130},
      {base, {172, "20131201", {"DBFR234"}}, 20131130},
      {base, {172, "2013111X", {"DBFR230"}}, 20131130},
      {base, {180, "00", {"DBFR242"}}, 20131130},
      {base, {180, "1X", {"DBFR240"}}, 20131130},
      {base, {164, "000000002013111010000000000000000000", {"DBFR231", "DBFR241"}}, 20131130},
      // FREIST-2, ENDEFREIST-2 and TAGE-2.
      {base, {182, "20131001201311011", {"DBFR264"}}, 20131130},
      {base, {190, "20130930", {"DBFR263"}}, 20131130},
      {base, {190, "00000000", {"DBFR262"}}, 20131130},
      {base, {190, "201310X0", {"DBFR260"}}, 20131130},
      {base, {198, "00", {"DBFR272"}}, 20131130},
      {base, {182, "0000000X", {"DBFR250"}}, 20131130},
      {base, {164, "000000000000000000", {"DBFR251"}}, 20131130},
      {base, {182, "000000002013101010", {"DBFR261", "DBFR271"}}, 20131130},
      // KEINEFREIST and BEGRENZFREIST.
      {base, {200, "4", {"DBFR280"}}, 20131130},
      {base, {200, "005", {}}, 20131130},
      {base, {200, "105", {"DBFR291"}}, 20131130},
      {base, {200, "021", {"DBFR290"}}, 20131130},
      {base, {200, "3X0", {"DBFR290"}}, 20131130},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(std::to_string(k.change.offset) + " " + k.change.text);
    for (const int version : {5, 6}) {
      DslwContext c = context(version);
      c.datum_letztag = k.letztag;
      EXPECT_EQ(block_wordings(run_block(eel::check_eel_dbfr_v05, with(k.block, k.change.offset, k.change.text), c,
                                   eel::kMessages)),
                k.change.codes);
    }
  }
  DslwContext c = context(5);
  EXPECT_EQ(run_block(eel::check_eel_dbfr_v05, base, c, eel::kMessages).codes, Codes());
}

// Version 07: the count handed back, its rule with and without a
// cancellation, the days before 2015 with ABGABEGRUND 02 and 23.
TEST(EelDbfr, CountedDays) {
  const auto run = [](const Rec& block, int storno, int gd, int* days) {
    DslwContext c = context(7, storno, gd, 20150615);
    return block_wordings(run_block_with(
        [&](CheckState& st) { return eel::check_eel_dbfr_v07(st, block.data(), block.size(), c, days); },
        eel::kMessages));
  };
  const Rec three = eel_dbfr_v07(2014, 3);
  const struct {
    Rec block;
    int storno;
    int gd;
    Codes codes;
    int days;
  } cases[] = {
      {three, 0, 23, {}, 3},
      {with(three, 4, "0X"), 0, 23, {"DBFR020_minus_"}, 3},
      {with(three, 6, "4"), 0, 23, {"DBFR030_minus_"}, 3},
      {with(three, 7, "21"), 0, 23, {"DBFR040_minus_"}, 3},
      {with(three, 6, "105"), 0, 23, {"DBFR041_minus_"}, 3},
      {with(three, 6, "005"), 0, 23, {}, 3},
      // ANZAHL-FREISTELLUNG-TAGE: 01 to 20 without a cancellation, 00 with one.
      {eel_dbfr_v07(2014, 0), 0, 23, {"DBFR050_minus_"}, 0},
      {eel_dbfr_v07(2014, 0), 1, 23, {}, 0},
      {eel_dbfr_v07(2014, 0), -1, 23, {"DBFR050_minus_"}, 0},
      {eel_dbfr_v07(2014, 20), 0, 23, {}, 20},
      {with(eel_dbfr_v07(2014, 20), 9, "21").append(Rec(8, '0')), 0, 23, {"DBFR050_minus_"}, 0},
      {with(three, 9, "0X"), 1, 23, {"DBFR050_minus_"}, 0},
      // The count passes and the days run past the block: the count stays.
      {with(three, 9, "04"), 0, 23, {"DBFR910_minus_"}, 4},
      // Each day a valid date.
      {with(three, 19, "20141232"), 0, 23, {"DBFR060_minus_"}, 3},
      {with(three, 11, "00000000"), 0, 23, {"DBFR060_minus_"}, 3},
      // ABGABEGRUND 02 and 23: a day from 2015 on ends the list.
      {with(three, 19, "20150101").put(27, "2014X231"), 0, 23, {"DSLW193"}, 3},
      {with(three, 19, "20150101"), 0, 2, {"DSLW193"}, 3},
      {with(three, 19, "20141231"), 0, 23, {}, 3},
      {with(three, 19, "20150101").put(27, "2014X231"), 0, 11, {"DBFR060_minus_"}, 3},
      {with(three, 0, "DBFX"), 0, 23, {"DBFR010"}, 0},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.block.str());
    int days = -1;
    EXPECT_EQ(run(k.block, k.storno, k.gd, &days), k.codes);
    EXPECT_EQ(days, k.days);
  }
  int days = -1;
  EXPECT_EQ(run(Rec(10).put(0, "DBFR"), 0, 23, &days), Codes({"DBFR910_minus_"}));
  EXPECT_EQ(days, 0);
}

// Versions 08 and 09: the release period with its amounts; version 09 asks
// for a bounded or paid release without a cancellation.
TEST(EelDbfr, ReleasePeriod) {
  const Rec base = eel_dbfr_v08(2015);
  const struct {
    int version;
    int storno;
    Change change;
  } cases[] = {
      {8, 0, {0, "DBFX", {"DBFR010"}}},
      {9, 0, {4, "20151301", {"DBFR020_dot_"}}},
      {8, 0, {4, "20151201", {}}},
      {9, 0, {12, "00000000", {"DBFR030_dot_"}}},
      {8, 0, {20, "2015113X", {"DBFR040_dot_"}}},
      {9, 0, {20, "20151031", {"DBFR042_dot_"}}},
      {8, 0, {28, "X", {"DBFR050_dot_"}}},
      {9, 0, {29, "2X", {"DBFR060_dot_"}}},
      {8, 0, {31, "4", {"DBFR070_dot_"}}},
      {9, 0, {32, "21", {"DBFR080_dot_"}}},
      // A reason for no release: no bounded and no paid release.
      {8, 0, {31, "1", {"DBFR082_dot_", "DBFR094"}}},
      {9, 0, {31, "1000000000000000000", {}}},
      // Neither a bounded nor a paid release: version 09 without a
      // cancellation (KENNZ-STORNO neither J nor N is none).
      {9, 0, {32, "00", {"DBFR084"}}},
      {9, -1, {32, "00", {"DBFR084"}}},
      {9, 1, {32, "00", {}}},
      {8, 0, {32, "00", {}}},
      {9, 0, {34, "0000000000000000", {"DBFR096"}}},
      {8, 0, {34, "0000000000000000", {}}},
      {9, 0, {34, "2015010X", {"DBFR090_dot_"}}},
      {8, 0, {42, "2015123X", {"DBFR100_dot_"}}},
      {9, 1, {34, "00000000", {"DBFR096", "DBFR102_dot_"}}},
      {8, 0, {42, "20141231", {"DBFR104"}}},
      {9, 0, {50, "X5", {"DBFR110_dot_"}}},
      {8, 0, {52, "00000000", {"DBFR120_dot_"}}},
      {9, 0, {60, "0000000X", {"DBFR130_dot_"}}},
      // Net above gross: version 08 only.
      {8, 0, {60, "00200001", {"DBFR132_dot_"}}},
      {9, 0, {60, "00200001", {}}},
      {8, 0, {68, "X", {"DBFR140_dot_"}}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE("version " + std::to_string(k.version) + ": " + std::to_string(k.change.offset) + " " + k.change.text);
    DslwContext c = context(k.version, k.storno);
    EXPECT_EQ(block_wordings(run_block(eel::check_eel_dbfr_v08, with(base, k.change.offset, k.change.text), c,
                                 eel::kMessages)),
              k.change.codes);
  }
  // 68 bytes under RecordFlags 1: FREISTEZ reads as a blank.
  DslwContext c = context(8);
  EXPECT_EQ(block_wordings(run_block(eel::check_eel_dbfr_v08, base, c, eel::kMessages,
                               {.flags = TVR_FLAG_SHORT, .remaining = 68})),
            Codes({"DBFR140_dot_"}));
}

// Through the export: TAG-1 against the DATUM-LETZTAG of the record's DBAL
// (version 05), and a day from 2015 in a report on ABGABEGRUND 23 (version
// 07); the walk goes on behind the block either way.
TEST(EelDbfr, InTheRecord) {
  const Rec v05 = dslw_v05(23);
  const std::size_t dbal = v05.str().find("DBAL", 261);
  const std::size_t dbfr = v05.str().find("DBFR", dbal);
  ASSERT_NE(dbfr, std::string::npos);
  const std::string letztag = v05.at(static_cast<int>(dbal) + 12, 8);
  EXPECT_EQ(dslw_wordings(v05, 1, kEelV05Date), Codes());
  EXPECT_EQ(dslw_wordings(with(v05, static_cast<int>(dbfr) + 4, letztag), 1, kEelV05Date), Codes({"DBFR021"}));

  const Rec v07 = dslw_v07_gd23(3);
  const int days = static_cast<int>(v07.str().find("DBFR", 205)) + 11;
  EXPECT_EQ(dslw_wordings(with(v07, days + 8, "20150101"), 1, kEelV07Date), Codes({"DSLW193"}));
}

}  // namespace
}  // namespace tvr::testkit

// DBZA, DBZE, DBFZ, DBAW and DBEE called directly, with DBAE's settlement
// periods (the DslwEarningsContext) and DBZA's period starts set by hand:
// one-field changes over every version's layout with the wording each
// version shows, the date switches on both sides, and what DBZA hands on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "insured/eel/dslw_cases.h"
#include "insured/eel/dslw_chain.h"
#include "insured/eel/dslw_records.h"
#include "support/record_kit.h"

namespace tvr::testkit {
namespace {

using eel::DslwContext;
using eel::DslwEarningsContext;
using BlockCheck = int (*)(CheckState&, const char*, int, DslwContext&) noexcept;

// Feeds hand-made records to the EEL working-time block checks and compares the message codes each
// raises, in the wording of the record's version. one_period and three_periods build the DBAE
// settlement periods a check compares its dates with. context wraps them with a version, a
// processing date and sender and cancellation settings. run passes block and context to the check
// and turns the outcome into worded codes. Most tests are tables of Row handed to expect_rows.
// kDates holds the default processing date of versions 5 to 9 in that order: June 15 of 2011,
// 2014, 2015, 2017 and 2019.
constexpr int kDates[] = {20110615, 20140615, 20150615, 20170615, 20190615};

// DBAE of one settlement period in October of `year`, ENTGART as given.
DslwEarningsContext one_period(int year, int entgart = 2) {
  DslwEarningsContext e;
  // A default-constructed DslwEarningsContext, as the no_dbae contexts below pass through
  // context(v, {}), stands for a message without DBAE.
  e.present = 1;
  e.entgart = entgart;
  // Dates are YYYYMMDD integers: for 2013, 2013 * 10000 + 1001 gives 20131001 and + 1031 gives
  // 20131031.
  e.eaz_beginn1 = year * 10000 + 1001;
  e.eaz_ende1 = year * 10000 + 1031;
  // Zero marks the second and third periods as absent, which is why a DBZE second period against
  // this context raises DBZE072 and DBZE082.
  e.eaz_beginn2 = e.eaz_ende2 = e.eaz_beginn3 = e.eaz_ende3 = 0;
  e.brutto_1 = 300000;
  return e;
}
// The same with September and August before October (DBAE of version 05).
DslwEarningsContext three_periods(int year) {
  DslwEarningsContext e = one_period(year);
  e.eaz_beginn2 = year * 10000 + 901;
  e.eaz_ende2 = year * 10000 + 930;
  e.eaz_beginn3 = year * 10000 + 801;
  e.eaz_ende3 = year * 10000 + 831;
  // The Dbfz test zeroes some of these amounts to show that days in DBFZ's later periods need
  // them.
  e.bruttoae_2 = e.bruttoae_3 = 250000;
  e.nettoae_2 = e.nettoae_3 = 180000;
  return e;
}

DslwContext context(int version, const DslwEarningsContext& e, int date = 0) {
  DslwContext c;
  c.version = version;
  // A date of 0 takes the version's default from kDates, so version must lie in 5..9; for example
  // context(7, e) gets 20150615. Tests pass an explicit date to sit on either side of a date
  // switch such as 20130101.
  c.date = date ? date : kDates[version - 5];
  // Kind 1 is the employer and storno 0 no cancellation; tests copy the context and change these
  // to reach the branches that depend on them.
  c.sender_kind = 1;
  c.storno = 0;
  c.earnings = e;
  return c;
}

// block_wordings maps the raised messages to codes carrying the version's wording, so one rule can
// show as DBZA910 in one version and DBZA910_minus_ in another.
Codes run(BlockCheck check, const Rec& block, DslwContext& c, const BlockOptions& options = {}) {
  return block_wordings(run_block(check, block, c, eel::kMessages, options));
}

// One line of a table: the version, the block, the context, the codes.
struct Row {
  const char* what;
  // Overrides the context's own version in expect_rows; the context's date stays the one chosen
  // when it was built.
  int version;
  Rec block;
  DslwContext context;
  Codes codes;
};

// Rows are taken by value because each row's context gets the row's version written into it. A
// context built for version 7 and used in a version 8 row therefore keeps 20150615 as its date. A
// row's codes are compared whole, so one expected code also proves no other rule fired.
void expect_rows(BlockCheck check, std::vector<Row> rows) {
  for (Row& r : rows) {
    SCOPED_TRACE(std::string(r.what) + " in version " + std::to_string(r.version));
    r.context.version = r.version;
    EXPECT_EQ(run(check, r.block, r.context), r.codes);
  }
}

// Each block at its length in every version it has (RecordFlags 1 allows no
// fewer bytes) and one byte short, with the version's wording; a wrong
// identifier ends the check.
TEST(EelWorkingTimeBlocks, LengthsAndIdentifiers) {
  // One block in one version, with the code for a block one byte short and the code for a wrong
  // identifier.
  struct LengthRow {
    BlockCheck check;
    int version;
    Rec block;
    const char* too_short;
    const char* wrong_id;
  };
  const LengthRow rows[] = {
      {eel::check_eel_dbza, 5, eel_dbza_v05(2010), "DBZA910", "DBZA010"},
      {eel::check_eel_dbza, 6, eel_dbza_v05(2013), "DBZA910", "DBZA010"},
      {eel::check_eel_dbza, 7, eel_dbza(), "DBZA910_minus_", "DBZA010"},
      {eel::check_eel_dbza, 9, eel_dbza(), "DBZA910_minus_", "DBZA010"},
      {eel::check_eel_dbze, 5, eel_dbze_v05(2010), "DBZE910", "DBZE010"},
      {eel::check_eel_dbze, 6, eel_dbze_v05(2013), "DBZE910", "DBZE010"},
      {eel::check_eel_dbze, 7, eel_dbze(), "DBZE910_minus_", "DBZE010"},
      {eel::check_eel_dbfz, 5, eel_dbfz("DBFZ", 2010), "DBFZ910", "DBFZ010"},
      {eel::check_eel_dbaw, 6, eel_dbfz("DBAW", 2013), "DBAW910", "DBAW010"},
      {eel::check_eel_dbaw, 7, eel_dbaw(), "DBAW910_minus_", "DBAW010"},
      {eel::check_eel_dbaw, 8, eel_dbaw(), "DBAW910_minus_", "DBAW010"},
      {eel::check_eel_dbee, 8, eel_dbee(2015), "DBEE910", "DBEE010"},
      {eel::check_eel_dbee, 9, eel_dbee(2015), "DBEE910", "DBEE010"},
  };
  for (const LengthRow& r : rows) {
    SCOPED_TRACE(r.block.at(0, 4) + " of version " + std::to_string(r.version));
    // Year and DBAE follow the block's layout. Version 5 blocks carry three periods of 2010 and
    // get three_periods(2010). Version 6 gets October 2013 and later versions October 2015,
    // matching the years the rows pass to the builders.
    const int year = r.version == 5 ? 2010 : (r.version == 6 ? 2013 : 2015);
    const DslwEarningsContext e = r.version == 5 ? three_periods(year) : one_period(year);
    // With and without RecordFlags 1 the full block passes and one byte less raises too_short,
    // since these blocks allow no shorter length.
    for (const int flags : {0, static_cast<int>(TVR_FLAG_SHORT)}) {
      DslwContext c = context(r.version, e);
      EXPECT_EQ(run(r.check, r.block, c, {.flags = flags}), Codes());
      // Setting remaining one below the block's size makes the check see the block as one byte
      // short.
      EXPECT_EQ(run(r.check, r.block, c, {.flags = flags, .remaining = r.block.size() - 1}), Codes({r.too_short}));
    }
    DslwContext c = context(r.version, e);
    // The period starts DBZA hands on are preset to -1 so that any write shows. Comparing
    // afterwards proves that a wrong identifier stops the check before it writes them.
    c.azbeginn_2 = c.azbeginn_3 = -1;
    // Offset 3 is the identifier's last letter, so for instance DBZA becomes DBZX.
    EXPECT_EQ(run(r.check, with(r.block, 3, "X"), c), Codes({r.wrong_id}));
    EXPECT_EQ(c.azbeginn_2, -1);
  }
}

TEST(EelWorkingTimeBlocks, Dbza) {
  // Versions 05 and 06 share eel_dbza_v05's layout, where AZBEGINN-1 sits at offset 13, AZENDE-1
  // at 21 and MAMONAT-1 at 29. From version 07, offset 13 holds MAMONAT-1 and the second period
  // starts at 18, as the row offsets show.
  const Rec v05 = eel_dbza_v05(2010);  // three periods, those of DBAE
  const Rec v06 = eel_dbza_v05(2013);
  const Rec v07 = eel_dbza();  // no second or third period
  const DslwContext c05 = context(5, three_periods(2010));
  const DslwContext c06 = context(6, one_period(2013));
  const DslwContext c07 = context(7, one_period(2015));
  // Empty earnings: the first-period comparisons against DBAE are skipped, so a differing
  // AZBEGINN-1 raises nothing.
  DslwContext no_dbae = context(5, {});
  // Moves DBAE's first period start to 20150601. A second period ending 20150630 is then not
  // before it and raises DBZA083, while one ending 20150531 passes.
  DslwContext c07_june = c07;
  c07_june.earnings.eaz_beginn1 = 20150601;
  expect_rows(eel::check_eel_dbza, {
      {"ANZAHL-STD 0", 5, with(v05, 4, "00000"), c05, {"DBZA020"}},
      {"ANZAHL-STD 0", 8, with(v07, 4, "00000"), c07, {"DBZA020"}},
      {"ANZAHL-STD not digits", 9, with(v07, 4, "0001X"), c07, {"DBZA020_gt_"}},
      {"REG-AZ not digits", 7, with(v07, 9, "40X0"), c07, {"DBZA030"}},
      // The first period (05, 06): DBAE's first settlement period.
      {"no first period", 6, with(v06, 13, "0000000000000000").put(29, "00000"), c06, {"DBZA071", "DBZA101"}},
      {"no first period and REG-AZ 0", 6, with(v06, 9, "0000").put(13, "0000000000000000").put(29, "00000"), c06,
       {"DBZA041", "DBZA071", "DBZA101"}},
      {"AZBEGINN-1 no date", 6, with(v06, 13, "20131032"), c06, {"DBZA040", "DBZA042"}},
      {"AZBEGINN-1 other than EAZ-BEGINN1", 5, with(v05, 13, "20101002"), c05, {"DBZA042"}},
      {"AZBEGINN-1 other, without DBAE", 5, with(v05, 13, "20101002"), no_dbae, {}},
      {"AZENDE-1 other than EAZ-ENDE1", 6, with(v06, 21, "20131030"), c06, {"DBZA052"}},
      {"AZENDE-1 without AZBEGINN-1", 6, with(v06, 13, "00000000").put(29, "00000"), c06, {"DBZA051", "DBZA071", "DBZA101"}},
      {"MAMONAT-1 0", 6, with(v06, 29, "00000"), c06, {"DBZA062"}},
      {"MAMONAT-1 0", 7, with(v07, 13, "00000"), c07, {}},
      {"MAMONAT-1 not digits", 7, with(v07, 13, "0000X"), c07, {"DBZA060"}},
      // The second period: version 05 against DBAE, versions 07 to 09 against
      // its own start and DBAE's first period.
      {"AZBEGINN-2 other than EAZ-BEGINN2", 5, with(v05, 34, "20100902"), c05, {"DBZA072"}},
      {"AZENDE-2 other than EAZ-ENDE2", 5, with(v05, 42, "20100929"), c05, {"DBZA082"}},
      {"AZENDE-2 other", 6, with(v06, 42, "20130929"), c06, {}},
      {"AZENDE-2 before AZBEGINN-2", 5, with(v05, 34, "20100901").put(42, "20100831"), c05, {"DBZA082"}},
      {"AZENDE-2 before AZBEGINN-2", 7, with(v07, 18, "2015090120150831").put(34, "16000"), c07, {"DBZA082_minus_"}},
      {"AZENDE-2 not before EAZ-BEGINN1", 8, with(v07, 18, "2015060120150630").put(34, "16000"), c07_june, {"DBZA083"}},
      {"AZENDE-2 before EAZ-BEGINN1", 8, with(v07, 18, "2015050120150531").put(34, "16000"), c07_june, {}},
      {"AZENDE-2 no date", 7, with(v07, 26, "2015093X"), c07, {"DBZA080", "DBZA081"}},
      {"MAMONAT-2 without AZBEGINN-2", 7, with(v07, 34, "16000"), c07, {"DBZA091"}},
      {"MAMONAT-2 0 with AZBEGINN-2", 9, with(v07, 18, "2015090120150930"), c07, {"DBZA092"}},
      {"MAMONAT-2 not digits", 9, with(v07, 34, "X0000"), c07, {"DBZA090", "DBZA091"}},
      // The third period.
      {"AZBEGINN-3 other than EAZ-BEGINN3", 5, with(v05, 55, "20100802"), c05, {"DBZA102"}},
      {"AZBEGINN-3 no date", 9, with(v07, 39, "2015080X"), c07, {"DBZA100"}},
      {"AZBEGINN-3 without a second", 7, with(v07, 39, "2015080120150831").put(55, "16000"), c07, {"DBZA101"}},
      {"AZENDE-3 other than EAZ-ENDE3", 5, with(v05, 63, "20100830"), c05, {"DBZA112"}},
      {"AZENDE-3 before AZBEGINN-3", 7,
       with(v07, 18, "2015090120150930").put(34, "16000").put(39, "2015080120150731").put(55, "16000"), c07,
       {"DBZA112_minus_"}},
      {"AZENDE-3 not before AZBEGINN-2", 8,
       with(v07, 18, "2015090120150930").put(34, "16000").put(39, "2015080120150901").put(55, "16000"), c07,
       {"DBZA113"}},
      {"AZENDE-3 without AZBEGINN-3", 8, with(v07, 47, "20150831"), c07, {"DBZA111"}},
      {"MAMONAT-3 0 with AZBEGINN-3", 5, with(v05, 71, "00000"), c05, {"DBZA122"}},
      {"MAMONAT-3 without AZBEGINN-3", 7, with(v07, 55, "00001"), c07, {"DBZA121"}},
      {"MAMONAT-3 not digits", 7, with(v07, 55, "0000X"), c07, {"DBZA120"}},
  });
}

TEST(EelWorkingTimeBlocks, Dbze) {
  // In versions 05 and 06, ATBEGINN-1 lies at 7, ATENDE-1 at 15, ATANZAHL-1 at 23, the second
  // period at 25 and KUERZ-AE at 61. Version 07 puts ATANZAHL-2 at 7, ATANZAHL-3 at 9, KUERZ-AE at
  // 11 and KUERZFAKTOR at 12.
  const Rec v05 = eel_dbze_v05(2010);  // the first period of DBAE
  const Rec v06 = eel_dbze_v05(2013);
  const Rec v07 = eel_dbze();
  const DslwContext c05 = context(5, one_period(2010));
  const DslwContext c06 = context(6, one_period(2013));
  // Processing dates one day before and on the 20130101 switch. On 20121231, key 3 accepts 29 days
  // and ATANZAHL-1 0 raises DBZE062. On 20130101, 29 days raise DBZE031 and ATANZAHL-1 0 passes.
  DslwContext c06_2012 = context(6, one_period(2013), 20121231);
  DslwContext c06_2013 = context(6, one_period(2013), 20130101);
  // storno 1 lifts the 30-day demand of key 3 from 20130101 on, and likewise in version 07.
  DslwContext c06_2013_cancelled = c06_2013;
  c06_2013_cancelled.storno = 1;
  const DslwContext c07 = context(7, one_period(2014));
  DslwContext c07_cancelled = c07;
  c07_cancelled.storno = 1;
  // ENTGART 3 makes the first period required, so zeroing it raises DBZE042.
  DslwContext c06_entgart3 = context(6, one_period(2013, 3));
  DslwContext c06_second = c06;
  // DBAE's second period of September 2013 matches a DBZE second period of 20130901 to 20130930.
  c06_second.earnings.eaz_beginn2 = 20130901;
  c06_second.earnings.eaz_ende2 = 20130930;
  DslwContext c07_second = c07;
  // Only EAZ-BEGINN2 is set. Version 07 checks ATANZAHL-2 against that start, so 05 days pass here
  // and raise DBZE094 without it.
  c07_second.earnings.eaz_beginn2 = 20140901;
  // Without DBAE at all, version 07 skips that comparison.
  DslwContext c07_no_dbae = context(7, {});
  const std::string no_first = "00000000000000000000";  // ATBEGINN-1, ATENDE-1, ATANZAHL-1
  expect_rows(eel::check_eel_dbze, {
      {"BRUTTOAEZW 4", 5, with(v05, 4, "4"), c05, {"DBZE020"}},
      {"BRUTTOAEZW 4", 7, with(v07, 4, "4"), c07, {"DBZE020"}},
      {"ANZTAGE 32", 6, with(v06, 5, "32"), c06, {"DBZE030"}},
      {"ANZTAGE 00", 7, with(v07, 5, "00"), c07, {"DBZE030"}},
      {"ANZTAGE not digits", 7, with(v07, 5, "3X"), c07, {"DBZE030"}},
      // BRUTTOAEZW 3 wants 30 days: version 06 before 20130101 1 to 30, and
      // a cancellation from then on any number.
      {"key 3, 29 days", 5, with(v05, 4, "329"), c05, {"DBZE031"}},
      {"key 3, 30 days", 5, with(v05, 4, "330"), c05, {}},
      {"key 3, 29 days on 20121231", 6, with(v06, 4, "329"), c06_2012, {}},
      {"key 3, 31 days on 20121231", 6, with(v06, 4, "331"), c06_2012, {"DBZE031"}},
      {"key 3, 29 days on 20130101", 6, with(v06, 4, "329"), c06_2013, {"DBZE031"}},
      {"key 3, 29 days on 20130101, cancelled", 6, with(v06, 4, "329"), c06_2013_cancelled, {}},
      {"key 3, 29 days", 7, with(v07, 4, "329"), c07, {"DBZE031"}},
      {"key 3, 29 days, cancelled", 7, with(v07, 4, "329"), c07_cancelled, {}},
      // The first period (05, 06): DBAE's; needed with ENTGART 3.
      {"no first period", 6, with(v06, 7, no_first), c06, {}},
      {"no first period with ENTGART 3", 6, with(v06, 7, no_first), c06_entgart3, {"DBZE042"}},
      {"ATBEGINN-1 no date", 5, with(v05, 7, "20101032"), c05, {"DBZE040"}},
      {"ATBEGINN-1 other than EAZ-BEGINN1", 5, with(v05, 7, "20101002"), c05, {"DBZE041"}},
      {"ATENDE-1 other than EAZ-ENDE1", 6, with(v06, 15, "20131030"), c06, {"DBZE052"}},
      {"ATENDE-1 without ATBEGINN-1", 6, with(v06, 7, "00000000").put(23, "00"), c06, {"DBZE051"}},
      {"ATANZAHL-1 without ATBEGINN-1", 6, with(v06, 7, "0000000000000000"), c06, {"DBZE061"}},
      {"ATANZAHL-1 0", 5, with(v05, 23, "00"), c05, {"DBZE062"}},
      {"ATANZAHL-1 0 on 20121231", 6, with(v06, 23, "00"), c06_2012, {"DBZE062"}},
      {"ATANZAHL-1 0 on 20130101", 6, with(v06, 23, "00"), c06_2013, {}},
      {"ATANZAHL-1 32", 6, with(v06, 23, "32"), c06, {"DBZE063"}},
      // The second and third periods (05, 06): DBAE's of the same number.
      {"a second period", 6, with(v06, 25, "201309012013093003"), c06_second, {}},
      {"a second period without DBAE's", 6, with(v06, 25, "201309012013093003"), c06, {"DBZE072", "DBZE082"}},
      {"a second period without a first", 6, with(v06, 7, no_first).put(25, "201309012013093003"), c06_second,
       {"DBZE071"}},
      {"ATENDE-2 without ATBEGINN-2", 6, with(v06, 33, "20130930"), c06, {"DBZE081", "DBZE082"}},
      {"ATANZAHL-2 without ATBEGINN-2", 6, with(v06, 41, "03"), c06, {"DBZE091"}},
      {"ATANZAHL-2 0 with ATBEGINN-2", 6, with(v06, 25, "201309012013093000"), c06_second, {"DBZE092"}},
      {"ATANZAHL-2 32 with ATBEGINN-2", 6, with(v06, 25, "201309012013093032"), c06_second, {"DBZE093"}},
      {"ATBEGINN-3 without DBAE's", 5, with(v05, 43, "201008012010083103"), c05, {"DBZE102", "DBZE112"}},
      {"ATANZAHL-3 without ATBEGINN-3", 5, with(v05, 59, "03"), c05, {"DBZE121"}},
      // Version 07: the counts against DBAE's periods.
      {"ATANZAHL-2 without EAZ-BEGINN2", 7, with(v07, 7, "05"), c07, {"DBZE094"}},
      {"ATANZAHL-2 with EAZ-BEGINN2", 7, with(v07, 7, "05"), c07_second, {}},
      {"ATANZAHL-2 without DBAE", 7, with(v07, 7, "05"), c07_no_dbae, {}},
      {"ATANZAHL-2 32", 7, with(v07, 7, "32"), c07_second, {"DBZE093"}},
      {"ATANZAHL-2 not digits", 7, with(v07, 7, "0X"), c07, {"DBZE090", "DBZE094"}},
      {"ATANZAHL-3 without EAZ-BEGINN3", 7, with(v07, 9, "05"), c07, {"DBZE124"}},
      {"ATANZAHL-3 32 without EAZ-BEGINN3", 7, with(v07, 9, "32"), c07, {"DBZE123", "DBZE124"}},
      // KUERZ-AE with ANZAHL-AT (05, 06) or KUERZFAKTOR (07).
      {"KUERZ-AE 4", 6, with(v06, 61, "4"), c06, {"DBZE130"}},
      {"KUERZ-AE 4", 7, with(v07, 11, "4"), c07, {}},
      {"KUERZ-AE 5", 7, with(v07, 11, "5"), c07, {"DBZE130"}},
      {"ANZAHL-AT not digits", 6, with(v06, 62, "0X"), c06, {"DBZE140", "DBZE142"}},
      {"ANZAHL-AT with key 2", 6, with(v06, 61, "2"), c06, {"DBZE141"}},
      {"ANZAHL-AT 0 with key 2", 6, with(v06, 61, "200"), c06, {}},
      {"ANZAHL-AT 32 with key 1", 5, with(v05, 62, "32"), c05, {"DBZE142"}},
      {"KUERZFAKTOR not digits", 7, with(v07, 12, "01X0"), c07, {"DBZE140_minus_"}},
      {"KUERZFAKTOR 1.50 with key 1", 7, with(v07, 12, "0150"), c07, {"DBZE141_minus_"}},
      {"KUERZFAKTOR 1.50 with key 4", 7, with(v07, 11, "40150"), c07, {}},
  });
}

TEST(EelWorkingTimeBlocks, Dbfz) {
  // Built for 2010 against three_periods(2010), so each BEGINN and ENDE matches DBAE's period of
  // the same number. BEGINN, ENDE and TAGE sit at 4, 12 and 20 for the first period, at 22, 30 and
  // 38 for the second, and at 40, 48 and 56 for the third.
  const Rec v05 = eel_dbfz("DBFZ", 2010);  // the three periods of DBAE
  const DslwContext c = context(5, three_periods(2010));
  DslwContext no_amounts = c;
  // Zeroing one amount of each later period makes TAGE-2 and TAGE-3 raise DBAE153 and DBAE203,
  // which are DBAE's codes and not DBFZ's.
  no_amounts.earnings.bruttoae_2 = no_amounts.earnings.nettoae_3 = 0;
  // The default DslwEarningsContext leaves no periods to match, so every BEGINN and ENDE raises
  // its mismatch code while the format checks pass.
  const DslwContext no_dbae = context(5, {});
  expect_rows(eel::check_eel_dbfz, {
      {"BEGINN-1 no date", 5, with(v05, 4, "20101032"), c, {"DBFZ020", "DBFZ021"}},
      {"ENDE-1 other than EAZ-ENDE1", 5, with(v05, 12, "20101030"), c, {"DBFZ031"}},
      {"TAGE-1 32", 5, with(v05, 20, "32"), c, {"DBFZ040"}},
      // The dates must be real dates: zero is refused.
      {"BEGINN-2 zero", 5, with(v05, 22, "00000000"), c, {"DBFZ050", "DBFZ051"}},
      {"ENDE-2 other than EAZ-ENDE2", 5, with(v05, 30, "20100929"), c, {"DBFZ061"}},
      {"TAGE-2 not digits", 5, with(v05, 38, "0X"), c, {"DBFZ070"}},
      {"BEGINN-3 other than EAZ-BEGINN3", 5, with(v05, 40, "20100802"), c, {"DBFZ081"}},
      {"ENDE-3 no date", 5, with(v05, 48, "2010083X"), c, {"DBFZ090", "DBFZ091"}},
      {"TAGE-3 32", 5, with(v05, 56, "32"), c, {"DBFZ100"}},
      // Days in the second and third period need DBAE's amounts of it.
      {"TAGE-2 and TAGE-3 with amounts", 5, with(v05, 38, "03").put(56, "03"), c, {}},
      {"TAGE-2 and TAGE-3 without amounts", 5, with(v05, 38, "03").put(56, "03"), no_amounts, {"DBAE153", "DBAE203"}},
      // Without DBAE the periods are -1: no date equals them.
      {"without DBAE", 5, v05, no_dbae, {"DBFZ021", "DBFZ031", "DBFZ051", "DBFZ061", "DBFZ081", "DBFZ091"}},
  });
}

TEST(EelWorkingTimeBlocks, Dbaw) {
  // The version 06 DBAW is built by eel_dbfz with identifier DBAW and shares DBFZ's layout. From
  // version 07 the block holds only TAGE-1 at 4, TAGE-2 at 6 and TAGE-3 at 8.
  const Rec v06 = eel_dbfz("DBAW", 2013);  // October's period
  const Rec v07 = eel_dbaw();
  const DslwContext c06 = context(6, one_period(2013));
  const DslwContext no_dbae = context(6, {});
  // From version 07 the days of a period need DBAE's (ENTGART 2 and 3) or
  // DBZA's (ENTGART 1) period.
  DslwContext c07_entgart2 = context(7, one_period(2014));
  // Built as version 8 with ENTGART 1, so its date is kDates[3], 20170615. Period starts of 0
  // stand for a DBZA without second and third periods, so days there raise DBAW072 and DBAW102.
  DslwContext c07_entgart1 = context(8, one_period(2015, 1));
  c07_entgart1.azbeginn_2 = c07_entgart1.azbeginn_3 = 0;
  DslwContext c07_with_dbza = c07_entgart1;
  // With DBZA's second and third starts set, days in those periods pass.
  c07_with_dbza.azbeginn_2 = 20150901;
  c07_with_dbza.azbeginn_3 = 20150801;
  DslwContext c07_without_dbza = c07_entgart1;
  // With -1 as DBZA's starts, the rows show no comparison made, so the days raise nothing.
  c07_without_dbza.azbeginn_2 = c07_without_dbza.azbeginn_3 = -1;
  expect_rows(eel::check_eel_dbaw, {
      {"BEGINN-1 no date", 6, with(v06, 4, "20131032"), c06, {"DBAW020", "DBAW021"}},
      {"BEGINN-1 other than EAZ-BEGINN1", 6, with(v06, 4, "20131002"), c06, {"DBAW021"}},
      {"BEGINN-1 other, without DBAE", 6, with(v06, 4, "20131002"), no_dbae, {}},
      {"ENDE-1 other than EAZ-ENDE1", 6, with(v06, 12, "20131030"), c06, {"DBAW031"}},
      {"TAGE-1 32", 6, with(v06, 20, "32"), c06, {"DBAW040"}},
      {"BEGINN-2 no date", 6, with(v06, 22, "20130231"), c06, {"DBAW050"}},
      {"ENDE-2 a date", 6, with(v06, 30, "20130930"), c06, {}},
      {"ENDE-2 not digits", 6, with(v06, 30, "2013093X"), c06, {"DBAW060"}},
      {"TAGE-2 not digits", 6, with(v06, 38, "X1"), c06, {"DBAW070"}},
      {"BEGINN-3 no date", 6, with(v06, 40, "20131301"), c06, {"DBAW080"}},
      {"ENDE-3 no date", 6, with(v06, 48, "20130000"), c06, {"DBAW090"}},
      {"TAGE-3 32", 6, with(v06, 56, "32"), c06, {"DBAW100"}},
      {"TAGE-2 without DBAE's second period", 6, with(v06, 38, "03"), c06, {}},
      {"TAGE-1 32", 7, with(v07, 4, "32"), c07_entgart2, {"DBAW040"}},
      {"TAGE-2 without DBAE's second period", 7, with(v07, 6, "03"), c07_entgart2, {"DBAW071"}},
      {"TAGE-3 without DBAE's third period", 9, with(v07, 8, "03"), c07_entgart2, {"DBAW101"}},
      {"TAGE-2 and TAGE-3 without DBZA's periods", 8, with(v07, 6, "0303"), c07_entgart1, {"DBAW072", "DBAW102"}},
      {"TAGE-2 and TAGE-3 with DBZA's periods", 8, with(v07, 6, "0303"), c07_with_dbza, {}},
      {"TAGE-2 and TAGE-3 without DBZA", 8, with(v07, 6, "0303"), c07_without_dbza, {}},
      {"TAGE-2 32", 8, with(v07, 6, "32"), c07_with_dbza, {"DBAW070"}},
      {"TAGE-3 not digits", 8, with(v07, 8, "0X"), c07_with_dbza, {"DBAW100"}},
  });
}

TEST(EelWorkingTimeBlocks, Dbee) {
  // The employer's DBEE on GD 62: ended on 30 November 2015 (reason 01).
  const Rec b = eel_dbee(2015);
  // Builds a context without DBAE for a version, GD and sender kind, with the version's default
  // date unless one is given; kind 2 is the insurance body of the row names. Against version 9's
  // 20190615, an EEL-ENDE of 20140615 is within five years and 20130614 is not.
  const auto ctx = [](int version, int gd, int date = 0, int kind = 1) {
    DslwContext c = context(version, {}, date);
    c.gd = gd;
    c.sender_kind = kind;
    return c;
  };
  const Rec gd42 = with(b, 20, "0000000000");  // no end, reason 00
  // Dated rows sit on either side of the 20180701 switch for a zero EEL-ABAG. Undated rows use
  // 20170615 in version 8 and 20190615 in version 9.
  expect_rows(eel::check_eel_dbee, {
      {"valid", 8, b, ctx(8, 62), {}},
      {"valid", 9, b, ctx(9, 62), {}},
      // EEL-ABAG: zero only from 20180701, and then with GD 62 alone.
      {"EEL-ABAG zero", 8, with(b, 4, "00000000"), ctx(8, 62), {"DBEE020"}},
      {"EEL-ABAG zero on 20180630", 9, with(b, 4, "00000000"), ctx(9, 62, 20180630), {"DBEE020"}},
      {"EEL-ABAG zero on 20180701", 9, with(b, 4, "00000000"), ctx(9, 62, 20180701), {}},
      {"EEL-ABAG zero on 20180701, GD 42", 9, with(gd42, 4, "00000000"), ctx(9, 42, 20180701), {"DBEE022"}},
      {"EEL-ABAG no date", 9, with(b, 4, "20151131"), ctx(9, 62), {"DBEE020"}},
      // EEL-ABSV: not the day of EEL-ABAG, none on GD 42 from an employer.
      {"EEL-ABSV no date", 8, with(b, 12, "2015111X"), ctx(8, 62), {"DBEE030"}},
      {"EEL-ABSV the day of EEL-ABAG", 8, with(b, 12, "20151101"), ctx(8, 62), {"DBEE034"}},
      {"EEL-ABSV on GD 42", 9, with(gd42, 12, "20151110"), ctx(9, 42), {"DBEE032"}},
      {"EEL-ABSV on GD 42 from an insurance body", 9, with(gd42, 12, "20151110"), ctx(9, 42, 0, 2), {}},
      // EEL-ENDE: within five years, not before EEL-ABSV; 99999999 with reason 02.
      {"EEL-ENDE no date", 8, with(b, 20, "20151131"), ctx(8, 62), {"DBEE040"}},
      {"EEL-ENDE six years back", 9, with(b, 20, "20130614"), ctx(9, 62), {"DBEE041"}},
      {"EEL-ENDE five years back", 9, with(b, 20, "20140615"), ctx(9, 62), {}},
      {"EEL-ENDE before EEL-ABSV", 8, with(b, 12, "20151120").put(20, "20151110"), ctx(8, 62), {"DBEE044"}},
      {"EEL-ENDE open, reason 02", 8, with(b, 20, "9999999902"), ctx(8, 62), {}},
      {"EEL-ENDE open, reason 03", 8, with(b, 20, "9999999903"), ctx(8, 62), {"DBEE054"}},
      {"EEL-ENDE open, reason 01", 9, with(b, 20, "9999999901"), ctx(9, 62), {"DBEE054"}},
      {"EEL-ENDE on GD 42", 9, with(gd42, 20, "20151130"), ctx(9, 42), {"DBEE042", "DBEE052"}},
      // EEL-ENDE-GRUND: 06 from version 09 on; then the first rule it breaks.
      {"reason 06", 8, with(b, 28, "06"), ctx(8, 62), {"DBEE050"}},
      {"reason 06", 9, with(b, 28, "06"), ctx(9, 62), {}},
      {"reason 07", 9, with(b, 28, "07"), ctx(9, 62), {"DBEE050_gt_"}},
      {"reason not digits", 8, with(b, 28, "0X"), ctx(8, 62), {"DBEE050"}},
      {"reason 99", 9, with(b, 28, "99"), ctx(9, 62), {}},
      {"reason 00 with EEL-ENDE", 8, with(b, 28, "00"), ctx(8, 62), {"DBEE052"}},
      {"reason 01 on GD 42", 9, with(gd42, 28, "01"), ctx(9, 42), {"DBEE056"}},
      {"reason 00 on GD 42", 9, gd42, ctx(9, 42), {}},
      {"reason 01 from an insurance body", 9, b, ctx(9, 62, 0, 2), {"DBEE046"}},
      {"no EEL-ENDE, reason 03, insurance body", 9, with(b, 20, "0000000003"), ctx(9, 62, 0, 2), {"DBEE048"}},
      {"no EEL-ENDE, reason 03, employer", 9, with(b, 20, "0000000003"), ctx(9, 62), {}},
      {"no EEL-ENDE, reason 01, insurance body", 9, with(b, 20, "0000000001"), ctx(9, 62, 0, 2), {}},
  });
}

}  // namespace
}  // namespace tvr::testkit

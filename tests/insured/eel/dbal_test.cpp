// DBAL, the general employment data: the block check of each version on its
// own (one-field changes of a valid block, written at the field's offset in
// that version's layout, with the wording each version shows), the rules
// that switch at processing dates 20120701 and 20130101 on both sides, and
// DBAL's codes in the order of a whole DSLW record.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "insured/eel/dslw_cases.h"
#include "insured/eel/employment_blocks.h"
#include "insured/eel/messages.h"

namespace tvr::testkit {
namespace {

using eel::DslwContext;

// The MessageTable's names, in table order.
constexpr const char* kNames[] = {
#define MSG(code, text) #code,
#include "insured/eel/messages.def"
#undef MSG
};
// Fails the build when messages.def and kMsgCount disagree on the number of entries. wordings_of
// takes the index it finds in kMessageTexts and uses it directly in kNames, so both tables must
// have the same length and order.
static_assert(std::size(kNames) == eel::kMsgCount);

// The entries a block check recorded, each by the name of its wording
// ("DBAL090_dot_" for "DBAL090.GRUNDBEEND ...").
Codes wordings_of(const CheckResult& r) {
  // Each recorded text is mapped to a name, and the order of recording is kept, so a row's
  // expected Codes list the codes in the order the check reported them.
  Codes names;
  for (const std::string& text : r.texts) {
    // -1 means no table entry has matched yet. The loop condition stops at the first match, so if
    // two entries had the same text, the lower index would win.
    int found = -1;
    for (int m = 0; m < eel::kMsgCount && found < 0; ++m)
      if (text == eel::kMessageTexts[m]) found = m;
    // A text that matches no table entry is kept word for word, so an unexpected wording still
    // shows up in the failure output instead of being dropped.
    names.push_back(found < 0 ? text : kNames[found]);
  }
  return names;
}

// The fields of DBAL by name; each version places those it has by its layout.
enum class F {
  // Each version's layout has only some of these fields. offset_of gives -1 for the others, and
  // expect_rows asserts on that.
  ab, letztag, ersttag, egzbis, vergleich, aebis, beendavam, beendavzum, grundbeend, pflzuschlag, arbzeitmod,
  kug, kug_beginn, kug_ende, abm, lag_beginn1, lag_ende1, lag_beginn2, lag_ende2, knappschaft,
};

// Expands to one case of the switch in offset_in. The requires-expression is tested at compile
// time against the concrete Layout, so a layout without the member compiles to return -1 and the
// member access is discarded. Each case ends in a return, so no case falls through.
#define TVR_DBAL_FIELD(name, member)                                        \
  case F::name:                                                              \
    if constexpr (requires { layout.member; }) return layout.member.offset; \
    return -1;

// The field's offset in the layout, -1 when the layout lacks it.
template <class Layout>
int offset_in(const Layout& layout, F field) {
  // Every enumerator of F has a case, and every case returns.
  switch (field) {
    TVR_DBAL_FIELD(ab, datum_ab)
    TVR_DBAL_FIELD(letztag, datum_letztag)
    TVR_DBAL_FIELD(ersttag, ae_ersttag)
    TVR_DBAL_FIELD(egzbis, datum_egzbis)
    TVR_DBAL_FIELD(vergleich, ae_vergleichnetto)
    TVR_DBAL_FIELD(aebis, datum_aebis)
    TVR_DBAL_FIELD(beendavam, datum_beendavam)
    TVR_DBAL_FIELD(beendavzum, datum_beendavzum)
    TVR_DBAL_FIELD(grundbeend, grundbeend)
    TVR_DBAL_FIELD(pflzuschlag, pflzuschlag)
    TVR_DBAL_FIELD(arbzeitmod, arbzeitmod)
    TVR_DBAL_FIELD(kug, mm_kug)
    TVR_DBAL_FIELD(kug_beginn, kug_beginn)
    TVR_DBAL_FIELD(kug_ende, kug_ende)
    TVR_DBAL_FIELD(abm, abm)
    TVR_DBAL_FIELD(lag_beginn1, lag_beginn1)
    TVR_DBAL_FIELD(lag_ende1, lag_ende1)
    TVR_DBAL_FIELD(lag_beginn2, lag_beginn2)
    TVR_DBAL_FIELD(lag_ende2, lag_ende2)
    TVR_DBAL_FIELD(knappschaft, mm_knappschaft)
  }
  // Reached only by an F value outside the listed enumerators.
  return -1;
}

#undef TVR_DBAL_FIELD

// Chooses the layout object by version. Any version other than 5 to 8 falls through to the version
// 09 layout.
int offset_of(int version, F field) {
  switch (version) {
    case 5: return offset_in(eel::kDbalV05, field);
    case 6: return offset_in(eel::kDbalV06, field);
    case 7: return offset_in(eel::kDbalV07, field);
    case 8: return offset_in(eel::kDbalV08, field);
    default: return offset_in(eel::kDbalV09, field);
  }
}

// The valid DBAL of each version: DATUM-AB 1 November, DATUM-EGZBIS 12
// December and (05, 06) DATUM-LETZTAG 31 October of 2010 (05, 06), 2014
// (07) or 2015 (08, 09); every other date zero, MM-KUG "N" (05) or "0".
Rec valid_dbal(int version) {
  // Versions 05 and 06 share the v05 builder, which is told which version to build, with 2010
  // dates.
  if (version <= 6) return eel_dbal_v05(version, 2010, true, false);
  // Version 07 is built on 2014 and versions 08 and 09 on 2015. This is why HandsBackItsValues
  // expects DATUM-AB 20141101 and 20151101.
  return eel_dbal(version, version == 7 ? 2014 : 2015, true, false);
}

// The processing date each version's cases run at unless a case names one.
int default_date(int version) {
  // Indexed by version - 5, so version must be 5 to 9: version 05 runs at 20110615 and version 09
  // at 20190615. Every date is the 15th, so context_of can subtract 14 from the yyyymmdd number
  // and still get a valid date.
  constexpr int kDates[] = {20110615, 20140615, 20150615, 20170615, 20190615};
  return kDates[version - 5];
}

// The record around the block, as the version checker hands it in: an
// employer's report on ABGABEGRUND 21 created on `created` (0: two weeks
// before the processing date; version 06 on 20110701), BBNR-VU 12345671,
// no cancellation, no reply asked for, MM-TRAKUG and MM-ZEITKG "N".
struct Around {
  // ABGABEGRUND. Rows change it to reach rules that depend on it, for example 23, where a zero
  // DATUM-AB passes in version 05.
  int gd = 21;
  // 0 takes default_date(version). DateSwitches sets it to the days on both sides of 20120701 and
  // 20130101.
  int date = 0;
  // 0 lets context_of derive DATUM-ERSTELLUNG. -1 stands for a creation date that is no date, as
  // the version 05 row explains.
  int created = 0;
  int storno = 0;  // KENNZ-STORNO: 1 "J", 0 "N", -1 neither
  // 1 asks for the reply. In versions 06 to 08, AE-VERGLEICHNETTO J without it gives DBAL051.
  int rueckmeldung = 0;
  // context_of turns each true flag into an announced block: MM-TRAKUG into DBTK and MM-ZEITKG
  // into DBZA.
  bool trakug = false;
  bool zeitkg = false;
  // Rows use 98012345 and 9812345 for the miners' insurance cases and -1 for an unreadable number.
  // This default counts as another BBNR-VU.
  int bbnr_vu = 12345671;
};

DslwContext context_of(int version, const Around& a) {
  DslwContext c;
  c.version = version;
  // A zero in Around means the version's default processing date.
  c.date = a.date != 0 ? a.date : default_date(version);
  // The default creation date does not follow a.date, so rows that move the processing date keep
  // the same DATUM-ERSTELLUNG. Worked example: version 07 gets 20150615 - 14 = 20150601, while
  // version 06 is fixed at 20110701.
  c.created = a.created != 0 ? a.created : (version == 6 ? 20110701 : default_date(version) - 14);
  c.gd = a.gd;
  c.gd_listed = true;
  c.storno = a.storno;
  c.rueckmeldung = a.rueckmeldung;
  c.bbnr_vu = a.bbnr_vu;
  // Up to version 07, a KENNZ-STORNO that is neither J nor N counts as N. The rows with storno -1
  // show DBAL031_minus_ in version 07 and no code in 08 and 09.
  c.storno_invalid_is_n = version <= 7;
  // MM-TRAKUG J and MM-ZEITKG J reach the DBAL check only through these announced blocks in the
  // context, not through the DBAL block itself.
  if (a.trakug) c.announce(eel::DslwBlock::dbtk);
  if (a.zeitkg) c.announce(eel::DslwBlock::dbza);
  return c;
}

// A remaining of -1 keeps BlockOptions' own value. A value of 0 or more overrides it, which
// LengthAndIdentifier uses to hand in one byte less than the block holds.
CheckResult run_dbal(const Rec& block, DslwContext& c, int remaining = -1) {
  // Version 05 has its own checker, and versions 06 to 09 all go through check_eel_dbal_v06, which
  // the rows show answering differently by c.version. Both functions must have the same type for
  // the conditional to yield one function pointer.
  const auto check = c.version == 5 ? eel::check_eel_dbal_v05 : eel::check_eel_dbal_v06;
  BlockOptions options;
  if (remaining >= 0) options.remaining = remaining;
  return run_block(check, block, c, eel::kMessages, options);
}

// One line of a table: the versions it runs in, the fields changed (each at
// its offset in that version's layout), the record around the block, and the
// codes in order by their wordings.
struct Row {
  // Shown in SCOPED_TRACE together with the version.
  const char* what;
  std::vector<int> versions;
  // Applied in order onto a valid block, so a later change to the same field overwrites an earlier
  // one. An empty list runs the valid block and tests only the record around it.
  std::vector<std::pair<F, const char*>> changes;
  // A row with {} runs with the defaults of Around.
  Around around;
  // Names as wordings_of produces them, in the order reported. An empty list means the block must
  // pass.
  Codes codes;
};

// Runs every row in every version it lists.
void expect_rows(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    for (const int version : row.versions) {
      // The same row text repeats across versions and tables, so the trace names both the row and
      // the version of a failure.
      SCOPED_TRACE(std::string(row.what) + ", version " + std::to_string(version));
      // valid_dbal builds a new block on each call, so one version's edits never reach the next.
      Rec block = valid_dbal(version);
      for (const auto& [field, value] : row.changes) {
        const int at = offset_of(version, field);
        // ASSERT returns from expect_rows when it fails, so a row naming a version whose layout
        // lacks the field stops the rest of the table.
        ASSERT_GE(at, 0) << "the version's layout has no such field";
        // The value goes to the field's offset in this version's layout, so one row covers layouts
        // whose offsets differ.
        block.put(at, value);
      }
      // A new context for each run, because run_dbal writes DBAL's values back into it.
      DslwContext c = context_of(version, row.around);
      // Compared by name, so a right code in another version's wording fails just like a wrong
      // code.
      EXPECT_EQ(wordings_of(run_dbal(block, c)), row.codes);
    }
  }
}

const std::vector<int> kAll = {5, 6, 7, 8, 9};
const std::vector<int> kV06On = {6, 7, 8, 9};
const std::vector<int> kV07On = {7, 8, 9};
// Versions 06 to 08 only. Version 09 hands back no AE-VERGLEICHNETTO, as HandsBackItsValues shows,
// and version 05's rows are in their own table.
const std::vector<int> kWithVergleich = {6, 7, 8};

// The days on both sides of the switches of version 06.
constexpr int kJun30 = 20120630;
// kJun30 and kDec31 are the last days before the switches, and kJul01 and kJan01 the first days
// after them.
constexpr int kJul01 = 20120701;
constexpr int kDec31 = 20121231;
constexpr int kJan01 = 20130101;

// Length and identifier: no shorter form, the wording of the version; the
// 90 bytes of version 09 are too short for version 08.
TEST(EelDbal, LengthAndIdentifier) {
  // For each version, the valid block passes, one byte short it stops with the length code, and a
  // wrong identifier gives DBAL010.
  for (const int version : kAll) {
    SCOPED_TRACE(version);
    const Rec block = valid_dbal(version);
    // {} takes every default of Around.
    DslwContext c = context_of(version, {});
    EXPECT_EQ(wordings_of(run_dbal(block, c)), Codes());
    // With one byte less remaining than the block holds, the wording is DBAL910 up to version 06
    // and the hyphenated DBAL910- form from version 07 on.
    EXPECT_EQ(wordings_of(run_dbal(block, c, block.size() - 1)),
              Codes({version <= 6 ? "DBAL910" : "DBAL910_minus_"}));
    // Rec(block) makes a copy, so the valid block stays unchanged for the other calls. The first
    // four bytes, the block identifier, are replaced.
    EXPECT_EQ(wordings_of(run_dbal(Rec(block).put(0, "DBAX"), c)), Codes({"DBAL010"}));
  }
  const Rec v09 = valid_dbal(9);
  // The version 09 block is 90 bytes long. Handed to the version 08 checker, it is too short for
  // that layout.
  ASSERT_EQ(v09.size(), 90);
  DslwContext v08 = context_of(8, {});
  // The version 09 block runs with a version 08 context, and only the length code is reported.
  const CheckResult r = run_dbal(v09, v08);
  EXPECT_EQ(wordings_of(r), Codes({"DBAL910_minus_"}));
  // The exact text shows how names are formed: the hyphen after the code becomes _minus_.
  EXPECT_EQ(r.texts, std::vector<std::string>({"DBAL910-Laenge DBAL falsch, Abbruch"}));
}

// Version 05, field by field.
TEST(EelDbal, Version05) {
  using enum F;
  const std::vector<int> v = {5};
  // Worked example: the valid block has DATUM-LETZTAG 20101031, and DATUM-ERSTELLUNG defaults to
  // 20110601. A creation date of 20101015 comes before DATUM-LETZTAG and gives DBAL032, except on
  // GD 11. A DATUM-AB that failed suppresses the DATUM-LETZTAG comparison, so only DBAL020 is
  // reported. Where two codes are expected, such as DBAL082 then DBAL092, they are listed in the
  // order the check reports them.
  expect_rows({
      {"DATUM-AB not digits", v, {{ab, "2010110X"}}, {}, {"DBAL020"}},
      {"DATUM-AB no date", v, {{ab, "20101131"}}, {}, {"DBAL020"}},
      {"DATUM-AB zero beginning a benefit", v, {{ab, "00000000"}}, {}, {"DBAL021"}},
      {"DATUM-AB zero, GD 23", v, {{ab, "00000000"}}, {.gd = 23}, {}},
      {"DATUM-AB with GD 02", v, {}, {.gd = 2}, {"DBAL022"}},
      {"DATUM-LETZTAG zero", v, {{letztag, "00000000"}}, {}, {"DBAL030"}},
      {"DATUM-LETZTAG after DATUM-AB", v, {{letztag, "20101102"}}, {}, {"DBAL031"}},
      {"DATUM-LETZTAG after a DATUM-AB that failed", v, {{ab, "2010110X"}, {letztag, "20101102"}}, {},
       {"DBAL020"}},
      {"DATUM-LETZTAG after DATUM-ERSTELLUNG", v, {}, {.created = 20101015}, {"DBAL032"}},
      {"the same on GD 11", v, {}, {.gd = 11, .created = 20101015}, {}},
      // DATUM-ERSTELLUNG that is no date counts as -1: any DATUM-LETZTAG lies after it.
      {"DATUM-ERSTELLUNG no date", v, {}, {.gd = 1, .created = -1}, {"DBAL032"}},
      {"DATUM-EGZBIS zero", v, {{egzbis, "00000000"}}, {}, {"DBAL040"}},
      {"DATUM-EGZBIS before DATUM-LETZTAG", v, {{egzbis, "20101030"}}, {}, {"DBAL041"}},
      {"AE-VERGLEICHNETTO X", v, {{vergleich, "X"}}, {}, {"DBAL050"}},
      {"DATUM-AEBIS open with J", v, {{vergleich, "J"}, {aebis, "99999999"}}, {}, {}},
      {"DATUM-AEBIS open with N", v, {{aebis, "99999999"}}, {}, {"DBAL061"}},
      {"DATUM-AEBIS a date with J", v, {{vergleich, "J"}, {aebis, "20101231"}}, {}, {}},
      {"DATUM-AEBIS zero with J", v, {{vergleich, "J"}}, {}, {"DBAL062"}},
      {"DATUM-AEBIS not digits", v, {{vergleich, "J"}, {aebis, "2010123X"}}, {}, {"DBAL060"}},
      {"DATUM-AEBIS no date", v, {{vergleich, "J"}, {aebis, "20101232"}}, {}, {"DBAL060"}},
      {"DATUM-BEENDAVAM no date", v, {{beendavam, "20101301"}}, {}, {"DBAL070"}},
      {"an end of the employment", v, {{beendavam, "20101130"}, {beendavzum, "20101231"}, {grundbeend, "01"}}, {},
       {}},
      {"DATUM-BEENDAVZUM no date", v, {{beendavzum, "2010123X"}}, {}, {"DBAL080"}},
      {"DATUM-BEENDAVZUM without DATUM-BEENDAVAM", v, {{beendavzum, "20101231"}}, {}, {"DBAL081"}},
      {"DATUM-BEENDAVAM without DATUM-BEENDAVZUM", v, {{beendavam, "20101130"}}, {}, {"DBAL082", "DBAL092"}},
      {"DATUM-BEENDAVZUM before DATUM-BEENDAVAM", v,
       {{beendavam, "20101130"}, {beendavzum, "20101129"}, {grundbeend, "04"}}, {}, {"DBAL083"}},
      {"GRUNDBEEND 05", v, {{beendavam, "20101130"}, {beendavzum, "20101231"}, {grundbeend, "05"}}, {},
       {"DBAL090"}},
      {"GRUNDBEEND without an end", v, {{grundbeend, "03"}}, {}, {"DBAL091"}},
      {"PFLZUSCHLAG", v, {{pflzuschlag, "X"}}, {}, {"DBAL100"}},
      {"ARBZEITMOD", v, {{arbzeitmod, "X"}}, {}, {"DBAL110"}},
      {"MM-KUG J", v, {{kug, "J"}}, {}, {}},
      {"MM-KUG 0", v, {{kug, "0"}}, {}, {"DBAL120"}},
      {"ABM", v, {{abm, "X"}}, {}, {"DBAL130"}},
      {"a LAG period before DATUM-AB", v, {{lag_beginn1, "20100101"}, {lag_ende1, "20100131"}}, {}, {}},
      {"LAG-BEGINN1 no date", v, {{lag_beginn1, "20100231"}}, {}, {"DBAL140"}},
      {"LAG-ENDE1 no date", v, {{lag_beginn1, "20100101"}, {lag_ende1, "2010013X"}}, {}, {"DBAL150"}},
      {"LAG-ENDE1 without LAG-BEGINN1", v, {{lag_ende1, "20100131"}}, {}, {"DBAL151"}},
      {"LAG-BEGINN1 without LAG-ENDE1", v, {{lag_beginn1, "20100101"}}, {}, {"DBAL152"}},
      {"LAG-ENDE1 after DATUM-AB", v, {{lag_beginn1, "20101001"}, {lag_ende1, "20101201"}}, {}, {"DBAL153"}},
      {"LAG-ENDE1 before LAG-BEGINN1", v, {{lag_beginn1, "20100201"}, {lag_ende1, "20100131"}}, {}, {"DBAL154"}},
      // The second period is the earlier one.
      {"two LAG periods", v,
       {{lag_beginn1, "20100601"}, {lag_ende1, "20100630"}, {lag_beginn2, "20100101"}, {lag_ende2, "20100131"}},
       {}, {}},
      {"LAG-BEGINN2 no date", v, {{lag_beginn2, "2010010X"}}, {}, {"DBAL160"}},
      {"LAG-ENDE2 no date", v, {{lag_beginn2, "20100101"}, {lag_ende2, "20100132"}}, {}, {"DBAL170"}},
      {"LAG-ENDE2 without LAG-BEGINN2", v, {{lag_ende2, "20100131"}}, {}, {"DBAL171"}},
      {"LAG-BEGINN2 without LAG-ENDE2", v, {{lag_beginn2, "20100101"}}, {}, {"DBAL172"}},
      {"a second period alone", v, {{lag_beginn2, "20100101"}, {lag_ende2, "20100131"}}, {}, {"DBAL173"}},
      {"the second period after the first", v,
       {{lag_beginn1, "20100601"}, {lag_ende1, "20100630"}, {lag_beginn2, "20100701"}, {lag_ende2, "20100731"}},
       {}, {"DBAL173"}},
      {"LAG-ENDE2 before LAG-BEGINN2", v,
       {{lag_beginn1, "20100601"}, {lag_ende1, "20100630"}, {lag_beginn2, "20100115"}, {lag_ende2, "20100110"}},
       {}, {"DBAL174"}},
      {"MM-KNAPPSCHAFT 3", v, {{knappschaft, "3"}}, {}, {"DBAL180"}},
      {"miners' insurance with 0", v, {}, {.bbnr_vu = 98012345}, {"DBAL182"}},
      {"miners' insurance (98) with 0", v, {}, {.bbnr_vu = 9812345}, {"DBAL182"}},
      {"miners' insurance with 2", v, {{knappschaft, "2"}}, {.bbnr_vu = 98012345}, {}},
      {"miners' insurance with 1 and MM-ZEITKG J", v, {{knappschaft, "1"}}, {.zeitkg = true, .bbnr_vu = 98012345},
       {}},
      {"1 without MM-ZEITKG J", v, {{knappschaft, "1"}}, {.bbnr_vu = 98012345}, {"DBAL183"}},
      {"another BBNR-VU with 2", v, {{knappschaft, "2"}}, {}, {"DBAL181"}},
      {"another BBNR-VU with 1", v, {{knappschaft, "1"}}, {}, {"DBAL181", "DBAL183"}},
      {"an unreadable BBNR-VU with 2", v, {{knappschaft, "2"}}, {.bbnr_vu = -1}, {"DBAL181"}},
  });
}

// Versions 06 to 09, the fields up to GRUNDBEEND at their offsets in each
// layout; a row names the versions whose layout has its fields.
TEST(EelDbal, Version06On) {
  using enum F;
  // The versions differ row by row. A zero DATUM-AB on GD 04 is refused only in 06, DATUM-AB on GD
  // 23 only in 06 and 07, and a zero DATUM-EGZBIS outside cancellation only in 06 and 09.
  // GRUNDBEEND 05 is accepted from 07 on and 06 from 08 on, and the GRUNDBEEND wording changes
  // from DBAL090 to DBAL090- and then DBAL090. across the versions. Version 06's DATUM-LETZTAG
  // rows use 2010 dates because its valid block is built on 2010.
  expect_rows({
      {"DATUM-AB not digits", kV06On, {{ab, "2015110X"}}, {}, {"DBAL020"}},
      {"DATUM-AB no date", kV06On, {{ab, "20151131"}}, {}, {"DBAL020"}},
      {"DATUM-AB zero beginning a benefit", kV06On, {{ab, "00000000"}}, {}, {"DBAL021"}},
      {"DATUM-AB zero, GD 04", {6}, {{ab, "00000000"}}, {.gd = 4}, {"DBAL021"}},
      {"DATUM-AB zero, GD 04", kV07On, {{ab, "00000000"}}, {.gd = 4}, {}},
      {"DATUM-AB with GD 23", {6}, {}, {.gd = 23}, {"DBAL022"}},
      {"DATUM-AB with GD 23", {7}, {{egzbis, "00000000"}}, {.gd = 23}, {"DBAL022"}},
      {"DATUM-AB with GD 23", {8, 9}, {}, {.gd = 23}, {}},
      // Version 06: DATUM-LETZTAG as in version 05.
      {"DATUM-LETZTAG zero", {6}, {{letztag, "00000000"}}, {}, {"DBAL030"}},
      {"DATUM-LETZTAG after DATUM-AB", {6}, {{letztag, "20101102"}}, {}, {"DBAL031"}},
      {"DATUM-LETZTAG after a DATUM-AB that failed", {6}, {{ab, "20101131"}, {letztag, "20101102"}}, {},
       {"DBAL020"}},
      {"DATUM-LETZTAG after DATUM-ERSTELLUNG", {6}, {}, {.created = 20101015}, {"DBAL032"}},
      // Versions 07 to 09: AE-ERSTTAG.
      {"AE-ERSTTAG J", kV07On, {{ersttag, "J"}}, {}, {}},
      {"AE-ERSTTAG X", kV07On, {{ersttag, "X"}}, {}, {"DBAL030_minus_"}},
      {"AE-ERSTTAG blank", kV07On, {{ersttag, " "}}, {}, {"DBAL031_minus_"}},
      {"AE-ERSTTAG blank, cancelled", kV07On, {{ersttag, " "}}, {.storno = 1}, {}},
      // KENNZ-STORNO neither J nor N counts as "N" in version 07 only.
      {"AE-ERSTTAG blank, KENNZ-STORNO invalid", {7}, {{ersttag, " "}}, {.storno = -1}, {"DBAL031_minus_"}},
      {"AE-ERSTTAG blank, KENNZ-STORNO invalid", {8, 9}, {{ersttag, " "}}, {.storno = -1}, {}},
      // DATUM-EGZBIS.
      {"DATUM-EGZBIS not digits", kV06On, {{egzbis, "2015121X"}}, {}, {"DBAL040"}},
      {"DATUM-EGZBIS zero", {6, 9}, {{egzbis, "00000000"}}, {}, {"DBAL040"}},
      {"DATUM-EGZBIS zero", {7, 8}, {{egzbis, "00000000"}}, {}, {}},
      {"DATUM-EGZBIS zero, GD 23", {6}, {{ab, "00000000"}, {egzbis, "00000000"}}, {.gd = 23}, {}},
      {"DATUM-EGZBIS zero, cancelled", {9}, {{egzbis, "00000000"}}, {.storno = 1}, {}},
      {"DATUM-EGZBIS before DATUM-LETZTAG", {6}, {{egzbis, "20101030"}}, {}, {"DBAL041"}},
      {"DATUM-EGZBIS with GD 23", {7}, {{ab, "00000000"}}, {.gd = 23}, {"DBAL041_minus_"}},
      {"DATUM-EGZBIS with GD 23", {8, 9}, {{ab, "00000000"}}, {.gd = 23}, {}},
      // AE-VERGLEICHNETTO and DATUM-AEBIS (versions 06 to 08).
      {"AE-VERGLEICHNETTO X", kWithVergleich, {{vergleich, "X"}}, {}, {"DBAL050"}},
      {"AE-VERGLEICHNETTO J with the reply asked for", kWithVergleich, {{vergleich, "J"}, {aebis, "99999999"}},
       {.rueckmeldung = 1}, {}},
      {"AE-VERGLEICHNETTO J without it", kWithVergleich, {{vergleich, "J"}, {aebis, "99999999"}}, {},
       {"DBAL051"}},
      {"the same, cancelled", kWithVergleich, {{vergleich, "J"}, {aebis, "99999999"}}, {.storno = 1}, {}},
      {"DATUM-AEBIS open with N", kWithVergleich, {{aebis, "99999999"}}, {}, {"DBAL061"}},
      {"DATUM-AEBIS zero with J", kWithVergleich, {{vergleich, "J"}}, {.rueckmeldung = 1}, {"DBAL062"}},
      {"DATUM-AEBIS no date", kWithVergleich, {{vergleich, "J"}, {aebis, "20151232"}}, {.rueckmeldung = 1},
       {"DBAL060"}},
      // The end of the employment.
      {"DATUM-BEENDAVAM no date", kV06On, {{beendavam, "2015023X"}}, {}, {"DBAL070"}},
      {"an end of the employment", kV06On,
       {{beendavam, "20151130"}, {beendavzum, "20151231"}, {grundbeend, "04"}}, {}, {}},
      {"DATUM-BEENDAVZUM no date", kV06On, {{beendavzum, "20151232"}}, {}, {"DBAL080"}},
      {"DATUM-BEENDAVZUM without DATUM-BEENDAVAM", kV06On, {{beendavzum, "20151231"}}, {}, {}},
      {"DATUM-BEENDAVAM without DATUM-BEENDAVZUM", kV06On, {{beendavam, "20151130"}, {grundbeend, "01"}}, {},
       {"DBAL082"}},
      {"DATUM-BEENDAVZUM before DATUM-BEENDAVAM", kV06On,
       {{beendavam, "20151130"}, {beendavzum, "20151129"}, {grundbeend, "01"}}, {}, {"DBAL072"}},
      {"GRUNDBEEND 00 with an end", kV06On, {{beendavam, "20151130"}, {beendavzum, "20151231"}}, {},
       {"DBAL092"}},
      {"GRUNDBEEND 05", {6}, {{beendavam, "20151130"}, {beendavzum, "20151231"}, {grundbeend, "05"}}, {},
       {"DBAL090"}},
      {"GRUNDBEEND 05", kV07On, {{beendavam, "20151130"}, {beendavzum, "20151231"}, {grundbeend, "05"}}, {}, {}},
      {"GRUNDBEEND 06", {7}, {{beendavam, "20151130"}, {beendavzum, "20151231"}, {grundbeend, "06"}}, {},
       {"DBAL090_minus_"}},
      {"GRUNDBEEND 06", {8, 9}, {{beendavam, "20151130"}, {beendavzum, "20151231"}, {grundbeend, "06"}}, {}, {}},
      {"GRUNDBEEND 07", {8, 9}, {{beendavam, "20151130"}, {beendavzum, "20151231"}, {grundbeend, "07"}}, {},
       {"DBAL090_dot_"}},
      {"GRUNDBEEND not digits", {6}, {{grundbeend, "0X"}}, {}, {"DBAL090"}},
      {"GRUNDBEEND not digits", {7}, {{grundbeend, "0X"}}, {}, {"DBAL090_minus_"}},
      {"GRUNDBEEND not digits", {8, 9}, {{grundbeend, "0X"}}, {}, {"DBAL090_dot_"}},
      // Without an end of the employment version 06 refuses every reason,
      // the later versions all but 03.
      {"GRUNDBEEND 03 without an end", {6}, {{grundbeend, "03"}}, {}, {"DBAL091"}},
      {"GRUNDBEEND 03 without an end", kV07On, {{grundbeend, "03"}}, {}, {}},
      {"GRUNDBEEND 01 without an end", {6}, {{grundbeend, "01"}}, {}, {"DBAL091", "DBAL071"}},
      {"GRUNDBEEND 01 without an end", kV07On, {{grundbeend, "01"}}, {}, {"DBAL071"}},
  });
}

// Versions 06 to 09 from PFLZUSCHLAG on.
TEST(EelDbal, Version06OnLaterFields) {
  using enum F;
  // From version 06 on, these fields report under new numbers, such as DBAL120_ for MM-KUG,
  // DBAL150_ for ABM and DBAL160_ to DBAL193 for LAG. ABM is listed for 06 and 07 only, as the
  // rows name only layouts that have the field. A second LAG period must begin after the first
  // ends: LAG-BEGINN2 on the day of LAG-ENDE1 gives DBAL181_. The MM-KNAPPSCHAFT rows run at
  // version 06's default date 20140615, after both switches.
  expect_rows({
      {"PFLZUSCHLAG", kV06On, {{pflzuschlag, "X"}}, {}, {"DBAL100"}},
      {"ARBZEITMOD", kV06On, {{arbzeitmod, "X"}}, {}, {"DBAL110"}},
      {"MM-KUG 4", kV06On, {{kug, "4"}}, {}, {"DBAL120_"}},
      {"MM-KUG J", kV06On, {{kug, "J"}}, {}, {"DBAL120_"}},
      // KUG-BEGINN and KUG-ENDE by MM-KUG.
      {"short-time work with its period", kV06On, {{kug, "1"}, {kug_beginn, "20151001"}, {kug_ende, "20151031"}},
       {}, {}},
      {"MM-KUG 2 without KUG-BEGINN", kV06On, {{kug, "2"}}, {}, {"DBAL131"}},
      {"a KUG period with MM-KUG 0", kV06On, {{kug_beginn, "20151001"}, {kug_ende, "20151031"}}, {}, {"DBAL132"}},
      {"a KUG period with MM-KUG 3", kV06On, {{kug, "3"}, {kug_beginn, "20151001"}, {kug_ende, "20151031"}},
       {.gd = 11}, {"DBAL132"}},
      {"KUG-BEGINN no date", kV06On, {{kug_beginn, "20150231"}}, {}, {"DBAL130_"}},
      // KUG-BEGINN and KUG-ENDE have no digit test of their own: the date
      // routine reads "201:" as the year 2020.
      {"KUG-BEGINN read without a digit test", kV06On,
       {{kug, "1"}, {kug_beginn, "201:0101"}, {kug_ende, "20201231"}}, {}, {}},
      {"KUG-ENDE no date", kV06On, {{kug_ende, "2015103X"}}, {}, {"DBAL140_"}},
      {"KUG-ENDE without KUG-BEGINN", kV06On, {{kug_ende, "20151031"}}, {}, {"DBAL141"}},
      {"KUG-BEGINN without KUG-ENDE", kV06On, {{kug, "1"}, {kug_beginn, "20151001"}}, {}, {"DBAL142"}},
      {"KUG-ENDE before KUG-BEGINN", kV06On, {{kug, "1"}, {kug_beginn, "20151001"}, {kug_ende, "20150930"}}, {},
       {"DBAL143"}},
      {"ABM", {6, 7}, {{abm, "X"}}, {}, {"DBAL150_"}},
      // The LAG periods.
      {"a LAG period", kV06On, {{lag_beginn1, "20150101"}, {lag_ende1, "20150131"}}, {}, {}},
      {"LAG-BEGINN1 no date", kV06On, {{lag_beginn1, "20150231"}}, {}, {"DBAL160_"}},
      {"LAG-ENDE1 no date", kV06On, {{lag_beginn1, "20150101"}, {lag_ende1, "2015013X"}}, {}, {"DBAL170_"}},
      {"LAG-ENDE1 without LAG-BEGINN1", kV06On, {{lag_ende1, "20150131"}}, {}, {"DBAL171_"}},
      {"LAG-BEGINN1 without LAG-ENDE1", kV06On, {{lag_beginn1, "20150101"}}, {}, {"DBAL172_"}},
      {"LAG-ENDE1 before LAG-BEGINN1", kV06On, {{lag_beginn1, "20150201"}, {lag_ende1, "20150131"}}, {},
       {"DBAL173_"}},
      {"two LAG periods", kV06On,
       {{lag_beginn1, "20150101"}, {lag_ende1, "20150131"}, {lag_beginn2, "20150201"}, {lag_ende2, "20150228"}},
       {}, {}},
      {"a second period alone", kV06On, {{lag_beginn2, "20150201"}, {lag_ende2, "20150228"}}, {}, {}},
      {"LAG-BEGINN2 on LAG-ENDE1", kV06On,
       {{lag_beginn1, "20150101"}, {lag_ende1, "20150131"}, {lag_beginn2, "20150131"}, {lag_ende2, "20150228"}},
       {}, {"DBAL181_"}},
      {"LAG-BEGINN2 against a LAG-ENDE1 that failed", kV06On,
       {{lag_beginn1, "20150101"}, {lag_ende1, "2015013X"}, {lag_beginn2, "20150115"}, {lag_ende2, "20150120"}},
       {}, {"DBAL170_"}},
      {"LAG-BEGINN2 no date", kV06On, {{lag_beginn2, "2015020X"}}, {}, {"DBAL180_"}},
      {"LAG-ENDE2 no date", kV06On, {{lag_beginn2, "20150201"}, {lag_ende2, "20150229"}}, {}, {"DBAL190"}},
      {"LAG-ENDE2 without LAG-BEGINN2", kV06On, {{lag_ende2, "20150228"}}, {}, {"DBAL191"}},
      {"LAG-BEGINN2 without LAG-ENDE2", kV06On, {{lag_beginn2, "20150201"}}, {}, {"DBAL192"}},
      {"LAG-ENDE2 before LAG-BEGINN2", kV06On, {{lag_beginn2, "20150201"}, {lag_ende2, "20150131"}}, {},
       {"DBAL193"}},
      // MM-KNAPPSCHAFT (version 06; here from 20130101).
      {"MM-KNAPPSCHAFT 3", {6}, {{knappschaft, "3"}}, {}, {"DBAL200"}},
      {"miners' insurance with 0", {6}, {}, {.bbnr_vu = 98012345}, {"DBAL202"}},
      {"miners' insurance with 2", {6}, {{knappschaft, "2"}}, {.bbnr_vu = 98012345}, {}},
      {"another BBNR-VU with 2", {6}, {{knappschaft, "2"}}, {}, {"DBAL201"}},
      {"an unreadable BBNR-VU with 2", {6}, {{knappschaft, "2"}}, {.bbnr_vu = -1}, {}},
      {"miners' insurance with 1", {6}, {{knappschaft, "1"}}, {.bbnr_vu = 98012345}, {"DBAL200"}},
      {"the same, cancelled", {6}, {{knappschaft, "1"}}, {.storno = 1, .bbnr_vu = 98012345}, {}},
      {"another BBNR-VU with 1", {6}, {{knappschaft, "1"}}, {}, {"DBAL200"}},
  });
}

// The rules that switch at processing dates 20120701 and 20130101 in version
// 06, each on both sides, beside the rule the later versions keep.
TEST(EelDbal, DateSwitches) {
  using enum F;
  // MM-KUG 1 with a complete KUG period, so only the MM-TRAKUG rule has something to report.
  const std::vector<std::pair<F, const char*>> kug1 = {{kug, "1"}, {kug_beginn, "20101001"}, {kug_ende, "20101031"}};
  const std::vector<std::pair<F, const char*>> kug3 = {{kug, "3"}};
  // AE-VERGLEICHNETTO J with an open DATUM-AEBIS, valid except for the rule about the reply being
  // asked for.
  const std::vector<std::pair<F, const char*>> compares = {{vergleich, "J"}, {aebis, "99999999"}};
  // Rows come in pairs on both sides of a switch. Worked example: MM-KUG 1 with MM-TRAKUG J gives
  // DBAL122 on 20120630 and DSLW375_ from 20120701. When cancelled, DSLW375_ is still reported on
  // 20121231 and dropped from 20130101. MM-KNAPPSCHAFT 1 with another BBNR-VU gives DBAL201 and
  // DBAL203 on 20120630 but only DBAL200 on 20120701. Versions 07 to 09 run at their default
  // dates, with no switch.
  expect_rows({
      // MM-KUG 1 or 2 with MM-TRAKUG "J".
      {"MM-KUG 1 with MM-TRAKUG J", {6}, kug1, {.date = kJun30, .trakug = true}, {"DBAL122"}},
      {"MM-KUG 1 with MM-TRAKUG J", {6}, kug1, {.date = kJul01, .trakug = true}, {"DSLW375_"}},
      {"the same, cancelled", {6}, kug1, {.date = kDec31, .storno = 1, .trakug = true}, {"DSLW375_"}},
      {"the same, cancelled", {6}, kug1, {.date = kJan01, .storno = 1, .trakug = true}, {}},
      {"MM-KUG 1 with MM-TRAKUG J", {6}, kug1, {.date = kJan01, .trakug = true}, {"DSLW375_"}},
      {"MM-KUG 1 with MM-TRAKUG J", kV07On, kug1, {.trakug = true}, {"DSLW375_"}},
      {"the same, cancelled", kV07On, kug1, {.storno = 1, .trakug = true}, {}},
      // MM-KUG 3 with MM-TRAKUG "N".
      {"MM-KUG 3 without MM-TRAKUG J", {6}, kug3, {.date = kJun30}, {"DBAL121"}},
      {"the same on GD 31", {6}, kug3, {.gd = 31, .date = kJun30}, {}},
      {"MM-KUG 3 without MM-TRAKUG J", {6}, kug3, {.date = kJul01}, {}},
      {"MM-KUG 3 without MM-TRAKUG J", {7}, kug3, {}, {"DSLW373_"}},
      {"the same on GD 11", {7}, kug3, {.gd = 11}, {}},
      {"the same, cancelled", {7}, kug3, {.storno = 1}, {}},
      {"MM-KUG 3 without MM-TRAKUG J", {8, 9}, kug3, {}, {}},
      // MM-KUG 3 with MM-TRAKUG "J".
      {"MM-KUG 3 with MM-TRAKUG J on GD 11", {6}, kug3, {.gd = 11, .date = kJun30, .trakug = true}, {}},
      {"MM-KUG 3 with MM-TRAKUG J on GD 11", {6}, kug3, {.gd = 11, .date = kJul01, .trakug = true}, {"DSLW373_"}},
      {"the same on GD 21", {6}, kug3, {.date = kJul01, .trakug = true}, {}},
      {"the same, cancelled", {6}, kug3, {.gd = 11, .date = kDec31, .storno = 1, .trakug = true}, {"DSLW373_"}},
      {"the same, cancelled", {6}, kug3, {.gd = 11, .date = kJan01, .storno = 1, .trakug = true}, {}},
      {"MM-KUG 3 with MM-TRAKUG J on GD 11", {7}, kug3, {.gd = 11, .trakug = true}, {}},
      {"MM-KUG 3 with MM-TRAKUG J on GD 11", {8, 9}, kug3, {.gd = 11, .trakug = true}, {"DSLW373_"}},
      {"the same on GD 01", {8, 9}, kug3, {.gd = 1, .trakug = true}, {}},
      {"the same on GD 21", {8, 9}, kug3, {.trakug = true}, {}},
      {"the same, cancelled", {8, 9}, kug3, {.gd = 11, .storno = 1, .trakug = true}, {}},
      // AE-VERGLEICHNETTO "J" without the reply asked for.
      {"AE-VERGLEICHNETTO J", {6}, compares, {.date = kJun30}, {}},
      {"AE-VERGLEICHNETTO J", {6}, compares, {.date = kJul01}, {"DBAL051"}},
      {"the same, cancelled", {6}, compares, {.date = kDec31, .storno = 1}, {"DBAL051"}},
      {"the same, cancelled", {6}, compares, {.date = kJan01, .storno = 1}, {}},
      // DATUM-BEENDAVZUM and GRUNDBEEND.
      {"DATUM-BEENDAVZUM without DATUM-BEENDAVAM", {6}, {{beendavzum, "20101231"}}, {.date = kDec31},
       {"DBAL081"}},
      {"DATUM-BEENDAVZUM without DATUM-BEENDAVAM", {6}, {{beendavzum, "20101231"}}, {.date = kJan01}, {}},
      {"DATUM-BEENDAVZUM before DATUM-BEENDAVAM", {6},
       {{beendavam, "20101130"}, {beendavzum, "20101129"}, {grundbeend, "01"}}, {.date = kDec31}, {"DBAL083"}},
      {"DATUM-BEENDAVZUM before DATUM-BEENDAVAM", {6},
       {{beendavam, "20101130"}, {beendavzum, "20101129"}, {grundbeend, "01"}}, {.date = kJan01}, {"DBAL072"}},
      {"GRUNDBEEND 01 without an end", {6}, {{grundbeend, "01"}}, {.date = kDec31}, {"DBAL091"}},
      {"GRUNDBEEND 01 without an end", {6}, {{grundbeend, "01"}}, {.date = kJan01}, {"DBAL091", "DBAL071"}},
      // MM-KNAPPSCHAFT.
      {"another BBNR-VU with 1", {6}, {{knappschaft, "1"}}, {.date = kJun30}, {"DBAL201", "DBAL203"}},
      {"another BBNR-VU with 1", {6}, {{knappschaft, "1"}}, {.date = kJul01}, {"DBAL200"}},
      {"another BBNR-VU with 2", {6}, {{knappschaft, "2"}}, {.date = kJun30}, {"DBAL201"}},
      {"another BBNR-VU with 2", {6}, {{knappschaft, "2"}}, {.date = kJul01}, {"DBAL201"}},
      {"miners' insurance with 1", {6}, {{knappschaft, "1"}}, {.date = kJun30, .bbnr_vu = 98012345}, {"DBAL203"}},
      {"the same with MM-ZEITKG J", {6}, {{knappschaft, "1"}},
       {.date = kJun30, .zeitkg = true, .bbnr_vu = 98012345}, {}},
      {"the same on GD 41", {6}, {{knappschaft, "1"}}, {.gd = 41, .date = kJun30, .bbnr_vu = 98012345}, {}},
      {"miners' insurance with 1, cancelled", {6}, {{knappschaft, "1"}},
       {.date = kDec31, .storno = 1, .bbnr_vu = 98012345}, {"DBAL200"}},
      {"miners' insurance with 1, cancelled", {6}, {{knappschaft, "1"}},
       {.date = kJan01, .storno = 1, .bbnr_vu = 98012345}, {}},
  });
}

// What the block hands back on its valid form in each version: DATUM-AB
// from version 06, DATUM-LETZTAG in 05 and 06, AE-VERGLEICHNETTO up to 08
// (version 09 leaves the caller's -1), MM-KUG.
TEST(EelDbal, HandsBackItsValues) {
  // The values the DBAL check leaves in the context after the valid block. -1 is the context's
  // starting value, which remains wherever a version hands nothing back.
  struct Expected {
    int version, datum_ab, datum_letztag, ae_vergleichnetto, mm_kug;
  };
  // mm_kug is 0 in every version, both for version 05's MM-KUG N and for the later versions' 0.
  // datum_letztag is 20101031 in 05 and 06, as built by valid_dbal.
  for (const Expected& e : {Expected{5, -1, 20101031, 0, 0}, Expected{6, 20101101, 20101031, 0, 0},
                            Expected{7, 20141101, -1, 0, 0}, Expected{8, 20151101, -1, 0, 0},
                            Expected{9, 20151101, -1, -1, 0}}) {
    SCOPED_TRACE(e.version);
    DslwContext c = context_of(e.version, {});
    // The block must pass first, so the values compared below come from a run without codes.
    EXPECT_EQ(wordings_of(run_dbal(valid_dbal(e.version), c)), Codes());
    EXPECT_EQ(c.datum_ab, e.datum_ab);
    EXPECT_EQ(c.datum_letztag, e.datum_letztag);
    EXPECT_EQ(c.ae_vergleichnetto, e.ae_vergleichnetto);
    EXPECT_EQ(c.mm_kug, e.mm_kug);
  }
}

// Each version checker walks DBAL before the blocks that read its values
// (DBAE, DBSF, DBFR, DBLT), all in the record's one DslwContext: after a
// complete record the context holds what its DBAL handed back, and a record
// without DBAL leaves them -1.
TEST(EelDbal, ValuesAlongTheChain) {
  using VersionCheck = int (*)(CheckState&, RecordArg&, DslwContext&) noexcept;
  // Default codes for the common part. The context keeps only a pointer to them in c.codes, and
  // this object outlives every check in the loop.
  const eel::CommonPartCodes codes{};
  // Each case pairs a record builder with the version checker that walks it. Version 09 runs
  // through check_eel_dslw_v08.
  const struct {
    const char* what;
    int version;
    VersionCheck check;
    Rec record;
    int date;
    int receiver;
    int datum_ab, datum_letztag, ae_vergleichnetto, mm_kug;
  } cases[] = {
      {"05 GD 21", 5, eel::check_eel_dslw_v05, dslw_v05(21), 20110615, 47110002, -1, 20101031, 0, 0},
      {"05 GD 03", 5, eel::check_eel_dslw_v05, dslw_v05(3), 20110615, 47110002, -1, -1, -1, -1},
      {"06 GD 21", 6, eel::check_eel_dslw_v06, dslw_v06(21), 20140615, 47110002, 20131101, 20131031, 0, 3},
      {"07 GD 11", 7, eel::check_eel_dslw_v07, dslw_v07_gd11(), 20150615, 66667777, 20141101, -1, 0, 0},
      {"08 GD 21", 8, eel::check_eel_dslw_v08, dslw_v08_gd21(8), 20170615, 66667777, 20151101, -1, 0, 3},
      {"09 GD 21", 9, eel::check_eel_dslw_v08, dslw_v08_gd21(9), 20190615, 66667777, 20151101, -1, -1, 3},
      {"09 GD 03", 9, eel::check_eel_dslw_v08, dslw_v08_gd03(9), 20190615, 66667777, -1, -1, -1, -1},
  };
  // The GD 03 records carry no DBAL, so all four values stay at the context's -1. The GD 21
  // records of 06, 08 and 09 hand back MM-KUG 3 from their DBAL.
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    // A fresh context for each case, filled by hand because these cases run a whole record rather
    // than the single block that context_of prepares for.
    DslwContext c;
    c.date = k.date;
    c.time = 120000;
    c.charset = 1;
    c.sender_kind = 1;
    c.receiver = k.receiver;
    c.version = k.version;
    c.codes = &codes;
    CheckState st{};
    st.charset = 1;
    // RecordArg takes the length by pointer, so it must be a named local that outlives the check.
    int length = k.record.size();
    RecordArg arg(k.record.data(), &length);
    // The whole record's check must return zero before the values are compared.
    EXPECT_EQ(k.check(st, arg, c), 0);
    EXPECT_EQ(c.datum_ab, k.datum_ab);
    EXPECT_EQ(c.datum_letztag, k.datum_letztag);
    EXPECT_EQ(c.ae_vergleichnetto, k.ae_vergleichnetto);
    EXPECT_EQ(c.mm_kug, k.mm_kug);
  }
}

// Through the export: DBAL's codes follow the fixed part's in the record's
// order, in every version's chain, with the wording of the version.
TEST(EelDbal, InTheRecord) {
  // Each record's DBAL stands behind the fixed part, DBNA (125) and DBAN (133).
  const auto dbal_at = [](int fixed) { return fixed + 125 + 133; };
  // Worked offset: version 05's fixed part is 261 bytes, so DBAL starts at 261 + 125 + 133 = 519,
  // and the two-digit value goes to 519 + 53 = 572. Versions 07 and 08 write at DBAL + 46. The
  // expected DBAL codes match those of the GRUNDBEEND 05, 06 and 07 rows, and DSLW120 from the
  // fixed-part change comes first.
  const struct {
    const char* what;
    Rec record;
    const char* date;
    Codes codes;
  } cases[] = {
      {"05", dslw_v05(21).put(153, "12345678").put(dbal_at(261) + 53, "05"), kEelV05Date, {"DSLW120", "DBAL090"}},
      {"06", dslw_v06(21).put(173, "12345678").put(dbal_at(292) + 53, "05"), kEelV06Date, {"DSLW120", "DBAL090"}},
      {"07", dslw_v07_gd11().put(168, "12345678").put(dbal_at(205) + 46, "06"), kEelV07Date,
       {"DSLW120", "DBAL090_minus_"}},
      {"08", dslw_v08_gd21(8).put(182, "12345678").put(dbal_at(219) + 46, "07"), kEelV08Date,
       {"DSLW120", "DBAL090_dot_"}},
      // The record announces DBTK (MM-TRAKUG "J"): MM-KUG 1 without its period;
      // DBAE then wants BRUTTO-1 and NETTO-1, which it leaves 0 for MM-KUG 3.
      {"09", dslw_v08_gd21(9).put(182, "12345678").put(dbal_at(219) + 41, "1"), kEelDate,
       {"DSLW120", "DSLW375_", "DBAL131", "DBAE071", "DBAE082"}},
  };
  // dslw_wordings runs each record at its case's date and returns the codes by name, in the order
  // reported.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(dslw_wordings(c.record, 1, c.date), c.codes);
  }
}

}  // namespace
}  // namespace tvr::testkit

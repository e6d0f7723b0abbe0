// DBUV, the accident-insurance block: whole reports through the export, then
// the rules of the block and of each entry one by one, in their order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "insured/dua/dsme_records.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

using dua::DsmeContext;

// ---- whole reports ------------------------------------------------------------------------

TEST(DuaDbuv, ValidReportsPassWithTheirFullLength) {
  for (const int count : {1, 9}) {
    SCOPED_TRACE(count);
    const Rec rec = dsme_gd92(count);
    const CheckResult r = run_dsme(rec, 3, kDsmeDate);
    EXPECT_EQ(r.codes, Codes());
    EXPECT_EQ(r.length, 559 + 147 + 20 + 71 * count);
    EXPECT_EQ(r.length, rec.size());
  }
  const Rec v01 = dsme_gd30_v01();
  const CheckResult r = run_dsme(v01, 3, kV01Date);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, 190 + 46 + 41 + 33);
  EXPECT_EQ(r.length, v01.size());
}

TEST(DuaDbuv, LastReserveMayBeMissingUnderRecordFlags1) {
  Rec rec = dsme_gd92(1);
  const int full = rec.size();
  rec.resize(full - 4);
  CheckResult r = run_dsme(rec, 3, kDsmeDate, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, full);
  // Without the flag the entry is short; a byte more is the record's surplus.
  EXPECT_EQ(run_dsme(rec, 3, kDsmeDate).codes, Codes({"DBUV910"}));
  EXPECT_EQ(run_dsme(Rec(dsme_gd92(1)).append(" "), 3, kDsmeDate).codes, Codes({"DSME910"}));
}

TEST(DuaDbuv, HazardTariffPositionIsLookedUpOnlyUnderRecordFlags8) {
  // Insurer 01064065 lists position "01" from 20160101 on.
  EXPECT_EQ(run_dsme(dsme_gd92(1, "2016"), 3, kDsmeDate, TVR_FLAG_GEFAHRTARIF).codes, Codes());
  EXPECT_EQ(run_dsme(dsme_gd92(1, "2015"), 3, kDsmeDate, TVR_FLAG_GEFAHRTARIF).codes, Codes({"DBUVv27"}));
  EXPECT_EQ(run_dsme(dsme_gd92(1, "2015"), 3, kDsmeDate).codes, Codes());
  // The unknown position ends the block check: the second entry's earnings go untested.
  Rec two = dsme_gd92(2, "2015");
  two.put(559 + 147 + 20 + 71 + 61, "00X000");
  const CheckResult r = run_dsme(two, 3, kDsmeDate, TVR_FLAG_GEFAHRTARIF);
  EXPECT_EQ(r.codes, Codes({"DBUVv27"}));
  EXPECT_EQ(r.length, two.size());
  EXPECT_EQ(run_dsme(two, 3, kDsmeDate).codes, Codes({"DBUV180"}));
}

// An insurer's number of eight zeros is given, not missing: it runs the
// field's own test (and is refused as a number below 100000), while the rules
// that compare the value meet it as 0. A blank field keeps the codes of a
// missing number.
TEST(DuaDbuv, EightZerosAreAGivenNumberABlankFieldIsNone) {
  // The annual report checked on 20190315, created on 20190301: DBUV's entry
  // at 726 (fixed part 559, DBME 147, DBUV head 20).
  const Rec gd92 = dsme_gd92().put(41, "20190301080000000000");
  constexpr int entry = 559 + 147 + 20;
  // The deregistration of version 01 checked on 20110615: DBUV at 236 (fixed
  // part 190, DBME 46), its entry 41 bytes on.
  const Rec v01 = dsme_gd30_v01();
  constexpr int dbuv = 190 + 46;
  const std::string zeros(8, '0');
  const std::string blank(8, ' ');
  struct ReportCase {
    const char* what;
    Rec rec;
    const char* timestamp;
    Codes expected;
  };
  const ReportCase cases[] = {
      // BBNRUV: given and refused; its value 0 lifts the same-insurer rule.
      {"BBNRUV of zeros", with(gd92, entry + 3, zeros), "20190315120000", {"DBUV100"}},
      {"BBNRUV blank", with(gd92, entry + 3, blank), "20190315120000", {"DBUV102"}},
      // BBNRGT: given and refused, not the insurer of BBNRUV, and the value 0
      // does not carry a position.
      {"BBNRGT of zeros", with(gd92, entry + 38, zeros), "20190315120000", {"DBUV140", "DBUV146", "DBUV161"}},
      {"BBNRGT blank", with(gd92, entry + 38, blank), "20190315120000", {"DBUV142", "DBUV161"}},
      // Version 01: BBNR-UV and BBNR-GTS are refused where they stand, then
      // their value 0 meets the position rules.
      {"BBNR-UV of zeros", with(v01, dbuv + 4, zeros), "20110615120000", {"DBUV010", "DBUV127"}},
      {"BBNR-UV blank", with(v01, dbuv + 4, blank), "20110615120000", {"DBUV127"}},
      {"BBNR-GTS of zeros", with(v01, dbuv + 41, zeros), "20110615120000", {"DBUV102", "DBUV128"}},
      {"BBNR-GTS blank", with(v01, dbuv + 41, blank), "20110615120000", {"DBUV128"}},
  };
  for (const ReportCase& x : cases) {
    SCOPED_TRACE(x.what);
    EXPECT_EQ(run_dsme(x.rec, 3, x.timestamp).codes, x.expected);
  }
  // The unchanged reports pass on those dates.
  EXPECT_EQ(run_dsme(gd92, 3, "20190315120000").codes, Codes());
  EXPECT_EQ(run_dsme(v01, 3, "20110615120000").codes, Codes());
}

// ---- versions 02-04, block by block ------------------------------------------------------------

constexpr const char* kA08Insurer = "47009510";      // takes only reason A08
constexpr const char* kOtherUvInsurer = "15087927";  // not listed for A09
constexpr const char* kA07Insurer = "01627953";      // members only with A07 or A09
constexpr const char* kMayNameOther = "14066582";    // may name another hazard-tariff insurer
constexpr const char* kNoUvInsurer = "12345671";     // a valid establishment, no accident insurer

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// The ordinary entry of the block with another insurer (BBNRUV and BBNRGT).
Rec entry_of(const char* insurer, int version = 4) {
  return dbuv_entry(version).put(3, insurer).put(38, insurer).put(18, "1234567");
}
// An entry with a reason A: no hazard tariff and no earnings.
Rec reason_a(const char* uvgd, const char* insurer = kUvInsurer, int version = 4) {
  return dbuv_entry(version).put(0, uvgd).put(3, insurer).put(38, blanks(23)).put(61, "000000");
}
// An entry with a reason B or C: hazard tariff, no earnings.
Rec reason_bc(const char* uvgd, int version = 4) {
  Rec e = dbuv_entry(version).put(0, uvgd).put(61, "000000");
  if (version == 2) e.put(67, "0000");
  return e;
}

DsmeContext context(int version = 4, int date = 20190615) {
  DsmeContext c = report_context(version, date);
  c.gd = 92;
  c.zrbg = date / 10000 * 10000 - 10000 + 101;  // January 1st of the year before
  c.zren = c.zrbg + 1130;
  return c;
}

struct Case {
  const char* what;
  Rec entry;
  DsmeContext ctx;
  Codes expected;
};

Codes block_of(const std::vector<Rec>& entries, const DsmeContext& ctx, int flags = 0, int* count = nullptr,
               std::vector<std::string>* texts = nullptr) {
  Rec block = Rec(20).put(0, "DBUV").put(4, std::to_string(entries.size()));
  for (const Rec& e : entries) block.append(e);
  int n = 0;
  DsmeContext c = ctx;
  const CheckResult r = run_block_with(
      [&](CheckState& st) {
        return dua::check_dua_dbuv_v02(st, block.data(), block.size(), c, count ? count : &n);
      },
      dua::kMessages, {.flags = flags});
  if (texts) texts->insert(texts->end(), r.texts.begin(), r.texts.end());
  return r.codes;
}

void expect_cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(block_of({c.entry}, c.ctx), c.expected);
  }
}

DsmeContext with(DsmeContext c, int sender_kind, int bbnrvu = 12345671) {
  c.sender_kind = sender_kind;
  c.bbnrvu = bbnrvu;
  return c;
}

TEST(DuaDbuv, ValidEntriesOfEachForm) {
  expect_cases({
      {"ordinary, version 04", dbuv_entry(), context(), {}},
      {"ordinary, version 02", dbuv_entry(2), context(2, 20150615), {}},
      {"A07 from an A07 reporter", reason_a("A07"), with(context(), 3, 1010208), {}},
      {"A08 with an A08 insurer", reason_a("A08", kA08Insurer), context(), {}},
      {"A09", reason_a("A09"), context(), {}},
      {"B01", reason_bc("B01"), context(), {}},
      {"C01 of insurer 18663937", reason_bc("C01"), with(context(), 3, 18663937), {}},
  });
}

TEST(DuaDbuv, HeadOfTheBlock) {
  const DsmeContext c = context();
  int count = -1;
  // Fewer than 20 bytes, a wrong identifier, a count that is no digit or 0: the block check ends.
  CheckState st{};
  DsmeContext ctx = c;
  EXPECT_EQ(dua::check_dua_dbuv_v02(st, "DBUV1", 5, ctx, &count), 1);
  EXPECT_EQ(std::string(dua::kMessages.text(st.errors[0]), 7), "DBUV910");
  EXPECT_EQ(count, 0);
  Rec block = dbuv(1);
  const auto codes = [&](const Rec& b) {
    DsmeContext x = c;
    return run_block_with(
               [&](CheckState& s) { return dua::check_dua_dbuv_v02(s, b.data(), b.size(), x, &count); },
               dua::kMessages)
        .codes;
  };
  EXPECT_EQ(codes(Rec(block).put(0, "DBUX").put(20 + 61, "X")), Codes({"DBUV001"}));
  EXPECT_EQ(codes(Rec(block).put(4, "X")), Codes({"DBUV020"}));
  EXPECT_EQ(count, 0);
  EXPECT_EQ(codes(Rec(block).put(4, "0")), Codes({"DBUV022"}));
  EXPECT_EQ(count, 0);
  EXPECT_EQ(codes(Rec(block).put(19, "X")), Codes({"DBUV040"}));
  EXPECT_EQ(count, 1);
}

TEST(DuaDbuv, CancellationBeforeJune2012IsNotTested) {
  std::vector<Rec> bad{Rec(71, 'X')};
  DsmeContext c = context(2, 20120531);
  c.cancel = 1;
  EXPECT_EQ(block_of(bad, c), Codes());
  // From June 2012 the fields are tested, without the member-number, position
  // and working-hours rules and without those that need the mark 0.
  c.date = 20120601;
  EXPECT_EQ(block_of(bad, c), Codes({"DBUV080", "DBUV100", "DBUV140", "DBUV140", "DBUV180"}));
}

TEST(DuaDbuv, ReasonUvgd) {
  const DsmeContext v02_may = context(2, 20120531);
  const DsmeContext v02_june = context(2, 20120601);
  expect_cases({
      // Version 02: B01-B03 until May 2012, then any byte above "0" but 7 and 8.
      {"B03 on 20120531", reason_bc("B03", 2), v02_may, {}},
      {"B07 on 20120531", reason_bc("B07", 2), v02_may, {"DBUV080"}},
      {"B04 on 20120531", reason_bc("B04", 2), v02_may, {"DBUV080"}},
      {"B09 on 20120601", reason_bc("B09", 2), v02_june, {}},
      {"B0: on 20120601", reason_bc("B0:", 2), v02_june, {}},
      {"B07 on 20120601", reason_bc("B07", 2), v02_june, {"DBUV080"}},
      {"B08 on 20120601", reason_bc("B08", 2), v02_june, {"DBUV080"}},
      {"B00 on 20120601", reason_bc("B00", 2), v02_june, {"DBUV080"}},
      // Versions 03/04: B01, B06, B09.
      {"B06", reason_bc("B06"), context(), {}},
      {"B09", reason_bc("B09"), context(), {}},
      {"B02", reason_bc("B02"), context(), {"DBUV080"}},
      {"A10", reason_bc("A10"), context(), {"DBUV080"}},
      // C06 only in version 02, and not from an employer.
      {"C06 in version 04", reason_bc("C06"), context(), {"DBUV080"}},
      {"C06 in version 02 from a health insurer",
       reason_bc("C06", 2).put(61, "000100"),
       with(context(2, 20150615), 4),
       {}},
      {"C06 in version 02 from an employer",
       reason_bc("C06", 2).put(61, "000100"),
       context(2, 20150615),
       {"DBUV084"}},
      // C01 only for the members reported by 18663937 (or without a BBNRVU).
      {"C01 from another reporter", reason_bc("C01"), context(), {"DBUV082"}},
      {"C01 without BBNRVU", reason_bc("C01"), with(context(), 3, 0), {}},
      // A07 only from a reporter of the A07 list, from December 2012.
      {"A07 from another reporter", reason_a("A07"), context(), {"DBUVW01"}},
      {"A07 from another reporter, 20121130", reason_a("A07", kUvInsurer, 2), context(2, 20121130), {}},
  });
}

TEST(DuaDbuv, AccidentInsurerBbnruv) {
  std::vector<Case> cases{
      {"blank", dbuv_entry().put(3, blanks(8)), context(), {"DBUV102"}},
      {"blank with reason C", reason_bc("C01").put(3, blanks(8)), with(context(), 3, 18663937), {}},
      {"zeros with reason C", reason_bc("C01").put(3, "00000000"), with(context(), 3, 18663937), {"DBUV100"}},
      // An unreadable or unlisted insurer; neither counts as missing, so BBNRGT must equal it.
      {"not digits", dbuv_entry().put(3, "0106406X"), context(), {"DBUV100", "DBUV146"}},
      {"no accident insurer", dbuv_entry().put(3, kNoUvInsurer), context(), {"DBUV100", "DBUV146"}},
      {"bytes after the number", dbuv_entry().put(11, "X"), context(), {"DBUV100"}},
      // Reasons by insurer.
      {"A08 for an insurer off the A08 list", reason_a("A08"), context(), {"DBUV104"}},
      {"A09 for an insurer off the A09 list", reason_a("A09", kOtherUvInsurer), context(), {"DBUV106"}},
      {"A07 for an A08 insurer", reason_a("A07", kA08Insurer), with(context(), 3, 1010208), {"DBUV103"}},
      {"A07/A09 insurer, ordinary entry", entry_of(kA07Insurer), context(), {"DBUV105"}},
      {"A07/A09 insurer, A09", reason_a("A09", kA07Insurer), context(), {}},
      {"A07/A09 insurer, A07", reason_a("A07", kA07Insurer), with(context(), 3, 1010208), {}},
      {"A07/A09 insurer before December 2012", entry_of(kA07Insurer, 2), context(2, 20121130), {}},
      // The A08 insurer 47009510 before the A08 list: from June 2012 only A08.
      {"47009510 ordinary, 20120531", entry_of(kA08Insurer, 2), context(2, 20120531), {}},
      {"47009510 ordinary, 20120601", entry_of(kA08Insurer, 2), context(2, 20120601), {"DBUV103"}},
      {"47009510 B01, 20121130",
       reason_bc("B01", 2).put(3, kA08Insurer).put(38, kA08Insurer),
       context(2, 20121130),
       {"DBUV103"}},
      {"47009510 A08, 20121130", reason_a("A08", kA08Insurer, 2).put(67, "0000"), context(2, 20121130), {}},
      // From December 2012 every insurer of the A08 list, with or without a reason.
      {"08270878 ordinary, 20121130", entry_of("08270878", 2), context(2, 20121130), {}},
      {"08270878 ordinary, 20121201", entry_of("08270878", 2), context(2, 20121201), {"DBUV103"}},
      {"08270878 invalid reason", entry_of("08270878").put(0, "X99"), context(), {"DBUV080", "DBUV103"}},
  };
  expect_cases(cases);
}

TEST(DuaDbuv, A08OnlyTextsByDate) {
  std::vector<std::string> texts;
  block_of({entry_of(kA08Insurer, 2)}, context(2, 20121201), 0, nullptr, &texts);
  block_of({entry_of(kA08Insurer, 2)}, context(2, 20120601), 0, nullptr, &texts);
  block_of({entry_of(kA08Insurer, 2)}, context(2, 20130601), 0, nullptr, &texts);
  EXPECT_EQ(texts,
            (std::vector<std::string>{"DBUV103 UV-GRUND A08 bei dieser BBNRUV nicht zulaessig",
                                      "DBUV103_UV-GRUND ungleich A08 bei BBNRUV 47009510",
                                      "DBUV103-Bei dieser BBNRUV ist nur der UV-Grund A08 zulaessig"}));
}

TEST(DuaDbuv, MemberNumberAndHazardTariffInsurer) {
  DsmeContext cancelled = context();
  cancelled.cancel = 1;
  DsmeContext may_2014 = context(4, 20190615);
  may_2014.date = 20140531;
  DsmeContext zrbg_2013 = context();
  zrbg_2013.zrbg = 20131231;
  expect_cases({
      // MITGLIEDS-NR: needed without a reason and with B; the insurer's format.
      {"member number blank", dbuv_entry().put(18, blanks(20)), context(), {"DBUV120"}},
      {"member number blank with B01", reason_bc("B01").put(18, blanks(20)), context(), {"DBUV120"}},
      {"member number blank with A09", reason_a("A09").put(18, blanks(20)), context(), {}},
      {"member number blank, cancellation", dbuv_entry().put(18, blanks(20)), cancelled, {}},
      {"member number too short", dbuv_entry().put(18, "12345 "), context(), {"DBUV122"}},
      {"member number with a letter", dbuv_entry().put(18, "12345A"), context(), {"DBUV124"}},
      // BBNRGT: not with reason A from December 2011; listed; equal to BBNRUV from June 2014.
      {"BBNRGT with A09", reason_a("A09").put(38, kUvInsurer).put(53, "01"), context(), {"DBUV144"}},
      {"BBNRGT of zeros with A09", reason_a("A09").put(38, "00000000"), context(), {"DBUV144", "DBUV146"}},
      {"BBNRGT with A09, 20111130",
       reason_a("A09", kUvInsurer, 2).put(38, kUvInsurer).put(53, "01").put(67, "0000"),
       context(2, 20111130),
       {}},
      {"BBNRGT no insurer, A09, 20111130",
       reason_a("A09", kUvInsurer, 2).put(38, kNoUvInsurer).put(53, "01").put(67, "0000"),
       context(2, 20111130),
       {"DBUV140"}},
      {"BBNRGT no insurer", dbuv_entry().put(38, "0106406X"), context(), {"DBUV140", "DBUV146"}},
      {"BBNRGT of another insurer", dbuv_entry().put(38, kOtherUvInsurer), context(), {"DBUV146"}},
      {"BBNRGT of another insurer, 20140531", dbuv_entry().put(38, kOtherUvInsurer), may_2014, {}},
      {"BBNRGT of another insurer, ZRBG 2013", dbuv_entry().put(38, kOtherUvInsurer), zrbg_2013, {}},
      {"BBNRGT of another insurer, cancellation", dbuv_entry().put(38, kOtherUvInsurer), cancelled, {}},
      {"BBNRUV that may name another", entry_of(kMayNameOther).put(38, kUvInsurer), context(), {}},
      {"bytes after BBNRGT", dbuv_entry().put(46, "X"), context(), {"DBUV140"}},
      // BBNRGT missing: needed without a reason and with most reasons B.
      {"BBNRGT blank", dbuv_entry().put(38, blanks(23)), context(), {"DBUV142"}},
      {"BBNRGT blank, B01", reason_bc("B01").put(38, blanks(23)), context(), {}},
      {"BBNRGT blank, B06", reason_bc("B06").put(38, blanks(23)), context(), {"DBUV142"}},
      {"BBNRGT blank, B03 version 02", reason_bc("B03", 2).put(38, blanks(23)), context(2, 20150615), {}},
      {"BBNRGT blank, B04 version 02",
       reason_bc("B04", 2).put(38, blanks(23)),
       context(2, 20150615),
       {"DBUV142"}},
      {"BBNRGT blank, cancellation", dbuv_entry().put(38, blanks(23)), cancelled, {}},
      // GTST goes with BBNRGT.
      {"GTST without BBNRGT", reason_bc("B01").put(38, blanks(15)), context(), {"DBUV161"}},
      {"GTST without BBNRGT, 20111130", reason_bc("B01", 2).put(38, blanks(15)), context(2, 20111130), {}},
      {"GTST blank", dbuv_entry().put(53, blanks(8)), context(), {"DBUV160"}},
      {"GTST blank, cancellation", dbuv_entry().put(53, blanks(8)), cancelled, {}},
  });
}

TEST(DuaDbuv, EarningsAndWorkingHours) {
  DsmeContext gd_91 = context(2, 20150615);
  gd_91.gd = 91;
  expect_cases({
      {"earnings not numeric", dbuv_entry().put(61, "00X000"), context(), {"DBUV180"}},
      // Earnings with a reason A or B; C01 from December 2013.
      {"A09 with earnings, 20121130",
       reason_a("A09", kUvInsurer, 2).put(61, "000100").put(67, "0000"),
       context(2, 20121130),
       {"DBUV184"}},
      {"A09 with earnings", reason_a("A09").put(61, "000100"), context(), {"DBUV185"}},
      {"B01 with earnings, 20111130", reason_bc("B01", 2).put(61, "000100"), context(2, 20111130), {}},
      {"B01 with earnings, 20111201",
       reason_bc("B01", 2).put(61, "000100"),
       context(2, 20111201),
       {"DBUV184"}},
      {"C01 with earnings, 20131130",
       reason_bc("C01").put(61, "000100"),
       with(context(3, 20131130), 3, 0),
       {}},
      {"C01 with earnings, 20131201",
       reason_bc("C01").put(61, "000100"),
       with(context(3, 20131201), 3, 0),
       {"DBUV185"}},
      // No earnings: only with a reason A or B (C01 from December 2013), and never for GD 91 in version 02.
      {"ordinary without earnings", dbuv_entry().put(61, "000000"), context(), {"DBUV184"}},
      {"ordinary without earnings, 20111130", dbuv_entry(2).put(61, "000000"), context(2, 20111130), {}},
      {"C01 without earnings, 20131130", reason_bc("C01"), with(context(3, 20131130), 3, 0), {"DBUV184"}},
      {"invalid reason without earnings", reason_bc("X01"), context(), {"DBUV080"}},
      {"GD 91 without earnings", reason_bc("B01", 2), gd_91, {"DBUV182"}},
      // Working hours in version 02; RESERVE in versions 03/04.
      {"hours not numeric", dbuv_entry(2).put(67, "00X0"), context(2, 20150615), {"DBUV200"}},
      {"hours with B01", reason_bc("B01", 2).put(67, "0040"), context(2, 20150615), {"DBUV202"}},
      {"hours with B04", reason_bc("B04", 2).put(67, "0040"), context(2, 20150615), {}},
      {"hours with B01, 20130531", reason_bc("B01", 2).put(67, "0040"), context(2, 20130531), {}},
      {"reserve of the entry", dbuv_entry().put(70, "X"), context(), {"DBUV195"}},
  });
}

TEST(DuaDbuv, HazardTariffOfTheEntries) {
  // The same insurer: its position in the period (ZRBG 20160101 or 20150101).
  DsmeContext c = context();
  c.zrbg = 20160101;
  c.zren = 20161231;
  EXPECT_EQ(block_of({dbuv_entry()}, c, TVR_FLAG_GEFAHRTARIF), Codes());
  c.zrbg = 20150101;
  c.zren = 20151231;
  EXPECT_EQ(block_of({dbuv_entry()}, c), Codes());
  int count = 0;
  EXPECT_EQ(block_of({dbuv_entry(), dbuv_entry().put(18, "12345A")}, c, TVR_FLAG_GEFAHRTARIF, &count),
            Codes({"DBUVv27"}));
  EXPECT_EQ(count, 2);
  // Periods that begin before 2014 are not looked up: the unknown 2013
  // position passes.
  c.zrbg = 20130101;
  c.zren = 20131231;
  EXPECT_EQ(block_of({dbuv_entry()}, c, TVR_FLAG_GEFAHRTARIF), Codes());
  // Another insurer's tariff: the member's insurer must allow it a year before
  // the period (14066582 from 20120101), and the position is taken a year back.
  const Rec other = entry_of(kMayNameOther).put(38, kUvInsurer).put(53, "1       ");
  c.zrbg = 20170101;
  c.zren = 20171231;
  EXPECT_EQ(block_of({other}, c, TVR_FLAG_GEFAHRTARIF), Codes());
  c.zrbg = 20180101;
  c.zren = 20181231;
  EXPECT_EQ(block_of({other, dbuv_entry().put(18, "12345A")}, c, TVR_FLAG_GEFAHRTARIF), Codes({"DBUVv27"}));
  // An insurer that does not allow it: recorded, and the next entry is tested.
  const Rec refused = dbuv_entry().put(38, kMayNameOther);
  EXPECT_EQ(block_of({refused, dbuv_entry().put(18, "12345A")}, c, TVR_FLAG_GEFAHRTARIF),
            Codes({"DBUV146", "DBUVv27", "DBUV124"}));
}

// ---- version 01 --------------------------------------------------------------------------------

Codes v01_codes(const Rec& block, const DsmeContext& ctx, int* count = nullptr) {
  int n = 0;
  DsmeContext c = ctx;
  return run_block_with(
             [&](CheckState& st) {
               return dua::check_dua_dbuv_v01(st, block.data(), block.size(), c, count ? count : &n);
             },
             dua::kMessages)
      .codes;
}

TEST(DuaDbuv, Version01) {
  const DsmeContext c = report_context(1, 20100615);
  DsmeContext before_2010 = c;
  before_2010.created = 20091231;
  DsmeContext cancelled = c;
  cancelled.cancel = 1;
  DsmeContext from_kvtrv = c;
  from_kvtrv.sender_kind = 7;
  const Rec valid = dbuv_v01();
  constexpr int e = 41;  // the entry
  struct V01Case {
    const char* what;
    Rec block;
    DsmeContext ctx;
    Codes expected;
  };
  const V01Case cases[] = {
      {"valid", valid, c, {}},
      {"identifier", Rec(valid).put(0, "DBUX").put(39, "XX"), c, {"DBUV001"}},
      // BBNR-UV and the member number, tested from the creation date 2010 without cancellation.
      {"BBNR-UV no insurer", Rec(valid).put(4, kNoUvInsurer), c, {"DBUV010"}},
      {"BBNR-UV no insurer, created 2009", Rec(valid).put(4, kNoUvInsurer), before_2010, {}},
      {"BBNR-UV no insurer, cancellation", Rec(valid).put(4, kNoUvInsurer), cancelled, {}},
      {"BBNR-UV not digits", Rec(valid).put(4, "0106406X"), c, {"DBUV010"}},
      {"bytes after BBNR-UV", Rec(valid).put(12, "X"), c, {"DBUV010"}},
      {"BBNR-UV blank", Rec(valid).put(4, blanks(8)), c, {"DBUV127"}},
      {"member number too short", Rec(valid).put(19, "12345 "), c, {"DBUV020"}},
      {"member number with a letter", Rec(valid).put(19, "12345A"), c, {"DBUV022"}},
      {"member number with a letter, created 2009", Rec(valid).put(19, "12345A"), before_2010, {}},
      // ANZAHL-UV.
      {"count not numeric", Rec(valid).put(39, "0X").put(e + 23, "X"), c, {"DBUV030"}},
      {"count 05", Rec(valid).put(39, "05"), c, {"DBUV032"}},
      {"count 02 with one entry", Rec(valid).put(39, "02"), c, {"DBUV910"}},
      // The entry.
      {"BBNR-GTS check digit", Rec(valid).put(e, "12345672"), c, {"DBUV102"}},
      {"bytes after BBNR-GTS", Rec(valid).put(e + 8, "X"), c, {"DBUV102"}},
      {"BBNR-GTS blank", Rec(valid).put(e, blanks(8)), c, {"DBUV128"}},
      {"GT-STELLE blank", Rec(valid).put(e + 15, blanks(8)), c, {"DBUV120"}},
      {"66666666 from an employer", Rec(valid).put(e + 15, "66666666"), c, {"DBUV121"}},
      {"66666666 from SenderKind 7", Rec(valid).put(e + 15, "66666666"), from_kvtrv, {}},
      {"88888888 off the A08 list", Rec(valid).put(e + 15, "88888888").put(e + 23, "000000"), c, {"DBUV125"}},
      {"88888888 of an A08 insurer",
       Rec(valid).put(e, kA08Insurer).put(e + 15, "88888888").put(e + 23, "000000"),
       c,
       {}},
      {"99999999 off the A09 list",
       Rec(valid).put(e, kA08Insurer).put(e + 15, "99999999").put(e + 23, "000000"),
       c,
       {"DBUV126"}},
      {"77777777 without member number", Rec(valid).put(19, blanks(20)), c, {"DBUV122"}},
      {"earnings not numeric", Rec(valid).put(e + 23, "00X000"), c, {"DBUV130"}},
      {"earnings with a position", Rec(valid).put(e + 15, "01      "), c, {"DBUV134"}},
      {"position without earnings", Rec(valid).put(e + 15, "01      ").put(e + 23, "000000"), c, {}},
      {"hours not numeric", Rec(valid).put(e + 29, "00X0"), c, {"DBUV140"}},
  };
  for (const V01Case& x : cases) {
    SCOPED_TRACE(x.what);
    EXPECT_EQ(v01_codes(x.block, x.ctx), x.expected);
  }
  int count = 0;
  EXPECT_EQ(v01_codes(Rec(valid).put(39, "00"), c, &count), Codes({"DBUV032"}));
  EXPECT_EQ(count, 0);
  EXPECT_EQ(v01_codes(Rec(valid).put(39, "03"), c, &count), Codes({"DBUV910"}));
  EXPECT_EQ(count, 3);
  EXPECT_EQ(v01_codes(Rec(valid).resize(40), c, &count), Codes({"DBUV910"}));
}

}  // namespace
}  // namespace tvr::testkit

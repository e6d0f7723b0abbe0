// The ALG working-time, pay, absence and secondary-income blocks, called
// directly with the certificate's context: their lengths by processing date
// (and the shortened forms under RecordFlags 1), identifiers, field rules by
// date and version, and the counts, slots and answers they hand back.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "employer/alg/alg.h"
#include "employer/alg/certificate_records.h"
#include "support/record_kit.h"

namespace tvr::alg {
namespace {

using testkit::Codes;
using testkit::Rec;

using BlockCheck = int (*)(CheckState&, const char*, int, CertificateContext&) noexcept;

// Processing dates are plain YYYYMMDD integers. The cases pair kFrom2016 with version 3 or 2, and
// kBefore2015 with version 1, so each rule runs under the date and version that select it. A few
// rows pass their own date, such as 20150101 or 20141231, to reach a boundary.
constexpr int kFrom2016 = 20160215;
constexpr int kBefore2015 = 20141215;

// One row of a table-driven check: a label for the trace, the block bytes, the processing date,
// the version and the codes expected, in the order the check reports them. avbeg defaults to
// 20100101 and flags to 0, so only the rows about AVBEG or the shortened forms (TVR_FLAG_SHORT)
// give them.
struct BlockCase {
  const char* what;
  Rec block;
  int date;
  int version;
  Codes codes;
  int avbeg = 20100101;
  int flags = 0;
};

// Builds the context every block check reads. Sender kind kAgtba and certificate kind kDsab are
// fixed; only date, version and AVBEG vary. Each call returns a new context, so counters and slot
// lists never carry from one case into the next.
CertificateContext context(int date, int version, int avbeg) {
  CertificateContext ctx{.sender_kind = kAgtba, .date = date, .kind = kDsab, .avbeg = avbeg};
  ctx.version = version;
  return ctx;
}

// The table texts of the codes: "DBEZ216" the code's first text, "DBEZ216_"
// its second.
std::vector<std::string> texts_of(const Codes& codes) {
  std::vector<std::string> texts;
  for (const std::string& code : codes) {
    for (int i = 0; i < kMsgCount; ++i) {
      std::string text = kMessages.text(i);
      // Matches the first seven characters, then uses the eighth to pick the wording. An
      // eight-character code wants the entry with "_" there, and a seven-character code wants the
      // other one. So "DBEZ216_" picks the entry with "_" at index 7, and "DBEZ216" picks the one
      // without. The break keeps the first match, and a code that no entry matches adds nothing to
      // the list.
      if (text.compare(0, 7, code, 0, 7) == 0 && (text[7] == '_') == (code.size() == 8)) {
        texts.push_back(text);
        break;
      }
    }
  }
  return texts;
}

void expect_cases(BlockCheck check, const std::vector<BlockCase>& cases) {
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.what);
    CertificateContext ctx = context(c.date, c.version, c.avbeg);
    // BlockOptions carries the RecordFlags into the run; only flags is set here, so everything
    // else stays at its defaults.
    testkit::BlockOptions o;
    o.flags = c.flags;
    // Whole vectors are compared, so count and order both matter. A row expecting {"DBAZ219_",
    // "DBAZ216_"} fails if the check reports the two the other way round or adds a third text.
    EXPECT_EQ(testkit::run_block(check, c.block, ctx, kMessages, o).texts, texts_of(c.codes));
  }
}

// ---- DBAZ ------------------------------------------------------------------------------

TEST(AlgDbaz, Rules) {
  // put writes a string from a byte offset, and the rows use AZWOECH at 4, AZVG at 8, AZAEGR at 12
  // and AZAEBEG at 14. changed holds hours before (0040), reason 01 and begin 20150601, and it
  // passes. It serves as the base where a reason must come with a complete change around it.
  const Rec dbaz = testkit::alg_dbaz();
  const Rec changed = Rec(dbaz).put(8, "0040").put(12, "01").put(14, "20150601");
  // Version decides AZAEGR's answer. Letters give DBAZ219 in version 3 but DBAZ215 in versions 2
  // and 1. 12 passes in version 3 yet fails the range in version 2, and 13 in version 3 turns both
  // range codes into their "_" texts. Rows also differ in how far checking goes: letters stop at
  // one code, while an out-of-range number also reports DBAZ216.
  expect_cases(check_alg_dbaz,
               {
                   {"valid", dbaz, kFrom2016, 3, {}},
                   {"a change", changed, kFrom2016, 3, {}},
                   {"21 bytes", Rec(dbaz).resize(21), kFrom2016, 3, {"DBAZ910"}},
                   {"identifier", Rec(dbaz).put(0, "DBAX"), kFrom2016, 3, {"DBAZ001"}},
                   {"AZWOECH zero", Rec(dbaz).put(4, "0000"), kFrom2016, 3, {"DBAZ070"}},
                   {"AZVG not numeric", Rec(dbaz).put(8, "00X0"), kFrom2016, 3, {"DBAZ072"}},
                   // AZAEGR not numeric: by version, and no further AZAEGR test.
                   {"AZAEGR letters v3", Rec(dbaz).put(12, "XX"), kFrom2016, 3, {"DBAZ219"}},
                   {"AZAEGR letters v2", Rec(dbaz).put(12, "XX"), kFrom2016, 2, {"DBAZ215"}},
                   {"AZAEGR letters v1", Rec(dbaz).put(12, "XX"), kBefore2015, 1, {"DBAZ215"}},
                   // Above the version's range, then the range with hours before.
                   {"AZAEGR 13 v3", Rec(changed).put(12, "13"), kFrom2016, 3, {"DBAZ219_", "DBAZ216_"}},
                   {"AZAEGR 12 v2", Rec(changed).put(12, "12"), kFrom2016, 2, {"DBAZ219", "DBAZ216"}},
                   {"AZAEGR 10 v1", Rec(changed).put(12, "10"), kBefore2015, 1, {"DBAZ215"}},
                   {"AZAEGR 12 v3", Rec(changed).put(12, "12"), kFrom2016, 3, {}},
                   // "00" beside hours before the change fails the range, and counts.
                   {"AZVG 0040 with 00 v2", Rec(dbaz).put(8, "0040"), kFrom2016, 2, {"DBAZ216"}},
                   // Without hours before, some reasons do not fit.
                   {"AZVG 0 with 08 v3", Rec(changed).put(8, "0000").put(12, "08"), kFrom2016, 3, {"DBAZ212"}},
                   {"AZVG 0 with 08 v1", Rec(changed).put(8, "0000").put(12, "08"), kBefore2015, 1, {}},
                   {"AZVG 0 with 09 v1", Rec(changed).put(8, "0000").put(12, "09"), kBefore2015, 1, {"DBAZ212"}},
                   {"AZVG 0 with 03 v3", Rec(changed).put(8, "0000").put(12, "03"), kFrom2016, 3, {}},
                   {"AZAEBEG no date", Rec(dbaz).put(14, "20150231"), kFrom2016, 3, {"DBAZ226"}},
                   {"AZAEBEG zeros with a reason", Rec(changed).put(14, "00000000"), kFrom2016, 3, {"DBAZ220"}},
               });
}

TEST(AlgDbaz, CountsEntriesWithoutChange) {
  // The three runs share one ctx, so dbaz_unchanged adds up across them and ends at 2 of 3. The
  // first run is the Rules case "AZVG 0040 with 00 v2", which reports DBAZ216. The third puts
  // letters in AZAEGR.
  CertificateContext ctx = context(kFrom2016, 2, 20100101);
  testkit::run_block(check_alg_dbaz, testkit::alg_dbaz().put(8, "0040"), ctx, kMessages);
  testkit::run_block(check_alg_dbaz, testkit::alg_dbaz(), ctx, kMessages);
  testkit::run_block(check_alg_dbaz, testkit::alg_dbaz().put(12, "XX"), ctx, kMessages);
  EXPECT_EQ(ctx.dbaz_unchanged, 2);
}

// ---- DBEZ ------------------------------------------------------------------------------

TEST(AlgDbez, Rules) {
  // Here AZAEGR sits at 8 and AZAEBEG at 10, so changed writes both with one put: reason 01, begin
  // 20150601. old is the form checked before 2015. 22 bytes are already too short for it, and 24
  // are too short for the current form.
  const Rec dbez = testkit::alg_dbez();
  const Rec old = testkit::alg_dbez(false);
  const Rec changed = Rec(dbez).put(8, "0120150601");
  // Unlike DBAZ, letters in AZAEGR in version 3 give the second DBEZ216 text rather than DBEZ219,
  // and 13 in version 3 gives that same text. AZDUWOECH sits at 18 and ATDUWOE at 22. A zero
  // AZDUWOECH passes from 2016 but reports DBEZ227 before 2015. A bad AZAEBEG date on 20141231
  // also reports DBEZ227 instead of DBEZ226.
  expect_cases(check_alg_dbez,
               {
                   {"valid", dbez, kFrom2016, 3, {}},
                   {"valid before 2015", old, kBefore2015, 1, {}},
                   {"24 bytes", Rec(dbez).resize(24), kFrom2016, 3, {"DBEZ910"}},
                   {"22 bytes before 2015", Rec(old).resize(22), kBefore2015, 1, {"DBEZ910"}},
                   {"identifier", Rec(dbez).put(0, "DBEX"), kFrom2016, 3, {"DBEZ001"}},
                   {"AZWOECH zero", Rec(dbez).put(4, "0000"), kFrom2016, 3, {"DBEZ070"}},
                   {"AZAEGR letters v3", Rec(dbez).put(8, "XX"), kFrom2016, 3, {"DBEZ216_"}},
                   {"AZAEGR letters v2", Rec(dbez).put(8, "XX"), kFrom2016, 2, {"DBEZ215"}},
                   {"AZAEGR 13 v3", Rec(changed).put(8, "13"), kFrom2016, 3, {"DBEZ216_"}},
                   {"AZAEGR 12 v2", Rec(changed).put(8, "12"), kFrom2016, 2, {"DBEZ216"}},
                   {"AZAEGR 10 v1", Rec(old).put(8, "1020140601"), kBefore2015, 1, {"DBEZ215"}},
                   // An out-of-range reason is unknown for AZAEBEG in version 2,
                   // keeps its number in version 1.
                   {"AZAEGR 12 v2 with zeros", Rec(dbez).put(8, "12"), kFrom2016, 2, {"DBEZ216"}},
                   {"AZAEGR 10 v1 with zeros", Rec(old).put(8, "10"), kBefore2015, 1, {"DBEZ215", "DBEZ220"}},
                   {"AZAEBEG letters", Rec(dbez).put(10, "2015060X"), kFrom2016, 3, {"DBEZ220"}},
                   {"AZAEBEG no date", Rec(changed).put(10, "20150231"), kFrom2016, 3, {"DBEZ226"}},
                   {"AZAEBEG no date on 20141231", Rec(old).put(8, "0120140231"), 20141231, 1, {"DBEZ227"}},
                   {"a date without a reason", Rec(dbez).put(10, "20150601"), kFrom2016, 3, {"DBEZ222"}},
                   {"zeros with a reason", Rec(changed).put(10, "00000000"), kFrom2016, 3, {"DBEZ220"}},
                   {"AZDUWOECH letters", Rec(dbez).put(18, "00X0"), kFrom2016, 3, {"DBEZ240"}},
                   {"AZDUWOECH zero", Rec(dbez).put(18, "0000"), kFrom2016, 3, {}},
                   {"AZDUWOECH zero before 2015", Rec(old).put(18, "0000"), kBefore2015, 1, {"DBEZ227"}},
                   {"ATDUWOE 701", Rec(dbez).put(22, "701"), kFrom2016, 3, {"DBEZ250"}},
                   {"ATDUWOE 8 before 2015", Rec(old).put(22, "8"), kBefore2015, 1, {"DBEZ230"}},
               });
}

TEST(AlgDbez, CountsUnchangedHoursAndDays) {
  // One context across the three runs, so the three counters add up. Run two writes seven zeros
  // from 18, over AZDUWOECH (18..21) and ATDUWOE (22..24). Run three sets AZAEGR to 01 and ATDUWOE
  // to 000. The totals 2, 2 and 1 fit counting blocks without a reason (runs one and two), with
  // nonzero hours (runs one and three) and with nonzero days (run one).
  CertificateContext ctx = context(kFrom2016, 3, 20100101);
  testkit::run_block(check_alg_dbez, testkit::alg_dbez(), ctx, kMessages);
  testkit::run_block(check_alg_dbez, testkit::alg_dbez().put(18, "0000000"), ctx, kMessages);
  testkit::run_block(check_alg_dbez, testkit::alg_dbez().put(8, "01").put(22, "000"), ctx, kMessages);
  EXPECT_EQ(ctx.dbez_unchanged, 2);
  EXPECT_EQ(ctx.dbez_hours, 2);
  EXPECT_EQ(ctx.dbez_days, 1);
}

// ---- DBEN and DBEE ----------------------------------------------------------------------

TEST(AlgDben, MonthRules) {
  // MONATBEG sits at 4, MONATEND at 12 and TTSC at 20. The baseline month runs from 20160101 to
  // 20160131, as the slot test shows. The sixth row field sets AVBEG: 20160102 puts only the begin
  // before it, and 20160201 puts both dates before it.
  const Rec dben = testkit::alg_dben();
  const Rec old = testkit::alg_dben(false);
  // The date picks the code for the same fault. An end before the begin reports DBEN630 from 2016
  // but DBEN618 before 2015, and TTSC is checked only before 2015. A 16-byte put at 4 writes begin
  // and end together. 20150131 to 20150228 passes as one month, while 20150301, one day later,
  // reports DBEN632.
  expect_cases(check_alg_dben,
               {
                   {"valid", dben, kFrom2016, 3, {}},
                   {"valid before 2015", old, kBefore2015, 1, {}},
                   {"122 bytes", Rec(dben).resize(122), kFrom2016, 3, {"DBEN910"}},
                   {"identifier", Rec(dben).put(0, "DBEX"), kFrom2016, 3, {"DBEN001"}},
                   {"MONATBEG no date", Rec(dben).put(4, "20160132"), kFrom2016, 3, {"DBEN612"}},
                   {"MONATBEG before AVBEG", dben, kFrom2016, 3, {"DBEN614"}, 20160102},
                   {"MONATEND no date", Rec(dben).put(12, "2016013X"), kFrom2016, 3, {"DBEN622"}},
                   {"both before AVBEG", dben, kFrom2016, 3, {"DBEN614", "DBEN624"}, 20160201},
                   {"end before begin", Rec(dben).put(12, "20151231"), kFrom2016, 3, {"DBEN630"}},
                   {"end before begin before 2015", Rec(old).put(12, "20141031"), kBefore2015, 1,
                    {"DBEN618"}},
                   {"more than a month", Rec(dben).put(4, "2015013120150301"), kFrom2016, 3, {"DBEN632"}},
                   {"a month from the 31st", Rec(dben).put(4, "2015013120150228"), kFrom2016, 3, {}},
                   {"TTSC before 2015", Rec(old).put(20, "XXXXXXXXX"), kBefore2015, 1, {"DBEN020"}},
                   {"TTSC from 2015", Rec(dben).put(20, "XXXXXXXXX"), kFrom2016, 3, {}},
               });
}

TEST(AlgDben, AmountAndHolidayRules) {
  const Rec dben = testkit::alg_dben();
  const Rec old = testkit::alg_dben(false);
  // paid puts a nonzero URLEG at 95 and URLEGGEZ 1 at 105, a pairing that passes. URLEGGEZ 3 then
  // reports both DBEN716 and DBEN718. URLEGGEZ 0 gives DBEN718 from 2016 but DBEN715 before 2015.
  // A zero URLEG with URLEGGEZ 1 reports DBEN717 on 20150101 and DBEN720 before 2015. MIA is at
  // 106, MIABEG at 107 and MIAEND at 115, so one put from 106 writes all three.
  const Rec paid = Rec(dben).put(95, "0000012000").put(105, "1");
  expect_cases(check_alg_dben,
               {
                   {"KENNZRK", Rec(dben).put(29, "X"), kFrom2016, 3, {"DBEN045"}},
                   {"STBREGLF before 2015", Rec(old).put(30, "X"), kBefore2015, 1, {"DBEN075"}},
                   {"STBREGLF from 2015", Rec(dben).put(30, "X"), kFrom2016, 3, {}},
                   {"STBREGSO before 2015", Rec(old).put(40, "X"), kBefore2015, 1, {"DBEN080"}},
                   {"SVBREGLF", Rec(dben).put(50, "X"), kFrom2016, 3, {"DBEN090"}},
                   {"SVBREGE", Rec(dben).put(60, "X"), kFrom2016, 3, {"DBEN092"}},
                   {"FIBR", Rec(dben).put(70, "X"), kFrom2016, 3, {"DBEN094"}},
                   {"STSOBART 03 before 2015", Rec(old).put(80, "03"), kBefore2015, 1, {"DBEN095"}},
                   {"STSOB letters before 2015", Rec(old).put(82, "X"), kBefore2015, 1, {"DBEN030"}},
                   {"STSOB zeros with kind 01", Rec(old).put(80, "01"), kBefore2015, 1, {"DBEN035"}},
                   {"STSOB from 2015", Rec(dben).put(80, "XX"), kFrom2016, 3, {}},
                   {"TATSURLTAGE blank before 2015", Rec(old).put(92, "   "), kBefore2015, 1, {}},
                   {"TATSURLTAGE blank from 2015", Rec(dben).put(92, "   "), kFrom2016, 3, {"DBEN705"}},
                   {"URLEG letters", Rec(dben).put(95, "X"), kFrom2016, 3, {"DBEN710"}},
                   {"URLEG paid", paid, kFrom2016, 3, {}},
                   {"URLEGGEZ 3", Rec(paid).put(105, "3"), kFrom2016, 3, {"DBEN716", "DBEN718"}},
                   {"URLEG paid, URLEGGEZ 0", Rec(paid).put(105, "0"), kFrom2016, 3, {"DBEN718"}},
                   {"URLEG paid, URLEGGEZ 0 before 2015", Rec(old).put(95, "0000012000"), kBefore2015, 1,
                    {"DBEN715"}},
                   {"URLEG zeros, URLEGGEZ 1", Rec(dben).put(105, "1"), 20150101, 2, {"DBEN717"}},
                   {"URLEG zeros, URLEGGEZ 1 before 2015", Rec(old).put(105, "1"), kBefore2015, 1, {"DBEN720"}},
                   {"MIA", Rec(dben).put(106, "X"), kFrom2016, 3, {"DBEN725"}},
                   {"MIABEG", Rec(dben).put(107, "20160230"), kFrom2016, 3, {"DBEN740"}},
                   {"MIA J without begin", Rec(dben).put(106, "J"), kFrom2016, 3, {"DBEN730"}},
                   {"MIAEND", Rec(dben).put(115, "2016013X"), kFrom2016, 3, {"DBEN755"}},
                   {"MIAEND before MIABEG", Rec(dben).put(106, "J2016011020160105"), kFrom2016, 3, {"DBEN745"}},
                   {"MIAEND zeros after MIABEG", Rec(dben).put(106, "J2016011000000000"), kFrom2016, 3,
                    {"DBEN760"}},
               });
}

// Each entry fills the next slot (starting from -1), the zero flags of
// TATSURLTAGE and URLEG included; the list holds 99 entries and no more.
TEST(AlgDben, SlotsFillTheListUpToItsEnd) {
  CertificateContext ctx = context(kFrom2016, 3, 20100101);
  // month_count is zeroed before the first run. Each run adds one slot at the current count, so
  // the three runs below land in months[0], months[1] and months[2].
  ctx.lists.month_count = 0;
  testkit::run_block(check_alg_dben, testkit::alg_dben(), ctx, kMessages);
  // MONATBEG gets letters, so the begin slot holds -1 while the end keeps 20160131. The put at 92
  // writes TATSURLTAGE 005 (92..94) and a nonzero URLEG (95..104), so both zero flags read 0, and
  // URLEGGEZ 1 keeps the pay row valid. The baseline run before it has zeros there, hence flags 1
  // and 1.
  testkit::run_block(check_alg_dben, testkit::alg_dben().put(4, "2016013X").put(92, "0050000012000").put(105, "1"),
                     ctx, kMessages);
  // Letters in both fields leave both flags at -1: not valid, as opposed to 1 for zero or 0 for a
  // nonzero amount.
  testkit::run_block(check_alg_dben, testkit::alg_dben().put(92, "XXX").put(95, "X"), ctx, kMessages);
  ASSERT_EQ(ctx.lists.month_count, 3);
  const PayMonth& a = ctx.lists.months[0];
  const PayMonth& b = ctx.lists.months[1];
  const PayMonth& c = ctx.lists.months[2];
  EXPECT_EQ((std::vector<int>{a.begin, a.end, a.holiday_days_zero, a.holiday_pay_zero}),
            (std::vector<int>{20160101, 20160131, 1, 1}));
  EXPECT_EQ((std::vector<int>{b.begin, b.end, b.holiday_days_zero, b.holiday_pay_zero}),
            (std::vector<int>{-1, 20160131, 0, 0}));
  EXPECT_EQ((std::vector<int>{c.holiday_days_zero, c.holiday_pay_zero}), (std::vector<int>{-1, -1}));
  // 117 more runs make 120 in all, more than the list holds. month_count must stop at kMaxEntries
  // rather than keep counting.
  for (int i = 3; i < 120; ++i) testkit::run_block(check_alg_dben, testkit::alg_dben(), ctx, kMessages);
  EXPECT_EQ(ctx.lists.month_count, kMaxEntries);
}

TEST(AlgDbee, Rules) {
  // MONATEND sits at 12, TTSC at 20, STBREGLFEU at 29 and STBREGSOEU at 39. Before 2015 the fields
  // after them are STSOBART at 49, STSOB at 51 and SVBREGE at 61.
  const Rec dbee = testkit::alg_dbee();
  const Rec old = testkit::alg_dbee(false);
  // A begin before AVBEG does not end the check: the first faulty row also reports the bad
  // MONATEND (DBEE614 then DBEE622). As in DBEN, an end before the begin gives DBEE630 from 2016
  // and DBEE618 before 2015.
  expect_cases(check_alg_dbee,
               {
                   {"valid", dbee, kFrom2016, 3, {}},
                   {"valid before 2015", old, kBefore2015, 1, {}},
                   {"70 bytes", Rec(dbee).resize(70), kFrom2016, 3, {"DBEE910"}},
                   {"identifier", Rec(dbee).put(0, "DBEX"), kFrom2016, 3, {"DBEE001"}},
                   {"MONATBEG before AVBEG, end no date", Rec(dbee).put(12, "20160230"), kFrom2016, 3,
                    {"DBEE614", "DBEE622"}, 20160102},
                   {"end before begin", Rec(dbee).put(12, "20151231"), kFrom2016, 3, {"DBEE630"}},
                   {"end before begin before 2015", Rec(old).put(12, "20141031"), kBefore2015, 1, {"DBEE618"}},
                   {"more than a month", Rec(dbee).put(12, "20160302"), kFrom2016, 3, {"DBEE632"}},
                   {"TTSC before 2015", Rec(old).put(20, "X"), kBefore2015, 1, {"DBEE020"}},
                   {"STBREGLFEU", Rec(dbee).put(29, "X"), kFrom2016, 3, {"DBEE075"}},
                   {"STBREGSOEU", Rec(dbee).put(39, "X"), kFrom2016, 3, {"DBEE080"}},
                   // From 2015 the check ends after STBREGSOEU.
                   {"the rest from 2015", Rec(dbee).put(49, "XXXXXXXXXXXXXXXXXXXXXX"), kFrom2016, 3, {}},
                   {"STSOBART before 2015", Rec(old).put(49, "03"), kBefore2015, 1, {"DBEE081"}},
                   {"STSOB before 2015", Rec(old).put(51, "X"), kBefore2015, 1, {"DBEE030"}},
                   {"STSOB zeros with kind 02", Rec(old).put(49, "02"), kBefore2015, 1, {"DBEE035"}},
                   {"SVBREGE before 2015", Rec(old).put(61, "X"), kBefore2015, 1, {"DBEE040"}},
               });
}

// ---- DBFZ ------------------------------------------------------------------------------

TEST(AlgDbfz, Rules) {
  // FEHLBEG sits at 4, FEHLART at 12 and FEHLEND at 14. The slot test shows the baseline: begin
  // 20150105, end 20150110, FEHLART 1. An AVBEG of 20150106 therefore puts FEHLBEG one day before
  // it.
  const Rec dbfz = testkit::alg_dbfz();
  const Rec old = testkit::alg_dbfz(false);
  // FEHLART's range follows the version. 14 passes and 15 gives DBFZ074_ in version 3, and 13
  // gives DBFZ074 in version 2. Letters report DBFZ074 in version 3 but DBFZ072 in version 2, and
  // before 2015 13 reports DBFZ070. A zero FEHLEND passes with FEHLART 11 but reports DBFZ140 with
  // 10.
  expect_cases(check_alg_dbfz,
               {
                   {"valid", dbfz, kFrom2016, 3, {}},
                   {"valid before 2015", old, kBefore2015, 1, {}},
                   {"21 bytes", Rec(dbfz).resize(21), kFrom2016, 3, {"DBFZ910"}},
                   {"identifier", Rec(dbfz).put(0, "DBFX"), kFrom2016, 3, {"DBFZ001"}},
                   {"FEHLBEG", Rec(dbfz).put(4, "20150230"), kFrom2016, 3, {"DBFZ040"}},
                   {"FEHLBEG before AVBEG", dbfz, kFrom2016, 3, {"DBFZ046"}, 20150106},
                   {"FEHLBEG before AVBEG before 2015", old, kBefore2015, 1, {}, 20140106},
                   {"FEHLART 14 v3", Rec(dbfz).put(12, "14"), kFrom2016, 3, {}},
                   {"FEHLART 15 v3", Rec(dbfz).put(12, "15"), kFrom2016, 3, {"DBFZ074_"}},
                   {"FEHLART 13 v2", Rec(dbfz).put(12, "13"), kFrom2016, 2, {"DBFZ074"}},
                   {"FEHLART letters v3", Rec(dbfz).put(12, "XX"), kFrom2016, 3, {"DBFZ074"}},
                   {"FEHLART letters v2", Rec(dbfz).put(12, "XX"), kFrom2016, 2, {"DBFZ072"}},
                   {"FEHLART 00 with a begin before 2015", Rec(old).put(12, "00"), kBefore2015, 1, {"DBFZ072"}},
                   {"FEHLART 00 without a begin", Rec(old).put(4, "0000000000").put(14, "00000000"),
                    kBefore2015, 1, {}},
                   {"FEHLART 13 before 2015", Rec(old).put(12, "13"), kBefore2015, 1, {"DBFZ070"}},
                   {"FEHLART without a begin", Rec(old).put(4, "00000000"), kBefore2015, 1, {"DBFZ044"}},
                   {"FEHLEND no date", Rec(dbfz).put(14, "20150132"), kFrom2016, 3, {"DBFZ130"}},
                   {"FEHLEND no date before 2015", Rec(old).put(14, "20140132"), kBefore2015, 1, {"DBFZ090"}},
                   {"FEHLEND before FEHLBEG", Rec(dbfz).put(14, "20150104"), kFrom2016, 3, {"DBFZ110"}},
                   {"FEHLEND zeros with FEHLART 11", Rec(dbfz).put(12, "1100000000"), kFrom2016, 3, {}},
                   {"FEHLEND zeros with FEHLART 10", Rec(dbfz).put(12, "1000000000"), kFrom2016, 3, {"DBFZ140"}},
                   {"FEHLEND zeros before 2015", Rec(old).put(14, "00000000"), kBefore2015, 1, {"DBFZ082"}},
               });
}

// The slots take FEHLBEG and FEHLEND (0 for accepted zeros, -1 when not
// valid; an end before the begin from 20150101 only); FEHLART is handed back.
TEST(AlgDbfz, SlotsAndKind) {
  // Each row holds the expected begin and end slot values and the FEHLART handed back in
  // ctx.fehlart. The "no dates" put at 4 overwrites FEHLBEG with letters, FEHLART with XX and
  // FEHLEND with 20150231, so all three come back as -1.
  const struct {
    const char* what;
    Rec block;
    int date;
    int begin, end, kind;
  } cases[] = {
      {"valid", testkit::alg_dbfz(), kFrom2016, 20150105, 20150110, 1},
      {"FEHLART 11 without end", testkit::alg_dbfz().put(12, "1100000000"), kFrom2016, 20150105, 0, 11},
      {"FEHLART 10 without end", testkit::alg_dbfz().put(12, "1000000000"), kFrom2016, 20150105, -1, 10},
      {"end before begin", testkit::alg_dbfz().put(14, "20150104"), kFrom2016, 20150105, 20150104, 1},
      {"end before begin before 2015", testkit::alg_dbfz(false).put(14, "20140104"), kBefore2015, 20140105, -1, 1},
      {"no dates", testkit::alg_dbfz().put(4, "2015023XXX20150231"), kFrom2016, -1, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The version follows the row's date, 1 before kJan2015 and 3 otherwise, so each block runs
    // under the version its date would use. absence_count starts at 0, so the single run must
    // leave exactly one slot, at absences[0].
    CertificateContext ctx = context(c.date, c.date < kJan2015 ? 1 : 3, 20100101);
    ctx.lists.absence_count = 0;
    testkit::run_block(check_alg_dbfz, c.block, ctx, kMessages);
    ASSERT_EQ(ctx.lists.absence_count, 1);
    EXPECT_EQ(ctx.lists.absences[0].begin, c.begin);
    EXPECT_EQ(ctx.lists.absences[0].end, c.end);
    EXPECT_EQ(ctx.fehlart, c.kind);
  }
}

// ---- DBHA, DBNB --------------------------------------------------------------------------

TEST(AlgDbhaDbnb, Rules) {
  // URLTAGE sits at 4; "01 " with a trailing blank reports DBHA012. 6 bytes are already too short.
  expect_cases(check_alg_dbha,
               {
                   {"valid", testkit::alg_dbha(), kFrom2016, 3, {}},
                   {"6 bytes", testkit::alg_dbha().resize(6), kFrom2016, 3, {"DBHA910"}},
                   {"identifier", testkit::alg_dbha().put(0, "DBHX"), kFrom2016, 3, {"DBHA001"}},
                   {"URLTAGE", testkit::alg_dbha().put(4, "01 "), kFrom2016, 3, {"DBHA012"}},
               });
  // STU1KW sits at 4, STU3KW at 12 and STU6KW at 24. "00 1", with a blank inside, fails STU3KW.
  // Two faulty fields give two codes, in field order.
  expect_cases(check_alg_dbnb,
               {
                   {"valid", testkit::alg_dbnb(), kFrom2016, 3, {}},
                   {"27 bytes", testkit::alg_dbnb().resize(27), kFrom2016, 3, {"DBNB910"}},
                   {"identifier", testkit::alg_dbnb().put(0, "DBNX"), kFrom2016, 3, {"DBNB001"}},
                   {"STU3KW 00 1", testkit::alg_dbnb().put(12, "00 1"), kFrom2016, 3, {"DBNB030"}},
                   {"STU1KW and STU6KW", testkit::alg_dbnb().put(4, "X").put(24, "X"), kFrom2016, 3,
                    {"DBNB010", "DBNB060"}},
               });
}

// ---- DBNE ------------------------------------------------------------------------------

TEST(AlgDbne, LengthsAndShortenedForms) {
  // From 2016, TTAUFENT sits at 97, BVUNVFORT at 98 and BVUNFORTU at 99. Under TVR_FLAG_SHORT,
  // cutting to 99 bytes leaves only BVUNFORTU blank (DBNE142). Cutting to 97 blanks all three
  // (DBNE131, DBNE141, DBNE142). Before 2015 BVUNVFORT stands at 87, so 87 shortened bytes report
  // DBNE140.
  const Rec dbne = testkit::alg_dbne();
  const Rec old = testkit::alg_dbne(false);
  expect_cases(check_alg_dbne,
               {
                   {"valid", dbne, kFrom2016, 3, {}},
                   {"valid before 2015", old, kBefore2015, 1, {}},
                   {"99 bytes", Rec(dbne).resize(99), kFrom2016, 3, {"DBNE910"}},
                   // With RecordFlags 1: 97 bytes and more from 2015, the rest blank.
                   {"99 bytes shortened", Rec(dbne).resize(99), kFrom2016, 3, {"DBNE142"}, 20100101, TVR_FLAG_SHORT},
                   {"97 bytes shortened", Rec(dbne).resize(97), kFrom2016, 3, {"DBNE131", "DBNE141", "DBNE142"},
                    20100101, TVR_FLAG_SHORT},
                   {"96 bytes shortened", Rec(dbne).resize(96), kFrom2016, 3, {"DBNE910"}, 20100101,
                    TVR_FLAG_SHORT},
                   {"87 bytes shortened before 2015", Rec(old).resize(87), kBefore2015, 1, {"DBNE140"}, 20100101,
                    TVR_FLAG_SHORT},
                   {"87 bytes before 2015", Rec(old).resize(87), kBefore2015, 1, {"DBNE910"}},
                   {"identifier", Rec(dbne).put(0, "DBNX"), kFrom2016, 3, {"DBNE001"}},
               });
}

TEST(AlgDbne, FieldRules) {
  const Rec dbne = testkit::alg_dbne();
  const Rec old = testkit::alg_dbne(false);
  // AVEND at 4 is set to 20160120, inside the baseline month 20160101..20160131, and this alone
  // gives DBNE032.
  const Rec ended = Rec(dbne).put(4, "20160120");
  // One fault can report several codes. AVEND before AVBEG gives 012, 022 and 032, and letters in
  // MONATBEG give 028 and 036. SVBREGE's dates sit at 57 and 65, and an end before the begin gives
  // DBNE107 and DBNE122. AZWOECH moves from 93 to 83 before 2015 and reports DBNE130 either way.
  // TTAUFENT 2 fails only in version 3.
  expect_cases(check_alg_dbne,
               {
                   {"AVEND", Rec(dbne).put(4, "20160230"), kFrom2016, 3, {"DBNE010"}},
                   {"AVEND before AVBEG", Rec(dbne).put(4, "20091231"), kFrom2016, 3,
                    {"DBNE012", "DBNE022", "DBNE032"}, 20100101},
                   {"months after AVEND", ended, kFrom2016, 3, {"DBNE032"}},
                   {"months before AVBEG", dbne, kFrom2016, 3, {"DBNE020", "DBNE030"}, 20160201},
                   {"MONATBEG letters", Rec(dbne).put(12, "2016XX01"), kFrom2016, 3, {"DBNE028", "DBNE036"}},
                   {"MONATEND no date", Rec(dbne).put(20, "20160132"), kFrom2016, 3, {"DBNE038"}},
                   {"MONATEND before MONATBEG", Rec(dbne).put(12, "20160131").put(20, "20160101"), kFrom2016, 3,
                    {"DBNE034"}},
                   {"another month", Rec(dbne).put(20, "20160201"), kFrom2016, 3, {"DBNE036"}},
                   {"TTSC before 2015", Rec(old).put(28, "X"), kBefore2015, 1, {"DBNE080"}},
                   {"SVBREGLF", Rec(dbne).put(37, "X"), kFrom2016, 3, {"DBNE090"}},
                   {"SVBREGE", Rec(dbne).put(47, "X"), kFrom2016, 3, {"DBNE092"}},
                   {"SVBREGEBEG", Rec(dbne).put(57, "2016023X"), kFrom2016, 3, {"DBNE101"}},
                   {"SVBREGE without its dates before 2015", Rec(old).put(47, "0000010000"), kBefore2015, 1,
                    {"DBNE100", "DBNE102"}},
                   {"SVBREGEEND", Rec(dbne).put(65, "2016023X"), kFrom2016, 3, {"DBNE105"}},
                   {"end before begin", Rec(dbne).put(57, "2016011020160105"), kFrom2016, 3, {"DBNE107", "DBNE122"}},
                   {"end zeros after begin", Rec(dbne).put(57, "2016011000000000").put(83, "0000000100"), kFrom2016,
                    3, {"DBNE104"}},
                   {"end zeros after begin before 2015", Rec(old).put(57, "2014111000000000"), kBefore2015, 1, {}},
                   {"NETTOLFD", Rec(dbne).put(73, "X"), kFrom2016, 3, {"DBNE110"}},
                   {"NETTOEINMAL letters", Rec(dbne).put(83, "X"), kFrom2016, 3, {"DBNE120"}},
                   {"NETTOEINMAL without begin", Rec(dbne).put(83, "0000000100"), kFrom2016, 3, {"DBNE103"}},
                   {"NETTOEINMAL zeros beside SVBREGE", Rec(dbne).put(47, "0000010000"), kFrom2016, 3, {"DBNE120"}},
                   {"AZWOECH zero", Rec(dbne).put(93, "0000"), kFrom2016, 3, {"DBNE130"}},
                   {"AZWOECH zero before 2015", Rec(old).put(83, "0000"), kBefore2015, 1, {"DBNE130"}},
                   {"TTAUFENT v3", Rec(dbne).put(97, "2"), kFrom2016, 3, {"DBNE131"}},
                   {"TTAUFENT v2", Rec(dbne).put(97, "2"), kFrom2016, 2, {}},
                   {"BVUNVFORT", Rec(dbne).put(98, "X"), kFrom2016, 3, {"DBNE141"}},
                   {"BVUNVFORT before 2015", Rec(old).put(87, "X"), kBefore2015, 1, {"DBNE140"}},
                   {"BVUNFORTU", Rec(dbne).put(99, "X"), kFrom2016, 3, {"DBNE142"}},
                   {"both J", Rec(dbne).put(98, "JJ"), kFrom2016, 3, {"DBNE143"}},
               });
}

// The DBNE answer: 1 when SVBREGLF is all zeros, else 0.
TEST(AlgDbne, AnswersWhetherRegularPayIsZero) {
  // Each value gets a new context with kind switched to kDsne. The row with a letter shows that a
  // non-numeric SVBREGLF answers like a nonzero amount.
  for (const auto& [svbreglf, answer] : {std::pair{"0000000000", 1}, {"0000045000", 0}, {"00000X0000", 0}}) {
    SCOPED_TRACE(svbreglf);
    CertificateContext ctx = context(kFrom2016, 3, 20100101);
    ctx.kind = kDsne;
    testkit::run_block(check_alg_dbne, testkit::alg_dbne().put(37, svbreglf), ctx, kMessages);
    EXPECT_EQ(ctx.dbne_answer, answer);
  }
}

// ---- DBHN ------------------------------------------------------------------------------

TEST(AlgDbhn, Rules) {
  // HEIMARBAUSG sits at 4 and HEIMARBABL at 12. 19 bytes fail from 2016, with or without the flag.
  // Before 2015, 83 bytes fail without the flag, but with it the identifier alone (4 bytes) passes
  // and 44 bytes report the first DBHN010 text. A zero HEIMARBABL in the full form reports the
  // second text.
  const Rec dbhn = testkit::alg_dbhn();
  const Rec old = testkit::alg_dbhn(false);
  expect_cases(check_alg_dbhn,
               {
                   {"valid", dbhn, kFrom2016, 3, {}},
                   {"valid before 2015", old, kBefore2015, 1, {}},
                   {"19 bytes", Rec(dbhn).resize(19), kFrom2016, 3, {"DBHN910"}},
                   {"19 bytes shortened", Rec(dbhn).resize(19), kFrom2016, 3, {"DBHN910"}, 20100101,
                    TVR_FLAG_SHORT},
                   {"83 bytes before 2015", Rec(old).resize(83), kBefore2015, 1, {"DBHN910"}},
                   {"4 bytes shortened before 2015", Rec(old).resize(4), kBefore2015, 1, {}, 20100101,
                    TVR_FLAG_SHORT},
                   {"first text alone, shortened", Rec(old).resize(44), kBefore2015, 1, {"DBHN010"}, 20100101,
                    TVR_FLAG_SHORT},
                   {"identifier", Rec(dbhn).put(0, "DBHX"), kFrom2016, 3, {"DBHN001"}},
                   {"HEIMARBAUSG", Rec(dbhn).put(4, "20160230"), kFrom2016, 3, {"DBHN012"}},
                   {"HEIMARBABL", Rec(dbhn).put(12, "2016011X"), kFrom2016, 3, {"DBHN014"}},
                   {"HEIMARBABL zeros", Rec(dbhn).put(12, "00000000"), kFrom2016, 3, {"DBHN010_"}},
                   {"HEIMARBABL before HEIMARBAUSG", Rec(dbhn).put(12, "20160104"), kFrom2016, 3, {"DBHN016"}},
               });
}

// ---- DBKE, DBKU: the length and identifier ---------------------------------------------

TEST(AlgTerminationBlocks, LengthsByDateAndVersion) {
  // DBKE takes 175 bytes from 2016 and 172 before 2015. With the flag, 170 bytes pass before 2015,
  // while 171 without the flag fail.
  expect_cases(check_alg_dbke,
               {
                   {"175 bytes", testkit::alg_dbke(), kFrom2016, 3, {}},
                   {"174 bytes", testkit::alg_dbke().resize(174), kFrom2016, 3, {"DBKE910"}},
                   {"172 before 2015", testkit::alg_dbke(false), kBefore2015, 1, {}},
                   {"170 shortened before 2015", testkit::alg_dbke(false).resize(170), kBefore2015, 1, {}, 20100101,
                    TVR_FLAG_SHORT},
                   {"171 before 2015", testkit::alg_dbke(false).resize(171), kBefore2015, 1, {"DBKE910"}},
                   {"identifier", testkit::alg_dbke().put(0, "DBKX"), kFrom2016, 3, {"DBKE001"}},
               });
  // DBKU's length also follows the version: 103 in version 3, 101 in version 2 (alg_dbku(true, 2))
  // and 62 before 2015. The flag does not make 61 bytes pass.
  expect_cases(check_alg_dbku,
               {
                   {"103 bytes v3", testkit::alg_dbku(), kFrom2016, 3, {}},
                   {"102 bytes v3", testkit::alg_dbku().resize(102), kFrom2016, 3, {"DBKU910"}},
                   {"101 bytes v2", testkit::alg_dbku(true, 2), kFrom2016, 2, {}},
                   {"62 before 2015", testkit::alg_dbku(false), kBefore2015, 1, {}},
                   {"61 shortened before 2015", testkit::alg_dbku(false).resize(61), kBefore2015, 1, {"DBKU910"},
                    20100101, TVR_FLAG_SHORT},
                   {"identifier", testkit::alg_dbku().put(0, "DBKX"), kFrom2016, 3, {"DBKU001"}},
               });
}

}  // namespace
}  // namespace tvr::alg

// The ALG termination blocks DBKE and DBKU, called directly with the
// certificate's context: the answers that earlier answers make required or
// forbidden, the rules joining several fields, the versions, and the
// comparison of the ends with the collected pay months and absences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "employer/alg/alg.h"
#include "employer/alg/certificate_records.h"
#include "support/record_kit.h"

namespace tvr::alg {
namespace {

using testkit::Codes;
using testkit::Rec;
using testkit::with;

// Dates on either side of the 20150101 rule change, in YYYYMMDD form. Rows default to kFrom2016
// and override with kBefore2015, together with version 1, for the older layout.
constexpr int kFrom2016 = 20160215;
constexpr int kBefore2015 = 20141215;

// Rows usually give only a name, a block and the expected codes. The defaults are the newest date
// and version 3, with no absence of FEHLART 11 in the lists; rows override these trailing members
// in declaration order.
struct TerminationCase {
  const char* what;
  Rec block;
  Codes codes;
  int date = kFrom2016;
  int version = 3;
  bool fehlart_11 = false;
};

using BlockCheck = int (*)(CheckState&, const char*, int, CertificateContext&) noexcept;

// Fixes the sender kind, the kind of certificate and an AVBEG of 20100101, earlier than every date
// in these rows. Version and the FEHLART 11 flag are then set from the row.
CertificateContext context(int date, int version, bool fehlart_11) {
  CertificateContext ctx{.sender_kind = kAgtba, .date = date, .kind = kDsab, .avbeg = 20100101};
  ctx.version = version;
  ctx.lists.fehlart_11 = fehlart_11;
  return ctx;
}

// These checks take a non-const context, so each row rebuilds its own from `context`. Nothing a
// check might write into the context carries over into the next row.
void expect_cases(BlockCheck check, const std::vector<TerminationCase>& cases) {
  for (const TerminationCase& c : cases) {
    SCOPED_TRACE(c.what);
    CertificateContext ctx = context(c.date, c.version, c.fehlart_11);
    EXPECT_EQ(testkit::run_block(check, c.block, ctx, kMessages).codes, c.codes);
  }
}

// ---- DBKE ------------------------------------------------------------------------------

TEST(AlgDbke, ValidAndEndDates) {
  // The default arguments give the version-3 record used with kFrom2016; alg_dbke(false) gives the
  // record the kBefore2015, version-1 rows use.
  const Rec dbke = testkit::alg_dbke();
  const Rec old = testkit::alg_dbke(false);
  // AVEND is the eight bytes at offset 4; zeros there make the end open.
  const Rec open_end = with(dbke, 4, "00000000");
  // At version 3, an open AVEND alone draws DBKE023, and either an absence of FEHLART 11 or a
  // dated AVUWFWZBEG clears it. AVUWFWZ J adds DBKE087 ahead of DBKE023. Before 2015 the open end
  // draws DBKE094 instead, and AVUWFWZBEG adds DBKE021. AVLETZTRL 201602 follows a BVEND in
  // January 2016, so it draws DBKE096.
  expect_cases(check_alg_dbke,
               {
                   {"valid", dbke, {}},
                   {"valid in version 2", dbke, {}, kFrom2016, 2},
                   {"valid before 2015", old, {}, kBefore2015, 1},
                   {"AVEND", with(dbke, 4, "20160231"), {"DBKE022"}},
                   {"BVEND zeros", with(dbke, 12, "00000000"), {"DBKE025"}},
                   // AVEND open from 2015: only with an absence of FEHLART 11.
                   {"AVEND zeros", open_end, {"DBKE023"}},
                   {"AVEND zeros beside FEHLART 11", open_end, {}, kFrom2016, 3, true},
                   {"AVEND zeros with AVUWFWZBEG", with(open_end, 57, "20160101"), {}},
                   {"AVEND zeros with AVUWFWZ J", with(open_end, 56, "J"), {"DBKE087", "DBKE023"}},
                   {"AVUWFWZBEG beside AVEND zeros before 2015", with(old, 4, "00000000").put(57, "20141001"),
                    {"DBKE021", "DBKE094"}, kBefore2015, 1},
                   {"AVEND zeros before 2015", with(old, 4, "00000000"), {"DBKE094"}, kBefore2015, 1},
                   {"AVUWFWZBEG", with(dbke, 57, "2016013X"), {"DBKE086"}},
                   {"AVLETZTRL", with(dbke, 65, "201613"), {"DBKE092"}},
                   {"AVLETZTRL after BVEND", with(dbke, 65, "201602"), {"DBKE096"}},
               });
}

TEST(AlgDbke, FixedTermAndNotice) {
  const Rec dbke = testkit::alg_dbke();
  const Rec old = testkit::alg_dbke(false);
  // Zeros at offset 48 clear AVKUEAM, the date of notice, for the notice-rule rows below.
  const Rec no_notice = with(dbke, 48, "00000000");
  // Setting AVBFR to J alone draws five codes, since a fixed term makes its further answers and
  // dates required. "J20151201" at offset 38 fills VLBAV and its date, so the only fault left is
  // the missing BFHG (DBKE357). AVKUEDU 0 draws DBKE104 beside a notice and DBKE082 without one.
  expect_cases(check_alg_dbke,
               {
                   {"AVBFR", with(dbke, 20, "X"), {"DBKE010"}},
                   // A fixed term needs its answers and dates.
                   {"AVBFR J", with(dbke, 20, "J"), {"DBKE011", "DBKE042", "DBKE052", "DBKE056", "DBKE075"}},
                   {"AVBFSCHR X", with(dbke, 21, "X"), {"DBKE012"}},
                   {"VLBAV J without date", with(dbke, 38, "J"), {"DBKE065"}},
                   {"AVBFABVL without BFHG", with(dbke, 38, "J20151201"), {"DBKE357"}},
                   {"AVKUEAM", with(dbke, 48, "2015121X"), {"DBKE078"}},
                   {"AVUWFWZ", with(dbke, 56, "X"), {"DBKE085"}},
                   // No date of notice: version 3 asks AVKUEDU 6 or a fixed term,
                   // version 2 both; none with an absence of FEHLART 11.
                   {"no notice v3", no_notice, {"DBKE082"}},
                   {"no notice, kind 6, v3", with(no_notice, 71, "6"), {}},
                   {"no notice, kind 6, v2", with(no_notice, 71, "6"), {"DBKE082"}, kFrom2016, 2},
                   {"no notice beside FEHLART 11", no_notice, {}, kFrom2016, 3, true},
                   {"no notice before 2015", with(old, 48, "00000000"), {"DBKE080"}, kBefore2015, 1},
                   {"AVKUEDU 0 with a notice", with(dbke, 71, "0"), {"DBKE104"}},
                   {"AVKUEDU 0 without a notice", with(no_notice, 71, "0"), {"DBKE082"}},
                   {"AVKUEDU 7", with(dbke, 71, "7"), {"DBKE102"}},
               });
}

TEST(AlgDbke, AnswersByKindOfTermination) {
  // Several rows write a run of single-byte answers in one put. "1JJJ1 " at offset 71 sets AVKUEDU
  // to 1, AVKUESCH, AVKUEBETR and AVKUESCHUKL to J, AVKUEZUST to 1 and AVKUEAL to blank. The
  // record then lacks only the AVKUEAL answer kind 1 needs, which is DBKE152. Bare "1" leaves the
  // default answers, which draw DBKE112, 122 and 132.
  const Rec dbke = testkit::alg_dbke();
  expect_cases(check_alg_dbke,
               {
                   {"AVKUEDU 1", with(dbke, 71, "1"), {"DBKE112", "DBKE122", "DBKE132"}},
                   {"AVKUEDU 1 with AVKUEAL blank", with(dbke, 71, "1JJJ1 "), {"DBKE152"}},
                   {"AVKUEDU 3", with(dbke, 71, "3"), {"DBKE122", "DBKE222"}},
                   {"AVKUEDU 4 with SAW blank", with(dbke, 71, "4").put(87, " "), {"DBKE202"}},
                   {"AVKUEDU 6 with blanks", with(dbke, 71, "6").put(86, " ").put(112, " ").put(115, " "), {}},
                   {"AVKUEDU 2 with blanks", with(dbke, 86, " ").put(112, " ").put(115, " "),
                    {"DBKE192", "DBKE272", "DBKE291"}},
                   {"AVKUESCH", with(dbke, 72, "X"), {"DBKE110"}},
                   {"AVKUEBETR", with(dbke, 73, "U"), {"DBKE120"}},
                   {"AVKUESCHUKL U", with(dbke, 74, "U"), {}},
                   {"AVKUEZUST 0", with(dbke, 75, "0"), {}},
                   {"AVKUEZUST 0 with kind 1", with(dbke, 71, "1JJJ0N"), {"DBKE140"}},
                   {"AVKUEZUST 3", with(dbke, 75, "3"), {"DBKE142"}},
                   {"AVKUEZUST X", with(dbke, 75, "X"), {"DBKE140"}},
                   {"AVKUEAL J", with(dbke, 76, "J"), {"DBKE162"}},
                   {"AVKUEALAM J", with(dbke, 76, "JJ"), {"DBKE172"}},
                   {"AVAMDAT", with(dbke, 78, "20160230"), {"DBKE174"}},
                   {"SAW X", with(dbke, 87, "X"), {"DBKE200"}},
                   {"SAWPRSC letters", with(dbke, 87, "J12X"), {"DBKE212"}},
                   {"SAWPRSC beside SAW N", with(dbke, 88, "123"), {"DBKE214"}},
                   {"AGKUEAM", with(dbke, 91, "2016023X"), {"DBKE220"}},
                   {"AGKUEZU without AGKUEAM's", with(dbke, 91, "20151201"), {"DBKE235"}},
                   {"AGKUEZU", with(dbke, 99, "2016023X"), {"DBKE230"}},
               });
}

TEST(AlgDbke, NoticePeriodAndEndings) {
  const Rec dbke = testkit::alg_dbke();
  // A valid severance: ABF J at 120, the ten-digit amount 0000100000 at 121, BETZU 01 at 131 and
  // ABFGEZ J at 166. The rows below take one of these away at a time.
  const Rec severance = with(dbke, 120, "J0000100000").put(131, "01").put(166, "J");
  // KF is the three digits at 107, KFZE the unit at 110 and KFBZ at 111. KA, KAU and KAUAUG start
  // at 112, so "JJN" there with a zero KF and KFZE passes. Zeroing both the amount and BETZU of
  // the severance draws DBKE307 and DBKE308 together.
  expect_cases(check_alg_dbke,
               {
                   {"KF letters", with(dbke, 107, "0X0"), {"DBKE240"}},
                   {"KF 000 with a notice, KAU blank", with(dbke, 107, "000"), {"DBKE242"}},
                   {"KF 000 with a notice, KAU N", with(dbke, 107, "000").put(112, "JN"), {"DBKE242"}},
                   {"KF 000, KAU and KAUAUG J", with(dbke, 107, "000").put(112, "JJJ"), {"DBKE244"}},
                   {"KFZE 0 with a KF", with(dbke, 110, "0"), {"DBKE250"}},
                   {"KFZE 0 without a KF", with(dbke, 107, "00000").put(112, "JJN"), {}},
                   {"KFBZ 8", with(dbke, 111, "8"), {"DBKE262"}},
                   {"KFBZ 0 with a KF", with(dbke, 111, "0"), {"DBKE264"}},
                   {"KA J", with(dbke, 112, "J"), {"DBKE281"}},
                   {"KAU J", with(dbke, 113, "J"), {"DBKE284"}},
                   {"OKGL J", with(dbke, 115, "J"), {"DBKE293"}},
                   {"AVENLZ X", with(dbke, 117, "X"), {"DBKE302"}},
                   {"AVENLZG 05", with(dbke, 118, "05"), {"DBKE304"}},
                   {"AVENLZG 00 beside U", with(dbke, 117, "U"), {"DBKE305"}},
                   {"AVENLZG 00 beside AVENVL U", with(dbke, 151, "U"), {"DBKE305"}},
                   {"ABF X", with(dbke, 120, "X"), {"DBKE306"}},
                   {"severance", severance, {}},
                   {"severance without amount", with(severance, 121, "0000000000").put(131, "00"),
                    {"DBKE307", "DBKE308"}},
                   {"an amount without severance", with(dbke, 121, "0000100000"), {"DBKE309"}},
                   {"BETZU letters", with(dbke, 131, "X "), {"DBKE313"}},
                   {"severance without ABFGEZ", with(severance, 166, " "), {"DBKE355"}},
                   {"BVEGEN J without date", with(dbke, 133, "J"), {"DBKE314"}},
                   {"BVEGENB on BVEND", with(dbke, 134, "20160131"), {"DBKE315"}},
                   {"BVEGENB", with(dbke, 134, "2016023X"), {"DBKE317"}},
                   {"AVENUAG J without date", with(dbke, 142, "J"), {"DBKE323"}},
                   {"BVENUR on AVEND", with(dbke, 143, "20160131"), {"DBKE321"}},
                   {"AVENVL J", with(dbke, 151, "J"), {"DBKE334", "DBKE341"}},
                   {"AVENVG letters", with(dbke, 160, "0000X"), {"DBKE340"}},
                   {"ABFMONAT", with(dbke, 165, "X"), {"DBKE350"}},
                   {"ABFGEZ", with(dbke, 166, "X"), {"DBKE352"}},
                   {"BFHG", with(dbke, 167, "2016023X"), {"DBKE359"}},
                   {"ABFGEZ blank with kind 1 before 2015", with(testkit::alg_dbke(false), 71, "1JJJ1N"),
                    {"DBKE354"}, kBefore2015, 1},
                   {"SAWPRSC no office before 2015", with(testkit::alg_dbke(false), 88, "XYZ"), {"DBKE210"},
                    kBefore2015, 1},
               });
}

// ---- DBKU ------------------------------------------------------------------------------

TEST(AlgDbku, ValidAndJoinedRules) {
  // alg_dbku(true, 2) builds the version-2 layout, whose offsets differ from version 3, for
  // example BVEGEN at 64 instead of 66. alg_dbku(false) builds the pre-2015 one, where AVKUEDU
  // sits at 30 and BVEGEN at 48.
  const Rec dbku = testkit::alg_dbku();
  const Rec v2 = testkit::alg_dbku(true, 2);
  const Rec old = testkit::alg_dbku(false);
  const Rec open_end = with(dbku, 4, "00000000");
  const Rec no_notice = with(dbku, 38, "00000000");
  // Unlike DBKE, an open AVEND gives one code, and AVUWFWZ J replaces it with DBKU087 rather than
  // adding to it. Without a date of notice, the record passes only with AVBFR Z, a date, and
  // AVKUEDU 6. Each of the two alone still draws DBKU094.
  expect_cases(check_alg_dbku,
               {
                   {"valid v3", dbku, {}},
                   {"valid v2", v2, {}, kFrom2016, 2},
                   {"valid before 2015", old, {}, kBefore2015, 1},
                   {"AVEND", with(dbku, 4, "2016023X"), {"DBKU022"}},
                   {"BVEND", with(dbku, 12, "00000000"), {"DBKU025"}},
                   {"AVBFR", with(dbku, 20, "X"), {"DBKU010"}},
                   {"AVBFR Z without AVBFURSP", with(dbku, 20, "Z"), {"DBKU012"}},
                   {"AVBFURSP", with(dbku, 21, "2016023X"), {"DBKU013"}},
                   {"AVUWFWZ", with(dbku, 29, "X"), {"DBKU085"}},
                   {"AVUWFWZBEG", with(dbku, 30, "2016023X"), {"DBKU086"}},
                   // The open end from 2015: one code for the zeros.
                   {"AVEND zeros", open_end, {"DBKU023"}},
                   {"AVEND zeros with AVUWFWZ J", with(open_end, 29, "J"), {"DBKU087"}},
                   {"AVEND zeros beside FEHLART 11", open_end, {}, kFrom2016, 3, true},
                   {"AVUWFWZBEG beside AVEND zeros before 2015", with(old, 4, "00000000").put(22, "20141001"),
                    {"DBKU021"}, kBefore2015, 1},
                   {"AVKUEAM", with(dbku, 38, "2016023X"), {"DBKU090"}},
                   // No date of notice: only a fixed term ending with kind 6.
                   {"no notice", no_notice, {"DBKU094"}},
                   {"no notice, fixed term, kind 6", with(no_notice, 20, "Z20151201").put(46, "6"), {}},
                   {"no notice, fixed term, kind 2", with(no_notice, 20, "Z20151201"), {"DBKU094"}},
                   {"no notice, not fixed, kind 6", with(no_notice, 46, "6"), {"DBKU094"}},
                   {"no notice beside FEHLART 11", no_notice, {}, kFrom2016, 3, true},
                   {"AVKUEDU 0 with a notice", with(dbku, 46, "0"), {"DBKU104"}},
                   {"AVKUEDU 7", with(dbku, 46, "7"), {"DBKU103"}},
                   {"AVKUEDU 0 before 2015", with(old, 30, "0"), {"DBKU102"}, kBefore2015, 1},
                   {"AVKUEDU 1", with(dbku, 46, "1"), {"DBKU122", "DBKU132", "DBKU152"}},
                   {"AVKUEBETR", with(dbku, 47, "X"), {"DBKU120"}},
                   {"AVKUESCHUKL", with(dbku, 48, "X"), {"DBKU130"}},
                   {"AVKUEAL", with(dbku, 49, "X"), {"DBKU150"}},
               });
}

TEST(AlgDbku, EndingsByVersion) {
  const Rec dbku = testkit::alg_dbku();
  const Rec v2 = testkit::alg_dbku(true, 2);
  const Rec old = testkit::alg_dbku(false);
  // A valid severance here is ABF J at 53, the amount at 54 to 63 and BETZU 01 at 64.
  const Rec severance = with(dbku, 53, "J0000100000").put(64, "01");
  // Unlike DBKE, a zero amount and a BETZU of 00 draw separate codes (DBKU308 and DBKU307). "KF of
  // version 2" puts the KF at 96 rather than 98, which shows the shifted layout.
  expect_cases(check_alg_dbku,
               {
                   {"AVENLZ", with(dbku, 50, "X"), {"DBKU302"}},
                   {"AVENLZG 05", with(dbku, 51, "05"), {"DBKU304"}},
                   {"AVENLZG 00 beside AVENLZ U", with(dbku, 50, "U"), {"DBKU305"}},
                   {"AVENLZG 00 beside AVENUAG U", with(dbku, 75, "U"), {"DBKU305"}},
                   {"ABF", with(dbku, 53, "X"), {"DBKU306"}},
                   {"severance", severance, {}},
                   {"severance without amount", with(severance, 54, "0000000000"), {"DBKU308"}},
                   {"severance with BETZU 00", with(severance, 64, "00"), {"DBKU307"}},
                   {"BETZU letters", with(dbku, 64, "X0"), {"DBKU303"}},
                   {"an amount without severance", with(dbku, 54, "0000100000"), {"DBKU309"}},
                   {"ABFHOE letters", with(dbku, 54, "X"), {"DBKU311"}},
                   {"BVEGEN", with(dbku, 66, "X"), {"DBKU310"}},
                   {"BVEGEN J without date", with(dbku, 66, "J"), {"DBKU316"}},
                   {"BVEGEN J without date v2", with(v2, 64, "J"), {"DBKU316"}, kFrom2016, 2},
                   {"BVEGEN J without date before 2015", with(old, 48, "J"), {"DBKU314"}, kBefore2015, 1},
                   {"BVEGENB on BVEND", with(dbku, 67, "20160131"), {"DBKU315"}},
                   {"BVEGENB", with(dbku, 67, "2016023X"), {"DBKU317"}},
                   {"AVENUAG", with(dbku, 75, "X"), {"DBKU320"}},
                   {"AVENUAG J", with(dbku, 75, "J"), {"DBKU325", "DBKU336", "DBKU340"}},
                   {"URLTAGEAV", with(dbku, 76, "0X0"), {"DBKU325"}},
                   {"AVENUR on AVEND", with(dbku, 79, "20160131"), {"DBKU338"}},
                   {"AVENUR", with(dbku, 79, "2016023X"), {"DBKU334"}},
                   {"UAGHOE", with(dbku, 87, "X"), {"DBKU342"}},
                   {"AVVERZ 8", with(dbku, 97, "8"), {"DBKU332"}},
                   {"AVVERZ 4 before 2015", with(old, 61, "4"), {"DBKU331"}, kBefore2015, 1},
                   {"KF letters", with(dbku, 98, "X"), {"DBKU350"}},
                   {"KF 000 with a notice", with(dbku, 98, "000"), {"DBKU351"}},
                   {"KFZE 0 with a KF", with(dbku, 101, "0"), {"DBKU352"}},
                   {"KFZE 5", with(dbku, 101, "5"), {"DBKU354"}},
                   {"KFBZ 0 with a KF", with(dbku, 102, "0"), {"DBKU358"}},
                   {"KFBZ 8", with(dbku, 102, "8"), {"DBKU356"}},
                   {"KF of version 2", with(v2, 96, "000"), {"DBKU351"}, kFrom2016, 2},
               });
}

// ---- the collected lists -------------------------------------------------------------------

// A context whose lists hold `months` pay months of January 2016 and the
// absences given.
CertificateContext with_lists(int months, const std::vector<AbsencePeriod>& absences) {
  // Starts from the version-3 context at kFrom2016 and appends at month_count, then absence_count.
  // Each pay month entry begins 20160101 and ends 20160131, so every month lies after any AVEND or
  // BVEND in 2015.
  CertificateContext ctx = context(kFrom2016, 3, false);
  for (int i = 0; i < months; ++i) ctx.lists.months[ctx.lists.month_count++] = {20160101, 20160131, 1, 1};
  for (const AbsencePeriod& a : absences) ctx.lists.absences[ctx.lists.absence_count++] = a;
  return ctx;
}

TEST(AlgTerminationLists, PayMonthsAgainstTheEnd) {
  // AVEND and BVEND on 20150630, with AVLETZTRL 201506, keep the record itself valid. Only the
  // comparison with the lists can then raise codes.
  const Rec dbke = with(testkit::alg_dbke(), 4, "20150630").put(12, "20150630").put(65, "201506");
  {
    // The 99th of a full list ends after AVEND 20150630; the first begins after it.
    CertificateContext ctx = with_lists(0, {});
    // Ninety-eight May 2015 months end before AVEND. The 99th, June to July, ends on 20150731,
    // after it, and gives the single DBEN625.
    for (int i = 0; i < 98; ++i) ctx.lists.months[ctx.lists.month_count++] = {20150501, 20150531, 1, 1};
    ctx.lists.months[ctx.lists.month_count++] = {20150601, 20150731, 1, 1};
    EXPECT_EQ(testkit::run_block(check_alg_dbke, dbke, ctx, kMessages).codes, Codes({"DBEN625"}));
    // Entry 0 now lies wholly in July. It begins after the end (DBEN616) and ends after it
    // (DBEN625), and these are recorded before the 99th entry's DBEN625, so entries are compared
    // in index order.
    ctx.lists.months[0] = {20150701, 20150731, 1, 1};
    EXPECT_EQ(testkit::run_block(check_alg_dbke, dbke, ctx, kMessages).codes,
              Codes({"DBEN616", "DBEN625", "DBEN625"}));
    // Unknown dates are skipped; an open AVEND compares nothing.
    ctx.lists.months[0] = {-1, -1, -1, -1};
    // Both late entries get -1 dates and the other 97 end in May, so nothing is left to compare.
    ctx.lists.months[98] = {-1, -1, -1, -1};
    EXPECT_EQ(testkit::run_block(check_alg_dbke, dbke, ctx, kMessages).codes, Codes());
  }
  const Rec dbku = with(testkit::alg_dbku(), 4, "20151231");
  // Two January 2016 months against AVEND 20151231 each begin and end after it. They give one pair
  // of DBEE616 and DBEE625 per month, DBKU's own prefix in place of DBEN.
  CertificateContext ctx = with_lists(2, {});
  EXPECT_EQ(testkit::run_block(check_alg_dbku, dbku, ctx, kMessages).codes,
            Codes({"DBEE616", "DBEE625", "DBEE616", "DBEE625"}));
}

// The first absence that ends after BVEND or a dated AVEND records DBFZ120
// once; absences with an unknown or open end are skipped. DBKE compares the
// pay months first, DBKU the absences first.
TEST(AlgTerminationLists, AbsencesAgainstTheEnd) {
  const Rec dbke = testkit::alg_dbke();
  // The first absence has an unknown end (-1) and the second an open one (0); both are skipped.
  // The third ends 20160205, after BVEND, and records DBFZ120. The fourth, also late, adds
  // nothing.
  CertificateContext late = with_lists(0, {{20160101, -1}, {20160101, 0}, {20160120, 20160205}, {20160201, 20160210}});
  EXPECT_EQ(testkit::run_block(check_alg_dbke, dbke, late, kMessages).codes, Codes({"DBFZ120"}));
  // An absence ending exactly on 20160131 draws no code, so only an end strictly after the date
  // counts.
  CertificateContext in_time = with_lists(0, {{20160101, 20160131}, {20160101, -1}});
  EXPECT_EQ(testkit::run_block(check_alg_dbke, dbke, in_time, kMessages).codes, Codes());

  // AVEND 20160115 before BVEND 20160131. The January month ends after AVEND, giving DBEN625, and
  // the absence ending 20160120 is late against the dated AVEND, giving DBFZ120.
  const Rec dbke_early = with(dbke, 4, "20160115").put(12, "20160131");
  CertificateContext both = with_lists(1, {{20160101, 20160120}});
  EXPECT_EQ(testkit::run_block(check_alg_dbke, dbke_early, both, kMessages).codes,
            Codes({"DBEN625", "DBFZ120"}));
  // The same lists against DBKU with AVEND 20160115 give the same two findings in the opposite
  // order, absences first.
  const Rec dbku_early = with(testkit::alg_dbku(), 4, "20160115");
  CertificateContext both_dseu = with_lists(1, {{20160101, 20160120}});
  EXPECT_EQ(testkit::run_block(check_alg_dbku, dbku_early, both_dseu, kMessages).codes,
            Codes({"DBFZ120", "DBEE625"}));
}

}  // namespace
}  // namespace tvr::alg

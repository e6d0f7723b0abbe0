// The ALG tax and social-insurance blocks DBSE, DBSV, DBSA and DBSB, called
// directly with the certificate's context: their lengths by processing date,
// identifiers, field rules by record kind, and the counts they hand back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "employer/alg/alg.h"
#include "employer/alg/alg_records.h"
#include "support/record_kit.h"

namespace tvr::alg {
namespace {

using testkit::Codes;
using testkit::Rec;
using testkit::alg_dbse;
using testkit::alg_dbsv;
using testkit::alg_dbsa;
using testkit::alg_dbsb;

using BlockCheck = int (*)(CheckState&, const char*, int, CertificateContext&) noexcept;

// A processing date within the from-2015 rules, and one before them.
constexpr int kFrom2015 = 20160215;
constexpr int kBefore2015 = 20141215;

// avbeg and dbne_answer have defaults; rows that need other values give them in order after codes.
struct InsuranceCase {
  const char* what;
  Rec block;
  int date;
  RecordKind kind;
  Codes codes;
  int avbeg = 20100101;
  int dbne_answer = 0;
};

// Each case gets a fresh context for the employer's kind, so counts written into it never carry
// over between cases. Only the codes are compared.
void expect_cases(BlockCheck check, const std::vector<InsuranceCase>& cases) {
  for (const InsuranceCase& c : cases) {
    SCOPED_TRACE(c.what);
    CertificateContext ctx{.sender_kind = kAgtba, .date = c.date, .kind = c.kind, .avbeg = c.avbeg,
                           .dbne_answer = c.dbne_answer};
    EXPECT_EQ(testkit::run_block(check, c.block, ctx, kMessages).codes, c.codes);
  }
}

// ---- DBSE --------------------------------------------------------------------------------

TEST(AlgDbse, LengthsByDateAndIdentifier) {
  // From 2015 the block needs 20 bytes, before 2015 only 19, so one byte less is refused in each
  // layout. The identifier case also puts a "9" at STEUERKLASSE, yet only DBSE001 results: a wrong
  // identifier is the only code.
  expect_cases(check_alg_dbse,
               {
                   {"valid from 2015", alg_dbse(), kFrom2015, kDsab, {}},
                   {"valid before 2015", alg_dbse(false), kBefore2015, kDsab, {}},
                   {"19 bytes from 2015", alg_dbse().resize(19), kFrom2015, kDsab, {"DBSE910"}},
                   {"18 bytes before 2015", alg_dbse(false).resize(18), kBefore2015, kDsab, {"DBSE910"}},
                   {"identifier", alg_dbse().put(0, "DBSX").put(4, "9"), kFrom2015, kDsab, {"DBSE001"}},
               });
}

TEST(AlgDbse, FieldRules) {
  // The pre-2015 layout is one byte shorter: KINDERFREIBETRAG has two digits ("07" is 0.7) and
  // AESTEDATBEG starts at 11 instead of 12. An unknown class with a factor gives only DBSE022, not
  // the class-4 rule's DBSE029. Before 2015 the factor is judged for DSAB only; DSEU's unreadable
  // factor passes.
  expect_cases(check_alg_dbse,
               {
                   {"STEUERKLASSE 7", alg_dbse().put(4, "7"), kFrom2015, kDsab, {"DBSE022"}},
                   // FAKTOR from 2015, for DSAB and DSEU: below 1.000, and only with class 4.
                   {"class 4 with factor 0.999", alg_dbse().put(4, "4").put(5, "0999"), kFrom2015, kDsab, {}},
                   {"class 4 with factor 1.000", alg_dbse().put(4, "4").put(5, "1000"), kFrom2015, kDseu,
                    {"DBSE027"}},
                   {"factor not numeric", alg_dbse().put(5, "0X00"), kFrom2015, kDseu, {"DBSE027"}},
                   {"class 3 with factor 0.500", alg_dbse().put(4, "3").put(5, "0500"), kFrom2015, kDsab,
                    {"DBSE029"}},
                   {"unknown class with a factor", alg_dbse().put(4, "X").put(5, "0500"), kFrom2015, kDsab,
                    {"DBSE022"}},
                   // Before 2015 for DSAB only, with codes of their own.
                   {"factor not numeric before 2015", alg_dbse(false).put(5, "0X00"), kBefore2015, kDsab,
                    {"DBSE025"}},
                   {"class 3 with a factor before 2015", alg_dbse(false).put(4, "3").put(5, "0500"), kBefore2015,
                    kDsab, {"DBSE028"}},
                   {"DSEU's factor before 2015", alg_dbse(false).put(4, "3").put(5, "0X00"), kBefore2015, kDseu,
                    {}},
                   // KINDERFREIBETRAG in halves.
                   {"allowance 1.5", alg_dbse().put(9, "015"), kFrom2015, kDsab, {}},
                   {"allowance 1.2", alg_dbse().put(9, "012"), kFrom2015, kDsab, {"DBSE032"}},
                   {"allowance not numeric", alg_dbse().put(9, "01X"), kFrom2015, kDsab, {"DBSE030"}},
                   {"allowance 0.7 before 2015", alg_dbse(false).put(9, "07"), kBefore2015, kDsab, {"DBSE032"}},
                   {"AESTEDATBEG", alg_dbse().put(12, "20150230"), kFrom2015, kDsab, {"DBSE041"}},
                   {"AESTEDATBEG before 2015", alg_dbse(false).put(11, "2014013X"), kBefore2015, kDsab,
                    {"DBSE041"}},
               });
}

// AESTEDATBEG of zeros is no error of the entry; the record counts such
// entries in the context.
TEST(AlgDbse, CountsEntriesWithoutBeginDate) {
  // One context is shared by all three runs, so the count adds up. The two runs of the zero-date
  // entry each count once, and the default entry does not count, giving 2. No run records an
  // error.
  CertificateContext ctx{.sender_kind = kAgtba, .date = kFrom2015, .kind = kDsab};
  const Rec zeros = alg_dbse().put(12, "00000000");
  EXPECT_EQ(testkit::run_block(check_alg_dbse, zeros, ctx, kMessages).count, 0);
  EXPECT_EQ(testkit::run_block(check_alg_dbse, zeros, ctx, kMessages).count, 0);
  EXPECT_EQ(testkit::run_block(check_alg_dbse, alg_dbse(), ctx, kMessages).count, 0);
  EXPECT_EQ(ctx.dbse_zero_dates, 2);
}

// ---- DBSV --------------------------------------------------------------------------------

TEST(AlgDbsv, Rules) {
  // A wrong identifier is again the only code, despite the "X" at PERSGR. In a DSNE, PERSGR 000
  // passes even with a contribution group of "XXXX".
  expect_cases(check_alg_dbsv,
               {
                   {"valid", alg_dbsv(), kBefore2015, kDsab, {}},
                   {"26 bytes", alg_dbsv().resize(26), kBefore2015, kDsab, {"DBSV910"}},
                   {"identifier", alg_dbsv().put(0, "DBSX").put(16, "X"), kBefore2015, kDsab, {"DBSV001"}},
                   {"BYGRBEG", alg_dbsv().put(8, "20141301"), kBefore2015, kDsab, {"DBSV065"}},
                   {"PERSGR not numeric", alg_dbsv().put(16, "10X"), kBefore2015, kDsab, {"DBSV204"}},
                   {"PERSGR unknown", alg_dbsv().put(16, "999"), kBefore2015, kDsab, {"DBSV204"}},
                   {"PERSGR 000 in a DSAB", alg_dbsv().put(16, "000"), kBefore2015, kDsab, {"DBSV300"}},
                   {"PERSGR 000 in a DSEU", alg_dbsv().put(16, "000"), kBefore2015, kDseu, {"DBSV300"}},
                   {"PERSGR 000 in a DSNE", alg_dbsv().put(16, "000").put(4, "XXXX"), kBefore2015, kDsne, {}},
                   {"BEITRAGSGRUPPE not numeric", alg_dbsv().put(4, "11X1"), kBefore2015, kDsab, {"DBSV051"}},
                   // Refused at AVBEG and for the person group: the code twice.
                   {"BEITRAGSGRUPPE refused twice", alg_dbsv().put(4, "7777"), kBefore2015, kDsab,
                    {"DBSV051", "DBSV051"}},
                   {"PERSGRBEG", alg_dbsv().put(19, "2014010X"), kBefore2015, kDsab, {"DBSV211"}},
               });
}

// Only the first entry has both begin dates at zero; each of the other two has only one, so the
// shared context counts 1.
TEST(AlgDbsv, CountsEntriesWithBothBeginDatesZero) {
  CertificateContext ctx{.sender_kind = kAgtba, .date = kBefore2015, .kind = kDsab, .avbeg = 20100101};
  testkit::run_block(check_alg_dbsv, alg_dbsv().put(8, "00000000").put(19, "00000000"), ctx, kMessages);
  testkit::run_block(check_alg_dbsv, alg_dbsv().put(8, "00000000"), ctx, kMessages);
  testkit::run_block(check_alg_dbsv, alg_dbsv().put(19, "00000000"), ctx, kMessages);
  EXPECT_EQ(ctx.dbsv_zero_dates, 1);
}

// ---- DBSA --------------------------------------------------------------------------------

TEST(AlgDbsa, Rules) {
  // PERSGRA 000 with KNAPPRV blank, the form a DSNE accepts and a DSAB refuses with DBSA020. In a
  // DSEU, the refused group gives DBSA010 twice and the default KNAPPRV "N" adds DBSA027. With
  // dbne_answer 1, health-insurance group 1 gives the DBNE code DBNE150, while group 0 passes.
  // KNAPPRV "J" needs its begin date directly after it at 12.
  const Rec dsne_entry = alg_dbsa().put(8, "000").put(11, " ");
  expect_cases(check_alg_dbsa,
               {
                   {"valid", alg_dbsa(), kFrom2015, kDsab, {}},
                   {"valid in a DSNE", dsne_entry, kFrom2015, kDsne, {}},
                   {"28 bytes", alg_dbsa().resize(28), kFrom2015, kDsab, {"DBSA910"}},
                   {"identifier", alg_dbsa().put(0, "DBSX").put(8, "X"), kFrom2015, kDsab, {"DBSA001"}},
                   {"PERSGRA not numeric", alg_dbsa().put(8, "1X1"), kFrom2015, kDsab, {"DBSA020"}},
                   {"PERSGRA 000 in a DSAB", alg_dbsa().put(8, "000"), kFrom2015, kDsab, {"DBSA020"}},
                   {"PERSGRA 101 in a DSNE", Rec(dsne_entry).put(8, "101"), kFrom2015, kDsne, {"DBSA022"}},
                   {"DSNE's group blank", Rec(dsne_entry).put(4, "    "), kFrom2015, kDsne, {"DBSA010"}},
                   {"DSNE's group invalid", Rec(dsne_entry).put(4, "7777"), kFrom2015, kDsne, {"DBSA010"}},
                   {"PERSGRA unknown", alg_dbsa().put(8, "999"), kFrom2015, kDsab, {"DBSA015"}},
                   {"group refused twice", alg_dbsa().put(4, "7777"), kFrom2015, kDseu, {"DBSA010", "DBSA010", "DBSA027"}},
                   // The DSNE whose DBNE has no regular pay: no health-insurance group 1.
                   {"DSNE group 1 without regular pay", dsne_entry, kFrom2015, kDsne, {"DBNE150"}, 20100101, 1},
                   {"DSNE group 0 without regular pay", Rec(dsne_entry).put(4, "0111"), kFrom2015, kDsne, {},
                    20100101, 1},
                   {"KNAPPRV blank in a DSAB", alg_dbsa().put(11, " "), kFrom2015, kDsab, {"DBSA025"}},
                   {"KNAPPRV N in a DSEU", alg_dbsa(), kFrom2015, kDseu, {"DBSA027"}},
                   {"KNAPPRVBEG", alg_dbsa().put(12, "2015023X"), kFrom2015, kDsab, {"DBSA030"}},
                   {"KNAPPRV J without its begin", alg_dbsa().put(11, "J"), kFrom2015, kDsab, {"DBSA035"}},
                   {"KNAPPRV J with its begin", alg_dbsa().put(11, "J20150101"), kFrom2015, kDsab, {}},
                   {"TTSC blank", alg_dbsa().put(20, "         "), kFrom2015, kDsab, {"DBSA040"}},
                   {"TTSC old form", alg_dbsa().put(20, "01111    "), kFrom2015, kDsab, {"DBSA040"}},
               });
}

// ---- DBSB --------------------------------------------------------------------------------

TEST(AlgDbsb, Rules) {
  // A wrong identifier is the only code. The default begin lies before AVBEG 20150102. PERSGR 000
  // is judged even after a group error, but an unknown PERSGR is no longer judged after one.
  expect_cases(check_alg_dbsb,
               {
                   {"valid", alg_dbsb(), kFrom2015, kDsab, {}},
                   {"18 bytes", alg_dbsb().resize(18), kFrom2015, kDsab, {"DBSB910"}},
                   {"identifier", alg_dbsb().put(0, "DBSX").put(16, "X"), kFrom2015, kDsab, {"DBSB001"}},
                   {"begin no date", alg_dbsb().put(4, "20150230"), kFrom2015, kDsab, {"DBSB015"}},
                   {"begin before AVBEG", alg_dbsb(), kFrom2015, kDsab, {"DBSB010"}, 20150102},
                   {"group not numeric", alg_dbsb().put(12, "11X1"), kFrom2015, kDsab, {"DBSB020"}},
                   {"group refused at its begin", alg_dbsb().put(12, "7777"), kFrom2015, kDsab, {"DBSB020"}},
                   // PERSGR 000 ends the check; after a group error nothing more.
                   {"PERSGR 000", alg_dbsb().put(16, "000"), kFrom2015, kDsab, {"DBSB025"}},
                   {"PERSGR 000 after a group error", alg_dbsb().put(12, "11X1").put(16, "000"), kFrom2015, kDsab,
                    {"DBSB020", "DBSB025"}},
                   {"PERSGR unknown after a group error", alg_dbsb().put(12, "11X1").put(16, "999"), kFrom2015,
                    kDsab, {"DBSB020"}},
                   {"PERSGR unknown", alg_dbsb().put(16, "999"), kFrom2015, kDsab, {"DBSB025"}},
               });
}

}  // namespace
}  // namespace tvr::alg

// DBLT called directly with ABGABEGRUND, cancellation, version and DBAL's
// DATUM-AB set by hand: the lengths (KENN-BG of versions 05 and 06 read as
// blanks under RecordFlags 1), the ABGABEGRUND rules from version 07 and
// what a cancellation spares, the rules of version 09 for a DATUM-AB in 2018
// or later, and the wording each version shows.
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

// The report's values DBLT reads; DATUM-AB in 2015 unless given.
DslwContext context(int version, int gd, int storno = 0, int datum_ab = 20151201) {
  DslwContext c;
  c.version = version;
  c.gd = gd;
  c.storno = storno;
  // DATUM-AB defaults to 20151201, before 2018, so the version 09 rules for a late DATUM-AB stay
  // off unless a test passes a date from 20180101. Tests pass -1 for an unreadable DATUM-AB, which
  // the agreement rows expect to switch those rules off as well. A nonzero storno marks the report
  // as a cancellation.
  c.datum_ab = datum_ab;
  return c;
}

// The context is taken by value, so a row's context never changes the caller's. The options stay
// default-constructed unless a test sets flags or the bytes remaining, which is how the length
// tests shorten a block without cutting its bytes.
Codes run(const Rec& block, DslwContext c, const BlockOptions& options = {}) {
  return run_dslw_block(eel::check_eel_dblt, block, c, options);
}

// A valid DBLT of the version for ABGABEGRUND 11 (eel_dblt), and from version
// 07 the same emptied for ABGABEGRUND 12 (VORER blank, MM-TARIFVERTRAG 3) and
// 22 (no employment dates, occupation or choices).
Rec dblt(int version) { return version <= 6 ? eel_dblt_v05() : eel_dblt(); }
// VORER (offset 51) is blanked and MM-TARIFVERTRAG (offset 133) is set to "3". This follows the
// ABGABEGRUND 12 rules, under which the GD 11 block breaks DBLT052_minus_ and DBLT152_minus_.
Rec dblt_gd12() { return with(eel_dblt(), 51, " ").put(133, "3"); }
Rec dblt_gd22() {
  // The 16 zeros at offset 4 clear BV-SEIT and BV-BIS together, since BV-BIS starts at offset 12.
  // Offset 20 holds BV-ALS's 30 characters and offset 192 the five choice marks.
  return with(dblt_gd12(), 4, "0000000000000000").put(20, std::string(30, ' ')).put(192, "     ");
}

using Row = DslwBlockRow;
// The DBLT check is bound here, so each row lists only a label, a block, a context and the codes
// it expects in order.
void expect_rows(const std::vector<Row>& rows) { expect_block_rows(eel::check_eel_dblt, rows); }

// The valid blocks pass; each length one byte short records the version's
// DBLT910. Versions 05 and 06 take 197 bytes under RecordFlags 1, KENN-BG
// then reading as blanks: refused for ABGABEGRUND 22 only.
TEST(EelDblt, LengthsAndInstitutionCode) {
  // Every version from 05 to 09 is run. dblt(v) gives versions 05 and 06 the older layout, and
  // each of them must pass unchanged with ABGABEGRUND 11.
  for (int v = 5; v <= 9; ++v) {
    SCOPED_TRACE(v);
    const Rec block = dblt(v);
    // Versions up to 06 word the length error plainly; from 07 the same error carries the
    // "_minus_" suffix.
    const char* short_code = v <= 6 ? "DBLT910" : "DBLT910_minus_";
    EXPECT_EQ(run(block, context(v, 11)), Codes());
    // With remaining one byte under the block's size, the check must see a short block even though
    // the bytes themselves are whole.
    EXPECT_EQ(run(block, context(v, 11), {.remaining = block.size() - 1}), Codes({short_code}));
    // RecordFlags 1 allows 197 bytes at least. With 196 the block is still one byte short, so the
    // same code is expected under the flag.
    EXPECT_EQ(run(block, context(v, 11), {.flags = TVR_FLAG_SHORT, .remaining = 196}), Codes({short_code}));
    // A changed byte at offset 3, inside the identifier, yields DBLT010 alone. None of the field
    // rules add codes after it.
    EXPECT_EQ(run(with(block, 3, "X"), context(v, 11)), Codes({"DBLT010"}));
  }
  // Only the first 197 bytes of a version 06 block are kept, so KENN-BG is missing. Under the flag
  // it reads as blanks: accepted with GD 11, refused as DBLT270 with GD 22. Without the flag the
  // block is simply short, giving DBLT910.
  const Rec shortened(dblt(6).at(0, 197));
  EXPECT_EQ(run(shortened, context(6, 11), {.flags = TVR_FLAG_SHORT}), Codes());
  EXPECT_EQ(run(shortened, context(6, 22), {.flags = TVR_FLAG_SHORT}), Codes({"DBLT270"}));
  EXPECT_EQ(run(shortened, context(6, 22)), Codes({"DBLT910"}));

  // KENN-BG: a correct check digit, zeros or blanks only without GD 22, six blanks behind.
  const Rec v05 = dblt(5);
  // KENN-BG sits at offset 197: nine characters, then six that must be blank. In "12039174X     X"
  // the letter and the non-blank tail each yield a DBLTv10, so that row expects the code twice. A
  // blank code with GD 22 yields DBLT270 instead.
  expect_rows({
      {"KENN-BG zeros", with(v05, 197, "000000000"), context(5, 22), {"DBLT270"}},
      {"KENN-BG zeros", with(v05, 197, "000000000"), context(6, 11), {}},
      {"KENN-BG check digit", with(v05, 197, "120391743"), context(5, 11), {"DBLTv10"}},
      {"KENN-BG letters and a tail", with(v05, 197, "12039174X     X"), context(6, 11), {"DBLTv10", "DBLTv10"}},
      {"KENN-BG blank and a tail", with(v05, 197, "              X"), context(6, 22), {"DBLT270", "DBLTv10"}},
  });
}

// The employment: BV-SEIT, BV-BIS and BV-ALS by ABGABEGRUND (BV-SEIT's rule
// for GD 22 worded as 23), AUSBVERH; a cancellation spares the ABGABEGRUND
// rules, not the form tests.
TEST(EelDblt, EmploymentAndCancellation) {
  // A cancellation drops only the ABGABEGRUND rules: the GD 22 block with a BV-SEIT date passes
  // when cancelled. Form errors such as AUSBVERH "X" still give DBLT040, and the last row shows
  // this.
  expect_rows({
      {"BV-SEIT a date, GD 22", with(dblt_gd22(), 4, "20100101"), context(7, 22), {"DBLT021_minus_"}},
      {"BV-SEIT a date, GD 23", with(dblt_gd22(), 4, "20100101"), context(7, 23), {}},
      {"BV-SEIT a date, GD 22 cancelled", with(dblt_gd22(), 4, "20100101"), context(7, 22, 1), {}},
      {"BV-SEIT zero", with(dblt(5), 4, "00000000"), context(5, 11), {"DBLT020"}},
      {"BV-SEIT zero, GD 12", with(dblt_gd12(), 4, "00000000"), context(8, 12), {"DBLT022_minus_"}},
      {"BV-SEIT zero, GD 51", with(dblt_gd12(), 4, "00000000"), context(8, 51), {}},
      {"BV-SEIT no date", with(dblt(9), 4, "20101301"), context(9, 11), {"DBLT020"}},
      {"BV-BIS no date", with(dblt(6), 12, "2010010X"), context(6, 11), {"DBLT030"}},
      {"BV-BIS a date, GD 22", with(dblt_gd22(), 12, "20150101"), context(9, 22), {"DBLT031_minus_"}},
      {"BV-ALS blank, GD 11", with(dblt(7), 20, std::string(30, ' ')), context(7, 11), {"DBLT035_minus_"}},
      {"BV-ALS blank, GD 11", with(dblt(8), 20, std::string(30, ' ')), context(8, 11), {}},
      {"BV-ALS blank, GD 12", with(dblt_gd12(), 20, std::string(30, ' ')), context(9, 12), {"DBLT035_dot_"}},
      {"BV-ALS blank before 07", with(dblt(6), 20, std::string(30, ' ')), context(6, 11), {}},
      {"BV-ALS, GD 22", with(dblt_gd22(), 20, "Lagerist"), context(8, 22), {"DBLT036_minus_"}},
      {"AUSBVERH X", with(dblt(5), 50, "X"), context(5, 11), {"DBLT040"}},
      // The block of GD 11 breaks eight rules of GD 22; a cancellation spares them all.
      {"GD 11 form, GD 22", dblt(7), context(7, 22),
       {"DBLT021_minus_", "DBLT036_minus_", "DBLT052_minus_", "DBLT152_minus_", "DBLT221_minus_", "DBLT231_minus_",
        "DBLT241_minus_", "DBLT251_minus_"}},
      {"GD 11 form, GD 22 cancelled, AUSBVERH X", with(dblt(7), 50, "X"), context(7, 22, 1), {"DBLT040"}},
  });
}

// VORER and the two periods of earlier illness ("99999999" an open period
// from version 06; the second period before the first).
TEST(EelDblt, EarlierIllness) {
  // The mark goes to VORER at offset 51, and the digits from offset 52 fill the periods. Each
  // period is an 8-digit start and an 8-digit end, so 16 digits set the first period and 32 set
  // both.
  const auto vorer = [](int version, const char* mark, const char* periods) {
    return with(dblt(version), 51, mark).put(52, periods);
  };
  // Thirty-two zeros clear both periods of earlier illness.
  const char* none = "00000000000000000000000000000000";
  // Order between the periods is not required. 20150201-20150210 followed by 20150101-20150110
  // passes. If the second period ends on 20150201, the first period's start, it overlaps and gives
  // DBLT094. Version 05 has no open period, so "99999999" gives DBLT060 and DBLT070 there but
  // passes in 06.
  expect_rows({
      {"J, both open", vorer(6, "J", "9999999999999999"), context(6, 11), {}},
      {"J, both open", vorer(5, "J", "9999999999999999"), context(5, 11), {"DBLT060", "DBLT070"}},
      {"J, first period", vorer(8, "J", "2015010120150110"), context(8, 11), {}},
      {"J, GD 12 before 07", vorer(5, "J", "2009010120090110"), context(5, 12), {"DBLT051"}},
      {"N, GD 12", vorer(7, "N", none), context(7, 12), {"DBLT052_minus_", "DBLT152_minus_"}},
      {"blank before 07", vorer(6, " ", none), context(6, 11), {"DBLT050"}},
      {"blank, GD 11", vorer(7, " ", none), context(7, 11), {"DBLT054_minus_"}},
      {"X", vorer(9, "X", none), context(9, 51), {"DBLT050_minus_"}},
      {"N with a start", vorer(7, "N", "2015010120150110"), context(7, 51), {"DBLT061"}},
      {"J without a start", vorer(7, "J", none), context(7, 51), {"DBLT062"}},
      {"blank with a start", vorer(7, " ", "2015010120150110"), context(7, 51), {"DBLT063_minus_"}},
      {"start no date", vorer(7, "J", "2015013220150110"), context(7, 51), {"DBLT060"}},
      {"end without start", vorer(7, "N", "0000000020150110"), context(7, 51), {"DBLT071"}},
      {"start without end", vorer(7, "J", "2015010100000000"), context(7, 51), {"DBLT072"}},
      {"end before start", vorer(7, "J", "2015011020150101"), context(7, 51), {"DBLT073"}},
      {"end no date", vorer(7, "J", "201501012015011X"), context(7, 51), {"DBLT070"}},
      {"second period before the first", vorer(7, "J", "20150201201502102015010120150110"), context(7, 51), {}},
      {"second period without a first", vorer(7, "N", "00000000000000002015010120150110"), context(7, 51),
       {"DBLT081", "DBLT094"}},
      {"second period overlapping the first", vorer(7, "J", "20150201201502102015010120150201"), context(7, 51),
       {"DBLT094"}},
      {"second start no date", vorer(7, "J", "20150201201502102015013200000000"), context(7, 51), {"DBLT080"}},
      {"second end without start", vorer(7, "J", "20150201201502100000000020150110"), context(7, 51), {"DBLT091"}},
      {"second start without end", vorer(7, "J", "20150201201502102015010100000000"), context(7, 51), {"DBLT092"}},
      {"second end before its start", vorer(7, "J", "20150201201502102015011020150101"), context(7, 51),
       {"DBLT093"}},
      {"second end no date", vorer(7, "J", "201502012015021020150110201501XX"), context(7, 51), {"DBLT090"}},
  });
}

// The assessment bases and the agreement: their forms, GD 11 and version 09
// with a DATUM-AB in 2018 or later ("late", on both sides of 20180101).
TEST(EelDblt, AgreementAndLateRules) {
  const Rec b = dblt(9);
  // Only version 09 with no cancellation is used here. in_2017 is the last day before the switch
  // and in_2018 the first day after it, so each late rule is checked on both sides of 20180101.
  const auto late = [](int gd, int datum_ab) { return context(9, gd, 0, datum_ab); };
  const int in_2017 = 20171231;
  const int in_2018 = 20180101;
  // The hourly base takes 8 digits from offset 92 and the hours 5 digits from offset 100. The rows
  // set one without the other to reach DBLT121 and DBLT122.
  const Rec hourly = with(b, 92, "00001500").put(100, "03850");
  // The agreement date sits at offset 105, the 20-character parties at 113, MM-TARIFVERTRAG "1" at
  // 133 and VERGUETGRUPPE from 134.
  const Rec agreement = with(b, 105, "20100101").put(113, "Metall Nord").put(133, "1").put(134, "E 5");
  // A monthly base of 00250000 gives DBLT103 only in version 09 with a DATUM-AB of 20180101. The
  // same block in version 08 with that date, or with an unreadable DATUM-AB of -1, passes.
  expect_rows({
      {"AE-BMZR-MONAT, 2017", with(b, 84, "00250000"), late(51, in_2017), {}},
      {"AE-BMZR-MONAT, 2018", with(b, 84, "00250000"), late(51, in_2018), {"DBLT103"}},
      {"AE-BMZR-MONAT, unreadable DATUM-AB", with(b, 84, "00250000"), late(51, -1), {}},
      {"AE-BMZR-MONAT, GD 11", with(b, 84, "00250000"), context(7, 11), {"DBLT101_minus_"}},
      {"AE-BMZR-MONAT, 2018 in 08", with(b, 84, "00250000"), context(8, 51, 0, in_2018), {}},
      {"AE-BMZR-MONAT letters", with(b, 84, "0025000X"), context(7, 11), {"DBLT100"}},
      {"hourly, 2017", hourly, late(51, in_2017), {}},
      {"hourly, 2018", hourly, late(51, in_2018), {"DBLT113", "DBLT125"}},
      {"hourly, GD 11", hourly, context(8, 11), {"DBLT111_minus_"}},
      {"hours without hourly base", with(b, 100, "03850"), context(8, 51), {"DBLT121"}},
      {"hourly base without hours", with(hourly, 100, "00000"), context(8, 51), {"DBLT122"}},
      {"hourly base letters", with(hourly, 92, "X0001500"), context(8, 51), {"DBLT110"}},
      {"hours letters", with(hourly, 100, "0385X"), context(8, 51), {"DBLT120"}},
      {"agreement, 2017", agreement, late(51, in_2017), {}},
      {"agreement, 2018", agreement, late(51, in_2018), {"DBLT133", "DBLT143", "DBLT154", "DBLT165"}},
      {"agreement, GD 11", agreement, context(7, 11), {"DBLT131_minus_", "DBLT151_minus_", "DBLT163_minus_"}},
      {"agreement, GD 11 cancelled", agreement, context(7, 11, 1), {}},
      {"agreement without parties", with(agreement, 113, std::string(20, ' ')), context(7, 51), {"DBLT141"}},
      {"agreement without parties", with(dblt(5), 105, "20100101"), context(5, 11), {"DBLT140"}},
      {"agreement date no date", with(agreement, 105, "20101301").put(113, std::string(20, ' ')),
       context(7, 51), {"DBLT130"}},
      {"MM-TARIFVERTRAG 0 before 07", with(dblt(6), 133, "0"), context(6, 11), {"DBLT150"}},
      {"MM-TARIFVERTRAG 5", with(b, 133, "5"), context(9, 51), {"DBLT150_minus_"}},
      {"MM-TARIFVERTRAG 0, GD 12, 2017", with(dblt_gd12(), 133, "0"), late(12, in_2017), {"DBLT152_minus_"}},
      {"MM-TARIFVERTRAG 0, GD 12, 2018", with(dblt_gd12(), 133, "0"), late(12, in_2018), {}},
      {"MM-TARIFVERTRAG 0, GD 12 cancelled", with(dblt_gd12(), 133, "0"), context(8, 12, 1), {}},
      {"VERGUETGRUPPE blank with 2", with(b, 133, "2"), context(9, 51), {"DBLT162"}},
      {"VERGUETGRUPPE with 4", with(b, 133, "4").put(134, "E5"), context(9, 51), {"DBLT161"}},
      {"VERGUETGRUPPE two marks", with(b, 134, "E.5/A"), context(9, 51), {"DBLT160"}},
      {"VERGUETGRUPPE a Latin-1 letter", with(b, 134, "\xC4" "5"), context(9, 51), {}},
  });
}

// The payments and the choices at the end of the block, by version and
// ABGABEGRUND.
TEST(EelDblt, PaymentsAndChoices) {
  const Rec b = dblt(9);
  // The five choice marks are single bytes from offset 192. The second is AE-GLEITZONE, so "NJ W "
  // asks for the low-wage band without the waiver. The block is moved into `with`, so the caller's
  // copy is not kept.
  const auto choices = [](Rec block, const char* marks) { return with(std::move(block), 192, marks); };
  // Version 09 words the second choice's rule with "_gt_" where versions 07 and 08 use "_minus_".
  // This is why the GD 11, 22 and 31 rows appear once per version.
  expect_rows({
      {"VWL-MONATLICH and EZ-TARIF, GD 11", with(b, 154, "0000400000010000"), context(9, 11),
       {"DBLT171_minus_", "DBLT181_minus_"}},
      {"VWL-MONATLICH and EZ-TARIF, 2018", with(b, 154, "0000400000010000"), context(9, 51, 0, 20180101),
       {"DBLT173", "DBLT183"}},
      {"VWL-MONATLICH letters", with(b, 154, "0000400X"), context(7, 51), {"DBLT170"}},
      {"EZ-TARIF letters", with(b, 162, "0000400X"), context(7, 51), {"DBLT180"}},
      {"VWL letters", with(b, 170, "00040X"), context(7, 51), {"DBLT190"}},
      {"BRUTTO-SB letters", with(b, 176, "0000400X"), context(7, 51), {"DBLT200"}},
      {"NETTO-SB letters", with(b, 176, "000040000000400X"), context(7, 51), {"DBLT210"}},
      {"NETTO-SB without BRUTTO-SB", with(b, 184, "00004000"), context(7, 51), {"DBLT211"}},
      {"NETTO-SB above BRUTTO-SB", with(dblt(5), 176, "0000400000004001"), context(5, 11), {"DBLT212"}},
      {"NETTO-SB above BRUTTO-SB", with(b, 176, "0000400000004001"), context(7, 51), {"DBLT212_minus_"}},
      // Blanks refused before version 07, other marks in every version.
      {"all blank", choices(dblt(5), "     "), context(5, 11), {"DBLT220", "DBLT230", "DBLT240", "DBLT250", "DBLT260"}},
      {"all X", choices(b, "XXXXX"), context(7, 51),
       {"DBLT220_minus_", "DBLT230_minus_", "DBLT240_minus_", "DBLT250_minus_", "DBLT260_minus_"}},
      {"all X", choices(dblt(6), "XXXXX"), context(6, 11), {"DBLT220", "DBLT230", "DBLT240", "DBLT250", "DBLT260"}},
      {"all blank, GD 11", choices(b, "     "), context(7, 11), {"DBLT222_minus_", "DBLT232_minus_", "DBLT252_minus_"}},
      {"all blank, GD 11", choices(b, "     "), context(9, 11), {"DBLT222_minus_", "DBLT232_gt_", "DBLT252_minus_"}},
      {"all blank, GD 31", choices(dblt_gd12(), "     "), context(8, 31),
       {"DBLT232_minus_", "DBLT252_minus_", "DBLT262_minus_"}},
      {"all blank, GD 31, 2018", choices(dblt_gd12(), "     "), context(9, 31, 0, 20180101),
       {"DBLT154", "DBLT252_minus_"}},
      {"all given, GD 22", choices(dblt_gd22(), "NNNWN"), context(8, 22),
       {"DBLT221_minus_", "DBLT231_minus_", "DBLT241_minus_", "DBLT251_minus_", "DBLT261_minus_"}},
      {"all given, GD 22", choices(dblt_gd22(), "NNNWN"), context(9, 22),
       {"DBLT221_minus_", "DBLT231_gt_", "DBLT241_minus_", "DBLT251_minus_", "DBLT261_minus_"}},
      {"all given, GD 31", choices(dblt_gd12(), "NNNWN"), context(8, 31), {"DBLT221_minus_"}},
      {"all given, GD 31", choices(dblt_gd12(), "NNNWN"), context(9, 31),
       {"DBLT221_minus_", "DBLT231_gt_", "DBLT241_minus_"}},
      {"AE-TARIFBEST, 2018", choices(b, "NNNWU"), context(9, 51, 0, 20180101), {"DBLT265"}},
      // The waiver of the low-wage band's reduction is asked for with AE-GLEITZONE "J".
      {"band J without waiver, GD 11", choices(b, "NJ W "), context(8, 11), {"DBLT242_minus_"}},
      {"band N without waiver, GD 11", choices(b, "NN W "), context(8, 11), {}},
      {"band J without waiver, GD 31", choices(dblt_gd12(), "NJ W "), context(8, 31),
       {"DBLT221_minus_", "DBLT242_minus_", "DBLT262_minus_"}},
      {"band J without waiver, GD 31", choices(dblt_gd12(), "NJ W "), context(9, 31),
       {"DBLT221_minus_", "DBLT231_gt_", "DBLT262_minus_"}},
  });
}

}  // namespace
}  // namespace tvr::testkit

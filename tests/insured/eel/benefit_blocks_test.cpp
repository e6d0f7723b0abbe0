// DBUN, DBHE and DBBE called directly, with the record's values (receiver,
// ABGABEGRUND, cancellation, processing date, DATUM-ERSTELLUNG), DBAE's
// settlement periods and DBZA's period starts set by hand: one-field changes
// over every version's layout with the wording each version shows, and the
// date switches on both sides.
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
using BlockCheck = DslwBlockCheck;

// The blocks' dates lie in December of the year before the processing date.
constexpr int kYear[] = {2010, 2013, 2014, 2015, 2015};  // versions 05 to 09
constexpr int kDate[] = {20110615, 20140615, 20150615, 20170615, 20190615};

// DBAE with settlement periods in October, September and August of `year`
// (`periods` of them, the others zero), ENTGART as given.
DslwEarningsContext periods_in(int year, int periods, int entgart = 2) {
  DslwEarningsContext e;
  e.present = 1;
  e.entgart = entgart;
  e.eaz_beginn1 = year * 10000 + 1001;
  e.eaz_ende1 = year * 10000 + 1031;
  e.eaz_beginn2 = periods >= 2 ? year * 10000 + 901 : 0;
  e.eaz_ende2 = periods >= 2 ? year * 10000 + 930 : 0;
  e.eaz_beginn3 = periods >= 3 ? year * 10000 + 801 : 0;
  e.eaz_ende3 = periods >= 3 ? year * 10000 + 831 : 0;
  return e;
}

// An employer's report of the version to 47110002, no cancellation, created
// on 1 June of the version's processing year (whatever the processing date); DBAE of version 05 with three periods,
// of the later versions with one; DBZA's starts unset.
DslwContext context(int version, int gd = 21, int date = 0) {
  DslwContext c;
  c.version = version;
  c.date = date ? date : kDate[version - 5];
  c.created = kDate[version - 5] / 10000 * 10000 + 601;
  c.sender_kind = 1;
  c.receiver = 47110002;
  c.gd = gd;
  c.storno = 0;
  c.earnings = periods_in(kYear[version - 5], version == 5 ? 3 : 1);
  return c;
}

Codes run(BlockCheck check, const Rec& block, DslwContext& c, const BlockOptions& options = {}) {
  return run_dslw_block(check, block, c, options);
}

using Row = DslwBlockRow;
constexpr auto expect_rows = expect_block_rows;

// The context with some values changed.
DslwContext receiver(DslwContext c, int number) {
  c.receiver = number;
  return c;
}
DslwContext cancelled(DslwContext c) {
  c.storno = 1;
  return c;
}

Rec dbun(int version) {
  return version <= 6 ? eel_dbun_v05(version, kYear[version - 5]) : eel_dbun(version, kYear[version - 5]);
}
Rec dbhe(int version) { return eel_dbhe(version == 6 ? 7 : version, kYear[version - 5]); }

// Each block at its length in every version (RecordFlags 1 allows no fewer
// bytes) and one byte short, with the version's wording; a wrong identifier
// ends the check.
TEST(EelBenefitBlocks, LengthsAndIdentifiers) {
  for (int v = 5; v <= 9; ++v) {
    expect_fixed_length(eel::check_eel_dbun, dbun(v), context(v), v <= 6 ? "DBUN910" : "DBUN910_minus_", "DBUN010");
    expect_fixed_length(eel::check_eel_dbhe, dbhe(v), context(v), "DBHE910", "DBHE010");
    expect_fixed_length(eel::check_eel_dbbe, eel_dbbe(kYear[v - 5]), context(v), "DBBE910", "DBBE010");
  }
}

// UNFALLAZ, U-TAG and IKUV, the fields every version has.
TEST(EelDbun, FileReferenceAccidentDayAndInsurer) {
  const Rec v05 = dbun(5), v06 = dbun(6), v07 = dbun(7), v08 = dbun(8), v09 = dbun(9);
  const std::string no_az(20, ' ');
  expect_rows(eel::check_eel_dbun, {
      // UNFALLAZ: needed by 22672327 from version 06, by 47056789 as well from 08.
      {"blank UNFALLAZ to 22672327", with(v05, 4, no_az), receiver(context(5), 22672327), {}},
      {"blank UNFALLAZ to 22672327", with(v06, 4, no_az), receiver(context(6), 22672327), {"DBUN011"}},
      {"blank UNFALLAZ to 22672327", with(v07, 4, no_az), receiver(context(7), 22672327), {"DBUN011"}},
      {"blank UNFALLAZ to 47056789", with(v07, 4, no_az), receiver(context(7), 47056789), {}},
      {"blank UNFALLAZ to 47056789", with(v08, 4, no_az), receiver(context(8), 47056789), {"DBUN011"}},
      {"blank UNFALLAZ to 47056789", with(v09, 4, no_az), receiver(context(9), 47056789), {"DBUN011"}},
      {"blank UNFALLAZ to another", with(v09, 4, no_az), context(9), {}},
      // U-TAG: a date or zero, not after DATUM-ERSTELLUNG (20190601).
      {"U-TAG no date", with(v09, 24, "20181332"), context(9), {"DBUN020"}},
      {"U-TAG zero", with(v09, 24, "00000000"), context(9), {}},
      {"U-TAG on the creation day", with(v09, 24, "20190601"), context(9), {}},
      {"U-TAG after creation", with(v09, 24, "20190602"), context(9), {"DBUN021"}},
      {"U-TAG after creation", with(v05, 24, "20110602"), context(5), {"DBUN021"}},
      // IKUV filled: a listed code valid on the processing date, six blanks.
      {"IKUV unlisted", with(v07, 32, "120391743"), context(7), {"DBUNv10"}},
      {"IKUV before its valid-from date", with(v06, 32, "120392732"), context(6, 21, 20121231), {"DBUNv10"}},
      {"IKUV on its valid-from date", with(v06, 32, "120392732"), context(6, 21, 20130101), {}},
      {"IKUV with a tail", with(v08, 41, "X"), context(8), {"DBUNv10"}},
      {"IKUV letters and a tail", with(v08, 32, "ABC      X     "), context(8), {"DBUNv10", "DBUNv10"}},
  });
}

// A blank IKUV: refused in version 05; from version 06 by receiver and
// ABGABEGRUND, with the switches at 20120701 and 20130101 and version 07's
// wording.
TEST(EelDbun, BlankInsurerCode) {
  const std::string blank(15, ' ');
  const auto row = [&](const char* what, int version, int gd, int date, int to, bool storno, Codes codes) {
    DslwContext c = receiver(context(version, gd, date), to);
    if (storno) c = cancelled(c);
    return Row{what, with(dbun(version), 32, blank), c, std::move(codes)};
  };
  expect_rows(eel::check_eel_dbun, {
      row("05", 5, 21, 0, 47110002, false, {"DBUNv10"}),
      // Version 06 before 20130101: 22672327 always, GD 21 and 22 from 20120701 even when cancelled.
      row("06, GD 23 to 22672327", 6, 23, 20120630, 22672327, false, {"DBUN030"}),
      row("06, GD 21 before July 2012", 6, 21, 20120630, 47110002, false, {}),
      row("06, GD 21 from July 2012", 6, 21, 20120701, 47110002, false, {"DBUN031"}),
      row("06, GD 21 cancelled in December 2012", 6, 21, 20121231, 47110002, true, {"DBUN031"}),
      row("06, GD 22 to 22672327 in December 2012", 6, 22, 20121231, 22672327, false, {"DBUN030", "DBUN031"}),
      // From 20130101: GD 23 to either accident receiver; GD 21 and 22 unless cancelled.
      row("06, GD 21 cancelled from 2013", 6, 21, 20130101, 47110002, true, {}),
      row("06, GD 22 from 2013", 6, 22, 20130101, 22672327, false, {"DBUN031"}),
      row("06, GD 23 to 47056789 from 2013", 6, 23, 20130101, 47056789, false, {"DBUN030_"}),
      row("06, GD 23 to another from 2013", 6, 23, 20130101, 47110002, false, {}),
      row("07, GD 21 cancelled", 7, 21, 0, 47110002, true, {}),
      row("07, GD 21", 7, 21, 0, 47110002, false, {"DBUN031_minus_"}),
      row("07, GD 23 to 22672327", 7, 23, 0, 22672327, false, {"DBUN030_minus_"}),
      row("09, GD 23 to 47056789", 9, 23, 0, 47056789, false, {"DBUN030_minus_"}),
      row("09, GD 51", 9, 51, 0, 22672327, false, {}),
  });
}

// Versions 05 and 06: the tax-free supplement periods against DBAE's
// settlement periods (October, September and August in version 05).
TEST(EelDbun, TaxFreePeriods) {
  const Rec v05 = dbun(5);
  // Version 06 with a first period (October) and its supplement.
  const Rec v06 = with(dbun(6), 47, "00012000").put(55, "2013100120131031").put(71, "00012000");
  DslwContext three_06 = context(6);
  three_06.earnings = periods_in(2013, 3);
  DslwContext no_dbae = context(6);
  no_dbae.earnings = DslwEarningsContext();
  expect_rows(eel::check_eel_dbun, {
      {"version 05 zero start, a date as end, no supplement",
       with(v05, 47, "00000000").put(55, "00000000").put(71, "00000000"), context(5), {"DBUN050", "DBUN061"}},
      {"version 05 zero end", with(v05, 63, "00000000"), context(5), {"DBUN060"}},
      {"version 06 zero end after a start", with(v06, 63, "00000000"), context(6), {}},
      {"version 06 all zero", dbun(6), context(6), {}},
      {"LSTFREI-ZUSCHL letters", with(v06, 47, "0001200X"), context(6), {"DBUN040"}},
      {"start other than DBAE's", with(v06, 55, "20131002"), context(6), {"DBUN051"}},
      {"start without DBAE", with(v06, 55, "20131002").put(63, "20131030"), no_dbae, {}},
      {"end other than DBAE's", with(v06, 63, "20131030"), context(6), {"DBUN062"}},
      {"start no date: supplement untested", with(v06, 55, "20131332").put(71, "00000000"), context(6),
       {"DBUN050"}},
      {"ZUSCHL-1 letters", with(v06, 71, "0001200X"), context(6), {"DBUN070"}},
      {"ZUSCHL-1 zero with a start", with(v06, 71, "00000000"), context(6), {"DBUN072", "DBUN073"}},
      {"ZUSCHL-1 other than LSTFREI-ZUSCHL", with(v06, 71, "00012001"), context(6), {"DBUN073"}},
      {"ZUSCHL-1 without a start", with(dbun(6), 71, "00000001"), context(6), {"DBUN071", "DBUN073"}},
      // The second period: any end behind a start, zero included, must be DBAE's.
      {"version 06 second start with a zero end",
       with(v06, 79, "20130901").put(95, "00008000"), three_06, {"DBUN092"}},
      {"version 05 second start zero", with(v05, 79, "00000000").put(95, "00000000"), context(5),
       {"DBUN080", "DBUN091"}},
      {"second start other than DBAE's", with(v05, 79, "20100902"), context(5), {"DBUN081"}},
      {"second end other than DBAE's", with(v05, 87, "20100929"), context(5), {"DBUN092"}},
      {"ZUSCHL-2 letters", with(v05, 95, "0000800X"), context(5), {"DBUN100"}},
      {"ZUSCHL-2 zero with a start", with(v05, 95, "00000000"), context(5), {"DBUN102"}},
      {"ZUSCHL-2 without a start", with(v06, 95, "00000001"), context(6), {"DBUN101"}},
      // The third period may be zero in both versions.
      {"third period", with(v05, 103, "2010080120100831").put(119, "00005000"), context(5), {}},
      {"third start without end and supplement", with(v05, 103, "20100801"), context(5), {"DBUN122", "DBUN132"}},
      {"third start other than DBAE's", with(v05, 103, "20100802").put(111, "20100831").put(119, "00000001"),
       context(5), {"DBUN111"}},
      {"third start no date", with(v05, 103, "2010080X"), context(5), {"DBUN110", "DBUN122"}},
      {"third end without start", with(v05, 111, "20100831"), context(5), {"DBUN121"}},
      {"third end no date", with(v05, 111, "20101331"), context(5), {"DBUN120", "DBUN121"}},
      {"ZUSCHL-3 without a start", with(v05, 119, "00000001"), context(5), {"DBUN131"}},
      {"ZUSCHL-3 letters", with(v05, 119, "ABCDEFGH"), context(5), {"DBUN130", "DBUN131"}},
  });
}

// Versions 07 to 09: the supplements of a second and third period need that
// period in DBAE (ENTGART 2 and 3) or, for ENTGART 1, in DBZA (version 07:
// DBAE); versions 08 and 09 refuse them for some ABGABEGRUNDs.
TEST(EelDbun, Supplements) {
  const auto ctx = [](int version, int entgart, int azbeginn_2, int gd = 21) {
    DslwContext c = context(version, gd);
    c.earnings.entgart = entgart;
    c.azbeginn_2 = azbeginn_2;
    c.azbeginn_3 = 0;
    return c;
  };
  DslwContext second_period = ctx(8, 2, -1, 23);
  second_period.earnings = periods_in(2015, 3);
  expect_rows(eel::check_eel_dbun, {
      {"ZUSCHL-1 letters", with(dbun(7), 47, "0000000X"), ctx(7, 2, 0), {"DBUN040_minus_"}},
      {"ZUSCHL-1 with GD 23 in 07", with(dbun(7), 47, "00000100"), ctx(7, 2, 0, 23), {}},
      {"ZUSCHL-1 with GD 41", with(dbun(8), 47, "00000100"), ctx(8, 2, 0, 41), {"DBUN042"}},
      {"ZUSCHL-2 letters", with(dbun(9), 55, "0000000X"), ctx(9, 2, 0), {"DBUN050_minus_"}},
      {"ZUSCHL-2 without DBAE's second period", with(dbun(9), 55, "00000100"), ctx(9, 2, 20150901),
       {"DBUN051_minus_"}},
      {"ZUSCHL-2, ENTGART 1, AZBEGINN-2 zero", with(dbun(8), 55, "00000100"), ctx(8, 1, 0), {"DBUN052_minus_"}},
      {"ZUSCHL-2, ENTGART 1, AZBEGINN-2 unreadable", with(dbun(8), 55, "00000100"), ctx(8, 1, -1), {}},
      {"ZUSCHL-2, ENTGART 1, AZBEGINN-2 a date", with(dbun(8), 55, "00000100"), ctx(8, 1, 20150901), {}},
      {"ZUSCHL-2 version 07, ENTGART 1, DBAE without the period", with(dbun(7), 55, "00000100"),
       ctx(7, 1, 20140901), {"DBUN052_minus_"}},
      {"ZUSCHL-2 with GD 23", with(dbun(8), 55, "00000100"), second_period, {"DBUN053"}},
      {"ZUSCHL-3 letters", with(dbun(8), 63, "X0000000"), ctx(8, 3, 0), {"DBUN060_minus_"}},
      {"ZUSCHL-3 without DBAE's third period", with(dbun(8), 63, "00000100"), ctx(8, 3, 0), {"DBUN061_minus_"}},
      {"ZUSCHL-3 ENTGART 1 without AZBEGINN-3", with(dbun(9), 63, "00000100"), ctx(9, 1, 0), {"DBUN062_minus_"}},
      {"ZUSCHL-3 with GD 42", with(dbun(9), 63, "00000100"), ctx(9, 0, 0, 42), {"DBUN063"}},
      {"EZUV letters in 07", with(dbun(7), 71, "0000000X"), ctx(7, 2, 0), {"DBUN070_minus_"}},
      {"FREISTZUSCHL letters", with(dbun(8), 71, "0000000X"), ctx(8, 2, 0), {"DBUN070_dot_"}},
      {"FREISTZUSCHL with GD 22", with(dbun(9), 71, "00000100"), ctx(9, 2, 0, 22), {"DBUN072_dot_"}},
      {"FREISTZUSCHL with GD 23", with(dbun(9), 71, "00000100"), ctx(9, 2, 0, 23), {}},
      {"EZUV letters", with(dbun(8), 79, "0000000X"), ctx(8, 2, 0), {"DBUN080_dot_"}},
      {"EZUV with GD 23", with(dbun(9), 79, "00000100"), ctx(9, 2, 0, 23), {"DBUN082"}},
  });
}

// EZUV 0 while DBAE names an employer's supplement (EZKV): refused before
// 20160701 only.
TEST(EelDbun, EmployerSupplementBeforeJuly2016) {
  for (const int date : {20160630, 20160701}) {
    SCOPED_TRACE(date);
    DslwContext c = context(8, 21, date);
    c.earnings.ezkv = 1;
    EXPECT_EQ(run(eel::check_eel_dbun, dbun(8), c), date < 20160701 ? Codes({"DBUN084"}) : Codes());
    c.earnings.ezkv = 0;
    EXPECT_EQ(run(eel::check_eel_dbun, dbun(8), c), Codes());
  }
}

// DBHE: the start of payment, the way of payment (06, 07) and the amounts
// with each version's codes; versions 08 and 09 ask for no gross amount with
// ABGABEGRUND 03.
TEST(EelDbhe, PaymentAndAmounts) {
  // Gross and net at their offsets: 12 in versions 05, 08, 09; 13 in 06, 07.
  const auto amounts = [](int version, const char* gross, const char* net) {
    const int at = version == 6 || version == 7 ? 13 : 12;
    return with(dbhe(version), at, gross).put(at + 8, net);
  };
  const char* letters = "ABCDEFGH";
  expect_rows(eel::check_eel_dbhe, {
      {"ZAHL-BEGINN zero", with(dbhe(5), 4, "00000000"), context(5), {"DBHE020"}},
      {"ZAHL-BEGINN no date", with(dbhe(9), 4, "20151232"), context(9), {"DBHE020"}},
      {"ZAHLUNGSWEISE 3", with(dbhe(6), 12, "3"), context(6), {"DBHE030_"}},
      {"ZAHLUNGSWEISE 2", with(dbhe(7), 12, "2"), context(7), {}},
      {"gross zero", amounts(5, "00000000", "00000001"), context(5), {"DBHE030", "DBHE041"}},
      {"net zero", amounts(5, "00000100", "00000000"), context(5), {"DBHE040"}},
      {"net above gross", amounts(5, "00000100", "00000101"), context(5), {"DBHE041"}},
      {"gross letters", amounts(7, letters, "00000101"), context(7), {"DBHE040_"}},
      {"net letters", amounts(6, "00000100", letters), context(6), {"DBHE050_"}},
      {"net above gross", amounts(6, "00000100", "00000101"), context(6), {"DBHE051_"}},
      {"gross letters, GD 71", amounts(8, letters, "00000101"), context(8, 71), {"DBHE040_", "DBHE051_"}},
      {"gross zero, GD 71", amounts(8, "00000000", "00000001"), context(8, 71), {"DBHE044", "DBHE051_"}},
      {"gross, GD 03", amounts(9, "00000100", "00000001"), context(9, 3), {"DBHE042"}},
      {"gross and net zero, GD 03", amounts(9, "00000000", "00000000"), context(9, 3), {"DBHE050_"}},
      {"gross zero, net, GD 03", amounts(9, "00000000", "00000100"), context(9, 3), {}},
      {"net above gross, GD 71", amounts(9, "00000100", "00000101"), context(9, 71), {"DBHE051_"}},
  });
}

// DBBE: version 05 asks for contributory earnings of 50.00 at least.
TEST(EelDbbe, ContributoryEarnings) {
  const Rec dbbe = eel_dbbe(2013);
  expect_rows(eel::check_eel_dbbe, {
      {"ZAHL-BEGINN zero", with(dbbe, 4, "00000000"), context(6), {"DBBE020"}},
      {"gross 49.99", with(dbbe, 12, "0000499900000000"), context(5), {"DBBE030"}},
      {"gross 49.99", with(dbbe, 12, "0000499900000000"), context(6), {}},
      {"gross 50.00", with(dbbe, 12, "0000500000000000"), context(5), {}},
      {"gross letters, net", with(dbbe, 12, "ABCDEFGH00000001"), context(9), {"DBBE030", "DBBE041"}},
      {"net letters", with(dbbe, 20, "0000000X"), context(7), {"DBBE040"}},
      {"net above gross", with(dbbe, 12, "0000500000005001"), context(8), {"DBBE041"}},
  });
}

}  // namespace
}  // namespace tvr::testkit

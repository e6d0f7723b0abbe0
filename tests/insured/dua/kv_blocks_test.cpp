// DBKV, DBBF and DBBM: whole reports through the export, then the rules of
// each block one by one, in their order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "insured/dua/block_cases.h"
#include "insured/dua/dsme_records.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// Runs each whole report through run_dsme with its kind and timestamp and expects no codes at all
// and a checked length equal to the record's size, so the walk over the blocks ends on the last
// byte with nothing left over as surplus.
TEST(DuaKvBlocks, ValidReportsPassWithTheirFullLength) {
  // what only labels the trace; kind and timestamp are handed to run_dsme as its second and third
  // arguments.
  struct Case {
    const char* what;
    Rec rec;
    int kind;
    const char* timestamp;
  };
  // The two version-02 records of GD 58 differ only in the date passed to dsme_gd58_v02, and per
  // their labels that date alone picks the short or the long DBKV; each timestamp is the same date
  // followed by 120000.
  const Case cases[] = {
      {"GD 58, version 04, long DBKV", dsme_gd58_v04(), 4, kDsmeDate},
      {"GD 58, version 02, short DBKV in 2013", dsme_gd58_v02(20130615), 3, "20130615120000"},
      {"GD 58, version 02, long DBKV in 2015", dsme_gd58_v02(20150615), 3, "20150615120000"},
      {"version 03 with DBBF of two entries", dsme_v03_with_dbbf(2), 4, kV03Date},
      {"version 04 with DBKS and DBBM", dsme_with_dbbm(), 4, kDsmeDate},
  };
  for (const Case& c : cases) {
    // Without the trace a failing expectation would not say which of the five records broke.
    SCOPED_TRACE(c.what);
    const CheckResult r = run_dsme(c.rec, c.kind, c.timestamp);
    EXPECT_EQ(r.codes, Codes());
    EXPECT_EQ(r.length, c.rec.size());
  }
}


// ---- the blocks one by one -------------------------------------------------------------

using dua::DsmeContext;
using Case = BlockCase;
// As used here each BlockCase holds a label, the block's bytes, a DsmeContext, the codes expected
// and, optionally, TVR_FLAG_SHORT, which lets a block shorter than its full length pass with the
// missing fields read as blanks.
constexpr auto expect_cases = expect_block_cases;

// A report of the version on the processing date (created that day), with a
// VSNR, changed by `change`.
template <typename F>
DsmeContext context(int version, int date, F change) {
  // vsnr_given is set before change runs, so a case may clear it again, as the long form's "no
  // VSNR" cases do to reach DSME248.
  DsmeContext c = report_context(version, date);
  c.vsnr_given = true;
  change(c);
  return c;
}
// The no-change overload, for cases that need only the version and the date.
DsmeContext context(int version, int date) {
  return context(version, date, [](DsmeContext&) {});
}

// Copies before writing, so one base record such as v serves every case of a list unchanged;
// offsets count from 0, so offset 41 is the byte the message text calls Stelle 42.
Rec with(const Rec& block, int offset, const char* text) { return Rec(block).put(offset, text); }
// Copies and resizes; each use here shortens a block, e.g. cut(short_2014, 81) drops the last byte
// of the 82-byte short form.
Rec cut(const Rec& block, int length) { return Rec(block).resize(length); }

// ---- DBKV ------------------------------------------------------------------------------

// The long form in December 2014 (a version-02 report): the short form's
// fields, the earnings of each branch at 0.
Rec dbkv_long_dec2014() { return cut(dbkv_for("02", 20141215), 150).put(73, "000000000000000000000000"); }

// The length picks the DBKV form: the short form has 82 bytes and with TVR_FLAG_SHORT passes down
// to 50, the long form has 150 and passes down to 97, and one byte below either floor gives
// DBKV910. The unflagged cuts here all give DBKV910, including 82 bytes in 2019, when the labels
// allow the long form alone.
TEST(DuaKvBlocks, DbkvFormAndLength) {
  const Rec short_2014 = dbkv_for("02", 20141115);
  const Rec long_2019 = dbkv_for("04", 20190615);
  expect_cases(dua::check_dua_dbkv,
               {
                   {"short form", short_2014, context(2, 20141115), {}},
                   {"short form cut", cut(short_2014, 81), context(2, 20141115), {"DBKV910"}},
                   // Cut to 50 bytes, the fields from RJEG on read as blanks.
                   {"short form of 50", cut(short_2014, 50), context(2, 20141115),
                    {"DBKV120", "DBKV130", "DBKV140", "DBKV150"}, TVR_FLAG_SHORT},
                   {"short form of 49", cut(short_2014, 49), context(2, 20141115), {"DBKV910"}, TVR_FLAG_SHORT},
                   // December 2014: more than 82 bytes select the long form.
                   {"100 bytes in December 2014", cut(dbkv_long_dec2014(), 100), context(2, 20141215), {"DBKV910"}},
                   {"long form in December 2014", dbkv_long_dec2014(), context(2, 20141215), {}},
                   // With 82 bytes the short form's reserve is read.
                   {"82 bytes in December 2014", with(dbkv_for("02", 20141215), 73, "X"), context(2, 20141215),
                    {"DBKV290"}},
                   {"long form only from 2015", cut(long_2019, 82), context(4, 20190615), {"DBKV910"}},
                   {"long form of 97", cut(long_2019, 97), context(4, 20190615), {}, TVR_FLAG_SHORT},
                   {"long form of 96", cut(long_2019, 96), context(4, 20190615), {"DBKV910"}, TVR_FLAG_SHORT},
                   // A wrong identifier ends the block check.
                   {"identifier", with(long_2019, 0, "DBKXX"), context(4, 20190615), {"DBKV001"}},
               });
  // The form and the cancellation mark are handed back.
  DsmeContext c = context(2, 20141215);
  // check_dua_dbkv writes what it read back into the context: the 150-byte block with mark J at
  // offset 4 sets dbkv_long_form and cancel to 1.
  run_block(dua::check_dua_dbkv, with(dbkv_long_dec2014(), 4, "J"), c, dua::kMessages);
  EXPECT_EQ(c.dbkv_long_form, 1);
  EXPECT_EQ(c.cancel, 1);
  // The same context is reused, so this run must overwrite both fields: the 82-byte short form
  // gives dbkv_long_form 0 and the invalid mark X gives cancel -1 instead of keeping the 1 from
  // before.
  run_block(dua::check_dua_dbkv, with(dbkv_for("02", 20141215), 4, "X"), c, dua::kMessages);
  EXPECT_EQ(c.dbkv_long_form, 0);
  EXPECT_EQ(c.cancel, -1);
}

// Version-04 long form, field by field, at offsets 4 mark, 5 KV-GRUND, 7 SV-TAGE, 9 ZRBG, 17 ZREN,
// 25 and 33 the two ENTGELT fields, 41 to 67 a reserve, 68 BYGR, 72 KENNZ-RECHTSKREIS, 73, 81 and
// 89 LFDKV, LFDRV and LFDAV, 149 the last reserve byte. Amounts are eight digits with two
// decimals, so 00650000 is 6500.00.
TEST(DuaKvBlocks, DbkvVersion04) {
  const Rec v = dbkv_for("04", 20190615);  // June 2019, 30 SV days, 3000.00 euro in each branch
  const DsmeContext c = context(4, 20190615);
  // Each case changes one field of v, or a second where the rule needs it, and states every code
  // the block must give. Worked ceiling: ZRBG 20190614 to the end of June is 17 days, 2571.25 over
  // 17 is 151.25 a day, and the 3000.00 in v exceeds it, so DBKV162.
  expect_cases(dua::check_dua_dbkv,
               {
                   {"valid", v, c, {}},
                   {"KENNZ-STORNO", with(v, 4, "X"), c, {"DBKV010"}},
                   {"KV-GRUND not numeric", with(v, 5, "0A"), c, {"DBKV020"}},
                   {"KV-GRUND 01", with(v, 5, "01"), c, {"DBKV020"}},
                   {"KV-GRUND 05", with(v, 5, "05"), c, {"DBKV022", "DBKV020"}},
                   {"SV-TAGE not numeric", with(v, 7, "3 "), c, {"DBKV030"}},
                   {"SV-TAGE 31", with(v, 7, "31"), c, {"DBKV032"}},
                   // SV-TAGE 0 with the earnings of a branch.
                   {"SV-TAGE 0", with(v, 7, "00"), c, {"DBKV036"}},
                   {"ZRBG not numeric", with(v, 9, "2019050A"), c, {"DBKV040"}},
                   {"ZRBG invalid", with(v, 9, "20190532"), c, {"DBKV042"}},
                   {"ZRBG before 2015", with(v, 9, "20141201"), c, {"DBKV044", "DBKV056"}},
                   {"ZREN not numeric", with(v, 17, "2019053A"), c, {"DBKV050"}},
                   {"ZREN invalid", with(v, 17, "20190631"), c, {"DBKV052"}},
                   {"ZREN before ZRBG", with(v, 17, "20190531"), c, {"DBKV054"}},
                   {"ZREN in the next month", with(v, 17, "20190701"), c, {"DBKV056"}},
                   {"LAUFENDES-ENTGELT not numeric", with(v, 25, "0000000A"), c, {"DBKV060"}},
                   {"LAUFENDES-ENTGELT given", with(v, 25, "00000001"), c, {"DBKV060"}},
                   {"EINMALIGES-ENTGELT", with(v, 33, "0000000A"), c, {"DBKV070"}},
                   {"the old fields", with(v, 67, "0"), c, {"DBKV080"}},
                   {"BYGR 0000", with(v, 68, "0000"), c, {"DBKV142"}},
                   {"BYGR refused", with(v, 68, "7111"), c, {"DBKV142"}},
                   {"KENNZ-RECHTSKREIS", with(v, 72, "X"), c, {"DBKV150"}},
                   {"LFDKV not numeric", with(v, 73, "0030000A"), c, {"DBKV160"}},
                   {"LFDKV over the ceiling", with(v, 73, "00500000"), c, {"DBKV162"}},
                   {"LFDRV not numeric", with(v, 81, "0030000A"), c, {"DBKV170"}},
                   {"LFDRV over the ceiling", with(v, 81, "00700000"), c, {"DBKV172"}},
                   {"LFDAV not numeric", with(v, 89, "0030000A"), c, {"DBKV180"}},
                   {"LFDAV over the ceiling", with(v, 89, "00700000"), c, {"DBKV182"}},
                   // The east's lower pension ceiling (2019: 6150.00 a month against 6700.00).
                   {"LFDRV 6500.00 in the west", with(v, 81, "00650000"), c, {}},
                   {"LFDRV 6500.00 in the east", with(v, 81, "00650000").put(72, "O"), c, {"DBKV172"}},
                   // 17 SV days from the 14th: 2571.25 of the KV ceiling.
                   {"LFDKV for 17 days", with(v, 9, "20190614"), c, {"DBKV162"}},
                   {"RESERVE", with(v, 149, "X"), c, {"DBKV290"}},
                   // The ceilings need a period in order: its own error stands alone.
                   {"ceiling, ZRBG invalid", with(v, 9, "20191301").put(73, "99999999"), c, {"DBKV042"}},
                   {"ceiling, ZREN before ZRBG", with(v, 17, "20190531").put(73, "99999999"), c, {"DBKV054"}},
               });
  // The old fields' place is a reserve here, told by its own text.
  DsmeContext ctx = c;
  // The text is compared in full, so its wording in kMessages cannot change without this line;
  // offset 41 is Stelle 42, the first byte the text names.
  EXPECT_EQ(run_block(dua::check_dua_dbkv, with(v, 41, "0"), ctx, dua::kMessages).texts,
            std::vector<std::string>({"DBKV080.RESERVE (Stellen 42-68) ungleich Leerzeichen"}));
}

// Version-02 short form, where the processing date switches rules: cases on either side pin
// December 2012 for EENW, SONDERREGELUNG-PV and the fields from 60 on, June 2013 for BYGR 0000,
// and May against June 2014 for PERSGR 102 and the ceiling. Beyond version 04's offsets it has 49
// KENNZGLE-SV, 50 EENW, 51 SONDERREGELUNG-PV, 52 RJEG, 60 BBGRU-ATG and the reserve at 73 to 81.
TEST(DuaKvBlocks, DbkvVersion02ShortForm) {
  const Rec v = dbkv_for("02", 20130615);  // June 2013: RJEG, BBGRU-ATG 0, BYGR 1111, "W"
  const DsmeContext c = context(2, 20130615);
  // The cancellation cases set both the mark J at offset 4 and cancel 1 in the context, the pair
  // check_dua_dbkv hands back itself; with them DBKV034, DBKV092 and DBKV102 are not raised.
  const DsmeContext cancellation = context(2, 20130615, [](DsmeContext& x) { x.cancel = 1; });
  const Rec v2012 = dbkv_for("02", 20121115);  // before December 2012: EENW "N", SONDERREGELUNG-PV "N"
  const DsmeContext c2012 = context(2, 20121115);
  const DsmeContext c2014 = context(2, 20140615);
  // Worked ceiling for June 2014: 5950.00 × 31 / 30 = 6148.33, so 6500.00 fails and 6000.00 passes
  // in the west, while the east's 5000.00 × 31 / 30 = 5166.67 makes 6000.00 fail.
  const Rec v2014 = dbkv_for("02", 20140615);
  // The February 2013 case shows a 2012 period read after January 2013 gets the same four codes a
  // 2011 period gets, plus DBKV102 for its EENW; a reversed period with high earnings reports only
  // DBKV054, not DBKV062.
  expect_cases(dua::check_dua_dbkv,
               {
                   {"valid", v, c, {}},
                   {"valid before December 2012", v2012, c2012, {}},
                   {"KV-GRUND 01", with(v, 5, "01"), c, {}},
                   {"KV-GRUND 03", with(v, 5, "03"), c, {"DBKV022"}},
                   // A period before 2013 has no RJEG, BBGRU-ATG, BYGR and legal area.
                   {"ZRBG before 2012", with(v, 9, "20111201").put(17, "20111231"), c,
                    {"DBKV044", "DBKV124", "DBKV132", "DBKV144", "DBKV152"}},
                   {"SV-TAGE 0 with earnings", with(v, 7, "00"), c, {"DBKV034"}},
                   {"SV-TAGE 0 with earnings, cancellation", with(v, 7, "00").put(4, "J"), cancellation, {}},
                   {"SV-TAGE 0 with earnings before June 2012", with(dbkv_for("02", 20120515), 7, "00"),
                    context(2, 20120515), {}},
                   {"BBGRU-KUG", with(v, 41, "0000000A"), c, {"DBKV080"}},
                   {"KENNZGLE-SV not a digit", with(v, 49, "A"), c, {"DBKV090"}},
                   {"KENNZGLE-SV 1", with(v, 49, "1").put(52, "00000001"), c, {}},
                   {"KENNZGLE-SV 1 with RJEG 0", with(v, 49, "1").put(52, "00000000"), c, {"DBKV122"}},
                   {"KENNZGLE-SV 1, PERSGR 102, June 2014", with(v2014, 49, "1").put(52, "00000001"),
                    context(2, 20140615, [](DsmeContext& x) { x.persgr = 102; }), {"DBKV094"}},
                   {"KENNZGLE-SV 1, PERSGR 102, May 2014", with(dbkv_for("02", 20140515), 49, "1").put(52, "00000001"),
                    context(2, 20140515, [](DsmeContext& x) { x.persgr = 102; }), {}},
                   {"KENNZGLE-SV 2", with(v, 49, "2"), c, {"DBKV092"}},
                   {"KENNZGLE-SV 2, cancellation", with(v, 49, "2").put(4, "J"), cancellation, {}},
                   {"KENNZGLE-SV 2, cancellation mark invalid", with(v, 49, "2").put(4, "X"), c, {"DBKV010"}},
                   {"KENNZGLE-SV 2 before December 2012", with(v2012, 49, "2"), c2012, {}},
                   {"KENNZGLE-SV 3 before December 2012", with(v2012, 49, "3"), c2012, {"DBKV092"}},
                   {"EENW before December 2012", with(v2012, 50, " "), c2012, {"DBKV100"}},
                   {"SONDERREGELUNG-PV before December 2012", with(v2012, 51, "X"), c2012, {"DBKV110"}},
                   {"EENW for a period of 2013", with(v, 50, "J"), c, {"DBKV102"}},
                   {"SONDERREGELUNG-PV for a period of 2013", with(v, 51, "N"), c, {"DBKV112"}},
                   {"EENW, cancellation", with(v, 50, "J").put(4, "J"), cancellation, {}},
                   // A period of 2012 checked in December 2012 and January 2013: no test.
                   {"EENW in December 2012", with(dbkv_for("02", 20121215), 50, "J"), context(2, 20121215), {}},
                   {"EENW for 2012 in February 2013", with(v, 9, "20121201").put(17, "20121231").put(50, "J"),
                    context(2, 20130215), {"DBKV102", "DBKV124", "DBKV132", "DBKV144", "DBKV152"}},
                   {"the new fields before December 2012", with(v2012, 60, "0"), c2012, {"DBKV290"}},
                   {"RJEG not numeric", with(v, 52, "0000000A"), c, {"DBKV120"}},
                   {"BBGRU-ATG not numeric", with(v, 60, "0000000A"), c, {"DBKV130"}},
                   {"BYGR not numeric", with(v, 68, "A111"), c, {"DBKV140"}},
                   {"BYGR refused", with(v, 68, "7111"), c, {"DBKV142"}},
                   {"BYGR 0000", with(v, 68, "0000"), c, {"DBKV142"}},
                   {"BYGR 0000 before June 2013", with(dbkv_for("02", 20130515), 68, "0000"), context(2, 20130515), {}},
                   {"KENNZ-RECHTSKREIS", with(v, 72, " "), c, {"DBKV150"}},
                   {"RESERVE", with(v, 81, "X"), c, {"DBKV290"}},
                   // The earnings against the pension ceiling from June 2014 (2014: 5950.00 a
                   // month in the west, 5000.00 in the east, each raised to 31 days).
                   {"LAUFENDES-ENTGELT over the ceiling", with(v2014, 25, "00650000"), c2014, {"DBKV062"}},
                   {"LAUFENDES-ENTGELT within the ceiling", with(v2014, 25, "00600000"), c2014, {}},
                   {"the same in the east", with(v2014, 25, "00600000").put(72, "O"), c2014, {"DBKV062"}},
                   {"the same in May 2014", with(dbkv_for("02", 20140515), 25, "00600000"), context(2, 20140515), {}},
                   {"the same, ZREN before ZRBG", with(v2014, 25, "00600000").put(17, "20140531"), c2014, {"DBKV054"}},
               });
}

// Version-02 long form created from 2015: the short form's fields at 25, 41, 49, 52 and 60 must
// stay as in v, each change raising its own code, the earnings move to LFDKV, LFDRV and LFDAV at
// 73, 81 and 89, and the reserve starts at 97.
TEST(DuaKvBlocks, DbkvVersion02LongForm) {
  const Rec v = dbkv_for("02", 20150615);  // June 2015: the old fields blank or 0, 3000.00 in each branch
  const DsmeContext c = context(2, 20150615);
  // A missing VSNR gives DSME248 from this block unless the record is a cancellation. In the last
  // two cases put at 80, 88 and 96 sets the final digit of LFDKV, LFDRV and LFDAV, so 0.01 in a
  // branch for a 2014 period raises DBKV164, 174 or 184.
  expect_cases(dua::check_dua_dbkv,
               {
                   {"valid", v, c, {}},
                   {"KV-GRUND 01", with(v, 5, "01"), c, {"DBKV024"}},
                   // A long form created from 2015 reports periods from 2015.
                   {"ZRBG in 2014", with(v, 9, "20141201").put(17, "20141231"), c,
                    {"DBKV046", "DBKV120", "DBKV130", "DBKV164", "DBKV174", "DBKV184"}},
                   {"no VSNR", v, context(2, 20150615, [](DsmeContext& x) { x.vsnr_given = false; }), {"DSME248"}},
                   {"no VSNR, cancellation", with(v, 4, "J"),
                    context(2, 20150615, [](DsmeContext& x) { x.vsnr_given = false; }), {}},
                   {"LAUFENDES-ENTGELT", with(v, 25, "00000001"), c, {"DBKV064"}},
                   {"BBGRU-KUG", with(v, 41, "00000001"), c, {"DBKV082"}},
                   {"KENNZGLE-SV 1", with(v, 49, "1"), c, {"DBKV096"}},
                   {"KENNZGLE-SV not a digit", with(v, 49, " "), c, {"DBKV090", "DBKV096"}},
                   {"RJEG", with(v, 52, "00000000"), c, {"DBKV126"}},
                   {"BBGRU-ATG", with(v, 60, "00000000"), c, {"DBKV134"}},
                   {"LFDKV not numeric", with(v, 73, "0000000A"), c, {"DBKV160"}},
                   {"LFDKV over the ceiling", with(v, 73, "00500000"), c, {"DBKV162"}},
                   {"LFDRV over the ceiling", with(v, 81, "00700000"), c, {"DBKV172"}},
                   {"LFDAV over the ceiling", with(v, 89, "00700000"), c, {"DBKV182"}},
                   {"SV-TAGE 0", with(v, 7, "00"), c, {"DBKV036"}},
                   {"RESERVE", with(v, 97, "X"), c, {"DBKV290"}},
                   // A period of 2014 in the long form of December 2014 has no earnings per branch.
                   {"LFDKV for 2014", with(dbkv_long_dec2014(), 9, "20141231").put(17, "20141231").put(25, "00000000").put(80, "1"),
                    context(2, 20141215), {"DBKV164"}},
                   {"LFDRV and LFDAV for 2014", with(dbkv_long_dec2014(), 88, "1").put(96, "1"),
                    context(2, 20141215), {"DBKV174", "DBKV184"}},
               });
}

// ---- DBBF ------------------------------------------------------------------------------

TEST(DuaKvBlocks, Dbbf) {
  // DBBF is a 20-byte head, the identifier, a one-digit count at 4 and a reserve from 5 to 19,
  // followed by count entries of 72 bytes, so dbbf(2) has 20 + 2 × 72 = 164 bytes; a count of 0 is
  // refused.
  const DsmeContext c = context(3, 20170615);
  const Rec v = dbbf(2);
  // A 92-byte block with count 2 and an X at 5 gives only DBBF910, so the reserve check is not
  // reached; with TVR_FLAG_SHORT a single byte past the head passes while the head alone still
  // fails.
  expect_cases(dua::check_dua_dbbf,
               {
                   {"valid", v, c, {}},
                   {"head alone", cut(v, 20), c, {"DBBF910"}},
                   {"head alone, shortened", cut(v, 20), c, {"DBBF910"}, TVR_FLAG_SHORT},
                   {"identifier", with(v, 0, "DBBX0"), c, {"DBBF001"}},
                   {"count 0", with(v, 4, "0"), c, {"DBBF010"}},
                   {"count not a digit", with(v, 4, "A").put(5, "X"), c, {"DBBF010", "DBBF020"}},
                   {"RESERVE", with(v, 19, "X"), c, {"DBBF020"}},
                   // The entries the count names must all be there; the check ends there.
                   {"an entry missing", cut(v, 20 + 72).put(5, "X"), c, {"DBBF910"}},
                   {"an entry missing, shortened", cut(v, 21), c, {}, TVR_FLAG_SHORT},
               });
  // The count is handed back as read, also when the entries are cut.
  for (const int length : {20 + 2 * 72, 20 + 72}) {
    // A fresh copy each round keeps one length's result from carrying into the next; dbbf_count is
    // 2 at 164 and at 92 bytes alike.
    DsmeContext ctx = c;
    run_block(dua::check_dua_dbbf, cut(v, length), ctx, dua::kMessages);
    EXPECT_EQ(ctx.dbbf_count, 2);
  }
  DsmeContext ctx = c;
  // The count of 0 comes back as 0 alongside DBBF010.
  run_block(dua::check_dua_dbbf, with(v, 4, "0"), ctx, dua::kMessages);
  EXPECT_EQ(ctx.dbbf_count, 0);
}

TEST(DuaKvBlocks, DbbfInTheWalk) {
  const Rec rec = dsme_v03_with_dbbf(2);
  // Subtracting the 164 bytes of the two-entry DBBF gives the offset it starts at, and cut(rec,
  // before_dbbf) keeps everything ahead of it.
  const int before_dbbf = rec.size() - (20 + 2 * 72);
  // Count 0: the walk adds the head alone and finds the entries as surplus.
  Rec zero = cut(rec, before_dbbf).append(dbbf(1).put(4, "0"));
  // The replaced DBBF has 92 bytes but its count reads 0, so the walk takes its 20-byte head, the
  // expected length is before_dbbf + 20, and the 72 bytes left give DSME910 after DBBF010.
  CheckResult r = run_dsme(zero, 4, kV03Date);
  EXPECT_EQ(r.codes, Codes({"DBBF010", "DSME910"}));
  EXPECT_EQ(r.length, before_dbbf + 20);
  // An entry cut off: the length argument still names the whole record.
  const Rec cut_entry = cut(rec, rec.size() - 72);
  // Dropping 72 bytes leaves one of the two entries; the expected length is still rec.size(), 72
  // more than the bytes handed in.
  r = run_dsme(cut_entry, 4, kV03Date);
  EXPECT_EQ(r.codes, Codes({"DBBF910"}));
  EXPECT_EQ(r.length, rec.size());
}

// ---- DBBM ------------------------------------------------------------------------------

TEST(DuaKvBlocks, Dbbm) {
  // A registration's former data (GD 10, PERSGR 101, with DBME, without DBKV).
  const Rec v = dbbm_for(dsme_fixed_v04_kv("10", "JJNJNNJNNN"), 20190615);
  // DBBM has 611 bytes: 4 mark, 5 AVSNR of 12 characters, 17 APERSGR, 20 AGD, 22 ASASC, 25
  // AKENNZGLE, 26 AZRBG, 34 AZREN, 42 AEG, 48 ABYGR, 61 AKENNZRK, 62 AKENNZMF, 63 and 71 the KV
  // dates, 79 to 110 four eight-digit amounts, 610 the last reserve byte. The contexts differ only
  // in me, gd, kv, persgr and the date.
  const DsmeContext c = context(4, 20190615, [](DsmeContext& x) { x.me = 1; });
  const DsmeContext gd30 = context(4, 20190615, [](DsmeContext& x) { x.me = 1; x.gd = 30; });
  const DsmeContext no_dbme = context(4, 20190615, [](DsmeContext& x) { x.gd = 30; });
  const DsmeContext with_dbkv = context(4, 20190615, [](DsmeContext& x) { x.me = 1; x.kv = 1; });
  const DsmeContext june2018 = context(4, 20180615, [](DsmeContext& x) { x.me = 1; });
  // With gd unset the labels call the report a registration, where AZREN and AEG 000000 fail; gd
  // 30 instead requires a valid AZREN. AZRBG-KV and AZREN-KV need 2015 or later and fail under c,
  // which lacks kv, even when valid; under TVR_FLAG_SHORT the block passes at 79 bytes, where
  // AEZEG starts, so all four amounts may be absent.
  expect_cases(dua::check_dua_dbbm,
               {
                   {"valid", v, c, {}},
                   {"one byte short", cut(v, 610), c, {"DBBM910"}},
                   {"79 bytes", cut(v, 79), c, {"DBBM910"}},
                   // Shortened to 79 bytes, the fields from AEZEG on read as blanks.
                   {"79 bytes, shortened", cut(v, 79), c, {}, TVR_FLAG_SHORT},
                   {"78 bytes, shortened", cut(v, 78), c, {"DBBM910"}, TVR_FLAG_SHORT},
                   {"identifier", with(v, 0, "DBBXX"), c, {"DBBM001"}},
                   {"KENNZ-STORNO", with(v, 4, "X"), c, {"DBBM010"}},
                   {"AVSNR", with(v, 5, kReportVsnr), c, {}},
                   {"AVSNR format", with(v, 5, "65150785M01X"), c, {"DBBM020"}},
                   {"AVSNR area", with(v, 5, "00150785M012"), c, {"DBBM022"}},
                   {"AVSNR birth date", with(v, 5, "65151385M012"), c, {"DBBM024"}},
                   {"AVSNR check digit", with(v, 5, "65150785M013"), c, {"DBBM026"}},
                   {"APERSGR not numeric", with(v, 17, "10A"), c, {"DBBM030"}},
                   {"APERSGR unknown", with(v, 17, "999"), c, {"DBBM030"}},
                   {"APERSGR 000", with(v, 17, "000"), c, {}},
                   {"AGD not numeric", with(v, 20, "1A"), c, {"DBBM040"}},
                   {"AGD unknown", with(v, 20, "98"), c, {"DBBM040"}},
                   {"AGD 00", with(v, 20, "00"), c, {}},
                   {"ASASC unknown", with(v, 22, "001"), c, {"DBBM050"}},
                   {"ASASC not numeric", with(v, 22, "1A "), c, {"DBBM050"}},
                   {"ASASC blank", with(v, 22, "   "), c, {}},
                   {"AKENNZGLE 3", with(v, 25, "3"), c, {"DBBM060"}},
                   {"AKENNZGLE blank", with(v, 25, " "), c, {}},
                   {"AKENNZGLE 1 for PERSGR 109", with(v, 25, "1"),
                    context(4, 20190615, [](DsmeContext& x) { x.me = 1; x.persgr = 109; }), {"DBBM062"}},
                   {"AZRBG not numeric", with(v, 26, "2019060A"), c, {"DBBM070"}},
                   {"AZRBG invalid", with(v, 26, "20190631"), c, {"DBBM070"}},
                   {"AZRBG before 1973", with(v, 26, "19721231"), c, {"DBBM072"}},
                   {"AZRBG without DBME", v, no_dbme, {"DBBM074"}},
                   {"AZRBG zeros without DBME", with(v, 26, "00000000"), no_dbme, {}},
                   {"AZREN in a registration", with(v, 34, "20190630"), c, {"DBBM080"}},
                   {"AZREN blank in a registration", with(v, 34, "        "), c, {"DBBM080"}},
                   {"AZREN", with(v, 34, "20190630"), gd30, {}},
                   {"AZREN blank", with(v, 34, "        "), gd30, {"DBBM082"}},
                   {"AZREN invalid", with(v, 34, "20190631"), gd30, {"DBBM082"}},
                   {"AZREN without DBME", with(v, 26, "00000000").put(34, "20190630"), no_dbme, {"DBBM084"}},
                   {"AEG not numeric", with(v, 42, "00000A"), gd30, {"DBBM090"}},
                   {"AEG in a registration", with(v, 42, "000000"), c, {"DBBM092"}},
                   {"AEG blank before July 2018", v, june2018, {"DBBM092"}},
                   {"AEG 0 before July 2018", with(v, 42, "000000"), june2018, {}},
                   {"AEG of PERSGR 110 before July 2018", with(v, 42, "000100"),
                    context(4, 20180615, [](DsmeContext& x) { x.me = 1; x.gd = 30; x.persgr = 110; }), {"DBBM092"}},
                   {"ABYGR", with(v, 48, "1111"), c, {}},
                   {"ABYGR refused", with(v, 48, "7111"), c, {"DBBM100"}},
                   // Before July 2018 the group must fit the report's PERSGR (101: RV 0-4).
                   {"ABYGR RV 5 before July 2018", with(v, 42, "000000").put(48, "1511"), june2018, {"DBBM100"}},
                   {"ABYGR RV 4 before July 2018", with(v, 42, "000000").put(48, "1411"), june2018, {}},
                   {"AKENNZRK", with(v, 61, "X"), c, {"DBBM120"}},
                   {"AKENNZMF", with(v, 62, "X"), c, {"DBBM130"}},
                   // The health-insurance dates: zeros are no date.
                   {"AZRBG-KV blank", with(v, 63, "        "), c, {"DBBM140"}},
                   {"AZRBG-KV invalid", with(v, 63, "20191301"), c, {"DBBM140"}},
                   {"AZRBG-KV before 2015", with(v, 63, "20141231"), with_dbkv, {"DBBM142"}},
                   {"AZRBG-KV without DBKV", with(v, 63, "20190501"), c, {"DBBM144"}},
                   {"AZRBG-KV with DBKV", with(v, 63, "20190501"), with_dbkv, {}},
                   {"AZREN-KV blank", with(v, 71, "        "), c, {"DBBM150"}},
                   {"AZREN-KV before 2015", with(v, 71, "20141231"), with_dbkv, {"DBBM152"}},
                   {"AZREN-KV without DBKV", with(v, 71, "20190531"), c, {"DBBM154"}},
                   {"AEZEG", with(v, 79, "0000000A"), c, {"DBBM160"}},
                   {"ALFDKV", with(v, 87, "0000000A"), c, {"DBBM170"}},
                   {"ALFDRV", with(v, 95, "0000000A"), c, {"DBBM180"}},
                   {"ALFDAV", with(v, 103, "0000000A"), c, {"DBBM190"}},
                   {"the amounts", with(v, 79, "00000100000001000000010000000100"), c, {}},
                   {"RESERVE", with(v, 610, "X"), c, {"DBBM200"}},
               });
}

TEST(DuaKvBlocks, DbbmInTheWalk) {
  // Removing 532 of DBBM's 611 bytes leaves 79, the shortest DBBM that passes with TVR_FLAG_SHORT
  // in Dbbm, so the same cut fails without the flag and passes with it.
  const Rec rec = dsme_with_dbbm();
  // Cut by 532 bytes: DBBM's own length error, the length argument names the whole record.
  const Rec cut_dbbm = cut(rec, rec.size() - 532);
  CheckResult r = run_dsme(cut_dbbm, 4, kDsmeDate);
  EXPECT_EQ(r.codes, Codes({"DBBM910"}));
  EXPECT_EQ(r.length, rec.size());
  // Both runs report the uncut length, so the flag changes only the codes, not the length the walk
  // gives back.
  r = run_dsme(cut_dbbm, 4, kDsmeDate, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, rec.size());
}

}  // namespace
}  // namespace tvr::testkit

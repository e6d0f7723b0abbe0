// The two period blocks of the DSAE report: DBAZ, a period counted for
// pension, and DBEZ, a period of wage-replacement benefits with its earnings
// and contribution share.
#include "core/dates.h"
#include "core/framing.h"
#include "core/numbers.h"
#include "core/text.h"
#include "insured/dua/dsae.h"
#include "insured/dua/dsme.h"
#include "insured/dua/dua.h"
#include "insured/dua/sv_days.h"

namespace tvr::dua {
namespace {

// Processing dates from which a rule is in force (the release dates of
// dua.h): kJun2011 DBAZ LEAT 46, the age of 17 for LEAT 44, and DBEZ LEAT 50
// up to 2013 instead of 2011; kJun2014 DBAZ LEAT 52 reported up to five months
// ahead; kJul2016 DBEZ LEAT 05; kDec2011 DBEZ LEAT 43 and 44 with the age
// limit 67 instead of 65.

// Periods that begin after this day need VSTR 0A or 0C (unless cancelled).
inline constexpr int kLastOldEraDay = 20041231;

// KENNZ-STORNO: 1 "J", 0 "N", -1 anything else (recording `invalid`).
int read_cancellation_mark(CheckState& st, FieldBytes field, int invalid, int* cancel) noexcept {
  *cancel = read_cancel_mark(field.ch());
  // A mark other than "J" or "N" leaves *cancel at -1. Later checks then treat it like a
  // cancellation: it is not 0, so the LEAT 44 and 54 age rules are skipped, and the DBAZ end check
  // takes its "ahead of the processing date" branch.
  if (*cancel < 0) TVR_RECORD(st, invalid);
  // The error count is returned so the caller's TVR_STOP_AT_NINE can end the block at the ninth
  // error.
  return st.count;
}

// A date field: `not_numeric` or `invalid`, else its date in *date (-1 when refused).
int read_period_date(CheckState& st, FieldBytes field, int not_numeric, int invalid, int* date) noexcept {
  *date = -1;
  // A refused date stays -1, so the callers' "> 0" guards skip every check that depends on it.
  if (!field.numeric()) {
    TVR_RECORD(st, not_numeric);
  } else {
    *date = parse_date(field, kDateYmd);
    if (*date < 0) TVR_RECORD(st, invalid);
  }
  return st.count;
}

// VSTR "0A" or "0C". Periods beginning after kLastOldEraDay need one of these unless they are
// cancelled.
bool general_vstr(const DsaeContext& c) noexcept {
  return c.vstr[0] == '0' && (c.vstr[1] == 'A' || c.vstr[1] == 'C');
}

// ---- DBAZ ----------------------------------------------------------------------------------

int check_dbaz_leat(CheckState& st, FieldBytes field, const DsaeContext& c, int* leat_out) noexcept {
  *leat_out = -1;
  // A non-numeric LEAT returns early with *leat_out at -1. The begin and end checks still run, but
  // -1 matches none of their LEAT rules.
  if (!field.numeric()) {
    TVR_RECORD(st, DBAZ020);
    return st.count;
  }
  const int leat = *leat_out = digits_to_int(field, 2);
  // LEAT 46 before the kJun2011 processing date is refused twice: by the general list and by the
  // kBatrv rule.
  const bool leat46_refused = leat == 46 && !from(c.date, kJun2011);
  // The accepted values are 40-46, 51, 52 and 54. For example, 53 lies inside 51-54 but is
  // excluded, and 47 lies outside both ranges.
  if (!(in(leat, 40, 46) || in(leat, 51, 54)) || leat == 53 || leat46_refused) TVR_RECORD(st, DBAZ022);
  const int kind = c.sender_kind;
  if (kind == kBatrv && (!in(leat, 40, 46) || leat46_refused)) TVR_RECORD(st, DBAZ026);
  // Before kJun2011, kKttrv has no rule of its own. From then on it is limited to 41 and 46.
  if (kind == kKttrv && from(c.date, kJun2011) && leat != 41 && leat != 46) TVR_RECORD(st, DBAZ027);
  if ((kind == kKvtwl || kind == kKvtrv) && !one_of(leat, 51, 52, 54)) TVR_RECORD(st, DBAZ028);
  // LEAT 52 needs a VSNR of the second half of the serial numbers.
  if (leat == 52 && is_numeric(c.vsnr + 9, 2) && digits_to_int(c.vsnr + 9, 2) < 50) TVR_RECORD(st, DBAZ024);
  return st.count;
}

// This is called only with a valid ZRBG. leat may be -1, and cancel may be -1.
int check_dbaz_begin(CheckState& st, const DsaeContext& c, int leat, int cancel, int zrbg) noexcept {
  const int birth = c.birth_date;  // 0 when unknown: never after a limit
  if (leat == 40 && zrbg < 19920101) TVR_RECORD(st, DBAZe10);
  if (leat == 42 && zrbg < 20030501) TVR_RECORD(st, DBAZ033);
  // For example, ZRBG 20050101 is after 20041231, so VSTR must be "0A" or "0C" unless the period
  // is cancelled.
  const bool new_era_vstr = zrbg > kLastOldEraDay && !general_vstr(c);
  if (leat == 44 && cancel == 0) {
    // A birth date after ZRBG minus 17 (or, before kJun2011, minus 16) years means the person is
    // younger than that at ZRBG. For example, ZRBG 20120301 gives limit 19950301, so birth
    // 19950302 records DBAZ034.
    const int limit = from(c.date, kJun2011) ? date_minus_17_years(zrbg) : date_minus_16_years(zrbg);
    if (birth > limit) TVR_RECORD(st, DBAZ034);
    if (new_era_vstr) TVR_RECORD(st, DBAZ038);
  } else {
    if (leat == 45 && zrbg < 20090101) TVR_RECORD(st, DBAZ031);
    if (leat == 43) {
      if (zrbg < 20001001) TVR_RECORD(st, DBAZ035);
      if (birth > date_minus_14_years(zrbg)) TVR_RECORD(st, DBAZ037);
    }
    if (leat == 42 && birth > date_minus_58_years(zrbg)) TVR_RECORD(st, DBAZ036);
    if (leat == 54 && cancel == 0) {
      if (birth > date_minus_17_years(zrbg)) TVR_RECORD(st, DBAZ039);
      if (new_era_vstr) TVR_RECORD(st, DBAZ038);
    }
  }
  // "<= 20110100" holds for every real date up to 20101231.
  if (from(c.date, kJun2011) && leat == 46 && zrbg <= 20110100) TVR_RECORD(st, DBAZ041);
  return st.count;
}

// ZREN: not before ZRBG; how far ahead of the processing date it may lie,
// for LEAT 54, a cancellation mark other than 0 or a ZREN after 1998; else
// within ZRBG's year.
int check_dbaz_end(CheckState& st, const DsaeContext& c, int leat, int cancel, int zrbg, int zren) noexcept {
  // The order test needs a valid ZRBG. A ZRBG of -1 skips it, and the later year test as well.
  if (zrbg > 0 && zren < zrbg) {
    TVR_RECORD(st, DBAZ044);
  } else if (leat == 54 || cancel != 0 || zren > 19990100) {
    // From kJun2014, LEAT 52 may end up to five months past the processing month. Every other case
    // in this branch may end up to three months past it.
    if (from(c.date, kJun2014) && leat == 52) {
      if (zren > month_end_plus_5_months(c.date)) TVR_RECORD(st, DBAZ050);
    } else if (zren > month_end_plus_3_months(c.date)) {
      TVR_RECORD(st, DBAZ048);
    }
  } else if (zrbg > 0 && year_of(zren) != year_of(zrbg)) {
    TVR_RECORD(st, DBAZ046);
  }
  return st.count;
}

// ---- DBEZ ----------------------------------------------------------------------------------

int check_dbez_leat(CheckState& st, FieldBytes field, const DsaeContext& c, int* leat_out) noexcept {
  *leat_out = -1;
  // A non-numeric LEAT shares DBEZ020 with an unlisted value.
  if (!field.numeric()) {
    TVR_RECORD(st, DBEZ020);
    return st.count;
  }
  const int leat = *leat_out = digits_to_int(field, 2);
  const bool listed = in(leat, 0, 4) || one_of(leat, 6, 7, 9, 12, 13) || in(leat, 21, 23) ||
                      in(leat, 25, 33) || in(leat, 40, 46) || leat == 50 ||
                      (leat == 5 && from(c.date, kJul2016));
  if (!listed) TVR_RECORD(st, DBEZ020);
  // The sender rules are added to the general list, so one value can record both DBEZ020 and a
  // sender code. Kinds not named here have no extra rule.
  switch (c.sender_kind) {
    case kKvtwl:
    case kKvtrv:
      if (!one_of(leat, 0, 1, 4, 7)) TVR_RECORD(st, DBEZ022);
      break;
    case kBatrv:
      if (!(in(leat, 21, 23) || leat == 25 || in(leat, 27, 33) || in(leat, 40, 46) || leat == 50))
        TVR_RECORD(st, DBEZ024);
      break;
    case kKttrv:
      if (leat != 43 && leat != 44) TVR_RECORD(st, DBEZ025);
      break;
    case kPvtrv:
      if (leat != 12 && leat != 13) TVR_RECORD(st, DBEZ021);
      break;
    case kSotbf:
      if (leat != 26) TVR_RECORD(st, DBEZ028);
      break;
    case kUetbf:
      if (!one_of(leat, 3, 6, 9)) TVR_RECORD(st, DBEZ029);
      break;
    case kBwtrv:
      // kBwtrv is restricted only from kJul2016, and then to 2 or 5.
      if (from(c.date, kJul2016) && leat != 2 && leat != 5) TVR_RECORD(st, DBEZ023);
      break;
    default:
      break;
  }
  return st.count;
}

// These are the values shared by the begin and end checks. abgabegrund stays 0 when its field is
// not numeric.
struct DbezPeriod {
  int leat;
  int abgabegrund;
  int cancel;
  int zrbg;  // -1 unless a valid date
  int zren;  // -1 unless a valid date
};

int check_dbez_begin(CheckState& st, const DsaeContext& c, const DbezPeriod& p) noexcept {
  const int leat = p.leat, zrbg = p.zrbg, birth = c.birth_date;
  // ABGABEGRUND 4 needs a begin from 2007 on. For example, 20061231 is <= 20070100 and records
  // DBEZ041.
  if (p.abgabegrund == 4 && zrbg <= 20070100) TVR_RECORD(st, DBEZ041);
  if ((leat == 27 || leat == 28) && zrbg <= 19960500) TVR_RECORD(st, DBEZ044);
  if (leat == 43 || leat == 44) {
    if (birth > date_minus_15_years(zrbg)) TVR_RECORD(st, DBEZ045);
    if (zrbg <= 20050100) TVR_RECORD(st, DBEZ047);
  }
  if (leat == 50) {
    if (zrbg <= 20030100) TVR_RECORD(st, DBEZ048);
    if (birth > date_minus_50_years(zrbg)) TVR_RECORD(st, DBEZ049);
  }
  // Unlike DBAZ, the VSTR rule here holds for every uncancelled LEAT.
  if (p.cancel == 0 && zrbg > kLastOldEraDay && !general_vstr(c)) TVR_RECORD(st, DBEZ043);
  if (leat == 46 && zrbg < 20090101) TVR_RECORD(st, DBEZ038);
  if (leat == 45 && zrbg < 20100301) TVR_RECORD(st, DBEZ039);
  if ((leat == 12 || leat == 13) && zrbg < 20150101) TVR_RECORD(st, DBEZ037);
  if ((in(leat, 30, 33) || leat == 42) && zrbg < 19980101) TVR_RECORD(st, DBEZ046);
  return st.count;
}

int check_dbez_end(CheckState& st, const DsaeContext& c, const DbezPeriod& p) noexcept {
  const int leat = p.leat, zrbg = p.zrbg, zren = p.zren;
  if (zrbg > 0) {
    if (zren < zrbg) TVR_RECORD(st, DBEZ054);
    // A DBEZ period must lie within one calendar year. A reversed period spanning years records
    // both DBEZ054 and DBEZ056.
    if (year_of(zren) != year_of(zrbg)) TVR_RECORD(st, DBEZ056);
  }
  if (zren > month_end_plus_1_month(c.date)) TVR_RECORD(st, DBEZ058);
  if (leat == 42) {
    if (zren > 20030331) TVR_RECORD(st, DBEZ060);
  } else if (leat == 23 || leat == 41) {
    if (zren > kLastOldEraDay) TVR_RECORD(st, DBEZ061);
  } else if (leat == 50) {
    if (zren > (from(c.date, kJun2011) ? 20131231 : 20111231)) TVR_RECORD(st, DBEZ062);
  }
  // LEAT 43 and 44 end at the age of 65, from 20111201 at 67; a person
  // without a known birth date is not measured.
  if ((leat == 43 || leat == 44) && c.birth_date > 0) {
    // A birth date before ZREN minus 67 (or 65) years means the person is older than the limit at
    // ZREN. For example, ZREN 20120630 under kDec2011 gives limit 19450630, so birth 19450101
    // records DBEZ064.
    const int limit = from(c.date, kDec2011) ? date_minus_67_years(zren) : date_minus_65_years(zren);
    if (c.birth_date < limit) TVR_RECORD(st, DBEZ064);
  }
  return st.count;
}

}  // namespace

int check_dua_dbaz(CheckState& st, const char* block, int remaining, const DsaeContext& c) noexcept {
  // DBAZ has one fixed length, both full and minimum. A length failure ends the block before its
  // fields are read.
  if (!check_block_length(st, remaining, kDbazLength, kDbazLength, DBAZ910)) return st.count;
  const PaddedView<kDbazLength> b(block, remaining);
  // A wrong identifier is recorded, but the field checks go on.
  if (!b.field(kDbaz.kennung).equals("DBAZ")) TVR_RECORD(st, DBAZ001);
  // The -1 defaults keep the begin and end checks from running on fields that were never read.
  int cancel = 0, leat = -1, zrbg = -1, zren = -1;
  TVR_STOP_AT_NINE(read_cancellation_mark(st, b.field(kDbaz.kennz_storno), DBAZ010, &cancel));
  TVR_STOP_AT_NINE(check_dbaz_leat(st, b.field(kDbaz.leat), c, &leat));
  TVR_STOP_AT_NINE(read_period_date(st, b.field(kDbaz.zeitraum_beginn), DBAZ030, DBAZ032, &zrbg));
  if (zrbg > 0) TVR_STOP_AT_NINE(check_dbaz_begin(st, c, leat, cancel, zrbg));
  TVR_STOP_AT_NINE(read_period_date(st, b.field(kDbaz.zeitraum_ende), DBAZ040, DBAZ042, &zren));
  // zrbg may be -1 here, and check_dbaz_end guards its ZRBG tests.
  if (zren > 0) TVR_STOP_AT_NINE(check_dbaz_end(st, c, leat, cancel, zrbg, zren));
  return st.count;
}

int check_dua_dbez(CheckState& st, const char* block, int remaining, const DsaeContext& c) noexcept {
  // DBEZ accepts blocks shortened down to kDbezMinimum.
  if (!check_block_length(st, remaining, kDbezLength, kDbezMinimum, DBEZ910)) return st.count;
  const PaddedView<kDbezLength> b(block, remaining);  // a shortened block reads its tail as blanks
  if (!b.field(kDbez.kennung).equals("DBEZ")) TVR_RECORD(st, DBEZ001);
  DbezPeriod p{-1, 0, 0, -1, -1};
  TVR_STOP_AT_NINE(read_cancellation_mark(st, b.field(kDbez.kennz_storno), DBEZ010, &p.cancel));
  TVR_STOP_AT_NINE(check_dbez_leat(st, b.field(kDbez.leat), c, &p.leat));
  const int leat = p.leat;

  const FieldBytes grund = b.field(kDbez.abgabegrund);
  if (!grund.numeric()) {
    TVR_RECORD(st, DBEZ030);
  } else {
    p.abgabegrund = digits_to_int(grund, 2);
    // Only ABGABEGRUND 2, 3 and 4 are accepted.
    if (!in(p.abgabegrund, 2, 4)) TVR_RECORD(st, DBEZ032);
  }

  TVR_STOP_AT_NINE(read_period_date(st, b.field(kDbez.zeitraum_beginn), DBEZ040, DBEZ042, &p.zrbg));
  if (p.zrbg > 0) TVR_STOP_AT_NINE(check_dbez_begin(st, c, p));
  TVR_STOP_AT_NINE(read_period_date(st, b.field(kDbez.zeitraum_ende), DBEZ050, DBEZ052, &p.zren));
  if (p.zren > 0) TVR_STOP_AT_NINE(check_dbez_end(st, c, p));

  // WAEHRUNGS-KENNZ: the euro from 2002, the mark before.
  const char currency = b.field(kDbez.waehrungs_kennz).ch();
  // "E" needs a begin from 2002 and "D" a begin before 2002. For example, 20020100 lets any 2002
  // date through for "E" and refuses it for "D". A blank passes here and is judged against the
  // amounts below.
  if (currency == 'E') {
    if (p.zrbg > 0 && p.zrbg < 20020101) TVR_RECORD(st, DBEZ084);
  } else if (currency == 'D') {
    if (p.zrbg > 20020100) TVR_RECORD(st, DBEZ086);
  } else if (currency != ' ') {
    TVR_RECORD(st, DBEZ082);
  }

  // ENTGELT in whole currency units.
  const FieldBytes entgelt_field = b.field(kDbez.entgelt);
  int entgelt = -1;
  // A non-numeric amount keeps entgelt at -1, which skips the ceiling test.
  if (!entgelt_field.numeric()) {
    TVR_RECORD(st, DBEZ090);
  } else {
    entgelt = digits_to_int(entgelt_field, entgelt_field.width);
    // Only the first matching rule applies. For example, LEAT 43 with 500 and a blank currency
    // records only DBEZ095, not the cap.
    if (entgelt > 0 && currency == ' ') {
      TVR_RECORD(st, DBEZ095);
    } else if (entgelt == 0 && leat != 43 && leat != 44) {
      TVR_RECORD(st, DBEZ094);
    } else if ((leat == 43 || leat == 44) && p.zrbg > 0) {
      // The LEAT 43 and 44 caps are 400 for a begin up to 20061230 and 205 for a begin from
      // 20070101.
      if (p.zrbg <= 20061230 && entgelt > 400) TVR_RECORD(st, DBEZ097);
      if (p.zrbg >= 20070101 && entgelt > 205) TVR_RECORD(st, DBEZ098);
    }
  }

  const FieldBytes anteil_field = b.field(kDbez.beitragsanteil);
  int anteil = -1;
  if (!anteil_field.numeric()) {
    TVR_RECORD(st, DBEZ100);
  } else {
    anteil = digits_to_int(anteil_field, anteil_field.width);
    // These LEATs carry no contribution share, so their BEITRAGSANTEIL must be 0.
    const bool no_share =
        one_of(leat, 2, 3, 6, 9) || in(leat, 21, 23) || in(leat, 25, 33) || in(leat, 40, 44) || leat == 50;
    if (anteil != 0 && no_share) TVR_RECORD(st, DBEZ102);
    if (anteil != 0 && currency == ' ') TVR_RECORD(st, DBEZ106);
  }

  // RECHTSKREIS must be "W" or "O". The rules below apply only to those two.
  const char area = b.field(kDbez.kennz_rechtskreis).ch();
  if (area != 'W' && area != 'O') {
    TVR_RECORD(st, DBEZ160);
  } else {
    if ((leat == 25 || leat == 26) && area != 'O') TVR_RECORD(st, DBEZ164);
    // "O" is refused for a period beginning before 19900701.
    if (area == 'O' && p.zrbg > 0 && p.zrbg < 19900701) TVR_RECORD(st, DBEZe90);
    if (one_of(leat, 23, 43, 44) && area != 'W') TVR_RECORD(st, DBEZ166);
  }
  // The ceilings of the period's SV days, for a period within one year.
  if (p.zrbg > 0 && p.zren >= p.zrbg && year_of(p.zren) == year_of(p.zrbg)) {
    // The guard keeps the period in order and within one year, as count_sv_days needs. For
    // example, 20150115 to 20150331 gives 17 + 30 + 30 = 77 days.
    const int days = count_sv_days(p.zrbg, p.zren, 0);
    const int year = year_of(p.zren);
    const int east = area == 'O' ? 1 : 0;
    const int euro = currency == 'E' ? 1 : 0;
    // The amount is given in whole currency units and is multiplied by 100 before the ceiling
    // test.
    if (entgelt >= 0 && exceeds_rv_ceiling(entgelt * 100, days, year, east, euro, 0, c.bbnr_vu, c.date))
      TVR_RECORD(st, DBEZ096);
    // The share is passed to its own test unscaled.
    if (anteil >= 0 && exceeds_contribution_share(anteil, days, year, east, euro)) TVR_RECORD(st, DBEZ104);
  }

  const char reintegration = b.field(kDbez.kennz_wiedereingliederung).ch();
  // A blank mark is refused as well; only "J" or "N" pass.
  if (reintegration != 'J' && reintegration != 'N') TVR_RECORD(st, DBEZ180);
  return st.count;
}

}  // namespace tvr::dua

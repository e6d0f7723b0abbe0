// DBME, the reporting facts of a DSME: the period, the earnings, the
// contribution group, the occupation key and the legal area.
//
// The block is checked field by field in its layout's order; a rule that
// compares two fields stands at the later one. What the block hands back to
// the DSME walk: the cancellation mark, ZEITRAUM-BEGINN (-1 when not a valid
// date), ZEITRAUM-ENDE and the ALV digit of the BEITRAGSGRUPPE.
#include "insured/dua/dbme.h"

#include <array>
#include <cstdint>

#include "core/dates.h"
#include "core/framing.h"
#include "core/keys.h"
#include "core/numbers.h"
#include "core/record_view.h"
#include "core/tables/code_bitmap.h"
#include "core/word_fields.h"
#include "insured/dua/dsme.h"
#include "insured/dua/dsme_parts.h"
#include "insured/dua/dua.h"
#include "insured/dua/messages.h"
#include "insured/dua/sv_days.h"

namespace tvr::dua {
namespace {

// The health insurers that collect the contributions of marginal employment.
bool is_minijob_office(int bbnr_kk, bool test_mode) noexcept {
  // The test office counts as a collecting office only when the caller set the test flag, so
  // outside test mode it is treated like any other insurer.
  return bbnr_kk == kMinersKk || bbnr_kk == kMinersDataOffice || (test_mode && bbnr_kk == kTestMinijobOffice);
}

// What the block's fields read as, for the rules of later fields.
struct DbmeValues {
  // The five numeric fields as read_dbme_digits returned them; each is negative when its bytes are
  // not all digits, and the checks test for that before using a value.
  DbmeDigits digits;
  char kennzgle = ' ';  // after reading "N"/"J" as '0' where the rule says so
  // False only when KENNZGLE is none of blank, N, J, 0, 1 or 2; the raw mark is then kept in
  // kennzgle.
  bool kennzgle_valid = true;
  // Stays -1 unless the digits form a valid date, and check_zrbg copies it to the context either
  // way; the later rules test zrbg > 0 or compare against it.
  int zrbg = -1;
  // 0 means no end was given or the field was not numeric; a negative value means digits that are
  // not a date.
  int zren = 0;
  char waehrung = ' ';  // an invalid mark reads as blank
  int amount = -1;      // ENTGELT in cents, -1 when not numeric
  // The single digits of BEITRAGSGRUPPE, set only once all four are digits, so a non-numeric group
  // leaves all four at 0.
  int kv = 0, rv = 0, alv = 0, pv = 0;
  int bygr = 0;  // the four digits as a number (0 when not numeric)
  // Stays blank unless the mark is W or O; check_ceilings reads it as the east flag.
  char rechtskreis = ' ';
};

// Reads the mark after the N/J conversion, so an N or J turned into '0' never counts here.
bool kennzgle_1_or_2(const DbmeValues& v) noexcept { return v.kennzgle == '1' || v.kennzgle == '2'; }

// ---- KENNZ-STORNO, the sender, the reason and the nationality --------------------------------

int check_storno_and_head(CheckState& st, const PaddedView<kDbmeLongLength>& b, DsmeContext& c) noexcept {
  // The cancellation mark goes into the context before any rule, because every later check reads
  // c.cancel: 0 is taken as a report, and a negative value means an unreadable mark (DBME010).
  const char storno = b.field(kDbme.storno).ch();
  c.cancel = read_cancel_mark(storno);
  if (c.cancel < 0) {
    TVR_RECORD(st, DBME010);
  } else if (c.cancel == 0 && c.uv == 1 && c.persgr == 111) {
    TVR_RECORD(st, DSME317);
  }

  // The sender of the file's header and of the record must be one.
  if ((c.sender_kind == kAgdeu || c.sender_kind == kKvtwl) && c.summary) {
    // Only the eight digits of the header's sender number are read; a value of 0 or less is not
    // compared, and only reports (cancel 0) must match the record's sender.
    const int header_sender = digits_to_int(c.summary + kSummary.absendernummer.offset, 8);
    if (header_sender > 0 && c.cancel == 0 && header_sender != c.sender) TVR_RECORD(st, DSMEv15);
  }

  if (c.cancel == 0) {
    // Both pairings hold in one direction only: PERSGR 202 needs GD 40, and GD 59 needs PERSGR
    // 205, but GD 40 and PERSGR 205 stay free.
    if (c.persgr == 202 && c.gd != 40) TVR_RECORD(st, DBME012);
    if (c.gd == 59 && c.persgr != 205) TVR_RECORD(st, DBME013);
  }

  // A registration may not name a state that no longer exists.
  if (in(c.gd, 10, 13) && c.cancel == 0 && c.sasc >= 0 && former_state_key(c.sasc, c.date))
    TVR_RECORD(st, DBME018);
  // Each check returns the running error count, which the caller hands to TVR_STOP_AT_NINE.
  return st.count;
}

// ---- KENNZGLE ------------------------------------------------------------------------------------

int check_kennzgle(CheckState& st, const PaddedView<kDbmeLongLength>& b, const DsmeContext& c,
                   DbmeValues& v) noexcept {
  char gle = b.field(kDbme.kennzgle).ch();
  // Any other byte records DBME020 and ends the KENNZGLE checks at once, so none of the group
  // rules below run on an unknown mark.
  if (!(gle == ' ' || gle == 'N' || gle == 'J' || gle == '0' || gle == '1' || gle == '2')) {
    v.kennzgle = gle;
    v.kennzgle_valid = false;
    TVR_RECORD(st, DBME020);
    return st.count;
  }
  // A blank mark is accepted only for GD 10 to 13 or on a cancellation (cancel 1).
  if (gle == ' ' && !in(c.gd, 10, 13) && c.cancel != 1) TVR_RECORD(st, DBME021);
  if ((gle == 'N' || gle == 'J') && c.cancel == 0 && one_of(c.sender_kind, kAgdeu, kKvdeu, kKvtrv, kRvtkv)) {
    // Before 2007 the N/J mark of these senders is read as '0' and stored so, which the rules
    // below and kennzgle_1_or_2 then see: an N for PERSGR 301 processed in 2006 becomes '0' and
    // passes DBME025.
    if (before(c.date, kJan2007))
      gle = '0';
    else
      TVR_RECORD(st, DBME022);
  }
  v.kennzgle = gle;
  const int p = c.persgr;
  if ((gle == '1' || gle == '2') && one_of(p, 102, 103, 105, 107, 109, 110, 111, 121, 122, 123, 127, 141, 142,
                                           143, 144, 202, 203, 207, 208, 209, 210))
    TVR_RECORD(st, DBME024);
  // PERSGR 301 to 306 need exactly '0', so a blank or an unconverted N/J also records DBME025.
  if (in(p, 301, 306) && gle != '0') TVR_RECORD(st, DBME025);
  if (c.version >= 3 && c.gd == 92 && gle != '0') TVR_RECORD(st, DBME019);
  return st.count;
}

// ---- ZEITRAUM-BEGINN and the side value ----------------------------------------------------------

// The rules of a valid ZEITRAUM-BEGINN from 1973 on: against the processing
// date, the GD, the person group and the announced blocks.
int check_zrbg_rules(CheckState& st, const DsmeContext& c, const DbmeValues& v) noexcept {
  // Called only for a valid date of 19730101 or later; dates are YYYYMMDD integers, so plain
  // comparisons order them.
  const int z = v.zrbg;
  const int gd = c.gd;
  const int p = c.persgr;
  const bool report = c.cancel == 0;
  const bool gd92_long = gd == 92 && c.version >= 3;

  // For these GDs a start two months or more after the processing date is refused; most others are
  // held to one month below.
  if ((gd == 0 || gd == 1 || in(gd, 10, 13) || gd == 40) && z >= months_later(c.date, 2))
    TVR_RECORD(st, DBME038);
  if (gd92_long) {
    // The annual accident report covers a calendar year from 2009 on.
    if (z < 20090101)
      TVR_RECORD(st, DBME023_ZRBG);
    else if (z % 10000 != 101)
      TVR_RECORD(st, DBME017);
  } else {
    // GD 92 in the short versions lands here but is in the exempt list, so it escapes the
    // one-month limit.
    if (!(gd == 0 || gd == 1 || gd == 8 || in(gd, 10, 13) || one_of(gd, 40, 70, 72, 92)) &&
        z >= months_later(c.date, 1))
      TVR_RECORD(st, DBME040);
    if (gd == 57 && z < 20070101)
      TVR_RECORD(st, DBME027);
    else if (gd == 10 && report && c.kennzsta != ' ' && z < 20050101)
      TVR_RECORD(st, DBME028);
  }

  // The person groups.
  if (one_of(p, 109, 110, 202, 209, 210)) {
    if (z < 19990401) TVR_RECORD(st, DBME041);
    // A bound ending in 00 lies before the month's first day, so z > 20030400 is true for 20030401
    // and every later date.
    if (c.ks == 1 && z > 20030400) TVR_RECORD(st, DBME029);
  }
  if ((in(p, 121, 123) || p == 144) && from(c.date, kDec2011) && z < 20120101) TVR_RECORD(st, DBME043);
  if (p == 205 && z > 20110100) TVR_RECORD(st, DSME204);

  if ((gd == 70 || gd == 72) && z >= date_plus_2_years(c.date)) TVR_RECORD(st, DBME042);
  // Periods of GD 54, 55 and 91 begin on the first of a month; check_zren adds that they end on
  // the last day of the same month.
  if (one_of(gd, 54, 55, 91) && day_of(z) != 1) TVR_RECORD(st, DBME044);
  if ((gd == 55 || gd == 56) && z < 19990101) TVR_RECORD(st, DBME032);
  if (from(c.date, kJun2012) && p == 124 && z < 20111201) TVR_RECORD(st, DBME026);
  if (before(c.date, kJul2017) && p == 120 && (z < 19990101 || z > 20021231)) TVR_RECORD(st, DBME045);
  // c.vstr is never null here, because check_dua_dbme puts two blanks in place of a missing
  // carrier key.
  if (report && c.vstr[0] == '0' && c.vstr[1] == 'B' && z > 20041231) TVR_RECORD(st, DBME031);
  if ((p == 207 || p == 208) && z < 19950401) TVR_RECORD(st, DBME046);

  if (p == 203 && z < 19890101) TVR_RECORD(st, DBMEe10);
  if ((p == 103 || p == 142) && report && z < 19890101) TVR_RECORD(st, DBME053);
  if (p == 304 && z < 20020801) TVR_RECORD(st, DBME051);

  if (report && p == 201 && (z < 19970101 || z > 20030331)) TVR_RECORD(st, DBME048);
  if (gd == 40 && !c.vsnr_given && z < 20030401) TVR_RECORD(st, DBME049);
  if (report) {
    if (kennzgle_1_or_2(v) && z < 20030101) TVR_RECORD(st, DBME039);
    // The miners' office is the one insurer for which these groups may still start before 2008.
    if ((in(p, 140, 143) || p == 149) && z < 20080101 && c.bbnr_kk != kMinersOffice) TVR_RECORD(st, DBME066);
  }

  // Accident data (MMUV) for a period from 2009 on in the short versions.
  if (c.version <= 2 && c.created > 20081231 && z > 20081231 && c.uv == 0 && !c.dasbv &&
      !one_of(p, 108, 111, 143, 203, 204, 205, 207, 208, 209, 210, 301, 302, 303, 304, 305)) {
    // The processing date picks the rule set: from June 2011 only reports of GD 30 to 55, 57 and
    // 71 outside PERSGR 306; before, every GD except 10 to 20, 56, 59 to 70 and 72 upward.
    const bool applies = from(c.date, kJun2011)
                             ? report && p != 306 && (in(gd, 30, 55) || gd == 57 || gd == 71)
                             : !in(gd, 10, 20) && gd != 56 && !in(gd, 59, 70) && gd < 72;
    if (applies) TVR_RECORD(st, DBME023);
  }

  // These three lower bounds hold for reports and cancellations alike, unlike the report-only
  // rules above.
  if (p == 305 && z < 20071218) TVR_RECORD(st, DBME067);
  if (p == 190 && z < 20100101) TVR_RECORD(st, DBME071);
  if (from(c.date, kDec2012) && p == 306 && z < 20111213) TVR_RECORD(st, DBME068);
  return st.count;
}

// Numeric and not a date gives DBME034, not numeric DBME030; in both cases v.zrbg keeps -1, and
// only a start from 1973 on reaches the detailed rules.
int check_zrbg(CheckState& st, DsmeContext& c, DbmeValues& v) noexcept {
  const int digits = v.digits.zrbg;
  const int date = digits >= 0 ? valid_ymd_date(digits) : -1;
  if (digits < 0) {
    TVR_RECORD(st, DBME030);
  } else if (date < 0) {
    TVR_RECORD(st, DBME034);
  } else {
    v.zrbg = date;
    if (v.zrbg < 19730101)
      TVR_RECORD(st, DBME036);
    else
      TVR_STOP_AT_NINE(check_zrbg_rules(st, c, v));
    // Accident data before 2008 are refused, whatever was recorded before.
    if (v.zrbg <= 20080100 && c.uv == 1) TVR_RECORD(st, DSME248);
  }
  // The context receives the start even when invalid, so later blocks of the DSME see -1 rather
  // than a stale date.
  c.zrbg = v.zrbg;

  // The side value of the short versions: accident data that the report's
  // period demands or refuses.
  if (c.side_value == 1 && st.last_error() != DSME248) {
    bool refused;
    // GD 91 without accident data is always refused, the dasbv case never; otherwise only a report
    // whose start lies in 2008 with accident data, or from 2009 on, is refused.
    if (c.gd == 91 && c.uv == 0)
      refused = true;
    else if (c.dasbv)
      refused = false;
    else
      refused = c.cancel == 0 && ((year_of(v.zrbg) == 2008 && c.uv == 1) || v.zrbg >= 20090101);
    if (refused) TVR_RECORD(st, DSME248);
  }
  return st.count;
}

// ---- ZEITRAUM-ENDE ----------------------------------------------------------------------------

int check_zren(CheckState& st, DsmeContext& c, DbmeValues& v) noexcept {
  const int digits = v.digits.zren;
  if (digits < 0) {
    // Both copies are zeroed so the context never keeps an end from an earlier record.
    c.zren = v.zren = 0;
    TVR_RECORD(st, DBME050);
    return st.count;
  }
  // An all-zero field means no end and stays 0; other digits become the date or a negative value.
  const int e = digits == 0 ? 0 : valid_ymd_date(digits);
  c.zren = v.zren = e;
  const int gd = c.gd;
  const int p = c.persgr;
  const bool report = c.cancel == 0;
  // Tested before the invalid-date return, so a non-zero end that is no date in GD 10 to 13
  // records both DBME054 and DBME052.
  if (in(gd, 10, 13) && e != 0) TVR_RECORD(st, DBME054);
  if (e < 0) {
    TVR_RECORD(st, DBME052);
    return st.count;
  }

  if (one_of(p, 109, 110, 202, 209, 210) && e > 20030400 && c.ks == 1) TVR_RECORD(st, DBME033);
  if (report && p == 201 && e > 20030331)
    TVR_RECORD(st, DBME037);
  else if (p == 210 && e > 19990401 && in(gd, 50, 54))
    TVR_RECORD(st, DBME065);

  // GD 0, 1 and 10 to 13 are not compared with the start; every other GD must end in the start's
  // year and not before it.
  if (!(gd == 0 || gd == 1 || in(gd, 10, 13))) {
    const int z = v.zrbg;
    if (e < z) TVR_RECORD(st, DBME056);
    if (year_of(e) != year_of(z)) TVR_RECORD(st, DBME057);
    if (gd == 70 || gd == 72) {
      // GD 70 and 72 may end up to two years past the processing date's year end; other GDs,
      // except long-form GD 92, only up to the end of the following month.
      if (e > year_end_plus_2_years(c.date)) TVR_RECORD(st, DBME058);
    } else if (!(gd == 92 && c.version >= 3) && e > month_end_plus_1_month(c.date)) {
      TVR_RECORD(st, DBME059);
    }
    if (gd == 49 && e > c.date) TVR_RECORD(st, DBME060);
    // The annual reports end on December 31st, except at the two insurers
    // whose business year differs.
    if ((gd == 50 || gd == 70 || (gd == 92 && c.version >= 3)) && c.bbnrvu != 1085914 &&
        c.bbnrvu != 28180427 && e % 10000 != 1231)
      TVR_RECORD(st, DBME061);
    if (one_of(gd, 54, 55, 91)) {
      if (month_of(e) != month_of(z)) TVR_RECORD(st, DBME062);
      // Together with the month test this makes GD 54, 55 and 91 cover one whole month, from its
      // first day to days_in_month(e).
      if (day_of(e) != days_in_month(e)) TVR_RECORD(st, DBME063);
    }
    if (p == 304 && e > 20041231) TVR_RECORD(st, DBME064);
    if (kennzgle_1_or_2(v) && report && e < 20030401) TVR_RECORD(st, DBME069);
  }
  // Depends only on the processing date, the mmkv_blank mark in the context and the report mark,
  // not on the end date.
  if (from(c.date, kJan2012) && c.mmkv_blank && report) TVR_RECORD(st, DSME560);
  return st.count;
}

// ---- ZAHL-TAGE, WAEHRUNGS-KENNZ --------------------------------------------------------------

int check_days_and_currency(CheckState& st, const PaddedView<kDbmeLongLength>& b, const DsmeContext& c,
                            DbmeValues& v) noexcept {
  const int days = v.digits.zahl_tage;
  if (days < 0) {
    TVR_RECORD(st, DBME070);
  } else {
    // PERSGR 202 outside GD 92 needs 1 to 6 days; everyone else must report 0, and PERSGR 202 with
    // GD 92 records DBME072 for a non-zero count and DBME074 for 0.
    if (c.persgr == 202 && c.gd != 92) {
      if (!in(days, 1, 6)) TVR_RECORD(st, DBME074);
    } else if (days != 0) {
      TVR_RECORD(st, DBME072);
    } else if (c.persgr == 202) {
      TVR_RECORD(st, DBME074);
    }
  }

  const char w = b.field(kDbme.waehrung).ch();
  // Only E and D are stored; an invalid mark leaves v.waehrung blank, so a positive ENTGELT then
  // also records DBME095.
  if (w == 'E' || w == 'D') {
    v.waehrung = w;
  } else if (w != ' ') {
    TVR_RECORD(st, DBME082);
  }
  // Only a valid start is compared: E needs a start from 1999 on, and D is refused from 20020101
  // on, since that date exceeds 20020100.
  if (v.zrbg > 0) {
    if (v.waehrung == 'E' && v.zrbg < 19990101) TVR_RECORD(st, DBME084);
    if (v.waehrung == 'D' && v.zrbg > 20020100) TVR_RECORD(st, DBME086);
  }
  return st.count;
}

// ---- ENTGELT -------------------------------------------------------------------------------------

int check_entgelt(CheckState& st, const DsmeContext& c, DbmeValues& v) noexcept {
  if (v.digits.entgelt < 0) {
    TVR_RECORD(st, DBME090);
    return st.count;
  }
  // ENTGELT holds whole units, kept here in cents: the digits 000001 give 100, the value DBME097
  // tests for.
  const int amount = v.digits.entgelt * 100;
  v.amount = amount;
  const int gd = c.gd;
  const int p = c.persgr;
  const int z = v.zrbg;
  const bool report = c.cancel == 0;

  // These groups and GDs must report zero earnings, except PERSGR 190 with dasbv for a start from
  // 2010.
  if (amount != 0 &&
      (one_of(p, 110, 190, 202, 210, 301, 303, 304, 306) || in(gd, 10, 13) || one_of(gd, 91, 92, 94, 95)) &&
      !(p == 190 && c.dasbv && z > 20091231))
    TVR_RECORD(st, DBME092);
  if (p == 302 && z < 19900101 && amount > 0) TVR_RECORD(st, DBME091);

  const bool zero_allowed = one_of(p, 110, 140, 190, 202, 203, 210) || (p == 120 && before(c.date, kJul2017));
  if (amount == 0 && !zero_allowed) {
    // Zero earnings for GD 51 to 53 are accepted only when start and end fall in the same month.
    if (in(gd, 51, 53) && !same_year_month(z, v.zren)) TVR_RECORD(st, DBME093);
    if (one_of(gd, 50, 59, 70)) TVR_RECORD(st, DBME094);
    // From December 2013 every report of GD 54 needs earnings; before that, only one ending after
    // 2011.
    if (gd == 54 && (from(c.date, kDec2013) ? report : v.zren > 20111231)) TVR_RECORD(st, DBME094);
  }
  if (c.sender_kind == kDstbf && gd == 54 && amount == 0) TVR_RECORD(st, DBMEv50);
  if (amount > 0 && v.waehrung == ' ') TVR_RECORD(st, DBME095);

  // An interruption report without earnings covers at most two months.
  if (gd == 34 && report && amount == 0 && from(c.date, kJun2014)) {
    // Up to November 2014 every group is held to the rule; afterwards PERSGR 110 and, in the long
    // versions, 190 are not, nor is a PERSGR of 0 or less.
    const bool group = before(c.date, kDec2014) || (p > 0 && p != 110 && (c.version <= 2 || p != 190));
    // The start must lie later than two months before the end: an end of 20140630 with a start on
    // or before 20140430 records DBME101.
    if (group && z > 0 && v.zren > 0 && z <= months_later(v.zren, -2)) TVR_RECORD(st, DBME101);
  }

  // ENTGELT 000001 stands for an amount that was not known.
  const bool small_amount_sender =
      !one_of(c.sender_kind, kAgdeu, kWltkv, kKvtwl) && (c.sender_kind != kKvdeu || before(c.date, kJul2018));
  if (amount == 100 && c.cancel != 1 && small_amount_sender) TVR_RECORD(st, DBME097);

  // The limits in cents are 1500 D or 767 E for a start before April 2003.
  if ((p == 201 || p == 209) && z < 20030401 &&
      ((v.waehrung == 'D' && amount > 150000) || (v.waehrung == 'E' && amount > 76700)))
    TVR_RECORD(st, DBME100);
  if (p == 305 && amount == 0 && (before(c.date, kJul2016) || gd != 10)) TVR_RECORD(st, DBME102);
  return st.count;
}

// ---- BEITRAGSGRUPPE ------------------------------------------------------------------------------

// The digits of the contribution group of PERSGR 301-303 and 305 by the
// start of the period (version 04).
bool fits_trainee_group(int bygr, int z) noexcept {
  // The group is read as a number, so 0100 is 100 and 0110 is 110; which digits fit depends on the
  // tier of the start date.
  if (z < 20050101) return bygr == 100 || bygr == 200;
  if (z < 20060201) return bygr == 100;
  if (z < 20070101) return one_of(bygr, 10, 100, 110);
  return bygr == 10 || bygr == 110;
}

int check_bygr_rules(CheckState& st, const DsmeContext& c, const DbmeValues& v) noexcept {
  const int gd = c.gd;
  const int p = c.persgr;
  const int z = v.zrbg;
  const bool report = c.cancel == 0;

  // PERSGR 140 is exempt from the zero-earnings rules of check_entgelt and meets them here
  // instead, under its own condition; note the exact start-end comparison instead of same month.
  if (p == 140 && (c.sasc == 0 || v.bygr != 0) && v.amount == 0) {
    if (in(gd, 51, 53) && z != v.zren) TVR_RECORD(st, DBME093);
    if (one_of(gd, 3, 5, 50, 51, 52, 53, 54, 59, 70)) TVR_RECORD(st, DBME094);
  }
  const BeitragsgruppeReading group = beitragsgruppe_of_digits(v.kv, v.rv, v.alv, v.pv);
  // Fit with the person group is checked only once the group itself is valid at the start, and
  // only on reports.
  if (check_beitragsgruppe(group, z) != 0)
    TVR_RECORD(st, DBME111);
  else if (check_beitragsgruppe_for_personengruppe(group, p, c.date) != 0 && report)
    TVR_RECORD(st, DBME108);

  const bool zero_allowed = (p == 140 && c.sasc != 0) || (c.cancel == 1 && p == 205) ||
                            one_of(p, 110, 190, 202, 210, 304, 306) ||
                            (c.dasbv && z <= 20100100 && (p == 106 || p == 109));
  // An all-zero group, or a non-numeric one, which reads as 0, is refused except for the listed
  // cases.
  if (v.bygr == 0 && !zero_allowed) TVR_RECORD(st, DBME107);

  // The else keeps DBME106 from being recorded when DBME109 already was for the same RV digit.
  if ((v.rv == 5 || v.rv == 6) && kennzgle_1_or_2(v))
    TVR_RECORD(st, DBME109);
  else if (one_of(v.rv, 2, 4, 6) && z > 20041231)
    TVR_RECORD(st, DBME106);
  if (one_of(p, 110, 202, 210, 304, 306) && v.bygr != 0) TVR_RECORD(st, DBME114);
  if ((v.rv == 5 || v.rv == 6) && p != 109 && p != 209) TVR_RECORD(st, DBME115);
  if (report && from(c.date, kJun2014) && v.kv == 6 && v.rv == 1 && p != 109 &&
      (p != 209 || before(c.date, kDec2014)))
    TVR_RECORD(st, DBME113);

  // PERSGR 108 and 116 are limited digit by digit: each of KV, RV, ALV and PV must come from its
  // own small set.
  if (p == 108 && !(one_of(v.kv, 0, 3, 4, 9) && one_of(v.rv, 0, 1, 2, 9) && one_of(v.alv, 0, 9) &&
                    one_of(v.pv, 0, 1, 2, 9)))
    TVR_RECORD(st, DBME116);
  if (p == 116 &&
      !(one_of(v.kv, 0, 3) && one_of(v.rv, 0, 1, 2, 9) && one_of(v.alv, 0, 9) && one_of(v.pv, 0, 1, 2, 9)))
    TVR_RECORD(st, DBME118);
  if (p == 119 && !one_of(v.rv, 3, 4, 9)) TVR_RECORD(st, DBME120);
  // The form of the group for trainees before February 2006 differs by version: 110 is refused
  // before version 4, 10 in version 4 for most senders.
  if (in(p, 301, 303) && z < 20060201) {
    if (c.version < 4 && v.bygr == 110) TVR_RECORD(st, DBME121);
    if (c.version == 4 && !one_of(c.sender_kind, kAgdeu, kKvdeu, kAgtrv, kRvtag) && v.bygr == 10)
      TVR_RECORD(st, DBME121_BEITRAGSGRUPPE);
  }

  if (v.kv == 5 && z < 19950101) TVR_RECORD(st, DBME122);
  if (v.kv == 2 && z > 20081231) TVR_RECORD(st, DBME125);
  if ((v.pv == 1 || v.pv == 2) && z < 19950101) TVR_RECORD(st, DBME124);
  // z > 20170100 means from 20170101; v.zren below 20220101 includes a missing end of 0.
  if (c.version == 4 && report && v.alv == 2 && z > 20170100 && v.zren < 20220101) TVR_RECORD(st, DBME123);
  return st.count;
}

int check_bygr(CheckState& st, const PaddedView<kDbmeLongLength>& b, const DsmeContext& c,
               DbmeValues& v) noexcept {
  const FieldBytes bygr = b.field(kDbme.bygr);
  // A non-numeric group records DBME110 and skips every group rule; the digit fields stay 0 for
  // the later checks.
  if (v.digits.bygr < 0) {
    TVR_RECORD(st, DBME110);
    return st.count;
  }
  // Each digit is its character minus '0': the group 6010 gives KV 6, RV 0, ALV 1, PV 0.
  v.kv = bygr.ch(0) - '0';
  v.rv = bygr.ch(1) - '0';
  v.alv = bygr.ch(2) - '0';
  v.pv = bygr.ch(3) - '0';
  v.bygr = v.digits.bygr;
  // Long-form GD 92 must carry 0000 and takes no other group rule.
  if (c.version >= 3 && c.gd == 92) {
    if (v.bygr != 0) TVR_RECORD(st, DBME112);
    return st.count;
  }
  return check_bygr_rules(st, c, v);
}

// ---- age of the insured person ----------------------------------------------------------------

int check_age(CheckState& st, const DsmeContext& c, const DbmeValues& v) noexcept {
  // GD 10 to 13 and 40 judge the age at the start, all others at the end.
  const int reference = (in(c.gd, 10, 13) || c.gd == 40) ? v.zrbg : v.zren;
  int born = c.birth_date;
  // Nothing is judged when start, reference or birth date is missing or invalid.
  if (v.zrbg <= 0 || reference <= 0 || born <= 0) return st.count;
  const int p = c.persgr;
  const int z = v.zrbg;

  // Born after the date 17 years before the start means not yet 17 at the start.
  const bool under_17 = born > date_minus_17_years(z);
  if (before(c.date, kDec2012)) {
    if (one_of(p, 301, 302, 305) && under_17) TVR_RECORD(st, DBME047);
  } else if ((p == 302 || p == 305) && under_17) {
    TVR_RECORD(st, DBME047_ZRBG);
  }
  if ((p == 303 || p == 304) && born > date_minus_16_years(z)) TVR_RECORD(st, DBME035);
  if (c.cancel == 0 && (p == 103 || p == 142) && born > date_minus_55_years(z)) TVR_RECORD(st, DBME055);

  if (v.alv == 1 && z < c.date) {
    // Unemployment insurance ends with the month in which the person reaches
    // the pension age; one born on the 1st reaches it a month earlier.
    if (day_of(born) == 1) born = date_minus_1_month(born);
    const bool by_67 = from(c.date, kDec2011);
    // From December 2011 the limit is pension age 67, before that 65, both taken to the month end
    // at the reference date.
    const int limit = by_67 ? month_end_minus_67_years(reference) : month_end_minus_65_years(reference);
    // Being in the limit's own month is still accepted; only a birth in an earlier month records
    // the error.
    if (born < limit && !same_year_month(born, limit))
      TVR_RECORD(st, by_67 ? DBME126_BEITRAGSGRUPPE_AlV : DBME126);
  } else if (c.cancel == 0 && v.alv == 2 && born > date_minus_55_years(reference)) {
    TVR_RECORD(st, DBME128);
  }
  return st.count;
}

// ---- contribution group against carrier and health insurer ----------------------------------------

// The two characters of a carrier key (VSTR) as one number, to compare it with
// several keys at once.
constexpr int carrier_code(const char* two) noexcept {
  // The first byte goes to the high eight bits and the second to the low, so "0A" gives 48 * 256 +
  // 65 = 12353 and each key maps to a distinct number.
  return static_cast<unsigned char>(two[0]) << 8 | static_cast<unsigned char>(two[1]);
}

int check_carrier_and_insurer(CheckState& st, const DsmeContext& c, const DbmeValues& v) noexcept {
  const int vstr = carrier_code(c.vstr);
  // These carrier keys take only RV digits 0, 1, 3, 5 or 9; the keys below take 0, 2, 4, 6 or 9.
  if (one_of(vstr, carrier_code("0A"), carrier_code("0C"), carrier_code("BA"), carrier_code("BC"),
             carrier_code("AC")) &&
      !one_of(v.rv, 0, 1, 3, 5, 9))
    TVR_RECORD(st, DBME130);
  if (one_of(vstr, carrier_code("0B"), carrier_code("0G"), carrier_code("AB"), carrier_code("AG"),
             carrier_code("BB"), carrier_code("BG")) &&
      !one_of(v.rv, 0, 2, 4, 6, 9))
    TVR_RECORD(st, DBME132);

  const int p = c.persgr;
  const bool test_mode = (c.flags & TVR_FLAG_TEST) != 0;
  const bool report = c.cancel == 0;
  // Marginal employment is reported to the one office that collects its contributions.
  const bool marginal = v.kv == 6 || v.rv == 5 || v.rv == 6 || one_of(p, 109, 110, 202, 210) ||
                        (p == 209 && (v.rv == 1 || v.rv == 2));
  // Either a start or an end from April 2003 on is enough; the groups 6000 and 6010 of dasbv are
  // exempt.
  if (report && c.gd != 92 && marginal && (v.zrbg > 20030400 || v.zren > 20030400) &&
      !is_minijob_office(c.bbnr_kk, test_mode) && !(c.dasbv && (v.bygr == 6000 || v.bygr == 6010)))
    TVR_RECORD(st, DBME133);

  if (c.gd != 92) {
    const int z = v.zrbg;
    const int kind = c.sender_kind;
    if (p == 205 && in(v.rv, 5, 8)) TVR_RECORD(st, DBME134);
    if (p == 203 && kind == kKstrv && z < 20050101 && v.bygr != 200) TVR_RECORD(st, DBME136);
    // Dividing by 10 drops the PV digit, so any group from 1000 to 1009 reads as 100 and 2001 as
    // 200.
    if (p == 203 && kind == kKstkv && !one_of(v.bygr / 10, 100, 200, 300)) TVR_RECORD(st, DBME137);
    if (p == 203 && kind == kKstrv && z > 20050100 && v.bygr != 100) TVR_RECORD(st, DBME139);
    if ((p == 207 || p == 208) && v.bygr != 100 && v.bygr != 200) TVR_RECORD(st, DBME138);
    if (in(p, 301, 303) || p == 305) {
      // Before version 4 the trainee groups are judged by a start before or from 2005; from
      // version 4 fits_trainee_group applies its finer tiers.
      if (c.version < 4) {
        if (v.bygr == 100 && z > 20061231) TVR_RECORD(st, DBME117);
        const bool fits = z < 20050101 ? one_of(v.bygr, 100, 110, 200) : (v.bygr == 100 || v.bygr == 110);
        if (!fits) TVR_RECORD(st, DBME135);
      } else if (!fits_trainee_group(v.bygr, z)) {
        TVR_RECORD(st, DBME117_BEITRAGSGRUPPE);
      }
    }
  }

  if (report) {
    // The miners' offices, and in test mode the test office, accept PERSGR 140 with group 0000;
    // other insurers do not.
    if (p == 140 && c.sasc != 0 && v.bygr == 0 && c.bbnr_kk != kMinersOffice && c.bbnr_kk != kMinersKk &&
        !(test_mode && c.bbnr_kk == kTestMinijobOffice))
      TVR_RECORD(st, DBME131);
    // Establishment numbers starting 980 or 98 must send RV contributions before April 2007 to one
    // of the two miners' data offices.
    const bool miners = c.bbnrvu_prefix == 980 || c.bbnrvu_prefix == 98;
    if (v.zrbg < 20070401 && v.rv != 0 && miners && c.bbnr_kk != kMinersDataOffice &&
        c.bbnr_kk != kMinersDataOffice2)
      TVR_RECORD(st, DBME129);
  }
  return st.count;
}

// ---- TT-SC, the occupation key ------------------------------------------------------------------

bool bbnrvu_985_or_987(const DsmeContext& c) noexcept {
  return c.bbnrvu_prefix == 985 || c.bbnrvu_prefix == 987;
}

// The person groups that carry no occupation key from December 2011 on, and
// those that carry none when the establishment's number starts 985 or 987.
inline constexpr std::array<int, 16> kKeylessGroups = {107, 108, 111, 116, 203, 204, 207, 208,
                                                       209, 210, 301, 302, 303, 304, 305, 306};
// kKeylessGroupSet is built from the list at compile time; keyless_group tests a person group
// against it.
inline constexpr auto kKeylessGroupSet = tables::bitmap_of<1000>(kKeylessGroups);

bool keyless_group(const DsmeContext& c) noexcept {
  const int p = c.persgr;
  // PERSGR 102, 121 and 122 count as keyless only for establishments whose number starts 985 or
  // 987.
  return tables::in_bitmap(kKeylessGroupSet, p) || (one_of(p, 102, 121, 122) && bbnrvu_985_or_987(c));
}

// The groups that from December 2014 report a key of their own kind (107, 111,
// 204) and those that report none.
bool own_key_group(int p) noexcept { return one_of(p, 107, 111, 204); }
// in() includes both bounds here, so all of 301 to 306 report no key.
bool no_key_group(int p) noexcept { return one_of(p, 108, 116, 203, 207, 208, 209, 210) || in(p, 301, 306); }

// The key of PERSGR 107, 111 and 204: training and contract digits 6-9, and a
// known occupation type where digits 1-5 are given.
bool own_key_valid(const FieldBytes key) noexcept {
  // A blank gives a negative digit and so fails every range test below.
  const auto digit = [&key](int i) { return key.ch(i) - '0'; };
  // The last four positions are always required: training, contract and two further digits in
  // fixed ranges, the third of them as the character 1 or 2.
  if (!(in(digit(5), 1, 4) || digit(5) == 9) || !(in(digit(6), 1, 6) || digit(6) == 9) ||
      !(key.ch(7) == '1' || key.ch(7) == '2') || !in(digit(8), 1, 4))
    return false;
  // Blank first five positions are accepted; otherwise they must form a positive number that
  // is_kldb_code knows.
  if (is_blank(key, 5)) return true;
  const int type = digits_to_int(key, 5);
  return type > 0 && is_kldb_code(type) != 0;
}

// A key of the first era (before December 2011): the old form.
int check_old_era_key(CheckState& st, const FieldBytes key, const DsmeContext& c,
                      const DbmeValues& v) noexcept {
  const int p = c.persgr;
  const int kind = c.sender_kind;
  // GD 92 must leave the key blank, whatever the person group.
  if (c.gd == 92) {
    if (!key.blank()) TVR_RECORD(st, DBME148);
  } else if (kind == kAgdeu && c.ks == 1 && !(in(p, 140, 144) || p == 149)) {
    // The employer reporting to the miners' insurer names no key.
  } else if (p == 205 || in(p, 301, 305)) {
    if (!key.blank()) TVR_RECORD(st, DBME140);
  } else {
    // valid and valid_new pass; the other results map onto the three errors DBME150, DBME152 and
    // DBME146.
    switch (check_taetigkeitsschluessel_old(key, p)) {
      case TaetigkeitsschluesselResult::valid:
      case TaetigkeitsschluesselResult::valid_new:
        break;
      case TaetigkeitsschluesselResult::fifth_digit_0:
        // A fifth digit 0 is accepted only in the key 8888; any other such key records DBME150.
        if (!key.equals("8888")) TVR_RECORD(st, DBME150);
        break;
      case TaetigkeitsschluesselResult::fifth_digit_8_or_9:
        TVR_RECORD(st, DBME150);
        break;
      case TaetigkeitsschluesselResult::features_not_blank:
        TVR_RECORD(st, DBME152);
        break;
      case TaetigkeitsschluesselResult::unknown_occupation:
      case TaetigkeitsschluesselResult::not_a_key:
      case TaetigkeitsschluesselResult::features_out_of_range:
      case TaetigkeitsschluesselResult::form_not_fit_period:
        TVR_RECORD(st, DBME146);
        break;
    }
  }
  // These two sender kinds carry the key 99147 regardless of the person group.
  if ((kind == kKstrv || kind == kKstkv) && !key.equals("99147")) TVR_RECORD(st, DBME143);
  if (kind == kPvtrv) {
    if (!(key.equals("85417    ") || key.equals("85427    ")))
      TVR_RECORD(st, DBME154);
    else if (key.equals("85427") && v.zrbg > 20041231)
      TVR_RECORD(st, DBME156);
  }
  return st.count;
}

int check_ttsc(CheckState& st, const PaddedView<kDbmeLongLength>& b, const DsmeContext& c,
               const DbmeValues& v) noexcept {
  const FieldBytes key = b.field(kDbme.ttsc);
  const int z = v.zrbg;
  const int e = v.zren;
  const int p = c.persgr;
  const bool report = c.cancel == 0;
  const bool from_2014_12 = from(c.date, kDec2014);
  // Only a period wholly before December 2011 is judged by the old form; a start or end from then
  // on moves to the new rules.
  const bool period_before_2011_12 = z < 20111201 && e < 20111201;

  // Processed before December 2011, an old period goes to check_old_era_key; processed from
  // December 2011 to November 2014 it falls through to the new rules.
  if (period_before_2011_12 && before(c.date, kDec2011)) return check_old_era_key(st, key, c, v);
  // Processed from December 2014, an old period may leave the key blank; otherwise it must be
  // digits and blanks and pass the old check.
  if (period_before_2011_12 && from_2014_12) {
    if (key.blank()) return st.count;
    bool digits_and_blanks = true;
    for (int i = 0; i < key.width; ++i)
      if (key.ch(i) != ' ' && (key.ch(i) < '0' || key.ch(i) > '9')) digits_and_blanks = false;
    if (!digits_and_blanks)
      TVR_RECORD(st, DBME149);
    else if (check_taetigkeitsschluessel_old(key, p) != TaetigkeitsschluesselResult::valid)
      TVR_RECORD(st, DBME148);
    return st.count;
  }

  const bool period_from_2011_12 = z >= 20111201 || e >= 20111201;
  if (!key.blank()) {
    // The first rule that applies decides.
    if (from_2014_12 && c.gd == 92) {
      TVR_RECORD(st, DBME148);
      return st.count;
    }
    // z > 20141200 covers every start from December 1st 2014; in that case groups 107, 111 and 204
    // need their own key and the no-key groups must stay blank.
    if (from_2014_12 && report && (z > 20141200 || e > 20141200)) {
      if (own_key_group(p)) {
        if (!own_key_valid(key)) TVR_RECORD(st, DBME156_TTSC);
        return st.count;
      }
      if (no_key_group(p)) {
        TVR_RECORD(st, DBME154_TTSC);
        return st.count;
      }
    }
    // From December 2014 the keyless refusal holds only for periods ending up to November 30th
    // 2014, an end of 0 included; before that, from June 2012 on.
    const bool keyless_window = from_2014_12 ? e < 20141131 : from(c.date, kJun2012);
    if (report && period_from_2011_12 && keyless_window && keyless_group(c)) {
      TVR_RECORD(st, DBME151);
      return st.count;
    }
    const TaetigkeitsschluesselResult rc = check_taetigkeitsschluessel(key, z, e, c.gd, p);
    if (rc != TaetigkeitsschluesselResult::valid && rc != TaetigkeitsschluesselResult::valid_new)
      TVR_RECORD(st, from_2014_12 ? DBME150_TTSC : DBME149);
    return st.count;
  }

  // A blank key.
  if (!from_2014_12) {
    // Before December 2014 a blank key is refused from June 2012 for a period touching December
    // 2011 or later, unless the group is keyless or the record is a cancellation.
    if (from(c.date, kJun2012) && period_from_2011_12 && !keyless_group(c) && c.cancel != 1)
      TVR_RECORD(st, DBME153);
    return st.count;
  }
  if (!report || c.gd == 92 || period_before_2011_12) return st.count;
  // Processed from December 2014, a report for a period wholly before December 2014 needs a key
  // unless keyless; a later period needs the own key for 107, 111 and 204.
  if (z < 20141201 && e < 20141201) {
    if (!keyless_group(c)) TVR_RECORD(st, DBME153);
  } else if (own_key_group(p)) {
    TVR_RECORD(st, DBME156_TTSC);
  } else if (!keyless_group(c)) {
    TVR_RECORD(st, DBME153);
  }
  return st.count;
}

// ---- KENNZ-RECHTSKREIS ---------------------------------------------------------------------------

int check_rechtskreis(CheckState& st, const PaddedView<kDbmeLongLength>& b, const DsmeContext& c,
                      DbmeValues& v) noexcept {
  const char rk = b.field(kDbme.rechtskreis).ch();
  const int p = c.persgr;
  if (rk == ' ') {
    // Blank is accepted only for PERSGR 304 or GD 92, which in turn may not carry W or O.
    if (p != 304 && c.gd != 92) TVR_RECORD(st, DBME163);
    return st.count;
  }
  if (rk != 'W' && rk != 'O') {
    TVR_RECORD(st, DBME160);
    return st.count;
  }
  v.rechtskreis = rk;
  if (p == 304) TVR_RECORD(st, DBME165);
  if (c.gd == 92) TVR_RECORD(st, DBME169);

  // Before 1999 the legal area follows the insurer's Betriebsnummer.
  const bool before_1999 = v.zren != 0 ? v.zren <= 19990100 : v.zrbg <= 19990100;
  if (!one_of(p, 205, 207, 208, 301, 302, 303, 305) && before_1999) {
    const int prefix = c.bbnrvu_prefix;
    // Insurers whose number starts 1 to 99 or 987 count as east, and the mark must agree before
    // 1999 for the person groups not exempt.
    const bool east_insurer = in(prefix, 1, 99) || prefix == 987;
    if (rk == 'W' && east_insurer) TVR_RECORD(st, DBME162);
    if (rk == 'O' && !east_insurer) TVR_RECORD(st, DBME164);
  }
  if (rk == 'O') {
    const int z = v.zrbg;
    if (p == 203 && z < 19920101) TVR_RECORD(st, DBMEe11);
    if (in(p, 301, 303) && z < 19901003) TVR_RECORD(st, DBME167);
    // Any O with a start before July 1990 is refused; PERSGR 203 and 301 to 303 have later bounds.
    if (z < 19900701) TVR_RECORD(st, DBMEe90);
    if (from(c.date, kJun2012) && p == 306) TVR_RECORD(st, DBME168);
  }
  return st.count;
}

// ---- earnings ceilings -------------------------------------------------------------------------

int check_ceilings(CheckState& st, const DsmeContext& c, const DbmeValues& v) noexcept {
  const int z = v.zrbg;
  const int e = v.zren;
  // The ceilings need positive earnings and a valid end; GD 92 is never held to them.
  if (v.amount <= 0 || e <= 0 || c.gd == 92) return st.count;
  const int p = c.persgr;
  const bool marginal = p == 109 || p == 209;
  // The days of the period exist only for a period of one year in order.
  if (marginal && !(z > 0 && year_of(z) == year_of(e) && e >= z)) return st.count;
  // Non-marginal groups pass 0 as the start.
  const int days = count_sv_days(marginal ? z : 0, e, p);
  const int year = year_of(e);
  // The legal area and the currency are passed as 1 or 0 flags.
  const int east = v.rechtskreis == 'O' ? 1 : 0;
  const int euro = v.waehrung == 'E' ? 1 : 0;

  if (p == 207 || p == 208) {
    // Before 2017 PERSGR 207 and 208 are held to 80 per cent of the Bezugsgroesse; from 2017 to
    // the full value, and from July 2017 also to 80 per cent for starts before 2017.
    if (before(c.date, kJan2017)) {
      if (exceeds_bezugsgroesse_80(v.amount, days, year, east, euro)) TVR_RECORD(st, DBME098);
    } else {
      if (exceeds_bezugsgroesse(v.amount, days, year, east, euro)) TVR_RECORD(st, DBME098_ENTGELT);
      if (from(c.date, kJul2017) && z < 20170101 &&
          exceeds_bezugsgroesse_80(v.amount, days, year, east, euro))
        TVR_RECORD(st, DBME099);
    }
  } else if (c.gd != 55 && exceeds_rv_ceiling(v.amount, days, year, east, euro, p, c.bbnrvu, c.date) == 1) {
    if (!marginal)
      TVR_RECORD(st, DBME096);
    else if (from(c.date, kJun2015) && e >= 20150101)
      TVR_RECORD(st, DBME103);
    else
      TVR_RECORD(st, DBME105);
  }
  return st.count;
}

// ---- KENNZ-MEHRFACH, KENNZAP, KENNZSAN and the reserve -----------------------------------------

int check_marks(CheckState& st, const PaddedView<kDbmeLongLength>& b, const DsmeContext& c,
                const DbmeValues& v) noexcept {
  const char mf = b.field(kDbme.mehrfach).ch();
  // Any mark other than J or N records DBME170; J is refused for two sender kinds and for GD 92.
  if (mf != 'J' && mf != 'N') {
    TVR_RECORD(st, DBME170);
  } else if (mf == 'J') {
    if (c.sender_kind == kBwtrv || c.sender_kind == kBztrv) TVR_RECORD(st, DBME172);
    if (c.gd == 92) TVR_RECORD(st, DBME173);
  }
  // The short versions have no KENNZAP, KENNZSAN or reserve.
  if (c.version < 3) return st.count;

  const char ap = b.field(kDbme.kennzap).ch();
  // 1 is not a valid KENNZAP; 2 to 9 are allowed only for PERSGR 207 and 208.
  if (!(ap == '0' || (ap >= '2' && ap <= '9')))
    TVR_RECORD(st, DBME175);
  else if (ap != '0' && c.persgr != 207 && c.persgr != 208)
    TVR_RECORD(st, DBME177);

  const FieldBytes san = b.field(kDbme.kennzsan);
  // Version 3 has both fields without use, so each must be blank.
  if (c.version == 3) {
    if (!san.blank() || !b.field(kDbme.reserve).blank()) TVR_RECORD(st, DBME180);
    return st.count;
  }
  const char s = san.ch();
  if (s != 'N' && s != 'J' && s != ' ') {
    TVR_RECORD(st, DBME190);
  } else if (v.zrbg < 20180101) {
    if (s != ' ') TVR_RECORD(st, DBME192);
  } else if (c.gd == 10 || c.gd == 40) {
    // The mark on a social compensation claim: needed where health insurance is paid.
    if (in(v.kv, 1, 3)) {
      // With KV 1 to 3 in GD 10 or 40, only reports of PERSGR 100 to 199 must give the mark;
      // without those KV digits it must be blank.
      if (s == ' ' && c.cancel == 0 && in(c.persgr, 100, 199)) TVR_RECORD(st, DBME196);
    } else if (s != ' ') {
      TVR_RECORD(st, DBME198);
    }
  } else if (s != ' ') {
    TVR_RECORD(st, DBME194);
  }
  // Checked after the KENNZSAN branches, so it runs for every version from 4.
  if (!b.field(kDbme.reserve).blank()) TVR_RECORD(st, DBME180);
  return st.count;
}

}  // namespace

// Eight bytes can be read from the start of every digit field.
static_assert(kDbme.bygr.offset + 8 <= kDbmeLongLength);

// ZEITRAUM-BEGINN to BEITRAGSGRUPPE (bytes 6-34) are digit fields but for
// WAEHRUNGS-KENNZ between ZAHL-TAGE and ENTGELT: four words cover them.
static_assert(kDbme.zren.offset == kDbme.zrbg.end() && kDbme.zahl_tage.offset == kDbme.zren.end() &&
              kDbme.waehrung.offset == kDbme.zahl_tage.end() &&
              kDbme.entgelt.offset == kDbme.waehrung.end() && kDbme.bygr.offset == kDbme.entgelt.end() &&
              kDbme.zrbg.width == 8 && kDbme.zren.width == 8 &&
              kDbme.zahl_tage.offset + 8 >= kDbme.bygr.end() - 8);

// Reads the five numeric fields, each as its value or negative when not all digits; the fast path
// tests four overlapping words at once and the fallback reads each field separately.
DbmeDigits read_dbme_digits(const char* block) noexcept {
  const auto load = [block](int offset) noexcept { return words::load(block + offset); };
  const int tage = kDbme.zahl_tage.offset;
  const int bygr = kDbme.bygr.offset;
  // The common case, all five numeric: one test of the four words, the
  // currency mark's byte left out.
  const std::uint64_t currency = words::first_bytes(kDbme.waehrung.offset - tage + 1) &
                                 ~words::first_bytes(kDbme.waehrung.offset - tage);
  // The word at ZAHL-TAGE covers the days, the currency and the start of ENTGELT; the word ending
  // at BEITRAGSGRUPPE's end covers the rest, so all digits are seen.
  const std::uint64_t others =
      words::non_digit_bytes(load(kDbme.zrbg.offset)) | words::non_digit_bytes(load(kDbme.zren.offset)) |
      (words::non_digit_bytes(load(tage)) & ~currency) | words::non_digit_bytes(load(kDbme.bygr.end() - 8));
  // When any byte is not a digit the fast path is skipped, so one bad field still leaves the
  // others their values.
  if (others == 0) {
    const auto digit = [block](int offset) noexcept { return block[offset] - '0'; };
    return {words::eight_digits_value(load(kDbme.zrbg.offset)),
            words::eight_digits_value(load(kDbme.zren.offset)), digit(tage) * 10 + digit(tage + 1),
            words::eight_digits_value(words::digits_to_end(load(kDbme.entgelt.offset), kDbme.entgelt.width)),
            ((digit(bygr) * 10 + digit(bygr + 1)) * 10 + digit(bygr + 2)) * 10 + digit(bygr + 3)};
  }
  const auto read = [block](Field f) noexcept { return short_digits_value(block + f.offset, f.width); };
  return {read(kDbme.zrbg), read(kDbme.zren), read(kDbme.zahl_tage), read(kDbme.entgelt), read(kDbme.bygr)};
}

// The block's checks are one pass over its values: flattened into one function,
// they share the registers and the context's values instead of each reloading
// them behind its own call.
[[gnu::flatten]] int check_dua_dbme(CheckState& st, const char* block, int remaining,
                                    DsmeContext& c) noexcept {
  const bool long_form = c.version >= 3;
  const int full = long_form ? kDbmeLongLength : kDbmeShortLength;
  const int minimum = long_form ? kDbmeLongMinimum : kDbmeShortMinimum;
  // check_block_length decides on a short block; a block too short to check ends the DBME at once.
  if (!check_block_length(st, remaining, full, minimum, DBME910)) return st.count;
  // The view holds at most the full length; a block shorter than full is read through the padded
  // view.
  const PaddedView<kDbmeLongLength> b(block, remaining < full ? remaining : full);
  // Without the DBME identifier no field is checked.
  if (!b.field(kDbme.kennung).equals("DBME")) {
    TVR_RECORD(st, DBME001);
    return st.count;
  }
  if (!c.vstr) c.vstr = "  ";

  DbmeValues v;
  // All digit fields are read once before the rules, and the checks then read them from v.digits.
  v.digits = read_dbme_digits(b.at(0));
  TVR_STOP_AT_NINE(check_storno_and_head(st, b, c));
  TVR_STOP_AT_NINE(check_kennzgle(st, b, c, v));
  // ZEITRAUM-BEGINN is read before ZEITRAUM-ENDE, since the end's rules compare against the start;
  // each check fills v for the ones after it.
  TVR_STOP_AT_NINE(check_zrbg(st, c, v));
  TVR_STOP_AT_NINE(check_zren(st, c, v));
  TVR_STOP_AT_NINE(check_days_and_currency(st, b, c, v));
  TVR_STOP_AT_NINE(check_entgelt(st, c, v));
  TVR_STOP_AT_NINE(check_bygr(st, b, c, v));
  // The age check follows BEITRAGSGRUPPE because it needs the ALV digit.
  TVR_STOP_AT_NINE(check_age(st, c, v));
  TVR_STOP_AT_NINE(check_carrier_and_insurer(st, c, v));
  // The DSME walk receives the ALV digit only after the carrier check; it is 0 when the group was
  // not numeric.
  c.dbme_alv = v.alv;
  TVR_STOP_AT_NINE(check_ttsc(st, b, c, v));
  TVR_STOP_AT_NINE(check_rechtskreis(st, b, c, v));
  TVR_STOP_AT_NINE(check_ceilings(st, c, v));
  // KENNZ-MEHRFACH and the long-form marks come last.
  TVR_STOP_AT_NINE(check_marks(st, b, c, v));
  return st.count;
}

}  // namespace tvr::dua

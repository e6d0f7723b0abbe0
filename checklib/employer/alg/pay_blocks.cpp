// The ALG working-time, pay and absence blocks DBAZ, DBEZ, DBEN, DBEE, DBFZ
// and DBHA, and the DSNE's secondary-income blocks DBNE, DBNB and DBHN. The
// counted blocks hand back what the certificate tests across its entries:
// the counts of DBAZ and DBEZ, and the months of DBEN and DBEE and the
// absences of DBFZ in the collected lists.
#include "employer/alg/pay_blocks.h"

#include "core/dates.h"
#include "core/framing.h"
#include "core/keys.h"
#include "core/text.h"
#include "employer/alg/alg.h"

namespace tvr::alg {
namespace {

// A date field of eight digits: valid, or valid or zeros (0); -1 otherwise.
int valid_date(FieldBytes f) noexcept { return ymd_digits_date(f); }
int date_or_zero(FieldBytes f) noexcept { return ymd_digits_date_or_zero(f); }

// An amount or count field: its value, -1 when not numeric (ten-digit
// amounts saturate, which keeps their zero test).
int number(FieldBytes f) noexcept { return f.numeric() ? f.digits() : -1; }

// The activity key of the layout before 20150101, judged for the period of
// the month (unknown dates as -1): a valid key of either form.
bool activity_key_valid(FieldBytes ttsc, int begin, int end) noexcept {
  const TaetigkeitsschluesselResult r = check_taetigkeitsschluessel(ttsc, begin, end, 30, 101);
  return r == TaetigkeitsschluesselResult::valid || r == TaetigkeitsschluesselResult::valid_new;
}

// ---- DBEN and DBEE: the month of pay ---------------------------------------------------

struct MonthCodes {
  int begin_invalid, begin_before_avbeg, end_invalid, end_before_avbeg, end_before_begin_v01, end_before_begin,
      end_after_month, ttsc;
};
constexpr MonthCodes kDbenMonth{DBEN612, DBEN614, DBEN622, DBEN624, DBEN618, DBEN630, DBEN632, DBEN020};
constexpr MonthCodes kDbeeMonth{DBEE612, DBEE614, DBEE622, DBEE624, DBEE618, DBEE630, DBEE632, DBEE020};

// MONATBEG and MONATEND of a DBEN or DBEE entry (valid dates, not before a
// known AVBEG, the end not before the begin and from 20150101 not more than a
// month after it) and the activity key of the layout before 20150101. The
// dates go to the entry's slot.
int check_month(CheckState& st, FieldBytes begin_field, FieldBytes end_field, FieldBytes ttsc,
                const MonthCodes& codes, const CertificateContext& c, PayMonth& slot) noexcept {
  const bool from_2015 = from(c.date, kJan2015);
  const int begin = valid_date(begin_field);
  slot.begin = begin;
  if (begin < 0)
    TVR_RECORD(st, codes.begin_invalid);
  else if (c.avbeg >= 0 && begin < c.avbeg)
    TVR_RECORD(st, codes.begin_before_avbeg);
  const int end = valid_date(end_field);
  slot.end = end;
  if (end < 0) {
    TVR_RECORD(st, codes.end_invalid);
  } else {
    if (c.avbeg >= 0 && end < c.avbeg) TVR_RECORD(st, codes.end_before_avbeg);
    if (begin >= 0 && end < begin) TVR_RECORD(st, from_2015 ? codes.end_before_begin : codes.end_before_begin_v01);
    if (begin >= 0 && from_2015 && end > date_plus_1_month(begin)) TVR_RECORD(st, codes.end_after_month);
  }
  if (!from_2015 && !activity_key_valid(ttsc, begin, end)) TVR_RECORD(st, codes.ttsc);
  return st.count;
}

// STSOBART "00" to "02" and STSOB of the layout before 20150101: a numeric
// amount, not zeros beside a kind of 01 or 02.
int check_special_payment(CheckState& st, FieldBytes kind_field, FieldBytes amount_field, int kind_code,
                          int amount_code, int zero_code) noexcept {
  const int kind = number(kind_field);
  if (kind < 0 || kind > 2) TVR_RECORD(st, kind_code);
  const int amount = number(amount_field);
  if (amount < 0)
    TVR_RECORD(st, amount_code);
  else if (amount == 0 && (kind == 1 || kind == 2))
    TVR_RECORD(st, zero_code);
  return st.count;
}

// The slot of the next entry of a list (the last one again past kMaxEntries,
// which a walk of a two-digit count never reaches).
template <class T>
T& next_slot(T (&list)[kMaxEntries], int& count) noexcept {
  T& slot = list[count < kMaxEntries ? count : kMaxEntries - 1];
  if (count < kMaxEntries) ++count;
  return slot;
}

}  // namespace

// ---- DBAZ ----------------------------------------------------------------------------------

int check_alg_dbaz(CheckState& st, const char* block, int remaining, CertificateContext& c) noexcept {
  if (!check_block_length(st, remaining, kDbazLength, kDbazLength, DBAZ910)) return st.count;
  if (!field_at(block, kDbaz.kennung).equals("DBAZ")) return record_error(st, DBAZ001);
  const int v = c.version;
  const int azwoech = number(field_at(block, kDbaz.azwoech));
  if (azwoech <= 0) TVR_RECORD(st, DBAZ070);
  const int azvg = number(field_at(block, kDbaz.azvg));
  if (azvg < 0) TVR_RECORD(st, DBAZ072);
  // AZAEGR: its range grows with the version; with hours before the change
  // (AZVG above 0) it must give a reason, without them some reasons do not fit.
  const int azaegr = number(field_at(block, kDbaz.azaegr));
  if (azaegr < 0) {
    TVR_RECORD(st, v == 3 ? DBAZ219 : DBAZ215);
  } else {
    if (azaegr == 0) ++c.dbaz_unchanged;
    if (azaegr > 0 && v == 3 && azaegr > 12) TVR_RECORD(st, DBAZ219_);
    if (azaegr > 0 && v == 2 && azaegr > 11) TVR_RECORD(st, DBAZ219);
    const int highest = v == 1 ? 9 : (v == 2 ? 11 : 12);
    if (azvg > 0 && (azaegr < 1 || azaegr > highest)) TVR_RECORD(st, v == 1 ? DBAZ215 : (v == 2 ? DBAZ216 : DBAZ216_));
    const int without_hours = v == 1 ? 9 : 8;
    if (azvg == 0 && (azaegr == 1 || azaegr == 2 || azaegr == 5 || azaegr == 6 || azaegr == without_hours))
      TVR_RECORD(st, DBAZ212);
  }
  // AZAEBEG: a date or zeros; zeros only without a reason of change.
  const int azaebeg = date_or_zero(field_at(block, kDbaz.azaebeg));
  if (azaebeg < 0)
    TVR_RECORD(st, DBAZ226);
  else if (azaebeg == 0 && azaegr > 0)
    TVR_RECORD(st, DBAZ220);
  return st.count;
}

// ---- DBEZ ----------------------------------------------------------------------------------

namespace {

template <typename Layout>
int check_dbez_fields(CheckState& st, const char* block, const Layout& l, CertificateContext& c) noexcept {
  const bool from_2015 = from(c.date, kJan2015);
  const int v = c.version;
  const int azwoech = number(field_at(block, l.azwoech));
  if (azwoech <= 0) TVR_RECORD(st, DBEZ070);
  // AZAEGR: "00" counts; otherwise its range by version. A value in error is
  // unknown for AZAEBEG, except an out-of-range one of version 1.
  const int read = number(field_at(block, l.azaegr));
  int azaegr = read;
  if (read < 0) {
    TVR_RECORD(st, v == 3 ? DBEZ216_ : DBEZ215);
  } else if (read == 0) {
    ++c.dbez_unchanged;
  } else if (read > (v == 1 ? 9 : (v == 2 ? 11 : 12))) {
    TVR_RECORD(st, v == 1 ? DBEZ215 : (v == 2 ? DBEZ216 : DBEZ216_));
    if (v != 1) azaegr = -1;
  }
  // AZAEBEG: a date only with a reason of change and hours; zeros only
  // without a reason.
  const FieldBytes begin_field = field_at(block, l.azaebeg);
  if (!begin_field.numeric()) {
    TVR_RECORD(st, DBEZ220);
  } else {
    const int begin = date_or_zero(begin_field);
    if (begin < 0)
      TVR_RECORD(st, from_2015 ? DBEZ226 : DBEZ227);
    else if (begin > 0 && (azaegr == 0 || azwoech == 0))
      TVR_RECORD(st, DBEZ222);
    else if (begin == 0 && azaegr > 0)
      TVR_RECORD(st, DBEZ220);
  }
  // AZDUWOECH and ATDUWOE: average hours and days a week.
  const int hours = number(field_at(block, l.azduwoech));
  if (from_2015 ? hours < 0 : hours <= 0) TVR_RECORD(st, from_2015 ? DBEZ240 : DBEZ227);
  if (hours > 0) ++c.dbez_hours;
  const int days = number(field_at(block, l.atduwoe));
  if (from_2015) {
    if (days < 0 || days > 700) TVR_RECORD(st, DBEZ250);
    if (days > 0) ++c.dbez_days;
  } else if (days < 0 || days > 7) {
    TVR_RECORD(st, DBEZ230);
  }
  return st.count;
}

}  // namespace

int check_alg_dbez(CheckState& st, const char* block, int remaining, CertificateContext& c) noexcept {
  const bool from_2015 = from(c.date, kJan2015);
  const int full = from_2015 ? kDbezV02Length : kDbezV01Length;
  if (!check_block_length(st, remaining, full, full, DBEZ910)) return st.count;
  if (!field_at(block, kDbezV02.kennung).equals("DBEZ")) return record_error(st, DBEZ001);
  return from_2015 ? check_dbez_fields(st, block, kDbezV02, c) : check_dbez_fields(st, block, kDbezV01, c);
}

// ---- DBEN ----------------------------------------------------------------------------------

int check_alg_dben(CheckState& st, const char* block, int remaining, CertificateContext& c) noexcept {
  if (!check_block_length(st, remaining, kDbenLength, kDbenLength, DBEN910)) return st.count;
  if (!field_at(block, kDben.kennung).equals("DBEN")) return record_error(st, DBEN001);
  PayMonth& slot = next_slot(c.lists.months, c.lists.month_count);
  slot = {-1, -1, -1, -1};
  const bool from_2015 = from(c.date, kJan2015);
  const auto f = [block](Field field) noexcept { return field_at(block, field); };
  TVR_STOP_AT_NINE(check_month(st, f(kDben.monatbeg), f(kDben.monatend), f(kDben.ttsc), kDbenMonth, c, slot));
  const char kennzrk = f(kDben.kennzrk).ch();
  if (kennzrk != 'W' && kennzrk != 'O') TVR_RECORD(st, DBEN045);
  if (!from_2015) {
    if (!f(kDben.stbreglf).numeric()) TVR_RECORD(st, DBEN075);
    if (!f(kDben.stbregso).numeric()) TVR_RECORD(st, DBEN080);
  }
  if (!f(kDben.svbreglf).numeric()) TVR_RECORD(st, DBEN090);
  if (!f(kDben.svbrege).numeric()) TVR_RECORD(st, DBEN092);
  if (!f(kDben.fibr).numeric()) TVR_RECORD(st, DBEN094);
  if (!from_2015)
    TVR_STOP_AT_NINE(check_special_payment(st, f(kDben.stsobart), f(kDben.stsob), DBEN095, DBEN030, DBEN035));
  // TATSURLTAGE (blank passes before 20150101) and URLEG: their zero flags
  // go to the slot.
  const FieldBytes days_field = f(kDben.tatsurltage);
  const int days = number(days_field);
  if (days < 0 && (from_2015 || !days_field.blank())) TVR_RECORD(st, DBEN705);
  slot.holiday_days_zero = days < 0 ? -1 : (days == 0 ? 1 : 0);
  const int pay = number(f(kDben.urleg));
  if (pay < 0) TVR_RECORD(st, DBEN710);
  slot.holiday_pay_zero = pay < 0 ? -1 : (pay == 0 ? 1 : 0);
  // URLEGGEZ: whether the holiday pay was paid, fitting URLEG.
  const char paid = f(kDben.urleggez).ch();
  if (from_2015 && (paid < '0' || paid > '2')) TVR_RECORD(st, DBEN716);
  if (pay > 0 && paid != '1' && paid != '2') TVR_RECORD(st, from_2015 ? DBEN718 : DBEN715);
  if (pay == 0 && paid != '0') TVR_RECORD(st, from_2015 ? DBEN717 : DBEN720);
  // MIA with its begin and end.
  const char mia = f(kDben.mia).ch();
  if (mia != 'J' && mia != 'N' && mia != ' ') TVR_RECORD(st, DBEN725);
  const int mia_begin = date_or_zero(f(kDben.miabeg));
  if (mia_begin < 0)
    TVR_RECORD(st, DBEN740);
  else if (mia_begin == 0 && mia == 'J')
    TVR_RECORD(st, DBEN730);
  const int mia_end = date_or_zero(f(kDben.miaend));
  if (mia_end < 0)
    TVR_RECORD(st, DBEN755);
  else if (mia_begin >= 0 && mia_end < mia_begin)
    TVR_RECORD(st, mia_end == 0 ? DBEN760 : DBEN745);
  return st.count;
}

// ---- DBEE ----------------------------------------------------------------------------------

int check_alg_dbee(CheckState& st, const char* block, int remaining, CertificateContext& c) noexcept {
  if (!check_block_length(st, remaining, kDbeeLength, kDbeeLength, DBEE910)) return st.count;
  if (!field_at(block, kDbee.kennung).equals("DBEE")) return record_error(st, DBEE001);
  PayMonth& slot = next_slot(c.lists.months, c.lists.month_count);
  slot = {-1, -1, -1, -1};
  const auto f = [block](Field field) noexcept { return field_at(block, field); };
  TVR_STOP_AT_NINE(
      check_month(st, f(kDbee.monatbegeu), f(kDbee.monatendeu), f(kDbee.ttsc), kDbeeMonth, c, slot));
  if (!f(kDbee.stbreglfeu).numeric()) TVR_RECORD(st, DBEE075);
  if (!f(kDbee.stbregsoeu).numeric()) TVR_RECORD(st, DBEE080);
  if (from(c.date, kJan2015)) return st.count;
  TVR_STOP_AT_NINE(check_special_payment(st, f(kDbee.stsobart), f(kDbee.stsob), DBEE081, DBEE030, DBEE035));
  if (!f(kDbee.svbrege).numeric()) TVR_RECORD(st, DBEE040);
  return st.count;
}

// ---- DBFZ ----------------------------------------------------------------------------------

int check_alg_dbfz(CheckState& st, const char* block, int remaining, CertificateContext& c) noexcept {
  if (!check_block_length(st, remaining, kDbfzLength, kDbfzLength, DBFZ910)) return st.count;
  if (!field_at(block, kDbfz.kennung).equals("DBFZ")) return record_error(st, DBFZ001);
  AbsencePeriod& slot = next_slot(c.lists.absences, c.lists.absence_count);
  slot = {-1, -1};
  const bool from_2015 = from(c.date, kJan2015);
  // FEHLBEG: a date or zeros; from 20150101 not before a known AVBEG.
  const int begin = date_or_zero(field_at(block, kDbfz.fehlbeg));
  slot.begin = begin;
  if (begin < 0)
    TVR_RECORD(st, DBFZ040);
  else if (from_2015 && begin > 0 && c.avbeg >= 0 && begin < c.avbeg)
    TVR_RECORD(st, DBFZ046);
  // FEHLART: the kinds of absence by version; before 20150101 "00" only
  // without a begin and a kind only with one.
  const int kind = number(field_at(block, kDbfz.fehlart));
  c.fehlart = kind;
  if (from_2015) {
    if (kind < 0)
      TVR_RECORD(st, c.version == 3 ? DBFZ074 : DBFZ072);
    else if (c.version == 3 && !in(kind, 1, 14))
      TVR_RECORD(st, DBFZ074_);
    else if (c.version != 3 && !in(kind, 1, 12))
      TVR_RECORD(st, DBFZ074);
  } else if (kind == 0) {
    if (begin >= 1) TVR_RECORD(st, DBFZ072);
  } else if (!in(kind, 1, 12)) {
    TVR_RECORD(st, DBFZ070);
  } else if (begin == 0) {
    TVR_RECORD(st, DBFZ044);
  }
  // FEHLEND: a date not before a known begin, or zeros where the kind allows
  // them (FEHLART 11 from 20150101, no kind before).
  const int end = date_or_zero(field_at(block, kDbfz.fehlend));
  if (end < 0) {
    TVR_RECORD(st, from_2015 ? DBFZ130 : DBFZ090);
  } else if (end > 0) {
    // The slot keeps a date before the begin from 20150101 only.
    const bool before_begin = begin > 0 && end < begin;
    if (!before_begin || from_2015) slot.end = end;
    if (before_begin) TVR_RECORD(st, DBFZ110);
  } else if (from_2015 ? kind != 11 : kind >= 1) {
    TVR_RECORD(st, from_2015 ? DBFZ140 : DBFZ082);
  } else {
    slot.end = 0;
  }
  return st.count;
}

// ---- DBHA ----------------------------------------------------------------------------------

int check_alg_dbha(CheckState& st, const char* block, int remaining, CertificateContext&) noexcept {
  if (!check_block_length(st, remaining, kDbhaLength, kDbhaLength, DBHA910)) return st.count;
  if (!field_at(block, kDbha.kennung).equals("DBHA")) return record_error(st, DBHA001);
  if (!field_at(block, kDbha.urltage).numeric()) TVR_RECORD(st, DBHA012);
  return st.count;
}

// ---- DBNE ----------------------------------------------------------------------------------

namespace {

// The fields of both layouts; `l` names the layout's offsets, the fields of
// one layout alone are tested by the date.
template <typename Layout>
int check_dbne_fields(CheckState& st, const PaddedView<kDbneV02Length>& b, const Layout& l,
                      CertificateContext& c) noexcept {
  const bool from_2015 = from(c.date, kJan2015);
  const int avbeg = c.avbeg;
  // AVEND: a date or zeros, not before a known AVBEG.
  const int avend = date_or_zero(b.field(l.avend));
  if (avend < 0)
    TVR_RECORD(st, DBNE010);
  else if (avend > 0 && avbeg > 0 && avend < avbeg)
    TVR_RECORD(st, DBNE012);
  // MONATBEG and MONATEND: one month within the employment.
  const int month_begin = valid_date(b.field(l.monatbeg));
  if (month_begin < 0) {
    TVR_RECORD(st, DBNE028);
  } else {
    if (avbeg > 0 && month_begin < avbeg) TVR_RECORD(st, DBNE020);
    if (avend > 0 && month_begin > avend) TVR_RECORD(st, DBNE022);
  }
  const int month_end = valid_date(b.field(l.monatend));
  if (month_end < 0) {
    TVR_RECORD(st, DBNE038);
  } else {
    if (avbeg > 0 && month_end < avbeg) TVR_RECORD(st, DBNE030);
    if (avend > 0 && month_end > avend) TVR_RECORD(st, DBNE032);
    if (month_begin >= 0 && month_end < month_begin)
      TVR_RECORD(st, DBNE034);
    else if (month_begin < 0 || month_end / 100 != month_begin / 100)
      TVR_RECORD(st, DBNE036);
  }
  if (!from_2015 && !activity_key_valid(b.field(l.ttsc), month_begin, month_end)) TVR_RECORD(st, DBNE080);
  // SVBREGLF: its zeros are the DBNE answer for the DBSA.
  const int regular = number(b.field(l.svbreglf));
  if (regular < 0) TVR_RECORD(st, DBNE090);
  c.dbne_answer = regular == 0 ? 1 : 0;
  // SVBREGE with its begin and end.
  const int one_off = number(b.field(l.svbrege));
  if (one_off < 0) TVR_RECORD(st, DBNE092);
  const int one_off_begin = date_or_zero(b.field(l.svbregebeg));
  if (one_off_begin < 0)
    TVR_RECORD(st, DBNE101);
  else if (!from_2015 && one_off_begin == 0 && one_off > 0)
    TVR_RECORD(st, DBNE100);
  const int one_off_end = date_or_zero(b.field(l.svbregeend));
  if (one_off_end < 0) {
    TVR_RECORD(st, DBNE105);
  } else {
    if (one_off_begin >= 0 && one_off_end < one_off_begin && (one_off_end > 0 || from_2015))
      TVR_RECORD(st, one_off_end == 0 ? DBNE104 : DBNE107);
    if (!from_2015 && one_off_end == 0 && one_off > 0) TVR_RECORD(st, DBNE102);
  }
  if (!b.field(l.nettolfd).numeric()) TVR_RECORD(st, DBNE110);
  if constexpr (requires { l.nettoeinmal; }) {
    // NETTOEINMAL: a one-off net pay only with a one-off contribution base
    // and its begin.
    const int net = number(b.field(l.nettoeinmal));
    if (net < 0) {
      TVR_RECORD(st, DBNE120);
    } else if (net > 0) {
      if (one_off_begin == 0) TVR_RECORD(st, DBNE103);
    } else {
      if (one_off > 0) TVR_RECORD(st, DBNE120);
      if (one_off_begin > 0) TVR_RECORD(st, DBNE122);
    }
  }
  if (number(b.field(l.azwoech)) <= 0) TVR_RECORD(st, DBNE130);
  if constexpr (requires { l.ttaufent; }) {
    const char ttaufent = b.field(l.ttaufent).ch();
    if (c.version == 3 && ttaufent != '0' && ttaufent != '1') TVR_RECORD(st, DBNE131);
  }
  const char continued = b.field(l.bvunvfort).ch();
  if (continued != 'J' && continued != 'N') TVR_RECORD(st, from_2015 ? DBNE141 : DBNE140);
  if constexpr (requires { l.bvunfortu; }) {
    const char interrupted = b.field(l.bvunfortu).ch();
    if (interrupted != 'J' && interrupted != 'N')
      TVR_RECORD(st, DBNE142);
    else if (interrupted == 'J' && continued == 'J')
      TVR_RECORD(st, DBNE143);
  }
  return st.count;
}

}  // namespace

int check_alg_dbne(CheckState& st, const char* block, int remaining, CertificateContext& c) noexcept {
  const bool from_2015 = from(c.date, kJan2015);
  if (!check_block_length(st, remaining, from_2015 ? kDbneV02Length : kDbneV01Length,
                          from_2015 ? kDbneV02Minimum : kDbneV01Minimum, DBNE910))
    return st.count;
  // A shortened block reads as blanks past the bytes remaining.
  const PaddedView<kDbneV02Length> b(block, remaining);
  if (!b.field(kDbneV02.kennung).equals("DBNE")) return record_error(st, DBNE001);
  return from_2015 ? check_dbne_fields(st, b, kDbneV02, c) : check_dbne_fields(st, b, kDbneV01, c);
}

// ---- DBNB ----------------------------------------------------------------------------------

int check_alg_dbnb(CheckState& st, const char* block, int remaining, CertificateContext&) noexcept {
  if (!check_block_length(st, remaining, kDbnbLength, kDbnbLength, DBNB910)) return st.count;
  if (!field_at(block, kDbnb.kennung).equals("DBNB")) return record_error(st, DBNB001);
  const Field weeks[] = {kDbnb.stu1kw, kDbnb.stu2kw, kDbnb.stu3kw, kDbnb.stu4kw, kDbnb.stu5kw, kDbnb.stu6kw};
  constexpr int kCodes[] = {DBNB010, DBNB020, DBNB030, DBNB040, DBNB050, DBNB060};
  for (int i = 0; i < 6; ++i)
    if (!field_at(block, weeks[i]).numeric()) TVR_RECORD(st, kCodes[i]);
  return st.count;
}

// ---- DBHN ----------------------------------------------------------------------------------

int check_alg_dbhn(CheckState& st, const char* block, int remaining, CertificateContext& c) noexcept {
  if (from(c.date, kJan2015)) {
    if (!check_block_length(st, remaining, kDbhnV02Length, kDbhnV02Length, DBHN910)) return st.count;
    if (!field_at(block, kDbhnV02.kennung).equals("DBHN")) return record_error(st, DBHN001);
    // HEIMARBAUSG a date; HEIMARBABL a date not before it, or zeros only
    // without a handing out.
    const int handed_out = valid_date(field_at(block, kDbhnV02.heimarbausg));
    if (handed_out < 0) TVR_RECORD(st, DBHN012);
    const int delivered = date_or_zero(field_at(block, kDbhnV02.heimarbabl));
    if (delivered < 0)
      TVR_RECORD(st, DBHN014);
    else if (delivered == 0 && handed_out > 0)
      TVR_RECORD(st, DBHN010_);
    else if (delivered > 0 && handed_out > 0 && delivered < handed_out)
      TVR_RECORD(st, DBHN016);
    return st.count;
  }
  if (!check_block_length(st, remaining, kDbhnV01Length, kDbhnV01Minimum, DBHN910)) return st.count;
  const PaddedView<kDbhnV01Length> b(block, remaining);
  if (!b.field(kDbhnV01.kennung).equals("DBHN")) return record_error(st, DBHN001);
  if (b.field(kDbhnV01.text2).blank() && !b.field(kDbhnV01.text1).blank()) TVR_RECORD(st, DBHN010);
  return st.count;
}

}  // namespace tvr::alg

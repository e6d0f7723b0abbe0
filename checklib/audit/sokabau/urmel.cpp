// URMEL: one employee's monthly holiday and wage report; its gross wage and
// holiday pay ULVGT go into SUMEL's totals. Its RZEP may name the Berlin fund
// (HeadFacts::berlin_fund), whose days-worked bound is 31. The kind of report
// MA steers most rules: MA 50 to 54 report no work, and take no holiday pay,
// hours or wage details.
//
// A value that a later rule reads becomes unusable (-1) after its own error.
#include "audit/sokabau/reports.h"
#include "core/values.h"

namespace tvr::sokabau {
namespace {

// What the rules after the settlement period read.
struct UrmelFacts {
  int ma = -1;
  int month = -1;  // ABRMONAT
  int year = -1;   // ABRJAHR
  bool no_work() const noexcept { return in(ma, 50, 54); }
};

// MA, ABRMONAT and ABRJAHR: each -1 after its error.
int read_settlement(CheckState& st, const char* rec, UrmelFacts& u) noexcept {
  constexpr const UrmelLayout& f = kUrmelLayout;
  u.ma = field_at(rec, f.ma).digits();
  if (u.ma < 0) {
    TVR_RECORD(st, URME110);
  } else if (!one_of(u.ma, 1, 11, 22, 50, 51, 52, 53, 54)) {
    u.ma = -1;
    TVR_RECORD(st, URME111);
  }
  u.month = field_at(rec, f.abrmonat).digits();
  if (u.month < 0) {
    TVR_RECORD(st, URME120);
  } else if (!in(u.month, 1, 12)) {
    u.month = -1;
    TVR_RECORD(st, URME121);
  }
  u.year = field_at(rec, f.abrjahr).digits();
  if (u.year < 0) {
    TVR_RECORD(st, URME130);
  } else if (u.year < kUrmelFirstYear) {
    u.year = -1;
    TVR_RECORD(st, URME131);
  }
  return st.count;
}

// MEBEG and MEEND with the MA rules: MA 51 to 54 need MEEND, MA 50 takes
// none, and MA 53 and 54 end after the settlement month. A MEEND before
// MEBEG records MEEND's own code.
int check_reported_period(CheckState& st, const char* rec, const UrmelFacts& u) noexcept {
  constexpr const UrmelLayout& f = kUrmelLayout;
  const int mebeg = period_date(field_at(rec, f.mebeg));
  if (mebeg < 0) TVR_RECORD(st, URME141);
  const int meend = period_date(field_at(rec, f.meend));
  if (meend == 0) {
    if (in(u.ma, 51, 54)) TVR_RECORD(st, URME112);
  } else if (meend < 0) {
    TVR_RECORD(st, URME150);
  } else if (u.ma == 50) {
    TVR_RECORD(st, URME115);
  } else if (one_of(u.ma, 53, 54) && u.year > 0 && u.month > 0 && meend / 100 <= u.year * 100 + u.month) {
    TVR_RECORD(st, URME114);
  }
  if (mebeg > 0 && meend > 0 && meend < mebeg) TVR_RECORD(st, URME150);
  return st.count;
}

// KRTNR: a first report (0) may not be settled later than the month after
// the processing month, and keys the group's month and year (the year alone).
int check_correction(CheckState& st, const char* rec, const UrmelFacts& u, const HeadFacts& head,
                     const ReportKeys& keys) noexcept {
  const int krtnr = field_at(rec, kUrmelLayout.krtnr).digits();
  if (krtnr < 0) TVR_RECORD(st, URME160);
  if (krtnr != 0) return st.count;
  if (u.month > 0 && u.year > 0 && after(u.year * 100 + u.month, date_plus_1_month(head.date) / 100))
    TVR_RECORD(st, URME121);
  if (!keep_key(keys.abrmonat, u.month)) TVR_RECORD(st, URME122);
  if (!keep_key(keys.abrjahr, u.year)) TVR_RECORD(st, URME133);
  return st.count;
}

// BTAGE to ULZRK: the days worked and the holiday days, the gross wage and
// the holiday pay handed back, and the reserves between them.
int check_days_and_pay(CheckState& st, const char* rec, const UrmelFacts& u, const HeadFacts& head,
                       UrmelContext& c) noexcept {
  constexpr const UrmelLayout& f = kUrmelLayout;
  const int btage = field_at(rec, f.btage).digits();
  if (btage < 0) {
    TVR_RECORD(st, URME180);
  } else if (u.ma == 50) {
    if (btage != 0) TVR_RECORD(st, URME183);
  } else if (btage > (head.berlin_fund ? kMaxDaysWorkedBerlinFund : kMaxDaysWorked)) {
    TVR_RECORD(st, URME182);
  }
  TVR_STOP_AT_NINE(hand_back_amount(st, field_at(rec, f.gross_wage), c.gross_wage, URME190));
  if (!field_at(rec, f.reserve_1).blank()) TVR_RECORD(st, URME200);
  if (!field_at(rec, f.reserve_2).blank()) TVR_RECORD(st, URME210);
  const int ultage = field_at(rec, f.ultage).digits();
  if (ultage < 0) {
    TVR_RECORD(st, URME220);
  } else if (u.ma == 50) {
    if (ultage > 0) TVR_RECORD(st, URME222);
  } else if (!one_of(u.ma, 11, 22) && btage > 0 && ultage > btage) {
    TVR_RECORD(st, URME221);
  }
  const int ulvgt = field_at(rec, f.ulvgt).digits();
  if (ulvgt < 0) {
    TVR_RECORD(st, URME230);
  } else {
    c.holiday_pay = ulvgt;
    if (u.no_work() && ulvgt > 0) TVR_RECORD(st, URME231);
  }
  // ULZRK: blank, or two digits from 2007 on (0 for MA 50 to 54).
  const FieldBytes ulzrk_field = field_at(rec, f.ulzrk);
  const int ulzrk = ulzrk_field.digits();
  if (ulzrk_field.blank()) {
    // nothing to test
  } else if (ulzrk < 0) {
    TVR_RECORD(st, URME240);
  } else if (u.year > 0 && u.year < kUrmelUlzrkFirstYear) {
    TVR_RECORD(st, URME243);
  } else if (u.year > 0 && u.no_work() && ulzrk > 0) {
    TVR_RECORD(st, URME241);
  }
  return st.count;
}

// A wage detail of 5 or 4 digits: not digits records `not_numeric`, above 0
// for MA 50 to 54 `no_work`.
int check_wage_detail(CheckState& st, const FieldBytes& field, const UrmelFacts& u, int not_numeric,
                      int no_work) noexcept {
  const int value = field.digits();
  if (value < 0)
    TVR_RECORD(st, not_numeric);
  else if (u.no_work() && value > 0)
    TVR_RECORD(st, no_work);
  return st.count;
}

// The hours lost through sickness (STDKRANK) and the winter season
// (STDSAISON), in hundredths, each -1 once refused; the season's hours only
// in the winter months; each at most 250 hours, and both together.
struct LostHours {
  int sickness = -1;
  int season = -1;
};

int check_lost_hours(CheckState& st, const char* rec, const UrmelFacts& u, LostHours& h) noexcept {
  constexpr const UrmelLayout& f = kUrmelLayout;
  const bool before_lost_hours = u.year > 0 && u.year < kUrmelLostHoursFirstYear;
  h.sickness = field_at(rec, f.stdkrank).digits();
  if (h.sickness < 0) {
    TVR_RECORD(st, URME350);
  } else if (h.sickness > 0) {
    const int code = u.no_work()                            ? URME353
                     : before_lost_hours                    ? URME352
                     : h.sickness > kUrmelMaxLostHours      ? URME351
                                                            : kNoCode;
    if (code != kNoCode) {
      h.sickness = -1;
      TVR_RECORD(st, code);
    }
  }
  h.season = field_at(rec, f.stdsaison).digits();
  if (h.season < 0) {
    TVR_RECORD(st, URME360);
  } else if (h.season > 0) {
    if (u.no_work()) {
      h.season = -1;
      TVR_RECORD(st, URME364);
    } else if (before_lost_hours) {
      h.season = -1;
      TVR_RECORD(st, URME362);
    }
    if (in(u.month, 4, 11)) {
      h.season = -1;
      TVR_RECORD(st, URME363);
    } else if (h.season > kUrmelMaxLostHours) {
      h.season = -1;
      TVR_RECORD(st, URME361);
    }
  }
  if (h.sickness >= 0 && h.season >= 0 && h.sickness + h.season > kUrmelMaxLostHours) {
    h.sickness = -1;
    h.season = -1;
    TVR_RECORD(st, URME351);
  }
  return st.count;
}

// BTGKRANK and BTGSAISON: an amount above 0 needs work (MA other than 50 to
// 54) and hours lost; an unusable hours value passes.
int check_lost_hours_pay(CheckState& st, const FieldBytes& field, const UrmelFacts& u, int hours,
                         int not_numeric, int no_work, int no_hours) noexcept {
  const int value = field.digits();
  if (value < 0)
    TVR_RECORD(st, not_numeric);
  else if (value > 0 && u.no_work())
    TVR_RECORD(st, no_work);
  else if (value > 0 && hours == 0)
    TVR_RECORD(st, no_hours);
  return st.count;
}

int check_body(CheckState& st, const char* rec, const HeadFacts& head, UrmelContext& c) noexcept {
  constexpr const UrmelLayout& f = kUrmelLayout;
  TVR_STOP_AT_NINE(check_annr_field(st, field_at(rec, f.annr), URME090, URME091));
  UrmelFacts u;
  TVR_STOP_AT_NINE(read_settlement(st, rec, u));
  TVR_STOP_AT_NINE(check_reported_period(st, rec, u));
  TVR_STOP_AT_NINE(check_correction(st, rec, u, head, c.keys));
  // WKZ: the group's currency; the currency itself is not tested.
  if (!keep_key(c.keys.wkz, field_at(rec, f.wkz))) TVR_RECORD(st, URME171);
  TVR_STOP_AT_NINE(check_days_and_pay(st, rec, u, head, c));
  if (!field_at(rec, f.reserve_3).blank()) TVR_RECORD(st, URME250);
  TVR_STOP_AT_NINE(check_wage_detail(st, field_at(rec, f.anzglstd), u, URME260, URME261));
  TVR_STOP_AT_NINE(check_wage_detail(st, field_at(rec, f.gzstd), u, URME270, URME271));
  TVR_STOP_AT_NINE(check_wage_detail(st, field_at(rec, f.brtstdlohn), u, URME280, URME281));
  if (u.no_work() && !field_at(rec, f.lohngr).blank()) TVR_RECORD(st, URME291);
  if (field_at(rec, f.fmna).blank()) TVR_RECORD(st, URME300);
  if (field_at(rec, f.vona).blank()) TVR_RECORD(st, URME310);
  if (!field_at(rec, f.wgeld).numeric()) TVR_RECORD(st, URME320);
  if (!field_at(rec, f.uebg).numeric()) TVR_RECORD(st, URME330);
  if (!field_at(rec, f.wuz).numeric()) TVR_RECORD(st, URME340);
  LostHours hours;
  TVR_STOP_AT_NINE(check_lost_hours(st, rec, u, hours));
  TVR_STOP_AT_NINE(
      check_lost_hours_pay(st, field_at(rec, f.btgkrank), u, hours.sickness, URME370, URME372, URME371));
  TVR_STOP_AT_NINE(
      check_lost_hours_pay(st, field_at(rec, f.btgsaison), u, hours.season, URME380, URME382, URME381));
  return st.count;
}

}  // namespace

int check_sokabau_urmel(CheckState& st, const char* record, int* length, const char* timestamp,
                        UrmelContext& c) noexcept {
  c.gross_wage = 0;
  c.holiday_pay = 0;
  return check_report<kUrmel, kUrmel.length, check_body>(st, record, length, timestamp, c);
}

}  // namespace tvr::sokabau

// SIMEL: one employee's holiday-account movements of a settlement month, the
// credit GSBTRG and the withdrawal ENBTRG, which the group's GEMEL totals.
#include "audit/sokabau/reports.h"
#include "core/values.h"

namespace tvr::sokabau {
namespace {

// The settlement period of a first report (KRTNR 0): not later than the month
// after the processing month (SIME162); the group's month and period keys
// take the month and the period, or the year alone when no period is formed
// (-1 for what is unusable).
int check_period(CheckState& st, int month, int year, const HeadFacts& head,
                 const ReportKeys& keys) noexcept {
  int period_key = year;
  if (month > 0 && year > 0) {
    period_key = year * 100 + month;
    if (after(period_key, date_plus_1_month(head.date) / 100)) TVR_RECORD(st, SIME162);
  }
  if (!keep_key(keys.abrmonat, month)) TVR_RECORD(st, SIME151);
  if (!keep_key(keys.abrjahr, period_key)) TVR_RECORD(st, SIME161);
  return st.count;
}

int check_body(CheckState& st, const char* rec, const HeadFacts& head, SimelContext& c) noexcept {
  constexpr const SimelLayout& f = kSimelLayout;
  TVR_STOP_AT_NINE(check_annr_field(st, field_at(rec, f.annr), SIME090, SIME091));
  if (field_at(rec, f.fmna).blank()) TVR_RECORD(st, SIME110);
  if (field_at(rec, f.vona).blank()) TVR_RECORD(st, SIME120);
  const FieldBytes gbd = field_at(rec, f.gbd);
  if (!gbd.numeric())
    TVR_RECORD(st, SIME130);
  else if (parse_date_day_zero(gbd, kDateYmd) < 0)
    TVR_RECORD(st, SIME131);
  const int angr = field_at(rec, f.angr).digits();
  if (angr < 0)
    TVR_RECORD(st, SIME140);
  else if (!one_of(angr, 1, 2, 5))
    TVR_RECORD(st, SIME141);

  // ABRMONAT and ABRJAHR: -1 when unusable.
  int month = field_at(rec, f.abrmonat).digits();
  if (month < 0) {
    TVR_RECORD(st, SIME150);
  } else if (!in(month, 1, 12)) {
    month = -1;
    TVR_RECORD(st, SIME152);
  }
  int year = field_at(rec, f.abrjahr).digits();
  if (year < 1) {
    year = -1;
    TVR_RECORD(st, SIME160);
  }
  // KRTNR: the period rules hold for a first report (0) only.
  const int krtnr = field_at(rec, f.krtnr).digits();
  if (krtnr < 0)
    TVR_RECORD(st, SIME170);
  else if (krtnr == 0)
    TVR_STOP_AT_NINE(check_period(st, month, year, head, c.keys));

  // WKZ: the group's currency; the currency itself is not tested.
  if (!keep_key(c.keys.wkz, field_at(rec, f.wkz))) TVR_RECORD(st, SIME181);
  const int gsbtrg = field_at(rec, f.gsbtrg).digits();
  if (gsbtrg < 0)
    TVR_RECORD(st, SIME190);
  else
    c.gsbtrg = gsbtrg;
  const int enbtrg = field_at(rec, f.enbtrg).digits();
  if (enbtrg < 0)
    TVR_RECORD(st, SIME200);
  else
    c.enbtrg = enbtrg;
  return st.count;
}

}  // namespace

int check_sokabau_simel(CheckState& st, const char* record, int* length, const char* timestamp,
                        SimelContext& c) noexcept {
  c.gsbtrg = 0;
  c.enbtrg = 0;
  return check_report<kSimel, kSimel.length, check_body>(st, record, length, timestamp, c);
}

}  // namespace tvr::sokabau

// DSLN, the employer's annual wage statement to the accident insurance: one
// member (BBNRUV, MITGLIEDSNUMMER), one reporting year (MELDEJAHR), a wage
// group of 59 bytes per hazard-tariff position, then the DataBlockChain. Many
// rules hold only for a report that is not a cancellation.
#include "audit/dguv/reports.h"
#include "core/betriebsnummer.h"
#include "core/text.h"

namespace tvr::dguv {
namespace {

constexpr ReportProfile kDslnProfile{
    kDslnLength, kDsln.member.offset,
    "DSLN", "UVELN", DSLN001, DSLN005, DSLN010, DSLN020,
    DSLN030, DSLNP31, DSLN034, DSLN036,
    {DSLN050, DSLN051, DSLN052, DSLN053},
    DSLN060, DSLN065, DSLN070, DSLN071, DSLN072,
    DSLN101, DSLN102, DSLN110, DSLN111, DSLN120, DSLN121,
    DSLN130, DSLN140,
    DSLN201,
    DSLN210, DSLN211, DSLN212,
    DSLN220, DSLN221, DSLN245,
    DSLN230, DSLN231, DSLN232,
    DSLN240, DSLN241, DSLN242, DSLN243,
    DSLN249,
    DSLN910,
    false,  // the list tests of BBNRUV follow UV-GRUND
    false,  // BBNR-LB, BBNR-ABRECHNUNGSSTELLE: number and tail one test
};

// A numeric field that is not all zeros.
bool not_zero(const FieldBytes& field) noexcept {
  for (int i = 0; i < field.width; ++i)
    if (field.ch(i) != '0') return true;
  return false;
}

// The fields of the wage statement behind the member stretch, and the list
// tests of BBNRUV. Sets `a09` (UV-GRUND "A09") and `groups` (ANZAHL-UV, 0 when
// not two digits).
int check_statement_fields(CheckState& st, const char* rec, const DguvContext& c, bool* a09,
                           int* groups) noexcept {
  // MELDEGRUND: "UV" and the number 1, 5, 6 or 8.
  const FieldBytes meldegrund = field_at(rec, kDsln.meldegrund);
  const int reason = digits_to_int(meldegrund + 2, 2);
  if (!meldegrund.equals("UV") || !one_of(reason, 1, 5, 6, 8)) TVR_RECORD(st, DSLN250);
  // UV-GRUND: blank, or "A09" (the contribution basis 2 or 3).
  const FieldBytes uv_grund = field_at(rec, kDsln.uv_grund);
  *a09 = uv_grund.equals("A09");
  if (!*a09 && !uv_grund.blank()) TVR_RECORD(st, DSLN260);
  // BBNRUV against the lists: outside a cancellation with "A09" the insurers
  // of that basis; otherwise the DGUV list of the reporting year. An
  // unreadable BBNRUV takes neither.
  if (c.bbnruv >= 0) {
    if (!c.cancellation && *a09) {
      if (check_bbnr_uv_a09(c.bbnruv, c.date) != 0) TVR_RECORD(st, DSLN202);
    } else if (is_dguv_bbnr_uv(c.bbnruv, c.meldejahr) != 1) {
      TVR_RECORD(st, DSLN201);
    }
  }
  if (!field_at(rec, kDsln.anz_vers).numeric()) TVR_RECORD(st, DSLN265);
  // ANZAHL-UV: two digits; from 20170701 at least one group outside a cancellation.
  *groups = field_at(rec, kDsln.anzahl_uv).digits();
  if (*groups < 0) {
    *groups = 0;
    TVR_RECORD(st, DSLN267);
  } else if (*groups == 0 && from(c.date, kJul2017) && !c.cancellation) {
    TVR_RECORD(st, DSLN268);
  }
  return st.count;
}

// One wage group. Outside a cancellation BBNR-GTS names an insurer of the
// DGUV list (or the one insurer accepted beside it), the member's own unless
// BBNRUV is one of the two insurers whose members report for others, and a
// named insurer needs its GT-STELLE. The sums are numbers always; outside a
// cancellation "A09" wants no wages, and hours want insured persons.
int check_group(CheckState& st, const char* group, const DguvContext& c, bool a09) noexcept {
  const auto at = [group](Field f) { return field_at(group, f); };
  if (!c.cancellation) {
    const FieldBytes gts = at(kDslnGroup.bbnr_gts);
    const int number = gts.part(kNumberField.number).digits();
    if (number < 0) {
      TVR_RECORD(st, DSLN270);
    } else {
      if (is_dguv_bbnr_uv(number, c.meldejahr) != 1 && number != kGtsOutsideList) TVR_RECORD(st, DSLN270);
      if (c.bbnruv >= 0 && number != c.bbnruv && !one_of(c.bbnruv, kBbnruvOtherGts1, kBbnruvOtherGts2))
        TVR_RECORD(st, DSLN271);
    }
    if (!gts.part(kNumberField.tail).blank()) TVR_RECORD(st, DSLN270);
    if (!gts.blank() && at(kDslnGroup.gt_stelle).blank()) TVR_RECORD(st, DSLN280);
  }
  const FieldBytes wages = at(kDslnGroup.uv_eg_summe);
  if (!wages.numeric()) {
    TVR_RECORD(st, DSLN284);
  } else if (!c.cancellation && a09 && not_zero(wages)) {
    TVR_RECORD(st, DSLN285);
  }
  const FieldBytes hours = at(kDslnGroup.arbstd_summe);
  const bool hours_numeric = hours.numeric();
  if (!hours_numeric) TVR_RECORD(st, DSLN290);
  const FieldBytes persons = at(kDslnGroup.anz_versicherte_pro_gtst);
  if (!persons.numeric()) {
    TVR_RECORD(st, DSLN295);
  } else if (!c.cancellation && !not_zero(persons) && (!hours_numeric || not_zero(hours))) {
    TVR_RECORD(st, DSLN296);
  }
  return st.count;
}

}  // namespace

int check_dguv_dsln(CheckState& st, const char* record, int* length, int, const char*,
                    const char* timestamp) noexcept {
  RecordArg arg(record, length);
  DguvContext c;
  if (!check_report_front(st, arg, timestamp, kDslnProfile, c)) return st.count;
  const char* rec = arg.data;
  bool a09 = false;
  int groups = 0;
  TVR_STOP_AT_NINE(check_statement_fields(st, rec, c, &a09, &groups));

  // The groups must stand whole before the blocks.
  const int fixed_end = kDslnLength + kDslnGroupLength * groups;
  if (arg.given < fixed_end) {
    record_error(st, DSLN910);
    return st.count;
  }
  for (int i = 0; i < groups; ++i) {
    arg.add_length(kDslnGroupLength);
    TVR_STOP_AT_NINE(check_group(st, rec + kDslnLength + kDslnGroupLength * i, c, a09));
  }
  ChainCursor chain(arg.data, arg.given, fixed_end);
  return check_report_blocks<DSLN910>(st, arg, chain, c);
}

}  // namespace tvr::dguv

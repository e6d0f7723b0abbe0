// What the SOKA-BAU exports do on the handle's FileContext around each report
// check: hand the check the keys and values it uses, then count the report,
// add its amounts and close a group or the file's totals.
//
// The frame around these (charset test, CheckState, copy-out) is the export's
// (run_handle_check); without a handle the settings carry no FileContext and
// a report is checked on its own.
#include "audit/sokabau/sokabau.h"

namespace tvr::sokabau {
namespace {

// The keys of the FileContext a report uses: RZAB, BKN and ED always; the
// group's currency where the report carries a WKZ; the settlement month and
// period in SIMEL and URMEL.
enum class GroupFields { none, wkz, wkz_and_period };

ReportKeys report_keys(FileContext* fc, GroupFields group) noexcept {
  ReportKeys keys;
  if (!fc) return keys;
  keys.rzab = fc->file_rzab;
  keys.bkn = &fc->group_bkn;
  keys.ed = &fc->group_ed;
  if (group == GroupFields::none) return keys;
  keys.wkz = fc->group_wkz;
  if (group == GroupFields::wkz) return keys;
  keys.abrmonat = &fc->group_abrmonat;
  keys.abrjahr = &fc->group_abrjahr;
  return keys;
}

// The counts, sums and clears after the check take place with a handle,
// unless errors were recorded under RecordFlags 0x20. Answers the
// FileContext to update, or null.
FileContext* updated_context(const CheckState& st, const HandleSettings& settings) noexcept {
  if (st.count > 0 && st.has_flag(TVR_FLAG_SOKA_NO_TOTALS)) return nullptr;
  return settings.file_context;
}

// Every report but SUMEL counts itself after its check.
void count_report(FileContext& fc) noexcept { add_saturating(fc.file_record_count, 1); }

// GEMEL and SUMEL end the data group: its BKN, ED, settlement and currency
// keys are unset.
void end_data_group(FileContext& fc) noexcept {
  fc.group_bkn = 0;
  fc.group_ed = 0;
  fc.group_abrmonat = 0;
  fc.group_abrjahr = 0;
  fc.group_wkz[0] = '\0';
}

// The export's work on the handle, the same for every report: the report's
// keys, and what Prepare hands over from the FileContext before the check;
// the check; then Update on the FileContext, unless there is none to update.
template <typename Ctx, auto Check, GroupFields Group, auto Prepare, auto Update>
int run_report(CheckState& st, const char* record, int* length, const HandleSettings& settings) noexcept {
  Ctx c;
  c.keys = report_keys(settings.file_context, Group);
  if (settings.file_context) Prepare(*settings.file_context, c);
  Check(st, record, length, settings.timestamp, c);
  if (FileContext* fc = updated_context(st, settings)) Update(*fc, c);
  return st.count;
}

template <typename Ctx>
void nothing_before(FileContext&, Ctx&) noexcept {}

// Each report's additions after its check.
void add_anmel(FileContext& fc, const AnmelContext&) noexcept { count_report(fc); }

void add_bemel(FileContext& fc, const BemelContext& c) noexcept {
  count_report(fc);
  add_saturating(fc.blsum_sum, c.blsum);
  add_saturating(fc.byan_sum, c.byan);
  add_saturating(fc.tby_sum, c.tby);
}

void add_bgmel(FileContext& fc, const BgmelContext& c) noexcept {
  count_report(fc);
  add_saturating(fc.bgmel_sum, c.gross_pay);
}

void add_ramel(FileContext& fc, const RamelContext& c) noexcept {
  count_report(fc);
  add_saturating(fc.restansp_sum, c.restansp);
}

void add_simel(FileContext& fc, const SimelContext& c) noexcept {
  count_report(fc);
  add_saturating(fc.group_count, 1);
  add_saturating(fc.gsbtrg_sum, c.gsbtrg);
  add_saturating(fc.enbtrg_sum, c.enbtrg);
}

void add_urmel(FileContext& fc, const UrmelContext& c) noexcept {
  count_report(fc);
  add_saturating(fc.urmel_wage_sum, c.gross_wage);
  add_saturating(fc.urmel_holiday_pay_sum, c.holiday_pay);
}

// GEMEL counts itself into the group before its check, whatever its outcome,
// and compares the raised count and the group's sums; after it the group is
// closed.
void open_gemel(FileContext& fc, GemelContext& c) noexcept {
  add_saturating(fc.group_count, 1);
  c.group_count = fc.group_count;
  c.gsbtrg_sum = fc.gsbtrg_sum;
  c.enbtrg_sum = fc.enbtrg_sum;
}

void close_gemel(FileContext& fc, const GemelContext&) noexcept {
  count_report(fc);
  fc.group_count = 0;
  fc.gsbtrg_sum = 0;
  fc.enbtrg_sum = 0;
  end_data_group(fc);
}

// SUMEL counts itself into the file before its check, whatever its outcome,
// and compares the raised count and the file's sums; after it the file's
// totals and the data group's keys are cleared, while the SIMEL group and the
// file's RZAB stay.
void open_sumel(FileContext& fc, SumelContext& c) noexcept {
  count_report(fc);
  c.file_record_count = fc.file_record_count;
  c.urmel_wage_sum = fc.urmel_wage_sum;
  c.urmel_holiday_pay_sum = fc.urmel_holiday_pay_sum;
  c.restansp_sum = fc.restansp_sum;
  c.blsum_sum = fc.blsum_sum;
  c.byan_sum = fc.byan_sum;
  c.tby_sum = fc.tby_sum;
  c.bgmel_sum = fc.bgmel_sum;
}

void close_sumel(FileContext& fc, const SumelContext&) noexcept {
  fc.file_record_count = 0;
  fc.urmel_wage_sum = 0;
  fc.urmel_holiday_pay_sum = 0;
  fc.restansp_sum = 0;
  fc.blsum_sum = 0;
  fc.byan_sum = 0;
  fc.tby_sum = 0;
  fc.bgmel_sum = 0;
  end_data_group(fc);
}

}  // namespace

int run_anmel(CheckState& st, const char* record, int* length, const HandleSettings& settings) noexcept {
  return run_report<AnmelContext, check_sokabau_anmel, GroupFields::none, nothing_before<AnmelContext>,
                    add_anmel>(st, record, length, settings);
}

int run_bemel(CheckState& st, const char* record, int* length, const HandleSettings& settings) noexcept {
  return run_report<BemelContext, check_sokabau_bemel, GroupFields::wkz, nothing_before<BemelContext>,
                    add_bemel>(st, record, length, settings);
}

int run_bgmel(CheckState& st, const char* record, int* length, const HandleSettings& settings) noexcept {
  return run_report<BgmelContext, check_sokabau_bgmel, GroupFields::wkz, nothing_before<BgmelContext>,
                    add_bgmel>(st, record, length, settings);
}

int run_gemel(CheckState& st, const char* record, int* length, const HandleSettings& settings) noexcept {
  return run_report<GemelContext, check_sokabau_gemel, GroupFields::none, open_gemel, close_gemel>(
      st, record, length, settings);
}

int run_ramel(CheckState& st, const char* record, int* length, const HandleSettings& settings) noexcept {
  return run_report<RamelContext, check_sokabau_ramel, GroupFields::wkz, nothing_before<RamelContext>,
                    add_ramel>(st, record, length, settings);
}

int run_simel(CheckState& st, const char* record, int* length, const HandleSettings& settings) noexcept {
  return run_report<SimelContext, check_sokabau_simel, GroupFields::wkz_and_period,
                    nothing_before<SimelContext>, add_simel>(st, record, length, settings);
}

int run_sumel(CheckState& st, const char* record, int* length, const HandleSettings& settings) noexcept {
  return run_report<SumelContext, check_sokabau_sumel, GroupFields::none, open_sumel, close_sumel>(
      st, record, length, settings);
}

int run_urmel(CheckState& st, const char* record, int* length, const HandleSettings& settings) noexcept {
  return run_report<UrmelContext, check_sokabau_urmel, GroupFields::wkz_and_period,
                    nothing_before<UrmelContext>, add_urmel>(st, record, length, settings);
}

}  // namespace tvr::sokabau

// SUMEL: closes the file's totals: the number of reports since the previous
// SUMEL (this one counted) and the sums of the URMEL, RAMEL, BEMEL and BGMEL
// amounts, each compared with the FileContext when the export hands over a
// value other than 0; then the number and version of the sending program.
// With RecordFlags 1 the record may end from byte 180 on: the program's
// fields then read as blanks.
#include "audit/sokabau/reports.h"

namespace tvr::sokabau {
namespace {

bool retired_version(const FieldBytes& softwnr, const FieldBytes& vernr) noexcept {
  if (!softwnr.equals_bytes(kRetiredSoftware)) return false;
  for (const char* version : kRetiredSoftwareVersions)
    if (vernr.equals_bytes(version)) return true;
  return false;
}

int check_body(CheckState& st, const char* rec, const HeadFacts&, SumelContext& c) noexcept {
  constexpr const SumelLayout& f = kSumelLayout;
  TVR_STOP_AT_NINE(check_total(st, field_at(rec, f.anzds), c.file_record_count, SUME090, SUME091));
  TVR_STOP_AT_NINE(check_total(st, field_at(rec, f.urmel_wages), c.urmel_wage_sum, SUME100, SUME101));
  TVR_STOP_AT_NINE(
      check_total(st, field_at(rec, f.urmel_holiday_pay), c.urmel_holiday_pay_sum, SUME110, SUME111));
  if (!field_at(rec, f.reserve_1).equals("000000000000")) TVR_RECORD(st, SUME120);
  if (!field_at(rec, f.reserve_2).equals("000000000000")) TVR_RECORD(st, SUME130);
  TVR_STOP_AT_NINE(check_total(st, field_at(rec, f.restansp), c.restansp_sum, SUME140, SUME141));
  TVR_STOP_AT_NINE(check_total(st, field_at(rec, f.bemel_wages), c.blsum_sum, SUME150, SUME151));
  TVR_STOP_AT_NINE(check_total(st, field_at(rec, f.bemel_byan), c.byan_sum, SUME160, SUME161));
  TVR_STOP_AT_NINE(check_total(st, field_at(rec, f.bemel_tby), c.tby_sum, SUME170, SUME171));
  TVR_STOP_AT_NINE(check_total(st, field_at(rec, f.bgmel_gross_pay), c.bgmel_sum, SUME180, SUME181));
  const FieldBytes softwnr = field_at(rec, f.softwnr);
  const FieldBytes vernr = field_at(rec, f.vernr);
  if (softwnr.blank()) TVR_RECORD(st, SUME210);
  if (vernr.blank())
    TVR_RECORD(st, SUME220);
  else if (retired_version(softwnr, vernr))
    TVR_RECORD(st, SUME221);
  return st.count;
}

}  // namespace

int check_sokabau_sumel(CheckState& st, const char* record, int* length, const char* timestamp,
                        SumelContext& c) noexcept {
  return check_report<kSumel, kSumel.length, check_body>(st, record, length, timestamp, c);
}

}  // namespace tvr::sokabau

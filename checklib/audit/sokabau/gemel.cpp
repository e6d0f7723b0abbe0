// GEMEL: closes a group of SIMEL records with their number (the GEMEL
// counted) and their two totals, each compared with the FileContext when the
// export hands over a value above 0.
#include "audit/sokabau/reports.h"

namespace tvr::sokabau {
namespace {

int check_body(CheckState& st, const char* rec, const HeadFacts&, GemelContext& c) noexcept {
  constexpr const GemelLayout& f = kGemelLayout;
  TVR_STOP_AT_NINE(check_total(st, field_at(rec, f.anzds), c.group_count, GEME090, GEME091));
  TVR_STOP_AT_NINE(check_total(st, field_at(rec, f.credit_total), c.gsbtrg_sum, GEME100, GEME101));
  TVR_STOP_AT_NINE(check_total(st, field_at(rec, f.withdrawal_total), c.enbtrg_sum, GEME110, GEME111));
  return st.count;
}

}  // namespace

int check_sokabau_gemel(CheckState& st, const char* record, int* length, const char* timestamp,
                        GemelContext& c) noexcept {
  return check_report<kGemel, kGemel.length, check_body>(st, record, length, timestamp, c);
}

}  // namespace tvr::sokabau

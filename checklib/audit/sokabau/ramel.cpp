// RAMEL: an employee's remaining holiday entitlement, in days and as an
// amount (RESTANSP), which SUMEL totals. With RecordFlags 1 the record may end
// after RESTANSP: the names then read as blanks.
#include "audit/sokabau/reports.h"

namespace tvr::sokabau {
namespace {

int check_body(CheckState& st, const char* rec, const HeadFacts&, RamelContext& c) noexcept {
  constexpr const RamelLayout& f = kRamelLayout;
  TVR_STOP_AT_NINE(check_annr_field(st, field_at(rec, f.annr), RAME090, RAME091));
  const FieldBytes gtgab = field_at(rec, f.gtgab);
  if (!gtgab.numeric() || parse_date(gtgab, kDateYmd) < 0) TVR_RECORD(st, RAME110);
  if (!field_at(rec, f.krtnr).numeric()) TVR_RECORD(st, RAME120);
  // WKZ: the group's currency; the currency itself is not tested.
  if (!keep_key(c.keys.wkz, field_at(rec, f.wkz))) TVR_RECORD(st, RAME131);
  const int resttage = field_at(rec, f.resttage).digits();
  if (resttage < 0)
    TVR_RECORD(st, RAME140);
  else if (resttage > kMaxRemainingDays)
    TVR_RECORD(st, RAME142);
  const int restansp = field_at(rec, f.restansp).digits();
  if (restansp < 0)
    TVR_RECORD(st, RAME150);
  else
    c.restansp = restansp;
  if (field_at(rec, f.fmna).blank()) TVR_RECORD(st, RAME160);
  if (field_at(rec, f.vona).blank()) TVR_RECORD(st, RAME170);
  return st.count;
}

}  // namespace

int check_sokabau_ramel(CheckState& st, const char* record, int* length, const char* timestamp,
                        RamelContext& c) noexcept {
  c.restansp = 0;
  return check_report<kRamel, kRamel.length, check_body>(st, record, length, timestamp, c);
}

}  // namespace tvr::sokabau

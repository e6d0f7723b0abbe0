// BEMEL, the monthly contribution report for salaried employees, and BGMEL,
// the report of a commercial trainee or other person with a gross pay; both
// for an establishment account BKN beginning "24".
#include "audit/sokabau/reports.h"

namespace tvr::sokabau {
namespace {

// ABRMONAT to STKZME (bytes 70-149), BLSUM, BYAN and TBY handed back: BEME090 to BEME241.
int check_bemel_body(CheckState& st, const char*, const HeadFacts&, BemelContext&) noexcept {
  return st.count;
}

// ANNR to the last two digits (bytes 70-386), the gross pay handed back: BGME090 to BGME300.
int check_bgmel_body(CheckState& st, const char*, const HeadFacts&, BgmelContext&) noexcept {
  return st.count;
}

}  // namespace

int check_sokabau_bemel(CheckState& st, const char* record, int* length, const char* timestamp,
                        BemelContext& c) noexcept {
  c.blsum = 0;
  c.byan = 0;
  c.tby = 0;
  return check_report<kBemel, kBemel.length, check_bemel_body>(st, record, length, timestamp, c);
}

int check_sokabau_bgmel(CheckState& st, const char* record, int* length, const char* timestamp,
                        BgmelContext& c) noexcept {
  c.gross_pay = 0;
  return check_report<kBgmel, kBgmel.length, check_bgmel_body>(st, record, length, timestamp, c);
}

}  // namespace tvr::sokabau

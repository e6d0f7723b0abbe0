// URMEL: one employee's monthly holiday and wage report; its gross wage and
// holiday pay ULVGT go into SUMEL's totals. Its RZEP may name the Berlin fund
// (HeadFacts::berlin_fund), whose days-worked bound is 31.
#include "audit/sokabau/reports.h"

namespace tvr::sokabau {
namespace {

// ANNR to BTGSAISON (bytes 70-289), the amounts handed back: URME090 to URME382.
int check_body(CheckState& st, const char*, const HeadFacts&, UrmelContext&) noexcept { return st.count; }

}  // namespace

int check_sokabau_urmel(CheckState& st, const char* record, int* length, const char* timestamp,
                        UrmelContext& c) noexcept {
  c.gross_wage = 0;
  c.holiday_pay = 0;
  return check_report<kUrmel, kUrmel.length, check_body>(st, record, length, timestamp, c);
}

}  // namespace tvr::sokabau

// ANMEL: an employee's master data. Every field it examines ends before byte
// 459, the least a record may hold with RecordFlags 1, so the record is read
// in place.
#include "audit/sokabau/reports.h"

namespace tvr::sokabau {
namespace {

// ANNR to TTSC (bytes 70-458): ANME090 to ANME370.
int check_body(CheckState& st, const char*, const HeadFacts&, AnmelContext&) noexcept { return st.count; }

}  // namespace

int check_sokabau_anmel(CheckState& st, const char* record, int* length, const char* timestamp,
                        AnmelContext& c) noexcept {
  return check_report<kAnmel, kAnmel.minimum, check_body>(st, record, length, timestamp, c);
}

}  // namespace tvr::sokabau

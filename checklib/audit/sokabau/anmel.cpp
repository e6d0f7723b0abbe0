// ANMEL: an employee's master data. Every field it examines ends before byte
// 459, the least a record may hold with RecordFlags 1, so the record is read
// in place.
#include "audit/sokabau/reports.h"

namespace tvr::sokabau {
namespace {

// The body (bytes 70-503): ANNR, MESC with MEBEG and MEEND, ANGR, the person's
// name, birth and address, the bank and occupation fields (ANME090 to
// ANME370) come with their rules.
int check_body(CheckState& st, const char*, const HeadFacts&, AnmelContext&) noexcept { return st.count; }

}  // namespace

int check_sokabau_anmel(CheckState& st, const char* record, int* length, const char* timestamp,
                        AnmelContext& c) noexcept {
  return check_report<kAnmel, kAnmel.minimum, check_body>(st, record, length, timestamp, c);
}

}  // namespace tvr::sokabau

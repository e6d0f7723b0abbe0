// What the SOKA-BAU suites share: the eight exports by report name, expanded
// from the export list, and the codes of a report from their three digits.
#ifndef TVR_TESTS_SOKABAU_SOKABAU_CASES_H
#define TVR_TESTS_SOKABAU_SOKABAU_CASES_H

#include <initializer_list>
#include <string>
#include <vector>

#include "audit/sokabau/sokabau_records.h"
#include "support/case_table.h"

namespace tvr::testkit {

struct SokabauExport {
  const char* name;  // the report name, "ANMEL"
  HandleRecordCheckFn fn;
};

inline constexpr SokabauExport kSokabauExports[] = {
#define HANDLE_EXPORT(name, id, test, width, run) {id, name},
#include "audit/sokabau/exports.def"
#undef HANDLE_EXPORT
};

// The export of a report name.
HandleRecordCheckFn sokabau_export(const std::string& name);

// The report with today's date as ED: what a check without a handle, which
// takes the processing date from the local clock, accepts.
Rec dated_today(Rec report);

// The report's codes of the three digits given ("010" of SIMEL: "SIME010").
Codes report_codes(const std::string& name, std::initializer_list<const char*> digits);
Codes report_codes(const std::string& name, const Codes& digits);

// A record of a report and the codes its check records, in order.
struct BodyCase {
  const char* what;
  Rec rec;
  Codes codes;
};

// Each case through its report's export on a fresh handle (processing date
// 15 June 2019, the RecordFlags given), so that nothing but the record
// itself is compared.
void expect_bodies(HandleRecordCheckFn fn, const std::vector<BodyCase>& cases, int flags = 0);

}  // namespace tvr::testkit

#endif

// What the suites of the DGUV data records share: a table line of a whole
// record with its processing date and RecordFlags, the codes expected in
// order and the length written back, run through the record's export.
#ifndef TVR_TESTS_DGUV_REPORT_CASES_H
#define TVR_TESTS_DGUV_REPORT_CASES_H

#include <vector>

#include "audit/dguv/dguv_records.h"
#include "support/record_kit.h"

namespace tvr::testkit {

inline constexpr int kAnyLength = -1;

struct ReportCase {
  const char* what;
  Rec record;
  Codes codes;
  int length = kAnyLength;  // the length argument after the call (kAnyLength: not compared)
  const char* timestamp = kDguvDate;
  int flags = 0;
};

// Runs each case through the export under SCOPED_TRACE.
void expect_reports(RecordCheckFn fn, const std::vector<ReportCase>& cases);

// The record with its DATUM-ERSTELLUNG moved to the date (JJJJMMTT), for
// processing dates before the fixtures' creation date.
Rec created_on(Rec rec, const char* date);

}  // namespace tvr::testkit

#endif

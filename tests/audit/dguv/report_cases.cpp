/*
 * Runs each ReportCase through run_check with its timestamp and flags, comparing the codes, their
 * count and, unless kAnyLength, the length written back.
 */
#include "audit/dguv/report_cases.h"

#include <gtest/gtest.h>

namespace tvr::testkit {

void expect_reports(RecordCheckFn fn, const std::vector<ReportCase>& cases) {
  for (const ReportCase& c : cases) {
    SCOPED_TRACE(c.what);
    Options o;
    o.timestamp = c.timestamp;
    o.flags = c.flags;
    o.sender_kind = 77;
    const CheckResult r = run_check(fn, c.record, o);
    EXPECT_EQ(r.codes, c.codes);
    EXPECT_EQ(r.count, static_cast<int>(c.codes.size()));
    if (c.length != kAnyLength) {
      EXPECT_EQ(r.length, c.length);
    }
  }
}

// DATUM-ERSTELLUNG begins at offset 45 of the record.
Rec created_on(Rec rec, const char* date) { return rec.put(45, date); }

}  // namespace tvr::testkit

// Test steps shared by the suites of the euBP employer records whose layout
// changed from VERNR 03 to VERNR 04 (DSAG, DSAN): the check through the
// export on the employer's side, the valid record of each version at the
// dates that take it, and one-field changes of either version's valid record.
#ifndef TVR_TESTS_AUDIT_EUBP_VERSIONED_RECORD_CHECKS_H
#define TVR_TESTS_AUDIT_EUBP_VERSIONED_RECORD_CHECKS_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audit/eubp/eubp_records.h"
#include "support/record_kit.h"

namespace tvr::eubp {

using MakeVersionedRecord = testkit::Rec (*)(bool new_version);

// The record checked by `fn` as an employer's (SenderKind 61) at `timestamp`.
inline testkit::CheckResult run_employer_record(RecordCheckFn fn, const testkit::Rec& rec,
                                                const char* timestamp = testkit::kEubpNewDate, int flags = 0) {
  testkit::Options o;
  o.sender_kind = 61;
  o.timestamp = timestamp;
  o.flags = flags;
  return testkit::run_check(fn, rec, o);
}

// The valid record of VERNR 04 at the date that takes only it and at the date
// that takes both, the valid record of VERNR 03 likewise: no error, and the
// length each reports.
inline void expect_valid_of_each_version(RecordCheckFn fn, MakeVersionedRecord make, int length_04,
                                         int length_03) {
  struct {
    bool new_version;
    const char* date;
    int length;
  } const cases[] = {
      {true, testkit::kEubpNewDate, length_04},
      {true, testkit::kEubpBothDate, length_04},
      {false, testkit::kEubpOldDate, length_03},
      {false, testkit::kEubpBothDate, length_03},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    const testkit::CheckResult r = run_employer_record(fn, make(c.new_version), c.date);
    EXPECT_EQ(r.codes, testkit::Codes());
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(r.length, c.length);
  }
}

// One field of the valid record of VERNR 04 (new_version) or 03 replaced by
// `text`, and the codes the check then gives, in the order of its rules.
struct VersionedChange {
  const char* what;
  bool new_version;
  int offset;
  std::string text;
  testkit::Codes codes;
};

// Each change checked at the date of its version.
inline void expect_versioned_changes(RecordCheckFn fn, MakeVersionedRecord make,
                                     const std::vector<VersionedChange>& changes) {
  for (const VersionedChange& c : changes) {
    SCOPED_TRACE(c.what);
    testkit::Rec rec = make(c.new_version);
    rec.put(c.offset, c.text);
    EXPECT_EQ(run_employer_record(fn, rec, c.new_version ? testkit::kEubpNewDate : testkit::kEubpOldDate).codes,
              c.codes);
  }
}

}  // namespace tvr::eubp

#endif

/*
 * Runs the table-driven checks that case_table.h declares. expect_codes hands each Case to a
 * suite's runner and compares the codes it gets back. The expect_survives_no_bytes overloads call
 * each export shape twice: once with an empty record, once with a null record and a null length
 * pointer. expect_sequence turns SequenceCase lines into HandleSteps for run_sequence, then
 * compares each result's codes and FileContextView. Every comparison runs under SCOPED_TRACE of
 * the line's what, so a failure names its case.
 */
#include "support/case_table.h"

#include <gtest/gtest.h>

#include <string>

namespace tvr::testkit {

// With an empty filter the whole code list must equal c.codes. Otherwise only the codes named in
// filter are compared, kept in recorded order. The full list is printed on failure, so a code
// outside the filter stays visible.
void expect_codes(const std::vector<Case>& cases, const CaseRunner& run, std::initializer_list<const char*> filter) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Codes codes = run(c);
    if (filter.size() == 0)
      EXPECT_EQ(codes, c.codes);
    else
      EXPECT_EQ(only(codes, filter), c.codes) << "all codes: " << ::testing::PrintToString(codes);
  }
}

void expect_survives_no_bytes(HeaderCheckFn fn, int width) {
  // Nine entries of width bytes each, e.g. 9 * 76 = 684 bytes for the usual width, as a writable
  // error buffer.
  std::string buffer(static_cast<std::size_t>(9 * width), ' ');
  int length = 0;
  int kind = 0;
  char summary[49];
  // The first call passes "" with length 0. The second passes a null record and a null length
  // pointer. The summary buffer has the 49 VoszSummary bytes.
  EXPECT_EQ(fn(1, 0, "", &length, buffer.data(), &kind, summary, nullptr), 1);
  EXPECT_EQ(fn(1, 0, nullptr, nullptr, buffer.data(), &kind, summary, nullptr), 1);
}

void expect_survives_no_bytes(RecordCheckFn fn, int width, int sender_kind) {
  std::string buffer(static_cast<std::size_t>(9 * width), ' ');
  int length = 0;
  EXPECT_GE(fn(1, 0, "", &length, buffer.data(), sender_kind, nullptr, nullptr), 1);
  EXPECT_GE(fn(1, 0, nullptr, nullptr, buffer.data(), sender_kind, nullptr, nullptr), 1);
}

void expect_survives_no_bytes(TrailerCheckFn fn, int width) {
  std::string buffer(static_cast<std::size_t>(9 * width), ' ');
  int length = 0;
  EXPECT_EQ(fn(1, 0, "", &length, buffer.data(), 0, nullptr, nullptr, 0), 1);
  EXPECT_EQ(fn(1, 0, nullptr, nullptr, buffer.data(), 0, nullptr, nullptr, 0), 1);
}

void expect_survives_no_bytes(SumRecordCheckFn fn, int width, int sender_kind) {
  std::string buffer(static_cast<std::size_t>(9 * width), ' ');
  int length = 0;
  double total = -1.0;
  EXPECT_GE(fn(1, 0, "", &length, buffer.data(), sender_kind, nullptr, nullptr, &total), 1);
  // The empty record must overwrite the -1.0 put into total with 0.0. The second call passes a
  // null total pointer and checks only the answer.
  EXPECT_EQ(total, 0.0);
  EXPECT_GE(fn(1, 0, nullptr, nullptr, buffer.data(), sender_kind, nullptr, nullptr, nullptr), 1);
}

void expect_survives_no_bytes(TrailerCheckWithSumFn fn, int width) {
  std::string buffer(static_cast<std::size_t>(9 * width), ' ');
  int length = 0;
  EXPECT_EQ(fn(1, 0, "", &length, buffer.data(), 0, nullptr, nullptr, 0, nullptr), 1);
  EXPECT_EQ(fn(1, 0, nullptr, nullptr, buffer.data(), 0, nullptr, nullptr, 0, nullptr), 1);
}

void expect_survives_no_bytes(HandleRecordCheckFn fn, int width) {
  std::string buffer(static_cast<std::size_t>(9 * width), ' ');
  int length = 0;
  EXPECT_GE(fn(nullptr, "", &length, buffer.data()), 1);
  EXPECT_GE(fn(nullptr, nullptr, nullptr, buffer.data()), 1);
}

void expect_sequence(CheckHandle* handle, const std::vector<SequenceCase>& sequence) {
  std::vector<HandleStep> steps;
  for (const SequenceCase& c : sequence) steps.push_back({c.fn, c.record, c.flags});
  // All steps run on one handle before any comparison, so the FileContext carries from record to
  // record. results[i] belongs to sequence[i] because run_sequence pushes one result per step, in
  // order.
  const std::vector<CheckResult> results = run_sequence(handle, steps);
  for (std::size_t i = 0; i < sequence.size(); ++i) {
    SCOPED_TRACE(sequence[i].what);
    EXPECT_EQ(results[i].codes, sequence[i].codes);
    EXPECT_EQ(results[i].context, sequence[i].after)
        << "  actual: " << describe(results[i].context) << "\nexpected: " << describe(sequence[i].after);
  }
}

}  // namespace tvr::testkit

// Case tables of whole records: each line a record's fixed part, the
// SenderKind and processing date it is checked with, and the codes expected in
// order, run under SCOPED_TRACE (the GoogleTest part of the test kit).
#ifndef TVR_TESTS_CASE_TABLE_H
#define TVR_TESTS_CASE_TABLE_H

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/record_kit.h"

namespace tvr::testkit {

// One line of a table: a record's fixed part, the SenderKind and processing
// date it is checked with, and the codes expected in order.
struct Case {
  const char* what;
  Rec fixed;
  int kind;
  std::string date;
  Codes codes;
};

// How a suite turns a case into the codes of its check (it completes the
// fixed part to a whole record and runs the export).
using CaseRunner = std::function<Codes(const Case&)>;

// Runs each case under SCOPED_TRACE and compares its codes: all of them, or
// those among `filter`.
void expect_codes(const std::vector<Case>& cases, const CaseRunner& run,
                  std::initializer_list<const char*> filter = {});

// Every export survives a record of no bytes: an empty record, and a null
// record with a null length pointer. A header or trailer check answers 1 (its
// length error), a record check at least 1.
void expect_survives_no_bytes(HeaderCheckFn fn, int width);
void expect_survives_no_bytes(RecordCheckFn fn, int width, int sender_kind);
void expect_survives_no_bytes(TrailerCheckFn fn, int width);
// The statement that hands back its total (with and without the total's
// pointer: at least 1, the total 0.0) and the trailer with a control sum (with
// none: 1).
void expect_survives_no_bytes(SumRecordCheckFn fn, int width, int sender_kind);
void expect_survives_no_bytes(TrailerCheckWithSumFn fn, int width);
void expect_survives_no_bytes(HandleRecordCheckFn fn, int width);

// One record of a sequence on one handle: the export and record, the
// handle's RecordFlags for the call, the codes expected in order and the
// FileContext expected after the call.
struct SequenceCase {
  const char* what;
  HandleRecordCheckFn fn;
  Rec record;
  int flags;
  Codes codes;
  FileContextView after;
};

// Runs the records in order on the handle (null: each without one), each
// under SCOPED_TRACE, and compares each one's codes and the FileContext
// after it.
void expect_sequence(CheckHandle* handle, const std::vector<SequenceCase>& sequence);

}  // namespace tvr::testkit

#endif

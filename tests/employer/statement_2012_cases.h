// Case tables of the 2012 contribution statement (BNA BW02, BNZ BW03): each
// case a statement, the processing timestamp, RecordFlags and SenderKind it is
// checked with, and the error numbers it records in order. A case compares
// the texts the caller sees (the copy-out shows the character after the
// code as a blank), so that each of a code's wordings is told apart.
#ifndef TVR_TESTS_EMPLOYER_STATEMENT_2012_CASES_H
#define TVR_TESTS_EMPLOYER_STATEMENT_2012_CASES_H

#include <string>
#include <vector>

#include "support/record_kit.h"

namespace tvr::testkit {

// A procedure's statement export, its MessageTable texts and its own SenderKind.
struct StatementProcedure {
  SumRecordCheckFn fn;
  const char* const* texts;
  int sender_kind;
};

struct StatementCase {
  const char* what;
  Rec rec;
  const char* timestamp;
  std::vector<int> errors;  // error numbers of the procedure's table, in order
  int flags = 0;
  int kind = -1;  // -1: the procedure's own SenderKind
};

// The texts a caller sees for the error numbers.
std::vector<std::string> shown_texts(const StatementProcedure& p, const std::vector<int>& errors);

// The statement's texts, the length 678 written back and the total 0.0 checked on the way.
std::vector<std::string> statement_texts(const StatementProcedure& p, const Rec& rec, const char* timestamp,
                                         int flags = 0, int kind = -1, const char* summary = nullptr);

// Runs each case under SCOPED_TRACE and compares its texts.
void expect_statement_cases(const StatementProcedure& p, const std::vector<StatementCase>& cases);

}  // namespace tvr::testkit

#endif

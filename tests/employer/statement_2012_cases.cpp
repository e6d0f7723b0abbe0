// The case runner of the 2012 statement suites (statement_2012_cases.h).
#include "employer/statement_2012_cases.h"

#include <gtest/gtest.h>

namespace tvr::testkit {

std::vector<std::string> shown_texts(const StatementProcedure& p, const std::vector<int>& errors) {
  std::vector<std::string> texts;
  for (const int e : errors) {
    // Only the first 72 bytes of a table text reach the caller, so longer wordings are cut to 72
    // before comparing.
    std::string text = std::string(p.texts[e]).substr(0, 72);
    // The eighth character, the one after the seven-character code, is shown to the caller as a
    // blank, so the expected text blanks it too.
    text[7] = ' ';
    // Trailing blanks are dropped; for an all-blank text find_last_not_of gives npos, npos + 1
    // wraps to 0, and the result is empty.
    texts.push_back(text.substr(0, text.find_last_not_of(' ') + 1));
  }
  return texts;
}

std::vector<std::string> statement_texts(const StatementProcedure& p, const Rec& rec, const char* timestamp,
                                         int flags, int kind, const char* summary) {
  Options o;
  o.timestamp = timestamp;
  o.flags = flags;
  // A negative kind, the default -1, takes the procedure's own SenderKind.
  o.sender_kind = kind < 0 ? p.sender_kind : kind;
  o.summary = summary;
  const CheckResult r = run_sum_record(p.fn, rec, o);
  // Every statement from statement_2012 is 678 bytes with all amounts +0.00, so both checks hold
  // for every case.
  EXPECT_EQ(r.length, 678);
  EXPECT_EQ(r.total, 0.0);
  return r.texts;
}

void expect_statement_cases(const StatementProcedure& p, const std::vector<StatementCase>& cases) {
  for (const StatementCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(statement_texts(p, c.rec, c.timestamp, c.flags, c.kind), shown_texts(p, c.errors));
  }
}

}  // namespace tvr::testkit

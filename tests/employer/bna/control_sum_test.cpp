// The control sum of a BNA file of the old forms, as a calling program builds
// it: the totals that the statements hand back, added up in a double and
// passed to the trailer, which compares them with its SUMZAHL to the cent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "employer/bna/bw02_records.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// The SUMZAHL field of a number of cents with its sign.
std::string sign_and_sum(long long cents) {
  const std::string digits = std::to_string(cents < 0 ? -cents : cents);
  return (cents < 0 ? "-" : "+") + std::string(13 - digits.size(), '0') + digits;
}

// The statements' totals added up as a caller does, one statement per amount.
double caller_sum(const std::vector<const char*>& amounts) {
  double sum = 0.0;
  Options o;
  o.timestamp = kBnaDate;
  o.sender_kind = 48;
  for (const char* amount : amounts) {
    const CheckResult r = run_sum_record(tvr_dtval_bna_bw02, bna_bw02(amount), o);
    EXPECT_EQ(r.count, 0) << amount;
    sum += r.total;
  }
  return sum;
}

// The trailer's codes for a file of the communication record and the
// statements, with SUMZAHL `cents` and the caller's control sum.
Codes trailer_codes(int statements, long long cents, double control_sum) {
  const int records = statements + 1;
  const std::string digits = std::to_string(records);
  const std::string count = std::string(8 - digits.size(), '0') + digits;
  const std::string summary = bna_old_vosz().at(4, 49);
  Options o;
  o.timestamp = kBnaDate;
  o.summary = summary.c_str();
  return run_trailer_with_sum(tvr_dtval_bna_ncsz, bna_old_ncsz(count.c_str(), sign_and_sum(cents).c_str()), records,
                              &control_sum, o)
      .codes;
}

// Below 500 records the trailer gives the verdicts of rounding the caller's
// sum to the cent.
TEST(BnaControlSum, SmallFileOfBothSigns) {
  const double sum = caller_sum({"+00000001000", "-00000000250", "-00000000250"});
  EXPECT_EQ(trailer_codes(3, 500, sum), Codes());
  EXPECT_EQ(trailer_codes(3, 501, sum), Codes({"NCSZv74"}));
  EXPECT_EQ(trailer_codes(3, 499, sum), Codes({"NCSZv74"}));
  EXPECT_EQ(trailer_codes(3, -500, sum), Codes({"NCSZv74"}));
  // A total of the other sign.
  const double negative = caller_sum({"-00000001000", "+00000000250"});
  EXPECT_EQ(trailer_codes(2, -750, negative), Codes());
  EXPECT_EQ(trailer_codes(2, 750, negative), Codes({"NCSZv74"}));
}

// 500 and 999 statements of 1.00 each hand back 1.00001: the margins add up to
// half a cent and more, and still the correct trailer passes and one a cent
// higher does not.
TEST(BnaControlSum, ManyStatementsOfOneSign) {
  for (const int statements : {499, 500, 999}) {
    SCOPED_TRACE(statements);
    const double sum = caller_sum(std::vector<const char*>(static_cast<std::size_t>(statements), "+00000000100"));
    EXPECT_EQ(trailer_codes(statements, 100LL * statements, sum), Codes());
    EXPECT_EQ(trailer_codes(statements, 100LL * statements + 1, sum), Codes({"NCSZv74"}));
    EXPECT_EQ(trailer_codes(statements, 100LL * statements - 1, sum), Codes({"NCSZv74"}));
    // The same total handed in with the other sign.
    EXPECT_EQ(trailer_codes(statements, -100LL * statements, -sum), Codes());
  }
}

}  // namespace
}  // namespace tvr::testkit

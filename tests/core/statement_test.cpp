#include "core/statement.h"

#include <gtest/gtest.h>

#include "core/numbers.h"

namespace tvr {
namespace {

// The old trailer's comparison in whole cents: a fraction within the margins
// of the file's records (0.001 cent each, at most 999) belongs to the whole
// cents below it; any other fraction is rounded as round_to_cents does.
TEST(StatementControlSum, MarginsOfTheFilesRecords) {
  const struct {
    const char* what;
    const char* sumzahl;
    double expected;
    int records;
    bool matches;
  } cases[] = {
      // 500 statements of 1.00 as handed back: round_to_cents would make 500.01 of them.
      {"500 statements' margins", "0000000050000", 500.005, 501, true},
      {"the same in a file of 4 records", "0000000050000", 500.005, 4, false},
      {"rounded in a file of 4 records", "0000000050001", 500.005, 4, true},
      // ANZAHL-SAETZE that is no number counts as no record, one above 999 as 999.
      {"no record count", "0000000050000", 500.005, -1, false},
      {"999 statements' margins", "0000000099900", 999.00999, 1000, true},
      {"a record count above 999", "0000000099900", 999.00999, 99999999, true},
      {"a cent above the margins", "0000000099901", 999.00999, 1000, false},
      // Beyond the margins the fraction is rounded, halves up.
      {"half a cent", "0000000000124", 1.235, 3, true},
      {"below half a cent", "0000000000123", 1.2349, 3, true},
      {"below half a cent, rounded up", "0000000000124", 1.2349, 3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(control_sum_matches(c.sumzahl, '+', c.expected, c.records), c.matches);
  }
  EXPECT_EQ(round_to_cents(500.005), 500.01);
}

TEST(StatementControlSum, SignAndLimits) {
  // VORZEICHEN "-" negates the expected sum; anything else leaves it.
  EXPECT_TRUE(control_sum_matches("0000000012345", '-', -123.45, 3));
  EXPECT_TRUE(control_sum_matches("0000000012345", ' ', 123.45, 3));
  EXPECT_FALSE(control_sum_matches("0000000012345", '-', 123.45, 3));
  // A sum that rounds to 0.00 counts as 0; one that rounds below it never matches.
  EXPECT_TRUE(control_sum_matches("0000000000000", '+', -0.0049, 999));
  EXPECT_FALSE(control_sum_matches("0000000000000", '+', -0.005, 999));
  EXPECT_TRUE(control_sum_matches("0000000000000", '-', 0.0049, 3));
  // SUMZAHL holds less than 10^11: the largest matches, anything from 10^11 does not.
  EXPECT_TRUE(control_sum_matches("9999999999999", '+', 99999999999.99, 3));
  EXPECT_FALSE(control_sum_matches("9999999999999", '+', 100000000000.0, 3));
  EXPECT_FALSE(control_sum_matches("9999999999999", '+', 1e300, 3));
}

}  // namespace
}  // namespace tvr

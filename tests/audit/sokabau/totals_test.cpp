// ANMEL, BEMEL, BGMEL and URMEL on a handle and without one: each valid
// report alone, the nine-error records, and the amounts of every report kind
// reaching the SUMEL totals of a file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audit/sokabau/sokabau_cases.h"

namespace tvr::testkit {
namespace {

TEST(SokabauReports, ValidWithAndWithoutAHandle) {
  for (const char* name : {"ANMEL", "BEMEL", "BGMEL", "URMEL"}) {
    SCOPED_TRACE(name);
    HandlePtr handle = make_handle(1, 0, kSokabauDate);
    EXPECT_EQ(run_on_handle(sokabau_export(name), valid_report(name), handle.get()).codes, Codes{});
    EXPECT_EQ(run_on_handle(sokabau_export(name), dated_today(valid_report(name)), nullptr).codes, Codes{});
  }
}

TEST(SokabauReports, NinthErrorEndsTheCheck) {
  const struct {
    const char* name;
    Rec rec;
    std::vector<const char*> digits;
  } cases[] = {
      {"ANMEL", anmel_nine_errors(), {"010", "050", "070", "090", "114", "170", "240", "280", "370"}},
      {"BEMEL", bemel_nine_errors(), {"010", "050", "070", "090", "101", "120", "150", "221", "230"}},
      {"BGMEL", bgmel_nine_errors(), {"010", "050", "070", "090", "110", "140", "240", "260", "300"}},
      {"URMEL", urmel_nine_errors(), {"010", "050", "070", "111", "121", "180", "230", "300", "350"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HandlePtr handle = make_handle(1, 0, kSokabauDate);
    const CheckResult r = run_on_handle(sokabau_export(c.name), c.rec, handle.get());
    EXPECT_EQ(r.count, 9);
    EXPECT_EQ(r.codes, report_codes(c.name, Codes(c.digits.begin(), c.digits.end())));
  }
}

// Offsets of the seven SUMEL totals, in field order, with their codes.
struct SumelTotal {
  int offset;
  int width;
  const char* code;
};
constexpr SumelTotal kSumelTotals[] = {
    {76, 12, "SUME101"},  {88, 12, "SUME111"},  {124, 12, "SUME141"}, {136, 12, "SUME151"},
    {148, 10, "SUME161"}, {158, 10, "SUME171"}, {168, 12, "SUME181"},
};

std::string digits_of(long long value, int width) {
  std::string text = std::to_string(value);
  return std::string(static_cast<std::size_t>(width) - text.size(), '0') + text;
}

// A file of two data groups, each closed by a GEMEL: an ANMEL, a URMEL and a
// RAMEL, then a BEMEL and a BGMEL (of a BKN beginning "24"); and its SUMEL
// with the count and totals given.
std::vector<HandleStep> file_of_every_kind(const long long (&totals)[7], int anzds) {
  Rec sumel_rec = sumel(anzds).put(21, "24123456");
  for (int i = 0; i < 7; ++i)
    sumel_rec.put(kSumelTotals[i].offset, digits_of(totals[i], kSumelTotals[i].width));
  return {
      {tvr_dtval_sokabau_anmel, anmel()},
      {tvr_dtval_sokabau_urmel, urmel(350000, 42000)},
      {tvr_dtval_sokabau_ramel, ramel(45000)},
      {tvr_dtval_sokabau_gemel, gemel(1, 0, 0)},
      {tvr_dtval_sokabau_bemel, bemel(2500000, 12000, 3000)},
      {tvr_dtval_sokabau_bgmel, bgmel(180000)},
      {tvr_dtval_sokabau_gemel, gemel(1, 0, 0).put(21, "24123456")},
      {tvr_dtval_sokabau_sumel, sumel_rec},
  };
}

constexpr long long kFileTotals[7] = {350000, 42000, 45000, 2500000, 12000, 3000, 180000};

TEST(SokabauReports, AmountsReachTheSumelTotals) {
  HandlePtr handle = make_handle(1, 0, kSokabauDate);
  const std::vector<CheckResult> r = run_sequence(handle.get(), file_of_every_kind(kFileTotals, 8));
  for (std::size_t i = 0; i < r.size(); ++i) EXPECT_EQ(r[i].codes, Codes{}) << "record " << i + 1;
  const FileContextView& before_sumel = r[6].context;
  EXPECT_EQ(before_sumel.file_count, 7);
  EXPECT_EQ(before_sumel.urmel_wage, 350000);
  EXPECT_EQ(before_sumel.urmel_holiday_pay, 42000);
  EXPECT_EQ(before_sumel.restansp, 45000);
  EXPECT_EQ(before_sumel.blsum, 2500000);
  EXPECT_EQ(before_sumel.byan, 12000);
  EXPECT_EQ(before_sumel.tby, 3000);
  EXPECT_EQ(before_sumel.bgmel, 180000);
  EXPECT_EQ(r[7].context.file_count, 0);

  // Each total off by one records its own code alone.
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(kSumelTotals[i].code);
    long long totals[7];
    for (int j = 0; j < 7; ++j) totals[j] = kFileTotals[j] + (i == j ? 1 : 0);
    HandlePtr fresh = make_handle(1, 0, kSokabauDate);
    EXPECT_EQ(run_sequence(fresh.get(), file_of_every_kind(totals, 8)).back().codes, Codes{kSumelTotals[i].code});
  }
}

// URMEL keys the group's period by the year alone, SIMEL by year and month:
// the two in one group differ.
TEST(SokabauReports, UrmelAndSimelKeyThePeriodDifferently) {
  HandlePtr handle = make_handle(1, 0, kSokabauDate);
  const std::vector<CheckResult> r =
      run_sequence(handle.get(), {{tvr_dtval_sokabau_urmel, urmel()}, {tvr_dtval_sokabau_simel, simel()}});
  EXPECT_EQ(r[1].codes, Codes{"SIME161"});
}

}  // namespace
}  // namespace tvr::testkit

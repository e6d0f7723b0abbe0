// The FileContext across the reports of a file: what each report counts,
// adds, compares and clears, record after record on one handle.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "audit/sokabau/sokabau_cases.h"
#include "core/handle.h"

namespace tvr::testkit {
namespace {

constexpr int kNoTotals = TVR_FLAG_SOKA_NO_TOTALS;

// The keys of the sample data group (a SIMEL sets all of them).
FileContextView group(FileContextView totals) {
  totals.wkz = "EUR";
  totals.rzab = "00480012";
  totals.bkn = 10123456;
  totals.ed = 20190601;
  totals.abrmonat = 5;
  totals.abrjahr = 201905;
  return totals;
}

// The file's RZAB alone: what a GEMEL or SUMEL leaves of the keys.
FileContextView file_only(FileContextView totals) {
  totals.rzab = "00480012";
  return totals;
}

TEST(SokabauFileContext, GemelComparesTheGroupAndClosesIt) {
  for (const int anzds : {4, 3}) {
    SCOPED_TRACE(anzds);
    HandlePtr handle = make_handle(1, 0, kSokabauDate);
    expect_sequence(
        handle.get(),
        {
            {"SIMEL 1", tvr_dtval_sokabau_simel, simel(100, 10), 0, {},
             group({.group_count = 1, .gsbtrg = 100, .enbtrg = 10, .file_count = 1})},
            {"SIMEL 2", tvr_dtval_sokabau_simel, simel(200, 20), 0, {},
             group({.group_count = 2, .gsbtrg = 300, .enbtrg = 30, .file_count = 2})},
            {"SIMEL 3", tvr_dtval_sokabau_simel, simel(300, 30), 0, {},
             group({.group_count = 3, .gsbtrg = 600, .enbtrg = 60, .file_count = 3})},
            // ANZDS counts the three SIMEL and the GEMEL; the group closes
            // whatever the comparison gave.
            {"GEMEL", tvr_dtval_sokabau_gemel, gemel(anzds, 600, 60), 0,
             anzds == 4 ? Codes{} : Codes{"GEME091"}, file_only({.file_count = 4})},
        });
  }
}

TEST(SokabauFileContext, TotalsOfTheGroupAreComparedWhenAboveZero) {
  HandlePtr handle = make_handle(1, 0, kSokabauDate);
  expect_sequence(handle.get(),
                  {
                      {"SIMEL without amounts", tvr_dtval_sokabau_simel, simel(0, 0), 0, {},
                       group({.group_count = 1, .file_count = 1})},
                      {"SIMEL without amounts", tvr_dtval_sokabau_simel, simel(0, 0), 0, {},
                       group({.group_count = 2, .file_count = 2})},
                      {"GEMEL with totals", tvr_dtval_sokabau_gemel, gemel(3, 500, 7), 0, {},
                       file_only({.file_count = 3})},
                      {"SIMEL with a credit", tvr_dtval_sokabau_simel, simel(100, 0), 0, {},
                       group({.group_count = 1, .gsbtrg = 100, .file_count = 4})},
                      {"GEMEL with other totals", tvr_dtval_sokabau_gemel, gemel(2, 99, 7), 0, {"GEME101"},
                       file_only({.file_count = 5})},
                  });
}

// A report with errors counts and adds its amounts, unless RecordFlags 0x20
// holds; its keys are stored either way.
TEST(SokabauFileContext, ReportsWithErrorsUnderFlags0And0x20) {
  const Rec faulty = with(simel(100, 10), 96, std::string(30, ' '));  // FMNA blank
  HandlePtr handle = make_handle(1, 0, kSokabauDate);
  expect_sequence(handle.get(),
                  {
                      {"with errors, flags 0x20", tvr_dtval_sokabau_simel, faulty, kNoTotals, {"SIME110"},
                       group({})},
                      {"with errors, flags 0", tvr_dtval_sokabau_simel, faulty, 0, {"SIME110"},
                       group({.group_count = 1, .gsbtrg = 100, .enbtrg = 10, .file_count = 1})},
                      {"without errors, flags 0x20", tvr_dtval_sokabau_simel, simel(100, 10), kNoTotals, {},
                       group({.group_count = 2, .gsbtrg = 200, .enbtrg = 20, .file_count = 2})},
                      {"a refused amount adds 0", tvr_dtval_sokabau_simel, with(simel(100, 10), 179, "X"), 0,
                       {"SIME190"}, group({.group_count = 3, .gsbtrg = 200, .enbtrg = 30, .file_count = 3})},
                      // A record too short for its length still counts, with no amounts.
                      {"too short, flags 0x20", tvr_dtval_sokabau_ramel, Rec(ramel().str().substr(0, 100)),
                       kNoTotals, {"RAME910"}, group({.group_count = 3, .gsbtrg = 200, .enbtrg = 30, .file_count = 3})},
                      {"too short, flags 0", tvr_dtval_sokabau_ramel, Rec(ramel().str().substr(0, 100)), 0,
                       {"RAME910"}, group({.group_count = 3, .gsbtrg = 200, .enbtrg = 30, .file_count = 4})},
                  });
}

// Under 0x20 a GEMEL with errors keeps the count it raised and closes
// nothing: the next GEMEL compares against a count one higher.
TEST(SokabauFileContext, GemelWithErrorsUnderFlag0x20KeepsTheGroupOpen) {
  HandlePtr handle = make_handle(1, 0, kSokabauDate);
  expect_sequence(handle.get(),
                  {
                      {"SIMEL", tvr_dtval_sokabau_simel, simel(100, 10), kNoTotals, {},
                       group({.group_count = 1, .gsbtrg = 100, .enbtrg = 10, .file_count = 1})},
                      {"SIMEL", tvr_dtval_sokabau_simel, simel(100, 10), kNoTotals, {},
                       group({.group_count = 2, .gsbtrg = 200, .enbtrg = 20, .file_count = 2})},
                      {"GEMEL counting wrong", tvr_dtval_sokabau_gemel, gemel(2, 200, 20), kNoTotals, {"GEME091"},
                       group({.group_count = 3, .gsbtrg = 200, .enbtrg = 20, .file_count = 2})},
                      {"GEMEL counting the first as well", tvr_dtval_sokabau_gemel, gemel(4, 200, 20), kNoTotals,
                       {}, file_only({.file_count = 3})},
                  });
}

// SUMEL compares the reports since the last SUMEL and the file's sums, then
// clears them and the data group's keys; the SIMEL group and RZAB stay.
TEST(SokabauFileContext, SumelClosesTheFileTotalsButNotTheSimelGroup) {
  HandlePtr handle = make_handle(1, 0, kSokabauDate);
  expect_sequence(
      handle.get(),
      {
          {"SIMEL", tvr_dtval_sokabau_simel, simel(100, 10), 0, {},
           group({.group_count = 1, .gsbtrg = 100, .enbtrg = 10, .file_count = 1})},
          {"RAMEL", tvr_dtval_sokabau_ramel, ramel(45000), 0, {},
           group({.group_count = 1, .gsbtrg = 100, .enbtrg = 10, .file_count = 2, .restansp = 45000})},
          {"RAMEL", tvr_dtval_sokabau_ramel, ramel(5000), 0, {},
           group({.group_count = 1, .gsbtrg = 100, .enbtrg = 10, .file_count = 3, .restansp = 50000})},
          {"SUMEL", tvr_dtval_sokabau_sumel, sumel(4, 50000), 0, {},
           file_only({.group_count = 1, .gsbtrg = 100, .enbtrg = 10})},
          {"RAMEL of the next group", tvr_dtval_sokabau_ramel, ramel(100), 0, {},
           {.group_count = 1, .gsbtrg = 100, .enbtrg = 10, .file_count = 1, .restansp = 100, .wkz = "EUR",
            .rzab = "00480012", .bkn = 10123456, .ed = 20190601}},
          {"SUMEL of another total", tvr_dtval_sokabau_sumel, sumel(2, 99), 0, {"SUME141"},
           file_only({.group_count = 1, .gsbtrg = 100, .enbtrg = 10})},
          {"SUMEL of another count", tvr_dtval_sokabau_sumel, sumel(2, 0), 0, {"SUME091"},
           file_only({.group_count = 1, .gsbtrg = 100, .enbtrg = 10})},
      });
}

TEST(SokabauFileContext, WithoutAHandleNothingIsCompared) {
  expect_sequence(nullptr, {
                               {"SIMEL", tvr_dtval_sokabau_simel, dated_today(simel(100, 10)), 0, {}, {}},
                               {"GEMEL", tvr_dtval_sokabau_gemel, dated_today(gemel(5, 999, 999)), 0, {}, {}},
                               {"SUMEL", tvr_dtval_sokabau_sumel, dated_today(sumel(5, 999)), 0, {}, {}},
                           });
}

// A second file checked without clearing the handle keeps the first file's
// RZAB; after tvr_dtval_clear the next file sets its own.
TEST(SokabauFileContext, AFileEndsOnlyWithClear) {
  const Rec other_rzab = with(simel(), 13, "00480099");
  HandlePtr handle = make_handle(1, 0, kSokabauDate);
  expect_sequence(handle.get(),
                  {
                      {"SUMEL of the first file", tvr_dtval_sokabau_sumel, sumel(1), 0, {}, file_only({})},
                      {"SIMEL of a second file", tvr_dtval_sokabau_simel, other_rzab, 0, {"SIME022"},
                       group({.group_count = 1, .gsbtrg = 12345, .enbtrg = 2000, .file_count = 1})},
                  });
  tvr_dtval_clear(handle.get(), 1, 0, kSokabauDate);
  FileContextView after = group({.group_count = 1, .gsbtrg = 12345, .enbtrg = 2000, .file_count = 1});
  after.rzab = "00480099";
  expect_sequence(handle.get(), {{"SIMEL after clear", tvr_dtval_sokabau_simel, other_rzab, 0, {}, after}});
}

// A refused CharsetId gives the refusal with the report name's first four
// letters and leaves the FileContext as it was: GEMEL raises nothing.
TEST(SokabauFileContext, RefusedCharsetTouchesNothing) {
  HandlePtr handle = make_handle(1, 0, kSokabauDate);
  ASSERT_EQ(run_on_handle(tvr_dtval_sokabau_simel, simel(), handle.get()).count, 0);
  const FileContext before = handle->file_context;
  handle->charset = 3;
  for (const SokabauExport& report : kSokabauExports) {
    SCOPED_TRACE(report.name);
    const CheckResult r = run_on_handle(report.fn, valid_report(report.name), handle.get());
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(r.texts, std::vector<std::string>({std::string(report.name, 4) + "P01 Zeichensatz ungueltig"}));
    EXPECT_EQ(r.length, valid_report(report.name).size());
    EXPECT_TRUE(handle->file_context == before);
  }
  handle->charset = 2;  // code page 850 is taken
  EXPECT_EQ(run_on_handle(tvr_dtval_sokabau_gemel, gemel(2, 12345, 2000), handle.get()).codes, Codes{});
}

TEST(SokabauFileContext, CountsAndSumsStopAtTheirLargestValue) {
  HandlePtr handle = make_handle(1, 0, kSokabauDate);
  FileContext& fc = handle->file_context;
  fc.group_count = 0x7fffffff;
  fc.file_record_count = 0x7ffffffe;
  fc.gsbtrg_sum = 0x7fffffffffffff00;
  run_on_handle(tvr_dtval_sokabau_simel, simel(99999999, 0), handle.get());
  EXPECT_EQ(fc.group_count, 0x7fffffff);
  EXPECT_EQ(fc.file_record_count, 0x7fffffff);
  EXPECT_EQ(fc.gsbtrg_sum, 0x7fffffffffffffff);
}

TEST(SokabauExports, SurviveNoBytesAndANullBuffer) {
  for (const SokabauExport& report : kSokabauExports) {
    SCOPED_TRACE(report.name);
    expect_survives_no_bytes(report.fn, TVR_DBFE_WIDTH);
    HandlePtr handle = make_handle(1, 0, kSokabauDate);
    Options no_buffer;
    no_buffer.null_buffer = true;
    const CheckResult r = run_on_handle(report.fn, with(valid_report(report.name), 46, "07"), handle.get(), no_buffer);
    EXPECT_EQ(r.count, 1);
    EXPECT_TRUE(r.buffer_untouched);
  }
}

TEST(SokabauExports, ValidReportLeavesTheBufferUntouched) {
  HandlePtr handle = make_handle(2, 0, kSokabauDate);
  const CheckResult r = run_on_handle(tvr_dtval_sokabau_ramel, ramel(), handle.get());
  EXPECT_EQ(r.count, 0);
  EXPECT_TRUE(r.buffer_untouched);
}

}  // namespace
}  // namespace tvr::testkit

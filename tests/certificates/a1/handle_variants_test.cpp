// The handle variants of DXA1 and DXAV: the errors go to the handle's error
// list with the handle's record number, which each call advances.
#include <gtest/gtest.h>

#include <vector>

#include "certificates/a1/a1_records.h"
#include "core/handle.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// The processing stamp as a 14-digit date-time string, the form the record exports take.
constexpr const char* kDate = "20190615120000";

// Each constant's trailing comment names the one code it records.
const Rec kWrongIdentifier = with(a1_dxa1(), 0, "DXAX");  // DXA1P10
const Rec kWrongDxav = with(a1_dxav(), 0, "DXAX");      // DXAVP10
const Rec kShortDxa1 = Rec(5).put(0, "DXA1");          // DXA1910

TEST(A1HandleVariants, RecordNumbersCountTheCallsSinceClear) {
  // The first call is numbered 1. The clean DXA1 records nothing but still takes number 2, so the
  // DXAV error carries 3. error_count is the total held in the handle's list, not the count from
  // one call.
  HandlePtr h = make_handle(1, 0, kDate, 10);
  const HandleListResult first = run_handle_list(tvr_dtval_a1_dxa1_v2, kWrongIdentifier, h.get());
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(first.error_count, 1);
  EXPECT_EQ(first.hint_count, 0);
  const HandleListResult clean = run_handle_list(tvr_dtval_a1_dxa1_v2, a1_dxa1(), h.get());
  EXPECT_EQ(clean.status, 0);
  EXPECT_EQ(clean.error_count, 1);
  const HandleListResult third = run_handle_list(tvr_dtval_a1_dxav_v2, kWrongDxav, h.get());
  EXPECT_EQ(third.error_count, 2);
  EXPECT_EQ(third.entries, (std::vector<HandleEntry>{{"DXA1P10", "DXA1P10 KENNUNG ungleich DXA1", 0, 1}, {"DXAVP10", "DXAVP10 KENNUNG ungleich DXAV", 0, 3}}));
  EXPECT_EQ(third.length, 2948);

  // Clearing empties the list and restarts the numbering, so the short DXA1 that follows is record
  // 1 again.
  tvr_dtval_clear(h.get(), 1, 0, kDate);
  const HandleListResult after_clear = run_handle_list(tvr_dtval_a1_dxa1_v2, kShortDxa1, h.get());
  EXPECT_EQ(after_clear.error_count, 1);
  EXPECT_EQ(after_clear.entries, (std::vector<HandleEntry>{{"DXA1910", "DXA1910 Laenge DXA1 falsch", 0, 1}}));
  EXPECT_EQ(after_clear.length, 1423);
}

TEST(A1HandleVariants, AFullListDropsFurtherErrorsSilently) {
  // Made with 1 as its last argument, the handle's list holds one entry. The second call's DXA1910
  // is dropped, with status 0 and the first entry unchanged.
  HandlePtr h = make_handle(1, 0, kDate, 1);
  EXPECT_EQ(run_handle_list(tvr_dtval_a1_dxa1_v2, kWrongIdentifier, h.get()).error_count, 1);
  const HandleListResult second = run_handle_list(tvr_dtval_a1_dxa1_v2, kShortDxa1, h.get());
  EXPECT_EQ(second.status, 0);
  EXPECT_EQ(second.error_count, 1);
  EXPECT_EQ(second.entries, (std::vector<HandleEntry>{{"DXA1P10", "DXA1P10 KENNUNG ungleich DXA1", 0, 1}}));
}

TEST(A1HandleVariants, NullHandleAndRefusedCharset) {
  // A null handle gives status 5 from both exports.
  EXPECT_EQ(run_handle_list(tvr_dtval_a1_dxa1_v2, kWrongIdentifier, nullptr).status, 5);
  EXPECT_EQ(run_handle_list(tvr_dtval_a1_dxav_v2, kWrongIdentifier, nullptr).status, 5);
  for (HandleListCheckFn fn : {tvr_dtval_a1_dxa1_v2, tvr_dtval_a1_dxav_v2}) {
    // With the 3 that the export tests refuse as a charset, status is 4. The count outputs keep
    // their -7, the length stays 5, and neither the list nor the record number changes.
    HandlePtr h = make_handle(3, 0, kDate, 4);
    const HandleListResult refused = run_handle_list(fn, kShortDxa1, h.get());
    EXPECT_EQ(refused.status, 4);
    EXPECT_EQ(refused.error_count, -7);  // outputs not written
    EXPECT_EQ(refused.hint_count, -7);
    EXPECT_EQ(refused.length, 5);
    EXPECT_TRUE(refused.entries.empty());  // not even the unused part of the list
    EXPECT_EQ(h->record_number, 1);  // the record number stayed
    EXPECT_EQ(h->errors_used, 0);
  }
}

TEST(A1HandleVariants, NoRecordBytes) {
  // With null record bytes, DXA1 still returns 0 and reports one error. DXAV with every output
  // null still returns 0 and adds its entry, giving two entries in the list.
  HandlePtr h = make_handle(1, 0, kDate, 4);
  int errors = -7;
  EXPECT_EQ(tvr_dtval_a1_dxa1_v2(h.get(), nullptr, nullptr, &errors, nullptr), 0);
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(tvr_dtval_a1_dxav_v2(h.get(), nullptr, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(handle_entries(h.get()).size(), 2u);
}

}  // namespace
}  // namespace tvr::testkit

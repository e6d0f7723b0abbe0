// The direct-index look-up of the person groups answers what the search in
// keys.h answers: every key, on every date at and around each validity
// window's edges.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "core/key_index.h"
#include "core/keys.h"
#include "core/tables/personengruppe.h"

namespace tvr {
namespace {

TEST(KeyIndex, PersonengruppeAsTheSearch) {
  std::vector<int> dates = {-1, 0, 19000101, 20110601, 20111201, 20190615, 99991231};
  for (const auto& entry : tables::kPersonengruppen)
    for (int edge : {entry.window.from, entry.window.before})
      if (edge != INT_MIN && edge != INT_MAX)
        for (int d : {edge - 1, edge, edge + 1}) dates.push_back(d);
  int valid = 0;
  for (int date : dates) {
    for (int p = 0; p < 1000; ++p) {
      ASSERT_EQ(personengruppe_valid(p, date), check_personengruppe(p, date) == 0) << p << " " << date;
      valid += personengruppe_valid(p, date) ? 1 : 0;
    }
  }
  EXPECT_GT(valid, 0);
}

}  // namespace
}  // namespace tvr

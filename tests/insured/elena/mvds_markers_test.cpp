// The fourteen block markers of the ELENA MVDS through tvr_dtval_elena_mvds:
// their values, the rules by GD, KENNZST, PERSGR, version and processing
// date, and which blocks a refused marker still announces.
#include <gtest/gtest.h>

#include <string>

#include "insured/elena/mvds_cases.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

Rec v02(int offset, std::string_view text) { return with(mvds_fixed_v02(), offset, text); }

// An employer's report with GD 69 (from 20100701): no DBEN, no DBAG, DBKE.
Rec gd69() { return v02(165, "69").put(217, "N").put(221, "N").put(230, "J"); }

// The report on the processing day `date` for the month before it.
Rec on(const Rec& fixed, const char* date, const char* month) {
  return with(fixed, 41, std::string(date) + "080000000000").put(171, month).put(179, "28");
}

TEST(ElenaMvdsMarkers, DbenDbagAndThePersonBlocks) {
  const char* d = kElenaDate;
  const std::vector<Case> cases = {
      {"MMEN", v02(217, "X"), 50, d, {"MVDS260"}},
      {"MMEN N in a report", v02(217, "N"), 50, d, {"MVDS262"}},
      {"MMEN N in a cancellation", v02(217, "N").put(216, "J"), 50, d, {}},
      {"MMEN N with GD 69", gd69(), 50, d, {}},
      {"MMEN J with GD 69", gd69().put(217, "J"), 50, d, {"MVDS264"}},
      // DBNA, DBGB and DBAN are always there: anything but "J" is refused.
      {"MMNA N", v02(218, "N"), 50, d, {"MVDS270"}},
      {"MMNA blank", v02(218, " "), 50, d, {"MVDS270"}},
      {"MMGB N", v02(219, "N"), 50, d, {"MVDS280"}},
      {"MMAN X", v02(220, "X"), 50, d, {"MVDS290"}},
      {"MMAG", v02(221, "X"), 50, d, {"MVDS650"}},
      {"MMAG N in a report", v02(221, "N"), 50, d, {"MVDS651"}},
      {"MMAG N in a cancellation", v02(221, "N").put(216, "J"), 50, d, {}},
      {"MMAG J with GD 69", gd69().put(221, "J"), 50, d, {"MVDS654"}},
      // GD 69 from 20100701 only: before, an employer's GD 69 is refused itself and
      // asks for DBEN and DBAG; it keeps its value for MMKE.
      {"MMEN J with GD 69 on 20100701",
       on(gd69(), "20100701", "20100601").put(217, "J"),
       50,
       "20100701120000",
       {"MVDS264"}},
      {"MMEN N with GD 69 on 20100701", on(gd69(), "20100701", "20100601"), 50, "20100701120000", {}},
      {"GD 69 on 20100630",
       on(gd69(), "20100630", "20100601"),
       50,
       "20100630120000",
       // (The DBKE's AVENLZ "N" is refused before 20100701.)
       {"MVDS231", "MVDS262", "MVDS651", "DBKE302"}},
      // The storage office's GD counts as 00.
      {"storage office's GD 69", gd69(), 52, d, {"MVDS262", "MVDS651", "MVDS746"}},
  };
  expect_codes(cases, mvds_case_codes);
}

// MMAB, MMFZ, MMSE, MMSB, MMZD, MMNB and MMHA: "N" always, "J" unless GD 69.
TEST(ElenaMvdsMarkers, TheFurtherBlocks) {
  const struct {
    int offset;
    const char* value_code;
    const char* gd69_code;
  } markers[] = {
      {222, "MVDS660", "MVDS664"}, {223, "MVDS670", "MVDS674"}, {224, "MVDS680", "MVDS684"},
      {225, "MVDS690", "MVDS694"}, {227, "MVDS710", "MVDS714"}, {228, "MVDS720", "MVDS724"},
      {229, "MVDS730", "MVDS734"},
  };
  std::vector<Case> cases;
  for (const auto& m : markers) {
    cases.push_back({m.value_code, v02(m.offset, "X"), 50, kElenaDate, {m.value_code}});
    cases.push_back({"J", v02(m.offset, "J"), 50, kElenaDate, {}});
    cases.push_back({m.gd69_code, gd69().put(m.offset, "J"), 50, kElenaDate, {m.gd69_code}});
    cases.push_back({"N with GD 69", gd69(), 50, kElenaDate, {}});
  }
  expect_codes(cases, mvds_case_codes);
}

TEST(ElenaMvdsMarkers, TrainingOfPersgr102) {
  // PERSGR 102 in a report needs DBAS from 20100914 to 20100927 and after 20101200.
  const Rec p102 = v02(162, "102").put(226, "N");
  const std::vector<Case> cases = {
      {"MMAS", v02(226, "X"), 50, kElenaDate, {"MVDS700"}},
      {"MMAS J with GD 69", gd69().put(226, "J"), 50, kElenaDate, {"MVDS704"}},
      {"PERSGR 102 without DBAS in 2011", p102, 50, kElenaDate, {"MVDS706"}},
      {"PERSGR 102 with DBAS in 2011", v02(162, "102").put(226, "J"), 50, kElenaDate, {}},
      {"PERSGR 102 without DBAS in a cancellation", Rec(p102).put(216, "J"), 50, kElenaDate, {}},
      {"PERSGR 102 without DBAS, GD 69",
       Rec(p102).put(165, "69").put(217, "N").put(221, "N").put(230, "J"),
       50,
       kElenaDate,
       {}},
      {"20100913", on(p102, "20100913", "20100801").put(179, "31"), 50, "20100913120000", {}},
      {"20100914", on(p102, "20100914", "20100801").put(179, "31"), 50, "20100914120000", {"MVDS706"}},
      {"20100927", on(p102, "20100927", "20100801").put(179, "31"), 50, "20100927120000", {"MVDS706"}},
      {"20100928", on(p102, "20100928", "20100801").put(179, "31"), 50, "20100928120000", {}},
      {"20101130", on(p102, "20101130", "20101001").put(179, "31"), 50, "20101130120000", {}},
      {"20101201", on(p102, "20101201", "20101101").put(179, "30"), 50, "20101201120000", {"MVDS706"}},
  };
  expect_codes(cases, mvds_case_codes);
}

TEST(ElenaMvdsMarkers, NoticeBlockByGdVersionAndDate) {
  const Rec v01 = mvds_fixed_v01();
  const std::vector<Case> cases = {
      {"MMKE", v02(230, "X"), 50, kElenaDate, {"MVDS740"}},
      // "N" with GD 69: refused in a report, in a cancellation from 20100701 to 20100913.
      {"MMKE N with GD 69 in a report", gd69().put(230, "N"), 50, kElenaDate, {"MVDS744"}},
      {"MMKE N with GD 69 in a cancellation on 20100913",
       on(gd69(), "20100913", "20100801").put(179, "31").put(216, "J").put(230, "N"),
       50,
       "20100913120000",
       {"MVDS744"}},
      {"MMKE N with GD 69 in a cancellation on 20100914",
       on(gd69(), "20100914", "20100801").put(179, "31").put(216, "J").put(230, "N"),
       50,
       "20100914120000",
       {}},
      // "J": version 01 refuses it with GD 54 from 20100701, version 02 without GD 69.
      {"version 02, GD 10", v02(165, "10").put(230, "J"), 50, kElenaDate, {"MVDS746"}},
      {"version 01, GD 10", with(v01, 165, "10").put(230, "J"), 50, kElenaDate, {}},
      {"version 01, GD 54", with(v01, 165, "54").put(230, "J"), 50, kElenaDate, {"MVDS746"}},
      {"version 01, GD 54 on 20100701",
       on(with(v01, 165, "54"), "20100701", "20100601").put(230, "J"),
       50,
       "20100701120000",
       {"MVDS746"}},
      {"version 01, GD 54 on 20100630",
       on(with(v01, 165, "54"), "20100630", "20100601").put(230, "J"),
       50,
       "20100630120000",
       {"MVDS231", "DBKE302"}},
  };
  expect_codes(cases, mvds_case_codes);
  // Each version shows its own text of MVDS746.
  EXPECT_EQ(run_mvds(with_announced_blocks(v02(165, "10").put(230, "J"))).texts,
            std::vector<std::string>({"MVDS746 MMKE bei GD ungleich 69 ist nur N zulaessig"}));
  EXPECT_EQ(run_mvds(with_announced_blocks(with(v01, 165, "54").put(230, "J"))).texts,
            std::vector<std::string>({"MVDS746 MMKE bei GD=54 ist nur N zulaessig"}));
}

// A "J" that its rule refuses still announces its block; any other value
// leaves the block out.
TEST(ElenaMvdsMarkers, ARefusedJStillAnnouncesItsBlock) {
  const Rec fixed = gd69().put(222, "J");
  const Rec with_dbab = with_announced_blocks(fixed);
  EXPECT_EQ(run_mvds(with_dbab).codes, Codes({"MVDS664"}));
  // Without the block behind DBAN: missing.
  const Rec without_dbab =
      Rec(fixed).append(elena_dbna()).append(elena_dbgb()).append(elena_dban()).append(elena_dbke(2));
  EXPECT_EQ(run_mvds(without_dbab).codes, Codes({"MVDS664", "MVDS662"}));
  // MMAB "X": no DBAB is expected, so one that stands there is left over.
  const Rec left_over = Rec(mvds_fixed_v02())
                            .put(222, "X")
                            .append(elena_dben(2))
                            .append(elena_dbna())
                            .append(elena_dbgb())
                            .append(elena_dban())
                            .append(elena_dbag(2))
                            .append(elena_dbab());
  EXPECT_EQ(run_mvds(left_over).codes, Codes({"MVDS660", "MVDS910"}));
  // MMNA "N": no DBNA is expected; DBGB follows DBEN.
  const Rec no_dbna = Rec(mvds_fixed_v02())
                          .put(218, "N")
                          .append(elena_dben(2))
                          .append(elena_dbgb())
                          .append(elena_dban())
                          .append(elena_dbag(2));
  EXPECT_EQ(run_mvds(no_dbna).codes, Codes({"MVDS270"}));
}

}  // namespace
}  // namespace tvr::testkit

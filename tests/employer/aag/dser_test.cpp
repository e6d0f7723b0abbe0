// The claim DSER through its export, as far as it is checked so far: its
// length by processing date and its identifier.
#include <gtest/gtest.h>

#include "employer/aag/dsra_records.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

CheckResult run_dser(const Rec& rec, const char* timestamp, int flags = 0, std::optional<int> length = {}) {
  Options o;
  o.sender_kind = 57;
  o.timestamp = timestamp;
  o.flags = flags;
  o.width = kAagWidth;
  o.length = length;
  return run_check(tvr_dtval_aag_dser, rec, o);
}

// The fixed part of 223 bytes before 20160331 (199 with RecordFlags 1), of 455
// from then (355); the blocks follow.
TEST(AagDser, LengthByProcessingDate) {
  const Rec dser = Rec(223).put(0, "DSER");
  CheckResult r = run_dser(dser, "20160330120000");
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, 223);
  r = run_dser(dser, "20160331120000");
  EXPECT_EQ(r.codes, Codes({"DSER910"}));
  EXPECT_EQ(r.length, 455);
  EXPECT_EQ(run_dser(Rec(455).put(0, "DSER"), "20160331120000").codes, Codes());
  EXPECT_EQ(run_dser(Rec(199).put(0, "DSER"), "20160330120000", TVR_FLAG_SHORT).codes, Codes());
  EXPECT_EQ(run_dser(Rec(198).put(0, "DSER"), "20160330120000", TVR_FLAG_SHORT).codes, Codes({"DSER910"}));
  EXPECT_EQ(run_dser(Rec(355).put(0, "DSER"), "20160331120000", TVR_FLAG_SHORT).codes, Codes());
  // A longer record is accepted here: its blocks follow.
  r = run_dser(Rec(300).put(0, "DSER"), "20160330120000");
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, 223);
  r = run_dser(dser, "20160330120000", 0, -1);
  EXPECT_EQ(r.codes, Codes({"DSER910"}));
  EXPECT_EQ(r.length, 223);
}

TEST(AagDser, Identifier) {
  EXPECT_EQ(run_dser(Rec(223).put(0, "DSEX"), "20160330120000").codes, Codes({"DSERv01"}));
}

}  // namespace
}  // namespace tvr::testkit

// The euBP DSAG record and its DBS1 block through the export: a valid record
// of each version, one-field changes in the order of the rules, the group
// and entry lengths, and the DBS1 blocks that announce more than the record
// holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audit/eubp/eubp_records.h"
#include "audit/eubp/versioned_record_checks.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::eubp {
namespace {

using testkit::Codes;
using testkit::Rec;

constexpr int kGroup = 86;        // the VERNR 04 group's start
constexpr int kGroup03 = 85;      // the VERNR 03 group's start
constexpr int kDbs1 = 86 + 176;   // the VERNR 04 DBS1 block's start

testkit::CheckResult run(const Rec& rec, const char* timestamp = testkit::kEubpNewDate, int flags = 0) {
  return run_employer_record(tvr_dtval_eubp_dsag, rec, timestamp, flags);
}

TEST(EubpDsag, ValidRecordOfEachVersion) {
  expect_valid_of_each_version(tvr_dtval_eubp_dsag, testkit::eubp_dsag, 86 + 176 + 32, 85 + 177 + 35 + 32);
}

TEST(EubpDsag, NineErrorsEndTheCheck) {
  const testkit::CheckResult r = run(testkit::eubp_dsag_nine_errors());
  EXPECT_EQ(r.count, 9);
  EXPECT_EQ(r.codes, (Codes{"DSAG080", "DSAG100", "DSAG112", "DSAG114", "DSAG120", "DSAG170", "DSAG180",
                            "DSAG210", "DBS1030"}));
}

// One field changed in the valid record, the codes in the order of the rules.
TEST(EubpDsag, FieldRules) {
  expect_versioned_changes(tvr_dtval_eubp_dsag, testkit::eubp_dsag, {
      {"group count no number", true, 83, "0X1", {"DSAG090"}},
      {"group count 0", true, 83, "000", {"DSAG092"}},
      {"group count of VERNR 03", false, 83, " 1", {"DSAG090"}},
      {"validity date no number", true, kGroup, "2016010 ", {"DSAG100"}},
      {"validity date day 32", true, kGroup, "20160132", {"DSAG102"}},
      {"change stamp no number", true, kGroup + 27, "X", {"DSAG110"}},
      {"change date and time", true, kGroup + 8, "20160230250000", {"DSAG112", "DSAG114"}},
      {"name blank", true, kGroup + 28, std::string(35, ' '), {"DSAG120"}},
      {"postcode blank", false, kGroup03 + 63, "     ", {"DSAG130"}},
      {"postcode 00999", false, kGroup03 + 63, "00999", {"DSAG132"}},
      {"postcode 01000", false, kGroup03 + 63, "01000", {}},
      {"postcode letter", false, kGroup03 + 63, "1011A", {"DSAG130"}},
      {"VERNR 04 has no postcode", true, kGroup + 63, "     ", {}},
      {"digit", true, kGroup + 144, " ", {"DSAG170"}},
      {"KENNZUI", true, kGroup + 145, "2", {"DSAG180"}},
      {"KENNZUI 1", true, kGroup + 145, "1", {}},
      {"VERNR 03 has no KENNZUI", false, kGroup03 + 145, "X", {}},
      {"MMS1 neither N nor J, taken as N", true, kGroup + 170, "X", {"DSAG200", "DSAG910"}},
      {"reserve", true, kGroup + 175, "X", {"DSAG210"}},
      {"entry count no number", false, kGroup03 + 175, "0X", {"DSAG260"}},
      {"entry number", false, kGroup03 + 177, "12345678", {"DSAG270"}},
      {"entry number's rest", false, kGroup03 + 177 + 8, "1", {"DSAG270"}},
      {"entry text", false, kGroup03 + 177 + 15, std::string(20, ' '), {"DSAG280"}},
      {"DBS1 count no number", true, kDbs1 + 4, "0X", {"DBS1010", "DSAG910"}},
      {"DBS1 date no number", true, kDbs1 + 6, "2016010X", {"DBS1020"}},
      {"DBS1 date of a leap day", true, kDbs1 + 6, "20160229", {}},
      {"DBS1 date month 13", true, kDbs1 + 19, "20161301", {"DBS1022"}},
      {"DBS1 number", true, kDbs1 + 14, "1234 ", {"DBS1030"}},
      {"missing DBS1", true, kDbs1, "DBS2", {"DSAG202"}},
      {"end mark", true, kDbs1 + 32, "X", {"DSAG850"}},
  });
}

// The minimum length by processing date, before the identifier; a VERNR 04
// record of 85 bytes reads no third digit of its count.
TEST(EubpDsag, MinimumLengthAndFixedPart) {
  Rec short_rec = testkit::eubp_dsag().resize(85).put(0, "XXXX");
  EXPECT_EQ(run(short_rec).codes, Codes{"DSAG910"});
  Rec v04_85 = testkit::eubp_dsag().resize(85);
  EXPECT_EQ(run(v04_85, testkit::kEubpBothDate).codes, Codes{"DSAG910"});
  // The count announces a group that is missing: the length argument is the fixed part.
  const testkit::CheckResult r = run(testkit::eubp_dsag().resize(86));
  EXPECT_EQ(r.codes, Codes{"DSAG910"});
  EXPECT_EQ(r.length, 86);
}

// A group's minimum: 177 bytes in VERNR 03; 171 in 04, whose reserve beyond
// the record reads as blanks and is counted in the length argument.
TEST(EubpDsag, GroupMinimum) {
  Rec v04 = testkit::eubp_dsag().resize(86 + 171).put(kGroup + 170, "N");
  testkit::CheckResult r = run(v04, testkit::kEubpNewDate, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, 86 + 176);
  EXPECT_EQ(run(v04).codes, Codes{"DSAG910"});
  EXPECT_EQ(run(Rec(v04).resize(86 + 170), testkit::kEubpNewDate, TVR_FLAG_SHORT).codes, Codes{"DSAG910"});
  Rec v03 = testkit::eubp_dsag(false).resize(85 + 176);
  EXPECT_EQ(run(v03, testkit::kEubpOldDate, TVR_FLAG_SHORT).codes, Codes{"DSAG910"});
  // An entry needs its first 8 bytes; the rest reads as blanks (its text then fails).
  Rec entry = testkit::eubp_dsag(false).resize(85 + 177 + 8).put(kGroup03 + 169, "N");
  EXPECT_EQ(run(entry, testkit::kEubpOldDate, TVR_FLAG_SHORT).codes, Codes{"DSAG280"});
  EXPECT_EQ(run(Rec(entry).resize(85 + 177 + 7), testkit::kEubpOldDate, TVR_FLAG_SHORT).codes,
            Codes{"DSAG910"});
}

// MMS1 "J" with the end mark behind the group; a DBS1 of count "00" counts
// 6 bytes.
TEST(EubpDsag, Dbs1AnnouncedAndEmpty) {
  Rec missing = testkit::eubp_dsag().resize(kDbs1).append("E");
  EXPECT_EQ(run(missing).codes, Codes{"DSAG202"});
  Rec empty = testkit::eubp_dsag().resize(kDbs1).append("DBS100E");
  const testkit::CheckResult r = run(empty);
  EXPECT_EQ(r.codes, Codes{"DBS1012"});
  EXPECT_EQ(r.length, kDbs1 + 6);
}

// A DBS1 announcing 5 entries with 2 present at the record's end: the two
// are tested, "DBS1910" records the cut, and the walk moves on by all five
// (the end rules then accept it only under RecordFlags 1).
TEST(EubpDsag, Dbs1AnnouncingMoreThanTheRecordHolds) {
  Rec cut = testkit::eubp_dsag().resize(kDbs1).append(testkit::eubp_dbs1("05")).put(kDbs1 + 19 + 8, "X");
  testkit::CheckResult r = run(cut, testkit::kEubpNewDate, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, (Codes{"DBS1030", "DBS1910"}));
  EXPECT_EQ(r.length, kDbs1 + 6 + 5 * 13);
  r = run(cut);
  EXPECT_EQ(r.codes, (Codes{"DBS1030", "DBS1910", "DSAG910"}));
}

// A DBS1 of 5 bytes after one of 3 entries counts with the 3 entries.
TEST(EubpDsag, ShortDbs1CountsTheLastReportedCount) {
  const Rec group(testkit::eubp_dsag().at(kGroup, 176));
  const Rec three = Rec(0).append("DBS103").append("2016010112345").append("2016010112345").append("2016010112345");
  Rec rec = testkit::eubp_dsag().resize(kGroup).put(83, "002");
  rec.append(group).append(three).append(group).append("DBS10");
  const testkit::CheckResult r = run(rec, testkit::kEubpNewDate, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes{"DBS1910"});
  EXPECT_EQ(r.length, 86 + 2 * (176 + 6 + 39));
}

}  // namespace
}  // namespace tvr::eubp

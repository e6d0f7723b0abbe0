// DSLW versions 07, 08 and 09 through the export: the complete valid records
// of each version, and the fixed part from byte 98 field by field with the
// wordings of each version.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "insured/eel/dslw_cases.h"
#include "insured/eel/dslw_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

CheckResult check(const Rec& rec, int kind, const char* timestamp, int flags = 0) {
  Options o;
  o.sender_kind = kind;
  o.timestamp = timestamp;
  o.flags = flags;
  return run_check(tvr_dtval_eel_dslw, rec, o);
}

// Every complete record passes at its version's processing date, its length
// argument the fixed part and its blocks; together they carry every block of
// the chains of their versions.
TEST(EelDslwVersions, CompleteRecordsPass) {
  for (const ValidDslw& v : valid_dslw_records()) {
    SCOPED_TRACE(v.what);
    const CheckResult r = check(v.record, v.sender_kind, v.timestamp);
    EXPECT_EQ(r.codes, Codes());
    EXPECT_EQ(r.length, v.record.size());
    EXPECT_GT(v.record.size(), v.fixed_length);
  }
}

// Version 07 from byte 98: BBNR-KK, BBNR-ABRECHNUNGSSTELLE, each field with
// its codes in order (the ABGABEGRUND, KENNZ-STORNO and flags in
// dslw_flags_test.cpp).
TEST(EelDslwVersions, FixedPartOfVersion07) {
  const std::vector<Case> cases = {
      {"BBNR-KK not digits", dslw_v07_gd11().put(153, "4711000X"), 1, kEelV07Date, {"DSLW110"}},
      {"BBNR-KK check digit", dslw_v07_gd11().put(153, "47110003"), 1, kEelV07Date, {"DSLW110"}},
      {"BBNR-KK with prefix 101", dslw_v07_gd11().put(153, "10100002"), 1, kEelV07Date, {"DSLW110"}},
      {"BBNR-KK's blanks", dslw_v07_gd11().put(161, "X"), 1, kEelV07Date, {"DSLW110"}},
      {"BBNR-KK and its blanks", dslw_v07_gd11().put(153, "4711000XX"), 1, kEelV07Date, {"DSLW110", "DSLW110"}},
      // An employer may not name these insurers' numbers; an insurance body may.
      {"BBNR-KK refused for an employer", dslw_v07_gd11().put(153, "47056789"), 1, kEelV07Date, {"DSLW111"}},
      {"BBNR-KK 15451439 from an employer", dslw_v07_gd11().put(153, "15451439"), 1, kEelV07Date, {"DSLW111"}},
      {"BBNR-KK refused, insurance body", dslw_v07_gd11().put(153, "47056789"), 2, kEelV07Date, {}},
      {"BBNR-ABRECHNUNGSSTELLE given", dslw_v07_gd11().put(168, "12345671"), 1, kEelV07Date, {}},
      {"BBNR-ABRECHNUNGSSTELLE check digit", dslw_v07_gd11().put(168, "12345678"), 1, kEelV07Date, {"DSLW120"}},
      {"BBNR-ABRECHNUNGSSTELLE and its blanks", dslw_v07_gd11().put(168, "12345678X"), 1, kEelV07Date,
       {"DSLW120"}},
      {"BBNR-ABRECHNUNGSSTELLE's blanks", dslw_v07_gd11().put(168, "12345671").put(182, "X"), 1, kEelV07Date,
       {"DSLW120"}},
      {"bytes 98-152 carry no rule", dslw_v07_gd11().put(98, "anything at all"), 1, kEelV07Date, {}},
  };
  expect_codes(cases, [](const Case& c) { return dslw_wordings(c.fixed, c.kind, c.date.c_str()); });
}

// Versions 08 and 09 from byte 98: DATUM-VERARBEITUNG, NEBENVERSIONS-NR and
// the record identification, which is tested at KENNZ-STORNO (PRODUKT-ID,
// MODIFIKATIONS-ID, then DATENSATZ-ID) for a report that is no cancellation.
TEST(EelDslwVersions, FixedPartOfVersions08And09) {
  const struct {
    const char* what;
    std::vector<std::pair<int, std::string>> puts;
    int kind;
    Codes v08;
    Codes v09;
  } cases[] = {
      // DATUM-VERARBEITUNG: zeros, or a date not before the creation and a time.
      {"processed after the creation", {{145, "20180302090000000000"}}, 1, {}, {}},
      {"processed the day of the creation", {{145, "20180301070000000000"}}, 1, {}, {}},
      {"processing not digits", {{145, "2018030209000000000X"}}, 1, {"DSLW106"}, {"DSLW106"}},
      {"processing date invalid", {{145, "20180230090000000000"}}, 1, {"DSLW106"}, {"DSLW106"}},
      {"processing date zero", {{145, "00000000090000000000"}}, 1, {"DSLW106"}, {"DSLW106"}},
      {"processed before the creation", {{145, "20180228090000000000"}}, 1, {"DSLW107"}, {"DSLW107"}},
      {"processing time", {{145, "20180302250000000000"}}, 1, {"DSLW108"}, {"DSLW108"}},
      {"processing date and time", {{145, "20180230250000000000"}}, 1, {"DSLW106", "DSLW108"},
       {"DSLW106", "DSLW108"}},
      // Without a creation date nothing to compare with.
      {"creation no date", {{41, "20180231080000000000"}, {145, "20180101090000000000"}}, 1, {"DSLW051"},
       {"DSLW051"}},
      // NEBENVERSIONS-NR "00" in version 08, a blank reserve in version 09.
      {"NEBENVERSIONS-NR 00", {{165, "00"}}, 1, {}, {"DSLW109_gt_"}},
      {"NEBENVERSIONS-NR blank", {{165, "  "}}, 1, {"DSLW109"}, {}},
      {"NEBENVERSIONS-NR 01", {{165, "01"}}, 1, {"DSLW109"}, {"DSLW109_gt_"}},
      {"BBNR-KK refused for an employer", {{167, "47056789"}}, 1, {"DSLW111"}, {"DSLW111"}},
      {"BBNR-ABRECHNUNGSSTELLE", {{182, "1234567"}}, 1, {"DSLW120"}, {"DSLW120"}},
      {"reply neither J nor N", {{197, "X"}}, 1, {"DSLW170_"}, {"DSLW170_"}},
      // The record identification.
      {"PRODUKT-ID blank", {{130, "       "}}, 1, {"DSLW104"}, {"DSLW104"}},
      {"MODIFIKATIONS-ID blank", {{137, "        "}}, 1, {"DSLW105_dot_"}, {"DSLW105_dot_"}},
      {"DATENSATZ-ID with an underscore", {{98, "LOHN_1"}}, 1, {"DSLW102"}, {"DSLW102"}},
      {"DATENSATZ-ID blank", {{98, std::string(32, ' ')}}, 1, {}, {}},
      {"identification of an insurance body", {{130, std::string(15, ' ')}}, 2, {}, {}},
      {"the three in their order", {{98, "LOHN_1"}, {130, std::string(15, ' ')}}, 1,
       {"DSLW104", "DSLW105_dot_", "DSLW102"}, {"DSLW104", "DSLW105_dot_", "DSLW102"}},
      {"the three with a cancellation", {{98, "LOHN_1"}, {130, std::string(15, ' ')}, {200, "J"}}, 1, {},
       {}},
      {"the three with KENNZ-STORNO X", {{98, "LOHN_1"}, {130, std::string(15, ' ')}, {200, "X"}}, 1,
       {"DSLW200_"}, {"DSLW200_"}},
      // At KENNZ-STORNO: after the fields behind DATENSATZ-ID.
      {"identification at KENNZ-STORNO",
       {{98, "LOHN_1"}, {130, "       "}, {145, "2018030209000000000X"}, {197, "X"}}, 1,
       {"DSLW106", "DSLW170_", "DSLW104", "DSLW102"}, {"DSLW106", "DSLW170_", "DSLW104", "DSLW102"}},
  };
  constexpr const char* kOverlap = "20180301120000";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const int version : {8, 9}) {
      Rec rec = dslw_v08_gd21(version, "20180301080000000000");
      for (const auto& [at, text] : c.puts) rec.put(at, text);
      EXPECT_EQ(dslw_wordings(rec, c.kind, kOverlap), version == 8 ? c.v08 : c.v09) << "version " << version;
    }
  }
}

}  // namespace
}  // namespace tvr::testkit

// The common head of the eight SOKA-BAU reports, its length rule and its keys
// in the FileContext, each rule tried on every report.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "audit/sokabau/sokabau_cases.h"
#include "core/handle.h"

namespace tvr::testkit {
namespace {

struct HeadCase {
  const char* what;
  std::vector<std::pair<int, std::string>> changes;  // offset, bytes
  int flags;
  Codes digits;  // the codes expected, by their three digits
};

const std::vector<HeadCase> kHeadCases = {
    {"a valid head", {}, 0, {}},
    {"bytes 29-35 hold anything", {{29, "a\x01\xff-9 Z"}}, 0, {}},
    {"KENNUNG of another report ends the check", {{0, "XXMEL"}, {5, "R9999999"}}, 0, {"001"}},
    {"RZEP of the approval procedure without 0x10", {{5, "R0209007"}}, 0, {"010"}},
    {"RZEP of the fund with 0x10", {}, 0x10, {"011"}},
    {"RZEP of the approval procedure with 0x10", {{5, "R0209007"}}, 0x10, {}},
    {"RZAB blank", {{13, "        "}}, 0, {"020"}},
    {"RZAB zeros", {{13, "00000000"}}, 0, {"020"}},
    {"BKN not digits", {{27, "4X"}}, 0, {"030"}},
    {"the reserve", {{36, "01"}}, 0, {"050"}},
    {"ED no date", {{38, "20190631"}}, 0, {"062"}},
    {"ED not digits", {{38, "2019060A"}}, 0, {"062"}},
    {"ED after the processing date", {{38, "20190616"}}, 0, {"061"}},
    {"ED more than a year before it", {{38, "20180614"}}, 0, {"061"}},
    {"ED a year before it", {{38, "20180615"}}, 0, {}},
    {"ED the processing date", {{38, "20190615"}}, 0, {}},
    {"VERNR", {{46, "05"}}, 0, {"070"}},
    {"FINA blank", {{48, std::string(22, ' ')}}, 0, {"080"}},
    {"every head field in its order",
     {{5, "R0103009"}, {13, "        "}, {21, "ABCDEFGH"}, {36, "  "}, {38, "19991301"}, {46, "  "},
      {48, std::string(22, ' ')}},
     0,
     {"010", "020", "030", "050", "062", "070", "080"}},
};

TEST(SokabauHead, RulesOfEveryReport) {
  for (const SokabauExport& report : kSokabauExports) {
    for (const HeadCase& c : kHeadCases) {
      SCOPED_TRACE(std::string(report.name) + ": " + c.what);
      Rec rec = valid_report(report.name);
      for (const auto& [offset, bytes] : c.changes) rec.put(offset, bytes);
      HandlePtr handle = make_handle(1, c.flags, kSokabauDate);
      const CheckResult r = run_on_handle(report.fn, rec, handle.get());
      EXPECT_EQ(r.codes, report_codes(report.name, c.digits));
      EXPECT_EQ(r.length, rec.size());
    }
  }
}

// URMEL alone also reports to the Berlin fund, and only without 0x10.
TEST(SokabauHead, BerlinFundReceiverOfUrmel) {
  const struct {
    const char* report;
    int flags;
    Codes codes;
  } cases[] = {
      {"URMEL", 0, {}},
      {"URMEL", 0x10, {"URME011"}},
      {"SIMEL", 0, {"SIME010"}},
      {"ANMEL", 0, {"ANME010"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.report) + " with flags " + std::to_string(c.flags));
    HandlePtr handle = make_handle(1, c.flags, kSokabauDate);
    const Rec rec = valid_report(c.report).put(5, "00121605");
    EXPECT_EQ(run_on_handle(sokabau_export(c.report), rec, handle.get()).codes, c.codes);
  }
}

// ANMEL's BKN must not begin "24", BEMEL's and BGMEL's must; the prefix error
// comes before the key's, and a BKN that is not 8 digits is no key of theirs.
TEST(SokabauHead, BknPrefixAndKeyOrder) {
  HandlePtr handle = make_handle(1, 0, kSokabauDate);
  expect_sequence(handle.get(),
                  {
                      {"BEMEL sets the group's BKN", tvr_dtval_sokabau_bemel, valid_report("BEMEL"), 0, {},
                       {.file_count = 1, .blsum = 2500000, .byan = 12000, .tby = 3000, .wkz = "EUR",
                        .rzab = "00480012", .bkn = 24123456, .ed = 20190601}},
                      {"ANMEL of another BKN", tvr_dtval_sokabau_anmel, valid_report("ANMEL"), 0, {"ANME031"},
                       {.file_count = 2, .blsum = 2500000, .byan = 12000, .tby = 3000, .wkz = "EUR",
                        .rzab = "00480012", .bkn = 24123456, .ed = 20190601}},
                      {"ANMEL of the group's BKN", tvr_dtval_sokabau_anmel,
                       valid_report("ANMEL").put(21, "24123456"), 0, {"ANME032"},
                       {.file_count = 3, .blsum = 2500000, .byan = 12000, .tby = 3000, .wkz = "EUR",
                        .rzab = "00480012", .bkn = 24123456, .ed = 20190601}},
                      {"BGMEL without 24", tvr_dtval_sokabau_bgmel, valid_report("BGMEL").put(21, "10123456"),
                       0, {"BGME032", "BGME031"},
                       {.file_count = 4, .blsum = 2500000, .byan = 12000, .tby = 3000, .bgmel = 180000,
                        .wkz = "EUR", .rzab = "00480012", .bkn = 24123456, .ed = 20190601}},
                      {"BEMEL of a BKN not digits", tvr_dtval_sokabau_bemel,
                       valid_report("BEMEL").put(21, "2412345X"), 0, {"BEME030"},
                       {.file_count = 5, .blsum = 5000000, .byan = 24000, .tby = 6000, .bgmel = 180000,
                        .wkz = "EUR", .rzab = "00480012", .bkn = 24123456, .ed = 20190601}},
                  });
}

// The key rule in each report: on a handle whose keys another file's reports
// set, each report compares RZAB, BKN and ED (and those with a WKZ their WKZ)
// and replaces none of them; GEMEL and SUMEL then end the data group.
TEST(SokabauHead, KeysAreComparedAndNeverReplaced) {
  const struct {
    const char* report;
    Codes digits;
    bool ends_group;
  } cases[] = {
      {"ANMEL", {"022", "031", "060"}, false}, {"BEMEL", {"022", "031", "060", "111"}, false},
      {"BGMEL", {"022", "031", "060", "281"}, false}, {"GEMEL", {"022", "031", "060"}, true},
      {"RAMEL", {"022", "031", "060", "131"}, false}, {"SIMEL", {"022", "031", "060", "181"}, false},
      {"SUMEL", {"022", "031", "060"}, true},  {"URMEL", {"022", "031", "060", "171"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.report);
    HandlePtr handle = make_handle(1, 0, kSokabauDate);
    FileContext& fc = handle->file_context;
    std::memcpy(fc.file_rzab, "99999999", 8);
    fc.group_bkn = 24999999;
    fc.group_ed = 20190501;
    std::memcpy(fc.group_wkz, "DEM", 3);
    const CheckResult r = run_on_handle(sokabau_export(c.report), valid_report(c.report), handle.get());
    EXPECT_EQ(r.codes, report_codes(c.report, c.digits));
    EXPECT_EQ(r.context.rzab, "99999999");
    EXPECT_EQ(r.context.bkn, c.ends_group ? 0 : 24999999);
    EXPECT_EQ(r.context.ed, c.ends_group ? 0 : 20190501);
    EXPECT_EQ(r.context.wkz, c.ends_group ? "" : "DEM");
  }
}

// What a report stores as a key: a refused RZAB and an ED that is no date
// none; an ED outside its window, and in the reports that key it a BKN that
// is not digits (as -1); BKN zeros leave the key unset.
TEST(SokabauHead, WhatIsStoredAsAKey) {
  const struct {
    const char* what;
    Rec rec;
    Codes codes;
    FileContextView stored;  // the keys only: a second report compares with them
  } cases[] = {
      {"RAMEL stores its keys", valid_report("RAMEL"), {}, {.wkz = "EUR", .rzab = "00480012", .bkn = 10123456, .ed = 20190601}},
      {"a blank RZAB is none", valid_report("RAMEL").put(13, "        "), {"RAME020"},
       {.wkz = "EUR", .bkn = 10123456, .ed = 20190601}},
      {"an ED after the processing date", valid_report("RAMEL").put(38, "20190701"), {"RAME061"},
       {.wkz = "EUR", .rzab = "00480012", .bkn = 10123456, .ed = 20190701}},
      {"an ED that is no date is none", valid_report("RAMEL").put(38, "20190700"), {"RAME062"},
       {.wkz = "EUR", .rzab = "00480012", .bkn = 10123456}},
      {"RAMEL keys a BKN not digits as -1", valid_report("RAMEL").put(21, "1012X456"), {"RAME030"},
       {.wkz = "EUR", .rzab = "00480012", .bkn = -1, .ed = 20190601}},
      {"ANMEL keys none", valid_report("ANMEL").put(21, "1012X456"), {"ANME030"},
       {.rzab = "00480012", .ed = 20190601}},
      {"BKN zeros leave the key unset", valid_report("RAMEL").put(21, "00000000"), {},
       {.wkz = "EUR", .rzab = "00480012", .ed = 20190601}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HandlePtr handle = make_handle(1, 0, kSokabauDate);
    const std::string name = c.rec.at(0, 5);
    CheckResult r = run_on_handle(sokabau_export(name), c.rec, handle.get());
    EXPECT_EQ(r.codes, c.codes);
    FileContextView keys = r.context;
    keys.file_count = 0;
    keys.restansp = 0;
    EXPECT_EQ(keys, c.stored) << describe(keys);
  }
}

// A key once set holds: a non-digit BKN (-1) against a group's BKN, and BKN
// zeros against it, record the key's error.
TEST(SokabauHead, UnreadableAndZeroBknAgainstTheGroupKey) {
  HandlePtr handle = make_handle(1, 0, kSokabauDate);
  handle->file_context.group_bkn = 10123456;
  EXPECT_EQ(run_on_handle(tvr_dtval_sokabau_simel, simel().put(21, "1012345X"), handle.get()).codes,
            Codes({"SIME030", "SIME031"}));
  EXPECT_EQ(run_on_handle(tvr_dtval_sokabau_simel, simel().put(21, "00000000"), handle.get()).codes,
            Codes({"SIME031"}));
  EXPECT_EQ(run_on_handle(tvr_dtval_sokabau_anmel, valid_report("ANMEL").put(21, "1012345X"), handle.get()).codes,
            Codes({"ANME030"}));
  EXPECT_EQ(handle->file_context.group_bkn, 10123456);
}

TEST(SokabauLength, RulesOfEveryReport) {
  const struct {
    const char* what;
    int delta;  // bytes more or fewer than the full length
    char tail;  // what fills the bytes after the full length
    int flags;
    std::optional<int> given;  // a length argument of its own
    Codes digits;
  } cases[] = {
      {"one byte short", -1, ' ', 0, {}, {"910"}},
      {"one byte long, without 0x02", 1, ' ', 0, {}, {"910"}},
      {"blanks behind, with 0x02", 3, ' ', 0x02, {}, {}},
      {"more than blanks behind", 3, 'X', 0x02, {}, {"910"}},
      {"a negative length", 0, ' ', 0, -4, {"910"}},
      {"no bytes", 0, ' ', 0, 0, {"910"}},
  };
  for (const SokabauExport& report : kSokabauExports) {
    const Rec valid = valid_report(report.name);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(report.name) + ": " + c.what);
      Rec rec = valid;
      if (c.delta < 0) rec.resize(valid.size() + c.delta);
      if (c.delta > 0) rec.append(std::string(static_cast<std::size_t>(c.delta), c.tail));
      Options options;
      options.length = c.given;
      HandlePtr handle = make_handle(1, c.flags, kSokabauDate);
      const CheckResult r = run_on_handle(report.fn, rec, handle.get(), options);
      EXPECT_EQ(r.codes, report_codes(report.name, c.digits));
      EXPECT_EQ(r.length, valid.size());  // the full length, whatever was given
    }
  }
}

// The least a record may hold with RecordFlags 1: ANMEL 459, RAMEL 117,
// SUMEL 180; the others have no shorter form.
TEST(SokabauLength, ShorterRecordsWithFlag1) {
  const struct {
    const char* report;
    int size;
    Codes codes;
  } cases[] = {
      {"ANMEL", 459, {}},           {"ANMEL", 458, {"ANME910"}},
      {"RAMEL", 150, {}},           {"RAMEL", 116, {"RAME910"}},
      {"SUMEL", 210, {"SUME220"}},  {"SUMEL", 179, {"SUME910"}},
      {"SIMEL", 194, {"SIME910"}},  {"URMEL", 289, {"URME910"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.report) + " of " + std::to_string(c.size));
    const Rec valid = valid_report(c.report);
    HandlePtr handle = make_handle(1, TVR_FLAG_SHORT, kSokabauDate);
    const CheckResult r = run_on_handle(sokabau_export(c.report), Rec(valid.str().substr(0, static_cast<std::size_t>(c.size))), handle.get());
    EXPECT_EQ(r.codes, c.codes);
    EXPECT_EQ(r.length, valid.size());
  }
}

}  // namespace
}  // namespace tvr::testkit

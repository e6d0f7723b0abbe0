// The DSVZ's fixed part through its export: each field's rules, one field
// changed in a valid record at a time, and the place of each code in the
// order of the check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "insured/zav/zav_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

Codes run_case(const Case& c) { return run_zav_dsvz(c.fixed, c.kind, c.date.c_str()).codes; }

TEST(ZavDsvzFields, ValidRecordsOfEachVersion) {
  const std::vector<Case> cases = {
      {"version 01", zav_dsvz_v01(), 32, kZavDate, {}},
      {"version 01 on 20160331", zav_dsvz_v01(), 32, "20160331120000", {}},
      {"version 02", zav_dsvz_v02(), 32, kZavDate, {}},
      {"version 02 on 20180331", zav_dsvz_v02(), 32, "20180331120000", {}},
      {"version 03", zav_dsvz_v02().put(39, "03"), 32, "20180115120000", {}},
      {"the insurer's version 02", zav_dsvz_v02_insurer(), 33, kZavDate, {}},
  };
  expect_codes(cases, run_case);
  // The length argument grows by the blocks: 237 + 91 + 125 + 13 + 133.
  EXPECT_EQ(run_zav_dsvz(zav_dsvz_v02(), 32).length, 599);
  EXPECT_EQ(run_zav_dsvz(zav_dsvz_v01(), 32).length, 552);
  EXPECT_EQ(run_zav_dsvz(zav_dsvz_v02_insurer(), 33).length, 237 + 125 + 60 + 20 + 72);
}

TEST(ZavDsvzFields, AbsnAndEpnr) {
  const std::vector<Case> cases = {
      {"ABSN unreadable", zav_dsvz_v01().put(9, "1234567X"), 32, kZavDate, {"DSVZ020"}},
      {"ABSN check digit", zav_dsvz_v01().put(9, "12345678"), 32, kZavDate, {"DSVZ020"}},
      {"ABSN 106-108 without check digit", zav_dsvz_v01().put(9, "10800000"), 32, kZavDate, {}},
      {"ABSN written with A", zav_dsvz_v01().put(9, "A1234567"), 32, kZavDate, {}},
      {"ABSN blanks behind", zav_dsvz_v01().put(17, "X"), 32, kZavDate, {"DSVZ020"}},
      {"EPNR unreadable", zav_dsvz_v01().put(24, "4711000X"), 32, kZavDate, {"DSVZ030"}},
      // Refused as the insurer's number: counts as unreadable, so BBNRKK is
      // not compared with it.
      {"EPNR check digit", zav_dsvz_v01().put(24, "47110003"), 32, kZavDate, {"DSVZv32"}},
      {"EPNR other than BBNRKK", zav_dsvz_v01().put(24, "12345671"), 32, kZavDate, {"DSVZ180"}},
      {"EPNR blanks behind", zav_dsvz_v01().put(38, "X"), 32, kZavDate, {"DSVZ030"}},
  };
  expect_codes(cases, run_case);
  // Before 20150401 a refused number is one of the wrong side (the record of
  // 2016 then has other errors too).
  EXPECT_EQ(only(run_zav_dsvz(zav_dsvz_v01().put(9, "12345678"), 32, "20150331120000").codes,
                 {"DSVZ020", "DSVZv10"}),
            Codes({"DSVZv10"}));
  // From 20180101 an A number must pass its check digit.
  const Rec v03 = zav_dsvz_v02().put(39, "03");
  EXPECT_EQ(run_zav_dsvz(Rec(v03).put(9, "A1234564"), 32, "20180115120000").codes, Codes());
  EXPECT_EQ(run_zav_dsvz(Rec(v03).put(9, "A1234567"), 32, "20180115120000").codes, Codes({"DSVZ022"}));
  // The insurer's ABSN and the paying agent's EPNR.
  EXPECT_EQ(run_zav_dsvz(zav_dsvz_v02_insurer().put(9, "47110003"), 33).codes, Codes({"DSVZv10"}));
  EXPECT_EQ(run_zav_dsvz(zav_dsvz_v02_insurer().put(24, "12345678"), 33).codes, Codes({"DSVZ030"}));
  EXPECT_EQ(run_zav_dsvz(zav_dsvz_v02_insurer().put(24, "10700000"), 33).codes, Codes());
}

// VERNR: a VERNR that is no number counts as 01, the window included.
TEST(ZavDsvzFields, VersionWindow) {
  const std::vector<Case> cases = {
      {"version 02 on 20151231", zav_dsvz_v02(), 32, "20151231120000", {"DSVZ042"}},
      {"version 02 on 20180401", zav_dsvz_v02().put(41, "20180104"), 32, "20180401120000", {"DSVZ042"}},
      {"version 01 on 20160401", zav_dsvz_v01(), 32, "20160401120000", {"DSVZ042"}},
      {"version 03 on 20171231", zav_dsvz_v02().put(39, "03"), 32, "20171231120000", {"DSVZ042"}},
      {"version 04", zav_dsvz_v02().put(39, "04"), 32, kZavDate, {"DSVZ042"}},
      {"VERNR AB", zav_dsvz_v01().put(39, "AB"), 32, kZavDate, {"DSVZ040"}},
      {"VERNR AB on 20160401", zav_dsvz_v01().put(39, "AB"), 32, "20160401120000", {"DSVZ040", "DSVZ042"}},
      // The ending error comes after the earlier fields' errors, and nothing
      // behind it is checked.
      {"ABSN, then the version", zav_dsvz_v02().put(9, "1234567X").put(41, "X"), 32, "20151231120000",
       {"DSVZ020", "DSVZ042"}},
  };
  expect_codes(cases, run_case);
}

TEST(ZavDsvzFields, CreationStampFlagAndCount) {
  const std::vector<Case> cases = {
      {"ED not numeric", zav_dsvz_v01().put(60, "X"), 32, kZavDate, {"DSVZ050"}},
      {"ED date", zav_dsvz_v01().put(41, "20160230"), 32, kZavDate, {"DSVZ052"}},
      {"ED after the processing date", zav_dsvz_v01().put(41, "20160116"), 32, kZavDate, {"DSVZ054"}},
      {"ED time", zav_dsvz_v01().put(49, "250000"), 32, kZavDate, {"DSVZ056"}},
      {"ED later on the day", zav_dsvz_v01().put(41, "20160115130000"), 32, kZavDate, {"DSVZ054"}},
      {"FEKZ not a digit", zav_dsvz_v01().put(61, "X"), 32, kZavDate, {"DSVZ060"}},
      {"FEKZ 1 from 2012", zav_dsvz_v01().put(61, "11"), 32, kZavDate, {"DSVZ062", "DSVZ063", "DSVZ910"}},
      {"FEKZ 2 from AGDAZ", zav_dsvz_v01().put(61, "2"), 32, kZavDate, {"DSVZ063", "DSVZv50"}},
      {"FEAN not a digit", zav_dsvz_v01().put(62, "X"), 32, kZavDate, {"DSVZ070"}},
      {"FEAN without FEKZ", zav_dsvz_v01().put(62, "1"), 32, kZavDate, {"DSVZ072"}},
  };
  expect_codes(cases, run_case);
}

// The KVNR is read before 20120701 only; these records of 2011 are judged by
// the codes of this step alone.
TEST(ZavDsvzFields, Kvnr) {
  const Rec v01 = zav_dsvz_v01().put(41, "20110104");
  const std::vector<Case> cases = {
      {"blank", v01, 32, "20110601120000", {}},
      {"blank without DBGA", Rec(v01).put(172, "N"), 32, "20110601120000", {"DSVZ090"}},
      {"not alphanumeric", Rec(v01).put(63, "A12345678#"), 32, "20110601120000", {"DSVZ080"}},
      {"a KVNR of the wrong check digit", Rec(v01).put(63, "A123456781"), 32, "20110601120000", {"DSVZ100"}},
      {"zeros", Rec(v01).put(63, "00000000000000"), 32, "20110601120000", {}},
      {"not read from 20120701", Rec(v01).put(63, "#"), 32, "20120701120000", {}},
  };
  expect_codes(cases, run_case, {"DSVZ080", "DSVZ090", "DSVZ100"});
}

TEST(ZavDsvzFields, EstablishmentsAndGd) {
  const std::vector<Case> cases = {
      {"BBNRVU outside 106-108", zav_dsvz_v01().put(77, "12345671"), 32, kZavDate, {"DSVZ140"}},
      {"BBNRVU blanks behind", zav_dsvz_v01().put(90, "X"), 32, kZavDate, {"DSVZ140"}},
      {"BBNRKK check digit", zav_dsvz_v01().put(112, "47110003"), 32, kZavDate, {"DSVZ170"}},
      {"BBNRKK blanks behind", zav_dsvz_v01().put(126, "X"), 32, kZavDate, {"DSVZ170"}},
      {"BBNRAS valid", zav_dsvz_v01().put(147, "12345671"), 32, kZavDate, {}},
      {"BBNRAS 106-108", zav_dsvz_v01().put(147, "10712345"), 32, kZavDate, {}},
      {"BBNRAS check digit", zav_dsvz_v01().put(147, "12345678"), 32, kZavDate, {"DSVZ190"}},
      {"BBNRAS blanks behind", zav_dsvz_v01().put(147, "12345671X"), 32, kZavDate, {"DSVZ190"}},
      {"GD not numeric", zav_dsvz_v01().put(165, "0X"), 32, kZavDate, {"DSVZ230", "DSVZ232"}},
      {"GD 02 from AGDAZ", zav_dsvz_v01().put(165, "02"), 32, kZavDate, {"DSVZ232"}},
      {"GD 03 from KVDAZ in version 02", zav_dsvz_v02_insurer().put(165, "03"), 33, kZavDate, {"DSVZ235"}},
  };
  expect_codes(cases, run_case, {"DSVZ140", "DSVZ170", "DSVZ190", "DSVZ230", "DSVZ232", "DSVZ235"});
}

TEST(ZavDsvzFields, MarkersAndVsnr) {
  const std::vector<Case> cases = {
      // A marker that is neither "J" nor "N" counts as "N": the DBGA behind
      // then stands there without its marker.
      {"MMGA X", zav_dsvz_v01().put(172, "X"), 32, kZavDate, {"DSVZ280", "DSVZ281", "DSVZ248", "DSVZ939"}},
      {"MMZK X", zav_dsvz_v01().put(170, "X"), 32, kZavDate, {"DSVZ260", "DSVZ248", "DSVZ937"}},
      {"MMAN X", zav_dsvz_v01().put(174, "X"), 32, kZavDate, {"DSVZ320", "DSVZ322", "DSVZ248", "DSVZ941"}},
      {"MMKZ J with GD 1", zav_dsvz_v01().put(173, "J"), 32, kZavDate, {"DSVZ300", "DSVZ248", "DSVZ934"}},
      {"MMPS X", zav_dsvz_v01().put(175, "X"), 32, kZavDate, {"DSVZ330"}},
      {"MMPS J with GD 1", zav_dsvz_v01().put(175, "J"), 32, kZavDate, {"DSVZ331", "DSVZ248", "DSVZ942"}},
      {"DBBF marker X", zav_dsvz_v02().put(222, "X"), 32, kZavDate, {"DSVZ330"}},
      {"DBBF marker J from AGDAZ", zav_dsvz_v02().put(222, "J"), 32, kZavDate, {"DSVZ944", "DSVZ248", "DSVZ942"}},
      {"version 03 does not read byte 222", zav_dsvz_v02().put(39, "03").put(222, "X"), 32, "20180115120000", {}},
      // The state of a VSNR of zeros goes to the DBZK, which refuses it for a new pension.
      {"VSNR zeros", zav_dsvz_v01().put(176, "000000000000"), 32, kZavDate, {"DBZK071"}},
      {"VSNR format", zav_dsvz_v01().put(176, "1507064XC103"), 32, kZavDate, {"DSVZ402"}},
      {"VSNR check digit", zav_dsvz_v01().put(176, "15070649C104"), 32, kZavDate, {"DSVZ408"}},
  };
  expect_codes(cases, run_case);
  // Before 20120101 neither MMPS nor the VSNR is read.
  const Rec v01 = zav_dsvz_v01().put(41, "20110104").put(175, "X").put(176, "#");
  EXPECT_EQ(only(run_zav_dsvz(v01, 32, "20110601120000").codes, {"DSVZ330", "DSVZ402"}), Codes());
  // Before 20120701 a VSNR of zeros is refused.
  EXPECT_EQ(only(run_zav_dsvz(zav_dsvz_v01().put(41, "20120104").put(176, "000000000000"), 32,
                              "20120601120000").codes,
                 {"DSVZ402"}),
            Codes({"DSVZ402"}));
}

// Versions 02 and 03: blank identifiers from AGDAZ and a DATENSATZ-ID of
// refused characters are recorded after the DBZK, and again after the DBKZ,
// when the report is no cancellation.
TEST(ZavDsvzFields, FindingsOfVersions02And03) {
  const Rec blank_ids = zav_dsvz_v02().put(167, std::string(15, ' ')).put(182, "ID#");
  EXPECT_EQ(run_zav_dsvz(blank_ids, 32).codes, Codes({"DSVZ250", "DSVZ252", "DSVZ254"}));
  // A cancellation (DBZK's KENNZST "J"): none of them.
  EXPECT_EQ(only(run_zav_dsvz(Rec(blank_ids).put(237 + 4, "J"), 32).codes, {"DSVZ250", "DSVZ252", "DSVZ254"}),
            Codes());
  // The insurer's DATENSATZ-ID, after the DBKZ (no DBZK).
  EXPECT_EQ(run_zav_dsvz(zav_dsvz_v02_insurer().put(182, "ID#"), 33).codes, Codes({"DSVZ254"}));
  // From another sender the identifiers may be blank.
  EXPECT_EQ(run_zav_dsvz(zav_dsvz_v02_insurer().put(167, std::string(15, ' ')), 33).codes, Codes());
}

}  // namespace
}  // namespace tvr::testkit

namespace tvr::testkit {
namespace {

// The benchmark's record of nine errors: nine, each where the check meets it.
TEST(ZavDsvzFields, NineErrors) {
  const CheckResult r = run_zav_dsvz(zav_dsvz_nine_errors(), 32);
  EXPECT_EQ(r.count, 9);
  EXPECT_EQ(r.codes, Codes({"DSVZ020", "DSVZ052", "DSVZ072", "DSVZ140", "DSVZ190", "DSVZ254", "DBNA010", "DBGA104",
                            "DBAN020"}));
}

}  // namespace
}  // namespace tvr::testkit

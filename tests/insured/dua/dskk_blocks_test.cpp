// The DSKK blocks DBMM, DBMS, DBGZ and DBBG through the DSKK export: each
// block's fields by the processing date's layout, the codes as the caller
// sees them and the ninth error.
#include "insured/dua/dskk.h"

#include <gtest/gtest.h>

#include "insured/dua/dskk_cases.h"
#include "insured/dua/dsme_records.h"
#include "insured/dua/messages.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit::dua_dskk {
namespace {

// DBMM rows pass 0 and DBMS rows pass 1 as one_block's second argument, and the report code
// defaults to 10. Fields: flag at 4, kind at 5, ZRBG at 6 and ZREN at 14. Report code 10 refuses
// an end, 30 requires one and 40 allows one. An end before the begin is refused, while an end on
// the begin passes.
TEST(DuaDskk, DbmmAndDbms) {
  const auto dbmm01 = [](int at, const char* text, const char* report_code = "10") {
    return one_block("01", 0, dbmm().put(at, text), report_code);
  };
  const auto dbms = [](int at, const char* text, const char* report_code = "10") {
    return one_block("01", 1, dbmm("DBMS").put(at, text), report_code);
  };
  // Version 02 rows leave the report code to one_block's default.
  const auto dbmm02 = [](int at, const char* text) { return one_block("02", 0, dbmm_v02().put(at, text)); };
  // A processing date before 20121201. DBMM still refuses kind 3 on it, while DBMS accepts it.
  constexpr const char* k2012 = "20120615120000";
  // Report code 20 records only DSKK102, and neither end rule runs. An unreadable begin skips the
  // comparison with the end. Version 02 does not read the kind and moves the ZRBG limit to 2015.
  // It also treats a zero end as lying before every begin, so DBMM044 appears even under the
  // default report code.
  const std::vector<Case> cases = {
      {"flag", dbmm01(4, "X"), kKvdeu, kDate, {"DBMM010"}},
      {"kind not a digit", dbmm01(5, "X"), kKvdeu, kDate, {"DBMM020"}},
      {"kind 3 from 20121201", dbmm01(5, "3"), kKvdeu, kDate, {}},
      {"kind 4", dbmm01(5, "4"), kKvdeu, kDate, {"DBMM021"}},
      {"kind 3 before 20121201", dbmm01(5, "3"), kKvdeu, k2012, {"DBMM021"}},
      {"ZRBG not digits", dbmm01(6, "2019010X"), kKvdeu, kDate, {"DBMM030"}},
      {"ZRBG invalid", dbmm01(6, "20190230"), kKvdeu, kDate, {"DBMM031"}},
      {"ZRBG before 2012", dbmm01(6, "20111231"), kKvdeu, kDate, {"DBMM032"}},
      {"ZREN not digits", dbmm01(14, "0000000X"), kKvdeu, kDate, {"DBMM040"}},
      {"ZREN invalid", dbmm01(14, "20191301"), kKvdeu, kDate, {"DBMM041"}},
      {"report code 10 with an end", dbmm01(14, "20191231"), kKvdeu, kDate, {"DBMM042"}},
      {"report code 30 without an end", dbmm01(14, "00000000", "30"), kKvdeu, kDate, {"DBMM043"}},
      {"report code 40 with an end", dbmm01(14, "20191231", "40"), kKvdeu, kDate, {}},
      {"report code 30, end before the begin", dbmm01(14, "20181231", "30"), kKvdeu, kDate, {"DBMM044"}},
      {"report code 30, end on the begin", dbmm01(14, "20190101", "30"), kKvdeu, kDate, {}},
      {"refused report code: neither rule", dbmm01(14, "20191231", "20"), kKvdeu, kDate, {"DSKK102"}},
      {"unknown begin", one_block("01", 0, dbmm().put(6, "20190230").put(14, "20181231"), "30"), kKvdeu, kDate, {"DBMM031"}},
      {"version 02: the kind is not read", dbmm02(5, "X"), kKvdeu, kDate, {}},
      {"version 02: ZRBG before 2015", dbmm02(6, "20141231"), kKvdeu, kDate, {"DBMM032"}},
      {"version 02: zeros are before every begin", dbmm02(14, "00000000"), kKvdeu, kDate, {"DBMM044"}},
      {"version 02: end before the begin", dbmm02(14, "20181231"), kKvdeu, kDate, {"DBMM044"}},
      {"version 02: end on the begin", dbmm02(14, "20190101"), kKvdeu, kDate, {}},
      {"version 02: unknown begin",
       one_block("02", 0, dbmm_v02().put(6, "2019010X").put(14, "00000000")),
       kKvdeu,
       kDate,
       {"DBMM030"}},
      {"DBMS flag", dbms(4, "X"), kKvdeu, kDate, {"DBMS010"}},
      {"DBMS kind not a digit", dbms(5, "X"), kKvdeu, kDate, {"DBMS020"}},
      {"DBMS kind 3 before 20121201", dbms(5, "3"), kKvdeu, k2012, {}},
      {"DBMS kind 4", dbms(5, "4"), kKvdeu, kDate, {"DBMS021"}},
      {"DBMS kind 0", dbms(5, "0"), kKvdeu, kDate, {"DBMS021"}},
      {"DBMS ZRBG not digits", dbms(6, "2019010X"), kKvdeu, kDate, {"DBMS030"}},
      {"DBMS ZRBG invalid", dbms(6, "20190230"), kKvdeu, kDate, {"DBMS031"}},
      {"DBMS ZRBG before 2012", dbms(6, "20111231"), kKvdeu, kDate, {"DBMS032"}},
      {"DBMS ZREN not digits", dbms(14, "0000000X"), kKvdeu, kDate, {"DBMS040"}},
      {"DBMS ZREN invalid", dbms(14, "20191301"), kKvdeu, kDate, {"DBMS041"}},
      {"DBMS report code 10 with an end", dbms(14, "20191231"), kKvdeu, kDate, {"DBMS042"}},
      {"DBMS report code 30 without an end", dbms(14, "00000000", "30"), kKvdeu, kDate, {"DBMS043"}},
      {"DBMS end before the begin", dbms(14, "20181231", "40"), kKvdeu, kDate, {"DBMS044"}},
  };
  // run_cases compares each row's recorded codes with its list.
  run_cases(cases);
  // Before the processing date 20120101: no ZRBG limit and no ZREN rules.
  const Rec early = one_block("01", 0, dbmm().put(6, "20111001").put(14, "20111031")).put(41, "20111201");
  // The ZRBG of 20111001 is before 2012 and the end of 20111031 comes under report code 10. Both
  // pass at this early date.
  EXPECT_EQ(check(early, "20111215120000").codes, Codes());
  EXPECT_EQ(check(with(early, 75, "30").put(80, "2011"), "20111215120000").codes, Codes());
}

// Fields: flag at 4, kind at 5, a first six-digit number at 6, a second at 12, a two-digit number
// at 18, ZRBG at 24 and ZREN at 32. The unchanged dbgz has kind 1 with a first number, so blanking
// that number records DBGZ031. Kind 1 needs the first number and kind 2 refuses it.
TEST(DuaDskk, Dbgz) {
  const auto dbgz_with = [](int at, const char* text, const char* report_code = "10") {
    return one_block("01", 2, dbgz().put(at, text), report_code);
  };
  // The kind, the first, the second and the two-digit number at once.
  const auto numbers = [](const char* kind, const char* first, const char* second, const char* number,
                          const char* flag = "N") {
    // numbers changes flag, kind and the three numbers together and keeps ZRBG and ZREN of dbgz.
    return one_block("01", 2, dbgz().put(4, flag).put(5, kind).put(6, first).put(12, second).put(18, number));
  };
  // Before 20121201, where kind 3 is refused and the two-digit number is not read.
  constexpr const char* k2012 = "20120615120000";
  // Before 20140601. Here a 2012 period must leave the number blank, a 2013 period must fill it,
  // and kind 2 may carry a second number.
  constexpr const char* k2013 = "20131215120000";
  // From 20140601 both a 2012 and a 2013 period pass with a number. A two-digit number above 30
  // records DBGZ052, while 30 passes. With an unreadable ZRBG the number is still checked for its
  // own format but not against the period.
  const std::vector<Case> cases = {
      {"flag", dbgz_with(4, "X"), kKvdeu, kDate, {"DBGZ010"}},
      {"kind not a digit counts as 0", dbgz_with(5, "X"), kKvdeu, kDate, {"DBGZ020"}},
      {"kind 5", dbgz_with(5, "5"), kKvdeu, kDate, {"DBGZ021"}},
      {"kind 3 before 20121201",
       one_block("01", 2, dbgz().put(5, "3").put(24, "20120101")),
       kKvdeu,
       k2012,
       {"DBGZ021"}},
      {"kind 3", numbers("3", "000100", "000000", "15"), kKvdeu, kDate, {}},
      {"first number not digits", dbgz_with(6, "00010X"), kKvdeu, kDate, {"DBGZ030"}},
      {"kind 1 without the first number", dbgz_with(6, "000000"), kKvdeu, kDate, {"DBGZ031"}},
      {"kind 2 with the first number", numbers("2", "000100", "000000", "00"), kKvdeu, kDate, {"DBGZ032"}},
      {"second number not digits", dbgz_with(12, "00000X"), kKvdeu, kDate, {"DBGZ040"}},
      {"kind 2 with the second number", numbers("2", "000000", "000100", "00"), kKvdeu, kDate, {"DBGZ041"}},
      {"kind 2 with the second number before 20140601", numbers("2", "000000", "000100", "00"), kKvdeu, k2013, {}},
      {"kind 4 with the two-digit number", numbers("4", "000000", "000000", "15"), kKvdeu, kDate, {"DBGZ053"}},
      {"flag J: kind 4 with both numbers", numbers("4", "000000", "000100", "15", "J"), kKvdeu, kDate, {}},
      // A blank two-digit number is refused without flag "J" and again for a
      // period from 2013 on.
      {"kind 1, blank number", numbers("1", "000100", "000000", "  "), kKvdeu, kDate, {"DBGZ050", "DBGZ050"}},
      {"flag J, blank number", numbers("1", "000100", "000000", "  ", "J"), kKvdeu, kDate, {"DBGZ050"}},
      {"number not digits", dbgz_with(18, "1X"), kKvdeu, kDate, {"DBGZ050"}},
      {"number above 30", dbgz_with(18, "31"), kKvdeu, kDate, {"DBGZ052"}},
      {"number 30", dbgz_with(18, "30"), kKvdeu, kDate, {}},
      {"ZRBG not digits", dbgz_with(24, "2019010X"), kKvdeu, kDate, {"DBGZ060"}},
      {"ZRBG invalid", dbgz_with(24, "20190230"), kKvdeu, kDate, {"DBGZ061"}},
      {"ZRBG before 2012", dbgz_with(24, "20111231"), kKvdeu, kDate, {"DBGZ062"}},
      {"unknown ZRBG: the number is not compared",
       one_block("01", 2, dbgz().put(18, "  ").put(24, "20190230")),
       kKvdeu,
       kDate,
       {"DBGZ050", "DBGZ061"}},
      {"a 2012 period with the number", dbgz_with(24, "20121231"), kKvdeu, kDate, {}},
      {"a 2012 period with the number before 20140601", dbgz_with(24, "20121231"), kKvdeu, k2013, {"DBGZ051"}},
      {"a 2013 period, blank number before 20140601", dbgz_with(18, "  "), kKvdeu, k2013, {"DBGZ050"}},
      {"a 2012 period, blank number before 20140601",
       one_block("01", 2, dbgz().put(18, "  ").put(24, "20121231")),
       kKvdeu,
       k2013,
       {}},
      {"the number is not read before 20121201",
       one_block("01", 2, dbgz().put(18, "XX").put(24, "20120101")),
       kKvdeu,
       k2012,
       {}},
      {"ZREN not digits", dbgz_with(32, "0000000X"), kKvdeu, kDate, {"DBGZ070"}},
      {"ZREN invalid", dbgz_with(32, "20191301"), kKvdeu, kDate, {"DBGZ072"}},
      {"report code 10 with an end", dbgz_with(32, "20191231"), kKvdeu, kDate, {"DBGZ073"}},
      {"report code 30 without an end", dbgz_with(32, "00000000", "30"), kKvdeu, kDate, {"DBGZ074"}},
      {"end before the begin", dbgz_with(32, "20181231", "40"), kKvdeu, kDate, {"DBGZ075"}},
  };
  // run_cases compares each row's recorded codes with its list.
  run_cases(cases);
}

// The layout from 20121201 has six seven-digit numbers from 5 to 46, ZRBG at 47, ZREN at 55, an
// area byte at 63 and a two-digit number at 64. Version 02 adds six flags from 66, one per number.
// The GD at 165 of the DSKK record decides how the flags of numbers four to six are judged.
TEST(DuaDskk, DbbgFromDecember2012) {
  const auto v01 = [](int at, const char* text, const char* report_code = "10") {
    return one_block("01", 3, dbbg().put(at, text), report_code);
  };
  // The GD is written at 165 of the whole record after one_block has built it.
  const auto v02 = [](int at, const char* text, const char* gd = "01") {
    return one_block("02", 3, dbbg_v02().put(at, text)).put(165, gd);
  };
  // v01b and v02b take a finished block for rows that change more than one field.
  const auto v01b = [](const Rec& block) { return one_block("01", 3, block); };
  const auto v02b = [](const Rec& block, const char* gd = "01") {
    return one_block("02", 3, block).put(165, gd);
  };
  // Version 01 reads the number at 64 only for periods from 20140601 and ignores it for an
  // unreadable begin. Version 02 always reads it and moves the ZRBG limit to 2015. It also refuses
  // a zero end, an end on the begin and a blank area.
  const std::vector<Case> cases = {
      {"flag", v01(4, "X"), kKvdeu, kDate, {"DBBG010"}},
      {"first number", v01(5, "000010X"), kKvdeu, kDate, {"DBBG050"}},
      {"sixth number", v01(40, "000060X"), kKvdeu, kDate, {"DBBG100"}},
      {"all numbers in order",
       v01(5, std::string(42, 'X').c_str()),
       kKvdeu,
       kDate,
       {"DBBG050", "DBBG060", "DBBG070", "DBBG080", "DBBG090", "DBBG100"}},
      {"ZRBG not digits", v01(47, "2019010X"), kKvdeu, kDate, {"DBBG110"}},
      {"ZRBG invalid", v01(47, "20190230"), kKvdeu, kDate, {"DBBG112"}},
      {"ZRBG before 2012", v01(47, "20111231"), kKvdeu, kDate, {"DBBG114"}},
      {"ZREN not digits", v01(55, "0000000X"), kKvdeu, kDate, {"DBBG120"}},
      {"ZREN invalid", v01(55, "20191301"), kKvdeu, kDate, {"DBBG122"}},
      {"report code 10 with an end", v01(55, "20191231"), kKvdeu, kDate, {"DBBG123"}},
      {"report code 30 without an end", v01(55, "00000000", "30"), kKvdeu, kDate, {"DBBG124"}},
      {"end before the begin", v01(55, "20181231", "30"), kKvdeu, kDate, {"DBBG125"}},
      {"end on the begin", v01(55, "20190101", "30"), kKvdeu, kDate, {}},
      {"area blank", v01(63, " "), kKvdeu, kDate, {}},
      {"area", v01(63, "X"), kKvdeu, kDate, {"DBBG130"}},
      {"number at 64 not digits", v01(64, "1X"), kKvdeu, kDate, {"DBBG140"}},
      {"number at 64 above 30", v01(64, "31"), kKvdeu, kDate, {"DBBG141"}},
      {"period from 20140531: the number is not read", v01b(dbbg().put(47, "20140531").put(64, "31")), kKvdeu, kDate, {}},
      {"period from 20140601", v01b(dbbg().put(47, "20140601").put(64, "31")), kKvdeu, kDate, {"DBBG141"}},
      {"unknown period: the number is not read", v01b(dbbg().put(47, "20190230").put(64, "XX")), kKvdeu, kDate, {"DBBG112"}},
      {"version 01 ends before the flags", v01(66, "XXXXXX"), kKvdeu, kDate, {}},
      {"version 02: ZRBG before 2015", v02(47, "20141231"), kKvdeu, kDate, {"DBBG114"}},
      {"version 02: zeros", v02(55, "00000000"), kKvdeu, kDate, {"DBBG125"}},
      {"version 02: end on the begin", v02(55, "20190101"), kKvdeu, kDate, {"DBBG125"}},
      {"version 02: zeros, unknown begin",
       v02b(dbbg_v02().put(47, "2019023X").put(55, "00000000")),
       kKvdeu,
       kDate,
       {"DBBG110"}},
      {"version 02: area blank", v02(63, " "), kKvdeu, kDate, {"DBBG130"}},
      {"version 02: number at 64 always read",
       v02b(dbbg_v02().put(47, "20190230").put(64, "XX")),
       kKvdeu,
       kDate,
       {"DBBG112", "DBBG140"}},
      // GD 2: the fourth to sixth numbers stay empty and their flags blank.
      {"GD 2", v02(66, "JJJJJJ", "02"), kKvdeu, kDate, {"DBBG081", "DBBG091", "DBBG101", "DBBG180", "DBBG190", "DBBG200"}},
      {"GD 2 without the last numbers", v02b(dbbg_v02("JJJ   ").put(26, std::string(21, '0')), "02"), kKvdeu, kDate, {}},
      {"GD 2, fourth number with KENNZKVE N",
       v02b(dbbg_v02("JJJN  ").put(26, "000010000000000000000"), "02"),
       kKvdeu,
       kDate,
       {"DBBG081", "DBBG180"}},
      {"GD 3: the last flags", v02(66, "JJJVX ", "03"), kKvdeu, kDate, {"DBBG181", "DBBG191", "DBBG201"}},
      {"GD 3: N and V with the last numbers", v02(66, "JJJNVN", "03"), kKvdeu, kDate, {"DBBG082", "DBBG092", "DBBG102"}},
      {"GD 1: no format for the last flags", v02(66, "JJJXXX"), kKvdeu, kDate, {}},
      {"GD not digits: no format for the last flags", v02(66, "JJJXXX", "0X"), kKvdeu, kDate, {"DSKK160"}},
      {"GD 4: no format for the last flags", v02(66, "JJJXXX", "04"), kKvdeu, kDate, {"DSKK162"}},
      {"first flag", v02(66, "X"), kKvdeu, kDate, {"DBBG150"}},
      {"first flag N with the number", v02(66, "N"), kKvdeu, kDate, {"DBBG051"}},
      {"first flag V", v02(66, "V"), kKvdeu, kDate, {"DBBG150"}},
      {"second flag", v02(67, "X"), kKvdeu, kDate, {"DBBG160"}},
      {"second flag V with the number", v02(67, "V"), kKvdeu, kDate, {"DBBG061"}},
      {"third flag N with the number", v02(68, "N"), kKvdeu, kDate, {"DBBG071"}},
      {"third flag", v02(68, " "), kKvdeu, kDate, {"DBBG170"}},
      {"flags N without numbers", v02b(dbbg_v02("NNNNNN").put(5, std::string(42, '0'))), kKvdeu, kDate, {}},
  };
  // Under GD 2 numbers four to six must be zero and their flags blank. Under GD 1 their flags are
  // not checked at all, and a non-numeric GD or GD 04 records only its DSKK code. An N or V flag
  // next to a nonzero number is refused, but N with zero numbers passes.
  run_cases(cases);
}

// The layout before 20121201 has a digit at 5, three six-digit numbers from 6, ZRBG at 24, ZREN at
// 32, nine more six-digit numbers from 40 and an area byte at 94 that may not be blank.
TEST(DuaDskk, DbbgBeforeDecember2012) {
  const auto old = [](int at, const char* text, const char* report_code = "10") {
    return one_block("01", 3, dbbg_old().put(at, text), report_code);
  };
  // Every row uses kOldDate except the last, which reads the same block on 20121201.
  const std::vector<Case> cases = {
      {"valid", old(0, "DBBG"), kKvdeu, kOldDate, {}},
      {"flag", old(4, "X"), kKvdeu, kOldDate, {"DBBG010"}},
      {"digit", old(5, "X"), kKvdeu, kOldDate, {"DBBG040"}},
      {"three numbers", old(6, "X     X     X"), kKvdeu, kOldDate, {"DBBG050", "DBBG060", "DBBG070"}},
      {"ZRBG not digits", old(24, "2012010X"), kKvdeu, kOldDate, {"DBBG080"}},
      {"ZRBG invalid", old(24, "20120230"), kKvdeu, kOldDate, {"DBBG081"}},
      {"ZRBG before 2012", old(24, "20111231"), kKvdeu, kOldDate, {"DBBG082"}},
      {"ZREN not digits", old(32, "0000000X"), kKvdeu, kOldDate, {"DBBG090"}},
      {"ZREN invalid", old(32, "20121301"), kKvdeu, kOldDate, {"DBBG092"}},
      {"report code 10 with an end", old(32, "20121231"), kKvdeu, kOldDate, {"DBBG093"}},
      {"report code 30 without an end", old(32, "00000000", "30"), kKvdeu, kOldDate, {"DBBG094"}},
      {"end before the begin",
       one_block("01", 3, dbbg_old().put(24, "20120201").put(32, "20120131"), "30"),
       kKvdeu,
       kOldDate,
       {"DBBG095"}},
      {"nine numbers",
       old(40, "X     X     X     X     X     X     X     X     X"),
       kKvdeu,
       kOldDate,
       {"DBBG100", "DBBG110", "DBBG120", "DBBG130", "DBBG140", "DBBG150", "DBBG160", "DBBG170", "DBBG180"}},
      {"area", old(94, " "), kKvdeu, kOldDate, {"DBBG190"}},
      // Read in the layout of 20121201: the begin falls on zeros, the area on a digit.
      {"the new layout from 20121201", old(0, "DBBG"), kKvdeu, "20121201120000", {"DBBG112", "DBBG130"}},
  };
  // run_cases compares each row's recorded codes with its list.
  run_cases(cases);
  // Before the processing date 20120101: no ZRBG limit and no ZREN rules.
  const Rec early =
      one_block("01", 3, dbbg_old().put(24, "20111001").put(32, "20111031")).put(41, "20111201");
  // Before 20120101, a ZRBG in 2011 and an end under report code 10 record nothing in the old
  // layout either.
  EXPECT_EQ(check(early, "20111215120000").codes, Codes());
}

// The caller tells a suffixed code from its plain one by its text: most
// suffixed codes and the DBMS and DBGZ codes are the code alone.
TEST(DuaDskk, CodesAsTheCallerSeesThem) {
  // Version 02 base record. Each change below records exactly one code, so the last text is that
  // code's entry.
  const Rec v02 = dskk_v02();
  // Returns the last recorded text, or an empty string when no code was recorded.
  const auto text = [](const CheckResult& r) { return r.texts.empty() ? std::string() : r.texts.back(); };
  // The refused version 03 keeps its full text on a record stamped 20141201 and processed
  // 20141231.
  EXPECT_EQ(text(check(with(v02, 39, "03").put(41, "20141201"), "20141231120000")),
            "DSKK042 VERSIONS-NR ungleich 01 oder 02, Abbruch");
  // From 20150101 the same refusal records the code alone.
  EXPECT_EQ(text(check(with(v02, 39, "03"), "20150101120000")), "DSKK042");
  // Without a date argument check uses its default processing date. Version 01 records GD 05 with
  // its text, and version 02 records GD 04 as the code alone.
  EXPECT_EQ(text(check(with(dskk_v01(), 165, "05"))), "DSKK162 GD ungleich 01 bis 04");
  EXPECT_EQ(text(check(with(v02, 165, "04"))), "DSKK162");
  // DBMM032 carries its text in version 01 but is the code alone in version 02.
  EXPECT_EQ(text(check(one_block("01", 0, dbmm().put(6, "20111231")))), "DBMM032 ZRBG vor 01.01.2012");
  EXPECT_EQ(text(check(one_block("02", 0, dbmm_v02().put(6, "20141231")))), "DBMM032");
  // DBBG050 carries its text in the old layout and is the code alone in the layout from 20121201.
  EXPECT_EQ(text(check(one_block("01", 3, dbbg_old().put(6, "X")), kOldDate)),
            "DBBG050 Wert (Stellen 7-12) nicht numerisch");
  EXPECT_EQ(text(check(one_block("01", 3, dbbg().put(5, "X")))), "DBBG050");
  // In the old layout DBBG081 means an invalid ZRBG, while from 20121201 the same code is the GD 2
  // refusal of the next lines.
  EXPECT_EQ(text(check(one_block("01", 3, dbbg_old().put(24, "20120230")), kOldDate)),
            "DBBG081 ZRBG ungueltig");

  // A code alone fills its entry with blanks.
  const CheckResult gd2 =
      check(one_block("02", 3, dbbg_v02("JJJ   ").put(26, "000010000000000000000")).put(165, "02"));
  // The fourth number is nonzero under GD 2 and its flag is blank, so only DBBG081 is recorded.
  EXPECT_EQ(gd2.codes, Codes({"DBBG081"}));
  // The 76-byte entry is DBFE, the seven-character code and blanks: 4 + 7 + 65 = 76.
  EXPECT_EQ(gd2.buffer.substr(0, 76), "DBFEDBBG081" + std::string(65, ' '));
  // In version 01 the DBMS and DBGZ codes are already the code alone.
  EXPECT_EQ(text(check(one_block("01", 1, dbmm("DBMS").put(5, "4")))), "DBMS021");
  EXPECT_EQ(text(check(one_block("01", 2, dbgz().put(18, "31")))), "DBGZ052");
}

// The fixed part yields five codes from the changes at 0, 4, 60, 61 and 112. The DBBG block starts
// at 190 + 22 = 212, and its six numbers from 217 are all X. Its first four numbers supply codes
// six to nine. Neither the fifth or sixth number nor the bytes at 190 + 22 + 95 are reported.
TEST(DuaDskk, NinthErrorEndsTheCheck) {
  // Five errors in the fixed part, the ninth inside DBBG.
  const Rec rec = with(dskk_v02(), 0, "DSKX")
                      .put(4, "DEUEW")
                      .put(60, "X")
                      .put(61, "X")
                      .put(112, "X")
                      .put(190 + 22 + 5, std::string(42, 'X'))
                      .put(190 + 22 + 95, "DBNX");
  const CheckResult r = check(rec);
  // The count stops at nine, the ninth being DBBG080 of the fourth number.
  EXPECT_EQ(r.count, 9);
  EXPECT_EQ(r.codes, Codes({"DSKKv01", "DSKKv05", "DSKK050", "DSKK060", "DSKK130", "DBBG050", "DBBG060",
                            "DBBG070", "DBBG080"}));
  // The walk stops inside DBBG: its length is not added.
  EXPECT_EQ(r.length, 190 + 22);
}

// The walk finds each block by its identifier; a block check handed another
// block records its identifier error and reads nothing more.
TEST(DuaDskk, BlockCheckRefusesAnotherBlock) {
  // 95 bytes of X headed by DBXX, an identifier that belongs to none of the four blocks.
  const Rec other = Rec(95, 'X').put(0, "DBXX");
  const struct {
    const char* what;
    // Captureless lambdas convert to this function pointer, so each row holds its block check as
    // plain data.
    int (*check)(CheckState&, const char*, int);
    const char* code;
  } cases[] = {
      {"DBMM",
       [](CheckState& st, const char* b, int r) {
         // DBMM takes a version besides the date and report code, DBBG takes a version and a GD,
         // and DBMS and DBGZ take neither.
         return dua::check_dua_dbmm(st, b, r, {.date = 20190615, .version = 1, .report_code = 10});
       },
       "DBMM001"},
      {"DBMS",
       [](CheckState& st, const char* b, int r) {
         return dua::check_dua_dbms(st, b, r, {.date = 20190615, .report_code = 10});
       },
       "DBMS001"},
      {"DBGZ",
       [](CheckState& st, const char* b, int r) {
         return dua::check_dua_dbgz(st, b, r, {.date = 20190615, .report_code = 10});
       },
       "DBGZ001"},
      {"DBBG",
       [](CheckState& st, const char* b, int r) {
         return dua::check_dua_dbbg(st, b, r, {.date = 20190615, .version = 2, .report_code = 10, .gd = 2});
       },
       "DBBG001"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // run_block_with runs the single block check against dua::kMessages and gathers its codes like
    // a full check.
    const CheckResult r =
        run_block_with([&](CheckState& st) { return c.check(st, other.data(), other.size()); }, dua::kMessages);
    // Only the identifier error is recorded; none of the X bytes behind it is read.
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(r.codes, Codes({c.code}));
  }
}

}  // namespace
}  // namespace tvr::testkit::dua_dskk

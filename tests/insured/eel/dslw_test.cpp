// The DSLW front through its export: the head that every version shares, the
// choice of the version by its window of processing dates, the length of each
// version, the common part (bytes 41-97) with its version-09 codes, and the
// DBFE blocks and tail behind the fixed part.
#include <gtest/gtest.h>

#include <string>

#include "insured/eel/dslw_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// The header of the employer's file the records come with.
const std::string kSummary = Rec(105).put(4, "AGEEL").put(9, "12345671").put(24, "66667777")
                                 .put(39, "20190601").put(47, "000001").at(4, 49);

struct CheckWith {
  int kind = 1;
  const char* timestamp = kEelDate;
  int flags = 0;
  const char* summary = kSummary.c_str();
};

CheckResult check(const Rec& rec, const CheckWith& run = {}) {
  Options o;
  o.sender_kind = run.kind;
  o.timestamp = run.timestamp;
  o.flags = run.flags;
  o.summary = run.summary;
  return run_check(tvr_dtval_eel_dslw, rec, o);
}

// A record's codes, its length written back checked on the way.
Codes codes(const Rec& rec, int length, const CheckWith& run = {}) {
  const CheckResult r = check(rec, run);
  EXPECT_EQ(r.length, length);
  return r.codes;
}

// A valid record of the version, created at 08:00 on the date of the
// timestamp: a complete report of ABGABEGRUND 11 with its blocks; the head
// alone for any other number.
Rec record_of(const char* version, int length, const char* timestamp) {
  const std::string created = std::string(timestamp, 8) + "080000000000";
  const std::string v = version;
  if (v == "05") return dslw_v05(11).put(41, created);
  if (v == "06") return dslw_v06(11).put(41, created);
  if (v == "07") return dslw_v07_gd11(created.c_str());
  if (v == "08") return dslw_v08_gd11(8, created.c_str());
  if (v == "09") return dslw_v08_gd11(9, created.c_str());
  return dslw_head(version, length, created.c_str());
}

// The valid record of each version, created on its processing date.
struct Version {
  const char* number;
  int length;  // the fixed part
  const char* timestamp;
};
constexpr Version kVersions[] = {
    {"05", 261, "20110630120000"},
    {"06", 292, "20110701120000"},
    {"07", 205, "20150101120000"},
    {"08", 219, "20160101120000"},
    {"09", 219, "20180101120000"},
};
Rec valid(const Version& v) { return record_of(v.number, v.length, v.timestamp); }

TEST(EelDslw, ValidRecordOfEveryVersion) {
  for (const Version& v : kVersions) {
    const Rec rec = valid(v);
    const CheckResult r = check(rec, {.timestamp = v.timestamp});
    EXPECT_EQ(r.count, 0) << v.number << " " << (r.codes.empty() ? "" : r.codes[0]);
    EXPECT_TRUE(r.buffer_untouched) << v.number;
    EXPECT_EQ(r.length, rec.size()) << v.number;
  }
  const CheckResult r = check(dslw_v09());
  EXPECT_EQ(r.count, 0) << (r.codes.empty() ? "" : r.codes[0]);
  EXPECT_EQ(r.length, dslw_v09().size());
}

// Each version in its window of processing dates, on both sides of each edge;
// 08 and 09 overlap from 20180101 to 20180331.
TEST(EelDslw, VersionWindows) {
  const struct {
    const char* version;
    int length;
    const char* timestamp;
    Codes codes;
  } cases[] = {
      {"05", 261, "20110630120000", {}},
      {"05", 261, "20110701120000", {"DSLW041"}},
      {"06", 292, "20110630120000", {"DSLW041"}},
      {"06", 292, "20110701120000", {}},
      {"06", 292, "20141231120000", {}},
      {"06", 292, "20150101120000", {"DSLW041"}},
      {"07", 205, "20141231120000", {"DSLW041"}},
      {"07", 205, "20150101120000", {}},
      {"07", 205, "20151231120000", {}},
      {"07", 205, "20160101120000", {"DSLW041"}},
      {"08", 219, "20151231120000", {"DSLW041"}},
      {"08", 219, "20160101120000", {}},
      {"08", 219, "20180101120000", {}},
      {"08", 219, "20180331120000", {}},
      {"08", 219, "20180401120000", {"DSLW041"}},
      {"09", 219, "20171231120000", {"DSLW041"}},
      {"09", 219, "20180101120000", {}},
      {"09", 219, "20180331120000", {}},
      {"09", 219, "20190615120000", {}},
      {"04", 219, "20190615120000", {"DSLW041"}},
      {"10", 219, "20190615120000", {"DSLW041"}},
      // Not two digits: the code of the processing date.
      {"0X", 219, "20171231120000", {"DSLW040"}},
      {"0X", 219, "20180101120000", {"DSLW041"}},
      {"9 ", 219, "20180101120000", {"DSLW041"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.version) + " on " + c.timestamp);
    const Rec rec = record_of(c.version, c.length, c.timestamp);
    // A refused version ends the check before any length is written.
    EXPECT_EQ(codes(rec, rec.size(), {.timestamp = c.timestamp}), c.codes);
  }
}

// Below 41 bytes no VERSIONS-NR: the length of the processing date's version.
TEST(EelDslw, TooShortForTheHead) {
  const struct {
    int given;
    const char* timestamp;
    int written;
  } cases[] = {
      {30, "20170101120000", 219}, {40, "20170101120000", 219}, {0, "20170101120000", 219},
      {-1, "20170101120000", 219}, {40, "20110630120000", 261}, {40, "20110701120000", 292},
      {40, "20150101120000", 205}, {40, "20160101120000", 219}, {40, "20180101120000", 219},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.given) + " bytes on " + c.timestamp);
    Options o;
    o.sender_kind = 1;
    o.timestamp = c.timestamp;
    o.length = c.given;
    const CheckResult r = run_check(tvr_dtval_eel_dslw, dslw_v09().resize(c.given < 0 ? 0 : c.given), o);
    EXPECT_EQ(r.codes, Codes({"DSLW910"}));
    EXPECT_EQ(r.length, c.written);
  }
  // 41 bytes hold the head; the version then asks for its length.
  EXPECT_EQ(codes(dslw_v09().resize(41), 219), Codes({"DSLW910"}));
}

TEST(EelDslw, HeadInOrder) {
  const std::vector<Case> cases = {
      {"KENNUNG ends the check", dslw_v09().put(0, "DSLX").put(4, "XXXXX"), 1, kEelDate, {"DSLWv01"}},
      {"SenderKind 0 goes on", dslw_v09().put(4, "XXXXX"), 0, kEelDate, {"DSLW010", "DSLWv05"}},
      {"a DEUEV SenderKind", dslw_v09(), 3, kEelDate, {"DSLW010"}},
      {"SenderKind 24", dslw_v09(), 24, kEelDate, {}},
      {"SenderKind 31", dslw_v09(), 31, kEelDate, {}},
      {"VERFAHREN", dslw_v09().put(4, "DEUEV"), 1, kEelDate, {"DSLWv05"}},
      {"sender unreadable", dslw_v09().put(9, "1234567X"), 2, kEelDate, {"DSLW020"}},
      {"sender check digit", dslw_v09().put(9, "12345678"), 2, kEelDate, {"DSLW020"}},
      {"sender with prefix 101", dslw_v09().put(9, "10100002"), 2, kEelDate, {"DSLW020"}},
      {"sender's blanks", dslw_v09().put(23, "X"), 2, kEelDate, {"DSLW020"}},
      // An employer's record names the header's sender; no other's is compared.
      {"employer's sender against the header", dslw_v09().put(9, "29999991"), 1, kEelDate, {"DSLWv15"}},
      {"insurance body's sender", dslw_v09().put(9, "29999991"), 2, kEelDate, {}},
      // The number rules, the comparison, then the blanks behind the number.
      {"sender in order", dslw_v09().put(9, "1234567X").put(17, "X"), 1, kEelDate,
       {"DSLW020", "DSLWv15", "DSLW020"}},
      {"receiver unreadable", dslw_v09().put(24, "6666777X"), 1, kEelDate, {"DSLW030"}},
      {"receiver check digit", dslw_v09().put(24, "66667778"), 1, kEelDate, {"DSLW030"}},
      {"receiver with prefix 101", dslw_v09().put(24, "10100002"), 1, kEelDate, {"DSLW030"}},
      {"receiver's blanks", dslw_v09().put(32, "X"), 1, kEelDate, {"DSLW030"}},
      {"receiver and its blanks", dslw_v09().put(24, "6666777X").put(32, "X"), 1, kEelDate,
       {"DSLW030", "DSLW030"}},
  };
  expect_codes(cases, [](const Case& c) {
    return codes(c.fixed, c.fixed.size(), {.kind = c.kind, .timestamp = c.date.c_str()});
  });
}

// A numbers count from 20180101; a refused one has its own codes from 20180701.
TEST(EelDslw, ANumbersInTheHead) {
  const std::vector<Case> cases = {
      {"sender's A number before 2018", dslw_v08_gd21(8).put(9, "A1234564"), 2, "20171231120000", {"DSLW020"}},
      {"sender's A number", dslw_v08_gd21(9).put(9, "A1234564"), 2, "20180101120000", {}},
      {"employer's refused A number", dslw_v08_gd21(9).put(9, "A1234567"), 1, "20180101120000",
       {"DSLWv12", "DSLWv15"}},
      {"other sender's refused A number", dslw_v08_gd21(9).put(9, "A1234567"), 2, "20180630120000",
       {"DSLW020"}},
      {"other sender's refused A number from July", dslw_v08_gd21(9).put(9, "A1234567"), 2, "20180701120000",
       {"DSLW024"}},
      {"receiver's A number", dslw_v08_gd21(9).put(24, "A1234564"), 1, "20180101120000", {}},
      {"receiver's refused A number", dslw_v08_gd21(9).put(24, "A1234567"), 1, "20180630120000", {"DSLW030"}},
      {"receiver's refused A number from July", dslw_v08_gd21(9).put(24, "A1234567"), 1, "20180701120000",
       {"DSLW034"}},
  };
  expect_codes(cases, [](const Case& c) {
    Rec rec = c.fixed;
    rec.put(41, c.date.substr(0, 8));
    return codes(rec, rec.size(), {.kind = c.kind, .timestamp = c.date.c_str()});
  });
}

// The common part, one field at a time, in version 08 and in version 09
// (where some codes differ); the codes of each row in field order.
TEST(EelDslw, CommonPartInOrder) {
  const struct {
    const char* what;
    int at;
    const char* value;
    int kind;
    Codes v08;
    Codes v09;
  } cases[] = {
      {"creation not numeric", 41, "2018030108000000000X", 1, {"DSLW050"}, {"DSLW051"}},
      {"creation no date", 41, "20180231080000000000", 1, {"DSLW051"}, {"DSLW051"}},
      {"creation in the future", 41, "20180302080000000000", 1, {"DSLW052"}, {"DSLW052"}},
      {"creation later the same day", 41, "20180301120001000000", 1, {"DSLW052"}, {"DSLW052"}},
      {"creation the same second", 41, "20180301120000999999", 1, {}, {}},
      {"creation time", 41, "20180301080060000000", 1, {"DSLW053"}, {"DSLW053"}},
      {"creation no date nor time", 41, "20180231250000000000", 1, {"DSLW051", "DSLW053"}, {"DSLW051", "DSLW053"}},
      {"FEHLER-KENNZ not a digit", 61, "X", 2, {"DSLW060"}, {"DSLW061"}},
      {"employer's FEHLER-KENNZ", 61, "1", 1, {"DSLWv35"}, {"DSLW063"}},
      {"employer's FEHLER-KENNZ not a digit", 61, "X", 1, {"DSLW060"}, {"DSLW061"}},
      {"FEHLER-KENNZ 2", 61, "2", 2, {"DSLW061"}, {"DSLW061"}},
      {"FEHLER-KENNZ 1 without blocks", 61, "10", 2, {"DSLWv50"}, {"DSLW072"}},
      {"FEHLER-ANZAHL not a digit", 62, "X", 2, {"DSLW070"}, {"DSLW070"}},
      {"FEHLER-ANZAHL with FEHLER-KENNZ 0", 62, "1", 2, {"DSLW071"}, {"DSLW071"}},
      // The employer's FEHLER-KENNZ counts as 0 whatever it holds.
      {"employer's FEHLER-KENNZ 1 with one block", 61, "11", 1, {"DSLWv35", "DSLW071"}, {"DSLW063", "DSLW071"}},
      {"VSNR blank", 63, "            ", 1, {}, {}},
      {"VSNR form", 63, "1507064XC103", 1, {"DSLW081"}, {"DSLW081"}},
      {"VSNR area", 63, "00010180A000", 1, {"DSLW082"}, {"DSLW082"}},
      {"VSNR date part", 63, "12960180A005", 1, {"DSLW083"}, {"DSLW083"}},
      {"VSNR check digit", 63, "15070649C104", 1, {"DSLW084"}, {"DSLW084"}},
      // Area 40 by SenderKind: refused for WLTKV (5), accepted for the employer.
      {"VSNR area 40 of an employer", 63, "40010180A002", 1, {}, {}},
      {"VSNR area 40 of WLTKV", 63, "40010180A002", 5, {"DSLW082"}, {"DSLW082"}},
      {"GEBURTSDAT not numeric", 75, "1949071X", 1, {"DSLW090"}, {"DSLW092"}},
      {"GEBURTSDAT no date", 75, "19490732", 1, {"DSLW092"}, {"DSLW092"}},
      {"GEBURTSDAT day 00", 75, "19490700", 1, {}, {}},
      // Day 00 takes month 00 to 12 from 1850 on; a day needs its month.
      {"GEBURTSDAT month and day 00", 75, "19490000", 1, {}, {}},
      {"GEBURTSDAT month 13, day 00", 75, "19491300", 1, {"DSLW092"}, {"DSLW092"}},
      {"GEBURTSDAT month 00 with a day", 75, "19490015", 1, {"DSLW092"}, {"DSLW092"}},
      {"GEBURTSDAT day 00 before 1850", 75, "18490700", 1, {"DSLW092"}, {"DSLW092"}},
      {"GEBURTSDAT 29 February of a leap year", 75, "19480229", 1, {}, {}},
      {"GEBURTSDAT 29 February of another year", 75, "19490229", 1, {"DSLW092"}, {"DSLW092"}},
      {"GEBURTSDAT 150 years back", 75, "18680301", 1, {}, {}},
      {"GEBURTSDAT older", 75, "18680228", 1, {"DSLW093"}, {"DSLW093"}},
      {"GEBURTSDAT in the future", 75, "20180302", 1, {"DSLW094"}, {"DSLW094"}},
      {"BBNR-VU check digit", 83, "12345678", 1, {"DSLW100"}, {"DSLW100"}},
      {"BBNR-VU not digits", 83, "1234567X", 1, {"DSLW100"}, {"DSLW100"}},
      {"BBNR-VU with prefix 101", 83, "10100002", 1, {"DSLW100"}, {"DSLW100"}},
      {"BBNR-VU's blanks", 91, "X", 1, {"DSLW100"}, {"DSLW100"}},
      {"BBNR-VU and its blanks", 83, "ABCDEFGHX", 1, {"DSLW100", "DSLW100"}, {"DSLW100", "DSLW100"}},
  };
  // Both versions on a processing date that accepts both.
  constexpr const char* kOverlap = "20180301120000";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const char* version : {"08", "09"}) {
      const int number = std::string(version) == "08" ? 8 : 9;
      Rec rec = dslw_v08_gd21(number, "20180301080000000000").put(c.at, c.value);
      const Codes expected = number == 8 ? c.v08 : c.v09;
      const Codes got = codes(rec, rec.size(), {.kind = c.kind, .timestamp = kOverlap});
      EXPECT_EQ(got, expected) << "version " << version;
    }
  }
}

// Every version reads the common part alike, with the codes of 05 to 08.
TEST(EelDslw, CommonPartInTheOlderVersions) {
  for (const Version& v : kVersions) {
    SCOPED_TRACE(v.number);
    const Rec rec = valid(v).put(41, "2011060108000000000X").put(62, "X").put(75, "19490732").put(91, "X");
    const Codes expected = std::string(v.number) == "09" ? Codes({"DSLW051", "DSLW070", "DSLW092", "DSLW100"})
                                                         : Codes({"DSLW050", "DSLW070", "DSLW092", "DSLW100"});
    EXPECT_EQ(codes(rec, rec.size(), {.timestamp = v.timestamp}), expected);
  }
}

// The length of each version's fixed part: the shorter forms of 05 and 06
// with RecordFlags 1 (read with blanks: the last flag's error, and the
// blocks announced end the check), no shorter form from 07 on; a longer
// record's tail (behind its blocks) is DBFE blocks or, with RecordFlags 2,
// blanks.
TEST(EelDslw, VersionLengths) {
  const struct {
    const char* what;
    int version;  // index into kVersions
    int given;    // the bytes given; 0 and less: this many bytes beyond the valid record
    int flags;
    Codes codes;
  } cases[] = {
      {"05 shortened", 0, 260, TVR_FLAG_SHORT, {"DSLW350", "DSLW910"}},
      {"05 too short", 0, 243, TVR_FLAG_SHORT, {"DSLW910"}},
      {"05 shortened without the flag", 0, 260, 0, {"DSLW910"}},
      {"06 shortened", 1, 291, TVR_FLAG_SHORT, {"DSLW370", "DSLW910"}},
      {"06 too short", 1, 273, TVR_FLAG_SHORT, {"DSLW910"}},
      {"07 no shorter form", 2, 204, TVR_FLAG_SHORT, {"DSLW910"}},
      {"08 no shorter form", 3, 218, TVR_FLAG_SHORT, {"DSLW910"}},
      {"09 no shorter form", 4, 100, TVR_FLAG_SHORT, {"DSLW910"}},
      {"09 longer", 4, -1, 0, {"DSLW910"}},
      {"09 longer with blanks", 4, -81, TVR_FLAG_LONG, {}},
      {"05 longer with blanks", 0, -39, TVR_FLAG_LONG, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Version& v = kVersions[c.version];
    const Rec whole = valid(v);
    const Rec rec = Rec(whole).resize(c.given > 0 ? c.given : whole.size() - c.given);
    // A shorter record writes its fixed length back; a longer one its blocks as well.
    const int written = c.given > 0 && c.given < whole.size() ? v.length : whole.size();
    EXPECT_EQ(codes(rec, written, {.timestamp = v.timestamp, .flags = c.flags}), c.codes);
  }
  // A surplus that is not blank fails even with RecordFlags 2.
  const int full = dslw_v09().size();
  EXPECT_EQ(codes(dslw_v09().put(full + 31, "X"), full, {.flags = TVR_FLAG_LONG}), Codes({"DSLW910"}));
  // A negative length: the version's length error, its full length written back.
  Options o;
  o.sender_kind = 1;
  o.timestamp = kEelDate;
  o.length = -219;
  const CheckResult r = run_check(tvr_dtval_eel_dslw, dslw_v09(), o);
  EXPECT_EQ(r.codes, Codes({"DSLW910"}));
  EXPECT_EQ(r.length, 219);
}

// DBFE blocks behind the fixed part: announced by FEHLER-KENNZ 1 and
// FEHLER-ANZAHL, each adding 76 to the length; no RecordFlags needed.
TEST(EelDslw, DbfeBlocksAndTail) {
  const Rec dbfe = Rec(76).put(0, "DBFEDSLW100 BBNR-VU ungueltig");
  const int full = dslw_v09().size();
  const Rec returned = dslw_v09().put(61, "12").append(dbfe).append(dbfe);
  const CheckWith insurance_body{.kind = 2};
  EXPECT_EQ(codes(returned, full + 152, insurance_body), Codes());
  EXPECT_EQ(codes(dslw_v09().put(61, "11").append(dbfe), full + 76, insurance_body), Codes());
  // A block missing, one not a DBFE, one too many.
  EXPECT_EQ(codes(dslw_v09().put(61, "12").append(dbfe), full + 76, insurance_body), Codes({"DSLW910"}));
  EXPECT_EQ(codes(dslw_v09().put(61, "11").append(Rec(76).put(0, "DBXX")), full, insurance_body),
            Codes({"DSLW910"}));
  EXPECT_EQ(codes(Rec(returned).append(dbfe), full + 152, insurance_body), Codes({"DSLW910"}));
  // A DBFE block one byte short: its own length error, its 76 bytes counted.
  EXPECT_EQ(codes(dslw_v09().put(61, "11").append(dbfe).resize(full + 75), full + 76, insurance_body),
            Codes({"DBFE910"}));
  // A DBFE block without FEHLER-KENNZ 1 ends the check.
  EXPECT_EQ(codes(dslw_v09().append(dbfe), full, insurance_body), Codes({"DSLW910"}));
  // An employer's FEHLER-KENNZ 1 counts as 0: its block ends the check, in
  // version 08 and 09 each with its own code for the flag.
  EXPECT_EQ(codes(dslw_v09().put(61, "10").append(dbfe), full), Codes({"DSLW063", "DSLW910"}));
  const Rec v08 = dslw_v08_gd21(8, "20170101080000000000").put(61, "10");
  EXPECT_EQ(codes(Rec(v08).append(dbfe), v08.size(), {.timestamp = "20170615120000"}),
            Codes({"DSLWv35", "DSLW910"}));
  // Blanks behind the DBFE blocks need RecordFlags 2.
  EXPECT_EQ(codes(Rec(returned).append("    "), full + 152, insurance_body), Codes({"DSLW910"}));
  EXPECT_EQ(codes(Rec(returned).append("    "), full + 152, {.kind = 2, .flags = TVR_FLAG_LONG}), Codes());
}

TEST(EelDslw, NineErrorsEndTheCheck) {
  const CheckResult r = check(dslw_v09_nine_errors(), {.summary = nullptr});
  EXPECT_EQ(r.count, 9);
  EXPECT_EQ(r.codes, Codes({"DSLWv05", "DSLW020", "DSLW030", "DSLW051", "DSLW063", "DSLW071", "DSLW084", "DSLW094",
                            "DSLW100"}));
  EXPECT_EQ(r.length, 219);
}

}  // namespace
}  // namespace tvr::testkit

// The DSME rules of the record's frame: the base records of each version,
// the SenderKinds that may send the report, VERFAHREN, the sender and receiver
// numbers, the version windows, the length, the creation date and the error
// flags.
//
// Each case is checked on the processing dates around each switch and for the
// SenderKinds the rule names; the records are those of dsme_rule_cases.h.
#include <gtest/gtest.h>

#include <string>

#include "insured/dua/dsme_rule_cases.h"
#include "tvrdtval.h"

namespace tvr::testkit::dsme_rules {
namespace {

// ---- the base records ---------------------------------------------------------------------

TEST(DsmeRules, BaseRecordsPass) {
  for (const char* date :
       {"20100615", "20110601", "20111201", "20150615", "20160615", "20171231", "20190615"}) {
    SCOPED_TRACE(date);
    EXPECT_EQ(codes_of(employer(date), 3, date), Codes());
    EXPECT_EQ(codes_of(employer(date), 4, date), Codes());
    EXPECT_EQ(codes_of(with_vsnr(date), 4, date), Codes());
    EXPECT_EQ(codes_of(with_vsnr(date).put(24, "66667777"), 7, date), Codes());
  }
  EXPECT_EQ(codes_of(dasbv(), 55), Codes());
}

// ---- SenderKind, VERFAHREN, sender and receiver ------------------------------------------------

TEST(DsmeRules, SenderKindsThatMaySendTheReport) {
  for (int kind : {3, 4, 10, 20, 22, 24, 25, 36, 40, 46, 55, 59}) {
    SCOPED_TRACE(kind);
    EXPECT_FALSE(has(codes_of(employer(), kind), "DSME004"));
  }
  for (int kind : {0, 1, 2, 21, 23, 26, 35, 47, 54, 56, 73}) {
    SCOPED_TRACE(kind);
    const Codes codes = codes_of(employer(), kind);
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes[0], "DSME004");
  }
}

TEST(DsmeRules, Verfahren) {
  const Rec kvnr = with_vsnr().put(4, "KVNR ");
  const Rec rvsnr = with_vsnr().put(4, "RVSNR");
  expect_codes({
      {"KVNR from a health insurer's pension desk", kvnr, 5, "20190615", {"DSME236"}},
      {"KVNR from SenderKind 6", kvnr, 6, "20190615", {"DSME032", "DSME236"}},
      {"KVNR from SenderKind 7", kvnr, 7, "20190615", {"DSME032", "DSME236"}},
      {"KVNR from SenderKind 38", kvnr, 38, "20190615", {"DSME236"}},
      {"KVNR from SenderKind 4", kvnr, 4, "20190615", {"DSME010", "DSME236"}},
      {"KVNR from SenderKind 39", kvnr, 39, "20190615", {"DSME010", "DSME032", "DSME236"}},
      {"RVSNR from SenderKind 7", rvsnr, 7, "20190615", {"DSMEv06", "DSME032"}},
      {"RVSNR from SenderKind 9",
       rvsnr,
       9,
       "20190615",
       {"DSMEv06", "DSME032", "DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME344"}},
      {"RVSNR from SenderKind 14",
       rvsnr,
       14,
       "20190615",
       {"DSMEv06", "DSME022", "DSME032", "DSME155", "DSME168", "DSME236"}},
      {"RVSNR from SenderKind 8",
       rvsnr,
       8,
       "20190615",
       {"DSME022", "DSME032", "DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME344"}},
      {"RVSNR from SenderKind 15", rvsnr, 15, "20190615", {"DSME032", "DSME237"}},
      {"blank", with_vsnr().put(4, "     "), 4, "20190615", {"DSMEv05"}},
  });
  // A request for an insurance number ("KVNR ") needs GD 99.
  EXPECT_EQ(codes_of(kvnr, 5), Codes({"DSME236"}));
  EXPECT_EQ(codes_of(Rec(kvnr).put(165, "99").put(170, "NNNNNNNNJN"), 5), Codes());
  EXPECT_EQ(codes_of(employer().put(4, "RVSNR"), 3), Codes());
}

TEST(DsmeRules, SenderANumbers) {
  // Before 20180101 an A number is no establishment number at all.
  EXPECT_EQ(codes_of(employer("20171231").put(9, kANumber), 3, "20171231"), Codes({"DSME020"}));
  EXPECT_EQ(codes_of(employer_v03("20180101").put(9, kANumber), 3, "20180101"), Codes());
  EXPECT_EQ(codes_of(employer_v03("20180101").put(9, kANumberBad), 3, "20180101"), Codes({"DSME024"}));
  EXPECT_EQ(codes_of(employer_v03("20180101").put(9, kANumberBad), 4, "20180101"), Codes({"DSME024"}));

  // An employer's A number must be the one of its file header (when given).
  const Rec a_sender = employer().put(9, kANumber).put(259, kANumber);
  const std::string same = summary("AGDEU", kANumber, "47110002");
  const std::string other = summary("AGDEU", "12345671", "47110002");
  EXPECT_EQ(run(complete(a_sender), 3, "20190615", same.c_str()).codes, Codes());
  // DBME compares the numbers once more.
  EXPECT_EQ(run(complete(a_sender), 3, "20190615", other.c_str()).codes, Codes({"DSMEv18", "DSMEv15"}));
  EXPECT_EQ(run(complete(a_sender), 3).codes, Codes());
  EXPECT_EQ(run(complete(a_sender), 4, "20190615", other.c_str()).codes, Codes());
  EXPECT_EQ(run(complete(Rec(a_sender).put(24, "66667777")), 15, "20190615", other.c_str()).codes,
            Codes({"DSMEv18", "DSME080", "DSME237", "DSME234"}));
  // The header's number is compared only for an A number.
  EXPECT_EQ(run(complete(employer()), 3, "20190615", same.c_str()).codes, Codes());
  // A wrong A number: its own code, and the comparison still made.
  EXPECT_EQ(
      run(complete(employer().put(9, kANumberBad).put(259, kANumberBad)), 3, "20190615", other.c_str()).codes,
      Codes({"DSME024", "DSMEv18", "DSME648", "DSMEv15"}));
}

TEST(DsmeRules, SenderNumberOfAnInsuranceBody) {
  expect_codes({
      {"employment agency",
       with_vsnr().put(9, "76641777"),
       8,
       "20190615",
       {"DSME032", "DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME344"}},
      {"employment agency, other number",
       with_vsnr(),
       8,
       "20190615",
       {"DSME022", "DSME032", "DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME344"}},
      {"SenderKind 10", with_vsnr().put(9, "32349289"), 10, "20190615", {"DSME032", "DSME146"}},
      {"SenderKind 10, other number", with_vsnr(), 10, "20190615", {"DSME022", "DSME032", "DSME146"}},
      {"SenderKind 11", with_vsnr().put(9, "38065304"), 11, "20190615", {"DSME032", "DSME148"}},
      {"SenderKind 11, other number", with_vsnr(), 11, "20190615", {"DSME022", "DSME032", "DSME148"}},
      {"SenderKind 12, a 996 number",
       with_vsnr().put(9, kBbnr996),
       12,
       "20190615",
       {"DSME150", "DSME172", "DSME240"}},
      {"SenderKind 12, other number",
       with_vsnr(),
       12,
       "20190615",
       {"DSME022", "DSME150", "DSME172", "DSME240"}},
      {"SenderKind 13", with_vsnr().put(9, "28180427"), 13, "20190615", {"DSME154", "DSME172"}},
      {"SenderKind 13, other number", with_vsnr(), 13, "20190615", {"DSME022", "DSME154", "DSME172"}},
      {"SenderKind 14",
       with_vsnr().put(9, "02998824"),
       14,
       "20190615",
       {"DSME032", "DSME155", "DSME168", "DSME236"}},
      {"SenderKind 14, other number",
       with_vsnr(),
       14,
       "20190615",
       {"DSME022", "DSME032", "DSME155", "DSME168", "DSME236"}},
      {"SenderKind 7 takes any number", with_vsnr(), 7, "20190615", {"DSME032"}},
      {"a wrong number is not compared",
       with_vsnr().put(9, "76641778"),
       8,
       "20190615",
       {"DSME020", "DSME032", "DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME344"}},
  });
  // Ordinary prefixes only: 101 is refused in ABSENDERNUMMER.
  EXPECT_EQ(codes_of(with_vsnr().put(9, kBbnr101), 4), Codes({"DSME020"}));
}

TEST(DsmeRules, ReceiverNumber) {
  expect_codes({
      {"A number from 2018", with_vsnr().put(24, kANumber), 4, "20190615", {}},
      {"A number with a wrong check digit", with_vsnr().put(24, kANumberBad), 4, "20190615", {"DSME034"}},
      // Nothing more is tested for an A number: neither the fixed receivers nor the bytes after it.
      {"A number from SenderKind 6", with_vsnr().put(24, kANumber), 6, "20190615", {}},
      {"A number, bytes 32-38 not blank", with_vsnr().put(24, kANumber).put(32, "X"), 4, "20190615", {}},
      {"A number before 2018", with_vsnr("20171231").put(24, kANumber), 4, "20171231", {"DSME030"}},
      {"wrong check digit", with_vsnr().put(24, "47110003"), 4, "20190615", {"DSME030"}},
      {"prefix 101", with_vsnr().put(24, kBbnr101), 4, "20190615", {"DSME030"}},
      {"bytes 32-38 not blank", with_vsnr().put(32, "X"), 4, "20190615", {"DSME030"}},
  });
  // The fixed receivers of some SenderKinds. The record is the health
  // insurer's, so the SenderKinds 8 to 15 also refuse its sender and the
  // fields they fill otherwise: those codes stand around DSME032.
  const Rec fixed = with_vsnr().put(24, "66667777");
  const Rec other = with_vsnr();
  const Codes of_8{"DSME022", "DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME344"};
  const Codes of_9{"DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME344"};
  expect_codes({
      {"66667777 from SenderKind 6", fixed, 6, "20190615", {}},
      {"other from SenderKind 6", other, 6, "20190615", {"DSME032"}},
      {"66667777 from SenderKind 7", fixed, 7, "20190615", {}},
      {"other from SenderKind 7", other, 7, "20190615", {"DSME032"}},
      {"66667777 from SenderKind 8", fixed, 8, "20190615", of_8},
      {"other from SenderKind 8",
       other,
       8,
       "20190615",
       {"DSME022", "DSME032", "DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME344"}},
      {"66667777 from SenderKind 9", fixed, 9, "20190615", of_9},
      {"other from SenderKind 9",
       other,
       9,
       "20190615",
       {"DSME032", "DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME344"}},
      {"66667777 from SenderKind 10", fixed, 10, "20190615", {"DSME022", "DSME146"}},
      {"other from SenderKind 10", other, 10, "20190615", {"DSME022", "DSME032", "DSME146"}},
      {"66667777 from SenderKind 11", fixed, 11, "20190615", {"DSME022", "DSME148"}},
      {"other from SenderKind 11", other, 11, "20190615", {"DSME022", "DSME032", "DSME148"}},
      {"66667777 from SenderKind 15", fixed, 15, "20190615", {"DSME237"}},
      {"other from SenderKind 15", other, 15, "20190615", {"DSME032", "DSME237"}},
      {"66667777 from SenderKind 24", fixed, 24, "20190615", {}},
      {"other from SenderKind 24", other, 24, "20190615", {"DSME032"}},
      {"SenderKind 14",
       with_vsnr().put(24, "90209055"),
       14,
       "20190615",
       {"DSME022", "DSME155", "DSME168", "DSME236"}},
      {"SenderKind 14, other",
       fixed,
       14,
       "20190615",
       {"DSME022", "DSME032", "DSME155", "DSME168", "DSME236"}},
      {"SenderKind 39", with_vsnr().put(24, "76641777"), 39, "20190615", {}},
      {"SenderKind 39, other", fixed, 39, "20190615", {"DSME032"}},
      {"SenderKind 4 takes any", other, 4, "20190615", {}},
  });
  // DASBV: the receiver must be a pension scheme.
  EXPECT_EQ(codes_of(dasbv().put(24, "47110002").put(112, "47110002"), 55), Codes({"DSMEx23", "DSMEx22"}));
  EXPECT_EQ(codes_of(dasbv().put(24, "89124095").put(112, "89124095"), 55), Codes({"DSMEx22"}));
}

// ---- version, length, creation date, error flags -----------------------------------------

TEST(DsmeRules, VersionWindows) {
  const struct {
    const char* version;
    const char* date;
    bool accepted;
  } cases[] = {
      {"01", "20110731", true}, {"01", "20110801", false}, {"02", "20110531", false},
      {"02", "20110601", true}, {"03", "20151231", false}, {"03", "20160101", true},
      {"03", "20180331", true}, {"03", "20180401", false}, {"04", "20171231", false},
      {"04", "20180101", true}, {"00", "20190615", false}, {"05", "20190615", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.version) + " on " + c.date);
    // The record of the version itself, valid in its own window.
    Rec fixed = std::string(c.version) <= "02" ? employer("20110701") : employer("20171231");
    if (std::string(c.version) == "04" || std::string(c.version) == "05" || std::string(c.version) == "00")
      fixed = employer("20190615");
    fixed.put(39, c.version).put(41, std::string(c.date) + "080000000000");
    if (std::string(c.version) == "04" && std::string(c.date) < "20190101") fixed.put(188, "N");
    const CheckResult r = run(complete(fixed, c.date), 3, c.date);
    if (c.accepted)
      EXPECT_EQ(r.codes, Codes());
    else
      EXPECT_EQ(r.codes, Codes({"DSME042"}));
  }
}

TEST(DsmeRules, ShortenedVersion02) {
  // Versions 01/02 accept 184 bytes with RecordFlags 1; the length comes back as 190.
  CheckResult r = run(employer("20150615").resize(184), 3, "20150615", nullptr, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSME930"}));
  EXPECT_EQ(r.length, 190);
  r = run(employer("20150615").resize(183), 3, "20150615", nullptr, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSME910"}));
  EXPECT_EQ(r.length, 190);
  r = run(employer("20150615").resize(189), 3, "20150615");
  EXPECT_EQ(r.codes, Codes({"DSME910"}));
  EXPECT_EQ(r.length, 190);
}

TEST(DsmeRules, ShortenedRecordWithoutBlocks) {
  // A version-04 report without blocks (GD 62) of 360 bytes: its tail reads as
  // blanks, and the walk ends inside the fixed part without a length error.
  const Rec fixed = flags_only_report().resize(360);
  CheckResult r = run(fixed, 4, "20190615", nullptr, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, 559);
  // MM-BMDATEN is the last byte that the shortest record holds.
  EXPECT_EQ(run(Rec(fixed).put(359, " "), 4, "20190615", nullptr, TVR_FLAG_SHORT).codes, Codes({"DSME655"}));
  // An error flag needs its DBFE blocks behind the full fixed part.
  r = run(Rec(fixed).put(61, "11"), 4, "20190615", nullptr, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSME910"}));
}

TEST(DsmeRules, LengthAndVersionOfTheFixedPart) {
  // Too short for the head: nothing written back.
  CheckResult r = run(Rec("DSME0000000"), 3);
  EXPECT_EQ(r.codes, Codes({"DSME910"}));
  EXPECT_EQ(r.length, 11);
  // Version 02 until 20160331; a refused version leaves the length as given.
  EXPECT_EQ(run(dsme_v02(), 3, "20160331").codes, Codes());
  r = run(dsme_v02(), 3, "20160401");
  EXPECT_EQ(r.codes, Codes({"DSME042"}));
  EXPECT_EQ(r.length, dsme_v02().size());
  EXPECT_EQ(run(Rec(dsme_v04()).put(39, "0X"), 3).codes, Codes({"DSME040"}));
  EXPECT_EQ(run(Rec(dsme_v04()).put(39, "03"), 3).codes, Codes({"DSME042"}));
  // Version 04 down to 360 bytes with RecordFlags 1; the announced DBME is then missing.
  r = run(dsme_fixed_v04().resize(360), 3, "20190615", nullptr, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSME930"}));
  EXPECT_EQ(r.length, 559);
  r = run(dsme_fixed_v04().resize(359), 3, "20190615", nullptr, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSME910"}));
  EXPECT_EQ(r.length, 559);
  EXPECT_EQ(run(dsme_fixed_v04().resize(500), 3).codes, Codes({"DSME910"}));
}

TEST(DsmeRules, CreatedLaterTheSameDay) {
  // Created at 13:00, checked at 12:00 of the same day.
  const auto later = [](Rec fixed, const std::string& date) { return fixed.put(41, date + "130000000000"); };
  expect_codes({
      {"employer", later(employer(), "20190615"), 3, "20190615", {}},
      {"health insurer's pension desk", later(employer(), "20190615"), 5, "20190615", {}},
      {"health insurer", later(employer(), "20190615"), 4, "20190615", {"DSME058"}},
      {"SenderKind 7", later(with_vsnr().put(24, "66667777"), "20190615"), 7, "20190615", {"DSME058"}},
      {"SenderKind 15 before 2012",
       later(employer("20111231").put(24, "66667777"), "20111231"),
       15,
       "20111231",
       {"DSME058", "DSME080", "DSME237", "DSME234"}},
      {"SenderKind 15 from 2012",
       later(employer("20120101").put(24, "66667777"), "20120101"),
       15,
       "20120101",
       {"DSME080", "DSME237", "DSME234"}},
      {"same time", employer().put(41, "20190615120000000000"), 4, "20190615", {}},
      {"the day before", employer().put(41, "20190614130000000000"), 4, "20190615", {}},
  });
}

TEST(DsmeRules, ErrorFlagAndCount) {
  // A returned record carries its DBFE blocks behind the data blocks.
  const auto returned = [](const char* kz, const char* anzahl) {
    return with_vsnr().put(61, kz).put(62, anzahl);
  };
  const auto to_pension = [&](const char* kz) { return returned(kz, "1").put(24, "66667777"); };
  // SenderKinds 8 to 16 and 59 refuse the health insurer's record in other
  // fields too: those codes stand around the flag's.
  expect_codes({
      {"2 from an employer", returned("2", "1"), 3, "20190615", {"DSMEv35", "DSMEv42"}},
      {"2 from a health insurer", returned("2", "1"), 4, "20190615", {"DSMEv42"}},
      {"2 from SenderKind 15", to_pension("2"), 15, "20190615", {"DSMEv42", "DSME237"}},
      {"2 from SenderKind 37", returned("2", "1"), 37, "20190615", {"DSMEv42"}},
      {"2 from SenderKind 5", returned("2", "1"), 5, "20190615", {}},
      {"3 from an employer", returned("3", "1"), 3, "20190615", {"DSMEv35", "DSMEv40"}},
      {"3 from SenderKind 4", returned("3", "1"), 4, "20190615", {}},
      {"3 from SenderKind 5", returned("3", "1"), 5, "20190615", {}},
      {"3 from SenderKind 6", to_pension("3"), 6, "20190615", {"DSMEv40"}},
      {"4 from another sender", returned("4", "1"), 4, "20190615", {"DSMEv48"}},
      {"4 from 90209055", returned("4", "1").put(9, "90209055"), 4, "20190615", {}},
      {"1 from SenderKind 4", returned("1", "1"), 4, "20190615", {}},
      {"1 from SenderKind 14",
       returned("1", "1"),
       14,
       "20190615",
       {"DSME022", "DSME032", "DSME155", "DSME168", "DSME236"}},
      {"1 from SenderKind 16", returned("1", "1"), 16, "20190615", {"DSMEv35", "DSME154"}},
      {"1 from SenderKind 24", to_pension("1"), 24, "20190615", {"DSMEv35"}},
      {"1 from DASBV", dasbv().put(61, "11"), 55, "20190615", {"DSMEx07", "DSMEx08"}},
      {"1 without count from DASBV", dasbv().put(61, "10"), 55, "20190615", {"DSMEx07", "DSMEv50"}},
      {"1 from SenderKind 59", dasbv().put(61, "11"), 59, "20190615", {"DSME080", "DSME234"}},
      {"1 from SenderKind 7", to_pension("1"), 7, "20190615", {"DSMEv35"}},
      {"1 from SenderKind 8",
       to_pension("1"),
       8,
       "20190615",
       {"DSME022", "DSMEv35", "DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME344"}},
      {"1 from SenderKind 9",
       to_pension("1"),
       9,
       "20190615",
       {"DSMEv35", "DSME092", "DSME216", "DSME236", "DSME264", "DSME284", "DSME344"}},
      {"1 from SenderKind 10", to_pension("1"), 10, "20190615", {"DSME022", "DSMEv35", "DSME146"}},
      {"1 from SenderKind 11", to_pension("1"), 11, "20190615", {"DSME022", "DSMEv35", "DSME148"}},
      {"1 from SenderKind 12",
       to_pension("1"),
       12,
       "20190615",
       {"DSME022", "DSMEv35", "DSME150", "DSME172", "DSME240"}},
      {"1 from SenderKind 13", to_pension("1"), 13, "20190615", {"DSME022", "DSMEv35", "DSME154", "DSME172"}},
  });
  // A count that is no digit is not tested against the flag; no DBFE block is then walked.
  EXPECT_EQ(codes_of(returned("1", "X"), 4), Codes({"DSME070"}));
  EXPECT_EQ(run(complete(returned("1", "X")).append(Rec(76).put(0, "DBFE")), 4).codes,
            Codes({"DSME070", "DSME910"}));
  // An error flag that is no digit counts as 0: a count of 1 is then refused.
  EXPECT_EQ(codes_of(returned("X", "1"), 4), Codes({"DSME060", "DSME072"}));
}

}  // namespace
}  // namespace tvr::testkit::dsme_rules

// The BNA contribution statement of the 2012 form (BW02, 678 bytes) through
// its export: a valid statement of each version, then the head and the
// period field by field (bw02_2012_amounts_test.cpp continues with the
// amounts, the sums and the rest).
#include <gtest/gtest.h>

#include <string>

#include "employer/bna/bw02_records.h"
#include "employer/bna/messages.h"
#include "employer/statement_2012_cases.h"
#include "employer/statement_2012_records.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

using namespace tvr::bna;  // the error numbers

// The same bundle as in the amounts test: the BW02 check, the BNA texts and sender kind 48. Cases
// that end in 0, 59 run with flags 0 and sender kind 59 instead.
const StatementProcedure kBw02{tvr_dtval_bna_bw02, kMessageTexts, 48};
// Processing timestamp at noon on 15 June 2019. Version 12 is refused on 20171231 but passes here.
constexpr const char* k2019 = "20190615120000";

// Builds the options for direct run_sum_record calls. The sender kind 48 matches kBw02, and the
// length keeps its default unless a test sets it, as PeriodRules does with -1.
Options options(const char* timestamp, int flags = 0) {
  Options o;
  o.timestamp = timestamp;
  o.flags = flags;
  o.sender_kind = 48;
  return o;
}

// A statement of the version checked on `timestamp`, created on `created`
// for the period from `begin` to `end` (JJJJMMTT).
Rec dated(const char* version, const char* created, const char* begin, const char* end) {
  // Only the 8 date bytes at 41 are overwritten, so the template's time at 49 stays; the begin
  // lands at 121 and the end at 129.
  return bna_bw02_2012(version).put(41, created).put(121, begin).put(129, end);
}

TEST(BnaBw02From2012, ValidStatementOfEachVersion) {
  // Each version is checked on its own timestamp three ways: with no flags, with the sums flag,
  // and with sums plus the short flag. The 678-byte template must pass all three, write back
  // length 678 and report a total of 0.0.
  for (const Statement2012Version& v : kStatement2012Versions) {
    SCOPED_TRACE(v.version);
    for (const int flags : {0, int{TVR_FLAG_BNW_SUMS}, TVR_FLAG_BNW_SUMS | TVR_FLAG_SHORT}) {
      const CheckResult r =
          run_sum_record(tvr_dtval_bna_bw02, bna_bw02_2012(v.version), options(v.timestamp, flags));
      EXPECT_EQ(r.count, 0) << (r.texts.empty() ? "" : r.texts[0]);
      EXPECT_EQ(r.length, 678);
      EXPECT_EQ(r.total, 0.0);
    }
  }
  // The health insurer's files (SenderKind 59) and the header's summary of the same sender.
  const std::string summary = std::string("BWNAC12345671") + std::string(36, ' ');
  // Under sender kind 59, a header summary naming the same sender as the record yields no text.
  EXPECT_TRUE(statement_texts(kBw02, bna_bw02_2012(), k2019, 0, 59, summary.c_str()).empty());
}

TEST(BnaBw02From2012, HeadRulesInOrder) {
  const Rec s = bna_bw02_2012();
  // A summary whose sender differs from the record's gives BW02034. When ABSENDERNUMMER at 9 is
  // itself refused (BW02032), that text alone appears and no comparison follows.
  const std::string other_sender = std::string("BWNAC12345680") + std::string(36, ' ');
  EXPECT_EQ(statement_texts(kBw02, s, k2019, 0, 48, other_sender.c_str()), shown_texts(kBw02, {BW02034}));
  // A sender that is refused is not compared with the header's.
  EXPECT_EQ(statement_texts(kBw02, Rec(s).put(9, "12345678"), k2019, 0, 48, other_sender.c_str()),
            shown_texts(kBw02, {BW02032}));
  // 'VERSIONS-NR AB' also breaks KENNZEICHEN ART at 103 yet expects only BW02050_, because that
  // text ends the check. An A number at 9 passes when its check digit fits (A1234564, not
  // A1234565). BBNR-AG gives BW02120_ once for a non-numeric value even with a second bad byte,
  // but three times for 107, a wrong check digit and a non-blank byte 120.
  expect_statement_cases(
      kBw02,
      {
          {"KENNUNG", Rec(s).put(0, "BW03"), k2019, {BW02v01}},
          {"VERFAHREN", Rec(s).put(4, "BWBNV"), k2019, {BW02v20}},
          {"ABSENDERNUMMER check digit", Rec(s).put(9, "12345678"), k2019, {BW02032}},
          {"ABSENDERNUMMER unreadable", Rec(s).put(9, "1234567X"), k2019, {BW02032}},
          {"ABSENDERNUMMER an A number", Rec(s).put(9, "A1234564"), k2019, {}},
          {"ABSENDERNUMMER an A number's check digit", Rec(s).put(9, "A1234565"), k2019, {BW02032}},
          {"ABSENDERNUMMER's blanks", Rec(s).put(17, "X"), k2019, {BW02v30}},
          {"EMPFAENGERNUMMER", Rec(s).put(24, "6666777X"), k2019, {BW02040}},
          {"EMPFAENGERNUMMER and its blanks", Rec(s).put(24, "66667778").put(32, "X"), k2019, {BW02040}},
          {"VERSIONS-NR AB ends the check", Rec(s).put(39, "AB").put(103, "2"), k2019, {BW02050_}},
          {"DATUM-ERSTELLUNG not numeric", Rec(s).put(41, "2019060X"), k2019, {BW02060_}},
          {"DATUM-ERSTELLUNG no date", Rec(s).put(41, "20190631"), k2019, {BW02062}},
          {"DATUM-ERSTELLUNG after the processing date", Rec(s).put(41, "20190616"), k2019, {BW02064}},
          {"DATUM-ERSTELLUNG time", Rec(s).put(49, "250000"), k2019, {BW02066}},
          {"DATUM-ERSTELLUNG later on the processing day", Rec(s).put(41, "20190615230000"), k2019, {}},
          {"FEHLER-KENNZ not numeric", Rec(s).put(61, "X0"), k2019, {BW02070_}},
          {"FEHLER-KENNZ 2 from an employer", Rec(s).put(61, "21"), k2019, {BW02074}},
          {"FEHLER-KENNZ 2 from a health insurer", Rec(s).put(61, "21"), k2019, {}, 0, 59},
          {"FEHLER-KENNZ 4", Rec(s).put(61, "40"), k2019, {BW02072}},
          {"FEHLER-ANZAHL not numeric", Rec(s).put(61, "1X"), k2019, {BW02080_}, 0, 59},
          {"FEHLER-ANZAHL without FEHLER-KENNZ", Rec(s).put(61, "01"), k2019, {BW02082}},
          {"FEHLER-KENNZ without FEHLER-ANZAHL", Rec(s).put(61, "10"), k2019, {BW02v50_}, 0, 59},
          {"version 12 reserve at 63", Rec(s).put(82, "X"), k2019, {BW02086}},
          {"version 11 bytes 63-102", bna_bw02_2012("11").put(63, "X"), "20160615120000", {}},
          {"bytes 83-102 not examined", Rec(s).put(83, "@").put(102, "@"), k2019, {}},
          {"KENNZEICHEN ART", Rec(s).put(103, "2"), k2019, {BW02090_}},
          {"KENNZEICHEN KORREKTUR, version 12", Rec(s).put(104, "2"), k2019, {BW02100_dot_}},
          {"KENNZEICHEN KORREKTUR before 2014",
           bna_bw02_2012("09").put(104, "2"),
           "20120615120000",
           {BW02100_}},
          // From 2014 versions 09 to 11 have no rule of their own here; the
          // processing mark's correction rule speaks.
          {"KENNZEICHEN KORREKTUR, version 11",
           bna_bw02_2012("11").put(104, "2"),
           "20160615120000",
           {BW02100_minus_}},
          {"byte 105", Rec(s).put(105, "1"), k2019, {BW02110_}},
          {"BBNR-AG not 8 digits: once", Rec(s).put(106, "1234567X").put(114, "X"), k2019, {BW02120_}},
          {"BBNR-AG check digit", Rec(s).put(106, "12345678"), k2019, {BW02120_}},
          {"BBNR-AG beginning 107", Rec(s).put(106, "10712342"), k2019, {BW02120_}},
          {"BBNR-AG 107, check digit and blanks",
           Rec(s).put(106, "10712343").put(120, "X"),
           k2019,
           {BW02120_, BW02120_, BW02120_}},
      });
}

// VERSIONS-NR: each version in its window of processing dates; outside it,
// or any other value, one of four texts ends the check.
TEST(BnaBw02From2012, VersionWindows) {
  // KENNZEICHEN ART '2' at 103 would give BW02090_, but a version text ends the check first, so
  // each case built on late expects its version text alone.
  const Rec late = bna_bw02_2012("12").put(103, "2");  // an error behind the version that is never reached
  // Traced from the cases: 09 passes on 20140228 but not on 20140301; 10 is refused on 20131130
  // and 20150301 and passes on 20131201; 11 is refused on 20141130 and 20180401 and passes on
  // 20180331. Unknown versions get BW02052, BW02052_minus_, BW02052_ or BW02052_dot_ depending on
  // the processing date.
  expect_statement_cases(
      kBw02,
      {
          {"09 on 20140228", dated("09", "20140201080000", "20140101", "20140131"), "20140228120000", {}},
          {"09 on 20140301", Rec(late).put(39, "09"), "20140301120000", {BW02052_minus_}},
          {"10 on 20131130", Rec(late).put(39, "10"), "20131130120000", {BW02052}},
          {"10 on 20131201", dated("10", "20131101080000", "20131001", "20131031"), "20131201120000", {}},
          {"10 on 20150301", Rec(late).put(39, "10"), "20150301120000", {BW02052_}},
          {"11 on 20141130", Rec(late).put(39, "11"), "20141130120000", {BW02052_}},
          {"11 on 20180331", dated("11", "20180301080000", "20180201", "20180228"), "20180331120000", {}},
          {"11 on 20180401", Rec(late).put(39, "11"), "20180401120000", {BW02052_dot_}},
          {"12 on 20171231", Rec(late), "20171231120000", {BW02052_dot_}},
          {"08 on 20131231", Rec(late).put(39, "08"), "20131231120000", {BW02052}},
          {"13 on 20140101", Rec(late).put(39, "13"), "20140101120000", {BW02052_minus_}},
          {"13 on 20150101", Rec(late).put(39, "13"), "20150101120000", {BW02052_}},
          {"00 on 20180101", Rec(late).put(39, "00"), "20180101120000", {BW02052_dot_}},
      });
}

// ZEITRAUM-BEGINN and ZEITRAUM-ENDE in their regimes by processing date.
TEST(BnaBw02From2012, PeriodRules) {
  constexpr const char* k2012 = "20120615120000";
  constexpr const char* k2013 = "20131115120000";
  const Rec s = bna_bw02_2012();
  // Up to 20130100, month and day 00 are allowed, and the period must lie in one month unless
  // corrected. Through 2013 the same rules give other texts. From 20140101 only valid dates pass,
  // and from version 11 the end must lie in the begin's month. Created 20150701 and checked on
  // 20150710, a begin of 20150801 passes while 20150901 gives BW02136_.
  expect_statement_cases(
      kBw02,
      {
          // Up to 20130100: month and day 00 allowed; one month without the correction mark.
          {"2012: end no date", dated("09", "20120601", "20120501", "20120532"), k2012, {BW02144_}},
          {"2012: end of a year", dated("09", "20120601", "20120501", "20120000"), k2012, {BW02142_}},
          {"2012: end in another month", dated("09", "20120601", "20120501", "20120601"), k2012, {BW02148_}},
          {"2012: end before the begin", dated("09", "20120601", "20120515", "20120514"), k2012, {BW02146_}},
          {"2012: corrected 2008", dated("09", "20120601", "20080101", "20080331").put(104, "1"), k2012, {}},
          {"2012: corrected up to 2009",
           dated("09", "20120601", "20080101", "20090131").put(104, "1"),
           k2012,
           {BW02102_}},
          {"2012: corrected 2009",
           dated("09", "20120601", "20090101", "20090131").put(104, "1"),
           k2012,
           {BW02132_, BW02102_}},
          {"2012: begin two months after creation, unusable",
           dated("09", "20120601", "20120815", "20120810"),
           k2012,
           {BW02136_}},
          {"2012: begin not numeric", dated("09", "20120601", "2012050X", "20120531"), k2012, {BW02130_}},
          // 20130101 to 20131231: the same rules with other texts.
          {"2013: begin of a year",
           dated("09", "20131101", "20130000", "20131031"),
           k2013,
           {BW02134_, BW02146_minus_}},
          {"2013: corrected begin of a year",
           dated("09", "20131101", "20130000", "20131031").put(104, "1"),
           k2013,
           {BW02132_, BW02102_}},
          {"2013: corrected year 2008",
           dated("09", "20131101", "20080000", "20080000").put(104, "1"),
           k2013,
           {}},
          {"2013: end no date", dated("09", "20131101", "20131001", "20131032"), k2013, {BW02148_minus_}},
          {"2013: end of a year", dated("09", "20131101", "20131001", "20130000"), k2013, {BW02148_minus_}},
          {"2013: end before the begin",
           dated("09", "20131101", "20131015", "20131014"),
           k2013,
           {BW02144_minus_}},
          // From 20140101: valid dates; the end in the begin's month from version 11.
          {"begin day 00", Rec(s).put(121, "20190500"), k2019, {BW02134_}},
          {"begin two months after creation stays usable",
           Rec(s).put(121, "2019081520190810"),
           k2019,
           {BW02136_, BW02144_minus_}},
          {"end not numeric", Rec(s).put(129, "2019053 "), k2019, {BW02140_}},
          {"end no date", Rec(s).put(129, "20190532"), k2019, {BW02148_minus_}},
          {"end in another month", Rec(s).put(129, "20190601"), k2019, {BW02146}},
          {"version 10: end in another month",
           bna_bw02_2012("10").put(129, "20140601"),
           "20140615120000",
           {}},
          {"version 11 across a month on 20160101",
           dated("11", "20151215", "20151201", "20160131"),
           "20160101120000",
           {BW02146}},
          {"begin after the creation month plus one",
           dated("11", "20150701", "20150901", "20150930"),
           "20150710120000",
           {BW02136_}},
          {"begin in the creation month plus one",
           dated("11", "20150701", "20150801", "20150831"),
           "20150710120000",
           {}},
          {"begin before 1900", dated("11", "20150701", "18991231", "18991231"), "20150710120000", {BW02135}},
          {"begin before 1900 on 20150630",
           dated("11", "20150601", "18991231", "18991231"),
           "20150630120000",
           {}},
      });
  // A negative length is the length error with 678 written back.
  Options o = options(k2019);
  // A negative length gives BW02010_ alone, and the result still carries 678 as the record's
  // length.
  o.length = -1;
  const CheckResult r = run_sum_record(tvr_dtval_bna_bw02, s, o);
  EXPECT_EQ(r.texts, shown_texts(kBw02, {BW02010_}));
  EXPECT_EQ(r.length, 678);
}

}  // namespace
}  // namespace tvr::testkit

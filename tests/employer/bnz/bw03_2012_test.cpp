// The BNZ contribution statement of the 2012 form (BW03, 678 bytes) through
// its export: a valid statement of each version, then the rules where the
// pay office's statement differs from the employer's: its codes, the dated
// number tests, BBNR-ZA, the creation month plus three, the reserves among
// its amounts and in its tail, and bytes 658-677.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "employer/bnz/bw03_records.h"
#include "employer/bnz/messages.h"
#include "employer/statement_2012_cases.h"
#include "employer/statement_2012_records.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

using namespace tvr::bnz;  // the error numbers

// Bundles the BW03 check with its message texts and 49, the SenderKind of a pay office. Cases that
// add a trailing 60 override that kind, as a health insurer would send.
const StatementProcedure kBw03{tvr_dtval_bnz_bw03, kMessageTexts, 49};
// Processing timestamps as YYYYMMDDhhmmss, each chosen to fall in a version's era. k2012 goes with
// version "09", k2016 with "11" and k2019 with the default "12", so the version rule holds and
// only the planted fault reports.
constexpr const char* k2012 = "20120615120000";
constexpr const char* k2013 = "20131115120000";
constexpr const char* k2016 = "20160615120000";
constexpr const char* k2019 = "20190615120000";

// Builds a statement of `version` with its creation date at 41 and the period's begin at 121 and
// end at 129. For example, dated("09", "20120515", "20120801", "20120831") is created in May with
// an August period, inside the creation month plus three.
Rec dated(const char* version, const char* created, const char* begin, const char* end) {
  return bnz_bw03_2012(version).put(41, created).put(121, begin).put(129, end);
}

// Every listed version must pass at its own timestamp under three flag sets: none, the sum check,
// and the sum check with short records allowed.
TEST(BnzBw03From2012, ValidStatementOfEachVersion) {
  for (const Statement2012Version& v : kStatement2012Versions) {
    SCOPED_TRACE(v.version);
    // TVR_FLAG_BNW_SUMS is wrapped in int{} so the braced list deduces one type, int, across all
    // three entries.
    for (const int flags : {0, int{TVR_FLAG_BNW_SUMS}, TVR_FLAG_BNW_SUMS | TVR_FLAG_SHORT})
      EXPECT_TRUE(statement_texts(kBw03, bnz_bw03_2012(v.version), v.timestamp, flags).empty());
  }
  // A 49-byte summary, "BWBNV12345671" and 36 blanks, that names the same sender as the record.
  // With kind 60 it raises nothing.
  const std::string summary = std::string("BWBNV12345671") + std::string(36, ' ');
  EXPECT_TRUE(statement_texts(kBw03, bnz_bw03_2012(), k2019, 0, 60, summary.c_str()).empty());
}

TEST(BnzBw03From2012, HeadAndPeriod) {
  const Rec s = bnz_bw03_2012();
  // The same summary shape with the sender 12345680, which differs from the record's 12345671.
  // Under kind 49 this mismatch yields BW03034 and nothing else.
  const std::string other_sender = std::string("BWBNV12345680") + std::string(36, ' ');
  EXPECT_EQ(statement_texts(kBw03, s, k2019, 0, 49, other_sender.c_str()), shown_texts(kBw03, {BW03034}));
  // KENNZEICHEN ART "2" at 103 is a fault placed behind the version. The version cases below
  // expect only their version code, so a refused version ends the check before byte 103. "12 on
  // 20171231" shows this: it uses `late` unchanged and reports BW03052_ alone.
  const Rec late = Rec(s).put(103, "2");  // an error behind the version that is never reached
  // Each case holds a name, a record, a timestamp and the expected codes, optionally followed by
  // flags and a SenderKind. "FEHLER-KENNZ 1" thus differs only by kind: 49 refuses it and 60
  // accepts it.
  expect_statement_cases(
      kBw03,
      {
          {"KENNUNG", Rec(s).put(0, "BW02"), k2019, {BW03V01}},
          {"VERFAHREN", Rec(s).put(4, "BWNAC"), k2019, {BW03V20}},
          {"ABSENDERNUMMER", Rec(s).put(9, "12345678"), k2019, {BW03V30}},
          {"ABSENDERNUMMER's blanks", Rec(s).put(17, "X"), k2019, {BW03030}},
          {"EMPFAENGERNUMMER", Rec(s).put(32, "X"), k2019, {BW03040}},
          // check_betriebsnummer with the processing date: from 20150401 prefixes 106-108 pass as they are.
          {"EMPFAENGERNUMMER 10612345 in 2019", Rec(s).put(24, "10612345"), k2019, {}},
          {"EMPFAENGERNUMMER 10612345 in 2012", bnz_bw03_2012("09").put(24, "10612345"), k2012, {BW03040}},
          {"VERSIONS-NR AB", Rec(late).put(39, "AB"), k2019, {BW03050_}},
          {"09 on 20140301", Rec(late).put(39, "09"), "20140301120000", {BW03052_minus_}},
          {"10 on 20131130", Rec(late).put(39, "10"), "20131130120000", {BW03052_}},
          {"10 on 20150301", Rec(late).put(39, "10"), "20150301120000", {BW03052_}},
          {"11 on 20180401", Rec(late).put(39, "11"), "20180401120000", {BW03052_dot_}},
          {"12 on 20171231", late, "20171231120000", {BW03052_}},
          {"13 on 20131231", Rec(late).put(39, "13"), "20131231120000", {BW03052_}},
          {"13 on 20140101", Rec(late).put(39, "13"), "20140101120000", {BW03052_minus_}},
          {"13 on 20171231", Rec(late).put(39, "13"), "20171231120000", {BW03052_}},
          {"13 on 20180101", Rec(late).put(39, "13"), "20180101120000", {BW03052_dot_}},
          {"DATUM-ERSTELLUNG", Rec(s).put(41, "2019060X"), k2019, {BW03060_}},
          {"FEHLER-KENNZ 1 from a pay office", Rec(s).put(61, "11"), k2019, {BW03074}},
          {"FEHLER-KENNZ 1 from a health insurer", Rec(s).put(61, "11"), k2019, {}, 0, 60},
          {"FEHLER-KENNZ 5", Rec(s).put(61, "51"), k2019, {BW03072}},
          {"FEHLER-ANZAHL", Rec(s).put(61, "0X"), k2019, {BW03080_}},
          {"FEHLER-KENNZ without FEHLER-ANZAHL", Rec(s).put(61, "30"), k2019, {BW03V50_}, 0, 60},
          {"bytes 63-102 not examined", Rec(s).put(63, "@").put(102, "@"), k2019, {}},
          {"KENNZEICHEN ART", Rec(s).put(103, "X"), k2019, {BW03090_}},
          {"KENNZEICHEN KORREKTUR before 2014", bnz_bw03_2012("09").put(104, "2"), k2012, {BW03100_}},
          // No version-12 rule; the processing mark's correction rule speaks.
          {"KENNZEICHEN KORREKTUR, version 12", Rec(s).put(104, "2"), k2019, {BW03100_minus_}},
          {"byte 105", Rec(s).put(105, " "), k2019, {BW03110_}},
          {"BBNR-ZA of an employer", Rec(s).put(106, "12345671"), k2019, {BW03120_}},
          {"BBNR-ZA 107 with any check digit in 2019", Rec(s).put(106, "10712343"), k2019, {}},
          {"BBNR-ZA's check digit in 2012", bnz_bw03_2012("09").put(106, "10612345"), k2012, {BW03120_}},
          {"BBNR-ZA not numeric, its blanks", Rec(s).put(106, "1061234X").put(120, "X"), k2019, {BW03120_}},
          {"BBNR-ZA's blanks", Rec(s).put(120, "X"), k2019, {BW03120_}},
          // The begin no later than the creation month plus three; refused, it stays usable.
          {"begin within three months",
           dated("09", "20120515", "20120801", "20120831"),
           "20120601120000",
           {}},
          {"begin after three months",
           dated("09", "20120515", "20120901", "20120930"),
           "20120601120000",
           {BW03136_}},
          {"begin after three months, end in another month",
           dated("09", "20120515", "20120901", "20120831"),
           "20120601120000",
           {BW03136_, BW03148_, BW03146_}},
          {"begin of a year, 2013",
           dated("09", "20131101", "20130000", "20131031"),
           k2013,
           {BW03134_, BW03146_minus_}},
          {"begin before 1900", dated("11", "20150701", "18991231", "18991231"), "20150710120000", {BW03135}},
          {"2012: end of a year", dated("09", "20120601", "20120501", "20120000"), k2012, {BW03142_}},
          {"2012: corrected up to 2009",
           dated("09", "20120601", "20080101", "20090131").put(104, "1"),
           k2012,
           {BW03102_}},
          {"2013: end of a year", dated("09", "20131101", "20131001", "20130000"), k2013, {BW03142_}},
          {"2013: corrected up to 2009",
           dated("09", "20131101", "20080101", "20090131").put(104, "1"),
           k2013,
           {BW03142_minus_}},
          {"2013: end no date", dated("09", "20131101", "20131001", "20131032"), k2013, {BW03148_minus_}},
          {"end before the begin", Rec(s).put(121, "2019051520190514"), k2019, {BW03144_minus_}},
          {"end in another month", Rec(s).put(129, "20190601"), k2019, {BW03146}},
      });
}

// The amounts: most of them reserves of zeros.
TEST(BnzBw03From2012, Amounts) {
  // One 12-byte amount field: a sign at `offset`, then 11 digits up to offset+11. The field
  // offsets run from 137 to 401 in steps of 12, 23 fields in all.
  const struct {
    int offset;
    // The code expected when the sign byte is not a sign, here "*".
    int sign;
    // The code expected when a digit is not numeric, and, for reserves, also when the amount is
    // not zero.
    int digits;
    // True where the field must hold zeros only; a reserve refuses even one cent with its `digits`
    // code.
    bool reserve;
  } amounts[] = {
      {137, BW03150_, BW03160_, false}, {149, BW03170_, BW03180_, true},
      {161, BW03190_, BW03200_, true},  {173, BW03210_, BW03220_, false},
      {185, BW03230_, BW03240_, true},  {197, BW03250_, BW03260_minus_, false},
      {209, BW03270_, BW03280_, true},  {221, BW03290_, BW03300_, true},
      {233, BW03310_, BW03320_, true},  {245, BW03330_, BW03340_, true},
      {257, BW03350_, BW03360_, true},  {269, BW03370_, BW03380_, true},
      {281, BW03390_, BW03400_, true},  {293, BW03410_, BW03420_, true},
      {305, BW03430_, BW03440_, true},  {317, BW03450_, BW03460_, false},
      {329, BW03470_, BW03480_, true},  {341, BW03490_, BW03500_, true},
      {353, BW03510_, BW03520_, true},  {365, BW03530_, BW03540_, true},
      {377, BW03550_, BW03560_, true},  {389, BW03570_, BW03580_, true},
      {401, BW03590_, BW03600_, false},
  };
  // Three cases per field, 69 in all, checked in one run together with the three special cases
  // after the loop.
  std::vector<StatementCase> cases;
  for (const auto& a : amounts) {
    // A "*" at the sign byte must give only that field's sign code.
    cases.push_back({"sign", bnz_bw03_2012().put(a.offset, "*"), k2019, {a.sign}});
    // An "X" at the last digit, offset+11, must give only the digits code.
    cases.push_back({"digits", bnz_bw03_2012().put(a.offset + 11, "X"), k2019, {a.digits}});
    // Minus one cent is a valid amount in a real field but an error in a reserve. For example, 149
    // gives BW03180_ while 137 gives nothing.
    cases.push_back({"one cent", bnz_bw03_2012().put(a.offset, "-00000000001"), k2019,
                     a.reserve ? std::vector<int>{a.digits} : std::vector<int>{}});
  }
  // In version 12, ZBP at 197 is a real amount. Version 10 on a 2014 date still refuses +0.01
  // there with BW03260_.
  cases.push_back(
      {"ZBP in version 10", bnz_bw03_2012("10").put(197, "+00000000001"), "20140615120000", {BW03260_}});
  // In version 11 a period of December 2014 refuses the same cent with the dated rule BW03262
  // instead.
  cases.push_back({"ZBP for 2014",
                   dated("11", "20150110", "20141201", "20141231").put(197, "+00000000001"),
                   "20150115120000",
                   {BW03262}});
  // KV-BEITRAG ALLGEMEIN with its social-compensation amount.
  cases.push_back({"KV-BEITRAG ALLGEMEIN with KVBEITR1SA",
                   bnz_bw03_2012("09").put(137, "+00000001000").put(413, "+00000001000"),
                   k2012,
                   {}});
  // 72 cases in one call: 23 × 3 plus the three special cases.
  expect_statement_cases(kBw03, cases);
}

// The sums are checked only under TVR_FLAG_BNW_SUMS. The subtotal at 317 must equal 137 + 173
// (2.00 + 1.00 = 3.00), and the SUMME at 401 must equal it as well.
TEST(BnzBw03From2012, SubtotalAndTotal) {
  const Rec sums = bnz_bw03_2012()
                       .put(137, "+00000000200")
                       .put(173, "+00000000100")
                       .put(317, "+00000000300")
                       .put(401, "+00000000300");
  // Without this flag, the "without RecordFlags 0x40" case shows a SUMME of 3.01 passing
  // unchecked.
  const int flags = TVR_FLAG_BNW_SUMS;
  // A reserve holding one cent raises only its own BW03400_. The cent does not upset 3.00 at 317
  // and 401, so no sum code follows.
  expect_statement_cases(
      kBw03, {
                 {"2.00 + 1.00 = 3.00", sums, k2019, {}, flags},
                 {"ZWISCHENSUMME 2.00", Rec(sums).put(317, "+00000000200"), k2019, {BW03P02}, flags},
                 {"SUMME 3.01", Rec(sums).put(401, "+00000000301"), k2019, {BW03P03}, flags},
                 {"without RecordFlags 0x40", Rec(sums).put(401, "+00000000301"), k2019, {}},
                 {"a reserve at 281", Rec(sums).put(281, "+00000000001"), k2019, {BW03400_}, flags},
             });
}

// Covers KVBEITR1SA against KV-BEITRAG ALLGEMEIN by era, the reserves after 413, the address, the
// processing mark with the correction flag at 104, the rate and sequence fields, and the tail at
// 658-677.
TEST(BnzBw03From2012, SocialCompensationAddressMarkAndTail) {
  // Each builder is paired with a timestamp of its era: v09 with k2012, v11 with k2016 and s,
  // version 12, with k2019.
  const Rec s = bnz_bw03_2012();
  const Rec v09 = bnz_bw03_2012("09");
  const Rec v11 = bnz_bw03_2012("11");
  // In the tail cases, records cut to 660 or 658 bytes pass under TVR_FLAG_SHORT, and bytes
  // 658-677 are checked only where the record still holds them. With TVR_FLAG_LONG, a byte at 678
  // adds BW03010_ after BW03810_, so the length error comes last.
  expect_statement_cases(
      kBw03,
      {
          {"KVBEITR1SA sign", Rec(v09).put(413, " "), k2012, {BW03610_, BW03622_}},
          {"KVBEITR1SA digits", Rec(v09).put(414, "X"), k2012, {BW03620_}},
          {"2012: KVBEITR1SA differs", Rec(v09).put(137, "+00000000001"), k2012, {BW03622_}},
          {"2013: KVBEITR1SA missing",
           dated("09", "20131101", "20131001", "20131031").put(137, "+00000000001"),
           k2013,
           {BW03622_minus_}},
          {"2014: KVBEITR1SA differs",
           bnz_bw03_2012("10").put(413, "+00000000001"),
           "20140615120000",
           {BW03624}},
          {"reserve at 425", Rec(v09).put(425, "*00000000001"), k2012, {BW03630_, BW03640_}},
          {"reserve at 437", Rec(v11).put(437, "+00000000001"), k2016, {BW03660_}},
          {"version 11: KVBEITR1SA", Rec(v11).put(413, "+00000000001"), k2016, {BW03620_minus_}},
          {"version 12: DS-ID with a comma", Rec(s).put(413, "DS,1"), k2019, {BW03610_dot_}},
          {"version 12: reserve at 445", Rec(s).put(445, "0010"), k2019, {BW03660_}},
          {"NAME1", Rec(s).fill(449, 30, ' '), k2019, {BW03670_}},
          {"Laenderkennzeichen", Rec(s).put(539, "XX"), k2019, {BW03680_}},
          {"PLZ", Rec(s).put(542, "     "), k2019, {BW03690_}},
          {"PLZ in Germany", Rec(s).put(542, "00000"), k2019, {BW03692_}},
          {"ORT", Rec(s).fill(552, 25, ' '), k2019, {BW03700_}},
          // KENNZEICHEN VERARBEITUNGSMERKMAL
          {"mark A before 2014", Rec(v09).put(627, "A"), k2012, {BW03710}},
          {"mark A", Rec(s).put(627, "A"), k2019, {BW03710_minus_}},
          {"mark X corrected before 2014",
           dated("09", "20120601", "20080101", "20080131").put(104, "1").put(627, "X"),
           k2012,
           {BW03712_}},
          {"mark E in version 10 on 20150101, not corrected",
           dated("10", "20141215", "20141201", "20141231").put(627, "E"),
           "20150101120000",
           {}},
          {"mark E in version 11", Rec(v11).put(627, "E"), k2016, {BW03710_minus_}},
          {"mark E corrected in version 11",
           Rec(v11).put(627, "E").put(104, "1"),
           k2016,
           {BW03710_minus_, BW03100_minus_}},
          {"mark blank corrected in version 12", Rec(s).put(104, "1"), k2019, {BW03100_minus_}},
          {"mark S corrected in version 12", Rec(s).put(104, "1").put(627, "S"), k2019, {}},
          // The rate, the reserves and the rest.
          {"BEITRAGSSATZ ALLGEMEIN", Rec(s).put(628, "X"), k2019, {BW03720_}},
          {"reserve at 632", Rec(s).put(632, "0001"), k2019, {BW03730_}},
          {"reserve at 636", Rec(s).put(636, "    "), k2019, {BW03740_}},
          {"reserve at 640", Rec(s).put(640, "W"), k2019, {BW03750_}},
          {"reserve at 641", Rec(s).put(641, "1"), k2019, {BW03760_}},
          {"LAUFENDE NR", Rec(s).put(642, " 01"), k2019, {BW03770_}},
          {"WAEHRUNGS-KENNZ", Rec(s).put(645, " "), k2019, {BW03780_}},
          {"sign at 646", Rec(s).put(646, " "), k2019, {BW03790_}},
          {"reserve at 647", Rec(s).put(646, "+00000001000"), k2019, {BW03800_}},
          // Bytes 658-677, where the record holds them.
          {"bytes 658-677", Rec(s).put(677, "X"), k2019, {BW03810_}},
          {"660 bytes, blank at 658", Rec(s).resize(660), k2019, {}, TVR_FLAG_SHORT},
          {"660 bytes, a letter at 658", Rec(s).put(658, "A").resize(660), k2019, {BW03810_}, TVR_FLAG_SHORT},
          {"658 bytes", Rec(s).resize(658), k2019, {}, TVR_FLAG_SHORT},
          {"a surplus ends the check last",
           Rec(s).put(677, "X").put(678, "x"),
           k2019,
           {BW03810_, BW03010_},
           TVR_FLAG_LONG},
      });
}

}  // namespace
}  // namespace tvr::testkit

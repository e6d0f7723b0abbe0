// The BNA contribution statement of the 2012 form (BW02) after its period:
// the 23 amounts with the flat-rate rules, the subtotal and total under
// RecordFlags 0x40, the social-compensation amounts or DS-ID, the address,
// the processing mark, the rates, BEITRAG and the end of the record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "employer/bna/bw02_records.h"
#include "employer/bna/messages.h"
#include "employer/statement_2012_cases.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

using namespace tvr::bna;  // the error numbers

// Bundles the BW02 check with the BNA message texts and the sender kind 48, the same value
// options() sets in the companion test; no case in this file gives a sender kind of its own.
const StatementProcedure kBw02{tvr_dtval_bna_bw02, kMessageTexts, 48};
// Processing timestamps (JJJJMMTThhmmss), each at noon on 15 June of its year. The processing date
// picks the regime a rule applies: k2012 and k2013 reach the rules before 20140101, and k2019
// those from then on with version 12.
constexpr const char* k2012 = "20120615120000";
constexpr const char* k2013 = "20130615120000";
constexpr const char* k2014 = "20140615120000";
constexpr const char* k2016 = "20160615120000";
constexpr const char* k2019 = "20190615120000";

// Only the 8 date bytes of DATUM-ERSTELLUNG at 41 are overwritten, so the template's time at 49
// stays; 121 and 129 take ZEITRAUM-BEGINN and ZEITRAUM-ENDE. For example, dated("11", "20150110",
// "20141201", "20141231") is a version 11 statement for December 2014 created on 10 January 2015.
Rec dated(const char* version, const char* created, const char* begin, const char* end) {
  return bna_bw02_2012(version).put(41, created).put(121, begin).put(129, end);
}

// Each amount's sign and digits, version 12 (a period after 20150100: ZBP and
// ZBF take 11 digits).
TEST(BnaBw02From2012, EachAmountsSignAndDigits) {
  // Each amount is 12 bytes: a sign at offset and 11 digits behind it. The 23 fields therefore run
  // from 137 to 412, and offset + 11 is the last digit.
  const struct {
    int offset;
    // The error numbers expected for a bad sign and for a bad digit; ZBP at 197 and ZBF at 365
    // expect the _minus_ digit variants.
    int sign;
    int digits;
  } amounts[] = {
      {137, BW02150_, BW02160_}, {149, BW02170_, BW02180_},       {161, BW02190_, BW02200_},
      {173, BW02210_, BW02220_}, {185, BW02230_, BW02240_},       {197, BW02250_, BW02260_minus_},
      {209, BW02270_, BW02280_}, {221, BW02290_, BW02300_},       {233, BW02310_, BW02320_},
      {245, BW02330_, BW02340_}, {257, BW02350_, BW02360_},       {269, BW02370_, BW02380_},
      {281, BW02390_, BW02400_}, {293, BW02410_, BW02420_},       {305, BW02430_, BW02440_},
      {317, BW02450_, BW02460_}, {329, BW02470_, BW02480_},       {341, BW02490_, BW02500_},
      {353, BW02510_, BW02520_}, {365, BW02530_, BW02540_minus_}, {377, BW02550_, BW02560_},
      {389, BW02570_, BW02580_}, {401, BW02590_, BW02600_},
  };
  std::vector<StatementCase> cases;
  // Three cases per amount on k2019: '*' as the sign must give the sign error, 'X' in the last
  // digit the digit error, and '-' must pass. The 23 amounts give 69 cases before the reserve
  // case.
  for (const auto& a : amounts) {
    cases.push_back({"sign", bna_bw02_2012().put(a.offset, "*"), k2019, {a.sign}});
    cases.push_back({"digits", bna_bw02_2012().put(a.offset + 11, "X"), k2019, {a.digits}});
    cases.push_back({"minus", bna_bw02_2012().put(a.offset, "-"), k2019, {}});
  }
  // The reserve at 305: zeros only.
  cases.push_back({"reserve at 305", bna_bw02_2012().put(305, "+00000000001"), k2019, {BW02440_}});
  // Runs every case against kBw02 on its timestamp and expects exactly the listed error numbers;
  // an empty list means no text.
  expect_statement_cases(kBw02, cases);
}

TEST(BnaBw02From2012, AmountRules) {
  const Rec s = bna_bw02_2012();
  // Version 11 on 20150115 for December 2014: ZBP and ZBF zero.
  const Rec dec2014 = dated("11", "20150110", "20141201", "20141231");
  // KV-BEITRAG ERHOEHT at 149 is refused when positive on k2019 (BW02182_ for +0.01) but passes
  // when negative, and a corrected 2008 period in version 09 may carry +100.00. ZBP in version 10
  // and ZBF in version 09 are refused outright.
  expect_statement_cases(
      kBw02, {
                 {"KV-BEITRAG ERHOEHT above 0", Rec(s).put(149, "+00000000001"), k2019, {BW02182_}},
                 {"KV-BEITRAG ERHOEHT below 0", Rec(s).put(149, "-00000000001"), k2019, {}},
                 {"KV-BEITRAG ERHOEHT in 2008",
                  dated("09", "20120601", "20080101", "20080131").put(104, "1").put(149, "+00000010000"),
                  k2012,
                  {}},
                 {"ZBP in version 10", bna_bw02_2012("10").put(197, "+00000000001"), k2014, {BW02260_}},
                 {"ZBF in version 09", bna_bw02_2012("09").put(365, "+00000000001"), k2012, {BW02540_}},
                 {"ZBP for 2014", Rec(dec2014).put(197, "+00000000001"), "20150115120000", {BW02262}},
                 {"ZBF for 2014", Rec(dec2014).put(365, "-00000000001"), "20150115120000", {BW02542}},
                 {"ZBP for 2016", bna_bw02_2012("11").put(197, "+00000000001"), k2016, {}},
                 {"ZBP for 2014 not numeric", Rec(dec2014).put(207, "X"), "20150115120000", {BW02262}},
             });
}

// The flat-rate amounts at the Knappschaft-Bahn-See receivers: before
// 20140101 for periods after 31.03.2003, from then always.
TEST(BnaBw02From2012, FlatRateAmounts) {
  // Created 20141215 for December 2014 and checked on 20150101, so the flat-rate rule for
  // processing dates from 20140101 applies whatever the period.
  const Rec dec2014 = dated("11", "20141215", "20141201", "20141231");
  constexpr const char* k20150101 = "20150101120000";
  // +10.00 of KV-BEITRAG PAUSCHAL at 281 with the template's receiver 66667777, which yields
  // BW02402_minus_; the cases swap the receiver at 24.
  const Rec kv = Rec(dec2014).put(281, "+00000001000");
  // A corrected March 2003 statement in version 09. Its period does not lie after 31.03.2003, so
  // on k2012 flat-rate amounts and BEITRAG pass at the template's receiver.
  const Rec mar2003 = dated("09", "20120601", "20030301", "20030331").put(104, "1");
  // 98000001, 99086875 and 98094037 accept the flat rates. 98091037 and an unreadable receiver
  // fail the receiver's own check (BW02040) and are still refused by the amount rule, and 99300933
  // passes only under TVR_FLAG_TEST. BEITRAG at 646 keeps its own list: on 20150101, 98091037
  // leaves only BW02040.
  expect_statement_cases(
      kBw02,
      {
          {"KV-BEITRAG PAUSCHAL at 98000001", Rec(kv).put(24, "98000001"), k20150101, {}},
          // 98091037 is on BEITRAG's list alone, and fails its own number test.
          {"KV-BEITRAG PAUSCHAL at 98091037",
           Rec(kv).put(24, "98091037"),
           k20150101,
           {BW02040, BW02402_minus_}},
          {"KV-BEITRAG PAUSCHAL at 99086875", Rec(kv).put(24, "99086875"), k20150101, {}},
          {"KV-BEITRAG PAUSCHAL at 66667777", kv, k20150101, {BW02402_minus_}},
          {"KV-BEITRAG PAUSCHAL at an unreadable receiver",
           Rec(kv).put(24, "9800000X"),
           k20150101,
           {BW02040, BW02402_minus_}},
          {"KV-BEITRAG PAUSCHAL at the test receiver",
           Rec(kv).put(24, "99300933"),
           k20150101,
           {BW02402_minus_}},
          {"KV-BEITRAG PAUSCHAL at the test receiver in test mode",
           Rec(kv).put(24, "99300933"),
           k20150101,
           {},
           TVR_FLAG_TEST},
          {"RV-BEITRAG PAUSCHAL at 98094037",
           Rec(dec2014).put(293, "-00000001000").put(24, "98094037"),
           k20150101,
           {}},
          {"RV-BEITRAG PAUSCHAL at 66667777",
           Rec(dec2014).put(293, "-00000001000"),
           k20150101,
           {BW02422_minus_}},
          {"KV-BEITRAG PAUSCHAL zero", Rec(dec2014).put(281, "-00000000000"), k20150101, {}},
          {"KV-BEITRAG PAUSCHAL in 2012", bna_bw02_2012("09").put(281, "+00000001000"), k2012, {BW02402_}},
          {"RV-BEITRAG PAUSCHAL in 2012", bna_bw02_2012("09").put(293, "+00000001000"), k2012, {BW02422_}},
          {"KV-BEITRAG PAUSCHAL for March 2003", Rec(mar2003).put(281, "+00000001000"), k2012, {}},
          {"BEITRAG at 98091037",
           Rec(dec2014).put(646, "+00000001000").put(24, "98091037"),
           k20150101,
           {BW02040}},
          {"BEITRAG at 98094037",
           Rec(dec2014).put(646, "+00000001000").put(24, "98094037"),
           k20150101,
           {BW02802_}},
          {"BEITRAG at 66667777", Rec(dec2014).put(646, "+00000001000"), k20150101, {BW02802_}},
          {"BEITRAG at an unreadable receiver",
           Rec(dec2014).put(646, "+00000001000").put(24, "9800000X"),
           k20150101,
           {BW02040, BW02802_}},
          {"BEITRAG in 2012", bna_bw02_2012("09").put(646, "+00000001000"), k2012, {BW02802_}},
          {"BEITRAG in 2012 at an unreadable receiver",
           bna_bw02_2012("09").put(646, "+00000001000").put(24, "9800000X"),
           k2012,
           {BW02040}},
          {"BEITRAG for March 2003", Rec(mar2003).put(646, "+00000001000"), k2012, {}},
      });
}

// The subtotal and total under RecordFlags 0x40, in whole cents.
TEST(BnaBw02From2012, SubtotalAndTotal) {
  // Worked sums in cents: 100.00 at 137 makes ZWISCHENSUMME at 317 equal 100.00, and 100.00 - 5.00
  // at 353 makes SUMME at 401 equal 95.00. Each case shifts one value to break one equation.
  const Rec sums = bna_bw02_2012()
                       .put(137, "+00000010000")
                       .put(317, "+00000010000")
                       .put(353, "-00000000500")
                       .put(401, "+00000009500");
  // Beyond 32 bits: 600000000.00 and 300000000.00, and a refund of 0.01.
  const Rec large = bna_bw02_2012()
                        .put(137, "+60000000000")
                        .put(173, "+30000000000")
                        .put(317, "+90000000000")
                        .put(353, "-00000000001")
                        .put(401, "+89999999999");
  // The RecordFlags 0x40 of the header comment; without it the same mismatches give no text, as
  // the case without flags shows.
  const int flags = TVR_FLAG_BNW_SUMS;
  // Sums beyond 32 bits are compared in full: 600000000.00 + 300000000.00 = 900000000.00, less
  // 0.01 gives 899999999.99, and a subtotal or total off by exactly 4294967296 cents is still
  // caught. An error before SUMME leaves only its own text; one after it follows BW02P03. A
  // flat-rate amount at 293 enters both sums.
  expect_statement_cases(
      kBw02,
      {
          {"100.00 - 5.00 = 95.00", sums, k2019, {}, flags},
          {"SUMME 100.00", Rec(sums).put(401, "+00000010000"), k2019, {BW02P03}, flags},
          {"ZWISCHENSUMME 99.99", Rec(sums).put(317, "+00000009999"), k2019, {BW02P02}, flags},
          {"without RecordFlags 0x40",
           Rec(sums).put(317, "+00000009999").put(401, "+00000000001"),
           k2019,
           {}},
          {"an error before SUMME",
           Rec(sums).put(401, "+00000010000").put(106, "12345678"),
           k2019,
           {BW02120_},
           flags},
          {"an error after SUMME",
           Rec(sums).put(401, "+00000010000").fill(449, 30, ' '),
           k2019,
           {BW02P03, BW02670_},
           flags},
          {"a flat-rate amount counts",
           Rec(sums)
               .put(24, "98000001")
               .put(293, "+00000000100")
               .put(317, "+00000010100")
               .put(401, "+00000009600"),
           k2019,
           {},
           flags},
          {"eleven digits", large, k2019, {}, flags},
          {"eleven digits, SUMME one cent off", Rec(large).put(401, "+89999999998"), k2019, {BW02P03}, flags},
          {"a subtotal 2^32 off",
           bna_bw02_2012().put(317, "+04294967296").put(401, "+04294967296"),
           k2019,
           {BW02P02},
           flags},
          {"a total 2^32 off", bna_bw02_2012().put(401, "-04294967296"), k2019, {BW02P03}, flags},
      });
}

// Bytes 413-448: the social-compensation amounts beside their pairs
// (versions 09 and 10), zeros (version 11), DS-ID and a reserve (version 12).
TEST(BnaBw02From2012, SocialCompensation) {
  // In version 09 on k2012, KVBEITR1SA at 413, KVBEITR3SA at 425 and KVBEITRF-SA at 437 must equal
  // the amounts at 137, 161 and 329, sign included, except in a corrected 2008 period.
  const Rec v09 = bna_bw02_2012("09");
  // In a May 2013 statement checked on k2013, an amount without its pair gives BW02622_minus_,
  // BW02642_minus_ or BW02662_minus_, and a differing pair gives BW02624 or BW02664.
  const Rec v2013 = dated("09", "20130601", "20130501", "20130531");
  // Version 10 on k2014 keeps the comparison (BW02624, BW02644). Version 11 wants zeros at
  // 413-448. Version 12 takes DS-ID at 413-444, which may be blank, and a zero reserve at 445-448,
  // which may not.
  const Rec v10 = bna_bw02_2012("10");
  // A sign error at 413 also brings the pair's difference text BW02622_, while a digit error at
  // 424 gives only BW02620_.
  expect_statement_cases(
      kBw02,
      {
          {"KVBEITR1SA sign", Rec(v09).put(413, "*"), k2012, {BW02610_, BW02622_}},
          {"KVBEITR1SA digits", Rec(v09).put(424, "X"), k2012, {BW02620_}},
          {"KVBEITR3SA sign", Rec(v09).put(425, "*"), k2012, {BW02630_, BW02642_}},
          {"KVBEITRF-SA digits", Rec(v09).put(448, "X"), k2012, {BW02660_}},
          {"2012: KVBEITR1SA differs", Rec(v09).put(413, "+00000000001"), k2012, {BW02622_}},
          {"2012: KVBEITR3SA differs", Rec(v09).put(161, "+00000000001"), k2012, {BW02642_}},
          {"2012: KVBEITRF-SA differs in its sign", Rec(v09).put(437, "-"), k2012, {BW02662_}},
          {"2012: equal amounts", Rec(v09).put(137, "+00000012345").put(413, "+00000012345"), k2012, {}},
          {"2012: a period of 2008",
           dated("09", "20120601", "20080101", "20080131").put(104, "1").put(413, "+00000000001"),
           k2012,
           {}},
          {"2013: KVBEITR1SA missing", Rec(v2013).put(137, "+00000000100"), k2013, {BW02622_minus_}},
          {"2013: KVBEITR3SA missing", Rec(v2013).put(161, "+00000000100"), k2013, {BW02642_minus_}},
          {"2013: KVBEITRF-SA missing", Rec(v2013).put(329, "+00000000100"), k2013, {BW02662_minus_}},
          {"2013: KVBEITR1SA differs",
           Rec(v2013).put(137, "+00000000100").put(413, "+00000000200"),
           k2013,
           {BW02624}},
          {"2013: KVBEITRF-SA differs", Rec(v2013).put(437, "+00000000200"), k2013, {BW02664}},
          {"2014: KVBEITR1SA zero", Rec(v10).put(137, "+00000000100"), k2014, {BW02624}},
          {"2014: KVBEITR3SA differs", Rec(v10).put(425, "+00000000100"), k2014, {BW02644}},
          {"version 11: KVBEITR1SA", bna_bw02_2012("11").put(413, "+00000000001"), k2016, {BW02620_minus_}},
          {"version 11: KVBEITR3SA", bna_bw02_2012("11").put(425, "+00000000001"), k2016, {BW02640_minus_}},
          {"version 11: KVBEITRF-SA",
           bna_bw02_2012("11").put(437, "*00000000001"),
           k2016,
           {BW02650_, BW02660_minus_}},
          {"version 12: DS-ID with a comma", bna_bw02_2012().put(420, ","), k2019, {BW02610_dot_}},
          {"version 12: DS-ID blank", bna_bw02_2012().fill(413, 32, ' '), k2019, {}},
          {"version 12: reserve at 445", bna_bw02_2012().put(448, "1"), k2019, {BW02660_minus_}},
          {"version 12: reserve at 445 blank", bna_bw02_2012().put(445, "    "), k2019, {BW02660_minus_}},
      });
}

TEST(BnaBw02From2012, AddressMarkRatesAndTheEnd) {
  const Rec s = bna_bw02_2012();
  const Rec v09 = bna_bw02_2012("09");
  // Both carry the correction mark '1' at 104 for January 2008. With version 09 on k2012, mark X
  // at 627 gives BW02712_. With version 10 on k2014, E gives BW02100_minus_ and S passes.
  const Rec corrected_2008 = dated("09", "20120601", "20080101", "20080131").put(104, "1");
  const Rec v10_corrected = dated("10", "20140601", "20080101", "20080131").put(104, "1");
  // Checked on 20160101, version 11 refuses E at 627 with BW02710_minus_; with the correction mark
  // set, BW02100_minus_ comes before it.
  const Rec v11_on_20160101 = dated("11", "20151215", "20151201", "20151231");
  // The template is 678 bytes. TVR_FLAG_SHORT accepts 658 but not 657, TVR_FLAG_LONG accepts extra
  // bytes when they are blanks, and a non-blank surplus adds BW02010_ after every field error.
  expect_statement_cases(
      kBw02,
      {
          {"NAME1 ARBEITGEBER", Rec(s).fill(449, 30, ' '), k2019, {BW02670_}},
          {"bytes 479-538 not examined", Rec(s).put(479, "@").put(538, "@"), k2019, {}},
          {"Laenderkennzeichen", Rec(s).put(539, "XX"), k2019, {BW02680_}},
          {"Laenderkennzeichen A", Rec(s).put(539, "A  1010      "), k2019, {}},
          {"PLZ-ARBEITGEBER blank", Rec(s).put(542, "     "), k2019, {BW02690_}},
          {"PLZ-ARBEITGEBER in Germany", Rec(s).put(542, "1011X"), k2019, {BW02692_}},
          {"PLZ-ARBEITGEBER character", Rec(s).put(539, "A  10#0      "), k2019, {BW02694_}},
          {"PLZ-ARBEITGEBER hyphens", Rec(s).put(539, "A  10--10    "), k2019, {BW02696_}},
          {"ORT-ARBEITGEBER", Rec(s).fill(552, 25, ' '), k2019, {BW02700_}},
          {"bytes 577-626 not examined", Rec(s).put(577, "@").put(626, "@"), k2019, {}},
          // KENNZEICHEN VERARBEITUNGSMERKMAL
          {"mark A before 2014", Rec(v09).put(627, "A"), k2012, {BW02710_}},
          {"mark X before 2014", Rec(v09).put(627, "X"), k2012, {}},
          {"mark X corrected before 2014", Rec(corrected_2008).put(627, "X"), k2012, {BW02712_}},
          {"mark A", Rec(s).put(627, "A"), k2019, {BW02710_minus_}},
          {"mark E in version 12", Rec(s).put(627, "E"), k2019, {BW02710_minus_}},
          {"mark E in version 10", bna_bw02_2012("10").put(627, "E"), k2014, {}},
          {"mark E corrected in version 10", Rec(v10_corrected).put(627, "E"), k2014, {BW02100_minus_}},
          {"mark S corrected in version 10", Rec(v10_corrected).put(627, "S"), k2014, {}},
          {"mark E in version 11 on 20160101",
           Rec(v11_on_20160101).put(627, "E"),
           "20160101120000",
           {BW02710_minus_}},
          {"mark E corrected in version 11 on 20160101",
           Rec(v11_on_20160101).put(627, "E").put(104, "1"),
           "20160101120000",
           {BW02100_minus_, BW02710_minus_}},
          // The rates and the rest.
          {"BEITRAGSSATZ ALLGEM", Rec(s).put(628, "14,6"), k2019, {BW02720_}},
          {"BEITRAGSSATZ ERHOEHT", Rec(s).put(632, "000X"), k2019, {BW02730_}},
          {"BEITRAGSSATZ ERHOEHT after 2008", Rec(s).put(632, "0001"), k2019, {BW02732_}},
          {"BEITRAGSSATZ ERHOEHT in 2008", Rec(corrected_2008).put(632, "1550"), k2012, {}},
          {"BEITRAGSSATZ ERMAESSIGT", Rec(s).put(636, "    "), k2019, {BW02740_}},
          {"KENNZEICHEN RECHTSKREIS", Rec(s).put(640, "X"), k2019, {BW02750_}},
          {"KENNZEICHEN RECHTSKREIS O", Rec(s).put(640, "O"), k2019, {}},
          {"KENNZEICHEN UMLAGE", Rec(s).put(641, "2"), k2019, {BW02760_}},
          {"KENNZEICHEN UMLAGE 1", Rec(s).put(641, "1"), k2019, {}},
          {"LAUFENDE NR", Rec(s).put(642, "00X"), k2019, {BW02770_}},
          {"WAEHRUNGS-KENNZ", Rec(s).put(645, "D"), k2019, {BW02780_}},
          {"BEITRAG sign", Rec(s).put(646, "*"), k2019, {BW02790_}},
          {"BEITRAG digits", Rec(s).put(657, "X"), k2019, {BW02800_, BW02802_}},
          {"bytes 658-677 not examined", Rec(s).put(658, "@").put(677, "@"), k2019, {}},
          // The length: 658 bytes with RecordFlags 1, more only with RecordFlags 2 and blanks.
          {"658 bytes", Rec(s).resize(658), k2019, {}, TVR_FLAG_SHORT},
          {"657 bytes", Rec(s).resize(657), k2019, {BW02010_}, TVR_FLAG_SHORT},
          {"677 bytes", Rec(s).resize(677), k2019, {BW02010_}},
          {"679 bytes", Rec(s).put(678, " "), k2019, {BW02010_}},
          {"679 bytes with RecordFlags 2", Rec(s).put(678, " "), k2019, {}, TVR_FLAG_LONG},
          {"a surplus ends the check last",
           Rec(s).fill(449, 30, ' ').put(678, "x"),
           k2019,
           {BW02670_, BW02010_},
           TVR_FLAG_LONG},
      });
}

}  // namespace
}  // namespace tvr::testkit

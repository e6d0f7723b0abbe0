// The RV-BEA data records DXRR, DXAR and DXEB through their exports: valid
// records with their lengths written back, one-field changes with their codes
// in order, the version and 'A' number edges, the counts and the short
// records the length rules allow.
#include <gtest/gtest.h>

#include <string>

#include "certificates/rvbea/rvbea_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// The day before the cut-over: an 'A' BBNRAS passes, and version 010000 is accepted for DXAR and
// DXEB.
inline constexpr const char* k2018 = "20181231120000";
// The first day after the cut-over: an 'A' BBNRAS is refused, and DXEB refuses version 010000.
inline constexpr const char* k2019 = "20190101120000";

// An empty timestamp falls back to kRvbeaDate, and sender_kind defaults to 78, the ARV kind. A
// non-empty timestamp is held by pointer into the argument, so the Options must be used within the
// full expression that built it, or the string must outlive it.
Options at(const std::string& timestamp, int flags = 0, int sender_kind = 78) {
  Options o;
  o.timestamp = timestamp.empty() ? kRvbeaDate : timestamp.c_str();
  o.flags = flags;
  o.sender_kind = sender_kind;
  return o;
}

// Adapters for expect_codes that pass the case's date, and its third column as RecordFlags.
Codes dxrr_codes(const Case& c) { return run_check(tvr_dtval_rvbea_dxrr, c.fixed, at(c.date, c.kind)).codes; }
Codes dxar_codes(const Case& c) { return run_check(tvr_dtval_rvbea_dxar, c.fixed, at(c.date, c.kind)).codes; }
Codes dxeb_codes(const Case& c) { return run_check(tvr_dtval_rvbea_dxeb, c.fixed, at(c.date, c.kind)).codes; }

// ---- DXRR ---------------------------------------------------------------------------

TEST(RvbeaDxrr, ValidRegistrationsWriteBackTheirLength) {
  // Two entries: 174 + 131 * 2 = 436 bytes. The full length is written back.
  const CheckResult two = run_check(tvr_dtval_rvbea_dxrr, rvbea_dxrr(2), at(""));
  EXPECT_EQ(two.codes, Codes{});
  EXPECT_EQ(two.length, 436);
  // 305 bytes announcing two entries: the second entry's RESERVE and the
  // closing RESERVE read as blanks, without RecordFlags 1.
  const CheckResult cut = run_check(tvr_dtval_rvbea_dxrr, Rec(rvbea_dxrr(2)).resize(305), at(""));
  EXPECT_EQ(cut.codes, Codes{});
  EXPECT_EQ(cut.length, 436);
}

// The head takes 74 bytes: BBNRAS at 42 and BBNRVU at 57, each 15 wide, then a two-digit count at
// 72. Each entry takes 131 bytes, and a 100-byte closing RESERVE ends the record at byte 435. e1
// is the offset of the second entry.
TEST(RvbeaDxrr, FieldRules) {
  const Rec r = rvbea_dxrr(2);
  const int e1 = dxrr_entry(1);
  // The last row shows that a count which can't be read walks no entry. The closing RESERVE is
  // then read at 74, over the entry data, and every byte past 174 counts as surplus.
  expect_codes(
      {
          {"KENNUNG", with(r, 0, "DXRX"), 0, "", {"DXRRP10"}},
          {"version 010100 refused at every date", with(r, 4, "010100"), 0, "", {"DXRR001"}},
          {"DS-ID", with(r, 10, "REG;1"), 0, "", {"DXRR040"}},
          {"blank DS-ID", Rec(r).fill(10, 32, ' '), 0, "", {}},
          {"BBNRAS refused", with(r, 42, "12345672"), 0, "", {"DXRR050"}},
          {"BBNRAS unreadable", with(r, 42, "1234567X"), 0, "", {"DXRR050"}},
          {"BBNRAS tail", with(r, 56, "X"), 0, "", {"DXRR050"}},
          {"A BBNRAS on 20181231", with(r, 42, "A1234564"), 0, k2018, {}},
          {"A BBNRAS with a wrong check digit on 20181231", with(r, 42, "A1234567"), 0, k2018, {"DXRR051"}},
          {"A BBNRAS on 20190101", with(r, 42, "A1234564"), 0, k2019, {"DXRR050"}},
          {"BBNRVU refused", with(r, 57, "12345672"), 0, "", {"DXRR060"}},
          {"A BBNRVU", with(r, 57, "A1234564"), 0, "", {"DXRR060"}},
          {"BBNRVU tail", with(r, 71, "X"), 0, "", {"DXRR060"}},
          {"HAUPTVERFAHREN", with(r, e1, "RVBEA"), 0, "", {"DXRR010"}},
          {"HAUPTVERFAHREN tail", with(r, e1 + 14, "X"), 0, "", {"DXRR010"}},
          {"TEILVERFAHREN GML56", with(r, e1 + 15, "GML56"), 0, "", {"DXRR020"}},
          {"TEILVERFAHREN tail", with(r, e1 + 29, "X"), 0, "", {"DXRR020"}},
          {"TEILNAHME", with(r, e1 + 30, "X"), 0, "", {"DXRR030"}},
          {"entry RESERVE", with(r, e1 + 130, "X"), 0, "", {"DXRRP30"}},
          {"closing RESERVE", with(r, 435, "X"), 0, "", {"DXRRP40"}},
          {"surplus without RecordFlags 2", Rec(r).resize(437), 0, "", {"DXRR910"}},
          {"blank surplus with RecordFlags 2", Rec(r).resize(437), 2, "", {}},
          {"count not digits: the closing RESERVE and the surplus behind the head", with(r, 72, "0X"), 0, "",
           {"DXRRP20", "DXRRP40", "DXRR910"}},
      },
      dxrr_codes);
}

// A count of 00 is itself refused with DXRRP20, yet the bare 174 bytes are still walked and
// written back. The closing RESERVE then starts at 74.
TEST(RvbeaDxrr, CountZeroTestsTheClosingReserveBehindTheHead) {
  Rec r = Rec(rvbea_dxrr(0)).put(72, "00");
  const CheckResult plain = run_check(tvr_dtval_rvbea_dxrr, r, at(""));
  EXPECT_EQ(plain.codes, Codes{"DXRRP20"});
  EXPECT_EQ(plain.length, 174);
  EXPECT_EQ(run_check(tvr_dtval_rvbea_dxrr, with(r, 74, "X"), at("")).codes, (Codes{"DXRRP20", "DXRRP40"}));
}

TEST(RvbeaDxrr, LengthRules) {
  // Without flags, 173 bytes falls one short of the bare 174 and records DXRR910.
  EXPECT_EQ(run_check(tvr_dtval_rvbea_dxrr, Rec(rvbea_dxrr(0)).resize(173), at("")).codes, Codes{"DXRR910"});
  // With RecordFlags 1 down to 105; an entry of which fewer than 31 bytes
  // remain records DXRR910 and is still tested.
  const CheckResult short1 = run_check(tvr_dtval_rvbea_dxrr, Rec(rvbea_dxrr(1)).resize(104), at("", 1));
  EXPECT_EQ(short1.codes, Codes{"DXRR910"});
  // Cut just before the second entry's TEILNAHME byte: the length code comes first, and the byte
  // read as blank is then refused with DXRR030. The announced 436 is written back.
  const CheckResult entry = run_check(tvr_dtval_rvbea_dxrr, Rec(rvbea_dxrr(2)).resize(dxrr_entry(1) + 30), at(""));
  EXPECT_EQ(entry.codes, (Codes{"DXRR910", "DXRR030"}));
  EXPECT_EQ(entry.length, 436);
  // A negative given length records DXRR910 and leaves -1 in place instead of writing a length
  // back.
  Options negative = at("");
  negative.length = -1;
  const CheckResult neg = run_check(tvr_dtval_rvbea_dxrr, rvbea_dxrr(1), negative);
  EXPECT_EQ(neg.codes, Codes{"DXRR910"});
  EXPECT_EQ(neg.length, -1);
}

// ---- DXAR ---------------------------------------------------------------------------

TEST(RvbeaDxar, ValidRequestWritesBackItsLength) {
  // 818 = a 470-byte fixed part + 2 names of 15 bytes + 3 months of 106 bytes. No other name and
  // month counts give 348 extra bytes.
  const CheckResult r = run_check(tvr_dtval_rvbea_dxar, rvbea_dxar(), at(""));
  EXPECT_EQ(r.codes, Codes{});
  EXPECT_EQ(r.length, 470 + 30 + 318);
  const CheckResult old = run_check(tvr_dtval_rvbea_dxar, rvbea_dxar("010000"), at(k2018));
  EXPECT_EQ(old.codes, Codes{});
}

TEST(RvbeaDxar, FieldRules) {
  const Rec r = rvbea_dxar();
  // m2 is the offset of the third month when two names come before it. Within a month, the year
  // stands at +0, the month at +4 and the RESERVE at +105.
  const int m2 = dxar_month(2, 2);
  // Names and values are not checked, and neither are the further data behind the months. A
  // non-blank surplus is refused even with RecordFlags 2, unlike DXRR's blank surplus.
  expect_codes(
      {
          {"KENNUNG", with(r, 0, "DXAX"), 0, "", {"DXARP10"}},
          {"010000 on 20190101", with(r, 4, "010000"), 0, k2019, {"DXAR001"}},
          {"010100 on 20181231", r, 0, k2018, {"DXAR001"}},
          {"version not digits", with(r, 4, "01010X"), 0, "", {"DXAR001"}},
          {"A BBNRAS in 010100", with(r, 42, "A1234564"), 0, "", {"DXAR050"}},
          {"A BBNRAS in 010000", with(rvbea_dxar("010000"), 42, "A1234564"), 0, k2018, {}},
          {"A BBNRAS with a wrong check digit in 010000", with(rvbea_dxar("010000"), 42, "A1234567"), 0, k2018,
           {"DXAR051"}},
          {"BBNRVU", with(r, 57, "A1234564"), 0, "", {"DXAR060"}},
          {"blank VSNR", Rec(r).fill(104, 12, ' '), 0, "", {"DXAR070"}},
          {"VSNR check digit", with(r, 104, "15070649C104"), 0, "", {"DXAR073"}},
          {"VSNR birth date", with(r, 104, "15073249C103"), 0, "", {"DXAR072"}},
          {"AZVU", with(r, 116, "AZ;1"), 0, "", {"DXAR080"}},
          {"ANFGR", with(r, 136, "GML56"), 0, "", {"DXAR090"}},
          {"ANFGR tail", with(r, 150, "X"), 0, "", {"DXAR090"}},
          {"value names are not tested", with(r, 160, "UNBEKANNT"), 0, "", {}},
          {"EB-JAHR", with(r, m2, "20X8"), 0, "", {"DXAR020"}},
          {"EB-MONAT", with(r, m2 + 4, "X5"), 0, "", {"DXAR025"}},
          {"month RESERVE", with(r, m2 + 105, "X"), 0, "", {"DXARP40"}},
          {"the further data are not tested", with(r, dxar_month(2, 3) + 207, "X"), 0, "", {}},
          {"closing RESERVE", with(r, r.size() - 1, "X"), 0, "", {"DXARP50"}},
          {"surplus", Rec(r).resize(r.size() + 1).put(r.size(), "X"), 2, "", {"DXAR910"}},
      },
      dxar_codes);
}

TEST(RvbeaDxar, Counts) {
  // 48 months are the most allowed: 470 + 48 * 106 = 5558 bytes.
  const CheckResult m48 = run_check(tvr_dtval_rvbea_dxar, rvbea_dxar("010100", 0, 48), at(""));
  EXPECT_EQ(m48.codes, Codes{});
  EXPECT_EQ(m48.length, 470 + 48 * 106);
  // 49 months announce nothing: the further data and RESERVE stand behind the count.
  const CheckResult m49 = run_check(tvr_dtval_rvbea_dxar, Rec(rvbea_dxar("010100", 0, 0)).put(160, "49"), at(""));
  EXPECT_EQ(m49.codes, Codes{"DXARP30"});
  EXPECT_EQ(m49.length, 470);
  // A name count that is not digits walks neither names nor months. Only the fixed 470 bytes are
  // counted, although the record holds 818.
  const CheckResult names = run_check(tvr_dtval_rvbea_dxar, with(rvbea_dxar(), 157, "00X"), at(""));
  EXPECT_EQ(names.codes.front(), "DXARP20");
  EXPECT_EQ(names.length, 470);
}

// ---- DXEB ---------------------------------------------------------------------------

TEST(RvbeaDxeb, ValidCertificatesWriteBackTheirLength) {
  // 1343 = 161 head bytes + a first month of 511 + a second of 571 with two 30-byte values + the
  // 100-byte closing RESERVE.
  const CheckResult r = run_check(tvr_dtval_rvbea_dxeb, rvbea_dxeb(), at(""));
  EXPECT_EQ(r.codes, Codes{});
  EXPECT_EQ(r.length, 1343);
  // A refused version still has its length written back.
  const CheckResult refused = run_check(tvr_dtval_rvbea_dxeb, rvbea_dxeb("010000"), at(k2019));
  EXPECT_EQ(refused.codes, Codes{"DXEB001"});
  EXPECT_EQ(refused.length, 1343);
  EXPECT_EQ(run_check(tvr_dtval_rvbea_dxeb, rvbea_dxeb("010000"), at(k2018)).codes, Codes{});
  EXPECT_EQ(run_check(tvr_dtval_rvbea_dxeb, rvbea_dxeb(), at(k2018)).codes, Codes{"DXEB001"});
}

// HINDERUNGSGRUND stands at 157 and the month count at 159. With 13, months must be absent.
// Resizing to 772 = 261 + 511 adds one blank month, whose year, month and hindrance all fail.
TEST(RvbeaDxeb, FieldRules) {
  const Rec r = rvbea_dxeb();
  expect_codes(
      {
          {"A BBNRAS in 010100", with(r, 42, "A1234564"), 0, "", {"DXEB050"}},
          {"A BBNRAS in 010000", with(rvbea_dxeb("010000"), 42, "A1234564"), 0, k2018, {}},
          {"blank VSNR", Rec(r).fill(104, 12, ' '), 0, "", {"DXEB070"}},
          {"HINDERUNGSGRUND 13 without months", rvbea_dxeb_plain("13"), 0, "", {}},
          {"HINDERUNGSGRUND 13 with a month", Rec(rvbea_dxeb_plain("13")).put(159, "01").resize(772), 0, "",
           {"DXEBP25", "DXEBP30", "DXEBP35", "DXEBP40", "DXEBP60"}},
          {"HINDERUNGSGRUND 19", rvbea_dxeb_plain("19"), 0, "", {"DXEB100"}},
          {"HINDERUNGSGRUND 99", rvbea_dxeb_plain("99"), 0, "", {}},
          {"HINDERUNGSGRUND 10", rvbea_dxeb_plain("10"), 0, "", {"DXEB100"}},
          {"HINDERUNGSGRUND not digits", rvbea_dxeb_plain("1X"), 0, "", {"DXEB100"}},
          {"EB-JAHR", with(r, 161, "X018"), 0, "", {"DXEBP30"}},
          {"EB-MONAT", with(r, 165, "0X"), 0, "", {"DXEBP35"}},
          {"month's HINDERUNGSGRUND", with(r, 167, "X1"), 0, "", {"DXEBP40"}},
          {"month's hindrance with values", with(r, kDxebMonth2 + 6, "11"), 0, "", {"DXEBP65"}},
          {"misspelt value name", with(r, kDxebValues, "EBV-BRUTTX"), 0, "", {"DXEBP68"}},
          {"value name in the wrong case", with(r, kDxebValues + 30, "EBV-netto"), 0, "", {"DXEBP68"}},
          {"values are not tested", with(r, kDxebValues + 15, "XXX"), 0, "", {}},
          {"month RESERVE", with(r, 161 + 510, "X"), 0, "", {"DXEBP70"}},
          {"second month RESERVE", with(r, kDxebValues + 60 + 499, "X"), 0, "", {"DXEBP70"}},
          {"closing RESERVE", with(r, 1342, "X"), 0, "", {"DXEBP80"}},
      },
      dxeb_codes);
}

// A month without values takes 511 bytes, so 48 of them add 24528 to the plain 261. Each gets year
// 2018, month 01, hindrance 00 and a value count of 000.
TEST(RvbeaDxeb, Counts) {
  // 48 months pass; 49 announce nothing.
  Rec m48 = Rec(rvbea_dxeb_plain("00")).put(159, "48").resize(261 + 48 * 511);
  for (int i = 0; i < 48; ++i) m48.put(161 + 511 * i, "201801000");
  for (int i = 0; i < 48; ++i) m48.put(161 + 511 * i + 8, "000");
  const CheckResult ok = run_check(tvr_dtval_rvbea_dxeb, m48, at(""));
  EXPECT_EQ(ok.codes, Codes{});
  EXPECT_EQ(ok.length, 261 + 48 * 511);
  // A count of 49 is refused with DXEBP20 and walks no month, so only the plain 261 bytes are
  // counted.
  const CheckResult m49 = run_check(tvr_dtval_rvbea_dxeb, Rec(rvbea_dxeb_plain("00")).put(159, "49"), at(""));
  EXPECT_EQ(m49.codes, Codes{"DXEBP20"});
  EXPECT_EQ(m49.length, 261);
  // A month's value count that is not digits walks no value.
  const CheckResult values = run_check(tvr_dtval_rvbea_dxeb, with(rvbea_dxeb(), kDxebMonth2 + 8, "0X2"), at(""));
  EXPECT_EQ(values.codes.front(), "DXEBP60");
  // The second month's two values, 60 bytes, drop out of the length written back.
  EXPECT_EQ(values.length, 1343 - 60);
}

TEST(RvbeaDxeb, EntriesPastTheGivenLengthRecordTheirLengthCode) {
  // Cut inside the second month's first value name: that value holds fewer
  // than 16 bytes ("EBV-B" and blanks), the second none.
  const CheckResult r = run_check(tvr_dtval_rvbea_dxeb, Rec(rvbea_dxeb()).resize(kDxebValues + 5), at("", 1));
  EXPECT_EQ(r.codes, (Codes{"DXEB910", "DXEBP68", "DXEB910", "DXEBP68"}));
  // The announced 1343 is still written back after the cut.
  EXPECT_EQ(r.length, 1343);
}

// The records the benchmarks and the no-allocation batch take as their faulty
// rows: nine errors each, the full list written, the length still written back.
TEST(RvbeaRecords, NineErrorRecords) {
  // Codes come in walking order: head fields first, then entry by entry. TEILNAHME is refused once
  // for each entry, which makes DXRR030 appear twice.
  const CheckResult dxrr = run_check(tvr_dtval_rvbea_dxrr, rvbea_dxrr_nine_errors(), at(""));
  EXPECT_EQ(dxrr.codes, (Codes{"DXRR001", "DXRR040", "DXRR050", "DXRR060", "DXRR010", "DXRR020", "DXRR030",
                               "DXRRP30", "DXRR030"}));
  EXPECT_EQ(dxrr.length, 436);
  const CheckResult dxar = run_check(tvr_dtval_rvbea_dxar, rvbea_dxar_nine_errors(), at(""));
  EXPECT_EQ(dxar.codes, (Codes{"DXAR001", "DXAR060", "DXAR073", "DXAR080", "DXAR090", "DXAR020", "DXAR025",
                               "DXARP40", "DXARP50"}));
  EXPECT_EQ(dxar.length, 818);
  const CheckResult dxeb = run_check(tvr_dtval_rvbea_dxeb, rvbea_dxeb_nine_errors(), at(""));
  EXPECT_EQ(dxeb.codes, (Codes{"DXEB001", "DXEB060", "DXEB073", "DXEB080", "DXEB090", "DXEBP30", "DXEBP35",
                               "DXEBP68", "DXEBP80"}));
  EXPECT_EQ(dxeb.length, 1343);
}

// Every valid record cut at every length, with and without RecordFlags 1
// and 2: nothing beyond the given length is read (the sanitizer build sees
// to that) and the check answers.
TEST(RvbeaRecords, CutAtEveryLength) {
  const struct {
    RecordCheckFn fn;
    Rec rec;
  } records[] = {
      {tvr_dtval_rvbea_dxrr, rvbea_dxrr(2)},
      {tvr_dtval_rvbea_dxar, rvbea_dxar()},
      {tvr_dtval_rvbea_dxeb, rvbea_dxeb()},
  };
  // Each record is cut at every prefix, for each flag combination 0 to 3. Every run must answer
  // with a count of zero or more. With RecordFlags 1 set, a prefix of the full length must record
  // no code.
  for (const auto& [fn, rec] : records) {
    for (int flags : {0, 1, 2, 3}) {
      for (int n = 0; n <= rec.size(); ++n) {
        const std::string bytes = rec.str().substr(0, static_cast<std::size_t>(n));
        const CheckResult r = run_check(fn, Rec(bytes), at("", flags));
        EXPECT_GE(r.count, 0);
        if ((flags & 1) != 0 && n == rec.size()) {
          EXPECT_EQ(r.codes, Codes{});
        }
      }
    }
  }
}

}  // namespace
}  // namespace tvr::testkit

// The ALG certificates' tests across the entries of a counted block, the
// collected lists at their edges, and the deciding cases of the name,
// address, employer, tax and social-insurance blocks, which the
// certificates are the only way to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "employer/alg/certificate_records.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

Options at(const char* timestamp, int flags = 0, int sender_kind = 67) {
  return alg_options(timestamp, flags, sender_kind);
}

// A DSAB from 20150101 with the entries given (each list in place of the
// valid record's one entry) and the markers counting them.
struct DsabEntries {
  std::vector<Rec> dbse{alg_dbse_zero_begin()};
  std::vector<Rec> dbsb{alg_dbsb()};
  std::vector<Rec> dbaz{alg_dbaz()};
  std::vector<Rec> dben{alg_dben()};
  std::vector<Rec> dbfz{alg_dbfz()};

  Rec record() const {
    const auto count = [](const std::vector<Rec>& v) {
      const int n = static_cast<int>(v.size()) % 100;
      return std::string{static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
    };
    Rec r = alg_dsab_fixed().put(162, count(dbse)).put(167, count(dbsb)).put(169, count(dbaz)).put(171, count(dben))
                .put(173, count(dbfz));
    r.append(alg_dbna()).append(alg_dban()).append(alg_dbag()).append(alg_dbab());
    for (const Rec& e : dbse) r.append(e);
    r.append(alg_dbsa());
    for (const Rec& e : dbsb) r.append(e);
    for (const Rec& e : dbaz) r.append(e);
    for (const Rec& e : dben) r.append(e);
    for (const Rec& e : dbfz) r.append(e);
    return r.append(alg_dbha()).append(alg_dbke());
  }
};

Codes dsab_codes(const Rec& rec, const char* timestamp = kAlgDate) {
  return run_check(tvr_dtval_alg_dsab, rec, at(timestamp)).codes;
}

Rec absence(const char* begin, const char* end, const char* kind = "01") {
  return alg_dbfz().put(4, begin).put(12, kind).put(14, end);
}

// ---- the tests after the entries ---------------------------------------------------------

TEST(AlgCertificateEntries, TaxAndInsuranceEntries) {
  DsabEntries two_zero;
  two_zero.dbse = {alg_dbse_zero_begin(), alg_dbse_zero_begin()};
  DsabEntries one_zero;
  one_zero.dbse = {alg_dbse(), alg_dbse_zero_begin()};
  DsabEntries none_zero;
  none_zero.dbse = {alg_dbse()};
  EXPECT_EQ(dsab_codes(two_zero.record()), Codes({"DBSE040"}));
  EXPECT_EQ(dsab_codes(one_zero.record()), Codes());
  EXPECT_EQ(dsab_codes(none_zero.record()), Codes({"DBSE040"}));

  // DBSV before 2015: one entry with both dates zeros, or exactly one of more.
  const auto dsab_2014 = [](const std::vector<Rec>& dbsv) {
    Rec r = alg_dsab_fixed(false).put(164, dbsv.size() == 1 ? "01" : "02");
    r.append(alg_dbna()).append(alg_dban()).append(alg_dbag()).append(alg_dbab()).append(alg_dbse_zero_begin(false));
    for (const Rec& e : dbsv) r.append(e);
    return r.append(alg_dbaz()).append(alg_dben(false)).append(alg_dbfz(false)).append(alg_dbha())
        .append(alg_dbke(false));
  };
  const Rec dated = alg_dbsv().put(8, "20140101").put(19, "00000000");
  EXPECT_EQ(dsab_codes(dsab_2014({dated}), kAlgDate2014), Codes({"DBSV066"}));
  EXPECT_EQ(dsab_codes(dsab_2014({dated, alg_dbsv_zero_dates()}), kAlgDate2014), Codes());
  EXPECT_EQ(dsab_codes(dsab_2014({alg_dbsv_zero_dates(), alg_dbsv_zero_dates()}), kAlgDate2014),
            Codes({"DBSV066"}));
}

TEST(AlgCertificateEntries, WorkingTimeAndPayEntries) {
  const Rec changed = alg_dbaz().put(8, "0040").put(12, "01").put(14, "20150601");
  DsabEntries two_unchanged;
  two_unchanged.dbaz = {alg_dbaz(), alg_dbaz()};
  DsabEntries one_unchanged;
  one_unchanged.dbaz = {changed, alg_dbaz()};
  DsabEntries none_unchanged;
  none_unchanged.dbaz = {changed};
  EXPECT_EQ(dsab_codes(two_unchanged.record()), Codes({"DBAZ217"}));
  EXPECT_EQ(dsab_codes(one_unchanged.record()), Codes());
  EXPECT_EQ(dsab_codes(none_unchanged.record()), Codes({"DBAZ217"}));

  // At most one month with holiday days and one with holiday pay.
  const Rec holiday_pay = alg_dben().put(95, "0000012000").put(105, "1");
  const Rec holiday_days = alg_dben().put(92, "005");
  DsabEntries two_of_three_paid;
  two_of_three_paid.dben = {holiday_pay, alg_dben(), holiday_pay};
  DsabEntries two_with_days;
  two_with_days.dben = {holiday_days, holiday_days};
  DsabEntries one_each;
  one_each.dben = {holiday_days, holiday_pay};
  EXPECT_EQ(dsab_codes(two_of_three_paid.record()), Codes({"DBEN711"}));
  EXPECT_EQ(dsab_codes(two_with_days.record()), Codes({"DBEN706"}));
  EXPECT_EQ(dsab_codes(one_each.record()), Codes());

  // DSEU's working time from 2015: one without change, at most one with
  // average hours and one with average days.
  const auto dseu = [](const std::vector<Rec>& dbez) {
    Rec r = alg_dseu_fixed().put(169, dbez.size() == 1 ? "01" : "02");
    r.append(alg_dbna()).append(alg_dban()).append(alg_dbag()).append(alg_dbab()).append(alg_dbse_zero_begin())
        .append(alg_dbsa().put(11, " ")).append(alg_dbsb());
    for (const Rec& e : dbez) r.append(e);
    return r.append(alg_dbee()).append(alg_dbfz()).append(alg_dbku());
  };
  EXPECT_EQ(run_check(tvr_dtval_alg_dseu, dseu({alg_dbez(), alg_dbez()}), at(kAlgDate)).codes,
            Codes({"DBEZ217", "DBEZ245", "DBEZ255"}));
  EXPECT_EQ(run_check(tvr_dtval_alg_dseu, dseu({alg_dbez(), alg_dbez().put(8, "0120150601").put(18, "0000000")}),
                      at(kAlgDate))
                .codes,
            Codes());
}

// Two absences overlap when one's begin or end lies on or after the other's
// begin and before its end: recorded once.
TEST(AlgCertificateEntries, AbsencesOverlap) {
  const struct {
    const char* what;
    std::vector<Rec> dbfz;
    Codes codes;
  } cases[] = {
      {"overlapping", {absence("20150105", "20150110"), absence("20150108", "20150120")}, {"DBFZ042"}},
      {"meeting at an end date", {absence("20150105", "20150110"), absence("20150110", "20150120")}, {"DBFZ042"}},
      {"one after the other", {absence("20150105", "20150110"), absence("20150111", "20150120")}, {}},
      {"the later first", {absence("20150111", "20150120"), absence("20150105", "20150111")}, {"DBFZ042"}},
      {"three overlapping", {absence("20150105", "20150120"), absence("20150106", "20150107"),
                             absence("20150108", "20150109")}, {"DBFZ042"}},
      {"an open end inside another", {absence("20150105", "20150120"), absence("20150108", "00000000", "11")}, {"DBFZ042"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DsabEntries e;
    e.dbfz = c.dbfz;
    EXPECT_EQ(dsab_codes(e.record()), c.codes);
  }
}

// 99 entries fill the lists without overrun and the walk reaches DBKE; a
// count of 99 with fewer entries ends with the record's code.
TEST(AlgCertificateEntries, ListsAtTheirEdges) {
  DsabEntries full;
  full.dben.assign(99, alg_dben());
  full.dbfz.clear();
  for (int i = 0; i < 99; ++i) {
    const int month = 1 + i / 28, day_of_month = 1 + i % 28;
    const std::string day = "2015" + std::to_string(month / 10) + std::to_string(month % 10) +
                            std::to_string(day_of_month / 10) + std::to_string(day_of_month % 10);
    full.dbfz.push_back(absence(day.c_str(), day.c_str()));
  }
  const Rec rec = full.record();
  const CheckResult r = run_check(tvr_dtval_alg_dsab, rec, at(kAlgDate));
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, rec.size());
  // The DBKE is reached: without it the record misses it.
  EXPECT_EQ(dsab_codes(Rec(rec).resize(rec.size() - 175)), Codes({"DSAB742"}));

  DsabEntries short_of_one = full;
  short_of_one.dben.pop_back();
  EXPECT_EQ(dsab_codes(short_of_one.record().put(171, "99")), Codes({"DSAB910"}));
}

// ---- the name, address, employer and workplace blocks through the records -------------------

// The DSAB before 2015 created on 20140501 (for processing dates from
// then), and the DSAB of version 02 created on 20141210.
Rec dsab_2014() { return alg_dsab(false).put(26, "20140501"); }
Rec dsab_v02() { return alg_dsab().put(4, "02").put(26, "20141210"); }
constexpr int kDbna2014 = 174;
constexpr int kDbna = 177;
constexpr int kDban = kDbna + 125;
constexpr int kDbag = kDban + 133;
constexpr int kDbab = kDbag + 533;
constexpr int kDbse = kDbab + 51;
constexpr int kDbsa = kDbse + 20;
constexpr int kDbsb = kDbsa + 29;

TEST(AlgCertificateBlocks, NameRulesByDate) {
  const struct {
    const char* what;
    Rec rec;
    const char* timestamp;
    int sender_kind;
    Codes codes;
  } cases[] = {
      {"family name X on 20140531", with(dsab_2014(), kDbna2014 + 4, "X         "), "20140531120000", 67,
       {"DBNA007"}},
      {"family name X on 20140601", with(dsab_2014(), kDbna2014 + 4, "X         "), "20140601120000", 67, {}},
      // SenderKind 67 records the code also for the first name's length.
      {"blank first name on 20141231", with(dsab_2014(), kDbna2014 + 34, "     "), "20141231120000", 72,
       {"DBNA029"}},
      {"blank first name from the employer on 20141231", with(dsab_2014(), kDbna2014 + 34, "     "),
       "20141231120000", 67, {"DBNA029", "DBNA029"}},
      {"blank first name on 20150101", with(dsab_v02(), kDbna + 34, "     "), "20150101120000", 67,
       {"DBNA028", "DBNA028"}},
      {"OFW from SenderKind 67", with(dsab_v02(), kDban + 4, "OFW").put(kDban + 7, "     "), "20150101120000", 67,
       {}},
      {"OFW from SenderKind 72", with(dsab_v02(), kDban + 4, "OFW").put(kDban + 7, "     "), "20150101120000", 72,
       {"DBAN012"}},
      {"both contact persons blank", with(dsab_v02(), kDbag + 223, std::string(60, ' ')).put(kDbag + 393, std::string(70, ' ')),
       "20150101120000", 67, {"DBAG240"}},
      {"workplace abroad without place", with(dsab_v02(), kDbab + 4, "A  ").put(kDbab + 7, std::string(44, ' ')),
       "20150101120000", 67, {}},
      {"workplace without country and place", with(dsab_v02(), kDbab + 4, std::string(47, ' ')), "20150101120000", 67,
       {"DBAB018", "DBAB122"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(run_check(tvr_dtval_alg_dsab, c.rec, at(c.timestamp, 0, c.sender_kind)).codes, c.codes);
  }
}

// ---- the tax and social-insurance blocks through the records ------------------------------------

TEST(AlgCertificateBlocks, TaxAndInsuranceRulesByRecord) {
  const Rec dsab = alg_dsab();
  const int dseu_dbsa = 176 + 125 + 133 + 533 + 51 + 20;
  const int dsne_dbsa = 168 + 125 + 133 + 533 + 51 + 100;
  const struct {
    const char* what;
    RecordCheckFn fn;
    Rec rec;
    Codes codes;
  } cases[] = {
      {"factor beside class 3", tvr_dtval_alg_dsab, with(dsab, kDbse + 4, "30500"), {"DBSE029"}},
      {"factor 0.999 beside class 4", tvr_dtval_alg_dsab, with(dsab, kDbse + 4, "40999"), {}},
      {"child allowance 1.2", tvr_dtval_alg_dsab, with(dsab, kDbse + 9, "012"), {"DBSE032"}},
      {"KNAPPRV blank in a DSAB", tvr_dtval_alg_dsab, with(dsab, kDbsa + 11, " "), {"DBSA025"}},
      {"KNAPPRV N in a DSEU", tvr_dtval_alg_dseu, with(alg_dseu(), dseu_dbsa + 11, "N"), {"DBSA027"}},
      {"PERSGRA 101 in a DSNE", tvr_dtval_alg_dsne, with(alg_dsne(), dsne_dbsa + 8, "101"), {"DBSA022"}},
      {"DSNE without regular pay", tvr_dtval_alg_dsne,
       with(alg_dsne(), 168 + 125 + 133 + 533 + 51 + 37, "0000000000"), {"DBNE150"}},
      {"PERSGR 000 ends the DBSB", tvr_dtval_alg_dsab, with(dsab, kDbsb + 12, "7777000"), {"DBSB020", "DBSB025"}},
      {"PERSGR 000", tvr_dtval_alg_dsab, with(dsab, kDbsb + 16, "000"), {"DBSB025"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(run_check(c.fn, c.rec, at(kAlgDate)).codes, c.codes);
  }
}

}  // namespace
}  // namespace tvr::testkit

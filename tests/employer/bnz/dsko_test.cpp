// The BNZ communication record (DSKO) through its export: a pay office's
// (SenderKind 49) alone, with the rules where it differs from BNA's: the
// dated establishment-number tests, test mode for 49 and 60, FEHLER-KENNZ by
// date and SenderKind, and KENNZ-FEHLRUECK.
#include <gtest/gtest.h>

#include <string>

#include "employer/bnz/bnz.h"
#include "employer/bnz/bw03_records.h"
#include "support/case_table.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

const std::string kSummary = bnz_old_vosz().at(4, 49);
constexpr const char* k2019Date = "20190615120000";

// The communication record of version 04 (from 2016) created on 01.06.2019.
Rec dsko_v04() { return with(bnz_dsko(), 39, "0420190601080000000000").put(410, "  "); }

// A record of `version` created on the processing day `date` (JJJJMMTT),
// with KENNZ-FEHLRUECK "P", accepted at every date.
Rec dated(const char* version, const char* date) {
  return with(bnz_dsko(), 39, version).put(41, date).put(411, "P");
}

// A communication record's codes, with the header's summary or without
// (null), its length written back checked on the way.
Codes dsko_codes(const Rec& rec, int kind, const std::string& timestamp, int flags = 0,
                 const char* summary = kSummary.c_str(), int length = 415) {
  Options o;
  o.timestamp = timestamp.c_str();
  o.flags = flags;
  o.sender_kind = kind;
  o.summary = summary;
  const CheckResult r = run_check(tvr_dtval_bnz_dsko, rec, o);
  EXPECT_EQ(r.length, length);
  return r.codes;
}

TEST(BnzDsko, FieldRulesInOrder) {
  const Rec d = bnz_dsko();
  const std::vector<Case> cases = {
      {"valid", d, 49, kBnzDate, {}},
      {"valid version 04", dsko_v04(), 49, k2019Date, {}},
      {"KENNUNG", with(d, 0, "DSKX"), 49, kBnzDate, {"DSKOv01"}},
      // Only the pay office's file may send one: BNA's employer, KVTZS and 0 record DSKO004.
      {"SenderKind 48", d, 48, kBnzDate, {"DSKO004"}},
      {"SenderKind 60", with(d, 61, "X"), 60, kBnzDate, {"DSKO004", "DSKO060"}},
      {"SenderKind 0", d, 0, kBnzDate, {"DSKO004"}},
      {"VERFAHREN BWNAC", with(d, 4, "BWNAC"), 49, kBnzDate, {"DSKOv05"}},
      {"sender against the header", with(d, 9, "29999991"), 49, kBnzDate, {"DSKOv15"}},
      {"receiver check digit", with(d, 24, "66667778"), 49, kBnzDate, {"DSKOv20"}},
      {"receiver's blanks", with(d, 32, "X"), 49, kBnzDate, {"DSKOv20"}},
      {"version 03", with(d, 39, "03"), 49, kBnzDate, {"DSKO042"}},
      {"creation no date, no time", with(d, 41, "20110631250000000000"), 49, kBnzDate, {"DSKO052", "DSKO056"}},
      {"creation later the same day", with(d, 41, "20110615120001000000"), 49, kBnzDate, {"DSKO054"}},
      {"FEHLER-ANZAHL without FEHLER-KENNZ", with(d, 62, "1"), 49, kBnzDate, {"DSKO072"}},
      {"ABSNER check digit", with(d, 63, "12345678"), 49, kBnzDate, {"DSKOv80"}},
      {"NAME1-ABSENDER", with(d, 93, std::string(30, ' ')), 49, kBnzDate, {"DSKO500"}},
      {"EMAIL at sign", with(d, 340, "beitrag.versorgungskasse.de  "), 49, kBnzDate, {"DSKO612"}},
      {"VER-BESTAETIGUNG", with(d, 410, "X"), 49, kBnzDate, {"DSKO620"}},
      {"RESERVE", with(d, 414, "X"), 49, kBnzDate, {"DSKO900"}},
      {"version 04, bytes 410-411", with(dsko_v04(), 411, "N"), 49, k2019Date, {"DSKO900"}},
  };
  expect_codes(cases, [](const Case& c) { return dsko_codes(c.fixed, c.kind, c.date); });
  EXPECT_EQ(dsko_codes(d, 49, kBnzDate, 0, nullptr), Codes());
}

// check_betriebsnummer takes the processing date: from 20150401 a number of
// the prefixes 106-108 needs no check digit (BNA, with date 0, refuses it).
TEST(BnzDsko, DatedEstablishmentNumbers) {
  const Rec v04 = dsko_v04();
  const std::vector<Case> cases = {
      {"receiver of prefix 106", with(v04, 24, "10612342"), 49, k2019Date, {}},
      {"ABSNER of prefix 106", with(v04, 63, "10612342"), 49, k2019Date, {}},
      {"sender of prefix 106", with(v04, 9, "10612342"), 49, k2019Date, {}},
      {"receiver of prefix 106 before April 2015", dated("02", "20150331").put(24, "10612342"), 49,
       "20150331120000", {"DSKOv20"}},
      {"ABSNER of prefix 106 before April 2015", dated("02", "20150331").put(63, "10612342"), 49,
       "20150331120000", {"DSKOv80"}},
      {"sender of prefix 106 before April 2015", dated("02", "20150331").put(9, "10612342"), 49,
       "20150331120000", {"DSKOv15"}},
  };
  expect_codes(cases, [](const Case& c) { return dsko_codes(c.fixed, c.kind, c.date, 0, nullptr); });
}

TEST(BnzDsko, TestMode) {
  const Rec pay_office = with(bnz_dsko(), 9, "99300502").put(24, "99300222");
  const Rec kvtzs = with(bnz_dsko(), 9, "99300001").put(24, "99300502");
  const std::vector<Case> cases = {
      {"pay office", pay_office, 49, kBnzDate, {}},
      {"pay office's real number", with(pay_office, 9, "12345671"), 49, kBnzDate, {"DSKOv15"}},
      {"pay office to the other test office", with(pay_office, 24, "99300001"), 49, kBnzDate, {}},
      {"pay office to a test number", with(pay_office, 24, "99300502"), 49, kBnzDate, {"DSKOv20"}},
      // KVTZS's rules still apply, after its DSKO004.
      {"KVTZS", kvtzs, 60, kBnzDate, {"DSKO004"}},
      {"KVTZS's sender", with(kvtzs, 9, "99300502"), 60, kBnzDate, {"DSKO004", "DSKOv15"}},
      {"KVTZS's receiver", with(kvtzs, 24, "99300222"), 60, kBnzDate, {"DSKO004", "DSKOv20"}},
  };
  expect_codes(cases, [](const Case& c) { return dsko_codes(c.fixed, c.kind, c.date, TVR_FLAG_TEST, nullptr); });
}

// FEHLER-KENNZ: before 2012 refused in every file, from 2012 in the pay
// office's file alone, never with a code of its own besides. The value is
// kept, so a record without DBFE blocks ends with DSKO910.
TEST(BnzDsko, ErrorFlagByDateAndSenderKind) {
  const std::vector<Case> cases = {
      {"pay office in 2011", dated("02", "20110601").put(61, "11"), 49, kBnzDate, {"DSKO062", "DSKO910"}},
      {"KVTZS in 2011", dated("02", "20110601").put(61, "11"), 60, kBnzDate, {"DSKO004", "DSKO062", "DSKO910"}},
      {"pay office in 2015", dated("02", "20150101").put(61, "11"), 49, "20150101120000", {"DSKO062", "DSKO910"}},
      {"KVTZS in 2015", dated("02", "20150101").put(61, "11"), 60, "20150101120000", {"DSKO004", "DSKO910"}},
      {"SenderKind 0 in 2015", dated("02", "20150101").put(61, "11"), 0, "20150101120000", {"DSKO004", "DSKO910"}},
      // A version-04 record before 2016 also records DSKO042.
      {"version 04 in 2015", dated("04", "20150101").put(61, "11").put(410, "  "), 49, "20150101120000",
       {"DSKO042", "DSKO062", "DSKO910"}},
      {"not a digit", dated("02", "20150101").put(61, "X"), 49, "20150101120000", {"DSKO060"}},
  };
  expect_codes(cases, [](const Case& c) { return dsko_codes(c.fixed, c.kind, c.date); });
  // With its two DBFE blocks behind it (567 bytes, RecordFlags 2) a returned record passes them.
  const Rec dbfe = Rec(76).put(0, "DBFEBW03120 KVBEITR1 nicht numerisch");
  const Rec returned = dated("02", "20150101").put(61, "12").append(dbfe).append(dbfe);
  EXPECT_EQ(dsko_codes(returned, 49, "20150101120000", TVR_FLAG_LONG, kSummary.c_str(), 567), Codes({"DSKO062"}));
  EXPECT_EQ(dsko_codes(returned, 60, "20150101120000", TVR_FLAG_LONG, kSummary.c_str(), 567), Codes({"DSKO004"}));
}

// KENNZ-FEHLRUECK (versions below 04): "J" and "K" from 2012, "N" until
// 2012, "P" always; any other value with the code of its side of 2012.
TEST(BnzDsko, ReturnKindByDate) {
  const struct {
    const char* what;
    char kind;
    const char* date;
    const char* text;  // as the DbfeBlock shows it, null: none
  } cases[] = {
      {"K before 2012", 'K', "20111231", "DSKO635 FERUECK ungleich N"},
      {"K from 2012", 'K', "20120101", nullptr},
      {"J before 2012", 'J', "20111231", "DSKO635 FERUECK ungleich N"},
      {"J from 2012", 'J', "20120101", nullptr},
      {"N in 2011", 'N', "20111231", nullptr},
      {"N in 2012", 'N', "20121231", nullptr},
      {"N from 2013", 'N', "20130101", "DSKO630 KENNZ-FEHLRUECK ungleich J oder K"},
      {"P", 'P', "20111231", nullptr},
      {"X before 2012", 'X', "20111231", "DSKO635 FERUECK ungleich N"},
      {"X from 2012", 'X', "20120101", "DSKO630 KENNZ-FEHLRUECK ungleich J, N, oder K"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Options o;
    const std::string timestamp = std::string(c.date) + "120000";
    o.timestamp = timestamp.c_str();
    o.sender_kind = 49;
    const CheckResult r = run_check(tvr_dtval_bnz_dsko, dated("02", c.date).put(411, std::string(1, c.kind)), o);
    EXPECT_EQ(r.texts, c.text ? std::vector<std::string>({c.text}) : std::vector<std::string>());
  }
}

TEST(BnzDsko, LengthRules) {
  EXPECT_EQ(dsko_codes(Rec(bnz_dsko()).resize(412), 49, kBnzDate, TVR_FLAG_SHORT), Codes());
  EXPECT_EQ(dsko_codes(Rec(bnz_dsko()).resize(345), 49, kBnzDate, TVR_FLAG_SHORT), Codes({"DSKO910"}));
  EXPECT_EQ(dsko_codes(with(bnz_dsko(), 39, "05").resize(345), 49, kBnzDate, TVR_FLAG_SHORT),
            Codes({"DSKO042", "DSKO612"}));
  EXPECT_EQ(dsko_codes(Rec(bnz_dsko()).put(415, " "), 49, kBnzDate), Codes({"DSKO910"}));
  EXPECT_EQ(dsko_codes(Rec(bnz_dsko()).put(415, " "), 49, kBnzDate, TVR_FLAG_LONG), Codes());
}

// The DBFE check with BNZ's codes.
TEST(BnzDbfe, BnzCodes) {
  const Rec block = Rec(76).put(0, "DBFXBW03050");
  const auto run = [&](int remaining, int flags) {
    return run_block_with([&](CheckState& st) { return bnz::check_bnz_dbfe(st, block.data(), remaining); },
                          bnz::kMessages, BlockOptions{.flags = flags})
        .texts;
  };
  EXPECT_EQ(run(76, 0), std::vector<std::string>({"DBFE001 KENNUNG ungleich DBFE"}));
  EXPECT_EQ(run(75, 0), std::vector<std::string>({"DBFE910 Gesamtlaenge DBFE falsch"}));
  EXPECT_EQ(run(11, TVR_FLAG_SHORT), std::vector<std::string>({"DBFE001 KENNUNG ungleich DBFE"}));
}

}  // namespace
}  // namespace tvr::testkit

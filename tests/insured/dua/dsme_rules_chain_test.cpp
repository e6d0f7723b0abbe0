// The DSME rules between the blocks, the block chain, the DBFE blocks and the
// bytes behind them.
//
// Each case is checked on the processing dates around each switch and for the
// SenderKinds the rule names; the records are those of dsme_rule_cases.h.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "insured/dua/dsme_rule_cases.h"
#include "tvrdtval.h"

namespace tvr::testkit::dsme_rules {
namespace {

// ---- rules between the blocks ---------------------------------------------------------------

TEST(DsmeRules, MinersFlagsAfterDbme) {
  // DSME326: DBKS with PERSGR 109, 110, 190 (and 0 in versions 03/04), for a
  // report that is no cancellation (version 02: from December 2012).
  const auto ks = [](const char* persgr, const std::string& date, const char* gd = "10") {
    return flags(gd, "JJNJNNJNNN", date).put(162, persgr);
  };
  const auto codes = [](const Rec& fixed, const std::string& date, bool cancel) {
    const Rec rec = complete(fixed, date);
    return only(run(cancel ? cancelled(rec) : rec, 4, date).codes, {"DSME326"});
  };
  const Codes dsme326{"DSME326"};
  EXPECT_EQ(codes(ks("109", "20121130"), "20121130", true), dsme326);
  EXPECT_EQ(codes(ks("109", "20121201"), "20121201", true), Codes());
  EXPECT_EQ(codes(ks("109", "20121201"), "20121201", false), dsme326);
  EXPECT_EQ(codes(ks("110", "20150615"), "20150615", false), dsme326);
  EXPECT_EQ(codes(ks("000", "20150615", "30"), "20150615", false), Codes());
  EXPECT_EQ(codes(ks("000", "20190615", "30"), "20190615", false), dsme326);
  EXPECT_EQ(codes(ks("190", "20190615"), "20190615", false), dsme326);
  EXPECT_EQ(codes(ks("190", "20190615"), "20190615", true), Codes());
  EXPECT_EQ(codes(ks("101", "20190615"), "20190615", false), Codes());

  // DSME325: the miners' person groups without DBKS (not in DASBV mode).
  const auto group = [](const char* persgr, const std::string& date) {
    return flags("10", "JJNJNNNNNN", date).put(162, persgr).put(77, kBbnr099);
  };
  const auto c325 = [&](const Rec& fixed, const std::string& date, bool cancel, int kind = 4) {
    const Rec rec = complete(fixed, date);
    return only(run(cancel ? cancelled(rec) : rec, kind, date).codes, {"DSME325"});
  };
  const Codes dsme325{"DSME325"};
  EXPECT_EQ(c325(group("140", "20120531"), "20120531", false), Codes());
  EXPECT_EQ(c325(group("140", "20120601"), "20120601", false), dsme325);
  EXPECT_EQ(c325(group("140", "20120601"), "20120601", true), dsme325);
  EXPECT_EQ(c325(group("140", "20121201"), "20121201", true), Codes());
  EXPECT_EQ(c325(group("144", "20190615"), "20190615", false), dsme325);
  EXPECT_EQ(c325(group("150", "20170630"), "20170630", false), Codes());
  EXPECT_EQ(c325(group("150", "20170701"), "20170701", false), dsme325);
  EXPECT_EQ(c325(group("140", "20190615").put(176, "J"), "20190615", false), Codes());
  EXPECT_EQ(c325(dasbv().put(162, "140").put(77, kBbnr099), "20190615", false, 55), Codes());

  // DSME328: the miners' insurer without DBKS (versions 03/04: PERSGR above 0).
  const auto miners = [](const char* persgr, const std::string& date, const char* gd = "10",
                         const char* mm = "JJJJNNNNNN") {
    return flags(gd, mm, date).put(162, persgr).put(77, kBbnr980).put(75, "0C");
  };
  const auto c328 = [&](const Rec& fixed, const std::string& date, bool cancel, int kind = 4) {
    const Rec rec = complete(fixed, date);
    return only(run(cancel ? cancelled(rec) : rec, kind, date).codes, {"DSME328"});
  };
  const Codes dsme328{"DSME328"};
  EXPECT_EQ(c328(miners("101", "20120531"), "20120531", false), Codes());
  EXPECT_EQ(c328(miners("101", "20120601"), "20120601", false), dsme328);
  EXPECT_EQ(c328(miners("101", "20121130"), "20121130", true), dsme328);
  EXPECT_EQ(c328(miners("101", "20121201"), "20121201", true), Codes());
  EXPECT_EQ(c328(miners("000", "20150615", "30", "JJNJNNNNNN"), "20150615", false), dsme328);
  EXPECT_EQ(c328(miners("000", "20190615", "30", "JJNJNNNNNN"), "20190615", false), Codes());
  EXPECT_EQ(c328(miners("109", "20190615"), "20190615", false), Codes());
  EXPECT_EQ(c328(miners("101", "20190615").put(176, "J"), "20190615", false), Codes());
  EXPECT_EQ(c328(miners("101", "20190615").put(77, kBbnr098).put(75, "0G"), "20190615", false), dsme328);
  EXPECT_EQ(c328(dasbv().put(77, kBbnr980).put(75, "0C"), "20190615", false, 55), Codes());

  // DSME327: DBKS at the miners' establishments only for the miners' person groups.
  const auto at_990 = [](const char* persgr, const std::string& date) {
    return flags("10", "JJNJNNJNNN", date).put(162, persgr).put(77, kBbnr990);
  };
  const auto texts327 = [&](const Rec& fixed, const std::string& date, bool cancel) {
    const Rec rec = complete(fixed, date);
    const CheckResult r = run(cancel ? cancelled(rec) : rec, 4, date);
    std::vector<std::string> texts;
    for (const std::string& t : r.texts)
      if (t.rfind("DSME327", 0) == 0) texts.push_back(t);
    return texts;
  };
  const std::vector<std::string> old_text{
      "DSME327 MMKS = J nur bei PERSGR 140,141,142,143,144 oder 149 zulaessig"};
  const std::vector<std::string> new_text{
      "DSME327 MMKS = J nur bei PERSGR 140 bis 144, 149 oder 150 zulaessig"};
  EXPECT_EQ(texts327(at_990("101", "20120531"), "20120531", false), std::vector<std::string>());
  EXPECT_EQ(texts327(at_990("101", "20120601"), "20120601", false), old_text);
  EXPECT_EQ(texts327(at_990("101", "20121130"), "20121130", true), old_text);
  EXPECT_EQ(texts327(at_990("101", "20121201"), "20121201", true), std::vector<std::string>());
  EXPECT_EQ(texts327(at_990("150", "20170630"), "20170630", false), old_text);
  EXPECT_EQ(texts327(at_990("101", "20170701"), "20170701", false), new_text);
  EXPECT_EQ(texts327(at_990("101", "20170701"), "20170701", true), std::vector<std::string>());
  EXPECT_EQ(texts327(at_990("150", "20170701"), "20170701", false), std::vector<std::string>());
  EXPECT_EQ(texts327(at_990("142", "20190615").put(77, kBbnr099), "20190615", false),
            std::vector<std::string>());
}

TEST(DsmeRules, ReferencesAfterDbme) {
  // From June 2012, for a report that is no cancellation: AZ-VU with reference characters only.
  const auto azvu = [](const std::string& date) { return with_vsnr(date).put(92, "AZ*1"); };
  EXPECT_EQ(codes_of(azvu("20120531"), 4, "20120531"), Codes());
  EXPECT_EQ(codes_of(azvu("20120601"), 4, "20120601"), Codes({"DSME161"}));
  EXPECT_EQ(run(cancelled(complete(azvu("20120601"), "20120601")), 4, "20120601").codes, Codes());
  EXPECT_EQ(codes_of(with_vsnr().put(92, "AZ-1/2.3 b"), 4), Codes());
  // Versions 03/04: DATENSATZ-ID for everyone, the software identifiers for employers.
  expect_codes({
      {"version 03, DATENSATZ-ID", employer("20170615").put(227, "ID#"), 3, "20170615", {"DSME645"}},
      {"version 03, product", employer("20170615").put(212, "       "), 3, "20170615", {"DSME635"}},
      {"version 03, modification", employer("20170615").put(219, "        "), 3, "20170615", {"DSME640"}},
      {"version 04, product from SenderKind 4", with_vsnr().put(212, "       "), 4, "20190615", {}},
      {"version 04, DATENSATZ-ID from SenderKind 4", with_vsnr().put(227, "ID#"), 4, "20190615", {"DSME645"}},
      {"version 04, both from SenderKind 15",
       employer()
           .put(24, "66667777")
           .put(212, "       ")
           .put(219, "        ")
           .put(165, "20")
           .put(170, "NJJJNNNNNN")
           .put(183, "J"),
       15,
       "20190615",
       {"DSME635", "DSME640"}},
  });
}

TEST(DsmeRules, TransmissionAndStatusAfterDbme) {
  const auto mm2 = [](const std::string& date) { return with_vsnr(date).put(181, "2"); };
  EXPECT_EQ(codes_of(mm2("20121130"), 4, "20121130"), Codes());
  EXPECT_EQ(codes_of(mm2("20121201"), 4, "20121201"), Codes({"DSME384"}));
  EXPECT_EQ(run(cancelled(complete(mm2("20121201"), "20121201")), 4, "20121201").codes, Codes());
  // Without DBME (and without DBSO and DBKV) the rule is not applied.
  EXPECT_EQ(codes_of(mm2("20190615").put(165, "60").put(170, "NJNJNNNNNN"), 4), Codes());
  // DSME210: the railway and post employers' registrations.
  const auto post = [](const std::string& date, const char* gd = "10") {
    return with_vsnr(date).put(77, kBbnr985).put(162, "102").put(165, gd);
  };
  EXPECT_EQ(codes_of(post("20141130"), 4, "20141130"), Codes());
  EXPECT_EQ(codes_of(post("20141201"), 4, "20141201"), Codes({"DSME210"}));
  EXPECT_EQ(codes_of(post("20190615", "40"), 4), Codes({"DSME210"}));
  EXPECT_EQ(codes_of(post("20190615", "30"), 4), Codes());
  EXPECT_EQ(codes_of(post("20190615").put(162, "107"), 4), Codes());
  EXPECT_EQ(codes_of(post("20190615").put(162, "204"), 4), Codes());
  EXPECT_EQ(run(cancelled(complete(post("20190615"))), 4).codes, Codes());
}

TEST(DsmeRules, PeriodBeginAfterTheBirthDate) {
  // From 2019, for a registration that is no cancellation, ZEITRAUM-BEGINN may
  // not lie before the birth date of DBGB (19850715).
  const auto begin = [](const char* zrbg, const std::string& date = "20190615", const char* gd = "10") {
    Rec rec = complete(employer(date).put(165, gd), date);
    // A period before 2011: no care insurance before 1995, no occupation key, no KENNZSAN.
    return rec.put(559 + 6, zrbg).put(559 + 31, "1110").fill(559 + 35, 9, ' ').put(559 + 47, " ");
  };
  EXPECT_EQ(run(begin("19800101", "20181231"), 3, "20181231").codes, Codes());
  const CheckResult r = run(begin("19800101"), 3);
  EXPECT_EQ(r.codes, Codes({"DBME045"}));
  ASSERT_EQ(r.texts.size(), 1u);
  EXPECT_EQ(r.texts[0], "DBME045 ZEITRAUM-BEGINN muss groesser GBDT im DBGB sein");
  EXPECT_EQ(run(begin("19850714"), 3).codes, Codes({"DBME045"}));
  EXPECT_EQ(run(begin("19850715"), 3).codes, Codes());
  EXPECT_EQ(only(run(begin("19800101", "20190615", "40"), 3).codes, {"DBME045"}), Codes({"DBME045"}));
  EXPECT_EQ(run(begin("19800101", "20190615", "13"), 3).codes, Codes({"DBME045"}));
  EXPECT_EQ(run(begin("19800101").put(559 + 4, "J"), 3).codes, Codes());
  EXPECT_EQ(only(run(begin("19800101", "20190615", "30"), 3).codes, {"DBME045"}), Codes());
  EXPECT_EQ(run(begin("19800231"), 3).codes, Codes({"DBME034"}));  // not a date: no comparison
}

TEST(DsmeRules, RulesAfterDbsoAndDbkv) {
  // An employer's report with DBME and DBSO: the reference rules after each block.
  const auto with_dbso = [](const std::string& date) {
    return employer(date).put(183, "J").put(92, "AZ*1").put(181, "2").put(184, "1").put(165, "11");
  };
  EXPECT_EQ(codes_of(with_dbso("20190615"), 3),
            Codes({"DSME388", "DSME248", "DSME161", "DSME384", "DSME401", "DSME161", "DSME384", "DSME401"}));
  Rec cancelled_dbso = complete(with_dbso("20190615"));
  cancelled_dbso.put(cancelled_dbso.size() - 13 + 4, "J");
  EXPECT_EQ(run(cancelled_dbso, 3).codes, Codes({"DSME388", "DSME248", "DSME161", "DSME384", "DSME401"}));
  // Before December 2012 only after DBME (from June 2012 its AZ-VU rule).
  EXPECT_EQ(codes_of(with_dbso("20121130"), 3, "20121130"),
            Codes({"DSME388", "DSME248", "DSME161", "DSME401"}));

  // A change of health insurer (GD 58) has DBKV and no DBME: the rules after
  // DBKV, but not the status rule.
  const auto with_dbkv = [](const std::string& date) {
    return employer(date)
        .put(63, kVsnr)
        .put(165, "58")
        .put(170, "NJNNNNNNNN")
        .put(188, "J")
        .put(92, "AZ*1")
        .put(181, "2")
        .put(184, "1");
  };
  EXPECT_EQ(codes_of(with_dbkv("20190615").put(212, "       "), 3), Codes({"DSME161", "DSME635", "DSME384"}));
  Rec cancelled_dbkv = complete(with_dbkv("20190615").put(212, "       "));
  cancelled_dbkv.put(cancelled_dbkv.size() - 150 + 4, "J");
  EXPECT_EQ(run(cancelled_dbkv, 3).codes, Codes());
  EXPECT_EQ(codes_of(with_dbkv("20121130"), 3, "20121130"), Codes());
  EXPECT_EQ(codes_of(with_dbkv("20121201"), 3, "20121201"), Codes({"DSME161", "DSME384"}));
}

// ---- the chain, DBFE blocks and tail ---------------------------------------------------------

TEST(DsmeRules, EachAnnouncedBlockMissing) {
  const struct {
    int offset;
    const char* code;
  } cases[] = {
      {170, "DSME930"}, {171, "DSME931"}, {172, "DSME932"}, {173, "DSME933"},
      {174, "DSME934"}, {175, "DSME935"}, {176, "DSME936"}, {177, "DSME937"},
      {178, "DSME938"}, {179, "DSME939"}, {183, "DSME940"}, {188, "DSME941"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    // The flag says "J" but the block is not there: the error ends the check.
    Rec fixed = flags("99", "NNNNNNNNNN").put(c.offset, "N");
    Rec rec = complete(fixed);
    rec.put(c.offset, "J");
    const Codes codes = run(rec, 5).codes;
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.back(), c.code);
    EXPECT_EQ(std::count_if(codes.begin(), codes.end(),
                            [](const std::string& s) { return s.rfind("DSME9", 0) == 0; }),
              1);
  }
  // DBBF (before 2018) and DBBM (from 2018): the two entries of DSME942.
  Rec dbbf = complete(with_vsnr("20170615"), "20170615");
  dbbf.put(359, "J");
  CheckResult r = run(dbbf, 4, "20170615");
  ASSERT_EQ(r.texts.size(), 1u);
  EXPECT_EQ(r.texts[0], "DSME942 DBBF - DBBF fehlt oder an falscher Stelle");
  Rec dbbm = complete(with_vsnr());
  dbbm.put(359, "J");
  r = run(dbbm, 4);
  ASSERT_EQ(r.texts.size(), 1u);
  EXPECT_EQ(r.texts[0], "DSME942 DBBM - Bestandsabweichung Meldeverf. fehlt o. an falscher Stelle");
}

TEST(DsmeRules, BlocksInTheWrongOrder) {
  Rec rec = employer().append(dbme_v04()).append(dbna()).append(dban()).append(dbgb());
  EXPECT_EQ(run(rec, 3).codes, Codes({"DSME932"}));
}

TEST(DsmeRules, ShortBlockBeforeTheEnd) {
  // DBGB of 100 bytes where DBAN should follow: DBGB's own length error; the
  // walk moves on by 117 and misses DBAN.
  Rec rec = employer().append(dbme_v04()).append(dbna()).append(dbgb().resize(100));
  CheckResult r = run(rec, 3);
  EXPECT_EQ(r.codes, Codes({"DBGB910", "DSME933"}));
  EXPECT_EQ(r.length, 559 + 147 + 125 + 117);
  // With RecordFlags 1 the short DBGB passes, but the walk still moves on by 117.
  r = run(rec, 3, "20190615", nullptr, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DSME933"}));
  EXPECT_EQ(r.length, 559 + 147 + 125 + 117);
}

TEST(DsmeRules, LengthOfTheWholeChain) {
  // Every block of a version-03 report from 2017 (DBBF with two entries).
  Rec fixed = employer("20170615")
                  .put(63, kVsnr)
                  .put(165, "37")
                  .put(170, "JJJJJJJJJJ")
                  .put(167, "129")
                  .put(183, "J")
                  .put(188, "J")
                  .put(359, "J");
  Rec rec = complete(fixed, "20170615");
  const int without_dbbf = rec.size() - (20 + 72);
  rec.resize(without_dbbf).append(Rec(20 + 2 * 72).put(0, "DBBF2"));
  const CheckResult r = run(rec, 5, "20170615");
  EXPECT_EQ(r.codes, Codes({"DSME232", "DSME332", "DSME388", "DSME248"}));
  EXPECT_EQ(r.length, 559 + 147 + 125 + 117 + 133 + 27 + 91 + 220 + 5 + 20 + 208 + 13 + 150 + 164);
  EXPECT_EQ(r.length, rec.size());
  // DBKV in December 2014: the long form when the block holds more than 82 bytes.
  const auto dbkv = [](int length) {
    // The long form of a period before 2015 has its earnings of each branch at 0.
    Rec block = dbkv_for("02", 20141215);
    if (length == 150) block.resize(150).put(73, "000000000000000000000000");
    return complete(with_vsnr("20141215"), "20141215").append(block);
  };
  Rec long_form = dbkv(150);
  long_form.put(188, "J");
  EXPECT_EQ(run(long_form, 4, "20141215").length, long_form.size());
  EXPECT_EQ(run(long_form, 4, "20141215").codes, Codes({"DSME248"}));
  Rec short_form = dbkv(82);
  short_form.put(188, "J");
  EXPECT_EQ(run(short_form, 4, "20141215").length, short_form.size());
  EXPECT_EQ(run(short_form, 4, "20141215").codes, Codes({"DSME248"}));
}

TEST(DsmeRules, DbfeBlocks) {
  const Rec dbfe = Rec(76).put(0, "DBFEDSME050 DATUM-ERSTELLUNG nicht numerisch");
  const Rec base = complete(with_vsnr());
  const auto returned = [&](const char* kz_anzahl) {
    Rec rec = base;
    return rec.put(61, kz_anzahl);
  };
  // Two announced, two there: each adds 76.
  CheckResult r = run(Rec(returned("12")).append(dbfe).append(dbfe), 4);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, base.size() + 152);
  // Two announced, one there.
  r = run(Rec(returned("12")).append(dbfe), 4);
  EXPECT_EQ(r.codes, Codes({"DSME910"}));
  EXPECT_EQ(r.length, base.size() + 76);
  // The second one with another identifier.
  r = run(Rec(returned("12")).append(dbfe).append(Rec(76).put(0, "DBFX")), 4);
  EXPECT_EQ(r.codes, Codes({"DSME910"}));
  // A DBFE block that is too short: its own length error, and the length names the full block.
  r = run(Rec(returned("11")).append(Rec(dbfe).resize(50)), 4);
  EXPECT_EQ(r.codes, Codes({"DBFE910"}));
  EXPECT_EQ(r.length, base.size() + 76);
  // With RecordFlags 1 a DBFE block of at least 11 bytes passes.
  r = run(Rec(returned("11")).append(Rec(dbfe).resize(11)), 4, "20190615", nullptr, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, base.size() + 76);
  r = run(Rec(returned("11")).append(Rec(dbfe).resize(10)), 4, "20190615", nullptr, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DBFE910"}));
  // An error flag without count: no DBFE block is walked, so one that is there is surplus.
  r = run(Rec(returned("10")).append(dbfe), 4);
  EXPECT_EQ(r.codes, Codes({"DSMEv50", "DSME910"}));
  EXPECT_EQ(r.length, base.size());
  // Blanks after the DBFE blocks only with RecordFlags 2.
  r = run(Rec(returned("11")).append(dbfe).append("    "), 4, "20190615", nullptr, TVR_FLAG_LONG);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, base.size() + 76);
  r = run(Rec(returned("11")).append(dbfe).append("    "), 4);
  EXPECT_EQ(r.codes, Codes({"DSME910"}));
  r = run(Rec(returned("11")).append(dbfe).append(dbfe), 4, "20190615", nullptr, TVR_FLAG_LONG);
  EXPECT_EQ(r.codes, Codes({"DSME910"}));
}

TEST(DsmeRules, TailBehindTheBlocks) {
  const int whole = dsme_v04().size();
  // A DBFE block on a record without FEHLER-KZ.
  EXPECT_EQ(run(Rec(dsme_v04()).append(Rec(76).put(0, "DBFEDSME050")), 3).codes, Codes({"DSME910"}));
  // Blanks only with RecordFlags 2, and nothing else.
  EXPECT_EQ(run(Rec(dsme_v04()).append("   "), 3).codes, Codes({"DSME910"}));
  const CheckResult r = run(Rec(dsme_v04()).append("   "), 3, "20190615", nullptr, TVR_FLAG_LONG);
  EXPECT_EQ(r.count, 0);
  EXPECT_EQ(r.length, whole);
  EXPECT_EQ(run(Rec(dsme_v04()).append("  x"), 3, "20190615", nullptr, TVR_FLAG_LONG).codes,
            Codes({"DSME910"}));
}

TEST(DsmeRules, ShortLastBlockEndsWithItsOwnLengthError) {
  const int whole = dsme_v04().size();
  const CheckResult r = run(Rec(dsme_v04()).resize(whole - 40), 3);
  EXPECT_EQ(r.codes, Codes({"DBAN910"}));
  EXPECT_EQ(r.length, whole);
}

TEST(DsmeRules, SenderRulesOfAMarkSeeItsOwnValue) {
  // The sender rules of the one-character marks (and of SASC) are applied to
  // the value as it stands, also when the value itself was refused; VSTR, the
  // establishment numbers and the flags are not tested further.
  expect_codes({
      {"KENNZ-UEBERGANG 9 from SenderKind 10",
       with_vsnr().put(180, "9").put(9, "32349289").put(24, "66667777").put(77, "32349289").put(162, "301"),
       10,
       "20190615",
       {"DSME360", "DSME361"}},
      {"KENNZ-UEBERGANG A before June 2013 from an employer",
       employer("20130531").put(180, "A"),
       3,
       "20130531",
       {"DSME360", "DSME362"}},
      {"MM-UEBERMITTLUNG 3 from SenderKind 10",
       with_vsnr().put(181, "3").put(9, "32349289").put(24, "66667777").put(77, "32349289").put(162, "301"),
       10,
       "20190615",
       {"DSME380", "DSME381"}},
      {"KENNZ-STATUS X from SenderKind 12 before December 2012",
       with_vsnr("20121130")
           .put(184, "X")
           .put(9, kBbnr996)
           .put(24, "66667777")
           .put(77, kBbnr996)
           .put(112, kBbnr996)
           .put(162, "207")
           .put(165, "30"),
       12,
       "20121130",
       {"DSME400", "DSME403"}},
      {"SASC 9X9 from SenderKind 10",
       with_vsnr().put(167, "9X9").put(9, "32349289").put(24, "66667777").put(77, "32349289").put(162, "301"),
       10,
       "20190615",
       {"DSME252", "DSME254"}},
      {"VSTR XX from SenderKind 7",
       with_vsnr().put(75, "XX").put(24, "66667777"),
       7,
       "20190615",
       {"DSME120"}},
  });
}

TEST(DsmeRules, CancellationMarkThatIsNeitherJNorN) {
  // An invalid KENNZ-STORNO of DBME counts as neither: the rules for reports
  // that are no cancellation are not applied.
  Rec rec = complete(with_vsnr().put(92, "AZ*1"));
  rec.put(559 + 4, "X");
  EXPECT_EQ(run(rec, 4).codes, Codes({"DBME010"}));
  rec = complete(with_vsnr("20121130").put(92, "AZ*1"), "20121130");
  rec.put(190 + 4, "X");
  EXPECT_EQ(run(rec, 4, "20121130").codes, Codes({"DBME010"}));
}

TEST(DsmeRules, NinthErrorInsideABlockEndsTheRecord) {
  // Eight errors in the fixed part, then DBNA's: the ninth ends the check
  // before DBGB is looked for.
  Rec fixed = employer()
                  .put(61, "X")
                  .put(62, "X")
                  .put(75, "0X")
                  .put(77, "1234567X")
                  .put(147, "1234567X")
                  .put(167, "001")
                  .put(180, "9")
                  .put(182, "X");
  Rec rec = fixed;
  rec.append(dbme_v04()).append(dbna().put(4, "Mu--ller").put(34, "Ma--x")).append(Rec(10));
  const CheckResult r = run(rec, 3);
  EXPECT_EQ(r.count, 9);
  EXPECT_EQ(r.codes, Codes({"DSME060", "DSME070", "DSME120", "DSME142", "DSME190", "DSME252", "DSME360",
                            "DSME383", "DBNA010"}));
}

}  // namespace
}  // namespace tvr::testkit::dsme_rules

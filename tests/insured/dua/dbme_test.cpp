// DBME, the reporting facts of a DSME, through the DSME export: each rule
// with its code and its place among the other codes, as one-field changes of
// reports that pass: a registration (GD 10) of version 04 with VSNR on
// 20190615, a deregistration (GD 30) whose only block is DBME, and the same
// reports in the version that an earlier processing date accepts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/frame.h"
#include "insured/dua/dsme.h"
#include "insured/dua/dsme_records.h"
#include "insured/dua/messages.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

constexpr const char* kVsnr = "65150785M012";  // born 15.07.1985
constexpr const char* kVsnr1930 = "65150730M016";
constexpr const char* kVsnr1960 = "65150760M013";

using Puts = std::vector<std::pair<int, std::string>>;

// A DSME as the DBME rules see it. The fixed part is an employer's report in
// the version that the processing date accepts, created on that date; its
// DBME is the kit's passing one for it, then changed by `dbme` (offsets in the
// block); `fixed` changes the fixed part after GD and PERSGR are set.
struct Report {
  std::string date = "20190615";
  std::string gd = "10";
  std::string persgr = "101";
  bool vsnr = true;
  int kind = 0;  // 0: the employer (3) for PERSGR 1xx, else a health insurer (4)
  Puts fixed;
  Puts dbme;
  int flags = 0;
  const char* summary = nullptr;

  Report& at(const std::string& d) {
    date = d;
    return *this;
  }
  Report& reason(const std::string& g) {
    gd = g;
    return *this;
  }
  Report& group(const std::string& p) {
    persgr = p;
    return *this;
  }
  Report& sender(int k) {
    kind = k;
    return *this;
  }
  Report& in_fixed(int offset, const std::string& text) {
    fixed.emplace_back(offset, text);
    return *this;
  }
  Report& with(int offset, const std::string& text) {
    dbme.emplace_back(offset, text);
    return *this;
  }
  Report& no_vsnr() {
    vsnr = false;
    return *this;
  }
  Report& cancellation() { return with(4, "J"); }

  std::string version() const {
    if (date >= "20180101") return "04";
    if (date >= "20160101") return "03";
    if (date >= "20110601") return "02";
    return "01";
  }
  bool registration() const { return gd == "10" || gd == "11" || gd == "12" || gd == "13" || gd == "40"; }

  Rec fixed_part() const {
    const std::string v = version();
    Rec r = (v == "04" || v == "03") ? dsme_fixed_v04() : dsme_fixed_v02();
    r.put(39, v).put(41, date + "080000000000").put(162, persgr).put(165, gd);
    if (v == "03") r.put(210, "01").fill(259, 15, ' ');
    if (date < "20111201") r.put(188, " ");
    if (vsnr) r.put(63, kVsnr);
    // Registrations: DBME, DBNA, DBAN (and DBGB without VSNR); other reports DBME alone.
    r.put(170, registration() ? (vsnr ? "JJNJNNNNNN" : "JJJJNNNNNN") : "JNNNNNNNNN");
    if (gd == "92") r.put(162, "000").put(175, "J");
    // The insurer that each special person group reports to.
    if (persgr == "301" || persgr == "302" || persgr == "305") r.put(77, "32349289");
    if (persgr == "303" || persgr == "304") r.put(77, "38065304");
    if (persgr == "207" || persgr == "208") r.put(77, "99612348");
    if (persgr >= "140" && persgr <= "144") r.put(77, "09900008").put(176, "J");
    if (persgr == "203") r.put(77, "28180427");
    if (persgr == "107" || persgr == "204") r.put(77, "98512345");
    for (const auto& [offset, text] : fixed) r.put(offset, text);
    return r;
  }

  Rec block() const {
    Rec b = dbme_for(fixed_part());
    for (const auto& [offset, text] : dbme) b.put(offset, text);
    return b;
  }

  Rec record() const {
    const Rec f = fixed_part();
    Rec r = f;
    r.append(block());
    const auto on = [&](int offset) { return f.at(offset, 1) == "J"; };
    if (on(171)) r.append(dbna());
    if (on(172)) r.append(dbgb());
    if (on(173)) r.append(dban());
    if (on(175)) r.append(version() == "01" ? dbuv_v01() : dbuv(1, version() == "02" ? 2 : 4));
    if (on(176)) r.append(dbks());
    return r;
  }
};

Report reg() { return Report{}; }

// A registration at the miners' insurer: its carrier 0C, DBGB and DBKS.
Report miners(Report r) {
  return r.in_fixed(77, "98000017").in_fixed(75, "0C").in_fixed(172, "J").in_fixed(176, "J");
}

// A report of the seamen's insurer (SenderKind 13): sender, establishment and
// health insurer are its own number.
Report seamen(Report r) {
  return r.sender(13).in_fixed(9, "28180427").in_fixed(77, "28180427").in_fixed(112, "28180427");
}

// A deregistration from the care insurers' pension office (SenderKind 12) for
// PERSGR 207.
Report care(Report r) {
  return r.sender(12)
      .reason("30")
      .group("207")
      .in_fixed(9, "99612348")
      .in_fixed(77, "99612348")
      .in_fixed(112, "99612348")
      .with(31, "0100");
}

// The report in DASBV mode from the employer to its pension scheme: the
// receiver and the health insurer are the scheme, the member number matches it.
Report dasbv(Report r) {
  return r.sender(55)
      .in_fixed(171, "J")
      .in_fixed(172, "J")
      .in_fixed(24, "66040483")
      .in_fixed(112, "66040483")
      .in_fixed(127, "?0018")
      .in_fixed(92, "AZ1");
}
Report dereg() { return Report{}.reason("30"); }
Report v02() { return Report{}.at("20150615"); }
Report v01() { return Report{}.at("20100615"); }
Report annual_accident() { return Report{}.reason("92").sender(4); }

// The code of each entry with its suffix, as the message table names it
// ("DBME126_BEITRAGSGRUPPE-AlV"), read back from the texts the caller got.
Codes names(const CheckResult& r) {
  Codes out;
  for (const std::string& text : r.texts) {
    std::string found = text.substr(0, 7) + "?";
    for (int i = 0; i < dua::kMsgCount; ++i) {
      std::string m = dua::kMessageTexts[i];
      if (m.size() > 7) m[7] = ' ';
      m = m.substr(0, 72);
      while (!m.empty() && m.back() == ' ') m.pop_back();
      if (m == text) {
        const std::string full = dua::kMessageTexts[i];
        found = full.substr(0, full.find(' '));
        break;
      }
    }
    out.push_back(found);
  }
  return out;
}

CheckResult run(const Report& report, const Rec& record) {
  const std::string timestamp = report.date + "120000";
  Options o;
  o.sender_kind = report.kind != 0 ? report.kind : (report.persgr[0] == '1' ? 3 : 4);
  o.timestamp = timestamp.c_str();
  o.flags = report.flags;
  o.summary = report.summary;
  return run_check(tvr_dtval_dua_dsme, record, o);
}

Codes codes(const Report& report) { return names(run(report, report.record())); }

struct Case {
  const char* what;
  Report report;
  Codes codes;
};

void expect_cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(codes(c.report), c.codes);
  }
}

// ---- whole reports ---------------------------------------------------------------------------

TEST(Dbme, ReportsThatPass) {
  expect_cases({
      {"registration, version 04, 2019", reg(), {}},
      {"registration without VSNR, version 02, 2015", v02().no_vsnr(), {}},
      {"registration, version 03, 2017", reg().at("20170615"), {}},
      {"registration, version 01, 2010 (old occupation key)", v01(), {}},
      {"deregistration, only DBME", dereg(), {}},
      {"deregistration, version 02 with DBUV", v02().reason("30").in_fixed(175, "J"), {}},
      {"annual accident report", annual_accident(), {}},
  });
  // The registration of version 02 exactly as the kit builds it.
  const Report kit = v02().no_vsnr();
  EXPECT_EQ(names(run(kit, dsme_v02())), Codes());
  EXPECT_EQ(
      names(run(
          reg(),
          dsme_fixed_v04().put(63, kVsnr).put(172, "N").append(dbme_v04()).append(dbna()).append(dban()))),
      Codes());
}

TEST(Dbme, ShortenedBlock) {
  // A deregistration whose DBME is cut: from 47 bytes on under RecordFlags 1
  // the missing KENNZSAN and reserve read as blanks.
  Report r = dereg();
  r.flags = TVR_FLAG_SHORT;
  Rec cut = r.fixed_part().append(r.block().resize(47));
  CheckResult result = run(r, cut);
  EXPECT_EQ(names(result), Codes());
  EXPECT_EQ(result.length, 559 + 147);
  cut = r.fixed_part().append(r.block().resize(46));
  EXPECT_EQ(names(run(r, cut)), Codes({"DBME910"}));
  r.flags = 0;
  EXPECT_EQ(names(run(r, r.fixed_part().append(r.block().resize(146)))), Codes({"DBME910"}));

  // Versions 01/02 down to 35 bytes: TT-SC, KENNZ-RECHTSKREIS and
  // KENNZ-MEHRFACH read as blanks.
  Report old = v01().reason("30");
  old.flags = TVR_FLAG_SHORT;
  EXPECT_EQ(names(run(old, old.fixed_part().append(old.block().resize(35)))),
            Codes({"DBME146", "DBME163", "DBME170"}));
  EXPECT_EQ(names(run(old, old.fixed_part().append(old.block().resize(34)))), Codes({"DBME910"}));
}

TEST(Dbme, IdentifierAndLengthOfADirectCall) {
  // The walk finds a block by its identifier; a block check called on other
  // bytes refuses them and ends.
  dua::DsmeContext c;
  c.version = 4;
  c.date = 20190615;
  CheckState st{};
  Rec block = dbme_v04().put(0, "DBMX");
  EXPECT_EQ(dua::check_dua_dbme(st, block.data(), block.size(), c), 1);
  EXPECT_EQ(st.errors[0], dua::DBME001);
  CheckState st2{};
  EXPECT_EQ(dua::check_dua_dbme(st2, block.data(), 100, c), 1);
  EXPECT_EQ(st2.errors[0], dua::DBME910);
  // Without the fixed part's values the block is read without a fault.
  CheckState st3{};
  const Rec good = dbme_v04();
  dua::check_dua_dbme(st3, good.data(), good.size(), c);
  EXPECT_EQ(c.zrbg, 20190601);
  EXPECT_EQ(c.zren, 0);
  EXPECT_EQ(c.cancel, 0);
  EXPECT_EQ(c.dbme_alv, 1);
}

// ---- KENNZ-STORNO, sender, reason, nationality ----------------------------------------------------

TEST(Dbme, CancellationMarkSenderAndReason) {
  const std::string other = [] {
    Rec s(49);
    s.put(0, "AGDEU").put(5, "99999995").put(20, "66667777").put(35, "20190601").put(43, "000001");
    return s.str();
  }();
  const std::string same = Rec(other).put(5, "12345671").str();
  const std::string blank = Rec(other).put(5, "        ").str();
  Report with_other = reg();
  with_other.summary = other.c_str();
  Report with_same = reg();
  with_same.summary = same.c_str();
  Report with_blank = reg();
  with_blank.summary = blank.c_str();
  Report cancelled_other = with_other;
  cancelled_other.cancellation();
  Report insurer_other = with_other;
  insurer_other.sender(4);
  expect_cases({
      {"KENNZ-STORNO neither J nor N", reg().with(4, "X"), {"DBME010"}},
      {"MMUV with PERSGR 111 (version 02)", v02().group("111").in_fixed(175, "J"), {"DSME317", "DSME248"}},
      {"MMUV with PERSGR 111, cancellation", v02().group("111").in_fixed(175, "J").cancellation(), {}},
      {"header's sender differs", with_other, {"DSMEv15"}},
      {"header's sender the same", with_same, {}},
      {"header's sender blank", with_blank, {}},
      {"header's sender differs, cancellation", cancelled_other, {}},
      {"header's sender differs, SenderKind 4", insurer_other, {}},
      {"PERSGR 202 not GD 40", v02().group("202").in_fixed(112, "98000006"), {"DBME012"}},
      {"PERSGR 202 with GD 40", v02().group("202").reason("40").in_fixed(112, "98000006"), {}},
      {"GD 59 not PERSGR 205", dereg().reason("59").sender(5).in_fixed(24, "66667777"), {"DBME013"}},
  });
}

TEST(Dbme, FormerStatesInARegistration) {
  const auto sasc = [](const char* key, const std::string& date) {
    return reg().at(date).in_fixed(167, key);
  };
  expect_cases({
      {"199 before July 2018", sasc("199", "20180630"), {"DBME018"}},
      // From July 2018 the fixed part refuses these keys as well.
      {"199 from July 2018: not named", sasc("199", "20180701"), {"DSME252"}},
      {"276 from July 2018", sasc("276", "20180701"), {"DSME252", "DBME018"}},
      {"276 before December 2012", sasc("276", "20121130"), {}},
      {"276 from December 2012", sasc("276", "20121201"), {"DBME018"}},
      {"465 in 2014", sasc("465", "20140615"), {"DBME018"}},
      {"465 from December 2014", sasc("465", "20141201"), {}},
      {"132 in a cancellation", sasc("132", "20180630").cancellation(), {}},
  });
}

// ---- KENNZGLE ------------------------------------------------------------------------------------

TEST(Dbme, Kennzgle) {
  expect_cases({
      {"not in the list", reg().with(5, "3"), {"DBME020"}},
      {"blank in a registration", reg().with(5, " "), {}},
      {"blank in a deregistration", dereg().with(5, " "), {"DBME021"}},
      {"blank in a cancelled deregistration", dereg().with(5, " ").cancellation(), {}},
      {"N before 2007: read as 0", v01().at("20061215").group("301").with(5, "N"), {}},
      {"N from 2007", v01().at("20070115").with(5, "N"), {"DBME022"}},
      {"J from 2007, SenderKind 5", v01().at("20070115").with(5, "J").sender(5), {}},
      {"1 for PERSGR 107", reg().group("107").with(5, "1"), {"DBME024"}},
      {"2 for PERSGR 101", reg().with(5, "2"), {}},
      {"blank for PERSGR 301", reg().group("301").with(5, " "), {"DBME025"}},
      {"GD 92 with KENNZGLE N", annual_accident().with(5, "N"), {"DBME022", "DBME019"}},
  });
}

// ---- ZEITRAUM-BEGINN ------------------------------------------------------------------------------

TEST(Dbme, PeriodBegin) {
  expect_cases({
      // An unreadable begin counts as -1, before every date of the later rules.
      {"not numeric", reg().with(6, "2019060X"), {"DBME030", "DBME124", "DBME148", "DBME192"}},
      {"not a date",
       reg().with(6, "20190631").with(31, "1110").with(35, "         ").with(47, " "),
       {"DBME034"}},
      {"before 1973", dereg().with(6, "19721231"), {"DBME036", "DBME057", "DBME084", "DBME124"}},
      {"registration two months ahead", reg().with(6, "20190815"), {"DBME038"}},
      {"registration less than two months ahead", reg().with(6, "20190814"), {}},
      {"deregistration a month ahead", dereg().with(6, "20190715").with(14, "20190731"), {"DBME040"}},
      {"GD 57 before 2007",
       dereg().reason("57").with(6, "20061201").with(14, "20061231").with(35, "         "),
       {"DBME027"}},
      {"GD 10 with KENNZSTA before 2005", v01().at("20041215").in_fixed(184, "1"), {"DBME028"}},
      {"PERSGR 109 before April 1999",
       v01().at("19990315").group("109").sender(4).in_fixed(112, "98000006"),
       {"DBME041"}},
      {"PERSGR 123 before 2012", v02().at("20111215").group("123").with(6, "20111201"), {"DBME043"}},
      {"PERSGR 205 from 2011", reg().group("205").with(6, "20110101"), {"DSME204"}},
      {"PERSGR 205 in 2010", reg().group("205").with(6, "20101231"), {}},
      {"GD 54 not on the 1st", dereg().reason("54").with(6, "20190502"), {"DBME044"}},
      {"PERSGR 124 before December 2011",
       v02().at("20120615").group("124").with(6, "20111130").with(35, "78113    "),
       {"DBME026"}},
      {"VSTR 0B after 2004", reg().in_fixed(75, "0B").with(31, "1011"), {"DBME031"}},
      {"PERSGR 207 before April 1995", v01().at("19950315").group("207").with(6, "19950301"), {"DBME046"}},
      {"PERSGR 203 before 1989",
       dereg().group("203").with(6, "19881201").with(14, "19881231").with(31, "1110"),
       {"DBMEe10", "DBME084"}},
      {"PERSGR 304 before August 2002", reg().group("304").with(6, "20020701"), {"DBME051"}},
      // PERSGR 201 is no longer a valid group (DSME204); its period rule stands.
      {"PERSGR 201 before 1997",
       v01().at("19961215").group("201").with(6, "19961231"),
       {"DSME204", "DBME048"}},
      {"PERSGR 201 from 1997", v01().at("19970115").group("201").with(6, "19970101"), {"DSME204"}},
      {"PERSGR 201 until March 2003", v01().at("20030415").group("201").with(6, "20030331"), {"DSME204"}},
      {"PERSGR 201 from April 2003",
       v01().at("20030415").group("201").with(6, "20030401"),
       {"DSME204", "DBME048"}},
      {"KENNZGLE 1 before 2003", v01().at("20021215").with(5, "1"), {"DBME039"}},
      {"PERSGR 140 before 2008", v01().at("20071215").group("140"), {"DBME066"}},
      {"PERSGR 305 before 18.12.2007", v01().at("20071217").group("305"), {"DBME067", "DBME102"}},
      {"PERSGR 190 before 2010", v01().at("20091215").group("190"), {"DBME071"}},
      {"PERSGR 306 before 13.12.2011", v02().at("20121215").group("306").with(6, "20111201"), {"DBME068"}},
      {"GD 55 before 1999", v01().at("19990115").reason("55").with(24, "D"), {"DBME032"}},
      {"PERSGR 120 before July 2017", reg().at("20170615").group("120"), {"DSME204", "DBME045"}},
      {"PERSGR 120 from July 2017", reg().at("20170701").group("120").with(31, "3111"), {}},
      {"GD 40 without VSNR before April 2003",
       v01().at("20030315").reason("40").group("110").no_vsnr(),
       {"DBME049"}},
      {"PERSGR 103 before 1989",
       v01().at("19890115").reason("30").group("103").in_fixed(63, kVsnr1930).with(24, "D").with(31, "1110"),
       {"DBME053"}},
      {"ZRBG up to January 2008 with MMUV",
       v01().at("20080115").with(6, "20071231").in_fixed(175, "J"),
       {"DSME248"}},
  });
}

TEST(Dbme, PeriodBeginOfTheAnnualAccidentReport) {
  // GD 92 goes on at the person-group rules: DBME040 and DBME027/028 do not apply.
  expect_cases({
      {"before 2009", annual_accident().with(6, "20080101").with(14, "20081231"), {"DBME023_ZRBG"}},
      {"not January 1st", annual_accident().with(6, "20180201"), {"DBME017"}},
      {"a year ahead", annual_accident().with(6, "20200101").with(14, "20201231"), {}},
      {"before 2008 with its accident data",
       annual_accident().with(6, "20070101").with(14, "20071231"),
       {"DBME023_ZRBG", "DSME248"}},
  });
}

TEST(Dbme, AccidentDataOfTheShortVersions) {
  // DBME023: versions 01/02, created and begun after 2008 without MMUV.
  expect_cases({
      {"GD 30 before June 2011",
       v01().at("20110515").reason("30").with(6, "20110401").with(14, "20110430"),
       {"DBME023", "DSME248"}},
      {"GD 30 from June 2011",
       v02().at("20110615").reason("30").with(6, "20110501").with(14, "20110531"),
       {"DBME023"}},
      {"GD 30 from June 2011, cancellation",
       v02().at("20110615").reason("30").with(6, "20110501").with(14, "20110531").cancellation(),
       {}},
      {"GD 30 of PERSGR 108", v02().reason("30").group("108").with(6, "20150501").with(14, "20150531"), {}},
      {"GD 72 before June 2011: no rule",
       v01().at("20110515").reason("72").with(6, "20110401").with(14, "20110430"),
       {}},
      // The side value: GD 10 with accident data from 2009, GD 91 without them.
      {"GD 10 with MMUV from 2009", v02().in_fixed(175, "J"), {"DSME248"}},
      {"GD 10 with MMUV in 2008", v01().at("20081215").in_fixed(175, "J"), {"DSME248"}},
      {"GD 10 with MMUV, cancellation", v02().in_fixed(175, "J").cancellation(), {}},
      {"GD 91 without MMUV", v02().reason("91").with(6, "20150501").with(14, "20150531"), {"DSME248"}},
      {"GD 91 without MMUV, invalid begin",
       v02().reason("91").with(6, "20150532").with(14, "20150531"),
       {"DBME034", "DSME248", "DBME057", "DBME062", "DBME124"}},
      {"GD 91 without MMUV in DASBV mode", dasbv(v02().reason("91")), {"DSME248"}},
  });
}

// ---- ZEITRAUM-ENDE --------------------------------------------------------------------------------

TEST(Dbme, PeriodEnd) {
  const auto end = [](const char* gd, const char* zrbg, const char* zren) {
    return dereg().reason(gd).with(6, zrbg).with(14, zren);
  };
  expect_cases({
      {"not numeric", dereg().with(14, "2019053X"), {"DBME050"}},
      {"registration with an end", reg().with(14, "20190630"), {"DBME054"}},
      {"registration with an invalid end", reg().with(14, "20190631"), {"DBME054", "DBME052"}},
      {"invalid", dereg().with(14, "20190532"), {"DBME052"}},
      {"PERSGR 109 after March 2003 with MMKS",
       v01().at("20030515").reason("30").group("109").sender(4).in_fixed(112, "98000006").in_fixed(176, "J"),
       {"DBME029", "DBME033"}},
      {"PERSGR 201 after March 2003",
       v01().at("20030515").reason("30").group("201").with(6, "20030301"),
       {"DSME204", "DBME037", "DBME100"}},
      {"PERSGR 210 with GD 50", v01().at("20000615").reason("50").group("210"), {"DBME041", "DBME065"}},
      {"before the begin", end("30", "20190515", "20190514"), {"DBME056"}},
      {"another year", end("30", "20181201", "20190131"), {"DBME057"}},
      {"zeros in a deregistration", end("30", "20190501", "00000000"), {"DBME056", "DBME057"}},
      {"GD 70 beyond two years", end("70", "20220101", "20221231"), {"DBME042", "DBME058"}},
      {"GD 70 within two years", end("70", "20210101", "20211231"), {}},
      {"after the next month", end("30", "20190601", "20190801"), {"DBME059"}},
      {"at the next month's end", end("30", "20190601", "20190731"), {}},
      {"GD 49 in the future", end("49", "20190601", "20190616"), {"DBME060"}},
      {"GD 50 not December 31st", end("50", "20180101", "20181130"), {"DBME061"}},
      {"GD 50 at the insurer with its own year", end("50", "20180101", "20181130").group("203"), {}},
      {"GD 54 not in the begin's month", end("54", "20190401", "20190531"), {"DBME062"}},
      {"GD 55 not the month's end", end("55", "20190501", "20190530"), {"DBME063"}},
      {"PERSGR 304 after 2004", v01().at("20050615").reason("30").group("304"), {"DBME064"}},
      {"KENNZGLE 2 before April 2003", v01().at("20030415").reason("30").with(5, "2"), {"DBME069"}},
      {"MMKV blank from 2012", v02().at("20120115").in_fixed(188, " "), {"DSME560"}},
      {"MMKV blank in 2011", v02().at("20111215").in_fixed(188, " "), {}},
      {"MMKV blank, cancellation", v02().at("20120115").in_fixed(188, " ").cancellation(), {}},
      // A non-numeric end records its code alone.
      {"MMKV blank, end not numeric",
       v02().at("20120115").in_fixed(188, " ").reason("30").with(14, "X"),
       {"DBME050"}},
  });
}

// ---- ZAHL-TAGE, WAEHRUNGS-KENNZ, ENTGELT -------------------------------------------------------------

TEST(Dbme, DaysCurrencyAndEarnings) {
  const auto earning = [](const char* gd, const char* amount) {
    return dereg().reason(gd).with(24, "E").with(25, amount);
  };
  expect_cases({
      {"ZAHL-TAGE not numeric", reg().with(22, "0X"), {"DBME070"}},
      {"ZAHL-TAGE not 00", reg().with(22, "01"), {"DBME072"}},
      {"PERSGR 202 with 07 days",
       v02().group("202").in_fixed(112, "98000006").reason("40").with(22, "07"),
       {"DBME074"}},
      {"WAEHRUNGS-KENNZ not E, D or blank", dereg().with(24, "X"), {"DBME082", "DBME095"}},
      {"E before 1999", v01().at("19981215").reason("30").with(24, "E"), {"DBME084"}},
      {"D from 2002", dereg().with(24, "D"), {"DBME086"}},
      {"ENTGELT not numeric", dereg().with(25, "00100X"), {"DBME090"}},
      {"amount in a registration", reg().with(24, "E").with(25, "000100"), {"DBME092"}},
      {"amount for PERSGR 190", dereg().group("190").with(24, "E").with(25, "000100"), {"DBME092"}},
      {"amount for PERSGR 190 in DASBV mode from 2010",
       dasbv(dereg().at("20160615").group("190").with(24, "E").with(25, "000100")),
       {}},
      {"GD 51 over two months without amount",
       earning("51", "000000").with(6, "20190401").with(24, " "),
       {"DBME093"}},
      {"GD 50 without amount", earning("50", "000000").with(24, " "), {"DBME094"}},
      {"GD 54 without amount", earning("54", "000000").with(24, " "), {"DBME094"}},
      {"GD 54 without amount from SenderKind 19",
       earning("54", "000000").with(24, " ").sender(19).in_fixed(24, "66667777").in_fixed(75, "BA"),
       {"DBME094", "DBMEv50"}},
      {"amount without currency", dereg().with(24, " "), {"DBME095"}},
      {"GD 34 without amount over three months",
       earning("34", "000000").with(24, " ").with(6, "20190301"),
       {"DBME101"}},
      {"GD 34 without amount over two months",
       earning("34", "000000").with(24, " ").with(6, "20190401").with(14, "20190531"),
       {}},
      {"ENTGELT 000001", earning("30", "000001").sender(7).in_fixed(24, "66667777"), {"DBME097"}},
      {"ENTGELT 000001 in a cancellation",
       earning("30", "000001").sender(7).in_fixed(24, "66667777").cancellation(),
       {}},
      {"ENTGELT 000001 from SenderKind 4 until June 2018",
       earning("30", "000001").sender(4).at("20180630").with(6, "20180501").with(14, "20180531"),
       {"DBME097"}},
      {"ENTGELT 000001 from SenderKind 4 from July 2018",
       earning("30", "000001").sender(4).at("20180701").with(6, "20180501").with(14, "20180531"),
       {}},
      {"ENTGELT 000001 from the employer", earning("30", "000001"), {}},
      {"PERSGR 209 before April 2003 above 767 euro",
       v01()
           .at("20030315")
           .reason("30")
           .group("209")
           .in_fixed(112, "98000006")
           .with(6, "20030101")
           .with(14, "20030131")
           .with(24, "E")
           .with(25, "000768"),
       {"DBME100"}},
      {"PERSGR 302 before 1990 with an amount",
       v01()
           .at("19891215")
           .reason("30")
           .group("302")
           .in_fixed(63, kVsnr1960)
           .with(24, "D")
           .with(25, "000100")
           .with(31, "0100"),
       {"DBME091"}},
      {"PERSGR 305 without amount", dereg().group("305").with(24, " ").with(25, "000000"), {"DBME102"}},
      {"PERSGR 305 without amount, GD 10 from July 2016", reg().group("305"), {}},
  });
}

// ---- BEITRAGSGRUPPE -------------------------------------------------------------------------------

TEST(Dbme, ContributionGroup) {
  expect_cases({
      // An unreadable group reads as 0000 for the later rules (KV 0: no KENNZSAN).
      {"not numeric", reg().with(31, "11X1"), {"DBME110", "DBME198"}},
      {"GD 92 not 0000", annual_accident().with(31, "1111"), {"DBME112"}},
      {"PERSGR 140 without amount, GD 50",
       dereg().reason("50").group("140").with(24, " ").with(25, "000000"),
       {"DBME094"}},
      {"KV 7", reg().with(31, "7111"), {"DBME111", "DBME198"}},
      {"not for the person group", reg().group("102").with(31, "1311"), {"DBME108"}},
      {"not for the person group, cancellation", reg().group("102").with(31, "1311").cancellation(), {}},
      {"0000", reg().with(31, "0000"), {"DBME107", "DBME198"}},
      {"0000 for PERSGR 205 in a cancellation",
       reg().group("205").with(6, "20101201").with(31, "0000").cancellation(),
       {}},
      {"RV 5 with KENNZGLE 1",
       reg().group("109").sender(4).in_fixed(112, "98000006").with(5, "1").with(31, "6500"),
       {"DBME024", "DBME109"}},
      {"RV 2 after 2004", v01().at("20050115").with(31, "1211"), {"DBME111", "DBME106", "DBME130"}},
      {"RV 2 in 2004", v01().at("20041215").with(31, "1211").in_fixed(75, "0B"), {}},
      {"PERSGR 110 not 0000",
       reg().group("110").sender(4).in_fixed(112, "98000006").with(31, "1111"),
       {"DBME108", "DBME114", "DBME196"}},
      {"RV 5 for PERSGR 101", reg().with(31, "1511"), {"DBME108", "DBME115", "DBME133"}},
      {"KV 6 with RV 1", reg().with(31, "6111").sender(4).in_fixed(112, "98000006"), {"DBME113", "DBME198"}},
      {"KV 6 with RV 1 before June 2014",
       v02().at("20140515").with(31, "6111").sender(4).in_fixed(112, "98000006"),
       {}},
      {"PERSGR 108 with ALV 1", reg().group("108").with(31, "0110"), {"DBME108", "DBME116"}},
      {"PERSGR 116 with KV 1", reg().group("116").with(31, "1100"), {"DBME108", "DBME118", "DBME196"}},
      {"PERSGR 119 with RV 1", reg().group("119").with(31, "0111"), {"DBME108", "DBME120", "DBME198"}},
      {"PERSGR 301 0110 before February 2006", v01().at("20060115").group("301"), {"DBME121"}},
      {"KV 5 before 1995", v01().at("19941215").with(31, "5100"), {"DBME108", "DBME122"}},
      {"KV 2 after 2008", reg().with(31, "2111"), {"DBME111", "DBME125"}},
      {"PV 1 before 1995", v01().at("19941215").with(31, "1111"), {"DBME124"}},
      {"ALV 2 in 2019", reg().with(31, "1121"), {"DBME123", "DBME128"}},
  });
  // Version 04, PERSGR 301, BYGR 0010 from a health insurer: refused for a
  // period begun before February 2006.
  const auto trainee = [](const char* zrbg) {
    return reg().group("301").sender(7).in_fixed(24, "66667777").with(6, zrbg).with(31, "0010");
  };
  EXPECT_EQ(codes(trainee("20060115")), Codes({"DBME121_BEITRAGSGRUPPE", "DBME117_BEITRAGSGRUPPE"}));
  EXPECT_EQ(codes(trainee("20060201")), Codes());
}

// ---- age -----------------------------------------------------------------------------------------

TEST(Dbme, AgeOfTheInsuredPerson) {
  // Born 15.07.1985 (from the VSNR).
  expect_cases({
      {"PERSGR 301 younger than 17 (2002)",
       v01().at("20020815").group("301").with(6, "20020701").with(31, "0100"),
       {"DBME047"}},
      {"PERSGR 301 at 17 (2002)", v01().at("20020815").group("301").with(6, "20020715").with(31, "0100"), {}},
      {"PERSGR 302 younger than 17 from December 2012",
       v02().at("20121215").group("302").with(6, "20020701").with(31, "0100"),
       {"DBME047_ZRBG"}},
      {"PERSGR 303 younger than 16",
       v01().at("20010815").group("303").with(6, "20010701").with(31, "0100"),
       {"DBME035"}},
      {"PERSGR 103 younger than 55", reg().group("103"), {"DBME055"}},
      {"ALV 1 beyond 67 (born 1950)", reg().in_fixed(63, "65150750M011"), {"DBME126_BEITRAGSGRUPPE-AlV"}},
      // Born on 1.7.1952: counted from June, the month in which the limit falls.
      {"ALV 1 born on the 1st, limit's month", reg().in_fixed(63, "65010752M019"), {}},
      {"ALV 1 beyond 65 before December 2011",
       v02().at("20110715").in_fixed(63, "65150744M012"),
       {"DBME126"}},
      {"ALV 2 younger than 55", reg().with(31, "1121").with(31, "1122"), {"DBME123", "DBME128"}},
  });
}

// ---- carrier, health insurer, special groups --------------------------------------------------------

Report in_test_mode(Report r) {
  r.flags = TVR_FLAG_TEST;
  return r;
}

TEST(Dbme, CarrierAndHealthInsurer) {
  expect_cases({
      {"VSTR 0A with RV 2", v01().at("20041215").with(31, "1211"), {"DBME130"}},
      {"VSTR 0B with RV 1", reg().in_fixed(75, "0B"), {"DBME031", "DBME132"}},
      {"marginal employment at another insurer", reg().group("109").with(31, "6500"), {"DBME133"}},
      {"marginal employment at the collecting office",
       reg().group("109").with(31, "6500").sender(4).in_fixed(112, "98000006"),
       {}},
      {"marginal employment at the test office in test mode",
       in_test_mode(reg().group("109").with(31, "6500").sender(4).in_fixed(112, "99300933")),
       {}},
      {"marginal employment at the test office",
       reg().group("109").with(31, "6500").sender(4).in_fixed(112, "99300933"),
       {"DBME133"}},
      {"PERSGR 205 with RV 5",
       reg().group("205").with(6, "20101201").with(31, "1511"),
       {"DBME115", "DBME133", "DBME134"}},
      {"PERSGR 207 not 0100 or 0200", reg().group("207").with(31, "0110"), {"DBME138"}},
      {"PERSGR 301 0100 in version 02 after 2006", v02().group("301").with(31, "0100"), {"DBME117"}},
      {"PERSGR 301 0010 in version 02 from 2005", v02().group("301").with(31, "0010"), {"DBME135"}},
      {"miners' insurer before April 2007", miners(v01().at("20070315")), {"DBME129"}},
      {"miners' insurer before April 2007, its health insurer",
       miners(v01().at("20070315")).in_fixed(112, "98094032").sender(4),
       {}},
      {"PERSGR 203 from SenderKind 13 before 2005",
       seamen(v01().at("20041215").group("203")),
       {"DBME136", "DBME143"}},
      {"PERSGR 203 from SenderKind 13 before 2005 with 0200 and 99147",
       seamen(v01().at("20041215").group("203")).in_fixed(75, "0B").with(31, "0200").with(35, "99147    "),
       {}},
      {"PERSGR 203 from SenderKind 13 from 2005", seamen(reg().group("203")), {"DBME139"}},
      {"PERSGR 203 from SenderKind 16", seamen(reg().group("203")).sender(16), {"DBME137"}},
      {"PERSGR 203 from SenderKind 16 with 2000", seamen(reg().group("203")).sender(16).with(31, "3001"), {}},
      {"PERSGR 140 without contributions",
       reg().group("140").in_fixed(167, "129").with(31, "0000"),
       {"DBME131", "DBME198"}},
  });
}

// ---- TT-SC, the occupation key ---------------------------------------------------------------------

TEST(Dbme, OccupationKey) {
  expect_cases({
      // Before December 2011: the old form.
      {"old era, new form", v01().with(35, "431021111"), {"DBME152"}},
      {"old era, unknown code", v01().with(35, "00013    "), {"DBME146"}},
      {"old era, fifth digit 9", v01().with(35, "78119    "), {"DBME150"}},
      {"old era, fifth digit 0", v01().with(35, "78110    "), {"DBME150"}},
      {"old era, fifth digit 0 beginning 8888", v01().with(35, "88880    "), {}},
      {"old era, PVTRV with another key", care(v01().at("20050115")), {"DBME154"}},
      {"old era, PVTRV with 85427", care(v01().at("20050115")).with(35, "85427    "), {}},
      {"old era, PVTRV with 85427 from 2005", care(v01().at("20050215")).with(35, "85427    "), {"DBME156"}},
      {"old era, PERSGR 301 with a key", v01().group("301").with(35, "78113    "), {"DBME140"}},
      // From December 2014, a period before December 2011.
      {"late, old period, letters",
       reg().with(6, "20111101").with(35, "7811A    ").with(47, " "),
       {"DBME149"}},
      {"late, old period, new form",
       reg().with(6, "20111101").with(35, "431021111").with(47, " "),
       {"DBME148"}},
      {"late, old period, old form", reg().with(6, "20111101").with(35, "78113    ").with(47, " "), {}},
      // A key where none belongs, and the 2010 form.
      {"GD 92 with a key", annual_accident().with(35, "431021111"), {"DBME148"}},
      {"PERSGR 107 with a bad digit 8", reg().group("107").with(35, "431021131"), {"DBME156_TTSC"}},
      {"PERSGR 107 with its key, ZREN zeros, 2015", v02().group("107"), {}},
      {"PERSGR 107 without occupation type", reg().group("107").with(35, "     1111"), {}},
      {"PERSGR 108 with a key", reg().group("108").with(35, "431021111"), {"DBME154_TTSC"}},
      {"PERSGR 108 with a key in 2013",
       v02().at("20130615").group("108").with(6, "20130601").with(35, "431021111"),
       {"DBME151"}},
      {"unknown type", reg().with(35, "000001111"), {"DBME150_TTSC"}},
      {"unknown type in 2013", v02().at("20130615").with(35, "000001111"), {"DBME149"}},
      // A blank key.
      {"blank", reg().with(35, "         "), {"DBME153"}},
      {"blank in 2013", v02().at("20130615").with(35, "         "), {"DBME153"}},
      {"blank in 2013, cancellation", v02().at("20130615").with(35, "         ").cancellation(), {}},
      {"blank for PERSGR 107", reg().group("107").with(35, "         "), {"DBME156_TTSC"}},
      {"blank for PERSGR 102 at the railway's insurer",
       reg().group("102").in_fixed(77, "98512345"),
       {"DSME210"}},
  });
}

// ---- KENNZ-RECHTSKREIS, ceilings, KENNZ-MEHRFACH, KENNZAP, KENNZSAN -----------------------------------

TEST(Dbme, LegalArea) {
  expect_cases({
      {"blank", reg().with(44, " "), {"DBME163"}},
      {"blank for PERSGR 304", reg().group("304"), {}},
      {"not W or O", reg().with(44, "X"), {"DBME160"}},
      {"W for PERSGR 304", reg().group("304").with(44, "W"), {"DBME165"}},
      {"W in GD 92", annual_accident().with(44, "W"), {"DBME169"}},
      {"W at an east insurer before 1999", v01().at("19981215").in_fixed(77, "09900008"), {"DBME162"}},
      {"O at a west insurer before 1999", v01().at("19981215").with(44, "O"), {"DBME164"}},
      {"O at an east insurer before 1999", v01().at("19981215").in_fixed(77, "09900008").with(44, "O"), {}},
      {"O before July 1990",
       v01().at("19900615").in_fixed(77, "09900008").with(44, "O").with(31, "1110"),
       {"DBMEe90"}},
      {"O for PERSGR 306", reg().group("306").with(44, "O"), {"DBME168"}},
      {"O for PERSGR 301 before October 1990",
       v01().at("19901015").reason("30").group("301").in_fixed(63, kVsnr1960).with(44, "O").with(31, "0100"),
       {"DBME167"}},
      {"O for PERSGR 203 before 1992",
       v01().at("19911215").group("203").with(44, "O").with(31, "1110"),
       {"DBME164", "DBMEe11"}},
  });
}

TEST(Dbme, EarningsCeilings) {
  // Up to May 31st, 2019: 150 days from January 1st. The pension ceiling
  // (west) is 34616.65 euro for them, the reference value 15575 euro.
  const auto earning = [](const char* amount) { return dereg().with(24, "E").with(25, amount); };
  expect_cases({
      {"at the ceiling", earning("034616"), {}},
      {"above the ceiling", earning("034617"), {"DBME096"}},
      {"above the ceiling, east", earning("034617").with(44, "O"), {"DBME096"}},
      {"GD 55 above the ceiling", earning("034617").reason("55"), {}},
      {"PERSGR 207 at the reference value", earning("015575").group("207").with(31, "0100"), {}},
      {"PERSGR 207 above the reference value",
       earning("015576").group("207").with(31, "0100"),
       {"DBME098_ENTGELT"}},
      {"PERSGR 207 above 80 per cent before 2017",
       earning("025565")
           .at("20161215")
           .group("207")
           .with(6, "20161101")
           .with(14, "20161130")
           .with(31, "0100"),
       {"DBME098"}},
      {"PERSGR 207 from July 2017 above 80 per cent for 2016",
       earning("027889")
           .at("20170715")
           .group("207")
           .with(6, "20161201")
           .with(14, "20161231")
           .with(31, "0100"),
       {"DBME099"}},
      {"PERSGR 109 above two months' ceiling before June 2015",
       earning("999999")
           .at("20150515")
           .group("109")
           .with(6, "20150401")
           .with(14, "20150430")
           .with(31, "6500")
           .sender(4)
           .in_fixed(112, "98000006")
           .in_fixed(175, "J"),
       {"DBME105"}},
      {"PERSGR 109 above three months' ceiling",
       earning("999999").group("109").with(31, "6500").sender(4).in_fixed(112, "98000006"),
       {"DBME103"}},
      // No count of days without a valid end, or for 109 without a period of one year in order.
      {"end before begin, PERSGR 109",
       earning("999999")
           .group("109")
           .with(31, "6500")
           .sender(4)
           .in_fixed(112, "98000006")
           .with(14, "20190430"),
       {"DBME056"}},
      {"across the year, PERSGR 109",
       earning("999999")
           .group("109")
           .with(31, "6500")
           .sender(4)
           .in_fixed(112, "98000006")
           .with(6, "20181201"),
       {"DBME057"}},
      {"invalid end", earning("999999").with(14, "20191331"), {"DBME052"}},
  });
}

TEST(Dbme, MarksAndReserve) {
  expect_cases({
      {"KENNZ-MEHRFACH not J or N", reg().with(45, "X"), {"DBME170"}},
      {"KENNZ-MEHRFACH J from SenderKind 10",
       reg()
           .sender(10)
           .in_fixed(9, "32349289")
           .in_fixed(24, "66667777")
           .in_fixed(77, "32349289")
           .with(45, "J"),
       {"DBME172"}},
      {"KENNZ-MEHRFACH J in GD 92", annual_accident().with(45, "J"), {"DBME173"}},
      {"KENNZAP 1", reg().with(46, "1"), {"DBME175"}},
      {"KENNZAP 2 for PERSGR 101", reg().with(46, "2"), {"DBME177"}},
      {"KENNZAP 2 for PERSGR 207", reg().group("207").with(46, "2"), {}},
      {"version 03: byte 47 not blank", reg().at("20170615").with(47, "N"), {"DBME180"}},
      {"KENNZSAN X", reg().with(47, "X"), {"DBME190"}},
      {"KENNZSAN before 2018", reg().with(6, "20171201").with(47, "N"), {"DBME192"}},
      {"no KENNZSAN before 2018", reg().with(6, "20171201").with(47, " "), {}},
      {"KENNZSAN missing", reg().with(47, " "), {"DBME196"}},
      {"KENNZSAN missing, cancellation", reg().with(47, " ").cancellation(), {}},
      {"KENNZSAN with KV 0", reg().with(31, "0111").with(47, "N"), {"DBME198"}},
      {"KENNZSAN in a deregistration", dereg().with(47, "J"), {"DBME194"}},
      {"reserve", reg().with(146, "X"), {"DBME180"}},
  });
}

// ---- ninth error ----------------------------------------------------------------------------------

TEST(Dbme, StopsAtTheNinthError) {
  const CheckResult r = run(reg(), reg()
                                       .with(5, "3")
                                       .with(14, "X")
                                       .with(22, "X")
                                       .with(24, "X")
                                       .with(25, "X")
                                       .with(31, "X")
                                       .with(44, "X")
                                       .with(45, "X")
                                       .with(46, "X")
                                       .with(47, "X")
                                       .record());
  EXPECT_EQ(r.count, 9);
  EXPECT_EQ(names(r), Codes({"DBME020", "DBME050", "DBME070", "DBME082", "DBME090", "DBME110", "DBME160",
                             "DBME170", "DBME175"}));
}

}  // namespace
}  // namespace tvr::testkit

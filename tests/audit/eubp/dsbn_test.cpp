// The euBP DSBN record and its DBSC, DBRB and DBS2 blocks: a valid record of
// each version through the export, one-field changes in the order of the
// rules, the dated amount rules and the BBNRKK rule, the blocks' lengths and
// the amount-block family by version.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audit/eubp/dsbn.h"
#include "audit/eubp/eubp_records.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::eubp {
namespace {

using testkit::Codes;
using testkit::Rec;

constexpr int kG = 102;       // the group's start
constexpr int kQ04 = kG + 324;  // Q of VERNR 04
constexpr int kQ03 = kG + 300;  // Q of VERNR 03

testkit::CheckResult run(const Rec& rec, bool new_version = true, int flags = 0) {
  testkit::Options o;
  o.sender_kind = 61;
  o.timestamp = new_version ? testkit::kEubpNewDate : testkit::kEubpOldDate;
  o.flags = flags;
  return testkit::run_check(tvr_dtval_eubp_dsbn, rec, o);
}

TEST(EubpDsbn, ValidRecordOfEachVersion) {
  testkit::CheckResult r = run(testkit::eubp_dsbn());
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, 102 + 608 + 2 * 256);
  r = run(testkit::eubp_dsbn(false), false);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, 102 + 584 + 2 * 220 + 76);
}

TEST(EubpDsbn, NineErrorsEndTheCheck) {
  const testkit::CheckResult r = run(testkit::eubp_dsbn_nine_errors());
  EXPECT_EQ(r.count, 9);
  EXPECT_EQ(r.codes, (Codes{"DSBN080", "DSBN110", "DSBN140", "DSBN150", "DSBN160", "DSBN170", "DSBN180",
                            "DSBN195", "DSBN200"}));
}

struct Change {
  const char* what;
  bool new_version;
  std::vector<std::pair<int, std::string>> puts;
  Codes codes;
};

// The codes of a result against a list in which a second text is named
// "DSBN220_ZBP": its code, and its text beginning with the name.
void expect_named(const testkit::CheckResult& r, const Codes& names) {
  Codes codes;
  for (const std::string& name : names) codes.push_back(name.substr(0, 7));
  ASSERT_EQ(r.codes, codes);
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i].size() == 7) continue;
    // The copy-out turns the character after the code into a blank; a block check's state keeps it.
    std::string prefix = names[i];
    std::string text = r.texts[i].substr(0, prefix.size());
    prefix[7] = ' ';
    if (text.size() > 7) text[7] = ' ';
    EXPECT_EQ(text, prefix);
  }
}

void expect_changes(const std::vector<Change>& changes, int flags = 0) {
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    Rec rec = testkit::eubp_dsbn(c.new_version);
    for (const auto& [offset, text] : c.puts) rec.put(offset, text);
    expect_named(run(rec, c.new_version, flags), c.codes);
  }
}

// One field changed in the valid record, the codes in the order of the rules.
TEST(EubpDsbn, FieldRules) {
  expect_changes({
      {"BBNRKK", true, {{83, "12345678"}}, {"DSBN090"}},
      {"BBNRKK's rest", true, {{91, "1"}}, {"DSBN090"}},
      {"group count no number", true, {{98, "000X"}}, {"DSBN100"}},
      {"group count 0", true, {{98, "0000"}}, {"DSBN102"}},
      {"ZEITRAUM-BEGINN invalid", true, {{kG + 44, "20160230"}}, {"DSBN172"}},
      {"amount sign", true, {{kG + 84, "*"}}, {"DSBN204"}},
      {"amount of 228 not zeros", true, {{kG + 239, "1"}}, {"DSBN265"}},
      {"ZBP of VERNR 03", false, {{kG + 121, "0000000000X"}}, {"DSBN220"}},
      {"ZBP of VERNR 04", true, {{kG + 121, "0000000000X"}}, {"DSBN220_ZBP"}},
      {"ZBF of VERNR 03 not zeros", false, {{kG + 299, "1"}}, {"DSBN290"}},
      {"ZBF of VERNR 04 a letter", true, {{kG + 299, "X"}}, {"DSBN290_ZBF"}},
      {"BEITR2 and BEITR3", true, {{kG + 300, "X"}, {kG + 323, "X"}}, {"DSBN604", "DSBN610"}},
      {"closing amount of VERNR 03", false, {{kQ03 + 23, "X"}}, {"DSBN300"}},
      {"closing amount of VERNR 04 not zeros", true, {{kQ04 + 23, "1"}, {kQ04 + 35, "1"}, {kQ04 + 47, "1"}},
       {"DSBN300_RESERVE5", "DSBN305_RESERVE6", "DSBN310_RESERVE7"}},
      {"name", true, {{kQ04 + 48, std::string(30, ' ')}}, {"DSBN320"}},
      {"postcode missing", true, {{kQ04 + 141, "     "}}, {"DSBN360"}},
      {"postcode malformed", true, {{kQ04 + 141, "1011X"}}, {"DSBN362"}},
      {"foreign postcode bad character", true, {{kQ04 + 138, "A"}, {kQ04 + 141, "10#5"}}, {"DSBN364"}},
      {"foreign postcode double hyphen", true, {{kQ04 + 138, "A"}, {kQ04 + 141, "1--5"}}, {"DSBN366"}},
      {"postcode missing only its country's pattern", true, {{kQ04 + 138, "A"}, {kQ04 + 141, "12345"}}, {}},
      {"place", true, {{kQ04 + 151, std::string(25, ' ')}}, {"DSBN370"}},
      {"key E in VERNR 03", false, {{kQ03 + 226, "E"}}, {}},
      {"key of VERNR 03", false, {{kQ03 + 226, "Y"}}, {"DSBN410"}},
      {"key E in VERNR 04", true, {{kQ04 + 226, "E"}}, {"DSBN410_VAMM"}},
      {"numbers", true, {{kQ04 + 227, "000X000X000X"}}, {"DSBN420", "DSBN430", "DSBN440"}},
      {"number from 2009 not 0000", true, {{kQ04 + 231, "0001"}}, {"DSBN432"}},
      {"indicators", true, {{kQ04 + 239, "X200XX"}}, {"DSBN450", "DSBN460", "DSBN470", "DSBN480"}},
      {"amount 245", true, {{kQ04 + 256, "X"}}, {"DSBN495"}},
      {"block markers", false, {{kQ03 + 277, "XXX"}}, {"DSBN510", "DSBN520", "DSBN530", "DSBN910"}},
      {"reserve of VERNR 04", true, {{kQ04 + 283, "X"}}, {"DSBN540"}},
      {"reserve of VERNR 03", false, {{kQ03 + 283, "X"}}, {"DSBN540"}},
      {"end mark", true, {{kG + 608 + 512, "X"}}, {"DSBN850"}},
  });
}

// The dated amount rules: amount 72 and ZBP by ZEITRAUM-BEGINN, the end of
// the period.
TEST(EubpDsbn, PeriodRules) {
  const std::string nonzero = "+00000000100";
  expect_changes({
      {"amount 72 from 2009", true, {{kG + 44, "20090101"}, {kG + 72, nonzero}}, {"DSBN202"}},
      {"amount 72 before 2009", true, {{kG + 44, "20081231"}, {kG + 72, nonzero}}, {}},
      {"amount 72 a letter", true, {{kG + 44, "20081231"}, {kG + 83, "X"}}, {"DSBN200"}},
      {"ZBP before 2015", true, {{kG + 44, "20141201"}, {kG + 120, nonzero}}, {"DSBN222"}},
      {"ZBP from 2015", true, {{kG + 44, "20150101"}, {kG + 120, nonzero}}, {}},
      {"ZBF before 2015", true, {{kG + 44, "20141201"}, {kG + 288, nonzero}}, {"DSBN292"}},
      {"ZBP with an invalid begin", true, {{kG + 44, "2014120X"}, {kG + 120, nonzero}}, {"DSBN170", "DSBN222"}},
      {"ZBP in VERNR 03 before 2015", false, {{kG + 44, "20141201"}, {kG + 120, nonzero}}, {}},
      {"end before begin", true, {{kG + 52, "20151231"}}, {"DSBN182"}},
      {"end on day 32", true, {{kG + 52, "20161232"}}, {"DSBN184"}},
      {"end not a number", true, {{kG + 52, "2016123 "}}, {"DSBN180"}},
  });
}

// The BBNRKK rule: the amounts 204, 216 and Q+245 must be zeros for a
// BBNRKK outside the miners' numbers, by the end of the period.
TEST(EubpDsbn, BbnrkkRule) {
  const std::string nonzero = "+00000000100";
  expect_changes({
      {"plain number", true, {{kG + 204, nonzero}, {kG + 216, nonzero}, {kQ04 + 245, nonzero}},
       {"DSBN257", "DSBN252", "DSBN497"}},
      {"exempt number", true, {{83, "98094037"}, {kG + 44, "2010010120101231"}, {kG + 204, nonzero}}, {}},
      {"plain number in 2010", true, {{kG + 44, "2010010120101231"}, {kG + 204, nonzero}}, {"DSBN257"}},
      {"end of the period in 2002", true, {{kG + 44, "2002010120021231"}, {kG + 204, nonzero}}, {}},
      {"end before 2004", true, {{kG + 44, "2003010120031231"}, {kG + 204, nonzero}, {kQ04 + 245, nonzero}},
       {"DSBN257"}},
      {"end not valid", true, {{kG + 52, "20161232"}, {kG + 204, nonzero}}, {"DSBN184"}},
  });
  // In test mode a test insurer's number is exempt.
  expect_changes({{"test insurer", true, {{83, "99300330"}, {kG + 204, nonzero}}, {}}}, TVR_FLAG_TEST);
  expect_changes({{"test insurer outside test mode", true, {{83, "99300330"}, {kG + 204, nonzero}}, {"DSBN257"}}});
}

// The group's minimum and the blocks' lengths; a missing block ends the check.
TEST(EubpDsbn, GroupAndBlocks) {
  // A VERNR 04 group of 603 bytes with its markers "N" under RecordFlags 1.
  Rec short04 = testkit::eubp_dsbn().resize(kG + 603).put(kQ04 + 277, "NN");
  testkit::CheckResult r = run(short04, true, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, kG + 608);
  EXPECT_EQ(run(Rec(short04).resize(kG + 602), true, TVR_FLAG_SHORT).codes, Codes{"DSBN910"});
  // A VERNR 03 group of 557 bytes: its block markers read as blanks.
  Rec short03 = testkit::eubp_dsbn(false).resize(kG + 557);
  EXPECT_EQ(run(short03, false, TVR_FLAG_SHORT).codes, (Codes{"DSBN510", "DSBN520", "DSBN530"}));
  EXPECT_EQ(run(Rec(short03).resize(kG + 556), false, TVR_FLAG_SHORT).codes, Codes{"DSBN910"});

  const Rec v03 = testkit::eubp_dsbn(false);
  EXPECT_EQ(run(Rec(v03).put(kG + 584, "DBRB"), false).codes, Codes{"DSBN512"});
  EXPECT_EQ(run(Rec(v03).put(kG + 584 + 220, "DBSC"), false).codes, Codes{"DSBN522"});
  EXPECT_EQ(run(Rec(v03).put(kG + 584 + 440, "DBS3"), false).codes, Codes{"DSBN532"});
  // A DBS2 of 28 bytes at the record's end under RecordFlags 1; of 20 bytes.
  Rec dbs2_28 = Rec(v03).resize(kG + 584 + 440 + 28);
  r = run(dbs2_28, false, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, kG + 584 + 440 + 76);
  EXPECT_EQ(run(Rec(v03).resize(kG + 584 + 440 + 20), false, TVR_FLAG_SHORT).codes, Codes{"DBS2910"});
  // VERNR 04 walks no DBS2: one behind DBRB is a surplus.
  Rec v04 = testkit::eubp_dsbn().resize(kG + 608 + 512).append(testkit::eubp_dbs2()).append(" ");
  EXPECT_EQ(run(v04).codes, Codes{"DSBN910"});
  // A block shorter than its length records its 910 and counts its full length.
  Rec short_dbsc = testkit::eubp_dsbn().resize(kG + 608 + 219);
  r = run(short_dbsc, true, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, (Codes{"DBSC910", "DSBN522"}));
}

// The DBSC and DBRB blocks: one routine, each block's codes; the amounts by
// version.
TEST(EubpDsbn, AmountBlocks) {
  struct Case {
    const char* what;
    bool new_version;
    int offset;
    std::string text;
    Codes dbsc;
  };
  const Case cases[] = {
      {"valid", true, 4, " ", {}},
      {"identifier", true, 0, "DBSX", {"DBSC001"}},
      {"sign", true, 4, "X", {"DBSC014"}},
      {"blank amount", true, 5, std::string(11, ' '), {}},
      {"amount", true, 16 + 11, "X", {"DBSC020"}},
      {"ZBP of VERNR 03 not zeros", false, 64 + 11, "1", {"DBSC040"}},
      {"ZBP of VERNR 04 blank", true, 64 + 1, std::string(11, ' '), {"DBSC040_ZBPSCHAETZ"}},
      {"ZBP of VERNR 04 not zeros", true, 64 + 11, "1", {}},
      {"amount 172 not zeros", true, 172 + 11, "1", {"DBSC085"}},
      {"amount 184 of VERNR 03", false, 184 + 11, "X", {"DBSC090"}},
      {"amount 184 of VERNR 04", true, 184 + 11, "X", {"DBSC095"}},
      {"amount 208 of VERNR 03", false, 208 + 1, std::string(11, ' '), {}},
      {"amount 208 of VERNR 04 blank", true, 208 + 1, std::string(11, ' '), {"DBSC105"}},
      {"amounts 220 to 244 of VERNR 04", true, 220, "X0000000000XX0000000000XX0000000000X",
       {"DBSC109", "DBSC110", "DBSC114", "DBSC115", "DBSC089", "DBSC090"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int version = c.new_version ? 4 : 3;
    for (const char* id : {"DBSC", "DBRB"}) {
      Rec block = testkit::eubp_statement_block(id, c.new_version).put(c.offset, c.text);
      if (c.offset == 0 && std::string(id) == "DBRB") block.put(0, "DBRX");
      Codes expected;
      for (const std::string& code : c.dbsc)
        expected.push_back(std::string(id) == "DBSC" ? code : code == "DBSC040_ZBPSCHAETZ" ? "DBRB040_ZBPREST"
                                                                                         : "DBRB" + code.substr(4));
      const auto check = std::string(id) == "DBSC" ? check_eubp_dbsc : check_eubp_dbrb;
      const testkit::CheckResult r = testkit::run_block_with(
          [&](CheckState& st) { return check(st, block.data(), block.size(), version); }, kMessages);
      SCOPED_TRACE(id);
      expect_named(r, expected);
    }
  }
  // The length: 220 or 256, down to 184 or 220 under RecordFlags 1.
  const Rec v03 = testkit::eubp_statement_block("DBSC", false);
  const Rec v04 = testkit::eubp_statement_block("DBSC", true);
  const auto run_dbsc = [](const Rec& b, int remaining, int version, int flags) {
    testkit::BlockOptions o;
    o.flags = flags;
    return testkit::run_block_with(
               [&](CheckState& st) { return check_eubp_dbsc(st, b.data(), remaining, version); }, kMessages, o)
        .codes;
  };
  EXPECT_EQ(run_dbsc(v03, 184, 3, TVR_FLAG_SHORT), Codes());
  EXPECT_EQ(run_dbsc(v03, 183, 3, TVR_FLAG_SHORT), Codes{"DBSC910"});
  EXPECT_EQ(run_dbsc(v03, 219, 3, 0), Codes{"DBSC910"});
  EXPECT_EQ(run_dbsc(v04, 220, 4, TVR_FLAG_SHORT), Codes());
  EXPECT_EQ(run_dbsc(v04, 219, 4, TVR_FLAG_SHORT), Codes{"DBSC910"});
  EXPECT_EQ(run_dbsc(v04, 255, 4, 0), Codes{"DBSC910"});
}

// DBS2: two amounts of digits, four of digits or blank.
TEST(EubpDsbn, Dbs2Block) {
  Rec dbs2 = testkit::eubp_dbs2().put(4, "X").put(16 + 11, " ").put(28, std::string(12, ' ')).put(75, "X");
  const testkit::CheckResult r = testkit::run_block_with(
      [&](CheckState& st) { return check_eubp_dbs2(st, dbs2.data(), dbs2.size()); }, kMessages);
  EXPECT_EQ(r.codes, (Codes{"DBS2014", "DBS2020", "DBS2040"}));
}

}  // namespace
}  // namespace tvr::eubp

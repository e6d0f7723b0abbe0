// The euBP payroll record DSLA and its DBVT block: the fixed part of DBVT by
// version with its nested blocks and the length it adds; the DSLA's fixed
// part, payroll groups, sub-entries, group blocks, DBVT and end; the export.
#include <gtest/gtest.h>

#include <string>

#include "audit/eubp/amount_blocks.h"
#include "audit/eubp/eubp.h"
#include "audit/eubp/eubp_records.h"
#include "audit/eubp/messages.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::eubp {
namespace {

using testkit::Codes;
using testkit::Rec;

Codes codes_of(const CheckState& st) {
  Codes codes;
  for (int i = 0; i < st.count; ++i) codes.emplace_back(kMessageTexts[st.errors[i]], 7);
  return codes;
}

// ---- DBVT ----------------------------------------------------------------------------

struct DbvtRun {
  Codes codes;
  int added;
};

DbvtRun dbvt(const Rec& block, int vernr, int flags = 0) {
  CheckState st{};
  st.flags = flags;
  int length = 1000;
  EXPECT_EQ(check_eubp_dbvt(st, block.data(), block.size(), &length, vernr), st.count);
  return {codes_of(st), length - 1000};
}

TEST(EubpDbvt, FixedPartByVersion) {
  const std::string blank15(15, ' ');
  const struct {
    const char* what;
    bool v04;
    int offset;
    std::string text;
    Codes codes;
  } cases[] = {
      {"valid 03", false, 0, "DBVT", {}},
      {"valid 04", true, 0, "DBVT", {}},
      {"number blank in 04", true, 10, blank15, {}},
      {"number blank in 03", false, 10, blank15, {"DBVT030"}},
      {"number valid, rest not blank", false, 18, "X", {"DBVT030"}},
      {"number refused, rest not blank", true, 10, "12345678X", {"DBVT030", "DBVT030"}},
      {"month 00", false, 8, "00", {"DBVT020"}},
      {"month 13", true, 8, "13", {"DBVT020"}},
      {"month blank", true, 8, "  ", {"DBVT020"}},
      {"month 12", true, 8, "12", {}},
      {"STTG blank in 04", true, 37, "   ", {}},
      {"STTG blank in 03", false, 37, "  ", {"DBVT080"}},
      {"STTG letters in 04", true, 37, "0A0", {"DBVT080"}},
      {"indicator 04", true, 40, "X", {"DBVT090"}},
      {"amount sign 04", true, 48, "*", {"DBVT149"}},
      {"last amount 03", false, 136, "X", {"DBVT190"}},
      {"reserve 03", false, 157, "X", {"DBVT290"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const DbvtRun r = dbvt(testkit::eubp_dbvt(c.v04).put(c.offset, c.text), c.v04 ? 4 : 3);
    EXPECT_EQ(r.codes, c.codes);
    EXPECT_EQ(r.added, c.v04 ? 159 : 158);
  }
  // The second text of 080 in VERNR 04.
  CheckState st{};
  int length = 0;
  const Rec block = testkit::eubp_dbvt(true).put(37, "X  ");
  check_eubp_dbvt(st, block.data(), block.size(), &length, 4);
  ASSERT_EQ(st.count, 1);
  EXPECT_STREQ(kMessageTexts[st.errors[0]], "DBVT080_STTG Zulaessig sind nur numerische Zeichen und Grundstellung");
}

// The nested blocks: each announced one is checked and adds its length; an
// invalid marker counts as "N"; a missing one ends the check with what was
// added so far.
TEST(EubpDbvt, NestedBlocks) {
  for (const bool v04 : {false, true}) {
    SCOPED_TRACE(v04 ? "04" : "03");
    const int vernr = v04 ? 4 : 3;
    const int fixed = v04 ? 159 : 158;
    const int wide = v04 ? 438 : 416;
    const Rec all = testkit::eubp_dbvt_full(v04);
    DbvtRun r = dbvt(all, vernr);
    EXPECT_EQ(r.codes, Codes());
    EXPECT_EQ(r.added, all.size());
    EXPECT_EQ(all.size(), fixed + 2 * 128 + 2 * 250 + 4 * wide + 26);

    // MMVATZSF "J", MMVATZAO "N" and a DBVF: 250 added.
    const Rec dbvf = testkit::eubp_dbvt(v04, "NNJNNNNNN").append(testkit::eubp_amount_block("DBVF", v04));
    r = dbvt(dbvf, vernr);
    EXPECT_EQ(r.codes, Codes());
    EXPECT_EQ(r.added, fixed + 250);
    // A DBVA in its place: DBVT222, the fixed part added.
    r = dbvt(testkit::eubp_dbvt(v04, "NNJNNNNNN").append(testkit::eubp_amount_block("DBVA", v04)), vernr);
    EXPECT_EQ(r.codes, Codes({"DBVT222"}));
    EXPECT_EQ(r.added, fixed);
    // A marker "X": its code, its block not looked for.
    r = dbvt(testkit::eubp_dbvt(v04, "NNNXNNNNN"), vernr);
    EXPECT_EQ(r.codes, Codes({"DBVT230"}));
    EXPECT_EQ(r.added, fixed);
    // DBS5 announced and missing after the others: all before it added.
    const Rec no_dbs5 = Rec(all.str().substr(0, static_cast<std::size_t>(all.size() - 26)));
    r = dbvt(no_dbs5, vernr);
    EXPECT_EQ(r.codes, Codes({"DBVT282"}));
    EXPECT_EQ(r.added, no_dbs5.size());
    // A nested block's own errors are recorded and the walk goes on.
    r = dbvt(testkit::eubp_dbvt(v04, "JNNNNNNNJ")
                 .append(testkit::eubp_amount_block("DBVK", v04).put(4, "1"))
                 .append(testkit::eubp_amount_block("DBS5", v04)),
             vernr);
    EXPECT_EQ(r.codes, Codes({"DBVK010"}));
    EXPECT_EQ(r.added, fixed + 128 + 26);
  }
}

// The length: the reserve may be left out under RecordFlags 1; an error of
// length or identifier adds nothing.
TEST(EubpDbvt, LengthAndIdentifier) {
  const Rec cut03 = Rec(testkit::eubp_dbvt(false, "NNNNNNNNJ").str().substr(0, 155));
  DbvtRun r = dbvt(cut03, 3, TVR_FLAG_SHORT);
  // The announced DBS5 is missing: nothing read past the record.
  EXPECT_EQ(r.codes, Codes({"DBVT282"}));
  EXPECT_EQ(r.added, 158);
  r = dbvt(Rec(testkit::eubp_dbvt(false).str().substr(0, 155)), 3, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes());
  r = dbvt(Rec(testkit::eubp_dbvt(false).str().substr(0, 155)), 3);
  EXPECT_EQ(r.codes, Codes({"DBVT910"}));
  EXPECT_EQ(r.added, 0);
  r = dbvt(Rec(testkit::eubp_dbvt(true).str().substr(0, 155)), 4, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DBVT910"}));
  r = dbvt(testkit::eubp_dbvt(true).put(0, "DBVX"), 4);
  EXPECT_EQ(r.codes, Codes({"DBVT001"}));
  EXPECT_EQ(r.added, 0);
}

// ---- DSLA ----------------------------------------------------------------------------

const std::string kSummary = testkit::eubp_vosz().at(4, 49);

testkit::Options at(const char* timestamp, int flags = 0, int kind = kAgbpl) {
  testkit::Options o;
  o.timestamp = timestamp;
  o.flags = flags;
  o.sender_kind = kind;
  o.summary = kSummary.c_str();
  return o;
}

testkit::CheckResult dsla(const Rec& rec, const char* timestamp = testkit::kEubpNewDate, int flags = 0,
                          int kind = kAgbpl) {
  return testkit::run_check(tvr_dtval_eubp_dsla, rec, at(timestamp, flags, kind));
}

// The size of the fixed part, a group with its sub-entry and five blocks.
int group_size(bool v04) {
  return v04 ? 733 + 176 + 128 + 250 + 438 + 438 + 159 : 689 + 116 + 128 + 250 + 416 + 416 + 159;
}

TEST(EubpDsla, ValidRecordOfEachVersion) {
  const struct {
    bool v04;
    const char* timestamp;
  } cases[] = {{true, testkit::kEubpNewDate}, {false, testkit::kEubpOldDate}, {true, testkit::kEubpBothDate},
               {false, testkit::kEubpBothDate}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.v04 ? "04 at " : "03 at ") + c.timestamp);
    const Rec rec = testkit::eubp_dsla(c.v04);
    const testkit::CheckResult r = dsla(rec, c.timestamp);
    EXPECT_EQ(r.codes, Codes());
    EXPECT_EQ(r.length, rec.size() - 1);
  }
  // SenderKind 0: no DSLA004.
  EXPECT_EQ(dsla(testkit::eubp_dsla(), testkit::kEubpNewDate, 0, 0).codes, Codes());
  // No group, MMVT "N": 124 bytes and the end mark.
  const Rec bare = testkit::eubp_data_head("DSLA", 124, testkit::EubpSide::employer, "04")
                       .put(83, "AZ-4711").put(115, "N").put(121, "000").append("E");
  const testkit::CheckResult r = dsla(bare);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, 124);
}

// Errors in the fixed part, a group and a sub-entry, each with its codes;
// offsets count from the record's start (the first group at 124, its
// sub-entry behind it).
TEST(EubpDsla, FieldRules) {
  const int g04 = 124;
  const int e04 = 124 + 733;
  const int e03 = 124 + 689;
  const struct {
    const char* what;
    bool v04;
    int offset;
    std::string text;
    Codes codes;
  } cases[] = {
      {"identifiers both blank", true, 83, std::string(32, ' '), {"DSLA090", "DSLA100"}},
      {"AKTENZEICHEN blank alone", true, 83, std::string(20, ' '), {}},
      {"reserve", true, 116, "X", {"DSLA120"}},
      {"month 13", true, g04 + 4, "13", {"DSLA187"}},
      {"month 00", true, g04 + 10, "00", {"DSLA197"}},
      {"month 20", true, g04 + 4, "20", {"DSLA187"}},
      {"month not digits", true, g04 + 4, "1X", {"DSLA185"}},
      {"change stamp date", true, g04 + 13, "20161310", {"DSLA207"}},
      {"change stamp time", true, g04 + 21, "25", {"DSLA209"}},
      {"change stamp letters", true, g04 + 13, "2016131X", {"DSLA205"}},
      {"amount 434 in 04, last byte", true, g04 + 456 + 10, "X", {"DSLA435"}},
      {"amount 434 in 04, first byte", true, g04 + 456 + 1, "X", {"DSLA435"}},
      {"amount 434 in 03, fifth byte", false, g04 + 434 + 5, "X", {"DSLA435"}},
      {"KVBYAGZUSATZ in 04", true, g04 + 214, "*", {"DSLA331"}},
      {"sign P+110 in 03", false, g04 + 588, "X", {"DSLA504"}},
      {"marker MMKG invalid: taken as N", true, g04 + 723, "X", {"DSLA590", "DSLA597"}},
      {"sub-entry text in 03", false, e03 + 8, std::string(40, ' '), {"DSLA655"}},
      {"sub-entry text in 04", true, e04 + 8, std::string(100, ' '), {}},
      {"KENNZBRUTTONETTO 0, blank keys", true, e04 + 110, "0", {"DSLA677", "DSLA682", "DSLA687"}},
      {"KENNZBRUTTONETTO 1, values", true, e04 + 110, "1012", {"DSLA679", "DSLA684", "DSLA689"}},
      {"KENNZBRUTTONETTO invalid", true, e04 + 110, "X 9 ", {"DSLA670", "DSLA680"}},
      {"KENNZBRUTTONETTO 0, values", false, e03 + 50, "0012", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Rec rec = testkit::eubp_dsla(c.v04).put(c.offset, c.text);
    EXPECT_EQ(dsla(rec, c.v04 ? testkit::kEubpNewDate : testkit::kEubpOldDate).codes, c.codes);
  }
}

// The rules that end the check: a group count or a sub-entry count that is
// no number, a group short of its bytes, a missing group block, a missing
// DBVT.
TEST(EubpDsla, EndingRules) {
  const int g = 124;
  const int second = 124 + group_size(true);
  const struct {
    const char* what;
    Rec rec;
    Codes codes;
  } cases[] = {
      {"group count", testkit::eubp_dsla().put(121, "0X2"), {"DSLA170"}},
      {"sub-entry count", testkit::eubp_dsla().put(g + 522 + 198, "X1"), {"DSLA580"}},
      {"group short", Rec(testkit::eubp_dsla().str().substr(0, static_cast<std::size_t>(second + 727))),
       {"DSLA910"}},
      {"DBKG missing", testkit::eubp_dsla().put(g + 733 + 176, "XBKG"), {"DSLA592"}},
      {"DBS4 missing", testkit::eubp_dsla().put(second - 159, "DBS5"), {"DSLA612"}},
      {"DBVT missing", testkit::eubp_dsla().put(124 + 2 * group_size(true), "DBVX"), {"DSLA112"}},
      {"DBVT's nested block missing: the end rules follow",
       testkit::eubp_dsla().put(124 + 2 * group_size(true) + 159, "XBVK"), {"DBVT202", "DSLA910"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(dsla(c.rec).codes, c.codes);
  }
  // MMVT "N" with the DBVT behind: the end meets it.
  EXPECT_EQ(dsla(testkit::eubp_dsla().put(115, "N")).codes, Codes({"DSLA910"}));
  // MMVT "X": its code, taken as "N".
  EXPECT_EQ(dsla(testkit::eubp_dsla().put(115, "X")).codes, Codes({"DSLA110", "DSLA910"}));
}

// A DBVT of 155 bytes under RecordFlags 1 at the record's end: its nested
// blocks are missing, nothing past the record is read.
TEST(EubpDsla, ShortDbvtAtTheEnd) {
  Rec rec = testkit::eubp_data_head("DSLA", 124, testkit::EubpSide::employer, "03")
                .put(83, "AZ-4711").put(115, "J").put(121, "001");
  rec.append(testkit::eubp_dsla_group(false, "00", "NNNNN"));
  rec.append(Rec(testkit::eubp_dbvt(false, "JJJJJJJJJ").str().substr(0, 155)));
  const testkit::CheckResult r = dsla(rec, testkit::kEubpOldDate, TVR_FLAG_SHORT);
  EXPECT_EQ(r.codes, Codes({"DBVT202"}));
  EXPECT_EQ(r.length, 124 + 689 + 158);
}

TEST(EubpDsla, NineErrors) {
  const testkit::CheckResult r = dsla(testkit::eubp_dsla_nine_errors());
  EXPECT_EQ(r.count, kMaxErrors);
  EXPECT_EQ(r.codes, Codes({"DSLA090", "DSLA100", "DSLA120", "DSLA187", "DSLA197", "DSLA200", "DSLA210",
                            "DSLA215", "DSLA220"}));
}

}  // namespace
}  // namespace tvr::eubp

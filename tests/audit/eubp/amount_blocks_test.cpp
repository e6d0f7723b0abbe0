// The fourteen euBP amount blocks as tables over their families, members and
// versions: a valid block of each, the variant flags, the amount rules by
// member, FIKTIVKVBYZUSATZ by version, the pair rule, the shortened lengths
// and a sign error before a zero amount.
#include <gtest/gtest.h>

#include <string>

#include "audit/eubp/amount_blocks.h"
#include "audit/eubp/eubp_records.h"
#include "audit/eubp/messages.h"
#include "support/record_kit.h"

namespace tvr::eubp {
namespace {

using testkit::Codes;
using testkit::Rec;

Codes codes_of(const CheckState& st) {
  Codes codes;
  for (int i = 0; i < st.count; ++i) codes.emplace_back(kMessageTexts[st.errors[i]], 7);
  return codes;
}

// A block check by identifier, with its VERNR where it takes one.
int run(const std::string& id, CheckState& st, const char* b, int n, int vernr) {
  if (id == "DBKG") return check_eubp_dbkg(st, b, n, vernr);
  if (id == "DBVK") return check_eubp_dbvk(st, b, n, vernr);
  if (id == "DBVS") return check_eubp_dbvs(st, b, n, vernr);
  if (id == "DBAT") return check_eubp_dbat(st, b, n);
  if (id == "DBVF") return check_eubp_dbvf(st, b, n);
  if (id == "DBVA") return check_eubp_dbva(st, b, n);
  if (id == "DBWO") return check_eubp_dbwo(st, b, n, vernr);
  if (id == "DBWW") return check_eubp_dbww(st, b, n, vernr);
  if (id == "DBOS") return check_eubp_dbos(st, b, n, vernr);
  if (id == "DBOA") return check_eubp_dboa(st, b, n, vernr);
  if (id == "DBWS") return check_eubp_dbws(st, b, n, vernr);
  if (id == "DBWA") return check_eubp_dbwa(st, b, n, vernr);
  if (id == "DBS4") return check_eubp_dbs4(st, b, n);
  return check_eubp_dbs5(st, b, n);
}

// The block's codes; `remaining` below 0: the block's size.
Codes check(const std::string& id, const Rec& block, int vernr = 4, int flags = 0, int remaining = -1) {
  CheckState st{};
  st.flags = flags;
  const int n = remaining < 0 ? block.size() : remaining;
  const int answer = run(id, st, block.data(), n, vernr);
  EXPECT_EQ(answer, st.count);
  return codes_of(st);
}

Codes code(const std::string& id, const char* suffix) { return {id + suffix}; }

const char* const kAll[] = {"DBKG", "DBVK", "DBVS", "DBAT", "DBVF", "DBVA", "DBWO",
                            "DBWW", "DBOS", "DBOA", "DBWS", "DBWA", "DBS4", "DBS5"};

TEST(EubpAmountBlocks, ValidBlockOfEveryMemberAndVersion) {
  for (const char* id : kAll)
    for (const bool v04 : {false, true}) {
      SCOPED_TRACE(std::string(id) + (v04 ? " 04" : " 03"));
      EXPECT_EQ(check(id, testkit::eubp_amount_block(id, v04), v04 ? 4 : 3), Codes());
    }
}

// The variant flag each member accepts; a refused one is its 010. DBS5 has
// none.
TEST(EubpAmountBlocks, VariantFlags) {
  const struct {
    const char* id;
    const char* accepted;
  } members[] = {{"DBKG", "01"}, {"DBVK", "0"}, {"DBVS", "1"}, {"DBAT", "01"}, {"DBVF", "0"},
                 {"DBVA", "1"},  {"DBWO", "01"}, {"DBWW", "01"}, {"DBOS", "0"}, {"DBOA", "1"},
                 {"DBWS", "0"},  {"DBWA", "1"},  {"DBS4", "01"}};
  for (const auto& m : members)
    for (const char* flag : {"0", "1", "2", " "}) {
      SCOPED_TRACE(std::string(m.id) + " flag '" + flag + "'");
      const bool ok = std::string(m.accepted).find(flag) != std::string::npos;
      const Codes expected = ok ? Codes() : Codes({std::string(m.id) + "010"});
      EXPECT_EQ(check(m.id, testkit::eubp_amount_block(m.id).put(4, flag)), expected);
    }
  // DBS5: byte 4 is the first amount's sign.
  EXPECT_EQ(check("DBS5", testkit::eubp_amount_block("DBS5").put(4, "1")), Codes({"DBS5014"}));
}

// An amount rule by member: letters in the amount, blanks in the amount, and
// a non-zero amount, each at an offset and version, give the listed codes.
TEST(EubpAmountBlocks, AmountRulesByMember) {
  const std::string blank(10, ' ');
  const struct {
    const char* id;
    int vernr;
    int offset;
    const char* amount;
    Codes codes;
  } cases[] = {
      // The 128 family: the two numbers of DBKG are digits, those of DBVK and DBVS blank.
      {"DBKG", 4, 5, "X", {"DBKG020"}},
      {"DBVK", 4, 5, "1", {"DBVK020"}},
      {"DBVS", 4, 10, "1", {"DBVS030"}},
      {"DBKG", 4, 49, blank.c_str(), {}},
      {"DBKG", 4, 38, blank.c_str(), {"DBKG050"}},
      {"DBVK", 3, 104, "0000000001", {"DBVK080"}},
      {"DBVS", 4, 115, "0000000001", {"DBVS085"}},
      {"DBKG", 4, 126, "X", {"DBKG090"}},
      // The 250 family: DBAT's amount at 49 digits or blank, DBVF's digits; at 93 the other way round.
      {"DBAT", 4, 50, blank.c_str(), {}},
      {"DBVF", 4, 50, blank.c_str(), {"DBVF035"}},
      {"DBAT", 4, 94, blank.c_str(), {"DBAT055"}},
      {"DBVA", 4, 94, blank.c_str(), {}},
      {"DBVA", 4, 248, "X", {"DBVA125"}},
      // The 416/438 family: offsets move on by 11 behind each VERNR 04 amount.
      {"DBWO", 3, 61, blank.c_str(), {}},
      {"DBWW", 3, 61, blank.c_str(), {"DBWW040"}},
      {"DBWO", 4, 94, "0000000A00", {"DBWO052"}},
      {"DBWO", 3, 94, "0000000A00", {"DBWO055"}},
      {"DBOS", 4, 160, "X", {"DBOS077"}},
      {"DBWW", 3, 204, blank.c_str(), {}},
      {"DBOA", 3, 204, blank.c_str(), {"DBOA105"}},
      {"DBWW", 4, 259, blank.c_str(), {}},
      {"DBWS", 4, 259, blank.c_str(), {"DBWS120"}},
      {"DBWA", 3, 391, blank.c_str(), {"DBWA190"}},
      {"DBWO", 4, 434, "X", {"DBWO200"}},
      {"DBWO", 3, 413, "X", {"DBWO210"}},
      // DBS4: digits except its amount at 126; DBS5 digits.
      {"DBS4", 4, 127, blank.c_str(), {}},
      {"DBS4", 4, 138, blank.c_str(), {"DBS4080"}},
      {"DBS4", 4, 6, "X", {"DBS4020"}},
      {"DBS5", 4, 16, blank.c_str(), {"DBS5020"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " at " + std::to_string(c.offset));
    const Rec block = testkit::eubp_amount_block(c.id, c.vernr == 4).put(c.offset, c.amount);
    EXPECT_EQ(check(c.id, block, c.vernr), c.codes);
  }
}

// FIKTIVKVBYZUSATZ (offset 92): zeros in VERNR 03, digits in VERNR 04.
TEST(EubpAmountBlocks, FiktivKvByZusatzByVersion) {
  for (const char* id : {"DBKG", "DBVK", "DBVS"}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(check(id, testkit::eubp_amount_block(id, true).put(93, "0000012345"), 4), Codes());
    EXPECT_EQ(check(id, testkit::eubp_amount_block(id, false).put(93, "0000012345"), 3), code(id, "075"));
    EXPECT_EQ(check(id, testkit::eubp_amount_block(id, false).put(93, "0000000000"), 3), Codes());
    EXPECT_EQ(check(id, testkit::eubp_amount_block(id, true).put(93, std::string(10, ' ')), 4), code(id, "075"));
  }
  // The two texts of 075.
  CheckState st{};
  const Rec block = testkit::eubp_amount_block("DBKG", true).put(93, "X");
  check_eubp_dbkg(st, block.data(), block.size(), 4);
  ASSERT_EQ(st.count, 1);
  EXPECT_STREQ(kMessageTexts[st.errors[0]], "DBKG075_FIKTIVKVBYZUSATZ Zulaessig sind nur numerische Zeichen");
}

// The pair rule of RVSVLUFTSUM and KNVSVLUFTSUM (offsets 214 and 225 in
// VERNR 03): both empty (blank or zeros) is DBWO111 after DBWO's codes of
// the first, DBWS116 and DBWA116 after those of the second; never in VERNR
// 04, never in DBWW, DBOS and DBOA.
TEST(EubpAmountBlocks, PairRule) {
  const std::string zeros = "+0000000000";
  const std::string blank(11, ' ');
  const std::string other = "+0000000500";
  const struct {
    const char* what;
    std::string first;
    std::string second;
    bool applies;
  } pairs[] = {
      {"both zeros", zeros, zeros, true},      {"both blank", blank, blank, true},
      {"blank and zeros", blank, zeros, true}, {"blank and non-zero", blank, other, false},
      {"non-zero and zeros", other, zeros, false},
  };
  for (const auto& p : pairs)
    for (const char* id : {"DBWO", "DBWW", "DBOS", "DBOA", "DBWS", "DBWA"}) {
      SCOPED_TRACE(std::string(p.what) + " " + id);
      const Rec v03 = testkit::eubp_amount_block(id, false).put(214, p.first).put(225, p.second);
      const Rec v04 = testkit::eubp_amount_block(id, true).put(236, p.first).put(247, p.second);
      const std::string b = id;
      Codes expected;
      if (p.applies && b == "DBWO") expected = {"DBWO111"};
      if (p.applies && (b == "DBWS" || b == "DBWA")) expected = {b + "116"};
      EXPECT_EQ(check(id, v03, 3), expected);
      EXPECT_EQ(check(id, v04, 4), Codes());
    }
  // An amount that is no number has its own code and is not empty; the pair
  // rule's code stands behind the codes of its field.
  EXPECT_EQ(check("DBWO", testkit::eubp_amount_block("DBWO", false).put(214, "*000000000X").put(225, zeros), 3),
            Codes({"DBWO109", "DBWO110"}));
  EXPECT_EQ(check("DBWO", testkit::eubp_amount_block("DBWO", false).put(214, "*0000000000").put(225, zeros), 3),
            Codes({"DBWO109", "DBWO111"}));
  EXPECT_EQ(check("DBWS", testkit::eubp_amount_block("DBWS", false).put(214, zeros).put(225, "*0000000000"), 3),
            Codes({"DBWS114", "DBWS116"}));
}

// The shortened forms under RecordFlags 1 (the reserve, in DBAT also its four
// last amounts, read as blanks); DBS4 and DBS5 have none. A length error ends
// the block check.
TEST(EubpAmountBlocks, ShortenedLengths) {
  const struct {
    const char* id;
    int vernr;
    int remaining;
    int flags;
    Codes codes;
  } cases[] = {
      {"DBAT", 4, 203, TVR_FLAG_SHORT, {}},
      {"DBAT", 4, 202, TVR_FLAG_SHORT, {"DBAT910"}},
      {"DBAT", 4, 249, 0, {"DBAT910"}},
      {"DBVF", 4, 247, TVR_FLAG_SHORT, {}},
      {"DBVF", 4, 246, TVR_FLAG_SHORT, {"DBVF910"}},
      {"DBKG", 4, 125, TVR_FLAG_SHORT, {}},
      {"DBKG", 4, 124, TVR_FLAG_SHORT, {"DBKG910"}},
      {"DBVS", 4, 127, 0, {"DBVS910"}},
      {"DBWO", 3, 413, TVR_FLAG_SHORT, {}},
      {"DBWO", 4, 435, TVR_FLAG_SHORT, {}},
      {"DBWO", 4, 434, TVR_FLAG_SHORT, {"DBWO910"}},
      {"DBWA", 4, 437, 0, {"DBWA910"}},
      {"DBS4", 4, 158, 0, {"DBS4910"}},
      {"DBS4", 4, 158, TVR_FLAG_SHORT, {"DBS4910"}},
      {"DBS5", 4, 25, TVR_FLAG_SHORT, {"DBS5910"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " of " + std::to_string(c.remaining));
    // The block's bytes end at `remaining`: nothing behind them is read.
    const Rec full = testkit::eubp_amount_block(c.id, c.vernr == 4);
    const Rec cut = Rec(full.str().substr(0, static_cast<std::size_t>(c.remaining)));
    EXPECT_EQ(check(c.id, cut, c.vernr, c.flags), c.codes);
  }
  // The four last amounts of a DBAT of 203 bytes read as blanks: accepted as such.
  EXPECT_EQ(check("DBAT", testkit::eubp_amount_block("DBAT").put(203, std::string(47, 'X')), 4, TVR_FLAG_SHORT, 203),
            Codes());
  // An identifier that is not the block's own ends the check.
  EXPECT_EQ(check("DBVK", testkit::eubp_amount_block("DBVS").put(5, "X")), Codes({"DBVK001"}));
}

// A sign byte other than blank, "+" and "-" records the sign code; a zero
// amount behind it passes.
TEST(EubpAmountBlocks, SignBeforeAZeroAmount) {
  EXPECT_EQ(check("DBS5", testkit::eubp_amount_block("DBS5").put(4, "*0000000000")), Codes({"DBS5014"}));
  EXPECT_EQ(check("DBKG", testkit::eubp_amount_block("DBKG").put(103, "X0000000000")), Codes({"DBKG079"}));
  EXPECT_EQ(check("DBKG", testkit::eubp_amount_block("DBKG").put(103, "-0000000000")), Codes());
  EXPECT_EQ(check("DBKG", testkit::eubp_amount_block("DBKG").put(103, "X0000000001")),
            Codes({"DBKG079", "DBKG080"}));
}

// Nine errors end the block check with 9.
TEST(EubpAmountBlocks, NinthErrorEnds) {
  Rec block = testkit::eubp_amount_block("DBWW");
  for (int i = 0; i < 12; ++i) block.put(5 + 11 * i, "X");
  CheckState st{};
  EXPECT_EQ(check_eubp_dbww(st, block.data(), block.size(), 4), kMaxErrors);
  EXPECT_EQ(st.count, kMaxErrors);
}

}  // namespace
}  // namespace tvr::eubp

// The person blocks of a DSME: DBNA (name), DBGB (birth data) and DBAN
// (address). Each field check's results map to the block's own codes; the
// tables change one field of a valid block at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/frame.h"
#include "insured/dua/dsme.h"
#include "insured/dua/dsme_records.h"
#include "insured/dua/messages.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// What a block check recorded, read through the DEUEV message table.
using BlockResult = CheckResult;
// Hands the check's return value to read_state together with the state, so every runner below
// turns a check into codes and texts the same way.
BlockResult read(const CheckState& st, int answer) { return read_state(st, answer, dua::kMessages); }

// The state is value-initialised, so each run starts with no recorded errors. Flags 0 applies the
// full-length rules; TVR_FLAG_SHORT lets the length tests in this file pass blocks shorter than
// full size.
CheckState state(int flags = 0, int charset = 1) {
  CheckState st{};
  st.charset = charset;
  st.flags = flags;
  return st;
}

// A negative remaining means the block's own size. A value of 0 or more lets a test claim fewer
// bytes than the Rec holds: remaining 124 on the 125-byte DBNA hides its last byte.
int size_or(const Rec& block, int remaining) { return remaining >= 0 ? remaining : block.size(); }

// ---- DBNA ---------------------------------------------------------------------------------

struct Dbna {
  // The default date 20190615 lies after every cut-off the tables probe (May 2014, June 2015, June
  // 2018), so the newest rules apply unless a case sets an older date.
  int kind = 3;
  int date = 20190615;
  int flags = 0;
  int remaining = -1;  // -1: the block's size
};

// Builds a fresh state and context on each call, so no error or handed-on value leaks between
// cases. The check gets only the sender kind and the date; plus_out, if given, receives
// ctx.first_name_plus after the check has run.
BlockResult run_dbna(const Rec& block, const Dbna& a = {}, int* plus_out = nullptr) {
  CheckState st = state(a.flags);
  dua::PersonContext ctx;
  ctx.sender_kind = a.kind;
  ctx.date = a.date;
  const int rc = dua::check_dua_dbna(st, block.data(), size_or(block, a.remaining), ctx);
  if (plus_out) *plus_out = ctx.first_name_plus;
  return read(st, rc);
}

Rec name(const char* family, const char* first) {
  // Both 30-byte name fields are blanked first, so a short value such as "M" leaves 29 blanks
  // behind it instead of the sample's tail. An empty string writes nothing and leaves the field
  // blank, which is how the blank-name cases are built.
  return dbna().put(4, std::string(30, ' ')).put(4, family).put(34, std::string(30, ' ')).put(34, first);
}

TEST(DuaDbna, ValidBlock) {
  EXPECT_EQ(run_dbna(dbna()).codes, Codes());
  // Fills the prefix (64), suffix (84), title (104) and delivery-mark (124) fields that
  // PrefixSuffixAndTitle and DeliveryMark probe one at a time. With sender kind 3 a mark "A"
  // passes, where "M" gives DBNA092 and "X" gives DBNA090.
  EXPECT_EQ(run_dbna(dbna().put(64, "van der").put(84, "Graf").put(104, "Prof. Dr.").put(124, "A")).codes,
            Codes());
}

TEST(DuaDbna, LengthAndIdentifier) {
  // Without TVR_FLAG_SHORT the block must hold all 125 bytes, so one byte short already ends in
  // DBNA910. With the flag, the lower bound is 34 bytes, the end of the family name: 33 bytes
  // fail, 34 pass the length test but leave the first name blank, and 37 bytes give the first name
  // enough for the sample block to pass.
  EXPECT_EQ(run_dbna(dbna().resize(124)).codes, Codes({"DBNA910"}));
  // 34 bytes hold the family name; the first name reads as blank.
  EXPECT_EQ(run_dbna(dbna().resize(34), {.flags = TVR_FLAG_SHORT}).codes, Codes({"DBNA028"}));
  EXPECT_EQ(run_dbna(dbna().resize(37), {.flags = TVR_FLAG_SHORT}).codes, Codes());
  EXPECT_EQ(run_dbna(dbna().resize(33), {.flags = TVR_FLAG_SHORT}).codes, Codes({"DBNA910"}));
  // The "-" at offset 4 would itself be a family-name fault. Only DBNA001 is expected, so a wrong
  // identifier ends the check before any field is read.
  EXPECT_EQ(run_dbna(dbna().put(0, "DBNX").put(4, "-")).codes, Codes({"DBNA001"}));
  const BlockResult r = run_dbna(dbna().resize(100));
  // A length failure yields a single text and no field codes after it.
  EXPECT_EQ(r.texts, std::vector<std::string>({"DBNA910 Laenge DBNAfalsch, Abbruch"}));
}

TEST(DuaDbna, FamilyName) {
  // Each case replaces only the family name and keeps the first name "Max". The dates sit on
  // either side of the cut-offs: 20140531/20140601 for "." and the leading "-", and
  // 20150531/20150601 for a lone "+".
  const struct {
    const char* family;
    int date;
    const char* text;  // the code with its suffix, "" for none
  } cases[] = {
      {"", 20190615, "DBNA005"},
      {"Mu--ller", 20190615, "DBNA010"},
      {"Aaab", 20190615, "DBNA011"},
      {"Muller -Schmidt", 20190615, "DBNA012"},
      {"Mu*ller", 20190615, "DBNA014"},
      {"+", 20150531, "DBNA014"},
      {"Meier 123", 20190615, "DBNA015"},
      {"Mu.ller", 20140531, "DBNA016"},
      {"Mu.ller", 20140601, ""},
      {"Meier2", 20190615, "DBNA018"},
      {"-Meier", 20140531, "DBNA020 "},
      {"-Meier", 20140601, "DBNA020_FMNA"},
      {"Meier-", 20190615, "DBNA022"},
      {"+Meier", 20190615, "DBNA021"},
      {"+", 20150601, ""},
      {"Meier (geb. Schulz)", 20190615, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.family) + " on " + std::to_string(c.date));
    const BlockResult r = run_dbna(name(c.family, "Max"), {.date = c.date});
    // An empty text means no code at all. Otherwise exactly one text must be recorded. ASSERT_EQ
    // leaves the whole test on failure, so the later cases then don't run.
    if (c.text[0] == '\0') {
      EXPECT_EQ(r.codes, Codes());
    } else {
      ASSERT_EQ(r.texts.size(), 1u);
      // Only the expected text's length is compared. "DBNA020 " with its trailing blank therefore
      // matches the plain code alone and fails if "_FMNA" follows, while "DBNA020_FMNA" requires
      // that suffix.
      EXPECT_EQ(r.texts[0].substr(0, std::string(c.text).size()), c.text);
    }
  }
}

TEST(DuaDbna, ShortNamesFromTheInsuranceBodies) {
  // A one-letter family name from SenderKind 6-15 only until May 2014; a
  // one-letter first name from them at any date.
  EXPECT_EQ(run_dbna(name("M", "Max"), {.kind = 7, .date = 20140531}).codes, Codes({"DBNA007"}));
  EXPECT_EQ(run_dbna(name("M", "Max"), {.kind = 7, .date = 20140601}).codes, Codes());
  EXPECT_EQ(run_dbna(name("M", "Max"), {.kind = 6, .date = 20140531}).codes, Codes({"DBNA007"}));
  EXPECT_EQ(run_dbna(name("M", "Max"), {.kind = 15, .date = 20140531}).codes, Codes({"DBNA007"}));
  EXPECT_EQ(run_dbna(name("M", "Max"), {.kind = 5, .date = 20140531}).codes, Codes());
  EXPECT_EQ(run_dbna(name("M", "Max"), {.kind = 16, .date = 20140531}).codes, Codes());
  EXPECT_EQ(run_dbna(name("Meier", "M"), {.kind = 7}).codes, Codes({"DBNA029"}));
  EXPECT_EQ(run_dbna(name("Meier", "M"), {.kind = 15}).codes, Codes({"DBNA029"}));
  EXPECT_EQ(run_dbna(name("Meier", "M"), {.kind = 3}).codes, Codes());
  // Both short names raise their own code, and they are recorded together in the order family
  // name, then first name.
  EXPECT_EQ(run_dbna(name("M", "M"), {.kind = 7, .date = 20140531}).codes, Codes({"DBNA007", "DBNA029"}));
  // A blank name is refused and counts as shorter than two characters as well.
  EXPECT_EQ(run_dbna(name("", "Max"), {.kind = 7, .date = 20140531}).codes, Codes({"DBNA005", "DBNA007"}));
  EXPECT_EQ(run_dbna(name("Meier", ""), {.kind = 7}).codes, Codes({"DBNA028", "DBNA029"}));
}

TEST(DuaDbna, FirstName) {
  // The same prefix-matching scheme as FamilyName. Here the date pair decides only between the
  // plain DBNA036 and its "_VONA" form for a leading or trailing "-".
  const struct {
    const char* family;
    const char* first;
    int date;
    const char* text;
  } cases[] = {
      {"Meier", "", 20190615, "DBNA028"},
      {"Meier", "Ma--x", 20190615, "DBNA030"},
      {"Meier", "Mmmax", 20190615, "DBNA031"},
      {"Meier", "Max -Otto", 20190615, "DBNA032"},
      {"Meier", "Ma*x", 20190615, "DBNA034"},
      {"Meier", "-Max", 20140531, "DBNA036 "},
      {"Meier", "-Max", 20140601, "DBNA036_VONA"},
      {"Meier", "Max-", 20140531, "DBNA036 "},
      {"Meier", "Max-", 20190615, "DBNA036_VONA"},
      // The refused words only when the first name repeats the family name.
      {"Storno", "Storno", 20190615, "DBNA038"},
      {"Meier", "Storno", 20190615, ""},
      {"Meier", "Ohnemus", 20190615, "DBNA035"},
      {"Meier", "Herr", 20190615, "DBNA035"},
      {"Meier", "+Max", 20190615, "DBNA037"},
      {"+", "+", 20190615, "DBNA039"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.family) + "/" + c.first + " on " + std::to_string(c.date));
    const BlockResult r = run_dbna(name(c.family, c.first), {.date = c.date});
    if (c.text[0] == '\0') {
      EXPECT_EQ(r.codes, Codes());
    } else {
      ASSERT_EQ(r.texts.size(), 1u);
      EXPECT_EQ(r.texts[0].substr(0, std::string(c.text).size()), c.text);
    }
  }
}

TEST(DuaDbna, FirstNamePlus) {
  // A first name "+" alone (unknown first name) is handed on to DBGB.
  int plus = -1;
  EXPECT_EQ(run_dbna(name("Meier", "+"), {}, &plus).codes, Codes());
  EXPECT_EQ(plus, 1);
  // With a family name "+" as well: refused, and nothing handed on.
  EXPECT_EQ(run_dbna(name("+", "+"), {}, &plus).codes, Codes({"DBNA039"}));
  EXPECT_EQ(plus, 0);
  // Otherwise the output is left as the caller set it.
  CheckState st = state();
  dua::PersonContext unchanged;
  unchanged.sender_kind = 3;
  unchanged.date = 20190615;
  unchanged.first_name_plus = 7;
  const Rec block = dbna();
  dua::check_dua_dbna(st, block.data(), block.size(), unchanged);
  EXPECT_EQ(unchanged.first_name_plus, 7);
  // Before June 2015 a "+" is a refused character.
  EXPECT_EQ(run_dbna(name("Meier", "+"), {.date = 20150531}, &plus).codes, Codes({"DBNA036"}));
  // No 1 reaches the output, so DBGB would not be told of a "+" first name on that date.
  EXPECT_EQ(plus, 0);
}

TEST(DuaDbna, PrefixSuffixAndTitle) {
  // The three offsets are the prefix, suffix and title fields of DBNA. Each value is written over
  // the valid sample's field, and the whole code list is compared, so exactly one code, or none,
  // is expected.
  const struct {
    int offset;
    const char* value;
    const char* code;
  } cases[] = {
      {64, "van  der", "DBNA040"}, {64, "van1", "DBNA044"},  {64, ".van", "DBNA046"},
      {64, "v .d", "DBNA048"},     {64, "vanx", "DBNA050"},  {64, "Van Der", ""},
      {84, "Graf  x", "DBNA060"},  {84, "Graf1", "DBNA064"}, {84, ".Graf", "DBNA066"},
      {84, "Gr .f", "DBNA068"},    {84, "Grafx", "DBNA070"}, {84, "Freiherr", ""},
      {104, "Dr..", "DBNA080"},    {104, "Ddd", "DBNA081"},  {104, "Dr -Ing", "DBNA082"},
      {104, "Dr1", "DBNA084"},     {104, "(Dr)", "DBNA086"}, {104, "Dr-.Ing", "DBNA088"},
      {104, "Dr-", "DBNA089"},     {104, "Dr. (USA)", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // An empty code string stands for an empty code list, not a list holding "".
    const Codes expected = c.code[0] ? Codes({c.code}) : Codes();
    EXPECT_EQ(run_dbna(dbna().put(c.offset, c.value)).codes, expected);
  }
}

TEST(DuaDbna, DeliveryMark) {
  // The delivery mark "M" is accepted only from sender kind 4. Lowercase "a" is refused like "X",
  // so the test is case-sensitive.
  EXPECT_EQ(run_dbna(dbna().put(124, "M"), {.kind = 4}).codes, Codes());
  EXPECT_EQ(run_dbna(dbna().put(124, "M"), {.kind = 3}).codes, Codes({"DBNA092"}));
  EXPECT_EQ(run_dbna(dbna().put(124, "X")).codes, Codes({"DBNA090"}));
  EXPECT_EQ(run_dbna(dbna().put(124, "a")).codes, Codes({"DBNA090"}));
  // Only when the block holds all 125 bytes.
  EXPECT_EQ(run_dbna(dbna().put(124, "X"), {.flags = TVR_FLAG_SHORT, .remaining = 124}).codes, Codes());
}

// ---- DBGB -----------------------------------------------------------------------------------

struct Dbgb {
  int kind = 3;
  int date = 20190615;
  // A null vsnr leaves the context without a number; the interim-number comparison only happens
  // when itvsnr is non-zero.
  const char* vsnr = nullptr;
  int itvsnr = 0;
  // In the tables, 0 refuses a day or month 00 and the birthplace "Deutschland", while 129 and -1
  // pass both.
  int sasc = 0;
  // Matching the tests: 1 lets a blank birthplace pass, while 0 and the default -1 don't.
  int match = -1;
  int gd = 10;
  // The first_name_plus value DBNA would have handed on; 1 turns a "+" birth name into DBGB024.
  int plus = 0;
  // Sex "X" needs version 3 or 4; version 2 refuses it.
  int version = 4;
  int pass = 0;
  int flags = 0;
  int remaining = -1;
};

struct DbgbOut {
  // -99 can't be a result of the check (the results seen are a date, 0 or -1), so an unchanged -99
  // shows the check never wrote the field.
  int birth_date = -99;
  int place_given = -99;
};

// Copies every Dbgb field into a fresh context and presets both outputs to -99. The int flags
// become bools, so any non-zero value counts as set.
BlockResult run_dbgb(const Rec& block, const Dbgb& a = {}, DbgbOut* out = nullptr) {
  CheckState st = state(a.flags);
  dua::PersonContext ctx;
  ctx.sender_kind = a.kind;
  ctx.date = a.date;
  ctx.vsnr = a.vsnr;
  ctx.itvsnr = a.itvsnr != 0;
  ctx.sasc = a.sasc;
  ctx.match = a.match;
  ctx.gd = a.gd;
  ctx.first_name_plus = a.plus;
  ctx.version = a.version;
  ctx.blank_place_passes = a.pass != 0;
  ctx.birth_date = -99;
  ctx.birth_place_given = -99;
  const int rc = dua::check_dua_dbgb(st, block.data(), size_or(block, a.remaining), ctx);
  if (out) *out = DbgbOut{ctx.birth_date, ctx.birth_place_given};
  return read(st, rc);
}

// Blanks the 30-byte birth-name field before writing, as name does for DBNA.
Rec birth_name(const char* value) { return dbgb().put(4, std::string(30, ' ')).put(4, value); }

TEST(DuaDbgb, LengthAndIdentifier) {
  EXPECT_EQ(run_dbgb(dbgb()).codes, Codes());
  // 116 bytes fail without the short flag, so a full DBGB holds at least 117 bytes.
  EXPECT_EQ(run_dbgb(dbgb().resize(116)).codes, Codes({"DBGB910"}));
  // With the short flag, 82 bytes pass the length test but end just before the sex byte at 82, so
  // only DBGB120 is reported. pass = 1 keeps the missing birthplace from adding DBGB128; 81 bytes
  // fall below the minimum.
  EXPECT_EQ(run_dbgb(dbgb().resize(82), {.pass = 1, .flags = TVR_FLAG_SHORT}).codes, Codes({"DBGB120"}));
  EXPECT_EQ(run_dbgb(dbgb().resize(81), {.flags = TVR_FLAG_SHORT}).codes, Codes({"DBGB910"}));
  EXPECT_EQ(run_dbgb(dbgb().put(0, "DBGX").put(74, "X")).codes, Codes({"DBGB001"}));
}

TEST(DuaDbgb, BirthName) {
  // Unlike the DBNA family name, a blank birth name and a lone "+" pass on any date here. "+" is
  // refused only when DBNA handed on a "+" first name, as the two checks after the loop show.
  const struct {
    const char* value;
    int date;
    const char* text;
  } cases[] = {
      {"", 20190615, ""},  // the birth name may stay blank
      {"Mu--ller", 20190615, "DBGB010"},
      {"Aaab", 20190615, "DBGB011"},
      {"Muller -Schmidt", 20190615, "DBGB012"},
      {"Mu*ller", 20190615, "DBGB014"},
      {"Meier 123", 20190615, "DBGB015"},
      {"Mu.ller", 20140531, "DBGB016"},
      {"Mu.ller", 20140601, ""},
      {"Meier2", 20190615, "DBGB018"},
      {"-Meier", 20140531, "DBGB020 "},
      {"-Meier", 20140601, "DBGB020_GBNA"},
      {"Meier-", 20190615, "DBGB022"},
      {"+Meier", 20190615, "DBGB021"},
      {"+", 20190615, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.value) + " on " + std::to_string(c.date));
    const BlockResult r = run_dbgb(birth_name(c.value), {.date = c.date});
    if (c.text[0] == '\0') {
      EXPECT_EQ(r.codes, Codes());
    } else {
      ASSERT_EQ(r.texts.size(), 1u);
      EXPECT_EQ(r.texts[0].substr(0, std::string(c.text).size()), c.text);
    }
  }
  // "+" as birth name after "+" as first name in DBNA.
  EXPECT_EQ(run_dbgb(birth_name("+"), {.plus = 1}).codes, Codes({"DBGB024"}));
  EXPECT_EQ(run_dbgb(birth_name("Meier"), {.plus = 1}).codes, Codes());
}

TEST(DuaDbgb, BirthNameBeginningWithoutLettersFromTheInsuranceBodies) {
  // Until May 2014 SenderKind 7-15: the first two characters letters.
  EXPECT_EQ(run_dbgb(birth_name("M-eier"), {.kind = 7, .date = 20140531}).codes, Codes({"DBGB007"}));
  EXPECT_EQ(run_dbgb(birth_name("M'eier"), {.kind = 15, .date = 20140531}).codes, Codes({"DBGB007"}));
  EXPECT_EQ(run_dbgb(birth_name("M-eier"), {.kind = 7, .date = 20140601}).codes, Codes());
  EXPECT_EQ(run_dbgb(birth_name("M-eier"), {.kind = 6, .date = 20140531}).codes, Codes());
  EXPECT_EQ(run_dbgb(birth_name("M-eier"), {.kind = 16, .date = 20140531}).codes, Codes());
  EXPECT_EQ(run_dbgb(birth_name(""), {.kind = 7, .date = 20140531}).codes, Codes());
  EXPECT_EQ(run_dbgb(birth_name("\304rger"), {.kind = 7, .date = 20140531}).codes, Codes());  // Ä is a letter
}

TEST(DuaDbgb, PrefixAndSuffix) {
  // Offsets 34 and 54 are the birth-name prefix and suffix fields of DBGB. They raise the same
  // code numbers as the DBNA fields at 64 and 84, under the DBGB prefix.
  const struct {
    int offset;
    const char* value;
    const char* code;
  } cases[] = {
      {34, "van  der", "DBGB040"}, {34, "van1", "DBGB044"},  {34, ".van", "DBGB046"},
      {34, "v .d", "DBGB048"},     {34, "vanx", "DBGB050"},  {34, "von und zu", ""},
      {54, "Graf  x", "DBGB060"},  {54, "Graf1", "DBGB064"}, {54, ".Graf", "DBGB066"},
      {54, "Gr .f", "DBGB068"},    {54, "Grafx", "DBGB070"}, {54, "Baron", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const Codes expected = c.code[0] ? Codes({c.code}) : Codes();
    EXPECT_EQ(run_dbgb(dbgb().put(c.offset, c.value)).codes, expected);
  }
}

TEST(DuaDbgb, BirthDate) {
  // birth_date is what the check writes back: the date itself when it can be read (even when the
  // date is refused as future, too old or with day 00), 0 for a non-digit and -1 for an impossible
  // day such as 32.
  const struct {
    const char* gbdt;
    int sasc;
    Codes codes;
    int birth_date;
  } cases[] = {
      {"19850715", 0, {}, 19850715},
      {"1985071X", 0, {"DBGB100"}, 0},
      {"19850732", 0, {"DBGB104"}, -1},
      {"20190616", 0, {"DBGB107"}, 20190616},
      {"20190615", 0, {}, 20190615},
      {"18690614", 0, {"DBGB106"}, 18690614},
      {"18690615", 0, {}, 18690615},
      // Day or month 00 only for foreign nationals.
      {"19850700", 0, {"DBGB102"}, 19850700},
      {"19850000", 0, {"DBGB102"}, 19850000},
      {"19850700", 129, {}, 19850700},
      {"19850700", -1, {}, 19850700},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gbdt);
    DbgbOut out;
    EXPECT_EQ(run_dbgb(dbgb().put(74, c.gbdt), {.sasc = c.sasc}, &out).codes, c.codes);
    EXPECT_EQ(out.birth_date, c.birth_date);
  }
}

TEST(DuaDbgb, InterimNumberCarriesBirthDateAndSex) {
  // Interim number 77 150785 M 01 6: born 15.07.1985, serial 01 (male).
  const char* itvsnr = "77150785M016";
  const char* female = "77150785M506";
  const Dbgb interim{.vsnr = itvsnr, .itvsnr = 1};
  // The sample block's birth date and sex already agree with the interim number, so no code is
  // expected. The next three lines change day, month and year one at a time.
  EXPECT_EQ(run_dbgb(dbgb(), interim).codes, Codes());
  EXPECT_EQ(run_dbgb(dbgb().put(74, "19850716"), interim).codes, Codes({"DBGB110"}));
  EXPECT_EQ(run_dbgb(dbgb().put(74, "19850815"), interim).codes, Codes({"DBGB110"}));
  EXPECT_EQ(run_dbgb(dbgb().put(74, "19840715"), interim).codes, Codes({"DBGB110"}));
  // The year 1885 passes because only "85" is compared with the number.
  EXPECT_EQ(run_dbgb(dbgb().put(74, "18850715"), interim).codes, Codes());  // only the year's last two digits
  // An ordinary VSNR is not compared.
  EXPECT_EQ(run_dbgb(dbgb().put(74, "19850716"), {.vsnr = "65150785M012", .itvsnr = 0}).codes, Codes());
  // Serial 00-49 male, 50-99 female or diverse.
  EXPECT_EQ(run_dbgb(dbgb().put(82, "W"), interim).codes, Codes({"DBGB124"}));
  EXPECT_EQ(run_dbgb(dbgb().put(82, "M"), {.vsnr = female, .itvsnr = 1}).codes, Codes({"DBGB122"}));
  EXPECT_EQ(run_dbgb(dbgb().put(82, "W"), {.vsnr = female, .itvsnr = 1}).codes, Codes());
  EXPECT_EQ(run_dbgb(dbgb().put(82, "X"), {.vsnr = female, .itvsnr = 1}).codes, Codes());
  // Sex "X" with a male serial raises DBGB124, and with kind 4 and 99 for gd it also raises
  // DBGB126. Both codes are recorded, in that order.
  EXPECT_EQ(run_dbgb(dbgb().put(82, "X"), {.kind = 4, .vsnr = itvsnr, .itvsnr = 1, .gd = 99}).codes,
            Codes({"DBGB124", "DBGB126"}));
  // An invalid sex is not tested further.
  EXPECT_EQ(run_dbgb(dbgb().put(82, "Q"), interim).codes, Codes({"DBGB120"}));
}

TEST(DuaDbgb, Sex) {
  EXPECT_EQ(run_dbgb(dbgb().put(82, "W")).codes, Codes());
  EXPECT_EQ(run_dbgb(dbgb().put(82, " ")).codes, Codes({"DBGB120"}));
  // A blank and a lowercase "m" are both refused, so the sex letter is case-sensitive.
  EXPECT_EQ(run_dbgb(dbgb().put(82, "m")).codes, Codes({"DBGB120"}));
  // "X" (diverse) only in versions 03/04.
  EXPECT_EQ(run_dbgb(dbgb().put(82, "X"), {.version = 2}).codes, Codes({"DBGB120"}));
  EXPECT_EQ(run_dbgb(dbgb().put(82, "X"), {.version = 3}).codes, Codes());
  // From others than the employers (3, 15, 55): only with a birth date after November 2013 and GD 99.
  const Rec x = dbgb().put(82, "X");
  EXPECT_EQ(run_dbgb(x, {.kind = 15}).codes, Codes());
  EXPECT_EQ(run_dbgb(x, {.kind = 55}).codes, Codes());
  EXPECT_EQ(run_dbgb(x, {.kind = 5, .gd = 10}).codes, Codes({"DBGB126"}));
  // 20131101 passes and 20131031 does not. The same November date with gd 10 also fails, so both
  // conditions are needed.
  EXPECT_EQ(run_dbgb(Rec(x).put(74, "20131101"), {.kind = 5, .gd = 99, .version = 3}).codes, Codes());
  EXPECT_EQ(run_dbgb(Rec(x).put(74, "20131031"), {.kind = 5, .gd = 99, .version = 3}).codes,
            Codes({"DBGB126"}));
  EXPECT_EQ(run_dbgb(Rec(x).put(74, "20131101"), {.kind = 5, .gd = 10, .version = 3}).codes,
            Codes({"DBGB126"}));
  // A day 00 in November 2013 still raises DBGB126. The nationality 129 keeps the day 00 itself
  // from adding DBGB102.
  EXPECT_EQ(run_dbgb(Rec(x).put(74, "20131100"), {.kind = 5, .sasc = 129, .gd = 99}).codes,
            Codes({"DBGB126"}));
}

TEST(DuaDbgb, PlaceOfBirth) {
  // Blank: only with a matching pension-scheme member number, GD 99 or the caller's pass.
  const Rec blank = dbgb().put(83, std::string(34, ' '));
  // Each of the first five runs blanks the 34-byte birthplace at offset 83. place_given reports 0
  // for that blank block and 1 for the sample's filled one.
  DbgbOut out;
  EXPECT_EQ(run_dbgb(blank, {}, &out).codes, Codes({"DBGB128"}));
  EXPECT_EQ(out.place_given, 0);
  EXPECT_EQ(run_dbgb(blank, {.match = 1}).codes, Codes());
  EXPECT_EQ(run_dbgb(blank, {.match = 0}).codes, Codes({"DBGB128"}));
  EXPECT_EQ(run_dbgb(blank, {.gd = 99}).codes, Codes());
  EXPECT_EQ(run_dbgb(blank, {.pass = 1}).codes, Codes());
  EXPECT_EQ(run_dbgb(dbgb(), {}, &out).codes, Codes());
  EXPECT_EQ(out.place_given, 1);
  const struct {
    const char* place;
    int sasc;
    int date;
    const char* code;
  } cases[] = {
      {"Ber--lin", 0, 20190615, "DBGB130"},    {"Bbbx", 0, 20190615, "DBGB131"},
      {"1Berlin", 0, 20190615, "DBGB136"},     {"B", 0, 20190615, "DBGB138"},
      {"Ber*lin", 0, 20190615, "DBGB134"},     {"Berlin-", 0, 20190615, "DBGB142"},
      {"Berlin 2", 0, 20180630, "DBGB142"},    {"Berlin 2", 0, 20180701, ""},
      {"ohne Angabe", 0, 20190615, "DBGB140"}, {"Deutschland", 0, 20190615, "DBGB140"},
      {"Deutschland", 129, 20190615, ""},      {"Sankt Peter-Ording", 0, 20190615, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    const Codes expected = c.code[0] ? Codes({c.code}) : Codes();
    // The birthplace field is blanked before each value is written, so only the case's text stands
    // in it.
    EXPECT_EQ(
        run_dbgb(dbgb().put(83, std::string(34, ' ')).put(83, c.place), {.date = c.date, .sasc = c.sasc})
            .codes,
        expected);
  }
}

// ---- DBAN -----------------------------------------------------------------------------------

struct Dban {
  int kind = 3;
  int date = 20190615;
  int flags = 0;
  int remaining = -1;
};

// Unlike run_dbgb, the address check receives only the sender kind and the date.
BlockResult run_dban(const Rec& block, const Dban& a = {}) {
  CheckState st = state(a.flags);
  dua::PersonContext ctx;
  ctx.sender_kind = a.kind;
  ctx.date = a.date;
  const int rc = dua::check_dua_dban(st, block.data(), size_or(block, a.remaining), ctx);
  return read(st, rc);
}

// An address: country, postcode, place, street, house number.
Rec address(const char* country, const char* plz, const char* ort, const char* street = "Hauptstrasse",
            const char* nr = "1") {
  // From the offsets: identifier 4 bytes, country 3 (4-6), postcode 10 (7-16), place 34 (17-50),
  // street 33 (51-83), and the house number from 84, which leaves 9 bytes before the supplement
  // that AddressSupplementUntilMay2014 writes at 93.
  return Rec(133).put(0, "DBAN").put(4, country).put(7, plz).put(17, ort).put(51, street).put(84, nr);
}

TEST(DuaDban, LengthAndIdentifier) {
  EXPECT_EQ(run_dban(dban()).codes, Codes());
  // A full DBAN holds 133 bytes; 132 fail. With the short flag, 3 bytes can't even hold the
  // identifier.
  EXPECT_EQ(run_dban(dban().resize(132)).codes, Codes({"DBAN910"}));
  EXPECT_EQ(run_dban(dban().resize(3), {.flags = TVR_FLAG_SHORT}).codes, Codes({"DBAN910"}));
  // The "X" at offset 7 would be a postcode fault; only DBAN001 is reported, so a wrong identifier
  // ends the check first.
  EXPECT_EQ(run_dban(dban().put(0, "DBAX").put(7, "X")).codes, Codes({"DBAN001"}));
  // Four bytes with RecordFlags 1: a German address without postcode and place.
  EXPECT_EQ(run_dban(dban().resize(4), {.flags = TVR_FLAG_SHORT}).codes, Codes({"DBAN018", "DBAN118"}));
}

TEST(DuaDban, Country) {
  const struct {
    const char* country;
    int kind;
    int date;
    Codes codes;
  } cases[] = {
      {"F", 3, 20190615, {}},
      {"XYZ", 3, 20190615, {"DBAN012"}},
      // Codes of states that no longer exist.
      {"YU", 3, 20180630, {"DBAN013"}},
      {"YU", 3, 20180701, {"DBAN012"}},
      {"SCG", 3, 20180630, {"DBAN013"}},
      {"SUD", 3, 20121130, {}},
      {"SUD", 3, 20121201, {"DBAN013"}},
      // No fixed abode: from the insurance bodies only.
      {"OFW", 5, 20190615, {}},
      {"OFW", 9, 20190615, {}},
      {"OFW", 18, 20190615, {}},
      {"OFW", 40, 20190615, {}},
      {"OFW", 3, 20190615, {"DBAN014"}},
      {"OFW", 10, 20190615, {"DBAN014"}},
      {"OFW", 37, 20190615, {"DBAN014"}},
      {"OFW", 68, 20141130, {"DBAN014"}},
      {"OFW", 68, 20141201, {}},
      {"OFW", 71, 20141201, {}},
      {"OFW", 72, 20141201, {"DBAN014"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.country) + " from " + std::to_string(c.kind) + " on " +
                 std::to_string(c.date));
    EXPECT_EQ(run_dban(address(c.country, "75001", "Paris"), {.kind = c.kind, .date = c.date}).codes,
              c.codes);
  }
  // Without fixed abode postcode, place and street may stay blank.
  EXPECT_EQ(run_dban(address("OFW", "", "", ""), {.kind = 5}).codes, Codes());
}

TEST(DuaDban, Postcode) {
  const struct {
    const char* country;
    const char* plz;
    const char* code;
  } cases[] = {
      {"D", "", "DBAN018"},      {" ", "", "DBAN018"},
      {"D", "1011", "DBAN020"},  {"D", "00115", "DBAN020"},
      {"F", "75*01", "DBAN022"}, {"PL", "00--950", "DBAN024"},
      {"F", "7500", "DBAN026"},  {"NL", "1234AB", "DBAN026"},
      {"NL", "1234 AB", ""},     {"F", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.country) + "/" + c.plz);
    const Codes expected = c.code[0] ? Codes({c.code}) : Codes();
    EXPECT_EQ(run_dban(address(c.country, c.plz, "Paris")).codes, expected);
  }
}

TEST(DuaDban, Place) {
  const struct {
    const char* country;
    const char* ort;
    const char* code;
  } cases[] = {
      {"D", "Ber--lin", "DBAN120"}, {"D", "Bbbx", "DBAN121"},    {"D", "1Berlin", "DBAN124"},
      {"D", "B", "DBAN130"},        {"D", "Ber1in", "DBAN126"},  {"F", "Par*is", "DBAN140"},
      {"D", "Ber .lin", "DBAN128"}, {"D", "Berlin1", "DBAN132"}, {"F", "Paris-", "DBAN144"},
      {"D", "", "DBAN118"},         {"F", "Paris 15", ""},       {"D", "Halle (Saale)", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.country) + "/" + c.ort);
    // The postcode follows the country, so the German cases don't also raise a postcode code.
    const char* plz = c.country[0] == 'D' ? "10115" : "75001";
    const Codes expected = c.code[0] ? Codes({c.code}) : Codes();
    EXPECT_EQ(run_dban(address(c.country, plz, c.ort)).codes, expected);
  }
}

TEST(DuaDban, StreetAndHouseNumber) {
  const struct {
    const char* country;
    const char* street;
    const char* nr;
    int date;
    const char* code;
  } cases[] = {
      {"F", "", "1", 20190615, "DBAN154"},
      {"D", "", "", 20190615, ""},
      {"D", "a", "1", 20190615, "DBAN158"},
      {"D", "A", "1", 20190615, ""},
      {"D", "Haupt--str", "1", 20190615, "DBAN150"},
      {"D", "Aaastr", "1", 20190615, "DBAN151"},
      {"D", "Haupt*str", "1", 20190615, "DBAN156"},
      {"D", "-Hauptstr", "1", 20190615, "DBAN160"},
      {"D", "12,Hauptstr", "1", 20190615, "DBAN162"},
      {"D", "Haupt/12", "1", 20190615, "DBAN164"},
      {"D", "Haupt .str", "1", 20190615, "DBAN166"},
      {"D", "Hauptstr,", "1", 20190615, "DBAN168"},
      {"D", "Hauptstr-", "1", 20140531, "DBAN168"},
      {"D", "Hauptstr-", "1", 20140601, ""},
      {"D", "Hauptstrasse", "1--2", 20190615, "DBAN170"},
      {"D", "Hauptstrasse", "1*", 20190615, "DBAN174"},
      {"D", "Hauptstrasse", "-1", 20190615, "DBAN176"},
      {"D", "Hauptstrasse", "1-", 20190615, "DBAN176"},
      {"D", "Hauptstrasse", "12a/b", 20190615, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.street) + "/" + c.nr + " on " + std::to_string(c.date));
    const char* plz = c.country[0] == 'D' ? "10115" : "75001";
    const Codes expected = c.code[0] ? Codes({c.code}) : Codes();
    EXPECT_EQ(run_dban(address(c.country, plz, "Berlin", c.street, c.nr), {.date = c.date}).codes, expected);
  }
}

TEST(DuaDban, AddressSupplementUntilMay2014) {
  const struct {
    const char* adrzu;
    const char* code;
  } cases[] = {
      {"c/o  Meier", "DBAN180"}, {"Aaax", "DBAN181"}, {"c/o*", "DBAN184"},
      {"-co", "DBAN185"},        {"c .o", "DBAN188"}, {"c/o Meier, 2. OG", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.adrzu);
    const Codes expected = c.code[0] ? Codes({c.code}) : Codes();
    // The supplement at offset 93 is written over the valid sample block, and is checked only with
    // a date up to 20140531.
    EXPECT_EQ(run_dban(dban().put(93, c.adrzu), {.date = 20140531}).codes, expected);
    // From June 2014 the supplement is not tested.
    EXPECT_EQ(run_dban(dban().put(93, c.adrzu), {.date = 20140601}).codes, Codes());
  }
}

// ---- the blocks in the DSME chain --------------------------------------------------------------

CheckResult dsme(const Rec& rec, int kind = 3, const char* timestamp = kDsmeDate) {
  // Runs the whole DSME check through run_check, so the blocks are reached in chain order. The
  // sender kind and timestamp go into the options rather than into a PersonContext.
  Options o;
  o.sender_kind = kind;
  o.timestamp = timestamp;
  return run_check(tvr_dtval_dua_dsme, rec, o);
}

TEST(DuaPersonBlocks, FirstNamePlusReachesDbgb) {
  // The three bytes overwrite the start of the first-name field with "+" and two blanks.
  const Rec plus_name = dbna().put(34, "+  ");
  EXPECT_EQ(dsme(dsme_fixed_v04()
                     .append(dbme_v04())
                     .append(plus_name)
                     .append(dbgb().put(4, "+         "))
                     .append(dban()))
                .codes,
            Codes({"DBGB024"}));
  // The same "+" first name with the sample birth name raises nothing, and the third chain puts
  // "+" in the birth name after an ordinary first name, also without a code. So DBGB024 needs both
  // the DBNA value and the DBGB field.
  EXPECT_EQ(dsme(dsme_fixed_v04().append(dbme_v04()).append(plus_name).append(dbgb()).append(dban())).codes,
            Codes());
  EXPECT_EQ(dsme(dsme_fixed_v04()
                     .append(dbme_v04())
                     .append(dbna())
                     .append(dbgb().put(4, "+         "))
                     .append(dban()))
                .codes,
            Codes());
}

TEST(DuaPersonBlocks, DbgbSeesTheReport) {
  // The interim number of the report (a health insurer's request, SenderKind 4, GD 99).
  const Rec fixed = dsme_fixed_v04().put(63, "77150785M016").put(165, "99").put(170, "NJJJNNNNJN");
  const Rec dbvr = testkit::dbvr();
  // The chain carries no DBME block but ends with the dbvr block. The birth-date and sex changes
  // below then show that the fixed part's number reaches DBGB.
  EXPECT_EQ(dsme(Rec(fixed).append(dbna()).append(dbgb()).append(dban()).append(dbvr), 4).codes, Codes());
  EXPECT_EQ(
      dsme(Rec(fixed).append(dbna()).append(dbgb().put(74, "19850716")).append(dban()).append(dbvr), 4).codes,
      Codes({"DBGB110"}));
  EXPECT_EQ(dsme(Rec(fixed).append(dbna()).append(dbgb().put(82, "W")).append(dban()).append(dbvr), 4).codes,
            Codes({"DBGB124"}));
  // An ordinary VSNR is not compared with the birth data.
  EXPECT_EQ(dsme(Rec(fixed)
                     .put(63, "65150785M012")
                     .append(dbna())
                     .append(dbgb().put(74, "19850716"))
                     .append(dban())
                     .append(dbvr),
                 4)
                .codes,
            Codes());
  // The nationality: German (000) refuses a birth month 00; a foreign one passes it.
  EXPECT_EQ(dsme(dsme_v04().put(559 + 147 + 125 + 74, "19850700")).codes, Codes({"DBGB102"}));
  // Setting 129 at offset 167 of the fixed part turns the nationality foreign, so the same month
  // 00 passes.
  EXPECT_EQ(dsme(dsme_v04().put(167, "129").put(559 + 147 + 125 + 74, "19850700")).codes, Codes());
  // "X" in a version-02 report.
  Rec v02 = dsme_v02();
  // In the version-02 record the sum ends in 82, the sex offset inside DBGB. The timestamp is
  // given explicitly for this run.
  v02.put(190 + 46 + 125 + 82, "X");
  EXPECT_EQ(dsme(v02, 3, "20150615120000").codes, Codes({"DBGB120"}));
  // A blank birthplace with GD 99; the DSME passes no blank birthplace otherwise.
  Rec gd_99 = dsme_fixed_v04().put(63, "65150785M012").put(165, "99").put(170, "NJJJNNNNJN");
  gd_99.append(dbna())
      .append(dbgb().put(83, std::string(34, ' ')))
      .append(dban())
      .append(testkit::dbvr().put(4, "80"));  // a reason that needs no birthplace
  // A blank birthplace passes here only through the report's own values, with no pass flag
  // available as in run_dbgb.
  EXPECT_EQ(dsme(gd_99, 4).codes, Codes());
  EXPECT_EQ(dsme(dsme_v04().put(559 + 147 + 125 + 83, std::string(34, ' '))).codes, Codes({"DBGB128"}));
}

TEST(DuaPersonBlocks, DbanSeesTheSenderKind) {
  // One put writes both the identifier and the country "OFW" at offset 4. The other fields stay as
  // Rec(133) starts them, which the OFW case in Country shows may be blank.
  const Rec ofw = Rec(133).put(0, "DBANOFW");
  EXPECT_EQ(dsme(dsme_fixed_v04().append(dbme_v04()).append(dbna()).append(dbgb()).append(ofw)).codes,
            Codes({"DBAN014"}));
  // The same chain passes from sender kind 5, matching the OFW cases of the Country table.
  EXPECT_EQ(dsme(dsme_fixed_v04().append(dbme_v04()).append(dbna()).append(dbgb()).append(ofw), 5).codes,
            Codes());
}

TEST(DuaPersonBlocks, BlankBirthplaceWithAMatchingMemberNumber) {
  // In DASBV mode a member number of the receiving scheme lets the birthplace stay blank.
  Rec fixed = dsme_fixed_v04().put(24, "66040483").put(112, "66040483").put(127, "?0018").put(92, "AZ1");
  const Rec blank_place = dbgb().put(83, std::string(34, ' '));
  EXPECT_EQ(dsme(Rec(fixed).append(dbme_v04()).append(dbna()).append(blank_place).append(dban()), 55).codes,
            Codes());
  // Another scheme's member number: no match.
  fixed.put(127, "?0026");
  // Changing only the value at offset 127 adds a DSME code and, with the match gone, the blank
  // birthplace's DBGB128.
  EXPECT_EQ(dsme(Rec(fixed).append(dbme_v04()).append(dbna()).append(blank_place).append(dban()), 55).codes,
            Codes({"DSMEx22", "DBGB128"}));
}

TEST(DuaPersonBlocks, DbnaSeesTheSenderKind) {
  // A one-letter first name from the pension insurance's health insurer (SenderKind 7).
  const Rec fixed = dsme_fixed_v04().put(24, "66667777").put(63, "65150785M012").put(172, "N");
  // The same chain from sender kind 4 raises nothing, so DBNA receives the sender kind from the
  // options passed to run_check.
  EXPECT_EQ(dsme(Rec(fixed).append(dbme_v04()).append(dbna().put(34, "M  ")).append(dban()), 7).codes,
            Codes({"DBNA029"}));
  EXPECT_EQ(dsme(Rec(fixed).append(dbme_v04()).append(dbna().put(34, "M  ")).append(dban()), 4).codes,
            Codes());
}

TEST(DuaPersonBlocks, NinthErrorEndsTheBlockCheck) {
  // With eight errors recorded, the address block's first error is the ninth.
  CheckState st = state();
  // Fills eight of the error slots before the address check runs.
  for (int i = 0; i < 8; ++i) record_error(st, dua::DSME004);
  // Postcode "1011" alone would give DBAN020 and place "B" alone DBAN130, as the Postcode and
  // Place tables show.
  const Rec block = address("D", "1011", "B");
  dua::PersonContext ctx;
  ctx.sender_kind = 3;
  ctx.date = 20190615;
  // The postcode error is the ninth. The check returns 9 and stops, so errors[8] holds DBAN020 and
  // the place error is never recorded.
  EXPECT_EQ(dua::check_dua_dban(st, block.data(), block.size(), ctx), 9);
  EXPECT_EQ(st.count, 9);
  EXPECT_EQ(st.errors[8], dua::DBAN020);
}

// The kit's block runner gives the same codes as the export would.
TEST(DuaPersonBlocks, BlockRunnerOfTheKit) {
  dua::PersonContext ctx;
  ctx.sender_kind = 3;
  ctx.date = 20190615;
  // "Mu  ster" is written over the sample's family name without blanking the field. Its double
  // blank raises the same DBNA010 as "Mu--ller" in FamilyName.
  EXPECT_EQ(run_block(dua::check_dua_dbna, dbna().put(4, "Mu  ster"), ctx, dua::kMessages).codes,
            Codes({"DBNA010"}));
  // No short flag is passed, so 33 bytes fail the full-length rule just as the 124-byte run does
  // through run_dbna.
  EXPECT_EQ(run_block(dua::check_dua_dbna, dbna(), ctx, dua::kMessages, {.remaining = 33}).codes,
            Codes({"DBNA910"}));
}

}  // namespace
}  // namespace tvr::testkit

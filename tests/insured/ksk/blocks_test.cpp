// The KSK blocks called on their own, one field of a valid block changed at
// a time: DBSA, DBMK, the name and address blocks DBNA and DBAN (the shared
// checks with KSK's description) and DBFE.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "insured/ksk/blocks.h"
#include "insured/ksk/ksk.h"
#include "insured/ksk/ksk_records.h"
#include "support/record_kit.h"

namespace tvr::testkit {
namespace {

// What the record hands a block: SenderKind and processing date; the
// RecordFlags and bytes remaining (-1: the block's size).
struct At {
  // The default SenderKind is kKsmnk. DBAN refuses LDKZ OFW from this sender but accepts it from
  // kind 5.
  int kind = kKsmnk;
  // This date lies after both switches the cases test: SUD at 20121201 and the short family name
  // at 20140601.
  int date = 20160115;
  // Without TVR_FLAG_SHORT, a block shorter than its full size is refused with the block's 910
  // code.
  int flags = 0;
  // A negative value stands for the block's full size; a value of 0 or more is passed as the bytes
  // remaining.
  int remaining = -1;
};

// These are the four KSK blocks that run() dispatches. DBFE is called on its own further below.
enum class Block { dbsa, dbmk, dbna, dban };

// Runs one block's check on a fresh CheckState against KSK's message table. It returns the codes
// in recorded order.
Codes run(Block which, const Rec& block, const At& at = {}) {
  const int remaining = at.remaining >= 0 ? at.remaining : block.size();
  return run_block_with(
             [&](CheckState& st) {
               switch (which) {
                 // DBSA takes the date but no SenderKind.
                 case Block::dbsa: return ksk::check_ksk_dbsa(st, block.data(), remaining, at.date);
                 // DBMK takes only the bytes, so none of its rules depend on the sender or the
                 // date.
                 case Block::dbmk: return ksk::check_ksk_dbmk(st, block.data(), remaining);
                 // DBNA and DBAN get both SenderKind and date. The kind-6 short-name rule and the
                 // OFW rule need both.
                 case Block::dbna: return ksk::check_ksk_dbna(st, block.data(), remaining, at.kind, at.date);
                 case Block::dban: return ksk::check_ksk_dban(st, block.data(), remaining, at.kind, at.date);
               }
               return 0;
             },
             ksk::kMessages, BlockOptions{.flags = at.flags})
      .codes;
}

// One field of a valid block set to a value (the field blanked first).
struct FieldCase {
  const char* what;
  int offset;
  // The width that is blanked before the value is written. An empty value leaves the field blank.
  int width;
  const char* value;
  // The expected codes in recorded order; an empty list means a valid block.
  Codes expected;
  At at{};
};

// Each case works on its own copy of the valid block.
void expect_fields(Block which, const Rec& valid, const std::vector<FieldCase>& cases) {
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(run(which, Rec(valid).fill(c.offset, c.width, ' ').put(c.offset, c.value), c.at), c.expected);
  }
}

// ---- DBSA -----------------------------------------------------------------------------------

TEST(KskDbsa, FieldRules) {
  // The DBSA layout: a flag at 4 (J or N), a kind digit at 5 that accepts 1 to 3, begin at 6 (8)
  // and end at 14 (8). All-zero dates count as no date (DBSA031).
  expect_fields(Block::dbsa, ksk_dbsa(),
                {
                    {"valid", 4, 1, "N", {}},
                    // A wrong KENNUNG does not end the block.
                    {"KENNUNG", 0, 5, "DBSXX", {"DBSA001", "DBSA010"}},
                    {"flag", 4, 1, "X", {"DBSA010"}},
                    {"kind not a digit", 5, 1, "X", {"DBSA020"}},
                    {"kind 0", 5, 1, "0", {"DBSA021"}},
                    {"kind 4", 5, 1, "4", {"DBSA021"}},
                    {"kind 3", 5, 1, "3", {}},
                    {"begin not digits", 6, 8, "2016010X", {"DBSA030"}},
                    {"begin no date", 6, 8, "20160230", {"DBSA031"}},
                    {"begin zeros", 6, 8, "00000000", {"DBSA031"}},
                    {"end not digits", 14, 8, "2016013X", {"DBSA040"}},
                    {"end no date", 14, 8, "20161301", {"DBSA041"}},
                    {"end a date", 14, 8, "20160131", {}},
                });
}

TEST(KskDbsa, NoShortenedForm) {
  // The end date ends at byte 21. A 21-byte DBSA therefore cuts it off, and even the shortened
  // flag cannot save the block.
  EXPECT_EQ(run(Block::dbsa, Rec(ksk_dbsa()).resize(21), {.flags = TVR_FLAG_SHORT}), Codes({"DBSA910"}));
}

// ---- DBMK -----------------------------------------------------------------------------------

TEST(KskDbmk, FieldRules) {
  // The five-byte KENNUNG value again spills onto the flag at 4. Day counts 00 to 31 pass. The
  // date at 58 must not precede the valid one at 50; 20151231 precedes it.
  expect_fields(Block::dbmk, ksk_dbmk(),
                {
                    {"valid", 5, 1, "1", {}},
                    {"KENNUNG", 0, 5, "DBMXX", {"DBMK001", "DBMK010"}},
                    {"flag at 4", 4, 1, "X", {"DBMK010"}},
                    {"flag at 5 not a digit", 5, 1, "X", {"DBMK020"}},
                    {"flag at 5 2", 5, 1, "2", {"DBMK021"}},
                    {"number at 6", 6, 11, "0000000000X", {"DBMK030"}},
                    {"number at 17", 17, 11, "0000000000X", {"DBMK040"}},
                    {"period begin not digits", 28, 8, "2016010X", {"DBMK051"}},
                    {"period begin no date", 28, 8, "20160230", {"DBMK052"}},
                    {"period end not digits", 36, 8, "2016013X", {"DBMK060"}},
                    {"period end no date", 36, 8, "20160132", {"DBMK061"}},
                    {"days not digits", 44, 2, "3X", {"DBMK070"}},
                    {"days 32", 44, 2, "32", {"DBMK071"}},
                    {"days 00", 44, 2, "00", {}},
                    {"flag at 46", 46, 1, "X", {"DBMK080"}},
                    {"legal area X", 47, 1, "X", {"DBMK090"}},
                    {"legal area O", 47, 1, "O", {}},
                    {"flag at 48", 48, 1, "X", {"DBMK100"}},
                    {"flag at 49", 49, 1, "X", {"DBMK110"}},
                    {"date at 50 not digits", 50, 8, "2016010X", {"DBMK120"}},
                    {"date at 50 no date", 50, 8, "20160230", {"DBMK121"}},
                    {"date at 58 not digits", 58, 8, "2016013X", {"DBMK130"}},
                    {"date at 58 no date", 58, 8, "20160230", {"DBMK131"}},
                    {"date at 58 before the one at 50", 58, 8, "20151231", {"DBMK132"}},
                    {"RESERVE", 85, 1, "X", {"DBMK140"}},
                });
}

// The period's end: not before its begin, in its month.
TEST(KskDbmk, PeriodInOneMonth) {
  // The period begins at 28 and ends at 36. The end must neither precede the begin (DBMK062) nor
  // fall in another month (DBMK063).
  const struct {
    const char* begin;
    const char* end;
    Codes codes;
  } cases[] = {
      {"20150310", "20150402", {"DBMK063"}},
      {"20150310", "20150305", {"DBMK062"}},
      {"20150310", "20150310", {}},
      {"20150310", "20140331", {"DBMK062", "DBMK063"}},
      // An invalid begin is not compared.
      {"20150230", "20150305", {"DBMK052"}},
  };
  // The begin and end dates are streamed into the failure message so a failing row can be
  // identified.
  for (const auto& c : cases)
    EXPECT_EQ(run(Block::dbmk, with(ksk_dbmk(), 28, c.begin).put(36, c.end)), c.codes)
        << c.begin << " " << c.end;
}

// The date at 58 ends at byte 65. Sixty-six bytes is therefore the shortest block that still holds
// every field before RESERVE.
TEST(KskDbmk, ShortenedBlock) {
  // 66 bytes with RecordFlags 1: RESERVE reads as blanks.
  EXPECT_EQ(run(Block::dbmk, Rec(ksk_dbmk()).resize(66), {.flags = TVR_FLAG_SHORT}), Codes());
  // Sixty-five bytes cut into the date at 58, which is refused even with the shortened flag.
  EXPECT_EQ(run(Block::dbmk, Rec(ksk_dbmk()).resize(65), {.flags = TVR_FLAG_SHORT}), Codes({"DBMK910"}));
  // Eighty-five bytes stop short of RESERVE at byte 85. Without TVR_FLAG_SHORT that counts as a
  // short block.
  EXPECT_EQ(run(Block::dbmk, Rec(ksk_dbmk()).resize(85)), Codes({"DBMK910"}));
}

// ---- DBNA -----------------------------------------------------------------------------------

TEST(KskDbna, FieldsMapToKsksCodes) {
  // KSK's DBNA has the same field offsets as ELENA's. The byte at 124 is a name kind: M and A
  // pass, while F is refused with DBNA090, which ELENA records as DBNA900.
  expect_fields(Block::dbna, ksk_dbna(),
                {
                    {"valid", 4, 30, "Clausen", {}},
                    {"FMNA blank", 4, 30, "", {"DBNA005"}},
                    {"FMNA bad first", 4, 30, "-Clausen", {"DBNA020"}},
                    {"FMNA '+' among others", 4, 30, "Clau+sen", {"DBNA021"}},
                    {"VONA blank", 34, 30, "", {"DBNA028"}},
                    {"VONA bad first", 34, 30, "-Carl", {"DBNA036"}},
                    // VONA "+" alone, whatever FMNA is.
                    {"VONA '+'", 34, 30, "+", {"DBNA039"}},
                    {"VOSA bad character", 64, 20, "v1n", {"DBNA044"}},
                    {"VOSA not listed", 64, 20, "vvv", {"DBNA050"}},
                    {"NAZU not listed", 84, 20, "xyz", {"DBNA070"}},
                    {"name kind M", 124, 1, "M", {}},
                    {"name kind A", 124, 1, "A", {}},
                    {"name kind F", 124, 1, "F", {"DBNA090"}},
                });
  // A family name of '+' alone is not refused with DBNA021. With VONA '+' too, the block records
  // only DBNA039.
  EXPECT_EQ(run(Block::dbna, with(ksk_dbna(), 4, "+      ").put(34, "+   ")), Codes({"DBNA039"}));
}

// The health insurers towards the acceptance office (SenderKind 6) give no
// family name with a blank second character before 20140601.
TEST(KskDbna, SecondCharacterOfTheFamilyName) {
  // The short-name rule applies when the second character of FMNA is a blank or is missing. "A
  // Berg" and "A" both trigger it, while "Ab" does not.
  const struct {
    const char* fmna;
    int kind;
    int date;
    Codes codes;
  } cases[] = {
      {"A Berg", 6, 20140531, {"DBNA007"}},
      {"A", 6, 20140531, {"DBNA007"}},
      {"A Berg", 6, 20140601, {}},
      {"A Berg", 65, 20140531, {}},
      {"Ab", 6, 20140531, {}},
      // After any other result of the family name check too.
      {"", 6, 20140531, {"DBNA005", "DBNA007"}},
  };
  // Each case blanks FMNA, writes the name, and sets only the kind and date.
  for (const auto& c : cases)
    EXPECT_EQ(run(Block::dbna, Rec(ksk_dbna()).fill(4, 30, ' ').put(4, c.fmna), {.kind = c.kind, .date = c.date}),
              c.codes)
        << c.fmna << " " << c.kind << " " << c.date;
}

// In the shortened case, bytes 34 and 35 hold the start of VONA. The name kind at 124 and
// everything after Ca read as blanks.
TEST(KskDbna, ShortenedBlockAndIdentifier) {
  // 36 bytes with RecordFlags 1: VONA "Ca", the name kind missing and read
  // as blank.
  EXPECT_EQ(run(Block::dbna, Rec(ksk_dbna()).resize(36), {.flags = TVR_FLAG_SHORT}), Codes());
  // Thirty-five bytes keep only one byte of VONA, which is refused even when shortened.
  EXPECT_EQ(run(Block::dbna, Rec(ksk_dbna()).resize(35), {.flags = TVR_FLAG_SHORT}), Codes({"DBNA910"}));
  // A wrong DBNA identifier ends the block: name kind F adds no DBNA090. This differs from KSK's
  // DBAN, where the check goes on.
  EXPECT_EQ(run(Block::dbna, with(ksk_dbna(), 0, "DBNX").put(124, "F")), Codes({"DBNA001"}));
}

// ---- DBAN -----------------------------------------------------------------------------------

TEST(KskDban, FieldsMapToKsksCodes) {
  // LDKZ SUD is refused only from 20121201. OFW is refused from the fund but accepted through kind
  // 5. A one-character street that is not A to Z records DBAN158 twice: once from the shared
  // street check and once from the block itself.
  expect_fields(Block::dban, ksk_dban(),
                {
                    {"valid", 84, 9, "12a", {}},
                    {"LDKZ unlisted", 4, 3, "XYZ", {"DBAN012"}},
                    {"LDKZ YU", 4, 3, "YU", {"DBAN013"}},
                    {"LDKZ SUD before 20121201", 4, 3, "SUD", {}, {.date = 20121130}},
                    {"LDKZ SUD from 20121201", 4, 3, "SUD", {"DBAN013"}, {.date = 20121201}},
                    {"LDKZ OFW from the fund", 4, 3, "OFW", {"DBAN014"}},
                    {"LDKZ OFW through the office", 4, 3, "OFW", {}, {.kind = 5}},
                    {"PLZ blank", 7, 10, "", {"DBAN018"}},
                    {"PLZ of four digits", 7, 10, "1011", {"DBAN020"}},
                    {"ORT blank", 17, 34, "", {"DBAN118"}},
                    {"ORT doubled special", 17, 34, "Ber--lin", {"DBAN120"}},
                    // A one-character street not beginning with A-Z: the
                    // street check's DBAN158 and the block's own.
                    {"STRASSE a", 51, 33, "a", {"DBAN158", "DBAN158"}},
                    {"STRASSE 1", 51, 33, "1", {"DBAN158", "DBAN158"}},
                    {"STRASSE A", 51, 33, "A", {}},
                    {"NR doubled special", 84, 9, "1--2", {"DBAN170"}},
                    {"ADRZU doubled special", 93, 40, "Hof--haus", {"DBAN180"}},
                    {"ADRZU at any date", 93, 40, "Hof--haus", {"DBAN180"}, {.date = 20200101}},
                });
}

// A missing postcode counts for a German address only (the postcode check
// answers it for no other).
TEST(KskDban, MissingPostcodeOfAGermanAddressOnly) {
  // The postcode is blanked while the German LDKZ of the valid block is kept.
  const Rec no_plz = Rec(ksk_dban()).fill(7, 10, ' ');
  // The only() call keeps just DBAN018 from the result. Other codes a missing PLZ might bring with
  // it are ignored.
  EXPECT_EQ(only(run(Block::dban, no_plz), {"DBAN018"}), Codes({"DBAN018"}));
  // A foreign LDKZ, A followed by two blanks, does not count a missing postcode.
  EXPECT_EQ(only(run(Block::dban, with(no_plz, 4, "A  ")), {"DBAN018"}), Codes());
  // OFW through kind 5 is accepted, and its missing postcode does not count either.
  EXPECT_EQ(only(run(Block::dban, with(no_plz, 4, "OFW"), {.kind = 5}), {"DBAN018"}), Codes());
}

TEST(KskDban, ShortenedBlockAndIdentifier) {
  // Three bytes do not even hold the identifier. Such a block is refused even when shortened.
  EXPECT_EQ(run(Block::dban, Rec(ksk_dban()).resize(3), {.flags = TVR_FLAG_SHORT}), Codes({"DBAN910"}));
  // ADRZU ends at byte 132, so 132 bytes without the shortened flag fall one byte short.
  EXPECT_EQ(run(Block::dban, Rec(ksk_dban()).resize(132)), Codes({"DBAN910"}));
  // A wrong KENNUNG does not end the block.
  EXPECT_EQ(run(Block::dban, with(ksk_dban(), 0, "DBAX").put(4, "XYZ")), Codes({"DBAN001", "DBAN012"}));
}

// ---- DBFE -----------------------------------------------------------------------------------

TEST(KskDbfe, KskCodes) {
  // A 76-byte block whose leading bytes do not match the DBFE identifier.
  const Rec block = Rec(76).put(0, "DBFXDSKS050");
  // Calls check_ksk_dbfe with an explicit remaining count and flags. This shows that the length is
  // judged before the identifier.
  const auto codes = [&](int remaining, int flags) {
    return run_block_with([&](CheckState& st) { return ksk::check_ksk_dbfe(st, block.data(), remaining); },
                          ksk::kMessages, BlockOptions{.flags = flags})
        .codes;
  };
  // At full length only the identifier is refused.
  EXPECT_EQ(codes(76, 0), Codes({"DBFE001"}));
  // One byte short without the flag: DBFE910 is recorded alone, so the identifier is then not
  // checked.
  EXPECT_EQ(codes(75, 0), Codes({"DBFE910"}));
  // With the shortened flag, 11 bytes are enough to reach the identifier check.
  EXPECT_EQ(codes(11, TVR_FLAG_SHORT), Codes({"DBFE001"}));
}

}  // namespace
}  // namespace tvr::testkit

// The entries of the counted blocks DBFZ, DBSE and DBSB called directly: the
// absence dates and kinds by processing date and cancellation, the open end,
// the overlap rule, the payment kinds by date, the text by version, the kind
// DBSE hands back and a last entry cut under RecordFlags 1.
#include <gtest/gtest.h>

#include <string>

#include "insured/elena/counted_blocks.h"
#include "insured/elena/elena.h"
#include "insured/elena/mvds_records.h"
#include "support/record_kit.h"

namespace tvr::testkit {
namespace {

using elena::kMessages;

// Call gathers every argument the block checks take besides the block. By default it is a version
// 2 report of 20110315 that is no cancellation, with no RecordFlags, so the DBFZ rows are judged
// against February 2011.
struct Call {
  int date = 20110315;
  bool cancellation = false;
  int version = 2;
  int flags = 0;
  int monatbeg = 20110201;  // -1: no valid MONATBEG
  // MONATEND is a day of the month, not a full date. 28 ends the default period on 20110228, so
  // FEHLEND 20110228 passes and 20110301 records DBFZ120. -1 stands for no valid MONATEND.
  int monatend = 28;
};

// A DBFZ of the absences, each "FEHLBEG FEHLART FEHLEND" without blanks.
Rec absences(std::initializer_list<const char*> entries) {
  // The header is the id, a "0" and the entry count, so two absences give "DBFZ02".
  Rec block = Rec(0).put(0, "DBFZ0" + std::to_string(entries.size()));
  // Entries follow back to back with no separator, each 18 characters: an 8-digit FEHLBEG, a
  // 2-digit FEHLART and an 8-digit FEHLEND. So "201102070120110211" is kind 01 from 20110207 to
  // 20110211.
  for (const char* e : entries) block.append(e);
  return block;
}

// Runs check_elena_dbfz under the ELENA messages and the call's RecordFlags and keeps only the
// recorded codes; the count the check writes is never looked at.
Codes dbfz(const Rec& block, const Call& call = {}) {
  int count = -1;
  return run_block_with(
             [&](CheckState& st) {
               // The day of MONATBEG is taken from its last two digits, 20110201 % 100 = 1. A
               // MONATBEG of -1 passes -1 for both, which leaves the check with no period to judge
               // FEHLEND by.
               return elena::check_elena_dbfz(st, block.data(), block.size(), call.monatbeg,
                                              call.monatbeg > 0 ? call.monatbeg % 100 : -1, call.monatend, &count,
                                              call.date, call.cancellation);
             },
             kMessages, BlockOptions{.flags = call.flags})
      .codes;
}

// A table of one-field changes run through one of the checks.
struct EntryCase {
  const char* what;
  Rec block;
  Call call;
  Codes codes;
};

// The check is a plain function pointer, so dbfz and dbsb can share one table runner, since both
// take a block and a Call and return Codes. dbse hands back a kind as well and loops on its own.
void run_cases(Codes (*check)(const Rec&, const Call&), std::initializer_list<EntryCase> cases) {
  for (const EntryCase& c : cases) {
    // SCOPED_TRACE adds the row's label to any failure in this iteration, so a failing row can be
    // told apart.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(check(c.block, c.call), c.codes);
  }
}

TEST(ElenaDbfzEntries, DatesAndKinds) {
  // jan2010 moves the report to 20100315 and the period to January 2010, so the absence ending
  // 20091231 records DBFZ100 alone.
  const Call jan2010{.date = 20100315, .monatbeg = 20100101, .monatend = 31};
  run_cases(dbfz, {
      {"valid", absences({"201102070120110211"}), {}, {}},
      {"FEHLBEG no date", absences({"201102300120110211"}), {}, {"DBFZ040"}},
      {"FEHLART 05", absences({"201102070520110211"}), {}, {"DBFZ070"}},
      {"FEHLART 13", absences({"201102071320110211"}), {}, {}},
      {"FEHLART not digits", absences({"20110207X120110211"}), {}, {"DBFZ070"}},
      // 16 is refused in a report from 20100701, and accepted in a cancellation.
      {"FEHLART 16 on 20100630", absences({"201001071620100111"}), {.date = 20100630, .monatbeg = 20100101, .monatend = 31}, {}},
      {"FEHLART 16 on 20100701", absences({"201001071620100111"}), {.date = 20100701, .monatbeg = 20100101, .monatend = 31}, {"DBFZ070"}},
      {"FEHLART 16 cancelled on 20100701", absences({"201001071620100111"}),
       {.date = 20100701, .cancellation = true, .monatbeg = 20100101, .monatend = 31}, {}},
      {"FEHLART 17 on 20100630", absences({"201001071720100111"}), {.date = 20100630, .monatbeg = 20100101, .monatend = 31}, {"DBFZ070"}},
      {"FEHLART 17 on 20100701", absences({"201001071720100111"}), {.date = 20100701, .monatbeg = 20100101, .monatend = 31}, {}},
      {"FEHLEND open", absences({"201102070100000000"}), {}, {}},
      {"FEHLEND not digits", absences({"20110207012011021X"}), {}, {"DBFZ080"}},
      {"FEHLEND no date", absences({"201102070120110230"}), {}, {"DBFZ090"}},
      {"FEHLEND before 2010", absences({"200912200120091231"}), jan2010, {"DBFZ100"}},
      {"FEHLEND before FEHLBEG", absences({"201102070120110206"}), {}, {"DBFZ110"}},
      {"FEHLEND on the period's last day", absences({"201102070120110228"}), {}, {}},
      {"FEHLEND after the period", absences({"201102070120110301"}), {}, {"DBFZ120"}},
      // Without a valid MONATBEG there is no period to judge by.
      {"FEHLEND with no MONATBEG", absences({"201102070120110301"}), {.monatbeg = -1}, {}},
      {"FEHLEND with no MONATEND", absences({"201102070120110301"}), {.monatend = -1}, {}},
      // A cancellation after 20100913 does not test the entries.
      {"cancelled on 20100913", absences({"201009300520100911"}),
       {.date = 20100913, .cancellation = true, .monatbeg = 20100901, .monatend = 30}, {"DBFZ070", "DBFZ110"}},
      {"cancelled on 20100914", absences({"201009300520100911"}),
       {.date = 20100914, .cancellation = true, .monatbeg = 20100901, .monatend = 30}, {}},
  });
}

// Two absences overlap when one ends on or after the day the other begins, whatever their order in
// the block. 20100105–20100110 and 20100110–20100112 share 20100110 and record DBFZ042, while an
// end on 20100109 records nothing. An open FEHLEND overlaps a later absence when it stands first,
// but not when it is the later one.
TEST(ElenaDbfzEntries, Overlaps) {
  const Call jan2010{.date = 20100315, .monatbeg = 20100101, .monatend = 31};
  const struct {
    const char* what;
    Rec block;
    Codes codes;
  } cases[] = {
      {"end on the other's first day", absences({"201001050120100110", "201001100120100112"}), {"DBFZ042"}},
      {"end the day before", absences({"201001050120100109", "201001100120100112"}), {}},
      {"in reverse order", absences({"201001100120100112", "201001050120100110"}), {"DBFZ042"}},
      {"same first day", absences({"201001050120100105", "201001050220100105"}), {"DBFZ042"}},
      {"open end first", absences({"201001050100000000", "201001200120100122"}), {"DBFZ042"}},
      {"open end last", absences({"201001050120100109", "201001200100000000"}), {}},
      // Only readable pairs are compared; the overlap comes after the entries.
      {"unreadable FEHLEND", absences({"20100105012010011X", "201001060120100112"}), {"DBFZ080"}},
      {"after an entry's error", absences({"201001050520100110", "201001060120100112"}), {"DBFZ070", "DBFZ042"}},
      {"the first overlap only", absences({"201001050120100110", "201001060120100112", "201001070120100108"}),
       {"DBFZ042"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(dbfz(c.block, jan2010), c.codes);
  }
}

// A payment entry: sign, 10 digits, kind, 30 bytes of text.
std::string payment(const char* kind, const char* text = "", const char* sign = " ",
                    const char* amount = "0000010000") {
  // Sign, amount and kind take 1 + 10 + 2 = 13 bytes. Resize pads with blanks, or cuts, to 43
  // bytes, which leaves exactly 30 bytes of text.
  std::string e = std::string(sign) + amount + kind + text;
  e.resize(43, ' ');
  return e;
}

Rec payments(const char* id, std::initializer_list<std::string> entries) {
  Rec block = Rec(0).put(0, std::string(id) + "0" + std::to_string(entries.size()));
  for (const std::string& e : entries) block.append(e);
  return block;
}

struct DbseResult {
  Codes codes;
  int kind;
};

DbseResult dbse(const Rec& block, const Call& call = {}) {
  // Both out values start at -1, so a kind of 0 expected by a row is written by the check itself.
  int count = -1, kind = -1;
  const CheckResult r = run_block_with(
      [&](CheckState& st) {
        return elena::check_elena_dbse(st, block.data(), block.size(), &count, &kind, call.date, call.cancellation,
                                       call.version);
      },
      kMessages, BlockOptions{.flags = call.flags});
  return {shown_codes(r), kind};
}

Codes dbsb(const Rec& block, const Call& call = {}) {
  int count = -1;
  return shown_codes(run_block_with(
             [&](CheckState& st) {
               return elena::check_elena_dbsb(st, block.data(), block.size(), &count, call.date, call.cancellation,
                                              call.version);
             },
             kMessages, BlockOptions{.flags = call.flags}));
}

// A refused kind records DBSE050 and is not handed back. With 07, 03 and 12, only 12 is refused
// and the last accepted kind, 3, comes back. Kind 08 is accepted from 20100701.
TEST(ElenaPaymentEntries, DbseRules) {
  const struct {
    const char* what;
    Rec block;
    Call call;
    Codes codes;
    // The kind expected back; 0 where no entry carries an accepted kind.
    int kind;
  } cases[] = {
      {"valid", payments("DBSE", {payment("02")}), {}, {}, 2},
      {"sign and amount", payments("DBSE", {payment("02", "", "*", "00000X0000")}), {}, {"DBSE029", "DBSE030"}, 2},
      {"kind 08 on 20100630", payments("DBSE", {payment("08")}), {.date = 20100630}, {"DBSE050"}, 0},
      {"kind 08 on 20100701", payments("DBSE", {payment("08")}), {.date = 20100701}, {}, 8},
      {"kind 11", payments("DBSE", {payment("11")}), {}, {"DBSE050"}, 0},
      {"kind 00", payments("DBSE", {payment("00")}), {}, {"DBSE050"}, 0},
      // The last valid kind is handed back.
      {"last valid kind", payments("DBSE", {payment("07"), payment("03"), payment("12")}), {}, {"DBSE050"}, 3},
      // Kind 99: version 01 needs the text, version 02 takes none.
      {"99 with text, version 01", payments("DBSE", {payment("99", "Jubilaeum")}), {.version = 1}, {}, 99},
      {"99 without text, version 01", payments("DBSE", {payment("99")}), {.version = 1}, {"DBSE060"}, 99},
      {"99 with text, version 02", payments("DBSE", {payment("99", "Jubilaeum")}), {}, {"DBSE060_STSOBARTTX"}, 99},
      {"99 without text, version 02", payments("DBSE", {payment("99")}), {}, {}, 99},
      {"02 with text, version 02", payments("DBSE", {payment("02", "Weihnachten")}), {}, {"DBSE060_STSOBARTTX"}, 2},
      {"cancelled on 20100914", payments("DBSE", {payment("11")}), {.date = 20100914, .cancellation = true}, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const DbseResult r = dbse(c.block, c.call);
    EXPECT_EQ(r.codes, c.codes);
    EXPECT_EQ(r.kind, c.kind);
  }
}

TEST(ElenaPaymentEntries, CutLastTextReadsAsBlanks) {
  const Rec two = payments("DBSE", {payment("02"), payment("99", "Jubilaeum")});
  // The two entries make 6 + 43 + 43 = 92 bytes. Cutting 30 drops the whole text of the kind-99
  // entry, so the block ends right after its kind at 62 bytes.
  const Rec cut = Rec(two).resize(two.size() - 30);
  // The cut text of kind 99 reads as blanks: refused in version 01 only.
  EXPECT_EQ(dbse(cut, {.version = 1, .flags = TVR_FLAG_SHORT}).codes, Codes({"DBSE060"}));
  EXPECT_EQ(dbse(cut, {.version = 2, .flags = TVR_FLAG_SHORT}).codes, Codes());
  // A cut of 25 bytes leaves the first 5 text bytes, "Jubil", so the text is not blank and version
  // 01 accepts it.
  EXPECT_EQ(dbse(Rec(two).resize(two.size() - 25), {.version = 1, .flags = TVR_FLAG_SHORT}).codes, Codes());
  // 19 bytes keep the 6-byte "DBSB01" header and the 13 bytes of sign, amount and kind 99, with no
  // text at all. Version 01 refuses this just as it refuses a blank text.
  EXPECT_EQ(dbsb(Rec(payments("DBSB", {payment("99")})).resize(19), {.version = 1, .flags = TVR_FLAG_SHORT}),
            Codes({"DBSB060"}));
}

// DBSB takes kind 18 from 20100701 and never takes 19. In version 02, a text with kind 99 records
// DBSB060_SBARTTX rather than DBSB060.
TEST(ElenaPaymentEntries, DbsbRules) {
  run_cases(dbsb, {
      {"valid", payments("DBSB", {payment("01")}), {}, {}},
      {"sign and amount", payments("DBSB", {payment("01", "", "*", "X000000000")}), {}, {"DBSB029", "DBSB030"}},
      {"kind 18 on 20100630", payments("DBSB", {payment("18")}), {.date = 20100630}, {"DBSB050"}},
      {"kind 18 on 20100701", payments("DBSB", {payment("18")}), {.date = 20100701}, {}},
      {"kind 19", payments("DBSB", {payment("19")}), {}, {"DBSB050"}},
      // Kinds 3 and 5 from 20100701 only in a cancellation.
      {"kind 05 on 20100630", payments("DBSB", {payment("05")}), {.date = 20100630}, {}},
      {"kind 05 on 20100701", payments("DBSB", {payment("05")}), {.date = 20100701}, {"DBSB050"}},
      {"kind 03 cancelled on 20100701", payments("DBSB", {payment("03")}), {.date = 20100701, .cancellation = true}, {}},
      {"99 without text, version 01", payments("DBSB", {payment("99")}), {.version = 1}, {"DBSB060"}},
      {"99 with text, version 02", payments("DBSB", {payment("99", "Zuschuss")}), {}, {"DBSB060_SBARTTX"}},
  });
}

}  // namespace
}  // namespace tvr::testkit

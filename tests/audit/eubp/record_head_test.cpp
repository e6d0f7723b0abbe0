// The head and the end that the nine euBP data records share, as tables over
// the records' rows on the module's functions, and the head-only data-record
// exports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audit/eubp/eubp_records.h"
#include "audit/eubp/record_head.h"
#include "support/record_kit.h"
#include "tvrdtval.h"

namespace tvr::eubp {
namespace {

using testkit::Codes;
using testkit::EubpSide;
using testkit::Rec;

// A record type's row with the SenderKind of its own side, the version it
// takes from 20160701 and its minimum length there.
struct Row {
  const HeadRow& head;
  int kind;
  const char* version;
  int minimum;
};
const Row kRows[] = {
    {kDsagHead, kAgbpl, "04", 86},  {kDsanHead, kAgbpl, "04", 118}, {kDsbnHead, kAgbpl, "04", 102},
    {kDsekHead, kAgbpf, "02", 100}, {kDskbHead, kAgbpl, "03", 397}, {kDslaHead, kAgbpl, "04", 124},
    {kDsgmHead, kRvbpl, "02", 231}, {kDssmHead, kRvbpf, "02", 69},  {kDsumHead, kRvbpl, "02", 191},
};
constexpr int kNewDate = 20160715;
const std::string kEmployerSummary = testkit::eubp_vosz().at(4, 49);
const std::string kPensionSummary = testkit::eubp_vosz(EubpSide::pension).at(4, 49);

Rec head_of(const Row& row) {
  return testkit::eubp_data_head(row.head.kennung, row.minimum,
                                 row.head.employer ? EubpSide::employer : EubpSide::pension, row.version);
}

// The codes of the recorded error numbers, in order.
Codes codes_of(const CheckState& st) {
  Codes codes;
  for (int i = 0; i < st.count; ++i) codes.emplace_back(kMessageTexts[st.errors[i]], 7);
  return codes;
}

struct HeadRun {
  Codes codes;
  bool goes_on;
  EubpHead head;
};

HeadRun run_head(const HeadRow& row, const Rec& rec, int kind, int date = kNewDate, const char* summary = nullptr) {
  CheckState st{};
  int length = rec.size();
  const RecordArg arg(rec.data(), &length);
  HeadRun r{};
  r.goes_on = check_eubp_head(st, arg, row, kind, summary, date, &r.head);
  r.codes = codes_of(st);
  EXPECT_EQ(length, rec.size());
  return r;
}

// The record's codes for a list of suffixes.
Codes codes(const HeadRow& row, std::initializer_list<const char*> suffixes) {
  Codes c;
  for (const char* s : suffixes) c.push_back(std::string(row.kennung) + s);
  return c;
}

TEST(EubpHead, ValidHeadOfEveryRecord) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.head.kennung);
    const char* summary = row.head.employer ? kEmployerSummary.c_str() : kPensionSummary.c_str();
    const HeadRun r = run_head(row.head, head_of(row), row.kind, kNewDate, summary);
    EXPECT_EQ(r.codes, Codes());
    EXPECT_TRUE(r.goes_on);
    EXPECT_EQ(r.head.version, std::stoi(row.version));
    EXPECT_EQ(r.head.fekz, 0);
    EXPECT_EQ(r.head.fehler_anzahl, 0);
  }
}

// The minimum length comes first and ends the check (KENNUNG is not read);
// DSAG and DSAN take one byte less up to 20160331; DSKB's VERNR 03 needs 397
// bytes, tested right after the version.
TEST(EubpHead, MinimumLengthByDate) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.head.kennung);
    const HeadRun r = run_head(row.head, head_of(row).resize(row.head.minimum_later - 1).put(0, "XXXX"), row.kind);
    EXPECT_EQ(r.codes, codes(row.head, {"910"}));
    EXPECT_FALSE(r.goes_on);
  }
  const Rec dsag = testkit::eubp_data_head("DSAG", 85, EubpSide::employer, "04");
  EXPECT_EQ(run_head(kDsagHead, dsag, kAgbpl, 20160331).codes, Codes());
  EXPECT_EQ(run_head(kDsagHead, dsag, kAgbpl, 20160401).codes, Codes({"DSAG910"}));
  const Rec dsan = testkit::eubp_data_head("DSAN", 117, EubpSide::employer, "04");
  EXPECT_EQ(run_head(kDsanHead, dsan, kAgbpl, 20160331).codes, Codes());
  EXPECT_EQ(run_head(kDsanHead, dsan, kAgbpl, 20160401).codes, Codes({"DSAN910"}));
  const Rec dskb = testkit::eubp_data_head("DSKB", 281, EubpSide::employer, "03").put(61, "X");
  EXPECT_EQ(run_head(kDskbHead, dskb, kAgbpl).codes, Codes({"DSKB910"}));
  EXPECT_EQ(run_head(kDskbHead, Rec(dskb).put(39, "02"), kAgbpl, 20160315).codes, Codes({"DSKB060"}));
}

// SenderKinds: a refused one is recorded and the check goes on; DSLA tests
// none; DSUM takes RVBPL alone.
TEST(EubpHead, SenderKinds) {
  const struct {
    const Row& row;
    int kind;
    bool refused;
  } cases[] = {
      {kRows[0], kRvbpf, false}, {kRows[0], 0, true},      {kRows[5], 0, false},     {kRows[5], 99, false},
      {kRows[6], kAgbpl, true},  {kRows[7], kRvbpf, false}, {kRows[8], kRvbpf, true}, {kRows[8], kRvbpl, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row.head.kennung << " " << c.kind);
    const HeadRun r = run_head(c.row.head, head_of(c.row).put(8, "X"), c.kind);
    EXPECT_EQ(r.codes, c.refused ? codes(c.row.head, {"004", "v05"}) : codes(c.row.head, {"v05"}));
  }
}

// The sender is compared with the VoszSummary for the SenderKinds the record
// compares (v15 on the employer side, 022 on the pension side), also after a
// refused number, not after an unreadable one, nor without a summary.
TEST(EubpHead, SenderAgainstTheSummary) {
  const char* other = "76665732";
  const struct {
    const char* what;
    const Row& row;
    const char* sender;
    int kind;
    bool summary;
    std::initializer_list<const char*> suffixes;
  } cases[] = {
      {"DSAG from AGBPL", kRows[0], other, kAgbpl, true, {"v15"}},
      {"DSAG from AGBPF", kRows[0], other, kAgbpf, true, {"v15"}},
      {"DSAG from RVBPL: not compared", kRows[0], other, kRvbpl, true, {}},
      {"DSLA from AGBPF", kRows[5], other, kAgbpf, true, {"v15"}},
      {"DSGM from RVBPF", kRows[6], other, kRvbpf, true, {"022"}},
      {"DSUM from RVBPF: not compared", kRows[8], other, kRvbpf, true, {"004"}},
      {"without a summary", kRows[0], other, kAgbpl, false, {}},
      {"unreadable: not compared", kRows[0], "8765432X", kAgbpl, true, {"020"}},
      {"refused, then compared", kRows[0], "12345678", kAgbpl, true, {"020", "v15"}},
      {"prefix 100-109 refused", kRows[6], "10012345", kRvbpl, true, {"020", "022"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Rec rec = head_of(c.row).put(9, c.sender);
    const std::string& summary = c.row.head.employer ? kEmployerSummary : kPensionSummary;
    const HeadRun r = run_head(c.row.head, rec, c.kind, kNewDate, c.summary ? summary.c_str() : nullptr);
    EXPECT_EQ(r.codes, codes(c.row.head, c.suffixes));
  }
  EXPECT_EQ(run_head(kDsagHead, head_of(kRows[0]).put(23, "X"), kAgbpl).codes, Codes({"DSAG020"}));
}

// The receiver: an employer-side record from the employer's program goes to
// the pension insurance (032), which an A number never is; the pension
// side's records have no such rule.
TEST(EubpHead, Receiver) {
  const struct {
    const char* what;
    const Row& row;
    const char* receiver;
    int kind;
    int date;
    std::initializer_list<const char*> suffixes;
  } cases[] = {
      {"another valid number", kRows[0], "12345671", kAgbpl, kNewDate, {"032"}},
      {"from the pension side", kRows[0], "12345671", kRvbpl, kNewDate, {}},
      {"an A number", kRows[3], "A1234564", kAgbpf, 20180105, {"032"}},
      {"a refused A number", kRows[3], "A1234565", kAgbpf, 20180105, {"030", "032"}},
      {"refused", kRows[0], "66667778", kAgbpl, kNewDate, {"030", "032"}},
      {"unreadable", kRows[0], "6666777X", kAgbpl, kNewDate, {"030"}},
      {"pension side: any valid number", kRows[6], "76665732", kRvbpl, kNewDate, {}},
      {"pension side: refused", kRows[6], "12345678", kRvbpl, kNewDate, {"030"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const HeadRun r = run_head(c.row.head, head_of(c.row).put(24, c.receiver), c.kind, c.date);
    EXPECT_EQ(r.codes, codes(c.row.head, c.suffixes));
  }
  EXPECT_EQ(run_head(kDsagHead, head_of(kRows[0]).put(38, "X"), kAgbpl).codes, Codes({"DSAG030"}));
}

// VERNR: not two digits, or outside its window, ends the check.
TEST(EubpHead, VersionWindows) {
  const struct {
    const Row& row;
    const char* version;
    int date;
    const char* suffix;  // null: accepted
  } cases[] = {
      {kRows[0], "0X", kNewDate, "040"},  {kRows[0], "03", kNewDate, "042"},  {kRows[0], "03", 20160630, nullptr},
      {kRows[0], "04", 20151231, "042"},  {kRows[0], "04", 20160101, nullptr}, {kRows[3], "02", 20100101, nullptr},
      {kRows[3], "03", kNewDate, "042"},  {kRows[4], "02", 20160630, nullptr}, {kRows[4], "02", kNewDate, "042"},
      {kRows[4], "03", 20151231, "042"},  {kRows[6], "01", 20160630, nullptr}, {kRows[6], "01", 20160701, "042"},
      {kRows[8], "02", 20151231, "042"},  {kRows[7], "02", 20160101, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row.head.kennung << " " << c.version << " " << c.date);
    const HeadRun r = run_head(c.row.head, head_of(c.row).put(39, c.version).put(41, "X"), c.row.kind, c.date);
    EXPECT_EQ(r.codes, c.suffix ? codes(c.row.head, {c.suffix}) : codes(c.row.head, {"050"}));
    EXPECT_EQ(r.goes_on, c.suffix == nullptr);
  }
}

// DATUM-ERSTELLUNG, FEKZ, FEHLER-ANZAHL and MANDANT.
TEST(EubpHead, CreationErrorFieldsAndMandant) {
  const Row& dsag = kRows[0];
  const Row& dsgm = kRows[6];
  const Row& dsum = kRows[8];
  const struct {
    const char* what;
    const Row& row;
    Rec rec;
    int kind;
    std::initializer_list<const char*> suffixes;
    int fekz;
  } cases[] = {
      {"creation not numeric: nothing more", dsag, head_of(dsag).put(41, "2016023X250000"), kAgbpl, {"050"}, 0},
      {"creation no date", dsag, head_of(dsag).put(41, "20160230"), kAgbpl, {"052"}, 0},
      {"creation no time", dsag, head_of(dsag).put(49, "250000"), kAgbpl, {"056"}, 0},
      {"creation after the processing date", dsag, head_of(dsag).put(41, "20991231"), kAgbpl, {}, 0},
      {"FEKZ not a digit: no count rule", dsag, head_of(dsag).put(61, "X1"), kAgbpl, {"060"}, -1},
      {"FEKZ 2: no count rule", dsgm, head_of(dsgm).put(61, "20"), kRvbpl, {"064"}, -1},
      {"FEKZ 1 from the employer's program", dsag, head_of(dsag).put(61, "11"), kAgbpl, {"v35"}, 1},
      {"FEKZ 1 from the pension side", dsag, head_of(dsag).put(61, "11"), kRvbpl, {}, 1},
      {"FEKZ 1 on the pension side", dsgm, head_of(dsgm).put(61, "11"), kRvbpl, {}, 1},
      {"FEKZ 1 without a count", dsgm, head_of(dsgm).put(61, "10"), kRvbpl, {"v50"}, 1},
      {"DSUM: FEKZ 1 without a count", dsum, head_of(dsum).put(61, "10"), kRvbpl, {"070"}, 1},
      {"a count without FEKZ", dsag, head_of(dsag).put(62, "3"), kAgbpl, {"072"}, 0},
      {"count not a digit", dsag, head_of(dsag).put(61, "1X"), kRvbpl, {"070"}, 1},
      {"MANDANT", dsag, head_of(dsag).put(63, "         "), kAgbpl, {"080"}, 0},
      {"no MANDANT on the pension side", dsgm, head_of(dsgm).put(63, "X"), kRvbpl, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const HeadRun r = run_head(c.row.head, c.rec, c.kind);
    EXPECT_EQ(r.codes, codes(c.row.head, c.suffixes));
    EXPECT_EQ(r.head.fekz, c.fekz);
  }
}

// Nine errors end the head where the ninth was recorded.
TEST(EubpHead, NinthErrorEnds) {
  const Rec rec = head_of(kRows[0])
                      .put(4, "X").put(9, "12345678").put(24, "12345678").put(41, "20160230250000")
                      .put(61, "2X").put(63, "         ");
  const HeadRun r = run_head(kDsagHead, rec, 0, kNewDate, kEmployerSummary.c_str());
  EXPECT_EQ(r.codes, Codes({"DSAG004", "DSAGv05", "DSAG020", "DSAG030", "DSAG052", "DSAG056", "DSAG064",
                            "DSAG070", "DSAG080"}));
  EXPECT_FALSE(r.goes_on);
}

// ---- the end ---------------------------------------------------------------------

// A record of `fixed` bytes followed by `tail`, its end checked from byte
// `fixed` with the head's FEKZ and FEHLER-ANZAHL; the codes and the length
// argument after the check.
struct EndRun {
  Codes codes;
  int length;
};
EndRun run_end(const HeadRow& row, const std::string& tail, int flags, int fekz = 0, int anzahl = 0,
               int start_behind = 0) {
  constexpr int kFixed = 90;
  const Rec rec = Rec(kFixed, 'x').append(tail);
  CheckState st{};
  st.flags = flags;
  int length = kFixed;
  RecordArg arg(rec.data(), &length);
  arg.given = rec.size();
  ChainCursor chain(rec.data(), rec.size(), kFixed + start_behind);
  EubpHead head;
  head.version = 4;
  head.fekz = fekz;
  head.fehler_anzahl = anzahl;
  check_eubp_end(st, arg, chain, row, head);
  return {codes_of(st), length - kFixed};
}

// The end mark over both scans and the flags.
TEST(EubpEnd, EndMark) {
  const struct {
    const char* what;
    std::string tail;
    int flags;
    Codes blanks_only;    // DSAG
    Codes e_then_blanks;  // DSEK
  } cases[] = {
      {"E", "E", 0, {}, {}},
      {"blank", " ", 0, {}, {}},
      {"X", "X", 0, {"DSAG850"}, {"DSEK850"}},
      {"X with RecordFlags 2", "X", TVR_FLAG_LONG, {"DSAG850"}, {"DSEK850"}},
      {"none", "", 0, {"DSAG910"}, {"DSEK910"}},
      {"none with RecordFlags 1", "", TVR_FLAG_SHORT, {}, {}},
      {"E and blanks", "E   ", TVR_FLAG_LONG, {"DSAG910"}, {}},
      {"E and blanks without RecordFlags 2", "E   ", 0, {"DSAG910"}, {"DSEK910"}},
      {"blanks alone", "    ", TVR_FLAG_LONG, {}, {}},
      {"EE", "EE", TVR_FLAG_LONG, {"DSAG910"}, {"DSEK910"}},
      {"E and a letter", "E  X", TVR_FLAG_LONG, {"DSAG910"}, {"DSEK910"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(run_end(kDsagHead, c.tail, c.flags).codes, c.blanks_only);
    EXPECT_EQ(run_end(kDsekHead, c.tail, c.flags).codes, c.e_then_blanks);
  }
  // The position past the end (a block shortened under RecordFlags 1).
  EXPECT_EQ(run_end(kDsagHead, "", TVR_FLAG_SHORT, 0, 0, 20).codes, Codes());
  EXPECT_EQ(run_end(kDsagHead, "", 0, 0, 0, 20).codes, Codes({"DSAG910"}));
}

// The DBFE blocks before the end mark: announced by FEKZ 1 and a count, each
// adding 76; a missing one, or one standing without FEKZ 1, is the record's
// 910 and the end.
TEST(EubpEnd, DbfeBlocks) {
  const std::string block = "DBFE" + std::string(72, ' ');
  const struct {
    const char* what;
    std::string tail;
    int fekz;
    int anzahl;
    Codes codes;
    int added;
  } cases[] = {
      {"one announced", block + "E", 1, 1, {}, 76},
      {"two announced", block + block + "E", 1, 2, {}, 152},
      {"two announced, one there", block + "E", 1, 2, {"DSGM910"}, 76},
      {"FEKZ 1 without a count: none walked", "E", 1, 0, {}, 0},
      {"a block without FEKZ 1", block + "E", 0, 0, {"DSGM910"}, 0},
      {"a block with an invalid FEKZ", block + "E", -1, 3, {"DSGM910"}, 0},
      {"a refused block's identifier", "XBFE" + std::string(72, ' ') + "E", 1, 1, {"DSGM910"}, 0},
      {"a short block", "DBFE" + std::string(20, ' '), 1, 1, {"DBFE910", "DSGM910"}, 76},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const EndRun r = run_end(kDsgmHead, c.tail, 0, c.fekz, c.anzahl);
    EXPECT_EQ(r.codes, c.codes);
    EXPECT_EQ(r.length, c.added);
  }
  // A short block under RecordFlags 1 moves the position past the end.
  const EndRun r = run_end(kDsgmHead, "DBFE" + std::string(20, ' '), TVR_FLAG_SHORT, 1, 1);
  EXPECT_EQ(r.codes, Codes());
  EXPECT_EQ(r.length, 76);
}

// ---- the head-only exports -----------------------------------------------------------

// Each data-record export checks its minimum length and head for now; its
// length argument stays as given, a negative one too.
TEST(EubpDataRecords, ExportsRunTheHead) {
  const struct {
    RecordCheckFn fn;
    const Row& row;
  } exports[] = {
      {tvr_dtval_eubp_dsag, kRows[0]}, {tvr_dtval_eubp_dsan, kRows[1]}, {tvr_dtval_eubp_dsbn, kRows[2]},
  };
  for (const auto& e : exports) {
    SCOPED_TRACE(e.row.head.kennung);
    testkit::Options o;
    o.timestamp = testkit::kEubpNewDate;
    o.sender_kind = e.row.kind;
    o.summary = e.row.head.employer ? kEmployerSummary.c_str() : kPensionSummary.c_str();
    testkit::CheckResult r = testkit::run_check(e.fn, head_of(e.row), o);
    EXPECT_EQ(r.count, 0);
    EXPECT_TRUE(r.buffer_untouched);
    EXPECT_EQ(r.length, e.row.minimum);
    r = testkit::run_check(e.fn, head_of(e.row).put(4, "X"), o);
    EXPECT_EQ(r.codes, codes(e.row.head, {"v05"}));
    o.length = -1;
    r = testkit::run_check(e.fn, head_of(e.row), o);
    EXPECT_EQ(r.codes, codes(e.row.head, {"910"}));
    EXPECT_EQ(r.length, -1);
  }
}

}  // namespace
}  // namespace tvr::eubp

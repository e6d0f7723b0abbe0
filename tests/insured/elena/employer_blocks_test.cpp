// The ELENA employer and further data blocks called on their own, one field
// of a valid block changed at a time: DBAG (by version), DBAB, DBAS, DBZD,
// DBNB and DBHA, with the cancellation stop they share.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "insured/elena/employer_blocks.h"
#include "insured/elena/messages.h"
#include "insured/elena/mvds_records.h"
#include "support/record_kit.h"

namespace tvr::testkit {
namespace {

// What the MVDS hands a block: processing date, KENNZST "J", SenderKind,
// version; the RecordFlags.
struct At {
  // A yyyymmdd integer; the tests move it across 20100701 (DBZD's AZAEGR rule) and 20100913 (the
  // cancellation stop).
  int date = 20110315;
  // Stands for KENNZST "J": after 20100913 it cuts every block check down to length and KENNUNG,
  // as CancellationStop shows.
  bool cancellation = false;
  // Only kDbzd reads this; the DBZD case with 53 is refused as DBZD004.
  int kind = kAgele;
  // Only kDbag reads this: it picks the DBAG layout, and version 1 narrows AGEMAIL to 40
  // characters.
  int version = 2;
  // Goes to BlockOptions and not to the check itself, so a shortened block is judged by the
  // runner's flags.
  int flags = 0;
};

using BlockCheck = std::function<int(CheckState&, const char*, int, const At&)>;

// The block is handed over as data() and size(), so resizing a Rec is how a test shortens the
// remaining length the check sees. Only the codes of the result are kept.
Codes run(const BlockCheck& check, const Rec& block, const At& at = {}) {
  return run_block_with([&](CheckState& st) { return check(st, block.data(), block.size(), at); },
                        elena::kMessages, BlockOptions{.flags = at.flags})
      .codes;
}

// Each wrapper adapts one ELENA check to the shared BlockCheck signature, passing on just the At
// fields that check takes.
const BlockCheck kDbag = [](CheckState& st, const char* b, int r, const At& at) {
  return elena::check_elena_dbag(st, b, r, at.date, at.cancellation, at.version);
};
const BlockCheck kDbab = [](CheckState& st, const char* b, int r, const At& at) {
  return elena::check_elena_dbab(st, b, r, at.date, at.cancellation);
};
const BlockCheck kDbas = [](CheckState& st, const char* b, int r, const At& at) {
  return elena::check_elena_dbas(st, b, r, at.date, at.cancellation);
};
const BlockCheck kDbzd = [](CheckState& st, const char* b, int r, const At& at) {
  // Besides the sender kind, every DBZD call gets the same constant 101, so no case here varies
  // it.
  return elena::check_elena_dbzd(st, b, r, at.kind, 101, at.date, at.cancellation);
};
const BlockCheck kDbnb = [](CheckState& st, const char* b, int r, const At& at) {
  return elena::check_elena_dbnb(st, b, r, at.date, at.cancellation);
};
const BlockCheck kDbha = [](CheckState& st, const char* b, int r, const At& at) {
  return elena::check_elena_dbha(st, b, r, at.date, at.cancellation);
};

// One field of a valid block set to a value (the field blanked first).
struct FieldCase {
  const char* what;
  int offset;
  // The whole width is blanked before the value goes in. A value shorter than the field, like
  // "1011" in the 10 bytes of AGPLZ, therefore leaves six trailing blanks, and "" leaves the field
  // all blanks.
  int width;
  const char* value;
  Codes expected;
  // Defaults to At{}, so only the cases that need another kind or date name it.
  At at{};
};

void expect_fields(const BlockCheck& check, const Rec& valid, const std::vector<FieldCase>& cases) {
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy of the valid block for each case keeps the changes of one case out of the next.
    EXPECT_EQ(run(check, Rec(valid).fill(c.offset, c.width, ' ').put(c.offset, c.value), c.at), c.expected);
  }
}

TEST(ElenaDbag, FieldsMapToElenasCodes) {
  // The "valid" row rewrites a field with a good value, so it shows that the blank-then-put step
  // alone raises nothing.
  expect_fields(kDbag, elena_dbag(2),
                {
                    {"valid", 4, 30, "Musterfirma GmbH", {}},
                    {"NAME1AG blank", 4, 30, "", {"DBAG010"}},
                    {"AGLDKZ unlisted", 94, 3, "XYZ", {"DBAG012"}},
                    {"AGPLZ blank", 97, 10, "", {"DBAG020"}},
                    {"AGPLZ of four digits", 97, 10, "1011", {"DBAG020"}},
                    {"AGORT blank", 107, 34, "", {"DBAG118"}},
                    {"AGORT doubled special", 107, 34, "Ber--lin", {"DBAG120"}},
                    {"AGORT short", 107, 34, "B", {"DBAG130"}},
                    {"AGSTR blank passes", 141, 33, "", {}},
                    {"AGSTR one small letter", 141, 33, "a", {"DBAG158"}},
                    {"AGHAUSNR doubled special", 174, 9, "1--2", {"DBAG170"}},
                    {"AGADRZU doubled special", 183, 40, "Hof--haus", {"DBAG180"}},
                    {"AGAP blank", 223, 60, "", {"DBAG190"}},
                    {"AGTEL blank", 283, 25, "", {"DBAG195"}},
                    {"AGEMAIL blank passes", 308, 70, "", {}},
                    {"AGEMAIL without @", 308, 70, "lohn.musterfirma.de", {"DBAG210"}},
                });
}

TEST(ElenaDbag, EmailWidthByVersion) {
  // 60 characters before the "@": past the 40 of version 01.
  const std::string mail = std::string(60, 'a') + "@musterfirma.de";
  // The address is 60 + 15 = 75 characters, and version 2 accepts it.
  EXPECT_EQ(run(kDbag, with(elena_dbag(2), 308, mail)), Codes());
  // The first 40 characters are all 'a' and carry no "@", so the version 01 field fails DBAG210.
  EXPECT_EQ(run(kDbag, with(elena_dbag(1), 308, mail.substr(0, 40)), {.version = 1}), Codes({"DBAG210"}));
  // Version 01 tests its 40 characters only.
  const Rec v01 = Rec(elena_dbag(1)).put(308, "lohn@musterfirma.de");
  // Only the 40 characters at 308 are read in version 01, and this address fits in them.
  EXPECT_EQ(run(kDbag, v01, {.version = 1}), Codes());
}

TEST(ElenaDbab, FieldsMapToElenasCodes) {
  // A blank BORT passes while a blank BPLZ does not. SCG and YU get DBAB013 rather than the
  // unlisted DBAB012.
  expect_fields(kDbab, elena_dbab(),
                {
                    {"valid", 17, 34, "Potsdam", {}},
                    {"BORTLDKZ unlisted", 4, 3, "XYZ", {"DBAB012"}},
                    {"BORTLDKZ SCG", 4, 3, "SCG", {"DBAB013"}},
                    {"BORTLDKZ YU", 4, 3, "YU", {"DBAB013"}},
                    {"BPLZ blank", 7, 10, "", {"DBAB018"}},
                    {"BPLZ of four digits", 7, 10, "1446", {"DBAB020"}},
                    {"BORT blank passes", 17, 34, "", {}},
                    {"BORT doubled special", 17, 34, "Pots--dam", {"DBAB120"}},
                });
}

// ASVOREND equal to ASBEG (20090801) is also before 2010, so that row yields both DBAS060 and
// DBAS070.
TEST(ElenaDbas, TrainingDatesByKind) {
  expect_fields(kDbas, elena_dbas(),
                {
                    {"valid", 4, 1, "1", {}},
                    {"MMARTAS", 4, 1, "3", {"DBAS010"}},
                    {"ASBEG not digits", 5, 8, "2009080X", {"DBAS020"}},
                    {"ASBEG no date", 5, 8, "20090231", {"DBAS030"}},
                    {"ASVOREND not digits", 13, 8, "2012073X", {"DBAS040"}},
                    {"ASVOREND no date", 13, 8, "20120231", {"DBAS050"}},
                    {"ASVOREND before 2010", 13, 8, "20091231", {"DBAS060"}},
                    {"ASVOREND equal to ASBEG", 13, 8, "20090801", {"DBAS060", "DBAS070"}},
                    {"TATASEND not digits", 21, 8, "X", {"DBAS090"}},
                });
  // An ended training (MMARTAS 2): the end date is the one tested.
  const Rec ended = Rec(elena_dbas()).put(4, "2").put(5, "00000000").put(13, "00000000");
  // ASBEG and ASVOREND are zeroed here, so only TATASEND is judged.
  expect_fields(kDbas, ended,
                {
                    {"ended", 21, 8, "20110131", {}},
                    {"ended no date", 21, 8, "20110231", {"DBAS100"}},
                    {"ended before 2010", 21, 8, "20091231", {"DBAS110"}},
                });
  // Both dates are 20100801, which is not before 2010, so only the equality code DBAS070 remains.
  EXPECT_EQ(run(kDbas, with(elena_dbas(), 13, "20100801").put(5, "20100801")), Codes({"DBAS070"}));
}

TEST(ElenaDbzd, AmountsSignsAndTheChangeOfDays) {
  expect_fields(kDbzd, elena_dbzd(),
                {
                    {"valid", 130, 1, "0", {}},
                    {"FIBR", 4, 10, "00000000X0", {"DBZD040"}},
                    {"VPAULSB", 14, 1, "X", {"DBZD089"}},
                    {"PAULSB", 15, 10, "X", {"DBZD090"}},
                    {"AGFREIWKV", 47, 10, "X", {"DBZD120"}},
                    {"PBRVBERVERS", 87, 10, "X", {"DBZD160"}},
                    {"VKISTPAU minus", 119, 1, "-", {}},
                    {"KISTPAU", 120, 10, "X", {"DBZD190"}},
                    {"AZAEGR 9", 130, 1, "9", {"DBZD202", "DBZD212"}},
                    {"AZVG not digits", 131, 4, "00X0", {"DBZD210"}},
                    {"from ZSENR", 4, 10, "0000000000", {"DBZD004"}, {.kind = 53}},
                });
  // AZAEGR 8 from 20100701, and then AZVG 0000 passes.
  const Rec eight = with(elena_dbzd(), 130, "8");
  // Before 20100701 AZAEGR 8 is refused as DBZD202, and the default AZVG then also draws DBZD212.
  EXPECT_EQ(run(kDbzd, eight, {.date = 20100630}), Codes({"DBZD202", "DBZD212"}));
  EXPECT_EQ(run(kDbzd, eight, {.date = 20100701}), Codes());
  // AZAEGR 3 with the block's own AZVG draws DBZD212; AZVG 0012 at the next line clears it, and
  // AZAEGR 7 needs no AZVG.
  EXPECT_EQ(run(kDbzd, with(elena_dbzd(), 130, "3")), Codes({"DBZD212"}));
  EXPECT_EQ(run(kDbzd, with(elena_dbzd(), 130, "3").put(131, "0012")), Codes());
  EXPECT_EQ(run(kDbzd, with(elena_dbzd(), 130, "7")), Codes());
  // An AZAEGR that is no digit lets AZVG 0000 pass from 20100701 only.
  const Rec no_digit = with(elena_dbzd(), 130, "X");
  EXPECT_EQ(run(kDbzd, no_digit, {.date = 20100630}), Codes({"DBZD202", "DBZD212"}));
  // A non-digit AZAEGR is always DBZD202, but from 20100701 its AZVG 0000 is no longer refused.
  EXPECT_EQ(run(kDbzd, no_digit, {.date = 20100701}), Codes({"DBZD202"}));
}

TEST(ElenaDbnb, WeeklyHours) {
  expect_fields(kDbnb, elena_dbnb(),
                {
                    {"valid", 4, 4, "0000", {}},
                    {"STU1KW", 4, 4, "10X0", {"DBNB010"}},
                    {"STU6KW", 24, 4, "", {"DBNB060"}},
                });
  // With RecordFlags 1 the 28 bytes of the hours suffice.
  EXPECT_EQ(run(kDbnb, Rec(elena_dbnb()).resize(28), {.flags = TVR_FLAG_SHORT}), Codes());
}

TEST(ElenaDbha, HolidayDaysAndPay) {
  expect_fields(kDbha, elena_dbha(),
                {
                    {"valid", 20, 1, "2", {}},
                    {"URLTAGE not digits", 4, 3, "02X", {"DBHA010"}},
                    {"URLTAGE 000", 4, 3, "000", {"DBHA012"}},
                    {"TATSURLTAGE", 7, 3, "", {"DBHA020"}},
                    {"URLEG", 10, 10, "X", {"DBHA030"}},
                    {"URLEGGEZ 3", 20, 1, "3", {"DBHA042"}},
                    {"URLEGGEZ 0 with pay", 20, 1, "0", {"DBHA044"}},
                });
  // A nonzero URLEG with URLEGGEZ 0 is DBHA044; with an all-zero URLEG the next line passes.
  EXPECT_EQ(run(kDbha, with(elena_dbha(), 10, "0000001000").put(20, "0")), Codes({"DBHA044"}));
  EXPECT_EQ(run(kDbha, with(elena_dbha(), 10, "0000000000").put(20, "0")), Codes());
}

// A cancellation after 20100913 is tested only for length and KENNUNG.
TEST(ElenaEmployerBlocks, CancellationStop) {
  // Each block below is broken in one field right behind KENNUNG, so a full check reports exactly
  // one code.
  struct Faulty {
    const char* what;
    BlockCheck check;
    Rec block;
  };
  const std::vector<Faulty> blocks = {
      {"DBAG", kDbag, with(elena_dbag(2), 4, std::string(30, ' '))},
      {"DBAB", kDbab, with(elena_dbab(), 4, "XYZ")},
      {"DBAS", kDbas, with(elena_dbas(), 4, "3")},
      {"DBZD", kDbzd, with(elena_dbzd(), 4, "X")},
      {"DBNB", kDbnb, with(elena_dbnb(), 4, "X")},
      {"DBHA", kDbha, with(elena_dbha(), 4, "000")},
  };
  for (const Faulty& b : blocks) {
    SCOPED_TRACE(b.what);
    // On 20100913 itself a cancellation is still checked in full.
    EXPECT_EQ(run(b.check, b.block, {.date = 20100913, .cancellation = true}).size(), 1u);
    EXPECT_EQ(run(b.check, b.block, {.date = 20100914, .cancellation = false}).size(), 1u);
    // From 20100914 a cancellation passes despite its fault.
    EXPECT_EQ(run(b.check, b.block, {.date = 20100914, .cancellation = true}), Codes());
    // KENNUNG is still tested after the stop: "DBXX" gives one code.
    EXPECT_EQ(run(b.check, with(b.block, 0, "DBXX"), {.date = 20100914, .cancellation = true}).size(), 1u);
  }
}

}  // namespace
}  // namespace tvr::testkit

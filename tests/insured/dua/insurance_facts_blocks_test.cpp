// DBEU, DBKS, DBSV, DBVR, DBRG and DBSO: whole reports through the export,
// then the rules of each block one by one, in their order.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "insured/dua/block_cases.h"
#include "insured/dua/dsme_records.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

// Each report runs through the export with its own sender kind at kDsmeDate. It must raise no code
// and report the full size of the record as its length, blocks included.
TEST(DuaInsuranceFacts, ValidReportsPassWithTheirFullLength) {
  struct Case {
    const char* what;
    Rec rec;
    int kind;
  };
  const Case cases[] = {
      {"GD 99 with DBEU and DBVR", dsme_gd99(), 4}, {"GD 10 with DBKS", dsme_with_dbks(), 4},
      {"GD 90 with DBSV", dsme_with_dbsv(), 4},     {"GD 80 with DBRG", dsme_with_dbrg(), 5},
      {"GD 20 with DBSO", dsme_gd20(), 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CheckResult r = run_dsme(c.rec, c.kind, kDsmeDate);
    EXPECT_EQ(r.codes, Codes());
    EXPECT_EQ(r.length, c.rec.size());
  }
}

// ---- the blocks one by one -------------------------------------------------------------

using dua::DsmeContext;
using Case = BlockCase;
constexpr auto expect_cases = expect_block_cases;

// Gives sender kind 4 at a check date written as a YYYYMMDD integer.
DsmeContext context(int date = 20190615) { return report_context(4, date); }

// Copies the default context and lets a lambda adjust fields, so each helper below states only
// what differs.
template <typename F>
DsmeContext context_with(F change, int date = 20190615) {
  DsmeContext c = context(date);
  change(c);
  return c;
}

// Shortens a copy, so the shared block builder's result is left unchanged.
Rec cut(const Rec& block, int length) { return Rec(block).resize(length); }

TEST(DuaInsuranceFacts, Dbeu) {
  // DBEU needs 27 bytes, since 26 gives DBEU910. With TVR_FLAG_SHORT, 7 bytes suffice, enough for
  // the three-digit GB-LAND at 4. A wrong identifier suppresses the GB-LAND code that "ABC" would
  // otherwise raise.
  expect_cases(dua::check_dua_dbeu,
               {
                   {"valid", dbeu(), context(), {}},
                   {"short", cut(dbeu(), 26), context(), {"DBEU910"}},
                   {"shortened to 7", cut(dbeu(), 7), context(), {}, TVR_FLAG_SHORT},
                   {"shortened to 6", cut(dbeu(), 6), context(), {"DBEU910"}, TVR_FLAG_SHORT},
                   // A wrong identifier ends the block check.
                   {"identifier", dbeu().put(0, "DBEX").put(4, "ABC"), context(), {"DBEU001"}},
                   {"GB-LAND not numeric", dbeu().put(4, "12X"), context(), {"DBEU010"}},
                   {"GB-LAND blank", dbeu().put(4, "   "), context(), {"DBEU010"}},
                   // The key list of the date: 399 until June 2018.
                   {"key 399 on 20180630", dbeu().put(4, "399"), context(20180630), {}},
                   {"key 399 on 20180701", dbeu().put(4, "399"), context(20180701), {"DBEU012"}},
               });
}

TEST(DuaInsuranceFacts, Dbks) {
  // prefix sets the number prefix of the reporting insurer. va sets the date, bbnr_kk and ZRBG.
  // seamen_report makes sender kind 18 with a PERSGR. kvtrv makes sender kind 7 with a given
  // sender.
  const auto prefix = [](int p) { return context_with([p](DsmeContext& c) { c.bbnrvu_prefix = p; }); };
  const Rec seamen = dbks().put(4, "S").put(7, "01");
  const auto va = [](int date, int bbnr_kk, int zrbg) {
    return context_with(
        [=](DsmeContext& c) {
          c.bbnr_kk = bbnr_kk;
          c.zrbg = zrbg;
        },
        date);
  };
  // The VKNR rules: reports of the seamen's insurers (SenderKind 18).
  const auto seamen_report = [](int persgr, int zrbg = 20190101, int date = 20190615) {
    return context_with(
        [=](DsmeContext& c) {
          c.sender_kind = 18;
          c.persgr = persgr;
          c.zrbg = zrbg;
        },
        date);
  };
  const auto kvtrv = [](int sender) {
    return context_with([=](DsmeContext& c) {
      c.sender_kind = 7;
      c.sender = sender;
    });
  };
  // Unlike DBEU, a wrong identifier here lets DBKS010 follow. Mark K is accepted from prefix 980
  // and refused from 990 and 992, while S is refused from 980 and accepted from 991. VA 60 is
  // refused through November 2010, accepted in May 2011, and refused again from June 2011 unless
  // ZRBG lies before 2008. A blank VKNR is refused only from sender 98094032.
  expect_cases(
      dua::check_dua_dbks,
      {
          {"valid", dbks(), context(), {}},
          {"short", cut(dbks(), 219), context(), {"DBKS910"}},
          {"shortened to 5", cut(dbks(), 5), context(), {}, TVR_FLAG_SHORT},
          // A wrong identifier lets the check go on.
          {"identifier", dbks().put(0, "DBKX").put(4, "X"), context(), {"DBKS001", "DBKS010"}},
          {"mark X", dbks().put(4, "X"), context(), {"DBKS010"}},
          // The mark by the reporting insurer.
          {"K from 980", dbks(), prefix(980), {}},
          {"S from 980", seamen, prefix(980), {"DBKS012"}},
          {"K from 990", dbks(), prefix(990), {"DBKS014"}},
          {"K from 992", dbks().put(7, "XX"), prefix(992), {"DBKS014"}},
          {"S from 991", seamen, prefix(991), {}},
          // VA of the seamen's insurance.
          {"VA not numeric", Rec(seamen).put(7, "0X"), context(), {"DBKS100"}},
          {"VA 60 until November 2010",
           Rec(seamen).put(7, "60"),
           va(20101130, 12345671, 20100101),
           {"DBKS100"}},
          {"VA 70 from the miners' insurer", Rec(seamen).put(7, "70"), va(20101130, 98000006, 20100101), {}},
          {"VA 60 in spring 2011", Rec(seamen).put(7, "60"), va(20110531, 12345671, 20100101), {}},
          {"VA 60 from June 2011", Rec(seamen).put(7, "60"), va(20110601, 12345671, 20080101), {"DBKS100"}},
          {"VA 60 for a period before 2008", Rec(seamen).put(7, "60"), va(20110601, 12345671, 20071231), {}},
          // VKNR.
          {"VKNR 36 with PERSGR 142", Rec(seamen).put(50, "36"), seamen_report(142, 19960801), {}},
          {"VKNR 36 before August 1996",
           Rec(seamen).put(50, "36"),
           seamen_report(142, 19960731),
           {"DBKS210"}},
          {"VKNR 38, invalid ZRBG", Rec(seamen).put(50, "38"), seamen_report(142, -1), {}},
          {"VKNR 38 with PERSGR 140", Rec(seamen).put(50, "38"), seamen_report(140), {"DBKS210"}},
          {"VKNR 96 with PERSGR 149", Rec(seamen).put(50, "96"), seamen_report(149), {}},
          {"VKNR 98 with PERSGR 142", Rec(seamen).put(50, "98"), seamen_report(142), {"DBKS220"}},
          {"VKNR 98 with PERSGR 150, 20170630",
           Rec(seamen).put(50, "98"),
           seamen_report(150, 20170101, 20170630),
           {"DBKS220"}},
          {"VKNR 98 with PERSGR 150, 20170701",
           Rec(seamen).put(50, "98"),
           seamen_report(150, 20170101, 20170701),
           {}},
          {"VKNR 12", Rec(seamen).put(50, "12"), seamen_report(142), {"DBKS200"}},
          {"VKNR blank from SenderKind 7, sender 98094032", seamen, kvtrv(98094032), {"DBKS200"}},
          {"VKNR blank from SenderKind 7, another sender", seamen, kvtrv(12345671), {}},
          {"VKNR blank with K", dbks(), seamen_report(142), {}},
      });
}

TEST(DuaInsuranceFacts, DbsvAndDbrg) {
  // DBSV needs the mark "J" at 4. With TVR_FLAG_SHORT, 4 bytes are still too few.
  expect_cases(dua::check_dua_dbsv, {
                                        {"valid", dbsv(), context(), {}},
                                        {"not J", dbsv().put(4, "N"), context(), {"DBSV010"}},
                                        {"identifier", dbsv().put(0, "DBSX"), context(), {"DBSV001"}},
                                        {"short", cut(dbsv(), 4), context(), {"DBSV910"}, TVR_FLAG_SHORT},
                                    });
  // DBRG accepts 46 at 206 and refuses 47 and 00 with DBRG310. A non-numeric value gives DBRG300
  // even after an identifier error. Cut to 207 bytes, it is refused even with TVR_FLAG_SHORT.
  expect_cases(dua::check_dua_dbrg,
               {
                   {"valid", dbrg(), context(), {}},
                   {"46", dbrg().put(206, "46"), context(), {}},
                   {"47", dbrg().put(206, "47"), context(), {"DBRG310"}},
                   {"00", dbrg().put(206, "00"), context(), {"DBRG310"}},
                   {"not numeric", dbrg().put(206, "0X"), context(), {"DBRG300"}},
                   {"identifier", dbrg().put(0, "DBRX").put(206, "  "), context(), {"DBRG001", "DBRG300"}},
                   {"short", cut(dbrg(), 207), context(), {"DBRG910"}, TVR_FLAG_SHORT},
               });
}

TEST(DuaInsuranceFacts, Dbso) {
  // The identifier error and a 2008 begin at 5 are both reported, so the check continues after the
  // identifier. A begin must be a real date from 20090101 on.
  expect_cases(dua::check_dua_dbso,
               {
                   {"valid", dbso(), context(), {}},
                   {"mark X", dbso().put(4, "X"), context(), {"DBSO010"}},
                   {"identifier", dbso().put(0, "DBSX").put(5, "2008"), context(), {"DBSO001", "DBSO024"}},
                   {"begin not numeric", dbso("2009010X"), context(), {"DBSO020"}},
                   {"begin no date", dbso("20090230"), context(), {"DBSO022"}},
                   {"begin 20090101", dbso("20090101"), context(), {}},
                   {"begin 20081231", dbso("20081231"), context(), {"DBSO024"}},
                   {"short", cut(dbso(), 12), context(), {"DBSO910"}, TVR_FLAG_SHORT},
               });
  // The cancellation mark is handed back.
  for (const auto& [mark, expected] : {std::pair{"J", 1}, std::pair{"N", 0}, std::pair{"X", -1}}) {
    DsmeContext c = context();
    const Rec b = dbso().put(4, mark);
    // run_block writes the cancellation mark into the context it is given: "J" gives 1, "N" gives
    // 0 and any other mark gives -1.
    run_block(dua::check_dua_dbso, b, c, dua::kMessages);
    EXPECT_EQ(c.cancel, expected) << mark;
  }
}

TEST(DuaInsuranceFacts, Dbvr) {
  const auto from = [](int kind) { return context_with([=](DsmeContext& c) { c.sender_kind = kind; }); };
  // born sets the DBGB birth date, the VSNR area and the sender kind. A birth date of 0 or -1
  // skips the age rules.
  const auto born = [](int birth, int area = 65, int kind = 4) {
    return context_with([=](DsmeContext& c) {
      c.dbgb_birth_date = birth;
      c.vsnr_area = area;
      c.sender_kind = kind;
    });
  };
  // place_blank marks the DBGB place of birth as absent. It sets the DASBV state exactly when the
  // sender kind is 55.
  const auto place_blank = [](int gd, int kind = 4) {
    return context_with([=](DsmeContext& c) {
      c.dbgb_place_given = 0;
      c.gd = gd;
      c.sender_kind = kind;
      c.dasbv = kind == 55;
    });
  };
  const DsmeContext interim = context_with([](DsmeContext& c) {
    c.sender_kind = 4;
    c.itvsnr = true;
  });
  const Rec v = dbvr();
  const auto reason = [&](const char* g) { return Rec(v).put(4, g); };
  // kVsnr starts with area 65. The "month 13" case changes its digits 4 to 5 to 13 and the
  // check-digit cases change its last character.
  constexpr const char* kVsnr = "65150785M012";
  // Checked on 20190615, a birth on 19290614 is too old, which reason 80 escapes, and in area 88 a
  // birth after 20050615 is too young. A missing birthplace also raises DBGB128 under GD 99
  // outside DASBV, and reasons 04 and 83 waive it. Area 40 is refused only from sender kind 4. The
  // reason decides whether a VSNR must, may or must not be given.
  expect_cases(
      dua::check_dua_dbvr,
      {
          {"valid", v, from(4), {}},
          {"short", cut(v, 19), from(4), {"DBVR910"}},
          {"shortened to 8", cut(v, 8), from(4), {}, TVR_FLAG_SHORT},
          {"identifier", Rec(v).put(0, "DBVX").put(6, "0X"), from(4), {"DBVR001", "DBVR030"}},
          // ABGABEGRUND; after its own error straight to the birthplace rule.
          {"reason not numeric", reason("0X"), from(4), {"DBVR010"}},
          {"reason 06", reason("06"), from(7), {"DBVR012"}},
          {"reason not numeric, no birthplace", reason("0X"), place_blank(10), {"DBVR010", "DBVR022"}},
          {"reason 06 born 1900", reason("06"), born(19000101), {"DBVR012"}},
          // By SenderKind.
          {"05 from SenderKind 7", reason("05"), from(7), {"DBVR015"}},
          {"10 from SenderKind 7", reason("10").put(8, kVsnr), from(7), {}},
          {"05 from SenderKind 8", reason("05"), from(8), {"DBVR014"}},
          {"04 from SenderKind 13", reason("04"), from(13), {"DBVR016"}},
          {"05 from SenderKind 4", reason("05"), from(4), {}},
          // Born 90 years back and more; reason 80 may.
          {"born 19290614", v, born(19290614), {"DBVR024"}},
          {"born 19290615", v, born(19290615), {}},
          {"no DBGB birth date", v, born(0), {}},
          {"invalid DBGB birth date", v, born(-1), {}},
          {"05 from SenderKind 7, born 1900", reason("05"), born(19000101, 65, 7), {"DBVR015", "DBVR024"}},
          {"80 from SenderKind 8, born 95 years back", reason("80"), born(19240615, 65, 8), {}},
          // Area 88: 14 years and older.
          {"area 88 born 20050616", v, born(20050616, 88), {"DBVR025"}},
          {"area 88 born 20050615", v, born(20050615, 88), {}},
          {"area 88 reason 99", reason("99"), born(20100101, 88), {"DBVR025"}},
          {"area 88 reason 04", reason("04"), born(20100101, 88), {}},
          // An interim VSNR only with the reasons of an assignment.
          {"interim with 01", v, interim, {}},
          {"interim with 80", reason("80"), interim, {"DBVR020"}},
          // DBGB without its place of birth.
          {"no birthplace", v, place_blank(10), {"DBVR022"}},
          {"no birthplace, GD 99", v, place_blank(99), {"DBVR022", "DBGB128"}},
          {"no birthplace, GD 99, DASBV", v, place_blank(99, 55), {"DBVR022"}},
          {"no birthplace, reason 04", reason("04"), place_blank(99), {}},
          {"no birthplace, reason 83", reason("83"), place_blank(99), {}},
          // BEREICHS-NR-VA.
          {"area not numeric", Rec(v).put(6, "0X"), from(4), {"DBVR030"}},
          {"area 01", Rec(v).put(6, "01"), from(4), {"DBVR032"}},
          {"area 22", Rec(v).put(6, "22"), from(4), {"DBVR032"}},
          {"area 89", Rec(v).put(6, "89"), from(4), {}},
          {"area 40 from SenderKind 4", Rec(v).put(6, "40"), from(4), {"DBVR034"}},
          {"area 40 from SenderKind 14", Rec(v).put(6, "40").put(4, "04"), from(14), {}},
          {"area 40 from SenderKind 45", Rec(v).put(6, "40"), from(45), {}},
          // VSNR-VERGABE by the reason.
          {"01 with a number", Rec(v).put(8, kVsnr), from(4), {"DBVR080"}},
          {"02 with a number", reason("02").put(8, kVsnr), from(4), {}},
          {"02 without a number", reason("02"), from(4), {"DBVR082"}},
          {"03 area 67", reason("03").put(8, "67150785M012"), from(4), {"DBVR084"}},
          {"10 month 13", reason("10").put(8, "65151385M012"), from(4), {"DBVR086"}},
          {"11 check digit", reason("11").put(8, "65150785M013"), from(4), {"DBVR088"}},
          {"05 without a number", reason("05"), from(4), {}},
          {"05 check digit", reason("05").put(8, "65150785M013"), from(4), {"DBVR083"}},
      });
}

}  // namespace
}  // namespace tvr::testkit

// The DSME report through its export, on the whole records of dsme_records.h:
// the valid record of each version, the fixed part field by field, the GD and
// block rules and the lengths of the counted and formed blocks. The length,
// version, missing-block, DBFE and tail rules are in dsme_rules_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>

#include "insured/dua/dsme_records.h"
#include "tvrdtval.h"

namespace tvr::testkit {
namespace {

Options opts(int sender_kind = 3, const char* timestamp = kDsmeDate, int flags = 0) {
  Options o;
  o.sender_kind = sender_kind;
  o.timestamp = timestamp;
  o.flags = flags;
  return o;
}

CheckResult check(const Rec& rec, const Options& o = opts()) { return run_check(tvr_dtval_dua_dsme, rec, o); }

// The v04 record with one change to its fixed part.
Rec v04_with(int offset, const char* text) {
  Rec fixed = dsme_fixed_v04();
  fixed.put(offset, text);
  return fixed.append(dbme_for(fixed)).append(dbna()).append(dbgb()).append(dban());
}

constexpr int kV04Length = 559 + 147 + 125 + 117 + 133;

TEST(DuaDsme, ValidRecordOfEachVersion) {
  const struct {
    Rec rec;
    const char* timestamp;
    int length;
  } cases[] = {
      {dsme_v04(), "20190615120000", kV04Length},
      {dsme_fixed_v04().put(39, "03").put(41, "20170601080000000000").put(210, "01").fill(259, 15, ' ')
           .append(dbme_v04().put(6, "20170601").fill(47, 1, ' ')).append(dbna()).append(dbgb()).append(dban()),
       "20170615120000", kV04Length},
      {dsme_v02(), "20150615120000", 190 + 46 + 125 + 117 + 133},
      // Before 20111201 bytes 188-189 are reserve.
      {dsme_fixed_v02().put(39, "01").put(41, "20100601080000000000").put(188, " ")
           .append(dbme_v02().put(6, "20100601").put(35, "78113    "))
           .append(dbna()).append(dbgb()).append(dban()),
       "20100615120000", 190 + 46 + 125 + 117 + 133},
  };
  for (const auto& c : cases) {
    const CheckResult r = check(c.rec, opts(3, c.timestamp));
    EXPECT_EQ(r.codes, Codes()) << c.timestamp;
    EXPECT_EQ(r.count, 0);
    EXPECT_TRUE(r.buffer_untouched);
    EXPECT_EQ(r.length, c.length);
  }
}

TEST(DuaDsme, ShortVersion01ReadsItsTailAsBlanks) {
  const Rec v01 = dsme_fixed_v02().put(39, "01").put(41, "20100601080000000000").resize(186);
  const CheckResult r = check(v01, opts(3, "20100615120000", TVR_FLAG_SHORT));
  EXPECT_EQ(r.codes, Codes({"DSME930"}));  // VERNRKP, MMKV and byte 189 read as blanks
  EXPECT_EQ(r.length, 190);
}

TEST(DuaDsme, HeadAndFixedPartRules) {
  const struct {
    Rec rec;
    int sender_kind;
    Codes codes;
  } cases[] = {
      {v04_with(0, "DSMX"), 3, {"DSMEv01"}},
      {dsme_v04(), 2, {"DSME004", "DSME080", "DSME234"}},
      {v04_with(4, "XXXXX"), 3, {"DSMEv05"}},
      {v04_with(4, "KVNR "), 3, {"DSME010", "DSME236"}},
      {v04_with(9, "1234567X"), 3, {"DSME020", "DSMEv65"}},
      {v04_with(17, "X"), 3, {"DSME020", "DSMEv65"}},
      {v04_with(24, "4711000X"), 3, {"DSME030", "DSME176"}},
      {v04_with(41, "2019060108000000000X"), 3, {"DSME050"}},
      {v04_with(41, "20190631080000000000"), 3, {"DSME052"}},
      {v04_with(41, "20190616080000000000"), 3, {"DSME054"}},
      {v04_with(41, "20190601250000000000"), 3, {"DSME056"}},
      {v04_with(61, "X"), 3, {"DSME060"}},
      {v04_with(61, "5"), 3, {"DSME062", "DSMEv35", "DSMEv50"}},
      {v04_with(62, "X"), 3, {"DSME070"}},
      {v04_with(62, "1"), 3, {"DSME072"}},
      {v04_with(63, "65150785M012"), 3, {"DSME248"}},  // a VSNR: GB must be N
      {v04_with(63, "12140421E115"), 3, {"DSME089", "DSME248"}},
      {v04_with(63, "4X150785M012"), 3, {"DSME082", "DSME090", "DSME248"}},
      {v04_with(63, "40150785M012"), 3, {"DSME085", "DSME248"}},
      {v04_with(63, "65150785M013"), 3, {"DSME088", "DSME248"}},
      {v04_with(75, "0X"), 3, {"DSME120"}},
      {v04_with(75, "BA"), 3, {"DSME122"}},
      {v04_with(77, "1234567X"), 3, {"DSME142"}},
      {v04_with(77, "        "), 3, {"DSME140"}},
      {v04_with(77, "15000002"), 3, {"DSME141"}},
      {v04_with(77, "98000006"), 3, {"DSME144", "DSME328"}},
      {v04_with(85, "X"), 3, {"DSME140"}},
      {v04_with(112, "4711000X"), 3, {"DSME170"}},
      {v04_with(112, "        "), 3, {"DSME170"}},  // no health insurer: only for the miners' area 88
      {v04_with(112, "29999991"), 3, {"DSME176"}},
      {v04_with(147, "1234567X"), 3, {"DSME190"}},
      {v04_with(147, "33333330"), 3, {"DSME195"}},
      {v04_with(162, "10X"), 3, {"DSME200", "DSME202", "DSME244"}},
      {v04_with(162, "999"), 3, {"DSME204", "DSME202"}},
      // DBME reads the unreadable GD as 0: no registration, so KENNZGLE and KENNZSAN are refused.
      {v04_with(165, "1X"), 3, {"DSME230", "DSME234", "DSME246", "DBME021", "DBME194"}},
      {v04_with(165, "37"), 3, {"DSME080", "DSME232", "DSME234", "DSME246"}},
      {v04_with(167, "   "), 3, {"DSME250"}},
      {v04_with(167, "9X9"), 3, {"DSME252"}},
      {v04_with(167, "001"), 3, {"DSME252"}},
  };
  for (const auto& c : cases) {
    const CheckResult r = check(c.rec, opts(c.sender_kind));
    EXPECT_EQ(r.codes, c.codes) << c.rec.str().substr(0, 190);
  }
}

TEST(DuaDsme, FlagsMarksAndLongFormRules) {
  const struct {
    Rec rec;
    Codes codes;
  } cases[] = {
      {v04_with(170, "X"), {"DSME260", "DSME248", "DSME931"}},
      {v04_with(174, "J"), {"DSME302", "DSME934"}},
      {v04_with(175, "J"), {"DSME248", "DSME935"}},
      {v04_with(180, "9"), {"DSME360"}},
      {v04_with(180, "1"), {"DSME362"}},
      {v04_with(181, "3"), {"DSME380"}},
      {v04_with(181, "2"), {"DSME384"}},
      {v04_with(182, "D"), {"DSME385"}},
      {v04_with(182, "X"), {"DSME383"}},
      {v04_with(183, "X"), {"DSME387"}},
      {v04_with(183, "J"), {"DSME388", "DSME248", "DSME940"}},
      {v04_with(184, "3"), {"DSME400"}},
      {v04_with(185, "J"), {"DSME542"}},
      {v04_with(185, "X"), {"DSME500"}},
      {v04_with(186, "1X"), {"DSME550", "DSME555"}},
      {v04_with(188, "X"), {"DSME560"}},
      {v04_with(188, "J"), {"DSME248", "DSME941"}},
      {v04_with(189, "X"), {"DSME610"}},
      {v04_with(190, "2019060X"), {"DSME620"}},
      {v04_with(190, "20190531"), {"DSME622"}},
      {v04_with(198, "25"), {"DSME624"}},
      {v04_with(210, "01"), {"DSME630"}},
      {v04_with(212, "       "), {"DSME635"}},
      {v04_with(219, "        "), {"DSME640"}},
      {v04_with(227, "DSID*"), {"DSME645"}},
      {v04_with(259, "12345678"), {"DSME647", "DSMEv65"}},
      {v04_with(259, "        "), {"DSME646"}},
      {v04_with(274, "X"), {"DSME650"}},
      {v04_with(359, "X"), {"DSME655"}},
      {v04_with(359, "J"), {"DSME657", "DSME942"}},
      {v04_with(360, "X"), {"DSME660"}},
      {v04_with(459, "X"), {"DSME670"}},
  };
  for (const auto& c : cases) {
    const CheckResult r = check(c.rec);
    EXPECT_EQ(r.codes, c.codes) << c.rec.str().substr(170, 30);
  }
}

TEST(DuaDsme, CodesWithSuffixReachTheCallerBehindABlank) {
  const CheckResult r = check(v04_with(181, "3"));
  ASSERT_EQ(r.texts.size(), 1u);
  EXPECT_EQ(r.texts[0].substr(0, 24), "DSME380 MM-UEBERMITTLUNG");
}

TEST(DuaDsme, BlankVsnrWithGd40) {
  // GD 40 without VSNR: PERSGR 110 or 210 from an employer or a health insurer.
  Rec rec = v04_with(165, "40");
  rec.put(162, "110");
  Codes codes = check(rec, opts(4)).codes;
  EXPECT_EQ(std::count(codes.begin(), codes.end(), "DSME080"), 0);
  EXPECT_EQ(std::count(codes.begin(), codes.end(), "DSME234"), 0);
  // PERSGR 101 from SenderKind 7 fails both conditions: twice, and twice again.
  rec.put(162, "101").put(24, "66667777");
  codes = check(rec, opts(7)).codes;
  ASSERT_GE(codes.size(), 2u);
  EXPECT_EQ(Codes(codes.begin(), codes.begin() + 2), Codes({"DSME080", "DSME080"}));
  EXPECT_EQ(std::count(codes.begin(), codes.end(), "DSME234"), 2);
}

TEST(DuaDsme, MmUebermittlung4FromSenderKind19) {
  Rec rec = dsme_v04();
  rec.put(181, "4");
  auto has_382 = [&](const char* ts) {
    const Codes codes = check(rec, opts(19, ts)).codes;
    return std::find(codes.begin(), codes.end(), "DSME382") != codes.end();
  };
  EXPECT_TRUE(has_382("20190615120000") == false);  // from 20131201 it passes
  Rec v02 = dsme_v02();
  v02.put(181, "4");
  const auto codes_at = [&](const char* ts) { return check(v02, opts(19, ts)).codes; };
  const Codes before = codes_at("20131130120000");
  const Codes after = codes_at("20131201120000");
  EXPECT_NE(std::find(before.begin(), before.end(), "DSME382"), before.end());
  EXPECT_EQ(std::find(after.begin(), after.end(), "DSME382"), after.end());
}

TEST(DuaDsme, GdAndAnnouncedBlocks) {
  // GD 10 with a VSNR: no DBGB, unless the establishment is the miners' insurer.
  Rec with_vsnr = dsme_fixed_v04().put(63, "65150785M012").put(172, "N");
  with_vsnr.append(dbme_v04()).append(dbna()).append(dban());
  EXPECT_EQ(check(with_vsnr).codes, Codes());
  // Version 03/04: UV only with GD 92; recorded even after the GD rule's DSME248.
  Rec v03 = dsme_fixed_v04().put(39, "03").put(41, "20170601080000000000").put(210, "01").fill(259, 15, ' ').put(63, "65150785M012").put(175, "J");
  v03.append(dbme_v04().put(6, "20170601").fill(47, 1, ' ')).append(dbna()).append(dbgb()).append(dban());
  EXPECT_EQ(check(v03, opts(3, "20170615120000")).codes, Codes({"DSME248", "DSME248", "DSME935"}));
  // GD 10 without VSNR needs DBGB: without it DSME248, and DBAN then stands where DBGB should.
  Rec no_gb = dsme_fixed_v04().put(172, "N");
  no_gb.append(dbme_v04()).append(dbna()).append(dbgb()).append(dban());
  EXPECT_EQ(check(no_gb).codes, Codes({"DSME248", "DSME933"}));
}

TEST(DuaDsme, SideValueBeforeJune2011) {
  // A version-01 report of GD 30 without DBME: the GD rule records DSME248 once.
  Rec v01 = dsme_fixed_v02().put(39, "01").put(41, "20110501080000000000").put(165, "30").put(63, "65150785M012")
                .put(170, "NJNJNNNNNN");
  v01.append(dbna()).append(dban());
  const Codes codes = check(v01, opts(3, "20110531120000")).codes;
  EXPECT_EQ(std::count(codes.begin(), codes.end(), "DSME248"), 1);
}

TEST(DuaDsme, CountedAndFormedBlocksSetTheLength) {
  // A version-02 DBUV with three entries adds 20 + 3 x 71.
  Rec v02 = dsme_fixed_v02().put(175, "J");
  // Accident data of a period from 2009 on only in a cancellation.
  v02.append(dbme_v02().put(4, "J")).append(dbna()).append(dbgb()).append(dban()).append(dbuv(3, 2));
  CheckResult r = check(v02, opts(3, "20150615120000"));
  EXPECT_EQ(r.length, 190 + 46 + 125 + 117 + 133 + 233);
  EXPECT_EQ(r.codes, Codes());
  // DBKV: the short form before 20150101 adds 82, from then 150.
  const auto with_dbkv = [](const char* ts, int date, const char* created) {
    Rec rec = dsme_fixed_v02().put(41, created).put(188, "J");
    rec.append(dbme_v02()).append(dbna()).append(dbgb()).append(dban());
    rec.append(dbkv_for("02", date));
    return check(rec, opts(3, ts));
  };
  const int base = 190 + 46 + 125 + 117 + 133;
  EXPECT_EQ(with_dbkv("20141115120000", 20141115, "20141101080000000000").length, base + 82);
  EXPECT_EQ(with_dbkv("20150115120000", 20150115, "20150101080000000000").length, base + 150);
}

TEST(DuaDsme, CancelledDbmeSkipsTheDeferredRules) {
  // A blank PRODUKT-IDENTIFIER is refused after DBME only for a report that is no cancellation.
  Rec rec = dsme_fixed_v04().put(212, "       ");
  rec.append(dbme_v04().put(4, "J")).append(dbna()).append(dbgb()).append(dban());
  EXPECT_EQ(check(rec).codes, Codes());
}

TEST(DuaDsme, NinthErrorEndsTheCheck) {
  Rec rec = dsme_fixed_v04()
                .put(61, "X").put(62, "X").put(75, "0X").put(77, "1234567X").put(147, "1234567X")
                .put(167, "001").put(180, "9").put(182, "X").put(183, "X").put(184, "3");
  rec.append(dbme_v04()).append(dbna()).append(dbgb()).append(dban());
  const CheckResult r = check(rec);
  EXPECT_EQ(r.count, 9);
  // KENNZ-STATUS "3" would be the tenth.
  EXPECT_EQ(r.codes, Codes({"DSME060", "DSME070", "DSME120", "DSME142", "DSME190", "DSME252", "DSME360",
                            "DSME383", "DSME387"}));
}

// The benchmark's faulty record: nine errors, one per rule it breaks, spread
// over the fixed part and the person blocks.
TEST(DuaDsme, BenchmarkFaultyRecordCarriesNineErrors) {
  const Rec rec = dsme_v04_nine_errors();
  const CheckResult r = check(rec);
  EXPECT_EQ(r.count, 9);
  EXPECT_EQ(r.codes, Codes({"DSME120", "DSME142", "DSME252", "DSME360", "DBNA010", "DBNA028", "DBGB104",
                            "DBGB120", "DBAN020"}));
}

}  // namespace
}  // namespace tvr::testkit

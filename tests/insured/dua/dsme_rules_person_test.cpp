// The DSME rules of the insured person and the establishments: VSNR, the
// insurance carrier, the reporting establishment, the health insurer, the
// member number of the pension scheme, the file references and the person
// group.
//
// Each case is checked on the processing dates around each switch and for the
// SenderKinds the rule names; the records are those of dsme_rule_cases.h.
#include <gtest/gtest.h>

#include <string>

#include "insured/dua/dsme_rule_cases.h"
#include "tvrdtval.h"

namespace tvr::testkit::dsme_rules {
namespace {

// ---- VSNR ------------------------------------------------------------------------------

TEST(DsmeRules, BlankVsnr) {
  // gd_20 is built once for the two GD 20 cases. Rec(gd_20) builds a new Rec from the const gd_20
  // so that put can be chained on it: the SenderKind 37 case changes fields 24 and 183, and the
  // SenderKind 15 case keeps gd_20 as it is.
  const Rec gd_20 = employer().put(165, "20").put(24, "66667777").put(170, "NJJJNNNNNN").put(183, "J");
  // Each case holds a name, the record, the SenderKind, the processing date and the codes
  // expected. For example, GD 10 without VSNR passes from SenderKind 4 and 5, but the same
  // employer() record draws DSME154 from SenderKind 16.
  expect_codes({
      // GD 00 and 01 pass the first test only.
      {"GD 01 from an employer", employer().put(165, "01"), 3, "20190615", {"DSME232", "DSME234", "DSME246"}},
      {"GD 01 from SenderKind 7",
       employer().put(165, "01").put(24, "66667777"),
       7,
       "20190615",
       {"DSME080", "DSME232", "DSME234", "DSME246"}},
      {"GD 10 from SenderKind 4", employer(), 4, "20190615", {}},
      {"GD 10 from SenderKind 5", employer(), 5, "20190615", {}},
      {"GD 10 from SenderKind 16", employer(), 16, "20190615", {"DSME154"}},
      {"GD 10 from SenderKind 7", employer().put(24, "66667777"), 7, "20190615", {"DSME080", "DSME234"}},
      {"GD 13 from an employer", employer().put(165, "13"), 3, "20190615", {}},
      {"GD 20 from SenderKind 15", gd_20, 15, "20190615", {}},
      {"GD 20 from SenderKind 37",
       Rec(gd_20).put(24, "47110002").put(183, "N"),
       37,
       "20190615",
       {"DSME080", "DSME234"}},
      {"GD 30", employer().put(165, "30").put(172, "N"), 4, "20190615", {"DSME080", "DSME234", "DSME246"}},
      {"GD 99", employer().put(165, "99").put(170, "NJJJNNNNJN"), 4, "20190615", {"DSME080", "DSME234"}},
  });
  // GD 58 (health insurer's change of insurer) without VSNR: only before 2017.
  const auto gd_58 = [](const std::string& date) {
    // The processing date is also passed to employer(), so the record is built for the day it is
    // checked on. Field 170 and field 183 are set to fit GD 58.
    return employer(date).put(165, "58").put(170, "NJNNNNNNNN").put(188, "J");
  };
  // On the last day before the switch, GD 58 without a VSNR passes with no codes.
  EXPECT_EQ(codes_of(gd_58("20161231"), 3, "20161231"), Codes());
  // From the first day of the switch, the same record draws DSME080, DSME234 and DSME246, the same
  // three codes as GD 30 without a VSNR.
  EXPECT_EQ(codes_of(gd_58("20170101"), 3, "20170101"), Codes({"DSME080", "DSME234", "DSME246"}));
}

// Each case puts a VSNR into field 63 of a with_vsnr() record and expects the code of its one
// defect. The SenderKind 8 and 12 cases also set the sender fields, so the expected codes come
// only from the number or from that sender's baseline.
TEST(DsmeRules, OrdinaryVsnr) {
  // vsnr(number) is with_vsnr() with field 63 replaced. The lambda captures nothing, so each call
  // starts from a new record.
  const auto vsnr = [](const char* number) { return with_vsnr().put(63, number); };
  // The same number 65150785M013 draws DSME088 from SenderKind 4 but passes from SenderKind 12.
  // This shows that the check-digit test depends on the SenderKind and not only on the digits.
  expect_codes({
      {"check digit", vsnr("65150785M013"), 4, "20190615", {"DSME088"}},
      {"check digit from SenderKind 12",
       vsnr("65150785M013")
           .put(9, kBbnr996)
           .put(24, "66667777")
           .put(77, kBbnr996)
           .put(112, kBbnr996)
           .put(165, "30")
           .put(162, "207"),
       12,
       "20190615",
       {}},
      {"day 96", vsnr("65960785M012"), 4, "20190615", {"DSME086"}},
      {"area 67", vsnr("67150785M012"), 4, "20190615", {"DSME084"}},
      {"small letter", vsnr("65150785m012"), 4, "20190615", {"DSME082"}},
      {"area 40 from SenderKind 4", vsnr("40150785M012"), 4, "20190615", {"DSME085"}},
      // SenderKind 8 and 9 send interim numbers; area 40 is tested first.
      {"area 65 from SenderKind 8",
       vsnr(kVsnr)
           .put(9, "76641777")
           .put(24, "66667777")
           .put(165, "99")
           .put(162, "000")
           .put(170, "NJJJNNNNJN"),
       8,
       "20190615",
       {"DSME092"}},
      {"area 40 from SenderKind 8",
       vsnr("40150785M012")
           .put(9, "76641777")
           .put(24, "66667777")
           .put(165, "99")
           .put(162, "000")
           .put(170, "NJJJNNNNJN"),
       8,
       "20190615",
       {"DSME085"}},
  });
  // Area 40 is the pension scheme for artists: from SenderKind 14 and 45 it is an ordinary number.
  EXPECT_EQ(only(codes_of(vsnr("40150785M012").put(24, "90209055"), 14), {"DSME084", "DSME085", "DSME088"}),
            Codes());
  // From SenderKind 45, the area-40 number draws only DSME159, the code that SenderKind 45 also
  // draws for an establishment other than its own. It draws no DSME084 or DSME085.
  EXPECT_EQ(codes_of(vsnr("40150785M012"), 45), Codes({"DSME159"}));
  // Changing only the final digit from 2 to 3 adds DSME088, so the check digit of an area-40
  // number is still tested from SenderKind 45.
  EXPECT_EQ(codes_of(vsnr("40150785M013"), 45), Codes({"DSME088", "DSME159"}));
  // From SenderKind 9 with the agency sender in field 9, the ordinary kVsnr draws DSME092, as it
  // does from SenderKind 8. The result is narrowed by only() to that one code.
  EXPECT_EQ(only(codes_of(vsnr(kVsnr).put(9, "76641777"), 9), {"DSME092"}), Codes({"DSME092"}));
}

// Interim numbers (area 00, 77 and the sender-specific areas) are tested for check digit, day and
// letter like ordinary ones. The area must also suit the SenderKind.
TEST(DsmeRules, InterimVsnr) {
  // itvsnr has the same body as vsnr. It is kept apart only so the interim cases read by name.
  const auto itvsnr = [](const char* number) { return with_vsnr().put(63, number); };
  // From SenderKind 4, areas 00 and 77 pass. Yet the wrong check digit 77150785M017 draws DSME088
  // from SenderKind 4 and DSME090 from an employer (SenderKind 3). The "area 4X" case expects
  // DSME082 twice.
  expect_codes({
      {"area 77 from a health insurer", itvsnr("77150785M016"), 4, "20190615", {}},
      {"area 00", itvsnr("00150785M014"), 4, "20190615", {}},
      {"check digit", itvsnr("77150785M017"), 4, "20190615", {"DSME088"}},
      {"day 96", itvsnr("77960785M016"), 4, "20190615", {"DSME086"}},
      {"small letter", itvsnr("77150785m016"), 4, "20190615", {"DSME082"}},
      // A non-numeric area is read as an interim number of area 00.
      {"area 4X", itvsnr("4X150785M012"), 4, "20190615", {"DSME082", "DSME082"}},
      {"employer", itvsnr("77150785M017"), 3, "20190615", {"DSME090"}},
  });
  // sender_kind_area builds a whole Case with a fixed name, date and GD 99 fields, so only the
  // SenderKind, the number and the expected codes vary. It captures itvsnr by reference, and the
  // codes are moved into the Case.
  const auto sender_kind_area = [&](int kind, const char* number, Codes codes) {
    return Case{"by SenderKind", itvsnr(number).put(24, "66667777").put(165, "99").put(170, "NJNJNNNNJN"),
                kind, "20190615", std::move(codes)};
  };
  // This call also passes a list of the VSNR codes from DSME082 to DSME112. Traced from the table:
  // area 41 passes from SenderKind 14 and 45, draws DSME101 from 4, and draws DSME101 and DSME104
  // from 7. Area 88 passes from 8 and 9 but draws DSME104 from 7.
  expect_codes(
      {
          {"SenderKind 15",
           itvsnr("77150785M016").put(24, "66667777").put(165, "20"),
           15,
           "20190615",
           {"DSME090"}},
          {"SenderKind 16", itvsnr("77150785M016"), 16, "20190615", {"DSME090"}},
          sender_kind_area(14, "41150785M013", {}),
          sender_kind_area(14, "77150785M016", {"DSME099"}),
          sender_kind_area(45, "41150785M013", {}),
          sender_kind_area(45, "00150785M014", {"DSME099"}),
          sender_kind_area(4, "41150785M013", {"DSME101"}),
          sender_kind_area(7, "41150785M013", {"DSME101", "DSME104"}),
          sender_kind_area(13, "77150785M016", {}),
          sender_kind_area(13, "83150785M014", {"DSME102"}),
          sender_kind_area(7, "83150785M014", {}),
          sender_kind_area(7, "87150785M018", {}),
          sender_kind_area(7, "88150785M019", {"DSME104"}),
          sender_kind_area(8, "88150785M019", {}),
          sender_kind_area(9, "88150785M019", {}),
          sender_kind_area(8, "77150785M016", {"DSME106"}),
          sender_kind_area(10, "91150785M014", {}),
          sender_kind_area(10, "92150785M015", {"DSME108"}),
          sender_kind_area(11, "92150785M015", {}),
          sender_kind_area(11, "91150785M014", {"DSME110"}),
          sender_kind_area(12, "94150785M017", {}),
          sender_kind_area(12, "91150785M014", {"DSME112"}),
          sender_kind_area(12, "94150785M018", {}),  // SenderKind 12 passes a wrong check digit
      },
      {"DSME082", "DSME086", "DSME088", "DSME090", "DSME099", "DSME100", "DSME101", "DSME102", "DSME104",
       "DSME106", "DSME108", "DSME110", "DSME112"});
  // Three senders send interim numbers of area 00 only.
  for (const char* sender : {"98000001", "98000006", "99086875"}) {
    // SCOPED_TRACE adds the sender number to any failure inside this loop, so a failure can be
    // matched to one of the three senders.
    SCOPED_TRACE(sender);
    // With one of these senders in field 9, the area-77 number that passes from SenderKind 4 in
    // the first table draws DSME100 instead.
    EXPECT_EQ(codes_of(itvsnr("77150785M016").put(9, sender), 4), Codes({"DSME100"}));
    // From the same senders, an area-00 interim number passes with no codes.
    EXPECT_EQ(codes_of(itvsnr("00150785M014").put(9, sender), 4), Codes());
  }
}

// ---- carrier, establishments, member number ------------------------------------------------

TEST(DsmeRules, InsuranceCarrier) {
  // vstr puts a two-character carrier into field 75 of a with_vsnr() record. to_pension also sets
  // field 24 to 66667777, and the SenderKind 6 and 7 cases use it.
  const auto vstr = [](const char* value) { return with_vsnr().put(75, value); };
  const auto to_pension = [&](const char* value) { return vstr(value).put(24, "66667777"); };
  // Which carriers are allowed depends on the sender. BA from SenderKind 7 draws DSME124, but 0C
  // passes. From SenderKind 19, 0A and blank draw DSME132, while BG draws DBME132.
  expect_codes({
      {"blank from an employer", vstr("  "), 3, "20190615", {}},
      {"0G from an employer", vstr("0G"), 3, "20190615", {"DSME143", "DBME132"}},
      {"AB from an employer", vstr("AB"), 3, "20190615", {"DSME122", "DBME132"}},
      {"IL from an employer", vstr("IL"), 3, "20190615", {"DSME122"}},
      {"BC from SenderKind 5", vstr("BC"), 5, "20190615", {"DSME122"}},
      {"blank from SenderKind 5", vstr("  "), 5, "20190615", {}},
      {"blank from SenderKind 7", to_pension("  "), 7, "20190615", {"DSME124"}},
      {"BA from SenderKind 7", to_pension("BA"), 7, "20190615", {"DSME124"}},
      {"0C from SenderKind 7", to_pension("0C"), 7, "20190615", {}},
      {"PA from SenderKind 6", to_pension("PA"), 6, "20190615", {"DSME124"}},
      {"BA from SenderKind 13", vstr("BA"), 13, "20190615", {"DSME022", "DSME154", "DSME172"}},
      {"0A from SenderKind 19", vstr("0A"), 19, "20190615", {"DSME132"}},
      {"blank from SenderKind 19", vstr("  "), 19, "20190615", {"DSME132"}},
      {"BG from SenderKind 19", vstr("BG"), 19, "20190615", {"DBME132"}},
  });
  // All but the last case come from SenderKind 4, so they test the value itself: IL and PG are
  // accepted, and AA, IA, 0D and " A" draw DSME120. 0X from SenderKind 7 draws DSME120 alone,
  // without the DSME124 that BA draws there.
  expect_codes({
      {"IL", vstr("IL"), 4, "20190615", {}},
      {"PG", vstr("PG"), 4, "20190615", {}},
      {"AA", vstr("AA"), 4, "20190615", {"DSME120"}},
      {"IA", vstr("IA"), 4, "20190615", {"DSME120"}},
      {"0D", vstr("0D"), 4, "20190615", {"DSME120"}},
      {"blank and A", vstr(" A"), 4, "20190615", {"DSME120"}},
      // A refused value is not tested against the SenderKind.
      {"0X from SenderKind 7", to_pension("0X"), 7, "20190615", {"DSME120"}},
  });
}

// Field 77 holds the reporting establishment. Its number is tested for placeholders, for prefix
// 101, against the carrier in field 75 and against the sender's own establishment.
TEST(DsmeRules, ReportingEstablishment) {
  // PERSGR 205 may come without BBNRVU, except in DASBV mode.
  EXPECT_EQ(codes_of(with_vsnr().put(162, "205").put(77, "        "), 4), Codes());
  // The same blank establishment with PERSGR 205 draws DSME140 from a dasbv() record sent as
  // SenderKind 55.
  EXPECT_EQ(codes_of(dasbv().put(162, "205").put(77, "        "), 55), Codes({"DSME140"}));
  // An establishment number with the kBbnr101 prefix draws DSME142.
  EXPECT_EQ(codes_of(with_vsnr().put(77, kBbnr101), 4), Codes({"DSME142"}));
  // Each of these five numbers in field 77 draws DSME141 alone.
  for (const char* placeholder : {"66662226", "77773336", "80000008", "80000031", "99999993"}) {
    // The trace names the placeholder, so a failure shows which of the five numbers it came from.
    SCOPED_TRACE(placeholder);
    EXPECT_EQ(codes_of(with_vsnr().put(77, placeholder), 4), Codes({"DSME141"}));
  }
  // VSTR 0C and 0G (the miners' insurance) need the miners' establishment.
  expect_codes({
      {"0C from an employer", employer().put(75, "0C"), 3, "20190615", {"DSME143"}},
      {"0G from an employer", employer().put(75, "0G"), 3, "20190615", {"DSME143", "DBME132"}},
      {"0C from SenderKind 5", employer().put(75, "0C"), 5, "20190615", {"DSME143"}},
      {"0C from DASBV", dasbv().put(75, "0C"), 55, "20190615", {"DSME143"}},
      {"0C from SenderKind 4", employer().put(75, "0C"), 4, "20190615", {}},
      {"0C with 980", employer().put(75, "0C").put(77, kBbnr980), 3, "20190615", {"DSME328"}},
      {"0G with 098", employer().put(75, "0G").put(77, kBbnr098), 3, "20190615", {"DBME132", "DSME328"}},
      {"0B with 098", employer().put(75, "0B").put(77, kBbnr098), 3, "20190615", {"DSME144", "DBME031", "DBME132", "DSME328"}},
      {"0A with 980", employer().put(75, "0A").put(77, kBbnr980), 4, "20190615", {"DSME144", "DSME328"}},
      {"a placeholder is not tested further",
       employer().put(75, "0C").put(77, "99999993"),
       3,
       "20190615",
       {"DSME141"}},
  });
  // Called without a processing date, the "0C with 980" record again draws only DSME328.
  EXPECT_EQ(codes_of(employer().put(75, "0C").put(77, kBbnr980), 3), Codes({"DSME328"}));
  // The establishments of the insurance bodies that report for themselves.
  const auto body = [](const char* bbnrvu) { return with_vsnr().put(77, bbnrvu).put(24, "66667777"); };
  // Each SenderKind is paired with its own establishment and with 12345671. For the other number,
  // DSME146, DSME148, DSME150, DSME154, DSME155 or DSME159 appears. The own establishment can draw
  // its own code instead: DSME228 for SenderKind 12, and DSME212 for 13 and 16.
  expect_codes({
      {"SenderKind 10", body("32349289"), 10, "20190615", {"DSME022"}},
      {"SenderKind 10, other", body("12345671"), 10, "20190615", {"DSME022", "DSME146"}},
      {"SenderKind 11", body("38065304"), 11, "20190615", {"DSME022"}},
      {"SenderKind 11, other", body("12345671"), 11, "20190615", {"DSME022", "DSME148"}},
      {"SenderKind 12", body(kBbnr996), 12, "20190615", {"DSME022", "DSME172", "DSME228", "DSME240"}},
      {"SenderKind 12, other",
       body("12345671"),
       12,
       "20190615",
       {"DSME022", "DSME150", "DSME172", "DSME240"}},
      {"SenderKind 13", body("01085914"), 13, "20190615", {"DSME022", "DSME172", "DSME212"}},
      {"SenderKind 13, other", body("12345671"), 13, "20190615", {"DSME022", "DSME154", "DSME172"}},
      {"SenderKind 16", body("28180427"), 16, "20190615", {"DSME212"}},
      {"SenderKind 16, other", body("12345671"), 16, "20190615", {"DSME154"}},
      {"SenderKind 14", body("02998824"), 14, "20190615", {"DSME022", "DSME032", "DSME168", "DSME236"}},
      {"SenderKind 14, other",
       body("12345671"),
       14,
       "20190615",
       {"DSME022", "DSME032", "DSME155", "DSME168", "DSME236"}},
      {"SenderKind 45", body("90209055"), 45, "20190615", {}},
      {"SenderKind 45, other", body("12345671"), 45, "20190615", {"DSME159"}},
  });
}

// The expected lists show DSME092 as the baseline code of this SenderKind 8 record. DSME160
// appears only when the reference in field 92 breaks the pattern of eight digits, a capital letter
// and three digits.
TEST(DsmeRules, FileReferenceOfTheEmploymentAgency) {
  // agency builds an employment-agency record: sender in field 9, field 24, GD 99, PERSGR 000 and
  // field 170, with the file reference in field 92.
  const auto agency = [](const char* azvu) {
    return with_vsnr()
        .put(9, "76641777")
        .put(24, "66667777")
        .put(165, "99")
        .put(162, "000")
        .put(170, "NJJJNNNNJN")
        .put(92, azvu);
  };
  // Characters after the pattern and an all-blank reference pass. A letter in the eighth place, a
  // small letter, or only two final digits add DSME160. From SenderKind 9, the seven-digit
  // reference draws only DSME092.
  expect_codes({
      {"8 digits, a capital, 3 digits", agency("12345678A123"), 8, "20190615", {"DSME092"}},
      {"followed by more", agency("12345678A123XYZ"), 8, "20190615", {"DSME092"}},
      {"blank", agency("            "), 8, "20190615", {"DSME092"}},
      {"7 digits", agency("1234567A8123"), 8, "20190615", {"DSME092", "DSME160"}},
      {"small letter", agency("12345678a123"), 8, "20190615", {"DSME092", "DSME160"}},
      {"2 digits at the end", agency("12345678A12"), 8, "20190615", {"DSME092", "DSME160"}},
      {"other senders", agency("1234567A8123"), 9, "20190615", {"DSME092"}},
  });
}

// Field 112 holds the health insurer. It is tested for its check digit, placeholders, prefix 101,
// the bytes after it, central offices, and the receiver in field 24.
TEST(DsmeRules, HealthInsurer) {
  // Changing the last digit of 47110002 to 3 draws DSME170. A placeholder from an employer draws
  // only DSME171, with no further codes. A character put at position 120, after the eight digits
  // put at 112, also draws DSME170.
  expect_codes({
      {"wrong check digit", with_vsnr().put(112, "47110003"), 4, "20190615", {"DSME170"}},
      {"prefix 101", with_vsnr().put(112, kBbnr101), 4, "20190615", {"DSME170"}},
      {"placeholder", with_vsnr().put(112, "80000031"), 4, "20190615", {"DSME171"}},
      // A refused number is not tested further.
      {"placeholder from an employer", employer().put(112, "15000002"), 3, "20190615", {"DSME171"}},
      {"bytes 120-126", with_vsnr().put(120, "X"), 4, "20190615", {"DSME170"}},
      // An employer reports to the health insurer itself, but not to its central offices.
      {"central office", employer().put(112, "35382142").put(24, "35382142"), 3, "20190615", {"DSME174"}},
      {"central office, other receiver",
       employer().put(112, "47056789"),
       3,
       "20190615",
       {"DSME174", "DSME176"}},
      {"health insurer's pension desk", with_vsnr().put(112, "29999996"), 5, "20190615", {}},
  });
  // From SenderKind 14, the default record draws DSME168 and the one with field 112 blank does
  // not. From SenderKind 12, naming kBbnr996 in field 112 avoids DSME172. SenderKind 59 draws no
  // DSME176 for 47110002.
  expect_codes({
      {"SenderKind 14 names none",
       with_vsnr().put(24, "90209055"),
       14,
       "20190615",
       {"DSME022", "DSME155", "DSME168", "DSME236"}},
      {"SenderKind 14 without",
       with_vsnr().put(24, "90209055").put(112, "        "),
       14,
       "20190615",
       {"DSME022", "DSME155", "DSME236"}},
      {"SenderKind 12: the establishment",
       with_vsnr().put(9, kBbnr996).put(24, "66667777").put(77, kBbnr996).put(112, kBbnr996),
       12,
       "20190615",
       {"DSME228", "DSME240"}},
      {"SenderKind 12: another",
       with_vsnr().put(9, kBbnr996).put(24, "66667777").put(77, kBbnr996),
       12,
       "20190615",
       {"DSME172", "DSME228", "DSME240"}},
      {"SenderKind 13: another",
       with_vsnr().put(9, "28180427").put(77, "28180427"),
       13,
       "20190615",
       {"DSME172", "DSME212"}},
      {"DASBV: central office", dasbv().put(112, "15451439"), 55, "20190615", {"DSME174", "DSME176"}},
      {"SenderKind 59 need not name the receiver",
       dasbv().put(112, "47110002"),
       59,
       "20190615",
       {"DSME080", "DSME234"}},
  });
  // Without a health insurer: only the pension bodies' person groups and the
  // miners' interim numbers (area 88).
  const auto without = [](const char* persgr) { return with_vsnr().put(112, "        ").put(162, persgr); };
  // Here field 112 is blank. PERSGR 306 and an area-88 VSNR pass. PERSGR 301, 302 and 305 draw
  // DSME218. 303 draws DSME222, and 304 draws DSME169 with DSME222. PERSGR 101 draws DSME170, and
  // with GD 20 it draws DSME233 and DSME248 instead.
  expect_codes({
      {"PERSGR 301", without("301"), 4, "20190615", {"DSME218"}},
      {"PERSGR 302", without("302"), 4, "20190615", {"DSME218"}},
      {"PERSGR 303", without("303"), 4, "20190615", {"DSME222"}},
      {"PERSGR 305", without("305"), 4, "20190615", {"DSME218"}},
      {"PERSGR 306", without("306"), 4, "20190615", {}},
      {"PERSGR 304", without("304"), 4, "20190615", {"DSME169", "DSME222"}},
      {"PERSGR 101", without("101"), 4, "20190615", {"DSME170"}},
      {"area 88", without("101").put(63, "88150785M019"), 4, "20190615", {}},
      {"GD 20", without("101").put(165, "20"), 4, "20190615", {"DSME233", "DSME248"}},
      {"SenderKind 14",
       without("101").put(24, "90209055"),
       14,
       "20190615",
       {"DSME022", "DSME155", "DSME236"}},
  });
}

// summary builds a file header whose third argument is the header's receiver. run takes the
// completed record, the SenderKind, the date and the header text, and its codes are compared.
TEST(DsmeRules, HealthInsurerAgainstTheFileHeaderInDasbvMode) {
  // The header's receiver is the acceptance office; the record's insurer may not repeat it.
  const std::string office = summary("AGBVD", "12345671", "17625773");
  // The two headers differ only in the third argument: the office number 17625773 or kScheme1.
  const std::string scheme = summary("AGBVD", "12345671", kScheme1);
  // With the office header, the dasbv() record passes. With the kScheme1 header, it draws DSME176.
  EXPECT_EQ(run(complete(dasbv()), 55, "20190615", office.c_str()).codes, Codes());
  EXPECT_EQ(run(complete(dasbv()), 55, "20190615", scheme.c_str()).codes, Codes({"DSME176"}));
  // Putting the office's own number 17625773 into field 112 draws DSME176 even from SenderKind 59.
  EXPECT_EQ(run(complete(dasbv().put(112, "17625773")), 59, "20190615", office.c_str()).codes,
            Codes({"DSME080", "DSME176", "DSME234"}));
  // Outside DASBV mode the header is not compared.
  EXPECT_EQ(run(complete(employer()), 3, "20190615", summary("AGDEU", "12345671", "47110002").c_str()).codes,
            Codes());
}

// Field 127 holds the member number. It is tested only in DASBV mode: the same "garbage" value
// from an employer draws nothing.
TEST(DsmeRules, MemberNumberOfThePensionScheme) {
  // Each defect draws one code: blank DSMEx81, a bad check digit DSMEx84, too short DSMEx82,
  // another scheme DSMEx22. A blank file reference draws DSMEx65, but with another scheme's number
  // only DSMEx22 appears.
  expect_codes({
      {"blank", dasbv().put(127, "     "), 55, "20190615", {"DSMEx81"}},
      {"check digit", dasbv().put(127, "?0017"), 55, "20190615", {"DSMEx84"}},
      {"too short", dasbv().put(127, "0018 "), 55, "20190615", {"DSMEx82"}},
      {"another scheme", dasbv().put(127, kMnrScheme2), 55, "20190615", {"DSMEx22"}},
      {"without file reference", dasbv().put(92, "   "), 55, "20190615", {"DSMEx65"}},
      {"without file reference, no match",
       dasbv().put(92, "   ").put(127, kMnrScheme2),
       55,
       "20190615",
       {"DSMEx22"}},
      {"employer: not tested", employer().put(127, "garbage"), 3, "20190615", {}},
  });
  // From the scheme (SenderKind 59) the scheme need not be the receiver.
  EXPECT_EQ(codes_of(dasbv().put(127, kMnrScheme2), 59), Codes({"DSME080", "DSME234"}));
}

// Field 147 holds another establishment number. It is tested like the health insurer: check digit,
// prefix 101, placeholder and a following byte.
TEST(DsmeRules, OtherEstablishment) {
  // 47110002 passes. Changing its final digit to 3 draws DSME190.
  EXPECT_EQ(codes_of(with_vsnr().put(147, "47110002"), 4), Codes());
  EXPECT_EQ(codes_of(with_vsnr().put(147, "47110003"), 4), Codes({"DSME190"}));
  EXPECT_EQ(codes_of(with_vsnr().put(147, kBbnr101), 4), Codes({"DSME190"}));
  // The placeholder 80000008 draws DSME195 rather than DSME190.
  EXPECT_EQ(codes_of(with_vsnr().put(147, "80000008"), 4), Codes({"DSME195"}));
  // A valid number with any character put at field 155 draws DSME190.
  EXPECT_EQ(codes_of(with_vsnr().put(147, "47110002").put(155, "X"), 4), Codes({"DSME190"}));
}

// ---- PERSGR ---------------------------------------------------------------------------------

TEST(DsmeRules, PersonGroup) {
  // persgr sets field 162 on a with_vsnr() record. Its date must be repeated as the case's
  // processing date.
  const auto persgr = [](const char* value, const std::string& date = "20190615") {
    return with_vsnr(date).put(162, value);
  };
  // An employer's person groups begin with 1 (versions 01/02: at the field itself).
  EXPECT_EQ(codes_of(employer("20150615").put(162, "205"), 3, "20150615"), Codes({"DSME202"}));
  // With the default dates of employer() and codes_of, PERSGR 205 from an employer still draws
  // DSME202.
  EXPECT_EQ(codes_of(employer().put(162, "205"), 3), Codes({"DSME202"}));
  // The same PERSGR can change codes across a switch. 121 draws DSME204 and DSME244 before it, and
  // DBME043 from it. 150 draws DSME204 before July 2017, and DSME209, DBME108 and DSME325 from
  // then. With kBbnr099, the DSME209 for 150 disappears.
  expect_codes({
      // 121-123 and 144 only from December 2011; before, PERSGR counts as 0.
      {"121 before", persgr("121", "20111130"), 4, "20111130", {"DSME204", "DSME244"}},
      {"121 from", persgr("121", "20111201"), 4, "20111201", {"DBME043"}},
      {"144 before", persgr("144", "20111130").put(77, kBbnr099), 4, "20111130", {"DSME204", "DSME244"}},
      {"144 from", persgr("144", "20111201"), 4, "20111201", {"DSME209", "DBME043"}},
      {"150 before July 2017", persgr("150", "20170630"), 4, "20170630", {"DSME204"}},
      {"150 from July 2017", persgr("150", "20170701"), 4, "20170701", {"DSME209", "DBME108", "DSME325"}},
      {"150 with 099", persgr("150", "20170701").put(77, kBbnr099), 4, "20170701", {"DBME108", "DSME325"}},
      {"140 with 990", persgr("140").put(77, kBbnr990), 4, "20190615", {"DSME325"}},
      {"149", persgr("149"), 4, "20190615", {"DSME209", "DBME108", "DSME325"}},
      // The employers of the federal and state railway and post (985, 987).
      {"985 with 101", persgr("101").put(77, kBbnr985), 4, "20190615", {"DSME208", "DSME210"}},
      {"985 with 102", persgr("102").put(77, kBbnr985), 4, "20190615", {"DSME210"}},
      {"985 with 103", persgr("103").put(77, kBbnr985), 4, "20190615", {"DBME055"}},
      {"987 with 111", persgr("111").put(77, "98712347"), 4, "20190615", {}},
      {"985 with 0, version 04",
       persgr("000").put(77, kBbnr985).put(165, "60").put(170, "NJNJNNNNNN"),
       4,
       "20190615",
       {}},
      {"985 with 0, version 02",
       persgr("000", "20150615").put(77, kBbnr985).put(165, "60").put(170, "NJNJNNNNNN"),
       4,
       "20150615",
       {"DSME208"}},
      // The artists' and seamen's insurers.
      {"01085914 with 101", persgr("101").put(77, "01085914"), 4, "20190615", {"DSME212"}},
      {"28180427 with 203", persgr("203").put(77, "28180427"), 4, "20190615", {}},
      {"301 elsewhere", persgr("301"), 4, "20190615", {"DSME218"}},
      {"301", persgr("301").put(77, "32349289"), 4, "20190615", {}},
      {"305 elsewhere", persgr("305"), 4, "20190615", {"DSME218"}},
      {"303 elsewhere", persgr("303"), 4, "20190615", {"DSME222"}},
      {"304", persgr("304").put(77, "38065304"), 4, "20190615", {}},
      {"304 elsewhere", persgr("304"), 4, "20190615", {"DSME222"}},
      {"207 elsewhere", persgr("207"), 4, "20190615", {"DSME226"}},
      {"208 with 996", persgr("208").put(77, kBbnr996), 4, "20190615", {}},
      {"101 with 996", persgr("101").put(77, kBbnr996), 4, "20190615", {"DSME228"}},
  });
  // The employment agency reports without person group.
  EXPECT_EQ(only(codes_of(persgr("101").put(9, "76641777").put(24, "66667777"), 8), {"DSME216"}),
            Codes({"DSME216"}));
  // PERSGR 000 from SenderKind 8 draws no DSME216, while 101 from the same record does.
  EXPECT_EQ(only(codes_of(persgr("000").put(9, "76641777").put(24, "66667777"), 8), {"DSME216"}), Codes());
}

// Before the switch, PERSGR 301-306 require a reference of six or eight digits, a letter and five
// digits. Otherwise DSMEe60 is drawn; from the switch the check stops.
TEST(DsmeRules, FileReferenceOfThePensionBodies) {
  // PERSGR 301-306: AZ-VU of 6 or 8 digits, a letter, 5 digits (until June 2018).
  const auto azvu = [](const char* value, const std::string& date = "20180630", const char* persgr = "301") {
    // By default, the record has PERSGR 301 and establishment 32349289, so only field 92 and the
    // date vary.
    return with_vsnr(date).put(162, persgr).put(77, "32349289").put(92, value);
  };
  // The seven-digit reference draws DSMEe60 with PERSGR 301, 302 and 306 before July 2018. It
  // passes from July 2018, for 304 with 38065304, and for 306 before December 2012.
  expect_codes({
      {"6 digits", azvu("123456A12345"), 4, "20180630", {}},
      {"8 digits", azvu("12345678A12345"), 4, "20180630", {}},
      {"blank", azvu("              "), 4, "20180630", {}},
      {"7 digits", azvu("1234567A12345"), 4, "20180630", {"DSMEe60"}},
      {"more after", azvu("123456A12345X"), 4, "20180630", {"DSMEe60"}},
      {"digit for the letter", azvu("123456712345"), 4, "20180630", {"DSMEe60"}},
      {"from July 2018", azvu("1234567A12345", "20180701"), 4, "20180701", {}},
      {"PERSGR 302", azvu("1234567A12345", "20180630", "302"), 4, "20180630", {"DSMEe60"}},
      {"PERSGR 306",
       azvu("1234567A12345", "20180630", "306").put(77, "12345671"),
       4,
       "20180630",
       {"DSMEe60"}},
      {"PERSGR 304", azvu("1234567A12345", "20180630", "304").put(77, "38065304"), 4, "20180630", {}},
      {"PERSGR 306 before December 2012",
       azvu("1234567A12345", "20121130", "306").put(77, "12345671"),
       4,
       "20121130",
       {}},
  });
}

}  // namespace
}  // namespace tvr::testkit::dsme_rules

// The ALG blocks every certificate carries, called directly with the
// certificate's context: DBNA and DBAN (the shared name and address checks
// with ALG's codes and rules), DBAG with its contact persons, DBAB.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "employer/alg/alg.h"
#include "employer/alg/alg_records.h"
#include "support/record_kit.h"

namespace tvr::alg {
namespace {

using testkit::BlockOptions;
using testkit::Codes;
using testkit::Rec;
using testkit::alg_dbna;
using testkit::alg_dban;
using testkit::alg_dbag;
using testkit::alg_dbab;

using BlockCheck = int (*)(CheckState&, const char*, int, const CertificateContext&) noexcept;

// Builds a context holding only the sender kind and the date, so every other context field keeps
// its default, and returns just the codes of the run, in the order the check recorded them.
Codes run(BlockCheck check, const Rec& block, int date, int kind = kAgtba, const BlockOptions& o = {}) {
  const CertificateContext c{.sender_kind = kind, .date = date};
  return testkit::run_block(check, block, c, kMessages, o).codes;
}

// One table row: `what` names the case in failure traces. `codes` lists the expected codes in
// order, with repeats counted. Rows that leave `options` out run with default BlockOptions.
struct BlockCase {
  const char* what;
  Rec block;
  int date;
  int kind;
  Codes codes;
  BlockOptions options{};
};

// SCOPED_TRACE labels each comparison with the row's name, and EXPECT_EQ (not ASSERT_EQ) lets
// every later row run after a failing one.
void expect_cases(BlockCheck check, const std::vector<BlockCase>& cases) {
  for (const BlockCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(run(check, c.block, c.date, c.kind, c.options), c.codes);
  }
}

// A date in the YYYYMMDD integer form the context uses, later than every date boundary these tests
// probe (20140601, 20150101, 20121201), so cases at kDay see the newest rules.
constexpr int kDay = 20160215;
// The options the test names call RecordFlags 1; under them the checks accept records much shorter
// than the full length, as the 36-byte and 4-byte cases show.
constexpr BlockOptions kShort{.flags = TVR_FLAG_SHORT};

// ---- DBNA --------------------------------------------------------------------------------

TEST(AlgDbna, LengthAndIdentifier) {
  // A character at offset 124 draws no code, yet cutting the record to 124 bytes raises DBNA910,
  // so the full record is longer than 124 bytes. With the short flag, 36 bytes is the floor: 35
  // fails. In the last row the blank at offset 4 would draw a name code, yet only DBNA001 comes
  // back, so a wrong identifier stops the check.
  expect_cases(check_alg_dbna,
               {
                   {"valid", alg_dbna(), kDay, kAgtba, {}},
                   {"valid before 2015", alg_dbna(), 20141231, kBatag, {}},
                   {"byte 124 has no rule", alg_dbna().put(124, "X"), kDay, kAgtba, {}},
                   {"124 bytes", alg_dbna().resize(124), kDay, kAgtba, {"DBNA910"}},
                   {"36 bytes with RecordFlags 1", alg_dbna().resize(36), kDay, kAgtba, {}, kShort},
                   {"35 bytes with RecordFlags 1", alg_dbna().resize(35), kDay, kAgtba, {"DBNA910"}, kShort},
                   {"wrong identifier ends the check", alg_dbna().put(0, "DBNX").put(4, " "), kDay, kAgtba,
                    {"DBNA001"}},
               });
}

// The codes of a blank name change on 20150101; the names of fewer than two
// characters are refused for SenderKind 67 (the family name before 20140601
// only), so a blank first name records its code twice then.
TEST(AlgDbna, NameRulesByDateAndSenderKind) {
  // Thirty blanks at offset 34 clear the whole first-name field. The record is shared by the four
  // blank-first-name rows below.
  const Rec blank_first = alg_dbna().put(34, std::string(30, ' '));
  // Each pair of rows sits on one side of a boundary, either 20140531/20140601 or
  // 20141231/20150101, or differs only in sender kind. A single boundary or sender-kind rule is
  // then the only cause of the difference.
  expect_cases(check_alg_dbna,
               {
                   {"short family name in May 2014", alg_dbna().put(4, "X         "), 20140531, kAgtba, {"DBNA007"}},
                   {"short family name from June 2014", alg_dbna().put(4, "X         "), 20140601, kAgtba, {}},
                   {"short family name from the agency", alg_dbna().put(4, "X         "), 20140531, kBatag, {}},
                   {"short family name from SenderKind 6", alg_dbna().put(4, "X         "), 20140531, 6,
                    {"DBNA007"}},
                   {"blank family name before 2015", alg_dbna().put(4, std::string(30, ' ')), 20141231, kBatag,
                    {"DBNA007"}},
                   {"blank family name from 2015", alg_dbna().put(4, std::string(30, ' ')), 20150101, kBatag,
                    {"DBNA005"}},
                   {"blank first name before 2015", blank_first, 20141231, kBatag, {"DBNA029"}},
                   {"blank first name from 2015", blank_first, 20150101, kBatag, {"DBNA028"}},
                   {"blank first name before 2015 from 67", blank_first, 20141231, kAgtba, {"DBNA029", "DBNA029"}},
                   {"blank first name from 2015 from 67", blank_first, 20150101, kAgtba, {"DBNA028", "DBNA028"}},
                   {"short first name from 15", alg_dbna().put(34, "E    "), 20150101, 15, {"DBNA028"}},
                   {"short first name from 16", alg_dbna().put(34, "E    "), 20150101, 16, {}},
               });
}

// One field at a time: each result of the name checks reaches its code;
// every fault of VORSATZWORT and of NAMENSZUSATZ is one code.
TEST(AlgDbna, FieldCodes) {
  // Each row changes one field of an otherwise valid record at kBatag. For example, "Erika-" fails
  // only on its last character (DBNA036). "Eri#a" fails on an inner character (DBNA034). Both the
  // unlisted "Xyz" and the bad character in "v#n" give the same DBNA050.
  expect_cases(check_alg_dbna,
               {
                   {"FMNA doubled special", alg_dbna().put(4, "Muster--mann"), kDay, kBatag, {"DBNA010"}},
                   {"FMNA first character", alg_dbna().put(4, "-Mustermann"), kDay, kBatag, {"DBNA020"}},
                   {"VONA character", alg_dbna().put(34, "Eri#a"), kDay, kBatag, {"DBNA034"}},
                   {"VONA last character", alg_dbna().put(34, "Erika-"), kDay, kBatag, {"DBNA036"}},
                   {"both plus", alg_dbna().put(4, "+         ").put(34, "+    "), 20150601, kBatag, {"DBNA039"}},
                   {"VORSATZWORT not listed", alg_dbna().put(64, "Xyz"), kDay, kBatag, {"DBNA050"}},
                   {"VORSATZWORT character", alg_dbna().put(64, "v#n"), kDay, kBatag, {"DBNA050"}},
                   {"NAMENSZUSATZ not listed", alg_dbna().put(84, "Xyz"), kDay, kBatag, {"DBNA070"}},
                   {"NAMENSZUSATZ first character", alg_dbna().put(84, "1Graf"), kDay, kBatag, {"DBNA070"}},
                   {"VORSATZWORT listed", alg_dbna().put(64, "von"), kDay, kBatag, {}},
                   {"TITEL character", alg_dbna().put(104, "Dr#"), kDay, kBatag, {"DBNA084"}},
                   {"TITEL", alg_dbna().put(104, "Dr."), kDay, kBatag, {}},
               });
}

// ---- DBAN --------------------------------------------------------------------------------

Rec address(const char* country, const char* plz, const char* place, const char* street = "Hauptstrasse") {
  // Each value is padded with trailing spaces so the put overwrites the field's old content. The
  // puts run in ascending offset, so each later field overwrites the padding that spills over from
  // the one before it. For example, "F" plus three spaces covers offsets 4 to 7, and the postcode
  // put at 7 then replaces offset 7.
  return alg_dban().put(4, std::string(country) + "   ").put(7, std::string(plz) + std::string(10, ' '))
      .put(17, std::string(place) + std::string(34, ' ')).put(51, std::string(street) + std::string(33, ' '));
}

TEST(AlgDban, LengthIdentifierAndCountry) {
  // The 4-byte short record keeps only the identifier, yet it draws the blank-postcode and
  // blank-place codes (DBAN018, DBAN118) rather than DBAN910, so bytes missing under the short
  // flag read as blank. At 3 bytes the length code wins. SUD turns into a refused former state
  // from 20121201 on.
  expect_cases(check_alg_dban,
               {
                   {"valid", alg_dban(), kDay, kAgtba, {}},
                   {"132 bytes", alg_dban().resize(132), kDay, kAgtba, {"DBAN910"}},
                   {"4 bytes with RecordFlags 1", alg_dban().resize(4), kDay, kAgtba, {"DBAN018", "DBAN118"}, kShort},
                   {"3 bytes with RecordFlags 1", alg_dban().resize(3), kDay, kAgtba, {"DBAN910"}, kShort},
                   {"wrong identifier ends the check", alg_dban().put(0, "DBAX").put(7, "X"), kDay, kAgtba,
                    {"DBAN001"}},
                   {"foreign", address("F", "75001", "Paris"), kDay, kAgtba, {}},
                   {"unlisted", address("XYZ", "75001", "Paris"), kDay, kAgtba, {"DBAN012"}},
                   {"SCG", address("SCG", "11000", "Beograd"), kDay, kAgtba, {"DBAN013"}},
                   {"SUD before December 2012", address("SUD", "11111", "Khartum"), 20121130, kAgtba, {}},
                   {"SUD from December 2012", address("SUD", "11111", "Khartum"), 20121201, kAgtba, {"DBAN013"}},
                   // Without fixed abode from the employer, not from the agency.
                   {"OFW from 67", address("OFW", "", "", ""), kDay, kAgtba, {}},
                   {"OFW from 72", address("OFW", "", "", ""), kDay, kBatag, {"DBAN012"}},
                   {"OFW from 39", address("OFW", "", "", ""), kDay, 39, {}},
                   {"OFW from 10", address("OFW", "", "", ""), kDay, 10, {"DBAN012"}},
               });
}

// Each field reaches its check; ADRZU only before 20150101.
TEST(AlgDban, FieldCodes) {
  // With an empty street only the foreign address ("F") draws DBAN154, which ties the street rule
  // to the country. The ADRZU pair shows "#Hinterhaus" refused at 20141231 and ignored at
  // 20150101.
  expect_cases(check_alg_dban,
               {
                   {"PLZ blank", address("D", "", "Berlin"), kDay, kAgtba, {"DBAN018"}},
                   {"PLZ not five digits", address("D", "1011", "Berlin"), kDay, kAgtba, {"DBAN020"}},
                   {"WOHNORT blank", address("D", "10115", ""), kDay, kAgtba, {"DBAN118"}},
                   {"WOHNORT first character", address("D", "10115", "1Berlin"), kDay, kAgtba, {"DBAN124"}},
                   {"STRASSE blank abroad", address("F", "75001", "Paris", ""), kDay, kAgtba, {"DBAN154"}},
                   {"STRASSE doubled special", address("D", "10115", "Berlin", "Haupt--strasse"), kDay, kAgtba,
                    {"DBAN150"}},
                   {"HAUSNUMMER character", alg_dban().put(84, "1#"), kDay, kAgtba, {"DBAN174"}},
                   {"ADRZU before 2015", alg_dban().put(93, "#Hinterhaus"), 20141231, kAgtba, {"DBAN184"}},
                   {"ADRZU from 2015", alg_dban().put(93, "#Hinterhaus"), 20150101, kAgtba, {}},
               });
}

// ---- DBAG --------------------------------------------------------------------------------

TEST(AlgDbag, LengthAndIdentifier) {
  // Cut to 300 bytes under the short flag, everything from offset 300 on reads as blank. The first
  // telephone at offset 343 is therefore missing, which gives DBAG228 at kDay, the same code as
  // the "first without telephone from 2015" row.
  expect_cases(check_alg_dbag,
               {
                   {"valid", alg_dbag(), kDay, kAgtba, {}},
                   {"valid before 2015", alg_dbag(), 20141231, kAgtba, {}},
                   {"532 bytes", alg_dbag().resize(532), kDay, kAgtba, {"DBAG910"}},
                   {"3 bytes with RecordFlags 1", alg_dbag().resize(3), kDay, kAgtba, {"DBAG910"}, kShort},
                   {"300 bytes with RecordFlags 1: the telephone reads as blank", alg_dbag().resize(300), kDay, kAgtba,
                    {"DBAG228"}, kShort},
                   {"wrong identifier ends the check", alg_dbag().put(0, "DBAX").put(4, " "), kDay, kAgtba,
                    {"DBAG001"}},
               });
}

// One field at a time, each result of the shared address checks mapped to
// its DBAG code.
TEST(AlgDbag, AddressFields) {
  // Fault kinds may share a code. A blank postcode and a four-digit "9040 " both give DBAG020, and
  // a blank foreign street and "Markt--platz" both give DBAG150. The "YU " row also sets a
  // five-digit postcode, so the former-state code is the only fault.
  expect_cases(check_alg_dbag,
               {
                   {"NAME1AG blank", alg_dbag().put(4, std::string(30, ' ')), kDay, kAgtba, {"DBAG010"}},
                   {"AGLDKZ unlisted", alg_dbag().put(94, "XYZ"), kDay, kAgtba, {"DBAG012"}},
                   {"AGLDKZ former state", alg_dbag().put(94, "YU ").put(97, "11000"), kDay, kAgtba, {"DBAG013"}},
                   {"AGPLZ blank", alg_dbag().put(97, "     "), kDay, kAgtba, {"DBAG020"}},
                   {"AGPLZ not five digits", alg_dbag().put(97, "9040 "), kDay, kAgtba, {"DBAG020"}},
                   {"AGORT blank", alg_dbag().put(107, std::string(34, ' ')), kDay, kAgtba, {"DBAG130"}},
                   {"AGORT first character", alg_dbag().put(107, "1Nuernberg"), kDay, kAgtba, {"DBAG124"}},
                   {"AGORT character", alg_dbag().put(107, "Nuern#berg"), kDay, kAgtba, {"DBAG126"}},
                   {"AGSTR blank abroad", alg_dbag().put(94, "F  ").put(97, "75001").put(107, "Paris    ")
                                              .put(141, std::string(33, ' ')),
                    kDay, kAgtba, {"DBAG150"}},
                   {"AGSTR doubled special", alg_dbag().put(141, "Markt--platz"), kDay, kAgtba, {"DBAG150"}},
                   {"AGSTR first character", alg_dbag().put(141, "#Marktplatz"), kDay, kAgtba, {"DBAG160"}},
                   {"AGHAUSNR character", alg_dbag().put(174, "7#"), kDay, kAgtba, {"DBAG174"}},
                   {"AGADRZU before 2015", alg_dbag().put(183, "#Hof"), 20141231, kAgtba, {"DBAG184"}},
                   {"AGADRZU from 2015", alg_dbag().put(183, "#Hof"), 20150101, kAgtba, {}},
               });
}

// The contact persons: before 20150101 one of them and one telephone; from
// then each given contact person with the telephone and e-mail of its own.
TEST(AlgDbag, ContactPersonsByDate) {
  // Blanks the first contact person (offsets 223 to 282), the first telephone (343, 25 bytes) and
  // the first e-mail (393, 70 bytes). The default record already leaves the second contact
  // person's fields empty, so `none` has no contact person at all.
  const Rec none = alg_dbag().put(223, std::string(60, ' ')).put(343, std::string(25, ' '))
                       .put(393, std::string(70, ' '));
  // Rec(none) copies the record before the puts, so `none` keeps its blanks. The copy gets only a
  // second contact person (283) and a second telephone (368).
  const Rec second_only = Rec(none).put(283, "Max Beispiel").put(368, "0911 654321");
  // Before 2015, a blank first telephone gives DBAG224 whatever the second contact person holds,
  // and an e-mail without its own contact person draws nothing. From 2015, a missing first
  // telephone gives DBAG228, a missing second one gives DBAG230, and e-mails without their contact
  // person give DBAG232 and DBAG234. The last row sets a second contact person and telephone so
  // that the missing at sign in "x.y" is the only fault.
  expect_cases(check_alg_dbag,
               {
                   {"none before 2015", none, 20141231, kAgtba, {"DBAG221", "DBAG224"}},
                   {"none from 2015", none, 20150101, kAgtba, {"DBAG240"}},
                   {"second only", second_only, 20150101, kAgtba, {}},
                   {"second without telephone from 2015", Rec(second_only).put(368, std::string(25, ' ')),
                    20150101, kAgtba, {"DBAG230"}},
                   {"second without telephone before 2015", Rec(second_only).put(368, std::string(25, ' ')),
                    20141231, kAgtba, {"DBAG224"}},
                   {"first without telephone from 2015", alg_dbag().put(343, std::string(25, ' ')), 20150101,
                    kAgtba, {"DBAG228"}},
                   {"first without telephone before 2015", alg_dbag().put(343, std::string(25, ' ')), 20141231,
                    kAgtba, {"DBAG224"}},
                   {"e-mail without its contact person", Rec(second_only).put(393, "lohn@muster.de"), 20150101,
                    kAgtba, {"DBAG232"}},
                   {"e-mail without its contact person before 2015", Rec(second_only).put(393, "lohn@muster.de"),
                    20141231, kAgtba, {}},
                   {"second e-mail without its contact person", alg_dbag().put(463, "lohn@muster.de"), 20150101,
                    kAgtba, {"DBAG234"}},
                   {"AGEMAILE character", alg_dbag().put(393, "lohn buero@muster.de"), kDay, kAgtba, {"DBAG205"}},
                   {"AGEMAILE at sign", alg_dbag().put(393, "lohnbuero.muster.de     "), kDay, kAgtba, {"DBAG210"}},
                   {"AGEMAILP character", Rec(second_only).put(463, "lohn buero@muster.de"), kDay, kAgtba, {"DBAG215"}},
                   {"AGEMAILP at sign", alg_dbag().put(283, "Max").put(368, "1").put(463, "x.y"), kDay, kAgtba,
                    {"DBAG216"}},
               });
}

// ---- DBAB --------------------------------------------------------------------------------

TEST(AlgDbab, Rules) {
  // Same padding scheme as `address`, without a street: country at 4, postcode at 7 and place at
  // 17, written in ascending order so that each later field overwrites the spill of the one
  // before.
  const auto workplace = [](const char* country, const char* plz, const char* place) {
    return alg_dbab().put(4, std::string(country) + "   ").put(7, std::string(plz) + std::string(10, ' '))
        .put(17, std::string(place) + std::string(34, ' '));
  };
  // The last four rows pin the blank-place rule. A blank place passes only when the country is
  // foreign and the postcode is blank too. A blank country with both fields blank draws both
  // DBAB018 and DBAB122. A filled postcode with a blank place draws DBAB122 at home and abroad.
  expect_cases(check_alg_dbab,
               {
                   {"valid", alg_dbab(), kDay, kAgtba, {}},
                   {"50 bytes", alg_dbab().resize(50), kDay, kAgtba, {"DBAB910"}},
                   {"wrong identifier ends the check", alg_dbab().put(0, "DBAX").put(4, "X"), kDay, kAgtba,
                    {"DBAB001"}},
                   {"unlisted country", workplace("XYZ", "75001", "Paris"), kDay, kAgtba, {"DBAB012"}},
                   {"former state", workplace("SCG", "11000", "Beograd"), kDay, kAgtba, {"DBAB013"}},
                   {"BPLZ not five digits", workplace("D", "9076", "Fuerth"), kDay, kAgtba, {"DBAB020"}},
                   {"BORT first character", workplace("D", "90762", "1Fuerth"), kDay, kAgtba, {"DBAB124"}},
                   {"BORT character", workplace("D", "90762", "Fue#rth"), kDay, kAgtba, {"DBAB126"}},
                   // A blank place passes beside a blank foreign postcode only.
                   {"foreign, both blank", workplace("F", "", ""), kDay, kAgtba, {}},
                   {"blank country, both blank", workplace("", "", ""), kDay, kAgtba, {"DBAB018", "DBAB122"}},
                   {"German, place blank", workplace("D", "90762", ""), kDay, kAgtba, {"DBAB122"}},
                   {"foreign, place blank", workplace("F", "75001", ""), kDay, kAgtba, {"DBAB122"}},
               });
}

}  // namespace
}  // namespace tvr::alg

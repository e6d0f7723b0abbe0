// DXAV: the rules behind the contact address, from the firm and the
// employment to the closing part, each as a one-field change of a valid
// record with every group, or of a valid record of the version the rule
// depends on.
#include <gtest/gtest.h>

#include "certificates/a1/dxav_cases.h"

namespace tvr::testkit {
namespace {

// Processing dates of the two version windows: 010100 records are checked at k0101 and 010200
// records at k0102, and each case names its date in its fourth field.
const std::string k0101 = kA1Date;
const std::string k0102 = kDxavDate0102;

// Each case overwrites one field of a valid record, or two where a rule ties fields together, and
// lists the codes in the order the check reports them; an empty list means the change passes.
// 'LAENDERSCHLUESSEL before POSTLEITZAHL' pins that order: the country at f + 156 is reported
// ahead of the blank postcode at f + 112.
TEST(A1DxavBody, FirmAndEmployment) {
  // The 010100 record with every group at its maximum. Its 5081 bytes are the plain 2948 plus a
  // second address (230), a contact address (290), four earlier employments (4 * 183), two more
  // places of work (2 * 259) and a contact person (363).
  const Rec& full = dxav_full();
  // Start of the firm group in the full record; every f + n below is a field inside that group, so
  // a layout change in the group moves all of them together.
  const int f = dxav_full_offsets().firm;
  // The plain 010100 record holds no earlier employment, which the DXAV531 case needs:
  // VORHERIGE-BESCHAEFTIGUNG J with no such group behind it.
  const Rec& v1 = dxav_v01();
  // Firm offset in the plain record; f1 indexes only v1 and f only full, each taken from the table
  // of its own record.
  const int f1 = dxav_offsets().firm;
  // BEGRUENDUNG runs 1000 bytes from f + 338, so its last byte is f + 338 + 999 = f + 1337 and
  // ANZAHL-ANGABEN-BESCHAEFTIGUNG-AUSLAND sits at f + 1338. One non-blank byte at its end counts
  // as filled; GESAMTDAUER N accepts it filled or blank, while J needs it filled.
  // BEGINN-DER-BESCHAEFTIGUNG 20100199 passes as digits that form no date, while all zeros is
  // refused; WIRTSCHAFTSSEKTOR 22 passes where 23 and 00 are refused.
  const std::vector<Case> cases = {
      {"NAME-DER-FIRMA blank", with(full, f, std::string(30, ' ')), 0, k0101, {"DXAVP36"}},
      {"STRASSE", with(full, f + 30, "Industrie--strasse"), 0, k0101, {"DXAV350"}},
      {"HAUSNUMMER", with(full, f + 63, "10-"), 0, k0101, {"DXAV362"}},
      {"POSTLEITZAHL malformed", with(full, f + 112, "5066X"), 0, k0101, {"DXAV370"}},
      {"POSTLEITZAHL blank", with(full, f + 112, "     "), 0, k0101, {"DXAVP37"}},
      {"POSTLEITZAHL abroad with a bad character: not this group's rule",
       with(with(full, f + 112, "75#01"), f + 156, "129"), 0, k0101, {}},
      {"ORT", with(full, f + 122, "K     "), 0, k0101, {"DXAV383"}},
      {"LAENDERSCHLUESSEL before POSTLEITZAHL", with(with(full, f + 112, "     "), f + 156, "ABC"), 0, k0101,
       {"DXAV390", "DXAVP37"}},
      {"a firm abroad", with(with(full, f + 112, "75001"), f + 156, "129"), 0, k0101, {}},
      {"TELEFONNUMMER blank", with(full, f + 159, std::string(20, ' ')), 0, k0101, {"DXAVP38"}},
      {"fax number not tested", with(full, f + 179, "$$$"), 0, k0101, {}},
      {"EMAIL blank", with(full, f + 199, std::string(70, ' ')), 0, k0101, {}},
      {"EMAIL bad character", with(full, f + 199, "info x@musterbau.de"), 0, k0101, {"DXAV400"}},
      {"EMAIL two at-signs", with(full, f + 199, "info@@musterbau.de"), 0, k0101, {"DXAV401"}},
      {"RECHTSFORM-AG", with(full, f + 269, "4"), 0, k0101, {"DXAV410"}},
      {"BETRIEBSNUMMER-VU refused", with(full, f + 270, "66667778"), 0, k0101, {"DXAV420"}},
      {"BETRIEBSNUMMER-VU an A number", with(full, f + 270, "A1234564"), 0, k0101, {"DXAV420"}},
      {"BETRIEBSNUMMER-VU tail", with(full, f + 281, "X"), 0, k0101, {"DXAV420"}},
      {"NENNENSWERTE-TAETIGKEIT-DEUTSCHLAND", with(full, f + 285, "X"), 0, k0101, {"DXAV430"}},
      {"WEITERES-PERSONAL", with(full, f + 286, "X"), 0, k0101, {"DXAV440"}},
      {"WIRTSCHAFTSSEKTOR 23", with(full, f + 287, "23"), 0, k0101, {"DXAV450"}},
      {"WIRTSCHAFTSSEKTOR 00", with(full, f + 287, "00"), 0, k0101, {"DXAV450"}},
      {"WIRTSCHAFTSSEKTOR 22", with(full, f + 287, "22"), 0, k0101, {}},
      {"BEGINN-DER-BESCHAEFTIGUNG zeros", with(full, f + 289, "00000000"), 0, k0101, {"DXAVP40"}},
      {"BEGINN-DER-BESCHAEFTIGUNG a number, no date", with(full, f + 289, "20100199"), 0, k0101, {}},
      {"TAETIGKEIT", with(full, f + 297, "0000X"), 0, k0101, {"DXAVP42"}},
      {"GELTUNG-DEUTSCHE-RECHTSVORSCHRIFT", with(full, f + 302, "X"), 0, k0101, {"DXAV480"}},
      {"AUSSAGE-ARBEITSVERTRAG", with(full, f + 303, "6"), 0, k0101, {"DXAV481"}},
      {"BERICHTSPFLICHTEN", with(full, f + 304, "X"), 0, k0101, {"DXAV482"}},
      {"FORTFUEHRUNG-ALTERSVORSORGE", with(full, f + 305, "X"), 0, k0101, {"DXAV483"}},
      {"EINSATZZEITEN-GELTEN-ALS-BESCHAEFTIGUNGSZEITEN", with(full, f + 306, "X"), 0, k0101, {"DXAV484"}},
      {"ENDE-BESCHAEFTIGUNG blank", with(full, f + 307, std::string(8, ' ')), 0, k0101, {"DXAVP43"}},
      {"contract ending ('5'), ENDE-BESCHAEFTIGUNG zeros", with(full, f + 303, "5"), 0, k0101, {"DXAV490"}},
      {"contract ending ('5'), ENDE-BESCHAEFTIGUNG a date", with(with(full, f + 303, "5"), f + 307, "20210630"), 0,
       k0101, {}},
      // ENDE-BESCHAEFTIGUNG that fails its digit test is not judged as a date.
      {"contract ending ('5'), ENDE-BESCHAEFTIGUNG blank", with(with(full, f + 303, "5"), f + 307, "        "), 0,
       k0101, {"DXAVP43"}},
      {"contract ending ('5'), ENDE-BESCHAEFTIGUNG letters",
       with(with(v1, f1 + 303, "5"), f1 + 307, "ABCDEFGH"), 0, k0101, {"DXAVP43"}},
      {"contract ending ('5'), ENDE-BESCHAEFTIGUNG digits, no date",
       with(with(v1, f1 + 303, "5"), f1 + 307, "20211301"), 0, k0101, {"DXAV490"}},
      {"'3' with ENDE-BESCHAEFTIGUNG letters", with(with(v1, f1 + 303, "3"), f1 + 307, "ABCDEFGH"), 0, k0101,
       {"DXAVP43"}},
      {"'3' with ENDE-BESCHAEFTIGUNG zeros", with(full, f + 303, "3"), 0, k0101, {}},
      {"ANTRAGSZEITRAUM-BEGINN", with(full, f + 315, "20190732"), 0, k0101, {"DXAVP44"}},
      {"ANTRAGSZEITRAUM-ENDE", with(full, f + 323, "00000000"), 0, k0101, {"DXAVP46"}},
      {"TAETIGKEIT-AUSLAND", with(full, f + 331, "00000"), 0, k0101, {"DXAVP48"}},
      {"VORHERIGE-BESCHAEFTIGUNG-MITGLIEDSSTAAT", with(full, f + 336, "X"), 0, k0101, {"DXAV530"}},
      {"GESAMTDAUER", with(full, f + 337, "X"), 0, k0101, {"DXAV590"}},
      {"GESAMTDAUER J, BEGRUENDUNG blank", with(full, f + 338, std::string(1000, ' ')), 0, k0101, {"DXAV591"}},
      {"GESAMTDAUER N, BEGRUENDUNG filled", with(full, f + 337, "N"), 0, k0101, {}},
      {"GESAMTDAUER N, BEGRUENDUNG blank", with(with(full, f + 337, "N"), f + 338, std::string(1000, ' ')), 0,
       k0101, {}},
      {"BEGRUENDUNG's last byte only", with(with(full, f + 338, std::string(1000, ' ')), f + 1337, "."), 0, k0101,
       {}},
      {"ANZAHL-ANGABEN-BESCHAEFTIGUNG-AUSLAND not a digit", with(v1, f1 + 1338, "X"), 0, k0101, {"DXAVP52"}},
      {"VORHERIGE-BESCHAEFTIGUNG J without earlier employment", with(v1, f1 + 336, "J"), 0, k0101, {"DXAV531"}},
  };
  // The ENDE-BESCHAEFTIGUNG cases hang on AUSSAGE-ARBEITSVERTRAG at f + 303. With '5', an end of
  // all zeros or of digits that form no date, such as 20211301, raises DXAV490, and a real date
  // passes. With '3', zeros pass. Blanks or letters raise only DXAVP43 under either value.
  expect_codes(cases, run_dxav_case);
}

// Earlier employments are 183-byte groups from e and places of work 259-byte groups from p, so
// group n starts at e + (n - 1) * 183 or p + (n - 1) * 259, and each RESERVE is its group's last
// byte, e + 182 and p + 258. e + 3 * 183 + 80 thus hits LAND-BESCHAEFTIGUNGSSTELLE in the fourth
// earlier employment, the last one the full record holds.
TEST(A1DxavBody, EarlierEmploymentAndPlacesOfWork) {
  const Rec& full = dxav_full();
  // Both offsets come from the full table, since the plain record holds no earlier employment for
  // e to point into.
  const DxavOffsets& o = dxav_full_offsets();
  const int e = o.earlier;
  const int p = o.places;
  const std::vector<Case> cases = {
      {"EINSATZZEITRAUM-BEGINN", with(full, e, "20150001"), 0, k0101, {"DXAVP54"}},
      {"EINSATZZEITRAUM-ENDE", with(full, e + 8, "2015123X"), 0, k0101, {"DXAVP56"}},
      {"NAME-BESCHAEFTIGUNGSSTELLE blank", with(full, e + 16, std::string(30, ' ')), 0, k0101, {"DXAVP58"}},
      {"ORT doubled special", with(full, e + 46, "Wi--en"), 0, k0101, {"DXAV571"}},
      {"ORT too short", with(full, e + 46, "W   "), 0, k0101, {"DXAV574"}},
      {"LAND-BESCHAEFTIGUNGSSTELLE before ORT", with(with(full, e + 46, "W   "), e + 80, "ABC"), 0, k0101,
       {"DXAVP60", "DXAV574"}},
      {"RESERVE", with(full, e + 182, "X"), 0, k0101, {"DXAVP96"}},
      {"fourth earlier employment", with(full, e + 3 * 183 + 80, "ABC"), 0, k0101, {"DXAVP60"}},
      {"place NAME-BESCHAEFTIGUNGSSTELLE blank", with(full, p, std::string(30, ' ')), 0, k0101, {"DXAVP64"}},
      {"place STRASSE", with(full, p + 30, "Rue--de Rivoli"), 0, k0101, {"DXAV610"}},
      {"place HAUSNUMMER", with(full, p + 63, "1--0"), 0, k0101, {"DXAV620"}},
      {"place POSTLEITZAHL blank", with(full, p + 112, "     "), 0, k0101, {"DXAVP66"}},
      {"place POSTLEITZAHL bad character", with(full, p + 112, "750#1"), 0, k0101, {"DXAV631"}},
      {"place ORT", with(full, p + 122, "P    "), 0, k0101, {"DXAV643"}},
      {"place LAENDERSCHLUESSEL", with(full, p + 156, "ABC"), 0, k0101, {"DXAV850"}},
      {"place RESERVE", with(full, p + 258, "X"), 0, k0101, {"DXAVP98"}},
      {"third place", with(full, p + 2 * 259, std::string(30, ' ')), 0, k0101, {"DXAVP64"}},
  };
  // In 'LAND-BESCHAEFTIGUNGSSTELLE before ORT', the country at e + 80 is reported ahead of the
  // too-short ORT at e + 46, the same order as in the firm.
  expect_codes(cases, run_dxav_case);
}

// b starts the authorised-body section with two one-byte fields,
// BESCHAEFTIGUNG-VERBUNDENE-UNTERNEHMEN and ANSPRECHPARTNER-SCHRIFTWECHSEL, then the body's
// 30-byte name at b + 2 and its address from b + 32.
TEST(A1DxavBody, AuthorisedBodyAndContactPerson) {
  const Rec& full = dxav_full();
  const DxavOffsets& o = dxav_full_offsets();
  const int b = o.authorised;
  // The contact person is a 363-byte group, so k + 362 is its RESERVE's last byte. Its count
  // ANZAHL-ANSPRECHPARTNER is the byte before the group, changed on the plain record at the
  // position that record's own table gives.
  const int k = o.contact_person;
  const std::vector<Case> cases = {
      {"BESCHAEFTIGUNG-VERBUNDENE-UNTERNEHMEN", with(full, b, "X"), 0, k0101, {"DXAV650"}},
      {"ANSPRECHPARTNER-SCHRIFTWECHSEL", with(full, b + 1, "3"), 0, k0101, {"DXAV660"}},
      {"BEVOLLMAECHTIGTE-STELLE blank", with(full, b + 2, std::string(30, ' ')), 0, k0101, {"DXAVP68"}},
      {"STRASSE", with(full, b + 32, "Markt--platz"), 0, k0101, {"DXAV670"}},
      {"HAUSNUMMER", with(full, b + 65, "5$"), 0, k0101, {"DXAV681"}},
      {"address addition not tested", with(full, b + 74, "$$$"), 0, k0101, {}},
      {"POSTLEITZAHL blank", with(full, b + 114, "     "), 0, k0101, {"DXAVP70"}},
      {"POSTLEITZAHL malformed", with(full, b + 114, "2009X"), 0, k0101, {"DXAV690"}},
      {"POSTLEITZAHL with a bad character", with(full, b + 114, "20#95"), 0, k0101, {"DXAV690"}},
      {"ORT", with(full, b + 124, "1Hamburg"), 0, k0101, {"DXAV702"}},
      {"ANZAHL-ANSPRECHPARTNER", with(dxav_v01(), dxav_offsets().contact_person - 1, "X"), 0, k0101, {"DXAVP72"}},
      {"contact person GESCHLECHT", with(full, k, "Q"), 0, k0101, {"DXAV710"}},
      {"contact person VORNAME blank", with(full, k + 1, "     "), 0, k0101, {"DXAVP74"}},
      {"contact person VORNAME bad character", with(full, k + 1, "Kl$us"), 0, k0101, {"DXAV723"}},
      {"contact person FAMILIENNAME blank", with(full, k + 31, "      "), 0, k0101, {"DXAVP76"}},
      {"contact person FAMILIENNAME three equal", with(full, k + 31, "Bbbecker"), 0, k0101, {"DXAV731"}},
      {"contact person '+' in both names", with(with(full, k + 1, "+    "), k + 31, "+     "), 0, k0101,
       {"DXAVP78"}},
      {"contact person VORSATZWORT", with(full, k + 61, "vonn"), 0, k0101, {"DXAV744"}},
      {"contact person NAMENSZUSATZ", with(full, k + 81, "Fr$hr"), 0, k0101, {"DXAV751"}},
      {"contact person NAMENSTITEL", with(full, k + 101, "Dr-"), 0, k0101, {"DXAV766"}},
      {"contact person TELEFONNUMMER blank", with(full, k + 121, std::string(20, ' ')), 0, k0101, {"DXAVP80"}},
      {"contact person EMAIL blank", with(full, k + 161, std::string(70, ' ')), 0, k0101, {}},
      {"contact person EMAIL bad character", with(full, k + 161, "k becker@x.de"), 0, k0101, {"DXAV770"}},
      {"contact person EMAIL without at-sign", with(full, k + 161, "k.becker.x.de                "), 0, k0101,
       {"DXAV771"}},
      {"contact person AKTENZEICHEN characters", with(full, k + 231, "AZ;17"), 0, k0101, {"DXAV772"}},
      {"contact person AKTENZEICHEN blank", with(full, k + 231, std::string(32, ' ')), 0, k0101, {"DXAVP82"}},
      {"contact person RESERVE", with(full, k + 362, "X"), 0, k0101, {"DXAVP84"}},
  };
  expect_codes(cases, run_dxav_case);
}

// c starts the closing part: the insurance body's name, address and postcode, then six one-byte
// declarations from c + 116 to c + 121. From c + 122 on, the two versions differ.
TEST(A1DxavBody, InsuranceBodyDeclarationsAndClosingPart) {
  const Rec& full = dxav_full();
  const int c = dxav_full_offsets().closing;
  // In 010100, c + 122 opens a 500-byte RESERVE ending at c + 621, the record's last byte. 010200
  // puts the three-byte GEBURTSLAND there and starts the RESERVE at c2 + 125, so '000' at c + 122
  // of a 010100 record is refused as reserve and not read as a country.
  const Rec& v2 = dxav_v02();
  const int c2 = dxav_offsets().closing;
  const std::vector<Case> cases = {
      {"NAME-TRAEGER blank", with(full, c, std::string(30, ' ')), 0, k0101, {"DXAVP86"}},
      {"Traeger STRASSE", with(full, c + 30, "Ruhr--strasse"), 0, k0101, {"DXAV790"}},
      {"Traeger HAUSNUMMER", with(full, c + 63, "-2"), 0, k0101, {"DXAV802"}},
      {"Traeger POSTLEITZAHL malformed", with(full, c + 72, "1070X"), 0, k0101, {"DXAV810"}},
      {"Traeger POSTLEITZAHL blank", with(full, c + 72, "     "), 0, k0101, {"DXAVP88"}},
      {"Traeger ORT", with(full, c + 82, "B     "), 0, k0101, {"DXAV823"}},
      {"ANTRAGSPLICHTVERSICHERUNG-RV", with(full, c + 116, "X"), 0, k0101, {"DXAV830"}},
      {"TATSAECHLICHE-VERHAELTNISSE", with(full, c + 117, "X"), 0, k0101, {"DXAV840"}},
      {"ERFUELLUNG-MELDEPFLICHT", with(full, c + 118, "X"), 0, k0101, {"DXAV841"}},
      {"MITTEILUNG-AENDERUNG", with(full, c + 119, "X"), 0, k0101, {"DXAV842"}},
      {"MITTEILUNG-WEITERE-AUSLANDSBESCHAEFTIGUNG", with(full, c + 120, "X"), 0, k0101, {"DXAV843"}},
      {"ERKLAERUNG-ARBEITNEHMER", with(full, c + 121, "X"), 0, k0101, {"DXAV844"}},
      {"RESERVE in 010100, its first byte", with(full, c + 122, "000"), 0, k0101, {"DXAVP90"}},
      {"RESERVE in 010100, its last byte", with(full, c + 621, "X"), 0, k0101, {"DXAVP90"}},
      {"GEBURTSLAND blank", with(v2, c2 + 122, "   "), 0, k0102, {"DXAV189"}},
      {"GEBURTSLAND unlisted", with(v2, c2 + 122, "500"), 0, k0102, {"DXAV189"}},
      {"GEBURTSLAND a foreign state", with(v2, c2 + 122, "129"), 0, k0102, {}},
      {"RESERVE in 010200", with(v2, c2 + 125, "X"), 0, k0102, {"DXAVP90"}},
  };
  expect_codes(cases, run_dxav_case);
}

}  // namespace
}  // namespace tvr::testkit

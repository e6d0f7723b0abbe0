// DXA1: the rules behind the contact address, from the insurance
// responsibility to the closing part, each as a one-field change of a valid
// record with every group, or of a valid record of the version the rule
// depends on.
#include <gtest/gtest.h>

#include "certificates/a1/dxa1_cases.h"

namespace tvr::testkit {
namespace {

// Processing dates inside the windows of 010100, 010200 and 010300. Each case names the date that
// matches its record's version, since a record checked outside its window draws DXA1001.
const std::string k0101 = kDxa1Date0101;
const std::string k0102 = kA1Date;
const std::string k0103 = kDxa1Date0103;

// Walks the ZUSTAENDIGKEIT-DRV-ABV group as three 116-byte blocks (NAME-TRAEGER, Einzugsstelle,
// ABV) at z, z + 116 and z + 232, then the 17-byte MITGLIEDSNUMMER at z + 348. Each block holds a
// 30-byte name, the street at +30, the house number at +63, the postcode at +72 and the town at
// +82.
TEST(A1Dxa1Groups, InsuranceResponsibility) {
  const Rec& full = dxa1_full();
  // z is where the group starts in the every-group record. Its last byte is z + 464, because the
  // DRV and ABV records grow by 465 bytes (1888 - 1423) in dxa1_test.
  const int z = full_offsets().responsibility;
  // A DRV record and an ABV record of 010100 cover the ABV part that must stay blank and the
  // version that changes which fields count. Their offsets come from dxa1_offsets with the same
  // groups, so each change lands on that record's own layout.
  const Rec drv = a1_dxa1("010200", {.responsibility = '1'});
  const int zd = dxa1_offsets({.responsibility = '1'}).responsibility;
  const Rec abv_0101 = a1_dxa1("010100", {.responsibility = '2'});
  const int za = dxa1_offsets({.responsibility = '2'}).responsibility;
  // Each case is a name, the changed record, a value run_dxa1_case does not read, the processing
  // date and the codes expected in order.
  const std::vector<Case> cases = {
      {"ZUSTAENDIGKEIT-DRV-ABV", with(dxa1_v02(), dxa1_offsets().zustaendigkeit, "3"), 0, k0102, {"DXA1P35"}},
      {"NAME-TRAEGER blank", with(full, z, std::string(30, ' ')), 0, k0102, {"DXA1P77"}},
      {"Traeger STRASSE", with(full, z + 30, "Ruhr--strasse"), 0, k0102, {"DXA1503"}},
      {"Traeger HAUSNUMMER", with(full, z + 63, "-2"), 0, k0102, {"DXA1514"}},
      {"Traeger POSTLEITZAHL malformed", with(full, z + 72, "1070X"), 0, k0102, {"DXA1515"}},
      {"Traeger POSTLEITZAHL blank", with(full, z + 72, "     "), 0, k0102, {"DXA1P78"}},
      {"Traeger ORT", with(full, z + 82, "B     "), 0, k0102, {"DXA1519"}},
      {"NAME-EINZUGSTELLE blank", with(full, z + 116, std::string(30, ' ')), 0, k0102, {"DXA1P39"}},
      {"Einzugsstelle STRASSE", with(full, z + 146, "Wilhelm--strasse"), 0, k0102, {"DXA1520"}},
      {"Einzugsstelle HAUSNUMMER", with(full, z + 179, "1--2"), 0, k0102, {"DXA1530"}},
      {"Einzugsstelle POSTLEITZAHL malformed", with(full, z + 188, "1096X"), 0, k0102, {"DXA1540"}},
      {"Einzugsstelle POSTLEITZAHL blank", with(full, z + 188, "     "), 0, k0102, {"DXA1P40"}},
      {"Einzugsstelle ORT", with(full, z + 198, "Ber--lin"), 0, k0102, {"DXA1550"}},
      {"ABV NAME-TRAEGER blank", with(full, z + 232, std::string(30, ' ')), 0, k0102, {"DXA1P36"}},
      {"ABV STRASSE", with(full, z + 262, "Tersteegen--strasse"), 0, k0102, {"DXA1460"}},
      {"ABV HAUSNUMMER", with(full, z + 295, "9$"), 0, k0102, {"DXA1471"}},
      {"ABV POSTLEITZAHL malformed", with(full, z + 304, "4047X"), 0, k0102, {"DXA1480"}},
      {"ABV POSTLEITZAHL blank", with(full, z + 304, "     "), 0, k0102, {"DXA1P37"}},
      {"ABV ORT", with(full, z + 314, "1Duesseldorf"), 0, k0102, {"DXA1492"}},
      {"MITGLIEDSNUMMER blank", with(full, z + 348, std::string(17, ' ')), 0, k0102, {"DXA1500"}},
      {"MITGLIEDSNUMMER form", with(full, z + 348, "X2345678901230018"), 0, k0102, {"DXA1501"}},
      {"MITGLIEDSNUMMER check digit", with(full, z + 348, "12345678901230019"), 0, k0102, {"DXA1502"}},
      {"RESERVE", with(full, z + 464, "X"), 0, k0102, {"DXA1P41"}},
      {"DRV: the ABV part blank", drv, 0, k0102, {}},
      {"DRV: the ABV part filled", with(drv, zd + 232, "Versorgungswerk"), 0, k0102, {"DXA1P38"}},
      {"ABV below 010200: Angaben-PKV filled", abv_0101, 0, k0101, {"DXA1P76"}},
      {"ABV below 010200: Angaben-PKV blank, its fields not tested", with(abv_0101, za, std::string(116, ' ')), 0,
       k0101, {}},
      {"DRV below 010200: NAME-TRAEGER blank", with(a1_dxa1("010100", {.responsibility = '1'}), zd, std::string(30, ' ')),
       0, k0101, {"DXA1P77"}},
  };
  expect_codes(cases, run_dxa1_case);
}

// Covers the posting part at p and the sites at s. The posting part holds MITGLIEDSSTAAT at p,
// BEFRISTUNG at p + 3, BEGINN and ENDE as 8-byte dates at p + 4 and p + 12, and the activity code
// at p + 20. Each site is 259 bytes, so the third starts at s + 2 * 259 and s + 258 is a site's
// last byte.
TEST(A1Dxa1Groups, PostingAndSites) {
  const Rec& full = dxa1_full();
  const Dxa1Offsets& o = full_offsets();
  // BEFRISTUNG 'N' skips both dates, so even 'XXXXXXXX00000000' passes.
  const int p = o.posting;
  const int s = o.sites;
  const Rec& v1 = dxa1_v01();
  // p1 is the base layout's posting offset. The 010100 cases use it with dxa1_v01, which is built
  // without extra groups.
  const int p1 = dxa1_offsets().posting;
  // From 010200, BEGINN only has to be non-zero digits, so 20190199 passes, while ENDE must be a
  // valid date not before BEGINN. A zero ENDE draws DXA1591 then DXA1590, but both dates zeroed
  // draw DXA1590 once. Below 010200, an invalid BEGINN draws DXA1580 and an ENDE before BEGINN is
  // not refused.
  const std::vector<Case> cases = {
      {"MITGLIEDSSTAAT-ENTSENDUNG", with(full, p, "ABC"), 0, k0102, {"DXA1P42"}},
      {"BEFRISTUNG-ENTSENDUNG", with(full, p + 3, "X"), 0, k0102, {"DXA1570"}},
      {"unlimited: the dates not tested", with(with(full, p + 3, "N"), p + 4, "XXXXXXXX00000000"), 0, k0102, {}},
      {"from 010200 BEGINN zeros", with(full, p + 4, "00000000"), 0, k0102, {"DXA1590"}},
      {"from 010200 BEGINN not digits", with(full, p + 4, "2019070X"), 0, k0102, {"DXA1590"}},
      {"from 010200 BEGINN a number, no date", with(full, p + 4, "20190199"), 0, k0102, {}},
      {"from 010200 ENDE zeros", with(full, p + 12, "00000000"), 0, k0102, {"DXA1591", "DXA1590"}},
      {"from 010200 ENDE before BEGINN", with(full, p + 12, "20190630"), 0, k0102, {"DXA1591"}},
      {"from 010200 ENDE invalid", with(full, p + 12, "20191332"), 0, k0102, {"DXA1591"}},
      {"from 010200 both zeros", with(full, p + 4, "0000000000000000"), 0, k0102, {"DXA1590"}},
      {"below 010200 BEGINN invalid", with(v1, p1 + 4, "20190732"), 0, k0101, {"DXA1580"}},
      {"below 010200 ENDE zeros", with(v1, p1 + 12, "00000000"), 0, k0101, {"DXA1591"}},
      {"below 010200 ENDE before BEGINN passes", with(v1, p1 + 12, "20190630"), 0, k0101, {}},
      {"TAETIGKEITSBESCHREIBUNG-AUSLAND zero", with(full, p + 20, "00000"), 0, k0102, {"DXA1P43"}},
      {"TAETIGKEITSBESCHREIBUNG-AUSLAND not digits", with(full, p + 20, "1234X"), 0, k0102, {"DXA1P43"}},
      {"site NAME blank", with(full, s, std::string(30, ' ')), 0, k0102, {"DXA1P46"}},
      {"site STRASSE", with(full, s + 30, "Oxford--Street"), 0, k0102, {"DXA1630"}},
      {"site HAUSNUMMER", with(full, s + 63, "1--0"), 0, k0102, {"DXA1640"}},
      {"site POSTLEITZAHL blank", with(full, s + 112, "       "), 0, k0102, {"DXA1P47"}},
      {"site POSTLEITZAHL bad character", with(full, s + 112, "W1D#1BS"), 0, k0102, {"DXA1651"}},
      {"site ORT", with(full, s + 122, "L     "), 0, k0102, {"DXA1663"}},
      {"site LAENDERSCHLUESSEL", with(full, s + 156, "ABC"), 0, k0102, {"DXA1P48"}},
      {"site RESERVE", with(full, s + 258, "X"), 0, k0102, {"DXA1P49"}},
      {"third site", with(full, s + 2 * 259, std::string(30, ' ')), 0, k0102, {"DXA1P46"}},
  };
  expect_codes(cases, run_dxa1_case);
}

// Covers EINSATZ at e, its count at e + 1 and the 16-byte periods (BEGINN then ENDE) from e + 2,
// so the fifth ENDE is at e + 2 + 4 * 16 + 8 = e + 74. The replaced person at r holds names from r
// + 1, GEBURTSDATUM at r + 121, four 8-byte dates from r + 129 and ABLOESUNGSGRUND at r + 161,
// with r + 261 as the last of its 262 bytes.
TEST(A1Dxa1Groups, PostingPeriodsAndReplacedPerson) {
  const Rec& full = dxa1_full();
  const Dxa1Offsets& o = full_offsets();
  const int e = o.deployment;
  const int r = o.replaced;
  // With EINSATZ set to N, two periods draw DXA1P53, and their fields are still checked
  // afterwards. The 'both tested' case therefore also expects DXA1P51 for the first BEGINN (month
  // 13) and DXA1P52 for the second ENDE at e2 + 2 + 16 + 8.
  const Rec two_periods = a1_dxa1("010200", {.periods = 2});
  const int e2 = dxa1_offsets({.periods = 2}).deployment;
  // The counts are changed on dxa1_v02: ANZAHL-ENTSENDUNG 6 and ANZAHL-ABLOESUNG 2 fail their own
  // rule, and 'J0' sets EINSATZ to J with a period count of 0.
  const std::vector<Case> cases = {
      {"EINSATZ", with(full, e, "X"), 0, k0102, {"DXA1690"}},
      {"ANZAHL-ENTSENDUNG", with(dxa1_v02(), dxa1_offsets().deployment + 1, "6"), 0, k0102, {"DXA1P50"}},
      {"EINSATZ J without periods", with(dxa1_v02(), dxa1_offsets().deployment, "J0"), 0, k0102, {"DXA1691"}},
      {"EINSATZ N with two periods, both tested",
       with(with(with(two_periods, e2, "N"), e2 + 2, "20171301"), e2 + 2 + 16 + 8, "2017063X"), 0, k0102,
       {"DXA1P53", "DXA1P51", "DXA1P52"}},
      {"EINSATZ N with two periods", with(two_periods, e2, "N"), 0, k0102, {"DXA1P53"}},
      {"period BEGINN", with(full, e + 2, "20170001"), 0, k0102, {"DXA1P51"}},
      {"fifth period ENDE", with(full, e + 2 + 4 * 16 + 8, "20170631"), 0, k0102, {"DXA1P52"}},
      {"AN-UEBERLASSUNG-ENTSENDUNG", with(full, o.replacement, "X"), 0, k0102, {"DXA1710"}},
      {"ANZAHL-ABLOESUNG", with(dxa1_v02(), dxa1_offsets().replacement + 1, "2"), 0, k0102, {"DXA1P55"}},
      {"replaced GESCHLECHT", with(full, r, "Q"), 0, k0102, {"DXA1730"}},
      {"replaced VORNAME blank", with(full, r + 1, "    "), 0, k0102, {"DXA1P56"}},
      {"replaced VORNAME doubled special", with(full, r + 1, "H--ans"), 0, k0102, {"DXA1740"}},
      {"replaced FAMILIENNAME blank", with(full, r + 31, "     "), 0, k0102, {"DXA1P57"}},
      {"replaced FAMILIENNAME bad last", with(full, r + 31, "Meier-"), 0, k0102, {"DXA1758"}},
      {"replaced '+' in both names", with(with(full, r + 1, "+   "), r + 31, "+    "), 0, k0102, {"DXA1P58"}},
      {"replaced VORSATZWORT", with(full, r + 61, "vonn"), 0, k0102, {"DXA1764"}},
      {"replaced NAMENSZUSATZ", with(full, r + 81, "Fr$hr"), 0, k0102, {"DXA1771"}},
      {"replaced NAMENSTITEL", with(full, r + 101, "Dr-"), 0, k0102, {"DXA1786"}},
      {"replaced GEBURTSDATUM", with(full, r + 121, "19700132"), 0, k0102, {"DXA1P59"}},
      {"BEGINN-GEPLANTER-ENTSENDEZEITRAUM", with(full, r + 129, "2019010X"), 0, k0102, {"DXA1P60"}},
      {"ENDE-GEPLANTER-ENTSENDEZEITRAUM", with(full, r + 137, "20190631"), 0, k0102, {"DXA1P61"}},
      {"BEGINN-TATSAECHLICHER-ENTSENDEZEITRAUM", with(full, r + 145, "00000000"), 0, k0102, {"DXA1P62"}},
      {"ENDE-TATSAECHLICHER-ENTSENDEZEITRAUM", with(full, r + 153, "        "), 0, k0102, {"DXA1P63"}},
      {"ABLOESUNGSGRUND", with(full, r + 161, "4"), 0, k0102, {"DXA1810"}},
      {"replaced RESERVE", with(full, r + 261, "X"), 0, k0102, {"DXA1P64"}},
  };
  expect_codes(cases, run_dxa1_case);
}

// Covers the employment part at b: BEGINN (8 bytes), the activity code at b + 8, one-byte flags
// from b + 13 to b + 18, NAME-ARBEITGEBER at b + 19, the address from b + 59, TELEFONNUMMER at b +
// 188, EMAIL at b + 228, RECHTSFORM at b + 298, BETRIEBSNUMMER-VU from b + 299 and the contact
// person count at b + 314.
TEST(A1Dxa1Groups, EmployerAndClosingPart) {
  const Rec& full = dxa1_full();
  const Dxa1Offsets& o = full_offsets();
  const int b = o.employment;
  const int k = o.contact_person;
  // The closing part starts at c with one-byte flags and the two-digit WIRTSCHAFTSSEKTOR at c + 2.
  // Below 010300 its RESERVE runs from c + 9 to c + 508. From 010300, GEBURTSLAND takes c + 9 to c
  // + 11 and the RESERVE starts at c + 12.
  const int c = o.closing;
  // v3, with the base offsets b3 and c3, covers what changes at 010300: byte 13 becomes GELTUNG,
  // and GEBURTSLAND replaces the start of the closing RESERVE.
  const Rec& v3 = dxa1_v03();
  const int b3 = dxa1_offsets().employment;
  const int c3 = dxa1_offsets().closing;
  // The employer's LAENDERSCHLUESSEL is refused even next to a foreign postcode. EMAIL may be
  // blank but is checked when filled. Bytes b + 49 to b + 58 draw no code even when filled with
  // '$'.
  const std::vector<Case> cases = {
      {"BEGINN-DER-BESCHAEFTIGUNG", with(full, b, "20100431"), 0, k0102, {"DXA1P65"}},
      {"TAETIGKEIT-IN-DEUTSCHLAND", with(full, b + 8, "00000"), 0, k0102, {"DXA1P66"}},
      {"byte 13 below 010300", with(full, b + 13, "X"), 0, k0102, {"DXA1830"}},
      {"GELTUNG from 010300", with(v3, b3 + 13, "X"), 0, k0103, {"DXA1830"}},
      {"ENTGELTANSPRUCH-AG-DEUTSCHLAND", with(full, b + 14, "X"), 0, k0102, {"DXA1840"}},
      {"ANWERBUNG-AN", with(full, b + 15, "X"), 0, k0102, {"DXA1850"}},
      {"ENTSCHEIDUNG-ARBEITSVERTRAG", with(full, b + 16, "X"), 0, k0102, {"DXA1851"}},
      {"ENTLASSUNG", with(full, b + 17, "X"), 0, k0102, {"DXA1852"}},
      {"ENTSCHEIDUNG-AUSUEBUNG-AUFGABE", with(full, b + 18, "X"), 0, k0102, {"DXA1853"}},
      {"NAME-ARBEITGEBER blank", with(full, b + 19, std::string(30, ' ')), 0, k0102, {"DXA1P67"}},
      {"bytes 49-58 not tested", with(full, b + 49, "$$$$$$$$$$"), 0, k0102, {}},
      {"employer STRASSE", with(full, b + 59, "Industrie--strasse"), 0, k0102, {"DXA1870"}},
      {"employer HAUSNUMMER", with(full, b + 92, "10-"), 0, k0102, {"DXA1882"}},
      {"employer POSTLEITZAHL malformed", with(full, b + 141, "5066X"), 0, k0102, {"DXA1890"}},
      {"employer POSTLEITZAHL blank", with(full, b + 141, "     "), 0, k0102, {"DXA1P68"}},
      {"employer ORT", with(full, b + 151, "K     "), 0, k0102, {"DXA1903"}},
      {"employer LAENDERSCHLUESSEL abroad", with(with(full, b + 141, "SW1A 1AA"), b + 185, "185"), 0, k0102,
       {"DXA1910"}},
      {"employer LAENDERSCHLUESSEL not digits", with(full, b + 185, "ABC"), 0, k0102, {"DXA1910"}},
      {"TELEFONNUMMER blank", with(full, b + 188, std::string(20, ' ')), 0, k0102, {"DXA1P69"}},
      {"EMAIL blank", with(full, b + 228, std::string(70, ' ')), 0, k0102, {}},
      {"EMAIL bad character", with(full, b + 228, "info x@musterbau.de"), 0, k0102, {"DXA1920"}},
      {"EMAIL two at-signs", with(full, b + 228, "info@@musterbau.de"), 0, k0102, {"DXA1921"}},
      {"RECHTSFORM-AG", with(full, b + 298, "4"), 0, k0102, {"DXA1930"}},
      {"BETRIEBSNUMMER-VU refused", with(full, b + 299, "66667778"), 0, k0102, {"DXA1940"}},
      {"BETRIEBSNUMMER-VU an A number", with(full, b + 299, "A1234564"), 0, k0102, {"DXA1940"}},
      {"BETRIEBSNUMMER-VU tail", with(full, b + 310, "X"), 0, k0102, {"DXA1940"}},
      {"ANZAHL-KONTAKTPERSON-AG", with(dxa1_v02(), dxa1_offsets().employment + 314, "2"), 0, k0102, {"DXA1P71"}},
      {"contact person GESCHLECHT", with(full, k, "Q"), 0, k0102, {"DXA1950"}},
      {"contact person VORNAME blank", with(full, k + 1, "     "), 0, k0102, {"DXA1P72"}},
      {"contact person VORNAME bad character", with(full, k + 1, "Pe$ra"), 0, k0102, {"DXA1963"}},
      {"contact person FAMILIENNAME blank", with(full, k + 31, "       "), 0, k0102, {"DXA1P73"}},
      {"contact person FAMILIENNAME three equal", with(full, k + 31, "Sssmidt"), 0, k0102, {"DXA1971"}},
      {"contact person '+' in both names", with(with(full, k + 1, "+    "), k + 31, "+      "), 0, k0102,
       {"DXA1P74"}},
      {"contact person RESERVE", with(full, k + 160, "X"), 0, k0102, {"DXA1P75"}},
      {"NENNENSWERTE-TAETIGKEIT-DEUTSCHLAND", with(full, c, "X"), 0, k0102, {"DXA1980"}},
      {"WEITERES-PERSONAL", with(full, c + 1, "X"), 0, k0102, {"DXA1981"}},
      {"WIRTSCHAFTSSEKTOR 23", with(full, c + 2, "23"), 0, k0102, {"DXA1982"}},
      {"WIRTSCHAFTSSEKTOR 00", with(full, c + 2, "00"), 0, k0102, {"DXA1982"}},
      {"WIRTSCHAFTSSEKTOR 22", with(full, c + 2, "22"), 0, k0102, {}},
      {"TATSAECHLICHE-VERHAELTNISSE", with(full, c + 4, "X"), 0, k0102, {"DXA1990"}},
      {"INFO-PFLICHT-BEI-UNTERBRECHUNG", with(full, c + 5, "X"), 0, k0102, {"DXA1991"}},
      {"INFO-PFLICHT-BEI-NICHT-ERFOLGTER-ENTSENDUNG", with(full, c + 6, "X"), 0, k0102, {"DXA1992"}},
      {"INFO-PFLICHT-ANDERER-AG-ODER-VERSETZUNG", with(full, c + 7, "X"), 0, k0102, {"DXA1993"}},
      {"INFO-PFLICHT-WEITERER-AUSLANDSBESCHAEFTIGUNG", with(full, c + 8, "X"), 0, k0102, {"DXA1994"}},
      {"RESERVE below 010300, its first byte", with(full, c + 9, "000"), 0, k0102, {"DXA1P90"}},
      {"RESERVE below 010300, its last byte", with(full, c + 508, "X"), 0, k0102, {"DXA1P90"}},
      {"GEBURTSLAND blank", with(v3, c3 + 9, "   "), 0, k0103, {"DXA1189"}},
      {"GEBURTSLAND unlisted", with(v3, c3 + 9, "500"), 0, k0103, {"DXA1189"}},
      {"RESERVE from 010300", with(v3, c3 + 12, "X"), 0, k0103, {"DXA1P90"}},
  };
  expect_codes(cases, run_dxa1_case);
}

}  // namespace
}  // namespace tvr::testkit

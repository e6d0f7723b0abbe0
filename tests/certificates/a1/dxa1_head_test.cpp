// DXA1: the rules of the head, the addresses, the contact address and the
// counts that announce them, each as a one-field change of a valid record.
#include <gtest/gtest.h>

#include "certificates/a1/dxa1_cases.h"

namespace tvr::testkit {
namespace {

// The same three processing dates, one inside each version's window as VersionWindows bounds them.
const std::string k0101 = kDxa1Date0101;
const std::string k0102 = kA1Date;
const std::string k0103 = kDxa1Date0103;

// Each case changes one field of the 010200 record at its fixed head offset: KENNUNG at 0, version
// at 4, sender at 10 (tail 24), receiver at 25 (tail 33), creation date and time at 40 and 48,
// names from 129, GEBURTSDATUM 279, GEBURTSORT 287, VERSICHERUNGSNUMMER 321, STAATSANGEHOERIGKEIT
// 333 and ANZAHL-ANSCHRIFT 336. An 'A' number passes only with its check digit.
TEST(A1Dxa1Head, OneFieldChanges) {
  const Rec& v2 = dxa1_v02();
  // The multi-field cases fix the report order, which is not byte order: GEBURTSORT at 287 comes
  // after VERSICHERUNGSNUMMER and STAATSANGEHOERIGKEIT, and a bad date plus a bad hour draw
  // DXA1P11 twice. A creation stamp after the processing date passes. A blank GEBURTSNAME is
  // refused in 010100 and 010200 but not in 010300.
  const std::vector<Case> cases = {
      {"KENNUNG", with(v2, 0, "DXA2"), 0, k0102, {"DXA1P10"}},
      {"sender refused", with(v2, 10, "12345672"), 0, k0102, {"DXA1010"}},
      {"sender not digits", with(v2, 10, "1234567X"), 0, k0102, {"DXA1010"}},
      {"sender's A number", with(v2, 10, "A1234564"), 0, k0102, {}},
      {"sender's A number with a wrong check digit", with(v2, 10, "A1234567"), 0, k0102, {"DXA1011"}},
      {"sender's tail", with(v2, 24, "X"), 0, k0102, {"DXA1010"}},
      {"receiver refused", with(v2, 25, "66667778"), 0, k0102, {"DXA1020"}},
      {"receiver's A number with a wrong check digit", with(v2, 25, "A1234567"), 0, k0102, {"DXA1021"}},
      {"receiver's tail", with(v2, 33, "X"), 0, k0102, {"DXA1020"}},
      {"the DVKA as receiver", with(v2, 25, "93121302"), 0, k0102, {"DXA1v01"}},
      {"creation date", with(v2, 40, "20191332"), 0, k0102, {"DXA1P11"}},
      {"creation time", with(v2, 48, "250000"), 0, k0102, {"DXA1P11"}},
      {"creation date and time", with(v2, 40, "2019133225"), 0, k0102, {"DXA1P11", "DXA1P11"}},
      {"creation bytes 54-59 not tested, nor the processing date",
       with(v2, 40, "20301231235959XXXXXX"), 0, k0102, {}},
      {"PROD-ID with a blank", with(v2, 60, "PRD 001"), 0, k0102, {"DXA1P12"}},
      {"MOD-ID with a blank", with(v2, 67, "MOD 0001"), 0, k0102, {"DXA1P13"}},
      {"DATENSATZ-ID characters", with(v2, 75, "A1;2019"), 0, k0102, {"DXA1040"}},
      {"DATENSATZ-ID blank", with(v2, 75, std::string(32, ' ')), 0, k0102, {"DXA1P14"}},
      {"AKTENZEICHEN-VERURSACHER characters", with(v2, 107, "AZ;4711"), 0, k0102, {"DXA1050"}},
      {"AKTENZEICHEN-VERURSACHER blank", with(v2, 107, std::string(20, ' ')), 0, k0102, {"DXA1P15"}},
      {"STORNOKENNZEICHEN", with(v2, 127, "X"), 0, k0102, {"DXA1060"}},
      {"GESCHLECHT", with(v2, 128, "Q"), 0, k0102, {"DXA1100"}},
      {"GESCHLECHT X", with(v2, 128, "X"), 0, k0102, {}},
      {"VORNAME doubled special", with(v2, 129, "Er--ika"), 0, k0102, {"DXA1110"}},
      {"VORNAME blank", with(v2, 129, std::string(30, ' ')), 0, k0102, {"DXA1P16"}},
      {"FAMILIENNAME bad first", with(v2, 159, "-Mustermann"), 0, k0102, {"DXA1126"}},
      {"FAMILIENNAME blank", with(v2, 159, std::string(30, ' ')), 0, k0102, {"DXA1P17"}},
      {"'+' as first and family name", with(with(v2, 129, "+    "), 159, "+         "), 0, k0102, {"DXA1P18"}},
      {"'+' as first and birth name", with(with(v2, 129, "+    "), 249, "+     "), 0, k0102, {"DXA1169"}},
      {"'+' as birth name alone", with(v2, 249, "+     "), 0, k0102, {}},
      {"VORSATZWORT not listed", with(v2, 189, "vonn"), 0, k0102, {"DXA1134"}},
      {"NAMENSZUSATZ bad character", with(v2, 209, "Fr$hr"), 0, k0102, {"DXA1141"}},
      {"NAMENSTITEL bad last", with(v2, 229, "Dr-"), 0, k0102, {"DXA1156"}},
      {"GEBURTSNAME doubled special", with(v2, 249, "Gab--ler"), 0, k0102, {"DXA1160"}},
      {"GEBURTSNAME blank in 010200", with(v2, 249, "      "), 0, k0102, {"DXA1P19"}},
      {"GEBURTSNAME blank in 010100", with(dxa1_v01(), 249, "      "), 0, k0101, {"DXA1P19"}},
      {"GEBURTSNAME blank in 010300", with(dxa1_v03(), 249, "      "), 0, k0103, {}},
      {"GEBURTSDATUM", with(v2, 279, "19641332"), 0, k0102, {"DXA1P20"}},
      {"VERSICHERUNGSNUMMER blank", with(v2, 321, std::string(12, ' ')), 0, k0102, {}},
      {"VERSICHERUNGSNUMMER form", with(v2, 321, "1507064XC103"), 0, k0102, {"DXA1190"}},
      {"VERSICHERUNGSNUMMER check digit", with(v2, 321, "15070649C104"), 0, k0102, {"DXA1193"}},
      {"STAATSANGEHOERIGKEIT not digits", with(v2, 333, "ABC"), 0, k0102, {"DXA1200"}},
      {"STAATSANGEHOERIGKEIT unlisted", with(v2, 333, "500"), 0, k0102, {"DXA1200"}},
      {"GEBURTSORT doubled special", with(v2, 287, "Ber--lin"), 0, k0102, {"DXA1180"}},
      {"VERSICHERUNGSNUMMER and STAATSANGEHOERIGKEIT before GEBURTSORT",
       with(with(with(with(v2, 279, "19641332"), 287, "Ber--lin"), 321, "15070649C104"), 333, "ABC"), 0, k0102,
       {"DXA1P20", "DXA1193", "DXA1200", "DXA1180"}},
      {"ANZAHL-ANSCHRIFT", with(v2, 336, "3"), 0, k0102, {"DXA1P22"}},
      {"ANZAHL-ANSCHRIFT 0", with(v2, 336, "0"), 0, k0102, {"DXA1P22"}},
  };
  expect_codes(cases, run_dxa1_case);
}

// The cases bound the windows as follows: 010100 up to 20180630, 010200 from 20180701 to 20190630,
// and 010300 from 20190701. Each boundary is tested on both sides, and any version outside these
// windows draws DXA1001.
TEST(A1Dxa1Head, VersionWindows) {
  const std::vector<Case> cases = {
      {"010100 on 20180630", dxa1_v01(), 0, "20180630120000", {}},
      {"010100 on 20180701", dxa1_v01(), 0, "20180701120000", {"DXA1001"}},
      {"010200 on 20180630", dxa1_v02(), 0, "20180630120000", {"DXA1001"}},
      {"010200 on 20180701", dxa1_v02(), 0, "20180701120000", {}},
      {"010200 on 20190630", dxa1_v02(), 0, "20190630120000", {}},
      {"010200 on 20190701", dxa1_v02(), 0, "20190701120000", {"DXA1001"}},
      {"010300 on 20190630", dxa1_v03(), 0, "20190630120000", {"DXA1001"}},
      {"010300 on 20190701", dxa1_v03(), 0, "20190701120000", {}},
      {"010000", with(dxa1_v02(), 4, "010000"), 0, k0102, {"DXA1001"}},
      {"not digits", with(dxa1_v02(), 4, "0102AB"), 0, k0102, {"DXA1001"}},
      // A refused version does not end the check; a version that is no number
      // counts as below every version (GEBURTSNAME blank is refused).
      {"not digits, then the fields", with(with(dxa1_v02(), 4, "01020X"), 249, "      "), 0, k0102,
       {"DXA1001", "DXA1P19"}},
  };
  expect_codes(cases, run_dxa1_case);
}

// The first address starts at a1 = 337, right after ANZAHL-ANSCHRIFT at 336. Its fields sit at
// ANSCHRIFTSART +0, street +1, house number +34, postcode +83, town +93 and LAENDERSCHLUESSEL
// +127. +229 is its last byte, since a second address adds 230 bytes (1653 - 1423).
TEST(A1Dxa1Head, AddressesAndContactAddress) {
  // v2 carries the first address, and ANZAHL-ANSCHRIFT 0 is refused. Only full holds the second
  // address and the contact address.
  const Rec& v2 = dxa1_v02();
  const Rec& full = dxa1_full();
  const Dxa1Offsets& o = full_offsets();
  const int a1 = 337;
  const int a2 = o.address2;
  // k is the contact address in the every-group record. It adds 290 bytes (1713 - 1423), so k +
  // 289 is its RESERVE's last byte.
  const int k = o.contact;
  // LAENDERSCHLUESSEL is reported before POSTLEITZAHL and ORT, and the country code 185 lets a
  // non-German postcode pass. The contact count accepts 0 or 1 below 010300 and only 0 from
  // 010300, with DXA1P27 otherwise.
  const std::vector<Case> cases = {
      {"ANSCHRIFTSART", with(v2, a1, "3"), 0, k0102, {"DXA1210"}},
      {"STRASSE", with(v2, a1 + 1, "Haupt--strasse"), 0, k0102, {"DXA1220"}},
      {"HAUSNUMMER", with(v2, a1 + 34, "1--2"), 0, k0102, {"DXA1230"}},
      {"POSTLEITZAHL malformed", with(v2, a1 + 83, "1011A"), 0, k0102, {"DXA1240"}},
      {"POSTLEITZAHL blank", with(v2, a1 + 83, "     "), 0, k0102, {"DXA1P23"}},
      {"ORT too short", with(v2, a1 + 93, "B     "), 0, k0102, {"DXA1253"}},
      {"LAENDERSCHLUESSEL before POSTLEITZAHL and ORT",
       with(with(with(v2, a1 + 83, "     "), a1 + 93, "B     "), a1 + 127, "ABC"), 0, k0102,
       {"DXA1260", "DXA1P23", "DXA1253"}},
      {"a foreign address", with(with(v2, a1 + 83, "SW1A 1AA  "), a1 + 127, "185"), 0, k0102, {}},
      {"RESERVE", with(v2, a1 + 229, "X"), 0, k0102, {"DXA1P25"}},
      {"second address STRASSE", with(full, a2 + 1, "Baker--Street"), 0, k0102, {"DXA1220"}},
      {"second address RESERVE", with(full, a2 + 130, "X"), 0, k0102, {"DXA1P25"}},
      {"ANZAHL-KONTAKTANSCHRIFT 2 below 010300", with(v2, dxa1_offsets().contact_count, "2"), 0, k0102, {"DXA1P27"}},
      {"ANZAHL-KONTAKTANSCHRIFT 1 in 010300", with(dxa1_v03(), dxa1_offsets().contact_count, "1"), 0, k0103, {"DXA1P27"}},
      {"contact GESCHLECHT", with(full, k, "Q"), 0, k0102, {"DXA1270"}},
      {"contact VORNAME blank", with(full, k + 1, "   "), 0, k0102, {"DXA1P28"}},
      {"contact VORNAME bad character", with(full, k + 1, "M$x"), 0, k0102, {"DXA1283"}},
      {"contact FAMILIENNAME blank", with(full, k + 31, std::string(10, ' ')), 0, k0102, {"DXA1P29"}},
      {"contact FAMILIENNAME bad first", with(full, k + 31, "-Mustermann"), 0, k0102, {"DXA1296"}},
      {"contact '+' in both names", with(with(full, k + 1, "+  "), k + 31, "+         "), 0, k0102, {"DXA1P30"}},
      {"contact STRASSE", with(full, k + 61, "Neben--weg"), 0, k0102, {"DXA1300"}},
      {"contact HAUSNUMMER", with(full, k + 94, "2$"), 0, k0102, {"DXA1311"}},
      {"contact POSTLEITZAHL blank", with(full, k + 143, "     "), 0, k0102, {"DXA1P31"}},
      {"contact POSTLEITZAHL malformed", with(full, k + 143, "8033X"), 0, k0102, {"DXA1320"}},
      {"contact ORT", with(full, k + 153, "1Muenchen"), 0, k0102, {"DXA1332"}},
      {"contact LAENDERSCHLUESSEL", with(full, k + 187, "500"), 0, k0102, {"DXA1P32"}},
      {"contact RESERVE", with(full, k + 289, "X"), 0, k0102, {"DXA1P33"}},
  };
  expect_codes(cases, run_dxa1_case);
}

}  // namespace
}  // namespace tvr::testkit

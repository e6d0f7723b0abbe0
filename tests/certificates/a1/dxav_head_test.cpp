// DXAV: the rules of the head, the version windows, the addresses, the
// contact address and the counts that announce them, each as a one-field
// change of a valid record.
#include <gtest/gtest.h>

#include "certificates/a1/dxav_cases.h"

namespace tvr::testkit {
namespace {

// The same window dates as in the body suite: k0101 for 010100 records and k0102 for 010200.
const std::string k0101 = kA1Date;
const std::string k0102 = kDxavDate0102;

// Head and person fields lie before any repeated group, so the offsets here are absolute positions
// in v1: 10 the sender, 25 the receiver, 40 creation date and time, 128 GESCHLECHT, 129 VORNAME,
// 159 FAMILIENNAME, 249 GEBURTSNAME, 321 VERSICHERUNGSNUMMER.
TEST(A1DxavHead, OneFieldChanges) {
  const Rec& v1 = dxav_v01();
  // One value across creation date and time raises DXAVP11 once for each part. The last case lists
  // its codes in check order, with VERSICHERUNGSNUMMER and STAATSANGEHOERIGKEIT ahead of
  // GEBURTSORT at 287. A '+' in first and family name raises DXAVP18, and in first and birth name
  // DXAV169. A blank GEBURTSNAME is refused in 010100 but passes in 010200.
  const std::vector<Case> cases = {
      {"KENNUNG", with(v1, 0, "DXA1"), 0, k0101, {"DXAVP10"}},
      {"sender refused", with(v1, 10, "12345672"), 0, k0101, {"DXAV010"}},
      {"sender's A number with a wrong check digit", with(v1, 10, "A1234567"), 0, k0101, {"DXAV011"}},
      {"sender's tail", with(v1, 24, "X"), 0, k0101, {"DXAV010"}},
      // Any readable receiver but the DVKA is refused; an unreadable one only by its own rule.
      {"receiver other than the DVKA", with(v1, 25, "66667777"), 0, k0101, {"DXAVv01"}},
      {"receiver refused and other than the DVKA", with(v1, 25, "66667778"), 0, k0101, {"DXAV020", "DXAVv01"}},
      {"receiver not readable", with(v1, 25, "9312130X"), 0, k0101, {"DXAV020"}},
      {"receiver's A number with a wrong check digit", with(v1, 25, "A1234567"), 0, k0101,
       {"DXAV021", "DXAVv01"}},
      {"receiver's tail", with(v1, 33, "X"), 0, k0101, {"DXAV020"}},
      {"creation date and time", with(v1, 40, "2019133225"), 0, k0101, {"DXAVP11", "DXAVP11"}},
      {"PROD-ID with a blank", with(v1, 60, "PRD 001"), 0, k0101, {"DXAVP13"}},
      {"MOD-ID with a blank", with(v1, 67, "MOD 0001"), 0, k0101, {"DXAVP15"}},
      {"DATENSATZ-ID characters", with(v1, 75, "A1;2019"), 0, k0101, {"DXAV040"}},
      {"DATENSATZ-ID blank", with(v1, 75, std::string(32, ' ')), 0, k0101, {"DXAVP12"}},
      {"AKTENZEICHEN-VERURSACHER characters", with(v1, 107, "AZ;4711"), 0, k0101, {"DXAV050"}},
      {"AKTENZEICHEN-VERURSACHER blank", with(v1, 107, std::string(20, ' ')), 0, k0101, {}},
      {"STORNOKENNZEICHEN", with(v1, 127, "X"), 0, k0101, {"DXAV060"}},
      {"GESCHLECHT", with(v1, 128, "Q"), 0, k0101, {"DXAV100"}},
      {"VORNAME doubled special", with(v1, 129, "Er--ika"), 0, k0101, {"DXAV110"}},
      {"VORNAME blank", with(v1, 129, std::string(30, ' ')), 0, k0101, {"DXAVP14"}},
      {"FAMILIENNAME bad first", with(v1, 159, "-Mustermann"), 0, k0101, {"DXAV126"}},
      {"FAMILIENNAME blank", with(v1, 159, std::string(30, ' ')), 0, k0101, {"DXAVP16"}},
      {"'+' as first and family name", with(with(v1, 129, "+    "), 159, "+         "), 0, k0101, {"DXAVP18"}},
      {"'+' as first and birth name", with(with(v1, 129, "+    "), 249, "+     "), 0, k0101, {"DXAV169"}},
      {"VORSATZWORT not listed", with(v1, 189, "vonn"), 0, k0101, {"DXAV134"}},
      {"NAMENSZUSATZ bad character", with(v1, 209, "Fr$hr"), 0, k0101, {"DXAV141"}},
      {"NAMENSTITEL bad last", with(v1, 229, "Dr-"), 0, k0101, {"DXAV156"}},
      {"GEBURTSNAME doubled special", with(v1, 249, "Gab--ler"), 0, k0101, {"DXAV160"}},
      {"GEBURTSNAME blank in 010100", with(v1, 249, "      "), 0, k0101, {"DXAVP20"}},
      {"GEBURTSNAME blank in 010200", with(dxav_v02(), 249, "      "), 0, k0102, {}},
      {"GEBURTSDATUM", with(v1, 279, "19641332"), 0, k0101, {"DXAVP22"}},
      {"VERSICHERUNGSNUMMER blank", with(v1, 321, std::string(12, ' ')), 0, k0101, {}},
      {"VERSICHERUNGSNUMMER check digit", with(v1, 321, "15070649C104"), 0, k0101, {"DXAV193"}},
      {"VERSICHERUNGSNUMMER and STAATSANGEHOERIGKEIT before GEBURTSORT",
       with(with(with(with(v1, 279, "19641332"), 287, "Ber--lin"), 321, "1507064XC103"), 333, "ABC"), 0, k0101,
       {"DXAVP22", "DXAV190", "DXAV200", "DXAV180"}},
  };
  expect_codes(cases, run_dxav_case);
}

// Timestamps are a date followed by a time. Tested at noon, 010100 passes on 20190630 and gets
// DXAV001 on 20190701, and 010200 the reverse, so the windows part between those two days. 010000
// and 010300 lie outside both and are refused.
TEST(A1DxavHead, VersionWindows) {
  const std::vector<Case> cases = {
      {"010100 on 20190630", dxav_v01(), 0, "20190630120000", {}},
      {"010100 on 20190701", dxav_v01(), 0, "20190701120000", {"DXAV001"}},
      {"010200 on 20190630", dxav_v02(), 0, "20190630120000", {"DXAV001"}},
      {"010200 on 20190701", dxav_v02(), 0, "20190701120000", {}},
      {"010000", with(dxav_v01(), 4, "010000"), 0, k0101, {"DXAV001"}},
      {"010300", with(dxav_v02(), 4, "010300"), 0, k0102, {"DXAV001"}},
      // A refused version does not end the check; a version that is no number
      // counts as below every version (GEBURTSNAME blank is refused, the
      // closing part is read as 010100's: GEBURTSLAND stands in its RESERVE).
      {"not digits, then the fields", with(with(dxav_v02(), 4, "01020X"), 249, "      "), 0, k0102,
       {"DXAV001", "DXAVP20", "DXAVP90"}},
  };
  expect_codes(cases, run_dxav_case);
}

TEST(A1DxavHead, AddressesAndContactAddress) {
  const Rec& v1 = dxav_v01();
  const Rec& full = dxav_full();
  const DxavOffsets& o = dxav_full_offsets();
  // The first address starts right behind ANZAHL-ANSCHRIFT at 336 and is 230 bytes long.
  // LAENDERSCHLUESSEL takes a1 + 127 to a1 + 129 and RESERVE a1 + 130 to a1 + 229, so the cases
  // probe the first address's last reserve byte and the second address's first one.
  const int a1 = 337;
  // The second address and the contact address exist only in the full record, so a2 and k come
  // from its table. The contact address is 290 bytes (3238 - 2948 in the length test), which makes
  // k + 289 its RESERVE's last byte.
  const int a2 = o.address2;
  const int k = o.contact;
  // ANZAHL-KONTAKTANSCHRIFT is changed on the plain records at the position the plain table gives:
  // 2 is refused in 010100, and in 010200 even 1 is refused.
  const std::vector<Case> cases = {
      {"ANSCHRIFTSART", with(v1, a1, "3"), 0, k0101, {"DXAV210"}},
      {"STRASSE", with(v1, a1 + 1, "Haupt--strasse"), 0, k0101, {"DXAV220"}},
      {"HAUSNUMMER", with(v1, a1 + 34, "1--2"), 0, k0101, {"DXAV230"}},
      {"POSTLEITZAHL malformed", with(v1, a1 + 83, "1011A"), 0, k0101, {"DXAV240"}},
      {"POSTLEITZAHL blank", with(v1, a1 + 83, "     "), 0, k0101, {"DXAVP25"}},
      {"ORT too short", with(v1, a1 + 93, "B     "), 0, k0101, {"DXAV253"}},
      {"LAENDERSCHLUESSEL before POSTLEITZAHL and ORT",
       with(with(with(v1, a1 + 83, "     "), a1 + 93, "B     "), a1 + 127, "ABC"), 0, k0101,
       {"DXAV260", "DXAVP25", "DXAV253"}},
      {"RESERVE", with(v1, a1 + 229, "X"), 0, k0101, {"DXAVP92"}},
      {"second address STRASSE", with(full, a2 + 1, "Baker--Street"), 0, k0101, {"DXAV220"}},
      {"second address RESERVE", with(full, a2 + 130, "X"), 0, k0101, {"DXAVP92"}},
      {"ANZAHL-KONTAKTANSCHRIFT 2 in 010100", with(v1, dxav_offsets().contact_count, "2"), 0, k0101, {"DXAVP26"}},
      {"ANZAHL-KONTAKTANSCHRIFT 1 in 010200", with(dxav_v02(), dxav_offsets().contact_count, "1"), 0, k0102,
       {"DXAVP26"}},
      {"contact GESCHLECHT", with(full, k, "Q"), 0, k0101, {"DXAV270"}},
      {"contact VORNAME blank", with(full, k + 1, "   "), 0, k0101, {"DXAVP28"}},
      {"contact VORNAME bad character", with(full, k + 1, "M$x"), 0, k0101, {"DXAV283"}},
      {"contact FAMILIENNAME blank", with(full, k + 31, std::string(10, ' ')), 0, k0101, {"DXAVP30"}},
      {"contact FAMILIENNAME bad first", with(full, k + 31, "-Mustermann"), 0, k0101, {"DXAV296"}},
      {"contact '+' in both names", with(with(full, k + 1, "+  "), k + 31, "+         "), 0, k0101, {"DXAVP32"}},
      {"contact STRASSE", with(full, k + 61, "Neben--weg"), 0, k0101, {"DXAV300"}},
      {"contact HAUSNUMMER", with(full, k + 94, "2$"), 0, k0101, {"DXAV311"}},
      {"contact POSTLEITZAHL blank", with(full, k + 143, "     "), 0, k0101, {"DXAVP34"}},
      {"contact POSTLEITZAHL malformed", with(full, k + 143, "8033X"), 0, k0101, {"DXAV320"}},
      {"contact ORT", with(full, k + 153, "1Muenchen"), 0, k0101, {"DXAV332"}},
      {"contact LAENDERSCHLUESSEL", with(full, k + 187, "500"), 0, k0101, {"DXAV340"}},
      {"contact RESERVE", with(full, k + 289, "X"), 0, k0101, {"DXAVP94"}},
  };
  // The contact address keeps the head's name and address rules under its own codes; a bad first
  // character in FAMILIENNAME gives DXAV296 here, where the head reports DXAV126.
  expect_codes(cases, run_dxav_case);
}

}  // namespace
}  // namespace tvr::testkit

// A1 records for the A1 suites, the benchmark and the example files: a file
// of the employer 12345671 to the receiver 66667777, created on 15 June 2019
// at 10:30 and checked on that day at noon.
#ifndef TVR_TESTS_A1_A1_RECORDS_H
#define TVR_TESTS_A1_A1_RECORDS_H

#include "support/record_kit.h"

namespace tvr::testkit {

inline constexpr const char* kA1Date = "20190615120000";

// A VOSX header of 171 bytes with the procedure marker ("A1A", "A1S") and
// the creation date (JJJJMMTT).
Rec a1_vosx(const char* marker = "A1A", const char* created = "20190615");
// A DXKO of 442 bytes.
Rec a1_dxko();
// An NCSX of 116 bytes counting `records` records.
Rec a1_ncsx(const char* records = "000003");
// A DXAB (2357 bytes) and a DXAA (3295 bytes) of the version, each answering
// an application for Erika Mustermann.
Rec a1_dxab(const char* version = "010000");
Rec a1_dxaa(const char* version = "010000");
// A DXAB with exactly nine errors, the ninth ending the check.
Rec a1_dxab_nine_errors();

// The groups a DXA1 announces.
struct Dxa1Groups {
  int addresses = 1;             // ANZAHL-ANSCHRIFT
  bool contact_address = false;  // ANZAHL-KONTAKTANSCHRIFT 1
  char responsibility = '0';     // ZUSTAENDIGKEIT-DRV-ABV
  int sites = 0;                 // ANZAHL-BESCHAEFTIGUNGSSTELLE
  int periods = 0;               // ANZAHL-ENTSENDUNG (EINSATZ 'J' when above 0, else 'N')
  bool replaced = false;         // ANZAHL-ABLOESUNG 1
  bool contact_person = false;   // ANZAHL-KONTAKTPERSON-AG 1
};
// Every group at its maximum: two addresses, a contact address, the ABV,
// three sites, five periods, a replaced person and a contact person.
inline constexpr Dxa1Groups kDxa1AllGroups{2, true, '2', 3, 5, true, true};

// Where the sections and groups of a DXA1 with these groups start; a group
// not announced starts where the next section does.
struct Dxa1Offsets {
  int address2, contact_count, contact, zustaendigkeit, responsibility, posting, sites, deployment, periods,
      replacement, replaced, employment, contact_person, closing, length;
};
Dxa1Offsets dxa1_offsets(const Dxa1Groups& groups = {});

// A valid DXA1 of the version (Erika Mustermann posted to the United Kingdom
// by Musterbau GmbH) with the groups; the processing dates of the versions
// are kDxa1Date0101, kA1Date (010200) and kDxa1Date0103.
Rec a1_dxa1(const char* version = "010200", const Dxa1Groups& groups = {});
inline constexpr const char* kDxa1Date0101 = "20180615120000";
inline constexpr const char* kDxa1Date0103 = "20190815120000";
// A DXA1 (010200, every group) with exactly nine errors, the ninth ending the check.
Rec a1_dxa1_nine_errors();

// The groups a DXAV announces.
struct DxavGroups {
  int addresses = 1;             // ANZAHL-ANSCHRIFT
  bool contact_address = false;  // ANZAHL-KONTAKTANSCHRIFT 1 (010100 only)
  int earlier = 0;               // ANZAHL-ANGABEN-BESCHAEFTIGUNG-AUSLAND (VORHERIGE-... 'J' when above 0)
  int places = 1;                // ANZAHL-EINSATZORTE
  bool contact_person = false;   // ANZAHL-ANSPRECHPARTNER 1
};
// Every group at its maximum: two addresses, a contact address, four
// earlier employments, three places of work and a contact person.
inline constexpr DxavGroups kDxavAllGroups{2, true, 4, 3, true};

// Where the sections and groups of a DXAV with these groups start; a group
// not announced starts where the next section does.
struct DxavOffsets {
  int address2, contact_count, contact, firm, earlier, place_count, places, authorised, contact_person, closing,
      length;
};
DxavOffsets dxav_offsets(const DxavGroups& groups = {});

// A valid DXAV of the version (Erika Mustermann, employed by Musterbau GmbH,
// working in France, represented by a tax office) with the groups; 010100 is
// checked at kA1Date, 010200 at kDxavDate0102.
Rec a1_dxav(const char* version = "010100", const DxavGroups& groups = {});
inline constexpr const char* kDxavDate0102 = "20190815120000";
// A DXAV (010100, every group) with exactly nine errors, the ninth ending the check.
Rec a1_dxav_nine_errors();

}  // namespace tvr::testkit

#endif

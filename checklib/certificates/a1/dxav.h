// DXAV, the application for an exception agreement, addressed to the DVKA
// (93121302) alone: the head (offsets 0-336, application_parts.h), then
// sections and groups in record order. Five groups stand only when the
// record announces them, each directly behind the field that announces it,
// so every later offset moves by the groups before it; each layout below
// gives the offsets from the start of its own section or group.
//
//   head 337 | address 230 (1 or 2, ANZAHL-ANSCHRIFT)
//   | ANZAHL-KONTAKTANSCHRIFT 1 | contact address 290
//   | firm and employment 1339 | earlier employment abroad 183 (0 to 4)
//   | ANZAHL-EINSATZORTE 1 | place of work abroad 259 (1 to 3)
//   | authorised body 159 | contact person 363
//   | insurance body, declarations and closing part 622
//
// Without any group the record is 2459 bytes; with one address and one
// place of work it is 2948, its closing RESERVE starting at 2448, the least
// length a record with RecordFlags 1 may have.
#ifndef TVR_CERTIFICATES_A1_DXAV_H
#define TVR_CERTIFICATES_A1_DXAV_H

#include "certificates/a1/application_parts.h"

namespace tvr::a1 {

// Sizes of the groups the record announces (besides the addresses, the
// contact address and the places of work of application_parts.h).
inline constexpr int kDxavEarlierLength = 183;
inline constexpr int kDxavContactPersonLength = 363;
// Sizes of the fixed sections between them.
inline constexpr int kDxavCountLength = 1;  // ANZAHL-KONTAKTANSCHRIFT, ANZAHL-EINSATZORTE
inline constexpr int kDxavFirmLength = 1339;
inline constexpr int kDxavAuthorisedLength = 159;
inline constexpr int kDxavClosingLength = 622;

static_assert(kApplicationHeadLength + 2 * kDxavCountLength + kDxavFirmLength + kDxavAuthorisedLength +
                  kDxavClosingLength ==
              kDxavLength);

// The firm and the employment; its last byte announces the earlier
// employment abroad.
struct DxavFirmLayout {
  Field name_der_firma{0, 30};
  Field anschrift{30, kStreetAddressLength};  // kStreetAddress
  Field telefonnummer{159, 20};
  Field faxnummer{179, 20};  // not tested
  Field email{199, 70};
  Field rechtsform_ag{269, 1};
  Field betriebsnummer_vu{270, 15};  // 8 characters and 7 blanks (kNumberField)
  Field nennenswerte_taetigkeit_deutschland{285, 1};
  Field weiteres_personal{286, 1};
  Field wirtschaftssektor{287, 2};
  Field beginn_der_beschaeftigung{289, 8};
  Field taetigkeit{297, 5};
  Field geltung_deutsche_rechtsvorschrift{302, 1};
  Field aussage_arbeitsvertrag{303, 1};
  Field berichtspflichten{304, 1};
  Field fortfuehrung_altersvorsorge{305, 1};
  Field einsatzzeiten_gelten_als_beschaeftigungszeiten{306, 1};
  Field ende_beschaeftigung{307, 8};
  Field antragszeitraum_beginn{315, 8};
  Field antragszeitraum_ende{323, 8};
  Field taetigkeit_ausland{331, 5};
  Field vorherige_beschaeftigung_mitgliedsstaat{336, 1};
  Field gesamtdauer{337, 1};
  Field begruendung{338, 1000};
  Field anzahl_angaben_beschaeftigung_ausland{1338, 1};
};
inline constexpr DxavFirmLayout kDxavFirm{};
static_assert(fields_chain(kDxavFirm, kDxavFirmLength));

// An earlier employment abroad.
struct DxavEarlierLayout {
  Field einsatzzeitraum_beginn{0, 8};
  Field einsatzzeitraum_ende{8, 8};
  Field name_beschaeftigungsstelle{16, 30};
  Field ort{46, 34};
  Field land_beschaeftigungsstelle{80, 3};
  Field reserve{83, 100};
};
inline constexpr DxavEarlierLayout kDxavEarlier{};
static_assert(fields_chain(kDxavEarlier, kDxavEarlierLength));

// The place of work abroad is a site (kSite, kSiteLength bytes).

// The body authorised to act; its last byte announces its contact person.
struct DxavAuthorisedLayout {
  Field beschaeftigung_verbundene_unternehmen{0, 1};
  Field ansprechpartner_schriftwechsel{1, 1};
  Field bevollmaechtigte_stelle{2, 30};
  Field anschrift{32, kDomesticAddressLength};  // kDomesticAddress
  Field anzahl_ansprechpartner{158, 1};
};
inline constexpr DxavAuthorisedLayout kDxavAuthorised{};
static_assert(fields_chain(kDxavAuthorised, kDxavAuthorisedLength));

// The contact person of the authorised body.
struct DxavContactPersonLayout {
  Field person{0, kPersonLength};  // kPerson
  Field telefonnummer{121, 20};
  Field faxnummer{141, 20};  // not tested
  Field email{161, 70};
  Field aktenzeichen{231, 32};
  Field reserve{263, 100};
};
inline constexpr DxavContactPersonLayout kDxavContactPerson{};
static_assert(fields_chain(kDxavContactPerson, kDxavContactPersonLength));

// The insurance body, the declarations and the closing part, in 010100.
struct DxavClosingLayout {
  Field name_traeger{0, 30};
  Field anschrift{30, kCarrierAddressLength};  // kCarrierAddress
  Field antragspflichtversicherung_rv{116, 1};
  Field tatsaechliche_verhaeltnisse{117, 1};
  Field erfuellung_meldepflicht{118, 1};
  Field mitteilung_aenderung{119, 1};
  Field mitteilung_weitere_auslandsbeschaeftigung{120, 1};
  Field erklaerung_arbeitnehmer{121, 1};
  Field reserve{122, 500};
};
inline constexpr DxavClosingLayout kDxavClosing{};
static_assert(fields_chain(kDxavClosing, kDxavClosingLength));

// The same from version 010200: GEBURTSLAND and a shorter RESERVE.
struct DxavClosingV02Layout {
  Field traeger_and_declarations{0, 122};  // as kDxavClosing
  Field geburtsland{122, 3};
  Field reserve{125, 497};
};
inline constexpr DxavClosingV02Layout kDxavClosingV02{};
static_assert(fields_chain(kDxavClosingV02, kDxavClosingLength));

// With one address and one place of work the closing RESERVE starts at the minimum.
static_assert(kDxavLength + kAddressLength + kSiteLength - kDxavClosingLength + kDxavClosing.reserve.offset ==
              kDxavMinimum);

// What the later rules of a DXAV need, gathered as the check goes.
struct DxavContext {
  int date = 0;       // the processing date
  int version = -1;   // VERSIONSNUMMER as a number, -1 when not digits
  int addresses = 0;  // ANZAHL-ANSCHRIFT (0 when refused)
  int contact_addresses = 0;
  int earlier = 0;  // ANZAHL-ANGABEN-BESCHAEFTIGUNG-AUSLAND (0 when refused)
  int places = 0;   // ANZAHL-EINSATZORTE (0 when refused)
  int contact_persons = 0;

  bool below(int v) const noexcept { return version < v; }
};

}  // namespace tvr::a1

#endif

// DXA1, the employer's application for an A1 certificate: the head (offsets
// 0-336, application_parts.h), then sections and groups in record order.
// Seven groups stand only when the record announces them, each directly
// behind the field that announces it, so every later offset moves by the
// groups before it; each layout below gives the offsets from the start of
// its own section or group.
//
//   head 337 | address 230 (a second one when ANZAHL-ANSCHRIFT is 2)
//   | ANZAHL-KONTAKTANSCHRIFT 1 | contact address 290
//   | ZUSTAENDIGKEIT-DRV-ABV 1 | insurance responsibility 465
//   | posting 26 | employment site 259 (0 to 3)
//   | EINSATZ and ANZAHL-ENTSENDUNG 2 | posting period 16 (0 to 5)
//   | AN-UEBERLASSUNG and ANZAHL-ABLOESUNG 2 | replaced person 262
//   | employment and employer 315 | employer's contact person 161
//   | declarations and closing part 509
//
// Without any group the record is 1423 bytes; with RecordFlags 1 it may end
// at 923, before the closing RESERVE.
#ifndef TVR_CERTIFICATES_A1_DXA1_H
#define TVR_CERTIFICATES_A1_DXA1_H

#include "certificates/a1/application_parts.h"

namespace tvr::a1 {

// Sizes of the groups the record announces.
inline constexpr int kDxa1ResponsibilityLength = 465;
inline constexpr int kDxa1SiteLength = kSiteLength;  // kSite
inline constexpr int kDxa1PeriodLength = 16;
inline constexpr int kDxa1ReplacedLength = 262;
inline constexpr int kDxa1ContactPersonLength = 161;
// Sizes of the fixed sections between them.
inline constexpr int kDxa1CountLength = 1;  // ANZAHL-KONTAKTANSCHRIFT, ZUSTAENDIGKEIT-DRV-ABV
inline constexpr int kDxa1PostingLength = 26;
inline constexpr int kDxa1DeploymentLength = 2;
inline constexpr int kDxa1ReplacementLength = 2;
inline constexpr int kDxa1EmploymentLength = 315;
inline constexpr int kDxa1ClosingLength = 509;

static_assert(kApplicationHeadLength + kAddressLength + 2 * kDxa1CountLength + kDxa1PostingLength +
                  kDxa1DeploymentLength + kDxa1ReplacementLength + kDxa1EmploymentLength +
                  kDxa1ClosingLength ==
              kDxa1Length);

// The insurance bodies named by ZUSTAENDIGKEIT-DRV-ABV '1' or '2'.
struct Dxa1ResponsibilityLayout {
  Field angaben_pkv{0, 116};    // NAME-TRAEGER and its address (kDxa1Carrier)
  Field einzugsstelle{116, 116};  // NAME-EINZUGSTELLE and its address (kDxa1Carrier)
  Field abv{232, 133};          // the professional pension scheme (kDxa1Abv)
  Field reserve{365, 100};
};
inline constexpr Dxa1ResponsibilityLayout kDxa1Responsibility{};
static_assert(fields_chain(kDxa1Responsibility, kDxa1ResponsibilityLength));

// A body's name and German address.
struct Dxa1CarrierLayout {
  Field name{0, 30};
  Field anschrift{30, kCarrierAddressLength};  // kCarrierAddress
};
inline constexpr Dxa1CarrierLayout kDxa1Carrier{};
static_assert(fields_chain(kDxa1Carrier, kDxa1Responsibility.angaben_pkv.width));

// The professional pension scheme: name, address, member number.
struct Dxa1AbvLayout {
  Field name_traeger{0, 30};
  Field anschrift{30, kCarrierAddressLength};  // kCarrierAddress
  Field mitgliedsnummer{116, 17};
};
inline constexpr Dxa1AbvLayout kDxa1Abv{};
static_assert(fields_chain(kDxa1Abv, kDxa1Responsibility.abv.width));

// The posting.
struct Dxa1PostingLayout {
  Field mitgliedsstaat_entsendung{0, 3};
  Field befristung_entsendung{3, 1};
  Field beginn_entsendung{4, 8};
  Field ende_entsendung{12, 8};
  Field taetigkeitsbeschreibung_ausland{20, 5};
  Field anzahl_beschaeftigungsstelle{25, 1};
};
inline constexpr Dxa1PostingLayout kDxa1Posting{};
static_assert(fields_chain(kDxa1Posting, kDxa1PostingLength));

// EINSATZ and the number of earlier postings.
struct Dxa1DeploymentLayout {
  Field einsatz{0, 1};
  Field anzahl_entsendung{1, 1};
};
inline constexpr Dxa1DeploymentLayout kDxa1Deployment{};
static_assert(fields_chain(kDxa1Deployment, kDxa1DeploymentLength));

// An earlier posting period.
struct Dxa1PeriodLayout {
  Field beginn_entsendung{0, 8};
  Field ende_entsendung{8, 8};
};
inline constexpr Dxa1PeriodLayout kDxa1Period{};
static_assert(fields_chain(kDxa1Period, kDxa1PeriodLength));

// The hiring out of the employee and the number of replaced persons.
struct Dxa1ReplacementLayout {
  Field an_ueberlassung_entsendung{0, 1};
  Field anzahl_abloesung{1, 1};
};
inline constexpr Dxa1ReplacementLayout kDxa1Replacement{};
static_assert(fields_chain(kDxa1Replacement, kDxa1ReplacementLength));

// The person the employee replaces.
struct Dxa1ReplacedLayout {
  Field person{0, kPersonLength};  // kPerson
  Field geburtsdatum{121, 8};
  Field beginn_geplanter_entsendezeitraum{129, 8};
  Field ende_geplanter_entsendezeitraum{137, 8};
  Field beginn_tatsaechlicher_entsendezeitraum{145, 8};
  Field ende_tatsaechlicher_entsendezeitraum{153, 8};
  Field abloesungsgrund{161, 1};
  Field reserve{162, 100};
};
inline constexpr Dxa1ReplacedLayout kDxa1Replaced{};
static_assert(fields_chain(kDxa1Replaced, kDxa1ReplacedLength));

// The employment in Germany and the employer.
struct Dxa1EmploymentLayout {
  Field beginn_der_beschaeftigung{0, 8};
  Field taetigkeit_in_deutschland{8, 5};
  Field geltung{13, 1};  // ZAHLUNG-SV-BEITRAEGE-VOR-ENTSENDUNG below 010300
  Field entgeltanspruch_ag_deutschland{14, 1};
  Field anwerbung_an{15, 1};
  Field entscheidung_arbeitsvertrag{16, 1};
  Field entlassung{17, 1};
  Field entscheidung_ausuebung_aufgabe{18, 1};
  Field name_arbeitgeber{19, 30};
  Field no_field{49, 10};                     // not tested
  Field anschrift{59, kStreetAddressLength};  // kStreetAddress
  Field telefonnummer{188, 20};
  Field faxnummer{208, 20};  // not tested
  Field email{228, 70};
  Field rechtsform_ag{298, 1};
  Field betriebsnummer_vu{299, 15};  // 8 characters and 7 blanks (kNumberField)
  Field anzahl_kontaktperson_ag{314, 1};
};
inline constexpr Dxa1EmploymentLayout kDxa1Employment{};
static_assert(fields_chain(kDxa1Employment, kDxa1EmploymentLength));

// The employer's contact person.
struct Dxa1ContactPersonLayout {
  Field geschlecht{0, 1};
  Field vorname{1, 30};
  Field familienname{31, 30};
  Field reserve{61, 100};
};
inline constexpr Dxa1ContactPersonLayout kDxa1ContactPerson{};
static_assert(fields_chain(kDxa1ContactPerson, kDxa1ContactPersonLength));

// The declarations and the closing part, below version 010300.
struct Dxa1ClosingLayout {
  Field nennenswerte_taetigkeit_deutschland{0, 1};
  Field weiteres_personal{1, 1};
  Field wirtschaftssektor{2, 2};
  Field tatsaechliche_verhaeltnisse{4, 1};
  Field info_pflicht_bei_unterbrechung{5, 1};
  Field info_pflicht_bei_nicht_erfolgter_entsendung{6, 1};
  Field info_pflicht_anderer_ag_oder_versetzung{7, 1};
  Field info_pflicht_weiterer_auslandsbeschaeftigung{8, 1};
  Field reserve{9, 500};
};
inline constexpr Dxa1ClosingLayout kDxa1Closing{};
static_assert(fields_chain(kDxa1Closing, kDxa1ClosingLength));

// The same from version 010300: GEBURTSLAND and a shorter RESERVE.
struct Dxa1ClosingV03Layout {
  Field declarations{0, 9};  // as kDxa1Closing
  Field geburtsland{9, 3};
  Field reserve{12, 497};
};
inline constexpr Dxa1ClosingV03Layout kDxa1ClosingV03{};
static_assert(fields_chain(kDxa1ClosingV03, kDxa1ClosingLength));

// The closing RESERVE of a record without groups starts at the minimum.
static_assert(kDxa1Length - kDxa1ClosingLength + kDxa1Closing.reserve.offset == kDxa1Minimum);

// What the later rules of a DXA1 need, gathered as the check goes.
struct Dxa1Context {
  int date = 0;          // the processing date
  int charset = 1;       // CharsetId
  int version = -1;      // VERSIONSNUMMER as a number, -1 when not digits
  int addresses = 0;     // ANZAHL-ANSCHRIFT (0 when refused)
  int contact_addresses = 0;
  int responsibility = 0;  // ZUSTAENDIGKEIT-DRV-ABV: 0 none, 1 DRV, 2 ABV (-1 when refused)
  int sites = 0;
  char einsatz = ' ';
  int periods = 0;
  int replaced = 0;
  int contact_persons = 0;

  bool below(int v) const noexcept { return version < v; }
};

}  // namespace tvr::a1

#endif

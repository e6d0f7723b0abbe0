// The layouts the builders of the employer's A1 applications write: DXA1
// (posting) and DXAV (exception agreement), section by section in record
// order, each with the offsets from the start of its own section or group.
// They are the builders' own, so that the XML module stands apart from the
// record checks; a test compares them field by field with the layouts the A1
// checks read, so that a builder and its check cannot drift apart.
//
// DXA1:  head 337 | address 230 (1 or 2) | contact count 1 | contact address 290 (0 or 1)
//        | ZUSTAENDIGKEIT-DRV-ABV 1 | insurance responsibility 465 (with the flag "1" or "2")
//        | posting 26 | employment site 259 (0 to 3) | EINSATZ and count 2 | posting period 16 (0 to 5)
//        | AN-UEBERLASSUNG and flag 2 | replaced person 262 (0 or 1)
//        | employment and employer 315 | employer's contact person 161 (0 or 1) | closing part 509
// DXAV:  head 337 | address 230 (1 or 2) | contact count 1 | contact address 290 (0 or 1)
//        | firm and employment 1339 | earlier employment abroad 183 (0 to 4)
//        | count 1 | place of work 259 (0 to 3) | authorised body 159 | contact person 363 (0 or 1)
//        | insurance body, declarations and closing part 622
#ifndef TVR_XML_APPLICATION_LAYOUTS_H
#define TVR_XML_APPLICATION_LAYOUTS_H

#include "core/record_view.h"

namespace tvr::xml::application {

// ---- the parts both records share -------------------------------------------------------

inline constexpr int kHeadLength = 337;
struct HeadLayout {
  Field kennung{0, 4};
  Field versionsnummer{4, 6};
  Field absendernummer{10, 15};
  Field empfaengernummer{25, 15};
  Field datum_erstellung{40, 20};
  Field prod_id{60, 7};
  Field mod_id{67, 8};
  Field datensatz_id{75, 32};
  Field aktenzeichen_verursacher{107, 20};
  Field stornokennzeichen{127, 1};
  Field geschlecht{128, 1};
  Field vorname{129, 30};
  Field familienname{159, 30};
  Field vorsatzwort{189, 20};
  Field namenszusatz{209, 20};
  Field namenstitel{229, 20};
  Field geburtsname{249, 30};
  Field geburtsdatum{279, 8};
  Field geburtsort{287, 34};
  Field versicherungsnummer{321, 12};
  Field staatsangehoerigkeit{333, 3};
  Field anzahl_anschrift{336, 1};
};
inline constexpr HeadLayout kHead{};
static_assert(fields_chain(kHead, kHeadLength));

// A person's GESCHLECHT and names (the head from GESCHLECHT, the replaced
// person, DXAV's contact person).
inline constexpr int kPersonLength = 121;
struct PersonLayout {
  Field geschlecht{0, 1};
  Field vorname{1, 30};
  Field familienname{31, 30};
  Field vorsatzwort{61, 20};
  Field namenszusatz{81, 20};
  Field namenstitel{101, 20};
};
inline constexpr PersonLayout kPerson{};
static_assert(fields_chain(kPerson, kPersonLength));

// A street address with its country.
inline constexpr int kStreetAddressLength = 129;
struct StreetAddressLayout {
  Field strasse{0, 33};
  Field hausnummer{33, 9};
  Field adresszusatz{42, 40};
  Field postleitzahl{82, 10};
  Field ort{92, 34};
  Field laenderschluessel{126, 3};
};
inline constexpr StreetAddressLayout kStreetAddress{};
static_assert(fields_chain(kStreetAddress, kStreetAddressLength));

// A German address without addition and country (the insurance bodies).
inline constexpr int kCarrierAddressLength = 86;
struct CarrierAddressLayout {
  Field strasse{0, 33};
  Field hausnummer{33, 9};
  Field postleitzahl{42, 10};
  Field ort{52, 34};
};
inline constexpr CarrierAddressLayout kCarrierAddress{};
static_assert(fields_chain(kCarrierAddress, kCarrierAddressLength));

// A German address with an addition but without country (DXAV's authorised body).
inline constexpr int kDomesticAddressLength = 126;
struct DomesticAddressLayout {
  Field strasse{0, 33};
  Field hausnummer{33, 9};
  Field adresszusatz{42, 40};
  Field postleitzahl{82, 10};
  Field ort{92, 34};
};
inline constexpr DomesticAddressLayout kDomesticAddress{};
static_assert(fields_chain(kDomesticAddress, kDomesticAddressLength));

// An insurance body: its name and German address.
inline constexpr int kCarrierLength = 116;
struct CarrierLayout {
  Field name{0, 30};
  Field anschrift{30, kCarrierAddressLength};
};
inline constexpr CarrierLayout kCarrier{};
static_assert(fields_chain(kCarrier, kCarrierLength));

// The address (1 or 2 from offset 337).
inline constexpr int kAddressLength = 230;
struct AddressLayout {
  Field anschriftsart{0, 1};
  Field anschrift{1, kStreetAddressLength};
  Field reserve{130, 100};
};
inline constexpr AddressLayout kAddress{};
static_assert(fields_chain(kAddress, kAddressLength));

// The contact address (0 or 1, behind its count).
inline constexpr int kContactAddressLength = 290;
struct ContactAddressLayout {
  Field geschlecht{0, 1};
  Field vorname{1, 30};
  Field familienname{31, 30};
  Field anschrift{61, kStreetAddressLength};
  Field reserve{190, 100};
};
inline constexpr ContactAddressLayout kContactAddress{};
static_assert(fields_chain(kContactAddress, kContactAddressLength));

// A place of work abroad: DXA1's employment site, DXAV's place of work.
inline constexpr int kSiteLength = 259;
struct SiteLayout {
  Field name_beschaeftigungsstelle{0, 30};
  Field anschrift{30, kStreetAddressLength};
  Field reserve{159, 100};
};
inline constexpr SiteLayout kSite{};
static_assert(fields_chain(kSite, kSiteLength));

// ---- DXA1 ------------------------------------------------------------------------------

inline constexpr int kDxa1Length = 1423;     // one address, no other group
inline constexpr int kDxa1MaxLength = 3688;  // every group at its limit

// The insurance bodies behind ZUSTAENDIGKEIT-DRV-ABV.
inline constexpr int kDxa1ResponsibilityLength = 465;
struct Dxa1ResponsibilityLayout {
  Field angaben_pkv{0, kCarrierLength};
  Field einzugsstelle{116, kCarrierLength};
  Field abv{232, 133};  // kDxa1Abv
  Field reserve{365, 100};
};
inline constexpr Dxa1ResponsibilityLayout kDxa1Responsibility{};
static_assert(fields_chain(kDxa1Responsibility, kDxa1ResponsibilityLength));

// The professional pension scheme: name, address, member number.
struct Dxa1AbvLayout {
  Field name_traeger{0, 30};
  Field anschrift{30, kCarrierAddressLength};
  Field mitgliedsnummer{116, 17};
};
inline constexpr Dxa1AbvLayout kDxa1Abv{};
static_assert(fields_chain(kDxa1Abv, kDxa1Responsibility.abv.width));

// The posting; its last byte counts the employment sites behind it.
inline constexpr int kDxa1PostingLength = 26;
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

// EINSATZ and the number of posting periods behind it.
struct Dxa1DeploymentLayout {
  Field einsatz{0, 1};
  Field anzahl_entsendung{1, 1};
};
inline constexpr Dxa1DeploymentLayout kDxa1Deployment{};
static_assert(fields_chain(kDxa1Deployment, 2));

// A posting period.
inline constexpr int kDxa1PeriodLength = 16;
struct Dxa1PeriodLayout {
  Field beginn_entsendung{0, 8};
  Field ende_entsendung{8, 8};
};
inline constexpr Dxa1PeriodLayout kDxa1Period{};
static_assert(fields_chain(kDxa1Period, kDxa1PeriodLength));

// The hiring out of the employee and the flag of the replaced person.
struct Dxa1ReplacementLayout {
  Field an_ueberlassung_entsendung{0, 1};
  Field anzahl_abloesung{1, 1};
};
inline constexpr Dxa1ReplacementLayout kDxa1Replacement{};
static_assert(fields_chain(kDxa1Replacement, 2));

// The person the employee replaces.
inline constexpr int kDxa1ReplacedLength = 262;
struct Dxa1ReplacedLayout {
  Field person{0, kPersonLength};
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

// The employment in Germany and the employer; the last byte flags the
// employer's contact person.
inline constexpr int kDxa1EmploymentLength = 315;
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
  Field no_field{49, 10};
  Field anschrift{59, kStreetAddressLength};
  Field telefonnummer{188, 20};
  Field faxnummer{208, 20};
  Field email{228, 70};
  Field rechtsform_ag{298, 1};
  Field betriebsnummer_vu{299, 15};
  Field anzahl_kontaktperson_ag{314, 1};
};
inline constexpr Dxa1EmploymentLayout kDxa1Employment{};
static_assert(fields_chain(kDxa1Employment, kDxa1EmploymentLength));

// The employer's contact person.
inline constexpr int kDxa1ContactPersonLength = 161;
struct Dxa1ContactPersonLayout {
  Field geschlecht{0, 1};
  Field vorname{1, 30};
  Field familienname{31, 30};
  Field reserve{61, 100};
};
inline constexpr Dxa1ContactPersonLayout kDxa1ContactPerson{};
static_assert(fields_chain(kDxa1ContactPerson, kDxa1ContactPersonLength));

// The declarations and the closing part; GEBURTSLAND from 010300, blank below.
inline constexpr int kDxa1ClosingLength = 509;
struct Dxa1ClosingLayout {
  Field nennenswerte_taetigkeit_deutschland{0, 1};
  Field weiteres_personal{1, 1};
  Field wirtschaftssektor{2, 2};
  Field tatsaechliche_verhaeltnisse{4, 1};
  Field info_pflicht_bei_unterbrechung{5, 1};
  Field info_pflicht_bei_nicht_erfolgter_entsendung{6, 1};
  Field info_pflicht_anderer_ag_oder_versetzung{7, 1};
  Field info_pflicht_weiterer_auslandsbeschaeftigung{8, 1};
  Field geburtsland{9, 3};
  Field reserve{12, 497};
};
inline constexpr Dxa1ClosingLayout kDxa1Closing{};
static_assert(fields_chain(kDxa1Closing, kDxa1ClosingLength));

static_assert(kHeadLength + kAddressLength + 1 + 1 + kDxa1PostingLength + 2 + 2 + kDxa1EmploymentLength +
                  kDxa1ClosingLength ==
              kDxa1Length);
static_assert(kDxa1Length + kAddressLength + kContactAddressLength + kDxa1ResponsibilityLength +
                  3 * kSiteLength + 5 * kDxa1PeriodLength + kDxa1ReplacedLength + kDxa1ContactPersonLength ==
              kDxa1MaxLength);

// ---- DXAV ------------------------------------------------------------------------------

inline constexpr int kDxavLength = 2948;     // one address, one place of work, no other group
inline constexpr int kDxavMaxLength = 5081;  // every group at its limit

// The firm and the employment; the last byte counts the earlier employment abroad.
inline constexpr int kDxavFirmLength = 1339;
struct DxavFirmLayout {
  Field name_der_firma{0, 30};
  Field anschrift{30, kStreetAddressLength};
  Field telefonnummer{159, 20};
  Field faxnummer{179, 20};
  Field email{199, 70};
  Field rechtsform_ag{269, 1};
  Field betriebsnummer_vu{270, 15};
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
inline constexpr int kDxavEarlierLength = 183;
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

// The body authorised to act; the last byte counts its contact person.
inline constexpr int kDxavAuthorisedLength = 159;
struct DxavAuthorisedLayout {
  Field beschaeftigung_verbundene_unternehmen{0, 1};
  Field ansprechpartner_schriftwechsel{1, 1};
  Field bevollmaechtigte_stelle{2, 30};
  Field anschrift{32, kDomesticAddressLength};
  Field anzahl_ansprechpartner{158, 1};
};
inline constexpr DxavAuthorisedLayout kDxavAuthorised{};
static_assert(fields_chain(kDxavAuthorised, kDxavAuthorisedLength));

// The contact person of the authorised body.
inline constexpr int kDxavContactPersonLength = 363;
struct DxavContactPersonLayout {
  Field person{0, kPersonLength};
  Field telefonnummer{121, 20};
  Field faxnummer{141, 20};
  Field email{161, 70};
  Field aktenzeichen{231, 32};
  Field reserve{263, 100};
};
inline constexpr DxavContactPersonLayout kDxavContactPerson{};
static_assert(fields_chain(kDxavContactPerson, kDxavContactPersonLength));

// The insurance body, the declarations and the closing part; GEBURTSLAND
// from 010200, blank below.
inline constexpr int kDxavClosingLength = 622;
struct DxavClosingLayout {
  Field name_traeger{0, 30};
  Field anschrift{30, kCarrierAddressLength};
  Field antragspflichtversicherung_rv{116, 1};
  Field tatsaechliche_verhaeltnisse{117, 1};
  Field erfuellung_meldepflicht{118, 1};
  Field mitteilung_aenderung{119, 1};
  Field mitteilung_weitere_auslandsbeschaeftigung{120, 1};
  Field erklaerung_arbeitnehmer{121, 1};
  Field geburtsland{122, 3};
  Field reserve{125, 497};
};
inline constexpr DxavClosingLayout kDxavClosing{};
static_assert(fields_chain(kDxavClosing, kDxavClosingLength));

static_assert(kHeadLength + kAddressLength + 1 + kDxavFirmLength + 1 + kSiteLength + kDxavAuthorisedLength +
                  kDxavClosingLength ==
              kDxavLength);
static_assert(kDxavLength + kAddressLength + kContactAddressLength + 4 * kDxavEarlierLength + 2 * kSiteLength +
                  kDxavContactPersonLength ==
              kDxavMaxLength);

// The buffers allocated at once: the longest record and its NUL, and one byte more.
inline constexpr int kDxa1BufferSize = kDxa1MaxLength + 2;
inline constexpr int kDxavBufferSize = kDxavMaxLength + 2;

}  // namespace tvr::xml::application

#endif

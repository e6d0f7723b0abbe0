// What the two A1 applications DXA1 (posting) and DXAV (exception agreement)
// share: the head (offsets 0-336: sender, receiver, creation stamp, the
// person's names, birth and insurance number, the number of addresses), the
// address of 230 bytes behind it, the contact address of 290 bytes, the
// street address that these and further groups carry, the German address of
// the bodies named in them, the place of work abroad (an employment site of
// DXA1, a place of work of DXAV), a person's full name, the e-mail and the
// reference fields. Each is checked once here; a record feeds its own codes
// through a table (ApplicationHeadCodes, AddressCodes, ContactAddressCodes,
// StreetAddressCodes, CarrierAddressCodes, SiteCodes, PersonCodes), and the
// few rules the two records word apart are fields of that table.
#ifndef TVR_CERTIFICATES_A1_APPLICATION_PARTS_H
#define TVR_CERTIFICATES_A1_APPLICATION_PARTS_H

#include "certificates/a1/a1.h"
#include "core/framing_vosx.h"
#include "core/record_view.h"
#include "core/vsnr_codes.h"

namespace tvr::a1 {

// ---- layouts --------------------------------------------------------------------------

inline constexpr int kApplicationHeadLength = 337;

// The head of DXA1 and DXAV (offsets from the record start).
struct ApplicationHeadLayout {
  Field kennung{0, 4};
  Field versionsnummer{4, 6};
  Field absendernummer{10, 15};    // 8 characters and 7 blanks (kNumberField)
  Field empfaengernummer{25, 15};  // 8 characters and 7 blanks (kNumberField)
  Field datum_erstellung{40, 20};  // date JJJJMMTT, time HHMMSS, six bytes not tested (kStamp)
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
inline constexpr ApplicationHeadLayout kApplicationHead{};
static_assert(fields_chain(kApplicationHead, kApplicationHeadLength));

// A street address with its country, as the addresses, the contact address,
// the employment sites and the employer carry it.
inline constexpr int kStreetAddressLength = 129;
struct StreetAddressLayout {
  Field strasse{0, 33};
  Field hausnummer{33, 9};
  Field adresszusatz{42, 40};  // not tested
  Field postleitzahl{82, 10};
  Field ort{92, 34};
  Field laenderschluessel{126, 3};
};
inline constexpr StreetAddressLayout kStreetAddress{};
static_assert(fields_chain(kStreetAddress, kStreetAddressLength));

// A German address without addition and country, as the insurance bodies
// carry it.
inline constexpr int kCarrierAddressLength = 86;
struct CarrierAddressLayout {
  Field strasse{0, 33};
  Field hausnummer{33, 9};
  Field postleitzahl{42, 10};
  Field ort{52, 34};
};
inline constexpr CarrierAddressLayout kCarrierAddress{};
static_assert(fields_chain(kCarrierAddress, kCarrierAddressLength));

// A German address with an addition but without country, as DXAV's
// authorised body carries it.
inline constexpr int kDomesticAddressLength = 126;
struct DomesticAddressLayout {
  Field strasse{0, 33};
  Field hausnummer{33, 9};
  Field adresszusatz{42, 40};  // not tested
  Field postleitzahl{82, 10};
  Field ort{92, 34};
};
inline constexpr DomesticAddressLayout kDomesticAddress{};
static_assert(fields_chain(kDomesticAddress, kDomesticAddressLength));

// A place of work abroad: DXA1's employment site, DXAV's place of work.
inline constexpr int kSiteLength = 259;
struct SiteLayout {
  Field name_beschaeftigungsstelle{0, 30};
  Field anschrift{30, kStreetAddressLength};  // kStreetAddress
  Field reserve{159, 100};
};
inline constexpr SiteLayout kSite{};
static_assert(fields_chain(kSite, kSiteLength));

// A person's GESCHLECHT and names, as the head (from offset 128), DXA1's
// replaced person and DXAV's contact person carry them.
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

// GESCHLECHT to NAMENSTITEL of the head stand as a person's names.
constexpr bool head_holds_person(int at) {
  return kApplicationHead.vorname.offset == at + kPerson.vorname.offset &&
         kApplicationHead.familienname.offset == at + kPerson.familienname.offset &&
         kApplicationHead.vorsatzwort.offset == at + kPerson.vorsatzwort.offset &&
         kApplicationHead.namenszusatz.offset == at + kPerson.namenszusatz.offset &&
         kApplicationHead.namenstitel.offset == at + kPerson.namenstitel.offset;
}
static_assert(head_holds_person(kApplicationHead.geschlecht.offset));

// The address (from offset 337, once or twice).
inline constexpr int kAddressLength = 230;
struct AddressLayout {
  Field anschriftsart{0, 1};
  Field anschrift{1, kStreetAddressLength};  // kStreetAddress
  Field reserve{130, 100};
};
inline constexpr AddressLayout kAddress{};
static_assert(fields_chain(kAddress, kAddressLength));

// The contact address (behind ANZAHL-KONTAKTANSCHRIFT, when announced).
inline constexpr int kContactAddressLength = 290;
struct ContactAddressLayout {
  Field geschlecht{0, 1};
  Field vorname{1, 30};
  Field familienname{31, 30};
  Field anschrift{61, kStreetAddressLength};  // kStreetAddress
  Field reserve{190, 100};
};
inline constexpr ContactAddressLayout kContactAddress{};
static_assert(fields_chain(kContactAddress, kContactAddressLength));

// ---- street and carrier addresses ------------------------------------------------------

// The codes of a street address. STRASSE, HAUSNUMMER, POSTLEITZAHL and ORT
// are first codes of their groups (code_mappings in field_codes.h).
struct StreetAddressCodes {
  int strasse;
  int hausnummer;
  int laenderschluessel;   // the country key is not found (or, germany_only, not 000)
  int postleitzahl;        // first code; with postleitzahl_malformed_only the malformed code
  int postleitzahl_blank;
  int ort;
  // POSTLEITZAHL answers only a blank and a malformed one.
  bool postleitzahl_malformed_only = false;
  // LAENDERSCHLUESSEL must give key 0 (Germany); any other key records the
  // country code.
  bool germany_only = false;
};

// A street address (kStreetAddress, 129 bytes at `at`) in its test order:
// STRASSE, HAUSNUMMER, LAENDERSCHLUESSEL, then POSTLEITZAHL and ORT with the
// country's key as their foreign flag. Every error carries `number` (0
// outside repeated groups). Answers the count, 9 at the ninth error.
int check_street_address(CheckState& st, const char* at, int date, const StreetAddressCodes& codes,
                         int number) noexcept;

// The codes of a carrier address: first codes, the POSTLEITZAHL's malformed
// and blank codes.
struct CarrierAddressCodes {
  int strasse;
  int strasse_mode;  // check_strasse's mode (0, or 2 where the record says so)
  int hausnummer;
  int postleitzahl;  // a malformed one
  int postleitzahl_blank;
  int ort;

  // POSTLEITZAHL answers only a blank and a malformed one; false: every
  // result of the POSTLEITZAHL mapping (DXAV's authorised body).
  bool postleitzahl_malformed_only = true;
};

// A carrier address (kCarrierAddress, 86 bytes at `at`), German: foreign
// flag 0. Errors carry value 0. Answers the count, 9 at the ninth error.
int check_carrier_address(CheckState& st, const char* at, int date, const CarrierAddressCodes& codes) noexcept;

// The same on a domestic address (kDomesticAddress, 126 bytes at `at`), whose
// addition is not tested.
int check_domestic_address(CheckState& st, const char* at, int date, const CarrierAddressCodes& codes) noexcept;

// The codes of a place of work abroad.
struct SiteCodes {
  int name_blank;  // NAME-BESCHAEFTIGUNGSSTELLE blank
  StreetAddressCodes anschrift;
  int reserve;
};

// A place of work abroad (kSite, 259 bytes at `group`) with its number,
// which every error carries. Answers the count, 9 at the ninth error.
int check_site(CheckState& st, const char* group, int date, const SiteCodes& c, int number) noexcept;

// A person's GESCHLECHT ('M', 'W' or 'X'), VORNAME and FAMILIENNAME as the
// head and the groups of the applications carry them: the name groups' first
// codes, their blank codes and the code of '+' in both name fields.
struct PersonNameCodes {
  int geschlecht;
  int vorname;
  int vorname_blank;
  int familienname;
  int familienname_blank;
  int both_plus;
};

// GESCHLECHT, VORNAME (its third argument whether its 30 bytes equal the
// family name's) and FAMILIENNAME; the errors carry `number`.
// `first_name_plus`, when given, tells whether the first name was '+' alone.
// Answers the count, 9 at the ninth error.
int check_person_name(CheckState& st, const FieldBytes& geschlecht, const FieldBytes& vorname,
                      const FieldBytes& familienname, int date, const PersonNameCodes& c, int number,
                      bool* first_name_plus = nullptr) noexcept;

// A person's GESCHLECHT and names with the first codes of the name words.
struct PersonCodes {
  PersonNameCodes name;
  int vorsatzwort;
  int namenszusatz;
  int namenstitel;
};

// A person (kPerson, 121 bytes at `at`): GESCHLECHT, VORNAME, FAMILIENNAME,
// VORSATZWORT, NAMENSZUSATZ and NAMENSTITEL; errors carry value 0.
// `first_name_plus` as check_person_name's. Answers the count, 9 at the
// ninth error.
int check_person(CheckState& st, const char* at, int date, const PersonCodes& c,
                 bool* first_name_plus = nullptr) noexcept;

// An e-mail of 70 bytes (check_email with the CheckState's CharsetId): a
// blank one passes; refused characters record `bad_char`, not exactly one
// '@' inside the address `at_sign`. Answers the count, 9 at the ninth error.
int check_application_email(CheckState& st, const FieldBytes& email, int bad_char, int at_sign) noexcept;

// A reference (DATENSATZ-ID, AKTENZEICHEN): characters check_reference_chars
// refuses record `chars`; else a blank one records `blank` (kNoCode: a blank
// one passes). Answers the count, 9 at the ninth error.
int check_reference(CheckState& st, const FieldBytes& field, int chars, int blank) noexcept;

// ---- the head --------------------------------------------------------------------------

// How an application judges the receiver 93121302 (the DVKA).
enum class DvkaReceiver : unsigned char {
  refused,  // DXA1: the DVKA as receiver records the code
  required, // DXAV: any readable receiver but the DVKA records the code
};
inline constexpr int kDvka = 93121302;

struct ApplicationHeadCodes {
  const char* kennung_text;  // "DXA1", "DXAV"
  int kennung;
  int version;
  // Whether the record takes the version (as a number) at the processing date.
  bool (*takes_version)(int version, int date) noexcept;
  NumberFieldCodes sender;
  NumberFieldCodes receiver;
  DvkaReceiver dvka;
  int dvka_code;
  int creation;      // date and time each
  int prod_id;       // holds a blank
  int mod_id;        // holds a blank
  int datensatz_id;  // refused characters
  int datensatz_id_blank;
  int aktenzeichen;        // refused characters
  int aktenzeichen_blank;  // kNoCode: a blank one passes
  int storno;
  PersonCodes person;
  int geburtsname;
  int geburtsname_blank;  // recorded below the version geburtsname_blank_below
  int geburtsname_plus;
  int geburtsname_blank_below;
  int geburtsdatum;
  int geburtsort;
  VsnrCodes vsnr;
  int staatsangehoerigkeit;
  int anzahl_anschrift;
};

// What the head hands on to the rest of the record.
struct ApplicationHead {
  int version = -1;   // VERSIONSNUMMER as a number, -1 when not digits
  int addresses = 0;  // ANZAHL-ANSCHRIFT 1 or 2; 0 when refused (the first address is read all the same)
};

// The head (kApplicationHead) in the test order of the applications: as the
// layout, but VERSICHERUNGSNUMMER and STAATSANGEHOERIGKEIT after
// GEBURTSDATUM and before GEBURTSORT, whose foreign flag is the numeric
// STAATSANGEHOERIGKEIT (-1 when not digits). Answers the count, 9 at the
// ninth error; `head` is filled also then.
int check_application_head(CheckState& st, const char* rec, int date, const ApplicationHeadCodes& c,
                           ApplicationHead* head) noexcept;

// ---- addresses ----------------------------------------------------------------------------

struct AddressCodes {
  int anschriftsart;
  StreetAddressCodes anschrift;
  int reserve;
};

// An address (kAddress) with its number (1 or 2), which every error carries.
int check_application_address(CheckState& st, const char* address, int date, const AddressCodes& c,
                              int number) noexcept;

// ANZAHL-KONTAKTANSCHRIFT: below the version `only_zero_from` '0' or '1',
// else `refused`; from it '0', else `not_zero` (the count then counts as 0).
struct ContactCountCodes {
  int refused;
  int not_zero;
  int only_zero_from;
};

// The count of contact addresses the byte announces (0 when refused), after
// its rule. Answers the count, 9 at the ninth error.
int check_contact_count(CheckState& st, char count, int version, const ContactCountCodes& c,
                        int* announced) noexcept;

struct ContactAddressCodes {
  PersonNameCodes person;
  StreetAddressCodes anschrift;
  int reserve;
};

// The contact address (kContactAddress); its errors carry value 0.
int check_contact_address(CheckState& st, const char* address, int date, const ContactAddressCodes& c) noexcept;

}  // namespace tvr::a1

#endif

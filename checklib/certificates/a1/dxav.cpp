// DXAV, the exception-agreement application: the length, the head and the
// addresses, then each section and the groups it announces in record order,
// the closing part and the surplus. A count is tested first, then its groups
// are walked and the length written back grows by them; a count that fails
// its own rule announces nothing, so none of its groups is walked (the
// record's base length holds no address).
#include "certificates/a1/dxav.h"

#include "certificates/a1/field_codes.h"
#include "core/countries.h"
#include "core/dates.h"
#include "core/framing.h"
#include "core/text.h"
#include "core/values.h"

namespace tvr::a1 {
namespace {

// Accepts VERSIONSNUMMER 010100 only on dates dxav_takes_010100 allows, and 010200 only on dates
// dxav_takes_010200 allows. Any other number is refused whatever the date. kDxavHead hands this
// function to the head check as takes_version.
bool dxav_version(int version, int date) noexcept {
  return (version == kVersion010100 && dxav_takes_010100(date)) ||
         (version == kVersion010200 && dxav_takes_010200(date));
}

// ---- the record's codes ---------------------------------------------------------------

constexpr ApplicationHeadCodes kDxavHead{
    .kennung_text = "DXAV",
    .kennung = DXAVP10,
    .version = DXAV001,
    .takes_version = dxav_version,
    .sender = {DXAV010, DXAV011},
    .receiver = {DXAV020, DXAV021},
    .dvka = DvkaReceiver::required,
    .dvka_code = DXAVv01,
    .creation = DXAVP11,
    .prod_id = DXAVP13,
    .mod_id = DXAVP15,
    .datensatz_id = DXAV040,
    .datensatz_id_blank = DXAVP12,
    .aktenzeichen = DXAV050,
    .aktenzeichen_blank = kNoCode,
    .storno = DXAV060,
    .person = {{DXAV100, DXAV110, DXAVP14, DXAV120, DXAVP16, DXAVP18}, DXAV130, DXAV140, DXAV150},
    .geburtsname = DXAV160,
    .geburtsname_blank = DXAVP20,
    .geburtsname_plus = DXAV169,
    .geburtsname_blank_below = kVersion010200,
    .geburtsdatum = DXAVP22,
    .geburtsort = DXAV180,
    .vsnr = {DXAV190, DXAV191, DXAV192, DXAV193},
    .staatsangehoerigkeit = DXAV200,
    .anzahl_anschrift = DXAVP24,
};

// Codes for each address group ANZAHL-ANSCHRIFT announces; check_application_address reports under
// them with the group's number, counted from 1.
constexpr AddressCodes kDxavAddress{DXAV210, {DXAV220, DXAV230, DXAV260, DXAV240, DXAVP25, DXAV250}, DXAVP92};
// Codes for ANZAHL-KONTAKTANSCHRIFT; check_contact_count receives them together with c.version and
// writes the announced number of contact addresses.
constexpr ContactCountCodes kDxavContactCount{DXAVP26, DXAVP26_, kVersion010200};
constexpr ContactAddressCodes kDxavContactAddress{{DXAV270, DXAV280, DXAVP28, DXAV290, DXAVP30, DXAVP32},
                                                  {DXAV300, DXAV310, DXAV340, DXAV320, DXAVP34, DXAV330},
                                                  DXAVP94};
// The firm's street address inside the firm section (offset 30). Unlike kAuthorisedAddress it sets
// postleitzahl_malformed_only.
constexpr StreetAddressCodes kFirmAddress{.strasse = DXAV350,
                                          .hausnummer = DXAV360,
                                          .laenderschluessel = DXAV390,
                                          .postleitzahl = DXAV370,
                                          .postleitzahl_blank = DXAVP37,
                                          .ort = DXAV380,
                                          .postleitzahl_malformed_only = true};
// Codes for each place of work abroad; all one to three sites report under them, told apart by
// their number.
constexpr SiteCodes kPlace{DXAVP64, {DXAV610, DXAV620, DXAV850, DXAV630, DXAVP66, DXAV640}, DXAVP98};
// The authorised body's domestic address. strasse_mode is handed on as given, and
// postleitzahl_malformed_only is false.
constexpr CarrierAddressCodes kAuthorisedAddress{.strasse = DXAV670,
                                                 .strasse_mode = 2,
                                                 .hausnummer = DXAV680,
                                                 .postleitzahl = DXAV690,
                                                 .postleitzahl_blank = DXAVP70,
                                                 .ort = DXAV700,
                                                 .postleitzahl_malformed_only = false};
// Name codes of the authorised body's contact person; the assert below requires each name kind's
// codes to stand in a row.
constexpr PersonCodes kContactPerson{{DXAV710, DXAV720, DXAVP74, DXAV730, DXAVP76, DXAVP78}, DXAV740, DXAV750, DXAV760};
// Positional, so the values fill strasse, strasse_mode, hausnummer, postleitzahl,
// postleitzahl_blank and ort in declaration order, as in kAuthorisedAddress;
// postleitzahl_malformed_only keeps its default.
constexpr CarrierAddressCodes kTraegerAddress{DXAV790, 2, DXAV800, DXAV810, DXAVP88, DXAV820};

// Each person's name groups stand in a row in the table.
constexpr bool names_in_a_row(const PersonCodes& c, int vorname_last, int familienname_last, int vorsatzwort_last,
                              int namenszusatz_last, int namenstitel_last) {
  // A kind's first code plus its last offset must equal the last code listed in the table. This
  // keeps record_offset, which adds a result's offset to the first code, inside that kind's codes.
  return c.name.vorname + kVornameLastOffset == vorname_last &&
         c.name.familienname + kFamiliennameLastOffset == familienname_last &&
         c.vorsatzwort + kListedWordLastOffset == vorsatzwort_last &&
         c.namenszusatz + kListedWordLastOffset == namenszusatz_last &&
         c.namenstitel + kTitelLastOffset == namenstitel_last;
}
// The applicant's name codes in the head.
static_assert(names_in_a_row(kDxavHead.person, DXAV118, DXAV128, DXAV134, DXAV144, DXAV156));
// The contact person's name codes.
static_assert(names_in_a_row(kContactPerson, DXAV728, DXAV738, DXAV744, DXAV754, DXAV766));
// The birth name reuses the family-name offsets, so its codes must run to DXAV168.
static_assert(kDxavHead.geburtsname + kFamiliennameLastOffset == DXAV168);
// The contact address carries only a first name and a family name, so only those two kinds are
// checked.
static_assert(kDxavContactAddress.person.vorname + kVornameLastOffset == DXAV288);
static_assert(kDxavContactAddress.person.familienname + kFamiliennameLastOffset == DXAV298);

// A field passes when read_cancel_mark accepts its single character; a negative answer is a
// refusal.
bool yes_or_no(const FieldBytes& f) noexcept { return read_cancel_mark(f.ch()) >= 0; }
// A field passes when parse_date reads it as year, month and day; a negative answer means no valid
// date.
bool valid_date(const FieldBytes& f) noexcept { return parse_date(f, kDateYmd) >= 0; }

// ---- the sections and groups, in record order ------------------------------------------

// The firm and the employment (1339 bytes); `earlier` receives
// ANZAHL-ANGABEN-BESCHAEFTIGUNG-AUSLAND (0 when refused).
int check_firm(CheckState& st, const char* section, int date, int* earlier) noexcept {
  // Each Field is an offset and width within this section, so the same layout works wherever the
  // cursor placed the section.
  const auto field = [section](Field f) { return field_at(section, f); };
  // *earlier is written before any check, so it holds a value on every return path. For example,
  // '3' announces three groups, while '5' or 'X' announces none.
  const char anzahl = field(kDxavFirm.anzahl_angaben_beschaeftigung_ausland).ch();
  *earlier = in(anzahl, '0', '4') ? anzahl - '0' : 0;

  if (field(kDxavFirm.name_der_firma).blank()) TVR_RECORD(st, DXAVP36);
  // The trailing 0 is passed through unchanged to check_street_address.
  TVR_STOP_AT_NINE(check_street_address(st, field(kDxavFirm.anschrift), date, kFirmAddress, 0));
  if (field(kDxavFirm.telefonnummer).blank()) TVR_RECORD(st, DXAVP38);
  // faxnummer: not tested
  TVR_STOP_AT_NINE(check_application_email(st, field(kDxavFirm.email), DXAV400, DXAV401));
  if (!in(field(kDxavFirm.rechtsform_ag).ch(), '1', '3')) TVR_RECORD(st, DXAV410);
  // BETRIEBSNUMMER-VU: an establishment number; an "A" text is refused as one.
  TVR_STOP_AT_NINE(
      check_frame_number(st, field(kDxavFirm.betriebsnummer_vu), ANumberForm::never, {DXAV420, DXAV420}));
  if (!yes_or_no(field(kDxavFirm.nennenswerte_taetigkeit_deutschland))) TVR_RECORD(st, DXAV430);
  if (!yes_or_no(field(kDxavFirm.weiteres_personal))) TVR_RECORD(st, DXAV440);
  // digits() must lie in 1 to 22; 00 or 23 is refused.
  if (!in(field(kDxavFirm.wirtschaftssektor).digits(), 1, 22)) TVR_RECORD(st, DXAV450);
  // Anything below 1 is refused, so all zeros fails as well as any negative answer of digits().
  if (field(kDxavFirm.beginn_der_beschaeftigung).digits() < 1) TVR_RECORD(st, DXAVP40);
  if (field(kDxavFirm.taetigkeit).digits() < 1) TVR_RECORD(st, DXAVP42);
  if (!yes_or_no(field(kDxavFirm.geltung_deutsche_rechtsvorschrift))) TVR_RECORD(st, DXAV480);
  // Kept because the ENDE-BESCHAEFTIGUNG rule below depends on it.
  const char aussage = field(kDxavFirm.aussage_arbeitsvertrag).ch();
  if (!in(aussage, '1', '5')) TVR_RECORD(st, DXAV481);
  if (!yes_or_no(field(kDxavFirm.berichtspflichten))) TVR_RECORD(st, DXAV482);
  if (!yes_or_no(field(kDxavFirm.fortfuehrung_altersvorsorge))) TVR_RECORD(st, DXAV483);
  if (!yes_or_no(field(kDxavFirm.einsatzzeiten_gelten_als_beschaeftigungszeiten))) TVR_RECORD(st, DXAV484);
  // ENDE-BESCHAEFTIGUNG: digits always (zeros for none); digits that are no
  // valid date when the contract ends (AUSSAGE-ARBEITSVERTRAG '5').
  const FieldBytes ende = field(kDxavFirm.ende_beschaeftigung);
  // A non-numeric end records only DXAVP43, so the date test runs only on digits. For example,
  // 00000000 passes unless AUSSAGE is '5'.
  if (!ende.numeric()) {
    TVR_RECORD(st, DXAVP43);
  } else if (aussage == '5' && !valid_date(ende)) {
    TVR_RECORD(st, DXAV490);
  }
  if (!valid_date(field(kDxavFirm.antragszeitraum_beginn))) TVR_RECORD(st, DXAVP44);
  if (!valid_date(field(kDxavFirm.antragszeitraum_ende))) TVR_RECORD(st, DXAVP46);
  if (field(kDxavFirm.taetigkeit_ausland).digits() < 1) TVR_RECORD(st, DXAVP48);
  // Kept for the cross-check against the count at the end.
  const char vorherige = field(kDxavFirm.vorherige_beschaeftigung_mitgliedsstaat).ch();
  if (!one_of(vorherige, 'J', 'N')) TVR_RECORD(st, DXAV530);
  // GESAMTDAUER: 'N', or 'J' with its BEGRUENDUNG.
  const char gesamtdauer = field(kDxavFirm.gesamtdauer).ch();
  // Only 'J' requires a non-blank BEGRUENDUNG; a value other than 'J' or 'N' records DXAV590 and
  // skips the BEGRUENDUNG test.
  if (gesamtdauer == 'J') {
    if (field(kDxavFirm.begruendung).blank()) TVR_RECORD(st, DXAV591);
  } else if (gesamtdauer != 'N') {
    TVR_RECORD(st, DXAV590);
  }
  // The refusal is recorded here, at the count's own place; *earlier is already 0, so no earlier
  // group is walked.
  if (!in(anzahl, '0', '4')) TVR_RECORD(st, DXAVP52);
  // 'J' for a previous employment with a count of '0' is refused. A refused count such as 'X' does
  // not trigger DXAV531, since it is not '0'.
  if (vorherige == 'J' && anzahl == '0') TVR_RECORD(st, DXAV531);
  return st.count;
}

// An earlier employment abroad (183 bytes) with its number.
int check_earlier(CheckState& st, const char* group, int date, int number) noexcept {
  // Each message carries this group's number, so up to four groups report apart.
  const auto field = [group](Field f) { return field_at(group, f); };
  if (!valid_date(field(kDxavEarlier.einsatzzeitraum_beginn))) TVR_RECORD_VALUE(st, DXAVP54, number);
  if (!valid_date(field(kDxavEarlier.einsatzzeitraum_ende))) TVR_RECORD_VALUE(st, DXAVP56, number);
  if (field(kDxavEarlier.name_beschaeftigungsstelle).blank()) TVR_RECORD_VALUE(st, DXAVP58, number);
  // LAND-BESCHAEFTIGUNGSSTELLE before ORT: its key is the ORT's flag.
  int key = -1;
  // The country is checked before ORT because its key decides which place rules check_a1_ort
  // applies. A refused country still passes on its key, -1 when none is found.
  TVR_STOP_AT_NINE(check_a1_laenderschluessel(st, field(kDxavEarlier.land_beschaeftigungsstelle), {DXAVP60, number},
                                              DXAVP60, &key));
  TVR_STOP_AT_NINE(check_a1_ort(st, field(kDxavEarlier.ort), key, date, {DXAV571, number}));
  if (!field(kDxavEarlier.reserve).blank()) TVR_RECORD_VALUE(st, DXAVP96, number);
  return st.count;
}

// The authorised body (159 bytes); `contact_persons` receives
// ANZAHL-ANSPRECHPARTNER (0 when refused).
int check_authorised(CheckState& st, const char* section, int date, int* contact_persons) noexcept {
  const auto field = [section](Field f) { return field_at(section, f); };
  const char anzahl = field(kDxavAuthorised.anzahl_ansprechpartner).ch();
  *contact_persons = anzahl == '1' ? 1 : 0;

  if (!yes_or_no(field(kDxavAuthorised.beschaeftigung_verbundene_unternehmen))) TVR_RECORD(st, DXAV650);
  if (!one_of(field(kDxavAuthorised.ansprechpartner_schriftwechsel).ch(), '1', '2')) TVR_RECORD(st, DXAV660);
  if (field(kDxavAuthorised.bevollmaechtigte_stelle).blank()) TVR_RECORD(st, DXAVP68);
  // The address is tested with kAuthorisedAddress at section offset 32.
  TVR_STOP_AT_NINE(check_domestic_address(st, field(kDxavAuthorised.anschrift), date, kAuthorisedAddress));
  if (!one_of(anzahl, '0', '1')) TVR_RECORD(st, DXAVP72);
  return st.count;
}

// The contact person of the authorised body (363 bytes).
int check_contact_person(CheckState& st, const char* group, int date) noexcept {
  const auto field = [group](Field f) { return field_at(group, f); };
  // The person block (offsets 0 to 120) is tested with kContactPerson's name codes.
  TVR_STOP_AT_NINE(check_person(st, field(kDxavContactPerson.person), date, kContactPerson));
  if (field(kDxavContactPerson.telefonnummer).blank()) TVR_RECORD(st, DXAVP80);
  // faxnummer: not tested
  TVR_STOP_AT_NINE(check_application_email(st, field(kDxavContactPerson.email), DXAV770, DXAV771));
  // AKTENZEICHEN is checked by check_reference with DXAV772 and DXAVP82.
  TVR_STOP_AT_NINE(check_reference(st, field(kDxavContactPerson.aktenzeichen), DXAV772, DXAVP82));
  if (!field(kDxavContactPerson.reserve).blank()) TVR_RECORD(st, DXAVP84);
  return st.count;
}

// The insurance body, the declarations and the closing part (622 bytes).
int check_closing(CheckState& st, const char* section, const DxavContext& c) noexcept {
  const auto field = [section](Field f) { return field_at(section, f); };
  // The insurance body's address uses kTraegerAddress.
  if (field(kDxavClosing.name_traeger).blank()) TVR_RECORD(st, DXAVP86);
  TVR_STOP_AT_NINE(check_carrier_address(st, field(kDxavClosing.anschrift), c.date, kTraegerAddress));
  if (!yes_or_no(field(kDxavClosing.antragspflichtversicherung_rv))) TVR_RECORD(st, DXAV830);
  if (!yes_or_no(field(kDxavClosing.tatsaechliche_verhaeltnisse))) TVR_RECORD(st, DXAV840);
  if (!yes_or_no(field(kDxavClosing.erfuellung_meldepflicht))) TVR_RECORD(st, DXAV841);
  if (!yes_or_no(field(kDxavClosing.mitteilung_aenderung))) TVR_RECORD(st, DXAV842);
  if (!yes_or_no(field(kDxavClosing.mitteilung_weitere_auslandsbeschaeftigung))) TVR_RECORD(st, DXAV843);
  if (!yes_or_no(field(kDxavClosing.erklaerung_arbeitnehmer))) TVR_RECORD(st, DXAV844);
  // Before 010200 all 500 RESERVE bytes from offset 122 must be blank. A VERSIONSNUMMER that was
  // not digits (-1) also takes this branch.
  if (c.below(kVersion010200)) {
    if (!field(kDxavClosing.reserve).blank()) TVR_RECORD(st, DXAVP90);
    return st.count;
  }
  // From 010200 GEBURTSLAND, a listed state key, stands before the RESERVE.
  const int geburtsland = field(kDxavClosingV02.geburtsland).digits();
  if (geburtsland < 0 || check_staatsschluessel(geburtsland, c.date) != 0) TVR_RECORD(st, DXAV189);
  if (!field(kDxavClosingV02.reserve).blank()) TVR_RECORD(st, DXAVP90);
  return st.count;
}

// Everything behind the length step; the cursor ends behind the closing
// part. Answers the count, 9 at the ninth error.
int check_dxav_fields(CheckState& st, RecordArg& arg, ChainCursor& cursor, DxavContext& c) noexcept {
  // Copied so the group lambdas can capture it by value.
  const int date = c.date;
  // The head sets c.version and c.addresses, which the address walk and the version-dependent
  // checks below need, so it must run first.
  TVR_STOP_AT_NINE(walk_section<kApplicationHeadLength>(st, cursor, [&c](CheckState& s, const auto& head) {
    ApplicationHead h;
    const int count = check_application_head(s, head.at(0), c.date, kDxavHead, &h);
    c.version = h.version;
    c.addresses = h.addresses;
    return count;
  }));
  // Address groups are numbered from 1 in their messages.
  TVR_STOP_AT_NINE(walk_counted_groups<kAddressLength>(
      st, arg, cursor, c.addresses, 1, [date](CheckState& s, const auto& group, int number) {
        return check_application_address(s, group.at(0), date, kDxavAddress, number);
      }));

  // Writes c.contact_addresses before the walk that uses it.
  TVR_STOP_AT_NINE(walk_section<kDxavCountLength>(st, cursor, [&c](CheckState& s, const auto& section) {
    return check_contact_count(s, section.ch(0), c.version, kDxavContactCount, &c.contact_addresses);
  }));
  // Contact addresses are walked with the number starting at 0, and the lambda ignores it.
  TVR_STOP_AT_NINE(walk_counted_groups<kContactAddressLength>(
      st, arg, cursor, c.contact_addresses, 0,
      [date](CheckState& s, const auto& group, int) { return check_contact_address(s, group.at(0), date, kDxavContactAddress); }));

  // Writes c.earlier, read by the next walk.
  TVR_STOP_AT_NINE(walk_section<kDxavFirmLength>(
      st, cursor, [&c](CheckState& s, const auto& section) { return check_firm(s, section.at(0), c.date, &c.earlier); }));
  TVR_STOP_AT_NINE(walk_counted_groups<kDxavEarlierLength>(
      st, arg, cursor, c.earlier, 1,
      [date](CheckState& s, const auto& group, int number) { return check_earlier(s, group.at(0), date, number); }));

  // ANZAHL-EINSATZORTE: one to three places of work.
  TVR_STOP_AT_NINE(walk_section<kDxavCountLength>(st, cursor, [&c](CheckState& s, const auto& section) {
    // '2' announces two sites. '0' or '4' gives 0, records DXAVP62, and no site is walked.
    const char anzahl = section.ch(0);
    c.places = in(anzahl, '1', '3') ? anzahl - '0' : 0;
    // record_error answers the new count, so a ninth error here stops the walk like any other
    // check.
    return c.places == 0 ? record_error(s, DXAVP62) : s.count;
  }));
  TVR_STOP_AT_NINE(walk_counted_groups<kSiteLength>(
      st, arg, cursor, c.places, 1,
      [date](CheckState& s, const auto& group, int number) { return check_site(s, group.at(0), date, kPlace, number); }));

  // Writes c.contact_persons, read by the next walk.
  TVR_STOP_AT_NINE(walk_section<kDxavAuthorisedLength>(st, cursor, [&c](CheckState& s, const auto& section) {
    return check_authorised(s, section.at(0), c.date, &c.contact_persons);
  }));
  TVR_STOP_AT_NINE(walk_counted_groups<kDxavContactPersonLength>(
      st, arg, cursor, c.contact_persons, 0,
      [date](CheckState& s, const auto& group, int) { return check_contact_person(s, group.at(0), date); }));

  // The closing part over its full width; a shortened record's missing bytes
  // read as blanks.
  return walk_section<kDxavClosingLength>(
      st, cursor, [&c](CheckState& s, const auto& section) { return check_closing(s, section.at(0), c); });
}

}  // namespace

int check_a1_dxav(CheckState& st, const char* record, int* length, int, const char*,
                  const char* timestamp) noexcept {
  // All counts start at 0, so a failure before a count is read announces no groups.
  DxavContext c;
  // Only the processing date is taken from the timestamp; the second output is not requested.
  get_check_date(timestamp, &c.date, nullptr);
  RecordArg arg(record, length);
  // A longer record holds counted groups; its surplus is judged behind them.
  if (!check_record_length(st, arg, kDxavLength, kDxavMinimum, false, DXAV910)) return st.count;
  // The cursor starts at 0 over the bytes given and moves past each section and group.
  ChainCursor cursor(arg.data, arg.given, 0);
  // At the ninth error the surplus is not judged.
  if (check_dxav_fields(st, arg, cursor, c) == kMaxErrors) return st.count;
  // The bytes beyond 2459 plus the announced groups: RecordFlags 2 and blanks.
  check_surplus(st, arg, cursor.position(), DXAV910);
  return st.count;
}

}  // namespace tvr::a1

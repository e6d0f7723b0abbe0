// DXA1, the posting application: the length, the head and the first address,
// then each section and the groups it announces in record order, the closing
// part and the surplus. A count is tested first, then its groups are walked
// and the length written back grows by them; a count that fails its own rule
// announces nothing, so none of its groups is walked.
#include "certificates/a1/dxa1.h"

#include "certificates/a1/field_codes.h"
#include "core/betriebsnummer.h"
#include "core/countries.h"
#include "core/dates.h"
#include "core/framing.h"
#include "core/text.h"
#include "core/values.h"

namespace tvr::a1 {
namespace {

// Accepts a VERSIONSNUMMER only when it is one of the three listed versions and that version's own
// date rule admits the processing date, so a known version can still be refused on a given date;
// the head check calls it through takes_version.
bool dxa1_version(int version, int date) noexcept {
  return (version == kVersion010100 && dxa1_takes_010100(date)) ||
         (version == kVersion010200 && dxa1_takes_010200(date)) ||
         (version == kVersion010300 && dxa1_takes_010300(date));
}

// ---- the record's codes ---------------------------------------------------------------

constexpr ApplicationHeadCodes kDxa1Head{
    .kennung_text = "DXA1",
    .kennung = DXA1P10,
    .version = DXA1001,
    .takes_version = dxa1_version,
    .sender = {DXA1010, DXA1011},
    .receiver = {DXA1020, DXA1021},
    .dvka = DvkaReceiver::refused,
    .dvka_code = DXA1v01,
    .creation = DXA1P11,
    .prod_id = DXA1P12,
    .mod_id = DXA1P13,
    .datensatz_id = DXA1040,
    .datensatz_id_blank = DXA1P14,
    .aktenzeichen = DXA1050,
    .aktenzeichen_blank = DXA1P15,
    .storno = DXA1060,
    .person = {{DXA1100, DXA1110, DXA1P16, DXA1120, DXA1P17, DXA1P18}, DXA1130, DXA1140, DXA1150},
    .geburtsname = DXA1160,
    .geburtsname_blank = DXA1P19,
    .geburtsname_plus = DXA1169,
    .geburtsname_blank_below = kVersion010300,
    .geburtsdatum = DXA1P20,
    .geburtsort = DXA1180,
    .vsnr = {DXA1190, DXA1191, DXA1192, DXA1193},
    .staatsangehoerigkeit = DXA1200,
    .anzahl_anschrift = DXA1P22,
};

// The codes shared by both addresses; the same table serves the fixed first address and the
// announced second one, which differ only by the number passed to check_application_address.
constexpr AddressCodes kDxa1Address{DXA1210, {DXA1220, DXA1230, DXA1260, DXA1240, DXA1P23, DXA1250}, DXA1P25};
// The last member is a version boundary that check_contact_count receives together with the
// record's version.
constexpr ContactCountCodes kDxa1ContactCount{DXA1P27, DXA1P27_, kVersion010300};
// Two name-code groups for the contact address; the first one's name ranges are pinned by the
// static_assert below.
constexpr ContactAddressCodes kDxa1ContactAddress{{DXA1270, DXA1280, DXA1P28, DXA1290, DXA1P29, DXA1P30},
                                                  {DXA1300, DXA1310, DXA1P32, DXA1320, DXA1P31, DXA1330},
                                                  DXA1P33};
// The three bodies of the insurance responsibility share check_carrier_address and differ only in
// these codes; the second member is 0 in each of them.
constexpr CarrierAddressCodes kPkvAddress{DXA1503, 0, DXA1512, DXA1515, DXA1P78, DXA1516};
constexpr CarrierAddressCodes kEinzugsstelleAddress{DXA1520, 0, DXA1530, DXA1540, DXA1P40, DXA1550};
constexpr CarrierAddressCodes kAbvAddress{DXA1460, 0, DXA1470, DXA1480, DXA1P37, DXA1490};
constexpr SiteCodes kDxa1Site{DXA1P46, {DXA1630, DXA1640, DXA1P48, DXA1650, DXA1P47, DXA1660}, DXA1P49};
constexpr PersonCodes kReplacedPerson{{DXA1730, DXA1740, DXA1P56, DXA1750, DXA1P57, DXA1P58}, DXA1760, DXA1770, DXA1780};
// The only address codes here that set postleitzahl_malformed_only and germany_only;
// check_street_address receives them with the employer's address.
constexpr StreetAddressCodes kEmployerAddress{.strasse = DXA1870,
                                              .hausnummer = DXA1880,
                                              .laenderschluessel = DXA1910_,
                                              .postleitzahl = DXA1890,
                                              .postleitzahl_blank = DXA1P68,
                                              .ort = DXA1900,
                                              .postleitzahl_malformed_only = true,
                                              .germany_only = true};
// The contact person's name codes, handed to check_person_name together with the three separate
// fields of that group.
constexpr PersonNameCodes kContactPersonName{DXA1950, DXA1960, DXA1P72, DXA1970, DXA1P73, DXA1P74};

// Each person's name groups stand in a row in the table.
constexpr bool names_in_a_row(const PersonNameCodes& c, int vorname_last, int familienname_last) {
  // True when the vorname and familienname codes, moved by their fixed offsets, reach the given
  // last codes, i.e. the codes of each name range are consecutive.
  return c.vorname + kVornameLastOffset == vorname_last && c.familienname + kFamiliennameLastOffset == familienname_last;
}
// These asserts stop the build if a code in one of the tables above is renumbered so that a range
// is no longer consecutive.
static_assert(names_in_a_row(kDxa1Head.person.name, DXA1118, DXA1128));
static_assert(names_in_a_row(kDxa1ContactAddress.person, DXA1288, DXA1298));
static_assert(names_in_a_row(kReplacedPerson.name, DXA1748, DXA1758));
static_assert(names_in_a_row(kContactPersonName, DXA1968, DXA1978));
static_assert(kDxa1Head.geburtsname + kFamiliennameLastOffset == DXA1168);
static_assert(group_in_a_row(DXA1130, kListedWordLastOffset, DXA1134));
static_assert(group_in_a_row(DXA1760, kListedWordLastOffset, DXA1764));
static_assert(group_in_a_row(DXA1770, kListedWordLastOffset, DXA1774));
static_assert(group_in_a_row(DXA1780, kTitelLastOffset, DXA1786));

// A yes/no byte passes when read_cancel_mark reads it as a mark (result 0 or more); every yes/no
// field of this record is judged this way.
bool yes_or_no(const FieldBytes& f) noexcept { return read_cancel_mark(f.ch()) >= 0; }

// ---- the sections and groups, in record order ------------------------------------------

// The insurance responsibility (465 bytes) with ZUSTAENDIGKEIT-DRV-ABV '1' or '2'.
int check_responsibility(CheckState& st, const char* group, const Dxa1Context& c) noexcept {
  // Reads a field at its offset within this 465-byte group.
  const auto field = [group](Field f) { return field_at(group, f); };
  // Angaben-PKV: with the ABV below 010200 the whole part stays blank.
  const FieldBytes pkv = field(kDxa1Responsibility.angaben_pkv);
  // Only called for ZUSTAENDIGKEIT-DRV-ABV 1 or 2, so the else branch covers the DRV at every
  // version and the ABV from 010200; there the PKV name is required and its address checked.
  if (c.responsibility == 2 && c.below(kVersion010200)) {
    if (!pkv.blank()) TVR_RECORD(st, DXA1P76);
  } else {
    if (field_at(pkv, kDxa1Carrier.name).blank()) TVR_RECORD(st, DXA1P77);
    TVR_STOP_AT_NINE(check_carrier_address(st, field_at(pkv, kDxa1Carrier.anschrift), c.date, kPkvAddress));
  }
  const FieldBytes einzugsstelle = field(kDxa1Responsibility.einzugsstelle);
  // The Einzugsstelle is required for both responsibilities, with no version rule.
  if (field_at(einzugsstelle, kDxa1Carrier.name).blank()) TVR_RECORD(st, DXA1P39);
  TVR_STOP_AT_NINE(
      check_carrier_address(st, field_at(einzugsstelle, kDxa1Carrier.anschrift), c.date, kEinzugsstelleAddress));
  // The professional pension scheme: blank with the DRV, filled with the ABV.
  const FieldBytes abv = field(kDxa1Responsibility.abv);
  // With 1 the whole 133-byte ABV part must be blank; with 2 its name, address and member number
  // are checked.
  if (c.responsibility == 1) {
    if (!abv.blank()) TVR_RECORD(st, DXA1P38);
  } else {
    if (field_at(abv, kDxa1Abv.name_traeger).blank()) TVR_RECORD(st, DXA1P36);
    TVR_STOP_AT_NINE(check_carrier_address(st, field_at(abv, kDxa1Abv.anschrift), c.date, kAbvAddress));
    const FieldBytes mitgliedsnummer = field_at(abv, kDxa1Abv.mitgliedsnummer);
    if (mitgliedsnummer.blank()) {
      TVR_RECORD(st, DXA1500);
    } else {
      // The scheme written by check_mnr_bv is not used further; each of the three results maps to
      // at most one code.
      int scheme = -1;
      switch (check_mnr_bv(mitgliedsnummer, &scheme)) {
        case MnrBvResult::valid: break;
        case MnrBvResult::format: TVR_RECORD(st, DXA1501); break;
        case MnrBvResult::check_digit: TVR_RECORD(st, DXA1502); break;
      }
    }
  }
  // The 100-byte RESERVE must stay blank whatever the responsibility.
  if (!field(kDxa1Responsibility.reserve).blank()) TVR_RECORD(st, DXA1P41);
  return st.count;
}

// The posting (26 bytes); `sites` receives ANZAHL-BESCHAEFTIGUNGSSTELLE (0 when refused).
int check_posting(CheckState& st, const char* section, const Dxa1Context& c, int* sites) noexcept {
  const auto field = [section](Field f) { return field_at(section, f); };
  // The count is written before any rule is checked, so the site groups are walked even when other
  // posting fields fail; '2' walks two groups, while '4' or a letter walks none and records
  // DXA1P45 at the end.
  const char anzahl = field(kDxa1Posting.anzahl_beschaeftigungsstelle).ch();
  *sites = in(anzahl, '0', '3') ? anzahl - '0' : 0;

  // The state found by check_a1_laenderschluessel is not used further here.
  int state = -1;
  TVR_STOP_AT_NINE(
      check_a1_laenderschluessel(st, field(kDxa1Posting.mitgliedsstaat_entsendung), {DXA1P42}, DXA1P42, &state));
  // Any refused mark records DXA1570, but only 'J' makes the dates below required.
  const FieldBytes befristung = field(kDxa1Posting.befristung_entsendung);
  if (!yes_or_no(befristung)) TVR_RECORD(st, DXA1570);
  // BEGINN- and ENDE-ENTSENDUNG only for a limited posting.
  if (befristung.ch() == 'J') {
    const FieldBytes beginn = field(kDxa1Posting.beginn_entsendung);
    // Negative, zero and positive results are kept apart: the branches below treat 0 differently
    // from a negative value.
    const int ende = parse_date_or_zero(field(kDxa1Posting.ende_entsendung), kDateYmd);
    // Below 010200 BEGINN must parse as a date and ENDE must be positive; from 010200 BEGINN is
    // only taken as digits and ENDE is compared with it.
    if (c.below(kVersion010200)) {
      if (parse_date(beginn, kDateYmd) < 0) TVR_RECORD(st, DXA1580);
      if (ende <= 0) TVR_RECORD(st, DXA1591);
    } else {
      // Example: BEGINN 20240301 and ENDE 20240201 give ende < beginn_value and record DXA1591.
      // With ENDE 0 and a BEGINN of 1 or more, both DXA1591 and DXA1590_ are recorded; with a
      // BEGINN below 1 only the earlier DXA1590_ stands, so that code is recorded at most once.
      const int beginn_value = beginn.digits();
      if (beginn_value < 1) TVR_RECORD(st, DXA1590_);
      if (ende < 0 || ende < beginn_value) {
        TVR_RECORD(st, DXA1591);
        if (ende == 0) TVR_RECORD(st, DXA1590_);
      }
    }
  }
  // The activity description must hold digits worth at least 1.
  if (field(kDxa1Posting.taetigkeitsbeschreibung_ausland).digits() < 1) TVR_RECORD(st, DXA1P43);
  // Recorded last; *sites was already set to 0 for this case.
  if (!in(anzahl, '0', '3')) TVR_RECORD(st, DXA1P45);
  return st.count;
}

// EINSATZ and ANZAHL-ENTSENDUNG; `periods` receives the count (0 when refused).
int check_deployment(CheckState& st, const char* section, Dxa1Context& c) noexcept {
  const auto field = [section](Field f) { return field_at(section, f); };
  // EINSATZ is stored even when refused; the consistency rules below compare it only with 'J' and
  // 'N'.
  c.einsatz = field(kDxa1Deployment.einsatz).ch();
  if (!one_of(c.einsatz, 'J', 'N')) TVR_RECORD(st, DXA1690);
  const char anzahl = field(kDxa1Deployment.anzahl_entsendung).ch();
  // A count outside '0' to '5' announces no period, and the return skips the consistency rules.
  if (!in(anzahl, '0', '5')) {
    c.periods = 0;
    TVR_RECORD(st, DXA1P50);
    return st.count;
  }
  c.periods = anzahl - '0';
  // Example: EINSATZ 'J' with ANZAHL '0' records DXA1691; 'N' with '2' records DXA1P53 but still
  // walks the two periods.
  if (c.einsatz == 'N' && c.periods != 0) TVR_RECORD(st, DXA1P53);
  if (c.einsatz == 'J' && c.periods < 1) TVR_RECORD(st, DXA1691);
  return st.count;
}

// A posting period (16 bytes) with its number.
int check_period(CheckState& st, const char* group, int number) noexcept {
  // The period's number goes with each code, so errors in the second period can be told from the
  // first.
  if (parse_date(field_at(group, kDxa1Period.beginn_entsendung), kDateYmd) < 0) TVR_RECORD_VALUE(st, DXA1P51, number);
  if (parse_date(field_at(group, kDxa1Period.ende_entsendung), kDateYmd) < 0) TVR_RECORD_VALUE(st, DXA1P52, number);
  return st.count;
}

// AN-UEBERLASSUNG-ENTSENDUNG and ANZAHL-ABLOESUNG; `replaced` receives the
// count (0 when refused).
int check_replacement(CheckState& st, const char* section, int* replaced) noexcept {
  // Only '1' announces a replaced person; '0' and any refused byte announce none, and the refusal
  // is recorded below.
  const char anzahl = field_at(section, kDxa1Replacement.anzahl_abloesung).ch();
  *replaced = anzahl == '1' ? 1 : 0;
  if (!yes_or_no(field_at(section, kDxa1Replacement.an_ueberlassung_entsendung))) TVR_RECORD(st, DXA1710);
  if (!one_of(anzahl, '0', '1')) TVR_RECORD(st, DXA1P55);
  return st.count;
}

// The replaced person (262 bytes).
int check_replaced(CheckState& st, const char* group, int date) noexcept {
  const auto field = [group](Field f) { return field_at(group, f); };
  // The name part uses its own code table, then each of the five dates is checked on its own
  // without ordering between them.
  TVR_STOP_AT_NINE(check_person(st, field(kDxa1Replaced.person), date, kReplacedPerson));
  const auto valid_date = [&field](Field f) { return parse_date(field(f), kDateYmd) >= 0; };
  if (!valid_date(kDxa1Replaced.geburtsdatum)) TVR_RECORD(st, DXA1P59);
  if (!valid_date(kDxa1Replaced.beginn_geplanter_entsendezeitraum)) TVR_RECORD(st, DXA1P60);
  if (!valid_date(kDxa1Replaced.ende_geplanter_entsendezeitraum)) TVR_RECORD(st, DXA1P61);
  if (!valid_date(kDxa1Replaced.beginn_tatsaechlicher_entsendezeitraum)) TVR_RECORD(st, DXA1P62);
  if (!valid_date(kDxa1Replaced.ende_tatsaechlicher_entsendezeitraum)) TVR_RECORD(st, DXA1P63);
  // ABLOESUNGSGRUND must be '1', '2' or '3'.
  if (!in(field(kDxa1Replaced.abloesungsgrund).ch(), '1', '3')) TVR_RECORD(st, DXA1810);
  if (!field(kDxa1Replaced.reserve).blank()) TVR_RECORD(st, DXA1P64);
  return st.count;
}

// The employment in Germany and the employer (315 bytes); `contact_persons`
// receives ANZAHL-KONTAKTPERSON-AG (0 when refused).
int check_employment(CheckState& st, const char* section, const Dxa1Context& c, int* contact_persons) noexcept {
  const auto field = [section](Field f) { return field_at(section, f); };
  // Same pattern as the replacement: only '1' announces a contact person, anything else announces
  // none.
  const char anzahl = field(kDxa1Employment.anzahl_kontaktperson_ag).ch();
  *contact_persons = anzahl == '1' ? 1 : 0;

  if (parse_date(field(kDxa1Employment.beginn_der_beschaeftigung), kDateYmd) < 0) TVR_RECORD(st, DXA1P65);
  if (field(kDxa1Employment.taetigkeit_in_deutschland).digits() < 1) TVR_RECORD(st, DXA1P66);
  // Byte 13: ZAHLUNG-SV-BEITRAEGE-VOR-ENTSENDUNG, from 010300 GELTUNG.
  if (!yes_or_no(field(kDxa1Employment.geltung))) TVR_RECORD(st, c.below(kVersion010300) ? DXA1830 : DXA1830_);
  if (!yes_or_no(field(kDxa1Employment.entgeltanspruch_ag_deutschland))) TVR_RECORD(st, DXA1840);
  if (!yes_or_no(field(kDxa1Employment.anwerbung_an))) TVR_RECORD(st, DXA1850);
  if (!yes_or_no(field(kDxa1Employment.entscheidung_arbeitsvertrag))) TVR_RECORD(st, DXA1851);
  if (!yes_or_no(field(kDxa1Employment.entlassung))) TVR_RECORD(st, DXA1852);
  if (!yes_or_no(field(kDxa1Employment.entscheidung_ausuebung_aufgabe))) TVR_RECORD(st, DXA1853);
  if (field(kDxa1Employment.name_arbeitgeber).blank()) TVR_RECORD(st, DXA1P67);
  // no_field: not tested
  TVR_STOP_AT_NINE(check_street_address(st, field(kDxa1Employment.anschrift), c.date, kEmployerAddress, 0));
  if (field(kDxa1Employment.telefonnummer).blank()) TVR_RECORD(st, DXA1P69);
  // faxnummer: not tested
  TVR_STOP_AT_NINE(check_application_email(st, field(kDxa1Employment.email), DXA1920, DXA1921));
  if (!in(field(kDxa1Employment.rechtsform_ag).ch(), '1', '3')) TVR_RECORD(st, DXA1930);
  // BETRIEBSNUMMER-VU: an establishment number; an "A" text is refused as one.
  TVR_STOP_AT_NINE(
      check_frame_number(st, field(kDxa1Employment.betriebsnummer_vu), ANumberForm::never, {DXA1940, DXA1940}));
  if (!one_of(anzahl, '0', '1')) TVR_RECORD(st, DXA1P71);
  return st.count;
}

// The employer's contact person (161 bytes).
int check_contact_person(CheckState& st, const char* group, int date) noexcept {
  const auto field = [group](Field f) { return field_at(group, f); };
  TVR_STOP_AT_NINE(check_person_name(st, field(kDxa1ContactPerson.geschlecht), field(kDxa1ContactPerson.vorname),
                                     field(kDxa1ContactPerson.familienname), date, kContactPersonName, 0));
  if (!field(kDxa1ContactPerson.reserve).blank()) TVR_RECORD(st, DXA1P75);
  return st.count;
}

// The declarations and the closing part (509 bytes).
int check_closing(CheckState& st, const char* section, const Dxa1Context& c) noexcept {
  const auto field = [section](Field f) { return field_at(section, f); };
  if (!yes_or_no(field(kDxa1Closing.nennenswerte_taetigkeit_deutschland))) TVR_RECORD(st, DXA1980);
  if (!yes_or_no(field(kDxa1Closing.weiteres_personal))) TVR_RECORD(st, DXA1981);
  // Example: "07" is sector 7 and passes; "23" is refused.
  if (!in(field(kDxa1Closing.wirtschaftssektor).digits(), 1, 22)) TVR_RECORD(st, DXA1982);
  if (!yes_or_no(field(kDxa1Closing.tatsaechliche_verhaeltnisse))) TVR_RECORD(st, DXA1990);
  if (!yes_or_no(field(kDxa1Closing.info_pflicht_bei_unterbrechung))) TVR_RECORD(st, DXA1991);
  if (!yes_or_no(field(kDxa1Closing.info_pflicht_bei_nicht_erfolgter_entsendung))) TVR_RECORD(st, DXA1992);
  if (!yes_or_no(field(kDxa1Closing.info_pflicht_anderer_ag_oder_versetzung))) TVR_RECORD(st, DXA1993);
  if (!yes_or_no(field(kDxa1Closing.info_pflicht_weiterer_auslandsbeschaeftigung))) TVR_RECORD(st, DXA1994);
  // Below 010300 all 500 bytes behind the declarations, including 9 to 11, must be blank; from
  // 010300 those three bytes hold GEBURTSLAND.
  if (c.below(kVersion010300)) {
    if (!field(kDxa1Closing.reserve).blank()) TVR_RECORD(st, DXA1P90);
    return st.count;
  }
  // From 010300 GEBURTSLAND, a listed state key, stands before the RESERVE.
  const int geburtsland = field(kDxa1ClosingV03.geburtsland).digits();
  // Refused when the digits read negative or the state key is not listed for the processing date.
  if (geburtsland < 0 || check_staatsschluessel(geburtsland, c.date) != 0) TVR_RECORD(st, DXA1189);
  if (!field(kDxa1ClosingV03.reserve).blank()) TVR_RECORD(st, DXA1P90);
  return st.count;
}

// Everything behind the length step; the cursor ends behind the closing
// part. Answers the count, 9 at the ninth error.
int check_dxa1_fields(CheckState& st, RecordArg& arg, ChainCursor& cursor, Dxa1Context& c) noexcept {
  // A copy of the date, so the lambdas below can capture it by value instead of the whole context.
  const int date = c.date;
  // The head's version and address count are copied into the context, as the later sections'
  // version rules and the second address depend on them.
  TVR_STOP_AT_NINE(walk_section<kApplicationHeadLength>(st, cursor, [&c](CheckState& s, const auto& head) {
    ApplicationHead h;
    const int count = check_application_head(s, head.at(0), c.date, kDxa1Head, &h);
    c.version = h.version;
    c.addresses = h.addresses;
    return count;
  }));
  // The first address is part of the fixed layout; a second one is announced.
  const auto address = [date](CheckState& s, const auto& group, int number) {
    return check_application_address(s, group.at(0), date, kDxa1Address, number);
  };
  TVR_STOP_AT_NINE(walk_section<kAddressLength>(st, cursor, [&address](CheckState& s, const auto& group) {
    return address(s, group, 1);
  }));
  // Each count section sets a context field that the next walk reads, and the cursor moves only by
  // what was walked, so these steps must keep this order or every later offset shifts.
  TVR_STOP_AT_NINE(walk_counted_groups<kAddressLength>(st, arg, cursor, c.addresses == 2 ? 1 : 0, 2, address));

  TVR_STOP_AT_NINE(walk_section<kDxa1CountLength>(st, cursor, [&c](CheckState& s, const auto& section) {
    // check_contact_count writes the announced number of contact addresses into the context.
    return check_contact_count(s, section.ch(0), c.version, kDxa1ContactCount, &c.contact_addresses);
  }));
  TVR_STOP_AT_NINE(walk_counted_groups<kContactAddressLength>(
      st, arg, cursor, c.contact_addresses, 0,
      [date](CheckState& s, const auto& group, int) { return check_contact_address(s, group.at(0), date, kDxa1ContactAddress); }));

  TVR_STOP_AT_NINE(walk_section<kDxa1CountLength>(st, cursor, [&c](CheckState& s, const auto& section) {
    const char zustaendigkeit = section.ch(0);
    // '0' to '2' give 0 to 2; any other byte gives -1 and records DXA1P35.
    c.responsibility = in(zustaendigkeit, '0', '2') ? zustaendigkeit - '0' : -1;
    return c.responsibility < 0 ? record_error(s, DXA1P35) : s.count;
  }));
  // Only 1 or 2 announces the 465-byte group; '0' and a refused byte both walk none.
  TVR_STOP_AT_NINE(walk_counted_groups<kDxa1ResponsibilityLength>(
      st, arg, cursor, c.responsibility > 0 ? 1 : 0, 0,
      [&c](CheckState& s, const auto& group, int) { return check_responsibility(s, group.at(0), c); }));

  TVR_STOP_AT_NINE(walk_section<kDxa1PostingLength>(
      st, cursor, [&c](CheckState& s, const auto& section) { return check_posting(s, section.at(0), c, &c.sites); }));
  TVR_STOP_AT_NINE(walk_counted_groups<kDxa1SiteLength>(
      st, arg, cursor, c.sites, 1,
      [date](CheckState& s, const auto& group, int number) { return check_site(s, group.at(0), date, kDxa1Site, number); }));

  TVR_STOP_AT_NINE(walk_section<kDxa1DeploymentLength>(
      st, cursor, [&c](CheckState& s, const auto& section) { return check_deployment(s, section.at(0), c); }));
  // The periods walked are the count check_deployment left in c.periods, 0 when its count was
  // refused.
  TVR_STOP_AT_NINE(walk_counted_groups<kDxa1PeriodLength>(
      st, arg, cursor, c.periods, 1,
      [](CheckState& s, const auto& group, int number) { return check_period(s, group.at(0), number); }));

  TVR_STOP_AT_NINE(walk_section<kDxa1ReplacementLength>(
      st, cursor, [&c](CheckState& s, const auto& section) { return check_replacement(s, section.at(0), &c.replaced); }));
  // The replaced person and the employer's contact person are at most one group each, counts set
  // by the sections before them.
  TVR_STOP_AT_NINE(walk_counted_groups<kDxa1ReplacedLength>(
      st, arg, cursor, c.replaced, 0,
      [date](CheckState& s, const auto& group, int) { return check_replaced(s, group.at(0), date); }));

  TVR_STOP_AT_NINE(walk_section<kDxa1EmploymentLength>(st, cursor, [&c](CheckState& s, const auto& section) {
    return check_employment(s, section.at(0), c, &c.contact_persons);
  }));
  TVR_STOP_AT_NINE(walk_counted_groups<kDxa1ContactPersonLength>(
      st, arg, cursor, c.contact_persons, 0,
      [date](CheckState& s, const auto& group, int) { return check_contact_person(s, group.at(0), date); }));

  // The closing RESERVE starts at 923 plus the announced groups; a shortened
  // record's missing bytes read as blanks.
  return walk_section<kDxa1ClosingLength>(
      st, cursor, [&c](CheckState& s, const auto& section) { return check_closing(s, section.at(0), c); });
}

}  // namespace

int check_a1_dxa1(CheckState& st, const char* record, int* length, int, const char*,
                  const char* timestamp) noexcept {
  // The context starts with the defaults of Dxa1Context; the steps below fill it as the sections
  // are read.
  Dxa1Context c;
  get_check_date(timestamp, &c.date, nullptr);
  c.charset = st.charset;
  RecordArg arg(record, length);
  // A longer record holds counted groups; its surplus is judged behind them.
  if (!check_record_length(st, arg, kDxa1Length, kDxa1Minimum, false, DXA1910)) return st.count;
  // The cursor starts at offset 0 over the bytes given and moves forward by each section and
  // announced group.
  ChainCursor cursor(arg.data, arg.given, 0);
  // Once the error limit is reached the surplus is not judged.
  if (check_dxa1_fields(st, arg, cursor, c) == kMaxErrors) return st.count;
  // The bytes beyond 1423 plus the announced groups: RecordFlags 2 and blanks.
  check_surplus(st, arg, cursor.position(), DXA1910);
  return st.count;
}

}  // namespace tvr::a1

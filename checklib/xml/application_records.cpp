// The employer's A1 applications, built from an Antraege message: each
// A1_Antrag_Entsendung into a DXA1 record, each A1_Ausnahmevereinbarung into
// a DXAV record, at the offsets the A1 record checks read
// (application_layouts.h). Both read about a hundred elements in a fixed
// order: a table of steps per section, walked from top to bottom, with the
// counted groups and flags between them. The head, the addresses and the
// contact address are the same in both records; every address and every
// person is read by one address step and one name step.
//
// Each builder writes why it failed into the caller's message buffer, naming
// the element it missed or could not take, so that the employer can mend the
// message.
#include <array>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string_view>

#include "xml/application_layouts.h"
#include "xml/builder_messages.h"
#include "xml/data_records.h"
#include "xml/field_sequence.h"
#include "xml/record_builder.h"

namespace tvr::xml {
namespace {

using namespace application;

// ---- the walk ---------------------------------------------------------------------

// A table of steps proven at compile time: its fields chain from `first` to
// `end` and its messages fit the caller's buffer.
template <std::size_t N>
constexpr bool proven(const std::array<FieldRow, N>& rows, int first, int end) noexcept {
  return rows_chain(rows, first, end) && longest_sequence_message(rows) < kXmlMessageBufferSize;
}

// What a builder works with while it walks.
struct Walk {
  XmlReader* reader;
  RecordBuilder& record;
  XmlElement& current;  // the message-level element: what the optional steps read
  char* message;
  int version;
};

bool not_found(char* message, std::initializer_list<std::string_view> names) noexcept {
  write_not_found(message, names);
  return false;
}

bool not_evaluable(char* message, std::string_view name) noexcept {
  write_not_evaluable(message, name);
  return false;
}

// The next element into the current one; where it cannot be read, the
// not-found form over the elements that could stand there.
bool read_on(Walk& w, std::span<const std::string_view> could_stand) noexcept {
  if (read_next_element(w.reader, w.current)) return true;
  MessageText out(w.message, kXmlMessageBufferSize);
  compose_not_found(out, static_cast<int>(could_stand.size()),
                    [&](int i) { return could_stand[static_cast<std::size_t>(i)]; });
  return false;
}
bool read_on(Walk& w, std::initializer_list<std::string_view> could_stand) noexcept {
  return read_on(w, std::span<const std::string_view>(could_stand.begin(), could_stand.size()));
}

bool is_at(const Walk& w, const char* name) noexcept { return element_named(w.current, name); }

// `width` blanks.
bool skip(Walk& w, int width) noexcept { return static_cast<bool>(w.record.next_field(width)); }

// The optional pattern at the current element, outside a table: its text
// into the next `width` bytes of `record` when the current element is named
// `name`, and then the next element read; where that read fails, the
// not-found form over the elements that could stand `behind` it.
bool take_optional(Walk& w, RecordBuilder& record, const char* name, int width,
                   std::initializer_list<std::string_view> behind) noexcept {
  switch (optional_field(w.reader, w.current, name, record, width)) {
    case FieldResult::ok:
      return true;
    case FieldResult::no_memory:
      return false;
    case FieldResult::next_missing:
      return not_found(w.message, behind);
    default:
      return not_evaluable(w.message, name);
  }
}

// The rows in order into the record (the field sequence); false at the first
// failure with its message written (none when the record could not grow).
// *taken, when given, gets bit i for each optional row i whose element stood there.
bool walk(Walk& w, std::span<const FieldRow> rows, unsigned* taken = nullptr) noexcept {
  return read_field_sequence(w.reader, w.record, w.current, rows, w.message, taken);
}

// A counted group of one count byte ("0" to the maximum), entries read by
// read_entry while the current element is named `entry`; *count gets their number.
template <class ReadEntry>
bool read_group(Walk& w, const char* entry, int minimum, int maximum, int* count,
                ReadEntry&& read_entry) noexcept {
  const CountedGroup group{entry, 1, '0', minimum, maximum};
  *count = 0;
  const GroupResult result = read_counted_group(w.current, w.record, group, [&] {
    if (!read_entry()) return false;
    ++*count;
    return true;
  });
  return result == GroupResult::ok || (result == GroupResult::too_few && not_found(w.message, {entry}));
}

// A flag byte written when its element is tested: "1" when the element read
// next is named `name`, else "0".
bool read_flag(Walk& w, const char* name, std::initializer_list<std::string_view> could_stand,
               bool* present) noexcept {
  FieldWriter flag = w.record.next_field(1);
  if (!flag || !read_on(w, could_stand)) return false;
  *present = is_at(w, name);
  flag.put(0, *present ? '1' : '0');
  return true;
}

// ---- the shared steps: names and addresses ----------------------------------------------

// A person's GESCHLECHT and names, closed by the row that follows the
// optional name words (the written-once name walk of every person). Where
// `spaced`, the messages name Namenszusatz with a blank before its comma.
constexpr std::array<FieldRow, 7> name_rows(FieldRow closing, bool spaced = false) noexcept {
  return {{{"Geschlecht", kPerson.geschlecht, FieldStep::text},
           {"Vorname", kPerson.vorname, FieldStep::text},
           {"Familienname", kPerson.familienname, FieldStep::text},
           {"Vorsatzwort", kPerson.vorsatzwort, FieldStep::optional},
           {"Namenszusatz", kPerson.namenszusatz, FieldStep::optional, spaced},
           {"Namenstitel", kPerson.namenstitel, FieldStep::optional},
           closing}};
}
// The head's names, closed by the container of the further names.
inline constexpr auto kHeadNames = name_rows({"Namens_Ergaenzungen", {}, FieldStep::current_container});
static_assert(proven(kHeadNames, 0, kPersonLength));
// GESCHLECHT, VORNAME and FAMILIENNAME alone (the contact persons).
inline constexpr std::span<const FieldRow> kShortName = std::span(kHeadNames).first(3);
static_assert(rows_chain(kShortName, 0, kPerson.vorsatzwort.offset));

// A street address: Strasse, Hausnummer and Adresszusatz optional,
// Postleitzahl the current element, Ort and Laenderschluessel next.
inline constexpr std::array<FieldRow, 6> kStreetAddressRows{{
    {"Strasse", kStreetAddress.strasse, FieldStep::optional},
    {"Hausnummer", kStreetAddress.hausnummer, FieldStep::optional},
    {"Adresszusatz", kStreetAddress.adresszusatz, FieldStep::optional},
    {"Postleitzahl", kStreetAddress.postleitzahl, FieldStep::current},
    {"Ort", kStreetAddress.ort, FieldStep::text},
    {"Laenderschluessel", kStreetAddress.laenderschluessel, FieldStep::text},
}};
static_assert(proven(kStreetAddressRows, 0, kStreetAddressLength));

// An insurance body's address: without addition and country.
inline constexpr std::array<FieldRow, 4> kCarrierAddressRows{{
    {"Strasse", kCarrierAddress.strasse, FieldStep::optional},
    {"Hausnummer", kCarrierAddress.hausnummer, FieldStep::optional},
    {"Postleitzahl", kCarrierAddress.postleitzahl, FieldStep::current},
    {"Ort", kCarrierAddress.ort, FieldStep::text},
}};
static_assert(proven(kCarrierAddressRows, 0, kCarrierAddressLength));

// The authorised body's address: without country; its messages name
// Hausnummer with a blank before its comma.
inline constexpr std::array<FieldRow, 5> kDomesticAddressRows{{
    {"Strasse", kDomesticAddress.strasse, FieldStep::optional},
    {"Hausnummer", kDomesticAddress.hausnummer, FieldStep::optional, true},
    {"Adresszusatz", kDomesticAddress.adresszusatz, FieldStep::optional},
    {"Postleitzahl", kDomesticAddress.postleitzahl, FieldStep::current},
    {"Ort", kDomesticAddress.ort, FieldStep::text},
}};
static_assert(proven(kDomesticAddressRows, 0, kDomesticAddressLength));

// The address step: the container (named `container`, next), then the address.
bool read_address(Walk& w, const char* container, std::span<const FieldRow> rows) noexcept {
  if (expect_container(w.reader, container) != FieldResult::ok) return not_found(w.message, {container});
  return walk(w, rows);
}

// An insurance body: Name_Traeger next, then its address.
inline constexpr std::array<FieldRow, 1> kCarrierName{{{"Name_Traeger", kCarrier.name, FieldStep::text}}};
static_assert(proven(kCarrierName, 0, kCarrier.anschrift.offset));
static_assert(kCarrier.anschrift.width == kCarrierAddressLength);

bool read_carrier(Walk& w) noexcept { return walk(w, kCarrierName) && walk(w, kCarrierAddressRows); }

// ---- the head, the addresses and the contact address (both records) ---------------------

// What the two records word apart in their shared parts.
struct ApplicationKind {
  const char (&identifier)[5];
  int buffer_size;
  const char* person_container;                     // Angaben_zur_Person_A1, Angaben_zur_Person_AV
  int version_limit;                                // Geburtsname optional and Geburtsland required from it
  std::span<const std::string_view> after_address;  // the elements that may follow an address
  std::span<const std::string_view> after_contact;  // the element that follows the contact address
};

constexpr std::array<FieldRow, 10> control_rows(const char* person_container) noexcept {
  return {{{"Steuerungsdaten", {}, FieldStep::container},
           {"Absendernummer", kHead.absendernummer, FieldStep::text},
           {"Empfaengernummer", kHead.empfaengernummer, FieldStep::text},
           {"Datum_Erstellung", kHead.datum_erstellung, FieldStep::datetime},
           {"Prod_ID", kHead.prod_id, FieldStep::text},
           {"Mod_ID", kHead.mod_id, FieldStep::text},
           {"Datensatz_ID", kHead.datensatz_id, FieldStep::text},
           {"Aktenzeichen_Verursacher", kHead.aktenzeichen_verursacher, FieldStep::text},
           {"Stornokennzeichen", kHead.stornokennzeichen, FieldStep::optional},  // "N" when absent
           {person_container, {}, FieldStep::current_container}}};
}
inline constexpr int kStornokennzeichenRow = 8;
inline constexpr auto kDxa1Control = control_rows("Angaben_zur_Person_A1");
inline constexpr auto kDxavControl = control_rows("Angaben_zur_Person_AV");
static_assert(proven(kDxa1Control, kRecordFieldsStart, kHead.geschlecht.offset));
static_assert(proven(kDxavControl, kRecordFieldsStart, kHead.geschlecht.offset));

inline constexpr std::array<FieldRow, 2> kPersonContainers{{
    {"Name", {}, FieldStep::container},
    {"Grundangabe_Name", {}, FieldStep::container},
}};
static_assert(kHead.geschlecht.offset + kPersonLength == kHead.geburtsname.offset);

inline constexpr std::array<FieldRow, 2> kBirthRows{{
    {"Geburtsdatum", kHead.geburtsdatum, FieldStep::current_date},
    {"Geburtsort", kHead.geburtsort, FieldStep::text},
}};
static_assert(proven(kBirthRows, kHead.geburtsdatum.offset, kHead.versicherungsnummer.offset));

inline constexpr std::array<FieldRow, 2> kNationalityRows{{
    {"Versicherungsnummer", kHead.versicherungsnummer, FieldStep::optional},
    {"Staatsangehoerigkeit", kHead.staatsangehoerigkeit, FieldStep::current},
}};
static_assert(proven(kNationalityRows, kHead.versicherungsnummer.offset, kHead.anzahl_anschrift.offset));

// The Geburtsland of the head, kept for the closing part: its text with the
// NUL bytes behind a shorter one.
inline constexpr int kBirthCountryWidth = 3;
struct BirthCountry {
  bool present = false;
  char text[kBirthCountryWidth] = {};
};
static_assert(kDxa1Closing.geburtsland.width == kBirthCountryWidth);
static_assert(kDxavClosing.geburtsland.width == kBirthCountryWidth);

// Geburtsland, the element read next: at most 3 characters (a longer text
// is refused, never cut).
bool read_birth_country(Walk& w, BirthCountry* country) noexcept {
  XmlElement element;  // zero-filled: the bytes behind a shorter text are NUL
  if (xml_read_element(w.reader, &element) != ReaderCode::ok || w.reader->state == ReaderState::ended ||
      element_name_is(&element, "Geburtsland") != 0 || element.text_length > kBirthCountryWidth) {
    return not_evaluable(w.message, "Geburtsland");
  }
  country->present = true;
  std::memcpy(country->text, element.text, kBirthCountryWidth);
  return true;
}

// Geburtsname: below the version limit required, from it optional; the
// element behind it must be Geburtsdatum.
bool read_birth_name(Walk& w, bool required) noexcept {
  if (!read_next_element(w.reader, w.current)) {
    return required ? not_found(w.message, {"Geburtsname"})
                    : not_found(w.message, {"Geburtsname", "Geburtsdatum"});
  }
  if (required && !is_at(w, "Geburtsname")) return not_found(w.message, {"Geburtsname"});
  return take_optional(w, w.record, "Geburtsname", kHead.geburtsname.width, {"Geburtsdatum"});
}

// The head: Steuerungsdaten to Staatsangehoerigkeit; the count of addresses
// follows. The Geburtsland goes into *country.
bool read_head(Walk& w, const ApplicationKind& kind, std::span<const FieldRow> control,
               BirthCountry* country) noexcept {
  unsigned taken = 0;
  if (!walk(w, control, &taken)) return false;
  if ((taken & (1U << kStornokennzeichenRow)) == 0) w.record.field(kHead.stornokennzeichen).put(0, 'N');
  const bool from_limit = w.version >= kind.version_limit;
  if (!walk(w, kPersonContainers) || !walk(w, kHeadNames) || !read_birth_name(w, !from_limit) ||
      !walk(w, kBirthRows)) {
    return false;
  }
  if (from_limit && !read_birth_country(w, country)) return false;
  return walk(w, kNationalityRows);
}

// An address: Art_der_Anschrift, the inner Anschrift, 100 blanks, then the
// element behind it.
inline constexpr std::array<FieldRow, 1> kAddressKind{
    {{"Art_der_Anschrift", kAddress.anschriftsart, FieldStep::text}}};
static_assert(proven(kAddressKind, 0, kAddress.anschrift.offset));
static_assert(kAddress.anschrift.width == kStreetAddressLength);

// The addresses (1 or 2, the count byte first), then the contact address (0
// or 1, its count byte first); the element behind them is current.
bool read_addresses(Walk& w, const ApplicationKind& kind) noexcept {
  int count = 0;
  if (!read_on(w, {"Anschrift"})) return false;
  if (!read_group(w, "Anschrift", 1, 2, &count, [&] {
        return walk(w, kAddressKind) && read_address(w, "Anschrift", kStreetAddressRows) &&
               skip(w, kAddress.reserve.width) && read_on(w, kind.after_address);
      })) {
    return false;
  }
  return read_group(w, "Kontaktanschrift", 0, 1, &count, [&] {
    return walk(w, kShortName) && read_address(w, "Anschrift_Kontaktperson", kStreetAddressRows) &&
           skip(w, kContactAddress.reserve.width) && read_on(w, kind.after_contact);
  });
}
static_assert(kPerson.vorsatzwort.offset == kContactAddress.anschrift.offset);

// The record begun and its head, addresses and contact address read.
bool begin_application(Walk& w, const ApplicationKind& kind, std::span<const FieldRow> control,
                       BirthCountry* country) noexcept {
  return read_head(w, kind, control, country) && read_addresses(w, kind);
}

// The closing part's GEBURTSLAND (from the version limit; blanks below it)
// and its reserve, and the record into its node.
bool finish_application(Walk& w, const BirthCountry& country, int reserve, XmlRecordNode* node) noexcept {
  FieldWriter out = w.record.next_field(kBirthCountryWidth);
  if (!out) return false;
  if (country.present) {
    for (int i = 0; i < kBirthCountryWidth; ++i) out.put(i, country.text[i]);
  }
  return w.record.finish_into(node->record, reserve);
}

// ---- DXA1 ------------------------------------------------------------------------------

inline constexpr std::string_view kDxa1AfterAddress[] = {"Anschrift", "Kontaktanschrift",
                                                         "Zustaendigkeit_DRV_ABV", "Angaben_Entsendung"};
inline constexpr std::string_view kDxa1AfterContact[] = {"Zustaendigkeit_DRV_ABV", "Angaben_Entsendung"};
inline constexpr ApplicationKind kPosting{
    "DXA1", kDxa1BufferSize, "Angaben_zur_Person_A1", 10300, kDxa1AfterAddress, kDxa1AfterContact,
};

// ZUSTAENDIGKEIT-DRV-ABV and, when the current element is
// Zustaendigkeit_DRV_ABV, the insurance bodies behind it: either
// Angaben_PKV and Einzugsstelle, or Angabe_ABV, an optional Mitgliedsnummer,
// an optional Angaben_PKV and Einzugsstelle. The element behind them is current.
bool read_responsibility(Walk& w) noexcept {
  FieldWriter flag = w.record.next_field(1);
  if (!flag) return false;
  if (!is_at(w, "Zustaendigkeit_DRV_ABV")) {
    flag.put(0, '0');
    return true;
  }
  if (!read_on(w, {"Zustaendigkeit_DRV", "Zustaendigkeit_ABV"})) return false;
  flag.put(0, is_at(w, "Zustaendigkeit_DRV") ? '1' : is_at(w, "Zustaendigkeit_ABV") ? '2' : ' ');
  if (!read_on(w, {"Angaben_PKV", "Angabe_ABV"})) return false;

  // The ABV part stands behind the other two in the record but first in the
  // message: it is built aside and copied into its place.
  RecordBuilder abv;
  const Field abv_part{kRecordFieldsStart, kDxa1Responsibility.abv.width};
  const bool abv_first = is_at(w, "Angabe_ABV");
  if (abv_first) {
    if (!abv.begin("DXA1", abv_part.end() + 1)) return false;
    Walk aside{w.reader, abv, w.current, w.message, w.version};
    if (!read_carrier(aside) || !read_on(w, {"Mitgliedsnummer", "Angaben_PKV", "Einzugsstelle"}))
      return false;
    if (!take_optional(w, abv, "Mitgliedsnummer", kDxa1Abv.mitgliedsnummer.width,
                       {"Angaben_PKV", "Einzugsstelle"})) {
      return false;
    }
  } else if (!is_at(w, "Angaben_PKV")) {
    return not_found(w.message, {"Angaben_PKV", "Angabe_ABV"});
  }
  if (is_at(w, "Angaben_PKV")) {
    if (!read_carrier(w) || !read_on(w, {"Einzugsstelle"})) return false;
  } else if (!skip(w, kDxa1Responsibility.angaben_pkv.width)) {
    return false;
  }
  if (!is_at(w, "Einzugsstelle")) return not_found(w.message, {"Einzugsstelle"});
  if (!read_carrier(w)) return false;
  FieldWriter abv_field = w.record.next_field(kDxa1Responsibility.abv.width);
  if (!abv_field) return false;
  if (abv_first) {
    FieldWriter built = abv.field(abv_part);
    if (!built) return false;
    abv_field.put_left(built.data(), built.width());
  }
  return skip(w, kDxa1Responsibility.reserve.width) && read_on(w, {"Angaben_Entsendung"});
}
static_assert(kCarrierLength + kDxa1Abv.mitgliedsnummer.width == kDxa1Responsibility.abv.width);

inline constexpr std::array<FieldRow, 8> kPostingRows{{
    {"Angaben_Entsendung", {}, FieldStep::current_container},
    {"Grunddaten_Entsendung", {}, FieldStep::container},
    {"Mitgliedsstaat_der_Entsendung", kDxa1Posting.mitgliedsstaat_entsendung, FieldStep::text},
    {"Befristung_Entsendung", kDxa1Posting.befristung_entsendung, FieldStep::text},
    {"Beginn_Entsendung", kDxa1Posting.beginn_entsendung, FieldStep::optional_date},
    {"Ende_Entsendung", kDxa1Posting.ende_entsendung, FieldStep::optional_date},
    {"Taetigkeitsbeschreibung_Ausland", kDxa1Posting.taetigkeitsbeschreibung_ausland, FieldStep::current},
    {"Angaben_zur_Beschaeftigungsstelle", {}, FieldStep::container},
}};
static_assert(proven(kPostingRows, 0, kDxa1Posting.anzahl_beschaeftigungsstelle.offset));

inline constexpr std::array<FieldRow, 2> kSiteName{{
    {"Beschaeftigungsstelle", {}, FieldStep::container},  // the inner element of this name
    {"Name_Beschaeftigungsstelle", kSite.name_beschaeftigungsstelle, FieldStep::text},
}};
static_assert(proven(kSiteName, 0, kSite.anschrift.offset));
static_assert(kSite.anschrift.width == kStreetAddressLength);

// The posting and its employment sites (0 to 3, or Keine_feste_Beschaeftigungsstelle).
bool read_posting(Walk& w) noexcept {
  if (!walk(w, kPostingRows)) return false;
  if (!read_on(w, {"Beschaeftigungsstelle", "Keine_feste_Beschaeftigungsstelle",
                   "Angaben_Entsendung_Arbeitnehmer"})) {
    return false;
  }
  int sites = 0;
  if (!read_group(w, "Beschaeftigungsstelle", 0, 3, &sites, [&] {
        return walk(w, kSiteName) && read_address(w, "Anschrift_Beschaeftigungsstelle", kStreetAddressRows) &&
               skip(w, kSite.reserve.width) &&
               read_on(w, {"Beschaeftigungsstelle", "Angaben_Entsendung_Arbeitnehmer"});
      })) {
    return false;
  }
  if (sites > 0) return true;
  if (!is_at(w, "Keine_feste_Beschaeftigungsstelle")) {
    return not_found(w.message, {"Keine_feste_Beschaeftigungsstelle"});
  }
  return read_on(w, {"Angaben_Entsendung_Arbeitnehmer"});
}

inline constexpr std::array<FieldRow, 2> kDeploymentRows{{
    {"Angaben_Entsendung_Arbeitnehmer", {}, FieldStep::current_container},
    {"Einsatz_in_den_letzten_2_Monaten", kDxa1Deployment.einsatz, FieldStep::text},
}};
static_assert(proven(kDeploymentRows, 0, kDxa1Deployment.anzahl_entsendung.offset));

inline constexpr std::array<FieldRow, 2> kPeriodRows{{
    {"Beginn_Entsendung", kDxa1Period.beginn_entsendung, FieldStep::date},
    {"Ende_Entsendung", kDxa1Period.ende_entsendung, FieldStep::date},
}};
static_assert(proven(kPeriodRows, 0, kDxa1PeriodLength));

inline constexpr std::array<FieldRow, 2> kReplacementRows{{
    {"AN_Ueberlassung_von_Entsendebetrieb", kDxa1Replacement.an_ueberlassung_entsendung, FieldStep::current},
    {"Abloesung_anderer_AN", {}, FieldStep::container},
}};
static_assert(proven(kReplacementRows, 0, kDxa1Replacement.anzahl_abloesung.offset));

// The replaced person: the name container, the names closed by the birth
// date, then the four dates of the posting periods and the reason.
inline constexpr std::array<FieldRow, 1> kReplacedContainer{{{"Name", {}, FieldStep::container}}};
inline constexpr auto kReplacedNames = name_rows(
    {"Geburtsdatum", {kPersonLength, kDxa1Replaced.geburtsdatum.width}, FieldStep::current_date}, true);
static_assert(proven(kReplacedNames, 0, kDxa1Replaced.beginn_geplanter_entsendezeitraum.offset));
static_assert(kDxa1Replaced.geburtsdatum.offset == kPersonLength);
inline constexpr std::array<FieldRow, 5> kReplacedRows{{
    {"Beginn_geplanter_Entsendezeitraum", kDxa1Replaced.beginn_geplanter_entsendezeitraum, FieldStep::date},
    {"Ende_geplanter_Entsendezeitraum", kDxa1Replaced.ende_geplanter_entsendezeitraum, FieldStep::date},
    {"Beginn_tatsaechlicher_Entsendezeitraum", kDxa1Replaced.beginn_tatsaechlicher_entsendezeitraum,
     FieldStep::date},
    {"Ende_tatsaechlicher_Entsendezeitraum", kDxa1Replaced.ende_tatsaechlicher_entsendezeitraum,
     FieldStep::date},
    {"Grund_Abloesung", kDxa1Replaced.abloesungsgrund, FieldStep::text},
}};
static_assert(proven(kReplacedRows, kDxa1Replaced.beginn_geplanter_entsendezeitraum.offset,
                     kDxa1Replaced.reserve.offset));

// EINSATZ, the posting periods (0 to 5), AN-UEBERLASSUNG and the replaced
// person (flag and 0 or 1).
bool read_deployment(Walk& w) noexcept {
  int periods = 0;
  if (!walk(w, kDeploymentRows) ||
      !read_on(w, {"Zeitraum_Entsendung", "AN_Ueberlassung_von_Entsendebetrieb"}) ||
      !read_group(w, "Zeitraum_Entsendung", 0, 5, &periods,
                  [&] {
                    return walk(w, kPeriodRows) &&
                           read_on(w, {"Zeitraum_Entsendung", "AN_Ueberlassung_von_Entsendebetrieb"});
                  }) ||
      !walk(w, kReplacementRows)) {
    return false;
  }
  bool replaced = false;
  if (!read_flag(w, "Angaben_abgeloeste_Person",
                 {"Angaben_abgeloeste_Person", "Angabe_Beschaeftigung_Deutschland"}, &replaced)) {
    return false;
  }
  if (!replaced) return true;
  return walk(w, kReplacedContainer) && walk(w, kReplacedNames) && walk(w, kReplacedRows) &&
         skip(w, kDxa1Replaced.reserve.width) && read_on(w, {"Angabe_Beschaeftigung_Deutschland"});
}

// The employment in Germany and the employer up to the employer's name; byte
// 13 of the section from Zahlung_SV_Beitraege_vor_Entsendung below 010300,
// from Geltung from it.
constexpr std::array<FieldRow, 14> employment_rows(const char* byte13) noexcept {
  return {
      {{"Angabe_Beschaeftigung_Deutschland", {}, FieldStep::current_container},
       {"Angaben_Arbeitsverhaeltnis", {}, FieldStep::container},
       {"Beginn_Beschaeftigung", kDxa1Employment.beginn_der_beschaeftigung, FieldStep::date},
       {"Taetigkeit_in_Deutschland", kDxa1Employment.taetigkeit_in_deutschland, FieldStep::text},
       {byte13, kDxa1Employment.geltung, FieldStep::text},
       {"Entgeltanspruch_gegen_AG_Deutschland", kDxa1Employment.entgeltanspruch_ag_deutschland,
        FieldStep::text},
       {"Verantwortlichkeit_AG", {}, FieldStep::container},
       {"Anwerbung_AN", kDxa1Employment.anwerbung_an, FieldStep::text},
       {"Entscheidung_Arbeitsvertrag", kDxa1Employment.entscheidung_arbeitsvertrag, FieldStep::text},
       {"Entlassung", kDxa1Employment.entlassung, FieldStep::text},
       {"Entscheidung_Ausuebung_Aufgaben", kDxa1Employment.entscheidung_ausuebung_aufgabe, FieldStep::text},
       {"Angaben_Arbeitgeber_Deutschland_A1", {}, FieldStep::container},
       {"Grunddaten", {}, FieldStep::container},
       {"Name_Arbeitgeber", kDxa1Employment.name_arbeitgeber, FieldStep::text}}};
}
inline constexpr auto kEmploymentBefore010300 = employment_rows("Zahlung_SV_Beitraege_vor_Entsendung");
inline constexpr auto kEmploymentFrom010300 = employment_rows("Geltung");
static_assert(proven(kEmploymentBefore010300, 0, kDxa1Employment.no_field.offset));
static_assert(proven(kEmploymentFrom010300, 0, kDxa1Employment.no_field.offset));
static_assert(kDxa1Employment.anschrift.width == kStreetAddressLength);

inline constexpr std::array<FieldRow, 5> kEmployerRows{{
    {"Telefonnummer", kDxa1Employment.telefonnummer, FieldStep::text},
    {"Faxnummer", kDxa1Employment.faxnummer, FieldStep::optional},
    {"EMail_Adresse", kDxa1Employment.email, FieldStep::optional},
    {"Rechtsform_AG", kDxa1Employment.rechtsform_ag, FieldStep::current},
    {"Betriebsnummer_VU", kDxa1Employment.betriebsnummer_vu, FieldStep::text},
}};
static_assert(proven(kEmployerRows, kDxa1Employment.telefonnummer.offset,
                     kDxa1Employment.anzahl_kontaktperson_ag.offset));
static_assert(kDxa1ContactPerson.reserve.offset == kPerson.vorsatzwort.offset);

// The employment, the employer and its contact person (flag and 0 or 1).
bool read_employment(Walk& w) noexcept {
  if (!walk(w, w.version < kPosting.version_limit ? std::span<const FieldRow>(kEmploymentBefore010300)
                                                  : std::span<const FieldRow>(kEmploymentFrom010300)) ||
      !skip(w, kDxa1Employment.no_field.width) ||
      !read_address(w, "Anschrift_Arbeitgeber", kStreetAddressRows) || !walk(w, kEmployerRows)) {
    return false;
  }
  bool contact = false;
  if (!read_flag(w, "Kontaktperson_Arbeitgeber",
                 {"Kontaktperson_Arbeitgeber", "Angaben_Geschaeftstaetigkeit"}, &contact)) {
    return false;
  }
  if (!contact) return true;
  return walk(w, kShortName) && read_on(w, {"Angaben_Geschaeftstaetigkeit"}) &&
         skip(w, kDxa1ContactPerson.reserve.width);
}

inline constexpr std::array<FieldRow, 10> kDxa1ClosingRows{{
    {"Angaben_Geschaeftstaetigkeit", {}, FieldStep::current_container},
    {"Nennenswerte_Taetigkeit_Deutschland", kDxa1Closing.nennenswerte_taetigkeit_deutschland,
     FieldStep::text},
    {"Weiteres_Personal", kDxa1Closing.weiteres_personal, FieldStep::text},
    {"Wirtschaftssektor", kDxa1Closing.wirtschaftssektor, FieldStep::text},
    {"Erklaerung_Arbeitgeber", {}, FieldStep::container},
    {"Tatsaechliche_Verhaeltnisse", kDxa1Closing.tatsaechliche_verhaeltnisse, FieldStep::text},
    {"Informationspflicht_bei_Unterbrechung", kDxa1Closing.info_pflicht_bei_unterbrechung, FieldStep::text},
    {"Informationspflicht_bei_nicht_erfolgter_Entsendung",
     kDxa1Closing.info_pflicht_bei_nicht_erfolgter_entsendung, FieldStep::text},
    {"Informationspflichten_bei_anderen_Arbeitgeber_oder_Versetzung",
     kDxa1Closing.info_pflicht_anderer_ag_oder_versetzung, FieldStep::text},
    {"Informationspflicht_bei_weiterer_Auslandsbeschaeftigung",
     kDxa1Closing.info_pflicht_weiterer_auslandsbeschaeftigung, FieldStep::text},
}};
static_assert(proven(kDxa1ClosingRows, 0, kDxa1Closing.geburtsland.offset));

// ---- DXAV ------------------------------------------------------------------------------

inline constexpr std::string_view kDxavAfterAddress[] = {"Anschrift", "Kontaktanschrift",
                                                         "Angaben_Arbeitgeber_Deutschland_AV"};
inline constexpr std::string_view kDxavAfterContact[] = {"Angaben_Arbeitgeber_Deutschland_AV"};
inline constexpr ApplicationKind kExceptionAgreement{
    "DXAV", kDxavBufferSize, "Angaben_zur_Person_AV", 10200, kDxavAfterAddress, kDxavAfterContact,
};

inline constexpr std::array<FieldRow, 3> kFirmName{{
    {"Angaben_Arbeitgeber_Deutschland_AV", {}, FieldStep::current_container},
    {"Grunddaten", {}, FieldStep::container},
    {"Firmenname", kDxavFirm.name_der_firma, FieldStep::text},
}};
static_assert(proven(kFirmName, 0, kDxavFirm.anschrift.offset));
static_assert(kDxavFirm.anschrift.width == kStreetAddressLength);

inline constexpr std::array<FieldRow, 25> kFirmRows{{
    {"Telefonnummer", kDxavFirm.telefonnummer, FieldStep::text},
    {"Faxnummer", kDxavFirm.faxnummer, FieldStep::optional},
    {"E_Mail_Adresse", kDxavFirm.email, FieldStep::optional},
    {"Rechtsform_AG", kDxavFirm.rechtsform_ag, FieldStep::current},
    {"Betriebsnummer_VU", kDxavFirm.betriebsnummer_vu, FieldStep::text},
    {"Angaben_Geschaeftstaetigkeit", {}, FieldStep::container},
    {"Nennenswerte_Taetigkeit_Deutschland", kDxavFirm.nennenswerte_taetigkeit_deutschland, FieldStep::text},
    {"Weiteres_Personal", kDxavFirm.weiteres_personal, FieldStep::text},
    {"Wirtschaftssektor", kDxavFirm.wirtschaftssektor, FieldStep::text},
    {"Angaben_Arbeitsverhaeltnis", {}, FieldStep::container},
    {"Beginn_Beschaeftigung", kDxavFirm.beginn_der_beschaeftigung, FieldStep::date},
    {"Beschreibung_Taetigkeit", kDxavFirm.taetigkeit, FieldStep::text},
    {"Geltung_deutsche_Rechtsvorschriften_vor_Entsendung", kDxavFirm.geltung_deutsche_rechtsvorschrift,
     FieldStep::text},
    {"Aussage_Arbeitsvertrag", kDxavFirm.aussage_arbeitsvertrag, FieldStep::text},
    {"Berichtspflichten", kDxavFirm.berichtspflichten, FieldStep::text},
    {"Fortfuehrung_Altersvorsorge", kDxavFirm.fortfuehrung_altersvorsorge, FieldStep::text},
    {"Einsatzzeiten_gelten_als_Beschaeftigungszeiten",
     kDxavFirm.einsatzzeiten_gelten_als_beschaeftigungszeiten, FieldStep::text},
    {"Ende_Beschaeftigung", kDxavFirm.ende_beschaeftigung, FieldStep::optional_date},
    {"Angaben_zur_Beschaeftigung_im_Ausland", {}, FieldStep::current_container},
    {"Grundangaben_Auslandsbeschaeftigung", {}, FieldStep::container},
    {"Beginn_Antragszeitraum", kDxavFirm.antragszeitraum_beginn, FieldStep::date},
    {"Ende_Antragszeitraum", kDxavFirm.antragszeitraum_ende, FieldStep::date},
    {"Beschreibung_Taetigkeit_Ausland", kDxavFirm.taetigkeit_ausland, FieldStep::text},
    {"Vorherige_Taetigkeit_Mitgliedsstaat", kDxavFirm.vorherige_beschaeftigung_mitgliedsstaat,
     FieldStep::text},
    {"Gesamtdauer_oberhalb_5_Jahre", kDxavFirm.gesamtdauer, FieldStep::text},
}};
static_assert(proven(kFirmRows, kDxavFirm.telefonnummer.offset, kDxavFirm.begruendung.offset));

inline constexpr std::array<FieldRow, 5> kEarlierRows{{
    {"Beginn_Einsatzzeitraum", kDxavEarlier.einsatzzeitraum_beginn, FieldStep::date},
    {"Ende_Einsatzzeitraum", kDxavEarlier.einsatzzeitraum_ende, FieldStep::date},
    {"Name_Beschaeftigungsstelle", kDxavEarlier.name_beschaeftigungsstelle, FieldStep::text},
    {"Ort_Beschaeftigungsstelle_Ausland", kDxavEarlier.ort, FieldStep::text},
    {"Land_Beschaeftigungsstelle", kDxavEarlier.land_beschaeftigungsstelle, FieldStep::text},
}};
static_assert(proven(kEarlierRows, 0, kDxavEarlier.reserve.offset));

// The name of a place of work, spelled without the s of Beschaeftigungsstelle.
inline constexpr std::array<FieldRow, 1> kPlaceName{
    {{"Name_Beschaeftigungstelle", kSite.name_beschaeftigungsstelle, FieldStep::text}}};
static_assert(proven(kPlaceName, 0, kSite.anschrift.offset));

// The firm and the employment, Begruendung (optional), the earlier
// employment abroad (0 to 4) and the places of work (0 to 3: the record
// check judges the counts).
bool read_firm(Walk& w) noexcept {
  if (!walk(w, kFirmName) || !read_address(w, "Firmenanschrift", kStreetAddressRows) || !walk(w, kFirmRows) ||
      !read_on(w, {"Begruendung", "Angaben_Auslandsbeschaeftigung", "Einsatzorte"}) ||
      !take_optional(w, w.record, "Begruendung", kDxavFirm.begruendung.width,
                     {"Angaben_Auslandsbeschaeftigung", "Einsatzorte"})) {
    return false;
  }
  int count = 0;
  return read_group(w, "Angaben_Auslandsbeschaeftigung", 0, 4, &count,
                    [&] {
                      return walk(w, kEarlierRows) && skip(w, kDxavEarlier.reserve.width) &&
                             read_on(w, {"Angaben_Auslandsbeschaeftigung", "Einsatzorte"});
                    }) &&
         read_group(w, "Einsatzorte", 0, 3, &count, [&] {
           return walk(w, kPlaceName) && read_address(w, "Anschrift", kStreetAddressRows) &&
                  skip(w, kSite.reserve.width) && read_on(w, {"Einsatzorte", "Rahmenbedingungen"});
         });
}
static_assert(kDxavFirm.begruendung.end() == kDxavFirm.anzahl_angaben_beschaeftigung_ausland.offset);

inline constexpr std::array<FieldRow, 5> kAuthorisedRows{{
    {"Rahmenbedingungen", {}, FieldStep::current_container},
    {"Beschaeftigung_bei_verbundenen_Unternehmen", kDxavAuthorised.beschaeftigung_verbundene_unternehmen,
     FieldStep::text},
    {"Ergaenzende_Angaben", {}, FieldStep::container},
    {"Ansprechpartner_Schriftwechsel", kDxavAuthorised.ansprechpartner_schriftwechsel, FieldStep::text},
    {"Bevollmaechtigte_Stelle", kDxavAuthorised.bevollmaechtigte_stelle, FieldStep::text},
}};
static_assert(proven(kAuthorisedRows, 0, kDxavAuthorised.anschrift.offset));
static_assert(kDxavAuthorised.anschrift.width == kDomesticAddressLength);

// The contact person: the container, the names closed by Telefonnummer, then
// Faxnummer and E_Mail optional and Aktenzeichen.
inline constexpr std::array<FieldRow, 1> kContactPersonContainer{
    {{"Angaben_Ansprechpartner", {}, FieldStep::container}}};
inline constexpr auto kContactPersonNames =
    name_rows({"Telefonnummer", kDxavContactPerson.telefonnummer, FieldStep::current});
static_assert(proven(kContactPersonNames, 0, kDxavContactPerson.faxnummer.offset));
static_assert(kDxavContactPerson.telefonnummer.offset == kPersonLength);
inline constexpr std::array<FieldRow, 3> kContactPersonRows{{
    {"Faxnummer", kDxavContactPerson.faxnummer, FieldStep::optional},
    {"E_Mail", kDxavContactPerson.email, FieldStep::optional},
    {"Aktenzeichen", kDxavContactPerson.aktenzeichen, FieldStep::current},
}};
static_assert(proven(kContactPersonRows, kDxavContactPerson.faxnummer.offset,
                     kDxavContactPerson.reserve.offset));

// The authorised body and its contact person (0 or 1); Einzugsstelle then current.
bool read_authorised(Walk& w) noexcept {
  int count = 0;
  return walk(w, kAuthorisedRows) && read_address(w, "Anschrift", kDomesticAddressRows) &&
         read_on(w, {"Ansprechpartner", "Einzugsstelle"}) &&
         read_group(w, "Ansprechpartner", 0, 1, &count, [&] {
           return walk(w, kContactPersonContainer) && walk(w, kContactPersonNames) &&
                  walk(w, kContactPersonRows) && skip(w, kDxavContactPerson.reserve.width) &&
                  read_on(w, {"Einzugsstelle"});
         });
}

inline constexpr std::array<FieldRow, 1> kInsuranceBody{
    {{"Einzugsstelle", {}, FieldStep::current_container}}};
inline constexpr std::array<FieldRow, 7> kDxavClosingRows{{
    {"Antragspflichtversicherung_RV", kDxavClosing.antragspflichtversicherung_rv, FieldStep::text},
    {"Erklaerung", {}, FieldStep::container},
    {"Tatsaechliche_Verhaeltnisse", kDxavClosing.tatsaechliche_verhaeltnisse, FieldStep::text},
    {"Erfuellung_Meldepflichten", kDxavClosing.erfuellung_meldepflicht, FieldStep::text},
    {"Mitteilung_Aenderung", kDxavClosing.mitteilung_aenderung, FieldStep::text},
    {"Mitteilung_weitere_Auslandbeschaeftigung", kDxavClosing.mitteilung_weitere_auslandsbeschaeftigung,
     FieldStep::text},
    {"Erklaerung_Arbeitnehmer_vorhanden", kDxavClosing.erklaerung_arbeitnehmer, FieldStep::text},
}};
static_assert(proven(kDxavClosingRows, kDxavClosing.antragspflichtversicherung_rv.offset,
                     kDxavClosing.geburtsland.offset));
static_assert(kDxavClosing.name_traeger.width + kDxavClosing.anschrift.width == kCarrierLength);

// The record begun: its node appended and its version set.
bool begin_record(RecordBuilder& record, const ApplicationKind& kind, XmlReader* reader, XmlMessage* records,
                  XmlElement* current, XmlRecordNode** node, int* version) noexcept {
  return reader != nullptr && current != nullptr &&
         begin_data_record(record, kind.identifier, kind.buffer_size, records, *current, node, version);
}

}  // namespace

bool build_dxa1_record(XmlReader* reader, XmlMessage* records, XmlElement* current, char* message) noexcept {
  RecordBuilder record;
  XmlRecordNode* node = nullptr;
  int version = 0;
  if (!begin_record(record, kPosting, reader, records, current, &node, &version)) return false;
  Walk w{reader, record, *current, message, version};
  BirthCountry country;
  if (!begin_application(w, kPosting, kDxa1Control, &country) || !read_responsibility(w) ||
      !read_posting(w) || !read_deployment(w) || !read_employment(w) || !walk(w, kDxa1ClosingRows)) {
    return false;
  }
  // The element behind the last declaration is left for the message recognition.
  return finish_application(w, country, kDxa1Closing.reserve.width, node);
}

bool build_dxav_record(XmlReader* reader, XmlMessage* records, XmlElement* current, char* message) noexcept {
  RecordBuilder record;
  XmlRecordNode* node = nullptr;
  int version = 0;
  if (!begin_record(record, kExceptionAgreement, reader, records, current, &node, &version)) return false;
  Walk w{reader, record, *current, message, version};
  BirthCountry country;
  if (!begin_application(w, kExceptionAgreement, kDxavControl, &country) || !read_firm(w) ||
      !read_authorised(w) || !walk(w, kInsuranceBody) || !read_carrier(w) || !walk(w, kDxavClosingRows)) {
    return false;
  }
  return finish_application(w, country, kDxavClosing.reserve.width, node);
}

}  // namespace tvr::xml

/*
 * Turns the results of the shared name, address and place checks into A1 error codes. Each check
 * answers a result; a kind's *_code function maps it through its offset table to an offset, and
 * record_offset adds that to the group's first code and records it with the group's number. A
 * blank or missing field goes instead to a separate code the caller passes, and kNoCode there or
 * as an offset records nothing. The static_asserts tie each kind's highest result to its last
 * offset and require every application group's codes to stand in a row, so an added offset can
 * never reach a neighbouring field's code.
 */
#include "certificates/a1/field_codes.h"

#include "certificates/a1/messages.h"
#include "core/countries.h"
#include "core/frame.h"

namespace tvr::a1 {

// Each kind's last offset is the one its highest result gives.
static_assert(first_name_code(VornameResult::placeholder, kVornameOffsets) == kVornameLastOffset);
// With the Vorname assert above: changing a result enum or an offset table without moving the
// kind's last offset fails the build here, not at run time.
static_assert(family_name_code(FamiliennameResult::bad_last, kFamiliennameOffsets) ==
              kFamiliennameLastOffset);
static_assert(listed_word_code(ListedWordResult::not_listed, kListedWordOffsets) == kListedWordLastOffset);
static_assert(title_code(TitelResult::bad_last, kTitelOffsets) == kTitelLastOffset);
static_assert(street_code(StrasseResult::bad_last, kStrasseOffsets) == kStrasseLastOffset);
static_assert(house_number_code(HausnummerResult::bad_last, kHausnummerOffsets) == kHausnummerLastOffset);
static_assert(postcode_code(PostcodeResult::double_hyphen, kPostleitzahlOffsets) == kPostleitzahlLastOffset);
static_assert(place_code(PlaceResult::too_short, kOrtOffsets) == kOrtLastOffset);
static_assert(birthplace_code(PlaceResult::bad_last, kGeburtsortOffsets) == kGeburtsortLastOffset);

// The address and place groups of the applications: each group's codes stand
// in a row in the table, from its first code to the kind's last offset.
static_assert(group_in_a_row(DXA1220, kStrasseLastOffset, DXA1228));
// Street codes: each group's first code plus kStrasseLastOffset must be the group's last listed
// code, for the DXA1 and DXAV address groups alike.
static_assert(group_in_a_row(DXA1300, kStrasseLastOffset, DXA1308));
static_assert(group_in_a_row(DXA1503, kStrasseLastOffset, DXA1511));
static_assert(group_in_a_row(DXA1520, kStrasseLastOffset, DXA1528));
static_assert(group_in_a_row(DXA1460, kStrasseLastOffset, DXA1468));
static_assert(group_in_a_row(DXA1630, kStrasseLastOffset, DXA1638));
static_assert(group_in_a_row(DXA1870, kStrasseLastOffset, DXA1878));
static_assert(group_in_a_row(DXAV220, kStrasseLastOffset, DXAV228));
static_assert(group_in_a_row(DXAV350, kStrasseLastOffset, DXAV358));
static_assert(group_in_a_row(DXAV610, kStrasseLastOffset, DXAV618));
static_assert(group_in_a_row(DXAV670, kStrasseLastOffset, DXAV678));
static_assert(group_in_a_row(DXAV790, kStrasseLastOffset, DXAV798));
// House number groups, checked the same way against kHausnummerLastOffset.
static_assert(group_in_a_row(DXA1230, kHausnummerLastOffset, DXA1232));
static_assert(group_in_a_row(DXA1310, kHausnummerLastOffset, DXA1312));
static_assert(group_in_a_row(DXA1512, kHausnummerLastOffset, DXA1514));
static_assert(group_in_a_row(DXA1530, kHausnummerLastOffset, DXA1532));
static_assert(group_in_a_row(DXA1470, kHausnummerLastOffset, DXA1472));
static_assert(group_in_a_row(DXA1640, kHausnummerLastOffset, DXA1642));
static_assert(group_in_a_row(DXA1880, kHausnummerLastOffset, DXA1882));
static_assert(group_in_a_row(DXAV230, kHausnummerLastOffset, DXAV232));
static_assert(group_in_a_row(DXAV360, kHausnummerLastOffset, DXAV362));
static_assert(group_in_a_row(DXAV620, kHausnummerLastOffset, DXAV622));
static_assert(group_in_a_row(DXAV680, kHausnummerLastOffset, DXAV682));
static_assert(group_in_a_row(DXAV800, kHausnummerLastOffset, DXAV802));
// Postcode groups; they are checked only against kPostleitzahlLastOffset, the last offset of
// kPostleitzahlOffsets.
static_assert(group_in_a_row(DXA1240, kPostleitzahlLastOffset, DXA1242));
static_assert(group_in_a_row(DXA1320, kPostleitzahlLastOffset, DXA1322));
static_assert(group_in_a_row(DXA1650, kPostleitzahlLastOffset, DXA1652));
static_assert(group_in_a_row(DXAV240, kPostleitzahlLastOffset, DXAV242));
static_assert(group_in_a_row(DXAV630, kPostleitzahlLastOffset, DXAV632));
static_assert(group_in_a_row(DXAV690, kPostleitzahlLastOffset, DXAV692));
// Place (ORT) groups, including DXAV571 of the earlier employment abroad, which check_a1_ort
// reports under.
static_assert(group_in_a_row(DXA1250, kOrtLastOffset, DXA1253));
static_assert(group_in_a_row(DXA1330, kOrtLastOffset, DXA1333));
static_assert(group_in_a_row(DXA1516, kOrtLastOffset, DXA1519));
static_assert(group_in_a_row(DXA1550, kOrtLastOffset, DXA1553));
static_assert(group_in_a_row(DXA1490, kOrtLastOffset, DXA1493));
static_assert(group_in_a_row(DXA1660, kOrtLastOffset, DXA1663));
static_assert(group_in_a_row(DXA1900, kOrtLastOffset, DXA1903));
static_assert(group_in_a_row(DXAV250, kOrtLastOffset, DXAV253));
static_assert(group_in_a_row(DXAV380, kOrtLastOffset, DXAV383));
static_assert(group_in_a_row(DXAV571, kOrtLastOffset, DXAV574));
static_assert(group_in_a_row(DXAV640, kOrtLastOffset, DXAV643));
static_assert(group_in_a_row(DXAV700, kOrtLastOffset, DXAV703));
static_assert(group_in_a_row(DXAV820, kOrtLastOffset, DXAV823));
// Birthplace groups, whose offsets come from kGeburtsortOffsets rather than kOrtOffsets.
static_assert(group_in_a_row(DXA1180, kGeburtsortLastOffset, DXA1186));
static_assert(group_in_a_row(DXAV180, kGeburtsortLastOffset, DXAV186));

namespace {

// Records the caller's own code, not an offset, with the group's number; kNoCode means this case
// has no code, so only the current count is answered.
int record_value(CheckState& st, int code, const CodeGroup& group) noexcept {
  return code == kNoCode ? st.count : record_error_value(st, code, group.number);
}

}  // namespace

// An offset of kNoCode records nothing; otherwise the code is group.first + offset. For example,
// an offset of 3 records the group's fourth code, tagged with group.number so repeated groups
// report apart.
int record_offset(CheckState& st, const CodeGroup& group, int offset) noexcept {
  return offset == kNoCode ? st.count : record_error_value(st, group.first + offset, group.number);
}

// same_as_family_name is handed to check_vorname as 1 or 0. *lone_plus is written before any
// return, so the caller can pass it on to check_a1_familienname. A blank name takes blank_code,
// every other result an offset.
int check_a1_vorname(CheckState& st, const FieldBytes& field, bool same_as_family_name, int date,
                     const CodeGroup& group, int blank_code, bool* lone_plus) noexcept {
  const VornameResult r = check_vorname(field, field.width, same_as_family_name ? 1 : 0, st.charset, date);
  *lone_plus = r == VornameResult::lone_plus;
  if (r == VornameResult::blank) return record_value(st, blank_code, group);
  return record_offset(st, group, first_name_code(r, kVornameOffsets));
}

// A lone plus in the family name is accepted alone; only when the first name was also a lone plus
// does it record both_plus_code. A blank name takes blank_code.
int check_a1_familienname(CheckState& st, const FieldBytes& field, int date, const CodeGroup& group,
                          int blank_code, int both_plus_code, bool first_name_lone_plus) noexcept {
  const FamiliennameResult r = check_familienname(field, field.width, st.charset, date, kNameA1);
  if (r == FamiliennameResult::blank) return record_value(st, blank_code, group);
  if (r == FamiliennameResult::lone_plus)
    return first_name_lone_plus ? record_value(st, both_plus_code, group) : st.count;
  return record_offset(st, group, family_name_code(r, kFamiliennameOffsets));
}

// Vorsatzwort and Namenszusatz share kListedWordOffsets, so both kinds map their results to the
// same offsets within their own groups.
int check_a1_vorsatzwort(CheckState& st, const FieldBytes& field, const CodeGroup& group) noexcept {
  return record_offset(
      st, group, listed_word_code(check_vorsatzwort(field, field.width, st.charset), kListedWordOffsets));
}

int check_a1_namenszusatz(CheckState& st, const FieldBytes& field, const CodeGroup& group) noexcept {
  return record_offset(
      st, group, listed_word_code(check_namenszusatz(field, field.width, st.charset), kListedWordOffsets));
}

// Titles map through kTitelOffsets.
int check_a1_namenstitel(CheckState& st, const FieldBytes& field, const CodeGroup& group) noexcept {
  return record_offset(st, group,
                       title_code(check_namenstitel(field, field.width, st.charset), kTitelOffsets));
}

// mode and date are passed through unchanged to check_strasse.
int check_a1_strasse(CheckState& st, const FieldBytes& field, int mode, int date,
                     const CodeGroup& group) noexcept {
  return record_offset(
      st, group, street_code(check_strasse(field, field.width, mode, st.charset, date), kStrasseOffsets));
}

// House numbers map through kHausnummerOffsets.
int check_a1_hausnummer(CheckState& st, const FieldBytes& field, const CodeGroup& group) noexcept {
  return record_offset(
      st, group, house_number_code(check_hausnummer(field, field.width, st.charset), kHausnummerOffsets));
}

// Only the key leaves this function; the country letters and their length stay in the local
// buffer. *foreign is written on every path, so it holds -1 when the conversion leaves key
// untouched. Any non-zero answer from staatsschluessel_to_kennzeichen records code with the
// group's number.
int check_a1_laenderschluessel(CheckState& st, const FieldBytes& field, const CodeGroup& group, int code,
                               int* foreign) noexcept {
  char country[4] = {};
  int country_length = 0;
  int key = -1;
  const int found = staatsschluessel_to_kennzeichen(field, &key, country, &country_length, 0);
  *foreign = key;
  return found != 0 ? record_value(st, code, group) : st.count;
}

namespace {

// Shared by both postcode checks, which differ only in the offset table. A missing postcode takes
// blank_code; every other result goes through offsets, and the foreign key picks the rules
// check_postleitzahl_flagged applies.
int check_postcode(CheckState& st, const FieldBytes& field, int foreign, int date, const CodeGroup& group,
                   int blank_code, const PostcodeCodes& offsets) noexcept {
  const PostcodeResult r = check_postleitzahl_flagged(field, field.width, foreign, st.charset, date);
  if (r == PostcodeResult::missing) return record_value(st, blank_code, group);
  return record_offset(st, group, postcode_code(r, offsets));
}

}  // namespace

// Uses the full table kPostleitzahlOffsets.
int check_a1_postleitzahl(CheckState& st, const FieldBytes& field, int foreign, int date,
                          const CodeGroup& group, int blank_code) noexcept {
  return check_postcode(st, field, foreign, date, group, blank_code, kPostleitzahlOffsets);
}

// Uses kPostleitzahlMalformedOffsets, the table for addresses whose postcode codes cover malformed
// values only.
int check_a1_postleitzahl_malformed(CheckState& st, const FieldBytes& field, int foreign, int date,
                                    const CodeGroup& group, int blank_code) noexcept {
  return check_postcode(st, field, foreign, date, group, blank_code, kPostleitzahlMalformedOffsets);
}

// A place of residence or work is tested with check_geburtsort, but its results map through
// kOrtOffsets. foreign is the key from the same group's country check.
int check_a1_ort(CheckState& st, const FieldBytes& field, int foreign, int date,
                 const CodeGroup& group) noexcept {
  return record_offset(
      st, group, place_code(check_geburtsort(field, field.width, st.charset, foreign, date), kOrtOffsets));
}

// The birthplace is tested against the nationality key and maps through kGeburtsortOffsets.
int check_a1_geburtsort(CheckState& st, const FieldBytes& field, int nationality, int date,
                        const CodeGroup& group) noexcept {
  return record_offset(st, group,
                       birthplace_code(check_geburtsort(field, field.width, st.charset, nationality, date),
                                       kGeburtsortOffsets));
}

}  // namespace tvr::a1

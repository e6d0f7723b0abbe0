// The head, the addresses and the contact address of DXA1 and DXAV, each
// record's codes from its table.
#include "certificates/a1/application_parts.h"

#include "certificates/a1/field_codes.h"
#include "core/countries.h"
#include "core/dates.h"
#include "core/text.h"
#include "core/values.h"

namespace tvr::a1 {

// Tests STRASSE, HAUSNUMMER, LAENDERSCHLUESSEL, then POSTLEITZAHL and ORT. The country comes
// before the postal code and place because the key it gives is their foreign flag. Each error
// carries `number`, so the caller can tell which repeated group it came from.
int check_street_address(CheckState& st, const char* at, int date, const StreetAddressCodes& c,
                         int number) noexcept {
  const auto field = [at](Field f) { return field_at(at, f); };
  TVR_STOP_AT_NINE(check_a1_strasse(st, field(kStreetAddress.strasse), 0, date, {c.strasse, number}));
  TVR_STOP_AT_NINE(check_a1_hausnummer(st, field(kStreetAddress.hausnummer), {c.hausnummer, number}));
  // adresszusatz: not tested
  // LAENDERSCHLUESSEL before POSTLEITZAHL and ORT: its key is their foreign flag.
  int key = -1;
  // With germany_only the country check gets kNoCode as its own code, so it records nothing
  // itself. Any key but 0, including the -1 it starts with if the check leaves it unset, then
  // records the country code here.
  if (c.germany_only) {
    check_a1_laenderschluessel(st, field(kStreetAddress.laenderschluessel), {c.laenderschluessel, number},
                               kNoCode, &key);
    if (key != 0) TVR_RECORD_VALUE(st, c.laenderschluessel, number);
  } else {
    TVR_STOP_AT_NINE(check_a1_laenderschluessel(st, field(kStreetAddress.laenderschluessel),
                                                {c.laenderschluessel, number}, c.laenderschluessel, &key));
  }
  const FieldBytes postleitzahl = field(kStreetAddress.postleitzahl);
  // The table chooses between two postal code checks: one that answers only a blank or malformed
  // code, and the full mapping.
  if (c.postleitzahl_malformed_only) {
    TVR_STOP_AT_NINE(
        check_a1_postleitzahl_malformed(st, postleitzahl, key, date, {c.postleitzahl, number}, c.postleitzahl_blank));
  } else {
    TVR_STOP_AT_NINE(check_a1_postleitzahl(st, postleitzahl, key, date, {c.postleitzahl, number}, c.postleitzahl_blank));
  }
  // ORT is tested last, so its answer is the count of the whole address.
  return check_a1_ort(st, field(kStreetAddress.ort), key, date, {c.ort, number});
}

namespace {

// The fields of a German address in their test order, foreign flag 0.
int check_german_address(CheckState& st, const FieldBytes& strasse, const FieldBytes& hausnummer,
                         const FieldBytes& postleitzahl, const FieldBytes& ort, int date,
                         const CarrierAddressCodes& c) noexcept {
  // Shared by carrier and domestic addresses. Foreign flag 0 goes to POSTLEITZAHL and ORT, and the
  // codes are given without a number, so the errors carry value 0.
  TVR_STOP_AT_NINE(check_a1_strasse(st, strasse, c.strasse_mode, date, {c.strasse}));
  TVR_STOP_AT_NINE(check_a1_hausnummer(st, hausnummer, {c.hausnummer}));
  if (c.postleitzahl_malformed_only) {
    TVR_STOP_AT_NINE(check_a1_postleitzahl_malformed(st, postleitzahl, 0, date, {c.postleitzahl}, c.postleitzahl_blank));
  } else {
    TVR_STOP_AT_NINE(check_a1_postleitzahl(st, postleitzahl, 0, date, {c.postleitzahl}, c.postleitzahl_blank));
  }
  return check_a1_ort(st, ort, 0, date, {c.ort});
}

}  // namespace

// Hands the 86-byte carrier layout's fields to the shared German check; the postal code sits at
// offset 42.
int check_carrier_address(CheckState& st, const char* at, int date, const CarrierAddressCodes& c) noexcept {
  const auto field = [at](Field f) { return field_at(at, f); };
  return check_german_address(st, field(kCarrierAddress.strasse), field(kCarrierAddress.hausnummer),
                              field(kCarrierAddress.postleitzahl), field(kCarrierAddress.ort), date, c);
}

// The domestic layout has an addition at offsets 42-81, so its postal code sits at 82 and its
// place at 92. Otherwise the check is the carrier one.
int check_domestic_address(CheckState& st, const char* at, int date, const CarrierAddressCodes& c) noexcept {
  const auto field = [at](Field f) { return field_at(at, f); };
  // adresszusatz: not tested
  return check_german_address(st, field(kDomesticAddress.strasse), field(kDomesticAddress.hausnummer),
                              field(kDomesticAddress.postleitzahl), field(kDomesticAddress.ort), date, c);
}

// A blank site name is recorded but does not end the test. The street address starts at offset 30
// of the group.
int check_site(CheckState& st, const char* group, int date, const SiteCodes& c, int number) noexcept {
  const auto field = [group](Field f) { return field_at(group, f); };
  if (field(kSite.name_beschaeftigungsstelle).blank()) TVR_RECORD_VALUE(st, c.name_blank, number);
  TVR_STOP_AT_NINE(check_street_address(st, field(kSite.anschrift), date, c.anschrift, number));
  if (!field(kSite.reserve).blank()) TVR_RECORD_VALUE(st, c.reserve, number);
  return st.count;
}

// The flag is reset first and set again right after the first-name check, before the nine-error
// return. A caller therefore sees the plus state even when the ninth error stopped the test.
int check_person_name(CheckState& st, const FieldBytes& geschlecht, const FieldBytes& vorname,
                      const FieldBytes& familienname, int date, const PersonNameCodes& c, int number,
                      bool* first_name_plus) noexcept {
  if (first_name_plus) *first_name_plus = false;
  if (!one_of(geschlecht.ch(), 'M', 'W', 'X')) TVR_RECORD_VALUE(st, c.geschlecht, number);
  bool lone_plus = false;
  // The third argument compares the full 30 bytes of first name and family name.
  const int count = check_a1_vorname(st, vorname, vorname.equals_bytes(familienname), date, {c.vorname, number},
                                     c.vorname_blank, &lone_plus);
  if (first_name_plus) *first_name_plus = lone_plus;
  if (count == kMaxErrors) return kMaxErrors;
  // lone_plus lets the family-name check record both_plus when both names are '+'.
  return check_a1_familienname(st, familienname, date, {c.familienname, number}, c.familienname_blank,
                               c.both_plus, lone_plus);
}

// The head calls this with rec + 128. The static_assert in the header proves that the head's name
// fields line up with kPerson there.
int check_person(CheckState& st, const char* at, int date, const PersonCodes& c, bool* first_name_plus) noexcept {
  const auto field = [at](Field f) { return field_at(at, f); };
  TVR_STOP_AT_NINE(check_person_name(st, field(kPerson.geschlecht), field(kPerson.vorname),
                                     field(kPerson.familienname), date, c.name, 0, first_name_plus));
  TVR_STOP_AT_NINE(check_a1_vorsatzwort(st, field(kPerson.vorsatzwort), {c.vorsatzwort}));
  TVR_STOP_AT_NINE(check_a1_namenszusatz(st, field(kPerson.namenszusatz), {c.namenszusatz}));
  return check_a1_namenstitel(st, field(kPerson.namenstitel), {c.namenstitel});
}

// Valid and blank both fall through to the current count; each refusal records its own code.
int check_application_email(CheckState& st, const FieldBytes& email, int bad_char, int at_sign) noexcept {
  switch (check_email(email, email.width, st.charset)) {
    case EmailResult::valid:
    case EmailResult::blank: break;
    case EmailResult::bad_char: return record_error(st, bad_char);
    case EmailResult::at_sign: return record_error(st, at_sign);
  }
  return st.count;
}

// Refused characters take precedence: the blank test runs only when the characters pass. A blank
// code of kNoCode lets a blank reference pass.
int check_reference(CheckState& st, const FieldBytes& field, int chars, int blank) noexcept {
  if (check_reference_chars(field, field.width) != 0) return record_error(st, chars);
  return field.blank() ? record_mapped(st, blank) : st.count;
}

// Version and address count are set before any test, so `head` is filled even when the ninth error
// returns early. For example, ANZAHL-ANSCHRIFT '2' gives 2 and '3' gives 0.
int check_application_head(CheckState& st, const char* rec, int date, const ApplicationHeadCodes& c,
                           ApplicationHead* head) noexcept {
  const auto field = [rec](Field f) { return field_at(rec, f); };
  head->version = field(kApplicationHead.versionsnummer).digits();
  const char anzahl = field(kApplicationHead.anzahl_anschrift).ch();
  head->addresses = anzahl == '1' ? 1 : (anzahl == '2' ? 2 : 0);

  if (!field(kApplicationHead.kennung).equals_bytes(c.kennung_text)) TVR_RECORD(st, c.kennung);
  if (!c.takes_version(head->version, date)) TVR_RECORD(st, c.version);

  TVR_STOP_AT_NINE(check_frame_number(st, field(kApplicationHead.absendernummer), ANumberForm::always, c.sender));
  const FieldBytes receiver = field(kApplicationHead.empfaengernummer);
  TVR_STOP_AT_NINE(check_frame_number(st, receiver, ANumberForm::always, c.receiver));
  const NumberField receiver_number = read_number_field(receiver, 0, ANumberForm::always);
  const bool dvka = receiver_number.value == kDvka;
  // DXA1 records when the receiver is 93121302. DXAV records when the receiver is readable but any
  // other number; an unreadable receiver is not recorded by this line.
  if (c.dvka == DvkaReceiver::refused ? dvka : (receiver_number.readable() && !dvka)) TVR_RECORD(st, c.dvka_code);

  // DATUM-ERSTELLUNG: a valid date and a valid time; no digit test, no
  // comparison with the processing date, bytes 54-59 untested.
  const FieldBytes stamp = field(kApplicationHead.datum_erstellung);
  // Date and time are judged apart, so a stamp bad in both records the creation code twice.
  if (parse_date(stamp.part(kStamp.date), kDateYmd) < 0) TVR_RECORD(st, c.creation);
  if (parse_time(stamp.part(kStamp.time)) < 0) TVR_RECORD(st, c.creation);

  const FieldBytes prod_id = field(kApplicationHead.prod_id);
  // has_no_blank answering 0 means the field holds a blank.
  if (has_no_blank(prod_id, prod_id.width) == 0) TVR_RECORD(st, c.prod_id);
  const FieldBytes mod_id = field(kApplicationHead.mod_id);
  if (has_no_blank(mod_id, mod_id.width) == 0) TVR_RECORD(st, c.mod_id);

  TVR_STOP_AT_NINE(
      check_reference(st, field(kApplicationHead.datensatz_id), c.datensatz_id, c.datensatz_id_blank));
  TVR_STOP_AT_NINE(check_reference(st, field(kApplicationHead.aktenzeichen_verursacher), c.aktenzeichen,
                                   c.aktenzeichen_blank));
  if (read_cancel_mark(field(kApplicationHead.stornokennzeichen).ch()) < 0) TVR_RECORD(st, c.storno);

  // GESCHLECHT to NAMENSTITEL: a person's names (kPerson).
  bool vorname_plus = false;
  TVR_STOP_AT_NINE(check_person(st, rec + kApplicationHead.geschlecht.offset, date, c.person, &vorname_plus));
  // GEBURTSNAME: a blank one is an error only in the older versions.
  const int geburtsname_blank = head->version < c.geburtsname_blank_below ? c.geburtsname_blank : kNoCode;
  TVR_STOP_AT_NINE(check_a1_familienname(st, field(kApplicationHead.geburtsname), date, {c.geburtsname},
                                         geburtsname_blank, c.geburtsname_plus, vorname_plus));
  if (parse_date(field(kApplicationHead.geburtsdatum), kDateYmd) < 0) TVR_RECORD(st, c.geburtsdatum);

  // VERSICHERUNGSNUMMER: blank allowed.
  const FieldBytes vsnr = field(kApplicationHead.versicherungsnummer);
  // A blank number is skipped; otherwise check_vsnr's result is mapped through the record's
  // VsnrCodes.
  if (!vsnr.blank()) TVR_STOP_AT_NINE(record_mapped(st, vsnr_code(check_vsnr(vsnr, 0, nullptr, 0), c.vsnr)));
  // STAATSANGEHOERIGKEIT: a listed state key; its number is GEBURTSORT's flag.
  const int nationality = field(kApplicationHead.staatsangehoerigkeit).digits();
  // A nationality that is not digits (-1) records the code and still goes to GEBURTSORT as its
  // flag.
  if (nationality < 0 || check_staatsschluessel(nationality, date) != 0) TVR_RECORD(st, c.staatsangehoerigkeit);
  TVR_STOP_AT_NINE(check_a1_geburtsort(st, field(kApplicationHead.geburtsort), nationality, date, {c.geburtsort}));

  // A refused address count is recorded after every other head field.
  if (head->addresses == 0) TVR_RECORD(st, c.anzahl_anschrift);
  return st.count;
}

int check_application_address(CheckState& st, const char* address, int date, const AddressCodes& c,
                              int number) noexcept {
  const auto field = [address](Field f) { return field_at(address, f); };
  // ANSCHRIFTSART takes '1' or '2'; the street address starts at offset 1 of the group.
  if (!one_of(field(kAddress.anschriftsart).ch(), '1', '2')) TVR_RECORD_VALUE(st, c.anschriftsart, number);
  TVR_STOP_AT_NINE(check_street_address(st, field(kAddress.anschrift), date, c.anschrift, number));
  if (!field(kAddress.reserve).blank()) TVR_RECORD_VALUE(st, c.reserve, number);
  return st.count;
}

// From version only_zero_from only '0' passes, and any other byte records not_zero with the count
// left at 0. Below it, '0' or '1' gives 0 or 1, while '2' records refused and gives 0. A version
// that is not digits (-1) falls under the older rule.
int check_contact_count(CheckState& st, char count, int version, const ContactCountCodes& c,
                        int* announced) noexcept {
  *announced = 0;
  if (version >= c.only_zero_from) {
    if (count != '0') TVR_RECORD(st, c.not_zero);
  } else if (one_of(count, '0', '1')) {
    *announced = count - '0';
  } else {
    TVR_RECORD(st, c.refused);
  }
  return st.count;
}

// The name is checked with number 0 and no plus output; the street address starts at offset 61.
int check_contact_address(CheckState& st, const char* address, int date, const ContactAddressCodes& c) noexcept {
  const auto field = [address](Field f) { return field_at(address, f); };
  TVR_STOP_AT_NINE(check_person_name(st, field(kContactAddress.geschlecht), field(kContactAddress.vorname),
                                     field(kContactAddress.familienname), date, c.person, 0));
  TVR_STOP_AT_NINE(check_street_address(st, field(kContactAddress.anschrift), date, c.anschrift, 0));
  if (!field(kContactAddress.reserve).blank()) TVR_RECORD(st, c.reserve);
  return st.count;
}

}  // namespace tvr::a1

// ANMEL: an employee's master data, with the reporting key MESC that the
// rules of the reported period and of the address read. Every field it
// examines ends before byte 459, the least a record may hold with RecordFlags
// 1, so the record is read in place.
#include "audit/sokabau/reports.h"
#include "core/countries.h"
#include "core/keys.h"
#include "core/text.h"
#include "core/values.h"

namespace tvr::sokabau {
namespace {

// MESC as the later rules read it: the value; -1 when it is not 4 digits
// above 0 (ANME110) or not a listed key (ANME114). A cancellation key refused
// from the cut-off date on (ANME115) keeps its value.
int read_mesc(CheckState& st, const FieldBytes& field, int date) noexcept {
  const int mesc = field.digits();
  if (mesc < 1) {
    record_error(st, ANME110);
    return -1;
  }
  if (one_of(mesc, 10, 11, 15, 20, 25, 27, 28, 30, 42, 70, 72, 76)) return mesc;
  if (!one_of(mesc, 9010, 9011, 9020, 9025, 9027, 9028, 9030, 9042)) {
    record_error(st, ANME114);
    return -1;
  }
  if (kAnmelCancellationKeysRefused.holds(date)) record_error(st, ANME115);
  return mesc;
}

// MEBEG and MEEND with the MESC rules, in this order: MEBEG absent, invalid,
// after the processing date, or a date the key does not take; MEEND absent
// where the key needs it, invalid, or before MEBEG.
int check_period(CheckState& st, const char* rec, int mesc, int date) noexcept {
  constexpr const AnmelLayout& f = kAnmelLayout;
  const int mebeg = period_date(field_at(rec, f.mebeg));
  if (mebeg == 0) {
    if (one_of(mesc, 27, 28, 70, 72, 76)) TVR_RECORD(st, ANME123);
  } else if (mebeg < 0) {
    TVR_RECORD(st, ANME120);
  } else if (after(mebeg, date)) {
    TVR_RECORD(st, ANME121);
  } else if (mesc == 11) {
    TVR_RECORD(st, ANME111);
  } else if (mesc == 42) {
    TVR_RECORD(st, ANME112);
  }
  const int meend = period_date(field_at(rec, f.meend));
  if (meend == 0) {
    if (one_of(mesc, 11, 27, 28, 42)) TVR_RECORD(st, ANME132);
    if (mebeg == 0 && one_of(mesc, 10, 20, 25, 30)) TVR_RECORD(st, ANME122);
  } else if (meend < 0) {
    TVR_RECORD(st, ANME130);
  } else if (mebeg > 0 && mebeg > meend) {
    TVR_RECORD(st, ANME133);
  }
  return st.count;
}

// The person: ANGR with its MESC rule, the names, the birth date and place,
// and the address that MESC 10, 11 and 76 require.
int check_person(CheckState& st, const char* rec, int mesc, int date) noexcept {
  constexpr const AnmelLayout& f = kAnmelLayout;
  const int angr = field_at(rec, f.angr).digits();
  if (one_of(angr, 1001, 1005) && one_of(mesc, 10, 9010))
    TVR_RECORD(st, ANME141);
  else if (!one_of(angr, 1, 2, 5, 1001, 1005))
    TVR_RECORD(st, ANME140);
  if (field_at(rec, f.fmna).blank()) TVR_RECORD(st, ANME150);
  if (field_at(rec, f.vona).blank()) TVR_RECORD(st, ANME160);
  switch (check_birth_date(field_at(rec, f.gbd), date)) {
    case BirthDateResult::valid:
      break;
    case BirthDateResult::invalid:
      TVR_RECORD(st, ANME170);
      break;
    case BirthDateResult::too_young:
      TVR_RECORD(st, ANME171);
      break;
  }
  const FieldBytes gbort = field_at(rec, f.gbort);
  if (!gbort.blank() && compare_prefix_nocase(gbort, "Unbekannt", 9) == 0) TVR_RECORD(st, ANME181);
  if (one_of(mesc, 10, 11, 76)) {
    if (field_at(rec, f.str).blank()) TVR_RECORD(st, ANME192);
    if (field_at(rec, f.plz).blank()) TVR_RECORD(st, ANME202);
    if (field_at(rec, f.ort).blank()) TVR_RECORD(st, ANME211);
  }
  const FieldBytes ldkz = field_at(rec, f.ldkz);
  if (ldkz.blank()) {
    TVR_RECORD(st, ANME220);
  } else {
    int length = ldkz.width;
    int kind = 0;
    switch (check_laenderkennzeichen(ldkz, &length, &kind, date)) {
      case CountryCodeResult::listed:
      case CountryCodeResult::no_abode:
        break;
      case CountryCodeResult::unlisted:
        TVR_RECORD(st, ANME221);
        break;
    }
  }
  if (!valid_sex(field_at(rec, f.geschlecht).ch())) TVR_RECORD(st, ANME240);
  return st.count;
}

int check_body(CheckState& st, const char* rec, const HeadFacts& head, AnmelContext&) noexcept {
  constexpr const AnmelLayout& f = kAnmelLayout;
  TVR_STOP_AT_NINE(check_annr_field(st, field_at(rec, f.annr), ANME090, ANME091));
  const int mesc = read_mesc(st, field_at(rec, f.mesc), head.date);
  if (st.count == kMaxErrors) return st.count;
  TVR_STOP_AT_NINE(check_period(st, rec, mesc, head.date));
  TVR_STOP_AT_NINE(check_person(st, rec, mesc, head.date));
  // The bank data and the reserves.
  if (!field_at(rec, f.reserve_1).blank()) TVR_RECORD(st, ANME250);
  if (!field_at(rec, f.blz).numeric()) TVR_RECORD(st, ANME280);
  if (!field_at(rec, f.bknr).numeric()) TVR_RECORD(st, ANME290);
  if (!field_at(rec, f.reserve_2).blank()) TVR_RECORD(st, ANME300);
  if (!field_at(rec, f.ldkzal).blank()) TVR_RECORD(st, ANME310);
  if (!field_at(rec, f.reserve_3).blank()) TVR_RECORD(st, ANME320);
  if (!field_at(rec, f.bknral).blank()) TVR_RECORD(st, ANME330);
  if (!field_at(rec, f.reserve_4).blank()) TVR_RECORD(st, ANME340);
  if (!field_at(rec, f.reserve_5).blank()) TVR_RECORD(st, ANME350);
  if (!field_at(rec, f.reserve_6).blank()) TVR_RECORD(st, ANME360);
  // TTSC: an occupation key of the new form.
  switch (check_taetigkeitsschluessel_new(field_at(rec, f.ttsc))) {
    case TaetigkeitsschluesselResult::valid:
      break;
    default:
      TVR_RECORD(st, ANME370);
      break;
  }
  return st.count;
}

}  // namespace

int check_sokabau_anmel(CheckState& st, const char* record, int* length, const char* timestamp,
                        AnmelContext& c) noexcept {
  return check_report<kAnmel, kAnmel.minimum, check_body>(st, record, length, timestamp, c);
}

}  // namespace tvr::sokabau

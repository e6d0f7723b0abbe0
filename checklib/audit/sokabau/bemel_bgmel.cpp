// BEMEL, the monthly contribution report for salaried employees, and BGMEL,
// the report of a commercial trainee or other person with a gross pay; both
// for an establishment account BKN beginning "24". Their amounts go into
// SUMEL's totals.
#include "audit/sokabau/reports.h"
#include "core/countries.h"
#include "core/numbers.h"
#include "core/values.h"

namespace tvr::sokabau {
namespace {

// The value of a count or amount field, -1 when it is not all digits.
std::int64_t amount(const FieldBytes& field) noexcept { return digits_to_int64(field, field.width); }

// ABRMONAT and ABRJAHR: the settlement period may not lie after the
// processing month (nor its year after the processing year).
int check_bemel_period(CheckState& st, const char* rec, int date) noexcept {
  constexpr const BemelLayout& f = kBemelLayout;
  int month = field_at(rec, f.abrmonat).digits();
  if (!in(month, 1, 12)) {
    month = -1;
    TVR_RECORD(st, BEME090);
  }
  const int year = field_at(rec, f.abrjahr).digits();
  if (year < 0)
    TVR_RECORD(st, BEME100);
  else if (year < 1999)
    TVR_RECORD(st, BEME101);
  else if (year > year_of(date) || (month > 0 && year * 100 + month > date / 100))
    TVR_RECORD(st, BEME100);
  return st.count;
}

// A count or amount that must not be 0 while the value it goes with is above
// 0: not digits records `not_numeric`, 0 beside a positive `base`
// `missing`. Answers the value, -1 when not digits.
std::int64_t paired_value(CheckState& st, const FieldBytes& field, std::int64_t base, int not_numeric,
                          int missing) noexcept {
  const std::int64_t value = amount(field);
  if (value < 0)
    record_error(st, not_numeric);
  else if (value == 0 && base > 0)
    record_error(st, missing);
  return value;
}

int check_bemel_body(CheckState& st, const char* rec, const HeadFacts& head, BemelContext& c) noexcept {
  constexpr const BemelLayout& f = kBemelLayout;
  TVR_STOP_AT_NINE(check_bemel_period(st, rec, head.date));
  // WKZ: the group's currency; the currency itself is not tested.
  if (!keep_key(c.keys.wkz, field_at(rec, f.wkz))) TVR_RECORD(st, BEME111);
  // BLSUM: a refused one stays 0, not above 0 for ANZAHL and BYOAV.
  TVR_STOP_AT_NINE(hand_back_amount(st, field_at(rec, f.blsum), c.blsum, BEME120));
  paired_value(st, field_at(rec, f.anzahl), c.blsum, BEME130, BEME131);
  if (st.count == kMaxErrors) return st.count;
  paired_value(st, field_at(rec, f.byoav), c.blsum, BEME140, BEME141);
  if (st.count == kMaxErrors) return st.count;
  const std::int64_t anzvmby = amount(field_at(rec, f.anzvmby));
  if (anzvmby < 0) TVR_RECORD(st, BEME150);
  const std::int64_t byan = paired_value(st, field_at(rec, f.byan), anzvmby, BEME160, BEME161);
  if (st.count == kMaxErrors) return st.count;
  if (byan >= 0) c.byan = byan;
  const std::int64_t anztage = amount(field_at(rec, f.anztage));
  if (anztage < 0) TVR_RECORD(st, BEME170);
  const std::int64_t tby = paired_value(st, field_at(rec, f.tby), anztage, BEME180, BEME181);
  if (st.count == kMaxErrors) return st.count;
  if (tby >= 0) c.tby = tby;
  // The fields of a scheme no longer in use hold zeros.
  if (!field_at(rec, f.blsumwbu).equals("0000000000")) TVR_RECORD(st, BEME190);
  if (!field_at(rec, f.anzwbu).equals("0000")) TVR_RECORD(st, BEME200);
  if (!field_at(rec, f.ulwbf).equals("000000000")) TVR_RECORD(st, BEME210);
  if (!field_at(rec, f.lfdnr).numeric()) TVR_RECORD(st, BEME221);
  const char stkzma = field_at(rec, f.stkzma).ch();
  const bool stkzma_valid = stkzma >= '1' && stkzma <= '7';
  if (!stkzma_valid) TVR_RECORD(st, BEME230);
  const char stkzme = field_at(rec, f.stkzme).ch();
  if (stkzme != '0' && stkzme != '1')
    TVR_RECORD(st, BEME240);
  else if (stkzme == '1' && stkzma == '1')
    TVR_RECORD(st, BEME231);
  return st.count;
}

// MEBEG and MEEND of a BGMEL by MESC, with no test against the processing
// date: MESC 4, 60, 9004 and 9060 need MEBEG, 60 and 9060 MEEND; 4 and 9004
// take no MEEND.
int check_bgmel_period(CheckState& st, const char* rec, int mesc) noexcept {
  constexpr const BgmelLayout& f = kBgmelLayout;
  const int mebeg = period_date(field_at(rec, f.mebeg));
  if (mebeg == 0) {
    if (one_of(mesc, 4, 60, 9004, 9060)) TVR_RECORD(st, BGME121);
  } else if (mebeg < 0) {
    TVR_RECORD(st, BGME120);
  }
  const int meend = period_date(field_at(rec, f.meend));
  if (meend == 0) {
    if (one_of(mesc, 60, 9060)) TVR_RECORD(st, BGME131);
  } else if (meend < 0) {
    TVR_RECORD(st, BGME130);
  } else if (mebeg > 0 && mebeg > meend) {
    TVR_RECORD(st, BGME133);
  } else if (one_of(mesc, 4, 9004)) {
    TVR_RECORD(st, BGME132);
  }
  return st.count;
}

int check_bgmel_person(CheckState& st, const char* rec, int mesc, int date) noexcept {
  constexpr const BgmelLayout& f = kBgmelLayout;
  if (!one_of(field_at(rec, f.angr).digits(), 1, 5)) TVR_RECORD(st, BGME140);
  if (field_at(rec, f.fmna).blank()) TVR_RECORD(st, BGME150);
  if (field_at(rec, f.vona).blank()) TVR_RECORD(st, BGME160);
  switch (check_birth_date(field_at(rec, f.gbd), date)) {
    case BirthDateResult::valid:
      break;
    case BirthDateResult::invalid:
      TVR_RECORD(st, BGME170);
      break;
    case BirthDateResult::too_young:
      TVR_RECORD(st, BGME172);
      break;
  }
  if (mesc == 15) {
    if (field_at(rec, f.str).blank()) TVR_RECORD(st, BGME190);
    if (field_at(rec, f.plz).blank()) TVR_RECORD(st, BGME200);
    if (field_at(rec, f.ort).blank()) TVR_RECORD(st, BGME210);
    if (field_at(rec, f.ldkz).blank()) TVR_RECORD(st, BGME220);
  }
  return st.count;
}

int check_bgmel_body(CheckState& st, const char* rec, const HeadFacts& head, BgmelContext& c) noexcept {
  constexpr const BgmelLayout& f = kBgmelLayout;
  TVR_STOP_AT_NINE(check_annr_field(st, field_at(rec, f.annr), BGME090, BGME090));
  // MESC: a listed key; an unlisted value keeps its value for the later rules.
  const int mesc = field_at(rec, f.mesc).digits();
  if (!one_of(mesc, 4, 15, 20, 25, 27, 60, 9004, 9020, 9025, 9027, 9060)) TVR_RECORD(st, BGME110);
  TVR_STOP_AT_NINE(check_bgmel_period(st, rec, mesc));
  TVR_STOP_AT_NINE(check_bgmel_person(st, rec, mesc, head.date));
  if (!field_at(rec, f.reserve_1).blank()) TVR_RECORD(st, BGME230);
  if (!valid_sex(field_at(rec, f.geschlecht).ch())) TVR_RECORD(st, BGME240);
  if (!field_at(rec, f.reserve_2).blank()) TVR_RECORD(st, BGME250);
  // NATION: "000", or a state key valid at the processing date.
  const int nation = field_at(rec, f.nation).digits();
  if (nation < 0)
    TVR_RECORD(st, BGME260);
  else if (nation > 0 && check_staatsschluessel(nation, head.date) != 0)
    TVR_RECORD(st, BGME261);
  if (!field_at(rec, f.reserve_3).blank()) TVR_RECORD(st, BGME270);
  // WKZ: the group's currency; the currency itself is not tested.
  if (!keep_key(c.keys.wkz, field_at(rec, f.wkz))) TVR_RECORD(st, BGME281);
  TVR_STOP_AT_NINE(hand_back_amount(st, field_at(rec, f.gross_pay), c.gross_pay, BGME290));
  if (!field_at(rec, f.last_digits).numeric()) TVR_RECORD(st, BGME300);
  return st.count;
}

}  // namespace

int check_sokabau_bemel(CheckState& st, const char* record, int* length, const char* timestamp,
                        BemelContext& c) noexcept {
  c.blsum = 0;
  c.byan = 0;
  c.tby = 0;
  return check_report<kBemel, kBemel.length, check_bemel_body>(st, record, length, timestamp, c);
}

int check_sokabau_bgmel(CheckState& st, const char* record, int* length, const char* timestamp,
                        BgmelContext& c) noexcept {
  c.gross_pay = 0;
  return check_report<kBgmel, kBgmel.length, check_bgmel_body>(st, record, length, timestamp, c);
}

}  // namespace tvr::sokabau

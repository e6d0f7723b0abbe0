// The blocks behind a DSBE: DBMI (the member's name and birth date), DBHB
// (a higher-insurance contribution) and DBBF (stock errors). Each length
// error and DBBF's KENNUNG end the block's check only; the DSBE walk moves
// on by the block's width.
#include "employer/bea/blocks.h"

#include "core/dates.h"
#include "core/names.h"
#include "core/person_codes.h"
#include "core/text.h"
#include "employer/bea/bea.h"

namespace tvr::bea {
namespace {

constexpr FamilyNameCodes kFamilyName{DBMI005, DBMI010, DBMI011, DBMI012, DBMI014, DBMI015,
                                      DBMI016, DBMI018, DBMI020, DBMI022, DBMI021};
// A first name that does not start or end as a name is one code.
constexpr FirstNameCodes kFirstName{DBMI028, DBMI030, DBMI031, DBMI032, DBMI034,
                                    DBMI036, DBMI036, DBMI038, DBMI035, DBMI037};
constexpr ListedWordCodes kPrefixWord{DBMI050, DBMI050, DBMI050, DBMI050, DBMI050};
constexpr ListedWordCodes kSuffix{DBMI070, DBMI070, DBMI070, DBMI070, DBMI070};
constexpr TitleCodes kTitle{DBMI080, DBMI081, DBMI082, DBMI084, DBMI086, DBMI088, DBMI089};

// GEBURTSDATUM: digits; a valid date neither after the processing date nor
// more than 150 years before it; a day of 0 with a month of 0 to 12 stands
// for a date known in part: a month "00" needs a year from 1850.
int check_birth_date(CheckState& st, const FieldBytes& field, int date) noexcept {
  if (!field.numeric()) {
    TVR_RECORD(st, DBMI100);
    return st.count;
  }
  const int born = parse_date_day_zero(field, kDateYmd);
  if (born >= 0) {
    if (born > date) TVR_RECORD(st, DBMI107);
    if (born < date_minus_150_years(date)) TVR_RECORD(st, DBMI106);
    return st.count;
  }
  if (!field.part(kDateYmdField.month).equals("00")) {
    TVR_RECORD(st, DBMI102);
  } else if (digits_to_int(field, 4) < 1850) {
    TVR_RECORD(st, DBMI104);
  }
  return st.count;
}

}  // namespace

int check_bea_dbmi(CheckState& st, const char* block, int remaining, int date) noexcept {
  if (!check_block_length(st, remaining, kDbmiLength, kDbmiLength, DBMI910)) return st.count;
  const auto field = [block](Field f) { return field_at(block, f); };
  if (!field(kDbmi.kennung).equals("DBMI")) TVR_RECORD(st, DBMI001);
  if (field(kDbmi.kennung_an).blank()) TVR_RECORD(st, DBMI004);

  const FieldBytes familienname = field(kDbmi.familienname);
  const FamiliennameResult family = check_familienname(familienname, 30, st.charset, date, kNameBea);
  TVR_STOP_AT_NINE(record_mapped(st, family_name_code(family, kFamilyName)));
  const FieldBytes vorname = field(kDbmi.vorname);
  const int same_as_family = familienname.equals_bytes(vorname) ? 1 : 0;
  const VornameResult first = check_vorname(vorname, 30, same_as_family, st.charset, date);
  if (first == VornameResult::lone_plus) {
    // A name unknown in both fields is refused.
    if (family == FamiliennameResult::lone_plus && from(date, kJun2015)) TVR_RECORD(st, DBMI039);
  } else {
    TVR_STOP_AT_NINE(record_mapped(st, first_name_code(first, kFirstName)));
  }
  TVR_STOP_AT_NINE(
      record_mapped(st, listed_word_code(check_vorsatzwort(field(kDbmi.vorsatzwort), 20, st.charset), kPrefixWord)));
  TVR_STOP_AT_NINE(
      record_mapped(st, listed_word_code(check_namenszusatz(field(kDbmi.namenszusatz), 20, st.charset), kSuffix)));
  TVR_STOP_AT_NINE(record_mapped(st, title_code(check_namenstitel(field(kDbmi.titel), 20, st.charset), kTitle)));
  const char sex = field(kDbmi.geschlecht).ch();
  if (sex != 'W' && sex != 'M') TVR_RECORD(st, DBMI120);
  return check_birth_date(st, field(kDbmi.geburtsdatum), date);
}

int check_bea_dbhb(CheckState& st, const char* block, int remaining, char meldevorgang) noexcept {
  if (!check_block_length(st, remaining, kDbhbLength, kDbhbLength, DBHB910)) return st.count;
  if (!field_at(block, kDbhb.kennung).equals("DBHB")) TVR_RECORD(st, DBHB001);
  const char sign = field_at(block, kDbhb.vorzeichen_hb).ch();
  if (sign == '-') {
    if (meldevorgang == 'G') TVR_RECORD(st, DBHB012);
  } else if (sign != ' ' && sign != '+') {
    TVR_RECORD(st, DBHB010);
  }
  if (!field_at(block, kDbhb.hoeherversicherungsbeitrag).numeric()) TVR_RECORD(st, DBHB020);
  return st.count;
}

int check_bea_dbbf(CheckState& st, const char* block, int remaining, int, int, int* count) noexcept {
  if (!check_block_length(st, remaining, kDbbfLength, kDbbfLength, DBBF910)) return st.count;
  *count = 0;
  if (!field_at(block, kDbbf.kennung).equals("DBBF")) {
    record_error(st, DBBFX01);
    return st.count;
  }
  const char anbf = field_at(block, kDbbf.anbf).ch();
  if (anbf < '1' || anbf > '9') TVR_RECORD(st, DBBFX08);
  else *count = anbf - '0';
  return st.count;
}

}  // namespace tvr::bea

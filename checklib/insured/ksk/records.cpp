// The head fields, VSNR and establishment numbers of DSKS and DSMK.
#include "insured/ksk/records.h"

#include "core/betriebsnummer.h"
#include "core/text.h"
#include "core/values.h"
#include "core/vsnr.h"

namespace tvr::ksk {

bool check_head_from_version(CheckState& st, const char* rec, int date, int time, const HeadCodes& codes,
                             HeadValues* values) noexcept {
  const FieldBytes version = field_at(rec, kRecordHead.versions_nr);
  if (!version.numeric()) {
    record_error(st, codes.version_not_numeric);
    return false;
  }
  if (!version.equals("01")) {
    record_error(st, codes.version_value);
    return false;
  }
  if (check_creation_stamp(st, field_at(rec, kRecordHead.datum_erstellung), date, time, codes.creation,
                           codes.later_time) == kMaxErrors)
    return false;

  // FEHLER-KENNZ: a digit other than 0 is refused and keeps its value, so
  // that the DBFE blocks it announces are still walked.
  const unsigned char flag = field_at(rec, kRecordHead.fehler_kennz).byte();
  values->fehler_kennz = 0;
  if (!is_digit(flag)) {
    if (record_error(st, codes.flag_not_digit) == kMaxErrors) return false;
  } else {
    values->fehler_kennz = flag - '0';
    if (values->fehler_kennz != 0 && record_error(st, codes.flag_not_zero) == kMaxErrors) return false;
  }
  // FEHLER-ANZAHL: a non-digit counts as 0.
  const unsigned char count = field_at(rec, kRecordHead.fehler_anzahl).byte();
  values->fehler_anzahl = 0;
  if (!is_digit(count)) return record_error(st, codes.count_not_digit) != kMaxErrors;
  values->fehler_anzahl = count - '0';
  if (values->fehler_kennz == 0 && values->fehler_anzahl != 0)
    return record_error(st, codes.count_without_flag) != kMaxErrors;
  return true;
}

NumberField read_establishment(const char* field) noexcept { return read_number_field(field, 0); }

bool valid_establishment(const NumberField& number, int mode) noexcept {
  return in(number.value, 0, 99999999) && check_number_field(number, mode, 0) == NumberFieldCheck::valid;
}

}  // namespace tvr::ksk

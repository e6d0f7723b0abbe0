/*
 * Reads and judges the RecordHead fields shared by the data records: the number field, the
 * creation stamp against the processing date, and whether a record is long enough for its
 * announced blocks. The check functions add each record's own codes to the shared CheckState and
 * return its count.
 */
#include "core/record_head.h"

#include "core/betriebsnummer.h"
#include "core/dates.h"
#include "core/text.h"

namespace tvr {

NumberFieldCheck check_number_field(const NumberField& number, int mode, int date) noexcept {
  // Unreadable comes first, so neither number check sees a non-digit.
  if (!number.readable()) return NumberFieldCheck::unreadable;
  if (number.a_number)
    return check_a_number(number.value) == 0 ? NumberFieldCheck::valid : NumberFieldCheck::refused_a_number;
  return check_betriebsnummer(number.value, mode, date) == 0 ? NumberFieldCheck::valid
                                                             : NumberFieldCheck::refused_number;
}

CreationStamp read_creation_stamp(const char* stamp20) noexcept {
  // Not all digits: nothing is parsed, and date and time stay -1.
  if (!is_numeric(stamp20, kCreationStampField.width)) return {false, -1, -1};
  return {true, parse_date(stamp20, kDateYmd), parse_time(stamp20 + 8)};
}

bool holds_announced_blocks(const RecordArg& arg, int fixed_length, int announced_length) noexcept {
  // With fixed_length 559, given 600 leaves 41 bytes behind, and given 500 leaves 0 rather than
  // -59.
  const int behind = arg.given > fixed_length ? arg.given - fixed_length : 0;
  return behind >= announced_length;
}

int check_creation_stamp(CheckState& st, const char* stamp20, int date, const CreationStampCodes& codes,
                         CreationStamp* stamp) noexcept {
  *stamp = read_creation_stamp(stamp20);
  // Returns early, so a stamp that is not numeric gets only this one code.
  if (!stamp->digits) {
    TVR_RECORD(st, codes.not_numeric);
    return st.count;
  }
  if (stamp->date < 0) {
    TVR_RECORD(st, codes.invalid_date);
  } else if (stamp->date > date) {
    TVR_RECORD(st, codes.after_processing_date);
  }
  if (stamp->time < 0) TVR_RECORD(st, codes.invalid_time);
  return st.count;
}

bool ends_as_shortened_record(CheckState& st, const RecordArg& arg, int fixed_length, bool announces_blocks,
                              int length_code) noexcept {
  // A record of full fixed length goes on to its blocks.
  if (arg.given >= fixed_length) return false;
  if (announces_blocks) record_error(st, length_code);
  return true;
}

}  // namespace tvr

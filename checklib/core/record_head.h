// The RecordHead of the DEUEV data records (DSME, DSAE, DSBD, DSKK, DSQU,
// DSVV) and of the DSKO: what every one of them reads the same way and then
// maps to its own codes.
//
//   - the sender and receiver number fields (8 characters and 7 blanks), read
//     with read_number_field and judged by check_number_field in the record's
//     Betriebsnummer mode;
//   - the 20-digit DATUM-ERSTELLUNG stamp, read by read_creation_stamp; each
//     record compares date and time with the processing date its own way;
//   - whether the bytes behind a fixed part hold the blocks it announces, and
//     the end of a shortened record, which holds none.
#ifndef TVR_CORE_RECORD_HEAD_H
#define TVR_CORE_RECORD_HEAD_H

#include "core/framing.h"
#include "core/record_view.h"

namespace tvr {

// The verdict on a sender or receiver number field. Each record maps the
// outcomes to its own codes (some records tell a refused A number apart).
enum class NumberFieldCheck {
  valid,
  unreadable,        // a character after the optional "A" is not a digit
  refused_a_number,  // an A number (from 20180101) with a wrong check digit
  refused_number,    // check_betriebsnummer refuses the number in the given mode
};

// The number field judged in a check_betriebsnummer mode (BetriebsnummerMode)
// with the date that mode's dated rules take (0: none). The 7 blanks behind
// the number are not part of the verdict: NumberField::tail_blank tells them.
NumberFieldCheck check_number_field(const NumberField& number, int mode, int date = 0) noexcept;

// DATUM-ERSTELLUNG, 20 bytes: the date JJJJMMTT, the time HHMMSS and six
// further digits (fractions of a second, tested only for being digits).
struct CreationStamp {
  bool digits;  // all 20 bytes are digits; otherwise date and time are -1
  int date;     // the date integer, -1 when not a valid date
  int time;     // the time integer, -1 when not a valid time
};

inline constexpr Field kCreationStampField{41, 20};  // its place in the RecordHead

CreationStamp read_creation_stamp(const char* stamp20) noexcept;

// Whether the bytes behind a fixed part of `fixed_length` bytes (none when a
// shortened record ends inside it) are at least `announced_length`, the
// lengths of the blocks its fixed part announces added up (full lengths, or
// minimums where a record allows shortened blocks).
bool holds_announced_blocks(const RecordArg& arg, int fixed_length, int announced_length) noexcept;

// The DATUM-ERSTELLUNG rules that the data records share, each with the
// record's own code: not 20 digits (no further test), a date that is not
// valid, a date after the processing date, then a time that is not valid.
// `stamp` receives what was read, for the rules a record adds (such as a time
// after the processing time). Answers the count, 9 at the ninth error.
struct CreationStampCodes {
  int not_numeric;
  int invalid_date;
  int after_processing_date;
  int invalid_time;
};
int check_creation_stamp(CheckState& st, const char* stamp20, int date, const CreationStampCodes& codes,
                         CreationStamp* stamp) noexcept;
// A record shortened below its full fixed length (RecordFlags 1) carries no
// blocks: when its fixed part announces any, `length_code` is recorded.
// Answers true for a shortened record: its check ends there with its count,
// without DBFE blocks or a tail test.
bool ends_as_shortened_record(CheckState& st, const RecordArg& arg, int fixed_length, bool announces_blocks,
                              int length_code) noexcept;

// The RecordHead's fields, the first 63 bytes of a DEUEV data record. A
// record's layout derives from it and lists its own fields from offset 63 on,
// so that fields_chain proves the whole record.
struct RecordHeadLayout {
  Field kennung{0, 4};
  Field verfahren{4, 5};
  Field absendernummer{9, 15};
  Field empfaengernummer{24, 15};
  Field versions_nr{39, 2};
  Field datum_erstellung{41, 20};
  Field fehler_kz{61, 1};
  Field fehler_anzahl{62, 1};
};
static_assert(fields_chain(RecordHeadLayout{}, 63));

}  // namespace tvr

#endif

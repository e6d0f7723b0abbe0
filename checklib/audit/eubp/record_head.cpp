// The head and the end of the euBP data records, once for all nine: each
// record's row gives its values and codes.
#include "audit/eubp/record_head.h"

#include "core/betriebsnummer.h"
#include "core/dates.h"
#include "core/text.h"

namespace tvr::eubp {
namespace {

// A sender or receiver number's verdict (prefix mode 2) as the record's code.
int number_code(NumberFieldCheck check, int code) noexcept {
  switch (check) {
    case NumberFieldCheck::valid: return kNoCode;
    case NumberFieldCheck::unreadable:
    case NumberFieldCheck::refused_a_number:
    case NumberFieldCheck::refused_number: return code;
  }
  return code;
}

bool version_accepted(const HeadRow& row, int version, int date) noexcept {
  for (int i = 0; i < row.version_count; ++i) {
    const VersionWindow& w = row.versions[i];
    if (version == w.version && from(date, w.from_date) && until(date, w.until_date)) return true;
  }
  return false;
}

// ABSENDERNUMMER (bytes 9-23): a readable number (else nothing more of it),
// valid in prefix mode 2, then compared with the VoszSummary for the
// SenderKinds the record compares; the 7 blanks behind it.
int check_sender(CheckState& st, const char* rec, const HeadRow& row, int sender_kind, const char* summary,
                 int date) noexcept {
  const HeadCodes& codes = row.codes;
  const FieldBytes field = field_at(rec, kRecordHead.absendernummer);
  const NumberField number = read_number_field(field, date);
  if (!number.readable()) {
    TVR_RECORD(st, codes.sender);
  } else {
    TVR_STOP_AT_NINE(record_mapped(st, number_code(check_number_field(number, kBbnrOrdinaryPrefix), codes.sender)));
    if (summary && kind_in(row.compared_kinds, sender_kind) &&
        !same_as_summary(field, summary, kSummary.absendernummer))
      TVR_RECORD(st, codes.sender_summary);
  }
  if (!number.tail_blank) TVR_RECORD(st, codes.sender);
  return st.count;
}

// EMPFAENGERNUMMER (bytes 24-38): a readable number (else nothing more of
// it), valid in prefix mode 2; from the employer side's payroll program the
// employer side's records go to the pension insurance; the 7 blanks.
int check_receiver(CheckState& st, const char* rec, const HeadRow& row, int sender_kind, int date) noexcept {
  const HeadCodes& codes = row.codes;
  const NumberField number = read_number_field(field_at(rec, kRecordHead.empfaengernummer), date);
  if (!number.readable()) {
    TVR_RECORD(st, codes.receiver);
  } else {
    TVR_STOP_AT_NINE(
        record_mapped(st, number_code(check_number_field(number, kBbnrOrdinaryPrefix), codes.receiver)));
    if (row.employer && employer_side(sender_kind) && (number.a_number || number.value != kRvReceiver))
      TVR_RECORD(st, codes.receiver_rv);
  }
  if (!number.tail_blank) TVR_RECORD(st, codes.receiver);
  return st.count;
}

// DATUM-ERSTELLUNG (bytes 41-60): 20 digits (else nothing more), a valid
// date, a valid time; not compared with the processing date.
int check_creation(CheckState& st, const char* rec, const HeadCodes& codes) noexcept {
  const CreationStamp stamp = read_creation_stamp(field_at(rec, kRecordHead.datum_erstellung));
  if (!stamp.digits) return record_error(st, codes.creation_not_numeric);
  if (stamp.date < 0) TVR_RECORD(st, codes.creation_date);
  if (stamp.time < 0) TVR_RECORD(st, codes.creation_time);
  return st.count;
}

// FEKZ (byte 61): "0" or "1", else invalid (no digit 060, a digit above 1
// 064); FEKZ 1 from the employer side's payroll program in an employer-side
// record: v35. FEHLER-ANZAHL (byte 62) beside it: a digit (else 0), none with
// FEKZ 0, at least one with FEKZ 1; an invalid FEKZ tests neither.
int check_error_fields(CheckState& st, const char* rec, const HeadRow& row, int sender_kind,
                       EubpHead* head) noexcept {
  const HeadCodes& codes = row.codes;
  TVR_STOP_AT_NINE(check_error_flag(st, field_at(rec, kRecordHead.fehler_kennz).byte(), "01", codes.fekz_not_numeric,
                                    codes.fekz_value, -1, &head->fekz));
  if (row.employer && employer_side(sender_kind) && head->fekz == 1) TVR_RECORD(st, codes.fekz_employer);
  return check_error_count(st, field_at(rec, kRecordHead.fehler_anzahl).byte(), head->fekz,
                           {codes.count_not_numeric, codes.count_without_flag, codes.flag_without_count},
                           &head->fehler_anzahl);
}

}  // namespace

bool check_eubp_head(CheckState& st, const RecordArg& arg, const HeadRow& row, int sender_kind,
                     const char* summary, int date, EubpHead* head) noexcept {
  const HeadCodes& codes = row.codes;
  *head = EubpHead{};
  const int minimum = until(date, kMar2016End) ? row.minimum : row.minimum_later;
  if (arg.given < minimum) {
    record_error(st, codes.length);
    return false;
  }
  // Every minimum holds the head (and the employer side's MANDANT).
  const char* rec = arg.data;
  if (!field_at(rec, kRecordHead.kennung).equals_bytes(row.kennung)) {
    record_error(st, codes.kennung);
    return false;
  }
  if (row.tests_sender_kind && !kind_in(row.accepted_kinds, sender_kind) &&
      record_error(st, codes.sender_kind) == kMaxErrors)
    return false;
  if (!field_at(rec, kRecordHead.verfahren).equals("EUBP ") && record_error(st, codes.verfahren) == kMaxErrors)
    return false;
  if (check_sender(st, rec, row, sender_kind, summary, date) == kMaxErrors) return false;
  if (check_receiver(st, rec, row, sender_kind, date) == kMaxErrors) return false;

  head->version = field_at(rec, kRecordHead.versions_nr).digits();
  if (head->version < 0) {
    record_error(st, codes.version_not_numeric);
    return false;
  }
  if (!version_accepted(row, head->version, date)) {
    record_error(st, codes.version_value);
    return false;
  }
  if (row.long_version != 0 && head->version == row.long_version && arg.given < row.long_minimum) {
    record_error(st, codes.length);
    return false;
  }
  if (check_creation(st, rec, codes) == kMaxErrors) return false;
  if (check_error_fields(st, rec, row, sender_kind, head) == kMaxErrors) return false;
  if (row.employer && field_at(rec, kEmployerHead.mandant).blank() && record_error(st, codes.mandant) == kMaxErrors)
    return false;
  return true;
}

int check_eubp_end(CheckState& st, RecordArg& arg, ChainCursor& chain, const HeadRow& row,
                   const EubpHead& head) noexcept {
  const HeadCodes& codes = row.codes;
  if (!check_dbfe_blocks(st, arg, chain, head.fekz, head.fehler_anzahl, kDbfeCodes, codes.length)) return st.count;
  const int remaining = chain.remaining();
  if (remaining == 1) {
    const char mark = *chain.here();
    if (mark != 'E' && mark != ' ') TVR_RECORD(st, codes.end_mark);
    return st.count;
  }
  if (remaining <= 0) {
    if (!st.has_flag(TVR_FLAG_SHORT)) TVR_RECORD(st, codes.length);
    return st.count;
  }
  const char* rest = chain.here();
  int blanks = remaining;
  if (row.end_scan == EndMarkScan::e_then_blanks && *rest == 'E') {
    ++rest;
    --blanks;
  }
  if (!st.has_flag(TVR_FLAG_LONG) || !is_blank(rest, blanks)) TVR_RECORD(st, codes.length);
  return st.count;
}

}  // namespace tvr::eubp

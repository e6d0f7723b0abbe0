/*
 * Checks the frame records of a file (VOSZ, DSKO and NCSZ), the DBFE blocks that may follow a
 * record, and the shared field tests that record checkers reuse: record length, surplus bytes,
 * number fields, creation stamps, error flags and counts. Each check records its errors in the
 * caller's CheckState and answers the count, and a TVR_RECORD or TVR_STOP_AT_NINE step ends it at
 * the ninth error. Profiles supply the codes, the record shape and optional callbacks that replace
 * or extend single steps. check_vosz hands back the sender kind and the summary bytes that
 * check_dsko and check_ncsz take as arguments.
 */
#include "core/framing.h"

#include <cstring>

#include "core/betriebsnummer.h"
#include "core/dates.h"
#include "core/numbers.h"
#include "core/text.h"

namespace tvr {
namespace {

// The byte is one of the characters of the short list `accepted` ("01",
// "013"): a loop over two or three characters, no library call.
bool byte_listed(const char* accepted, unsigned char byte) noexcept {
  // The loop stops at the terminating NUL before comparing it, so a zero byte is never listed.
  for (; *accepted != '\0'; ++accepted)
    if (static_cast<unsigned char>(*accepted) == byte) return true;
  return false;
}

// Compares exactly n bytes and does not stop at a NUL; n must not be negative.
bool same_bytes(const char* a, const char* b, int n) noexcept {
  return std::memcmp(a, b, static_cast<std::size_t>(n)) == 0;
}

// The SenderKind of a VFMM by the procedure's marker list (0: unlisted).
int sender_kind_of(const VoszProfile& profile, const char* vfmm, int date) noexcept {
  // The first entry whose inclusive from..until window holds the date and whose five marker bytes
  // match wins; a known marker outside its window also gives 0.
  for (int i = 0; i < profile.marker_count; ++i) {
    const VfmmEntry& entry = profile.markers[i];
    if (date >= entry.from && date <= entry.until && same_bytes(vfmm, entry.marker, 5))
      return entry.sender_kind;
  }
  return 0;
}

// A two-digit field that must read "01".
int check_version_01(CheckState& st, const char* field, int not_numeric, int wrong_value,
                     bool not_numeric_records_both) noexcept {
  // A non-numeric field cannot equal "01", so with not_numeric_records_both it falls through and
  // records wrong_value as well: "A1" then yields both codes.
  if (!is_numeric(field, 2)) {
    TVR_RECORD(st, not_numeric);
    if (!not_numeric_records_both) return st.count;
  }
  if (!same_bytes(field, "01", 2)) TVR_RECORD(st, wrong_value);
  return st.count;
}

// A two-digit VERSIONS-NR judged by the procedure's rule on the processing
// date: not two digits `not_numeric`, a version the rule refuses
// `wrong_value`. Answers false when it recorded an error.
bool check_version_by_rule(CheckState& st, const char* field, VersionAccepted accepted, int date, int not_numeric,
                           int wrong_value) noexcept {
  // A negative reading is taken as "not two digits"; otherwise the profile's rule decides for this
  // version on this date.
  const int version = digits_to_int(field, 2);
  const int code = version < 0 ? not_numeric : (accepted(version, date) ? kNoCode : wrong_value);
  if (code == kNoCode) return true;
  // Recorded without the stop test; the caller checks for nine itself.
  record_error(st, code);
  return false;
}

// FEHLER-ANZAHL DBFE blocks at the chain's position: each must begin with
// "DBFE" (else `length_code`, which ends the check), goes through the DBFE
// check and adds its width (76 unless the procedure says otherwise) to the
// length argument. Answers false when the check is to end.
bool walk_dbfe_blocks(CheckState& st, RecordArg& arg, ChainCursor& chain, int count, const DbfeCodes& dbfe,
                      int length_code) noexcept {
  // A count of 0 reads nothing and answers true; each block moves the cursor and the length
  // argument by the same width.
  for (int i = 0; i < count; ++i) {
    if (!starts_with_block_id("DBFE", chain.here(), chain.remaining())) {
      record_error(st, length_code);
      return false;
    }
    // A DBFE check that reached nine errors ends the walk before the length is added.
    if (check_dbfe(st, dbfe, chain.here(), chain.remaining()) == kMaxErrors) return false;
    arg.add_length(dbfe.width);
    chain.advance(dbfe.width);
  }
  return true;
}

}  // namespace

// The sender and receiver tests mirror each other: reporting to the acceptance office swaps which
// of the two test-number tests applies.
bool test_mode_sender_ok(bool reports_to_acceptance_office, int number) noexcept {
  if (reports_to_acceptance_office) return is_test_betriebsnummer(number) != 0;
  return is_test_acceptance_office(number);
}

bool test_mode_receiver_ok(bool reports_to_acceptance_office, int number) noexcept {
  if (reports_to_acceptance_office) return is_test_acceptance_office(number);
  return is_test_betriebsnummer(number) != 0;
}

// The errors here are recorded without the stop test; an answer of false tells the caller to end
// its check.
bool check_record_length(CheckState& st, RecordArg& arg, int full, int minimum,
                         bool surplus_needs_flag_2, int code, NegativeLength negative) noexcept {
  const int given = arg.given;
  // A negative length is always refused; only writes_full_length writes the full length back
  // first.
  if (given < 0) {
    if (negative == NegativeLength::writes_full_length) arg.write_length(full);
    record_error(st, code);
    return false;
  }
  // Any length other than full is answered with the full length unless the profile never writes
  // back, even when the record passes below.
  if (given != full && negative != NegativeLength::never_writes_back) arg.write_length(full);
  // A short record passes only with TVR_FLAG_SHORT and a minimum below full: full 300 and minimum
  // 250 accept 260 but refuse 240.
  if (given < full && !(st.has_flag(TVR_FLAG_SHORT) && given >= minimum && minimum < full)) {
    record_error(st, code);
    return false;
  }
  // A longer record passes when the caller does not require the flag, or with TVR_FLAG_LONG.
  if (given > full && surplus_needs_flag_2 && !st.has_flag(TVR_FLAG_LONG)) {
    record_error(st, code);
    return false;
  }
  return true;
}

// Bytes past `position` pass only when there are none, or when all are blank and TVR_FLAG_LONG is
// set: given 320 and position 300 need 20 blanks and the flag.
bool check_surplus(CheckState& st, const RecordArg& arg, int position, int code) noexcept {
  const int remaining = arg.given - position;
  if (remaining <= 0) return true;
  if (st.has_flag(TVR_FLAG_LONG) && is_blank(arg.data + position, remaining)) return true;
  record_error(st, code);
  return false;
}

// The field is 15 bytes: eight for the number, then seven that must be blank for tail_blank.
NumberField read_number_field(const char* field, int date) noexcept {
  NumberField number{};
  // The common form, eight digits, read from one word; "A" and seven digits
  // or a text that is no number by parse_sender_number.
  const std::uint64_t w = words::load(field);
  if (words::all_digits(w)) {
    number.value = words::eight_digits_value(w);
    number.check_digit = betriebsnummer_check_digit_holds(field);
  } else {
    number.value = parse_sender_number(field, 8);
  }
  // Set from the first byte and the date alone, whichever way the value was read.
  number.a_number = date >= kANumberDate && field[0] == 'A';
  number.tail_blank = is_blank(field + 8, 7) != 0;
  return number;
}

// always marks any leading 'A', from_2018 only from kANumberDate on, and any other form never.
NumberField read_number_field(const char* field, int date, ANumberForm form) noexcept {
  NumberField number = read_number_field(field, date);
  number.a_number = field[0] == 'A' && (form == ANumberForm::always ||
                                        (form == ANumberForm::from_2018 && date >= kANumberDate));
  return number;
}

NumberFieldCheck check_number_field(const NumberField& number, int mode, int date) noexcept {
  if (!number.readable()) return NumberFieldCheck::unreadable;
  if (number.a_number)
    return check_a_number(number.value) == 0 ? NumberFieldCheck::valid : NumberFieldCheck::refused_a_number;
  // check_betriebsnummer(number.value, mode, date), with the check digit as
  // read: a value that is no eight-digit number is refused by the prefix rule.
  return betriebsnummer_result(betriebsnummer_prefix_rule(number.value, mode, date), number.check_digit) ==
                 BetriebsnummerResult::valid
             ? NumberFieldCheck::valid
             : NumberFieldCheck::refused_number;
}

// An unreadable or refused number and a non-blank tail each record the same code, so one field can
// record it twice.
int check_number_field_with_code(CheckState& st, const char* field, int date, int mode, int code) noexcept {
  const NumberField number = read_number_field(field, date);
  if (check_number_field(number, mode) != NumberFieldCheck::valid) TVR_RECORD(st, code);
  if (!number.tail_blank) TVR_RECORD(st, code);
  return st.count;
}

// The width of a whole stamp, for the word reads below.
constexpr int kStampWidth = 20;
// Pins the layout the word reads rely on: the date word at offset 0 and the last word ending at
// byte 20 stay inside the stamp.
static_assert(kStamp.date.offset == 0 && kStamp.date.width == 8 && kStamp.time.width == 6 &&
              kStamp.rest.offset + kStamp.rest.width == kStampWidth);

CreationStamp read_creation_stamp(const FieldBytes& stamp) noexcept {
  // The 20-byte stamp is tested with three 8-byte words; the third reads the last eight bytes so
  // no byte escapes the digit test.
  if (stamp.width == kStampWidth) {
    // The stamp in three words (the last two overlapping): the date word and
    // the word that starts with the time.
    const std::uint64_t date = words::load(stamp.data);
    const std::uint64_t time = words::load(stamp.data + kStamp.time.offset);
    if (!words::all_digits(date) || !words::all_digits(time) ||
        !words::all_digits(words::load(stamp.data + kStampWidth - 8)))
      return {false, -1, -1};
    return {true, ymd_word_date(date), hms_word_time(time)};
  }
  // Other widths are digit-tested as a whole and then parsed part by part; a date or time that
  // does not parse comes back negative.
  if (!stamp.numeric()) return {false, -1, -1};
  // The date's eight digits read as one word (exactly parse_date's JJJJMMTT).
  return {true, ymd_digits_date(stamp.part(kStamp.date)), parse_time(stamp.part(kStamp.time))};
}

// A stamp without digits records only not_numeric; the date and time tests need a reading.
int check_creation_stamp(CheckState& st, const FieldBytes& field, int date, const CreationStampCodes& codes,
                         CreationStamp* stamp) noexcept {
  *stamp = read_creation_stamp(field);
  if (!stamp->digits) {
    TVR_RECORD(st, codes.not_numeric);
    return st.count;
  }
  // An invalid date is not also compared; a valid one later than the processing date is refused,
  // so 20240105 fails against 20240104.
  if (stamp->date < 0) {
    TVR_RECORD(st, codes.invalid_date);
  } else if (stamp->date > date) {
    TVR_RECORD(st, codes.after_processing_date);
  }
  if (stamp->time < 0) TVR_RECORD(st, codes.invalid_time);
  return st.count;
}

// The flag keeps refused_value unless the byte is a digit in `accepted`: '3' against "01" records
// not_accepted and leaves refused_value.
int check_error_flag(CheckState& st, unsigned char byte, const char* accepted, int not_digit, int not_accepted,
                     int refused_value, int* flag) noexcept {
  *flag = refused_value;
  if (!is_digit(byte)) {
    TVR_RECORD(st, not_digit);
  } else if (!byte_listed(accepted, byte)) {
    TVR_RECORD(st, not_accepted);
  } else {
    *flag = byte - '0';
  }
  return st.count;
}

// Unlike check_error_flag, a digit above one is recorded but kept: '5' leaves the flag at 5 for
// later steps, while a non-digit leaves 0.
int check_error_flag_keeping_digit(CheckState& st, unsigned char byte, int not_digit, int above_one,
                                   int* flag) noexcept {
  *flag = 0;
  if (!is_digit(byte)) {
    TVR_RECORD(st, not_digit);
    return st.count;
  }
  *flag = byte - '0';
  if (*flag > 1) TVR_RECORD(st, above_one);
  return st.count;
}

int check_creation_stamp(CheckState& st, const FieldBytes& field, int date, int time,
                         const CreationStampCodes& codes, int later_time, int* created) noexcept {
  CreationStamp stamp{};
  // The creation date is handed out before the stop test, so the caller gets it even at nine
  // errors; it is -1 when the stamp had no digits.
  const int count = check_creation_stamp(st, field, date, codes, &stamp);
  if (created) *created = stamp.date;
  TVR_STOP_AT_NINE(count);
  // Only a stamp of the processing day can be too late by time: processing 20240104 103000 and
  // stamp 20240104 104500 record later_time.
  if (stamp.time >= 0 && stamp.date == date && stamp.time > time) TVR_RECORD(st, later_time);
  return st.count;
}

// A non-digit count stays 0; a negative flag makes neither consistency test apply.
int check_error_count(CheckState& st, unsigned char anzahl, int fehler_kennz, const ErrorCountCodes& codes,
                      int* count) noexcept {
  *count = 0;
  if (!is_digit(anzahl)) {
    TVR_RECORD(st, codes.not_numeric);
    return st.count;
  }
  *count = anzahl - '0';
  // A count needs a flag and a flag needs a count; the two tests exclude each other.
  if (fehler_kennz == 0 && *count != 0) TVR_RECORD(st, codes.count_without_flag);
  if (fehler_kennz > 0 && *count == 0) TVR_RECORD(st, codes.flag_without_count);
  return st.count;
}

bool holds_announced_blocks(const RecordArg& arg, int fixed_length, int announced_length) noexcept {
  // Bytes behind the fixed part, never negative: given 376, fixed 300 and announced 76 hold the
  // blocks.
  const int behind = arg.given > fixed_length ? arg.given - fixed_length : 0;
  return behind >= announced_length;
}

bool ends_as_shortened_record(CheckState& st, const RecordArg& arg, int fixed_length, bool announces_blocks,
                              int length_code) noexcept {
  // Answers true when the record is shortened so the caller ends; the length error is recorded
  // only when blocks were announced.
  if (arg.given >= fixed_length) return false;
  if (announces_blocks) record_error(st, length_code);
  return true;
}

// ---- VOSZ -----------------------------------------------------------------------------

int check_vosz(CheckState& st, const VoszProfile& profile, const char* record, int* length,
               int* sender_kind_out, char* summary_out, const char* timestamp) noexcept {
  int date = 0, time = 0;
  // Date and time come from the timestamp when it is valid, else from the local clock.
  get_check_date(timestamp, &date, &time);
  RecordArg arg(record, length);
  const VoszCodes& codes = profile.codes;
  const FrameRecordShape& shape = profile.shape;
  // Zeroed first so a caller sees 0 when the length check ends the check early.
  if (profile.sender_kind_zero_on_entry && sender_kind_out) *sender_kind_out = 0;
  // A refused length ends the check before any field is read.
  if (!check_record_length(st, arg, shape.length, shape.minimum, true, codes.length, shape.negative))
    return st.count;
  // The view spans the given length, but never more than the full record length.
  const FrameView rec(arg.data, arg.given < shape.length ? arg.given : shape.length);

  if (!rec.field(kVosz.kennung).equals_bytes(shape.kennung)) TVR_RECORD(st, codes.kennung);

  const int sender_kind = sender_kind_of(profile, rec.field(kVosz.vfmm), date);
  const bool dasbv = profile.dasbv_mode && profile.dasbv_mode(sender_kind, rec.field(kVosz.empfaengernummer));
  // The DASBV code is used only when the profile has one; any other unlisted marker records the
  // plain VFMM code.
  if (sender_kind == 0) TVR_RECORD(st, dasbv && codes.vfmm_dasbv != kNoCode ? codes.vfmm_dasbv : codes.vfmm);

  // The caller keeps these for the file's later checks, whatever KENNUNG and
  // VFMM were.
  if (sender_kind_out) *sender_kind_out = sender_kind;
  // The summary is taken from the VFMM field onward; the later DSKO and NCSZ checks compare fields
  // against it.
  if (summary_out) std::memcpy(summary_out, rec.field(kVosz.vfmm), kVoszSummaryLength);

  const VoszContext ctx{rec, sender_kind, dasbv, date, time, st.flags};
  // Sender and receiver are profile callbacks that share the context; either one reaching nine
  // ends the check.
  TVR_STOP_AT_NINE(profile.check_sender(st, ctx));
  TVR_STOP_AT_NINE(profile.check_receiver(st, ctx));

  // DATUM-ERSTELLUNG: not after the processing date, not before the
  // procedure's window (six months back, unless the profile says otherwise),
  // or the procedure's own rules.
  const FieldBytes created_field = rec.field(kVosz.datum_erstellung);
  // A profile's own creation check replaces the default tests entirely.
  if (profile.check_creation) {
    TVR_STOP_AT_NINE(profile.check_creation(st, ctx));
  } else if (!created_field.numeric()) {
    TVR_RECORD(st, codes.creation_not_numeric);
  } else {
    const int created = parse_date(created_field, kDateYmd);
    // Invalid, future and too-old dates share one code: with processing date 20240704 and a
    // six-month window, 20231231 is refused.
    if (created < 0 || created > date || created < profile.earliest_creation(date))
      TVR_RECORD(st, codes.creation_date);
  }
  if (!rec.field(kVosz.lfd_datei_nr).numeric()) TVR_RECORD(st, codes.file_number);
  // The rule path records without the stop test, so it ends here on nine or when the profile makes
  // version errors final.
  if (profile.version_accepted) {
    if (!check_version_by_rule(st, rec.field(kVosz.versions_nr), profile.version_accepted, date,
                               codes.version_not_numeric, codes.version_value) &&
        (profile.version_errors_end || st.count == kMaxErrors))
      return st.count;
  } else {
    TVR_STOP_AT_NINE(check_version_01(st, rec.field(kVosz.versions_nr), codes.version_not_numeric,
                                      codes.version_value, profile.version_not_numeric_records_both));
  }
  if (profile.check_after_version) TVR_STOP_AT_NINE(profile.check_after_version(st, ctx));
  // A profile's tail check replaces the surplus test at the full length.
  if (profile.check_tail)
    profile.check_tail(st, arg, shape.length);
  else
    check_surplus(st, arg, shape.length, codes.length);
  return st.count;
}

// ---- DBFE -------------------------------------------------------------------------------

int check_dbfe(CheckState& st, const DbfeCodes& codes, const char* block, int remaining) noexcept {
  // A block is tested when the full width remains, or, with TVR_FLAG_SHORT, at least 11 bytes;
  // anything shorter is a length error.
  if (remaining >= codes.width || (st.has_flag(TVR_FLAG_SHORT) && remaining >= 11)) {
    if (!same_bytes(block, "DBFE", 4)) TVR_RECORD(st, codes.kennung);
  } else {
    TVR_RECORD(st, codes.length);
  }
  return st.count;
}

// ---- DSKO -------------------------------------------------------------------------------

int check_dsko(CheckState& st, const DskoProfile& profile, const DbfeCodes& dbfe,
               const char* record, int* length, int sender_kind, const char* summary,
               const char* timestamp) noexcept {
  int date = 0, time = 0;
  get_check_date(timestamp, &date, &time);
  RecordArg arg(record, length);
  const DskoCodes& codes = profile.codes;
  const FrameRecordShape& shape = profile.shape;
  if (!check_record_length(st, arg, shape.length, shape.minimum, true, codes.length, shape.negative))
    return st.count;
  const FrameView rec(arg.data, arg.given < shape.length ? arg.given : shape.length);

  if (!rec.field(kDsko.kennung).equals_bytes(shape.kennung)) TVR_RECORD(st, codes.kennung);
  // The sender kind handed on from the VOSZ check must be allowed by the profile on the processing
  // date.
  if (!profile.sender_kind_allowed(sender_kind, date)) TVR_RECORD(st, codes.sender_kind);

  DskoContext ctx{rec, sender_kind, summary, date, time, st.flags, st.charset, arg.given};
  ctx.dasbv = profile.dasbv_mode && profile.dasbv_mode(sender_kind);

  // A profile's VERFAHREN callback replaces the fixed comparison with profile.verfahren.
  if (profile.check_verfahren)
    TVR_STOP_AT_NINE(profile.check_verfahren(st, ctx));
  else if (!rec.field(kDsko.verfahren).equals_bytes(profile.verfahren))
    TVR_RECORD(st, codes.verfahren);
  // With a summary the sender is compared to it; without one the profile's own sender check runs,
  // if any.
  if (summary && !same_as_summary(rec.field(kDsko.absendernummer), summary, kSummary.absendernummer))
    TVR_RECORD(st, codes.sender);
  if (!summary && profile.check_sender) TVR_STOP_AT_NINE(profile.check_sender(st, ctx));
  TVR_STOP_AT_NINE(profile.check_receiver(st, ctx));
  // The callback answers the count, so new errors are seen by comparing it with the count before.
  const int before_version = st.count;
  TVR_STOP_AT_NINE(profile.check_version(st, ctx));
  if (profile.version_errors_end && st.count > before_version) return st.count;
  // The older versions end at byte 411: a record shortened below that is refused.
  if (profile.needs_old_minimum(ctx.version) && arg.given < profile.old_minimum) {
    record_error(st, codes.length);
    return st.count;
  }
  TVR_STOP_AT_NINE(profile.check_creation(st, ctx));
  TVR_STOP_AT_NINE(profile.check_error_flags(st, ctx));
  TVR_STOP_AT_NINE(profile.check_creator(st, ctx));

  // Each required field that is blank records its own code, and each record stops at the ninth.
  if (rec.field(kDsko.name1_absender).blank()) TVR_RECORD(st, codes.name);
  if (rec.field(kDsko.plz_betrieb).blank()) TVR_RECORD(st, codes.postcode);
  if (rec.field(kDsko.ort_betrieb).blank()) TVR_RECORD(st, codes.place);
  const char salutation = rec.field(kDsko.anrede_ansprechpartner).ch();
  if (salutation != 'M' && salutation != 'W') TVR_RECORD(st, codes.salutation);
  if (rec.field(kDsko.name_ansprechpartner).blank()) TVR_RECORD(st, codes.contact_name);
  if (rec.field(kDsko.telefon_ansprechpartner).blank()) TVR_RECORD(st, codes.telephone);
  const FieldBytes email = rec.field(kDsko.email_empfaenger_protokolle);
  switch (check_email(email, email.width, st.charset)) {
    case EmailResult::blank: TVR_RECORD(st, codes.email_blank); break;
    case EmailResult::bad_char: TVR_RECORD(st, codes.email_chars); break;
    case EmailResult::at_sign: TVR_RECORD(st, codes.email_at_sign); break;
    case EmailResult::valid: break;
  }
  TVR_STOP_AT_NINE(profile.check_confirmation(st, ctx));
  // The reserve field is tested only when the profile gives it a code.
  if (codes.reserve != kNoCode && !rec.field(kDsko.reserve).blank()) TVR_RECORD(st, codes.reserve);

  // DBFE blocks of a returned communication record follow its fixed length.
  ChainCursor chain(arg.data, arg.given, shape.length);
  if (ctx.fehler_kennz > 0) {
    // An error flag with nothing behind the fixed part is a length error and ends the check.
    if (chain.remaining() <= 0) {
      record_error(st, codes.length);
      return st.count;
    }
    if (!walk_dbfe_blocks(st, arg, chain, ctx.fehler_anzahl, dbfe, codes.length)) return st.count;
  }
  // Without an error flag the chain is still at the fixed length, so any block behind it counts as
  // surplus.
  check_surplus(st, arg, chain.position(), codes.length);
  return st.count;
}

// ---- NCSZ -------------------------------------------------------------------------------

int check_ncsz_head(CheckState& st, const NcszCodes& codes, const char* kennung, const char* rec,
                    const char* summary, int record_count, int* count, NonNumericCount non_numeric,
                    SummaryFields summary_fields) noexcept {
  *count = -1;
  if (!field_at(rec, kNcsz.kennung).equals_bytes(kennung)) TVR_RECORD(st, codes.kennung);
  // Without a summary, VFMM, sender and receiver go untested here.
  if (summary) {
    if (!same_as_summary(field_at(rec, kNcsz.vfmm), summary, kSummary.vfmm)) TVR_RECORD(st, codes.vfmm);
    if (!same_as_summary(field_at(rec, kNcsz.absendernummer), summary, kSummary.absendernummer))
      TVR_RECORD(st, codes.sender);
    if (!same_as_summary(field_at(rec, kNcsz.empfaengernummer), summary, kSummary.empfaengernummer))
      TVR_RECORD(st, codes.receiver);
  }
  // Where the profile says so, a summary makes the two fields a comparison
  // alone (a date of letters is one error, not two).
  const bool compared_only = summary && summary_fields == SummaryFields::compared_only_with_summary;
  const FieldBytes created = field_at(rec, kNcsz.datum_erstellung);
  // In the comparison-only mode a non-numeric date records only the comparison code, not two
  // codes.
  if (compared_only) {
    if (!same_as_summary(created, summary, kSummary.datum_erstellung)) TVR_RECORD(st, codes.creation);
  } else if (!created.numeric())
    TVR_STOP_AT_NINE(record_mapped(st, codes.creation_not_numeric));
  else if (summary && !same_as_summary(created, summary, kSummary.datum_erstellung))
    TVR_RECORD(st, codes.creation);
  const FieldBytes file_number = field_at(rec, kNcsz.lfd_datei_nr);
  if (compared_only) {
    if (!same_as_summary(file_number, summary, kSummary.lfd_datei_nr)) TVR_RECORD(st, codes.file_number);
  } else if (!file_number.numeric())
    TVR_STOP_AT_NINE(record_mapped(st, codes.file_number_not_numeric));
  else if (summary && !same_as_summary(file_number, summary, kSummary.lfd_datei_nr))
    TVR_RECORD(st, codes.file_number);

  // ANZAHL-SAETZE: a non-numeric field counts as -1 against the caller's
  // count, or is not compared at all (the profile says which).
  const FieldBytes anzahl = field_at(rec, kNcsz.anzahl_saetze);
  *count = anzahl.numeric() ? digits_to_int(anzahl, anzahl.width) : -1;
  // With counts_as_minus_one a non-numeric field is compared as -1: against a caller's count of 12
  // it records both count codes.
  if (*count < 0) TVR_RECORD(st, codes.count_not_numeric);
  const bool compared = *count >= 0 || non_numeric == NonNumericCount::counts_as_minus_one;
  // A caller's count of 0 skips the comparison.
  if (compared && record_count != 0 && record_count != *count) TVR_RECORD(st, codes.count);
  return st.count;
}

namespace {

// The NCSZ check; `date` is the processing date, read only by a profile's
// own VERSIONS-NR rule.
int check_ncsz_on(CheckState& st, const NcszProfile& profile, const char* record, int* length,
                  const char* summary, int record_count, int date) noexcept {
  // Same frame as the VOSZ and DSKO checks: length first, then a view clipped to the full length.
  RecordArg arg(record, length);
  const NcszCodes& codes = profile.codes;
  const FrameRecordShape& shape = profile.shape;
  if (!check_record_length(st, arg, shape.length, shape.minimum, true, codes.length, shape.negative))
    return st.count;
  const FrameView rec(arg.data, arg.given < shape.length ? arg.given : shape.length);

  int count = -1;
  TVR_STOP_AT_NINE(check_ncsz_head(st, codes, shape.kennung, rec.at(0), summary, record_count, &count,
                                   profile.non_numeric_count, profile.summary_fields));

  // Unlike the VOSZ check, a refused version ends the check only at nine.
  if (profile.version_accepted) {
    if (!check_version_by_rule(st, rec.field(kNcsz.versions_nr), profile.version_accepted, date,
                               codes.version_not_numeric, codes.version_value) &&
        st.count == kMaxErrors)
      return st.count;
  } else {
    TVR_STOP_AT_NINE(check_version_01(st, rec.field(kNcsz.versions_nr), codes.version_not_numeric,
                                      codes.version_value, false));
  }
  if (profile.check_tail)
    profile.check_tail(st, arg, shape.length);
  else
    check_surplus(st, arg, shape.length, codes.length);
  return st.count;
}

}  // namespace

int check_ncsz(CheckState& st, const NcszProfile& profile, const char* record, int* length,
               const char* summary, int record_count) noexcept {
  // Without a timestamp the profile's version rule is given date 0.
  return check_ncsz_on(st, profile, record, length, summary, record_count, 0);
}

int check_ncsz(CheckState& st, const NcszProfile& profile, const char* record, int* length,
               const char* summary, int record_count, const char* timestamp) noexcept {
  int date = 0;
  // Only the date is needed; the null time pointer is skipped.
  get_check_date(timestamp, &date, nullptr);
  return check_ncsz_on(st, profile, record, length, summary, record_count, date);
}

// ---- data blocks -------------------------------------------------------------------------

bool check_block_length(CheckState& st, int remaining, int full, int minimum, int code) noexcept {
  // A block passes with its full width, or with the minimum under TVR_FLAG_SHORT: full 76 and
  // minimum 11 accept 40 bytes only with the flag.
  if (remaining >= full || (st.has_flag(TVR_FLAG_SHORT) && remaining >= minimum)) return true;
  record_error(st, code);
  return false;
}

// ---- data records ----------------------------------------------------------------------

bool check_dbfe_blocks(CheckState& st, RecordArg& arg, ChainCursor& chain, int fehler_kennz,
                       int fehler_anzahl, const DbfeCodes& dbfe, int total_length_code) noexcept {
  // With an error flag the announced blocks are walked; without one a DBFE block at the position
  // is refused under the total length code.
  if (fehler_kennz > 0) return walk_dbfe_blocks(st, arg, chain, fehler_anzahl, dbfe, total_length_code);
  if (!starts_with_block_id("DBFE", chain.here(), chain.remaining())) return true;
  record_error(st, total_length_code);
  return false;
}

int check_dbfe_blocks_and_tail(CheckState& st, RecordArg& arg, ChainCursor& chain,
                               int fehler_kennz, int fehler_anzahl, const DbfeCodes& dbfe,
                               int total_length_code) noexcept {
  // The surplus test runs only when the blocks passed, so a check already ended records no further
  // length error.
  if (check_dbfe_blocks(st, arg, chain, fehler_kennz, fehler_anzahl, dbfe, total_length_code))
    check_surplus(st, arg, chain.position(), total_length_code);
  return st.count;
}

}  // namespace tvr

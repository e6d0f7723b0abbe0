// The frame records of the contribution statements: the choice of form of
// the header and trailer, the old 550-byte VOSZ and NCSZ with the control sum,
// and the hooks that the 2012 VOSZ and NCSZ and the DSKO bring to the framing.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/betriebsnummer.h"
#include "core/dates.h"
#include "core/numbers.h"
#include "core/statement.h"
#include "core/text.h"

namespace tvr {
namespace {

// The old header and trailer: 550 bytes, with RecordFlags 1 at least 549.
constexpr int kOldFrameLength = 550;
constexpr int kOldFrameMinimum = 549;
using OldFrameView = PaddedView<kOldFrameLength>;
static_assert(kOldVosz.satzende.end() == kOldFrameLength && kOldNcsz.satzende.end() == kOldFrameLength);
static_assert(kOldVosz.versions_nr.offset == kOldNcsz.versions_nr.offset);

// The 2012 header and trailer lengths, from which the choice of form takes them.
constexpr int kVosz2012Length = 105;
constexpr int kNcsz2012Length = 63;

// The old forms' VERSIONS-NR.
constexpr int kOldFrameVersion = 5;
// The 2012 header's and trailer's VERSIONS-NR: "06" until 20170331, "01" from 20160101.
constexpr int kFrameVersion06End = 20170331;
constexpr int kFrameVersion01From = 20160101;
// The DSKO's VERSIONS-NR: "02" until 20160331, "04" from 20160101.
constexpr int kDskoVersion02End = 20160331;
constexpr int kDskoVersion04From = 20160101;
constexpr int kDskoVersion04 = 4;

bool test_mode(int flags) noexcept { return (flags & TVR_FLAG_TEST) != 0; }

// The end of an old header or trailer: VERSIONS-NR (547) digits, else
// `not_numeric`, and "05" where `version_window` holds, else `wrong_value`;
// SATZENDE (549) "E" or blank when the record holds it; then the bytes after
// the 550th: with RecordFlags 2 blanks, else the length error, which ends the
// check.
int check_old_frame_end(CheckState& st, const RecordArg& arg, const OldFrameView& rec, bool version_window,
                        int not_numeric, int wrong_value, int satzende, int length_code) noexcept {
  const int version = rec.field(kOldVosz.versions_nr).digits();
  if (version < 0)
    TVR_RECORD(st, not_numeric);
  else if (version != kOldFrameVersion || !version_window)
    TVR_RECORD(st, wrong_value);
  if (arg.given > kOldVosz.satzende.offset) {
    const char end = rec.field(kOldVosz.satzende).ch();
    if (end != 'E' && end != ' ') TVR_RECORD(st, satzende);
  }
  check_surplus(st, arg, kOldFrameLength, length_code);
  return st.count;
}

// ---- the old header ----------------------------------------------------------------

// The old VOSZ: length, KENNUNG, VFMM (SenderKind and VoszSummary written after
// these two), the sender and receiver numbers (no A numbers, no test mode, no
// receiver list), DATUM-ERSTELLUNG (TTMMJJJJ), LFD-DATEI-NR, RESERVE,
// VERSIONS-NR, SATZENDE and the surplus.
int check_old_vosz(CheckState& st, const StatementProfile& p, RecordArg& arg, int* sender_kind, char* summary,
                   int date) noexcept {
  const StatementVoszCodes& c = p.vosz;
  if (!check_record_length(st, arg, kOldFrameLength, kOldFrameMinimum, true, c.frame.length)) return st.count;
  const OldFrameView rec(arg.data, arg.given);

  if (!rec.field(kOldVosz.kennung).equals("VOSZ")) TVR_RECORD(st, c.frame.kennung);
  const int kind = rec.field(kOldVosz.vfmm).equals_bytes(p.marker) ? p.sender_kind : 0;
  if (kind == 0) TVR_RECORD(st, c.frame.vfmm);
  if (sender_kind) *sender_kind = kind;
  if (summary) std::memcpy(summary, rec.at(kOldVosz.vfmm.offset), kVoszSummaryLength);

  const int bbnr_date = p.betriebsnummer_date(date);
  TVR_STOP_AT_NINE(
      check_old_number_field(st, rec.field(kOldVosz.absendernummer), kBbnrAnyPrefix, bbnr_date, c.sender));
  TVR_STOP_AT_NINE(
      check_old_number_field(st, rec.field(kOldVosz.empfaengernummer), kBbnrAnyPrefix, bbnr_date, c.receiver));
  // DATUM-ERSTELLUNG: not after the processing date, not before six months back.
  const FieldBytes created_field = rec.field(kOldVosz.datum_erstellung);
  if (!created_field.numeric()) {
    TVR_RECORD(st, c.frame.creation_not_numeric);
  } else {
    const int created = parse_date(created_field, kDateDmy);
    if (created < 0 || created > date || created < date_minus_6_months(date)) TVR_RECORD(st, c.frame.creation_date);
  }
  if (!rec.field(kOldVosz.lfd_datei_nr).numeric()) TVR_RECORD(st, c.frame.file_number);
  if (!rec.field(kOldVosz.reserve).blank()) TVR_RECORD(st, c.reserve);
  // Version "05" only while the old forms apply.
  return check_old_frame_end(st, arg, rec, before(date, kStatementForms2012), c.frame.version_not_numeric,
                             c.frame.version_value, c.satzende, c.frame.length);
}

// ---- the old trailer ---------------------------------------------------------------

// The old NCSZ: length, the fields up to ANZAHL-SAETZE as the framing's NCSZ
// has them, VORZEICHEN and SUMZAHL with the control sum, RESERVE, VERSIONS-NR,
// SATZENDE and the surplus.
int check_old_ncsz(CheckState& st, const StatementProfile& p, RecordArg& arg, const char* summary,
                   int record_count, const double* control_sum) noexcept {
  const StatementNcszCodes& c = p.ncsz;
  if (!check_record_length(st, arg, kOldFrameLength, kOldFrameMinimum, true, c.frame.length)) return st.count;
  const OldFrameView rec(arg.data, arg.given);

  int count = -1;
  TVR_STOP_AT_NINE(check_ncsz_head(st, c.frame, "NCSZ", rec.at(0), summary, record_count, &count));
  const char sign = rec.field(kOldNcsz.vorzeichen).ch();
  if (sign != '+' && sign != '-') TVR_RECORD(st, c.sign);
  const FieldBytes sumzahl = rec.field(kOldNcsz.sumzahl);
  if (!sumzahl.numeric())
    TVR_RECORD(st, c.sum_not_numeric);
  else if (control_sum && !control_sum_matches(sumzahl, sign, *control_sum, count))
    TVR_RECORD(st, c.sum);
  if (!rec.field(kOldNcsz.reserve).blank()) TVR_RECORD(st, c.reserve);
  return check_old_frame_end(st, arg, rec, true, c.old_version_not_numeric, c.old_version_value, c.satzende,
                             c.frame.length);
}

// ---- the 2012 header and the DSKO: senders and receivers ----------------------------

// The number field's own verdict: an A number (from 20180101) through
// check_a_number, any other number through check_betriebsnummer (mode 1 with
// the procedure's date).
bool number_valid(const NumberField& number, const StatementProfile& p, int date) noexcept {
  return check_number_field(number, kBbnrAnyPrefix, p.betriebsnummer_date(date)) == NumberFieldCheck::valid;
}

}  // namespace

int check_old_number_field(CheckState& st, const FieldBytes& field, int mode, int date, int code) noexcept {
  // The old forms know no A numbers: the field is read as before their time,
  // so that an "A" leaves a number check_betriebsnummer refuses.
  const NumberField number = read_number_field(field, 0);
  if (check_number_field(number, mode, date) != NumberFieldCheck::valid) TVR_RECORD(st, code);
  if (!number.tail_blank) TVR_RECORD(st, code);
  return st.count;
}

// ---- choice of form ------------------------------------------------------------------

namespace {

// The form of a header or trailer: none for a negative length (its length
// error, recorded here, ends the check), the 2012 form for at least
// `length_2012` bytes on a processing date from 20120101, else the old form.
enum class FrameForm { none, old_form, form_2012 };

FrameForm frame_form(CheckState& st, const RecordArg& arg, int date, int length_2012, int length_code) noexcept {
  if (arg.given < 0) {
    record_error(st, length_code);
    return FrameForm::none;
  }
  return arg.given >= length_2012 && from(date, kStatementForms2012) ? FrameForm::form_2012 : FrameForm::old_form;
}

}  // namespace

int check_statement_vosz(CheckState& st, const StatementProfile& p, const char* record, int* length,
                         int* sender_kind, char* summary, const char* timestamp) noexcept {
  if (sender_kind) *sender_kind = 0;
  int date = 0;
  get_check_date(timestamp, &date, nullptr);
  RecordArg arg(record, length);
  switch (frame_form(st, arg, date, kVosz2012Length, p.vosz.frame.length)) {
    case FrameForm::none: return st.count;
    case FrameForm::form_2012: return p.forms_2012.vosz(st, record, length, sender_kind, summary, timestamp);
    case FrameForm::old_form: break;
  }
  return check_old_vosz(st, p, arg, sender_kind, summary, date);
}

int check_statement_ncsz(CheckState& st, const StatementProfile& p, const char* record, int* length,
                         const char* summary, const char* timestamp, int record_count,
                         const double* control_sum) noexcept {
  int date = 0;
  get_check_date(timestamp, &date, nullptr);
  RecordArg arg(record, length);
  switch (frame_form(st, arg, date, kNcsz2012Length, p.ncsz.frame.length)) {
    case FrameForm::none: return st.count;
    case FrameForm::form_2012: return p.forms_2012.ncsz(st, record, length, summary, timestamp, record_count);
    case FrameForm::old_form: break;
  }
  return check_old_ncsz(st, p, arg, summary, record_count, control_sum);
}

// ---- the control sum ---------------------------------------------------------------

// Each old statement hands back its amount as digits_to_decimal gives it,
// 0.00001 above the cents (so that a truncation to cents is safe), and the
// caller adds these up. Rounded to the cent as such, the margins of about 500
// statements of one sign reach half a cent and a correct trailer would be
// refused. The comparison therefore takes the expected cents as the whole
// cents below the sum when the fraction above them is no more than the
// margins of the file's records (0.001 cent each, at most 999 records, and a
// millionth of a cent for the arithmetic), and rounds any other fraction as
// round_to_cents does; below 500 records both give the same cents.
//
// Known limit: in a file of 500 records or more whose statements of one sign
// outnumber those of the other by at least 1000 minus the record count while
// the total has the other sign, the margins cannot be told from a cent.
bool control_sum_matches(const char* sumzahl, char vorzeichen, double expected, int record_count) noexcept {
  // The sign applies to a copy: the caller's sum is read, never written.
  const double x = vorzeichen == '-' ? -expected : expected;
  // Tested as doubles, before any conversion: SUMZAHL holds less than 10^11.
  constexpr double kSumLimit = 100000000000.0;
  if (!std::isfinite(x) || x >= kSumLimit || round_to_cents(x) < 0.0) return false;
  const std::int64_t sum_cents = digits_to_int64(sumzahl, kOldNcsz.sumzahl.width);
  const int records = record_count < 0 ? 0 : (record_count > 999 ? 999 : record_count);
  // A negative x left here rounds to 0.00: it counts as 0.
  const double cents = (x < 0.0 ? 0.0 : x) * 100.0;
  const double whole = std::floor(cents);
  // Each statement hands back its amount plus 0.00001 (0.001 cent), so the sum
  // of a file lies up to 0.001 cent per record above its cents: such a fraction
  // is the statements' margins, any other is rounded as round_to_cents does.
  // Known limit: in a file of 500 records or more whose statements of one sign
  // outnumber those of the other sign by at least 1000 minus the record count
  // while the total has the other sign, the margins cannot be told from a cent.
  const double margins = 0.001 * records + 0.000001;
  const double expected_cents = cents - whole <= margins ? whole : std::floor(cents + 0.50001);
  return static_cast<std::int64_t>(expected_cents) == sum_cents;
}

// ---- the 2012 header and trailer -------------------------------------------------------

bool statement_frame_version_accepted(int version, int date) noexcept {
  return (version == 1 && from(date, kFrameVersion01From)) || (version == 6 && until(date, kFrameVersion06End));
}

// ABSENDERNUMMER: readable; from the procedure's own marker a valid number, in
// test mode a test establishment number; from the second marker an acceptance
// office; from an unlisted marker nothing more. The 7 blanks behind it are a
// test of their own.
int statement_vosz_sender(CheckState& st, const VoszContext& c, const StatementProfile& p) noexcept {
  const int code = p.vosz.sender;
  const NumberField number = read_number_field(c.rec.field(kVosz.absendernummer), c.date);
  if (!number.readable()) {
    TVR_RECORD(st, code);
  } else if (c.sender_kind == p.sender_kind) {
    if (!number_valid(number, p, c.date)) TVR_RECORD(st, code);
    if (test_mode(c.flags) && !test_mode_sender_ok(true, number.value)) TVR_RECORD(st, code);
  } else if (c.sender_kind == p.partner_kind) {
    if (!is_datenannahmestelle(number.value, c.date, c.flags)) TVR_RECORD(st, code);
  }
  if (!number.tail_blank) TVR_RECORD(st, code);
  return st.count;
}

// EMPFAENGERNUMMER: readable and valid; the procedure's own marker sends to an
// acceptance office (in test mode a test office), the second marker in test
// mode to a test establishment number.
int statement_vosz_receiver(CheckState& st, const VoszContext& c, const StatementProfile& p) noexcept {
  const NumberField number = read_number_field(c.rec.field(kVosz.empfaengernummer), c.date);
  if (!number.readable()) {
    TVR_RECORD(st, p.vosz.receiver);
  } else {
    if (!number_valid(number, p, c.date)) TVR_RECORD(st, p.vosz.receiver);
    if (c.sender_kind == p.sender_kind) {
      if (!is_datenannahmestelle(number.value, c.date, c.flags)) TVR_RECORD(st, p.vosz.receiver_not_office);
    } else if (c.sender_kind == p.partner_kind && test_mode(c.flags)) {
      if (!test_mode_receiver_ok(false, number.value)) TVR_RECORD(st, p.vosz.partner_test_receiver);
    }
  }
  if (!number.tail_blank) TVR_RECORD(st, p.vosz.receiver);
  return st.count;
}

// ---- the DSKO --------------------------------------------------------------------------

// ABSENDERNUMMER without a VoszSummary: readable and valid; in test mode the
// procedure's own marker sends from a test establishment number, the second
// marker from a test acceptance office.
int statement_dsko_sender(CheckState& st, DskoContext& c, const StatementProfile& p) noexcept {
  const int code = p.dsko.frame.sender;
  const NumberField number = read_number_field(c.rec.field(kDsko.absendernummer), c.date);
  const bool own = c.sender_kind == p.sender_kind;
  if (!number.readable()) {
    TVR_RECORD(st, code);
  } else {
    if (!number_valid(number, p, c.date)) TVR_RECORD(st, code);
    if (test_mode(c.flags) && (own || c.sender_kind == p.partner_kind) && !test_mode_sender_ok(own, number.value))
      TVR_RECORD(st, code);
  }
  if (!number.tail_blank) TVR_RECORD(st, code);
  return st.count;
}

// EMPFAENGERNUMMER: readable and valid; in test mode the procedure's own
// marker sends to a test acceptance office, the second marker to a test
// establishment number.
int statement_dsko_receiver(CheckState& st, DskoContext& c, const StatementProfile& p) noexcept {
  const int code = p.dsko.receiver;
  const NumberField number = read_number_field(c.rec.field(kDsko.empfaengernummer), c.date);
  const bool own = c.sender_kind == p.sender_kind;
  if (!number_valid(number, p, c.date)) TVR_RECORD(st, code);
  if (number.readable() && test_mode(c.flags) && (own || c.sender_kind == p.partner_kind) &&
      !test_mode_receiver_ok(own, number.value))
    TVR_RECORD(st, code);
  if (!number.tail_blank) TVR_RECORD(st, code);
  return st.count;
}

// VERSIONS-NR: "02" until 20160331, "04" from 20160101; any other value refused.
int statement_dsko_version(CheckState& st, DskoContext& c, const StatementProfile& p) noexcept {
  c.version = c.rec.field(kDsko.versions_nr).digits();
  if (c.version < 0) {
    TVR_RECORD(st, p.dsko.version_not_numeric);
  } else if (!((c.version == 2 && until(c.date, kDskoVersion02End)) ||
               (c.version == kDskoVersion04 && from(c.date, kDskoVersion04From)))) {
    TVR_RECORD(st, p.dsko.version_value);
  }
  return st.count;
}

// The versions below 04 (and one that is not numeric) hold the confirmation
// fields at 410-411: a shortened record must reach them. Versions above 04
// have no such minimum.
bool statement_dsko_needs_old_minimum(int version) noexcept { return version < kDskoVersion04; }

// DATUM-ERSTELLUNG: the stamp's rules (the time tested also after a bad
// date), and on the processing day no time after the processing time.
int statement_dsko_creation(CheckState& st, DskoContext& c, const StatementProfile& p) noexcept {
  const CreationStampCodes& codes = p.dsko.creation;
  return check_creation_stamp(st, c.rec.field(kDsko.datum_erstellung), c.date, c.time, codes,
                              codes.after_processing_date);
}

// FEHLER-KENNZ and FEHLER-ANZAHL. A FEHLER-KENNZ that is no digit counts as
// 0; any other digit than 0 is refused and keeps its value (the record must
// then carry DBFE blocks), in the employer's file from 20120101 with a code of
// its own besides; where the profile says so, from 20120101 the refusal
// concerns the procedure's own file alone (the value is kept in every file). A
// FEHLER-ANZAHL that is no digit counts as 0 and is not tested further.
int statement_dsko_error_flags(CheckState& st, DskoContext& c, const StatementProfile& p) noexcept {
  const StatementDskoCodes& codes = p.dsko;
  const unsigned char kennz = c.rec.field(kDsko.fehler_kennz).byte();
  c.fehler_kennz = 0;
  if (!is_digit(kennz)) {
    TVR_RECORD(st, codes.error_flag_not_digit);
  } else if (kennz != '0') {
    c.fehler_kennz = kennz - '0';
    if (!codes.error_flag_own_file_only_from_2012 || before(c.date, kStatementForms2012) ||
        c.sender_kind == p.sender_kind)
      TVR_RECORD(st, codes.error_flag);
    if (codes.error_flag_employer != kNoCode && c.sender_kind == p.sender_kind &&
        from(c.date, kStatementForms2012))
      TVR_RECORD(st, codes.error_flag_employer);
  }
  const unsigned char anzahl = c.rec.field(kDsko.fehler_anzahl).byte();
  c.fehler_anzahl = 0;
  if (!is_digit(anzahl)) {
    TVR_RECORD(st, codes.error_count_not_digit);
    return st.count;
  }
  c.fehler_anzahl = anzahl - '0';
  if (c.fehler_kennz == 0 && c.fehler_anzahl != 0) TVR_RECORD(st, codes.error_count);
  if (c.fehler_kennz != 0 && c.fehler_anzahl == 0) TVR_RECORD(st, codes.error_count_zero);
  return st.count;
}

// ABSNER (bytes 63-77): a valid number, never compared with the header; the 7
// blanks behind it are a test of their own.
int statement_dsko_creator(CheckState& st, DskoContext& c, const StatementProfile& p) noexcept {
  const NumberField number = read_number_field(c.rec.field(kDsko.absner), c.date);
  if (!number_valid(number, p, c.date)) TVR_RECORD(st, p.dsko.creator);
  if (!number.tail_blank) TVR_RECORD(st, p.dsko.creator);
  return st.count;
}

// Bytes 410-411: below version 04 VER-BESTAETIGUNG ("J" or "N") and
// KENNZ-FEHLRUECK (the procedure's values, each in its window of processing
// dates); from version 04 blanks (read as blanks beyond a shortened record).
int statement_dsko_confirmation(CheckState& st, DskoContext& c, const StatementProfile& p) noexcept {
  const StatementDskoCodes& codes = p.dsko;
  if (c.version >= kDskoVersion04) {
    if (!c.rec.field(kDsko.ver_bestaetigung).blank() || !c.rec.field(kDsko.kennz_fehlrueck).blank())
      TVR_RECORD(st, codes.frame.reserve);
    return st.count;
  }
  const char confirmation = c.rec.field(kDsko.ver_bestaetigung).ch();
  if (confirmation != 'J' && confirmation != 'N') TVR_RECORD(st, codes.confirmation);
  const char kind = c.rec.field(kDsko.kennz_fehlrueck).ch();
  int code = before(c.date, kStatementForms2012) ? codes.return_kind_other_before_2012
                                                 : codes.return_kind_other_from_2012;
  for (const ReturnKindRule& rule : codes.return_kinds) {
    if (rule.value != kind || kind == '\0') continue;
    code = before(c.date, rule.from) ? rule.refused_before : (after(c.date, rule.until) ? rule.refused_after : kNoCode);
    break;
  }
  if (record_mapped(st, code) == kMaxErrors) return kMaxErrors;
  return st.count;
}

}  // namespace tvr

// The contribution statement itself: the choice of form by the processing
// date and the old 582-byte statement that hands back its ZAHLBETRAG/GUTHABEN
// as the control sum (the 2012 statement is in statement_2012.cpp).
#include <cstring>

#include "core/betriebsnummer.h"
#include "core/dates.h"
#include "core/numbers.h"
#include "core/statement.h"
#include "core/text.h"
#include "core/values.h"

namespace tvr {
namespace {

constexpr int kOldStatementLength = 582;
constexpr int kOldStatementMinimum = 561;
static_assert(kOldStatement.not_examined_3.offset == kOldStatementMinimum);

// The period rules look at periods after 2008, and at creation dates one month on.
constexpr int kEndOf2008 = kStatementEndOf2008;
constexpr int kLastOf2008 = kStatementLastOf2008;
// The old statement's VERSIONSNR.
constexpr int kOldStatementVersion = 8;

// An amount: the sign "+" or "-", else `codes.sign`; the 11 digits by the
// field's rule, else `codes.digits`. `digits` tells whether the 11 digits are
// digits. Answers the count, 9 at the ninth error.
int check_old_amount(CheckState& st, const FieldBytes& amount, const OldAmountCodes& codes, bool* digits) noexcept {
  const char sign = amount.part(kAmount.sign).ch();
  const FieldBytes cents = amount.part(kAmount.digits);
  *digits = cents.numeric();
  if (sign != '+' && sign != '-') TVR_RECORD(st, codes.sign);
  const bool valid = codes.rule == AmountRule::zeros ? cents.equals("00000000000") : *digits;
  if (!valid) TVR_RECORD(st, codes.digits);
  return st.count;
}

// The amount's signed value in cents (the 11 digits read).
std::int64_t signed_cents(const FieldBytes& amount) noexcept { return signed_digits_to_int64(amount, amount.width); }

// The period of the old statement: the begin B (usable or not) that later
// rules look at.
struct OldPeriod {
  int begin = -1;  // the date integer (month and day 00 allowed), -1 when unusable
  bool begin_usable() const noexcept { return begin >= 0; }
  bool begin_after_2008() const noexcept { return begin > kEndOf2008; }
};

// ZEITR-BEGINN and ZEITR-ENDE (TTMMJJJJ, day and month 00 allowed). Without
// the correction mark a period lies in one month of a year: no month-00
// dates, and (where the procedure says so) the end in the begin's month; with
// it a period up to 2008 only.
int check_old_period(CheckState& st, const OldStatementCodes& c, const PaddedView<kOldStatementLength>& rec,
                     bool correction, OldPeriod* period) noexcept {
  const FieldBytes begin_field = rec.field(kOldStatement.zeitr_beginn);
  if (!begin_field.numeric()) {
    TVR_RECORD(st, c.begin_not_numeric);
  } else {
    const int begin = parse_date_day_zero(begin_field, kDateDmy);
    if (begin < 0) {
      TVR_RECORD(st, c.begin_invalid);
    } else {
      period->begin = begin;
      if (correction && begin > kLastOf2008) TVR_RECORD(st, c.begin_correction_after_2008);
      if (!correction && is_year_date(begin)) TVR_RECORD(st, c.begin_invalid);
    }
  }

  const FieldBytes end_field = rec.field(kOldStatement.zeitr_ende);
  if (!end_field.numeric()) {
    TVR_RECORD(st, c.end_not_numeric);
    return st.count;
  }
  const int end = parse_date_day_zero(end_field, kDateDmy);
  if (end < 0) {
    TVR_RECORD(st, c.end_invalid);
    return st.count;
  }
  const int begin = period->begin;
  if (!correction) {
    if (is_year_date(end)) {
      TVR_RECORD(st, c.end_invalid);
    } else if (c.end_other_month != kNoCode && (begin < 0 || month_integer(end) != month_integer(begin))) {
      // An unusable begin counts as another month.
      TVR_RECORD(st, c.end_other_month);
    }
  } else if (begin >= 0 && end > kLastOf2008) {
    TVR_RECORD(st, c.end_correction_after_2008);
  }
  if (begin >= 0) {
    // A whole-year end lies before the begin when its year does.
    const bool before_begin = is_year_date(end) ? year_of(end) < year_of(begin) : end < begin;
    if (before_begin) TVR_RECORD(st, c.end_before_begin);
  }
  return st.count;
}

// The old statement, its fields in record order. Nothing is compared with the
// VoszSummary and the SenderKind plays no part.
int check_old_statement(CheckState& st, const StatementProfile& p, RecordArg& arg, int date, double* total) noexcept {
  const OldStatementCodes& c = p.old_statement;
  if (!check_record_length(st, arg, kOldStatementLength, kOldStatementMinimum, true, c.length)) return st.count;
  const PaddedView<kOldStatementLength> rec(arg.data, arg.given);
  const int bbnr_date = p.betriebsnummer_date(date);

  if (!rec.field(kOldStatement.kennung).equals_bytes(p.statement_id)) TVR_RECORD(st, c.kennung);
  if (!rec.field(kOldStatement.verfahren).equals_bytes(p.marker)) TVR_RECORD(st, c.verfahren);
  TVR_STOP_AT_NINE(
      check_old_number_field(st, rec.field(kOldStatement.absendernummer), kBbnrAnyPrefix, bbnr_date, c.sender));
  TVR_STOP_AT_NINE(
      check_old_number_field(st, rec.field(kOldStatement.empfaengernummer), kBbnrAnyPrefix, bbnr_date, c.receiver));
  if (!one_of(rec.field(kOldStatement.artbetrnw).ch(), '0', '1')) TVR_RECORD(st, c.art);
  // KENNZKORREKTNW: another value than "0" and "1" counts as 0.
  const char correction_mark = rec.field(kOldStatement.kennzkorrektnw).ch();
  if (!one_of(correction_mark, '0', '1')) TVR_RECORD(st, c.korrektur);
  const bool correction = correction_mark == '1';
  if (rec.field(kOldStatement.kennzwertguth).ch() != '0') TVR_RECORD(st, c.byte_41);
  TVR_STOP_AT_NINE(check_old_number_field(st, rec.field(kOldStatement.agnr), p.employer_number_mode, bbnr_date,
                                          c.employer_number));
  OldPeriod period;
  TVR_STOP_AT_NINE(check_old_period(st, c, rec, correction, &period));

  // The 23 amounts, each by the procedure's table.
  const FieldBytes amounts = rec.field(kOldStatement.amounts);
  for (int i = 0; i < kOldAmountCount; ++i) {
    const Field at{i * kAmountWidth, kAmountWidth};
    const FieldBytes amount = amounts.part(at);
    bool digits = false;
    TVR_STOP_AT_NINE(check_old_amount(st, amount, c.amounts[i], &digits));
    // BEITRKVERH: no increased contribution for a period after 2008.
    if (at.offset == kOldAmounts.beitrkverh.offset && digits && c.increased_contribution != kNoCode &&
        period.begin_usable() && period.begin_after_2008() && signed_cents(amount) > 0)
      TVR_RECORD(st, c.increased_contribution);
    // ZAHLBETRAG/GUTHABEN: handed back as the control sum, signed, not rounded.
    if (at.offset == kOldAmounts.zahlbetrag.offset && digits && total) {
      const double value = digits_to_decimal(amount.part(kAmount.digits), kAmount.digits.width, 2);
      *total = amount.part(kAmount.sign).ch() == '-' ? -value : value;
    }
  }

  if (rec.field(kOldStatement.name1).blank()) TVR_RECORD(st, c.name);
  const FieldBytes plz = rec.field(kOldStatement.plz);
  if (plz.digits() < 1) TVR_RECORD(st, c.postcode);
  if (rec.field(kOldStatement.ort).blank()) TVR_RECORD(st, c.place);
  if (!one_of(rec.field(kOldStatement.verarmerkm).ch(), ' ', 'S', 'E', 'X')) TVR_RECORD(st, c.processing_mark);
  if (!rec.field(kOldStatement.beitrsatz_allg).numeric()) TVR_RECORD(st, c.rate_general);
  // Where the rates are reserves, a value other than 0 is refused as well.
  const bool reserved = c.rates_and_levy_reserved;
  const int increased_rate = rec.field(kOldStatement.beitrsatz_erhoeht).digits();
  if (increased_rate < 0 || (reserved && increased_rate != 0))
    TVR_RECORD(st, c.rate_increased);
  else if (increased_rate != 0 && period.begin_usable() && period.begin_after_2008())
    TVR_RECORD(st, c.rate_increased_after_2008);
  const int reduced_rate = rec.field(kOldStatement.beitragsatz_ermaessigt).digits();
  if (reduced_rate < 0 || (reserved && reduced_rate != 0)) TVR_RECORD(st, c.rate_reduced);
  if (!one_of(rec.field(kOldStatement.rechtskreis_kennz).ch(), 'W', 'O')) TVR_RECORD(st, c.legal_area);
  const char levy = rec.field(kOldStatement.umlage_kennz).ch();
  if (levy != '0' && (reserved || levy != '1')) TVR_RECORD(st, c.levy);

  // ERSTELLDAT: a valid date, and the period begins no later than the month
  // after the creation month.
  const FieldBytes created_field = rec.field(kOldStatement.erstelldat);
  if (!created_field.numeric()) {
    TVR_RECORD(st, c.created_not_numeric);
  } else {
    const int created = parse_date(created_field, kDateDmy);
    if (created < 0)
      TVR_RECORD(st, c.created_invalid);
    else if (period.begin_usable() && month_integer(period.begin) > month_integer(date_plus_1_month(created)))
      TVR_RECORD(st, c.begin_after_creation_month);
  }
  if (!rec.field(kOldStatement.laufnr).numeric()) TVR_RECORD(st, c.running_number);
  const int version = rec.field(kOldStatement.versionsnr).digits();
  if (version < 0)
    TVR_RECORD(st, c.version_not_numeric);
  else if (version != kOldStatementVersion)
    TVR_RECORD(st, c.version_value);
  if (rec.field(kOldStatement.waehrkennz).ch() != 'E') TVR_RECORD(st, c.currency);
  bool digits = false;
  TVR_STOP_AT_NINE(check_old_amount(st, rec.field(kOldStatement.beitrag), c.contribution, &digits));
  if (arg.given > kOldStatement.satzende.offset && !one_of(rec.field(kOldStatement.satzende).ch(), 'E', ' '))
    TVR_RECORD(st, c.satzende);
  check_surplus(st, arg, kOldStatementLength, c.length);
  return st.count;
}

}  // namespace

int check_statement(CheckState& st, const StatementProfile& p, const char* record, int* length, int sender_kind,
                    const char* summary, const char* timestamp, double* total) noexcept {
  if (total) *total = 0.0;
  int date = 0;
  get_check_date(timestamp, &date, nullptr);
  if (from(date, kStatementForms2012))
    return p.forms_2012.statement(st, record, length, sender_kind, summary, timestamp);
  RecordArg arg(record, length);
  return check_old_statement(st, p, arg, date, total);
}

}  // namespace tvr

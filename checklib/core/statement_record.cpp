// The contribution statement itself: the choice of form by the processing
// date, the old 582-byte statement that hands back its ZAHLBETRAG/GUTHABEN as
// the control sum, and the 2012 statement as far as it is built.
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
constexpr int kStatement2012Length = 678;
constexpr int kStatement2012Minimum = 658;
static_assert(kOldStatement.not_examined_3.offset == kOldStatementMinimum);
static_assert(kStatement2012.not_examined_4.offset == kStatement2012Minimum);

// The period rules look at periods after 2008, and at creation dates one month on.
constexpr int kEndOf2008 = 20081231;
constexpr int kLastOf2008 = 20089999;  // later than any date of 2008, month-00 dates included
// The old statement's VERSIONSNR.
constexpr int kOldStatementVersion = 8;

// A date of month and day 00: a whole year.
constexpr bool is_year_date(int date) noexcept { return date % 10000 == 0; }
// The month integer (JJJJMM) of a date.
constexpr int month_integer(int date) noexcept { return date / 100; }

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

int check_statement_2012(CheckState& st, const StatementProfile& p, const char* record, int* length, int,
                         const char*, const char*) noexcept {
  const Statement2012Codes& c = p.statement_2012;
  RecordArg arg(record, length);
  // Bytes beyond a shortened record are never read: every examined field ends before 658.
  if (!check_record_length(st, arg, kStatement2012Length, kStatement2012Minimum, true, c.length)) return st.count;
  const PaddedView<kStatement2012Minimum> rec(arg.data, arg.given);
  if (!rec.field(kStatement2012.kennung).equals_bytes(p.statement_id)) TVR_RECORD(st, c.kennung);
  // The rules still to come, in record order (the codes of BNA's BW02; BNZ's BW03 alike):
  // VERFAHREN: the procedure's word (BW02v20).
  // ABSENDERNUMMER: readable, an A number from 20180101 or a valid number, equal to the summary (BW02032, BW02034, BW02v30).
  // EMPFAENGERNUMMER: readable, valid, 7 blanks (BW02040); it serves the flat-rate rules.
  // VERSIONS-NR: two digits (BW02050_, ends), the version in its window of processing dates (BW02052, ends).
  // DATUM-ERSTELLUNG: 20 digits, a valid date not after the processing date, a valid time (BW02060_, BW02062, BW02064, BW02066).
  // FEHLER-KENNZ and FEHLER-ANZAHL (BW02070_, BW02072, BW02074, BW02080_, BW02082, BW02v50).
  // Version 12: the reserve at 63-82 blank (BW02086).
  // KENNZEICHEN ART, KENNZEICHEN KORREKTUR, the reserve at 105 (BW02090_, BW02100_, BW02100., BW02110_).
  // BBNR-AG: a valid number, not of prefix 106-108, 7 blanks (BW02120_).
  // ZEITRAUM-BEGINN (BW02130_, BW02132_, BW02134_, BW02135, BW02136_).
  // ZEITRAUM-ENDE (BW02140_, BW02142_, BW02144_, BW02144-, BW02146, BW02146_, BW02146-, BW02148_, BW02148-, BW02102_).
  // The 23 amounts, their subtotal and total under RecordFlags 0x40 (BW02150_ to BW02600_, BW02P02, BW02P03).
  // The social-compensation amounts or DS-ID (BW02610_ to BW02664, BW02610.).
  // The address: NAME1, Laenderkennzeichen, PLZ, ORT (BW02670_ to BW02700_).
  // KENNZEICHEN VERARBEITUNGSMERKMAL (BW02710_, BW02710-, BW02712_, BW02100-).
  // The rates, KENNZEICHEN RECHTSKREIS and UMLAGE, LAUFENDE NR, WAEHRUNGS-KENNZ, BEITRAG (BW02720_ to BW02802_).
  // The bytes after 678: RecordFlags 2 and blanks (BW02010_, ends).
  // BNZ's BW03, where its codes or rules differ:
  // VERFAHREN "BWBNV" (BW03V20); ABSENDERNUMMER by the dated number test (BW03V30, BW03034, BW03030).
  // EMPFAENGERNUMMER by the dated number test (BW03040).
  // VERSIONS-NR (BW03050_, ends; BW03052_, BW03052-, BW03052., each ends).
  // DATUM-ERSTELLUNG (BW03060_, BW03062, BW03064, BW03066).
  // FEHLER-KENNZ and FEHLER-ANZAHL (BW03070_, BW03072, BW03074, BW03080_, BW03082, BW03V50_).
  // No reserve test at 63-82.
  // KENNZEICHEN ART, KENNZEICHEN KORREKTUR, the reserve at 105 (BW03090_, BW03100_, BW03110_).
  // BBNR-ZA: mode 4 with the processing date, 7 blanks (BW03120_).
  // ZEITRAUM-BEGINN, the creation month plus three (BW03130_, BW03132_, BW03134_, BW03135, BW03136_).
  // ZEITRAUM-ENDE by regime (BW03140_, BW03142_, BW03142-, BW03144_, BW03144-, BW03146, BW03146_, BW03146-,
  //   BW03148_, BW03148-, BW03102_).
  // The amounts, most of them reserves, with subtotal and total (BW03150_ to BW03600_, BW03260-,
  //   BW03262, BW03P02, BW03P03).
  // KVBEITR1SA or DS-ID, the reserves at 425-448 (BW03610_ to BW03660_, BW03610., BW03620-, BW03622-,
  //   BW03624).
  // The pay office's address: NAME1, Laenderkennzeichen, PLZ, ORT (BW03670_ to BW03700_).
  // KENNZEICHEN VERARBEITUNGSMERKMAL (BW03710, BW03710-, BW03712_, BW03100-).
  // The rate, the reserves, LAUFENDE NR, WAEHRUNGS-KENNZ, the reserve amount (BW03720_ to BW03800_).
  // Bytes 658-677 blank (BW03810_); the bytes after 678: RecordFlags 2 and blanks (BW03010_, ends).
  return st.count;
}

}  // namespace tvr

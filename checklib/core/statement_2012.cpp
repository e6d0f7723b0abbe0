// The 2012 contribution statement (BNA BW02, BNZ BW03): 678 bytes of one
// employer's (pay office's) statement for one period, read top to bottom like
// its layout: the head, the statement's keys and period, the 23 amounts with
// their subtotal and total, the social-compensation amounts or DS-ID, the
// address, the processing mark, the rates and the flat-rate contribution.
// Each twin's codes and the few rules where they differ come from its
// profile (Statement2012Codes).
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/betriebsnummer.h"
#include "core/countries.h"
#include "core/dates.h"
#include "core/numbers.h"
#include "core/statement.h"
#include "core/text.h"
#include "core/values.h"

namespace tvr {
namespace {

constexpr int kStatement2012Length = 678;
constexpr int kStatement2012Minimum = 658;
static_assert(kStatement2012.not_examined_4.offset == kStatement2012Minimum);
using Statement2012View = PaddedView<kStatement2012Length>;

// The Knappschaft-Bahn-See receivers of the flat-rate amounts: KV-BEITRAG
// PAUSCHAL and RV-BEITRAG PAUSCHAL, and BEITRAG; in test mode each list also
// takes the test receiver.
constexpr int kKbsFlatRateReceivers[] = {98000001, 98000006, 98094032, 98094037, 99086875};
constexpr int kKbsContributionReceivers[] = {98000001, 98000006, 98091037, 98094032, 99086875};
constexpr int kKbsTestReceiver = 99300933;

template <std::size_t N>
bool kbs_receiver(const int (&list)[N], int receiver, bool test_mode) noexcept {
  if (test_mode && receiver == kKbsTestReceiver) return true;
  for (const int number : list)
    if (number == receiver) return true;
  return false;
}

// What the rules after the period look at.
struct Statement2012Context {
  int date = 0;
  int version = 0;          // 9 to 12
  int receiver = -1;        // EMPFAENGERNUMMER, -1 when unreadable
  int begin = -1;           // ZEITRAUM-BEGINN, -1 when unusable
  int end = -1;             // ZEITRAUM-ENDE, -1 when unusable
  bool correction = false;  // KENNZEICHEN KORREKTUR 1
  bool test_mode = false;   // RecordFlags 4

  bool begin_usable() const noexcept { return begin >= 0; }
  bool begin_after_2008() const noexcept { return begin > kStatementEndOf2008; }
  bool end_usable() const noexcept { return end >= 0; }
};

// ---- the head ------------------------------------------------------------------------

// ABSENDERNUMMER: readable and valid (an A number from 20180101), equal to the
// header's when a summary is given; 7 blanks behind it.
int check_sender(CheckState& st, const StatementProfile& p, const FieldBytes& field, int date,
                 const char* summary) noexcept {
  const Statement2012Codes& c = p.statement_2012;
  const NumberField number = read_number_field(field, date);
  if (check_number_field(number, kBbnrAnyPrefix, p.betriebsnummer_date(date)) != NumberFieldCheck::valid)
    TVR_RECORD(st, c.sender);
  else if (summary && !same_as_summary(field.part(kNumberField.number), summary,
                                       {kSummary.absendernummer.offset, kNumberField.number.width}))
    TVR_RECORD(st, c.sender_summary);
  if (!number.tail_blank) TVR_RECORD(st, c.sender_tail);
  return st.count;
}

// EMPFAENGERNUMMER: readable, valid and 7 blanks behind it, else one error.
// Hands back its value (-1 when unreadable) for the flat-rate rules.
int check_receiver(CheckState& st, const StatementProfile& p, const FieldBytes& field, int date,
                   int* receiver) noexcept {
  const NumberField number = read_number_field(field, date);
  *receiver = number.value;
  if (check_number_field(number, kBbnrAnyPrefix, p.betriebsnummer_date(date)) != NumberFieldCheck::valid ||
      !number.tail_blank)
    TVR_RECORD(st, p.statement_2012.receiver);
  return st.count;
}

// VERSIONS-NR in the window of the processing date: the refusal's code, or
// kNoCode when the version is accepted.
int version_refusal(const Statement2012Codes& c, int version, int date) noexcept {
  for (int i = 0; i < 4; ++i) {
    const StatementVersionWindow& w = kStatement2012Versions[i];
    if (w.version != version) continue;
    if (before(date, w.first)) return c.versions[i].before;
    if (after(date, w.last)) return c.versions[i].after;
    return kNoCode;
  }
  int band = 0;
  while (band < 3 && after(date, kStatement2012VersionBands[band])) ++band;
  return c.version_other[band];
}

// FEHLER-KENNZ and FEHLER-ANZAHL: the flag a digit, 1 to 3 refused from the
// procedure's own senders, 4 to 9 always; the count against the flag (no
// DBFE blocks follow in this form).
int check_error_flags(CheckState& st, const StatementProfile& p, const Statement2012View& rec,
                      int sender_kind) noexcept {
  const Statement2012Codes& c = p.statement_2012;
  const unsigned char kennz = rec.field(kStatement2012.fehler_kennz).byte();
  int flag = -1;  // unusable: the count is tested against neither rule
  if (!is_digit(kennz)) {
    TVR_RECORD(st, c.error_flag_not_digit);
  } else if (kennz > '3') {
    TVR_RECORD(st, c.error_flag_value);
  } else {
    flag = kennz - '0';
    if (flag != 0 && sender_kind == p.sender_kind) TVR_RECORD(st, c.error_flag_own);
  }
  int count = 0;
  return check_error_count(st, rec.field(kStatement2012.fehler_anzahl).byte(), flag, c.error_count, &count);
}

// BBNR-AG (BBNR-ZA): 8 digits, else one error and no further test; then each
// failing test records the code: the number in the procedure's mode, the
// refused prefixes 106-108 (BNA), the 7 blanks.
int check_employer_number(CheckState& st, const StatementProfile& p, const FieldBytes& field,
                          int date) noexcept {
  const Statement2012Codes& c = p.statement_2012;
  const FieldBytes digits = field.part(kNumberField.number);
  if (!digits.numeric()) {
    TVR_RECORD(st, c.employer_number);
    return st.count;
  }
  const int number = digits.digits();
  if (check_betriebsnummer(number, c.employer_mode, p.betriebsnummer_date(date)) !=
      BetriebsnummerResult::valid)
    TVR_RECORD(st, c.employer_number);
  if (c.employer_prefix_106_to_108_refused && in(number / 100000, 106, 108))
    TVR_RECORD(st, c.employer_number);
  if (!field.part(kNumberField.tail).blank()) TVR_RECORD(st, c.employer_number);
  return st.count;
}

// ---- the period ------------------------------------------------------------------

// ZEITRAUM-BEGINN (JJJJMMTT): before 20140101 month and day 00 are allowed
// (a whole year, with the correction mark only, up to 2008); from then a
// valid date, from 20150701 not before 1900. The begin lies no later than
// the procedure's months after the creation month.
int check_period_begin(CheckState& st, const Statement2012Codes& c, const FieldBytes& field, int created,
                       Statement2012Context& x) noexcept {
  if (!field.numeric()) {
    TVR_RECORD(st, c.begin_not_numeric);
    return st.count;
  }
  const bool today = from(x.date, kStatementFrom2014);
  const int begin = today ? parse_date(field, kDateYmd) : parse_date_day_zero(field, kDateYmd);
  if (begin < 0) {
    TVR_RECORD(st, c.begin_invalid);
    return st.count;
  }
  x.begin = begin;
  if (!today) {
    if (x.correction && begin > kStatementLastOf2008) TVR_RECORD(st, c.begin_correction_after_2008);
    if (!x.correction && is_year_date(begin)) TVR_RECORD(st, c.begin_invalid);
  }
  if (created >= 0 && month_integer(begin) > month_integer(c.creation_months_on(created))) {
    if (!today && !c.begin_after_creation_stays_usable) x.begin = -1;
    TVR_RECORD(st, c.begin_after_creation);
  }
  if (from(x.date, kStatementBegin1900Rule) && begin < kStatementFirstBegin)
    TVR_RECORD(st, c.begin_before_1900);
  return st.count;
}

// ZEITRAUM-ENDE before 20140101 (month and day 00 allowed), with the regime's
// codes: without the correction mark one month, the begin's; with it a
// period up to 2008; never before the begin.
int check_period_end_before_2014(CheckState& st, const PeriodEndCodes& c, const FieldBytes& field,
                                 Statement2012Context& x) noexcept {
  const int end = parse_date_day_zero(field, kDateYmd);
  if (end < 0) {
    TVR_RECORD(st, c.invalid);
    return st.count;
  }
  x.end = end;
  if (!x.correction) {
    if (is_year_date(end))
      TVR_RECORD(st, c.year_date);
    else if (x.begin_usable() && month_integer(end) != month_integer(x.begin))
      TVR_RECORD(st, c.other_month);
  } else if (x.begin_usable() && end > kStatementLastOf2008) {
    TVR_RECORD(st, c.correction_after_2008);
  }
  if (x.begin_usable() && !is_year_date(end) && end < x.begin) TVR_RECORD(st, c.before_begin);
  return st.count;
}

// ZEITRAUM-ENDE in its regime of the processing date.
int check_period_end(CheckState& st, const Statement2012Codes& c, const FieldBytes& field,
                     Statement2012Context& x) noexcept {
  if (!field.numeric()) {
    TVR_RECORD(st, c.end_not_numeric);
    return st.count;
  }
  if (until(x.date, kStatementEnd2012)) return check_period_end_before_2014(st, c.end_until_2012, field, x);
  if (until(x.date, kStatementEnd2013)) return check_period_end_before_2014(st, c.end_2013, field, x);
  const int end = parse_date(field, kDateYmd);
  if (end < 0) {
    TVR_RECORD(st, c.end_invalid);
    return st.count;
  }
  x.end = end;
  if (x.begin_usable() && end < x.begin) TVR_RECORD(st, c.end_before_begin);
  if (x.version >= 11 && x.begin_usable() && month_integer(end) != month_integer(x.begin))
    TVR_RECORD(st, c.end_other_month);
  return st.count;
}

// ---- the amounts -----------------------------------------------------------------

// An amount's 11 digits in two overlapping words (digits 1-8 and 4-11): the
// digit test and the zero test in a few word operations, and the value in
// cents only where a rule or the sums ask for it.
class AmountDigits {
 public:
  explicit AmountDigits(const FieldBytes& amount) noexcept
      : sign_(amount.ch(kAmount.sign.offset)),
        last_(amount.data + kAmount.digits.end() - 3),
        head_(words::load(amount.data + kAmount.digits.offset)),
        tail_(words::load(amount.data + kAmount.digits.end() - 8)) {}

  char sign() const noexcept { return sign_; }
  bool numeric() const noexcept { return words::all_digits(head_) && words::all_digits(tail_); }
  bool zeros() const noexcept { return head_ == words::kDigitHigh && tail_ == words::kDigitHigh; }
  // The signed value of numeric digits, as signed_digits_to_int64 reads the
  // amount: negative with the sign "-", positive with any other sign byte.
  std::int64_t cents() const noexcept {
    const std::int64_t value = std::int64_t{words::eight_digits_value(head_)} * 1000 +
                               (last_[0] - '0') * 100 + (last_[1] - '0') * 10 + (last_[2] - '0');
    return sign_ == '-' ? -value : value;
  }

 private:
  static_assert(kAmount.digits.width == 11, "the two words cover the 11 digits");
  char sign_;
  const char* last_;  // the last three digits
  std::uint64_t head_;
  std::uint64_t tail_;
};

// An amount: its sign, its digits by the field's rule. With `cents` given it
// receives the signed value when the 11 digits are digits (else 0).
int check_amount(CheckState& st, const FieldBytes& amount, const Amount2012Codes& c,
                 const Statement2012Context& x, std::int64_t* cents) noexcept {
  const AmountDigits a(amount);
  const bool numeric = a.numeric();
  if (cents) *cents = numeric ? a.cents() : 0;
  if (a.sign() != '+' && a.sign() != '-') TVR_RECORD(st, c.sign);
  switch (c.rule) {
    case Amount2012Rule::digits:
      if (!numeric) TVR_RECORD(st, c.digits);
      break;
    case Amount2012Rule::zeros:
      if (!a.zeros()) TVR_RECORD(st, c.digits);
      break;
    case Amount2012Rule::zbp:
      if (x.version <= 10) {
        if (!a.zeros()) TVR_RECORD(st, c.digits);
      } else if (!x.begin_usable() || x.begin > kStatementZbpBegin) {
        if (!numeric) TVR_RECORD(st, c.further);
      } else if (!a.zeros()) {
        TVR_RECORD(st, c.further_2);
      }
      break;
    case Amount2012Rule::increased:
      if (!numeric)
        TVR_RECORD(st, c.digits);
      else if (x.begin_usable() && x.begin_after_2008() && a.cents() > 0)
        TVR_RECORD(st, c.further);
      break;
    case Amount2012Rule::flat_rate: {
      if (!numeric) {
        TVR_RECORD(st, c.digits);
        break;
      }
      const bool today = from(x.date, kStatementFrom2014);
      if (!a.zeros() && ((x.end_usable() && x.end > kStatementFlatRatePeriods) || today) &&
          !kbs_receiver(kKbsFlatRateReceivers, x.receiver, x.test_mode))
        TVR_RECORD(st, today ? c.further : c.further_2);
      break;
    }
  }
  return st.count;
}

// The 23 amounts in record order; with RecordFlags 0x40 the subtotal S1 (the
// fifteen amounts before ZWISCHENSUMME) and the total S2 (ZWISCHENSUMME and the
// six amounts before SUMME), compared after SUMME while the record has no
// error at all: ZWISCHENSUMME first, SUMME only when it matched. Without the
// flag no amount's value is read beyond what its rule needs.
int check_amounts(CheckState& st, const Statement2012Codes& c, const FieldBytes& amounts,
                  const Statement2012Context& x) noexcept {
  if (!st.has_flag(TVR_FLAG_BNW_SUMS)) {
    for (int i = 0; i < kStatement2012AmountCount; ++i)
      TVR_STOP_AT_NINE(
          check_amount(st, amounts.part({i * kAmountWidth, kAmountWidth}), c.amounts[i], x, nullptr));
    return st.count;
  }
  std::int64_t subtotal = 0;
  std::int64_t total = 0;
  std::int64_t zwischensumme = 0;
  std::int64_t summe = 0;
  for (int i = 0; i < kStatement2012AmountCount; ++i) {
    std::int64_t cents = 0;
    TVR_STOP_AT_NINE(
        check_amount(st, amounts.part({i * kAmountWidth, kAmountWidth}), c.amounts[i], x, &cents));
    if (i < kStatement2012Subtotal) {
      subtotal += cents;
    } else if (i == kStatement2012Subtotal) {
      zwischensumme = cents;
      total += cents;
    } else if (i < kStatement2012Total) {
      total += cents;
    } else {
      summe = cents;
    }
  }
  if (st.count != 0) return st.count;
  if (zwischensumme != subtotal)
    TVR_RECORD(st, c.subtotal);
  else if (summe != total)
    TVR_RECORD(st, c.total);
  return st.count;
}

// A social-compensation amount of versions 09 to 11 beside its pair.
int check_social_compensation(CheckState& st, const SocialCompensationCodes& c, const FieldBytes& amount,
                              const FieldBytes& pair, const Statement2012Context& x) noexcept {
  const char sign = amount.part(kAmount.sign).ch();
  if (sign != '+' && sign != '-') TVR_RECORD(st, c.sign);
  const FieldBytes digits = amount.part(kAmount.digits);
  if (c.reserve || x.version == 11) {
    if (!digits.equals("00000000000")) TVR_RECORD(st, c.reserve ? c.digits : c.reserve_v11);
    return st.count;
  }
  if (!digits.numeric()) {
    TVR_RECORD(st, c.digits);
    return st.count;
  }
  const bool same = std::memcmp(amount, pair, kAmountWidth) == 0;
  if (before(x.date, kStatementFrom2013)) {
    if (x.begin_usable() && in(year_of(x.begin), 2009, 2012) && !same) TVR_RECORD(st, c.missing_or_differs);
  } else if (x.begin_usable() && x.begin_after_2008()) {
    if (digits.equals("00000000000") && !pair.part(kAmount.digits).equals("00000000000") &&
        before(x.date, kStatementFrom2014))
      TVR_RECORD(st, c.missing);
    else if (!same)
      TVR_RECORD(st, c.not_identical);
  }
  return st.count;
}

// Bytes 413-448: versions 09 to 11 the three social-compensation amounts
// (paired with KV-BEITRAG ALLGEMEIN, ERMAESSIGT and FREIW-MITG), version 12
// DS-ID of reference characters and a reserve of value 0.
int check_social_compensations(CheckState& st, const Statement2012Codes& c, const Statement2012View& rec,
                               const Statement2012Context& x) noexcept {
  if (x.version == 12) {
    if (check_reference_chars(rec.field(kStatement2012V12.ds_id), kStatement2012V12.ds_id.width) != 0)
      TVR_RECORD(st, c.ds_id);
    if (rec.field(kStatement2012V12.reserve_3).digits() != 0) TVR_RECORD(st, c.ds_id_reserve);
    return st.count;
  }
  const Field amounts[3] = {kStatement2012.kvbeitr1sa, kStatement2012.kvbeitr3sa, kStatement2012.kvbeitrf_sa};
  const Field pairs[3] = {kStatement2012.kv_beitrag_allgemein, kStatement2012.kv_beitrag_ermaessigt,
                          kStatement2012.kv_beitrag_freiw_mitg};
  for (int i = 0; i < 3; ++i)
    TVR_STOP_AT_NINE(
        check_social_compensation(st, c.social[i], rec.field(amounts[i]), rec.field(pairs[i]), x));
  return st.count;
}

// ---- the address, the mark and the rest ----------------------------------------------

int postcode_code(const Statement2012Codes& c, PostcodeResult result) noexcept {
  switch (result) {
    case PostcodeResult::missing:
      return c.postcode[0];
    case PostcodeResult::malformed:
      return c.postcode[1];
    case PostcodeResult::bad_char:
      return c.postcode[2];
    case PostcodeResult::double_hyphen:
      return c.postcode[3];
    case PostcodeResult::valid:
    case PostcodeResult::pattern_not_met:
      break;  // a foreign pattern not met passes
  }
  return kNoCode;
}

// NAME1, Laenderkennzeichen, the postcode in that country, ORT.
int check_address(CheckState& st, const Statement2012Codes& c, const Statement2012View& rec,
                  int date) noexcept {
  if (rec.field(kStatement2012.name1_arbeitgeber).blank()) TVR_RECORD(st, c.name);
  const FieldBytes country = rec.field(kStatement2012.laenderkennzeichen);
  int country_length = country.width;
  int country_kind = 0;
  switch (check_laenderkennzeichen(country, &country_length, &country_kind, date)) {
    case CountryCodeResult::unlisted:
      TVR_RECORD(st, c.country);
      break;
    case CountryCodeResult::listed:
    case CountryCodeResult::no_abode:
      break;
  }
  const FieldBytes plz = rec.field(kStatement2012.plz_arbeitgeber);
  TVR_STOP_AT_NINE(record_mapped(
      st, postcode_code(c, check_postleitzahl(plz, plz.width, country, country_length, st.charset, date))));
  if (rec.field(kStatement2012.ort_arbeitgeber).blank()) TVR_RECORD(st, c.place);
  return st.count;
}

// KENNZEICHEN VERARBEITUNGSMERKMAL: blank, S, E or X; E and X not in versions
// 11 and 12; X not with the correction mark before 20140101; from then only S
// goes with a correction byte other than 0.
int check_processing_mark(CheckState& st, const Statement2012Codes& c, const Statement2012View& rec,
                          const Statement2012Context& x) noexcept {
  const char mark = rec.field(kStatement2012.verarbeitungsmerkmal).ch();
  const bool today = from(x.date, kStatementFrom2014);
  if (!one_of(mark, ' ', 'S', 'E', 'X')) {
    TVR_RECORD(st, today ? c.mark_from_2014 : c.mark_before_2014);
    return st.count;
  }
  const bool e_or_x_refused = x.version >= 11 && one_of(mark, 'E', 'X');
  const bool pay_office = c.marks_of_pay_office;
  if (pay_office && e_or_x_refused) TVR_RECORD(st, c.mark_e_or_x);
  if (!today) {
    if (mark == 'X' && x.correction) TVR_RECORD(st, c.mark_x_corrected);
    return st.count;
  }
  if ((pay_office || x.version <= 11) && mark != 'S' &&
      rec.field(kStatement2012.kennzeichen_korrektur).ch() != '0')
    TVR_RECORD(st, c.mark_correction);
  if (!pay_office && e_or_x_refused) TVR_RECORD(st, c.mark_e_or_x);
  return st.count;
}

// The rates, KENNZEICHEN RECHTSKREIS and UMLAGE (or the pay office's
// reserves there), LAUFENDE NR, WAEHRUNGS-KENNZ and BEITRAG with its
// flat-rate rule.
int check_tail(CheckState& st, const Statement2012Codes& c, const Statement2012View& rec,
               const Statement2012Context& x) noexcept {
  if (!rec.field(kStatement2012.beitragssatz_allgem).numeric()) TVR_RECORD(st, c.rate_general);
  const bool reserved = c.rates_reserved;
  const int increased = rec.field(kStatement2012.beitragssatz_erhoeht).digits();
  if (increased < 0 || (reserved && increased != 0))
    TVR_RECORD(st, c.rate_increased);
  else if (increased > 0 && x.begin_usable() && x.begin_after_2008())
    TVR_RECORD(st, c.rate_increased_after_2008);
  const int reduced = rec.field(kStatement2012.beitragssatz_ermaessigt).digits();
  if (reduced < 0 || (reserved && reduced != 0)) TVR_RECORD(st, c.rate_reduced);
  const char legal_area = rec.field(kStatement2012.kennzeichen_rechtskreis).ch();
  if (reserved ? legal_area != ' ' : !one_of(legal_area, 'W', 'O')) TVR_RECORD(st, c.legal_area);
  const char levy = rec.field(kStatement2012.kennzeichen_umlage).ch();
  if (levy != '0' && (reserved || levy != '1')) TVR_RECORD(st, c.levy);
  if (!rec.field(kStatement2012.laufende_nr).numeric()) TVR_RECORD(st, c.running_number);
  if (rec.field(kStatement2012.waehrungs_kennz).ch() != 'E') TVR_RECORD(st, c.currency);
  const FieldBytes beitrag = rec.field(kStatement2012.beitrag);
  TVR_STOP_AT_NINE(check_amount(st, beitrag, c.contribution, x, nullptr));
  // BEITRAG at the Knappschaft-Bahn-See only: for periods after 31.03.2003
  // with a readable receiver, and from 20140101 at any rate.
  if (c.contribution_flat_rate != kNoCode &&
      ((x.receiver >= 0 && x.end_usable() && x.end > kStatementFlatRatePeriods) ||
       from(x.date, kStatementFrom2014)) &&
      !beitrag.part(kAmount.digits).equals("00000000000") &&
      !kbs_receiver(kKbsContributionReceivers, x.receiver, x.test_mode))
    TVR_RECORD(st, c.contribution_flat_rate);
  return st.count;
}

}  // namespace

int check_statement_2012(CheckState& st, const StatementProfile& p, const char* record, int* length,
                         int sender_kind, const char* summary, const char* timestamp) noexcept {
  const Statement2012Codes& c = p.statement_2012;
  int date = 0;
  get_check_date(timestamp, &date, nullptr);
  RecordArg arg(record, length);
  // A length that differs is written back, a negative one too. Bytes beyond a
  // shortened record are never read: the view holds blanks there.
  if (!check_record_length(st, arg, kStatement2012Length, kStatement2012Minimum, true, c.length,
                           NegativeLength::writes_full_length))
    return st.count;
  const Statement2012View rec(arg.data, arg.given);

  if (!rec.field(kStatement2012.kennung).equals_bytes(p.statement_id)) TVR_RECORD(st, c.kennung);
  if (!rec.field(kStatement2012.verfahren).equals_bytes(p.marker)) TVR_RECORD(st, c.verfahren);
  TVR_STOP_AT_NINE(check_sender(st, p, rec.field(kStatement2012.absendernummer), date, summary));
  Statement2012Context x;
  x.date = date;
  x.test_mode = st.has_flag(TVR_FLAG_TEST);
  TVR_STOP_AT_NINE(check_receiver(st, p, rec.field(kStatement2012.empfaengernummer), date, &x.receiver));

  // VERSIONS-NR: two digits in the window of the processing date, else the check ends.
  x.version = rec.field(kStatement2012.versions_nr).digits();
  if (x.version < 0) {
    record_error(st, c.version_not_numeric);
    return st.count;
  }
  const int refusal = version_refusal(c, x.version, date);
  if (refusal != kNoCode) {
    record_error(st, refusal);
    return st.count;
  }

  CreationStamp created{};
  TVR_STOP_AT_NINE(
      check_creation_stamp(st, rec.field(kStatement2012.datum_erstellung), date, c.creation, &created));
  TVR_STOP_AT_NINE(check_error_flags(st, p, rec, sender_kind));
  if (x.version == 12 && c.reserve_v12 != kNoCode && !rec.field(kStatement2012.reserve_1).blank())
    TVR_RECORD(st, c.reserve_v12);
  if (!one_of(rec.field(kStatement2012.kennzeichen_art).ch(), '0', '1')) TVR_RECORD(st, c.art);
  // KENNZEICHEN KORREKTUR: another value than 0 and 1 counts as 0.
  const char korrektur = rec.field(kStatement2012.kennzeichen_korrektur).ch();
  x.correction = korrektur == '1';
  if (!one_of(korrektur, '0', '1')) {
    if (before(date, kStatementFrom2014)) TVR_RECORD(st, c.korrektur);
    if (x.version == 12 && c.korrektur_v12 != kNoCode) TVR_RECORD(st, c.korrektur_v12);
  }
  if (rec.field(kStatement2012.reserve_2).ch() != '0') TVR_RECORD(st, c.byte_105);
  TVR_STOP_AT_NINE(check_employer_number(st, p, rec.field(kStatement2012.bbnr_ag), date));
  TVR_STOP_AT_NINE(check_period_begin(st, c, rec.field(kStatement2012.zeitraum_beginn), created.date, x));
  TVR_STOP_AT_NINE(check_period_end(st, c, rec.field(kStatement2012.zeitraum_ende), x));

  TVR_STOP_AT_NINE(check_amounts(st, c, rec.field(kStatement2012V12.amounts), x));
  TVR_STOP_AT_NINE(check_social_compensations(st, c, rec, x));
  TVR_STOP_AT_NINE(check_address(st, c, rec, date));
  TVR_STOP_AT_NINE(check_processing_mark(st, c, rec, x));
  TVR_STOP_AT_NINE(check_tail(st, c, rec, x));

  // Bytes 658-677 (the pay office's reserve) only where the record holds them.
  if (c.tail_reserve != kNoCode && arg.given > kStatement2012Minimum &&
      !rec.field(kStatement2012.not_examined_4).blank())
    TVR_RECORD(st, c.tail_reserve);
  check_surplus(st, arg, kStatement2012Length, c.length);
  return st.count;
}

}  // namespace tvr

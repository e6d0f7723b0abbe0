// The head and the member stretch of the DGUV reports DSLN and DSAS, and the
// DataBlockChain they share: each rule once, each report with its own codes.
#include "audit/dguv/reports.h"

#include "audit/dguv/blocks.h"
#include "core/betriebsnummer.h"
#include "core/field_scan.h"
#include "core/text.h"

namespace tvr::dguv {
namespace {

bool test_mode(int flags) noexcept { return (flags & TVR_FLAG_TEST) != 0; }

// ABSENDERNUMMER (bytes 9-23): a valid number, an A number from 20180101
// holding its check digit; the 7 blanks behind it a test of their own.
int check_sender(CheckState& st, const FieldBytes& field, const DguvContext& c, int code) noexcept {
  const NumberField number = read_number_field(field, c.date);
  if (check_number_field(number, kBbnrAnyPrefix) != NumberFieldCheck::valid) TVR_RECORD(st, code);
  if (!number.tail_blank) TVR_RECORD(st, code);
  return st.count;
}

// EMPFAENGERNUMMER (bytes 24-38): the data centre; in test mode also a test
// acceptance office; the 7 blanks behind it. One error whatever fails.
int check_receiver(CheckState& st, const FieldBytes& field, const DguvContext& c, int flags, int code) noexcept {
  const NumberField number = read_number_field(field, c.date);
  const bool accepted = number.value == kDataCentre ||
                        (test_mode(flags) && is_test_acceptance_office(number.value));
  if (!accepted || !number.tail_blank) TVR_RECORD(st, code);
  return st.count;
}

// A one-byte J/N mark announcing a block: "J" announces it, any value but "N"
// and "J" is refused and counts as "N".
int check_announcing_mark(CheckState& st, const FieldBytes& field, bool* announces, int code) noexcept {
  const int mark = read_cancel_mark(field.ch());
  *announces = mark == 1;
  if (mark < 0) TVR_RECORD(st, code);
  return st.count;
}

// FEHLER-KZ and FEHLER-ANZAHL: each a digit (else unusable); FEHLER-ANZAHL 0
// exactly when FEHLER-KZ is 0.
int check_error_marks(CheckState& st, const char* member, DguvContext& c, const ReportProfile& codes) noexcept {
  const unsigned char kz = field_at(member, kMember.fehler_kz).byte();
  c.fehler_kz = is_digit(kz) ? kz - '0' : -1;
  if (c.fehler_kz < 0) TVR_RECORD(st, codes.fehler_kz);
  const unsigned char anzahl = field_at(member, kMember.fehler_anzahl).byte();
  c.fehler_anzahl = 0;
  if (!is_digit(anzahl)) {
    TVR_RECORD(st, codes.fehler_anzahl_not_numeric);
    return st.count;
  }
  c.fehler_anzahl = anzahl - '0';
  if (c.fehler_kz == 0 && c.fehler_anzahl != 0) TVR_RECORD(st, codes.fehler_anzahl_not_zero);
  if (c.fehler_kz > 0 && c.fehler_anzahl == 0) TVR_RECORD(st, codes.fehler_anzahl_zero);
  return st.count;
}

// DATENSATZ-ID and VORGANGS-ID: not blank, reference characters only.
int check_reference(CheckState& st, const FieldBytes& field, int blank_code, int chars_code) noexcept {
  if (field.blank()) {
    TVR_RECORD(st, blank_code);
  } else if (!scan::reference_chars(field, field.width)) {
    TVR_RECORD(st, chars_code);
  }
  return st.count;
}

// MITGLIEDSNUMMER: not blank; outside a cancellation in the format of the
// member's accident insurer (the DGUV reports' formats).
int check_mitgliedsnummer(CheckState& st, const FieldBytes& field, const DguvContext& c,
                          const ReportProfile& codes) noexcept {
  if (field.blank()) TVR_RECORD(st, codes.mitglied_blank);
  if (field.blank() || c.cancellation) return st.count;
  switch (check_uv_mitgliedsnummer(c.bbnruv, field, field.width, c.date, 1)) {
    case UvMitgliedsnummerResult::valid:
      break;
    case UvMitgliedsnummerResult::length:
      TVR_RECORD(st, codes.mitglied_length);
      break;
    case UvMitgliedsnummerResult::bad_char:
      TVR_RECORD(st, codes.mitglied_chars);
      break;
  }
  return st.count;
}

// MELDEJAHR: four digits, 2016 or later; from 20170701 not after the
// processing year, from 1 November on not after the following year.
int check_meldejahr(CheckState& st, const FieldBytes& field, DguvContext& c, const ReportProfile& codes) noexcept {
  c.meldejahr = field.digits();
  if (c.meldejahr < 0) {
    TVR_RECORD(st, codes.meldejahr_not_numeric);
  } else if (c.meldejahr < kFirstMeldejahr) {
    TVR_RECORD(st, codes.meldejahr_low);
  } else if (from(c.date, kJul2017)) {
    const int latest = c.date / 10000 + (c.date % 10000 >= kNextYearFrom ? 1 : 0);
    if (c.meldejahr > latest) TVR_RECORD(st, codes.meldejahr_high);
  }
  return st.count;
}

// BBNR-LB and BBNR-ABRECHNUNGSSTELLE: a valid number of 8 digits and 7
// blanks, tested as one or (`tail_apart`) each with its own error; from
// 20170701 no accident insurer outside a cancellation.
int check_employer_number(CheckState& st, const FieldBytes& field, const DguvContext& c, bool tail_apart,
                          int code, int insurer_code) noexcept {
  const BetriebsnummerText number = read_betriebsnummer(field.part(kNumberField.number));
  const bool valid = number.valid(kBbnrAnyPrefix, 0);
  const bool tail_blank = field.part(kNumberField.tail).blank();
  if (tail_apart) {
    if (!valid) TVR_RECORD(st, code);
    if (!tail_blank) TVR_RECORD(st, code);
  } else if (!valid || !tail_blank) {
    TVR_RECORD(st, code);
  }
  if (valid && from(c.date, kJul2017) && !c.cancellation && check_bbnr_uv(number.value, c.date) == 0)
    TVR_RECORD(st, insurer_code);
  return st.count;
}

// The chain of both reports: DBAP, then DBFU, each where the member stretch
// announces it; a block missing at its position is the record's "910".
bool dbap_announced(const DguvContext& c) noexcept { return c.announces_dbap; }
bool dbfu_announced(const DguvContext& c) noexcept { return c.announces_dbfu; }

template <int MissingCode>
inline constexpr ChainStep<DguvContext> kReportChain[] = {
    {"DBAP", dbap_announced, MissingCode, walk_fixed_block<check_dguv_dbap, kDbapLength, DguvContext>, nullptr},
    {"DBFU", dbfu_announced, MissingCode, walk_dguv_dbfu, nullptr},
};

// The head, bytes 0-64, at `fixed`. Answers false when the check is to end:
// an error of the version fields, or the ninth error.
bool check_report_head(CheckState& st, const char* fixed, DguvContext& c, const ReportProfile& codes) noexcept {
  const auto at = [fixed](Field f) { return field_at(fixed, f); };
  const auto record = [&st](int code) { return record_error(st, code) != kMaxErrors; };
  if (!at(kReportHead.kennung).equals_bytes(codes.kennung) && !record(codes.kennung_code)) return false;
  if (!at(kReportHead.verfahren).equals_bytes(codes.verfahren) && !record(codes.verfahren_code)) return false;
  if (check_sender(st, at(kReportHead.absendernummer), c, codes.sender) == kMaxErrors) return false;
  if (check_receiver(st, at(kReportHead.empfaengernummer), c, st.flags, codes.receiver) == kMaxErrors)
    return false;
  // The version fields: each failure ends the check.
  const int version = at(kReportHead.versions_nr).digits();
  int ending = kNoCode;
  if (version < 0) {
    ending = codes.version_not_numeric;
  } else if (version != 1) {
    ending = codes.version_value;
  } else if (!at(kReportHead.nebenversions_nr).numeric()) {
    ending = codes.subversion;
  } else if (!at(kReportHead.versions_nr_kp).numeric()) {
    ending = codes.kp_version;
  }
  if (ending != kNoCode) {
    record_error(st, ending);
    return false;
  }
  return check_creation_stamp(st, at(kReportHead.datum_erstellung), c.date, c.time, codes.creation,
                              codes.creation.after_processing_date) != kMaxErrors;
}

// The member stretch at `member`; fills the context. Answers the count, 9 at
// the ninth error.
int check_member_stretch(CheckState& st, const char* member, DguvContext& c, const ReportProfile& codes) noexcept {
  const auto at = [member](Field f) { return field_at(member, f); };
  TVR_STOP_AT_NINE(check_announcing_mark(st, at(kMember.mm_fuv_daten), &c.announces_dbfu, codes.mm_fuv_daten));
  TVR_STOP_AT_NINE(check_error_marks(st, member, c, codes));
  if (at(kMember.produkt_identifier).blank()) TVR_RECORD(st, codes.produkt);
  if (at(kMember.modifikations_identifier).blank()) TVR_RECORD(st, codes.modifikation);
  TVR_STOP_AT_NINE(check_reference(st, at(kMember.datensatz_id), codes.datensatz_blank, codes.datensatz_chars));
  TVR_STOP_AT_NINE(check_reference(st, at(kMember.vorgangs_id), codes.vorgang_blank, codes.vorgang_chars));

  const int storno = read_cancel_mark(at(kMember.kennz_storno).ch());
  c.cancellation = storno == 1;
  if (storno < 0) TVR_RECORD(st, codes.storno);
  if (!one_of(at(kMember.mm_uebermittlung).ch(), '1', '5')) TVR_RECORD(st, codes.uebermittlung);

  // BBNRUV: 8 digits (else unreadable), 7 blanks.
  const FieldBytes bbnruv = at(kMember.bbnruv);
  c.bbnruv = bbnruv.part(kNumberField.number).digits();
  if (c.bbnruv < 0) TVR_RECORD(st, codes.bbnruv);
  if (!bbnruv.part(kNumberField.tail).blank()) TVR_RECORD(st, codes.bbnruv);

  TVR_STOP_AT_NINE(check_mitgliedsnummer(st, at(kMember.mitgliedsnummer), c, codes));
  const int pin = at(kMember.mnr_pin).digits();
  if (pin < 0) {
    TVR_RECORD(st, codes.pin_not_numeric);
  } else if (pin < 10000) {
    TVR_RECORD(st, codes.pin_value);
  }
  if (!at(kMember.laufende_nummer).numeric()) TVR_RECORD(st, codes.laufende_nummer);
  TVR_STOP_AT_NINE(check_meldejahr(st, at(kMember.meldejahr), c, codes));
  if (codes.list_test_after_meldejahr && c.bbnruv >= 0 && is_dguv_bbnr_uv(c.bbnruv, c.meldejahr) != 1)
    TVR_RECORD(st, codes.bbnruv);

  TVR_STOP_AT_NINE(
      check_employer_number(st, at(kMember.bbnr_lb), c, codes.number_tail_apart, codes.lb, codes.lb_insurer));
  TVR_STOP_AT_NINE(check_employer_number(st, at(kMember.bbnr_abrechnungsstelle), c, codes.number_tail_apart,
                                         codes.abrechnungsstelle, codes.abrechnungsstelle_insurer));
  return check_announcing_mark(st, at(kMember.mm_ansprechpartner), &c.announces_dbap, codes.mm_ansprechpartner);
}

}  // namespace

bool check_report_front(CheckState& st, RecordArg& arg, const char* timestamp, const ReportProfile& profile,
                        DguvContext& c) noexcept {
  if (!check_record_length(st, arg, profile.fixed_length, profile.fixed_length, false, profile.length,
                           NegativeLength::writes_full_length))
    return false;
  get_check_date(timestamp, &c.date, &c.time);
  if (!check_report_head(st, arg.data, c, profile)) return false;
  return check_member_stretch(st, arg.data + profile.member_offset, c, profile) != kMaxErrors;
}

template <int LengthCode>
int check_report_blocks(CheckState& st, RecordArg& arg, ChainCursor& chain, DguvContext& c) noexcept {
  if (!walk_chain<kReportChain<LengthCode>>(st, arg, chain, c)) return st.count;
  return check_dbfe_blocks_and_tail(st, arg, chain, c.fehler_kz, c.fehler_anzahl, kDbfeCodes, LengthCode);
}
template int check_report_blocks<DSLN910>(CheckState&, RecordArg&, ChainCursor&, DguvContext&) noexcept;
template int check_report_blocks<DSAS910>(CheckState&, RecordArg&, ChainCursor&, DguvContext&) noexcept;

}  // namespace tvr::dguv

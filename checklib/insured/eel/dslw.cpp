// DSLW, the EEL data record: the front that every version shares (the head up
// to VERSIONS-NR, the choice of the version checker), the common part of the
// fixed part (bytes 41-97), the fields that every version has at its own
// offsets. The version checkers, each the frame of dslw.h around its
// version's own rules, are in dslw_v05.cpp, dslw_v06.cpp, dslw_v07.cpp and
// dslw_v08.cpp (08 and 09).
#include "insured/eel/dslw.h"

#include <bit>
#include <cstdint>

#include "core/betriebsnummer.h"
#include "core/dates.h"
#include "core/text.h"
#include "core/vsnr.h"
#include "core/vsnr_codes.h"

namespace tvr::eel {
namespace {

// ---- the versions ---------------------------------------------------------------------

constexpr CommonPartCodes kCommonCodes{
    {DSLW050, DSLW051, DSLW052, DSLW053}, DSLW060, DSLWv35, DSLWv50, DSLW090};
constexpr CommonPartCodes kCommonCodesV09{
    {DSLW051, DSLW051, DSLW052, DSLW053}, DSLW061, DSLW063, DSLW072, DSLW092};

struct DslwVersion {
  int number;                           // VERSIONS-NR
  bool (*accepted)(int date) noexcept;  // the processing dates that accept it
  DslwShape shape;
  const CommonPartCodes* codes;
  int (*check)(CheckState& st, RecordArg& arg, DslwContext& c) noexcept;
};

// Each version in its window of processing dates; 08 and 09 are both
// accepted from 20180101 to 20180331.
constexpr DslwVersion kDslwVersions[] = {
    {5, [](int d) noexcept { return before(d, kJul2011); }, kDslwV05, &kCommonCodes, check_eel_dslw_v05},
    {6, [](int d) noexcept { return from(d, kJul2011) && before(d, kJan2015); }, kDslwV06, &kCommonCodes,
     check_eel_dslw_v06},
    {7, [](int d) noexcept { return from(d, kJan2015) && before(d, kJan2016); }, kDslwV07, &kCommonCodes,
     check_eel_dslw_v07},
    {8, [](int d) noexcept { return within(d, kJan2016, kMar2018End); }, kDslwV08, &kCommonCodes,
     check_eel_dslw_v08},
    {9, [](int d) noexcept { return from(d, kJan2018); }, kDslwV08, &kCommonCodesV09, check_eel_dslw_v08},
};

// The version a VERSIONS-NR names on the processing date, null when that
// date does not accept it.
const DslwVersion* accepted_version(int number, int date) noexcept {
  for (const DslwVersion& v : kDslwVersions)
    if (v.number == number && v.accepted(date)) return &v;
  return nullptr;
}

// The full length of the first version that the processing date accepts.
int full_length_on(int date) noexcept {
  for (const DslwVersion& v : kDslwVersions)
    if (v.accepted(date)) return v.shape.length;
  return kDslwV08.length;
}

// ---- the head ------------------------------------------------------------------------

// ABSENDERNUMMER (bytes 9-23): a valid number (prefixes 100-109 refused); an
// employer's record names the header's sender. The 7 blanks behind the number
// are a test of their own, after the comparison.
int check_sender(CheckState& st, const char* rec, const DslwContext& c) noexcept {
  const FieldBytes field = field_at(rec, kDslwHead.absendernummer);
  const NumberField number = read_number_field(field, c.date);
  switch (check_number_field(number, kBbnrOrdinaryPrefix)) {
    case NumberFieldCheck::valid:
      break;
    case NumberFieldCheck::unreadable:
      TVR_RECORD(st, DSLW020);
      break;
    case NumberFieldCheck::refused_a_number:
      TVR_RECORD(st, c.sender_kind == kAgeel ? DSLWv12 : (before(c.date, kJul2018) ? DSLW020 : DSLW024));
      break;
    case NumberFieldCheck::refused_number:
      TVR_RECORD(st, DSLW020);
      break;
  }
  if (c.sender_kind == kAgeel && c.summary && !same_as_summary(field, c.summary, kSummary.absendernummer))
    TVR_RECORD(st, DSLWv15);
  if (!number.tail_blank) TVR_RECORD(st, DSLW020);
  return st.count;
}

// EMPFAENGERNUMMER (bytes 24-38): a valid number (prefixes 100-109 refused),
// its value handed to the version checker; the 7 blanks behind it.
int check_receiver(CheckState& st, const char* rec, DslwContext& c) noexcept {
  const NumberField number = read_number_field(field_at(rec, kDslwHead.empfaengernummer), c.date);
  c.receiver = number.value;
  switch (check_number_field(number, kBbnrOrdinaryPrefix)) {
    case NumberFieldCheck::valid:
      break;
    case NumberFieldCheck::unreadable:
      TVR_RECORD(st, DSLW030);
      break;
    case NumberFieldCheck::refused_a_number:
      TVR_RECORD(st, before(c.date, kJul2018) ? DSLW030 : DSLW034);
      break;
    case NumberFieldCheck::refused_number:
      TVR_RECORD(st, DSLW030);
      break;
  }
  if (!number.tail_blank) TVR_RECORD(st, DSLW030);
  return st.count;
}

// ---- the common part -----------------------------------------------------------------

// FEHLER-KENNZ: a digit, 0 in an employer's record (which counts as 0
// whatever it holds), 0 or 1 in any other; a refused value counts as 0.
// FEHLER-ANZAHL: a digit (else 0, not tested further), 0 with FEHLER-KENNZ
// 0, above 0 with FEHLER-KENNZ 1.
int check_error_flags(CheckState& st, const char* rec, DslwContext& c) noexcept {
  const CommonPartCodes& codes = *c.codes;
  const unsigned char kennz = field_at(rec, kDslwHead.fehler_kennz).byte();
  c.fehler_kennz = 0;
  if (!is_digit(kennz)) {
    TVR_RECORD(st, codes.kennz_not_digit);
  } else if (c.sender_kind == kAgeel) {
    if (kennz != '0') TVR_RECORD(st, codes.kennz_employer);
  } else if (kennz > '1') {
    TVR_RECORD(st, DSLW061);
  } else {
    c.fehler_kennz = kennz - '0';
  }

  const unsigned char anzahl = field_at(rec, kDslwHead.fehler_anzahl).byte();
  c.fehler_anzahl = 0;
  if (!is_digit(anzahl)) {
    TVR_RECORD(st, DSLW070);
    return st.count;
  }
  c.fehler_anzahl = anzahl - '0';
  if (c.fehler_kennz == 0 && c.fehler_anzahl != 0) TVR_RECORD(st, DSLW071);
  if (c.fehler_kennz == 1 && c.fehler_anzahl == 0) TVR_RECORD(st, codes.anzahl_missing);
  return st.count;
}

// VSNR: each failing rule of the insurance-number check has its own code
// (the check answers no other failure, so DSLW080 stays unrecorded).
constexpr VsnrCodes kVsnrCodes{DSLW081, DSLW082, DSLW083, DSLW084};

// Eight digits read as one word, exactly as parse_date_day_zero reads them: a
// date, or year and month (from 1850, month 00 to 12) with day 00; else -1.
int ymd_digits_date_day_zero(const FieldBytes& field) noexcept {
  if constexpr (std::endian::native == std::endian::little) {
    const std::uint64_t pairs = words::digit_pairs(words::load(field.data));
    const int value = words::pairs_value(pairs);
    const int month = static_cast<int>((pairs >> 32) & 0xFF), day = static_cast<int>(pairs >> 48);
    if (day == 0) return value >= 18500000 && month <= 12 ? value : -1;
    return ymd_parts_valid(value, month, day) ? value : -1;
  } else {
    return parse_date_day_zero(field, kDateYmd);
  }
}

// GEBURTSDAT: 8 digits forming a date (day 00 allowed), not more than 150
// years back, not after the processing date.
int check_birth_date(CheckState& st, const FieldBytes& field, const DslwContext& c) noexcept {
  if (!field.numeric()) {
    TVR_RECORD(st, c.codes->birth_not_numeric);
    return st.count;
  }
  const int birth = ymd_digits_date_day_zero(field);
  if (birth < 0)
    TVR_RECORD(st, DSLW092);
  else if (birth < date_minus_150_years(c.date))
    TVR_RECORD(st, DSLW093);
  else if (birth > c.date)
    TVR_RECORD(st, DSLW094);
  return st.count;
}

}  // namespace

int check_common_part(CheckState& st, const char* fixed, DslwContext& c) noexcept {
  TVR_STOP_AT_NINE(check_creation(st, field_at(fixed, kDslwHead.datum_erstellung), c.date, c.time,
                                  c.codes->creation, DSLW052, &c.created));
  TVR_STOP_AT_NINE(check_error_flags(st, fixed, c));
  // VSNR (63-74): blank, or a valid insurance number for the SenderKind.
  const FieldBytes vsnr = field_at(fixed, kDslwHead.vsnr);
  if (!vsnr.blank())
    TVR_STOP_AT_NINE(record_mapped(st, vsnr_code(check_vsnr(vsnr, c.sender_kind, nullptr, 0), kVsnrCodes)));
  TVR_STOP_AT_NINE(check_birth_date(st, field_at(fixed, kDslwHead.geburtsdat), c));
  // BBNR-VU (83-97): 8 digits forming a valid number (prefixes 100-109
  // refused); the 7 blanks behind them a test of their own.
  const FieldBytes bbnr_vu = field_at(fixed, kDslwHead.bbnr_vu);
  const BetriebsnummerText number = read_betriebsnummer(bbnr_vu.part(kNumberField.number));
  c.bbnr_vu = number.value;
  if (!number.valid(kBbnrOrdinaryPrefix, 0)) TVR_RECORD(st, DSLW100);
  if (!bbnr_vu.part(kNumberField.tail).blank()) TVR_RECORD(st, DSLW100);
  return st.count;
}

int check_bbnr_kk(CheckState& st, const FieldBytes& field, const DslwContext& c, bool against_receiver) noexcept {
  const BetriebsnummerText number = read_betriebsnummer(field.part(kNumberField.number));
  if (!number.valid(kBbnrOrdinaryPrefix, 0)) {
    TVR_RECORD(st, DSLW110);
  } else if (c.sender_kind == kAgeel) {
    for (const int refused : kRefusedBbnrKk)
      if (number.value == refused) TVR_RECORD(st, DSLW111);
    if (against_receiver && number.value != c.receiver) TVR_RECORD(st, DSLW112);
  }
  if (!field.part(kNumberField.tail).blank()) TVR_RECORD(st, DSLW110);
  return st.count;
}

int check_billing_office(CheckState& st, const FieldBytes& field) noexcept {
  if (field.blank()) return st.count;
  if (!read_betriebsnummer(field.part(kNumberField.number)).valid(kBbnrOrdinaryPrefix, 0) ||
      !field.part(kNumberField.tail).blank())
    TVR_RECORD(st, DSLW120);
  return st.count;
}

int check_rueckmeldung(CheckState& st, const FieldBytes& field, DslwContext& c) noexcept {
  const char value = field.ch();
  c.rueckmeldung = value == 'J' ? 1 : 0;
  if (value == 'J') {
    if (c.sender_kind == kSveel) TVR_RECORD(st, DSLW171_);
  } else if (value != 'N' && c.sender_kind == kAgeel) {
    TVR_RECORD(st, DSLW170_);
  }
  return st.count;
}

int check_receiver_for_gd(CheckState& st, const DslwContext& c) noexcept {
  if (!c.gd_listed || c.receiver == 0) return st.count;
  const int r = c.receiver;
  if ((c.gd == 11 || c.gd == 12) && r != kReceiverGd11And12) TVR_RECORD(st, DSLW031);
  if (c.gd == 22 && r != kReceiverGd22 && r != kReceiverGd22From2013) TVR_RECORD(st, DSLW032);
  if (c.gd == 31 && r != kReceiverGd31) TVR_RECORD(st, DSLW033);
  return st.count;
}

int check_eel_dslw(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                   const char* timestamp) noexcept {
  DslwContext c;
  get_check_date(timestamp, &c.date, &c.time);
  c.flags = st.flags;
  c.charset = st.charset;
  c.sender_kind = sender_kind;
  c.summary = summary;

  RecordArg arg(record, length);
  // A record that does not hold VERSIONS-NR whole (a negative length
  // included): the length of the processing date's version, and the end.
  if (arg.given < kDslwFrontLength) {
    arg.write_length(full_length_on(c.date));
    record_error(st, DSLW910);
    return st.count;
  }
  const char* rec = arg.data;
  if (!field_at(rec, kDslwHead.kennung).equals("DSLW")) {
    record_error(st, DSLWv01);
    return st.count;
  }
  if (!is_eel_sender_kind(sender_kind)) TVR_RECORD(st, DSLW010);
  if (!field_at(rec, kDslwHead.verfahren).equals("LEIST")) TVR_RECORD(st, DSLWv05);
  TVR_STOP_AT_NINE(check_sender(st, rec, c));
  TVR_STOP_AT_NINE(check_receiver(st, rec, c));

  // VERSIONS-NR chooses the version checker by its window of processing dates.
  const int number = field_at(rec, kDslwHead.versions_nr).digits();
  if (number < 0) {
    record_error(st, before(c.date, kJan2018) ? DSLW040 : DSLW041);
    return st.count;
  }
  const DslwVersion* version = accepted_version(number, c.date);
  if (!version) {
    record_error(st, DSLW041);
    return st.count;
  }
  c.version = number;
  c.codes = version->codes;
  return version->check(st, arg, c);
}

}  // namespace tvr::eel

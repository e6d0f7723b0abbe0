// The euBP header (VOSZ), communication record (DSKO), trailer (NCSZ) and
// DBFE check: the shared framing with euBP's codes, its four markers, a
// 153-byte header whose fields behind the version describe the payroll
// program, creation dates never compared with the processing date, versions
// by the processing date whose errors end the check, and a tail behind the
// header and the trailer that is scanned for DBFE spans.
#include "core/betriebsnummer.h"
#include "core/dates.h"
#include "core/numbers.h"
#include "core/text.h"
#include "audit/eubp/eubp.h"

namespace tvr::eubp {
namespace {

// The euBP markers in the order they are tested.
constexpr VfmmEntry kMarkers[] = {
    {"AGBPL", kAgbpl},
    {"AGBPF", kAgbpf},
    {"RVBPL", kRvbpl},
    {"RVBPF", kRvbpf},
};

bool test_mode(int flags) noexcept { return (flags & TVR_FLAG_TEST) != 0; }

// The header's fields behind VERSIONS-NR (bytes 105-152; offsets inside them).
struct VoszTailLayout {
  Field reserve{0, 3};
  Field flag_1{3, 1};
  Field flag_2{4, 1};
  Field betriebsnummer{5, 15};  // 8 digits and 7 blanks
  Field verges{20, 8};          // the version of the interface
  Field no_rule{28, 20};
};
inline constexpr VoszTailLayout kVoszTail{};
inline constexpr int kVoszLength = 153;
static_assert(fields_chain(kVoszTail, kVoszLength - kVosz.versions_nr.end()));

// The bytes behind a header or trailer: blanks are passed over; "DBFE"
// records the record's length code and ends the check; any other byte starts
// a span of a DBFE block's width judged as a DBFE block, which raises the
// length written back, and the scan goes on one byte behind the span.
int scan_frame_tail(CheckState& st, RecordArg& arg, int position, int dbfe_found) noexcept {
  int p = position;
  while (p < arg.given) {
    const char* here = arg.data + p;
    const int remaining = arg.given - p;
    if (*here == ' ') {
      ++p;
      continue;
    }
    if (starts_with_block_id("DBFE", here, remaining)) return record_error(st, dbfe_found);
    TVR_STOP_AT_NINE(check_dbfe(st, kDbfeCodes, here, remaining));
    arg.add_length(kDbfeCodes.width);
    p += kDbfeCodes.width + 1;
  }
  return st.count;
}

int vosz_tail(CheckState& st, RecordArg& arg, int position) noexcept {
  return scan_frame_tail(st, arg, position, VOSZv99);
}
int ncsz_tail(CheckState& st, RecordArg& arg, int position) noexcept {
  return scan_frame_tail(st, arg, position, NCSZv99);
}

// ---- VOSZ -------------------------------------------------------------------------

// ABSENDERNUMMER (bytes 9-23): readable (else nothing more of the number is
// tested), valid, and in test mode the employer's test establishment number
// or a test acceptance office of the pension insurance (tested also when the
// number was refused); the 7 blanks behind it. One code for all.
int vosz_sender(CheckState& st, const VoszContext& c) noexcept {
  const NumberField number = read_number_field(c.rec.field(kVosz.absendernummer), c.date);
  if (!number.readable()) {
    TVR_RECORD(st, VOSZv20);
  } else {
    if (check_number_field(number, kBbnrAnyPrefix) != NumberFieldCheck::valid) TVR_RECORD(st, VOSZv20);
    if (test_mode(c.flags) &&
        ((employer_side(c.sender_kind) && !is_test_betriebsnummer(number.value)) ||
         (pension_side(c.sender_kind) && !is_test_acceptance_office(number.value))))
      TVR_RECORD(st, VOSZv20);
  }
  if (!number.tail_blank) TVR_RECORD(st, VOSZv20);
  return st.count;
}

// Whether a number field holds the pension insurance's number (an A number
// never does).
bool is_rv_receiver(const NumberField& number) noexcept { return !number.a_number && number.value == kRvReceiver; }

// EMPFAENGERNUMMER (bytes 24-38): readable (else nothing more of the number
// is tested), valid; then by side, also when the number was refused: the
// employer side sends to the pension insurance, the pension side in test
// mode to a test establishment number and otherwise to any valid number;
// the 7 blanks behind it. One code for all.
int vosz_receiver(CheckState& st, const VoszContext& c) noexcept {
  const NumberField number = read_number_field(c.rec.field(kVosz.empfaengernummer), c.date);
  if (!number.readable()) {
    TVR_RECORD(st, VOSZv30);
  } else {
    const bool valid = check_number_field(number, kBbnrAnyPrefix) == NumberFieldCheck::valid;
    if (!valid) TVR_RECORD(st, VOSZv30);
    if ((employer_side(c.sender_kind) && !is_rv_receiver(number)) ||
        (pension_side(c.sender_kind) &&
         !(test_mode(c.flags) ? is_test_betriebsnummer(number.value) != 0 : valid)))
      TVR_RECORD(st, VOSZv30);
  }
  if (!number.tail_blank) TVR_RECORD(st, VOSZv30);
  return st.count;
}

// DATUM-ERSTELLUNG: digits (else nothing more), a valid date; it is not
// compared with the processing date.
int vosz_creation(CheckState& st, const VoszContext& c) noexcept {
  const FieldBytes created = c.rec.field(kVosz.datum_erstellung);
  if (!created.numeric()) return record_error(st, VOSZv40);
  if (parse_date(created, kDateYmd) < 0) TVR_RECORD(st, VOSZv42);
  return st.count;
}

// VERSIONS-NR of the header: "03" up to 20160630, "04" from 20160101.
bool vosz_version_accepted(int version, int date) noexcept {
  return (version == 3 && until(date, kJun2016End)) || (version == 4 && from(date, kJan2016));
}

// VERGES by side and version: the employer side's interface 3.0.0 (and 3.1.0
// with VERSIONS-NR 04), the pension side's 1.0.0 (and 1.1.0); SenderKind 0:
// no test.
bool verges_accepted(const FieldBytes& verges, int sender_kind, int version) noexcept {
  if (employer_side(sender_kind)) return verges.equals("3.0.0   ") || (version == 4 && verges.equals("3.1.0   "));
  if (pension_side(sender_kind)) return verges.equals("1.0.0   ") || (version == 4 && verges.equals("1.1.0   "));
  return true;
}

// The fields behind VERSIONS-NR (a header shortened under RecordFlags 1
// reads them as blanks): the reserve, the two J/N flags, the establishment
// number and VERGES.
int vosz_after_version(CheckState& st, const VoszContext& c) noexcept {
  const char* tail = c.rec.at(kVosz.versions_nr.end());
  if (!field_at(tail, kVoszTail.reserve).blank()) TVR_RECORD(st, VOSZv75);
  const char flag_1 = field_at(tail, kVoszTail.flag_1).ch();
  if (flag_1 != 'N' && flag_1 != 'J') TVR_RECORD(st, VOSZv80);
  const char flag_2 = field_at(tail, kVoszTail.flag_2).ch();
  if (flag_2 != 'N' && flag_2 != 'J') TVR_RECORD(st, VOSZv85);
  const FieldBytes number = field_at(tail, kVoszTail.betriebsnummer);
  const int value = digits_to_int(number, 8);
  if (value < 0 || check_betriebsnummer(value, kBbnrOrdinaryPrefix, 0) != BetriebsnummerResult::valid)
    TVR_RECORD(st, VOSZv90);
  if (!is_blank(number + 8, 7)) TVR_RECORD(st, VOSZv90);
  const int version = c.rec.field(kVosz.versions_nr).digits();
  if (!verges_accepted(field_at(tail, kVoszTail.verges), c.sender_kind, version)) TVR_RECORD(st, VOSZv95);
  return st.count;
}

constexpr VoszProfile kVoszProfile{
    .shape = {"VOSZ", kVoszLength, kVosz.versions_nr.end(), NegativeLength::writes_full_length},
    .markers = kMarkers,
    .marker_count = static_cast<int>(sizeof kMarkers / sizeof kMarkers[0]),
    // DATUM-ERSTELLUNG's codes are the creation hook's.
    .codes = {VOSZv01, VOSZv10, kNoCode, VOSZv40, VOSZv42, VOSZv50, VOSZv70, VOSZv72, VOSZv99},
    .dasbv_mode = nullptr,
    .check_sender = vosz_sender,
    .check_receiver = vosz_receiver,
    .version_not_numeric_records_both = false,
    .version_accepted = vosz_version_accepted,
    .version_errors_end = true,
    .check_creation = vosz_creation,
    .check_after_version = vosz_after_version,
    .check_tail = vosz_tail,
};

// ---- DSKO ---------------------------------------------------------------------------

bool dsko_sender_kind_allowed(int kind, int) noexcept { return employer_side(kind) || pension_side(kind); }

// EMPFAENGERNUMMER (bytes 24-31; 32-38 blank): a valid number (else nothing
// more of it is tested); a number that is not an A number goes from the
// employer side to the pension insurance, and in test mode from the pension
// side to a test establishment number.
int dsko_receiver(CheckState& st, DskoContext& c) noexcept {
  const NumberField number = read_number_field(c.rec.field(kDsko.empfaengernummer), c.date);
  if (check_number_field(number, kBbnrAnyPrefix) != NumberFieldCheck::valid) {
    TVR_RECORD(st, DSKOv20);
  } else if (!number.a_number &&
             ((employer_side(c.sender_kind) && number.value != kRvReceiver) ||
              (pension_side(c.sender_kind) && test_mode(c.flags) && !is_test_betriebsnummer(number.value)))) {
    TVR_RECORD(st, DSKOv20);
  }
  if (!number.tail_blank) TVR_RECORD(st, DSKOv20);
  return st.count;
}

// VERSIONS-NR: "02" up to 20160630, "03" from 20160101; either error ends
// the check (the profile's version_errors_end).
int dsko_version(CheckState& st, DskoContext& c) noexcept {
  c.version = c.rec.field(kDsko.versions_nr).digits();
  if (c.version < 0) return record_error(st, DSKO040);
  if (!((c.version == 2 && until(c.date, kJun2016End)) || (c.version == 3 && from(c.date, kJan2016))))
    return record_error(st, DSKO042);
  return st.count;
}

// Bytes 341-411 are fields in every version: the shape's minimum holds them.
bool dsko_no_old_minimum(int) noexcept { return false; }

// DATUM-ERSTELLUNG: 20 digits (else nothing more), a valid date, a valid
// time; not compared with the processing date.
int dsko_creation(CheckState& st, DskoContext& c) noexcept {
  const CreationStamp stamp = read_creation_stamp(c.rec.field(kDsko.datum_erstellung));
  if (!stamp.digits) return record_error(st, DSKO050);
  if (stamp.date < 0) TVR_RECORD(st, DSKO052);
  if (stamp.time < 0) TVR_RECORD(st, DSKO056);
  return st.count;
}

// FEHLER-KENNZ: a digit (else 0), "0" or "1" (a digit 2-9 keeps its value
// and announces DBFE blocks all the same); the employer side sends none
// other than 0. FEHLER-ANZAHL beside it.
int dsko_error_flags(CheckState& st, DskoContext& c) noexcept {
  TVR_STOP_AT_NINE(check_error_flag_keeping_digit(st, c.rec.field(kDsko.fehler_kennz).byte(), DSKO060, DSKO062,
                                                  &c.fehler_kennz));
  if (employer_side(c.sender_kind) && c.fehler_kennz != 0) TVR_RECORD(st, DSKOv40);
  return check_error_count(st, c.rec.field(kDsko.fehler_anzahl).byte(), c.fehler_kennz,
                           {DSKO070, DSKO072, DSKOv50}, &c.fehler_anzahl);
}

// BBNRER (bytes 63-77): a valid number (an A number from 20180101) with its 7
// blanks; one code for both.
int dsko_creator(CheckState& st, DskoContext& c) noexcept {
  return check_number_field_with_code(st, c.rec.field(kDsko.absner), c.date, kBbnrAnyPrefix, DSKOv80);
}

// Bytes 410-411 by version: 02 the confirmation wish "J" or "N" and the kind
// of error return "K" or "P"; 03 the same or blank, "J" alone confirming.
int dsko_confirmation(CheckState& st, DskoContext& c) noexcept {
  const char confirmation = c.rec.field(kDsko.ver_bestaetigung).ch();
  const char kind = c.rec.field(kDsko.kennz_fehlrueck).ch();
  const bool v03 = c.version == 3;
  if (!(confirmation == 'J' || (v03 ? confirmation == ' ' : confirmation == 'N'))) TVR_RECORD(st, DSKO620);
  if (!(kind == 'K' || kind == 'P' || (v03 && kind == ' '))) TVR_RECORD(st, DSKO630);
  return st.count;
}

constexpr DskoProfile kDskoProfile{
    .shape = {"DSKO", 415, 412, NegativeLength::writes_full_length},
    .old_minimum = 412,
    .codes = {DSKOv01, DSKO004, DSKOv05, DSKOv15, DSKO500, DSKO530, DSKO540, DSKO570, DSKO580, DSKO590, DSKO605,
              DSKO610, DSKO612, DSKO900, DSKO910},
    .verfahren = "EUBP ",
    .sender_kind_allowed = dsko_sender_kind_allowed,
    .dasbv_mode = nullptr,
    .check_receiver = dsko_receiver,
    .check_version = dsko_version,
    .check_creation = dsko_creation,
    .check_error_flags = dsko_error_flags,
    .check_creator = dsko_creator,
    .check_confirmation = dsko_confirmation,
    .needs_old_minimum = dsko_no_old_minimum,
    .version_errors_end = true,
};

// The trailer: no shortened form; a non-numeric creation date or file
// number is not compared with the VoszSummary (the kit's digits-then-compared
// rule), a non-numeric record count not with the caller's count; its tail is
// scanned as the header's.
constexpr NcszProfile kNcszProfile{
    .shape = {"NCSZ", 63, 63, NegativeLength::writes_full_length},
    .codes = {NCSZv01, NCSZv10, NCSZv20, NCSZv30, NCSZv40, NCSZv45, NCSZv50, NCSZv55, NCSZv60, NCSZv65, NCSZv70,
              NCSZv75, NCSZv99},
    .non_numeric_count = NonNumericCount::skips_comparison,
    .check_tail = ncsz_tail,
};
static_assert(kVoszProfile.shape.fits_view() && kDskoProfile.shape.fits_view() &&
              kNcszProfile.shape.fits_view());

}  // namespace

TVR_DEFINE_FRAME_CHECKS(eubp)

}  // namespace tvr::eubp

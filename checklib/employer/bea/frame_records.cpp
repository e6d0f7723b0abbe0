// The BEA header (VOSZ), communication record (DSKO), trailer (NCSZ) and DBFE
// check: the shared framing with BEA's codes, its four markers (AGDEU until
// 20151231), the DASBV as the employers' one receiver outside test mode, a
// header window of three months, a DSKO whose sender, receiver and ABSNER are
// only compared with a VoszSummary, and a trailer that compares its header
// fields only with a VoszSummary and tests them not at all without one.
#include "core/betriebsnummer.h"
#include "core/dates.h"
#include "core/numbers.h"
#include "core/text.h"
#include "employer/bea/bea.h"

namespace tvr::bea {

int check_bea_creation(CheckState& st, const FieldBytes& stamp, int date, int time, const char* summary,
                       const CreationCodes& codes, int* created) noexcept {
  const CreationStamp read = read_creation_stamp(stamp);
  *created = read.date;
  if (!read.digits) {
    TVR_RECORD(st, codes.not_numeric);
    return st.count;
  }
  if (read.date < 0) {
    TVR_RECORD(st, codes.invalid_date);
  } else if (read.date > date) {
    TVR_RECORD(st, codes.after_processing_date);
  }
  if (summary && read.date >= 0) {
    const int header_date = ymd_digits_date(summary + kSummary.datum_erstellung.offset);
    if (header_date >= 0 && header_date < read.date) TVR_RECORD(st, codes.later_than_summary);
  }
  if (read.time < 0) {
    TVR_RECORD(st, codes.invalid_time);
  } else if (read.date == date && read.time > time) {
    TVR_RECORD(st, codes.later_time);
  }
  return st.count;
}

namespace {

// The BEA markers in the order they are tested, the first match deciding.
constexpr VfmmEntry kMarkers[] = {
    {"AGBVD", kToDasbv},
    {"AGDEU", kToDasbv, 0, kDec2015End},
    {"AGBVB", kToDasbv},
    {"BVAGB", kFromDasbv},
};

bool test_mode(int flags) noexcept { return (flags & TVR_FLAG_TEST) != 0; }

// ABSENDERNUMMER (bytes 9-23). In test mode an employer sends from a test
// establishment number, the DASBV from a test acceptance office; outside it
// the DASBV sends from its own number only, everyone else from a valid
// establishment number (from 20180101 an A number with its check digit,
// VOSZX25). The 7 blanks behind the number.
int vosz_sender(CheckState& st, const VoszContext& c) noexcept {
  const NumberField number = read_number_field(c.rec.field(kVosz.absendernummer), c.date);
  int code = kNoCode;
  if (!number.readable()) {
    code = VOSZX20;
  } else if (test_mode(c.flags)) {
    if ((c.sender_kind == kToDasbv && !is_test_betriebsnummer(number.value)) ||
        (c.sender_kind == kFromDasbv && !is_test_acceptance_office(number.value)))
      code = VOSZX20;
  } else if (c.sender_kind == kFromDasbv) {
    if (number.value != kDasbvReceiver) code = VOSZX20;
  } else {
    switch (check_number_field(number, kBbnrAnyPrefix)) {
      case NumberFieldCheck::valid: break;
      case NumberFieldCheck::refused_a_number: code = VOSZX25; break;
      case NumberFieldCheck::unreadable:
      case NumberFieldCheck::refused_number: code = VOSZX20; break;
    }
  }
  TVR_STOP_AT_NINE(record_mapped(st, code));
  if (!number.tail_blank) TVR_RECORD(st, VOSZX20);
  return st.count;
}

// EMPFAENGERNUMMER (bytes 24-38): readable; an employer's file goes to the
// DASBV (in test mode to a test acceptance office), the DASBV's file in test
// mode to a test establishment number; no establishment-number test.
int vosz_receiver(CheckState& st, const VoszContext& c) noexcept {
  const NumberField number = read_number_field(c.rec.field(kVosz.empfaengernummer), c.date);
  bool valid = number.readable();
  if (valid && test_mode(c.flags)) {
    if (c.sender_kind == kToDasbv)
      valid = is_test_acceptance_office(number.value);
    else if (c.sender_kind == kFromDasbv)
      valid = is_test_betriebsnummer(number.value) != 0;
  } else if (valid && c.sender_kind == kToDasbv) {
    valid = number.value == kDasbvReceiver;
  }
  if (!valid) TVR_RECORD(st, VOSZX35);
  if (!number.tail_blank) TVR_RECORD(st, VOSZX35);
  return st.count;
}

constexpr VoszProfile kVoszProfile{
    .shape = {"VOSZ", 105, 105},
    .markers = kMarkers,
    .marker_count = static_cast<int>(sizeof kMarkers / sizeof kMarkers[0]),
    // A VERSIONS-NR other than "01" is one error, whatever it holds.
    .codes = {VOSZX01, VOSZX10, kNoCode, VOSZX40, VOSZX44, VOSZX50, VOSZX72, VOSZX72, VOSZX99},
    .dasbv_mode = nullptr,
    .check_sender = vosz_sender,
    .check_receiver = vosz_receiver,
    .version_not_numeric_records_both = false,
    .sender_kind_zero_on_entry = true,
    .earliest_creation = date_minus_3_months,
};

// ---- DSKO ---------------------------------------------------------------------------

// Any SenderKind may send the communication record.
bool dsko_any_sender_kind(int, int) noexcept { return true; }

// EMPFAENGERNUMMER (bytes 24-38): only compared with a VoszSummary.
int dsko_receiver(CheckState& st, DskoContext& c) noexcept {
  if (c.summary && !same_as_summary(c.rec.field(kDsko.empfaengernummer), c.summary, kSummary.empfaengernummer))
    TVR_RECORD(st, DSKOX20);
  return st.count;
}

// VERSIONS-NR: "02" up to 20160331, "04" from 20160101; any other value and a
// non-numeric field are one error.
int dsko_version(CheckState& st, DskoContext& c) noexcept {
  c.version = c.rec.field(kDsko.versions_nr).digits();
  if (!((c.version == 2 && until(c.date, kMar2016End)) || (c.version == 4 && from(c.date, kJan2016))))
    TVR_RECORD(st, DSKO042);
  return st.count;
}

// The versions below 04 (a non-numeric one among them) hold the confirmation
// fields at 410-411.
bool dsko_needs_old_minimum(int version) noexcept { return version < 4; }

constexpr CreationCodes kDskoCreation{DSKO050, DSKO052, DSKO054, DSKOX10, DSKO056, DSKO054};

int dsko_creation(CheckState& st, DskoContext& c) noexcept {
  int created = -1;
  return check_bea_creation(st, c.rec.field(kDsko.datum_erstellung), c.date, c.time, c.summary, kDskoCreation,
                            &created);
}

// FEHLER-KENNZ "0" or "1" (a refused digit keeps its value for the DBFE
// blocks, a byte that is no digit counts as 0) and FEHLER-ANZAHL a digit;
// an employer's file announces no errors.
int dsko_error_flags(CheckState& st, DskoContext& c) noexcept {
  const unsigned char kennz = c.rec.field(kDsko.fehler_kennz).byte();
  const unsigned char anzahl = c.rec.field(kDsko.fehler_anzahl).byte();
  TVR_STOP_AT_NINE(check_error_flag_keeping_digit(st, kennz, DSKO062, DSKO062, &c.fehler_kennz));
  if (c.sender_kind == kToDasbv && c.fehler_kennz > 0) TVR_RECORD(st, DSKOX07);
  c.fehler_anzahl = is_digit(anzahl) ? anzahl - '0' : 0;
  if (!is_digit(anzahl)) TVR_RECORD(st, DSKO070);
  if (c.sender_kind == kToDasbv && c.fehler_anzahl > 0) TVR_RECORD(st, DSKOX08);
  return st.count;
}

// ABSNER (bytes 63-77): only compared with a VoszSummary.
int dsko_creator(CheckState& st, DskoContext& c) noexcept {
  if (c.summary && !same_as_summary(c.rec.field(kDsko.absner), c.summary, kSummary.absendernummer))
    TVR_RECORD(st, DSKOX80);
  return st.count;
}

// KENNZ-FEHLRUECK: "J", "K", "N" or "P"; from 20110601 only "K" or "P"; from
// 20110101 to 20110531 "J" and "N" only for a DATUM-ERSTELLUNG before
// 20110601 (or one that is no valid date).
bool error_return_accepted(char kind, int date, int created) noexcept {
  if (kind == 'K' || kind == 'P') return true;
  if (kind != 'J' && kind != 'N') return false;
  if (from(date, kJun2011)) return false;
  return before(date, kJan2011) || before(created, kJun2011);
}

// Bytes 410-411: from version 04 blank; below it (or not numeric)
// VER-BESTAETIGUNG "J" or "N" and KENNZ-FEHLRUECK by processing date.
int dsko_confirmation(CheckState& st, DskoContext& c) noexcept {
  if (c.version > 3) {
    if (!c.rec.field(kDsko.ver_bestaetigung).blank() || !c.rec.field(kDsko.kennz_fehlrueck).blank())
      TVR_RECORD(st, DSKO900);
    return st.count;
  }
  const char confirmation = c.rec.field(kDsko.ver_bestaetigung).ch();
  if (confirmation != 'J' && confirmation != 'N') TVR_RECORD(st, DSKO620);
  const int created = read_creation_stamp(c.rec.field(kDsko.datum_erstellung)).date;
  if (!error_return_accepted(c.rec.field(kDsko.kennz_fehlrueck).ch(), c.date, created)) TVR_RECORD(st, DSKO630);
  return st.count;
}

constexpr DskoProfile kDskoProfile{
    {"DSKO", 415, 341, NegativeLength::writes_full_length},
    412,
    {DSKOX01, kNoCode, DSKO005, DSKOX15, DSKO500, DSKO530, DSKO540, DSKO570, DSKO580, DSKO590, DSKO605,
     DSKO610, DSKO612, DSKO900, DSKO910},
    "BVBEI",
    dsko_any_sender_kind,
    nullptr,
    dsko_receiver,
    dsko_version,
    dsko_creation,
    dsko_error_flags,
    dsko_creator,
    dsko_confirmation,
    dsko_needs_old_minimum,
};

// The trailer: with a VoszSummary the five header fields are only compared
// with it, without one not tested at all (no digit codes); a non-numeric
// record count records its code and, against a count other than 0, the
// count error too; a VERSIONS-NR other than "01" is one error.
constexpr NcszProfile kNcszProfile{
    .shape = {"NCSZ", 63, 63},
    .codes = {NCSZX01, NCSZX10, NCSZX20, NCSZX30, NCSZX40, kNoCode, NCSZX50, kNoCode, NCSZX60, NCSZX65, NCSZX70,
              NCSZX70, NCSZX99},
    .summary_fields = SummaryFields::compared_only_with_summary,
};
static_assert(kVoszProfile.shape.fits_view() && kDskoProfile.shape.fits_view() &&
              kNcszProfile.shape.fits_view());

}  // namespace

TVR_DEFINE_FRAME_CHECKS(bea)

}  // namespace tvr::bea

// The AAG header (VOSZ), communication record (DSKO), trailer (NCSZ) and DBFE
// check: the shared framing with AAG's codes, marker list and its own sender
// and receiver rules. An employer (AGAAG) sends to its data-acceptance
// office, a health insurer (KVAAG) answers the employer side; the acceptance
// offices and the health insurers exchange the claims (WLTKV, KVTWL). A
// negative given length writes nothing back. The DBFE blocks inside a
// returned communication record are 354 bytes wide.
#include "core/betriebsnummer.h"
#include "core/dates.h"
#include "core/text.h"
#include "employer/aag/aag.h"

namespace tvr::aag {
namespace {

// The AAG markers in the order they are tested; the first match decides.
constexpr VfmmEntry kMarkers[] = {
    {"AGAAG", kAgaag},
    {"KVAAG", kKvaag},
    {"WLTKV", kWltkv},
    {"KVTWL", kKvtwl},
};

bool test_mode(int flags) noexcept { return (flags & TVR_FLAG_TEST) != 0; }

// ABSENDERNUMMER (bytes 9-23): a valid number (an A number from 20180101 by
// its check digit); the acceptance office's file (WLTKV) and the health
// insurer's answer (KVAAG) come from a data-acceptance office. The 7 blanks
// behind the number are a test of their own.
int vosz_sender(CheckState& st, const VoszContext& c) noexcept {
  const NumberField number = read_number_field(c.rec.field(kVosz.absendernummer), c.date);
  if (check_number_field(number, kBbnrAnyPrefix) != NumberFieldCheck::valid) {
    TVR_RECORD(st, VOSZv20);
  } else if (!number.a_number && one_of(c.sender_kind, kWltkv, kKvaag) &&
             !is_datenannahmestelle(number.value, c.date, c.flags)) {
    TVR_RECORD(st, VOSZv20);
  }
  if (!number.tail_blank) TVR_RECORD(st, VOSZv20);
  return st.count;
}

// EMPFAENGERNUMMER (bytes 24-38), by SenderKind: an employer sends to a
// data-acceptance office; a health insurer's answer goes to a valid number
// (in test mode a test establishment number); the other senders' receivers
// are only read.
int vosz_receiver(CheckState& st, const VoszContext& c) noexcept {
  const NumberField number = read_number_field(c.rec.field(kVosz.empfaengernummer), c.date);
  if (!number.readable()) {
    TVR_RECORD(st, VOSZv30);
  } else if (c.sender_kind == kAgaag) {
    if (!is_datenannahmestelle(number.value, c.date, c.flags)) TVR_RECORD(st, VOSZv35);
  } else if (c.sender_kind == kKvaag) {
    const bool valid = test_mode(c.flags)
                           ? is_test_betriebsnummer(number.value) != 0
                           : check_number_field(number, kBbnrAnyPrefix) == NumberFieldCheck::valid;
    if (!valid) TVR_RECORD(st, VOSZv37);
  }
  if (!number.tail_blank) TVR_RECORD(st, VOSZv30);
  return st.count;
}

constexpr VoszProfile kVoszProfile{
    {"VOSZ", 105, 105},
    kMarkers,
    static_cast<int>(sizeof kMarkers / sizeof kMarkers[0]),
    {VOSZv01, VOSZv10, kNoCode, VOSZv40, VOSZv44, VOSZv50, VOSZv70, VOSZv72, VOSZv99},
    nullptr,
    vosz_sender,
    vosz_receiver,
    true,  // a non-numeric VERSIONS-NR is also not "01"
};

// ---- DSKO ---------------------------------------------------------------------------

bool dsko_sender_kind_allowed(int kind, int) noexcept { return is_aag_sender_kind(kind); }

// EMPFAENGERNUMMER (bytes 24-38): a valid number (an A number from 20180101);
// in test mode an employer's record goes to a test acceptance office and a
// health insurer's to a test establishment number, tested also when the
// number failed its own test.
int dsko_receiver(CheckState& st, DskoContext& c) noexcept {
  const NumberField number = read_number_field(c.rec.field(kDsko.empfaengernummer), c.date);
  if (!number.readable()) {
    TVR_RECORD(st, DSKOv20);
  } else {
    if (check_number_field(number, kBbnrAnyPrefix) != NumberFieldCheck::valid) TVR_RECORD(st, DSKOv20);
    if (test_mode(c.flags)) {
      const bool valid = c.sender_kind == kAgaag   ? is_test_acceptance_office(number.value)
                         : c.sender_kind == kKvaag ? is_test_betriebsnummer(number.value) != 0
                                                   : true;
      if (!valid) TVR_RECORD(st, DSKOv20);
    }
  }
  if (!number.tail_blank) TVR_RECORD(st, DSKOv20);
  return st.count;
}

// VERSIONS-NR: "02" up to 20160331, "04" from 20160101. An early "04" has a
// wording of its own; every other refused version the second.
int dsko_version(CheckState& st, DskoContext& c) noexcept {
  c.version = c.rec.field(kDsko.versions_nr).digits();
  if (c.version < 0) {
    TVR_RECORD(st, DSKO040);
  } else if (c.version == 4 && before(c.date, kJan2016)) {
    TVR_RECORD(st, DSKO042);
  } else if (!((c.version == 2 && until(c.date, kMar2016End)) || c.version == 4)) {
    TVR_RECORD(st, DSKO042_);
  }
  return st.count;
}

// The versions below 04 (a non-numeric one among them) hold the confirmation
// fields at 410-411.
bool dsko_needs_old_minimum(int version) noexcept { return version < 4; }

// DATUM-ERSTELLUNG: the stamp rules of the data records, then a valid time
// later than the processing time on the processing day.
int dsko_creation(CheckState& st, DskoContext& c) noexcept {
  return check_creation_stamp(st, c.rec.field(kDsko.datum_erstellung), c.date, c.time,
                              {DSKO050, DSKO052, DSKO054, DSKO056}, DSKO054);
}

// FEHLER-KENNZ and FEHLER-ANZAHL. A refused digit of FEHLER-KENNZ keeps its
// value, so the record must carry DBFE blocks; an employer sends no error
// flag.
int dsko_error_flags(CheckState& st, DskoContext& c) noexcept {
  TVR_STOP_AT_NINE(
      check_error_flag_keeping_digit(st, c.rec.field(kDsko.fehler_kennz).byte(), DSKO060, DSKO062, &c.fehler_kennz));
  if (c.sender_kind == kAgaag && c.fehler_kennz != 0) TVR_RECORD(st, DSKOe40);
  return check_error_count(st, c.rec.field(kDsko.fehler_anzahl).byte(), c.fehler_kennz,
                           {DSKO070, DSKO072, DSKOv50}, &c.fehler_anzahl);
}

// ABSNER (bytes 63-77): a valid number (an A number from 20180101); the 7
// blanks behind it are a rule of their own.
int dsko_creator(CheckState& st, DskoContext& c) noexcept {
  const NumberField number = read_number_field(c.rec.field(kDsko.absner), c.date);
  if (check_number_field(number, kBbnrAnyPrefix) != NumberFieldCheck::valid) TVR_RECORD(st, DSKOv80);
  if (!number.tail_blank) TVR_RECORD(st, DSKOv80);
  return st.count;
}

// Bytes 410-411: from version 04 blank; below it the confirmation wish and
// the kind of error return ("K" and "P" at every date, "J" and "N" before
// 20130101 only, with their own wording from then).
int dsko_confirmation(CheckState& st, DskoContext& c) noexcept {
  if (c.version >= 4) {
    if (!c.rec.field(kDsko.ver_bestaetigung).blank() || !c.rec.field(kDsko.kennz_fehlrueck).blank())
      TVR_RECORD(st, DSKO900_);
    return st.count;
  }
  const char confirmation = c.rec.field(kDsko.ver_bestaetigung).ch();
  if (confirmation != 'J' && confirmation != 'N') TVR_RECORD(st, DSKO620);
  const char kind = c.rec.field(kDsko.kennz_fehlrueck).ch();
  if (kind == 'J' || kind == 'N') {
    if (from(c.date, kJan2013)) TVR_RECORD(st, DSKO630_);
  } else if (kind != 'K' && kind != 'P') {
    TVR_RECORD(st, DSKO630);
  }
  return st.count;
}

constexpr DskoProfile kDskoProfile{
    {"DSKO", 415, 341},
    412,
    {DSKOv01, DSKO004, DSKOv05, DSKOv15, DSKO500, DSKO530, DSKO540, DSKO570, DSKO580, DSKO590, DSKO605,
     DSKO610, DSKO612, DSKO900, DSKO910},
    "AAGER",
    dsko_sender_kind_allowed,
    nullptr,
    dsko_receiver,
    dsko_version,
    dsko_creation,
    dsko_error_flags,
    dsko_creator,
    dsko_confirmation,
    dsko_needs_old_minimum,
};

// A non-numeric ANZAHL-SAETZE records its code and is not compared; a
// non-numeric VERSIONS-NR only its own code.
constexpr NcszProfile kNcszProfile{
    {"NCSZ", 63, 63},
    {NCSZv01, NCSZv10, NCSZv20, NCSZv30, NCSZv40, NCSZv45, NCSZv50, NCSZv55, NCSZv60, NCSZv65, NCSZv70,
     NCSZv75, NCSZv99},
    NonNumericCount::skips_comparison,
};
static_assert(kVoszProfile.shape.fits_view() && kDskoProfile.shape.fits_view() &&
              kNcszProfile.shape.fits_view());

}  // namespace

TVR_DEFINE_FRAME_CHECKS(aag)

}  // namespace tvr::aag

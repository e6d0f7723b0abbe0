// The ZAV header (VOSZ), communication record (DSKO), trailer (NCSZ) and DBFE
// check: the shared framing with ZAV's codes, marker list and its own sender
// and receiver rules, which depend on the SenderKind: a paying agent (AGDAZ)
// reports through an employer's data-acceptance office, a health insurer
// (KVDAZ) answers it, and the acceptance office and the health insurers
// exchange the reports (WLTKV, KVTWL). The header and the communication
// record write their full length back even for a negative given length; the
// trailer is the kit's as it stands.
#include "core/betriebsnummer.h"
#include "core/dates.h"
#include "core/text.h"
#include "insured/zav/zav.h"

namespace tvr::zav {
namespace {

// The ZAV markers in the order they are tested. ZAV has no DASBV mode.
constexpr VfmmEntry kMarkers[] = {
    {"AGDAZ", kAgdaz},
    {"KVDAZ", kKvdaz},
    {"WLTKV", kWltkv},
    {"KVTWL", kKvtwl},
};

bool test_mode(int flags) noexcept { return (flags & TVR_FLAG_TEST) != 0; }

// A number that must be a valid establishment number (an A number from
// 20180101, then its check digit), and in test mode a test establishment
// number as well.
bool valid_or_test_number(const NumberField& number, int date, int flags) noexcept {
  if (check_number_field(number, kBbnrAnyPrefix, date) != NumberFieldCheck::valid) return false;
  return !test_mode(flags) || is_test_betriebsnummer(number.value) != 0;
}

// ABSENDERNUMMER (bytes 9-23), by SenderKind: the acceptance office sends
// WLTKV and KVDAZ; a health insurer sends KVTWL from a valid number (in test
// mode a test acceptance office); a paying agent sends from a valid number.
// An unlisted marker leaves the number untested. The 7 blanks behind the
// number are a test of their own.
int vosz_sender(CheckState& st, const VoszContext& c) noexcept {
  const NumberField number = read_number_field(c.rec.field(kVosz.absendernummer), c.date);
  if (!number.readable()) {
    TVR_RECORD(st, VOSZv20);
  } else {
    bool valid = true;
    switch (c.sender_kind) {
      case kWltkv:
      case kKvdaz:
        valid = is_datenannahmestelle(number.value, c.date, c.flags) != 0;
        break;
      case kKvtwl:
        valid = check_betriebsnummer(number.value, kBbnrAnyPrefix, 0) == BetriebsnummerResult::valid &&
                (!test_mode(c.flags) || is_test_acceptance_office(number.value));
        break;
      case kAgdaz:
        valid = valid_or_test_number(number, c.date, c.flags);
        break;
      default:
        break;
    }
    if (!valid) TVR_RECORD(st, VOSZv20);
  }
  if (!number.tail_blank) TVR_RECORD(st, VOSZv20);
  return st.count;
}

// EMPFAENGERNUMMER (bytes 24-38), by SenderKind: WLTKV goes to a valid
// number (in test mode a test number); KVTWL goes to the acceptance office,
// tested without test mode; AGDAZ goes to the acceptance office; KVDAZ to a
// valid number (an A number from 20180101; in test mode a test number).
int vosz_receiver(CheckState& st, const VoszContext& c) noexcept {
  const NumberField number = read_number_field(c.rec.field(kVosz.empfaengernummer), c.date);
  if (!number.readable()) {
    TVR_RECORD(st, VOSZv35);
  } else {
    bool valid = true;
    switch (c.sender_kind) {
      case kWltkv:
        valid = check_betriebsnummer(number.value, kBbnrAnyPrefix, 0) == BetriebsnummerResult::valid &&
                (!test_mode(c.flags) || is_test_betriebsnummer(number.value) != 0);
        break;
      case kKvtwl:
        valid = is_datenannahmestelle(number.value, c.date, 0) != 0;
        break;
      case kAgdaz:
        valid = is_datenannahmestelle(number.value, c.date, c.flags) != 0;
        break;
      case kKvdaz:
        valid = valid_or_test_number(number, c.date, c.flags);
        break;
      default:
        break;
    }
    if (!valid) TVR_RECORD(st, VOSZv35);
  }
  if (!number.tail_blank) TVR_RECORD(st, VOSZv30);
  return st.count;
}

constexpr VoszProfile kVoszProfile{
    {"VOSZ", 105, 105, NegativeLength::writes_full_length},
    kMarkers,
    static_cast<int>(sizeof kMarkers / sizeof kMarkers[0]),
    {VOSZv01, VOSZv10, kNoCode, VOSZv40, VOSZv44, VOSZv50, VOSZv70, VOSZv72, VOSZv99},
    nullptr,
    vosz_sender,
    vosz_receiver,
    false,
    true,  // a header refused for its length hands back SenderKind 0
};

// ---- DSKO ---------------------------------------------------------------------------

// Only a paying agent's file carries a communication record; any other
// SenderKind is refused and the record still checked.
bool dsko_sender_kind_allowed(int kind, int) noexcept { return kind == kAgdaz; }

// EMPFAENGERNUMMER (bytes 24-38): a data-acceptance office; in test mode a
// paying agent's record goes to a test acceptance office, any other to a test
// establishment number. One code for the number, one for its 7 blanks.
int dsko_receiver(CheckState& st, DskoContext& c) noexcept {
  const NumberField number = read_number_field(c.rec.field(kDsko.empfaengernummer), c.date);
  bool valid = false;
  if (number.readable())
    valid = test_mode(c.flags) ? test_mode_receiver_ok(c.sender_kind == kAgdaz, number.value)
                               : is_datenannahmestelle(number.value, c.date, c.flags) != 0;
  if (!valid) TVR_RECORD(st, DSKOv20);
  if (!number.tail_blank) TVR_RECORD(st, DSKOv20);
  return st.count;
}

// VERSIONS-NR: "02" up to 20160331, "04" from 20160101.
int dsko_version(CheckState& st, DskoContext& c) noexcept {
  c.version = c.rec.field(kDsko.versions_nr).digits();
  if (c.version < 0) {
    TVR_RECORD(st, DSKO040);
  } else if (!((c.version == 2 && until(c.date, kMar2016End)) || (c.version == 4 && from(c.date, kJan2016)))) {
    TVR_RECORD(st, DSKO042);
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

// FEHLER-KENNZ and FEHLER-ANZAHL. A FEHLER-KENNZ that is no digit counts as 0;
// a digit above 1 is refused and keeps its value, so that the record must
// carry DBFE blocks. A FEHLER-ANZAHL that is no digit counts as 0 and is not
// tested further.
int dsko_error_flags(CheckState& st, DskoContext& c) noexcept {
  const unsigned char kennz = c.rec.field(kDsko.fehler_kennz).byte();
  c.fehler_kennz = 0;
  if (!is_digit(kennz)) {
    TVR_RECORD(st, DSKO060);
  } else {
    c.fehler_kennz = kennz - '0';
    if (c.fehler_kennz > 1) TVR_RECORD(st, DSKO062);
  }
  if (c.sender_kind == kAgdaz && c.fehler_kennz != 0) TVR_RECORD(st, DSKOe40);
  return check_error_count(st, c.rec.field(kDsko.fehler_anzahl).byte(), c.fehler_kennz,
                           {DSKO070, DSKO072, DSKOv50}, &c.fehler_anzahl);
}

// ABSNER (bytes 63-77): a valid number (an A number from 20180101) with its 7
// blanks; one code for both.
int dsko_creator(CheckState& st, DskoContext& c) noexcept {
  const NumberField number = read_number_field(c.rec.field(kDsko.absner), c.date);
  if (check_number_field(number, kBbnrAnyPrefix, c.date) != NumberFieldCheck::valid || !number.tail_blank)
    TVR_RECORD(st, DSKOv80);
  return st.count;
}

// Bytes 410-411: below version 04 the confirmation wish and the kind of error
// return ("N" refused at every date; the communication server "K" from
// 20100701); from version 04 blank.
int dsko_confirmation(CheckState& st, DskoContext& c) noexcept {
  if (c.version >= 4) {
    if (!c.rec.field(kDsko.ver_bestaetigung).blank() || !c.rec.field(kDsko.kennz_fehlrueck).blank())
      TVR_RECORD(st, DSKO900);
    return st.count;
  }
  const char confirmation = c.rec.field(kDsko.ver_bestaetigung).ch();
  if (confirmation != 'J' && confirmation != 'N') TVR_RECORD(st, DSKO620);
  const char kind = c.rec.field(kDsko.kennz_fehlrueck).ch();
  if (kind != 'J' && kind != 'K' && kind != 'P') {
    TVR_RECORD(st, DSKO635);
  } else if (kind == 'K' && before(c.date, kJul2010)) {
    TVR_RECORD(st, DSKO640);
  }
  return st.count;
}

constexpr DskoProfile kDskoProfile{
    {"DSKO", 415, 341, NegativeLength::writes_full_length},
    412,
    {DSKOv01, DSKO004, DSKOv05, DSKOv15, DSKO500, DSKO530, DSKO540, DSKO570, DSKO580, DSKO590, DSKO605,
     DSKO610, DSKO612, DSKO900, DSKO910},
    "ZAHLS",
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

// The trailer as the kit has it; a negative length writes nothing back.
constexpr NcszProfile kNcszProfile{
    {"NCSZ", 63, 63},
    {NCSZv01, NCSZv10, NCSZv20, NCSZv30, NCSZv40, NCSZv45, NCSZv50, NCSZv55, NCSZv60, NCSZv65, NCSZv70,
     NCSZv75, NCSZv99},
};
static_assert(kVoszProfile.shape.fits_view() && kDskoProfile.shape.fits_view() &&
              kNcszProfile.shape.fits_view());

}  // namespace

TVR_DEFINE_FRAME_CHECKS(zav)

}  // namespace tvr::zav

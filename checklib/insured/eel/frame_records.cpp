// The EEL header (VOSZ), communication record (DSKO), trailer (NCSZ) and DBFE
// check: the shared framing with EEL's codes, marker list and its own sender
// and receiver rules (the acceptance offices of the insurance bodies' files,
// the A numbers of 20180101 and their codes of 20180701). Each EEL frame
// record writes its full length back even for a negative given length.
#include "core/betriebsnummer.h"
#include "core/dates.h"
#include "core/text.h"
#include "insured/eel/eel.h"

namespace tvr::eel {
namespace {

// The EEL markers; the first match decides. EEL has no DASBV mode.
constexpr VfmmEntry kMarkers[] = {
    {"AGEEL", kAgeel}, {"SVEEL", kSveel}, {"WLTKV", kWltkv}, {"KVTWL", kKvtwl}, {"WLTRV", kWltrv},
    {"WLTUV", kWltuv}, {"RVTBA", kWltuv}, {"UVTWL", kUvtwl}, {"RVTWL", kRvtwl},
};

bool test_mode(int flags) noexcept { return (flags & TVR_FLAG_TEST) != 0; }

// ABSENDERNUMMER (bytes 9-23): a readable, valid number; an insurance body's
// file comes from an acceptance office; in test mode the test numbers. The
// steps after the number's own verdict run whatever it was; the 7 blanks
// behind the number are a test of their own.
int vosz_sender(CheckState& st, const VoszContext& c) noexcept {
  const NumberField number = read_number_field(c.rec.field(kVosz.absendernummer), c.date);
  const bool employer = c.sender_kind == kAgeel;
  switch (check_number_field(number, kBbnrAnyPrefix)) {
    case NumberFieldCheck::valid:
      break;
    case NumberFieldCheck::unreadable:
      TVR_RECORD(st, VOSZv20);
      break;
    // An employer's A number is refused with its own code from 20180701.
    case NumberFieldCheck::refused_a_number:
      TVR_RECORD(st, employer && from(c.date, kJul2018) ? VOSZv25 : VOSZv20);
      break;
    case NumberFieldCheck::refused_number:
      TVR_RECORD(st, VOSZv20);
      break;
  }
  if (number.readable()) {
    if (c.sender_kind == kSveel) {
      if (!is_datenannahmestelle(number.value, c.date, c.flags)) TVR_RECORD(st, VOSZv20);
    } else if (test_mode(c.flags)) {
      if (!test_mode_sender_ok(employer, number.value)) TVR_RECORD(st, VOSZv20);
    }
  }
  if (!number.tail_blank) TVR_RECORD(st, VOSZv20);
  return st.count;
}

// EMPFAENGERNUMMER (bytes 24-38): in test mode the test numbers only; an
// employer's file goes to an acceptance office; any other file to a valid
// number, a refused A number with its own code from 20180701.
int vosz_receiver(CheckState& st, const VoszContext& c) noexcept {
  const NumberField number = read_number_field(c.rec.field(kVosz.empfaengernummer), c.date);
  const bool employer = c.sender_kind == kAgeel;
  if (!number.readable()) {
    TVR_RECORD(st, VOSZv30);
  } else if (test_mode(c.flags)) {
    if (!test_mode_receiver_ok(employer, number.value)) TVR_RECORD(st, VOSZv30);
  } else if (employer) {
    if (!is_datenannahmestelle(number.value, c.date, c.flags)) TVR_RECORD(st, VOSZv35);
  } else {
    switch (check_number_field(number, kBbnrAnyPrefix)) {
      case NumberFieldCheck::valid:
      case NumberFieldCheck::unreadable:
        break;
      case NumberFieldCheck::refused_a_number:
        TVR_RECORD(st, before(c.date, kJul2018) ? VOSZv30 : VOSZv37);
        break;
      case NumberFieldCheck::refused_number:
        TVR_RECORD(st, VOSZv30);
        break;
    }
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
    true,  // a VERSIONS-NR "0A" records VOSZv70 and VOSZv72
};

// ---- DSKO ---------------------------------------------------------------------------

bool dsko_sender_kind_allowed(int kind, int) noexcept { return is_eel_sender_kind(kind); }

// EMPFAENGERNUMMER (bytes 24-38): a readable, valid number, in test mode a
// test number; the 7 blanks behind it are a test of their own.
int dsko_receiver(CheckState& st, DskoContext& c) noexcept {
  const NumberField number = read_number_field(c.rec.field(kDsko.empfaengernummer), c.date);
  if (check_number_field(number, kBbnrAnyPrefix) != NumberFieldCheck::valid) TVR_RECORD(st, DSKOv20);
  if (number.readable() && test_mode(c.flags) &&
      !test_mode_receiver_ok(c.sender_kind == kAgeel, number.value))
    TVR_RECORD(st, DSKOv20);
  if (!number.tail_blank) TVR_RECORD(st, DSKOv20);
  return st.count;
}

// VERSIONS-NR: "02" up to 20160331, "04" from 20160101.
int dsko_version(CheckState& st, DskoContext& c) noexcept {
  const FieldBytes version = c.rec.field(kDsko.versions_nr);
  c.version = version.digits();
  if (c.version < 0) {
    TVR_RECORD(st, before(c.date, kJan2018) ? DSKO040 : DSKO042);
    return st.count;
  }
  const bool accepted =
      (c.version == 2 && until(c.date, kMar2016End)) || (c.version == 4 && from(c.date, kJan2016));
  if (!accepted) TVR_RECORD(st, DSKO042);
  return st.count;
}

// The versions before 04 hold the confirmation fields at 410-411.
bool dsko_needs_old_minimum(int version) noexcept { return version < 4; }

int dsko_creation(CheckState& st, DskoContext& c) noexcept {
  const CreationStampCodes codes{before(c.date, kJan2018) ? DSKO050 : DSKO052, DSKO052, DSKO054, DSKO056};
  return check_creation(st, c.rec.field(kDsko.datum_erstellung), c.date, c.time, codes, DSKO054);
}

// FEHLER-KENNZ and FEHLER-ANZAHL. Only a FEHLER-KENNZ that is no digit counts
// as 0: a digit above 1 is refused and keeps its value, so the record must
// carry DBFE blocks. A FEHLER-ANZAHL that is no digit counts as 0 and is not
// tested further.
int dsko_error_flags(CheckState& st, DskoContext& c) noexcept {
  const bool before_2018 = before(c.date, kJan2018);
  const unsigned char kennz = c.rec.field(kDsko.fehler_kennz).byte();
  c.fehler_kennz = 0;
  if (!is_digit(kennz)) {
    TVR_RECORD(st, before_2018 ? DSKO060 : DSKO062);
  } else {
    c.fehler_kennz = kennz - '0';
    if (c.fehler_kennz > 1) TVR_RECORD(st, DSKO062);
  }
  if (c.sender_kind == kAgeel && c.fehler_kennz != 0) TVR_RECORD(st, DSKOe40);

  const unsigned char anzahl = c.rec.field(kDsko.fehler_anzahl).byte();
  c.fehler_anzahl = 0;
  if (!is_digit(anzahl)) {
    TVR_RECORD(st, before_2018 ? DSKO070 : (c.fehler_kennz == 0 ? DSKO072 : DSKO074));
    return st.count;
  }
  c.fehler_anzahl = anzahl - '0';
  if (c.fehler_kennz == 0 && c.fehler_anzahl != 0) TVR_RECORD(st, DSKO072);
  if (c.fehler_kennz != 0 && c.fehler_anzahl == 0) TVR_RECORD(st, before_2018 ? DSKOv50 : DSKO074);
  return st.count;
}

// BBNR-ERSTELLER (bytes 63-77): a valid number; the 7 blanks behind it are a
// test of their own.
int dsko_creator(CheckState& st, DskoContext& c) noexcept {
  const NumberField number = read_number_field(c.rec.field(kDsko.absner), c.date);
  if (check_number_field(number, kBbnrAnyPrefix) != NumberFieldCheck::valid) TVR_RECORD(st, DSKOv80);
  if (!number.tail_blank) TVR_RECORD(st, DSKOv80);
  return st.count;
}

// Bytes 410-411: before 20160101 the confirmation wish and the kind of error
// return (before 20110701 J, N or P, from then K or P); from 20160101 a
// reserve, tested only on a record longer than its 415 bytes.
int dsko_confirmation(CheckState& st, DskoContext& c) noexcept {
  if (from(c.date, kJan2016)) {
    if (c.given_length > kDsko.reserve.end() &&
        (!c.rec.field(kDsko.ver_bestaetigung).blank() || !c.rec.field(kDsko.kennz_fehlrueck).blank()))
      TVR_RECORD(st, DSKO900);
    return st.count;
  }
  const unsigned char confirmation = c.rec.field(kDsko.ver_bestaetigung).byte();
  if (confirmation != 'J' && confirmation != 'N') TVR_RECORD(st, DSKO620);
  const unsigned char kind = c.rec.field(kDsko.kennz_fehlrueck).byte();
  const bool accepted =
      before(c.date, kJul2011) ? (kind == 'J' || kind == 'N' || kind == 'P') : (kind == 'K' || kind == 'P');
  if (!accepted) TVR_RECORD(st, DSKO630);
  return st.count;
}

constexpr DskoProfile kDskoProfile{
    {"DSKO", 415, 341, NegativeLength::writes_full_length},
    412,
    {DSKOv01, DSKO004, DSKOv05, DSKOv15, DSKO500, DSKO530, DSKO540, DSKO570, DSKO580, DSKO590, DSKO605,
     DSKO610, DSKO612, DSKO900, DSKO910},
    "LEIST",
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

constexpr NcszProfile kNcszProfile{
    {"NCSZ", 63, 63, NegativeLength::writes_full_length},
    {NCSZv01, NCSZv10, NCSZv20, NCSZv30, NCSZv40, NCSZv45, NCSZv50, NCSZv55, NCSZv60, NCSZv65, NCSZv70,
     NCSZv75, NCSZv99},
};
static_assert(kVoszProfile.shape.fits_view() && kDskoProfile.shape.fits_view() &&
              kNcszProfile.shape.fits_view());

}  // namespace

TVR_DEFINE_FRAME_CHECKS(eel)

}  // namespace tvr::eel

// The ALG header (VOSZ), communication record (DSKO), trailer (NCSZ) and DBFE
// check: the shared framing with ALG's codes, its two markers, the agency as
// the one receiver outside test mode, one code for every fault of the
// header's creation date, a DSKO without SenderKind test, and a trailer that
// compares its creation date and file number only with a VoszSummary and
// does not compare a non-numeric record count.
#include "core/betriebsnummer.h"
#include "core/dates.h"
#include "core/numbers.h"
#include "core/text.h"
#include "employer/alg/alg.h"

namespace tvr::alg {
namespace {

// The ALG markers in the order they are tested; BATAG counts from 20160101.
constexpr VfmmEntry kMarkers[] = {
    {"AGTBA", kAgtba},
    {"BATAG", kBatag, kJan2016},
};

bool test_mode(int flags) noexcept { return (flags & TVR_FLAG_TEST) != 0; }

// The two SenderKinds that test mode knows: the employer reports to the
// agency (test establishment number to a test acceptance office), the
// agency answers (the other way round).
bool has_test_rule(int kind) noexcept { return kind == kAgtba || kind == kBatag; }

// ABSENDERNUMMER (bytes 9-23): readable, an A number with its check digit
// from 20180101 or a valid establishment number, in test mode the sender's
// test number; the 7 blanks behind it. One code for all.
int vosz_sender(CheckState& st, const VoszContext& c) noexcept {
  const NumberField number = read_number_field(c.rec.field(kVosz.absendernummer), c.date);
  if (!number.readable() || check_number_field(number, kBbnrAnyPrefix) != NumberFieldCheck::valid ||
      (test_mode(c.flags) && has_test_rule(c.sender_kind) &&
       !test_mode_sender_ok(c.sender_kind == kAgtba, number.value)))
    TVR_RECORD(st, VOSZv25);
  if (!number.tail_blank) TVR_RECORD(st, VOSZv25);
  return st.count;
}

// EMPFAENGERNUMMER (bytes 24-38): the agency outside test mode; in test mode
// the receiver's test number for AGTBA and BATAG and no rule for any other
// SenderKind. An unreadable number is refused in either mode.
int vosz_receiver(CheckState& st, const VoszContext& c) noexcept {
  const NumberField number = read_number_field(c.rec.field(kVosz.empfaengernummer), c.date);
  bool valid = number.readable();
  if (valid) {
    if (!test_mode(c.flags))
      valid = number.value == kAgency;
    else if (has_test_rule(c.sender_kind))
      valid = test_mode_receiver_ok(c.sender_kind == kAgtba, number.value);
  }
  if (!valid) TVR_RECORD(st, VOSZv30);
  if (!number.tail_blank) TVR_RECORD(st, VOSZv30);
  return st.count;
}

constexpr VoszProfile kVoszProfile{
    {"VOSZ", 105, 105},
    kMarkers,
    static_cast<int>(sizeof kMarkers / sizeof kMarkers[0]),
    // One code for DATUM-ERSTELLUNG and one for VERSIONS-NR, whatever the fault.
    {VOSZv01, VOSZv10, kNoCode, VOSZv44, VOSZv44, VOSZv50, VOSZv72, VOSZv72, VOSZv99},
    nullptr,
    vosz_sender,
    vosz_receiver,
    false,
};

// ---- DSKO ---------------------------------------------------------------------------

// Any SenderKind may send the communication record.
bool dsko_any_sender_kind(int, int) noexcept { return true; }

// EMPFAENGERNUMMER (bytes 24-31 as digits; 32-38 blank): the agency outside
// test mode; in test mode the receiver's test number for AGTBA and BATAG.
int dsko_receiver(CheckState& st, DskoContext& c) noexcept {
  const char* field = c.rec.field(kDsko.empfaengernummer);
  const int number = digits_to_int(field, 8);
  bool valid = true;
  if (!test_mode(c.flags))
    valid = number == kAgency;
  else if (has_test_rule(c.sender_kind))
    valid = number >= 0 && test_mode_receiver_ok(c.sender_kind == kAgtba, number);
  if (!valid) TVR_RECORD(st, DSKOv20);
  if (!c.rec.field(Field{kDsko.empfaengernummer.offset + 8, 7}).blank()) TVR_RECORD(st, DSKOv20);
  return st.count;
}

// VERSIONS-NR: "02" up to 20160131, "04" from 20160101; any other value and a
// non-numeric field are one error.
int dsko_version(CheckState& st, DskoContext& c) noexcept {
  c.version = c.rec.field(kDsko.versions_nr).digits();
  if (!((c.version == 2 && until(c.date, kJan2016End)) || (c.version == 4 && from(c.date, kJan2016))))
    TVR_RECORD(st, DSKO042);
  return st.count;
}

// The versions below 04 (a non-numeric one among them) hold the confirmation
// fields at 410-411.
bool dsko_needs_old_minimum(int version) noexcept { return version < 4; }

// DATUM-ERSTELLUNG: not numeric and not a valid date are one code; then a
// date or, on the processing day, a time after the processing date and time.
int dsko_creation(CheckState& st, DskoContext& c) noexcept {
  return check_creation_stamp(st, c.rec.field(kDsko.datum_erstellung), c.date, c.time,
                              {DSKO052, DSKO052, DSKO054, DSKO056}, DSKO054);
}

// FEHLER-KENNZ and FEHLER-ANZAHL must both be "0". A refused digit keeps its
// value for the DBFE blocks that follow; a byte that is no digit counts as 0.
int dsko_error_flags(CheckState& st, DskoContext& c) noexcept {
  const unsigned char kennz = c.rec.field(kDsko.fehler_kennz).byte();
  const unsigned char anzahl = c.rec.field(kDsko.fehler_anzahl).byte();
  c.fehler_kennz = is_digit(kennz) ? kennz - '0' : 0;
  c.fehler_anzahl = is_digit(anzahl) ? anzahl - '0' : 0;
  if (kennz != '0') TVR_RECORD(st, DSKO063);
  if (anzahl != '0') TVR_RECORD(st, DSKO073);
  return st.count;
}

// ABSNER (bytes 63-77): a valid number (an A number from 20180101) with its 7
// blanks; one code for both.
int dsko_creator(CheckState& st, DskoContext& c) noexcept {
  const NumberField number = read_number_field(c.rec.field(kDsko.absner), c.date);
  if (check_number_field(number, kBbnrAnyPrefix) != NumberFieldCheck::valid) TVR_RECORD(st, DSKOv85);
  if (!number.tail_blank) TVR_RECORD(st, DSKOv85);
  return st.count;
}

// Bytes 410-411: from version 04 blank; below it the confirmation wish "J" or
// "N" and the kind of error return "K" or "P".
int dsko_confirmation(CheckState& st, DskoContext& c) noexcept {
  if (c.version >= 4) {
    if (!c.rec.field(kDsko.ver_bestaetigung).blank() || !c.rec.field(kDsko.kennz_fehlrueck).blank())
      TVR_RECORD(st, DSKO900);
    return st.count;
  }
  const char confirmation = c.rec.field(kDsko.ver_bestaetigung).ch();
  if (confirmation != 'J' && confirmation != 'N') TVR_RECORD(st, DSKO620);
  const char kind = c.rec.field(kDsko.kennz_fehlrueck).ch();
  if (kind != 'K' && kind != 'P') TVR_RECORD(st, DSKO635);
  return st.count;
}

constexpr DskoProfile kDskoProfile{
    {"DSKO", 415, 341},
    412,
    {DSKO001, kNoCode, DSKO005, DSKOv15, DSKO500, DSKO530, DSKO540, DSKO570, DSKO580, DSKO590, DSKO605,
     DSKO610, DSKO612, DSKO900, DSKO910},
    "ALG  ",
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

// The trailer: with a VoszSummary its creation date and file number are only
// compared, without one only tested for digits (the same codes); a
// non-numeric record count records its code and is not compared; a
// VERSIONS-NR other than "01" is one error.
constexpr NcszProfile kNcszProfile{
    .shape = {"NCSZ", 63, 63},
    .codes = {NCSZv01, NCSZv10, NCSZv20, NCSZv30, NCSZv40, NCSZv40, NCSZv50, NCSZv50, NCSZv60, NCSZv60, NCSZv70,
              NCSZv70, NCSZv99},
    .non_numeric_count = NonNumericCount::skips_comparison,
    .summary_fields = SummaryFields::compared_only_with_summary,
};
static_assert(kVoszProfile.shape.fits_view() && kDskoProfile.shape.fits_view() &&
              kNcszProfile.shape.fits_view());

}  // namespace

TVR_DEFINE_FRAME_CHECKS(alg)

}  // namespace tvr::alg

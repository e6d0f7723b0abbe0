// The DGUV header (VOSZ), communication record (DSKO), trailer (NCSZ) and
// DBFE check: the shared framing with DGUV's codes, its three markers and its
// own rules. Every report goes to the data centre 95783331 and the data
// centre answers the employers; the communication record names the
// procedure its sender may use ("UNUVS" requests master data with "UVSDD",
// "UNUVL" sends wage statements with "UVELN"), carries the identifiers of
// the payroll program behind ABSNER and one reserve at bytes 410-414. The
// header and the communication record write their full length back even for
// a negative given length; the trailer does not.
#include "audit/dguv/dguv.h"
#include "core/betriebsnummer.h"
#include "core/text.h"

namespace tvr::dguv {
namespace {

constexpr VfmmEntry kMarkers[] = {{"UNUVS", kUnuvs}, {"UVTUN", kUvtun}, {"UNUVL", kUnuvl}};

bool test_mode(int flags) noexcept { return (flags & TVR_FLAG_TEST) != 0; }

// In test mode the test acceptance offices stand beside the data centre.
bool test_office_or_data_centre(int number) noexcept {
  return is_test_acceptance_office(number) || number == kDataCentre;
}

// Test mode: the employers send from a test establishment number to a test
// acceptance office or the data centre, the data centre sends from one of
// those to a test establishment number. A file of no DGUV marker (SenderKind
// 0) takes no test-mode number test.
bool test_mode_sender_accepted(int sender_kind, int number) noexcept {
  if (reports_to_data_centre(sender_kind)) return test_mode_sender_ok(true, number);
  if (sender_kind == kUvtun) return test_office_or_data_centre(number);
  return true;
}
bool test_mode_receiver_accepted(int sender_kind, int number) noexcept {
  if (reports_to_data_centre(sender_kind)) return test_office_or_data_centre(number);
  if (sender_kind == kUvtun) return test_mode_receiver_ok(false, number);
  return true;
}

// ---- VOSZ ---------------------------------------------------------------------------

// ABSENDERNUMMER (bytes 9-23): a valid number, an A number with its own code
// from 20180101; in test mode the test numbers of the SenderKind. The 7
// blanks behind the number are a test of their own.
int vosz_sender(CheckState& st, const VoszContext& c) noexcept {
  const NumberField number = read_number_field(c.rec.field(kVosz.absendernummer), c.date);
  switch (check_number_field(number, kBbnrAnyPrefix)) {
    case NumberFieldCheck::valid:
      break;
    case NumberFieldCheck::unreadable:
    case NumberFieldCheck::refused_number:
      TVR_RECORD(st, VOSZv20);
      break;
    case NumberFieldCheck::refused_a_number:
      TVR_RECORD(st, VOSZv22);
      break;
  }
  if (number.readable() && test_mode(c.flags) && !test_mode_sender_accepted(c.sender_kind, number.value))
    TVR_RECORD(st, VOSZv20);
  if (!number.tail_blank) TVR_RECORD(st, VOSZv20);
  return st.count;
}

// EMPFAENGERNUMMER (bytes 24-38): outside test mode the data centre, unless
// the data centre sends; an A number from 20180101 must hold its check
// digit; no other number test. In test mode the test numbers of the
// SenderKind. The 7 blanks behind the number are a test of their own.
int vosz_receiver(CheckState& st, const VoszContext& c) noexcept {
  const NumberField number = read_number_field(c.rec.field(kVosz.empfaengernummer), c.date);
  if (number.readable()) {
    if (!test_mode(c.flags) && number.value != kDataCentre && c.sender_kind != kUvtun)
      TVR_RECORD(st, VOSZv35);
    switch (check_number_field(number, kBbnrAnyPrefix)) {
      case NumberFieldCheck::refused_a_number:
        TVR_RECORD(st, VOSZv37);
        break;
      case NumberFieldCheck::valid:
      case NumberFieldCheck::unreadable:
      case NumberFieldCheck::refused_number:
        break;
    }
    if (test_mode(c.flags) && !test_mode_receiver_accepted(c.sender_kind, number.value))
      TVR_RECORD(st, VOSZv30);
  } else {
    TVR_RECORD(st, VOSZv30);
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
    false,  // a VERSIONS-NR that is no number is not tested for "01"
};

// ---- DSKO ---------------------------------------------------------------------------

// Every SenderKind may send the communication record; its VERFAHREN tells
// whether the sender may use the procedure.
bool every_sender_kind(int, int) noexcept { return true; }

// VERFAHREN (bytes 4-8): one of the two DGUV procedures, and the one of the
// employer's marker; the data centre (and a file of no DGUV marker) may
// name either.
int dsko_verfahren(CheckState& st, DskoContext& c) noexcept {
  const FieldBytes word = c.rec.field(kDsko.verfahren);
  const bool wage_statement = word.equals("UVELN");
  const bool master_data = word.equals("UVSDD");
  if (!wage_statement && !master_data) {
    TVR_RECORD(st, DSKO004);
  } else if ((c.sender_kind == kUnuvs && !master_data) || (c.sender_kind == kUnuvl && !wage_statement)) {
    TVR_RECORD(st, DSKOV10);
  }
  return st.count;
}

// EMPFAENGERNUMMER (bytes 24-38): a readable, valid number, in test mode a
// test number of the SenderKind; the 7 blanks behind it are a test of their
// own.
int dsko_receiver(CheckState& st, DskoContext& c) noexcept {
  const NumberField number = read_number_field(c.rec.field(kDsko.empfaengernummer), c.date);
  if (check_number_field(number, kBbnrAnyPrefix) != NumberFieldCheck::valid) TVR_RECORD(st, DSKOV20);
  if (number.readable() && test_mode(c.flags) && !test_mode_receiver_accepted(c.sender_kind, number.value))
    TVR_RECORD(st, DSKOV20);
  if (!number.tail_blank) TVR_RECORD(st, DSKOV20);
  return st.count;
}

// VERSIONS-NR: "04" only, on every processing date.
int dsko_version(CheckState& st, DskoContext& c) noexcept {
  c.version = c.rec.field(kDsko.versions_nr).digits();
  if (c.version < 0) {
    TVR_RECORD(st, DSKO040);
  } else if (c.version != 4) {
    TVR_RECORD(st, DSKO042);
  }
  return st.count;
}

// Version 04 alone: no record needs the length of the older versions.
bool no_old_minimum(int) noexcept { return false; }

// DATUM-ERSTELLUNG: the stamp rules, a later time on the processing day
// counting as a date in the future.
int dsko_creation(CheckState& st, DskoContext& c) noexcept {
  return check_creation_stamp(st, c.rec.field(kDsko.datum_erstellung), c.date, c.time,
                              {DSKO050, DSKO052, DSKO054, DSKO056}, DSKO054);
}

// FEHLER-KENNZ: a digit other than 0 and 1 is refused and counts as 0, so the
// record then carries no DBFE blocks. FEHLER-ANZAHL: no digit counts as 0 and
// is not tested further.
int dsko_error_flags(CheckState& st, DskoContext& c) noexcept {
  TVR_STOP_AT_NINE(check_error_flag(st, c.rec.field(kDsko.fehler_kennz).byte(), "01", DSKO060, DSKO062, 0,
                                    &c.fehler_kennz));
  return check_error_count(st, c.rec.field(kDsko.fehler_anzahl).byte(), c.fehler_kennz,
                           {DSKO070, DSKO072, DSKOV50}, &c.fehler_anzahl);
}

// The 15 bytes behind ABSNER: the identifiers of the payroll program that
// created the file.
struct ProgramIdsLayout {
  Field produkt_identifier{0, 7};
  Field modifikations_identifier{7, 8};
};
inline constexpr ProgramIdsLayout kProgramIds{};
static_assert(fields_chain(kProgramIds, kDsko.no_rule_1.width));
static_assert(kDsko.no_rule_1.offset == kDsko.absner.end());

// ABSNER (bytes 63-77): a valid number; the 7 blanks behind it are a test of
// their own. Then PRODUKT-IDENTIFIER (78-84) and MODIFIKATIONS-IDENTIFIER
// (85-92), each not blank.
int dsko_creator(CheckState& st, DskoContext& c) noexcept {
  const NumberField number = read_number_field(c.rec.field(kDsko.absner), c.date);
  if (check_number_field(number, kBbnrAnyPrefix) != NumberFieldCheck::valid) TVR_RECORD(st, DSKOV80);
  if (!number.tail_blank) TVR_RECORD(st, DSKOV80);
  const FieldBytes program = c.rec.field(kDsko.no_rule_1);
  if (program.part(kProgramIds.produkt_identifier).blank()) TVR_RECORD(st, DSKO082);
  if (program.part(kProgramIds.modifikations_identifier).blank()) TVR_RECORD(st, DSKO084);
  return st.count;
}

// Bytes 410-414: one reserve, in place of the confirmation fields and the
// kit's reserve, tested once (blanks beyond a shortened record).
inline constexpr Field kReserve{kDsko.ver_bestaetigung.offset,
                                kDsko.reserve.end() - kDsko.ver_bestaetigung.offset};
static_assert(kReserve.offset == 410 && kReserve.end() == 415);

int dsko_reserve(CheckState& st, DskoContext& c) noexcept {
  if (!c.rec.field(kReserve).blank()) TVR_RECORD(st, DSKO900);
  return st.count;
}

constexpr DskoProfile kDskoProfile{
    {"DSKO", 415, 341, NegativeLength::writes_full_length},
    341,  // no version needs more than the shortened form (no_old_minimum)
    {DSKO001, kNoCode, kNoCode, DSKOV15, DSKO500, DSKO530, DSKO540, DSKO570, DSKO580, DSKO590, DSKO605,
     DSKO610, DSKO612, kNoCode, DSKO910},
    nullptr,  // VERFAHREN: dsko_verfahren
    every_sender_kind,
    nullptr,
    dsko_receiver,
    dsko_version,
    dsko_creation,
    dsko_error_flags,
    dsko_creator,
    dsko_reserve,
    no_old_minimum,
    dsko_verfahren,
};

// ---- NCSZ ---------------------------------------------------------------------------

constexpr NcszProfile kNcszProfile{
    {"NCSZ", 63, 63},
    {NCSZv01, NCSZv10, NCSZv20, NCSZv30, NCSZv40, NCSZv45, NCSZv50, NCSZv55, NCSZv60, NCSZv65, NCSZv70,
     NCSZv75, NCSZv99},
};
static_assert(kVoszProfile.shape.fits_view() && kDskoProfile.shape.fits_view() &&
              kNcszProfile.shape.fits_view());

}  // namespace

TVR_DEFINE_FRAME_CHECKS(dguv)

}  // namespace tvr::dguv

// The ELENA header (VOSZ), communication record (DSKO), trailer (NCSZ) and
// DBFE check: the shared framing with ELENA's codes, its four markers, the
// central storage office's number by SenderKind, the header's creation window
// of one or three months and a trailer that does not compare a non-numeric
// record count. Sender and receiver numbers are plain digits: ELENA knows no
// "A" numbers and no test mode.
#include "core/betriebsnummer.h"
#include "core/dates.h"
#include "core/text.h"
#include "insured/elena/elena.h"

namespace tvr::elena {

int earliest_header_creation(int date) noexcept {
  return from(date, kDec2010) ? date_minus_3_months(date) : date_minus_1_month(date);
}

int check_party_number(CheckState& st, const char* field, int date, bool office_required, int code) noexcept {
  const NumberField number = read_plain_number(field);
  if (!valid_number(number, kBbnrAnyPrefix, date) ||
      (office_required && number.value != kCentralStorageOffice))
    TVR_RECORD(st, code);
  if (!number.tail_blank) TVR_RECORD(st, code);
  return st.count;
}

namespace {

bool insurer_refused_to_employers(int number) noexcept {
  for (const int refused : kRefusedBbnrKk)
    if (number == refused) return true;
  return false;
}

}  // namespace

int check_optional_number(CheckState& st, const FieldBytes& field, int date, bool employer_insurer_rule,
                          const OptionalNumberCodes& codes, int* number) noexcept {
  *number = 0;
  if (field.blank()) return st.count;
  const NumberField read = read_plain_number(field);
  *number = -1;
  if (!valid_number(read, kBbnrOrdinaryPrefix, date)) {
    TVR_RECORD(st, codes.invalid);
  } else if (read.value == kRefusedNumber1 || read.value == kRefusedNumber2) {
    TVR_RECORD(st, codes.stands_for_none);
  } else if (employer_insurer_rule && insurer_refused_to_employers(read.value)) {
    TVR_RECORD(st, codes.insurer_refused);
  } else {
    *number = read.value;
  }
  if (!read.tail_blank) TVR_RECORD(st, codes.invalid);
  return st.count;
}

namespace {

// The ELENA markers; the first match decides. ELENA has no DASBV mode.
constexpr VfmmEntry kMarkers[] = {
    {"AGELE", kAgele},
    {"AGENR", kAgenr},
    {"ZSELE", kZsele},
    {"ZSENR", kZsenr},
};

bool from_central_office(int kind) noexcept { return kind == kZsele || kind == kZsenr; }

// ABSENDERNUMMER (bytes 9-23): the central storage office's in its own
// files.
int vosz_sender(CheckState& st, const VoszContext& c) noexcept {
  return check_party_number(st, c.rec.field(kVosz.absendernummer), c.date, from_central_office(c.sender_kind),
                            VOSZz20);
}

// EMPFAENGERNUMMER (bytes 24-38): an employer's file goes to the central
// storage office. (The office's own files may go to any valid number.)
int vosz_receiver(CheckState& st, const VoszContext& c) noexcept {
  return check_party_number(st, c.rec.field(kVosz.empfaengernummer), c.date, is_employer(c.sender_kind),
                            VOSZz30);
}

constexpr VoszProfile kVoszProfile{
    {"VOSZ", 105, 105},
    kMarkers,
    static_cast<int>(sizeof kMarkers / sizeof kMarkers[0]),
    {VOSZz01, VOSZz10, kNoCode, VOSZz40, VOSZz44, VOSZz50, VOSZz70, VOSZz72, VOSZz99},
    nullptr,
    vosz_sender,
    vosz_receiver,
    false,  // a VERSIONS-NR that is no number is not tested for "01"
    false,  // the SenderKind is written after the VFMM test
    earliest_header_creation,
};

// ---- DSKO ---------------------------------------------------------------------------

bool dsko_sender_kind_allowed(int kind, int) noexcept { return is_elena_sender_kind(kind); }

// EMPFAENGERNUMMER (bytes 24-38): the central storage office in an
// employer's file.
int dsko_receiver(CheckState& st, DskoContext& c) noexcept {
  return check_party_number(st, c.rec.field(kDsko.empfaengernummer), c.date, is_employer(c.sender_kind),
                            DSKOz20);
}

// VERSIONS-NR: "02" only.
int dsko_version(CheckState& st, DskoContext& c) noexcept {
  c.version = c.rec.field(kDsko.versions_nr).digits();
  if (c.version < 0) {
    TVR_RECORD(st, DSKO040);
  } else if (c.version != 2) {
    TVR_RECORD(st, DSKO042);
  }
  return st.count;
}

// The shape's minimum of 412 bytes holds the confirmation fields of every
// version: no further minimum.
bool dsko_needs_old_minimum(int) noexcept { return false; }

// DATUM-ERSTELLUNG (bytes 41-60): the stamp rules, then on the processing day
// a time after the processing time.
int dsko_creation(CheckState& st, DskoContext& c) noexcept {
  return check_creation_stamp(st, c.rec.field(kDsko.datum_erstellung), c.date, c.time,
                              {DSKO050, DSKO052, DSKO054, DSKO056}, DSKO054);
}

// FEHLER-KENNZ and FEHLER-ANZAHL. A FEHLER-KENNZ that is no digit, or a digit
// other than 0 and 1, is refused and counts as 0; an employer's file carries
// no error blocks.
int dsko_error_flags(CheckState& st, DskoContext& c) noexcept {
  TVR_STOP_AT_NINE(check_error_flag(st, c.rec.field(kDsko.fehler_kennz).byte(), "01", DSKO060, DSKO062, 0,
                                    &c.fehler_kennz));
  if (is_employer(c.sender_kind) && c.fehler_kennz != 0) TVR_RECORD(st, DSKOz40);
  return check_error_count(st, c.rec.field(kDsko.fehler_anzahl).byte(), c.fehler_kennz,
                           {DSKO070, DSKO072, DSKOz50}, &c.fehler_anzahl);
}

// BBNRER (bytes 63-77): the creator's valid number; the 7 blanks behind it
// are a rule of their own.
int dsko_creator(CheckState& st, DskoContext& c) noexcept {
  const NumberField number = read_plain_number(c.rec.field(kDsko.absner));
  if (!valid_number(number, kBbnrAnyPrefix, c.date)) TVR_RECORD(st, DSKOz80);
  if (!number.tail_blank) TVR_RECORD(st, DSKOz80);
  return st.count;
}

// VER-BESTAETIGUNG "J" or "N"; KENNZ-FEHLRUECK "J", "K" or "P", and "N" for
// files created before 2011 or checked up to 20101200. An unusable creation
// date counts as -1: created before 2011.
int dsko_confirmation(CheckState& st, DskoContext& c) noexcept {
  const unsigned char confirmation = c.rec.field(kDsko.ver_bestaetigung).byte();
  if (confirmation != 'J' && confirmation != 'N') TVR_RECORD(st, DSKO620);
  const unsigned char kind = c.rec.field(kDsko.kennz_fehlrueck).byte();
  const int created = read_creation_stamp(c.rec.field(kDsko.datum_erstellung)).date;
  const bool accepted = kind == 'J' || kind == 'K' || kind == 'P' ||
                        (kind == 'N' && (before(created, kJan2011) || before(c.date, kDec2010)));
  if (!accepted) TVR_RECORD(st, DSKO630);
  return st.count;
}

constexpr DskoProfile kDskoProfile{
    {"DSKO", 415, 412},
    412,
    {DSKO001, DSKO004, DSKO005, DSKOz15, DSKO500, DSKO530, DSKO540, DSKO570, DSKO580, DSKO590, DSKO605,
     DSKO610, DSKO612, DSKO900, DSKO910},
    "ELENA",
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

// A non-numeric ANZAHL-SAETZE records its code and is not compared.
constexpr NcszProfile kNcszProfile{
    {"NCSZ", 63, 63},
    {NCSZz01, NCSZz10, NCSZz20, NCSZz30, NCSZz40, NCSZz45, NCSZz50, NCSZz55, NCSZz60, NCSZz65, NCSZz70,
     NCSZz75, NCSZz99},
    NonNumericCount::skips_comparison,
};
static_assert(kVoszProfile.shape.fits_view() && kDskoProfile.shape.fits_view() &&
              kNcszProfile.shape.fits_view());

}  // namespace

TVR_DEFINE_FRAME_CHECKS(elena)

}  // namespace tvr::elena

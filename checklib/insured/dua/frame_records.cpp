// The DEUEV header (VOSZ), communication record (DSKO), trailer (NCSZ) and
// DBFE check: the shared framing with DEUEV's codes, marker list and its own
// sender and receiver rules (fixed numbers per sender, the DASBV mode of the
// professional pension schemes, the A numbers of the employers).
#include <cstring>

#include "core/betriebsnummer.h"
#include "core/dates.h"
#include "core/text.h"
#include "insured/dua/dua.h"

namespace tvr::dua {
namespace {

// The DEUEV markers in the order they are tested; the first match decides.
constexpr VfmmEntry kMarkers[] = {
    {"AGDEU", 3},  {"KVDEU", 4},  {"AGTRV", 15}, {"RVTAG", 37}, {"WLTKV", 5},  {"KVTWL", 6},
    {"KVTRV", 7},  {"RVTKV", 38}, {"WLTRV", 24}, {"RVTWL", 46}, {"BATRV", 8},  {"RVTBA", 39},
    {"KTTRV", 9},  {"RVTKT", 40}, {"BWTRV", 10}, {"RVTBW", 41}, {"BZTRV", 11}, {"RVTBZ", 42},
    {"PVTRV", 12}, {"RVTBV", 47}, {"KSTRV", 13}, {"RVTKS", 44}, {"KSTKV", 16}, {"KVTKS", 17},
    {"BFTDS", 18}, {"DSTBF", 19}, {"SOTBF", 20}, {"BFTSO", 21}, {"UETBF", 22}, {"BFTUE", 23},
    {"ZFTRV", 14}, {"RVTZF", 45}, {"BDTKV", 25}, {"KVTBD", 36}, {"ZSTRV", 73}, {"RVTZS", 74},
    {"AGBVD", 55}, {"AGBVB", 54}, {"BVAGD", 59},
};

// Employers, DASBV employers and SenderKind 73 talk to the two test
// acceptance offices in test mode; every other sender uses test numbers.
constexpr bool talks_to_test_office(int sender_kind) noexcept {
  return sender_kind == kAgdeu || sender_kind == kAgtrv || sender_kind == kAgbvd ||
         sender_kind == kZstrv;
}

// A file is in DASBV mode for the markers of the professional pension schemes,
// and for an unlisted marker addressed to the schemes' acceptance office.
bool vosz_dasbv_mode(int sender_kind, const char* receiver) noexcept {
  if (sender_kind == kAgbvb || sender_kind == kAgbvd || sender_kind == kBvagd) return true;
  return sender_kind == 0 && parse_sender_number(receiver, 8) == kDasbvReceiver;
}

// The sender number that a SenderKind must use outside test mode (0: any).
bool fixed_sender_ok(int sender_kind, int number, int date) noexcept {
  switch (sender_kind) {
    case kBatrv: return number == kBatrvNumber;
    case kBwtrv: return number == (before(date, kJan2016) ? kBwtrvNumber : kBwtrvNumber2016);
    case kBztrv: return number == kBztrvNumber;
    case kZftrv: return number == kZftrvNumber;
    case kBftds: return number == kZfReceiver;
    case kDstbf: return number == kRvReceiver;
    case kUetbf: return number == kUetbfNumber;
    default:
      if (kind_in(sender_kind, kRvtag, kRvtbv)) return number == kRvReceiver || number == kZfReceiver;
      return true;
  }
}

int vosz_sender(CheckState& st, const VoszContext& c) noexcept {
  const NumberField number = read_number_field(c.rec.field(kVosz.absendernummer), c.date);
  const bool test_mode = (c.flags & TVR_FLAG_TEST) != 0;
  if (!number.readable()) {
    TVR_RECORD(st, VOSZv20);
  } else if (number.a_number) {
    // Only the employers' A numbers carry a check digit that is tested.
    if (is_employer(c.sender_kind) && check_a_number(number.value) != 0) TVR_RECORD(st, VOSZv25);
  } else if (check_betriebsnummer(number.value, kBbnrAnyPrefix, 0) != BetriebsnummerResult::valid) {
    TVR_RECORD(st, VOSZv20);
  } else if (test_mode) {
    if (!test_mode_sender_ok(talks_to_test_office(c.sender_kind), number.value)) TVR_RECORD(st, VOSZv20);
  } else if (!fixed_sender_ok(c.sender_kind, number.value, c.date)) {
    TVR_RECORD(st, VOSZv20);
  }
  // The blanks after the number are tested only on a valid number: one code per field.
  if (check_number_field(number, kBbnrAnyPrefix) == NumberFieldCheck::valid && !number.tail_blank)
    TVR_RECORD(st, VOSZv20);
  return st.count;
}

int vosz_receiver(CheckState& st, const VoszContext& c) noexcept {
  const NumberField number = read_number_field(c.rec.field(kVosz.empfaengernummer), c.date);
  const int refused = c.dasbv ? VOSZX30 : VOSZv30;
  if (!number.readable()) {
    TVR_RECORD(st, refused);
  } else if ((c.flags & TVR_FLAG_TEST) != 0) {
    if (!test_mode_receiver_ok(talks_to_test_office(c.sender_kind), number.value)) TVR_RECORD(st, VOSZv30);
  } else if (c.sender_kind == kAgdeu) {
    if (!is_datenannahmestelle(number.value, c.date, c.flags)) TVR_RECORD(st, VOSZv35);
  } else if (c.sender_kind == kAgbvd) {
    if (number.value != kDasbvReceiver) TVR_RECORD(st, VOSZX35);
  } else if (number.a_number) {
    if (check_a_number(number.value) != 0) TVR_RECORD(st, VOSZv37);
  } else if (check_betriebsnummer(number.value, kBbnrAnyPrefix, 0) != BetriebsnummerResult::valid) {
    TVR_RECORD(st, refused);
  }
  if (check_number_field(number, kBbnrAnyPrefix) == NumberFieldCheck::valid && !number.tail_blank)
    TVR_RECORD(st, VOSZv30);
  return st.count;
}

constexpr VoszProfile kVoszProfile{
    {"VOSZ", 105, 105},
    kMarkers,
    static_cast<int>(sizeof kMarkers / sizeof kMarkers[0]),
    {VOSZv01, VOSZv10, VOSZX10, VOSZv40, VOSZv44, VOSZv50, VOSZv70, VOSZv72, VOSZv99},
    vosz_dasbv_mode,
    vosz_sender,
    vosz_receiver,
    false,
};

// ---- DSKO ---------------------------------------------------------------------------

// Which senders may send a communication record: some always, some until the
// end of 2015, some not in 2016, and the DASBV senders.
bool dsko_sender_kind_allowed(int kind, int date) noexcept {
  switch (kind) {
    case kAgdeu: case kKvdeu: case kWltkv: case kKvtwl: case kKvtrv: case kBwtrv: case kAgtrv: case kRvtag: case kRvtkv: case kRvtbw: case kZstrv:
    case kRvtzs:
      return true;
    case kBatrv: case kBztrv: case kKstrv: case kZftrv: case kKstkv: case kBftds: case kDstbf: case kSotbf: case kUetbf: case kBftue:
    case kRvtba: case kRvtks: case kRvtzf:
      return before(date, kJan2016);
    case kKttrv: case kPvtrv: case kRvtkt: case kUnnamedKind43:
      return !(from(date, kJan2016) && before(date, kJan2017));
    case kAgbvd: case kBvagd:
      return true;
    default:
      return false;
  }
}

bool dsko_dasbv_mode(int kind) noexcept { return kind == kAgbvd || kind == kBvagd; }

int dsko_receiver(CheckState& st, DskoContext& c) noexcept {
  if (c.dasbv) {
    // In DASBV mode the receiver is only compared with the header's.
    if (c.summary && !same_as_summary(c.rec.field(kDsko.empfaengernummer), c.summary, kSummary.empfaengernummer))
      TVR_RECORD(st, DSKOx20);
    return st.count;
  }
  const NumberField number = read_number_field(c.rec.field(kDsko.empfaengernummer), c.date);
  if (!number.readable()) {
    TVR_RECORD(st, DSKOv20);
  } else if (number.a_number) {
    if (check_a_number(number.value) != 0) TVR_RECORD(st, DSKOv20);
  } else if (check_betriebsnummer(number.value, kBbnrAnyPrefix, 0) != BetriebsnummerResult::valid) {
    TVR_RECORD(st, DSKOv20);
  } else if ((c.flags & TVR_FLAG_TEST) != 0) {
    if (!test_mode_receiver_ok(talks_to_test_office(c.sender_kind), number.value)) TVR_RECORD(st, DSKOv20);
  }
  if (check_number_field(number, kBbnrAnyPrefix) == NumberFieldCheck::valid && !number.tail_blank)
    TVR_RECORD(st, DSKOv20);
  return st.count;
}

// VERSIONS-NR: "02" up to 20160331, "04" from 20160101.
int dsko_version(CheckState& st, DskoContext& c) noexcept {
  const FieldBytes version = c.rec.field(kDsko.versions_nr);
  if (!version.numeric()) {
    c.version = -1;
    TVR_RECORD(st, DSKO040);
    return st.count;
  }
  c.version = version.digits();
  const bool ok = (c.version == 2 && until(c.date, kMar2016End)) || (c.version == 4 && from(c.date, kJan2016));
  if (!ok) TVR_RECORD(st, DSKO042);
  return st.count;
}

bool dsko_needs_old_minimum(int version) noexcept { return version != 4; }

int dsko_creation(CheckState& st, DskoContext& c) noexcept {
  const CreationStamp stamp = read_creation_stamp(c.rec.field(kDsko.datum_erstellung));
  if (!stamp.digits) {
    TVR_RECORD(st, DSKO050);
    return st.count;
  }
  const int created = stamp.date;
  if (created < 0) {
    TVR_RECORD(st, DSKO052);
  } else {
    if (before(c.date, kJan2009) && after(created, kMay2008End) && c.version >= 0 && c.version < 2) TVR_RECORD(st, DSKO058);
    if (created > c.date) TVR_RECORD(st, DSKO054);
    const char* header_created = c.summary ? c.summary + kSummary.datum_erstellung.offset : nullptr;
    if (c.dasbv && header_created && is_numeric(header_created, kSummary.datum_erstellung.width)) {
      const int header_date = parse_date(header_created, kDateYmd);
      if (header_date > 0 && header_date < created) TVR_RECORD(st, DSKOx10);
    }
  }
  const int created_time = stamp.time;
  if (created_time < 0) {
    TVR_RECORD(st, DSKO056);
  } else if (created == c.date && created_time > c.time) {
    TVR_RECORD(st, DSKO054);
  }
  return st.count;
}

int dsko_error_flags(CheckState& st, DskoContext& c) noexcept {
  const unsigned char kennz = c.rec.field(kDsko.fehler_kennz).byte();
  c.fehler_kennz = 0;
  if (!is_digit(kennz)) {
    TVR_RECORD(st, DSKO060);
  } else if (kennz != '0' && kennz != '1') {
    TVR_RECORD(st, DSKO062);
  } else {
    c.fehler_kennz = kennz - '0';
  }
  if (c.fehler_kennz == 1 && c.sender_kind == kAgdeu) TVR_RECORD(st, DSKOe40);
  if (c.fehler_kennz == 1 && c.sender_kind == kAgbvd) TVR_RECORD(st, DSKOx07);

  const unsigned char anzahl = c.rec.field(kDsko.fehler_anzahl).byte();
  c.fehler_anzahl = 0;
  if (!is_digit(anzahl)) {
    TVR_RECORD(st, DSKO070);
    return st.count;
  }
  c.fehler_anzahl = anzahl - '0';
  if (c.fehler_kennz == 0 && c.fehler_anzahl != 0) TVR_RECORD(st, DSKO072);
  if (c.fehler_kennz == 1) {
    if (c.fehler_anzahl == 0) TVR_RECORD(st, DSKOv50);
    if (c.sender_kind == kAgbvd) TVR_RECORD(st, DSKOx08);
  }
  return st.count;
}

// ABSNER: the creator's sender number; in DASBV mode the header's sender.
int dsko_creator(CheckState& st, DskoContext& c) noexcept {
  if (c.dasbv) {
    if (c.summary && !same_as_summary(c.rec.field(kDsko.absner), c.summary, kSummary.absendernummer))
      TVR_RECORD(st, DSKOx80);
    return st.count;
  }
  const NumberField number = read_number_field(c.rec.field(kDsko.absner), c.date);
  if (check_number_field(number, kBbnrAnyPrefix) != NumberFieldCheck::valid)
    TVR_RECORD(st, DSKOv80);
  else if (!number.tail_blank)
    TVR_RECORD(st, DSKOv80);
  return st.count;
}

// Version 04 keeps VER-BESTAETIGUNG and KENNZ-FEHLRUECK blank; the older versions hold the
// confirmation wish and the kind of error return there.
int dsko_confirmation(CheckState& st, DskoContext& c) noexcept {
  if (c.version == 4) {
    if (!c.rec.field(kDsko.ver_bestaetigung).blank() || !c.rec.field(kDsko.kennz_fehlrueck).blank())
      TVR_RECORD(st, DSKO900);
    return st.count;
  }
  const unsigned char confirmation = c.rec.field(kDsko.ver_bestaetigung).byte();
  if (confirmation != 'J' && confirmation != 'N') TVR_RECORD(st, DSKO620);
  const unsigned char kind = c.rec.field(kDsko.kennz_fehlrueck).byte();
  bool ok = false;
  if (kind == 'K' || kind == 'P') ok = true;
  if (kind == 'J') ok = !(c.dasbv && from(c.date, kJun2011));
  if (kind == 'N') ok = before(c.date, kJun2011);
  if (!ok) TVR_RECORD(st, DSKO630);
  return st.count;
}

constexpr DskoProfile kDskoProfile{
    {"DSKO", 415, 341},
    412,
    {DSKOv01, DSKO004, DSKOv05, DSKOv15, DSKO500, DSKO530, DSKO540, DSKO570, DSKO580, DSKO590,
     DSKO605, DSKO610, DSKO612, DSKO900, DSKO910},
    "DEUEV",
    dsko_sender_kind_allowed,
    dsko_dasbv_mode,
    dsko_receiver,
    dsko_version,
    dsko_creation,
    dsko_error_flags,
    dsko_creator,
    dsko_confirmation,
    dsko_needs_old_minimum,
};

constexpr NcszProfile kNcszProfile{
    {"NCSZ", 63, 63},
    {NCSZv01, NCSZv10, NCSZv20, NCSZv30, NCSZv40, NCSZv45, NCSZv50, NCSZv55, NCSZv60, NCSZv65, NCSZv70,
     NCSZv75, NCSZv99},
};
static_assert(kVoszProfile.shape.fits_view() && kDskoProfile.shape.fits_view() && kNcszProfile.shape.fits_view());

}  // namespace

TVR_DEFINE_FRAME_CHECKS(dua)

}  // namespace tvr::dua

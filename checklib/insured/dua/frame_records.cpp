// The DEUEV header (VOSZ), communication record (DSKO), trailer (NCSZ) and
// DBFE check: the shared framing with DEUEV's codes, marker list and its own
// sender and receiver rules (fixed numbers per sender, the DASBV mode of the
// professional pension schemes, the A numbers of the employers).
#include <cstring>

#include "core/betriebsnummer.h"
#include "core/dates.h"
#include "core/record_head.h"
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
constexpr bool is_test_office(int number) noexcept {
  return number == kTestAcceptanceOffice1 || number == kTestAcceptanceOffice2;
}

// A file is in DASBV mode for the markers of the professional pension schemes,
// and for an unlisted marker addressed to the schemes' acceptance office.
bool vosz_dasbv_mode(int sender_kind, const char* receiver) noexcept {
  if (sender_kind == kAgbvb || sender_kind == kAgbvd || sender_kind == kBvagd) return true;
  return sender_kind == 0 && std::memcmp(receiver, "17625773", 8) == 0;
}

// The sender number that a SenderKind must use outside test mode (0: any).
bool fixed_sender_ok(int sender_kind, int number, int date) noexcept {
  switch (sender_kind) {
    case 8: return number == 76641777;
    case 10: return number == (date < 20160101 ? 32349289 : 2370320);
    case 11: return number == 38065304;
    case 14: return number == 2998824;
    case 18: return number == 90209055;
    case 19: return number == 66667777;
    case 22: return number == 98503184;
    default:
      if (sender_kind >= 37 && sender_kind <= 47) return number == 66667777 || number == 90209055;
      return true;
  }
}

int vosz_sender(CheckState& st, const VoszContext& c) noexcept {
  const NumberField number = read_number_field(c.rec.at(9), c.date);
  const bool test_mode = (c.flags & TVR_FLAG_TEST) != 0;
  if (!number.readable()) {
    TVR_RECORD(st, VOSZv20);
  } else if (number.a_number) {
    // Only the employers' A numbers carry a check digit that is tested.
    if (is_employer(c.sender_kind) && check_a_number(number.value) != 0) TVR_RECORD(st, VOSZv25);
  } else if (check_betriebsnummer(number.value, kBbnrAnyPrefix, 0) != 0) {
    TVR_RECORD(st, VOSZv20);
  } else if (test_mode) {
    const bool ok = talks_to_test_office(c.sender_kind) ? is_test_betriebsnummer(number.value) != 0
                                                        : is_test_office(number.value);
    if (!ok) TVR_RECORD(st, VOSZv20);
  } else if (!fixed_sender_ok(c.sender_kind, number.value, c.date)) {
    TVR_RECORD(st, VOSZv20);
  }
  if (!number.tail_blank) TVR_RECORD(st, VOSZv20);
  return st.count;
}

int vosz_receiver(CheckState& st, const VoszContext& c) noexcept {
  const NumberField number = read_number_field(c.rec.at(24), c.date);
  const int refused = c.dasbv ? VOSZX30 : VOSZv30;
  if (!number.readable()) {
    TVR_RECORD(st, refused);
  } else if ((c.flags & TVR_FLAG_TEST) != 0) {
    const bool ok = talks_to_test_office(c.sender_kind) ? is_test_office(number.value)
                                                        : is_test_betriebsnummer(number.value) != 0;
    if (!ok) TVR_RECORD(st, VOSZv30);
  } else if (c.sender_kind == kAgdeu) {
    if (!is_datenannahmestelle(number.value, c.date, c.flags)) TVR_RECORD(st, VOSZv35);
  } else if (c.sender_kind == kAgbvd) {
    if (number.value != kDasbvReceiver) TVR_RECORD(st, VOSZX35);
  } else if (number.a_number) {
    if (check_a_number(number.value) != 0) TVR_RECORD(st, VOSZv37);
  } else if (check_betriebsnummer(number.value, kBbnrAnyPrefix, 0) != 0) {
    TVR_RECORD(st, refused);
  }
  if (!number.tail_blank) TVR_RECORD(st, VOSZv30);
  return st.count;
}

constexpr VoszProfile kVoszProfile{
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
    case 3: case 4: case 5: case 6: case 7: case 10: case 15: case 37: case 38: case 41: case 73:
    case 74:
      return true;
    case 8: case 11: case 13: case 14: case 16: case 18: case 19: case 20: case 22: case 23:
    case 39: case 44: case 45:
      return date < 20160101;
    case 9: case 12: case 40: case 43:
      return !(date >= 20160101 && date <= 20170100);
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
    if (c.summary && std::memcmp(c.rec.at(24), c.summary + 20, 15) != 0) TVR_RECORD(st, DSKOx20);
    return st.count;
  }
  const NumberField number = read_number_field(c.rec.at(24), c.date);
  if (!number.readable()) {
    TVR_RECORD(st, DSKOv20);
  } else if (number.a_number) {
    if (check_a_number(number.value) != 0) TVR_RECORD(st, DSKOv20);
  } else if (check_betriebsnummer(number.value, kBbnrAnyPrefix, 0) != 0) {
    TVR_RECORD(st, DSKOv20);
  } else if ((c.flags & TVR_FLAG_TEST) != 0) {
    const bool ok = talks_to_test_office(c.sender_kind) ? is_test_office(number.value)
                                                        : is_test_betriebsnummer(number.value) != 0;
    if (!ok) TVR_RECORD(st, DSKOv20);
  }
  if (!number.tail_blank) TVR_RECORD(st, DSKOv20);
  return st.count;
}

// VERSIONS-NR: "02" up to 20160331, "04" from 20160101.
int dsko_version(CheckState& st, DskoContext& c) noexcept {
  if (!is_numeric(c.rec.at(39), 2)) {
    c.version = -1;
    TVR_RECORD(st, DSKO040);
    return st.count;
  }
  c.version = (c.rec.byte(39) - '0') * 10 + (c.rec.byte(40) - '0');
  const bool ok = (c.version == 2 && c.date <= 20160331) || (c.version == 4 && c.date >= 20160101);
  if (!ok) TVR_RECORD(st, DSKO042);
  return st.count;
}

bool dsko_needs_old_minimum(int version) noexcept { return version != 4; }

int dsko_creation(CheckState& st, DskoContext& c) noexcept {
  const CreationStamp stamp = read_creation_stamp(c.rec.at(kCreationStampField.offset));
  if (!stamp.digits) {
    TVR_RECORD(st, DSKO050);
    return st.count;
  }
  const int created = stamp.date;
  if (created < 0) {
    TVR_RECORD(st, DSKO052);
  } else {
    if (c.date < 20090101 && created > 20080531 && c.version >= 0 && c.version < 2) TVR_RECORD(st, DSKO058);
    if (created > c.date) TVR_RECORD(st, DSKO054);
    if (c.dasbv && c.summary && is_numeric(c.summary + 35, 8)) {
      const int header_date = parse_date(c.summary + 35, kDateYmd);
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
  const unsigned char kennz = c.rec.byte(61);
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

  const unsigned char anzahl = c.rec.byte(62);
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
    if (c.summary && std::memcmp(c.rec.at(63), c.summary + 5, 15) != 0) TVR_RECORD(st, DSKOx80);
    return st.count;
  }
  const NumberField number = read_number_field(c.rec.at(63), c.date);
  if (!number_field_valid(number)) TVR_RECORD(st, DSKOv80);
  if (!number.tail_blank) TVR_RECORD(st, DSKOv80);
  return st.count;
}

// Version 04 keeps bytes 410-411 blank; the older versions hold the
// confirmation wish and the kind of error return there.
int dsko_confirmation(CheckState& st, DskoContext& c) noexcept {
  if (c.version == 4) {
    if (!is_blank(c.rec.at(410), 2)) TVR_RECORD(st, DSKO900);
    return st.count;
  }
  const unsigned char confirmation = c.rec.byte(410);
  if (confirmation != 'J' && confirmation != 'N') TVR_RECORD(st, DSKO620);
  const unsigned char kind = c.rec.byte(411);
  bool ok = false;
  if (kind == 'K' || kind == 'P') ok = true;
  if (kind == 'J') ok = !(c.dasbv && c.date >= 20110601);
  if (kind == 'N') ok = c.date < 20110601;
  if (!ok) TVR_RECORD(st, DSKO630);
  return st.count;
}

constexpr DskoProfile kDskoProfile{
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

constexpr NcszCodes kNcszCodes{NCSZv01, NCSZv10, NCSZv20, NCSZv30, NCSZv40, NCSZv45, NCSZv50,
                               NCSZv55, NCSZv60, NCSZv65, NCSZv70, NCSZv75, NCSZv99};

}  // namespace

int check_dua_vosz(CheckState& st, const char* record, int* length, int* sender_kind, char* summary,
                   const char* timestamp) noexcept {
  return check_vosz(st, kVoszProfile, record, length, sender_kind, summary, timestamp);
}

int check_dua_dsko(CheckState& st, const char* record, int* length, int sender_kind,
                   const char* summary, const char* timestamp) noexcept {
  return check_dsko(st, kDskoProfile, kDbfeCodes, record, length, sender_kind, summary, timestamp);
}

int check_dua_ncsz(CheckState& st, const char* record, int* length, const char* summary,
                   int record_count) noexcept {
  return check_ncsz(st, kNcszCodes, record, length, summary, record_count);
}

int check_dua_dbfe(CheckState& st, const char* block, int remaining) noexcept {
  return check_dbfe(st, kDbfeCodes, block, remaining);
}

}  // namespace tvr::dua

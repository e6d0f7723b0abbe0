// DSQU, the DEUEV acknowledgement of a file: the fixed part field by field,
// then the acknowledgement blocks its marks announce (DBQD for DEUEV, DBQK for
// KVDR, DBQV for KVNR), the DBFE blocks and the tail. Its export has no
// charset test: an acknowledgement is checked whatever CharsetId it comes with.
#include <cstring>

#include "core/betriebsnummer.h"
#include "core/framing.h"
#include "core/numbers.h"
#include "core/record_view.h"
#include "core/text.h"
#include "insured/dua/dua.h"

namespace tvr::dua {
namespace {

// The fixed part: the head of the data records, whose VERFAHREN place (bytes
// 4-8) an acknowledgement leaves blank, then its own fields.
struct DsquLayout : RecordHeadLayout {
  Field version_kernpruefung{63, 2};
  Field reserve_65{65, 105};
  Field mmqd{170, 1};  // "J": DBQD follows
  Field mmqk{171, 1};  // "J": DBQK follows
  Field mmqv{172, 1};  // "J": DBQV follows
  Field reserve_173{173, 17};
};
inline constexpr DsquLayout kDsqu{};
inline constexpr int kDsquLength = 190;
inline constexpr int kDsquMinimum = 65;  // with RecordFlags 1
static_assert(fields_chain(kDsqu, kDsquLength));

// DBQD, DBQK and DBQV: the acknowledged file of one procedure and its counts.
struct DbqLayout {
  Field kennung{0, 4};
  Field verfahren{4, 5};
  Field datum_verarbeitung{9, 8};
  Field datum_erstellung{17, 8};
  Field dateinummer{25, 6};
  Field anzahl_datensaetze{31, 8};
  Field anzahl_fehlerfreie{39, 8};
  Field anzahl_fehlerhafte{47, 8};
  Field anzahl_hinweise{55, 8};
};
inline constexpr DbqLayout kDbq{};
inline constexpr int kDbqLength = 63;
static_assert(fields_chain(kDbq, kDbqLength));

using Rec = PaddedView<kDsquLength>;

// One acknowledgement block: its identifier, the procedure word (compared
// over its own length: "KVDR" and "KVNR" on four characters) and its codes.
struct DbqKind {
  const char (&kennung)[5];
  const char* verfahren;
  int verfahren_length;
  int kennung_code;    // "v01"
  int length_code;     // "v02"
  int verfahren_code;  // "v05"
  // The seven number fields in field order: "v07", "v09", "v11", "v15", "v17", "v19", "v21".
  int numeric_codes[7];
};

inline constexpr DbqKind kDbqd{"DBQD",
                               "DEUEV",
                               5,
                               DBQDv01,
                               DBQDv02,
                               DBQDv05,
                               {DBQDv07, DBQDv09, DBQDv11, DBQDv15, DBQDv17, DBQDv19, DBQDv21}};
inline constexpr DbqKind kDbqk{"DBQK",
                               "KVDR",
                               4,
                               DBQKv01,
                               DBQKv02,
                               DBQKv05,
                               {DBQKv07, DBQKv09, DBQKv11, DBQKv15, DBQKv17, DBQKv19, DBQKv21}};
inline constexpr DbqKind kDbqv{"DBQV",
                               "KVNR",
                               4,
                               DBQVv01,
                               DBQVv02,
                               DBQVv05,
                               {DBQVv07, DBQVv09, DBQVv11, DBQVv15, DBQVv17, DBQVv19, DBQVv21}};

// A block of fewer than 63 bytes is refused (there is no shortened form); a
// wrong identifier is recorded and the fields are tested all the same. Only
// the numbers' digits are tested: no date validity, no sums.
int check_dbq(CheckState& st, const DbqKind& kind, const char* block, int remaining) noexcept {
  if (!check_block_length(st, remaining, kDbqLength, kDbqLength, kind.length_code)) return st.count;
  const auto field = [block](Field f) { return field_at(block, f); };
  if (!field(kDbq.kennung).equals(kind.kennung)) TVR_RECORD(st, kind.kennung_code);
  if (std::memcmp(field(kDbq.verfahren), kind.verfahren, static_cast<std::size_t>(kind.verfahren_length)) !=
      0)
    TVR_RECORD(st, kind.verfahren_code);
  const Field numbers[] = {kDbq.datum_verarbeitung, kDbq.datum_erstellung,   kDbq.dateinummer,
                           kDbq.anzahl_datensaetze, kDbq.anzahl_fehlerfreie, kDbq.anzahl_fehlerhafte,
                           kDbq.anzahl_hinweise};
  for (int i = 0; i < 7; ++i)
    if (!field(numbers[i]).numeric()) TVR_RECORD(st, kind.numeric_codes[i]);
  return st.count;
}

}  // namespace

int check_dua_dbqd(CheckState& st, const char* block, int remaining) noexcept {
  return check_dbq(st, kDbqd, block, remaining);
}
int check_dua_dbqk(CheckState& st, const char* block, int remaining) noexcept {
  return check_dbq(st, kDbqk, block, remaining);
}
int check_dua_dbqv(CheckState& st, const char* block, int remaining) noexcept {
  return check_dbq(st, kDbqv, block, remaining);
}

namespace {

// The state of one DSQU check.
struct DsquContext {
  int date = 0;
  int time = 0;
  int sender_kind = 0;
  int fehler_kz = 0;      // FEHLER-KZ as a digit (0 when not a digit)
  int fehler_anzahl = 0;  // FEHLER-ANZAHL as a digit (0 when not a digit)
  bool dbqd = false;      // the marks: "J" announces the block
  bool dbqk = false;
  bool dbqv = false;
};

bool sender_kind_admitted(int kind) noexcept {
  return one_of(kind, kKvtrv, kBatrv, kBwtrv, kPvtrv, kBftds, kDstbf, kRvtkv, kRvtba, kUnnamedKind43);
}

// The fixed number a sender of the kind must have, 0 when any valid number
// will do, and the code that refuses another.
struct FixedNumber {
  int number;
  int code;
};

FixedNumber fixed_sender(int kind) noexcept {
  switch (kind) {
    case kRvtkv:
    case kRvtba:
    case kUnnamedKind43:
      return {kRvReceiver, DSQUv08};
    case kBatrv:
      return {kBatrvNumber, DSQUv09};
    case kBwtrv:
      return {kBwtrvNumber, DSQUv09};
    case kBztrv:
      return {kBztrvNumber, DSQUv09};
    default:
      return {0, kNoCode};
  }
}

FixedNumber fixed_receiver(int kind) noexcept {
  switch (kind) {
    case kKvtrv:
    case kPvtrv:
      return {kRvReceiver, DSQUv11};
    case kRvtbw:
      return {kBwtrvNumber, DSQUv13};
    case kRvtbz:
      return {kBztrvNumber, DSQUv13};
    case kRvtba:
      return {kBatrvNumber, DSQUv13};
    default:
      return {0, kNoCode};
  }
}

// BBNR-ABSENDER or BBNR-EMPFAENGER: unreadable, a refused A number (from
// 20180101) or an establishment number refused for ordinary prefixes records
// `invalid` and nothing more; a valid establishment number must be the kind's
// fixed one (an A number has none); the 7 blanks behind are tested last.
int check_party_number(CheckState& st, FieldBytes field, const DsquContext& c, FixedNumber fixed,
                       int invalid) noexcept {
  const NumberField number = read_number_field(field, c.date);
  if (check_number_field(number, kBbnrOrdinaryPrefix) != NumberFieldCheck::valid) {
    TVR_RECORD(st, invalid);
    return st.count;
  }
  if (!number.a_number && fixed.number != 0 && number.value != fixed.number) TVR_RECORD(st, fixed.code);
  if (!number.tail_blank) TVR_RECORD(st, invalid);
  return st.count;
}

int check_creation(CheckState& st, const Rec& rec, const DsquContext& c) noexcept {
  constexpr CreationStampCodes codes{DSQUv18, DSQUv19, DSQUv20, DSQUv21};
  CreationStamp stamp{};
  TVR_STOP_AT_NINE(check_creation_stamp(st, rec.field(kDsqu.datum_erstellung), c.date, codes, &stamp));
  // Stamped on the processing day at or after the processing time.
  if (stamp.time >= 0 && stamp.date == c.date && stamp.time >= c.time) TVR_RECORD(st, DSQUv22);
  return st.count;
}

int check_error_flags(CheckState& st, const Rec& rec, DsquContext& c) noexcept {
  const FieldBytes kz = rec.field(kDsqu.fehler_kennz);
  if (!kz.numeric()) {
    TVR_RECORD(st, DSQUv25);
  } else {
    c.fehler_kz = kz.byte() - '0';
    if (c.fehler_kz > 1) TVR_RECORD(st, DSQUv26);
  }
  const FieldBytes anzahl = rec.field(kDsqu.fehler_anzahl);
  if (!anzahl.numeric()) {
    TVR_RECORD(st, DSQUv28);
  } else {
    c.fehler_anzahl = anzahl.byte() - '0';
    if (c.fehler_anzahl > 0 && c.fehler_kz == 0) TVR_RECORD(st, DSQUv29);
    if (c.fehler_anzahl == 0 && c.fehler_kz != 0) TVR_RECORD(st, DSQUv30);
  }
  return st.count;
}

// A mark "J" or "N"; anything else records `invalid` and counts as "N".
int read_mark(CheckState& st, FieldBytes field, bool* announced, int invalid) noexcept {
  *announced = field.ch() == 'J';
  if (!*announced && field.ch() != 'N') TVR_RECORD(st, invalid);
  return st.count;
}

// The health and care insurers' acknowledgement of a DEUEV file (SenderKinds
// 10, 11 and 12) always carries DBQD; the employment agency and these kinds
// acknowledge no KVDR or KVNR file.
int check_marks(CheckState& st, const Rec& rec, DsquContext& c) noexcept {
  const int kind = c.sender_kind;
  TVR_STOP_AT_NINE(read_mark(st, rec.field(kDsqu.mmqd), &c.dbqd, DSQUv39));
  if (!c.dbqd && one_of(kind, kBwtrv, kBztrv, kPvtrv)) TVR_RECORD(st, DSQUv41);
  TVR_STOP_AT_NINE(read_mark(st, rec.field(kDsqu.mmqk), &c.dbqk, DSQUv45));
  TVR_STOP_AT_NINE(read_mark(st, rec.field(kDsqu.mmqv), &c.dbqv, DSQUv47));
  if (!c.dbqd && !c.dbqk && !c.dbqv) TVR_RECORD(st, DSQUv49);
  if ((c.dbqk || c.dbqv) && one_of(kind, kBatrv, kBwtrv, kBztrv, kPvtrv)) TVR_RECORD(st, DSQUv50);
  return st.count;
}

// ---- the DataBlockChain ------------------------------------------------------------------------

int walk_dbqd(CheckState& st, const char* b, int r, DsquContext&, int* len) noexcept {
  *len = kDbqLength;
  return check_dua_dbqd(st, b, r);
}
int walk_dbqk(CheckState& st, const char* b, int r, DsquContext&, int* len) noexcept {
  *len = kDbqLength;
  return check_dua_dbqk(st, b, r);
}
int walk_dbqv(CheckState& st, const char* b, int r, DsquContext&, int* len) noexcept {
  *len = kDbqLength;
  return check_dua_dbqv(st, b, r);
}

constexpr ChainStep<DsquContext> kDsquChain[] = {
    {"DBQD", [](const DsquContext& c) noexcept { return c.dbqd; }, DSQUv40, walk_dbqd, nullptr},
    {"DBQK", [](const DsquContext& c) noexcept { return c.dbqk; }, DSQUv46, walk_dbqk, nullptr},
    {"DBQV", [](const DsquContext& c) noexcept { return c.dbqv; }, DSQUv48, walk_dbqv, nullptr},
};

}  // namespace

// A returned acknowledgement (FEHLER-KZ 1) is walked like every other DEUEV
// record: its announced blocks, then FEHLER-ANZAHL DBFE blocks and the tail.
int check_dua_dsqu(CheckState& st, const char* record, int* length, int sender_kind, const char*,
                   const char* timestamp) noexcept {
  DsquContext c;
  get_check_date(timestamp, &c.date, &c.time);
  c.sender_kind = sender_kind;

  RecordArg arg(record, length);
  if (!check_record_length(st, arg, kDsquLength, kDsquMinimum, false, DSQUv55)) return st.count;
  const Rec rec(arg.data, arg.given);

  if (!rec.field(kDsqu.kennung).equals("DSQU")) TVR_RECORD(st, DSQUv01);
  if (!sender_kind_admitted(sender_kind)) TVR_RECORD(st, DSQUv02);
  if (!rec.field(kDsqu.verfahren).blank()) TVR_RECORD(st, DSQUv04);
  TVR_STOP_AT_NINE(
      check_party_number(st, rec.field(kDsqu.absendernummer), c, fixed_sender(sender_kind), DSQUv06));
  TVR_STOP_AT_NINE(
      check_party_number(st, rec.field(kDsqu.empfaengernummer), c, fixed_receiver(sender_kind), DSQUv10));

  // A wrong version does not end the check: the record has one layout.
  const FieldBytes version = rec.field(kDsqu.versions_nr);
  if (!version.numeric()) {
    TVR_RECORD(st, DSQUv15);
  } else if (!version.equals("01")) {
    TVR_RECORD(st, DSQUv16);
  }

  TVR_STOP_AT_NINE(check_creation(st, rec, c));
  TVR_STOP_AT_NINE(check_error_flags(st, rec, c));
  if (!rec.field(kDsqu.version_kernpruefung).numeric()) TVR_RECORD(st, DSQUv37);
  if (!rec.field(kDsqu.reserve_65).blank()) TVR_RECORD(st, DSQUv35);
  TVR_STOP_AT_NINE(check_marks(st, rec, c));
  if (!rec.field(kDsqu.reserve_173).blank()) TVR_RECORD(st, DSQUv51);

  if (ends_as_shortened_record(st, arg, kDsquLength, c.dbqd || c.dbqk || c.dbqv, DSQUv55)) return st.count;

  ChainCursor chain(arg.data, arg.given, kDsquLength);
  if (!walk_chain<kDsquChain>(st, arg, chain, c)) return st.count;
  return check_dbfe_blocks_and_tail(st, arg, chain, c.fehler_kz, c.fehler_anzahl, kDbfeCodes, DSQUv55);
}

}  // namespace tvr::dua

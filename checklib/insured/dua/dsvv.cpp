// DSVV, the DEUEV record by which an employer or the pension insurance names
// a person with all three person blocks DBNA, DBGB and DBAN: the fixed part
// field by field, then the blocks, the DBFE blocks and the tail. Its length
// rule is its own: any record of at least 174 bytes is read (the missing tail
// as blanks) whatever the RecordFlags, and the length argument is written only
// once the fixed part has been tested.
#include "core/betriebsnummer.h"
#include "core/framing.h"
#include "core/numbers.h"
#include "core/record_view.h"
#include "core/text.h"
#include "insured/dua/dua.h"
#include "insured/dua/person_blocks.h"

namespace tvr::dua {
namespace {

struct DsvvLayout : RecordHeadLayout {
  Field vsnr{63, 12};
  Field kennzrm{75, 1};
  Field reserve_76{76, 1};
  Field bbnrvu{77, 15};  // the 8 characters of the number are tested, not the 7 behind
  Field az_vu{92, 20};
  Field ds_id{112, 32};
  Field reserve_144{144, 2};
  Field mmueb{146, 1};  // blank, "1" or "5"
  Field reserve_147{147, 24};
  Field mmna{171, 1};  // must be "J"
  Field mmgb{172, 1};  // must be "J"
  Field mman{173, 1};  // must be "J"
  Field reserve_174{174, 26};
};
inline constexpr DsvvLayout kDsvv{};
inline constexpr int kDsvvLength = 200;
inline constexpr int kDsvvLeast = 174;  // the least it is read with, whatever the flags
static_assert(fields_chain(kDsvv, kDsvvLength));

using Rec = PaddedView<kDsvvLength>;

// DBGB reads a DSVV without nationality key: it passes SASC 999, no
// interim number, no pension-scheme match, no GD, version 1, and accepts a
// blank GB-ORT.
inline constexpr int kDsvvSasc = 999;
inline constexpr int kDsvvPersonVersion = 1;

// The state of one DSVV check; the person blocks read and fill `person`.
struct DsvvContext {
  int date = 0;
  int time = 0;
  int sender_kind = 0;
  int fehler_kz = 0;      // FEHLER-KZ: 0 or 1, -1 a refused digit, 0 not a digit
  int fehler_anzahl = 0;  // FEHLER-ANZAHL as a digit (0 when not a digit)
  bool dbna = false;      // the marks: "J" announces the block
  bool dbgb = false;
  bool dban = false;
  PersonContext person;
};

bool sender_kind_admitted(int kind) noexcept { return one_of(kind, kAgtrv, kRvtag, kZstrv, kRvtzs); }

// The employers and their service centres (SenderKinds 15 and 73) report to
// the pension insurance: no VSNR, no returned records, KENNZRM 0.
bool from_employer(const DsvvContext& c) noexcept { return one_of(c.sender_kind, kAgtrv, kZstrv); }

// ABSENDERNUMMER: an unreadable or refused number records DSVV020 and no
// more; an A number with a wrong check digit DSVV024; the 7 blanks behind a
// number that was read last.
int check_sender(CheckState& st, FieldBytes field, const DsvvContext& c) noexcept {
  const NumberField number = read_number_field(field, c.date);
  switch (check_number_field(number, kBbnrOrdinaryPrefix, c.date)) {
    case NumberFieldCheck::unreadable:
    case NumberFieldCheck::refused_number:
      TVR_RECORD(st, DSVV020);
      return st.count;
    case NumberFieldCheck::refused_a_number:
      TVR_RECORD(st, DSVV024);
      break;
    case NumberFieldCheck::valid:
      break;
  }
  if (!number.tail_blank) TVR_RECORD(st, DSVV020);
  return st.count;
}

// EMPFAENGERNUMMER: unreadable records DSVV030 and nothing more is tested of
// it; a refused number DSVV030, a refused A number DSVV034; the employers
// report to the pension insurance only; then the 7 blanks.
int check_receiver(CheckState& st, FieldBytes field, const DsvvContext& c) noexcept {
  const NumberField number = read_number_field(field, c.date);
  const NumberFieldCheck verdict = check_number_field(number, kBbnrOrdinaryPrefix, c.date);
  if (verdict == NumberFieldCheck::unreadable) {
    TVR_RECORD(st, DSVV030);
    return st.count;
  }
  if (verdict == NumberFieldCheck::refused_number) TVR_RECORD(st, DSVV030);
  if (verdict == NumberFieldCheck::refused_a_number) TVR_RECORD(st, DSVV034);
  if (from_employer(c) && number.value != kRvReceiver) TVR_RECORD(st, DSVV032);
  if (verdict != NumberFieldCheck::refused_number && !number.tail_blank) TVR_RECORD(st, DSVV030);
  return st.count;
}

int check_creation(CheckState& st, const Rec& rec, const DsvvContext& c) noexcept {
  constexpr CreationStampCodes codes{DSVV050, DSVV050, DSVV052, DSVV054};
  CreationStamp stamp{};
  return check_creation_stamp(st, rec.field(kDsvv.datum_erstellung), c.date, codes, &stamp);
}

int check_error_flags(CheckState& st, const Rec& rec, DsvvContext& c) noexcept {
  const FieldBytes kz = rec.field(kDsvv.fehler_kennz);
  bool readable = false;
  if (!kz.numeric()) {
    TVR_RECORD(st, DSVV060);
  } else {
    readable = true;
    c.fehler_kz = kz.byte() - '0';
    if (c.fehler_kz > 1) {
      c.fehler_kz = -1;
      TVR_RECORD(st, DSVV060);
    }
  }
  if (readable && c.fehler_kz != 0 && from_employer(c)) TVR_RECORD(st, DSVV062);
  const FieldBytes anzahl = rec.field(kDsvv.fehler_anzahl);
  if (!anzahl.numeric()) {
    TVR_RECORD(st, DSVV070);
  } else {
    c.fehler_anzahl = anzahl.byte() - '0';
    if (c.fehler_anzahl > 0 && c.fehler_kz == 0) TVR_RECORD(st, DSVV070);
    if (c.fehler_anzahl == 0 && c.fehler_kz != 0) TVR_RECORD(st, DSVV072);
  }
  return st.count;
}

// From the other SenderKinds the VSNR is not tested here: DBGB tests it.
int check_person_fields(CheckState& st, const Rec& rec, const DsvvContext& c) noexcept {
  if (from_employer(c) && !rec.field(kDsvv.vsnr).blank()) TVR_RECORD(st, DSVV080);
  const FieldBytes kennzrm = rec.field(kDsvv.kennzrm);
  if (!kennzrm.numeric() || (from_employer(c) && kennzrm.ch() != '0')) TVR_RECORD(st, DSVV090);
  if (!rec.field(kDsvv.reserve_76).blank()) TVR_RECORD(st, DSVV100);

  const FieldBytes bbnrvu = rec.field(kDsvv.bbnrvu).part(kNumberField.number);
  if (!bbnrvu.numeric() ||
      check_betriebsnummer(bbnrvu.digits(), kBbnrOrdinaryPrefix, c.date) != BetriebsnummerResult::valid)
    TVR_RECORD(st, DSVV110);
  if (check_reference_chars(rec.field(kDsvv.az_vu), kDsvv.az_vu.width) != 0) TVR_RECORD(st, DSVV120);
  if (check_reference_chars(rec.field(kDsvv.ds_id), kDsvv.ds_id.width) != 0) TVR_RECORD(st, DSVV130);
  if (!rec.field(kDsvv.reserve_144).blank()) TVR_RECORD(st, DSVV140);
  const char mmueb = rec.field(kDsvv.mmueb).ch();
  if (mmueb != ' ' && mmueb != '1' && mmueb != '5') TVR_RECORD(st, DSVV150);
  if (!rec.field(kDsvv.reserve_147).blank()) TVR_RECORD(st, DSVV160);
  return st.count;
}

// Each block must be announced; a mark other than "J" leaves it unannounced.
int check_marks(CheckState& st, const Rec& rec, DsvvContext& c) noexcept {
  c.dbna = rec.field(kDsvv.mmna).ch() == 'J';
  if (!c.dbna) TVR_RECORD(st, DSVV200);
  c.dbgb = rec.field(kDsvv.mmgb).ch() == 'J';
  if (!c.dbgb) TVR_RECORD(st, DSVV210);
  c.dban = rec.field(kDsvv.mman).ch() == 'J';
  if (!c.dban) TVR_RECORD(st, DSVV220);
  return st.count;
}

// ---- the DataBlockChain ------------------------------------------------------------------------

int walk_dbna(CheckState& st, const char* b, int r, DsvvContext& c, int* len) noexcept {
  *len = kDbnaLength;
  return check_dua_dbna(st, b, r, c.person);
}
int walk_dbgb(CheckState& st, const char* b, int r, DsvvContext& c, int* len) noexcept {
  *len = kDbgbLength;
  return check_dua_dbgb(st, b, r, c.person);
}
int walk_dban(CheckState& st, const char* b, int r, DsvvContext& c, int* len) noexcept {
  *len = kDbanLength;
  return check_dua_dban(st, b, r, c.person);
}

constexpr ChainStep<DsvvContext> kDsvvChain[] = {
    {"DBNA", [](const DsvvContext& c) noexcept { return c.dbna; }, DSVV931, walk_dbna, nullptr},
    {"DBGB", [](const DsvvContext& c) noexcept { return c.dbgb; }, DSVV932, walk_dbgb, nullptr},
    {"DBAN", [](const DsvvContext& c) noexcept { return c.dban; }, DSVV933, walk_dban, nullptr},
};

}  // namespace

int check_dua_dsvv(CheckState& st, const char* record, int* length, int sender_kind, const char*,
                   const char* timestamp) noexcept {
  DsvvContext c;
  get_check_date(timestamp, &c.date, &c.time);
  c.sender_kind = sender_kind;

  // A shorter record is refused whatever the flags; the length is left as given.
  RecordArg arg(record, length);
  if (arg.given < kDsvvLeast) {
    record_error(st, DSVV910);
    return st.count;
  }
  const Rec rec(arg.data, arg.given);

  if (!rec.field(kDsvv.kennung).equals("DSVV")) TVR_RECORD(st, DSVV001);
  if (!sender_kind_admitted(sender_kind)) TVR_RECORD(st, DSVV004);
  if (!rec.field(kDsvv.verfahren).equals("DEUEV")) TVR_RECORD(st, DSVV010);
  TVR_STOP_AT_NINE(check_sender(st, rec.field(kDsvv.absendernummer), c));
  TVR_STOP_AT_NINE(check_receiver(st, rec.field(kDsvv.empfaengernummer), c));

  // A refused version ends the check: the layout is unknown.
  if (!rec.field(kDsvv.versions_nr).equals("01")) {
    record_error(st, DSVV040);
    return st.count;
  }

  TVR_STOP_AT_NINE(check_creation(st, rec, c));
  TVR_STOP_AT_NINE(check_error_flags(st, rec, c));
  TVR_STOP_AT_NINE(check_person_fields(st, rec, c));
  TVR_STOP_AT_NINE(check_marks(st, rec, c));
  if (!rec.field(kDsvv.reserve_174).blank()) TVR_RECORD(st, DSVV230);

  if (arg.given != kDsvvLength) arg.write_length(kDsvvLength);
  c.person.sender_kind = sender_kind;
  c.person.date = c.date;
  c.person.version = kDsvvPersonVersion;
  c.person.vsnr = rec.field(kDsvv.vsnr);
  c.person.itvsnr = false;
  c.person.sasc = kDsvvSasc;
  c.person.match = 0;
  c.person.gd = 0;
  c.person.blank_place_passes = true;
  ChainCursor chain(arg.data, arg.given, kDsvvLength);
  if (!walk_chain<kDsvvChain>(st, arg, chain, c)) return st.count;
  return check_dbfe_blocks_and_tail(st, arg, chain, c.fehler_kz, c.fehler_anzahl, kDbfeCodes, DSVV910);
}

}  // namespace tvr::dua

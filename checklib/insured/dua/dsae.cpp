// DSAE, the DEUEV report of periods that the employment agency, the
// municipalities, the health insurers and other paying bodies send to the
// pension insurance: the fixed part field by field, then the chain of its one
// announced block (DBAZ or DBEZ), the DBFE blocks and the tail.
#include "insured/dua/dsae.h"

#include "core/betriebsnummer.h"
#include "core/dates.h"
#include "core/framing.h"
#include "core/numbers.h"
#include "core/text.h"
#include "core/vsnr.h"
#include "insured/dua/dua.h"
#include "core/vsnr_codes.h"

namespace tvr::dua {
namespace {

using Rec = PaddedView<kDsaeLength>;

// Processing dates from which senders and values are admitted (the release
// dates of dua.h): kJun2015 SenderKind 12 and 43; kJul2016 SenderKind 10 and
// 41 and their numbers; kJun2013 KENNZ-UEBERGANG "A".

// The fixed numbers of dua.h, and those only this record compares:
inline constexpr int kBatrvSender2 = 12621621;  // the employment agency's second sender number
inline constexpr int kUetbfNumber2 = 98702232;  // SenderKind 22: second sender and BBNR-VU
inline constexpr int kBwtrvBbnrVu = 98799972;  // SenderKind 10: BBNR-VU

// The range of numbers of SenderKind 12 (996xxxxx).
constexpr bool is_pvtrv_number(int n) noexcept { return n / 100000 == kPvtrvPrefix; }

// SenderKind 10 counts among the paying bodies from 20160701.
bool bwtrv_active(const DsaeContext& c) noexcept {
  return c.sender_kind == kBwtrv && from(c.date, kJul2016);
}

bool sender_kind_admitted(int kind, int date) noexcept {
  if (one_of(kind, kKvtwl, kKvtrv, kBatrv, kKttrv, kBftds, kDstbf, kSotbf, kUetbf, kRvtba, kRvtkt))
    return true;
  if (kind == kPvtrv || kind == kUnnamedKind43) return from(date, kJun2015);
  if (kind == kBwtrv || kind == kRvtbw) return from(date, kJul2016);
  return false;
}

// ---- ABSENDERNUMMER and EMPFAENGERNUMMER ----------------------------------------------------

bool sender_listed(const DsaeContext& c, int n) noexcept {
  switch (c.sender_kind) {
    case kBatrv:
      return n == kBatrvNumber || n == kBatrvSender2;
    case kUetbf:
      return n == kUetbfNumber || n == kUetbfNumber2;
    case kPvtrv:
      return is_pvtrv_number(n);
    default:
      return !bwtrv_active(c) || n == kBwtrvNumber;
  }
}

bool receiver_listed(const DsaeContext& c, int n) noexcept {
  switch (c.sender_kind) {
    case kKvtwl:
    case kKvtrv:
      return n == kRvReceiver || n == kMinersDataOffice;  // the health insurers' second receiver
    case kBatrv:
    case kKttrv:
    case kPvtrv:
      return n == kRvReceiver;
    case kRvtba:
      return n == kBatrvNumber;
    case kUnnamedKind43:
      return is_pvtrv_number(n);
    case kBwtrv:
      return !from(c.date, kJul2016) || n == kRvReceiver;
    case kRvtbw:
      return !from(c.date, kJul2016) || n == kBwtrvNumber;
    default:
      return true;
  }
}

// A number field: any refusal records `invalid`; a valid number off the
// sender's list records `unlisted`; the 7 blanks behind a valid number are
// tested last (`invalid`).
int check_party_number(CheckState& st, FieldBytes field, const DsaeContext& c,
                       bool (*listed)(const DsaeContext&, int), int invalid, int unlisted) noexcept {
  const NumberField number = read_number_field(field, c.date);
  if (check_number_field(number, kBbnrOrdinaryPrefix) != NumberFieldCheck::valid) {
    TVR_RECORD(st, invalid);
    return st.count;
  }
  if (!listed(c, number.value)) TVR_RECORD(st, unlisted);
  if (!number.tail_blank) TVR_RECORD(st, invalid);
  return st.count;
}

// ---- DATUM-ERSTELLUNG and the error flags ----------------------------------------------------

int check_creation(CheckState& st, const Rec& rec, const DsaeContext& c) noexcept {
  constexpr CreationStampCodes codes{DSAE050, DSAE052, DSAE054, DSAE056};
  CreationStamp stamp{};
  TVR_STOP_AT_NINE(check_creation_stamp(st, rec.field(kDsae.datum_erstellung), c.date, codes, &stamp));
  // A record stamped at or after the processing time of the same day.
  if (stamp.time >= 0 && stamp.date == c.date && stamp.time >= c.time) TVR_RECORD(st, DSAE058);
  return st.count;
}

int check_error_flags(CheckState& st, const Rec& rec, DsaeContext& c) noexcept {
  const FieldBytes kz = rec.field(kDsae.fehler_kennz);
  if (!kz.numeric()) {
    TVR_RECORD(st, DSAE060);
  } else {
    c.fehler_kz = kz.byte() - '0';
    if (c.fehler_kz > 2) TVR_RECORD(st, DSAE062);
    // The paying bodies send no returned records.
    const bool paying_body =
        in(c.sender_kind, kKvtwl, kKttrv) || one_of(c.sender_kind, kPvtrv, kSotbf, kUetbf) || bwtrv_active(c);
    if (c.fehler_kz != 0 && paying_body) TVR_RECORD(st, DSAEv35);
  }
  const FieldBytes anzahl = rec.field(kDsae.fehler_anzahl);
  if (!anzahl.numeric()) {
    TVR_RECORD(st, DSAE070);
  } else {
    c.fehler_anzahl = anzahl.byte() - '0';
    if (c.fehler_anzahl == 0 && c.fehler_kz > 0) TVR_RECORD(st, DSAEv50);
    if (c.fehler_anzahl != 0 && c.fehler_kz == 0) TVR_RECORD(st, DSAE072);
  }
  return st.count;
}

// ---- VSNR, VSTR, BBNR-VU, AZ-VU ------------------------------------------------------------------

// The first test that applies decides: an area that is not two digits, a
// refused number, then the number's own check. Only a number that passes gives
// the birth date.
constexpr VsnrCodes kDsaeVsnr{DSAE082, DSAE084, DSAE086, DSAE088};

int check_vsnr_field(CheckState& st, const Rec& rec, DsaeContext& c) noexcept {
  const FieldBytes vsnr = rec.field(kDsae.vsnr);
  c.vsnr = vsnr;
  c.birth_date = 0;
  if (!is_numeric(vsnr, 2)) {
    TVR_RECORD(st, DSAE082);
  } else if (is_blocked_vsnr(vsnr)) {
    TVR_RECORD(st, DSAE089);
  } else {
    const VsnrResult result = check_vsnr(vsnr, c.sender_kind, nullptr, 0);
    if (result == VsnrResult::valid) c.birth_date = vsnr_birth_date(vsnr, c.date);
    record_mapped(st, vsnr_code(result, kDsaeVsnr));
  }
  return st.count;
}

int check_vstr(CheckState& st, const Rec& rec, DsaeContext& c) noexcept {
  const FieldBytes vstr = rec.field(kDsae.vstr);
  c.vstr = vstr;
  const char a = vstr.ch(0), b = vstr.ch(1);
  const bool branch = b == 'B' || b == 'C' || b == 'G';
  const bool general = a == '0' && (b == 'A' || branch);  // 0A, 0B, 0C, 0G
  const bool b_row = a == 'B' && (b == 'A' || branch);    // BA, BB, BC, BG
  const bool valid = vstr.blank() || general || b_row || (a == 'A' && branch);
  if (!valid) {
    TVR_RECORD(st, DSAE120);
    return st.count;
  }
  const int kind = c.sender_kind;
  if ((in(kind, kKvtwl, kKttrv) || kind == kPvtrv || bwtrv_active(c)) && !general) TVR_RECORD(st, DSAE124);
  if (kind == kDstbf && !(b_row || vstr.equals("0B"))) TVR_RECORD(st, DSAE132);
  return st.count;
}

int check_bbnr_vu(CheckState& st, const Rec& rec, DsaeContext& c) noexcept {
  const FieldBytes field = rec.field(kDsae.bbnr_vu);
  const int n = is_numeric(field, 8) ? digits_to_int(field, 8) : -1;
  c.bbnr_vu = 0;
  if (n < 0 || check_betriebsnummer(n, kBbnrOrdinaryPrefix, 0) != BetriebsnummerResult::valid) {
    TVR_RECORD(st, DSAE142);
    return st.count;
  }
  c.bbnr_vu = n;
  if (c.sender_kind == kUetbf && n != kUetbfNumber && n != kUetbfNumber2) TVR_RECORD(st, DSAE158);
  if (c.sender_kind == kPvtrv && !is_pvtrv_number(n)) TVR_RECORD(st, DSAE159);
  if (bwtrv_active(c) && n != kBwtrvBbnrVu) TVR_RECORD(st, DSAE157);
  if (!is_blank(field + 8, 7)) TVR_RECORD(st, DSAE142);
  return st.count;
}

// The employment agency's file reference: 8 digits, a capital letter, 3 digits.
int check_az_vu(CheckState& st, const Rec& rec, const DsaeContext& c) noexcept {
  if (c.sender_kind != kBatrv) return st.count;
  const FieldBytes az = rec.field(kDsae.az_vu);
  if (!(is_numeric(az, 8) && is_ascii_upper(az.byte(8)) && is_numeric(az + 9, 3))) TVR_RECORD(st, DSAE160);
  return st.count;
}

// ---- the block markers and the marks behind them ------------------------------------------

// A marker "J" or "N"; anything else records `invalid` and counts as "N".
int read_marker(CheckState& st, FieldBytes field, bool* announced, int invalid) noexcept {
  *announced = field.ch() == 'J';
  if (!*announced && field.ch() != 'N') TVR_RECORD(st, invalid);
  return st.count;
}

int check_markers(CheckState& st, const Rec& rec, DsaeContext& c) noexcept {
  // These senders report only periods of wage-replacement benefits.
  const bool benefits_only = one_of(c.sender_kind, kPvtrv, kSotbf, kUetbf) || bwtrv_active(c);
  TVR_STOP_AT_NINE(read_marker(st, rec.field(kDsae.mmaz), &c.dbaz, DSAE400));
  if (benefits_only && c.dbaz) TVR_RECORD(st, DSAE406);
  TVR_STOP_AT_NINE(read_marker(st, rec.field(kDsae.mmez), &c.dbez, DSAE410));
  if (!c.dbaz && !c.dbez) TVR_RECORD(st, DSAE412);
  if (c.dbaz && c.dbez) TVR_RECORD(st, DSAE402);
  if (benefits_only && !c.dbez) TVR_RECORD(st, DSAE416);
  return st.count;
}

int check_tail_fields(CheckState& st, const Rec& rec, const DsaeContext& c) noexcept {
  const int kind = c.sender_kind;
  if (!rec.field(kDsae.reserve_172).blank()) TVR_RECORD(st, DSAE420);

  // KENNZ-UEBERGANG: 1-7, 9 and "A" belong to the employment agency and the
  // SenderKinds 18 and 19, 8 to SenderKinds 9, 18, 19 and 40.
  const char mark = rec.field(kDsae.kennz_uebergang).ch();
  const bool digit = mark >= '1' && mark <= '9';
  if (!(mark == ' ' || digit || (mark == 'A' && from(c.date, kJun2013)))) {
    TVR_RECORD(st, DSAE360);
  } else if (mark == '8') {
    if (!one_of(kind, kKttrv, kBftds, kDstbf, kRvtkt)) TVR_RECORD(st, DSAE365);
  } else if (mark != ' ') {
    if (!one_of(kind, kBatrv, kBftds, kDstbf)) TVR_RECORD(st, DSAE362);
  }

  if (!rec.field(kDsae.reserve_181).blank()) TVR_RECORD(st, DSAE430);
  const FieldBytes vernrkp = rec.field(kDsae.vernrkp);
  if (vernrkp.numeric()) {
    if (!in(kind, kKvtrv, kKttrv)) TVR_RECORD(st, DSAE555);
  } else if (!vernrkp.blank()) {
    TVR_RECORD(st, DSAE550);
  }
  if (!rec.field(kDsae.reserve_188).blank()) TVR_RECORD(st, DSAE440);
  return st.count;
}

// ---- the DataBlockChain ------------------------------------------------------------------------

constexpr ChainStep<DsaeContext> kDsaeChain[] = {
    {"DBAZ", [](const DsaeContext& c) noexcept { return c.dbaz; }, DSAE930,
     walk_fixed_block<check_dua_dbaz, kDbazLength, DsaeContext>, nullptr},
    {"DBEZ", [](const DsaeContext& c) noexcept { return c.dbez; }, DSAE931,
     walk_fixed_block<check_dua_dbez, kDbezLength, DsaeContext>, nullptr},
};

}  // namespace

int check_dua_dsae(CheckState& st, const char* record, int* length, int sender_kind, const char*,
                   const char* timestamp) noexcept {
  DsaeContext c;
  get_check_date(timestamp, &c.date, &c.time);
  c.sender_kind = sender_kind;

  RecordArg arg(record, length);
  if (!check_record_length(st, arg, kDsaeLength, kDsaeMinimum, false, DSAE910)) return st.count;
  const Rec rec(arg.data, arg.given);

  if (!rec.field(kDsae.kennung).equals("DSAE")) TVR_RECORD(st, DSAEv01);
  if (!sender_kind_admitted(sender_kind, c.date)) TVR_RECORD(st, DSAE004);
  if (!rec.field(kDsae.verfahren).equals("DEUEV")) TVR_RECORD(st, DSAEv05);
  TVR_STOP_AT_NINE(
      check_party_number(st, rec.field(kDsae.absendernummer), c, sender_listed, DSAE020, DSAE022));
  TVR_STOP_AT_NINE(
      check_party_number(st, rec.field(kDsae.empfaengernummer), c, receiver_listed, DSAE030, DSAE032));

  // A refused version ends the check: the layout is that of version 01.
  const FieldBytes version = rec.field(kDsae.versions_nr);
  if (!version.numeric()) {
    record_error(st, DSAE040);
    return st.count;
  }
  if (!version.equals("01")) {
    record_error(st, DSAE042);
    return st.count;
  }

  TVR_STOP_AT_NINE(check_creation(st, rec, c));
  TVR_STOP_AT_NINE(check_error_flags(st, rec, c));
  TVR_STOP_AT_NINE(check_vsnr_field(st, rec, c));
  TVR_STOP_AT_NINE(check_vstr(st, rec, c));
  TVR_STOP_AT_NINE(check_bbnr_vu(st, rec, c));
  TVR_STOP_AT_NINE(check_az_vu(st, rec, c));
  if (!rec.field(kDsae.reserve_112).blank()) TVR_RECORD(st, DSAE390);
  TVR_STOP_AT_NINE(check_markers(st, rec, c));
  TVR_STOP_AT_NINE(check_tail_fields(st, rec, c));

  // Too few bytes for the announced block is recorded; the walk then finds
  // the block missing or short.
  const int announced = (c.dbaz ? kDbazLength : 0) + (c.dbez ? kDbezLength : 0);
  if (!holds_announced_blocks(arg, kDsaeLength, announced)) TVR_RECORD(st, DSAE910);

  ChainCursor chain(arg.data, arg.given, kDsaeLength);
  if (!walk_chain<kDsaeChain>(st, arg, chain, c)) return st.count;
  return check_dbfe_blocks_and_tail(st, arg, chain, c.fehler_kz, c.fehler_anzahl, kDbfeCodes, DSAE910);
}

}  // namespace tvr::dua

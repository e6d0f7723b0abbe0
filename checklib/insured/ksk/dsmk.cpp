// DSMK, the fund's membership data: the fixed part, then the chain DBMK,
// DBNA, DBAN, the DBFE blocks and the tail. DSMK has no shortened form.
#include "core/betriebsnummer.h"
#include "core/dates.h"
#include "core/record_view.h"
#include "core/text.h"
#include "core/vsnr_codes.h"
#include "insured/ksk/blocks.h"
#include "insured/ksk/ksk.h"
#include "insured/ksk/records.h"

namespace tvr::ksk {
namespace {

// The fixed part, 220 bytes.
struct DsmkLayout : RecordHeadLayout {
  Field bbnr_63{63, 15};       // 8 characters, 7 blanks
  Field vsnr{78, 12};
  Field geburtsdatum{90, 8};
  Field partner{98, 15};       // 8 characters, 7 blanks
  Field no_rule_113{113, 40};
  Field bbnr_153{153, 15};
  Field no_rule_168{168, 20};
  Field bbnr_188{188, 15};
  Field reserve{203, 14};
  Field mmmk{217, 1};  // "J": DBMK follows
  Field mmna{218, 1};  // "J": DBNA follows
  Field mman{219, 1};  // "J": DBAN follows
};
inline constexpr DsmkLayout kDsmk{};
inline constexpr int kDsmkLength = 220;
static_assert(fields_chain(kDsmk, kDsmkLength));

constexpr HeadCodes kHeadCodes{DSMK040, DSMK041, {DSMK050, DSMK051, DSMK052, DSMK053}, DSMK053,
                               DSMK060, DSMK061, DSMK070, DSMK071};
constexpr VsnrCodes kVsnrCodes{DSMK091, DSMK092, DSMK093, DSMK094};

struct DsmkContext {
  int date = 0;
  int sender_kind = 0;
  bool mk = false, na = false, an = false;  // MMMK, MMNA, MMAN "J"
};

// An establishment number field of the fixed part: 8 digits, and when not 0
// a number of the ordinary prefixes; the 7 blanks behind it. Each fault
// records `code`. Answers the count, 9 at the ninth error.
int check_optional_establishment(CheckState& st, const NumberField& number, int code) noexcept {
  if (!in(number.value, 0, 99999999) ||
      (number.value != 0 && !valid_establishment(number, kBbnrOrdinaryPrefix)))
    TVR_RECORD(st, code);
  if (!number.tail_blank) TVR_RECORD(st, code);
  return st.count;
}

// The birth date: digits; a date whose day may be 00, or any text ending in
// "00"; not more than 150 years back, not after the processing date (an
// incomplete date compared as its eight digits).
int check_birth_date(CheckState& st, const FieldBytes& field, int date) noexcept {
  if (!field.numeric()) return record_error(st, DSMK100);
  if (parse_date_day_zero(field, kDateYmd) < 0 && !(field.ch(6) == '0' && field.ch(7) == '0'))
    return record_error(st, DSMK101);
  const int born = field.digits();
  if (born < date_minus_150_years(date)) TVR_RECORD(st, DSMK102);
  if (born > date) TVR_RECORD(st, DSMK103);
  return st.count;
}

// Answers 9 when a version error or the ninth error ends the check.
int check_fixed_part(CheckState& st, const char* rec, DsmkContext& c, int time, HeadValues& head) noexcept {
  if (!field_at(rec, kDsmk.kennung).equals("DSMK")) TVR_RECORD(st, DSMK001);
  if (!field_at(rec, kDsmk.verfahren).equals("MVKSK")) TVR_RECORD(st, DSMKv05);

  // ABSENDERNUMMER: the fund's number as text.
  const FieldBytes sender = field_at(rec, kDsmk.absendernummer);
  if (!sender.equals("28180427")) TVR_RECORD(st, DSMK020);
  if (!read_establishment(sender).tail_blank) TVR_RECORD(st, DSMK020);
  const NumberField receiver = read_establishment(field_at(rec, kDsmk.empfaengernummer));
  const bool receiver_valid = valid_establishment(receiver, kBbnrAnyPrefix);
  if (!receiver_valid) TVR_RECORD(st, DSMKv20);
  if (!receiver.tail_blank) TVR_RECORD(st, DSMKv20);

  if (!check_head_from_version(st, rec, c.date, time, kHeadCodes, &head)) return kMaxErrors;

  TVR_STOP_AT_NINE(check_optional_establishment(st, read_establishment(field_at(rec, kDsmk.bbnr_63)), DSMK080));
  // VSNR: a blank one is not tested further.
  const FieldBytes vsnr = field_at(rec, kDsmk.vsnr);
  if (vsnr.blank()) {
    TVR_RECORD(st, DSMK090);
  } else {
    TVR_STOP_AT_NINE(check_vsnr_and_area_40(st, vsnr, c.sender_kind, kVsnrCodes, DSMK092));
  }
  TVR_STOP_AT_NINE(check_birth_date(st, field_at(rec, kDsmk.geburtsdatum), c.date));

  // The partner: the fund or its partner number.
  const NumberField partner = read_establishment(field_at(rec, kDsmk.partner));
  if (!in(partner.value, 0, 99999999) || !is_fund_or_partner(partner.value)) TVR_RECORD(st, DSMK110);
  if (!partner.tail_blank) TVR_RECORD(st, DSMK110);

  // In the fund's files the establishment at 153 is the receiver.
  const NumberField bbnr_153 = read_establishment(field_at(rec, kDsmk.bbnr_153));
  TVR_STOP_AT_NINE(check_optional_establishment(st, bbnr_153, DSMK150));
  if (c.sender_kind == kKsmnk && receiver_valid && bbnr_153.value != receiver.value) TVR_RECORD(st, DSMK152);
  // The establishment at 188: blank, or a valid number.
  const FieldBytes bbnr_188 = field_at(rec, kDsmk.bbnr_188);
  if (!bbnr_188.blank()) {
    const NumberField number = read_establishment(bbnr_188);
    if (!valid_establishment(number, kBbnrOrdinaryPrefix)) TVR_RECORD(st, DSMK190);
    if (!number.tail_blank) TVR_RECORD(st, DSMK190);
  }
  if (!field_at(rec, kDsmk.reserve).blank()) TVR_RECORD(st, DSMK200);

  c.mk = field_at(rec, kDsmk.mmmk).ch() == 'J';
  c.na = field_at(rec, kDsmk.mmna).ch() == 'J';
  c.an = field_at(rec, kDsmk.mman).ch() == 'J';
  if (!c.mk) TVR_RECORD(st, DSMK210);
  if (!c.na) TVR_RECORD(st, DSMK220);
  if (!c.an) TVR_RECORD(st, DSMK230);
  return st.count;
}

// ---- the DataBlockChain ------------------------------------------------------------------------

int dbmk_in_dsmk(CheckState& st, const char* b, int r, DsmkContext&) noexcept { return check_ksk_dbmk(st, b, r); }
int dbna_in_dsmk(CheckState& st, const char* b, int r, DsmkContext& c) noexcept {
  return check_ksk_dbna(st, b, r, c.sender_kind, c.date);
}
int dban_in_dsmk(CheckState& st, const char* b, int r, DsmkContext& c) noexcept {
  return check_ksk_dban(st, b, r, c.sender_kind, c.date);
}

constexpr ChainStep<DsmkContext> kDsmkChain[] = {
    {"DBMK", [](const DsmkContext& c) noexcept { return c.mk; }, DSMK211,
     walk_fixed_block<dbmk_in_dsmk, kDbmkLength, DsmkContext>, nullptr},
    {"DBNA", [](const DsmkContext& c) noexcept { return c.na; }, DSMK221,
     walk_fixed_block<dbna_in_dsmk, kDbnaLength, DsmkContext>, nullptr},
    {"DBAN", [](const DsmkContext& c) noexcept { return c.an; }, DSMK231,
     walk_fixed_block<dban_in_dsmk, kDbanLength, DsmkContext>, nullptr},
};

}  // namespace

int check_ksk_dsmk(CheckState& st, const char* record, int* length, int sender_kind, const char*,
                   const char* timestamp) noexcept {
  DsmkContext c;
  int time = 0;
  get_check_date(timestamp, &c.date, &time);
  c.sender_kind = sender_kind;

  // No shortened form, even with RecordFlags 1.
  RecordArg arg(record, length);
  if (!check_record_length(st, arg, kDsmkLength, kDsmkLength, false, DSMK910)) return st.count;
  HeadValues head;
  if (check_fixed_part(st, arg.data, c, time, head) == kMaxErrors) return st.count;

  ChainCursor chain(arg.data, arg.given, kDsmkLength);
  if (!walk_chain<kDsmkChain>(st, arg, chain, c)) return st.count;
  return check_dbfe_blocks_and_tail(st, arg, chain, head.fehler_kennz, head.fehler_anzahl, kDbfeCodes, DSMK910);
}

}  // namespace tvr::ksk

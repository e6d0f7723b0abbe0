// DSKS, the fund's report of an insured person: the fixed part, then the
// chain DBSA, DBNA, DBAN, the DBFE blocks and the tail.
#include "core/betriebsnummer.h"
#include "core/record_view.h"
#include "core/text.h"
#include "core/vsnr_codes.h"
#include "insured/ksk/blocks.h"
#include "insured/ksk/ksk.h"
#include "insured/ksk/records.h"

namespace tvr::ksk {
namespace {

// The fixed part, 190 bytes; with RecordFlags 1 at least 173 (up to the
// markers).
struct DsksLayout : RecordHeadLayout {
  Field vsnr{63, 12};
  Field no_rule_75{75, 95};
  Field mmsa{170, 1};  // "J": DBSA follows
  Field mmna{171, 1};  // "J": DBNA follows
  Field mman{172, 1};  // "J": DBAN follows
  Field no_rule_173{173, 17};
};
inline constexpr DsksLayout kDsks{};
inline constexpr int kDsksLength = 190;
inline constexpr int kDsksMinimum = 173;
static_assert(fields_chain(kDsks, kDsksLength));

constexpr HeadCodes kHeadCodes{DSKS040, DSKS042, {DSKS050, DSKS052, DSKS052, DSKS056}, DSKS056,
                               DSKS060, DSKS062, DSKS070, DSKS072};
// check_vsnr's -1 and -2 are one code.
constexpr VsnrCodes kVsnrCodes{DSKS082, DSKS082, DSKS086, DSKS084};

struct DsksContext {
  int date = 0;
  int sender_kind = 0;
  bool sa = false, na = false, an = false;  // MMSA, MMNA, MMAN "J"
};

// Answers 9 when a version error or the ninth error ends the check.
int check_fixed_part(CheckState& st, const char* rec, DsksContext& c, int time, HeadValues& head) noexcept {
  if (!field_at(rec, kDsks.kennung).equals("DSKS")) TVR_RECORD(st, DSKSv01);
  if (!field_at(rec, kDsks.verfahren).equals("MVKSK")) TVR_RECORD(st, DSKSv05);

  // ABSENDERNUMMER: a valid number, the fund's in its own files.
  const NumberField sender = read_establishment(field_at(rec, kDsks.absendernummer));
  if (!valid_establishment(sender, kBbnrAnyPrefix)) {
    TVR_RECORD(st, DSKS020);
  } else if (c.sender_kind == kKsmnk && sender.value != kFundNumber) {
    TVR_RECORD(st, DSKSv10);
  }
  if (!sender.tail_blank) TVR_RECORD(st, DSKS020);
  // EMPFAENGERNUMMER: a valid number, the fund or its partner in a health
  // insurer's file.
  const NumberField receiver = read_establishment(field_at(rec, kDsks.empfaengernummer));
  if (!valid_establishment(receiver, kBbnrAnyPrefix)) {
    TVR_RECORD(st, DSKSv30);
  } else if (c.sender_kind == kKvmnk && !is_fund_or_partner(receiver.value)) {
    TVR_RECORD(st, DSKSv32);
  }
  if (!receiver.tail_blank) TVR_RECORD(st, DSKSv30);

  if (!check_head_from_version(st, rec, c.date, time, kHeadCodes, &head)) return kMaxErrors;

  // VSNR: a blank one is not tested further.
  const FieldBytes vsnr = field_at(rec, kDsks.vsnr);
  if (vsnr.blank()) {
    TVR_RECORD(st, DSKS080);
  } else {
    TVR_STOP_AT_NINE(check_vsnr_and_area_40(st, vsnr, c.sender_kind, kVsnrCodes, DSKS082));
  }

  c.sa = field_at(rec, kDsks.mmsa).ch() == 'J';
  c.na = field_at(rec, kDsks.mmna).ch() == 'J';
  c.an = field_at(rec, kDsks.mman).ch() == 'J';
  if (!c.sa) TVR_RECORD(st, DSKS190);
  if (!c.na) TVR_RECORD(st, DSKS220);
  if (!c.an) TVR_RECORD(st, DSKS240);
  return st.count;
}

// ---- the DataBlockChain ------------------------------------------------------------------------

int dbsa_in_dsks(CheckState& st, const char* b, int r, DsksContext& c) noexcept {
  return check_ksk_dbsa(st, b, r, c.date);
}
int dbna_in_dsks(CheckState& st, const char* b, int r, DsksContext& c) noexcept {
  return check_ksk_dbna(st, b, r, c.sender_kind, c.date);
}
int dban_in_dsks(CheckState& st, const char* b, int r, DsksContext& c) noexcept {
  return check_ksk_dban(st, b, r, c.sender_kind, c.date);
}

constexpr ChainStep<DsksContext> kDsksChain[] = {
    {"DBSA", [](const DsksContext& c) noexcept { return c.sa; }, DSKS925,
     walk_fixed_block<dbsa_in_dsks, kDbsaLength, DsksContext>, nullptr},
    {"DBNA", [](const DsksContext& c) noexcept { return c.na; }, DSKS931,
     walk_fixed_block<dbna_in_dsks, kDbnaLength, DsksContext>, nullptr},
    {"DBAN", [](const DsksContext& c) noexcept { return c.an; }, DSKS933,
     walk_fixed_block<dban_in_dsks, kDbanLength, DsksContext>, nullptr},
};

}  // namespace

int check_ksk_dsks(CheckState& st, const char* record, int* length, int sender_kind, const char*,
                   const char* timestamp) noexcept {
  DsksContext c;
  int time = 0;
  get_check_date(timestamp, &c.date, &time);
  c.sender_kind = sender_kind;

  RecordArg arg(record, length);
  if (!check_record_length(st, arg, kDsksLength, kDsksMinimum, false, DSKS910)) return st.count;
  const PaddedView<kDsksLength> rec(arg.data, arg.given);
  HeadValues head;
  if (check_fixed_part(st, rec.at(0), c, time, head) == kMaxErrors) return st.count;

  // A shortened record carries no blocks.
  if (ends_as_shortened_record(st, arg, kDsksLength, c.sa || c.na || c.an, DSKS910)) return st.count;
  ChainCursor chain(arg.data, arg.given, kDsksLength);
  if (!walk_chain<kDsksChain>(st, arg, chain, c)) return st.count;
  return check_dbfe_blocks_and_tail(st, arg, chain, head.fehler_kennz, head.fehler_anzahl, kDbfeCodes, DSKS910);
}

}  // namespace tvr::ksk

// The insurance facts of a DSME beside the report itself: DBEU (the country of
// birth for the European insurance data), DBKS (miners' and seamen's health
// insurance), DBSV (social-insurance card), DBVR (assignment of an insurance
// number), DBRG (reply on marginal employment) and DBSO (immediate report,
// with its cancellation mark).
//
// Each block opens with its length test (the block's "910", which ends the
// block check) and its identifier (the "001"); a wrong identifier ends DBEU
// only, the other blocks go on with their fields.
#include "insured/dua/insurance_facts_blocks.h"

#include "core/countries.h"
#include "core/dates.h"
#include "core/framing.h"
#include "core/numbers.h"
#include "core/record_view.h"
#include "core/vsnr.h"
#include "insured/dua/dsme.h"
#include "insured/dua/dsme_parts.h"
#include "insured/dua/dua.h"
#include "insured/dua/messages.h"
#include "core/vsnr_codes.h"

namespace tvr::dua {
namespace {

// The block's bytes, blank past the caller's ones (a block shortened under
// RecordFlags 1).
template <int N>
PaddedView<N> view_of(const char* block, int remaining) noexcept {
  return PaddedView<N>(block, remaining < N ? remaining : N);
}

// The length test and the identifier of a block that goes on after a wrong
// identifier. False when the block check ends: its length error, or the
// ninth error.
template <int N>
bool opened(CheckState& st, const PaddedView<N>& b, int remaining, int minimum, int length_code,
            Field kennung, const char (&id)[5], int id_code) noexcept {
  if (!check_block_length(st, remaining, N, minimum, length_code)) return false;
  return b.field(kennung).equals(id) || record_error(st, id_code) != kMaxErrors;
}

// ---- DBKS --------------------------------------------------------------------------------

constexpr int kVaNewRuleFirstPeriod = 20080101;  // by ZEITRAUM-BEGINN
constexpr int kVknr142FirstPeriod = 19960801;    // by ZEITRAUM-BEGINN

// The senders whose SenderKind-7 reports are held to the VKNR rules: the
// miners' health insurer, its data-acceptance office and the miners' office.
constexpr int kVknrSenders[] = {kMinersKk, kMinersDataOffice, kMinersOffice};

// The VKNR rules hold for SenderKinds 18 and 19 and for SenderKind 7 from the
// senders above.
bool vknr_tested(const DsmeContext& c) noexcept {
  if (c.sender_kind == kBftds || c.sender_kind == kDstbf) return true;
  if (c.sender_kind != kKvtrv) return false;
  for (const int sender : kVknrSenders)
    if (sender == c.sender) return true;
  return false;
}

// ---- DBVR --------------------------------------------------------------------------------

bool abgabegrund_allowed(int g) noexcept {
  return in(g, 1, 5) || g == 10 || g == 11 || in(g, 80, 85) || g == 99;
}

// The reasons a SenderKind may give; 0 when it has no list.
int abgabegrund_by_sender(int kind, int g) noexcept {
  switch (kind) {
    case kKvtrv:
      return one_of(g, 1, 4, 10, 80, 99) ? 0 : DBVR015;
    case kBatrv:
    case kKttrv:
    case kPvtrv:
    case kZftrv:
      return one_of(g, 1, 4, 80, 99) ? 0 : DBVR014;
    case kBwtrv:
    case kBztrv:
    case kKstrv:
      return one_of(g, 1, 99) ? 0 : DBVR016;
    default:
      return 0;
  }
}

bool bereichs_nr_allowed(int area) noexcept {
  return area == 0 || in(area, 2, 4) || in(area, 8, 21) || in(area, 23, 26) || area == 28 || area == 29 ||
         in(area, 38, 40) || in(area, 42, 44) || in(area, 48, 61) || in(area, 63, 66) || area == 68 ||
         area == 69 || in(area, 78, 82) || area == 89;
}

// The result of check_vsnr as the code of VSNR-VERGABE; kNoCode when valid.
int vsnr_vergabe_code(VsnrResult r) noexcept { return vsnr_code(r, {DBVR082, DBVR084, DBVR086, DBVR088}); }

constexpr int kItvsnrReasons[] = {1, 2, 4, 5, 10, 11, 99};
constexpr int kAgeOfNinetyReason = 80;  // the reason that may name a person born 90 years back and more
constexpr int kYoungPersonArea = 88;

// ---- DBRG and DBSO ----------------------------------------------------------------------

constexpr int kZaehlerLast = 46;
constexpr int kSofortFirstPeriod = 20090101;

}  // namespace

// ---- the block checks ---------------------------------------------------------------------

int check_dua_dbeu(CheckState& st, const char* block, int remaining, DsmeContext& c) noexcept {
  if (!check_block_length(st, remaining, kDbeuLength, kDbeuMinimum, DBEU910)) return st.count;
  const auto b = view_of<kDbeuLength>(block, remaining);
  if (!b.field(kDbeu.kennung).equals("DBEU")) {
    TVR_RECORD(st, DBEU001);
    return st.count;
  }
  const FieldBytes land = b.field(kDbeu.gb_land);
  if (!land.numeric())
    TVR_RECORD(st, DBEU010);
  else if (check_staatsschluessel(land.digits(), c.date) != 0)
    TVR_RECORD(st, DBEU012);
  return st.count;
}

int check_dua_dbks(CheckState& st, const char* block, int remaining, DsmeContext& c) noexcept {
  const auto b = view_of<kDbksLength>(block, remaining);
  if (!opened(st, b, remaining, kDbksMinimum, DBKS910, kDbks.kennung, "DBKS", DBKS001)) return st.count;

  const char mark = b.field(kDbks.kennz_knv_see).ch();
  if (mark != 'K' && mark != 'S') {
    TVR_RECORD(st, DBKS010);
    return st.count;
  }
  // The reporting insurer's first three digits: 980 the miners' insurance,
  // 990-992 the seamen's.
  const int prefix = c.bbnrvu_prefix;
  if (prefix == 980 && mark == 'S') TVR_RECORD(st, DBKS012);
  if (in(prefix, 990, 992) && mark == 'K') TVR_RECORD(st, DBKS014);
  if (mark == 'K') return st.count;

  const FieldBytes va = b.field(kDbks.va);
  const bool va_rule =
      before(c.date, kDec2010) || (from(c.date, kJun2011) && c.zrbg >= kVaNewRuleFirstPeriod);
  if (!va.numeric())
    TVR_RECORD(st, DBKS100);
  else if (va_rule && one_of(va.digits(), 60, 70) && c.bbnr_kk != kMinersKk)
    TVR_RECORD(st, DBKS100);

  if (!vknr_tested(c)) return st.count;
  const FieldBytes vknr_field = b.field(kDbks.vknr);
  const int vknr = vknr_field.numeric() ? vknr_field.digits() : -1;
  if (vknr == 36 || vknr == 38) {
    // An unreadable ZEITRAUM-BEGINN passes.
    if (c.persgr != 142 || (c.zrbg >= 0 && c.zrbg < kVknr142FirstPeriod)) TVR_RECORD(st, DBKS210);
  } else if (vknr == 96 || vknr == 98) {
    const bool allowed =
        one_of(c.persgr, 140, 141, 143, 144, 149) || (c.persgr == 150 && from(c.date, kJul2017));
    if (!allowed) TVR_RECORD(st, DBKS220);
  } else {
    TVR_RECORD(st, DBKS200);
  }
  return st.count;
}

int check_dua_dbsv(CheckState& st, const char* block, int remaining, DsmeContext&) noexcept {
  const auto b = view_of<kDbsvLength>(block, remaining);
  if (!opened(st, b, remaining, kDbsvLength, DBSV910, kDbsv.kennung, "DBSV", DBSV001)) return st.count;
  if (b.field(kDbsv.kennz_sva).ch() != 'J') TVR_RECORD(st, DBSV010);
  return st.count;
}

int check_dua_dbvr(CheckState& st, const char* block, int remaining, DsmeContext& c) noexcept {
  const auto b = view_of<kDbvrLength>(block, remaining);
  if (!opened(st, b, remaining, kDbvrMinimum, DBVR910, kDbvr.kennung, "DBVR", DBVR001)) return st.count;

  // ABGABEGRUND: its value, then (when it is one of the reasons) the
  // SenderKind's list and the person's age.
  const FieldBytes grund = b.field(kDbvr.abgabegrund);
  const int g = grund.numeric() ? grund.digits() : 0;
  if (!grund.numeric()) {
    TVR_RECORD(st, DBVR010);
  } else if (!abgabegrund_allowed(g)) {
    TVR_RECORD(st, DBVR012);
  } else {
    const int by_sender = abgabegrund_by_sender(c.sender_kind, g);
    if (by_sender != 0) TVR_RECORD(st, by_sender);
    // A known birth date of DBGB is one above 0.
    if (g != kAgeOfNinetyReason && c.dbgb_birth_date > 0 && c.dbgb_birth_date < date_minus_90_years(c.date))
      TVR_RECORD(st, DBVR024);
    if (c.vsnr_area == kYoungPersonArea && (g == 1 || g == 99) &&
        c.dbgb_birth_date > date_minus_14_years(c.date))
      TVR_RECORD(st, DBVR025);
    bool itvsnr_reason = false;
    for (const int r : kItvsnrReasons) itvsnr_reason = itvsnr_reason || r == g;
    if (c.itvsnr && !itvsnr_reason) TVR_RECORD(st, DBVR020);
  }
  // DBGB given without a place of birth.
  if (c.dbgb_place_given == 0 && !(g == 4 || g == 5 || in(g, 80, 85))) {
    TVR_RECORD(st, DBVR022);
    if (c.gd == 99 && !c.dasbv) TVR_RECORD(st, DBGB128);
  }

  const FieldBytes bereich = b.field(kDbvr.bereichs_nr_va);
  if (!bereich.numeric()) {
    TVR_RECORD(st, DBVR030);
  } else {
    const int area = bereich.digits();
    if (!bereichs_nr_allowed(area)) TVR_RECORD(st, DBVR032);
    if (area == 40 && c.sender_kind != kZftrv && c.sender_kind != kRvtzf) TVR_RECORD(st, DBVR034);
  }

  // VSNR-VERGABE by the reason: none, a valid number, or either.
  const FieldBytes vsnr = b.field(kDbvr.vsnr_vergabe);
  if (one_of(g, 1, 4, 80, 99)) {
    if (!vsnr.blank()) TVR_RECORD(st, DBVR080);
  } else if (one_of(g, 2, 3, 10, 11)) {
    TVR_STOP_AT_NINE(record_mapped(st, vsnr_vergabe_code(check_vsnr(vsnr, c.sender_kind, nullptr, 0))));
  } else if (g == 5 && !vsnr.blank() && check_vsnr(vsnr, c.sender_kind, nullptr, 0) != VsnrResult::valid) {
    TVR_RECORD(st, DBVR083);
  }
  return st.count;
}

int check_dua_dbrg(CheckState& st, const char* block, int remaining, DsmeContext&) noexcept {
  const auto b = view_of<kDbrgLength>(block, remaining);
  if (!opened(st, b, remaining, kDbrgLength, DBRG910, kDbrg.kennung, "DBRG", DBRG001)) return st.count;
  // ZAEHLER: 01-46 (the message names 01-49).
  const FieldBytes zaehler = b.field(kDbrg.zaehler);
  if (!zaehler.numeric())
    TVR_RECORD(st, DBRG300);
  else if (!in(zaehler.digits(), 1, kZaehlerLast))
    TVR_RECORD(st, DBRG310);
  return st.count;
}

int check_dua_dbso(CheckState& st, const char* block, int remaining, DsmeContext& c) noexcept {
  const auto b = view_of<kDbsoLength>(block, remaining);
  if (!opened(st, b, remaining, kDbsoLength, DBSO910, kDbso.kennung, "DBSO", DBSO001)) return st.count;

  const char storno = b.field(kDbso.kennz_storno_sofort).ch();
  c.cancel = read_cancel_mark(storno);
  if (c.cancel < 0) TVR_RECORD(st, DBSO010);

  const FieldBytes beginn = b.field(kDbso.zeitraum_beginn_sofort);
  if (!beginn.numeric()) {
    TVR_RECORD(st, DBSO020);
  } else {
    const int date = parse_date(beginn, kDateYmd);
    if (date < 0)
      TVR_RECORD(st, DBSO022);
    else if (date < kSofortFirstPeriod)
      TVR_RECORD(st, DBSO024);
  }
  return st.count;
}

}  // namespace tvr::dua

// The euBP DSBN record and its DBSC, DBRB and DBS2 blocks: the head
// (record_head.h), BBNRKK and the group count, each statement group and its
// blocks, then the DBFE blocks and the end mark. The two versions' groups are
// two layouts read by one group check; DBSC and DBRB are one block family,
// each with a table of its codes.
#include "audit/eubp/dsbn.h"

#include "audit/eubp/group_fields.h"
#include "core/countries.h"
#include "core/miners_numbers.h"
#include "core/person_codes.h"
#include "core/text.h"
#include "core/values.h"

namespace tvr::eubp {
namespace {

// ---- the DBSC and DBRB blocks ----------------------------------------------------------

// A block's codes: its identifier, 001 and 910, and the (sign, amount) codes
// of its amounts in the order of each version.
struct AmountBlockCodes {
  const char* kennung;
  int kennung_code;
  int length_code;
  int pairs03[kAmountBlock03Count][2];
  int pairs04[kAmountBlock04Count][2];
};

// The rules of the amounts, the same in both blocks.
using AR = AmountForm;
constexpr AmountForm kAmountBlock03Rules[kAmountBlock03Count] = {
    AR::digits_or_blank, AR::digits_or_blank, AR::digits_or_blank, AR::digits_or_blank, AR::digits_or_blank,
    AR::zeros,  // ZBP
    AR::digits_or_blank, AR::digits_or_blank, AR::digits_or_blank, AR::digits_or_blank, AR::digits_or_blank,
    AR::digits_or_blank, AR::digits_or_blank, AR::digits_or_blank,
    AR::zeros,  // ZBF
    AR::digits_or_blank, AR::digits_or_blank, AR::digits_or_blank,
};
constexpr AmountForm kAmountBlock04Rules[kAmountBlock04Count] = {
    AR::digits_or_blank, AR::digits_or_blank, AR::digits_or_blank, AR::digits_or_blank, AR::digits_or_blank,
    AR::digits,  // ZBP
    AR::digits_or_blank, AR::digits_or_blank, AR::digits_or_blank, AR::digits_or_blank, AR::digits_or_blank,
    AR::digits_or_blank, AR::digits_or_blank, AR::digits_or_blank,
    AR::zeros,  // the amount at 172
    AR::digits_or_blank, AR::digits_or_blank,
    AR::digits,  // ZBFSCHAETZ or ZBFREST
    AR::digits_or_blank, AR::digits_or_blank, AR::digits_or_blank,
};

#define TVR_EUBP_AMOUNT_BLOCK_CODES(B, zbp04)                                                                    \
  AmountBlockCodes {                                                                                             \
    #B, B##001, B##910,                                                                                          \
        {{B##014, B##015}, {B##019, B##020}, {B##024, B##025}, {B##029, B##030}, {B##034, B##035},                \
         {B##039, B##040}, {B##044, B##045}, {B##049, B##050}, {B##054, B##055}, {B##059, B##060},                \
         {B##064, B##065}, {B##069, B##070}, {B##074, B##075}, {B##079, B##080}, {B##084, B##085},                \
         {B##089, B##090}, {B##094, B##095}, {B##099, B##100}},                                                   \
        {{B##014, B##015}, {B##019, B##020}, {B##024, B##025}, {B##029, B##030}, {B##034, B##035},                \
         {B##039, zbp04},  {B##044, B##045}, {B##049, B##050}, {B##054, B##055}, {B##059, B##060},                \
         {B##064, B##065}, {B##069, B##070}, {B##074, B##075}, {B##079, B##080}, {B##084, B##085},                \
         {B##094, B##095}, {B##099, B##100}, {B##104, B##105}, {B##109, B##110}, {B##114, B##115},                \
         {B##089, B##090}},                                                                                       \
  }
constexpr AmountBlockCodes kDbscCodes = TVR_EUBP_AMOUNT_BLOCK_CODES(DBSC, DBSC040_ZBPSCHAETZ);
constexpr AmountBlockCodes kDbrbCodes = TVR_EUBP_AMOUNT_BLOCK_CODES(DBRB, DBRB040_ZBPREST);
#undef TVR_EUBP_AMOUNT_BLOCK_CODES

// One DBSC or DBRB block: its length (blanks past a block shortened under
// RecordFlags 1), its identifier, then every amount.
int check_amount_block(CheckState& st, const AmountBlockCodes& codes, const char* block, int remaining,
                       int version) noexcept {
  const bool v03 = version == kOld03.version;
  if (!check_block_length(st, remaining, v03 ? kAmountBlock03Length : kAmountBlock04Length,
                          v03 ? kAmountBlock03Minimum : kAmountBlock04Minimum, codes.length_code))
    return st.count;
  const PaddedView<kAmountBlock04Length> view(block, remaining);
  if (!field_at(view.at(0), {0, 4}).equals_bytes(codes.kennung)) return record_error(st, codes.kennung_code);
  const int count = v03 ? kAmountBlock03Count : kAmountBlock04Count;
  for (int i = 0; i < count; ++i) {
    const FieldBytes amount = field_at(view.at(0), {4 + kSignedAmountLength * i, kSignedAmountLength});
    const int* pair = v03 ? codes.pairs03[i] : codes.pairs04[i];
    TVR_STOP_AT_NINE(
        check_signed_field(st, amount, v03 ? kAmountBlock03Rules[i] : kAmountBlock04Rules[i], pair[0], pair[1]));
  }
  return st.count;
}

// ---- the statement group --------------------------------------------------------------

// The processing dates and cut-offs of the group's rules.
inline constexpr int kZerosFrom = 20090101;     // amount 72 and the number at Q+231 from this ZEITRAUM-BEGINN
inline constexpr int kNewContributions = 20150101;  // ZBP and ZBF may be other than zeros from this ZEITRAUM-BEGINN
inline constexpr int kBbnrkkCut2003 = 20030401;
inline constexpr int kBbnrkkCut2004 = 20040101;

// What the group's rules read from the fixed part and the call.
struct DsbnGroupArgs {
  int bbnrkk;  // BBNRKK's value, -1 when it is no number
  bool test_mode;
  int date;
  int charset;
};

// The BBNRKK rule: an end of the period on or after the cut-off, a BBNRKK
// other than the miners' insurer's numbers and, in test mode, other than a
// test insurer's number, hold the amount to zeros.
bool bbnrkk_rule_applies(const DsbnGroupArgs& a, int end, int cutoff) noexcept {
  if (end < cutoff || a.bbnrkk < 0) return false;
  if (one_of(a.bbnrkk, kMinersKkFirst, kMinersKk, kMinersDataOffice, kMinersDataOffice2, kMinersOffice))
    return false;
  return !(a.test_mode && is_test_kk_betriebsnummer(a.bbnrkk) != 0);
}

// The amount's bytes behind its sign.
FieldBytes amount_of(FieldBytes signed_amount) noexcept {
  return signed_amount.part(kSignedAmount.amount);
}
// Digits but not all zeros: the amount a zeros rule refuses.
bool nonzero_digits(FieldBytes signed_amount) noexcept {
  const FieldBytes amount = amount_of(signed_amount);
  return amount.numeric() && !amount_zeros(amount);
}

constexpr PostcodeCodes kDsbnPostcodeCodes{DSBN360, DSBN362, DSBN364, DSBN366, kNoCode};

// The fields of a group (the version's layout) in the order of the layout;
// the block markers into the context.
template <const auto& L>
int check_group_fields(CheckState& st, const char* g, const DsbnGroupArgs& a, DsbnContext& ctx) noexcept {
  constexpr bool v03 = requires { L.mms2; };
  const auto amount = [&](Field f, AmountForm rule, int sign_code, int amount_code) noexcept {
    return check_signed_field(st, field_at(g, f), rule, sign_code, amount_code);
  };
  if (!field_at(g, L.reserve).blank()) TVR_RECORD(st, DSBN110);
  if (!one_of(field_at(g, L.indicator41).ch(), '0', '1')) TVR_RECORD(st, DSBN140);
  if (field_at(g, L.indicator42).ch() != '0') TVR_RECORD(st, DSBN150);
  if (field_at(g, L.indicator43).ch() != '0') TVR_RECORD(st, DSBN160);

  // ZEITRAUM-BEGINN and the end of the period: valid dates or -1.
  const FieldBytes begin_field = field_at(g, L.begin);
  int begin = -1;
  if (!begin_field.numeric()) {
    TVR_RECORD(st, DSBN170);
  } else if ((begin = parse_date(begin_field, kDateYmd)) < 0) {
    TVR_RECORD(st, DSBN172);
  }
  const FieldBytes end_field = field_at(g, L.end);
  int end = -1;
  if (!end_field.numeric()) {
    TVR_RECORD(st, DSBN180);
  } else if ((end = parse_date(end_field, kDateYmd)) < 0) {
    TVR_RECORD(st, DSBN184);
  } else if (begin >= 0 && end < begin) {
    TVR_RECORD(st, DSBN182);
  }
  const bool before_new_contributions = begin < kNewContributions;  // also an invalid begin

  TVR_STOP_AT_NINE(amount(L.amount060, AR::digits, DSBN194, DSBN195));
  TVR_STOP_AT_NINE(amount(L.amount072, AR::digits, DSBN199, DSBN200));
  if (begin >= kZerosFrom && nonzero_digits(field_at(g, L.amount072))) TVR_RECORD(st, DSBN202);
  TVR_STOP_AT_NINE(amount(L.amount084, AR::digits, DSBN204, DSBN205));
  TVR_STOP_AT_NINE(amount(L.amount096, AR::digits, DSBN209, DSBN210));
  TVR_STOP_AT_NINE(amount(L.amount108, AR::digits, DSBN214, DSBN215));
  if constexpr (v03) {
    TVR_STOP_AT_NINE(amount(L.zbp, AR::digits, DSBN219, DSBN220));
  } else {
    TVR_STOP_AT_NINE(amount(L.zbp, AR::digits, DSBN219, DSBN220_ZBP));
    if (before_new_contributions && nonzero_digits(field_at(g, L.zbp))) TVR_RECORD(st, DSBN222);
  }
  TVR_STOP_AT_NINE(amount(L.amount132, AR::digits, DSBN224, DSBN225));
  TVR_STOP_AT_NINE(amount(L.amount144, AR::digits, DSBN229, DSBN230));
  TVR_STOP_AT_NINE(amount(L.amount156, AR::digits, DSBN234, DSBN235));
  TVR_STOP_AT_NINE(amount(L.amount168, AR::digits, DSBN239, DSBN240));
  TVR_STOP_AT_NINE(amount(L.amount180, AR::digits, DSBN244, DSBN245));
  TVR_STOP_AT_NINE(amount(L.amount192, AR::digits, DSBN249, DSBN250));
  TVR_STOP_AT_NINE(amount(L.amount204, AR::digits, DSBN254, DSBN255));
  if (bbnrkk_rule_applies(a, end, kBbnrkkCut2003) && nonzero_digits(field_at(g, L.amount204)))
    TVR_RECORD(st, DSBN257);
  TVR_STOP_AT_NINE(amount(L.amount216, AR::digits, DSBN259, DSBN260));
  if (bbnrkk_rule_applies(a, end, kBbnrkkCut2003) && nonzero_digits(field_at(g, L.amount216)))
    TVR_RECORD(st, DSBN252);
  TVR_STOP_AT_NINE(amount(L.amount228, AR::zeros, DSBN264, DSBN265));
  TVR_STOP_AT_NINE(amount(L.amount240, AR::digits, DSBN269, DSBN270));
  TVR_STOP_AT_NINE(amount(L.amount252, AR::digits, DSBN274, DSBN275));
  TVR_STOP_AT_NINE(amount(L.amount264, AR::digits, DSBN279, DSBN280));
  TVR_STOP_AT_NINE(amount(L.amount276, AR::digits, DSBN284, DSBN285));
  if constexpr (v03) {
    TVR_STOP_AT_NINE(amount(L.zbf, AR::zeros, DSBN289, DSBN290));
  } else {
    TVR_STOP_AT_NINE(amount(L.zbf, AR::digits, DSBN289, DSBN290_ZBF));
    if (before_new_contributions && nonzero_digits(field_at(g, L.zbf))) TVR_RECORD(st, DSBN292);
    TVR_STOP_AT_NINE(amount(L.beitr2, AR::digits, DSBN604, DSBN605));
    TVR_STOP_AT_NINE(amount(L.beitr3, AR::digits, DSBN609, DSBN610));
  }

  TVR_STOP_AT_NINE(amount(L.closing0, AR::digits, DSBN294, DSBN295));
  if constexpr (v03) {
    TVR_STOP_AT_NINE(amount(L.closing1, AR::digits, DSBN299, DSBN300));
    TVR_STOP_AT_NINE(amount(L.closing2, AR::digits, DSBN304, DSBN305));
    TVR_STOP_AT_NINE(amount(L.closing3, AR::digits, DSBN309, DSBN310));
  } else {
    TVR_STOP_AT_NINE(amount(L.closing1, AR::zeros, DSBN299, DSBN300_RESERVE5));
    TVR_STOP_AT_NINE(amount(L.closing2, AR::zeros, DSBN304, DSBN305_RESERVE6));
    TVR_STOP_AT_NINE(amount(L.closing3, AR::zeros, DSBN309, DSBN310_RESERVE7));
  }
  if (field_at(g, L.name).blank()) TVR_RECORD(st, DSBN320);

  // The country code only gives the postcode rule its country.
  const FieldBytes country = field_at(g, L.country);
  int country_length = country.width;
  int country_kind = kCountryGermany;
  check_laenderkennzeichen(country, &country_length, &country_kind, a.date);
  const FieldBytes postcode = field_at(g, L.postcode);
  TVR_STOP_AT_NINE(record_mapped(
      st, postcode_code(check_postleitzahl(postcode, postcode.width, country, country_length, a.charset, a.date),
                        kDsbnPostcodeCodes)));
  if (field_at(g, L.place).blank()) TVR_RECORD(st, DSBN370);

  const char key = field_at(g, L.key).ch();
  if constexpr (v03) {
    if (!one_of(key, ' ', 'S', 'E', 'X')) TVR_RECORD(st, DSBN410);
  } else {
    if (!one_of(key, ' ', 'S')) TVR_RECORD(st, DSBN410_VAMM);
  }
  if (!field_at(g, L.number227).numeric()) TVR_RECORD(st, DSBN420);
  const FieldBytes number231 = field_at(g, L.number231);
  if (!number231.numeric()) {
    TVR_RECORD(st, DSBN430);
  } else if (begin >= kZerosFrom && !number231.equals("0000")) {
    TVR_RECORD(st, DSBN432);
  }
  if (!field_at(g, L.number235).numeric()) TVR_RECORD(st, DSBN440);
  if (!one_of(field_at(g, L.indicator239).ch(), 'O', 'W')) TVR_RECORD(st, DSBN450);
  if (!one_of(field_at(g, L.indicator240).ch(), '1', '0')) TVR_RECORD(st, DSBN460);
  if (!field_at(g, L.number241).numeric()) TVR_RECORD(st, DSBN470);
  if (field_at(g, L.indicator244).ch() != 'E') TVR_RECORD(st, DSBN480);
  TVR_STOP_AT_NINE(amount(L.amount245, AR::digits, DSBN494, DSBN495));
  if (bbnrkk_rule_applies(a, end, kBbnrkkCut2004) && nonzero_digits(field_at(g, L.amount245)))
    TVR_RECORD(st, DSBN497);

  // The block markers; one that is neither "N" nor "J" counts as "N".
  const char mmsc = field_at(g, L.mmsc).ch();
  ctx.dbsc = mmsc == 'J';
  if (!one_of(mmsc, 'N', 'J')) TVR_RECORD(st, DSBN510);
  const char mmrb = field_at(g, L.mmrb).ch();
  ctx.dbrb = mmrb == 'J';
  if (!one_of(mmrb, 'N', 'J')) TVR_RECORD(st, DSBN520);
  ctx.dbs2 = false;
  if constexpr (v03) {
    const char mms2 = field_at(g, L.mms2).ch();
    ctx.dbs2 = mms2 == 'J';
    if (!one_of(mms2, 'N', 'J')) TVR_RECORD(st, DSBN530);
  }
  if (!field_at(g, L.reserve2).blank()) TVR_RECORD(st, DSBN540);
  return st.count;
}

// ---- the chain behind a group ------------------------------------------------------------

int walk_dbsc(CheckState& st, const char* block, int remaining, DsbnContext& ctx, int* block_length) noexcept {
  *block_length = ctx.version == kOld03.version ? kAmountBlock03Length : kAmountBlock04Length;
  return check_eubp_dbsc(st, block, remaining, ctx.version);
}
int walk_dbrb(CheckState& st, const char* block, int remaining, DsbnContext& ctx, int* block_length) noexcept {
  *block_length = ctx.version == kOld03.version ? kAmountBlock03Length : kAmountBlock04Length;
  return check_eubp_dbrb(st, block, remaining, ctx.version);
}
int dbs2_in_chain(CheckState& st, const char* block, int remaining, DsbnContext&) noexcept {
  return check_eubp_dbs2(st, block, remaining);
}
bool dbsc_announced(const DsbnContext& ctx) noexcept { return ctx.dbsc; }
bool dbrb_announced(const DsbnContext& ctx) noexcept { return ctx.dbrb; }
bool dbs2_announced(const DsbnContext& ctx) noexcept { return ctx.dbs2; }

constexpr ChainStep<DsbnContext> kDsbnChain[] = {
    {"DBSC", dbsc_announced, DSBN512, walk_dbsc, nullptr},
    {"DBRB", dbrb_announced, DSBN522, walk_dbrb, nullptr},
    {"DBS2", dbs2_announced, DSBN532, walk_fixed_block<dbs2_in_chain, kDbs2Length, DsbnContext>, nullptr},
};

// A group at the cursor (the version's layout and lengths), then its blocks.
// Answers false when the check ends.
template <const auto& L, int Length, int Minimum>
bool walk_group(CheckState& st, RecordArg& arg, ChainCursor& chain, const DsbnGroupArgs& a,
                DsbnContext& ctx) noexcept {
  if (chain.remaining() < Minimum) {
    record_error(st, DSBN910);
    return false;
  }
  const PaddedView<Length> group(chain.here(), chain.remaining());
  arg.add_length(Length);
  chain.advance(Length);
  if (check_group_fields<L>(st, group.at(0), a, ctx) == kMaxErrors) return false;
  return walk_chain<kDsbnChain>(st, arg, chain, ctx);
}

}  // namespace

int check_eubp_dbsc(CheckState& st, const char* block, int remaining, int version) noexcept {
  return check_amount_block(st, kDbscCodes, block, remaining, version);
}

int check_eubp_dbrb(CheckState& st, const char* block, int remaining, int version) noexcept {
  return check_amount_block(st, kDbrbCodes, block, remaining, version);
}

int check_eubp_dbs2(CheckState& st, const char* block, int remaining) noexcept {
  if (!check_block_length(st, remaining, kDbs2Length, kDbs2Minimum, DBS2910)) return st.count;
  const PaddedView<kDbs2Length> view(block, remaining);
  const char* b = view.at(0);
  if (!field_at(b, kDbs2.kennung).equals("DBS2")) TVR_RECORD(st, DBS2001);
  TVR_STOP_AT_NINE(check_signed_field(st, field_at(b, kDbs2.amount04), AR::digits, DBS2014, DBS2015));
  TVR_STOP_AT_NINE(check_signed_field(st, field_at(b, kDbs2.amount16), AR::digits, DBS2019, DBS2020));
  TVR_STOP_AT_NINE(check_signed_field(st, field_at(b, kDbs2.amount28), AR::digits_or_blank, DBS2024, DBS2025));
  TVR_STOP_AT_NINE(check_signed_field(st, field_at(b, kDbs2.amount40), AR::digits_or_blank, DBS2029, DBS2030));
  TVR_STOP_AT_NINE(check_signed_field(st, field_at(b, kDbs2.amount52), AR::digits_or_blank, DBS2034, DBS2035));
  return check_signed_field(st, field_at(b, kDbs2.amount64), AR::digits_or_blank, DBS2039, DBS2040);
}

int check_eubp_dsbn(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                    const char* timestamp) noexcept {
  int date = 0;
  get_check_date(timestamp, &date, nullptr);
  RecordArg arg(record, length);
  EubpHead head;
  if (!check_eubp_head(st, arg, kDsbnHead, sender_kind, summary, date, &head)) return st.count;
  // BBNRKK: a number that check_betriebsnummer takes in prefix mode 2, and 7 blanks.
  const FieldBytes bbnrkk = field_at(arg.data, kDsbnFixed.bbnrkk);
  const BetriebsnummerText number = read_betriebsnummer(bbnrkk.part(kNumberField.number));
  if (!number.valid(kBbnrOrdinaryPrefix, 0)) TVR_RECORD(st, DSBN090);
  if (!bbnrkk.part(kNumberField.tail).blank()) TVR_RECORD(st, DSBN090);
  const int groups = field_at(arg.data, kDsbnFixed.group_count).digits();
  if (groups < 0) return record_error(st, DSBN100);
  if (groups == 0) return record_error(st, DSBN102);
  arg.write_length(kDsbnFixedLength);

  const DsbnGroupArgs args{number.value, st.has_flag(TVR_FLAG_TEST), date, st.charset};
  DsbnContext ctx;
  ctx.version = head.version;
  ChainCursor chain(arg.data, arg.given, kDsbnFixedLength);
  const bool v03 = head.version == kOld03.version;
  for (int i = 0; i < groups; ++i) {
    const bool goes_on =
        v03 ? walk_group<kDsbnGroup03, kDsbnGroup03Length, kDsbnGroup03Minimum>(st, arg, chain, args, ctx)
            : walk_group<kDsbnGroup04, kDsbnGroup04Length, kDsbnGroup04Minimum>(st, arg, chain, args, ctx);
    if (!goes_on) return st.count;
  }
  return check_eubp_end(st, arg, chain, kDsbnHead, head);
}

}  // namespace tvr::eubp

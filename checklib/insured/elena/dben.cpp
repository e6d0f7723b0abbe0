// DBEN, the basic earnings data: the start of the employment (handed back for
// DBKE), the wage-tax data, the activity key, the contribution group and the
// month's amounts, judged against the values of the MVDS fixed part.
#include "insured/elena/dben.h"

#include "core/framing.h"
#include "core/keys.h"
#include "core/numbers.h"
#include "insured/elena/block_fields.h"
#include "insured/elena/elena.h"

namespace tvr::elena {
namespace {

inline constexpr int kTtscLastDate = 20111201;  // the activity key is tested before this processing date
inline constexpr int kNov2010End = 20101130;

// The contribution group's four digits, -1 each when the group is not four digits.
struct Group {
  int kv = -1;
  int rv = -1;
  int av = -1;
  int pv = -1;
  bool zero() const noexcept { return kv == 0 && rv == 0 && av == 0 && pv == 0; }
};

// BBNRVU prefixes (the first three digits as a number) of establishments
// whose activity key is not tested from 20100701.
bool activity_key_exempt(int bbnrvu_prefix) noexcept {
  return one_of(bbnrvu_prefix, 98, 99, 980, 990, 991, 992);
}

// TTSC: the empty key (five zeros and four blanks, or nine blanks) is refused
// with BEAM "N"; any other key is judged as a key of the old form.
int check_ttsc(CheckState& st, const FieldBytes& ttsc, bool beam_j, int persgr) noexcept {
  const bool empty = ttsc.blank() || (ttsc.equals("00000") && ttsc.part({5, 4}).blank());
  if (empty) return beam_j ? st.count : record_error(st, DBEN044);
  switch (check_taetigkeitsschluessel_old(ttsc, persgr)) {
    case TaetigkeitsschluesselResult::valid:
    case TaetigkeitsschluesselResult::valid_new:
      return st.count;
    case TaetigkeitsschluesselResult::features_not_blank:
      return record_error(st, DBEN042);
    default:  // occupation unknown, not five digits, fifth digit refused
      return record_error(st, DBEN040);
  }
}

// The contribution-group rules in their order; the group is four digits.
int check_group(CheckState& st, const Group& g, bool beam_j, int persgr,
                bool cancellation, int date) noexcept {
  if (!g.zero() && (beam_j || persgr == 190)) TVR_RECORD(st, DBEN048);
  const BeitragsgruppeReading reading = beitragsgruppe_of_digits(g.kv, g.rv, g.av, g.pv);
  if (check_beitragsgruppe(reading, -1) != 0) TVR_RECORD(st, DBEN051);
  if (!cancellation && in(persgr, 100, 199) && check_beitragsgruppe_for_personengruppe(reading, persgr, date) != 0)
    TVR_RECORD(st, DBEN052);
  if (g.rv == 5 && persgr != 109) {
    TVR_RECORD(st, DBEN056);
  } else if (persgr == 108) {
    const bool fits = one_of(g.kv, 0, 3, 4, 9) && one_of(g.rv, 0, 1, 2, 9) && (g.av == 0 || g.rv == 9) &&
                      one_of(g.pv, 0, 1, 2, 9);
    if (!fits) TVR_RECORD(st, DBEN057);
  } else if (one_of(g.rv, 2, 4, 6)) {
    TVR_RECORD(st, DBEN054);
  }
  switch (persgr) {
    case 109:
      if (g.av > 2) TVR_RECORD(st, DBEN058);
      break;
    case 110:
      if (!g.zero()) TVR_RECORD(st, DBEN055);
      break;
    case 116:
      if (!(one_of(g.kv, 0, 3) && (in(g.rv, 0, 2) || g.rv == 9) && one_of(g.av, 0, 9) &&
            (in(g.pv, 0, 2) || g.pv == 9)))
        TVR_RECORD(st, DBEN059);
      break;
    case 119:
      if (!one_of(g.rv, 3, 4, 9)) TVR_RECORD(st, DBEN060);
      break;
    default:
      break;
  }
  return st.count;
}

// An amount of 10 digits with two decimals: -1.0 when not numeric.
double amount_of(const char* block, Field f) noexcept { return digits_to_decimal(block + f.offset, f.width, 2); }

// A sign field and its digits field (each its own code).
int check_signed_digits(CheckState& st, const char* block, Field sign, int sign_code, Field digits,
                        int digits_code) noexcept {
  if (!is_sign(block[sign.offset])) TVR_RECORD(st, sign_code);
  if (!field_at(block, digits).numeric()) TVR_RECORD(st, digits_code);
  return st.count;
}

// The contribution amounts: not numeric records the first code; an amount
// other than 0 is refused with BEAM "J" (second code) and where `refused`
// (third code).
struct ContributionRule {
  Field field;
  int not_numeric;
  int beam_j;
  int refused_code;
};
int check_contribution(CheckState& st, const char* block, const ContributionRule& rule, bool beam_j,
                       bool refused) noexcept {
  const double amount = amount_of(block, rule.field);
  if (amount < 0.0) return record_error(st, rule.not_numeric);
  if (amount == 0.0) return st.count;
  if (beam_j) TVR_RECORD(st, rule.beam_j);
  // Where both rules share one code, the amount is refused once.
  if (refused && !(beam_j && rule.refused_code == rule.beam_j)) TVR_RECORD(st, rule.refused_code);
  return st.count;
}

int check_fields(CheckState& st, const char* block, int remaining, int sender_kind, bool beam_j, int persgr,
                 bool cancellation, int date, int* avbeg, int bbnrvu_prefix, int version) noexcept {
  const DbenV01Layout& l = kDbenV01;
  if (!one_of(sender_kind, kAgele, kZsele)) TVR_RECORD(st, DBEN004);

  // AVBEG: handed back as soon as it is read, whatever the later rules find.
  const FieldBytes avbeg_field = field_at(block, l.avbeg);
  if (!avbeg_field.numeric()) {
    TVR_RECORD(st, DBEN010);
  } else if (const int start = parse_date(avbeg_field, kDateYmd); start < 0) {
    TVR_RECORD(st, DBEN012);
  } else {
    *avbeg = start;
    if (start < date_minus_100_years(date)) TVR_RECORD(st, DBEN014);
    if (start > date_plus_1_month(date)) TVR_RECORD(st, DBEN013);
  }

  const int steuerklasse = digit_of(block[l.steuerklasse.offset]);
  if (steuerklasse < 0) {
    TVR_RECORD(st, DBEN020);
  } else if (steuerklasse > 6) {
    TVR_RECORD(st, DBEN022);
  }
  const int faktor = field_at(block, l.faktor).digits();
  if (faktor < 0) {
    TVR_RECORD(st, DBEN025);
  } else if (faktor > 0 && steuerklasse != 4) {
    TVR_RECORD(st, DBEN028);
  }
  const int freibetrag = field_at(block, l.kinderfreibetrag).digits();
  if (freibetrag < 0) {
    TVR_RECORD(st, DBEN030);
  } else if (freibetrag % 5 != 0) {
    TVR_RECORD(st, DBEN032);
  }

  if (before(date, kTtscLastDate) && !(after(date, kJul2010 - 1) && activity_key_exempt(bbnrvu_prefix)))
    TVR_STOP_AT_NINE(check_ttsc(st, field_at(block, l.ttsc), beam_j, persgr));
  if (!one_of(block[l.kennzrk.offset], 'O', 'W')) TVR_RECORD(st, DBEN045);

  const FieldBytes group_field = field_at(block, l.beitragsgruppe);
  Group g;
  if (!group_field.numeric()) {
    TVR_RECORD(st, DBEN050);
  } else {
    g = {digit_of(group_field.ch(0)), digit_of(group_field.ch(1)), digit_of(group_field.ch(2)),
         digit_of(group_field.ch(3))};
    TVR_STOP_AT_NINE(check_group(st, g, beam_j, persgr, cancellation, date));
  }

  if (!field_at(block, l.azwoech).numeric()) TVR_RECORD(st, DBEN070);
  TVR_STOP_AT_NINE(check_signed_digits(st, block, l.vstbreglf, DBEN074, l.stbreglf, DBEN075));
  TVR_STOP_AT_NINE(check_signed_digits(st, block, l.vstbregso, DBEN079, l.stbregso, DBEN080));

  // SVBREGLF and SVBREGE with an AV digit 0: refused outside the windows in
  // which the employer could not yet report them apart.
  const bool av_zero = g.av == 0;
  const bool sv_lf_window = before(date, kJul2010) || after(date, kSep13_2010);
  const bool sv_e_window = before(date, kJul2010) || within(date, kSep14_2010, kNov2010End);
  TVR_STOP_AT_NINE(
      check_contribution(st, block, {l.svbreglf, DBEN090, DBEN092, DBEN092}, beam_j, sv_lf_window && av_zero));
  TVR_STOP_AT_NINE(
      check_contribution(st, block, {l.svbrege, DBEN100, DBEN102, DBEN102}, beam_j, sv_e_window && av_zero));
  TVR_STOP_AT_NINE(check_signed_digits(st, block, l.vgsbreg, DBEN109, l.gsbreg, DBEN110));
  TVR_STOP_AT_NINE(
      check_contribution(st, block, {l.kvlf, DBEN130, DBEN132, DBEN134}, beam_j, one_of(g.kv, 0, 9)));
  TVR_STOP_AT_NINE(check_contribution(st, block, {l.kve, DBEN140, DBEN142, kNoCode}, beam_j, false));
  TVR_STOP_AT_NINE(check_contribution(st, block, {l.rvlf, DBEN150, DBEN152, kNoCode}, beam_j, false));
  TVR_STOP_AT_NINE(check_contribution(st, block, {l.rve, DBEN160, DBEN162, kNoCode}, beam_j, false));
  TVR_STOP_AT_NINE(check_contribution(st, block, {l.avlf, DBEN170, DBEN172, DBEN174}, beam_j, av_zero));
  TVR_STOP_AT_NINE(check_contribution(st, block, {l.ave, DBEN180, DBEN182, DBEN184}, beam_j,
                                      av_zero && before(date, kJul2010)));
  TVR_STOP_AT_NINE(check_contribution(st, block, {l.pvlf, DBEN190, DBEN192, DBEN193}, beam_j, g.pv == 0));
  // PVE: the PV digit is judged only where BEAM "J" did not refuse the amount.
  TVR_STOP_AT_NINE(check_contribution(st, block, {l.pve, DBEN194, DBEN196, DBEN197}, beam_j,
                                      !beam_j && g.pv == 0 && before(date, kJul2010)));

  TVR_STOP_AT_NINE(check_signed_digits(st, block, l.vlstlf, DBEN199, l.lstlf, DBEN200));
  if (!is_sign(block[l.vlstsob.offset])) TVR_RECORD(st, DBEN209);
  if (amount_of(block, l.lstsob) < 0.0) TVR_RECORD(st, DBEN210);
  TVR_STOP_AT_NINE(check_signed_digits(st, block, l.vsolilf, DBEN219, l.solilf, DBEN220));
  TVR_STOP_AT_NINE(check_signed_digits(st, block, l.vsolisob, DBEN229, l.solisob, DBEN230));
  TVR_STOP_AT_NINE(check_signed_digits(st, block, l.vkistlf, DBEN239, l.kistlf, DBEN240));
  TVR_STOP_AT_NINE(check_signed_digits(st, block, l.vkistsob, DBEN249, l.kistsob, DBEN250));

  // STAPAG, version 02: a block cut before it (RecordFlags 1) lacks it.
  if (version != 1) {
    const bool given = remaining >= kDbenV02Length;
    if (!given || !one_of(block[kDbenV02.stapag.offset], 'J', 'N')) TVR_RECORD(st, DBEN260);
  }
  return st.count;
}

}  // namespace

int check_elena_dben(CheckState& st, const char* block, int remaining, int sender_kind, bool beam_j, int persgr,
                     bool cancellation, int /*bbnr_kk: not read*/, int date, int* avbeg,
                     int /*monatbeg: not read*/, int /*monatbeg_day: not read*/, int /*monatend: not read*/,
                     int bbnrvu_prefix, int version) noexcept {
  *avbeg = -1;
  const int full = version == 1 ? kDbenV01Length : kDbenV02Length;
  const int minimum = version == 1 ? kDbenV01Length : kDbenV02Minimum;
  if (!check_block_length(st, remaining, full, minimum, DBEN910)) return st.count;
  if (!field_at(block, kDbenV01.kennung).equals("DBEN")) return record_error(st, DBEN001);
  // A cancellation after 20100913: nothing more is tested.
  if (cancellation && after(date, kSep13_2010)) return st.count;
  return check_fields(st, block, remaining, sender_kind, beam_j, persgr, cancellation, date, avbeg,
                      bbnrvu_prefix, version);
}

}  // namespace tvr::elena

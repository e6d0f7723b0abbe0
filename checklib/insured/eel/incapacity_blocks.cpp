// DBVO and DBAV, the previous incapacity periods, in offset order.
#include "insured/eel/incapacity_blocks.h"

namespace tvr::eel {
namespace {

// The codes of BEGINN-n and ENDE-n of versions 05 and 06, by the period's
// place: BEGINN's form error and its error without the period before (for
// period 1: zero with KZ-AU 1), ENDE's form error, ENDE without BEGINN,
// ENDE zero, ENDE before BEGINN and ENDE not before the BEGINN above it.
struct DbvoPeriodCodes {
  int beginn_form, beginn_rule;
  int ende_form, ende_without_beginn, ende_zero, ende_before_beginn, ende_not_before_previous;
};
inline constexpr DbvoPeriodCodes kDbvoPeriodCodes[kDbvoV05Periods] = {
    {DBVO040, DBVO041, DBVO050, DBVO051, DBVO052, DBVO053, kNoCode},
    {DBVO060, DBVO061, DBVO070, DBVO071, DBVO072, DBVO073, DBVO074},
    {DBVO080, DBVO081, DBVO090, DBVO091, DBVO092, DBVO093, DBVO094},
    {DBVO100, DBVO101, DBVO110, DBVO111, DBVO112, DBVO113, DBVO114},
    {DBVO120, DBVO121, DBVO130, DBVO131, DBVO132, DBVO133, DBVO134},
    {DBVO140, DBVO141, DBVO150, DBVO151, DBVO152, DBVO153, DBVO154},
    {DBVO160, DBVO161, DBVO170, DBVO171, DBVO172, DBVO173, DBVO174},
    {DBVO180, DBVO181, DBVO190, DBVO191, DBVO192, DBVO193, DBVO194},
    {DBVO200, DBVO201, DBVO210, DBVO211, DBVO212, DBVO213, DBVO214},
    {DBVO220, DBVO221, DBVO230, DBVO231, DBVO232, DBVO233, DBVO234},
    {DBVO240, DBVO241, DBVO250, DBVO251, DBVO252, DBVO253, DBVO254},
    {DBVO260, DBVO261, DBVO270, DBVO271, DBVO272, DBVO273, DBVO274},
    {DBVO280, DBVO281, DBVO290, DBVO291, DBVO292, DBVO293, DBVO294},
    {DBVO300, DBVO301, DBVO310, DBVO311, DBVO312, DBVO313, DBVO314},
    {DBVO320, DBVO321, DBVO330, DBVO331, DBVO332, DBVO333, DBVO334},
};

// A one-character mark as a number: its digit, -1 when no digit.
int digit_of(const FieldBytes& f) noexcept { return is_digit(f.ch()) ? f.ch() - '0' : -1; }

// What the checks of a period entry read of the block's head.
struct DbvoHead {
  int au_ab_ag;  // a date, -1 when unreadable
  int kz_ak_au;  // 0 or 4, -1 when unreadable
};

// The codes of ENDE-AU, which version 09 words with codes of its own.
struct EndeAuCodes {
  int form, zero, not_before_au_ab_ag, before_beginn;
};
inline constexpr EndeAuCodes kEndeAuV07{DBVO080_minus_, DBVO081_minus_, DBVO082_minus_, DBVO083_minus_};
inline constexpr EndeAuCodes kEndeAuV09{DBVO074_gt_, DBVO076_gt_, DBVO078_gt_, DBVO079_gt_};

// BEGINN-AU and ENDE-AU of an entry: dates before AU-AB-AG, zero only in a
// cancellation, the end not before the begin.
int check_entry_period(CheckState& st, const FieldBytes& beginn_field, const FieldBytes& ende_field,
                       const DbvoHead& h, bool cancelled, const EndeAuCodes& codes) noexcept {
  int beginn = read_date_or_zero(beginn_field);
  if (beginn < 0) {
    TVR_RECORD(st, DBVO070_minus_);
  } else if (beginn == 0 && !cancelled) {
    beginn = -1;
    TVR_RECORD(st, DBVO071_minus_);
  } else if (beginn > 0 && h.au_ab_ag > 0 && beginn >= h.au_ab_ag) {
    beginn = -1;
    TVR_RECORD(st, DBVO072_minus_);
  }
  int ende = read_date_or_zero(ende_field);
  if (ende < 0) {
    TVR_RECORD(st, codes.form);
  } else if (ende == 0 && !cancelled) {
    TVR_RECORD(st, codes.zero);
  } else if (ende > 0 && h.au_ab_ag > 0 && ende >= h.au_ab_ag) {
    ende = -1;
    TVR_RECORD(st, codes.not_before_au_ab_ag);
  }
  if (beginn >= 0 && ende >= 0 && ende < beginn) TVR_RECORD(st, codes.before_beginn);
  return st.count;
}

// Version 09: KZ-NACHWEIS with its partial period TEIL-NACHWEIS-AU; answers
// KZ-NACHWEIS's value in `nachweis` (-1 when no digit).
int check_proof(CheckState& st, const char* entry, const DslwContext& c, int* nachweis) noexcept {
  const DbvoEntryV09Layout& E = kDbvoEntryV09;
  const int kz = digit_of(field_at(entry, E.kz_nachweis));
  *nachweis = kz;
  if (!one_of(kz, 0, 1, 2, 4)) TVR_RECORD(st, DBVO080_gt_);
  if (kz >= 0 && c.gd == 41 && kz != 0) TVR_RECORD(st, DBVO082_gt_);
  if (kz >= 0 && c.gd == 61 && !one_of(kz, 1, 2, 4)) TVR_RECORD(st, DBVO084_gt_);

  const int beginn = read_date_or_zero(field_at(entry, E.teil_nachweis_au_beginn));
  if (beginn < 0) {
    TVR_RECORD(st, DBVO086_gt_);
  } else {
    if (one_of(kz, 1, 4) && beginn != 0) {
      TVR_RECORD(st, DBVO087_gt_);
    } else if (kz == 2 && beginn == 0) {
      TVR_RECORD(st, DBVO088_gt_);
    }
    if (c.gd == 41 && beginn != 0) TVR_RECORD(st, DBVO089_gt_);
  }
  const int ende = read_date_or_zero(field_at(entry, E.teil_nachweis_au_ende));
  if (ende < 0) {
    TVR_RECORD(st, DBVO090_gt_);
  } else {
    if (ende == 0 && beginn > 0) TVR_RECORD(st, DBVO091_gt_);
    if (beginn >= 0 && ende < beginn) TVR_RECORD(st, DBVO092_gt_);
    if (c.gd == 41 && ende != 0) TVR_RECORD(st, DBVO093_gt_);
  }
  return st.count;
}

// KZ-AU of versions 07 and 08 (0 to 5, version 08 up to 8); answers its
// value in `kz_au`, -1 when it fails a rule.
int check_kz_au_v07(CheckState& st, const FieldBytes& field, const DslwContext& c, const DbvoHead& h,
                    int* kz_au) noexcept {
  int kz = digit_of(field);
  *kz_au = -1;
  if (!in(kz, 0, c.version == 7 ? 5 : 8)) {
    TVR_RECORD(st, DBVO090_minus_);
    return st.count;
  }
  if (c.gd == 41 && kz != 0) {
    TVR_RECORD(st, DBVO091_minus_);
    return st.count;
  }
  if (c.gd == 61 && kz == 0) {
    TVR_RECORD(st, DBVO092_minus_);
    return st.count;
  }
  if (c.gd == 61 && kz == 8 && h.kz_ak_au != 4 && from(c.date, kJul2016)) {
    TVR_RECORD(st, DBVO094_dot_);
    return st.count;
  }
  *kz_au = kz;
  return st.count;
}

// KZ-AU of version 09 (0, 1, 2, 3 or 5, none where the incapacity is
// proven otherwise); answers its value in `kz_au`, -1 when no digit.
int check_kz_au_v09(CheckState& st, const FieldBytes& field, const DslwContext& c, const DbvoHead& h,
                    int nachweis, int* kz_au) noexcept {
  const int kz = digit_of(field);
  *kz_au = kz;
  if (!one_of(kz, 0, 1, 2, 3, 5)) TVR_RECORD(st, DBVO094_gt_);
  if (kz < 0) return st.count;
  if (c.gd == 41 && kz != 0) TVR_RECORD(st, DBVO095_gt_);
  if (c.gd == 61 && kz == 0) {
    if (h.kz_ak_au == 4) return st.count;
    if (nachweis != 4) TVR_RECORD(st, DBVO096_gt_);
  }
  if ((h.kz_ak_au == 4 || nachweis == 4) && kz != 0) TVR_RECORD(st, DBVO097_gt_);
  return st.count;
}

// TEIL-ANR-AU-BEGINN and TEIL-ANR-AU-ENDE: the partial period counted, by
// KZ-AU.
int check_partial_period(CheckState& st, const FieldBytes& beginn_field, const FieldBytes& ende_field,
                         const DslwContext& c, int kz_au) noexcept {
  const bool v08 = c.version == 8;
  const int read = read_date_or_zero(beginn_field);
  int beginn = read;
  if (read < 0) {
    TVR_RECORD(st, DBVO100_minus_);
  } else if (c.version <= 8) {
    if (read == 0 && (kz_au == 5 || (v08 && one_of(kz_au, 6, 7)))) {
      beginn = -1;
      TVR_RECORD(st, DBVO101_minus_);
    } else if (read > 0 && c.gd == 41) {
      beginn = -1;
      TVR_RECORD(st, DBVO103_minus_);
    } else if (read > 0 && (in(kz_au, 1, 4) || (v08 && kz_au == 8))) {
      beginn = -1;
      TVR_RECORD(st, DBVO102_minus_);
    }
  } else {
    if (read == 0 && kz_au == 5) {
      beginn = -1;
      TVR_RECORD(st, DBVO101_gt_);
    } else if (read > 0 && in(kz_au, 1, 3)) {
      beginn = -1;
      TVR_RECORD(st, DBVO102_gt_);
    }
    if (read > 0 && c.gd == 41) {
      beginn = -1;
      TVR_RECORD(st, DBVO103_gt_);
    }
  }
  const int ende = read_date_or_zero(ende_field);
  if (ende < 0) {
    TVR_RECORD(st, DBVO110_minus_);
  } else {
    if (ende == 0 && beginn > 0) TVR_RECORD(st, DBVO111_minus_);
    if (ende > 0 && c.gd == 41) {
      TVR_RECORD(st, DBVO113_minus_);
    } else if (ende > 0 && beginn > 0 && ende < beginn) {
      TVR_RECORD(st, DBVO112_minus_);
    }
  }
  return st.count;
}

// One period entry of versions 07 to 09.
int check_entry(CheckState& st, const char* entry, const DslwContext& c, const DbvoHead& h) noexcept {
  const bool cancelled = c.cancel_flag() == 1;
  int kz_au = -1;
  if (c.version == 9) {
    const DbvoEntryV09Layout& E = kDbvoEntryV09;
    TVR_STOP_AT_NINE(check_entry_period(st, field_at(entry, E.beginn_au), field_at(entry, E.ende_au), h, cancelled,
                                        kEndeAuV09));
    int nachweis = -1;
    TVR_STOP_AT_NINE(check_proof(st, entry, c, &nachweis));
    TVR_STOP_AT_NINE(check_kz_au_v09(st, field_at(entry, E.kz_au), c, h, nachweis, &kz_au));
    return check_partial_period(st, field_at(entry, E.teil_anr_au_beginn), field_at(entry, E.teil_anr_au_ende), c,
                                kz_au);
  }
  const DbvoEntryV07Layout& E = kDbvoEntryV07;
  TVR_STOP_AT_NINE(check_entry_period(st, field_at(entry, E.beginn_au), field_at(entry, E.ende_au), h, cancelled,
                                      kEndeAuV07));
  TVR_STOP_AT_NINE(check_kz_au_v07(st, field_at(entry, E.kz_au), c, h, &kz_au));
  return check_partial_period(st, field_at(entry, E.teil_anr_au_beginn), field_at(entry, E.teil_anr_au_ende), c,
                              kz_au);
}

}  // namespace

int check_eel_dbvo_v05(CheckState& st, const char* block, int remaining, DslwContext&) noexcept {
  if (!check_block_length(st, remaining, kDbvoV05Length, kDbvoV05Length, DBVO910)) return st.count;
  const DbvoV05Layout& L = kDbvoV05;
  if (!field_at(block, L.kennung).equals("DBVO")) {
    record_error(st, DBVO010);
    return st.count;
  }
  // KZ-AU "1" to "4" (0 when not); AU-AB a date, zero only with KZ-AU 4.
  const int kz = digit_of(field_at(block, L.kz_au));
  const int kz_au = in(kz, 1, 4) ? kz : 0;
  if (kz_au == 0) TVR_RECORD(st, DBVO020);
  const int au_ab = read_date_or_zero(field_at(block, L.au_ab));
  if (au_ab < 0) {
    TVR_RECORD(st, DBVO030);
  } else if (au_ab == 0 && kz_au != 4) {
    TVR_RECORD(st, DBVO031);
  }

  // The fifteen periods, the newest first: each wholly before the one above
  // it, none after a zero period.
  int previous_beginn = -1;
  for (int n = 1; n <= kDbvoV05Periods; ++n) {
    const DbvoPeriodCodes& codes = kDbvoPeriodCodes[n - 1];
    const char* period = block + L.perioden.offset + (n - 1) * kDbvoPeriodV05Length;
    const int beginn = read_date_or_zero(field_at(period, kDbvoPeriodV05.beginn));
    if (beginn < 0) TVR_RECORD(st, codes.beginn_form);
    if (n == 1 && beginn == 0 && kz_au == 1) TVR_RECORD(st, codes.beginn_rule);
    if (n >= 2 && beginn > 0 && previous_beginn == 0) TVR_RECORD(st, codes.beginn_rule);
    const int ende = read_date_or_zero(field_at(period, kDbvoPeriodV05.ende));
    if (ende < 0) {
      TVR_RECORD(st, codes.ende_form);
    } else if (beginn == 0 && ende != 0) {
      TVR_RECORD(st, codes.ende_without_beginn);
    } else if (beginn > 0) {
      if (ende == 0) {
        TVR_RECORD(st, codes.ende_zero);
      } else if (ende < beginn) {
        TVR_RECORD(st, codes.ende_before_beginn);
      } else if (n >= 2 && previous_beginn >= 0 && ende >= previous_beginn) {
        TVR_RECORD(st, codes.ende_not_before_previous);
      }
    }
    previous_beginn = beginn;
  }
  return st.count;
}

int check_eel_dbvo_v07(CheckState& st, const char* block, int remaining, DslwContext& c, int* periods) noexcept {
  *periods = 0;
  if (!check_block_length(st, remaining, kDbvoV07BaseLength, kDbvoV07BaseLength, DBVO910_minus_))
    return st.count;
  const DbvoV07Layout& L = kDbvoV07;
  if (!field_at(block, L.kennung).equals("DBVO")) {
    record_error(st, DBVO010);
    return st.count;
  }
  if (!one_of(digit_of(field_at(block, L.grundav)), 1, 2)) TVR_RECORD(st, DBVO020_minus_);
  DbvoHead h{};
  h.au_ab_ag = read_date(field_at(block, L.au_ab_ag));
  if (h.au_ab_ag < 0) TVR_RECORD(st, DBVO030_minus_);
  // AU-AB-SV: the insurer's own start of the incapacity, only where it
  // differs from the employer's and not with ABGABEGRUND 41.
  const int au_ab_sv = read_date_or_zero(field_at(block, L.au_ab_sv));
  if (au_ab_sv < 0) {
    TVR_RECORD(st, DBVO040_minus_);
  } else if (au_ab_sv > 0 && c.gd == 41) {
    TVR_RECORD(st, DBVO042_minus_);
  } else if (au_ab_sv > 0 && h.au_ab_ag > 0 && au_ab_sv == h.au_ab_ag) {
    TVR_RECORD(st, DBVO043_minus_);
  }
  const int ak = digit_of(field_at(block, L.kz_ak_au));
  h.kz_ak_au = one_of(ak, 0, 4) ? ak : -1;
  if (h.kz_ak_au < 0) {
    TVR_RECORD(st, DBVO050_minus_);
  } else if (h.kz_ak_au == 4) {
    if (c.gd == 41) TVR_RECORD(st, DBVO051_minus_);
    if (au_ab_sv != 0) TVR_RECORD(st, DBVO041_minus_);
  }

  // ANZAHL-AU: digits, above 0 without a cancellation; otherwise the check
  // ends with no period handed back.
  const int count = field_at(block, L.anzahl_au).digits();
  if (count < 0) {
    record_error(st, DBVO060_minus_);
    return st.count;
  }
  if (count == 0 && c.cancel_flag() == 0) {
    record_error(st, DBVO061_minus_);
    return st.count;
  }
  const int length = dbvo_v07_length(c.version, count);
  if (!check_block_length(st, remaining, length, length, DBVO910_minus_)) return st.count;
  *periods = count;
  for (int i = 0; i < count; ++i) {
    TVR_STOP_AT_NINE(check_entry(st, block + dbvo_v07_length(c.version, i), c, h));
  }
  return st.count;
}

int check_eel_dbav(CheckState& st, const char* block, int remaining, DslwContext&) noexcept {
  if (!check_block_length(st, remaining, kDbavLength, kDbavLength, DBAV910)) return st.count;
  const DbavV06Layout& L = kDbavV06;
  if (!field_at(block, L.kennung).equals("DBAV")) {
    record_error(st, DBAV010);
    return st.count;
  }
  if (!one_of(digit_of(field_at(block, L.grundav)), 1, 2)) TVR_RECORD(st, DBAV020_);
  if (read_date(field_at(block, L.au_ab)) < 0) TVR_RECORD(st, DBAV030_);
  return st.count;
}

}  // namespace tvr::eel

// DBLT, the employment and collective-agreement details, in offset order.
//
// From version 07 many fields must be empty (Grundstellung) or filled
// according to ABGABEGRUND, unless the report is a cancellation; in version
// 09 a row of fields must be empty when DBAL's DATUM-AB lies in 2018 or
// later. Both conditions are DbltConditions below. Dates that fail their
// test and amounts that are not all digits count as -1.
#include "insured/eel/agreement_blocks.h"

#include "core/betriebsnummer.h"
#include "core/charset.h"

namespace tvr::eel {
namespace {

// The two conditions the rules of DBLT recur to.
struct DbltConditions {
  bool gd_rules;  // version 07 or later without a cancellation
  int gd;
  bool late;  // version 09 with a DATUM-AB in 2018 or later (an absent one never)

  // "GD n": the ABGABEGRUND rules apply and ABGABEGRUND is one of the numbers.
  template <typename... N>
  bool gd_in(N... n) const noexcept {
    return gd_rules && one_of(gd, n...);
  }
};

DbltConditions dblt_conditions(const DslwContext& c) noexcept {
  return {c.version >= 7 && c.cancel_flag() == 0, c.gd, c.version == 9 && c.datum_ab > kDec2017End};
}

// A one-character field of "J", "N", blank or anything else.
enum class Mark { j, n, blank, other };
Mark read_mark(char ch) noexcept {
  if (ch == 'J') return Mark::j;
  if (ch == 'N') return Mark::n;
  return ch == ' ' ? Mark::blank : Mark::other;
}
bool j_or_n(Mark m) noexcept { return m == Mark::j || m == Mark::n; }

// VORER-BEGINN-1 and VORER-ENDE-1: from version 06 "99999999" (an open
// period) stands beside a date or zero; -1 when none of them.
int read_vorer_date(const FieldBytes& f, int version) noexcept {
  if (version >= 6 && f.equals("99999999")) return kOpenEnd;
  return read_date_or_zero(f);
}

// VERGUETGRUPPE not blank: letters of the record's character set, digits and
// blanks; the first other character records DBLT160 once.
bool alphanumeric(const FieldBytes& f, int charset) noexcept {
  for (int i = 0; i < f.width; ++i) {
    const char ch = f.ch(i);
    if (ch != ' ' && !(ch >= '0' && ch <= '9') && char_is_letter(ch, charset) == 0) return false;
  }
  return true;
}

// The previous illnesses (51-83): VORER and its two periods, the second
// before the first.
int check_vorer(CheckState& st, const char* block, const DslwContext& c, const DbltConditions& k) noexcept {
  const int v = c.version;
  const DbltV07Layout& l = kDbltV07;

  // VORER (51, 1): N 0, J 1, blank 2 (from version 07), else -1.
  int vorer = -1;
  const Mark mark = read_mark(field_at(block, l.vorer).ch());
  if (mark == Mark::n) vorer = 0;
  if (mark == Mark::j) {
    vorer = 1;
    if (v < 7 && (c.gd == 12 || c.gd == 31)) TVR_RECORD(st, DBLT051);
  }
  if (j_or_n(mark) && k.gd_in(12, 22, 31)) TVR_RECORD(st, DBLT052_minus_);
  if (mark == Mark::blank) {
    if (v < 7) {
      TVR_RECORD(st, DBLT050);
    } else if (k.gd_in(11)) {
      TVR_RECORD(st, DBLT054_minus_);
    } else {
      vorer = 2;
    }
  }
  if (mark == Mark::other) TVR_RECORD(st, v < 7 ? DBLT050 : DBLT050_minus_);

  // VORER-BEGINN-1 (52, 8): nothing with VORER N or blank, something with J.
  const int beginn_1 = read_vorer_date(field_at(block, l.vorer_beginn_1), v);
  if (beginn_1 < 0) TVR_RECORD(st, DBLT060);
  if (beginn_1 >= 0) {
    if (vorer == 0 && beginn_1 != 0) TVR_RECORD(st, DBLT061);
    if (vorer == 1 && beginn_1 == 0) TVR_RECORD(st, DBLT062);
    if (vorer == 2 && beginn_1 > 0) TVR_RECORD(st, DBLT063_minus_);
  }

  // VORER-ENDE-1 (60, 8): an end behind a start, not before it.
  const int ende_1 = read_vorer_date(field_at(block, l.vorer_ende_1), v);
  if (ende_1 < 0) {
    TVR_RECORD(st, DBLT070);
  } else if (beginn_1 == 0) {
    if (ende_1 != 0) TVR_RECORD(st, DBLT071);
  } else if (beginn_1 > 0 && beginn_1 != kOpenEnd) {
    if (ende_1 == 0) TVR_RECORD(st, DBLT072);
    if (both_dates(ende_1, beginn_1) && ende_1 < beginn_1) TVR_RECORD(st, DBLT073);
  }

  // VORER-BEGINN-2 (68, 8) only behind a first period.
  const int beginn_2 = read_date_or_zero(field_at(block, l.vorer_beginn_2));
  if (beginn_2 < 0) TVR_RECORD(st, DBLT080);
  if (beginn_2 != 0 && beginn_1 == 0) TVR_RECORD(st, DBLT081);

  // VORER-ENDE-2 (76, 8): not before its start, and before the first period
  // starts.
  const int ende_2 = read_date_or_zero(field_at(block, l.vorer_ende_2));
  if (ende_2 < 0) TVR_RECORD(st, DBLT090);
  if (beginn_2 == 0) {
    if (ende_2 != 0) TVR_RECORD(st, DBLT091);
  } else if (beginn_2 > 0) {
    if (ende_2 == 0) {
      TVR_RECORD(st, DBLT092);
    } else if (ende_2 > 0 && ende_2 < beginn_2) {
      TVR_RECORD(st, DBLT093);
    } else if (ende_2 > 0 && beginn_1 >= 0 && ende_2 >= beginn_1) {
      TVR_RECORD(st, DBLT094);
    }
  }
  return st.count;
}

// The assessment bases and the collective agreement (84-153).
int check_agreement(CheckState& st, const char* block, const DslwContext& c, const DbltConditions& k) noexcept {
  const int v = c.version;
  const DbltV07Layout& l = kDbltV07;

  // AE-BMZR-MONAT (84, 8) and AE-BMZR-STUEND (92, 8): amounts, none for GD 11
  // and none late.
  const int monat = field_at(block, l.ae_bmzr_monat).digits();
  if (monat < 0) TVR_RECORD(st, DBLT100);
  if (monat > 0 && k.gd_in(11)) TVR_RECORD(st, DBLT101_minus_);
  if (monat > 0 && k.late) TVR_RECORD(st, DBLT103);
  const int stuend = field_at(block, l.ae_bmzr_stuend).digits();
  if (stuend < 0) TVR_RECORD(st, DBLT110);
  if (stuend > 0 && k.gd_in(11)) TVR_RECORD(st, DBLT111_minus_);
  if (stuend > 0 && k.late) TVR_RECORD(st, DBLT113);

  // WOECH-AZ-TARIF (100, 5): the weekly hours exactly with an hourly base.
  const int hours = field_at(block, l.woech_az_tarif).digits();
  if (hours < 0) {
    TVR_RECORD(st, DBLT120);
  } else {
    if (stuend == 0 && hours != 0) TVR_RECORD(st, DBLT121);
    if (stuend > 0 && hours == 0) TVR_RECORD(st, DBLT122);
    if (hours > 0 && k.late) TVR_RECORD(st, DBLT125);
  }

  // TARIFVERTRAG-VOM (105, 8) and ANGABE-TARIFGEMEINSCHAFT (113, 20): an
  // agreement's date asks for the parties to it.
  const int vom = read_date_or_zero(field_at(block, l.tarifvertrag_vom));
  const bool parties_blank = field_at(block, l.angabe_tarifgemeinschaft).blank();
  if (vom < 0) TVR_RECORD(st, DBLT130);
  if (vom > 0) {
    if (k.gd_in(11)) TVR_RECORD(st, DBLT131_minus_);
    if (k.late) TVR_RECORD(st, DBLT133);
    if (parties_blank) TVR_RECORD(st, v < 7 ? DBLT140 : DBLT141);
  }
  if (!parties_blank && k.late) TVR_RECORD(st, DBLT143);

  // MM-TARIFVERTRAG (133, 1): 1 to 4 (from version 07 also 0, "none"), -1
  // when refused.
  const char kind_mark = field_at(block, l.mm_tarifvertrag).ch();
  int kind = kind_mark >= '0' && kind_mark <= '4' ? kind_mark - '0' : -1;
  if (kind < 0) {
    TVR_RECORD(st, v < 7 ? DBLT150 : DBLT150_minus_);
  } else if (kind == 0 && v < 7) {
    kind = -1;
    TVR_RECORD(st, DBLT150);
  } else if (kind == 0 && k.gd_in(12, 22, 31)) {
    kind = -1;
    if (!k.late) TVR_RECORD(st, DBLT152_minus_);
  } else if (kind > 0) {
    if (k.gd_in(11)) TVR_RECORD(st, DBLT151_minus_);
    if (k.late) TVR_RECORD(st, DBLT154);
  }

  // VERGUETGRUPPE (134, 20): needed with MM-TARIFVERTRAG 1 and 2, refused
  // with 3 and 4, for GD 11 and late.
  const FieldBytes group = field_at(block, l.verguetgruppe);
  if (group.blank()) {
    if (kind == 1 || kind == 2) TVR_RECORD(st, DBLT162);
  } else {
    if (!alphanumeric(group, st.charset)) TVR_RECORD(st, DBLT160);
    if (kind == 3 || kind == 4) TVR_RECORD(st, DBLT161);
    if (k.gd_in(11)) TVR_RECORD(st, DBLT163_minus_);
    if (k.late) TVR_RECORD(st, DBLT165);
  }
  return st.count;
}

// The payments beside the earnings (154-191): capital-forming payments,
// supplements and benefits in kind.
int check_payments(CheckState& st, const char* block, const DslwContext& c, const DbltConditions& k) noexcept {
  const DbltV07Layout& l = kDbltV07;
  const int vwl_monatlich = field_at(block, l.vwl_monatlich).digits();
  if (vwl_monatlich < 0) TVR_RECORD(st, DBLT170);
  if (vwl_monatlich > 0 && k.gd_in(11)) TVR_RECORD(st, DBLT171_minus_);
  if (vwl_monatlich > 0 && k.late) TVR_RECORD(st, DBLT173);
  const int ez_tarif = field_at(block, l.ez_tarif).digits();
  if (ez_tarif < 0) TVR_RECORD(st, DBLT180);
  if (ez_tarif > 0 && k.gd_in(11)) TVR_RECORD(st, DBLT181_minus_);
  if (ez_tarif > 0 && k.late) TVR_RECORD(st, DBLT183);
  if (!field_at(block, l.vwl).numeric()) TVR_RECORD(st, DBLT190);

  // BRUTTO-SB and NETTO-SB: a net amount only with a gross one, not above it.
  const int brutto_sb = field_at(block, l.brutto_sb).digits();
  if (brutto_sb < 0) TVR_RECORD(st, DBLT200);
  const int netto_sb = field_at(block, l.netto_sb).digits();
  if (netto_sb < 0) TVR_RECORD(st, DBLT210);
  if (brutto_sb == 0 && netto_sb != 0) TVR_RECORD(st, DBLT211);
  if (brutto_sb > 0 && netto_sb > brutto_sb) TVR_RECORD(st, c.version < 7 ? DBLT212 : DBLT212_minus_);
  return st.count;
}

// The choices at the end (192-196): waivers, the low-wage band, the legal
// area and the agreed pay.
int check_choices(CheckState& st, const char* block, const DslwContext& c, const DbltConditions& k) noexcept {
  const int v = c.version;
  const DbltV07Layout& l = kDbltV07;

  // MM-VERZICHT-BEITRAGSFREI (192, 1).
  const Mark waiver = read_mark(field_at(block, l.mm_verzicht_beitragsfrei).ch());
  if (j_or_n(waiver) && k.gd_in(22, 31)) TVR_RECORD(st, DBLT221_minus_);
  if (waiver == Mark::blank && v < 7) TVR_RECORD(st, DBLT220);
  if (waiver == Mark::blank && k.gd_in(11, 12)) TVR_RECORD(st, DBLT222_minus_);
  if (waiver == Mark::other) TVR_RECORD(st, v < 7 ? DBLT220 : DBLT220_minus_);

  // AE-GLEITZONE (193, 1): J 1, N 0, blank 2, -1 when refused.
  const Mark band_mark = read_mark(field_at(block, l.ae_gleitzone).ch());
  int band = band_mark == Mark::j ? 1 : (band_mark == Mark::n ? 0 : (band_mark == Mark::blank ? 2 : -1));
  if (band_mark == Mark::other) TVR_RECORD(st, v < 7 ? DBLT230 : DBLT230_minus_);
  if (band_mark == Mark::blank) {
    if (v < 7) {
      band = -1;
      TVR_RECORD(st, DBLT230);
    } else if (v <= 8 && k.gd_in(11, 12, 31)) {
      band = -1;
      TVR_RECORD(st, DBLT232_minus_);
    } else if (v == 9 && k.gd_in(11, 12)) {
      TVR_RECORD(st, DBLT232_gt_);
    }
  }
  if (j_or_n(band_mark)) {
    if (v >= 7 && v <= 8 && k.gd_in(22)) {
      band = -1;
      TVR_RECORD(st, DBLT231_minus_);
    } else if (v == 9 && k.gd_in(22, 31)) {
      band = -1;
      TVR_RECORD(st, DBLT231_gt_);
    }
  }

  // MM-VERZICHT-BEITRAGLEITZONE (194, 1): a waiver of the reduction in the
  // low-wage band, asked for with AE-GLEITZONE "J".
  const Mark band_waiver = read_mark(field_at(block, l.mm_verzicht_beitragleitzone).ch());
  if (band_waiver == Mark::other) TVR_RECORD(st, v < 7 ? DBLT240 : DBLT240_minus_);
  if (band_waiver == Mark::blank && v < 7) TVR_RECORD(st, DBLT240);
  const bool waiver_refused = v == 9 ? k.gd_in(22, 31) : k.gd_in(22);
  const bool waiver_needed = v == 9 ? k.gd_in(11, 12) : k.gd_in(11, 12, 31);
  if (j_or_n(band_waiver) && waiver_refused) TVR_RECORD(st, DBLT241_minus_);
  if (band_waiver == Mark::blank && band == 1 && waiver_needed) TVR_RECORD(st, DBLT242_minus_);

  // RECHTSKREIS (195, 1): W or O.
  const char area = field_at(block, l.rechtskreis).ch();
  if ((area == 'W' || area == 'O') && k.gd_in(22)) TVR_RECORD(st, DBLT251_minus_);
  if (area == ' ' && v < 7) TVR_RECORD(st, DBLT250);
  if (area == ' ' && k.gd_in(11, 12, 31)) TVR_RECORD(st, DBLT252_minus_);
  if (area != 'W' && area != 'O' && area != ' ') TVR_RECORD(st, v < 7 ? DBLT250 : DBLT250_minus_);

  // AE-TARIFBEST (196, 1): N, J or U; from version 07 also blank.
  const char pay = field_at(block, l.ae_tarifbest).ch();
  const bool pay_given = pay == 'N' || pay == 'J' || pay == 'U';
  if (v < 7) {
    if (!pay_given) TVR_RECORD(st, DBLT260);
  } else {
    if (!pay_given && pay != ' ') TVR_RECORD(st, DBLT260_minus_);
    if (pay == ' ' && k.gd_in(31) && !k.late) TVR_RECORD(st, DBLT262_minus_);
    if (pay_given && k.gd_in(11, 12, 22)) TVR_RECORD(st, DBLT261_minus_);
    if (pay_given && k.late) TVR_RECORD(st, DBLT265);
  }
  return st.count;
}

// KENN-BG of versions 05 and 06 (197, 15): an institution code with a correct
// check digit, needed for ABGABEGRUND 22, then six blanks. A DBLT of 197
// bytes (RecordFlags 1) reads it as blanks.
int check_kenn_bg(CheckState& st, const char* block, int remaining, const DslwContext& c) noexcept {
  constexpr Field at = kDbltV05.kenn_bg;
  const PaddedView<at.width> kenn_bg(block + at.offset, remaining - at.offset);
  const FieldBytes number = kenn_bg.field(kIkField.number);
  if (number.blank() || number.equals("000000000")) {
    if (c.gd == 22) TVR_RECORD(st, DBLT270);
  } else if (!number.numeric() || check_institutionskennzeichen(number.digits()) != 0) {
    TVR_RECORD(st, DBLTv10);
  }
  if (!kenn_bg.field(kIkField.tail).blank()) TVR_RECORD(st, DBLTv10);
  return st.count;
}

}  // namespace

int check_eel_dblt(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept {
  const int v = c.version;
  if (!check_block_length(st, remaining, dblt_length(v), dblt_minimum(v), v <= 6 ? DBLT910 : DBLT910_minus_))
    return st.count;
  // The first 197 bytes are there in every version; only KENN-BG may be missing.
  const DbltV07Layout& l = kDbltV07;
  if (!field_at(block, l.kennung).equals("DBLT")) return record_error(st, DBLT010);
  const DbltConditions k = dblt_conditions(c);

  // BV-SEIT (4, 8): the employment's start, none for GD 22 (the text reads 23).
  const int seit = read_date_or_zero(field_at(block, l.bv_seit));
  if (seit < 0 || (seit == 0 && v < 7)) TVR_RECORD(st, DBLT020);
  if (seit == 0 && k.gd_in(11, 12, 31)) TVR_RECORD(st, DBLT022_minus_);
  if (seit > 0 && k.gd_in(22)) TVR_RECORD(st, DBLT021_minus_);
  // BV-BIS (12, 8): a date or zero, none for GD 22.
  const int bis = read_date_or_zero(field_at(block, l.bv_bis));
  if (bis < 0) TVR_RECORD(st, DBLT030);
  if (bis > 0 && k.gd_in(22)) TVR_RECORD(st, DBLT031_minus_);
  // BV-ALS (20, 30), from version 07: the occupation.
  const bool als_blank = field_at(block, l.bv_als).blank();
  if (als_blank && v == 7 && k.gd_in(11, 12, 31)) TVR_RECORD(st, DBLT035_minus_);
  if (als_blank && v >= 8 && k.gd_in(12, 31)) TVR_RECORD(st, DBLT035_dot_);
  if (!als_blank && k.gd_in(22)) TVR_RECORD(st, DBLT036_minus_);
  // AUSBVERH (50, 1): J or N.
  if (!is_j_or_n(field_at(block, l.ausbverh).ch())) TVR_RECORD(st, DBLT040);

  TVR_STOP_AT_NINE(check_vorer(st, block, c, k));
  TVR_STOP_AT_NINE(check_agreement(st, block, c, k));
  TVR_STOP_AT_NINE(check_payments(st, block, c, k));
  TVR_STOP_AT_NINE(check_choices(st, block, c, k));
  if (v <= 6) return check_kenn_bg(st, block, remaining, c);
  return st.count;
}

}  // namespace tvr::eel

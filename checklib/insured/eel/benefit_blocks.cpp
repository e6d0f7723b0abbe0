// DBUN, DBHE and DBBE, in offset order.
//
// As in the blocks before them: a date that fails its test counts as -1, an
// amount that is not all digits as -1 (or 0 where its rule says so); tests
// for zero read the value as it stands, and a comparison with DBAE's
// settlement periods needs a readable period (a context date other than -1).
#include "insured/eel/benefit_blocks.h"

#include "core/betriebsnummer.h"

namespace tvr::eel {
namespace {

// ---- DBUN --------------------------------------------------------------------------

// The two receivers of the accident reports (the accident insurers' offices).
bool accident_receiver(int receiver) noexcept { return one_of(receiver, kReceiverAccident, kReceiverGd22From2013); }

// IKUV filled: a known accident insurer's institution code on the processing
// date, then six blanks; each part refused records DBUNv10.
int check_ikuv_filled(CheckState& st, const FieldBytes& ikuv, int date) noexcept {
  const FieldBytes number = ikuv.part(kIkField.number);
  if (!number.numeric() || is_known_uv_institutionskennzeichen(number.digits(), date) == 0) TVR_RECORD(st, DBUNv10);
  if (!ikuv.part(kIkField.tail).blank()) TVR_RECORD(st, DBUNv10);
  return st.count;
}

// IKUV blank: refused in version 05; from version 06 for the accident
// insurers' receivers and for the accident reports (ABGABEGRUND 21 and 22),
// with rules and wordings that changed at 20120701, 20130101 and version 07.
int check_ikuv_blank(CheckState& st, const DslwContext& c) noexcept {
  const int v = c.version;
  if (v == 5) return record_error(st, DBUNv10);
  const bool accident_gd = c.gd == 21 || c.gd == 22;
  if (v == 6 && before(c.date, kJan2013)) {
    if (c.receiver == kReceiverAccident) TVR_RECORD(st, DBUN030);
    if (from(c.date, kJul2012) && accident_gd) TVR_RECORD(st, DBUN031);
    return st.count;
  }
  if (c.gd == 23 && accident_receiver(c.receiver)) TVR_RECORD(st, v == 6 ? DBUN030_ : DBUN030_minus_);
  if (accident_gd && c.cancel_flag() == 0) TVR_RECORD(st, v == 6 ? DBUN031 : DBUN031_minus_);
  return st.count;
}

// One tax-free supplement period of versions 05 and 06 with its supplement:
// the period must be DBAE's settlement period of the same number, and the
// supplement is paid exactly when the period is given. Each period's fields
// and codes are a constant; the steps below take it as a template argument,
// so its offsets are constants where its fields are read.
struct LstfreiPeriod {
  Field beginn, ende, zuschl;
  int beginn_invalid, beginn_other;
  int ende_invalid, ende_without_beginn, ende_other;
  int zuschl_invalid, zuschl_without_beginn, zuschl_zero;
};
constexpr LstfreiPeriod kLstfrei1{kDbunV05.lstfrei_beginn_1, kDbunV05.lstfrei_ende_1, kDbunV05.zuschl_1,
                                  DBUN050, DBUN051, DBUN060, DBUN061, DBUN062, DBUN070, DBUN071, DBUN072};
constexpr LstfreiPeriod kLstfrei2{kDbunV05.lstfrei_beginn_2, kDbunV05.lstfrei_ende_2, kDbunV05.zuschl_2,
                                  DBUN080, DBUN081, DBUN090, DBUN091, DBUN092, DBUN100, DBUN101, DBUN102};
constexpr LstfreiPeriod kLstfrei3{kDbunV05.lstfrei_beginn_3, kDbunV05.lstfrei_ende_3, kDbunV05.zuschl_3,
                                  DBUN110, DBUN111, DBUN120, DBUN121, DBUN122, DBUN130, DBUN131, DBUN132};

// LSTFREI-BEGINN-n: a date or zero (-1 when neither), against DBAE's start
// of the period; `zero_refused`: version 05 asks for the first two periods.
template <const LstfreiPeriod& P>
int check_lstfrei_beginn(CheckState& st, const char* block, int eaz_beginn, bool zero_refused, int* beginn) noexcept {
  *beginn = read_date_or_zero(field_at(block, P.beginn));
  if (*beginn < 0 || (*beginn == 0 && zero_refused)) TVR_RECORD(st, P.beginn_invalid);
  if (*beginn > 0 && eaz_beginn != -1 && *beginn != eaz_beginn) TVR_RECORD(st, P.beginn_other);
  return st.count;
}

// ZUSCHL-n against a readable LSTFREI-BEGINN-n: nothing without a start,
// something with one.
template <const LstfreiPeriod& P>
int check_lstfrei_zuschl(CheckState& st, int zuschl, int beginn) noexcept {
  if (beginn == 0 && zuschl != 0) TVR_RECORD(st, P.zuschl_without_beginn);
  if (beginn > 0 && zuschl == 0) TVR_RECORD(st, P.zuschl_zero);
  return st.count;
}

// The second or third period (79-126): any end, zero included, behind a
// start must be DBAE's; without a start the second period takes no date as
// its end, the third nothing but zero.
template <const LstfreiPeriod& P, bool Third>
int check_later_lstfrei(CheckState& st, const char* block, int eaz_beginn, int eaz_ende, bool zero_refused) noexcept {
  int beginn = 0;
  TVR_STOP_AT_NINE(check_lstfrei_beginn<P>(st, block, eaz_beginn, zero_refused, &beginn));
  const int ende = read_date_or_zero(field_at(block, P.ende));
  if (ende < 0 || (ende == 0 && zero_refused)) TVR_RECORD(st, P.ende_invalid);
  if (beginn == 0) {
    if (Third ? ende != 0 : ende > 0) TVR_RECORD(st, P.ende_without_beginn);
  } else if (eaz_ende != -1 && ende != eaz_ende) {
    TVR_RECORD(st, P.ende_other);
  }
  const int zuschl = field_at(block, P.zuschl).digits();
  if (zuschl < 0) TVR_RECORD(st, P.zuschl_invalid);
  if (beginn >= 0) TVR_STOP_AT_NINE(check_lstfrei_zuschl<P>(st, zuschl, beginn));
  return st.count;
}

// Versions 05 and 06 from byte 47: LSTFREI-ZUSCHL, then the three periods.
int check_dbun_lstfrei(CheckState& st, const char* block, const DslwContext& c) noexcept {
  const DbunV05Layout& l = kDbunV05;
  const DslwEarningsContext& e = c.earnings;
  const bool v05 = c.version == 5;

  // LSTFREI-ZUSCHL (47, 8): the first period's supplement.
  const int lstfrei_zuschl = field_at(block, l.lstfrei_zuschl).digits();
  if (lstfrei_zuschl < 0) TVR_RECORD(st, DBUN040);

  // The first period (55-78): an end only behind a start (zero passes
  // after one), and its supplement equal to LSTFREI-ZUSCHL.
  constexpr const LstfreiPeriod& p1 = kLstfrei1;
  int beginn = 0;
  TVR_STOP_AT_NINE(check_lstfrei_beginn<kLstfrei1>(st, block, e.eaz_beginn1, v05, &beginn));
  const int ende = read_date_or_zero(field_at(block, p1.ende));
  if (ende < 0 || (ende == 0 && v05)) {
    TVR_RECORD(st, p1.ende_invalid);
  } else if (beginn == 0) {
    if (ende > 0) TVR_RECORD(st, p1.ende_without_beginn);
  } else if (ende > 0 && e.eaz_ende1 != -1 && ende != e.eaz_ende1) {
    TVR_RECORD(st, p1.ende_other);
  }
  const int zuschl_1 = field_at(block, p1.zuschl).digits();
  if (zuschl_1 < 0) {
    TVR_RECORD(st, p1.zuschl_invalid);
  } else if (beginn >= 0) {
    TVR_STOP_AT_NINE(check_lstfrei_zuschl<kLstfrei1>(st, zuschl_1, beginn));
    if (lstfrei_zuschl >= 0 && lstfrei_zuschl != zuschl_1) TVR_RECORD(st, DBUN073);
  }

  // The second and third period; the third may be zero in both versions.
  TVR_STOP_AT_NINE((check_later_lstfrei<kLstfrei2, false>(st, block, e.eaz_beginn2, e.eaz_ende2, v05)));
  return check_later_lstfrei<kLstfrei3, true>(st, block, e.eaz_beginn3, e.eaz_ende3, false);
}

// ZUSCHL-2 and ZUSCHL-3 of versions 07 to 09: a supplement for a second or
// third period that DBAE (ENTGART 2 and 3) or, for ENTGART 1, DBZA (version
// 07: DBAE as well) has.
struct SupplementCodes {
  int invalid, without_eaz, without_azbeginn, refused_gd;
};
constexpr SupplementCodes kZuschl2{DBUN050_minus_, DBUN051_minus_, DBUN052_minus_, DBUN053};
constexpr SupplementCodes kZuschl3{DBUN060_minus_, DBUN061_minus_, DBUN062_minus_, DBUN063};

// ABGABEGRUND 23, 41 and 42 pay none of the supplements (versions 08 and 09).
bool no_supplement_gd(int gd) noexcept { return one_of(gd, 23, 41, 42); }

int check_period_supplement(CheckState& st, const FieldBytes& field, int eaz_beginn, int azbeginn,
                            const DslwContext& c, const SupplementCodes& k) noexcept {
  const int zuschl = field.digits();
  if (zuschl < 0) TVR_RECORD(st, k.invalid);
  if (zuschl <= 0) return st.count;
  const int entgart = c.earnings.entgart;
  if ((entgart == 2 || entgart == 3) && eaz_beginn == 0) TVR_RECORD(st, k.without_eaz);
  if (entgart == 1 && (c.version == 7 ? eaz_beginn : azbeginn) == 0) TVR_RECORD(st, k.without_azbeginn);
  if (c.version >= 8 && no_supplement_gd(c.gd)) TVR_RECORD(st, k.refused_gd);
  return st.count;
}

// Versions 07 to 09 from byte 47: the supplements, version 07's EZUV, and in
// versions 08 and 09 FREISTZUSCHL and EZUV.
template <class Layout>
int check_dbun_supplements(CheckState& st, const char* block, const Layout& l, const DslwContext& c) noexcept {
  const DslwEarningsContext& e = c.earnings;
  const int zuschl_1 = field_at(block, l.zuschl_1).digits();
  if (zuschl_1 < 0) TVR_RECORD(st, DBUN040_minus_);
  if (c.version >= 8 && zuschl_1 > 0 && no_supplement_gd(c.gd)) TVR_RECORD(st, DBUN042);
  TVR_STOP_AT_NINE(check_period_supplement(st, field_at(block, l.zuschl_2), e.eaz_beginn2, c.azbeginn_2, c, kZuschl2));
  TVR_STOP_AT_NINE(check_period_supplement(st, field_at(block, l.zuschl_3), e.eaz_beginn3, c.azbeginn_3, c, kZuschl3));
  if constexpr (requires { l.freistzuschl; }) {
    // FREISTZUSCHL: none for the accident reports and ABGABEGRUND 41 and 42.
    const int freistzuschl = field_at(block, l.freistzuschl).digits();
    if (freistzuschl < 0) TVR_RECORD(st, DBUN070_dot_);
    if (freistzuschl > 0 && one_of(c.gd, 21, 22, 41, 42)) TVR_RECORD(st, DBUN072_dot_);
    // EZUV: the employer's supplement; before 20160701 asked for whenever
    // DBAE names an employer's supplement to the sickness benefit (EZKV).
    const int ezuv = field_at(block, l.ezuv).digits();
    if (ezuv < 0) TVR_RECORD(st, DBUN080_dot_);
    if (ezuv > 0 && no_supplement_gd(c.gd)) TVR_RECORD(st, DBUN082);
    if (ezuv == 0 && before(c.date, kJul2016) && e.ezkv > 0) TVR_RECORD(st, DBUN084);
  } else {
    if (!field_at(block, l.ezuv).numeric()) TVR_RECORD(st, DBUN070_minus_);
  }
  return st.count;
}

// ---- DBHE --------------------------------------------------------------------------

// DBHE's fields in one version (ZAHLUNGSWEISE in versions 06 and 07 only).
struct DbheFields {
  Field kennung;
  Field zahl_beginn;
  Field zahlungsweise;
  Field eel_brutto;
  Field eel_netto;
};
template <class Layout>
constexpr DbheFields dbhe_fields(const Layout& l) noexcept {
  DbheFields f{};
  f.kennung = l.kennung;
  f.zahl_beginn = l.zahl_beginn;
  if constexpr (requires { l.zahlungsweise; }) f.zahlungsweise = l.zahlungsweise;
  f.eel_brutto = l.eel_brutto;
  f.eel_netto = l.eel_netto;
  return f;
}
constexpr DbheFields kDbheFieldsV05 = dbhe_fields(kDbheV05);  // versions 05, 08 and 09
constexpr DbheFields kDbheFieldsV06 = dbhe_fields(kDbheV06);  // versions 06 and 07

}  // namespace

int check_eel_dbun(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept {
  const int v = c.version;
  if (!check_block_length(st, remaining, dbun_length(v), dbun_length(v), v <= 6 ? DBUN910 : DBUN910_minus_))
    return st.count;
  const DbunHeadLayout& l = kDbunV05;  // the head is the same in every version
  if (!field_at(block, l.kennung).equals("DBUN")) return record_error(st, DBUN010);

  // UNFALLAZ (4, 20): the accident insurers' receivers need the file reference
  // (versions 06 and 07: the first of them only).
  const bool needs_unfallaz = v >= 8 ? accident_receiver(c.receiver) : (v >= 6 && c.receiver == kReceiverAccident);
  if (needs_unfallaz && field_at(block, l.unfallaz).blank()) TVR_RECORD(st, DBUN011);

  // U-TAG (24, 8): a date or zero, not after DATUM-ERSTELLUNG.
  const int u_tag = read_date_or_zero(field_at(block, l.u_tag));
  if (u_tag < 0) TVR_RECORD(st, DBUN020);
  if (c.created != -1 && u_tag > c.created) TVR_RECORD(st, DBUN021);

  // IKUV (32, 15).
  const FieldBytes ikuv = field_at(block, l.ikuv);
  TVR_STOP_AT_NINE(ikuv.blank() ? check_ikuv_blank(st, c) : check_ikuv_filled(st, ikuv, c.date));

  if (v <= 6) return check_dbun_lstfrei(st, block, c);
  if (v == 7) return check_dbun_supplements(st, block, kDbunV07, c);
  return check_dbun_supplements(st, block, kDbunV08, c);
}

namespace {

// DBHE read through the fields of its layout F, a template argument.
template <const DbheFields& F>
int check_dbhe_fields(CheckState& st, const char* block, DslwContext& c) noexcept {
  const int v = c.version;
  constexpr const DbheFields& f = F;
  if (!field_at(block, f.kennung).equals("DBHE")) return record_error(st, DBHE010);

  // ZAHL-BEGINN: a valid date.
  if (read_date(field_at(block, f.zahl_beginn)) < 0) TVR_RECORD(st, DBHE020);
  // ZAHLUNGSWEISE (versions 06 and 07): 1 or 2.
  if constexpr (in_version(f.zahlungsweise)) {
    const char way = field_at(block, f.zahlungsweise).ch();
    if (way != '1' && way != '2') TVR_RECORD(st, DBHE030_);
  }

  // EEL-BRUTTO: a non-digit amount counts as 0. Versions 05 to 07 ask for an
  // amount above 0; versions 08 and 09 for one exactly when ABGABEGRUND is
  // not 03.
  const int brutto_read = field_at(block, f.eel_brutto).digits();
  const int brutto = brutto_read < 0 ? 0 : brutto_read;
  if (v == 5) {
    if (brutto < 1) TVR_RECORD(st, DBHE030);
  } else if (v <= 7) {
    if (brutto < 1) TVR_RECORD(st, DBHE040_);
  } else if (brutto_read < 0) {
    TVR_RECORD(st, DBHE040_);
  } else if (brutto == 0 && c.gd != 3) {
    TVR_RECORD(st, DBHE044);
  } else if (brutto > 0 && c.gd == 3) {
    TVR_RECORD(st, DBHE042);
  }

  // EEL-NETTO: an amount above 0, not above EEL-BRUTTO (versions 06 and 07:
  // an EEL-BRUTTO other than 0; versions 08 and 09: not with ABGABEGRUND 03).
  const int netto = field_at(block, f.eel_netto).digits();
  if (netto < 1) return record_error(st, v == 5 ? DBHE040 : DBHE050_);
  if (v == 5 && netto > brutto) TVR_RECORD(st, DBHE041);
  if ((v == 6 || v == 7) && brutto != 0 && netto > brutto) TVR_RECORD(st, DBHE051_);
  if (v >= 8 && c.gd != 3 && netto > brutto) TVR_RECORD(st, DBHE051_);
  return st.count;
}

}  // namespace

int check_eel_dbhe(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept {
  const int v = c.version;
  if (!check_block_length(st, remaining, dbhe_length(v), dbhe_length(v), DBHE910)) return st.count;
  return v == 6 || v == 7 ? check_dbhe_fields<kDbheFieldsV06>(st, block, c)
                          : check_dbhe_fields<kDbheFieldsV05>(st, block, c);
}

int check_eel_dbbe(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept {
  if (!check_block_length(st, remaining, kDbbeLength, kDbbeLength, DBBE910)) return st.count;
  if (!field_at(block, kDbbe.kennung).equals("DBBE")) return record_error(st, DBBE010);
  // ZAHL-BEGINN (4, 8): a valid date.
  if (read_date(field_at(block, kDbbe.zahl_beginn)) < 0) TVR_RECORD(st, DBBE020);
  // BEITRPFL-BRUTTO (12, 8): digits (else 0); version 05 asks for 50.00 at least.
  const int brutto_read = field_at(block, kDbbe.beitrpfl_brutto).digits();
  const int brutto = brutto_read < 0 ? 0 : brutto_read;
  if (brutto_read < 0 || (c.version == 5 && brutto < 5000)) TVR_RECORD(st, DBBE030);
  // BEITRPFL-NETTO (20, 8): digits, not above BEITRPFL-BRUTTO.
  const int netto = field_at(block, kDbbe.beitrpfl_netto).digits();
  if (netto < 0) return record_error(st, DBBE040);
  if (netto > brutto) TVR_RECORD(st, DBBE041);
  return st.count;
}

}  // namespace tvr::eel

// DBAE, the earnings, in offset order; the values the later blocks compare
// with go into the record's DslwEarningsContext as the rules read them.
//
// How the rules read a field that failed its test: a field of the context
// takes the context's value (dates -1, BRUTTO-1 -1, the other amounts 0);
// any other amount counts as -1. Tests for zero read the value as it stands
// (so -1 is "not zero"); comparisons of order or month between two dates
// apply only when both are dates, and "above" between two amounts only when
// both are digits.
#include "insured/eel/earnings_blocks.h"

namespace tvr::eel {
namespace {

// The fields of DBAE at their offsets in one version; a field the version
// does not have stays {0, 0}. The rules read every field through this table
// of their version.
struct DbaeFields {
  Field kennung;
  Field freistbrutto;  // versions 05 to 07
  Field freistnetto;
  Field waehreel_brutto;
  Field datum_ae_bis;  // version 09
  Field eaz_beginn1;
  Field eaz_ende1;
  Field brutto_1;
  Field netto_1;
  Field umgewae;
  Field entgart;
  Field bruttoae_1;
  Field nettoae_1;
  Field eaz_beginn2;
  Field eaz_ende2;
  Field bruttoae_2;
  Field nettoae_2;
  Field eaz_beginn3;
  Field eaz_ende3;
  Field bruttoae_3;
  Field nettoae_3;
  Field ezkv;
  Field ezrv;
  Field ezalv;
  Field ezknap;  // version 05
};

template <class Layout>
constexpr DbaeFields dbae_fields(const Layout& l) noexcept {
  DbaeFields f{};
  f.kennung = l.kennung;
  if constexpr (requires { l.freistbrutto; }) {
    f.freistbrutto = l.freistbrutto;
    f.freistnetto = l.freistnetto;
  }
  f.waehreel_brutto = l.waehreel_brutto;
  if constexpr (requires { l.datum_ae_bis; }) f.datum_ae_bis = l.datum_ae_bis;
  f.eaz_beginn1 = l.eaz_beginn1;
  f.eaz_ende1 = l.eaz_ende1;
  f.brutto_1 = l.brutto_1;
  f.netto_1 = l.netto_1;
  f.umgewae = l.umgewae;
  f.entgart = l.entgart;
  f.bruttoae_1 = l.bruttoae_1;
  f.nettoae_1 = l.nettoae_1;
  f.eaz_beginn2 = l.eaz_beginn2;
  f.eaz_ende2 = l.eaz_ende2;
  f.bruttoae_2 = l.bruttoae_2;
  f.nettoae_2 = l.nettoae_2;
  f.eaz_beginn3 = l.eaz_beginn3;
  f.eaz_ende3 = l.eaz_ende3;
  f.bruttoae_3 = l.bruttoae_3;
  f.nettoae_3 = l.nettoae_3;
  f.ezkv = l.ezkv;
  f.ezrv = l.ezrv;
  f.ezalv = l.ezalv;
  if constexpr (requires { l.ezknap; }) f.ezknap = l.ezknap;
  return f;
}

constexpr DbaeFields kFieldsV05 = dbae_fields(kDbaeV05);
constexpr DbaeFields kFieldsV06 = dbae_fields(kDbaeV06);  // versions 06 and 07
constexpr DbaeFields kFieldsV08 = dbae_fields(kDbaeV08);
constexpr DbaeFields kFieldsV09 = dbae_fields(kDbaeV09);

// The table of a version's fields.
constexpr const DbaeFields& dbae_fields_of(int version) noexcept {
  switch (version) {
    case 5: return kFieldsV05;
    case 6:
    case 7: return kFieldsV06;
    case 8: return kFieldsV08;
    default: return kFieldsV09;
  }
}

bool same_month(int a, int b) noexcept { return a / 100 == b / 100; }

// EAZ-ENDE2 and EAZ-ENDE3: a date or zero; zero exactly when its period has
// no start; within the month of its start, not before it, and before the
// start of the later period (EAZ-BEGINN1 or EAZ-BEGINN2).
struct EazEndCodes {
  int invalid;
  int without_start;
  int zero;
  int before_start;
  int not_before_later;
  int other_month;
};
constexpr EazEndCodes kEazEnde2{DBAE140, DBAE141, DBAE142, DBAE143, DBAE144, DBAE145};
constexpr EazEndCodes kEazEnde3{DBAE180, DBAE181, DBAE182, DBAE183, DBAE184, DBAE185};

[[gnu::always_inline]] inline int check_eaz_end(CheckState& st, int end, int start, int later_start,
                                                const EazEndCodes& k) noexcept {
  if (end < 0) TVR_RECORD(st, k.invalid);
  if (start == 0) {
    if (end != 0) TVR_RECORD(st, k.without_start);
  } else if (start > 0) {
    if (end == 0) TVR_RECORD(st, k.zero);
    if (both_dates(end, start) && end < start) TVR_RECORD(st, k.before_start);
    if (both_dates(end, later_start) && end >= later_start) TVR_RECORD(st, k.not_before_later);
    if (end > 0 && !same_month(end, start)) TVR_RECORD(st, k.other_month);
  }
  return st.count;
}

// The rules of every version, each field read through the version's table.
// The version is a template argument: every offset and width, and every
// test on the version, is then a constant of its instance.
template <int V>
int check_dbae(CheckState& st, const char* block, DslwContext& c) noexcept {
  constexpr int v = V;
  constexpr const DbaeFields& f = dbae_fields_of(V);
  if (!field_at(block, f.kennung).equals("DBAE")) return record_error(st, DBAE010);
  DslwEarningsContext& e = c.earnings;
  e.present = 1;
  const bool without_cancellation = c.without_cancellation();

  // FREISTBRUTTO and FREISTNETTO (versions 05 to 07): pay for a release from
  // work, with ABGABEGRUND 02 and 23 only.
  if constexpr (in_version(f.freistbrutto)) {
    const int brutto = field_at(block, f.freistbrutto).digits();
    if (brutto < 0) TVR_RECORD(st, DBAE020);
    if (brutto > 0 && c.gd != 2 && c.gd != 23) TVR_RECORD(st, DBAE021);
    const int netto = field_at(block, f.freistnetto).digits();
    if (netto < 0) TVR_RECORD(st, DBAE030);
    if (brutto >= 0 && netto > brutto) TVR_RECORD(st, DBAE031);
    if (brutto > 0 && netto == 0) TVR_RECORD(st, DBAE032);
  }

  // WAEHREEL-BRUTTO: given exactly when DBAL asks for a comparison of net
  // earnings (AE-VERGLEICHNETTO, versions 05 to 08).
  const int waehreel = field_at(block, f.waehreel_brutto).digits();
  if (v >= 7) e.waehreel_brutto = waehreel;
  if (waehreel < 0) TVR_RECORD(st, DBAE040);
  if (v <= 8) {
    if (waehreel == 0 && c.ae_vergleichnetto == 1) TVR_RECORD(st, DBAE042);
    if (waehreel != 0 && c.ae_vergleichnetto == 0) TVR_RECORD(st, DBAE041);
  }

  // DATUM-AE-BIS (version 09): zero without WAEHREEL-BRUTTO; with it a date
  // within five years of the processing date, or 99999999.
  if constexpr (in_version(f.datum_ae_bis)) {
    const FieldBytes bis = field_at(block, f.datum_ae_bis);
    const int value = bis.digits();
    if (value < 0) {
      TVR_RECORD(st, DBAE045);
    } else if (waehreel == 0 && value != 0) {
      TVR_RECORD(st, DBAE047);
    } else if (value != kOpenEnd) {
      const int date = read_date_or_zero(bis);
      if (date < 0) {
        TVR_RECORD(st, DBAE045);
      } else if (date > 0 && beyond_five_years(date, c.date)) {
        TVR_RECORD(st, DBAE046);
      } else if (date == 0 && waehreel > 0) {
        TVR_RECORD(st, DBAE048);
      }
    }
  }

  // The six dates of the settlement periods are eight bytes each: their
  // bytes are handed on whole beside them.
  static_assert(f.eaz_beginn1.width == 8 && f.eaz_ende1.width == 8 && f.eaz_beginn2.width == 8 &&
                f.eaz_ende2.width == 8 && f.eaz_beginn3.width == 8 && f.eaz_ende3.width == 8);
  // The first settlement period: two dates, the end in the start's month
  // (from version 06 also in the month after it).
  e.eaz_beginn1 = read_date(field_at(block, f.eaz_beginn1));
  e.eaz_beginn1_bytes = words::load(block + f.eaz_beginn1.offset);
  if (e.eaz_beginn1 < 0) TVR_RECORD(st, DBAE050);
  e.eaz_ende1 = read_date(field_at(block, f.eaz_ende1));
  e.eaz_ende1_bytes = words::load(block + f.eaz_ende1.offset);
  if (e.eaz_ende1 < 0) TVR_RECORD(st, DBAE060);
  if (both_dates(e.eaz_ende1, e.eaz_beginn1)) {
    if (e.eaz_ende1 < e.eaz_beginn1) TVR_RECORD(st, DBAE061);
    const bool month_fits = same_month(e.eaz_ende1, e.eaz_beginn1) ||
                            (v >= 6 && same_month(e.eaz_ende1, date_plus_1_month(e.eaz_beginn1)));
    if (!month_fits) TVR_RECORD(st, DBAE062);
  }

  // BRUTTO-1 and NETTO-1: version 05 refuses 0; from version 06 they follow
  // MM-KUG of DBAL (1 or 2: given, 3: 0).
  e.brutto_1 = field_at(block, f.brutto_1).digits();
  if (e.brutto_1 < 0 || (v == 5 && e.brutto_1 == 0)) TVR_RECORD(st, DBAE070);
  if (v >= 6) {
    if (e.brutto_1 == 0 && (c.mm_kug == 1 || c.mm_kug == 2)) TVR_RECORD(st, DBAE071);
    if (e.brutto_1 != 0 && c.mm_kug == 3) TVR_RECORD(st, DBAE072);
  }
  const int netto_1 = field_at(block, f.netto_1).digits();
  if (netto_1 < 0 || (v == 5 && netto_1 == 0)) TVR_RECORD(st, DBAE080);
  if (v >= 6) {
    if (netto_1 == 0 && (c.mm_kug == 1 || c.mm_kug == 2)) TVR_RECORD(st, DBAE082);
    if (netto_1 != 0 && c.mm_kug == 3) TVR_RECORD(st, DBAE083);
  }
  if (netto_1 > 0 && e.brutto_1 >= 0 && netto_1 > e.brutto_1) TVR_RECORD(st, DBAE081);

  // UMGEWAE: none with ABGABEGRUND 11, 12, 22 and 31 (up to version 08).
  const int umgewae = field_at(block, f.umgewae).digits();
  e.umgewae = umgewae < 0 ? 0 : umgewae;
  if (umgewae < 0) TVR_RECORD(st, DBAE090);
  if (v <= 8 && e.umgewae != 0 && (c.gd == 11 || c.gd == 12 || c.gd == 22 || c.gd == 31))
    TVR_RECORD(st, DBAE091);

  // ENTGART: 1 (by the hour) goes with working time (MM-ZEITKG "J"; versions
  // 06 and 07 let ABGABEGRUND 02 and 23 pass without), 2 and 3 not (from
  // version 06).
  const char entgart = field_at(block, f.entgart).ch();
  e.entgart = entgart >= '1' && entgart <= '3' ? entgart - '0' : 0;
  if (e.entgart == 0) TVR_RECORD(st, DBAE100);
  const bool release_gd = c.gd == 2 || c.gd == 23;
  if (e.entgart == 1 && c.mm_zeitkg() != 1 && !((v == 6 || v == 7) && release_gd)) TVR_RECORD(st, DBAE101);
  if (v >= 6 && (e.entgart == 2 || e.entgart == 3) && c.mm_zeitkg() == 1) TVR_RECORD(st, DBAE102);

  // BRUTTOAE-1 (from version 06): none with ENTGART 1 or 3; otherwise not the
  // same as BRUTTO-1 (version 06 from 20120701, and from 20130101 only
  // without a cancellation; from version 07 only without a cancellation).
  const int bruttoae_1 = field_at(block, f.bruttoae_1).digits();
  if (bruttoae_1 < 0) TVR_RECORD(st, DBAE110);
  if (v >= 6 && bruttoae_1 != 0) {
    if (e.entgart == 1 || e.entgart == 3) {
      TVR_RECORD(st, DBAE111);
    } else if (bruttoae_1 > 0 && bruttoae_1 == e.brutto_1) {
      if (v == 6) {
        if (from(c.date, kJul2012) && (before(c.date, kJan2013) || without_cancellation)) TVR_RECORD(st, DBAE112);
      } else if (without_cancellation) {
        TVR_RECORD(st, v == 7 ? DBAE113_minus_ : DBAE113_dot_);
      }
    }
  }
  // NETTOAE-1: given with BRUTTOAE-1 and not above it; version 06 refuses
  // NETTO-1's value between 20120701 and the end of 2012.
  const int nettoae_1 = field_at(block, f.nettoae_1).digits();
  if (nettoae_1 < 0) TVR_RECORD(st, DBAE120);
  if (bruttoae_1 >= 0 && nettoae_1 > bruttoae_1) TVR_RECORD(st, DBAE121);
  if (bruttoae_1 > 0 && nettoae_1 == 0) TVR_RECORD(st, DBAE122);
  if (v == 6 && from(c.date, kJul2012) && before(c.date, kJan2013) && nettoae_1 > 0 && nettoae_1 == netto_1)
    TVR_RECORD(st, DBAE123);

  // The second settlement period, before the first: none with ENTGART 1
  // without a cancellation (from version 07; version 06 from 20130101).
  e.eaz_beginn2 = read_date_or_zero(field_at(block, f.eaz_beginn2));
  e.eaz_beginn2_bytes = words::load(block + f.eaz_beginn2.offset);
  if (e.eaz_beginn2 < 0) TVR_RECORD(st, DBAE130);
  if (e.eaz_beginn2 != 0 && e.entgart == 1 && without_cancellation && (v >= 7 || (v == 6 && from(c.date, kJan2013))))
    TVR_RECORD(st, DBAE131);
  e.eaz_ende2 = read_date_or_zero(field_at(block, f.eaz_ende2));
  e.eaz_ende2_bytes = words::load(block + f.eaz_ende2.offset);
  TVR_STOP_AT_NINE(check_eaz_end(st, e.eaz_ende2, e.eaz_beginn2, e.eaz_beginn1, kEazEnde2));
  // BRUTTOAE-2 and NETTOAE-2: amounts of the second period; from version 07
  // ENTGART 2 with an empty BRUTTOAE-1 leaves it unanswered.
  const int bruttoae_2 = field_at(block, f.bruttoae_2).digits();
  e.bruttoae_2 = bruttoae_2 < 0 ? 0 : bruttoae_2;
  if (bruttoae_2 < 0) TVR_RECORD(st, DBAE150);
  if (e.eaz_ende2 == 0 && (v >= 7 ? e.bruttoae_2 > 0 : e.bruttoae_2 != 0)) TVR_RECORD(st, DBAE151);
  if (v == 5 && e.eaz_ende2 > 0 && e.bruttoae_2 == 0) TVR_RECORD(st, DBAE152);
  if (v >= 7 && e.eaz_ende2 > 0 && e.bruttoae_2 > 0 && e.entgart == 2 && bruttoae_1 == 0)
    TVR_RECORD(st, DBAE112_minus_);
  const int nettoae_2 = field_at(block, f.nettoae_2).digits();
  e.nettoae_2 = nettoae_2 < 0 ? 0 : nettoae_2;
  if (nettoae_2 < 0) TVR_RECORD(st, DBAE160);
  if (e.nettoae_2 > e.bruttoae_2) TVR_RECORD(st, DBAE161);
  if (e.bruttoae_2 > 0 && e.nettoae_2 == 0) TVR_RECORD(st, DBAE162);

  // The third settlement period, only behind a second (version 05: always
  // behind a second).
  e.eaz_beginn3 = read_date_or_zero(field_at(block, f.eaz_beginn3));
  e.eaz_beginn3_bytes = words::load(block + f.eaz_beginn3.offset);
  if (e.eaz_beginn3 < 0) TVR_RECORD(st, DBAE170);
  if (e.eaz_ende2 == 0 && (v >= 7 ? e.eaz_beginn3 > 0 : e.eaz_beginn3 != 0)) TVR_RECORD(st, DBAE171);
  if (v == 5 && e.eaz_ende2 > 0 && e.eaz_beginn3 == 0) TVR_RECORD(st, DBAE172);
  e.eaz_ende3 = read_date_or_zero(field_at(block, f.eaz_ende3));
  e.eaz_ende3_bytes = words::load(block + f.eaz_ende3.offset);
  TVR_STOP_AT_NINE(check_eaz_end(st, e.eaz_ende3, e.eaz_beginn3, e.eaz_beginn2, kEazEnde3));
  const int bruttoae_3 = field_at(block, f.bruttoae_3).digits();
  e.bruttoae_3 = bruttoae_3 < 0 ? 0 : bruttoae_3;
  if (bruttoae_3 < 0) TVR_RECORD(st, DBAE190);
  if (e.eaz_ende3 == 0 && (v >= 7 ? e.bruttoae_3 > 0 : e.bruttoae_3 != 0)) TVR_RECORD(st, DBAE191);
  if (v == 5 && e.eaz_ende3 > 0 && e.bruttoae_3 == 0) TVR_RECORD(st, DBAE192);
  const int nettoae_3 = field_at(block, f.nettoae_3).digits();
  e.nettoae_3 = nettoae_3 < 0 ? 0 : nettoae_3;
  if (nettoae_3 < 0) TVR_RECORD(st, DBAE200);
  if (e.nettoae_3 > e.bruttoae_3) TVR_RECORD(st, DBAE201);
  if (e.bruttoae_3 > 0 && e.nettoae_3 == 0) TVR_RECORD(st, DBAE202);

  // The employer's supplements: version 05 ties each to its ABGABEGRUNDs;
  // versions 08 and 09 before 20160701 want EZRV and EZALV with EZKV.
  const int ezkv = field_at(block, f.ezkv).digits();
  e.ezkv = ezkv < 0 ? 0 : ezkv;
  if (ezkv < 0) TVR_RECORD(st, DBAE210);
  if (v == 5 && e.ezkv > 0 && !one_of(c.gd, 1, 2, 4, 21, 22, 23)) TVR_RECORD(st, DBAE211);
  const bool pensions_with_health = v >= 8 && before(c.date, kJul2016) && e.ezkv > 0;
  const int ezrv = field_at(block, f.ezrv).digits();
  e.ezrv = ezrv < 0 ? 0 : ezrv;
  if (ezrv < 0) TVR_RECORD(st, DBAE220);
  if (v == 5 && e.ezrv > 0 && c.gd != 11 && c.gd != 12) TVR_RECORD(st, DBAE221);
  if (pensions_with_health && e.ezrv == 0) TVR_RECORD(st, DBAE222);
  const int ezalv = field_at(block, f.ezalv).digits();
  e.ezalv = ezalv < 0 ? 0 : ezalv;
  if (ezalv < 0) TVR_RECORD(st, DBAE230);
  if (v == 5 && e.ezalv > 0 && c.gd != 31) TVR_RECORD(st, DBAE231);
  if (pensions_with_health && e.ezalv == 0) TVR_RECORD(st, DBAE232);

  // EZKNAP (version 05): only for an establishment in the miners' insurance
  // (a BBNR-VU that begins with 980 or 098).
  if constexpr (in_version(f.ezknap)) {
    const int ezknap = field_at(block, f.ezknap).digits();
    if (ezknap < 0) TVR_RECORD(st, DBAE240);
    const int bbnr_group = c.bbnr_vu / 100000;
    if (ezknap > 0 && bbnr_group != 980 && bbnr_group != 98) TVR_RECORD(st, DBAE241);
  }
  return st.count;
}

}  // namespace

int check_eel_dbae_v05(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept {
  if (!check_block_length(st, remaining, kDbaeLength(c.version), kDbaeLength(c.version), DBAE910)) return st.count;
  return c.version == 5 ? check_dbae<5>(st, block, c) : check_dbae<6>(st, block, c);
}

int check_eel_dbae_v07(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept {
  const int v = c.version;
  if (!check_block_length(st, remaining, kDbaeLength(v), kDbaeLength(v), DBAE910_minus_)) return st.count;
  if (v == 7) return check_dbae<7>(st, block, c);
  return v == 8 ? check_dbae<8>(st, block, c) : check_dbae<9>(st, block, c);
}

}  // namespace tvr::eel

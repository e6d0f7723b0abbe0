// DBKV, DBBF and DBBM, the last blocks of the DSME chain: the health-insurance
// data of a report (reason, SV days, period, earnings, contribution group, legal
// area and, in DBKV's long form, the earnings of each branch of insurance) and
// the insurance body's inventory data.
//
// DBKV tells the walk which form it took and hands back its cancellation mark;
// DBBF hands back its entry count. Each block is checked field by field in its
// layout's order; a rule that compares two fields stands at the later one.
#include "insured/dua/kv_blocks.h"

#include "core/countries.h"
#include "core/dates.h"
#include "core/framing.h"
#include "core/inventory_block.h"
#include "core/keys.h"
#include "core/numbers.h"
#include "core/record_view.h"
#include "core/text.h"
#include "core/vsnr.h"
#include "insured/dua/dsme.h"
#include "insured/dua/dsme_parts.h"
#include "insured/dua/dua.h"
#include "insured/dua/messages.h"
#include "insured/dua/sv_days.h"

namespace tvr::dua {
namespace {

// Before this processing date DBKV has its short form; from it more than 82
// bytes select the long form.
inline constexpr int kDbkvLongFormOffered = 20141201;
// From this processing date DBKV has the long form only.
inline constexpr int kDbkvLongFormOnly = 20150101;
// From this processing date EENW and SONDERREGELUNG-PV of periods before 2013
// stay blank.
inline constexpr int kFeb2013 = 20130201;
// From this processing date EENW and SONDERREGELUNG-PV of periods from 2013 stay blank.
inline constexpr int kJan2013 = 20130101;

// The periods (ZEITRAUM-BEGINN) at which DBKV's fields change.
inline constexpr int kFirstPeriodShortVersions = 20120101;  // the earliest period of versions 01/02
inline constexpr int kPeriods2013 = 20130101;  // RJEG, BBGRU-ATG, BYGR and the legal area from here
inline constexpr int kPeriods2015 = 20150101;  // the earnings of each branch replace the old fields
// The earliest period of DBBM's health-insurance dates and of its AZRBG.
inline constexpr int kDbbmFirstKvPeriod = 20150101;
inline constexpr int kDbbmFirstPeriod = 19730101;

// The euro mark of the ceiling tests: DBKV's amounts are euro cents.
inline constexpr int kEuro = 1;

// The block's bytes, blank past the caller's ones and past the form's length.
template <int N>
PaddedView<N> view_of(const char* block, int remaining, int length) noexcept {
  return PaddedView<N>(block, remaining < length ? remaining : length);
}

// ---- DBKV ------------------------------------------------------------------------------

// What DBKV's fields read as, for the rules of later fields.
struct DbkvValues {
  bool long_form = false;
  bool short_versions = false;  // versions 01/02
  int kv_grund = -1;            // -1 when not numeric
  int sv_tage = -1;             // -1 when not numeric
  int zrbg = -1;                // -1 when not a valid date
  int zren = -1;                // -1 when not a valid date
  int lfdeg = 0;                // LAUFENDES-ENTGELT in cents, 0 when not numeric
  int kennzgle = -1;            // KENNZGLE-SV, -1 when not a digit
  bool east = false;            // KENNZ-RECHTSKREIS "O"
};

// The ceiling tests need a period in order within one year (the period's own
// errors are recorded already).
bool period_in_order(const DbkvValues& v) noexcept {
  return v.zrbg > 0 && v.zren >= v.zrbg && year_of(v.zren) == year_of(v.zrbg);
}

int period_days(const DbkvValues& v, const DsmeContext& c) noexcept { return count_sv_days(v.zrbg, v.zren, c.persgr); }

bool exceeds_rv(int amount, const DbkvValues& v, const DsmeContext& c) noexcept {
  return exceeds_rv_ceiling(amount, period_days(v, c), year_of(v.zren), v.east ? 1 : 0, kEuro, c.persgr, c.bbnrvu,
                            c.date) != 0;
}
bool exceeds_kv(int amount, const DbkvValues& v, const DsmeContext& c) noexcept {
  return exceeds_kv_ceiling(amount, period_days(v, c), year_of(v.zren), v.east ? 1 : 0, c.persgr) != 0;
}

// KENNZ-STORNO to EINMALIGES-ENTGELT, the fields of every version.
int check_dbkv_common(CheckState& st, const PaddedView<kDbkvLongLength>& b, DsmeContext& c, DbkvValues& v) noexcept {
  c.cancel = read_cancel_mark(b.field(kDbkvLong.kennz_storno).ch());
  if (c.cancel < 0) TVR_RECORD(st, DBKV010);

  const FieldBytes grund = b.field(kDbkvLong.kv_grund);
  if (!grund.numeric()) {
    TVR_RECORD(st, DBKV020);
  } else {
    v.kv_grund = grund.digits();
    if (v.kv_grund > 2) TVR_RECORD(st, DBKV022);
    if (!v.short_versions && v.kv_grund != 0) TVR_RECORD(st, DBKV020);
  }

  const FieldBytes tage = b.field(kDbkvLong.sv_tage);
  if (!tage.numeric()) {
    TVR_RECORD(st, DBKV030);
  } else {
    v.sv_tage = tage.digits();
    if (v.sv_tage > 30) TVR_RECORD(st, DBKV032);
  }

  const FieldBytes zrbg = b.field(kDbkvLong.zrbg_kv);
  if (!zrbg.numeric()) {
    TVR_RECORD(st, DBKV040);
  } else if ((v.zrbg = parse_date(zrbg, kDateYmd)) < 0) {
    TVR_RECORD(st, DBKV042);
  } else if (v.zrbg < (v.short_versions ? kFirstPeriodShortVersions : kPeriods2015)) {
    TVR_RECORD(st, DBKV044);
  } else if (v.short_versions && v.long_form) {
    if (from(c.created, kPeriods2015) && v.zrbg < kPeriods2015)
      TVR_RECORD(st, DBKV046);
    else if ((v.kv_grund == 1 || v.kv_grund == 2) && v.zrbg >= kPeriods2015)
      TVR_RECORD(st, DBKV024);
  }

  const FieldBytes zren = b.field(kDbkvLong.zren_kv);
  if (!zren.numeric()) {
    TVR_RECORD(st, DBKV050);
  } else if ((v.zren = parse_date(zren, kDateYmd)) < 0) {
    TVR_RECORD(st, DBKV052);
  } else if (v.zrbg >= 0) {
    if (v.zren < v.zrbg)
      TVR_RECORD(st, DBKV054);
    else if (!same_year_month(v.zren, v.zrbg))
      TVR_RECORD(st, DBKV056);
  }

  // A long form of the short versions for a period from 2015 needs the VSNR.
  if (v.short_versions && v.long_form && !c.vsnr_given && c.cancel == 0 &&
      (v.zrbg >= kPeriods2015 || v.zren >= kPeriods2015))
    TVR_RECORD(st, DSME248);

  const FieldBytes lfdeg = b.field(kDbkvLong.laufendes_entgelt);
  if (!lfdeg.numeric()) {
    TVR_RECORD(st, DBKV060);
  } else {
    v.lfdeg = lfdeg.digits();
    if (!v.short_versions && v.lfdeg != 0) TVR_RECORD(st, DBKV060);
    if (v.short_versions && from(c.date, kJun2012) && c.cancel == 0 && v.lfdeg >= 1) {
      if (v.sv_tage == 0) TVR_RECORD(st, DBKV034);
      if (v.long_form && v.zrbg >= kPeriods2015) TVR_RECORD(st, DBKV064);
    }
  }

  if (!b.field(kDbkvLong.einmaliges_entgelt).numeric()) TVR_RECORD(st, DBKV070);
  return st.count;
}

// LFDKV, LFDRV and LFDAV of the long form, and the reserve behind them.
struct BranchAmount {
  Field field;
  int not_numeric;
  int over_ceiling;
  int before_2015;  // versions 01/02: a period before 2015 has none
  bool kv;          // the health-insurance ceiling, else the pension one
};
constexpr BranchAmount kBranchAmounts[] = {
    {kDbkvLong.lfdkv, DBKV160, DBKV162, DBKV164, true},
    {kDbkvLong.lfdrv, DBKV170, DBKV172, DBKV174, false},
    {kDbkvLong.lfdav, DBKV180, DBKV182, DBKV184, false},
};

int check_branch_amounts(CheckState& st, const PaddedView<kDbkvLongLength>& b, const DsmeContext& c,
                         const DbkvValues& v) noexcept {
  bool any = false;
  for (const BranchAmount& a : kBranchAmounts) {
    const FieldBytes f = b.field(a.field);
    if (!f.numeric()) {
      TVR_RECORD(st, a.not_numeric);
      continue;
    }
    const int amount = f.digits();
    if (amount <= 0) continue;
    any = true;
    if (v.short_versions && v.zrbg >= 0 && v.zrbg < kPeriods2015) {
      TVR_RECORD(st, a.before_2015);
    } else if (period_in_order(v) && (a.kv ? exceeds_kv(amount, v, c) : exceeds_rv(amount, v, c))) {
      TVR_RECORD(st, a.over_ceiling);
    }
  }
  if (any && v.sv_tage == 0) TVR_RECORD(st, DBKV036);
  if (!b.field(kDbkvLong.reserve).blank()) TVR_RECORD(st, DBKV290_RESERVE);
  return st.count;
}

// Versions 03/04: the old fields stay blank; the contribution group, the legal
// area and the earnings of each branch.
int check_dbkv_v03(CheckState& st, const PaddedView<kDbkvLongLength>& b, const DsmeContext& c,
                   DbkvValues& v) noexcept {
  constexpr int kOldFieldsFirst = 41;
  constexpr int kOldFieldsEnd = 68;
  if (!is_blank(b.at(kOldFieldsFirst), kOldFieldsEnd - kOldFieldsFirst)) TVR_RECORD(st, DBKV080_dot_RESERVE);
  const FieldBytes bygr = b.field(kDbkvLong.bygr);
  if ((v.zrbg >= 0 && check_beitragsgruppe(bygr, v.zrbg) != 0) || bygr.equals("0000")) TVR_RECORD(st, DBKV142);
  const char rk = b.field(kDbkvLong.kennz_rechtskreis).ch();
  if (rk != 'W' && rk != 'O') TVR_RECORD(st, DBKV150);
  v.east = rk == 'O';
  return check_branch_amounts(st, b, c, v);
}

// Versions 01/02: EENW and SONDERREGELUNG-PV, one rule for both; kNoCode when
// the mark passes.
int mark_code(char mark, const DbkvValues& v, const DsmeContext& c, int jn_code, int blank_code) noexcept {
  const bool jn = mark == 'J' || mark == 'N';
  if (before(c.date, kDec2012)) return jn ? kNoCode : jn_code;
  if (c.cancel != 0) return kNoCode;
  if (v.zrbg < kPeriods2013) return from(c.date, kFeb2013) && mark != ' ' ? blank_code : kNoCode;
  if (before(c.date, kJan2013)) return jn || mark == ' ' ? kNoCode : blank_code;
  return mark != ' ' ? blank_code : kNoCode;
}

// Versions 01/02, processing dates from December 2012, a valid ZEITRAUM-BEGINN:
// RJEG, BBGRU-ATG, BYGR and the legal area by the period.
int check_dbkv_v01_period_fields(CheckState& st, const PaddedView<kDbkvLongLength>& b, const DsmeContext& c,
                                 const DbkvValues& v) noexcept {
  const bool before_2013 = v.zrbg < kPeriods2013;
  const bool long_from_2015 = v.long_form && v.zrbg >= kPeriods2015;

  const FieldBytes rjeg = b.field(kDbkvLong.rjeg);
  if (before_2013) {
    if (!rjeg.blank()) TVR_RECORD(st, DBKV124);
  } else if (!long_from_2015) {
    if (!rjeg.numeric())
      TVR_RECORD(st, DBKV120);
    else if (v.kennzgle == 1 && rjeg.digits() == 0)
      TVR_RECORD(st, DBKV122);
  } else if (!rjeg.blank()) {
    TVR_RECORD(st, DBKV126);
  }

  const FieldBytes atg = b.field(kDbkvLong.bbgru_atg);
  if (before_2013) {
    if (!atg.blank()) TVR_RECORD(st, DBKV132);
  } else if (long_from_2015) {
    if (!atg.blank()) TVR_RECORD(st, DBKV134);
  } else if (!atg.numeric()) {
    TVR_RECORD(st, DBKV130);
  }

  const FieldBytes bygr = b.field(kDbkvLong.bygr);
  if (before_2013) {
    if (!bygr.blank()) TVR_RECORD(st, DBKV144);
  } else if (!bygr.numeric()) {
    TVR_RECORD(st, DBKV140);
  } else if (check_beitragsgruppe(bygr, v.zrbg) != 0 || (from(c.date, kJun2013) && bygr.equals("0000"))) {
    TVR_RECORD(st, DBKV142);
  }

  const char rk = b.field(kDbkvLong.kennz_rechtskreis).ch();
  if (before_2013) {
    if (rk != ' ') TVR_RECORD(st, DBKV152);
  } else if (rk != 'W' && rk != 'O') {
    TVR_RECORD(st, DBKV150);
  } else if (from(c.date, kJun2014) && v.lfdeg >= 1 && v.zren >= 1 && c.cancel == 0 && period_in_order(v) &&
             exceeds_rv(v.lfdeg, v, c)) {
    TVR_RECORD(st, DBKV062);
  }
  return st.count;
}

// Versions 01/02: BBGRU-KUG to the legal area, then the earnings of each
// branch (long form) or the reserve (short form).
int check_dbkv_v01(CheckState& st, const PaddedView<kDbkvLongLength>& b, const DsmeContext& c,
                   DbkvValues& v) noexcept {
  const bool long_from_2015 = v.long_form && v.zrbg >= kPeriods2015;

  const FieldBytes kug = b.field(kDbkvLong.bbgru_kug);
  if (!kug.numeric())
    TVR_RECORD(st, DBKV080);
  else if (long_from_2015 && kug.digits() != 0)
    TVR_RECORD(st, DBKV082);

  const char gle = b.field(kDbkvLong.kennzgle_sv).ch();
  if (gle < '0' || gle > '9') {
    TVR_RECORD(st, DBKV090);
  } else {
    v.kennzgle = gle - '0';
    // "2" only in a cancellation from December 2012 on.
    const bool passes = v.kennzgle == 0 || v.kennzgle == 1 ||
                        (v.kennzgle == 2 && (before(c.date, kDec2012) || c.cancel != 0));
    if (v.kennzgle == 1 && from(c.date, kJun2014) &&
        (one_of(c.persgr, 102, 103, 105, 107, 111, 127, 141, 144) || in(c.persgr, 121, 123)))
      TVR_RECORD(st, DBKV094);
    if (!passes) TVR_RECORD(st, before(c.date, kDec2012) ? DBKV092 : DBKV092_KENNZGLE_SV);
  }
  if (long_from_2015 && v.kennzgle != 0) TVR_RECORD(st, DBKV096);

  TVR_STOP_AT_NINE(record_mapped(st, mark_code(b.field(kDbkvLong.eenw).ch(), v, c, DBKV100, DBKV102)));
  TVR_STOP_AT_NINE(record_mapped(st, mark_code(b.field(kDbkvLong.sonderregelung_pv).ch(), v, c, DBKV110, DBKV112)));

  v.east = b.field(kDbkvLong.kennz_rechtskreis).ch() == 'O';
  if (before(c.date, kDec2012)) {
    constexpr int kNewFieldsFirst = 52;
    if (!is_blank(b.at(kNewFieldsFirst), kDbkvShortLength - kNewFieldsFirst)) TVR_RECORD(st, DBKV290);
  } else if (v.zrbg >= 0) {
    TVR_STOP_AT_NINE(check_dbkv_v01_period_fields(st, b, c, v));
  }

  if (v.long_form) return check_branch_amounts(st, b, c, v);
  if (!b.field(kDbkvShort.reserve).blank()) TVR_RECORD(st, DBKV290);
  return st.count;
}

// ---- DBBM ------------------------------------------------------------------------------

// The result of check_vsnr as the code of AVSNR; kNoCode when valid.
int avsnr_code(VsnrResult r) noexcept {
  switch (r) {
    case VsnrResult::valid:
      return kNoCode;
    case VsnrResult::area:
      return DBBM022;
    case VsnrResult::date_part:
      return DBBM024;
    case VsnrResult::check_digit:
      return DBBM026;
    case VsnrResult::format:
      return DBBM020;
  }
  return DBBM020;
}

// A date of DBBM read as zeros (0, no date) or a date; -1 when neither.
int dbbm_date(const FieldBytes& f) noexcept { return f.numeric() ? parse_date_or_zero(f, kDateYmd) : -1; }

// KENNZ-STORNO, AVSNR, APERSGR, AGD, ASASC and AKENNZGLE.
int check_dbbm_person(CheckState& st, const PaddedView<kDbbmLength>& b, const DsmeContext& c) noexcept {
  if (read_cancel_mark(b.field(kDbbm.kennz_storno).ch()) < 0) TVR_RECORD(st, DBBM010);

  const FieldBytes avsnr = b.field(kDbbm.avsnr);
  if (!avsnr.blank()) TVR_STOP_AT_NINE(record_mapped(st, avsnr_code(check_vsnr(avsnr, c.sender_kind, nullptr, 0))));

  const FieldBytes persgr = b.field(kDbbm.apersgr);
  if (!persgr.numeric() || (persgr.digits() != 0 && check_personengruppe(persgr.digits(), c.date) != 0))
    TVR_RECORD(st, DBBM030);
  const FieldBytes gd = b.field(kDbbm.agd);
  if (!gd.numeric() || (gd.digits() != 0 && is_valid_abgabegrund(gd.digits()) == 0)) TVR_RECORD(st, DBBM040);
  const FieldBytes sasc = b.field(kDbbm.asasc);
  if (sasc.numeric() ? check_staatsschluessel(sasc.digits(), c.date) != 0 : !sasc.blank()) TVR_RECORD(st, DBBM050);

  const char gle = b.field(kDbbm.akennzgle).ch();
  if (gle != ' ') {
    if (gle < '0' || gle > '2')
      TVR_RECORD(st, DBBM060);
    else if (gle != '0' && (one_of(c.persgr, 102, 103, 105, 107, 109, 110, 111, 121, 122, 127) || in(c.persgr, 141, 144)))
      TVR_RECORD(st, DBBM062);
  }
  return st.count;
}

// AZRBG, AZREN, AEG and ABYGR: the period and earnings of the DBME they stand for.
int check_dbbm_period(CheckState& st, const PaddedView<kDbbmLength>& b, const DsmeContext& c) noexcept {
  const int zrbg = dbbm_date(b.field(kDbbm.azrbg));
  if (zrbg < 0) {
    TVR_RECORD(st, DBBM070);
  } else if (zrbg > 0) {
    if (zrbg < kDbbmFirstPeriod) TVR_RECORD(st, DBBM072);
    if (c.me == 0) TVR_RECORD(st, DBBM074);
  }

  const bool registration = in(c.gd, 10, 13);
  const int zren = dbbm_date(b.field(kDbbm.azren));
  if (registration ? zren != 0 : zren < 0) TVR_RECORD(st, registration ? DBBM080 : DBBM082);
  if (zren != 0 && c.me == 0) TVR_RECORD(st, DBBM084);

  const FieldBytes aeg = b.field(kDbbm.aeg);
  int amount = -1;
  if (aeg.numeric())
    amount = aeg.digits();
  else if (!aeg.blank())
    TVR_RECORD(st, DBBM090);
  if (from(c.date, kJul2018)) {
    if (registration && !aeg.blank()) TVR_RECORD(st, DBBM092_AEG);
  } else if ((registration || c.persgr == 110 || c.persgr == 190) && amount != 0) {
    TVR_RECORD(st, DBBM092);
  }

  const FieldBytes bygr = b.field(kDbbm.abygr);
  if (!bygr.blank()) {
    const bool refused = from(c.date, kJul2018) ? check_beitragsgruppe(bygr, zrbg) != 0
                                                : check_beitragsgruppe_for_personengruppe(bygr, c.persgr, c.date) != 0;
    if (refused) TVR_RECORD(st, DBBM100);
  }
  return st.count;
}

// AZRBG-KV or AZREN-KV: zeros, or a date from 2015 in a report with DBKV.
struct KvDateCodes {
  Field field;
  int invalid;
  int too_early;
  int without_dbkv;
};
constexpr KvDateCodes kDbbmKvDates[] = {
    {kDbbm.azrbg_kv, DBBM140, DBBM142, DBBM144},
    {kDbbm.azren_kv, DBBM150, DBBM152, DBBM154},
};
// The amounts: blank or numeric.
struct AmountCode {
  Field field;
  int code;
};
constexpr AmountCode kDbbmAmounts[] = {
    {kDbbm.aezeg, DBBM160}, {kDbbm.alfdkv, DBBM170}, {kDbbm.alfdrv, DBBM180}, {kDbbm.alfdav, DBBM190}};

// AKENNZRK, AKENNZMF, the health-insurance dates, the amounts and the reserve.
int check_dbbm_kv(CheckState& st, const PaddedView<kDbbmLength>& b, const DsmeContext& c) noexcept {
  const char rk = b.field(kDbbm.akennzrk).ch();
  if (rk != ' ' && rk != 'O' && rk != 'W') TVR_RECORD(st, DBBM120);
  const char mf = b.field(kDbbm.akennzmf).ch();
  if (mf != ' ' && mf != 'J' && mf != 'N') TVR_RECORD(st, DBBM130);

  for (const KvDateCodes& d : kDbbmKvDates) {
    const int date = dbbm_date(b.field(d.field));
    if (date < 0) {
      TVR_RECORD(st, d.invalid);
    } else if (date > 0) {
      if (date < kDbbmFirstKvPeriod) TVR_RECORD(st, d.too_early);
      if (c.kv == 0) TVR_RECORD(st, d.without_dbkv);
    }
  }
  for (const AmountCode& a : kDbbmAmounts) {
    const FieldBytes f = b.field(a.field);
    if (!f.blank() && !f.numeric()) TVR_RECORD(st, a.code);
  }
  if (!b.field(kDbbm.reserve).blank()) TVR_RECORD(st, DBBM200);
  return st.count;
}

}  // namespace

bool dbkv_long_form(int date, int remaining) noexcept {
  return from(date, kDbkvLongFormOnly) || (from(date, kDbkvLongFormOffered) && remaining > kDbkvShortLength);
}

int check_dua_dbkv(CheckState& st, const char* block, int remaining, DsmeContext& c) noexcept {
  c.dbkv_long_form = dbkv_long_form(c.date, remaining) ? 1 : 0;
  const bool ok = c.dbkv_long_form ? check_block_length(st, remaining, kDbkvLongLength, kDbkvLongMinimum, DBKV910)
                                   : check_block_length(st, remaining, kDbkvShortLength, kDbkvShortMinimum, DBKV910);
  if (!ok) return st.count;
  const auto b = view_of<kDbkvLongLength>(block, remaining, c.dbkv_long_form ? kDbkvLongLength : kDbkvShortLength);
  if (!b.field(kDbkvLong.kennung).equals("DBKV")) {
    TVR_RECORD(st, DBKV001);
    return st.count;
  }
  DbkvValues v;
  v.long_form = c.dbkv_long_form == 1;
  v.short_versions = c.version <= 2;
  TVR_STOP_AT_NINE(check_dbkv_common(st, b, c, v));
  return v.short_versions ? check_dbkv_v01(st, b, c, v) : check_dbkv_v03(st, b, c, v);
}

int check_dua_dbbf(CheckState& st, const char* block, int remaining, DsmeContext& c) noexcept {
  return check_dbbf(st, block, remaining, {DBBF910, DBBF001, DBBF010, DBBF020}, &c.dbbf_count);
}

int check_dua_dbbm(CheckState& st, const char* block, int remaining, DsmeContext& c) noexcept {
  // With RecordFlags 1 from 79 bytes on; the fields beyond the end read as blanks.
  if (!check_block_length(st, remaining, kDbbmLength, kDbbmMinimum, DBBM910)) return st.count;
  const auto b = view_of<kDbbmLength>(block, remaining, kDbbmLength);
  if (!b.field(kDbbm.kennung).equals("DBBM")) {
    TVR_RECORD(st, DBBM001);
    return st.count;
  }
  TVR_STOP_AT_NINE(check_dbbm_person(st, b, c));
  TVR_STOP_AT_NINE(check_dbbm_period(st, b, c));
  return check_dbbm_kv(st, b, c);
}

}  // namespace tvr::dua

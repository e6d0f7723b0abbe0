// DBSE, DBSF and DBTK, in offset order. Amounts that are not all digits
// count as -1 and take part in no comparison.
#include "insured/eel/board_and_transfer_blocks.h"

namespace tvr::eel {
namespace {

// DBSE's and DBSF's fields in one form (U-TAGE and GRUND-ABGELT in DBSE and
// the DBSF of version 06 only; the last amount is DBSE's EZDHEU or DBSF's
// DHEU-NETTO).
struct BoardFields {
  Field kennung;
  Field au_bord;
  Field au_inland;
  Field u_anspruch;
  Field verlaeng_von;
  Field verleang_bis;
  Field u_tage;
  Field grund_abgelt;
  Field kzdheu;
  Field dheu;
  Field last_amount;
};
constexpr BoardFields kDbseFields{kDbse.kennung,      kDbse.au_bord, kDbse.au_inland,    kDbse.u_anspruch,
                                  kDbse.verlaeng_von, kDbse.verleang_bis, kDbse.u_tage, kDbse.grund_abgelt,
                                  kDbse.kzdheu,       kDbse.dheu,    kDbse.ezdheu};
constexpr BoardFields kDbsfFieldsV07{kDbsfV07.kennung,      kDbsfV07.au_bord, kDbsfV07.au_inland,
                                     kDbsfV07.u_anspruch,   kDbsfV07.verlaeng_von, kDbsfV07.verleang_bis,
                                     Field{0, 0},           Field{0, 0},      kDbsfV07.kzdheu,
                                     kDbsfV07.dheu,         kDbsfV07.dheu_netto};

// The form tests of DBSE and DBSF, each field in turn, with the block's codes.
struct BoardCodes {
  int au_bord, au_inland, u_anspruch, verlaeng_von, verleang_bis, u_tage, grund_abgelt, kzdheu, dheu, last_amount;
};
constexpr BoardCodes kDbseCodes{DBSE020, DBSE030, DBSE040, DBSE050, DBSE060,
                                DBSE070, DBSE080, DBSE090, DBSE100, DBSE110};
constexpr BoardCodes kDbsfCodes{DBSF020, DBSF030, DBSF040, DBSF050, DBSF060,
                                DBSF070, DBSF080, DBSF090, DBSF100, DBSF110};

// The periods, the entitlement and (where the form has them) the days and
// the reason of a settlement: AU-BORD to GRUND-ABGELT. The form's fields and
// codes are template arguments, so each field's offset and width is a
// constant where it is read.
template <const BoardFields& F, const BoardCodes& K>
int check_board_periods(CheckState& st, const char* block) noexcept {
  constexpr const BoardFields& f = F;
  constexpr const BoardCodes& k = K;
  if (read_date_or_zero(field_at(block, f.au_bord)) < 0) TVR_RECORD(st, k.au_bord);
  if (read_date_or_zero(field_at(block, f.au_inland)) < 0) TVR_RECORD(st, k.au_inland);
  if (!field_at(block, f.u_anspruch).numeric()) TVR_RECORD(st, k.u_anspruch);
  if (read_date_or_zero(field_at(block, f.verlaeng_von)) < 0) TVR_RECORD(st, k.verlaeng_von);
  if (read_date_or_zero(field_at(block, f.verleang_bis)) < 0) TVR_RECORD(st, k.verleang_bis);
  if constexpr (in_version(f.u_tage)) {
    if (!field_at(block, f.u_tage).numeric()) TVR_RECORD(st, k.u_tage);
    const char reason = field_at(block, f.grund_abgelt).ch();
    if (reason < '0' || reason > '4') TVR_RECORD(st, k.grund_abgelt);
  }
  return st.count;
}

// DBSF's cross rules: a KZDHEU above 0 stands for a settlement that replaces
// the ordinary earnings, so DBAL compares no net earnings (versions 06 to 08)
// and DBAE names no earnings amounts (version 09: no WAEHREEL-BRUTTO).
int check_dheu_against_earnings(CheckState& st, const DslwContext& c) noexcept {
  const DslwEarningsContext& e = c.earnings;
  if (c.version <= 8 && c.ae_vergleichnetto == 1) TVR_RECORD(st, DBSF091);
  if (c.version == 9 && e.waehreel_brutto > 0) TVR_RECORD(st, DBSF091_gt_);
  if (e.brutto_1 > 0) TVR_RECORD(st, DBSF092);
  if (e.ezkv > 0) TVR_RECORD(st, DBSF093);
  if (e.ezrv > 0) TVR_RECORD(st, DBSF094);
  if (e.ezalv > 0) TVR_RECORD(st, DBSF095);
  if (e.umgewae > 0) TVR_RECORD(st, DBSF096);
  return st.count;
}

// DHEU and DHEU-NETTO under the cross rules: an amount exactly with a
// readable KZDHEU above 0.
[[gnu::always_inline]] inline int check_dheu_amount(CheckState& st, int amount, int kzdheu, int without_code,
                                                    int zero_code) noexcept {
  if (amount > 0 && kzdheu == 0) TVR_RECORD(st, without_code);
  if (amount == 0 && kzdheu > 0) TVR_RECORD(st, zero_code);
  return st.count;
}

}  // namespace

int check_eel_dbse(CheckState& st, const char* block, int remaining, DslwContext&) noexcept {
  if (!check_block_length(st, remaining, kDbseLength, kDbseLength, DBSE910)) return st.count;
  const BoardFields& f = kDbseFields;
  if (!field_at(block, f.kennung).equals("DBSE")) return record_error(st, DBSE010);
  TVR_STOP_AT_NINE((check_board_periods<kDbseFields, kDbseCodes>(st, block)));
  // KZDHEU (41, 4), DHEU (45, 8) and EZDHEU (53, 8): digits.
  if (!field_at(block, f.kzdheu).numeric()) TVR_RECORD(st, DBSE090);
  if (!field_at(block, f.dheu).numeric()) TVR_RECORD(st, DBSE100);
  if (!field_at(block, f.last_amount).numeric()) TVR_RECORD(st, DBSE110);
  return st.count;
}

namespace {

// DBSF read through the fields of its form F, a template argument.
template <const BoardFields& F>
int check_dbsf_fields(CheckState& st, const char* block, DslwContext& c) noexcept {
  constexpr const BoardFields& f = F;
  if (!field_at(block, f.kennung).equals("DBSF")) return record_error(st, DBSF010);
  TVR_STOP_AT_NINE((check_board_periods<F, kDbsfCodes>(st, block)));

  // The cross rules apply from 20130101 without a cancellation; an
  // unreadable KZDHEU takes part in none of them.
  const bool cross = c.cancel_flag() == 0 && from(c.date, kJan2013);
  const int kzdheu = field_at(block, f.kzdheu).digits();
  if (kzdheu < 0) TVR_RECORD(st, DBSF090);
  if (cross && kzdheu > 0) TVR_STOP_AT_NINE(check_dheu_against_earnings(st, c));
  const int dheu = field_at(block, f.dheu).digits();
  if (dheu < 0) TVR_RECORD(st, DBSF100);
  if (cross && kzdheu >= 0) TVR_STOP_AT_NINE(check_dheu_amount(st, dheu, kzdheu, DBSF101, DBSF102));
  const int netto = field_at(block, f.last_amount).digits();
  if (netto < 0) TVR_RECORD(st, DBSF110);
  if (cross && kzdheu >= 0) TVR_STOP_AT_NINE(check_dheu_amount(st, netto, kzdheu, DBSF111, DBSF112));
  return st.count;
}

}  // namespace

int check_eel_dbsf(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept {
  const int v = c.version;
  if (!check_block_length(st, remaining, dbsf_length(v), dbsf_length(v), v <= 6 ? DBSF910 : DBSF910_minus_))
    return st.count;
  return v <= 6 ? check_dbsf_fields<kDbseFields>(st, block, c) : check_dbsf_fields<kDbsfFieldsV07>(st, block, c);
}

int check_eel_dbtk(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept {
  const int v = c.version;
  if (!check_block_length(st, remaining, dbtk_length(v), dbtk_length(v), v <= 6 ? DBTK910 : DBTK910_minus_))
    return st.count;
  const DbtkV06Layout& l = kDbtkV06;  // the fields up to NETTO-IST are the same in every version
  if (!field_at(block, l.kennung).equals("DBTK")) return record_error(st, DBTK010);

  // BRUTTO-SOLL (4, 8): an amount above 0.
  const int brutto_soll = field_at(block, l.brutto_soll).digits();
  if (brutto_soll <= 0) TVR_RECORD(st, DBTK020);
  // NETTO-SOLL (12, 8): not above BRUTTO-SOLL; versions 08 and 09 refuse 0.
  const int netto_soll = field_at(block, l.netto_soll).digits();
  if (netto_soll < 0 || (netto_soll == 0 && v >= 8)) {
    TVR_RECORD(st, DBTK030);
  } else if (brutto_soll >= 0 && netto_soll > brutto_soll) {
    TVR_RECORD(st, DBTK031);
  }
  // TRANSFER-KUG (20, 8): an amount above 0.
  if (field_at(block, l.transfer_kug).digits() <= 0) TVR_RECORD(st, DBTK040);
  // BRUTTO-IST (28, 8) and NETTO-IST (36, 8): net not above gross; versions
  // 06 to 08 ask for a net pay when DBAE names an employer's supplement to
  // the sickness benefit (EZKV).
  const int brutto_ist = field_at(block, l.brutto_ist).digits();
  if (brutto_ist < 0) TVR_RECORD(st, DBTK050);
  const int netto_ist = field_at(block, l.netto_ist).digits();
  if (netto_ist < 0) {
    TVR_RECORD(st, DBTK060);
  } else if (brutto_ist >= 0 && netto_ist > brutto_ist) {
    TVR_RECORD(st, DBTK061);
  } else if (v <= 8 && netto_soll == 0 && netto_ist == 0 && c.earnings.ezkv > 0) {
    TVR_RECORD(st, DBTK032);
  }
  // AUFSTOCKUNGSBETRAG (44, 8), versions 07 to 09: digits.
  if (v >= 7 && !field_at(block, kDbtkV07.aufstockungsbetrag).numeric()) TVR_RECORD(st, DBTK070_minus_);
  return st.count;
}

}  // namespace tvr::eel

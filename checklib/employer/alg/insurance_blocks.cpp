// The ALG tax and social-insurance blocks DBSE, DBSV, DBSA and DBSB. Each is
// one entry of fixed length (no shortened form); the contribution group is
// judged on its own at the begin of employment and for its person group, and
// the record kind (CertificateContext::kind) chooses between rules.
#include "employer/alg/insurance_blocks.h"

#include "core/dates.h"
#include "core/framing.h"
#include "core/keys.h"
#include "core/text.h"
#include "employer/alg/alg.h"

namespace tvr::alg {
namespace {

// A date field that is numeric and valid or all zeros: its date, 0 for
// zeros, -1 otherwise.
int date_or_zero(FieldBytes field) noexcept { return field.numeric() ? parse_date_or_zero(field, kDateYmd) : -1; }

// A numeric, valid date: its date, else -1.
int valid_date(FieldBytes field) noexcept { return field.numeric() ? parse_date(field, kDateYmd) : -1; }

// The contribution group refused at a known begin of employment, and (on its
// own) for the person group on the processing date: each refusal records
// `code`. Answers the count, 9 at the ninth error.
int check_group_for_person_group(CheckState& st, FieldBytes beitragsgruppe, int persgr, int avbeg, int date,
                                 int code) noexcept {
  const BeitragsgruppeReading bg = read_beitragsgruppe(beitragsgruppe);
  if (avbeg >= 0 && check_beitragsgruppe(bg, avbeg) != 0) TVR_RECORD(st, code);
  if (check_beitragsgruppe_for_personengruppe(bg, persgr, date) != 0) TVR_RECORD(st, code);
  return st.count;
}

// DBSE's fields after KENNUNG, at the offsets of the processing date's layout.
template <typename Layout>
int check_dbse_fields(CheckState& st, const char* block, const Layout& l, CertificateContext& c) noexcept {
  const bool from_2015 = from(c.date, kJan2015);
  // STEUERKLASSE: "0" to "6" (else unknown, -1).
  const char stk_char = field_at(block, l.steuerklasse).ch();
  const int steuerklasse = stk_char >= '0' && stk_char <= '6' ? stk_char - '0' : -1;
  if (steuerklasse < 0) TVR_RECORD(st, DBSE022);
  // FAKTOR: from 20150101 for DSAB and DSEU below 1.000; before 20150101 for
  // DSAB only. Above 0 only with STEUERKLASSE 4.
  const FieldBytes faktor_field = field_at(block, l.faktor);
  const int faktor = faktor_field.numeric() ? faktor_field.digits() : -1;
  const bool factor_beside_other_class = faktor > 0 && steuerklasse >= 0 && steuerklasse != 4;
  if (from_2015) {
    if (faktor < 0 || faktor >= 1000)
      TVR_RECORD(st, DBSE027);
    else if (factor_beside_other_class)
      TVR_RECORD(st, DBSE029);
  } else if (c.kind == kDsab) {
    if (faktor < 0)
      TVR_RECORD(st, DBSE025);
    else if (factor_beside_other_class)
      TVR_RECORD(st, DBSE028);
  }
  // KINDERFREIBETRAG: numeric, in halves (last digit 0 or 5).
  const FieldBytes kfb = field_at(block, l.kinderfreibetrag);
  if (!kfb.numeric()) {
    TVR_RECORD(st, DBSE030);
  } else {
    const char last = kfb.ch(kfb.width - 1);
    if (last != '0' && last != '5') TVR_RECORD(st, DBSE032);
  }
  // AESTEDATBEG: a date or zeros; the record counts the entries of zeros.
  const int begin = date_or_zero(field_at(block, l.aestedatbeg));
  if (begin < 0) TVR_RECORD(st, DBSE041);
  if (begin == 0) ++c.dbse_zero_dates;
  return st.count;
}

}  // namespace

int check_alg_dbse(CheckState& st, const char* block, int remaining, CertificateContext& c) noexcept {
  const bool from_2015 = from(c.date, kJan2015);
  const int full = from_2015 ? kDbseV02Length : kDbseV01Length;
  if (!check_block_length(st, remaining, full, full, DBSE910)) return st.count;
  if (!field_at(block, kDbseV02.kennung).equals("DBSE")) return record_error(st, DBSE001);
  return from_2015 ? check_dbse_fields(st, block, kDbseV02, c) : check_dbse_fields(st, block, kDbseV01, c);
}

int check_alg_dbsv(CheckState& st, const char* block, int remaining, CertificateContext& c) noexcept {
  if (!check_block_length(st, remaining, kDbsvLength, kDbsvLength, DBSV910)) return st.count;
  if (!field_at(block, kDbsv.kennung).equals("DBSV")) return record_error(st, DBSV001);
  const FieldBytes beitragsgruppe = field_at(block, kDbsv.beitragsgruppe);
  // BYGRBEG: a date or zeros.
  const int group_begin = date_or_zero(field_at(block, kDbsv.bygrbeg));
  if (group_begin < 0) TVR_RECORD(st, DBSV065);
  // PERSGR: "000" only in a DSNE; another value valid on the processing date,
  // and then the contribution group judged with it.
  const FieldBytes persgr_field = field_at(block, kDbsv.persgr);
  const int persgr = persgr_field.numeric() ? persgr_field.digits() : -1;
  if (persgr < 0) {
    TVR_RECORD(st, DBSV204);
  } else if (persgr == 0) {
    if (c.kind != kDsne) TVR_RECORD(st, DBSV300);
  } else if (check_personengruppe(persgr, c.date) != 0) {
    TVR_RECORD(st, DBSV204);
  } else if (!beitragsgruppe.numeric()) {
    TVR_RECORD(st, DBSV051);
  } else {
    TVR_STOP_AT_NINE(check_group_for_person_group(st, beitragsgruppe, persgr, c.avbeg, c.date, DBSV051));
  }
  // PERSGRBEG: a date or zeros; the record counts the entries whose two
  // begin dates are both zeros.
  const int person_group_begin = date_or_zero(field_at(block, kDbsv.persgrbeg));
  if (person_group_begin < 0) TVR_RECORD(st, DBSV211);
  if (person_group_begin == 0 && group_begin == 0) ++c.dbsv_zero_dates;
  return st.count;
}

int check_alg_dbsa(CheckState& st, const char* block, int remaining, CertificateContext& c) noexcept {
  if (!check_block_length(st, remaining, kDbsaLength, kDbsaLength, DBSA910)) return st.count;
  if (!field_at(block, kDbsa.kennung).equals("DBSA")) return record_error(st, DBSA001);
  const bool dsne = c.kind == kDsne;
  // BEITRAGSGRUPPE: a DSNE whose DBNE has no regular pay (DBNE answer 1)
  // gives no health-insurance contribution "1".
  const FieldBytes beitragsgruppe = field_at(block, kDbsa.beitragsgruppe);
  if (dsne && from(c.date, kJan2015) && c.dbne_answer == 1 && beitragsgruppe.ch() == '1') TVR_RECORD(st, DBNE150);
  // PERSGRA: a DSNE gives "000" and a contribution group valid on 20150101;
  // DSAB and DSEU a person group valid on the processing date and a
  // contribution group that fits it.
  const FieldBytes persgr_field = field_at(block, kDbsa.persgra);
  const int persgr = persgr_field.numeric() ? persgr_field.digits() : -1;
  if (persgr < 0) {
    TVR_RECORD(st, DBSA020);
  } else if (persgr == 0) {
    if (!dsne)
      TVR_RECORD(st, DBSA020);
    else if (beitragsgruppe.blank() || check_beitragsgruppe(beitragsgruppe, kJan2015) != 0)
      TVR_RECORD(st, DBSA010);
  } else if (dsne) {
    TVR_RECORD(st, DBSA022);
  } else if (check_personengruppe(persgr, c.date) != 0) {
    TVR_RECORD(st, DBSA015);
  } else {
    TVR_STOP_AT_NINE(check_group_for_person_group(st, beitragsgruppe, persgr, c.avbeg, c.date, DBSA010));
  }
  // KNAPPRV: "J" or "N" in a DSAB, blank in the others.
  const char knapprv = field_at(block, kDbsa.knapprv).ch();
  if (c.kind == kDsab) {
    if (knapprv != 'J' && knapprv != 'N') TVR_RECORD(st, DBSA025);
  } else if (knapprv != ' ') {
    TVR_RECORD(st, DBSA027);
  }
  // KNAPPRVBEG: a date or zeros; zeros not beside KNAPPRV "J".
  const int knapprv_begin = date_or_zero(field_at(block, kDbsa.knapprvbeg));
  if (knapprv_begin < 0) TVR_RECORD(st, DBSA030);
  if (knapprv_begin == 0 && knapprv == 'J') TVR_RECORD(st, DBSA035);
  // TTSC: a key of the new form.
  const FieldBytes ttsc = field_at(block, kDbsa.ttsc);
  if (ttsc.blank() || check_taetigkeitsschluessel_new(ttsc) != TaetigkeitsschluesselResult::valid)
    TVR_RECORD(st, DBSA040);
  return st.count;
}

int check_alg_dbsb(CheckState& st, const char* block, int remaining, CertificateContext& c) noexcept {
  if (!check_block_length(st, remaining, kDbsbLength, kDbsbLength, DBSB910)) return st.count;
  if (!field_at(block, kDbsb.kennung).equals("DBSB")) return record_error(st, DBSB001);
  // PERSBYGRBEG: a valid date (else unknown), not before a known AVBEG.
  const int begin = valid_date(field_at(block, kDbsb.persbygrbeg));
  if (begin < 0)
    TVR_RECORD(st, DBSB015);
  else if (c.avbeg >= 0 && begin < c.avbeg)
    TVR_RECORD(st, DBSB010);
  // BEITRAGSGRUPPE: numeric and valid at a known PERSBYGRBEG.
  const FieldBytes beitragsgruppe = field_at(block, kDbsb.beitragsgruppe);
  const bool group_refused =
      !beitragsgruppe.numeric() || (begin >= 0 && check_beitragsgruppe(beitragsgruppe, begin) != 0);
  if (group_refused) TVR_RECORD(st, DBSB020);
  // PERSGR: numeric and not 0 (else the check ends), and after a refused
  // contribution group nothing more; a person group valid on the processing
  // date that the contribution group fits.
  const FieldBytes persgr_field = field_at(block, kDbsb.persgr);
  const int persgr = persgr_field.numeric() ? persgr_field.digits() : -1;
  if (persgr <= 0) return record_error(st, DBSB025);
  if (group_refused) return st.count;
  if (check_personengruppe(persgr, c.date) != 0) TVR_RECORD(st, DBSB025);
  if (check_beitragsgruppe_for_personengruppe(beitragsgruppe, persgr, c.date) != 0) TVR_RECORD(st, DBSB020);
  return st.count;
}

}  // namespace tvr::alg

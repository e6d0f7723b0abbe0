// The DSRA's own blocks: DBRA, the decision on the reimbursement (its
// version-02 fields and the rules that tie GRUND-DER-ABWEICHUNG to the
// claim's ABGABEGRUND), and DBAP, the health insurer's contact person.
#include "core/dates.h"
#include "core/framing.h"
#include "core/text.h"
#include "core/values.h"
#include "employer/aag/aag.h"
#include "employer/aag/dsra.h"

namespace tvr::aag {
namespace {

// A date field of DBRA: digits (else `not_numeric`), a valid date (else
// `invalid`, zeros allowed where `zeros_allowed`). Answers the date, 0 for
// zeros, -1 when refused.
int read_dbra_date(CheckState& st, const FieldBytes& field, bool zeros_allowed, int not_numeric,
                   int invalid) noexcept {
  if (!field.numeric()) {
    record_error(st, not_numeric);
    return -1;
  }
  const int value = zeros_allowed ? parse_date_or_zero(field, kDateYmd) : parse_date(field, kDateYmd);
  if (value < 0) record_error(st, invalid);
  return value;
}

// The ABGABEGRUND a GRUND-DER-ABWEICHUNG of version 02 needs (0: no rule):
// 1 for the grounds of incapacity to work, 3 for those of maternity, 2 for
// those of an employment ban, 12 for 1 or 2.
int needed_abgabegrund_v02(int grund) noexcept {
  if (one_of(grund, 1, 3, 4, 6, 7, 8, 20, 22, 23, 28)) return 1;
  if (one_of(grund, 5, 11, 12)) return 12;
  if (one_of(grund, 9, 10, 24)) return 3;
  if (one_of(grund, 19, 31, 32)) return 2;
  return 0;
}

// ... and of version 01, for a known ABGABEGRUND only.
int needed_abgabegrund_v01(int grund) noexcept {
  if (in(grund, 1, 8)) return 1;
  if (in(grund, 9, 10)) return 3;
  if (in(grund, 11, 12)) return 12;
  return 0;
}

int abgabegrund_code(int needed, int abgabegrund) noexcept {
  switch (needed) {
    case 1: return abgabegrund == 1 ? kNoCode : DBRA074;
    case 2: return abgabegrund == 2 ? kNoCode : DBRA080;
    case 3: return abgabegrund == 3 ? kNoCode : DBRA076;
    case 12: return in(abgabegrund, 1, 2) ? kNoCode : DBRA078;
    default: return kNoCode;
  }
}

// GRUND-DER-ABWEICHUNG (g, numeric) against its range and the ABGABEGRUND.
int check_grund(CheckState& st, int grund, const DsraContext& c) noexcept {
  if (c.version == 2) {
    if (!in(grund, 0, 32)) TVR_RECORD(st, DBRA072);
    return record_mapped(st, abgabegrund_code(needed_abgabegrund_v02(grund), c.abgabegrund));
  }
  if (!in(grund, 1, 14)) {
    TVR_RECORD(st, DBRA072);
  } else if (c.abgabegrund > 0) {
    return record_mapped(st, abgabegrund_code(needed_abgabegrund_v01(grund), c.abgabegrund));
  }
  return st.count;
}

}  // namespace

int check_aag_dbra(CheckState& st, const char* block, int remaining, DsraContext& c) noexcept {
  if (!check_block_length(st, remaining, kDbraLength, kDbraMinimum, DBRA910)) return st.count;
  const PaddedView<kDbraLength> b(block, remaining);
  if (!b.field(kDbra.kennung).equals("DBRA")) TVR_RECORD(st, DBRA001);

  // The period: EZEIT-BIS not before a valid EZEIT-VOM.
  const int vom = read_dbra_date(st, b.field(kDbra.ezeit_vom), false, DBRA030, DBRA031);
  TVR_STOP_AT_NINE(st.count);
  const int bis = read_dbra_date(st, b.field(kDbra.ezeit_bis), false, DBRA040, DBRA041);
  TVR_STOP_AT_NINE(st.count);
  if (vom > 0 && bis > 0 && bis < vom) TVR_RECORD(st, DBRA042);

  // The amounts claimed and granted (-1 when not numeric).
  const int claimed = b.field(kDbra.beantragter_erstattungsbetrag).digits();
  if (claimed < 0)
    TVR_RECORD(st, DBRA050);
  else if (claimed == 0)
    TVR_RECORD(st, DBRA052);
  const int granted = b.field(kDbra.festgestellter_erstattungsbetrag).digits();
  if (granted < 0)
    TVR_RECORD(st, DBRA060);
  else if (granted == 0 && c.version != 2)
    TVR_RECORD(st, DBRA062);

  const int grund = b.field(kDbra.grund_der_abweichung).digits();
  if (grund < 0)
    TVR_RECORD(st, DBRA070);
  else
    TVR_STOP_AT_NINE(check_grund(st, grund, c));
  if (c.version != 2) return st.count;

  // KENNZ-FESTSTELLUNG: 1 granted as claimed without a ground of deviation,
  // 2 granted otherwise (from 20180101 a different amount), 3 refused.
  const int kennz = b.field(kDbra.kennz_feststellung).digits();
  const bool amounts = claimed >= 0 && granted >= 0;
  if (kennz < 0) {
    TVR_RECORD(st, DBRA100);
  } else if (kennz == 1) {
    if (amounts && granted != claimed) TVR_RECORD(st, DBRA064);
    if (grund != 0) TVR_RECORD(st, DBRA082);
  } else if (kennz == 2) {
    if (amounts && from(c.blocks.date, kJan2018) && granted == claimed) TVR_RECORD(st, DBRA068);
  } else if (kennz == 3) {
    if (granted > 0) TVR_RECORD(st, DBRA066);
  } else {
    TVR_RECORD(st, DBRA102);
  }
  read_dbra_date(st, b.field(kDbra.abweichender_beginn), true, DBRA110, DBRA112);
  TVR_STOP_AT_NINE(st.count);
  read_dbra_date(st, b.field(kDbra.abweichendes_ende), true, DBRA120, DBRA122);
  return st.count;
}

// DBAP: salutation, name, telephone, the insurer's name, postcode and place
// given; an e-mail address may be blank.
int check_aag_dbap(CheckState& st, const char* block, int remaining, DsraContext&) noexcept {
  if (!check_block_length(st, remaining, kDbapLength, kDbapMinimum, DBAP910)) return st.count;
  const PaddedView<kDbapLength> b(block, remaining);
  if (!b.field(kDbap.kennung).equals("DBAP")) {
    TVR_RECORD(st, DBAP010);
    return st.count;
  }
  const char anrede = b.field(kDbap.anrede).ch();
  if (anrede != 'M' && anrede != 'S' && anrede != 'W') TVR_RECORD(st, DBAP020);
  if (b.field(kDbap.name).blank()) TVR_RECORD(st, DBAP030);
  if (b.field(kDbap.telefon).blank()) TVR_RECORD(st, DBAP040);
  const FieldBytes email = b.field(kDbap.email);
  switch (check_email(email, email.width, st.charset)) {
    case EmailResult::bad_char: TVR_RECORD(st, DBAP052); break;
    case EmailResult::at_sign: TVR_RECORD(st, DBAP054); break;
    case EmailResult::blank:
    case EmailResult::valid: break;
  }
  if (b.field(kDbap.kasse_name).blank()) TVR_RECORD(st, DBAP060);
  if (b.field(kDbap.kasse_plz).blank()) TVR_RECORD(st, DBAP070);
  if (b.field(kDbap.kasse_ort).blank()) TVR_RECORD(st, DBAP080);
  return st.count;
}

}  // namespace tvr::aag

// The AAG bank, name, address, contact and stock-error blocks. DBNA, DBAN
// and DBBF are the shared checks of core with AAG's codes and rules; DBBV and
// DBAA are AAG's own.
#include "employer/aag/blocks.h"

#include <climits>

#include "core/countries.h"
#include "core/dates.h"
#include "core/framing.h"
#include "core/text.h"
#include "core/values.h"
#include "employer/aag/aag.h"

namespace tvr::aag {
namespace {

// ---- DBNA --------------------------------------------------------------------

// Only the health insurers towards the acceptance office (KVTWL) are held to a
// family name of two characters or more, up to 20140531.
bool short_names_refused(const PersonBlockArgs& a) noexcept { return a.sender_kind == kKvtwl; }

// KENNZAB: "A", "M" or blank.
int kennzab_code(char value, const PersonBlockArgs&) noexcept {
  return (value == 'A' || value == 'M' || value == ' ') ? kNoCode : DBNA090;
}

constexpr DbnaProfile kAagDbna{
    .minimum = kAagDbnaMinimum,
    .length_code = DBNA910,
    .identifier_code = DBNA001,
    .name_kind = kNameAag,
    .codes = TVR_DBNA_CODES(DBNA020, DBNA036),
    .both_plus = DBNA039,
    .short_name_senders = short_names_refused,
    .short_family_name = DBNA007,
    .short_family_name_before = kJun2014,
    .kennzab = kennzab_code,
    .short_family_name_unanswered_only = true,
};

// ---- DBAN --------------------------------------------------------------------

// The senders that may give an address without fixed abode ("OFW"): 5 to 9,
// 18, 19 and 38 to 40.
bool ofw_sender(const PersonBlockArgs& a) noexcept {
  return in(a.sender_kind, 5, 9) || in(a.sender_kind, 18, 19) || in(a.sender_kind, 38, 40);
}

constexpr DbanProfile kAagDban{
    .minimum = kAagDbanMinimum,
    .length_code = DBAN910,
    .identifier_code = DBAN001,
    .codes = TVR_DBAN_CODES,
    .no_abode_senders = ofw_sender,
    .sud_former_from = kDec2012,
    .adrzu_before = INT_MAX,  // ADRZU is tested at every date
    .identifier_ends = false,
    .short_street = DBAN158,
};

// ---- DBBV --------------------------------------------------------------------

enum Settlement : int { kUnknown = -1, kTransfer = 0, kSetOff = 1 };

// KONTONUMMER or BANKLEITZAHL: blank in DSER versions 03 to 05 unless
// cancelled; in versions 01 and 02 before 20140101 digits, not 0 for a
// transfer.
struct AccountFieldCodes {
  int not_blank, not_numeric, zero;
};

int check_account_field(CheckState& st, const FieldBytes& field, int kind, const AagBlockContext& c,
                        const AccountFieldCodes& codes) noexcept {
  if (in(c.version, 3, 5)) {
    if (c.cancellation == 0 && !field.blank()) TVR_RECORD(st, codes.not_blank);
  } else if (in(c.version, 1, 2) && before(c.date, kJan2014)) {
    const int value = field.digits();
    if (value < 0)
      TVR_RECORD(st, codes.not_numeric);
    else if (value == 0 && kind == kTransfer)
      TVR_RECORD(st, codes.zero);
  }
  return st.count;
}

}  // namespace

int check_aag_dbbv(CheckState& st, const char* block, int remaining, AagBlockContext& c) noexcept {
  if (!check_block_length(st, remaining, kDbbvLength, kDbbvMinimum, DBBV910)) return st.count;
  const PaddedView<kDbbvLength> b(block, remaining);
  if (!b.field(kDbbv.kennung).equals("DBBV")) {
    TVR_RECORD(st, DBBV001);
    return st.count;
  }
  const int date = c.date;

  // UEBERWEISUNG-VERRECHNUNG: a refused kind counts as unknown.
  int kind = b.field(kDbbv.ueberweisung_verrechnung).digits();
  if (kind < 0) {
    TVR_RECORD(st, DBBV010);
  } else if (kind > 2) {
    kind = kUnknown;
    TVR_RECORD(st, DBBV012);
  }

  // VERRECHNUNGSMONAT: zeros only without a set-off; a month that is no date
  // is refused before 20110601 always, from then for a set-off only.
  const FieldBytes month = b.field(kDbbv.verrechnungsmonat);
  if (!month.numeric()) {
    TVR_RECORD(st, DBBV020);
  } else {
    const int value = parse_date_or_zero(month, kDateYm);
    if (value == 0) {
      if (kind == kSetOff) TVR_RECORD(st, DBBV024);
    } else if (value < 0 && (before(date, kJun2011) || kind == kSetOff)) {
      TVR_RECORD(st, DBBV022);
    }
  }

  TVR_STOP_AT_NINE(check_account_field(st, b.field(kDbbv.kontonummer), kind, c, {DBBV034, DBBV030, DBBV032}));
  TVR_STOP_AT_NINE(check_account_field(st, b.field(kDbbv.bankleitzahl), kind, c, {DBBV044, DBBV040, DBBV042}));
  if (before(date, kJan2013)) return st.count;

  // IBAN and BIC: required for a transfer that is not cancelled, from DSER
  // version 03 and in version 02 from 20140101 to 20140228.
  const bool required = c.cancellation == 0 && kind == kTransfer &&
                        (c.version >= 3 || (c.version == 2 && within(date, kJan2014, kFeb2014End)));
  const FieldBytes iban = b.field(kDbbv.iban);
  if (required) {
    if (iban.blank())
      TVR_RECORD(st, DBBV050);
    else if (!is_sepa_country_code(iban, 2))
      TVR_RECORD(st, DBBV052);
  }
  const bool german = iban.ch(0) == 'D' && iban.ch(1) == 'E';
  if (german && !is_numeric(iban + 2, 20)) TVR_RECORD(st, DBBV054);
  if (required && b.field(kDbbv.bic).blank()) {
    if (!german)
      TVR_RECORD(st, DBBV062);
    else if (before(c.created, kFeb2014))
      TVR_RECORD(st, DBBV060);
  }

  // KONTOINHABER of a transfer that is not cancelled.
  if (kind == kTransfer && c.cancellation == 0 && b.field(kDbbv.kontoinhaber).blank()) TVR_RECORD(st, DBBV070);
  return st.count;
}

int check_aag_dbna(CheckState& st, const char* block, int remaining, AagBlockContext& c) noexcept {
  return check_dbna<kAagDbna>(st, block, remaining, {c.sender_kind, c.date, c.version}, nullptr);
}

int check_aag_dban(CheckState& st, const char* block, int remaining, AagBlockContext& c) noexcept {
  return check_dban<kAagDban>(st, block, remaining, {c.sender_kind, c.date, c.version});
}

// DBAA: the contact person's name and telephone number given.
int check_aag_dbaa(CheckState& st, const char* block, int remaining, AagBlockContext&) noexcept {
  if (!check_block_length(st, remaining, kDbaaLength, kDbaaMinimum, DBAA910)) return st.count;
  const PaddedView<kDbaaLength> b(block, remaining);
  if (!b.field(kDbaa.kennung).equals("DBAA")) {
    TVR_RECORD(st, DBAA001);
    return st.count;
  }
  if (b.field(kDbaa.name_ansprechpartner).blank()) TVR_RECORD(st, DBAA010);
  if (b.field(kDbaa.rufnummer_ansprechpartner).blank()) TVR_RECORD(st, DBAA020);
  return st.count;
}

// DBBF: the shared inventory block with AAG's codes. Announced entries that
// the bytes do not hold are the length error.
int check_aag_dbbf(CheckState& st, const char* block, int remaining, AagBlockContext& c) noexcept {
  return check_dbbf(st, block, remaining, {DBBF910, DBBF001, DBBF010, DBBF020}, &c.dbbf_count);
}

}  // namespace tvr::aag

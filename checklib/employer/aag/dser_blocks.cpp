// The reimbursement blocks of the claim DSER: DBAU (continued pay during
// incapacity to work), DBBT (pay during an employment ban) and DBZU (the
// supplement to maternity benefit). Their head is read by one helper; each
// block then checks its amounts in field order. A field in error counts as
// unknown (-1) for the later comparisons that use it.
#include "core/dates.h"
#include "core/framing.h"
#include "core/text.h"
#include "core/values.h"
#include "employer/aag/aag.h"
#include "employer/aag/dser.h"

namespace tvr::aag {
namespace {

constexpr ClaimBlockHead kClaimHead{};

// The codes of the shared head, per block.
struct HeadCodes {
  int kennung, not_numeric_flag, flag_value;
  int vom_not_numeric, vom_invalid, vom_before_beginn, vom_late;
  int bis_not_numeric, bis_invalid, bis_before_vom, bis_other_year;
  int abrechnung_not_numeric, abrechnung_value;
};

// What the head hands the block's own fields: EZEIT-VOM and EZEIT-BIS
// (-1 when unknown) and the cancellation flag (0, 1, -1).
struct ClaimHead {
  bool identified = false;  // KENNUNG is the block's identifier
  int vom = -1;
  int bis = -1;
  int flag = -1;
  bool not_cancelled() const noexcept { return flag == 0; }
  bool unless_cancelled() const noexcept { return flag != 1; }
};

// The late-begin limit: the creation date plus one day (DBAU) or 31 days.
using LateLimit = int (*)(int date) noexcept;

// The head of DBAU, DBBT and DBZU, fields 0-21. `begin_unknown_after_024`:
// DBAU forgets its EZEIT-VOM after an EZEIT-VOM before the employment begin.
// The late-begin rule holds outside test mode for a block that is not
// cancelled in DSER versions 04 and 05 with a known creation date; after its
// error the begin counts as unknown.
int check_claim_head(CheckState& st, const FieldBytes& kennung, const char* b, DserContext& c,
                     const HeadCodes& codes, LateLimit late_limit, bool begin_unknown_after_024,
                     const char* id, ClaimHead* head) noexcept {
  if (!kennung.equals_bytes(id)) {
    TVR_RECORD(st, codes.kennung);
    return st.count;
  }
  head->identified = true;
  // KENNZEICHEN-VERARBEITUNG, handed to the claim as soon as it is read.
  const unsigned char flag = static_cast<unsigned char>(b[kClaimHead.kennzeichen_verarbeitung.offset]);
  head->flag = (flag == '0' || flag == '1') ? flag - '0' : -1;
  c.blocks.cancellation = head->flag;
  if (!is_digit(flag))
    TVR_RECORD(st, codes.not_numeric_flag);
  else if (head->flag < 0)
    TVR_RECORD(st, codes.flag_value);

  // EZEIT-VOM.
  const char* vom_field = b + kClaimHead.ezeit_vom.offset;
  if (!is_numeric(vom_field, 8)) {
    TVR_RECORD(st, codes.vom_not_numeric);
  } else if ((head->vom = parse_date(vom_field, kDateYmd)) < 0) {
    TVR_RECORD(st, codes.vom_invalid);
  } else {
    if (c.beginn != 0 && head->vom < c.beginn) {
      if (begin_unknown_after_024) head->vom = -1;
      TVR_RECORD(st, codes.vom_before_beginn);
    }
    if (head->vom >= 0 && !st.has_flag(TVR_FLAG_TEST) && head->not_cancelled() && c.blocks.version >= 4 &&
        c.blocks.created >= 0 && head->vom > late_limit(c.blocks.created)) {
      head->vom = -1;
      TVR_RECORD(st, codes.vom_late);
    }
  }

  // EZEIT-BIS: not before a known begin, in the begin's year.
  const char* bis_field = b + kClaimHead.ezeit_bis.offset;
  if (!is_numeric(bis_field, 8)) {
    TVR_RECORD(st, codes.bis_not_numeric);
  } else if ((head->bis = parse_date(bis_field, kDateYmd)) < 0) {
    TVR_RECORD(st, codes.bis_invalid);
  } else if (head->vom >= 0) {
    const int bis = head->bis;
    if (bis < head->vom) {
      head->bis = -1;
      TVR_RECORD(st, codes.bis_before_vom);
    }
    if (year_of(bis) != year_of(head->vom)) {
      head->bis = -1;
      TVR_RECORD(st, codes.bis_other_year);
    }
  }

  // ART-ABRECHNUNG "0" or "1".
  const char abrechnung = b[kClaimHead.art_abrechnung.offset];
  if (!is_digit(static_cast<unsigned char>(abrechnung)))
    TVR_RECORD(st, codes.abrechnung_not_numeric);
  else if (abrechnung != '0' && abrechnung != '1')
    TVR_RECORD(st, codes.abrechnung_value);
  return st.count;
}

// An amount of digits, not 0 where `zero` names that error (kNoCode: 0
// passes): `value` receives its value, -1 when in error.
int amount(CheckState& st, const FieldBytes& field, int not_numeric, int zero, int* value) noexcept {
  *value = field.digits();
  if (*value < 0) {
    TVR_RECORD(st, not_numeric);
  } else if (*value == 0 && zero != kNoCode) {
    *value = -1;
    TVR_RECORD(st, zero);
  }
  return st.count;
}

// A date of eight digits (parse_date, format 1): `value` receives the date,
// -1 when in error.
int date_field(CheckState& st, const FieldBytes& field, int not_numeric, int invalid, int* value) noexcept {
  *value = -1;
  if (!field.numeric()) {
    TVR_RECORD(st, not_numeric);
  } else if ((*value = parse_date(field, kDateYmd)) < 0) {
    TVR_RECORD(st, invalid);
  }
  return st.count;
}

// MUTMASSLICHER-ENTBINDUNGSTAG (from the processing date 20130101): digits;
// in versions 04 and 05 for a block that is not cancelled a valid date or
// zeros, not before 20010101.
int check_expected_birth(CheckState& st, const FieldBytes& field, const DserContext& c, const ClaimHead& head,
                         int not_numeric, int invalid, int too_early) noexcept {
  if (!field.numeric()) {
    TVR_RECORD(st, not_numeric);
  } else if (c.blocks.version >= 4 && head.not_cancelled()) {
    const int value = parse_date_or_zero(field, kDateYmd);
    if (value < 0)
      TVR_RECORD(st, invalid);
    else if (in(value, 1, 20010100))
      TVR_RECORD(st, too_early);
  }
  return st.count;
}

constexpr HeadCodes kDbauHead{DBAU001, DBAU010, DBAU012, DBAU020, DBAU022, DBAU024, DBAU026,
                              DBAU030, DBAU032, DBAU034, DBAU036, DBAU040, DBAU042};
constexpr HeadCodes kDbbtHead{DBBT001, DBBT010, DBBT012, DBBT020, DBBT022, DBBT024, DBBT026,
                              DBBT030, DBBT032, DBBT034, DBBT036, DBBT040, DBBT042};
constexpr HeadCodes kDbzuHead{DBZU001, DBZU010, DBZU012, DBZU020, DBZU022, DBZU024, DBZU028,
                              DBZU030, DBZU032, DBZU034, DBZU038, DBZU040, DBZU042};

}  // namespace

// ---- DBAU ------------------------------------------------------------------------------

int check_aag_dbau(CheckState& st, const char* block, int remaining, DserContext& c) noexcept {
  const int version = c.blocks.version;
  const int date = c.blocks.date;
  const bool long_form = version >= 4;
  if (!check_block_length(st, remaining, dbau_length(version), long_form ? kDbauV04Minimum : kDbauLength,
                          DBAU910))
    return st.count;
  const PaddedView<kDbauV04Length> b(block, remaining);
  ClaimHead head;
  TVR_STOP_AT_NINE(check_claim_head(st, b.field(kDbau.kennung), b.at(0), c, kDbauHead, date_plus_1_day, true,
                                    "DBAU", &head));
  if (!head.identified) return st.count;

  int value = 0;
  TVR_STOP_AT_NINE(amount(st, b.field(kDbau.entgelt), DBAU050, DBAU052, &value));

  // ART-ENTGELT: 1-4 before 20130101; from then, unless cancelled, 1-3.
  const int arteg = b.field(kDbau.art_entgelt).digits();
  int art_entgelt = arteg;
  if (arteg < 0) {
    TVR_RECORD(st, DBAU060);
  } else if (before(date, kJan2013)) {
    if (!in(arteg, 1, 4)) {
      art_entgelt = -1;
      TVR_RECORD(st, DBAU062);
    }
  } else if (head.unless_cancelled() && !in(arteg, 1, 3)) {
    art_entgelt = -1;
    TVR_RECORD(st, DBAU062_);
  }

  const char abtretung = b.field(kDbau.abtretung).ch();
  if (abtretung != 'J' && abtretung != 'N') TVR_RECORD(st, DBAU070);

  // AUSFALLZEIT: digits, from 20111201 above 0.
  TVR_STOP_AT_NINE(
      amount(st, b.field(kDbau.ausfallzeit), DBAU080, from(date, kDec2011) ? DBAU082 : kNoCode, &value));

  // ART-AUSFALLZEIT 1-3; from 20130101 to 20130311 for a claim that is not
  // cancelled paired with ART-ENTGELT: 1 only with 3, 2 and 3 only with 1 or 2.
  int art_ausfallzeit = b.field(kDbau.art_ausfallzeit).digits();
  if (art_ausfallzeit < 0) {
    TVR_RECORD(st, DBAU090);
  } else if (!in(art_ausfallzeit, 1, 3)) {
    art_ausfallzeit = -1;
    TVR_RECORD(st, DBAU092);
  } else if (within(date, kJan2013, kMar2013Day11) && head.not_cancelled()) {
    if (art_entgelt == 1 && art_ausfallzeit != 3) {
      art_ausfallzeit = -1;
      TVR_RECORD(st, DBAU094);
    } else if (in(art_entgelt, 2, 3) && art_ausfallzeit == 3) {
      art_ausfallzeit = -1;
      TVR_RECORD(st, DBAU096);
    }
  }

  // WOECHENTLICHE- and TAEGLICHE-ARBEITSZEIT: with ART-AUSFALLZEIT 3 above 0;
  // the daily hours in versions 04 and 05 up to 2400.
  const int weekly = b.field(kDbau.woechentliche_arbeitszeit).digits();
  if (weekly < 0)
    TVR_RECORD(st, DBAU100);
  else if (art_ausfallzeit == 3 && weekly == 0)
    TVR_RECORD(st, DBAU102);
  const int daily = b.field(kDbau.taegliche_arbeitszeit).digits();
  if (daily < 0)
    TVR_RECORD(st, DBAU110);
  else if (art_ausfallzeit == 3 && (daily == 0 || (long_form && daily > 2400)))
    TVR_RECORD(st, DBAU112);

  TVR_STOP_AT_NINE(amount(st, b.field(kDbau.fortgezahltes_bruttoarbeitsentgelt), DBAU120, DBAU122, &value));
  int fagant = 0;
  TVR_STOP_AT_NINE(amount(st, b.field(kDbau.fortgezahlte_arbeitgeberanteile), DBAU130, kNoCode, &fagant));
  TVR_STOP_AT_NINE(amount(st, b.field(kDbau.prozentsatz_erstattung), DBAU140, DBAU142, &value));
  TVR_STOP_AT_NINE(amount(st, b.field(kDbau.erstattungsbetrag), DBAU150, DBAU152, &value));

  // KENNZEICHEN-UNFALL 0-2; from 20130101, unless cancelled, an accident
  // (1) needs the claim assigned (ABTRETUNG "J").
  const int unfall = b.field(kDbau.kennzeichen_unfall).digits();
  if (unfall < 0)
    TVR_RECORD(st, DBAU160);
  else if (unfall > 2)
    TVR_RECORD(st, DBAU162);
  else if (unfall == 1 && abtretung == 'N' && from(date, kJan2013) && head.unless_cancelled())
    TVR_RECORD(st, DBAU071);

  const char first_day = b.field(kDbau.kennz_1_au_tag).ch();
  if (first_day != 'J' && first_day != 'N') TVR_RECORD(st, DBAU170);

  // STUNDEN-OHNE-ERSTATTUNG before 20130101 (not 0 with KENNZ-1-AU-TAG "J");
  // from then a reserve, blank unless cancelled.
  const FieldBytes hours = b.field(kDbau.stunden_ohne_erstattung);
  if (before(date, kJan2013)) {
    const int value_hours = hours.digits();
    if (value_hours < 0)
      TVR_RECORD(st, DBAU180);
    else if (value_hours == 0 && first_day == 'J')
      TVR_RECORD(st, DBAU182);
  } else if (head.unless_cancelled() && !hours.blank()) {
    TVR_RECORD(st, DBAU184);
  }

  // LETZTER-ARBEITSTAG: from 20111201 before a known EZEIT-VOM.
  int last_day = -1;
  TVR_STOP_AT_NINE(date_field(st, b.field(kDbau.letzter_arbeitstag), DBAU190, DBAU192, &last_day));
  if (last_day >= 0 && head.vom >= 0 && last_day >= head.vom && from(date, kDec2011)) TVR_RECORD(st, DBAU194);
  if (!long_form) return st.count;

  if (!b.field(kDbau.erstattungsfaehige_ag_zuwendungen).numeric()) TVR_RECORD(st, DBAU200);
  if (version == 4) {
    if (!b.blank(kDbau.svae.offset, kDbauV04Length - kDbau.svae.offset)) TVR_RECORD(st, DBAU210);
    return st.count;
  }
  // Version 05: SVAE, above 0 when employer's shares were paid on.
  const int svae = b.field(kDbau.svae).digits();
  if (svae < 0)
    TVR_RECORD(st, DBAU220);
  else if (svae == 0 && fagant > 0)
    TVR_RECORD(st, DBAU222);
  if (!b.field(kDbau.reserve_111).blank()) TVR_RECORD(st, DBAU210);
  return st.count;
}

// ---- DBBT ------------------------------------------------------------------------------

int check_aag_dbbt(CheckState& st, const char* block, int remaining, DserContext& c) noexcept {
  const int version = c.blocks.version;
  const int date = c.blocks.date;
  const bool long_form = version >= 4;
  const int full = long_form ? kDbbtV04Length : (before(date, kJan2013) ? kDbbtLength : kDbbtV02Length);
  if (!check_block_length(st, remaining, full, long_form ? kDbbtV04Minimum : full, DBBT910)) return st.count;
  const PaddedView<kDbbtV04Length> b(block, remaining);
  ClaimHead head;
  TVR_STOP_AT_NINE(check_claim_head(st, b.field(kDbbt.kennung), b.at(0), c, kDbbtHead, date_plus_31_days,
                                    false, "DBBT", &head));
  if (!head.identified) return st.count;

  // LETZTER-ARBEITSTAG before 20130101 (from 20111201 before a known
  // EZEIT-VOM); from then a reserve, blank unless cancelled.
  const FieldBytes last_field = b.field(kDbbt.letzter_arbeitstag);
  if (before(date, kJan2013)) {
    int last_day = -1;
    TVR_STOP_AT_NINE(date_field(st, last_field, DBBT050, DBBT052, &last_day));
    if (last_day >= 0 && head.vom >= 0 && last_day >= head.vom && from(date, kDec2011))
      TVR_RECORD(st, DBBT054);
  } else if (head.unless_cancelled() && !last_field.blank()) {
    TVR_RECORD(st, DBBT056);
  }

  int value = 0;
  TVR_STOP_AT_NINE(amount(st, b.field(kDbbt.fortgezahltes_bruttoarbeitsentgelt), DBBT060, DBBT062, &value));
  int fagant = 0;
  TVR_STOP_AT_NINE(amount(st, b.field(kDbbt.fortgezahlte_arbeitgeberanteile), DBBT070,
                          before(date, kJan2013) ? DBBT072 : kNoCode, &fagant));
  // ERSTATTUNGSSATZ: exactly 100.00 per cent.
  const int rate = b.field(kDbbt.erstattungssatz).digits();
  if (rate < 0)
    TVR_RECORD(st, DBBT080);
  else if (rate != 10000)
    TVR_RECORD(st, DBBT082);
  TVR_STOP_AT_NINE(amount(st, b.field(kDbbt.erstattungsbetrag), DBBT090, DBBT092, &value));

  // ART-BESCHAEFTIGUNGSVERBOT: 0 or 1 before 20130101, 0-3 from then.
  const int art = b.field(kDbbt.art_beschaeftigungsverbot).digits();
  if (art < 0)
    TVR_RECORD(st, DBBT100);
  else if (before(date, kJan2013) && art > 1)
    TVR_RECORD(st, DBBT102);
  else if (from(date, kJan2013) && art > 3)
    TVR_RECORD(st, DBBT102_);
  if (before(date, kJan2013)) return st.count;

  TVR_STOP_AT_NINE(check_expected_birth(st, b.field(kDbbt.mutmasslicher_entbindungstag), c, head, DBBT110,
                                        DBBT112, DBBT114));
  if (!long_form) return st.count;

  if (!b.field(kDbbt.erstattungsfaehige_ag_zuwendungen).numeric()) TVR_RECORD(st, DBBT120);
  if (version == 4) {
    if (!b.blank(kDbbt.svae.offset, kDbbtV04Length - kDbbt.svae.offset)) TVR_RECORD(st, DBBT130);
    return st.count;
  }
  // Version 05: SVAE; from 20180101 above 0 when employer's shares were paid on.
  const int svae = b.field(kDbbt.svae).digits();
  if (svae < 0)
    TVR_RECORD(st, DBBT140);
  else if (svae == 0 && fagant > 0 && from(date, kJan2018))
    TVR_RECORD(st, DBBT142);
  if (!b.field(kDbbt.reserve_89).blank()) TVR_RECORD(st, DBBT130);
  return st.count;
}

// ---- DBZU ------------------------------------------------------------------------------

int check_aag_dbzu(CheckState& st, const char* block, int remaining, DserContext& c) noexcept {
  const int version = c.blocks.version;
  const int date = c.blocks.date;
  const bool long_form = version >= 4;
  const bool first_text = !long_form && before(date, kJan2013);
  const int full = long_form ? kDbzuV04Length : (first_text ? kDbzuLength : kDbzuV02Length);
  if (!check_block_length(st, remaining, full, long_form ? kDbzuV04Minimum : full,
                          first_text ? DBZU910 : DBZU910_))
    return st.count;
  const PaddedView<kDbzuV04Length> b(block, remaining);
  ClaimHead head;
  TVR_STOP_AT_NINE(check_claim_head(st, b.field(kDbzu.kennung), b.at(0), c, kDbzuHead, date_plus_31_days,
                                    false, "DBZU", &head));
  if (!head.identified) return st.count;

  // SCHUTZFRIST-BEGINN, not after a known EZEIT-VOM.
  int protection_begin = -1;
  TVR_STOP_AT_NINE(date_field(st, b.field(kDbzu.schutzfrist_beginn), DBZU050, DBZU052, &protection_begin));
  if (protection_begin >= 0 && head.vom >= 0 && head.vom < protection_begin) TVR_RECORD(st, DBZU026);

  // SCHUTZFRIST-ENDE, not before a known begin of the protection period,
  // otherwise not before a known EZEIT-BIS.
  int protection_end = -1;
  TVR_STOP_AT_NINE(date_field(st, b.field(kDbzu.schutzfrist_ende), DBZU060, DBZU062, &protection_end));
  if (protection_end >= 0) {
    if (protection_begin >= 0 && protection_end < protection_begin)
      TVR_RECORD(st, DBZU064);
    else if (head.bis >= 0 && protection_end < head.bis)
      TVR_RECORD(st, DBZU036);
  }

  // The pay: the monthly net not above the gross and (from 20111201) not
  // below the calendar-daily net.
  int gross = 0, daily_net = 0, net = 0, value = 0;
  TVR_STOP_AT_NINE(amount(st, b.field(kDbzu.monatliches_bruttoentgelt), DBZU070, DBZU072, &gross));
  TVR_STOP_AT_NINE(amount(st, b.field(kDbzu.netto_taeglich), DBZU080, DBZU082, &daily_net));
  TVR_STOP_AT_NINE(amount(st, b.field(kDbzu.monatliches_nettoentgelt), DBZU090, DBZU092, &net));
  if (net > 0) {
    if (gross >= 0 && net > gross)
      TVR_RECORD(st, DBZU094);
    else if (daily_net >= 0 && net < daily_net && from(date, kDec2011))
      TVR_RECORD(st, DBZU096);
  }
  TVR_STOP_AT_NINE(amount(st, b.field(kDbzu.zuschuss_mutterschaftsgeld), DBZU100, DBZU102, &value));
  TVR_STOP_AT_NINE(amount(st, b.field(kDbzu.netto_taeglich_andere_beschaeftigung), DBZU110, kNoCode, &value));
  if (before(date, kJan2013)) return st.count;

  TVR_STOP_AT_NINE(check_expected_birth(st, b.field(kDbzu.mutmasslicher_entbindungstag), c, head, DBZU120,
                                        DBZU122, DBZU124));
  if (long_form && !b.field(kDbzu.reserve_91).blank()) TVR_RECORD(st, DBZU130);
  return st.count;
}

}  // namespace tvr::aag

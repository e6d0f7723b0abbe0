// DBMU, the maternity benefit data, in offset order. BV-GEKUEND is handed
// back as its rule reads it: its value, or -1 outside the version's values.
#include "insured/eel/maternity_blocks.h"

#include <type_traits>

namespace tvr::eel {
namespace {

// The codes of the three periods, by the period's place. The form codes of
// the hours differ between the two checks: digits alone in versions 05 and
// 06, hours below 361 from version 07 on.
struct DbmuPeriodCodes {
  // Table column: kNoCode fills the codes that only periods 2 and 3 can raise. Those rules test n
  // >= 2, so period 1 never records them.
  int beginn_form, beginn_without_previous, beginn_zero_after_previous;
  int ende_form, ende_without_beginn, ende_zero, ende_not_before_previous, ende_before_beginn;
  int bezaz_form, bezaz_fest, mastd_form, mastd_above_bezaz;
  // Raised only for the 44-byte period form (versions 05 and 06). The four fields below are raised
  // only for the 48-byte form.
  int unentsch_digits, entsch_digits;  // versions 05 and 06
  int unent_std, unent_std_fest, unent_tage, unent_tage_fest;  // from version 07 on
  int entsch_std, entsch_std_fest, entsch_tage, entsch_tage_fest;
  int netto_form;
};
// Indexed by the period's place minus one in check_periods. Row 0 is period 1, row 2 is period 3.
inline constexpr DbmuPeriodCodes kDbmuPeriodCodes[kDbmuPeriods] = {
    {DBMU140, kNoCode, kNoCode, DBMU150, DBMU151, DBMU152, kNoCode, DBMU153, DBMU160, DBMU161, DBMU170, DBMU171,
     DBMU180, DBMU190, DBMU180_minus_, DBMU181, DBMU182, DBMU183, DBMU190_minus_, DBMU191, DBMU192, DBMU193,
     DBMU200},
    {DBMU210, DBMU211, DBMU212, DBMU220, DBMU221, DBMU222, DBMU223, DBMU224, DBMU230, DBMU231, DBMU240, DBMU241,
     DBMU250, DBMU260, DBMU250_minus_, DBMU251, DBMU252, DBMU253, DBMU260_minus_, DBMU261, DBMU262, DBMU263,
     DBMU270},
    {DBMU280, DBMU281, DBMU282, DBMU290, DBMU291, DBMU292, DBMU293, DBMU294, DBMU300, DBMU301, DBMU310, DBMU311,
     DBMU320, DBMU330, DBMU320_minus_, DBMU321, DBMU322, DBMU323, DBMU330_minus_, DBMU331, DBMU332, DBMU333,
     DBMU340},
};

// What the rules after the head read of it: dates (0 for zero, -1 when
// unreadable), BV-GEKUEND as handed back, and the marks.
struct DbmuRead {
  int schutzfr_beginn = -1;
  int bv_beginn = -1;
  int letztag = -1;
  int ende_bv_am = -1;
  int ende_bv_zum = -1;
  // Also copied into DslwContext::bv_gekuend, so later checks see the same value or -1.
  int bv_gekuend = -1;
  // A blank matches neither 'J' nor 'N', so every rule keyed on either letter stays silent until
  // check_marks has read the mark.
  char ae_ueber = ' ';
  char ae_fest = ' ';
};

// The two checks' place in the rules: the form of versions 05 and 06 before
// processing date 20130101 words and tests LETZTAG and the ends otherwise.
bool old_rules(const DslwContext& c) noexcept { return c.version <= 6 && before(c.date, kJan2013); }

// SCHUTZFR-BEGINN, BV-BEGINN, LETZTAG and ENDE-BV-AM.
int check_dbmu_head(CheckState& st, const char* b, const DslwContext& c, DbmuRead& r) noexcept {
  const DbmuHeadLayout& L = kDbmuHead;
  r.schutzfr_beginn = read_date(field_at(b, L.schutzfr_beginn));
  if (r.schutzfr_beginn < 0) TVR_RECORD(st, DBMU020);
  r.bv_beginn = read_date(field_at(b, L.bv_beginn));
  if (r.bv_beginn < 0) TVR_RECORD(st, DBMU030);
  // The same LETZTAG bytes are read and worded differently on each side. After the old rules, only
  // a positive LETZTAG with BV-BEGINN and SCHUTZFR-BEGINN in that relation, and no cancellation,
  // records DBMU041_.
  if (old_rules(c)) {
    r.letztag = read_date(field_at(b, L.letztag));
    if (r.letztag < 0) TVR_RECORD(st, DBMU040);
    // Compares only when both dates are positive. A zero or unreadable date (-1) skips the order
    // test.
    if (r.letztag > 0 && r.bv_beginn > 0 && r.letztag < r.bv_beginn) TVR_RECORD(st, DBMU041);
  } else {
    r.letztag = read_date_or_zero(field_at(b, L.letztag));
    if (r.letztag < 0) TVR_RECORD(st, DBMU040_);
    if (r.letztag > 0 && r.schutzfr_beginn > 0 && r.bv_beginn > 0 && r.schutzfr_beginn < r.bv_beginn &&
        c.without_cancellation())
      TVR_RECORD(st, DBMU041_);
  }
  r.ende_bv_am = read_date_or_zero(field_at(b, L.ende_bv_am));
  if (r.ende_bv_am < 0) TVR_RECORD(st, DBMU050);
  // Version 05 only: ENDE-BV-AM must fall before SCHUTZFR-BEGINN, e.g. 20120401 against 20120315
  // records DBMU051.
  if (c.version == 5 && r.ende_bv_am > 0 && r.schutzfr_beginn > 0 && r.ende_bv_am >= r.schutzfr_beginn)
    TVR_RECORD(st, DBMU051);
  return st.count;
}

// Versions 05 and 06: ENDE-BV-ZUM and BV-GEKUEND.
int check_dbmu_end_v05(CheckState& st, const char* b, DslwContext& c, DbmuRead& r) noexcept {
  const DbmuHeadLayout& L = kDbmuHead;
  const bool old = old_rules(c);
  const FieldBytes zum_field = field_at(b, L.ende_bv_zum);
  const int zum = read_date_or_zero(zum_field);
  r.ende_bv_zum = zum;
  if (zum < 0) TVR_RECORD(st, DBMU060);
  const int am = r.ende_bv_am;
  // An ENDE-BV-ZUM without an ENDE-BV-AM is reported only under the old rules. Later processing
  // dates leave it to the BV-GEKUEND rules below.
  if (zum >= 0 && am == 0 && zum > 0 && old) TVR_RECORD(st, DBMU062);
  if (zum >= 0 && am > 0) {
    if (zum == 0 && old) {
      TVR_RECORD(st, DBMU063);
    } else if (zum > 0) {
      if (c.version == 5 && r.schutzfr_beginn > 0 && zum >= r.schutzfr_beginn) TVR_RECORD(st, DBMU061);
      // The same fact takes the old or the new code. E.g. AM 20120315, ZUM 20120301 records
      // DBMU064 before 20130101 and DBMU052_ after.
      if (zum < am) TVR_RECORD(st, old ? DBMU064 : DBMU052_);
    }
  }
  // Version 06, ABGABEGRUND 03: earnings are reported exactly when the
  // employment ends.
  if (c.version == 6 && c.gd == 3 && zum_field.numeric()) {
    if (zum == 0 && c.mm_entgelt() == 1) TVR_RECORD(st, DSLW245_);
    if (zum > 0 && c.mm_entgelt() == 0) TVR_RECORD(st, DSLW244_);
  }

  // A value outside 0..4 (e.g. "05", or non-digits) becomes -1 and records DBMU070. The raw g is
  // still tested below.
  const int g = field_at(b, L.bv_gekuend).digits();
  r.bv_gekuend = in(g, 0, 4) ? g : -1;
  c.bv_gekuend = r.bv_gekuend;
  if (r.bv_gekuend < 0) TVR_RECORD(st, DBMU070);
  // Under the new rules, codes 1, 2 and 4 need an ENDE-BV-AM. Code 3 is exempt.
  if (!old && am == 0 && one_of(g, 1, 2, 4)) TVR_RECORD(st, DBMU051_);
  if (!old && in(g, 1, 4) && zum == 0) TVR_RECORD(st, DBMU063_);
  if (am > 0) {
    if (g == 0) TVR_RECORD(st, DBMU071);
    if (c.version == 6 && old && in(g, 1, 3) && r.schutzfr_beginn > 0 && zum > 0 && zum >= r.schutzfr_beginn)
      TVR_RECORD(st, DBMU061);
  }
  return st.count;
}

// Versions 07 to 09: ENDE-BV-ZUM and BV-GEKUEND ("06" from version 08 on).
int check_dbmu_end_v07(CheckState& st, const char* b, DslwContext& c, DbmuRead& r) noexcept {
  const DbmuHeadLayout& L = kDbmuHead;
  const int zum = read_date_or_zero(field_at(b, L.ende_bv_zum));
  r.ende_bv_zum = zum;
  const int am = r.ende_bv_am;
  if (zum < 0) {
    TVR_RECORD(st, DBMU060);
  } else if (zum > 0 && am > 0 && zum < am) {
    TVR_RECORD(st, DBMU052_minus_);
  }
  if (c.gd == 3) {
    // zum < 1 also catches an unreadable date (-1), so MM-ENTGELT 1 then records DSLW245_minus_
    // next to DBMU060.
    if (c.mm_entgelt() == 1 && zum < 1) TVR_RECORD(st, DSLW245_minus_);
    if (c.mm_entgelt() == 0 && zum > 0) TVR_RECORD(st, DSLW244_minus_);
  }

  const int g = field_at(b, L.bv_gekuend).digits();
  // Version 07 accepts 0..5; versions 08 and 09 accept 0..6. E.g. "06" in version 07 becomes -1.
  r.bv_gekuend = in(g, 0, c.version == 7 ? 5 : 6) ? g : -1;
  c.bv_gekuend = r.bv_gekuend;
  if (r.bv_gekuend < 0) {
    TVR_RECORD(st, DBMU070_minus_);
    // Returns early so the rules below never compare an unreadable code.
    return st.count;
  }
  if (am == 0 && !one_of(g, 0, 3)) TVR_RECORD(st, DBMU051_minus_);
  // The else keeps DBMU071_minus_ to code 0. Any code above 0 with a zero ENDE-BV-ZUM records
  // DBMU063_minus_ instead.
  if (g > 0 && zum == 0) {
    TVR_RECORD(st, DBMU063_minus_);
  } else if (g == 0 && am > 0 && c.without_cancellation()) {
    TVR_RECORD(st, DBMU071_minus_);
  }
  return st.count;
}

// TEILW-AE, NETTO-AE and ZAHL-ART (versions 05 to 08): partial pay until a
// date (or "99999999"), its net amount and how it is paid.
int check_partial_pay(CheckState& st, const FieldBytes& teilw_field, const FieldBytes& netto_field,
                      const FieldBytes& zahl_art_field, const DbmuRead& r) noexcept {
  // "99999999" is tested before date parsing. It becomes kOpenEnd and then counts as a given date,
  // needing a net amount and a payment kind.
  const bool open_end = teilw_field.equals("99999999");
  const int teilw = open_end ? kOpenEnd : read_date_or_zero(teilw_field);
  if (teilw < 0) TVR_RECORD(st, DBMU080);
  // An open end is never compared with LETZTAG. A dated TEILW-AE must fall after it, e.g. 20120310
  // against LETZTAG 20120310 records DBMU081.
  if (!open_end && teilw > 0 && r.letztag > 0 && teilw <= r.letztag) TVR_RECORD(st, DBMU081);
  const int netto = netto_field.digits();
  // Chained, so an unreadable amount records only DBMU090. E.g. TEILW-AE zero with NETTO-AE 150
  // records DBMU091.
  if (netto < 0) {
    TVR_RECORD(st, DBMU090);
  } else if (teilw == 0 && netto != 0) {
    TVR_RECORD(st, DBMU091);
  } else if (teilw > 0 && netto == 0) {
    TVR_RECORD(st, DBMU092);
  }
  const int zahl_art = zahl_art_field.digits();
  // ZAHL-ART takes 0..2. Its pairing with TEILW-AE is tested only when the value is in range.
  if (!in(zahl_art, 0, 2)) {
    TVR_RECORD(st, DBMU100);
  } else if (teilw == 0 && zahl_art != 0) {
    TVR_RECORD(st, DBMU101);
  } else if (teilw > 0 && zahl_art == 0) {
    TVR_RECORD(st, DBMU102);
  }
  return st.count;
}

// Version 09: NETTO-AE and DATUM-AE-BIS, the date until which net pay
// continues ("99999999" open), within five years of the processing date.
int check_paid_until(CheckState& st, const FieldBytes& netto_field, const FieldBytes& bis_field,
                     const DslwContext& c) noexcept {
  const int netto = netto_field.digits();
  // Recorded without stopping, so DATUM-AE-BIS is still checked.
  if (netto < 0) TVR_RECORD(st, DBMU090);
  // A non-numeric date raises one error and ends the check.
  if (!bis_field.numeric()) {
    record_error(st, DBMU100_gt_);
    return st.count;
  }
  const int bis = bis_field.digits();
  // Tested first, so a date (even "99999999" or an invalid one) with NETTO-AE zero records only
  // DBMU101_gt_.
  if (bis != 0 && netto == 0) {
    TVR_RECORD(st, DBMU101_gt_);
  } else if (bis == kOpenEnd) {
    return st.count;
  } else if (parse_date_or_zero(bis_field, kDateYmd) < 0) {
    TVR_RECORD(st, DBMU100_gt_);
  } else if (bis > 0 && beyond_five_years(bis, c.date)) {
    TVR_RECORD(st, DBMU103);
  } else if (bis == 0 && netto > 0) {
    TVR_RECORD(st, DBMU102_gt_);
  }
  return st.count;
}

// FEHLZEIT, AE-UEBER and AE-FEST.
int check_marks(CheckState& st, const FieldBytes& fehlzeit, const FieldBytes& ueber, const FieldBytes& fest,
                DbmuRead& r) noexcept {
  const int absence = fehlzeit.digits();
  // FEHLZEIT takes 0..4 or 99. E.g. 5 or 98 records DBMU110.
  if (!in(absence, 0, 4) && absence != 99) TVR_RECORD(st, DBMU110);
  r.ae_ueber = ueber.ch();
  if (!is_j_or_n(r.ae_ueber)) TVR_RECORD(st, DBMU120);
  r.ae_fest = fest.ch();
  if (!is_j_or_n(r.ae_fest)) TVR_RECORD(st, DBMU130);
  return st.count;
}

// The hours of one kind in a period from version 07 on: hours with two
// decimals below 361, none with fixed earnings; the days up to 30, where the
// version asks, none without fixed earnings.
int check_hours(CheckState& st, const FieldBytes& hours, const FieldBytes& days, int hours_form, int hours_fest,
                int days_form, int days_fest, bool days_rule, const DbmuRead& r) noexcept {
  const int hundredths = hours.digits();
  // Hours are in hundredths, so 36099 is 360.99 hours; 36100 records the form code. Non-digits
  // also fall outside.
  if (!in(hundredths, 0, 36099)) {
    TVR_RECORD(st, hours_form);
  } else if (hundredths != 0 && r.ae_fest == 'J') {
    TVR_RECORD(st, hours_fest);
  }
  const int tage = days.digits();
  if (!in(tage, 0, 30)) {
    TVR_RECORD(st, days_form);
  } else if (tage != 0 && r.ae_fest == 'N' && days_rule) {
    TVR_RECORD(st, days_fest);
  }
  return st.count;
}

// The three periods, each after the one before it, and AZ-WOECH.
template <class Period>
int check_periods(CheckState& st, const char* periods, const FieldBytes& az_woech, const DslwContext& c,
                  const DbmuRead& r) noexcept {
  constexpr Period P{};
  // The two layouts differ in field count (nine against seven), so their sizes tell the form apart
  // at compile time.
  constexpr bool later_form = sizeof(Period) == sizeof(DbmuPeriodV07Layout);
  // Step between periods, matching the 44- and 48-byte layouts.
  constexpr int width = later_form ? 48 : 44;
  // -1 before period 1 matches neither 0 nor > 0, so no previous-period rule fires there.
  int previous_beginn = -1;
  int bezaz_1 = -1;
  for (int n = 1; n <= kDbmuPeriods; ++n) {
    const DbmuPeriodCodes& codes = kDbmuPeriodCodes[n - 1];
    const char* p = periods + (n - 1) * width;
    const int beginn = read_date_or_zero(field_at(p, P.beginn));
    if (beginn < 0) TVR_RECORD(st, codes.beginn_form);
    // Period 1 without a begin is checked against the marks. AE-UEBER 'N' wins over the AE-FEST
    // rule through the else.
    if (n == 1 && beginn == 0) {
      if (r.ae_ueber == 'N') {
        TVR_RECORD(st, DBMU141);
      } else if (!later_form && r.ae_fest == 'N' && before(c.date, kJan2013)) {
        TVR_RECORD(st, DBMU142);
      }
      // The BV-GEKUEND code tied to DBMU143 is 6 in version 09 and 4 in versions 06 to 08.
      const int ended_by = c.version == 9 ? 6 : 4;
      if (c.version >= 6 && r.bv_gekuend == ended_by) TVR_RECORD(st, DBMU143);
    }
    // A period may not begin when the one before it had no begin. Version 05 also rejects a gap
    // after a filled period.
    if (n >= 2 && previous_beginn == 0 && beginn > 0) TVR_RECORD(st, codes.beginn_without_previous);
    if (n >= 2 && c.version == 5 && previous_beginn > 0 && beginn == 0) TVR_RECORD(st, codes.beginn_zero_after_previous);

    const int ende = read_date_or_zero(field_at(p, P.ende));
    if (ende < 0) {
      TVR_RECORD(st, codes.ende_form);
    } else if (beginn == 0 && ende != 0) {
      TVR_RECORD(st, codes.ende_without_beginn);
    } else if (beginn > 0) {
      if (ende == 0) TVR_RECORD(st, codes.ende_zero);
      // Period n must end before period n-1 begins, so period 1 is the latest. E.g. period 2
      // ending 20120301 against period 1 beginning 20120301 is reported.
      if (ende > 0 && n >= 2 && previous_beginn > 0 && ende >= previous_beginn)
        TVR_RECORD(st, codes.ende_not_before_previous);
      if (ende > 0 && ende < beginn) TVR_RECORD(st, codes.ende_before_beginn);
    }

    const int bezaz = field_at(p, P.bezaz).digits();
    if (bezaz < 0) {
      TVR_RECORD(st, codes.bezaz_form);
    } else if (bezaz > 0 && r.ae_fest == 'J') {
      TVR_RECORD(st, codes.bezaz_fest);
    }
    if (n == 1) bezaz_1 = bezaz;
    const int mastd = field_at(p, P.mastd).digits();
    if (mastd < 0) {
      TVR_RECORD(st, codes.mastd_form);
    } else if (bezaz >= 0 && mastd > bezaz) {
      TVR_RECORD(st, codes.mastd_above_bezaz);
    }

    if constexpr (later_form) {
      // AZ-UNENT-TAGE and AZ-ENTSCH-TAGE without fixed earnings: period 1
      // in versions 07 and 08, periods 2 and 3 before 20180701.
      const bool days_rule = n == 1 ? c.version <= 8 : before(c.date, kJul2018);
      TVR_STOP_AT_NINE(check_hours(st, field_at(p, P.az_unent_std), field_at(p, P.az_unent_tage), codes.unent_std,
                                   codes.unent_std_fest, codes.unent_tage, codes.unent_tage_fest, days_rule, r));
      TVR_STOP_AT_NINE(check_hours(st, field_at(p, P.az_entsch_std), field_at(p, P.az_entsch_tage), codes.entsch_std,
                                   codes.entsch_std_fest, codes.entsch_tage, codes.entsch_tage_fest, days_rule, r));
    } else {
      if (!field_at(p, P.az_unentsch).numeric()) TVR_RECORD(st, codes.unentsch_digits);
      if (!field_at(p, P.az_entsch).numeric()) TVR_RECORD(st, codes.entsch_digits);
    }
    if (!field_at(p, P.netto).numeric()) TVR_RECORD(st, codes.netto_form);
    // An unreadable begin (-1) is kept as well, which silences the next period's previous-begin
    // rules.
    previous_beginn = beginn;
  }

  const int woech = az_woech.digits();
  if (woech < 0) {
    TVR_RECORD(st, DBMU350);
  } else if (woech != 0 && bezaz_1 == 0) {
    TVR_RECORD(st, DBMU351);
  }
  return st.count;
}

// One version's DBMU read through a view of its full length (ABM of a block
// shortened by RecordFlags 1 reads as a blank).
template <const auto& L, int Length>
int check_dbmu(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept {
  const PaddedView<Length> view(block, remaining);
  const char* b = view.at(0);
  // A wrong identifier ends the block's checks with a single error.
  if (!view.field(L.kennung).equals("DBMU")) {
    record_error(st, DBMU010);
    return st.count;
  }
  DbmuRead r;
  TVR_STOP_AT_NINE(check_dbmu_head(st, b, c, r));
  // Only lengths 203 and 204 (versions 05 and 06) are at most 204. Versions 07 to 09 (216, 215,
  // 214) take the later form.
  constexpr bool first_form = Length <= kDbmuLength.v06;
  if constexpr (first_form) {
    TVR_STOP_AT_NINE(check_dbmu_end_v05(st, b, c, r));
  } else {
    TVR_STOP_AT_NINE(check_dbmu_end_v07(st, b, c, r));
  }
  // Only the version 09 layout has DATUM-AE-BIS, so it alone skips TEILW-AE and ZAHL-ART.
  if constexpr (requires { L.datum_ae_bis; }) {
    TVR_STOP_AT_NINE(check_paid_until(st, view.field(L.netto_ae), view.field(L.datum_ae_bis), c));
  } else {
    TVR_STOP_AT_NINE(check_partial_pay(st, view.field(L.teilw_ae), view.field(L.netto_ae), view.field(L.zahl_art), r));
  }
  TVR_STOP_AT_NINE(check_marks(st, view.field(L.fehlzeit), view.field(L.ae_ueber), view.field(L.ae_fest), r));
  using Period = std::conditional_t<first_form, DbmuPeriodV05Layout, DbmuPeriodV07Layout>;
  TVR_STOP_AT_NINE(check_periods<Period>(st, view.at(L.perioden.offset), view.field(L.az_woech), c, r));
  // Only the version 06 and 07 layouts declare ABM.
  if constexpr (requires { L.abm; }) {
    if (!is_j_or_n(view.field(L.abm).ch())) TVR_RECORD(st, DBMU360);
  }
  return st.count;
}

}  // namespace

int check_eel_dbmu_v05(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept {
  const int v = c.version;
  // The block must reach at least the version's minimum, e.g. version 06: full 204, minimum 203
  // (ABM absent).
  if (!check_block_length(st, remaining, kDbmuLength(v), kDbmuMinimum(v), DBMU910)) return st.count;
  // Any version other than 05 takes the version 06 layout.
  return v == 5 ? check_dbmu<kDbmuV05, kDbmuLength.v05>(st, block, remaining, c)
                : check_dbmu<kDbmuV06, kDbmuLength.v06>(st, block, remaining, c);
}

int check_eel_dbmu_v07(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept {
  const int v = c.version;
  if (!check_block_length(st, remaining, kDbmuLength(v), kDbmuMinimum(v), DBMU910_minus_)) return st.count;
  switch (v) {
    case 7: return check_dbmu<kDbmuV07, kDbmuLength.v07>(st, block, remaining, c);
    case 8: return check_dbmu<kDbmuV08, kDbmuLength.v08>(st, block, remaining, c);
    // Version 09 and any other value fall to the version 09 layout.
    default: return check_dbmu<kDbmuV09, kDbmuLength.v09>(st, block, remaining, c);
  }
}

}  // namespace tvr::eel

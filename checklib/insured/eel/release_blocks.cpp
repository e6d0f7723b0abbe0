// DBFR, the release from work, in offset order.
#include "insured/eel/release_blocks.h"

namespace tvr::eel {
namespace {

// The codes of TAG-2 to TAG-20 of versions 05 and 06, by the day's place:
// the form error, the error of a day after a zero day (from TAG-3 on) and
// the error of a day not after the one before it.
struct DbfrDayCodes {
  int form;
  int after_zero;
  int order;
};
inline constexpr DbfrDayCodes kDbfrDayCodes[kDbfrV05Days - 1] = {
    {DBFR030, kNoCode, DBFR031}, {DBFR040, DBFR041, DBFR042}, {DBFR050, DBFR051, DBFR052},
    {DBFR060, DBFR061, DBFR062}, {DBFR070, DBFR071, DBFR072}, {DBFR080, DBFR081, DBFR082},
    {DBFR090, DBFR091, DBFR092}, {DBFR100, DBFR101, DBFR102}, {DBFR110, DBFR111, DBFR112},
    {DBFR120, DBFR121, DBFR122}, {DBFR130, DBFR131, DBFR132}, {DBFR140, DBFR141, DBFR142},
    {DBFR150, DBFR151, DBFR152}, {DBFR160, DBFR161, DBFR162}, {DBFR170, DBFR171, DBFR172},
    {DBFR180, DBFR181, DBFR182}, {DBFR190, DBFR191, DBFR192}, {DBFR200, DBFR201, DBFR202},
    {DBFR210, DBFR211, DBFR212},
};

// A day as the comparisons after it read it: -1 when not digits, 0 for zero
// and for digits that form no valid date, else the date.
int day_value(const FieldBytes& f) noexcept {
  if (!f.numeric()) return -1;
  const int date = parse_date_or_zero(f, kDateYmd);
  return date < 0 ? 0 : date;
}

// A release period of versions 05 and 06: its end and its number of days,
// against its start (a date, 0 for zero, -1 when unreadable); `later` is the
// date the end must lie before (-1: none), recorded with `not_before_later`.
struct DbfrPeriodCodes {
  int end_form, end_without_start, end_zero, end_before_start, end_not_before_later;
  int days_form, days_without_start, days_zero;
};
int check_release_period(CheckState& st, const FieldBytes& end_field, const FieldBytes& days_field, int start,
                         int later, const DbfrPeriodCodes& codes) noexcept {
  const int end = read_date_or_zero(end_field);
  if (end < 0) {
    TVR_RECORD(st, codes.end_form);
  } else if (start == 0 && end != 0) {
    TVR_RECORD(st, codes.end_without_start);
  } else if (start > 0) {
    if (end == 0) TVR_RECORD(st, codes.end_zero);
    if (end != 0 && end < start) TVR_RECORD(st, codes.end_before_start);
    if (end != 0 && later > 0 && end >= later) TVR_RECORD(st, codes.end_not_before_later);
  }
  const int days = days_field.digits();
  if (days < 0) {
    TVR_RECORD(st, codes.days_form);
  } else if (start == 0 && days != 0) {
    TVR_RECORD(st, codes.days_without_start);
  } else if (start > 0 && days == 0) {
    TVR_RECORD(st, codes.days_zero);
  }
  return st.count;
}

// KEINEFREIST ("0" to "3", the reason for no release) and BEGRZFREIST (the
// bounded release, up to 20 days, none with a reason for no release), with
// the form's codes. Answers their values, -1 when refused by their form.
struct ReleaseBoundCodes {
  int keinefreist, begrzfreist, begrzfreist_with_reason;
};
int check_release_bound(CheckState& st, const FieldBytes& keinefreist_field, const FieldBytes& begrzfreist_field,
                        const ReleaseBoundCodes& codes, int* keinefreist, int* begrzfreist) noexcept {
  *keinefreist = keinefreist_field.digits();
  if (!in(*keinefreist, 0, 3)) {
    *keinefreist = -1;
    TVR_RECORD(st, codes.keinefreist);
  }
  *begrzfreist = begrzfreist_field.digits();
  if (!in(*begrzfreist, 0, 20)) {
    *begrzfreist = -1;
    TVR_RECORD(st, codes.begrzfreist);
  } else if (*begrzfreist > 0 && in(*keinefreist, 1, 3)) {
    TVR_RECORD(st, codes.begrzfreist_with_reason);
  }
  return st.count;
}

inline constexpr DbfrPeriodCodes kFreist1Codes{DBFR230, DBFR231, DBFR232, DBFR233, DBFR234,
                                               DBFR240, DBFR241, DBFR242};
inline constexpr DbfrPeriodCodes kFreist2Codes{DBFR260, DBFR261, DBFR262, DBFR263, DBFR264,
                                               DBFR270, DBFR271, DBFR272};

}  // namespace

int check_eel_dbfr_v05(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept {
  if (!check_block_length(st, remaining, kDbfrV05Length, kDbfrV05Length, DBFR910)) return st.count;
  constexpr const DbfrV05Layout& L = kDbfrV05;
  if (!field_at(block, L.kennung).equals("DBFR")) {
    record_error(st, DBFR010);
    return st.count;
  }

  // TAG-1: a valid date after DBAL's DATUM-LETZTAG.
  const char* days = block + L.tage.offset;
  const FieldBytes tag_1 = field_at(days, kDbfrDay.tag);
  const int first = read_date(tag_1);
  if (first < 0) TVR_RECORD(st, DBFR020);
  if (first > 0 && c.datum_letztag != -1 && first <= c.datum_letztag) TVR_RECORD(st, DBFR021);

  // TAG-2 to TAG-20: each a date or zero, none after a zero day, each after
  // the day before it.
  int previous = day_value(tag_1);
  for (int n = 2; n <= kDbfrV05Days; ++n) {
    const DbfrDayCodes& codes = kDbfrDayCodes[n - 2];
    const FieldBytes tag = field_at(days + (n - 1) * kDbfrDayLength, kDbfrDay.tag);
    const int day = day_value(tag);
    if (read_date_or_zero(tag) < 0) TVR_RECORD(st, codes.form);
    if (n >= 3 && previous == 0 && day != 0) TVR_RECORD(st, codes.after_zero);
    if (day > 0 && day <= previous) TVR_RECORD(st, codes.order);
    previous = day;
  }

  // FREIST-1 and FREIST-2 with their ends and days: the second period needs
  // the first and ends before it; the first ends before TAG-1.
  const FieldBytes freist_1 = field_at(block, L.freist_1);
  const int start_1 = day_value(freist_1);
  if (read_date_or_zero(freist_1) < 0) TVR_RECORD(st, DBFR220);
  TVR_STOP_AT_NINE(check_release_period(st, field_at(block, L.endefreist_1), field_at(block, L.tage_1), start_1,
                                        first, kFreist1Codes));
  const int start_2 = read_date_or_zero(field_at(block, L.freist_2));
  if (start_2 < 0) TVR_RECORD(st, DBFR250);
  if (start_2 > 0 && start_1 == 0) TVR_RECORD(st, DBFR251);
  TVR_STOP_AT_NINE(check_release_period(st, field_at(block, L.endefreist_2), field_at(block, L.tage_2), start_2,
                                        start_1, kFreist2Codes));

  int keinefreist = 0;
  int begrenz = 0;
  return check_release_bound(st, field_at(block, L.keinefreist), field_at(block, L.begrenzfreist),
                             {DBFR280, DBFR290, DBFR291}, &keinefreist, &begrenz);
}

int check_eel_dbfr_v07(CheckState& st, const char* block, int remaining, DslwContext& c, int* days) noexcept {
  *days = 0;
  if (!check_block_length(st, remaining, kDbfrV07BaseLength, kDbfrV07BaseLength, DBFR910_minus_)) return st.count;
  constexpr const DbfrV07Layout& L = kDbfrV07;
  if (!field_at(block, L.kennung).equals("DBFR")) {
    record_error(st, DBFR010);
    return st.count;
  }
  if (!field_at(block, L.tage).numeric()) TVR_RECORD(st, DBFR020_minus_);
  int keinefreist = 0;
  int begrenz = 0;
  TVR_STOP_AT_NINE(check_release_bound(st, field_at(block, L.keinefreist), field_at(block, L.begrzfreist),
                                       {DBFR030_minus_, DBFR040_minus_, DBFR041_minus_}, &keinefreist, &begrenz));

  // ANZAHL-FREISTELLUNG-TAGE: digits, without a cancellation 1 to 20;
  // otherwise the count stays 0 and the check ends. A count that passes is
  // handed back even when the days it announces are missing.
  const int count = field_at(block, L.anzahl_freistellung_tage).digits();
  if (count < 0 || (c.cancel_flag() == 0 && !in(count, 1, 20))) {
    record_error(st, DBFR050_minus_);
    return st.count;
  }
  *days = count;
  if (!check_block_length(st, remaining, dbfr_v07_length(count), dbfr_v07_length(count), DBFR910_minus_))
    return st.count;

  // Each day a valid date; with ABGABEGRUND 02 or 23 the days lie before
  // 2015, and the first day from then on ends the list.
  const bool days_before_2015 = c.gd == 2 || c.gd == 23;
  for (int i = 0; i < count; ++i) {
    const int day = read_date(field_at(block + dbfr_v07_length(i), kDbfrDay.tag));
    if (day < 0) TVR_RECORD(st, DBFR060_minus_);
    if (days_before_2015 && from(day, kJan2015)) {
      record_error(st, DSLW193);
      break;
    }
  }
  return st.count;
}

int check_eel_dbfr_v08(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept {
  if (!check_block_length(st, remaining, kDbfrV08Length, kDbfrV08Minimum, DBFR910_dot_)) return st.count;
  // A block shortened by RecordFlags 1 lacks FREISTEZ, which reads as a blank.
  const PaddedView<kDbfrV08Length> view(block, remaining);
  constexpr const DbfrV08Layout& L = kDbfrV08;
  if (!view.field(L.kennung).equals("DBFR")) {
    record_error(st, DBFR010);
    return st.count;
  }
  const bool v09 = c.version == 9;
  if (read_date_or_zero(view.field(L.ende_bv_zum)) < 0) TVR_RECORD(st, DBFR020_dot_);
  const int vom = read_date(view.field(L.freist_vom));
  if (vom < 0) TVR_RECORD(st, DBFR030_dot_);
  const int bis = read_date(view.field(L.freist_bis));
  if (bis < 0) {
    TVR_RECORD(st, DBFR040_dot_);
  } else if (vom > 0 && bis < vom) {
    TVR_RECORD(st, DBFR042_dot_);
  }
  if (!is_j_or_n(view.field(L.vae_ersttag).ch())) TVR_RECORD(st, DBFR050_dot_);
  if (!view.field(L.tage).numeric()) TVR_RECORD(st, DBFR060_dot_);

  // KEINEFREIST and BEGRZFREIST: a bounded release only without a reason for
  // no release; version 09 asks for one of the two without a cancellation.
  int keinefreist = 0;
  int begrenz = 0;
  TVR_STOP_AT_NINE(check_release_bound(st, view.field(L.keinefreist), view.field(L.begrzfreist),
                                       {DBFR070_dot_, DBFR080_dot_, DBFR082_dot_}, &keinefreist, &begrenz));
  if (v09 && c.cancel_flag() == 0 && keinefreist == 0 && begrenz == 0) TVR_RECORD(st, DBFR084);

  // The paid release BEZFREIST-VOM to BEZFREIST-BIS: not with a reason for
  // no release; version 09 asks for it without one.
  const int bez_vom = read_date_or_zero(view.field(L.bezfreist_vom));
  if (bez_vom < 0) {
    TVR_RECORD(st, DBFR090_dot_);
  } else if (bez_vom == 0 && v09 && keinefreist == 0) {
    TVR_RECORD(st, DBFR096);
  } else if (bez_vom > 0 && in(keinefreist, 1, 3)) {
    TVR_RECORD(st, DBFR094);
  }
  const int bez_bis = read_date_or_zero(view.field(L.bezfreist_bis));
  if (bez_bis < 0) {
    TVR_RECORD(st, DBFR100_dot_);
  } else if (bez_bis > 0 && bez_vom == 0) {
    TVR_RECORD(st, DBFR102_dot_);
  } else if (bez_bis > 0 && bez_vom > 0 && bez_bis < bez_vom) {
    TVR_RECORD(st, DBFR104);
  }
  if (!view.field(L.bezfreist_jahr).numeric()) TVR_RECORD(st, DBFR110_dot_);

  // FREISTBRUTTO and FREISTNETTO above 0; version 08: net not above gross.
  const int brutto = view.field(L.freistbrutto).digits();
  if (brutto <= 0) TVR_RECORD(st, DBFR120_dot_);
  const int netto = view.field(L.freistnetto).digits();
  if (netto <= 0) {
    TVR_RECORD(st, DBFR130_dot_);
  } else if (!v09 && brutto > 0 && netto > brutto) {
    TVR_RECORD(st, DBFR132_dot_);
  }
  if (!is_j_or_n(view.field(L.freistez).ch())) TVR_RECORD(st, DBFR140_dot_);
  return st.count;
}

}  // namespace tvr::eel

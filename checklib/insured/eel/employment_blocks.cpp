// DBAL, the general employment data, in offset order. Its values for the
// blocks after it are handed back as the rules read them. A field that fails
// its format test is not tested further; the rules after it read it as the
// value named beside it (0 for a date, unless said otherwise).
#include "insured/eel/employment_blocks.h"

namespace tvr::eel {
namespace {

bool yes_or_no(char value) noexcept { return value == 'J' || value == 'N'; }

// A field of one byte that must be "J" or "N".
int check_yes_no(CheckState& st, const FieldBytes& field, int code) noexcept {
  if (!yes_or_no(field.ch())) TVR_RECORD(st, code);
  return st.count;
}

// BBNR-VU of the miners' insurance: its number divided by 100000 is 980 or 98.
bool miners_insurance(int bbnr_vu) noexcept {
  const int prefix = bbnr_vu / 100000;
  return prefix == 980 || prefix == 98;
}

// ABGABEGRUND 02 and 23 report no first day of a benefit: DATUM-AB (and in
// versions 06 and 07 DATUM-EGZBIS) follow them.
bool gd_without_datum_ab(int gd) noexcept { return gd == 2 || gd == 23; }

// DATUM-LETZTAG (versions 05 and 06): digits forming a valid date (eight
// zeros are none), else DBAL030; not after a DATUM-AB that is set (DBAL031);
// with ABGABEGRUND 01, 02, 04, 21 or 23 not after DATUM-ERSTELLUNG, read as
// the record gives it (-1 when it is no date, which any date is after)
// (DBAL032). Hands the date back, -1 when none.
int check_datum_letztag(CheckState& st, const FieldBytes& field, int datum_ab, DslwContext& c) noexcept {
  c.datum_letztag = read_date(field);
  if (c.datum_letztag < 0) {
    TVR_RECORD(st, DBAL030);
    return st.count;
  }
  if (datum_ab != 0 && c.datum_letztag > datum_ab) TVR_RECORD(st, DBAL031);
  if (one_of(c.gd, 1, 2, 4, 21, 23) && c.datum_letztag > c.created) TVR_RECORD(st, DBAL032);
  return st.count;
}

// DATUM-AEBIS (versions 05 to 08): digits forming a valid date, eight zeros
// or "99999999" (open end), else DBAL060; without a comparison of net
// earnings (AE-VERGLEICHNETTO not "J") it must be zero (DBAL061), with one it
// must not (DBAL062).
int check_datum_aebis(CheckState& st, const FieldBytes& field, bool compares_net) noexcept {
  if (read_date_or_zero(field) < 0 && !field.equals("99999999")) {
    TVR_RECORD(st, DBAL060);
    return st.count;
  }
  const bool zero = field.equals("00000000");
  if (!compares_net && !zero) TVR_RECORD(st, DBAL061);
  if (compares_net && zero) TVR_RECORD(st, DBAL062);
  return st.count;
}

// The beginning of a period (DATUM-BEENDAVAM, KUG-BEGINN, LAG-BEGINN) as
// read: a date or zero, else `code`; the rules after it read one that failed
// as 0.
int take_beginning(CheckState& st, int value, int code, int* beginning) noexcept {
  *beginning = value < 0 ? 0 : value;
  if (value < 0) TVR_RECORD(st, code);
  return st.count;
}

// The codes of a period's end: no date (`invalid`), set without the
// period's beginning (`without_beginning`), zero although it has one
// (`missing`).
struct PeriodEndCodes {
  int invalid;
  int without_beginning;
  int missing;
};

// The end of a period as read (a date, zero, -1 when no date) against its
// beginning (0 for none). `complete` tells whether both are set, for the
// rules that compare them.
[[gnu::always_inline]] inline int check_period_end(CheckState& st, int end, int beginning,
                                                   const PeriodEndCodes& codes, bool* complete) noexcept {
  *complete = false;
  if (end < 0) {
    TVR_RECORD(st, codes.invalid);
  } else if (beginning == 0) {
    if (end != 0) TVR_RECORD(st, codes.without_beginning);
  } else if (end == 0) {
    TVR_RECORD(st, codes.missing);
  } else {
    *complete = true;
  }
  return st.count;
}

// DATUM-BEENDAVZUM: a valid date or zero, else DBAL080. Set only with a
// DATUM-BEENDAVAM (DBAL081, not in the later form), required with it
// (DBAL082), and not before it (DBAL083; DBAL072 in the later form).
int check_beendavzum(CheckState& st, const FieldBytes& field, int beendavam, bool later_form) noexcept {
  const int beendavzum = read_date_or_zero(field);
  if (beendavzum < 0) {
    TVR_RECORD(st, DBAL080);
  } else if (beendavam == 0) {
    if (beendavzum != 0 && !later_form) TVR_RECORD(st, DBAL081);
  } else if (beendavzum == 0) {
    TVR_RECORD(st, DBAL082);
  } else if (beendavzum < beendavam) {
    TVR_RECORD(st, later_form ? DBAL072 : DBAL083);
  }
  return st.count;
}

// GRUNDBEEND: two digits from "00" to `highest`, else `code` (the value
// then -1, which no later rule names).
int read_grundbeend(CheckState& st, const FieldBytes& field, int highest, int code, int* grundbeend) noexcept {
  *grundbeend = field.digits();
  if (!in(*grundbeend, 0, highest)) {
    *grundbeend = -1;
    TVR_RECORD(st, code);
  }
  return st.count;
}

// The rules that version 06 takes up at processing date 20120701 and from
// 20130101 makes only for a report that is no cancellation, as the later
// versions always do.
template <int V>
bool rule_of_2012_holds(const DslwContext& c) noexcept {
  if constexpr (V == 6) {
    if (before(c.date, kJul2012)) return false;
    if (before(c.date, kJan2013)) return true;
  }
  return c.without_cancellation();
}

// ---- version 05 ------------------------------------------------------------------------

// MM-KNAPPSCHAFT of version 05: "0", "1" or "2", else DBAL180; the miners'
// insurance needs 1 or 2 (DBAL182), any other BBNR-VU (an unreadable one
// too) 0 (DBAL181); 1 only with MM-ZEITKG "J" (DBAL183).
int check_knappschaft_v05(CheckState& st, const FieldBytes& field, const DslwContext& c) noexcept {
  const char value = field.ch();
  if (value != '0' && value != '1' && value != '2') {
    TVR_RECORD(st, DBAL180);
    return st.count;
  }
  const bool miners = miners_insurance(c.bbnr_vu);
  if (miners && value == '0') TVR_RECORD(st, DBAL182);
  if (!miners && value != '0') TVR_RECORD(st, DBAL181);
  if (value == '1' && c.mm_zeitkg() != 1) TVR_RECORD(st, DBAL183);
  return st.count;
}

int check_dbal_v05_fields(CheckState& st, const char* block, DslwContext& c) noexcept {
  constexpr const DbalV05Layout& L = kDbalV05;
  // DATUM-AB (4, 8): a valid date or zero, else DBAL020 (then 0); required
  // for a report that begins a benefit (DBAL021), zero with GD 02 and 23
  // (DBAL022).
  int datum_ab = read_date_or_zero(field_at(block, L.datum_ab));
  if (datum_ab < 0) {
    datum_ab = 0;
    TVR_RECORD(st, DBAL020);
  } else if (datum_ab == 0 && one_of(c.gd, 1, 4, 11, 12, 21, 22, 31)) {
    TVR_RECORD(st, DBAL021);
  } else if (datum_ab != 0 && gd_without_datum_ab(c.gd)) {
    TVR_RECORD(st, DBAL022);
  }
  // DATUM-LETZTAG (12, 8): DBAL030-DBAL032; handed back.
  TVR_STOP_AT_NINE(check_datum_letztag(st, field_at(block, L.datum_letztag), datum_ab, c));
  // DATUM-EGZBIS (20, 8): a valid date, else DBAL040; not before DATUM-LETZTAG (DBAL041).
  const int egzbis = read_date(field_at(block, L.datum_egzbis));
  if (egzbis < 0) {
    TVR_RECORD(st, DBAL040);
  } else if (egzbis < c.datum_letztag) {
    TVR_RECORD(st, DBAL041);
  }
  // AE-VERGLEICHNETTO (28, 1): "J" or "N", else DBAL050; handed back 1 for "J", else 0.
  const char vergleich = field_at(block, L.ae_vergleichnetto).ch();
  c.ae_vergleichnetto = vergleich == 'J' ? 1 : 0;
  if (!yes_or_no(vergleich)) TVR_RECORD(st, DBAL050);
  // DATUM-AEBIS (29, 8): DBAL060-DBAL062.
  TVR_STOP_AT_NINE(check_datum_aebis(st, field_at(block, L.datum_aebis), vergleich == 'J'));
  // DATUM-BEENDAVAM (37, 8): DBAL070. DATUM-BEENDAVZUM (45, 8): DBAL080-DBAL083.
  int beendavam = 0;
  TVR_STOP_AT_NINE(take_beginning(st, read_date_or_zero(field_at(block, L.datum_beendavam)), DBAL070, &beendavam));
  TVR_STOP_AT_NINE(check_beendavzum(st, field_at(block, L.datum_beendavzum), beendavam, false));
  // GRUNDBEEND (53, 2): "00" to "04" (DBAL090); a reason only with an end of
  // the employment (DBAL091), and one with it (DBAL092).
  int grundbeend = 0;
  TVR_STOP_AT_NINE(read_grundbeend(st, field_at(block, L.grundbeend), 4, DBAL090, &grundbeend));
  if (grundbeend > 0 && beendavam == 0) TVR_RECORD(st, DBAL091);
  if (grundbeend == 0 && beendavam != 0) TVR_RECORD(st, DBAL092);
  // PFLZUSCHLAG (55, 1), ARBZEITMOD (56, 1): "J" or "N".
  TVR_STOP_AT_NINE(check_yes_no(st, field_at(block, L.pflzuschlag), DBAL100));
  TVR_STOP_AT_NINE(check_yes_no(st, field_at(block, L.arbzeitmod), DBAL110));
  // MM-KUG (57, 1): "J" or "N", else DBAL120; handed back 1, 0, else -1.
  const char kug = field_at(block, L.mm_kug).ch();
  c.mm_kug = kug == 'J' ? 1 : (kug == 'N' ? 0 : -1);
  if (c.mm_kug < 0) TVR_RECORD(st, DBAL120);
  // ABM (58, 1): "J" or "N".
  TVR_STOP_AT_NINE(check_yes_no(st, field_at(block, L.abm), DBAL130));
  // LAG-BEGINN1 (59, 8): a valid date or zero, else DBAL140 (then 0).
  // LAG-ENDE1 (67, 8): a valid date or zero, else DBAL150; set only with a
  // beginning (DBAL151), required with one (DBAL152), not after DATUM-AB
  // (DBAL153) and not before its beginning (DBAL154).
  int beginn1 = 0;
  bool complete = false;
  TVR_STOP_AT_NINE(take_beginning(st, read_date_or_zero(field_at(block, L.lag_beginn1)), DBAL140, &beginn1));
  const int ende1 = read_date_or_zero(field_at(block, L.lag_ende1));
  TVR_STOP_AT_NINE(check_period_end(st, ende1, beginn1, {DBAL150, DBAL151, DBAL152}, &complete));
  if (complete && ende1 > datum_ab) TVR_RECORD(st, DBAL153);
  if (complete && ende1 < beginn1) TVR_RECORD(st, DBAL154);
  // LAG-BEGINN2 (75, 8): as LAG-BEGINN1 (DBAL160). LAG-ENDE2 (83, 8): a valid
  // date or zero, else DBAL170; set only with a beginning (DBAL171), required
  // with one (DBAL172), before LAG-BEGINN1: the second period is the earlier
  // one (DBAL173), and not before its beginning (DBAL174).
  int beginn2 = 0;
  TVR_STOP_AT_NINE(take_beginning(st, read_date_or_zero(field_at(block, L.lag_beginn2)), DBAL160, &beginn2));
  const int ende2 = read_date_or_zero(field_at(block, L.lag_ende2));
  TVR_STOP_AT_NINE(check_period_end(st, ende2, beginn2, {DBAL170, DBAL171, DBAL172}, &complete));
  if (complete && ende2 >= beginn1) TVR_RECORD(st, DBAL173);
  if (complete && ende2 < beginn2) TVR_RECORD(st, DBAL174);
  // MM-KNAPPSCHAFT (91, 1): DBAL180-DBAL183.
  return check_knappschaft_v05(st, field_at(block, L.mm_knappschaft), c);
}

// ---- versions 06 to 09 ----------------------------------------------------------------

// Each version's layout: its fields at their offsets, a field it lacks not
// named at all.
template <int V>
constexpr const auto& dbal_layout() noexcept {
  if constexpr (V == 6) {
    return kDbalV06;
  } else if constexpr (V == 7) {
    return kDbalV07;
  } else if constexpr (V == 8) {
    return kDbalV08;
  } else {
    return kDbalV09;
  }
}

// MM-KUG with the record's MM-TRAKUG: the transfer short-time work of DBTK
// goes with MM-KUG 3. Version 06 before 20120701: MM-TRAKUG "J" beside MM-KUG
// 0 to 2 DBAL122, MM-KUG 3 without it (except GD 11, 12, 31) DBAL121; from
// then on, and in the later versions, DSLW375 and DSLW373 by each version's
// ABGABEGRUNDs.
template <int V>
int check_kug_with_trakug(CheckState& st, int kug, const DslwContext& c) noexcept {
  const bool trakug = c.mm_trakug() == 1;
  const bool early = V == 6 && before(c.date, kJul2012);
  if (in(kug, 0, 2) && trakug) {
    if (early) {
      TVR_RECORD(st, DBAL122);
    } else if (rule_of_2012_holds<V>(c)) {
      TVR_RECORD(st, DSLW375_);
    }
  } else if (kug == 3) {
    if constexpr (V == 6) {
      if (early) {
        if (!trakug && !one_of(c.gd, 11, 12, 31)) TVR_RECORD(st, DBAL121);
      } else if (trakug && !one_of(c.gd, 1, 2, 3, 4, 21, 22, 23) && rule_of_2012_holds<V>(c)) {
        TVR_RECORD(st, DSLW373_);
      }
    } else if constexpr (V == 7) {
      if (!trakug && c.without_cancellation() && one_of(c.gd, 1, 2, 3, 4, 21, 22, 23)) TVR_RECORD(st, DSLW373_);
    } else {
      if (trakug && c.without_cancellation() && !one_of(c.gd, 1, 3, 21)) TVR_RECORD(st, DSLW373_);
    }
  }
  return st.count;
}

// MM-KNAPPSCHAFT of version 06: "0", "1" or "2", else DBAL200. With a
// readable BBNR-VU: the miners' insurance needs 1 or 2 (DBAL202), any other
// 0 (DBAL201; from 20120701 only 2 is refused, as 1 is refused for all then).
// 1: before 20120701 with MM-ZEITKG "J" only, except for GD 02, 03, 23, 41,
// 51, 61, 71 (DBAL203); from 20120701 no longer (DBAL200, from 20130101 only
// without a cancellation).
int check_knappschaft_v06(CheckState& st, const FieldBytes& field, const DslwContext& c) noexcept {
  const char value = field.ch();
  if (value != '0' && value != '1' && value != '2') {
    TVR_RECORD(st, DBAL200);
    return st.count;
  }
  const bool early = before(c.date, kJul2012);
  if (c.bbnr_vu >= 0) {
    const bool miners = miners_insurance(c.bbnr_vu);
    if (miners && value == '0') {
      TVR_RECORD(st, DBAL202);
    } else if (!miners && (value == '2' || (value == '1' && early))) {
      TVR_RECORD(st, DBAL201);
    }
  }
  if (value != '1') return st.count;
  if (early) {
    if (!one_of(c.gd, 2, 3, 23, 41, 51, 61, 71) && c.mm_zeitkg() != 1) TVR_RECORD(st, DBAL203);
  } else if (rule_of_2012_holds<6>(c)) {
    TVR_RECORD(st, DBAL200);
  }
  return st.count;
}

// The fields of version V read through its layout, in offset order; the
// rules that differ by version or processing date say so.
template <int V>
int check_dbal_fields(CheckState& st, const char* block, DslwContext& c) noexcept {
  constexpr const auto& L = dbal_layout<V>();
  // DATUM-AB: not digits DBAL020 (handed back 0), no valid date DBAL020
  // (handed back -1); required for a report that begins a benefit (version
  // 06 also on GD 04) (DBAL021); zero with GD 02 and 23 (versions 06 and 07)
  // (DBAL022). The later rules of the block read a DATUM-AB that failed as 0.
  // The field is read once as a word; only a failed read asks whether it
  // was the digits or the date.
  const FieldBytes ab_field = field_at(block, L.datum_ab);
  c.datum_ab = read_date_or_zero(ab_field);
  int datum_ab = 0;
  if (c.datum_ab < 0) {
    if (!ab_field.numeric()) c.datum_ab = 0;
    TVR_RECORD(st, DBAL020);
  } else {
    datum_ab = c.datum_ab;
    if (datum_ab == 0 && (one_of(c.gd, 1, 11, 12, 21, 22, 31) || (V == 6 && c.gd == 4))) TVR_RECORD(st, DBAL021);
    if (datum_ab != 0 && V <= 7 && gd_without_datum_ab(c.gd)) TVR_RECORD(st, DBAL022);
  }
  if constexpr (requires { L.datum_letztag; }) {
    // DATUM-LETZTAG (version 06): as in version 05; handed back.
    TVR_STOP_AT_NINE(check_datum_letztag(st, field_at(block, L.datum_letztag), datum_ab, c));
  } else {
    // AE-ERSTTAG (versions 07 to 09): "J", "N" or blank (DBAL030); blank only
    // for a cancellation (DBAL031).
    const char ersttag = field_at(block, L.ae_ersttag).ch();
    if (!yes_or_no(ersttag) && ersttag != ' ') {
      TVR_RECORD(st, DBAL030_minus_);
    } else if (ersttag == ' ' && c.without_cancellation()) {
      TVR_RECORD(st, DBAL031_minus_);
    }
  }
  // DATUM-EGZBIS: a valid date or zero, else DBAL040. Version 06: zero only
  // with GD 02 and 23 (DBAL040), not before DATUM-LETZTAG (DBAL041); version
  // 07: zero with GD 02 and 23 (DBAL041); version 09: zero only for a
  // cancellation (DBAL040).
  const int egzbis = read_date_or_zero(field_at(block, L.datum_egzbis));
  if (egzbis < 0) {
    TVR_RECORD(st, DBAL040);
  } else if constexpr (V == 6) {
    if (egzbis == 0 && !gd_without_datum_ab(c.gd)) {
      TVR_RECORD(st, DBAL040);
    } else if (egzbis != 0 && egzbis < c.datum_letztag) {
      TVR_RECORD(st, DBAL041);
    }
  } else if constexpr (V == 7) {
    if (egzbis != 0 && gd_without_datum_ab(c.gd)) TVR_RECORD(st, DBAL041_minus_);
  } else if constexpr (V == 9) {
    if (egzbis == 0 && c.without_cancellation()) TVR_RECORD(st, DBAL040);
  }
  if constexpr (requires { L.ae_vergleichnetto; }) {
    // AE-VERGLEICHNETTO (versions 06 to 08): "N", or "J" when the employer
    // asked for the reply (RUECKMELDUNGENTGELDERSATZLEISTUNG "J") (DBAL051:
    // version 06 from 20120701, from 20130101 and in versions 07 and 08 only
    // without a cancellation); anything else DBAL050. Handed back 1 for "J",
    // else 0.
    const char vergleich = field_at(block, L.ae_vergleichnetto).ch();
    c.ae_vergleichnetto = vergleich == 'J' ? 1 : 0;
    if (vergleich == 'J') {
      if (c.rueckmeldung != 1 && rule_of_2012_holds<V>(c)) TVR_RECORD(st, DBAL051);
    } else if (vergleich != 'N') {
      TVR_RECORD(st, DBAL050);
    }
    // DATUM-AEBIS (versions 06 to 08): as in version 05.
    TVR_STOP_AT_NINE(check_datum_aebis(st, field_at(block, L.datum_aebis), vergleich == 'J'));
  }
  // DATUM-BEENDAVAM: DBAL070. DATUM-BEENDAVZUM: version 06 before 20130101
  // as version 05, then the later form (DBAL080, DBAL082, DBAL072).
  int beendavam = 0;
  TVR_STOP_AT_NINE(take_beginning(st, read_date_or_zero(field_at(block, L.datum_beendavam)), DBAL070, &beendavam));
  const bool later_form = V > 6 || from(c.date, kJan2013);
  TVR_STOP_AT_NINE(check_beendavzum(st, field_at(block, L.datum_beendavzum), beendavam, later_form));
  // GRUNDBEEND: "00" to "04" (06), "05" (07), "06" (08, 09), else DBAL090 in
  // the version's wording; "00" with an end of the employment DBAL092.
  // Without one: version 06 refuses any reason (DBAL091) and from 20130101
  // names 01, 02 and 04 once more (DBAL071); the later versions allow 03
  // alone (DBAL071).
  constexpr int highest = V == 6 ? 4 : (V == 7 ? 5 : 6);
  constexpr int range_code = V == 6 ? DBAL090 : (V == 7 ? DBAL090_minus_ : DBAL090_dot_);
  int grundbeend = 0;
  TVR_STOP_AT_NINE(read_grundbeend(st, field_at(block, L.grundbeend), highest, range_code, &grundbeend));
  if (grundbeend >= 0) {
    if constexpr (V == 6) {
      if (grundbeend > 0 && beendavam == 0) TVR_RECORD(st, DBAL091);
      if (grundbeend == 0 && beendavam != 0) TVR_RECORD(st, DBAL092);
      if (one_of(grundbeend, 1, 2, 4) && beendavam == 0 && from(c.date, kJan2013)) TVR_RECORD(st, DBAL071);
    } else {
      if (grundbeend == 0 && beendavam != 0) TVR_RECORD(st, DBAL092);
      if (grundbeend > 0 && grundbeend != 3 && beendavam == 0) TVR_RECORD(st, DBAL071);
    }
  }
  // PFLZUSCHLAG, ARBZEITMOD: "J" or "N".
  TVR_STOP_AT_NINE(check_yes_no(st, field_at(block, L.pflzuschlag), DBAL100));
  TVR_STOP_AT_NINE(check_yes_no(st, field_at(block, L.arbzeitmod), DBAL110));
  // MM-KUG: "0" to "3", else DBAL120; handed back as that number, else -1.
  // Then with MM-TRAKUG: DBAL121, DBAL122, DSLW373, DSLW375.
  const char kug_mark = field_at(block, L.mm_kug).ch();
  c.mm_kug = kug_mark >= '0' && kug_mark <= '3' ? kug_mark - '0' : -1;
  if (c.mm_kug < 0) TVR_RECORD(st, DBAL120_);
  TVR_STOP_AT_NINE(check_kug_with_trakug<V>(st, c.mm_kug, c));
  // KUG-BEGINN: a date or zero as parse_date_or_zero reads it (no digit test
  // of its own), else DBAL130 (then 0); required with MM-KUG 1 and 2
  // (DBAL131), zero with MM-KUG 0 and 3 (DBAL132).
  const int kug_beginn_read = read_unchecked_date_or_zero(field_at(block, L.kug_beginn));
  int kug_beginn = 0;
  TVR_STOP_AT_NINE(take_beginning(st, kug_beginn_read, DBAL130_, &kug_beginn));
  if (kug_beginn_read == 0 && one_of(c.mm_kug, 1, 2)) TVR_RECORD(st, DBAL131);
  if (kug_beginn_read > 0 && one_of(c.mm_kug, 0, 3)) TVR_RECORD(st, DBAL132);
  // KUG-ENDE: read the same way, else DBAL140; set only with a KUG-BEGINN
  // (DBAL141), required with one (DBAL142), not before it (DBAL143).
  bool complete = false;
  const int kug_ende = read_unchecked_date_or_zero(field_at(block, L.kug_ende));
  TVR_STOP_AT_NINE(check_period_end(st, kug_ende, kug_beginn, {DBAL140_, DBAL141, DBAL142}, &complete));
  if (complete && kug_ende < kug_beginn) TVR_RECORD(st, DBAL143);
  if constexpr (requires { L.abm; }) {
    // ABM (versions 06 and 07): "J" or "N".
    TVR_STOP_AT_NINE(check_yes_no(st, field_at(block, L.abm), DBAL150_));
  }
  // LAG-BEGINN1: a valid date or zero, else DBAL160 (then 0). LAG-ENDE1: a
  // valid date or zero, else DBAL170; set only with a beginning (DBAL171),
  // required with one (DBAL172), not before it (DBAL173).
  int beginn1 = 0;
  TVR_STOP_AT_NINE(take_beginning(st, read_date_or_zero(field_at(block, L.lag_beginn1)), DBAL160_, &beginn1));
  const int ende1 = read_date_or_zero(field_at(block, L.lag_ende1));
  TVR_STOP_AT_NINE(check_period_end(st, ende1, beginn1, {DBAL170_, DBAL171_, DBAL172_}, &complete));
  if (complete && ende1 < beginn1) TVR_RECORD(st, DBAL173_);
  // LAG-BEGINN2: a valid date or zero, else DBAL180 (then 0); a second
  // period begins after a valid LAG-ENDE1 (DBAL181). LAG-ENDE2: a valid date
  // or zero, else DBAL190; set only with a beginning (DBAL191), required with
  // one (DBAL192), not before it (DBAL193).
  int beginn2 = 0;
  TVR_STOP_AT_NINE(take_beginning(st, read_date_or_zero(field_at(block, L.lag_beginn2)), DBAL180_, &beginn2));
  if (beginn2 != 0 && ende1 >= 0 && beginn2 <= ende1) TVR_RECORD(st, DBAL181_);
  const int ende2 = read_date_or_zero(field_at(block, L.lag_ende2));
  TVR_STOP_AT_NINE(check_period_end(st, ende2, beginn2, {DBAL190, DBAL191, DBAL192}, &complete));
  if (complete && ende2 < beginn2) TVR_RECORD(st, DBAL193);
  if constexpr (requires { L.mm_knappschaft; }) {
    // MM-KNAPPSCHAFT (version 06): DBAL200-DBAL203.
    TVR_STOP_AT_NINE(check_knappschaft_v06(st, field_at(block, L.mm_knappschaft), c));
  }
  return st.count;
}

}  // namespace

int check_eel_dbal_v05(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept {
  if (!check_block_length(st, remaining, kDbalLength.v05, kDbalLength.v05, DBAL910)) return st.count;
  // KENNUNG "DBAL", else DBAL010 and the check ends.
  if (!field_at(block, kDbalV05.kennung).equals("DBAL")) {
    record_error(st, DBAL010);
    return st.count;
  }
  return check_dbal_v05_fields(st, block, c);
}

int check_eel_dbal_v06(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept {
  const int v = c.version;
  if (!check_block_length(st, remaining, kDbalLength(v), kDbalLength(v), v == 6 ? DBAL910 : DBAL910_minus_))
    return st.count;
  // KENNUNG "DBAL" (the same place in every layout), else DBAL010 and the check ends.
  static_assert(kDbalV06.kennung.offset == kDbalV07.kennung.offset &&
                kDbalV06.kennung.offset == kDbalV08.kennung.offset &&
                kDbalV06.kennung.offset == kDbalV09.kennung.offset);
  if (!field_at(block, kDbalV06.kennung).equals("DBAL")) {
    record_error(st, DBAL010);
    return st.count;
  }
  switch (v) {
    case 6: return check_dbal_fields<6>(st, block, c);
    case 7: return check_dbal_fields<7>(st, block, c);
    case 8: return check_dbal_fields<8>(st, block, c);
    default: return check_dbal_fields<9>(st, block, c);
  }
}

}  // namespace tvr::eel

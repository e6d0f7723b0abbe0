// DBUV, the accident-insurance data of a DSME: per accident insurer the
// reason (UVGD), the insurers' establishment numbers, the member number, the
// hazard-tariff position, the earnings and the working hours. Version 01 of
// the report has a layout of its own; versions 02-04 share one.
//
// Both forms hand the number of entries (ANZAHL-UV) back to the walk, which
// moves on by the block's base and that many entries.
#include "insured/dua/dbuv.h"

#include <cstdint>

#include "core/betriebsnummer.h"
#include "core/dates.h"
#include "core/framing.h"
#include "core/numbers.h"
#include "core/record_view.h"
#include "core/text.h"
#include "insured/dua/dsme.h"
#include "insured/dua/dsme_parts.h"
#include "insured/dua/dua.h"
#include "insured/dua/messages.h"

namespace tvr::dua {
namespace {

// MITGLIEDS-NR of an accident insurer: the codes of a refused length and of a
// character outside the insurer's set, per version.
struct MemberNumberCodes {
  int length, bad_char;
};
constexpr MemberNumberCodes kV01Mnr{DBUV020, DBUV022};
constexpr MemberNumberCodes kEntryMnr{DBUV122_MITGLIEDS_NR, DBUV124};

constexpr int member_number_code(UvMitgliedsnummerResult r, const MemberNumberCodes& codes) noexcept {
  switch (r) {
    case UvMitgliedsnummerResult::valid:
      return kNoCode;
    case UvMitgliedsnummerResult::length:
      return codes.length;
    case UvMitgliedsnummerResult::bad_char:
      return codes.bad_char;
  }
  return kNoCode;
}

// The first ZEITRAUM-BEGINN the same-insurer rules and the hazard-tariff test apply to.
constexpr int kSameInsurerFirstPeriod = 20140101;

// The insurer whose members' reason C01 is allowed.
constexpr int kC01Bbnrvu = 18663937;
// The insurer that took only A08 before the A08 list.
constexpr int kA08Insurer = 47009510;

// Accident insurers whose members are reported only with reason A07 or A09.
constexpr bool only_a07_or_a09(int bbnruv) noexcept {
  return one_of(bbnruv, 1627953, 3701377, 9322747, 13385729, 18626026, 18645029, 21204943, 26125562, 28143238,
                29086457, 29214533, 34239086, 44861264, 98705576);
}

// Accident insurers that may name another insurer of the hazard tariff.
constexpr bool may_name_other_hazard_insurer(int bbnruv) noexcept {
  return one_of(bbnruv, 14066582, 15087927, 29036720, 42884688, 44888436, 62279404, 63800761, 67350937,
                87661138, 87661183);
}

// An insurer's number field (8 bytes), read once for every rule of the
// entry. A blank field names no insurer: its value counts as 0, and only the
// rules of a missing number speak of it. A field that is not blank is a given
// number and runs the field's own test whatever it holds: eight zeros are a
// number below 100000, which no test accepts. The rules that compare the
// value take eight zeros as 0, as they take a blank field.
struct InsurerNumber {
  enum State : unsigned char { blank, refused, accepted };
  State state = blank;
  int value = 0;  // 0 when blank, -1 when a byte is not a digit, else the digits' value

  bool given() const noexcept { return state != blank; }
};

// The field read and, when given, judged: `accepts` tests the value of eight
// digits. The field is one word: blank, digits and their value from one load.
static_assert(kDbuvV01.bbnr_uv.width == 8 && kDbuvV01Entry.bbnr_gts.width == 8 &&
              kDbuvEntry.bbnruv.width == 8 && kDbuvEntry.bbnrgt.width == 8);
template <class Accepts>
inline InsurerNumber read_insurer_number(FieldBytes f, Accepts accepts) noexcept {
  const std::uint64_t w = words::load(f);
  if (w == words::kBlanks) return {};
  const int value = words::all_digits(w) ? words::eight_digits_value(w) : -1;
  return {value >= 0 && accepts(value) ? InsurerNumber::accepted : InsurerNumber::refused, value};
}

// An accident insurer: a given number must be listed (check_bbnr_uv) on the date.
InsurerNumber read_uv_insurer(FieldBytes f, int date) noexcept {
  return read_insurer_number(f, [date](int n) noexcept { return check_bbnr_uv(n, date) == 0; });
}

// The entry's reason (UVGD).
struct Reason {
  enum State { none, valid, invalid } state = none;
  FieldBytes code{nullptr, 0};

  bool is(const char (&literal)[4]) const noexcept { return state == valid && code.equals(literal); }
  bool letter(char c) const noexcept { return state == valid && code.ch(0) == c; }
};

bool reason_listed(FieldBytes g, int version, int date) noexcept {
  if (g.equals("A07") || g.equals("A08") || g.equals("A09") || g.equals("C01")) return true;
  if (version == 2 && g.equals("C06")) return true;
  if (g.ch(0) != 'B' || g.ch(1) != '0') return false;
  const unsigned char x = g.byte(2);
  if (version >= 3) return x == '1' || x == '6' || x == '9';
  if (before(date, kJun2012)) return x >= '1' && x <= '3';
  return x > '0' && x != '7' && x != '8';  // any byte above "0"
}

// ---- version 01 ----------------------------------------------------------------------------

int check_entry_v01(CheckState& st, const PaddedView<kDbuvV01EntryLength>& e, int bbnr_uv, bool mnr_blank,
                    const DsmeContext& c) noexcept {
  const InsurerNumber gts = read_insurer_number(e.field(kDbuvV01Entry.bbnr_gts), [](int n) noexcept {
    return check_betriebsnummer(n, kBbnrOrdinaryPrefix, 0) == BetriebsnummerResult::valid;
  });
  const int bbnr_gts = gts.value;
  if (gts.state == InsurerNumber::refused) TVR_RECORD(st, DBUV102);
  if (!e.field(kDbuvV01Entry.bbnr_gts_tail).blank()) TVR_RECORD(st, DBUV102);

  const FieldBytes gt = e.field(kDbuvV01Entry.gt_stelle);
  const bool gt_blank = gt.blank();
  const bool gt_6 = gt.equals("66666666");
  const bool gt_7 = gt.equals("77777777");
  if (gt_blank) TVR_RECORD(st, DBUV120);
  if (gt_6 && !(one_of(c.sender_kind, kWltkv, kKvtwl, kKvtrv, kRvtkv))) TVR_RECORD(st, DBUV121);
  if (gt.equals("88888888") && check_bbnr_uv_a08(bbnr_gts) != 0) TVR_RECORD(st, DBUV125);
  if (gt.equals("99999999") && check_bbnr_uv_a09(bbnr_gts, c.created) != 0) TVR_RECORD(st, DBUV126);
  if (gt_7 && mnr_blank) TVR_RECORD(st, DBUV122);
  if (!gt_blank && !gt_6) {
    if (bbnr_uv == 0) TVR_RECORD(st, DBUV127);
    if (bbnr_gts == 0) TVR_RECORD(st, DBUV128);
  }

  const FieldBytes entgelt = e.field(kDbuvV01Entry.uv_entgelt);
  if (!entgelt.numeric()) {
    TVR_RECORD(st, DBUV130);
  } else if (entgelt.digits() != 0 && !gt_blank && !gt_6 && !gt_7) {
    TVR_RECORD(st, DBUV134);
  }
  if (!e.field(kDbuvV01Entry.arbstd).numeric()) TVR_RECORD(st, DBUV140);
  return st.count;
}

// ---- versions 02-04 ------------------------------------------------------------------------

// The DBUV103 entry of the date: from June 2013 the text that names A08 as
// the only reason allowed.
int a08_only_code(int date) noexcept { return from(date, kJun2013) ? DBUV103_minus_Bei : DBUV103; }

// UVGD: the reason and the rules that tie it to the reporting insurer.
int check_reason(CheckState& st, FieldBytes g, Reason* reason, const DsmeContext& c) noexcept {
  reason->code = g;
  if (g.blank()) {
    reason->state = Reason::none;
    return st.count;
  }
  reason->state = reason_listed(g, c.version, c.date) ? Reason::valid : Reason::invalid;
  if (reason->state == Reason::invalid) TVR_RECORD(st, DBUV080);
  if (reason->is("C01") && c.bbnrvu > 0 && c.bbnrvu != kC01Bbnrvu) TVR_RECORD(st, DBUV082);
  if (reason->is("C06") && c.sender_kind == kAgdeu) TVR_RECORD(st, DBUV084);
  if (from(c.date, kDec2012) && c.cancel == 0 && reason->is("A07") &&
      is_uv_a07_betriebsnummer(c.bbnrvu, c.date) == 0)
    TVR_RECORD(st, DBUVW01);
  return st.count;
}

// BBNRUV: the accident insurer and the reasons it takes.
int check_bbnruv(CheckState& st, const InsurerNumber& bbnruv, const Reason& reason,
                 const DsmeContext& c) noexcept {
  const bool active = c.cancel == 0;
  if (!bbnruv.given()) {
    if (active && !reason.letter('C')) TVR_RECORD(st, DBUV102_BBNRUV);
    return st.count;
  }
  if (bbnruv.state == InsurerNumber::refused) {
    if (active) TVR_RECORD(st, DBUV100_BBNRUV);
    return st.count;
  }
  const int n = bbnruv.value;
  const bool a08_insurer = check_bbnr_uv_a08(n) == 0;
  if (active && reason.state != Reason::valid) {
    // Without a usable reason an A08 insurer's entry is refused.
    if ((from(c.date, kJun2012) && before(c.date, kDec2012)) && n == kA08Insurer)
      TVR_RECORD(st, DBUV103_UV_GRUND);
    if (from(c.date, kDec2012) && a08_insurer) TVR_RECORD(st, a08_only_code(c.date));
  } else if (active) {
    if (reason.is("A08") && !a08_insurer) TVR_RECORD(st, DBUV104);
    if (from(c.date, kDec2012) && !reason.is("A08") && a08_insurer) TVR_RECORD(st, a08_only_code(c.date));
    if (reason.is("A09") && check_bbnr_uv_a09(n, c.date) != 0) TVR_RECORD(st, DBUV106);
    if ((from(c.date, kJun2012) && before(c.date, kDec2012)) && !reason.is("A08") && n == kA08Insurer)
      TVR_RECORD(st, DBUV103_UV_GRUND);
  }
  if (from(c.date, kDec2012) && active && only_a07_or_a09(n) && !reason.is("A07") && !reason.is("A09"))
    TVR_RECORD(st, DBUV105);
  return st.count;
}

// BBNRGT: the insurer of the hazard tariff.
int check_bbnrgt(CheckState& st, const InsurerNumber& bbnrgt, const Reason& reason, int bbnruv,
                 const DsmeContext& c) noexcept {
  const bool active = c.cancel == 0;
  if (bbnrgt.given()) {
    if (from(c.date, kDec2011) && reason.letter('A') && active)
      TVR_RECORD(st, DBUV144);
    else if (bbnrgt.state == InsurerNumber::refused)
      TVR_RECORD(st, DBUV140_BBNRGT);
    // The value decides: a BBNRUV of eight zeros, like a blank one, lifts the rule.
    if (from(c.date, kJun2014) && c.zrbg >= kSameInsurerFirstPeriod && active && bbnrgt.value != bbnruv &&
        bbnruv != 0 && !may_name_other_hazard_insurer(bbnruv))
      TVR_RECORD(st, DBUV146);
    return st.count;
  }
  if (!active) return st.count;
  // Without BBNRGT: an ordinary entry needs one, and so do most reasons B.
  const bool b_exempt =
      c.version == 2 ? (reason.is("B01") || reason.is("B02") || reason.is("B03")) : reason.is("B01");
  if (reason.state == Reason::none || (reason.letter('B') && !b_exempt)) TVR_RECORD(st, DBUV142);
  return st.count;
}

// The hazard-tariff position in the insurers' list (RecordFlags 8). Answers
// false when the list does not hold it: the block check then ends.
bool hazard_position_known(CheckState& st, FieldBytes gtst, int bbnruv, int bbnrgt, const DsmeContext& c,
                           int* rc) noexcept {
  *rc = st.count;
  if (!st.has_flag(TVR_FLAG_GEFAHRTARIF) || before(c.date, kJun2014) || c.cancel != 0 ||
      c.zrbg < kSameInsurerFirstPeriod || bbnruv <= 0 || bbnrgt <= 0 || gtst.blank())
    return true;
  int known = 0;
  if (bbnrgt == bbnruv) {
    known = check_gefahrtarifstelle(bbnrgt, gtst, c.zrbg, c.zren);
  } else {
    // Another insurer's tariff counts when the member's insurer allowed it a
    // year before the period; the position is looked up a year back.
    int flag = 0;
    if (find_uv_insurer_entry(bbnruv, date_minus_1_year(c.zrbg), &flag) == 0 || flag != 1) {
      *rc = record_error(st, DBUVv27);
      return true;
    }
    known = check_gefahrtarifstelle(bbnrgt, gtst, date_minus_1_year(c.zrbg), date_minus_1_year(c.zren));
  }
  if (known) return true;
  *rc = record_error(st, DBUVv27);
  return false;
}

// UVEG: earnings go with the ordinary entries, not with the reasons A and B.
int check_earnings(CheckState& st, FieldBytes f, const Reason& reason, const DsmeContext& c) noexcept {
  const bool active = c.cancel == 0;
  if (!f.numeric()) TVR_RECORD(st, DBUV180);
  if (!f.numeric()) return st.count;
  const int uveg = f.digits();
  if (uveg > 0) {
    if (before(c.date, kDec2012)) {
      if (active && (reason.letter('A') || (from(c.date, kDec2011) && reason.letter('B'))))
        TVR_RECORD(st, DBUV184);
    } else if (active &&
               (reason.letter('A') || reason.letter('B') || (from(c.date, kDec2013) && reason.is("C01")))) {
      TVR_RECORD(st, DBUV185);
    }
    return st.count;
  }
  if (before(c.date, kDec2011)) return st.count;
  if (c.gd == 91 && c.version == 2 && !(from(c.date, kJun2012) && c.cancel == 1)) TVR_RECORD(st, DBUV182);
  if (reason.state != Reason::invalid && active && from(c.date, kDec2012)) {
    const bool allowed =
        reason.letter('A') || reason.letter('B') || (from(c.date, kDec2013) && reason.is("C01"));
    if (!allowed) TVR_RECORD(st, DBUV184_UV_EG);
  }
  return st.count;
}

// One entry of versions 02-04. Sets *end when the hazard-tariff test ended
// the block check.
int check_entry(CheckState& st, const PaddedView<kDbuvEntryLength>& e, const DsmeContext& c,
                bool* end) noexcept {
  const bool active = c.cancel == 0;
  // From June 2012 a cancellation is not held to the member and position rules.
  const bool cancellation_exempt = from(c.date, kJun2012) && c.cancel == 1;

  Reason reason;
  TVR_STOP_AT_NINE(check_reason(st, e.field(kDbuvEntry.uvgd), &reason, c));
  // Both insurers read once; from here the blank-field rules ask whether a
  // number was given, the others compare the values.
  const InsurerNumber bbnruv = read_uv_insurer(e.field(kDbuvEntry.bbnruv), c.date);
  const InsurerNumber bbnrgt = read_uv_insurer(e.field(kDbuvEntry.bbnrgt), c.date);

  TVR_STOP_AT_NINE(check_bbnruv(st, bbnruv, reason, c));
  if (!e.field(kDbuvEntry.bbnruv_tail).blank()) TVR_RECORD(st, DBUV100_BBNRUV);

  const FieldBytes mnr = e.field(kDbuvEntry.mnr);
  if (!cancellation_exempt) {
    if (mnr.blank() && (reason.state == Reason::none || reason.letter('B'))) {
      TVR_RECORD(st, DBUV120_Grundstellung);
    } else if (!mnr.blank() && bbnruv.value > 0) {
      TVR_STOP_AT_NINE(record_mapped(
          st,
          member_number_code(check_uv_mitgliedsnummer(bbnruv.value, mnr, mnr.width, c.date, 0), kEntryMnr)));
    }
  }

  TVR_STOP_AT_NINE(check_bbnrgt(st, bbnrgt, reason, bbnruv.value, c));
  if (!e.field(kDbuvEntry.bbnrgt_tail).blank()) TVR_RECORD(st, DBUV140_BBNRGT);

  const FieldBytes gtst = e.field(kDbuvEntry.gtst);
  if (!cancellation_exempt) {
    if (!gtst.blank() && bbnrgt.value == 0 && from(c.date, kDec2011)) TVR_RECORD(st, DBUV161);
    if (gtst.blank() && bbnrgt.value != 0) TVR_RECORD(st, DBUV160);
  }
  int rc = st.count;
  *end = !hazard_position_known(st, gtst, bbnruv.value, bbnrgt.value, c, &rc);
  if (*end || rc == kMaxErrors) return rc;

  TVR_STOP_AT_NINE(check_earnings(st, e.field(kDbuvEntry.uveg), reason, c));

  const FieldBytes arbstd = e.field(kDbuvEntry.arbstd);
  if (c.version == 2) {
    if (!arbstd.numeric()) {
      if (!cancellation_exempt) TVR_RECORD(st, DBUV200);
    } else if (from(c.date, kJun2013) && active && arbstd.digits() > 0 &&
               (reason.letter('A') || reason.letter('B')) && !reason.is("B04") && !reason.is("B06")) {
      TVR_RECORD(st, DBUV202);
    }
  } else if (!arbstd.blank()) {
    TVR_RECORD(st, DBUV195);
  }
  return st.count;
}

}  // namespace

int check_dua_dbuv_v01(CheckState& st, const char* block, int remaining, DsmeContext& c,
                       int* count) noexcept {
  *count = 0;
  if (!check_block_length(st, remaining, kDbuvV01Base, kDbuvV01Base, DBUV910)) return st.count;
  const PaddedView<kDbuvV01Base> b(block, kDbuvV01Base);
  if (!b.field(kDbuvV01.kennung).equals("DBUV")) {
    TVR_RECORD(st, DBUV001);
    return st.count;
  }
  // The insurer and the member number are tested from the creation date 2010.
  const bool insurer_rules = from(c.created, kJan2010) && c.cancel == 0;
  const InsurerNumber uv = read_uv_insurer(b.field(kDbuvV01.bbnr_uv), c.created);
  const int bbnr_uv = uv.value;
  if (insurer_rules && uv.state == InsurerNumber::refused) TVR_RECORD(st, DBUV010);
  if (!b.field(kDbuvV01.bbnr_uv_tail).blank()) TVR_RECORD(st, DBUV010);

  const FieldBytes mnr = b.field(kDbuvV01.mitglieds_nr);
  if (!mnr.blank() && insurer_rules) {
    TVR_STOP_AT_NINE(record_mapped(
        st, member_number_code(check_uv_mitgliedsnummer(bbnr_uv, mnr, mnr.width, 0, 0), kV01Mnr)));
  }

  const FieldBytes anzahl = b.field(kDbuvV01.anzahl_uv);
  if (!anzahl.numeric()) {
    TVR_RECORD(st, DBUV030);
    return st.count;
  }
  *count = anzahl.digits();
  if (*count < 1 || *count > 4) {
    TVR_RECORD(st, DBUV032);
    return st.count;
  }
  if (remaining < dbuv_length(1, *count)) {
    TVR_RECORD(st, DBUV910);
    return st.count;
  }
  for (int i = 0; i < *count; ++i) {
    const PaddedView<kDbuvV01EntryLength> e(block + kDbuvV01Base + i * kDbuvV01EntryLength,
                                            kDbuvV01EntryLength);
    TVR_STOP_AT_NINE(check_entry_v01(st, e, bbnr_uv, mnr.blank(), c));
  }
  return st.count;
}

int check_dua_dbuv_v02(CheckState& st, const char* block, int remaining, DsmeContext& c,
                       int* count) noexcept {
  *count = 0;
  if (!check_block_length(st, remaining, kDbuvBase, kDbuvBase, DBUV910)) return st.count;
  const PaddedView<kDbuvBase> b(block, kDbuvBase);
  if (!b.field(kDbuv.kennung).equals("DBUV")) {
    TVR_RECORD(st, DBUV001);
    return st.count;
  }
  const FieldBytes anzahl = b.field(kDbuv.anzahl_uv);
  if (!anzahl.numeric()) {
    TVR_RECORD(st, DBUV020_ANZAHL_UV);
    return st.count;
  }
  *count = anzahl.digits();
  if (*count < 1) {
    TVR_RECORD(st, DBUV022_ANZAHL_UV);
    return st.count;
  }
  // The entries must be there; in versions 03/04 the last entry's RESERVE may
  // be missing under RecordFlags 1. What follows the entries belongs to the
  // later blocks, the DBFE blocks or the record's tail.
  const int total = dbuv_length(c.version, *count);
  const int reserve_width = kDbuvEntry.arbstd.width;
  const bool shortened_ok =
      c.version >= 3 && st.has_flag(TVR_FLAG_SHORT) && remaining >= total - reserve_width;
  if (remaining < total && !shortened_ok) {
    TVR_RECORD(st, DBUV910);
    return st.count;
  }
  // A cancellation before June 2012 is not tested further.
  if (c.cancel == 1 && before(c.date, kJun2012)) return st.count;
  if (!b.field(kDbuv.reserve).blank()) TVR_RECORD(st, DBUV040);

  for (int i = 0; i < *count; ++i) {
    const int offset = kDbuvBase + i * kDbuvEntryLength;
    const int available = remaining - offset < kDbuvEntryLength ? remaining - offset : kDbuvEntryLength;
    const PaddedView<kDbuvEntryLength> e(block + offset, available);
    bool end = false;
    TVR_STOP_AT_NINE(check_entry(st, e, c, &end));
    if (end) break;
  }
  return st.count;
}

}  // namespace tvr::dua

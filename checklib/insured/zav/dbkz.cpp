// DBKZ, the health insurer's block of a DSVZ: its reason GD, the paying
// agent's duty to pay contributions (KENNZABF) with its begin, end and change,
// the contribution rate, the further indicators and, for GD 6, the new health
// insurer. It hands the DSVZ its cancellation mark.
//
// GD counts as 0 after its error, KENNZABF as 0 after its error. Under
// RecordFlags 1 the block may end after byte 42: the fields from byte 43 on
// are then read as blanks.
#include "core/betriebsnummer.h"
#include "core/text.h"
#include "insured/zav/dsvz_blocks.h"
#include "insured/zav/zav.h"

namespace tvr::zav {
namespace {

// KENNZABF 2 to 4: the paying agent pays the contributions.
constexpr bool pays_contributions(int kennzabf) noexcept { return in(kennzabf, 2, 4); }

// VBMAX (7 digits), by processing date: before 2013 a payer of contributions
// needs a value; from 2013 to 2016 exactly GD 1 and 2 with a payer need one
// and every other report has 0; from 2017 GD 5 to 9 have 0. Each period
// words its error its own way.
int check_vbmax(CheckState& st, const FieldBytes& field, int gd, int kennzabf, int date) noexcept {
  const int vbmax = field.digits();
  if (vbmax < 0) {
    TVR_RECORD(st, DBKZ090);
  } else if (before(date, kJan2013)) {
    if (vbmax == 0 && pays_contributions(kennzabf)) TVR_RECORD(st, DBKZ095);
  } else if (within(date, kJan2013, kDec2016End)) {
    const bool needs_value = one_of(gd, 1, 2) && pays_contributions(kennzabf);
    if (needs_value != (vbmax > 0)) TVR_RECORD(st, DBKZ095_);
  } else if (in(gd, 5, 9) && vbmax != 0) {
    TVR_RECORD(st, DBKZ095_minus_);
  }
  return st.count;
}

// BBNRKKN: the new health insurer, with GD 6 only.
int check_bbnrkkn(CheckState& st, const FieldBytes& field, int gd, int bbnrkk, int date) noexcept {
  if (gd != 6) {
    if (!field.blank()) TVR_RECORD(st, DBKZ120);
    return st.count;
  }
  const FieldBytes number = field.part(kNumberField.number);
  if (!number.blank()) {
    const int value = number.digits();
    if (value < 0 || check_betriebsnummer(value, kBbnrOrdinaryPrefix, date) != BetriebsnummerResult::valid)
      TVR_RECORD(st, DBKZ120);
    if (value >= 0 && value == bbnrkk) TVR_RECORD(st, DBKZ130);
  }
  if (!field.part(kNumberField.tail).blank()) TVR_RECORD(st, DBKZ120);
  return st.count;
}

}  // namespace

int check_zav_dbkz(CheckState& st, const char* block, int remaining, int bbnrkk, int date, int version,
                   int* cancellation_mark) noexcept {
  if (!check_block_length(st, remaining, kDbkzLength, kDbkzMinimum, DBKZ910)) return st.count;
  const PaddedView<kDbkzLength> b(block, remaining);
  if (!b.field(kDbkz.kennung).equals("DBKZ")) TVR_RECORD(st, DBKZ001);

  // KENNZST: "J" and "N" set the mark; anything else leaves it.
  const int mark = read_cancel_mark(b.field(kDbkz.kennzst).ch());
  if (mark >= 0 && cancellation_mark) *cancellation_mark = mark;
  if (mark < 0) TVR_RECORD(st, DBKZ010);

  // GD: 1, 2, 6 to 9, and 5 from 20120101.
  const unsigned char gd_byte = b.field(kDbkz.gd).byte();
  int gd = is_digit(gd_byte) ? gd_byte - '0' : 0;
  if (!(one_of(gd, 1, 2, 6, 7, 8, 9) || (gd == 5 && from(date, kJan2012)))) {
    gd = 0;
    TVR_RECORD(st, DBKZ030);
  }

  // KENNZABF: "0" (initial state) to "4"; GD 6 to 9 report no duty to pay,
  // GD 1, 2 and 5 one.
  const unsigned char kennzabf_byte = b.field(kDbkz.kennzabf).byte();
  int kennzabf = 0;
  if (kennzabf_byte >= '0' && kennzabf_byte <= '4') {
    kennzabf = kennzabf_byte - '0';
  } else {
    TVR_RECORD(st, DBKZ040);
  }
  if (in(gd, 6, 9) && kennzabf != 0) TVR_RECORD(st, DBKZ042);
  if (one_of(gd, 1, 2, 5) && kennzabf == 0) TVR_RECORD(st, DBKZ045);
  const bool duty_reported = one_of(gd, 1, 5) && in(kennzabf, 1, 4);

  // ABFBG: its own code order (not numeric, then not a valid date). From
  // 20120701 exactly GD 1 and 5 with a duty to pay carry a begin.
  const BlockDate abfbg = read_block_date(b.field(kDbkz.abfbg));
  if (!abfbg.digits) {
    TVR_RECORD(st, DBKZ052);
  } else if (abfbg.invalid()) {
    TVR_RECORD(st, DBKZ050);
  } else if (abfbg.none()) {
    if (from(date, kJul2012) && duty_reported) TVR_RECORD(st, DBKZ050);
  } else {
    const bool refused = before(date, kJul2012) ? !one_of(gd, 0, 1, 5) : gd != 0 && !duty_reported;
    if (refused) TVR_RECORD(st, DBKZ050);
  }

  // ABFEN: no end with GD 1, 2 and 5.
  const BlockDate abfen = read_block_date(b.field(kDbkz.abfen));
  if (!abfen.digits) {
    TVR_RECORD(st, DBKZ055);
  } else if (abfen.invalid() || (abfen.date() && one_of(gd, 1, 2, 5))) {
    TVR_RECORD(st, DBKZ060);
  }

  // ABFAEN: a change with GD 2 only (from 20120701 GD 2 needs one).
  const BlockDate abfaen = read_block_date(b.field(kDbkz.abfaen));
  if (!abfaen.digits) {
    TVR_RECORD(st, DBKZ062);
  } else if (abfaen.invalid() || (abfaen.none() && from(date, kJul2012) && gd == 2) ||
             (abfaen.date() && !one_of(gd, 0, 2))) {
    TVR_RECORD(st, DBKZ065);
  }

  // BYSATZ, in version 01 only: a payer of contributions has a rate.
  if (version == 1) {
    const int bysatz = b.field(kDbkz.bysatz).digits();
    if (bysatz < 0) {
      TVR_RECORD(st, DBKZ070);
    } else if (bysatz == 0 && pays_contributions(kennzabf) && (from(date, kJul2012) || gd == 1)) {
      TVR_RECORD(st, DBKZ075);
    }
  }

  // KENNZMFB: a digit, 1 to 3 (0 only without a duty to pay).
  const unsigned char kennzmfb = b.field(kDbkz.kennzmfb).byte();
  if (!is_digit(kennzmfb)) {
    TVR_RECORD(st, DBKZ080);
  } else if ((kennzmfb == '0' && pays_contributions(kennzabf)) || kennzmfb >= '4') {
    TVR_RECORD(st, DBKZ085);
  }

  TVR_STOP_AT_NINE(check_vbmax(st, b.field(kDbkz.vbmax), gd, kennzabf, date));

  // KENNZANPZ before 20120101; a reserve from then on.
  const char kennzanpz = b.field(kDbkz.kennzanpz).ch();
  if (from(date, kJan2012)) {
    if (kennzanpz != ' ') TVR_RECORD(st, DBKZ103);
  } else if (kennzanpz == 'J' || kennzanpz == 'N') {
    if (!pays_contributions(kennzabf)) TVR_RECORD(st, DBKZ100);
  } else if (kennzanpz != ' ') {
    TVR_RECORD(st, DBKZ102);
  }

  // KENNZAEN: "J" or "N" with GD 1 and 2 only; from 20120101 no "N" for a
  // duty that begins or changes from 2012 on.
  const char kennzaen = b.field(kDbkz.kennzaen).ch();
  if (kennzaen == 'J' || kennzaen == 'N') {
    if (!one_of(gd, 1, 2)) {
      TVR_RECORD(st, DBKZ115);
    } else if (kennzaen == 'N' && from(date, kJan2012) && (abfbg.value >= kJan2012 || abfaen.value >= kJan2012)) {
      TVR_RECORD(st, DBKZ117);
    }
  } else if (kennzaen != ' ') {
    TVR_RECORD(st, DBKZ110);
  }

  TVR_STOP_AT_NINE(check_bbnrkkn(st, b.field(kDbkz.bbnrkkn), gd, bbnrkk, date));
  return st.count;
}

}  // namespace tvr::zav

// DBZK, the first block of a DSVZ: the pension payment (begin, end, change
// and amount), a capital payment (its date, period and amount) and the two
// contribution amounts. It hands the DSVZ its cancellation mark, and records
// three DSVZ codes that need the block's dates (DSVZ321, DSVZ400, DSVZ150).
//
// After a format error a field counts as unknown (-1) or as 0, as each field
// says below; a rule that needs a known value skips an unknown one.
#include <cstdint>

#include "core/numbers.h"
#include "core/text.h"
#include "insured/zav/dsvz_blocks.h"
#include "insured/zav/zav.h"

namespace tvr::zav {
namespace {

constexpr int kUnknown = -1;

// The month JJJJMM of a date integer.
constexpr int month_key(int date) noexcept { return date / 100; }

// The reasons of the report whose capital-payment fields must stay in their
// initial state: GD 4 before 20100701; GD 2, 3 and 5 from then on, unless the
// report is a cancellation.
constexpr bool capital_must_be_initial(int gd, int date, bool cancellation) noexcept {
  if (before(date, kJul2010)) return gd == 4;
  return one_of(gd, 2, 3, 5) && !cancellation;
}

// BEITRKV and BEITRPV: 8 digits; from 20120101 0 with GD 1, 2, 3 and 5.
int check_contribution(CheckState& st, const FieldBytes& field, int gd, int date, int not_numeric,
                       int not_initial) noexcept {
  const int value = field.digits();
  if (value < 0) {
    TVR_RECORD(st, not_numeric);
  } else if (from(date, kJan2012) && one_of(gd, 1, 2, 3, 5) && value != 0) {
    TVR_RECORD(st, not_initial);
  }
  return st.count;
}

}  // namespace

int check_zav_dbzk(CheckState& st, const char* block, int remaining, int created, int mman, int date,
                   int kvnr_state, int* cancellation_mark, int vsnr_state, const char* azvu) noexcept {
  if (!check_block_length(st, remaining, kDbzkLength, kDbzkLength, DBZK910)) return st.count;
  const auto field = [block](Field f) { return field_at(block, f); };
  if (!field(kDbzk.kennung).equals("DBZK")) TVR_RECORD(st, DBZK001);

  // KENNZST: the cancellation mark goes to the DSVZ at once; a KENNZST that is
  // neither "J" nor "N" counts as no cancellation.
  const char kennzst = field(kDbzk.kennzst).ch();
  const bool cancellation = kennzst == 'J';
  if (cancellation_mark) *cancellation_mark = cancellation ? 1 : 0;
  if (kennzst != 'J' && kennzst != 'N') TVR_RECORD(st, DBZK010);

  // GD: 1 to 5, 5 from 20120101; after its error GD counts as 0.
  const unsigned char gd_byte = field(kDbzk.gd).byte();
  int gd = is_digit(gd_byte) ? gd_byte - '0' : 0;
  if (!in(gd, 1, 5) || (gd == 5 && before(date, kJan2012))) {
    gd = 0;
    TVR_RECORD(st, DBZK020);
  }
  if (gd == 1 && before(date, kJul2012) && mman != 1) TVR_RECORD(st, DSVZ321);
  if (from(date, kJul2012) && cancellation && (gd == 4 || vsnr_state == kVsnrZeros)) TVR_RECORD(st, DBZK012);

  const char beih = field(kDbzk.kennzbeih).ch();
  if (beih != 'J' && beih != 'N') TVR_RECORD(st, DBZK030);

  // VBBG: unknown after either format error.
  const BlockDate vbbg_field = read_block_date(field(kDbzk.vbbg));
  int vbbg = vbbg_field.value;
  if (!vbbg_field.digits) {
    TVR_RECORD(st, DBZK035);
  } else if (vbbg_field.invalid() || (vbbg_field.none() && one_of(gd, 1, 4, 5))) {
    TVR_RECORD(st, DBZK037);
  } else if (vbbg_field.date() && created > 0) {
    // The payment begins at most three months after the month of creation
    // (before 20100701: not in a later year).
    const bool too_late = before(date, kJul2010)
                              ? year_of(vbbg) > year_of(created)
                              : in(gd, 1, 3) && !cancellation &&
                                    month_key(vbbg) > month_key(month_end_plus_3_months(created));
    if (too_late) TVR_RECORD(st, DBZK038);
  }

  // VBEN: 0 when not numeric, unknown when not a valid date.
  const BlockDate vben_field = read_block_date(field(kDbzk.vben));
  const int vben = vben_field.digits ? vben_field.value : 0;
  if (!vben_field.digits) {
    TVR_RECORD(st, DBZK045);
  } else if (vben_field.invalid() || (vben_field.none() && one_of(gd, 3, 4))) {
    TVR_RECORD(st, DBZK047);
  } else if (vben_field.date()) {
    if (vbbg != kUnknown) {
      if (vben < vbbg) TVR_RECORD(st, DBZK048);
      // A report of the end (GD 4) ends in the month the payment began.
      if (gd == 4 && from(date, kJul2010) && !cancellation && month_key(vben) != month_key(vbbg))
        TVR_RECORD(st, DBZK052);
    }
    const bool end_refused = before(date, kJul2010) ? gd == 1 : one_of(gd, 1, 2, 5) && !cancellation;
    if (end_refused) TVR_RECORD(st, DBZK049);
  }

  // VBAEN: 0 when not numeric.
  const BlockDate vbaen_field = read_block_date(field(kDbzk.vbaen));
  const int vbaen = vbaen_field.digits ? vbaen_field.value : 0;
  if (!vbaen_field.digits) {
    TVR_RECORD(st, DBZK065);
  } else if (vbaen_field.invalid()) {
    TVR_RECORD(st, DBZK067);
  } else if (vbaen_field.none()) {
    if (gd == 2) TVR_RECORD(st, DBZK069);
  } else if (one_of(gd, 4, 5)) {
    TVR_RECORD(st, DBZK060);
  } else if (vbbg != kUnknown) {
    // The change lies after the begin (before 20100701: not before it).
    const bool too_early = before(date, kJul2010) ? vbaen < vbbg : vbaen <= vbbg;
    if (too_early) TVR_RECORD(st, DBZK068);
  }

  // Reports with a date from 2013 on: the VSNR and AZVU rules of the DSVZ.
  if (vbbg >= kJan2013 || vbaen >= kJan2013 || vben >= kJan2013) {
    if (!one_of(gd, 1, 5) && vsnr_state == kVsnrBlank) TVR_RECORD(st, DSVZ400);
    if (azvu && check_reference_chars(azvu, 20) != 0) TVR_RECORD(st, DSVZ150);
  }

  // VBBETR: unknown when not numeric.
  const int vbbetr = field(kDbzk.vbbetr).digits();
  if (vbbetr < 0) {
    TVR_RECORD(st, DBZK070);
  } else if (vbbetr != 0 && (before(date, kJul2010) ? one_of(gd, 3, 4, 5) : one_of(gd, 3, 5))) {
    TVR_RECORD(st, DBZK072);
  }

  const bool capital_initial = capital_must_be_initial(gd, date, cancellation);

  // KAPAUSBG: 0 when not numeric, unknown when not a valid date.
  const BlockDate kapausbg_field = read_block_date(field(kDbzk.kapausbg));
  const int kapausbg = kapausbg_field.digits ? kapausbg_field.value : 0;
  if (!kapausbg_field.digits) {
    TVR_RECORD(st, DBZK085);
  } else if (kapausbg_field.invalid()) {
    TVR_RECORD(st, DBZK087);
  } else if (kapausbg_field.date() && capital_initial) {
    TVR_RECORD(st, DBZK082);
  }

  // KAPZRBG: unknown after either format error.
  const BlockDate kapzrbg = read_block_date(field(kDbzk.kapzrbg));
  if (!kapzrbg.digits) {
    TVR_RECORD(st, DBZK095);
  } else if (kapzrbg.invalid()) {
    TVR_RECORD(st, DBZK097);
  } else if (kapzrbg.date()) {
    if (capital_initial) TVR_RECORD(st, DBZK092);
    // From 2017 a capital payment's period goes with no pension amount (an
    // unknown one counts as an amount).
    if (from(date, kJan2017) && vbbetr != 0) TVR_RECORD(st, DBZK094);
  }

  const BlockDate kapzren = read_block_date(field(kDbzk.kapzren));
  if (!kapzren.digits) {
    TVR_RECORD(st, DBZK105);
  } else if (kapzren.invalid()) {
    TVR_RECORD(st, DBZK107);
  } else if (kapzren.none()) {
    if (kapzrbg.date()) TVR_RECORD(st, DBZK100);
  } else if (capital_initial) {
    TVR_RECORD(st, DBZK102);
  }

  // KAPBETR: 12 digits, beyond the range of an int.
  const FieldBytes kapbetr_field = field(kDbzk.kapbetr);
  if (!kapbetr_field.numeric()) {
    TVR_RECORD(st, DBZK110);
  } else {
    const std::int64_t kapbetr = digits_to_int64(kapbetr_field, kapbetr_field.width);
    // The zeros marker: KVNR of zeros before 20120701, VSNR of zeros from then.
    const bool zeros_marker =
        before(date, kJul2012) ? kvnr_state == kKvnrZeros : vsnr_state == kVsnrZeros;
    if (kapbetr == 0) {
      if (vbbetr == 0 && kapausbg_field.date()) TVR_RECORD(st, DBZK112);
    } else {
      if (before(date, kJul2010) && one_of(gd, 1, 2)) TVR_RECORD(st, DBZK071);
      if (kapausbg == 0) TVR_RECORD(st, DBZK080);
      if (kapzrbg.none()) TVR_RECORD(st, DBZK090);
      if (capital_initial) TVR_RECORD(st, DBZK115);
    }
    if (from(date, kJul2010)) {
      // A capital payment (or the zeros marker) goes with no pension amount;
      // otherwise the reasons 1, 2 and 4 need one.
      if (kapbetr > 0 || zeros_marker) {
        if (vbbetr > 0) TVR_RECORD(st, DBZK071);
      } else if (one_of(gd, 1, 2, 4) && vbbetr == 0) {
        TVR_RECORD(st, DBZK071);
      }
    }
  }

  TVR_STOP_AT_NINE(check_contribution(st, field(kDbzk.beitrkv), gd, date, DBZK120, DBZK122));
  TVR_STOP_AT_NINE(check_contribution(st, field(kDbzk.beitrpv), gd, date, DBZK130, DBZK132));
  return st.count;
}

}  // namespace tvr::zav

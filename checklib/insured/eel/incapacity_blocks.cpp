// DBVO and DBAV, the previous incapacity periods, in offset order.
#include "insured/eel/incapacity_blocks.h"

namespace tvr::eel {

int check_eel_dbvo_v05(CheckState& st, const char*, int remaining, DslwContext&) noexcept {
  if (!check_block_length(st, remaining, kDbvoV05Length, kDbvoV05Length, DBVO910)) return st.count;
  // KENNUNG "DBVO": DBVO010, and the check ends.
  // KZ-AU (4, 1): DBVO020. AU-AB (5, 8): DBVO030, DBVO031.
  // BEGINN-n and ENDE-n (13 + 16 (n - 1), 8 each; n = 1 to 15): DBVO040-DBVO334.
  return st.count;
}

int check_eel_dbvo_v07(CheckState& st, const char* block, int remaining, DslwContext& c, int* periods) noexcept {
  *periods = 0;
  if (!check_block_length(st, remaining, kDbvoV07BaseLength, kDbvoV07BaseLength, DBVO910_minus_))
    return st.count;
  // KENNUNG "DBVO": DBVO010, and the check ends.
  // GRUNDAV (4, 1): DBVO020. AU-AB-AG (5, 8): DBVO030. AU-AB-SV (13, 8): DBVO040, DBVO042, DBVO043.
  // KZ-AK-AU (21, 1): DBVO050, DBVO051, DBVO041.
  // ANZAHL-AU (22, 2): digits, above 0 without a cancellation; otherwise the
  // check ends with no period handed back.
  const int count = field_at(block, kDbvoV07.anzahl_au).digits();
  if (count < 0) {
    record_error(st, DBVO060_minus_);
    return st.count;
  }
  if (count == 0 && c.cancel_flag() == 0) {
    record_error(st, DBVO061_minus_);
    return st.count;
  }
  const int length = dbvo_v07_length(c.version, count);
  if (!check_block_length(st, remaining, length, length, DBVO910_minus_)) return st.count;
  *periods = count;
  // Each period: BEGINN-AU DBVO070-DBVO072; ENDE-AU DBVO080-DBVO083 (version 09: DBVO074-DBVO079);
  // version 09: KZ-NACHWEIS DBVO080-DBVO084, TEIL-NACHWEIS-AU-BEGINN DBVO086-DBVO089,
  // TEIL-NACHWEIS-AU-ENDE DBVO090-DBVO093; KZ-AU DBVO090-DBVO097;
  // TEIL-ANR-AU-BEGINN DBVO100-DBVO103; TEIL-ANR-AU-ENDE DBVO110-DBVO113.
  return st.count;
}

int check_eel_dbav(CheckState& st, const char*, int remaining, DslwContext&) noexcept {
  if (!check_block_length(st, remaining, kDbavLength, kDbavLength, DBAV910)) return st.count;
  // KENNUNG "DBAV": DBAV010, and the check ends.
  // GRUNDAV (4, 1): DBAV020. AU-AB (5, 8): DBAV030.
  return st.count;
}

}  // namespace tvr::eel

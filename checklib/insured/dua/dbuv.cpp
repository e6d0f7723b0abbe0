// DBUV, the accident-insurance data of a DSME: per accident insurer the
// reason, the insurers' establishment numbers, the member number, the
// hazard-tariff position, the earnings and the working hours. Version 01 of
// the report has its own layout.
//
// The walk needs the number of entries (ANZAHL-UV), which sets the block's
// length; the field rules of the entries are added here.
#include "core/framing.h"
#include "core/record_view.h"
#include "core/text.h"
#include "insured/dua/dsme.h"
#include "insured/dua/messages.h"

namespace tvr::dua {

int check_dua_dbuv_v01(CheckState& st, const char* block, int remaining, int* count, int, int, int) noexcept {
  *count = 0;
  if (!check_block_length(st, remaining, 41, 41, DBUV910)) return st.count;
  if (!starts_with_block_id("DBUV", block, remaining)) {
    TVR_RECORD(st, DBUV001);
    return st.count;
  }
  // ANZAHL-UV at 39: 01-04.
  if (!is_numeric(block + 39, 2)) {
    TVR_RECORD(st, DBUV030);
    return st.count;
  }
  *count = (block[39] - '0') * 10 + (block[40] - '0');
  if (*count < 1 || *count > 4) {
    TVR_RECORD(st, DBUV032);
    return st.count;
  }
  if (remaining < 41 + 33 * *count) TVR_RECORD(st, DBUV910);
  return st.count;
}

int check_dua_dbuv_v02(CheckState& st, const char* block, int remaining, int* count, int, int, int, int, int,
                       int, int, int version) noexcept {
  *count = 0;
  if (!check_block_length(st, remaining, 20, 20, DBUV910)) return st.count;
  if (!starts_with_block_id("DBUV", block, remaining)) {
    TVR_RECORD(st, DBUV001);
    return st.count;
  }
  // ANZAHL-UV at 4: 1-9.
  const char n = block[4];
  if (!is_digit(n)) {
    TVR_RECORD(st, DBUV020_ANZAHL_UV);
    return st.count;
  }
  *count = n - '0';
  if (*count < 1) {
    TVR_RECORD(st, DBUV022_ANZAHL_UV);
    return st.count;
  }
  // The entries must be there; in versions 03/04 the last entry's RESERVE may
  // be missing under RecordFlags 1. What follows the entries belongs to the
  // later blocks, the DBFE blocks or the record's tail.
  const int total = 20 + 71 * *count;
  const bool shortened_ok = version >= 3 && st.has_flag(TVR_FLAG_SHORT) && remaining >= total - 4;
  if (remaining < total && !shortened_ok) TVR_RECORD(st, DBUV910);
  return st.count;
}

}  // namespace tvr::dua

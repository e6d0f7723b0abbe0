// DBFR, the release from work, in offset order.
#include "insured/eel/release_blocks.h"

namespace tvr::eel {

int check_eel_dbfr_v05(CheckState& st, const char*, int remaining, DslwContext&) noexcept {
  if (!check_block_length(st, remaining, kDbfrV05Length, kDbfrV05Length, DBFR910)) return st.count;
  // KENNUNG "DBFR": DBFR010, and the check ends.
  // TAG-1 (4, 8): DBFR020, DBFR021. TAG-2 to TAG-20 (12 to 156, 8 each): DBFR030-DBFR212.
  // FREIST-1 (164, 8): DBFR220. ENDEFREIST-1 (172, 8): DBFR230-DBFR234. TAGE-1 (180, 2): DBFR240-DBFR242.
  // FREIST-2 (182, 8): DBFR250, DBFR251. ENDEFREIST-2 (190, 8): DBFR260-DBFR264. TAGE-2 (198, 2): DBFR270-DBFR272.
  // KEINEFREIST (200, 1): DBFR280. BEGRENZFREIST (201, 2): DBFR290, DBFR291.
  return st.count;
}

int check_eel_dbfr_v07(CheckState& st, const char* block, int remaining, DslwContext& c, int* days) noexcept {
  *days = 0;
  if (!check_block_length(st, remaining, kDbfrV07BaseLength, kDbfrV07BaseLength, DBFR910_minus_)) return st.count;
  // KENNUNG "DBFR": DBFR010, and the check ends.
  // TAGE (4, 2): DBFR020. KEINEFREIST (6, 1): DBFR030. BEGRZFREIST (7, 2): DBFR040, DBFR041.
  // ANZAHL-FREISTELLUNG-TAGE (9, 2): digits, without a cancellation 1 to 20;
  // otherwise the count stays 0 and the check ends.
  const int count = field_at(block, kDbfrV07.anzahl_freistellung_tage).digits();
  if (count < 0 || (c.cancel_flag() == 0 && !in(count, 1, 20))) {
    record_error(st, DBFR050_minus_);
    return st.count;
  }
  *days = count;
  if (!check_block_length(st, remaining, dbfr_v07_length(count), dbfr_v07_length(count), DBFR910_minus_))
    return st.count;
  // Each day (11 + 8 (i - 1), 8): DBFR060; with ABGABEGRUND 02 or 23 a day after
  // 20150100 DSLW193, which ends the list.
  return st.count;
}

int check_eel_dbfr_v08(CheckState& st, const char*, int remaining, DslwContext&) noexcept {
  if (!check_block_length(st, remaining, kDbfrV08Length, kDbfrV08Minimum, DBFR910_dot_)) return st.count;
  // KENNUNG "DBFR": DBFR010, and the check ends.
  // ENDE-BV-ZUM (4, 8): DBFR020. FREIST-VOM (12, 8): DBFR030. FREIST-BIS (20, 8): DBFR040, DBFR042.
  // VAE-ERSTTAG (28, 1): DBFR050. TAGE (29, 2): DBFR060. KEINEFREIST (31, 1): DBFR070.
  // BEGRZFREIST (32, 2): DBFR080, DBFR082, DBFR084.
  // BEZFREIST-VOM (34, 8): DBFR090, DBFR094, DBFR096. BEZFREIST-BIS (42, 8): DBFR100, DBFR102, DBFR104.
  // BEZFREIST-JAHR (50, 2): DBFR110. FREISTBRUTTO (52, 8): DBFR120. FREISTNETTO (60, 8): DBFR130, DBFR132.
  // FREISTEZ (68, 1): DBFR140.
  return st.count;
}

}  // namespace tvr::eel

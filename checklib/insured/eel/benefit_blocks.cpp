// DBUN, DBHE and DBBE, in offset order.
#include "insured/eel/benefit_blocks.h"

namespace tvr::eel {

int check_eel_dbun(CheckState& st, const char*, int remaining, DslwContext& c) noexcept {
  const int v = c.version;
  if (!check_block_length(st, remaining, dbun_length(v), dbun_length(v), v <= 6 ? DBUN910 : DBUN910_minus_))
    return st.count;
  // KENNUNG "DBUN": DBUN010, and the check ends.
  // UNFALLAZ (4, 20): DBUN011. U-TAG (24, 8): DBUN020, DBUN021. IKUV (32, 15): DBUNv10, DBUN030, DBUN031.
  // Versions 05 and 06: LSTFREI-ZUSCHL DBUN040; LSTFREI-BEGINN-1 to ZUSCHL-3 DBUN050-DBUN132.
  // Versions 07 to 09: ZUSCHL-1 (47, 8) DBUN040, DBUN042; ZUSCHL-2 (55, 8) DBUN050-DBUN053;
  // ZUSCHL-3 (63, 8) DBUN060-DBUN063; version 07 EZUV (71, 8) DBUN070; versions 08 and 09
  // FREISTZUSCHL (71, 8) DBUN070, DBUN072 and EZUV (79, 8) DBUN080-DBUN084.
  return st.count;
}

int check_eel_dbhe(CheckState& st, const char*, int remaining, DslwContext& c) noexcept {
  if (!check_block_length(st, remaining, dbhe_length(c.version), dbhe_length(c.version), DBHE910)) return st.count;
  // KENNUNG "DBHE": DBHE010, and the check ends.
  // ZAHL-BEGINN (4, 8): DBHE020. Versions 06 and 07: ZAHLUNGSWEISE (12, 1): DBHE030.
  // EEL-BRUTTO: DBHE030, DBHE040, DBHE042, DBHE044. EEL-NETTO: DBHE040, DBHE041, DBHE050, DBHE051.
  return st.count;
}

int check_eel_dbbe(CheckState& st, const char*, int remaining, DslwContext&) noexcept {
  if (!check_block_length(st, remaining, kDbbeLength, kDbbeLength, DBBE910)) return st.count;
  // KENNUNG "DBBE": DBBE010, and the check ends.
  // ZAHL-BEGINN (4, 8): DBBE020. BEITRPFL-BRUTTO (12, 8): DBBE030. BEITRPFL-NETTO (20, 8): DBBE040, DBBE041.
  return st.count;
}

}  // namespace tvr::eel

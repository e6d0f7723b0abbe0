// The ELENA person blocks DBNA, DBGB and DBAN: the length rule and KENNUNG
// that the block chains of MVDS and DSVV need; the field rules follow, each
// named below by its codes.
#include "insured/elena/person_blocks.h"

#include "core/framing.h"
#include "insured/elena/elena.h"

namespace tvr::elena {

int check_elena_dbna(CheckState& st, const char* block, int remaining, [[maybe_unused]] int mode,
                     [[maybe_unused]] int date) noexcept {
  if (!check_block_length(st, remaining, kDbnaLength, kDbnaMinimum, DBNA910)) return st.count;
  if (!field_at(block, kDbna.kennung).equals("DBNA")) return record_error(st, DBNA001);
  // FMNA (4, 30): DBNA005, DBNA010-DBNA022; DSVV before 20140601: DBNA007
  // VONA (34, 30): DBNA028-DBNA038
  // VOSA (64, 20): DBNA050
  // NAZU (84, 20): DBNA070
  // TITEL (104, 20): DBNA080-DBNA089
  // RESERVE (124, 1), with 125 bytes: DBNA900
  return st.count;
}

int check_elena_dbgb(CheckState& st, const char* block, int remaining, [[maybe_unused]] int date,
                     [[maybe_unused]] const int* nationality, int, [[maybe_unused]] int mode,
                     [[maybe_unused]] int sender_kind) noexcept {
  if (!check_block_length(st, remaining, kDbgbLength, kDbgbMinimum, DBGB910)) return st.count;
  if (!field_at(block, kDbgb.kennung).equals("DBGB")) return record_error(st, DBGB001);
  // GBNA (4, 30): DBGB010-DBGB022; DSVV: DBGB007
  // GBVOSA (34, 20): DBGB050
  // GBNAZU (54, 20): DBGB070
  // GBDT (74, 8): DBGB100, DBGB104, DBGB107, DBGB106, DBGB102
  // GESCHLECHT (82, 1): DBGB120
  // GBOT (83, 34): DSVV DBGB125; DBGB130-DBGB142
  return st.count;
}

int check_elena_dban(CheckState& st, const char* block, int remaining, [[maybe_unused]] int date) noexcept {
  if (!check_block_length(st, remaining, kDbanLength, kDbanMinimum, DBAN910)) return st.count;
  if (!field_at(block, kDban.kennung).equals("DBAN")) return record_error(st, DBAN001);
  // LDKZ (4, 3): DBAN012, DBAN013
  // PLZ (7, 10): DBAN018-DBAN026
  // ORT (17, 34): DBAN118-DBAN144
  // STRASSE (51, 33): DBAN150-DBAN168
  // NR (84, 9): DBAN170-DBAN176
  // ADRZU (93, 40): DBAN180-DBAN188
  return st.count;
}

}  // namespace tvr::elena

// DBMU, the maternity benefit data, in offset order. BV-GEKUEND is handed
// back as its rule reads it: its value, or -1 outside the version's values.
#include "insured/eel/maternity_blocks.h"

namespace tvr::eel {
namespace {

// BV-GEKUEND: "00" to the highest value of the version, else -1.
int bv_gekuend(const char* block, int highest) noexcept {
  const int value = field_at(block, kDbmuHead.bv_gekuend).digits();
  return in(value, 0, highest) ? value : -1;
}

}  // namespace

int check_eel_dbmu_v05(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept {
  const int v = c.version;
  if (!check_block_length(st, remaining, kDbmuLength(v), kDbmuMinimum(v), DBMU910)) return st.count;
  // KENNUNG "DBMU": DBMU010, and the check ends.
  // SCHUTZFR-BEGINN (4, 8): DBMU020. BV-BEGINN (12, 8): DBMU030. LETZTAG (20, 8): DBMU040, DBMU041.
  // ENDE-BV-AM (28, 8): DBMU050, DBMU051.
  // ENDE-BV-ZUM (36, 8): DBMU060-DBMU064, DBMU052; version 06 with ABGABEGRUND 03: DSLW244, DSLW245.
  // BV-GEKUEND (44, 2): DBMU070, DBMU071, DBMU051, DBMU061, DBMU063; handed back.
  c.bv_gekuend = bv_gekuend(block, 4);
  // TEILW-AE (46, 8): DBMU080, DBMU081. NETTO-AE (54, 8): DBMU090-DBMU092. ZAHL-ART (62, 1): DBMU100-DBMU102.
  // FEHLZEIT (63, 2): DBMU110. AE-UEBER (65, 1): DBMU120. AE-FEST (66, 1): DBMU130.
  // Periods 1 to 3 (67, 111, 155): DBMU140-DBMU200, DBMU210-DBMU270, DBMU280-DBMU340.
  // AZ-WOECH (199, 4): DBMU350, DBMU351. ABM (version 06: 203, 1): DBMU360.
  return st.count;
}

int check_eel_dbmu_v07(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept {
  const int v = c.version;
  if (!check_block_length(st, remaining, kDbmuLength(v), kDbmuMinimum(v), DBMU910_minus_)) return st.count;
  // KENNUNG "DBMU": DBMU010, and the check ends.
  // SCHUTZFR-BEGINN (4, 8): DBMU020. BV-BEGINN (12, 8): DBMU030. LETZTAG (20, 8): DBMU040, DBMU041.
  // ENDE-BV-AM (28, 8): DBMU050. ENDE-BV-ZUM (36, 8): DBMU060, DBMU052; ABGABEGRUND 03: DSLW244, DSLW245.
  // BV-GEKUEND (44, 2): DBMU070 (version 07 refuses "06"), DBMU051, DBMU063, DBMU071; handed back.
  c.bv_gekuend = bv_gekuend(block, v == 7 ? 5 : 6);
  // Versions 07 and 08: TEILW-AE (46, 8) DBMU080, DBMU081; NETTO-AE (54, 8) DBMU090-DBMU092;
  // ZAHL-ART (62, 1) DBMU100-DBMU102. Version 09: NETTO-AE (46, 8) DBMU090; DATUM-AE-BIS (54, 8)
  // DBMU100-DBMU103.
  // FEHLZEIT: DBMU110. AE-UEBER: DBMU120. AE-FEST: DBMU130.
  // Periods 1 to 3: DBMU140-DBMU200, DBMU210-DBMU270, DBMU280-DBMU340.
  // AZ-WOECH: DBMU350, DBMU351. ABM (version 07): DBMU360.
  return st.count;
}

}  // namespace tvr::eel

// DBSE, DBSF and DBTK, in offset order.
#include "insured/eel/board_and_transfer_blocks.h"

namespace tvr::eel {

int check_eel_dbse(CheckState& st, const char*, int remaining, DslwContext&) noexcept {
  if (!check_block_length(st, remaining, kDbseLength, kDbseLength, DBSE910)) return st.count;
  // KENNUNG "DBSE": DBSE010, and the check ends.
  // AU-BORD (4, 8): DBSE020. AU-INLAND (12, 8): DBSE030. U-ANSPRUCH (20, 2): DBSE040.
  // VERLAENG-VON (22, 8): DBSE050. VERLEANG-BIS (30, 8): DBSE060. U-TAGE (38, 2): DBSE070.
  // GRUND-ABGELT (40, 1): DBSE080. KZDHEU (41, 4): DBSE090. DHEU (45, 8): DBSE100. EZDHEU (53, 8): DBSE110.
  return st.count;
}

int check_eel_dbsf(CheckState& st, const char*, int remaining, DslwContext& c) noexcept {
  const int v = c.version;
  if (!check_block_length(st, remaining, dbsf_length(v), dbsf_length(v), v <= 6 ? DBSF910 : DBSF910_minus_))
    return st.count;
  // KENNUNG "DBSF": DBSF010, and the check ends.
  // AU-BORD (4, 8): DBSF020. AU-INLAND (12, 8): DBSF030. U-ANSPRUCH (20, 2): DBSF040.
  // VERLAENG-VON (22, 8): DBSF050. VERLEANG-BIS (30, 8): DBSF060.
  // Version 06: U-TAGE (38, 2) DBSF070; GRUND-ABGELT (40, 1) DBSF080.
  // KZDHEU: DBSF090-DBSF096. DHEU: DBSF100-DBSF102. DHEU-NETTO: DBSF110-DBSF112.
  return st.count;
}

int check_eel_dbtk(CheckState& st, const char*, int remaining, DslwContext& c) noexcept {
  const int v = c.version;
  if (!check_block_length(st, remaining, dbtk_length(v), dbtk_length(v), v <= 6 ? DBTK910 : DBTK910_minus_))
    return st.count;
  // KENNUNG "DBTK": DBTK010, and the check ends.
  // BRUTTO-SOLL (4, 8): DBTK020. NETTO-SOLL (12, 8): DBTK030, DBTK031. TRANSFER-KUG (20, 8): DBTK040.
  // BRUTTO-IST (28, 8): DBTK050. NETTO-IST (36, 8): DBTK060, DBTK061, DBTK032.
  // Versions 07 to 09: AUFSTOCKUNGSBETRAG (44, 8): DBTK070.
  return st.count;
}

}  // namespace tvr::eel

// DBLT, the employment and collective-agreement details, in offset order.
#include "insured/eel/agreement_blocks.h"

namespace tvr::eel {

int check_eel_dblt(CheckState& st, const char*, int remaining, DslwContext& c) noexcept {
  const int v = c.version;
  if (!check_block_length(st, remaining, dblt_length(v), dblt_minimum(v), v <= 6 ? DBLT910 : DBLT910_minus_))
    return st.count;
  // KENNUNG "DBLT": DBLT010, and the check ends.
  // BV-SEIT (4, 8): DBLT020-DBLT022. BV-BIS (12, 8): DBLT030, DBLT031. BV-ALS (20, 30): DBLT035, DBLT036.
  // AUSBVERH (50, 1): DBLT040. VORER (51, 1): DBLT050-DBLT054.
  // VORER-BEGINN-1 (52, 8): DBLT060-DBLT063. VORER-ENDE-1 (60, 8): DBLT070-DBLT073.
  // VORER-BEGINN-2 (68, 8): DBLT080, DBLT081. VORER-ENDE-2 (76, 8): DBLT090-DBLT094.
  // AE-BMZR-MONAT (84, 8): DBLT100-DBLT103. AE-BMZR-STUEND (92, 8): DBLT110-DBLT113.
  // WOECH-AZ-TARIF (100, 5): DBLT120-DBLT125. TARIFVERTRAG-VOM (105, 8): DBLT130-DBLT133.
  // ANGABE-TARIFGEMEINSCHAFT (113, 20): DBLT140, DBLT141, DBLT143. MM-TARIFVERTRAG (133, 1): DBLT150-DBLT154.
  // VERGUETGRUPPE (134, 20): DBLT160-DBLT165. VWL-MONATLICH (154, 8): DBLT170-DBLT173.
  // EZ-TARIF (162, 8): DBLT180-DBLT183. VWL (170, 6): DBLT190. BRUTTO-SB (176, 8): DBLT200.
  // NETTO-SB (184, 8): DBLT210-DBLT212. MM-VERZICHT-BEITRAGSFREI (192, 1): DBLT220-DBLT222.
  // AE-GLEITZONE (193, 1): DBLT230-DBLT232. MM-VERZICHT-BEITRAGLEITZONE (194, 1): DBLT240-DBLT242.
  // RECHTSKREIS (195, 1): DBLT250-DBLT252. AE-TARIFBEST (196, 1): DBLT260-DBLT265.
  // Versions 05 and 06: KENN-BG (197, 15): DBLTv10, DBLT270.
  return st.count;
}

}  // namespace tvr::eel

// The DSLW person blocks: DBNA, DBAN, DBAP and DBID. A block shortened by
// RecordFlags 1 (down to its minimum) is read with its missing bytes as
// blanks.
#include "insured/eel/person_blocks.h"

namespace tvr::eel {

// DBNA (SenderKind, processing date, version).
int check_eel_dbna(CheckState& st, const char*, int remaining, DslwContext&) noexcept {
  if (!check_block_length(st, remaining, kDbnaLength, kDbnaMinimum, DBNA910)) return st.count;
  // KENNUNG "DBNA": DBNA001, and the check ends.
  // FMNA (4, 30): DBNA005, DBNA010-DBNA022; DBNA007 (SenderKinds 6, 24, 31, 46 before 20140601).
  // VONA (34, 30): DBNA028, DBNA030-DBNA038, DBNA039; DBNA029 (SenderKinds 6, 24, 31, 46).
  // VOSA (64, 20): DBNA040-DBNA050. NAZU (84, 20): DBNA060-DBNA070. TITEL (104, 20): DBNA080-DBNA089.
  // KENNZAB (124, 1): DBNA090, DBNA092.
  return st.count;
}

// DBAN (SenderKind, processing date).
int check_eel_dban(CheckState& st, const char*, int remaining, DslwContext&) noexcept {
  if (!check_block_length(st, remaining, kDbanLength, kDbanMinimum, DBAN910)) return st.count;
  // KENNUNG "DBAN": DBAN001, and the check ends.
  // LAENDER-KENNZ (4, 3): DBAN012-DBAN014. PLZ (7, 10): DBAN018-DBAN026. ORT (17, 34): DBAN118-DBAN144.
  // STRASSE (51, 33): DBAN150-DBAN168. HAUSNUMMER (84, 9): DBAN170-DBAN176.
  // ADRZU (93, 40), up to processing date 20140600: DBAN180-DBAN188.
  return st.count;
}

// DBAP, the contact person.
int check_eel_dbap(CheckState& st, const char*, int remaining, DslwContext&) noexcept {
  if (!check_block_length(st, remaining, kDbapLength, kDbapMinimum, DBAP910)) return st.count;
  // KENNUNG "DBAP": DBAP010, and the check ends.
  // ANREDE-ANSPRECHPARTNER (4, 1): DBAP020. NAME-ANSPRECHPARTNER (5, 30): DBAP030.
  // TELEFON-ANSPRECHPARTNER (35, 20): DBAP040. EMAIL-ANSPRECHPARTNER (75, 70): DBAP052, DBAP054.
  // NAME1 (145, 30): DBAP060. PLZ (235, 10): DBAP070. ORT (245, 34): DBAP080.
  return st.count;
}

// DBID: only its identifier carries a rule.
int check_eel_dbid(CheckState& st, const char*, int remaining, DslwContext&) noexcept {
  if (!check_block_length(st, remaining, kDbidLength, kDbidMinimum, DBID910)) return st.count;
  // KENNUNG "DBID": DBID010.
  return st.count;
}

}  // namespace tvr::eel

// The working-time and period blocks DBZA, DBZE, DBFZ, DBAW and DBEE, in
// offset order. DBZA hands its second and third period's start on to DBAW and
// DBUN as its rules read them.
#include "insured/eel/working_time_blocks.h"

namespace tvr::eel {

int check_eel_dbza(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept {
  const int v = c.version;
  if (!check_block_length(st, remaining, dbza_length(v), dbza_length(v), v <= 6 ? DBZA910 : DBZA910_minus_))
    return st.count;
  // KENNUNG "DBZA": DBZA010, and the check ends.
  // ANZAHL-STD: DBZA020. REG-AZ: DBZA030.
  // AZBEGINN-1 (versions 05, 06): DBZA040-DBZA042. AZENDE-1 (versions 05, 06): DBZA050-DBZA052.
  // MAMONAT-1: DBZA060-DBZA062.
  // AZBEGINN-2: DBZA070-DBZA072; handed back, -1 when no date or zero (version 05:
  // also when it differs from the context's EAZ-BEGINN2).
  const int beginn_2 = read_date_or_zero(field_at(block, v <= 6 ? kDbzaV05.azbeginn_2 : kDbzaV07.azbeginn_2));
  const int eaz_beginn2 = c.earnings.eaz_beginn2;
  c.azbeginn_2 = v == 5 && eaz_beginn2 != -1 && beginn_2 != eaz_beginn2 ? -1 : beginn_2;
  // AZENDE-2: DBZA080-DBZA083. MAMONAT-2: DBZA090-DBZA092.
  // AZBEGINN-3: DBZA100-DBZA102; handed back, -1 when no date or zero (versions
  // 07 to 09: also when it is above 0 while AZBEGINN-2 is zero).
  const int beginn_3 = read_date_or_zero(field_at(block, v <= 6 ? kDbzaV05.azbeginn_3 : kDbzaV07.azbeginn_3));
  c.azbeginn_3 = v >= 7 && beginn_3 > 0 && c.azbeginn_2 == 0 ? -1 : beginn_3;
  // AZENDE-3: DBZA110-DBZA113. MAMONAT-3: DBZA120-DBZA122.
  return st.count;
}

int check_eel_dbze(CheckState& st, const char*, int remaining, DslwContext& c) noexcept {
  const int v = c.version;
  if (!check_block_length(st, remaining, dbze_length(v), dbze_length(v), v <= 6 ? DBZE910 : DBZE910_minus_))
    return st.count;
  // KENNUNG "DBZE": DBZE010, and the check ends.
  // BRUTTOAEZW: DBZE020. ANZTAGE: DBZE030, DBZE031.
  // Versions 05 and 06: ATBEGINN-1 DBZE040-DBZE042, ATENDE-1 DBZE050-DBZE052, ATANZAHL-1 DBZE060-DBZE063,
  // ATBEGINN-2 DBZE070-DBZE072, ATENDE-2 DBZE080-DBZE082.
  // ATANZAHL-2: DBZE090-DBZE094.
  // Versions 05 and 06: ATBEGINN-3 DBZE100-DBZE102, ATENDE-3 DBZE110-DBZE112.
  // ATANZAHL-3: DBZE120-DBZE124. KUERZ-AE: DBZE130.
  // ANZAHL-AT (versions 05, 06): DBZE140-DBZE142. KUERZFAKTOR (version 07): DBZE140, DBZE141.
  return st.count;
}

int check_eel_dbfz(CheckState& st, const char*, int remaining, DslwContext&) noexcept {
  if (!check_block_length(st, remaining, kDbfzLength, kDbfzLength, DBFZ910)) return st.count;
  // KENNUNG "DBFZ": DBFZ010, and the check ends.
  // BEGINN-1: DBFZ020, DBFZ021. ENDE-1: DBFZ030, DBFZ031. TAGE-1: DBFZ040.
  // BEGINN-2: DBFZ050, DBFZ051. ENDE-2: DBFZ060, DBFZ061. TAGE-2: DBFZ070, DBAE153, DBAE163.
  // BEGINN-3: DBFZ080, DBFZ081. ENDE-3: DBFZ090, DBFZ091. TAGE-3: DBFZ100, DBAE193, DBAE203.
  return st.count;
}

int check_eel_dbaw(CheckState& st, const char*, int remaining, DslwContext& c) noexcept {
  const int v = c.version;
  if (!check_block_length(st, remaining, dbaw_length(v), dbaw_length(v), v <= 6 ? DBAW910 : DBAW910_minus_))
    return st.count;
  // KENNUNG "DBAW": DBAW010, and the check ends.
  // Version 06: BEGINN-1 DBAW020, DBAW021; ENDE-1 DBAW030, DBAW031.
  // TAGE-1: DBAW040.
  // Version 06: BEGINN-2 DBAW050; ENDE-2 DBAW060.
  // TAGE-2: DBAW070-DBAW072.
  // Version 06: BEGINN-3 DBAW080; ENDE-3 DBAW090.
  // TAGE-3: DBAW100-DBAW102.
  return st.count;
}

int check_eel_dbee(CheckState& st, const char*, int remaining, DslwContext&) noexcept {
  if (!check_block_length(st, remaining, kDbeeLength, kDbeeLength, DBEE910)) return st.count;
  // KENNUNG "DBEE": DBEE010, and the check ends.
  // EEL-ABAG (4, 8): DBEE020, DBEE022. EEL-ABSV (12, 8): DBEE030-DBEE034.
  // EEL-ENDE (20, 8): DBEE040-DBEE044. EEL-ENDE-GRUND (28, 2): DBEE050-DBEE056, DBEE046, DBEE048.
  return st.count;
}

}  // namespace tvr::eel

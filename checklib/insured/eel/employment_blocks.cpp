// DBAL, the general employment data, in offset order. Its values for the
// blocks after it are handed back as the rules read them.
#include "insured/eel/employment_blocks.h"

namespace tvr::eel {
namespace {

// MM-KUG of versions 06 to 09: "0" to "3" as that number, else -1.
int mm_kug_value(char value) noexcept { return value >= '0' && value <= '3' ? value - '0' : -1; }

}  // namespace

int check_eel_dbal_v05(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept {
  if (!check_block_length(st, remaining, kDbalLength.v05, kDbalLength.v05, DBAL910)) return st.count;
  // KENNUNG "DBAL": DBAL010, and the check ends.
  // DATUM-AB (4, 8): DBAL020, DBAL021, DBAL022.
  // DATUM-LETZTAG (12, 8): DBAL030, DBAL031, DBAL032; handed back, -1 when no valid date.
  c.datum_letztag = read_date(field_at(block, kDbalV05.datum_letztag));
  // DATUM-EGZBIS (20, 8): DBAL040, DBAL041.
  // AE-VERGLEICHNETTO (28, 1): DBAL050; handed back 1 for "J", else 0.
  c.ae_vergleichnetto = field_at(block, kDbalV05.ae_vergleichnetto).ch() == 'J' ? 1 : 0;
  // DATUM-AEBIS (29, 8): DBAL060, DBAL061, DBAL062.
  // DATUM-BEENDAVAM (37, 8): DBAL070. DATUM-BEENDAVZUM (45, 8): DBAL080-DBAL083.
  // GRUNDBEEND (53, 2): DBAL090-DBAL092. PFLZUSCHLAG (55, 1): DBAL100. ARBZEITMOD (56, 1): DBAL110.
  // MM-KUG (57, 1): DBAL120; handed back "J" 1, "N" 0, else -1.
  const char kug = field_at(block, kDbalV05.mm_kug).ch();
  c.mm_kug = kug == 'J' ? 1 : (kug == 'N' ? 0 : -1);
  // ABM (58, 1): DBAL130.
  // LAG-BEGINN1 (59, 8): DBAL140. LAG-ENDE1 (67, 8): DBAL150-DBAL154.
  // LAG-BEGINN2 (75, 8): DBAL160. LAG-ENDE2 (83, 8): DBAL170-DBAL174.
  // MM-KNAPPSCHAFT (91, 1): DBAL180-DBAL183.
  return st.count;
}

int check_eel_dbal_v06(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept {
  const int v = c.version;
  if (!check_block_length(st, remaining, kDbalLength(v), kDbalLength(v), v == 6 ? DBAL910 : DBAL910_minus_))
    return st.count;
  // KENNUNG "DBAL": DBAL010, and the check ends.
  // DATUM-AB (4, 8): DBAL020, DBAL021, DBAL022; handed back, 0 when not digits, -1 when no valid date.
  const FieldBytes datum_ab = field_at(block, kDbalV06.datum_ab);
  c.datum_ab = datum_ab.numeric() ? parse_date_or_zero(datum_ab, kDateYmd) : 0;
  static_assert(kDbalV06.datum_ab.offset == kDbalV07.datum_ab.offset &&
                kDbalV06.datum_ab.offset == kDbalV09.datum_ab.offset);
  if (v == 6) {
    // DATUM-LETZTAG (12, 8): DBAL030, DBAL031, DBAL032; handed back, -1 when no valid date.
    c.datum_letztag = read_date(field_at(block, kDbalV06.datum_letztag));
  }
  // Versions 07 to 09, AE-ERSTTAG (12, 1): DBAL030, DBAL031.
  // DATUM-EGZBIS: DBAL040, DBAL041.
  // AE-VERGLEICHNETTO (versions 06 to 08): DBAL050, DBAL051; handed back 1 for "J", else 0.
  if (v <= 8) {
    const Field ae = v == 6 ? kDbalV06.ae_vergleichnetto : kDbalV07.ae_vergleichnetto;
    c.ae_vergleichnetto = field_at(block, ae).ch() == 'J' ? 1 : 0;
  }
  // DATUM-AEBIS (versions 06 to 08): DBAL060, DBAL061, DBAL062.
  // DATUM-BEENDAVAM: DBAL070. DATUM-BEENDAVZUM: DBAL080-DBAL083, DBAL072.
  // GRUNDBEEND: DBAL090-DBAL092, DBAL071. PFLZUSCHLAG: DBAL100. ARBZEITMOD: DBAL110.
  // MM-KUG: DBAL120; handed back "0" to "3" as that number, else -1. With
  // MM-TRAKUG: DBAL121, DBAL122, DSLW373, DSLW375.
  const Field kug = v == 6 ? kDbalV06.mm_kug : (v <= 8 ? kDbalV07.mm_kug : kDbalV09.mm_kug);
  c.mm_kug = mm_kug_value(field_at(block, kug).ch());
  // KUG-BEGINN: DBAL130-DBAL132. KUG-ENDE: DBAL140-DBAL143.
  // ABM (versions 06 and 07): DBAL150.
  // LAG-BEGINN1: DBAL160. LAG-ENDE1: DBAL170-DBAL173.
  // LAG-BEGINN2: DBAL180, DBAL181. LAG-ENDE2: DBAL190-DBAL193.
  // MM-KNAPPSCHAFT (version 06): DBAL200-DBAL203.
  return st.count;
}

}  // namespace tvr::eel

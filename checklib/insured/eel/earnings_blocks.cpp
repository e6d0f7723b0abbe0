// DBAE, the earnings, in offset order; the values the later blocks compare
// with go into the record's DslwEarningsContext as the rules read them.
#include "insured/eel/earnings_blocks.h"

namespace tvr::eel {
namespace {

// An amount of 8 digits, `otherwise` when a byte is no digit.
int amount(const char* block, Field f, int otherwise) noexcept {
  const int value = field_at(block, f).digits();
  return value < 0 ? otherwise : value;
}

// The context values of a DBAE of the layout.
template <class Layout>
void fill_earnings(const char* block, const Layout& l, DslwEarningsContext& e) noexcept {
  e.present = 1;
  e.eaz_beginn1 = read_date(field_at(block, l.eaz_beginn1));
  e.eaz_ende1 = read_date(field_at(block, l.eaz_ende1));
  e.brutto_1 = amount(block, l.brutto_1, -1);
  e.umgewae = amount(block, l.umgewae, 0);
  const char entgart = field_at(block, l.entgart).ch();
  e.entgart = entgart >= '1' && entgart <= '3' ? entgart - '0' : 0;
  e.eaz_beginn2 = read_date_or_zero(field_at(block, l.eaz_beginn2));
  e.eaz_ende2 = read_date_or_zero(field_at(block, l.eaz_ende2));
  e.bruttoae_2 = amount(block, l.bruttoae_2, 0);
  e.nettoae_2 = amount(block, l.nettoae_2, 0);
  e.eaz_beginn3 = read_date_or_zero(field_at(block, l.eaz_beginn3));
  e.eaz_ende3 = read_date_or_zero(field_at(block, l.eaz_ende3));
  e.bruttoae_3 = amount(block, l.bruttoae_3, 0);
  e.nettoae_3 = amount(block, l.nettoae_3, 0);
  e.ezkv = amount(block, l.ezkv, 0);
  e.ezrv = amount(block, l.ezrv, 0);
  e.ezalv = amount(block, l.ezalv, 0);
}

}  // namespace

int check_eel_dbae_v05(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept {
  if (!check_block_length(st, remaining, kDbaeLength(c.version), kDbaeLength(c.version), DBAE910)) return st.count;
  // KENNUNG "DBAE": DBAE010, and the check ends.
  fill_earnings(block, kDbaeV06, c.earnings);
  // FREISTBRUTTO (4, 8): DBAE020, DBAE021. FREISTNETTO (12, 8): DBAE030-DBAE032.
  // WAEHREEL-BRUTTO (20, 8): DBAE040-DBAE042.
  // EAZ-BEGINN1 (28, 8): DBAE050. EAZ-ENDE1 (36, 8): DBAE060-DBAE062.
  // BRUTTO-1 (44, 8): DBAE070-DBAE072. NETTO-1 (52, 8): DBAE080-DBAE083. UMGEWAE (60, 8): DBAE090, DBAE091.
  // ENTGART (68, 1): DBAE100-DBAE102. BRUTTOAE-1 (69, 8): DBAE110-DBAE112. NETTOAE-1 (77, 8): DBAE120-DBAE123.
  // EAZ-BEGINN2 (85, 8): DBAE130, DBAE131. EAZ-ENDE2 (93, 8): DBAE140-DBAE145.
  // BRUTTOAE-2 (101, 8): DBAE150-DBAE152. NETTOAE-2 (109, 8): DBAE160-DBAE162.
  // EAZ-BEGINN3 (117, 8): DBAE170-DBAE172. EAZ-ENDE3 (125, 8): DBAE180-DBAE185.
  // BRUTTOAE-3 (133, 8): DBAE190-DBAE192. NETTOAE-3 (141, 8): DBAE200-DBAE202.
  // EZKV (149, 8): DBAE210, DBAE211. EZRV (157, 8): DBAE220, DBAE221. EZALV (165, 8): DBAE230, DBAE231.
  // EZKNAP (version 05: 173, 8): DBAE240, DBAE241.
  return st.count;
}

int check_eel_dbae_v07(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept {
  const int v = c.version;
  if (!check_block_length(st, remaining, kDbaeLength(v), kDbaeLength(v), DBAE910_minus_)) return st.count;
  // KENNUNG "DBAE": DBAE010, and the check ends.
  if (v == 7) {
    fill_earnings(block, kDbaeV06, c.earnings);
    c.earnings.waehreel_brutto = amount(block, kDbaeV06.waehreel_brutto, -1);
  } else if (v == 8) {
    fill_earnings(block, kDbaeV08, c.earnings);
    c.earnings.waehreel_brutto = amount(block, kDbaeV08.waehreel_brutto, -1);
  } else {
    fill_earnings(block, kDbaeV09, c.earnings);
    c.earnings.waehreel_brutto = amount(block, kDbaeV09.waehreel_brutto, -1);
  }
  // FREISTBRUTTO (version 07): DBAE020, DBAE021. FREISTNETTO (version 07): DBAE030-DBAE032.
  // WAEHREEL-BRUTTO: DBAE040-DBAE042. DATUM-AE-BIS (version 09): DBAE045-DBAE048.
  // EAZ-BEGINN1: DBAE050. EAZ-ENDE1: DBAE060-DBAE062.
  // BRUTTO-1: DBAE070-DBAE072. NETTO-1: DBAE080-DBAE083. UMGEWAE: DBAE090, DBAE091.
  // ENTGART: DBAE100-DBAE102. BRUTTOAE-1: DBAE110, DBAE111, DBAE113. NETTOAE-1: DBAE120-DBAE122.
  // EAZ-BEGINN2: DBAE130, DBAE131. EAZ-ENDE2: DBAE140-DBAE145.
  // BRUTTOAE-2: DBAE150, DBAE151, DBAE112. NETTOAE-2: DBAE160-DBAE162.
  // EAZ-BEGINN3: DBAE170, DBAE171. EAZ-ENDE3: DBAE180-DBAE185.
  // BRUTTOAE-3: DBAE190, DBAE191. NETTOAE-3: DBAE200-DBAE202.
  // EZKV: DBAE210. EZRV: DBAE220, DBAE222. EZALV: DBAE230, DBAE232.
  return st.count;
}

}  // namespace tvr::eel

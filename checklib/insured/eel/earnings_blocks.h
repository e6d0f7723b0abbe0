// DBAE, the earnings on which the benefit is computed (flag MM-ENTGELT): its
// layout in each version and its checks, which fill the DslwEarningsContext
// that the later blocks of the record compare with.
#ifndef TVR_INSURED_EEL_EARNINGS_BLOCKS_H
#define TVR_INSURED_EEL_EARNINGS_BLOCKS_H

#include "insured/eel/dslw.h"

namespace tvr::eel {

// DBAE's length in each version (no shorter form).
inline constexpr PerVersion kDbaeLength{181, 173, 173, 157, 165};

// The layouts. Amounts are 8 digits in cents, dates JJJJMMTT.
struct DbaeV06Layout {  // versions 06 and 07
  Field kennung{0, 4};
  Field freistbrutto{4, 8};
  Field freistnetto{12, 8};
  Field waehreel_brutto{20, 8};
  Field eaz_beginn1{28, 8};
  Field eaz_ende1{36, 8};
  Field brutto_1{44, 8};
  Field netto_1{52, 8};
  Field umgewae{60, 8};
  Field entgart{68, 1};
  Field bruttoae_1{69, 8};
  Field nettoae_1{77, 8};
  Field eaz_beginn2{85, 8};
  Field eaz_ende2{93, 8};
  Field bruttoae_2{101, 8};
  Field nettoae_2{109, 8};
  Field eaz_beginn3{117, 8};
  Field eaz_ende3{125, 8};
  Field bruttoae_3{133, 8};
  Field nettoae_3{141, 8};
  Field ezkv{149, 8};
  Field ezrv{157, 8};
  Field ezalv{165, 8};
};
struct DbaeV05Layout : DbaeV06Layout {
  Field ezknap{173, 8};
};
inline constexpr DbaeV05Layout kDbaeV05{};
inline constexpr DbaeV06Layout kDbaeV06{};
static_assert(fields_chain(kDbaeV05, kDbaeLength.v05));
static_assert(fields_chain(kDbaeV06, kDbaeLength.v06));

// Versions 08 and 09: without FREISTBRUTTO and FREISTNETTO; version 09 with
// DATUM-AE-BIS.
struct DbaeV08Layout {
  Field kennung{0, 4};
  Field waehreel_brutto{4, 8};
  Field eaz_beginn1{12, 8};
  Field eaz_ende1{20, 8};
  Field brutto_1{28, 8};
  Field netto_1{36, 8};
  Field umgewae{44, 8};
  Field entgart{52, 1};
  Field bruttoae_1{53, 8};
  Field nettoae_1{61, 8};
  Field eaz_beginn2{69, 8};
  Field eaz_ende2{77, 8};
  Field bruttoae_2{85, 8};
  Field nettoae_2{93, 8};
  Field eaz_beginn3{101, 8};
  Field eaz_ende3{109, 8};
  Field bruttoae_3{117, 8};
  Field nettoae_3{125, 8};
  Field ezkv{133, 8};
  Field ezrv{141, 8};
  Field ezalv{149, 8};
};
struct DbaeV09Layout {
  Field kennung{0, 4};
  Field waehreel_brutto{4, 8};
  Field datum_ae_bis{12, 8};
  Field eaz_beginn1{20, 8};
  Field eaz_ende1{28, 8};
  Field brutto_1{36, 8};
  Field netto_1{44, 8};
  Field umgewae{52, 8};
  Field entgart{60, 1};
  Field bruttoae_1{61, 8};
  Field nettoae_1{69, 8};
  Field eaz_beginn2{77, 8};
  Field eaz_ende2{85, 8};
  Field bruttoae_2{93, 8};
  Field nettoae_2{101, 8};
  Field eaz_beginn3{109, 8};
  Field eaz_ende3{117, 8};
  Field bruttoae_3{125, 8};
  Field nettoae_3{133, 8};
  Field ezkv{141, 8};
  Field ezrv{149, 8};
  Field ezalv{157, 8};
};
inline constexpr DbaeV08Layout kDbaeV08{};
inline constexpr DbaeV09Layout kDbaeV09{};
static_assert(fields_chain(kDbaeV08, kDbaeLength.v08));
static_assert(fields_chain(kDbaeV09, kDbaeLength.v09));

// Versions 05 and 06 (ABGABEGRUND, AE-VERGLEICHNETTO, BBNR-VU, MM-ZEITKG,
// MM-KUG, KENNZ-STORNO, processing date, version) and versions 07 to 09 (the
// same without BBNR-VU): each fills c.earnings once its length and identifier
// have passed.
int check_eel_dbae_v05(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;
int check_eel_dbae_v07(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;

}  // namespace tvr::eel

#endif

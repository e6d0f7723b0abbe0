// DBLT, the employment and collective-agreement details (flag MM-UEGLTA):
// its lengths by version and its check.
#ifndef TVR_INSURED_EEL_AGREEMENT_BLOCKS_H
#define TVR_INSURED_EEL_AGREEMENT_BLOCKS_H

#include "insured/eel/dslw.h"

namespace tvr::eel {

inline constexpr int kDbltV05Length = 212;   // versions 05 and 06: with KENN-BG
inline constexpr int kDbltV05Minimum = 197;  // with RecordFlags 1: KENN-BG reads as blanks
inline constexpr int kDbltV07Length = 197;   // versions 07 to 09
constexpr int dblt_length(int version) noexcept { return version <= 6 ? kDbltV05Length : kDbltV07Length; }
constexpr int dblt_minimum(int version) noexcept { return version <= 6 ? kDbltV05Minimum : kDbltV07Length; }

// DBLT from version 07, and the first 197 bytes of versions 05 and 06.
struct DbltV07Layout {
  Field kennung{0, 4};
  Field bv_seit{4, 8};
  Field bv_bis{12, 8};
  Field bv_als{20, 30};
  Field ausbverh{50, 1};
  Field vorer{51, 1};
  Field vorer_beginn_1{52, 8};
  Field vorer_ende_1{60, 8};
  Field vorer_beginn_2{68, 8};
  Field vorer_ende_2{76, 8};
  Field ae_bmzr_monat{84, 8};
  Field ae_bmzr_stuend{92, 8};
  Field woech_az_tarif{100, 5};
  Field tarifvertrag_vom{105, 8};
  Field angabe_tarifgemeinschaft{113, 20};
  Field mm_tarifvertrag{133, 1};
  Field verguetgruppe{134, 20};
  Field vwl_monatlich{154, 8};
  Field ez_tarif{162, 8};
  Field vwl{170, 6};
  Field brutto_sb{176, 8};
  Field netto_sb{184, 8};
  Field mm_verzicht_beitragsfrei{192, 1};
  Field ae_gleitzone{193, 1};
  Field mm_verzicht_beitragleitzone{194, 1};
  Field rechtskreis{195, 1};
  Field ae_tarifbest{196, 1};
};
// Versions 05 and 06: the accident insurer's institution code at the end.
struct DbltV05Layout : DbltV07Layout {
  Field kenn_bg{197, 15};  // 9 digits and 6 blanks (kIkField)
};
inline constexpr DbltV07Layout kDbltV07{};
inline constexpr DbltV05Layout kDbltV05{};
static_assert(fields_chain(kDbltV07, kDbltV07Length));
static_assert(fields_chain(kDbltV05, kDbltV05Length));
static_assert(kDbltV05.kenn_bg.offset == kDbltV05Minimum);

// DBLT (ABGABEGRUND, KENNZ-STORNO as 1 for "J", the version, and in versions
// 08 and 09 DATUM-AB of DBAL).
int check_eel_dblt(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;

}  // namespace tvr::eel

#endif

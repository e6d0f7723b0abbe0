// Three blocks of the DSLW chain on the benefit's payments: DBUN (the
// accident case, flag MM-UNFALL), DBHE (the start of payment and the amounts
// of the benefit, MM-HOEENT) and DBBE (the contributory earnings, MM-BEIEIN).
// Their lengths by version and their checks.
#ifndef TVR_INSURED_EEL_BENEFIT_BLOCKS_H
#define TVR_INSURED_EEL_BENEFIT_BLOCKS_H

#include "insured/eel/dslw.h"

namespace tvr::eel {

inline constexpr int kDbunV05Length = 127;  // versions 05 and 06
inline constexpr int kDbunV07Length = 79;
inline constexpr int kDbunV08Length = 87;  // versions 08 and 09
constexpr int dbun_length(int version) noexcept {
  return version <= 6 ? kDbunV05Length : (version == 7 ? kDbunV07Length : kDbunV08Length);
}
inline constexpr int kDbheV05Length = 28;  // versions 05, 08 and 09
inline constexpr int kDbheV06Length = 29;  // versions 06 and 07: with ZAHLUNGSWEISE
constexpr int dbhe_length(int version) noexcept {
  return version == 6 || version == 7 ? kDbheV06Length : kDbheV05Length;
}
inline constexpr int kDbbeLength = 28;

// DBUN: the accident case. Every version opens with the file reference, the
// day of the accident and the accident insurer's institution code; versions
// 05 and 06 go on with up to three periods of tax-free supplements, the later
// versions with the supplements alone.
struct DbunHeadLayout {
  Field kennung{0, 4};
  Field unfallaz{4, 20};
  Field u_tag{24, 8};
  Field ikuv{32, 15};  // 9 digits and 6 blanks (kIkField)
};
struct DbunV05Layout : DbunHeadLayout {  // versions 05 and 06
  Field lstfrei_zuschl{47, 8};
  Field lstfrei_beginn_1{55, 8};
  Field lstfrei_ende_1{63, 8};
  Field zuschl_1{71, 8};
  Field lstfrei_beginn_2{79, 8};
  Field lstfrei_ende_2{87, 8};
  Field zuschl_2{95, 8};
  Field lstfrei_beginn_3{103, 8};
  Field lstfrei_ende_3{111, 8};
  Field zuschl_3{119, 8};
};
struct DbunV07Layout : DbunHeadLayout {
  Field zuschl_1{47, 8};
  Field zuschl_2{55, 8};
  Field zuschl_3{63, 8};
  Field ezuv{71, 8};
};
struct DbunV08Layout : DbunHeadLayout {  // versions 08 and 09
  Field zuschl_1{47, 8};
  Field zuschl_2{55, 8};
  Field zuschl_3{63, 8};
  Field freistzuschl{71, 8};
  Field ezuv{79, 8};
};
inline constexpr DbunV05Layout kDbunV05{};
inline constexpr DbunV07Layout kDbunV07{};
inline constexpr DbunV08Layout kDbunV08{};
static_assert(fields_chain(kDbunV05, kDbunV05Length));
static_assert(fields_chain(kDbunV07, kDbunV07Length));
static_assert(fields_chain(kDbunV08, kDbunV08Length));

// DBHE: the start of payment and the benefit's gross and net amount; versions
// 06 and 07 with the way of payment between them.
struct DbheV05Layout {  // versions 05, 08 and 09
  Field kennung{0, 4};
  Field zahl_beginn{4, 8};
  Field eel_brutto{12, 8};
  Field eel_netto{20, 8};
};
struct DbheV06Layout {  // versions 06 and 07
  Field kennung{0, 4};
  Field zahl_beginn{4, 8};
  Field zahlungsweise{12, 1};
  Field eel_brutto{13, 8};
  Field eel_netto{21, 8};
};
inline constexpr DbheV05Layout kDbheV05{};
inline constexpr DbheV06Layout kDbheV06{};
static_assert(fields_chain(kDbheV05, kDbheV05Length));
static_assert(fields_chain(kDbheV06, kDbheV06Length));

// DBBE, all versions: the start of payment and the contributory earnings.
struct DbbeLayout {
  Field kennung{0, 4};
  Field zahl_beginn{4, 8};
  Field beitrpfl_brutto{12, 8};
  Field beitrpfl_netto{20, 8};
};
inline constexpr DbbeLayout kDbbe{};
static_assert(fields_chain(kDbbe, kDbbeLength));

// DBUN (DATUM-ERSTELLUNG, the context, the version, EMPFAENGERNUMMER,
// ABGABEGRUND, KENNZ-STORNO as 1 for "J", processing date, and in versions 08
// and 09 AZBEGINN-2 and AZBEGINN-3).
int check_eel_dbun(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;
// DBHE (the version, ABGABEGRUND).
int check_eel_dbhe(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;
// DBBE (the version).
int check_eel_dbbe(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;

}  // namespace tvr::eel

#endif

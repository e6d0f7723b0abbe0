// DBMU, the employment around a maternity protection period (flag MM-ENTMU):
// its lengths by version and its checks, which hand BV-GEKUEND back for the
// ABGABEGRUND 03 rule.
#ifndef TVR_INSURED_EEL_MATERNITY_BLOCKS_H
#define TVR_INSURED_EEL_MATERNITY_BLOCKS_H

#include "insured/eel/dslw.h"

namespace tvr::eel {

// DBMU's length in each version, and the least it may hold with RecordFlags
// 1 (versions 06 and 07: without ABM).
inline constexpr PerVersion kDbmuLength{203, 204, 216, 215, 214};
inline constexpr PerVersion kDbmuMinimum{203, 203, 215, 215, 214};

// The head that every version shares, up to BV-GEKUEND.
struct DbmuHeadLayout {
  Field kennung{0, 4};
  Field schutzfr_beginn{4, 8};
  Field bv_beginn{12, 8};
  Field letztag{20, 8};
  Field ende_bv_am{28, 8};
  Field ende_bv_zum{36, 8};
  Field bv_gekuend{44, 2};
};
inline constexpr DbmuHeadLayout kDbmuHead{};
static_assert(fields_chain(kDbmuHead, 46));

// One of the three periods with hours and net amounts: versions 05 and 06
// (44 bytes), versions 07 to 09 (48 bytes, the hours of both kinds with
// their days).
struct DbmuPeriodV05Layout {
  Field beginn{0, 8};
  Field ende{8, 8};
  Field bezaz{16, 5};
  Field mastd{21, 5};
  Field az_unentsch{26, 5};
  Field az_entsch{31, 5};
  Field netto{36, 8};
};
struct DbmuPeriodV07Layout {
  Field beginn{0, 8};
  Field ende{8, 8};
  Field bezaz{16, 5};
  Field mastd{21, 5};
  Field az_unent_std{26, 5};
  Field az_unent_tage{31, 2};
  Field az_entsch_std{33, 5};
  Field az_entsch_tage{38, 2};
  Field netto{40, 8};
};
inline constexpr DbmuPeriodV05Layout kDbmuPeriodV05{};
inline constexpr DbmuPeriodV07Layout kDbmuPeriodV07{};
inline constexpr int kDbmuPeriods = 3;
static_assert(fields_chain(kDbmuPeriodV05, 44));
static_assert(fields_chain(kDbmuPeriodV07, 48));

// The layout of each version: the head, partial pay, the absence and
// earnings marks, the three periods one after the other, the weekly hours
// and (versions 06 and 07) ABM.
// Versions 05 to 08: partial pay and the marks after the head.
struct DbmuPartialPayLayout : DbmuHeadLayout {
  Field teilw_ae{46, 8};
  Field netto_ae{54, 8};
  Field zahl_art{62, 1};
  Field fehlzeit{63, 2};
  Field ae_ueber{65, 1};
  Field ae_fest{66, 1};
};
struct DbmuV05Layout : DbmuPartialPayLayout {
  Field perioden{67, 3 * 44};
  Field az_woech{199, 4};
};
struct DbmuV06Layout : DbmuV05Layout {
  Field abm{203, 1};
};
struct DbmuV08Layout : DbmuPartialPayLayout {
  Field perioden{67, 3 * 48};
  Field az_woech{211, 4};
};
struct DbmuV07Layout : DbmuV08Layout {
  Field abm{215, 1};
};
struct DbmuV09Layout : DbmuHeadLayout {
  Field netto_ae{46, 8};
  Field datum_ae_bis{54, 8};
  Field fehlzeit{62, 2};
  Field ae_ueber{64, 1};
  Field ae_fest{65, 1};
  Field perioden{66, 3 * 48};
  Field az_woech{210, 4};
};
inline constexpr DbmuV05Layout kDbmuV05{};
inline constexpr DbmuV06Layout kDbmuV06{};
inline constexpr DbmuV07Layout kDbmuV07{};
inline constexpr DbmuV08Layout kDbmuV08{};
inline constexpr DbmuV09Layout kDbmuV09{};
static_assert(fields_chain(kDbmuV05, kDbmuLength.v05));
static_assert(fields_chain(kDbmuV06, kDbmuLength.v06));
static_assert(fields_chain(kDbmuV07, kDbmuLength.v07));
static_assert(fields_chain(kDbmuV08, kDbmuLength.v08));
static_assert(fields_chain(kDbmuV09, kDbmuLength.v09));

// Versions 05 and 06 (SenderKind, ABGABEGRUND, MM-ENTGELT, the version,
// processing date, KENNZ-STORNO) and versions 07 to 09 (the same without the
// SenderKind): each hands BV-GEKUEND back.
int check_eel_dbmu_v05(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;
int check_eel_dbmu_v07(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;

}  // namespace tvr::eel

#endif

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

// Versions 05 and 06 (SenderKind, ABGABEGRUND, MM-ENTGELT, the version,
// processing date, KENNZ-STORNO) and versions 07 to 09 (the same without the
// SenderKind): each hands BV-GEKUEND back.
int check_eel_dbmu_v05(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;
int check_eel_dbmu_v07(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;

}  // namespace tvr::eel

#endif

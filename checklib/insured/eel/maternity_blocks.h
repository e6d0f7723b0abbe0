// DBMU, the employment around a maternity protection period (flag MM-ENTMU):
// its lengths by version and its checks, which hand BV-GEKUEND back for the
// ABGABEGRUND 03 rule.
#ifndef TVR_INSURED_EEL_MATERNITY_BLOCKS_H
#define TVR_INSURED_EEL_MATERNITY_BLOCKS_H

#include "insured/eel/dslw.h"

namespace tvr::eel {

inline constexpr int kDbmuV05Length = 203;
inline constexpr int kDbmuV06Length = 204;
inline constexpr int kDbmuV06Minimum = 203;  // with RecordFlags 1: without ABM
inline constexpr int kDbmuV07Length = 216;
inline constexpr int kDbmuV07Minimum = 215;  // with RecordFlags 1: without ABM
inline constexpr int kDbmuV08Length = 215;
inline constexpr int kDbmuV09Length = 214;
constexpr int dbmu_length(int version) noexcept {
  switch (version) {
    case 5: return kDbmuV05Length;
    case 6: return kDbmuV06Length;
    case 7: return kDbmuV07Length;
    case 8: return kDbmuV08Length;
    default: return kDbmuV09Length;
  }
}
constexpr int dbmu_minimum(int version) noexcept {
  return version == 6 ? kDbmuV06Minimum : (version == 7 ? kDbmuV07Minimum : dbmu_length(version));
}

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

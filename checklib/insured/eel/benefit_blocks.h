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

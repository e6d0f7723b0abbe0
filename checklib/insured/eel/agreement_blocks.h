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

// DBLT (ABGABEGRUND, KENNZ-STORNO as 1 for "J", the version, and in versions
// 08 and 09 DATUM-AB of DBAL).
int check_eel_dblt(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;

}  // namespace tvr::eel

#endif

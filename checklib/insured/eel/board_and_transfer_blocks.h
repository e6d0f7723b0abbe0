// Three blocks of the DSLW chain: DBSE (version 05) and its successor DBSF
// (versions 06 to 09), the incapacity of a person employed on board (flag
// MM-ENTSEE), and DBTK, the transfer short-time work (MM-TRAKUG, versions 06
// to 09). Their lengths by version and their checks.
#ifndef TVR_INSURED_EEL_BOARD_AND_TRANSFER_BLOCKS_H
#define TVR_INSURED_EEL_BOARD_AND_TRANSFER_BLOCKS_H

#include "insured/eel/dslw.h"

namespace tvr::eel {

inline constexpr int kDbseLength = 61;
inline constexpr int kDbsfV06Length = 61;
inline constexpr int kDbsfV07Length = 58;  // versions 07 to 09
constexpr int dbsf_length(int version) noexcept { return version <= 6 ? kDbsfV06Length : kDbsfV07Length; }
inline constexpr int kDbtkV06Length = 44;
inline constexpr int kDbtkV07Length = 52;  // versions 07 to 09: with AUFSTOCKUNGSBETRAG
constexpr int dbtk_length(int version) noexcept { return version <= 6 ? kDbtkV06Length : kDbtkV07Length; }

// DBSE of version 05.
int check_eel_dbse(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;
// DBSF (the context, AE-VERGLEICHNETTO, KENNZ-STORNO as 1 for "J", processing
// date, version).
int check_eel_dbsf(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;
// DBTK (EZKV of the context, version).
int check_eel_dbtk(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;

}  // namespace tvr::eel

#endif

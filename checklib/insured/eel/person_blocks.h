// The DSLW blocks that carry no earnings data: DBNA (the insured person's
// name), DBAN (the address), DBAP (the sender's contact person, from version
// 07 on) and DBID (an identification block, from version 07 on). Their
// lengths, the least each may hold with RecordFlags 1, and their checks.
#ifndef TVR_INSURED_EEL_PERSON_BLOCKS_H
#define TVR_INSURED_EEL_PERSON_BLOCKS_H

#include "insured/eel/dslw.h"

namespace tvr::eel {

inline constexpr int kDbnaLength = 125;
inline constexpr int kDbnaMinimum = 36;  // with RecordFlags 1
inline constexpr int kDbanLength = 133;
inline constexpr int kDbanMinimum = 4;
inline constexpr int kDbapLength = 321;
inline constexpr int kDbapMinimum = 245;
inline constexpr int kDbidLength = 44;
inline constexpr int kDbidMinimum = 4;

// Each block check takes the block's first byte and the bytes remaining in
// the record from there, records the block's length error when they are too
// few (the walk still moves on by the block's full length) and answers the
// count, 9 at the ninth error.
int check_eel_dbna(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;
int check_eel_dban(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;
int check_eel_dbap(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;
int check_eel_dbid(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;

}  // namespace tvr::eel

#endif

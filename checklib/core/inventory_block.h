// DBBF, the insurance body's inventory block that DEUEV's DSME (before 2018)
// and ZAV's DSVZ (version 02) carry alike: a head of 20 bytes with the count
// of its entries, then that many entries of 72 bytes, which no check reads.
// One check serves every record that carries it, each with its own codes.
#ifndef TVR_CORE_INVENTORY_BLOCK_H
#define TVR_CORE_INVENTORY_BLOCK_H

#include "core/frame.h"
#include "core/record_view.h"

namespace tvr {

struct DbbfLayout {
  Field kennung{0, 4};
  Field anzahl{4, 1};  // the number of entries, "1"-"9"
  Field reserve{5, 15};
};
inline constexpr DbbfLayout kDbbf{};
inline constexpr int kDbbfHeadLength = 20;
inline constexpr int kDbbfEntryLength = 72;
static_assert(fields_chain(kDbbf, kDbbfHeadLength));
constexpr int dbbf_length(int count) noexcept { return kDbbfHeadLength + kDbbfEntryLength * count; }

// The record's codes of the block's rules.
struct DbbfCodes {
  int length;      // fewer than 21 bytes, or entries missing without RecordFlags 1: the check ends
  int identifier;  // KENNUNG not "DBBF": the check ends
  int count;       // the count byte is not "1" to "9" (the count is then 0)
  int reserve;     // bytes 5-19 not blank
};

// The block at `block` with `remaining` bytes behind it. `*count` receives the
// entry count (0 until the count byte is read and when it is no count), so the
// walk moves on by dbbf_length(*count) also after the length error of missing
// entries. Every entry the count names must be there; with RecordFlags 1 the
// head and one byte are enough. Answers the count, 9 at the ninth error.
int check_dbbf(CheckState& st, const char* block, int remaining, const DbbfCodes& codes, int* count) noexcept;

}  // namespace tvr

#endif

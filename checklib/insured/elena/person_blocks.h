// The person blocks of ELENA: DBNA (name), DBGB (birth data) and DBAN
// (address). Both MVDS and DSVV carry all three; each record tells the blocks
// which of the two calls them (the mode: MVDS 0, DSVV 1).
#ifndef TVR_INSURED_ELENA_PERSON_BLOCKS_H
#define TVR_INSURED_ELENA_PERSON_BLOCKS_H

#include "core/frame.h"
#include "core/person_blocks.h"
#include "core/record_view.h"

namespace tvr::elena {

// Which record calls a person block.
enum PersonBlockMode : int { kFromMvds = 0, kFromDsvv = 1 };

// DBNA (125 bytes, with RecordFlags 1 at least 36) and DBAN (133 bytes, with
// RecordFlags 1 at least 4, the missing fields read as blanks) have the
// shared layouts of core/person_blocks.h.
inline constexpr int kDbnaMinimum = 36;
inline constexpr int kDbanMinimum = 4;

// DBGB, the birth data: 117 bytes, with RecordFlags 1 at least 85.
inline constexpr int kDbgbLength = 117;
inline constexpr int kDbgbMinimum = 85;
struct DbgbLayout {
  Field kennung{0, 4};
  Field gbna{4, 30};    // birth name
  Field gbvosa{34, 20};
  Field gbnazu{54, 20};
  Field gbdt{74, 8};    // birth date, day and month 00 allowed
  Field geschlecht{82, 1};
  Field gbot{83, 34};   // birthplace
};
inline constexpr DbgbLayout kDbgb{};
static_assert(fields_chain(kDbgb, kDbgbLength));

// Each answers the error count, 9 at the ninth error; the length error and a
// wrong KENNUNG end the block check.
int check_elena_dbna(CheckState& st, const char* block, int remaining, int mode, int date) noexcept;
// `nationality`: the person's nationality key (DSVV) or null (MVDS);
// `unused` is not read (callers pass 0).
int check_elena_dbgb(CheckState& st, const char* block, int remaining, int date, const int* nationality,
                     int unused, int mode, int sender_kind) noexcept;
int check_elena_dban(CheckState& st, const char* block, int remaining, int date) noexcept;

}  // namespace tvr::elena

#endif

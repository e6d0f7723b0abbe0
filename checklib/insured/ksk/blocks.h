// The KSK data blocks: DBSA (behind a DSKS), DBMK (behind a DSMK), and the
// name and address blocks DBNA and DBAN that both records carry (the shared
// layouts of core/person_blocks.h). Each check answers the error count, 9 at
// the ninth error; a length error records the block's 910 code and ends the
// block check.
#ifndef TVR_INSURED_KSK_BLOCKS_H
#define TVR_INSURED_KSK_BLOCKS_H

#include "core/frame.h"
#include "core/person_blocks.h"
#include "core/record_view.h"

namespace tvr::ksk {

// DBSA, 22 bytes (no shortened form).
struct DbsaLayout {
  Field kennung{0, 4};
  Field flag{4, 1};
  Field kind{5, 1};
  Field begin{6, 8};
  Field end{14, 8};
};
inline constexpr DbsaLayout kDbsa{};
inline constexpr int kDbsaLength = 22;
static_assert(fields_chain(kDbsa, kDbsaLength));

// DBMK, 86 bytes (with RecordFlags 1 at least 66: RESERVE may be missing).
struct DbmkLayout {
  Field kennung{0, 4};
  Field flag_4{4, 1};
  Field flag_5{5, 1};
  Field number_6{6, 11};
  Field number_17{17, 11};
  Field period_begin{28, 8};
  Field period_end{36, 8};
  Field days{44, 2};
  Field flag_46{46, 1};
  Field legal_area{47, 1};  // "W" or "O"
  Field flag_48{48, 1};
  Field flag_49{49, 1};
  Field date_50{50, 8};
  Field date_58{58, 8};
  Field reserve{66, 20};
};
inline constexpr DbmkLayout kDbmk{};
inline constexpr int kDbmkLength = 86;
inline constexpr int kDbmkMinimum = 66;
static_assert(fields_chain(kDbmk, kDbmkLength));

// DBNA (125 bytes, with RecordFlags 1 at least 36) and DBAN (133, at least 4).
inline constexpr int kDbnaMinimum = 36;
inline constexpr int kDbanMinimum = 4;

// `date` is not read.
int check_ksk_dbsa(CheckState& st, const char* block, int remaining, int date) noexcept;
int check_ksk_dbmk(CheckState& st, const char* block, int remaining) noexcept;
int check_ksk_dbna(CheckState& st, const char* block, int remaining, int sender_kind, int date) noexcept;
int check_ksk_dban(CheckState& st, const char* block, int remaining, int sender_kind, int date) noexcept;

}  // namespace tvr::ksk

#endif

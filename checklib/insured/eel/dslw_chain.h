// What the DataBlockChains of the DSLW versions are made of: every block
// check, the chain steps of blocks whose length follows the version or a
// count, whether a block is announced, and the rule after DBMU.
#ifndef TVR_INSURED_EEL_DSLW_CHAIN_H
#define TVR_INSURED_EEL_DSLW_CHAIN_H

#include "insured/eel/agreement_blocks.h"
#include "insured/eel/benefit_blocks.h"
#include "insured/eel/board_and_transfer_blocks.h"
#include "insured/eel/dslw.h"
#include "insured/eel/earnings_blocks.h"
#include "insured/eel/employment_blocks.h"
#include "insured/eel/incapacity_blocks.h"
#include "insured/eel/maternity_blocks.h"
#include "insured/eel/person_blocks.h"
#include "insured/eel/release_blocks.h"
#include "insured/eel/working_time_blocks.h"

namespace tvr::eel {

using DslwStep = ChainStep<DslwContext>;

// The step's block is announced: its MM flag counts as "J".
template <DslwBlock B>
bool announced(const DslwContext& c) noexcept {
  return c.announces(B);
}

// The chain step of a block whose length follows the version: its check, then
// that length.
template <auto Check, auto Length>
int walk_versioned_block(CheckState& st, const char* block, int remaining, DslwContext& c,
                         int* block_length) noexcept {
  *block_length = Length(c.version);
  return Check(st, block, remaining, c);
}

// The counted blocks: DBFR of version 07 (its days) and DBVO of versions 07
// to 09 (its periods), whose length follows the count their check hands back.
inline int walk_dbfr_v07(CheckState& st, const char* block, int remaining, DslwContext& c,
                         int* block_length) noexcept {
  int days = 0;
  const int rc = check_eel_dbfr_v07(st, block, remaining, c, &days);
  *block_length = dbfr_v07_length(days);
  return rc;
}
inline int walk_dbvo_v07(CheckState& st, const char* block, int remaining, DslwContext& c,
                         int* block_length) noexcept {
  int periods = 0;
  const int rc = check_eel_dbvo_v07(st, block, remaining, c, &periods);
  *block_length = dbvo_v07_length(c.version, periods);
  return rc;
}

// The ABGABEGRUND 03 rule of versions 07 to 09, right after DBMU: without a
// cancellation, a report on GD 03 whose DBMU gives BV-GEKUEND 0 announces no
// working time (DSLW254) and no absence days (DSLW274).
int after_dbmu_v07(CheckState& st, DslwContext& c) noexcept;

}  // namespace tvr::eel

#endif

// The amount blocks of the euBP payroll record DSLA and of its DBVT block,
// and the DBVT block itself. Each block is an identifier, as a rule a
// one-byte variant flag, and a run of signed amounts; the fourteen blocks
// fall into five families of one layout each (128, 250, 416/438 bytes, DBS4,
// DBS5), whose members differ in identifier, accepted flag and a few amount
// rules.
//
// Each block check takes the CheckState, the block's first byte and the bytes
// from there to the end of the record (at least 4: the caller found the
// identifier), and where the layout differs by version the DSLA's VERNR (3 or
// 4). It answers the count, 9 at the ninth error. The caller moves on by the
// block's full length (eubp_block_length) whatever the block check found.
#ifndef TVR_AUDIT_EUBP_AMOUNT_BLOCKS_H
#define TVR_AUDIT_EUBP_AMOUNT_BLOCKS_H

#include "core/frame.h"
#include "core/framing.h"

namespace tvr::eubp {

// The full length of the 416/438 family by VERNR.
constexpr int wide_block_length(int vernr) noexcept { return vernr == 4 ? 438 : 416; }

int check_eubp_dbkg(CheckState& st, const char* block, int remaining, int vernr) noexcept;
int check_eubp_dbvk(CheckState& st, const char* block, int remaining, int vernr) noexcept;
int check_eubp_dbvs(CheckState& st, const char* block, int remaining, int vernr) noexcept;
int check_eubp_dbat(CheckState& st, const char* block, int remaining) noexcept;
int check_eubp_dbvf(CheckState& st, const char* block, int remaining) noexcept;
int check_eubp_dbva(CheckState& st, const char* block, int remaining) noexcept;
int check_eubp_dbwo(CheckState& st, const char* block, int remaining, int vernr) noexcept;
int check_eubp_dbww(CheckState& st, const char* block, int remaining, int vernr) noexcept;
int check_eubp_dbos(CheckState& st, const char* block, int remaining, int vernr) noexcept;
int check_eubp_dboa(CheckState& st, const char* block, int remaining, int vernr) noexcept;
int check_eubp_dbws(CheckState& st, const char* block, int remaining, int vernr) noexcept;
int check_eubp_dbwa(CheckState& st, const char* block, int remaining, int vernr) noexcept;
int check_eubp_dbs4(CheckState& st, const char* block, int remaining) noexcept;
int check_eubp_dbs5(CheckState& st, const char* block, int remaining) noexcept;

// The DBVT block after the last payroll group: its fixed part (158 bytes in
// VERNR 03, 159 in 04), then the nested blocks its nine markers announce. It
// adds to *length itself: the fixed part's length once its fields are done,
// then each nested block's length after its check. A length or identifier
// error adds nothing; a missing nested block ends the check with what was
// added so far.
int check_eubp_dbvt(CheckState& st, const char* block, int remaining, int* length, int vernr) noexcept;

// The blocks behind a DSLA payroll group and behind DBVT's fixed part are
// walked as ChainStep tables over this context: the VERNR and the markers
// ("J" true; an invalid marker counts as "N").
struct BlockMarks {
  int vernr;
  bool marked[9];
};

// A ChainStep's test that the block of marker I is announced.
template <int I>
bool marked(const BlockMarks& m) noexcept {
  return m.marked[I];
}

// A ChainStep's check of a block that takes the VERNR, and its full length
// for the VERNR.
template <int (*Check)(CheckState&, const char*, int, int) noexcept, int Length03, int Length04>
int walk_versioned_block(CheckState& st, const char* block, int remaining, BlockMarks& m,
                         int* block_length) noexcept {
  *block_length = m.vernr == 4 ? Length04 : Length03;
  return Check(st, block, remaining, m.vernr);
}

// The same for a block that does not take the VERNR.
template <int (*Check)(CheckState&, const char*, int) noexcept, int Length>
int walk_plain_block(CheckState& st, const char* block, int remaining, BlockMarks&, int* block_length) noexcept {
  *block_length = Length;
  return Check(st, block, remaining);
}

}  // namespace tvr::eubp

#endif

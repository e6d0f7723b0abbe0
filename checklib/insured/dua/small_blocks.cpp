// The small blocks of the DSME chain: DBEU (country of birth), DBKS (miners'
// and seamen's health insurance), DBSV (social-insurance card), DBVR
// (assignment of an insurance number), DBRG (reply on marginal employment) and
// DBSO (immediate report, with its cancellation mark).
//
// The walk needs each block's length and DBSO's cancellation mark; the field
// rules of the blocks are added here.
#include "core/framing.h"
#include "core/record_view.h"
#include "insured/dua/dsme.h"
#include "insured/dua/messages.h"

namespace tvr::dua {
namespace {

// Length, then the identifier; a wrong identifier lets the check go on.
bool open_block(CheckState& st, const char* block, int remaining, int full, int minimum, int length_code,
                const char (&id)[5], int id_code) noexcept {
  if (!check_block_length(st, remaining, full, minimum, length_code)) return false;
  if (!starts_with_block_id(id, block, remaining)) record_error(st, id_code);
  return true;
}

}  // namespace

int check_dua_dbeu(CheckState& st, const char* block, int remaining, int) noexcept {
  if (!check_block_length(st, remaining, 27, 7, DBEU910)) return st.count;
  if (!starts_with_block_id("DBEU", block, remaining)) TVR_RECORD(st, DBEU001);  // ends the block check
  return st.count;
}

int check_dua_dbks(CheckState& st, const char* block, int remaining, int, int, int, int, int, int, int) noexcept {
  open_block(st, block, remaining, 220, 5, DBKS910, "DBKS", DBKS001);
  return st.count;
}

int check_dua_dbsv(CheckState& st, const char* block, int remaining) noexcept {
  open_block(st, block, remaining, 5, 5, DBSV910, "DBSV", DBSV001);
  return st.count;
}

int check_dua_dbvr(CheckState& st, const char* block, int remaining, int, int, int, int, int, int, int,
                   int) noexcept {
  open_block(st, block, remaining, 20, 8, DBVR910, "DBVR", DBVR001);
  return st.count;
}

int check_dua_dbrg(CheckState& st, const char* block, int remaining) noexcept {
  open_block(st, block, remaining, 208, 208, DBRG910, "DBRG", DBRG001);
  return st.count;
}

int check_dua_dbso(CheckState& st, const char* block, int remaining, int* cancel, int) noexcept {
  if (!open_block(st, block, remaining, 13, 13, DBSO910, "DBSO", DBSO001)) return st.count;
  const char storno = block[4];
  *cancel = storno == 'J' ? 1 : (storno == 'N' ? 0 : -1);
  return st.count;
}

}  // namespace tvr::dua

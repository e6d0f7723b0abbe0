// The last blocks of the DSME chain: DBKV (health-insurance data, in a short
// and a long form) and the insurance body's inventory blocks DBBF (before
// 2018) and DBBM (from 2018).
//
// The walk needs DBKV's form and cancellation mark and DBBF's entry count; the
// field rules of the blocks are added here.
#include "core/framing.h"
#include "core/record_view.h"
#include "core/text.h"
#include "insured/dua/dsme.h"
#include "insured/dua/messages.h"

namespace tvr::dua {

int check_dua_dbkv(CheckState& st, const char* block, int remaining, int* cancel, int, int, int date, int, int,
                   int* long_form, int) noexcept {
  // Before 20141201 the short form; from then more than 82 bytes select the
  // long form, and from 20150101 the long form is required.
  *long_form = date >= 20150101 || (date >= 20141201 && remaining > 82) ? 1 : 0;
  const bool ok = *long_form ? check_block_length(st, remaining, 150, 97, DBKV910)
                             : check_block_length(st, remaining, 82, 50, DBKV910);
  if (!ok) return st.count;
  if (!starts_with_block_id("DBKV", block, remaining)) {
    TVR_RECORD(st, DBKV001);
    return st.count;
  }
  const char storno = block[4];
  *cancel = storno == 'J' ? 1 : (storno == 'N' ? 0 : -1);
  return st.count;
}

int check_dua_dbbf(CheckState& st, const char* block, int remaining, int, int, int* count) noexcept {
  *count = 0;
  if (remaining <= 20) {
    TVR_RECORD(st, DBBF910);
    return st.count;
  }
  if (!starts_with_block_id("DBBF", block, remaining)) {
    TVR_RECORD(st, DBBF001);
    return st.count;
  }
  const char n = block[4];
  if (n >= '1' && n <= '9')
    *count = n - '0';
  else
    TVR_RECORD(st, DBBF010);
  return st.count;
}

int check_dua_dbbm(CheckState& st, const char* block, int remaining, int, int, int, int, int, int) noexcept {
  // From 79 bytes on the fields beyond the end are read as blanks.
  if (remaining < 79) {
    TVR_RECORD(st, DBBM910);
    return st.count;
  }
  if (!starts_with_block_id("DBBM", block, remaining)) TVR_RECORD(st, DBBM001);
  return st.count;
}

}  // namespace tvr::dua

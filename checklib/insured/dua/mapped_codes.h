// The field checks of core answer 0 or a negative result; a record maps each
// result to its own error number by a table indexed by the negated result.
#ifndef TVR_INSURED_DUA_MAPPED_CODES_H
#define TVR_INSURED_DUA_MAPPED_CODES_H

#include "core/frame.h"
#include "core/framing.h"

namespace tvr::dua {

// Records codes[-rc] for rc = -1, -2, ...; 0, results beyond the table and
// entries of kNoCode record nothing.
template <int N>
int record_mapped(CheckState& st, int rc, const int (&codes)[N]) noexcept {
  if (rc < 0 && -rc < N && codes[-rc] != kNoCode) TVR_RECORD(st, codes[-rc]);
  return st.count;
}

}  // namespace tvr::dua

#endif

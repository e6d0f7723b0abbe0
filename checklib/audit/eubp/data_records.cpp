// The euBP records the procedure does not take. Every data record it takes
// (DSAG, DSAN, DSBN, DSEK, DSKB, DSLA, DSGM, DSSM and DSUM) stands in a file
// of its own over the shared head and end (record_head.h).
#include "audit/eubp/eubp.h"

namespace tvr::eubp {

// The records the procedure does not take: one code for any input.
int check_eubp_dskk(CheckState& st, const char*, int*, int, const char*, const char*) noexcept {
  return record_error(st, DSKKZ99);
}
int check_eubp_dssl(CheckState& st, const char*, int*, int, const char*, const char*) noexcept {
  return record_error(st, DSSLZ99);
}

}  // namespace tvr::eubp

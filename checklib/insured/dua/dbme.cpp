// DBME, the reporting facts of a DSME: the period, the earnings, the
// contribution group, the occupation key and the legal area.
//
// The walk needs the block's length and the values the rules between the
// blocks read: the cancellation mark, ZEITRAUM-BEGINN and ZEITRAUM-ENDE, and
// the ALV digit of the BEITRAGSGRUPPE. The field rules of the block are added
// here.
#include "core/dates.h"
#include "core/framing.h"
#include "core/record_view.h"
#include "insured/dua/dsme.h"
#include "insured/dua/messages.h"

namespace tvr::dua {

int check_dua_dbme(CheckState& st, const char* block, int remaining, DsmeContext& c) noexcept {
  const bool old_version = c.version <= 2;
  const int full = old_version ? 46 : 147;
  const int minimum = old_version ? 35 : 47;
  if (!check_block_length(st, remaining, full, minimum, DBME910)) return st.count;
  const PaddedView<147> b(block, remaining < full ? remaining : full);
  if (!b.equals(0, "DBME")) {
    TVR_RECORD(st, DBME001);
    return st.count;
  }
  const char storno = b.ch(4);
  c.cancel = storno == 'J' ? 1 : (storno == 'N' ? 0 : -1);
  c.zrbg = b.numeric(6, 8) ? parse_date(b.at(6), kDateYmd) : -1;
  c.zren = b.numeric(14, 8) ? parse_date_or_zero(b.at(14), kDateYmd) : 0;
  c.dbme_alv = b.numeric(31, 4) ? b.byte(33) - '0' : 0;
  return st.count;
}

}  // namespace tvr::dua

// DXAV (the exception-agreement application): its length step and KENNUNG.
// The fields and counted groups behind them follow with the check of this
// record; its head, addresses and contact address are those of
// application_parts.h with DXAV's codes.
#include "certificates/a1/a1.h"
#include "core/framing.h"

namespace tvr::a1 {

int check_a1_dxav(CheckState& st, const char* record, int* length, int, const char*,
                  const char* timestamp) noexcept {
  int date = 0;
  get_check_date(timestamp, &date, nullptr);
  RecordArg arg(record, length);
  if (!check_record_length(st, arg, kDxavLength, kDxavMinimum, false, DXAV910)) return st.count;
  const PaddedView<kDxavMinimum> rec(arg.data, arg.given < kDxavMinimum ? arg.given : kDxavMinimum);
  if (!rec.equals(0, "DXAV")) TVR_RECORD(st, DXAVP10);
  // DXAV001 and the rules of the head, the declarations and the counted groups
  // DXAV910 surplus beyond the announced groups
  return st.count;
}

}  // namespace tvr::a1

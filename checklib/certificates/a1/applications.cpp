// DXA1 (the posting application) and DXAV (the exception-agreement
// application): their length step and KENNUNG. The fields and counted groups
// behind them follow with the checks of these records.
#include "certificates/a1/a1.h"
#include "core/framing.h"

namespace tvr::a1 {

int check_a1_dxa1(CheckState& st, const char* record, int* length, int, const char*,
                  const char* timestamp) noexcept {
  int date = 0;
  get_check_date(timestamp, &date, nullptr);
  RecordArg arg(record, length);
  // A longer record holds counted groups; its surplus is judged behind them.
  if (!check_record_length(st, arg, kDxa1Length, kDxa1Minimum, false, DXA1910)) return st.count;
  const PaddedView<kDxa1Minimum> rec(arg.data, arg.given < kDxa1Minimum ? arg.given : kDxa1Minimum);
  if (!rec.equals(0, "DXA1")) TVR_RECORD(st, DXA1P10);
  // DXA1001 and the rules of the head, the addresses and the later sections
  // DXA1910 surplus beyond the announced groups
  return st.count;
}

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

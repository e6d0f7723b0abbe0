// DSVZ, the ZAV data record: a paying agent of pensions reports a pension
// recipient to the recipient's health insurer, or the insurer answers. The
// fixed part is 190 bytes (version 01); the blocks DBZK, DBNA, DBGA, DBKZ,
// DBAN and DBPS or DBBF follow as its markers announce them.
#include "core/framing.h"
#include "insured/zav/zav.h"

namespace tvr::zav {
namespace {

inline constexpr int kDsvzLength = 190;         // the fixed part of version 01
inline constexpr int kDsvzShortMinimum = 175;   // with RecordFlags 1, before 20180101

}  // namespace

int check_zav_dsvz(CheckState& st, const char* record, int* length, int sender_kind,
                   [[maybe_unused]] const char* summary, const char* timestamp) noexcept {
  int date = 0, time = 0;
  get_check_date(timestamp, &date, &time);
  RecordArg arg(record, length);

  // Length: 190 or more (the bytes behind are the blocks), or with RecordFlags
  // 1 before 20180101 at least 175. 190 is written back whenever the given
  // length differs, a negative one included.
  const int minimum = before(date, kJan2018) ? kDsvzShortMinimum : kDsvzLength;
  if (!check_record_length(st, arg, kDsvzLength, minimum, false, DSVZ910, NegativeLength::writes_full_length))
    return st.count;
  const PaddedView<kDsvzLength> rec(arg.data, arg.given);

  if (!rec.field(kRecordHead.kennung).equals("DSVZ")) TVR_RECORD(st, DSVZv01);
  if (!is_zav_sender_kind(sender_kind)) TVR_RECORD(st, DSVZ004);
  if (!rec.field(kRecordHead.verfahren).equals("ZAHLS")) TVR_RECORD(st, DSVZv05);

  // ABSN (DSVZ020, DSVZ022, DSVZv10), EPNR (DSVZ030, DSVZ032, DSVZv32), VERNR
  // (DSVZ040, DSVZ042), ED (DSVZ050-DSVZ056), FEKZ and FEAN (DSVZ060-DSVZv50),
  // KVNR, BBNRVU, BBNRKK, BBNRAS, GD, the markers, VSNR, the combination rules
  // (DSVZ248), the DataBlockChain and the DBFE blocks follow here.
  return st.count;
}

}  // namespace tvr::zav

// The DGUV data records as far as their checks stand: the length rule of each
// record's fixed part and its KENNUNG. The wage statement DSLN (494 bytes
// before its groups and blocks), the master-data request DSAS (463 bytes
// before its blocks) and the answer DSSD (570 bytes before its entries) have
// no shortened form; the bytes behind the fixed part are the record's groups,
// blocks and entries, examined with the records' other rules.
#include "audit/dguv/dguv.h"
#include "core/record_view.h"

namespace tvr::dguv {
namespace {

struct DataRecordShape {
  const char* kennung;  // 4 characters
  int length;           // the fixed part's length, written back whenever the given one differs
  int kennung_code;
  int length_code;
  NegativeLength negative;
};

// DSSD writes its length back always, a negative given length included.
constexpr DataRecordShape kDsln{"DSLN", 494, DSLN001, DSLN910, NegativeLength::writes_nothing};
constexpr DataRecordShape kDsas{"DSAS", 463, DSAS001, DSAS910, NegativeLength::writes_nothing};
constexpr DataRecordShape kDssd{"DSSD", 570, DSSD001, DSSD910, NegativeLength::writes_full_length};

// Every record's identifier stands in its first four bytes.
constexpr Field kKennung{0, 4};

int check_fixed_length_and_kennung(CheckState& st, const DataRecordShape& shape, const char* record,
                                   int* length) noexcept {
  RecordArg arg(record, length);
  if (!check_record_length(st, arg, shape.length, shape.length, false, shape.length_code, shape.negative))
    return st.count;
  if (!field_at(arg.data, kKennung).equals_bytes(shape.kennung)) TVR_RECORD(st, shape.kennung_code);
  return st.count;
}

}  // namespace

int check_dguv_dsln(CheckState& st, const char* record, int* length, int, const char*, const char*) noexcept {
  return check_fixed_length_and_kennung(st, kDsln, record, length);
}

int check_dguv_dsas(CheckState& st, const char* record, int* length, int, const char*, const char*) noexcept {
  return check_fixed_length_and_kennung(st, kDsas, record, length);
}

int check_dguv_dssd(CheckState& st, const char* record, int* length, int, const char*, const char*) noexcept {
  return check_fixed_length_and_kennung(st, kDssd, record, length);
}

}  // namespace tvr::dguv

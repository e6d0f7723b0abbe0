// The heads of the DEUEV data records DSQU (acknowledgement) and DSVV:
// each applies the framing's length rules and its identifier test, so a file
// can be walked record by record. Their field rules are not built yet.
#include "core/framing.h"
#include "core/record_view.h"
#include "insured/dua/dua.h"

namespace tvr::dua {
namespace {

// A record's identifier and lengths (full, and the least with RecordFlags 1).
struct RecordShape {
  const char (&kennung)[5];
  int length;
  int minimum;
};
inline constexpr RecordShape kDsqu{"DSQU", 190, 65};
// DSVV: any length of at least 174 is read; the record is 200 bytes long.
inline constexpr int kDsvvLength = 200;
inline constexpr int kDsvvMinimum = 174;

int check_length_and_id(CheckState& st, const char* record, int* length, const RecordShape& shape,
                        int length_code, int id_code) noexcept {
  RecordArg arg(record, length);
  if (!check_record_length(st, arg, shape.length, shape.minimum, false, length_code)) return st.count;
  const PaddedView<kRecordHeadLength> head(arg.data, arg.given);
  if (!head.field(kRecordHead.kennung).equals(shape.kennung)) TVR_RECORD(st, id_code);
  return st.count;
}

}  // namespace

int check_dua_dsqu(CheckState& st, const char* record, int* length, int, const char*,
                   const char*) noexcept {
  return check_length_and_id(st, record, length, kDsqu, DSQUv55, DSQUv01);
}

int check_dua_dsvv(CheckState& st, const char* record, int* length, int, const char*,
                   const char*) noexcept {
  // Any length of at least 174 is read (the missing tail as blanks); a shorter
  // record is refused whatever the flags, and the length is left as given.
  RecordArg arg(record, length);
  if (arg.given < kDsvvMinimum) {
    record_error(st, DSVV910);
    return st.count;
  }
  const PaddedView<kRecordHeadLength> head(arg.data, arg.given);
  if (!head.field(kRecordHead.kennung).equals("DSVV")) TVR_RECORD(st, DSVV001);
  if (arg.given != kDsvvLength) arg.write_length(kDsvvLength);
  return st.count;
}

}  // namespace tvr::dua

// The DEUEV data records whose field rules are not checked yet: each applies
// the framing's length rules and its identifier test, so a file can already be
// walked record by record.
#include "core/record_view.h"
#include "insured/dua/dua.h"

namespace tvr::dua {
namespace {

int check_length_and_id(CheckState& st, const char* record, int* length, int full, int minimum,
                        int length_code, const char (&id)[5], int id_code) noexcept {
  const RecordArg arg(record, length);
  if (!check_record_length(st, arg, full, minimum, false, length_code)) return st.count;
  const PaddedView<4> head(arg.data, arg.given);
  if (!head.equals(0, id)) TVR_RECORD(st, id_code);
  return st.count;
}

}  // namespace

int check_dua_dsqu(CheckState& st, const char* record, int* length, int, const char*,
                   const char*) noexcept {
  return check_length_and_id(st, record, length, 190, 65, DSQUv55, "DSQU", DSQUv01);
}

int check_dua_dsvv(CheckState& st, const char* record, int* length, int, const char*,
                   const char*) noexcept {
  // Any length of at least 174 is read (the missing tail as blanks); a shorter
  // record is refused whatever the flags, and the length is left as given.
  const RecordArg arg(record, length);
  if (arg.given < 174) {
    record_error(st, DSVV910);
    return st.count;
  }
  if (!PaddedView<4>(arg.data, arg.given).equals(0, "DSVV")) TVR_RECORD(st, DSVV001);
  if (arg.given != 200) arg.write_length(200);
  return st.count;
}

}  // namespace tvr::dua

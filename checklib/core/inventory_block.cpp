// The DBBF check that the records carrying the inventory block share.
#include "core/inventory_block.h"

#include "core/framing.h"

namespace tvr {

int check_dbbf(CheckState& st, const char* block, int remaining, const DbbfCodes& codes, int* count) noexcept {
  *count = 0;
  if (remaining <= kDbbfHeadLength) {
    TVR_RECORD(st, codes.length);
    return st.count;
  }
  // The head is there whole from here on.
  const auto field = [block](Field f) { return field_at(block, f); };
  if (!field(kDbbf.kennung).equals("DBBF")) {
    TVR_RECORD(st, codes.identifier);
    return st.count;
  }
  const char n = field(kDbbf.anzahl).ch();
  if (n >= '1' && n <= '9')
    *count = n - '0';
  else
    TVR_RECORD(st, codes.count);
  // Every entry the count names must be there (with RecordFlags 1 the head is enough).
  if (!check_block_length(st, remaining, dbbf_length(*count), kDbbfHeadLength + 1, codes.length)) return st.count;
  if (!field(kDbbf.reserve).blank()) TVR_RECORD(st, codes.reserve);
  // The entries are not read.
  return st.count;
}

}  // namespace tvr

// The one loop over a layout's rows (field_rows.h).
#include "audit/eubp/field_rows.h"

#include <cstring>

#include "core/framing.h"

namespace tvr::eubp {
namespace {

// An amount of the pair rule counts as empty when blank or all zeros.
bool empty_amount(const char* amount) noexcept {
  return is_blank(amount, 10) || std::memcmp(amount, "0000000000", 10) == 0;
}

int check_row(CheckState& st, const char* base, const FieldRow& r) noexcept {
  const FieldBytes f{base + r.offset, r.width};
  switch (r.rule) {
    case RowRule::signed_amount:
      return check_signed_amount(st, FieldBytes{f.data, 1}, FieldBytes{f.data + 1, r.width - 1}, r.form,
                                 {r.code, r.code2});
    case RowRule::digits:
      if (!f.numeric()) TVR_RECORD(st, r.code);
      return st.count;
    case RowRule::digits_or_blank:
      if (!f.numeric() && !f.blank()) TVR_RECORD(st, r.code);
      return st.count;
    case RowRule::blank:
      if (!f.blank()) TVR_RECORD(st, r.code);
      return st.count;
    case RowRule::not_blank:
      if (f.blank()) TVR_RECORD(st, r.code);
      return st.count;
    case RowRule::one_of:
      if (!byte_in(r.chars, f.ch())) TVR_RECORD(st, r.code);
      return st.count;
    case RowRule::month: {
      const int m = f.digits();
      if (m < 0) return record_error(st, r.code);
      if (m < 1 || m > 12) TVR_RECORD(st, r.code2);
      return st.count;
    }
    case RowRule::stamp: {
      const CreationStamp s = read_creation_stamp(f);
      if (!s.digits) return record_error(st, r.code);
      if (s.date < 0) TVR_RECORD(st, r.code2);
      if (s.time < 0) TVR_RECORD(st, r.code3);
      return st.count;
    }
    case RowRule::pair_empty: {
      // An amount that is no number has its own code and is not empty.
      const char* first = f.data + 1;
      const char* second = f.data + 12;
      if (empty_amount(first) && empty_amount(second)) TVR_RECORD(st, r.code);
      return st.count;
    }
  }
  return st.count;
}

}  // namespace

int check_rows(CheckState& st, const char* base, const FieldRow* rows, int count) noexcept {
  for (int i = 0; i < count; ++i)
    if (check_row(st, base, rows[i]) == kMaxErrors) return kMaxErrors;
  return st.count;
}

}  // namespace tvr::eubp

// The one loop over a layout's rows (field_rows.h).
#include "audit/eubp/field_rows.h"

#include <cstdint>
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

// Whether a signed amount of 11 bytes passes: the sign blank, "+" or
// "-" and the ten bytes behind it in the row's form. Most rows of a payroll
// record are such amounts and nearly all pass, so they are settled here in two
// overlapping words (bytes 0-7 and 3-10) without a call; a row that fails goes
// to check_row, which records its codes.
[[gnu::always_inline]] inline bool amount_passes(const char* f, AmountForm form) noexcept {
  using namespace words;
  constexpr std::uint64_t kSignByte = first_bytes(1);
  const std::uint64_t head = load(f) & ~kSignByte;  // the sign byte cleared
  const std::uint64_t tail = load(f + 3);
  const auto sign = static_cast<unsigned char>(f[0]);
  if (sign != ' ' && sign != '+' && sign != '-') return false;
  const auto filled_with = [&](std::uint64_t pattern) noexcept {
    return (head | (pattern & kSignByte)) == pattern && tail == pattern;
  };
  switch (form) {
    case AmountForm::digits:
      return all_digits(head | (kDigitHigh & kSignByte)) && all_digits(tail);
    case AmountForm::digits_or_blank:
      return (all_digits(head | (kDigitHigh & kSignByte)) && all_digits(tail)) || filled_with(kBlanks);
    case AmountForm::zeros:
      return filled_with(kDigitHigh);
  }
  return false;
}

}  // namespace

int check_rows(CheckState& st, const char* base, const FieldRow* rows, int count) noexcept {
  for (int i = 0; i < count; ++i) {
    const FieldRow& r = rows[i];
    if (r.rule == RowRule::signed_amount && r.width == 11 && amount_passes(base + r.offset, r.form)) continue;
    if (check_row(st, base, r) == kMaxErrors) return kMaxErrors;
  }
  return st.count;
}

}  // namespace tvr::eubp

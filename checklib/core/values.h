// Small value tests the rules of every procedure read by: a value in a range,
// a value among a few, and the J/N marks of the records.
#ifndef TVR_CORE_VALUES_H
#define TVR_CORE_VALUES_H

namespace tvr {

// first <= value <= last
constexpr bool in(int value, int first, int last) noexcept { return value >= first && value <= last; }

// The value is one of the candidates.
template <typename... T>
constexpr bool one_of(int value, T... candidates) noexcept {
  return ((value == candidates) || ...);
}

// A cancellation mark (KENNZ-STORNO and its like): "J" 1, "N" 0, anything else -1.
constexpr int read_cancel_mark(char mark) noexcept { return mark == 'J' ? 1 : (mark == 'N' ? 0 : -1); }

}  // namespace tvr

#endif

// Small value tests that the DEUEV rules read by: a value in a range, a value
// among a few, the number of two digit characters.
#ifndef TVR_INSURED_DUA_VALUE_TESTS_H
#define TVR_INSURED_DUA_VALUE_TESTS_H

namespace tvr::dua {

// first <= value <= last
constexpr bool in(int value, int first, int last) noexcept { return value >= first && value <= last; }

template <typename... T>
constexpr bool one_of(int value, T... candidates) noexcept {
  return ((value == candidates) || ...);
}

// Two digit characters as a number; no digit test (callers test the field first).
constexpr int two_digits(const char* p) noexcept { return (p[0] - '0') * 10 + (p[1] - '0'); }

}  // namespace tvr::dua

#endif

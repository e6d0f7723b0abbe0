// Field tests for the hot paths of the record checks, where text.h's general
// loops cost more than the field's shape needs: short fields read with two
// overlapping 4-byte loads, long blank runs (adjacent reserve areas) and
// reference characters tested with one branch per field. Each answers
// exactly what the plain form in text.h answers (tests/core/field_scan_test.cpp
// compares them over every byte value at every position). Every load stays
// inside the given bytes.
#ifndef TVR_CORE_FIELD_SCAN_H
#define TVR_CORE_FIELD_SCAN_H

#include <cstdint>
#include <cstring>

#include "core/text.h"

namespace tvr::scan {

inline std::uint32_t load4(const char* p) noexcept {
  std::uint32_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}
constexpr std::uint32_t kBlanks4 = 0x20202020U;

// is_blank for a field of 1 to 8 bytes: from 4 bytes on two 4-byte loads,
// the second overlapping the first, so none reads past the field.
inline bool blank_short(const char* p, int length) noexcept {
  if (length >= 4) return load4(p) == kBlanks4 && load4(p + length - 4) == kBlanks4;
  for (int i = 0; i < length; ++i)
    if (p[i] != ' ') return false;
  return true;
}

// is_blank for a run of 8 bytes or more (several adjacent fields): the words'
// differences from blanks gathered, one test at the end (a loop the compiler
// unrolls and vectorizes where the length is known). A run that is not blank
// is then told apart field by field.
inline bool blank_run(const char* p, int length) noexcept {
  std::uint64_t others = 0;
  int i = 0;
  for (; i + 8 <= length; i += 8) others |= words::load(p + i) ^ words::kBlanks;
  if (i < length) others |= words::load(p + length - 8) ^ words::kBlanks;
  return others == 0;
}

// One reference character (A-Z, a-z, digits, blank, '-', '.', '/'), told
// without branches: a-z folded onto A-Z, "-./0123456789" as one range.
constexpr unsigned char reference_char(unsigned char c) noexcept {
  const unsigned char letter = static_cast<unsigned char>((c & 0xDF) - 'A') < 26;
  const unsigned char digit_or_sign = static_cast<unsigned char>(c - '-') < 13;
  return letter | digit_or_sign | (c == ' ');
}

// check_reference_chars == 0: trailing blanks are reference characters
// themselves, so the whole width is tested, every byte alike (a loop the
// compiler vectorizes where the width is known).
inline bool reference_chars(const char* p, int width) noexcept {
  unsigned char ok = 1;
  for (int i = 0; i < width; ++i) ok &= reference_char(static_cast<unsigned char>(p[i]));
  return ok != 0;
}

}  // namespace tvr::scan

#endif

// ascii_lower and fold_nocase are tables built from their rules: every byte
// under every charset against the rules written out plainly.
#include <gtest/gtest.h>

#include "core/text.h"

namespace tvr {
namespace {

unsigned char reference_ascii_lower(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

unsigned char reference_fold(unsigned char c, int charset) {
  if (c >= 0x20 && c <= 0x7E) return reference_ascii_lower(c);
  const unsigned char latin1[][2] = {{0xC4, 0xE4}, {0xD6, 0xF6}, {0xDC, 0xFC}};
  const unsigned char cp850[][2] = {{0x8E, 0x84}, {0x99, 0x94}, {0x9A, 0x81}};
  for (const auto& pair : charset == 1 ? latin1 : cp850)
    if (c == pair[0]) return pair[1];
  return c;
}

TEST(CaseFold, EveryByteUnderEveryCharset) {
  for (int b = 0; b < 256; ++b) {
    const auto c = static_cast<unsigned char>(b);
    EXPECT_EQ(ascii_lower(c), reference_ascii_lower(c)) << b;
    for (int charset : {1, 2, 0, -1, 7})
      EXPECT_EQ(fold_nocase(c, charset), reference_fold(c, charset)) << b << " charset " << charset;
  }
  static_assert(ascii_lower('Q') == 'q' && fold_nocase(0xC4, 1) == 0xE4 && fold_nocase(0x8E, 2) == 0x84);
}

}  // namespace
}  // namespace tvr

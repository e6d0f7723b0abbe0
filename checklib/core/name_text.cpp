/*
 * Summarises a field's text in one pass: the OR of every byte's class, plus one bit per neighbour
 * rule broken, each judged against the previous byte or its class.
 */
#include "core/name_text.h"

namespace tvr::name_text {

TextSummary summarise_text(const Byte* p, int length, const ClassTable& classes) noexcept {
  std::uint16_t present = 0;
  unsigned pairs = 0;
  std::uint16_t before = 0;  // the class of the byte before (none at the start)
  int first_digit = -1;
  for (int i = 0; i < length; ++i) {
    const Byte c = p[i];
    const std::uint16_t k = classes[c];
    present = static_cast<std::uint16_t>(present | k);
    if (k != kLetter) {  // a letter breaks no rule about neighbours
      if (i > 0 && p[i - 1] == c) {
        if ((k & kDoublingRefused) != 0 || c == 0xB4) pairs |= kDoubledSpecial;
        if (c == '"') pairs |= kDoubledQuote;
      }
      if ((before == kBlank && k == kHyphen) || (before == kHyphen && k == kBlank)) pairs |= kBlankNextToHyphen;
      if (k == kDot) {
        if ((before & kLetter) == 0) pairs |= kDotNotAfterLetter;
        if ((before & (kLetter | kDigit)) == 0) pairs |= kDotNotAfterLetterOrDigit;
      } else if (k == kDigit) {
        if (first_digit < 0) first_digit = i;
        else if (i > first_digit + 1) pairs |= kSplitDigits;
        // At the start before is 0, so a leading digit sets this bit.
        if (before != kDigit && before != kBlank) pairs |= kDigitsWithoutBlank;
      }
    }
    // Updated after letters too, so "a1" sets kDigitsWithoutBlank.
    before = k;
  }
  return {present, static_cast<std::uint8_t>(pairs)};
}

}  // namespace tvr::name_text

// Letter classes of the two record character sets.
#ifndef TVR_CORE_CHARSET_H
#define TVR_CORE_CHARSET_H

#include <array>
#include <cstddef>

#include "core/tables/letters_cp850.h"
#include "core/tables/letters_latin1.h"

namespace tvr {

// One flag per byte value: the letters of a character set.
using LetterClass = std::array<bool, 256>;

// Built at compile time from the ranges of a class.
template <std::size_t N>
constexpr LetterClass make_letter_class(const tables::ByteRange (&ranges)[N]) noexcept {
  LetterClass flags{};
  for (const auto& r : ranges)
    for (int c = r.first; c <= r.last; ++c) flags[static_cast<std::size_t>(c)] = true;
  return flags;
}

inline constexpr LetterClass kLatin1Letters = make_letter_class(tables::kLettersLatin1);
inline constexpr LetterClass kCp850Letters = make_letter_class(tables::kLettersCp850);

// The letters of ISO 8859-1 for CharsetId 1, of code page 850 for every other
// value.
constexpr const LetterClass& letters_of(int charset) noexcept {
  return charset == 1 ? kLatin1Letters : kCp850Letters;
}

// 1 when the byte is a letter of ISO 8859-1 (CharsetId 1) or of code page 850
// (every other CharsetId), else 0. Inline: the text rules ask it per byte.
inline int char_is_letter(unsigned char c, int charset) noexcept { return letters_of(charset)[c] ? 1 : 0; }
inline int char_is_letter(char c, int charset) noexcept {
  return char_is_letter(static_cast<unsigned char>(c), charset);
}

}  // namespace tvr

#endif

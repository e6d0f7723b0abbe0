// Word lists in code page 850 derived at compile time from their ISO 8859-1
// form, so that the two never differ but in the bytes of the German letters:
//
//   inline constexpr auto kPrefixTextsCp850 = cp850_texts(kPrefixWordsLatin1);
//   inline constexpr auto kPrefixWordsCp850 = words_of(kPrefixTextsCp850, kPrefixWordsLatin1);
#ifndef TVR_CORE_TABLES_CP850_WORDS_H
#define TVR_CORE_TABLES_CP850_WORDS_H

#include <array>
#include <cstddef>

#include "core/tables/word.h"

namespace tvr::tables {

inline constexpr std::size_t kMaxWordLength = 31;

// The code page 850 byte of an ISO 8859-1 letter of the word lists (umlauts
// and sharp s); 0 for a byte above 0x7F that the lists must not hold.
constexpr char latin1_letter_to_cp850(char c) noexcept {
  switch (static_cast<unsigned char>(c)) {
    case 0xE4: return '\x84';  // a umlaut
    case 0xF6: return '\x94';  // o umlaut
    case 0xFC: return '\x81';  // u umlaut
    case 0xC4: return '\x8E';  // A umlaut
    case 0xD6: return '\x99';  // O umlaut
    case 0xDC: return '\x9A';  // U umlaut
    case 0xDF: return '\xE1';  // sharp s
    default: return static_cast<unsigned char>(c) < 0x80 ? c : '\0';
  }
}

// The texts of a list in code page 850, NUL-terminated, one fixed slot each.
template <std::size_t N>
constexpr std::array<std::array<char, kMaxWordLength + 1>, N> cp850_texts(const Word (&latin1)[N]) {
  std::array<std::array<char, kMaxWordLength + 1>, N> texts{};
  for (std::size_t i = 0; i < N; ++i) {
    if (latin1[i].length < 0 || static_cast<std::size_t>(latin1[i].length) > kMaxWordLength)
      throw "a word is longer than the slots of the derived list";
    for (int j = 0; j < latin1[i].length; ++j) {
      const char c = latin1_letter_to_cp850(latin1[i].text[j]);
      if (c == '\0') throw "a word holds a byte without a code page 850 form";
      texts[i][static_cast<std::size_t>(j)] = c;
    }
  }
  return texts;
}

// The Words of derived texts, with the lengths of the source list.
template <std::size_t N>
constexpr std::array<Word, N> words_of(const std::array<std::array<char, kMaxWordLength + 1>, N>& texts,
                                       const Word (&source)[N]) {
  std::array<Word, N> words{};
  for (std::size_t i = 0; i < N; ++i) words[i] = Word{texts[i].data(), source[i].length};
  return words;
}

}  // namespace tvr::tables

#endif

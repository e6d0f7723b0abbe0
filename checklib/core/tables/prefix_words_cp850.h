// The prefix words of names (VORSATZWORT) in code page 850: the ISO 8859-1 list with its
// umlauts and sharp s in their code page 850 bytes, derived at compile time.
#ifndef TVR_CORE_TABLES_PREFIX_WORDS_CP850_H
#define TVR_CORE_TABLES_PREFIX_WORDS_CP850_H

#include "core/tables/cp850_words.h"
#include "core/tables/prefix_words_latin1.h"

namespace tvr::tables {

inline constexpr auto kPrefixTextsCp850 = cp850_texts(kPrefixWordsLatin1);
inline constexpr auto kPrefixWordsCp850 = words_of(kPrefixTextsCp850, kPrefixWordsLatin1);

}  // namespace tvr::tables

#endif

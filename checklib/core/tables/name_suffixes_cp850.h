// The name suffixes (NAMENSZUSATZ) in code page 850: the ISO 8859-1 list with its
// umlauts and sharp s in their code page 850 bytes, derived at compile time.
#ifndef TVR_CORE_TABLES_NAME_SUFFIXES_CP850_H
#define TVR_CORE_TABLES_NAME_SUFFIXES_CP850_H

#include "core/tables/cp850_words.h"
#include "core/tables/name_suffixes_latin1.h"

namespace tvr::tables {

inline constexpr auto kNameSuffixTextsCp850 = cp850_texts(kNameSuffixesLatin1);
inline constexpr auto kNameSuffixesCp850 = words_of(kNameSuffixTextsCp850, kNameSuffixesLatin1);

}  // namespace tvr::tables

#endif

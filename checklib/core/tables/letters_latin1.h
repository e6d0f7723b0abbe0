// The letters of ISO 8859-1 (CharsetId 1) as ranges of byte values: the ASCII
// letters and the accented letters, without the multiplication and division
// signs (0xD7, 0xF7). The ordinal indicators and the micro sign are no letters.
#ifndef TVR_CORE_TABLES_LETTERS_LATIN1_H
#define TVR_CORE_TABLES_LETTERS_LATIN1_H

#include "core/tables/byte_range.h"

namespace tvr::tables {

inline constexpr ByteRange kLettersLatin1[] = {
    {0x41, 0x5A}, {0x61, 0x7A}, {0xC0, 0xD6}, {0xD8, 0xF6}, {0xF8, 0xFF},
};

}  // namespace tvr::tables

#endif

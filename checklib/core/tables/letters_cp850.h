// The letters of code page 850 (every CharsetId but 1) as ranges of byte
// values. Not letters: the ordinal indicators (0xA6, 0xA7), the micro sign
// (0xE6), the florin sign (0x9F) and the dotless i (0xD5).
#ifndef TVR_CORE_TABLES_LETTERS_CP850_H
#define TVR_CORE_TABLES_LETTERS_CP850_H

#include "core/tables/byte_range.h"

namespace tvr::tables {

inline constexpr ByteRange kLettersCp850[] = {
    {0x41, 0x5A}, {0x61, 0x7A}, {0x80, 0x9B}, {0x9D, 0x9D}, {0xA0, 0xA5}, {0xB5, 0xB7},
    {0xC6, 0xC7}, {0xD0, 0xD4}, {0xD6, 0xD8}, {0xDE, 0xDE}, {0xE0, 0xE5}, {0xE7, 0xED},
};

}  // namespace tvr::tables

#endif

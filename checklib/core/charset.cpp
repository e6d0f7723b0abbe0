#include "core/charset.h"

#include <array>

#include "core/tables/ebcdic037_to_latin1.h"
#include "core/tables/ebcdic273_to_latin1.h"
#include "core/tables/ebcdic500_to_latin1.h"
#include "core/tables/ebcdic_variant_to_latin1.h"
#include "core/tables/latin1_to_ebcdic_variant.h"
#include "tvrdtval.h"

namespace tvr {
namespace {

// The conversion table of a pair of CharsetIds, or null when there is none.
constexpr const unsigned char* conversion_table(int from, int to) noexcept {
  if (to == TVR_CHARSET_LATIN1) {
    switch (from) {
      case TVR_CHARSET_EBCDIC037:
        return tables::kEbcdic037ToLatin1;
      case TVR_CHARSET_EBCDIC500:
        return tables::kEbcdic500ToLatin1;
      case TVR_CHARSET_EBCDIC_VAR:
        return tables::kEbcdicVariantToLatin1;
      case TVR_CHARSET_EBCDIC273:
        return tables::kEbcdic273ToLatin1;
      default:
        return nullptr;
    }
  }
  if (from == TVR_CHARSET_LATIN1 && to == TVR_CHARSET_EBCDIC_VAR) return tables::kLatin1ToEbcdicVariant;
  return nullptr;
}

}  // namespace

}  // namespace tvr

// Translates the first length bytes of the buffer in place from one character
// set to another. 0 when done; 1 for a pair without a table (the buffer stays
// as it was), and 1 without writing for a negative length or a null buffer with
// bytes to translate. A length of 0 translates nothing and answers 0.
extern "C" TVR_API int tvr_dtval_charset_conv(int from, int to, unsigned char* buffer, int length) noexcept {
  const unsigned char* table = tvr::conversion_table(from, to);
  if (!table || length < 0) return 1;
  if (length == 0) return 0;
  if (!buffer) return 1;
  for (int i = 0; i < length; ++i) buffer[i] = table[buffer[i]];
  return 0;
}

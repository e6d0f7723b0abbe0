// MessageTable: the texts of one procedure module, indexed by error number.
//
// Each module writes its list once, in messages.def, as an X-macro:
//
//   MSG(VOSZv01, "VOSZv01 KENNUNG ungleich VOSZ")
//   MSG(DSME327_MMKS, "DSME327_MMKS = J nur bei PERSGR 140 bis 144, 149 oder 150 zulaessig")
//
// and expands it in its messages.h, inside the module's namespace, with
// core/message_table.inc into an enum of error numbers (the index of each
// text, named after its code) and the array of texts closed by a null entry:
//
//   namespace tvr::dua {
//   #define TVR_MESSAGES_DEF "insured/dua/messages.def"
//   #include "core/message_table.inc"
//   }
//
// Checks name errors only through the enum.
#ifndef TVR_CORE_MESSAGE_TABLE_H
#define TVR_CORE_MESSAGE_TABLE_H

#include <cstddef>
#include <cstring>

namespace tvr {

struct MessageTable {
  const char* const* texts;  // count texts, then a null entry
  int count;
  // The length of each text, known when the table is compiled (null: measured
  // when asked).
  const unsigned short* lengths = nullptr;

  // The text of an error number; an empty text for a number outside the table.
  constexpr const char* text(int error_number) const noexcept {
    return (error_number >= 0 && error_number < count && texts[error_number]) ? texts[error_number]
                                                                               : "";
  }
  // The length of text(error_number).
  std::size_t length(int error_number) const noexcept {
    if (lengths && error_number >= 0 && error_number < count && texts[error_number]) return lengths[error_number];
    return std::strlen(text(error_number));
  }
};

}  // namespace tvr

#endif

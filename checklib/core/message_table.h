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
// Checks name errors only through the enum. A module whose texts are copied
// out often also stores them as EntryTexts: it defines
// TVR_MESSAGES_WITH_ENTRY_TEXTS before the include and defines the array
// kMessageEntryTexts in one source file (see insured/dua/messages.cpp).
#ifndef TVR_CORE_MESSAGE_TABLE_H
#define TVR_CORE_MESSAGE_TABLE_H

#include <cstddef>
#include <cstring>

namespace tvr {

// The width of a message's text in a DbfeBlock (the block less "DBFE"); no
// message is longer.
inline constexpr int kEntryTextWidth = 72;

// A message as a DbfeBlock shows it: the text blank-padded to the entry's
// width, the character after the 7-character code a blank ("DBME023_ZRBG ..."
// shows as "DBME023 ZRBG ..."). Stored at this fixed width, an entry is
// written in a few wide copies instead of being measured and padded. A text
// longer than the width is cut after its 72nd character, as the copy-out
// shows it.
struct EntryText {
  char bytes[kEntryTextWidth];
};

template <std::size_t N>
constexpr EntryText entry_text(const char (&text)[N]) noexcept {
  EntryText entry{};
  for (std::size_t i = 0; i < static_cast<std::size_t>(kEntryTextWidth); ++i) entry.bytes[i] = i + 1 < N ? text[i] : ' ';
  entry.bytes[7] = ' ';
  return entry;
}

// The entry of an error number outside a table: blanks.
inline constexpr EntryText kBlankEntryText = entry_text("");

struct MessageTable {
  const char* const* texts;  // count texts (then a null entry, where the table has one)
  int count;
  // The length of each text, known when the table is compiled (null: measured
  // when asked).
  const unsigned short* lengths = nullptr;
  // Each text as its DbfeBlock shows it (null: the table has none; the
  // copy-out then pads the texts itself).
  const EntryText* entries = nullptr;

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
  // The entry text of an error number (the table has entries): blanks for a
  // number outside the table, as text() gives an empty text.
  const EntryText& entry(int error_number) const noexcept {
    return (error_number >= 0 && error_number < count) ? entries[error_number] : kBlankEntryText;
  }
};

}  // namespace tvr

#endif

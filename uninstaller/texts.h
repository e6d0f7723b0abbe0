// The uninstaller's message texts (code page 1252), named constants made
// from the list in texts.def. Convert a text with cp1252_to_utf8 before it
// is shown.
#ifndef QOR_TEXTS_H
#define QOR_TEXTS_H

namespace qor::text {

#define QOR_TEXT(name, value) inline constexpr char name[] = value;
#include "texts.def"
#undef QOR_TEXT

}  // namespace qor::text

#endif

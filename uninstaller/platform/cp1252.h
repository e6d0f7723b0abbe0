// Code page 1252, the 8-bit text of the uninstall list file and of every name
// the uninstaller hands to its platform: conversion to and from UTF-8, and the
// letter case that key and value names ignore.
#ifndef QOR_PLATFORM_CP1252_H
#define QOR_PLATFORM_CP1252_H

#include <string>
#include <string_view>

namespace qor::platform {

// Converts code-page-1252 bytes to UTF-8. Total: the five bytes the code page
// leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the code points of
// the same number, so every byte has exactly one form and the way back below
// restores it.
std::string cp1252_to_utf8(std::string_view text);

// Converts UTF-8 back to code page 1252. False when the text is no valid
// UTF-8 or holds a character that has no code-page-1252 form; out is then
// unspecified.
bool utf8_to_cp1252(std::string_view text, std::string& out);

// The small letter of a code-page-1252 byte: ASCII A-Z and the accented
// capitals (Š Œ Ž Ÿ and 0xC0-0xDE but ×) fold to their small forms.
unsigned char cp1252_fold(unsigned char c);

// True when the two texts are equal apart from letter case as folded above.
bool cp1252_equal_ignoring_case(std::string_view a, std::string_view b);

}  // namespace qor::platform

#endif

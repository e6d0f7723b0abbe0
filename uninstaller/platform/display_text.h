// Texts on their way to the screen. The screen shows text and never acts on
// it: bytes that came from outside (Uninst.dat, the command line) reach it
// only in a visible form, and texts are wrapped to the screen's width.
#ifndef QOR_PLATFORM_DISPLAY_TEXT_H
#define QOR_PLATFORM_DISPLAY_TEXT_H

#include <cstddef>
#include <string>
#include <string_view>

namespace qor::platform {

// The text with every control character (C0, DEL and the C1 range U+0080 to
// U+009F) and every byte that is no part of valid UTF-8 written as "<XX>",
// its number in upper-case hex. With keep_line_breaks a '\n' stays as it is
// (a paragraph break of the program's own texts).
std::string visible_text(std::string_view bytes, bool keep_line_breaks = false);

// Cuts text, in place, to fit a buffer of size bytes with its NUL, never in the
// middle of a UTF-8 sequence.
void cut_to_buffer(std::string& text, std::size_t size);

// Wraps a UTF-8 text to lines of at most width characters at its blanks (a
// word longer than a line is broken inside). Its '\n' stay line breaks, so
// paragraphs keep their blank lines. Each line ends with '\n'.
std::string wrap_text(std::string_view text, std::size_t width);

}  // namespace qor::platform

#endif

/*
 * Prepares text for the screen. visible_text walks the bytes one UTF-8 sequence at a time and
 * writes control characters and invalid bytes as <XX>. cut_to_buffer shortens text at a sequence
 * boundary. wrap_text splits at '\n' and wraps each paragraph greedily. Widths count characters,
 * one for each byte that is not a continuation byte, so wrapping expects valid UTF-8 such as
 * visible_text gives.
 */
#include "platform/display_text.h"

#include <vector>

namespace qor::platform {
namespace {

// The length of the valid UTF-8 sequence at the start of text, or 0 when it
// does not begin with one (overlong forms, surrogates and code points past
// U+10FFFF are not valid); its code point in *cp.
std::size_t utf8_sequence(std::string_view text, char32_t* cp) {
  // text must not be empty; visible_text calls this only while bytes remain.
  const auto b0 = static_cast<unsigned char>(text[0]);
  std::size_t len = 0;
  char32_t value = 0;
  char32_t least = 0;
  if (b0 < 0x80) {
    *cp = b0;
    return 1;
  } else if (b0 >= 0xC2 && b0 < 0xE0) {
    len = 2, value = b0 & 0x1Fu, least = 0x80;
  } else if (b0 >= 0xE0 && b0 < 0xF0) {
    len = 3, value = b0 & 0x0Fu, least = 0x800;
  } else if (b0 >= 0xF0 && b0 < 0xF5) {
    len = 4, value = b0 & 0x07u, least = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < len) return 0;
  for (std::size_t i = 1; i < len; ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if ((b & 0xC0) != 0x80) return 0;
    value = (value << 6) | (b & 0x3Fu);
  }
  // least rejects overlong forms: E0 80 80 gives the value 0, below 0x800, and so returns 0.
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  *cp = value;
  return len;
}

void append_hex(std::string& out, unsigned value) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  out += '<';
  out += kDigits[(value >> 4) & 0xF];
  out += kDigits[value & 0xF];
  out += '>';
}

bool is_control(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

// The number of characters of a UTF-8 text (continuation bytes do not count).
std::size_t characters(std::string_view text) {
  std::size_t n = 0;
  for (char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  }
  return n;
}

// The bytes of the first count characters of text.
std::size_t prefix_bytes(std::string_view text, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t n = 0; at < text.size(); ++at) {
    // n counts the characters started so far, and the loop stops on the lead byte of character
    // number count, counted from zero. For example, "äb" with count 1 stops at 2, after both bytes
    // of ä.
    if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 && n++ == count) break;
  }
  return at;
}

void wrap_paragraph(std::string_view text, std::size_t width, std::string& out) {
  std::string line;
  std::size_t line_chars = 0;
  const auto flush = [&] {
    out += line;
    out += '\n';
    line.clear();
    line_chars = 0;
  };
  while (!text.empty()) {
    const std::size_t blank = text.find(' ');
    std::string_view word = text.substr(0, blank);
    text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
    if (word.empty()) continue;
    std::size_t word_chars = characters(word);
    if (line_chars > 0 && line_chars + 1 + word_chars > width) flush();
    // A word wider than a line goes out in full lines of width characters. With width 4,
    // "abcdefghij" gives "abcd" and "efgh", and "ij" starts the next line.
    while (word_chars > width) {
      if (line_chars > 0) flush();
      const std::size_t cut = prefix_bytes(word, width);
      line.assign(word.substr(0, cut));
      line_chars = width;
      flush();
      word.remove_prefix(cut);
      word_chars -= width;
    }
    if (word.empty()) continue;
    if (line_chars > 0) {
      line += ' ';
      ++line_chars;
    }
    line += word;
    line_chars += word_chars;
  }
  // This flush runs even when the line is empty, so an empty paragraph still gives a blank line.
  flush();
}

}  // namespace

std::string visible_text(std::string_view bytes, bool keep_line_breaks) {
  std::string out;
  out.reserve(bytes.size());
  while (!bytes.empty()) {
    char32_t cp = 0;
    const std::size_t len = utf8_sequence(bytes, &cp);
    // Only the first byte is escaped and the rest is looked at again, so E2 28 becomes "<E2>(".
    if (len == 0) {
      append_hex(out, static_cast<unsigned char>(bytes[0]));
      bytes.remove_prefix(1);
      continue;
    }
    if (is_control(cp) && !(keep_line_breaks && cp == '\n')) {
      append_hex(out, static_cast<unsigned>(cp));
    } else {
      out.append(bytes.substr(0, len));
    }
    bytes.remove_prefix(len);
  }
  return out;
}

void cut_to_buffer(std::string& text, std::size_t size) {
  if (size == 0 || text.size() < size) return;
  // end is the last byte the buffer holds besides the NUL. With size 4, the bytes "ab" C3 A9 "c"
  // back up from A9 to index 2, leaving "ab".
  std::size_t end = size - 1;
  // Back to the first byte of the sequence that would be cut.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
}

std::string wrap_text(std::string_view text, std::size_t width) {
  // With width 0, the long-word loop would cut nothing and never end.
  if (width == 0) width = 1;
  std::string out;
  for (;;) {
    const std::size_t end = text.find('\n');
    // A text ending in '\n' leaves one more empty paragraph, so "a\n" becomes "a\n\n".
    wrap_paragraph(text.substr(0, end), width, out);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return out;
}

}  // namespace qor::platform

/*
 * Converts between code-page-1252 bytes and UTF-8 through kHigh, the code points of bytes 0x80 to
 * 0x9F, which both directions read; every other byte is its own code point, so converting there
 * and back restores each byte. No code point of the page reaches U+10000, so at most three UTF-8
 * bytes are written or accepted. Folding and comparing work byte by byte.
 */
#include "platform/cp1252.h"

#include <array>
#include <cstdint>

namespace qor::platform {
namespace {

// Code points of the bytes 0x80-0x9F; the unassigned ones keep their number.
constexpr std::array<char32_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// For example 0x41 gives 0x41, 0xE9 gives 0xE9 and 0x80 gives kHigh[0].
char32_t code_point(unsigned char c) { return c >= 0x80 && c < 0xA0 ? kHigh[c - 0x80u] : c; }

void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    // Three bytes suffice because code_point never yields more than 0xFFFF. For example, 0xE9 is
    // below 0x800 and gives 0xC3 0xA9.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The byte of a code point, or -1 when code page 1252 has none.
int byte_of(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  // Bytes 0x80 to 0x9F are found only through their table entry, the unassigned ones included,
  // since those are stored under their own number.
  for (std::size_t i = 0; i < kHigh.size(); ++i) {
    if (kHigh[i] == cp) return static_cast<int>(0x80 + i);
  }
  return -1;
}

}  // namespace

std::string cp1252_to_utf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) append_utf8(out, code_point(static_cast<unsigned char>(c)));
  return out;
}

bool utf8_to_cp1252(std::string_view text, std::string& out) {
  out.clear();
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    char32_t cp = 0;
    std::size_t len = 0;
    if (b0 < 0x80) {
      cp = b0;
      len = 1;
    } else if (b0 >= 0xC2 && b0 < 0xE0) {
      // Lead bytes 0xC0 and 0xC1 are left out because they could only start overlong two-byte
      // forms.
      cp = b0 & 0x1Fu;
      len = 2;
    } else if (b0 >= 0xE0 && b0 < 0xF0) {
      cp = b0 & 0x0Fu;
      len = 3;
    } else {
      return false;  // four-byte forms lie outside the code page; the rest is invalid
    }
    if (i + len > text.size()) return false;
    for (std::size_t k = 1; k < len; ++k) {
      const auto b = static_cast<unsigned char>(text[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (b & 0x3Fu);
    }
    if (len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp < 0xE000))) return false;  // overlong or surrogate
    const int byte = byte_of(cp);
    if (byte < 0) return false;
    out += static_cast<char>(byte);
    i += len;
  }
  return true;
}

unsigned char cp1252_fold(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 0x20);
  // 0xD7 stays as it is and 0xDE becomes 0xFE; for example, 0xC9 folds to 0xE9.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 0x20);
  switch (c) {
    case 0x8A:
      return 0x9A;  // Š
    case 0x8C:
      return 0x9C;  // Œ
    case 0x8E:
      return 0x9E;  // Ž
    case 0x9F:
      return 0xFF;  // Ÿ
    default:
      return c;
  }
}

bool cp1252_equal_ignoring_case(std::string_view a, std::string_view b) {
  // Folding maps one byte to one byte, so texts of different lengths never match.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (cp1252_fold(static_cast<unsigned char>(a[i])) != cp1252_fold(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

}  // namespace qor::platform

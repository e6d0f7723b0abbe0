// Letter classes of the two record character sets.
#ifndef TVR_CORE_CHARSET_H
#define TVR_CORE_CHARSET_H

namespace tvr {

// 1 when the byte is a letter of ISO 8859-1 (CharsetId 1) or of code page 850
// (every other CharsetId), else 0.
int char_is_letter(unsigned char c, int charset) noexcept;
inline int char_is_letter(char c, int charset) noexcept {
  return char_is_letter(static_cast<unsigned char>(c), charset);
}

}  // namespace tvr

#endif

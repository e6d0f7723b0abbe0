#include "core/text.h"

#include <cstring>

namespace tvr {
namespace {

using Byte = unsigned char;

inline const Byte* bytes(const char* text) noexcept { return reinterpret_cast<const Byte*>(text); }

// 1 when every byte of the text satisfies the predicate (an empty text too).
template <typename Pred>
int all_of(const char* text, int length, Pred pred) noexcept {
  const Byte* p = bytes(text);
  for (int i = 0; i < length; ++i)
    if (!pred(p[i])) return 0;
  return 1;
}

constexpr bool is_letter_in(Byte c, char first, char last) noexcept {
  const Byte upper = is_ascii_lower(c) ? static_cast<Byte>(c - ('a' - 'A')) : c;
  return upper >= static_cast<Byte>(first) && upper <= static_cast<Byte>(last);
}

constexpr bool is_letter_of(Byte c, const char* letters) noexcept {
  const Byte upper = is_ascii_lower(c) ? static_cast<Byte>(c - ('a' - 'A')) : c;
  for (; *letters; ++letters)
    if (upper == static_cast<Byte>(*letters)) return true;
  return false;
}

constexpr bool is_one_of(Byte c, const char* chars) noexcept {
  for (; *chars; ++chars)
    if (c == static_cast<Byte>(*chars)) return true;
  return false;
}

}  // namespace

int is_blank(const char* text, int length) noexcept {
  return all_of(text, length, [](Byte c) { return c == ' '; });
}
int is_numeric(const char* text, int length) noexcept {
  return all_of(text, length, [](Byte c) { return is_digit(c); });
}
int only_digits_blank(const char* text, int length) noexcept {
  return all_of(text, length, [](Byte c) { return is_digit(c) || c == ' '; });
}
int has_no_blank(const char* text, int length) noexcept {
  return all_of(text, length, [](Byte c) { return c != ' '; });
}
int is_telephone_number(const char* text, int length) noexcept {
  if (length > 0 && text[0] == '+') {
    ++text;
    --length;
  }
  return all_of(text, length, [](Byte c) { return is_digit(c) || is_one_of(c, " ()-/"); });
}

int only_digits_or_letters_a_to_m_or_s(const char* text, int length) noexcept {
  return all_of(text, length,
                [](Byte c) { return is_digit(c) || is_letter_in(c, 'A', 'M') || is_letter_of(c, "S"); });
}
int only_digits_blank_hyphen(const char* text, int length) noexcept {
  return all_of(text, length, [](Byte c) { return is_digit(c) || is_one_of(c, " -"); });
}
int only_digits_blank_m(const char* text, int length) noexcept {
  return all_of(text, length, [](Byte c) { return is_digit(c) || c == ' ' || is_letter_of(c, "M"); });
}
int only_digits_blank_dot_m(const char* text, int length) noexcept {
  return all_of(text, length,
                [](Byte c) { return is_digit(c) || is_one_of(c, " .") || is_letter_of(c, "M"); });
}
int only_digits_blank_hyphen_dot_m(const char* text, int length) noexcept {
  return all_of(text, length,
                [](Byte c) { return is_digit(c) || is_one_of(c, " -.") || is_letter_of(c, "M"); });
}
int only_digits_blank_hyphen_dot_k_to_m(const char* text, int length) noexcept {
  return all_of(text, length,
                [](Byte c) { return is_digit(c) || is_one_of(c, " -.") || is_letter_in(c, 'K', 'M'); });
}
int only_digits_blank_hyphen_dot_slash_m(const char* text, int length) noexcept {
  return all_of(text, length,
                [](Byte c) { return is_digit(c) || is_one_of(c, " -./") || is_letter_of(c, "M"); });
}
int only_digits_hyphen(const char* text, int length) noexcept {
  return all_of(text, length, [](Byte c) { return is_digit(c) || c == '-'; });
}
int only_digits_dot(const char* text, int length) noexcept {
  return all_of(text, length, [](Byte c) { return is_digit(c) || c == '.'; });
}
int only_digits_comma_dot(const char* text, int length) noexcept {
  return all_of(text, length, [](Byte c) { return is_digit(c) || is_one_of(c, ",."); });
}
int only_digits_slash(const char* text, int length) noexcept {
  return all_of(text, length, [](Byte c) { return is_digit(c) || c == '/'; });
}
int only_digits_hyphen_slash_p(const char* text, int length) noexcept {
  return all_of(text, length,
                [](Byte c) { return is_digit(c) || is_one_of(c, "-/") || is_letter_of(c, "P"); });
}
int only_digits_dot_slash(const char* text, int length) noexcept {
  return all_of(text, length, [](Byte c) { return is_digit(c) || is_one_of(c, "./"); });
}
int only_digits_blank_hyphen_dot_slash_befmnxz(const char* text, int length) noexcept {
  return all_of(text, length, [](Byte c) {
    return is_digit(c) || is_one_of(c, " -./") || is_letter_of(c, "BEFMNXZ");
  });
}
int only_letters_digits(const char* text, int length) noexcept {
  return all_of(text, length, [](Byte c) { return is_digit(c) || is_letter_in(c, 'A', 'Z'); });
}

char* copy_blank_padded(const char* source, int source_length, char* destination,
                        int width) noexcept {
  if (width <= 0) return destination;
  int n = source_length < 0 ? 0 : (source_length < width ? source_length : width);
  if (!source) n = 0;
  if (n > 0) std::memcpy(destination, source, static_cast<std::size_t>(n));
  std::memset(destination + n, ' ', static_cast<std::size_t>(width - n));
  return destination;
}

int trimmed_length(const char* text, int width) noexcept {
  while (width > 0 && text[width - 1] == ' ') --width;
  return width < 0 ? 0 : width;
}

int starts_with_block_id(const char* id, const char* text, int remaining) noexcept {
  return remaining >= 4 && std::memcmp(id, text, 4) == 0 ? 1 : 0;
}

}  // namespace tvr

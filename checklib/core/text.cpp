/*
 * Implements the character rules on fixed-width text fields declared in text.h: character-set
 * predicates, rules for names, places and streets, checks for reference and e-mail fields,
 * case-insensitive comparison and blank-padded copying. Most predicates pass a lambda to all_of,
 * which walks the bytes as unsigned char and stops at the first byte the lambda refuses. Letter
 * tests fold a-z to A-Z first, so they accept either case. Rules that take a charset get their
 * letters from char_is_letter and their case folding from fold_nocase. The reference and e-mail
 * checks read per-byte tables built at compile time.
 */
#include "core/text.h"

#include <array>
#include <cstring>

#include "core/charset.h"

namespace tvr {
namespace {

using Byte = unsigned char;

// Reading the bytes as unsigned keeps bytes from 0x80 up at 128-255, so they compare correctly
// against raw values and can index the 256-entry tables.
inline const Byte* bytes(const char* text) noexcept { return reinterpret_cast<const Byte*>(text); }

// 1 when every byte of the text satisfies the predicate (an empty text too).
template <typename Pred>
int all_of(const char* text, int length, Pred pred) noexcept {
  const Byte* p = bytes(text);
  // A zero or negative length runs no iteration and gives 1, like an empty text.
  for (int i = 0; i < length; ++i)
    if (!pred(p[i])) return 0;
  return 1;
}

constexpr bool is_letter_in(Byte c, char first, char last) noexcept {
  // Only ASCII a-z is folded, by subtracting 32: 'k' (0x6B) becomes 'K' and so lies inside
  // 'K'-'M'. Bytes above 0x7F are compared unchanged, so first and last must be capitals.
  const Byte upper = is_ascii_lower(c) ? static_cast<Byte>(c - ('a' - 'A')) : c;
  return upper >= static_cast<Byte>(first) && upper <= static_cast<Byte>(last);
}

// letters is a NUL-terminated list of capitals, and a lower-case byte matches once it is folded.
constexpr bool is_letter_of(Byte c, const char* letters) noexcept {
  const Byte upper = is_ascii_lower(c) ? static_cast<Byte>(c - ('a' - 'A')) : c;
  for (; *letters; ++letters)
    if (upper == static_cast<Byte>(*letters)) return true;
  return false;
}

// The match is exact, with no case folding. The loop stops at the list's terminator, so a NUL byte
// in the text never matches.
constexpr bool is_one_of(Byte c, const char* chars) noexcept {
  for (; *chars; ++chars)
    if (c == static_cast<Byte>(*chars)) return true;
  return false;
}

}  // namespace

int only_digits_blank(const char* text, int length) noexcept {
  return all_of(text, length, [](Byte c) { return is_digit(c) || c == ' '; });
}
int has_no_blank(const char* text, int length) noexcept {
  return all_of(text, length, [](Byte c) { return c != ' '; });
}
int is_telephone_number(const char* text, int length) noexcept {
  // Only one '+', and only in the first position, is stripped. A text of just "+" leaves length 0
  // and gives 1.
  if (length > 0 && text[0] == '+') {
    ++text;
    --length;
  }
  return all_of(text, length, [](Byte c) { return is_digit(c) || is_one_of(c, " ()-/"); });
}

int only_digits_or_letters_a_to_m_or_s(const char* text, int length) noexcept {
  // Letters A-M and S are accepted in either case.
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
  return all_of(text, length,
                [](Byte c) { return is_digit(c) || is_one_of(c, " -./") || is_letter_of(c, "BEFMNXZ"); });
}
int only_letters_digits(const char* text, int length) noexcept {
  return all_of(text, length, [](Byte c) { return is_digit(c) || is_letter_in(c, 'A', 'Z'); });
}

// ---- text rules ---------------------------------------------------------------

int has_three_equal_leading_letters(const char* text, int length) noexcept {
  // A text shorter than three bytes never breaks this rule.
  if (length < 3) return 0;
  const Byte* p = bytes(text);
  // Only digits are excluded, so three equal non-letters such as blanks are compared like letters.
  if (is_digit(p[0]) || is_digit(p[1]) || is_digit(p[2])) return 0;
  const Byte first = ascii_lower(p[0]);
  return ascii_lower(p[1]) == first && ascii_lower(p[2]) == first ? 1 : 0;
}

int has_doubled_special_char(const char* text, int length, int date) noexcept {
  const Byte* p = bytes(text);
  const bool quotes = date > 20100600;  // two double quotes in a row refused from June 2010
  // i + 1 < length keeps the pair inside the text, so a text shorter than two bytes checks
  // nothing.
  for (int i = 0; i + 1 < length; ++i) {
    const Byte c = p[i];
    if (p[i + 1] != c) continue;
    // 0xB4 is compared as a raw byte next to the listed marks. Doubled letters and digits pass.
    if (is_one_of(c, " '(),-./") || c == 0xB4) return 1;
    if (c == '"' && quotes) return 1;
  }
  return 0;
}

int has_split_digits(const char* text, int length) noexcept {
  const Byte* p = bytes(text);
  // first is the index of the first digit. Any later digit more than one place after it returns 1,
  // so "Nr 12" passes while "1a2" and "Nr 123" give 1.
  int first = -1;
  for (int i = 0; i < length; ++i) {
    if (!is_digit(p[i])) continue;
    if (first < 0)
      first = i;
    else if (i > first + 1)
      return 1;
  }
  return 0;
}

int has_digits_without_blank_before(const char* text, int length) noexcept {
  const Byte* p = bytes(text);
  for (int i = 0; i < length; ++i) {
    // Only the first digit of each run is tested. "Weg12" gives 1 because 'g' precedes the digit,
    // and "12 Weg" gives 1 because the run starts at index 0.
    if (!is_digit(p[i]) || (i > 0 && is_digit(p[i - 1]))) continue;  // not the start of a run
    if (i == 0 || p[i - 1] != ' ') return 1;
  }
  return 0;
}

int has_bad_char_after_leading_digits(const char* text, int length, int mode, int charset,
                                      int date) noexcept {
  const Byte* p = bytes(text);
  // Only a text that starts with a digit is judged here.
  if (length <= 0 || !is_digit(p[0])) return 0;
  int i = 1;
  while (i < length && is_digit(p[i])) ++i;
  if (i == length) return 1;  // digits only
  const Byte c = p[i];
  if (char_is_letter(c, charset) || is_one_of(c, " -.")) return 0;
  // Mode 1 also accepts ',' and, for dates past the threshold, '/'. For example, "12,a" gives 0 in
  // mode 1 and 1 otherwise.
  if (mode == 1 && (c == ',' || (c == '/' && date > 20141200))) return 0;
  return 1;
}

int has_bad_char_before_digits(const char* text, int length, int charset) noexcept {
  const Byte* p = bytes(text);
  int i = 0;
  while (i < length && (is_digit(p[i]) || p[i] == ',' || p[i] == '-')) ++i;
  bool first_run = true;
  for (; i < length; ++i) {
    // Here p[i - 1] exists: the leading run ends on a byte that is no digit.
    if (!is_digit(p[i]) || is_digit(p[i - 1])) continue;
    const Byte before = p[i - 1];
    // The first later run must follow a letter, a blank or a dot, and later runs may also follow
    // ',', '-' or '/'. "Weg 12/14" gives 0, while "Weg/12" gives 1.
    const bool allowed = char_is_letter(before, charset) || before == ' ' || before == '.' ||
                         (!first_run && is_one_of(before, ",-/"));
    if (!allowed) return 1;
    first_run = false;
  }
  return 0;
}

int has_bad_dot(const char* text, int length) noexcept {
  const Byte* p = bytes(text);
  if (length <= 0) return 0;
  // Texts of one or two bytes get their own rule: "1." passes, "a." and "." give 1, and a dot in
  // the first of two bytes is not judged.
  if (length == 1) return p[0] == '.' ? 1 : 0;
  if (length == 2) return p[1] == '.' && !is_digit(p[0]) ? 1 : 0;
  // Three or more: a period stands after the abbreviation "St" (Sankt, Strasse),
  // or as the last character after a digit (an ordinal).
  const auto after_st = [p](int i) {
    return i >= 2 && ascii_lower(p[i - 2]) == 's' && ascii_lower(p[i - 1]) == 't';
  };
  for (int i = 0; i < length; ++i) {
    if (p[i] != '.') continue;
    if (i == length - 1) {
      // The text here has at least three bytes, so p[i - 1] exists. For example, "12." passes and
      // "Dr." gives 1.
      if (!is_digit(p[i - 1]) && !after_st(i)) return 1;
    } else if (!after_st(i)) {
      return 1;
    }
  }
  return 0;
}

int has_dot_not_after_letter(const char* text, int length, int charset) noexcept {
  const Byte* p = bytes(text);
  for (int i = 0; i < length; ++i)
    if (p[i] == '.' && (i == 0 || !char_is_letter(p[i - 1], charset))) return 1;
  return 0;
}

int has_dot_not_after_letter_or_digit(const char* text, int length, int charset) noexcept {
  const Byte* p = bytes(text);
  for (int i = 0; i < length; ++i)
    if (p[i] == '.' && (i == 0 || !(char_is_letter(p[i - 1], charset) || is_digit(p[i - 1])))) return 1;
  return 0;
}

int has_blank_next_to_hyphen(const char* text, int length) noexcept {
  const Byte* p = bytes(text);
  for (int i = 0; i < length; ++i) {
    if (p[i] != '-') continue;
    // Both neighbours are tested inside bounds: "A - B" and "A -B" give 1, while "A-B" gives 0.
    if ((i > 0 && p[i - 1] == ' ') || (i + 1 < length && p[i + 1] == ' ')) return 1;
  }
  return 0;
}

// ---- field checks ---------------------------------------------------------------

// The characters of a reference: A-Z, a-z, digits, blank, '-', '.', '/'.
constexpr auto kReferenceChars = [] {
  // Built once at compile time and indexed by the byte, so each byte of a reference costs one
  // look-up.
  std::array<bool, 256> allowed{};
  for (int c = 0; c < 256; ++c) {
    const Byte b = static_cast<Byte>(c);
    allowed[static_cast<std::size_t>(c)] = is_digit(b) || is_ascii_upper(b) || is_ascii_lower(b) || is_one_of(b, " -./");
  }
  return allowed;
}();

int check_reference_chars(const char* text, int width) noexcept {
  // Trailing blanks are dropped first, so a blank field has length 0 and passes. Blanks inside the
  // text are allowed characters.
  const int length = trimmed_length(text, width);
  return all_of(text, length, [](Byte c) { return kReferenceChars[c]; }) ? 0 : -1;
}

namespace {

// What each byte is in an e-mail address of a charset, so that the scan takes
// one look-up per byte: the letters A-Z, the marks 0x21-0x3F and 0x5E-0x7A
// and the umlauts of the charset pass; the at-sign (and the paragraph sign
// that stands for it: 0xA7, in code page 850 at 0x15) is counted; a NUL byte
// ends the text.
enum EmailByte : Byte { kEmailRefused, kEmailPasses, kEmailAtSign, kEmailEnd };
struct EmailBytes {
  Byte of[256];
};
// The order of the tests matters: '@' (0x40) lies outside both pass ranges, so it reaches the
// at-sign branch, and a-z pass within 0x5E-0x7A. Blank (0x20) and 0x7B-0x7E are refused.
constexpr EmailBytes email_bytes(bool latin1) noexcept {
  EmailBytes t{};
  const Byte paragraph = latin1 ? 0xA7 : 0x15;
  // The umlauts are NUL-terminated byte lists read by is_one_of, which never matches byte 0; byte
  // 0 is handled first anyway.
  const char* umlauts = latin1 ? "\304\326\334\344\366\374" : "\216\231\232\204\224\201";
  for (int i = 0; i < 256; ++i) {
    const Byte c = static_cast<Byte>(i);
    Byte kind = kEmailRefused;
    if (c == 0) {
      kind = kEmailEnd;
    } else if (is_ascii_upper(c) || (c >= 0x21 && c <= 0x3F) || (c >= 0x5E && c <= 0x7A)) {
      kind = kEmailPasses;
    } else if (c == '@' || c == paragraph) {
      kind = kEmailAtSign;
    } else if (is_one_of(c, umlauts)) {
      kind = kEmailPasses;
    }
    t.of[i] = kind;
  }
  return t;
}
// Both tables are built at compile time, and check_email chooses between them by charset.
constexpr EmailBytes kEmailLatin1 = email_bytes(true);
constexpr EmailBytes kEmailCp850 = email_bytes(false);

}  // namespace

EmailResult check_email(const char* text, int width, int charset) noexcept {
  // Trailing blanks are trimmed, so only blanks inside the text reach the scan, where they are
  // refused.
  const int length = trimmed_length(text, width);
  if (length == 0) return EmailResult::blank;
  const Byte* p = bytes(text);
  const EmailBytes& kinds = charset == 1 ? kEmailLatin1 : kEmailCp850;
  int at_signs = 0;
  for (int i = 0; i < length; ++i) {
    switch (kinds.of[p[i]]) {
      case kEmailPasses:
        continue;
      case kEmailEnd:
        return EmailResult::valid;  // the text ends at a NUL byte
      case kEmailAtSign:
        // An at-sign in the first or last trimmed position fails at once, as in "@a" or "a@".
        if (i == 0 || i == length - 1) return EmailResult::at_sign;
        ++at_signs;
        continue;
      default:
        return EmailResult::bad_char;
    }
  }
  // The count must be exactly one: "a@b@c" and "abc" both give at_sign.
  return at_signs == 1 ? EmailResult::valid : EmailResult::at_sign;
}

// ---- comparison -------------------------------------------------------------------

int compare_prefix_nocase(const char* text, const char* literal, int n) noexcept {
  const Byte* a = bytes(text);
  const Byte* b = bytes(literal);
  for (int i = 0; i < n; ++i) {
    const Byte x = ascii_lower(a[i]);
    const Byte y = ascii_lower(b[i]);
    // The sign is the reverse of strcmp: text "b" against literal "a" gives -1.
    if (x != y) return y < x ? -1 : 1;
    if (y == 0) break;  // the literal ended, and the text with it
  }
  return 0;
}

int equal_nocase(int charset, const char* text, int length, const char* other, int other_length) noexcept {
  if (length < 0) length = 0;
  if (other_length < 0) other_length = 0;
  // Texts of different lengths are unequal without any byte compared; note that 1 means different
  // and 0 means equal.
  if (length != other_length) return 1;
  const Byte* a = bytes(text);
  const Byte* b = bytes(other);
  for (int i = 0; i < length; ++i)
    if (fold_nocase(a[i], charset) != fold_nocase(b[i], charset)) return 1;
  return 0;
}

// ---- copy and measure ---------------------------------------------------------------

char* copy_blank_padded(const char* source, int source_length, char* destination, int width) noexcept {
  // A zero or negative width leaves destination untouched.
  if (width <= 0) return destination;
  // n is clamped to 0..width: source_length 5 with width 3 copies 3 bytes and no blanks, while
  // source_length 2 with width 5 copies 2 bytes and then 3 blanks.
  int n = source_length < 0 ? 0 : (source_length < width ? source_length : width);
  // A null source gives a field of all blanks.
  if (!source) n = 0;
  if (n > 0) std::memcpy(destination, source, static_cast<std::size_t>(n));
  std::memset(destination + n, ' ', static_cast<std::size_t>(width - n));
  return destination;
}

}  // namespace tvr

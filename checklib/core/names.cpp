#include "core/names.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/charset.h"
#include "core/tables/birthplace_placeholders.h"
#include "core/tables/first_name_words.h"
#include "core/tables/name_suffixes_cp850.h"
#include "core/tables/name_suffixes_latin1.h"
#include "core/tables/prefix_words_cp850.h"
#include "core/tables/prefix_words_latin1.h"
#include "core/text.h"

namespace tvr {
namespace {

using Byte = unsigned char;
using tables::Word;

inline const Byte* bytes(const char* text) noexcept { return reinterpret_cast<const Byte*>(text); }

// The field as the checks see it: its bytes up to the trimmed length, and the
// character classes of its CharsetId.
class Field {
 public:
  Field(const char* text, int width, int charset) noexcept
      : text_(text),
        width_(text && width > 0 ? width : 0),
        length_(trimmed_length(text, width_)),
        charset_(charset) {}

  const char* text() const noexcept { return text_; }
  int length() const noexcept { return length_; }
  int charset() const noexcept { return charset_; }
  Byte at(int i) const noexcept { return bytes(text_)[i]; }
  Byte first() const noexcept { return at(0); }
  Byte last() const noexcept { return at(length_ - 1); }
  bool letter(Byte c) const noexcept { return char_is_letter(c, charset_) != 0; }
  // The sharp s counts as a letter but may not begin a family or first name.
  bool sharp_s(Byte c) const noexcept { return c == (charset_ == 1 ? 0xDF : 0xE1); }
  // The text begins with the characters of the literal; over the field's own
  // bytes, trailing blanks included, and read as blanks past the width.
  bool begins_with(const char* literal, int n) const noexcept {
    if (n <= width_) return compare_prefix_nocase(text_, literal, n) == 0;
    char padded[16];
    if (n > static_cast<int>(sizeof padded)) return false;
    copy_blank_padded(text_, width_, padded, n);
    return compare_prefix_nocase(padded, literal, n) == 0;
  }
  // The text begins with the literal byte for byte (case counts).
  bool begins_exactly(const char* literal, int n) const noexcept {
    if (length_ < n) return false;
    for (int i = 0; i < n; ++i)
      if (text_[i] != literal[i]) return false;
    return true;
  }
  // Every character passes the predicate.
  template <typename Pred>
  bool all(Pred pred) const noexcept {
    for (int i = 0; i < length_; ++i)
      if (!pred(at(i))) return false;
    return true;
  }

  bool doubled_special(int date) const noexcept {
    return has_doubled_special_char(text_, length_, date) != 0;
  }
  bool three_equal() const noexcept { return has_three_equal_leading_letters(text_, length_) != 0; }
  bool blank_next_to_hyphen() const noexcept { return has_blank_next_to_hyphen(text_, length_) != 0; }
  bool dot_not_after_letter() const noexcept {
    return has_dot_not_after_letter(text_, length_, charset_) != 0;
  }
  bool dot_not_after_letter_or_digit() const noexcept {
    return has_dot_not_after_letter_or_digit(text_, length_, charset_) != 0;
  }

 private:
  const char* text_;
  int width_;
  int length_;
  int charset_;
};

constexpr bool is_one_of(Byte c, const char* chars) noexcept {
  for (; *chars; ++chars)
    if (c == static_cast<Byte>(*chars)) return true;
  return false;
}

// ---- word lists: sorted views for binary search -------------------------------

// Orders words by length, then by their folded bytes (the folding of
// equal_nocase for the list's charset), so that a field is found with one
// binary search and equal_nocase decides the match.
constexpr int compare_folded(const char* a, int a_length, const char* b, int b_length, int charset) noexcept {
  if (a_length != b_length) return a_length < b_length ? -1 : 1;
  for (int i = 0; i < a_length; ++i) {
    const Byte x = fold_nocase(static_cast<Byte>(a[i]), charset);
    const Byte y = fold_nocase(static_cast<Byte>(b[i]), charset);
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

template <std::size_t N>
constexpr std::array<std::uint8_t, N> sorted_order(const Word (&words)[N], int charset) noexcept {
  static_assert(N <= 256);
  std::array<std::uint8_t, N> order{};
  for (std::size_t i = 0; i < N; ++i) order[i] = static_cast<std::uint8_t>(i);
  for (std::size_t i = 1; i < N; ++i)  // insertion sort, at compile time
    for (std::size_t j = i; j > 0; --j) {
      const Word& a = words[order[j - 1]];
      const Word& b = words[order[j]];
      if (compare_folded(a.text, a.length, b.text, b.length, charset) <= 0) break;
      const std::uint8_t t = order[j];
      order[j] = order[j - 1];
      order[j - 1] = t;
    }
  return order;
}

template <std::size_t N>
struct WordList {
  const Word (&words)[N];
  std::array<std::uint8_t, N> order;
  int charset;

  bool contains(const char* text, int length) const noexcept {
    std::size_t low = 0, high = N;
    while (low < high) {
      const std::size_t mid = (low + high) / 2;
      const Word& w = words[order[mid]];
      const int c = compare_folded(text, length, w.text, w.length, charset);
      if (c == 0) return equal_nocase(charset, text, length, w.text, w.length) == 0;
      if (c < 0)
        high = mid;
      else
        low = mid + 1;
    }
    return false;
  }
};

template <std::size_t N>
constexpr WordList<N> make_list(const Word (&words)[N], int charset) noexcept {
  return WordList<N>{words, sorted_order(words, charset), charset};
}

constexpr auto kPrefixesLatin1 = make_list(tables::kPrefixWordsLatin1, 1);
constexpr auto kPrefixesCp850 = make_list(tables::kPrefixWordsCp850, 2);
constexpr auto kSuffixesLatin1 = make_list(tables::kNameSuffixesLatin1, 1);
constexpr auto kSuffixesCp850 = make_list(tables::kNameSuffixesCp850, 2);

// ---- shared steps -----------------------------------------------------------------

// The lone '+' of a family or first name that the procedures accept from
// 20150601 for a person without a name.
constexpr int kLonePlusFrom = 20150601;

bool is_lone_plus(const Field& f) noexcept { return f.length() == 1 && f.first() == '+'; }

// check_vorsatzwort and check_namenszusatz: blank, or one of the list's words.
template <typename List>
int check_listed_word(const Field& f, const List& latin1, const List& cp850) noexcept {
  if (f.length() == 0) return 0;
  if (f.doubled_special(0)) return -1;
  if (!f.all([&](Byte c) { return f.letter(c) || is_one_of(c, " '."); })) return -2;
  if (!f.letter(f.first())) return -3;
  if (f.dot_not_after_letter()) return -4;
  const auto& list = f.charset() == 1 ? latin1 : cp850;
  return list.contains(f.text(), f.length()) ? 0 : -5;
}

}  // namespace

int check_familienname(const char* text, int width, int charset, int date, int kind) noexcept {
  const Field f(text, width, charset);
  const int n = f.length();
  if (n == 0) return -1;
  if (f.doubled_special(0)) return -2;
  if (f.three_equal()) return -3;
  if (f.blank_next_to_hyphen()) return -4;
  // Parentheses: ELENA after 20101200; AAG, BEA, DEUEV, EEL, ZAV and ALG from
  // 20100701; never for KSK and A1.
  const bool parentheses = (kind == kNameElena && date > 20101200) ||
                           ((kind == kNameAag || kind == kNameBea || kind == kNameDeuev || kind == kNameEel ||
                             kind == kNameZav || kind == kNameAlg) &&
                            date >= 20100701);
  for (int i = 0; i < n; ++i) {
    const Byte c = f.at(i);
    if (f.letter(c) || is_digit(c) || is_one_of(c, " '-.")) continue;
    if (c == '(' || c == ')') {
      if (parentheses) continue;
      return -5;
    }
    if (c == '+') {
      if (date < kLonePlusFrom) return -5;
      if (i != 0 || n != 1) return -11;
      break;
    }
    return -5;
  }
  if (has_split_digits(f.text(), n)) return -6;
  const bool dot_rule = date < 20140601 || (kind == kNameZav && date < 20160101);
  if (dot_rule && has_bad_dot(f.text(), n)) return -7;
  if (has_digits_without_blank_before(f.text(), n)) return -8;
  const Byte first = f.first();
  if (!f.letter(first) || f.sharp_s(first)) {
    const bool excused = (first == '\'' && date >= 20140601) || (first == '+' && date >= kLonePlusFrom);
    if (!excused) return -9;
  }
  const Byte last = f.last();
  if (!f.letter(last) && !is_digit(last)) {
    if (last == '(' || last == '-') return -10;
    if (last == '\'' && date < 20140601) return -10;
  }
  return date >= kLonePlusFrom && is_lone_plus(f) ? 1 : 0;
}

int check_vorname(const char* text, int width, int flag, int charset, int date) noexcept {
  const Field f(text, width, charset);
  const int n = f.length();
  if (n == 0) return -1;
  if (n == 1) {
    if (f.first() == '+' && date >= kLonePlusFrom) return 1;
    return f.letter(f.first()) && !f.sharp_s(f.first()) ? 0 : -6;
  }
  if (f.doubled_special(0)) return -2;
  if (f.three_equal()) return -3;
  if (f.blank_next_to_hyphen()) return -4;
  for (int i = 0; i < n; ++i) {
    const Byte c = f.at(i);
    if (f.letter(c) || c == ' ' || c == '-') continue;
    if (c == '\'') {
      if (date > 20140600) continue;
      return -5;
    }
    if (c == '.') {
      if (date >= 20170101) continue;
      return -5;
    }
    if (c == '+') {
      if (date < kLonePlusFrom) return -5;
      if (i != 0 || n != 1) return -11;
      break;
    }
    return -5;
  }
  const Byte first = f.first();
  if ((!f.letter(first) || f.sharp_s(first)) && !(first == '+' && date >= kLonePlusFrom)) return -6;
  const Byte last = f.last();
  if (date > 20140700) {
    if (!f.letter(last) && last != '\'') return -7;
  } else if (last == '-') {
    return -7;
  }
  if (flag) {
    for (const Word& w : tables::kFirstNameRefusedPrefixes)
      if (f.begins_with(w.text, w.length)) return -8;
    for (const Word& w :
         charset == 1 ? tables::kFirstNameRefusedWordsLatin1 : tables::kFirstNameRefusedWordsCp850)
      if (equal_nocase(charset, f.text(), n, w.text, w.length) == 0) return -8;
  }
  for (const Word& w : tables::kFirstNamePlaceholders)
    if (f.begins_with(w.text, w.length)) return -9;
  return date >= kLonePlusFrom && is_lone_plus(f) ? 1 : 0;
}

int check_vorsatzwort(const char* text, int width, int charset) noexcept {
  return check_listed_word(Field(text, width, charset), kPrefixesLatin1, kPrefixesCp850);
}

int check_namenszusatz(const char* text, int width, int charset) noexcept {
  return check_listed_word(Field(text, width, charset), kSuffixesLatin1, kSuffixesCp850);
}

int check_namenstitel(const char* text, int width, int charset) noexcept {
  const Field f(text, width, charset);
  if (f.length() == 0) return 0;
  if (f.doubled_special(0)) return -1;
  if (f.three_equal()) return -2;
  if (f.blank_next_to_hyphen()) return -3;
  if (!f.all([&](Byte c) { return f.letter(c) || is_one_of(c, " ()-."); })) return -4;
  if (!f.letter(f.first())) return -5;
  if (f.dot_not_after_letter()) return -6;
  const Byte last = f.last();
  if (!f.letter(last) && last != '.' && last != ')') return -7;
  return 0;
}

int check_adrzu(const char* text, int width, int charset) noexcept {
  const Field f(text, width, charset);
  if (f.length() == 0) return 0;
  if (f.doubled_special(0)) return -1;
  // "III." opens a supplement such as a floor or a wing.
  if (f.three_equal() && !(f.length() >= 5 && f.begins_exactly("III.", 4))) return -2;
  if (!f.all([&](Byte c) { return f.letter(c) || is_digit(c) || is_one_of(c, " '(),-./"); })) return -3;
  if (!f.letter(f.first()) && !is_digit(f.first())) return -4;
  if (f.dot_not_after_letter_or_digit()) return -5;
  return 0;
}

int check_strasse(const char* text, int width, int mode, int charset, int date) noexcept {
  const Field f(text, width, charset);
  const int n = f.length();
  if (n == 0) return mode == 1 ? -1 : 0;  // a foreign address needs a street
  if (n == 1) return is_ascii_upper(f.first()) ? 0 : -2;
  if (f.doubled_special(date)) return -3;
  if (f.three_equal() &&
      !(n >= 5 && (f.begins_exactly("III.", 4) || (n >= 7 && f.begins_with("MMM-Str", 7)))))
    return -4;
  const Byte last = f.last();
  if (!f.letter(last)) {
    const bool passes = last == ')' || last == '.' || is_digit(last) || (last == '"' && date > 20100601) ||
                        (last == '\'' && date > 20131201) || (last == '-' && date > 20140600);
    if (!passes) return -10;
  }
  const Byte first = f.first();
  if (!f.letter(first) && !(first == '"' || first == '\'' || is_digit(first) || first == '`')) return -6;
  if (!f.all([&](Byte c) { return f.letter(c) || is_digit(c) || is_one_of(c, " \"'(),-./"); })) return -5;
  if (has_bad_char_after_leading_digits(f.text(), n, mode, charset, date)) return -7;
  if (has_bad_char_before_digits(f.text(), n, charset)) return -8;
  if (f.dot_not_after_letter_or_digit()) return -9;
  return 0;
}

int check_hausnummer(const char* text, int width, int charset) noexcept {
  const Field f(text, width, charset);
  if (f.length() == 0) return 0;
  if (f.doubled_special(0)) return -1;
  if (!f.all([&](Byte c) { return f.letter(c) || is_digit(c) || is_one_of(c, " ,-./"); })) return -2;
  if (!f.letter(f.first()) && !is_digit(f.first())) return -3;
  if (!f.letter(f.last()) && !is_digit(f.last())) return -4;
  return 0;
}

int check_ort(const char* text, int width, int kind, int charset) noexcept {
  const Field f(text, width, charset);
  const int n = f.length();
  if (n == 0) return kind == 2 ? 0 : -11;  // no fixed abode: no place
  if (f.doubled_special(0)) return -2;
  if (f.three_equal()) return -3;
  if (f.dot_not_after_letter()) return -8;
  const bool foreign = kind == 1;
  const Byte last = f.last();
  if (!f.letter(last) && last != ')' && last != '.') {
    if (!foreign) return -9;
    if (!is_digit(last)) return -10;
  }
  if (!f.letter(f.first())) return -4;
  if (n < 2) return -5;
  for (int i = 0; i < n; ++i) {
    const Byte c = f.at(i);
    if (f.letter(c) || is_one_of(c, " (),-./")) continue;
    if (!foreign) return -6;
    if (!is_digit(c) && c != '\'') return -7;
  }
  return 0;
}

int check_agort(const char* text, int width, int /*unused*/, int charset) noexcept {
  const Field f(text, width, charset);
  const int n = f.length();
  if (n == 0) return -11;
  if (f.doubled_special(0)) return -2;
  if (f.three_equal()) return -3;
  if (f.dot_not_after_letter()) return -8;
  const Byte last = f.last();
  if (!f.letter(last) && last != ')' && last != '.' && !is_digit(last)) return -13;
  if (!f.letter(f.first())) return -4;
  if (n < 2) return -5;
  if (!f.all([&](Byte c) { return f.letter(c) || is_one_of(c, " (),-./"); })) return -14;
  return 0;
}

int check_geburtsort(const char* text, int width, int charset, int flag, int date) noexcept {
  const Field f(text, width, charset);
  const int n = f.length();
  if (n < 2) return -5;
  if (f.doubled_special(0)) return -2;
  if (f.three_equal()) return -3;
  const Byte last = f.last();
  if (!f.letter(last) && last != ')' && last != '.' && !(is_digit(last) && date >= 20180701)) return -9;
  if (!f.letter(f.first())) return -4;
  if (!f.all([&](Byte c) { return f.letter(c) || is_digit(c) || is_one_of(c, " '(),-./"); })) return -6;
  for (const auto& w : tables::kBirthplacePlaceholders) {
    if (date > w.until || (w.only_without_flag && flag != 0)) continue;
    if (f.begins_with(w.text, w.length)) return -12;
  }
  return 0;
}

}  // namespace tvr

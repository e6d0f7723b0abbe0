#include "core/names.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "core/charset.h"
#include "core/name_text.h"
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
using namespace name_text;

inline const Byte* bytes(const char* text) noexcept { return reinterpret_cast<const Byte*>(text); }

// The field as the checks see it: its bytes up to the trimmed length, the
// character classes of its CharsetId, and the summary of its text.
class Field {
 public:
  // Inlined into each check, where the field's width is a constant and the
  // word scans of its reading unroll.
  [[gnu::always_inline]] Field(const char* text, int width, int charset) noexcept
      : text_(text),
        width_(text && width > 0 ? width : 0),
        charset_(charset),
        read_(read_field_text(text_, width_, charset)) {}

  const char* text() const noexcept { return text_; }
  int length() const noexcept { return read_.length; }
  int charset() const noexcept { return charset_; }
  Byte at(int i) const noexcept { return bytes(text_)[i]; }
  Byte first() const noexcept { return at(0); }
  Byte last() const noexcept { return at(read_.length - 1); }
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
  // The words of an indexed list that the text may begin with: those whose
  // first letter is the text's (ASCII case ignored), one bit per word.
  template <typename Index>
  unsigned candidates(const Index& index) const noexcept {
    return index.by_head[width_ > 0 ? first() : static_cast<Byte>(' ')];
  }
  // The text begins with the literal byte for byte (case counts).
  bool begins_exactly(const char* literal, int n) const noexcept {
    if (read_.length < n) return false;
    for (int i = 0; i < n; ++i)
      if (text_[i] != literal[i]) return false;
    return true;
  }
  // Every character is of one of the classes.
  bool only(std::uint16_t classes) const noexcept { return (read_.summary.present & ~classes) == 0; }
  // Some character is of one of the classes.
  bool has(std::uint16_t classes) const noexcept { return (read_.summary.present & classes) != 0; }

  bool doubled_special(int date) const noexcept {
    const bool quotes = date > 20100600;  // two double quotes in a row refused from June 2010
    return (read_.summary.pairs & (quotes ? kDoubledSpecial | kDoubledQuote : kDoubledSpecial)) != 0;
  }
  // A text of ASCII letters alone (not empty): it breaks no rule about
  // characters or their neighbours, only three equal letters at its start and
  // the word lists may refuse it.
  bool ascii_letters() const noexcept { return read_.ascii_letters; }
  bool three_equal() const noexcept {
    if (read_.ascii_letters) {
      // No digit among them; the case bit folds A-Z onto a-z.
      return read_.length >= 3 && ((at(0) ^ at(1)) | (at(0) ^ at(2)) | 0x20) == 0x20;
    }
    return has_three_equal_leading_letters(text_, read_.length) != 0;
  }
  bool blank_next_to_hyphen() const noexcept { return (read_.summary.pairs & kBlankNextToHyphen) != 0; }
  bool dot_not_after_letter() const noexcept { return (read_.summary.pairs & kDotNotAfterLetter) != 0; }
  bool dot_not_after_letter_or_digit() const noexcept { return (read_.summary.pairs & kDotNotAfterLetterOrDigit) != 0; }
  bool split_digits() const noexcept { return (read_.summary.pairs & kSplitDigits) != 0; }
  bool digits_without_blank() const noexcept { return (read_.summary.pairs & kDigitsWithoutBlank) != 0; }

 private:
  const char* text_;
  int width_;
  int charset_;
  FieldText read_;
};

constexpr bool is_one_of(Byte c, const char* chars) noexcept {
  for (; *chars; ++chars)
    if (c == static_cast<Byte>(*chars)) return true;
  return false;
}

// ---- word lists indexed by their first letter ---------------------------------

// For every byte the words of a list that begin with it, ASCII case ignored:
// bit i for the list's word i. A text is compared only with the words its
// first byte selects.
struct FirstLetterIndex {
  std::array<std::uint16_t, 256> by_head;
};

template <typename W, std::size_t N>
constexpr FirstLetterIndex first_letter_index(const W (&words)[N]) noexcept {
  static_assert(N <= 16, "one bit per word");
  FirstLetterIndex index{};
  for (std::size_t i = 0; i < N; ++i) {
    const Byte head = ascii_lower(static_cast<Byte>(words[i].text[0]));
    for (int c = 0; c < 256; ++c)
      if (ascii_lower(static_cast<Byte>(c)) == head)
        index.by_head[static_cast<std::size_t>(c)] |= static_cast<std::uint16_t>(1u << i);
  }
  return index;
}

constexpr auto kRefusedPrefixIndex = first_letter_index(tables::kFirstNameRefusedPrefixes);
constexpr auto kFirstNamePlaceholderIndex = first_letter_index(tables::kFirstNamePlaceholders);
constexpr auto kBirthplacePlaceholderIndex = first_letter_index(tables::kBirthplacePlaceholders);

// The index of the lowest candidate bit, then the candidates without it.
inline int next_candidate(unsigned& candidates) noexcept {
  const int i = std::countr_zero(candidates);
  candidates &= candidates - 1;
  return i;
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
constexpr std::array<std::uint8_t, N> sorted_order(const Word* words, int charset) noexcept {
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
  const Word* words;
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
  return WordList<N>{words, sorted_order<N>(words, charset), charset};
}
template <std::size_t N>
constexpr WordList<N> make_list(const std::array<Word, N>& words, int charset) noexcept {
  return WordList<N>{words.data(), sorted_order<N>(words.data(), charset), charset};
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
ListedWordResult check_listed_word(const Field& f, const List& latin1, const List& cp850) noexcept {
  using R = ListedWordResult;
  if (f.length() == 0) return R::valid;
  if (f.doubled_special(0)) return R::doubled_special;
  if (!f.only(kLetter | kBlank | kApostrophe | kDot)) return R::bad_char;
  if (!f.letter(f.first())) return R::bad_first;
  if (f.dot_not_after_letter()) return R::dot_not_after_letter;
  const auto& list = f.charset() == 1 ? latin1 : cp850;
  return list.contains(f.text(), f.length()) ? R::valid : R::not_listed;
}

}  // namespace

FamiliennameResult check_familienname(const char* text, int width, int charset, int date, int kind) noexcept {
  using R = FamiliennameResult;
  const Field f(text, width, charset);
  const int n = f.length();
  if (n == 0) return R::blank;
  if (f.ascii_letters()) return f.three_equal() ? R::three_equal : R::valid;
  if (f.doubled_special(0)) return R::doubled_special;
  if (f.three_equal()) return R::three_equal;
  if (f.blank_next_to_hyphen()) return R::blank_next_to_hyphen;
  // Parentheses: ELENA after 20101200; AAG, BEA, DEUEV, EEL, ZAV and ALG from
  // 20100701; never for KSK and A1.
  const bool parentheses = (kind == kNameElena && date > 20101200) ||
                           ((kind == kNameAag || kind == kNameBea || kind == kNameDeuev || kind == kNameEel ||
                             kind == kNameZav || kind == kNameAlg) &&
                            date >= 20100701);
  // Byte by byte only when some character is not always allowed.
  const bool plain = f.only(kLetter | kDigit | kBlank | kApostrophe | kHyphen | kDot);
  for (int i = 0; i < n && !plain; ++i) {
    const Byte c = f.at(i);
    if (f.letter(c) || is_digit(c) || is_one_of(c, " '-.")) continue;
    if (c == '(' || c == ')') {
      if (parentheses) continue;
      return R::bad_char;
    }
    if (c == '+') {
      if (date < kLonePlusFrom) return R::bad_char;
      if (i != 0 || n != 1) return R::plus_not_alone;
      break;
    }
    return R::bad_char;
  }
  if (f.split_digits()) return R::split_digits;
  const bool dot_rule = date < 20140601 || (kind == kNameZav && date < 20160101);
  if (dot_rule && f.has(kDot) && has_bad_dot(f.text(), n)) return R::bad_dot;
  if (f.digits_without_blank()) return R::digits_without_blank;
  const Byte first = f.first();
  if (!f.letter(first) || f.sharp_s(first)) {
    const bool excused = (first == '\'' && date >= 20140601) || (first == '+' && date >= kLonePlusFrom);
    if (!excused) return R::bad_first;
  }
  const Byte last = f.last();
  if (!f.letter(last) && !is_digit(last)) {
    if (last == '(' || last == '-') return R::bad_last;
    if (last == '\'' && date < 20140601) return R::bad_last;
  }
  return date >= kLonePlusFrom && is_lone_plus(f) ? R::lone_plus : R::valid;
}

namespace {

// The character rules of a first name of two or more characters, in their
// order: valid when it breaks none.
VornameResult first_name_characters(const Field& f, int date) noexcept {
  using R = VornameResult;
  const int n = f.length();
  if (f.doubled_special(0)) return R::doubled_special;
  if (f.three_equal()) return R::three_equal;
  if (f.blank_next_to_hyphen()) return R::blank_next_to_hyphen;
  // Byte by byte only when some character is not always allowed.
  const bool plain = f.only(kLetter | kBlank | kHyphen);
  for (int i = 0; i < n && !plain; ++i) {
    const Byte c = f.at(i);
    if (f.letter(c) || c == ' ' || c == '-') continue;
    if (c == '\'') {
      if (date > 20140600) continue;
      return R::bad_char;
    }
    if (c == '.') {
      if (date >= 20170101) continue;
      return R::bad_char;
    }
    if (c == '+') {
      if (date < kLonePlusFrom) return R::bad_char;
      if (i != 0 || n != 1) return R::plus_not_alone;
      break;
    }
    return R::bad_char;
  }
  const Byte first = f.first();
  if ((!f.letter(first) || f.sharp_s(first)) && !(first == '+' && date >= kLonePlusFrom)) return R::bad_first;
  const Byte last = f.last();
  if (date > 20140700) {
    if (!f.letter(last) && last != '\'') return R::bad_last;
  } else if (last == '-') {
    return R::bad_last;
  }
  return R::valid;
}

}  // namespace

VornameResult check_vorname(const char* text, int width, int flag, int charset, int date) noexcept {
  using R = VornameResult;
  const Field f(text, width, charset);
  const int n = f.length();
  if (n == 0) return R::blank;
  if (n == 1) {
    if (f.first() == '+' && date >= kLonePlusFrom) return R::lone_plus;
    return f.letter(f.first()) && !f.sharp_s(f.first()) ? R::valid : R::bad_first;
  }
  // A name of ASCII letters breaks no character rule but three equal letters.
  if (f.ascii_letters()) {
    if (f.three_equal()) return R::three_equal;
  } else if (const R r = first_name_characters(f, date); r != R::valid) {
    return r;
  }
  if (flag) {
    for (unsigned c = f.candidates(kRefusedPrefixIndex); c != 0;) {
      const Word& w = tables::kFirstNameRefusedPrefixes[next_candidate(c)];
      if (f.begins_with(w.text, w.length)) return R::refused_word;
    }
    for (const Word& w :
         charset == 1 ? tables::kFirstNameRefusedWordsLatin1 : tables::kFirstNameRefusedWordsCp850)
      if (equal_nocase(charset, f.text(), n, w.text, w.length) == 0) return R::refused_word;
  }
  for (unsigned c = f.candidates(kFirstNamePlaceholderIndex); c != 0;) {
    const Word& w = tables::kFirstNamePlaceholders[next_candidate(c)];
    if (f.begins_with(w.text, w.length)) return R::placeholder;
  }
  return date >= kLonePlusFrom && is_lone_plus(f) ? R::lone_plus : R::valid;
}

ListedWordResult check_vorsatzwort(const char* text, int width, int charset) noexcept {
  return check_listed_word(Field(text, width, charset), kPrefixesLatin1, kPrefixesCp850);
}

ListedWordResult check_namenszusatz(const char* text, int width, int charset) noexcept {
  return check_listed_word(Field(text, width, charset), kSuffixesLatin1, kSuffixesCp850);
}

TitelResult check_namenstitel(const char* text, int width, int charset) noexcept {
  using R = TitelResult;
  const Field f(text, width, charset);
  if (f.length() == 0) return R::valid;
  if (f.doubled_special(0)) return R::doubled_special;
  if (f.three_equal()) return R::three_equal;
  if (f.blank_next_to_hyphen()) return R::blank_next_to_hyphen;
  if (!f.only(kLetter | kBlank | kOpen | kClose | kHyphen | kDot)) return R::bad_char;
  if (!f.letter(f.first())) return R::bad_first;
  if (f.dot_not_after_letter()) return R::dot_not_after_letter;
  const Byte last = f.last();
  if (!f.letter(last) && last != '.' && last != ')') return R::bad_last;
  return R::valid;
}

AdrzuResult check_adrzu(const char* text, int width, int charset) noexcept {
  using R = AdrzuResult;
  const Field f(text, width, charset);
  if (f.length() == 0) return R::valid;
  if (f.doubled_special(0)) return R::doubled_special;
  // "III." opens a supplement such as a floor or a wing.
  if (f.three_equal() && !(f.length() >= 5 && f.begins_exactly("III.", 4))) return R::three_equal;
  if (!f.only(kLetter | kDigit | kBlank | kApostrophe | kOpen | kClose | kComma | kHyphen | kDot | kSlash)) return R::bad_char;
  if (!f.letter(f.first()) && !is_digit(f.first())) return R::bad_first;
  if (f.dot_not_after_letter_or_digit()) return R::dot_not_after_letter_or_digit;
  return R::valid;
}

StrasseResult check_strasse(const char* text, int width, int mode, int charset, int date) noexcept {
  using R = StrasseResult;
  const Field f(text, width, charset);
  const int n = f.length();
  if (n == 0) return mode == 1 ? R::missing : R::valid;  // a foreign address needs a street
  if (n == 1) return is_ascii_upper(f.first()) ? R::valid : R::single_not_capital;
  if (f.ascii_letters()) return f.three_equal() ? R::three_equal : R::valid;
  if (f.doubled_special(date)) return R::doubled_special;
  if (f.three_equal() &&
      !(n >= 5 && (f.begins_exactly("III.", 4) || (n >= 7 && f.begins_with("MMM-Str", 7)))))
    return R::three_equal;
  const Byte last = f.last();
  if (!f.letter(last)) {
    const bool passes = last == ')' || last == '.' || is_digit(last) || (last == '"' && date > 20100601) ||
                        (last == '\'' && date > 20131201) || (last == '-' && date > 20140600);
    if (!passes) return R::bad_last;
  }
  const Byte first = f.first();
  if (!f.letter(first) && !(first == '"' || first == '\'' || is_digit(first) || first == '`')) return R::bad_first;
  if (!f.only(kLetter | kDigit | kBlank | kQuote | kApostrophe | kOpen | kClose | kComma | kHyphen | kDot | kSlash))
    return R::bad_char;
  // Both digit rules pass a text without digits.
  if (f.has(kDigit) && has_bad_char_after_leading_digits(f.text(), n, mode, charset, date))
    return R::bad_after_leading_digits;
  if (f.has(kDigit) && has_bad_char_before_digits(f.text(), n, charset)) return R::bad_before_digits;
  if (f.dot_not_after_letter_or_digit()) return R::dot_not_after_letter_or_digit;
  return R::valid;
}

HausnummerResult check_hausnummer(const char* text, int width, int charset) noexcept {
  using R = HausnummerResult;
  const Field f(text, width, charset);
  if (f.length() == 0 || f.ascii_letters()) return R::valid;
  if (f.doubled_special(0)) return R::doubled_special;
  if (!f.only(kLetter | kDigit | kBlank | kComma | kHyphen | kDot | kSlash)) return R::bad_char;
  if (!f.letter(f.first()) && !is_digit(f.first())) return R::bad_first;
  if (!f.letter(f.last()) && !is_digit(f.last())) return R::bad_last;
  return R::valid;
}

PlaceResult check_ort(const char* text, int width, int kind, int charset) noexcept {
  using R = PlaceResult;
  const Field f(text, width, charset);
  const int n = f.length();
  if (n == 0) return kind == 2 ? R::valid : R::missing;  // no fixed abode: no place
  if (f.ascii_letters()) return f.three_equal() ? R::three_equal : n < 2 ? R::too_short : R::valid;
  if (f.doubled_special(0)) return R::doubled_special;
  if (f.three_equal()) return R::three_equal;
  if (f.dot_not_after_letter()) return R::dot_not_after_letter;
  const bool foreign = kind == 1;
  const Byte last = f.last();
  if (!f.letter(last) && last != ')' && last != '.') {
    if (!foreign) return R::bad_last;
    if (!is_digit(last)) return R::bad_last_foreign;
  }
  if (!f.letter(f.first())) return R::bad_first;
  if (n < 2) return R::too_short;
  // Byte by byte only when some character is not always allowed.
  const bool plain = f.only(kLetter | kBlank | kOpen | kClose | kComma | kHyphen | kDot | kSlash);
  for (int i = 0; i < n && !plain; ++i) {
    const Byte c = f.at(i);
    if (f.letter(c) || is_one_of(c, " (),-./")) continue;
    if (!foreign) return R::bad_char;
    if (!is_digit(c) && c != '\'') return R::bad_char_foreign;
  }
  return R::valid;
}

PlaceResult check_agort(const char* text, int width, int /*unused*/, int charset) noexcept {
  using R = PlaceResult;
  const Field f(text, width, charset);
  const int n = f.length();
  if (n == 0) return R::missing;
  if (f.doubled_special(0)) return R::doubled_special;
  if (f.three_equal()) return R::three_equal;
  if (f.dot_not_after_letter()) return R::dot_not_after_letter;
  const Byte last = f.last();
  if (!f.letter(last) && last != ')' && last != '.' && !is_digit(last)) return R::bad_last_agort;
  if (!f.letter(f.first())) return R::bad_first;
  if (n < 2) return R::too_short;
  if (!f.only(kLetter | kBlank | kOpen | kClose | kComma | kHyphen | kDot | kSlash)) return R::bad_char_agort;
  return R::valid;
}

PlaceResult check_geburtsort(const char* text, int width, int charset, int flag, int date) noexcept {
  using R = PlaceResult;
  const Field f(text, width, charset);
  const int n = f.length();
  if (n < 2) return R::too_short;
  // A place of ASCII letters breaks no character rule but three equal letters.
  if (f.ascii_letters()) {
    if (f.three_equal()) return R::three_equal;
  } else {
    if (f.doubled_special(0)) return R::doubled_special;
    if (f.three_equal()) return R::three_equal;
    const Byte last = f.last();
    if (!f.letter(last) && last != ')' && last != '.' && !(is_digit(last) && date >= 20180701)) return R::bad_last;
    if (!f.letter(f.first())) return R::bad_first;
    if (!f.only(kLetter | kDigit | kBlank | kApostrophe | kOpen | kClose | kComma | kHyphen | kDot | kSlash))
      return R::bad_char;
  }
  for (unsigned c = f.candidates(kBirthplacePlaceholderIndex); c != 0;) {
    const auto& w = tables::kBirthplacePlaceholders[next_candidate(c)];
    if (date > w.until || (w.only_without_flag && flag != 0)) continue;
    if (f.begins_with(w.text, w.length)) return R::placeholder;
  }
  return R::valid;
}

}  // namespace tvr

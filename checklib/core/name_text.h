// The text of a name, place or street field as its checks read it: the
// class of each byte, and one summary per field of the classes present and of
// the neighbouring characters that rules refuse. read_field_text settles the
// common texts (ASCII letters, or digits, then blanks) with the word scans of
// field_scan.h and reads any other text byte by byte with summarise_text, the
// reference both are tested against.
#ifndef TVR_CORE_NAME_TEXT_H
#define TVR_CORE_NAME_TEXT_H

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/charset.h"
#include "core/field_scan.h"
#include "core/text.h"

namespace tvr::name_text {

using Byte = unsigned char;

// The class of a byte in a name, place or street field: one bit per class,
// each special character that a rule names with a bit of its own, so that
// "only these characters" is one mask test over the classes present.
enum : std::uint16_t {
  kLetter = 1 << 0,
  kDigit = 1 << 1,
  kBlank = 1 << 2,
  kApostrophe = 1 << 3,
  kOpen = 1 << 4,   // (
  kClose = 1 << 5,  // )
  kComma = 1 << 6,
  kHyphen = 1 << 7,
  kDot = 1 << 8,
  kSlash = 1 << 9,
  kQuote = 1 << 10,  // "
  kOther = 1 << 15,
};
// The specials that may not stand twice in a row (with the acute accent 0xB4,
// which has no class of its own; the double quote by date).
inline constexpr std::uint16_t kDoublingRefused = kBlank | kApostrophe | kOpen | kClose | kComma | kHyphen | kDot | kSlash;

using ClassTable = std::array<std::uint16_t, 256>;

constexpr ClassTable make_classes(const LetterClass& letters) noexcept {
  ClassTable classes{};
  for (int c = 0; c < 256; ++c) {
    std::uint16_t k = kOther;
    if (letters[static_cast<std::size_t>(c)]) k = kLetter;
    else if (c >= '0' && c <= '9') k = kDigit;
    else if (c == ' ') k = kBlank;
    else if (c == '\'') k = kApostrophe;
    else if (c == '(') k = kOpen;
    else if (c == ')') k = kClose;
    else if (c == ',') k = kComma;
    else if (c == '-') k = kHyphen;
    else if (c == '.') k = kDot;
    else if (c == '/') k = kSlash;
    else if (c == '"') k = kQuote;
    classes[static_cast<std::size_t>(c)] = k;
  }
  return classes;
}
inline constexpr ClassTable kLatin1Classes = make_classes(kLatin1Letters);
inline constexpr ClassTable kCp850Classes = make_classes(kCp850Letters);
static_assert(kLatin1Classes['.'] == kDot && kCp850Classes['.'] == kDot && kLatin1Classes['a'] == kLetter,
              "no special character is a letter of either set");

// What the rules of a field ask about its text, gathered in one pass over it:
// the classes present and the pairs of neighbours that rules refuse, one bit
// each.
enum : std::uint8_t {
  kDoubledSpecial = 1 << 0,        // a refused special twice in a row
  kDoubledQuote = 1 << 1,          // two double quotes in a row
  kBlankNextToHyphen = 1 << 2,     // " -" or "- "
  kDotNotAfterLetter = 1 << 3,
  kDotNotAfterLetterOrDigit = 1 << 4,
  kSplitDigits = 1 << 5,           // a digit after the first two places of the first digit
  kDigitsWithoutBlank = 1 << 6,    // a run of digits at the start or after a non-blank
};
struct TextSummary {
  std::uint16_t present = 0;  // the classes of all bytes
  std::uint8_t pairs = 0;     // the neighbour rules broken
};

static_assert(kLatin1Classes[0xB4] == kOther && kCp850Classes[0xB4] == kOther,
              "the acute accent is no letter, so a text of letters only doubles no special");

constexpr bool ascii_letters_are_letters(const ClassTable& classes) noexcept {
  for (int c = 'A'; c <= 'Z'; ++c)
    if (classes[static_cast<std::size_t>(c)] != kLetter || classes[static_cast<std::size_t>(c + 32)] != kLetter)
      return false;
  return true;
}
static_assert(ascii_letters_are_letters(kLatin1Classes) && ascii_letters_are_letters(kCp850Classes),
              "A-Z and a-z are letters of both sets");

// The summary of a text of `length` bytes in one pass, byte by byte (out of
// line: the uncommon texts only).
TextSummary summarise_text(const Byte* p, int length, const ClassTable& classes) noexcept;

constexpr const ClassTable& classes_of(int charset) noexcept { return charset == 1 ? kLatin1Classes : kCp850Classes; }

// A field's text: its length without trailing blanks, its summary, and
// whether it is ASCII letters alone (not empty).
struct FieldText {
  int length = 0;
  TextSummary summary;
  bool ascii_letters = false;
};

// Inlined into every field check: there the width is a constant and the word
// scans unroll.
[[gnu::always_inline]] inline FieldText read_field_text(const char* text, int width, int charset) noexcept {
  FieldText read;
  // ASCII letters and then blanks only (most names, places and streets):
  // letters present, no pair of neighbours that a rule refuses.
  const int letters = scan::leading_ascii_letters(text, width);
  read.length = trimmed_length(text, width);
  if (letters == read.length) {
    read.summary.present = letters > 0 ? kLetter : 0;
    read.ascii_letters = letters > 0;
    return read;
  }
  // Digits and then blanks only (most house numbers): the run of digits opens
  // the text, not after a blank, and a third digit stands past the first two
  // places.
  if (letters == 0 && scan::leading_ascii_digits(text, width) == read.length) {
    read.summary.present = kDigit;
    read.summary.pairs = static_cast<std::uint8_t>(kDigitsWithoutBlank | (read.length > 2 ? kSplitDigits : 0));
    return read;
  }
  read.summary = summarise_text(reinterpret_cast<const Byte*>(text), read.length, classes_of(charset));
  return read;
}

}  // namespace tvr::name_text

#endif

/*
 * Tests the byte classification by character set, the EBCDIC-to-Latin-1 tables and the exported
 * in-place conversion that picks one of those tables by a pair of set numbers. Each table is
 * pinned both by spot values and by an FNV-1a fingerprint, so any edit to a table byte fails here.
 * The conversion tests go through a helper that converts a copy of a string, so each call starts
 * from fresh input. They expect return code 0 for a converted buffer and 1 for a refused one,
 * whose bytes stay unchanged.
 */
#include "core/charset.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>

#include "core/tables/ebcdic037_to_latin1.h"
#include "core/tables/ebcdic273_to_latin1.h"
#include "core/tables/ebcdic500_to_latin1.h"
#include "core/tables/ebcdic_variant_to_latin1.h"
#include "core/tables/latin1_to_ebcdic_variant.h"
#include "tvrdtval.h"

namespace tvr {
namespace {

using Table = const unsigned char (&)[256];

// Counts the bytes 0 to 255 that the set calls letters; char_is_letter answers 0 or 1, so the sum
// is the letter count.
int count_letters(int charset) {
  int n = 0;
  for (int c = 0; c < 256; ++c) n += char_is_letter(static_cast<unsigned char>(c), charset);
  return n;
}

// The same byte can be a letter in one set and not in the other: 0x84 is a letter only under set
// 2, while 0xE4 is a letter under both.
TEST(CharIsLetter, TheUmlautsOfEachCharset) {
  EXPECT_EQ(char_is_letter(static_cast<unsigned char>(0xE4), 1), 1);  // ä
  EXPECT_EQ(char_is_letter(static_cast<unsigned char>(0xE4), 2), 1);  // õ
  EXPECT_EQ(char_is_letter(static_cast<unsigned char>(0x84), 1), 0);
  EXPECT_EQ(char_is_letter(static_cast<unsigned char>(0x84), 2), 1);  // ä
  EXPECT_EQ(char_is_letter(static_cast<unsigned char>(0xAA), 1), 0);  // ª
  EXPECT_EQ(char_is_letter(static_cast<unsigned char>(0xDF), 1), 1);  // ß
  EXPECT_EQ(char_is_letter(static_cast<unsigned char>(0xE1), 2), 1);  // ß
}

TEST(CharIsLetter, SignsAmongTheLettersAreNoLetters) {
  // ISO 8859-1: ×, ÷, º, µ.
  for (int c : {0xD7, 0xF7, 0xBA, 0xB5, 0x40, 0x5B, 0x60, 0x7B, 0x30})
    EXPECT_EQ(char_is_letter(static_cast<unsigned char>(c), 1), 0) << std::hex << c;
  // Code page 850: £, ×, ƒ, ª, º, ı, µ.
  for (int c : {0x9C, 0x9E, 0x9F, 0xA6, 0xA7, 0xD5, 0xE6, 0xB4, 0xB8, 0xC5, 0xC8, 0xD9, 0xDD, 0xDF, 0xEE})
    EXPECT_EQ(char_is_letter(static_cast<unsigned char>(c), 2), 0) << std::hex << c;
  // These code page 850 bytes sit among the signs yet must count as letters, the counterpart of
  // the loop above.
  for (int c : {0x80, 0x9B, 0x9D, 0xA0, 0xA5, 0xB5, 0xB7, 0xC6, 0xC7, 0xD0, 0xD4, 0xD6, 0xD8, 0xDE, 0xE0,
                0xE5, 0xE7, 0xED})
    EXPECT_EQ(char_is_letter(static_cast<unsigned char>(c), 2), 1) << std::hex << c;
}

// Both sets hold 114 letters, and the numbers 0, 3, 6, -1 and 1000 each answer byte for byte as
// set 2 does, so these numbers fall back to code page 850 rather than failing.
TEST(CharIsLetter, EveryCharsetButOneIsCodePage850) {
  EXPECT_EQ(count_letters(1), 114);
  EXPECT_EQ(count_letters(2), 114);
  for (int charset : {0, 3, 6, -1, 1000})
    for (int c = 0; c < 256; ++c)
      EXPECT_EQ(char_is_letter(static_cast<unsigned char>(c), charset),
                char_is_letter(static_cast<unsigned char>(c), 2));
  EXPECT_EQ(char_is_letter('a', 1), 1);
  EXPECT_EQ(char_is_letter(static_cast<char>(0xE4), 1), 1);  // the char overload reads the byte
}

// ---- conversion tables -------------------------------------------------------

// FNV-1a over a table: pins every byte of the frozen tables.
std::uint32_t fingerprint(Table t) {
  // 2166136261 and 16777619 are the 32-bit FNV offset basis and prime; the XOR comes before the
  // multiply, as FNV-1a requires, and changing that order changes every pinned fingerprint.
  std::uint32_t h = 2166136261u;
  for (unsigned char b : t) h = (h ^ b) * 16777619u;
  return h;
}

bool is_permutation_of_bytes(Table t) {
  // A table of 256 entries holds each byte value exactly once only when its set of values has 256
  // members, so this shows the mapping can be reversed.
  return std::set<unsigned char>(std::begin(t), std::end(t)).size() == 256;
}

// Returns the indexes where the two tables disagree, so a test can name the exact positions a code
// page changes.
std::set<int> differences(Table a, Table b) {
  std::set<int> at;
  for (int i = 0; i < 256; ++i)
    if (a[i] != b[i]) at.insert(i);
  return at;
}

TEST(ConversionTables, EbcdicLettersDigitsAndBlankInEveryTableToLatin1) {
  for (const unsigned char* t : {tables::kEbcdic037ToLatin1, tables::kEbcdic500ToLatin1,
                                 tables::kEbcdic273ToLatin1, tables::kEbcdicVariantToLatin1}) {
    for (int i = 0; i < 9; ++i) {
      EXPECT_EQ(t[0xC1 + i], 'A' + i);
      EXPECT_EQ(t[0xD1 + i], 'J' + i);
      EXPECT_EQ(t[0x81 + i], 'a' + i);
      EXPECT_EQ(t[0x91 + i], 'j' + i);
    }
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(t[0xE2 + i], 'S' + i);
      EXPECT_EQ(t[0xA2 + i], 's' + i);
    }
    for (int i = 0; i < 10; ++i) EXPECT_EQ(t[0xF0 + i], '0' + i);
    EXPECT_EQ(t[0x40], ' ');
    EXPECT_EQ(t[0x00], 0x00);
  }
}

TEST(ConversionTables, PublishedCodePagesAreFrozen) {
  EXPECT_TRUE(is_permutation_of_bytes(tables::kEbcdic037ToLatin1));
  EXPECT_TRUE(is_permutation_of_bytes(tables::kEbcdic500ToLatin1));
  EXPECT_TRUE(is_permutation_of_bytes(tables::kEbcdic273ToLatin1));
  EXPECT_EQ(fingerprint(tables::kEbcdic037ToLatin1), 3903833825u) << "037";
  EXPECT_EQ(fingerprint(tables::kEbcdic500ToLatin1), 835587557u) << "500";
  EXPECT_EQ(fingerprint(tables::kEbcdic273ToLatin1), 1701442539u) << "273";
  EXPECT_EQ(fingerprint(tables::kEbcdicVariantToLatin1), 1658118215u) << "variant";
  EXPECT_EQ(fingerprint(tables::kLatin1ToEbcdicVariant), 3214117828u) << "inverse";
  // Code page 037: the line feed is 0x25, the next-line control 0x15.
  EXPECT_EQ(tables::kEbcdic037ToLatin1[0x25], 0x0A);
  EXPECT_EQ(tables::kEbcdic037ToLatin1[0x15], 0x85);
  EXPECT_EQ(tables::kEbcdic037ToLatin1[0xDD], 0xF9);  // ù
  EXPECT_EQ(tables::kEbcdic037ToLatin1[0x4A], 0xA2);  // ¢
  // Code page 500 differs from 037 only in the seven national positions.
  EXPECT_EQ(differences(tables::kEbcdic037ToLatin1, tables::kEbcdic500ToLatin1),
            (std::set<int>{0x4A, 0x4F, 0x5A, 0x5F, 0xB0, 0xBA, 0xBB}));
  // Two of the seven national positions, checked by value: in code page 500, 0x4A and 0x5A carry
  // the square brackets.
  EXPECT_EQ(tables::kEbcdic500ToLatin1[0x4A], '[');
  EXPECT_EQ(tables::kEbcdic500ToLatin1[0x5A], ']');
}

TEST(ConversionTables, CodePage273HasTheGermanLettersAndTheMacron) {
  const std::pair<int, int> german[] = {{0xC0, 0xE4}, {0x4A, 0xC4}, {0x6A, 0xF6}, {0xE0, 0xD6}, {0xD0, 0xFC},
                                        {0x5A, 0xDC}, {0xA1, 0xDF}, {0x7C, 0xA7}, {0xBC, 0xAF}};
  for (auto [ebcdic, latin1] : german)
    EXPECT_EQ(tables::kEbcdic273ToLatin1[ebcdic], latin1) << std::hex << ebcdic;
  // Code page 273 differs from 037 at 21 positions, the nine German ones checked above among them.
  EXPECT_EQ(differences(tables::kEbcdic037ToLatin1, tables::kEbcdic273ToLatin1).size(), 21u);
}

// The host variant: code page 037 with 25 positions moved.
constexpr std::pair<int, int> kVariantChanges[] = {
    {0x04, 0x85}, {0x08, 0x87}, {0x14, 0x8F}, {0x15, 0x0A}, {0x17, 0x97}, {0x1A, 0x9C}, {0x1B, 0x9D},
    {0x25, 0x92}, {0x4A, 0x60}, {0x5F, 0x9F}, {0x6A, 0x5E}, {0x79, 0xA8}, {0xA1, 0xAF}, {0xB0, 0xA2},
    {0xBA, 0xAC}, {0xBB, 0x5B}, {0xBC, 0x5C}, {0xBD, 0x5D}, {0xC0, 0xF9}, {0xD0, 0xA6}, {0xDD, 0xDB},
    {0xE0, 0xD9}, {0xFB, 0x7B}, {0xFD, 0x7D}, {0xFF, 0x7E}};

// Each listed position must carry its new value and no other position may differ from 037, so a
// stray edit anywhere in the variant table fails the set comparison.
TEST(ConversionTables, VariantIsCodePage037WithItsTwentyFiveChanges) {
  std::set<int> expected;
  for (auto [at, value] : kVariantChanges) {
    expected.insert(at);
    EXPECT_EQ(tables::kEbcdicVariantToLatin1[at], value) << std::hex << at;
  }
  EXPECT_EQ(differences(tables::kEbcdic037ToLatin1, tables::kEbcdicVariantToLatin1), expected);
  EXPECT_TRUE(is_permutation_of_bytes(tables::kEbcdicVariantToLatin1));
}

TEST(ConversionTables, InverseOfTheVariantExceptThreeBytes) {
  const auto& to5 = tables::kLatin1ToEbcdicVariant;
  const auto& to1 = tables::kEbcdicVariantToLatin1;
  for (int latin1 = 0; latin1 < 256; ++latin1) {
    // These three Latin-1 values do not round-trip: 0x0A goes to EBCDIC 0x25, which the variant
    // reads back as 0x92, and 0x92 goes to 0x15, which reads back as 0x0A.
    if (latin1 == 0x0A || latin1 == 0x92 || latin1 == 0x99) continue;
    EXPECT_EQ(to1[to5[latin1]], latin1) << std::hex << latin1;
  }
  EXPECT_EQ(to5[0x0A], 0x25);
  EXPECT_EQ(to5[0x92], 0x15);
  EXPECT_EQ(to5[0x99], 0x38);
  // From the EBCDIC side three bytes come back changed; for example 0x15 reads as 0x0A, which the
  // inverse writes as 0x25.
  std::set<int> changed;
  for (int b = 0; b < 256; ++b)
    if (to5[to1[b]] != b) changed.insert(b);
  EXPECT_EQ(changed, (std::set<int>{0x15, 0x25, 0x39}));
}

// ---- the export ------------------------------------------------------------------

std::string convert(int from, int to, std::string bytes, int* rc = nullptr) {
  // The string is taken by value, so the call rewrites the copy's bytes in place and returns them;
  // the return code goes out only when rc is given.
  const int r = tvr_dtval_charset_conv(from, to, reinterpret_cast<unsigned char*>(bytes.data()),
                                       static_cast<int>(bytes.size()));
  if (rc) *rc = r;
  return bytes;
}

TEST(CharsetConv, TranslatesInPlace) {
  int rc = -1;
  // Set 3 to set 1 turns the EBCDIC capitals 0xC1 to 0xC3 into ABC and returns 0.
  EXPECT_EQ(convert(3, 1, "\xC1\xC2\xC3", &rc), "ABC");
  EXPECT_EQ(rc, 0);
  // Set 6 agrees with the 273 table: 0xC0 and 0x4A become ä and Ä.
  EXPECT_EQ(convert(6, 1, "\xC0\x4A"), "\xE4\xC4");
  // Set 4 reads 0x4A and 0x5A as brackets, as the 500 table does.
  EXPECT_EQ(convert(4, 1, "\x4A\x5A"), "[]");
  // From set 5, EBCDIC 0x15 becomes the line feed 0x0A, as in the variant table.
  EXPECT_EQ(convert(5, 1, "\x15\xC1"),
            "\x0A"
            "A");
  // The reverse direction writes the line feed as 0x25, not 0x15, so converting from 5 to 1 and
  // back does not return the input.
  EXPECT_EQ(convert(1, 5,
                    "\x0A"
                    "A"),
            "\x25\xC1");
}

// Only the first two bytes are converted; the third keeps its EBCDIC value 0xC3.
TEST(CharsetConv, TranslatesOnlyTheGivenLength) {
  unsigned char buffer[] = {0xC1, 0xC2, 0xC3};
  EXPECT_EQ(tvr_dtval_charset_conv(3, 1, buffer, 2), 0);
  EXPECT_EQ(buffer[0], 'A');
  EXPECT_EQ(buffer[1], 'B');
  EXPECT_EQ(buffer[2], 0xC3);
}

TEST(CharsetConv, OnlyTheFivePairsHaveTables) {
  const std::set<std::pair<int, int>> pairs = {{3, 1}, {4, 1}, {5, 1}, {6, 1}, {1, 5}};
  // Every pair of numbers from -1 to 8 is tried in each direction; only the five listed pairs
  // convert, and a refused call returns 1 with the buffer left as it was.
  for (int from = -1; from <= 8; ++from)
    for (int to = -1; to <= 8; ++to) {
      int rc = -1;
      const std::string out = convert(from, to, "\xC1\x0A", &rc);
      if (pairs.count({from, to})) {
        EXPECT_EQ(rc, 0) << from << "->" << to;
      } else {
        EXPECT_EQ(rc, 1) << from << "->" << to;
        EXPECT_EQ(out, "\xC1\x0A") << from << "->" << to;
      }
    }
}

TEST(CharsetConv, LengthAndBufferEdges) {
  unsigned char buffer[] = {0xC1, 0xC2};
  // A zero length converts nothing and succeeds, even with a null buffer; a negative length, or a
  // null buffer with a positive length, is refused.
  EXPECT_EQ(tvr_dtval_charset_conv(3, 1, buffer, 0), 0);
  EXPECT_EQ(tvr_dtval_charset_conv(3, 1, nullptr, 0), 0);
  EXPECT_EQ(tvr_dtval_charset_conv(3, 1, buffer, -1), 1);
  EXPECT_EQ(tvr_dtval_charset_conv(3, 1, nullptr, 5), 1);
  EXPECT_EQ(tvr_dtval_charset_conv(1, 3, nullptr, 0), 1);  // no table: refused whatever the length
  EXPECT_EQ(buffer[0], 0xC1);
  EXPECT_EQ(buffer[1], 0xC2);
}

}  // namespace
}  // namespace tvr

// The word-scan reading of a name, place or street field against the plain
// byte-by-byte summary: many random texts over the bytes the rules tell apart,
// at every field width the checks use and around the word size, each field in
// a buffer of exactly its width.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/name_text.h"

namespace tvr::name_text {
namespace {

void expect_same_as_byte_loop(const std::vector<char>& field, int charset) {
  const int width = static_cast<int>(field.size());
  const FieldText read = read_field_text(field.data(), width, charset);
  const int length = trimmed_length(field.data(), width);
  const TextSummary reference =
      summarise_text(reinterpret_cast<const Byte*>(field.data()), length, classes_of(charset));
  bool ascii_letters = length > 0;
  for (int i = 0; i < length; ++i) {
    const auto c = static_cast<unsigned char>(field[static_cast<std::size_t>(i)]);
    ascii_letters = ascii_letters && ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
  }
  const std::string shown(field.begin(), field.end());
  ASSERT_EQ(read.length, length) << '"' << shown << '"';
  ASSERT_EQ(read.summary.present, reference.present) << '"' << shown << '"';
  ASSERT_EQ(read.summary.pairs, reference.pairs) << '"' << shown << '"';
  ASSERT_EQ(read.ascii_letters, ascii_letters) << '"' << shown << '"';
}

TEST(NameText, WordScanReadsEveryTextAsTheByteLoopDoes) {
  // Letters of both cases, umlauts of both sets, digits, the specials the
  // rules name, the acute accent and a control byte; blanks weighted so that
  // texts end early, stand alone or hold runs of blanks.
  const std::vector<unsigned char> alphabet = {'A', 'a', 'Z', 'z', 'M', 'm', 'e', 'E', 0xE4, 0x84, 0xDF, 0xE1,
                                               '0', '5', '9', ' ', ' ', ' ', ' ', '\'', '(', ')', ',', '-',
                                               '.', '/', '"', '+', 0xB4, 0x01, '@', '[', '`', '{', ':'};
  std::mt19937 random(20260101);
  for (int width : {1, 3, 5, 7, 8, 9, 10, 15, 16, 17, 20, 30, 33, 34, 40}) {
    SCOPED_TRACE(width);
    for (int round = 0; round < 4000; ++round) {
      std::vector<char> field(static_cast<std::size_t>(width), ' ');
      // A text of random length, from one alphabet or a narrow part of it
      // (letters only, digits only) so that the common forms come up often.
      const int length = static_cast<int>(random() % static_cast<unsigned>(width + 1));
      const int kind = static_cast<int>(random() % 3);
      for (int i = 0; i < length; ++i) {
        unsigned char c = alphabet[random() % alphabet.size()];
        if (kind == 0) c = static_cast<unsigned char>((random() % 2 ? 'a' : 'A') + random() % 26);
        if (kind == 1) c = static_cast<unsigned char>('0' + random() % 10);
        if (kind != 2 && random() % 16 == 0) c = alphabet[random() % alphabet.size()];
        field[static_cast<std::size_t>(i)] = static_cast<char>(c);
      }
      expect_same_as_byte_loop(field, 1);
      expect_same_as_byte_loop(field, 2);
    }
  }
}

}  // namespace
}  // namespace tvr::name_text

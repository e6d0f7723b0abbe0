// Helpers of the MessageTable tests: a group of the published code list, the
// words of such a list, a text's code and wording mark, and the DbfeBlock
// entries that the copy-out writes.
#ifndef TVR_TESTS_MESSAGE_TABLE_KIT_H
#define TVR_TESTS_MESSAGE_TABLE_KIT_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/message_table.h"

namespace tvr::testkit {

// One group of a published code list: its record or block identifier, the
// error number of its first entry and its codes as the list gives them.
struct MessageGroup {
  const char* id;
  int first;
  const char* codes;  // blank-separated
};

// The blank-separated words of a text.
inline std::vector<std::string> split_words(const char* text) {
  std::vector<std::string> words;
  std::string word;
  for (const char* p = text; *p; ++p) {
    if (*p == ' ') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += *p;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// The code of a text (its first seven characters) and the character that
// tells a code's wordings apart (a blank for a text that is the code alone).
inline std::string code_of(const char* text) {
  return std::string(text, std::min<std::size_t>(7, std::strlen(text)));
}
inline char mark_of(const char* text) { return std::strlen(text) > 7 ? text[7] : ' '; }

// The index-th entry (76 bytes, "DBFE" and the text) of a DbfeBlock buffer,
// and a text as a filled entry shows it.
inline std::string dbfe_entry(const std::string& buffer, int index) {
  return buffer.substr(static_cast<std::size_t>(index * 76), 76);
}
inline std::string padded_entry(const std::string& text) { return text + std::string(76 - text.size(), ' '); }

// Every text of a table is printable 7-bit ASCII.
inline void expect_seven_bit_ascii(const MessageTable& table) {
  for (int i = 0; i < table.count; ++i)
    for (const char* p = table.texts[i]; *p; ++p) {
      const unsigned char c = static_cast<unsigned char>(*p);
      EXPECT_TRUE(c >= 0x20 && c < 0x7F) << table.texts[i];
    }
}

}  // namespace tvr::testkit

#endif

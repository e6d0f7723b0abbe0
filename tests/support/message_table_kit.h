// Helpers of the MessageTable tests: a group of the published code list, the
// words of such a list, a text's code and wording mark, and the DbfeBlock
// entries that the copy-out writes.
#ifndef TVR_TESTS_MESSAGE_TABLE_KIT_H
#define TVR_TESTS_MESSAGE_TABLE_KIT_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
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

// The codes of a group as its list gives them, each with its number of
// texts: a code of three characters stands behind the group's identifier,
// every other code is given in full, and "*n" after a code gives its number
// of texts (one without it).
inline std::vector<std::pair<std::string, int>> listed_codes(const MessageGroup& g) {
  std::vector<std::pair<std::string, int>> codes;
  for (const std::string& listed : split_words(g.codes)) {
    const std::size_t star = listed.find('*');
    const std::string code = listed.substr(0, star);
    codes.emplace_back(code.size() == 3 ? g.id + code : code,
                       star == std::string::npos ? 1 : std::stoi(listed.substr(star + 1)));
  }
  return codes;
}

// The codes of the entries first to end - 1 of a table, each with its number
// of texts standing side by side.
inline std::vector<std::pair<std::string, int>> table_codes(const MessageTable& table, int first, int end) {
  std::vector<std::pair<std::string, int>> entries;
  for (int i = first; i < end; ++i) {
    const std::string code = code_of(table.texts[i]);
    if (entries.empty() || entries.back().first != code)
      entries.emplace_back(code, 1);
    else
      ++entries.back().second;
  }
  return entries;
}

// The entry of the wording that a text's code and character name, or -1.
inline int index_of_wording(const MessageTable& table, const char* text) {
  for (int i = 0; i < table.count; ++i)
    if (code_of(table.texts[i]) == code_of(text) && mark_of(table.texts[i]) == mark_of(text)) return i;
  return -1;
}

// An entry's key: its 7-character code and the character after it (a blank
// for a text that is the code alone), so that two texts of one code differ.
inline std::string entry_key(const char* text) { return code_of(text) + mark_of(text); }

// The keys of a group's list in its order, for a list that writes a further
// text of a code with its character ("095_"): a word beginning with a digit
// stands behind the group's identifier, every other word is a code in full.
inline std::vector<std::string> listed_keys(const MessageGroup& g) {
  std::vector<std::string> keys;
  for (const std::string& listed : split_words(g.codes)) {
    const std::string code = listed[0] >= '0' && listed[0] <= '9' ? g.id + listed : listed;
    keys.push_back(code.size() > 7 ? code : code + ' ');
  }
  return keys;
}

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

// A word of a word list with its length (the text may hold bytes from 0x80 up).
#ifndef TVR_CORE_TABLES_WORD_H
#define TVR_CORE_TABLES_WORD_H

namespace tvr::tables {

struct Word {
  const char* text;
  int length;
};

}  // namespace tvr::tables

#endif

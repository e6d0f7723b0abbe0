// A closed range of byte values, the building block of the character classes.
#ifndef TVR_CORE_TABLES_BYTE_RANGE_H
#define TVR_CORE_TABLES_BYTE_RANGE_H

namespace tvr::tables {

struct ByteRange {
  unsigned char first;
  unsigned char last;
};

}  // namespace tvr::tables

#endif

// Placeholder words that a birthplace may not begin with (ASCII case ignored).
#ifndef TVR_CORE_TABLES_BIRTHPLACE_PLACEHOLDERS_H
#define TVR_CORE_TABLES_BIRTHPLACE_PLACEHOLDERS_H

namespace tvr::tables {

struct BirthplacePlaceholder {
  const char* text;
  int length;
  int until;               // the last processing date at which the word is refused
  bool only_without_flag;  // refused only when the caller's flag is 0
};

inline constexpr int kAlwaysRefused = 99999999;

inline constexpr BirthplacePlaceholder kBirthplacePlaceholders[] = {
    {"beitrag", 7, kAlwaysRefused, false},      {"ohne", 4, 20100600, false},
    {"rente", 5, kAlwaysRefused, false},        {"ende", 4, kAlwaysRefused, false},
    {"gesundheit", 10, kAlwaysRefused, false},  {"handwerker", 10, kAlwaysRefused, false},
    {"fehlt", 5, kAlwaysRefused, false},        {"rtze-vsnr", 9, kAlwaysRefused, false},
    {"xxx", 3, kAlwaysRefused, false},          {"deutschland", 11, kAlwaysRefused, true},
    {"ohne angabe", 11, kAlwaysRefused, false},
};

}  // namespace tvr::tables

#endif

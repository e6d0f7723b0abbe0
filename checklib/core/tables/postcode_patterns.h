// The postcode patterns of the countries that have one. A pattern character
// stands for: 'd' a digit, 'A' a capital A-Z, ' ' a blank, '-' a hyphen; the
// postcode must have exactly the pattern's length.
#ifndef TVR_CORE_TABLES_POSTCODE_PATTERNS_H
#define TVR_CORE_TABLES_POSTCODE_PATTERNS_H

namespace tvr::tables {

struct PostcodePattern {
  char country[4];  // the country code (Laenderkennzeichen)
  int from;         // the processing date from which the pattern applies
  char pattern[8];
};

inline constexpr PostcodePattern kPostcodePatterns[] = {
    {"A", 0, "dddd"},     {"B", 0, "dddd"},
    {"L", 0, "dddd"},     {"F", 0, "ddddd"},
    {"CH", 0, "dddd"},    {"DK", 0, "dddd"},
    {"NL", 0, "dddd AA"}, {"PL", 0, "dd-ddd"},
    {"CZ", 0, "ddd dd"},  {"CDN", 20131201, "AdA dAd"},
};

}  // namespace tvr::tables

#endif

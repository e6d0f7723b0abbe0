// The words that a first name may not be when it equals the family name of its
// block (the flag of check_vorname), and the placeholder words that no first
// name may begin with.
#ifndef TVR_CORE_TABLES_FIRST_NAME_WORDS_H
#define TVR_CORE_TABLES_FIRST_NAME_WORDS_H

#include "core/tables/word.h"

namespace tvr::tables {

// Refused beginnings (compared over the given length, ASCII case ignored).
inline constexpr Word kFirstNameRefusedPrefixes[] = {
    {"Storno", 6}, {"Unbekannt", 9}, {"Geloescht", 8}, {"Ungueltig", 8}};

// Refused whole names written with the charset's umlaut (equal_nocase). The
// ISO 8859-1 form of Ungueltig holds the capital U umlaut, which the folding
// makes small.
inline constexpr Word kFirstNameRefusedWordsLatin1[] = {{"Gel\366scht", 8}, {"Ung\334ltig", 8}};
inline constexpr Word kFirstNameRefusedWordsCp850[] = {{"Gel\224scht", 8}, {"Ung\201ltig", 8}};

// Placeholders no first name begins with, whatever the flag; "Herr" and "Frau"
// with the two blanks that follow the word alone in the field.
inline constexpr Word kFirstNamePlaceholders[] = {
    {"Ohne", 4}, {"Unbekannt", 9}, {"Herr  ", 6}, {"Frau  ", 6}};

}  // namespace tvr::tables

#endif

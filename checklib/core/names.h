// Names, places and streets: the field checks of the name, birth and address
// blocks. Each takes the field and its width, works on the field without its
// trailing blanks, applies its rules in a fixed order and answers the first
// broken one as a negative code (0 valid; 1 for the lone '+' that the family
// and first name accept from 20150601). The calling block maps each code to an
// error of its own message table.
#ifndef TVR_CORE_NAMES_H
#define TVR_CORE_NAMES_H

namespace tvr {

// The procedure kinds of check_familienname.
enum NameProcedureKind : int {
  kNameAag = 0,
  kNameBea = 1,
  kNameDeuev = 4,
  kNameEel = 5,
  kNameElena = 6,
  kNameZav = 7,
  kNameKsk = 8,
  kNameAlg = 9,
  kNameA1 = 14
};

// Family and birth names (width 30).
int check_familienname(const char* text, int width, int charset, int date, int kind) noexcept;
// First names (width 30); flag: the first name equals the family name of its
// block, which refuses the words of a cancelled or unknown person.
int check_vorname(const char* text, int width, int flag, int charset, int date) noexcept;
// Prefix words, VORSATZWORT (width 20): blank or one of the prefix words.
int check_vorsatzwort(const char* text, int width, int charset) noexcept;
// Name suffixes, NAMENSZUSATZ (width 20): blank or one of the suffixes.
int check_namenszusatz(const char* text, int width, int charset) noexcept;
// Titles, NAMENSTITEL (width 20).
int check_namenstitel(const char* text, int width, int charset) noexcept;
// Address supplements, ADRZU (width 40).
int check_adrzu(const char* text, int width, int charset) noexcept;
// Streets (width 33); mode: 0, 2, or the country kind of the address (a
// foreign address, 1, needs a street and allows ',' and '/' after its leading
// number).
int check_strasse(const char* text, int width, int mode, int charset, int date) noexcept;
// House numbers (width 9).
int check_hausnummer(const char* text, int width, int charset) noexcept;
// Places (width 34) by country kind (0 Germany, 1 foreign, 2 no fixed abode).
int check_ort(const char* text, int width, int kind, int charset) noexcept;
// The employer's place (width 34); the third argument is not read.
int check_agort(const char* text, int width, int unused, int charset) noexcept;
// Birthplaces (width 34); flag 0 refuses "deutschland" as well.
int check_geburtsort(const char* text, int width, int charset, int flag, int date) noexcept;

}  // namespace tvr

#endif

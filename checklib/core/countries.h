// Country codes (Laenderkennzeichen), state keys (Staatsschluessel), postcodes
// by country, and the SEPA country codes of IBANs.
#ifndef TVR_CORE_COUNTRIES_H
#define TVR_CORE_COUNTRIES_H

namespace tvr {

// The kinds of address that a country code gives.
enum CountryKind : int {
  kCountryGermany = 0,  // blank or "D"
  kCountryForeign = 1,  // any other code
  kCountryNoAbode = 2   // "OFW...": no fixed abode
};

// Country code of an address. In: *length is the field width; out: the length
// without trailing blanks. *kind receives the CountryKind. 0 for Germany and
// for a foreign code in the list of the date, -1 for no fixed abode, -2 for a
// code not in the list. Null pointers are not written (a null length counts as
// an empty field).
int check_laenderkennzeichen(const char* text, int* length, int* kind, int date) noexcept;

// 0 when the state key is in the key list of the date, else 1.
int check_staatsschluessel(int key, int date) noexcept;

// The country code of a state key of three digits, at any date, from the first
// row with that key of the table in force from 20180701: 0 found, and for keys
// below 996 code (3 bytes) receives the row's code bytes and *length its
// length; 1 not found, or *key = -1 and 1 when the text is not three digits.
// code[0] is set to NUL and *length to 0 first. The fifth argument is not read.
int staatsschluessel_to_kennzeichen(const char* key_text, int* key, char* code, int* length,
                                    int unused) noexcept;

// 1 when kind is 2 and the two characters are the country code of a SEPA IBAN.
int is_sepa_country_code(const char* code, int kind) noexcept;

// Postcode (width 10) of an address in the country of the code (the code text
// and its trimmed length): 0 valid, -1 German postcode missing, -2 German
// postcode malformed, -3 character not allowed, -4 two hyphens in a row, -5
// the country's pattern not met.
int check_postleitzahl(const char* text, int width, const char* country, int country_length, int charset,
                       int date) noexcept;

// Postcode with a foreign flag instead of a country code: 0, -1 (first five
// characters blank), -2, -3, -4 as check_postleitzahl. The fifth argument is
// not read.
int check_postleitzahl_flagged(const char* text, int width, int foreign, int charset, int unused) noexcept;

}  // namespace tvr

#endif

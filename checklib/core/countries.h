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

// The result of check_laenderkennzeichen.
enum class CountryCodeResult : int {
  listed = 0,      // Germany, or a foreign code in the list of the date
  no_abode = -1,   // "OFW...": no fixed abode
  unlisted = -2,   // a code not in the list of the date
};

// Country code of an address. In: *length is the field width; out: the length
// without trailing blanks. *kind receives the CountryKind. Null pointers are
// not written (a null length counts as an empty field).
CountryCodeResult check_laenderkennzeichen(const char* text, int* length, int* kind, int date) noexcept;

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

// The results of the postcode checks.
enum class PostcodeResult : int {
  valid = 0,
  missing = -1,          // German postcode (first five characters) blank
  malformed = -2,        // German postcode not five digits and blanks
  bad_char = -3,         // a character not allowed in a foreign postcode
  double_hyphen = -4,    // two hyphens in a row
  pattern_not_met = -5,  // the country's postcode pattern is not met
};

// Postcode (width 10) of an address in the country of the code (the code text
// and its trimmed length).
PostcodeResult check_postleitzahl(const char* text, int width, const char* country, int country_length, int charset,
                       int date) noexcept;

// Postcode with a foreign flag instead of a country code: missing (first five
// characters blank), malformed, bad_char, double_hyphen as check_postleitzahl.
// The fifth argument is not read.
PostcodeResult check_postleitzahl_flagged(const char* text, int width, int foreign, int charset, int unused) noexcept;

}  // namespace tvr

#endif

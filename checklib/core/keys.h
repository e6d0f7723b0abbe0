// Coded keys of the reports and their published lists, several of them valid
// only from or until fixed dates: contribution group (Beitragsgruppe) and its
// fit to the person group (Personengruppe), the person group, the reason of a
// DEUEV report (Abgabegrund), the occupation key (Taetigkeitsschluessel) in its
// old and new form, the office keys of the federal employment agency
// (Dienststellenschluessel), former nationality keys and the value names of the
// RV-BEA certificates.
//
// Text fields are read in place (never NUL-terminated) at the width each
// function names. Dates are date integers; a period date the caller does not
// have is passed as -1 and counts as before every cut-off.
#ifndef TVR_CORE_KEYS_H
#define TVR_CORE_KEYS_H

#include <cstdint>

namespace tvr {

// ---- contribution and person groups -----------------------------------------
// 0 when the four digits KV RV AV PV are valid on the check date, else -1.
int check_beitragsgruppe(const char* beitragsgruppe4, int check_date) noexcept;

// 0 when the Beitragsgruppe fits the Personengruppe on the check date (also for
// every Personengruppe without rules), else -1.
int check_beitragsgruppe_for_personengruppe(const char* beitragsgruppe4, int personengruppe,
                                            int check_date) noexcept;

// A Beitragsgruppe's four characters read once, for both checks of it (a
// report checks the group and its fit to the Personengruppe).
struct BeitragsgruppeReading {
  std::uint64_t place_digits = 0;  // bit 10 * place + digit; 0 when a character is no digit
  bool all_nines = false;          // "9999"
};
BeitragsgruppeReading read_beitragsgruppe(const char* beitragsgruppe4) noexcept;
// The same from the four digits (0-9) that a caller has already read.
BeitragsgruppeReading beitragsgruppe_of_digits(int kv, int rv, int av, int pv) noexcept;

// The two checks above on a reading of a Beitragsgruppe (the same answers).
int check_beitragsgruppe(const BeitragsgruppeReading& beitragsgruppe, int check_date) noexcept;
int check_beitragsgruppe_for_personengruppe(const BeitragsgruppeReading& beitragsgruppe, int personengruppe,
                                            int check_date) noexcept;

// 0 when the Personengruppe is valid on the check date, else 1.
int check_personengruppe(int personengruppe, int check_date) noexcept;

// 1 when the two-digit Abgabegrund is a valid reason, else 0.
int is_valid_abgabegrund(int abgabegrund) noexcept;

// ---- occupation key -----------------------------------------------------------
// The result of the occupation key checks.
enum class TaetigkeitsschluesselResult : int {
  valid_new = 1,               // a valid key of the new form
  valid = 0,                   // a valid key (of the old form where the check tells the forms apart)
  unknown_occupation = -1,     // occupation type or code unknown (old form alone: also not five digits)
  features_not_blank = -2,     // old form alone: positions 6-9 are not four blanks
  fifth_digit_8_or_9 = -4,     // old form: fifth digit 8 or 9
  fifth_digit_0 = -5,          // old form: fifth digit 0 outside Personengruppe 207 and 208
  not_a_key = -6,              // not a key of either form (new form alone: not nine digits)
  features_out_of_range = -7,  // digits 6-9 of the new form out of range
  form_not_fit_period = -8,    // the form does not fit the period
};

// The nine-character occupation key of a report, with its period dates (or -1),
// Abgabegrund and Personengruppe: valid_new, valid (old form), unknown_occupation,
// fifth_digit_8_or_9, fifth_digit_0, not_a_key, features_out_of_range or
// form_not_fit_period.
TaetigkeitsschluesselResult check_taetigkeitsschluessel(const char* key9, int first_date, int second_date,
                                                        int abgabegrund, int personengruppe) noexcept;

// The old form alone: valid, unknown_occupation, features_not_blank,
// fifth_digit_8_or_9 or fifth_digit_0.
TaetigkeitsschluesselResult check_taetigkeitsschluessel_old(const char* key9, int personengruppe) noexcept;

// The new form alone: valid, not_a_key, unknown_occupation (digits 1-5 zero or
// not an occupation type) or features_out_of_range.
TaetigkeitsschluesselResult check_taetigkeitsschluessel_new(const char* key9) noexcept;

// 1 when the number is above 0 and one of the five-digit occupation types of
// the occupation classification of 2010, else 0.
int is_kldb_code(int code) noexcept;

// ---- office keys, nationality keys, value names -------------------------------
// 1 when the number is an office key of the first list (ELENA), else 0.
int is_dienststellenschluessel(int key) noexcept;

// 1 when the three characters are digits whose value is an office key of the
// second list (ALG), else 0.
int is_dienststellenschluessel_text(const char* key3) noexcept;

// 1 when the nationality key is one of a state that no longer exists, else 0.
// The second argument is not used.
int is_former_staatsangehoerigkeit(int key, int unused) noexcept;

// 1 when the 15-character field without trailing blanks is one of the value
// names of the RV-BEA certificates exactly (case counts), else 0.
int is_eb_wert_name(const char* field15) noexcept;

}  // namespace tvr

#endif

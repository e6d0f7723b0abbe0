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

namespace tvr {

// ---- contribution and person groups -----------------------------------------
// 0 when the four digits KV RV AV PV are valid on the check date, else -1.
int check_beitragsgruppe(const char* beitragsgruppe4, int check_date) noexcept;

// 0 when the Beitragsgruppe fits the Personengruppe on the check date (also for
// every Personengruppe without rules), else -1.
int check_beitragsgruppe_for_personengruppe(const char* beitragsgruppe4, int personengruppe,
                                            int check_date) noexcept;

// 0 when the Personengruppe is valid on the check date, else 1.
int check_personengruppe(int personengruppe, int check_date) noexcept;

// 1 when the two-digit Abgabegrund is a valid reason, else 0.
int is_valid_abgabegrund(int abgabegrund) noexcept;

// ---- occupation key -----------------------------------------------------------
// The nine-character occupation key of a report, with its period dates (or -1),
// Abgabegrund and Personengruppe: 1 valid new form, 0 valid old form;
// -1 occupation type or code unknown, -4 fifth digit 8 or 9, -5 fifth digit 0
// outside Personengruppe 207 and 208, -6 not a key of either form, -7 digits
// 6-9 of the new form out of range, -8 the form does not fit the period.
int check_taetigkeitsschluessel(const char* key9, int first_date, int second_date, int abgabegrund,
                                int personengruppe) noexcept;

// The old form alone: 0 valid; -1 not five digits or digits 1-3 not an
// occupation code, -2 positions 6-9 not four blanks, -4 fifth digit 8 or 9,
// -5 fifth digit 0 outside Personengruppe 207 and 208.
int check_taetigkeitsschluessel_old(const char* key9, int personengruppe) noexcept;

// The new form alone: 0 valid; -6 not nine digits, -1 digits 1-5 zero or not an
// occupation type, -7 digits 6-9 out of range.
int check_taetigkeitsschluessel_new(const char* key9) noexcept;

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

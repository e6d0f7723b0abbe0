// The ELENA procedure module: the employers' monthly earnings reports (MVDS)
// and the changes of a person's name, birth and address data (DSVV) sent to
// the central storage office, and its replies. Record checks behind the five
// exports.
#ifndef TVR_INSURED_ELENA_ELENA_H
#define TVR_INSURED_ELENA_ELENA_H

#include "core/dates.h"
#include "core/frame.h"
#include "core/framing.h"
#include "core/values.h"
#include "insured/elena/messages.h"

namespace tvr::elena {

// The processing dates at which ELENA rules change. A rule states its window
// with them: from(c.date, kJul2010), before(c.date, kJun2011),
// within(c.date, kSep14_2010, kSep27_2010), until(c.date, kSep13_2010).
inline constexpr int kJul2010 = 20100701;     // GD 41, 54, 69; the marker rules of GD 69
inline constexpr int kSep13_2010 = 20100913;  // a cancellation is tested in full up to this day
inline constexpr int kSep14_2010 = 20100914;  // MMAS of PERSGR 102: first window
inline constexpr int kSep27_2010 = 20100927;
inline constexpr int kDec2010 = 20101201;     // header window of three months; MMAS window; MVDS617
inline constexpr int kJun2011 = 20110601;     // refused prefixes of BBNRAB and BBNRVU get the common codes

// Dates the rules compare record fields with.
inline constexpr int kJan2010 = 20100101;     // the first reporting month
inline constexpr int kDec2010End = 20101231;  // the last reporting month of version 01
inline constexpr int kJan2011 = 20110101;     // KENNZ-FEHLRUECK "N": files created before it

// SenderKinds of the ELENA header, named after their VFMM markers (the
// numbering is the library's): files from employers, and files from the
// central storage office.
enum SenderKind : int {
  kAgele = 50,
  kAgenr = 51,
  kZsele = 52,
  kZsenr = 53,
};

constexpr bool is_elena_sender_kind(int kind) noexcept { return in(kind, kAgele, kZsenr); }
// Files from employers; the central storage office sends the others.
constexpr bool is_employer(int kind) noexcept { return kind == kAgele || kind == kAgenr; }

// The central storage office's establishment number: employers' files go to
// it, its own files come from it.
inline constexpr int kCentralStorageOffice = 77772222;
// Establishment numbers that stand for no reporting establishment or health
// insurer (BBNRVU, BBNR-KK, BBNRAS).
inline constexpr int kRefusedNumber1 = 77773336;
inline constexpr int kRefusedNumber2 = 66662226;
// Health insurers' numbers that an employer may not name as BBNR-KK.
inline constexpr int kRefusedBbnrKk[] = {35382142, 15451439, 32023311, 37912580, 47056789};

inline constexpr DbfeCodes kDbfeCodes{DBFE001, DBFE910};

// An establishment number field (8 characters, 7 blanks) as ELENA reads it:
// plain digits, read at date 0 so that an "A" number is never taken as one
// (it reads as 100 and its digits, a value no establishment number has).
inline NumberField read_plain_number(const char* field) noexcept { return read_number_field(field, 0); }
// The 8 characters are digits.
inline bool plain_digits(const NumberField& number) noexcept {
  return number.value >= 0 && number.value <= 99999999;
}
// The number passes check_betriebsnummer in the mode (BetriebsnummerMode) on
// the processing date.
inline bool valid_number(const NumberField& number, int mode, int date) noexcept {
  return check_number_field(number, mode, date) == NumberFieldCheck::valid;
}

// A sender or receiver number field (15 bytes) of an ELENA record: a valid
// number (any prefix, the processing date), the central storage office's
// where `office_required`; the 7 blanks behind it. Each fault records `code`.
int check_party_number(CheckState& st, const char* field, int date, bool office_required, int code) noexcept;

// An optional establishment number field (15 bytes) of a report's fixed
// part, BBNR-KK or BBNRAS: blank, or a valid number in the ordinary prefixes
// that is not one of the two standing for none and, where
// `employer_insurer_rule`, not one of the insurers an employer may not name;
// the 7 blanks behind it. Answers the count, 9 at the ninth error, and sets
// *number to the number, 0 when blank, -1 when refused.
struct OptionalNumberCodes {
  int invalid;          // no valid number, or no blanks behind it
  int stands_for_none;  // 77773336 or 66662226
  int insurer_refused;  // a health insurer an employer may not name
};
int check_optional_number(CheckState& st, const FieldBytes& field, int date, bool employer_insurer_rule,
                          const OptionalNumberCodes& codes, int* number) noexcept;

// The earliest DATUM-ERSTELLUNG of a header: one month before the processing
// date up to 20101200, three months from 20101201.
int earliest_header_creation(int date) noexcept;

int check_elena_vosz(CheckState& st, const char* record, int* length, int* sender_kind, char* summary,
                     const char* timestamp) noexcept;
int check_elena_dsko(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                     const char* timestamp) noexcept;
int check_elena_mvds(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                     const char* timestamp) noexcept;
int check_elena_dsvv(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                     const char* timestamp) noexcept;
int check_elena_ncsz(CheckState& st, const char* record, int* length, const char* summary,
                     int record_count) noexcept;
// One DBFE block of a DSKO, MVDS or DSVV record: the error count, 9 at the ninth.
int check_elena_dbfe(CheckState& st, const char* block, int remaining) noexcept;

}  // namespace tvr::elena

#endif

// Establishment numbers (Betriebsnummer) and the identifiers of the accident
// insurers and the professional pension schemes.
//
// A Betriebsnummer is handled as an int: its eight digits read as a decimal
// number (01064065 is 1064065); its prefix is the number / 100000.
#ifndef TVR_CORE_BETRIEBSNUMMER_H
#define TVR_CORE_BETRIEBSNUMMER_H

#include <bit>
#include <cstdint>

#include "core/text.h"

namespace tvr {

// Mode bits of check_betriebsnummer.
enum BetriebsnummerMode : int {
  kBbnrAnyPrefix = 1,       // every prefix
  kBbnrOrdinaryPrefix = 2,  // all prefixes but 100-109
  kBbnrPrefix106To108 = 4   // the prefixes 106-108
};

// The result of check_betriebsnummer.
enum class BetriebsnummerResult : int {
  valid = 0,
  refused = -1,      // the prefix is not allowed in the mode, or the value is no eight-digit number
  check_digit = -2,  // the check digit is wrong
};

// date 0: no dated rule. Any value above 99,999,999 (an A number read as 100
// followed by seven digits) is refused.
BetriebsnummerResult check_betriebsnummer(int number, int mode, int date) noexcept;

// What the prefix rules of a mode say before the check digit is looked at.
enum class BetriebsnummerPrefix : int {
  refused,      // not an eight-digit number, or a prefix the mode refuses
  valid,        // valid without a check digit (prefixes 106-108 from 20150401)
  check_digit,  // the check digit decides
};
BetriebsnummerPrefix betriebsnummer_prefix_rule(int number, int mode, int date) noexcept;
// The result once the prefix rule has spoken: where it leaves the number to its
// check digit, whether that holds decides.
constexpr BetriebsnummerResult betriebsnummer_result(BetriebsnummerPrefix prefix, bool check_digit_holds) noexcept {
  switch (prefix) {
    case BetriebsnummerPrefix::refused: return BetriebsnummerResult::refused;
    case BetriebsnummerPrefix::valid: return BetriebsnummerResult::valid;
    case BetriebsnummerPrefix::check_digit: break;
  }
  return check_digit_holds ? BetriebsnummerResult::valid : BetriebsnummerResult::check_digit;
}

// The check digit rule of the Betriebsnummer on its eight digit characters
// (the text must hold eight digits): the digits at odd places count once,
// those at even places doubled (their cross sums); the eighth is the sum mod
// 10, or 5 more or 5 less, that is, equal to the sum mod 5.
namespace detail {
inline constexpr unsigned char kDoubledCrossSum[10] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};

// The rule on the eight digits' values held one to a byte, the first digit in
// the lowest byte, all at once: the cross sum of a doubled digit is twice the
// digit, less 9 from the digit 5 up; every lane stays below 19, so the lanes
// neither borrow nor carry, and one multiplication adds the seven of them
// (at most 63) into the top byte.
constexpr bool check_digit_holds_in_lanes(std::uint64_t digits) noexcept {
  constexpr std::uint64_t kOnce = 0x00FF00FF00FF00FFULL;     // the first, third, fifth and seventh digit
  constexpr std::uint64_t kDoubled = 0x0000FF00FF00FF00ULL;  // the second, fourth and sixth
  constexpr std::uint64_t kFromFive = 0x00007B007B007B00ULL; // 0x80 - 5: the lane's high bit from 5 up
  const std::uint64_t doubled = digits & kDoubled;
  const std::uint64_t from_five = ((doubled + kFromFive) >> 7) & (kDoubled & 0x0101010101010101ULL);
  const std::uint64_t lanes = (digits & kOnce) + 2 * doubled - 9 * from_five;
  const unsigned sum = static_cast<unsigned>((lanes * 0x0101010101010101ULL) >> 56);
  const unsigned check = static_cast<unsigned>(digits >> 56);
  return (sum + 45 - check) % 5 == 0;
}

// The digits of a number from 0 to 99,999,999, eight with leading zeros, one
// to a byte as check_digit_holds_in_lanes takes them: the halves of four
// digits, then their pairs, then the digits, each split in all lanes at once
// by a multiplication with the reciprocal (exact for these ranges).
constexpr std::uint64_t eight_digit_lanes(int number) noexcept {
  const auto n = static_cast<std::uint64_t>(number);
  const std::uint64_t halves = n / 10000 | (n % 10000) << 32;  // 0-9999 in each 32-bit lane
  const std::uint64_t hundreds = ((halves * 10486) >> 20) & 0x0000007F0000007FULL;
  const std::uint64_t pairs = hundreds | (halves - 100 * hundreds) << 16;  // 0-99 in each 16-bit lane
  const std::uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F000F000FULL;
  return tens | (pairs - 10 * tens) << 8;
}
}  // namespace detail
inline bool betriebsnummer_check_digit_holds(const char* eight) noexcept {
  if constexpr (std::endian::native == std::endian::little) {
    return detail::check_digit_holds_in_lanes(words::load(eight) - words::kDigitHigh);
  } else {
    const auto d = [eight](int i) { return static_cast<unsigned>(static_cast<unsigned char>(eight[i]) - '0'); };
    const auto doubled = [&d](int i) { return static_cast<unsigned>(detail::kDoubledCrossSum[d(i)]); };
    const unsigned sum = d(0) + doubled(1) + d(2) + doubled(3) + d(4) + doubled(5) + d(6);
    return (sum + 45 - d(7)) % 5 == 0;
  }
}

// An establishment number's eight characters read once, for the fields that
// hold one (BBNRVU, BBNR-KK) and the sender and receiver numbers: the digits'
// value and the check digit, so that every mode judges it without arithmetic
// on the value and a number standing in several fields is read once.
struct BetriebsnummerText {
  int value = -1;            // the value of the eight digits, -1 when a character is no digit
  bool check_digit = false;  // the check digit holds (eight digits only)

  bool digits() const noexcept { return value >= 0; }
  // check_betriebsnummer(value, mode, date), refused when not eight digits.
  BetriebsnummerResult judged(int mode, int date) const noexcept {
    if (!digits()) return BetriebsnummerResult::refused;
    return betriebsnummer_result(betriebsnummer_prefix_rule(value, mode, date), check_digit);
  }
  bool valid(int mode, int date) const noexcept { return judged(mode, date) == BetriebsnummerResult::valid; }
};
inline BetriebsnummerText read_betriebsnummer(const char* eight) noexcept {
  BetriebsnummerText t;
  const std::uint64_t w = words::load(eight);
  if (!words::all_digits(w)) return t;
  t.value = words::eight_digits_value(w);
  t.check_digit = betriebsnummer_check_digit_holds(eight);
  return t;
}

// The sender number of a field (callers pass 8 characters): its digits as a
// number, or for "A" and digits 100 followed by the digits (1000000000 and
// more); -1 when a character after the optional A is not a digit.
int parse_sender_number(const char* text, int length) noexcept;

// The check digit of an A number (the value from parse_sender_number): 0 or -2.
int check_a_number(int value) noexcept;

// 1 when the number is a data-acceptance office or receiver of the procedures
// on the date (in test mode, RecordFlags 4, only the two test offices).
int is_datenannahmestelle(int number, int date, int flags) noexcept;

// 1 for a test establishment number used as a sender in test mode.
int is_test_betriebsnummer(int number) noexcept;

// 1 for a test number accepted as a health insurer's number in test mode.
int is_test_kk_betriebsnummer(int number) noexcept;

// ---- accident insurers ------------------------------------------------------
int check_bbnr_uv(int number, int date) noexcept;      // 0 listed, else 1
int check_bbnr_uv_a08(int number) noexcept;            // 0 listed for reason A08, else 1
int check_bbnr_uv_a09(int number, int date) noexcept;  // 0 listed for reason A09, else 1
int is_uv_a07_betriebsnummer(int number, int date) noexcept;  // 1 listed for reason A07
int is_dguv_bbnr_uv(int number, int year) noexcept;    // 1 accepted in the DGUV reports
// The result of check_uv_mitgliedsnummer.
enum class UvMitgliedsnummerResult : int {
  valid = 0,      // also for an insurer without a rule
  length = -1,    // the length (without trailing blanks) is outside the insurer's range
  bad_char = -2,  // a character outside the insurer's set
};
UvMitgliedsnummerResult check_uv_mitgliedsnummer(int insurer, const char* text, int width, int date,
                                                 int flag) noexcept;
// 1 when the nine-digit institution code is listed and valid on the date.
int is_known_uv_institutionskennzeichen(int ik, int date) noexcept;
// 0 when the institution code has a correct check digit, else 1.
int check_institutionskennzeichen(int number) noexcept;

// ---- hazard-tariff positions ------------------------------------------------
// 1 when the insurer's list holds the 8-byte position (blank-padded) with a
// valid-from date not after `from_date` and a valid-to date that is 0 or not
// before `to_date`; else 0.
int check_gefahrtarifstelle(int insurer, const char* position8, int from_date, int to_date) noexcept;
// 1 when the insurer has an entry valid from `date` or earlier; *flag then
// receives the flag of the latest such entry (1: the insurer's positions may
// be tested for another insurer's members). 0 when it has none (*flag is left).
int find_uv_insurer_entry(int betriebsnummer, int date, int* flag) noexcept;

// ---- professional pension schemes -------------------------------------------
int bv_betriebsnummer_of_scheme(int scheme) noexcept;  // -1 when absent
int bv_scheme_of_betriebsnummer(int number) noexcept;  // -1 when absent
// 1 when a row has that Betriebsnummer and the 5-character member-number pattern.
int bv_mnr_matches_betriebsnummer(int number, const char* mnr5) noexcept;
// The result of check_mnr_bv.
enum class MnrBvResult : int {
  valid = 0,         // *scheme receives the scheme number
  format = -1,       // not the member-number form of a scheme (or an unknown scheme)
  check_digit = -2,  // the check digit is wrong
};
// A member number with a professional pension scheme; *scheme is -1 unless
// valid. Reads up to the first blank, at most 17 characters.
MnrBvResult check_mnr_bv(const char* text, int* scheme) noexcept;

}  // namespace tvr

#endif

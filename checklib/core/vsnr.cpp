#include "core/vsnr.h"

#include <algorithm>
#include <string_view>

#include "core/dates.h"
#include "core/tables/blocked_vsnr.h"
#include "core/tables/vsnr_area40_sender_kinds.h"
#include "core/tables/vsnr_area_numbers.h"
#include "core/text.h"

namespace tvr {
namespace {

constexpr int kVsnrWidth = 12;
constexpr int kKvnrWidth = 14;

constexpr unsigned char byte_at(const char* text, int i) noexcept {
  return static_cast<unsigned char>(text[i]);
}

// The value of one character as a digit; a non-digit gives a value outside
// 0-9, never a read of anything else.
constexpr int digit_at(const char* text, int i) noexcept { return byte_at(text, i) - '0'; }

constexpr int two_digits_at(const char* text, int i) noexcept {
  return digit_at(text, i) * 10 + digit_at(text, i + 1);
}

constexpr int cross_sum(int value) noexcept { return value / 10 + value % 10; }

// The position of a capital letter in the alphabet, A = 1 ... Z = 26.
constexpr int alphabet_position(unsigned char letter) noexcept { return letter - 'A' + 1; }

// Digits at positions 1-8, capital letter at 9, digits at 10-12.
bool has_vsnr_shape(const char* vsnr) noexcept {
  return is_numeric(vsnr, 8) != 0 && is_ascii_upper(byte_at(vsnr, 8)) && is_numeric(vsnr + 9, 3) != 0;
}

// The longest day of a birth month; February always has 29 days, since the
// birth year is not known to the century.
int birth_month_length(int month) noexcept {
  constexpr int kLength[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return kLength[month - 1];
}

// The check digit: the letter is replaced by its two-digit alphabet position,
// the twelve digits are weighted 2 1 2 5 7 1 2 1 2 1 2 1, the cross sums of the
// products are added, and the sum modulo 10 is the check digit. The cross
// sum of each weighted digit, and the letter's share of the sum, are tables
// built from that rule at compile time, so a number is eleven look-ups.
constexpr int kCheckWeight[12] = {2, 1, 2, 5, 7, 1, 2, 1, 2, 1, 2, 1};

struct CheckDigitTables {
  int digit[12][10];  // the cross sum of digit d at position i times its weight
  int letter[26];     // the letter's two positions (8 and 9) together, A = 1 ... Z = 26
};
constexpr CheckDigitTables make_check_digit_tables() noexcept {
  CheckDigitTables t{};
  for (int i = 0; i < 12; ++i)
    for (int d = 0; d < 10; ++d) t.digit[i][d] = cross_sum(d * kCheckWeight[i]);
  for (int p = 1; p <= 26; ++p) t.letter[p - 1] = t.digit[8][p / 10] + t.digit[9][p % 10];
  return t;
}
constexpr CheckDigitTables kCheckDigit = make_check_digit_tables();

// Only for a VSNR of the right shape (has_vsnr_shape): eleven digits and a
// capital letter, so every look-up stays inside its table.
bool has_vsnr_check_digit(const char* vsnr) noexcept {
  const auto& d = kCheckDigit.digit;
  int sum = kCheckDigit.letter[alphabet_position(byte_at(vsnr, 8)) - 1];
  for (int i = 0; i < 8; ++i) sum += d[i][digit_at(vsnr, i)];
  sum += d[10][digit_at(vsnr, 9)] + d[11][digit_at(vsnr, 10)];
  return sum % 10 == digit_at(vsnr, 11);
}

bool refuses_area_40(int sender_kind) noexcept {
  return std::ranges::binary_search(tables::kVsnrArea40RefusedSenderKinds, sender_kind);
}

}  // namespace

VsnrResult check_vsnr(const char* vsnr12, int sender_kind, int* birth_date, int check_date) noexcept {
  if (vsnr12 == nullptr || !has_vsnr_shape(vsnr12)) return VsnrResult::format;

  const int area = two_digits_at(vsnr12, 0);
  if (area == 40 && refuses_area_40(sender_kind)) return VsnrResult::area;
  if (!tables::in_index(tables::kVsnrAreaIndex, area)) return VsnrResult::area;

  // Date part: 97 stands for day 1 (not with month 00), 32-95 for the day
  // modulo 32; 96 and 98-99 are no days.
  int day = two_digits_at(vsnr12, 2);
  const int month = two_digits_at(vsnr12, 4);
  const int year = two_digits_at(vsnr12, 6);
  if (day == 96 || day > 97 || month > 12) return VsnrResult::date_part;
  if (day == 97) {
    if (month == 0) return VsnrResult::date_part;
    day = 1;
  } else if (day >= 32) {
    day %= 32;
  }
  if (month != 0 && day != 0 && day > birth_month_length(month)) return VsnrResult::date_part;

  // The century: a date in the 2000s that lies less than 12 years before the
  // check date belongs to the 1900s.
  if (birth_date != nullptr && check_date > 0) {
    int date = make_date(2000 + year, month, day);
    if (date > check_date - 120000) date -= 1000000;
    *birth_date = date;
  }

  return has_vsnr_check_digit(vsnr12) ? VsnrResult::valid : VsnrResult::check_digit;
}

VsnrResult check_vsnr_no_area(const char* vsnr12) noexcept {
  if (vsnr12 == nullptr || !has_vsnr_shape(vsnr12)) return VsnrResult::format;

  // Date part: days 32-95 stand for the day modulo 32; a day above 95 is
  // refused, and a day other than 0 needs a real month.
  int day = two_digits_at(vsnr12, 2);
  const int month = two_digits_at(vsnr12, 4);
  if (day > 95 || month > 12) return VsnrResult::date_part;
  if (day >= 32) day %= 32;
  if (day != 0 && (month < 1 || day > birth_month_length(month))) return VsnrResult::date_part;

  return has_vsnr_check_digit(vsnr12) ? VsnrResult::valid : VsnrResult::check_digit;
}

int vsnr_birth_date(const char* vsnr12, int check_date) noexcept {
  if (vsnr12 == nullptr) return 0;
  int day = two_digits_at(vsnr12, 2);
  if (day > 31) day %= 32;
  const int month = two_digits_at(vsnr12, 4);
  const int year = two_digits_at(vsnr12, 6);
  // The century: a date in the 1900s that lies more than 100 years before the
  // check date belongs to the 2000s. Computed wide so that no check date can
  // overflow.
  const int date = make_date(1900 + year, month, day);
  if (static_cast<long long>(date) < static_cast<long long>(check_date) - 1000000) return date + 1000000;
  return date;
}

int is_blocked_vsnr(const char* vsnr12) noexcept {
  if (vsnr12 == nullptr) return 0;
  return std::ranges::binary_search(tables::kBlockedVsnr, std::string_view(vsnr12, kVsnrWidth)) ? 1 : 0;
}

int check_kvnr(const char* kvnr14) noexcept {
  if (kvnr14 == nullptr) return 0;
  const unsigned char letter = byte_at(kvnr14, 0);
  if (!is_ascii_upper(letter) && !is_ascii_lower(letter)) return 0;
  if (is_numeric(kvnr14 + 1, 9) == 0 || is_blank(kvnr14 + 10, kKvnrWidth - 10) == 0) return 0;
  if (is_ascii_lower(letter)) return 1;

  // The letter's two-digit alphabet position and the first eight digits,
  // weighted 1 2 1 2 ...; the cross sums of the products modulo 10 are the
  // check digit (the ninth digit).
  const int position = alphabet_position(letter);
  const int digits[10] = {position / 10,       position % 10,       digit_at(kvnr14, 1), digit_at(kvnr14, 2),
                          digit_at(kvnr14, 3), digit_at(kvnr14, 4), digit_at(kvnr14, 5), digit_at(kvnr14, 6),
                          digit_at(kvnr14, 7), digit_at(kvnr14, 8)};
  int sum = 0;
  for (int i = 0; i < 10; ++i) sum += cross_sum(digits[i] * (i % 2 == 0 ? 1 : 2));
  return sum % 10 == digit_at(kvnr14, 9) ? 0 : 1;
}

}  // namespace tvr

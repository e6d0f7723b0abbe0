#include "core/numbers.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include "core/dates.h"
#include "core/tables/bezugsgroesse_dm.h"
#include "core/tables/bezugsgroesse_euro.h"
#include "core/tables/knrv_ceiling_dm.h"
#include "core/tables/knrv_ceiling_euro.h"
#include "core/tables/kv_ceiling.h"
#include "core/tables/rv_ceiling_dm.h"
#include "core/tables/rv_ceiling_euro.h"
#include "core/tables/rv_contribution_rate.h"
#include "core/tables/year_table.h"
#include "core/text.h"

namespace tvr {
namespace {

using i64 = std::int64_t;

// The value of the digits, saturated at `limit` (0 or more); -1 when a
// character is not a digit. The whole field is always scanned, so a non-digit
// behind an overlong number still answers -1.
i64 read_digits(const char* text, int length, i64 limit) noexcept {
  if (!text || length <= 0) return 0;
  i64 value = 0;
  // Up to 18 digits stay below INT64_MAX: such a field (every amount and
  // date, and the ten-digit numbers) is read whole, eight digits at a time,
  // and its value then saturated once; the value only grows digit by digit,
  // so that is the value the saturating reading gives.
  if (length <= 18) {
    int i = 0;
    for (; i + 8 <= length; i += 8) {  // eight digits at once
      const std::uint64_t w = words::load(text + i);
      if (!words::all_digits(w)) return -1;
      value = value * 100000000 + words::eight_digits_value(w);
    }
    for (; i < length; ++i) {
      const unsigned char c = static_cast<unsigned char>(text[i]);
      if (!is_digit(c)) return -1;
      value = value * 10 + (c - '0');
    }
    return value < limit ? value : limit;
  }
  // value * 10 + d stays within limit = 10 * q + r exactly when value is
  // below q, or value is q and d at most r: no division per digit.
  const i64 q = limit / 10;
  const int r = static_cast<int>(limit % 10);
  bool saturated = false;
  for (int i = 0; i < length; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (!is_digit(c)) return -1;
    if (saturated) continue;
    const int d = c - '0';
    if (value > q || (value == q && d > r)) {
      saturated = true;
      value = limit;
    } else {
      value = value * 10 + d;
    }
  }
  return value;
}

// x / n to the nearest whole cent, halves upwards: (x * 10 / n + 5) / 10.
constexpr i64 rounded_div(i64 x, i64 n) noexcept { return (x * 10 / n + 5) / 10; }

// The monthly value of an annual value: A / 12 to the nearest cent.
constexpr i64 monthly_value(i64 annual) noexcept { return rounded_div(annual, 12); }

constexpr bool is_marginal_group(int personengruppe) noexcept {
  return personengruppe == 109 || personengruppe == 209;
}

// The ordinary limit of a period of days: the monthly value M raised to a
// 31-day month (M * 31 / 30 to the nearest cent), then days / 30 of it.
constexpr i64 ordinary_period_limit(i64 monthly, int days) noexcept {
  const i64 daily_month = (monthly * 1033333 + 500000) / 1000000;
  return rounded_div(daily_month * 12 * days, 360);
}

constexpr i64 pick(const tables::YearPair& row, int east) noexcept { return east != 0 ? row.east : row.west; }

constexpr int exceeds(int amount, i64 limit) noexcept { return amount > limit ? 1 : 0; }

}  // namespace

// ---- digit fields -------------------------------------------------------------

int digits_to_int_wide(const char* text, int length) noexcept {
  return static_cast<int>(read_digits(text, length, INT_MAX));
}

std::int64_t digits_to_int64(const char* text, int length) noexcept {
  return read_digits(text, length, INT64_MAX);
}

std::int64_t signed_digits_to_int64(const char* text, int length) noexcept {
  if (!text || length <= 0) return 0;
  const i64 value = digits_to_int64(text + 1, length - 1);
  if (value < 0) return -1;
  return text[0] == '-' ? -value : value;
}

double digits_to_decimal(const char* text, int length, int decimals) noexcept {
  const i64 value = digits_to_int64(text, length);
  if (value < 0) return -1.0;
  if (value == 0) return 0.0;
  // 10 to the power decimals; beyond 10^308 the quotient is 0 anyway.
  double power = 1.0;
  for (int i = 0; i < decimals && i < 310; ++i) power *= 10.0;
  return static_cast<double>(value) / power + 0.00001;
}

double round_to_cents(double x) noexcept {
  if (x >= 0) return std::floor(x * 100 + 0.50001) / 100;
  return std::ceil(x * 100 - 0.50001) / 100;
}

// ---- yearly tables ----------------------------------------------------------------

std::int64_t annual_rv_ceiling(int year, int east, int euro) noexcept {
  return euro != 0 ? pick(tables::row_of_year(tables::kRvCeilingEuro, year), east)
                   : pick(tables::row_of_year(tables::kRvCeilingDm, year), east);
}

std::int64_t annual_knrv_ceiling(int year, int east, int euro) noexcept {
  return euro != 0 ? pick(tables::row_of_year(tables::kKnrvCeilingEuro, year), east)
                   : pick(tables::row_of_year(tables::kKnrvCeilingDm, year), east);
}

std::int64_t annual_bezugsgroesse(int year, int east, int euro) noexcept {
  return euro != 0 ? pick(tables::row_of_year(tables::kBezugsgroesseEuro, year), east)
                   : pick(tables::row_of_year(tables::kBezugsgroesseDm, year), east);
}

std::int64_t annual_kv_ceiling(int year, int east) noexcept {
  return pick(tables::row_of_year(tables::kKvCeiling, year), east);
}

int rv_contribution_rate(int year) noexcept {
  return tables::row_of_year(tables::kRvContributionRate, year).value;
}

// ---- amount against the pro-rata limit ---------------------------------------------

int exceeds_bezugsgroesse(int amount, int days, int year, int east, int euro) noexcept {
  const i64 reference = annual_bezugsgroesse(year, east, euro);
  return exceeds(amount, rounded_div(days * reference, 360));
}

int exceeds_bezugsgroesse_80(int amount, int days, int year, int east, int euro) noexcept {
  const i64 reference = annual_bezugsgroesse(year, east, euro);
  const i64 share = rounded_div(days * reference, 360);
  return exceeds(amount, (share * 8 + 5) / 10);
}

int exceeds_kv_ceiling(int amount, int days, int year, int east, int personengruppe) noexcept {
  const i64 monthly = monthly_value(annual_kv_ceiling(year, east));
  if (!is_marginal_group(personengruppe)) return exceeds(amount, ordinary_period_limit(monthly, days));

  // Marginal employment: two months' (from 2015 three months') ceiling, plus a
  // daily amount for each day beyond them.
  i64 limit = 0;
  if (year <= 2014) {
    limit = 2 * monthly;
    if (days > 60) {
      if (year < 2001)
        limit += i64{days} * 2100 - 126000;
      else if (year <= 2012)
        limit += i64{days} * 1400 - 84000;
      else
        limit += i64{days} * 1500 - 90000;
    }
  } else {
    limit = 3 * monthly;
    if (days > 90) limit += i64{days} * 1500 - 135000;
  }
  return exceeds(amount, limit);
}

int exceeds_rv_ceiling(int amount, int days, int year, int east, int euro, int personengruppe,
                       int betriebsnummer, int date) noexcept {
  const bool miners = (betriebsnummer >= 9800000 && betriebsnummer <= 9899999) ||
                      (betriebsnummer >= 98000000 && betriebsnummer <= 98099999);
  const i64 annual = miners ? annual_knrv_ceiling(year, east, euro) : annual_rv_ceiling(year, east, euro);
  const i64 monthly = monthly_value(annual);
  if (!is_marginal_group(personengruppe)) return exceeds(amount, ordinary_period_limit(monthly, days));

  // Marginal employment: the three-month limit needs both the year 2015 and a
  // processing date from 20150601; the day rate of 15 euro needs the
  // processing date 20130601 as well as the year 2013.
  i64 limit = 0;
  if (from(date, 20150601) && year >= 2015) {
    limit = 3 * monthly;
    if (days > 90) limit += i64{days} * 1500 - 135000;
  } else {
    limit = 2 * monthly;
    if (days > 60) {
      if (year < 2003)
        limit += euro != 0 ? i64{days} * 1100 - 66000 : i64{days} * 2100 - 126000;
      else if (year >= 2013 && from(date, 20130601))
        limit += i64{days} * 1500 - 90000;
      else
        limit += i64{days} * 1400 - 84000;
    }
  }
  return exceeds(amount, limit);
}

int exceeds_contribution_share(int amount, int days, int year, int east, int euro) noexcept {
  i64 annual = annual_knrv_ceiling(year, east, euro);
  if (days != 360) annual = rounded_div(days * annual, 360);
  const i64 rate = rv_contribution_rate(year);
  return exceeds(amount, annual * rate / 2000);
}

}  // namespace tvr

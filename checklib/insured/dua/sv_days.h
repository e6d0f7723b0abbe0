// Social-insurance days of a period: every whole month counts 30 days, a part
// of a month its calendar days. DBME, DBKV and DBEZ measure the period of an
// amount this way before they compare it with a ceiling.
#ifndef TVR_INSURED_DUA_SV_DAYS_H
#define TVR_INSURED_DUA_SV_DAYS_H

namespace tvr::dua {

// The days of one month's part, from first_day to last_day (-1: the month's
// last day). A part from the 1st to the month's last day is a whole month of
// 30; a part from the 1st ending earlier counts its last day's number; a part
// starting later counts its calendar days. A month outside 1-12 has no days.
int sv_days_in_month(int year, int month, int first_day, int last_day) noexcept;

// The days from start to end (dates yyyymmdd), or from January 1st of the end's
// year when start is 0. Personengruppe 118 and 205 count 30 days for each month
// up to the end's month, whatever the start. A start after the end, or in an
// earlier year, gives a count below the true one (even negative): callers
// pass periods of one year in order.
int count_sv_days(int start, int end, int personengruppe) noexcept;

// True when both dates lie in the same month of the same year.
constexpr bool same_year_month(int a, int b) noexcept { return a / 100 == b / 100; }

}  // namespace tvr::dua

#endif

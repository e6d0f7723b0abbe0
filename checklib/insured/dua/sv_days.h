// The social-insurance day count of the DEUEV reports: every whole month
// counts 30 days, whatever its length (DBME, DBKV and DBEZ measure earnings
// against the ceilings of these days).
#ifndef TVR_INSURED_DUA_SV_DAYS_H
#define TVR_INSURED_DUA_SV_DAYS_H

namespace tvr::dua {

// The days of one month's part from first_day to last_day (-1: the month's
// last day). A part from the 1st to the month's last day counts 30, a part
// from the 1st to an earlier day that day's number, a part starting later
// last day - first day + 1. A month outside 1-12 counts as the nearest of them.
int sv_days_in_month(int year, int month, int first_day, int last_day) noexcept;

// The days from start to end (dates yyyymmdd), or from January 1st of the end's
// year when start is 0; Personengruppe 118 and 205 count 30 per month up to the
// end's month, whatever the start. Callers pass a period within one year.
int count_sv_days(int start, int end, int personengruppe) noexcept;

// 1 when both dates have the same year and month, else 0.
int same_year_month(int a, int b) noexcept;

}  // namespace tvr::dua

#endif

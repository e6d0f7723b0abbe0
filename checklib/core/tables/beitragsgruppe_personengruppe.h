// The contribution groups (Beitragsgruppe: KV RV AV PV) that fit a person group
// (Personengruppe): per person group the digits each place may hold, with the
// dates the row is valid on. A person group without a row valid on a date (not
// listed at all, or 120 and 150 before 20170701) takes every contribution
// group. Ascending by person group, then by the start of the window.
#ifndef TVR_CORE_TABLES_BEITRAGSGRUPPE_PERSONENGRUPPE_H
#define TVR_CORE_TABLES_BEITRAGSGRUPPE_PERSONENGRUPPE_H

#include <algorithm>
#include <array>

#include "core/tables/code_ranges.h"

namespace tvr::tables {

// One row of the fit table: each DigitSet is a bit mask with bit d set for each digit d the place
// may hold, so digit_set("0-3, 6, 9") gives bits 0, 1, 2, 3, 6 and 9, that is 1+2+4+8+64+512 =
// 591, and a digit is tested against it with digit_in_set.
struct BeitragsgruppeFit {
  // The person group code the row applies to; rows of one code sit next to each other, which the
  // sort check below enforces.
  int personengruppe;
  // Checked with in_window: for 103 the date 20141130 is below 20141201 and falls in the
  // valid_before row, while 20141201 falls in the valid_from row, so the two windows of a code
  // meet without gap or overlap.
  DateWindow window;
  // The four sets follow the places of the contribution group in order KV, RV, AV, PV, matching
  // the comment of the table rows.
  DigitSet kv;
  DigitSet rv;
  DigitSet av;
  DigitSet pv;
};

// Too many initializers fail the build; too few leave trailing value-initialized rows with person
// group 0 after 190, which breaks the ascending order and so trips the static_assert below.
inline constexpr std::array<BeitragsgruppeFit, 34> kBeitragsgruppeFits = {{
    // Personengruppe, window, KV, RV, AV, PV
    {101, kAlways, digit_set("0-3, 6, 9"), digit_set("0-4"), digit_set("0-2"), digit_set("0-2")},
    {102, kAlways, digit_set("0, 1, 3, 4, 9"), digit_set("0-2"), digit_set("0-1"), digit_set("0-2")},
    {103, valid_before(20141201), digit_set("0-4, 9"), digit_set("0-2"), digit_set("0-2"), digit_set("0-2")},
    {103, valid_from(20141201), digit_set("0-4, 9"), digit_set("0-3"), digit_set("0-2"), digit_set("0-2")},
    {104, kAlways, digit_set("0"), digit_set("1, 3"), digit_set("0"), digit_set("0")},
    {105, kAlways, digit_set("0-3"), digit_set("0-2"), digit_set("0-1"), digit_set("0-2")},
    {106, kAlways, digit_set("0, 6"), digit_set("0-4"), digit_set("0"), digit_set("0")},
    {107, kAlways, digit_set("0-3"), digit_set("0-2"), digit_set("0-1"), digit_set("0-2")},
    {108, kAlways, digit_set("0, 3, 4, 9"), digit_set("0-2"), digit_set("0"), digit_set("0-2")},
    {109, kAlways, digit_set("0, 1, 3, 6"), digit_set("0-2, 5, 6"), digit_set("0-2"), digit_set("0-2")},
    {110, kAlways, digit_set("0"), digit_set("0"), digit_set("0"), digit_set("0")},
    {111, kAlways, digit_set("0-3"), digit_set("1-2"), digit_set("0-1"), digit_set("0-2")},
    {112, kAlways, digit_set("0, 4"), digit_set("0-4"), digit_set("0-2"), digit_set("0-2")},
    {113, kAlways, digit_set("0, 1, 3, 9"), digit_set("0-4"), digit_set("0-2"), digit_set("0-2")},
    {114, kAlways, digit_set("5"), digit_set("0-4"), digit_set("0-2"), digit_set("0")},
    {116, kAlways, digit_set("0, 3"), digit_set("0-2"), digit_set("0"), digit_set("0-2")},
    // until 20120531
    {118, valid_before(20120601), digit_set("0-3, 9"), digit_set("1-4"), digit_set("0"), digit_set("0-2")},
    {118, valid_from(20120601), digit_set("0-3, 9"), digit_set("0-4"), digit_set("0"), digit_set("0-2")},
    {119, kAlways, digit_set("0, 3, 9"), digit_set("3-4"), digit_set("0-2"), digit_set("0-2")},
    {120, valid_from(20170701), digit_set("0, 3, 9"), digit_set("1"), digit_set("0-2"), digit_set("0-2")},
    {121, kAlways, digit_set("1, 3"), digit_set("0-1"), digit_set("0-1"), digit_set("0-2")},
    {122, kAlways, digit_set("0, 1, 3, 9"), digit_set("0-1"), digit_set("0-1"), digit_set("0-2")},
    // until 20120600
    {123, valid_before(20120601), digit_set("0, 1, 3, 9"), digit_set("0-1"), digit_set("0-1"),
     digit_set("0-2")},
    {123, valid_from(20120601), digit_set("0, 1, 3, 9"), digit_set("0-1"), digit_set("0-2"),
     digit_set("0-2")},
    {124, kAlways, digit_set("0, 1, 3, 9"), digit_set("0, 1, 3"), digit_set("0-2"), digit_set("0-2")},
    {127, kAlways, digit_set("0-3"), digit_set("1-4"), digit_set("0-1"), digit_set("0-2")},
    {140, kAlways, digit_set("0-3, 9"), digit_set("0-4"), digit_set("0-2"), digit_set("0-2")},
    {141, kAlways, digit_set("1"), digit_set("1-2"), digit_set("0-1"), digit_set("1-2")},
    {142, kAlways, digit_set("0, 1, 3, 9"), digit_set("0-2"), digit_set("0-1"), digit_set("0-2")},
    {143, kAlways, digit_set("0"), digit_set("1-2"), digit_set("0"), digit_set("0")},
    {144, kAlways, digit_set("1"), digit_set("1"), digit_set("0-1"), digit_set("1-2")},
    {149, kAlways, digit_set("0, 3, 9"), digit_set("3-4"), digit_set("0-2"), digit_set("0-2")},
    {150, valid_from(20170701), digit_set("0, 3, 9"), digit_set("1"), digit_set("0-2"), digit_set("0-2")},
    {190, kAlways, digit_set("0"), digit_set("0"), digit_set("0"), digit_set("0")},
}};
// Evaluated at compile time, so a row added out of order or a code listed in the wrong place stops
// the build instead of reaching a lookup.
static_assert(std::ranges::is_sorted(kBeitragsgruppeFits, [](const BeitragsgruppeFit& a,
                                                             const BeitragsgruppeFit& b) {
  // Rows of the same person group are ordered by window start; valid_before and kAlways start at
  // kOpenStart (INT_MIN), so for 118 the row ending before 20120601 comes before the row starting
  // on it.
  return a.personengruppe < b.personengruppe ||
         (a.personengruppe == b.personengruppe && a.window.from < b.window.from);
}));

}  // namespace tvr::tables

#endif

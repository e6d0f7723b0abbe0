// The person groups (Personengruppe) with the dates from which and until which
// each is valid, ascending by person group.
#ifndef TVR_CORE_TABLES_PERSONENGRUPPE_H
#define TVR_CORE_TABLES_PERSONENGRUPPE_H

#include <algorithm>
#include <array>

#include "core/tables/code_ranges.h"

namespace tvr::tables {

// Couples a person-group code with the dates between which that group may be reported.
struct PersonengruppeEntry {
  int personengruppe;
  // Built with kAlways, valid_from or valid_before: 120 and 150 take valid_from(20170701), 124 and
  // 306 take valid_from(20120601), and 202 takes valid_before(20160101).
  DateWindow window;
};

// The size 45 must equal the number of rows. With fewer rows, the missing trailing elements are
// value-initialized to group 0, which breaks the sort check below; with more rows, the initializer
// does not compile.
inline constexpr std::array<PersonengruppeEntry, 45> kPersonengruppen = {{
    {101, kAlways},
    {102, kAlways},
    {103, kAlways},
    {104, kAlways},
    {105, kAlways},
    {106, kAlways},
    {107, kAlways},
    {108, kAlways},
    {109, kAlways},
    {110, kAlways},
    {111, kAlways},
    {112, kAlways},
    {113, kAlways},
    {114, kAlways},
    {116, kAlways},
    {118, kAlways},
    {119, kAlways},
    {120, valid_from(20170701)},
    {121, kAlways},
    {122, kAlways},
    {123, kAlways},
    {124, valid_from(20120601)},
    {127, kAlways},
    {140, kAlways},
    {141, kAlways},
    {142, kAlways},
    {143, kAlways},
    {144, kAlways},
    {149, kAlways},
    {150, valid_from(20170701)},
    {190, kAlways},
    {202, valid_before(20160101)},  // until 20160100
    {203, kAlways},
    {204, kAlways},
    {205, kAlways},
    {207, kAlways},
    {208, kAlways},
    {209, kAlways},
    {210, kAlways},
    {301, kAlways},
    {302, kAlways},
    {303, kAlways},
    {304, kAlways},
    {305, kAlways},
    {306, valid_from(20120601)},
}};
// Only non-descending order is checked, so a duplicated group code would still pass.
static_assert(std::ranges::is_sorted(kPersonengruppen, {}, &PersonengruppeEntry::personengruppe));

}  // namespace tvr::tables

#endif

// The digits allowed in each place of a contribution group (Beitragsgruppe:
// KV RV AV PV), each set with the dates it is valid on. A place has exactly one
// set on every date.
#ifndef TVR_CORE_TABLES_BEITRAGSGRUPPE_H
#define TVR_CORE_TABLES_BEITRAGSGRUPPE_H

#include <array>

#include "core/tables/code_ranges.h"

namespace tvr::tables {

enum BeitragsgruppePlace : int { kPlaceKv = 0, kPlaceRv = 1, kPlaceAv = 2, kPlacePv = 3 };

struct BeitragsgruppeDigits {
  BeitragsgruppePlace place;
  DateWindow window;
  DigitSet digits;
};

inline constexpr std::array<BeitragsgruppeDigits, 6> kBeitragsgruppeDigits = {{
    {kPlaceKv, valid_before(20090101), digit_set("0-6, 9")},
    {kPlaceKv, valid_from(20090101), digit_set("0, 1, 3-6, 9")},
    {kPlaceRv, valid_before(20050101), digit_set("0-6, 9")},  // until 20050100
    {kPlaceRv, valid_from(20050101), digit_set("0, 1, 3, 5, 9")},
    {kPlaceAv, kAlways, digit_set("0-2, 9")},
    {kPlacePv, kAlways, digit_set("0-2, 9")},
}};

}  // namespace tvr::tables

#endif

// The layouts of the blocks behind a DSBE: the member's personal data DBMI,
// the higher-insurance contribution DBHB and the stock errors DBBF.
#ifndef TVR_EMPLOYER_BEA_BLOCKS_H
#define TVR_EMPLOYER_BEA_BLOCKS_H

#include "core/record_view.h"

namespace tvr::bea {

struct DbmiLayout {
  Field kennung{0, 4};
  Field kennung_an{4, 20};  // the employee's identifier with the employer
  Field familienname{24, 30};
  Field vorname{54, 30};
  Field vorsatzwort{84, 20};
  Field namenszusatz{104, 20};
  Field titel{124, 20};
  Field geschlecht{144, 1};
  Field geburtsdatum{145, 8};  // JJJJMMTT; a day (and then a month) of 0 accepted
};
inline constexpr DbmiLayout kDbmi{};
inline constexpr int kDbmiLength = 153;
static_assert(fields_chain(kDbmi, kDbmiLength));

struct DbhbLayout {
  Field kennung{0, 4};
  Field vorzeichen_hb{4, 1};
  Field hoeherversicherungsbeitrag{5, 8};
};
inline constexpr DbhbLayout kDbhb{};
inline constexpr int kDbhbLength = 13;
static_assert(fields_chain(kDbhb, kDbhbLength));

// The fixed part of a DBBF; ANBF entries of 72 bytes follow it (not read).
struct DbbfLayout {
  Field kennung{0, 4};
  Field anbf{4, 1};  // the number of entries, 1-9
  Field no_rule{5, 87};
};
inline constexpr DbbfLayout kDbbf{};
inline constexpr int kDbbfLength = 92;
inline constexpr int kDbbfEntryLength = 72;
static_assert(fields_chain(kDbbf, kDbbfLength));

}  // namespace tvr::bea

#endif

// DBFR, the release from work (flag MM-FREISTELL), in its three forms: twenty
// single days and two release periods (versions 05 and 06), a counted list of
// days (version 07) and one release period with its amounts (versions 08 and
// 09). Their lengths and checks.
#ifndef TVR_INSURED_EEL_RELEASE_BLOCKS_H
#define TVR_INSURED_EEL_RELEASE_BLOCKS_H

#include "insured/eel/dslw.h"

namespace tvr::eel {

inline constexpr int kDbfrV05Length = 203;  // versions 05 and 06
inline constexpr int kDbfrV08Length = 69;   // versions 08 and 09
inline constexpr int kDbfrV08Minimum = 68;  // with RecordFlags 1: FREISTEZ reads as a blank

// Version 07: 11 bytes, then 8 for each listed day.
struct DbfrV07Layout {
  Field kennung{0, 4};
  Field tage{4, 2};
  Field keinefreist{6, 1};
  Field begrzfreist{7, 2};
  Field anzahl_freistellung_tage{9, 2};  // the number of days listed
};
inline constexpr DbfrV07Layout kDbfrV07{};
inline constexpr int kDbfrV07BaseLength = 11;
inline constexpr int kDbfrV07DayLength = 8;
static_assert(fields_chain(kDbfrV07, kDbfrV07BaseLength));
constexpr int dbfr_v07_length(int days) noexcept { return kDbfrV07BaseLength + kDbfrV07DayLength * days; }

// Versions 05 and 06 (DATUM-LETZTAG of DBAL).
int check_eel_dbfr_v05(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;
// Version 07 (KENNZ-STORNO, ABGABEGRUND): hands back the number of days
// listed, 0 when ANZAHL-FREISTELLUNG-TAGE fails its rule; a count that
// passes stays handed back when the days that it announces are missing.
int check_eel_dbfr_v07(CheckState& st, const char* block, int remaining, DslwContext& c, int* days) noexcept;
// Versions 08 and 09 (KENNZ-STORNO, ABGABEGRUND, processing date, version).
int check_eel_dbfr_v08(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;

}  // namespace tvr::eel

#endif

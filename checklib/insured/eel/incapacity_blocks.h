// DBVO, the earlier periods of incapacity for work that count towards the
// benefit (flag MM-VOER), in its two forms: fifteen fixed periods (versions
// 05 and 06) and a counted list of periods (versions 07 to 09); and DBAV,
// the request for such periods of versions 05 and 06. Their lengths and checks.
#ifndef TVR_INSURED_EEL_INCAPACITY_BLOCKS_H
#define TVR_INSURED_EEL_INCAPACITY_BLOCKS_H

#include "insured/eel/dslw.h"

namespace tvr::eel {

inline constexpr int kDbvoV05Length = 253;  // versions 05 and 06
inline constexpr int kDbavLength = 13;

// DBAV of version 05: the identifier and AU-AB. The version checker of 05
// tests it itself.
struct DbavV05Layout {
  Field kennung{0, 4};
  Field au_ab{4, 8};
};
inline constexpr DbavV05Layout kDbavV05{};
inline constexpr int kDbavV05Length = 12;
static_assert(fields_chain(kDbavV05, kDbavV05Length));

// Versions 07 to 09: 24 bytes, then one entry per period: 33 bytes, 50 in
// version 09.
struct DbvoV07Layout {
  Field kennung{0, 4};
  Field grundav{4, 1};
  Field au_ab_ag{5, 8};
  Field au_ab_sv{13, 8};
  Field kz_ak_au{21, 1};
  Field anzahl_au{22, 2};  // the number of periods listed
};
inline constexpr DbvoV07Layout kDbvoV07{};
inline constexpr int kDbvoV07BaseLength = 24;
static_assert(fields_chain(kDbvoV07, kDbvoV07BaseLength));
constexpr int dbvo_entry_length(int version) noexcept { return version == 9 ? 50 : 33; }
constexpr int dbvo_v07_length(int version, int periods) noexcept {
  return kDbvoV07BaseLength + dbvo_entry_length(version) * periods;
}

// Versions 05 and 06.
int check_eel_dbvo_v05(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;
// Versions 07 to 09 (ABGABEGRUND, KENNZ-STORNO as 1 for "J", processing date,
// version): hands back the number of periods once the block's length for
// them has passed, else 0.
int check_eel_dbvo_v07(CheckState& st, const char* block, int remaining, DslwContext& c, int* periods) noexcept;
// DBAV of version 06.
int check_eel_dbav(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;

}  // namespace tvr::eel

#endif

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

// DBVO of versions 05 and 06: fifteen periods, the newest first.
struct DbvoV05Layout {
  Field kennung{0, 4};
  Field kz_au{4, 1};
  Field au_ab{5, 8};
  Field perioden{13, 15 * 16};
};
struct DbvoPeriodV05Layout {
  Field beginn{0, 8};
  Field ende{8, 8};
};
inline constexpr DbvoV05Layout kDbvoV05{};
inline constexpr DbvoPeriodV05Layout kDbvoPeriodV05{};
inline constexpr int kDbvoV05Periods = 15;
inline constexpr int kDbvoPeriodV05Length = 16;
static_assert(fields_chain(kDbvoV05, kDbvoV05Length));
static_assert(fields_chain(kDbvoPeriodV05, kDbvoPeriodV05Length));

// DBAV of version 06: the request's reason and AU-AB.
struct DbavV06Layout {
  Field kennung{0, 4};
  Field grundav{4, 1};
  Field au_ab{5, 8};
};
inline constexpr DbavV06Layout kDbavV06{};
static_assert(fields_chain(kDbavV06, kDbavLength));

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
// One period entry: versions 07 and 08, and version 09 with the proof of
// the incapacity (KZ-NACHWEIS and its partial period) before KZ-AU.
struct DbvoEntryV07Layout {
  Field beginn_au{0, 8};
  Field ende_au{8, 8};
  Field kz_au{16, 1};
  Field teil_anr_au_beginn{17, 8};
  Field teil_anr_au_ende{25, 8};
};
struct DbvoEntryV09Layout {
  Field beginn_au{0, 8};
  Field ende_au{8, 8};
  Field kz_nachweis{16, 1};
  Field teil_nachweis_au_beginn{17, 8};
  Field teil_nachweis_au_ende{25, 8};
  Field kz_au{33, 1};
  Field teil_anr_au_beginn{34, 8};
  Field teil_anr_au_ende{42, 8};
};
inline constexpr DbvoEntryV07Layout kDbvoEntryV07{};
inline constexpr DbvoEntryV09Layout kDbvoEntryV09{};
static_assert(fields_chain(kDbvoEntryV07, 33));
static_assert(fields_chain(kDbvoEntryV09, 50));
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

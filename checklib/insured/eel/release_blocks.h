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

// One day of release (TAG-n of versions 05 and 06, a listed day of version
// 07): a date JJJJMMTT.
struct DbfrDayLayout {
  Field tag{0, 8};
};
inline constexpr DbfrDayLayout kDbfrDay{};
inline constexpr int kDbfrDayLength = 8;
static_assert(fields_chain(kDbfrDay, kDbfrDayLength));

// Versions 05 and 06: twenty single days, then two release periods.
struct DbfrV05Layout {
  Field kennung{0, 4};
  Field tage{4, 160};  // TAG-1 to TAG-20, one day each
  Field freist_1{164, 8};
  Field endefreist_1{172, 8};
  Field tage_1{180, 2};
  Field freist_2{182, 8};
  Field endefreist_2{190, 8};
  Field tage_2{198, 2};
  Field keinefreist{200, 1};
  Field begrenzfreist{201, 2};
};
inline constexpr DbfrV05Layout kDbfrV05{};
inline constexpr int kDbfrV05Days = 20;
static_assert(fields_chain(kDbfrV05, kDbfrV05Length));
static_assert(kDbfrV05.tage.width == kDbfrV05Days * kDbfrDayLength);

// Versions 08 and 09: one release period with its amounts.
struct DbfrV08Layout {
  Field kennung{0, 4};
  Field ende_bv_zum{4, 8};
  Field freist_vom{12, 8};
  Field freist_bis{20, 8};
  Field vae_ersttag{28, 1};
  Field tage{29, 2};
  Field keinefreist{31, 1};
  Field begrzfreist{32, 2};
  Field bezfreist_vom{34, 8};
  Field bezfreist_bis{42, 8};
  Field bezfreist_jahr{50, 2};
  Field freistbrutto{52, 8};
  Field freistnetto{60, 8};
  Field freistez{68, 1};
};
inline constexpr DbfrV08Layout kDbfrV08{};
static_assert(fields_chain(kDbfrV08, kDbfrV08Length));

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
inline constexpr int kDbfrV07DayLength = kDbfrDayLength;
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

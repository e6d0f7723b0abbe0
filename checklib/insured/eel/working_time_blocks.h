// The working-time and period blocks of DSLW, each tied to DBAE's settlement
// periods through the DslwEarningsContext: DBZA (working time, flag
// MM-ZEITKG), DBZE (periods with day counts, MM-ZEITKIND, versions 05 to 07),
// DBFZ (absence periods, version 05), DBAW (absence days, versions 06 to 09)
// and DBEE (the end of the benefit, MM-EELENDE, versions 08 and 09). Their
// lengths (none has a shorter form), DBZA's layouts and the checks.
#ifndef TVR_INSURED_EEL_WORKING_TIME_BLOCKS_H
#define TVR_INSURED_EEL_WORKING_TIME_BLOCKS_H

#include "insured/eel/dslw.h"

namespace tvr::eel {

inline constexpr int kDbzaV05Length = 76;  // versions 05 and 06
inline constexpr int kDbzaV07Length = 60;  // versions 07 to 09
constexpr int dbza_length(int version) noexcept { return version <= 6 ? kDbzaV05Length : kDbzaV07Length; }
inline constexpr int kDbzeV05Length = 64;  // versions 05 and 06
inline constexpr int kDbzeV07Length = 16;
constexpr int dbze_length(int version) noexcept { return version <= 6 ? kDbzeV05Length : kDbzeV07Length; }
inline constexpr int kDbfzLength = 58;
inline constexpr int kDbawV06Length = 58;
inline constexpr int kDbawV07Length = 10;  // versions 07 to 09
constexpr int dbaw_length(int version) noexcept { return version <= 6 ? kDbawV06Length : kDbawV07Length; }
inline constexpr int kDbeeLength = 30;

// DBZA: hours, regular working time and up to three working-time periods.
struct DbzaV05Layout {  // versions 05 and 06
  Field kennung{0, 4};
  Field anzahl_std{4, 5};
  Field reg_az{9, 4};
  Field azbeginn_1{13, 8};
  Field azende_1{21, 8};
  Field mamonat_1{29, 5};
  Field azbeginn_2{34, 8};
  Field azende_2{42, 8};
  Field mamonat_2{50, 5};
  Field azbeginn_3{55, 8};
  Field azende_3{63, 8};
  Field mamonat_3{71, 5};
};
struct DbzaV07Layout {  // versions 07 to 09
  Field kennung{0, 4};
  Field anzahl_std{4, 5};
  Field reg_az{9, 4};
  Field mamonat_1{13, 5};
  Field azbeginn_2{18, 8};
  Field azende_2{26, 8};
  Field mamonat_2{34, 5};
  Field azbeginn_3{39, 8};
  Field azende_3{47, 8};
  Field mamonat_3{55, 5};
};
inline constexpr DbzaV05Layout kDbzaV05{};
inline constexpr DbzaV07Layout kDbzaV07{};
static_assert(fields_chain(kDbzaV05, kDbzaV05Length));
static_assert(fields_chain(kDbzaV07, kDbzaV07Length));

// DBZA (the context, the version): hands back AZBEGINN-2 and AZBEGINN-3.
int check_eel_dbza(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;
// DBZE (SenderKind, the context, the version, KENNZ-STORNO as a
// cancellation, processing date).
int check_eel_dbze(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;
// DBFZ (the context, the version).
int check_eel_dbfz(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;
// DBAW (the context, AZBEGINN-2 and AZBEGINN-3, the version).
int check_eel_dbaw(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;
// DBEE (SenderKind, the version, ABGABEGRUND, KENNZ-STORNO, processing date).
int check_eel_dbee(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;

}  // namespace tvr::eel

#endif

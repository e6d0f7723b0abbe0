// The working-time and period blocks of DSLW, each tied to DBAE's settlement
// periods through the DslwEarningsContext: DBZA (working time, flag
// MM-ZEITKG), DBZE (periods with day counts, MM-ZEITKIND, versions 05 to 07),
// DBFZ (absence periods, version 05), DBAW (absence days, versions 06 to 09)
// and DBEE (the end of the benefit, MM-EELENDE, versions 08 and 09). Their
// lengths (none has a shorter form), their layouts and the checks.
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

// DBZE: a reduction key with day counts; versions 05 and 06 with three
// periods of their own, version 07 with the counts alone and a factor.
struct DbzeV05Layout {  // versions 05 and 06
  Field kennung{0, 4};
  Field bruttoaezw{4, 1};
  Field anztage{5, 2};
  Field atbeginn_1{7, 8};
  Field atende_1{15, 8};
  Field atanzahl_1{23, 2};
  Field atbeginn_2{25, 8};
  Field atende_2{33, 8};
  Field atanzahl_2{41, 2};
  Field atbeginn_3{43, 8};
  Field atende_3{51, 8};
  Field atanzahl_3{59, 2};
  Field kuerz_ae{61, 1};
  Field anzahl_at{62, 2};
};
struct DbzeV07Layout {
  Field kennung{0, 4};
  Field bruttoaezw{4, 1};
  Field anztage{5, 2};
  Field atanzahl_2{7, 2};
  Field atanzahl_3{9, 2};
  Field kuerz_ae{11, 1};
  Field kuerzfaktor{12, 4};
};
inline constexpr DbzeV05Layout kDbzeV05{};
inline constexpr DbzeV07Layout kDbzeV07{};
static_assert(fields_chain(kDbzeV05, kDbzeV05Length));
static_assert(fields_chain(kDbzeV07, kDbzeV07Length));

// DBFZ (version 05) and DBAW of version 06: three absence periods with their
// days; DBAW from version 07 on the days alone.
struct DbfzLayout {
  Field kennung{0, 4};
  Field beginn_1{4, 8};
  Field ende_1{12, 8};
  Field tage_1{20, 2};
  Field beginn_2{22, 8};
  Field ende_2{30, 8};
  Field tage_2{38, 2};
  Field beginn_3{40, 8};
  Field ende_3{48, 8};
  Field tage_3{56, 2};
};
struct DbawV07Layout {
  Field kennung{0, 4};
  Field tage_1{4, 2};
  Field tage_2{6, 2};
  Field tage_3{8, 2};
};
inline constexpr DbfzLayout kDbfz{};
inline constexpr DbawV07Layout kDbawV07{};
static_assert(fields_chain(kDbfz, kDbfzLength));
static_assert(fields_chain(kDbfz, kDbawV06Length));
static_assert(fields_chain(kDbawV07, kDbawV07Length));

// DBEE: the end of the benefit (who ended it, when and why).
struct DbeeLayout {
  Field kennung{0, 4};
  Field eel_abag{4, 8};
  Field eel_absv{12, 8};
  Field eel_ende{20, 8};
  Field eel_ende_grund{28, 2};
};
inline constexpr DbeeLayout kDbee{};
static_assert(fields_chain(kDbee, kDbeeLength));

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

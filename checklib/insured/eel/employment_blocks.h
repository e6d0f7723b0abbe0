// DBAL, the general data of the employment behind the benefit (flag
// MM-ALLGEMEIN): its layout in each version and its checks, which hand
// AE-VERGLEICHNETTO, DATUM-LETZTAG, MM-KUG and DATUM-AB on to the blocks
// after it.
#ifndef TVR_INSURED_EEL_EMPLOYMENT_BLOCKS_H
#define TVR_INSURED_EEL_EMPLOYMENT_BLOCKS_H

#include "insured/eel/dslw.h"

namespace tvr::eel {

// DBAL's length in each version (no shorter form).
inline constexpr PerVersion kDbalLength{92, 108, 100, 99, 90};

// The layouts, field by field. Versions 05 and 06 share their fields up to
// MM-KUG.
struct DbalV05Head {
  Field kennung{0, 4};
  Field datum_ab{4, 8};
  Field datum_letztag{12, 8};
  Field datum_egzbis{20, 8};
  Field ae_vergleichnetto{28, 1};
  Field datum_aebis{29, 8};
  Field datum_beendavam{37, 8};
  Field datum_beendavzum{45, 8};
  Field grundbeend{53, 2};
  Field pflzuschlag{55, 1};
  Field arbzeitmod{56, 1};
  Field mm_kug{57, 1};
};
struct DbalV05Layout : DbalV05Head {
  Field abm{58, 1};
  Field lag_beginn1{59, 8};
  Field lag_ende1{67, 8};
  Field lag_beginn2{75, 8};
  Field lag_ende2{83, 8};
  Field mm_knappschaft{91, 1};
};
struct DbalV06Layout : DbalV05Head {
  Field kug_beginn{58, 8};
  Field kug_ende{66, 8};
  Field abm{74, 1};
  Field lag_beginn1{75, 8};
  Field lag_ende1{83, 8};
  Field lag_beginn2{91, 8};
  Field lag_ende2{99, 8};
  Field mm_knappschaft{107, 1};
};
inline constexpr DbalV05Layout kDbalV05{};
inline constexpr DbalV06Layout kDbalV06{};
static_assert(fields_chain(kDbalV05, kDbalLength.v05));
static_assert(fields_chain(kDbalV06, kDbalLength.v06));

// Versions 07 and 08: AE-ERSTTAG in the place of DATUM-LETZTAG; version 08
// without ABM.
struct DbalV07Head {
  Field kennung{0, 4};
  Field datum_ab{4, 8};
  Field ae_ersttag{12, 1};
  Field datum_egzbis{13, 8};
  Field ae_vergleichnetto{21, 1};
  Field datum_aebis{22, 8};
  Field datum_beendavam{30, 8};
  Field datum_beendavzum{38, 8};
  Field grundbeend{46, 2};
  Field pflzuschlag{48, 1};
  Field arbzeitmod{49, 1};
  Field mm_kug{50, 1};
  Field kug_beginn{51, 8};
  Field kug_ende{59, 8};
};
struct DbalV07Layout : DbalV07Head {
  Field abm{67, 1};
  Field lag_beginn1{68, 8};
  Field lag_ende1{76, 8};
  Field lag_beginn2{84, 8};
  Field lag_ende2{92, 8};
};
struct DbalV08Layout : DbalV07Head {
  Field lag_beginn1{67, 8};
  Field lag_ende1{75, 8};
  Field lag_beginn2{83, 8};
  Field lag_ende2{91, 8};
};
inline constexpr DbalV07Layout kDbalV07{};
inline constexpr DbalV08Layout kDbalV08{};
static_assert(fields_chain(kDbalV07, kDbalLength.v07));
static_assert(fields_chain(kDbalV08, kDbalLength.v08));

// Version 09: without AE-VERGLEICHNETTO and DATUM-AEBIS.
struct DbalV09Layout {
  Field kennung{0, 4};
  Field datum_ab{4, 8};
  Field ae_ersttag{12, 1};
  Field datum_egzbis{13, 8};
  Field datum_beendavam{21, 8};
  Field datum_beendavzum{29, 8};
  Field grundbeend{37, 2};
  Field pflzuschlag{39, 1};
  Field arbzeitmod{40, 1};
  Field mm_kug{41, 1};
  Field kug_beginn{42, 8};
  Field kug_ende{50, 8};
  Field lag_beginn1{58, 8};
  Field lag_ende1{66, 8};
  Field lag_beginn2{74, 8};
  Field lag_ende2{82, 8};
};
inline constexpr DbalV09Layout kDbalV09{};
static_assert(fields_chain(kDbalV09, kDbalLength.v09));

// Each check tests the length (no shorter form: DBAL910 in its version's
// wording) and the identifier (DBAL010), both ending the check, then the
// fields in offset order; answers the count, 9 at the ninth error.
// Version 05 (DATUM-ERSTELLUNG, ABGABEGRUND, BBNR-VU, MM-ZEITKG): hands back
// AE-VERGLEICHNETTO, DATUM-LETZTAG and MM-KUG.
int check_eel_dbal_v05(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;
// Versions 06 to 09, each through its own layout (DATUM-ERSTELLUNG,
// ABGABEGRUND, BBNR-VU, MM-ZEITKG, MM-TRAKUG,
// RUECKMELDUNGENTGELDERSATZLEISTUNG, KENNZ-STORNO as its cancel mark,
// processing date, version): records the record's MM-TRAKUG codes DSLW373
// and DSLW375 beside MM-KUG; hands back DATUM-AB, DATUM-LETZTAG (version
// 06), AE-VERGLEICHNETTO (06 to 08) and MM-KUG.
int check_eel_dbal_v06(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;

}  // namespace tvr::eel

#endif

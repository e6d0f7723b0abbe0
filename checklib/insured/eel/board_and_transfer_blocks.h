// Three blocks of the DSLW chain: DBSE (version 05) and its successor DBSF
// (versions 06 to 09), the incapacity of a person employed on board (flag
// MM-ENTSEE), and DBTK, the transfer short-time work (MM-TRAKUG, versions 06
// to 09). Their lengths by version and their checks.
#ifndef TVR_INSURED_EEL_BOARD_AND_TRANSFER_BLOCKS_H
#define TVR_INSURED_EEL_BOARD_AND_TRANSFER_BLOCKS_H

#include "insured/eel/dslw.h"

namespace tvr::eel {

inline constexpr int kDbseLength = 61;
inline constexpr int kDbsfV06Length = 61;
inline constexpr int kDbsfV07Length = 58;  // versions 07 to 09
constexpr int dbsf_length(int version) noexcept { return version <= 6 ? kDbsfV06Length : kDbsfV07Length; }
inline constexpr int kDbtkV06Length = 44;
inline constexpr int kDbtkV07Length = 52;  // versions 07 to 09: with AUFSTOCKUNGSBETRAG
constexpr int dbtk_length(int version) noexcept { return version <= 6 ? kDbtkV06Length : kDbtkV07Length; }

// DBSE (version 05) and DBSF of version 06: incapacity on board and ashore,
// the entitlement and its extension, the days and the reason of a
// settlement, and the amount DHEU with its code (DBSE: and the employer's
// supplement to it, DBSF: its net amount).
struct DbseLayout {
  Field kennung{0, 4};
  Field au_bord{4, 8};
  Field au_inland{12, 8};
  Field u_anspruch{20, 2};
  Field verlaeng_von{22, 8};
  Field verleang_bis{30, 8};
  Field u_tage{38, 2};
  Field grund_abgelt{40, 1};
  Field kzdheu{41, 4};
  Field dheu{45, 8};
  Field ezdheu{53, 8};  // DBSF of version 06: DHEU-NETTO
};
// DBSF of versions 07 to 09: without U-TAGE and GRUND-ABGELT.
struct DbsfV07Layout {
  Field kennung{0, 4};
  Field au_bord{4, 8};
  Field au_inland{12, 8};
  Field u_anspruch{20, 2};
  Field verlaeng_von{22, 8};
  Field verleang_bis{30, 8};
  Field kzdheu{38, 4};
  Field dheu{42, 8};
  Field dheu_netto{50, 8};
};
inline constexpr DbseLayout kDbse{};
inline constexpr DbsfV07Layout kDbsfV07{};
static_assert(fields_chain(kDbse, kDbseLength));
static_assert(fields_chain(kDbse, kDbsfV06Length));
static_assert(fields_chain(kDbsfV07, kDbsfV07Length));

// DBTK: target and actual pay of transfer short-time work; from version 07
// with the top-up amount.
struct DbtkV06Layout {
  Field kennung{0, 4};
  Field brutto_soll{4, 8};
  Field netto_soll{12, 8};
  Field transfer_kug{20, 8};
  Field brutto_ist{28, 8};
  Field netto_ist{36, 8};
};
struct DbtkV07Layout : DbtkV06Layout {  // versions 07 to 09
  Field aufstockungsbetrag{44, 8};
};
inline constexpr DbtkV06Layout kDbtkV06{};
inline constexpr DbtkV07Layout kDbtkV07{};
static_assert(fields_chain(kDbtkV06, kDbtkV06Length));
static_assert(fields_chain(kDbtkV07, kDbtkV07Length));

// DBSE of version 05.
int check_eel_dbse(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;
// DBSF (the context, AE-VERGLEICHNETTO, KENNZ-STORNO as 1 for "J", processing
// date, version).
int check_eel_dbsf(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;
// DBTK (EZKV of the context, version).
int check_eel_dbtk(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;

}  // namespace tvr::eel

#endif

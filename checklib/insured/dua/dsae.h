// The DSAE periods report: the values its fixed part hands to the blocks DBAZ
// (periods counted for pension) and DBEZ (periods of wage-replacement
// benefits), and the checks of those blocks.
#ifndef TVR_INSURED_DUA_DSAE_H
#define TVR_INSURED_DUA_DSAE_H

#include "core/frame.h"
#include "core/framing.h"
#include "core/record_view.h"

namespace tvr::dua {

// The fixed part, in field order.
struct DsaeLayout : RecordHeadLayout {
  Field vsnr{63, 12};
  Field vstr{75, 2};
  Field bbnr_vu{77, 15};
  Field az_vu{92, 20};
  Field reserve_112{112, 58};
  Field mmaz{170, 1};  // "J": DBAZ follows
  Field mmez{171, 1};  // "J": DBEZ follows
  Field reserve_172{172, 8};
  Field kennz_uebergang{180, 1};
  Field reserve_181{181, 5};
  Field vernrkp{186, 2};
  Field reserve_188{188, 2};
};
inline constexpr DsaeLayout kDsae{};
inline constexpr int kDsaeLength = 190;
inline constexpr int kDsaeMinimum = 63;  // with RecordFlags 1
static_assert(fields_chain(kDsae, kDsaeLength));

// DBAZ, a period counted for pension.
struct DbazLayout {
  Field kennung{0, 4};
  Field kennz_storno{4, 1};
  Field leat{5, 2};  // kind of period
  Field zeitraum_beginn{7, 8};
  Field zeitraum_ende{15, 8};
};
inline constexpr DbazLayout kDbaz{};
inline constexpr int kDbazLength = 23;
static_assert(fields_chain(kDbaz, kDbazLength));

// DBEZ, a period of wage-replacement benefits.
struct DbezLayout {
  Field kennung{0, 4};
  Field kennz_storno{4, 1};
  Field leat{5, 2};
  Field abgabegrund{7, 2};
  Field zeitraum_beginn{9, 8};
  Field zeitraum_ende{17, 8};
  Field waehrungs_kennz{25, 1};
  Field entgelt{26, 6};  // whole currency units
  Field beitragsanteil{32, 7};
  Field kennz_rechtskreis{39, 1};
  Field kennz_wiedereingliederung{40, 1};
};
inline constexpr DbezLayout kDbez{};
inline constexpr int kDbezLength = 41;
inline constexpr int kDbezMinimum = 39;  // with RecordFlags 1
static_assert(fields_chain(kDbez, kDbezLength));

// The state of one DSAE check: the caller's arguments and what the fixed part
// found for the blocks.
struct DsaeContext {
  int date = 0;  // processing date and time
  int time = 0;
  int sender_kind = 0;

  int fehler_kz = 0;           // FEHLER-KZ as a digit (0 when not a digit)
  int fehler_anzahl = 0;       // FEHLER-ANZAHL as a digit (0 when not a digit)
  const char* vsnr = nullptr;  // the 12 VSNR bytes of the blank-padded copy
  int birth_date = 0;          // from a VSNR that passed its check, else 0
  const char* vstr = nullptr;  // the 2 VSTR bytes
  int bbnr_vu = 0;             // BBNR-VU as a number, 0 when refused
  bool dbaz = false;           // MMAZ "J"
  bool dbez = false;           // MMEZ "J"
};

// Each answers the error count, 9 at the ninth error.
int check_dua_dbaz(CheckState& st, const char* block, int remaining, const DsaeContext& ctx) noexcept;
int check_dua_dbez(CheckState& st, const char* block, int remaining, const DsaeContext& ctx) noexcept;

}  // namespace tvr::dua

#endif

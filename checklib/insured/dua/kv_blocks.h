// The last blocks of the DSME chain: DBKV (health-insurance data, a short and
// a long form) and the insurance body's inventory blocks DBBF (before 2018)
// and DBBM (from 2018): their layouts and lengths.
#ifndef TVR_INSURED_DUA_KV_BLOCKS_H
#define TVR_INSURED_DUA_KV_BLOCKS_H

#include "core/inventory_block.h"
#include "core/record_view.h"

namespace tvr::dua {

// DBKV: the fields of both forms.
struct DbkvHead {
  Field kennung{0, 4};
  Field kennz_storno{4, 1};        // cancellation mark "J"/"N"
  Field kv_grund{5, 2};
  Field sv_tage{7, 2};
  Field zrbg_kv{9, 8};             // ZEITRAUM-BEGINN
  Field zren_kv{17, 8};            // ZEITRAUM-ENDE
  Field laufendes_entgelt{25, 8};  // in cents
  Field einmaliges_entgelt{33, 8};
  Field bbgru_kug{41, 8};          // versions 01/02 (03/04: reserve)
  Field kennzgle_sv{49, 1};
  Field eenw{50, 1};
  Field sonderregelung_pv{51, 1};
  Field rjeg{52, 8};
  Field bbgru_atg{60, 8};
  Field bygr{68, 4};               // BEITRAGSGRUPPE
  Field kennz_rechtskreis{72, 1};  // "W" or "O"
};
struct DbkvShortLayout : DbkvHead {
  Field reserve{73, 9};
};
struct DbkvLongLayout : DbkvHead {
  Field lfdkv{73, 8};
  Field lfdrv{81, 8};
  Field lfdav{89, 8};
  Field reserve{97, 53};
};
inline constexpr DbkvShortLayout kDbkvShort{};
inline constexpr DbkvLongLayout kDbkvLong{};
inline constexpr int kDbkvShortLength = 82;
inline constexpr int kDbkvShortMinimum = 50;
inline constexpr int kDbkvLongLength = 150;
inline constexpr int kDbkvLongMinimum = 97;
static_assert(fields_chain(kDbkvShort, kDbkvShortLength));
static_assert(fields_chain(kDbkvLong, kDbkvLongLength));

// DBBF: its layout, length and check are the shared ones of
// core/inventory_block.h.

// DBBM: the inventory data of an insurance body.
struct DbbmLayout {
  Field kennung{0, 4};
  Field kennz_storno{4, 1};
  Field avsnr{5, 12};
  Field apersgr{17, 3};
  Field agd{20, 2};
  Field asasc{22, 3};
  Field akennzgle{25, 1};
  Field azrbg{26, 8};
  Field azren{34, 8};
  Field aeg{42, 6};
  Field abygr{48, 4};
  Field no_rule{52, 9};
  Field akennzrk{61, 1};
  Field akennzmf{62, 1};
  Field azrbg_kv{63, 8};
  Field azren_kv{71, 8};
  Field aezeg{79, 8};
  Field alfdkv{87, 8};
  Field alfdrv{95, 8};
  Field alfdav{103, 8};
  Field reserve{111, 500};
};
inline constexpr DbbmLayout kDbbm{};
inline constexpr int kDbbmLength = 611;
inline constexpr int kDbbmMinimum = 79;  // with RecordFlags 1; the fields past the end read as blanks
static_assert(fields_chain(kDbbm, kDbbmLength));

}  // namespace tvr::dua

#endif

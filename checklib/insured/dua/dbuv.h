// DBUV, the accident-insurance data of a DSME: its layouts (version 01 has a
// layout of its own, versions 02-04 share one) and its length by entries.
#ifndef TVR_INSURED_DUA_DBUV_H
#define TVR_INSURED_DUA_DBUV_H

#include "core/record_view.h"

namespace tvr::dua {

// Version 01: 41 bytes and 1-4 entries of 33.
struct DbuvV01Layout {
  Field kennung{0, 4};
  Field bbnr_uv{4, 8};        // the accident insurer
  Field bbnr_uv_tail{12, 7};  // blank
  Field mitglieds_nr{19, 20};
  Field anzahl_uv{39, 2};  // 01-04
};
inline constexpr DbuvV01Layout kDbuvV01{};
inline constexpr int kDbuvV01Base = 41;
static_assert(fields_chain(kDbuvV01, kDbuvV01Base));

struct DbuvV01EntryLayout {
  Field bbnr_gts{0, 8};       // the insurer of the hazard tariff
  Field bbnr_gts_tail{8, 7};  // blank
  Field gt_stelle{15, 8};     // hazard-tariff position
  Field uv_entgelt{23, 6};
  Field arbstd{29, 4};
};
inline constexpr DbuvV01EntryLayout kDbuvV01Entry{};
inline constexpr int kDbuvV01EntryLength = 33;
static_assert(fields_chain(kDbuvV01Entry, kDbuvV01EntryLength));

// Versions 02-04: 20 bytes and 1-9 entries of 71.
struct DbuvLayout {
  Field kennung{0, 4};
  Field anzahl_uv{4, 1};  // 1-9
  Field reserve{5, 15};   // blank
};
inline constexpr DbuvLayout kDbuv{};
inline constexpr int kDbuvBase = 20;
static_assert(fields_chain(kDbuv, kDbuvBase));

struct DbuvEntryLayout {
  Field uvgd{0, 3};    // reason: A07-A09, B01-B09, C01, C06 or blank
  Field bbnruv{3, 8};  // the accident insurer
  Field bbnruv_tail{11, 7};
  Field mnr{18, 20};    // MITGLIEDS-NR
  Field bbnrgt{38, 8};  // the insurer of the hazard tariff
  Field bbnrgt_tail{46, 7};
  Field gtst{53, 8};    // hazard-tariff position
  Field uveg{61, 6};    // earnings
  Field arbstd{67, 4};  // working hours in version 02; RESERVE in versions 03/04
};
inline constexpr DbuvEntryLayout kDbuvEntry{};
inline constexpr int kDbuvEntryLength = 71;
static_assert(fields_chain(kDbuvEntry, kDbuvEntryLength));

// The block's length: its base and that many entries, in the layout of the
// DSME version.
constexpr int dbuv_length(int version, int count) noexcept {
  return version == 1 ? kDbuvV01Base + kDbuvV01EntryLength * count : kDbuvBase + kDbuvEntryLength * count;
}

}  // namespace tvr::dua

#endif

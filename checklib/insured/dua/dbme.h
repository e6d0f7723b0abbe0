// DBME, the reporting facts of a DSME: its layout and lengths. DSME calls its
// check in the chain (dsme.h).
#ifndef TVR_INSURED_DUA_DBME_H
#define TVR_INSURED_DUA_DBME_H

#include "core/record_view.h"

namespace tvr::dua {

// Versions 01 and 02 end after KENNZ-MEHRFACH (46 bytes); versions 03 and 04
// carry KENNZAP, KENNZSAN (version 04; reserve in version 03) and the reserve.
struct DbmeLayout {
  Field kennung{0, 4};   // "DBME"
  Field storno{4, 1};    // KENNZ-STORNO: "N", or "J" for a cancellation
  Field kennzgle{5, 1};  // blank, N, J, 0, 1, 2
  Field zrbg{6, 8};      // ZEITRAUM-BEGINN
  Field zren{14, 8};     // ZEITRAUM-ENDE, date or zeros
  Field zahl_tage{22, 2};
  Field waehrung{24, 1};     // WAEHRUNGS-KENNZ: "E", "D" or blank
  Field entgelt{25, 6};      // whole currency units
  Field bygr{31, 4};         // BEITRAGSGRUPPE: KV, RV, ALV, PV
  Field ttsc{35, 9};         // TAETIGKEITS-SC, the occupation key
  Field rechtskreis{44, 1};  // KENNZ-RECHTSKREIS: "W", "O" or blank
  Field mehrfach{45, 1};     // KENNZ-MEHRFACH: "J" or "N"
  Field kennzap{46, 1};      // versions 03/04
  Field kennzsan{47, 1};     // version 04 (reserve in version 03)
  Field reserve{48, 99};
};
inline constexpr DbmeLayout kDbme{};
inline constexpr int kDbmeLongLength = 147;  // versions 03 and 04
inline constexpr int kDbmeShortLength = 46;  // versions 01 and 02
static_assert(fields_chain(kDbme, kDbmeLongLength));
static_assert(kDbme.mehrfach.end() == kDbmeShortLength);
// Under RecordFlags 1 a block may end before TT-SC (01/02) or KENNZSAN (03/04).
inline constexpr int kDbmeShortMinimum = kDbme.ttsc.offset;
inline constexpr int kDbmeLongMinimum = kDbme.kennzsan.offset;

// The digit fields of a block, each as its digits' value, -1 when one of its
// bytes is not a digit. Reads the first 147 bytes of the block (a blank-padded
// view of a shorter one).
struct DbmeDigits {
  int zrbg = -1;
  int zren = -1;
  int zahl_tage = -1;
  int entgelt = -1;
  int bygr = -1;
};
DbmeDigits read_dbme_digits(const char* block) noexcept;

}  // namespace tvr::dua

#endif

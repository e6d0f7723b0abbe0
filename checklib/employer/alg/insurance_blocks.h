// The layouts of the ALG tax and social-insurance blocks: DBSE (tax data) in
// its two lengths, DBSV (contribution and person group, processing dates
// before 20150101), DBSA (social-insurance data A) and DBSB (further
// contribution and person groups), both from 20150101.
#ifndef TVR_EMPLOYER_ALG_INSURANCE_BLOCKS_H
#define TVR_EMPLOYER_ALG_INSURANCE_BLOCKS_H

#include "core/record_view.h"

namespace tvr::alg {

// DBSE before 20150101: a two-digit KINDERFREIBETRAG.
struct DbseV01Layout {
  Field kennung{0, 4};
  Field steuerklasse{4, 1};
  Field faktor{5, 4};  // three decimals
  Field kinderfreibetrag{9, 2};
  Field aestedatbeg{11, 8};  // begin of the tax data
};
inline constexpr DbseV01Layout kDbseV01{};
inline constexpr int kDbseV01Length = 19;
static_assert(fields_chain(kDbseV01, kDbseV01Length));

// DBSE from 20150101: a three-digit KINDERFREIBETRAG.
struct DbseV02Layout {
  Field kennung{0, 4};
  Field steuerklasse{4, 1};
  Field faktor{5, 4};
  Field kinderfreibetrag{9, 3};
  Field aestedatbeg{12, 8};
};
inline constexpr DbseV02Layout kDbseV02{};
inline constexpr int kDbseV02Length = 20;
static_assert(fields_chain(kDbseV02, kDbseV02Length));

struct DbsvLayout {
  Field kennung{0, 4};
  Field beitragsgruppe{4, 4};
  Field bygrbeg{8, 8};  // begin of the contribution group
  Field persgr{16, 3};  // person group
  Field persgrbeg{19, 8};
};
inline constexpr DbsvLayout kDbsv{};
inline constexpr int kDbsvLength = 27;
static_assert(fields_chain(kDbsv, kDbsvLength));

struct DbsaLayout {
  Field kennung{0, 4};
  Field beitragsgruppe{4, 4};
  Field persgra{8, 3};      // person group
  Field knapprv{11, 1};     // miners' pension insurance
  Field knapprvbeg{12, 8};
  Field ttsc{20, 9};        // activity key
};
inline constexpr DbsaLayout kDbsa{};
inline constexpr int kDbsaLength = 29;
static_assert(fields_chain(kDbsa, kDbsaLength));

struct DbsbLayout {
  Field kennung{0, 4};
  Field persbygrbeg{4, 8};  // begin of the person and contribution group
  Field beitragsgruppe{12, 4};
  Field persgr{16, 3};
};
inline constexpr DbsbLayout kDbsb{};
inline constexpr int kDbsbLength = 19;
static_assert(fields_chain(kDbsb, kDbsbLength));

}  // namespace tvr::alg

#endif

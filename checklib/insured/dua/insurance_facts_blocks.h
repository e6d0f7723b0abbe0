// The insurance facts of a DSME beside the report itself: DBEU, DBKS, DBSV,
// DBVR, DBRG and DBSO, their layouts and lengths. DSME calls their checks in
// the chain (dsme.h).
#ifndef TVR_INSURED_DUA_INSURANCE_FACTS_BLOCKS_H
#define TVR_INSURED_DUA_INSURANCE_FACTS_BLOCKS_H

#include "core/record_view.h"

namespace tvr::dua {

// DBEU: the country of birth for the European insurance data.
struct DbeuLayout {
  Field kennung{0, 4};
  Field gb_land{4, 3};  // nationality key of the country of birth
  Field rest{7, 20};    // no rule
};
inline constexpr DbeuLayout kDbeu{};
inline constexpr int kDbeuLength = 27;
inline constexpr int kDbeuMinimum = 7;
static_assert(fields_chain(kDbeu, kDbeuLength));

// DBKS: miners' and seamen's health insurance.
struct DbksLayout {
  Field kennung{0, 4};
  Field kennz_knv_see{4, 1};  // "K" miners, "S" seamen
  Field unused_5{5, 2};
  Field va{7, 2};
  Field unused_9{9, 41};
  Field vknr{50, 2};
  Field rest{52, 168};  // no rule
};
inline constexpr DbksLayout kDbks{};
inline constexpr int kDbksLength = 220;
inline constexpr int kDbksMinimum = 5;
static_assert(fields_chain(kDbks, kDbksLength));

// DBSV: the social-insurance card.
struct DbsvLayout {
  Field kennung{0, 4};
  Field kennz_sva{4, 1};
};
inline constexpr DbsvLayout kDbsv{};
inline constexpr int kDbsvLength = 5;
static_assert(fields_chain(kDbsv, kDbsvLength));

// DBVR: the assignment of an insurance number.
struct DbvrLayout {
  Field kennung{0, 4};
  Field abgabegrund{4, 2};     // GDMQ
  Field bereichs_nr_va{6, 2};  // area of the pension insurer
  Field vsnr_vergabe{8, 12};   // the insurance number assigned
};
inline constexpr DbvrLayout kDbvr{};
inline constexpr int kDbvrLength = 20;
inline constexpr int kDbvrMinimum = 8;
static_assert(fields_chain(kDbvr, kDbvrLength));

// DBRG: the reply on marginal employment.
struct DbrgLayout {
  Field kennung{0, 4};
  Field rest{4, 202};  // no rule
  Field zaehler{206, 2};
};
inline constexpr DbrgLayout kDbrg{};
inline constexpr int kDbrgLength = 208;
static_assert(fields_chain(kDbrg, kDbrgLength));

// DBSO: the immediate report, with its cancellation mark.
struct DbsoLayout {
  Field kennung{0, 4};
  Field kennz_storno_sofort{4, 1};     // "N", or "J" for a cancellation
  Field zeitraum_beginn_sofort{5, 8};  // date
};
inline constexpr DbsoLayout kDbso{};
inline constexpr int kDbsoLength = 13;
static_assert(fields_chain(kDbso, kDbsoLength));

}  // namespace tvr::dua

#endif

// The euBP DSBN record (contribution statements): after the head, MANDANT
// and the health insurer's BBNRKK a counted list of statement groups of
// signed amounts, an address, a few keys and three block markers; behind a
// group a DBSC and a DBRB block of further amounts and, in VERNR 03, a DBS2
// block. Layouts of the fixed part, the group (one per version: the fields
// from Q on moved by 24), the blocks, and the context the blocks share.
#ifndef TVR_AUDIT_EUBP_DSBN_H
#define TVR_AUDIT_EUBP_DSBN_H

#include "audit/eubp/record_head.h"
#include "core/record_view.h"

namespace tvr::eubp {

struct DsbnFixedLayout : EmployerHeadLayout {
  Field bbnrkk{83, 15};  // number and 7 blanks (kNumberField)
  Field group_count{98, 4};
};
inline constexpr DsbnFixedLayout kDsbnFixed{};
inline constexpr int kDsbnFixedLength = 102;
static_assert(fields_chain(kDsbnFixed, kDsbnFixedLength));

// The group up to its twenty signed amounts of 12 bytes (both versions).
struct DsbnGroupHeadLayout {
  Field reserve{0, 1};
  Field free{1, 40};
  Field indicator41{41, 1};
  Field indicator42{42, 1};
  Field indicator43{43, 1};
  Field begin{44, 8};  // ZEITRAUM-BEGINN
  Field end{52, 8};    // the end of the period
  Field amount060{60, 12};
  Field amount072{72, 12};
  Field amount084{84, 12};
  Field amount096{96, 12};
  Field amount108{108, 12};
  Field zbp{120, 12};
  Field amount132{132, 12};
  Field amount144{144, 12};
  Field amount156{156, 12};
  Field amount168{168, 12};
  Field amount180{180, 12};
  Field amount192{192, 12};
  Field amount204{204, 12};
  Field amount216{216, 12};
  Field amount228{228, 12};
  Field amount240{240, 12};
  Field amount252{252, 12};
  Field amount264{264, 12};
  Field amount276{276, 12};
  Field zbf{288, 12};
};
// VERNR 04 only: BEITR2 and BEITR3 before Q.
struct DsbnContributionsLayout {
  Field beitr2{300, 12};
  Field beitr3{312, 12};
};
// The group from Q (300 in VERNR 03, 324 in 04) up to MMRB.
template <int Q>
struct DsbnGroupTailLayout {
  Field closing0{Q, 12};
  Field closing1{Q + 12, 12};
  Field closing2{Q + 24, 12};
  Field closing3{Q + 36, 12};
  Field name{Q + 48, 30};
  Field free{Q + 78, 60};
  Field country{Q + 138, 3};
  Field postcode{Q + 141, 10};
  Field place{Q + 151, 25};
  Field free2{Q + 176, 50};
  Field key{Q + 226, 1};
  Field number227{Q + 227, 4};
  Field number231{Q + 231, 4};
  Field number235{Q + 235, 4};
  Field indicator239{Q + 239, 1};
  Field indicator240{Q + 240, 1};
  Field number241{Q + 241, 3};
  Field indicator244{Q + 244, 1};
  Field amount245{Q + 245, 12};
  Field free3{Q + 257, 20};
  Field mmsc{Q + 277, 1};
  Field mmrb{Q + 278, 1};
};
struct DsbnGroup03Layout : DsbnGroupHeadLayout, DsbnGroupTailLayout<300> {
  Field mms2{579, 1};
  Field reserve2{580, 4};
};
struct DsbnGroup04Layout : DsbnGroupHeadLayout, DsbnContributionsLayout, DsbnGroupTailLayout<324> {
  Field reserve2{603, 5};
};
inline constexpr DsbnGroup03Layout kDsbnGroup03{};
inline constexpr DsbnGroup04Layout kDsbnGroup04{};
inline constexpr int kDsbnGroup03Length = 584;
inline constexpr int kDsbnGroup04Length = 608;
static_assert(fields_chain(kDsbnGroup03, kDsbnGroup03Length));
static_assert(fields_chain(kDsbnGroup04, kDsbnGroup04Length));
// The least bytes a group needs at its start; the rest reads as blanks.
inline constexpr int kDsbnGroup03Minimum = 557;
inline constexpr int kDsbnGroup04Minimum = 603;

// The DBSC and DBRB blocks: the identifier and 18 (VERNR 03) or 21 (VERNR 04)
// signed amounts; down to 184 or 220 bytes with RecordFlags 1.
inline constexpr int kAmountBlock03Length = 220;
inline constexpr int kAmountBlock04Length = 256;
inline constexpr int kAmountBlock03Minimum = 184;
inline constexpr int kAmountBlock04Minimum = 220;
inline constexpr int kAmountBlock03Count = 18;
inline constexpr int kAmountBlock04Count = 21;
static_assert(4 + 12 * kAmountBlock03Count == kAmountBlock03Length);
static_assert(4 + 12 * kAmountBlock04Count == kAmountBlock04Length);

// The DBS2 block: 76 bytes, down to 28 with RecordFlags 1.
struct Dbs2Layout {
  Field kennung{0, 4};
  Field amount04{4, 12};
  Field amount16{16, 12};
  Field amount28{28, 12};
  Field amount40{40, 12};
  Field amount52{52, 12};
  Field amount64{64, 12};
};
inline constexpr Dbs2Layout kDbs2{};
inline constexpr int kDbs2Length = 76;
inline constexpr int kDbs2Minimum = 28;
static_assert(fields_chain(kDbs2, kDbs2Length));

// What a DSBN group hands its blocks: the version and the block markers.
struct DsbnContext {
  int version = 0;
  bool dbsc = false;
  bool dbrb = false;
  bool dbs2 = false;
};

// The DBSC and DBRB blocks of a record of VERNR `version` at `block`, with
// `remaining` bytes from there. Each answers the count, 9 at the ninth error.
int check_eubp_dbsc(CheckState& st, const char* block, int remaining, int version) noexcept;
int check_eubp_dbrb(CheckState& st, const char* block, int remaining, int version) noexcept;
// The DBS2 block (VERNR 03).
int check_eubp_dbs2(CheckState& st, const char* block, int remaining) noexcept;

}  // namespace tvr::eubp

#endif

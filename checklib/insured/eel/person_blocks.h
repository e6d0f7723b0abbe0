// The DSLW blocks that carry no earnings data: DBNA (the insured person's
// name), DBAN (the address), DBAP (the sender's contact person, from version
// 07 on) and DBID (an identification block, from version 07 on). Their
// layouts (DBNA and DBAN those of core/person_blocks.h), the least each may
// hold with RecordFlags 1, and their checks.
#ifndef TVR_INSURED_EEL_PERSON_BLOCKS_H
#define TVR_INSURED_EEL_PERSON_BLOCKS_H

#include "core/person_blocks.h"
#include "core/record_view.h"
#include "insured/eel/dslw.h"

namespace tvr::eel {

inline constexpr int kDbnaMinimum = 36;  // with RecordFlags 1
inline constexpr int kDbanMinimum = 4;

// DBAP, the contact person of the sender.
struct DbapLayout {
  Field kennung{0, 4};
  Field anrede{4, 1};    // ANREDE-ANSPRECHPARTNER: "M", "W" or "S"
  Field name{5, 30};     // NAME-ANSPRECHPARTNER
  Field telefon{35, 20};  // TELEFON-ANSPRECHPARTNER
  Field no_rule_1{55, 20};
  Field email{75, 70};  // EMAIL-ANSPRECHPARTNER, may be blank
  Field name1{145, 30};
  Field no_rule_2{175, 60};
  Field plz{235, 10};
  Field ort{245, 34};
  Field no_rule_3{279, 42};
};
inline constexpr DbapLayout kDbap{};
inline constexpr int kDbapLength = 321;
inline constexpr int kDbapMinimum = 245;
static_assert(fields_chain(kDbap, kDbapLength));

// DBID: only its identifier carries a rule.
struct DbidLayout {
  Field kennung{0, 4};
  Field no_rule{4, 40};
};
inline constexpr DbidLayout kDbid{};
inline constexpr int kDbidLength = 44;
inline constexpr int kDbidMinimum = 4;
static_assert(fields_chain(kDbid, kDbidLength));

// Each block check takes the block's first byte and the bytes remaining in
// the record from there, records the block's length error when they are too
// few (the walk still moves on by the block's full length) and answers the
// count, 9 at the ninth error. A block shortened by RecordFlags 1 (down to
// its minimum) is read with its missing bytes as blanks; a wrong identifier
// ends the block check.
// DBNA reads the SenderKind, the processing date and the version; DBAN the
// SenderKind and the processing date.
int check_eel_dbna(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;
int check_eel_dban(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;
int check_eel_dbap(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;
int check_eel_dbid(CheckState& st, const char* block, int remaining, DslwContext& c) noexcept;

}  // namespace tvr::eel

#endif

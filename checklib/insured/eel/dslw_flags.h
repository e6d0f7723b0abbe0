// The MM flags of a DSLW fixed part: one engine for every version, each
// version's flags one constant table in offset order. A row either reads a
// flag (its byte, the block it announces, its J/N error) or states a rule on
// the flag read last: for the ABGABEGRUNDs of a set (or for any), under an
// optional condition on the record, the flag must be "J" or must be "N".
//
//   constexpr FlagStep kFlags[] = {
//       flag(kDslwV07Fixed.mm_allgemein, DslwBlock::dbal, DSLW230_),
//       must_be_j(kGds<1, 2, 11, 12, 21, 22, 23, 31>, DSLW232_),
//       must_be_n(kGds<3, 41, 51, 61, 71>, DSLW233_),
//       ...
//   };
//   TVR_STOP_AT_NINE(check_mm_flags<kFlags>(st, fixed, c));
#ifndef TVR_INSURED_EEL_DSLW_FLAGS_H
#define TVR_INSURED_EEL_DSLW_FLAGS_H

#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

#include "core/tables/code_bitmap.h"
#include "insured/eel/dslw.h"

namespace tvr::eel {

// A set of ABGABEGRUNDs (two digits: 0 to 99), a bit each.
using GdSet = tables::CodeBitmap<100>;
template <int... Gd>
inline constexpr GdSet kGds = tables::bitmap_of<100>(std::array<int, sizeof...(Gd)>{Gd...});

// The ABGABEGRUNDs of versions 05 to 07.
inline constexpr GdSet kGdsV05ToV07 = kGds<1, 2, 3, 4, 11, 12, 21, 22, 23, 31, 41, 51, 61, 71>;

// ABGABEGRUND of versions 05 to 07: two digits (else `not_digits`, the GD
// then 0) of the version's list `listed` (else `unlisted`). Sets c.gd and
// c.gd_listed; answers the count, 9 at the ninth error.
int check_listed_abgabegrund(CheckState& st, const FieldBytes& field, const GdSet& listed, int not_digits,
                             int unlisted, DslwContext& c) noexcept;

// A condition on the record that a row holds under (null: always).
using DslwCondition = bool (*)(const DslwContext& c) noexcept;

enum class FlagStepKind : unsigned char { flag, must_be_j, must_be_n };

struct FlagStep {
  FlagStepKind kind;
  int code;                  // the J/N error of a flag (kNoCode: none), the error of a rule
  DslwCondition when;        // the J/N error or the rule applies only then (null: always)
  Field field;               // flag: its byte in the fixed part
  DslwBlock block;           // flag: the block it announces
  bool any_gd;               // rule: for every ABGABEGRUND, valid or not
  GdSet gds;                 // rule: the ABGABEGRUNDs it names
};

// A flag: its byte, the block it announces when it is "J", and the error of a
// value other than "J" and "N" (after which it counts as "N").
constexpr FlagStep flag(Field field, DslwBlock block, int jn_code, DslwCondition when = nullptr) noexcept {
  return {FlagStepKind::flag, jn_code, when, field, block, false, {}};
}
// A rule on the flag read last, for the ABGABEGRUNDs of the set.
constexpr FlagStep must_be_j(const GdSet& gds, int code, DslwCondition when = nullptr) noexcept {
  return {FlagStepKind::must_be_j, code, when, {}, {}, false, gds};
}
constexpr FlagStep must_be_n(const GdSet& gds, int code, DslwCondition when = nullptr) noexcept {
  return {FlagStepKind::must_be_n, code, when, {}, {}, false, gds};
}
// A rule on the flag read last whatever the ABGABEGRUND.
constexpr FlagStep always_j(int code, DslwCondition when = nullptr) noexcept {
  return {FlagStepKind::must_be_j, code, when, {}, {}, true, {}};
}

// Reads the flags of the table from the fixed part in their order: each
// flag's J/N error, then its rules in their order. A flag that is "J"
// announces its block (c.announce). A rule naming ABGABEGRUND 99 holds in
// version 09 alone (the earlier versions refuse 99). Answers the count, 9 at
// the ninth error.
//
// The table is a template argument and each row a step of its own, so every
// row's offset, code, condition and set of ABGABEGRUNDs is a constant where
// it is tested: the flags are read as straight code, not by a loop over rows.
template <const auto& Steps>
int check_mm_flags(CheckState& st, const char* fixed, DslwContext& c) noexcept;

namespace flag_steps {

// The ABGABEGRUND as the rules name it: 99 exists from version 09 on, so
// before that no rule names it (-1 lies in no set).
constexpr int named_gd(const DslwContext& c) noexcept { return c.gd == 99 && c.version < 9 ? -1 : c.gd; }

constexpr bool has_condition(const FlagStep& s) noexcept { return s.when != nullptr; }

// Row I of the table; true when the check ended at the ninth error. `is_j`: the flag
// read last counts as "J".
template <const auto& Steps, std::size_t I>
[[gnu::always_inline]] inline bool step(CheckState& st, const char* fixed, DslwContext& c, int gd,
                                        bool& is_j) noexcept {
  constexpr const FlagStep& S = Steps[I];
  if constexpr (S.kind == FlagStepKind::flag) {
    const char value = fixed[S.field.offset];
    is_j = value == 'J';
    if (is_j) {
      c.announce(S.block);
    } else if constexpr (S.code != kNoCode) {
      if (value == 'N') return false;
      if constexpr (has_condition(S)) {
        if (!S.when(c)) return false;
      }
      return record_error(st, S.code) == kMaxErrors;
    }
    return false;
  } else {
    // A rule the flag keeps needs neither its ABGABEGRUNDs nor its condition.
    if (is_j == (S.kind == FlagStepKind::must_be_j)) return false;
    if (!S.any_gd && !tables::in_bitmap(S.gds, gd)) return false;
    if constexpr (has_condition(S)) {
      if (!S.when(c)) return false;
    }
    return record_error(st, S.code) == kMaxErrors;
  }
}

template <const auto& Steps, std::size_t... I>
[[gnu::always_inline]] inline void steps(CheckState& st, const char* fixed, DslwContext& c,
                                         std::index_sequence<I...>) noexcept {
  bool is_j = false;
  const int gd = named_gd(c);
  (step<Steps, I>(st, fixed, c, gd, is_j) || ...);
}

}  // namespace flag_steps

template <const auto& Steps>
int check_mm_flags(CheckState& st, const char* fixed, DslwContext& c) noexcept {
  flag_steps::steps<Steps>(st, fixed, c, std::make_index_sequence<std::size(Steps)>{});
  return st.count;
}

}  // namespace tvr::eel

#endif

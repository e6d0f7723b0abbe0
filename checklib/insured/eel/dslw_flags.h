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
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

#include "core/tables/code_bitmap.h"
#include "core/text.h"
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

// Whether the row has a condition: a plain test the optimiser folds, not an
// `if constexpr` (see walk_step in core/framing.h for why).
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
      if (has_condition(S) && !S.when(c)) return false;
      return record_error(st, S.code) == kMaxErrors;
    }
    return false;
  } else {
    // A rule the flag keeps needs neither its ABGABEGRUNDs nor its condition.
    if (is_j == (S.kind == FlagStepKind::must_be_j)) return false;
    if (!S.any_gd && !tables::in_bitmap(S.gds, gd)) return false;
    if (has_condition(S) && !S.when(c)) return false;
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

// ---- the common case at once ----------------------------------------------------------
// A record whose flags are all "J" or "N" and break no rule of the table, the
// case of nearly every record, is told from its flag bytes read as words: a
// bit per flag for "J" and for "N", and per ABGABEGRUND the flags that a rule
// may want "J" and those it may want "N" (a rule under a condition counted as
// if it held). When all flags are "J" or "N" and none stands against such a
// rule, the rows could record nothing, and only the blocks of the "J" flags
// are announced; any other record is read row by row as before.
struct FlagPlan {
  int first = 0;                   // offset of the first flag
  int count = 0;                   // flags of the table, side by side in offset order
  unsigned announce[3][256] = {};  // per byte of the "J" bits: the bits of their blocks
  std::uint32_t must_j[101] = {};  // per named ABGABEGRUND + 1 (-1: none)
  std::uint32_t must_n[101] = {};
};

template <const auto& Steps>
consteval FlagPlan plan_of() {
  FlagPlan p{};
  int index = -1;
  for (const FlagStep& s : Steps) {
    if (s.kind == FlagStepKind::flag) {
      ++index;
      if (index == 0) p.first = s.field.offset;
      if (s.field.width != 1 || s.field.offset != p.first + index || index >= 24)
        throw "flags not side by side";
      const unsigned bit = 1u << static_cast<unsigned>(s.block);
      for (unsigned byte = 0; byte < 256; ++byte)
        if ((byte >> (index % 8)) & 1u) p.announce[index / 8][byte] |= bit;
      continue;
    }
    if (index < 0) throw "a rule before the first flag";
    for (int gd = -1; gd < 100; ++gd) {
      if (!s.any_gd && !tables::in_bitmap(s.gds, gd)) continue;
      (s.kind == FlagStepKind::must_be_j ? p.must_j : p.must_n)[gd + 1] |= std::uint32_t{1} << index;
    }
  }
  p.count = index + 1;
  if (p.count < 8) throw "fewer flags than a word";
  return p;
}

// "J" (0x4A) and "N" (0x4E) differ in bit 2 alone: a word of eight flags
// holds only these two when OR-ing that bit in gives eight "N"s, and its "J"
// bytes are those with the bit clear, gathered by one multiplication into a
// bit each (the first byte in memory bit 0).
inline bool all_j_or_n(std::uint64_t w) noexcept {
  return (w | 0x0404040404040404ULL) == 0x4E4E4E4E4E4E4E4EULL;
}
inline std::uint32_t j_bits(std::uint64_t w) noexcept {
  return static_cast<std::uint32_t>((((~w >> 2) & 0x0101010101010101ULL) * 0x0102040810204080ULL) >> 56);
}

// True when the flags of the table all are "J" or "N" and no rule could hold
// against them; then their blocks are announced. The flags are read as the
// words from the first flag and from the ninth, and the word that ends at
// the last flag (overlapping the one before it: a byte read twice gives the
// same bit twice).
template <const auto& Steps>
[[gnu::always_inline]] inline bool all_flags_kept(const char* fixed, DslwContext& c) noexcept {
  if constexpr (std::endian::native != std::endian::little) {
    return false;
  } else {
    static constexpr FlagPlan kPlan = plan_of<Steps>();
    static_assert(kPlan.count >= 16 && kPlan.count <= 24);
    constexpr int kLast = kPlan.count - 8;
    const char* flags = fixed + kPlan.first;
    const std::uint64_t w0 = words::load(flags), w1 = words::load(flags + 8), wl = words::load(flags + kLast);
    if (!(all_j_or_n(w0) && all_j_or_n(w1) && all_j_or_n(wl))) return false;
    const std::uint32_t j = j_bits(w0) | (j_bits(w1) << 8) | (j_bits(wl) << kLast);
    const int gd = named_gd(c) + 1;
    if (((kPlan.must_j[gd] & ~j) | (kPlan.must_n[gd] & j)) != 0) return false;
    c.announced |=
        kPlan.announce[0][j & 0xFF] | kPlan.announce[1][(j >> 8) & 0xFF] | kPlan.announce[2][j >> 16];
    return true;
  }
}

}  // namespace flag_steps

template <const auto& Steps>
int check_mm_flags(CheckState& st, const char* fixed, DslwContext& c) noexcept {
  if (flag_steps::all_flags_kept<Steps>(fixed, c)) return st.count;
  flag_steps::steps<Steps>(st, fixed, c, std::make_index_sequence<std::size(Steps)>{});
  return st.count;
}

}  // namespace tvr::eel

#endif

// The MM flag engine of DSLW: the flags of a version's table in offset order,
// each with its J/N error and its rules by ABGABEGRUND.
#include "insured/eel/dslw_flags.h"

namespace tvr::eel {
namespace {

// Whether a rule names the record's ABGABEGRUND. ABGABEGRUND 99 exists from
// version 09 on: before, no rule names it.
bool names_gd(const FlagStep& rule, const DslwContext& c) noexcept {
  if (rule.any_gd) return true;
  if (c.gd == 99 && c.version < 9) return false;
  return tables::in_bitmap(rule.gds, c.gd);
}

}  // namespace

int check_listed_abgabegrund(CheckState& st, const FieldBytes& field, const GdSet& listed, int not_digits,
                             int unlisted, DslwContext& c) noexcept {
  const int gd = field.digits();
  if (gd < 0) {
    TVR_RECORD(st, not_digits);
    return st.count;
  }
  c.gd = gd;
  c.gd_listed = tables::in_bitmap(listed, gd);
  if (!c.gd_listed) TVR_RECORD(st, unlisted);
  return st.count;
}

int check_mm_flags(CheckState& st, const char* fixed, std::span<const FlagStep> steps, DslwContext& c) noexcept {
  bool is_j = false;  // the flag read last counts as "J"
  for (const FlagStep& s : steps) {
    if (s.kind == FlagStepKind::flag) {
      const char value = fixed[s.field.offset];
      is_j = value == 'J';
      if (is_j) {
        c.announce(s.block);
      } else if (value != 'N' && s.code != kNoCode && (!s.when || s.when(c))) {
        TVR_RECORD(st, s.code);
      }
      continue;
    }
    // A rule the flag keeps needs neither its ABGABEGRUNDs nor its condition.
    if (is_j == (s.kind == FlagStepKind::must_be_j)) continue;
    if (names_gd(s, c) && (!s.when || s.when(c))) TVR_RECORD(st, s.code);
  }
  return st.count;
}

}  // namespace tvr::eel

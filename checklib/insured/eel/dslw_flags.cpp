// ABGABEGRUND of versions 05 to 07 (the MM flag engine itself is the
// template of dslw_flags.h).
#include "insured/eel/dslw_flags.h"

namespace tvr::eel {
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

}  // namespace tvr::eel

// The parts of the name and address block checks that do not follow a
// procedure's profile.
#include "core/person_blocks.h"

namespace tvr {

bool former_country_code(FieldBytes code, int length, bool sud_former) noexcept {
  return (length >= 2 && code.equals("YU")) || (length == 3 && code.equals("SCG")) ||
         (sud_former && length == 3 && code.equals("SUD"));
}

}  // namespace tvr

// What the RV-BEA data records DXRR, DXAR and DXEB test the same way, each
// with its own codes: the DS-ID, the sending establishment BBNRAS and the
// causing establishment BBNRVU.
#ifndef TVR_CERTIFICATES_RVBEA_RECORD_PARTS_H
#define TVR_CERTIFICATES_RVBEA_RECORD_PARTS_H

#include "core/frame.h"
#include "core/record_view.h"

namespace tvr::rvbea {

// DS-ID and AZVU: check_reference_chars, a blank field allowed.
int check_reference_field(CheckState& st, const FieldBytes& field, int code) noexcept;

// BBNRAS (8 characters, 7 blanks): unreadable `refused`; an 'A' number
// `refused` unless `a_number_allowed`, then check_a_number or
// `refused_a_number`; any other number check_betriebsnummer with every
// prefix and no date or `refused`; a non-blank tail `refused`.
int check_bbnras(CheckState& st, const FieldBytes& field, bool a_number_allowed, int refused,
                 int refused_a_number) noexcept;

// BBNRVU (8 characters, 7 blanks): eight digits (an 'A' number is not) and
// check_betriebsnummer with every prefix and no date, else `code`; a
// non-blank tail `code`.
int check_bbnrvu(CheckState& st, const FieldBytes& field, int code) noexcept;

}  // namespace tvr::rvbea

#endif

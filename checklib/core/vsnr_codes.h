// The codes a record maps the VSNR check's results to. Many records and
// blocks (DEUEV's DSME, DSAE, DSKK and DBVR, EEL's DSLW) judge an insurance
// number alike, each with its own codes: one switch, the codes from the
// record's table.
#ifndef TVR_CORE_VSNR_CODES_H
#define TVR_CORE_VSNR_CODES_H

#include "core/framing.h"
#include "core/vsnr.h"

namespace tvr {

// kNoCode where the record does not answer a result.
struct VsnrCodes {
  int format, area, date_part, check_digit;
};

constexpr int vsnr_code(VsnrResult r, const VsnrCodes& codes) noexcept {
  switch (r) {
    case VsnrResult::valid: return kNoCode;
    case VsnrResult::format: return codes.format;
    case VsnrResult::area: return codes.area;
    case VsnrResult::date_part: return codes.date_part;
    case VsnrResult::check_digit: return codes.check_digit;
  }
  return kNoCode;
}

}  // namespace tvr

#endif

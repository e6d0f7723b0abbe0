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

// A VSNR judged by check_vsnr (with the SenderKind, no birth date, date 0)
// and mapped to the record's codes, then, whatever that answered, a VSNR
// beginning with the area number 40 records `area_40` (AAG's claim and
// answer). Answers the count, 9 at the ninth error.
inline int check_vsnr_and_area_40(CheckState& st, const FieldBytes& vsnr, int sender_kind, const VsnrCodes& codes,
                                  int area_40) noexcept {
  TVR_STOP_AT_NINE(record_mapped(st, vsnr_code(check_vsnr(vsnr, sender_kind, nullptr, 0), codes)));
  if (vsnr.ch(0) == '4' && vsnr.ch(1) == '0') TVR_RECORD(st, area_40);
  return st.count;
}

}  // namespace tvr

#endif

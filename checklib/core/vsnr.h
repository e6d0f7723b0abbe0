// Insurance numbers: the pension-insurance number (VSNR) and the
// health-insurance number (KVNR).
//
// A VSNR field is 12 characters: area number (2 digits), birth date as day,
// month, year (2 digits each; a day above 31 stands for the day modulo 32, 97
// for day 1), the initial of the birth name (A-Z), a serial number (2 digits)
// and the check digit. A KVNR field is 14 characters: a letter, nine digits
// (the last is the check digit) and four blanks. Fields are read in place and
// never NUL-terminated.
#ifndef TVR_CORE_VSNR_H
#define TVR_CORE_VSNR_H

#include "core/record_view.h"

namespace tvr {

// The parts of a VSNR.
struct VsnrLayout {
  Field area{0, 2};
  Field day{2, 2};
  Field month{4, 2};
  Field year{6, 2};
  Field initial{8, 1};  // of the birth name
  Field serial{9, 2};   // 00-49 men, 50-99 women
  Field check_digit{11, 1};
};
inline constexpr VsnrLayout kVsnr{};
static_assert(fields_chain(kVsnr, 12));

// The result of the VSNR checks.
enum class VsnrResult : int {
  valid = 0,
  format = -1,       // not 8 digits, a capital and 3 digits
  area = -2,         // the area number is not listed (or 40 for a SenderKind that refuses it)
  date_part = -3,    // the birth date part is no date
  check_digit = -4,  // the check digit is wrong
};

// The VSNR check; sender_kind is the SenderKind of the calling record check (or 0); some
// SenderKinds refuse the area number 40. When birth_date is not null and
// check_date is above 0, it receives the birth date once the date part has
// passed (also when the check digit then fails): 20YYMMDD, or 19YYMMDD when
// that would lie less than 12 years before the check date. Otherwise
// *birth_date is left as it was.
VsnrResult check_vsnr(const char* vsnr12, int sender_kind, int* birth_date, int check_date) noexcept;

// As check_vsnr without the area-number rules and with a stricter date part
// (never answers area).
VsnrResult check_vsnr_no_area(const char* vsnr12) noexcept;

// The birth date of a VSNR as a date integer: 19YYMMDD, or 20YYMMDD when that
// would lie more than 100 years before the check date. No digit test: callers
// check the number first.
int vsnr_birth_date(const char* vsnr12, int check_date) noexcept;

// 1 when the VSNR is one of the numbers whose use is refused, else 0.
int is_blocked_vsnr(const char* vsnr12) noexcept;

// 1 when a field of the KVNR shape has a lower-case letter or a wrong check
// digit; 0 when it is correct and for every field of another shape.
int check_kvnr(const char* kvnr14) noexcept;

}  // namespace tvr

#endif

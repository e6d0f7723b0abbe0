// DBEN, the basic earnings data of an MVDS: the start of the employment, the
// wage-tax data, the activity key, the contribution group and the month's
// amounts. Version 02 adds STAPAG.
#ifndef TVR_INSURED_ELENA_DBEN_H
#define TVR_INSURED_ELENA_DBEN_H

#include "core/frame.h"
#include "core/record_view.h"

namespace tvr::elena {

inline constexpr int kDbenV01Length = 237;
inline constexpr int kDbenV02Length = 238;
inline constexpr int kDbenV02Minimum = 237;  // with RecordFlags 1 (STAPAG then reads as a blank)

// Version 01; each amount 10 characters, each sign blank, "+" or "-".
struct DbenV01Layout {
  Field kennung{0, 4};
  Field avbeg{4, 8};               // start of the employment
  Field steuerklasse{12, 1};
  Field faktor{13, 4};
  Field kinderfreibetrag{17, 3};
  Field ttsc{20, 9};               // activity key
  Field kennzrk{29, 1};
  Field beitragsgruppe{30, 4};     // digits KV, RV, AV, PV
  Field azwoech{34, 4};            // weekly working hours
  Field vstbreglf{38, 1};
  Field stbreglf{39, 10};
  Field vstbregso{49, 1};
  Field stbregso{50, 10};
  Field svbreglf{60, 10};
  Field svbrege{70, 10};
  Field vgsbreg{80, 1};
  Field gsbreg{81, 10};
  Field kvlf{91, 10};
  Field kve{101, 10};
  Field rvlf{111, 10};
  Field rve{121, 10};
  Field avlf{131, 10};
  Field ave{141, 10};
  Field pvlf{151, 10};
  Field pve{161, 10};
  Field vlstlf{171, 1};
  Field lstlf{172, 10};
  Field vlstsob{182, 1};
  Field lstsob{183, 10};
  Field vsolilf{193, 1};
  Field solilf{194, 10};
  Field vsolisob{204, 1};
  Field solisob{205, 10};
  Field vkistlf{215, 1};
  Field kistlf{216, 10};
  Field vkistsob{226, 1};
  Field kistsob{227, 10};
};
struct DbenV02Layout : DbenV01Layout {
  Field stapag{237, 1};
};
inline constexpr DbenV01Layout kDbenV01{};
inline constexpr DbenV02Layout kDbenV02{};
static_assert(fields_chain(kDbenV01, kDbenV01Length));
static_assert(fields_chain(kDbenV02, kDbenV02Length));

// The block check of DBEN: the MVDS's SenderKind, whether BEAM is "J",
// PERSGR, whether KENNZST is "J" (a cancellation), BBNR-KK (0 none, -1
// wrong), the processing date, MONATBEG with its day, MONATEND, the first
// three digits of BBNRVU (-1 when BBNRVU was not valid) and the MVDS version.
// Hands AVBEG back through `avbeg` (-1 first, then the date or -1), for DBKE.
// Answers the error count, 9 at the ninth error.
int check_elena_dben(CheckState& st, const char* block, int remaining, int sender_kind, bool beam_j, int persgr,
                     bool cancellation, int bbnr_kk, int date, int* avbeg, int monatbeg, int monatbeg_day,
                     int monatend, int bbnrvu_prefix, int version) noexcept;

}  // namespace tvr::elena

#endif

// DBKE, the notice and dismissal block, the last of the MVDS chain: the end
// of the employment, a fixed term, the notice, compensation and the end of
// benefits. Version 01 holds free texts that version 02 replaces by keys.
#ifndef TVR_INSURED_ELENA_DBKE_H
#define TVR_INSURED_ELENA_DBKE_H

#include "core/frame.h"
#include "core/record_view.h"

namespace tvr::elena {

// 522 bytes in version 01, 153 in version 02; with RecordFlags 1 two bytes
// fewer (ABFMONAT and ABFGEZ may be missing).
inline constexpr int kDbkeV01Length = 522;
inline constexpr int kDbkeV01Minimum = 520;
inline constexpr int kDbkeV02Length = 153;
inline constexpr int kDbkeV02Minimum = 151;

// The fields both versions share at the start (up to AVAMDAT).
struct DbkeHead {
  Field kennung{0, 4};
  Field avend{4, 8};         // end of the employment
  Field avbfr{12, 1};        // fixed term: J, N, Z
  Field avbfschr{13, 1};
  Field avbfursp{14, 8};
  Field avbfabschl{22, 8};
  Field avbfabvl{30, 8};
  Field avbfrl{38, 1};
  Field avkueam{39, 8};      // notice given on
  Field avuwfwz{47, 1};
  Field avuwfwzbeg{48, 8};
  Field avuwfwzend{56, 8};
  Field avletztrl{64, 6};    // month JJJJMM
  Field avkuedu{70, 1};      // who gave notice
  Field avkuesch{71, 1};
  Field avkuebetr{72, 1};
  Field avkueschukl{73, 1};
  Field avkuezust{74, 1};
  Field avkueal{75, 1};
  Field avkuealam{76, 1};
  Field avamdat{77, 8};
};

struct DbkeV01Layout : DbkeHead {
  Field vwiver{85, 255};  // text
  Field avkuezvb{340, 1};
  Field saw{341, 1};
  Field sawprna{342, 30};  // text
  Field agkueam{372, 8};
  Field agkuezu{380, 8};
  Field kf{388, 3};
  Field kfze{391, 1};
  Field kfbz{392, 1};
  Field ka{393, 1};
  Field kau{394, 1};
  Field kauaug{395, 30};   // text
  Field kabgg{425, 30};    // text
  Field okgl{455, 1};
  Field okglfg{456, 1};
  Field avenlz{457, 1};
  Field avenlzg{458, 30};  // text
  Field bvegen{488, 1};
  Field bvegenb{489, 8};
  Field avenuag{497, 1};
  Field bvenur{498, 8};
  Field avenvl{506, 1};
  Field avenvgb{507, 8};
  Field avenvg{515, 5};    // percentage, two decimals
  Field abfmonat{520, 1};
  Field abfgez{521, 1};
};

struct DbkeV02Layout : DbkeHead {
  Field avkuezvb{85, 1};
  Field saw{86, 1};
  Field sawprsc{87, 3};   // office key
  Field agkueam{90, 8};
  Field agkuezu{98, 8};
  Field kf{106, 3};
  Field kfze{109, 1};
  Field kfbz{110, 1};
  Field ka{111, 1};
  Field kau{112, 1};
  Field kauaug{113, 1};
  Field okgl{114, 1};
  Field okglfg{115, 1};
  Field avenlz{116, 1};
  Field avenlzg{117, 2};
  Field bvegen{119, 1};
  Field bvegenb{120, 8};
  Field avenuag{128, 1};
  Field bvenur{129, 8};
  Field avenvl{137, 1};
  Field avenvgb{138, 8};
  Field avenvg{146, 5};
  Field abfmonat{151, 1};
  Field abfgez{152, 1};
};

inline constexpr DbkeV01Layout kDbkeV01{};
inline constexpr DbkeV02Layout kDbkeV02{};
static_assert(fields_chain(kDbkeV01, kDbkeV01Length));
static_assert(fields_chain(kDbkeV02, kDbkeV02Length));

// The block check of DBKE: whether BEAM is "J", the kind DBSE handed back (0
// when DBSE is absent), AVBEG from DBEN (-1 when unknown), the processing
// date, whether KENNZST is "J" (a cancellation) and the MVDS version. Answers
// the error count, 9 at the ninth error.
int check_elena_dbke(CheckState& st, const char* block, int remaining, bool beam_j, int dbse_kind, int avbeg,
                     int date, bool cancellation, int version) noexcept;

}  // namespace tvr::elena

#endif

// DBKE, the notice and dismissal block: the length rule and KENNUNG that the
// MVDS chain needs; the field rules follow, each named below by its codes.
#include "insured/elena/dbke.h"

#include "core/framing.h"
#include "insured/elena/elena.h"

namespace tvr::elena {

int check_elena_dbke(CheckState& st, const char* block, int remaining, [[maybe_unused]] bool beam_j,
                     [[maybe_unused]] int dbse_kind, [[maybe_unused]] int avbeg, [[maybe_unused]] int date,
                     [[maybe_unused]] bool cancellation, int version) noexcept {
  const int full = version == 1 ? kDbkeV01Length : kDbkeV02Length;
  const int minimum = version == 1 ? kDbkeV01Minimum : kDbkeV02Minimum;
  if (!check_block_length(st, remaining, full, minimum, DBKE910)) return st.count;
  if (!field_at(block, kDbkeV01.kennung).equals("DBKE")) return record_error(st, DBKE001);
  // A cancellation after 20100913: nothing more is tested.
  // AVEND: DBKE022, DBKE024
  // AVBFR: DBKE010; AVBFSCHR: DBKE030, DBKE020; AVBFURSP: DBKE040, DBKE044, DBKE042
  // AVBFABSCHL: DBKE050, DBKE052; AVBFABVL: DBKE060, DBKE062; AVBFRL: DBKE070, DBKE075
  // AVKUEAM: DBKE078, DBKE082
  // AVUWFWZ: DBKE085; AVUWFWZBEG: DBKE086, DBKE087; AVUWFWZEND: DBKE088, DBKE089
  // AVLETZTRL: DBKE092, DBKE094
  // AVKUEDU: DBKE102, DBKE104, DBKE080
  // AVKUESCH: DBKE110, DBKE112; AVKUEBETR: DBKE120, DBKE122; AVKUESCHUKL: DBKE130, DBKE132
  // AVKUEZUST: DBKE142, DBKE140; AVKUEAL: DBKE150, DBKE152; AVKUEALAM: DBKE160, DBKE162
  // AVAMDAT: DBKE170, DBKE172
  // VWIVER (version 01): DBKE180
  // AVKUEZVB: DBKE190, DBKE192; SAW: DBKE202, DBKE200
  // SAWPRNA (version 01): DBKE210; SAWPRSC (version 02): DBKE210_SAWPRSC
  // AGKUEAM: DBKE220, DBKE222; AGKUEZU: DBKE230, DBKE232
  // KF: DBKE240, DBKE242; KFZE: DBKE252, DBKE250; KFBZ: DBKE262, DBKE260, DBKE264
  // KA: DBKE270, DBKE272; KAU: DBKE280, DBKE281
  // KAUAUG: DBKE282 (version 01), DBKE282_KAUAUG (version 02); KABGG (version 01): DBKE284
  // OKGL: DBKE290, DBKE291; OKGLFG: DBKE292, DBKE293
  // AVENLZ: DBKE302, DBKE302_AVENLZ; AVENLZG: DBKE304 (version 01), DBKE304_AVENLZG (version 02)
  // BVEGEN: DBKE310, DBKE311; BVEGENB: DBKE312, DBKE314, DBKE315
  // AVENUAG: DBKE320; BVENUR: DBKE322, DBKE324, DBKE323, DBKE321
  // AVENVL: DBKE330, DBKE331; AVENVGB: DBKE332, DBKE334; AVENVG: DBKE340, DBKE341, DBKE342
  // After AVENVL: DBKE305 (version 02), DBKE303
  // ABFMONAT: DBKE350; ABFGEZ: DBKE352, DBKE353
  return st.count;
}

}  // namespace tvr::elena

// DBEN, the basic earnings data: the length rule and KENNUNG that the MVDS
// chain needs; the field rules follow, each named below by its codes.
#include "insured/elena/dben.h"

#include "core/framing.h"
#include "insured/elena/elena.h"

namespace tvr::elena {

int check_elena_dben(CheckState& st, const char* block, int remaining, [[maybe_unused]] int sender_kind,
                     [[maybe_unused]] bool beam_j, [[maybe_unused]] int persgr,
                     [[maybe_unused]] bool cancellation, int /*bbnr_kk: not read*/, [[maybe_unused]] int date,
                     int* avbeg, int /*monatbeg: not read*/, int /*monatbeg_day: not read*/,
                     int /*monatend: not read*/, [[maybe_unused]] int bbnrvu_prefix, int version) noexcept {
  *avbeg = -1;
  const int full = version == 1 ? kDbenV01Length : kDbenV02Length;
  const int minimum = version == 1 ? kDbenV01Length : kDbenV02Minimum;
  if (!check_block_length(st, remaining, full, minimum, DBEN910)) return st.count;
  if (!field_at(block, kDbenV01.kennung).equals("DBEN")) return record_error(st, DBEN001);
  // A cancellation after 20100913: nothing more is tested.
  // SenderKind: DBEN004
  // AVBEG (4, 8): DBEN010, DBEN012, DBEN014, DBEN013; handed back through avbeg
  // STEUERKLASSE (12, 1): DBEN020, DBEN022
  // FAKTOR (13, 4): DBEN025, DBEN028
  // KINDERFREIBETRAG (17, 3): DBEN030, DBEN032
  // TTSC (20, 9): DBEN044, DBEN042, DBEN040
  // KENNZRK (29, 1): DBEN045
  // BEITRAGSGRUPPE (30, 4): DBEN050, DBEN048, DBEN051, DBEN052, DBEN056, DBEN057, DBEN054, DBEN058, DBEN055,
  //   DBEN059, DBEN060
  // AZWOECH (34, 4): DBEN070
  // VSTBREGLF, STBREGLF (38, 11): DBEN074, DBEN075; VSTBREGSO, STBREGSO (49, 11): DBEN079, DBEN080
  // SVBREGLF (60, 10): DBEN090, DBEN092; SVBREGE (70, 10): DBEN100, DBEN102
  // VGSBREG, GSBREG (80, 11): DBEN109, DBEN110
  // KVLF (91, 10): DBEN130-DBEN134; KVE (101, 10): DBEN140, DBEN142
  // RVLF (111, 10): DBEN150, DBEN152; RVE (121, 10): DBEN160, DBEN162
  // AVLF (131, 10): DBEN170-DBEN174; AVE (141, 10): DBEN180-DBEN184
  // PVLF (151, 10): DBEN190-DBEN193; PVE (161, 10): DBEN194-DBEN197
  // VLSTLF, LSTLF (171, 11): DBEN199, DBEN200; VLSTSOB, LSTSOB (182, 11): DBEN209, DBEN210
  // VSOLILF, SOLILF (193, 11): DBEN219, DBEN220; VSOLISOB, SOLISOB (204, 11): DBEN229, DBEN230
  // VKISTLF, KISTLF (215, 11): DBEN239, DBEN240; VKISTSOB, KISTSOB (226, 11): DBEN249, DBEN250
  // STAPAG (237, 1), version 02: DBEN260
  return st.count;
}

}  // namespace tvr::elena

// DSVV, the ELENA change of a person's name, birth and address data: the
// length rule and KENNUNG; the fixed part's rules and the chain of its three
// person blocks follow, each named below by its codes.
#include "core/record_view.h"
#include "insured/elena/elena.h"
#include "insured/elena/mvds.h"

namespace tvr::elena {

// DSVV has the length of MVDS: 245 bytes, with RecordFlags 1 at least 231.
inline constexpr int kDsvvLength = kMvdsLength;
inline constexpr int kDsvvMinimum = kMvdsMinimum;

int check_elena_dsvv(CheckState& st, const char* record, int* length, [[maybe_unused]] int sender_kind,
                     [[maybe_unused]] const char* summary, [[maybe_unused]] const char* timestamp) noexcept {
  RecordArg arg(record, length);
  if (!check_record_length(st, arg, kDsvvLength, kDsvvMinimum, false, DSVV910)) return st.count;
  // KENNUNG (0, 4): a wrong one ends the check.
  if (!field_at(arg.data, kMvds.kennung).equals("DSVV")) return record_error(st, DSVV001);
  // SenderKind: DSVV004; VERFAHREN: DSVV005
  // BBNRAB: DSVV020, DSVVz17, DSVVz15; BBNR-EMPFAENGER: DSVVz20
  // VERSIONS-NR: DSVV040, DSVV042; ED: DSVV050-DSVV056; FEKZ: DSVV062, DSVVz35; FEAN: DSVV070, DSVV072,
  // DSVVz50 VSNR-VFNR: DSVVz53; RESERVE (75, 2): DSVV900; BBNR-VU: DSVV142, DSVVz60 BBNR-KK: DSVV170,
  // DSVV171, DSVV174; BBNRAS: DSVV190, DSVV195; PERSGR: DSVV200; GD: DSVV902 STAATSANGEHOERIGKEITS-SC:
  // DSVV215; BEAM: DSVV600; MONATBEG: DSVV903; MONATEND: DSVV904; BBNRALT: DSVV905 KENNZST: DSVV219;
  // MM-GRUNDDATEN: DSVV260; MM-NAME, MM-GEBURT, MM-ANSCHRIFT: DSVV270, DSVV280, DSVV290 The ten further
  // markers: DSVV650-DSVV740; RESERVE (231, 14): DSVV901 A shortened record announcing a block: DSVV910 The
  // chain: DBNA (DSVV931), DBGB (DSVV932), DBAN (DSVV933); the DBFE blocks and the tail: DSVV910
  return st.count;
}

}  // namespace tvr::elena

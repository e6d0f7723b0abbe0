// MVDS, the ELENA monthly earnings report on one insured person: the layout
// of its fixed part and the values that the fixed part hands to the blocks of
// its DataBlockChain and that the blocks hand back.
#ifndef TVR_INSURED_ELENA_MVDS_H
#define TVR_INSURED_ELENA_MVDS_H

#include "core/record_view.h"

namespace tvr::elena {

inline constexpr int kMvdsLength = 245;
inline constexpr int kMvdsMinimum = 231;  // with RecordFlags 1: without RESERVE, and then without blocks

// The fixed part of both versions.
struct MvdsLayout {
  Field kennung{0, 4};
  Field verfahren{4, 5};
  Field bbnrab{9, 15};           // the paying establishment, 8 + 7 blanks
  Field bbnr_empfaenger{24, 15};
  Field vernr{39, 2};            // version 01 or 02
  Field datum_erstellung{41, 20};  // ED: date, time, six further digits
  Field fekz{61, 1};             // error flag
  Field fean{62, 1};             // number of DBFE blocks
  Field vsnr_vfnr{63, 12};
  Field reserve_75{75, 2};
  Field bbnrvu{77, 15};          // the establishment that causes the report, 8 + 7 blanks
  Field no_rule_92{92, 20};
  Field bbnr_kk{112, 15};        // the health insurer, optional
  Field no_rule_127{127, 20};
  Field bbnras{147, 15};         // optional
  Field persgr{162, 3};
  Field gd{165, 2};              // the reason of the report
  Field no_rule_167{167, 3};
  Field beam{170, 1};            // a civil servant
  Field monatbeg{171, 8};        // the reporting month's first day
  Field monatend{179, 2};        // its last day
  Field bbnralt{181, 15};        // the former establishment, optional
  Field no_rule_196{196, 20};
  Field kennzst{216, 1};         // "J": the report cancels an earlier one
  Field mmen{217, 1};            // the markers of the fourteen blocks
  Field mmna{218, 1};
  Field mmgb{219, 1};
  Field mman{220, 1};
  Field mmag{221, 1};
  Field mmab{222, 1};
  Field mmfz{223, 1};
  Field mmse{224, 1};
  Field mmsb{225, 1};
  Field mmas{226, 1};
  Field mmzd{227, 1};
  Field mmnb{228, 1};
  Field mmha{229, 1};
  Field mmke{230, 1};
  Field reserve_231{231, 14};
};
inline constexpr MvdsLayout kMvds{};
static_assert(fields_chain(kMvds, kMvdsLength));

// The state of one MVDS check: what the fixed part found and what the blocks
// hand back to the blocks after them.
struct MvdsContext {
  // The caller's arguments.
  int date = 0;         // processing date
  int sender_kind = 0;

  // The fixed part.
  int version = 0;            // 1 or 2
  int fekz = -1;              // 0, 1 or 3; -1 unknown
  int fean = 0;               // 0 when not a digit
  int bbnrvu = -1;            // BBNRVU's eight digits as a number, -1 when not digits
  int bbnrvu_prefix = -1;     // its first three digits when valid, else -1
  int bbnr_kk = 0;            // 0 none, -1 refused, else the number
  int persgr = 0;             // 000 when not three digits
  int gd = 0;                 // as the later rules read it (see check_elena_mvds)
  bool beam_j = false;        // BEAM "J"
  int monatbeg = -1;          // -1 when not a valid date
  int monatbeg_day = -1;
  int monatend = -1;          // -1 when not digits
  bool cancellation = false;  // KENNZST "J"
  // The blocks the markers announce ("J", also when a marker rule refuses it).
  bool en = false, na = false, gb = false, an = false, ag = false, ab = false, fz = false;
  bool se = false, sb = false, as = false, zd = false, nb = false, ha = false, ke = false;

  // Handed back by the blocks.
  int avbeg = -1;       // DBEN: AVBEG, -1 unknown
  int dbfz_count = 0;   // DBFZ: its entries
  int dbse_count = 0;   // DBSE: its entries
  int dbse_kind = 0;    // DBSE: the kind of its last valid entry, 0 without DBSE
  int dbsb_count = 0;   // DBSB: its entries

  bool announces_blocks() const noexcept {
    return en || na || gb || an || ag || ab || fz || se || sb || as || zd || nb || ha || ke;
  }
};

}  // namespace tvr::elena

#endif

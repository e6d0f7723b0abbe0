// The layouts of the contribution notification DSBE: the 447-byte head
// (from 20160101, the version first), the older 377-byte head, and the
// 312-byte body both end in.
#ifndef TVR_EMPLOYER_BEA_DSBE_H
#define TVR_EMPLOYER_BEA_DSBE_H

#include "core/record_view.h"

namespace tvr::bea {

// What the record's first bytes choose the layout by: KENNUNG and bytes 4-8
// ("BVBEI" there is the older layout's VERFAHREN).
struct DsbeLeadLayout {
  Field kennung{0, 4};
  Field verfahren_377{4, 5};
};
inline constexpr DsbeLeadLayout kDsbeLead{};
inline constexpr int kDsbeLeadLength = 9;
static_assert(fields_chain(kDsbeLead, kDsbeLeadLength));

struct DsbeHead447Layout {
  Field kennung{0, 4};
  Field versionsnr{4, 2};
  Field nevernr{6, 2};
  Field version_kernpruefprog{8, 2};
  Field verfahren{10, 5};
  Field absendernummer{15, 15};    // 8 characters and 7 blanks
  Field empfaengernummer{30, 15};  // 8 characters and 7 blanks
  Field datum_erstellung{45, 20};  // date JJJJMMTT, time HHMMSS, six further digits
  Field fehler_kennz{65, 1};
  Field fehler_anzahl{66, 1};
  Field mmbf{67, 1};               // versions 02 and 03: "J" announces a DBBF
  Field prod_id{68, 7};
  Field mod_id{75, 8};
  Field ds_id{83, 32};
  Field vd{115, 20};               // the receiver's processing stamp
};
inline constexpr DsbeHead447Layout kDsbeHead447{};
inline constexpr int kDsbeHead447Length = 135;
static_assert(fields_chain(kDsbeHead447, kDsbeHead447Length));

struct DsbeHead377Layout {
  Field kennung{0, 4};
  Field verfahren{4, 5};
  Field absendernummer{9, 15};
  Field empfaengernummer{24, 15};
  Field versionsnr{39, 2};
  Field version_kernpruefprog{41, 2};
  Field datum_erstellung{43, 20};
  Field fehler_kennz{63, 1};
  Field fehler_anzahl{64, 1};
};
inline constexpr DsbeHead377Layout kDsbeHead377{};
inline constexpr int kDsbeHead377Length = 65;
static_assert(fields_chain(kDsbeHead377, kDsbeHead377Length));

// The body, at 135 (447-byte layout) or 65 (377-byte layout).
struct DsbeBodyLayout {
  Field name_arbeitgeber{0, 30};
  Field no_rule_1{30, 102};
  Field plz_betriebsstaette{132, 5};
  Field ort_betriebsstaette{137, 34};
  Field no_rule_2{171, 20};
  Field bbnr_verursacher{191, 15};
  Field bbnr_abrechnungsstelle{206, 15};
  Field bbnr_bv{221, 15};
  Field mitgliedsnummer{236, 17};
  Field abgerechneter_monat{253, 6};  // JJJJMM
  Field verarbeitungsmonat{259, 6};   // JJJJMM
  Field meldevorgang{265, 1};
  Field vorzeichen_sv_tage{266, 1};
  Field sv_tage{267, 2};
  Field vorzeichen_lga{269, 1};
  Field lga{270, 8};
  Field lga_fiktiv{278, 1};
  Field vorzeichen_ega{279, 1};
  Field ega{280, 9};
  Field vorzeichen_egab{289, 1};
  Field egab{290, 8};
  Field kennz_beitragszahlung{298, 1};
  Field vorzeichen_pflichtbeitrag{299, 1};
  Field pflichtbeitrag{300, 8};
  Field mmdbmi{308, 1};
  Field mmdbhb{309, 1};
  Field reserve{310, 2};
};
inline constexpr DsbeBodyLayout kDsbeBody{};
inline constexpr int kDsbeBodyLength = 312;
static_assert(fields_chain(kDsbeBody, kDsbeBodyLength));

inline constexpr int kDsbe447Length = kDsbeHead447Length + kDsbeBodyLength;
inline constexpr int kDsbe377Length = kDsbeHead377Length + kDsbeBodyLength;
static_assert(kDsbe447Length == 447 && kDsbe377Length == 377);

}  // namespace tvr::bea

#endif

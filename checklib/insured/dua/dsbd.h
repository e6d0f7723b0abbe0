// The DSBD establishment data report: the layouts of its fixed part (which
// differ by version) and of its blocks DBKA (a differing address, versions 01
// and 02), DBPA (a differing postal address, version 03) and DBTN (the
// establishment's participation duties), and the checks of those blocks.
#ifndef TVR_INSURED_DUA_DSBD_H
#define TVR_INSURED_DUA_DSBD_H

#include "core/frame.h"
#include "core/framing.h"
#include "core/record_view.h"

namespace tvr::dua {

// The fixed part of versions 01 and 02, in field order, behind the RecordHead
// (VERFAHREN BTRAG, BTRKS, BTRKV or BTRRV).
struct DsbdLayout : RecordHeadLayout {
  Field betriebsnummer{63, 15};
  Field reserve_78{78, 11};
  Field bbnras{89, 15};
  Field gd{104, 2};
  Field wukl{106, 5};
  Field firmenbezeichnung{111, 30};
  Field name_continued{141, 60};  // not tested
  Field plz{201, 10};
  Field ort{211, 34};
  Field strasse{245, 33};
  Field hnr{278, 9};
  Field plzpo{287, 10};
  Field untested_297{297, 10};
  Field ruhend{307, 1};
  Field bbnrme{308, 15};
  Field anr_ap{323, 1};
  Field name_ap{324, 30};  // not tested
  Field tel_ap{354, 20};   // not tested
  Field fax_ap{374, 20};   // not tested
  Field email_ap{394, 70};
  Field untested_464{464, 40};
  Field bbnrkk{504, 15};
  Field prod_id{519, 7};  // version 01: reserve
  Field mod_id{526, 8};   // version 01: reserve
  Field mmka{534, 1};     // "J": DBKA follows
  Field mmtn{535, 1};     // "J": DBTN follows
  Field reserve_536{536, 5};
};
inline constexpr DsbdLayout kDsbd{};
inline constexpr int kDsbdLength = 541;
inline constexpr int kDsbdMinimum = 105;  // with RecordFlags 1
static_assert(fields_chain(kDsbd, kDsbdLength));

// The fixed part of version 03 where it differs from versions 01 and 02.
struct DsbdV3Layout : RecordHeadLayout {
  Field betriebsnummer{63, 15};
  Field datum_ereignis{78, 8};
  Field reserve_86{86, 3};
  Field bbnras{89, 15};
  Field gd{104, 2};
  Field wukl{106, 5};
  Field namebb1{111, 30};
  Field name_continued{141, 60};  // not tested
  Field plz{201, 10};
  Field ort{211, 34};
  Field strbb{245, 33};
  Field hnr{278, 9};
  Field reserve_287{287, 10};
  Field reserve_297{297, 10};
  Field kennzend{307, 1};
  Field reserve_308{308, 15};
  Field anr_ap{323, 1};
  Field name_ap{324, 30};
  Field tel_ap{354, 20};
  Field fax_ap{374, 20};
  Field email_ap{394, 70};
  Field untested_464{464, 52};
  Field kennzname{516, 1};
  Field kennzanschrift{517, 1};
  Field kennzansprech{518, 1};
  Field prod_id{519, 7};
  Field mod_id{526, 8};
  Field mmpa{534, 1};  // "J": DBPA follows
  Field mmtn{535, 1};  // "J": DBTN follows
  Field reserve_536{536, 5};
};
inline constexpr DsbdV3Layout kDsbdV3{};
static_assert(fields_chain(kDsbdV3, kDsbdLength));

// DBKA, a differing address of the establishment.
struct DbkaLayout {
  Field kennung{0, 4};
  Field firmenbezeichnung{4, 30};
  Field name_continued{34, 60};  // not tested
  Field plzzu{94, 10};
  Field ort{104, 34};
  Field strasse{138, 33};
  Field hnr{171, 9};
  Field plzpo{180, 10};
  Field untested_190{190, 10};
  Field reserve{200, 8};
};
inline constexpr DbkaLayout kDbka{};
inline constexpr int kDbkaLength = 208;
inline constexpr int kDbkaMinimum = 5;  // with RecordFlags 1
static_assert(fields_chain(kDbka, kDbkaLength));

// DBPA, a differing postal address.
struct DbpaLayout {
  Field kennung{0, 4};
  Field namepa1{4, 30};
  Field name_continued{34, 60};  // not tested
  Field plzpa{94, 10};
  Field ortpa{104, 34};
  Field strpa{138, 33};
  Field hnrpa{171, 9};
  Field plzpo{180, 10};
  Field untested_190{190, 10};
  Field ldkzpa{200, 3};  // country code
  Field kennzlpa{203, 1};
  Field reserve{204, 4};
};
inline constexpr DbpaLayout kDbpa{};
inline constexpr int kDbpaLength = 208;
inline constexpr int kDbpaMinimum = 139;  // with RecordFlags 1
static_assert(fields_chain(kDbpa, kDbpaLength));

// DBTN, three participation duties, each a flag ("J", "N" or blank), the date
// of the decision (not after the processing date), the date it holds from and
// the establishment number that decided.
struct DbtnLayout {
  Field kennung{0, 4};
  Field sofopfl{4, 1};  // immediate reporting
  Field datentso{5, 8};
  Field gueltso{13, 8};
  Field bbnrentso{21, 15};
  Field insolvupfl{36, 1};  // insolvency levy
  Field datentiu{37, 8};
  Field gueltiu{45, 8};
  Field bbnrentiu{53, 15};
  Field u1pfl{68, 1};  // sick-pay reimbursement
  Field datentu1{69, 8};
  Field gueltu1{77, 8};
  Field bbnrentu1{85, 15};
  Field reserve{100, 8};
};
inline constexpr DbtnLayout kDbtn{};
inline constexpr int kDbtnLength = 108;
inline constexpr int kDbtnMinimum = 85;  // with RecordFlags 1
static_assert(fields_chain(kDbtn, kDbtnLength));

// The state of one DSBD check: the caller's arguments and what the fixed part
// found for the rules after it and for the chain.
struct DsbdContext {
  int date = 0;  // processing date and time
  int time = 0;
  int sender_kind = 0;
  const char* summary = nullptr;  // VoszSummary or null
  int given = 0;                  // the caller's byte count

  int version = 0;        // 1, 2 or 3
  int procedure = 0;      // the procedure word as an index (0 none, 1 BTRAG, 2 BTRKS, 3 BTRKV, 4 BTRRV)
  int gd = 0;             // GD as a number (0 blank or refused in 01/02, -1 refused in 03)
  int fehler_kz = 0;      // FEHLER-KZ as a digit (0 when not a digit)
  int fehler_anzahl = 0;  // FEHLER-ANZAHL as a digit (0 when not a digit)
  bool address = false;   // MMKA (01, 02) or MMPA (03) "J"
  bool dbtn = false;      // MMTN "J"

  bool v3() const noexcept { return version == 3; }
};

// Each answers the error count, 9 at the ninth error. A block reads nothing of
// the fixed part but the processing date.
int check_dua_dbka(CheckState& st, const char* block, int remaining, const DsbdContext& c) noexcept;
int check_dua_dbpa(CheckState& st, const char* block, int remaining, const DsbdContext& c) noexcept;
int check_dua_dbtn(CheckState& st, const char* block, int remaining, const DsbdContext& c) noexcept;

}  // namespace tvr::dua

#endif

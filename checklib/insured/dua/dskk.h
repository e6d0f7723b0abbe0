// The DSKK record that the health insurers exchange among themselves and with
// the nursing-care and artists' funds: its layout, the blocks DBMM, DBMS,
// DBGZ and DBBG that its fixed part announces beside the person blocks, and
// the checks of those blocks.
#ifndef TVR_INSURED_DUA_DSKK_H
#define TVR_INSURED_DUA_DSKK_H

#include "core/frame.h"
#include "core/framing.h"
#include "core/record_view.h"

namespace tvr::dua {

// The fixed part, in field order. Version 02 reads neither the report code
// nor the marks of the blocks it does not have.
struct DskkLayout : RecordHeadLayout {
  Field vsnr{63, 12};
  Field report_code{75, 2};  // version 01: 10, 30 or 40
  Field untested_77{77, 35};
  Field bbnr_ag{112, 15};
  Field untested_127{127, 20};
  Field bbnr_as{147, 15};
  Field untested_162{162, 3};
  Field gd{165, 2};
  Field untested_167{167, 3};
  Field mm_dbmm{170, 1};  // "J": the block follows
  Field mm_dbms{171, 1};  // version 01 only
  Field mm_dbgz{172, 1};  // version 01 only
  Field mm_dbbg{173, 1};
  Field mm_dbna{174, 1};  // must be "J"
  Field mm_dbgb{175, 1};  // version 01 only
  Field mm_dban{176, 1};  // version 01 only
  Field reserve{177, 13};
};
inline constexpr DskkLayout kDskk{};
inline constexpr int kDskkLength = 190;
inline constexpr int kDskkMinimum = 177;  // with RecordFlags 1
static_assert(fields_chain(kDskk, kDskkLength));

// DBMM and DBMS share one layout: a flag, a kind and a period.
struct DbmmLayout {
  Field kennung{0, 4};
  Field flag{4, 1};
  Field kind{5, 1};
  Field zrbg{6, 8};
  Field zren{14, 8};  // a date or eight zeros
};
inline constexpr DbmmLayout kDbmm{};
inline constexpr int kDbmmLength = 22;
static_assert(fields_chain(kDbmm, kDbmmLength));

struct DbgzLayout {
  Field kennung{0, 4};
  Field flag{4, 1};
  Field kind{5, 1};  // 1-4
  Field number1{6, 6};
  Field number2{12, 6};
  Field number3{18, 2};  // two digits or blank
  Field untested_20{20, 4};
  Field zrbg{24, 8};
  Field zren{32, 8};  // a date or eight zeros
  Field untested_40{40, 55};
};
inline constexpr DbgzLayout kDbgz{};
inline constexpr int kDbgzLength = 95;
inline constexpr int kDbgzMinimum = 40;  // with RecordFlags 1
static_assert(fields_chain(kDbgz, kDbgzLength));

// DBBG as it is sent from the processing date 20121201: six seven-digit
// numbers, a period, the area, a two-digit number and one flag per number.
struct DbbgLayout {
  Field kennung{0, 4};
  Field flag{4, 1};
  Field number1{5, 7};
  Field number2{12, 7};
  Field number3{19, 7};
  Field number4{26, 7};
  Field number5{33, 7};
  Field number6{40, 7};
  Field zrbg{47, 8};
  Field zren{55, 8};  // a date or eight zeros
  Field area{63, 1};  // "W" or "O"
  Field number7{64, 2};
  Field flag1{66, 1};
  Field flag2{67, 1};
  Field flag3{68, 1};
  Field kennzkve{69, 1};
  Field kennzrve{70, 1};
  Field flag6{71, 1};
  Field untested_72{72, 23};
};
inline constexpr DbbgLayout kDbbg{};
inline constexpr int kDbbgLength = 95;
static_assert(fields_chain(kDbbg, kDbbgLength));

// DBBG as it was sent before the processing date 20121201.
struct DbbgOldLayout {
  Field kennung{0, 4};
  Field flag{4, 1};
  Field digit{5, 1};
  Field number1{6, 6};
  Field number2{12, 6};
  Field number3{18, 6};
  Field zrbg{24, 8};
  Field zren{32, 8};
  Field amount1{40, 6};
  Field amount2{46, 6};
  Field amount3{52, 6};
  Field amount4{58, 6};
  Field amount5{64, 6};
  Field amount6{70, 6};
  Field amount7{76, 6};
  Field amount8{82, 6};
  Field amount9{88, 6};
  Field area{94, 1};  // "W" or "O"
};
inline constexpr DbbgOldLayout kDbbgOld{};
static_assert(fields_chain(kDbbgOld, kDbbgLength));

// The state of one DSKK check: the caller's arguments and what the fixed part
// hands to the blocks.
struct DskkContext {
  int date = 0;
  int time = 0;
  int sender_kind = 0;

  int version = 0;             // 1 or 2
  int fehler_kz = 0;           // FEHLER-KZ as a digit (0 when refused)
  int fehler_anzahl = 0;       // FEHLER-ANZAHL as a digit (0 when not a digit)
  const char* vsnr = nullptr;  // the 12 VSNR bytes of the blank-padded copy
  bool vsnr_given = false;
  int report_code = 0;  // 10, 30 or 40; 0 when not read or refused
  int gd = -1;          // -1 when not two digits
  bool dbmm = false;    // the marks: "J" announces the block
  bool dbms = false;
  bool dbgz = false;
  bool dbbg = false;
  bool dbna = false;
  bool dbgb = false;
  bool dban = false;

  // Handed on by the person blocks.
  int first_name_plus = 0;
  int birth_date = 0;
  int birth_place_given = -1;
};

// Each block check answers the error count, 9 at the ninth error. The blocks
// read the processing date, the report code (10, 30 or 40, or 0 when the
// record's version does not read it or it was refused), the version and the GD.
int check_dua_dbmm(CheckState& st, const char* block, int remaining, const DskkContext& c) noexcept;
int check_dua_dbms(CheckState& st, const char* block, int remaining, const DskkContext& c) noexcept;
int check_dua_dbgz(CheckState& st, const char* block, int remaining, const DskkContext& c) noexcept;
int check_dua_dbbg(CheckState& st, const char* block, int remaining, const DskkContext& c) noexcept;

}  // namespace tvr::dua

#endif

// The blocks of the DSVZ: DBZK (the pension payment) and DBKZ (the health
// insurer's block), DBGA (birth date and sex) and DBPS, their layouts, and the
// values the DSVZ hands them. DBNA and DBAN have the shared layouts of
// core/person_blocks.h, DBBF the one of core/inventory_block.h. The DSVZ
// calls their checks (zav.h) in its chain.
#ifndef TVR_INSURED_ZAV_DSVZ_BLOCKS_H
#define TVR_INSURED_ZAV_DSVZ_BLOCKS_H

#include "core/dates.h"
#include "core/record_view.h"
#include "core/text.h"

namespace tvr::zav {

// What the DSVZ found in its KVNR (the recipient's health-insurance number).
enum KvnrState : int {
  kKvnrNotExamined = -1,  // from the processing date 20120701
  kKvnrGiven = 0,
  kKvnrBlank = 1,
  kKvnrZeros = 2,  // "00000000000000", from the processing date 20100701
};

// What the DSVZ found in its VSNR.
enum VsnrState : int {
  kVsnrNotExamined = -1,  // before the processing date 20120101
  kVsnrGiven = 0,
  kVsnrZeros = 1,  // "000000000000"
  kVsnrBlank = 2,
};

// The cancellation mark the blocks hand back: 1 for a cancellation, 0 for
// none, -1 while no block has set it.
inline constexpr int kNoCancellationMark = -1;

// DBZK, 91 bytes; no shortened form. Dates JJJJMMTT, eight zeros for no date.
struct DbzkLayout {
  Field kennung{0, 4};    // "DBZK"
  Field kennzst{4, 1};    // "J" cancellation, "N"
  Field gd{5, 1};         // reason of the report, 1 to 5
  Field kennzbeih{6, 1};  // "J" or "N"
  Field vbbg{7, 8};       // begin of the pension payment
  Field vben{15, 8};      // its end
  Field vbaen{23, 8};     // date of a change
  Field vbbetr{31, 8};    // pension amount
  Field kapausbg{39, 8};  // date of a capital payment
  Field kapzrbg{47, 8};   // begin of the capital payment's period
  Field kapzren{55, 8};   // its end
  Field kapbetr{63, 12};  // capital amount
  Field beitrkv{75, 8};
  Field beitrpv{83, 8};
};
inline constexpr DbzkLayout kDbzk{};
inline constexpr int kDbzkLength = 91;
static_assert(fields_chain(kDbzk, kDbzkLength));

// DBKZ, 60 bytes; with RecordFlags 1 at least 43, the fields from byte 43 on
// then read as blanks where the block ends.
struct DbkzLayout {
  Field kennung{0, 4};     // "DBKZ"
  Field kennzst{4, 1};     // "J" cancellation, "N"
  Field gd{5, 1};          // 1, 2, 5 to 9
  Field kennzabf{6, 1};    // the duty to pay contributions, "0" to "4"
  Field abfbg{7, 8};       // its begin
  Field abfen{15, 8};      // its end
  Field abfaen{23, 8};     // date of a change
  Field bysatz{31, 4};     // contribution rate (version 01 only)
  Field kennzmfb{35, 1};   // "0" to "3"
  Field vbmax{36, 7};
  Field kennzanpz{43, 1};  // "J", "N" or blank; a reserve from 20120101
  Field kennzaen{44, 1};   // "J", "N" or blank
  Field bbnrkkn{45, 15};   // the new health insurer (GD 6): 8 digits and 7 blanks
};
inline constexpr DbkzLayout kDbkz{};
inline constexpr int kDbkzLength = 60;
inline constexpr int kDbkzMinimum = kDbkz.kennzanpz.offset;  // 43
static_assert(fields_chain(kDbkz, kDbkzLength));

// DBNA with RecordFlags 1: at least KENNUNG, FMNA and two bytes of VONA.
inline constexpr int kZavDbnaMinimum = 36;
// DBAN with RecordFlags 1: at least its KENNUNG.
inline constexpr int kZavDbanMinimum = 4;

// DBGA, 13 bytes; no shortened form.
struct DbgaLayout {
  Field kennung{0, 4};  // "DBGA"
  Field gbdt{4, 8};     // birth date JJJJMMTT; day and month may be 00
  Field ge{12, 1};      // sex, "M" or "W"
};
inline constexpr DbgaLayout kDbga{};
inline constexpr int kDbgaLength = 13;
static_assert(fields_chain(kDbga, kDbgaLength));

// DBPS, 37 bytes (version 01); with RecordFlags 1 at least 14, the bytes
// behind ZRBG being unexamined.
struct DbpsLayout {
  Field kennung{0, 4};    // "DBPS"
  Field kennzst{4, 1};    // "J" or "N"
  Field kennzsoza{5, 1};  // "1" to "3"
  Field zrbg{6, 8};       // a date JJJJMMTT
  Field unexamined{14, 23};
};
inline constexpr DbpsLayout kDbps{};
inline constexpr int kDbpsLength = 37;
inline constexpr int kDbpsMinimum = kDbps.unexamined.offset;  // 14
static_assert(fields_chain(kDbps, kDbpsLength));

// A date field JJJJMMTT of the blocks, read once. Eight zeros mean that no
// date is given: they are told before the validity test and never count as an
// invalid date.
struct BlockDate {
  bool digits;  // the 8 bytes are digits
  int value;    // 0 for eight zeros, else the date integer, -1 when not a valid date (or no digits)

  bool none() const noexcept { return digits && value == 0; }
  bool invalid() const noexcept { return digits && value < 0; }
  bool date() const noexcept { return value > 0; }
};
inline BlockDate read_block_date(const FieldBytes& field) noexcept {
  if (!field.numeric()) return {false, -1};
  return {true, parse_date_or_zero(field, kDateYmd)};
}

}  // namespace tvr::zav

#endif

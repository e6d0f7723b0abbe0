// The DGUV blocks of the reports DSLN and DSAS: DBAP, the contact person of
// the reporting employer (announced by MM-ANSPRECHPARTNER "J"), and DBFU, a
// list of entries (announced by MM-FUV-DATEN "J"). Their layouts and checks;
// the record checks walk them as the steps of their DataBlockChain
// (kReportChain in reports.cpp, a missing block the record's "910"):
//
//   {"DBAP", dbap_announced, MissingCode, walk_fixed_block<check_dguv_dbap, kDbapLength, DguvContext>, nullptr},
//   {"DBFU", dbfu_announced, MissingCode, walk_dguv_dbfu, nullptr},
//
// DBAP has the width of the contact blocks of other procedures, but rules of
// its own: blank tests only.
#ifndef TVR_AUDIT_DGUV_BLOCKS_H
#define TVR_AUDIT_DGUV_BLOCKS_H

#include "audit/dguv/dguv.h"
#include "core/record_view.h"

namespace tvr::dguv {

// DBAP, the contact person.
struct DbapLayout {
  Field kennung{0, 4};
  Field not_examined_1{4, 1};
  Field name_ansprechpartner{5, 30};
  Field telefon_ansprechpartner{35, 20};
  Field not_examined_2{55, 90};
  Field name1{145, 30};
  Field not_examined_3{175, 60};
  Field plz{235, 10};
  Field ort{245, 34};
  Field not_examined_4{279, 42};
};
inline constexpr DbapLayout kDbap{};
inline constexpr int kDbapLength = 321;
// With RecordFlags 1 a DBAP may end inside ORT, which is then read blank-padded.
inline constexpr int kDbapMinimum = 246;
static_assert(fields_chain(kDbap, kDbapLength));
static_assert(kDbapMinimum == kDbap.ort.offset + 1);

// DBFU: a head, then ANZAHL-FU entries.
struct DbfuHeadLayout {
  Field kennung{0, 4};
  Field anzahl_fu{4, 1};  // one digit: the number of entries
  Field reservefeld{5, 15};
};
inline constexpr DbfuHeadLayout kDbfuHead{};
inline constexpr int kDbfuHeadLength = 20;
// With RecordFlags 1 a DBFU may end inside RESERVEFELD, which is then read
// blank-padded.
inline constexpr int kDbfuMinimum = 5;
static_assert(fields_chain(kDbfuHead, kDbfuHeadLength));
static_assert(kDbfuMinimum == kDbfuHead.reservefeld.offset);

// One entry of the DBFU list; only its last byte is examined.
struct DbfuEntryLayout {
  Field not_examined{0, 72};
  Field qm_db_eintrag{72, 1};  // "0" or "1"
};
inline constexpr DbfuEntryLayout kDbfuEntry{};
inline constexpr int kDbfuEntryLength = 73;
static_assert(fields_chain(kDbfuEntry, kDbfuEntryLength));

// The full length of a DBFU of `entries` entries.
constexpr int dbfu_length(int entries) noexcept { return kDbfuHeadLength + kDbfuEntryLength * entries; }

// DBAP at `block`, `remaining` bytes from its first byte to the record's end.
// Answers the error count, 9 when the ninth error ended it. Its caller moves
// on by 321 bytes whatever the block's real length.
int check_dguv_dbap(CheckState& st, const char* block, int remaining, DguvContext& ctx) noexcept;

// DBFU at `block`: hands its entry count back through `entry_count` (0 until
// ANZAHL-FU was read) and answers the error count, 9 at the ninth. Only the
// entries that lie whole within the record are examined.
int check_dguv_dbfu(CheckState& st, const char* block, int remaining, DguvContext& ctx,
                    int* entry_count) noexcept;

// DBFU as a step of a DataBlockChain: the check, and the block's full length
// 20 + 73 x the entry count it handed back (20 when ANZAHL-FU was no digit).
int walk_dguv_dbfu(CheckState& st, const char* block, int remaining, DguvContext& ctx,
                   int* block_length) noexcept;

}  // namespace tvr::dguv

#endif

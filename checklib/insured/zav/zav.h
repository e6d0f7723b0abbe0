// The ZAV procedure module: the reports of the paying agents of pensions
// (Zahlstellen) and the health insurers' answers. Record checks behind the
// four exports, and the block checks of the DSVZ.
#ifndef TVR_INSURED_ZAV_ZAV_H
#define TVR_INSURED_ZAV_ZAV_H

#include "core/dates.h"
#include "core/frame.h"
#include "core/framing.h"
#include "core/values.h"
#include "insured/zav/messages.h"

namespace tvr::zav {

// The processing dates at which ZAV rules change (the procedure's release
// dates). A rule states its window with them: from(date, kJul2012),
// before(date, kJul2010), until(date, kMar2016End), within(date, kJan2013,
// kDec2016End).
inline constexpr int kJul2010 = 20100701;
inline constexpr int kJan2012 = 20120101;
inline constexpr int kJul2012 = 20120701;
inline constexpr int kJan2013 = 20130101;
inline constexpr int kApr2015 = 20150401;
inline constexpr int kJan2016 = 20160101;
inline constexpr int kMar2016End = 20160331;
inline constexpr int kDec2016End = 20161231;
inline constexpr int kJan2017 = 20170101;
inline constexpr int kJan2018 = 20180101;
inline constexpr int kMar2018End = 20180331;

// SenderKinds of the ZAV header, named after their VFMM markers (the
// numbering is the library's).
enum SenderKind : int {
  kWltkv = 5,   // the data-acceptance office towards the health insurers
  kKvtwl = 6,   // the health insurers towards the data-acceptance office
  kAgdaz = 32,  // a paying agent, through an employer's data-acceptance office
  kKvdaz = 33,  // a health insurer answering the paying agent
};

// The SenderKinds of the ZAV header: the only ones that may send a DSVZ.
constexpr bool is_zav_sender_kind(int kind) noexcept { return one_of(kind, kWltkv, kKvtwl, kAgdaz, kKvdaz); }

inline constexpr DbfeCodes kDbfeCodes{DBFE001, DBFE910};

int check_zav_vosz(CheckState& st, const char* record, int* length, int* sender_kind, char* summary,
                   const char* timestamp) noexcept;
int check_zav_dsko(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                   const char* timestamp) noexcept;
int check_zav_dsvz(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                   const char* timestamp) noexcept;
int check_zav_ncsz(CheckState& st, const char* record, int* length, const char* summary,
                   int record_count) noexcept;
// One DBFE block of a DSKO or DSVZ record: the error count, 9 at the ninth.
int check_zav_dbfe(CheckState& st, const char* block, int remaining) noexcept;

// The DSVZ's two big blocks (dsvz_blocks.h holds their layouts and the values
// they take and hand back). Each answers 9 when the ninth error ended it, else
// the error count.
//
// DBZK, the pension payment: `created` is the DSVZ's creation date (ED) or -1,
// `mman` its MMAN (1 "J", else 0), `date` the processing date, `kvnr_state`
// and `vsnr_state` the DSVZ's states of KVNR and VSNR, `azvu` the 20 bytes of
// its AZVU. Writes the cancellation mark after its KENNZST test (1 for "J",
// else 0), never after its length error.
int check_zav_dbzk(CheckState& st, const char* block, int remaining, int created, int mman, int date,
                   int kvnr_state, int* cancellation_mark, int vsnr_state, const char* azvu) noexcept;
// DBKZ, the health insurer's block: `bbnrkk` is the DSVZ's BBNRKK as a number
// (or -1), `version` the DSVZ's record version. Sets the cancellation mark to
// 1 for KENNZST "J" and 0 for "N", leaves it otherwise.
int check_zav_dbkz(CheckState& st, const char* block, int remaining, int bbnrkk, int date, int version,
                   int* cancellation_mark) noexcept;

// The DSVZ's smaller blocks. DBNA, the recipient's name, and DBAN, the
// address: the shared name and address checks with ZAV's profiles. DBGA,
// birth date and sex. DBPS (version 01). DBBF (version 02), the counted
// block: `count` receives its entry count, the DSVZ moves on by
// dbbf_length(*count).
int check_zav_dbna(CheckState& st, const char* block, int remaining, int sender_kind, int date) noexcept;
int check_zav_dbga(CheckState& st, const char* block, int remaining, int date) noexcept;
int check_zav_dban(CheckState& st, const char* block, int remaining, int date) noexcept;
int check_zav_dbps(CheckState& st, const char* block, int remaining) noexcept;
int check_zav_dbbf(CheckState& st, const char* block, int remaining, int* count) noexcept;

}  // namespace tvr::zav

#endif

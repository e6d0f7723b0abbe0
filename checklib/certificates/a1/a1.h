// The A1 procedure module: the employer's application for an A1 certificate
// (a person posted abroad stays under German social insurance), the
// application for an exception agreement, and the answers to both. Its files
// are framed by the VOSX header, the DXKO communication record and the NCSX
// trailer (core/framing_vosx.h); between them stand DXA1, DXAV, DXAB and DXAA.
//
// No A1 check reads the SenderKind or the VoszSummary the caller passes, so
// the records of a file are not compared with each other.
#ifndef TVR_CERTIFICATES_A1_A1_H
#define TVR_CERTIFICATES_A1_A1_H

#include "certificates/a1/messages.h"
#include "core/dates.h"
#include "core/frame.h"

namespace tvr::a1 {

// The SenderKinds the VOSX's procedure marker gives.
enum SenderKind : int {
  kA1a = 80,  // "A1A": an employer's file
  kA1s = 81,  // "A1S": a file of the insurer's answers
};

// Release dates of the record versions.
inline constexpr int kJul2018 = 20180701;
inline constexpr int kJul2019 = 20190701;

// VERSIONSNUMMER of the data records, compared as numbers (a version that is
// not digits counts as below every version).
inline constexpr int kVersion010000 = 10000;
inline constexpr int kVersion010100 = 10100;
inline constexpr int kVersion010200 = 10200;
inline constexpr int kVersion010300 = 10300;

// DXAB accepts 010000 while the processing date is before 20190701, DXAA
// until that day; both accept 010100 from it.
constexpr bool dxab_takes_010000(int date) noexcept { return before(date, kJul2019); }
constexpr bool dxaa_takes_010000(int date) noexcept { return until(date, kJul2019); }
constexpr bool takes_010100(int date) noexcept { return from(date, kJul2019); }

// DXA1 takes 010100 up to 20180700, 010200 from 20180701 up to 20190700 and
// 010300 from 20190701.
constexpr bool dxa1_takes_010100(int date) noexcept { return before(date, kJul2018); }
constexpr bool dxa1_takes_010200(int date) noexcept { return from(date, kJul2018) && before(date, kJul2019); }
constexpr bool dxa1_takes_010300(int date) noexcept { return from(date, kJul2019); }

// DXAV takes 010100 up to 20190700 and 010200 from 20190701.
constexpr bool dxav_takes_010100(int date) noexcept { return before(date, kJul2019); }
constexpr bool dxav_takes_010200(int date) noexcept { return from(date, kJul2019); }

// Full lengths and the least lengths with RecordFlags 1.
inline constexpr int kDxa1Length = 1423;  // without its counted groups
inline constexpr int kDxa1Minimum = 923;
inline constexpr int kDxavLength = 2459;  // without its counted groups
inline constexpr int kDxavMinimum = 2448;
inline constexpr int kDxabLength = 2357;
inline constexpr int kDxabMinimum = 294;
inline constexpr int kDxaaLength = 3295;
inline constexpr int kDxaaMinimum = 1296;

// ---- the checkers ----------------------------------------------------------------
// Each takes (CheckState&, record, length, then the export's own arguments)
// and answers the count.

int check_a1_vosx(CheckState& st, const char* record, int* length, int* sender_kind, char* summary,
                  const char* timestamp) noexcept;
int check_a1_dxko(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                  const char* timestamp) noexcept;
int check_a1_dxa1(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                  const char* timestamp) noexcept;
int check_a1_dxav(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                  const char* timestamp) noexcept;
int check_a1_dxab(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                  const char* timestamp) noexcept;
int check_a1_dxaa(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                  const char* timestamp) noexcept;
int check_a1_ncsx(CheckState& st, const char* record, int* length, const char* summary,
                  int record_count) noexcept;

}  // namespace tvr::a1

#endif

// The EEL procedure module: the wage data for wage-replacement benefits and
// the insurance bodies' replies. Record checks behind the four exports.
#ifndef TVR_INSURED_EEL_EEL_H
#define TVR_INSURED_EEL_EEL_H

#include "core/dates.h"
#include "core/frame.h"
#include "core/framing.h"
#include "core/values.h"
#include "insured/eel/messages.h"

namespace tvr::eel {

// The processing dates at which EEL rules change (the procedure's release
// dates). A rule states its window with them: from(c.date, kJan2018),
// before(c.date, kJul2018), until(c.date, kMar2016End).
inline constexpr int kJul2011 = 20110701;
inline constexpr int kJul2012 = 20120701;
inline constexpr int kDec2012 = 20121201;
inline constexpr int kJan2013 = 20130101;
inline constexpr int kMar2013Day17 = 20130317;
inline constexpr int kJun2014 = 20140601;
inline constexpr int kJan2015 = 20150101;
inline constexpr int kJan2016 = 20160101;
inline constexpr int kMar2016End = 20160331;
inline constexpr int kJul2016 = 20160701;
inline constexpr int kDec2017End = 20171231;  // a DATUM-AB above it lies in 2018 or later
inline constexpr int kJan2018 = 20180101;
inline constexpr int kMar2018End = 20180331;
inline constexpr int kJul2018 = 20180701;

// SenderKinds of the EEL header, named after their VFMM markers (the
// numbering is the library's).
enum SenderKind : int {
  kAgeel = 1,  // employer
  kSveel = 2,  // insurance body towards the employers
  kWltkv = 5,
  kKvtwl = 6,
  kWltrv = 24,
  kWltuv = 28,  // WLTUV, and RVTBA as well: EEL gives both markers 28
  kUvtwl = 31,
  kRvtwl = 46,
};

// The SenderKinds of the EEL header: the only ones that may send the
// communication record and the data records.
constexpr bool is_eel_sender_kind(int kind) noexcept {
  return one_of(kind, kAgeel, kSveel, kWltkv, kKvtwl, kWltrv, kWltuv, kUvtwl, kRvtwl);
}

// The establishment numbers the DSLW rules compare EMPFAENGERNUMMER and
// BBNR-KK with.
inline constexpr int kReceiverGd11And12 = 66667777;     // receives ABGABEGRUND 11 and 12
inline constexpr int kReceiverGd22 = 22672327;          // receives ABGABEGRUND 22
inline constexpr int kReceiverGd22From2013 = 47056789;  // receives ABGABEGRUND 22 as well from 20130101
inline constexpr int kReceiverGd31 = 76641777;          // receives ABGABEGRUND 31
// The receivers of the accident reports (ABGABEGRUND 21 to 23): the first
// expects an MM-UNFALL "J" in every report from 20160701 and refuses one with
// ABGABEGRUND 99 from anyone else from 20180701.
inline constexpr int kReceiverAccident = kReceiverGd22;
// An employer may not name these as BBNR-KK.
inline constexpr int kRefusedBbnrKk[] = {15451439, 32023311, 35382142, 37912580, 47056789};

inline constexpr DbfeCodes kDbfeCodes{DBFE001, DBFE910};

// DATUM-ERSTELLUNG of the communication record and of DSLW (20 bytes): the
// stamp rules that the data records share, each with the record's own code,
// then a valid time later than the processing time on the processing day
// (`later_time`). Answers the count, 9 at the ninth error.
// `created`, when given, receives the stamp's date (-1 when it is none).
inline int check_creation(CheckState& st, const FieldBytes& field, int date, int time,
                          const CreationStampCodes& codes, int later_time, int* created = nullptr) noexcept {
  return check_creation_stamp(st, field, date, time, codes, later_time, created);
}

int check_eel_vosz(CheckState& st, const char* record, int* length, int* sender_kind, char* summary,
                   const char* timestamp) noexcept;
int check_eel_dsko(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                   const char* timestamp) noexcept;
int check_eel_dslw(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                   const char* timestamp) noexcept;
int check_eel_ncsz(CheckState& st, const char* record, int* length, const char* summary,
                   int record_count) noexcept;
// One DBFE block of a DSKO or DSLW record: the error count, 9 at the ninth.
int check_eel_dbfe(CheckState& st, const char* block, int remaining) noexcept;

}  // namespace tvr::eel

#endif

// The DEUEV procedure module: record checks behind the nine exports.
#ifndef TVR_INSURED_DUA_DUA_H
#define TVR_INSURED_DUA_DUA_H

#include "core/dates.h"
#include "core/frame.h"
#include "core/framing.h"
#include "core/miners_numbers.h"
#include "core/values.h"
#include "insured/dua/messages.h"

namespace tvr::dua {

// The processing dates at which DEUEV rules change (the procedure's release
// dates). A rule states its window with them: from(c.date, kDec2011),
// before(c.date, kJun2011), or a DateWindow.
inline constexpr int kMay2008End = 20080531;
inline constexpr int kJan2007 = 20070101;
inline constexpr int kJan2009 = 20090101;
inline constexpr int kJan2010 = 20100101;
inline constexpr int kDec2010 = 20101201;
inline constexpr int kJun2011 = 20110601;
inline constexpr int kAug2011 = 20110801;
inline constexpr int kDec2011 = 20111201;
inline constexpr int kJan2012 = 20120101;
inline constexpr int kJun2012 = 20120601;
inline constexpr int kDec2012 = 20121201;
inline constexpr int kJun2013 = 20130601;
inline constexpr int kDec2013 = 20131201;
inline constexpr int kJun2014 = 20140601;
inline constexpr int kDec2014 = 20141201;
inline constexpr int kJan2015 = 20150101;
inline constexpr int kJun2015 = 20150601;
inline constexpr int kJan2016 = 20160101;
inline constexpr int kMar2016End = 20160331;
inline constexpr int kJul2016 = 20160701;
inline constexpr int kJan2017 = 20170101;
inline constexpr int kJul2017 = 20170701;
inline constexpr int kJan2018 = 20180101;
inline constexpr int kMar2018End = 20180331;
inline constexpr int kJul2018 = 20180701;
inline constexpr int kJan2019 = 20190101;
inline constexpr int kJul2019 = 20190701;
inline constexpr int kOct2019 = 20191001;

// SenderKinds of the DEUEV header, named after their VFMM markers (the
// numbering is the library's; a marker's letters read "sender T receiver").
enum SenderKind : int {
  kAgdeu = 3,   // employer
  kKvdeu = 4,   // health insurer
  kWltkv = 5,
  kKvtwl = 6,
  kKvtrv = 7,   // health insurer towards the pension insurance
  kBatrv = 8,   // employment agency
  kKttrv = 9,
  kBwtrv = 10,
  kBztrv = 11,
  kPvtrv = 12,  // care insurer towards the pension insurance
  kKstrv = 13,
  kZftrv = 14,
  kAgtrv = 15,  // employer towards the pension insurance
  kKstkv = 16,
  kKvtks = 17,
  kBftds = 18,
  kDstbf = 19,
  kSotbf = 20,
  kBftso = 21,
  kUetbf = 22,
  kBftue = 23,
  kWltrv = 24,
  kBdtkv = 25,
  kKvtbd = 36,
  kRvtag = 37,
  kRvtkv = 38,  // pension insurance towards the health insurer
  kRvtba = 39,
  kRvtkt = 40,
  kRvtbw = 41,
  kRvtbz = 42,
  kRvtks = 44,
  kRvtzf = 45,
  kRvtwl = 46,
  kRvtbv = 47,
  kAgbvb = 54,
  kAgbvd = 55,  // DASBV: employer towards a professional pension scheme
  kBvagd = 59,  // DASBV: professional pension scheme towards the employer
  kZstrv = 73,
  kRvtzs = 74,
};

// The establishment numbers of the receiving offices and of the senders with
// a fixed number, named after the markers that use them.
// The pension insurance's number is core's kRvReceiver (it receives KVTRV,
// BATRV ...; sends DSTBF, RVT...).
inline constexpr int kZfReceiver = 90209055;     // receives ZFTRV; BBNRVU of RVTZF; sends BFTDS and FEHLER-KZ 4
inline constexpr int kBatrvNumber = 76641777;    // sends BATRV, receives RVTBA
inline constexpr int kBwtrvNumber = 32349289;    // sends BWTRV (until 2015); BBNRVU of BWTRV
inline constexpr int kBwtrvNumber2016 = 2370320; // sends BWTRV in header files from 2016
inline constexpr int kBztrvNumber = 38065304;    // sends BZTRV; BBNRVU of BZTRV
inline constexpr int kKstrvNumber = 28180427;    // sends KSTRV; BBNRVU of KSTRV and KSTKV
inline constexpr int kKstrvNumberOld = 1085914;  // the other BBNRVU of KSTRV and KSTKV
inline constexpr int kZftrvNumber = 2998824;     // sends ZFTRV; BBNRVU of ZFTRV
inline constexpr int kUetbfNumber = 98503184;    // sends UETBF
inline constexpr int kPvtrvPrefix = 996;         // the establishment-number prefix of PVTRV
// kMinersKk, kMinersDataOffice, kMinersDataOffice2, kMinersOffice: core/miners_numbers.h.
inline constexpr int kTestMinijobOffice = 99300933; // the test office of marginal employment's insurer (test mode)

// SenderKinds that no header check gives (the rules name them all the same).
inline constexpr int kUnnamedKind43 = 43;
inline constexpr int kUnnamedKindFirst = 68;
inline constexpr int kUnnamedKindLast = 71;

// The kind lies in first..last of the numbering.
constexpr bool kind_in(int kind, int first, int last) noexcept { return kind >= first && kind <= last; }

inline constexpr bool is_employer(int sender_kind) noexcept {
  return sender_kind == kAgdeu || sender_kind == kAgtrv;
}

inline constexpr DbfeCodes kDbfeCodes{DBFE001, DBFE910};

int check_dua_vosz(CheckState& st, const char* record, int* length, int* sender_kind, char* summary,
                   const char* timestamp) noexcept;
int check_dua_dsko(CheckState& st, const char* record, int* length, int sender_kind,
                   const char* summary, const char* timestamp) noexcept;
int check_dua_ncsz(CheckState& st, const char* record, int* length, const char* summary,
                   int record_count) noexcept;
int check_dua_dbfe(CheckState& st, const char* block, int remaining) noexcept;

int check_dua_dsme(CheckState& st, const char* record, int* length, int sender_kind,
                   const char* summary, const char* timestamp) noexcept;
int check_dua_dsae(CheckState& st, const char* record, int* length, int sender_kind,
                   const char* summary, const char* timestamp) noexcept;
int check_dua_dsbd(CheckState& st, const char* record, int* length, int sender_kind,
                   const char* summary, const char* timestamp) noexcept;
int check_dua_dskk(CheckState& st, const char* record, int* length, int sender_kind,
                   const char* summary, const char* timestamp) noexcept;
int check_dua_dsqu(CheckState& st, const char* record, int* length, int sender_kind,
                   const char* summary, const char* timestamp) noexcept;
int check_dua_dsvv(CheckState& st, const char* record, int* length, int sender_kind,
                   const char* summary, const char* timestamp) noexcept;
// The acknowledgement blocks of DSQU (DEUEV, KVDR, KVNR): the error count, 9 at the ninth.
int check_dua_dbqd(CheckState& st, const char* block, int remaining) noexcept;
int check_dua_dbqk(CheckState& st, const char* block, int remaining) noexcept;
int check_dua_dbqv(CheckState& st, const char* block, int remaining) noexcept;

// The VSNR area numbers that mark an interim number: 00, 41, 77, 83-88, 91, 92, 94.
inline constexpr bool is_interim_vsnr_area(int area) noexcept {
  return one_of(area, 0, 41, 77, 91, 92, 94) || in(area, 83, 88);
}

}  // namespace tvr::dua

#endif

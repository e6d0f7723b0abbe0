// The AAG procedure module: the employers' claims for the reimbursement of
// sick pay, employment-ban pay and the maternity-benefit supplement (DSER),
// and the health insurers' answers (DSRA). Record checks behind the five
// exports; the block checks live in blocks.h (the bank, name, address,
// contact and stock-error blocks) and dsra.h (the answer's blocks).
//
// AAG's DbfeBlocks are 354 bytes wide, in the caller's buffer and inside the
// returned records (kDbfeCodes).
#ifndef TVR_EMPLOYER_AAG_AAG_H
#define TVR_EMPLOYER_AAG_AAG_H

#include "core/dates.h"
#include "core/frame.h"
#include "core/framing.h"
#include "core/values.h"
#include "employer/aag/messages.h"
#include "tvrdtval.h"

namespace tvr::aag {

// The processing dates at which AAG rules change. A rule states its window
// with them: from(date, kJan2013), before(date, kJun2014), until(date,
// kMar2016End), within(date, kJan2014, kFeb2014End).
inline constexpr int kJun2011 = 20110601;
inline constexpr int kDec2011 = 20111201;
inline constexpr int kDec2012 = 20121201;
inline constexpr int kJan2013 = 20130101;
inline constexpr int kMar2013Day11 = 20130311;  // the last day of the DBAU ART-AUSFALLZEIT pairing rule
inline constexpr int kJan2014 = 20140101;
inline constexpr int kFeb2014 = 20140201;
inline constexpr int kFeb2014End = 20140228;
inline constexpr int kJun2014 = 20140601;
inline constexpr int kJan2016 = 20160101;
inline constexpr int kMar2016End = 20160331;
inline constexpr int kJan2017 = 20170101;
inline constexpr int kMar2017End = 20170331;
inline constexpr int kJan2018 = 20180101;

// The health insurers' establishment numbers a claim of ART-VERSICHERUNG 3
// names as its BBNR-KK (33868451 from 20130101; in test mode also 99300933).
inline constexpr int kMinersKk = 98000006;          // the miners' health insurer
inline constexpr int kMinersDataOffice = 98094032;  // its data-acceptance office
inline constexpr int kArtVersicherung3Insurer = 33868451;
inline constexpr int kTestArtVersicherung3Insurer = 99300933;
// The data-acceptance offices an employer's claim may not name as its BBNR-KK.
inline constexpr int kAcceptanceOffices[] = {15451439, 32023311, 35382142, 37912580, 47056789};

// SenderKinds of the AAG header, named after their VFMM markers (the
// numbering is the library's).
enum SenderKind : int {
  kWltkv = 5,   // the data-acceptance office towards the health insurers
  kKvtwl = 6,   // the health insurers towards the data-acceptance office
  kAgaag = 57,  // an employer to its data-acceptance office
  kKvaag = 58,  // a health insurer to the employer side
};

// The SenderKinds of the AAG header: the only ones that may send an AAG record.
constexpr bool is_aag_sender_kind(int kind) noexcept { return one_of(kind, kWltkv, kKvtwl, kAgaag, kKvaag); }

// The DBFE blocks inside an AAG record are 354 bytes wide.
inline constexpr int kAagDbfeLength = TVR_DBFE_WIDTH_AAG;
inline constexpr DbfeCodes kDbfeCodes{DBFE001, DBFE910, kAagDbfeLength};

int check_aag_vosz(CheckState& st, const char* record, int* length, int* sender_kind, char* summary,
                   const char* timestamp) noexcept;
int check_aag_dsko(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                   const char* timestamp) noexcept;
int check_aag_dser(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                   const char* timestamp) noexcept;
int check_aag_dsra(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                   const char* timestamp) noexcept;
int check_aag_ncsz(CheckState& st, const char* record, int* length, const char* summary,
                   int record_count) noexcept;
// One 354-byte DBFE block of a DSKO, DSER or DSRA: the error count, 9 at the
// ninth.
int check_aag_dbfe(CheckState& st, const char* block, int remaining) noexcept;

}  // namespace tvr::aag

#endif

// The BEA procedure module: employers' contribution notifications to the
// professional pension schemes (the data record DSBE with its blocks DBMI,
// DBHB and DBBF), exchanged through the schemes' data collection point DASBV
// and framed by VOSZ, DSKO and NCSZ. Record checks behind the four exports,
// and the checks of the notification's blocks.
#ifndef TVR_EMPLOYER_BEA_BEA_H
#define TVR_EMPLOYER_BEA_BEA_H

#include "core/dates.h"
#include "core/frame.h"
#include "core/framing.h"
#include "core/values.h"
#include "employer/bea/messages.h"

namespace tvr::bea {

// The processing dates at which BEA rules change. A rule states its window
// with them: from(c.date, kJan2013), before(c.date, kJan2016),
// until(c.date, kMar2018End), within(date, kJul2019, kSep2019End).
inline constexpr int kFeb2010 = 20100201;     // PFLICHTBEITRAG 0 tested against LGA and EGAB
inline constexpr int kJan2011 = 20110101;     // PFLICHTBEITRAG rules; KENNZ-BEITRAGSZAHLUNG 3; KENNZ-FEHLRUECK window
inline constexpr int kJun2011 = 20110601;     // KENNZ-FEHLRUECK only "K" or "P"
inline constexpr int kJan2013 = 20130101;     // LGA-FIKTIV; the PFLICHTBEITRAG rule with LGA-FIKTIV
inline constexpr int kJun2015 = 20150601;     // a lone "+" for an unknown name
inline constexpr int kDec2015End = 20151231;  // the last day of the marker AGDEU
inline constexpr int kJan2016 = 20160101;     // the 447-byte DSBE; DSKO version 04
inline constexpr int kMar2016End = 20160331;  // the last day of DSKO version 02
inline constexpr int kApr2016 = 20160401;     // a DSBE with "BVBEI" at byte 4 is refused
inline constexpr int kJan2018 = 20180101;     // DSBE versions 03; "A" sender numbers in the header
inline constexpr int kMar2018End = 20180331;  // the last day of DSBE version 02
inline constexpr int kJul2019 = 20190701;     // DSBE version 04
inline constexpr int kSep2019End = 20190930;  // the last day of DSBE version 03

// SenderKinds of the BEA header, by the direction of the file.
enum SenderKind : int {
  kToDasbv = 54,    // an employer to the DASBV (AGBVD, AGDEU until 20151231, AGBVB)
  kFromDasbv = 56,  // the DASBV to an employer (BVAGB)
};

inline constexpr DbfeCodes kDbfeCodes{DBFE001, DBFE910};

// DATUM-ERSTELLUNG of the DSKO and the DSBE (20 bytes), each with its own
// codes: not 20 digits (nothing further); the date not valid, after the
// processing date; with a VoszSummary whose DATUM-ERSTELLUNG is a valid date
// earlier than the record's date `earlier_in_summary`; then the time not
// valid, and on the processing day a time after the processing time.
struct CreationCodes {
  int not_numeric;
  int invalid_date;
  int after_processing_date;
  int later_than_summary;
  int invalid_time;
  int later_time;
};
// Answers the count, 9 at the ninth error; `created` receives the valid
// date (-1 when none).
int check_bea_creation(CheckState& st, const FieldBytes& stamp, int date, int time, const char* summary,
                       const CreationCodes& codes, int* created) noexcept;

int check_bea_vosz(CheckState& st, const char* record, int* length, int* sender_kind, char* summary,
                   const char* timestamp) noexcept;
int check_bea_dsko(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                   const char* timestamp) noexcept;
int check_bea_dsbe(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                   const char* timestamp) noexcept;
int check_bea_ncsz(CheckState& st, const char* record, int* length, const char* summary,
                   int record_count) noexcept;
// One DBFE block of a DSKO or DSBE: the error count, 9 at the ninth.
int check_bea_dbfe(CheckState& st, const char* block, int remaining) noexcept;

// The blocks behind a DSBE (blocks.cpp), each handed its position and the
// bytes remaining from it; each answers the error count, 9 at the ninth.
// The member's personal data (153 bytes).
int check_bea_dbmi(CheckState& st, const char* block, int remaining, int date) noexcept;
// The higher-insurance contribution (13 bytes); `meldevorgang` is the
// DSBE's MELDEVORGANG.
int check_bea_dbhb(CheckState& st, const char* block, int remaining, char meldevorgang) noexcept;
// The stock errors (92 bytes and 72 per entry): writes the entry count (0
// when ANBF is refused) unless the length test failed. The SenderKind and
// the date are not read.
int check_bea_dbbf(CheckState& st, const char* block, int remaining, int sender_kind, int date,
                   int* count) noexcept;

}  // namespace tvr::bea

#endif

// The ALG procedure module: the certificates that employers issue for the
// federal employment agency (the employment certificate DSAB, its variant
// DSEU and the certificate of secondary income DSNE), framed by VOSZ, DSKO
// and NCSZ, every file going to the agency's one receiver number. Record
// checks behind the six exports, and the checks of the certificates' blocks.
#ifndef TVR_EMPLOYER_ALG_ALG_H
#define TVR_EMPLOYER_ALG_ALG_H

#include "core/dates.h"
#include "core/frame.h"
#include "core/framing.h"
#include "core/values.h"
#include "employer/alg/messages.h"

namespace tvr::alg {

// The processing dates at which ALG rules change. A rule states its window
// with them: from(c.date, kJan2015), before(c.date, kJun2014),
// until(c.date, kJan2016End), within(date, kJan2016, kJan2016End).
inline constexpr int kDec2012 = 20121201;     // the country code SUD names a former state
inline constexpr int kJun2014 = 20140601;     // short family names no longer refused
inline constexpr int kJan2015 = 20150101;     // the certificates' version-02/03 layout; DBNA and DBAG codes; no ADRZU
inline constexpr int kJan2016 = 20160101;     // BATAG; DSKO version 04; certificate version 03
inline constexpr int kJan2016End = 20160131;  // the last day of DSKO version 02 and certificate version 02

// SenderKinds of the ALG header, named after their VFMM markers.
enum SenderKind : int {
  kAgtba = 67,  // an employer to the federal employment agency
  kBatag = 72,  // the agency to an employer (from 20160101)
};

// The agency's establishment number: the receiver of every ALG file.
inline constexpr int kAgency = 76665732;

inline constexpr DbfeCodes kDbfeCodes{DBFE001, DBFE910};

// The three certificates, as the blocks tell them apart.
enum RecordKind : int {
  kDsab = 1,
  kDseu = 2,
  kDsne = 3,
};

// The most entries of a counted block: the counts have two digits.
inline constexpr int kMaxEntries = 99;

// One DBEN (DSAB) or DBEE (DSEU) entry as the record collects it: the month
// begin and end (yyyymmdd, -1 when not valid), and for DBEN whether
// TATSURLTAGE and URLEG are zero (1 zero, 0 another value, -1 not numeric;
// -1 for DBEE). The block check sets every slot.
struct PayMonth {
  int begin;
  int end;
  int holiday_days_zero;  // TATSURLTAGE
  int holiday_pay_zero;   // URLEG
};

// One DBFZ entry: the absence begin and end (yyyymmdd, 0 for zeros, -1 when
// not valid). The block check sets every slot.
struct AbsencePeriod {
  int begin;
  int end;
};

// What a certificate collects while walking its entries, for the tests after
// the entries and for its termination block (DBKE or DBKU): living for one
// record check, no more than kMaxEntries per list.
struct CollectedLists {
  // The slots are written by their entries before they are read: not
  // cleared for each record.
  CollectedLists() noexcept {}  // NOLINT: leaves the slots uninitialised on purpose
  PayMonth months[kMaxEntries];
  int month_count = 0;
  AbsencePeriod absences[kMaxEntries];
  int absence_count = 0;
  bool fehlart_11 = false;  // a DBFZ entry with FEHLART 11
};

// What a certificate hands its blocks and what they hand back: the
// SenderKind and processing date, the record kind, the begin of employment
// (AVBEG, yyyymmdd; -1 when unknown), the DSNE's DBNE answer (1 when its
// SVBREGLF is all zeros; 0 for DSAB and DSEU), and the counts of entries
// without their begin dates that the record tests after the entries.
struct CertificateContext {
  int sender_kind = 0;
  int date = 0;
  RecordKind kind = kDsab;
  int avbeg = -1;
  int dbne_answer = 0;
  int dbse_zero_dates = 0;  // DBSE entries whose AESTEDATBEG is zeros
  int dbsv_zero_dates = 0;  // DBSV entries whose BYGRBEG and PERSGRBEG are both zeros
  // The record version: 1 before 20150101, else the VERSIONS-NR (2 or 3).
  int version = 1;
  int dbaz_unchanged = 0;     // DBAZ entries with AZAEGR "00"
  int dbez_unchanged = 0;     // DBEZ entries with AZAEGR "00"
  int dbez_hours = 0;         // DBEZ entries with an AZDUWOECH above 0
  int dbez_days = 0;          // DBEZ entries with an ATDUWOE above 0
  int fehlart = -1;           // the last DBFZ entry's FEHLART, -1 when not numeric
  CollectedLists lists{};
};

int check_alg_vosz(CheckState& st, const char* record, int* length, int* sender_kind, char* summary,
                   const char* timestamp) noexcept;
int check_alg_dsko(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                   const char* timestamp) noexcept;
int check_alg_dsab(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                   const char* timestamp) noexcept;
int check_alg_dseu(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                   const char* timestamp) noexcept;
int check_alg_dsne(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                   const char* timestamp) noexcept;
int check_alg_ncsz(CheckState& st, const char* record, int* length, const char* summary,
                   int record_count) noexcept;
// One DBFE block of a DSKO or certificate: the error count, 9 at the ninth.
int check_alg_dbfe(CheckState& st, const char* block, int remaining) noexcept;

// The blocks every certificate carries (person_blocks.cpp): the employee's
// name DBNA and address DBAN, the employer DBAG and a differing workplace
// DBAB. Each answers the error count, 9 at the ninth error.
int check_alg_dbna(CheckState& st, const char* block, int remaining, const CertificateContext& c) noexcept;
int check_alg_dban(CheckState& st, const char* block, int remaining, const CertificateContext& c) noexcept;
int check_alg_dbag(CheckState& st, const char* block, int remaining, const CertificateContext& c) noexcept;
int check_alg_dbab(CheckState& st, const char* block, int remaining, const CertificateContext& c) noexcept;

// The tax and social-insurance blocks (insurance_blocks.cpp), each one entry
// whose length depends on the processing date: DBSE (tax data; counts a
// zero AESTEDATBEG), DBSV (before 20150101; counts zero begin dates), DBSA
// and DBSB (from 20150101). Each answers the error count, 9 at the ninth.
int check_alg_dbse(CheckState& st, const char* block, int remaining, CertificateContext& c) noexcept;
int check_alg_dbsv(CheckState& st, const char* block, int remaining, CertificateContext& c) noexcept;
int check_alg_dbsa(CheckState& st, const char* block, int remaining, CertificateContext& c) noexcept;
int check_alg_dbsb(CheckState& st, const char* block, int remaining, CertificateContext& c) noexcept;

// The working-time, pay and absence blocks (pay_blocks.cpp): DBAZ and DBEZ
// count their unchanged working times (and DBEZ its average hours and days),
// DBEN and DBEE append their months and DBFZ its absence to the collected
// lists (the slots start at -1), DBFZ hands back its FEHLART; DBHA the home
// worker of a DSAB. The DSNE blocks: DBNE (hands back whether SVBREGLF is all
// zeros as the DBNE answer), DBNB and DBHN. Each answers the error count, 9
// at the ninth error.
int check_alg_dbaz(CheckState& st, const char* block, int remaining, CertificateContext& c) noexcept;
int check_alg_dbez(CheckState& st, const char* block, int remaining, CertificateContext& c) noexcept;
int check_alg_dben(CheckState& st, const char* block, int remaining, CertificateContext& c) noexcept;
int check_alg_dbee(CheckState& st, const char* block, int remaining, CertificateContext& c) noexcept;
int check_alg_dbfz(CheckState& st, const char* block, int remaining, CertificateContext& c) noexcept;
int check_alg_dbha(CheckState& st, const char* block, int remaining, CertificateContext& c) noexcept;
int check_alg_dbne(CheckState& st, const char* block, int remaining, CertificateContext& c) noexcept;
int check_alg_dbnb(CheckState& st, const char* block, int remaining, CertificateContext& c) noexcept;
int check_alg_dbhn(CheckState& st, const char* block, int remaining, CertificateContext& c) noexcept;

// The termination blocks (termination_blocks.cpp): DBKE behind a DSAB, DBKU
// behind a DSEU, each handed the collected lists, the FEHLART-11 flag, the
// date and the version in the context. Each answers the error count, 9 at
// the ninth error.
int check_alg_dbke(CheckState& st, const char* block, int remaining, CertificateContext& c) noexcept;
int check_alg_dbku(CheckState& st, const char* block, int remaining, CertificateContext& c) noexcept;

}  // namespace tvr::alg

#endif

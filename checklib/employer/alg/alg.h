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

}  // namespace tvr::alg

#endif

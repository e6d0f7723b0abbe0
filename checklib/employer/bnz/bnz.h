// The BNZ procedure module: the pay offices' monthly contribution statements
// (BW03, procedure marker BWBNV) to the health insurers, framed by a VOSZ
// header, a DSKO communication record and an NCSZ trailer. Record checks
// behind the four exports; BNZ is the twin of BNA, and the rules the two
// share are the contribution-statement kit's (core/statement.h), driven by
// BNZ's profile (statement_profile.cpp).
#ifndef TVR_EMPLOYER_BNZ_BNZ_H
#define TVR_EMPLOYER_BNZ_BNZ_H

#include "core/frame.h"
#include "core/statement.h"
#include "employer/bnz/messages.h"

namespace tvr::bnz {

// The processing dates at which BNZ rules change, besides the 2012 forms
// (kStatementForms2012) and the kit's version windows. KENNZ-FEHLRUECK "J"
// and "K" are accepted from the one, "N" up to the other.
inline constexpr int kJan2012 = 20120101;
inline constexpr int kDec2012End = 20130100;

// SenderKinds of the BNZ header, named after their VFMM markers (the
// numbering is the library's).
enum SenderKind : int {
  kBwbnv = 49,  // pay office (both forms)
  kKvtzs = 60,  // health insurer towards the pay offices (2012 form only)
};

// The header, communication record, statement and trailer; the 2012 forms
// of the header, statement and trailer, to which the first ones hand them.
int check_bnz_vosz(CheckState& st, const char* record, int* length, int* sender_kind, char* summary,
                   const char* timestamp) noexcept;
int check_bnz_vosz_from_2012(CheckState& st, const char* record, int* length, int* sender_kind, char* summary,
                             const char* timestamp) noexcept;
int check_bnz_dsko(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                   const char* timestamp) noexcept;
int check_bnz_bw03(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                   const char* timestamp, double* total) noexcept;
int check_bnz_bw03_from_2012(CheckState& st, const char* record, int* length, int sender_kind,
                             const char* summary, const char* timestamp) noexcept;
int check_bnz_ncsz(CheckState& st, const char* record, int* length, const char* summary, const char* timestamp,
                   int record_count, const double* control_sum) noexcept;
int check_bnz_ncsz_from_2012(CheckState& st, const char* record, int* length, const char* summary,
                             const char* timestamp, int record_count) noexcept;
// One DBFE block of a DSKO: the error count, 9 at the ninth.
int check_bnz_dbfe(CheckState& st, const char* block, int remaining) noexcept;

}  // namespace tvr::bnz

#endif

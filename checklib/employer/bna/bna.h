// The BNA procedure module: the employers' monthly contribution statements
// (BW02, procedure marker BWNAC) to the health insurers, framed by a VOSZ
// header, a DSKO communication record and an NCSZ trailer. Record checks
// behind the four exports; the rules it shares with BNZ, its twin, are the
// contribution-statement kit's (core/statement.h), driven by BNA's profile
// (statement_profile.cpp).
#ifndef TVR_EMPLOYER_BNA_BNA_H
#define TVR_EMPLOYER_BNA_BNA_H

#include "core/frame.h"
#include "core/statement.h"
#include "employer/bna/messages.h"

namespace tvr::bna {

// The processing dates at which BNA rules change, besides the 2012 forms
// (kStatementForms2012) and the kit's version windows. KENNZ-FEHLRUECK "K" is
// accepted from the one, "N" up to the other.
inline constexpr int kJan2012 = 20120101;
inline constexpr int kDec2012End = 20130100;

// SenderKinds of the BNA header, named after their VFMM markers (the
// numbering is the library's).
enum SenderKind : int {
  kBwnac = 48,  // employer (both forms)
  kKvtag = 59,  // health insurer towards the employers (2012 form only)
};

// The header, communication record, statement and trailer; the 2012 forms
// of the header, statement and trailer, to which the first ones hand them.
int check_bna_vosz(CheckState& st, const char* record, int* length, int* sender_kind, char* summary,
                   const char* timestamp) noexcept;
int check_bna_vosz_from_2012(CheckState& st, const char* record, int* length, int* sender_kind, char* summary,
                             const char* timestamp) noexcept;
int check_bna_dsko(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                   const char* timestamp) noexcept;
int check_bna_bw02(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                   const char* timestamp, double* total) noexcept;
int check_bna_bw02_from_2012(CheckState& st, const char* record, int* length, int sender_kind,
                             const char* summary, const char* timestamp) noexcept;
int check_bna_ncsz(CheckState& st, const char* record, int* length, const char* summary, const char* timestamp,
                   int record_count, const double* control_sum) noexcept;
int check_bna_ncsz_from_2012(CheckState& st, const char* record, int* length, const char* summary,
                             const char* timestamp, int record_count) noexcept;
// One DBFE block of a DSKO: the error count, 9 at the ninth.
int check_bna_dbfe(CheckState& st, const char* block, int remaining) noexcept;

}  // namespace tvr::bna

#endif

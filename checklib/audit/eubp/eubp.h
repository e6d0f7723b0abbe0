// The euBP procedure module: the data of the employer audit. An employer's
// payroll program sends payroll, employee, employer and booking records
// (DSAG, DSAN, DSBN, DSEK, DSKB, DSLA; markers AGBPL and AGBPF), the pension
// insurance sends records back (DSGM, DSSM, DSUM; markers RVBPL and RVBPF).
// Record checks behind the fourteen exports.
#ifndef TVR_AUDIT_EUBP_EUBP_H
#define TVR_AUDIT_EUBP_EUBP_H

#include "audit/eubp/messages.h"
#include "core/dates.h"
#include "core/frame.h"
#include "core/framing.h"

namespace tvr::eubp {

// The processing dates at which euBP rules change (the procedure's release
// dates). A rule states its window with them: from(date, kJan2016),
// until(date, kJun2016End). The A numbers count from core's kANumberDate.
inline constexpr int kJan2016 = 20160101;     // the new versions are accepted
inline constexpr int kMar2016End = 20160331;  // the shorter DSAG and DSAN, up to this day
inline constexpr int kJun2016End = 20160630;  // the old versions are accepted up to this day

// SenderKinds of the euBP header, named after their VFMM markers (the
// numbering is the library's).
enum SenderKind : int {
  kAgbpl = 61,  // employer's payroll program, first delivery
  kAgbpf = 62,  // employer's payroll program, further delivery
  kRvbpl = 63,  // pension insurance, first delivery
  kRvbpf = 64,  // pension insurance, further delivery
};

// The employer side (payroll program) and the pension side.
constexpr bool employer_side(int kind) noexcept { return kind == kAgbpl || kind == kAgbpf; }
constexpr bool pension_side(int kind) noexcept { return kind == kRvbpl || kind == kRvbpf; }

// The DBFE blocks inside euBP records.
inline constexpr DbfeCodes kDbfeCodes{DBFE001, DBFE910};

// The frame records and the DBFE block.
int check_eubp_vosz(CheckState& st, const char* record, int* length, int* sender_kind, char* summary,
                    const char* timestamp) noexcept;
int check_eubp_dsko(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                    const char* timestamp) noexcept;
int check_eubp_ncsz(CheckState& st, const char* record, int* length, const char* summary,
                    int record_count) noexcept;
// One DBFE block at `block` with `remaining` bytes from its start. Answers
// the count, 9 at the ninth error; the callers go on after either error and
// count the block as 76 bytes.
int check_eubp_dbfe(CheckState& st, const char* block, int remaining) noexcept;

// The data records, each (CheckState, record, length in/out, SenderKind,
// VoszSummary or null, CheckTimestamp); each answers its count, 9 at the
// ninth error.
int check_eubp_dsag(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                    const char* timestamp) noexcept;
int check_eubp_dsan(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                    const char* timestamp) noexcept;
int check_eubp_dsbn(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                    const char* timestamp) noexcept;
int check_eubp_dsek(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                    const char* timestamp) noexcept;
int check_eubp_dskb(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                    const char* timestamp) noexcept;
int check_eubp_dsla(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                    const char* timestamp) noexcept;
int check_eubp_dsgm(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                    const char* timestamp) noexcept;
int check_eubp_dssm(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                    const char* timestamp) noexcept;
int check_eubp_dsum(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                    const char* timestamp) noexcept;

// The records the procedure does not take: each records its one code
// ("DSKKZ99", "DSSLZ99") for any input.
int check_eubp_dskk(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                    const char* timestamp) noexcept;
int check_eubp_dssl(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                    const char* timestamp) noexcept;

}  // namespace tvr::eubp

#endif

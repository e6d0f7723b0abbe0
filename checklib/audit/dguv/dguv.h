// The DGUV procedure module: employers' reports to the statutory accident
// insurance (the wage statement DSLN, procedure "UVELN"; the master-data
// request DSAS, procedure "UVSDD") and the data centre's answer DSSD, every
// report going to the accident insurance's data centre. Record checks behind
// the six exports.
#ifndef TVR_AUDIT_DGUV_DGUV_H
#define TVR_AUDIT_DGUV_DGUV_H

#include "audit/dguv/messages.h"
#include "core/dates.h"
#include "core/frame.h"
#include "core/framing.h"
#include "core/values.h"

namespace tvr::dguv {

// The processing date from which the DGUV reports' stricter rules hold
// (the reporting year's bounds, the accident insurers refused as employers).
// The A numbers count from core's kANumberDate.
inline constexpr int kJul2017 = 20170701;

// SenderKinds of the DGUV header, named after their VFMM markers (the
// numbering is the library's).
enum SenderKind : int {
  kUnuvs = 75,  // employer requesting master data (DSAS, "UVSDD")
  kUvtun = 76,  // the data centre answering the employers
  kUnuvl = 77,  // employer sending the wage statement (DSLN, "UVELN")
};

// The senders that report to the data centre (the employers).
constexpr bool reports_to_data_centre(int kind) noexcept { return kind == kUnuvs || kind == kUnuvl; }

// The accident insurance's data centre: every report goes to it, and it
// sends the answers. In test mode the employers may still address it.
inline constexpr int kDataCentre = 95783331;

inline constexpr DbfeCodes kDbfeCodes{DBFE001, DBFE910};

// The first reporting year (MELDEJAHR) the reports accept.
inline constexpr int kFirstMeldejahr = 2016;
// From this day of the year (MMDD) on, the reports may name the following
// reporting year.
inline constexpr int kNextYearFrom = 1101;

// The wage groups of DSLN: a BBNR-GTS that the DGUV list refuses is still
// accepted when it is this insurer's ...
inline constexpr int kGtsOutsideList = 47009510;
// ... and the groups of a member of these insurers may name another insurer
// than BBNRUV.
inline constexpr int kBbnruvOtherGts1 = 14066582;
inline constexpr int kBbnruvOtherGts2 = 63800761;

// The state of one DSLN or DSAS check that the rules of its fixed part and
// the blocks of its DataBlockChain read and fill: which of the blocks the
// fixed part announces, and the values later rules read. Both records carry
// the same chain: DBAP, DBFU, then their DBFE blocks.
struct DguvContext {
  bool announces_dbap = false;  // MM-ANSPRECHPARTNER "J"
  bool announces_dbfu = false;  // MM-FUV-DATEN "J"
  int date = 0;                 // processing date
  int time = 0;                 // processing time
  bool cancellation = false;    // KENNZ-STORNO "J"
  int fehler_kz = -1;           // FEHLER-KZ, -1 when no digit
  int fehler_anzahl = 0;        // FEHLER-ANZAHL, 0 when no digit
  int bbnruv = -1;              // BBNRUV's eight digits, -1 when unreadable
  int meldejahr = -1;           // MELDEJAHR, -1 when not four digits
};

int check_dguv_vosz(CheckState& st, const char* record, int* length, int* sender_kind, char* summary,
                    const char* timestamp) noexcept;
int check_dguv_dsko(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                    const char* timestamp) noexcept;
// The data records ignore the SenderKind and the VoszSummary.
int check_dguv_dsln(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                    const char* timestamp) noexcept;
int check_dguv_dsas(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                    const char* timestamp) noexcept;
int check_dguv_dssd(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                    const char* timestamp) noexcept;
int check_dguv_ncsz(CheckState& st, const char* record, int* length, const char* summary,
                    int record_count) noexcept;
// One DBFE block of a DSKO, DSLN or DSAS record: the error count, 9 at the ninth.
int check_dguv_dbfe(CheckState& st, const char* block, int remaining) noexcept;

}  // namespace tvr::dguv

#endif

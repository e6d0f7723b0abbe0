// The SOKA-BAU procedure module: the reports of construction employers to the
// construction industry's holiday and pension fund. No header or trailer
// frames them: each report begins with the common head (reports.h), and what
// the reports of one file share (the RZAB of the file, the BKN, ED, currency
// and settlement period of a data group, the record counts and amount totals
// that GEMEL and SUMEL compare) lives in the FileContext of the caller's
// CheckHandle.
//
// Two layers per report:
//   check_sokabau_<report>  the record check: length, head, body, surplus.
//                           It reads and stores the FileContext keys through
//                           the pointers of its context (null without a
//                           handle) and hands its amounts back in it.
//   run_<report>            what the export does around it on the handle:
//                           the raise of GEMEL and SUMEL before the check,
//                           the counts, sums and clears after it.
#ifndef TVR_AUDIT_SOKABAU_SOKABAU_H
#define TVR_AUDIT_SOKABAU_SOKABAU_H

#include <cstdint>

#include "audit/sokabau/messages.h"
#include "core/dates.h"
#include "core/frame.h"
#include "core/handle.h"

namespace tvr::sokabau {

// ---- named values of the rules ----------------------------------------------------

// RZEP, the receiver of the reports: the fund, or with RecordFlags 0x10 the
// approval procedure's receiver; URMEL also reports to the Berlin fund.
inline constexpr char kRzepFund[] = "R0103008";
inline constexpr char kRzepApproval[] = "R0209007";
inline constexpr char kRzepBerlinFund[] = "00121605";

// SUMEL: the versions of one sending program that the fund no longer takes
// (SOFTWNR and VERNR as written, blank-padded to 10).
inline constexpr char kRetiredSoftware[] = "S0905801  ";
inline constexpr const char* kRetiredSoftwareVersions[] = {"4.5.022   ", "4.5.023   "};

// RAMEL: the most remaining holiday days RESTTAGE may give.
inline constexpr int kMaxRemainingDays = 35;

// ANMEL: the cancellation keys (MESC 9010 to 9042) are refused from this
// processing date on.
inline constexpr DateWindow kAnmelCancellationKeysRefused{20150101};

// ANMEL and BGMEL: a person born in a year later than the processing year
// minus this is too young to be reported.
inline constexpr int kMinimumAgeYears = 14;

// URMEL: the most days worked BTAGE a month may give, and for the Berlin fund.
inline constexpr int kMaxDaysWorked = 30;
inline constexpr int kMaxDaysWorkedBerlinFund = 31;
// URMEL: the first settlement year, the first one with ULZRK, the first with
// the hours lost through sickness and the winter season, and the most hours
// (in hundredths) those may give in a month, each and together.
inline constexpr int kUrmelFirstYear = 2002;
inline constexpr int kUrmelUlzrkFirstYear = 2007;
inline constexpr int kUrmelLostHoursFirstYear = 2013;
inline constexpr int kUrmelMaxLostHours = 25000;

// ---- what a report check reads and hands back -------------------------------------

// The FileContext keys a report stores or compares, each null when the report
// does not have the field or runs without a handle: RZAB, BKN and ED in every
// report, the currency key WKZ in BEMEL, BGMEL, RAMEL, SIMEL and URMEL, the
// settlement month and period in SIMEL and URMEL.
struct ReportKeys {
  char* rzab = nullptr;  // 8 bytes
  std::int32_t* bkn = nullptr;
  std::int32_t* ed = nullptr;
  char* wkz = nullptr;  // 3 bytes
  std::int32_t* abrmonat = nullptr;
  std::int32_t* abrjahr = nullptr;
};

// Each report's context: its keys, and the amounts it hands back (each 0
// unless its field holds digits) or the counts and sums it compares (each 0
// without a handle, which compares nothing).
struct AnmelContext {
  ReportKeys keys;
};
struct BemelContext {
  ReportKeys keys;
  std::int64_t blsum = 0;  // gross wage total BLSUM
  std::int64_t byan = 0;   // salaried employees' contributions BYAN
  std::int64_t tby = 0;    // daily contributions TBY
};
struct BgmelContext {
  ReportKeys keys;
  std::int64_t gross_pay = 0;
};
struct GemelContext {
  ReportKeys keys;
  std::int32_t group_count = 0;  // the group's SIMEL records and this GEMEL
  std::int64_t gsbtrg_sum = 0;
  std::int64_t enbtrg_sum = 0;
};
struct RamelContext {
  ReportKeys keys;
  std::int64_t restansp = 0;  // remaining entitlement amount RESTANSP
};
struct SimelContext {
  ReportKeys keys;
  std::int64_t gsbtrg = 0;  // credit amount GSBTRG
  std::int64_t enbtrg = 0;  // withdrawal amount ENBTRG
};
struct SumelContext {
  ReportKeys keys;
  std::int32_t file_record_count = 0;  // the reports since the last SUMEL and this SUMEL
  std::int64_t urmel_wage_sum = 0;
  std::int64_t urmel_holiday_pay_sum = 0;
  std::int64_t restansp_sum = 0;
  std::int64_t blsum_sum = 0;
  std::int64_t byan_sum = 0;
  std::int64_t tby_sum = 0;
  std::int64_t bgmel_sum = 0;
};
struct UrmelContext {
  ReportKeys keys;
  std::int64_t gross_wage = 0;
  std::int64_t holiday_pay = 0;  // ULVGT
};

// ---- the record checks ----------------------------------------------------------
// Each takes the CheckState, the record, the length argument (the full length
// written back whenever the given length differs) and the CheckTimestamp, and
// answers the count (9 at the ninth error).

int check_sokabau_anmel(CheckState& st, const char* record, int* length, const char* timestamp,
                        AnmelContext& c) noexcept;
int check_sokabau_bemel(CheckState& st, const char* record, int* length, const char* timestamp,
                        BemelContext& c) noexcept;
int check_sokabau_bgmel(CheckState& st, const char* record, int* length, const char* timestamp,
                        BgmelContext& c) noexcept;
int check_sokabau_gemel(CheckState& st, const char* record, int* length, const char* timestamp,
                        GemelContext& c) noexcept;
int check_sokabau_ramel(CheckState& st, const char* record, int* length, const char* timestamp,
                        RamelContext& c) noexcept;
int check_sokabau_simel(CheckState& st, const char* record, int* length, const char* timestamp,
                        SimelContext& c) noexcept;
int check_sokabau_sumel(CheckState& st, const char* record, int* length, const char* timestamp,
                        SumelContext& c) noexcept;
int check_sokabau_urmel(CheckState& st, const char* record, int* length, const char* timestamp,
                        UrmelContext& c) noexcept;

// ANNR (13 characters): 0 when all are digits and the first six form a date
// JJMMTT (day 00 allowed, years below 30 in the 2000s), else -1.
int check_annr(const char* annr) noexcept;

// ---- the exports' work on the handle ----------------------------------------------
// One per report, behind its export (exports.def): hands the record check the
// FileContext keys and values it uses (none without a handle), runs it, and
// then, with a handle, adds the report to the file's counts and sums and
// closes a group (GEMEL) or the file's totals (SUMEL): all of that unless
// errors were recorded under RecordFlags 0x20. GEMEL raises the group count
// and SUMEL the file record count before their check, whatever its outcome.

int run_anmel(CheckState& st, const char* record, int* length, const HandleSettings& settings) noexcept;
int run_bemel(CheckState& st, const char* record, int* length, const HandleSettings& settings) noexcept;
int run_bgmel(CheckState& st, const char* record, int* length, const HandleSettings& settings) noexcept;
int run_gemel(CheckState& st, const char* record, int* length, const HandleSettings& settings) noexcept;
int run_ramel(CheckState& st, const char* record, int* length, const HandleSettings& settings) noexcept;
int run_simel(CheckState& st, const char* record, int* length, const HandleSettings& settings) noexcept;
int run_sumel(CheckState& st, const char* record, int* length, const HandleSettings& settings) noexcept;
int run_urmel(CheckState& st, const char* record, int* length, const HandleSettings& settings) noexcept;

}  // namespace tvr::sokabau

#endif

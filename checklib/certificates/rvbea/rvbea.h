// The RV-BEA procedure module: the pension insurance asks employers for
// earnings certificates and employers send them. An employer registers for
// the procedure (DXRR), the pension insurer requests certificate data for a
// person (DXAR), and the employer answers with the certificate (DXEB). Its
// files are framed by the VOSX header, the DXKO communication record and the
// NCSX trailer (core/framing_vosx.h). The fixed number of the pension
// insurance on either side of a file is core's kRvReceiver.
#ifndef TVR_CERTIFICATES_RVBEA_RVBEA_H
#define TVR_CERTIFICATES_RVBEA_RVBEA_H

#include "certificates/rvbea/messages.h"
#include "core/dates.h"
#include "core/frame.h"
#include "core/record_view.h"

namespace tvr::rvbea {

// The SenderKinds the VOSX's procedure marker gives.
enum SenderKind : int {
  kArv = 78,  // "ARV": a file from an employer to the pension insurance
  kRva = 79,  // "RVA": a file from the pension insurance to an employer
};

// From this processing date DXAR and DXEB take version 010100 in place of
// 010000, and DXRR refuses an 'A' number as BBNRAS.
inline constexpr int kJan2019 = 20190101;

// VERSIONSNUMMER of the data records, compared as numbers (a version that is
// not digits counts as below every version).
inline constexpr int kVersion010000 = 10000;
inline constexpr int kVersion010100 = 10100;

constexpr bool takes_010000(int date) noexcept { return before(date, kJan2019); }
constexpr bool takes_010100(int date) noexcept { return from(date, kJan2019); }
constexpr bool dxrr_takes_a_number(int date) noexcept { return before(date, kJan2019); }

// ---- layouts ----------------------------------------------------------------------

// The DXRR head, in front of the registration entries.
struct DxrrHeadLayout {
  Field kennung{0, 4};
  Field versionsnummer{4, 6};
  Field ds_id{10, 32};
  Field bbnras{42, 15};  // 8 characters, 7 blanks
  Field bbnrvu{57, 15};  // 8 characters, 7 blanks
  Field anzahl_registrierung{72, 2};
};
inline constexpr DxrrHeadLayout kDxrrHead{};
inline constexpr int kDxrrHeadLength = 74;
static_assert(fields_chain(kDxrrHead, kDxrrHeadLength));

// One registration entry of DXRR.
struct RegistrationLayout {
  Field hauptverfahren{0, 15};  // "rvBEA", 10 blanks
  Field teilverfahren{15, 15};  // "GML57" or "BESCH", 10 blanks
  Field teilnahme{30, 1};
  Field reserve{31, 100};
};
inline constexpr RegistrationLayout kRegistration{};
inline constexpr int kRegistrationLength = 131;
inline constexpr int kRegistrationNeeded = 31;  // the bytes an entry must hold before its RESERVE
static_assert(fields_chain(kRegistration, kRegistrationLength));

// The head DXAR and DXEB share.
struct RequestHeadLayout {
  Field kennung{0, 4};
  Field versionsnummer{4, 6};
  Field ds_id{10, 32};
  Field bbnras{42, 15};  // 8 characters, 7 blanks
  Field bbnrvu{57, 15};  // 8 characters, 7 blanks
  Field bezugs_id{72, 32};  // not tested
  Field vsnr{104, 12};
  Field azvu{116, 20};
  Field anfgr{136, 15};    // "GML57", 10 blanks
  Field anfgr_vers{151, 6};  // not tested
};
inline constexpr RequestHeadLayout kRequestHead{};
inline constexpr int kRequestHeadLength = 157;
static_assert(fields_chain(kRequestHead, kRequestHeadLength));

// DXAR: the count of value names behind the head, each name 15 bytes (not
// tested), then the month count, the months, 208 untested bytes and the
// RESERVE.
inline constexpr int kDxarValueCountLength = 3;
inline constexpr int kDxarValueNameLength = 15;
inline constexpr int kDxarMonthCountLength = 2;
inline constexpr int kDxarFurtherLength = 208;
inline constexpr int kReserveLength = 100;

// One month of DXAR.
struct DxarMonthLayout {
  Field eb_jahr{0, 4};
  Field eb_monat{4, 2};
  Field reserve{6, 100};
};
inline constexpr DxarMonthLayout kDxarMonth{};
inline constexpr int kDxarMonthLength = 106;
inline constexpr int kDxarMonthNeeded = 6;
static_assert(fields_chain(kDxarMonth, kDxarMonthLength));

// DXEB's fields behind the head.
struct DxebBodyLayout {
  Field hinderungsgrund{0, 2};
  Field anzahl_monate{2, 2};
};
inline constexpr DxebBodyLayout kDxebBody{};
inline constexpr int kDxebBodyLength = 4;
static_assert(fields_chain(kDxebBody, kDxebBodyLength));

// The head of one DXEB month, in front of its values and its RESERVE of 500.
struct DxebMonthHeadLayout {
  Field eb_jahr{0, 4};
  Field eb_monat{4, 2};
  Field hinderungsgrund{6, 2};
  Field anzahl_eb_wert{8, 3};
};
inline constexpr DxebMonthHeadLayout kDxebMonthHead{};
inline constexpr int kDxebMonthHeadLength = 11;
inline constexpr int kDxebMonthReserveLength = 500;
inline constexpr int kDxebMonthLength = kDxebMonthHeadLength + kDxebMonthReserveLength;  // without its values
static_assert(fields_chain(kDxebMonthHead, kDxebMonthHeadLength));

// One value of a DXEB month.
struct DxebValueLayout {
  Field name{0, 15};
  Field value{15, 15};  // not tested
};
inline constexpr DxebValueLayout kDxebValue{};
inline constexpr int kDxebValueLength = 30;
inline constexpr int kDxebValueNeeded = 16;
static_assert(fields_chain(kDxebValue, kDxebValueLength));

// Full lengths without entries and the least lengths with RecordFlags 1.
inline constexpr int kDxrrLength = kDxrrHeadLength + kReserveLength;  // 174
inline constexpr int kDxrrMinimum = 105;
inline constexpr int kDxarLength = kRequestHeadLength + kDxarValueCountLength + kDxarMonthCountLength +
                                   kDxarFurtherLength + kReserveLength;  // 470
inline constexpr int kDxarMinimum = 168;
inline constexpr int kDxebLength = kRequestHeadLength + kDxebBodyLength + kReserveLength;  // 261
inline constexpr int kDxebMinimum = 161;
static_assert(kDxrrLength == 174 && kDxarLength == 470 && kDxebLength == 261);

// ---- the checkers ----------------------------------------------------------------
// Each takes (CheckState&, record, length, then the export's own arguments)
// and answers the count.

int check_rvbea_vosx(CheckState& st, const char* record, int* length, int* sender_kind, char* summary,
                     const char* timestamp) noexcept;
int check_rvbea_dxko(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                     const char* timestamp) noexcept;
int check_rvbea_dxrr(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                     const char* timestamp) noexcept;
int check_rvbea_dxar(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                     const char* timestamp) noexcept;
int check_rvbea_dxeb(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                     const char* timestamp) noexcept;
int check_rvbea_ncsx(CheckState& st, const char* record, int* length, const char* summary,
                     int record_count) noexcept;

}  // namespace tvr::rvbea

#endif

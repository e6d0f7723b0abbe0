// The KSK procedure module: the reports between the artists' social
// insurance fund and the health insurers, insured persons (DSKS) and
// membership data (DSMK). Record checks behind the four exports.
#ifndef TVR_INSURED_KSK_KSK_H
#define TVR_INSURED_KSK_KSK_H

#include "core/dates.h"
#include "core/frame.h"
#include "core/framing.h"
#include "core/values.h"
#include "insured/ksk/messages.h"

namespace tvr::ksk {

// The processing dates at which KSK rules change. A rule states its window
// with them: before(c.date, kJun2014), from(c.date, kDec2012).
inline constexpr int kDec2012 = 20121201;  // DBAN: LDKZ "SUD" refused as well
inline constexpr int kJun2014 = 20140601;  // DBNA007 for SenderKind 6 only before this day

// SenderKinds of the KSK header, named after their VFMM markers (the
// numbering is the library's): files from the fund and from a health
// insurer, and the transfer through the data-acceptance office.
enum SenderKind : int {
  kWltkv = 5,
  kKvtwl = 6,
  kKsmnk = 65,  // from the artists' social insurance fund
  kKvmnk = 66,  // from a health insurer
};

// The artists' social insurance fund's establishment number, and the second
// number that the membership records accept as their partner.
inline constexpr int kFundNumber = 28180427;
inline constexpr int kPartnerNumber = 1085914;
// The partner of a membership record, and the receiver of a health
// insurer's file: the fund or its partner.
constexpr bool is_fund_or_partner(int number) noexcept { return one_of(number, kPartnerNumber, kFundNumber); }

inline constexpr DbfeCodes kDbfeCodes{DBFE001, DBFE910};

int check_ksk_vosz(CheckState& st, const char* record, int* length, int* sender_kind, char* summary,
                   const char* timestamp) noexcept;
int check_ksk_dsks(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                   const char* timestamp) noexcept;
int check_ksk_dsmk(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                   const char* timestamp) noexcept;
int check_ksk_ncsz(CheckState& st, const char* record, int* length, const char* summary,
                   int record_count) noexcept;
// One DBFE block of a DSKS or DSMK record: the error count, 9 at the ninth.
int check_ksk_dbfe(CheckState& st, const char* block, int remaining) noexcept;

}  // namespace tvr::ksk

#endif

// The DEUEV procedure module: record checks behind the nine exports.
#ifndef TVR_INSURED_DUA_DUA_H
#define TVR_INSURED_DUA_DUA_H

#include "core/frame.h"
#include "core/framing.h"
#include "insured/dua/messages.h"

namespace tvr::dua {

// SenderKinds of the DEUEV header (the VFMM markers).
enum SenderKind : int {
  kAgdeu = 3,   // employer
  kKvdeu = 4,
  kWltkv = 5,
  kKvtwl = 6,
  kKvtrv = 7,   // health insurer towards the pension insurance
  kBatrv = 8,
  kKttrv = 9,
  kBwtrv = 10,
  kBztrv = 11,
  kPvtrv = 12,  // care insurer towards the pension insurance
  kKstrv = 13,
  kZftrv = 14,
  kAgtrv = 15,  // employer towards the pension insurance
  kKstkv = 16,
  kBftds = 18,
  kDstbf = 19,
  kRvtag = 37,
  kRvtkv = 38,  // pension insurance towards the health insurer
  kRvtzf = 45,
  kAgbvb = 54,
  kAgbvd = 55,  // DASBV: employer towards a professional pension scheme
  kBvagd = 59,  // DASBV: professional pension scheme towards the employer
  kZstrv = 73,
};

inline constexpr bool is_employer(int sender_kind) noexcept {
  return sender_kind == kAgdeu || sender_kind == kAgtrv;
}

inline constexpr DbfeCodes kDbfeCodes{DBFE001, DBFE910};

int check_dua_vosz(CheckState& st, const char* record, int* length, int* sender_kind, char* summary,
                   const char* timestamp) noexcept;
int check_dua_dsko(CheckState& st, const char* record, int* length, int sender_kind,
                   const char* summary, const char* timestamp) noexcept;
int check_dua_ncsz(CheckState& st, const char* record, int* length, const char* summary,
                   int record_count) noexcept;
int check_dua_dbfe(CheckState& st, const char* block, int remaining) noexcept;

int check_dua_dsme(CheckState& st, const char* record, int* length, int sender_kind,
                   const char* summary, const char* timestamp) noexcept;
int check_dua_dsae(CheckState& st, const char* record, int* length, int sender_kind,
                   const char* summary, const char* timestamp) noexcept;
int check_dua_dsbd(CheckState& st, const char* record, int* length, int sender_kind,
                   const char* summary, const char* timestamp) noexcept;
int check_dua_dskk(CheckState& st, const char* record, int* length, int sender_kind,
                   const char* summary, const char* timestamp) noexcept;
int check_dua_dsqu(CheckState& st, const char* record, int* length, int sender_kind,
                   const char* summary, const char* timestamp) noexcept;
int check_dua_dsvv(CheckState& st, const char* record, int* length, int sender_kind,
                   const char* summary, const char* timestamp) noexcept;

}  // namespace tvr::dua

#endif

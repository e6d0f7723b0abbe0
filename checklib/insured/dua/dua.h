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
  kKvtwl = 6,   // health insurers (KVTWL, KVTRV)
  kKvtrv = 7,
  kBatrv = 8,   // employment agency
  kKttrv = 9,
  kBwtrv = 10,
  kPvtrv = 12,
  kAgtrv = 15,  // employer towards the pension insurance
  kBftds = 18,
  kDstbf = 19,
  kSotbf = 20,
  kUetbf = 22,
  kRvtba = 39,  // pension insurance towards the employment agency
  kRvtkt = 40,
  kRvtbw = 41,
  kUnmarked43 = 43,  // no VFMM gives it; the periods report still lists it
  kAgbvb = 54,
  kAgbvd = 55,  // DASBV: employer towards a professional pension scheme
  kBvagd = 59,  // DASBV: professional pension scheme towards the employer
  kZstrv = 73,
  kRvtkv = 38,  // pension insurance towards the health insurers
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

// SenderKinds of the exchanges among the health insurers, the nursing-care
// funds and the artists' social fund.
inline constexpr int kWltkv = 5;
inline constexpr int kKstkv = 16;
inline constexpr int kKvtks = 17;

// The VSNR area numbers that mark an interim number: 00, 41, 77, 83-88, 91, 92, 94.
inline constexpr bool is_interim_vsnr_area(int area) noexcept {
  return area == 0 || area == 41 || area == 77 || (area >= 83 && area <= 88) || area == 91 || area == 92 ||
         area == 94;
}

}  // namespace tvr::dua

#endif

// The DSME report: the values its fixed part hands to the data-block chain and
// the block checks of that chain.
#ifndef TVR_INSURED_DUA_DSME_H
#define TVR_INSURED_DUA_DSME_H

#include "core/frame.h"

namespace tvr::dua {

inline constexpr int kDsmeShortLength = 190;    // versions 01 and 02
inline constexpr int kDsmeShortMinimum = 184;
inline constexpr int kDsmeLongLength = 559;     // versions 03 and 04
inline constexpr int kDsmeLongMinimum = 360;

// The state of one DSME check: what the fixed part found and what the blocks
// hand back to the rules that follow them.
struct DsmeContext {
  // Processing date and time, the caller's arguments.
  int date = 0;
  int time = 0;
  int flags = 0;
  int charset = 0;
  int sender_kind = 0;
  const char* summary = nullptr;  // VoszSummary or null

  // The fixed part.
  int version = 0;           // 1 to 4
  bool dasbv = false;        // SenderKind 55 or 59
  bool employer = false;     // SenderKind 3 or 15
  int verfahren = 0;         // DEUEV 0, "KVNR " 1, "RVSNR" 2
  int sender = -1;           // ABSENDERNUMMER as a number (-1 unreadable)
  int receiver = -1;         // EMPFAENGERNUMMER as a number (-1 unreadable)
  int created = -1;          // DATUM-ERSTELLUNG date, -1 when not valid
  int fehler_kz = 0;
  int fehler_anzahl = 0;
  const char* vsnr = nullptr;  // the 12 VSNR bytes (blank-padded copy)
  bool vsnr_given = false;
  bool itvsnr = false;
  int vsnr_area = 0;
  int birth_date = 0;        // from the VSNR, month 00 and day 00 corrected
  const char* vstr = nullptr;  // the 2 VSTR bytes
  int bbnrvu = 0;            // BBNRVU as a number (0 when not digits)
  int bbnrvu_prefix = 0;     // BBNRVU / 100000: 985, 987, 996, 99 (for 099) ...
  const char* azvu = nullptr;  // the 20 AZ-VU bytes
  int bbnr_kk = 0;
  int match = -1;            // pension-scheme match of the member number (DASBV mode), else -1
  int persgr = 0;
  int gd = 0;
  int sasc = -1;             // nationality key, -1 when blank
  unsigned char kennzsta = ' ';
  int me = 0, na = 0, gb = 0, an = 0, eu = 0, uv = 0, ks = 0, sv = 0, vr = 0, rg = 0, so = 0, kv = 0;
  unsigned char mm_uebermittlung = ' ';
  bool mmkv_blank = true;
  bool produkt_blank = false;
  bool modifikation_blank = false;
  bool datensatz_id_refused = false;
  bool bm_daten = false;     // MM-BMDATEN "J": DBBF or DBBM follows
  int side_value = 0;        // the value handed to DBME

  // Handed back by the blocks.
  int cancel = 0;            // the latest cancellation mark (1 J, 0 N, -1 invalid)
  int zrbg = -1;             // DBME ZEITRAUM-BEGINN, -1 when not a valid date
  int zren = 0;              // DBME ZEITRAUM-ENDE
  int dbme_alv = 0;          // DBME's ALV digit of the BEITRAGSGRUPPE
  int first_name_plus = 0;   // DBNA: the first name is "+" alone
  int dbgb_birth_date = 0;   // DBGB: GBDT (0 not numeric, -1 invalid)
  int dbgb_place_given = -1; // DBGB: GB-ORT given (1), blank (0), no DBGB (-1)
  int dbkv_long_form = 0;
};

bool is_r_bbnrvu(int bbnrvu) noexcept;  // the miners' insurer: 9800000-9899999, 98000000-98099999

// ---- block lengths, each stated in its block's file ---------------------------------------
extern const int kDbeuLength;
extern const int kDbksLength;
extern const int kDbsvLength;
extern const int kDbvrLength;
extern const int kDbrgLength;
extern const int kDbsoLength;
// DBUV: its base and entries in the layout of the DSME version.
int dbuv_length(int version, int count) noexcept;

// ---- block checks ---------------------------------------------------------------------
// Each answers the error count, 9 at the ninth error.

int check_dua_dbme(CheckState& st, const char* block, int remaining, DsmeContext& ctx) noexcept;
int check_dua_dbna(CheckState& st, const char* block, int remaining, int sender_kind, int date,
                   int* first_name_plus) noexcept;
int check_dua_dbgb(CheckState& st, const char* block, int remaining, int sender_kind, int date,
                   const char* vsnr, int* birth_date, int* birth_place_given, int itvsnr, int cancel,
                   int sasc, int match, int gd, int first_name_plus, int version,
                   int blank_place_passes) noexcept;
int check_dua_dban(CheckState& st, const char* block, int remaining, int sender_kind, int date) noexcept;
int check_dua_dbeu(CheckState& st, const char* block, int remaining, DsmeContext& ctx) noexcept;
int check_dua_dbuv_v01(CheckState& st, const char* block, int remaining, DsmeContext& ctx, int* count) noexcept;
int check_dua_dbuv_v02(CheckState& st, const char* block, int remaining, DsmeContext& ctx, int* count) noexcept;
int check_dua_dbks(CheckState& st, const char* block, int remaining, DsmeContext& ctx) noexcept;
int check_dua_dbsv(CheckState& st, const char* block, int remaining, DsmeContext& ctx) noexcept;
int check_dua_dbvr(CheckState& st, const char* block, int remaining, DsmeContext& ctx) noexcept;
int check_dua_dbrg(CheckState& st, const char* block, int remaining, DsmeContext& ctx) noexcept;
// Hands its cancellation mark back through ctx.cancel.
int check_dua_dbso(CheckState& st, const char* block, int remaining, DsmeContext& ctx) noexcept;
int check_dua_dbkv(CheckState& st, const char* block, int remaining, int* cancel, int persgr,
                   int bbnrvu, int date, int created, int vsnr_given, int* long_form,
                   int version) noexcept;
int check_dua_dbbf(CheckState& st, const char* block, int remaining, int sender_kind, int date,
                   int* count) noexcept;
int check_dua_dbbm(CheckState& st, const char* block, int remaining, int persgr, int gd, int me,
                   int kv, int sender_kind, int date) noexcept;

}  // namespace tvr::dua

#endif

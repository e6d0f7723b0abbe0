// The DSME report: the values its fixed part hands to the data-block chain and
// the block checks of that chain.
#ifndef TVR_INSURED_DUA_DSME_H
#define TVR_INSURED_DUA_DSME_H

#include <cstdint>

#include "core/betriebsnummer.h"
#include "core/frame.h"
#include "core/record_view.h"
#include "core/values.h"
#include "insured/dua/dbme.h"
#include "insured/dua/dbuv.h"
#include "insured/dua/insurance_facts_blocks.h"
#include "insured/dua/kv_blocks.h"
#include "insured/dua/person_blocks.h"

namespace tvr::dua {

inline constexpr int kDsmeShortLength = 190;    // versions 01 and 02
inline constexpr int kDsmeShortMinimum = 184;
inline constexpr int kDsmeLongLength = 559;     // versions 03 and 04
inline constexpr int kDsmeLongMinimum = 360;

// The fixed part of every version (versions 01 and 02 end here).
struct DsmeLayout {
  Field kennung{0, 4};
  Field verfahren{4, 5};          // "DEUEV", "KVNR " or "RVSNR"
  Field absendernummer{9, 15};    // 8 characters and 7 blanks
  Field empfaengernummer{24, 15};
  Field versions_nr{39, 2};
  Field datum_erstellung{41, 20};  // date, time, six further digits
  Field fehler_kz{61, 1};
  Field fehler_anzahl{62, 1};      // DBFE blocks behind the data blocks
  Field vsnr{63, 12};              // or the ITVSNR of an insurance body
  Field vstr{75, 2};               // insurance carrier key
  Field bbnrvu{77, 15};            // the reporting establishment, 8 + 7 blanks
  Field az_vu{92, 20};             // the establishment's file reference
  Field bbnr_kk{112, 15};          // the health insurer, 8 + 7 blanks
  Field mitgliedsnummer{127, 20};  // member number with a professional pension scheme
  Field bbnr_as{147, 15};
  Field persgr{162, 3};
  Field gd{165, 2};                // reason for the report
  Field sasc{167, 3};              // nationality key
  Field mmme{170, 1};              // DBME follows
  Field mmna{171, 1};              // DBNA follows
  Field mmgb{172, 1};              // DBGB follows
  Field mman{173, 1};              // DBAN follows
  Field mmeu{174, 1};              // DBEU follows
  Field mmuv{175, 1};              // DBUV follows
  Field mmks{176, 1};              // DBKS follows
  Field mmsv{177, 1};              // DBSV follows
  Field mmvr{178, 1};              // DBVR follows
  Field mmrg{179, 1};              // DBRG follows
  Field kennz_uebergang{180, 1};
  Field mm_uebermittlung{181, 1};
  Field kennzup{182, 1};
  Field mmso{183, 1};              // DBSO follows
  Field kennzsta{184, 1};
  Field mmue{185, 1};
  Field vernrkp{186, 2};
  Field mmkv{188, 1};              // DBKV follows (from 20111201)
  Field reserve_189{189, 1};
};
inline constexpr DsmeLayout kDsme{};
static_assert(fields_chain(kDsme, kDsmeShortLength));

// Versions 03 and 04: the long fixed part. The two differ at NEBENVERSIONS-NR
// and at the sender number towards the pension insurance.
struct DsmeLongHead : DsmeLayout {
  Field datum_verarbeitung{190, 20};  // zeros, or date and time
};
struct DsmeLongTail {
  Field reserve_360{360, 99};
  Field reserve_459{459, 100};
};
struct DsmeV03Layout : DsmeLongHead {
  Field nebenversions_nr{210, 2};
  Field produkt_identifier{212, 7};
  Field modifikations_identifier{219, 8};
  Field datensatz_id{227, 32};
  Field reserve_259{259, 100};
  Field mm_bmdaten{359, 1};  // DBBF (before 2018) or DBBM follows
  DsmeLongTail tail;
};
struct DsmeV04Layout : DsmeLongHead {
  Field reserve_210{210, 2};
  Field produkt_identifier{212, 7};
  Field modifikations_identifier{219, 8};
  Field datensatz_id{227, 32};
  Field absnrv{259, 15};     // the sender number towards the pension insurance, 8 + 7 blanks
  Field reserve_274{274, 85};
  Field mm_bmdaten{359, 1};
  DsmeLongTail tail;
};
inline constexpr DsmeV03Layout kDsmeV03{};
inline constexpr DsmeV04Layout kDsmeV04{};
static_assert(fields_chain(kDsmeV03, kDsmeLongLength));
static_assert(fields_chain(kDsmeV04, kDsmeLongLength));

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
  // The eight characters of ABSENDERNUMMER and EMPFAENGERNUMMER (as one word)
  // and their reading as a Betriebsnummer: BBNRVU, BBNR-KK and ABSNRV mostly
  // repeat one of them and take that reading.
  std::uint64_t sender_text = 0;
  std::uint64_t receiver_text = 0;
  BetriebsnummerText sender_number;
  BetriebsnummerText receiver_number;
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
  int dbbf_count = 0;        // DBBF: its entries

  // What DBNA, DBGB and DBAN read of the record and hand on to each other,
  // filled once when the chain starts.
  PersonContext person;
};

bool is_r_bbnrvu(int bbnrvu) noexcept;  // the miners' insurer: 9800000-9899999, 98000000-98099999

// ---- block checks ---------------------------------------------------------------------
// Each answers the error count, 9 at the ninth error.

int check_dua_dbme(CheckState& st, const char* block, int remaining, DsmeContext& ctx) noexcept;
int check_dua_dbeu(CheckState& st, const char* block, int remaining, DsmeContext& ctx) noexcept;
int check_dua_dbuv_v01(CheckState& st, const char* block, int remaining, DsmeContext& ctx, int* count) noexcept;
int check_dua_dbuv_v02(CheckState& st, const char* block, int remaining, DsmeContext& ctx, int* count) noexcept;
int check_dua_dbks(CheckState& st, const char* block, int remaining, DsmeContext& ctx) noexcept;
int check_dua_dbsv(CheckState& st, const char* block, int remaining, DsmeContext& ctx) noexcept;
int check_dua_dbvr(CheckState& st, const char* block, int remaining, DsmeContext& ctx) noexcept;
int check_dua_dbrg(CheckState& st, const char* block, int remaining, DsmeContext& ctx) noexcept;
// Hands its cancellation mark back through ctx.cancel.
int check_dua_dbso(CheckState& st, const char* block, int remaining, DsmeContext& ctx) noexcept;
// DBKV: hands back its form and cancellation mark. DBBF: its entry count.
int check_dua_dbkv(CheckState& st, const char* block, int remaining, DsmeContext& ctx) noexcept;
int check_dua_dbbf(CheckState& st, const char* block, int remaining, DsmeContext& ctx) noexcept;
int check_dua_dbbm(CheckState& st, const char* block, int remaining, DsmeContext& ctx) noexcept;
// Whether DBKV has its long form on the processing date with that many bytes.
bool dbkv_long_form(int date, int remaining) noexcept;

}  // namespace tvr::dua

#endif

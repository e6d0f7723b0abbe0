// DSER, the employer's claim for the reimbursement of sick pay, employment-ban
// pay or the maternity-benefit supplement: the layouts of its fixed part (five
// versions, two lengths) and of its reimbursement blocks DBAU, DBBT and DBZU
// (three lengths each by DSER version), the state the record check hands its
// blocks, and the block checks.
#ifndef TVR_EMPLOYER_AAG_DSER_H
#define TVR_EMPLOYER_AAG_DSER_H

#include "core/frame.h"
#include "core/framing.h"
#include "core/record_view.h"
#include "employer/aag/blocks.h"

namespace tvr::aag {

// The fixed part of versions 01 to 03 and of versions 04 and 05, and the least
// bytes of each with RecordFlags 1. Which one a claim must have goes by the
// processing date: the shorter before 20160331.
inline constexpr int kDserLength = 223;
inline constexpr int kDserMinimum = 199;
inline constexpr int kDserV04Length = 455;
inline constexpr int kDserV04Minimum = 355;

// ---- the fixed part --------------------------------------------------------------------

// Bytes 0-199, alike in every version: the head of the data records (bytes
// 0-62), then the claim's own fields.
struct DserLayout : RecordHeadLayout {
  Field vsnr{63, 12};
  Field geburtsdatum{75, 8};
  Field bbnr_verursacher{83, 15};          // 8 digits and 7 blanks
  Field aktenzeichen_verursacher{98, 20};  // versions 02-05
  Field blank_118{118, 20};                // version 05: blank for non-cancellations
  Field bbnr_kk{138, 15};                  // the collecting health insurer, 8 digits and 7 blanks
  Field no_rule_153{153, 20};
  Field bbnr_abrechnungsstelle{173, 15};  // blank, or 8 digits and 7 blanks
  Field abgabegrund{188, 2};
  Field beschaeftigungsbeginn{190, 8};
  Field art_versicherung{198, 1};
  Field geschlecht{199, 1};
};
inline constexpr int kDserCommonLength = 200;
static_assert(fields_chain(DserLayout{}, kDserCommonLength));

// The block markers of versions 01 to 03 (bytes 217-222) and 04 and 05
// (bytes 348-353): "J" when the block follows. The last one is MMDBAN before
// the processing date 20130101 and MMDBAA from then.
struct DserMarkers {
  Field mmdbau;
  Field mmdbbt;
  Field mmdbzu;
  Field mmdbbv;
  Field mmdbna;
  Field mmdban_or_mmdbaa;
};

struct DserV01Layout : DserLayout {
  Field reserve_200{200, 17};
  DserMarkers markers{{217, 1}, {218, 1}, {219, 1}, {220, 1}, {221, 1}, {222, 1}};
};
struct DserV02Layout : DserLayout {  // versions 02 and 03
  Field abrechnungs_programm{200, 1};
  Field reserve_201{201, 16};
  DserMarkers markers{{217, 1}, {218, 1}, {219, 1}, {220, 1}, {221, 1}, {222, 1}};
};
struct DserV04Head : DserLayout {  // versions 04 and 05 up to their markers
  Field abrechnungs_programm{200, 1};
  Field no_rule_201{201, 15};
  Field datensatz_id{216, 32};
  Field reserve_248{248, 100};
  DserMarkers markers{{348, 1}, {349, 1}, {350, 1}, {351, 1}, {352, 1}, {353, 1}};
};
struct DserV04Layout : DserV04Head {
  Field mmdbbf{354, 1};
  Field reserve_355{355, 100};
};
struct DserV05Layout : DserV04Head {
  Field blank_354{354, 1};  // blank for non-cancellations
  Field reserve_355{355, 100};
};
inline constexpr DserLayout kDser{};
inline constexpr DserV01Layout kDserV01{};
inline constexpr DserV02Layout kDserV02{};
inline constexpr DserV04Layout kDserV04{};
inline constexpr DserV05Layout kDserV05{};
static_assert(fields_chain(kDserV01, kDserLength));
static_assert(fields_chain(kDserV02, kDserLength));
static_assert(fields_chain(kDserV04, kDserV04Length));
static_assert(fields_chain(kDserV05, kDserV04Length));

// ---- the reimbursement blocks ---------------------------------------------------------

// The head DBAU, DBBT and DBZU share.
struct ClaimBlockHead {
  Field kennung{0, 4};
  Field kennzeichen_verarbeitung{4, 1};  // 0 claim, 1 cancellation
  Field ezeit_vom{5, 8};
  Field ezeit_bis{13, 8};
  Field art_abrechnung{21, 1};
};
inline constexpr int kClaimBlockHeadLength = 22;
static_assert(fields_chain(ClaimBlockHead{}, kClaimBlockHeadLength));

// DBAU, the continued pay during incapacity to work: 93 bytes in DSER versions
// 01 to 03, 202 in 04 and 05.
struct DbauLayout : ClaimBlockHead {
  Field entgelt{22, 9};
  Field art_entgelt{31, 1};
  Field abtretung{32, 1};
  Field ausfallzeit{33, 5};
  Field art_ausfallzeit{38, 1};
  Field woechentliche_arbeitszeit{39, 4};
  Field taegliche_arbeitszeit{43, 4};
  Field fortgezahltes_bruttoarbeitsentgelt{47, 9};
  Field fortgezahlte_arbeitgeberanteile{56, 9};
  Field prozentsatz_erstattung{65, 5};
  Field erstattungsbetrag{70, 9};
  Field kennzeichen_unfall{79, 1};
  Field kennz_1_au_tag{80, 1};
  Field stunden_ohne_erstattung{81, 4};  // a reserve from the processing date 20130101
  Field letzter_arbeitstag{85, 8};
};
struct DbauV04Layout : DbauLayout {
  Field erstattungsfaehige_ag_zuwendungen{93, 9};
  Field svae{102, 9};  // version 05; in version 04 the start of the reserve
  Field reserve_111{111, 91};
};
inline constexpr DbauV04Layout kDbau{};
inline constexpr int kDbauLength = 93;
inline constexpr int kDbauV04Length = 202;
inline constexpr int kDbauV04Minimum = 102;
static_assert(fields_chain(DbauLayout{}, kDbauLength));
static_assert(fields_chain(kDbau, kDbauV04Length));

// DBBT, the pay during an employment ban: 63 bytes in DSER version 01, 71 in
// 02 and 03, 180 in 04 and 05.
struct DbbtLayout : ClaimBlockHead {
  Field letzter_arbeitstag{22, 8};  // a reserve from the processing date 20130101
  Field fortgezahltes_bruttoarbeitsentgelt{30, 9};
  Field fortgezahlte_arbeitgeberanteile{39, 9};
  Field erstattungssatz{48, 5};
  Field erstattungsbetrag{53, 9};
  Field art_beschaeftigungsverbot{62, 1};
};
struct DbbtV02Layout : DbbtLayout {
  Field mutmasslicher_entbindungstag{63, 8};
};
struct DbbtV04Layout : DbbtV02Layout {
  Field erstattungsfaehige_ag_zuwendungen{71, 9};
  Field svae{80, 9};  // version 05; in version 04 the start of the reserve
  Field reserve_89{89, 91};
};
inline constexpr DbbtV04Layout kDbbt{};
inline constexpr int kDbbtLength = 63;
inline constexpr int kDbbtV02Length = 71;
inline constexpr int kDbbtV04Length = 180;
inline constexpr int kDbbtV04Minimum = 80;
static_assert(fields_chain(DbbtLayout{}, kDbbtLength));
static_assert(fields_chain(DbbtV02Layout{}, kDbbtV02Length));
static_assert(fields_chain(kDbbt, kDbbtV04Length));

// DBZU, the employer's supplement to maternity benefit: 83 bytes in DSER
// version 01, 91 in 02 and 03, 191 in 04 and 05.
struct DbzuLayout : ClaimBlockHead {
  Field schutzfrist_beginn{22, 8};
  Field schutzfrist_ende{30, 8};
  Field monatliches_bruttoentgelt{38, 9};
  Field netto_taeglich{47, 9};
  Field monatliches_nettoentgelt{56, 9};
  Field zuschuss_mutterschaftsgeld{65, 9};
  Field netto_taeglich_andere_beschaeftigung{74, 9};
};
struct DbzuV02Layout : DbzuLayout {
  Field mutmasslicher_entbindungstag{83, 8};
};
struct DbzuV04Layout : DbzuV02Layout {
  Field reserve_91{91, 100};
};
inline constexpr DbzuV04Layout kDbzu{};
inline constexpr int kDbzuLength = 83;
inline constexpr int kDbzuV02Length = 91;
inline constexpr int kDbzuV04Length = 191;
inline constexpr int kDbzuV04Minimum = 91;
static_assert(fields_chain(DbzuLayout{}, kDbzuLength));
static_assert(fields_chain(DbzuV02Layout{}, kDbzuV02Length));
static_assert(fields_chain(kDbzu, kDbzuV04Length));

// Each block's length in the record's version (01; 02 and 03; 04 and 05): the
// walk moves on by it.
constexpr int dbau_length(int version) noexcept { return version >= 4 ? kDbauV04Length : kDbauLength; }
constexpr int dbbt_length(int version) noexcept {
  return version >= 4 ? kDbbtV04Length : (version >= 2 ? kDbbtV02Length : kDbbtLength);
}
constexpr int dbzu_length(int version) noexcept {
  return version >= 4 ? kDbzuV04Length : (version >= 2 ? kDbzuV02Length : kDbzuLength);
}

// ---- what the claim hands its blocks ---------------------------------------------------

// The state of one DSER check. `blocks` holds what every block reads: the
// SenderKind, the processing date, the version, the creation date (-1 when
// unknown) and the cancellation flag, which DBAU, DBBT and DBZU write as soon
// as they read their KENNZEICHEN-VERARBEITUNG (0 none, 1 cancellation, -1
// invalid; the last block walked counts, 0 when none was).
struct DserContext {
  AagBlockContext blocks;
  int time = 0;          // the processing time
  int beginn = 0;        // BESCHAEFTIGUNGSBEGINN (JJJJMMTT), 0 when in error
  int abgabegrund = 0;   // 1 to 3, 0 when in error
  int fehler_kennz = 0;  // -1 when refused
  int fehler_anzahl = 0;
  bool aktenzeichen_refused = false;  // AKTENZEICHEN-VERURSACHER failed its character test
  bool datensatz_id_refused = false;  // DATENSATZ-ID (versions 04 and 05) failed it
  bool blank_118 = true;              // version 05: bytes 118-137 are blank
  bool blank_354 = true;              // version 05: byte 354 is blank
  // The markers as read ("J", "N" or another byte).
  char mmdbau = 'N', mmdbbt = 'N', mmdbzu = 'N', mmdbbv = 'N', mmdbna = 'N';
  char mmdban = 'N';  // before the processing date 20130101
  char mmdbaa = 'N';  // from 20130101
  char mmdbbf = 'N';  // version 04
};

// The reimbursement blocks: the error count, 9 at the ninth. Each writes its
// KENNZEICHEN-VERARBEITUNG to c.blocks.cancellation as soon as it is read.
int check_aag_dbau(CheckState& st, const char* block, int remaining, DserContext& c) noexcept;
int check_aag_dbbt(CheckState& st, const char* block, int remaining, DserContext& c) noexcept;
int check_aag_dbzu(CheckState& st, const char* block, int remaining, DserContext& c) noexcept;

}  // namespace tvr::aag

#endif

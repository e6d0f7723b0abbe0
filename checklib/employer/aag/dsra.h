// DSRA, the health insurer's answer to an AAG claim: the layout of its 351-byte
// fixed part and of its own blocks DBRA (the decision on the reimbursement)
// and DBAP (the insurer's contact person), and the state the record check
// hands its blocks.
#ifndef TVR_EMPLOYER_AAG_DSRA_H
#define TVR_EMPLOYER_AAG_DSRA_H

#include "core/frame.h"
#include "core/record_view.h"
#include "employer/aag/blocks.h"

namespace tvr::aag {

struct DsraLayout {
  Field kennung{0, 4};
  Field verfahren{4, 5};
  Field absendernummer{9, 15};    // 8 characters and 7 blanks
  Field empfaengernummer{24, 15}; // 8 characters and 7 blanks
  Field versions_nr{39, 2};
  Field datum_erstellung{41, 20};
  Field fehler_kennz{61, 1};
  Field fehler_anzahl{62, 1};
  Field vsnr{63, 12};
  Field no_rule_75{75, 20};
  Field bbnr_beschaeftigungsbetrieb{95, 15};  // 8 digits and 7 blanks
  Field no_rule_110{110, 20};
  Field bbnr_abrechnungsstelle{130, 15};      // blank, or 8 digits and 7 blanks
  Field abgabegrund{145, 2};
  Field kennzeichen_storno{147, 1};
  Field datensatz_id{148, 32};
  Field no_rule_180{180, 68};
  Field mm_rueckmeldung{248, 1};     // DBRA follows
  Field mm_ansprechpartner{249, 1};  // DBAP follows
  Field mm_name{250, 1};             // DBNA follows
  Field no_rule_251{251, 100};
};
inline constexpr DsraLayout kDsra{};
inline constexpr int kDsraLength = 351;
static_assert(fields_chain(kDsra, kDsraLength));

// DBRA, the decision on the reimbursement. Bytes 40-56 are fields from
// version 02 on.
struct DbraLayout {
  Field kennung{0, 4};
  Field ezeit_vom{4, 8};
  Field ezeit_bis{12, 8};
  Field beantragter_erstattungsbetrag{20, 9};
  Field festgestellter_erstattungsbetrag{29, 9};
  Field grund_der_abweichung{38, 2};
  Field kennz_feststellung{40, 1};
  Field abweichender_beginn{41, 8};
  Field abweichendes_ende{49, 8};
  Field no_rule{57, 83};
};
inline constexpr DbraLayout kDbra{};
inline constexpr int kDbraLength = 140;
inline constexpr int kDbraMinimum = 40;
static_assert(fields_chain(kDbra, kDbraLength));

// DBAP, the health insurer's contact person, with the insurer's name,
// postcode and place.
struct DbapLayout {
  Field kennung{0, 4};
  Field anrede{4, 1};
  Field name{5, 30};
  Field telefon{35, 20};
  Field no_rule_55{55, 20};
  Field email{75, 70};
  Field kasse_name{145, 30};
  Field no_rule_175{175, 60};
  Field kasse_plz{235, 10};
  Field kasse_ort{245, 34};
  Field no_rule_279{279, 42};
};
inline constexpr DbapLayout kDbap{};
inline constexpr int kDbapLength = 321;
inline constexpr int kDbapMinimum = 5;
static_assert(fields_chain(kDbap, kDbapLength));

// What the DSRA hands its blocks: its ABGABEGRUND (0 when refused), its
// version and the processing date, and the values of the shared blocks.
struct DsraContext {
  AagBlockContext blocks;
  int abgabegrund = 0;
  int version = 0;
  int fehler_kennz = 0;   // -1 when refused
  int fehler_anzahl = 0;
  bool rueckmeldung = false;     // MM-RUECKMELDUNG "J"
  bool ansprechpartner = false;  // MM-ANSPRECHPARTNER "J"
  bool name = false;             // MM-NAME "J"
};

int check_aag_dbra(CheckState& st, const char* block, int remaining, DsraContext& c) noexcept;
int check_aag_dbap(CheckState& st, const char* block, int remaining, DsraContext& c) noexcept;

}  // namespace tvr::aag

#endif

// The employers' DGUV reports: the wage statement DSLN and the master-data
// request DSAS. Both carry a head of their own (not the RecordHead of the
// other procedures) and the same member fields, DSAS 20 bytes further
// forward than DSLN and without its wage groups; both walk the same
// DataBlockChain (DBAP, DBFU, then their DBFE blocks). The head and the member
// stretch are laid out and checked once, each record with its own codes.
#ifndef TVR_AUDIT_DGUV_REPORTS_H
#define TVR_AUDIT_DGUV_REPORTS_H

#include "audit/dguv/dguv.h"
#include "core/record_view.h"

namespace tvr::dguv {

// ---- layouts ---------------------------------------------------------------------------

// The head, bytes 0-64 of both reports.
struct ReportHeadLayout {
  Field kennung{0, 4};
  Field verfahren{4, 5};
  Field absendernummer{9, 15};    // 8 characters and 7 blanks
  Field empfaengernummer{24, 15};  // 8 characters and 7 blanks
  Field versions_nr{39, 2};        // VERSIONS-NR-LN, VERSIONS-NR-AS
  Field nebenversions_nr{41, 2};
  Field versions_nr_kp{43, 2};     // VERSIONS-NR-KP-LN, VERSIONS-NR-KP-AS
  Field datum_erstellung{45, 20};  // date JJJJMMTT, time HHMMSS, six more digits
};
inline constexpr ReportHeadLayout kReportHead{};
inline constexpr int kReportHeadLength = 65;
static_assert(fields_chain(kReportHead, kReportHeadLength));

// The member stretch, from MM-FUV-DATEN to MM-ANSPRECHPARTNER (offsets inside
// the stretch).
struct MemberStretchLayout {
  Field mm_fuv_daten{0, 1};  // "J" announces DBFU
  Field fehler_kz{1, 1};
  Field fehler_anzahl{2, 1};
  Field not_examined_1{3, 100};
  Field produkt_identifier{103, 7};
  Field modifikations_identifier{110, 8};
  Field datensatz_id{118, 32};
  Field vorgangs_id{150, 32};
  Field kennz_storno{182, 1};  // "J" a cancellation
  Field not_examined_2{183, 32};
  Field mm_uebermittlung{215, 1};
  Field not_examined_3{216, 100};
  Field bbnruv{316, 15};  // the accident insurer: 8 digits and 7 blanks
  Field mitgliedsnummer{331, 20};
  Field mnr_pin{351, 5};
  Field laufende_nummer{356, 3};
  Field meldejahr{359, 4};
  Field bbnr_lb{363, 15};
  Field bbnr_abrechnungsstelle{378, 15};
  Field mm_ansprechpartner{393, 1};  // "J" announces DBAP
};
inline constexpr MemberStretchLayout kMember{};
inline constexpr int kMemberStretchLength = 394;
static_assert(fields_chain(kMember, kMemberStretchLength));

// DSLN: the head, 20 bytes not examined, the member stretch, then the fields
// of the wage statement; ANZAHL-UV groups of 59 bytes follow the fixed part.
struct DslnLayout {
  Field head{0, kReportHeadLength};
  Field not_examined{65, 20};
  Field member{85, kMemberStretchLength};
  Field meldegrund{479, 4};  // "UV" and 01, 05, 06 or 08
  Field uv_grund{483, 3};    // blank or "A09"
  Field anz_vers{486, 6};
  Field anzahl_uv{492, 2};   // the number of groups
};
inline constexpr DslnLayout kDsln{};
inline constexpr int kDslnLength = 494;
static_assert(fields_chain(kDsln, kDslnLength));

// One wage group of DSLN: one hazard-tariff position.
struct DslnGroupLayout {
  Field bbnr_gts{0, 15};  // 8 digits and 7 blanks
  Field gt_stelle{15, 8};
  Field uv_eg_summe{23, 15};   // wages
  Field arbstd_summe{38, 15};  // working hours
  Field anz_versicherte_pro_gtst{53, 6};
};
inline constexpr DslnGroupLayout kDslnGroup{};
inline constexpr int kDslnGroupLength = 59;
static_assert(fields_chain(kDslnGroup, kDslnGroupLength));

// DSAS: the head, the member stretch, ABFRAGEGRUND.
struct DsasLayout {
  Field head{0, kReportHeadLength};
  Field member{65, kMemberStretchLength};
  Field abfragegrund{459, 4};  // "UV10"
};
inline constexpr DsasLayout kDsas{};
inline constexpr int kDsasLength = 463;
static_assert(fields_chain(kDsas, kDsasLength));

// DSSD: only KENNUNG and the entry count are read.
inline constexpr int kDssdLength = 570;
inline constexpr Field kDssdKennung{0, 4};
inline constexpr Field kDssdEntryCount{568, 2};
inline constexpr int kDssdEntryLength = 89;
static_assert(kDssdEntryCount.end() == kDssdLength);

// ---- the profile of one report -------------------------------------------------------------

// What a report says of itself: its fixed part's length and where its member
// stretch lies, the codes it maps the rules of its head and member stretch to
// (DSLN010 or DSAS010 ...), and the few places where the two reports differ.
struct ReportProfile {
  int fixed_length;       // 494, 463: written back whenever the given length differs
  int member_offset;      // 85, 65
  const char* kennung;    // "DSLN", "DSAS"
  const char* verfahren;  // "UVELN", "UVSDD"
  int kennung_code, verfahren_code, sender, receiver;
  int version_not_numeric, version_value, subversion, kp_version;
  CreationStampCodes creation;
  int mm_fuv_daten, fehler_kz, fehler_anzahl_not_numeric, fehler_anzahl_zero, fehler_anzahl_not_zero;
  int produkt, modifikation, datensatz_blank, datensatz_chars, vorgang_blank, vorgang_chars;
  int storno, uebermittlung;
  int bbnruv;
  int mitglied_blank, mitglied_length, mitglied_chars;
  int pin_not_numeric, pin_value, laufende_nummer;
  int meldejahr_not_numeric, meldejahr_low, meldejahr_high;
  int lb, abrechnungsstelle, lb_insurer, abrechnungsstelle_insurer;
  int mm_ansprechpartner;
  int length;  // "910": the fixed part, a missing block, the DBFE blocks, the tail
  // The list test of a readable BBNRUV right after MELDEJAHR, for cancellations
  // too (DSAS); false: the record tests the lists itself, later (DSLN).
  bool list_test_after_meldejahr;
  // BBNR-LB and BBNR-ABRECHNUNGSSTELLE: the 7 blanks behind the number a test
  // of their own, so that a wrong number with a filled tail records the code
  // twice (DSAS); false: number and tail are one test with one code (DSLN).
  bool number_tail_apart;
};

// The front of a report: its length (no shorter form; a negative length
// writes the full length back too), its head and its member stretch, every
// rule in record order with the record's code. Reads the processing date and
// fills the context (the announced blocks, the cancellation, FEHLER-KZ and
// FEHLER-ANZAHL, BBNRUV, MELDEJAHR). Answers false when the check is to end:
// the length error, an error of the version fields, or the ninth error.
bool check_report_front(CheckState& st, RecordArg& arg, const char* timestamp, const ReportProfile& profile,
                        DguvContext& c) noexcept;

// The report's DataBlockChain from the cursor on: DBAP and DBFU as the member
// stretch announced them, a missing one the record's "910" (LengthCode);
// then the DBFE blocks and the tail, whose errors are that code too. Answers
// the count. Built for DSLN910 and DSAS910.
template <int LengthCode>
int check_report_blocks(CheckState& st, RecordArg& arg, ChainCursor& chain, DguvContext& c) noexcept;

}  // namespace tvr::dguv

#endif

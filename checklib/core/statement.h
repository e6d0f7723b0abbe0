// The contribution statements: the monthly statement of an employer (BNA,
// record BW02) or of a pay office (BNZ, record BW03) to a health insurer,
// framed by a VOSZ header, a DSKO communication record and an NCSZ trailer.
//
// The two procedures are twins: the same records at the same offsets, the
// same two generations of them chosen by the processing date (the old forms
// before 20120101: a 550-byte VOSZ and NCSZ, a 582-byte statement; the 2012
// forms from then: the VOSZ and NCSZ of the framing, a 678-byte statement),
// and the same control sum: each old statement hands back its amount, the
// caller adds them up and passes the total to the old trailer, which compares
// it with SUMZAHL. They differ in their markers, codes, a few rules and texts.
// Modules never call each other, so what the twins share lives here once,
// driven by a StatementProfile that each module fills with its own error
// numbers, markers and SenderKinds and the few switches where its rules differ.
//
// A module's checks are then short:
//
//   // checklib/employer/bna/statement_profile.cpp
//   constexpr StatementProfile kProfile{...};
//   int check_bna_vosz(...) { return check_statement_vosz(st, kProfile, ...); }
//   int check_bna_vosz_from_2012(...) { return check_vosz(st, kStatementVosz2012<kProfile>, ...); }
//
// The 2012 VOSZ, NCSZ and the DSKO (one form) run on the framing of
// core/framing.h with the profiles built here (kStatementVosz2012,
// kStatementNcsz2012, kStatementDsko); the old VOSZ and NCSZ and both forms of
// the statement are checked here.
#ifndef TVR_CORE_STATEMENT_H
#define TVR_CORE_STATEMENT_H

#include "core/frame.h"
#include "core/framing.h"
#include "core/record_view.h"

namespace tvr {

// From this processing date the 2012 forms apply, before it the old forms.
inline constexpr int kStatementForms2012 = 20120101;

// ---- layouts ------------------------------------------------------------------------

// The old VOSZ header, 550 bytes (RecordFlags 1: at least 549).
struct OldVoszLayout {
  Field kennung{0, 4};
  Field vfmm{4, 5};
  Field absendernummer{9, 15};     // 8 digits and 7 blanks
  Field empfaengernummer{24, 15};  // 8 digits and 7 blanks
  Field datum_erstellung{39, 8};   // TTMMJJJJ
  Field lfd_datei_nr{47, 6};
  Field not_examined{53, 41};
  Field reserve{94, 453};
  Field versions_nr{547, 2};
  Field satzende{549, 1};
};
inline constexpr OldVoszLayout kOldVosz{};
static_assert(fields_chain(kOldVosz, 550));
// The VoszSummary is the same copy of bytes 4-52 as in the 2012 header.
static_assert(kOldVosz.vfmm.offset == kVosz.vfmm.offset && kOldVosz.lfd_datei_nr.end() == kVosz.lfd_datei_nr.end());

// The old NCSZ trailer, 550 bytes (RecordFlags 1: at least 549). Bytes 0-60
// are those of the framing's NCSZ (kNcsz).
struct OldNcszLayout {
  Field kennung{0, 4};
  Field vfmm{4, 5};
  Field absendernummer{9, 15};
  Field empfaengernummer{24, 15};
  Field datum_erstellung{39, 8};
  Field lfd_datei_nr{47, 6};
  Field anzahl_saetze{53, 8};
  Field vorzeichen{61, 1};  // the control sum's sign
  Field sumzahl{62, 13};    // the control sum in cents
  Field reserve{75, 472};
  Field versions_nr{547, 2};
  Field satzende{549, 1};
};
inline constexpr OldNcszLayout kOldNcsz{};
static_assert(fields_chain(kOldNcsz, 550));
static_assert(kOldNcsz.anzahl_saetze.offset == kNcsz.anzahl_saetze.offset &&
              kOldNcsz.anzahl_saetze.end() == kNcsz.versions_nr.offset);

// The old statement, 582 bytes (RecordFlags 1: at least 561). Dates are
// TTMMJJJJ; an amount is a sign byte and 11 digits (cents). The names are
// those of the employer's statement (BW02); the pay office's (BW03) has other
// names and many reserves at the same offsets.
struct OldStatementLayout {
  Field kennung{0, 4};
  Field verfahren{4, 5};              // VERF-INT-MERKMAL
  Field absendernummer{9, 15};
  Field empfaengernummer{24, 15};
  Field artbetrnw{39, 1};
  Field kennzkorrektnw{40, 1};
  Field kennzwertguth{41, 1};
  Field agnr{42, 15};                 // the employer's (the pay office's) number
  Field zeitr_beginn{57, 8};
  Field zeitr_ende{65, 8};
  Field amounts{73, 276};             // 23 amounts of 12 bytes (kOldAmounts)
  Field name1{349, 30};
  Field not_examined_1{379, 63};
  Field plz{442, 5};
  Field ort{447, 25};
  Field not_examined_2{472, 50};
  Field verarmerkm{522, 1};
  Field beitrsatz_allg{523, 4};
  Field beitrsatz_erhoeht{527, 4};
  Field beitragsatz_ermaessigt{531, 4};
  Field rechtskreis_kennz{535, 1};
  Field umlage_kennz{536, 1};
  Field erstelldat{537, 8};
  Field laufnr{545, 1};
  Field versionsnr{546, 2};
  Field waehrkennz{548, 1};
  Field beitrag{549, 12};             // an amount
  Field not_examined_3{561, 20};
  Field satzende{581, 1};
};
inline constexpr OldStatementLayout kOldStatement{};
static_assert(fields_chain(kOldStatement, 582));

// The amounts of the old statement (bytes 73-348), each a sign and 11 digits.
struct OldAmountsLayout {
  Field beitrkvallg{0, 12};
  Field beitrkverh{12, 12};
  Field beitrkvermaessigt{24, 12};
  Field beitrpv{36, 12};
  Field beitrrvarb{48, 12};
  Field beitrrvang{60, 12};
  Field beitrarbeitslosenvers{72, 12};
  Field beitrrvarbaganteil{84, 12};
  Field beitrrvangaganteil{96, 12};
  Field beitralv{108, 12};
  Field umlkrkhtsafwnd{120, 12};
  Field umlmttrschtsafwnd{132, 12};
  Field beitrgkvpschl{144, 12};
  Field beitrgrvarbpschl{156, 12};
  Field beitrrvangpschl{168, 12};
  Field gesamtsum{180, 12};
  Field beitrfrwkv{192, 12};
  Field beitrfrwkvzrpv{204, 12};
  Field erstdagafwdbkkums{216, 12};
  Field betrag1{228, 12};
  Field betrag2{240, 12};
  Field betrag3{252, 12};
  Field zahlbetrag{264, 12};          // ZAHLBETRAG/GUTHABEN (BW03: SUM), the control sum
};
inline constexpr OldAmountsLayout kOldAmounts{};
static_assert(fields_chain(kOldAmounts, kOldStatement.amounts.width));


// An amount: the sign and the 11 digits of the cents.
inline constexpr int kAmountWidth = 12;
struct AmountLayout {
  Field sign{0, 1};
  Field digits{1, 11};
};
inline constexpr AmountLayout kAmount{};
static_assert(fields_chain(kAmount, kAmountWidth));

inline constexpr int kOldAmountCount = kOldStatement.amounts.width / kAmountWidth;

// The 2012 statement, 678 bytes (RecordFlags 1: at least 658, the last 20
// bytes not examined). Bytes 413-448 hold in versions 09 to 11 the three
// social-compensation amounts, in version 12 DS-ID (32) and a reserve (4).
struct Statement2012Layout {
  Field kennung{0, 4};
  Field verfahren{4, 5};
  Field absendernummer{9, 15};
  Field empfaengernummer{24, 15};
  Field versions_nr{39, 2};
  Field datum_erstellung{41, 20};  // date JJJJMMTT, time HHMMSS, six further digits
  Field fehler_kennz{61, 1};
  Field fehler_anzahl{62, 1};
  Field reserve_1{63, 20};
  Field not_examined_1{83, 20};
  Field kennzeichen_art{103, 1};
  Field kennzeichen_korrektur{104, 1};
  Field reserve_2{105, 1};
  Field bbnr_ag{106, 15};
  Field zeitraum_beginn{121, 8};
  Field zeitraum_ende{129, 8};
  Field kv_beitrag_allgemein{137, 12};
  Field kv_beitrag_erhoeht{149, 12};
  Field kv_beitrag_ermaessigt{161, 12};
  Field pv_beitrag{173, 12};
  Field rv_beitrag1{185, 12};
  Field zbp{197, 12};
  Field av_beitrag1{209, 12};
  Field rv_beitrag3{221, 12};
  Field insg_umlage{233, 12};
  Field av_beitrag2{245, 12};
  Field umlage_krankheit{257, 12};
  Field umlage_mutterschaft{269, 12};
  Field kv_beitrag_pauschal{281, 12};
  Field rv_beitrag_pauschal{293, 12};
  Field reserve_amount{305, 12};
  Field zwischensumme{317, 12};
  Field kv_beitrag_freiw_mitg{329, 12};
  Field pv_beitrag_freiw_mitg{341, 12};
  Field erstattung_agg{353, 12};
  Field zbf{365, 12};
  Field betrag2{377, 12};
  Field betrag3{389, 12};
  Field summe{401, 12};
  Field kvbeitr1sa{413, 12};  // version 12: DS-ID from here (32) ...
  Field kvbeitr3sa{425, 12};
  Field kvbeitrf_sa{437, 12};  // ... and a reserve (445, 4)
  Field name1_arbeitgeber{449, 30};
  Field not_examined_2{479, 60};
  Field laenderkennzeichen{539, 3};
  Field plz_arbeitgeber{542, 10};
  Field ort_arbeitgeber{552, 25};
  Field not_examined_3{577, 50};
  Field verarbeitungsmerkmal{627, 1};
  Field beitragssatz_allgem{628, 4};
  Field beitragssatz_erhoeht{632, 4};
  Field beitragssatz_ermaessigt{636, 4};
  Field kennzeichen_rechtskreis{640, 1};
  Field kennzeichen_umlage{641, 1};
  Field laufende_nr{642, 3};
  Field waehrungs_kennz{645, 1};
  Field beitrag{646, 12};
  Field not_examined_4{658, 20};
};
inline constexpr Statement2012Layout kStatement2012{};
static_assert(fields_chain(kStatement2012, 678));

// The 2012 statement of version 12: DS-ID and a reserve where the older
// versions have their social-compensation amounts; the fields before and
// after them as in the older versions (kStatement2012).
struct Statement2012V12Layout {
  Field head{0, 137};       // KENNUNG to ZEITRAUM-ENDE
  Field amounts{137, 276};  // the 23 amounts, KV-BEITRAG ALLGEMEIN to SUMME
  Field ds_id{413, 32};
  Field reserve_3{445, 4};  // four digits of value 0
  Field rest{449, 229};     // NAME1 ARBEITGEBER to the end
};
inline constexpr Statement2012V12Layout kStatement2012V12{};
static_assert(fields_chain(kStatement2012V12, 678));
static_assert(kStatement2012V12.head.end() == kStatement2012.kv_beitrag_allgemein.offset &&
              kStatement2012V12.amounts.end() == kStatement2012.summe.end());
static_assert(kStatement2012V12.ds_id.offset == kStatement2012.kvbeitr1sa.offset &&
              kStatement2012V12.reserve_3.end() == kStatement2012.kvbeitrf_sa.end());
static_assert(kStatement2012V12.rest.offset == kStatement2012.name1_arbeitgeber.offset);

// The 23 amounts of the 2012 statement stand together, 12 bytes each, from
// KV-BEITRAG ALLGEMEIN to SUMME: the fifteen of the subtotal (the reserve at
// 305 included), ZWISCHENSUMME, the six of the total and SUMME.
inline constexpr int kStatement2012AmountCount = 23;
inline constexpr int kStatement2012Subtotal = 15;  // the index of ZWISCHENSUMME
inline constexpr int kStatement2012Total = 22;     // the index of SUMME
static_assert(kStatement2012.summe.end() - kStatement2012.kv_beitrag_allgemein.offset ==
              kStatement2012AmountCount * 12);
static_assert(kStatement2012.zwischensumme.offset ==
              kStatement2012.kv_beitrag_allgemein.offset + kStatement2012Subtotal * 12);
static_assert(kStatement2012.summe.offset == kStatement2012.kv_beitrag_allgemein.offset + kStatement2012Total * 12);

// The processing dates and period dates at which the 2012 statement's rules
// change (both twins).
inline constexpr int kStatementEnd2012 = 20130100;      // the first period-end regime: up to this date
inline constexpr int kStatementEnd2013 = 20131231;      // the second: from 20130101 up to this date
inline constexpr int kStatementFrom2014 = 20140101;     // dates of the period and the marks as today's
inline constexpr int kStatementFrom2013 = 20130101;     // the social-compensation rules of 2013
inline constexpr int kStatementBegin1900Rule = 20150701; // the period begin not before 19000101
inline constexpr int kStatementFirstBegin = 19000101;
inline constexpr int kStatementZbpBegin = 20150100;     // ZBP and ZBF zero for periods until then
inline constexpr int kStatementFlatRatePeriods = 20030331;  // flat-rate amounts after it at the KBS only
// The periods after 2008 know no increased contribution; a correction reaches back to 2008 at most.
inline constexpr int kStatementEndOf2008 = 20081231;
inline constexpr int kStatementLastOf2008 = 20089999;  // later than any date of 2008, month-00 dates included
// A date of month and day 00: a whole year.
constexpr bool is_year_date(int date) noexcept { return date % 10000 == 0; }
// The month integer (JJJJMM) of a date.
constexpr int month_integer(int date) noexcept { return date / 100; }
// The VERSIONS-NR windows: each version from its first to its last processing date.
struct StatementVersionWindow {
  int version;
  int first;
  int last;
};
inline constexpr StatementVersionWindow kStatement2012Versions[] = {
    {9, 0, 20140300}, {10, 20131201, 20150228}, {11, 20141201, 20180331}, {12, 20180101, 99999999}};
// Any other VERSIONS-NR is refused with a text chosen by the processing date:
// the band whose last date the processing date does not pass.
inline constexpr int kStatement2012VersionBands[] = {20140100, 20150100, 20171231, 99999999};

// ---- the profile of a procedure ---------------------------------------------------

// The header's codes: the framing's (for both forms) and those of the
// sender, receiver and the old form's further fields.
struct StatementVoszCodes {
  VoszCodes frame;             // VOSZv01, v10, v40, v44, v50, v70, v72, v99 (no DASBV mode)
  int sender;                  // VOSZv20
  int receiver;                // VOSZv30
  int receiver_not_office;     // VOSZv35: the employer's file goes to an acceptance office
  int partner_test_receiver;   // 2012, the second marker's receiver in test mode: no test number
  int reserve;                 // old form: VOSZv60
  int satzende;                // old form: VOSZv90
};

// The trailer's codes: the framing's (the 2012 form, and the old form's
// fields up to ANZAHL-SAETZE and its length) and the old form's further ones.
struct StatementNcszCodes {
  NcszCodes frame;
  int sign;                     // VORZEICHEN not "+" or "-"
  int sum_not_numeric;          // SUMZAHL not 13 digits
  int sum;                      // SUMZAHL with its sign unequal to the expected control sum
  int reserve;                  // RESERVE not blank
  int old_version_not_numeric;  // VERSIONS-NR not digits
  int old_version_value;        // VERSIONS-NR not "05"
  int satzende;                 // SATZENDE not "E" or blank
};

// KENNZ-FEHLRUECK (DSKO byte 411, versions below 04): a value, the processing
// dates it is accepted in, and the codes of its refusal before and after them.
struct ReturnKindRule {
  char value;
  int from = 0;           // accepted from this processing date ...
  int until = 99999999;   // ... up to this one
  int refused_before = kNoCode;
  int refused_after = kNoCode;
};

// The communication record's codes beyond the framing's.
struct StatementDskoCodes {
  DskoCodes frame;
  int receiver;                // DSKOv20
  int version_not_numeric;     // DSKO040
  int version_value;           // DSKO042
  CreationStampCodes creation; // DSKO050, 052, 054, 056
  int error_flag_not_digit;    // DSKO060
  int error_flag;              // DSKO062: a digit other than 0
  int error_flag_employer;     // DSKOe40: besides, from 20120101 in the employer's file (kNoCode: none)
  int error_count_not_digit;   // DSKO070
  int error_count;             // DSKO072: FEHLER-ANZAHL without FEHLER-KENNZ
  int error_count_zero;        // DSKOv50: FEHLER-KENNZ without FEHLER-ANZAHL
  int creator;                 // DSKOv80
  int confirmation;            // DSKO620
  ReturnKindRule return_kinds[4];  // the accepted values of KENNZ-FEHLRUECK
  int return_kind_other_before_2012;  // any other value before 20120101 ...
  int return_kind_other_from_2012;    // ... and from then
  // FEHLER-KENNZ from 20120101: a digit other than 0 is refused (error_flag)
  // in the procedure's own file alone, before it in every file (BNZ); false:
  // in every file at any date (BNA).
  bool error_flag_own_file_only_from_2012 = false;
};

// How the old statement judges an amount's 11 digits.
enum class AmountRule : unsigned char {
  digits,  // 11 digits
  zeros,   // exactly "00000000000"
};

// An amount field of the old statement: its sign code, its digit code and rule.
struct OldAmountCodes {
  int sign;
  int digits;
  AmountRule rule = AmountRule::digits;
};

// The old statement's codes, in the order of its fields.
struct OldStatementCodes {
  int length;                  // BW02010 (ends the check)
  int kennung;
  int verfahren;
  int sender;
  int receiver;
  int art;                     // byte 39: "0" or "1"
  int korrektur;               // byte 40: "0" or "1", another value counts as 0
  int byte_41;                 // byte 41: "0"
  int employer_number;         // bytes 42-56
  int begin_not_numeric;
  int begin_invalid;           // also a begin of month and day 00 without the correction mark
  int begin_correction_after_2008;  // the correction mark with a begin after 2008
  int end_not_numeric;
  int end_invalid;             // also an end of month and day 00 without the correction mark
  int end_other_month;         // without the correction mark, an end in another month (kNoCode: none)
  int end_correction_after_2008;    // the correction mark with an end after 2008
  int end_before_begin;
  OldAmountCodes amounts[kOldAmountCount];
  int increased_contribution;  // the second amount above 0 with a begin after 2008 (kNoCode: none)
  int name;
  int postcode;
  int place;
  int processing_mark;
  int rate_general;
  int rate_increased;
  int rate_increased_after_2008;  // the increased rate not 0 with a begin after 2008
  int rate_reduced;
  int legal_area;
  int levy;
  int created_not_numeric;
  int created_invalid;
  int begin_after_creation_month;  // the begin's month after the creation month plus one
  int running_number;
  int version_not_numeric;
  int version_value;
  int currency;
  OldAmountCodes contribution;  // BEITRAG (549)
  int satzende;
  // The pay office's statement keeps reserves where the employer's has its
  // increased and reduced rates and UMLAGE-KENNZ: 527 and 531 four digits of
  // value 0 (else rate_increased, rate_reduced), 536 "0" (else levy); false:
  // the employer's rates and mark.
  bool rates_and_levy_reserved = false;
};

// How the 2012 statement judges an amount beyond its sign.
enum class Amount2012Rule : unsigned char {
  digits,     // 11 digits (`digits`)
  zeros,      // exactly "00000000000" (`digits`)
  zbp,        // ZBP and ZBF: versions 09 and 10 zeros (`digits`); versions 11 and 12 with an
              // unusable begin or one after 20150100 11 digits (`further`), else zeros (`further_2`)
  increased,  // 11 digits (`digits`); above 0 with a begin after 2008 (`further`)
  flat_rate,  // 11 digits (`digits`); not 0 at a receiver outside the Knappschaft-Bahn-See list
              // (`further` from 20140101, `further_2` before)
};

// An amount field of the 2012 statement: its sign code, its digit code, its rule.
struct Amount2012Codes {
  int sign;
  int digits;
  Amount2012Rule rule = Amount2012Rule::digits;
  int further = kNoCode;
  int further_2 = kNoCode;
};

// The period end's codes in a regime before 20140101.
struct PeriodEndCodes {
  int invalid;                // not a valid date (month and day 00 allowed)
  int year_date;              // month and day 00 without the correction mark
  int other_month;            // without the correction mark, another month than the begin's
  int correction_after_2008;  // with the correction mark, an end after 2008
  int before_begin;           // earlier than the begin
};

// A social-compensation amount (413, 425, 437) of versions 09 to 11, paired
// with an amount of the statement.
struct SocialCompensationCodes {
  int sign;
  int digits;              // versions 09 and 10: not 11 digits (a reserve: not zeros)
  int missing_or_differs;  // before 20130101: unlike its pair for a begin in 2009 to 2012
  int missing;             // 2013: zeros while its pair is not
  int not_identical;       // from 20130101: unlike its pair for a begin after 2008
  int reserve_v11;         // version 11: not zeros
  bool reserve = false;    // a reserve in every version below 12: the sign and zeros (`digits`)
};

// The 2012 statement's codes, in the order of its fields, and the few
// switches where the twins' rules differ.
struct Statement2012Codes {
  int length;   // BW02010_ (ends the check)
  int kennung;  // BW02v01
  int verfahren;
  int sender;          // unreadable or refused
  int sender_summary;  // unlike the VoszSummary's
  int sender_tail;     // bytes 17-23 not blank
  int receiver;
  int version_not_numeric;  // ends the check
  // Each version outside its window (kStatement2012Versions): before it, after it (each ends the check).
  struct {
    int before;
    int after;
  } versions[4];
  int version_other[4];  // any other value, by kStatement2012VersionBands (ends the check)
  CreationStampCodes creation;
  int error_flag_not_digit;
  int error_flag_own;    // 1-3 from the procedure's own SenderKind
  int error_flag_value;  // 4-9
  ErrorCountCodes error_count;
  int reserve_v12;  // version 12: bytes 63-82 blank (kNoCode: not examined)
  int art;
  int korrektur;      // before 20140101
  int korrektur_v12;  // version 12 (kNoCode: no rule)
  int byte_105;
  int employer_number;  // BBNR-AG (BBNR-ZA), each failing test
  int employer_mode;    // its check_betriebsnummer mode (BetriebsnummerMode)
  bool employer_prefix_106_to_108_refused;
  int begin_not_numeric;
  int begin_invalid;
  int begin_correction_after_2008;
  int begin_before_1900;
  int begin_after_creation;
  int (*creation_months_on)(int date) noexcept;  // the latest begin month: date_plus_1_month (BNA)
  bool begin_after_creation_stays_usable;        // before 20140101 as well (BNZ)
  int end_not_numeric;
  PeriodEndCodes end_until_2012;  // processing dates up to 20130100
  PeriodEndCodes end_2013;        // 20130101 to 20131231
  int end_invalid;                // from 20140101
  int end_before_begin;
  int end_other_month;            // versions 11 and 12
  Amount2012Codes amounts[kStatement2012AmountCount];
  int subtotal;  // ZWISCHENSUMME unequal to the fifteen amounts (RecordFlags 0x40)
  int total;     // SUMME unequal to ZWISCHENSUMME and the six amounts (RecordFlags 0x40)
  SocialCompensationCodes social[3];
  int ds_id;
  int ds_id_reserve;
  int name;
  int country;
  int postcode[4];  // check_postleitzahl's answers -1 to -4
  int place;
  int mark_before_2014;      // KENNZEICHEN VERARBEITUNGSMERKMAL not blank, S, E or X ...
  int mark_from_2014;        // ... from 20140101
  int mark_x_corrected;      // before 20140101: X with the correction mark
  int mark_correction;       // from 20140101: not S with a correction byte other than 0
  int mark_e_or_x;           // versions 11 and 12: E or X
  // The pay office's marks: E or X refused in versions 11 and 12 at every
  // date and first, the correction rule in every version; false: E or X from
  // 20140101 after the correction rule, which holds for versions 09 to 11.
  bool marks_of_pay_office;
  int rate_general;
  int rate_increased;
  int rate_increased_after_2008;
  int rate_reduced;
  int legal_area;
  int levy;
  int running_number;
  int currency;
  Amount2012Codes contribution;  // BEITRAG (646)
  int contribution_flat_rate;    // BEITRAG not 0 outside the KBS list (kNoCode: no rule)
  int tail_reserve;              // bytes 658-677 blank when given (kNoCode: not examined)
  // Rates, RECHTSKREIS and UMLAGE are reserves: 632 and 636 four digits of
  // value 0, 640 blank, 641 "0" (BNZ); false: the employer's.
  bool rates_reserved;
};

// The module's checks of the 2012 forms, to which the checks below hand a
// record of the 2012 form (by the processing date, and for the header and
// trailer by the length).
struct StatementForms2012 {
  int (*vosz)(CheckState& st, const char* record, int* length, int* sender_kind, char* summary,
              const char* timestamp) noexcept;
  int (*ncsz)(CheckState& st, const char* record, int* length, const char* summary, const char* timestamp,
              int record_count) noexcept;
  int (*statement)(CheckState& st, const char* record, int* length, int sender_kind, const char* summary,
                   const char* timestamp) noexcept;
};

// One procedure of the twins.
struct StatementProfile {
  const char* marker;          // VFMM of the header and VERFAHREN of the records ("BWNAC")
  int sender_kind;             // the SenderKind it gives (48)
  const char* partner_marker;  // the 2012 header's second marker ("KVTAG")
  int partner_kind;            // ... and its SenderKind (59)
  // check_betriebsnummer takes the processing date (false: date 0).
  bool betriebsnummer_dated;
  // The employer's (the pay office's) number of the old statement goes
  // through check_betriebsnummer in this mode (BetriebsnummerMode).
  int employer_number_mode;
  const char* statement_id;    // "BW02"
  StatementVoszCodes vosz;
  StatementNcszCodes ncsz;
  StatementDskoCodes dsko;
  DbfeCodes dbfe;
  OldStatementCodes old_statement;
  Statement2012Codes statement_2012;
  StatementForms2012 forms_2012;

  // The date check_betriebsnummer takes on the processing date.
  constexpr int betriebsnummer_date(int date) const noexcept { return betriebsnummer_dated ? date : 0; }
};

// ---- the checks --------------------------------------------------------------------

// The header: the caller's SenderKind is set to 0 first (pointer given); a
// negative length is the length error; at least 105 bytes on a processing date
// from 20120101 go to the 2012 form (forms_2012.vosz), anything else to the old
// form (a header shorter than 105 bytes after 2011 meets the old form's
// length rule).
int check_statement_vosz(CheckState& st, const StatementProfile& p, const char* record, int* length,
                         int* sender_kind, char* summary, const char* timestamp) noexcept;

// The trailer: a negative length is the length error; at least 63 bytes on a
// processing date from 20120101 go to the 2012 form (forms_2012.ncsz), anything
// else to the old form with its control sum. The expected control sum is only
// read (null: SUMZAHL is tested for its digits alone).
int check_statement_ncsz(CheckState& st, const StatementProfile& p, const char* record, int* length,
                         const char* summary, const char* timestamp, int record_count,
                         const double* control_sum) noexcept;

// The statement: the total is set to 0.0 first (pointer given); on a
// processing date from 20120101 the 2012 form (forms_2012.statement), before it
// the old form, which hands back its ZAHLBETRAG/GUTHABEN as the total.
int check_statement(CheckState& st, const StatementProfile& p, const char* record, int* length,
                    int sender_kind, const char* summary, const char* timestamp, double* total) noexcept;

// The 2012 statement (678 bytes, 658 with RecordFlags 1), its fields in
// record order; with RecordFlags 0x40 its subtotal and total are recomputed.
// It hands back no total.
int check_statement_2012(CheckState& st, const StatementProfile& p, const char* record, int* length,
                         int sender_kind, const char* summary, const char* timestamp) noexcept;

// The old trailer's control sum: SUMZAHL (13 digits, cents) with its sign
// VORZEICHEN against the expected control sum that the caller added up from
// the statements' totals, for a file of `record_count` records (ANZAHL-SAETZE
// as read, -1 when not numeric). True when they agree to the cent.
bool control_sum_matches(const char* sumzahl, char vorzeichen, double expected, int record_count) noexcept;

// A sender, receiver or employer number of the old forms: 8 digits passing
// check_betriebsnummer in the mode with the date (no A numbers), then 7
// blanks (read_number_field, check_number_field); each failing test records
// `code`. Answers the count, 9 at the ninth.
int check_old_number_field(CheckState& st, const FieldBytes& field, int mode, int date, int code) noexcept;

// ---- the 2012 header and trailer and the DSKO on the framing -----------------------

// The VERSIONS-NR rule of the 2012 header and trailer: "01" from 20160101,
// "06" until 20170331 (both in the overlap).
bool statement_frame_version_accepted(int version, int date) noexcept;

// The hooks of the framing's profiles, each reading the procedure's profile.
int statement_vosz_sender(CheckState& st, const VoszContext& c, const StatementProfile& p) noexcept;
int statement_vosz_receiver(CheckState& st, const VoszContext& c, const StatementProfile& p) noexcept;
int statement_dsko_sender(CheckState& st, DskoContext& c, const StatementProfile& p) noexcept;
int statement_dsko_receiver(CheckState& st, DskoContext& c, const StatementProfile& p) noexcept;
int statement_dsko_version(CheckState& st, DskoContext& c, const StatementProfile& p) noexcept;
int statement_dsko_creation(CheckState& st, DskoContext& c, const StatementProfile& p) noexcept;
int statement_dsko_error_flags(CheckState& st, DskoContext& c, const StatementProfile& p) noexcept;
int statement_dsko_creator(CheckState& st, DskoContext& c, const StatementProfile& p) noexcept;
int statement_dsko_confirmation(CheckState& st, DskoContext& c, const StatementProfile& p) noexcept;
bool statement_dsko_needs_old_minimum(int version) noexcept;

namespace statement_hooks {

// The hooks bound to a procedure's profile, as the framing's profiles take
// them (plain function pointers).
template <const StatementProfile& P>
int vosz_sender(CheckState& st, const VoszContext& c) noexcept {
  return statement_vosz_sender(st, c, P);
}
template <const StatementProfile& P>
int vosz_receiver(CheckState& st, const VoszContext& c) noexcept {
  return statement_vosz_receiver(st, c, P);
}
template <const StatementProfile& P>
bool dsko_sender_kind_allowed(int sender_kind, int) noexcept {
  return sender_kind == P.sender_kind;
}
template <const StatementProfile& P, int (*Hook)(CheckState&, DskoContext&, const StatementProfile&) noexcept>
int dsko(CheckState& st, DskoContext& c) noexcept {
  return Hook(st, c, P);
}

}  // namespace statement_hooks

// The 2012 header of a procedure: the framing's VOSZ with the procedure's two
// markers, its sender and receiver rules, the version rule by date (whose
// errors end the check) and a length argument that is never written back.
template <const StatementProfile& P>
inline constexpr VfmmEntry kStatementMarkers2012[] = {{P.marker, P.sender_kind}, {P.partner_marker, P.partner_kind}};

template <const StatementProfile& P>
inline constexpr VoszProfile kStatementVosz2012{
    {"VOSZ", 105, 105, NegativeLength::never_writes_back},
    kStatementMarkers2012<P>,
    2,
    P.vosz.frame,
    nullptr,
    statement_hooks::vosz_sender<P>,
    statement_hooks::vosz_receiver<P>,
    false,
    false,  // the SenderKind is set to 0 for both forms before the choice of form
    date_minus_6_months,
    statement_frame_version_accepted,
    true,
};

// The 2012 trailer: the framing's NCSZ with the version rule by date and a
// length argument that is never written back.
template <const StatementProfile& P>
inline constexpr NcszProfile kStatementNcsz2012{
    {"NCSZ", 63, 63, NegativeLength::never_writes_back},
    P.ncsz.frame,
    NonNumericCount::counts_as_minus_one,
    statement_frame_version_accepted,
};

// The communication record (one form for both generations).
template <const StatementProfile& P>
inline constexpr DskoProfile kStatementDsko{
    {"DSKO", 415, 341},
    412,
    P.dsko.frame,
    P.marker,
    statement_hooks::dsko_sender_kind_allowed<P>,
    nullptr,
    statement_hooks::dsko<P, statement_dsko_receiver>,
    statement_hooks::dsko<P, statement_dsko_version>,
    statement_hooks::dsko<P, statement_dsko_creation>,
    statement_hooks::dsko<P, statement_dsko_error_flags>,
    statement_hooks::dsko<P, statement_dsko_creator>,
    statement_hooks::dsko<P, statement_dsko_confirmation>,
    statement_dsko_needs_old_minimum,
    nullptr,  // VERFAHREN: the profile's marker alone
    statement_hooks::dsko<P, statement_dsko_sender>,
};

}  // namespace tvr

// The checks of a procedure's module, each the kit's with the module's
// profile: check_<procedure>_vosz and _vosz_from_2012, _dsko, the statement's
// check_<procedure>_<statement> and _<statement>_from_2012, _ncsz and
// _ncsz_from_2012, and _dbfe, as the module's header declares them. Expanded
// once in the module's namespace, behind its profile:
//
//   TVR_DEFINE_STATEMENT_CHECKS(bna, bw02, kProfile)
#define TVR_DEFINE_STATEMENT_CHECKS(procedure, statement, profile)                                           \
  int check_##procedure##_vosz(CheckState& st, const char* record, int* length, int* sender_kind,         \
                               char* summary, const char* timestamp) noexcept {                            \
    return check_statement_vosz(st, profile, record, length, sender_kind, summary, timestamp);             \
  }                                                                                                        \
  int check_##procedure##_vosz_from_2012(CheckState& st, const char* record, int* length, int* sender_kind, \
                                         char* summary, const char* timestamp) noexcept {                  \
    return check_vosz(st, ::tvr::kStatementVosz2012<profile>, record, length, sender_kind, summary,        \
                      timestamp);                                                                          \
  }                                                                                                        \
  int check_##procedure##_dsko(CheckState& st, const char* record, int* length, int sender_kind,          \
                               const char* summary, const char* timestamp) noexcept {                      \
    return check_dsko(st, ::tvr::kStatementDsko<profile>, profile.dbfe, record, length, sender_kind, summary, \
                      timestamp);                                                                          \
  }                                                                                                        \
  int check_##procedure##_##statement(CheckState& st, const char* record, int* length, int sender_kind,   \
                                      const char* summary, const char* timestamp, double* total) noexcept { \
    return check_statement(st, profile, record, length, sender_kind, summary, timestamp, total);           \
  }                                                                                                        \
  int check_##procedure##_##statement##_from_2012(CheckState& st, const char* record, int* length,        \
                                                  int sender_kind, const char* summary,                    \
                                                  const char* timestamp) noexcept {                        \
    return check_statement_2012(st, profile, record, length, sender_kind, summary, timestamp);             \
  }                                                                                                        \
  int check_##procedure##_ncsz(CheckState& st, const char* record, int* length, const char* summary,      \
                               const char* timestamp, int record_count, const double* control_sum) noexcept { \
    return check_statement_ncsz(st, profile, record, length, summary, timestamp, record_count, control_sum); \
  }                                                                                                        \
  int check_##procedure##_ncsz_from_2012(CheckState& st, const char* record, int* length,                 \
                                         const char* summary, const char* timestamp,                       \
                                         int record_count) noexcept {                                      \
    return check_ncsz(st, ::tvr::kStatementNcsz2012<profile>, record, length, summary, record_count,       \
                      timestamp);                                                                          \
  }                                                                                                        \
  int check_##procedure##_dbfe(CheckState& st, const char* block, int remaining) noexcept {               \
    return check_dbfe(st, profile.dbfe, block, remaining);                                                 \
  }

#endif

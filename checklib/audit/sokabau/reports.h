// The SOKA-BAU reports: the common head of all eight, each report's shape
// (name, lengths, head codes, the head rules it words its own way), the
// layouts of the report bodies, and the frame every report check runs
// around its body.
#ifndef TVR_AUDIT_SOKABAU_REPORTS_H
#define TVR_AUDIT_SOKABAU_REPORTS_H

#include "audit/sokabau/sokabau.h"
#include "core/dates.h"
#include "core/framing.h"
#include "core/record_view.h"

namespace tvr::sokabau {

// ---- the common head (70 bytes) ---------------------------------------------------

struct ReportHeadLayout {
  Field kennung{0, 5};  // the report's name
  Field rzep{5, 8};     // the receiver
  Field rzab{13, 8};    // the sending accounting centre
  Field bkn{21, 8};     // the establishment account
  Field not_examined{29, 7};
  Field reserve{36, 2};  // "00"
  Field ed{38, 8};       // JJJJMMTT
  Field vernr{46, 2};    // "06"
  Field fina{48, 22};    // the firm's name
};
inline constexpr ReportHeadLayout kReportHead{};
inline constexpr int kReportHeadLength = 70;
static_assert(fields_chain(kReportHead, kReportHeadLength));

// Each report's codes of the head and of its length, by field.
struct HeadCodes {
  int kennung;        // 001, ends the check
  int rzep;           // 010: RZEP without RecordFlags 0x10
  int rzep_approval;  // 011: RZEP with RecordFlags 0x10
  int rzab;           // 020: blank or "00000000"
  int rzab_key;       // 022: another RZAB than the file's
  int bkn;            // 030: not 8 digits
  int bkn_key;        // 031: another BKN than the group's
  int bkn_prefix;     // 032 of ANMEL, BEMEL and BGMEL, kNoCode in the others
  int reserve;        // 050
  int ed_key;         // 060: another ED than the group's
  int ed_window;      // 061: after the processing date, or more than a year before it
  int ed_invalid;     // 062: not a date JJJJMMTT
  int vernr;          // 070
  int fina;           // 080
  int length;         // 910, ends the check
};

// What BKN's first two digits must be.
enum class BknPrefix { any, not_24, only_24 };

struct ReportShape {
  const char* name;  // KENNUNG, 5 letters
  int length;        // the full length
  int minimum;       // the least with RecordFlags 1 (the full length: no shorter form)
  HeadCodes codes;
  BknPrefix bkn_prefix = BknPrefix::any;
  // A BKN that is not 8 digits still takes part in the group key, as -1.
  bool keys_unreadable_bkn = true;
  // RZEP may name the Berlin fund (without RecordFlags 0x10).
  bool berlin_fund = false;
};

inline constexpr ReportShape kAnmel{
    "ANMEL", 504, 459,
    {ANME001, ANME010, ANME011, ANME020, ANME022, ANME030, ANME031, ANME032, ANME050, ANME060, ANME061,
     ANME062, ANME070, ANME080, ANME910},
    BknPrefix::not_24, false};
inline constexpr ReportShape kBemel{
    "BEMEL", 150, 150,
    {BEME001, BEME010, BEME011, BEME020, BEME022, BEME030, BEME031, BEME032, BEME050, BEME060, BEME061,
     BEME062, BEME070, BEME080, BEME910},
    BknPrefix::only_24, false};
inline constexpr ReportShape kBgmel{
    "BGMEL", 387, 387,
    {BGME001, BGME010, BGME011, BGME020, BGME022, BGME030, BGME031, BGME032, BGME050, BGME060, BGME061,
     BGME062, BGME070, BGME080, BGME910},
    BknPrefix::only_24, false};
inline constexpr ReportShape kGemel{
    "GEMEL", 100, 100,
    {GEME001, GEME010, GEME011, GEME020, GEME022, GEME030, GEME031, kNoCode, GEME050, GEME060, GEME061,
     GEME062, GEME070, GEME080, GEME910}};
inline constexpr ReportShape kRamel{
    "RAMEL", 177, 117,
    {RAME001, RAME010, RAME011, RAME020, RAME022, RAME030, RAME031, kNoCode, RAME050, RAME060, RAME061,
     RAME062, RAME070, RAME080, RAME910}};
inline constexpr ReportShape kSimel{
    "SIMEL", 195, 195,
    {SIME001, SIME010, SIME011, SIME020, SIME022, SIME030, SIME031, kNoCode, SIME050, SIME060, SIME061,
     SIME062, SIME070, SIME080, SIME910}};
inline constexpr ReportShape kSumel{
    "SUMEL", 220, 180,
    {SUME001, SUME010, SUME011, SUME020, SUME022, SUME030, SUME031, kNoCode, SUME050, SUME060, SUME061,
     SUME062, SUME070, SUME080, SUME910}};
inline constexpr ReportShape kUrmel{
    "URMEL", 290, 290,
    {URME001, URME010, URME011, URME020, URME022, URME030, URME031, kNoCode, URME050, URME060, URME061,
     URME062, URME070, URME080, URME910},
    BknPrefix::any, true, true};

// ---- the report bodies ---------------------------------------------------------------

// ANMEL and BGMEL report a person in the same places up to the country key
// LDKZ (BGMEL does not examine the birthplace).
struct PersonReportLayout : ReportHeadLayout {
  Field annr{70, 13};
  Field not_examined_2{83, 13};
  Field mesc{96, 4};
  Field mebeg{100, 8};
  Field meend{108, 8};
  Field angr{116, 4};
  Field fmna{120, 30};
  Field vona{150, 30};
  Field gbd{180, 8};
  Field gbort{188, 30};
  Field str{218, 30};
  Field plz{248, 7};
  Field ort{255, 25};
  Field ldkz{280, 3};
};

struct AnmelLayout : PersonReportLayout {
  Field not_examined_3{283, 50};
  Field geschlecht{333, 1};
  Field reserve_1{334, 4};
  Field not_examined_4{338, 6};
  Field blz{344, 8};
  Field bknr{352, 10};
  Field reserve_2{362, 8};
  Field ldkzal{370, 3};
  Field reserve_3{373, 1};
  Field bknral{374, 35};
  Field reserve_4{409, 30};
  Field reserve_5{439, 3};
  Field reserve_6{442, 8};
  Field ttsc{450, 9};
  Field not_examined_5{459, 45};  // with RecordFlags 1 the record may end before it
};
inline constexpr AnmelLayout kAnmelLayout{};
static_assert(fields_chain(kAnmelLayout, kAnmel.length));
static_assert(kAnmelLayout.not_examined_5.offset == kAnmel.minimum);

struct BemelLayout : ReportHeadLayout {
  Field abrmonat{70, 2};
  Field abrjahr{72, 4};
  Field wkz{76, 3};
  Field blsum{79, 10};
  Field anzahl{89, 4};
  Field byoav{93, 9};
  Field anzvmby{102, 4};
  Field byan{106, 8};
  Field anztage{114, 3};
  Field tby{117, 6};
  Field blsumwbu{123, 10};  // "0000000000"
  Field anzwbu{133, 4};     // "0000"
  Field ulwbf{137, 9};      // "000000000"
  Field lfdnr{146, 2};
  Field stkzma{148, 1};
  Field stkzme{149, 1};
};
inline constexpr BemelLayout kBemelLayout{};
static_assert(fields_chain(kBemelLayout, kBemel.length));

struct BgmelLayout : PersonReportLayout {
  Field reserve_1{283, 50};
  Field geschlecht{333, 1};
  Field reserve_2{334, 4};
  Field nation{338, 3};
  Field reserve_3{341, 33};
  Field wkz{374, 3};
  Field gross_pay{377, 8};
  Field last_digits{385, 2};
};
inline constexpr BgmelLayout kBgmelLayout{};
static_assert(fields_chain(kBgmelLayout, kBgmel.length));

struct UrmelLayout : ReportHeadLayout {
  Field annr{70, 13};
  Field not_examined_2{83, 13};
  Field ma{96, 2};
  Field abrmonat{98, 2};
  Field abrjahr{100, 4};
  Field mebeg{104, 8};
  Field meend{112, 8};
  Field krtnr{120, 2};
  Field wkz{122, 3};
  Field btage{125, 3};
  Field gross_wage{128, 8};
  Field reserve_1{136, 6};
  Field reserve_2{142, 16};
  Field ultage{158, 2};
  Field ulvgt{160, 7};
  Field ulzrk{167, 2};
  Field reserve_3{169, 4};
  Field anzglstd{173, 5};
  Field gzstd{178, 5};
  Field brtstdlohn{183, 4};
  Field lohngr{187, 4};
  Field fmna{191, 30};
  Field vona{221, 30};
  Field wgeld{251, 6};
  Field uebg{257, 5};
  Field wuz{262, 6};
  Field stdkrank{268, 5};
  Field stdsaison{273, 5};
  Field btgkrank{278, 6};
  Field btgsaison{284, 6};
};
inline constexpr UrmelLayout kUrmelLayout{};
static_assert(fields_chain(kUrmelLayout, kUrmel.length));

struct SimelLayout : ReportHeadLayout {
  Field annr{70, 13};
  Field not_examined_2{83, 13};
  Field fmna{96, 30};
  Field vona{126, 30};
  Field gbd{156, 8};
  Field angr{164, 4};
  Field abrmonat{168, 2};
  Field abrjahr{170, 4};
  Field krtnr{174, 2};
  Field wkz{176, 3};
  Field gsbtrg{179, 8};
  Field enbtrg{187, 8};
};
inline constexpr SimelLayout kSimelLayout{};
static_assert(fields_chain(kSimelLayout, kSimel.length));

struct GemelLayout : ReportHeadLayout {
  Field anzds{70, 6};
  Field credit_total{76, 12};
  Field withdrawal_total{88, 12};
};
inline constexpr GemelLayout kGemelLayout{};
static_assert(fields_chain(kGemelLayout, kGemel.length));

struct RamelLayout : ReportHeadLayout {
  Field annr{70, 13};
  Field not_examined_2{83, 13};
  Field gtgab{96, 8};
  Field krtnr{104, 2};
  Field wkz{106, 3};
  Field resttage{109, 2};
  Field restansp{111, 6};
  Field fmna{117, 30};  // with RecordFlags 1 the record may end before it
  Field vona{147, 30};
};
inline constexpr RamelLayout kRamelLayout{};
static_assert(fields_chain(kRamelLayout, kRamel.length));
static_assert(kRamelLayout.fmna.offset == kRamel.minimum);

struct SumelLayout : ReportHeadLayout {
  Field anzds{70, 6};
  Field urmel_wages{76, 12};
  Field urmel_holiday_pay{88, 12};
  Field reserve_1{100, 12};  // "000000000000"
  Field reserve_2{112, 12};  // "000000000000"
  Field restansp{124, 12};
  Field bemel_wages{136, 12};
  Field bemel_byan{148, 10};
  Field bemel_tby{158, 10};
  Field bgmel_gross_pay{168, 12};
  Field not_examined_2{180, 20};  // with RecordFlags 1 the record may end before it
  Field softwnr{200, 10};
  Field vernr{210, 10};
};
inline constexpr SumelLayout kSumelLayout{};
static_assert(fields_chain(kSumelLayout, kSumel.length));
static_assert(kSumelLayout.not_examined_2.offset == kSumel.minimum);

// ---- the frame of every report check -----------------------------------------------

// What the head hands on to the body.
struct HeadFacts {
  int date = 0;              // the processing date
  bool berlin_fund = false;  // URMEL: RZEP names the Berlin fund
};

// The length rule: the full length written back whenever the given length
// differs (a negative one included); a shorter record than the full length
// (with RecordFlags 1: than the report's minimum) records 910 and answers
// false. A longer one goes on: its surplus is the check's last step.
bool check_report_length(CheckState& st, RecordArg& arg, const ReportShape& report) noexcept;

// KENNUNG (001 ends the check) and the head fields in their order, with the
// key rule for RZAB, BKN and ED. Answers false when KENNUNG or the ninth
// error ended the check.
bool check_report_head(CheckState& st, const char* rec, const ReportShape& report, const ReportKeys& keys,
                       HeadFacts& head) noexcept;

// The key rule: a report stores its value when the key is unset (0; a text
// key while its first byte is NUL) and otherwise compares it; a stored key is
// never replaced. Answers false on a difference. Without the key (null) the
// value agrees.
bool keep_key(std::int32_t* key, int value) noexcept;
bool keep_key(char* key, const FieldBytes& field) noexcept;

// ANNR: not 13 digits records `not_numeric`, refused by check_annr
// `refused`. Answers the count, 9 at the ninth error.
int check_annr_field(CheckState& st, const FieldBytes& annr, int not_numeric, int refused) noexcept;

// A total that must equal the FileContext's count or sum: not all digits
// records `not_numeric`; another value than `expected` records `differs`,
// compared only when `expected` is above 0 (a count or sum of the file is
// never below, and 0 is what a check without a handle is given). Answers the
// count, 9 at the ninth error.
int check_total(CheckState& st, const FieldBytes& total, std::int64_t expected, int not_numeric,
                int differs) noexcept;

// An amount handed back to the export: a field of digits gives its value;
// otherwise `not_numeric` is recorded and the amount keeps its 0. Answers
// the count, 9 at the ninth error.
int hand_back_amount(CheckState& st, const FieldBytes& field, std::int64_t& amount, int not_numeric) noexcept;

// A date of the reported period (MEBEG, MEEND): 0 when blank or "00000000"
// (absent), the date JJJJMMTT when valid, else -1.
int period_date(const FieldBytes& field) noexcept;

// A birth date GBD (8 bytes) of a person reported.
enum class BirthDateResult {
  valid,
  invalid,    // not 8 digits, or no date JJJJMMTT (day 00 allowed)
  too_young,  // born later than the processing year minus kMinimumAgeYears
};
BirthDateResult check_birth_date(const FieldBytes& gbd, int date) noexcept;

// GESCHLECHT: "M", "W", "m" or "w".
constexpr bool valid_sex(char c) noexcept { return c == 'M' || c == 'W' || c == 'm' || c == 'w'; }

// The frame of a report check: the processing date, the length rule, the
// head, then Body (which reads the record through a view of `ViewLength`
// bytes, blank past the caller's bytes), then the surplus after the full
// length: blanks under RecordFlags 2, else the report's 910, the last step.
template <const ReportShape& Report, int ViewLength, auto Body, typename Ctx>
int check_report(CheckState& st, const char* record, int* length, const char* timestamp, Ctx& c) noexcept {
  HeadFacts head;
  get_check_date(timestamp, &head.date, nullptr);
  RecordArg arg(record, length);
  if (!check_report_length(st, arg, Report)) return st.count;
  const PaddedView<ViewLength> view(arg.data, arg.given);
  if (!check_report_head(st, view.at(0), Report, c.keys, head)) return st.count;
  TVR_STOP_AT_NINE(Body(st, view.at(0), head, c));
  check_surplus(st, arg, Report.length, Report.codes.length);
  return st.count;
}

}  // namespace tvr::sokabau

#endif
